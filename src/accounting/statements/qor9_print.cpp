// The printed comparison tables: a ruled form with title, head (company, period, unit,
// page number), column heads, one line per table row and the totals line. The tables
// of 31, 32, 33 and 411 take 38 lines a page with vertical rules; the all-accounts
// table of 34 takes 53 lines a page without them (breakComparisonPage breaks the pages).
// The print reads only what the window holds.
#include <initializer_list>

#include "accounting/statements/qor9.h"
#include "common/helpers.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace {

constexpr double kRuleX[] = {600, 3400, 5400, 7000, 8600, 10600};
constexpr double kLeft = 600, kRight = 10600;

// A balance column of a table line: the side of the larger figure, tested on the
// exact difference; nothing when both are equal.
std::string sideText(double debit, double credit) {
  if (debit - credit > 0) return amountWithSide(debit - credit, Side::debit, 16);
  if (credit - debit > 0) return amountWithSide(credit - debit, Side::credit, 16);
  return "";
}

// The same for the totals line, on the totals rounded to cents: nothing when they
// agree to the cent.
std::string totalSideText(double debit, double credit) {
  return sideText(roundToCents(debit), roundToCents(credit));
}

}  // namespace

void Qor9::printTitle(double y) {
  switch (m_.commandCode) {
    case kDetail:
    case kLevel3: {
      const std::string name = plat::trim(m_.accountForComparison.name);
      const size_t length = plat::len(name);
      const double x = length < 5 ? 2400 : (length <= 6 ? 2100 : 1750);
      printAt(x, y, {name, "分类账户本期发生额及余额对照表"});
      break;
    }
    case kAll:
      printAt(2800, y, {" 全部账户本期发生额及余额对照表"});
      break;
    case kUnits:
      printAt(3600, y, {"应收应付管理单位汇总表"});
      break;
    default:
      printAt(2800, y, {"总分类账户本期发生额及余额对照表"});
      break;
  }
}

void Qor9::printHead(bool verticalRules) {
  plat::Printer& pr = app().printer();
  const double p = printLineHeight;
  if (m_.commandCode == kLevel3)
    printItemsInside(pr, 7800, 3 * p - 200, {"总账账户：", headingAccountCode, headingAccountName});
  printAt(630, 3 * p, {"企业名称：", plat::trim(m_.companyName)});
  printAt(4800, 3 * p, {static_cast<int>(m_.accountingYear), "年", static_cast<int>(m_.accountingMonth), "月"});
  printAt(8400, 3 * p, {"单位：元"});
  printAt(9600, 3 * p, {"第", static_cast<int>(pageNumber), "页"});

  pr.line(kLeft, 4 * p - 100, kRight, 4 * p - 100);
  if (verticalRules)
    for (double x : kRuleX) pr.line(x, 4 * p - 100, x, 5 * p);
  const double y = 5 * p - 240;
  printAt(670, y, {"  账户编码及名称"});
  printAt(4100, y, {"期初余额"});
  printAt(5600, y, {"本期借方发生额"});
  printAt(7200, y, {"本期贷方发生额"});
  printAt(9300, y, {"期末余额"});
  pr.line(kLeft, 5 * p, kRight, 5 * p);
}

void Qor9::rowRules(double y1, double y2) {
  plat::Printer& pr = app().printer();
  for (double x : kRuleX) pr.line(x, y1, x, y2);
}

void Qor9::dy1_Click() {
  if (!askToPrint(kPrintTitle, plat::vbDefaultButton1)) return;
  plat::Printer& pr = app().printer();
  const bool all = m_.commandCode == kAll;

  pageNumber = 1;
  printLineHeight = 350;
  reportType();
  titleType();
  printTitle(printLineHeight);
  bodyType();
  if (all) printLineHeight = 260;
  printHead(!all);

  const int n = nextTableRow - 1;
  const int pageLines = all ? kLinesPerPageAll : kLinesPerPage;
  // Line places count from 1 under the column heads of each page.
  int place = 1;
  for (int i = 1; i <= n; ++i) {
    const ComparisonRow& row = tableRows[i];
    const double p = printLineHeight;
    const int L = place;
    if (!all) rowRules((L + 4) * p, (L + 5) * p);
    const double y = (L + 5) * p - 200;
    printAt(660, y, {plat::trim(row.code), plat::left(row.name, 11)});
    const std::string opening = sideText(row.openingDebit, row.openingCredit);
    if (!opening.empty()) printAt(3430, y, {opening});
    if (!isZeroInCents(row.periodDebit)) printAt(5410, y, {formatAmount(row.periodDebit, 16)});
    if (!isZeroInCents(row.periodCredit)) printAt(7010, y, {formatAmount(row.periodCredit, 16)});
    const std::string closing = sideText(row.closingDebit, row.closingCredit);
    if (!closing.empty()) printAt(8630, y, {closing});
    if (!all) pr.line(kLeft, (L + 5) * p, kRight, (L + 5) * p);

    place = L + 1;
    if (i < n && place >= pageLines + 1) {
      breakComparisonPage(all);
      place = 1;
    }
  }

  // The totals line stays on the page of the last table line.
  const double p = printLineHeight;
  const int L = place;
  const double y = (L + 5) * p - 120;
  if (all) {
    pr.line(kLeft, (L + 4) * p + 80, kRight, (L + 4) * p + 80);
  } else {
    rowRules((L + 4) * p, (L + 5) * p + 80);
  }
  printAt(630, y, {all ? "         总  计" : "         合  计"});
  const std::string opening = totalSideText(columnTotal1, columnTotal2);
  if (!opening.empty()) printAt(3430, y, {opening});
  if (!isZeroInCents(columnTotal3)) printAt(5410, y, {formatAmount(columnTotal3, 16)});
  if (!isZeroInCents(columnTotal4)) printAt(7010, y, {formatAmount(columnTotal4, 16)});
  const std::string closing = totalSideText(columnTotal5, columnTotal6);
  if (!closing.empty()) printAt(8630, y, {closing});
  if (!all) pr.line(kLeft, (L + 5) * p + 80, kRight, (L + 5) * p + 80);

  pr.newPage();
  pr.endDoc();
}

// A later page takes its title at the table's own line height: the all-accounts
// table's narrower one from its second page on.
void Qor9::breakComparisonPage(bool allAccounts) {
  app().printer().newPage();
  ++pageNumber;
  printLineHeight = allAccounts ? 260 : 350;
  titleType();
  printTitle(printLineHeight);
  bodyType();
  printHead(!allAccounts);
}
