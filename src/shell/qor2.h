// The main window: the start-up load of the run, the main menu with its command
// codes, the password frame, the company-name and history-years frames, starting
// the books, the month lists of the four modules, stepping the accounting books
// back one month, and the exit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/password_frame.h"
#include "data/module1.h"
#include "platform/dialogs.h"
#include "platform/forms/forms.h"
#include "shell/menu_command.h"

struct MissingMonthFile;
template <class R>
struct ModulePeriods;

class Qor2 : public plat::Form {
 public:
  Qor2(plat::Application& app, Module1& m);

  // Start-up load (once per run).
  void Form_Load();

  // Menu entries that work inside this window.
  void cd152_Click();  // starting the books
  void cd151_Click();  // company name
  void cd156_Click();  // history years
  void CD153_Click();  // entry password
  void cd154_Click();  // audit-and-closing password
  void cd16_Click();   // month-end close (password first)
  void CD22_Click();   // voucher audit (password first)
  void cd12_Click();   // step back (password first)
  void cd263_Click();  // voucher pre-processing (confirmation first)
  void cd46_Click();   // month lists
  void cd553_Click();
  void cd617_Click();
  void cd734_Click();
  void cd80_Click();   // exit

  // Password frame.
  void an3_Click();
  void ww1_KeyDown(int& keyCode, int shift);
  void an1_Click();
  // Company-name frame.
  void bq3_KeyDown(int& keyCode, int shift);
  // History-years frame.
  void an4_Click();
  void an5_Click();
  // Month list.
  void Li2_Click();
  void an2_Click();
  // Notices.
  void wz1_MouseDown();
  void bq4_KeyDown(int& keyCode, int shift);
  void bq4_MouseDown();
  void bq4_LostFocus();
  void Form_MouseDown();

  // The step back of the accounting books, run by the password frame under 12.
  void stepBackBooks();

  // Window-level state.
  std::int16_t booksState = 0;              // 99 while the books are not started
  std::int16_t payrollTemplatePending = 0;  // -2 when gxfs record 1 was just created
  std::string companyNameEntry;
  // A password change took the old password and asks the new one.
  bool oldPasswordAccepted = false;
  struct PeriodEntry {
    std::int16_t period, year, month;
  };
  std::vector<PeriodEntry> periodList;
  int periodListCount = 0;
  static constexpr int kPeriodListCapacity = 300;
  // 起用年月 on an lbfs that reads "not started" beside month files.
  static constexpr const char* kLbfsDamaged = "设置文件lbfs已损坏，不能重新起用。";

  // ---- menu bar ----
  plat::Menu cd155{*this, "cd155", "使用说明"};
  plat::Menu cd10{*this, "cd10", "初始设置"};
  plat::Menu cd152{*this, "cd152", "起用年月", &cd10};
  plat::Menu cd151{*this, "cd151", "企业名称", &cd10};
  plat::Menu cd156{*this, "cd156", "历史记录保存与查阅年数", &cd10};
  plat::Menu CD153{*this, "CD153", "设置或修改入机密码", &cd10};
  plat::Menu cd20{*this, "cd20", "会计账务管理"};
  plat::Menu cd23{*this, "cd23", "账务设置与初始化", &cd20};
  plat::Menu cd11{*this, "cd11", "会计科目增删", &cd23};
  plat::Menu cd13{*this, "cd13", "初始化余额与累计发生额", &cd23};
  plat::Menu cd17{*this, "cd17", "设置或取消日记账账户", &cd23};
  plat::Menu cd141{*this, "cd141", "设置或取消账户管理", &cd23};
  plat::Menu cd142{*this, "cd142", "应收应付管理单位增删", &cd23};
  plat::Menu cd143{*this, "cd143", "费用损益管理项目增删", &cd23};
  plat::Menu cd261{*this, "cd261", "凭证类别设置", &cd23};
  plat::Menu cd154{*this, "cd154", "设置或修改审核结账密码", &cd23};
  plat::Menu cd26{*this, "cd26", "月度选择与结转", &cd20};
  plat::Menu cd263{*this, "cd263", "凭证预处理", &cd26};
  plat::Menu cd16{*this, "cd16", "结转至下月", &cd26};
  plat::Menu cd12{*this, "cd12", "反结转至上月", &cd26};
  plat::Menu cd46{*this, "cd46", "选择会计账务管理年月", &cd26};
  plat::Menu CDD{*this, "CDD", "记账凭证处理", &cd20};
  plat::Menu cd21{*this, "cd21", "记账凭证增删或修改", &CDD};
  plat::Menu CD22{*this, "CD22", "记账凭证审核", &CDD};
  plat::Menu cd35{*this, "cd35", "凭证浏览", &CDD};
  plat::Menu cd262{*this, "cd262", "常用摘要库增删", &CDD};
  plat::Menu cd30{*this, "cd30", "账表查询与打印", &cd20};
  plat::Menu cd31{*this, "cd31", "总分类账户对照表", &cd30};
  plat::Menu CD32{*this, "CD32", "明细分类账户对照表", &cd30};
  plat::Menu cd33{*this, "cd33", "三级分类账户对照表", &cd30};
  plat::Menu cd34{*this, "cd34", "全部账户对照表", &cd30};
  plat::Menu cd42{*this, "cd42", "总分类账", &cd30};
  plat::Menu cd44{*this, "cd44", "明细分类账", &cd30};
  plat::Menu cd45{*this, "cd45", "日记账", &cd30};
  plat::Menu cd361{*this, "cd361", "资产负债表", &cd30};
  plat::Menu cd363{*this, "cd363", "损益表", &cd30};
  plat::Menu cd41{*this, "cd41", "管理账户查询与打印", &cd20};
  plat::Menu cd411{*this, "cd411", "应收应付管理单位汇总表", &cd41};
  plat::Menu cd412{*this, "cd412", "应收应付辅助账", &cd41};
  plat::Menu cd413{*this, "cd413", "费用损益管理汇总表", &cd41};
  plat::Menu cd414{*this, "cd414", "管理项目辅助账", &cd41};
  plat::Menu cd50{*this, "cd50", "固定资产管理"};
  plat::Menu cd513{*this, "cd513", "管理员密码", &cd50};
  plat::Menu cd51{*this, "cd51", "管理设置与月度结转", &cd50};
  plat::Menu cd511{*this, "cd511", "固定资产分类", &cd51};
  plat::Menu cd512{*this, "cd512", "使用部门", &cd51};
  plat::Menu cd515{*this, "cd515", "转下月", &cd51};
  plat::Menu cd514{*this, "cd514", "设置或修改管理员密码", &cd51};
  plat::Menu cd553{*this, "cd553", "选择固定资产管理年月", &cd51};
  plat::Menu cd52{*this, "cd52", "固定资产增加", &cd50};
  plat::Menu cd53{*this, "cd53", "固定资产更改或删除", &cd50};
  plat::Menu cd54{*this, "cd54", "输出账表", &cd50};
  plat::Menu CD541{*this, "CD541", "折旧明细表", &cd54};
  plat::Menu CD542{*this, "CD542", "按使用部门折旧表", &cd54};
  plat::Menu cd543{*this, "cd543", "按类别折旧表", &cd54};
  plat::Menu cd544{*this, "cd544", "已提足折旧明细表", &cd54};
  plat::Menu cd551{*this, "cd551", "按使用部门固定资产台账", &cd54};
  plat::Menu CD552{*this, "CD552", "按类别固定资产台账", &cd54};
  plat::Menu cd60{*this, "cd60", "进销存管理"};
  plat::Menu cd614{*this, "cd614", "管理员密码", &cd60};
  plat::Menu cd61{*this, "cd61", "管理设置与月度结转", &cd60};
  plat::Menu cd611{*this, "cd611", "存货分类", &cd61};
  plat::Menu CD612{*this, "CD612", "领用部门增删", &cd61};
  plat::Menu cd613{*this, "cd613", "销售部门增删", &cd61};
  plat::Menu cd616{*this, "cd616", "结转至下月", &cd61};
  plat::Menu cd615{*this, "cd615", "设置或修改管理员密码", &cd61};
  plat::Menu cd617{*this, "cd617", "选择进销存管理年月", &cd61};
  plat::Menu cd62{*this, "cd62", "存货目录增删或修改", &cd60};
  plat::Menu cd631{*this, "cd631", "单据增删或修改", &cd60};
  plat::Menu cd632{*this, "cd632", "数据处理", &cd60};
  plat::Menu cd64{*this, "cd64", "查询与打印", &cd60};
  plat::Menu cd641{*this, "cd641", "进销存明细表", &cd64};
  plat::Menu cd642{*this, "cd642", "进销存分类汇总表", &cd64};
  plat::Menu cd643{*this, "cd643", "本月销售汇总表", &cd64};
  plat::Menu cd643a{*this, "cd643a", "本年销售汇总表", &cd64};
  plat::Menu cd647{*this, "cd647", "本月领用汇总表", &cd64};
  plat::Menu cd647a{*this, "cd647a", "本年领用汇总表", &cd64};
  plat::Menu cd644{*this, "cd644", "入库明细表", &cd64};
  plat::Menu cd645{*this, "cd645", "销售明细表", &cd64};
  plat::Menu cd648{*this, "cd648", "领用明细表", &cd64};
  plat::Menu cd646{*this, "cd646", "存货明细账", &cd64};
  plat::Menu cd70{*this, "cd70", "工资管理"};
  plat::Menu cd71{*this, "cd71", "管理员密码", &cd70};
  plat::Menu cd72{*this, "cd72", "管理设置与月度结转", &cd70};
  plat::Menu cd721{*this, "cd721", "设置与修改表结构", &cd72};
  plat::Menu cd722{*this, "cd722", "设置与修改表项目", &cd72};
  plat::Menu cd733{*this, "cd733", "转下月", &cd72};
  plat::Menu cd735{*this, "cd735", "设置或修改管理员密码", &cd72};
  plat::Menu cd734{*this, "cd734", "选择工资管理年月", &cd72};
  plat::Menu cd731{*this, "cd731", "个人数据录入", &cd70};
  plat::Menu cd732{*this, "cd732", "工资计算", &cd70};
  plat::Menu cd74{*this, "cd74", "工资表", &cd70};
  plat::Menu cd741{*this, "cd741", "一级表", &cd74};
  plat::Menu cd742{*this, "cd742", "二级表", &cd74};
  plat::Menu cd743{*this, "cd743", "三级表", &cd74};
  plat::Menu cd80{*this, "cd80", "退出"};

  // ---- window body ----
  plat::Label cxm{*this, "cxm", plat::kProgramTitle};

  // Password frame.
  plat::Frame fm1{*this, "fm1", ""};
  plat::Frame Fm4{*this, "Fm4", ""};
  plat::Label Ll1{*this, "Ll1", ""};
  plat::Label bb1{*this, "bb1", ""};
  plat::TextBox ww1{*this, "ww1", ""};
  plat::CommandButton an3{*this, "an3", "确 定"};
  plat::CommandButton an1{*this, "an1", "退 出"};

  // Company-name frame.
  plat::Frame bq1{*this, "bq1", ""};
  plat::Label bq2{*this, "bq2", "企业单位名称："};
  plat::TextBox bq3{*this, "bq3", ""};

  // History-years frame.
  plat::Frame fm3{*this, "fm3", "历史记录 "};
  plat::Label Label11{*this, "Label11", "会计账务历史记录保存年数:"};
  plat::TextBox li11{*this, "li11", ""};
  plat::Label Label12{*this, "Label12", "固定资产历史记录保存年数:"};
  plat::TextBox li12{*this, "li12", ""};
  plat::Label Label13{*this, "Label13", "进销存历史记录保存年数:"};
  plat::TextBox li13{*this, "li13", ""};
  plat::Label Label14{*this, "Label14", "工资数据历史记录保存年数:"};
  plat::TextBox li14{*this, "li14", ""};
  plat::Label Label3{*this, "Label3", "查阅历史记录年数: "};
  plat::TextBox Li3{*this, "Li3", ""};
  plat::Label Label15{*this, "Label15", "超过设定保存年数的历史记录将被删除."};
  plat::Label Label16{*this, "Label16", "查阅历史记录年数可小于保存年数."};
  plat::CommandButton an4{*this, "an4", "确定"};
  plat::CommandButton an5{*this, "an5", "退出"};

  // Month list.
  plat::Frame fm2{*this, "fm2", ""};
  plat::Label La2{*this, "La2", ""};
  plat::Label La3{*this, "La3", "点击选择年月："};
  plat::ListBox Li2{*this, "Li2"};
  plat::CommandButton an2{*this, "an2", "退出"};

  // Notices.
  plat::TextBox wz1{*this, "wz1", ""};
  plat::TextBox bq4{*this, "bq4", ""};

 private:
  // How a menu row acts once its conditions hold.
  enum class Action { Window, PasswordFrame, MonthList, Preprocessing };
  enum class Notice { None, Processing, Computation };
  struct CommandRow;
  static const std::vector<CommandRow>& commandTable();

  void layOut();
  void wireMenu();
  void hideNotices();
  bool conditionsHold(unsigned conditions) const;
  // A row of the command table: conditions, notice, code, then its action.
  void runCommand(const CommandRow& row);
  void runControl(std::string_view control);
  // Shows a module window when it exists in this program; the code stays stored.
  void showWindow(const char* name);

  // Password frame.
  void openPasswordFrame(MenuCommand code);
  void submitPassword();
  void passwordFirstStep(int record);
  void passwordSecondStep(int record);

  // History years.
  void fillHistoryYears();

  // Month lists.
  void openMonthList(MenuCommand code);
  void closeMonthList();
  void switchAccountingMonth(const PeriodEntry& e);
  void switchAssetMonth(const PeriodEntry& e);
  void switchInventoryMonth(const PeriodEntry& e);
  void switchPayrollMonth(const PeriodEntry& e);
  // Whether none of a month's files that the books count entries in is missing. When
  // one is, a box tells that `what` cannot be done, names each with what it holds, and
  // asks to restore it from a copy before `retry`; nothing changes.
  bool noneMissing(const std::vector<MissingMonthFile>& missing, const std::string& what, const std::string& retry);
  // The same for the month of a module's period chosen in its list.
  template <class R>
  bool chosenMonthWhole(const ModulePeriods<R>& module, int period);

  // Opening the month files of a module and loading its counters.
  void openAccountingPeriod();
  void openAssetModule();
  void openInventoryModule(bool readPending);
  void openPayrollModule(bool readPending);
  void openAssetPeriod();
  void openInventoryPeriod();
  void openPayrollPeriod();
  void purgeHistory();

  // Default contents written when a module's first period is made.
  void writeDefaultChart();
  void writeStatementNames();
  void writeStatementFormulas();
  void writeDefaultPayrollTemplate();

  Module1& m_;
  PasswordFrame password_;
};
