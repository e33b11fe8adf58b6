// The printed management-item summary: title, head with the chosen account and the
// period, the ruled column heads, one line per listed item and the totals line with
// the preparer's label. Lines stand at a fixed pitch under the column heads; a line
// that would cross the bottom of the sheet goes on a new page under the same head,
// and so does the totals line with the label when they no longer fit.
#include "accounting/statements/qor9.h"
#include "common/helpers.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace {

constexpr double kColumnX[] = {1000, 3000, 4600, 6200, 8000, 9800};
constexpr double kLeft = 1000, kRight = 9800;
// The totals line is this much taller than an item line.
constexpr double kTotalsExtra = 100;

// A net amount on its side: zero or more in cents on the debit side with its own
// sign, below zero its absolute value on the credit side.
std::string netText(double x) {
  if (roundToCents(x) >= 0) return amountWithSide(x, Side::debit, 14);
  return amountWithSide(-x, Side::credit, 14);
}

}  // namespace

void Qor9::dy2_Click() {
  if (!askToPrint(kItemPrintTitle, plat::vbDefaultButton2)) return;
  plat::Printer& pr = app().printer();
  reportType();
  printLineHeight = 360;
  const double p = printLineHeight;

  const auto pageHead = [&] {
    titleType();
    printAt(4350, 2 * p, {kItemPrintTitle});
    bodyType();
    printAt(1060, 4 * p, {"账户：", plat::trim(headingAccountName)});
    printAt(4900, 4 * p,
            {static_cast<int>(m_.accountingYear), "年", static_cast<int>(m_.accountingMonth), "月 "});
    printAt(8800, 4 * p, {"单位：元"});
    pr.line(kLeft, 5 * p - 100, kRight, 5 * p - 100);
    for (double x : kColumnX) pr.line(x, 5 * p - 100, x, 6 * p);
    const double y = 5 * p + 100;
    printAt(1600, y, {"项 目"});
    printAt(3400, y, {"借方发生额"});
    printAt(5000, y, {"贷方发生额"});
    printAt(6600, y, {"本期发生净额"});
    printAt(8400, y, {"累计发生净额"});
  };
  pageHead();

  // Line places count from 1 under the column heads of each page.
  int place = 1;
  const double bottom = plat::Printer::kPageBottom;
  const int n = nextItemRow - 1;
  for (int i = 1; i <= n; ++i) {
    if ((place + 6) * p > bottom) {
      pr.newPage();
      pageHead();
      place = 1;
    }
    const double top = (place + 5) * p;
    pr.line(kLeft, top, kRight, top);
    for (double x : kColumnX) pr.line(x, top, x, top + p);
    const double y = top + 160;
    printAt(1060, y, {itemCodes[i], " ", plat::left(itemNames[i], 8)});
    if (!isZeroInCents(itemDebits[i])) printAt(3050, y, {formatAmount(itemDebits[i], 15)});
    if (!isZeroInCents(itemCredits[i])) printAt(4650, y, {formatAmount(itemCredits[i], 15)});
    if (!isZeroInCents(itemNetAmounts[i])) printAt(6250, y, {netText(itemNetAmounts[i])});
    if (!isZeroInCents(itemCumulativeNet[i])) printAt(8050, y, {netText(itemCumulativeNet[i])});
    ++place;
  }

  // The totals line and the preparer's label on the line below it stay together.
  const double label = 2 * pr.lineHeight();
  if ((place + 6) * p + kTotalsExtra + label > bottom) {
    pr.newPage();
    pageHead();
    place = 1;
  }
  const double top = (place + 5) * p, end = (place + 6) * p + kTotalsExtra;
  pr.line(kLeft, top, kRight, top);
  for (double x : kColumnX) pr.line(x, top, x, end);
  const double y = top + 260;
  printAt(2100, y, {"合  计"});
  if (!isZeroInCents(columnTotal1)) printAt(3050, y, {formatAmount(columnTotal1, 15)});
  if (!isZeroInCents(columnTotal2)) printAt(4650, y, {formatAmount(columnTotal2, 15)});
  printAt(6250, y, {netText(columnTotal3)});
  printAt(8050, y, {netText(cumulativeNetTotal)});
  pr.line(kLeft, end, kRight, end);
  // The pen stands at the rule's right end, right of column 80: the label goes to
  // column 80 of the next text line.
  pr.print({plat::Tab{80}, " 制表："}, false);

  pr.newPage();
  pr.endDoc();
}
