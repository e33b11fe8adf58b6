#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/files.h"

namespace plat {

FolderLock::~FolderLock() { release(); }

namespace {

// An exclusive lock on the open file or folder; Busy when another holds one.
FolderLock::Result lockExclusively(int fd) {
  int r;
  do {
    r = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  if (r == 0) return FolderLock::Result::Acquired;
  return errno == EWOULDBLOCK ? FolderLock::Result::Busy : FolderLock::Result::Failed;
}

}  // namespace

FolderLock::Result FolderLock::acquire(const std::string& folder) {
  if (held()) return Result::Acquired;
  inTheWay_.clear();
  const std::string native = nativePath(folder);
  const int dir = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return Result::Failed;
  Result r = lockExclusively(dir);
  // Every change of the books makes files in the folder: a folder this process cannot
  // write in (its permissions, a read-only mount) is refused now rather than at the
  // first change.
  if (r == Result::Acquired && ::faccessat(AT_FDCWD, native.c_str(), W_OK | X_OK, AT_EACCESS) != 0) r = Result::Failed;
  int file = -1;
  if (r == Result::Acquired) {
    // Whatever stands under the lock file's name is never followed or waited on: a
    // link would make the lock file wherever it points, maybe outside the folder.
    const std::string path = folder + "\\" + kFileName;
    bool blocked = false;
    file = openOwnFile(path, &blocked);
    if (file < 0 && blocked) inTheWay_ = fileError(FileOp::Open, path, errno).what();
    r = file >= 0 ? lockExclusively(file) : blocked ? Result::InTheWay : Result::Failed;
  }
  if (r != Result::Acquired) {
    if (file >= 0) ::close(file);
    ::close(dir);
    return r;
  }
  folderFd_ = dir;
  fileFd_ = file;
  return Result::Acquired;
}

void FolderLock::release() {
  // Closing, not unlocking: a flock belongs to the open descriptor, which a forked
  // process shares, and an unlock there would free it for the other process too.
  for (int* fd : {&fileFd_, &folderFd_}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
}

bool folderHoldsOnly(const std::string& folder, const std::vector<std::string>& names) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path dir(nativePath(folder));
  if (!fs::is_directory(dir, ec)) return false;
  fs::directory_iterator it(dir, ec), end;
  if (ec) return false;
  for (; it != end; it.increment(ec)) {
    if (ec) return false;
    const fs::directory_entry& e = *it;
    if (!e.is_regular_file(ec) || e.is_symlink(ec)) return false;
    const std::string name = e.path().filename().string();
    if (std::find(names.begin(), names.end(), name) == names.end()) return false;
  }
  return !ec;
}

}  // namespace plat
