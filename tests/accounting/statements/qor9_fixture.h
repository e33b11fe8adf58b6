// Runs of the whole program for the comparison window: books started through the
// program's own 起用年月, the month's chart, units, items and voucher lines written
// with the record codecs, and the window opened through the main menu (31, 34, 411,
// 413) or, for 32 and 33, handed the chosen account as the ledger window hands it.
#pragma once

#include <string>
#include <vector>

#include "accounting/accounting_fixture.h"
#include "accounting/statements/qor9.h"

class Qor9Test : public AccountingTest {
 protected:
  void SetUp() override;

  // A new run with the window opened by a main-menu entry ("cd31").
  void open(const std::string& entry);
  // A new run in which the ledger window's choice is handed over: accountForComparison
  // set, commandCode 32 or 33, the main window hidden and qor9 shown.
  void openFor(std::int16_t command, const std::string& code, const std::string& name);
  // The same within the running program.
  void handOver(std::int16_t command, const std::string& code, const std::string& name);

  Qor9& qor9() { return static_cast<Qor9&>(app().form("qor9")); }
  std::string caption(const std::string& control) { return user->caption("qor9." + control); }
  // Screen row s of the comparison grid: bq1 to bq8.
  std::vector<std::string> row(int s);
  // Every screen row down to the last one with anything in it.
  std::vector<std::vector<std::string>> rows();
  // The totals row: bq11 to bq16.
  std::vector<std::string> totals();
  // Screen row s of the summary grid: wq1, wq2, wq3, wq4, lq4.
  std::vector<std::string> summaryRow(int s);
  std::vector<std::vector<std::string>> summaryRows();
  // The summary's totals: wq6, wq7, wq8, lq5.
  std::vector<std::string> summaryTotals();

  // Yes to the print question of the comparison tables or of the summary.
  void print() {
    user->answer(plat::vbYes);
    user->click("qor9.dy1");
  }
  void printSummary() {
    user->answer(plat::vbYes);
    user->click("qor9.dy2");
  }
};

// Text forms of the screen and the paper.
std::string right(const std::string& s, size_t width);  // right-aligned
std::string amount(double x, size_t width);             // grouped, two decimals, right-aligned
