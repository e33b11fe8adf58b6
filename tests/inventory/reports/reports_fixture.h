// Runs of the whole program for the inventory-report window: books started through
// the program's own 起用年月 (March 2009), then the inventory month written between
// runs with the record codecs as data processing leaves it (catalogue with order
// links and totals record, document lines with unit costs and code and date links,
// category and department records, the lpfs period with its counts), and qor15 opened through the
// main menu as a user does.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/module1.h"
#include "data/records.h"
#include "inventory/reports/qor15.h"
#include "support/program_runs_test.h"

namespace inventory_reports {

// A catalogue item; figures by ChmFigure index.
struct Item {
  std::string code, name, model, unit;
  std::vector<std::pair<ChmFigure, double>> figures;
};

// A document line as data processing leaves it.
struct Line {
  int type = 0;
  int day = 1;
  std::string number, code;
  double price = 0, quantity = 0, other = 0, cost = 0, vat = 0;
  int department = 0;
  int month = 0;
};

struct Category {
  std::string name, first, last;
  double openingEstimated = 0, opening = 0, receipts = 0, issueCost = 0, issueSettlement = 0,
         countDifference = 0, estimated = 0;
};

// A month after the selected one: its lpfs period record and its CHD lines.
struct FollowingMonth {
  int period, year, month;
  std::vector<Line> lines;
  // Items counted in lpfs (codes F001, F002, ...) and the catalogue's totals record
  // after them (a CHM file is written only when there are totals).
  int items = 0;
  std::vector<std::pair<ChmFigure, double>> totals{};
};

class ReportsTest : public ProgramRunsTest {
 protected:
  // Written by openMonth along with the selected month (March 2009, period 1), which
  // openMonth then chooses from the month list.
  std::vector<FollowingMonth> following;

  // Starts the books (first run), writes the month and runs the program again. Items
  // are stored in the order given; the order links sort them by code, and the lines
  // are linked in code order (stable by record number) and in date order.
  void openMonth(const std::vector<Item>& items, const std::vector<Line>& lines,
                 const std::vector<Category>& categories = {},
                 const std::vector<std::pair<int, std::string>>& selling = {},
                 const std::vector<std::pair<int, std::string>>& issuing = {},
                 const std::vector<std::pair<ChmFigure, double>>& totals = {});
  // Chooses March, period 1, from the inventory month list, as a user looks back
  // from a later latest month (the continuous months asked about are left off).
  void chooseMarch();
  // Changes lpfs record r between runs (a period's counts, the latest period).
  void changeLpfs(int r, const std::function<void(LpfsRecord&)>& change);
  // Unlocked as the module password would, then the menu entry of command.
  void open(int command);

  Qor15& qor15() { return static_cast<Qor15&>(program->app().form("qor15")); }
  std::string caption(const std::string& ref) { return user->caption(ref); }
  bool visible(const std::string& ref) { return user->visible(ref); }
  std::vector<std::string> entries();
  // Detail-list screen row r (1 to 12): cq1 to cq11.
  std::vector<std::string> listRow(int r);
  // Category summary screen row r (1 to 11): bq1 to bq10.
  std::vector<std::string> categoryRow(int r);
  // Stock-ledger grid row r (1 to 14): wq0 to wq11.
  std::vector<std::string> ledgerRow(int r);
};

// Every item of a printed job lies within its sheet: nothing runs past the bottom.
void expectWithinSheets(const plat::RecordingPrinter::Job& job);
// The texts printed at x on a page, trimmed, in print order.
std::vector<std::string> textsAt(const plat::RecordingPrinter::Page& page, double x);

}  // namespace inventory_reports
