// The comparison tables on screen: the level-one, all-accounts, sub-account and unit
// tables with their rows, totals and captions, scrolling, and the exits.
#include <gtest/gtest.h>

#include "platform/text.h"
#include "qor9_fixture.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;
using Cells = std::vector<std::string>;

// Level one 1001 (both opening sides stored), 1002 > 100201 (a name longer than 11
// characters) > 10020101, 100202 (no figures), 1122 (equal opening sides, sub-cent
// period figures), 2202 (credit balances), 6602 (no figures at all).
std::vector<ZhRecord> figuresChart() {
  // 1001 nets its opening 500/200 to 300 debit and its closing 550/200 to 350 debit; 1002 and its
  // sub-accounts carry the same figures, so the level-one sum can show whether sub-accounts were
  // added in.
  return {
      withClosing(withMonth(withOpening(account("1001", "库存现金"), 500, 200), 100, 50), 550, 200),
      withClosing(withMonth(withOpening(account("1002", "银行存款"), 1000, 0), 2000, 300), 2700, 0),
      withClosing(withMonth(withOpening(account("100201", "Bank of China Ltd"), 1000, 0), 2000, 300),
                  2700, 0),
      withClosing(withMonth(withOpening(account("10020101", "人民币户"), 1000, 0), 2000, 300), 2700, 0),
      account("100202", "建设银行"),
      withMonth(withOpening(account("1122", "应收账款", "x"), 80, 80), 0.004, -0.006),
      withClosing(withOpening(account("2202", "应付账款", "x"), 0, 400), 0, 400),
      account("6602", "管理费用", "z"),
  };
}

// Cell order: code, name, opening debit (width 15), opening credit (16), period debit (16), period
// credit (16), closing debit (15), closing credit (16); a zero figure is an empty cell.
const Cells kRow1001 = {"1001", "库存现金", right("300.00", 15), "", right("100.00", 16),
                        right("50.00", 16), right("350.00", 15), ""};
const Cells kRow1002 = {"1002", "银行存款", right("1,000.00", 15), "", right("2,000.00", 16),
                        right("300.00", 16), right("2,700.00", 15), ""};
// Equal opening sides of 80 leave both opening cells empty, the 0.004 debit rounds to nothing, and
// the -0.006 credit shows as -0.01.
const Cells kRow1122 = {"1122", "应收账款", "", "", "", right("-0.01", 16), "", ""};
const Cells kRow2202 = {"2202", "应付账款", "", right("400.00", 16), "", "", "", right("400.00", 16)};
const Cells kRow6602 = {"6602", "管理费用", "", "", "", "", "", ""};
const Cells kLevelOneTotals = {right("1,300.00", 15), right("400.00", 16), right("2,100.00", 16),
                               right("349.99", 16),   right("3,050.00", 15), right("400.00", 16)};

class Qor9TablesTest : public Qor9Test {
 protected:
  // Every test in this fixture starts from the same figures chart.
  void SetUp() override {
    Qor9Test::SetUp();
    installChart(figuresChart());
  }
};

TEST_F(Qor9TablesTest, LevelOneTableNetsBalancesToOneSideAndKeepsEmptyRows) {
  open("cd31");
  // The sub-accounts of 1002 are left out, while 6602 is kept as a row with every figure empty.
  EXPECT_EQ(rows(), (Rows{kRow1001, kRow1002, kRow1122, kRow2202, kRow6602}));
  EXPECT_EQ(totals(), kLevelOneTotals);
  EXPECT_EQ(caption("bq29"), "总分类账户本期发生额及余额对照表");
  EXPECT_EQ(plat::trim(caption("bq27")), "测试公司");
  EXPECT_EQ(caption("bq30"), "");
  EXPECT_EQ(caption("bq26"), "2009");
  EXPECT_EQ(caption("bq28"), "3");
  EXPECT_EQ(caption("bq9"), "账户编码及名称");
  // Five rows were filled, so the next free row index is 6.
  EXPECT_EQ(qor9().nextTableRow, 6);
  EXPECT_EQ(qor9().caption(), "会计账务管理");
  EXPECT_FALSE(user->visible("qor9.fm1"));
  // Only the table rows change: the netting never touches the chart rows.
  EXPECT_EQ(qor9().chartRows[1].openingDebit, 500);
  EXPECT_EQ(qor9().chartRows[1].openingCredit, 200);
  // The netted opening 500 - 200 = 300 is held only in the table row.
  EXPECT_EQ(qor9().tableRows[1].openingDebit, 300);
  EXPECT_EQ(qor9().tableRows[1].openingCredit, 0);

  user->click("qor9.an1");
  EXPECT_EQ(shown(), "qor2");
  // The exit empties the screen and the lists it used.
  EXPECT_TRUE(rows().empty());
  EXPECT_EQ(totals(), Cells(6));
  EXPECT_EQ(qor9().tableRows.at(1).code, "");
  EXPECT_EQ(qor9().chartRows.at(1).code, "");
  EXPECT_EQ(qor9().chartRows.at(1).openingDebit, 0);
}

TEST_F(Qor9TablesTest, AllAccountsTableShowsEveryLevelWithTheLevelOneTotals) {
  open("cd31");
  const Cells levelOne = totals();
  user->click("qor9.an1");
  menu("cd34");
  ASSERT_EQ(shown(), "qor9");
  // "Bank of China Ltd" is cut to its first 11 characters.
  const Cells sub = {"100201", "Bank of Chi", right("1,000.00", 15), "", right("2,000.00", 16),
                     right("300.00", 16), right("2,700.00", 15), ""};
  Cells leaf = sub;
  leaf[0] = "10020101";
  leaf[1] = "人民币户";
  EXPECT_EQ(rows(), (Rows{kRow1001, kRow1002, sub, leaf, {"100202", "建设银行", "", "", "", "", "", ""},
                          kRow1122, kRow2202, kRow6602}));
  // The extra levels do not change the totals: sub-account figures are not added on top of their
  // level-one accounts.
  EXPECT_EQ(totals(), levelOne);
  EXPECT_EQ(totals(), kLevelOneTotals);
  EXPECT_EQ(caption("bq29"), "全部账户本期发生额及余额对照表");
  user->click("qor9.an1");
  EXPECT_EQ(shown(), "qor2");
}

TEST_F(Qor9TablesTest, SubAccountTablesOfTheHandedOverAccount) {
  openFor(32, "1002", "银行存款");
  const Cells sub = {"100201", "Bank of Chi", right("1,000.00", 15), "", right("2,000.00", 16),
                     right("300.00", 16), right("2,700.00", 15), ""};
  EXPECT_EQ(rows(), (Rows{sub, {"100202", "建设银行", "", "", "", "", "", ""}}));
  // The totals are 100201's figures alone, because 100202 carries none.
  EXPECT_EQ(totals(), (Cells{right("1,000.00", 15), "", right("2,000.00", 16), right("300.00", 16),
                             right("2,700.00", 15), ""}));
  EXPECT_EQ(caption("bq29"), "银行存款分类账户本期发生额及余额对照表");
  EXPECT_EQ(caption("bq30"), "");
  user->click("qor9.an1");
  // A table opened from qor5 exits back to qor5, not to qor2.
  EXPECT_EQ(shown(), "qor5");

  // Under 33 the level-three accounts, and the level-one account above them run
  // together with its name on the general-account line.
  handOver(33, "100201", "Bank of Chi");
  Cells leaf = sub;
  leaf[0] = "10020101";
  leaf[1] = "人民币户";
  EXPECT_EQ(rows(), (Rows{leaf}));
  EXPECT_EQ(caption("bq29"), "Bank of Chi分类账户本期发生额及余额对照表");
  EXPECT_EQ(caption("bq30"), "总账账户:1002银行存款");
  EXPECT_EQ(qor9().headingAccountCode, "1002");
  EXPECT_EQ(qor9().headingAccountName, "银行存款");
  user->click("qor9.an1");
  EXPECT_EQ(shown(), "qor5");

  // Back to 32 on an account with no period figures: the earlier totals are gone.
  handOver(32, "6602", "管理费用");
  EXPECT_TRUE(rows().empty());
  EXPECT_EQ(totals(), Cells(6));
  EXPECT_EQ(caption("bq30"), "");
  // With no rows the next free row index stays at 1.
  EXPECT_EQ(qor9().nextTableRow, 1);
}

TEST_F(Qor9TablesTest, TheLedgerWindowsChoiceOpensTheTableAndItsExitComesBack) {
  run();
  // The run starts from the main screen, so the choice goes through qor5's list before qor9 opens.
  menu("CD32");
  ASSERT_EQ(shown(), "qor5");
  ASSERT_EQ(listEntries("qor5.bk"), (std::vector<std::string>{"1002     银行存款"}));
  user->pick("qor5.bk", 0);
  ASSERT_EQ(shown(), "qor9");
  EXPECT_EQ(caption("bq29"), "银行存款分类账户本期发生额及余额对照表");
  EXPECT_EQ(rows().size(), 2u);
  user->click("qor9.an1");
  EXPECT_EQ(shown(), "qor5");
  EXPECT_EQ(listEntries("qor5.bk"), (std::vector<std::string>{"1002     银行存款"}));
  user->click("qor5.an3");
  EXPECT_EQ(shown(), "qor2");

  menu("cd33");
  user->pick("qor5.bk", 0);
  ASSERT_EQ(shown(), "qor9");
  EXPECT_EQ(caption("bq30"), "总账账户:1002银行存款");
  EXPECT_EQ(row(1)[0], "10020101");
}

class Qor9ScrollTest : public Qor9Test {
 protected:
  // n level-one accounts 1001, 1002, ... with month debits 1, 2, ...
  void chartOf(int n) {
    std::vector<ZhRecord> chart;
    for (int i = 1; i <= n; ++i)
      chart.push_back(withMonth(account(std::to_string(1000 + i), "账户" + std::to_string(i)), i, 0));
    installChart(chart);
  }
};

TEST_F(Qor9ScrollTest, NineteenRowsDoNotScroll) {
  chartOf(19);
  open("cd31");
  const auto& gd = user->get<plat::ScrollBar>("qor9.gd");
  // Nineteen rows fill the grid, so the scroll bar's minimum, maximum and value are all 19.
  EXPECT_EQ(gd.min(), 19);
  EXPECT_EQ(gd.max(), 19);
  EXPECT_EQ(gd.value(), 19);
  EXPECT_EQ(row(19)[0], "1019");
}

TEST_F(Qor9ScrollTest, TwentyRowsScrollToTheLast) {
  chartOf(20);
  open("cd34");
  EXPECT_EQ(user->get<plat::ScrollBar>("qor9.gd").max(), 20);
  EXPECT_EQ(row(1)[0], "1001");
  // A scroll value of 20 shifts the grid down by one row: the top row shows 1002 and the bottom
  // row shows 1020.
  user->scroll("qor9.gd", 20);
  EXPECT_EQ(row(1), (Cells{"1002", "账户2", "", "", right("2.00", 16), "", "", ""}));
  EXPECT_EQ(row(19)[0], "1020");
  EXPECT_EQ(row(19)[4], right("20.00", 16));
  // The totals row does not move.
  EXPECT_EQ(totals()[2], right("210.00", 16));
  user->scroll("qor9.gd", 19);
  EXPECT_EQ(row(1)[0], "1001");

  // Leaving and coming back starts at the top again.
  user->scroll("qor9.gd", 20);
  user->click("qor9.an1");
  menu("cd31");
  // A new visit resets the scroll bar to its minimum of 19.
  EXPECT_EQ(user->get<plat::ScrollBar>("qor9.gd").value(), 19);
  EXPECT_EQ(row(1)[0], "1001");
}

class Qor9UnitsTest : public Qor9Test {};

TEST_F(Qor9UnitsTest, UnitTableSumsTheMonthsUnitLines) {
  installChart({account("1122", "应收账款", "x")});
  installManagement({unit("01", "华东公司", 100), unit("02", "张三", -100), unit("03", "李四", 0)}, 3, 0);
  // Only lines of kind "x" whose code names an existing unit count toward a unit; the other three
  // lines are ignored.
  installVoucherLines({
      voucherLine("1122", 30, 0, "x", "01"),
      voucherLine("1122", 0, 10, "x", "01"),
      voucherLine("1122", 150, 0, "x", "02"),
      voucherLine("1122", 500, 0, "x", "99"),  // no such unit
      voucherLine("1122", 700, 0, "z", "01"),  // an item line
      voucherLine("1122", 800, 0, " ", "01"),  // no management kind
  });
  run();
  // What an earlier table left in the window's rows beyond the chart's one entry
  // counts for nothing.
  for (long i = 1; i <= 4; ++i) {
    // Leftover figures placed in rows 1 to 4 must not show up in, or be added into, the unit
    // table.
    qor9().tableRows[i].periodDebit = 999;
    qor9().tableRows[i].closingDebit = 999;
    qor9().tableRows[i].closingCredit = 999;
  }
  menu("cd411");
  ASSERT_EQ(shown(), "qor9");
  const auto name = [](const char* n) { return plat::fromField(plat::toField(n, 32)); };
  // Unit 01: opening 100 + 30 - 10 gives a closing debit of 120; unit 02: an opening credit of 100
  // plus a debit of 150 closes at 50 on the debit side.
  EXPECT_EQ(rows(), (Rows{
                        {"01  ", name("华东公司"), right("100.00", 15), "", right("30.00", 16),
                         right("10.00", 16), right("120.00", 15), ""},
                        {"02  ", name("张三"), "", right("100.00", 16), right("150.00", 16), "",
                         right("50.00", 15), ""},
                        {"03  ", name("李四"), "", "", "", "", "", ""},
                    }));
  // Period debit 30 + 150 = 180; closing debit 120 + 50 = 170.
  EXPECT_EQ(totals(), (Cells{right("100.00", 15), right("100.00", 16), right("180.00", 16),
                             right("10.00", 16), right("170.00", 15), ""}));
  // This caption keeps four leading blanks.
  EXPECT_EQ(caption("bq29"), "    应收应付管理单位汇总表");
  EXPECT_EQ(caption("bq9"), "单位编码及名称");
  EXPECT_EQ(qor9().nextTableRow, 4);

  user->click("qor9.an1");
  EXPECT_EQ(shown(), "qor2");
  for (long i = 1; i <= 3; ++i) {
    EXPECT_EQ(qor9().tableRows.at(i).code, "");
    EXPECT_EQ(qor9().tableRows.at(i).periodDebit, 0);
  }
}

TEST_F(Qor9UnitsTest, NoUnitsGiveAnEmptyTable) {
  installChart({account("1122", "应收账款", "x")});
  installManagement({}, 0, 0);
  open("cd411");
  EXPECT_TRUE(rows().empty());
  EXPECT_EQ(totals(), Cells(6));
  // With no units no row is filled, so the next free row index is 1.
  EXPECT_EQ(qor9().nextTableRow, 1);
}

}  // namespace
