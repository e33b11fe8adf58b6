// The start-up load of the main window, the opening of each module's month files
// with its counters, and the history purge.
#include "accounting/vouchers/posting.h"
#include "common/helpers.h"
#include "common/period_files.h"
#include "data/counts.h"
#include "data/records.h"
#include "fixedassets/compaction.h"
#include "inventory/catalogue/compaction.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shell/module_periods.h"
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

  const LbfsRecord first = f.get<LbfsRecord>(kFileLbfs, 1);
  m.accountingPeriod = m.latestAccountingPeriod =
      soundCount(f, kFileLbfs, CountedTable::accountingPeriods, first.settingValue);
  if (m.accountingPeriod == 0) booksState = 99;
  m.companyName = plat::left(first.companyOrSummary, 16);
  m.nextVoucherCategory = soundNextRecord(f, kFileLbfs, CountedTable::voucherCategories, first.nextListRecord);

  m.level1CodeLength = 4;
  LbfsRecord second = f.get<LbfsRecord>(kFileLbfs, 2);
  second.settingValue = 4;
  f.put(kFileLbfs, 2, second);
  m.nextCommonSummary = second.nextListRecord;
  if (m.nextCommonSummary != 0)
    m.nextCommonSummary = soundNextRecord(f, kFileLbfs, CountedTable::commonSummaries, m.nextCommonSummary);
  if (m.nextCommonSummary == 0) {
    m.nextCommonSummary = 2;
    second.nextListRecord = 2;
    f.put(kFileLbfs, 2, second);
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
    const std::int16_t stored = f.get<LbfsRecord>(kFileLbfs, s.record).settingValue;
    *s.value = stored == 0 ? s.byDefault : stored;
  }

  if (booksState != 99) {
    openAccountingPeriod();
    // A voucher file that cannot be read is left as it is, for the window that reads
    // it to report; posting commits its files at once, so a failure leaves them as they were.
    // Deleted lines that a run ended before taking out go now, in the latest month and
    // the month entered in advance.
    try {
      postUnpostedVoucherLines(m);
    } catch (const plat::FileError&) {
    }
    try {
      takeOutBlankedAdvanceLines(m);
    } catch (const plat::FileError&) {
    }
    loadHgCounters(m);
    openAssetModule();
    openInventoryModule(true);
    // Asset cards, catalogue items and document lines deleted in a run that ended
    // before their window was left go now, in each module's latest month, as leaving
    // the window takes them out.
    try {
      takeOutBlankedCards(m);
    } catch (const plat::FileError&) {
    }
    try {
      takeOutBlankedInventoryRecords(m);
    } catch (const plat::FileError&) {
    }
    openPayrollModule(true);
  }
  purgeHistory();
}

// The selected period's month and files with their counters, at start-up, when the
// month list switches and when the books step back; the HG counters come after.
void Qor2::openAccountingPeriod() {
  Module1& m = m_;
  const LbfsRecord selected = m.files.get<LbfsRecord>(kFileLbfs, m.accountingPeriod);
  m.accountingYear = selected.periodYear;
  m.accountingMonth = selected.periodMonth;
  openAccountingMonthFiles(m);
  loadAccountingCounters(m, selected);
}

namespace {
// Opens a module's settings file and selects the latest period that its record 1
// names. A module without a period gets its first one at the accounting month, with
// a blank password. Returns whether it did.
template <class R>
bool openModuleSettings(Module1& m, const ModulePeriods<R>& module) {
  plat::FileTable& f = m.files;
  f.open(module.settingsFile, module.settingsPath, R::kLength);
  R first = f.get<R>(module.settingsFile, 1);
  std::int16_t& period = m.*module.period;
  period = soundCount(f, module.settingsFile, module.periodsTable, first.*module.latestPeriodField);
  const bool created = period == 0;
  if (created) {
    first.periodYear = m.accountingYear;
    first.periodMonth = m.accountingMonth;
    first.setText(first.*module.passwordField, PasswordFrame::blank());
    first.*module.latestPeriodField = 1;
    f.put(module.settingsFile, 1, first);
    period = 1;
  }
  m.*module.latestPeriod = period;
  return created;
}
}  // namespace

void Qor2::openAssetModule() {
  openModuleSettings(m_, kAssetPeriods);
  openAssetPeriod();
}

// The selected period's month and file, at start-up and when the month list switches.
void Qor2::openAssetPeriod() {
  Module1& m = m_;
  plat::FileTable& f = m.files;
  const GzfyRecord selected = f.get<GzfyRecord>(kFileGzfy, m.assetPeriod);
  m.assetYear = selected.periodYear;
  m.assetMonth = selected.periodMonth;
  m.gzcPath = periodFileName("GZC", m.assetYear, m.assetMonth);
  f.open(kFileGZC, m.gzcPath, GzcRecord::kLength);
  loadAssetCounters(m, selected);
}

void Qor2::openInventoryModule(bool readPending) {
  Module1& m = m_;
  openModuleSettings(m, kInventoryPeriods);
  if (readPending) m.inventoryProcessingPending = m.files.get<LpfsRecord>(kFileLpfs, 2).latestPeriodOrPending;
  openInventoryPeriod();
}

// The selected period's month and files, at start-up and when the month list switches.
void Qor2::openInventoryPeriod() {
  openInventoryPeriodFiles(m_);
  loadChbCounters(m_);
}

void Qor2::openPayrollModule(bool readPending) {
  Module1& m = m_;
  // A new payroll module gets its item template with its first period.
  if (openModuleSettings(m, kPayrollPeriods)) payrollTemplatePending = -2;
  if (readPending) m.payrollComputationPending = m.files.get<GxfsRecord>(kFileGxfs, 2).latestPeriodOrPending;
  openPayrollPeriod();
  if (payrollTemplatePending == -2) writeDefaultPayrollTemplate();
}

// The selected period's month and file, at start-up and when the month list switches.
void Qor2::openPayrollPeriod() {
  Module1& m = m_;
  plat::FileTable& f = m.files;
  const GxfsRecord selected = f.get<GxfsRecord>(kFileGxfs, m.payrollPeriod);
  m.payrollYear = selected.periodYear;
  m.payrollMonth = selected.periodMonth;
  m.gxPath = periodFileName("GX", m.payrollYear, m.payrollMonth);
  f.open(kFileGX, m.gxPath, GxRecord::kLength);
  loadPayrollCounters(m, selected);
}

void Qor2::purgeHistory() {
  Module1& m = m_;
  plat::FileTable& f = m.files;
  // A period goes when it lies at least 12 x Y periods before the selected one and
  // its year is older than the selected year minus Y. Computed in full int width; a
  // retention below one year (only from a damaged file) purges nothing, so the
  // purge never reaches the selected month. Books not started have no selected
  // period and nothing before it.
  forEachModulePeriods([&](const auto& module) {
    if (!f.isOpen(module.settingsFile)) return;
    const int y = m.*module.retentionYears;
    const int lastPurged = y < 1 ? 0 : m.*module.period - 12 * y;
    for (int j = 1; j <= lastPurged; ++j) {
      auto r = module.readPeriod(m, j);
      if (r.periodYear >= m.*module.year - y) continue;
      for (const auto& file : module.monthFiles) {
        if (file.prefix == nullptr) continue;
        if (plat::deleteFile(periodFileName(file.prefix, r.periodYear, r.periodMonth)) && file.count != nullptr) {
          r.*file.count = 0;
          f.put(module.settingsFile, j, r);
        }
      }
    }
  });
}
