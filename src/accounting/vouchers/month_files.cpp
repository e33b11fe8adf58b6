#include "accounting/vouchers/month_files.h"

#include "platform/files.h"

std::vector<std::string> readRecordFile(const std::string& path, int recordLength) {
  std::vector<std::string> out;
  if (!plat::fileExists(path)) return out;
  const long long size = plat::fileSize(path);
  if (size <= 0) return out;
  plat::FileTable table;
  table.open(1, path, recordLength);
  const long count = static_cast<long>((size + recordLength - 1) / recordLength);
  out.reserve(static_cast<size_t>(count));
  for (long r = 1; r <= count; ++r) out.push_back(table.read(1, r));
  table.close(1);
  return out;
}

std::vector<std::string> readOpenRecords(const Module1& m, int fileNo) {
  std::vector<std::string> out;
  const long count = m.files.recordCount(fileNo);
  out.reserve(static_cast<size_t>(count));
  for (long r = 1; r <= count; ++r) out.push_back(m.files.read(fileNo, r));
  return out;
}

void replaceWholeFile(const std::string& path, const std::string& contents) {
  if (!plat::replaceFile(path, contents))
    throw plat::FileError("cannot write \"" + path + "\"");
}
