// The printed detail lists of the report window: the shared frame (confirmation,
// head, rule lines, job end) and one block that prints every kind of list from its
// layout. The lists flow down the sheets with no page breaks of their own.
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "common/helpers.h"
#include "common/report_form.h"
#include "inventory/reports/qor15.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/text.h"

namespace {

// The title's lead, the title at x, then 9 points for what follows.
void printListTitle(plat::Printer& p, double x, const std::string& title) {
  titleLead(p);
  p.setFontUnderline(false);
  p.setCurrentX(x);
  p.print({title});
  p.setFontBold(false);
  p.setFontSize(9);
}

std::string dateText(int month, int day) { return std::to_string(month) + "." + std::to_string(day); }
// The model cut by characters, not by columns.
std::string modelText(const std::string& model, std::size_t n) { return plat::trim(plat::left(model, n)); }

// One printed line built item by item: each column is a Tab and its text. A text
// wider than its column is printed whole and the columns after it move right by a
// blank, so that the row stays on its line and no value is printed over another. A
// figure so moved gives up the blanks it is aligned with first, so that its end
// keeps to its column where it can and the line to the printable area.
class PrintLine {
 public:
  PrintLine& at(int tab, const std::string& text) {
    items_.emplace_back(plat::Tab{tab});
    items_.emplace_back(text);
    return *this;
  }
  PrintLine& then(const std::string& text) {
    items_.emplace_back(text);
    return *this;
  }
  void print(plat::Printer& p, bool endLine = true) const {
    std::vector<plat::PrintItem> items;
    double x = p.currentX();
    double moved = 0;  // how far the last column was moved right of its tab
    for (const plat::PrintItem& item : items_) {
      if (const auto* t = std::get_if<plat::Tab>(&item); t && p.tabX(t->column) < x) {
        items.emplace_back(plat::Spc{1});
        x += p.columnWidth();
        moved = x - p.tabX(t->column);
        continue;
      }
      if (const auto* t = std::get_if<plat::Tab>(&item)) {
        x = p.tabX(t->column);
        moved = 0;
      }
      if (const auto* text = std::get_if<std::string>(&item)) {
        std::string s = *text;
        while (moved > 0 && !s.empty() && s.front() == ' ') {
          s.erase(0, 1);
          moved -= p.columnWidth();
        }
        moved = 0;
        x += p.textWidth(s);
        items.emplace_back(std::move(s));
        continue;
      }
      items.push_back(item);
    }
    p.print(items, endLine);
  }

 private:
  std::vector<plat::PrintItem> items_;
};

// The layout of one kind of printed detail list: its head and rule; the tabs of the
// columns every kind prints (date, document number, item code, name, model, quantity,
// unit, price), how the model is cut (to print columns or to characters, as each
// kind's sheet was laid out) and whether the number is trimmed; the head of the name
// column and the heads from the quantity on. The date, number, code and model heads
// are the same for every kind and stand at their columns' tabs.
struct ListPrintLayout {
  bool issueOrSalesHead;
  const char* title;  // after the receipt kind's name, or the whole title
  double titleX;
  int companyTab, periodTab, unitTab;
  double ruleX;
  int ruleCount;
  int date, number, code, name, model, quantity, unit, price;
  int modelWidth;
  bool modelByPrintColumns, trimNumber;
  const char* nameHead;
  std::vector<std::pair<int, const char*>> heads;
};

const ListPrintLayout& layoutOf(Qor15::PrintedList kind) {
  using K = Qor15::PrintedList;
  static const ListPrintLayout purchases{
      false, "明细表", 4600, 5, 58, 108, 360, 58,
      5, 12, 19, 28, 39, 48, 58, 62, 8, true, true,
      "   品名", {{48, "   入库数量"}, {62, "   单价  "}, {72, "      货款 "}, {85, "  其它费用"},
                {98, "   进货价款"}, {112, "进项增值税"}}};
  static const ListPrintLayout products{
      false, "明细表", 4600, 5, 58, 108, 360, 58,
      5, 12, 20, 30, 41, 52, 62, 67, 10, false, false,
      "  品名", {{54, "入库数量"}, {67, "   单价"}, {78, "      货款"}, {96, "其它费用"}, {106, "     总价款"}}};
  static const ListPrintLayout adjustments{
      false, "明细表", 4000, 8, 52, 94, 540, 50,
      8, 15, 23, 32, 43, 56, 66, 71, 12, false, false,
      "  品名", {{58, "盈亏(-)数量"}, {71, "   单价"}, {82, " 盈亏(-)金额"}, {96, " 库存单价"}}};
  static const ListPrintLayout results{
      false, "明细表", 4000, 7, 52, 94, 540, 50,
      7, 15, 23, 32, 43, 56, 66, 71, 12, false, false,
      "  品名", {{58, "盈亏(-)数量"}, {71, "   单价"}, {82, "  盈亏(-)金额"}, {96, "  盘存数量 "}}};
  static const ListPrintLayout valued{
      false, "明细表", 3600, 7, 47, 84, 540, 44,
      7, 15, 23, 32, 43, 56, 66, 71, 12, false, false,
      "  品名", {{58, "  数 量"}, {71, "  单 价"}, {82, "    金 额"}}};
  static const ListPrintLayout issues{
      true, "领用明细表", 0, 0, 0, 0, 360, 58,
      5, 12, 20, 30, 41, 52, 62, 67, 10, true, false,
      " 品名", {{54, "  数量"}, {67, " 结算单价"}, {78, "    结算金额"}, {92, "    出库成本"}, {109, "    价 差"}}};
  static const ListPrintLayout sales{
      true, "销售明细表", 0, 0, 0, 0, 360, 58,
      5, 12, 19, 28, 39, 48, 58, 62, 8, true, true,
      "   品名", {{48, "   销售数量"}, {62, " 结算单价"}, {72, "   结算金额"}, {85, "   出库成本"},
                {98, "      价 差"}, {112, "销项增值税"}}};
  switch (kind) {
    case K::purchaseReceipts: return purchases;
    case K::productReceipts: return products;
    case K::countAdjustments: return adjustments;
    case K::countResults: return results;
    case K::valuedReceipts: return valued;
    case K::issues: return issues;
    case K::sales: break;
  }
  return sales;
}

}  // namespace

void Qor15::printRule(double x0, int count) {
  plat::Printer& p = app().printer();
  for (int i = 0; i < count; ++i) {
    p.setCurrentX(x0 + 180 * i);
    p.print({"─"}, i == count - 1);
  }
}

void Qor15::printListHead(double titleX, const std::string& title, int companyTab, int periodTab, int unitTab) {
  Module1& m = m_;
  plat::Printer& p = app().printer();
  printListTitle(p, titleX, title);
  p.print({" "});
  p.print({plat::Tab{companyTab}, plat::trim(m.companyName), plat::Tab{periodTab}, static_cast<int>(m.inventoryYear),
           "年", static_cast<int>(m.inventoryMonth), "月", plat::Tab{unitTab}, "单位：元"});
}

void Qor15::dy3_Click() {
  Module1& m = m_;
  if (m.commandCode != kReceiptList && m.commandCode != kIssueList && m.commandCode != kSalesList) return;
  if (!confirmPrint("明细表", "明细表", plat::vbDefaultButton1)) return;
  plat::Printer& p = app().printer();
  if (m.commandCode == kIssueList) printList(PrintedList::issues);
  else if (m.commandCode == kSalesList) printList(PrintedList::sales);
  else if (listKindCode == 1) printList(PrintedList::purchaseReceipts);
  else if (listKindCode == 3) printList(PrintedList::productReceipts);
  else if (listKindCode == 4) printList(PrintedList::countAdjustments);
  else if (listKindCode == 5) printList(PrintedList::countResults);
  else if (listKindCode == 2 || listKindCode == 6) printList(PrintedList::valuedReceipts);
  p.newPage();
  p.endDoc();
}

// One block for every kind of printed list: head, rule, column heads, rule, a line
// for each data row, rule and the totals line. The common columns come from the
// kind's layout; the figures after the price are the kind's own.
void Qor15::printList(PrintedList kind) {
  using K = PrintedList;
  const ListPrintLayout& L = layoutOf(kind);
  plat::Printer& p = app().printer();
  if (L.issueOrSalesHead)
    printIssueOrSalesHead(L.title);
  else
    printListHead(L.titleX, receiptKindName + L.title, L.companyTab, L.periodTab, L.unitTab);
  printRule(L.ruleX, L.ruleCount);
  PrintLine heads;
  heads.at(L.date, "日期").at(L.number, "单据号").at(L.code, "存货编码").at(L.name, L.nameHead).at(L.model, "规格型号");
  for (const auto& [tab, text] : L.heads) heads.at(tab, text);
  heads.print(p);
  if (kind == K::sales) PrintLine().at(73, "(含其他费用)").print(p);
  printRule(L.ruleX, L.ruleCount);

  const bool salesSummary = listMode == -12 || listMode == -3;
  for (int j = 1; j <= nextListRow - 1; ++j) {
    const double q = rowValue5.at(j), pr = rowValue6.at(j), o = rowValue7.at(j), cost = rowValue3.at(j);
    const double vat = rowValue11.at(j), goods = roundToCents(pr * q);
    const std::string& model = rowText4.at(j);
    PrintLine line;
    line.at(L.date, dateText(rowNumber1.at(j), rowNumber2.at(j)))
        .at(L.number, L.trimNumber ? plat::trim(rowText1.at(j)) : rowText1.at(j))
        .at(L.code, rowText2.at(j))
        .at(L.name, plat::left(rowText3.at(j), 5))
        .at(L.model, L.modelByPrintColumns ? plat::leftColumns(model, static_cast<std::size_t>(L.modelWidth))
                                           : modelText(model, static_cast<std::size_t>(L.modelWidth)))
        .at(L.quantity, quantityText(kind == K::countResults ? rowValue2.at(j) : q, 9))
        .at(L.unit, plat::left(rowText5.at(j), 2));
    if (kind != K::sales || pr != 0) line.at(L.price, priceText(kind == K::countResults ? cost : pr, 10));
    switch (kind) {
      case K::purchaseReceipts:
        if (pr * q != 0) line.at(72, amountText(goods, 13));
        if (o != 0) line.at(85, amountText(o, 13));
        line.at(98, amountText(goods + o, 14));
        if (vat != 0)
          line.at(112, plainAmountText(vat, 10));
        else
          line.then(" ");
        break;
      case K::productReceipts:
        if (pr * q != 0) line.at(78, amountText(goods, 13));
        if (o != 0) line.at(92, amountText(o, 13));
        line.at(106, amountText(goods + o, 15));
        break;
      case K::countAdjustments:
        if (pr * q != 0) line.at(82, amountText(goods, 13));
        line.at(96, priceText(cost, 10));
        break;
      case K::countResults:
        if (rowValue4.at(j) != 0) line.at(82, amountText(rowValue4.at(j), 13));
        line.at(96, quantityText(q, 10));
        break;
      case K::valuedReceipts:
        if (pr * q != 0) line.at(82, amountText(goods, 13));
        line.then(" ");
        break;
      case K::issues:
        if (pr * q != 0) line.at(78, amountText(goods, 13));
        if (q * cost != 0) line.at(92, amountText(roundToCents(q * cost), 13));
        line.at(106, amountText(goods - roundToCents(q * cost), 15));
        break;
      case K::sales: {
        const double S = salesSummary ? rowValue9.at(j) : goods + o;
        const bool showS = salesSummary ? rowValue9.at(j) != 0 : pr * q + o != 0;
        const double C = roundToCents(q * cost);
        if (showS) line.at(72, amountText(S, 13));
        if (q * cost != 0) line.at(85, amountText(C, 13));
        line.at(98, amountText(S - C, 14));
        if (vat != 0)
          line.at(112, plainAmountText(vat, 10));
        else
          line.then(" ");
        break;
      }
    }
    line.print(p);
  }
  printRule(L.ruleX, L.ruleCount);

  PrintLine totals;
  switch (kind) {
    case K::purchaseReceipts:
      totals.at(7, "      合计");
      if (reportTotal3 != 0) totals.at(72, amountText(reportTotal3, 13));
      if (reportTotal2 != 0) totals.at(85, amountText(reportTotal2, 13));
      totals.at(98, amountText(reportTotal3 + reportTotal2, 14));
      if (reportTotal4 == 0) {
        // Left open: the job end closes it.
        totals.print(p, false);
        return;
      }
      totals.at(112, plainAmountText(reportTotal4, 10));
      break;
    case K::productReceipts:
      totals.at(7, "      合计");
      if (reportTotal3 != 0) totals.at(78, amountText(reportTotal3, 13));
      if (reportTotal2 != 0) totals.at(92, amountText(reportTotal2, 13));
      totals.at(106, amountText(reportTotal3 + reportTotal2, 15));
      break;
    case K::countAdjustments:
    case K::countResults:
    case K::valuedReceipts:
      totals.at(11, "      合计").at(82, amountText(reportTotal1, 13));
      break;
    case K::issues:
      totals.at(7, "          合计");
      if (reportTotal1 != 0) totals.at(78, amountText(reportTotal1, 13));
      if (reportTotal2 != 0) totals.at(92, amountText(reportTotal2, 13));
      totals.at(106, amountText(reportTotal1 - reportTotal2, 15));
      break;
    case K::sales:
      totals.at(7, "          合计");
      if (reportTotal1 != 0) totals.at(72, amountText(reportTotal1, 13));
      if (reportTotal2 != 0) totals.at(85, amountText(reportTotal2, 13));
      totals.at(98, amountText(reportTotal1 - reportTotal2, 14));
      if (reportTotal3 == 0) {
        totals.print(p, false);
        return;
      }
      totals.at(112, plainAmountText(reportTotal3, 10));
      break;
  }
  totals.print(p);
}

void Qor15::printIssueOrSalesHead(const std::string& title) {
  Module1& m = m_;
  plat::Printer& p = app().printer();
  printListTitle(p, 4880, title);
  p.print({plat::Tab{5}, plat::trim(m.companyName)});
  std::vector<plat::PrintItem> entry = {plat::Tab{5}, plat::trim(chosenEntryName), plat::Tab{58},
                                        static_cast<int>(m.inventoryYear), "年", static_cast<int>(m.inventoryMonth),
                                        "月"};
  if (m.commandCode == kSalesList && (listMode == -2 || listMode == -3)) {
    entry.emplace_back(plat::leadingNumber(dq25.text()));
    entry.emplace_back("日");
  }
  entry.emplace_back(plat::Tab{109});
  entry.emplace_back("单位：元");
  p.print(entry);
}
