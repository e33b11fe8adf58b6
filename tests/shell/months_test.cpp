// Choosing a module's month: the lists as the periods and the browse years give
// them, and the switch with its files, counters, history mode and questions.
#include <gtest/gtest.h>

#include "data/records.h"
#include "platform/files.h"
#include "shell_fixture.h"

namespace {

class MonthsTest : public ShellTest {
 protected:
  // Books of n periods from year/month; the run is logged in with every module
  // unlocked (their password windows are not part of the shell).
  void books(int year, int month, int n, int browseYears = 0) {
    writeBooks(year, month, n);
    if (browseYears) setSetting(3, browseYears);
    startProgram();
    ASSERT_TRUE(login());
    state().assetPasswordAccepted = state().inventoryPasswordAccepted = state().payrollPasswordAccepted = -1;
  }
  std::vector<std::string> listLines() {
    auto& li = user->get<plat::ListBox>("qor2.Li2");
    return li.items();
  }
  static std::string line(int y, int m) { return " " + std::to_string(y) + "年 " + std::to_string(m) + "月"; }
  static void setSetting(int record, int value) {
    auto r = readRecord<LbfsRecord>("财务数据库\\lbfs", record);
    r.settingValue = static_cast<std::int16_t>(value);
    putRecord("财务数据库\\lbfs", record, r);
  }
};

TEST_F(MonthsTest, AccountingListShowsThePeriodsWithinTheBrowseYears) {
  books(2010, 1, 30, 1);  // 2010.1 to 2012.6
  user->menu("qor2.cd46");
  EXPECT_TRUE(user->visible("qor2.fm2"));
  EXPECT_EQ(user->caption("qor2.La2"), "会计账务管理");
  EXPECT_EQ(user->caption("qor2.La3"), "点击选择年月：");
  EXPECT_EQ(state().commandCode, 46);
  EXPECT_EQ(user->focusedRef(), "qor2.Li2");
  std::vector<std::string> expected;
  for (int k = 13; k <= 30; ++k) {
    const auto ym = periodMonth(2010, 1, k);
    expected.push_back(line(ym.first, ym.second));
  }
  EXPECT_EQ(listLines(), expected);  // 2011 and 2012; 2010 is older than 2012 - 1
  EXPECT_EQ(expected.front(), " 2011年 1月");
  EXPECT_EQ(expected[11], " 2011年 12月");
  EXPECT_EQ(qor2().periodListCount, 18);
}

TEST_F(MonthsTest, ChoosingAPastAccountingMonthOpensItInHistoryMode) {
  books(2009, 1, 6);  // latest June 2009
  user->menu("qor2.cd46");
  ASSERT_EQ(listLines().size(), 6u);
  user->answer(plat::vbYes);
  user->pick("qor2.Li2", 2);  // March
  user->expectMsgBox("明细账日记账是否连续查询打印此后月份？", "会计账务");
  const Module1& m = state();
  EXPECT_EQ(m.accountingPeriod, 3);
  EXPECT_EQ(m.latestAccountingPeriod, 6);
  EXPECT_EQ(m.accountingYear, 2009);
  EXPECT_EQ(m.accountingMonth, 3);
  EXPECT_EQ(m.accountingHistoryMode, -1);
  EXPECT_EQ(m.continuousMonthsMode, 88);
  EXPECT_EQ(m.monthsAfterSelected, 3);
  EXPECT_EQ(m.nextAccountRecord, 3);
  EXPECT_EQ(m.nextVoucherRecord, 2);
  EXPECT_EQ(m.nextManagementUnit, 2);
  for (auto [no, p] : {std::pair{1, "ZH"}, {2, "PZ"}, {6, "CB"}, {11, "HG"}})
    EXPECT_EQ(m.files.path(no), std::string("财务数据库\\") + p + "2009.3");
  EXPECT_EQ(m.zhPath, "财务数据库\\ZH2009.3");
  EXPECT_FALSE(user->visible("qor2.fm2"));
  EXPECT_EQ(qor2().periodListCount, 0);
  EXPECT_EQ(qor2().Li2.listCount(), 0);
  // Months with data are kept; the other modules are untouched.
  EXPECT_TRUE(exists("财务数据库\\PZ2009.6"));
  EXPECT_TRUE(exists("财务数据库\\HG2009.6"));
  EXPECT_EQ(m.assetPeriod, 6);
  EXPECT_EQ(m.inventoryPeriod, 6);

  // Back to the latest: no question, history mode off.
  user->menu("qor2.cd46");
  user->pick("qor2.Li2", 5);
  EXPECT_EQ(m.accountingHistoryMode, 0);
  EXPECT_EQ(m.continuousMonthsMode, 0);
  EXPECT_EQ(m.monthsAfterSelected, 0);
  EXPECT_EQ(m.accountingPeriod, 6);
}

// The arrow and page keys only move through the month list; Enter opens the month
// selected as a click does.
TEST_F(MonthsTest, TheKeysMoveThroughTheMonthsAndEnterOpensOne) {
  books(2009, 1, 6);
  user->menu("qor2.cd46");
  ASSERT_EQ(user->focusedRef(), "qor2.Li2");
  const size_t boxes = dialogs.shown().size();
  for (int k : {plat::kKeyDown, plat::kKeyEnd, plat::kKeyPageUp, plat::kKeyHome, plat::kKeyDown, plat::kKeyDown})
    user->key("qor2.Li2", k);
  EXPECT_EQ(qor2().Li2.listIndex(), 2);
  EXPECT_EQ(dialogs.shown().size(), boxes) << "no question came";
  EXPECT_EQ(state().accountingPeriod, 6);
  EXPECT_TRUE(user->visible("qor2.fm2"));
  user->answer(plat::vbYes);
  user->key("qor2.Li2", plat::kKeyReturn);
  user->expectMsgBox("明细账日记账是否连续查询打印此后月份？", "会计账务");
  EXPECT_EQ(state().accountingPeriod, 3);
  EXPECT_FALSE(user->visible("qor2.fm2"));
}

TEST_F(MonthsTest, AnswerNoOrADecemberLeavesTheLedgersToTheMonth) {
  books(2009, 10, 4);  // October 2009 to January 2010
  user->menu("qor2.cd46");
  user->answer(plat::vbNo);
  user->pick("qor2.Li2", 0);
  EXPECT_EQ(state().continuousMonthsMode, 0);
  EXPECT_EQ(state().accountingHistoryMode, -1);
  user->menu("qor2.cd46");
  user->pick("qor2.Li2", 2);  // December: no question
  EXPECT_EQ(state().accountingMonth, 12);
  EXPECT_EQ(state().continuousMonthsMode, 0);
  EXPECT_EQ(state().accountingHistoryMode, -1);
}

TEST_F(MonthsTest, LeavingAnEmptyAccountingMonthDeletesItsVoucherAndManagementFiles) {
  books(2009, 1, 3);
  // The latest month has no voucher lines (as lbfs counts them too) and no units or
  // items.
  state().nextVoucherRecord = 1;
  state().nextManagementUnit = 1;
  auto r3 = readRecord<LbfsRecord>("财务数据库\\lbfs", 3);
  r3.nextVoucherRecord = 1;
  putRecord("财务数据库\\lbfs", 3, r3);
  user->menu("qor2.cd46");
  user->answer(plat::vbNo);
  user->pick("qor2.Li2", 0);
  EXPECT_FALSE(exists("财务数据库\\PZ2009.3"));
  EXPECT_FALSE(exists("财务数据库\\HG2009.3"));
  EXPECT_TRUE(exists("财务数据库\\ZH2009.3"));
  EXPECT_TRUE(exists("财务数据库\\CB2009.3"));
  // Choosing the month that is selected closes and reopens it: an empty voucher
  // file is deleted and made again, empty.
  auto r = readRecord<LbfsRecord>("财务数据库\\lbfs", 1);
  r.nextVoucherRecord = 0;
  putRecord("财务数据库\\lbfs", 1, r);
  state().nextVoucherRecord = 1;
  user->menu("qor2.cd46");
  user->answer(plat::vbNo);
  user->pick("qor2.Li2", 0);
  EXPECT_EQ(sizeOf("财务数据库\\PZ2009.1"), 0);
  EXPECT_EQ(state().nextVoucherRecord, 1);
}

TEST_F(MonthsTest, TheBrowseWindowCountsFromTheSelectedYear) {
  books(2009, 1, 48, 1);  // 2009 to 2012
  user->menu("qor2.cd46");
  EXPECT_EQ(listLines().front(), line(2011, 1));
  user->answer(plat::vbNo);
  user->pick("qor2.Li2", 0);  // January 2011
  user->menu("qor2.cd46");
  EXPECT_EQ(listLines().front(), line(2010, 1));
  EXPECT_EQ(listLines().back(), line(2012, 12));  // later periods always
}

TEST_F(MonthsTest, PurgedPeriodsAreLeftOut) {
  books(2009, 1, 133, 20);  // the purge removes 2009 from accounting at this start
  user->menu("qor2.cd46");
  ASSERT_EQ(listLines().size(), 121u);
  EXPECT_EQ(listLines().front(), line(2010, 1));
  user->answer(plat::vbNo);
  user->pick("qor2.Li2", 0);
  EXPECT_EQ(state().accountingPeriod, 13);
  EXPECT_EQ(state().monthsAfterSelected, 120);
  EXPECT_EQ(state().nextAccountRecord, 3);
}

// A full list holds the latest 300 periods in their order, so after a past month was
// chosen the latest one is still there to go back to.
TEST_F(MonthsTest, ListHoldsTheLatestThreeHundredPeriods) {
  writeBooks(2009, 1, 320);
  for (int n : {3, 4, 5, 6, 7}) setSetting(n, 100);  // browse and keep everything
  startProgram();
  ASSERT_TRUE(login());
  user->menu("qor2.cd46");
  ASSERT_EQ(listLines().size(), 300u);
  EXPECT_EQ(listLines().front(), line(2010, 9));  // period 21
  EXPECT_EQ(listLines()[1], line(2010, 10));
  EXPECT_EQ(listLines().back(), line(2035, 8));   // period 320, the latest

  user->answer(plat::vbNo);
  user->pick("qor2.Li2", 0);
  ASSERT_EQ(state().accountingPeriod, 21);
  EXPECT_EQ(state().accountingHistoryMode, -1);

  user->menu("qor2.cd46");
  ASSERT_EQ(listLines().size(), 300u);
  EXPECT_EQ(listLines().back(), line(2035, 8));
  user->pick("qor2.Li2", 299);
  EXPECT_EQ(state().accountingPeriod, 320);
  EXPECT_EQ(state().accountingYear, 2035);
  EXPECT_EQ(state().accountingMonth, 8);
  EXPECT_EQ(state().accountingHistoryMode, 0);
}

TEST_F(MonthsTest, AssetMonthSwitchesWithoutDeletingAnything) {
  books(2009, 1, 4);
  state().nextAssetRecord = state().nextAssetCategory = state().nextAssetDepartment = 1;
  user->menu("qor2.cd553");
  EXPECT_EQ(user->caption("qor2.La2"), "固定资产管理");
  ASSERT_EQ(listLines().size(), 4u);
  user->pick("qor2.Li2", 1);  // no question for fixed assets
  EXPECT_EQ(state().assetPeriod, 2);
  EXPECT_EQ(state().assetMonth, 2);
  EXPECT_EQ(state().assetHistoryMode, -1);
  EXPECT_EQ(state().nextAssetRecord, 2);
  EXPECT_EQ(state().files.path(5), "财务数据库\\GZC2009.2");
  EXPECT_TRUE(exists("财务数据库\\GZC2009.4"));
  EXPECT_EQ(state().monthsAfterSelected, 0);
  EXPECT_EQ(state().accountingPeriod, 4);
  user->menu("qor2.cd553");
  user->pick("qor2.Li2", 3);
  EXPECT_EQ(state().assetHistoryMode, 0);
}

TEST_F(MonthsTest, InventoryMonthSwitchesWithItsPendingFlag) {
  books(2009, 1, 4);
  auto r2 = readRecord<LpfsRecord>("财务数据库\\lpfs", 2);
  r2.latestPeriodOrPending = -1;  // processing pending in the latest month
  putRecord("财务数据库\\lpfs", 2, r2);
  // The month left is empty in every list, and lpfs counts no item and no line in it.
  state().nextItemRecord = state().nextDocumentLineRecord = 1;
  state().nextInventoryCategory = state().nextIssuingDepartment = state().nextSellingDepartment = 1;
  auto r4 = readRecord<LpfsRecord>("财务数据库\\lpfs", 4);
  r4.nextItemRecord = r4.nextLineRecord = 1;
  putRecord("财务数据库\\lpfs", 4, r4);
  user->menu("qor2.cd617");
  EXPECT_EQ(user->caption("qor2.La2"), "进销存管理");
  user->answer(plat::vbYes);
  user->pick("qor2.Li2", 0);
  user->expectMsgBox("存货明细账是否连续查询打印此后月份？", "存货管理");
  for (const char* p : {"CHM", "CHD", "CHB"}) EXPECT_FALSE(exists(std::string("财务数据库\\") + p + "2009.4")) << p;
  EXPECT_EQ(state().inventoryPeriod, 1);
  EXPECT_EQ(state().inventoryHistoryMode, -1);
  EXPECT_EQ(state().inventoryProcessingPending, 0);
  EXPECT_EQ(state().continuousMonthsMode, 66);
  EXPECT_EQ(state().monthsAfterSelected, 3);
  EXPECT_EQ(state().nextItemRecord, 2);
  EXPECT_EQ(state().nextInventoryCategory, 2);
  EXPECT_EQ(state().files.path(14), "财务数据库\\CHB2009.1");
  // The latest month again: its stored pending flag.
  user->menu("qor2.cd617");
  user->pick("qor2.Li2", 3);
  EXPECT_EQ(state().inventoryProcessingPending, -1);
  EXPECT_EQ(state().inventoryHistoryMode, 0);
  EXPECT_EQ(state().continuousMonthsMode, 0);
}

TEST_F(MonthsTest, PayrollMonthSwitchesWithItsPendingFlag) {
  books(2009, 1, 3);
  auto r2 = readRecord<GxfsRecord>("财务数据库\\gxfs", 2);
  r2.latestPeriodOrPending = -1;
  putRecord("财务数据库\\gxfs", 2, r2);
  state().continuousMonthsMode = 88;
  state().monthsAfterSelected = 2;
  user->menu("qor2.cd734");
  EXPECT_EQ(user->caption("qor2.La2"), "工资管理");
  user->pick("qor2.Li2", 0);
  EXPECT_EQ(state().payrollPeriod, 1);
  EXPECT_EQ(state().payrollHistoryMode, -1);
  EXPECT_EQ(state().payrollComputationPending, 0);
  EXPECT_EQ(state().files.path(12), "财务数据库\\GX2009.1");
  EXPECT_TRUE(exists("财务数据库\\GX2009.3"));
  // Neither the ledgers' choice nor the months after are touched by payroll.
  EXPECT_EQ(state().continuousMonthsMode, 88);
  EXPECT_EQ(state().monthsAfterSelected, 2);
  user->menu("qor2.cd734");
  user->pick("qor2.Li2", 2);
  EXPECT_EQ(state().payrollComputationPending, -1);
  EXPECT_EQ(state().payrollHistoryMode, 0);
}

TEST_F(MonthsTest, AnotherModulesListReplacesTheOpenOne) {
  books(2009, 1, 3);
  user->menu("qor2.cd46");
  user->menu("qor2.cd617");
  EXPECT_EQ(user->caption("qor2.La2"), "进销存管理");
  EXPECT_EQ(listLines().size(), 3u);
  user->answer(plat::vbNo);
  user->pick("qor2.Li2", 0);
  EXPECT_EQ(state().inventoryPeriod, 1);
  EXPECT_EQ(state().accountingPeriod, 3);
}

TEST_F(MonthsTest, ACommandInBetweenMakesAClickOnlyCloseTheList) {
  books(2009, 1, 3);
  user->menu("qor2.cd46");
  user->menu("qor2.cd156");  // stores 156
  user->click("qor2.an5");
  user->pick("qor2.Li2", 0);
  EXPECT_FALSE(user->visible("qor2.fm2"));
  EXPECT_EQ(state().accountingPeriod, 3);
  EXPECT_EQ(state().accountingHistoryMode, 0);
}

TEST_F(MonthsTest, ExitButtonClosesTheListWithoutASwitch) {
  books(2009, 1, 3);
  user->menu("qor2.cd46");
  user->click("qor2.an2");
  EXPECT_FALSE(user->visible("qor2.fm2"));
  EXPECT_EQ(qor2().Li2.listCount(), 0);
  EXPECT_EQ(state().commandCode, 46);
  EXPECT_EQ(state().accountingPeriod, 3);
}

TEST_F(MonthsTest, AModuleWithoutStoredCountsHasAnEmptyList) {
  startedBooks();
  startProgram();
  ASSERT_TRUE(login());
  state().assetPasswordAccepted = -1;
  user->menu("qor2.cd553");
  EXPECT_TRUE(user->visible("qor2.fm2"));
  EXPECT_EQ(qor2().Li2.listCount(), 0);
  user->click("qor2.an2");
  EXPECT_FALSE(user->visible("qor2.fm2"));
  // The accounting list has the first month, whose chart has 105 accounts.
  user->menu("qor2.cd46");
  EXPECT_EQ(listLines(), std::vector<std::string>{" 2009年 3月"});
}

}  // namespace
