/*
 * Reads month files as lists of raw record bytes and writes them back as whole files. A file that
 * is not open is read through its own FileTable under number 1, while an open file is read through
 * the module's table. Compaction rewrites an open voucher file without its blanked lines.
 */
#include "accounting/vouchers/month_files.h"

#include <cerrno>

#include "data/counts.h"
#include "data/records.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

// Records 1 to count of an open file in one read, split into records.
std::vector<std::string> recordsOf(const plat::FileTable& t, int fileNo, long count) {
  std::vector<std::string> out;
  if (count <= 0) return out;
  const std::string bytes = t.readRecords(fileNo, 1, count);
  const size_t length = static_cast<size_t>(t.recordLength(fileNo));
  out.reserve(static_cast<size_t>(count));
  // Record r (0-based) starts at r times the length: with 100-byte records, record 2 is bytes 200
  // to 299.
  for (long r = 0; r < count; ++r) out.push_back(bytes.substr(static_cast<size_t>(r) * length, length));
  return out;
}

}  // namespace

std::vector<std::string> readRecordFile(const std::string& path, int recordLength) {
  if (!plat::fileExists(path)) return {};
  const long long size = plat::fileSize(path);
  if (size <= 0) return {};
  plat::FileTable table;
  table.open(1, path, recordLength);
  // The count rounds up, so a 250-byte file of 100-byte records reads as 3 records.
  return recordsOf(table, 1, static_cast<long>((size + recordLength - 1) / recordLength));
}

std::vector<std::string> readOpenRecords(const Module1& m, int fileNo) {
  return readOpenRecords(m, fileNo, m.files.recordCount(fileNo));
}

std::vector<std::string> readOpenRecords(const Module1& m, int fileNo, long count) {
  return recordsOf(m.files, fileNo, count);
}

void replaceWholeFile(const std::string& path, const std::string& contents) {
  if (!plat::replaceFile(path, contents))
    throw plat::fileError(plat::FileOp::Write, path, errno);
}

void replaceRecordsKeepingRest(const std::string& path, std::string records, int recordLength) {
  const std::vector<std::string> old = readRecordFile(path, recordLength);
  // The old records past the new ones are appended: 3 new records over a 5-record file keep old
  // records 4 and 5.
  for (size_t r = records.size() / static_cast<size_t>(recordLength); r < old.size(); ++r) records += old[r];
  replaceWholeFile(path, records);
}

std::int16_t compactVoucherLines(plat::FileTable& f, int fileNo, long count) {
  std::string contents;
  std::int16_t next = 1;
  for (long r = 1; r <= count; ++r) {
    PzRecord p = f.get<PzRecord>(fileNo, r);
    if (plat::trim(p.accountCode).empty()) continue;
    p.reserved120 = 0;
    p.dateOrderLink = 0;
    p.reserved125 = 0;
    p.setText(p.reserved122, " ");
    contents += p.encode();
    ++next;
  }
  f.replaceOpen(fileNo, contents);
  // With 5 records of which 2 are blank, next ends at 4, one past the 3 kept lines, and
  // blankTakenOut gets 4 and 6.
  blankTakenOut(f, fileNo, CountedTable::voucherLines, next, count + 1);
  return next;
}
