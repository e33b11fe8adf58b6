// Keeps a second copy of the program off a data folder that is in use: the first
// copy holds an exclusive lock on a file inside the folder for its whole run.
#pragma once

#include <string>
#include <vector>

namespace plat {

class FolderLock {
 public:
  // Name of the lock file inside the locked folder.
  static constexpr const char* kFileName = ".lock";

  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  enum class Result { Acquired, Busy, Failed };
  // Takes the lock of the folder (a stored path), creating the lock file when it is
  // missing. Busy when another process (or another FolderLock) holds it; Failed when
  // the lock file cannot be made or locked. Taking a held lock again does nothing.
  Result acquire(const std::string& folder);
  void release();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// True when the folder (a stored path) holds no entry but files of the given names;
// a subfolder or any other file gives false. A missing folder gives false.
bool folderHoldsOnly(const std::string& folder, const std::vector<std::string>& names);

}  // namespace plat
