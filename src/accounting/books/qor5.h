// The ledger window: the general ledger, the detail ledgers, the journals and the
// auxiliary ledgers of units and items, built from the month files into the window's
// book rows (also across the following accounting months) and shown in a 19-row
// grid; the account choice for the comparison tables; and the printed general and
// detail ledgers, one account at a time or every listed account.
//
// The handlers live in several files by concern:
//   qor5.cpp          controls, layout, wiring
//   qor5_lists.cpp    the activation: the selection list of every command
//   qor5_walk.cpp     the book rows, the line collector collectAccountLines and the month walk
//   qor5_general.cpp  the general ledger (42)
//   qor5_detail.cpp   the detail ledger (44) and the journal (45)
//   qor5_aux.cpp      the unit (412) and item (414) ledgers with their collector collectUnitOrItemLines
//   qor5_compare.cpp  choosing the account for the comparison tables (32, 33)
//   qor5_grid.cpp     the cell painters, the footer and the scroll repaint
//   qor5_exit.cpp     back to the list and exit to the main window
//   qor5_page.cpp     what the printed ledgers share: head font, company line, rules
//   qor5_print_detail.cpp  the printed detail ledger (printDetailLedger, breakDetailLedgerPage)
//   qor5_print_general.cpp the printed general ledger (printGeneralLedgerPage)
//   qor5_printall.cpp printing every listed account (dy2)
// The print button dy1 of the book view prints the book on screen; its handler and
// the printers of the journal and the auxiliary ledgers belong in
// src/accounting/auxprint/ as further files of this class: they add their
// declarations to this class and the wiring of dy1 to wire().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <string>
#include <vector>

#include "common/report_form.h"
#include "common/row_grid.h"
#include "data/module1.h"
#include "platform/forms/forms.h"
#include "platform/printer.h"
#include "data/work_list.h"

class Qor5 : public ReportForm {
 public:
  Qor5(plat::Application& app, Module1& m);

  // Commands this window serves.
  static constexpr std::int16_t kDetailComparison = 32, kLevel3Comparison = 33,
                                kGeneralLedger = 42, kDetailLedger = 44, kJournal = 45,
                                kUnitLedger = 412, kItemLedger = 414;
  // The continuing-months choice of the accounting month list.
  static constexpr std::int16_t kContinuousMonths = 88;
  // Screen rows of the book grid.
  static constexpr int kScreenRows = 19;
  // Labels of the total rows.
  static constexpr const char* kMonthMovement = "    本月发生";
  static constexpr const char* kMonthTotal = "    本月合计";
  static constexpr const char* kCumulative = "    累    计";
  static constexpr const char* kGeneralNote = "总分类账从选择的管理年月开始，至本年12月或当前月结止。 ";

  // ---- events ----
  void Form_Activate();
  void bk_Click();
  void gd_Change();
  void an2_Click();
  void an3_Click();
  void dy2_Click();
  void dy1_Click();  // print the book on screen (src/accounting/auxprint)

  // ---- public methods that only the window calls ----
  void collectAccountLines();  // the account's voucher lines of the open month, in date order
  void collectUnitOrItemLines();  // the unit's or item's voucher lines of the open month, in date order
  // Appends voucher line p to the book as its next row (a line without a month is of
  // the open month), with the balance carried on from the row before, and adds its
  // amounts to the month's totals. Gives the row.
  int appendBookRow(const PzRecord& p);
  void paintDebitCell(int row, int screenRow);   // debit cell of a screen row from a book row
  void paintCreditCell(int row, int screenRow);   // credit cell
  void paintBalanceCell(int row, int screenRow);   // balance cell
  void showOpeningAndFooter();  // opening balance and footer labels
  void printDetailLedger();  // printed detail ledger of the book rows (one print job)
  // Page break of the printed detail ledger after book row `row`, in line slot `slot`
  // of the full page; the next page's rows start at slot 1.
  void breakDetailLedgerPage(int row, int slot);
  void printGeneralLedgerPage();  // printed general ledger of the book rows (one page)
  // Where the printed unit and item ledgers are on their page: the printed line and the
  // lines since the last rule (a rule follows every fifth).
  struct AuxPageLines {
    int line = 13;
    int sinceRule = 0;
  };
  void breakAuxLedgerPage(AuxPageLines& lines);  // page break of the printed unit and item ledgers
  void printUnitLedgerBody(AuxPageLines& lines);  // body and closing of the printed unit ledger
  void printItemLedgerBody(AuxPageLines& lines);  // body and closing of the printed item ledger
  void breakJournalPage(int slot);  // page break of the printed journal in line slot `slot`

  // ---- window fields: lists behind bk ----
  // An account of the lists: trimmed code, shown name and, under 44 and 45, its
  // opening amounts.
  struct ListedAccount {
    std::string code, name;
    double openingDebit = 0, openingCredit = 0;
  };
  // Entries 1 to nextAuxEntry - 1: the listed accounts (42, 44, 45, 32, 33); under 412
  // the leaf accounts and under 414 the whole chart, which name each line's account.
  WorkList<ListedAccount> listedAccounts;
  std::int16_t nextAuxEntry = 1;
  // A unit (412) or item (414) of the list: code and name as listed, the opening
  // balance and, for an item, its amounts of the earlier months of the year.
  struct ManagementEntry {
    std::string code, name;
    double openingBalance = 0, priorMonthsDebit = 0, priorMonthsCredit = 0;
  };
  // Entries 1 to nextManagementEntry - 1.
  WorkList<ManagementEntry> managementEntries;
  std::int16_t nextManagementEntry = 1;
  WorkList<std::int16_t> entryRecordNumbers;
  WorkList<std::string> entryFullNames;
  WorkList<std::string> unitAddresses, unitBanks, unitBankAccounts;
  // Entry k: the record number of the line that is k-th in date order in the voucher
  // file open as file number 2; 0 = no line.
  WorkList<std::int16_t> dateOrderLinks;
  // While 打印全部 prints the detail ledgers: the month's lines decoded once, and
  // for each account the date-order positions of its lines, so that each book
  // visits its own lines only (collectAccountLines gives the same rows either way).
  struct LinesByAccount {
    std::string path;
    long count = 0;
    // The lines' records as stored, decoded one at a time as a book takes them: the
    // month decoded whole would hold several times the file in memory.
    std::string records;
    PzRecord record(long k) const {
      return PzRecord::decode(records.substr(static_cast<size_t>(k - 1) * PzRecord::kLength, PzRecord::kLength));
    }
    std::unordered_map<std::string, std::vector<long>> positions;
    // The open chart decoded once, and each code's record numbers in chart order,
    // for the parents named in each book's head.
    std::string chartPath;
    std::vector<ZhRecord> chart;
    std::unordered_map<std::string, std::vector<long>> chartPositions;
  };
  std::unique_ptr<LinesByAccount> printAllLines;
  void indexLinesByAccount();
  void parentAccountsFromIndex(const std::string& level1, const std::string& level2, bool levelThree);

  // The account, unit or item whose book is shown or printed: its code, its name, for
  // an account its name with its parents' ("银行存款-建设银行-美元户"), and its opening
  // balance (debit positive; the credit pair folded into it).
  struct Book {
    std::string code, name, fullName;
    double openingBalance = 0, openingCredit = 0;
  };
  Book book;

  // ---- the book: rows 1 to nextBookRow - 1; bookRowBalance(0) is the opening ----
  WorkList<std::int16_t> bookRowYear, bookRowPeriodMonth, bookRowDay, bookRowMonth,
      bookRowVoucherNumber;
  WorkList<std::string> bookRowCategory, bookRowSummary, bookRowAccountName;
  WorkList<double> bookRowDebit, bookRowCredit, bookRowBalance;
  int nextBookRow = 0;
  double monthDebitTotal = 0, monthCreditTotal = 0;
  double yearDebitTotal = 0, yearCreditTotal = 0;
  double periodDebitTotal = 0, periodCreditTotal = 0;
  double subtotalDebit = 0, subtotalCredit = 0;
  int journalFirstRow = 1, journalStartDay = 1, journalEndDay = 31;
  std::int16_t linesAppended = 0;
  int walkOffset = 0;

  // ---- printing ----
  double runningDebit = 0, runningCredit = 0;
  int printAllIndex = 0;
  std::string generalAccountCode, generalAccountName, detailAccountCode, detailAccountName;
  double printLineHeight = 285;
  double cumulativeDebit = 0, cumulativeCredit = 0;
  int journalEndReached = 0;

  // ---- list view ----
  plat::Frame fm2{*this, "fm2", ""};
  plat::Label bq{*this, "bq", ""};
  plat::ListBox bk{*this, "bk"};
  plat::Label bq37{*this, "bq37", kGeneralNote};
  plat::CommandButton dy2{*this, "dy2", "打印全部"};
  plat::CommandButton an3{*this, "an3", "退   出"};

  // ---- book view ----
  plat::Frame fm1{*this, "fm1", ""};
  plat::Label bt1{*this, "bt1", ""};
  plat::TextBox wb10{*this, "wb10", ""};
  plat::Frame kj{*this, "kj", ""};
  plat::Label bq14{*this, "bq14", ""};
  plat::Label bq32{*this, "bq32", ""};
  plat::Label bq36{*this, "bq36", ""};
  plat::Label bb4{*this, "bb4", "年"};
  plat::Label bq38{*this, "bq38", ""};
  plat::Label bb5{*this, "bb5", "月"};
  plat::Label bq15{*this, "bq15", "单位：元"};
  // Column headings.
  plat::Label bb1{*this, "bb1", "年"};
  plat::Label bq16{*this, "bq16", "月"};
  plat::Label bq17{*this, "bq17", "日"};
  plat::Label bq18{*this, "bq18", " 类别"};
  plat::Label bq19{*this, "bq19", "  编号"};
  plat::Label bq20{*this, "bq20", "摘 要"};
  plat::Label bq21{*this, "bq21", "借方金额"};
  plat::Label bq22{*this, "bq22", "贷方金额"};
  plat::Label bq23{*this, "bq23", "余 额"};
  // The opening line.
  plat::Label bb2{*this, "bb2", ""};
  plat::Label bq24{*this, "bq24", ""};
  plat::Label bq25{*this, "bq25", ""};
  plat::Label bq26{*this, "bq26", ""};
  plat::Label bq27{*this, "bq27", ""};
  plat::Label bq28{*this, "bq28", ""};
  plat::Label bq33{*this, "bq33", ""};
  plat::Label bq29{*this, "bq29", ""};
  plat::Label bq30{*this, "bq30", ""};
  plat::Label bq31{*this, "bq31", ""};
  // The 19 screen rows, one control array per column.
  plat::ControlArray<plat::Label> wb0{*this, "wb0"};
  plat::ControlArray<plat::Label> bq1{*this, "bq1"};
  plat::ControlArray<plat::Label> bq2{*this, "bq2"};
  plat::ControlArray<plat::Label> bq3{*this, "bq3"};
  plat::ControlArray<plat::Label> wb4{*this, "wb4"};
  plat::ControlArray<plat::Label> bq5{*this, "bq5"};
  plat::ControlArray<plat::Label> wb9{*this, "wb9"};
  plat::ControlArray<plat::Label> bq6{*this, "bq6"};
  plat::ControlArray<plat::Label> bq7{*this, "bq7"};
  plat::ControlArray<plat::Label> bq8{*this, "bq8"};
  plat::ScrollBar gd{*this, "gd"};
  // The footer line.
  plat::Label bb3{*this, "bb3", ""};
  plat::Label bq10{*this, "bq10", "                合         计"};
  plat::Label bq11{*this, "bq11", ""};
  plat::Label bq12{*this, "bq12", ""};
  plat::Label bq13{*this, "bq13", ""};
  // A unit's details under the footer.
  plat::Label bu1{*this, "bu1", ""};
  plat::Label bu2{*this, "bu2", ""};
  plat::Label bu3{*this, "bu3", ""};
  plat::Label bu4{*this, "bu4", ""};
  plat::Label bu5{*this, "bu5", ""};
  plat::Label bu6{*this, "bu6", ""};
  plat::CommandButton an2{*this, "an2", "退 出"};
  plat::CommandButton dy1{*this, "dy1", "打 印"};

  // The book grid: columns wb0, bq1, bq2, bq3, wb4, bq5, wb9, bq6, bq7, bq8.
  RowGrid grid{gd, kScreenRows};

 private:
  void layOut();
  void wire();

  // Activation (qor5_lists.cpp).
  // The open month's chart in record order, entries 1 to count: trimmed code, shown
  // name, journal flag and opening amounts of each account.
  struct ChartColumns {
    long count = 0;
    WorkList<std::string> codes, names, journalFlags;
    WorkList<double> openingDebits, openingCredits;
  };
  void commonHead();
  ChartColumns readChart();
  // The chart's codes with every parent's code emptied.
  WorkList<std::string> leafAccounts(const ChartColumns& chart);
  void listDetailOrJournal(bool journal, const ChartColumns& chart, const WorkList<std::string>& leafCodes);
  void addFullNameLines(const ChartColumns& chart);
  void listGeneral();
  void listUnits();
  void listItems(const ChartColumns& chart);
  void listComparison(bool level3);
  void loadDateOrderLinks();

  // Book rows and the month walk (qor5_walk.cpp).
  int listPosition() const;  // entry of bk chosen (from 1), 0 when none
  void clearBook();
  void clearBookRow(int r);
  void markRowAfterLast(bool withDay);
  enum class WalkFile { Chart, Vouchers };
  // Runs step for each accounting period after the selected one, with file number 1
  // (Chart) or 2 (Vouchers) and the period variables on that month. Stops before the
  // first January unless acrossYearEnd. Gives the selected month back at the end,
  // also when something fails on the way.
  void walkMonths(WalkFile file, bool acrossYearEnd, const std::function<void()>& step);
  void showBookView();
  void setUpScrollBar();

  // General ledger (qor5_general.cpp).
  void buildGeneralLedger();
  void generalLedgerRows();  // the rows of the book's account, the months walked
  void appendGeneralMonth(bool first);

  // Detail ledger and journal (qor5_detail.cpp).
  void takeDetailEntry(int e);
  void openAccountBook(int e);
  void buildDetailLedger();
  // The month's lines of the book's account and, when there are any, the month-total and
  // cumulative rows; runningForm: the cumulative row repeats the balance and the
  // month totals start again from 0 (the continuous form and print-all).
  void detailMonth(bool runningForm);
  void askJournalDays();
  void buildJournal();
  void dailyBalances();
  // Whether row j is the last of its day, on screen and in print alike.
  bool journalDayEnds(int j) const;
  void foldBeforeStartDay();
  int journalKey(int r) const;
  // Whether the journal of the latest month shows row r: no row past the end day.
  bool journalRowShown(int r) const;

  // Auxiliary ledgers (qor5_aux.cpp).
  void buildAuxLedger();

  // Comparison tables (qor5_compare.cpp).
  void handOverAccount();

  // The grid (qor5_grid.cpp).
  void paintRow(int r, int s);
  // Paints the book rows from row `from` on into the screen rows, up to 19 rows,
  // skipping the rows that `shown` rejects.
  void paintRows(int from, const std::function<bool(int)>& shown);
  void paintFirstPage() { paintRows(1, [](int) { return true; }); }

  // Printing (qor5_page.cpp, qor5_print_detail.cpp, qor5_print_general.cpp).
  // The reports' type with the title's bold 16 points.
  void pageHeadFont();
  void companyLine();
  void columnHeads();
  void verticalRules(double y1, double y2);
  void findParentAccounts();
  void detailPageHead();
  void detailRow(int j, int n);

  // Printed auxiliary ledgers and journal (src/accounting/auxprint).
  void characterRule();
  void auxColumnHeads();
  // A page's head down to the rule under the column heads: the title, then the line
  // naming the unit or item with the unit of money and the page.
  void auxPageHead(const std::string& title, const std::string& nameLine);
  void auxRowStart(int j);
  // Row j's amounts that are not zero in cents, printed in their columns and added to
  // the running totals and, with monthTotals, to yearDebitTotal and yearCreditTotal.
  void auxRowAmounts(int j, bool monthTotals);
  // One more line on the page; every fifth is followed by a rule, itself a line.
  void countAuxLine(AuxPageLines& lines);
  // A total line: the label at its column, both running amounts and a balance.
  void auxTotalLine(int labelColumn, const std::string& label, double debit, double credit, double balance);
  // The first page down to the opening line; the page counts start here.
  AuxPageLines auxFirstPageHead(const std::string& title, const std::string& label);
  void printJournal();
  void journalPageHead();
  // A line of the journal in the frame of slot n: label at 3400, amounts, balance.
  void journalTotalLine(int n, const std::string& label, double debit, double credit, const double* balance);

  Module1& m_;
};
