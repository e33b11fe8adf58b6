// The printed item ledger: one line per voucher line, "本月合计" after the last line
// of each month, a rule after every fifth line, and the "累    计" line with the
// earlier months of the year.
#include "accounting/books/qor5.h"
#include "common/helpers.h"
#include "platform/text.h"

void Qor5::printItemLedgerBody(AuxPageLines& lines) {
  plat::Printer& p = app().printer();
  const int n = nextBookRow - 1;
  for (int j = 1; j <= n; ++j) {
    auxRowStart(j);
    // The month's total of this ledger is kept in yearDebitTotal and yearCreditTotal.
    auxRowAmounts(j, true);
    p.print({" "});
    countAuxLine(lines);
    // The row after the last is never read.
    if (j == n || bookRowPeriodMonth.at(j + 1) != bookRowPeriodMonth.at(j)) {
      auxTotalLine(38, "本月合计", yearDebitTotal, yearCreditTotal, bookRowBalance.at(j));
      yearDebitTotal = 0;
      yearCreditTotal = 0;
      countAuxLine(lines);
    }
    if (j + 1 < n && lines.line >= 73) breakAuxLedgerPage(lines);
  }
  if (lines.sinceRule != 0) characterRule();
  auxTotalLine(38, "累    计", runningDebit + subtotalDebit, runningCredit + subtotalCredit,
               book.openingBalance + runningDebit - runningCredit);
  p.newPage();
  p.endDoc();
}
