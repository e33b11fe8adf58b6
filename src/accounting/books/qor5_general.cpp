// The general ledger (42) of a level-one account, from the monthly charts: per month
// a month row with the month's debit, credit and closing balance, and a year-to-date
// row; from the selected month through the following months of the year.
#include "accounting/books/qor5.h"
#include "common/helpers.h"
#include "platform/text.h"

void Qor5::buildGeneralLedger() {
  const int e = listPosition();
  if (e == 0) return;
  book.code = listedAccounts.at(e).code;
  book.name = listedAccounts.at(e).name;
  showBookView();
  generalLedgerRows();

  setUpScrollBar();
  grid.clear();
  bq14.setCaption("账户名称:");
  bq32.setCaption(book.code + " " + book.name);
  bq24.setCaption(std::to_string(m_.accountingMonth));
  bq25.setCaption("1");
  bq28.setCaption("期初余额");
  if (book.openingBalance != 0) bq31.setCaption(ledgerBalanceLabel(book.openingBalance));
  paintFirstPage();
}

void Qor5::generalLedgerRows() {
  clearBook();
  appendGeneralMonth(true);
  walkMonths(WalkFile::Chart, false, [this] { appendGeneralMonth(false); });
}

// The pair of rows of the month whose chart is open as file number 1, when the
// account is in it.
void Qor5::appendGeneralMonth(bool first) {
  const long n = m_.nextAccountRecord - 1;
  for (long i = 1; i <= n; ++i) {
    const ZhRecord z = m_.files.get<ZhRecord>(kFileZH, i);
    if (plat::trim(z.accountCode) != book.code) continue;
    if (first) book.openingBalance = z.openingDebit - z.openingCredit;
    // The balance runs on from the last month row, two rows up.
    const double before =
        first || nextBookRow < 3 ? book.openingBalance : bookRowBalance.at(nextBookRow - 2);
    int r = nextBookRow;
    bookRowPeriodMonth[r] = m_.accountingMonth;
    bookRowDay[r] = static_cast<std::int16_t>(lastDayOfMonth(m_.accountingYear, m_.accountingMonth));
    bookRowSummary[r] = kMonthMovement;
    bookRowDebit[r] = z.monthDebit;
    bookRowCredit[r] = z.monthCredit;
    bookRowBalance[r] = (z.monthDebit + before) - z.monthCredit;
    ++r;
    bookRowPeriodMonth[r] = 0;
    bookRowDay[r] = 0;
    bookRowSummary[r] = kCumulative;
    bookRowDebit[r] = z.priorMonthsDebit + z.monthDebit;
    bookRowCredit[r] = z.priorMonthsCredit + z.monthCredit;
    bookRowBalance[r] = 0;
    nextBookRow = r + 1;
    return;
  }
}
