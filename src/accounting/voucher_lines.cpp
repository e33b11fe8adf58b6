/*
 * Searches the voucher lines for one that satisfies a predicate. It looks first in the open PZ
 * file, then in the neighbouring month's file, which it opens under number 10 for the scan only
 * and closes again on every path.
 */
#include "accounting/voucher_lines.h"

#include "common/helpers.h"
#include "common/period_files.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

bool isLine(const PzRecord& r) { return !plat::trim(r.accountCode).empty(); }

}  // namespace

bool anyVoucherLine(Module1& m, const std::function<bool(const PzRecord&)>& pred) {
  if (m.files.isOpen(kFilePZ)) {
    for (long r = 1; r < m.nextVoucherRecord; ++r) {
      const PzRecord line = m.files.get<PzRecord>(kFilePZ, r);
      if (isLine(line) && pred(line)) return true;
    }
  }

  // The neighbouring month: its count is the lbfs period record after (or, under
  // pre-processing, before) the working one.
  int year = m.accountingYear, month = m.accountingMonth;
  long period;
  // Under pre-processing the neighbour is the month before. Month 1 becomes month 12 of the
  // previous year, and period 1 becomes 0, which the check below turns into false.
  if (m.preprocessingMode == -1) {
    period = m.accountingPeriod - 1;
    if (--month < 1) { month = 12; --year; }
  } else {
    if (m.accountingHistoryMode == -1) return false;  // a later month has its own chart
    period = m.accountingPeriod + 1;
    if (++month > 12) { month = 1; ++year; }
  }
  if (period < 1 || !m.files.isOpen(kFileLbfs)) return false;
  const long count = m.files.get<LbfsRecord>(kFileLbfs, period).nextVoucherRecord;
  const std::string path = periodFileName("PZ", year, month);
  // A count of 1 means the file has no lines. The search also gives up when number 10 is already
  // open rather than disturb that file.
  if (count <= 1 || !countedMonthFileThere(path, count, PzRecord::kLength, CountedTable::voucherLines) ||
      m.files.isOpen(kFileScratch10))
    return false;

  bool found = false;
  m.files.open(kFileScratch10, path, PzRecord::kLength);
  // Closing before rethrowing keeps number 10 free even when a read or pred throws.
  try {
    for (long r = 1; r < count && !found; ++r) {
      const PzRecord line = m.files.get<PzRecord>(kFileScratch10, r);
      found = isLine(line) && pred(line);
    }
  } catch (...) {
    m.files.close(kFileScratch10);
    throw;
  }
  m.files.close(kFileScratch10);
  return found;
}
