// The detail lists on screen: sales lists by department, month detail and month
// summary, the day kinds, issue lists with and without departments, the receipt
// kinds, scrolling and the exit.
#include <gtest/gtest.h>

#include "platform/text.h"
#include "reports_fixture.h"

namespace inventory_reports {
namespace {

using F = ChmFigure;

// A text padded to n bytes as stored and read back, which is how names and units reach the rows.
std::string stored(const std::string& s, size_t n) { return plat::fromField(plat::toField(s, n)); }
// Amounts are right-aligned in 15 characters, quantities in 9 and prices in 13.
std::string amt(const std::string& s) { return plat::alignRight(s, 15); }
std::string qty(const std::string& s) { return plat::alignRight(s, 9); }
std::string price(const std::string& s) { return plat::alignRight(s, 13); }

// B002's spec has a trailing blank that the list trims. A001 carries count difference figures,
// which the 盘存盈亏 kind shows.
const std::vector<Item> kItems = {
    {"B002", "轴承", "6204 ", "套", {}},
    {"A001", "钢板", "Q235", "吨", {{F::countDifferenceQuantity, -3}, {F::countDifferenceAmount, -15.2}}},
    {"C003", "螺栓", "", "个", {}},
    {"D004", "垫片", "", "片", {}},
};

class DetailListsTest : public ReportsTest {};

// Kind 4 lines are sales and kind 5 lines are returns, shown negated; the kind 1 line P1 is left
// out of the sales list.
TEST_F(DetailListsTest, SalesMonthDetailRowsTotalsAndReturns) {
  openMonth(kItems,
            {{4, 2, "X1", "A001", 5, 10, 1, 3, 8.5},
             {1, 2, "P1", "A001", 3, 100, 0, 3, 0},
             {5, 3, "R1", "A001", 10, 2, 1, 3, 3.4},
             {4, 4, "X2", "B002", 1234.5, 5, 0, 999.9999, 0}});
  open(645);
  EXPECT_EQ(shown(), "qor15");
  EXPECT_TRUE(visible("qor15.fm3"));
  EXPECT_EQ(caption("qor15.dq13"), "销售明细表");
  EXPECT_EQ(caption("qor15.dq9"), " 结算货款(含其他费用)");
  EXPECT_EQ(caption("qor15.dq23"), "注:成本价采用加权平均法(含估价入库)");
  EXPECT_EQ(entries(), (std::vector<std::string>{"月销售明细", "月销售汇总", "日销售明细", "日销售汇总"}));
  EXPECT_EQ(qor15().listMode, -1);
  EXPECT_EQ(caption("qor15.dq22"), "月销售明细");

  // Settlement is price times quantity plus the line's seventh figure: 5 × 10 + 1 = 51. Cost is 10
  // × 3 = 30, and the margin is 51 − 30 = 21.
  EXPECT_EQ(listRow(1), (std::vector<std::string>{"X1", "A001", stored("钢板", 18), "Q235", stored("吨", 4),
                                                  qty("10"), price("3.0000"), amt("5.00"), amt("51.00"),
                                                  amt("30.00"), amt("21.00")}));
  // The return is negated throughout: −(10 × 2 + 1) = −21, cost −6, margin −15.
  EXPECT_EQ(listRow(2), (std::vector<std::string>{"R1", "A001", stored("钢板", 18), "Q235", stored("吨", 4),
                                                  qty("-2"), price("3.0000"), amt("10.00"), amt("-21.00"),
                                                  amt("-6.00"), amt("-15.00")}));
  std::vector<std::string> r3 = listRow(3);
  EXPECT_EQ(r3[1], "B002");
  // The trailing blank of "6204 " is dropped.
  EXPECT_EQ(r3[3], "6204");
  // Unit cost keeps four decimals in the 13-wide price column.
  EXPECT_EQ(r3[6], "     999.9999");
  EXPECT_EQ(r3[7], amt("1,234.50"));
  EXPECT_EQ(listRow(4)[0], "");
  // The ninth figure of each line is summed, with the return subtracting its own.
  EXPECT_DOUBLE_EQ(qor15().reportTotal3, 8.5 - 3.4);
  // 51 − 21 + 1234.5 × 5 = 6202.5.
  EXPECT_EQ(caption("qor15.dq12"), amt("6,202.50"));
  // 30 − 6 + 999.9999 × 5 = 5023.9995, which rounds to 5,024.00.
  EXPECT_EQ(caption("qor15.dq19"), amt("5,024.00"));
  // 21 − 15 + 1172.5005 = 1178.5005.
  EXPECT_EQ(caption("qor15.dq20"), amt("1,178.50"));
}

// The month summary puts all of an item's lines into one row, in item order.
TEST_F(DetailListsTest, SalesMonthSummaryGroupsByItem) {
  openMonth(kItems, {{4, 1, "S1", "A001", 5, 10}, {4, 2, "S2", "A001", 7, 10},
                     {4, 1, "S3", "B002", 5, 10}, {4, 2, "S4", "B002", 0, 10},
                     {4, 1, "S5", "C003", 3, 5},  {5, 2, "S6", "C003", 3, 5},
                     {4, 3, "S7", "D004", 2.5, 4, 1, 2}});
  open(645);
  user->pick("qor15.bk3", 1);
  // The month summary uses listMode −12, and its four item rows leave nextListRow at 5.
  EXPECT_EQ(qor15().listMode, -12);
  EXPECT_EQ(qor15().nextListRow, 5);
  std::vector<std::string> a = listRow(1);
  EXPECT_EQ(a[0], "S1");  // the item's first line
  // A001's two lines add up: 10 + 10 = 20.
  EXPECT_EQ(a[5], qty("20"));
  EXPECT_EQ(a[7], amt("6.00"));
  // 5 × 10 + 7 × 10 = 120.
  EXPECT_EQ(a[8], amt("120.00"));
  std::vector<std::string> b = listRow(2);
  EXPECT_EQ(b[5], qty("20"));
  EXPECT_EQ(b[7], amt("5.00"));
  // 5 × 10 + 0 × 10 = 50.
  EXPECT_EQ(b[8], amt("50.00"));
  std::vector<std::string> c = listRow(3);
  EXPECT_EQ(c[1], "C003");
  // C003's sale S5 and return S6 cancel, so the quantity, price and settlement are blank while the
  // row stays.
  EXPECT_EQ(c[5], "");
  EXPECT_EQ(c[7], "");
  EXPECT_EQ(c[8], "");
  // The last row keeps its own average price.
  std::vector<std::string> d = listRow(4);
  EXPECT_EQ(d[1], "D004");
  EXPECT_EQ(d[7], amt("2.50"));
  // 2.5 × 4 + 1 = 11.
  EXPECT_EQ(d[8], amt("11.00"));
  // Cost is 4 × 2 = 8, and the margin is 11 − 8 = 3.
  EXPECT_EQ(d[9], amt("8.00"));
  EXPECT_EQ(d[10], amt("3.00"));
  EXPECT_EQ(listRow(5)[1], "");
  // The row after the last one keeps no text from a previous list.
  EXPECT_EQ(qor15().rowText2.at(5), "");
  // 120 + 50 + 0 + 11 = 181.
  EXPECT_EQ(caption("qor15.dq12"), amt("181.00"));
}

// The tenth figure of a line picks the department: S1 goes to 3 and S2 to 7. S3, with 0, belongs
// to neither department.
TEST_F(DetailListsTest, SalesByDepartmentAndDayKinds) {
  openMonth(kItems, {{4, 1, "S1", "A001", 5, 1, 0, 0, 0, 3}, {4, 1, "S2", "B002", 6, 1, 0, 0, 0, 7},
                     {4, 1, "S3", "C003", 7, 1, 0, 0, 0, 0}},
            {}, {{3, "门市部"}, {7, "批发部"}});
  open(645);
  // The department entries come first, padded to 16, followed by the four kinds.
  EXPECT_EQ(entries(), (std::vector<std::string>{stored("门市部", 16), stored("批发部", 16), "月销售明细",
                                                 "月销售汇总", "日销售明细", "日销售汇总"}));
  // listMode 0 is the first department entry.
  EXPECT_EQ(qor15().listMode, 0);
  EXPECT_EQ(listRow(1)[0], "S1");
  EXPECT_EQ(listRow(2)[0], "");
  user->pick("qor15.bk3", 1);
  EXPECT_EQ(listRow(1)[0], "S2");
  EXPECT_EQ(caption("qor15.dq22"), stored("批发部", 16));
  EXPECT_EQ(listRow(2)[0], "");
  // With two department entries ahead, entry 4 is 日销售明细. It shows the day boxes and an empty list
  // until a day is entered.
  user->pick("qor15.bk3", 4);
  EXPECT_EQ(qor15().listMode, -2);
  EXPECT_TRUE(visible("qor15.dq25"));
  EXPECT_TRUE(visible("qor15.dq26"));
  EXPECT_EQ(listRow(1)[0], "");
  EXPECT_EQ(caption("qor15.dq12"), "");
  EXPECT_EQ(qor15().nextListRow, 1);
}

// The kind 6 issue line L1 stays out of the sales list, so only the 14 sales count.
TEST_F(DetailListsTest, ScrollingAndAShorterListAfterwards) {
  std::vector<Line> lines;
  for (int i = 1; i <= 14; ++i) lines.push_back({4, i, "N" + std::to_string(i), "A001", 1, 1});
  lines.push_back({6, 1, "L1", "A001", 0, 1, 0, 2.5});
  openMonth(kItems, lines);
  open(645);
  plat::ScrollBar& bar = user->get<plat::ScrollBar>("qor15.gd3");
  // 12 rows are visible, and the bar's maximum equals the row count, 14.
  EXPECT_EQ(bar.min(), 12);
  EXPECT_EQ(bar.max(), 14);
  EXPECT_EQ(listRow(12)[0], "N12");
  user->scroll("qor15.gd3", 14);
  // At 14 the window shows rows 3 to 14.
  EXPECT_EQ(listRow(1)[0], "N3");
  EXPECT_EQ(listRow(12)[0], "N14");
  // The empty day list resets the bar to 12 and clears every visible row.
  user->pick("qor15.bk3", 2);  // 日销售明细: empty
  EXPECT_EQ(bar.value(), 12);
  EXPECT_EQ(bar.max(), 12);
  for (int r = 1; r <= 12; ++r) EXPECT_EQ(listRow(r)[0], "") << r;
}

// Kind 6 lines are issues and kind 7 lines are issue returns, shown negated; the kind 4 sale S1 is
// left out.
TEST_F(DetailListsTest, IssuesWithoutDepartmentsSettleAtCost) {
  openMonth(kItems, {{6, 1, "L1", "A001", 0, 4, 0, 2.5}, {7, 2, "L2", "A001", 3, 1, 0, 2.5},
                     {4, 2, "S1", "A001", 3, 1, 0, 2.5}});
  open(648);
  EXPECT_EQ(caption("qor15.dq13"), "领用明细表");
  EXPECT_EQ(entries(), (std::vector<std::string>{"全部领用"}));
  EXPECT_EQ(qor15().listMode, -1);
  // L1 has price 0, so it settles at its cost of 2.5: 4 × 2.5 = 10 in both amount columns, and the
  // margin is blank.
  EXPECT_EQ(listRow(1), (std::vector<std::string>{"L1", "A001", stored("钢板", 18), "Q235", stored("吨", 4),
                                                  qty("4"), price("2.5000"), price("2.5000"), amt("10.00"),
                                                  amt("10.00"), ""}));
  std::vector<std::string> r2 = listRow(2);
  EXPECT_EQ(r2[5], qty("-1"));
  EXPECT_EQ(r2[7], price("3.0000"));
  // −(3 × 1 − 2.5 × 1) = −0.50.
  EXPECT_EQ(r2[10], amt("-0.50"));
  EXPECT_EQ(listRow(3)[0], "");
  // 10 − 3 = 7, then 10 − 2.5 = 7.5 for cost and 0 − 0.5 for the margin.
  EXPECT_EQ(caption("qor15.dq12"), amt("7.00"));
  EXPECT_EQ(caption("qor15.dq19"), amt("7.50"));
  EXPECT_EQ(caption("qor15.dq20"), amt("-0.50"));
}

// 一车间 takes the lines of department 1. 其他领用 takes the lines of any other department, here 0 and 9.
TEST_F(DetailListsTest, IssuesByDepartmentAndOtherIssues) {
  openMonth(kItems, {{6, 1, "L1", "A001", 1, 1, 0, 1, 0, 1}, {6, 1, "L2", "B002", 1, 1, 0, 1, 0, 0},
                     {6, 1, "L3", "C003", 1, 1, 0, 1, 0, 9}},
            {}, {}, {{1, "一车间"}});
  open(648);
  EXPECT_EQ(entries(), (std::vector<std::string>{stored("一车间", 16), "其他领用"}));
  EXPECT_EQ(listRow(1)[0], "L1");
  EXPECT_EQ(listRow(2)[0], "");
  user->pick("qor15.bk3", 1);
  EXPECT_EQ(qor15().otherIssuesChosen, -1);
  EXPECT_EQ(listRow(1)[0], "L2");
  EXPECT_EQ(listRow(2)[0], "L3");
  EXPECT_EQ(listRow(3)[0], "");
}

// Kind 1 lines are purchases and kind 2 lines purchase returns, shown negated. Kinds 3, 9 and 11
// fill the other receipt kinds below.
TEST_F(DetailListsTest, ReceiptKindsRowsHeadsAndTotals) {
  openMonth(kItems,
            {{1, 1, "P1", "A001", 3.5, 10, 2, 3.6, 5.95}, {2, 2, "P2", "A001", 3.5, 4, 0, 3.6, 2.38},
             {3, 2, "E1", "B002", 2, 5}, {9, 3, "T1", "A001", 5, -3, 0, 3.6},
             {10, 4, "C1", "A001", 0, 12, 0, 3.6}, {11, 1, "I1", "C003", 4, 0, 9},
             {11, 1, "I2", "D004", 2, 3, -10}},
            {}, {}, {}, {{F::purchaseAmount, 35}, {F::purchaseReturnAmount, 14}, {F::estimatedAmount, 10}});
  open(644);
  EXPECT_EQ(entries(), (std::vector<std::string>{"采购入库", "估价入库", "产品入库", "盘点调整", "盘存盈亏", "初始化入库"}));
  EXPECT_EQ(qor15().entryCount, 7);
  EXPECT_EQ(caption("qor15.dq13"), "采购入库明细表");
  EXPECT_EQ(caption("qor15.dq18"), " 进项增值税");
  std::vector<std::string> r1 = listRow(1);
  // P1: quantity 10 at 3.5, freight 2, so 3.5 × 10 + 2 = 37 and 3.5 × 10 = 35. The last figure,
  // 5.95, is its tax.
  EXPECT_EQ(r1[5], qty("10"));
  EXPECT_EQ(r1[6], price("3.5000"));
  EXPECT_EQ(r1[7], amt("2.00"));
  EXPECT_EQ(r1[8], amt("37.00"));
  EXPECT_EQ(r1[9], amt("35.00"));
  EXPECT_EQ(r1[10], amt("5.95"));
  std::vector<std::string> r2 = listRow(2);
  EXPECT_EQ(r2[5], qty("-4"));
  EXPECT_EQ(r2[10], amt("-2.38"));
  // 35 − 14 = 21, with 14 being P2's 3.5 × 4.
  EXPECT_EQ(caption("qor15.dq19"), amt("21.00"));
  EXPECT_EQ(caption("qor15.dq11"), amt("2.00"));
  // 37 − 14 = 23, and the tax total is 5.95 − 2.38 = 3.57.
  EXPECT_EQ(caption("qor15.dq12"), amt("23.00"));
  EXPECT_EQ(caption("qor15.dq20"), amt("3.57"));

  // The count adjustment T1 (kind 9) shows 5 × −3 = −15, with its eighth figure 3.6 under the
  // changed head 库存单价.
  user->pick("qor15.bk3", 3);  // 盘点调整
  EXPECT_EQ(caption("qor15.dq18"), "  库存单价");
  EXPECT_EQ(listRow(1)[5], qty("-3"));
  EXPECT_EQ(listRow(1)[8], amt("-15.00"));
  EXPECT_EQ(listRow(1)[10], price("3.6000"));
  EXPECT_EQ(caption("qor15.dq12"), amt("-15.00"));

  user->pick("qor15.bk3", 0);  // back to 采购入库: kind 4's head and total gone first
  EXPECT_EQ(caption("qor15.dq18"), " 进项增值税");
  EXPECT_EQ(caption("qor15.dq12"), amt("23.00"));

  user->pick("qor15.bk3", 1);  // 估价入库: total from the totals record
  EXPECT_EQ(listRow(1)[1], "B002");
  // E1, kind 3: 2 × 5 = 10.
  EXPECT_EQ(listRow(1)[8], amt("10.00"));
  EXPECT_EQ(caption("qor15.dq12"), amt("10.00"));

  // The quantity −3 and the amount −15.20 are A001's count difference figures from kItems. The
  // quantity here is not right-aligned.
  user->pick("qor15.bk3", 4);  // 盘存盈亏: the item's count figures
  std::vector<std::string> c = listRow(1);
  EXPECT_EQ(c[5], "-3");
  EXPECT_EQ(c[6], price("3.6000"));
  EXPECT_EQ(c[8], amt("-15.20"));
  EXPECT_EQ(c[10], price("12"));
  EXPECT_EQ(caption("qor15.dq12"), amt("-15.20"));

  user->pick("qor15.bk3", 5);  // 初始化入库
  std::vector<std::string> i1 = listRow(1);
  // A zero quantity leaves the quantity and the amount blank, yet I1's 9 still counts in the total
  // below.
  EXPECT_EQ(i1[5], "");
  EXPECT_EQ(i1[6], price("0.0000"));
  EXPECT_EQ(i1[8], "");
  std::vector<std::string> i2 = listRow(2);
  EXPECT_EQ(i2[6], price("1.3333"));  // |(3*2-10)/3|
  EXPECT_EQ(caption("qor15.dq12"), amt("5.00"));  // 9 + 6 - 10

  // Without lines the head and the totals line are also blank.
  user->pick("qor15.bk3", 2);  // 产品入库 without lines: no totals line
  EXPECT_EQ(listRow(1)[0], "");
  EXPECT_EQ(caption("qor15.dq12"), "");
  EXPECT_EQ(caption("qor15.dq18"), "");
}

// The exit returns to qor2 and empties the entries, the frame, the row arrays and the captions.
// Opening 644 again rebuilds the six receipt entries and the title.
TEST_F(DetailListsTest, ExitEmptiesTheListAndTheEntries) {
  openMonth(kItems, {{4, 1, "S1", "A001", 5, 1}}, {}, {{3, "门市部"}});
  open(645);
  user->pick("qor15.bk3", 1);
  EXPECT_EQ(listRow(1)[0], "S1");
  user->click("qor15.an3");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_TRUE(entries().empty());
  EXPECT_FALSE(qor15().fm3.visible());
  EXPECT_EQ(qor15().rowText1.at(1), "");
  EXPECT_EQ(qor15().rowValue5.at(1), 0);
  EXPECT_EQ(caption("qor15.cq1(1)"), "");
  EXPECT_EQ(caption("qor15.dq13"), "");
  open(644);
  EXPECT_EQ(entries().size(), 6u);
  EXPECT_EQ(caption("qor15.dq13"), "采购入库明细表");
}

// A price of a million or more keeps its digit grouping whole on the screen too.
TEST_F(DetailListsTest, PriceOfAMillionIsGroupedWhole) {
  // Unit costs in the cost column.
  openMonth(kItems, {{4, 2, "X1", "A001", 5, 1, 0, 1234567.5}, {4, 3, "X2", "A001", 5, 1, 0, 123456.5}});
  open(645);
  // A price this large shows two decimals with grouping, not the four decimals of 999.9999 above.
  EXPECT_EQ(listRow(1)[6], price("1,234,567.50"));
  EXPECT_EQ(listRow(2)[6], price("123,456.50"));
}

// The issue list carries the same cost-method note as the sales list.
TEST_F(DetailListsTest, IssueListShowsTheCostMethodNote) {
  openMonth(kItems, {{6, 1, "L1", "A001", 0, 1, 0, 2.5}});
  open(648);
  EXPECT_EQ(caption("qor15.dq13"), "领用明细表");
  EXPECT_EQ(caption("qor15.dq23"), "注:成本价采用加权平均法(含估价入库)");
}

// The day boxes appear only after a day kind is picked, and a fresh open of any of the three lists
// hides them again.
TEST_F(DetailListsTest, DayBoxIsShownOnlyInTheDayLayouts) {
  openMonth(kItems, {{4, 1, "S1", "A001", 5, 1}});
  open(645);
  EXPECT_FALSE(visible("qor15.dq25"));
  user->pick("qor15.bk3", 2);
  ASSERT_EQ(qor15().listMode, -2);
  EXPECT_TRUE(visible("qor15.dq25"));
  EXPECT_TRUE(visible("qor15.dq26"));
  user->click("qor15.an3");
  ASSERT_EQ(shown(), "qor2");
  for (int command : {644, 648, 645}) {
    open(command);
    ASSERT_EQ(shown(), "qor15") << command;
    EXPECT_FALSE(visible("qor15.dq25")) << command;
    EXPECT_FALSE(visible("qor15.dq26")) << command;
    user->click("qor15.an3");
  }
}

}  // namespace
}  // namespace inventory_reports
