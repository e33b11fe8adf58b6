// Voucher pre-processing (凭证预处理): the next month's chart is built in advance from
// the current closing figures, and the accounting side works on the next month's ZH
// and PZ for the rest of the run, without recording the new period: lbfs keeps the
// current month as the latest, and CB and HG stay on it.
#include "accounting/vouchers/month_files.h"
#include "accounting/vouchers/qor4.h"
#include "common/helpers.h"
#include "common/period_files.h"
#include "common/record_field.h"
#include "data/counts.h"
#include "platform/files.h"

void Qor4::runPreprocessing() {
  Module1& m = m_;
  plat::FileTable& f = m.files;
  const long n = m.accountingPeriod;

  const long storedLines = f.get<LbfsRecord>(kFileLbfs, n).nextVoucherRecord;
  f.close(kFilePZ);
  deleteUncountedMonthFile(m.pzPath, {m.nextVoucherRecord, storedLines});

  setNextMonth();
  const std::string nextZh = periodFileName("ZH", nextYear, nextMonth);
  replaceRecordsKeepingRest(nextZh, encodeRecords(nextMonthChart(nextZh, false)), ZhRecord::kLength);

  m.accountingPeriod = static_cast<std::int16_t>(n + 1);
  m.nextVoucherRecord = f.get<LbfsRecord>(kFileLbfs, n + 1).nextVoucherRecord;
  if (m.nextVoucherRecord == 0) {
    // No lines entered in advance yet: numbering starts again at 1.
    m.nextVoucherRecord = 1;
    for (long c = 1; c < m.nextVoucherCategory; ++c) {
      storeField(f, kFileLbfs, c, &LbfsRecord::voucherNumberCounter, 0);
      categories[c].lastNumber = 0;
    }
    storeField(f, kFileLbfs, 1, &LbfsRecord::voucherNumberCounter, 0);
  }

  f.close(kFileZH);
  m.accountingYear = nextYear;
  m.accountingMonth = nextMonth;
  m.zhPath = periodFileName("ZH", m.accountingYear, m.accountingMonth);
  m.pzPath = periodFileName("PZ", m.accountingYear, m.accountingMonth);
  // Lines entered in advance in an earlier run are the books' once lbfs counts them.
  countedMonthFileThere(m.pzPath, m.nextVoucherRecord, PzRecord::kLength, CountedTable::voucherLines);
  f.open(kFileZH, m.zhPath, ZhRecord::kLength);
  f.open(kFilePZ, m.pzPath, PzRecord::kLength);
  // The lines entered in advance in an earlier run, counted against their file.
  m.nextVoucherRecord = soundNextRecord(f, kFilePZ, CountedTable::voucherLines, m.nextVoucherRecord);

  m.preprocessingMode = -1;

  loadChartLeaves();
  reportUnbooked(postOpenMonth());

  clearLeaves();
  backToMainWindow();
}
