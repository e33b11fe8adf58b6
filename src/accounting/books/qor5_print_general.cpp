// The printed general ledger of the account of the book: one page with the head,
// the opening line and one ruled line per book row. The caller opens and ends the
// job and starts the page.
#include "accounting/books/qor5.h"
#include "common/helpers.h"
#include "platform/text.h"

void Qor5::printGeneralLedgerPage() {
  plat::Printer& p = app().printer();
  printLineHeight = 285;
  const double h = printLineHeight;

  pageHeadFont();
  printAt(5260, 2 * h, {"总分类账"});
  bodyType();
  printItemsInside(p, 7900, 4 * h + 130, {"账户名称：", book.code, book.name});
  companyLine();
  columnHeads();

  const double y = 8 * h + 60;
  printAt(940, y, {std::to_string(m_.accountingMonth)});
  printAt(1240, y, {"1"});
  printAt(3400, y, {"期初余额"});
  printAt(8800, y, {printedBalance(book.openingBalance)});
  p.line(900, 9 * h, 10800, 9 * h);

  const int last = nextBookRow - 1;
  // Row j prints in line slot n = j of the page.
  for (int j = 1; j <= last; ++j) {
    const int n = j;
    verticalRules((n + 8) * h, (n + 9) * h);
    const double rowY = (n + 8) * h + 80;
    if (bookRowPeriodMonth.at(j) != 0) printAt(940, rowY, {std::to_string(bookRowPeriodMonth.at(j))});
    if (bookRowDay.at(j) != 0) printAt(1240, rowY, {std::to_string(bookRowDay.at(j))});
    printAt(3040, rowY, {plat::left(bookRowSummary.at(j), 10)});
    if (!isZeroInCents(bookRowDebit.at(j))) printAt(5540, rowY, {formatAmount(bookRowDebit.at(j), 16)});
    if (!isZeroInCents(bookRowCredit.at(j)))
      printAt(7140, rowY, {formatAmount(bookRowCredit.at(j), 16)});
    if (!isZeroInCents(bookRowBalance.at(j)))
      printAt(8800, rowY, {printedBalance(bookRowBalance.at(j))});
    p.line(900, (n + 9) * h, 10800, (n + 9) * h);
  }
}
