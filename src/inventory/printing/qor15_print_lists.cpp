// The printed detail lists of the report window: the shared frame (confirmation,
// head, rule lines, job end) and the purchase receipt list. The lists flow down
// the sheets with no page breaks of their own.
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "common/helpers.h"
#include "inventory/reports/qor15.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/text.h"

namespace {

// From 1000 on: two decimals with digit grouping in 10 characters, so that a price of
// a million or more is grouped whole ("1,234,567.50") and not cut into the mask.
std::string printedPrice(double x) {
  if (x < 1000) return plat::alignRight(plat::formatFixed(x, 4), 10);
  return plat::alignRight(plat::formatGrouped(x, 2), 10);
}

std::string dateText(int month, int day) { return std::to_string(month) + "." + std::to_string(day); }
// The model cut by characters, not by columns.
std::string modelText(const std::string& model, std::size_t n) { return plat::trim(plat::left(model, n)); }
std::string plain(double x, std::size_t w) { return plat::alignRight(plat::numberText(x), w); }
std::string fixed2(double x, std::size_t w) { return plat::alignRight(plat::formatFixed(x, 2), w); }

// One printed line built item by item: each column is a Tab and its text. A text
// wider than its column is printed whole and the columns after it move right by a
// blank, so that the row stays on its line and no value is printed over another.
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
    for (const plat::PrintItem& item : items_) {
      if (const auto* t = std::get_if<plat::Tab>(&item); t && p.tabX(t->column) < x) {
        items.emplace_back(plat::Spc{1});
        x += p.columnWidth();
        continue;
      }
      if (const auto* t = std::get_if<plat::Tab>(&item)) x = p.tabX(t->column);
      if (const auto* text = std::get_if<std::string>(&item)) x += p.textWidth(*text);
      items.push_back(item);
    }
    p.print(items, endLine);
  }

 private:
  std::vector<plat::PrintItem> items_;
};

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
  p.print({" "});
  p.print({" "});
  p.setFontName("宋体");
  p.setFontUnderline(false);
  p.setFontBold(true);
  p.setFontSize(16);
  p.setCurrentX(titleX);
  p.print({title});
  p.setFontBold(false);
  p.setFontSize(9);
  p.print({" "});
  p.print({plat::Tab{companyTab}, plat::trim(m.companyName), plat::Tab{periodTab}, static_cast<int>(m.inventoryYear),
           "年", static_cast<int>(m.inventoryMonth), "月", plat::Tab{unitTab}, "单位：元"});
}

void Qor15::dy3_Click() {
  Module1& m = m_;
  if (m.commandCode != kReceiptList && m.commandCode != kIssueList && m.commandCode != kSalesList) return;
  if (!confirmPrint("明细表", "明细表", plat::vbDefaultButton1)) return;
  plat::Printer& p = app().printer();
  if (m.commandCode == kIssueList) {
    printIssueList();
    p.newPage();
    p.endDoc();
    return;
  }
  if (m.commandCode == kSalesList) {
    printSalesList();
    p.newPage();
    p.endDoc();
    return;
  }
  switch (listKindCode) {
    case 1:
      printPurchaseReceipts();
      break;
    case 3:
      printProductReceipts();
      break;
    case 4:
      printCountAdjustments();
      break;
    case 5:
      printCountResults();
      break;
    case 2:
    case 6:
      printValuedReceipts();
      break;
    default:
      break;
  }
  p.newPage();
  p.endDoc();
}

void Qor15::printPurchaseReceipts() {
  plat::Printer& p = app().printer();
  printListHead(4600, receiptKindName + "明细表", 5, 58, 108);
  printRule(360, 58);
  PrintLine()
      .at(5, "日期").at(12, "单据号").at(19, "存货编码").at(28, "   品名").at(39, "规格型号").at(48, "   入库数量")
      .at(62, "   单价  ").at(72, "      货款 ").at(85, "  其它费用").at(98, "   进货价款").at(112, "进项增值税")
      .print(p);
  printRule(360, 58);
  Module1& m = m_;
  for (m.scratchJ = 1; m.scratchJ <= nextListRow - 1; ++m.scratchJ) {
    const int j = m.scratchJ;
    const double q = rowValue5.at(j), pr = rowValue6.at(j), o = rowValue7.at(j), vat = rowValue11.at(j);
    PrintLine line;
    line.at(5, dateText(rowNumber1.at(j), rowNumber2.at(j)))
        .at(12, plat::trim(rowText1.at(j)))
        .at(19, rowText2.at(j))
        .at(28, plat::left(rowText3.at(j), 5))
        .at(39, plat::leftColumns(rowText4.at(j), 8))
        .at(48, plain(q, 9))
        .at(58, plat::left(rowText5.at(j), 2))
        .at(62, printedPrice(pr));
    if (pr * q != 0) line.at(72, amountText(roundToCents(pr * q), 13));
    if (o != 0) line.at(85, amountText(o, 13));
    line.at(98, amountText(roundToCents(pr * q) + o, 14));
    if (vat != 0)
      line.at(112, fixed2(vat, 10));
    else
      line.then(" ");
    line.print(p);
  }
  printRule(360, 58);
  PrintLine totals;
  totals.at(7, "      合计");
  if (reportTotal3 != 0) totals.at(72, amountText(reportTotal3, 13));
  if (reportTotal2 != 0) totals.at(85, amountText(reportTotal2, 13));
  totals.at(98, amountText(reportTotal3 + reportTotal2, 14));
  if (reportTotal4 != 0) {
    totals.at(112, fixed2(reportTotal4, 10));
    totals.print(p);
  } else {
    // Left open: the job end closes it.
    totals.print(p, false);
  }
}

void Qor15::printProductReceipts() {
  plat::Printer& p = app().printer();
  printListHead(4600, receiptKindName + "明细表", 5, 58, 108);
  printRule(360, 58);
  PrintLine()
      .at(5, "日期").at(12, "单据号").at(20, "存货编码").at(30, "  品名").at(41, "规格型号").at(54, "入库数量")
      .at(67, "   单价").at(78, "      货款").at(96, "其它费用").at(106, "     总价款")
      .print(p);
  printRule(360, 58);
  Module1& m = m_;
  for (m.scratchJ = 1; m.scratchJ <= nextListRow - 1; ++m.scratchJ) {
    const int j = m.scratchJ;
    const double q = rowValue5.at(j), pr = rowValue6.at(j), o = rowValue7.at(j);
    PrintLine line;
    line.at(5, dateText(rowNumber1.at(j), rowNumber2.at(j)))
        .at(12, rowText1.at(j))
        .at(20, rowText2.at(j))
        .at(30, plat::left(rowText3.at(j), 5))
        .at(41, modelText(rowText4.at(j), 10))
        .at(52, plain(q, 9))
        .at(62, plat::left(rowText5.at(j), 2))
        .at(67, printedPrice(pr));
    if (pr * q != 0) line.at(78, amountText(roundToCents(pr * q), 13));
    if (o != 0) line.at(92, amountText(o, 13));
    line.at(106, amountText(roundToCents(pr * q) + o, 15));
    line.print(p);
  }
  printRule(360, 58);
  PrintLine totals;
  totals.at(7, "      合计");
  if (reportTotal3 != 0) totals.at(78, amountText(reportTotal3, 13));
  if (reportTotal2 != 0) totals.at(92, amountText(reportTotal2, 13));
  totals.at(106, amountText(reportTotal3 + reportTotal2, 15));
  totals.print(p);
}

void Qor15::printCountAdjustments() {
  plat::Printer& p = app().printer();
  printListHead(4000, receiptKindName + "明细表", 8, 52, 94);
  printRule(540, 50);
  PrintLine()
      .at(8, "日期").at(15, "单据号").at(23, "存货编码").at(32, "  品名").at(43, "规格型号").at(58, "盈亏(-)数量")
      .at(71, "   单价").at(82, " 盈亏(-)金额").at(96, " 库存单价")
      .print(p);
  printRule(540, 50);
  Module1& m = m_;
  for (m.scratchJ = 1; m.scratchJ <= nextListRow - 1; ++m.scratchJ) {
    const int j = m.scratchJ;
    const double q = rowValue5.at(j), pr = rowValue6.at(j);
    PrintLine line;
    line.at(8, dateText(rowNumber1.at(j), rowNumber2.at(j)))
        .at(15, rowText1.at(j))
        .at(23, rowText2.at(j))
        .at(32, plat::left(rowText3.at(j), 5))
        .at(43, modelText(rowText4.at(j), 12))
        .at(56, plain(q, 9))
        .at(66, plat::left(rowText5.at(j), 2))
        .at(71, printedPrice(pr));
    if (pr * q != 0) line.at(82, amountText(roundToCents(pr * q), 13));
    line.at(96, printedPrice(rowValue3.at(j)));
    line.print(p);
  }
  printRule(540, 50);
  PrintLine().at(11, "      合计").at(82, amountText(reportTotal1, 13)).print(p);
}

void Qor15::printCountResults() {
  plat::Printer& p = app().printer();
  printListHead(4000, receiptKindName + "明细表", 7, 52, 94);
  printRule(540, 50);
  PrintLine()
      .at(7, "日期").at(15, "单据号").at(23, "存货编码").at(32, "  品名").at(43, "规格型号").at(58, "盈亏(-)数量")
      .at(71, "   单价").at(82, "  盈亏(-)金额").at(96, "  盘存数量 ")
      .print(p);
  printRule(540, 50);
  Module1& m = m_;
  for (m.scratchI = 1; m.scratchI <= nextListRow - 1; ++m.scratchI) {
    const int j = m.scratchI;
    PrintLine line;
    line.at(7, dateText(rowNumber1.at(j), rowNumber2.at(j)))
        .at(15, rowText1.at(j))
        .at(23, rowText2.at(j))
        .at(32, plat::left(rowText3.at(j), 5))
        .at(43, modelText(rowText4.at(j), 12))
        .at(56, plain(rowValue2.at(j), 9))
        .at(66, plat::left(rowText5.at(j), 2))
        .at(71, printedPrice(rowValue3.at(j)));
    if (rowValue4.at(j) != 0) line.at(82, amountText(rowValue4.at(j), 13));
    line.at(96, plain(rowValue5.at(j), 10));
    line.print(p);
  }
  printRule(540, 50);
  PrintLine().at(11, "      合计").at(82, amountText(reportTotal1, 13)).print(p);
}

void Qor15::printValuedReceipts() {
  plat::Printer& p = app().printer();
  printListHead(3600, receiptKindName + "明细表", 7, 47, 84);
  printRule(540, 44);
  PrintLine()
      .at(7, "日期").at(15, "单据号").at(23, "存货编码").at(32, "  品名").at(43, "规格型号").at(58, "  数 量")
      .at(71, "  单 价").at(82, "    金 额")
      .print(p);
  printRule(540, 44);
  Module1& m = m_;
  for (m.scratchJ = 1; m.scratchJ <= nextListRow - 1; ++m.scratchJ) {
    const int j = m.scratchJ;
    const double q = rowValue5.at(j), pr = rowValue6.at(j);
    PrintLine line;
    line.at(7, dateText(rowNumber1.at(j), rowNumber2.at(j)))
        .at(15, rowText1.at(j))
        .at(23, rowText2.at(j))
        .at(32, plat::left(rowText3.at(j), 5))
        .at(43, modelText(rowText4.at(j), 12))
        .at(56, plain(q, 9))
        .at(66, plat::left(rowText5.at(j), 2))
        .at(71, printedPrice(pr));
    if (pr * q != 0) line.at(82, amountText(roundToCents(pr * q), 13));
    line.then(" ");
    line.print(p);
  }
  printRule(540, 44);
  PrintLine().at(11, "      合计").at(82, amountText(reportTotal1, 13)).print(p);
}

void Qor15::printIssueOrSalesHead(const std::string& title) {
  Module1& m = m_;
  plat::Printer& p = app().printer();
  p.print({" "});
  p.print({" "});
  p.setFontName("宋体");
  p.setFontUnderline(false);
  p.setFontBold(true);
  p.setFontSize(16);
  p.setCurrentX(4880);
  p.print({title});
  p.setFontBold(false);
  p.setFontSize(9);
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

void Qor15::printIssueList() {
  plat::Printer& p = app().printer();
  printIssueOrSalesHead("领用明细表");
  printRule(360, 58);
  PrintLine()
      .at(5, "日期").at(12, "单据号").at(20, "存货编码").at(30, " 品名").at(41, "规格型号").at(54, "  数量")
      .at(67, " 结算单价").at(78, "    结算金额").at(92, "    出库成本").at(109, "    价 差")
      .print(p);
  printRule(360, 58);
  Module1& m = m_;
  for (m.scratchJ = 1; m.scratchJ <= nextListRow - 1; ++m.scratchJ) {
    const int j = m.scratchJ;
    const double q = rowValue5.at(j), pr = rowValue6.at(j), cost = rowValue3.at(j);
    PrintLine line;
    line.at(5, dateText(rowNumber1.at(j), rowNumber2.at(j)))
        .at(12, rowText1.at(j))
        .at(20, rowText2.at(j))
        .at(30, plat::left(rowText3.at(j), 5))
        .at(41, plat::leftColumns(rowText4.at(j), 10))
        .at(52, plain(q, 9))
        .at(62, plat::left(rowText5.at(j), 2))
        .at(67, printedPrice(pr));
    if (pr * q != 0) line.at(78, amountText(roundToCents(pr * q), 13));
    if (q * cost != 0) line.at(92, amountText(roundToCents(q * cost), 13));
    line.at(106, amountText(roundToCents(pr * q) - roundToCents(q * cost), 15));
    line.print(p);
  }
  printRule(360, 58);
  PrintLine totals;
  totals.at(7, "          合计");
  if (reportTotal1 != 0) totals.at(78, amountText(reportTotal1, 13));
  if (reportTotal2 != 0) totals.at(92, amountText(reportTotal2, 13));
  totals.at(106, amountText(reportTotal1 - reportTotal2, 15));
  totals.print(p);
}

void Qor15::printSalesList() {
  plat::Printer& p = app().printer();
  printIssueOrSalesHead("销售明细表");
  printRule(360, 58);
  PrintLine()
      .at(5, "日期").at(12, "单据号").at(19, "存货编码").at(28, "   品名").at(39, "规格型号").at(48, "   销售数量")
      .at(62, " 结算单价").at(72, "   结算金额").at(85, "   出库成本").at(98, "      价 差").at(112, "销项增值税")
      .print(p);
  PrintLine().at(73, "(含其他费用)").print(p);
  printRule(360, 58);
  const bool summary = listMode == -12 || listMode == -3;
  Module1& m = m_;
  for (m.scratchJ = 1; m.scratchJ <= nextListRow - 1; ++m.scratchJ) {
    const int j = m.scratchJ;
    const double q = rowValue5.at(j), pr = rowValue6.at(j), o = rowValue7.at(j), cost = rowValue3.at(j);
    const double vat = rowValue11.at(j);
    const double S = summary ? rowValue9.at(j) : roundToCents(pr * q) + o;
    const bool showS = summary ? rowValue9.at(j) != 0 : pr * q + o != 0;
    const double C = roundToCents(q * cost);
    PrintLine line;
    line.at(5, dateText(rowNumber1.at(j), rowNumber2.at(j)))
        .at(12, plat::trim(rowText1.at(j)))
        .at(19, rowText2.at(j))
        .at(28, plat::left(rowText3.at(j), 5))
        .at(39, plat::leftColumns(rowText4.at(j), 8))
        .at(48, plain(q, 9))
        .at(58, plat::left(rowText5.at(j), 2));
    if (pr != 0) line.at(62, printedPrice(pr));
    if (showS) line.at(72, amountText(S, 13));
    if (q * cost != 0) line.at(85, amountText(C, 13));
    line.at(98, amountText(S - C, 14));
    if (vat != 0)
      line.at(112, fixed2(vat, 10));
    else
      line.then(" ");
    line.print(p);
  }
  printRule(360, 58);
  PrintLine totals;
  totals.at(7, "          合计");
  if (reportTotal1 != 0) totals.at(72, amountText(reportTotal1, 13));
  if (reportTotal2 != 0) totals.at(85, amountText(reportTotal2, 13));
  totals.at(98, amountText(reportTotal1 - reportTotal2, 14));
  if (reportTotal3 != 0) {
    totals.at(112, fixed2(reportTotal3, 10));
    totals.print(p);
  } else {
    totals.print(p, false);
  }
}
