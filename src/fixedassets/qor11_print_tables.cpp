// The print button of the table frame: the common start of every printout, and the
// depreciation table by user department (542) or by asset category (543) on paper.
#include "common/helpers.h"
#include "common/report_form.h"
#include "common/report_head.h"
#include "fixedassets/qor11.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace {

constexpr double kTableRuleLeft = 1000, kTableRuleRight = 9600;
constexpr double kTableColumns[] = {1000, 3200, 5000, 6600, 8200, 9600};

void tableFrame(plat::Printer& p, double top, double height) {
  p.line(kTableRuleLeft, top, kTableRuleRight, top);
  for (double x : kTableColumns) p.line(x, top, x, top + height);
}

}  // namespace

void Qor11::dy1_Click() {
  if (m_.commandCode == kByDepartment || m_.commandCode == kByCategory) printTables();
  if (m_.commandCode == kRegisterByDepartment || m_.commandCode == kRegisterByCategory) printRegisters();
}

void Qor11::printJobStart(double lineHeight) {
  plat::Printer& p = app().printer();
  printLineHeight = lineHeight;
  p.print({" "});
  p.print({" "});
  titleType(p);
}

void Qor11::printTableHead() {
  plat::Printer& p = app().printer();
  const double h = printLineHeight;
  printItemsAt(p, 4000, 2 * h, {"固定资产折旧表"}, true);
  p.setFontBold(false);
  p.setFontSize(9);
  printCompanyPeriodLine(p, 4 * h, 1060, 4550, 8800, m_.companyName, m_.assetYear, m_.assetMonth);
  p.line(kTableRuleLeft, 5 * h - 100, kTableRuleRight, 5 * h - 100);
  for (double x : kTableColumns) p.line(x, 5 * h - 100, x, 6 * h);
  const double y = 5 * h + 100;
  printItemsAt(p, 1100, y, {m_.commandCode == kByDepartment ? "    使用部门" : "  固定资产类别"});
  printItemsAt(p, 3600, y, {"固定资产原值"});
  printItemsAt(p, 5500, y, {"累计折旧"});
  printItemsAt(p, 7250, y, {"净值"});
  printItemsAt(p, 8600, y, {"本月折旧"}, true);
}

void Qor11::printTables() {
  if (app().dialogs().msgBox("确实要打印吗？", plat::vbYesNo + plat::vbDefaultButton2, "固定资产折旧表") !=
      plat::vbYes)
    return;
  plat::Printer& p = app().printer();
  p.setDocumentName("固定资产折旧表");
  printJobStart(360);
  printTableHead();
  const double h = printLineHeight;

  // Row places count from 1 under the column heads of the page. A table longer than
  // a page goes on under the same head on the next one.
  int place = 1;
  auto room = [&](double height) {
    if ((place + 5) * h + height <= plat::Printer::kPageBottom) return;
    p.newPage();
    printJobStart(360);
    printTableHead();
    place = 1;
  };

  const int rows = tableRowCount;
  for (int j = 1; j <= rows; ++j, ++place) {
    room(h);
    const double top = (place + 5) * h;
    tableFrame(p, top, h);
    const double y = top + 160;
    printItemsAt(p, 1060, y, {plat::left(assetRows.at(j).text, 10)});
    const GroupFigures row = groupRows.at(j);
    printItemsAt(p, 3230, y, {formatAmount(row.originalValue, 18)});
    printItemsAt(p, 5030, y, {formatAmount(row.accumulatedDepreciation, 16)});
    printItemsAt(p, 6630, y, {formatAmount(row.netValue, 16)});
    printItemsAt(p, 8230, y, {amountText(row.monthDepreciation, 14)}, true);
  }

  // The fully depreciated assets are outside the rows' figures; they join the printed
  // totals. The table itself stays as the screen built it, so it prints again the same.
  const double printedOriginalValue = totalOriginalValue + fullyDepreciatedOriginalValue;
  const double printedAccumulatedDepreciation =
      fullyDepreciatedOriginalValue + totalAccumulatedDepreciation - fullyDepreciatedSalvageValue;
  const double printedNetValue = totalNetValue + fullyDepreciatedSalvageValue;
  room(h);
  {
    const double top = (place + 5) * h;
    tableFrame(p, top, h);
    if (fullyDepreciatedOriginalValue != 0) {
      const double y = top + 160;
      printItemsAt(p, 1060, y, {"附：已提足折旧"});
      printItemsAt(p, 3230, y, {amountText(fullyDepreciatedOriginalValue, 18)});
      printItemsAt(p, 5030, y, {amountText(fullyDepreciatedOriginalValue - fullyDepreciatedSalvageValue, 16)});
      printItemsAt(p, 6630, y, {amountText(fullyDepreciatedSalvageValue, 16)}, true);
    }
    ++place;
  }

  room(h + 100);
  const double top = (place + 5) * h;
  tableFrame(p, top, h + 100);
  const double y = top + 260;
  printItemsAt(p, 1060, y, {"      合计"});
  printItemsAt(p, 3230, y, {amountText(printedOriginalValue, 18)});
  printItemsAt(p, 5030, y, {amountText(printedAccumulatedDepreciation, 16)});
  printItemsAt(p, 6630, y, {amountText(printedNetValue, 16)});
  printItemsAt(p, 8230, y, {amountText(totalMonthDepreciation, 14)}, true);
  p.line(kTableRuleLeft, top + h + 100, kTableRuleRight, top + h + 100);
  p.newPage();
  p.endDoc();
}
