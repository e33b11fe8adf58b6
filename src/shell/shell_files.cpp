#include "shell/shell_files.h"

#include <cctype>

#include "platform/files.h"
#include "platform/folder_lock.h"

bool removeUnstartedDataFolder() {
  if (!plat::folderHoldsOnly(kDataFolder, {"lbfs", plat::FolderLock::kFileName})) return false;
  return plat::deleteFolder(kDataFolder);
}

namespace {

// Letters, then digits, a point and digits, and nothing else.
bool isMonthFileName(const std::string& name) {
  size_t i = 0;
  const auto run = [&](auto test) {
    const size_t start = i;
    while (i < name.size() && test(static_cast<unsigned char>(name[i]))) ++i;
    return i > start;
  };
  const auto letter = [](unsigned char c) { return std::isalpha(c) != 0; };
  const auto digit = [](unsigned char c) { return std::isdigit(c) != 0; };
  if (!run(letter) || !run(digit) || i >= name.size() || name[i] != '.') return false;
  ++i;
  return run(digit) && i == name.size();
}

}  // namespace

bool monthFilesExist() {
  for (const std::string& name : plat::listFolder(kDataFolder))
    if (isMonthFileName(name)) return true;
  return false;
}
