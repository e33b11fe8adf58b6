// The wage tables on screen: the three levels opened through the main menu, the unit
// list, the rows with their name width and amount cells, the totals row, the column
// heads, the title, scrolling and the two exits.
#include <gtest/gtest.h>

#include "tables_fixture.h"

namespace wage_tables {
namespace {

// A unit whose amounts are the sums of its members', as the computation rolls them up.
Node unit(const std::string& code, const std::string& name, const std::vector<Node>& members) {
  Node u;
  u.code = code;
  u.name = name;
  for (const Node& m : members) {
    for (size_t k = 1; k <= 15; ++k) u.item[k] += m.item[k];
    u.gross += m.gross;
    for (size_t k = 1; k <= 9; ++k) u.deduction[k] += m.deduction[k];
    u.net += m.net;
  }
  return u;
}

// Three departments: 01 with two teams of employees, 02 with employees of its own,
// 03 without members.
std::vector<Node> threeLevels() {
  const Node zs = node("010101", "张三", 1000), ls = node("010102", "李四", 2000);
  const Node ww = node("010201", "王五", 3000);
  const Node zl = node("0201", "赵六", 1500), qq = node("0202", "钱七", 2500);
  const Node t1 = unit("0101", "一车间", {zs, ls}), t2 = unit("0102", "二车间", {ww});
  return {unit("01", "生产部", {zs, ls, ww}), t1, zs, ls, t2, ww, unit("02", "行政部", {zl, qq}), zl, qq,
          node("03", "后勤部")};
}

std::vector<std::string> blankRow(const std::string& name = "") {
  std::vector<std::string> v(27);
  v[0] = name;
  return v;
}

// A screen row with the name and the given cells (screen column from 1) filled.
std::vector<std::string> row(const std::string& name, std::vector<std::pair<int, std::string>> cells) {
  std::vector<std::string> v = blankRow(name);
  for (auto& [c, s] : cells) v[static_cast<size_t>(c)] = s;
  return v;
}

class ScreenTest : public WageTablesTest {};

TEST_F(ScreenTest, LevelOneUnitTableShowsDepartmentsWithTheirRolledUpAmountsAndTotals) {
  openBooks(threeLevels());
  open(741);
  ASSERT_EQ(shown(), "qor10");
  EXPECT_EQ(caption("qor10"), "工资管理");
  EXPECT_TRUE(visible("qor10.Fm6"));
  EXPECT_FALSE(visible("qor10.fm7"));
  // A blank company name: eight lead blanks before the title.
  EXPECT_EQ(caption("qor10.Lc31"), "        工资总表");
  EXPECT_EQ(caption("qor10.lc16"), "单 位");
  EXPECT_EQ(caption("qor10.lc34"), "");
  EXPECT_FALSE(visible("qor10.dy1"));
  EXPECT_TRUE(visible("qor10.dy2"));
  // Column heads from the default item template of the month.
  EXPECT_EQ(caption("qor10.lc1"), "基本工资");
  EXPECT_EQ(caption("qor10.Lc2"), "病假工资");
  EXPECT_EQ(caption("qor10.Lc4"), "");
  EXPECT_EQ(caption("qor10.Lc6"), "绩效奖");
  EXPECT_EQ(caption("qor10.Lc10"), "交通补助");
  EXPECT_EQ(caption("qor10.Lc21"), "住房公积");
  EXPECT_EQ(caption("qor10.Lc25"), "所得税");
  EXPECT_EQ(caption("qor10.lc36"), "");
  EXPECT_EQ(caption("qor10.Label16"), "应付工资");
  EXPECT_EQ(caption("qor10.Lc29"), "实发工资");
  // The date line and the signature boxes as gxfs holds them.
  EXPECT_EQ(caption("qor10.Lc32"), "2009");
  EXPECT_EQ(caption("qor10.lc33"), "3");
  EXPECT_EQ(text("qor10.wb1"), "0");
  EXPECT_EQ(text("qor10.wb2"), "      ");

  EXPECT_EQ(screenRow(1), row("生产部      ", {{1, "   6000.00"}, {2, "     60.00"}, {16, "    6060.00"},
                                             {17, "    600.00"}, {26, "    5460.00"}}));
  EXPECT_EQ(screenRow(2), row("行政部      ", {{1, "   4000.00"}, {2, "     40.00"}, {16, "    4040.00"},
                                             {17, "    400.00"}, {26, "    3640.00"}}));
  EXPECT_EQ(screenRow(3), row("后勤部      ", {}));
  EXPECT_EQ(screenRow(4), blankRow());
  std::vector<std::string> totals(26);
  totals[0] = "    10000.00";
  totals[1] = "      100.00";
  totals[15] = "     10100.00";
  totals[16] = "     1000.00";
  totals[25] = "      9100.00";
  EXPECT_EQ(totalsRow(), totals);
  EXPECT_EQ(caption("qor10.Label28"), "  合 计");

  const auto& gd = user->get<plat::ScrollBar>("qor10.gd");
  EXPECT_EQ(gd.min(), 7);
  EXPECT_EQ(gd.value(), 7);
  EXPECT_EQ(gd.max(), 7);
  EXPECT_EQ(qor10().nextTableRow, 4);
  EXPECT_EQ(qor10().tableTitle, "工资总表");
}

TEST_F(ScreenTest, LevelOnePersonTableAndEmptyMonth) {
  openBooks({node("01", "甲", 100), node("02", "乙", 200)});
  open(741);
  EXPECT_EQ(caption("qor10.Lc31"), "        工资表");
  EXPECT_EQ(caption("qor10.lc16"), "姓 名");
  EXPECT_TRUE(visible("qor10.dy1"));
  EXPECT_EQ(screenRow(2)[0], "乙          ");
  // The unit lists of levels two and three are empty: nothing has sub-nodes.
  user->click("qor10.an2");
  open(742);
  EXPECT_TRUE(visible("qor10.fm7"));
  EXPECT_TRUE(listItems().empty());
  user->click("qor10.an7");
  open(743);
  EXPECT_TRUE(listItems().empty());
  user->click("qor10.an7");
  ASSERT_EQ(shown(), "qor2");

  // A month without nodes: an empty person table with blank totals.
  endProgram();
  writeMonth({});
  run();
  open(741);
  EXPECT_EQ(caption("qor10.Lc31"), "        工资表");
  EXPECT_EQ(caption("qor10.lc16"), "姓 名");
  EXPECT_EQ(screenRow(1), blankRow());
  EXPECT_EQ(totalsRow(), std::vector<std::string>(26));
  EXPECT_EQ(user->get<plat::ScrollBar>("qor10.gd").max(), 7);
}

TEST_F(ScreenTest, CellsShowAmountsRoundedToCentsAndLeaveZeroesBlank) {
  Node a = node("01", "欧阳修文武斌张");
  a.item[1] = 0.004;
  a.item[2] = -0.006;
  a.item[3] = 1234.5;
  a.item[4] = 12000000;
  a.item[6] = 7;
  a.item[15] = 15;
  a.gross = 12001234.49;
  a.deduction[9] = -0.004;
  a.net = 0.005;
  // A row whose amounts are all zero in cents shows only its name.
  Node b = node("02", "Tom");
  b.item[3] = 0.001;
  openBooks({a, b, node("03", "王")});
  open(741);
  EXPECT_EQ(screenRow(1), row("欧阳修文武斌", {{2, "     -0.01"}, {3, "   1234.50"}, {4, "12000000.00"},
                                               {6, "      7.00"}, {15, "     15.00"}, {16, "12001234.49"},
                                               {26, "       0.01"}}));
  EXPECT_EQ(screenRow(2), row("Tom         ", {}));
  EXPECT_EQ(screenRow(3), row("王          ", {}));
  std::vector<std::string> totals(26);
  totals[1] = "       -0.01";
  totals[2] = "     1234.50";
  totals[3] = " 12000000.00";
  totals[5] = "        7.00";
  totals[14] = "       15.00";
  totals[15] = "  12001234.49";
  totals[25] = "         0.01";
  EXPECT_EQ(totalsRow(), totals);
}

TEST_F(ScreenTest, TitleLeadBlanksFollowTheCompanyNameLength) {
  openBooks({node("01", "甲", 100)});
  struct Case {
    std::string company, title;
  };
  const Case cases[] = {{"一二三四五六", "        一二三四五六工资表"},
                        {"  一二三四五六七 ", "    一二三四五六七工资表"},
                        {"一二三四五六七八", "    一二三四五六七八工资表"},
                        {"一二三四五六七八九", "一二三四五六七八九工资表"}};
  for (const Case& c : cases) {
    state().companyName = c.company;
    open(741);
    EXPECT_EQ(caption("qor10.Lc31"), c.title) << c.company;
    user->click("qor10.an2");
  }
}

TEST_F(ScreenTest, LevelTwoListsDepartmentsWithSubNodesAndBuildsUnitOrPersonTables) {
  openBooks(threeLevels());
  open(742);
  EXPECT_TRUE(visible("qor10.fm7"));
  EXPECT_FALSE(visible("qor10.Fm6"));
  EXPECT_EQ(caption("qor10.Label1"), "点击列表项输出工资表：");
  // Department 03 has no sub-nodes and is not listed; the names keep 8 characters.
  EXPECT_EQ(listItems(), (std::vector<std::string>{"01  生产部     ", "02  行政部     "}));

  choose(0);
  EXPECT_FALSE(visible("qor10.fm7"));
  EXPECT_TRUE(visible("qor10.Fm6"));
  EXPECT_EQ(qor10().chosenUnit.code, "01");
  EXPECT_EQ(qor10().chosenUnit.name, "生产部");
  EXPECT_EQ(caption("qor10.Lc31"), "        工资汇总表");
  EXPECT_EQ(caption("qor10.lc16"), "单 位");
  EXPECT_EQ(caption("qor10.lc34"), "生产部:");
  EXPECT_FALSE(visible("qor10.dy1"));
  EXPECT_EQ(screenRow(1), row("一车间      ", {{1, "   3000.00"}, {2, "     30.00"}, {16, "    3030.00"},
                                             {17, "    300.00"}, {26, "    2730.00"}}));
  EXPECT_EQ(screenRow(2)[0], "二车间      ");
  EXPECT_EQ(screenRow(3), blankRow());
  EXPECT_EQ(totalsRow()[0], "     6000.00");
  // The heads and the date come from the activation.
  EXPECT_EQ(caption("qor10.lc1"), "基本工资");

  user->click("qor10.an2");
  EXPECT_TRUE(visible("qor10.fm7"));
  EXPECT_EQ(qor10().chosenUnit.code, "01");
  choose(1);
  EXPECT_EQ(caption("qor10.Lc31"), "        工资表");
  EXPECT_EQ(caption("qor10.lc16"), "姓 名");
  EXPECT_EQ(caption("qor10.lc34"), "行政部:");
  EXPECT_TRUE(visible("qor10.dy1"));
  EXPECT_EQ(screenRow(1)[0], "赵六        ");
  EXPECT_EQ(screenRow(2)[0], "钱七        ");
  EXPECT_EQ(totalsRow()[15], "      4040.00");

  // Choosing the same unit again rebuilds the same table.
  user->click("qor10.an2");
  choose(1);
  EXPECT_EQ(screenRow(2)[0], "钱七        ");
  EXPECT_EQ(screenRow(3), blankRow());
  EXPECT_EQ(totalsRow()[15], "      4040.00");
}

TEST_F(ScreenTest, LevelThreeListsTeamsWithDepartmentAndShowsTheirEmployees) {
  openBooks(threeLevels());
  open(743);
  EXPECT_EQ(listItems(), (std::vector<std::string>{"0101  生产部-一车间", "0102  生产部-二车间"}));
  choose(1);
  EXPECT_EQ(qor10().chosenUnit.code, "0102");
  EXPECT_EQ(qor10().chosenUnit.name, "二车间");
  EXPECT_EQ(qor10().chosenDepartmentName, "生产部");
  EXPECT_EQ(caption("qor10.lc34"), "生产部_二车间:");
  EXPECT_EQ(caption("qor10.Lc31"), "        工资表");
  EXPECT_EQ(caption("qor10.lc16"), "姓 名");
  EXPECT_TRUE(visible("qor10.dy1"));
  EXPECT_EQ(screenRow(1), row("王五        ", {{1, "   3000.00"}, {2, "     30.00"}, {16, "    3030.00"},
                                             {17, "    300.00"}, {26, "    2730.00"}}));
  EXPECT_EQ(screenRow(2), blankRow());
}

// Enter on the unit list with no unit chosen takes the first, as Down and Enter do.
TEST_F(ScreenTest, EnterOnTheUnitListTakesTheFirstUnitWhenNoneIsChosen) {
  openBooks(threeLevels());
  struct Case {
    int command;
    std::string firstUnit, firstRowName;
  };
  for (const Case& c : {Case{742, "01", "一车间      "}, Case{743, "0101", "张三        "}}) {
    SCOPED_TRACE(c.command);
    open(c.command);
    ASSERT_EQ(user->get<plat::ListBox>("qor10.Li7").listIndex(), -1);
    user->key("qor10.Li7", plat::kKeyReturn);
    EXPECT_EQ(user->get<plat::ListBox>("qor10.Li7").listIndex(), 0);
    EXPECT_FALSE(visible("qor10.fm7"));
    EXPECT_TRUE(visible("qor10.Fm6"));
    EXPECT_EQ(qor10().chosenUnit.code, c.firstUnit);
    EXPECT_EQ(screenRow(1)[0], c.firstRowName);
    user->click("qor10.an2");
    user->click("qor10.an7");
    ASSERT_EQ(shown(), "qor2");
  }
}

// Choosing a unit opens its table, so the keys only walk the unit list; Enter opens
// the table of the unit reached.
TEST_F(ScreenTest, TheKeysWalkTheUnitListAndEnterOpensTheUnitReached) {
  openBooks(threeLevels());
  open(742);
  const auto& units = user->get<plat::ListBox>("qor10.Li7");
  for (int k : {plat::kKeyDown, plat::kKeyDown, plat::kKeyUp, plat::kKeyEnd, plat::kKeyHome, plat::kKeyPageDown}) {
    SCOPED_TRACE(testing::Message() << "key " << k);
    user->key("qor10.Li7", k);
    EXPECT_TRUE(visible("qor10.fm7"));
    EXPECT_FALSE(visible("qor10.Fm6"));
    EXPECT_EQ(user->focusedRef(), "qor10.Li7");
  }
  EXPECT_EQ(units.listIndex(), 1);
  EXPECT_EQ(qor10().chosenUnit.code, "");
  user->key("qor10.Li7", plat::kKeyReturn);
  EXPECT_FALSE(visible("qor10.fm7"));
  EXPECT_TRUE(visible("qor10.Fm6"));
  EXPECT_EQ(qor10().chosenUnit.code, "02");
  EXPECT_EQ(caption("qor10.lc34"), "行政部:");
}

// With no unit listed, Enter opens no table: an empty one would read as a month
// without wages.
TEST_F(ScreenTest, EnterOnAnEmptyUnitListOpensNoTable) {
  openBooks({node("03", "后勤部")});
  open(742);
  ASSERT_TRUE(listItems().empty());
  user->key("qor10.Li7", plat::kKeyReturn);
  EXPECT_TRUE(visible("qor10.fm7"));
  EXPECT_FALSE(visible("qor10.Fm6"));
}

TEST_F(ScreenTest, ScrollBarMaximumAndScrolledRows) {
  startedBooks();
  struct Case {
    int rows, max;
  };
  for (const Case c : {Case{5, 7}, Case{6, 7}, Case{7, 8}, Case{8, 9}}) {
    std::vector<Node> nodes;
    for (int i = 1; i <= c.rows; ++i) nodes.push_back(node("0" + std::to_string(i), "部门" + std::to_string(i), 100 * i));
    writeMonth(nodes);
    run();
    open(741);
    EXPECT_EQ(user->get<plat::ScrollBar>("qor10.gd").max(), c.max) << c.rows << " rows";
    endProgram();
  }

  // Eight rows: at the end the screen shows rows 3 to 8 and a blank last row.
  run();
  open(741);
  user->scroll("qor10.gd", 9);
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(screenRow(r)[0], "部门" + std::to_string(r + 2) + "       ") << r;
  EXPECT_EQ(screenRow(6)[1], "    800.00");
  EXPECT_EQ(screenRow(7), blankRow());
  EXPECT_EQ(totalsRow()[0], "     3600.00");
  user->scroll("qor10.gd", 7);
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(screenRow(r)[0], "部门" + std::to_string(r) + "       ") << r;
  EXPECT_EQ(screenRow(1)[1], "    100.00");
}

TEST_F(ScreenTest, ExitsClearTheTableForTheNextBuildAndReturnToTheMainWindow) {
  std::vector<Node> nodes = threeLevels();
  // Department 04 with one employee whose pay is zero.
  nodes.push_back(node("04", "空部"));
  nodes.push_back(node("0401", "无薪"));
  openBooks(nodes);

  open(741);
  user->click("qor10.an2");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(qor10().nodeCode.at(1), "");
  EXPECT_EQ(qor10().rowName.at(1), "");
  open(741);
  EXPECT_EQ(screenRow(1)[0], "生产部      ");
  EXPECT_EQ(screenRow(4)[0], "空部        ");
  EXPECT_EQ(screenRow(5), blankRow());
  user->click("qor10.an2");

  open(742);
  EXPECT_EQ(listItems().size(), 3u);
  choose(1);  // 行政部: two employees, totals not zero
  user->click("qor10.an2");
  EXPECT_EQ(screenRow(1), blankRow());
  EXPECT_EQ(totalsRow(), std::vector<std::string>(26));
  EXPECT_EQ(qor10().rowName.at(2), "");
  choose(2);  // 空部: one employee, all zero
  EXPECT_EQ(screenRow(1), row("无薪        ", {}));
  EXPECT_EQ(screenRow(2), blankRow());
  EXPECT_EQ(totalsRow(), std::vector<std::string>(26));
  user->click("qor10.an2");
  user->click("qor10.an7");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(qor10().listedUnits.at(1).code, "");
  EXPECT_EQ(qor10().listedUnits.at(2).name, "");
  EXPECT_EQ(qor10().nodeName.at(1), "");
  EXPECT_EQ(qor10().chosenUnit.code, "04");

  // The list is built afresh, not appended to the old one.
  open(742);
  EXPECT_EQ(listItems().size(), 3u);
  EXPECT_EQ(user->get<plat::ListBox>("qor10.Li7").listIndex(), -1);
}

}  // namespace
}  // namespace wage_tables
