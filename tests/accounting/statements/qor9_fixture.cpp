/*
 * Helpers for the comparison-window tests: each helper opens qor9, either in a fresh run or within
 * the running program, or reads its grids back as caption text. A cell is named by adding the
 * screen row to the control name, so row 3's first cell is bq1(3).
 */
#include "qor9_fixture.h"

#include <gtest/gtest.h>

#include "platform/text.h"

// Stores 测试公司 as the company of the first LBFS record once the books are started.
void Qor9Test::SetUp() {
  startedBooks();
  auto first = readRecord<LbfsRecord>(kLbfs, 1);
  first.companyOrSummary = "测试公司";
  putRecord(kLbfs, 1, first);
}

void Qor9Test::open(const std::string& entry) {
  run();
  menu(entry);
  ASSERT_EQ(shown(), "qor9");
}

void Qor9Test::openFor(std::int16_t command, const std::string& code, const std::string& name) {
  run();
  handOver(command, code, name);
}

// Fills the shared state first and then shows qor9, the way the ledger window hands over its
// choice.
void Qor9Test::handOver(std::int16_t command, const std::string& code, const std::string& name) {
  state().accountForComparison = {code, name};
  state().commandCode = command;
  app().show("qor9");
  ASSERT_EQ(shown(), "qor9");
}

std::vector<std::string> Qor9Test::row(int s) {
  std::vector<std::string> out;
  for (const char* c : {"bq1", "bq2", "bq3", "bq4", "bq5", "bq6", "bq7", "bq8"})
    out.push_back(caption(std::string(c) + "(" + std::to_string(s) + ")"));
  return out;
}

// Reads all kTableRows screen rows, then drops trailing rows whose eight captions are all empty;
// an empty row before a filled one stays, so if only rows 1 and 3 are filled the result has three
// rows.
std::vector<std::vector<std::string>> Qor9Test::rows() {
  std::vector<std::vector<std::string>> all;
  for (int s = 1; s <= Qor9::kTableRows; ++s) all.push_back(row(s));
  while (!all.empty() && all.back() == std::vector<std::string>(8)) all.pop_back();
  return all;
}

std::vector<std::string> Qor9Test::totals() {
  std::vector<std::string> out;
  for (const char* c : {"bq11", "bq12", "bq13", "bq14", "bq15", "bq16"}) out.push_back(caption(c));
  return out;
}

std::vector<std::string> Qor9Test::summaryRow(int s) {
  std::vector<std::string> out;
  for (const char* c : {"wq1", "wq2", "wq3", "wq4", "lq4"})
    out.push_back(caption(std::string(c) + "(" + std::to_string(s) + ")"));
  return out;
}

// Trims the same way, against five empty captions.
std::vector<std::vector<std::string>> Qor9Test::summaryRows() {
  std::vector<std::vector<std::string>> all;
  for (int s = 1; s <= Qor9::kSummaryRows; ++s) all.push_back(summaryRow(s));
  while (!all.empty() && all.back() == std::vector<std::string>(5)) all.pop_back();
  return all;
}

std::vector<std::string> Qor9Test::summaryTotals() {
  std::vector<std::string> out;
  for (const char* c : {"wq6", "wq7", "wq8", "lq5"}) out.push_back(caption(c));
  return out;
}

std::string right(const std::string& s, size_t width) { return plat::alignRight(s, width); }

std::string amount(double x, size_t width) { return plat::alignRight(plat::formatGrouped(x, 2), width); }
