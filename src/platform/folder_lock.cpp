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

FolderLock::Result FolderLock::acquire(const std::string& folder) {
  if (fd_ >= 0) return Result::Acquired;
  const std::string path = nativePath(folder + "\\" + kFileName);
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return Result::Failed;
  int r;
  do {
    r = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  if (r != 0) {
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return busy ? Result::Busy : Result::Failed;
  }
  fd_ = fd;
  return Result::Acquired;
}

void FolderLock::release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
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
