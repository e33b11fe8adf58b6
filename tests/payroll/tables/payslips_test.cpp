// Pay slips: the heading by level, the character rules, and every slip line at its
// tab column, with the lines left out or ended early as their items allow.
#include <gtest/gtest.h>

#include "tables_fixture.h"

namespace wage_tables {
namespace {

// The texts of a page without the rule characters, as "x y text".
std::vector<std::string> slipTexts(const plat::RecordingPrinter& p, size_t job = 0, size_t page = 0) {
  std::vector<std::string> out;
  for (const std::string& s : pageTextItems(p, job, page))
    if (s.find("─") == std::string::npos) out.push_back(s);
  return out;
}

// The y of every rule on a page, checking that each is 60 characters from x 0 on.
std::vector<int> ruleRows(const plat::RecordingPrinter& p, size_t job = 0, size_t page = 0) {
  std::vector<int> rows;
  int count = 0;
  for (const std::string& s : pageTextItems(p, job, page)) {
    if (s.find("─") == std::string::npos) continue;
    const int x = std::stoi(s);
    const int y = std::stoi(s.substr(s.find(' ') + 1));
    EXPECT_EQ(x, 180 * count) << s;
    if (++count == 60) {
      rows.push_back(y);
      count = 0;
    }
  }
  EXPECT_EQ(count, 0) << "a rule of fewer than 60 characters";
  return rows;
}

class PaySlipsTest : public WageTablesTest {
 protected:
  void printSlips() {
    user->answer(plat::vbYes);
    user->click("qor10.dy1");
  }
};

TEST_F(PaySlipsTest, SlipsOfATeamLineByLine) {
  Node a = node("010101", "张三", 1000);
  a.attendance[2] = 21.5;
  a.item[7] = 70;  // item 7 has no name: its amount stands alone on line 6
  a.deduction[6] = 6;
  // A name of five full-width characters passes column 10: the amounts go one line down.
  const Node b = node("010102", "欧阳修文武", 2000);
  openBooks({node("01", "生产部"), node("0101", "一车间"), a, b});
  open(743);
  choose(0);
  ASSERT_TRUE(visible("qor10.dy1"));
  printSlips();

  ASSERT_EQ(printer.jobs().size(), 1u);
  EXPECT_EQ(printer.jobs()[0].title, "工资条");
  EXPECT_TRUE(printer.jobs()[0].ended);
  ASSERT_EQ(printer.jobs()[0].pages.size(), 1u);
  const std::vector<std::string> line1 = {"0 Y 09年3月",    "900 Y 基本工资", "1800 Y 病假工资",
                                          "2700 Y 加班工资", "5490 Y 应发工资", "7110 Y 住房公积",
                                          "8010 Y 医疗保险", "8910 Y 养老保险", "9900 Y 实发工资"};
  auto at = [&line1](int y) {
    std::vector<std::string> v;
    for (std::string s : line1) v.push_back(s.replace(s.find('Y'), 1, std::to_string(y)));
    return v;
  };
  std::vector<std::string> expected = {"0 0 生产部", "540 0 ＿", "720 0 一车间", "1260 0 ："};
  for (const std::string& s : at(360)) expected.push_back(s);
  for (const char* s : {"0 540 010101", "810 540      22", "1710 540    21.5", "5310 540    1010.00",
                        "7020 540    100.00", "9720 540     910.00", "10620 540  ", "0 720 张三",
                        "810 720   1000.00", "1710 720     10.00", "7110 720 企业房金", "8010 720 所得税",
                        "8910 720 个人欠款", "900 900 绩效奖", "4500 900 交通补助", "8820 900      6.00",
                        "1710 1080     70.00", "2520 1080  "})
    expected.push_back(s);
  for (const std::string& s : at(1440)) expected.push_back(s);
  for (const char* s : {"0 1620 010102", "810 1620      22", "5310 1620    2020.00", "7020 1620    200.00",
                        "9720 1620    1820.00", "10620 1620  ", "0 1800 欧阳修文武", "810 1980   2000.00",
                        "1710 1980     20.00", "7110 1980 企业房金", "8010 1980 所得税", "8910 1980 个人欠款",
                        "900 2160 绩效奖", "4500 2160 交通补助", "5220 2160  "})
    expected.push_back(s);
  EXPECT_EQ(slipTexts(printer), expected);
  EXPECT_EQ(ruleRows(printer), (std::vector<int>{180, 1260, 2340}));
}

TEST_F(PaySlipsTest, OptionalLinesAppearAndEndByTheirItems) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::string>> names;  // slots named beyond items 1-5 and deductions 1-3
    Node row;
    std::vector<std::string> lines;  // texts from y 900 on
    int lastRule;
  };
  auto plain = [] {
    Node n = node("01", "甲", 100);
    n.attendance[1] = 0;
    return n;
  };
  Node onlyDeduction6 = plain();
  onlyDeduction6.deduction[6] = 66;
  Node item7Amount = plain();
  item7Amount.item[7] = 70;
  Node lastLine = plain();
  lastLine.attendance[11] = 3;
  lastLine.item[15] = 15;
  Node deduction9 = plain();
  deduction9.deduction[9] = -9.5;
  deduction9.attendance[8] = 0.004;
  const Case cases[] = {
      {"nothing beyond line 3", {}, plain(), {}, 900},
      {"only the name of item 6", {{6, "岗位津贴"}}, plain(), {"900 900 岗位津贴", "1620 900  "}, 1080},
      {"only deduction 6", {}, onlyDeduction6, {"8820 900     66.00"}, 1080},
      {"item 7 unnamed with an amount", {}, item7Amount, {"1710 900     70.00", "2520 900  "}, 1080},
      {"items 11 and 15",
       {{15, "夜班费用"}},
       lastLine,
       {"4500 900 夜班费用", "810 1080       3", "1440 1080  ", "4410 1260     15.00"},
       1440},
      {"deduction 9 named and negative",
       {{24, "其他"}},
       deduction9,
       {"8910 900 其他", "8820 1080     -9.50"},
       1260},
  };
  startedBooks();
  for (const Case& c : cases) {
    Names names = oneLineNames();
    for (const auto& [slot, name] : c.names) names[static_cast<size_t>(slot - 1)] = name;
    writeMonth({c.row}, &names);
    run();
    open(741);
    printSlips();
    std::vector<std::string> beyond;
    for (const std::string& s : slipTexts(printer))
      if (std::stoi(s.substr(s.find(' ') + 1)) >= 900) beyond.push_back(s);
    EXPECT_EQ(beyond, c.lines) << c.what;
    // Level one: an empty heading line, then the rule.
    EXPECT_EQ(ruleRows(printer), (std::vector<int>{180, c.lastRule})) << c.what;
    EXPECT_EQ(slipTexts(printer).front(), "0 360 09年3月") << c.what;
    printer.clear();
    endProgram();
  }
}

TEST_F(PaySlipsTest, LineTwoEndsWithABlankAndTheYearHasTwoDigits) {
  startedBooks("2010.1");
  Node n = node("01", "甲", 100);
  n.net = 0;
  n.attendance[1] = 0;
  n.deduction[1] = 0;
  writeMonth({n}, nullptr, 2010, 1);
  run();
  open(741);
  printSlips();
  const std::vector<std::string> texts = slipTexts(printer);
  EXPECT_EQ(texts.front(), "0 360 10年1月");
  // Line 2: the code, gross pay, then the blank right after it with no net pay.
  std::vector<std::string> line2;
  for (const std::string& s : texts)
    if (s.find(" 540 ") != std::string::npos) line2.push_back(s);
  EXPECT_EQ(line2, (std::vector<std::string>{"0 540 01", "5310 540     101.00", "6210 540  "}));
}

TEST_F(PaySlipsTest, LevelTwoHeadingAndATableWithoutRows) {
  openBooks({node("01", "生产部"), node("0101", "一车间"), node("02", "行政部"), node("0201", "赵六", 100)});
  open(742);
  choose(1);
  printSlips();
  EXPECT_EQ(slipTexts(printer).front(), "0 0 行政部");
  EXPECT_EQ(slipTexts(printer)[1], "540 0 ：");

  // A person table at level one whose table has no rows: heading line empty, one rule.
  endProgram();
  writeMonth({});
  run();
  open(741);
  printer.clear();
  printSlips();
  EXPECT_TRUE(slipTexts(printer).empty());
  EXPECT_EQ(ruleRows(printer), std::vector<int>{180});
}

}  // namespace
}  // namespace wage_tables
