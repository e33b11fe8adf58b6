// The printed detail lists: the purchase receipt list item by item (head, rule
// lines, column heads, rows with returns, blank columns, totals), and the answer No.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "platform/text.h"
#include "reports_fixture.h"

namespace inventory_reports {
namespace {

using F = ChmFigure;

std::string num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

// The printed lines of the first job, top to bottom: each the "x:text" of its texts.
std::vector<std::vector<std::string>> printedLines(const plat::RecordingPrinter& p) {
  std::vector<std::vector<std::string>> out;
  for (const auto& pg : p.jobs().at(0).pages) {
    std::map<double, std::vector<std::string>> byY;
    for (const auto& it : pg.items)
      if (it.kind == plat::RecordingPrinter::Item::Text) byY[it.y1].push_back(num(it.x1) + ":" + it.text);
    for (auto& [y, v] : byY) out.push_back(v);
  }
  return out;
}

std::string a(const std::string& s, size_t w) { return plat::alignRight(s, w); }

class PrintListsTest : public ReportsTest {};

TEST_F(PrintListsTest, PurchaseReceiptListItemByItem) {
  openMonth({{"A001", "钢板", "Q235", "吨", {}}},
            {{1, 1, "P1", "A001", 3.5, 10, 2, 3.6, 5.95}, {2, 2, "P2", "A001", 3.5, 4, 0, 3.6, 2.38},
             {1, 3, "P3", "A001", 1000, 0.000001, 0, 3.6, 0}},
            {}, {}, {}, {{F::purchaseAmount, 35}});
  open(644);
  user->answer(plat::vbNo);
  user->click("qor15.dy3");
  EXPECT_TRUE(printer.jobs().empty());
  user->answer(plat::vbYes);
  user->click("qor15.dy3");
  user->expectMsgBox("确实要打印吗？", "明细表");
  ASSERT_EQ(printer.jobs().size(), 1u);
  EXPECT_TRUE(printer.jobs()[0].ended);
  const auto lines = printedLines(printer);
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], (std::vector<std::string>{"0: "}));
  EXPECT_EQ(lines[1], (std::vector<std::string>{"0: "}));
  EXPECT_EQ(lines[2], (std::vector<std::string>{"4600:采购入库明细表"}));
  EXPECT_EQ(lines[3], (std::vector<std::string>{"0: "}));
  std::vector<std::string> company = {"5130: 2009 ", "5670:年", "5850: 3 ", "6120:月", "9630:单位：元"};
  const std::string name = plat::trim(program->state().companyName);
  if (!name.empty()) company.insert(company.begin(), "360:" + name);
  EXPECT_EQ(lines[4], company);
  std::vector<std::string> rule;
  for (int i = 0; i < 58; ++i) rule.push_back(num(360 + 180 * i) + ":─");
  EXPECT_EQ(lines[5], rule);
  EXPECT_EQ(lines[6], (std::vector<std::string>{"360:日期", "990:单据号", "1620:存货编码", "2430:   品名", "3420:规格型号",
                                                "4230:   入库数量", "5490:   单价  ", "6390:      货款 ", "7560:  其它费用",
                                                "8730:   进货价款", "9990:进项增值税"}));
  EXPECT_EQ(lines[7], rule);
  const std::string nameCut = plat::left(plat::fromField(plat::toField("钢板", 18)), 5);
  const std::string unit = plat::left(plat::fromField(plat::toField("吨", 4)), 2);
  EXPECT_EQ(lines[8], (std::vector<std::string>{"360:3.1", "990:P1", "1620:A001", "2430:" + nameCut, "3420:Q235",
                                                "4230:" + a("10", 9), "5130:" + unit, "5490:" + a("3.5000", 10),
                                                "6390:" + a("35.00", 13), "7560:" + a("2.00", 13),
                                                "8730:" + a("37.00", 14), "9990:" + a("5.95", 10)}));
  // A return: negative quantity, amounts and VAT; no other costs.
  EXPECT_EQ(lines[9], (std::vector<std::string>{"360:3.2", "990:P2", "1620:A001", "2430:" + nameCut, "3420:Q235",
                                                "4230:" + a("-4", 9), "5130:" + unit, "5490:" + a("3.5000", 10),
                                                "6390:" + a("-14.00", 13), "8730:" + a("-14.00", 14),
                                                "9990:" + a("-2.38", 10)}));
  // A product below half a cent prints 0.00; the comma mask from 1000; zero VAT ends with a blank.
  EXPECT_EQ(lines[10], (std::vector<std::string>{"360:3.3", "990:P3", "1620:A001", "2430:" + nameCut, "3420:Q235",
                                                 "4230:" + a("1E-06", 9), "5130:" + unit, "5490:  1,000.00",
                                                 "6390:" + a("0.00", 13), "8730:" + a("0.00", 14), "9990: "}));
  EXPECT_EQ(lines[11], rule);
  EXPECT_EQ(lines[12], (std::vector<std::string>{"540:      合计", "6390:" + a("21.00", 13), "7560:" + a("2.00", 13),
                                                 "8730:" + a("23.00", 14), "9990:" + a("3.57", 10)}));
}

// A price of a million or more and an amount wider than its column print whole and
// grouped; the columns after them move right and the row stays on its line.
TEST_F(PrintListsTest, WideValuesPrintWholeAndMoveTheNextColumn) {
  openMonth({{"A001", "钢板", "Q235", "吨", {}}},
            {{1, 1, "P1", "A001", 1234567.5, 1, 2, 0, 5}, {1, 2, "P2", "A001", 999, 10000000, 0, 0, 0}}, {}, {}, {},
            {{F::purchaseAmount, 35}});
  open(644);
  user->answer(plat::vbYes);
  user->click("qor15.dy3");
  const auto lines = printedLines(printer);
  ASSERT_EQ(lines.size(), 12u);
  // Price at Tab 62 (5490) reaches column 73: the goods amount follows a blank after it,
  // and each later column after the one before; a figure so moved gives up the blanks
  // in front of it, so that the line comes back to its columns and keeps inside the
  // printable area (the tax at Tab 112 would otherwise end at 11430, past its 11186).
  EXPECT_EQ(lines[8], (std::vector<std::string>{"360:3.1", "990:P1", "1620:A001", "2430:" + plat::left(plat::fromField(plat::toField("钢板", 18)), 5),
                                                "3420:Q235", "4230:" + a("1", 9), "5130:" + plat::left(plat::fromField(plat::toField("吨", 4)), 2),
                                                "5490:1,234,567.50", "6660:1,234,567.50",
                                                "7830:" + a("2.00", 10), "8730:" + a("1,234,569.50", 14),
                                                "9990:" + a("5.00", 10)}));
  // A goods amount of 16 characters printed whole; the total keeps its Tab.
  EXPECT_EQ(lines[9][7], "5490:" + a("999.0000", 10));
  EXPECT_EQ(lines[9][8], "6390:9,990,000,000.00");
  EXPECT_EQ(lines[9][9], "8730:" + a("9,990,000,000.00", 14));
  EXPECT_EQ(lines[9].size(), 11u);
  EXPECT_EQ(lines[11][0], "540:      合计");
}

// A damaged line whose tax reads 1E+20: the amount, far wider than its column and
// the sheet, ends at the printable area's right edge; the row keeps its line and
// every other column its place, and the totals' tax ends at the edge too.
TEST_F(PrintListsTest, ADamagedAmountWiderThanThePageEndsAtItsRightEdge) {
  openMonth({{"A001", "钢板", "Q235", "吨", {}}}, {{1, 1, "P1", "A001", 3.5, 10, 2, 3.6, 1e20}}, {}, {}, {},
            {{F::purchaseAmount, 35}});
  open(644);
  user->answer(plat::vbYes);
  user->click("qor15.dy3");
  const auto lines = printedLines(printer);
  ASSERT_EQ(lines.size(), 11u);
  // 24 characters of 90 twips end at 11186, the right edge, not at 12150 from Tab 112.
  const std::string tax = "100000000000000000000.00";
  EXPECT_EQ(lines[8], (std::vector<std::string>{"360:3.1", "990:P1", "1620:A001",
                                                "2430:" + plat::left(plat::fromField(plat::toField("钢板", 18)), 5),
                                                "3420:Q235", "4230:" + a("10", 9),
                                                "5130:" + plat::left(plat::fromField(plat::toField("吨", 4)), 2),
                                                "5490:" + a("3.5000", 10), "6390:" + a("35.00", 13),
                                                "7560:" + a("2.00", 13), "8730:" + a("37.00", 14), "9026:" + tax}));
  EXPECT_EQ(lines[10], (std::vector<std::string>{"540:      合计", "6390:" + a("35.00", 13), "7560:" + a("2.00", 13),
                                                 "8730:" + a("37.00", 14), "9026:" + tax}));
}

}  // namespace
}  // namespace inventory_reports

namespace inventory_reports {
namespace {

class PrintReceiptKindsTest : public ReportsTest {
 protected:
  // Chooses kind `entry` (from 0), prints, and returns the printed lines.
  std::vector<std::vector<std::string>> printKind(int entry) {
    user->pick("qor15.bk3", entry);
    printer.clear();
    user->answer(plat::vbYes);
    user->click("qor15.dy3");
    return printedLines(printer);
  }
  std::string nameCut() { return plat::left(plat::fromField(plat::toField("钢板", 18)), 5); }
  std::string unit() { return plat::left(plat::fromField(plat::toField("吨", 4)), 2); }
};

TEST_F(PrintReceiptKindsTest, ProductCountAndValuedReceiptBlocks) {
  openMonth({{"A001", "钢板", "Q235", "吨", {{F::countDifferenceQuantity, -2}, {F::countDifferenceAmount, -7}}}},
            {{8, 15, "M1", "A001", 0, 5, 12.5, 3.5}, {9, 2, "T1", "A001", 2.5, -3, 0, 999.99},
             {10, 4, "C1", "A001", 0, 12, 0, 1000}, {3, 5, "E1", "A001", 2, 5}},
            {}, {}, {}, {{F::estimatedAmount, 10}});
  open(644);

  auto k3 = printKind(2);  // 产品入库
  EXPECT_EQ(k3[2], (std::vector<std::string>{"4600:产品入库明细表"}));
  EXPECT_EQ(k3[6], (std::vector<std::string>{"360:日期", "990:单据号", "1710:存货编码", "2610:  品名", "3600:规格型号",
                                             "4770:入库数量", "5940:   单价", "6930:      货款", "8550:其它费用",
                                             "9450:     总价款"}));
  EXPECT_EQ(k3[8], (std::vector<std::string>{"360:3.15", "990:M1", "1710:A001", "2610:" + nameCut(), "3600:Q235",
                                             "4590:" + a("5", 9), "5490:" + unit(), "5940:" + a("0.0000", 10),
                                             "8190:" + a("12.50", 13), "9450:" + a("12.50", 15)}));
  EXPECT_EQ(k3.back(), (std::vector<std::string>{"540:      合计", "8190:" + a("12.50", 13), "9450:" + a("12.50", 15)}));

  auto k4 = printKind(3);  // 盘点调整
  EXPECT_EQ(k4[2], (std::vector<std::string>{"4000:盘点调整明细表"}));
  ASSERT_EQ(k4[5].size(), 50u);
  EXPECT_EQ(k4[5].front(), "540:─");
  EXPECT_EQ(k4[8], (std::vector<std::string>{"630:3.2", "1260:T1", "1980:A001", "2790:" + nameCut(), "3780:Q235",
                                             "4950:" + a("-3", 9), "5850:" + unit(), "6300:" + a("2.5000", 10),
                                             "7290:" + a("-7.50", 13), "8550:" + a("999.9900", 10)}));
  EXPECT_EQ(k4.back(), (std::vector<std::string>{"900:      合计", "7290:" + a("-7.50", 13)}));

  auto k5 = printKind(4);  // 盘存盈亏
  EXPECT_EQ(k5[8], (std::vector<std::string>{"540:3.4", "1260:C1", "1980:A001", "2790:" + nameCut(), "3780:Q235",
                                             "4950:" + a("-2", 9), "5850:" + unit(), "6300:  1,000.00",
                                             "7290:" + a("-7.00", 13), "8550:" + a("12", 10)}));
  EXPECT_EQ(k5.back(), (std::vector<std::string>{"900:      合计", "7290:" + a("-7.00", 13)}));

  auto k2 = printKind(1);  // 估价入库
  EXPECT_EQ(k2[2], (std::vector<std::string>{"3600:估价入库明细表"}));
  ASSERT_EQ(k2[5].size(), 44u);
  EXPECT_EQ(k2[8], (std::vector<std::string>{"540:3.5", "1260:E1", "1980:A001", "2790:" + nameCut(), "3780:Q235",
                                             "4950:" + a("5", 9), "5850:" + unit(), "6300:" + a("2.0000", 10),
                                             "7290:" + a("10.00", 13), "8460: "}));
  EXPECT_EQ(k2.back(), (std::vector<std::string>{"900:      合计", "7290:" + a("10.00", 13)}));

  auto k6 = printKind(5);  // 初始化入库 without lines: totals 0.00
  EXPECT_EQ(k6[2], (std::vector<std::string>{"3600:初始化入库明细表"}));
  EXPECT_EQ(k6.back(), (std::vector<std::string>{"900:      合计", "7290:" + a("0.00", 13)}));
  EXPECT_EQ(k6.size(), 10u);  // two blanks, title, blank, company, three rules, heads, totals
}

}  // namespace
}  // namespace inventory_reports

namespace inventory_reports {
namespace {

class PrintIssueSalesTest : public ReportsTest {
 protected:
  std::vector<std::vector<std::string>> print() {
    program->state().companyName = "测试公司";
    printer.clear();
    user->answer(plat::vbYes);
    user->click("qor15.dy3");
    return printedLines(printer);
  }
  std::string nameCut() { return plat::left(plat::fromField(plat::toField("钢板", 18)), 5); }
  std::string unit() { return plat::left(plat::fromField(plat::toField("吨", 4)), 2); }
};

TEST_F(PrintIssueSalesTest, IssueListItemByItem) {
  openMonth({{"A001", "钢板", "Q235", "吨", {}}},
            {{6, 15, "L1", "A001", 0, 4, 0, 2.5, 0, 1}, {7, 16, "L2", "A001", 3, 1, 0, 2.5, 0, 1}}, {}, {},
            {{1, "一车间"}});
  open(648);
  const auto lines = print();
  user->expectMsgBox("确实要打印吗？", "明细表");
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[2], (std::vector<std::string>{"4880:领用明细表"}));
  EXPECT_EQ(lines[3], (std::vector<std::string>{"360:测试公司"}));
  EXPECT_EQ(lines[4], (std::vector<std::string>{"360:一车间", "5130: 2009 ", "5670:年", "5850: 3 ", "6120:月",
                                                "9720:单位：元"}));
  EXPECT_EQ(lines[6], (std::vector<std::string>{"360:日期", "990:单据号", "1710:存货编码", "2610: 品名", "3600:规格型号",
                                                "4770:  数量", "5940: 结算单价", "6930:    结算金额", "8190:    出库成本",
                                                "9720:    价 差"}));
  // Settled at cost: settlement equals cost, the difference 0.00.
  EXPECT_EQ(lines[8], (std::vector<std::string>{"360:3.15", "990:L1", "1710:A001", "2610:" + nameCut(), "3600:Q235",
                                                "4590:" + a("4", 9), "5490:" + unit(), "5940:" + a("2.5000", 10),
                                                "6930:" + a("10.00", 13), "8190:" + a("10.00", 13),
                                                "9450:" + a("0.00", 15)}));
  ASSERT_EQ(lines[9].size(), 11u);
  EXPECT_EQ(lines[9][5], "4590:" + a("-1", 9));
  EXPECT_EQ(lines[9][8], "6930:" + a("-3.00", 13));
  EXPECT_EQ(lines[9][10], "9450:" + a("-0.50", 15));
  EXPECT_EQ(lines[11], (std::vector<std::string>{"540:          合计", "6930:" + a("7.00", 13), "8190:" + a("7.50", 13),
                                                 "9450:" + a("-0.50", 15)}));
}

TEST_F(PrintIssueSalesTest, SalesDaySummaryWithTheDay) {
  openMonth({{"A001", "钢板", "Q235", "吨", {}}},
            {{4, 5, "S1", "A001", 5, 10, 1, 3, 8.5}, {4, 5, "S2", "A001", 7, 10, 0, 3, 0}});
  open(645);
  user->pick("qor15.bk3", 3);  // 日销售汇总
  user->retype("qor15.dq25", " 5号");
  user->key("qor15.dq25", plat::kKeyReturn);
  const auto lines = print();
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[2], (std::vector<std::string>{"4880:销售明细表"}));
  EXPECT_EQ(lines[3], (std::vector<std::string>{"360:测试公司"}));
  EXPECT_EQ(lines[4], (std::vector<std::string>{"360:日销售汇总", "5130: 2009 ", "5670:年", "5850: 3 ", "6120:月",
                                                "6300: 5 ", "6570:日", "9720:单位：元"}));
  EXPECT_EQ(lines[7], (std::vector<std::string>{"6480:(含其他费用)"}));
  // One row: quantity 20, average price 6, settlement 121, cost 60, VAT 8.5.
  EXPECT_EQ(lines[9], (std::vector<std::string>{"360:3.5", "990:S1", "1620:A001", "2430:" + nameCut(), "3420:Q235",
                                                "4230:" + a("20", 9), "5130:" + unit(), "5490:" + a("6.0000", 10),
                                                "6390:" + a("121.00", 13), "7560:" + a("60.00", 13),
                                                "8730:" + a("61.00", 14), "9990:" + a("8.50", 10)}));
  EXPECT_EQ(lines[11], (std::vector<std::string>{"540:          合计", "6390:" + a("121.00", 13),
                                                 "7560:" + a("60.00", 13), "8730:" + a("61.00", 14),
                                                 "9990:" + a("8.50", 10)}));
}

}  // namespace
}  // namespace inventory_reports
