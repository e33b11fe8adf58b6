// The printed category summary "存货分类进销存明细表": one ruled table, a row per
// category and "其 它", the totals row and the foot; a table longer than the sheet
// continues on the next one under its column heads.
#include "common/helpers.h"
#include "common/report_form.h"
#include "inventory/reports/qor15.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/text.h"

bool Qor15::confirmPrint(const std::string& title, const std::string& documentName, int defaultButton) {
  if (app().dialogs().msgBox("确实要打印吗？", plat::vbYesNo + defaultButton, title) != plat::vbYes) return false;
  app().printer().setDocumentName(documentName);
  return true;
}

namespace {

struct Column {
  double rule, head, value;
  int width;
  const char* title;
};

const Column kColumns[9] = {
    {200, 380, 230, 0, "存货类别"},       {1300, 1500, 1330, 11, "期初结存额"},
    {2550, 2750, 2580, 11, "本期入库额"}, {3800, 4000, 3830, 11, "发出成本额"},
    {5050, 5250, 5080, 11, "发出结算额"}, {6300, 6460, 6330, 9, "进销差额"},
    {7320, 7440, 7350, 10, "盘存盈亏额"}, {8480, 8610, 8510, 10, "估价入库额"},
    {9650, 9840, 9680, 11, "期末结存额"},
};

void verticalRules(plat::Printer& p, double y1, double y2) {
  for (const Column& c : kColumns) p.line(c.rule, y1, c.rule, y2);
  p.line(10900, y1, 10900, y2);
}

}  // namespace

void Qor15::dy1_Click() {
  Module1& m = m_;
  if (!confirmPrint("分类进销存明细表", "存货分类进销存明细表", plat::vbDefaultButton1)) return;
  plat::Printer& p = app().printer();
  printLineHeight = 360;
  const double P = printLineHeight;
  titleType(p);
  printItemsAt(p, 4000, 2 * P, {"存货分类进销存明细表"}, true);
  p.setFontSize(9);
  p.setFontBold(false);
  printItemsAt(p, 260, 4 * P + 80, {plat::trim(m.companyName)}, true);
  p.setCurrentX(5000);
  p.setCurrentY(4 * P + 80);
  p.print({static_cast<int>(m.inventoryYear), "年", static_cast<int>(m.inventoryMonth), "月"});
  printItemsAt(p, 9800, 4 * P + 80, {"单位：元"}, true);

  // The column heads, at the top of the table on every sheet.
  auto columnHeads = [&] {
    p.line(200, 5 * P - 80, 10900, 5 * P - 80);
    verticalRules(p, 5 * P - 80, 6 * P);
    for (const Column& c : kColumns) printItemsAt(p, c.head, 5 * P + 120, {c.title}, true);
    p.line(200, 6 * P, 10900, 6 * P);
  };
  // Row r of a sheet lies between (r + 5) P and (r + 6) P; the totals row and the foot
  // under it take a little more. A row that would not fit goes to a new sheet.
  auto rowFits = [&](int r) { return (r + 6) * P <= plat::Printer::kPageBottom; };
  auto totalsFit = [&](int r) { return (r + 6) * P + 330 + p.lineHeight() <= plat::Printer::kPageBottom; };
  auto nextSheet = [&] {
    p.newPage();
    columnHeads();
  };
  columnHeads();

  const int N = m.nextInventoryCategory;
  int T = 1;
  if (listMode != -1) {
    int r = 0;
    for (int k = 1; k <= N; ++k) {
      if (!rowFits(r + 1)) {
        nextSheet();
        r = 0;
      }
      ++r;
      verticalRules(p, (r + 5) * P, (r + 6) * P);
      const double y = (r + 5) * P + 130;
      printItemsAt(p, 230, y, {plat::left(rowText1.at(k), 6)}, true);
      const double values[8] = {rowValue3.at(k) + rowValue1.at(k), rowValue4.at(k), rowValue5.at(k),
                                rowValue6.at(k), rowValue7.at(k), rowValue8.at(k), rowValue9.at(k),
                                rowValue10.at(k)};
      for (int c = 0; c < 8; ++c) {
        if (c != 0 && c != 7 && values[c] == 0) continue;
        printItemsAt(p, kColumns[c + 1].value, y, {plainAmountText(values[c], static_cast<std::size_t>(kColumns[c + 1].width))}, true);
      }
      p.line(200, (r + 6) * P, 10900, (r + 6) * P);
    }
    T = r + 1;
  }
  if (!totalsFit(T)) {
    nextSheet();
    T = 1;
  }
  verticalRules(p, (T + 5) * P, (T + 6) * P + 100);
  const double y = (T + 5) * P + 230;
  printItemsAt(p, 430, y, {"合  计"}, true);
  const double totals[8] = {reportTotal3 + reportTotal1, reportTotal4, reportTotal5, reportTotal6,
                            reportTotal7, reportTotal8, reportTotal9, reportTotal10};
  for (int c = 0; c < 8; ++c) printItemsAt(p, kColumns[c + 1].value, y, {plainAmountText(totals[c], static_cast<std::size_t>(kColumns[c + 1].width))}, true);
  p.line(200, (T + 6) * P + 100, 10900, (T + 6) * P + 100);
  printItemsAt(p, 500, (T + 6) * P + 330, {"单位负责人："}, true);
  printItemsAt(p, 8000, (T + 6) * P + 330, {" 制表："}, true);
  p.newPage();
  p.endDoc();
}
