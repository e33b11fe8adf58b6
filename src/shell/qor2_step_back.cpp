// Stepping the accounting books back one month: the latest month is given up and
// the month before it becomes the latest and selected month again.
#include "common/helpers.h"
#include "data/counts.h"
#include "data/records.h"
#include "platform/dialogs.h"
#include "platform/files.h"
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
  m.accountingPeriod = m.latestAccountingPeriod = static_cast<std::int16_t>(n - 1);
  LbfsRecord first = f.get<LbfsRecord>(kFileLbfs, 1);
  first.settingValue = static_cast<std::int16_t>(n - 1);
  first.reverseCarryBlocked = -1;
  f.put(kFileLbfs, 1, first);

  for (int no : {kFileZH, kFilePZ, kFileCB, kFileHG}) f.close(no);
  plat::deleteFile(m.zhPath);
  plat::deleteFile(m.cbPath);
  plat::deleteFile(m.hgPath);
  // The month's voucher lines stay for the next close of the month before.
  if (m.nextVoucherRecord == 1) plat::deleteFile(m.pzPath);

  openAccountingPeriod();
  loadHgCounters(m_);
}
