// The income-statement window (损益表, command 363): the 17 lines of the month's
// income statement with their formulas and names from CB records 41 to 57, the names
// editable within fixed rules, the statement computed from the month's and the year's
// account movements on preview or print, the printed statement, and the template
// saved back into CB on every exit from the latest month (a past month is read-only).
//
// The handlers live in several files by concern:
//   qor13.cpp          controls, layout, wiring
//   qor13_template.cpp the activation (formulas, names, signatures from CB) and the exit
//   qor13_compute.cpp  the computation computeStatement with its subtotal and sign rules
//   qor13_window.cpp   the name rules, the boxes taken over, Enter, preview
//   qor13_print.cpp    the printed statement
//   statement_signatures.cpp  the signature boxes wb11 to wb14 (shared with the other statement)
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "accounting/statements/statement_signatures.h"
#include "common/report_form.h"
#include "data/module1.h"
#include "platform/forms/forms.h"
#include "platform/printer.h"
#include "data/work_list.h"

class Qor13 : public ReportForm {
 public:
  Qor13(plat::Application& app, Module1& m);

  static constexpr int kLines = 17;
  static constexpr size_t kNameBytes = 60;
  static constexpr int kFirstRecord = 41;  // line k lives in CB record 40 + k
  // The names the window shows until a month's template holds names of its own.
  static const std::array<const char*, kLines + 1> kDefaultNames;  // 1 to 17
  static const char* const kInstructions;

  // ---- events ----
  void Form_Activate();
  void an1_Click();  // 退 出: save and leave
  void an2_Click();  // 打 印
  void an3_Click();  // 预 览
  void wb1_KeyDown(int line, int& keyCode, int shift);
  void wb5_KeyDown(int line, int& keyCode, int shift);
  void wb1_LostFocus(int line);
  void wb5_LostFocus(int line);

  // ---- methods the window's own handlers call ----
  // Adds the month and year-to-date amounts of every line into monthAmounts and
  // yearAmounts (which must be 0) and applies the subtotal and sign rules.
  void computeStatement();

  // ---- the statement's lines 1 to 17, kept while the window is open ----
  WorkList<std::string> lineFormulas;  // the formula of each line
  WorkList<std::string> lineNames;     // the name of each line
  WorkList<double> monthAmounts, yearAmounts;  // 本月数 and 累计数
  // The trimmed account code of each ZH record, for the formulas' look-up.
  WorkList<std::string> accountCodes;

  // ---- form fields ----
  std::int16_t statementComputed = 0;  // 0 editing, -1 computed
  double printLineHeight = 440;

  // ---- controls ----
  plat::Label Label1{*this, "Label1", "损 益 表"};
  plat::Label Label2{*this, "Label2", "编制单位:"};
  plat::Label bq1{*this, "bq1", ""};
  plat::Label bq2{*this, "bq2", ""};
  plat::Label Label5{*this, "Label5", "单位:元"};
  plat::Label Label6{*this, "Label6", "         项   目"};
  plat::Label Label7{*this, "Label7", "行次"};
  plat::Label Label8{*this, "Label8", "    本月数"};
  plat::Label Label9{*this, "Label9", "    累计数"};
  plat::ControlArray<plat::TextBox> wb5{*this, "wb5"};
  plat::ControlArray<plat::Label> wb4{*this, "wb4"};
  plat::ControlArray<plat::TextBox> wb1{*this, "wb1"};
  plat::ControlArray<plat::TextBox> wb2{*this, "wb2"};
  plat::Label Label44{*this, "Label44", "单位负责人:"};
  plat::TextBox wb11{*this, "wb11", ""};
  plat::Label Label45{*this, "Label45", "财务负责人:"};
  plat::TextBox wb12{*this, "wb12", ""};
  plat::Label Label46{*this, "Label46", "复核:"};
  plat::TextBox wb13{*this, "wb13", ""};
  plat::Label Label47{*this, "Label47", "制表:"};
  plat::TextBox wb14{*this, "wb14", ""};
  plat::CommandButton an3{*this, "an3", " 预 览"};
  plat::CommandButton an2{*this, "an2", "打 印"};
  plat::CommandButton an1{*this, "an1", "退 出"};
  plat::Label bq15{*this, "bq15", kInstructions};

  StatementSignatures signatures{wb11, wb12, wb13, wb14};

 private:
  void layOut();
  void setFieldLimits();
  void wire();

  // Template (qor13_template.cpp).
  void saveTemplate();  // formulas, names, signatures and the names flag into CB
  void clearWorkLists();

  // Window (qor13_window.cpp).
  void showAmounts();

  // Printing (qor13_print.cpp).
  void printRules(double y1, double y2);

  Module1& m_;
};
