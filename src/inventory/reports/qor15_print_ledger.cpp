// The printed stock ledger: page head with the item, the opening line, a line per
// ledger row, the month totals after each period month, the cumulative line, and
// the page break with its carry lines.
#include <cmath>
#include <cstdio>

#include "common/report_form.h"
#include "inventory/reports/qor15.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/text.h"

namespace {

// X positions of the twelve vertical rules; the outer two match the 900 to 10800 span of each
// horizontal rule.
const double kRules[12] = {900, 1200, 1500, 2200, 3000, 4000, 5300, 6200, 7200, 8500, 9500, 10800};

void rule(plat::Printer& p, double y) { p.line(900, y, 10800, y); }

// Rounds half up to three decimals before formatting: 2.0004 becomes 2000.4 + 0.5, floored to
// 2000, and is shown as 2.
std::string balanceQuantity(double x) { return Qor15::quantityText(std::floor(x * 1000 + 0.5) / 1000); }
// Right-aligns a month or day in two characters.
std::string two(int n) { return plat::alignRight(std::to_string(n), 2); }

}  // namespace

// Prints the page head for ledgerItem and currentItemCode. It draws the column heads between 1730
// and 2223 and the rules of the band down to 2565 that holds the opening or carry line.
void Qor15::printLedgerHead() {
  Module1& m = m_;
  plat::Printer& p = app().printer();
  titleType(p);
  printItemsAt(p, 4900, 570, {"存货明细账"});
  p.setFontBold(false);
  p.setFontSize(9);
  printItemsAt(p, 940, 1035, {plat::trim(m.companyName)});
  printItemsAt(p, 940, 1270, {"存货编码:" + plat::ltrim(currentItemCode)});
  printItemsAt(p, 940, 1505, {"品    名:" + plat::left(ledgerItem.itemName, 6) + " 规格型号:" + ledgerItem.model});
  p.setCurrentY(1505);
  p.setCurrentX(7000);
  p.print({static_cast<int>(m.inventoryYear), "年"}, false);
  printItemsAt(p, 8430, 1505, {"单位：元、" + plat::left(ledgerItem.unit, 2)});
  printItemsAt(p, 10020, 1505, {"第    页"}, true);
  rule(p, 1730);
  verticalRules(p, kRules, 1730, 2223);
  const std::pair<double, const char*> heads[] = {{940, "月"},       {1240, "日"},       {1540, "单据号"},
                                                  {2340, "摘  要"},   {3150, "入库数量"}, {4250, "入库金额"},
                                                  {5580, "单价"},     {6350, "出库数量"}, {7450, "出库金额"},
                                                  {8650, "结存数量"}, {9800, "结存金额"}};
  for (const auto& h : heads) printItemsAt(p, h.first, 1870, {h.second});
  rule(p, 2223);
  verticalRules(p, kRules, 2223, 2565);
}

void Qor15::ledgerBand(int k) {
  verticalRules(app().printer(), kRules, (k + 8) * printLineHeight, (k + 9) * printLineHeight);
}

void Qor15::dy4_Click() {
  Module1& m = m_;
  // No item chosen since the screen was opened: there is no ledger to print.
  if (listKindCode == 0) return;
  if (!confirmPrint("存货明细账", "存货明细账", plat::vbDefaultButton1)) return;
  plat::Printer& p = app().printer();
  // printLineHeight must be set before ledgerBand, which reads it.
  printLineHeight = 285;
  const double h = printLineHeight;
  printLedgerHead();

  using F = ChmFigure;
  // The opening figures include the estimated quantity and amount. The unit price is printed only
  // when the quantity is not 0.
  const double q = ledgerItem.figure(F::openingQuantity) + ledgerItem.figure(F::openingEstimatedQuantity);
  const double a = ledgerItem.figure(F::openingAmount) + ledgerItem.figure(F::openingEstimatedAmount);
  printItemsAt(p, 940, 2340, {two(m.inventoryMonth)});
  printItemsAt(p, 2260, 2340, {"期初结存"});
  if (q != 0) printItemsAt(p, 5310, 2340, {ledgerPrice(a / q, 9, true)});
  printItemsAt(p, 8540, 2340, {quantityText(q, 9)});
  printItemsAt(p, 9510, 2340, {amountText(a, 13)}, true);
  rule(p, 2565);

  // The printed line of the page the next line goes on.
  int line = 1;
  reportTotal11 = reportTotal12 = reportTotal15 = monthIssueAmount = 0;
  // line counts the printed lines of the current page, and a ledger row and a month total each
  // take one.
  for (int i = 1; i <= nextLedgerRow - 1; ++i) {
    int k = line;
    ledgerBand(k);
    double y = (k + 8) * h + 80;
    printItemsAt(p, 940, y, {two(rowNumber1.at(i))});
    printItemsAt(p, 1240, y, {two(rowNumber3.at(i))});
    printItemsAt(p, 1540, y, {rowText1.at(i)});
    printItemsAt(p, 2240, y, {plat::left(rowText2.at(i), 4)});
    if (rowValue2.at(i) != 0) {
      printItemsAt(p, 3010, y, {quantityText(rowValue2.at(i), 10)});
      reportTotal11 += rowValue2.at(i);
    }
    if (rowValue4.at(i) != 0) {
      printItemsAt(p, 4010, y, {amountText(rowValue4.at(i), 13)});
      reportTotal15 += rowValue4.at(i);
    }
    // The price column shows rowValue3, or rowValue8 when that is 0.
    printItemsAt(p, 5310, y, {ledgerPrice(rowValue3.at(i) != 0 ? rowValue3.at(i) : rowValue8.at(i), 9, false)});
    if (rowValue5.at(i) != 0) {
      printItemsAt(p, 6210, y, {quantityText(rowValue5.at(i), 10)});
      reportTotal12 += rowValue5.at(i);
    }
    if (rowValue6.at(i) != 0) {
      printItemsAt(p, 7210, y, {amountText(rowValue6.at(i), 13)});
      monthIssueAmount += rowValue6.at(i);
    }
    p.print({}, true);
    rule(p, (k + 9) * h);
    ++line;

    // A month total follows the last row and each row whose rowNumber2 differs from the next
    // row's. It shows the sums since the previous total and this row's balance, with a price only
    // for a nonzero balance quantity, then resets the sums.
    if (i == nextLedgerRow - 1 || rowNumber2.at(i + 1) != rowNumber2.at(i)) {
      k = line;
      ledgerBand(k);
      y = (k + 8) * h + 80;
      printItemsAt(p, 2240, y, {"本月合计"});
      printItemsAt(p, 3010, y, {quantityText(reportTotal11, 10)});
      printItemsAt(p, 4010, y, {amountText(reportTotal15, 13)});
      if (rowValue9.at(i) != 0) printItemsAt(p, 5310, y, {ledgerPrice(rowValue10.at(i) / rowValue9.at(i), 9, true)});
      printItemsAt(p, 6210, y, {quantityText(reportTotal12, 10)});
      printItemsAt(p, 7210, y, {amountText(monthIssueAmount, 13)});
      printItemsAt(p, 8540, y, {balanceQuantity(rowValue9.at(i))});
      printItemsAt(p, 9510, y, {amountText(rowValue10.at(i), 13)}, true);
      rule(p, (k + 9) * h);
      reportTotal11 = reportTotal12 = reportTotal15 = monthIssueAmount = 0;
      ++line;
    }
    // After 42 lines the page is closed, but not while at most one row is left, so a final row is
    // never carried alone. With rows up to 50, the break is checked through row 48.
    if (line > 42 && i + 1 < nextLedgerRow - 1) {
      breakLedgerPage(i, line);
      line = 1;
    }
  }
  // The cumulative line prints reportTotal5 to reportTotal8 as they stand; this method does not
  // change them.
  const int k = line;
  ledgerBand(k);
  const double y = (k + 8) * h + 80;
  printItemsAt(p, 2350, y, {"累  计"});
  printItemsAt(p, 3010, y, {quantityText(reportTotal5, 10)});
  printItemsAt(p, 4010, y, {amountText(reportTotal6, 13)});
  printItemsAt(p, 6210, y, {quantityText(reportTotal7, 10)});
  printItemsAt(p, 7210, y, {amountText(reportTotal8, 13)}, true);
  rule(p, (k + 9) * h);
  p.newPage();
  p.endDoc();
}

void Qor15::breakLedgerPage(int i, int k) {
  Module1& m = m_;
  plat::Printer& p = app().printer();
  printLineHeight = 285;
  const double h = printLineHeight;
  ledgerBand(k);
  const double y = (k + 8) * h + 80;
  printItemsAt(p, 2280, y, {"过次页"});
  printItemsAt(p, 8540, y, {balanceQuantity(rowValue9.at(i))});
  printItemsAt(p, 9510, y, {amountText(rowValue10.at(i), 13)}, true);
  rule(p, (k + 9) * h);
  p.newPage();
  printLedgerHead();
  printItemsAt(p, 940, 2340, {two(m.inventoryMonth)});
  printItemsAt(p, 1240, 2340, {"1"});
  printItemsAt(p, 2280, 2340, {"承前页"});
  printItemsAt(p, 8540, 2340, {balanceQuantity(rowValue9.at(i))});
  printItemsAt(p, 9510, 2340, {amountText(rowValue10.at(i), 13)}, true);
  rule(p, 2565);
}
