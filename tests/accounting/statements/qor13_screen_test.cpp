// The income-statement window on screen: the default template, every computed line in
// both columns, the formula language, the name rules and the states.
#include <gtest/gtest.h>

#include "platform/text.h"
#include "qor13_fixture.h"

namespace {

class IncomeStatementScreenTest : public IncomeStatementTest {
 protected:
  void SetUp() override {
    startedWithCompany();
    installChart(incomeChart());
  }
};

TEST_F(IncomeStatementScreenTest, TheDefaultTemplateOpensForEditing) {
  run();
  openIncomeStatement();
  EXPECT_EQ(user->caption("qor13.bq1"), plat::fixedText("东方机械厂", 16));
  EXPECT_EQ(user->caption("qor13.bq2"), " 2009 年 3月");
  EXPECT_TRUE(user->visible("qor13.bq15"));
  EXPECT_EQ(user->caption("qor13.bq15"), Qor13::kInstructions);
  const char* formulas[] = {"",      "+6001", "-6401", "-6601", "-6405", "", "+6051-6402", "-6602",
                            "-6603", "",      "+6111", "",      "+6301", "-6711", "+6901", "", "-6801", ""};
  for (int k = 1; k <= 17; ++k)
    EXPECT_EQ(statementLine(k), (std::vector<std::string>{Qor13::kDefaultNames[static_cast<size_t>(k)],
                                                          " " + std::to_string(k), formulas[k], ""}))
        << "line " << k;
  for (const char* box : {"qor13.wb11", "qor13.wb12", "qor13.wb13", "qor13.wb14"})
    EXPECT_EQ(user->text(box), "");
  EXPECT_EQ(qor13().statementComputed, 0);
}

TEST_F(IncomeStatementScreenTest, PreviewComputesBothColumnsWithTheSubtotals) {
  // A formula on a subtotal line is never used.
  changeCb(45, [](CbRecord& r) { r.leftFormula = "+6001"; });
  run();
  openIncomeStatement();
  EXPECT_EQ(user->text("qor13.wb1(5)"), "+6001");
  user->click("qor13.an3");
  EXPECT_EQ(qor13().statementComputed, -1);
  EXPECT_FALSE(user->visible("qor13.bq15"));
  for (int k = 1; k <= 17; ++k) {
    const auto line = statementLine(k);
    EXPECT_EQ(line[0], Qor13::kDefaultNames[static_cast<size_t>(k)]) << k;
    EXPECT_EQ(line[2], amount20(kMonthColumn[k])) << "month, line " << k;
    EXPECT_EQ(line[3], amount20(kYearColumn[k])) << "year, line " << k;
  }

  // A second preview does nothing; the formulas come back at the next opening.
  user->retype("qor13.wb1(1)", "+6051");
  user->click("qor13.an3");
  EXPECT_EQ(user->text("qor13.wb1(1)"), "+6051");
  EXPECT_DOUBLE_EQ(qor13().monthAmounts[1], 10000);
  user->click("qor13.an1");
  openIncomeStatement();
  EXPECT_EQ(user->text("qor13.wb1(1)"), "+6001");
  EXPECT_EQ(user->text("qor13.wb2(1)"), "");
  EXPECT_EQ(user->text("qor13.wb1(5)"), "");  // stored blank by the exit
  user->click("qor13.an3");
  EXPECT_EQ(user->text("qor13.wb1(1)"), amount20("10,000.00"));  // computed afresh, not doubled
}

TEST_F(IncomeStatementScreenTest, FormulaTermsOverTheAccounts) {
  struct Case {
    std::string formula;
    const char *month, *year;  // line 11, whose sign is kept
  };
  const Case cases[] = {
      {"", "", ""},
      {"+6001", "10,000.00", "40,000.00"},       // credit amounts
      {"-6001", "-100.00", "-100.00"},           // debit amounts, subtracted
      {"+6051-6402", "500.00", "1,000.00"},
      {"+600101", "10,000.00", "40,000.00"},     // read as +6001
      {"-660201", "-900.00", "-3,600.00"},       // the level-one account 6602 with all under it
      {".-660201", "-600.00", "-2,400.00"},      // the level-two account itself
      {".+660201", "10.00", "10.00"},
      {".x660201", "-600.00", "-2,400.00"},      // any other operator subtracts debits
      {"+ 6001", "", ""},                        // a blank makes the code match nothing
      {"#6001", "", ""},
      {"+9999", "", ""},
      {"6001", "", ""},
      {"x+60", "", ""},                          // a sign in the last three characters
      {"+6001+", "10,000.00", "40,000.00"},
      {"+6001-6001", "9,900.00", "39,900.00"},
      {"现金+6001", "10,000.00", "40,000.00"},
  };
  run();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    openIncomeStatement();
    user->retype("qor13.wb1(11)", c.formula);
    user->click("qor13.an3");
    EXPECT_EQ(user->text("qor13.wb1(11)"), amount20(c.month));
    EXPECT_EQ(user->text("qor13.wb2(11)"), amount20(c.year));
    user->click("qor13.an1");
  }
}

TEST_F(IncomeStatementScreenTest, NameRulesKeepSubtotalsMarksAndIndents) {
  run();
  openIncomeStatement();
  user->retype("qor13.wb5(1)", "主营收入");
  user->retype("qor13.wb5(2)", "成本合计");            // the mark replaces two typed characters
  user->retype("qor13.wb5(6)", "减：其他利润");        // a 减 on a 加 line
  user->retype("qor13.wb5(7)", "  减：行政管理费用 ");  // the mark kept: as typed
  user->retype("qor13.wb5(3)", "    销售费用");
  user->retype("qor13.wb5(12)", "营业外收入合计");
  user->retype("qor13.wb5(5)", "利润");                // a subtotal: restored
  user->key("qor13.wb5(5)", plat::kKeyReturn);
  EXPECT_EQ(user->focusedRef(), "qor13.an3");
  std::vector<std::string> want(Qor13::kDefaultNames.begin(), Qor13::kDefaultNames.end());
  want[1] = "主营收入";
  want[2] = "       减：合计";
  want[6] = "       加：其他利润";
  want[7] = "  减：行政管理费用 ";
  want[3] = "           销售费用";
  want[12] = "           营业外收入合计";
  for (int k = 1; k <= 17; ++k) {
    EXPECT_EQ(user->text("qor13.wb5(" + std::to_string(k) + ")"), want[static_cast<size_t>(k)]) << k;
    EXPECT_EQ(qor13().lineNames[k], want[static_cast<size_t>(k)]) << k;
  }

  // After a computation the names are no longer read back.
  user->click("qor13.an3");
  user->retype("qor13.wb5(1)", "已计算");
  user->key("qor13.wb5(1)", plat::kKeyReturn);
  EXPECT_EQ(qor13().lineNames[1], "主营收入");
  user->click("qor13.an1");
  EXPECT_EQ(recordBytes(kCb3, CbRecord::kLength, 41).substr(168, 60), textBytes("主营收入", 60));
}

// From a month's second visit on the names come from the file, each padded to its
// 60 bytes; typing after a name, after a backspace or over a selection is kept.
TEST_F(IncomeStatementScreenTest, OnASecondVisitTypingIntoTheStoredNamesIsKept) {
  run();
  openIncomeStatement();
  user->click("qor13.an1");
  openIncomeStatement();
  const std::string first = Qor13::kDefaultNames[1];
  ASSERT_EQ(user->text("qor13.wb5(1)"), plat::fromField(textBytes(first, 60)));
  user->click("qor13.wb5(1)");
  user->type("qor13.wb5(1)", "（含其他）");
  EXPECT_EQ(user->text("qor13.wb5(1)"), first + "（含其他）");
  user->click("qor13.wb5(3)");
  user->key("qor13.wb5(3)", plat::kKeyBack);
  user->type("qor13.wb5(3)", "用（其他）");
  EXPECT_EQ(user->text("qor13.wb5(3)"), "           营业费用（其他）");
  user->click("qor13.wb5(11)");
  user->key("qor13.wb5(11)", 'A', plat::kCtrl);
  user->type("qor13.wb5(11)", "投资收益合计");
  EXPECT_EQ(user->text("qor13.wb5(11)"), "投资收益合计");
  user->click("qor13.an1");
  EXPECT_EQ(recordBytes(kCb3, CbRecord::kLength, 41).substr(168, 60), textBytes(first + "（含其他）", 60));
  EXPECT_EQ(recordBytes(kCb3, CbRecord::kLength, 43).substr(168, 60), textBytes("           营业费用（其他）", 60));
  EXPECT_EQ(recordBytes(kCb3, CbRecord::kLength, 51).substr(168, 60), textBytes("           投资收益合计", 60));
}

TEST_F(IncomeStatementScreenTest, EnterMovesTheFocusOn) {
  run();
  openIncomeStatement();
  struct Step {
    const char *from, *to;
  };
  for (const Step& s : {Step{"qor13.wb1(4)", "qor13.an3"}, {"qor13.wb5(4)", "qor13.an3"},
                        {"qor13.wb11", "qor13.wb12"}, {"qor13.wb12", "qor13.wb13"},
                        {"qor13.wb13", "qor13.wb14"}, {"qor13.wb14", "qor13.an3"}}) {
    user->key(s.from, plat::kKeyReturn);
    EXPECT_EQ(user->focusedRef(), s.to) << s.from;
  }
  EXPECT_EQ(qor13().statementComputed, 0);
}

}  // namespace
