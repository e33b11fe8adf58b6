/*
 * Builds the payroll data the wage-table tests run against and reads back what the program shows,
 * stores and prints. writeMonth fills a month's GX file with item names and nodes, pads it to the
 * slot count and blanks the codes of stale nodes. It then records the period's year, month and
 * next node record in gxfs, raising the latest period in record 1 when needed. The file helpers
 * open file number 99 afresh on each call, and pageItems and pageTextItems flatten a recorded
 * printer page into strings, printing whole numbers without decimals.
 */
#include "tables_fixture.h"

#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

#include "common/helpers.h"
#include "platform/files.h"
#include "platform/text.h"

namespace wage_tables {

// Every amount follows from base; with base 1000, item 2 is 10, gross 1010, deduction 1 is 100 and
// net 910. Attendance 22 is set only for a nonzero base, so a zero-base node has no days. Index 0
// of each array is never filled.
Node node(const std::string& code, const std::string& name, double base) {
  Node n;
  n.code = code;
  n.name = name;
  n.item[1] = base;
  n.item[2] = base / 100;
  n.attendance[1] = base == 0 ? 0 : 22;
  n.gross = n.item[1] + n.item[2];
  n.deduction[1] = base / 10;
  n.net = n.gross - n.deduction[1];
  return n;
}

// Fills slots 0 to 4 (items 1 to 5) and 15 to 17 (deductions 1 to 3); every other slot stays an
// empty string.
Names oneLineNames() {
  Names n{};
  n[0] = "基本工资";
  n[1] = "病假工资";
  n[2] = "加班工资";
  n[3] = "补贴";
  n[4] = "奖金";
  n[15] = "住房公积";
  n[16] = "医疗保险";
  n[17] = "所得税";
  return n;
}

Names allNames() {
  Names n{};
  // Item k lands in slot k-1 (0 to 14) and deduction k in slot 14+k (15 to 23), matching
  // writeMonth, where record n takes slot n-1.
  for (int k = 1; k <= 15; ++k) n[static_cast<size_t>(k - 1)] = "项目" + std::to_string(k);
  for (int k = 1; k <= 9; ++k) n[static_cast<size_t>(14 + k)] = "扣款" + std::to_string(k);
  return n;
}

void WageTablesTest::writeMonth(const std::vector<Node>& nodes, const Names* names, int year, int month,
                                int period) {
  plat::FileTable t;
  t.open(1, periodFileName("GX", year, month), GxRecord::kLength);
  if (names) {
    // Each of records 1 to 24 is read, changed and put back, so its other fields, including any
    // node already stored there, stay as they are.
    for (int n = 1; n <= 24; ++n) {
      GxRecord r = t.get<GxRecord>(1, n);
      r.setText(r.slotName, (*names)[static_cast<size_t>(n - 1)]);
      t.put(1, n, r);
    }
  }
  for (size_t i = 0; i < nodes.size(); ++i) {
    const Node& n = nodes[i];
    // Node i goes to record i+1 because records count from 1, so the first node shares record 1
    // with the first slot name.
    const long rec = static_cast<long>(i) + 1;
    GxRecord r = t.get<GxRecord>(1, rec);
    r.setText(r.nodeCode, n.code);
    r.setText(r.nodeName, n.name);
    for (int k = 1; k <= 15; ++k) {
      // The node arrays are read from index 1, so item k and attendance k come from position k.
      r.amount(GxAmount::itemAmount, k) = n.item[static_cast<size_t>(k)];
      r.amount(GxAmount::itemAttendance, k) = n.attendance[static_cast<size_t>(k)];
    }
    r.amount(GxAmount::grossPay) = n.gross;
    for (int k = 1; k <= 9; ++k) r.amount(GxAmount::deductionAmount, k) = n.deduction[static_cast<size_t>(k)];
    r.amount(GxAmount::netPay) = n.net;
    t.put(1, rec, r);
  }
  // A month's file keeps the item slots from the month's start on.
  if (t.recordCount(1) < kGxSlotCount) t.put(1, kGxSlotCount, t.get<GxRecord>(1, kGxSlotCount));
  // The nodes of a month written before are gone from this one.
  for (long rec = static_cast<long>(nodes.size()) + 1; rec <= t.recordCount(1); ++rec) {
    GxRecord r = t.get<GxRecord>(1, rec);
    r.setText(r.nodeCode, "");
    t.put(1, rec, r);
  }
  t.open(2, kGxfs, GxfsRecord::kLength);
  GxfsRecord f = t.get<GxfsRecord>(2, period);
  f.periodYear = static_cast<std::int16_t>(year);
  f.periodMonth = static_cast<std::int16_t>(month);
  // One past the last node: three nodes give 4, an empty list gives 1.
  f.nextNodeRecord = static_cast<std::int16_t>(nodes.size() + 1);
  t.put(2, period, f);
  // Record 1's latest period only grows: writing period 2 after period 1 sets it to 2, while
  // writing period 1 never touches it.
  if (period > 1) {
    GxfsRecord first = t.get<GxfsRecord>(2, 1);
    if (first.latestPeriodOrPending < period) {
      first.latestPeriodOrPending = static_cast<std::int16_t>(period);
      t.put(2, 1, first);
    }
  }
}

void WageTablesTest::openBooks(const std::vector<Node>& nodes, const Names* names) {
  startedBooks();
  writeMonth(nodes, names);
  run();
}

void WageTablesTest::open(int command) {
  // Set before the menu command so the command runs as after a correct password; 741 becomes the
  // menu reference qor2.cd741.
  state().payrollPasswordAccepted = -1;
  user->menu("qor2.cd" + std::to_string(command));
}

void WageTablesTest::choose(int entry) { user->pick("qor10.Li7", entry); }

std::vector<std::string> WageTablesTest::listItems() { return user->get<plat::ListBox>("qor10.Li7").items(); }

namespace {
// Both tables hold 26 names, in the order screenRow and totalsRow return the captions.
const char* const kCellArrays[] = {"ba1", "ba2", "ba3", "ba4", "ba5", "ba6", "ba7", "ba8", "ba9",
                                   "ba10", "ba11", "ba12", "ba13", "ba14", "ba15", "ca", "ca1", "ca2",
                                   "ca3", "ca4", "ca5", "ca6", "ca7", "ca8", "ca9", "da"};
const char* const kTotals[] = {"lc41", "lc42", "lc43", "lc44", "lc45", "lc46", "lc47", "lc48", "lc49",
                               "lc50", "lc51", "lc52", "lc53", "lc54", "Lc71", "lc55", "lc61", "lc62",
                               "lc63", "lc64", "lc65", "lc66", "lc67", "lc68", "Lc72", "lc69"};
}  // namespace

// Row r of an array is addressed as name(r); the name cell comes from ba, then one cell from each
// of the 26 arrays, giving 27 strings.
std::vector<std::string> WageTablesTest::screenRow(int r) {
  std::vector<std::string> v{caption("qor10.ba(" + std::to_string(r) + ")")};
  for (const char* a : kCellArrays) v.push_back(caption("qor10." + std::string(a) + "(" + std::to_string(r) + ")"));
  return v;
}

std::vector<std::string> WageTablesTest::totalsRow() {
  std::vector<std::string> v;
  for (const char* a : kTotals) v.push_back(caption("qor10." + std::string(a)));
  return v;
}

// ---- data files ----

std::string recordBytes(const std::string& storedPath, int recordLength, int n) {
  // A missing file reads as a record of zeros, so a test can take a record before the file exists
  // without creating it.
  if (!plat::fileExists(storedPath)) return std::string(static_cast<size_t>(recordLength), '\0');
  plat::FileTable t;
  // A new table opens file number 99 on each call, so these helpers share no open file with
  // writeMonth's files 1 and 2.
  t.open(99, storedPath, recordLength);
  return t.read(99, n);
}

void writeRecord(const std::string& storedPath, int recordLength, int n, const std::string& bytes) {
  plat::FileTable t;
  t.open(99, storedPath, recordLength);
  t.write(99, n, bytes);
}

long long sizeOf(const std::string& storedPath) { return plat::fileSize(storedPath); }

std::string field(const std::string& utf8, size_t n) { return plat::toField(utf8, n); }

// Casting through int16_t wraps out-of-range values; the low byte comes first, so 27 gives 0x1B
// 0x00 and -1 gives 0xFF 0xFF.
std::string int16Bytes(int v) {
  const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
  return std::string{static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}

// ---- printed pages ----

namespace {
// Whole values print with no decimals, others with two: 12 gives "12", 12.5 gives "12.50".
std::string num(double v) {
  char buf[32];
  if (v == std::floor(v)) std::snprintf(buf, sizeof buf, "%.0f", v);
  else std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}
}  // namespace

std::vector<std::string> pageItems(const plat::RecordingPrinter& p, size_t job, size_t page) {
  std::vector<std::string> out;
  // An out-of-range job or page gives an empty list instead of failing.
  if (job >= p.jobs().size() || page >= p.jobs()[job].pages.size()) return out;
  for (const auto& it : p.jobs()[job].pages[page].items) {
    // Any item that is not Text is written as a line, with its width appended.
    if (it.kind == plat::RecordingPrinter::Item::Text)
      out.push_back("T " + num(it.x1) + " " + num(it.y1) + " " + num(it.font.size) + (it.font.bold ? " b " : " ") +
                    it.text);
    else
      out.push_back("L " + num(it.x1) + " " + num(it.y1) + " " + num(it.x2) + " " + num(it.y2) + " " +
                    std::to_string(it.width));
  }
  return out;
}

std::vector<std::string> pageTextItems(const plat::RecordingPrinter& p, size_t job, size_t page) {
  std::vector<std::string> out;
  if (job >= p.jobs().size() || page >= p.jobs()[job].pages.size()) return out;
  for (const auto& it : p.jobs()[job].pages[page].items)
    if (it.kind == plat::RecordingPrinter::Item::Text) out.push_back(num(it.x1) + " " + num(it.y1) + " " + it.text);
  return out;
}

}  // namespace wage_tables
