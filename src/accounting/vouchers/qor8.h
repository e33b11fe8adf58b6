// The voucher browser: the month's vouchers in a 22-row list (凭证浏览, 35), one
// voucher at a time in the voucher frame with previous and next, and under 记账凭证审核
// (22, reached only after the audit-and-closing password) the audit, which writes the
// auditor's name into every line of the voucher shown and nothing else.
//
// The handlers live in several files by concern: qor8.cpp (controls and layout),
// qor8_list.cpp (activation, leaf accounts, the voucher list and its grid),
// qor8_voucher.cpp (opening and showing one voucher), qor8_steps.cpp (previous and
// next), qor8_audit.cpp (the audit and the two exits).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/account_names.h"
#include "common/row_grid.h"
#include "data/module1.h"
#include "platform/forms/forms.h"
#include "data/work_list.h"

class Qor8 : public plat::Form {
 public:
  Qor8(plat::Application& app, Module1& m);

  // Commands this window serves; every code but 22 gives the browse form.
  static constexpr std::int16_t kAudit = 22, kBrowse = 35;
  static constexpr int kListRows = 22;
  static constexpr int kLineRows = 7;
  static constexpr int kMaxLines = 80;

  static constexpr const char* kBrowseHint = "(点击编号查阅凭证)";
  static constexpr const char* kAuditHint = "(点击编号审核凭证)";
  static constexpr const char* kAuditInstruction =
      "输入审核人姓名点击“审核确认”完成审核删除审核人姓名点击“审核确认”取消审核";

  // ---- events ----
  void Form_Activate();
  void gd_Change();
  // wb1_Click to wb22_Click: the number box of list row `row` (1 = top).
  // Enter or Space on a number raises it too (the boxes open a list, TextBox::opensList).
  void wb_Click(int row);
  // Down and Up move the keys to the next and the previous voucher, PageDown and
  // PageUp a page on and back.
  void wb_KeyDown(int row, int& keyCode, int shift);
  void gg_Change();
  void an5_Click();  // 上一张
  void an1_Click();  // 下一张
  void an6_Click();  // 审核确认
  void ww41_Click();
  void an2_Click();  // back to the list
  void an4_Click();  // back to the main window

  // ---- methods the window's own handlers call ----
  void showVoucher();  // loads and shows the voucher described by the shown* fields
  void paintLineAmounts(int line, int gridRow);  // amounts of line `line` into grid row `gridRow`
  void showTotals();  // totals
  void showAmountInCapitals();  // amount in capitals of debitTotal
  void stepToPreviousVoucher();
  void stepToNextVoucher();

  // One entry of the list: a voucher (a run of lines with the same category and
  // number) as its row shows it, and the run's first record and length.
  struct ListEntry {
    std::int16_t month = 0, day = 0;
    std::string category;
    std::int16_t number = 0;
    std::string summary, debitCode, debitName;
    double debitAmount = 0;
    std::string creditCode, creditName;
    double creditAmount = 0;
    std::int16_t lineCount = 0, firstRecord = 0;
    std::string auditor;
  };
  // A leaf account of the month's chart: trimmed code, shown name, and full name
  // (the names of the accounts above it in front).
  struct LeafAccount {
    std::string code, name, fullName;
  };
  // A line of the voucher shown; the account name is empty when the account is not
  // a leaf of the month's chart.
  struct VoucherLine {
    std::string summary, accountCode, accountName, managementName;
    double debit = 0, credit = 0;
  };

  // ---- the list, entries 1 to nextListEntry - 1 ----
  WorkList<ListEntry> list;
  std::int16_t nextListEntry = 1;

  // ---- the leaf accounts, 1 to nextLeafAccount - 1 ----
  WorkList<LeafAccount> leafAccounts;
  std::int16_t nextLeafAccount = 1;
  ChartCodeIndex leafIndex;  // code -> entry of leafAccounts

  // ---- the voucher shown ----
  WorkList<VoucherLine> shownLines;  // from 1
  std::string shownCategory;
  std::int16_t shownNumber = 0;
  std::string shownAuditor;
  double debitTotal = 0, creditTotal = 0;
  std::int16_t shownMonth = 0, shownDay = 0;
  std::string shownSupervisor, shownPreparer, shownCashier;
  std::int16_t shownAttachments = 0;
  std::int16_t shownFirstRecord = 0, shownLastRecord = 0, shownListIndex = 0;
  std::int16_t shownRowPosition = 0;
  std::int16_t linesFound = 0;
  // The PZ records the lines shown were read from, in line order: the audit writes
  // these and no other.
  std::vector<long> shownRecords;

  // The auditor's name at the last click of 审核确认; lives as long as the window.
  std::string lastAuditorName;
  // Set by an activation under 22 and cleared by the list's exit: the audit controls
  // act only in between.
  bool auditOpen = false;

  // ---- list frame ----
  plat::Frame fm1{*this, "fm1", ""};
  plat::Label Label14{*this, "Label14", " 记账凭证情况表"};
  plat::Label wq1{*this, "wq1", ""};
  plat::Label wq2{*this, "wq2", ""};
  plat::Label Label15{*this, "Label15", "年"};
  plat::Label wq3{*this, "wq3", ""};
  plat::Label Label17{*this, "Label17", "月"};
  plat::Label Label16{*this, "Label16", "单位：元 "};
  plat::Frame pz1{*this, "pz1", ""};
  plat::Label Label1{*this, "Label1", "月"};
  plat::Label Label2{*this, "Label2", "日"};
  plat::Label Label3{*this, "Label3", " 类别"};
  plat::Label Label4{*this, "Label4", " 编号"};
  plat::Label Label5{*this, "Label5", "            摘要"};
  plat::Label Label6{*this, "Label6", "        借方科目"};
  plat::Label Label7{*this, "Label7", "      金额"};
  plat::Label Label8{*this, "Label8", "        贷方科目"};
  plat::Label Label9{*this, "Label9", "       金额"};
  plat::Label Label10{*this, "Label10", " 笔数"};
  plat::Label Label11{*this, "Label11", " 审核"};
  plat::ControlArray<plat::Label> bq1{*this, "bq1"};
  plat::ControlArray<plat::Label> bq2{*this, "bq2"};
  plat::ControlArray<plat::Label> bq3{*this, "bq3"};
  plat::ControlArray<plat::Label> bq5{*this, "bq5"};
  plat::ControlArray<plat::Label> bq6{*this, "bq6"};
  plat::ControlArray<plat::Label> bq7{*this, "bq7"};
  plat::ControlArray<plat::Label> bq8{*this, "bq8"};
  plat::ControlArray<plat::Label> bq9{*this, "bq9"};
  plat::ControlArray<plat::Label> bq10{*this, "bq10"};
  plat::ControlArray<plat::Label> bq11{*this, "bq11"};
  plat::TextBox wb1{*this, "wb1", ""};
  plat::TextBox wb2{*this, "wb2", ""};
  plat::TextBox wb3{*this, "wb3", ""};
  plat::TextBox wb4{*this, "wb4", ""};
  plat::TextBox wb5{*this, "wb5", ""};
  plat::TextBox wb6{*this, "wb6", ""};
  plat::TextBox wb7{*this, "wb7", ""};
  plat::TextBox wb8{*this, "wb8", ""};
  plat::TextBox wb9{*this, "wb9", ""};
  plat::TextBox wb10{*this, "wb10", ""};
  plat::TextBox wb11{*this, "wb11", ""};
  plat::TextBox wb12{*this, "wb12", ""};
  plat::TextBox wb13{*this, "wb13", ""};
  plat::TextBox wb14{*this, "wb14", ""};
  plat::TextBox wb15{*this, "wb15", ""};
  plat::TextBox wb16{*this, "wb16", ""};
  plat::TextBox wb17{*this, "wb17", ""};
  plat::TextBox wb18{*this, "wb18", ""};
  plat::TextBox wb19{*this, "wb19", ""};
  plat::TextBox wb20{*this, "wb20", ""};
  plat::TextBox wb21{*this, "wb21", ""};
  plat::TextBox wb22{*this, "wb22", ""};
  plat::ScrollBar gd{*this, "gd"};
  plat::Label bq12{*this, "bq12", ""};
  plat::CommandButton an4{*this, "an4", "退 出"};

  // ---- voucher frame ----
  plat::Frame fm2{*this, "fm2", ""};
  plat::Frame pz2{*this, "pz2", "凭证"};
  plat::Label bb1{*this, "bb1", "记 账 凭 证"};
  plat::Label bq22{*this, "bq22", ""};
  plat::Label bb2{*this, "bb2", ""};
  plat::Label bb19{*this, "bb19", "年"};
  plat::Label bb3{*this, "bb3", ""};
  plat::Label bb20{*this, "bb20", "月"};
  plat::TextBox ww1{*this, "ww1", ""};
  plat::Label bb21{*this, "bb21", "日"};
  plat::Label bb4{*this, "bb4", "凭证类别"};
  plat::TextBox ww2{*this, "ww2", ""};
  plat::Label bb5{*this, "bb5", "凭证编号"};
  plat::TextBox ww3{*this, "ww3", ""};
  plat::Label xh{*this, "xh", "序号"};
  plat::Label bb6{*this, "bb6", "摘    要"};
  plat::Label bb7{*this, "bb7", "科目编码及名称"};
  plat::Label bb8{*this, "bb8", "借方金额"};
  plat::Label bb9{*this, "bb9", "贷方金额"};
  plat::ControlArray<plat::Label> xh1{*this, "xh1"};
  plat::ControlArray<plat::TextBox> ww4{*this, "ww4"};
  plat::ControlArray<plat::TextBox> ww5{*this, "ww5"};
  plat::ControlArray<plat::Label> ww8{*this, "ww8"};
  plat::ControlArray<plat::Label> ww9{*this, "ww9"};
  plat::ControlArray<plat::TextBox> ww6{*this, "ww6"};
  plat::ControlArray<plat::TextBox> ww7{*this, "ww7"};
  plat::ScrollBar gg{*this, "gg"};
  plat::Label bb10{*this, "bb10", "合    计"};
  plat::Label bb12{*this, "bb12", ""};
  plat::Label bb13{*this, "bb13", ""};
  plat::Label bb11{*this, "bb11", ""};
  plat::Label bb14{*this, "bb14", "主管:"};
  plat::TextBox ww40{*this, "ww40", ""};
  plat::Label bb15{*this, "bb15", "审核:"};
  plat::TextBox ww41{*this, "ww41", ""};
  plat::Label bb16{*this, "bb16", "制单:"};
  plat::TextBox ww42{*this, "ww42", ""};
  plat::Label Label12{*this, "Label12", "出纳:"};
  plat::Label ww44{*this, "ww44", ""};
  plat::Label bb17{*this, "bb17", "附件"};
  plat::TextBox ww43{*this, "ww43", ""};
  plat::Label bb18{*this, "bb18", "张"};
  plat::CommandButton an5{*this, "an5", "上一张"};
  plat::CommandButton an1{*this, "an1", "下一张"};
  plat::CommandButton an6{*this, "an6", "审核确认"};
  plat::Label bb22{*this, "bb22", kAuditInstruction};
  plat::CommandButton an2{*this, "an2", "退 出"};

  // The list grid (columns bq1, bq2, bq3, bq5 to bq11; the number boxes apart) and the
  // voucher's line grid (xh1, ww4, ww5, ww8, ww9, ww6, ww7).
  RowGrid listGrid{gd, kListRows};
  RowGrid lineGrid{gg, kLineRows};
  // wb1 to wb22 by row number; element 0 unused.
  std::array<plat::TextBox*, kListRows + 1> numberBox{};

 private:
  void layOut();
  void wire();

  // List (qor8_list.cpp).
  // The first line of the voucher being scanned, held until its entry is closed.
  struct HeldFirstLine {
    PzRecord line;
    long record = 0;
    std::string accountName;  // full name of its account
    bool paired = false;  // the entry's columns are set from the first two lines
  };
  void buildLeafAccounts();
  std::string leafName(const std::string& accountCode);
  void clearList();
  void scanVouchers();
  void holdFirstLine(HeldFirstLine& held, const PzRecord& line, long record);
  void entryHead(ListEntry& entry, const HeldFirstLine& held, const PzRecord& line);
  void pairRule(ListEntry& entry, const HeldFirstLine& held, const PzRecord& second);
  void singleLineEntry(ListEntry& entry, const HeldFirstLine& held);
  void closeEntry(ListEntry& entry, const HeldFirstLine& held, int lineCount);
  void orderList();
  void paintListRow(int entry, int row);
  void paintList();
  void setAuditControls(bool audit);

  // Voucher (qor8_voucher.cpp).
  bool belongsToShown(const PzRecord& r) const;
  bool opensAVoucher(long entry) const;
  void showEntry(long entry);
  void showLine(int line, int row);
  void clearVoucherFrame();
  void backToList();

  Module1& m_;
};
