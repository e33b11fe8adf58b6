// The balance-sheet window (资产负债表, command 361): the month's balance-sheet template
// from CB (line names, year-start amounts, line formulas, signature names) in a
// 26-row grid over the 38 template rows, edited in place; the sheet computed from the
// month's chart of accounts on preview or print; the January year-start capture; the
// printed sheet; and the template saved back into CB on every exit from the latest
// month (a past month is read-only).
//
// The handlers live in several files by concern:
//   qor12.cpp          controls, layout, wiring
//   qor12_template.cpp the activation (the template read from CB) and the exit (saved)
//   qor12_compute.cpp  the leaf accounts and the computation computeSheet with its total rules
//   qor12_capture.cpp  the year-start capture and its state in lbfs record 11
//   qor12_window.cpp   painting, scrolling, taking edits over, the restores, preview
//   qor12_print.cpp    the printed sheet
//   statement_signatures.cpp  the signature boxes wb11 to wb14 (shared with the other statement)
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "accounting/statements/statement_signatures.h"
#include "common/report_form.h"
#include "common/row_grid.h"
#include "data/module1.h"
#include "platform/forms/forms.h"
#include "platform/printer.h"
#include "data/work_list.h"

class Qor12 : public ReportForm {
 public:
  Qor12(plat::Application& app, Module1& m);

  static constexpr int kScreenRows = 26;
  static constexpr int kTemplateRows = 38;  // CB records 1 to 38
  static constexpr int kPrintedRows = 37;
  static constexpr int kListRows = 40;      // rows of the work lists the window owns
  static constexpr int kScrollMax = 40;

  // The 13 lines of the instruction list bq15.
  static const std::array<const char*, 13> kInstructions;
  // The supplementary lines of the window and of the printout (left and right parts).
  static constexpr const char* kSupplement1 =
      "补充资料:1、已贴现的商业承兑汇票                  元；                    4、法人资本　 　　　　　　　元；";
  static constexpr const char* kSupplement2 =
      "2、已包括在固定资产原价内的融资租入固定资产原                元；5、个人资本                 元；";
  static constexpr const char* kSupplement3 =
      "3、国家资本                     元；                             6、外商资本                 元。";
  // The printed supplementary lines: the part at the line's start and the part
  // at print column 88.
  static constexpr const char* kPrintedSupplement[3][2] = {
      {"      补充资料:1、已贴现的商业承兑汇票                  元；", "4、法人资本　 　　　　　　　元；"},
      {"               2、已包括在固定资产原价内的融资租入固定资产原价              元；", "5、个人资本                 元；"},
      {"               3、国家资本                     元；", "6、外商资本                 元。"},
  };

  // ---- events ----
  void Form_Activate();
  void an1_Click();  // 退 出: save and leave
  void an2_Click();  // 打 印
  void an3_Click();  // 预 览
  void gd_Change();
  void wb1_KeyDown(int row, int& keyCode, int shift);
  void wb3_KeyDown(int row, int& keyCode, int shift);
  void wb4_KeyDown(int row, int& keyCode, int shift);
  void wb5_KeyDown(int row, int& keyCode, int shift);
  void wb7_KeyDown(int row, int& keyCode, int shift);
  void wb8_KeyDown(int row, int& keyCode, int shift);
  void wb1_LostFocus(int row);
  void wb3_LostFocus(int row);
  void wb4_LostFocus(int row);
  void wb5_LostFocus(int row);
  void wb7_LostFocus(int row);
  void wb8_LostFocus(int row);

  // ---- methods the window's own handlers call ----
  // Computes the sheet into assetClosing and liabilityClosing and the year-start subtotals,
  // then shows the computed view. With yearStartCapture set it also adds the opening
  // balances into the year-start rows whose stored amount is zero in cents.
  void computeSheet();
  // Paints a screen row from a data row in the computed view.
  void paintComputedRow(int screenRow, int dataRow);
  // Restores of the fixed rows after a column was taken over.
  void restoreFixedNames();  // names
  void restoreAssetYearStart();  // asset year-start
  void restoreAssetFormulas();  // asset formulas
  void restoreLiabilityYearStart();  // liabilities year-start
  void restoreLiabilityFormulas();  // liabilities formulas

  // ---- form fields (rows 1 to 42 used) ----
  WorkList<std::string> leftNames, rightNames, leftFormulas, rightFormulas;
  // The line numbers (行次) of the two sides, and the year-start and closing amounts.
  WorkList<std::string> assetLineNumbers, liabilityLineNumbers;
  WorkList<double> assetYearStart, assetClosing, liabilityYearStart, liabilityClosing;
  // The trimmed account code of each ZH record.
  WorkList<std::string> accountCodes;
  // The leaf-account list: leafCodes(j) with its ZH record leafRecords(j),
  // j = 1 .. nextLeaf - 1.
  WorkList<std::string> leafCodes;
  WorkList<long> accountRecords, leafRecords;
  long nextLeaf = 1;
  std::int16_t statementComputed = 0;  // 0 edit view, -1 computed view
  std::string statementDayText;
  double printLineHeight = 330;
  // On while the activation runs the January capture through computeSheet.
  bool yearStartCapture = false;

  // ---- controls ----
  plat::Label Label1{*this, "Label1", "资 产 负 债 表"};
  plat::Label Label2{*this, "Label2", "编制单位："};
  plat::Label bq11{*this, "bq11", ""};
  plat::Label bq12{*this, "bq12", ""};
  plat::Label Label3{*this, "Label3", "单位：元"};
  plat::Label Label4{*this, "Label4", "　　　　　资产"};
  plat::Label Label5{*this, "Label5", "行次"};
  plat::Label Label6{*this, "Label6", "　　　年初数"};
  plat::Label Label7{*this, "Label7", "　　　期末数"};
  plat::Label Label8{*this, "Label8", "　　负债及所有者权益"};
  plat::Label Label9{*this, "Label9", "行次"};
  plat::Label Label10{*this, "Label10", "　　　年初数"};
  plat::Label Label11{*this, "Label11", "　　　期末数"};
  plat::ControlArray<plat::TextBox> wb1{*this, "wb1"};
  plat::ControlArray<plat::TextBox> wb2{*this, "wb2"};
  plat::ControlArray<plat::TextBox> wb3{*this, "wb3"};
  plat::ControlArray<plat::TextBox> wb4{*this, "wb4"};
  plat::ControlArray<plat::TextBox> wb5{*this, "wb5"};
  plat::ControlArray<plat::TextBox> wb6{*this, "wb6"};
  plat::ControlArray<plat::TextBox> wb7{*this, "wb7"};
  plat::ControlArray<plat::TextBox> wb8{*this, "wb8"};
  plat::ScrollBar gd{*this, "gd"};
  plat::Label Label12{*this, "Label12", kSupplement1};
  plat::Label Label13{*this, "Label13", kSupplement2};
  plat::Label Label14{*this, "Label14", kSupplement3};
  plat::Label Label15{*this, "Label15", "单位负责人："};
  plat::TextBox wb11{*this, "wb11", ""};
  plat::Label Label16{*this, "Label16", "财务负责人："};
  plat::TextBox wb12{*this, "wb12", ""};
  plat::Label Label17{*this, "Label17", "复核："};
  plat::TextBox wb13{*this, "wb13", ""};
  plat::Label Label18{*this, "Label18", "制表："};
  plat::TextBox wb14{*this, "wb14", ""};
  plat::ListBox bq15{*this, "bq15"};
  plat::CommandButton an3{*this, "an3", " 预 览"};
  plat::CommandButton an2{*this, "an2", "打 印"};
  plat::CommandButton an1{*this, "an1", "退 出"};

  RowGrid grid{gd, kScreenRows};
  StatementSignatures signatures{wb11, wb12, wb13, wb14};

 private:
  void layOut();
  void setFieldLimits();
  void wire();

  // Template (qor12_template.cpp).
  void loadTemplateRows();
  void saveTemplate();
  void clearWorkLists();

  // Computation (qor12_compute.cpp).
  void buildLeafList();
  void evaluateSide(bool assets);
  void assetTotals(WorkList<double>& column, bool negateDeductions);
  void liabilityTotals(WorkList<double>& column);

  // Capture (qor12_capture.cpp).
  void yearStartStep();

  // Window (qor12_window.cpp).
  void paintEditRow(int screenRow, int dataRow);
  void paintEditView();
  void paintYearStartColumn(plat::ControlArray<plat::TextBox>& boxes, WorkList<double>& amounts);
  void paintFormulaColumn(plat::ControlArray<plat::TextBox>& boxes, WorkList<std::string>& formulas);
  void paintComputedView();
  void blankGrid();
  void backToFirstRows();
  void takeOverNames(plat::ControlArray<plat::TextBox>& boxes, WorkList<std::string>& names);
  void takeOverAmounts(plat::ControlArray<plat::TextBox>& boxes, WorkList<double>& amounts);
  void takeOverFormulas(plat::ControlArray<plat::TextBox>& boxes, WorkList<std::string>& formulas);

  // Printing (qor12_print.cpp).
  void printRules(double y1, double y2);

  Module1& m_;
};
