// The start-up load of the main window, the opening of each module's month files
// with its counters, and the history purge.
#include "accounting/vouchers/posting.h"
#include "common/helpers.h"
#include "data/counts.h"
#include "data/records.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shell/qor2.h"
#include "shell/shell_files.h"

void Qor2::Form_Load() {
  Module1& m = m_;
  plat::FileTable& f = m.files;

  booksState = 0;
  m.continuousMonthsMode = 0;
  m.monthsAfterSelected = 0;
  m.assetPasswordAccepted = 0;
  m.inventoryPasswordAccepted = 0;
  m.payrollPasswordAccepted = 0;
  m.accountingHistoryMode = 0;
  m.assetHistoryMode = 0;
  m.inventoryHistoryMode = 0;
  m.payrollHistoryMode = 0;
  m.preprocessingMode = 0;
  periodList.clear();
  periodListCount = 0;
  m.latestAccountingPeriod = 0;

  f.open(kFileLbfs, kLbfsPath, LbfsRecord::kLength);

  m.lbfsBuffer = f.get<LbfsRecord>(kFileLbfs, 1);
  m.accountingPeriod = m.latestAccountingPeriod =
      soundCount(f, kFileLbfs, CountedTable::accountingPeriods, m.lbfsBuffer.settingValue);
  if (m.accountingPeriod == 0) booksState = 99;
  m.companyName = plat::left(m.lbfsBuffer.companyOrSummary, 16);
  m.nextVoucherCategory = soundNextRecord(f, kFileLbfs, CountedTable::voucherCategories, m.lbfsBuffer.nextListRecord);

  m.level1CodeLength = 4;
  m.lbfsBuffer = f.get<LbfsRecord>(kFileLbfs, 2);
  m.lbfsBuffer.settingValue = 4;
  f.put(kFileLbfs, 2, m.lbfsBuffer);
  m.nextCommonSummary = m.lbfsBuffer.nextListRecord;
  if (m.nextCommonSummary != 0)
    m.nextCommonSummary = soundNextRecord(f, kFileLbfs, CountedTable::commonSummaries, m.nextCommonSummary);
  if (m.nextCommonSummary == 0) {
    m.nextCommonSummary = 2;
    m.lbfsBuffer.nextListRecord = 2;
    f.put(kFileLbfs, 2, m.lbfsBuffer);
  }

  struct Setting {
    int record;
    std::int16_t* value;
    std::int16_t byDefault;
  };
  const Setting settings[] = {{3, &m.browseYears, 10},
                              {4, &m.accountingRetentionYears, 10},
                              {5, &m.assetRetentionYears, 5},
                              {6, &m.inventoryRetentionYears, 5},
                              {7, &m.payrollRetentionYears, 5}};
  for (const Setting& s : settings) {
    m.lbfsBuffer = f.get<LbfsRecord>(kFileLbfs, s.record);
    *s.value = m.lbfsBuffer.settingValue == 0 ? s.byDefault : m.lbfsBuffer.settingValue;
  }

  if (booksState != 99) {
    m.lbfsBuffer = f.get<LbfsRecord>(kFileLbfs, m.accountingPeriod);
    m.accountingYear = m.lbfsBuffer.periodYear;
    m.accountingMonth = m.lbfsBuffer.periodMonth;
    openAccountingFiles();
    loadAccountingCounters(m);
    // A voucher file that cannot be read is left as it is, for the window that reads
    // it to report; posting replaces files whole, so a failure leaves them as they were.
    try {
      postUnpostedVoucherLines(m);
    } catch (const plat::FileError&) {
    }
    loadHgCounters(m);
    openAssetModule();
    openInventoryModule(true);
    openPayrollModule(true);
  }
  purgeHistory();
}

void Qor2::openAccountingFiles() {
  Module1& m = m_;
  m.zhPath = periodFileName("ZH", m.accountingYear, m.accountingMonth);
  m.pzPath = periodFileName("PZ", m.accountingYear, m.accountingMonth);
  m.cbPath = periodFileName("CB", m.accountingYear, m.accountingMonth);
  m.hgPath = periodFileName("HG", m.accountingYear, m.accountingMonth);
  m.files.open(kFileZH, m.zhPath, ZhRecord::kLength);
  m.files.open(kFilePZ, m.pzPath, PzRecord::kLength);
  m.files.open(kFileCB, m.cbPath, CbRecord::kLength);
  m.files.open(kFileHG, m.hgPath, HgRecord::kLength);
}

void Qor2::openAssetModule() {
  Module1& m = m_;
  plat::FileTable& f = m.files;
  f.open(kFileGzfy, kGzfyPath, GzfyRecord::kLength);
  m.gzfyBuffer = f.get<GzfyRecord>(kFileGzfy, 1);
  m.assetPeriod = soundCount(f, kFileGzfy, CountedTable::assetPeriods, m.gzfyBuffer.latestPeriod);
  if (m.assetPeriod == 0) {
    // The module's first period is the accounting month.
    m.gzfyBuffer.periodYear = m.accountingYear;
    m.gzfyBuffer.periodMonth = m.accountingMonth;
    m.gzfyBuffer.setText(m.gzfyBuffer.password, PasswordFrame::blank());
    m.gzfyBuffer.latestPeriod = 1;
    f.put(kFileGzfy, 1, m.gzfyBuffer);
    m.assetPeriod = 1;
  }
  m.latestAssetPeriod = m.assetPeriod;
  openAssetPeriod();
}

// The selected period's month and file, at start-up and when the month list switches.
void Qor2::openAssetPeriod() {
  Module1& m = m_;
  plat::FileTable& f = m.files;
  m.gzfyBuffer = f.get<GzfyRecord>(kFileGzfy, m.assetPeriod);
  m.assetYear = m.gzfyBuffer.periodYear;
  m.assetMonth = m.gzfyBuffer.periodMonth;
  m.gzcPath = periodFileName("GZC", m.assetYear, m.assetMonth);
  f.open(kFileGZC, m.gzcPath, GzcRecord::kLength);
  loadAssetCounters(m);
}

void Qor2::openInventoryModule(bool readPending) {
  Module1& m = m_;
  plat::FileTable& f = m.files;
  f.open(kFileLpfs, kLpfsPath, LpfsRecord::kLength);
  m.lpfsBuffer = f.get<LpfsRecord>(kFileLpfs, 1);
  m.inventoryPeriod = soundCount(f, kFileLpfs, CountedTable::inventoryPeriods, m.lpfsBuffer.latestPeriodOrPending);
  if (m.inventoryPeriod == 0) {
    m.lpfsBuffer.periodYear = m.accountingYear;
    m.lpfsBuffer.periodMonth = m.accountingMonth;
    m.lpfsBuffer.setText(m.lpfsBuffer.password, PasswordFrame::blank());
    m.lpfsBuffer.latestPeriodOrPending = 1;
    f.put(kFileLpfs, 1, m.lpfsBuffer);
    m.inventoryPeriod = 1;
  }
  m.latestInventoryPeriod = m.inventoryPeriod;
  if (readPending) {
    m.lpfsBuffer = f.get<LpfsRecord>(kFileLpfs, 2);
    m.inventoryProcessingPending = m.lpfsBuffer.latestPeriodOrPending;
  }
  openInventoryPeriod();
}

// The selected period's month and files, at start-up and when the month list switches.
void Qor2::openInventoryPeriod() {
  Module1& m = m_;
  plat::FileTable& f = m.files;
  m.lpfsBuffer = f.get<LpfsRecord>(kFileLpfs, m.inventoryPeriod);
  m.inventoryYear = m.lpfsBuffer.periodYear;
  m.inventoryMonth = m.lpfsBuffer.periodMonth;
  m.chmPath = periodFileName("CHM", m.inventoryYear, m.inventoryMonth);
  m.chdPath = periodFileName("CHD", m.inventoryYear, m.inventoryMonth);
  m.chbPath = periodFileName("CHB", m.inventoryYear, m.inventoryMonth);
  f.open(kFileCHM, m.chmPath, ChmRecord::kLength);
  f.open(kFileCHD, m.chdPath, ChdRecord::kLength);
  f.open(kFileCHB, m.chbPath, ChbRecord::kLength);
  loadInventoryCounters(m);
  loadChbCounters(m);
}

void Qor2::openPayrollModule(bool readPending) {
  Module1& m = m_;
  plat::FileTable& f = m.files;
  f.open(kFileGxfs, kGxfsPath, GxfsRecord::kLength);
  m.gxfsBuffer = f.get<GxfsRecord>(kFileGxfs, 1);
  m.payrollPeriod = soundCount(f, kFileGxfs, CountedTable::payrollPeriods, m.gxfsBuffer.latestPeriodOrPending);
  if (readPending) {
    m.payrollComputationPending = f.get<GxfsRecord>(kFileGxfs, 2).latestPeriodOrPending;
  }
  if (m.payrollPeriod == 0) {
    // A new payroll module gets its item template with its first period.
    payrollTemplatePending = -2;
    m.payrollPeriod = 1;
    m.gxfsBuffer.periodYear = m.accountingYear;
    m.gxfsBuffer.periodMonth = m.accountingMonth;
    m.gxfsBuffer.latestPeriodOrPending = 1;
    m.gxfsBuffer.setText(m.gxfsBuffer.passwordOrSignature, PasswordFrame::blank());
    f.put(kFileGxfs, 1, m.gxfsBuffer);
  }
  m.latestPayrollPeriod = m.payrollPeriod;
  openPayrollPeriod();
  if (payrollTemplatePending == -2) writeDefaultPayrollTemplate();
}

// The selected period's month and file, at start-up and when the month list switches.
void Qor2::openPayrollPeriod() {
  Module1& m = m_;
  plat::FileTable& f = m.files;
  m.gxfsBuffer = f.get<GxfsRecord>(kFileGxfs, m.payrollPeriod);
  m.payrollYear = m.gxfsBuffer.periodYear;
  m.payrollMonth = m.gxfsBuffer.periodMonth;
  m.gxPath = periodFileName("GX", m.payrollYear, m.payrollMonth);
  f.open(kFileGX, m.gxPath, GxRecord::kLength);
  loadPayrollCounters(m);
}

void Qor2::purgeHistory() {
  Module1& m = m_;
  plat::FileTable& f = m.files;
  // A period goes when it lies at least 12 x Y periods before the selected one and
  // its year is older than the selected year minus Y. Computed in full int width; a
  // retention below one year (only from a damaged file) purges nothing, so the
  // purge never reaches the selected month.
  auto lastPurged = [](int selected, int years) { return years < 1 ? 0 : selected - 12 * years; };

  if (f.isOpen(kFileLbfs) && booksState != 99) {
    const int y = m.accountingRetentionYears;
    for (int j = 1; j <= lastPurged(m.accountingPeriod, y); ++j) {
      m.lbfsBuffer = f.get<LbfsRecord>(kFileLbfs, j);
      const LbfsRecord& r = m.lbfsBuffer;
      if (r.periodYear >= m.accountingYear - y) continue;
      if (plat::deleteFile(periodFileName("ZH", r.periodYear, r.periodMonth))) {
        m.lbfsBuffer.nextAccountRecord = 0;
        f.put(kFileLbfs, j, m.lbfsBuffer);
      }
      if (plat::deleteFile(periodFileName("PZ", r.periodYear, r.periodMonth))) {
        m.lbfsBuffer.nextVoucherRecord = 0;
        f.put(kFileLbfs, j, m.lbfsBuffer);
      }
      plat::deleteFile(periodFileName("CB", r.periodYear, r.periodMonth));
      plat::deleteFile(periodFileName("HG", r.periodYear, r.periodMonth));
    }
  }
  if (f.isOpen(kFileGzfy)) {
    const int y = m.assetRetentionYears;
    for (int j = 1; j <= lastPurged(m.assetPeriod, y); ++j) {
      m.gzfyBuffer = f.get<GzfyRecord>(kFileGzfy, j);
      const GzfyRecord& r = m.gzfyBuffer;
      if (r.periodYear >= m.assetYear - y) continue;
      if (plat::deleteFile(periodFileName("GZC", r.periodYear, r.periodMonth))) {
        m.gzfyBuffer.nextAssetRecord = 0;
        f.put(kFileGzfy, j, m.gzfyBuffer);
      }
    }
  }
  if (f.isOpen(kFileLpfs)) {
    const int y = m.inventoryRetentionYears;
    for (int j = 1; j <= lastPurged(m.inventoryPeriod, y); ++j) {
      m.lpfsBuffer = f.get<LpfsRecord>(kFileLpfs, j);
      const LpfsRecord& r = m.lpfsBuffer;
      if (r.periodYear >= m.inventoryYear - y) continue;
      if (plat::deleteFile(periodFileName("CHM", r.periodYear, r.periodMonth))) {
        m.lpfsBuffer.nextItemRecord = 0;
        f.put(kFileLpfs, j, m.lpfsBuffer);
      }
      if (plat::deleteFile(periodFileName("CHD", r.periodYear, r.periodMonth))) {
        m.lpfsBuffer.nextLineRecord = 0;
        f.put(kFileLpfs, j, m.lpfsBuffer);
      }
      plat::deleteFile(periodFileName("CHB", r.periodYear, r.periodMonth));
    }
  }
  if (f.isOpen(kFileGxfs)) {
    const int y = m.payrollRetentionYears;
    for (int j = 1; j <= lastPurged(m.payrollPeriod, y); ++j) {
      m.gxfsBuffer = f.get<GxfsRecord>(kFileGxfs, j);
      const GxfsRecord& r = m.gxfsBuffer;
      if (r.periodYear >= m.payrollYear - y) continue;
      if (plat::deleteFile(periodFileName("GX", r.periodYear, r.periodMonth))) {
        m.gxfsBuffer.nextNodeRecord = 0;
        f.put(kFileGxfs, j, m.gxfsBuffer);
      }
    }
  }
}
