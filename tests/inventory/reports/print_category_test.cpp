// The printed category summary, item by item: title, head, column heads, category
// rows with their blank and printed zeros, "其 它", the totals row, the foot; the
// case without categories and the answer No.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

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

// "T x y size text" and "L x1 y1 x2 y2" in printed order.
std::vector<std::string> items(const plat::RecordingPrinter& p, size_t job = 0) {
  std::vector<std::string> out;
  if (job >= p.jobs().size()) return out;
  for (const auto& pg : p.jobs()[job].pages)
    for (const auto& it : pg.items)
      out.push_back(it.kind == plat::RecordingPrinter::Item::Text
                        ? "T " + num(it.x1) + " " + num(it.y1) + " " + num(it.font.size) + (it.font.bold ? "b " : " ") + it.text
                        : "L " + num(it.x1) + " " + num(it.y1) + " " + num(it.x2) + " " + num(it.y2));
  return out;
}

std::vector<std::string> rules(double y1, double y2) {
  std::vector<std::string> v;
  for (int x : {200, 1300, 2550, 3800, 5050, 6300, 7320, 8480, 9650, 10900})
    v.push_back("L " + num(x) + " " + num(y1) + " " + num(x) + " " + num(y2));
  return v;
}

std::string r(int w, const std::string& s) { return plat::alignRight(s, static_cast<size_t>(w)); }

class PrintCategoryTest : public ReportsTest {};

TEST_F(PrintCategoryTest, OnePageItemByItem) {
  Category a{"原材料类别甲乙丙", "A001", "A999", 5, 800, 280, 180, 200, 0.004, 30};
  Category b{"空", "B001", "B999"};
  openMonth({{"A001", "钢板", "", "吨", {}}}, {}, {a, b}, {}, {},
            {{F::openingAmount, 1000}, {F::countDifferenceAmount, -15.2}});
  open(642);
  user->answer(plat::vbYes);
  user->click("qor15.dy1");
  user->expectMsgBox("确实要打印吗？", "分类进销存明细表");
  ASSERT_EQ(printer.jobs().size(), 1u);
  EXPECT_TRUE(printer.jobs()[0].ended);
  EXPECT_EQ(printer.jobs()[0].pages.size(), 1u);
  EXPECT_EQ(printer.jobs()[0].title, "存货分类进销存明细表");
  std::vector<std::string> want = {"T 4000 720 16b 存货分类进销存明细表", "T 260 1520 9 " + plat::trim(program->state().companyName),
                                   "T 5000 1520 9  2009 ", "T 5540 1520 9 年", "T 5720 1520 9  3 ", "T 5990 1520 9 月",
                                   "T 9800 1520 9 单位：元", "L 200 1720 10900 1720"};
  if (plat::trim(program->state().companyName).empty()) want.erase(want.begin() + 1);
  for (const auto& v : rules(1720, 2160)) want.push_back(v);
  const std::pair<int, const char*> heads[] = {{380, "存货类别"},   {1500, "期初结存额"}, {2750, "本期入库额"},
                                               {4000, "发出成本额"}, {5250, "发出结算额"}, {6460, "进销差额"},
                                               {7440, "盘存盈亏额"}, {8610, "估价入库额"}, {9840, "期末结存额"}};
  for (const auto& h : heads) want.push_back("T " + num(h.first) + " 1920 9 " + h.second);
  want.push_back("L 200 2160 10900 2160");
  // Row 1: opening with the carried estimated stock, a count difference below a cent printed.
  for (const auto& v : rules(2160, 2520)) want.push_back(v);
  for (const std::string& t : std::vector<std::string>
       {"T 230 2290 9 原材料类别甲", "T 1330 2290 9 " + r(11, "805.00"), "T 2580 2290 9 " + r(11, "280.00"),
        "T 3830 2290 9 " + r(11, "180.00"), "T 5080 2290 9 " + r(11, "200.00"), "T 6330 2290 9 " + r(9, "20.00"),
        "T 7350 2290 9 " + r(10, "0.00"), "T 8510 2290 9 " + r(10, "30.00"), "T 9680 2290 9 " + r(11, "935.00")})
    want.push_back(t);
  want.push_back("L 200 2520 10900 2520");
  // Row 2: all zero, opening and closing printed as 0.00.
  for (const auto& v : rules(2520, 2880)) want.push_back(v);
  want.push_back("T 230 2650 9 空     ");  // first 6 characters as stored
  want.push_back("T 1330 2650 9 " + r(11, "0.00"));
  want.push_back("T 9680 2650 9 " + r(11, "0.00"));
  want.push_back("L 200 2880 10900 2880");
  // Row 3: "其 它".
  for (const auto& v : rules(2880, 3240)) want.push_back(v);
  want.push_back("T 230 3010 9 其 它");
  want.push_back("T 1330 3010 9 " + r(11, "0.00"));
  want.push_back("T 9680 3010 9 " + r(11, "0.00"));
  want.push_back("L 200 3240 10900 3240");
  // Totals row at position 4, all totals printed.
  for (const auto& v : rules(3240, 3700)) want.push_back(v);
  for (const std::string& t : std::vector<std::string>
       {"T 430 3470 9 合  计", "T 1330 3470 9 " + r(11, "1000.00"), "T 2580 3470 9 " + r(11, "0.00"),
        "T 3830 3470 9 " + r(11, "0.00"), "T 5080 3470 9 " + r(11, "0.00"), "T 6330 3470 9 " + r(9, "0.00"),
        "T 7350 3470 9 " + r(10, "-15.20"), "T 8510 3470 9 " + r(10, "0.00"), "T 9680 3470 9 " + r(11, "984.80")})
    want.push_back(t);
  want.push_back("L 200 3700 10900 3700");
  want.push_back("T 500 3930 9 单位负责人：");
  want.push_back("T 8000 3930 9  制表：");
  const std::vector<std::string> got = items(printer);
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << i;
  EXPECT_EQ(qor15().printLineHeight, 360);
}

TEST_F(PrintCategoryTest, NoCategoriesPrintsTheTotalsUnderTheHeadsAndNoPrintsNothing) {
  openMonth({{"A001", "钢板", "", "吨", {}}}, {}, {}, {}, {}, {{F::openingAmount, 10}});
  open(642);
  user->answer(plat::vbNo);
  user->click("qor15.dy1");
  EXPECT_TRUE(printer.jobs().empty());
  user->answer(plat::vbYes);
  user->click("qor15.dy1");
  std::vector<std::string> got = items(printer);
  // Right after the rule under the heads: the totals band at position 1, foot under it.
  auto at = std::find(got.begin(), got.end(), "L 200 2160 10900 2160");
  ASSERT_NE(at, got.end());
  std::vector<std::string> tail(at + 1, got.end());
  std::vector<std::string> want = rules(2160, 2620);
  want.push_back("T 430 2390 9 合  计");
  want.push_back("T 1330 2390 9 " + r(11, "10.00"));
  for (const auto& [x, w] : std::vector<std::pair<int, int>>{{2580, 11}, {3830, 11}, {5080, 11}, {6330, 9}, {7350, 10}, {8510, 10}})
    want.push_back("T " + num(x) + " 2390 9 " + r(w, "0.00"));
  want.push_back("T 9680 2390 9 " + r(11, "10.00"));
  want.push_back("L 200 2620 10900 2620");
  want.push_back("T 500 2850 9 单位负责人：");
  want.push_back("T 8000 2850 9  制表：");
  EXPECT_EQ(tail, want);
}

// A table longer than the sheet goes on under its column heads on the next sheet.
TEST_F(PrintCategoryTest, LongTableContinuesOnANewSheetWithItsHeads) {
  std::vector<Category> categories;
  for (int k = 1; k <= 45; ++k) {
    char code[8];
    std::snprintf(code, sizeof code, "%02d", k);
    categories.push_back({std::string("类") + code, std::string("A") + code + "0", std::string("A") + code + "9"});
  }
  openMonth({{"A010", "钢板", "", "吨", {}}}, {}, categories, {}, {}, {{F::openingAmount, 10}});
  open(642);
  user->answer(plat::vbYes);
  user->click("qor15.dy1");
  ASSERT_EQ(printer.jobs().size(), 1u);
  const auto& pages = printer.jobs()[0].pages;
  ASSERT_EQ(pages.size(), 2u);
  // Nothing runs past the bottom of a sheet.
  expectWithinSheets(printer.jobs()[0]);
  // Sheet 1: rows 1 to 38, as many as the printable area (A4 less a quarter inch top
  // and bottom, 16118 high) holds; sheet 2: the column heads, rows 39 to 45 and
  // "其 它" from the top of the table, then the totals and the foot.
  const std::vector<std::string> names[2] = {textsAt(pages[0], 230), textsAt(pages[1], 230)};
  ASSERT_EQ(names[0].size(), 38u);
  EXPECT_EQ(names[0].front(), "类01");
  EXPECT_EQ(names[0].back(), "类38");
  EXPECT_EQ(names[1], (std::vector<std::string>{"类39", "类40", "类41", "类42", "类43", "类44", "类45", "其 它"}));
  std::vector<std::string> second;
  for (const auto& it : pages[1].items)
    second.push_back(it.kind == plat::RecordingPrinter::Item::Text
                         ? "T " + num(it.x1) + " " + num(it.y1) + " " + it.text
                         : "L " + num(it.x1) + " " + num(it.y1) + " " + num(it.x2) + " " + num(it.y2));
  std::vector<std::string> want = {"L 200 1720 10900 1720"};
  for (const auto& v : rules(1720, 2160)) want.push_back(v);
  for (const char* h : {"存货类别", "期初结存额", "本期入库额", "发出成本额", "发出结算额", "进销差额", "盘存盈亏额",
                        "估价入库额", "期末结存额"})
    want.push_back(h);
  want.push_back("L 200 2160 10900 2160");
  for (const auto& v : rules(2160, 2520)) want.push_back(v);
  want.push_back("T 230 2290 类39   ");  // first 6 characters as stored
  ASSERT_GE(second.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    if (want[i].rfind("L ", 0) == 0 || want[i].rfind("T ", 0) == 0)
      EXPECT_EQ(second[i], want[i]) << i;
    else
      EXPECT_EQ(second[i].substr(second[i].rfind(' ') + 1), want[i]) << i;
  }
  // Totals at position 9 of the second sheet, the foot under them.
  EXPECT_NE(std::find(second.begin(), second.end(), "T 430 5270 合  计"), second.end());
  EXPECT_EQ(second.back(), "T 8000 5730  制表：");
}

}  // namespace
}  // namespace inventory_reports
