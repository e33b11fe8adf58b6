// The month-end close (结转至下月): the month is posted once more, the units' month
// figures go into its HG, the next month's ZH, CB and HG are built from the closing
// figures, the new period is recorded in lbfs, and the program moves to the new month
// and posts it.
//
// Every file is written whole through its replacement, and the next month's files are
// all in place before lbfs names the new period in one replacement of its own: an
// interruption before that leaves the books on the old month (the next close builds
// the next month's files again), an interruption after it leaves them on the new one.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "accounting/vouchers/month_files.h"
#include "accounting/vouchers/qor4.h"
#include "common/helpers.h"
#include "data/counts.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

bool sameCents(double a, double b) {
  return plat::vbInt(a * 100 + 0.5) == plat::vbInt(b * 100 + 0.5);
}

// The bytes of record r (from 1) of a file read whole; zero bytes past its end.
std::string recordOf(const std::vector<std::string>& records, long r, int length) {
  if (r >= 1 && static_cast<size_t>(r) <= records.size()) return records[static_cast<size_t>(r - 1)];
  return std::string(static_cast<size_t>(length), '\0');
}

// The new records, then whatever the file held beyond them.
std::string withRest(std::string contents, const std::vector<std::string>& old, size_t written) {
  for (size_t r = written; r < old.size(); ++r) contents += old[r];
  return contents;
}

}  // namespace

void Qor4::setNextMonth() {
  if (m_.accountingMonth == 12) {
    nextYear = static_cast<std::int16_t>(m_.accountingYear + 1);
    nextMonth = 1;
  } else {
    nextYear = m_.accountingYear;
    nextMonth = static_cast<std::int16_t>(m_.accountingMonth + 1);
  }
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
  std::vector<ZhRecord> chart;
  for (long i = 1; i < m.nextAccountRecord; ++i) {
    const ZhRecord cur = m.files.get<ZhRecord>(kFileZH, i);
    const ZhRecord was = ZhRecord::decode(recordOf(old, i, ZhRecord::kLength));
    ZhRecord z = cur;
    z.openingDebit = cur.closingDebit;
    z.openingCredit = cur.closingCredit;
    if (nextMonth == 1) {
      z.priorMonthsDebit = 0;
      z.priorMonthsCredit = 0;
    } else {
      z.priorMonthsDebit = cur.monthDebit + cur.priorMonthsDebit;
      z.priorMonthsCredit = cur.monthCredit + cur.priorMonthsCredit;
    }
    z.monthDebit = was.monthDebit;
    z.monthCredit = was.monthCredit;
    z.closingDebit = was.closingDebit;
    z.closingCredit = was.closingCredit;
    z.reserved94 = was.reserved94;
    chart.push_back(z);
  }
  if (clearZeroExpenses) {
    const size_t l1 = static_cast<size_t>(m.level1CodeLength);
    for (size_t i = 0; i < chart.size(); ++i) {
      const std::string code = plat::trim(chart[i].accountCode);
      if (plat::len(code) != l1 || chart[i].managementFlag != "z" ||
          !sameCents(chart[i].openingDebit, chart[i].openingCredit))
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
}

// A line of this month, or of the next month entered in advance, that no leaf of the
// chart takes would fall out of the balances carried forward.
bool Qor4::closeUnbookable() {
  Module1& m = m_;
  const auto first = leaves.firstLeaves(m.codeList);
  auto unbookable = [&](const PzRecord& p) {
    const std::string code = plat::trim(p.accountCode);
    return !code.empty() && first.count(code) == 0;
  };
  for (const PzRecord& p : loadVoucherLines(m))
    if (unbookable(p)) return true;
  setNextMonth();
  const long advance = m.files.get<LbfsRecord>(kFileLbfs, m.accountingPeriod + 1).nextVoucherRecord;
  for (const PzRecord& p : loadVoucherFile(periodFileName("PZ", nextYear, nextMonth), advance - 1))
    if (unbookable(p)) return true;
  return false;
}

void Qor4::fm2_MouseMove() {
  Module1& m = m_;
  if (app().dialogs().msgBox("确实要结转吗？", plat::vbYesNo + plat::vbDefaultButton2,
                             "本月账户余额结转到下月") != plat::vbYes) {
    clearSharedLists(true);
    fm2.setVisible(false);
    backToMainWindow();
    return;
  }
  if (m.accountingPeriod == 1 && closeBlocked != 44) {
    double debit = 0, credit = 0;
    for (long j = 1; j < leaves.nextLeaf; ++j) {
      const ZhRecord z = m.files.get<ZhRecord>(kFileZH, leaves.leafRecords.at(j));
      debit += z.openingDebit;
      credit += z.openingCredit;
    }
    if (!sameCents(debit, credit)) {
      closeBlocked = 44;
      yz2.setText(kOpeningUnbalanced);
    }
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
  plat::FileTable& f = m.files;
  const long n = m.accountingPeriod;
  const size_t units = static_cast<size_t>(std::max(m.nextManagementUnit - 1, 0));
  const size_t items = static_cast<size_t>(std::max(m.nextManagementItem - 1, 0));

  postOpenMonth();

  // The units' month figures into this month's HG; the items' sums for the next one.
  const std::vector<PzRecord> lines = loadVoucherLines(m);
  std::vector<std::string> hg = readOpenRecords(m, kFileHG);
  const size_t hgCount = std::max(units, items);
  if (hg.size() < hgCount) hg.resize(hgCount, std::string(HgRecord::kLength, '\0'));
  std::vector<HgRecord> records;
  for (size_t j = 0; j < hgCount; ++j) records.push_back(HgRecord::decode(hg[j]));
  std::vector<double> unitDebit(units, 0), unitCredit(units, 0), itemDebit(items, 0), itemCredit(items, 0);
  // A line goes to the first unit or item of its code.
  std::unordered_map<std::string, size_t> unitOf, itemOf;
  for (size_t j = 0; j < units; ++j) unitOf.emplace(records[j].unitCode, j);
  for (size_t j = 0; j < items; ++j) itemOf.emplace(records[j].itemCode, j);
  for (const PzRecord& p : lines) {
    if (p.managementKind == "x") {
      if (const auto it = unitOf.find(p.managementCode); it != unitOf.end()) {
        unitDebit[it->second] += p.debitAmount;
        unitCredit[it->second] += p.creditAmount;
      }
    } else if (p.managementKind == "z") {
      if (const auto it = itemOf.find(p.managementCode); it != itemOf.end()) {
        itemDebit[it->second] += p.debitAmount;
        itemCredit[it->second] += p.creditAmount;
      }
    }
  }
  for (size_t j = 0; j < units; ++j) {
    HgRecord& h = records[j];
    h.unitMonthDebit = unitDebit[j];
    h.unitMonthCredit = unitCredit[j];
    h.unitClosingBalance = h.unitOpeningBalance + unitDebit[j] - unitCredit[j];
    hg[j] = h.encode();
  }
  if (units > 0) {
    std::string contents;
    for (const std::string& s : hg) contents += s;
    f.replaceOpen(kFileHG, contents);
  }

  setNextMonth();
  const std::string nextZh = periodFileName("ZH", nextYear, nextMonth);
  const std::string nextPz = periodFileName("PZ", nextYear, nextMonth);
  const std::string nextCb = periodFileName("CB", nextYear, nextMonth);
  const std::string nextHg = periodFileName("HG", nextYear, nextMonth);
  const bool january = nextMonth == 1;

  // The next month's chart, posted with the lines entered in advance, so that it is
  // complete the moment lbfs names it.
  std::vector<ZhRecord> chart = nextMonthChart(nextZh, true);
  const long advance = f.get<LbfsRecord>(kFileLbfs, n + 1).nextVoucherRecord;
  postChart(chart, loadVoucherFile(nextPz, advance - 1), m.level1CodeLength, nextMonth);
  replaceWholeFile(nextZh, withRest(encodeRecords(chart), readRecordFile(nextZh, ZhRecord::kLength),
                                    chart.size()));

  // The statement layout, its year-start columns cleared in January.
  {
    const std::vector<std::string> old = readRecordFile(nextCb, CbRecord::kLength);
    std::string contents;
    for (long r = 1; r <= 60; ++r) {
      const std::string cur = f.read(kFileCB, r);
      std::string rec = recordOf(old, r, CbRecord::kLength);
      // leftName, rightName, and leftYearStart to rightFormula come from this month.
      rec.replace(0, 28, cur, 0, 28);
      rec.replace(56, 28, cur, 56, 28);
      rec.replace(92, 136, cur, 92, 136);
      // The footer without its leading and trailing blanks, padded with blanks again;
      // zero bytes of a footer never written are no blanks and stay.
      std::string footer = cur.substr(228, 30);
      const size_t from = footer.find_first_not_of(' '), to = footer.find_last_not_of(' ');
      footer = from == std::string::npos ? "" : footer.substr(from, to - from + 1);
      footer.resize(30, ' ');
      rec.replace(228, 30, footer);
      CbRecord c = CbRecord::decode(rec);
      if (january) {
        c.leftYearStart = 0;
        c.rightYearStart = 0;
      }
      contents += c.encode();
    }
    replaceWholeFile(nextCb, withRest(contents, old, 60));
  }

  // The units and items, the units opening at this month's closing balance.
  {
    std::string contents;
    for (size_t j = 0; j < hgCount; ++j) {
      HgRecord h = records[j];
      h.unitOpeningBalance = h.unitClosingBalance;
      h.unitMonthDebit = 0;
      h.unitMonthCredit = 0;
      h.unitClosingBalance = 0;
      if (january) {
        h.itemPriorMonthsDebit = 0;
        h.itemPriorMonthsCredit = 0;
      } else if (j < items) {
        h.itemPriorMonthsDebit += itemDebit[j];
        h.itemPriorMonthsCredit += itemCredit[j];
      }
      contents += h.encode();
    }
    const std::vector<std::string> old = readRecordFile(nextHg, HgRecord::kLength);
    HgRecord first = HgRecord::decode(hgCount > 0 ? contents.substr(0, HgRecord::kLength)
                                                  : recordOf(old, 1, HgRecord::kLength));
    first.nextUnitRecord = m.nextManagementUnit;
    first.nextItemRecord = m.nextManagementItem;
    const std::string firstBytes = first.encode();
    if (hgCount > 0) contents.replace(0, HgRecord::kLength, firstBytes);
    else contents = firstBytes;
    replaceWholeFile(nextHg, withRest(contents, old, std::max<size_t>(hgCount, 1)));
  }

  // lbfs names the new period: its record, the latest period, and the numbering
  // started again when the new month has no lines yet. One replacement.
  std::int16_t storedNext = 0;
  {
    std::vector<std::string> lbfs = readOpenRecords(m, kFileLbfs);
    const size_t need = static_cast<size_t>(std::max<long>(n + 1, m.nextVoucherCategory - 1));
    if (lbfs.size() < need) lbfs.resize(need, std::string(LbfsRecord::kLength, '\0'));
    auto edit = [&](long r, const auto& change) {
      LbfsRecord rec = LbfsRecord::decode(lbfs[static_cast<size_t>(r - 1)]);
      change(rec);
      lbfs[static_cast<size_t>(r - 1)] = rec.encode();
    };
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
      for (long c = 1; c < m.nextVoucherCategory; ++c) edit(c, [](LbfsRecord& r) { r.categoryLastNumber = 0; });
      edit(1, [](LbfsRecord& r) { r.categoryLastNumber = 0; });
      for (long c = 1; c < m.nextVoucherCategory; ++c) m.categoryLastNumbers[c] = 0;
    }
    std::string contents;
    for (const std::string& s : lbfs) contents += s;
    f.replaceOpen(kFileLbfs, contents);
  }

  // The old month's files are closed; the empty ones go.
  const bool noLines = m.nextVoucherRecord == 1;
  const bool noManagement = m.nextManagementUnit == 1 && m.nextManagementItem == 1;
  for (int no : {kFileZH, kFilePZ, kFileCB, kFileHG}) f.close(no);
  if (noLines && plat::fileExists(m.pzPath)) plat::deleteFile(m.pzPath);
  if (noManagement && plat::fileExists(m.hgPath)) plat::deleteFile(m.hgPath);

  // The new month.
  m.accountingPeriod = static_cast<std::int16_t>(n + 1);
  const LbfsRecord period = f.get<LbfsRecord>(kFileLbfs, n + 1);
  m.accountingYear = period.periodYear;
  m.accountingMonth = period.periodMonth;
  m.zhPath = periodFileName("ZH", m.accountingYear, m.accountingMonth);
  m.pzPath = periodFileName("PZ", m.accountingYear, m.accountingMonth);
  m.cbPath = periodFileName("CB", m.accountingYear, m.accountingMonth);
  m.hgPath = periodFileName("HG", m.accountingYear, m.accountingMonth);
  f.open(kFileZH, m.zhPath, ZhRecord::kLength);
  f.open(kFilePZ, m.pzPath, PzRecord::kLength);
  f.open(kFileCB, m.cbPath, CbRecord::kLength);
  f.open(kFileHG, m.hgPath, HgRecord::kLength);
  m.nextAccountRecord = soundNextRecord(f, kFileZH, CountedTable::accounts, period.nextAccountRecord);
  m.nextVoucherRecord = soundNextRecord(f, kFilePZ, CountedTable::voucherLines, period.nextVoucherRecord);
  const HgRecord firstHg = f.get<HgRecord>(kFileHG, 1);
  m.nextManagementItem = soundNextRecord(f, kFileHG, CountedTable::managementItems, firstHg.nextItemRecord);
  m.nextManagementUnit = soundNextRecord(f, kFileHG, CountedTable::managementUnits, firstHg.nextUnitRecord);

  loadChartLeaves();
  postOpenMonth();

  clearSharedLists(true);
  m.latestAccountingPeriod = static_cast<std::int16_t>(n + 1);
  fm2.setVisible(false);
  backToMainWindow();
}
