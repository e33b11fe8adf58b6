// What the printed general and detail ledgers share: the head's font, the company
// line, the ruled column headings and the nine vertical rules of the table.
#include "accounting/books/qor5.h"
#include "platform/text.h"

namespace {
// The table's vertical rules; every horizontal rule runs from the first to the last.
constexpr double kRuleX[] = {900, 1200, 1500, 2300, 2700, 5500, 7100, 8700, 10800};
}  // namespace

void Qor5::pageHeadFont() {
  reportType();
  titleType();
}

void Qor5::companyLine() {
  const double y = 5 * printLineHeight + 80;
  printAt(940, y, {"企业名称：", plat::trim(m_.companyName)});
  printAt(5600, y, {static_cast<double>(m_.accountingYear), "年"});
  printAt(7900, y, {"单位：元"});
  printAt(10020, y, {"第    页"});
}

void Qor5::verticalRules(double y1, double y2) {
  plat::Printer& p = app().printer();
  for (double x : kRuleX) p.line(x, y1, x, y2);
}

// The headings in their ruled box, and the rules of the box of the page's first line.
void Qor5::columnHeads() {
  plat::Printer& p = app().printer();
  const double h = printLineHeight;
  const double top = 6 * h + 20, bottom = h * 39 / 5, first = 9 * h;
  p.line(kRuleX[0], top, kRuleX[8], top);
  verticalRules(top, bottom);
  const double y = 6 * h + 160;
  printAt(940, y, {"月"});
  printAt(1240, y, {"日"});
  printAt(1530, y, {"凭证类别"});
  printAt(2340, y, {"编号"});
  printAt(3500, y, {"摘  要"});
  printAt(5960, y, {"借方金额"});
  printAt(7560, y, {"贷方金额"});
  printAt(9460, y, {"余  额"});
  p.line(kRuleX[0], bottom, kRuleX[8], bottom);
  verticalRules(bottom, first);
}
