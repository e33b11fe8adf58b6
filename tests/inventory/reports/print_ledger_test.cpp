// The printed stock ledger: head, opening line, ledger lines, month totals of a
// continued ledger, the cumulative line, and the page break with its carry lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "platform/text.h"
#include "reports_fixture.h"

namespace inventory_reports {
namespace {

using F = ChmFigure;

// %g prints the twip coordinates as plain integers such as 4900 or 14615, so each expected text
// can spell out its position exactly.
std::string num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

// The texts of page `page` of the first job: "x y text".
std::vector<std::string> texts(const plat::RecordingPrinter& p, size_t page) {
  // Only Text items are kept, in print order, so ruled lines never shift the indices the tests
  // compare.
  std::vector<std::string> out;
  for (const auto& it : p.jobs().at(0).pages.at(page).items)
    if (it.kind == plat::RecordingPrinter::Item::Text) out.push_back(num(it.x1) + " " + num(it.y1) + " " + it.text);
  return out;
}

// g, a13 and p9 right-align quantities, amounts and unit prices to the widths of their ledger
// columns, so each expected string includes its leading blanks.
std::string g(double x, size_t n) { return plat::alignRight(plat::numberText(x), n); }
std::string a13(const std::string& s) { return plat::alignRight(s, 13); }
std::string p9(const std::string& s) { return plat::alignRight(s, 9); }

// The opening balance is the sum of actual and estimated: 8+2 = 10 tons for 40+10 = 50, so the
// unit price prints as 50/10 = 5.0000.
const std::vector<Item> kItems = {
    {"A001", "钢板", "Q235", "吨",
     {{F::openingQuantity, 8}, {F::openingAmount, 40}, {F::openingEstimatedQuantity, 2},
      {F::openingEstimatedAmount, 10}}}};

class PrintLedgerTest : public ReportsTest {
 protected:
  // Every page starts with this head. The company line appears only when the trimmed company name
  // is not empty, and the item name is cut to six characters after its field round trip.
  std::vector<std::string> head() {
    std::vector<std::string> v = {"4900 570 存货明细账"};
    const std::string company = plat::trim(program->state().companyName);
    if (!company.empty()) v.push_back("940 1035 " + company);
    v.push_back("940 1270 存货编码:A001");
    v.push_back("940 1505 品    名:" + plat::left(plat::fromField(plat::toField("钢板", 18)), 6) + " 规格型号:" +
                plat::fromField(plat::toField("Q235", 15)));
    v.push_back("7000 1505  2009 ");
    v.push_back("7540 1505 年");
    v.push_back("8430 1505 单位：元、吨 ");
    v.push_back("10020 1505 第    页");
    for (const char* h : {"940 1870 月", "1240 1870 日", "1540 1870 单据号", "2340 1870 摘  要", "3150 1870 入库数量",
                          "4250 1870 入库金额", "5580 1870 单价", "6350 1870 出库数量", "7450 1870 出库金额",
                          "8650 1870 结存数量", "9800 1870 结存金额"})
      v.push_back(h);
    return v;
  }
};

// Worked balance: the opening is 10 at 50. The March sale of 4 at cost 5 takes out 20 and leaves 6
// at 30. April's receipt of 2 at 5 brings it back to 8 at 40. The cumulative line then holds the
// receipts of 2 for 10 and the issues of 4 for 20.
TEST_F(PrintLedgerTest, ContinuedLedgerWithMonthTotals) {
  following = {{2, 2009, 4, {{1, 3, "Q1", "A001", 5, 2}}}};
  openMonth(kItems, {{4, 5, "S1", "A001", 9, 4, 0, 5}});
  open(646);
  // These state values make the print run on for one month past March, so April's line and month
  // total follow March's on the same page.
  program->state().continuousMonthsMode = 66;
  program->state().monthsAfterSelected = 1;
  user->click("qor15.dy4");  // no item chosen: nothing
  EXPECT_TRUE(printer.jobs().empty());
  // The first item is chosen. Answering No to the confirmation must still leave the printer
  // without a job.
  user->pick("qor15.bk4", 0);
  user->answer(plat::vbNo);
  user->click("qor15.dy4");
  EXPECT_TRUE(printer.jobs().empty());
  user->answer(plat::vbYes);
  user->click("qor15.dy4");
  user->expectMsgBox("确实要打印吗？", "存货明细账");
  ASSERT_EQ(printer.jobs().size(), 1u);
  ASSERT_EQ(printer.jobs()[0].pages.size(), 1u);
  std::vector<std::string> want = head();
  for (const std::string& s : std::vector<std::string>{
           "940 2340  3", "2260 2340 期初结存", "5310 2340 " + p9("5.0000"), "8540 2340 " + g(10, 9),
           "9510 2340 " + a13("50.00"),
           // March: the sale, then its month total.
           "940 2645  3", "1240 2645  5", "1540 2645 S1", "2240 2645 销售出库", "5310 2645 " + p9("5.0000"),
           "6210 2645 " + g(4, 10), "7210 2645 " + a13("20.00"),
           "2240 2930 本月合计", "3010 2930 " + g(0, 10), "4010 2930 " + a13("0.00"), "5310 2930 " + p9("5.0000"),
           "6210 2930 " + g(4, 10), "7210 2930 " + a13("20.00"), "8540 2930 " + g(6, 9), "9510 2930 " + a13("30.00"),
           // April.
           "940 3215  4", "1240 3215  3", "1540 3215 Q1", "2240 3215 采购入库", "3010 3215 " + g(2, 10),
           "4010 3215 " + a13("10.00"), "5310 3215 " + p9("5.0000"),
           "2240 3500 本月合计", "3010 3500 " + g(2, 10), "4010 3500 " + a13("10.00"), "5310 3500 " + p9("5.0000"),
           "6210 3500 " + g(0, 10), "7210 3500 " + a13("0.00"), "8540 3500 " + g(8, 9), "9510 3500 " + a13("40.00"),
           "2350 3785 累  计", "3010 3785 " + g(2, 10), "4010 3785 " + a13("10.00"), "6210 3785 " + g(4, 10),
           "7210 3785 " + a13("20.00")})
    want.push_back(s);
  // Comparing the count first means an extra or a missing text fails here, before any index goes
  // out of range.
  const std::vector<std::string> got = texts(printer, 0);
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << i;
  // Rules of a ledger band: the twelve verticals, then the rule under it.
  const auto& items = printer.jobs()[0].pages[0].items;
  // The band from 2565 to 2850 is the 285-twip row of the March sale, so only that row's rules are
  // counted.
  const int lines = static_cast<int>(std::count_if(items.begin(), items.end(), [](const auto& it) {
    return it.kind == plat::RecordingPrinter::Item::Line && it.y1 == 2565 && it.y2 == 2850;
  }));
  EXPECT_EQ(lines, 12);
  EXPECT_EQ(qor15().printLineHeight, 285);
}

// Forty-five receipts of 1 at price 1 each raise the balance by one. After row 42 it stands at
// 10+42 = 52 tons and 50+42 = 92.
TEST_F(PrintLedgerTest, PageBreakCarriesTheBalance) {
  std::vector<Line> lines;
  for (int i = 1; i <= 45; ++i) lines.push_back({1, 1, "P" + std::to_string(i), "A001", 1, 1});
  openMonth(kItems, lines);
  open(646);
  user->pick("qor15.bk4", 0);
  user->answer(plat::vbYes);
  user->click("qor15.dy4");
  // Page 1 holds 42 rows. Row 42 sits at 2645 + 41×285 = 14330, and the carry line follows at
  // 14615.
  ASSERT_EQ(printer.jobs().at(0).pages.size(), 2u);
  const std::vector<std::string> p1 = texts(printer, 0);
  // Row 42 on line 42, then the carry line on line 43 with the balance after row 42.
  EXPECT_NE(std::find(p1.begin(), p1.end(), "1540 14330 P42"), p1.end());
  // The last three texts of page 1 are the carry-forward label and the balance after row 42.
  const std::vector<std::string> tail(p1.end() - 3, p1.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"2280 14615 过次页", "8540 14615 " + g(52, 9), "9510 14615 " + a13("92.00")}));
  const std::vector<std::string> p2 = texts(printer, 1);
  std::vector<std::string> want = head();
  for (const std::string& s : std::vector<std::string>{"940 2340  3", "1240 2340 1", "2280 2340 承前页",
                                                       "8540 2340 " + g(52, 9), "9510 2340 " + a13("92.00")})
    want.push_back(s);
  ASSERT_GE(p2.size(), want.size());
  EXPECT_EQ(std::vector<std::string>(p2.begin(), p2.begin() + static_cast<long>(want.size())), want);
  // Month and day print before the document number, so the number of row 43 is the third text
  // after the brought-forward line.
  EXPECT_EQ(p2[want.size() + 2], "1540 2645 P43");
  // The month total counts the rows of both pages.
  EXPECT_NE(std::find(p2.begin(), p2.end(), "3010 3500 " + g(45, 10)), p2.end());
  EXPECT_EQ(p2.back(), "7210 3785 " + a13("0.00"));
}

}  // namespace
}  // namespace inventory_reports
