// Random-access record files by file number, and the file and folder operations the
// program uses. Paths are as the program stores them, with "\" as the separator
// ("财务数据库\ZH2009.3"), relative to the current directory.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace plat {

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
// Names (not paths) of the files in a folder, sorted.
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
  // number already open is closed first.
  void open(int fileNo, const std::string& path, int recordLength);
  // Closing a number that is not open does nothing.
  void close(int fileNo);
  void closeAll();
  bool isOpen(int fileNo) const;
  const std::string& path(int fileNo) const;
  int recordLength(int fileNo) const;
  // Number of whole records in the file.
  long recordCount(int fileNo) const;

  // Record n (from 1), exactly recordLength bytes; past the end all zero bytes.
  std::string read(int fileNo, long recordNo) const;
  // Writes record n; past the end the file grows, gap records zero. The bytes are
  // in the file when this returns.
  void write(int fileNo, long recordNo, const std::string& bytes);

  template <class R>
  R get(int fileNo, long recordNo) const { return R::decode(read(fileNo, recordNo)); }
  template <class R>
  void put(int fileNo, long recordNo, const R& r) { write(fileNo, recordNo, r.encode()); }

 private:
  struct Open { int fd; std::string path; int recordLength; };
  std::map<int, Open> open_;
};

}  // namespace plat
