// Runs of the whole program for the wage-table window: books started through the
// program's own 起用年月, then a payroll month written between runs with the record
// codecs (item names in the slots, the structure nodes with their computed amounts,
// the gxfs period count), and qor10 opened through the main menu as a user does.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/module1.h"
#include "data/records.h"
#include "payroll/tables/qor10.h"
#include "support/program_runs_test.h"

namespace wage_tables {

inline const std::string kGxfs = "财务数据库\\gxfs";

// A structure node as the wage computation leaves it: items and deductions from 1.
struct Node {
  std::string code, name;
  std::array<double, 16> item{};
  std::array<double, 16> attendance{};
  double gross = 0;
  std::array<double, 10> deduction{};
  double net = 0;
};

// A node whose amounts follow from one figure: item 1 = base, item 2 = base / 100,
// gross = their sum, deduction 1 = base / 10, net = gross - deduction 1; attendance
// of item 1 = 22.
Node node(const std::string& code, const std::string& name, double base = 0);

// The 24 item and deduction names of a month (items 1 to 15, deductions 1 to 9).
using Names = std::array<std::string, 24>;
// Only items 1 to 5 and deductions 1 to 3 named: the printed head has one line.
Names oneLineNames();
// Every item and deduction named ("项目1" ... "扣款9"): three head lines.
Names allNames();

class WageTablesTest : public ProgramRunsTest {
 protected:
  // Writes the payroll month of period `period` (GX file and the gxfs period
  // count) between runs; the item names are written only when given.
  void writeMonth(const std::vector<Node>& nodes, const Names* names = nullptr, int year = 2009,
                  int month = 3, int period = 1);
  // startedBooks, writeMonth with the given names and run().
  void openBooks(const std::vector<Node>& nodes, const Names* names = nullptr);
  // The payroll module unlocked as its password would, then 一级表/二级表/三级表.
  void open(int command);
  // Picks entry k (from 0) of the unit list.
  void choose(int entry);

  Qor10& qor10() { return static_cast<Qor10&>(program->app().form("qor10")); }
  std::string caption(const std::string& ref) { return user->caption(ref); }
  std::string text(const std::string& ref) { return user->text(ref); }
  bool visible(const std::string& ref) { return user->visible(ref); }
  std::vector<std::string> listItems();
  // Screen row r (1 to 7): the name cell and the 26 amount cells in screen order.
  std::vector<std::string> screenRow(int r);
  // The 26 totals labels in screen order.
  std::vector<std::string> totalsRow();
};

// ---- data files ----
std::string recordBytes(const std::string& storedPath, int recordLength, int n);
void writeRecord(const std::string& storedPath, int recordLength, int n, const std::string& bytes);
long long sizeOf(const std::string& storedPath);
template <class R>
R readRecord(const std::string& storedPath, int n) {
  return R::decode(recordBytes(storedPath, R::kLength, n));
}
std::string field(const std::string& utf8, size_t n);
std::string int16Bytes(int v);

// ---- printed pages ----
// Items of a recorded page, one a line: "T x y size [b] text" and "L x1 y1 x2 y2 w".
std::vector<std::string> pageItems(const plat::RecordingPrinter& p, size_t job, size_t page);
// The text items of a page as "x y text", in order.
std::vector<std::string> pageTextItems(const plat::RecordingPrinter& p, size_t job, size_t page);

}  // namespace wage_tables
