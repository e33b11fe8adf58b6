// Pay slips: a heading naming the unit, a rule, then for every table row one slip
// and a rule. The slips are flow text at tab columns: wage items five to a line in
// groups of names, attendance and amounts, deductions three to a line in groups of
// names and amounts; lines that would carry nothing are left out.
#include <utility>
#include <vector>

#include "common/helpers.h"
#include "payroll/tables/qor10.h"
#include "platform/text.h"

namespace {

// A name as the slips print it: its first four characters.
std::string slipName(const std::string& name) { return plat::left(name, 4); }
// Attendance: the plain number right-aligned in 7; nothing when zero in cents.
std::string attendanceText(double v) { return isZeroInCents(v) ? "" : plat::alignRight(plat::numberText(v), 7); }

using SlipItems = std::vector<std::pair<int, std::string>>;

}  // namespace

void Qor10::printPaySlips() {
  Module1& m = m_;
  plat::Printer& p = app().printer();
  p.setFontName("宋体");
  p.setFontItalic(false);
  // The slips are laid out for the 9-point body font whatever printed before them.
  p.setFontSize(9);
  p.setFontBold(false);

  if (m.commandCode == kLevel3) p.print({chosenDepartmentName, "＿", chosenUnit.name, "："});
  else if (m.commandCode == kLevel2) p.print({chosenUnit.name, "："});
  else p.print();

  auto rule = [&p] {
    for (int k = 0; k < 60; ++k) {
      p.setCurrentX(180 * k);
      p.print({"─"}, k == 59);
    }
  };
  // Items of an always-printed line: an empty text prints nothing.
  auto items = [&p](const SlipItems& list) {
    for (const auto& [column, text] : list)
      if (!text.empty()) p.print({plat::Tab{column}, text}, false);
  };
  // Lines 4 to 9: the line's last item ends the line itself; when only earlier items
  // print, a blank ends it; when none prints, the line takes no room.
  auto optionalLine = [&p](const SlipItems& list) {
    bool lineOpen = false;
    for (size_t k = 0; k < list.size(); ++k) {
      const auto& [column, text] = list[k];
      if (text.empty()) continue;
      const bool last = k + 1 == list.size();
      p.print({plat::Tab{column}, text}, last);
      lineOpen = !last;
    }
    if (lineOpen) p.print({" "});
  };
  auto item = [this](int k) -> const std::string& { return itemName[static_cast<size_t>(k)]; };
  auto deduction = [this](int k) -> const std::string& { return deductionName[static_cast<size_t>(k)]; };

  rule();
  const std::string yearMonth =
      plat::right(std::to_string(m.payrollYear), 2) + "年" + std::to_string(m.payrollMonth) + "月";
  const int lastRow = nextTableRow - 1;
  for (int r = 1; r <= lastRow; ++r) {
    auto attendance = [this, r](int k) { return attendanceText(rowAttendance[static_cast<size_t>(k)].at(r)); };
    auto amount = [this, r](int k) { return formatPlainAmount(rowItemAmount[static_cast<size_t>(k)].at(r), 9); };
    auto deducted = [this, r](int k) { return formatPlainAmount(rowDeductionAmount[static_cast<size_t>(k)].at(r), 9); };

    items({{1, yearMonth}, {11, slipName(item(1))}, {21, slipName(item(2))}, {31, slipName(item(3))},
           {41, slipName(item(4))}, {51, slipName(item(5))}, {62, "应发工资"}, {80, slipName(deduction(1))},
           {90, slipName(deduction(2))}, {100, slipName(deduction(3))}, {111, "实发工资"}});
    p.print();
    items({{1, plat::trim(rowCode.at(r))}, {10, attendance(1)}, {20, attendance(2)}, {30, attendance(3)},
           {40, attendance(4)}, {50, attendance(5)}, {60, formatPlainAmount(rowGrossPay.at(r), 10)},
           {79, deducted(1)}, {89, deducted(2)}, {99, deducted(3)}, {109, formatPlainAmount(rowNetPay.at(r), 10)}});
    p.print({" "});
    items({{1, plat::trim(rowName.at(r))}, {10, amount(1)}, {20, amount(2)}, {30, amount(3)},
           {40, amount(4)}, {50, amount(5)}, {80, slipName(deduction(4))}, {90, slipName(deduction(5))},
           {100, slipName(deduction(6))}});
    p.print();
    optionalLine({{11, slipName(item(6))}, {21, slipName(item(7))}, {31, slipName(item(8))}, {41, slipName(item(9))},
                  {51, slipName(item(10))}, {79, deducted(4)}, {89, deducted(5)}, {99, deducted(6)}});
    optionalLine({{10, attendance(6)}, {20, attendance(7)}, {30, attendance(8)}, {40, attendance(9)},
                  {50, attendance(10)}, {80, slipName(deduction(7))}, {90, slipName(deduction(8))},
                  {100, slipName(deduction(9))}});
    optionalLine({{10, amount(6)}, {20, amount(7)}, {30, amount(8)}, {40, amount(9)}, {50, amount(10)},
                  {79, deducted(7)}, {89, deducted(8)}, {99, deducted(9)}});
    optionalLine({{11, slipName(item(11))}, {21, slipName(item(12))}, {31, slipName(item(13))},
                  {41, slipName(item(14))}, {51, slipName(item(15))}});
    optionalLine({{10, attendance(11)}, {20, attendance(12)}, {30, attendance(13)}, {40, attendance(14)},
                  {50, attendance(15)}});
    optionalLine({{10, amount(11)}, {20, amount(12)}, {30, amount(13)}, {40, amount(14)}, {50, amount(15)}});
    rule();
  }
}
