#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <system_error>

namespace plat {

namespace {

namespace fs = std::filesystem;

std::function<bool(size_t)>& faultHook() {
  static std::function<bool(size_t)> hook;
  return hook;
}

std::string reason(int err) { return std::system_category().message(err); }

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
};
Batch& batch() {
  static Batch b;
  return b;
}
std::string& journalPath() {
  static std::string p;
  return p;
}
std::set<FileTable*>& tables() {
  static std::set<FileTable*> t;
  return t;
}

[[noreturn]] void fail(const std::string& what, const std::string& path, int err) {
  throw FileError(what + " \"" + path + "\": " + reason(err));
}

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
  if (!mayChangeDisk()) return true;
  return ::unlink(native.c_str()) == 0;
}
bool renameNative(const std::string& from, const std::string& to) {
  if (!mayChangeDisk()) return true;
  return ::rename(from.c_str(), to.c_str()) == 0;
}

void syncFolder(const std::string& native) {
  const int dir = ::open(folderOf(native).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

bool readWhole(const std::string& native, std::string& out) {
  const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // Read into one buffer of the file's size; a file that grows meanwhile goes on in steps.
  struct stat info;
  size_t size = ::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0;
  out.resize(size + 1);
  size_t done = 0;
  for (;;) {
    if (done == out.size()) out.resize(out.size() + 64 * 1024);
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

// The batch's view of a file; what is on the disk when it is first touched.
Staged& staged(const std::string& native) {
  Batch& b = batch();
  const auto it = b.files.find(native);
  if (it != b.files.end()) return it->second;
  Staged st;
  struct stat info;
  st.existed = ::stat(native.c_str(), &info) == 0 && S_ISREG(info.st_mode);
  st.exists = st.existed;
  b.order.push_back(native);
  return b.files.emplace(native, std::move(st)).first->second;
}

// The batch's contents of a file, read from the disk the first time they are needed.
Staged& loaded(const std::string& native) {
  Staged& st = staged(native);
  if (!st.loaded) {
    // Not loaded yet, the file is as the disk has it (or missing).
    if (st.existed && !readWhole(native, st.bytes)) fail("cannot read", native, errno);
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
  std::string bytes;
  std::vector<Range> changed;
};

// The journal holds each changed file's new size and only its changed stretches; the
// rest of the file is on the disk as it was, since nothing touches the data files
// before the journal is in place. Version 1 journals held whole contents.
constexpr const char kJournalMagic[] = "OSTRANA COMMIT 2\n";
constexpr const char kJournalMagicWhole[] = "OSTRANA COMMIT 1\n";
constexpr const char kJournalEnd[] = "END\n";

void putNumber(std::string& out, unsigned long long v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
bool takeNumber(const std::string& in, size_t& at, unsigned long long& v) {
  if (in.size() - at < 8) return false;
  v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<unsigned long long>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  at += 8;
  return true;
}

std::string encodeJournal(const std::vector<Step>& steps) {
  size_t size = sizeof kJournalMagic + sizeof kJournalEnd + 8;
  for (const Step& st : steps) {
    size += 1 + 24 + st.native.size();
    for (const Range& r : st.changed) size += 16 + r.length;
  }
  std::string j;
  j.reserve(size);
  j += kJournalMagic;
  putNumber(j, steps.size());
  for (const Step& st : steps) {
    j.push_back(st.exists ? 'W' : 'D');
    putNumber(j, st.native.size());
    j += st.native;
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

bool takeText(const std::string& j, size_t& at, std::string& out) {
  unsigned long long len = 0;
  if (!takeNumber(j, at, len) || j.size() - at < len) return false;
  out = j.substr(at, len);
  at += len;
  return true;
}

// False when the journal is not whole.
bool decodeJournal(const std::string& j, std::vector<JournalStep>& steps) {
  const std::string magic = kJournalMagic, whole = kJournalMagicWhole;
  const bool ranges = j.compare(0, magic.size(), magic) == 0;
  if (!ranges && j.compare(0, whole.size(), whole) != 0) return false;
  size_t at = magic.size();
  unsigned long long n = 0;
  if (!takeNumber(j, at, n)) return false;
  for (unsigned long long i = 0; i < n; ++i) {
    if (at >= j.size()) return false;
    const char op = j[at++];
    if (op != 'W' && op != 'D') return false;
    JournalStep st;
    st.exists = op == 'W';
    if (!takeText(j, at, st.native)) return false;
    if (!ranges) {
      // Version 1: the whole new contents, for writes and removals alike.
      Patch p{0, {}};
      if (!takeText(j, at, p.bytes)) return false;
      st.size = p.bytes.size();
      if (st.exists) st.patches.push_back(std::move(p));
    } else if (st.exists) {
      unsigned long long count = 0;
      if (!takeNumber(j, at, st.size) || !takeNumber(j, at, count)) return false;
      for (unsigned long long k = 0; k < count; ++k) {
        unsigned long long from = 0;
        Patch p{0, {}};
        if (!takeNumber(j, at, from) || !takeText(j, at, p.bytes) || from + p.bytes.size() > st.size) return false;
        p.at = static_cast<size_t>(from);
        st.patches.push_back(std::move(p));
      }
    }
    steps.push_back(std::move(st));
  }
  return j.compare(at, std::string::npos, kJournalEnd) == 0;
}

// Writes the stretches of bytes at their places; the fault hook, when set, is asked
// before each step with the bytes written so far.
bool writeStretches(int fd, const std::string& bytes, const std::vector<Range>& stretches) {
  constexpr size_t kStep = 64 * 1024;
  size_t written = 0;
  for (const Range& r : stretches) {
    size_t done = 0;
    while (done < r.length) {
      if (faultHook() && !faultHook()(written)) {
        errno = EIO;
        return false;
      }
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
bool writeAll(int fd, const std::string& data) { return writeStretches(fd, data, {Range{0, data.size()}}); }

// Writes each step in place (a file's changed stretches and its size, flushed) or
// removes the file. Running it again gives the same files, so a journal can be
// completed any number of times.
void applySteps(const std::vector<Step>& steps) {
  // Every file is written, and its writing to the disk started, before the first
  // flush: the flushes then find the files' writes under way together and share the
  // file system's journal commits instead of making one each.
  struct Written {
    int fd;
    const std::string* native;
  };
  std::vector<Written> written;
  try {
    for (const Step& st : steps) {
      if (!st.exists) {
        if (!unlinkNative(st.native) && errno != ENOENT) fail("cannot delete", st.native, errno);
        continue;
      }
      const int fd = ::open(st.native.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
      if (fd < 0) fail("cannot write", st.native, errno);
      written.push_back({fd, &st.native});
      if (!writeStretches(fd, st.bytes, joined(st.changed, kWriteJoin)) ||
          ::ftruncate(fd, static_cast<off_t>(st.bytes.size())) != 0)
        fail("cannot write", st.native, errno);
      ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    }
    for (Written& w : written) {
      bool ok = ::fdatasync(w.fd) == 0;
      const int err = errno;
      if (::close(w.fd) != 0) ok = false;
      w.fd = -1;
      if (!ok) fail("cannot write", *w.native, err);
    }
  } catch (...) {
    for (const Written& w : written)
      if (w.fd >= 0) ::close(w.fd);
    throw;
  }
  if (!steps.empty()) syncFolder(steps.front().native);
}

// A journal's step as a step to apply: the file as it is on the disk with the
// journal's stretches written over it, at the journal's size.
Step completed(JournalStep&& js) {
  Step st{std::move(js.native), js.exists, {}, {}};
  if (!st.exists) return st;
  const bool whole = js.patches.size() == 1 && js.patches[0].at == 0 && js.patches[0].bytes.size() == js.size;
  if (whole) {
    st.bytes = std::move(js.patches[0].bytes);
  } else {
    if (!readWhole(st.native, st.bytes)) {
      if (errno != ENOENT) fail("cannot read", st.native, errno);
      st.bytes.clear();
    }
    st.bytes.resize(static_cast<size_t>(js.size), '\0');
    for (const Patch& p : js.patches) st.bytes.replace(p.at, p.bytes.size(), p.bytes);
  }
  if (!st.bytes.empty()) st.changed.push_back({0, st.bytes.size()});
  return st;
}

void writeCommit(const std::vector<Step>& steps) {
  const std::string journal = nativePath(journalPath());
  struct stat info;
  const bool useJournal = !journal.empty() && ::stat(folderOf(journal).c_str(), &info) == 0;
  if (useJournal) {
    const std::string temp = journal + ".tmp~";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) fail("cannot write", temp, errno);
    bool ok = writeAll(fd, encodeJournal(steps)) && ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0) ok = false;
    if (ok && !renameNative(temp, journal)) {
      ok = false;
      err = errno;
    }
    if (!ok) {
      unlinkNative(temp);
      fail("cannot write", temp, err);
    }
    syncFolder(journal);
  }
  applySteps(steps);
  if (useJournal) {
    unlinkNative(journal);
    syncFolder(journal);
  }
}

}  // namespace

void setCommitJournal(const std::string& path) { journalPath() = path; }

void beginBatch() { ++batch().depth; }

bool batchOpen() { return batch().depth > 0; }

void abandonBatch() {
  Batch& b = batch();
  if (b.depth == 0 || --b.depth > 0) return;
  b.files.clear();
  b.order.clear();
}

void commitBatch() {
  Batch& b = batch();
  if (b.depth == 0 || --b.depth > 0) return;
  std::vector<Step> steps;
  for (const std::string& native : b.order) {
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
    steps.push_back(Step{native, st.exists, std::move(st.bytes), std::move(changed)});
  }
  b.files.clear();
  b.order.clear();
  if (steps.empty()) return;
  writeCommit(steps);
  for (FileTable* t : tables()) t->reopenMissing();
}

bool finishInterruptedCommit() {
  const std::string journal = nativePath(journalPath());
  if (journal.empty()) return false;
  struct stat info;
  if (::stat((journal + ".tmp~").c_str(), &info) == 0) unlinkNative(journal + ".tmp~");
  if (::stat(journal.c_str(), &info) != 0) return false;
  std::string bytes;
  if (!readWhole(journal, bytes)) fail("cannot read", journal, errno);
  std::vector<JournalStep> journalSteps;
  // Only a whole journal is ever renamed into place; anything else is not a commit.
  const bool whole = decodeJournal(bytes, journalSteps);
  if (whole) {
    std::vector<Step> steps;
    for (JournalStep& js : journalSteps) steps.push_back(completed(std::move(js)));
    applySteps(steps);
  }
  unlinkNative(journal);
  syncFolder(journal);
  for (FileTable* t : tables()) t->reopenMissing();
  return whole;
}

void setKillPoint(long n) { killSwitch() = KillSwitch{n, 0, false}; }

long diskChangeCount() { return killSwitch().count; }

std::string nativePath(const std::string& path) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  return p;
}

bool fileExists(const std::string& path) {
  if (batchOpen()) return staged(nativePath(path)).exists;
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
  // Files of the folder that the open batch holds are gone with it.
  std::string prefix = nativePath(path);
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  for (auto& [native, st] : batch().files) {
    if (native.compare(0, prefix.size(), prefix) == 0) {
      st = Staged{};
      st.loaded = st.originalKnown = true;
    }
  }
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
  if (!fileExists(path)) return false;
  return unlinkNative(nativePath(path));
}

bool renameFile(const std::string& from, const std::string& to) {
  // As the classic Name statement: the target must not exist yet.
  if (batchOpen()) {
    if (folderExists(to)) return false;
    if (!staged(nativePath(from)).exists || staged(nativePath(to)).exists) return false;
    Staged& a = loaded(nativePath(from));
    Staged& b = overwritten(nativePath(to));
    a.keepAll();
    b.bytes = std::move(a.bytes);
    a.exists = false;
    a.bytes.clear();
    return true;
  }
  struct stat st;
  if (!statOf(from, &st) || statOf(to, &st)) return false;
  return renameNative(nativePath(from), nativePath(to));
}

long long fileSize(const std::string& path) {
  if (batchOpen()) {
    const Staged& st = loaded(nativePath(path));
    return st.exists ? static_cast<long long>(st.bytes.size()) : -1;
  }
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
  // The open batch's files of this folder, as the batch sees them.
  std::string folder = nativePath(path);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  for (const auto& [native, st] : batch().files) {
    if (folderOf(native) != folder) continue;
    const std::string name = native.substr(native.find_last_of('/') + 1);
    std::erase(names, name);
    if (st.exists) names.push_back(name);
  }
  std::sort(names.begin(), names.end());  // UTF-8 byte order is code point order
  return names;
}

bool replaceFile(const std::string& path, const std::string& contents) {
  const std::string target = nativePath(path);
  if (batchOpen()) {
    if (!folderExists(folderOf(target))) return false;
    overwritten(target).bytes = contents;
    return true;
  }
  const std::string temp = target + ".tmp~";
  mode_t mode = 0666;
  struct stat st;
  const bool existed = ::stat(target.c_str(), &st) == 0;
  if (existed) mode = st.st_mode & 07777;

  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = (!existed || ::fchmod(fd, mode) == 0) && writeAll(fd, contents) && ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (!ok || !renameNative(temp, target)) {
    const int err = errno;
    unlinkNative(temp);
    errno = err;
    return false;
  }
  // Make the rename itself durable. The new file is in place whatever this answers,
  // so a failure here (some file systems refuse it) does not undo the success.
  syncFolder(target);
  return true;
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
    if (!folderExists(folderOf(native))) fail("cannot open", path, ENOENT);
    Staged& st = staged(native);
    if (!st.exists) overwritten(native).bytes.clear();
    const int fd = ::open(native.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno != ENOENT) fail("cannot open", path, errno);
    open_[fileNo] = Open{fd, path, recordLength, false};
    return;
  }
  const int fd = ::open(native.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) fail("cannot open", path, errno);
  open_[fileNo] = Open{fd, path, recordLength, false};
}

void FileTable::reopenMissing() {
  for (auto& [no, f] : open_) {
    if (f.fd < 0) f.fd = ::open(nativePath(f.path).c_str(), O_RDWR | O_CLOEXEC);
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
  if (batchOpen()) return static_cast<long>(loaded(nativePath(f.path)).bytes.size() / static_cast<size_t>(f.recordLength));
  if (f.fd < 0) return 0;
  struct stat st;
  if (::fstat(f.fd, &st) != 0) fail("cannot read", f.path, errno);
  return static_cast<long>(st.st_size / f.recordLength);
}

std::string FileTable::read(int fileNo, long recordNo) const { return readRecords(fileNo, recordNo, 1); }

std::string FileTable::readRecords(int fileNo, long firstRecord, long count) const {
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
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t r = ::pread(f.fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (r < 0) {
      if (errno == EINTR) continue;
      fail("cannot read record " + std::to_string(firstRecord) + " of", f.path, errno);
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
  Open& f = find(fileNo);
  if (bytes.empty() || bytes.size() % static_cast<size_t>(f.recordLength) != 0) {
    throw FileError(std::to_string(bytes.size()) + " bytes are no whole records for \"" + f.path +
                    "\" of record length " + std::to_string(f.recordLength));
  }
  const off_t offset = recordOffset(firstRecord, f.recordLength, f.path);
  if (batchOpen()) {
    Staged& st = loaded(nativePath(f.path));
    st.exists = true;
    st.writeAt(static_cast<size_t>(offset), bytes.data(), bytes.size());
    return;
  }
  if (f.fd < 0) {
    f.fd = ::open(nativePath(f.path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (f.fd < 0) fail("cannot open", f.path, errno);
  }
  size_t done = 0;
  f.dirty = true;
  while (done < bytes.size()) {
    if (!mayChangeDisk()) return;
    const ssize_t w = ::pwrite(f.fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (w < 0) {
      if (errno == EINTR) continue;
      fail("cannot write record " + std::to_string(firstRecord) + " of", f.path, errno);
    }
    done += static_cast<size_t>(w);
  }
}

void FileTable::sync(int fileNo) {
  Open& f = find(fileNo);
  if (batchOpen() || f.fd < 0) return;  // a batch's files are flushed by its commit
  if (::fdatasync(f.fd) != 0) fail("cannot save", f.path, errno);
  f.dirty = false;
}

void FileTable::replaceOpen(int fileNo, const std::string& contents) {
  const Open& f = find(fileNo);
  const std::string path = f.path;
  if (batchOpen()) {
    if (!replaceFile(path, contents)) fail("cannot replace", path, errno);
    return;
  }
  if (f.fd < 0) {
    if (!replaceFile(path, contents)) fail("cannot replace", path, errno);
    reopenMissing();
    return;
  }
  struct stat mine;
  if (::fstat(f.fd, &mine) != 0) fail("cannot read", path, errno);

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
    error = FileError("cannot replace \"" + path + "\": " + reason(errno));
  }
  for (const Reopen& r : reopen) open(r.fileNo, r.path, r.recordLength);
  if (error) throw *error;
}

}  // namespace plat
