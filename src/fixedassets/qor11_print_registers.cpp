// The asset register on paper (551, 552): a ruled table of ten columns, 42 rows to a
// page (43 on the last), each page under the head with its page number and the page
// total, and the total row after the last register row. The method column is wide
// enough for a method name whole, the amount columns as wide as their 15 and 14
// characters.
#include "common/helpers.h"
#include "common/report_form.h"
#include "fixedassets/qor11.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace {

constexpr double kLeft = 200, kRight = 10900;
constexpr double kRules[] = {200, 1300, 2460, 3280, 4150, 5100, 5850, 6900, 8300, 9600, 10900};
// Where the method, original value, accumulated depreciation and net value stand.
constexpr double kMethodX = 5900, kOriginalX = 6920, kAccumulatedX = 8320, kNetX = 9620;

// The method name whole in its cell: at the row's 9 points when it fits, else at the
// largest size down to 7 points that does ("双倍余额递减法"), centred on the row's line.
void printMethod(plat::Printer& p, double rowY, const std::string& name) {
  const double room = kRules[7] - kMethodX - 20;
  double size = 9;
  p.setFontSize(size);
  while (size > 7 && p.textWidth(name) > room) p.setFontSize(--size);
  printItemsAt(p, kMethodX, rowY + (9 - size) * 10, {name});
  p.setFontSize(9);
}

}  // namespace

void Qor11::printRegisterHead() {
  plat::Printer& p = app().printer();
  const double h = printLineHeight;
  printItemsAt(p, 4480, 2 * h, {"固定资产台账"});
  p.setFontBold(false);
  p.setFontSize(9);
  printItemsAt(p, 260, 4 * h, {plat::trim(m_.companyName)});
  const double y = 5 * h - 20;
  printItemsAt(p, 260, y, {ww20.caption(), entryName});
  printItemsAt(p, 4800, y, {static_cast<int>(m_.assetYear), "年", static_cast<int>(m_.assetMonth), "月"});
  printItemsAt(p, 7800, y, {"单位：元", plat::Tab{102}, "第", static_cast<int>(pageNumber), "页     共", static_cast<int>(pageCount), "页"});
  p.line(kLeft, 6 * h - 100, kRight, 6 * h - 100);
  for (double x : kRules) p.line(x, 6 * h - 100, x, 7 * h);
  const double headY = 6 * h + 60;
  const std::pair<double, const char*> heads[] = {
      {600, "编码"},     {1340, "固定资产名称"}, {2720, "型号"},         {3550, "数量"},
      {4280, "起用日期"}, {5130, "折旧年限"},     {6015, "折旧方法"},     {7060, "固定资产原值"},
      {8590, "累计折旧"}, {10070, "净值"}};
  for (const auto& [x, text] : heads) printItemsAt(p, x, headY, {text});
  p.line(kLeft, 7 * h, kRight, 7 * h);
}

void Qor11::breakRegisterPage() {
  ++pageNumber;
  app().printer().newPage();
  printJobStart(285);
  printRegisterHead();
}

void Qor11::printRegisters() {
  if (app().dialogs().msgBox("确实要打印吗？", plat::vbYesNo + plat::vbDefaultButton2, "固定资产台账") !=
      plat::vbYes)
    return;
  plat::Printer& p = app().printer();
  const int n = nextRegisterRow - 1;
  pageNumber = 1;
  pageCount = static_cast<std::int16_t>(n <= 43 ? 1 : 1 + (n - 43 + 41) / 42);
  p.setDocumentName("固定资产台账");
  printJobStart(285);
  printRegisterHead();
  const double h = printLineHeight;

  // The page's row under the head, from 1.
  int line = 1;
  for (int j = 1; j <= n; ++j) {
    const double top = (line + 6) * h;
    for (double x : kRules) p.line(x, top, x, top + h);

    // The model is cut to eight columns, the quantity to nine characters and pushed
    // right when short.
    assetRows[j].quantity = plat::left(plat::trim(assetRows.at(j).quantity), 9);
    if (plat::len(plat::trim(assetRows.at(j).quantity)) < 6) assetRows[j].quantity = "   " + assetRows.at(j).quantity;

    const double y = top + 90;
    printItemsAt(p, 240, y, {assetRows.at(j).text});
    printItemsAt(p, 1340, y, {plat::left(assetRows.at(j).name, 6)});
    printItemsAt(p, 2500, y, {plat::leftColumns(assetRows.at(j).model, 8)});
    printItemsAt(p, 3300, y, {assetRows.at(j).quantity});
    printItemsAt(p, 4180, y, {dateCell(assetRows.at(j).startDate)});
    printItemsAt(p, 5140, y, {plat::alignRight(std::to_string(assetRows.at(j).life), 4) + "年"});
    printMethod(p, y, assetRows.at(j).methodName);
    printItemsAt(p, kOriginalX, y, {amountText(assetRows.at(j).originalValue, 15)});
    printItemsAt(p, kAccumulatedX, y, {amountText(assetRows.at(j).accumulatedDepreciation, 14)});
    printItemsAt(p, kNetX, y, {amountText(assetRows.at(j).lastAmount, 14)}, true);
    p.line(kLeft, top + h, kRight, top + h);

    ++line;
    // The last row never opens a page of its own: it goes as a 43rd row.
    if (line == 43 && j + 1 < n) {
      breakRegisterPage();
      line = 1;
    }
  }

  const double top = (line + 6) * h;
  for (double x : {kRules[0], kRules[7], kRules[8], kRules[9], kRules[10]}) p.line(x, top, x, top + h + 100);
  const double y = top + 190;
  printItemsAt(p, 1580, y, {"合 计"});
  printItemsAt(p, kOriginalX, y, {amountText(totalOriginalValue, 15)});
  printItemsAt(p, kAccumulatedX, y, {amountText(totalAccumulatedDepreciation, 14)});
  printItemsAt(p, kNetX, y, {amountText(totalLastAmount, 14)}, true);
  p.line(kLeft, top + h + 100, kRight, top + h + 100);
  p.newPage();
  p.endDoc();

  for (int j = 1; j <= n; ++j) assetRows[j].text = "";
  // With the register of all assets the window goes: nothing of it is kept for the next.
  if (registerOfAllAssets == -1) clearTableState();
  backFromRegister();
}
