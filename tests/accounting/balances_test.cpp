// The chart window under 初始化余额与累计发生额 (command 13): which boxes each period
// offers, how typed figures are taken, and what a save writes: the account's figures
// with the closing balances and the parents' roll-up.
#include <gtest/gtest.h>

#include "accounting/rollup.h"
#include "accounting_fixture.h"
#include "platform/files.h"
#include "support/kill_points.h"

namespace {

class BalancesTest : public AccountingTest {
 protected:
  void open(const std::vector<ZhRecord>& chart, const std::string& books = "2009.3") {
    startedBooks(books);
    installChart(chart, "财务数据库\\ZH" + books);
    run();
    menu("cd13");
    ASSERT_EQ(shown(), "qor3");
  }
  // Chooses a list entry and saves the four boxes (an empty text leaves a box as
  // choosing the entry filled it).
  void save(int entry, const std::string& openingDebit, const std::string& openingCredit,
            const std::string& priorDebit, const std::string& priorCredit) {
    user->pick("qor3.Li1", entry);
    const std::pair<const char*, const std::string*> boxes[] = {
        {"qor3.wb3", &openingDebit}, {"qor3.wb4", &openingCredit},
        {"qor3.wb5", &priorDebit}, {"qor3.wb6", &priorCredit}};
    for (const auto& [ref, text] : boxes) {
      if (text->empty() || !user->visible(ref)) continue;
      user->retype(ref, *text);
      user->key(ref, plat::kKeyReturn);
    }
    user->click("qor3.an1");
  }
};

std::vector<std::string> visibleBoxes(UserDriver& user) {
  std::vector<std::string> out;
  for (const char* b : {"wb3", "wb4", "wb5", "wb6"})
    if (user.visible(std::string("qor3.") + b)) out.push_back(b);
  return out;
}

TEST_F(BalancesTest, TheListHoldsTheLeafAccountsOfAllThreeLevels) {
  open(smallChart());
  EXPECT_EQ(listEntries("qor3.Li1"),
            (std::vector<std::string>{"1001     库存现金", "100201   银行存款-工商银行",
                                      "10020201 银行存款-建设银行-人民币户",
                                      "10020202 银行存款-建设银行-美元户", "1122     应收账款",
                                      "2202     应付账款", "660201   管理费用-办公费",
                                      "660202   管理费用-差旅费"}));
  EXPECT_EQ(user->caption("qor3.bq9"), "点击列表账户初始化余额与发生额：");
  EXPECT_EQ(visibleBoxes(*user), (std::vector<std::string>{"wb3", "wb4", "wb5", "wb6"}));
  EXPECT_EQ(user->focusedRef(), "qor3.Li1");
  EXPECT_FALSE(user->visible("qor3.an4"));
}

TEST_F(BalancesTest, JanuaryOffersTheOpeningBalancesOnly) {
  auto chart = smallChart();
  chart[0] = withPrior(chart[0], 7, 8);
  open(chart, "2009.1");
  EXPECT_EQ(user->caption("qor3.bq9"), "点击列表账户初始化余额：");
  EXPECT_EQ(user->caption("qor3.bq1"), "    初始化期初余额入机或更正，结转至下月后余额不可更改。");
  EXPECT_EQ(visibleBoxes(*user), (std::vector<std::string>{"wb3", "wb4"}));
  user->pick("qor3.Li1", 0);
  user->retype("qor3.wb3", "300");
  user->key("qor3.wb3", plat::kKeyReturn);
  EXPECT_EQ(user->focusedRef(), "qor3.wb4");
  user->key("qor3.wb4", plat::kKeyReturn);  // gives the focus up to the next control
  EXPECT_EQ(user->focusedRef(), "qor3.an1");
  user->click("qor3.an1");
  auto expected = withClosing(withOpening(chart[0], 300, 0), 300, 0);
  EXPECT_EQ(readRecord<ZhRecord>("财务数据库\\ZH2009.1", 1).encode(), expected.encode());
}

TEST_F(BalancesTest, LaterPeriodsOfTheStartingYearTakeTheYearToDateAmountsOnly) {
  startedBooks();
  auto chart = smallChart();
  chart[0] = withOpening(chart[0], 100, 0);
  addPeriod(2, 4, chart);
  addPeriod(3, 5, chart);
  run();
  menu("cd13");
  ASSERT_EQ(shown(), "qor3");
  EXPECT_EQ(user->caption("qor3.bq9"), "点击列表账户输入累计发生额：");
  EXPECT_EQ(visibleBoxes(*user), (std::vector<std::string>{"wb5", "wb6"}));
  user->pick("qor3.Li1", 0);
  EXPECT_EQ(user->focusedRef(), "qor3.wb5");
  save(0, "", "", "40", "15");
  auto expected = withClosing(withPrior(chart[0], 40, 15), 100, 0);
  EXPECT_EQ(readRecord<ZhRecord>("财务数据库\\ZH2009.5", 1).encode(), expected.encode());
}

TEST_F(BalancesTest, APastFirstMonthTakesTheYearToDateAmountsIntoItsOwnChart) {
  startedBooks();
  installChart(smallChart());
  addPeriod(2, 4, smallChart());
  run();
  chooseMonth(0);
  ASSERT_EQ(state().accountingHistoryMode, -1);
  menu("cd13");
  ASSERT_EQ(shown(), "qor3");
  EXPECT_EQ(visibleBoxes(*user), (std::vector<std::string>{"wb5", "wb6"}));
  save(0, "", "", "12", "3");
  EXPECT_EQ(readRecord<ZhRecord>(kZh3, 1).encode(), withPrior(smallChart()[0], 12, 3).encode());
  EXPECT_EQ(fileBytes(kZh4), encodeAll(smallChart()));
  // The save rolled March up; leaving keeps it, and April stays as it was.
  user->click("qor3.an3");
  EXPECT_EQ(readRecord<ZhRecord>(kZh3, 1).priorMonthsDebit, 12);
  EXPECT_EQ(fileBytes(kZh4), encodeAll(smallChart()));
}

TEST_F(BalancesTest, TypedFiguresAreRoundedToCentsAndTheOpeningBalanceIsOneSided) {
  open(smallChart());
  user->pick("qor3.Li1", 0);
  EXPECT_EQ(user->focusedRef(), "qor3.wb3");
  enter("qor3.wb3", "100");
  EXPECT_EQ(user->focusedRef(), "qor3.wb4");
  enter("qor3.wb4", "50");  // a credit empties the debit
  EXPECT_EQ(user->text("qor3.wb3"), "");
  EXPECT_EQ(user->focusedRef(), "qor3.wb5");
  enter("qor3.wb5", "12.3456");
  EXPECT_EQ(user->focusedRef(), "qor3.wb6");
  enter("qor3.wb6", "-20");
  EXPECT_EQ(user->focusedRef(), "qor3.an1");
  user->click("qor3.an1");
  EXPECT_EQ(readRecord<ZhRecord>(kZh3, 1).encode(),
            withClosing(withPrior(withOpening(smallChart()[0], 0, 50), 12.35, -20), 0, 50).encode());
  EXPECT_EQ(user->focusedRef(), "qor3.Li1");
  EXPECT_EQ(user->text("qor3.wb4"), "");

  // Choosing the account again shows what was saved; a negative opening figure is
  // not taken and empties its box.
  user->pick("qor3.Li1", 0);
  EXPECT_EQ(user->text("qor3.wb3"), "");
  EXPECT_EQ(user->text("qor3.wb4"), "50");
  EXPECT_EQ(user->text("qor3.wb5"), "12.35");
  EXPECT_EQ(user->text("qor3.wb6"), "-20");
  user->retype("qor3.wb3", "-20");
  user->focus("qor3.wb4");
  EXPECT_EQ(user->text("qor3.wb3"), "");
  EXPECT_EQ(qor3().enteredOpeningDebit, 0);
  EXPECT_EQ(qor3().enteredOpeningCredit, 50);
  user->retype("qor3.wb4", "abc");  // no number: 0
  user->click("qor3.an1");
  EXPECT_EQ(readRecord<ZhRecord>(kZh3, 1).encode(),
            withPrior(smallChart()[0], 12.35, -20).encode());
}

TEST_F(BalancesTest, ChoosingAnotherAccountTakesItsOwnFigures) {
  auto chart = smallChart();
  chart[0] = withOpening(chart[0], 500, 0);
  open(chart);
  user->pick("qor3.Li1", 0);
  EXPECT_EQ(user->text("qor3.wb3"), "500");
  user->pick("qor3.Li1", 1);  // 100201 has nothing: its boxes are empty
  EXPECT_EQ(user->text("qor3.wb3"), "");
  user->click("qor3.an1");
  EXPECT_EQ(readRecord<ZhRecord>(kZh3, 3).encode(), chart[2].encode());
  // The save computed every closing pair: 1001's from its own opening figure.
  EXPECT_EQ(readRecord<ZhRecord>(kZh3, 1).encode(), withClosing(chart[0], 500, 0).encode());
}

// The fixture chart of three levels: every parent ends with the sums of its
// sub-accounts, the opening and closing pairs netted to one side, the month and
// year-to-date pairs gross; every account keeps its flags. Each save rolls up at
// once, so the chart is whole before the window is left, and leaving changes nothing.
TEST_F(BalancesTest, EachSaveRollsOpeningBalancesAndYearToDateAmountsUpToEveryAncestor) {
  auto chart = smallChart();
  chart[1] = withClosing(withPrior(withOpening(chart[1], 999, 0), 9, 9), 1, 1);  // stale parent
  chart[2] = withMonth(chart[2], 25, 0);  // posted earlier in the month
  chart[6].journalFlag = "R";
  open(chart);
  save(0, "1000", "", "", "");
  save(1, "50", "", "", "");
  save(2, "100", "", "10", "1");
  save(3, "", "300", "20", "");
  save(4, "200", "", "", "");
  save(5, "", "400", "", "");
  save(6, "", "", "30", "");
  save(7, "", "", "40", "2");

  auto e = smallChart();
  e[0] = withClosing(withOpening(e[0], 1000, 0), 1000, 0);
  e[2] = withClosing(withMonth(withOpening(e[2], 50, 0), 25, 0), 75, 0);
  e[4] = withClosing(withPrior(withOpening(e[4], 100, 0), 10, 1), 100, 0);
  e[5] = withClosing(withPrior(withOpening(e[5], 0, 300), 20, 0), 0, 300);
  e[3] = withClosing(withPrior(withOpening(e[3], 0, 200), 30, 1), 0, 200);    // 100202
  e[1] = withClosing(withMonth(withPrior(withOpening(e[1], 0, 150), 30, 1), 25, 0), 0, 125);
  e[6] = withClosing(withOpening(e[6], 200, 0), 200, 0);
  e[6].journalFlag = "R";
  e[7] = withClosing(withOpening(e[7], 0, 400), 0, 400);
  e[9] = withPrior(e[9], 30, 0);
  e[10] = withPrior(e[10], 40, 2);
  e[8] = withPrior(e[8], 70, 2);  // 6602: openings net to 0 on both sides
  EXPECT_EQ(fileBytes(kZh3), encodeAll(e));
  user->click("qor3.an3");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(fileBytes(kZh3), encodeAll(e));
}

// A leaf's first save: its closing pair and every ancestor follow in the same save.
TEST_F(BalancesTest, ASavedLeafHasItsParentsRolledUpBeforeTheWindowIsLeft) {
  open(smallChart());
  save(2, "500", "", "", "");  // 10020201
  auto e = smallChart();
  e[4] = withClosing(withOpening(e[4], 500, 0), 500, 0);
  e[3] = withClosing(withOpening(e[3], 500, 0), 500, 0);  // 100202
  e[1] = withClosing(withOpening(e[1], 500, 0), 500, 0);  // 1002
  EXPECT_EQ(fileBytes(kZh3), encodeAll(e));
}

TEST_F(BalancesTest, LeavingWithoutASaveRecomputesNothing) {
  auto chart = smallChart();
  chart[1] = withOpening(chart[1], 999, 0);  // a parent that does not match its leaves
  chart[0] = withOpening(chart[0], 10, 0);   // and a leaf without its closing pair
  open(chart);
  user->pick("qor3.Li1", 0);
  user->click("qor3.an3");
  EXPECT_EQ(fileBytes(kZh3), encodeAll(chart));
  // Neither does a visit to another command.
  menu("cd17");
  user->click("qor3.an3");
  EXPECT_EQ(fileBytes(kZh3), encodeAll(chart));
}

TEST_F(BalancesTest, AClosingSideFlipsWithTheOpeningSide) {
  auto chart = smallChart();
  chart[0] = withClosing(withOpening(chart[0], 100, 0), 100, 0);
  open(chart);
  save(0, "", "100", "", "");
  user->click("qor3.an3");
  auto e = readRecord<ZhRecord>(kZh3, 1);
  EXPECT_EQ(e.openingDebit, 0);
  EXPECT_EQ(e.openingCredit, 100);
  EXPECT_EQ(e.closingDebit, 0);
  EXPECT_EQ(e.closingCredit, 100);
}

// The roll-up that posting uses again: only the parents' amounts change; the leaves
// and every flag stay byte for byte, the year-to-date pair of a parent stays when
// posting rolls up.
TEST(RollupTest, WritesOnlyTheAmountsOfParentsAndNeverAFlag) {
  TempDir dir;
  CurrentDir cwd(dir.path());
  auto chart = smallChart();
  chart[2] = withClosing(withMonth(withOpening(chart[2], 10, 0), 5, 1), 14, 0);
  chart[4] = withClosing(withMonth(withOpening(chart[4], 0, 3), 2, 0), 0, 1);
  chart[5] = withClosing(withMonth(chart[5], 0, 7), 0, 7);
  chart[9] = withClosing(withMonth(chart[9], 40, 0), 40, 0);
  chart[1] = withPrior(chart[1], 11, 12);
  chart[1].reserved94 = 77;
  const std::string path = "chart";
  for (size_t i = 0; i < chart.size(); ++i) putRecord(path, static_cast<int>(i + 1), chart[i]);

  Module1 m;
  m.files.open(kFileZH, path, ZhRecord::kLength);
  m.nextAccountRecord = static_cast<std::int16_t>(chart.size() + 1);
  rollUpParents(m, RollupScope::OpeningMonthClosing);
  m.files.close(kFileZH);

  auto e = chart;
  e[3] = withClosing(withMonth(withOpening(e[3], 0, 3), 2, 7), 0, 8);       // 100202
  e[1] = withClosing(withMonth(withOpening(e[1], 7, 0), 7, 8), 6, 0);       // 1002
  e[8] = withClosing(withMonth(withOpening(e[8], 0, 0), 40, 0), 40, 0);     // 6602
  for (size_t i = 0; i < chart.size(); ++i) {
    SCOPED_TRACE(chart[i].accountCode);
    EXPECT_EQ(recordBytes(path, ZhRecord::kLength, static_cast<int>(i + 1)), e[i].encode());
  }
}

TEST(RollupTest, NettingKeepsTheLargerSide) {
  double d = -1, c = -1;
  netToOneSide(300, 100, d, c);
  EXPECT_EQ(d, 200);
  EXPECT_EQ(c, 0);
  netToOneSide(100, 300, d, c);
  EXPECT_EQ(d, 0);
  EXPECT_EQ(c, 200);
  netToOneSide(100, 100, d, c);
  EXPECT_EQ(d, 0);
  EXPECT_EQ(c, 0);
}

// A save writes the leaf, the closing balances and the parents' roll-up: killed at any
// of its writes, the parents are rolled up with their leaf or the leaf is not saved.
TEST_F(BalancesTest, ASaveIsWholeAtEveryKillPoint) {
  open(smallChart());
  save(1, "100", "", "10", "1");  // 100201
  endProgram();
  KillPointCase c = killPointCase();
  c.lead = [&] {
    run();
    menu("cd13");
  };
  c.command = [&] { save(2, "200", "", "", ""); };  // 10020201
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 2);
  EXPECT_EQ(readChart()[1].openingDebit, 300);  // 1002 over 100201 and 10020201
}

}  // namespace
