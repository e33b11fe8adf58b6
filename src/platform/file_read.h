// Reading a whole data file in one go, as the program sees it: while a batch is
// open (see files.h) its changes are part of what is read.
#pragma once

#include <string>

namespace plat {

// The whole contents; "" for a missing file. Throws FileError when the file cannot
// be read.
std::string readWholeFile(const std::string& path);

}  // namespace plat
