// Keeps a second copy of the program off a data folder that is in use: the first
// copy holds an exclusive lock on the folder itself for its whole run, which no file
// taken away can undo, and on the lock file inside it, which earlier versions of the
// program take.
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

  enum class Result { Acquired, Busy, Failed, InTheWay };
  // Takes the lock of the folder (a stored path), creating the lock file when it is
  // missing. Busy when another process (or another FolderLock) holds it; Failed when
  // the folder cannot be locked or this process cannot write in it (a read-only
  // folder or mount); InTheWay when what stands under the lock file's name is no
  // regular file (a folder, a link, a FIFO): it is neither followed nor waited on,
  // and nothing is made in its place. Taking a held lock again does nothing.
  Result acquire(const std::string& folder);
  // After InTheWay: the error of the lock file worded for the user, naming it and
  // what stands there ("无法打开“财务数据库\.lock”：这是一个文件夹").
  const std::string& inTheWay() const { return inTheWay_; }
  // Gives the lock up (a process forked while it was held keeps it until it closes
  // its copies of the descriptors too).
  void release();
  bool held() const { return folderFd_ >= 0; }

 private:
  int folderFd_ = -1;
  int fileFd_ = -1;
  std::string inTheWay_;
};

// True when the folder (a stored path) holds no entry but files of the given names;
// a subfolder or any other file gives false. A missing folder gives false.
bool folderHoldsOnly(const std::string& folder, const std::vector<std::string>& names);

}  // namespace plat
