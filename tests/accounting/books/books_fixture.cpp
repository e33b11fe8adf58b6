/*
 * Helpers that write a test's books straight into the data files and read the ledger window back
 * as text. setPeriod and setManagement write the lbfs, chart, voucher and HG records before a run;
 * open and chooseMonth drive the program through its menus. screenRow and screenRows turn the qor5
 * form's visible cells into rows of strings. The line builders and posted produce voucher lines
 * with their date-order links, while stored, amount17 and screenBalance format expected values as
 * the screen shows them.
 */
#include "books_fixture.h"

#include <algorithm>
#include <numeric>

#include "common/helpers.h"
#include "platform/files.h"
#include "platform/text.h"

void BooksTest::setPeriod(int period, int year, int month, const std::vector<ZhRecord>& chart,
                          const std::vector<PzRecord>& lines, bool withEmptyVoucherFile) {
  auto first = readRecord<LbfsRecord>(kLbfs, 1);
  // Record 1's setting value holds the latest period and only grows, so periods set out of order
  // still leave the greatest.
  if (period > first.settingValue) {
    first.settingValue = static_cast<std::int16_t>(period);
    putRecord(kLbfs, 1, first);
  }
  auto r = readRecord<LbfsRecord>(kLbfs, period);
  r.periodYear = static_cast<std::int16_t>(year);
  r.periodMonth = static_cast<std::int16_t>(month);
  putRecord(kLbfs, period, r);
  installChart(chart, periodFileName("ZH", year, month), period);
  const std::string pz = periodFileName("PZ", year, month);
  // The lines are written with the date-order links that posting stores, keyed by this period's
  // month.
  installVoucherLines(posted(lines, month), pz, period);
  // Only on request does a month without lines get a voucher file, which is left empty.
  if (lines.empty() && withEmptyVoucherFile) {
    plat::FileTable t;
    t.open(99, pz, PzRecord::kLength);  // made empty
  }
}

void BooksTest::setManagement(int year, int month, const std::vector<HgRecord>& records, int units,
                              int items) {
  const std::string path = periodFileName("HG", year, month);
  // Deleting first ensures records from an earlier call cannot outlast a shorter new list.
  plat::deleteFile(path);
  for (size_t i = 0; i < records.size(); ++i) putRecord(path, static_cast<int>(i + 1), records[i]);
  // Record 1 is rewritten with the counts as next-record numbers: two units and two items give 3
  // and 3. An empty list still gets a record 1 holding only the counts.
  HgRecord first = records.empty() ? HgRecord{} : records.front();
  first.nextUnitRecord = static_cast<std::int16_t>(units + 1);
  first.nextItemRecord = static_cast<std::int16_t>(items + 1);
  putRecord(path, 1, first);
}

void BooksTest::open(const std::string& entry) {
  run();
  menu(entry);
  ASSERT_EQ(shown(), "qor5");
}

void BooksTest::chooseMonth(int entry, bool continuous) {
  menu("cd46");
  // Only a month before the latest period raises the continuing-months question. Entry 0 with
  // latest period 5 gives 1 < 5 and asks; the latest period itself does not.
  const bool past = entry + 1 < state().latestAccountingPeriod;
  if (past) user->answer(continuous ? plat::vbYes : plat::vbNo);
  user->pick("qor2.Li2", entry);
}

std::vector<std::string> BooksTest::screenRow(int s) {
  std::vector<std::string> out;
  for (const char* c : {"wb0", "bq1", "bq2", "bq3", "wb4", "bq5", "wb9", "bq6", "bq7", "bq8"})
  {
    const std::string ref = std::string(c) + "(" + std::to_string(s) + ")";
    // A hidden cell reads as empty, whatever its caption holds.
    out.push_back(user->visible("qor5." + ref) ? caption(ref) : "");
  }
  return out;
}

std::vector<std::vector<std::string>> BooksTest::screenRows() {
  std::vector<std::vector<std::string>> rows;
  for (int s = 1; s <= Qor5::kScreenRows; ++s) rows.push_back(screenRow(s));
  // Only trailing empty rows are dropped; empty rows between filled ones stay.
  while (!rows.empty() &&
         std::all_of(rows.back().begin(), rows.back().end(), [](const std::string& c) { return c.empty(); }))
    rows.pop_back();
  return rows;
}

PzRecord line(int day, const std::string& code, double debit, double credit, int number,
              const std::string& summary, int month, const std::string& category) {
  PzRecord p;
  p.voucherDay = static_cast<std::int16_t>(day);
  p.voucherCategory = category;
  p.voucherNumber = static_cast<std::int16_t>(number);
  p.summary = summary;
  p.accountCode = code;
  p.managementKind = " ";
  p.debitAmount = debit;
  p.creditAmount = credit;
  p.voucherMonth = static_cast<std::int16_t>(month);
  return p;
}

PzRecord managedLine(PzRecord p, const std::string& kind, const std::string& managementCode) {
  p.managementKind = kind;
  p.managementCode = managementCode;
  return p;
}

std::vector<PzRecord> posted(std::vector<PzRecord> lines, int periodMonth) {
  std::vector<int> order(lines.size());
  std::iota(order.begin(), order.end(), 0);
  auto key = [&](int i) {
    const PzRecord& p = lines[static_cast<size_t>(i)];
    // Month 0 counts as the period's month. With period month 3, a line on day 10 keys 310 and a
    // February 28 line keys 228.
    return (p.voucherMonth == 0 ? periodMonth : p.voucherMonth) * 100 + p.voucherDay;
  };
  // The stable sort keeps equal keys in record order, and link k becomes the record number of the
  // k-th line. Keys 310, 303, 305, 305, 228, 305 give links 5, 2, 3, 4, 6, 1.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
  for (size_t k = 0; k < order.size(); ++k)
    lines[k].dateOrderLink = static_cast<std::int16_t>(order[k] + 1);
  return lines;
}

std::string amount17(double x) { return formatAmount(x, 17); }
std::string screenBalance(double x) { return formatLedgerBalance(x); }

std::string stored(const std::string& text, size_t bytes) {
  // Padding counts the text's bytes, not its characters, so multibyte text gets fewer spaces than
  // its character count suggests.
  return text + plat::spaces(bytes - plat::byteLength(text));
}
