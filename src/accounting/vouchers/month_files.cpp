#include "accounting/vouchers/month_files.h"

#include <algorithm>

#include "platform/file_read.h"
#include "platform/files.h"

namespace {

// Records 1 to count of the file at path, read in one go (as the program sees it, an
// open batch's changes included); past the end zero bytes.
std::vector<std::string> recordsOf(const std::string& path, int recordLength, long count) {
  std::vector<std::string> out;
  if (count <= 0) return out;
  std::string bytes = plat::readWholeFile(path);
  const size_t length = static_cast<size_t>(recordLength);
  bytes.resize(static_cast<size_t>(count) * length, '\0');
  out.reserve(static_cast<size_t>(count));
  for (long r = 0; r < count; ++r) out.push_back(bytes.substr(static_cast<size_t>(r) * length, length));
  return out;
}

}  // namespace

std::vector<std::string> readRecordFile(const std::string& path, int recordLength) {
  if (!plat::fileExists(path)) return {};
  const long long size = plat::fileSize(path);
  if (size <= 0) return {};
  return recordsOf(path, recordLength, static_cast<long>((size + recordLength - 1) / recordLength));
}

std::vector<std::string> readOpenRecords(const Module1& m, int fileNo) {
  return readOpenRecords(m, fileNo, m.files.recordCount(fileNo));
}

std::vector<std::string> readOpenRecords(const Module1& m, int fileNo, long count) {
  m.files.recordCount(fileNo);  // throws, as reading a record does, when the number is not open
  return recordsOf(m.files.path(fileNo), m.files.recordLength(fileNo), count);
}

void replaceWholeFile(const std::string& path, const std::string& contents) {
  if (!plat::replaceFile(path, contents))
    throw plat::FileError("cannot write \"" + path + "\"");
}
