// The chart window: the chart of accounts (add, rename, delete, print), the opening
// balances and year-to-date amounts, the journal and management flags, and the
// receivable/payable units and expense items of the month. The main menu stores the
// command in commandCode and shows the window; the activation sets the screen up for
// it.
//
// The handlers live in several files by concern: qor3.cpp (controls, set-up, the
// account list), qor3_accounts.cpp (add, rename, delete), qor3_flags.cpp (journal and
// management flags), qor3_balances.cpp (opening balances, the exit of the account
// screen), qor3_management.cpp (units and items), qor3_print.cpp (the chart printout).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/row_grid.h"
#include "data/module1.h"
#include "platform/forms/forms.h"
#include "data/work_list.h"

class Qor3 : public plat::Form {
 public:
  Qor3(plat::Application& app, Module1& m);

  // Commands this window serves.
  static constexpr std::int16_t kAccounts = 11, kOpeningBalances = 13, kJournal = 17,
                                kManagementFlags = 141, kUnits = 142, kItems = 143;

  // Status texts of the account screen.
  static constexpr const char* kCodeLengthWrong = "   编码位数错";
  static constexpr const char* kCodeExists = "   已有相同编码";
  static constexpr const char* kParentMissing = "   上级账户未创建";
  static constexpr const char* kParentUsed = "   上级账户已使用,不能建此下级账户。";
  static constexpr const char* kAccountUsed = "  已使用或余额不为零，年内不可删除。";
  static constexpr const char* kAccountHasVouchers = "  已录入此账户凭证，年内不可删除。";
  // Status texts of the unit and item grid.
  static constexpr const char* kGridCodeExists = "    已有相同编码";
  static constexpr const char* kNoSuchAccount = "    无此管理账户";
  static constexpr const char* kUnitInUse = "    已录入凭证或有余额，不可删改编码";

  // ---- events ----
  void Form_Activate();
  void Li1_Click();
  void Li1_KeyDown(int& keyCode, int shift);
  void Li1_GotFocus();
  void wb2_KeyDown(int& keyCode, int shift);
  void wb2_LostFocus();
  void wb1_KeyDown(int& keyCode, int shift);
  void wb1_LostFocus();
  void wb3_LostFocus();
  void wb4_LostFocus();
  void wb5_LostFocus();
  void wb6_LostFocus();
  void wb3_KeyDown(int& keyCode, int shift);
  void wb4_KeyDown(int& keyCode, int shift);
  void wb5_KeyDown(int& keyCode, int shift);
  void wb6_KeyDown(int& keyCode, int shift);
  void dx1_Click();
  void dx2_Click();
  void an1_Click();
  void an3_Click();
  void an4_Click();
  void dy1_Click();
  void gd_Change();
  void we1_KeyDown(int index, int& keyCode, int shift);
  void we2_KeyDown(int index, int& keyCode, int shift);
  void we3_KeyDown(int index, int& keyCode, int shift);
  void we4_KeyDown(int index, int& keyCode, int shift);
  void we5_KeyDown(int index, int& keyCode, int shift);
  void we6_KeyDown(int index, int& keyCode, int shift);
  void we1_LostFocus(int index);
  void we2_LostFocus(int index);
  void we3_LostFocus(int index);
  void we4_LostFocus(int index);
  void we5_LostFocus(int index);
  void we6_LostFocus(int index);
  void an5_Click();

  // An account of the chart in record order: its trimmed code, its shown name, its
  // figures and its flags as ZH holds them.
  struct ChartRow {
    std::string code, name;
    double openingDebit = 0, openingCredit = 0, monthDebit = 0, monthCredit = 0;
    double priorMonthsDebit = 0, priorMonthsCredit = 0, closingDebit = 0, closingCredit = 0;
    std::string journalFlag, managementFlag;
  };
  // A row of the unit (142) or item (143) grid as it is edited until the screen is
  // left; a unit uses the first group of fields, an item the second.
  struct ManagementRow {
    std::string code, name;
    std::string address, bank, bankAccount;  // a unit's
    double openingBalance = 0;               // a unit's month-opening balance
    std::string accountCode;                 // an item's managed account
    double priorMonthsDebit = 0, priorMonthsCredit = 0;  // an item's, kept as read
    // The code the row had in HG when the screen was set up (empty for a row added on
    // the screen): the voucher lines name a unit or item by that code.
    std::string storedCode;
  };
  // A managed account an item can name: a leaf account flagged "z".
  struct ManagedAccount {
    std::string code, name;
  };

  // ---- window-level state ----
  WorkList<std::string> rowCode, rowName, rowDisplayName, rowMark;
  WorkList<std::int16_t> listRecord, rowRecord;
  WorkList<double> rowOpeningDebit, rowOpeningCredit, rowPriorDebit, rowPriorCredit;
  // The whole chart, records 1 to nextAccountRecord - 1 (11, 13, 17).
  WorkList<ChartRow> chartRows;
  // The grid's rows, 1 to nextManagementRow - 1, and the entry row after them.
  WorkList<ManagementRow> managementRows;
  // The accounts an item may name, 1 to nextManagedAccount - 1 (143).
  WorkList<ManagedAccount> managedAccounts;
  double balanceTotal = 0;
  std::string levelOneName;
  std::int16_t nextListRow = 0;
  std::int16_t chosenRow = 0;
  std::int16_t accountChosen = 0;
  std::string typedCode, typedName, level1Prefix, level2Prefix;
  double enteredOpeningDebit = 0, enteredOpeningCredit = 0, enteredPriorDebit = 0,
         enteredPriorCredit = 0;
  std::int16_t nextManagedAccount = 0;
  std::int16_t nextManagementRow = 0;

  // ---- account frame (11, 13, 17, 141) ----
  plat::Frame fm1{*this, "fm1", ""};
  plat::Label Label1{*this, "Label1", "核算期："};
  plat::Label bb2{*this, "bb2", ""};
  plat::Label bb19{*this, "bb19", "年"};
  plat::Label bb3{*this, "bb3", ""};
  plat::Label bb20{*this, "bb20", "月"};
  plat::Label bq8{*this, "bq8", ""};
  plat::Label bq9{*this, "bq9", ""};
  plat::Frame Frame1{*this, "Frame1", ""};
  plat::Label bq1{*this, "bq1", ""};
  plat::Label bq5{*this, "bq5", " "};
  plat::ListBox Li1{*this, "Li1"};
  plat::Label bq3{*this, "bq3", "账户编码"};
  plat::TextBox wb2{*this, "wb2", ""};
  plat::Label bq2{*this, "bq2", "账户名称"};
  plat::TextBox wb1{*this, "wb1", ""};
  plat::Label bq4{*this, "bq4", "月初借方余额"};
  plat::TextBox wb3{*this, "wb3", ""};
  plat::Label bq6{*this, "bq6", "月初贷方余额"};
  plat::TextBox wb4{*this, "wb4", ""};
  plat::Label bq10{*this, "bq10", "累计借方发生额 "};
  plat::TextBox wb5{*this, "wb5", ""};
  plat::Label bq11{*this, "bq11", "累计贷方发生额"};
  plat::TextBox wb6{*this, "wb6", ""};
  plat::CheckBox dx1{*this, "dx1", ""};
  plat::CheckBox dx2{*this, "dx2", ""};
  plat::Label df3{*this, "df3", ""};
  plat::Label df4{*this, "df4", "★ 费用损益类账户管理"};
  plat::CommandButton an1{*this, "an1", "保 存"};
  plat::CommandButton an4{*this, "an4", "删 除"};
  plat::CommandButton an3{*this, "an3", "退 出"};
  plat::CommandButton dy1{*this, "dy1", "打印科目表"};

  // ---- management frame (142, 143) ----
  plat::Frame Fm2{*this, "Fm2", ""};
  plat::Label wf13{*this, "wf13", ""};
  plat::Label wf9{*this, "wf9", ""};
  plat::Label Label6{*this, "Label6", "年"};
  plat::Label wf10{*this, "wf10", ""};
  plat::Label Label7{*this, "Label7", "月"};
  plat::Label wf11{*this, "wf11", ""};
  plat::Label wf14{*this, "wf14", ""};
  plat::Label wf1{*this, "wf1", "   编码  (4位以内) "};
  plat::Label wf2{*this, "wf2", ""};
  plat::Label wf3{*this, "wf3", ""};
  plat::Label wf4{*this, "wf4", ""};
  plat::Label wf5{*this, "wf5", ""};
  plat::Label wf6{*this, "wf6", ""};
  plat::ControlArray<plat::TextBox> we1{*this, "we1"};
  plat::ControlArray<plat::TextBox> we2{*this, "we2"};
  plat::ControlArray<plat::TextBox> we3{*this, "we3"};
  plat::ControlArray<plat::TextBox> we4{*this, "we4"};
  plat::ControlArray<plat::TextBox> we5{*this, "we5"};
  plat::ControlArray<plat::TextBox> we6{*this, "we6"};
  plat::ScrollBar gd{*this, "gd"};
  plat::Label wf7{*this, "wf7", ""};
  plat::Label wf8{*this, "wf8", ""};
  plat::Label wf12{*this, "wf12", ""};
  plat::Label wf15{*this, "wf15", " 管理账户编码列表："};
  plat::ListBox Li4{*this, "Li4"};
  plat::CommandButton an5{*this, "an5", " 退 出"};

  // The ten-row grid of units or items (columns we1 to we6).
  RowGrid grid{gd, 10};

 private:
  void layOut();
  void wire();

  // Set-up (qor3.cpp).
  void prologue();
  void allAccountRows();
  void leafAccountRows(bool journalRows);
  // The chart's records 1 to nextAccountRecord - 1 as rows.
  WorkList<ChartRow> readChart() const;
  void blankParents(WorkList<ChartRow>& chart, long n);
  void composeDisplayNames(bool fromRows);
  std::string listEntry(long row) const;
  void fillList();
  void loadChartRows();
  // The code and name boxes take no more than their ZH fields hold.
  void setFieldLimits();
  void setUpAccounts();
  void setUpOpeningBalances();
  void setUpJournal();
  void setUpManagementFlags();
  void setUpUnits();
  void setUpItems();
  void setUpGridBounds(std::int16_t next);
  // Shows the selected entry in the boxes; moveOn: and hands the focus on.
  void chooseEntry(bool moveOn);
  bool firstPeriodOpen() const;  // P = 1 outside history mode
  bool priorMonthsOpen() const;  // P < M and M not 1
  void focusNextAfter(plat::Control& c);

  // Accounts (qor3_accounts.cpp).
  void finalReset();
  void takeCode();
  void saveAccount();
  void addAccount();
  void renameAccount();
  void deleteAccount();
  void rebuildAfterChange();
  void rewriteChart(const std::vector<ZhRecord>& accounts, long countBefore);

  // Flags (qor3_flags.cpp).
  void clearTicks();
  bool clearingTicks_ = false;
  void saveManagementFlag();
  void saveJournalFlag();

  // Balances and the exit (qor3_balances.cpp).
  void saveBalances();
  double boxAmount(plat::TextBox& box);
  void takeOpeningSide(plat::TextBox& box, double& amount, plat::TextBox& otherBox, double& otherAmount);
  void recomputeClosingBalances();
  void leaveAccountFrame();

  // Units and items (qor3_management.cpp).
  bool units() const { return m_.commandCode == kUnits; }
  // The grid's text columns take no more than their HG fields hold.
  void setGridLimits();
  void paintRow(int dataRow, int screenRow);
  std::string managedAccountName(const std::string& code) const;
  void showTotal();
  void moveRowsUp(int from, int last);
  void swapRows(int a, int b);
  void clearRowLists();
  bool rowInUse(int row);
  void removeFirstEmptyRow();
  void setGridMaximum();
  void enterToNextCell(plat::ControlArray<plat::TextBox>& column, int row);

  Module1& m_;
};
