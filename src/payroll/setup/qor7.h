// The payroll window: the module password, the department/team/employee structure,
// the wage items, deductions and income-tax table, personal data entry, the wage
// computation and the payroll carry. The main menu stores the command in
// commandCode and shows the window; the activation sets up the screen of the command
// or, for the computation and the carry, does the work and returns to the main
// window at once.
//
// The handlers live in several files by concern: qor7.cpp (controls, layout and
// wiring), qor7_activation.cpp (activation, dispatch and the node load),
// qor7_files.cpp (record access, the node-cache methods and the number texts),
// qor7_password.cpp, qor7_computation.cpp (wage computation), qor7_tax.cpp (income
// tax), qor7_carry.cpp (payroll carry), qor7_structure.cpp (structure screen),
// qor7_items.cpp (item-definition screen), qor7_grid.cpp (wage item grid),
// qor7_deductions.cpp (deductions and tax table entry), qor7_personal.cpp (personal
// data screen) and qor7_editor.cpp (amount pop-up editor).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "common/module_password.h"
#include "common/password_frame.h"
#include "common/pop_up.h"
#include "data/module1.h"
#include "platform/forms/forms.h"
#include "data/work_list.h"

// Text boxes named by a row prefix and a number (da1 ... dd15), each a control of its
// own. They are made number by number, every prefix of one number together, so the
// tab order walks down a column (da1, db1, dc1, dd1, da2, ...).
class NumberedBoxes {
 public:
  NumberedBoxes(plat::Form& f, std::initializer_list<const char*> prefixes, int first, int last);
  // Box `i` of row `row` (the index of its prefix).
  plat::TextBox& at(int row, int i) const { return *rows_.at(static_cast<size_t>(row)).at(static_cast<size_t>(i - first_)); }
  int first() const { return first_; }
  int last() const { return last_; }

 private:
  int first_, last_;
  std::vector<std::vector<std::unique_ptr<plat::TextBox>>> rows_;
};

// One row of the node cache: the node part of a GX record.
struct NodeRow {
  std::string code, name, sex;
  std::int16_t age = 0;
  std::string idNumber, address, phone;
  std::array<double, kGxAmountCount> amount{};
};

// One entry of the window's node list: the structure screen lists every node, the
// personal data screen and the computation the nodes that no other node extends.
struct ListedNode {
  std::string code, name;
  std::int16_t record = 0;  // its GX record
  std::string label;        // the structure list's "部门.班组.姓名"
};

// The window's copy of the item-definition slots: names of slots 1 to 24 (trimmed),
// values of slots 1 to 45, 51 to 59 and 61 to 81, flags of slots 1 to 27 (as read).
struct ItemDefinitions {
  std::array<std::string, kGxSlotCount + 1> name;
  std::array<double, kGxSlotCount + 1> value{};
  std::array<std::string, kGxSlotCount + 1> flag;
};

class Qor7 : public plat::Form {
 public:
  Qor7(plat::Application& app, Module1& m);

  // Commands this window serves.
  static constexpr std::int16_t kPassword = 71, kStructure = 721, kItems = 722, kPersonal = 731,
                                kComputation = 732, kCarry = 733, kPasswordChange = 735,
                                kPasswordNew = 1735;
  // The height of the item grid's frame: down to the exit under 722; down to the notes
  // under 731, where the list of employees lies below them.
  static constexpr int kItemsFrameHeight = 7680, kPersonalItemsFrameHeight = 5280;
  // Nodes a month's structure holds at most.
  static constexpr int kMaxNodes = kMaxPayrollNodes;

  // Texts of the structure screen's status line.
  static constexpr const char* kCodeLengthWrong = "    编码数位错";
  static constexpr const char* kCodeExists = "   已有相同编码";
  static constexpr const char* kParentMissing = "   上级表未创建";
  static constexpr const char* kStructureFull = "   表结构已满1800项";

  // Number texts of the window: the plain form (1500, 0.5) and the short signed form
  // (" .05", "-30"); amounts show as plainAmountText in kAmountWidth characters.
  static constexpr std::size_t kAmountWidth = 5;
  static std::string plainForm(double x);
  static std::string shortSignedForm(double x);

  // ---- events ----
  void Form_Activate();

  // Password frame.
  void wb29_KeyDown(int& keyCode, int shift);
  void an2_Click();
  void bq7_Click();

  // Structure screen.
  void wb2_KeyDown(int& keyCode, int shift);
  void wb2_LostFocus();
  void wb1_KeyDown(int& keyCode, int shift);
  void wb1_LostFocus();
  void an1_Click();
  void Li1_GotFocus();
  void Li1_Click();
  void an4_Click();
  void an3_Click();

  // Wage item grid: da1 ... dd15, item i.
  void da_KeyDown(int i, int& keyCode, int shift);
  void da_LostFocus(int i);
  void db_KeyDown(int i, int& keyCode, int shift);
  void db_LostFocus(int i);
  void dc_KeyDown(int i, int& keyCode, int shift);
  void dc_LostFocus(int i);
  void dd_KeyDown(int i, int& keyCode, int shift);
  void dd_LostFocus(int i);

  // Deductions: ka1 ... kd9, deduction j; the pick lists; the tax table.
  void ka_KeyDown(int j, int& keyCode, int shift);
  void ka_LostFocus(int j);
  void kb_Click(int j);
  void kc_Click(int j);
  void kd_Click(int j);
  void Li2_Click();
  void Li3_Click();
  void Li4_Click();
  void pickList_LostFocus(plat::ListBox& list);
  void kf0_KeyDown(int& keyCode, int shift);
  void kf0_LostFocus();
  void ke_KeyDown(int k, int& keyCode, int shift);
  void ke_LostFocus(int k);
  void kf_KeyDown(int k, int& keyCode, int shift);
  void kf_LostFocus(int k);
  void an5_Click();

  // Amount pop-up editor.
  void wk1_KeyDown(int& keyCode, int shift);
  void wk1_LostFocus();

  // Personal data screen.
  void Li5_Click();
  void df0_Click();
  void df1_Click();
  void df_KeyDown(int n, int& keyCode, int shift);  // df2 ... df5
  void df_LostFocus(int n);
  void an6_Click();

  // ---- public methods, called only by the window itself ----
  void cacheNode(int row, const GxRecord& r);   // r's node part into cache row `row`
  void copyCachedNode(int row, GxRecord& r);    // cache row `row` into r's node part
  void loadItemDefinitions();                   // itemDefinitions from the open GX file
  double computeIncomeTax(double pay) const;    // income tax of the pay left after pre-tax deductions
  void blankWageItemBoxes();                    // blanks the wage-item value boxes and kb1 to kb9
  void clearCachedNodeEntry(int row);           // clears the entered data of cache row `row`
  static void blankPersonalPart(GxRecord& r);   // blanks r's personal part for a new node

  // ---- window data ----
  ItemDefinitions itemDefinitions;
  WorkList<NodeRow> nodeCache;
  WorkList<std::int16_t> nodeRecordNumbers;
  WorkList<ListedNode> listedNodes;
  std::int16_t nextListedNode = 0;
  std::int16_t selectedNodeRow = 1;
  std::int16_t nodePicked = 0;
  std::string currentCode, currentName, codePrefix2, codePrefix4;
  std::int16_t nodesDeleted = 0;
  std::int16_t deductionEditSlot = 0;
  // The text the amount editor opened with: a commit of it keeps the value held.
  std::string editorOpeningText;
  // Where the keys go back when Esc leaves a pick list or the editor.
  PopUpReturn popUpReturn;
  // The slot parts that the carry takes into the next month: the name and flag
  // fields as their stored bytes, the value as read.
  std::array<std::string, kGxSlotCount + 1> defNames, defFlags;
  std::array<double, kGxSlotCount + 1> defValues{};
  std::array<double, kTaxBracketCount + 1> quickDeductions{};  // 2 to 10
  std::array<double, 26> groupTotals{};
  std::int16_t passwordStep = 0;

  // ---- password frame ----
  plat::Frame Fm8{*this, "Fm8", ""};
  plat::Label bq10{*this, "bq10", ""};
  plat::Label bq6{*this, "bq6", ""};
  plat::TextBox wb29{*this, "wb29", ""};
  plat::Shape Shape1{*this, "Shape1"};
  plat::Label an2{*this, "an2", "  确 定"};
  plat::Shape Shape2{*this, "Shape2"};
  plat::Label bq7{*this, "bq7", "  退 出"};

  // ---- structure screen ----
  plat::Frame fm1{*this, "fm1", ""};
  plat::Label bq8{*this, "bq8", ""};
  plat::Label Label1{*this, "Label1", "核算期："};
  plat::Label bb2{*this, "bb2", ""};
  plat::Label bb19{*this, "bb19", "年"};
  plat::Label bb3{*this, "bb3", ""};
  plat::Label bb20{*this, "bb20", "月"};
  plat::Frame Frame1{*this, "Frame1", ""};
  plat::Label bq1{*this, "bq1", ""};
  plat::Label bq5{*this, "bq5", " "};
  plat::Label Label9{*this, "Label9", "编码:"};
  plat::TextBox wb2{*this, "wb2", ""};
  plat::Label Label10{*this, "Label10", "姓名(或部门班组名称):"};
  plat::TextBox wb1{*this, "wb1", ""};
  plat::CommandButton an1{*this, "an1", "保 存"};
  plat::CommandButton an4{*this, "an4", "删 除"};
  plat::CommandButton an3{*this, "an3", "退 出"};
  plat::Label Label11{*this, "Label11", "点击列表项可以删除:"};
  plat::ListBox Li1{*this, "Li1"};

  // ---- item grid, deductions and editor (fm2) ----
  plat::Frame fm2{*this, "fm2", ""};
  plat::Label la6{*this, "la6", ""};
  plat::Label La9{*this, "La9", ""};
  plat::Frame Fm21{*this, "Fm21", ""};
  plat::Label La5{*this, "La5", " 工资所得项目："};
  plat::Label La7{*this, "La7", ""};
  plat::Label Label3{*this, "Label3", "年"};
  plat::Label La8{*this, "La8", ""};
  plat::Label Label5{*this, "Label5", "月"};
  plat::Label La1{*this, "La1", " 项目名称"};
  plat::Label La2{*this, "La2", " 基准金额"};
  plat::Label La3{*this, "La3", ""};
  plat::Label La4{*this, "La4", " 计算系数"};
  NumberedBoxes itemBoxes{*this, {"da", "db", "dc", "dd"}, 1, kWageItemCount};
  plat::Frame Fm22{*this, "Fm22", ""};
  plat::Label lb5{*this, "lb5", "所得扣除项目："};
  plat::Label Lb1{*this, "Lb1", " 扣除项名称 "};
  plat::Label Lb2{*this, "Lb2", ""};
  plat::Label Lb3{*this, "Lb3", ""};
  plat::Label lb4{*this, "lb4", ""};
  NumberedBoxes deductionBoxes{*this, {"ka", "kb", "kc", "kd"}, 1, kDeductionCount};
  plat::Frame fm221{*this, "fm221", ""};
  plat::Label lb7{*this, "lb7", " "};
  plat::TextBox wk1{*this, "wk1", ""};
  plat::ListBox Li2{*this, "Li2"};
  plat::ListBox Li3{*this, "Li3"};
  plat::ListBox Li4{*this, "Li4"};
  plat::Label lb6{*this, "lb6", ""};
  plat::Label lb8{*this, "lb8", ""};
  plat::CommandButton an5{*this, "an5", "退 出"};

  // ---- income-tax table (fm4) ----
  plat::Frame fm4{*this, "fm4", ""};
  plat::Label Label4{*this, "Label4", "个人所得税：(税率/应税所得_从左到右按相应档次逐级填写)"};
  plat::Label Label8{*this, "Label8", "扣除数 "};
  plat::TextBox kf0{*this, "kf0", ""};
  plat::Label Label6{*this, "Label6", "税率"};
  plat::Label Label7{*this, "Label7", "应税所得 "};
  NumberedBoxes taxBoxes{*this, {"ke", "kf"}, 1, kTaxBracketCount};

  // ---- personal data list (fm3) ----
  plat::Frame fm3{*this, "fm3", ""};
  plat::Label Label2{*this, "Label2", "点击列表人员录入工资数据: "};
  plat::ListBox Li5{*this, "Li5"};
  plat::CommandButton an6{*this, "an6", "退   出"};

  // ---- personal data fields (fm5) ----
  plat::Frame fm5{*this, "fm5", ""};
  plat::Label Label12{*this, "Label12", " 性 别： "};
  plat::OptionButton df1{*this, "df1", "男"};
  plat::OptionButton df0{*this, "df0", "女"};
  plat::Label Label13{*this, "Label13", " 年 龄"};
  plat::TextBox df2{*this, "df2", ""};
  plat::Label Label14{*this, "Label14", "身份证号"};
  plat::TextBox df3{*this, "df3", ""};
  plat::Label Label15{*this, "Label15", " 住 址 "};
  plat::TextBox df4{*this, "df4", ""};
  plat::Label Label16{*this, "Label16", " 电 话 "};
  plat::TextBox df5{*this, "df5", ""};

  // The boxes by number.
  plat::TextBox& da(int i) const { return itemBoxes.at(0, i); }
  plat::TextBox& db(int i) const { return itemBoxes.at(1, i); }
  plat::TextBox& dc(int i) const { return itemBoxes.at(2, i); }
  plat::TextBox& dd(int i) const { return itemBoxes.at(3, i); }
  plat::TextBox& ka(int j) const { return deductionBoxes.at(0, j); }
  plat::TextBox& kb(int j) const { return deductionBoxes.at(1, j); }
  plat::TextBox& kc(int j) const { return deductionBoxes.at(2, j); }
  plat::TextBox& kd(int j) const { return deductionBoxes.at(3, j); }
  plat::TextBox& ke(int k) const { return taxBoxes.at(0, k); }
  plat::TextBox& kf(int k) const { return taxBoxes.at(1, k); }
  plat::TextBox& df(int n);  // df2 ... df5

 private:
  void layOut();
  void setFieldLimits();
  void wire();

  // Activation (qor7_activation.cpp).
  void hideFrames();
  void loadNodes();

  // Files (qor7_files.cpp).
  GxRecord readGx(int record);
  void writeGx(int record, const GxRecord& r);
  // gxfs record 2's computation-pending flag and payrollComputationPending.
  void storePending(std::int16_t flag);
  // The selected period's node count in gxfs.
  void storeNodeCount();
  // The row of the node cache, grown as needed.
  NodeRow& row(int r) { return nodeCache[r]; }
  // The employee chosen on the personal data screen; none until one is chosen.
  NodeRow* chosenEmployee() { return selectedNodeRow >= 1 ? &row(selectedNodeRow) : nullptr; }
  bool itemNamed(int i) const { return !itemDefinitions.name[static_cast<size_t>(i)].empty(); }
  bool deductionNamed(int j) const { return itemNamed(15 + j); }
  double& slotValue(int n) { return itemDefinitions.value[static_cast<size_t>(n)]; }
  std::string& slotFlag(int n) { return itemDefinitions.flag[static_cast<size_t>(n)]; }
  std::string& slotName(int n) { return itemDefinitions.name[static_cast<size_t>(n)]; }

  // Password (qor7_password.cpp).
  void setUpPassword();
  ModulePassword modulePassword();

  // Computation and tax (qor7_computation.cpp, qor7_tax.cpp).
  void computeWages();
  void computeEmployee(GxRecord& r);
  void rollUp(size_t codeLength, bool skipMarked, bool markMembers);
  void computeQuickDeductions();

  // Carry (qor7_carry.cpp).
  void carryMonth();

  // Structure (qor7_structure.cpp).
  void setUpStructure();
  bool codeCheck();
  void clearEntry();
  void addNode();
  void sortAndRewrite();
  void fillListsAndReload();
  void compactNodes();
  void clearStatus() { bq5.setCaption(" "); }

  // Item definitions (qor7_items.cpp).
  void setUpItems();
  std::string deductionBoxText(int j);

  // Deductions and tax table (qor7_deductions.cpp).
  void openPickList(plat::ListBox& list, plat::TextBox& box, int slot);
  bool storeRate(int k);
  void hidePickLists();

  // Personal data (qor7_personal.cpp).
  void setUpPersonal();
  void showEmployee(int k);
  void clearPersonalBoxes();

  // Editor (qor7_editor.cpp).
  void commitEditor();
  void openEditor(const std::string& caption, double current);
  // A rate deduction (mode "*") keeps a rate from 0 to 0.2; anything else becomes 0.
  void holdToRateRule(int j);

  Module1& m_;
  PasswordFrame password_;
};
