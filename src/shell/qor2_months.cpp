// Choosing a module's month: the list of its periods and the switch to the chosen
// one, with history mode for any period but the latest.
#include <algorithm>

#include "common/period_files.h"
#include "data/counts.h"
#include "data/records.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "shell/missing_month_files.h"
#include "shell/module_periods.h"
#include "shell/qor2.h"

// Returns true with no dialog when nothing is missing. Otherwise it shows one exclamation box,
// headed by what and followed by the missingFilesList text built with retry, and returns false.
bool Qor2::noneMissing(const std::vector<MissingMonthFile>& missing, const std::string& what,
                       const std::string& retry) {
  if (missing.empty()) return true;
  app().dialogs().msgBox(what + "：" + missingFilesList(missing, retry),
                         plat::vbOKOnly + plat::vbExclamation, plat::kProgramTitle);
  return false;
}

// Reads the chosen period's record and checks that the month files it names are present. The
// caption and monthText name the month in the message.
template <class R>
bool Qor2::chosenMonthWhole(const ModulePeriods<R>& module, int period) {
  const R chosen = module.readPeriod(m_, period);
  return noneMissing(missingMonthFiles(module, chosen),
                     "无法打开" + std::string(module.monthListCaption) + " " + monthText(chosen), "选这个月");
}

void Qor2::openMonthList(MenuCommand code) {
  Module1& m = m_;
  m.commandCode = code;
  // Closing an open list first clears Li2 and periodList; without that, new entries would be
  // appended after the old ones.
  if (fm2.visible()) closeMonthList();
  fm2.setVisible(true);

  bool listed = false;
  forEachModulePeriods([&](const auto& module) {
    if (module.monthListCommand != code) return;
    listed = true;
    La2.setCaption(module.monthListCaption);
    // Counted from the selected month's year: every later period is listed. A full
    // list holds the latest periods, so the latest month stays within reach.
    const int earliestYear = m.*module.year - m.browseYears;
    // The walk goes down from the latest period and stops at kPeriodListCapacity. Periods whose
    // year is before the selected year minus browseYears, or that purged reports, are skipped. For
    // example, with browseYears 10 and selected year Y, any period from year Y-10 onward can be
    // listed.
    for (int h = m.*module.latestPeriod; h >= 1 && periodListCount < kPeriodListCapacity; --h) {
      const auto p = module.readPeriod(m, h);
      if (p.periodYear < earliestYear || module.purged(p)) continue;
      periodList.push_back({static_cast<std::int16_t>(h), p.periodYear, p.periodMonth});
      ++periodListCount;
    }
  });
  // When no module uses this command, the frame stays visible with an empty list.
  if (!listed) return;
  // After the reverse the oldest period comes first, so Li2 index k matches periodList[k].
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
  // An index outside the list returns before closeMonthList, so the list stays open.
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
  // When the chosen month's files are incomplete, the modes and period stay as they were;
  // Li2_Click still closes the list.
  if (!chosenMonthWhole(kAccountingPeriods, e.period)) return;
  m.accountingHistoryMode = 0;
  m.continuousMonthsMode = 0;
  closeAccountingMonthFiles(m);
  m.accountingPeriod = e.period;
  // For example, latest 8 with period 5 chosen gives 3.
  m.monthsAfterSelected = static_cast<std::int16_t>(m.latestAccountingPeriod - m.accountingPeriod);
  openAccountingPeriod();
  loadHgCounters(m_);
  if (m.accountingPeriod != m.latestAccountingPeriod) {
    // No question is asked in month 12. Otherwise continuous mode is set to 88 only on a Yes.
    if (m.accountingMonth != 12 &&
        app().dialogs().msgBox("明细账日记账是否连续查询打印此后月份？", plat::vbYesNo, "会计账务") ==
            plat::vbYes)
      m.continuousMonthsMode = 88;
    // Any past period fails kLatestAccounting for as long as this mode holds.
    m.accountingHistoryMode = -1;
  }
}

void Qor2::switchAssetMonth(const PeriodEntry& e) {
  Module1& m = m_;
  if (!chosenMonthWhole(kAssetPeriods, e.period)) return;
  plat::FileTable& f = m.files;
  m.assetHistoryMode = 0;
  m.assetPeriod = e.period;
  f.close(kFileGZC);
  openAssetPeriod();
  if (m.assetPeriod != m.latestAssetPeriod) m.assetHistoryMode = -1;
}

void Qor2::switchInventoryMonth(const PeriodEntry& e) {
  Module1& m = m_;
  if (!chosenMonthWhole(kInventoryPeriods, e.period)) return;
  plat::FileTable& f = m.files;
  m.inventoryHistoryMode = 0;
  m.continuousMonthsMode = 0;
  closeInventoryMonthFiles(m);
  m.inventoryPeriod = e.period;
  m.monthsAfterSelected = static_cast<std::int16_t>(m.latestInventoryPeriod - m.inventoryPeriod);
  openInventoryPeriod();
  // The pending value is read again for the new month, then cleared below for a past period, so
  // Processing notices never block a past month.
  m.inventoryProcessingPending = f.get<LpfsRecord>(kFileLpfs, 2).latestPeriodOrPending;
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
  if (!chosenMonthWhole(kPayrollPeriods, e.period)) return;
  plat::FileTable& f = m.files;
  m.payrollHistoryMode = 0;
  m.payrollPeriod = e.period;
  f.close(kFileGX);
  // This is read before the period's file opens, and cleared for a past period, so Computation
  // notices apply only to the latest month.
  m.payrollComputationPending = f.get<GxfsRecord>(kFileGxfs, 2).latestPeriodOrPending;
  openPayrollPeriod();
  if (m.payrollPeriod != m.latestPayrollPeriod) {
    m.payrollHistoryMode = -1;
    m.payrollComputationPending = 0;
  }
}
