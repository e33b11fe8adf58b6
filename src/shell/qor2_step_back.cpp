// Stepping the accounting books back one month: the latest month is given up and
// the month before it becomes the latest and selected month again.
#include "accounting/statements/year_start_capture.h"
#include "common/helpers.h"
#include "common/period_files.h"
#include "data/counts.h"
#include "data/records.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "shell/missing_month_files.h"
#include "shell/qor2.h"

void Qor2::stepBackBooks() {
  Module1& m = m_;
  plat::FileTable& f = m.files;

  if (!password_.check(f.get<LbfsRecord>(kFileLbfs, 2).password)) return;  // the frame stays for another try

  password_.hide();
  if (app().dialogs().msgBox("本月未增删账户操作前可返回上月,账户管理及报表项设置更改将回复上月状态.",
                             plat::vbYesNo + plat::vbDefaultButton2, "要返回上月吗？") != plat::vbYes)
    return;

  if (f.get<LbfsRecord>(kFileLbfs, 1).reverseCarryBlocked == -1 || m.accountingPeriod == 1) {
    bq4.setText("已调整账户或已跨月，不能反结转。");
    bq4.setVisible(true);
    return;
  }

  const int n = m.accountingPeriod;
  // The month before opens with the files its period record counts, or not at all.
  const LbfsRecord before = f.get<LbfsRecord>(kFileLbfs, n - 1);
  if (!noneMissing(missingMonthFiles(kAccountingPeriods, before), "无法返回上月 " + monthText(before), "返回上月"))
    return;
  const LbfsRecord given = f.get<LbfsRecord>(kFileLbfs, n);

  m.accountingPeriod = m.latestAccountingPeriod = static_cast<std::int16_t>(n - 1);
  LbfsRecord first = f.get<LbfsRecord>(kFileLbfs, 1);
  first.settingValue = static_cast<std::int16_t>(n - 1);
  first.reverseCarryBlocked = -1;
  f.put(kFileLbfs, 1, first);
  // January's statements go with its CB below, the captured year-start column too.
  if (given.periodMonth == 1) rearmYearStartCapture(f);

  for (int no : {kFileZH, kFilePZ, kFileCB, kFileHG}) f.close(no);
  // Each file given up is looked up first: one the disk does not answer for refuses
  // the step back, rather than staying behind beside the month before.
  for (const std::string* path : {&m.zhPath, &m.cbPath, &m.hgPath})
    if (plat::fileExists(*path)) plat::deleteFile(*path);
  // The month's voucher lines stay for the next close of the month before.
  if (plat::fileExists(m.pzPath)) deleteUncountedMonthFile(m.pzPath, {m.nextVoucherRecord, given.nextVoucherRecord});

  openAccountingPeriod();
  loadHgCounters(m_);
}
