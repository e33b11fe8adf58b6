// Choosing a module's month: the list of its periods and the switch to the chosen
// one, with history mode for any period but the latest.
#include <algorithm>
#include <functional>

#include "common/helpers.h"
#include "data/counts.h"
#include "data/records.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "shell/qor2.h"


void Qor2::openMonthList(MenuCommand code) {
  Module1& m = m_;
  plat::FileTable& f = m.files;
  m.commandCode = code;
  if (fm2.visible()) closeMonthList();
  fm2.setVisible(true);

  // Per module: its caption, latest period, selected year, and each period's year,
  // month and the count that is 0 once its files were purged.
  struct Period {
    std::int16_t year, month, count;
  };
  std::function<Period(int)> read;
  int latest = 0, selectedYear = 0;
  switch (code) {
    case kCmdAccountingMonth:
      La2.setCaption("会计账务管理");
      latest = m.latestAccountingPeriod;
      selectedYear = m.accountingYear;
      read = [&](int h) {
        m.lbfsBuffer = f.get<LbfsRecord>(kFileLbfs, h);
        return Period{m.lbfsBuffer.periodYear, m.lbfsBuffer.periodMonth, m.lbfsBuffer.nextAccountRecord};
      };
      break;
    case kCmdAssetMonth:
      La2.setCaption("固定资产管理");
      latest = m.latestAssetPeriod;
      selectedYear = m.assetYear;
      read = [&](int h) {
        m.gzfyBuffer = f.get<GzfyRecord>(kFileGzfy, h);
        return Period{m.gzfyBuffer.periodYear, m.gzfyBuffer.periodMonth, m.gzfyBuffer.nextAssetRecord};
      };
      break;
    case kCmdInventoryMonth:
      La2.setCaption("进销存管理");
      latest = m.latestInventoryPeriod;
      selectedYear = m.inventoryYear;
      read = [&](int h) {
        m.lpfsBuffer = f.get<LpfsRecord>(kFileLpfs, h);
        return Period{m.lpfsBuffer.periodYear, m.lpfsBuffer.periodMonth, m.lpfsBuffer.nextItemRecord};
      };
      break;
    case kCmdPayrollMonth:
      La2.setCaption("工资管理");
      latest = m.latestPayrollPeriod;
      selectedYear = m.payrollYear;
      read = [&](int h) {
        m.gxfsBuffer = f.get<GxfsRecord>(kFileGxfs, h);
        return Period{m.gxfsBuffer.periodYear, m.gxfsBuffer.periodMonth, m.gxfsBuffer.nextNodeRecord};
      };
      break;
    default:
      return;
  }

  // Counted from the selected month's year: every later period is listed. A full
  // list holds the latest periods, so the latest month stays within reach.
  const int earliestYear = selectedYear - m.browseYears;
  for (int h = latest; h >= 1 && periodListCount < kPeriodListCapacity; --h) {
    const Period p = read(h);
    if (p.year < earliestYear || p.count == 0) continue;
    periodList.push_back({static_cast<std::int16_t>(h), p.year, p.month});
    ++periodListCount;
  }
  std::reverse(periodList.begin(), periodList.end());
  for (const PeriodEntry& e : periodList)
    Li2.addItem(" " + std::to_string(e.year) + "年" + " " + std::to_string(e.month) + "月");
  Li2.setFocus();
}

void Qor2::closeMonthList() {
  Li2.clear();
  periodList.clear();
  periodListCount = 0;
  fm2.setVisible(false);
}

void Qor2::an2_Click() { closeMonthList(); }

void Qor2::Li2_Click() {
  const int k = Li2.listIndex();
  if (k < 0 || k >= periodListCount) return;
  const PeriodEntry e = periodList[static_cast<size_t>(k)];
  switch (m_.commandCode) {
    case kCmdAccountingMonth:
      switchAccountingMonth(e);
      break;
    case kCmdAssetMonth:
      switchAssetMonth(e);
      break;
    case kCmdInventoryMonth:
      switchInventoryMonth(e);
      break;
    case kCmdPayrollMonth:
      switchPayrollMonth(e);
      break;
    default:
      break;  // another command came in between: the list only closes
  }
  closeMonthList();
}

void Qor2::switchAccountingMonth(const PeriodEntry& e) {
  Module1& m = m_;
  plat::FileTable& f = m.files;
  m.accountingYear = e.year;
  m.accountingMonth = e.month;
  m.accountingHistoryMode = 0;
  m.continuousMonthsMode = 0;
  m.accountingPeriod = e.period;
  m.monthsAfterSelected = static_cast<std::int16_t>(m.latestAccountingPeriod - m.accountingPeriod);
  for (int n : {kFileZH, kFilePZ, kFileCB, kFileHG}) f.close(n);
  // The month left keeps its chart and statements; its empty voucher and
  // management files go.
  if (m.nextVoucherRecord == 1) plat::deleteFile(m.pzPath);
  if (m.nextManagementItem == 1 && m.nextManagementUnit == 1) plat::deleteFile(m.hgPath);
  openAccountingFiles();
  m.lbfsBuffer = f.get<LbfsRecord>(kFileLbfs, m.accountingPeriod);
  loadAccountingCounters(m_);
  loadHgCounters(m_);
  if (m.accountingPeriod != m.latestAccountingPeriod) {
    if (m.accountingMonth != 12 &&
        app().dialogs().msgBox("明细账日记账是否连续查询打印此后月份？", plat::vbYesNo, "会计账务") ==
            plat::vbYes)
      m.continuousMonthsMode = 88;
    m.accountingHistoryMode = -1;
  }
}

void Qor2::switchAssetMonth(const PeriodEntry& e) {
  Module1& m = m_;
  plat::FileTable& f = m.files;
  m.assetHistoryMode = 0;
  m.assetPeriod = e.period;
  f.close(kFileGZC);
  openAssetPeriod();
  if (m.assetPeriod != m.latestAssetPeriod) m.assetHistoryMode = -1;
}

void Qor2::switchInventoryMonth(const PeriodEntry& e) {
  Module1& m = m_;
  plat::FileTable& f = m.files;
  m.inventoryHistoryMode = 0;
  m.continuousMonthsMode = 0;
  m.inventoryPeriod = e.period;
  m.monthsAfterSelected = static_cast<std::int16_t>(m.latestInventoryPeriod - m.inventoryPeriod);
  for (int n : {kFileCHM, kFileCHD, kFileCHB}) f.close(n);
  if (m.nextItemRecord == 1) plat::deleteFile(m.chmPath);
  if (m.nextDocumentLineRecord == 1) plat::deleteFile(m.chdPath);
  if (m.nextInventoryCategory == 1 && m.nextIssuingDepartment == 1 && m.nextSellingDepartment == 1)
    plat::deleteFile(m.chbPath);
  openInventoryPeriod();
  m.lpfsBuffer = f.get<LpfsRecord>(kFileLpfs, 2);
  m.inventoryProcessingPending = m.lpfsBuffer.latestPeriodOrPending;
  if (m.inventoryPeriod != m.latestInventoryPeriod) {
    if (m.inventoryMonth != 12 &&
        app().dialogs().msgBox("存货明细账是否连续查询打印此后月份？", plat::vbYesNo, "存货管理") ==
            plat::vbYes)
      m.continuousMonthsMode = 66;
    m.inventoryHistoryMode = -1;
    m.inventoryProcessingPending = 0;
  }
}

void Qor2::switchPayrollMonth(const PeriodEntry& e) {
  Module1& m = m_;
  plat::FileTable& f = m.files;
  m.payrollHistoryMode = 0;
  m.payrollPeriod = e.period;
  f.close(kFileGX);
  m.payrollComputationPending = f.get<GxfsRecord>(kFileGxfs, 2).latestPeriodOrPending;
  openPayrollPeriod();
  if (m.payrollPeriod != m.latestPayrollPeriod) {
    m.payrollHistoryMode = -1;
    m.payrollComputationPending = 0;
  }
}
