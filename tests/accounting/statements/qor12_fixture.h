// Runs of the whole program for the two financial statements: books started through
// the program's own 起用年月 (so CB holds the default templates), charts and template
// records written with the record codecs, the windows opened through the main menu.
#pragma once

#include <string>
#include <vector>

#include "accounting/accounting_fixture.h"
#include "accounting/statements/qor12.h"
#include "accounting/statements/qor13.h"

inline const std::string kCb3 = "财务数据库\\CB2009.3";

class FinancialStatementTest : public AccountingTest {
 protected:
  // Books started in March 2009 with the company name set, then a new run.
  void startedWithCompany(const std::string& month = "2009.3");
  // Record n of a CB file changed through the codec (before a run).
  template <class F>
  void changeCb(int n, F change, const std::string& path = kCb3) {
    auto r = readRecord<CbRecord>(path, n);
    change(r);
    putRecord(path, n, r);
  }

  Qor12& qor12() { return static_cast<Qor12&>(app().form("qor12")); }
  Qor13& qor13() { return static_cast<Qor13&>(app().form("qor13")); }
  void openBalanceSheet();
  void openIncomeStatement();

  // Balance-sheet screen row s: wb1 to wb8.
  std::vector<std::string> sheetRow(int s);
  // Income-statement line k: wb5, wb4, wb1, wb2.
  std::vector<std::string> statementLine(int k);
};

// The default balance-sheet template as the window shows it: rows 1 to 37 (entry 0
// unused) with each line's name, line number and formula.
struct SheetRow {
  const char *leftName, *leftNumber, *leftFormula, *rightName, *rightNumber, *rightFormula;
};
extern const SheetRow kDefaultSheet[38];

// Text right-aligned in n characters (the screens' amount boxes).
std::string rightIn(const std::string& text, size_t n);
// The bytes of a text field as stored: code page 936, blank-padded to n bytes.
std::string textBytes(const std::string& text, size_t n);
// The 8 bytes of a stored amount.
std::string doubleBytes(double x);
// bytes with [offset, offset + part.size()) replaced by part.
std::string spliced(std::string bytes, size_t offset, const std::string& part);

// A printed text item and a ruled line, for comparing pages item by item.
struct PrintedItem {
  bool text;
  double x1, y1, x2, y2;
  std::string content;
  double size;
  bool bold;
  bool operator==(const PrintedItem&) const = default;
};
std::ostream& operator<<(std::ostream& os, const PrintedItem& i);
PrintedItem textAt(double x, double y, const std::string& s, double size = 9, bool bold = false);
PrintedItem ruleFrom(double x1, double y1, double x2, double y2);
std::vector<PrintedItem> itemsOf(const plat::RecordingPrinter::Page& page);
// Item by item, each difference reported with its position.
void expectSamePage(const std::vector<PrintedItem>& actual, const std::vector<PrintedItem>& expected);
// The width of a text in the printer's metric at 9 points (half-width 90, other 180).
double width9(const std::string& s);
