#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

namespace plat {

namespace {

namespace fs = std::filesystem;

std::function<bool(size_t)>& faultHook() {
  static std::function<bool(size_t)> hook;
  return hook;
}

std::string reason(int err) { return std::system_category().message(err); }

[[noreturn]] void fail(const std::string& what, const std::string& path, int err) {
  throw FileError(what + " \"" + path + "\": " + reason(err));
}

bool statOf(const std::string& path, struct stat* st) { return ::stat(nativePath(path).c_str(), st) == 0; }

// Writes all of data at the current position; a short write continues, EINTR retries.
// The fault hook, when set, is asked before each step.
bool writeAll(int fd, const std::string& data, bool useHook) {
  constexpr size_t kStep = 64 * 1024;
  size_t done = 0;
  while (done < data.size()) {
    if (useHook && faultHook() && !faultHook()(done)) {
      errno = EIO;
      return false;
    }
    const size_t n = std::min(kStep, data.size() - done);
    const ssize_t w = ::write(fd, data.data() + done, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(w);
  }
  return true;
}

std::string folderOf(const std::string& native) {
  const size_t slash = native.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return native.substr(0, slash);
}

// The byte offset of record n, refusing record numbers whose offset would not fit.
off_t recordOffset(long recordNo, int recordLength, const std::string& path) {
  if (recordNo < 1) throw FileError("bad record number " + std::to_string(recordNo) + " in \"" + path + "\"");
  const auto index = static_cast<unsigned long long>(recordNo - 1);
  if (index > static_cast<unsigned long long>(std::numeric_limits<off_t>::max()) / static_cast<unsigned>(recordLength)) {
    throw FileError("record number " + std::to_string(recordNo) + " too large in \"" + path + "\"");
  }
  return static_cast<off_t>(index * static_cast<unsigned>(recordLength));
}

}  // namespace

std::string nativePath(const std::string& path) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  return p;
}

bool fileExists(const std::string& path) {
  struct stat st;
  return statOf(path, &st) && S_ISREG(st.st_mode);
}

bool folderExists(const std::string& path) {
  struct stat st;
  return statOf(path, &st) && S_ISDIR(st.st_mode);
}

bool createFolder(const std::string& path) { return ::mkdir(nativePath(path).c_str(), 0777) == 0; }

bool deleteFolder(const std::string& path) {
  if (!folderExists(path)) return false;
  std::error_code ec;
  fs::remove_all(fs::path(nativePath(path)), ec);
  return !ec;
}

bool deleteFile(const std::string& path) {
  if (!fileExists(path)) return false;
  return ::unlink(nativePath(path).c_str()) == 0;
}

bool renameFile(const std::string& from, const std::string& to) {
  // As the classic Name statement: the target must not exist yet.
  struct stat st;
  if (!statOf(from, &st) || statOf(to, &st)) return false;
  return ::rename(nativePath(from).c_str(), nativePath(to).c_str()) == 0;
}

long long fileSize(const std::string& path) {
  struct stat st;
  if (!statOf(path, &st) || !S_ISREG(st.st_mode)) return -1;
  return static_cast<long long>(st.st_size);
}

std::vector<std::string> listFolder(const std::string& path) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(fs::path(nativePath(path)), ec);
  if (ec) return names;
  for (const fs::directory_entry& e : it) {
    std::error_code ec2;
    if (e.is_regular_file(ec2)) names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());  // UTF-8 byte order is code point order
  return names;
}

bool replaceFile(const std::string& path, const std::string& contents) {
  const std::string target = nativePath(path);
  const std::string temp = target + ".tmp~";
  mode_t mode = 0666;
  struct stat st;
  const bool existed = ::stat(target.c_str(), &st) == 0;
  if (existed) mode = st.st_mode & 07777;

  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = (!existed || ::fchmod(fd, mode) == 0) && writeAll(fd, contents, true) && ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (!ok || ::rename(temp.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    errno = err;
    return false;
  }
  // Make the rename itself durable. The new file is in place whatever this answers,
  // so a failure here (some file systems refuse it) does not undo the success.
  const int dir = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

void setWriteFaultHook(std::function<bool(size_t written)> hook) { faultHook() = std::move(hook); }

// ---- FileTable ----

FileTable::~FileTable() {
  try {
    closeAll();
  } catch (...) {
    // Nothing can be reported from here; every number is closed all the same.
  }
}

const FileTable::Open& FileTable::find(int fileNo) const {
  const auto it = open_.find(fileNo);
  if (it == open_.end()) throw FileError("file number " + std::to_string(fileNo) + " is not open");
  return it->second;
}

FileTable::Open& FileTable::find(int fileNo) {
  return const_cast<Open&>(static_cast<const FileTable*>(this)->find(fileNo));
}

void FileTable::open(int fileNo, const std::string& path, int recordLength) {
  if (recordLength <= 0) {
    throw FileError("bad record length " + std::to_string(recordLength) + " for \"" + path + "\"");
  }
  close(fileNo);
  const int fd = ::open(nativePath(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) fail("cannot open", path, errno);
  open_[fileNo] = Open{fd, path, recordLength, false};
}

void FileTable::close(int fileNo) {
  const auto it = open_.find(fileNo);
  if (it == open_.end()) return;
  const Open f = it->second;
  open_.erase(it);
  int err = 0;
  if (f.dirty && ::fdatasync(f.fd) != 0) err = errno;
  if (::close(f.fd) != 0 && err == 0 && errno != EINTR) err = errno;
  if (err != 0) fail("cannot save", f.path, err);
}

void FileTable::closeAll() {
  std::optional<FileError> first;
  while (!open_.empty()) {
    try {
      close(open_.begin()->first);
    } catch (const FileError& e) {
      if (!first) first = e;
    }
  }
  if (first) throw *first;
}

bool FileTable::isOpen(int fileNo) const { return open_.count(fileNo) != 0; }

const std::string& FileTable::path(int fileNo) const {
  static const std::string none;
  const auto it = open_.find(fileNo);
  return it == open_.end() ? none : it->second.path;
}

int FileTable::recordLength(int fileNo) const {
  const auto it = open_.find(fileNo);
  return it == open_.end() ? 0 : it->second.recordLength;
}

long FileTable::recordCount(int fileNo) const {
  const Open& f = find(fileNo);
  struct stat st;
  if (::fstat(f.fd, &st) != 0) fail("cannot read", f.path, errno);
  return static_cast<long>(st.st_size / f.recordLength);
}

std::string FileTable::read(int fileNo, long recordNo) const {
  const Open& f = find(fileNo);
  const off_t offset = recordOffset(recordNo, f.recordLength, f.path);
  std::string bytes(static_cast<size_t>(f.recordLength), '\0');
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t r = ::pread(f.fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (r < 0) {
      if (errno == EINTR) continue;
      fail("cannot read record " + std::to_string(recordNo) + " of", f.path, errno);
    }
    if (r == 0) break;  // end of file: the rest stays zero
    done += static_cast<size_t>(r);
  }
  return bytes;
}

void FileTable::write(int fileNo, long recordNo, const std::string& bytes) {
  Open& f = find(fileNo);
  if (bytes.size() != static_cast<size_t>(f.recordLength)) {
    throw FileError("record of " + std::to_string(bytes.size()) + " bytes for \"" + f.path + "\" of record length " +
                    std::to_string(f.recordLength));
  }
  const off_t offset = recordOffset(recordNo, f.recordLength, f.path);
  size_t done = 0;
  f.dirty = true;
  while (done < bytes.size()) {
    const ssize_t w = ::pwrite(f.fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (w < 0) {
      if (errno == EINTR) continue;
      fail("cannot write record " + std::to_string(recordNo) + " of", f.path, errno);
    }
    done += static_cast<size_t>(w);
  }
}

void FileTable::sync(int fileNo) {
  Open& f = find(fileNo);
  if (::fdatasync(f.fd) != 0) fail("cannot save", f.path, errno);
  f.dirty = false;
}

void FileTable::replaceOpen(int fileNo, const std::string& contents) {
  const Open& f = find(fileNo);
  const std::string path = f.path;
  struct stat mine;
  if (::fstat(f.fd, &mine) != 0) fail("cannot read", path, errno);

  // Every number on this file would keep the old file after the rename.
  struct Reopen { int fileNo; std::string path; int recordLength; };
  std::vector<Reopen> reopen;
  for (const auto& [no, o] : open_) {
    struct stat st;
    if (::fstat(o.fd, &st) == 0 && st.st_dev == mine.st_dev && st.st_ino == mine.st_ino) {
      reopen.push_back({no, o.path, o.recordLength});
    }
  }
  std::optional<FileError> error;
  for (const Reopen& r : reopen) {
    try {
      close(r.fileNo);
    } catch (const FileError& e) {
      if (!error) error = e;
    }
  }
  if (!error && !replaceFile(path, contents)) {
    error = FileError("cannot replace \"" + path + "\": " + reason(errno));
  }
  for (const Reopen& r : reopen) open(r.fileNo, r.path, r.recordLength);
  if (error) throw *error;
}

}  // namespace plat
