// The fixed-asset window: asset cards, the asset-category and user-department
// tables, the depreciation tables and asset registers on screen and on paper, the
// module password and the month carry. The main menu stores the command in
// commandCode and shows the window; the activation sets up the screen of the command
// (or, for the carry, does the work and returns to the main window at once).
//
// The handlers live in several files by concern: qor11.cpp (controls, activation and
// dispatch, the shared table frame), qor11_files.cpp (record access, compaction of
// the asset file), qor11_entries.cpp (categories and departments), qor11_card.cpp
// (the card frame), qor11_list.cpp (the asset list of command 53),
// qor11_depreciation.cpp (the three methods), qor11_tables.cpp (depreciation tables),
// qor11_registers.cpp (asset registers), qor11_password.cpp (module password),
// qor11_carry.cpp (month carry), qor11_print_tables.cpp and qor11_print_registers.cpp
// (the printouts of the print button).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/module_password.h"
#include "common/password_frame.h"
#include "common/pop_up.h"
#include "common/row_grid.h"
#include "data/module1.h"
#include "platform/forms/forms.h"
#include "platform/printer.h"
#include "data/work_list.h"

class Qor11 : public plat::Form {
 public:
  Qor11(plat::Application& app, Module1& m);

  // Commands this window serves.
  static constexpr std::int16_t kCategories = 511, kDepartments = 512, kPassword = 513,
                                kPasswordChange = 514, kPasswordNew = 1514, kCarry = 515,
                                kAdd = 52, kEdit = 53, kDetail = 541, kByDepartment = 542,
                                kByCategory = 543, kFullyDepreciated = 544,
                                kRegisterByDepartment = 551, kRegisterByCategory = 552;

  // Rows of the table frame on screen.
  static constexpr int kScreenRows = 18;

  // Texts the window shows.
  static constexpr const char* kDuplicateCode = "已有相同编码";
  static constexpr const char* kCardIncomplete = "编码不能为空或缺少项目";
  static constexpr const char* kDuplicateEntry = "类别编号重复";
  static constexpr const char* kEntryIncomplete = "未输入编号或名称";
  static constexpr const char* kDateHint = "按日期格式输入:####-##-##";
  static constexpr const char* kRateHint = "用小数表示,如0.05。";

  // Item k (from 1) of the method, status and unit lists; "" outside them.
  static std::string methodName(int method);
  static std::string statusName(int status);

  // ---- events ----
  void Form_Activate();

  // Card frame.
  void Tx1_KeyDown(int& keyCode, int shift);
  void Tx1_LostFocus();
  void Tx2_KeyDown(int& keyCode, int shift);
  void Tx2_LostFocus();
  void Tx4_KeyDown(int& keyCode, int shift);
  void Tx4_LostFocus();
  void Tx5_GotFocus();
  void Tx41_Click();
  void Tx6_KeyDown(int& keyCode, int shift);
  void Tx6_LostFocus();
  void Tx61_Click();
  void Tx7_KeyDown(int& keyCode, int shift);
  void Tx7_LostFocus();
  void Tx8_GotFocus();
  void Tx8_KeyDown(int& keyCode, int shift);
  void Tx8_LostFocus();
  void Tx9_GotFocus();
  void Tx9_KeyDown(int& keyCode, int shift);
  void Tx9_LostFocus();
  void Tx10_KeyDown(int& keyCode, int shift);
  void Tx10_LostFocus();
  void Tx11_GotFocus();
  void Tx111_Click();
  void Tx12_KeyDown(int& keyCode, int shift);
  void Tx12_LostFocus();
  void Tx13_GotFocus();
  void Tx13_KeyDown(int& keyCode, int shift);
  void Tx13_LostFocus();
  void Tx14_GotFocus();
  void tx141_Click();
  void Tx15_GotFocus();
  void Tx151_Click();
  void Tx16_KeyDown(int& keyCode, int shift);
  void Tx16_LostFocus();
  // The pick lists Li2 to Li6: Click and Enter take the item, Up and Down move the
  // choice, losing the focus hides the list.
  void pickList_Click(plat::ListBox& list);
  void pickList_KeyDown(plat::ListBox& list, int& keyCode, int shift);
  void pickList_LostFocus(plat::ListBox& list);
  void an1_Click();
  void an2_Click();
  void an3_Click();
  void an4_Click();

  // Entry list frame.
  void Te1_KeyDown(int& keyCode, int shift);
  void Te1_LostFocus();
  void Te2_KeyDown(int& keyCode, int shift);
  void Te2_LostFocus();
  void am1_Click();

  // Password frame.
  void an6_Click();
  void wb29_KeyDown(int& keyCode, int shift);
  void bq7_Click();

  // Table frame.
  void gd_Change();
  void wg_Click(int row);
  void wg_MouseDown(int row);
  void wg_MouseUp(int row);
  void an5_Click();
  void dy1_Click();

  // ---- public methods, called only by the window itself ----
  // The year and month a card's asset was put into use.
  struct StartOfUse {
    int year = 0, month = 0;
  };
  // This month's depreciation of the card fields into the lastAmount of `row`, and
  // the accumulated depreciation into its accumulatedDepreciation, for an asset put
  // into use in `start`.
  void computeMonthDepreciation(int row, StartOfUse start);
  void computeAccumulatedDepreciation(int row, StartOfUse start);
  // Loads the card of list row `row` into the card frame.
  void loadListRowCard(int row);
  // Ends a full page of the register printout and prints the next page's head.
  void breakRegisterPage();
  // Writes the remaining cards of the asset file to records 1 to n in code order.
  void compactAssetFile();

  // ---- window-level state ----
  // Row arrays of the list, the tables and the registers.
  struct AssetRow {
    std::string text;  // the asset code, or the entry name of a summary table row
    std::string name, model, categoryName, quantity, methodName, departmentName;
    double originalValue = 0, startDate = 0, accumulatedDepreciation = 0, lastAmount = 0;
    std::int16_t life = 0;    // useful life in years
    std::int16_t record = 0;  // the card's record in the asset file
  };
  WorkList<AssetRow> assetRows;
  // The figures of one department or category row of the depreciation table by
  // department or by category.
  struct GroupFigures {
    double originalValue = 0, accumulatedDepreciation = 0, monthDepreciation = 0, netValue = 0;
  };
  WorkList<GroupFigures> groupRows;
  std::int16_t tableRowCount = 0;
  double totalOriginalValue = 0, totalAccumulatedDepreciation = 0, totalLastAmount = 0;
  double totalMonthDepreciation = 0, totalNetValue = 0;
  double fullyDepreciatedOriginalValue = 0, fullyDepreciatedSalvageValue = 0;

  // Category table (or the entries of the list under 511/512 and 551/552) and the
  // department table (or the group codes under 542/543).
  WorkList<std::int16_t> entryCodes, departmentCodes;
  WorkList<std::string> entryNames, departmentNames;
  std::int16_t entryCode = 0;
  std::string entryName;
  std::int16_t chosenEntryCode = 0;
  std::int16_t registerOfAllAssets = 0;
  std::int16_t nextRegisterRow = 1;

  // The card being processed; the inputs of the depreciation methods.
  std::string cardCode, cardName, cardModel, cardUnit, cardRemarks;
  std::int16_t cardCategoryCode = 0, cardMethod = 0, cardUsefulLife = 0, cardDepartmentCode = 0,
               cardStatus = 0;
  double cardQuantity = 0, cardAcquisitionDate = 0, cardStartDate = 0, cardOriginalValue = 0,
         cardSalvageRate = 0;
  std::int16_t cardRecord = 0, cardRow = 0;
  std::int16_t cardsChanged = 0;

  // Password frame: -1 once the old password was given on the change screen and the
  // new one is asked.
  std::int16_t passwordStage = 0;

  // Printing.
  double printLineHeight = 0;
  std::int16_t pageNumber = 0, pageCount = 0;

  // ---- card frame ----
  plat::Frame fm1{*this, "fm1", ""};
  plat::Label Label1{*this, "Label1", "固定资产卡片"};
  plat::Label bq1{*this, "bq1", ""};
  plat::Label La16{*this, "La16", ""};
  plat::Label Label17{*this, "Label17", "年"};
  plat::Label La17{*this, "La17", ""};
  plat::Label Label18{*this, "Label18", "月"};
  plat::Label Label2{*this, "Label2", "固定资产编码"};
  plat::TextBox Tx1{*this, "Tx1", ""};
  plat::Label Label3{*this, "Label3", "固定资产名称"};
  plat::TextBox Tx2{*this, "Tx2", ""};
  plat::Label Label4{*this, "Label4", "  型号 规格"};
  plat::TextBox Tx4{*this, "Tx4", ""};
  plat::Label Label5{*this, "Label5", "  类 别"};
  plat::TextBox Tx5{*this, "Tx5", ""};
  plat::Label Tx41{*this, "Tx41", "┄"};
  plat::Label Label6{*this, "Label6", "计量单位"};
  plat::TextBox Tx6{*this, "Tx6", ""};
  plat::Label Tx61{*this, "Tx61", "┄"};
  plat::Label Label7{*this, "Label7", "数量"};
  plat::TextBox Tx7{*this, "Tx7", ""};
  plat::Label Label8{*this, "Label8", " 购建日期"};
  plat::TextBox Tx8{*this, "Tx8", ""};
  plat::Label Label9{*this, "Label9", " 起用日期"};
  plat::TextBox Tx9{*this, "Tx9", ""};
  plat::Label Label10{*this, "Label10", "固定资产原值"};
  plat::TextBox Tx10{*this, "Tx10", ""};
  plat::Label Label11{*this, "Label11", "折旧方法"};
  plat::TextBox Tx11{*this, "Tx11", ""};
  plat::Label Tx111{*this, "Tx111", "┄"};
  plat::Label Label12{*this, "Label12", "使用年限"};
  plat::TextBox Tx12{*this, "Tx12", ""};
  plat::Label Label13{*this, "Label13", "净残值率"};
  plat::TextBox Tx13{*this, "Tx13", ""};
  plat::Label Label14{*this, "Label14", "使用部门"};
  plat::TextBox Tx14{*this, "Tx14", ""};
  plat::Label tx141{*this, "tx141", "┄"};
  plat::Label Label15{*this, "Label15", "使用及折旧状态"};
  plat::TextBox Tx15{*this, "Tx15", ""};
  plat::Label Tx151{*this, "Tx151", "┄"};
  plat::Label Label16{*this, "Label16", "  备 注"};
  plat::TextBox Tx16{*this, "Tx16", ""};
  plat::ListBox Li2{*this, "Li2"};
  plat::ListBox Li3{*this, "Li3"};
  plat::ListBox Li4{*this, "Li4"};
  plat::ListBox Li5{*this, "Li5"};
  plat::ListBox Li6{*this, "Li6"};
  plat::Label bq2{*this, "bq2", ""};
  plat::CommandButton an1{*this, "an1", "保 存"};
  plat::CommandButton an2{*this, "an2", "删 除"};
  plat::CommandButton an4{*this, "an4", "刷 新"};
  plat::CommandButton an3{*this, "an3", "退 出"};

  // ---- entry list frame ----
  plat::Frame fm2{*this, "fm2", ""};
  plat::Label bq4{*this, "bq4", ""};
  plat::Label bq5{*this, "bq5", ""};
  plat::ListBox Li1{*this, "Li1"};
  plat::Label bq11{*this, "bq11", ""};
  plat::TextBox Te1{*this, "Te1", ""};
  plat::Label bq12{*this, "bq12", ""};
  plat::TextBox Te2{*this, "Te2", ""};
  plat::Label bq3{*this, "bq3", ""};
  plat::Label bq9{*this, "bq9", "(点击列表项可以删除)"};
  plat::CommandButton am1{*this, "am1", "退  出"};

  // ---- password frame ----
  plat::Frame fm4{*this, "fm4", ""};
  plat::Label bq8{*this, "bq8", ""};
  plat::Label bq6{*this, "bq6", ""};
  plat::TextBox wb29{*this, "wb29", ""};
  plat::Label an6{*this, "an6", "   确 定"};
  plat::Label bq7{*this, "bq7", "   退 出"};

  // ---- table frame ----
  plat::Frame Fm33{*this, "Fm33", ""};
  plat::Label ww16{*this, "ww16", ""};
  plat::Label ww17{*this, "ww17", ""};
  plat::Label ww18{*this, "ww18", ""};
  plat::Label Label19{*this, "Label19", "年"};
  plat::Label ww19{*this, "ww19", ""};
  plat::Label Label20{*this, "Label20", "月"};
  plat::Label Label21{*this, "Label21", "单位：元 "};
  plat::Label bb19{*this, "bb19", ""};
  plat::Label ww20{*this, "ww20", ""};
  plat::Label ww21{*this, "ww21", ""};
  plat::Label ww1{*this, "ww1", ""};
  plat::Label ww2{*this, "ww2", ""};
  plat::Label ww3{*this, "ww3", ""};
  plat::Label ww4{*this, "ww4", ""};
  plat::Label ww5{*this, "ww5", ""};
  plat::Label ww6{*this, "ww6", ""};
  plat::Label ww7{*this, "ww7", ""};
  plat::Label ww8{*this, "ww8", ""};
  plat::Label ww9{*this, "ww9", ""};
  plat::Label ww10{*this, "ww10", ""};
  plat::Label ww11{*this, "ww11", ""};
  plat::Label ww12{*this, "ww12", ""};
  plat::Label wg1{*this, "wg1", ""}, wg2{*this, "wg2", ""}, wg3{*this, "wg3", ""},
      wg4{*this, "wg4", ""}, wg5{*this, "wg5", ""}, wg6{*this, "wg6", ""}, wg7{*this, "wg7", ""},
      wg8{*this, "wg8", ""}, wg9{*this, "wg9", ""}, wg10{*this, "wg10", ""},
      wg11{*this, "wg11", ""}, wg12{*this, "wg12", ""}, wg13{*this, "wg13", ""},
      wg14{*this, "wg14", ""}, wg15{*this, "wg15", ""}, wg16{*this, "wg16", ""},
      wg17{*this, "wg17", ""}, wg18{*this, "wg18", ""};
  plat::ControlArray<plat::Label> wb2{*this, "wb2"}, wb3{*this, "wb3"}, wb4{*this, "wb4"},
      wb5{*this, "wb5"}, wb6{*this, "wb6"}, wb7{*this, "wb7"}, wb8{*this, "wb8"},
      wb9{*this, "wb9"}, wb10{*this, "wb10"}, wb11{*this, "wb11"}, wb12{*this, "wb12"};
  plat::Label bb1{*this, "bb1", "              合  计"};
  plat::Label bb6{*this, "bb6", ""};
  plat::Label bb10{*this, "bb10", ""};
  plat::Label bb11{*this, "bb11", ""};
  plat::Label bb12{*this, "bb12", ""};
  plat::ScrollBar gd{*this, "gd"};
  plat::CommandButton an5{*this, "an5", "退 出"};
  plat::CommandButton dy1{*this, "dy1", "打 印"};

  // The 18 screen rows (columns wb2 to wb12 as columns 1 to 11).
  RowGrid grid{gd, kScreenRows};

 private:
  void layOut();
  void setFieldLimits();
  void wire();

  // Activation (qor11.cpp).
  void commonSetUp();
  void tableSetUp();
  void loadTables(bool withListItems);
  plat::Label& wg(int row);
  // Screen rows: every cell and row label blanked; the row labels of the visible data
  // rows (up to lastDataRow) set from the rows' texts.
  void blankScreenRows();
  void paintRowLabels(int lastDataRow);
  // The screen row's cell in column wbN (N from 2 to 12).
  void setCell(int wbColumn, int screenRow, const std::string& text);
  // The last column holds a name (left) or, in the group tables and the registers,
  // a figure (right, like its head and total); the row labels hold a code, or in
  // the group tables a group's name.
  void shapeColumns(bool figuresLast, bool groupRows);
  void clearTableState();
  // Name of a table entry by code; blank when no entry has the code.
  std::string categoryNameOf(std::int16_t code) const;
  // A row's card columns (code, name, model, category, quantity, value, start,
  // life, method, department) from its card.
  void describeCard(AssetRow& row, const GzcRecord& rec) const;
  std::string departmentNameOf(std::int16_t code) const;
  // Loads the card fields of a GZC record for the depreciation methods and returns
  // its start of use; the months of use relative to the selected month.
  StartOfUse loadForDepreciation(const GzcRecord& r);
  static StartOfUse startOfUse(double startDate);
  // The card fields from the category on (dates, value, method, life, salvage rate,
  // department, status, remarks) of a GZC record.
  void loadCardFigures(const GzcRecord& r);
  int monthsOfUse(double startDate) const;
  // What both depreciation computations start from: the card's life in years, the
  // months from the start of use to the selected month, the
  // original value, the salvage rate and the depreciable amount.
  struct DepreciationBasis {
    int life, months;
    double value, rate, depreciable;
  };
  DepreciationBasis depreciationBasis(StartOfUse start) const;

  // Files (qor11_files.cpp).
  GzcRecord readCard(int record);
  void writeCard(int record, const GzcRecord& r);
  void storeGzfyCount(std::int16_t GzfyRecord::*field, std::int16_t value);

  // Entries (qor11_entries.cpp).
  bool entryCommand() const;
  void setUpEntries();
  std::string entryListItem(std::int16_t code, const std::string& name) const;
  void storeEntry();
  void deleteEntry(int k);
  // Deletes the selected entry, or opens its register.
  void actOnEntry();
  void writeEntries(int count);
  void reloadEntries(int count);

  // Card (qor11_card.cpp).
  void setUpAdd();
  void cardSetUp();
  void clearCard();
  void hidePickLists();
  void openList(plat::ListBox& list, bool firstSelected = false);
  // The box a pick list fills.
  plat::TextBox& listBox(const plat::ListBox& list);
  // A box that opens its list when the keys arrive, unless Esc on that list just gave
  // them back to it.
  void openListOnArrival(plat::Control& box, plat::ListBox& list, bool firstSelected = false);
  void moveOn(plat::Control& next);  // "Enter moves on to next"
  void toSave();
  void afterPick(plat::ListBox& list);
  void takeItem(plat::ListBox& list, int k);
  void dateLeft(plat::TextBox& box, double& date);
  void dateEnter(plat::TextBox& box, double& date, int& keyCode, plat::Control& next);
  void setCardFields(GzcRecord& r) const;
  void saveChanged();
  void saveNew();
  void leaveList53();
  bool pickSilently_ = false;
  PopUpReturn popUpReturn;
  // Compared by address only, never followed.
  const plat::Control* keysBackFromList_ = nullptr;

  // Asset list (qor11_list.cpp).
  void buildAssetList();
  void showListTotals();
  // The cells a card row shows in the list and in the registers alike: name, model,
  // quantity, start date, life and method.
  void paintCardCells(int dataRow, int screenRow, bool blankZeros);
  // A card row's cells; the list and the detail tables share it.
  void paintListRow(int dataRow, int screenRow, bool blankZeros);
  void paintList(bool blankZeros);
  static std::string quantityText(double quantity, const std::string& unit);
  // An amount with the mask "0.00" right-aligned in width characters; blank for an
  // exact 0 when blankZero. A date as year-month-day, blank for no date.
  static std::string amountCell(double v, size_t width, bool blankZero);
  static std::string dateCell(double date);

  // Tables (qor11_tables.cpp).
  void buildDetail();
  void buildFullyDepreciated();
  void buildGroups();
  void showTable();
  void paintGroupRow(int dataRow, int screenRow);
  void leaveTable();

  // Registers (qor11_registers.cpp).
  bool departmentRegister() const { return m_.commandCode == kRegisterByDepartment; }
  void setUpRegister();
  void buildRegister(bool allAssets);
  void registerHeads();
  void showRegisterTotals();
  void paintRegisterRow(int dataRow, int screenRow, bool blankZeros);
  void chooseRegisterEntry(int k);
  void leaveRegister();
  // Hides the register; back to the choice of its entry, or to the menu when it held
  // all assets.
  void backFromRegister();
  void leaveRegisterList();

  // Password (qor11_password.cpp).
  void setUpPassword();
  ModulePassword modulePassword();

  // Carry (qor11_carry.cpp).
  void carryMonth();

  // Printing (qor11_print_tables.cpp, qor11_print_registers.cpp).
  void printJobStart(double lineHeight);
  void printTables();
  void printTableHead();
  void printRegisters();
  void printRegisterHead();

  Module1& m_;
  PasswordFrame password_;
};
