// The printed wage table: the whole page of a small table item by item, the head
// of one, two and three lines, the row blocks, page breaks with the page frame, the
// totals block, the final footer, the unit line of levels two and three, and the
// confirmation of the print button.
#include <algorithm>

#include <gtest/gtest.h>

#include "tables_fixture.h"

namespace wage_tables {
namespace {

constexpr int kRules[] = {200, 1110, 2030, 2910, 3790, 4670, 5550, 6500, 7380, 8260, 9140, 10090, 10900};

// The 13 vertical rules of one line band.
std::vector<std::string> verticals(int top) {
  std::vector<std::string> v;
  for (int x : kRules)
    v.push_back("L " + std::to_string(x) + " " + std::to_string(top) + " " + std::to_string(x) + " " +
                std::to_string(top + 280) + " 1");
  return v;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The texts of a page at one y, in order, as "x text".
std::vector<std::string> textsAt(const plat::RecordingPrinter& p, size_t job, size_t page, int y) {
  std::vector<std::string> out;
  const std::string tag = " " + std::to_string(y) + " ";
  for (const std::string& s : pageTextItems(p, job, page)) {
    const size_t a = s.find(' ');
    if (s.compare(a, tag.size(), tag) == 0) out.push_back(s.substr(0, a) + " " + s.substr(a + tag.size()));
  }
  return out;
}

bool hasItem(const std::vector<std::string>& items, const std::string& item) {
  for (const std::string& s : items)
    if (s == item) return true;
  return false;
}

class PrintTableTest : public WageTablesTest {
 protected:
  void printShown() {
    user->answer(plat::vbYes);
    user->click("qor10.dy2");
  }
  // n employees with the codes 01, 02 ... and item 1 = 100 * i.
  static std::vector<Node> employees(int n) {
    std::vector<Node> v;
    for (int i = 1; i <= n; ++i) {
      const std::string code = (i < 10 ? "0" : "") + std::to_string(i);
      v.push_back(node(code, "员工" + code, 100 * i));
    }
    return v;
  }
};

TEST_F(PrintTableTest, SmallTableWithOneHeadLineItemByItem) {
  const Names names = oneLineNames();
  Node a = node("01", "张三丰", 1000);
  a.item[3] = 12.5;
  Node b = node("02", "李四", 2345.67);
  b.deduction[3] = -3;
  openBooks({a, b}, &names);
  state().companyName = " 测试公司 ";
  open(741);
  user->retype("qor10.wb1", "5");
  user->retype("qor10.wb2", "张三");
  user->retype("qor10.wb4", "王五");
  printShown();

  ASSERT_EQ(printer.jobs().size(), 1u);
  EXPECT_EQ(printer.jobs()[0].title, "工资表");
  EXPECT_TRUE(printer.jobs()[0].ended);
  ASSERT_EQ(printer.jobs()[0].pages.size(), 1u);
  const std::vector<std::string> head = {
      "T 3900 280 16 b 测试公司工资表", "T 6200 920 9  2009 ", "T 6740 920 9 年", "T 6920 920 9  3 ",
      "T 7190 920 9 月 ", "T 7460 920 9  5 ", "T 7730 920 9 日", "T 8860 920 9 单位：元",
      "T 10120 920 9 第    页", "L 200 1120 10900 1120 2"};
  const std::vector<std::string> headLine1 = {
      "T 460 1200 9 姓 名",    "T 1230 1200 9 基本工资", "T 2110 1200 9 病假工资", "T 2990 1200 9 加班工资",
      "T 3870 1200 9 补贴",    "T 4750 1200 9 奖金",     "T 5650 1200 9 应发工资", "T 6580 1200 9 住房公积",
      "T 7460 1200 9 医疗保险", "T 8340 1200 9 所得税",  "T 9240 1200 9 实发工资", "T 10300 1200 9 签收",
      "L 200 1400 10900 1400 2"};
  const std::vector<std::string> row1 = {
      "T 260 1480 9 张三丰  ", "T 1160 1480 9   1000.00", "T 2040 1480 9     10.00", "T 2920 1480 9     12.50",
      "T 5560 1480 9    1010.00", "T 6510 1480 9    100.00", "T 9150 1480 9     910.00", "T 10550 1480 9  1 "};
  const std::vector<std::string> row2 = {
      "T 260 1760 9 李四   ", "T 1160 1760 9   2345.67", "T 2040 1760 9     23.46", "T 5560 1760 9    2369.13",
      "T 6510 1760 9    234.57", "T 8270 1760 9     -3.00", "T 9150 1760 9    2134.56", "T 10550 1760 9  2 "};
  const std::vector<std::string> totals = {
      "T 450 2040 9 合 计",    "T 1120 2040 9    3345.67", "T 2040 2040 9     33.46", "T 2920 2040 9     12.50",
      "T 5560 2040 9    3379.13", "T 6510 2040 9    334.57", "T 8270 2040 9     -3.00",
      "T 9150 2040 9    3044.56"};
  const std::vector<std::string> footer = {"T 220 2420 9 单位负责人：", "T 1300 2420 9 张三",
                                           "T 5200 2420 9  审核：",     "T 5830 2420 9       ",
                                           "T 9200 2420 9  制表：",     "T 9830 2420 9 王五"};
  const std::vector<std::string> expected = head + verticals(1120) + headLine1 + row1 + verticals(1400) +
                                            std::vector<std::string>{"L 200 1680 10900 1680 2"} + row2 +
                                            verticals(1680) +
                                            std::vector<std::string>{"L 200 1960 10900 1960 2"} + totals +
                                            verticals(1960) +
                                            std::vector<std::string>{"L 200 2240 10900 2240 2"} + footer;
  EXPECT_EQ(pageItems(printer, 0, 0), expected);
}

TEST_F(PrintTableTest, HeadLinesFollowTheNamesOfTheSecondAndThirdLine) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::string>> slots;  // slot (1-24) and name beyond line 1
    int second, third;
    int closingRuleY, firstRowY;
    std::vector<std::string> nameTexts;  // "x y text" of the names below line 1
  };
  const Case cases[] = {
      {"one line", {}, 0, 0, 1400, 1480, {}},
      {"item 6", {{6, "交通补助费"}}, -1, 0, 1680, 1760, {"1230 1480 交通补助"}},
      {"deduction 9 only", {{24, "个人所得税"}}, 0, -1, 1680, 1760, {"8340 1480 个人所得"}},
      {"items 8 and 14", {{8, "交通补助费"}, {14, "个人所得税"}}, -1, -1, 1960, 2040,
       {"2990 1480 交通补助", "3870 1760 个人所得"}},
  };
  startedBooks();
  for (const Case& c : cases) {
    Names names = oneLineNames();
    for (const auto& [slot, name] : c.slots) names[static_cast<size_t>(slot - 1)] = name;
    writeMonth({node("01", "甲", 100)}, &names);
    run();
    open(741);
    printShown();
    const std::vector<std::string> items = pageItems(printer, 0, 0);
    const std::string rule = std::to_string(c.closingRuleY);
    EXPECT_TRUE(hasItem(items, "L 200 " + rule + " 10900 " + rule + " 2")) << c.what;
    EXPECT_TRUE(hasItem(items, "T 260 " + std::to_string(c.firstRowY) + " 9 甲    ")) << c.what;
    std::vector<std::string> below;
    for (const std::string& s : pageTextItems(printer, 0, 0)) {
      const int y = std::stoi(s.substr(s.find(' ') + 1));
      if (y > 1200 && y < c.firstRowY) below.push_back(s);
    }
    EXPECT_EQ(below, c.nameTexts) << c.what;
    EXPECT_EQ(qor10().headSecondLine, c.second) << c.what;
    EXPECT_EQ(qor10().headThirdLine, c.third) << c.what;
    // Each further head line has the two inner rules and its own vertical rules.
    const int headLines = (c.closingRuleY - 1120) / 280;
    for (int l = 1; l < headLines; ++l) {
      const std::string y = std::to_string(1120 + 280 * l);
      EXPECT_TRUE(hasItem(items, "L 1110 " + y + " 5550 " + y + " 1")) << c.what;
      EXPECT_TRUE(hasItem(items, "L 6500 " + y + " 9140 " + y + " 1")) << c.what;
      EXPECT_TRUE(hasItem(items, "L 10900 " + y + " 10900 " + std::to_string(1400 + 280 * l) + " 1")) << c.what;
    }
    EXPECT_EQ(std::count(items.begin(), items.end(), "L 1110 1400 5550 1400 1"), headLines > 1 ? 1 : 0) << c.what;
    printer.clear();
    endProgram();
  }
}

TEST_F(PrintTableTest, RowBlocksOfTwoLinesPrintLineThreeCellsOnTheNextLine) {
  // The default template names items 6 and 10 and deductions 4 to 6: rows of two lines.
  Node a = node("01", "甲", 100);
  a.item[6] = 6;
  a.deduction[6] = 66;
  a.item[11] = 11;  // no head line 3: its cell falls under the row's bottom rule
  openBooks({a, node("02", "乙", 200)});
  open(741);
  printShown();
  const std::vector<std::string> items = pageItems(printer, 0, 0);
  // Head of two lines: the first row starts on line 6.
  EXPECT_EQ(textsAt(printer, 0, 0, 1760),
            (std::vector<std::string>{"260 甲    ", "1160    100.00", "2040      1.00", "5560     101.00",
                                      "6510     10.00", "9150      91.00", "10550  1 "}));
  EXPECT_EQ(textsAt(printer, 0, 0, 2040), (std::vector<std::string>{"1160      6.00", "8270     66.00"}));
  EXPECT_TRUE(hasItem(items, "L 1110 1960 5550 1960 1"));
  EXPECT_TRUE(hasItem(items, "L 6500 1960 9140 1960 1"));
  EXPECT_TRUE(hasItem(items, "L 200 2240 10900 2240 2"));
  // Item 11 of row 1 shares the line of row 2's first line.
  EXPECT_EQ(textsAt(printer, 0, 0, 2320),
            (std::vector<std::string>{"1160     11.00", "260 乙    ", "1160    200.00", "2040      2.00",
                                      "5560     202.00", "6510     20.00", "9150     182.00", "10550  2 "}));
  // Totals block of two lines under row 2; the total of item 11 falls between the
  // closing rule and the footer.
  EXPECT_EQ(textsAt(printer, 0, 0, 2880),
            (std::vector<std::string>{"450 合 计", "1120     300.00", "2040      3.00", "5560     303.00",
                                      "6510     30.00", "9150     273.00"}));
  EXPECT_EQ(textsAt(printer, 0, 0, 3160), (std::vector<std::string>{"1160      6.00", "8270     66.00"}));
  EXPECT_TRUE(hasItem(items, "L 200 3360 10900 3360 2"));
  EXPECT_EQ(textsAt(printer, 0, 0, 3440), (std::vector<std::string>{"1160     11.00"}));
  EXPECT_EQ(textsAt(printer, 0, 0, 3540)[0], "220 单位负责人：");
}

TEST_F(PrintTableTest, PageBreaksKeepTheLastTwoRowsWithTheTotals) {
  struct Case {
    const char* what;
    Names names;
    int rows;
    size_t pages;
    int rowsOnFirstPage;
    int pageFooterY;   // 0 when no page is broken
    int firstRowY;     // of every page
    int finalFooterY;  // on the last page
  };
  Names twoLines = oneLineNames();
  twoLines[5] = "绩效奖";
  const Case cases[] = {
      {"49 one-line rows", oneLineNames(), 49, 1, 49, 0, 1480, 15580},
      {"50 one-line rows", oneLineNames(), 50, 2, 48, 15020, 1480, 2420},
      {"26 two-line rows", twoLines, 26, 2, 24, 15300, 1760, 3540},
      {"18 three-line rows", allNames(), 18, 2, 16, 15580, 2040, 4660},
      // Kept together, row 25, its totals and the footer would end at 16600, below the
      // printable area (A4 less a quarter inch top and bottom, 16118 high): the page
      // breaks before the last row, though the page is not full.
      {"25 two-line rows", twoLines, 25, 2, 24, 15300, 1760, 2980},
      // Kept together, row 17, its totals and the footer would run past the bottom of
      // the sheet (footer at 17260): the page breaks before the last row instead.
      {"17 three-line rows", allNames(), 17, 2, 16, 15580, 2040, 3820},
  };
  startedBooks();
  for (const Case& c : cases) {
    writeMonth(employees(c.rows), &c.names);
    run();
    open(741);
    user->retype("qor10.wb2", "张三");
    printShown();
    ASSERT_EQ(printer.jobs().size(), 1u) << c.what;
    ASSERT_EQ(printer.jobs()[0].pages.size(), c.pages) << c.what;
    const int firstLine = c.firstRowY / 280;
    const int lines = firstLine - 4;
    // The last row of the first page and the first row of the next.
    const int lastY = c.firstRowY + 280 * lines * (c.rowsOnFirstPage - 1);
    const std::string last = std::to_string(c.rowsOnFirstPage);
    EXPECT_EQ(textsAt(printer, 0, 0, lastY).back(), "10550  " + last + " ") << c.what;
    if (c.pages == 2) {
      const std::vector<std::string> page1 = pageItems(printer, 0, 0), page2 = pageItems(printer, 0, 1);
      EXPECT_EQ(textsAt(printer, 0, 0, c.pageFooterY),
                (std::vector<std::string>{"500 单位负责人：", "8200  制表："}))
          << c.what;
      // The page ends with the footer: nothing after it.
      EXPECT_EQ(page1.back(), "T 8200 " + std::to_string(c.pageFooterY) + " 9  制表：") << c.what;
      // The next page starts with the same head as the first.
      const size_t headItems = static_cast<size_t>(
          std::find(page1.begin(), page1.end(), "T 260 " + std::to_string(c.firstRowY) + " 9 员工01 ") -
          page1.begin());
      ASSERT_LT(headItems, page1.size()) << c.what;
      EXPECT_EQ(std::vector<std::string>(page2.begin(), page2.begin() + static_cast<long>(headItems)),
                std::vector<std::string>(page1.begin(), page1.begin() + static_cast<long>(headItems)))
          << c.what;
      const std::string next = std::to_string(c.rowsOnFirstPage + 1);
      EXPECT_EQ(textsAt(printer, 0, 1, c.firstRowY).front(), "260 员工" + next + " ") << c.what;
      EXPECT_EQ(textsAt(printer, 0, 1, c.firstRowY).back(), "10550  " + next + " ") << c.what;
    }
    // The final footer follows the totals on the last page, with the names.
    const size_t lastPage = c.pages - 1;
    EXPECT_EQ(textsAt(printer, 0, lastPage, c.finalFooterY),
              (std::vector<std::string>{"220 单位负责人：", "1300 张三", "5200  审核：", "5830       ",
                                        "9200  制表：", "9830       "}))
        << c.what;
    EXPECT_EQ(textsAt(printer, 0, lastPage, c.finalFooterY - 100 - 280 * lines).front(), "450 合 计") << c.what;
    printer.clear();
    endProgram();
  }
}

TEST_F(PrintTableTest, TableWithoutRowsPrintsTheTotalsUnderTheHead) {
  const Names names = oneLineNames();
  openBooks({}, &names);
  open(741);
  printShown();
  const std::vector<std::string> items = pageItems(printer, 0, 0);
  const auto closing = std::find(items.begin(), items.end(), "L 200 1400 10900 1400 2");
  ASSERT_NE(closing, items.end());
  const std::vector<std::string> expected =
      std::vector<std::string>{"T 450 1480 9 合 计"} + verticals(1400) +
      std::vector<std::string>{"L 200 1680 10900 1680 2", "T 220 1860 9 单位负责人：", "T 1300 1860 9       ",
                               "T 5200 1860 9  审核：", "T 5830 1860 9       ", "T 9200 1860 9  制表：",
                               "T 9830 1860 9       "};
  EXPECT_EQ(std::vector<std::string>(closing + 1, items.end()), expected);
}

TEST_F(PrintTableTest, TitlePositionAndUnitLineByLevel) {
  startedBooks();
  writeMonth({node("01", "生产部"), node("0101", "一车间"), node("010101", "张三", 100)});
  run();
  struct Case {
    std::string company, trimmed;
    int x;
  };
  for (const Case& c : {Case{"", "", 3900}, Case{"一二三四五六", "一二三四五六", 3900},
                        Case{"一二三四五六七", "一二三四五六七", 3600},
                        Case{" 一二三四五六七八九十 ", "一二三四五六七八九十", 3300},
                        Case{"一二三四五六七八九十一", "一二三四五六七八九十一", 3000},
                        Case{"一二三四五六七八九十一二三四五六", "一二三四五六七八九十一二三四五六", 3000}}) {
    state().companyName = c.company;
    open(741);
    printShown();
    EXPECT_EQ(pageItems(printer, 0, 0).front(), "T " + std::to_string(c.x) + " 280 16 b " + c.trimmed + "工资总表")
        << c.company;
    // Level one prints no unit line.
    EXPECT_EQ(textsAt(printer, 0, 0, 920).front(), "6200  2009 ");
    printer.clear();
    user->click("qor10.an2");
  }

  state().companyName = "";
  open(742);
  choose(0);
  printShown();
  EXPECT_EQ(textsAt(printer, 0, 0, 920)[0], "260 生产部");
  EXPECT_EQ(textsAt(printer, 0, 0, 920)[1], "800 ：");
  EXPECT_EQ(pageItems(printer, 0, 0).front(), "T 3900 280 16 b 工资汇总表");
  printer.clear();
  user->click("qor10.an2");
  user->click("qor10.an7");

  open(743);
  choose(0);
  printShown();
  EXPECT_EQ(textsAt(printer, 0, 0, 920),
            (std::vector<std::string>{"260 生产部", "800 ＿", "980 一车间", "1520 ：", "6200  2009 ", "6740 年",
                                      "6920  3 ", "7190 月 ", "7460  0 ", "7730 日", "8860 单位：元",
                                      "10120 第    页"}));
  EXPECT_EQ(textsAt(printer, 0, 0, 1200)[0], "460 姓 名");
}

TEST_F(PrintTableTest, AnsweringNoPrintsNothing) {
  openBooks({node("01", "甲", 100)});
  open(741);
  user->answer(plat::vbNo);
  user->click("qor10.dy2");
  EXPECT_TRUE(printer.jobs().empty());
  const auto* box = dialogs.lastMsgBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->prompt, "确实要打印吗？");
  EXPECT_EQ(box->title, "打印工资表");
  EXPECT_EQ(box->style, plat::vbYesNo);
  EXPECT_FALSE(printer.jobStarted());
}

}  // namespace
}  // namespace wage_tables
