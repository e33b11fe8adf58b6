#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <span>

#include "platform/busy.h"

namespace plat {

namespace {

namespace fs = std::filesystem;

std::function<bool(size_t)>& faultHook() {
  static std::function<bool(size_t)> hook;
  return hook;
}

std::function<int(FileCall, const std::string&)>& callFaultHook() {
  static std::function<int(FileCall, const std::string&)> hook;
  return hook;
}

std::function<int(const std::string&)>& readFaultHook() {
  static std::function<int(const std::string&)> hook;
  return hook;
}

std::function<int(const std::string&)>& lookUpFaultHook() {
  static std::function<int(const std::string&)> hook;
  return hook;
}

// The status of what a data file's name stands for (follow: through a link, as stat;
// else as lstat); -1 with errno when the look-up fails, as a disk that does not
// answer makes it fail in a test.
int lookUp(const std::string& native, struct stat* info, bool follow = true) {
  if (lookUpFaultHook()) {
    if (const int err = lookUpFaultHook()(native)) {
      errno = err;
      return -1;
    }
  }
  return follow ? ::stat(native.c_str(), info) : ::lstat(native.c_str(), info);
}

// True when a test makes this read of a data file fail; errno is then its error.
bool readRefused(const std::string& native) {
  const int err = readFaultHook() ? readFaultHook()(native) : 0;
  if (err != 0) errno = err;
  return err != 0;
}

// True when a test makes this call fail; errno is then its error.
bool refused(FileCall call, const std::string& native) {
  const int err = callFaultHook() ? callFaultHook()(call, native) : 0;
  if (err != 0) errno = err;
  return err != 0;
}

// The file as the program names it.
std::string storedPath(const std::string& path) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '/', '\\');
  return p;
}

// Not errno values: what stands under a path that is no regular file, which the
// program never takes for a data file, said as the user can find it.
constexpr int kNotAFile = -1;  // none of the kinds below
// A symbolic link to nothing. Writing to it would create a file wherever it points,
// maybe outside the data folder.
constexpr int kDanglingLink = -2;
constexpr int kLink = -3;  // a symbolic link, where none is followed
constexpr int kFifo = -4;
constexpr int kDevice = -5;
constexpr int kSocket = -6;
// A file the program held open that has nothing under its name any more: moved away
// or deleted behind the program's back, never a file without records.
constexpr int kGone = -7;

std::string reason(FileOp op, int err) {
  switch (err) {
    case kNotAFile: return "这不是普通文件";
    case kDanglingLink: return "这是一个链接，它指向的文件不存在";
    case kLink: return "这是一个链接";
    case kFifo: return "这是一个命名管道，不是普通文件";
    case kDevice: return "这是一个设备，不是普通文件";
    case kSocket: return "这是一个套接字，不是普通文件";
    case kGone: return "文件已不在原处，可能已被移走或删除";
    case ENOSPC:
    case EDQUOT: return "磁盘空间不足";
    case EACCES:
    case EPERM: return op == FileOp::Read ? "没有读取权限" : op == FileOp::Open ? "权限不够" : "没有写入权限";
    case EROFS: return "磁盘只能读，不能写入";
    case EIO: return "读写错误";
    case ENOENT: return "文件或文件夹不存在";
    case ENOTDIR: return "路径中有一项不是文件夹";
    case EISDIR: return "这是一个文件夹";
    case EBUSY:
    case ETXTBSY: return "文件正被使用";
    case EMFILE:
    case ENFILE: return "打开的文件太多";
    case EFBIG: return "文件太大";
    case ENAMETOOLONG: return "文件名太长";
    case ENOMEM: return "内存不足";
    case ELOOP: return "链接层数过多";
    default: return "读写错误（错误号 " + std::to_string(err) + "）";
  }
}

// ---- kill points ----
struct KillSwitch {
  long at = 0;       // 0: none
  long count = 0;    // changes to the disk so far
  bool dead = false;
};
KillSwitch& killSwitch() {
  static KillSwitch k;
  return k;
}

// Every change to the disk asks here first. False: the program was killed, the
// change never happens (the caller goes on as if it had).
bool mayChangeDisk() {
  KillSwitch& k = killSwitch();
  if (k.dead) return false;
  ++k.count;
  if (k.at > 0 && k.count == k.at) {
    k.dead = true;
    throw Killed{};
  }
  return true;
}

// ---- batches ----
// A file's contents as the batch sees them. Only the contents are held whole; of the
// contents on the disk the batch keeps just the blocks a command changed, taken
// before their first change, so that a file that is only read costs one copy and the
// commit compares only what may differ.
struct Staged {
  static constexpr size_t kBlock = 4096;
  bool existed = false;  // on disk when first touched
  int refused = 0;       // what dataFileEntry said of the name then
  bool exists = false;
  // The contents are read only when a command needs them; one that is only asked
  // whether a file exists reads nothing.
  bool loaded = false;
  // The contents on the disk are known: originalSize bytes, each block of them either
  // kept or still the same in bytes.
  bool originalKnown = false;
  size_t originalSize = 0;
  std::vector<std::unique_ptr<char[]>> kept;  // by block; empty until the first is kept
  std::string bytes;

  // Keeps the blocks of the disk's contents that overlap [from, to) and are not kept yet.
  void keep(size_t from, size_t to) {
    if (!originalKnown) return;
    to = std::min(to, originalSize);
    if (from >= to) return;
    if (kept.empty()) kept.resize((originalSize + kBlock - 1) / kBlock);
    for (size_t b = from / kBlock; b * kBlock < to; ++b) {
      if (kept[b]) continue;
      const size_t at = b * kBlock, n = std::min(kBlock, originalSize - at);
      kept[b].reset(new char[n]);
      std::memcpy(kept[b].get(), bytes.data() + at, n);
    }
  }
  // Before the contents are replaced or dropped as a whole.
  void keepAll() { keep(0, originalSize); }
  // Writes data at `at`, growing the contents with zero bytes as needed; a block of
  // the disk's contents is kept before the write changes it.
  void writeAt(size_t at, const char* data, size_t n) {
    // A write that starts at or past the old end changes no old byte.
    const size_t end = std::min(at + n, std::min(originalSize, bytes.size()));
    if (originalKnown && at < end) {
      for (size_t b = at / kBlock; b * kBlock < end; ++b) {
        if (!kept.empty() && kept[b]) continue;
        const size_t from = std::max(at, b * kBlock), to = std::min(end, (b + 1) * kBlock);
        if (std::memcmp(bytes.data() + from, data + (from - at), to - from) != 0) keep(b * kBlock, (b + 1) * kBlock);
      }
    }
    if (bytes.size() < at + n) bytes.resize(at + n, '\0');
    std::memcpy(bytes.data() + at, data, n);
  }
};
struct Batch {
  int depth = 0;
  std::map<std::string, Staged> files;  // by native path
  std::vector<std::string> order;       // first touched first
  std::vector<std::string> last;        // written after the rest (writeLast), in this order
};
Batch& batch() {
  static Batch b;
  return b;
}
std::string& journalPath() {
  static std::string p;
  return p;
}
// The names of the files the books can have; none: any plain file name.
std::function<bool(const std::string&)>& journalNames() {
  static std::function<bool(const std::string&)> names;
  return names;
}
// Whether a journal may write a file of that name: only a file of the books. Removals
// may name anything in the folder (the start clears whatever temporary files it finds).
bool mayBeWritten(const std::string& name) { return !journalNames() || journalNames()(name); }
std::set<FileTable*>& tables() {
  static std::set<FileTable*> t;
  return t;
}

[[noreturn]] void fail(FileOp op, const std::string& path, int err) { throw fileError(op, path, err); }

bool statOf(const std::string& path, struct stat* st) { return ::stat(nativePath(path).c_str(), st) == 0; }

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

// Unlink and rename, counted as changes to the disk.
bool unlinkNative(const std::string& native) {
  if (refused(FileCall::Unlink, native)) return false;
  if (!mayChangeDisk()) return true;
  return ::unlink(native.c_str()) == 0;
}
bool renameNative(const std::string& from, const std::string& to) {
  if (refused(FileCall::Rename, from)) return false;
  if (!mayChangeDisk()) return true;
  return ::rename(from.c_str(), to.c_str()) == 0;
}

// Flushes the folder of a file: its renames, new files and removals reach the disk.
// A file system without a folder flush (EINVAL) keeps them as it can without one.
bool syncFolder(const std::string& native) {
  const std::string folder = folderOf(native);
  if (refused(FileCall::FolderFlush, folder)) return false;
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return false;
  int r;
  do {
    r = ::fsync(dir);
  } while (r != 0 && errno == EINTR);
  const int err = errno;
  ::close(dir);
  errno = err;
  return r == 0 || err == EINVAL;
}

// The file's data on the disk.
bool flushFile(int fd, const std::string& native) {
  if (refused(FileCall::Flush, native)) return false;
  return ::fdatasync(fd) == 0;
}

// Starts the file's writing to the disk. Its failure may be an error of that writing,
// which the flush after it need not report again; a file system without the call
// answers EINVAL or ENOSYS and leaves the writing to the flush.
bool startWriteback(int fd, const std::string& native) {
  if (refused(FileCall::StartWriteback, native)) return false;
  return ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE) == 0 || errno == EINVAL || errno == ENOSYS;
}

// Closes a file written; false with the close's own error when it fails.
bool closeFile(int fd, const std::string& native) {
  if (refused(FileCall::Close, native)) {
    const int err = errno;
    ::close(fd);
    errno = err;
    return false;
  }
  return ::close(fd) == 0 || errno == EINTR;  // after EINTR the descriptor is closed
}

// Why the program does not open what a path names for data: 0 for a regular file,
// else what stands there (EISDIR for a folder).
int notAFile(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return 0;
  if (S_ISDIR(info.st_mode)) return EISDIR;
  if (S_ISLNK(info.st_mode)) return kLink;
  if (S_ISFIFO(info.st_mode)) return kFifo;
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return kDevice;
  return S_ISSOCK(info.st_mode) ? kSocket : kNotAFile;
}

// What stands under a name that stat finds nothing under: 0 for nothing at all,
// kDanglingLink for a symbolic link to nothing, else what the disk answered (or what
// came under the name since).
int nothingOrLink(const std::string& native) {
  struct stat info;
  if (lookUp(native, &info, false) != 0) return errno == ENOENT ? 0 : errno;
  return S_ISLNK(info.st_mode) ? kDanglingLink : notAFile(info);
}

// What stands under a data file's name, one rule for every reader and writer of the
// books: 0 for a regular file or a link to one (file, if given, set), or for nothing
// at all (file clear); else why it is no data file, what notAFile says of it or of
// its target, ELOOP or kDanglingLink, or the error of a look-up the disk could not
// answer. Only "no such file" is nothing: a disk gone from under a link, or one that
// does not answer, would read as a month without records.
int dataFileEntry(const std::string& native, bool* file = nullptr) {
  if (file) *file = false;
  struct stat info;
  if (lookUp(native, &info) == 0) {
    if (file) *file = S_ISREG(info.st_mode);
    return notAFile(info);
  }
  if (errno != ENOENT) return errno;
  return nothingOrLink(native);
}

// Opens a data file (flags as for open(2); O_NOFOLLOW refuses a symbolic link, else
// one is followed), never waiting on the opening: anything but a regular file (a FIFO
// would block, a device could read without end) fails, with errno what notAFile says
// of it, a link to nothing with kDanglingLink, and a look-up the disk does not answer
// with its error. O_CREAT makes a new file only where nothing stands, never through a
// link. The file's status goes to info when given.
int openRegular(const std::string& native, int flags, struct stat* info = nullptr) {
  struct stat own;
  struct stat& st = info ? *info : own;
  const bool follow = !(flags & O_NOFOLLOW);
  if (lookUp(native, &st, follow) == 0) {
    if (notAFile(st) != 0) {
      errno = notAFile(st);
      return -1;
    }
  } else if (errno != ENOENT) {
    return -1;
  } else if (const int err = follow ? nothingOrLink(native) : 0) {
    errno = err;
    return -1;
  }
  int fd = -1;
  if (flags & O_CREAT) {
    // Made only here and now: a link that came under the name is not written through.
    fd = ::open(native.c_str(), flags | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) flags &= ~O_CREAT;
  }
  if (fd < 0 && !(flags & O_CREAT)) fd = ::open(native.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // A link that came under the name since it was looked at.
    if (errno == ELOOP && !follow) {
      errno = kLink;
    } else if (errno == ENOENT && follow) {
      const int err = nothingOrLink(native);
      errno = err != 0 ? err : ENOENT;
    }
    return -1;
  }
  // Something else may have taken the file's place since it was looked at.
  const int err = ::fstat(fd, &st) != 0 ? errno : notAFile(st);
  if (err != 0) {
    ::close(fd);
    errno = err;
    return -1;
  }
  return fd;
}

// Makes a new file of its own under a temporary name for writing: whatever stands
// there (a file a kill left, a FIFO the open would wait on, a link the write would go
// through to a file elsewhere) goes first, an empty folder too, and the file is made
// only where nothing stands, never through a link. -1 with errno when something
// stays in the way (then inTheWay, if given, is set) or the file cannot be made.
int createTemporary(const std::string& temp, bool* inTheWay = nullptr) {
  struct stat found;
  if (::lstat(temp.c_str(), &found) == 0 && !unlinkNative(temp)) {
    const int err = errno;
    if (err != EISDIR || ::rmdir(temp.c_str()) != 0) {
      if (inTheWay) *inTheWay = true;
      errno = err;
      return -1;
    }
  }
  return ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

// Reads a regular file whole (openRegular with extraFlags), no more than the size it
// had when opened.
bool readWhole(const std::string& native, std::string& out, int extraFlags = 0) {
  struct stat info;
  const int fd = openRegular(native, O_RDONLY | extraFlags, &info);
  if (fd < 0) return false;
  out.resize(static_cast<size_t>(std::max<off_t>(info.st_size, 0)));
  size_t done = 0;
  while (done < out.size()) {
    const ssize_t r = ::read(fd, out.data() + done, out.size() - done);
    if (r < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      errno = err;
      return false;
    }
    if (r == 0) break;
    done += static_cast<size_t>(r);
  }
  out.resize(done);
  ::close(fd);
  return true;
}

// Whether a file number holds the file open: it was a regular file when opened (or
// was made by a commit since), so nothing under its name now means it has gone.
bool held(const std::string& native) {
  return std::any_of(tables().begin(), tables().end(), [&](const FileTable* t) { return t->holds(native); });
}

// dataFileEntry, with a file the program holds that has nothing under its name taken
// for gone (kGone), not for a file without records.
int booksFileEntry(const std::string& native, bool* file) {
  const int err = dataFileEntry(native, file);
  return err == 0 && !*file && held(native) ? kGone : err;
}

// The batch's view of a file; what is on the disk when it is first touched.
Staged& staged(const std::string& native) {
  Batch& b = batch();
  const auto it = b.files.find(native);
  if (it != b.files.end()) return it->second;
  Staged st;
  st.refused = booksFileEntry(native, &st.existed);
  st.exists = st.existed;
  b.order.push_back(native);
  return b.files.emplace(native, std::move(st)).first->second;
}

// The batch's view of a file whose contents or existence a command asks for. While
// that view is still the disk's, an entry that is no data file there fails it as
// `op` on the file, before anything of the action is written.
Staged& readable(const std::string& native, FileOp op = FileOp::Open) {
  Staged& st = staged(native);
  if (!st.loaded && st.refused != 0) fail(op, native, st.refused);
  return st;
}

// The batch's contents of a file, read from the disk the first time they are needed;
// op is what the command is doing to the file, for a failure to say.
Staged& loaded(const std::string& native, FileOp op = FileOp::Open) {
  Staged& st = readable(native, op);
  if (!st.loaded) {
    // Not loaded yet, the file is as the disk has it (or missing).
    // Seen there when first touched, a file with nothing under its name now has gone.
    if (st.existed && (readRefused(native) || !readWhole(native, st.bytes)))
      fail(FileOp::Read, native, errno == ENOENT ? kGone : errno);
    st.originalKnown = true;
    st.originalSize = st.bytes.size();
    st.loaded = true;
  }
  return st;
}

// The batch's file about to get new contents that do not depend on the old ones.
Staged& overwritten(const std::string& native) {
  Staged& st = staged(native);
  if (st.loaded) st.keepAll();
  st.loaded = true;
  st.exists = true;
  return st;
}

// A stretch of a file.
struct Range {
  size_t at, length;
  size_t end() const { return at + length; }
};

// Adds a stretch after the last one, as one with it when the gap is under `join` bytes.
void addRange(std::vector<Range>& ranges, size_t from, size_t to, size_t join) {
  if (!ranges.empty() && from - ranges.back().end() < join) ranges.back().length = to - ranges.back().at;
  else ranges.push_back({from, to - from});
}

// Where a and b, the contents of [from, to) of two versions, differ, stretches closer
// than `join` bytes (also to those already in out) taken as one.
void addDifferences(std::vector<Range>& out, const char* a, const char* b, size_t from, size_t to, size_t join) {
  const size_t n = to - from;
  size_t i = 0;
  while (i < n) {
    while (i + 8 <= n && std::memcmp(a + i, b + i, 8) == 0) i += 8;
    while (i < n && a[i] == b[i]) ++i;
    if (i == n) break;
    const size_t start = i;
    while (i < n && a[i] != b[i]) ++i;
    addRange(out, from + start, from + i, join);
  }
}

// Where a file's contents differ from the disk's (bytes past the old end all differ),
// stretches closer than `join` bytes taken as one. Only the kept blocks can differ; a
// stretch that runs on into the next block joins up with its rest there.
std::vector<Range> differences(const Staged& st, size_t join) {
  std::vector<Range> out;
  const size_t common = std::min(st.originalSize, st.bytes.size());
  for (size_t b = 0; b < st.kept.size() && b * Staged::kBlock < common; ++b) {
    if (!st.kept[b]) continue;
    const size_t at = b * Staged::kBlock, to = std::min(at + Staged::kBlock, common);
    addDifferences(out, st.kept[b].get(), st.bytes.data() + at, at, to, join);
  }
  if (st.bytes.size() > common) addRange(out, common, st.bytes.size(), join);
  return out;
}

// The stretches again, those closer than `join` bytes taken as one.
std::vector<Range> joined(const std::vector<Range>& ranges, size_t join) {
  std::vector<Range> out;
  for (const Range& r : ranges) addRange(out, r.at, r.end(), join);
  return out;
}

// A stretch in the journal costs its two numbers: closer stretches go as one.
constexpr size_t kJournalJoin = 16;
// Written in place, stretches within a page of each other go in one write.
constexpr size_t kWriteJoin = 4096;

// One step of a commit: a file's new contents and where they differ from the file
// on the disk, or its removal.
struct Step {
  std::string native;
  bool exists;
  // On the disk when the action first touched it: the commit writes it in place and
  // never makes it anew.
  bool existed;
  std::string bytes;
  std::vector<Range> changed;
};

// The journal holds each changed file's new size and only its changed stretches; the
// rest of the file is on the disk as it was, since nothing touches the data files
// before the journal is in place. Files are named by their plain names in the
// journal's folder. It ends with its own length and a checksum over all of it before
// the checksum, so that a journal damaged on the disk is known as such.
//   magic, step count, steps, "END\n", length of the whole journal, checksum
//   step: 'W', name, new size, stretch count, stretches (offset, bytes) | 'D', name
// Version 2 (stretches) and version 1 (whole contents) named files by their path and
// had neither length nor checksum.
constexpr const char kJournalMagic[] = "OSTRANA COMMIT 3\n";
constexpr const char kJournalMagicRanges[] = "OSTRANA COMMIT 2\n";
constexpr const char kJournalMagicWhole[] = "OSTRANA COMMIT 1\n";
// Written over the magic of a journal whose commit was called off: a start removes it
// unread. One short write at the file's start, which a power cut cannot tear.
constexpr const char kJournalWithdrawn[] = "OSTRANA UNDONE 3\n";
static_assert(sizeof kJournalWithdrawn == sizeof kJournalMagic);
constexpr const char kJournalEnd[] = "END\n";
constexpr size_t kMagicSize = sizeof kJournalMagic - 1;
constexpr size_t kEndSize = sizeof kJournalEnd - 1;
constexpr size_t kTrailerSize = 16;  // length and checksum

bool startsWith(const std::string& s, const char* prefix) { return s.compare(0, std::strlen(prefix), prefix) == 0; }

void putNumber(std::string& out, unsigned long long v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
unsigned long long numberAt(const std::string& in, size_t at) {
  unsigned long long v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<unsigned long long>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return v;
}

// A name the journal may hold: a file right in its folder, never the folder above, a
// path or the journal's own files.
bool plainFileName(const std::string& name, const std::string& journalName) {
  if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
  for (const char c : name)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  return name != journalName && name.compare(0, journalName.size() + 1, journalName + ".") != 0;
}

std::string fileNameOf(const std::string& native) { return native.substr(native.find_last_of('/') + 1); }

// CRC-64 (ECMA-182 polynomial, reflected) of n bytes.
unsigned long long checksum(const char* data, size_t n) {
  static const std::array<unsigned long long, 256> table = [] {
    std::array<unsigned long long, 256> t{};
    for (unsigned i = 0; i < 256; ++i) {
      unsigned long long c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xC96C5795D7870F42ULL : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  unsigned long long crc = ~0ULL;
  for (size_t i = 0; i < n; ++i) crc = table[(crc ^ static_cast<unsigned char>(data[i])) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::string encodeJournal(const std::vector<Step>& steps, const std::string& journal) {
  const std::string folder = folderOf(journal), journalName = fileNameOf(journal);
  size_t size = kMagicSize + 8 + kEndSize + kTrailerSize;
  for (const Step& st : steps) {
    size += 1 + 24 + st.native.size();
    for (const Range& r : st.changed) size += 16 + r.length;
  }
  std::string j;
  j.reserve(size);
  j += kJournalMagic;
  putNumber(j, steps.size());
  for (const Step& st : steps) {
    const std::string name = fileNameOf(st.native);
    // Never a name the start would take for a damaged journal's.
    if (folderOf(st.native) != folder || !plainFileName(name, journalName) || (st.exists && !mayBeWritten(name)))
      throw FileError("“" + storedPath(st.native) + "”不是数据文件夹中的文件，不能写入");
    j.push_back(st.exists ? 'W' : 'D');
    putNumber(j, name.size());
    j += name;
    if (!st.exists) continue;
    putNumber(j, st.bytes.size());
    putNumber(j, st.changed.size());
    for (const Range& r : st.changed) {
      putNumber(j, r.at);
      putNumber(j, r.length);
      j.append(st.bytes, r.at, r.length);
    }
  }
  j += kJournalEnd;
  putNumber(j, j.size() + kTrailerSize);
  putNumber(j, checksum(j.data(), j.size()));
  return j;
}

// A file's changes as the journal holds them.
struct Patch {
  size_t at;
  std::string bytes;
};
struct JournalStep {
  std::string native;
  bool exists;
  unsigned long long size = 0;
  std::vector<Patch> patches;
};

// Reads a journal's fields in order, never past `end`.
struct JournalReader {
  const std::string& j;
  size_t at, end;
  bool number(unsigned long long& v) {
    if (end - at < 8) return false;
    v = numberAt(j, at);
    at += 8;
    return true;
  }
  bool text(std::string& out) {
    unsigned long long len = 0;
    if (!number(len) || end - at < len) return false;
    out = j.substr(at, static_cast<size_t>(len));
    at += static_cast<size_t>(len);
    return true;
  }
};

// Decodes a journal and checks every field: false when it is not a journal this
// program wrote whole. The plain file names read on the way go to `names` even then,
// as far as the journal can be read; allNamesRead tells whether every step was read.
bool decodeJournal(const std::string& j, const std::string& journal, std::vector<JournalStep>& steps,
                   std::vector<std::string>& names, bool& allNamesRead) {
  const std::string folder = folderOf(journal), journalName = fileNameOf(journal);
  const bool checked = startsWith(j, kJournalMagic), whole = startsWith(j, kJournalMagicWhole);
  if (!checked && !whole && !startsWith(j, kJournalMagicRanges)) return false;
  // Where the steps and the end mark must end, and whether length and checksum hold.
  size_t end = j.size();
  bool sealed = true;
  if (checked) {
    sealed = j.size() >= kMagicSize + 8 + kEndSize + kTrailerSize;
    if (sealed) {
      end = j.size() - kTrailerSize;
      sealed = numberAt(j, end) == j.size() && numberAt(j, end + 8) == checksum(j.data(), end + 8);
    }
  }
  JournalReader in{j, kMagicSize, end};
  unsigned long long n = 0;
  if (!in.number(n)) return false;
  for (unsigned long long i = 0; i < n; ++i) {
    if (in.at >= in.end) return false;
    const char op = j[in.at++];
    if (op != 'W' && op != 'D') return false;
    JournalStep st;
    st.exists = op == 'W';
    std::string name;
    if (!in.text(name)) return false;
    if (!checked) {
      // The earlier forms named the file by its path: it must be in the journal's folder.
      if (folderOf(name) != folder) return false;
      name = fileNameOf(name);
    }
    if (!plainFileName(name, journalName)) return false;
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    if (st.exists && !mayBeWritten(name)) return false;
    st.native = folder + "/" + name;
    if (whole) {
      // Version 1: the whole new contents, for writes and removals alike.
      Patch p{0, {}};
      if (!in.text(p.bytes)) return false;
      st.size = p.bytes.size();
      if (st.exists) st.patches.push_back(std::move(p));
    } else if (st.exists) {
      unsigned long long count = 0;
      if (!in.number(st.size) || !in.number(count)) return false;
      unsigned long long reached = 0;  // stretches come in order and apart
      for (unsigned long long k = 0; k < count; ++k) {
        unsigned long long from = 0;
        Patch p{0, {}};
        if (!in.number(from) || !in.text(p.bytes)) return false;
        if (from < reached || from > st.size || p.bytes.size() > st.size - from) return false;
        reached = from + p.bytes.size();
        p.at = static_cast<size_t>(from);
        st.patches.push_back(std::move(p));
      }
    }
    steps.push_back(std::move(st));
  }
  // The steps end where the end mark stands, or where what is left is the end mark's
  // room: a step count one short would have stopped before the last step.
  allNamesRead = j.compare(in.at, kEndSize, kJournalEnd) == 0 ||
                 j.size() - in.at == kEndSize + (checked ? kTrailerSize : 0);
  return sealed && in.end - in.at == kEndSize && j.compare(in.at, kEndSize, kJournalEnd) == 0;
}

// How much of a file a journal's step needs from the disk: the end of the last stretch
// of the new contents that its stretches leave to the file as it is there (written in
// place); 0 when they give all of it (a file the commit created or wrote whole). A
// commit leaves only bytes that were on the disk before it and that it does not cut
// away, and writing in place never makes a file shorter than that: a file shorter
// now has lost bytes since (emptied, cut short, a copy of another size put back).
unsigned long long bytesLeftToDisk(const JournalStep& js) {
  unsigned long long covered = 0, needed = 0;  // the stretches come in order and apart
  for (const Patch& p : js.patches) {
    if (p.at > covered) needed = p.at;
    covered = p.at + p.bytes.size();
  }
  return covered < js.size ? js.size : needed;
}

// Why a journal's step cannot be written into its file as it is now, "" when it can: a
// file that is no data file, or one written in place that is missing or has lost
// bytes the step leaves to it (completing the step over it would fill them with
// zeros).
std::string notWritable(const JournalStep& js) {
  if (const int err = dataFileEntry(js.native)) return reason(FileOp::Write, err);
  const unsigned long long needed = bytesLeftToDisk(js);
  if (needed == 0) return "";
  struct stat info;
  if (::stat(js.native.c_str(), &info) != 0) return reason(FileOp::Write, errno);
  const auto size = static_cast<unsigned long long>(info.st_size);
  if (size >= needed) return "";
  return size == 0 ? "文件是空的，其中这个操作没有改动的内容已不在"
                   : "文件只有 " + std::to_string(size) + " 字节，其中这个操作没有改动的内容已不全";
}

// Writes the stretches of bytes at their places; the fault hooks, when set, are asked
// before each step (the write fault hook with the bytes written so far).
bool writeStretches(int fd, const std::string& bytes, const std::vector<Range>& stretches, const std::string& native) {
  constexpr size_t kStep = 64 * 1024;
  size_t written = 0;
  for (const Range& r : stretches) {
    size_t done = 0;
    while (done < r.length) {
      if (faultHook() && !faultHook()(written)) {
        errno = EIO;
        return false;
      }
      if (refused(FileCall::Write, native)) return false;
      const size_t n = std::min(kStep, r.length - done);
      if (!mayChangeDisk()) return true;
      const ssize_t w = ::pwrite(fd, bytes.data() + r.at + done, n, static_cast<off_t>(r.at + done));
      if (w < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      done += static_cast<size_t>(w);
      written += static_cast<size_t>(w);
    }
  }
  return true;
}

// Writes all of data from the start of the file.
bool writeAll(int fd, const std::string& data, const std::string& native) {
  return writeStretches(fd, data, {Range{0, data.size()}}, native);
}

// Writes steps in place (a file's changed stretches and its size, flushed) or removes
// their files, as one round: every file is written, and its writing to the disk
// started, before the first flush, so that the flushes find the files' writes under
// way together and share the file system's journal commits instead of making one
// each; then the round's folders are flushed: with everyFolder the folder of each
// file, else only those where the round made or removed a file.
void applyRound(std::span<const Step> steps, bool everyFolder) {
  struct Written {
    int fd;
    const std::string* native;
  };
  std::vector<Written> written;
  try {
    for (const Step& st : steps) {
      if (!st.exists) {
        if (!unlinkNative(st.native) && errno != ENOENT) fail(FileOp::Delete, st.native, errno);
        continue;
      }
      const int fd =
          refused(FileCall::Open, st.native) ? -1 : openRegular(st.native, O_WRONLY | (st.existed ? 0 : O_CREAT));
      if (fd < 0) fail(FileOp::Write, st.native, errno == ENOENT && st.existed ? kGone : errno);
      written.push_back({fd, &st.native});
      if (!writeStretches(fd, st.bytes, joined(st.changed, kWriteJoin), st.native) ||
          refused(FileCall::Truncate, st.native) || ::ftruncate(fd, static_cast<off_t>(st.bytes.size())) != 0 ||
          !startWriteback(fd, st.native))
        fail(FileOp::Write, st.native, errno);
    }
    for (Written& w : written) {
      int err = flushFile(w.fd, *w.native) ? 0 : errno;
      if (!closeFile(w.fd, *w.native) && err == 0) err = errno;
      w.fd = -1;
      if (err != 0) fail(FileOp::Save, *w.native, err);
    }
  } catch (...) {
    for (const Written& w : written)
      if (w.fd >= 0) ::close(w.fd);
    throw;
  }
  std::set<std::string> folders;
  for (const Step& st : steps) {
    if (!everyFolder && st.exists && st.existed) continue;
    if (folders.insert(folderOf(st.native)).second && !syncFolder(st.native)) fail(FileOp::Save, folderOf(st.native), errno);
  }
}

// Writes the steps into the files: the first `together` of them as one round, then each
// one after them as a round of its own, begun only once the round before is on the
// disk (see writeLast). The first round flushes the folder of every file, as a batch
// of one round always has; a round after it only where it made or removed a file, for
// a file written in place is on the disk with its own flush. Running it again gives the
// same files, so a journal can be completed any number of times.
void applySteps(const std::vector<Step>& steps, size_t together) {
  const std::span<const Step> all(steps);
  size_t from = 0;
  for (size_t n = std::max<size_t>(together, 1); from < all.size(); from += n, n = 1)
    applyRound(all.subspan(from, std::min(n, all.size() - from)), from == 0);
}

// A journal's step as a step to apply: the file as it is on the disk with the
// journal's stretches written over it, at the journal's size.
Step completed(JournalStep&& js) {
  // The start may make a file the journal writes whole; one it writes in place and that
  // is missing or shorter than the bytes left to it makes the journal wait
  // (finishInterruptedCommit).
  Step st{std::move(js.native), js.exists, false, {}, {}};
  if (!st.exists) return st;
  const bool whole = js.patches.size() == 1 && js.patches[0].at == 0 && js.patches[0].bytes.size() == js.size;
  if (whole) {
    st.bytes = std::move(js.patches[0].bytes);
  } else {
    if (!readWhole(st.native, st.bytes)) {
      if (errno != ENOENT) fail(FileOp::Read, st.native, errno);
      st.bytes.clear();
    }
    st.bytes.resize(static_cast<size_t>(js.size), '\0');
    for (const Patch& p : js.patches) st.bytes.replace(p.at, p.bytes.size(), p.bytes);
  }
  if (!st.bytes.empty()) st.changed.push_back({0, st.bytes.size()});
  return st;
}

// Removes a journal for good: once its removal is flushed, no start sees it again.
void removeJournal(const std::string& journal) {
  if (!unlinkNative(journal)) fail(FileOp::Delete, journal, errno);
  if (!syncFolder(journal)) fail(FileOp::Save, folderOf(journal), errno);
}

// The folder flush after the journal's rename failed, so the rename may not survive
// a power cut while writes in place would: the commit is called off. The journal's
// own bytes say so, flushed, so that no start completes it under whatever name the
// folder keeps for it; then it goes. Each step is worth trying even when the one
// before failed; the action has failed anyway.
// The mark goes in through the descriptor the commit made the journal with (own), so
// only that file is written, whatever has come under its name since; the name is
// removed only while it holds that file. Anything else there is not this program's to
// write or remove: it stays, and the next start finds no sound journal in it.
void withdrawJournal(const std::string& journal, int own) {
  const std::string mark = kJournalWithdrawn;
  if (writeStretches(own, mark, {Range{0, mark.size()}}, journal)) flushFile(own, journal);
  struct stat mine, there;
  const bool stillThere = ::fstat(own, &mine) == 0 && ::lstat(journal.c_str(), &there) == 0 &&
                          mine.st_dev == there.st_dev && mine.st_ino == there.st_ino;
  if (stillThere && unlinkNative(journal)) syncFolder(journal);
}

// A descriptor closed when it goes out of scope, whatever ends the scope.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// The steps from `together` on are the files marked writeLast.
void writeCommit(const std::vector<Step>& steps, size_t together) {
  const std::string journal = nativePath(journalPath());
  struct stat info;
  // A file to be written that is something else on the disk (a folder, a FIFO, a
  // device, a link to nothing), or has gone since the action read it, is refused
  // before the commit point: no start could complete the commit.
  for (const Step& st : steps) {
    if (!st.exists) continue;
    bool there = false;
    int err = dataFileEntry(st.native, &there);
    if (err == 0 && st.existed && !there) err = kGone;
    if (err != 0) fail(FileOp::Write, st.native, err);
  }
  const bool useJournal = !journal.empty() && ::stat(folderOf(journal).c_str(), &info) == 0;
  if (useJournal) {
    const std::string encoded = encodeJournal(steps, journal);
    const std::string temp = journal + ".tmp~";
    const int fd = createTemporary(temp);
    if (fd < 0) fail(FileOp::Write, temp, errno);
    // The reason shown is the error of the call that failed first.
    int err = writeAll(fd, encoded, temp) && flushFile(fd, temp) ? 0 : errno;
    // The journal stays open until the commit point is durable: a withdrawal writes
    // into this file and no other.
    Descriptor own{err == 0 ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1};
    if (err == 0 && own.fd < 0) err = errno;
    if (!closeFile(fd, temp) && err == 0) err = errno;
    if (err != 0) {
      unlinkNative(temp);
      fail(FileOp::Write, temp, err);
    }
    if (!renameNative(temp, journal)) {
      err = errno;
      unlinkNative(temp);
      fail(FileOp::Write, journal, err);
    }
    if (!syncFolder(journal)) {
      err = errno;
      withdrawJournal(journal, own.fd);
      fail(FileOp::Save, folderOf(journal), err);
    }
  }
  if (!useJournal) {
    applySteps(steps, together);
    return;
  }
  // Past the commit point: the journal holds the action whole, and a start completes
  // it whatever fails from here on.
  try {
    applySteps(steps, together);
    removeJournal(journal);
  } catch (const FileError& e) {
    throw FileError(e.what(), FileError::Pending::ThisAction);
  }
}

// The first name of its own beside a damaged journal (or a file that goes aside with
// it) that nothing stands under.
std::string asideName(const std::string& journal) {
  std::string aside = journal + ".damaged";
  struct stat info;
  for (int n = 2; ::lstat(aside.c_str(), &info) == 0; ++n) aside = journal + ".damaged" + std::to_string(n);
  return aside;
}

// Keeps a damaged journal (or a file that goes with it) under the name `aside` beside
// it, or under the next free one when something has come under that name since;
// returns the name. Never over another file: that may be an earlier damaged journal.
std::string keepAside(const std::string& journal, std::string aside) {
  struct stat info;
  if (::lstat(aside.c_str(), &info) == 0) aside = asideName(journal);
  if (!renameNative(journal, aside)) fail(FileOp::Write, aside, errno);
  // Not made durable at any cost: a rename that a power cut loses leaves the journal
  // under its own name, which the next start tells again and keeps aside.
  syncFolder(journal);
  return aside;
}

// An entry the disk lost outside the open batch (a folder removed, a file kept aside):
// the batch and the file numbers take it for missing from now on. `native` is a
// file's path, or a folder's ending in '/' for everything in it.
void lostOutsideTheBatch(const std::string& native) {
  for (FileTable* t : tables()) t->letGo(native);
  const bool folder = !native.empty() && native.back() == '/';
  for (auto& [path, st] : batch().files) {
    if (folder ? path.compare(0, native.size(), native) == 0 : path == native) {
      st = Staged{};
      st.loaded = st.originalKnown = true;
    }
  }
}

}  // namespace

unsigned long long journalChecksum(const std::string& bytes) { return checksum(bytes.data(), bytes.size()); }

std::string failureReason(FileOp op, int err) { return reason(op, err); }

FileError fileError(FileOp op, const std::string& path, int err) {
  static const char* const verbs[] = {"无法打开", "无法读取", "无法写入", "无法删除", "无法保存"};
  return FileError(std::string(verbs[static_cast<int>(op)]) + "“" + storedPath(path) + "”：" + reason(op, err));
}

void setFileCallFaultHook(std::function<int(FileCall, const std::string&)> hook) { callFaultHook() = std::move(hook); }

void setReadFaultHook(std::function<int(const std::string&)> hook) { readFaultHook() = std::move(hook); }

void setLookUpFaultHook(std::function<int(const std::string&)> hook) { lookUpFaultHook() = std::move(hook); }

void setCommitJournal(const std::string& path, std::function<bool(const std::string&)> booksFile) {
  journalPath() = path;
  journalNames() = std::move(booksFile);
}

void beginBatch() { ++batch().depth; }

bool batchOpen() { return batch().depth > 0; }

void abandonBatch() {
  Batch& b = batch();
  if (b.depth == 0 || --b.depth > 0) return;
  b.files.clear();
  b.order.clear();
  b.last.clear();
}

void writeLast(const std::string& path) {
  Batch& b = batch();
  if (b.depth == 0) return;
  const std::string native = nativePath(path);
  if (std::find(b.last.begin(), b.last.end(), native) == b.last.end()) b.last.push_back(native);
}

void commitBatch() {
  Batch& b = batch();
  if (b.depth == 0 || --b.depth > 0) return;
  std::vector<std::string> order;
  for (const std::string& native : b.order)
    if (std::find(b.last.begin(), b.last.end(), native) == b.last.end()) order.push_back(native);
  const size_t unmarked = order.size();
  for (const std::string& native : b.last)
    if (b.files.count(native)) order.push_back(native);
  std::vector<Step> steps;
  size_t together = 0;  // the steps of unmarked files
  for (size_t i = 0; i < order.size(); ++i) {
    const std::string& native = order[i];
    Staged& st = b.files.at(native);
    // Only where a file read from the disk differs from it is written; a file whose
    // old contents were never read is written whole.
    std::vector<Range> changed;
    if (st.exists != st.existed) {
      if (st.exists && !st.bytes.empty()) changed.push_back({0, st.bytes.size()});
    } else if (!st.exists || !st.loaded) {
      continue;
    } else if (!st.originalKnown) {
      if (!st.bytes.empty()) changed.push_back({0, st.bytes.size()});
    } else {
      changed = differences(st, kJournalJoin);
      if (changed.empty() && st.bytes.size() == st.originalSize) continue;
    }
    steps.push_back(Step{native, st.exists, st.existed, std::move(st.bytes), std::move(changed)});
    if (i < unmarked) together = steps.size();
  }
  b.files.clear();
  b.order.clear();
  b.last.clear();
  if (steps.empty()) return;
  writeCommit(steps, together);
  for (FileTable* t : tables()) {
    for (const Step& st : steps)
      if (!st.exists) t->letGo(st.native);
    t->reopenMissing();
  }
}

InterruptedCommit finishInterruptedCommit() {
  InterruptedCommit result;
  const std::string journal = nativePath(journalPath());
  if (journal.empty()) return result;
  struct stat info;
  // A temporary journal was never renamed into place: no commit. A folder under its
  // name, which no commit made, would refuse every commit: an empty one goes, any
  // other is kept aside.
  const std::string temp = journal + ".tmp~";
  // A look-up the disk does not answer is no missing journal: the books may wait for one.
  if (lookUp(temp, &info, false) == 0) {
    if (!S_ISDIR(info.st_mode)) unlinkNative(temp);
    else if (::rmdir(temp.c_str()) != 0) keepAside(temp, asideName(temp));
  } else if (errno != ENOENT) {
    fail(FileOp::Open, temp, errno);
  }
  if (lookUp(journal, &info, false) != 0) {
    if (errno == ENOENT) return result;
    fail(FileOp::Open, journal, errno);
  }
  // Only a regular file of the folder is read as a journal. Anything else under its
  // name (a FIFO, a folder, a symbolic link, maybe to a device) was never written by
  // a commit: it is left unread, as a damaged journal.
  if (!S_ISREG(info.st_mode)) {
    result.damaged = true;
    result.keptAs = storedPath(asideName(journal));
    return result;
  }
  std::string bytes;
  if (!readWhole(journal, bytes, O_NOFOLLOW)) fail(FileOp::Read, journal, errno);
  if (startsWith(bytes, kJournalWithdrawn)) {
    removeJournal(journal);
    return result;
  }
  std::vector<JournalStep> journalSteps;
  bool sound = decodeJournal(bytes, journal, journalSteps, result.files, result.allNamesRead);
  // What a data file has become since says nothing of a sound journal: it waits until
  // the file is a regular file again, and until a file it writes in place holds the
  // bytes it leaves to it again (restored from a copy, say). A journal of the earlier
  // forms has no checksum to show that it is sound: one that would wait is damaged.
  for (size_t i = 0; sound && i < journalSteps.size(); ++i) {
    const JournalStep& js = journalSteps[i];
    if (!js.exists) continue;
    const std::string why = notWritable(js);
    if (why.empty()) continue;
    if (!startsWith(bytes, kJournalMagic)) {
      sound = false;
    } else {
      result.waitsFor = storedPath(js.native);
      result.waitReason = why;
      return result;
    }
  }
  if (!sound) {
    // Never applied, never dropped: the files stay as they are, and the journal is
    // there to look into, under its own name until the user has been told of it.
    result.damaged = true;
    result.keptAs = storedPath(asideName(journal));
    return result;
  }
  // A failure from here on leaves the sound journal in place for the next start.
  try {
    std::vector<Step> steps;
    for (JournalStep& js : journalSteps) steps.push_back(completed(std::move(js)));
    // The journal does not say which of its files were marked writeLast (they are its
    // last steps): each step goes to the disk before the next is written.
    applySteps(steps, 1);
    removeJournal(journal);
  } catch (const FileError& e) {
    throw FileError(e.what(), FileError::Pending::EarlierAction);
  }
  for (FileTable* t : tables()) t->reopenMissing();
  result.completed = true;
  return result;
}

void giveUpWaitingJournal(InterruptedCommit& journal) {
  if (!journal.waiting()) return;
  journal.waitsFor.clear();
  journal.waitReason.clear();
  journal.damaged = true;
  journal.keptAs = storedPath(asideName(nativePath(journalPath())));
}

void putAsideWithJournal(InterruptedCommit& journal, const std::vector<std::string>& paths) {
  for (const std::string& path : paths) journal.filesAside.push_back({path, storedPath(asideName(nativePath(path)))});
}

void keepDamagedJournalAside(InterruptedCommit& journal) {
  if (!journal.damaged || journal.keptAs.empty()) return;
  // Renamed on the disk at once, as the journal is; the start may have looked them up.
  for (InterruptedCommit::FileAside& file : journal.filesAside) {
    file.keptAs = storedPath(keepAside(nativePath(file.path), nativePath(file.keptAs)));
    lostOutsideTheBatch(nativePath(file.path));
  }
  journal.keptAs = storedPath(keepAside(nativePath(journalPath()), nativePath(journal.keptAs)));
}

void setKillPoint(long n) { killSwitch() = KillSwitch{n, 0, false}; }

long diskChangeCount() { return killSwitch().count; }

std::string nativePath(const std::string& path) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  return p;
}

bool fileExists(const std::string& path) {
  const std::string native = nativePath(path);
  if (batchOpen()) return readable(native).exists;
  bool file = false;
  if (const int err = booksFileEntry(native, &file)) fail(FileOp::Open, path, err);
  return file;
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
  // Files of the folder that the open batch or a file number holds are gone with it.
  std::string prefix = nativePath(path);
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  lostOutsideTheBatch(prefix);
  return !ec;
}

bool deleteFile(const std::string& path) {
  if (batchOpen()) {
    Staged& st = staged(nativePath(path));
    if (!st.exists) return false;
    if (st.loaded) st.keepAll();
    st.exists = false;
    st.loaded = true;
    st.bytes.clear();
    return true;
  }
  struct stat st;
  if (lookUp(nativePath(path), &st) != 0 || !S_ISREG(st.st_mode) || !unlinkNative(nativePath(path))) return false;
  for (FileTable* t : tables()) t->letGo(nativePath(path));
  return true;
}

bool renameFile(const std::string& from, const std::string& to) {
  // As the classic Name statement: the target must not exist yet.
  if (batchOpen()) {
    if (folderExists(to)) return false;
    if (!fileExists(from) || staged(nativePath(to)).exists) return false;
    Staged& a = loaded(nativePath(from));
    Staged& b = overwritten(nativePath(to));
    a.keepAll();
    b.bytes = std::move(a.bytes);
    a.exists = false;
    a.bytes.clear();
    return true;
  }
  struct stat st;
  if (!fileExists(from) || statOf(to, &st) || !renameNative(nativePath(from), nativePath(to))) return false;
  for (FileTable* t : tables()) t->letGo(nativePath(from));
  return true;
}

long long fileSize(const std::string& path) {
  if (batchOpen()) {
    const Staged& st = loaded(nativePath(path));
    return st.exists ? static_cast<long long>(st.bytes.size()) : -1;
  }
  struct stat st;
  if (!fileExists(path) || !statOf(path, &st) || !S_ISREG(st.st_mode)) return -1;
  return static_cast<long long>(st.st_size);
}

namespace {

// The names in a folder, of its files only or of every entry, as the open batch sees
// them, sorted by code point.
std::vector<std::string> namesIn(const std::string& path, bool filesOnly) {
  std::vector<std::string> names;
  // A folder the disk does not answer for is no empty folder: books listed as holding
  // no month files would be taken for books never started.
  struct stat info;
  if (lookUp(nativePath(path), &info) != 0) {
    if (errno == ENOENT) return names;
    fail(FileOp::Open, path, errno);
  }
  std::error_code ec;
  fs::directory_iterator it(fs::path(nativePath(path)), ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code ec2;
    if (!filesOnly || it->is_regular_file(ec2)) names.push_back(it->path().filename().string());
  }
  if (ec && ec.value() != ENOENT) fail(FileOp::Open, path, ec.value());
  if (ec) names.clear();
  // The open batch's files of this folder, as the batch sees them; an entry that is
  // no data file is as the disk has it.
  std::string folder = nativePath(path);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  for (const auto& [native, st] : batch().files) {
    if (folderOf(native) != folder || (!st.loaded && st.refused != 0)) continue;
    const std::string name = native.substr(native.find_last_of('/') + 1);
    std::erase(names, name);
    if (st.exists) names.push_back(name);
  }
  std::sort(names.begin(), names.end());  // UTF-8 byte order is code point order
  return names;
}

}  // namespace

std::vector<std::string> listFolder(const std::string& path) { return namesIn(path, true); }

std::vector<std::string> folderEntries(const std::string& path) { return namesIn(path, false); }

bool replaceFile(const std::string& path, const std::string& contents) {
  const std::string target = nativePath(path);
  if (batchOpen()) {
    if (!folderExists(folderOf(target))) return false;
    overwritten(target).bytes = contents;
    return true;
  }
  return writeFileNow(path, contents);
}

bool writeFileNow(const std::string& path, const std::string& contents, std::string* inTheWay) {
  const std::string target = nativePath(path);
  const std::string temp = target + ".tmp~";
  mode_t mode = 0666;
  struct stat st;
  const bool existed = ::stat(target.c_str(), &st) == 0;
  if (existed) mode = st.st_mode & 07777;

  bool blocked = false;
  const int fd = createTemporary(temp, &blocked);
  if (fd < 0) {
    if (blocked && inTheWay) *inTheWay = path + ".tmp~";
    return false;
  }
  // The error kept is that of the call that failed first.
  int err = (!existed || ::fchmod(fd, mode) == 0) && writeAll(fd, contents, temp) && flushFile(fd, temp) ? 0 : errno;
  if (!closeFile(fd, temp) && err == 0) err = errno;
  if (err == 0 && !renameNative(temp, target)) err = errno;
  if (err != 0) {
    unlinkNative(temp);
    errno = err;
    return false;
  }
  // Make the rename itself durable. The new file is in place whatever this answers,
  // so a failure here (some file systems refuse it) does not undo the success.
  syncFolder(target);
  return true;
}

int openOwnFile(const std::string& path, bool* inTheWay) {
  const int fd = openRegular(nativePath(path), O_RDWR | O_CREAT | O_NOFOLLOW);
  if (fd < 0 && inTheWay) {
    const int err = errno;
    // The values that are no errno values all say what stands there.
    *inTheWay = err == EISDIR || err < 0;
    errno = err;
  }
  return fd;
}

void setWriteFaultHook(std::function<bool(size_t written)> hook) { faultHook() = std::move(hook); }

// ---- FileTable ----

FileTable::FileTable() { tables().insert(this); }

FileTable::~FileTable() {
  tables().erase(this);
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
  const std::string native = nativePath(path);
  if (batchOpen()) {
    // A file that opening creates comes into being with the batch's commit.
    if (!folderExists(folderOf(native))) fail(FileOp::Open, path, ENOENT);
    Descriptor fd{openRegular(native, O_RDWR)};
    if (fd.fd < 0 && errno != ENOENT) fail(FileOp::Open, path, errno);
    // A file another number holds and that has gone is not made anew.
    Staged& st = readable(native);
    if (!st.exists) overwritten(native).bytes.clear();
    open_[fileNo] = Open{fd.fd, path, recordLength, false};
    fd.fd = -1;
    return;
  }
  const int fd = openRegular(native, O_RDWR | O_CREAT);
  if (fd < 0) fail(FileOp::Open, path, errno);
  open_[fileNo] = Open{fd, path, recordLength, false};
}

bool FileTable::holds(const std::string& native) const {
  return std::any_of(open_.begin(), open_.end(),
                     [&](const auto& o) { return o.second.fd >= 0 && nativePath(o.second.path) == native; });
}

void FileTable::letGo(const std::string& native) {
  const bool folder = !native.empty() && native.back() == '/';
  for (auto& [no, f] : open_) {
    const std::string mine = nativePath(f.path);
    if (f.fd < 0 || (folder ? mine.compare(0, native.size(), native) != 0 : mine != native)) continue;
    ::close(f.fd);
    f.fd = -1;
    f.dirty = false;
  }
}

void FileTable::reopenMissing() {
  for (auto& [no, f] : open_) {
    if (f.fd < 0) f.fd = openRegular(nativePath(f.path), O_RDWR);
  }
}

void FileTable::close(int fileNo) {
  const auto it = open_.find(fileNo);
  if (it == open_.end()) return;
  const Open f = it->second;
  open_.erase(it);
  if (f.fd < 0) return;
  int err = 0;
  if (f.dirty && ::fdatasync(f.fd) != 0) err = errno;
  if (::close(f.fd) != 0 && err == 0 && errno != EINTR) err = errno;
  if (err != 0) fail(FileOp::Save, f.path, err);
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
  if (batchOpen()) return static_cast<long>(loaded(nativePath(f.path)).bytes.size() / static_cast<size_t>(f.recordLength));
  if (f.fd < 0) return 0;
  struct stat st;
  if (::fstat(f.fd, &st) != 0) fail(FileOp::Read, f.path, errno);
  return static_cast<long>(st.st_size / f.recordLength);
}

std::string FileTable::read(int fileNo, long recordNo) const { return readRecords(fileNo, recordNo, 1); }

std::string FileTable::readRecords(int fileNo, long firstRecord, long count) const {
  busy::stillWorking();
  const Open& f = find(fileNo);
  const off_t offset = recordOffset(firstRecord, f.recordLength, f.path);
  const size_t length = static_cast<size_t>(std::max(count, 0L)) * static_cast<size_t>(f.recordLength);
  if (length == 0) return std::string();
  if (batchOpen()) {
    const Staged& st = loaded(nativePath(f.path));
    const auto at = static_cast<unsigned long long>(offset);
    std::string bytes = at < st.bytes.size() ? st.bytes.substr(static_cast<size_t>(at), length) : std::string();
    bytes.resize(length, '\0');
    return bytes;
  }
  std::string bytes(length, '\0');
  if (f.fd < 0) return bytes;
  // The path is made only for a test that arms the seam: this is every record read.
  if (readFaultHook() && readRefused(nativePath(f.path))) fail(FileOp::Read, f.path, errno);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t r = ::pread(f.fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (r < 0) {
      if (errno == EINTR) continue;
      fail(FileOp::Read, f.path, errno);
    }
    if (r == 0) break;  // end of file: the rest stays zero
    done += static_cast<size_t>(r);
  }
  return bytes;
}

void FileTable::write(int fileNo, long recordNo, const std::string& bytes) {
  const Open& f = find(fileNo);
  if (bytes.size() != static_cast<size_t>(f.recordLength)) {
    throw FileError("record of " + std::to_string(bytes.size()) + " bytes for \"" + f.path + "\" of record length " +
                    std::to_string(f.recordLength));
  }
  writeRecords(fileNo, recordNo, bytes);
}

void FileTable::writeRecords(int fileNo, long firstRecord, const std::string& bytes) {
  busy::stillWorking();
  Open& f = find(fileNo);
  if (bytes.empty() || bytes.size() % static_cast<size_t>(f.recordLength) != 0) {
    throw FileError(std::to_string(bytes.size()) + " bytes are no whole records for \"" + f.path +
                    "\" of record length " + std::to_string(f.recordLength));
  }
  const off_t offset = recordOffset(firstRecord, f.recordLength, f.path);
  if (batchOpen()) {
    Staged& st = loaded(nativePath(f.path), FileOp::Write);
    st.exists = true;
    st.writeAt(static_cast<size_t>(offset), bytes.data(), bytes.size());
    return;
  }
  if (f.fd < 0) {
    f.fd = openRegular(nativePath(f.path), O_RDWR | O_CREAT);
    if (f.fd < 0) fail(FileOp::Open, f.path, errno);
  }
  size_t done = 0;
  f.dirty = true;
  while (done < bytes.size()) {
    if (!mayChangeDisk()) return;
    const ssize_t w = ::pwrite(f.fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (w < 0) {
      if (errno == EINTR) continue;
      fail(FileOp::Write, f.path, errno);
    }
    done += static_cast<size_t>(w);
  }
}

void FileTable::sync(int fileNo) {
  Open& f = find(fileNo);
  if (batchOpen() || f.fd < 0) return;  // a batch's files are flushed by its commit
  if (::fdatasync(f.fd) != 0) fail(FileOp::Save, f.path, errno);
  f.dirty = false;
}

void FileTable::replaceOpen(int fileNo, const std::string& contents) {
  const Open& f = find(fileNo);
  const std::string path = f.path;
  if (batchOpen()) {
    if (!replaceFile(path, contents)) fail(FileOp::Write, path, errno);
    return;
  }
  if (f.fd < 0) {
    if (!replaceFile(path, contents)) fail(FileOp::Write, path, errno);
    reopenMissing();
    return;
  }
  struct stat mine;
  if (::fstat(f.fd, &mine) != 0) fail(FileOp::Read, path, errno);

  // Every number on this file would keep the old file after the rename.
  struct Reopen { int fileNo; std::string path; int recordLength; };
  std::vector<Reopen> reopen;
  for (const auto& [no, o] : open_) {
    struct stat st;
    if (o.fd >= 0 && ::fstat(o.fd, &st) == 0 && st.st_dev == mine.st_dev && st.st_ino == mine.st_ino) {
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
    error = fileError(FileOp::Write, path, errno);
  }
  for (const Reopen& r : reopen) open(r.fileNo, r.path, r.recordLength);
  if (error) throw *error;
}

}  // namespace plat
