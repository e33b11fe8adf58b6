// The chart window under 设置或取消账户管理 (141) and 设置或取消日记账账户 (17): the
// marks of the list, the two check boxes that exclude each other, and the one flag
// byte a save writes.
#include <gtest/gtest.h>

#include "accounting_fixture.h"

namespace {

class FlagsTest : public AccountingTest {
 protected:
  void SetUp() override {
    startedBooks();
    chart = smallChart();
    chart[0].journalFlag = "R";
    installChart(chart);
  }
  void open(const char* entry) {
    run();
    menu(entry);
    ASSERT_EQ(shown(), "qor3");
  }
  int box(const char* ref) { return user->get<plat::CheckBox>(ref).value(); }
  // The chart as installed with one flag changed.
  std::string chartWith(size_t i, const std::string& managementFlag, const std::string& journal) {
    auto c = chart;
    c[i].managementFlag = managementFlag;
    c[i].journalFlag = journal;
    return encodeAll(c);
  }
  std::vector<ZhRecord> chart;
};

TEST_F(FlagsTest, ManagementListMarksUnitsAndItemsAccounts) {
  open("cd141");
  EXPECT_EQ(listEntries("qor3.Li1"),
            (std::vector<std::string>{"  1001     库存现金", "  1002     银行存款",
                                      "  100201   银行存款-工商银行", "  100202   银行存款-建设银行",
                                      "  10020201 银行存款-建设银行-人民币户",
                                      "  10020202 银行存款-建设银行-美元户", "●1122     应收账款",
                                      "●2202     应付账款", "★6602     管理费用",
                                      "★660201   管理费用-办公费", "  660202   管理费用-差旅费"}));
  EXPECT_EQ(user->caption("qor3.bq9"), "点击列表账户设置或取消账户管理：");
  EXPECT_EQ(user->caption("qor3.dx1"), "应收应付类账户管理");
  EXPECT_EQ(user->caption("qor3.dx2"), "费用损益类账户管理");
  EXPECT_EQ(user->caption("qor3.df3"), "● 应收应付类账户管理");
  EXPECT_EQ(user->caption("qor3.df4"), "★ 费用损益类账户管理");
  EXPECT_TRUE(user->visible("qor3.dx2"));
  EXPECT_FALSE(user->visible("qor3.wb3"));
}

TEST_F(FlagsTest, ChoosingAnAccountSetsTheBoxesFromItsFlag) {
  open("cd141");
  user->pick("qor3.Li1", 6);  // 1122 "x"
  EXPECT_EQ(box("qor3.dx1"), 1);
  EXPECT_EQ(box("qor3.dx2"), 0);
  EXPECT_EQ(user->text("qor3.wb2"), "1122");
  user->pick("qor3.Li1", 9);  // 660201 "z"
  EXPECT_EQ(box("qor3.dx1"), 0);
  EXPECT_EQ(box("qor3.dx2"), 1);
  EXPECT_EQ(user->focusedRef(), "qor3.an1");  // each change of a box moves to 保 存
  user->pick("qor3.Li1", 0);  // no flag
  EXPECT_EQ(box("qor3.dx1"), 0);
  EXPECT_EQ(box("qor3.dx2"), 0);
  // Saving without a change writes the flag it had.
  user->pick("qor3.Li1", 6);
  user->click("qor3.an1");
  EXPECT_EQ(fileBytes(kZh3), encodeAll(chart));
  EXPECT_EQ(user->focusedRef(), "qor3.an3");
  EXPECT_EQ(user->text("qor3.wb2"), "");
}

TEST_F(FlagsTest, TheTwoBoxesExcludeEachOther) {
  open("cd141");
  user->pick("qor3.Li1", 9);  // 660201 "z"
  user->click("qor3.dx1");    // checks dx1, which clears dx2, which clears dx1
  EXPECT_EQ(box("qor3.dx1"), 0);
  EXPECT_EQ(box("qor3.dx2"), 0);
  user->click("qor3.an1");
  EXPECT_EQ(fileBytes(kZh3), chartWith(9, " ", " "));
  EXPECT_EQ(listEntries("qor3.Li1")[9], "  660201   管理费用-办公费");

  user->pick("qor3.Li1", 9);
  user->click("qor3.dx1");  // now it stays checked
  EXPECT_EQ(box("qor3.dx1"), 1);
  EXPECT_EQ(box("qor3.dx2"), 0);
  user->click("qor3.an1");
  EXPECT_EQ(fileBytes(kZh3), chartWith(9, "x", " "));
  EXPECT_EQ(listEntries("qor3.Li1")[9], "●660201   管理费用-办公费");

  // Any account may take a flag, a parent as well.
  user->pick("qor3.Li1", 1);
  user->click("qor3.dx2");
  user->click("qor3.an1");
  auto c = chart;
  c[9].managementFlag = "x";
  c[1].managementFlag = "z";
  EXPECT_EQ(fileBytes(kZh3), encodeAll(c));
}

TEST_F(FlagsTest, ClearingACheckedBoxRemovesTheFlag) {
  open("cd141");
  user->pick("qor3.Li1", 6);  // 1122 "x"
  user->click("qor3.dx1");
  EXPECT_EQ(box("qor3.dx1"), 0);
  EXPECT_EQ(box("qor3.dx2"), 0);
  user->click("qor3.an1");
  EXPECT_EQ(fileBytes(kZh3), chartWith(6, " ", " "));
}

TEST_F(FlagsTest, SavingWithoutAChosenAccountOnlyEmptiesTheBoxes) {
  open("cd141");
  user->click("qor3.dx1");
  user->click("qor3.an1");
  EXPECT_EQ(fileBytes(kZh3), encodeAll(chart));
  EXPECT_EQ(listEntries("qor3.Li1").size(), 11u);
}

// With no account chosen no box shows a flag: not after a save, not when the window
// opens again, under either command.
TEST_F(FlagsTest, NoBoxStaysTickedWithoutAChosenAccount) {
  struct Case {
    const char* entry;
    int entry1;
  };
  for (const Case& c : {Case{"cd141", 6}, Case{"cd17", 0}}) {
    SCOPED_TRACE(c.entry);
    open(c.entry);
    user->pick("qor3.Li1", c.entry1);  // 1122 "x", 1001 "R"
    ASSERT_EQ(box("qor3.dx1"), 1);
    user->click("qor3.an1");
    EXPECT_EQ(user->text("qor3.wb2"), "");
    EXPECT_EQ(box("qor3.dx1"), 0);
    EXPECT_EQ(box("qor3.dx2"), 0);
    EXPECT_EQ(user->focusedRef(), "qor3.an3");

    // Left with a box ticked, the window opens with none.
    user->pick("qor3.Li1", c.entry1);
    ASSERT_EQ(box("qor3.dx1"), 1);
    user->click("qor3.an3");
    ASSERT_EQ(shown(), "qor2");
    menu(c.entry);
    EXPECT_EQ(box("qor3.dx1"), 0);
    EXPECT_EQ(box("qor3.dx2"), 0);
    EXPECT_EQ(fileBytes(kZh3), encodeAll(chart));
    user->click("qor3.an3");
    endProgram();
  }
}

TEST_F(FlagsTest, JournalListHoldsTheLeavesOfLevelsOneAndTwo) {
  open("cd17");
  EXPECT_EQ(listEntries("qor3.Li1"),
            (std::vector<std::string>{"■1001   库存现金", "  100201 银行存款-工商银行",
                                      "  1122   应收账款", "  2202   应付账款",
                                      "  660201 管理费用-办公费", "  660202 管理费用-差旅费"}));
  EXPECT_EQ(user->caption("qor3.bq9"), "点击列表账户设置或取消日记账：");
  EXPECT_EQ(user->caption("qor3.dx1"), "日记账账户");
  EXPECT_EQ(user->caption("qor3.df3"), "■ 日记账账户");
  EXPECT_FALSE(user->visible("qor3.dx2"));
  EXPECT_FALSE(user->visible("qor3.df4"));

  user->pick("qor3.Li1", 0);
  EXPECT_EQ(box("qor3.dx1"), 1);
  user->pick("qor3.Li1", 1);
  EXPECT_EQ(box("qor3.dx1"), 0);
  user->click("qor3.dx1");
  EXPECT_EQ(user->focusedRef(), "qor3.an1");
  user->click("qor3.an1");
  EXPECT_EQ(fileBytes(kZh3), chartWith(2, " ", "R"));
  EXPECT_EQ(listEntries("qor3.Li1")[1], "■100201 银行存款-工商银行");
  EXPECT_EQ(user->focusedRef(), "qor3.an3");

  user->pick("qor3.Li1", 0);
  user->click("qor3.dx1");
  user->click("qor3.an1");
  auto c = chart;
  c[0].journalFlag = " ";
  c[2].journalFlag = "R";
  EXPECT_EQ(fileBytes(kZh3), encodeAll(c));
}

// Journal accounts can be set in a past month; only that month's chart changes.
TEST_F(FlagsTest, APastMonthsJournalFlagChangesThatMonthOnly) {
  addPeriod(2, 4, chart);
  run();
  chooseMonth(0);
  ASSERT_EQ(state().accountingHistoryMode, -1);
  menu("cd17");
  ASSERT_EQ(shown(), "qor3");
  user->pick("qor3.Li1", 2);  // 1122
  user->click("qor3.dx1");
  user->click("qor3.an1");
  EXPECT_EQ(fileBytes(kZh3), chartWith(6, "x", "R"));
  EXPECT_EQ(fileBytes(kZh4), encodeAll(chart));
}

}  // namespace
