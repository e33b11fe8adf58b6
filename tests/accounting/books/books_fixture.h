// Runs of the whole program for the ledger window: books started through the
// program's own 起用年月, then the charts and the posted voucher lines of one or more
// months written with the record codecs (the date-order links as posting stores
// them), and the window opened through the main menu.
#pragma once

#include <string>
#include <vector>

#include "accounting/accounting_fixture.h"
#include "accounting/books/qor5.h"

class BooksTest : public AccountingTest {
 protected:
  // Period p (1 = the month the books started in) with its chart and posted lines,
  // the counts in its lbfs record; the latest period becomes the greatest one set.
  // withEmptyVoucherFile: a month without lines still gets its (empty) PZ file.
  void setPeriod(int period, int year, int month, const std::vector<ZhRecord>& chart,
                 const std::vector<PzRecord>& lines = {}, bool withEmptyVoucherFile = false);
  // The units and items of a month's HG file; each list's count in record 1.
  void setManagement(int year, int month, const std::vector<HgRecord>& records, int units, int items);
  // A new run with the ledger window opened by a main-menu entry ("cd44").
  void open(const std::string& entry);
  // 选择会计账务管理年月, entry 0 = period 1; a past month's question answered Yes
  // (continuing months) or No.
  void chooseMonth(int entry, bool continuous);

  Qor5& qor5() { return static_cast<Qor5&>(app().form("qor5")); }
  // The ten cells of screen row s as the user sees them (a hidden cell as ""):
  // wb0 bq1 bq2 bq3 wb4 bq5 wb9 bq6 bq7 bq8.
  std::vector<std::string> screenRow(int s);
  // Every screen row down to the last one with anything in it.
  std::vector<std::vector<std::string>> screenRows();
  void pick(int position) { user->pick("qor5.bk", position); }
  std::string caption(const std::string& control) { return user->caption("qor5." + control); }
};

// A voucher line of day `day` booked to `code`; month 0 is the period's month.
PzRecord line(int day, const std::string& code, double debit, double credit, int number = 1,
              const std::string& summary = "摘要", int month = 0, const std::string& category = "记");
// The same booked to a unit ("x") or an item ("z").
PzRecord managedLine(PzRecord p, const std::string& kind, const std::string& managementCode);
// The lines with the date-order links that posting stores: record k names the line
// that is k-th by month × 100 + day (month 0 counting as periodMonth), equal keys in
// record order.
std::vector<PzRecord> posted(std::vector<PzRecord> lines, int periodMonth);

// A text as a stored field of n bytes gives it back: blank-padded.
std::string stored(const std::string& text, size_t bytes);
// The shown amount: two decimals, grouped, right-aligned in 17 characters.
std::string amount17(double x);
// The screen's balance: "(借)" or "(贷)" and the amount right-aligned in 14.
std::string screenBalance(double x);
