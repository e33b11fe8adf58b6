// The book on screen: the cell painters, the opening balance and footer, and the
// repaint of the 19 rows when the scroll bar moves.
#include <algorithm>

#include "accounting/books/qor5.h"
#include "common/helpers.h"

void Qor5::paintDebitCell(int row, int screenRow) {
  const double a = bookRowDebit.at(row);
  if (!isZeroInCents(a)) bq6[screenRow].setCaption(formatAmount(a, 17));
}

void Qor5::paintCreditCell(int row, int screenRow) {
  const double a = bookRowCredit.at(row);
  if (!isZeroInCents(a)) bq7[screenRow].setCaption(formatAmount(a, 17));
}

void Qor5::paintBalanceCell(int row, int screenRow) {
  const double b = bookRowBalance.at(row);
  if (!isZeroInCents(b)) bq8[screenRow].setCaption(formatLedgerBalance(b));
}

// The balance labels test the unrounded value: exactly 0 leaves the label as it is.
void Qor5::showOpeningAndFooter() {
  const double o = book.openingBalance;
  const double c = (o + monthDebitTotal) - monthCreditTotal;
  if (o != 0) bq31.setCaption(ledgerBalanceLabel(o));
  if (c != 0) bq13.setCaption(ledgerBalanceLabel(c));
  if (!isZeroInCents(monthDebitTotal)) bq11.setCaption(formatAmount(monthDebitTotal, 17));
  if (!isZeroInCents(monthCreditTotal)) bq12.setCaption(formatAmount(monthCreditTotal, 17));
}

// One book row into one screen row, by the rule of the book on screen. The first page
// of a build and the scroll repaint share it.
void Qor5::paintRow(int r, int s) {
  auto number = [](int v) { return std::to_string(v); };
  switch (m_.commandCode) {
    case kJournal:
      wb0[s].setCaption(number(bookRowYear.at(r)));
      bq1[s].setCaption(number(bookRowMonth.at(r)));
      bq2[s].setCaption(number(bookRowDay.at(r)));
      bq3[s].setCaption(bookRowCategory.at(r));
      wb4[s].setCaption(number(bookRowVoucherNumber.at(r)));
      bq5[s].setCaption(bookRowSummary.at(r));
      wb9[s].setCaption(bookRowAccountName.at(r));
      paintDebitCell(r, s);
      paintCreditCell(r, s);
      paintBalanceCell(r, s);
      break;
    case kGeneralLedger:
      if (bookRowPeriodMonth.at(r) != 0) bq1[s].setCaption(number(bookRowPeriodMonth.at(r)));
      if (bookRowDay.at(r) != 0) bq2[s].setCaption(number(bookRowDay.at(r)));
      bq3[s].setCaption(" ");
      wb4[s].setCaption(" ");
      bq5[s].setCaption(bookRowSummary.at(r));
      paintDebitCell(r, s);
      paintCreditCell(r, s);
      paintBalanceCell(r, s);
      break;
    default:
      wb0[s].setCaption(number(bookRowYear.at(r)));
      if (bookRowMonth.at(r) != 0) bq1[s].setCaption(number(bookRowMonth.at(r)));
      if (bookRowDay.at(r) != 0) bq2[s].setCaption(number(bookRowDay.at(r)));
      if (!bookRowCategory.at(r).empty()) bq3[s].setCaption(bookRowCategory.at(r));
      if (bookRowVoucherNumber.at(r) != 0) {
        wb4[s].setCaption(number(bookRowVoucherNumber.at(r)));
        paintDebitCell(r, s);
        paintCreditCell(r, s);
        paintBalanceCell(r, s);
      } else {
        // Total rows show no balance.
        wb4[s].setCaption("");
        paintDebitCell(r, s);
        paintCreditCell(r, s);
      }
      bq5[s].setCaption(bookRowSummary.at(r));
      wb9[s].setCaption(bookRowAccountName.at(r));
      break;
  }
}

void Qor5::paintRows(int from, const std::function<bool(int)>& shown) {
  grid.clear();
  const int last = nextBookRow - 1;
  int s = 1;
  for (int r = std::max(from, 1); r <= last && s <= kScreenRows; ++r) {
    if (!shown(r)) continue;
    paintRow(r, s);
    ++s;
  }
}

void Qor5::gd_Change() {
  const int v = gd.value();
  if (v < kScreenRows) return;
  if (m_.commandCode != kJournal) {
    journalStartDay = 1;
    journalEndDay = 31;
  }
  // The journal of the latest month shows the rows its first page showed: from the
  // first row of the day window (the bar starts there) up to the end day, lines dated
  // in the month before included.
  if (m_.commandCode == kJournal && m_.accountingHistoryMode != -1) {
    paintRows(v - kScreenRows + 1, [this](int r) { return journalRowShown(r); });
    return;
  }
  paintRows(v - kScreenRows + 1, [](int) { return true; });
}
