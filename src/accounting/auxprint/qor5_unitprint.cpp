// The printed unit ledger: one line per voucher line, the balance on the last line
// of each month, a rule after every fifth line, 50 lines to a page, the total line.
#include "accounting/books/qor5.h"
#include "common/helpers.h"
#include "platform/text.h"

void Qor5::printUnitLedgerBody(AuxPageLines& lines) {
  plat::Printer& p = app().printer();
  const int n = nextBookRow - 1;
  for (int j = 1; j <= n; ++j) {
    auxRowStart(j);
    auxRowAmounts(j, false);
    // The row after the last is never read. A month is its year and month: the same
    // month of a later year is another month.
    const bool monthEnds = j == n || bookRowPeriodMonth.at(j + 1) != bookRowPeriodMonth.at(j) ||
                           bookRowYear.at(j + 1) != bookRowYear.at(j);
    if (monthEnds)
      p.print({plat::Tab{101}, printedBalance(bookRowBalance.at(j))});
    else
      p.print({" "});
    countAuxLine(lines);
    if (j + 1 < n && lines.line >= 73) breakAuxLedgerPage(lines);
  }
  if (lines.sinceRule != 0) characterRule();
  auxTotalLine(41, "合  计", runningDebit, runningCredit,
               book.openingBalance + runningDebit - runningCredit);
  p.newPage();
  p.endDoc();
}
