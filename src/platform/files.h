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
  using std::runtime_error::runtime_error;
};

// The stored path as a path of this system ("\" becomes "/").
std::string nativePath(const std::string& path);

bool fileExists(const std::string& path);
bool folderExists(const std::string& path);
bool createFolder(const std::string& path);
// Deletes the folder with everything in it.
bool deleteFolder(const std::string& path);
bool deleteFile(const std::string& path);
bool renameFile(const std::string& from, const std::string& to);
long long fileSize(const std::string& path);  // -1 when missing
// Names (not paths) of the files in a folder, sorted by code point; empty when the
// folder is missing.
std::vector<std::string> listFolder(const std::string& path);

// Writes the whole file through a temporary file in the same folder, flushed to
// disk, then renamed over the old one: an interruption leaves the old or the new
// file whole. Returns false (and leaves the old file) when anything fails.
bool replaceFile(const std::string& path, const std::string& contents);

// For tests of the replacement: called before each write step of replaceFile with
// the number of bytes written so far; returning false makes that write fail.
void setWriteFaultHook(std::function<bool(size_t written)> hook);

class FileTable {
 public:
  FileTable() = default;
  ~FileTable();
  FileTable(const FileTable&) = delete;
  FileTable& operator=(const FileTable&) = delete;

  // Opens (creating when missing) path under the number with a record length. A
  // number already open is closed first. Throws FileError when the file cannot be
  // opened (its folder missing, no permission) or the record length is not positive.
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
  // not open, n < 1 or the read fails.
  std::string read(int fileNo, long recordNo) const;
  // Writes record n; past the end the file grows, gap records zero. The bytes are
  // in the file when this returns (no buffering in the program). Throws FileError
  // when the number is not open, n < 1, bytes is not exactly one record long or the
  // write fails.
  void write(int fileNo, long recordNo, const std::string& bytes);
  // Flushes the file's data to disk (fdatasync).
  void sync(int fileNo);

  // Replaces the whole contents of an open file through replaceFile and opens it
  // again under the same number and record length; every other number open on the
  // same file is opened again too. Throws FileError when the replacement fails; the
  // old file is then whole and open again.
  void replaceOpen(int fileNo, const std::string& contents);

  template <class R>
  R get(int fileNo, long recordNo) const { return R::decode(read(fileNo, recordNo)); }
  template <class R>
  void put(int fileNo, long recordNo, const R& r) { write(fileNo, recordNo, r.encode()); }

 private:
  struct Open { int fd; std::string path; int recordLength; bool dirty; };
  const Open& find(int fileNo) const;  // throws FileError when not open
  Open& find(int fileNo);
  std::map<int, Open> open_;
};

}  // namespace plat
