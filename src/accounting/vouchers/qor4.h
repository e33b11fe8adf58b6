// The voucher window: entering, correcting, deleting and printing the bookkeeping
// vouchers of the accounting month (command 21), with its five-row line grid and the
// pick lists of summaries, accounts, units and items; leaving it compacts the voucher
// file and posts the month. The same window runs the voucher pre-processing of the
// next month (263) and the month-end close (16) from its activation.
//
// The handlers live in several files by concern: qor4.cpp (controls, activation and
// set-up), qor4_save.cpp (save, delete, clear), qor4_lists.cpp (category box, month
// box, voucher list), qor4_header.cpp (day, number and footer boxes), qor4_grid.cpp
// (grid repaint and focus return), qor4_cells.cpp (summary, account-code and
// unit/item columns), qor4_amounts.cpp (debit and credit columns), qor4_totals.cpp
// (totals and amount in capitals), qor4_print.cpp (printing a voucher),
// qor4_picks.cpp (pick lists), qor4_leave.cpp (leaving the window),
// qor4_close.cpp (month-end close) and qor4_preprocess.cpp (pre-processing).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "accounting/voucher_categories.h"
#include "accounting/vouchers/posting.h"
#include "common/pop_up.h"
#include "data/module1.h"
#include "platform/forms/forms.h"
#include "data/work_list.h"

class Qor4 : public plat::Form {
 public:
  Qor4(plat::Application& app, Module1& m);

  // Commands this window serves.
  static constexpr std::int16_t kVouchers = 21, kPreprocessing = 263, kMonthEndClose = 16;
  // A voucher holds at most this many lines.
  static constexpr int kMaxLines = 80;

  // Status texts.
  static constexpr const char* kNoCategory = "未确定凭证类别！";
  static constexpr const char* kDayWrong = "凭证日期录入错！";
  static constexpr const char* kLoadedDayWrong = "凭证日期错！";
  static constexpr const char* kUnbalanced = "借方与贷方金额不相等！";
  static constexpr const char* kNumberWrong = "凭证编号错误！";
  static constexpr const char* kAuditedNoChange = "凭证已经审核,不能修改.";
  static constexpr const char* kAuditedNoDelete = "凭证已经审核,不能删除.";
  static constexpr const char* kNoDay = "未输入凭证日期！";
  static constexpr const char* kNumberTaken = "已有相同凭证编号！";
  static constexpr const char* kWrongAccount = "未输入正确账户编码";
  static constexpr const char* kFileFull = "本月凭证分录已达上限，不能再保存。";
  static constexpr const char* kCapitals = "金额大写：";
  // The close.
  static constexpr const char* kCloseWarning = "月度余额结转后，本月数据即不可更改。";
  static constexpr const char* kOpeningUnbalanced = "月初借方金额与月初贷方金额不平衡！  请更正后结转。";
  static constexpr const char* kCloseUnbookable =
      "有凭证分录的账户已删除或已设下级账户，不能记账！  请更正后结转。";
  // The report of lines that posting could not book.
  static constexpr const char* kUnbookedReport =
      "下列凭证有分录的账户已删除或已设下级账户，未能记账，请更正：";

  // ---- events ----
  void Form_Activate();
  // Header.
  void wb1_KeyDown(int& keyCode, int shift);
  void wb1_LostFocus();
  void wb3_KeyDown(int& keyCode, int shift);
  void wb3_LostFocus();
  void setFieldLimits();
  void footer_KeyDown(plat::TextBox& box, int& keyCode, int shift);  // wb40, wb42, wb44, wb43
  void wb40_LostFocus();
  void wb42_LostFocus();
  void wb44_LostFocus();
  void wb43_LostFocus();
  // Category box, month box, voucher list.
  void bk5_Click();
  void bk5_KeyDown(int& keyCode, int shift);
  void bq3_KeyDown(int& keyCode, int shift);
  void bq3_LostFocus();
  void Li1_Click();
  // Grid cells; row is the screen row 1 to 5 (wd41 .. wd45 and so on).
  void wd4_KeyDown(int row, int& keyCode, int shift);
  void wd4_LostFocus(int row);
  void wd3_Click(int row);
  void wb5_KeyDown(int row, int& keyCode, int shift);
  void wb5_LostFocus(int row);
  void wb6x_Click(int row);  // the account pick cells wb61 .. wb65
  void wc9_Click(int row);
  void pickCell_MouseDown(plat::TextBox& cell);
  void pickCell_MouseUp(plat::TextBox& cell);
  void wb6_KeyDown(int row, int& keyCode, int shift);
  void wb6_LostFocus(int row);
  void wb7_KeyDown(int row, int& keyCode, int shift);
  void wb7_LostFocus(int row);
  void gd_Change();
  // Pick lists.
  void Li2_DblClick();
  void Li2_KeyDown(int& keyCode, int shift);
  void Li2_LostFocus();
  void Li3_DblClick();
  void Li3_KeyDown(int& keyCode, int shift);
  void Li3_LostFocus();
  void Li4_DblClick();
  void Li4_KeyDown(int& keyCode, int shift);
  void Li4_LostFocus();
  void Li5_DblClick();
  void Li5_KeyDown(int& keyCode, int shift);
  void Li5_LostFocus();
  // Buttons.
  void an1_Click();  // 保 存
  void an5_Click();  // 删 除
  void an2_Click();  // 刷 新
  void dy1_Click();  // 打印记账凭证
  void an3_Click();  // 退 出
  void an4_Click();  // exit of the vacant-number frame
  void an4_KeyDown(int& keyCode, int shift);
  void fm2_MouseMove();  // the month-end close
  void yz2_KeyDown(int& keyCode, int shift);

  // ---- public methods ----
  void loadChartLeaves();  // loads the chart's leaf accounts
  // Posts the month; returns the voucher-line records that could not be booked.
  std::vector<long> postOpenMonth();
  void showTotals();   // totals and amount in capitals
  void focusAwaitedCell();   // the focus back to the awaited cell of the line being entered

  // ---- window-level state ----
  std::string voucherCategory = "   ";
  std::int16_t voucherNumber = 0, voucherDay = 0, voucherMonth = 0, loadedNumber = 0;
  std::string supervisorName, preparerName, cashierName, auditorName;
  std::int16_t attachmentCount = 0;
  std::int16_t nextSingleNumber = 1;
  // A line of the voucher on screen.
  struct VoucherLine {
    std::string summary;
    std::string accountCode, accountName;
    std::string accountTopName;  // the leaf's level-one name
    std::string accountSubName;  // "-" and the leaf's names below level one
    std::string managementCode, managementName;
    std::string managementKind;  // "x" a unit, "z" an item
    double debit = 0, credit = 0;
    std::int16_t inUse = 0;   // 99 once the line has an account
    std::int16_t record = 0;  // of a loaded voucher: the PZ record the line came from
  };
  WorkList<VoucherLine> lines;
  double debitTotal = 0, creditTotal = 0;
  std::int16_t currentLineNumber = 0, lineGridRow = 0, entryStep = 0;
  std::int16_t editingExisting = 0, nextLoadedLine = 0, loadedListIndex = 0;
  // A voucher of the month as the voucher list Li1 shows it: a run of lines of one
  // category and number in the voucher file.
  struct StoredVoucher {
    std::string category;
    std::int16_t number = 0, firstRecord = 0, lineCount = 0;
  };
  WorkList<StoredVoucher> storedVouchers;  // entries 1 to nextListEntry - 1
  std::int16_t nextListEntry = 1;
  // The voucher categories of lbfs (entries 1 to nextVoucherCategory - 1) with the
  // last number given in each; written back to lbfs when the window is left.
  WorkList<VoucherCategory> categories;
  // The common summaries of lbfs, entries 2 to nextCommonSummary - 1 as their records.
  WorkList<std::string> commonSummaries;
  WorkList<std::string> unitCodes, unitNames, itemCodes, itemNames, itemAccountCodes;
  WorkList<std::string> filteredItemCodes, filteredItemNames;
  std::int16_t nextFilteredItem = 0;
  std::int16_t postingNeeded = 0, linesBlanked = 0;
  std::int16_t pickLine = 0, pickRow = 0;
  // The pick lists give the keys back to the row's cell they fill (its summary or
  // account code), however they were opened.
  PopUpReturn popUpReturn;
  void openPickList(plat::ListBox& list, int r, plat::TextBox& cell);
  std::string capitalsText;
  LeafList leaves;
  // The leaf of each entry of the account pick list Li3.
  std::vector<long> accountPickLeaves;
  std::int16_t closeBlocked = 0, nextYear = 0, nextMonth = 0;

  // ---- entry screen ----
  plat::Frame fm1{*this, "fm1", ""};
  plat::Label bq1{*this, "bq1", "记 账 凭 证"};
  plat::Label La1{*this, "La1", ""};
  plat::Label bq2{*this, "bq2", ""};
  plat::Label bq19{*this, "bq19", "年"};
  plat::TextBox bq3{*this, "bq3", ""};
  plat::Label bq20{*this, "bq20", "月"};
  plat::TextBox wb1{*this, "wb1", ""};
  plat::Label bq21{*this, "bq21", "日"};
  plat::Label bq4{*this, "bq4", "凭证类别"};
  plat::TextBox wb2{*this, "wb2", ""};
  plat::Label bq5{*this, "bq5", "凭证编号"};
  plat::TextBox wb3{*this, "wb3", ""};
  plat::Label bq23{*this, "bq23", " 类别"};
  plat::ListBox bk5{*this, "bk5"};

  // Grid heads.
  plat::Label xh{*this, "xh", "序号"};
  plat::Label bq6{*this, "bq6", "摘  要"};
  plat::Label bq7{*this, "bq7", "科目编码及名称"};
  plat::Label bq8{*this, "bq8", "借方金额"};
  plat::Label bq9{*this, "bq9", "贷方金额"};
  // Grid rows: the columns that are control arrays, then the cells of each row.
  plat::ControlArray<plat::Label> xh1{*this, "xh1"};
  plat::ControlArray<plat::Label> wb8{*this, "wb8"};
  plat::TextBox wd41{*this, "wd41", ""}, wd31{*this, "wd31", "…"}, wb51{*this, "wb51", ""},
      wb61{*this, "wb61", "…"}, wc91{*this, "wc91", "… "};
  plat::TextBox wd42{*this, "wd42", ""}, wd32{*this, "wd32", "…"}, wb52{*this, "wb52", ""},
      wb62{*this, "wb62", "…"}, wc92{*this, "wc92", "… "};
  plat::TextBox wd43{*this, "wd43", ""}, wd33{*this, "wd33", "…"}, wb53{*this, "wb53", ""},
      wb63{*this, "wb63", "…"}, wc93{*this, "wc93", "… "};
  plat::TextBox wd44{*this, "wd44", ""}, wd34{*this, "wd34", "…"}, wb54{*this, "wb54", ""},
      wb64{*this, "wb64", "…"}, wc94{*this, "wc94", "… "};
  plat::TextBox wd45{*this, "wd45", ""}, wd35{*this, "wd35", "…"}, wb55{*this, "wb55", ""},
      wb65{*this, "wb65", "…"}, wc95{*this, "wc95", "… "};
  plat::Label wb91{*this, "wb91", ""}, wb92{*this, "wb92", ""}, wb93{*this, "wb93", ""},
      wb94{*this, "wb94", ""}, wb95{*this, "wb95", ""};
  plat::ControlArray<plat::TextBox> wb6{*this, "wb6"};
  plat::ControlArray<plat::TextBox> wb7{*this, "wb7"};
  plat::ScrollBar gd{*this, "gd"};

  // Totals and capitals.
  plat::Label bq10{*this, "bq10", "                合    计"};
  plat::Label bq12{*this, "bq12", ""};
  plat::Label bq13{*this, "bq13", ""};
  plat::Label bq24{*this, "bq24", "金额大写："};

  // Footer.
  plat::Label bq14{*this, "bq14", "主管:"};
  plat::TextBox wb40{*this, "wb40", ""};
  plat::Label bq15{*this, "bq15", "审核:"};
  plat::TextBox wb41{*this, "wb41", ""};
  plat::Label bq16{*this, "bq16", "制单:"};
  plat::TextBox wb42{*this, "wb42", ""};
  plat::Label Label3{*this, "Label3", "出纳:"};
  plat::TextBox wb44{*this, "wb44", ""};
  plat::Label bq17{*this, "bq17", "附件"};
  plat::TextBox wb43{*this, "wb43", ""};
  plat::Label bq18{*this, "bq18", "张"};
  plat::Label bq22{*this, "bq22", ""};

  // Voucher list and buttons.
  plat::Label Label1{*this, "Label1", "   更正或删除"};
  plat::Label Label2{*this, "Label2", " 点击凭证号:"};
  plat::ListBox Li1{*this, "Li1"};
  plat::CommandButton an1{*this, "an1", "保 存"};
  plat::CommandButton an2{*this, "an2", "刷 新"};
  plat::CommandButton an5{*this, "an5", "删 除"};
  plat::CommandButton dy1{*this, "dy1", "打印记账凭证"};
  plat::CommandButton an3{*this, "an3", "退 出"};

  // Pick lists over the grid.
  plat::ListBox Li2{*this, "Li2"};
  plat::ListBox Li3{*this, "Li3"};
  plat::ListBox Li4{*this, "Li4"};
  plat::ListBox Li5{*this, "Li5"};

  // Vacant voucher numbers, shown when the window is left.
  plat::Frame hm1{*this, "hm1", ""};
  plat::Label hm2{*this, "hm2", "空缺凭证号码"};
  plat::ListBox hm3{*this, "hm3"};
  plat::CommandButton an4{*this, "an4", "退 出"};

  // Warning frame of the month-end close.
  plat::Frame fm2{*this, "fm2", ""};
  plat::TextBox yz2{*this, "yz2", ""};

  // The cells of screen row r (1 to 5), index 0 unused.
  plat::TextBox* summaryCell(int r) const { return summaryCells_[r]; }
  plat::TextBox* codeCell(int r) const { return codeCells_[r]; }
  plat::Label* unitLabel(int r) const { return unitLabels_[r]; }
  // The voucher line shown in screen row r.
  int rowLine(int r) const { return gd.value() < 5 ? r : gd.value() - 5 + r; }

 private:
  void layOut();
  void wire();
  void setTabOrder();

  // Set-up (qor4.cpp).
  void setUpEntry();
  void buildVoucherList();
  std::string listItem(long entry) const;
  void fillVoucherList();
  void clearLeaves();

  // The screen (qor4_save.cpp).
  void clearLineArrays();
  void clearGridRows();
  void clearForNextVoucher();
  void clearScreen(bool keepStatus);
  // The same without moving the focus.
  void clearVoucher(bool keepStatus);
  void saveNewVoucher();
  void saveLoadedVoucher();
  bool passesSaveChecks(const char* dayWrong);
  std::int16_t whole(const std::string& text) const;  // a box's text as a whole number
  void writeWholePz(const std::vector<std::pair<long, PzRecord>>& changed);
  void setLineFields(PzRecord& p, const VoucherLine& line) const;
  static void blankRecord(PzRecord& p);

  // Voucher list (qor4_lists.cpp).
  void loadVoucher();
  void takeMonth();

  // Header (qor4_header.cpp).
  void takeDay();
  // A day from 1 to the last day of the voucher's month.
  bool dayFitsMonth(int day) const;
  void startLines();

  // Cells (qor4_cells.cpp).
  void lineTakesLeaf(long line, long leaf);
  void bookRowLine(int r, const std::string& workText);
  bool currentLineTakesAccount(int r, const std::string& workText);
  bool offerManagementList(long leaf, const std::string& filter, int r);
  void copyLineAbove(int r);
  void sumTotals();

  // Amounts (qor4_amounts.cpp).
  void takeAmountColumn(plat::ControlArray<plat::TextBox>& cells, double VoucherLine::*side,
                        plat::ControlArray<plat::TextBox>& otherCells, double VoucherLine::*otherSide);

  // Pick lists (qor4_picks.cpp).
  void pickSummary();
  void pickAccount();
  void pickManagement(plat::ListBox& list, const WorkList<std::string>& codes,
                      const WorkList<std::string>& names, const char* kind);
  void pickUnit();
  void pickItem();

  // Leaving (qor4_leave.cpp).
  void compactVoucherFile();
  void reportUnbooked(const std::vector<long>& records);
  int buildVacantNumbers();
  void clearWorkArrays();
  void backToMainWindow();

  // Close and pre-processing (qor4_close.cpp, qor4_preprocess.cpp).
  void setUpClose();
  void leaveClose();  // the warning frame closed, back to the main window
  bool openingBalancesDiffer();
  bool closeUnbookable();
  std::vector<ZhRecord> nextMonthChart(const std::string& nextZhPath, bool clearZeroExpenses);
  void runClose();
  // The files the close builds, in the order it builds them.
  std::vector<HgRecord> writeMonthUnitFigures();
  void writeNextChart();
  void writeNextStatementLayout();
  void writeNextUnitsAndItems(std::vector<HgRecord> records);
  void recordNewPeriod();
  void moveToNewMonth();
  void runPreprocessing();
  void setNextMonth();

  Module1& m_;
  plat::TextBox* summaryCells_[6] = {};
  plat::TextBox* summaryPicks_[6] = {};
  plat::TextBox* codeCells_[6] = {};
  plat::TextBox* codePicks_[6] = {};
  plat::TextBox* unitPicks_[6] = {};
  plat::Label* unitLabels_[6] = {};
};
