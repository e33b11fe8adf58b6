// The printed journal: the head, the opening line, one ruled line per row from the
// start day on, the day totals, the month total and the year to date after each
// month, up to the end day; breakJournalPage breaks the pages.
#include "accounting/books/qor5.h"
#include "common/helpers.h"
#include "platform/text.h"

namespace {
// The left and right ends of every ruled line across the page.
constexpr double kRight = 10800;
constexpr double kLeft = 900;
}  // namespace

void Qor5::journalPageHead() {
  const double h = printLineHeight;
  pageHeadFont();
  const std::size_t l1 = static_cast<std::size_t>(m_.level1CodeLength);
  const std::size_t length = plat::len(book.code);
  std::string name;
  bool titled = false;
  // The title depends on the code's length. A level-one code names its own journal. A code two
  // characters longer (l1 4, code "100201") uses its level-one account's name, which printJournal
  // looked up. Other lengths print no title.
  if (length == l1) {
    name = plat::trim(book.name);
    titled = true;
  } else if (length == l1 + 2) {
    name = plat::trim(generalAccountName);
    titled = true;
  }
  // Names shorter than 4 characters by plat::len start further right, at 5200 rather than 4900.
  if (titled) printAt(plat::len(name) < 4 ? 5200 : 4900, 2 * h, {name + "日记账"});
  bodyType();
  if (length == l1 + 2)
    printItemsInside(app().printer(), 7900, 4 * h + 130, {"明细账户：", book.code, book.name});
  companyLine();
  columnHeads();
}

// Slot n spans (n + 8) * h to (n + 9) * h; with h 285, slot 1 runs from 2565 to 2850. A null
// balance leaves the balance column empty, as on the year-to-date line.
void Qor5::journalTotalLine(int n, const std::string& label, double debit, double credit,
                            const double* balance) {
  plat::Printer& p = app().printer();
  const double h = printLineHeight;
  verticalRules((n + 8) * h, (n + 9) * h);
  const double y = (n + 8) * h + 80;
  printAt(3400, y, {label});
  if (!isZeroInCents(debit)) printAt(5540, y, {formatAmount(debit, 16)});
  if (!isZeroInCents(credit)) printAt(7140, y, {formatAmount(credit, 16)});
  if (balance) printAt(8800, y, {printedBalance(*balance)});
  p.line(kLeft, (n + 9) * h, kRight, (n + 9) * h);
}

void Qor5::printJournal() {
  plat::Printer& p = app().printer();
  const std::size_t l1 = static_cast<std::size_t>(m_.level1CodeLength);
  // For a second-level code, the level-one account's record is searched for in the account file
  // from record 1; the first match gives the title's name.
  if (plat::len(book.code) == l1 + 2) {
    const std::string level1 = plat::left(book.code, l1);
    for (int r = 1; r <= m_.nextAccountRecord - 1; ++r) {
      const ZhRecord z = m_.files.get<ZhRecord>(kFileZH, r);
      if (plat::trim(z.accountCode) != level1) continue;
      generalAccountCode = plat::trim(z.accountCode);
      generalAccountName = plat::trim(plat::left(z.accountName, 11));
      break;
    }
  }
  printLineHeight = 285;
  const double h = printLineHeight;
  journalPageHead();

  // The opening line fills the slot just above the first row. A start day of 1 carries from last
  // month; any other start day prints that day and carries from the previous day.
  const double y = 8 * h + 60;
  printAt(940, y, {std::to_string(m_.accountingMonth)});
  if (journalStartDay == 1) {
    printAt(3400, y, {"上月结转"});
  } else {
    printAt(1240, y, {std::to_string(journalStartDay)});
    printAt(3400, y, {"上日结转"});
  }
  printAt(8800, y, {printedBalance(book.openingBalance)});
  p.line(kLeft, 9 * h, kRight, 9 * h);

  // Starting at slot 1 puts the first row directly under the opening line's rule.
  int n = 1;  // the line slot on the page
  runningDebit = runningCredit = 0;
  subtotalDebit = subtotalCredit = 0;
  periodDebitTotal = periodCreditTotal = 0;
  cumulativeDebit = cumulativeCredit = 0;
  journalEndReached = 0;
  const bool latest = m_.accountingHistoryMode != -1;
  const int last = nextBookRow - 1;
  // Only the latest month stops at the end day; joined months print whole.
  const auto pastEndDay = [&](int row) {
    // Dates compare as month * 100 + day: month 3 with end day 15 gives 315, so a row dated 3.16
    // (316) lies past it.
    return latest && bookRowMonth.at(row) * 100 + bookRowDay.at(row) > m_.accountingMonth * 100 + journalEndDay;
  };
  for (int row = journalFirstRow; row <= last; ++row) {
    const int j = row;
    // The first row on or after the start day may already lie past the end day:
    // then no row is printed at all.
    if (pastEndDay(j)) {
      journalEndReached = -1;
      break;
    }
    verticalRules((n + 8) * h, (n + 9) * h);
    const double rowY = (n + 8) * h + 80;
    printAt(940, rowY, {std::to_string(bookRowMonth.at(j))});
    printAt(1240, rowY, {std::to_string(bookRowDay.at(j))});
    printAt(1580, rowY, {plat::left(bookRowCategory.at(j), 3)});
    printAt(2320, rowY, {std::to_string(bookRowVoucherNumber.at(j))});
    printAt(2740, rowY, {plat::left(bookRowSummary.at(j), 14)});
    const double debit = bookRowDebit.at(j), credit = bookRowCredit.at(j);
    if (!isZeroInCents(debit)) {
      printAt(5540, rowY, {formatAmount(debit, 16)});
      runningDebit += debit;
      subtotalDebit += debit;
      periodDebitTotal += debit;
      cumulativeDebit += debit;
    }
    if (!isZeroInCents(credit)) {
      printAt(7140, rowY, {formatAmount(credit, 16)});
      runningCredit += credit;
      subtotalCredit += credit;
      periodCreditTotal += credit;
      cumulativeCredit += credit;
    }
    p.line(kLeft, (n + 9) * h, kRight, (n + 9) * h);
    ++n;

    // A row that closes its day is followed by the day total and the balance so far; the day's
    // subtotals start again.
    if (journalDayEnds(j)) {
      const double balance = book.openingBalance + runningDebit - runningCredit;
      journalTotalLine(n, "本日合计", subtotalDebit, subtotalCredit, &balance);
      subtotalDebit = subtotalCredit = 0;
      ++n;
    }

    // Looking one row ahead: when the next row lies past the end day, row is set to last so the
    // loop stops after this pass. journalEndReached -1 also skips the month totals below.
    if (j < last && pastEndDay(j + 1)) {
      journalEndReached = -1;
      row = last;
    }

    // j == last is tested first, so the row after the last is never read.
    const bool monthEnds = j == last || bookRowPeriodMonth.at(j) != bookRowPeriodMonth.at(j + 1);
    if (monthEnds && journalEndReached != -1) {
      if (latest) {
        // For the latest month, the month totals are taken from monthDebitTotal and
        // monthCreditTotal instead of the sums of the printed rows.
        periodDebitTotal = cumulativeDebit = monthDebitTotal;
        periodCreditTotal = cumulativeCredit = monthCreditTotal;
      }
      // The month's last row kept its balance: it ends a day.
      const double balance = bookRowBalance.at(j);
      journalTotalLine(n, "本月合计", periodDebitTotal, periodCreditTotal, &balance);
      subtotalDebit = subtotalCredit = 0;
      periodDebitTotal = periodCreditTotal = 0;
      ++n;
      // The year to date is the earlier months' totals plus this month's.
      journalTotalLine(n, "累    计", yearDebitTotal + cumulativeDebit, cumulativeCredit + yearCreditTotal,
                       nullptr);
      ++n;
    }

    // No break once the end day stopped the print: nothing follows on the next page.
    if (row + 1 < last && n >= 43) {
      breakJournalPage(n);
      n = 1;
    }
  }
  p.newPage();
  p.endDoc();
}

void Qor5::breakJournalPage(int slot) {
  plat::Printer& p = app().printer();
  printLineHeight = 285;
  const double h = printLineHeight;
  const int n = slot;
  // Both carry lines print the same day subtotals and running balance through `figures`, so the
  // two pages agree.
  const double balance = book.openingBalance + runningDebit - runningCredit;
  const auto figures = [&](double y) {
    if (!isZeroInCents(subtotalDebit)) printAt(5540, y, {formatAmount(subtotalDebit, 16)});
    if (!isZeroInCents(subtotalCredit)) printAt(7140, y, {formatAmount(subtotalCredit, 16)});
    printAt(8800, y, {printedBalance(balance)});
  };
  // The carry-forward line is 100 taller than an ordinary slot.
  verticalRules((n + 8) * h, (n + 9) * h + 100);
  const double y = (n + 8) * h + 160;
  printAt(3400, y, {"过次页"});
  figures(y);
  p.line(kLeft, (n + 9) * h + 100, kRight, (n + 9) * h + 100);

  p.newPage();
  journalPageHead();
  // On the new page the brought-forward line takes the opening line's place; the caller then
  // restarts at slot 1.
  const double first = 8 * h + 60;
  printAt(3400, first, {"承前页"});
  figures(first);
  p.line(kLeft, 9 * h, kRight, 9 * h);
}
