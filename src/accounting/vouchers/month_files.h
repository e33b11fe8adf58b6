// Whole-file reading and writing of the month files for posting, compaction and the
// carry into the next month: each file is read in one go and written back complete.
// The writes are part of the user action's commit, which puts all of them in place
// together or none.
#pragma once

#include <string>
#include <vector>

#include "data/module1.h"
#include "platform/files.h"

// Every record of a file that is not open, as bytes (a partial last record completed
// with zero bytes); empty when the file is missing.
std::vector<std::string> readRecordFile(const std::string& path, int recordLength);
// Every record of an open file.
std::vector<std::string> readOpenRecords(const Module1& m, int fileNo);
// Records 1 to count of an open file (past its end zero bytes).
std::vector<std::string> readOpenRecords(const Module1& m, int fileNo, long count);
// Writes the whole file through its replacement; throws plat::FileError when that
// fails (the old file then stays whole).
void replaceWholeFile(const std::string& path, const std::string& contents);
// Writes records (whole records' bytes) as the start of the file through its
// replacement, with whatever records the file holds beyond them as they are.
void replaceRecordsKeepingRest(const std::string& path, std::string records, int recordLength);

// Takes the blanked lines out of the open voucher file fileNo: records 1 to count
// without them become the whole file, in their order, each without its date-order
// link (the posting that must follow links them again). Returns the next-record
// counter that counts them, for lbfs to store in the same commit.
std::int16_t compactVoucherLines(plat::FileTable& f, int fileNo, long count);

template <class R>
std::string encodeRecords(const std::vector<R>& records) {
  std::string s;
  s.reserve(records.size() * static_cast<size_t>(R::kLength));
  for (const R& r : records) s += r.encode();
  return s;
}
