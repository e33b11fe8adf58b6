// Printing for every listed unit: one job, each unit on a new page, every unit's
// table built as a click on its entry builds it, departments with a unit table left
// out of the pay slips, the screen untouched and the rows cleared afterwards.
#include <gtest/gtest.h>

#include "tables_fixture.h"

namespace wage_tables {
namespace {

class PrintAllTest : public WageTablesTest {
 protected:
  // The texts of a page at one y joined in x order.
  std::string lineAt(size_t job, size_t page, int y) {
    std::string line;
    for (const std::string& s : pageTextItems(printer, job, page)) {
      const size_t a = s.find(' '), b = s.find(' ', a + 1);
      if (std::stoi(s.substr(a + 1)) == y) line += s.substr(b + 1);
    }
    return line;
  }
};

// 01 with a team of two (a unit table at level two), 02 with two employees of its own
// (a person table), 03 with a team of one.
std::vector<Node> departments() {
  return {node("01", "生产部", 3000), node("0101", "一车间", 3000), node("010101", "张三", 1000),
          node("010102", "李四", 2000), node("02", "行政部", 4000), node("0201", "赵六", 1500),
          node("0202", "钱七", 2500),   node("03", "销售部", 500),  node("0301", "门市", 500),
          node("030101", "孙八", 500)};
}

TEST_F(PrintAllTest, WageTablesOfEveryDepartmentInOneJob) {
  openBooks(departments());
  open(742);
  user->answer(plat::vbYes);
  user->click("qor10.dy3");
  const auto* box = dialogs.lastMsgBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->prompt, "确实要全部打印吗？");
  EXPECT_EQ(box->title, "打印工资表");
  EXPECT_EQ(box->style, plat::vbYesNo + plat::vbDefaultButton2);

  ASSERT_EQ(printer.jobs().size(), 1u);
  EXPECT_EQ(printer.jobs()[0].title, "工资表");
  EXPECT_TRUE(printer.jobs()[0].ended);
  ASSERT_EQ(printer.jobs()[0].pages.size(), 3u);
  // 生产部 and 销售部 have teams: unit tables; 行政部 a person table. Head and title
  // are set again for every unit.
  EXPECT_EQ(lineAt(0, 0, 280), "工资汇总表");
  EXPECT_EQ(lineAt(0, 1, 280), "工资表");
  EXPECT_EQ(lineAt(0, 2, 280), "工资汇总表");
  EXPECT_EQ(lineAt(0, 0, 920).substr(0, 12), "生产部：");
  EXPECT_EQ(lineAt(0, 1, 920).substr(0, 12), "行政部：");
  EXPECT_EQ(lineAt(0, 0, 1200).substr(0, 7), "单 位");
  EXPECT_EQ(lineAt(0, 1, 1200).substr(0, 7), "姓 名");
  EXPECT_EQ(lineAt(0, 2, 1200).substr(0, 7), "单 位");
  // The default names give two head lines: rows start on line 6; the totals cover
  // only the unit's own rows.
  EXPECT_EQ(lineAt(0, 0, 1760), "一车间    3000.00    30.00   3030.00   300.00   2730.00 1 ");
  EXPECT_EQ(lineAt(0, 0, 2320), "合 计   3000.00    30.00   3030.00   300.00   2730.00");
  EXPECT_EQ(lineAt(0, 1, 1760), "赵六     1500.00    15.00   1515.00   150.00   1365.00 1 ");
  EXPECT_EQ(lineAt(0, 1, 2320), "钱七     2500.00    25.00   2525.00   250.00   2275.00 2 ");
  EXPECT_EQ(lineAt(0, 1, 2880), "合 计   4000.00    40.00   4040.00   400.00   3640.00");
  EXPECT_EQ(lineAt(0, 2, 2320), "合 计    500.00     5.00    505.00    50.00    455.00");

  // The screen is as it was; the rows are clear, the last unit's state stays.
  EXPECT_TRUE(visible("qor10.fm7"));
  EXPECT_FALSE(visible("qor10.Fm6"));
  EXPECT_EQ(qor10().rowName.at(1), "");
  EXPECT_EQ(qor10().rowItemAmount[1].at(1), 0);
  EXPECT_EQ(qor10().chosenUnit.code, "03");
  EXPECT_EQ(qor10().tableTitle, "工资汇总表");
  EXPECT_EQ(user->get<plat::ListBox>("qor10.Li7").listIndex(), -1);
}

TEST_F(PrintAllTest, PaySlipsSkipDepartmentsWithUnitTables) {
  openBooks(departments());
  open(742);
  user->answer(plat::vbYes);
  user->click("qor10.dy4");
  EXPECT_EQ(dialogs.lastMsgBox()->title, "打印工资条");
  ASSERT_EQ(printer.jobs().size(), 1u);
  EXPECT_EQ(printer.jobs()[0].title, "工资条");
  ASSERT_EQ(printer.jobs()[0].pages.size(), 1u);
  EXPECT_EQ(lineAt(0, 0, 0), "行政部：");
  EXPECT_EQ(lineAt(0, 0, 540).substr(0, 4), "0201");
  EXPECT_EQ(lineAt(0, 0, 1440).substr(0, 4), "0202");

  // Level three: one page of slips per team, each headed by department and team.
  user->click("qor10.an7");
  open(743);
  printer.clear();
  user->answer(plat::vbYes);
  user->click("qor10.dy4");
  ASSERT_EQ(printer.jobs().size(), 1u);
  ASSERT_EQ(printer.jobs()[0].pages.size(), 2u);
  EXPECT_EQ(lineAt(0, 0, 0), "生产部＿一车间：");
  EXPECT_EQ(lineAt(0, 1, 0), "销售部＿门市：");
  EXPECT_EQ(lineAt(0, 1, 720).substr(0, 6), "孙八");
}

TEST_F(PrintAllTest, NothingToPrintAndTheAnswerNo) {
  // Every listed department has a unit table: the slips print nothing.
  openBooks({node("01", "生产部"), node("0101", "一车间"), node("010101", "张三", 100)});
  open(742);
  user->answer(plat::vbYes);
  user->click("qor10.dy4");
  EXPECT_TRUE(printer.jobs().empty());
  EXPECT_FALSE(printer.jobStarted());
  // No: nothing is built or printed.
  user->answer(plat::vbNo);
  user->click("qor10.dy3");
  EXPECT_TRUE(printer.jobs().empty());
  EXPECT_EQ(qor10().nextTableRow, 1);

  // An empty list: the job ends at once.
  user->click("qor10.an7");
  endProgram();
  writeMonth({node("01", "甲", 100)});
  run();
  open(743);
  ASSERT_TRUE(listItems().empty());
  user->answer(plat::vbYes);
  user->click("qor10.dy3");
  EXPECT_TRUE(printer.jobs().empty());
}

TEST_F(PrintAllTest, LongUnitBreaksItsOwnPagesAndTheRowsAreClearedAfterwards) {
  const Names names = oneLineNames();
  std::vector<Node> nodes{node("01", "一部")};
  for (int i = 1; i <= 7; ++i) nodes.push_back(node("010" + std::to_string(i), "甲" + std::to_string(i), 100));
  nodes.push_back(node("02", "二部"));
  for (int i = 1; i <= 50; ++i) {
    const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
    nodes.push_back(node("02" + n, "乙" + n, 10));
  }
  openBooks(nodes, &names);
  open(742);
  user->answer(plat::vbYes);
  user->click("qor10.dy3");
  ASSERT_EQ(printer.jobs().size(), 1u);
  ASSERT_EQ(printer.jobs()[0].pages.size(), 3u);
  EXPECT_EQ(lineAt(0, 0, 920).substr(0, 9), "一部：");
  EXPECT_EQ(lineAt(0, 1, 920).substr(0, 9), "二部：");
  EXPECT_EQ(lineAt(0, 1, 15020), "单位负责人： 制表：");
  EXPECT_EQ(lineAt(0, 2, 920).substr(0, 9), "二部：");
  EXPECT_EQ(lineAt(0, 2, 1760).substr(0, 5), "乙50");
  EXPECT_EQ(lineAt(0, 2, 2040).substr(0, 7), "合 计");

  // A unit with fewer rows than the last one printed: the row after its last one is blank.
  choose(0);
  EXPECT_EQ(user->get<plat::ScrollBar>("qor10.gd").max(), 8);
  user->scroll("qor10.gd", 8);
  EXPECT_EQ(screenRow(6)[0], "甲7         ");
  EXPECT_EQ(screenRow(7), std::vector<std::string>(27));
}

TEST_F(PrintAllTest, SinglePrintButtonsAskWithYesAsDefault) {
  openBooks({node("01", "甲", 100)});
  open(741);
  user->answer(plat::vbNo);
  user->click("qor10.dy1");
  EXPECT_EQ(dialogs.lastMsgBox()->prompt, "确实要打印吗？");
  EXPECT_EQ(dialogs.lastMsgBox()->title, "打印工资条");
  EXPECT_EQ(dialogs.lastMsgBox()->style, plat::vbYesNo);
  EXPECT_TRUE(printer.jobs().empty());
  // The list buttons act only under 742 and 743; at level one their frame is hidden.
  EXPECT_FALSE(visible("qor10.dy3"));
}

}  // namespace
}  // namespace wage_tables
