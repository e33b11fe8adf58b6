// The printed detail ledger of the account of the book: the head, the opening
// line "上月结转" and every book row in its ruled box, 42 rows to a page, each full
// page closed by "过次页" and the next opened by "承前页" with the running totals.
// One print job per call.
#include "accounting/books/qor5.h"

#include <algorithm>

#include "common/helpers.h"
#include "platform/text.h"

namespace {
// A full page takes a 43rd row only when that row is a cumulative row or the book's
// last row.
constexpr int kRowsPerPage = 42;
}  // namespace

// The level-one account (and for a level-three account the level-two account) above
// the printed account, from the open chart, for the head.
void Qor5::findParentAccounts() {
  const std::size_t l1 = static_cast<std::size_t>(m_.level1CodeLength);
  const std::size_t length = plat::len(book.code);
  if (length != l1 + 2 && length != l1 + 4) return;
  const std::string level1 = plat::left(book.code, l1);
  const std::string level2 = plat::left(book.code, l1 + 2);
  generalAccountCode.clear();
  generalAccountName.clear();
  detailAccountCode.clear();
  detailAccountName.clear();
  const long n = m_.nextAccountRecord - 1;
  if (printAllLines && printAllLines->chartPath == m_.zhPath &&
      static_cast<long>(printAllLines->chart.size()) == n) {
    parentAccountsFromIndex(level1, level2, length == l1 + 4);
    return;
  }
  for (long i = 1; i <= n; ++i) {
    const ZhRecord z = m_.files.get<ZhRecord>(kFileZH, i);
    const std::string code = plat::trim(z.accountCode);
    const std::string name = plat::trim(plat::left(z.accountName, 11));
    if (code == level1) {
      generalAccountCode = code;
      generalAccountName = name;
      if (length == l1 + 2) break;
    } else if (length == l1 + 4 && code == level2) {
      detailAccountCode = code;
      detailAccountName = name;
      break;
    }
  }
}

// The same search through the index of 打印全部: the scan stops at the first
// level-one match (level two: at the first level-two match, keeping the last
// level-one account before it).
void Qor5::parentAccountsFromIndex(const std::string& level1, const std::string& level2, bool levelThree) {
  const auto& index = *printAllLines;
  const long n = static_cast<long>(index.chart.size());
  auto positions = [&index](const std::string& code) -> const std::vector<long>* {
    const auto it = index.chartPositions.find(code);
    return it == index.chartPositions.end() ? nullptr : &it->second;
  };
  auto name = [&index](long r) { return plat::trim(plat::left(index.chart[static_cast<size_t>(r - 1)].accountName, 11)); };
  const std::vector<long>* ones = positions(level1);
  long stop = n + 1;
  if (levelThree) {
    const std::vector<long>* twos = positions(level2);
    if (twos) stop = twos->front();
    if (ones) {
      const auto before = std::lower_bound(ones->begin(), ones->end(), stop);
      if (before != ones->begin()) {
        generalAccountCode = level1;
        generalAccountName = name(*(before - 1));
      }
    }
    if (twos) {
      detailAccountCode = level2;
      detailAccountName = name(stop);
    }
  } else if (ones) {
    stop = ones->front();
    generalAccountCode = level1;
    generalAccountName = name(stop);
  }
}

void Qor5::detailPageHead() {
  const double h = printLineHeight;
  pageHeadFont();
  const std::string name = plat::trim(book.name);
  const std::size_t chars = plat::len(name);
  const double titleX = chars < 5 ? 4900 : chars <= 6 ? 4600 : 4300;
  printAt(titleX, 2 * h, {name, "明细账"});
  bodyType();
  const std::size_t l1 = static_cast<std::size_t>(m_.level1CodeLength);
  const std::size_t length = plat::len(book.code);
  if (length == l1 + 2) {
    printItemsInside(app().printer(), 7900, 4 * h + 130, {"总账账户：", generalAccountCode, generalAccountName});
  } else if (length == l1 + 4) {
    printItemsInside(app().printer(), 7900, 3 * h + 180, {"总账账户：", generalAccountCode, "  ", generalAccountName});
    printItemsInside(app().printer(), 7900, 4 * h + 130, {"明细账户：", detailAccountCode, detailAccountName});
  }
  companyLine();
  columnHeads();
}

// Book row j in line slot n of the page.
void Qor5::detailRow(int j, int n) {
  plat::Printer& p = app().printer();
  const double h = printLineHeight;
  verticalRules((n + 8) * h, (n + 9) * h);
  const double y = (n + 8) * h + 80;
  if (bookRowMonth.at(j) != 0) printAt(940, y, {std::to_string(bookRowMonth.at(j))});
  if (bookRowDay.at(j) != 0) printAt(1240, y, {std::to_string(bookRowDay.at(j))});
  printAt(1580, y, {plat::left(bookRowCategory.at(j), 3)});
  if (bookRowVoucherNumber.at(j) != 0)
    printAt(2320, y, {std::to_string(bookRowVoucherNumber.at(j))});
  printAt(2740, y, {plat::left(bookRowSummary.at(j), 14)});
  const double debit = bookRowDebit.at(j), credit = bookRowCredit.at(j);
  if (!isZeroInCents(debit)) {
    printAt(5540, y, {formatAmount(debit, 16)});
    runningDebit += debit;
  }
  if (!isZeroInCents(credit)) {
    printAt(7140, y, {formatAmount(credit, 16)});
    runningCredit += credit;
  }
  // The month-total row carries the balance and starts the running totals again.
  if (bookRowSummary.at(j) == kMonthTotal) {
    printAt(8800, y, {printedBalance(bookRowBalance.at(j))});
    runningDebit = 0;
    runningCredit = 0;
  }
  p.line(900, (n + 9) * h, 10800, (n + 9) * h);
}

void Qor5::printDetailLedger() {
  plat::Printer& p = app().printer();
  findParentAccounts();
  p.setDocumentName("明细账");
  if (printAllIndex != 1) p.newPage();
  printLineHeight = 285;
  const double h = printLineHeight;
  detailPageHead();

  const double y = 8 * h + 60;
  printAt(940, y, {std::to_string(m_.accountingMonth)});
  printAt(3400, y, {"上月结转"});
  printAt(8800, y, {printedBalance(book.openingBalance)});
  p.line(900, 9 * h, 10800, 9 * h);
  int slot = 1;  // the row's line on the page
  runningDebit = 0;
  runningCredit = 0;

  const int last = nextBookRow - 1;
  for (int j = 1; j <= last; ++j) {
    detailRow(j, slot);
    ++slot;
    const int next = j + 1;
    if (next < nextBookRow - 1 && slot > kRowsPerPage && bookRowSummary.at(next) != kCumulative) {
      breakDetailLedgerPage(j, slot);
      slot = 1;
    }
  }
  p.newPage();
  p.endDoc();
}

void Qor5::breakDetailLedgerPage(int row, int slot) {
  plat::Printer& p = app().printer();
  printLineHeight = 285;
  const double h = printLineHeight;
  const int n = slot;
  const double balance = bookRowBalance.at(row);

  verticalRules((n + 8) * h, (n + 9) * h + 100);
  const double y = (n + 8) * h + 160;
  printAt(3400, y, {"过次页"});
  if (!isZeroInCents(runningDebit)) printAt(5540, y, {formatAmount(runningDebit, 16)});
  if (!isZeroInCents(runningCredit)) printAt(7140, y, {formatAmount(runningCredit, 16)});
  printAt(8800, y, {printedBalance(balance)});
  p.line(900, (n + 9) * h + 100, 10800, (n + 9) * h + 100);

  p.newPage();
  detailPageHead();
  const double first = 8 * h + 60;
  printAt(3400, first, {"承前页"});
  if (!isZeroInCents(runningDebit)) printAt(5540, first, {formatAmount(runningDebit, 16)});
  if (!isZeroInCents(runningCredit)) printAt(7140, first, {formatAmount(runningCredit, 16)});
  printAt(8800, first, {printedBalance(balance)});
  p.line(900, 9 * h, 10800, 9 * h);
}
