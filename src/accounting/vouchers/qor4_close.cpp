// The month-end close (结转至下月): the month is posted once more, the units' month
// figures go into its HG, the next month's ZH, CB and HG are built from the closing
// figures, the new period is recorded in lbfs, and the program moves to the new month
// and posts it.
//
// Every file is written whole through its replacement. The close is one user action,
// so all its writes (the posting, the next month's files and lbfs naming the new
// period, last) go to the files in one commit: an interruption leaves the books on the
// old month or wholly on the new one.
//
// The month's voucher lines are read field by field from the file's bytes: the close
// needs a few fields of every line, and decoding whole records would cost more than
// the rest of the close.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "accounting/vouchers/month_files.h"
#include "accounting/vouchers/qor4.h"
#include "common/helpers.h"
#include "common/month_carry.h"
#include "common/period_files.h"
#include "data/counts.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

// The statement layout of a month: CB records 1 to 60.
constexpr long kLayoutRecords = 60;

// The record r (from 1) of a file read whole, decoded; a record of zero bytes past its end.
template <class R>
R recordOf(const std::vector<std::string>& records, long r) {
  if (r >= 1 && static_cast<size_t>(r) <= records.size()) return R::decode(records[static_cast<size_t>(r - 1)]);
  return R::decode(std::string(static_cast<size_t>(R::kLength), '\0'));
}

// Calls each(line) for the voucher records 1 to count of a file open in the table,
// each as its record's bytes (zero bytes past the file's end). A block of records is
// read at a time: the month's lines are never copied whole.
template <class F>
void forEachLine(const plat::FileTable& table, int fileNo, long count, F each) {
  constexpr long kBlock = 256;
  constexpr size_t kLength = PzRecord::kLength;
  for (long first = 1; first <= count; first += kBlock) {
    const std::string block = table.readRecords(fileNo, first, std::min(kBlock, count - first + 1));
    const std::string_view lines(block);
    for (size_t at = 0; at + kLength <= lines.size(); at += kLength) each(lines.substr(at, kLength));
  }
}

}  // namespace

void Qor4::setNextMonth() {
  const CarriedMonth next = monthAfter(m_.accountingYear, m_.accountingMonth);
  nextYear = next.year;
  nextMonth = next.month;
}

// The next month's chart from the open month's: codes, names and flags as they are,
// the closing balance as the opening one, the year's earlier months grown by this
// month (none in January). The month and closing amounts and the reserved word stay
// as the next month's file holds them (zero in a new file). On request a level-one
// expense account ("z") that ends the month at zero starts the next one at zero with
// all its sub-accounts.
std::vector<ZhRecord> Qor4::nextMonthChart(const std::string& nextZhPath, bool clearZeroExpenses) {
  Module1& m = m_;
  const std::vector<std::string> old = readRecordFile(nextZhPath, ZhRecord::kLength);
  std::vector<ZhRecord> chart = loadChart(m);
  for (size_t i = 0; i < chart.size(); ++i) {
    ZhRecord& z = chart[i];
    z.openingDebit = z.closingDebit;
    z.openingCredit = z.closingCredit;
    if (nextMonth == 1) {
      z.priorMonthsDebit = 0;
      z.priorMonthsCredit = 0;
    } else {
      z.priorMonthsDebit += z.monthDebit;
      z.priorMonthsCredit += z.monthCredit;
    }
    if (i < old.size()) {
      const ZhRecord was = ZhRecord::decode(old[i]);
      z.monthDebit = was.monthDebit;
      z.monthCredit = was.monthCredit;
      z.closingDebit = was.closingDebit;
      z.closingCredit = was.closingCredit;
      z.reserved94 = was.reserved94;
    } else {
      z.monthDebit = z.monthCredit = z.closingDebit = z.closingCredit = 0;
      z.reserved94 = 0;
    }
  }
  if (clearZeroExpenses) {
    const size_t l1 = static_cast<size_t>(m.level1CodeLength);
    for (size_t i = 0; i < chart.size(); ++i) {
      const std::string code = plat::trim(chart[i].accountCode);
      if (plat::len(code) != l1 || chart[i].managementFlag != "z" ||
          !equalInCents(chart[i].openingDebit, chart[i].openingCredit))
        continue;
      for (size_t j = i; j < chart.size(); ++j) {
        if (j > i && plat::left(plat::trim(chart[j].accountCode), l1) != code) continue;
        chart[j].openingDebit = 0;
        chart[j].openingCredit = 0;
      }
    }
  }
  return chart;
}

void Qor4::setUpClose() {
  fm1.setVisible(false);
  hm1.setVisible(false);
  fm2.setVisible(true);
  yz2.setText(kCloseWarning);
  closeBlocked = 0;
  // The warning holds the keys, so that the close can be asked for or left with them.
  yz2.setFocus();
}

// Enter asks as the mouse over the warning does; Esc leaves without a question.
void Qor4::yz2_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) {
    keyCode = 0;
    fm2_MouseMove();
  } else if (keyCode == plat::kKeyEscape) {
    keyCode = 0;
    leaveClose();
  }
}

void Qor4::leaveClose() {
  clearLeaves();
  fm2.setVisible(false);
  backToMainWindow();
}

// In the first period the books start from the leaves' opening balances, which must
// balance.
bool Qor4::openingBalancesDiffer() {
  Module1& m = m_;
  static const FieldSpan debitAt = fieldSpan(&ZhRecord::openingDebit);
  static const FieldSpan creditAt = fieldSpan(&ZhRecord::openingCredit);
  const long accounts = std::max(m.nextAccountRecord - 1, 0);
  const std::string chart = m.files.readRecords(kFileZH, 1, accounts);
  const std::string_view all(chart);
  double debit = 0, credit = 0;
  for (long j = 1; j < leaves.nextLeaf; ++j) {
    const long r = leaves.accounts.at(j).record;
    // A leaf past the counted records reads as the zero record it would be.
    if (r < 1 || r > accounts) continue;
    const std::string_view z = all.substr(static_cast<size_t>(r - 1) * ZhRecord::kLength, ZhRecord::kLength);
    debit += fieldF64(z.data(), debitAt);
    credit += fieldF64(z.data(), creditAt);
  }
  return !equalInCents(debit, credit);
}

// A line of this month, or of the next month entered in advance, that no leaf of the
// chart takes would fall out of the balances carried forward.
bool Qor4::closeUnbookable() {
  Module1& m = m_;
  static const FieldSpan codeAt = fieldSpan(&PzRecord::accountCode);
  const auto first = leaves.firstLeaves();
  // Lines share their codes: each stored code is looked at once.
  std::unordered_map<std::string, bool> bookable;
  bool found = false;
  auto look = [&](std::string_view line) {
    std::string stored(line.substr(codeAt.offset, codeAt.width));
    auto it = bookable.find(stored);
    if (it == bookable.end()) {
      const std::string code = plat::trim(fieldText(line.data(), codeAt));
      it = bookable.emplace(std::move(stored), code.empty() || first.count(code) != 0).first;
    }
    found = found || !it->second;
  };
  forEachLine(m.files, kFilePZ, m.nextVoucherRecord - 1, look);
  if (found) return true;
  setNextMonth();
  const long advance = m.files.get<LbfsRecord>(kFileLbfs, m.accountingPeriod + 1).nextVoucherRecord;
  const std::string nextPz = periodFileName("PZ", nextYear, nextMonth);
  if (advance > 1 && countedMonthFileThere(nextPz, advance, PzRecord::kLength, CountedTable::voucherLines)) {
    plat::FileTable table;
    table.open(1, nextPz, PzRecord::kLength);
    forEachLine(table, 1, advance - 1, look);
  }
  return found;
}

void Qor4::fm2_MouseMove() {
  Module1& m = m_;
  if (app().dialogs().msgBox("确实要结转吗？", plat::vbYesNo + plat::vbDefaultButton2,
                             "本月账户余额结转到下月") != plat::vbYes) {
    leaveClose();
    return;
  }
  if (m.accountingPeriod == 1 && closeBlocked != 44 && openingBalancesDiffer()) {
    closeBlocked = 44;
    yz2.setText(kOpeningUnbalanced);
  }
  if (closeBlocked == 0 && closeUnbookable()) {
    closeBlocked = 44;
    yz2.setText(kCloseUnbookable);
  }
  if (closeBlocked != 0) return;
  runClose();
}

void Qor4::runClose() {
  Module1& m = m_;
  const std::int16_t n = m.accountingPeriod;

  postOpenMonth();
  std::vector<HgRecord> units = writeMonthUnitFigures();

  setNextMonth();
  writeNextChart();
  writeNextStatementLayout();
  writeNextUnitsAndItems(std::move(units));
  recordNewPeriod();
  moveToNewMonth();

  loadChartLeaves();
  postOpenMonth();

  m.latestAccountingPeriod = static_cast<std::int16_t>(n + 1);
  leaveClose();
}

// This month's HG: each unit's month debit and credit from the month's lines, and its
// closing balance. A line goes to the first unit or item of its code. Returns the
// units and items (records 1 to the larger of their counts) with the items' prior
// months grown by this month's lines, for the next month's file.
std::vector<HgRecord> Qor4::writeMonthUnitFigures() {
  Module1& m = m_;
  const size_t units = static_cast<size_t>(std::max(m.nextManagementUnit - 1, 0));
  const size_t items = static_cast<size_t>(std::max(m.nextManagementItem - 1, 0));
  const size_t count = std::max(units, items);
  std::vector<std::string> hg = readOpenRecords(m, kFileHG);
  if (hg.size() < count) hg.resize(count, std::string(HgRecord::kLength, '\0'));
  std::vector<HgRecord> records;
  records.reserve(count);
  for (size_t j = 0; j < count; ++j) records.push_back(HgRecord::decode(hg[j]));
  if (count == 0) return records;

  std::vector<double> unitDebit(units, 0), unitCredit(units, 0), itemDebit(items, 0), itemCredit(items, 0);
  std::unordered_map<std::string, size_t> unitOf, itemOf;
  for (size_t j = 0; j < units; ++j) unitOf.emplace(records[j].unitCode, j);
  for (size_t j = 0; j < items; ++j) itemOf.emplace(records[j].itemCode, j);
  static const FieldSpan kindAt = fieldSpan(&PzRecord::managementKind);
  static const FieldSpan codeAt = fieldSpan(&PzRecord::managementCode);
  static const FieldSpan debitAt = fieldSpan(&PzRecord::debitAmount);
  static const FieldSpan creditAt = fieldSpan(&PzRecord::creditAmount);
  forEachLine(m.files, kFilePZ, m.nextVoucherRecord - 1, [&](std::string_view line) {
    const std::string kind = fieldText(line.data(), kindAt);
    const bool unit = kind == "x";
    if (!unit && kind != "z") return;
    const auto& of = unit ? unitOf : itemOf;
    const auto it = of.find(fieldText(line.data(), codeAt));
    if (it == of.end()) return;
    (unit ? unitDebit : itemDebit)[it->second] += fieldF64(line.data(), debitAt);
    (unit ? unitCredit : itemCredit)[it->second] += fieldF64(line.data(), creditAt);
  });

  for (size_t j = 0; j < units; ++j) {
    HgRecord& h = records[j];
    h.unitMonthDebit = unitDebit[j];
    h.unitMonthCredit = unitCredit[j];
    h.unitClosingBalance = h.unitOpeningBalance + unitDebit[j] - unitCredit[j];
    hg[j] = h.encode();
  }
  if (units > 0) {
    std::string contents;
    contents.reserve(hg.size() * HgRecord::kLength);
    for (const std::string& s : hg) contents += s;
    m.files.replaceOpen(kFileHG, contents);
  }
  for (size_t j = 0; j < items; ++j) {
    records[j].itemPriorMonthsDebit += itemDebit[j];
    records[j].itemPriorMonthsCredit += itemCredit[j];
  }
  return records;
}

// The next month's ZH: the chart carried forward (level-one expense accounts at zero
// start at zero) and posted with the lines entered in advance, so that it is complete
// the moment lbfs names it.
void Qor4::writeNextChart() {
  Module1& m = m_;
  const std::string path = periodFileName("ZH", nextYear, nextMonth);
  std::vector<ZhRecord> chart = nextMonthChart(path, true);
  const long advance = m.files.get<LbfsRecord>(kFileLbfs, m.accountingPeriod + 1).nextVoucherRecord;
  postChart(chart, loadVoucherFile(periodFileName("PZ", nextYear, nextMonth), advance - 1), m.level1CodeLength,
            nextMonth);
  replaceRecordsKeepingRest(path, encodeRecords(chart), ZhRecord::kLength);
}

// The next month's CB: the statement layout of this month (names, formulas and
// year-start columns, the latter cleared in January) over the reserved areas of the
// next month's file. The footer loses its leading and trailing blanks and is padded
// with blanks again; zero bytes of a footer never written are no blanks and stay.
void Qor4::writeNextStatementLayout() {
  Module1& m = m_;
  const std::string path = periodFileName("CB", nextYear, nextMonth);
  const std::vector<std::string> old = readRecordFile(path, CbRecord::kLength);
  std::vector<CbRecord> layout;
  layout.reserve(kLayoutRecords);
  for (long r = 1; r <= kLayoutRecords; ++r) {
    const CbRecord was = recordOf<CbRecord>(old, r);
    CbRecord c = m.files.get<CbRecord>(kFileCB, r);
    c.reserved28 = was.reserved28;
    c.reserved84 = was.reserved84;
    c.reserved258 = was.reserved258;
    const std::string footer = textBytes(c, c.footerText);
    const size_t from = footer.find_first_not_of(' '), to = footer.find_last_not_of(' ');
    std::string trimmed = from == std::string::npos ? "" : footer.substr(from, to - from + 1);
    trimmed.resize(footer.size(), ' ');
    setTextBytes(c, c.footerText, trimmed);
    if (nextMonth == 1) {
      c.leftYearStart = 0;
      c.rightYearStart = 0;
    }
    layout.push_back(std::move(c));
  }
  replaceRecordsKeepingRest(path, encodeRecords(layout), CbRecord::kLength);
}

// The next month's HG: the units open at this month's closing balance with no month
// figures; the items' prior months as this close left them, cleared in January.
// Record 1 carries the counts of units and items (a file with neither gets that
// record alone).
void Qor4::writeNextUnitsAndItems(std::vector<HgRecord> records) {
  Module1& m = m_;
  const std::string path = periodFileName("HG", nextYear, nextMonth);
  for (HgRecord& h : records) {
    h.unitOpeningBalance = h.unitClosingBalance;
    h.unitMonthDebit = 0;
    h.unitMonthCredit = 0;
    h.unitClosingBalance = 0;
    if (nextMonth == 1) {
      h.itemPriorMonthsDebit = 0;
      h.itemPriorMonthsCredit = 0;
    }
  }
  if (records.empty()) records.push_back(recordOf<HgRecord>(readRecordFile(path, HgRecord::kLength), 1));
  records.front().nextUnitRecord = m.nextManagementUnit;
  records.front().nextItemRecord = m.nextManagementItem;
  replaceRecordsKeepingRest(path, encodeRecords(records), HgRecord::kLength);
}

// lbfs names the new period: its record, the latest period, and the numbering
// started again when the new month has no lines yet. One replacement, written after
// the new month's files (plat::writeLast).
void Qor4::recordNewPeriod() {
  Module1& m = m_;
  const long n = m.accountingPeriod;
  std::vector<std::string> lbfs = readOpenRecords(m, kFileLbfs);
  const size_t need = static_cast<size_t>(std::max<long>(n + 1, m.nextVoucherCategory - 1));
  if (lbfs.size() < need) lbfs.resize(need, std::string(LbfsRecord::kLength, '\0'));
  auto edit = [&](long r, const auto& change) {
    LbfsRecord rec = LbfsRecord::decode(lbfs[static_cast<size_t>(r - 1)]);
    change(rec);
    lbfs[static_cast<size_t>(r - 1)] = rec.encode();
  };
  std::int16_t storedNext = 0;
  edit(n + 1, [&](LbfsRecord& r) {
    r.nextAccountRecord = m.nextAccountRecord;
    r.periodYear = nextYear;
    r.periodMonth = nextMonth;
    storedNext = r.nextVoucherRecord;
  });
  edit(1, [&](LbfsRecord& r) {
    r.settingValue = static_cast<std::int16_t>(n + 1);
    r.reverseCarryBlocked = 0;
  });
  if (storedNext == 0) {
    for (long c = 1; c < m.nextVoucherCategory; ++c) edit(c, [](LbfsRecord& r) { r.voucherNumberCounter = 0; });
    edit(1, [](LbfsRecord& r) { r.voucherNumberCounter = 0; });
    for (long c = 1; c < m.nextVoucherCategory; ++c) categories[c].lastNumber = 0;
  }
  std::string contents;
  for (const std::string& s : lbfs) contents += s;
  m.files.replaceOpen(kFileLbfs, contents);
  plat::writeLast(m.files.path(kFileLbfs));
}

// The old month's files are closed (the empty ones go) and the new month's opened,
// with their counts as lbfs and HG give them.
void Qor4::moveToNewMonth() {
  Module1& m = m_;
  plat::FileTable& f = m.files;
  closeAccountingMonthFiles(m);

  m.accountingPeriod = static_cast<std::int16_t>(m.accountingPeriod + 1);
  const LbfsRecord period = f.get<LbfsRecord>(kFileLbfs, m.accountingPeriod);
  m.accountingYear = period.periodYear;
  m.accountingMonth = period.periodMonth;
  openAccountingMonthFiles(m);
  m.nextAccountRecord = soundNextRecord(f, kFileZH, CountedTable::accounts, period.nextAccountRecord);
  m.nextVoucherRecord = soundNextRecord(f, kFilePZ, CountedTable::voucherLines, period.nextVoucherRecord);
  const HgRecord firstHg = f.get<HgRecord>(kFileHG, 1);
  m.nextManagementItem = soundNextRecord(f, kFileHG, CountedTable::managementItems, firstHg.nextItemRecord);
  m.nextManagementUnit = soundNextRecord(f, kFileHG, CountedTable::managementUnits, firstHg.nextUnitRecord);
}
