// Stepping the accounting books back one month, and the exit of the program.
#include <gtest/gtest.h>

#include <cerrno>

#include "data/records.h"
#include "platform/files.h"
#include "shell/failure_message.h"
#include "shell_fixture.h"
#include "support/kill_points.h"

namespace {

class StepBackTest : public ShellTest {
 protected:
  void books(int n, const std::string& auditPassword = "") {
    writeBooks(2009, 1, n);
    auto r2 = readRecord<LbfsRecord>("财务数据库\\lbfs", 2);
    r2.setText(r2.password, auditPassword);
    putRecord("财务数据库\\lbfs", 2, r2);
    startProgram();
    ASSERT_TRUE(login());
  }
  void stepBack(const std::string& password, int answer) {
    user->menu("qor2.cd12");
    if (!password.empty()) user->type("qor2.ww1", password);
    user->answer(answer);
    user->key("qor2.ww1", plat::kKeyReturn);
  }
  LbfsRecord lbfs(int n) { return readRecord<LbfsRecord>("财务数据库\\lbfs", n); }
};

TEST_F(StepBackTest, LatestMonthIsGivenUpAndTheMonthBeforeReopened) {
  books(3, "clo");
  const std::string rec3 = recordBytes("财务数据库\\lbfs", 144, 3);
  user->menu("qor2.cd12");
  EXPECT_EQ(user->caption("qor2.Ll1"), "  反结转至上月");
  EXPECT_EQ(user->caption("qor2.bb1"), "输入密码：");
  EXPECT_EQ(state().commandCode, 12);
  // A wrong password clears the box; the frame waits for another try.
  user->type("qor2.ww1", "CLO");
  user->key("qor2.ww1", plat::kKeyReturn);
  EXPECT_TRUE(user->visible("qor2.fm1"));
  EXPECT_EQ(user->text("qor2.ww1"), "");
  EXPECT_EQ(user->focusedRef(), "qor2.ww1");

  user->type("qor2.ww1", "clo");
  user->answer(plat::vbYes);
  user->click("qor2.an3");
  user->expectMsgBox("本月未增删账户操作前可返回上月,账户管理及报表项设置更改将回复上月状态.", "要返回上月吗？");
  EXPECT_EQ(dialogs.lastMsgBox()->style, plat::vbYesNo + plat::vbDefaultButton2);
  EXPECT_FALSE(user->visible("qor2.fm1"));

  EXPECT_EQ(lbfs(1).settingValue, 2);
  EXPECT_EQ(lbfs(1).reverseCarryBlocked, -1);
  EXPECT_EQ(recordBytes("财务数据库\\lbfs", 144, 3), rec3);  // kept for the next close
  for (const char* p : {"ZH", "CB", "HG"}) EXPECT_FALSE(exists(std::string("财务数据库\\") + p + "2009.3")) << p;
  EXPECT_EQ(sizeOf("财务数据库\\PZ2009.3"), 129);  // its voucher lines stay
  const Module1& m = state();
  EXPECT_EQ(m.accountingPeriod, 2);
  EXPECT_EQ(m.latestAccountingPeriod, 2);
  EXPECT_EQ(m.accountingYear, 2009);
  EXPECT_EQ(m.accountingMonth, 2);
  EXPECT_EQ(m.nextAccountRecord, 3);
  EXPECT_EQ(m.nextVoucherRecord, 2);
  EXPECT_EQ(m.nextManagementUnit, 2);
  EXPECT_EQ(m.accountingHistoryMode, 0);
  for (auto [no, p] : {std::pair{1, "ZH"}, {2, "PZ"}, {6, "CB"}, {11, "HG"}})
    EXPECT_EQ(m.files.path(no), std::string("财务数据库\\") + p + "2009.2");
  // The other modules stay where they were.
  EXPECT_EQ(m.assetPeriod, 3);
  EXPECT_EQ(m.payrollPeriod, 3);

  // Once more, even with the right password: refused until the next close.
  stepBack("clo", plat::vbYes);
  EXPECT_TRUE(user->visible("qor2.bq4"));
  EXPECT_EQ(user->text("qor2.bq4"), "已调整账户或已跨月，不能反结转。");
  EXPECT_EQ(lbfs(1).settingValue, 2);
  EXPECT_TRUE(exists("财务数据库\\ZH2009.2"));
  // The notice stays until the next menu command.
  user->menu("qor2.cd151");
  EXPECT_FALSE(user->visible("qor2.bq4"));
}

TEST_F(StepBackTest, AMonthWithoutVoucherLinesLosesAllFourFiles) {
  books(2);
  state().nextVoucherRecord = 1;
  auto r2 = lbfs(2);
  r2.nextVoucherRecord = 1;
  putRecord("财务数据库\\lbfs", 2, r2);
  stepBack("", plat::vbYes);  // blank password: Enter in the empty box passes
  for (const char* p : {"ZH", "PZ", "CB", "HG"}) EXPECT_FALSE(exists(std::string("财务数据库\\") + p + "2009.2")) << p;
  EXPECT_EQ(state().accountingPeriod, 1);
}

TEST_F(StepBackTest, AnswerNoChangesNothing) {
  books(2);
  const auto files = dataFiles();
  const std::string lbfsBytes = fileBytes("财务数据库\\lbfs");
  stepBack("", plat::vbNo);
  EXPECT_FALSE(user->visible("qor2.fm1"));
  EXPECT_FALSE(user->visible("qor2.bq4"));
  EXPECT_EQ(dataFiles(), files);
  EXPECT_EQ(fileBytes("财务数据库\\lbfs"), lbfsBytes);
  EXPECT_EQ(state().accountingPeriod, 2);
}

TEST_F(StepBackTest, AnAccountAddedThisMonthBlocksIt) {
  writeBooks(2009, 1, 2);
  auto r1 = readRecord<LbfsRecord>("财务数据库\\lbfs", 1);
  r1.reverseCarryBlocked = -1;
  putRecord("财务数据库\\lbfs", 1, r1);
  startProgram();
  ASSERT_TRUE(login());
  const auto files = dataFiles();
  stepBack("", plat::vbYes);
  EXPECT_EQ(user->text("qor2.bq4"), "已调整账户或已跨月，不能反结转。");
  EXPECT_EQ(dataFiles(), files);
  EXPECT_EQ(state().accountingPeriod, 2);
}

TEST_F(StepBackTest, ExitOfTheFrameAbandonsIt) {
  books(2);
  user->menu("qor2.cd12");
  user->click("qor2.an1");
  EXPECT_FALSE(user->visible("qor2.fm1"));
  EXPECT_EQ(lbfs(1).settingValue, 2);
}

// A file the step back gives up whose look-up the disk does not answer is not left
// behind beside the month before: the step back is refused naming it, and the books
// stay on the latest month.
TEST_F(StepBackTest, ALookUpTheDiskDoesNotAnswerRefusesIt) {
  writeBooks(2009, 1, 3);
  for (const char* prefix : {"ZH", "CB", "HG", "PZ"}) {
    const std::string stored = std::string("财务数据库\\") + prefix + "2009.3";
    SCOPED_TRACE(stored);
    run();
    const DataFolder before = dataFolder();
    const std::string native = plat::nativePath(stored);
    plat::setLookUpFaultHook([&native](const std::string& n) { return n == native ? EIO : 0; });
    std::string box;
    try {
      stepBack("", plat::vbYes);
    } catch (const plat::FileError& e) {
      box = failureMessage(e);
    }
    plat::setLookUpFaultHook(nullptr);
    endProgram();
    EXPECT_EQ(box, "数据文件读写失败，本次操作未保存，数据文件仍是操作前的样子。程序将退出。\n无法打开“" + stored +
                       "”：读写错误");
    EXPECT_EQ(differingFiles(before, dataFolder()), "");
  }
}

// ---- exit ----

class ExitTest : public ShellTest {};

TEST_F(ExitTest, AnswerNoKeepsEverythingOpen) {
  startedBooks();
  startProgram();
  ASSERT_TRUE(login());
  user->answer(plat::vbNo);
  user->menu("qor2.cd80");
  user->expectMsgBox("确实要退出吗？", "");
  EXPECT_EQ(dialogs.lastMsgBox()->style, plat::vbYesNo);
  EXPECT_FALSE(app().ended());
  EXPECT_TRUE(user->visible("qor2"));
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14}) EXPECT_TRUE(state().files.isOpen(n)) << n;
}

TEST_F(ExitTest, EmptyMonthFilesOfAFreshStartGo) {
  startProgram();
  ASSERT_TRUE(login());
  startBooks("2009.3");
  exitProgram();
  EXPECT_TRUE(app().ended());
  for (int n = 1; n <= 15; ++n) EXPECT_FALSE(state().files.isOpen(n)) << n;
  // Fixed assets and inventory never used: their month files and settings go;
  // the accounting chart and statements stay; payroll always stays.
  EXPECT_EQ(dataFiles(), (std::vector<std::string>{".lock", "CB2009.3", "GX2009.3", "ZH2009.3", "gxfs", "lbfs"}));
  // The next start makes fixed assets and inventory start again at the accounting month.
  startProgram();
  ASSERT_TRUE(login());
  EXPECT_EQ(readRecord<GzfyRecord>("财务数据库\\gzfy", 1).periodMonth, 3);
  EXPECT_EQ(readRecord<LpfsRecord>("财务数据库\\lpfs", 1).periodMonth, 3);
  EXPECT_EQ(qor2().payrollTemplatePending, 0);
}

// A module without data yet whose password was set keeps its settings file, and the
// next start asks that password.
TEST_F(ExitTest, ASettingsFileHoldingAPasswordStays) {
  startProgram();
  ASSERT_TRUE(login());
  startBooks("2009.3");
  // The fixed-asset password: the blank old one, then the new one.
  user->menu("qor2.cd514");
  ASSERT_TRUE(user->visible("qor11"));
  user->key("qor11.wb29", plat::kKeyReturn);
  user->type("qor11.wb29", "abc");
  user->key("qor11.wb29", plat::kKeyReturn);
  ASSERT_TRUE(user->visible("qor2"));
  // The inventory password likewise.
  user->menu("qor2.cd615");
  ASSERT_TRUE(user->visible("qor14"));
  user->key("qor14.wb29", plat::kKeyReturn);
  user->type("qor14.wb29", "xyz");
  user->click("qor14.an5");
  ASSERT_TRUE(user->visible("qor2"));
  const std::string gzfy = fileBytes("财务数据库\\gzfy"), lpfs = fileBytes("财务数据库\\lpfs");
  ASSERT_EQ(gzfy.substr(10, 6), "abc   ");
  ASSERT_EQ(lpfs.substr(4, 6), "xyz   ");

  exitProgram();
  // The empty month files go; the settings files stay byte for byte.
  EXPECT_EQ(dataFiles(), (std::vector<std::string>{".lock", "CB2009.3", "GX2009.3", "ZH2009.3", "gxfs",
                                                   "gzfy", "lbfs", "lpfs"}));
  EXPECT_EQ(fileBytes("财务数据库\\gzfy"), gzfy);
  EXPECT_EQ(fileBytes("财务数据库\\lpfs"), lpfs);

  startProgram();
  ASSERT_TRUE(login());
  user->menu("qor2.cd513");
  user->key("qor11.wb29", plat::kKeyReturn);
  EXPECT_TRUE(user->visible("qor11")) << "the blank password no longer opens fixed assets";
  user->type("qor11.wb29", "abc");
  user->key("qor11.wb29", plat::kKeyReturn);
  EXPECT_TRUE(user->visible("qor2"));
  EXPECT_EQ(state().assetPasswordAccepted, -1);
}

TEST_F(ExitTest, MonthsWithDataKeepTheirFiles) {
  writeBooks(2009, 1, 2);
  startProgram();
  ASSERT_TRUE(login());
  const auto files = dataFiles();
  exitProgram();
  EXPECT_EQ(dataFiles(), files);
}

TEST_F(ExitTest, AnEmptyPastAssetMonthGoesButTheSettingsStay) {
  writeBooks(2009, 1, 2);
  auto g1 = readRecord<GzfyRecord>("财务数据库\\gzfy", 1);
  g1.nextAssetRecord = g1.nextCategoryRecord = g1.nextDepartmentRecord = 1;
  putRecord("财务数据库\\gzfy", 1, g1);
  putRecord("财务数据库\\GZC2009.1", 1, GzcRecord{});  // no card, no entry of a table
  startProgram();
  ASSERT_TRUE(login());
  state().assetPasswordAccepted = -1;
  user->menu("qor2.cd553");
  user->pick("qor2.Li2", 0);
  ASSERT_EQ(state().assetPeriod, 1);
  exitProgram();
  EXPECT_FALSE(exists("财务数据库\\GZC2009.1"));
  EXPECT_TRUE(exists("财务数据库\\GZC2009.2"));
  EXPECT_TRUE(exists("财务数据库\\gzfy"));
}

TEST_F(ExitTest, EachEmptyListOfTheMonthGoesOnItsOwn) {
  writeBooks(2009, 1, 1);
  startProgram();
  ASSERT_TRUE(login());
  // Accounts but no voucher lines; items but no document lines.
  state().nextVoucherRecord = 1;
  state().nextDocumentLineRecord = 1;
  auto l = readRecord<LbfsRecord>("财务数据库\\lbfs", 1);
  l.nextVoucherRecord = 1;
  putRecord("财务数据库\\lbfs", 1, l);
  auto p = readRecord<LpfsRecord>("财务数据库\\lpfs", 1);
  p.nextLineRecord = 1;
  putRecord("财务数据库\\lpfs", 1, p);
  exitProgram();
  EXPECT_FALSE(exists("财务数据库\\PZ2009.1"));
  EXPECT_FALSE(exists("财务数据库\\CHD2009.1"));
  for (const char* f : {"ZH2009.1", "CB2009.1", "HG2009.1", "CHM2009.1", "CHB2009.1", "lpfs", "gzfy", "GZC2009.1"})
    EXPECT_TRUE(exists(std::string("财务数据库\\") + f)) << f;
}

TEST_F(ExitTest, PreprocessingLosesTheNextMonthsChart) {
  writeBooks(2009, 1, 1);
  startProgram();
  ASSERT_TRUE(login());
  // What pre-processing leaves: the next month's chart open under number 1.
  state().preprocessingMode = -1;
  state().zhPath = "财务数据库\\ZH2009.2";
  state().files.open(1, state().zhPath, 98);
  state().files.write(1, 1, std::string(98, ' '));
  exitProgram();
  EXPECT_FALSE(exists("财务数据库\\ZH2009.2"));
  EXPECT_TRUE(exists("财务数据库\\ZH2009.1"));
}

TEST_F(ExitTest, BooksNeverStartedLeaveNoFolder) {
  startProgram();
  ASSERT_TRUE(login());
  exitProgram();
  EXPECT_TRUE(app().ended());
  EXPECT_FALSE(plat::folderExists("财务数据库"));
}

// Months that come into the folder of books never started while the program runs
// (copied in from elsewhere) are not taken with the folder by the exit.
TEST_F(ExitTest, AFolderWithMoreThanTheSettingsIsKept) {
  startProgram();
  ASSERT_TRUE(login());
  EXPECT_EQ(qor2().booksState, 99);
  writeRecord("财务数据库\\ZH2009.1", 98, 1, std::string(98, 'x'));
  writeRecord("财务数据库\\ZH2009.2", 98, 1, std::string(98, 'x'));
  const auto files = dataFiles();
  exitProgram();
  EXPECT_TRUE(app().ended());
  EXPECT_EQ(dataFiles(), files);
}

TEST_F(ExitTest, ClosingTheMainWindowAsksAsTheExit) {
  startedBooks();
  startProgram();
  ASSERT_TRUE(login());
  user->answer(plat::vbNo);
  user->close("qor2");
  EXPECT_FALSE(app().ended());
  user->answer(plat::vbYes);
  user->close("qor2");
  EXPECT_TRUE(app().ended());
}

// The step back gives up the latest month's files and lbfs's period: killed at any of
// its writes, the books are on the latest month or the one before, whole.
TEST_F(StepBackTest, TheStepBackIsWholeAtEveryKillPoint) {
  writeBooks(2009, 1, 3);
  KillPointCase c = killPointCase();
  c.lead = [&] { run(); };
  c.command = [&] { stepBack("", plat::vbYes); };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 2);
  EXPECT_FALSE(plat::fileExists("财务数据库\\ZH2009.3"));
}

// The step back killed after its journal is in place, the journal then damaged: where
// lbfs already gave March up, March's files that were still there go aside with the
// journal, and each start goes on with the books on March or February, whole.
TEST_SHARDED(StepBackTest, AStepBackWhoseJournalIsLostLeavesTheBooksWhole, 3) {
  writeBooks(2009, 1, 3);
  EXPECT_GT(expectALostJournalLeavesTheBooksWhole(
                shard(), [&] { run(); }, [&] { stepBack("", plat::vbYes); }, "lbfs、ZH2009.3、CB2009.3、HG2009.3"),
            0);
}

// The same from a January, across the year end: where lbfs already gave January 2010
// up (and armed the year-start capture again), January's files that were still there
// go aside with the journal, and each start goes on with the books on January or on
// December 2009, whole.
TEST_SHARDED(StepBackTest, AStepBackFromJanuaryWhoseJournalIsLostLeavesTheBooksWhole, 3) {
  writeBooks(2009, 11, 3);  // November 2009 to January 2010
  EXPECT_GT(expectALostJournalLeavesTheBooksWhole(
                shard(), [&] { run(); }, [&] { stepBack("", plat::vbYes); }, "lbfs、ZH2010.1、CB2010.1、HG2010.1"),
            0);
}

}  // namespace
