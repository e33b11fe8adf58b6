// The wage-table window: the wage tables of the selected payroll month at three
// levels (all departments; the teams of a department; the employees of a team), with
// the unit list of levels two and three, the table date and the signature names kept
// in gxfs, the printed wage table and the pay slips. The main menu stores 741, 742 or
// 743 in commandCode and shows the window; the activation loads the month's nodes
// and shows the level-one table or the unit list.
//
// The handlers live in several files by concern: qor10.cpp (controls, activation,
// the level-one table and the rules every table build shares), qor10_grid.cpp
// (column names, row and totals painters, clearing an entry), qor10_units.cpp
// (choosing a unit and building its table), qor10_leave.cpp (scrolling and the two
// exits), qor10_signatures.cpp (table day and signature names), qor10_print_head.cpp
// (page head and page frame of the printed table), qor10_print_table.cpp (rows,
// totals and footer of the printed table), qor10_payslips.cpp (pay slips) and
// qor10_print.cpp (the four print buttons).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/module1.h"
#include "platform/forms/forms.h"
#include "platform/printer.h"
#include "data/work_list.h"

class Qor10 : public plat::Form {
 public:
  Qor10(plat::Application& app, Module1& m);

  // Commands this window serves.
  static constexpr std::int16_t kLevel1 = 741, kLevel2 = 742, kLevel3 = 743;
  // Screen rows of the table.
  static constexpr int kScreenRows = 7;
  // The 26 amount columns in screen order: wage items 1 to 15, gross pay,
  // deductions 1 to 9, net pay.
  static constexpr int kAmountColumns = 26;

  // ---- events ----
  void Form_Activate();
  void Li7_Click();
  void gd_Change();
  void an2_Click();
  void an7_Click();
  void wb1_KeyDown(int& keyCode, int shift);
  void wb1_LostFocus();
  void wb2_KeyDown(int& keyCode, int shift);
  void wb2_LostFocus();
  void wb3_KeyDown(int& keyCode, int shift);
  void wb3_LostFocus();
  void wb4_KeyDown(int& keyCode, int shift);
  void wb4_LostFocus();
  void dy1_Click();
  void dy2_Click();
  void dy3_Click();
  void dy4_Click();

  // ---- public methods, called only by the window itself ----
  // Column names from GX slots 1 to 24.
  void loadColumnNames();
  // Paints screen row screenRow from table row tableRow.
  void paintScreenRow(int screenRow, int tableRow);
  // Paints the totals row.
  void paintTotalsRow();
  // Clears node entry and table row n.
  void clearNodeAndTableRow(int n);
  // Prints the wage table held in the table state (no new page, no end of job).
  void printWageTable();
  // Closes a full page of the wage table and prints the next page's head.
  void breakWageTablePage();
  // Prints the pay slips of the table rows (no new page, no end of job).
  void printPaySlips();

  // ---- form-level state ----
  // Node arrays by GX record number; items [1..15], deductions [1..9].
  WorkList<std::string> nodeCode, nodeName;
  std::array<WorkList<double>, 16> nodeItemAmount;
  WorkList<double> nodeGrossPay, nodeNetPay;
  std::array<WorkList<double>, 10> nodeDeductionAmount;

  // Table-row arrays by row of the table shown.
  WorkList<std::string> rowCode, rowName;
  std::array<WorkList<double>, 16> rowItemAmount, rowAttendance;
  WorkList<double> rowGrossPay, rowNetPay;
  std::array<WorkList<double>, 10> rowDeductionAmount;

  // Column totals of the table shown.
  std::array<double, 16> itemTotal{};
  double grossPayTotal = 0;
  std::array<double, 10> deductionTotal{};
  double netPayTotal = 0;

  // Names of the wage items [1..15] and deductions [1..9], trimmed.
  std::array<std::string, 16> itemName;
  std::array<std::string, 10> deductionName;

  std::string nameColumnHead = "姓 名";
  std::string tableTitle = "工资表";
  // The unit chosen in the unit list: its code and trimmed name, and on level three
  // the name of the department it belongs to.
  struct ChosenUnit {
    std::string code, name;
  };
  ChosenUnit chosenUnit;
  std::string chosenDepartmentName;
  // The units of the unit list, in list order: code, name (six characters on level
  // three) and, on level three, the label "部门-班组" the list shows.
  struct ListedUnit {
    std::string code, name, label;
  };
  WorkList<ListedUnit> listedUnits;
  std::string responsibleName, reviewerName, preparerName;
  std::int16_t tableDay = 0;
  std::int16_t nextListEntry = 1;
  std::int16_t nextTableRow = 1;
  std::int16_t printAllIndex = 0;

  // Print state of the wage table: the pitch and the page line the next print starts on.
  double linePitch = 280.0;
  int printLine = 0;
  std::int16_t headSecondLine = 0, headThirdLine = 0;

  // Amount column c (0 to 25, screen order) of table row j, and its total.
  double rowAmount(int c, int j) const;
  double totalAmount(int c) const;

  // ---- table frame ----
  plat::Frame Fm6{*this, "Fm6", ""};
  plat::Label Lc31{*this, "Lc31", ""};
  plat::Label lc34{*this, "lc34", ""};
  plat::Label Lc32{*this, "Lc32", ""};
  plat::Label Label5{*this, "Label5", "年"};
  plat::Label lc33{*this, "lc33", ""};
  plat::Label Label6{*this, "Label6", "月"};
  plat::TextBox wb1{*this, "wb1", ""};
  plat::Label Label7{*this, "Label7", "日 "};
  plat::Label Label8{*this, "Label8", "单位：元"};
  // Column heads: the blank frames behind the name, gross-pay and net-pay heads,
  // then the heads themselves.
  plat::Label Label14{*this, "Label14", ""};
  plat::Label Label19{*this, "Label19", ""};
  plat::Label Label20{*this, "Label20", ""};
  plat::Label lc16{*this, "lc16", ""};
  plat::Label lc1{*this, "lc1", ""}, Lc2{*this, "Lc2", ""}, Lc3{*this, "Lc3", ""},
      Lc4{*this, "Lc4", ""}, Lc5{*this, "Lc5", ""}, Lc6{*this, "Lc6", ""}, Lc7{*this, "Lc7", ""},
      Lc8{*this, "Lc8", ""}, Lc9{*this, "Lc9", ""}, Lc10{*this, "Lc10", ""},
      Lc11{*this, "Lc11", ""}, Lc12{*this, "Lc12", ""}, Lc13{*this, "Lc13", ""},
      Lc14{*this, "Lc14", ""}, lc15{*this, "lc15", ""};
  plat::Label Label16{*this, "Label16", "应付工资"};
  plat::Label Lc21{*this, "Lc21", ""}, Lc22{*this, "Lc22", ""}, Lc23{*this, "Lc23", ""},
      Lc24{*this, "Lc24", ""}, Lc25{*this, "Lc25", ""}, Lc26{*this, "Lc26", ""},
      Lc27{*this, "Lc27", ""}, Lc28{*this, "Lc28", ""}, lc36{*this, "lc36", ""};
  plat::Label Lc29{*this, "Lc29", "实发工资"};
  // The seven screen rows: name, items 1 to 15, gross pay, deductions 1 to 9, net pay.
  plat::ControlArray<plat::Label> ba{*this, "ba"}, ba1{*this, "ba1"}, ba2{*this, "ba2"},
      ba3{*this, "ba3"}, ba4{*this, "ba4"}, ba5{*this, "ba5"}, ba6{*this, "ba6"},
      ba7{*this, "ba7"}, ba8{*this, "ba8"}, ba9{*this, "ba9"}, ba10{*this, "ba10"},
      ba11{*this, "ba11"}, ba12{*this, "ba12"}, ba13{*this, "ba13"}, ba14{*this, "ba14"},
      ba15{*this, "ba15"}, ca{*this, "ca"}, ca1{*this, "ca1"}, ca2{*this, "ca2"},
      ca3{*this, "ca3"}, ca4{*this, "ca4"}, ca5{*this, "ca5"}, ca6{*this, "ca6"},
      ca7{*this, "ca7"}, ca8{*this, "ca8"}, ca9{*this, "ca9"}, da{*this, "da"};
  // Totals row.
  plat::Label Label28{*this, "Label28", "  合 计"};
  plat::Label lc41{*this, "lc41", ""}, lc42{*this, "lc42", ""}, lc43{*this, "lc43", ""},
      lc44{*this, "lc44", ""}, lc45{*this, "lc45", ""}, lc46{*this, "lc46", ""},
      lc47{*this, "lc47", ""}, lc48{*this, "lc48", ""}, lc49{*this, "lc49", ""},
      lc50{*this, "lc50", ""}, lc51{*this, "lc51", ""}, lc52{*this, "lc52", ""},
      lc53{*this, "lc53", ""}, lc54{*this, "lc54", ""}, Lc71{*this, "Lc71", ""},
      lc55{*this, "lc55", ""}, lc61{*this, "lc61", ""}, lc62{*this, "lc62", ""},
      lc63{*this, "lc63", ""}, lc64{*this, "lc64", ""}, lc65{*this, "lc65", ""},
      lc66{*this, "lc66", ""}, lc67{*this, "lc67", ""}, lc68{*this, "lc68", ""},
      Lc72{*this, "Lc72", ""}, lc69{*this, "lc69", ""};
  plat::ScrollBar gd{*this, "gd"};
  plat::Label Label2{*this, "Label2", "单位负责人:"};
  plat::TextBox wb2{*this, "wb2", ""};
  plat::Label Label3{*this, "Label3", "审核:"};
  plat::TextBox wb3{*this, "wb3", ""};
  plat::Label Label4{*this, "Label4", "制表:"};
  plat::TextBox wb4{*this, "wb4", ""};
  plat::CommandButton dy1{*this, "dy1", "打印工资条"};
  plat::CommandButton dy2{*this, "dy2", "打印工资表"};
  plat::CommandButton an2{*this, "an2", "退  出"};

  // ---- unit list frame ----
  plat::Frame fm7{*this, "fm7", ""};
  plat::Label Label1{*this, "Label1", "点击列表项输出工资表："};
  plat::ListBox Li7{*this, "Li7"};
  plat::CommandButton dy3{*this, "dy3", "打印上列单位工资表"};
  plat::CommandButton dy4{*this, "dy4", "打印上列单位人员工资条"};
  plat::CommandButton an7{*this, "an7", "退  出"};

 private:
  // One amount column of the screen: its row cells, its totals label and the widths
  // of their fields.
  struct ScreenColumn {
    plat::ControlArray<plat::Label>* cells;
    plat::Label* total;
    int rowWidth;
    int totalWidth;
  };

  void layOut();
  void wire();

  // Activation and the rules every table build shares (qor10.cpp).
  void loadNodes();
  void buildLevel1Table();
  void fillUnitList();
  void setTitle();
  void copyRow(int node, int row);
  void sumColumns();
  void applyNameWidth();
  void paintFirstScreen();
  void zeroTotals();
  void resetScrollBar();
  void clearTableRows();
  void clearScreenRows();
  void clearTotalsRow();
  // Whether node i has sub-nodes at the level of its code's length (2 or 4).
  bool hasSubNodes(int i, size_t codeLength) const;

  // Unit tables (qor10_units.cpp).
  void selectUnit(int entry);
  // Whether one of the chosen department's level-2 nodes has sub-nodes.
  bool unitHasSubNodeLevels() const;
  // The rows of the chosen unit, with nextTableRow, the name width and the totals.
  void buildUnitRows();

  // Table day and names (qor10_signatures.cpp).
  void storeTableDay();
  void storeSignature(plat::TextBox& box, std::string& name, int record);

  // Printed wage table (qor10_print_head.cpp, qor10_print_table.cpp).
  void printPageHead(bool firstPage);
  // Head line 2 or 3: the names of five wage items and three deductions from the
  // first of each; flag becomes -1 when one is printed, and then the line is ruled.
  void printHeadNames(int firstItem, int firstDeduction, int& flag);
  void printVerticalRules(int line);
  void printInnerRules(int line);
  void printAt(double x, double y, const std::string& text);
  // The one, two or three lines of a table row (row >= 1) or of the totals block
  // (row 0) with their rules, from printLine on.
  void printBlock(int row);
  void printFooter();

  // Print buttons (qor10_print.cpp).
  bool confirmPrint(const std::string& title, bool all);
  void endPrint();

  Module1& m_;
  std::array<ScreenColumn, kAmountColumns> columns_{};
  std::array<plat::Label*, 16> itemHeads_{};
  std::array<plat::Label*, 10> deductionHeads_{};
};
