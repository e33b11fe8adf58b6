// The printed sales and issue summaries: one ruled table with a row per summary row
// and the totals row; a table longer than the sheet continues on the next one under
// its column heads.
#include "common/report_form.h"
#include "inventory/reports/qor15.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/text.h"

namespace {

const double kRules[8] = {600, 2200, 3650, 5100, 6450, 7900, 9350, 10800};

}  // namespace

void Qor15::dy2_Click() {
  Module1& m = m_;
  const char* title = nullptr;
  if (m.commandCode == kMonthSales) title = "本月销售汇总表";
  if (m.commandCode == kYearSales) title = "本年销售汇总表";
  if (m.commandCode == kMonthIssues) title = "本月领用汇总表";
  if (m.commandCode == kYearIssues) title = "本年领用汇总表";
  if (!confirmPrint("汇总表", title ? title : "汇总表", plat::vbDefaultButton1)) return;
  plat::Printer& p = app().printer();
  printLineHeight = 400;
  const double h = printLineHeight;
  titleType(p);
  if (title) printItemsAt(p, 4360, 2 * h, {title}, true);
  p.setFontBold(false);
  p.setFontSize(9);
  printItemsAt(p, 680, 4 * h, {plat::trim(m.companyName)});
  p.setCurrentY(4 * h);
  p.setCurrentX(4900);
  p.print({static_cast<int>(m.inventoryYear), "年", static_cast<int>(m.inventoryMonth), "月"}, false);
  printItemsAt(p, 9900, 4 * h, {"单位：元"});

  // The column heads, at the top of the table on every sheet.
  auto columnHeads = [&] {
    p.line(600, 4 * h + 200, 10800, 4 * h + 200);
    verticalRules(p, kRules, 4 * h + 200, 6 * h);
    printItemsAt(p, 1100, 5 * h + 100, {Lq8.caption()});
    printItemsAt(p, 2400, 5 * h + 100, {"本月结算金额"});
    printItemsAt(p, 3850, 5 * h + 100, {"本月出库成本"});
    printItemsAt(p, 5150, 5 * h + 100, {"本月毛利或价差"});
    printItemsAt(p, 6650, 5 * h + 100, {"累计结算金额"});
    printItemsAt(p, 8100, 5 * h + 100, {"累计出库成本"});
    printItemsAt(p, 9420, 5 * h + 100, {"累计毛利或价差"});
    p.line(600, 6 * h, 10800, 6 * h);
  };
  // Row r of a sheet lies between (r + 5) h and (r + 6) h, the totals after row r
  // down to (r + 7) h + 100. What would not fit goes to a new sheet.
  auto rowFits = [&](int r) { return (r + 6) * h <= plat::Printer::kPageBottom; };
  auto totalsFit = [&](int r) { return (r + 7) * h + 100 <= plat::Printer::kPageBottom; };
  columnHeads();

  const int n = entryCount;
  int r = 0;
  for (int i = 1; i <= n; ++i) {
    if (!rowFits(r + 1)) {
      p.newPage();
      columnHeads();
      r = 0;
    }
    ++r;
    verticalRules(p, kRules, (r + 5) * h, (r + 6) * h);
    const double y = (r + 5) * h + 200;
    printItemsAt(p, 640, y, {plat::left(entryName.at(i), 8)});
    const double ms = summaryMonthSettlement.at(i), mc = summaryMonthCost.at(i);
    const double ys = summaryYearSettlement.at(i), yc = summaryYearCost.at(i);
    if (ms != 0) printItemsAt(p, 2210, y, {amountText(ms, 14)});
    if (mc != 0) printItemsAt(p, 3660, y, {amountText(mc, 14)});
    if (ms - mc != 0) printItemsAt(p, 5140, y, {amountText(ms - mc, 13)});
    if (ys != 0) printItemsAt(p, 6460, y, {amountText(ys, 14)});
    if (yc != 0) printItemsAt(p, 7910, y, {amountText(yc, 14)});
    if (ys - yc != 0)
      printItemsAt(p, 9360, y, {amountText(ys - yc, 14)}, true);
    else
      p.print({}, true);
    p.line(600, (r + 6) * h, 10800, (r + 6) * h);
  }
  if (!totalsFit(r)) {
    p.newPage();
    columnHeads();
    r = 0;
  }
  verticalRules(p, kRules, (r + 6) * h, (r + 7) * h + 100);
  const double y = (r + 6) * h + 300;
  printItemsAt(p, 900, y, {"合 计"});
  printItemsAt(p, 2210, y, {amountText(reportTotal1, 14)});
  printItemsAt(p, 3660, y, {amountText(reportTotal2, 14)});
  printItemsAt(p, 5140, y, {amountText(reportTotal1 - reportTotal2, 13)});
  printItemsAt(p, 6460, y, {amountText(reportTotal3, 14)});
  printItemsAt(p, 7910, y, {amountText(reportTotal4, 14)});
  printItemsAt(p, 9360, y, {amountText(reportTotal3 - reportTotal4, 14)}, true);
  p.line(600, (r + 7) * h + 100, 10800, (r + 7) * h + 100);
  p.newPage();
  p.endDoc();
}
