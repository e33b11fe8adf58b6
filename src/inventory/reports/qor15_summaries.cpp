// The sales and issue summaries: the month's figures by department with the row of
// what the departments do not account for, or the year's figures month by month
// read from each month's catalogue totals record; painter and scrolling.
#include <algorithm>
#include <initializer_list>

#include "common/helpers.h"
#include "common/period_files.h"
#include "data/counts.h"
#include "inventory/reports/qor15.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

// One catalogue record's sales or issue figures: the month's net of returns and the prior figures
// that give the year to date when the month is added.
struct Figures {
  double monthSettlement, monthCost, priorSettlement, priorCost;
};

// Returns are subtracted from the month: settlement 500 with returns of 50 gives monthSettlement
// 450. Prior figures are taken as stored.
Figures totalsOf(const ChmRecord& r, bool sales) {
  using F = ChmFigure;
  if (sales)
    return {r.figure(F::salesSettlement) - r.figure(F::salesReturnSettlement),
            r.figure(F::salesCost) - r.figure(F::salesReturnCost), r.figure(F::priorSalesSettlement),
            r.figure(F::priorSalesCost)};
  return {r.figure(F::issueSettlement) - r.figure(F::materialReturnSettlement),
          r.figure(F::issueCost) - r.figure(F::materialReturnCost), r.figure(F::priorIssueSettlement),
          r.figure(F::priorIssueCost)};
}

}  // namespace

void Qor15::setUpSummary() {
  Module1& m = m_;
  fm2.setVisible(true);
  lq6.setCaption(std::to_string(m.inventoryYear));
  lq7.setCaption(std::to_string(m.inventoryMonth));
  lq5.setCaption(m.companyName);
  // The four summary commands split into sales or issues and month or year; the setup below fills
  // the rows and reportTotal1 to 4 before the totals row is painted.
  const bool sales = m.commandCode == kMonthSales || m.commandCode == kYearSales;
  const bool year = m.commandCode == kYearSales || m.commandCode == kYearIssues;
  Lq8.setCaption(year ? "月  份" : sales ? "销售单位" : "领用单位");
  if (year) {
    lq7.setVisible(false);
    Label26.setVisible(false);
    setUpYearSummary(sales);
  } else {
    setUpMonthSummary(sales);
  }
  gd2.setMin(kSummaryRows);
  // The scroll range grows past kSummaryRows only when there are 11 or more entries.
  gd2.setMax(entryCount < 11 ? kSummaryRows : entryCount);
  // When the bar already stands at kSummaryRows the rows are painted by calling the painter
  // directly; otherwise the bar is moved there.
  if (gd2.value() == kSummaryRows)
    gd2_Change();
  else
    gd2.setValue(kSummaryRows);
  // A zero figure shows as blank rather than as a number; margins use width 17, the other columns
  // 18.
  auto put = [](plat::Label& l, double v, std::size_t w) { l.setCaption(v != 0 ? amountText(v, w) : ""); };
  put(lq12, reportTotal1, 18);
  put(lq13, reportTotal2, 18);
  put(lq14, reportTotal1 - reportTotal2, 17);
  put(lq18, reportTotal3, 18);
  put(lq19, reportTotal4, 18);
  put(lq20, reportTotal3 - reportTotal4, 17);
}

void Qor15::setUpMonthSummary(bool sales) {
  Module1& m = m_;
  Lq21.setCaption(sales ? "本月销售汇总表" : "本月领用汇总表");
  listMode = 0;
  reportTotal1 = reportTotal2 = reportTotal3 = reportTotal4 = 0;
  reportTotal11 = reportTotal12 = reportTotal13 = reportTotal14 = 0;
  // The next-department number is one past the last department, so d = entryCount - 1 departments
  // are read and the extra row at d + 1 ends the list at entryCount.
  entryCount = sales ? m.nextSellingDepartment : m.nextIssuingDepartment;
  const Figures all = totalsOf(m.files.get<ChmRecord>(kFileCHM, m.nextItemRecord), sales);
  reportTotal1 = all.monthSettlement;
  reportTotal2 = all.monthCost;
  // Year to date is prior plus month, e.g. prior 3000 and month 450 give 3450.
  reportTotal3 = reportTotal1 + all.priorSettlement;
  reportTotal4 = reportTotal2 + all.priorCost;
  if (entryCount > 1) {
    const int d = entryCount - 1;
    // The first pass reads department j's record j from CHB; the second adds each month into its
    // year figure and sums all four columns.
    for (int j = 1; j <= d; ++j) {
      const ChbRecord b = m.files.get<ChbRecord>(kFileCHB, j);
      rowNumber3[j] = sales ? b.sellingDeptNumber : b.issuingDeptNumber;
      entryName[j] = sales ? b.sellingDeptName : b.issuingDeptName;
      summaryMonthSettlement[j] = sales ? b.sellingMonthSettlement : b.issuingMonthSettlement;
      summaryMonthCost[j] = sales ? b.sellingMonthCost : b.issuingMonthCost;
      summaryYearSettlement[j] = sales ? b.sellingPriorSettlement : b.issuingPriorSettlement;
      summaryYearCost[j] = sales ? b.sellingPriorCost : b.issuingPriorCost;
    }
    for (int j = 1; j <= d; ++j) {
      summaryYearSettlement[j] += summaryMonthSettlement[j];
      summaryYearCost[j] += summaryMonthCost[j];
      reportTotal11 += summaryMonthSettlement[j];
      reportTotal12 += summaryMonthCost[j];
      reportTotal13 += summaryYearSettlement[j];
      reportTotal14 += summaryYearCost[j];
    }
    // The residual row holds what the catalogue totals carry beyond the departments' sum: a total
    // of 1000 with departments summing to 800 gives 200.
    entryName[d + 1] = sales ? "其他销售" : "其他领用";
    summaryMonthSettlement[d + 1] = reportTotal1 - reportTotal11;
    summaryMonthCost[d + 1] = reportTotal2 - reportTotal12;
    summaryYearSettlement[d + 1] = reportTotal3 - reportTotal13;
    summaryYearCost[d + 1] = reportTotal4 - reportTotal14;
  } else {
    // With no departments, listMode -1 and a single row carry the whole catalogue's figures.
    listMode = -1;
    entryCount = 1;
    entryName[1] = sales ? "全部销售" : "全部领用";
    summaryMonthSettlement[1] = all.monthSettlement;
    summaryMonthCost[1] = all.monthCost;
    summaryYearSettlement[1] = all.priorSettlement + all.monthSettlement;
    summaryYearCost[1] = all.priorCost + all.monthCost;
  }
}

void Qor15::setUpYearSummary(bool sales) {
  Module1& m = m_;
  Lq21.setCaption(sales ? "本年销售汇总表" : "本年领用汇总表");
  reportTotal1 = reportTotal2 = reportTotal3 = reportTotal4 = 0;
  reportTotal11 = reportTotal12 = reportTotal13 = reportTotal14 = 0;
  const int M = m.inventoryMonth;
  const int P = m.inventoryPeriod;
  entryCount = static_cast<std::int16_t>(M);
  // Each month's totals record after its items: the selected month's from its open
  // catalogue, an earlier month's from its own file, read as a walk reads it.
  for (int j = 1; j <= M; ++j) {
    // Month j lies in period P - M + j: with P = 15 and M = 3, months 1 to 3 are periods 13, 14
    // and 15. A period below 1 is skipped, and that month's row is not filled here.
    const int p = P - M + j;
    if (p < 1) continue;
    ChmRecord totals;
    if (j == M) {
      // The selected month reads its open catalogue; an earlier month opens its own CHM file into
      // scratch slot 10.
      totals = m.files.get<ChmRecord>(kFileCHM, m.nextItemRecord);
    } else {
      const LpfsRecord period = m.files.get<LpfsRecord>(kFileLpfs, p);
      const std::int16_t next =
          openWalkedMonthFile(m.files, kFileScratch10, periodFileName("CHM", m.inventoryYear, j),
                              ChmRecord::kLength, CountedTable::catalogueItems, period.nextItemRecord);
      // A file that did not open gives a default record; the slot is closed on each pass so the
      // next month can use it.
      totals = m.files.isOpen(kFileScratch10) ? m.files.get<ChmRecord>(kFileScratch10, next) : ChmRecord{};
      m.files.close(kFileScratch10);
    }
    entryName[j] = "    " + plat::str(j);
    const Figures f = totalsOf(totals, sales);
    summaryMonthSettlement[j] = f.monthSettlement;
    summaryMonthCost[j] = f.monthCost;
    summaryYearSettlement[j] = f.priorSettlement + f.monthSettlement;
    summaryYearCost[j] = f.priorCost + f.monthCost;
  }
}

// Paints list row r into screen row s; at() throws if r lies outside the lists.
void Qor15::paintSummaryRow(int r, int s) {
  auto put = [](plat::Label& l, double v, std::size_t w) { l.setCaption(v != 0 ? amountText(v, w) : ""); };
  lq1[s].setCaption(entryName.at(r));
  put(lq2[s], summaryMonthSettlement.at(r), 18);
  put(lq3[s], summaryMonthCost.at(r), 18);
  put(lq4[s], summaryMonthSettlement.at(r) - summaryMonthCost.at(r), 17);
  put(lq15[s], summaryYearSettlement.at(r), 18);
  put(lq16[s], summaryYearCost.at(r), 18);
  put(lq17[s], summaryYearSettlement.at(r) - summaryYearCost.at(r), 17);
}

void Qor15::clearSummaryScreen() {
  for (int r = 1; r <= kSummaryRows; ++r)
    for (plat::ControlArray<plat::Label>* a : {&lq1, &lq2, &lq3, &lq4, &lq15, &lq16, &lq17}) (*a)[r].setCaption("");
}

void Qor15::gd2_Change() {
  const int v = gd2.value();
  clearSummaryScreen();
  int screenRow = 1;
  // The top row shown is v - 9 but at least 1, and painting stops at entryCount or after
  // kSummaryRows rows; v = 15 starts at row 6.
  for (int row = std::max(v - 9, 1); row <= entryCount && screenRow <= kSummaryRows; ++row)
    paintSummaryRow(row, screenRow++);
}

// Clears rows 1 to entryCount and the totals, shows again the labels the year view hid, then hands
// over to qor2.
void Qor15::an2_Click() {
  Module1& m = m_;
  for (int i = 1; i <= entryCount; ++i) {
    rowNumber3[i] = 0;
    entryName[i] = "";
    summaryMonthSettlement[i] = summaryMonthCost[i] = summaryYearSettlement[i] = summaryYearCost[i] = 0;
  }
  entryCount = 0;
  reportTotal1 = reportTotal2 = reportTotal3 = reportTotal4 = 0;
  clearSummaryScreen();
  for (plat::Label* l : {&lq12, &lq13, &lq14, &lq18, &lq19, &lq20}) l->setCaption("");
  if (m.commandCode == kYearSales || m.commandCode == kYearIssues) {
    lq7.setVisible(true);
    Label26.setVisible(true);
  }
  fm2.setVisible(false);
  hide();
  app().show("qor2");
}
