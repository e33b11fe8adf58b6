// Random-access record files by file number, and the file and folder operations the
// program uses. Paths are as the program stores them, with "\" as the separator
// ("财务数据库\ZH2009.3"), relative to the current directory.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace plat {

// A data file that cannot be opened, read or written. The message names the path;
// the program's top level shows it to the user.
class FileError : public std::runtime_error {
 public:
  // What the failure left for the next start. Nothing: the files are as before the
  // action. ThisAction: the failing action's commit was past its commit point, so its
  // journal holds it whole and the next start writes it into the files. EarlierAction:
  // the start failed while completing the journal an earlier run left, which stays for
  // the next start.
  enum class Pending { Nothing, ThisAction, EarlierAction };
  explicit FileError(const std::string& what, Pending pending = Pending::Nothing)
      : std::runtime_error(what), pending_(pending) {}
  Pending pending() const { return pending_; }

 private:
  Pending pending_;
};

// What was being done to a file when a call failed.
enum class FileOp { Open, Read, Write, Delete, Save };
// The error of a failed call, worded for the user: what failed, the file or folder as
// the program names it ("\" separators) and the reason the system gave (err, an errno
// value) in Chinese: "无法写入“财务数据库\ZH2009.3”：磁盘空间不足".
FileError fileError(FileOp op, const std::string& path, int err);
// The reason alone, as fileError words it ("磁盘空间不足").
std::string failureReason(FileOp op, int err);

// The stored path as a path of this system ("\" becomes "/").
std::string nativePath(const std::string& path);

// What stands under a data file's name is read by one rule. A regular file, or a
// symbolic link to one, is the file; nothing at all ("no such file") is a missing
// file, unless a file number holds it (FileTable::holds): then it has gone. Anything
// else (a folder, a FIFO, a device, a socket, a link to one of these or to nothing, a
// look-up the disk does not answer) is no data file and never taken for a missing
// one: asking whether the file exists, its size, or reading it (also through an open
// batch or an open file number) throws FileError("无法打开“…”：这是一个文件夹",
// "…：读写错误", "…：文件已不在原处，可能已被移走或删除"), before anything of the
// action is written.
bool fileExists(const std::string& path);
bool folderExists(const std::string& path);
bool createFolder(const std::string& path);
// Deletes the folder with everything in it.
bool deleteFolder(const std::string& path);
// Deletes the file; false, and nothing done, when there is none (so a caller need not
// ask first) or what stands there is no data file (never removed by the program).
bool deleteFile(const std::string& path);
// False when from is missing or to is taken; throws as fileExists for what stands
// under from.
bool renameFile(const std::string& from, const std::string& to);
long long fileSize(const std::string& path);  // -1 when missing; throws as fileExists
// Names (not paths) of the files in a folder, sorted by code point; empty when the
// folder is missing. Throws FileError when the disk does not answer for the folder.
std::vector<std::string> listFolder(const std::string& path);
// Names of everything in a folder, files or not (a folder, a link, a FIFO), as
// listFolder orders them: for a reader that must not take an entry that is no data
// file for a missing file.
std::vector<std::string> folderEntries(const std::string& path);

// Writes the whole file through a temporary file in the same folder ("<name>.tmp~",
// always made new: whatever stood under that name goes first, and nothing is written
// through a link), flushed to disk, then renamed over the old one: an interruption
// leaves the old or the new file whole. Returns false (and leaves the old file) when
// anything fails.
bool replaceFile(const std::string& path, const std::string& contents);
// The same on the disk at once, whatever batch is open, for a file that is no part
// of the books (a printout): a kill leaves no file under its name that is not whole.
// False with errno set, and no temporary file left, when anything fails; when what
// stands under the temporary name cannot be taken away (a folder that holds files),
// inTheWay, if given, gets its path ("<path>.tmp~").
bool writeFileNow(const std::string& path, const std::string& contents, std::string* inTheWay = nullptr);

// Opens a file the program keeps for itself in a folder (a stored path), for reading
// and writing, creating it when missing: never through a symbolic link and never
// waiting on the opening. -1 with errno when it fails; when what stands under the name
// is no regular file (a folder, a link, a FIFO, a device, a socket), inTheWay, if
// given, is set, and errno says what it is to failureReason and fileError.
int openOwnFile(const std::string& path, bool* inTheWay = nullptr);

// For tests of the replacement: called before each write step of replaceFile and of
// a commit's files with the number of bytes written so far; returning false makes
// that write fail.
void setWriteFaultHook(std::function<bool(size_t written)> hook);

// The calls of a commit and of its completion at start-up that a test can make fail.
enum class FileCall {
  Open,            // open of a file to be written in place
  Write,           // a write step of the journal or of a file in place
  Truncate,        // ftruncate of a file written in place to its new size
  Flush,           // fsync / fdatasync of a file
  StartWriteback,  // sync_file_range of a file written in place
  Close,           // close of a file written
  Rename,
  Unlink,
  FolderFlush,     // fsync of the folder, which makes its renames, new files and removals durable
};
// For tests: asked before each such call with the native path of its file (of the
// folder for FolderFlush); an answer other than 0 makes the call fail with that errno
// value instead of running.
void setFileCallFaultHook(std::function<int(FileCall call, const std::string& native)> hook);
// For tests: asked before each look-up of what stands under a data file's name (its
// stat or lstat) with its native path; an answer other than 0 makes the look-up fail
// with that errno value, as a disk that does not answer does (EIO, ESTALE, ENOTCONN).
void setLookUpFaultHook(std::function<int(const std::string& native)> hook);
// For tests: asked before a data file's records or contents are read (FileTable and
// an open batch) with its native path; an answer other than 0 makes that read fail
// with that errno value, as a disk error does.
void setReadFaultHook(std::function<int(const std::string& native)> hook);

// ---- Commits ----
// A user's action changes the data files as one commit. While a batch is open, every
// change (record writes, replacements, deletions, renames, files created by opening
// them) is kept in memory: each file touched is read once and then served from
// memory, so the command reads what it wrote. When the outermost batch ends, the
// changed files go to disk in this order:
//   1. for every changed file its new size and the stretches where its new contents
//      differ from the file on the disk (a file never read or new: all of it), and
//      the list of deleted files, are written to the commit journal's temporary file
//      ("<journal>.tmp~") and flushed;
//   2. the temporary file is renamed to the journal: this rename commits;
//   3. every changed file gets its changed stretches written in place, its new size
//      and a flush; deleted files are removed; their folders are flushed (a file
//      marked writeLast is written only after all that, see there);
//   4. the journal is removed.
// A kill before 2 leaves every data file as before the action; a kill after it leaves
// the journal, which finishInterruptedCommit completes at the next start. Batches
// nest; only the outermost one writes.
// Each step waits for the flush of the step before it: a flush that fails is no
// barrier. The folder flush after 2 failing, nothing is written in place: the journal
// is marked withdrawn in its own bytes (flushed, so that no start completes it
// whatever the folder keeps), through the descriptor that wrote it, and removed while
// its name still holds it (another file that came under the name is neither written
// nor removed), and the action fails as one that failed before 2. A failed flush
// after 3 or a journal that cannot be removed ends the action with the journal in
// place, and the next start completes it again.
// The journal holds the names of the files of its own folder only, with a checksum
// over all of it and its length. booksFile, when given, tells the names of files the
// books can have: a journal writing any other was not written by a commit of theirs.
// The journal's temporary file is always made new, never through a link.
void setCommitJournal(const std::string& path, std::function<bool(const std::string& name)> booksFile = {});
void beginBatch();
// Ends a batch; the outermost one writes its commit. Throws FileError when a write or
// a flush fails: before the commit point is durable the files stay as they were;
// after it the journal stays for the next start, and the error's pending() is
// ThisAction. A file to be written that is no regular file on the disk (a folder, a
// FIFO, a device, a symbolic link to nothing) fails it before the commit point.
void commitBatch();
// Makes the open batch write this file (a path as given to FileTable::open) after
// every other file it writes or deletes, and only once those are on the disk: the
// other files are written and flushed and their folders flushed (which makes the
// files made and removed durable) before the first byte of this one is written; then
// it is written and flushed (and its folder, where the batch makes the file). Of
// several, the first marked goes first, each on the disk before the next is written.
// A start completing the batch's journal keeps that order on the disk: the journal
// does not say which files were marked (they are its last steps), so the start writes
// each of its steps only once the one before is on the disk. A batch without a marked
// file writes all its files and then flushes them together, one round. A settings
// file that names a new month is marked, so that it names the month only once the
// month's files are on the disk whole: a kill or a power cut whose journal is then
// lost or damaged leaves the books before the action (the new month's files beyond
// the period the settings file names) or after it, never a settings file naming a
// month whose files are gone or short; only a power cut during the settings file's
// own write can still leave that one file part old, part new. Does nothing without an
// open batch.
void writeLast(const std::string& path);
// Ends a batch; the outermost one drops its changes (the action failed).
void abandonBatch();
bool batchOpen();
// What the start-up made of a journal left in place.
struct InterruptedCommit {
  bool completed = false;  // a sound journal was written into the files
  // A journal that fails a check (its checksum or length, a stretch beyond the size
  // it gives, a file written that is no file of the books) is never applied: the
  // files are left as they are, with whatever of the action the interrupted commit
  // had written in place. The journal stays under its own name until
  // keepDamagedJournalAside, which the start calls once the user has been told: a
  // start that stops before finds it again.
  bool damaged = false;
  // A sound journal (it passes every check, its checksum among them) that names a
  // file to be written that is no regular file now (a folder, a FIFO, a link to
  // nothing), or a file it writes in place (its stretches leave part of the file as
  // it is on the disk) that is missing or shorter than the part left to it (emptied,
  // cut short), waits for a start that finds a regular file there that holds that
  // part: nothing is written, the journal stays, and these say which file (its
  // stored path) and why it cannot be written ("文件或文件夹不存在", "文件是空的，…").
  std::string waitsFor, waitReason;
  std::vector<std::string> files;  // the plain file names a damaged journal could be read for
  // Whether every step of the journal was read, so that `files` names every file it
  // writes or deletes (one of them maybe as the damage changed its name); false where
  // the damage cut the reading short.
  bool allNamesRead = false;
  std::string keptAs;              // the stored path it is (to be) kept under
  // Data files that go aside with a damaged journal (putAsideWithJournal): each stored
  // path with the stored path it is (to be) kept under.
  struct FileAside {
    std::string path, keptAs;
  };
  std::vector<FileAside> filesAside;
  bool waiting() const { return !waitsFor.empty(); }
};
// At start-up: removes an unfinished journal's temporary file (a folder under its
// name goes when empty and is kept aside like a damaged journal otherwise) and
// completes a commit whose journal is in place (the journal's stretches written over
// the files as they are, whatever of them the interrupted commit had written); a
// withdrawn journal is removed. Journals of the earlier forms (without checksum) are
// completed when they pass every other check and find every file they write with
// the bytes they leave to it; they cannot vouch for themselves, so they never wait:
// one that would is damaged.
// Anything but a regular file under the journal's name (a FIFO, a folder, a symbolic
// link) is left unread as a damaged journal.
// Throws FileError when the disk fails it; the journal then stays for the next start
// (the error's pending() is EarlierAction when that start will complete it).
InterruptedCommit finishInterruptedCommit();
// Gives up a journal that waits: it is then a damaged journal, to be told and kept
// aside as one (keepDamagedJournalAside); the files stay as they are.
void giveUpWaitingJournal(InterruptedCommit& journal);
// Names data files (stored paths) that are to go aside with a damaged journal, each
// under the first free name beside it of "<name>.damaged", "<name>.damaged2", ...,
// which journal.filesAside then gives. Nothing is renamed yet.
void putAsideWithJournal(InterruptedCommit& journal, const std::vector<std::string>& paths);
// Renames the files of journal.filesAside and then a damaged journal that
// finishInterruptedCommit found to their keptAs (or the next free name, which keptAs
// then gives, when something has come under that one), never over another file and
// never deleting one, and flushes the folder as it can. The journal goes last: a
// start stopped before finds it again, naming what is still under its name. Does
// nothing for a journal not damaged. Throws FileError when a rename fails; the
// journal then stays for the next start.
void keepDamagedJournalAside(InterruptedCommit& journal);
// The checksum a journal ends with, over its bytes before it; for tests that build
// journals.
unsigned long long journalChecksum(const std::string& bytes);

// ---- Kill points, for tests ----
// Thrown at a kill point: the program stops there as if killed. Not a std::exception,
// so that no handler of the program takes it for a file error.
struct Killed {};
// Arms a kill at the n-th change to the disk from now (each write, pwrite, rename
// and unlink counts; 0: none) and resets the count. After the kill every further
// change is dropped, as nothing reaches the disk from a killed program.
void setKillPoint(long n);
// Changes to the disk counted since the last setKillPoint.
long diskChangeCount();

class FileTable {
 public:
  FileTable();
  ~FileTable();
  FileTable(const FileTable&) = delete;
  FileTable& operator=(const FileTable&) = delete;

  // Opens (creating when missing) path under the number with a record length. A
  // number already open is closed first. Throws FileError when the file cannot be
  // opened (its folder missing, no permission, a folder, a FIFO, a device or a socket
  // in its place; a symbolic link to a regular file is followed) or the record length
  // is not positive.
  void open(int fileNo, const std::string& path, int recordLength);
  // Closing a number that is not open does nothing. The file's data is flushed to
  // disk first; a failure there throws FileError (the number is closed all the same).
  void close(int fileNo);
  // Closes every number; throws the first FileError after closing them all.
  void closeAll();
  bool isOpen(int fileNo) const;
  // The path as given to open; "" for a number that is not open.
  const std::string& path(int fileNo) const;
  // 0 for a number that is not open.
  int recordLength(int fileNo) const;
  // Number of whole records in the file. Throws FileError when the number is not open.
  long recordCount(int fileNo) const;

  // Record n (from 1), exactly recordLength bytes; past the end all zero bytes (a
  // partial last record is completed with zeros). Throws FileError when the number is
  // not open, n < 1 or the read fails; in a batch, which reads the file by its name,
  // also when what stands there is no data file (see fileExists).
  std::string read(int fileNo, long recordNo) const;
  // Records firstRecord to firstRecord + count - 1 in one read, each as read() gives it.
  std::string readRecords(int fileNo, long firstRecord, long count) const;
  // Writes record n; past the end the file grows, gap records zero. The bytes are
  // in the file when this returns (no buffering in the program). Throws FileError
  // when the number is not open, n < 1, bytes is not exactly one record long or the
  // write fails.
  void write(int fileNo, long recordNo, const std::string& bytes);
  // Writes whole records from firstRecord on in one go, as write() does each.
  void writeRecords(int fileNo, long firstRecord, const std::string& bytes);
  // Flushes the file's data to disk (fdatasync).
  void sync(int fileNo);

  // Replaces the whole contents of an open file through replaceFile and opens it
  // again under the same number and record length; every other number open on the
  // same file is opened again too. Throws FileError when the replacement fails; the
  // old file is then whole and open again.
  void replaceOpen(int fileNo, const std::string& contents);

  // After a commit: opens the numbers whose file came into being in it.
  void reopenMissing();
  // Whether a number holds the file (a native path) open. A file held that has
  // nothing under its name when an action reads or writes it has gone behind the
  // program's back: the action fails ("文件已不在原处…") rather than reading it as a
  // file without records or making it anew.
  bool holds(const std::string& native) const;
  // After the program removed or renamed the file (a native path; a folder's ending in
  // "/": every file in it): the numbers on it let it go, holding it no longer.
  void letGo(const std::string& native);

  template <class R>
  R get(int fileNo, long recordNo) const { return R::decode(read(fileNo, recordNo)); }
  template <class R>
  void put(int fileNo, long recordNo, const R& r) { write(fileNo, recordNo, r.encode()); }

 private:
  // fd is -1 while the file exists only in an open batch (or was deleted).
  struct Open { int fd; std::string path; int recordLength; bool dirty; };
  const Open& find(int fileNo) const;  // throws FileError when not open
  Open& find(int fileNo);
  std::map<int, Open> open_;
};

}  // namespace plat
