/*
 * Makes and removes temporary test directories with POSIX mkdtemp, and switches the current
 * directory for a scope with std::filesystem.
 */
#include "support/temp_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

TempDir::TempDir(const std::string& prefix) {
  std::string pattern = (fs::temp_directory_path() / (prefix + "XXXXXX")).string();
  // mkdtemp rewrites the trailing XXXXXX in place, so it needs a writable, NUL-terminated copy of
  // the pattern.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) throw std::runtime_error("cannot make a temporary directory from " + pattern);
  path_ = buf.data();
}

TempDir::~TempDir() {
  if (keep_) return;
  std::error_code ec;
  // The error_code overload keeps removal errors from throwing out of the destructor.
  fs::remove_all(path_, ec);
}

CurrentDir::CurrentDir(const std::string& dir) : old_(fs::current_path().string()) {
  fs::current_path(dir);
}

CurrentDir::~CurrentDir() {
  std::error_code ec;
  fs::current_path(old_, ec);
}
