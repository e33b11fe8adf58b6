// The inventory-report window: the category summary, the receipt, sales and issue
// detail lists and the stock ledger of the selected inventory month. The main menu stores the report's
// command in commandCode and shows the window; the activation sets up that report
// from the month files CHM, CHD and CHB and paints its first page.
//
// The handlers live in several files by concern: qor15.cpp (controls and the
// activation with its common start and the order tables), qor15_category.cpp (the
// category summary's data, painter and scrolling), qor15_lists.cpp (the sales and
// issue detail lists), qor15_receipts.cpp (the receipt detail lists),
// qor15_painters.cpp (row painters, text forms and scrolling of the detail-list grid)
// qor15_print_category.cpp (the printed category summary),
// qor15_print_summaries.cpp (the printed sales and issue summaries),
// ../printing/qor15_print_lists.cpp (the printed detail lists),
// qor15_print_ledger.cpp (the printed stock ledger), qor15_ledger.cpp (the stock ledger of one item, continued through the following
// months) and qor15_exits.cpp (the exits).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/module1.h"
#include "platform/forms/forms.h"
#include "data/work_list.h"

class Qor15 : public plat::Form {
 public:
  Qor15(plat::Application& app, Module1& m);

  // Commands this window serves.
  static constexpr std::int16_t kCategorySummary = 642, kReceiptList = 644, kSalesList = 645,
                                kIssueList = 648, kStockLedger = 646, kMonthSales = 643,
                                kMonthIssues = 647, kYearSales = 693, kYearIssues = 697;
  static constexpr int kCategoryRows = 11, kListRows = 12, kLedgerRows = 14, kSummaryRows = 10;
  // The window's width in twips; the detail lists' and the category summary's grids need more.
  static constexpr int kWindowWidth = 12135, kDetailListWidth = 13620, kCategoryWidth = 14700;

  // ---- events ----
  void Form_Activate();
  void bk3_Click();
  void gd1_Change();
  void gd3_Change();
  void an1_Click();
  void an3_Click();
  void dq25_KeyDown(int& keyCode, int shift);
  void dy1_Click();
  void dy2_Click();
  void gd2_Change();
  void an2_Click();
  void bk4_Click();
  void dy4_Click();
  void dy3_Click();
  void gd4_Change();
  void an4_Click();

  // ---- public methods, called only by the window itself ----
  // Category summary row r into screen row s.
  void paintCategoryRow(int r, int s);
  // Summary row r into screen row s.
  void paintSummaryRow(int r, int s);
  // The kinds of detail-list row, one for each document kind the grid shows.
  enum class ListRow {
    issue,            // issue lists
    sales,            // sales detail and department lists
    salesSummary,     // sales month and day summaries
    valuedReceipt,    // receipt kinds 2 and 6
    costedReceipt,    // receipt kinds 1 and 3
    countAdjustment,  // receipt kind 4
    countResult,      // receipt kind 5
  };
  // Data row j into screen row s as a row of that kind.
  void paintListRow(ListRow kind, int j, int s);
  // Data rows from `first` on into the screen rows, as many as the screen holds.
  void showListRows(ListRow kind, int first);
  // The kind of row of the list on screen; none when no list is chosen.
  std::optional<ListRow> listRowKind() const;
  // Totals line of a receipt list of the given kind.
  void showReceiptTotals(int kind);
  // The kinds of printed detail list, one for each sheet layout.
  enum class PrintedList {
    purchaseReceipts,  // receipt kind 1
    productReceipts,   // receipt kind 3
    countAdjustments,  // receipt kind 4
    countResults,      // receipt kind 5
    valuedReceipts,    // receipt kinds 2 and 6
    issues,
    sales,
  };
  // Stock-ledger row i into grid row s.
  void paintLedgerRow(int i, int s);
  // Appends the ledger lines of currentItemCode from the CHD file open as file 9.
  void appendLedgerLines();
  // Ends a full page of the printed ledger at printed line `line` with the carry line
  // of ledger row i and starts the next page; the next line printed is its line 1.
  void breakLedgerPage(int i, int line);

  // Text forms of the grids and their printouts: an amount with digit grouping; a
  // price or cost of the detail lists; the stock ledger's price or cost, four decimals
  // below 1000 and two from 1000 on, without grouping (its size decides when absolute,
  // else its signed value); a quantity as its plain number.
  static std::string amountText(double x, std::size_t width = 15);
  static std::string priceText(double x, std::size_t width = 13);
  static std::string ledgerPrice(double x, std::size_t width, bool absolute = true);
  static std::string quantityText(double x, std::size_t width = 9);

  // ---- report state ----
  WorkList<std::int16_t> rowNumber1, rowNumber2, rowNumber3;
  WorkList<std::string> rowText1, rowText2, rowText3, rowText4, rowText5;
  WorkList<double> rowValue1, rowValue2, rowValue3, rowValue4, rowValue5, rowValue6, rowValue7,
      rowValue8, rowValue9, rowValue10, rowValue11;
  std::int16_t entryCount = 0;
  WorkList<std::string> entryName;
  WorkList<double> summaryMonthSettlement, summaryMonthCost, summaryYearSettlement, summaryYearCost;
  double reportTotal1 = 0, reportTotal2 = 0, reportTotal3 = 0, reportTotal4 = 0,
         reportTotal5 = 0, reportTotal6 = 0, reportTotal7 = 0, reportTotal8 = 0,
         reportTotal9 = 0, reportTotal10 = 0, reportTotal11 = 0, reportTotal12 = 0,
         reportTotal13 = 0, reportTotal14 = 0, reportTotal15 = 0;
  // Order tables: document lines in item-code order with their codes, catalogue
  // items in code order with their codes.
  WorkList<std::int16_t> lineOrder, itemOrder;
  WorkList<std::string> lineItemCode, orderedItemCode, orderedItemName, workMark;
  WorkList<std::int16_t> workLinks;
  std::int16_t nextLedgerLine = 0, nextLedgerRow = 0;
  std::string currentItemCode, receiptKindName, chosenEntryName;
  std::int16_t listMode = 0, listKindCode = 0, nextListRow = 0, otherIssuesChosen = 0;
  std::int16_t listDocumentType1 = 0, listDocumentType2 = 0;
  double printLineHeight = 0;
  // The chosen item's catalogue record as the ledger read it, and the issue amount
  // of the month being printed.
  ChmRecord ledgerItem;
  double monthIssueAmount = 0;

  // ---- category summary frame ----
  plat::Frame fm1{*this, "fm1", ""};
  plat::Label aq1{*this, "aq1", "存货分类进销存明细表"};
  plat::Label aq11{*this, "aq11", ""}, aq12{*this, "aq12", ""}, aq13{*this, "aq13", ""};
  // The form's own column heads, each under the number of its column's array.
  plat::ControlArray<plat::Label> bqHead{*this, "bqHead"};
  plat::ControlArray<plat::Label> bq1{*this, "bq1"}, bq2{*this, "bq2"}, bq3{*this, "bq3"},
      bq4{*this, "bq4"}, bq5{*this, "bq5"}, bq6{*this, "bq6"}, bq7{*this, "bq7"},
      bq8{*this, "bq8"}, bq9{*this, "bq9"}, bq10{*this, "bq10"};
  plat::Label aq3{*this, "aq3", ""}, aq4{*this, "aq4", ""}, aq5{*this, "aq5", ""},
      aq6{*this, "aq6", ""}, aq7{*this, "aq7", ""}, aq8{*this, "aq8", ""}, aq9{*this, "aq9", ""},
      aq10{*this, "aq10", ""};
  plat::ScrollBar gd1{*this, "gd1"};
  plat::CommandButton dy1{*this, "dy1", "打印明细表"};
  plat::CommandButton an1{*this, "an1", "退 出"};

  // ---- sales and issue summaries frame ----
  plat::Frame fm2{*this, "fm2", ""};
  plat::Label Lq21{*this, "Lq21", ""}, lq5{*this, "lq5", ""}, lq6{*this, "lq6", ""},
      lq7{*this, "lq7", ""};
  plat::Label Label26{*this, "Label26", "月"};
  plat::Label Lq8{*this, "Lq8", ""};
  // The form's own heads of the figure columns, each under the number of its
  // column's array, and the two bands over them (the month's, the year's).
  plat::ControlArray<plat::Label> lqHead{*this, "lqHead"}, lqBand{*this, "lqBand"};
  plat::ControlArray<plat::Label> lq1{*this, "lq1"}, lq2{*this, "lq2"}, lq3{*this, "lq3"},
      lq4{*this, "lq4"}, lq15{*this, "lq15"}, lq16{*this, "lq16"}, lq17{*this, "lq17"};
  plat::Label lq12{*this, "lq12", ""}, lq13{*this, "lq13", ""}, lq14{*this, "lq14", ""},
      lq18{*this, "lq18", ""}, lq19{*this, "lq19", ""}, lq20{*this, "lq20", ""};
  plat::ScrollBar gd2{*this, "gd2"};
  plat::CommandButton dy2{*this, "dy2", "打 印"};
  plat::CommandButton an2{*this, "an2", "退 出"};

  // ---- detail-list frames ----
  plat::Frame fm3{*this, "fm3", ""};
  plat::Frame Fm33{*this, "Fm33", ""};
  plat::Label dq13{*this, "dq13", ""}, dq14{*this, "dq14", ""}, dq15{*this, "dq15", ""},
      dq16{*this, "dq16", ""}, dq22{*this, "dq22", ""}, dq23{*this, "dq23", ""};
  plat::Label dq1{*this, "dq1", ""}, dq2{*this, "dq2", ""}, dq3{*this, "dq3", ""},
      dq4{*this, "dq4", ""}, dq5{*this, "dq5", ""}, dq6{*this, "dq6", ""}, dq7{*this, "dq7", ""},
      dq8{*this, "dq8", ""}, dq9{*this, "dq9", ""}, dq17{*this, "dq17", ""},
      dq18{*this, "dq18", ""};
  plat::ControlArray<plat::Label> cq1{*this, "cq1"}, cq2{*this, "cq2"}, cq3{*this, "cq3"},
      cq4{*this, "cq4"}, cq5{*this, "cq5"}, cq6{*this, "cq6"}, cq7{*this, "cq7"},
      cq8{*this, "cq8"}, cq9{*this, "cq9"}, cq10{*this, "cq10"}, cq11{*this, "cq11"};
  plat::Label dq10{*this, "dq10", " 合 计"};
  plat::Label dq11{*this, "dq11", ""}, dq12{*this, "dq12", ""}, dq19{*this, "dq19", ""},
      dq20{*this, "dq20", ""}, dq24{*this, "dq24", ""};
  plat::ScrollBar gd3{*this, "gd3"};
  plat::ListBox bk3{*this, "bk3"};
  plat::TextBox dq25{*this, "dq25", ""};
  plat::Label dq26{*this, "dq26", "日"};
  plat::CommandButton dy3{*this, "dy3", "打印明细表 "};
  plat::CommandButton an3{*this, "an3", "退 出"};

  // ---- stock-ledger frames ----
  plat::Frame fm4{*this, "fm4", ""};
  plat::Frame fm44{*this, "fm44", ""};
  plat::Label eq0{*this, "eq0", "存货明细账"};
  plat::Label eq1{*this, "eq1", ""}, eq16{*this, "eq16", ""}, eq17{*this, "eq17", ""};
  plat::Label eq3{*this, "eq3", ""}, eq4{*this, "eq4", ""}, eq5{*this, "eq5", ""},
      eq6{*this, "eq6", ""}, eq7{*this, "eq7", ""}, eq8{*this, "eq8", ""}, eq9{*this, "eq9", ""},
      eq10{*this, "eq10", ""}, eq11{*this, "eq11", ""}, eq12{*this, "eq12", ""},
      eq13{*this, "eq13", ""}, eq14{*this, "eq14", ""}, eq15{*this, "eq15", ""};
  plat::ControlArray<plat::Label> wq0{*this, "wq0"}, wq1{*this, "wq1"}, wq2{*this, "wq2"},
      wq3{*this, "wq3"}, wq4{*this, "wq4"}, wq5{*this, "wq5"}, wq6{*this, "wq6"},
      wq7{*this, "wq7"}, wq8{*this, "wq8"}, wq9{*this, "wq9"}, wq10{*this, "wq10"},
      wq11{*this, "wq11"};
  // The form's own captions: the column heads over the grid, the captions of the
  // item heading, of the opening line and of the total line.
  plat::ControlArray<plat::Label> eqHead{*this, "eqHead"};
  plat::ControlArray<plat::Label> eqCaption{*this, "eqCaption"};
  plat::ScrollBar gd4{*this, "gd4"};
  plat::ListBox bk4{*this, "bk4"};
  plat::CommandButton dy4{*this, "dy4", "打印明细账"};
  plat::CommandButton an4{*this, "an4", "退 出"};

 private:
  void layOut();
  void wire();

  // Activation set-ups.
  void setUpCategorySummary();
  void setUpDetailHeads();
  void setUpReceiptList();
  // The heads and totals shared by the sales and the issue list, which list the
  // documents of the two types given.
  void setUpOutgoingList(const char* title, const char* priceHead, const char* settlementHead,
                         std::int16_t documentType1, std::int16_t documentType2);
  void setUpSalesList();
  void setUpIssueList();
  // Entries 1 to count of the entry list: CHB's selling or issuing departments, their
  // numbers in rowNumber3 and their names in entryName.
  void takeDepartmentEntries(int count, bool selling);
  // Lists entries 1 to count in bk3, then the order tables and the first entry.
  void offerEntries(int count);
  void fillOrderTables();
  void selectFirstEntry();
  void setUpStockLedger();
  void setUpSummary();
  void setUpMonthSummary(bool sales);
  void setUpYearSummary(bool sales);
  void clearSummaryScreen();
  // "确实要打印吗？" with the title; Yes starts the job with its document name.
  bool confirmPrint(const std::string& title, const std::string& documentName,
                    int defaultButton);
  void buildDateOrder();
  void clearLedgerScreen();
  void walkFollowingMonths();
  void printLedgerHead();
  // Printed detail lists (in the printing folder).
  void printListHead(double titleX, const std::string& title, int companyTab, int periodTab, int unitTab);
  void printRule(double x0, int count);
  void printList(PrintedList kind);
  void printIssueOrSalesHead(const std::string& title);
  void ledgerBand(int k);

  // Detail-list builds.
  void buildSalesOrIssueList();
  void buildReceiptList();
  // Takes the month's lines of the list (or of one day of the sales), totals,
  // groups a summary by item and shows the first page with its totals line.
  void takeLines(bool oneDay, double day);
  void clearRow(int r);
  void emptyListRows();
  void clearListScreen();
  void clearCategoryScreen();
  // Reads the catalogue record of currentItemCode into `item` (blank when not found) by
  // the forward search from position `from`; returns the position found (or `from`).
  int findItem(int from, ChmRecord& item);
  // Finds the document line's item from pos on and fills row `row`'s date, document
  // number, item code, name, model and unit; returns where the item was found.
  int fillDocumentRow(int row, const ChdRecord& line, int pos, ChmRecord& item);
  // Walks the month's document lines in item-code order: each line that `takes`
  // accepts fills the next list row through fillDocumentRow and goes to `add` with its
  // row and its item. Returns the number of rows filled.
  int listDocumentLines(const std::function<bool(const ChdRecord&)>& takes,
                        const std::function<void(int row, const ChdRecord& line, const ChmRecord& item)>& add);
  void showList(ListRow kind);

  Module1& m_;
};
