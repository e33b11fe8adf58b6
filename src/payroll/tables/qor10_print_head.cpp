// The head of every page of the printed wage table (title, unit line, date, the
// ruled column head on up to three lines) and the page frame that closes a full
// page and opens the next.
#include "common/report_form.h"
#include "payroll/tables/qor10.h"
#include "platform/text.h"

namespace {

// The thirteen vertical rules that bound the twelve columns of the table.
constexpr int kRules[] = {200, 1110, 2030, 2910, 3790, 4670, 5550, 6500, 7380, 8260, 9140, 10090, 10900};
// Text x of the five wage-item columns and of the three deduction columns in the head.
constexpr int kItemHeadX[] = {1230, 2110, 2990, 3870, 4750};
constexpr int kDeductionHeadX[] = {6580, 7460, 8340};

}  // namespace

void Qor10::printAt(double x, double y, const std::string& text) {
  plat::Printer& p = app().printer();
  p.setCurrentX(x);
  p.setCurrentY(y);
  p.printText(text);
}

void Qor10::printVerticalRules(int line) {
  plat::Printer& p = app().printer();
  for (int x : kRules) p.line(x, line * linePitch, x, (line + 1) * linePitch);
}

void Qor10::printInnerRules(int line) {
  plat::Printer& p = app().printer();
  p.line(1110, line * linePitch, 5550, line * linePitch);
  p.line(6500, line * linePitch, 9140, line * linePitch);
}

void Qor10::printPageHead(bool firstPage) {
  Module1& m = m_;
  plat::Printer& p = app().printer();
  titleType(p, 2);

  const std::string company = plat::trim(m.companyName);
  const size_t n = plat::len(company);
  const int titleX = n <= 6 ? 3900 : n <= 8 ? 3600 : n <= 10 ? 3300 : 3000;
  printAt(titleX, 280, company + tableTitle);

  p.setFontBold(false);
  p.setFontSize(9);
  const double y3 = 3 * linePitch + 80;
  if (m.commandCode == kLevel2 || m.commandCode == kLevel3) {
    p.setCurrentX(260);
    p.setCurrentY(y3);
    if (m.commandCode == kLevel2) p.print({chosenUnit.name, "："}, false);
    else p.print({chosenDepartmentName, "＿", chosenUnit.name, "："}, false);
  }
  p.setCurrentX(6200);
  p.setCurrentY(y3);
  p.print({int{m.payrollYear}, "年", int{m.payrollMonth}, "月 ", int{tableDay}, "日"}, false);
  printAt(8860, y3, "单位：元");
  // The page number is left for the hand: no count of pages exists.
  printAt(10120, y3, "第    页");

  p.line(200, 4 * linePitch, 10900, 4 * linePitch);
  p.setDrawWidth(1);
  printVerticalRules(4);
  const double y4 = 4 * linePitch + 80;
  printAt(460, y4, nameColumnHead);
  for (int k = 1; k <= 5; ++k) printAt(kItemHeadX[k - 1], y4, plat::left(itemName[static_cast<size_t>(k)], 4));
  printAt(5650, y4, "应发工资");
  for (int k = 1; k <= 3; ++k)
    printAt(kDeductionHeadX[k - 1], y4, plat::left(deductionName[static_cast<size_t>(k)], 4));
  printAt(9240, y4, "实发工资");
  printAt(10300, y4, "签收");
  printLine = 5;

  if (firstPage) {
    int flag = 0;
    printHeadNames(6, 4, flag);
    headSecondLine = static_cast<std::int16_t>(flag);
    flag = 0;
    printHeadNames(11, 7, flag);
    headThirdLine = static_cast<std::int16_t>(flag);
  } else {
    // Later pages decide their head lines again from the names, which a print
    // never changes, so every page gets the first page's head.
    int flag = 0;
    printHeadNames(6, 4, flag);
    flag = 0;
    printHeadNames(11, 7, flag);
  }

  p.setDrawWidth(2);
  p.line(200, printLine * linePitch, 10900, printLine * linePitch);
  p.setDrawWidth(1);
}

void Qor10::printHeadNames(int firstItem, int firstDeduction, int& flag) {
  const double y = printLine * linePitch + 80;
  for (int k = 0; k < 5; ++k) {
    const std::string& name = itemName[static_cast<size_t>(firstItem + k)];
    if (name.empty()) continue;
    printAt(kItemHeadX[k], y, plat::left(name, 4));
    flag = -1;
  }
  for (int k = 0; k < 3; ++k) {
    const std::string& name = deductionName[static_cast<size_t>(firstDeduction + k)];
    if (name.empty()) continue;
    printAt(kDeductionHeadX[k], y, plat::left(name, 4));
    flag = -1;
  }
  if (flag == -1) {
    printInnerRules(printLine);
    printVerticalRules(printLine);
    ++printLine;
  }
}

void Qor10::breakWageTablePage() {
  plat::Printer& p = app().printer();
  linePitch = 280.0;
  const double y = printLine * linePitch + 180;
  printAt(500, y, "单位负责人：");
  p.setCurrentX(8200);
  p.setCurrentY(y);
  p.print({" 制表："}, true);
  p.newPage();
  printPageHead(false);
}
