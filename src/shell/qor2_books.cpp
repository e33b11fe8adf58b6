// Starting the books: the month of period 1 of every module, its month files and
// their default contents.
#include "common/helpers.h"
#include "common/period_files.h"
#include "common/record_field.h"
#include "data/counts.h"
#include "data/records.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "shell/qor2.h"
#include "shell/shell_files.h"

void Qor2::cd152_Click() {
  Module1& m = m_;
  plat::FileTable& f = m.files;
  hideNotices();

  LbfsRecord first = f.get<LbfsRecord>(kFileLbfs, 1);
  if (first.settingValue != 0) return;  // started once and for good
  // "Not started" beside month files: lbfs is damaged, and starting afresh would write
  // the default chart over the books.
  if (monthFilesExist()) {
    app().dialogs().msgBox(kLbfsDamaged, plat::vbOKOnly + plat::vbExclamation, "起用年月");
    return;
  }

  // The answer is taken as seven characters: year in 1 to 4, month in 6 and 7, so
  // any separator works.
  const std::string answer =
      plat::fixedText(app().dialogs().inputBox("输入电子账务启用年月(****.**)", "起用年月", "", true), 7);
  const double year = plat::leadingNumber(plat::mid(answer, 1, 4));
  if (!(year > kFirstStartYear - 1 && year < kLastStartYear + 1)) return;
  const double month = plat::leadingNumber(plat::mid(answer, 6, 2));
  if (!(month > 0 && month < 13)) return;
  const auto y = static_cast<std::int16_t>(plat::roundHalfEven(year));
  const auto mo = static_cast<std::int16_t>(plat::roundHalfEven(month));
  if (mo == 0) return;

  m.accountingYear = y;
  m.accountingMonth = mo;
  first.periodYear = y;
  first.periodMonth = mo;
  first.settingValue = 1;
  f.put(kFileLbfs, 1, first);
  m.accountingPeriod = 1;
  m.latestAccountingPeriod = 1;
  booksState = 0;

  openAssetModule();
  openInventoryModule(false);
  openAccountingMonthFiles(m);

  writeStatementNames();
  writeDefaultChart();
  storeField(f, kFileLbfs, 1, &LbfsRecord::nextAccountRecord, 106);
  m.nextAccountRecord = 106;
  writeStatementFormulas();

  loadHgCounters(m_);
  m.nextVoucherRecord = 1;

  openPayrollModule(false);
}
