// The book rows: the click that builds a book, the line collector collectAccountLines, and the walk
// through the accounting months after the selected one.
#include "accounting/books/qor5.h"

#include <algorithm>

#include "common/helpers.h"
#include "common/period_files.h"
#include "data/counts.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

// Where a voucher line's account code lies in its record.
FieldSpan lineAccountCode() {
  static const FieldSpan at = fieldSpan(&PzRecord::accountCode);
  return at;
}

}  // namespace

void Qor5::bk_Click() {
  switch (m_.commandCode) {
    case kDetailComparison:
    case kLevel3Comparison:
      handOverAccount();
      break;
    case kGeneralLedger:
      buildGeneralLedger();
      break;
    case kDetailLedger:
      buildDetailLedger();
      break;
    case kJournal:
      buildJournal();
      break;
    case kUnitLedger:
    case kItemLedger:
      buildAuxLedger();
      break;
    default:
      break;
  }
}

// The list entry chosen: the list's current line + 1, when it is one of the entries
// the activation listed (units or items under 412 and 414).
int Qor5::listPosition() const {
  const bool management = m_.commandCode == kUnitLedger || m_.commandCode == kItemLedger;
  const int entries = (management ? nextManagementEntry : nextAuxEntry) - 1;
  const int p = bk.listIndex();
  return p >= 0 && p < entries ? p + 1 : 0;
}

void Qor5::clearBookRow(int r) {
  bookRowYear[r] = 0;
  bookRowPeriodMonth[r] = 0;
  bookRowDay[r] = 0;
  bookRowMonth[r] = 0;
  bookRowVoucherNumber[r] = 0;
  bookRowCategory[r] = "";
  bookRowSummary[r] = "";
  bookRowAccountName[r] = "";
  bookRowDebit[r] = 0;
  bookRowCredit[r] = 0;
  bookRowBalance[r] = 0;
}

// Every row of any earlier book is emptied, so that the fields a build does not
// write hold 0 or the empty text in every row, also past the new book's end.
void Qor5::clearBook() {
  bookRowYear.clear();
  bookRowPeriodMonth.clear();
  bookRowDay.clear();
  bookRowMonth.clear();
  bookRowVoucherNumber.clear();
  bookRowCategory.clear();
  bookRowSummary.clear();
  bookRowAccountName.clear();
  bookRowDebit.clear();
  bookRowCredit.clear();
  bookRowBalance.clear();
  nextBookRow = 1;
}

// The row after the last one tells the printers that the last month (and, for the
// journal, the last day) has ended.
void Qor5::markRowAfterLast(bool withDay) {
  bookRowPeriodMonth[nextBookRow] = 0;
  if (withDay) bookRowDay[nextBookRow] = 0;
}

int Qor5::appendBookRow(const PzRecord& p) {
  const int r = nextBookRow;
  bookRowPeriodMonth[r] = m_.accountingMonth;
  bookRowMonth[r] = p.voucherMonth != 0 ? p.voucherMonth : m_.accountingMonth;
  bookRowDay[r] = p.voucherDay;
  bookRowCategory[r] = plat::trim(p.voucherCategory);
  bookRowVoucherNumber[r] = p.voucherNumber;
  bookRowSummary[r] = p.summary;
  bookRowDebit[r] = p.debitAmount;
  bookRowCredit[r] = p.creditAmount;
  bookRowBalance[r] = (bookRowDebit.at(r) + bookRowBalance.at(r - 1)) - bookRowCredit.at(r);
  monthDebitTotal += p.debitAmount;
  monthCreditTotal += p.creditAmount;
  nextBookRow = r + 1;
  return r;
}

void Qor5::showBookView() {
  fm2.setVisible(false);
  fm1.setVisible(true);
  // The book holds the keys on its scroll bar, so that the arrow and page keys walk it.
  gd.setFocus();
}

void Qor5::setUpScrollBar() { grid.reset(nextBookRow - 1); }

// The index of 打印全部 over the voucher file open as file number 2 and the open chart,
// each read once.
void Qor5::indexLinesByAccount() {
  auto index = std::make_unique<LinesByAccount>();
  index->path = m_.pzPath;
  index->count = m_.nextVoucherRecord - 1;
  // A link past the end of the file reads as a record of zero bytes.
  long highest = index->count;
  for (long i = 1; i <= index->count; ++i) highest = std::max<long>(highest, dateOrderLinks.at(i));
  index->records = m_.files.readRecords(kFilePZ, 1, highest);
  for (long i = 1; i <= index->count; ++i) {
    const std::int16_t link = dateOrderLinks.at(i);
    if (link < 1) continue;
    const char* r = index->records.data() + static_cast<size_t>(link - 1) * PzRecord::kLength;
    index->positions[plat::trim(fieldText(r, lineAccountCode()))].push_back(i);
  }
  index->chartPath = m_.zhPath;
  const long accounts = m_.nextAccountRecord - 1;
  index->chart.reserve(static_cast<size_t>(std::max(0L, accounts)));
  for (long i = 1; i <= accounts; ++i) {
    index->chart.push_back(m_.files.get<ZhRecord>(kFileZH, i));
    index->chartPositions[plat::trim(index->chart.back().accountCode)].push_back(i);
  }
  printAllLines = std::move(index);
}

// Appends the voucher lines of the book's account from the voucher file open as file
// number 2, in date order, each with the running balance.
void Qor5::collectAccountLines() {
  const int n = m_.nextVoucherRecord - 1;
  const LinesByAccount* index =
      printAllLines && printAllLines->path == m_.pzPath && printAllLines->count == n ? printAllLines.get() : nullptr;
  static const std::vector<long> kNone;
  const std::vector<long>* own = nullptr;
  if (index) {
    const auto it = index->positions.find(book.code);
    own = it == index->positions.end() ? &kNone : &it->second;
  }
  // Without the index each line's account code is read first and only the account's
  // own lines are decoded whole.
  for (size_t step = 0;; ++step) {
    int position;  // in date order
    if (index) {
      if (step >= own->size()) break;
      position = static_cast<int>((*own)[step]);
    } else {
      position = static_cast<int>(step) + 1;
      if (position > n) break;
    }
    const std::int16_t link = dateOrderLinks.at(position);
    if (link < 1) continue;
    PzRecord p;
    if (index) {
      p = index->record(link);
    } else {
      const std::string bytes = m_.files.read(kFilePZ, link);
      if (plat::trim(fieldText(bytes.data(), lineAccountCode())) != book.code) continue;
      p = PzRecord::decode(bytes);
    }
    if (plat::trim(p.accountCode) != book.code) continue;
    appendBookRow(p);
    linesAppended = -1;
  }
}

void Qor5::walkMonths(WalkFile file, bool acrossYearEnd, const std::function<void()>& step) {
  Module1& m = m_;
  plat::FileTable& f = m.files;
  const bool chart = file == WalkFile::Chart;

  // The period and the open files' paths and counts that the walk moves, given back
  // at the end.
  const std::int16_t year = m.accountingYear, month = m.accountingMonth;
  const std::int16_t accounts = m.nextAccountRecord, vouchers = m.nextVoucherRecord;
  const std::string zhPath = m.zhPath, pzPath = m.pzPath;
  bool leftSelected = false;  // file 2 was moved off the selected month

  // Closes the voucher file being walked; reading a book deletes no file.
  auto leaveVoucherFile = [&] {
    for (long k = 1; k < m.nextVoucherRecord; ++k) dateOrderLinks[k] = 0;
    f.close(kFilePZ);
  };
  auto giveBack = [&] {
    if (chart) {
      f.close(kFileZH);
      m.zhPath = zhPath;
      m.nextAccountRecord = accounts;
      f.open(kFileZH, m.zhPath, ZhRecord::kLength);
    } else if (leftSelected) {
      leaveVoucherFile();
      m.pzPath = pzPath;
      m.nextVoucherRecord = vouchers;
      f.open(kFilePZ, m.pzPath, PzRecord::kLength);
      loadDateOrderLinks();
    }
    m.accountingYear = year;
    m.accountingMonth = month;
  };

  // Opens the walked month's file of the kind under its number, when there is one, with
  // the number of its next record (1 for none). Gives whether it was there.
  auto openMonthFile = [&](int fileNo, const char* kind, int length, CountedTable table, long stored,
                           std::string& path, std::int16_t& next) {
    path = periodFileName(kind, m.accountingYear, m.accountingMonth);
    next = openWalkedMonthFile(f, fileNo, path, length, table, stored);
    return f.isOpen(fileNo);
  };

  try {
    const int w = m.latestAccountingPeriod - m.accountingPeriod;
    for (walkOffset = 1; walkOffset <= w; ++walkOffset) {
      const LbfsRecord period = f.get<LbfsRecord>(kFileLbfs, m.accountingPeriod + walkOffset);
      m.accountingYear = period.periodYear;
      m.accountingMonth = period.periodMonth;
      if (!acrossYearEnd && m.accountingMonth == 1) break;
      // A month whose file is missing while lbfs counts nothing in it has nothing to add;
      // no empty file is made for it.
      if (chart) {
        f.close(kFileZH);
        openMonthFile(kFileZH, "ZH", ZhRecord::kLength, CountedTable::accounts, period.nextAccountRecord,
                      m.zhPath, m.nextAccountRecord);
      } else {
        leaveVoucherFile();
        leftSelected = true;
        if (openMonthFile(kFilePZ, "PZ", PzRecord::kLength, CountedTable::voucherLines,
                          period.nextVoucherRecord, m.pzPath, m.nextVoucherRecord))
          loadDateOrderLinks();
      }
      step();
    }
  } catch (...) {
    // The selected month's files and period come back before the failure goes on up.
    try {
      giveBack();
    } catch (...) {
    }
    throw;
  }
  giveBack();
}
