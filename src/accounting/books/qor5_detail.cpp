// The detail ledger (44) and the journal (45) of a leaf account, from the voucher
// lines of the selected month and, with the continuing-months choice, of the months
// after it.
#include <algorithm>
#include <optional>

#include "accounting/books/qor5.h"
#include "common/helpers.h"
#include "platform/dialogs.h"
#include "platform/text.h"

// The chosen entry's account with its full name for the view's head.
void Qor5::takeDetailEntry(int e) {
  openAccountBook(e);
  book.fullName = entryFullNames.at(e);
}

// The listed account of entry e, its opening balance (the credit side wins unless it
// is zero in cents) and its amounts of the earlier months of the year.
void Qor5::openAccountBook(int e) {
  const ListedAccount account = listedAccounts.at(e);
  book.code = account.code;
  book.name = account.name;
  book.openingBalance = account.openingDebit;
  book.openingCredit = account.openingCredit;
  if (!isZeroInCents(book.openingCredit)) {
    book.openingBalance = -book.openingCredit;
    book.openingCredit = 0;
  }
  const ZhRecord z = m_.files.get<ZhRecord>(kFileZH, entryRecordNumbers.at(e));
  yearDebitTotal = z.priorMonthsDebit;
  yearCreditTotal = z.priorMonthsCredit;
}

void Qor5::detailMonth(bool runningForm) {
  linesAppended = 0;
  collectAccountLines();
  if (linesAppended != -1) return;
  yearDebitTotal += monthDebitTotal;
  yearCreditTotal += monthCreditTotal;
  int r = nextBookRow;
  bookRowSummary[r] = kMonthTotal;
  bookRowDebit[r] = monthDebitTotal;
  bookRowCredit[r] = monthCreditTotal;
  bookRowBalance[r] = bookRowBalance.at(r - 1);
  if (runningForm) {
    monthDebitTotal = 0;
    monthCreditTotal = 0;
  }
  ++r;
  bookRowSummary[r] = kCumulative;
  bookRowDebit[r] = yearDebitTotal;
  bookRowCredit[r] = yearCreditTotal;
  // Every form keeps the running balance on the cumulative row; the screen shows no
  // balance on total rows.
  bookRowBalance[r] = bookRowBalance.at(r - 1);
  nextBookRow = r + 1;
}

void Qor5::buildDetailLedger() {
  const int e = listPosition();
  if (e == 0) return;
  takeDetailEntry(e);
  showBookView();
  const bool continuous = m_.continuousMonthsMode == kContinuousMonths;

  clearBook();
  monthDebitTotal = 0;
  monthCreditTotal = 0;
  bookRowBalance[0] = book.openingBalance;
  detailMonth(continuous);
  markRowAfterLast(false);
  if (continuous) {
    walkMonths(WalkFile::Vouchers, false, [this] {
      detailMonth(true);
      markRowAfterLast(false);
    });
  }

  setUpScrollBar();
  bq14.setCaption("账户名称:");
  bq32.setCaption(book.code + " " + book.fullName);
  bq24.setCaption(std::to_string(m_.accountingMonth));
  // The opening line is the first of the selected month in both forms.
  bq25.setCaption("1");
  bq28.setCaption("月初余额");
  showOpeningAndFooter();
  // The month totals are rows of this book, not footer values.
  bq11.setCaption("");
  bq12.setCaption("");
  bq13.setCaption("");
  paintFirstPage();
}

// The day window of the journal, asked only while the latest month is selected: an
// empty or unreadable answer means from the first day, or to the end of the month.
void Qor5::askJournalDays() {
  journalStartDay = 1;
  journalEndDay = 33;
  if (m_.accountingHistoryMode == -1) return;
  plat::Dialogs& d = app().dialogs();
  const std::optional<std::int16_t> start =
      plat::toInt16(plat::leadingNumber(d.inputBox("日记账起始日？ 无起始日即从月初开始", "起始日", "", true)));
  journalStartDay = start && *start >= 2 && *start <= 31 ? *start : 1;
  const std::optional<std::int16_t> end =
      plat::toInt16(plat::leadingNumber(d.inputBox("日记账截止日？ 无截止日即至期末", "截止日", "", true)));
  journalEndDay = end && *end >= journalStartDay ? *end : 33;
}

int Qor5::journalKey(int r) const { return bookRowMonth.at(r) * 100 + bookRowDay.at(r); }

bool Qor5::journalRowShown(int r) const {
  return journalKey(r) <= m_.accountingMonth * 100 + journalEndDay;
}

// A day ends where the next row has another day or belongs to another month (joined
// months may follow each other on the same day number). The entry after the last row
// counts as day 0.
bool Qor5::journalDayEnds(int j) const {
  if (j >= nextBookRow - 1) return true;
  return bookRowDay.at(j) != bookRowDay.at(j + 1) ||
         bookRowPeriodMonth.at(j) != bookRowPeriodMonth.at(j + 1);
}

// Only the last line of each day keeps its balance, so the last line of a month keeps
// the month-end balance.
void Qor5::dailyBalances() {
  for (int r = 1; r <= nextBookRow - 1; ++r)
    if (!journalDayEnds(r)) bookRowBalance[r] = 0;
}

// The lines before the start day go into the opening balance.
void Qor5::foldBeforeStartDay() {
  const int startKey = m_.accountingMonth * 100 + journalStartDay;
  bool nothingFolded = true;
  int r = 1;
  for (; r < nextBookRow; ++r) {
    if (journalKey(r) >= startKey) break;
    book.openingBalance = book.openingBalance + bookRowDebit.at(r) - bookRowCredit.at(r);
    nothingFolded = false;
  }
  journalFirstRow = r;
  if (nothingFolded) journalStartDay = 1;
}

void Qor5::buildJournal() {
  const int e = listPosition();
  if (e == 0) return;
  takeDetailEntry(e);
  askJournalDays();
  showBookView();
  const bool continuous = m_.continuousMonthsMode == kContinuousMonths;

  journalFirstRow = 1;
  monthDebitTotal = 0;
  monthCreditTotal = 0;
  periodDebitTotal = 0;
  periodCreditTotal = 0;
  clearBook();
  bookRowBalance[0] = book.openingBalance;
  collectAccountLines();

  bq14.setCaption("账户名称:");
  bq32.setCaption(book.code + " " + book.fullName);
  bq24.setCaption(std::to_string(m_.accountingMonth));
  // The journal's opening line carries no day of its own.
  bq25.setCaption("");
  const auto balanceLabel = [](plat::Label& l, double v) {
    if (v != 0) l.setCaption(ledgerBalanceLabel(v));
  };
  const auto totalLabel = [](plat::Label& l, double v) {
    if (!isZeroInCents(v)) l.setCaption(formatAmount(v, 17));
  };

  if (continuous) {
    markRowAfterLast(true);
    walkMonths(WalkFile::Vouchers, false, [this] {
      collectAccountLines();
      markRowAfterLast(true);
    });
    setUpScrollBar();
    bq28.setCaption("上月结转");
    balanceLabel(bq31, book.openingBalance);
    balanceLabel(bq13, book.openingBalance + monthDebitTotal - monthCreditTotal);
    totalLabel(bq11, monthDebitTotal);
    totalLabel(bq12, monthCreditTotal);
    dailyBalances();
    paintFirstPage();
    return;
  }

  dailyBalances();
  markRowAfterLast(true);
  setUpScrollBar();
  if (m_.accountingHistoryMode != -1 && journalStartDay != 1) foldBeforeStartDay();
  bq28.setCaption(journalStartDay == 1 ? "上月结转" : "上日结转");
  // The grid starts at the first row of the day window. A short book keeps the bar
  // at that row instead of running it backwards.
  const int first = journalFirstRow + kScreenRows - 1;
  gd.setMax(std::max(gd.max(), first));
  gd.setMin(first);
  gd.setValue(first);

  for (int r = journalFirstRow; r <= nextBookRow - 1; ++r) {
    if (!journalRowShown(r)) continue;
    periodDebitTotal += bookRowDebit.at(r);
    periodCreditTotal += bookRowCredit.at(r);
  }
  balanceLabel(bq31, book.openingBalance);
  balanceLabel(bq13, book.openingBalance + periodDebitTotal - periodCreditTotal);
  totalLabel(bq11, periodDebitTotal);
  totalLabel(bq12, periodCreditTotal);
  paintRows(journalFirstRow, [this](int r) { return journalRowShown(r); });
}
