// The comparison window: the opening, period and closing figures of the level-one
// accounts (31), of the sub-accounts of the account chosen in the ledger window (32,
// 33), of every account (34) and of the receivable/payable units (411), each in a
// 19-row grid with a totals row; and under 413 the management-item summary of the
// managed account clicked in a list, in an 11-row grid. Both print on the default
// printer. Under 32 and 33 the exit returns to the ledger window, else to the main
// window.
//
// The handlers live in several files by concern:
//   qor9.cpp              controls, layout, wiring, the activation's dispatch
//   qor9_tables.cpp       the comparison tables of 31, 32, 33, 34 and 411
//   qor9_items.cpp        the management-item summary of 413 (list, click, sums)
//   qor9_screen.cpp       the two grids, their scrolling and the two exits
//   qor9_print.cpp        the printed comparison tables (dy1, breakComparisonPage)
//   qor9_items_print.cpp  the printed management-item summary (dy2)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/report_form.h"
#include "common/row_grid.h"
#include "data/module1.h"
#include "platform/forms/forms.h"
#include "platform/printer.h"
#include "data/work_list.h"

class Qor9 : public ReportForm {
 public:
  Qor9(plat::Application& app, Module1& m);

  // Commands this window serves.
  static constexpr std::int16_t kLevel1 = 31, kDetail = 32, kLevel3 = 33, kAll = 34,
                                kUnits = 411, kItems = 413;
  static constexpr int kTableRows = 19;
  static constexpr int kSummaryRows = 11;
  // Table lines a printed page holds before the new-page procedure runs.
  static constexpr int kLinesPerPage = 38, kLinesPerPageAll = 53;

  static constexpr const char* kPrintTitle = "发生额及余额对照表";
  static constexpr const char* kItemPrintTitle = "管理项目汇总表";

  // ---- events ----
  void Form_Activate();
  void gd_Change();
  void Li1_Click();
  void gd1_Change();
  void an1_Click();
  void an2_Click();
  void dy1_Click();
  void dy2_Click();

  // ---- public methods that only the window calls ----
  // New page of the printed tables of 31, 32, 33 and 411, or of the all-accounts table (34).
  void breakComparisonPage(bool allAccounts);
  void paintComparisonRow(long dataRow, int screenRow);
  void paintSummaryAmountCells(long dataRow, int screenRow);  // the amount cells only

  // ---- window fields: the comparison tables ----
  // An account of the month's chart, or a row of a comparison table.
  struct ComparisonRow {
    std::string code, name;
    double openingDebit = 0, openingCredit = 0, periodDebit = 0, periodCredit = 0,
           closingDebit = 0, closingCredit = 0;
  };
  WorkList<ComparisonRow> chartRows;  // by ZH record
  WorkList<ComparisonRow> tableRows;  // 1 to nextTableRow - 1
  // Rows + 1 (413: managed accounts + 1).
  std::int16_t nextTableRow = 1;
  double columnTotal1 = 0, columnTotal2 = 0, columnTotal3 = 0, columnTotal4 = 0,
         columnTotal5 = 0, columnTotal6 = 0;
  // 33: the level-one account above the chosen account; 413: the clicked account.
  std::string headingAccountCode, headingAccountName;

  // ---- window fields: the management-item summary ----
  // The accounts marked "z", in the order of the list Li1 (entry e is account e + 1).
  struct ManagedAccount {
    std::string code, name;
  };
  WorkList<ManagedAccount> managedAccounts;
  // The management items by HG record, with their sums of the year's earlier months.
  struct Item {
    std::string code, name;
    double priorMonthsDebit = 0, priorMonthsCredit = 0;
  };
  WorkList<Item> items;
  double cumulativeNetTotal = 0;
  WorkList<std::string> accountByItem;
  WorkList<std::string> lineAccountCodes, lineItemCodes;
  WorkList<double> lineDebits, lineCredits;
  std::int16_t nextLine = 1;
  WorkList<double> debitByItem, creditByItem;
  WorkList<std::string> itemCodes, itemNames;
  WorkList<double> itemDebits, itemCredits, itemNetAmounts, itemCumulativeNet;
  std::int16_t nextItemRow = 1;

  // ---- print state ----
  std::int16_t pageNumber = 1;
  double printLineHeight = 350;

  // ---- comparison screen ----
  plat::Label bq29{*this, "bq29", ""};
  plat::Label bq27{*this, "bq27", ""};
  plat::Label bq30{*this, "bq30", ""};
  plat::Label bq26{*this, "bq26", ""};
  plat::Label Label1{*this, "Label1", "年"};
  plat::Label bq28{*this, "bq28", ""};
  plat::Label Label2{*this, "Label2", "月"};
  plat::Label Label3{*this, "Label3", "单位：元"};
  plat::Label bq9{*this, "bq9", ""};
  plat::Label Label4{*this, "Label4", "            期初余额"};
  plat::Label Label5{*this, "Label5", "            本期发生额"};
  plat::Label Label6{*this, "Label6", "            期末余额"};
  plat::Label Label7{*this, "Label7", "    借方"};
  plat::Label Label8{*this, "Label8", "     贷方"};
  plat::Label Label9{*this, "Label9", "     借方"};
  plat::Label Label10{*this, "Label10", "     贷方"};
  plat::Label Label11{*this, "Label11", "    借方"};
  plat::Label Label12{*this, "Label12", "     贷方"};
  plat::ControlArray<plat::Label> bq1{*this, "bq1"};
  plat::ControlArray<plat::Label> bq2{*this, "bq2"};
  plat::ControlArray<plat::Label> bq3{*this, "bq3"};
  plat::ControlArray<plat::Label> bq4{*this, "bq4"};
  plat::ControlArray<plat::Label> bq5{*this, "bq5"};
  plat::ControlArray<plat::Label> bq6{*this, "bq6"};
  plat::ControlArray<plat::Label> bq7{*this, "bq7"};
  plat::ControlArray<plat::Label> bq8{*this, "bq8"};
  plat::Label Label13{*this, "Label13", "      合    计"};
  plat::Label bq11{*this, "bq11", ""};
  plat::Label bq12{*this, "bq12", ""};
  plat::Label bq13{*this, "bq13", ""};
  plat::Label bq14{*this, "bq14", ""};
  plat::Label bq15{*this, "bq15", ""};
  plat::Label bq16{*this, "bq16", ""};
  plat::ScrollBar gd{*this, "gd"};
  plat::CommandButton dy1{*this, "dy1", "打 印"};
  plat::CommandButton an1{*this, "an1", "退 出"};

  // ---- summary screen (frame fm1) ----
  plat::Frame fm1{*this, "fm1", ""};
  plat::Label Label14{*this, "Label14", "管理项目汇总表"};
  plat::Label Label15{*this, "Label15", " 账户："};
  plat::Label wq5{*this, "wq5", ""};
  plat::Label wq9{*this, "wq9", ""};
  plat::Label Label16{*this, "Label16", "年"};
  plat::Label wq10{*this, "wq10", ""};
  plat::Label Label17{*this, "Label17", "月"};
  plat::Label Label18{*this, "Label18", "单位：元"};
  plat::Label Label19{*this, "Label19", "点击查阅管理账户:"};
  plat::ListBox Li1{*this, "Li1"};
  plat::Label Label20{*this, "Label20", "项 目"};
  plat::Label Label21{*this, "Label21", "借方数"};
  plat::Label Label22{*this, "Label22", "贷方数 "};
  plat::Label Label23{*this, "Label23", "本期净发生额"};
  plat::Label Label24{*this, "Label24", "累计净发生额"};
  plat::ControlArray<plat::Label> wq1{*this, "wq1"};
  plat::ControlArray<plat::Label> wq2{*this, "wq2"};
  plat::ControlArray<plat::Label> wq3{*this, "wq3"};
  plat::ControlArray<plat::Label> wq4{*this, "wq4"};
  plat::ControlArray<plat::Label> lq4{*this, "lq4"};
  plat::Label Label25{*this, "Label25", "合 计"};
  plat::Label wq6{*this, "wq6", ""};
  plat::Label wq7{*this, "wq7", ""};
  plat::Label wq8{*this, "wq8", ""};
  plat::Label lq5{*this, "lq5", ""};
  plat::ScrollBar gd1{*this, "gd1"};
  plat::CommandButton dy2{*this, "dy2", "打  印"};
  plat::CommandButton an2{*this, "an2", "退  出"};

  // bq1 to bq8, and wq1, wq2, wq3, wq4, lq4.
  RowGrid tableGrid{gd, kTableRows};
  RowGrid summaryGrid{gd1, kSummaryRows};

 private:
  void layOut();
  void wire();

  // Tables (qor9_tables.cpp).
  void clearWorkLists(long count);
  void loadChart();
  void selectRows();
  void unitTable();
  void tableTotals();
  void tableCaptions();

  // Summary (qor9_items.cpp).
  void prepareSummary();
  void computeSummary(int entry);
  void clearSummaryRows();

  // Screen (qor9_screen.cpp).
  void showTable();
  void paintTableRow(int dataRow, int screenRow);
  void paintSummaryRow(int dataRow, int screenRow);
  void clearTableTotals();
  void clearSummaryTotals();

  // Printing (qor9_print.cpp, qor9_items_print.cpp).
  void printTitle(double y);
  void printHead(bool verticalRules);
  void rowRules(double y1, double y2);

  Module1& m_;
};
