// The chart window under 会计科目增删 (command 11): the account list, adding,
// renaming and deleting accounts with their refusals, and the chart file written
// whole.
#include <gtest/gtest.h>

#include "accounting_fixture.h"
#include "platform/files.h"
#include "support/kill_points.h"

namespace {

class ChartTest : public AccountingTest {
 protected:
  void SetUp() override { startedBooks(); }

  // A run with the chart (and voucher lines) installed, showing command 11.
  void open(const std::vector<ZhRecord>& chart, const std::vector<PzRecord>& lines = {}) {
    endProgram();
    installChart(chart);
    installVoucherLines(lines);
    run();
    menu("cd11");
    ASSERT_EQ(shown(), "qor3");
  }
  void add(const std::string& code, const std::string& name) {
    enter("qor3.wb2", code);
    enter("qor3.wb1", name);
    user->click("qor3.an1");
  }
  // Chooses the list entry of an account and presses 删 除.
  void remove(int entry) {
    user->pick("qor3.Li1", entry);
    user->click("qor3.an4");
  }
  LbfsRecord period1() { return readRecord<LbfsRecord>(kLbfs, 1); }
  // lbfs as it was with record 1's account count (and step-back lock) changed.
  static std::string lbfsWith(const std::string& before, int nextAccount, int blocked) {
    auto r = LbfsRecord::decode(before.substr(0, LbfsRecord::kLength));
    r.nextAccountRecord = static_cast<std::int16_t>(nextAccount);
    r.reverseCarryBlocked = static_cast<std::int16_t>(blocked);
    return r.encode() + before.substr(LbfsRecord::kLength);
  }
};

std::vector<ZhRecord> without(std::vector<ZhRecord> chart, size_t from, size_t count) {
  chart.erase(chart.begin() + static_cast<long>(from), chart.begin() + static_cast<long>(from + count));
  return chart;
}

TEST_F(ChartTest, ListShowsEveryAccountWithItsAncestorsNames) {
  open(smallChart());
  EXPECT_EQ(listEntries("qor3.Li1"),
            (std::vector<std::string>{"1001     库存现金", "1002     银行存款",
                                      "100201   银行存款-工商银行", "100202   银行存款-建设银行",
                                      "10020201 银行存款-建设银行-人民币户",
                                      "10020202 银行存款-建设银行-美元户", "1122     应收账款",
                                      "2202     应付账款", "6602     管理费用",
                                      "660201   管理费用-办公费", "660202   管理费用-差旅费"}));
  EXPECT_EQ(user->caption("qor3"), "会计账务管理");
  EXPECT_EQ(user->caption("qor3.bq9"), "点击列表会计科目可以修改或删除：");
  EXPECT_EQ(user->caption("qor3.bb2"), "2009");
  EXPECT_EQ(user->caption("qor3.bb3"), "3");
  EXPECT_TRUE(user->visible("qor3.an4"));
  EXPECT_TRUE(user->visible("qor3.dy1"));
  EXPECT_FALSE(user->visible("qor3.wb3"));
  EXPECT_FALSE(user->visible("qor3.dx1"));
  EXPECT_FALSE(user->visible("qor3.Fm2"));
}

// What is typed at once, before any click, is the code of a new account: Enter leads
// from the code to the name and to 保 存.
TEST_F(ChartTest, TypingAtOnceAddsAnAccount) {
  open(smallChart());
  ASSERT_EQ(user->focusedRef(), "qor3.wb2");
  for (const char* typed : {"100203\n", "农业银行\n", "\n"}) user->type(user->focusedRef(), typed);
  auto expected = smallChart();
  expected.insert(expected.begin() + 6, account("100203", "农业银行"));
  EXPECT_EQ(fileBytes(kZh3), encodeAll(expected));
  EXPECT_EQ(listEntries("qor3.Li1").size(), 12u);
}

// In the list the arrow and page keys walk the accounts, each shown in the boxes, and
// the keys stay in the list; Enter chooses the account as a click does.
TEST_F(ChartTest, TheKeysWalkTheListAndEnterChoosesAsAClickDoes) {
  open(smallChart());
  user->focus("qor3.Li1");
  const auto& list = user->get<plat::ListBox>("qor3.Li1");
  struct Step {
    int key;
    int index;
    const char* code;
  };
  const Step steps[] = {{plat::kKeyDown, 0, "1001"},      {plat::kKeyDown, 1, "1002"},
                        {plat::kKeyDown, 2, "100201"},    {plat::kKeyUp, 1, "1002"},
                        {plat::kKeyPageDown, 10, "660202"}, {plat::kKeyPageUp, 0, "1001"},
                        {plat::kKeyEnd, 10, "660202"},    {plat::kKeyHome, 0, "1001"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.key);
    user->key("qor3.Li1", s.key);
    EXPECT_EQ(list.listIndex(), s.index);
    EXPECT_EQ(user->text("qor3.wb2"), s.code);
    EXPECT_EQ(user->focusedRef(), "qor3.Li1");
  }
  user->key("qor3.Li1", plat::kKeyDown);
  user->key("qor3.Li1", plat::kKeyReturn);
  EXPECT_EQ(user->text("qor3.wb2"), "1002");
  EXPECT_EQ(user->text("qor3.wb1"), "银行存款");
  EXPECT_EQ(user->focusedRef(), "qor3.an4");
}

TEST_F(ChartTest, AddingSortsTheNewAccountIntoTheChartFile) {
  open(smallChart());
  const std::string lbfsBefore = fileBytes(kLbfs);
  add("100203", "农业银行");

  EXPECT_EQ(fileBytes(kLbfs), lbfsWith(lbfsBefore, 13, -1));
  auto expected = smallChart();
  expected.insert(expected.begin() + 6, account("100203", "农业银行"));
  EXPECT_EQ(fileBytes(kZh3), encodeAll(expected));
  EXPECT_EQ(period1().nextAccountRecord, 13);
  EXPECT_EQ(period1().reverseCarryBlocked, -1);
  EXPECT_EQ(state().nextAccountRecord, 13);
  auto entries = listEntries("qor3.Li1");
  ASSERT_EQ(entries.size(), 12u);
  EXPECT_EQ(entries[6], "100203   银行存款-农业银行");
  EXPECT_EQ(user->text("qor3.wb2"), "");
  EXPECT_EQ(user->text("qor3.wb1"), "");
  EXPECT_EQ(user->focusedRef(), "qor3.wb2");

  // A level-one account is checked only for its length and for being new.
  add("9001", "");
  expected.push_back(account("9001", ""));
  EXPECT_EQ(fileBytes(kZh3), encodeAll(expected));
  EXPECT_EQ(user->caption("qor3.bq5"), " ");
}

TEST_F(ChartTest, AddingRewritesEveryNameAsItsFirstElevenCharacters) {
  auto chart = smallChart();
  chart[0].accountName = " 现金 ";
  chart[1].accountName = "ABCDEFGHIJKLMNOP";
  open(chart);
  add("1003", "存放中央银行款项");
  auto expected = smallChart();
  expected[0].accountName = "现金";
  expected[1].accountName = "ABCDEFGHIJK";
  expected.insert(expected.begin() + 6, account("1003", "存放中央银行款项"));
  EXPECT_EQ(fileBytes(kZh3), encodeAll(expected));
}

TEST_F(ChartTest, UnderAParentWithSubAccountsAnAccountIsAddedWhateverItsAmounts) {
  auto chart = smallChart();
  chart[1] = withOpening(chart[1], 500, 0);
  open(chart);
  add("100299", "其他银行");
  auto expected = chart;
  expected.insert(expected.begin() + 6, account("100299", "其他银行"));
  EXPECT_EQ(fileBytes(kZh3), encodeAll(expected));
}

TEST_F(ChartTest, RefusedCodesLeaveTheChartAsItWas) {
  struct Case {
    const char* what;
    std::vector<ZhRecord> chart;
    std::vector<PzRecord> lines;
    const char* code;
    const char* status;
  };
  auto used = smallChart();
  used[0] = withOpening(used[0], 0.01, 0);
  auto usedMonth = smallChart();
  usedMonth[0] = withMonth(usedMonth[0], 0, 0.006);
  const Case cases[] = {
      {"length", smallChart(), {}, "12345", Qor3::kCodeLengthWrong},
      {"length 7", smallChart(), {}, "1002011", Qor3::kCodeLengthWrong},
      {"existing", smallChart(), {}, "1001", Qor3::kCodeExists},
      {"no level-one parent", smallChart(), {}, "100301", Qor3::kParentMissing},
      {"no level-two parent", smallChart(), {}, "10020301", Qor3::kParentMissing},
      {"parent with an opening balance", used, {}, "100101", Qor3::kParentUsed},
      {"parent with a month amount", usedMonth, {}, "100101", Qor3::kParentUsed},
      {"parent named by a voucher line", smallChart(), {voucherLine("1122", 100, 0)}, "112201",
       Qor3::kParentUsed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.chart, c.lines);
    const std::string before = fileBytes(kZh3);
    // The code box checks length and novelty when it is left; the parent is checked
    // by 保 存. Either way the status shows until the code box is left again.
    enter("qor3.wb2", c.code);
    const std::string atCode = user->caption("qor3.bq5");
    enter("qor3.wb1", "新账户");
    user->click("qor3.an1");
    const std::string atSave = user->caption("qor3.bq5");
    EXPECT_EQ(atCode == " " ? atSave : atCode, c.status);
    EXPECT_EQ(fileBytes(kZh3), before);
    EXPECT_EQ(period1().nextAccountRecord, 12);
    EXPECT_EQ(period1().reverseCarryBlocked, 0);
    EXPECT_EQ(user->text("qor3.wb1"), "");
    EXPECT_EQ(user->text("qor3.wb2"), "");
    EXPECT_EQ(listEntries("qor3.Li1").size(), 11u);
  }
}

// The code box holds no more than the 8 bytes of the code field: a sub-account code
// that would not fit is the level-one code again, and refused as existing.
TEST_F(ChartTest, DoubleByteCodesAreComparedAsStored) {
  open(smallChart());
  add("现金科目", "现金");
  EXPECT_EQ(listEntries("qor3.Li1").size(), 12u);
  enter("qor3.wb2", "现金科目01");
  EXPECT_EQ(user->caption("qor3.bq5"), Qor3::kCodeExists);
  EXPECT_EQ(user->text("qor3.wb2"), "");
  EXPECT_EQ(listEntries("qor3.Li1").size(), 12u);
}

TEST_F(ChartTest, AFirstSubAccountNeedsAParentWithoutAmountsInCents) {
  auto chart = smallChart();
  chart[0] = withOpening(chart[0], 0.004, 0);
  open(chart);
  add("100101", "零钱");
  auto expected = chart;
  expected.insert(expected.begin() + 1, account("100101", "零钱"));
  EXPECT_EQ(fileBytes(kZh3), encodeAll(expected));
  EXPECT_EQ(user->caption("qor3.bq5"), " ");
}

TEST_F(ChartTest, RenamingChangesTheOneName) {
  open(smallChart());
  const std::string lbfsBefore = fileBytes(kLbfs);
  user->pick("qor3.Li1", 2);
  EXPECT_EQ(user->text("qor3.wb2"), "100201");
  EXPECT_EQ(user->text("qor3.wb1"), "工商银行");
  EXPECT_EQ(user->focusedRef(), "qor3.Li1");  // a click keeps the keys in the list
  user->retype("qor3.wb1", "工行");
  user->click("qor3.an1");

  auto expected = smallChart();
  expected[2].accountName = "工行";
  EXPECT_EQ(fileBytes(kZh3), encodeAll(expected));
  EXPECT_EQ(listEntries("qor3.Li1")[2], "100201   银行存款-工行");
  EXPECT_EQ(fileBytes(kLbfs), lbfsBefore);
  EXPECT_EQ(period1().nextAccountRecord, 12);
  EXPECT_EQ(period1().reverseCarryBlocked, 0);
  EXPECT_EQ(user->text("qor3.wb1"), "");
  EXPECT_EQ(user->focusedRef(), "qor3.wb2");
}

TEST_F(ChartTest, LeavingTheCodeBoxEndsTheChoice) {
  open(smallChart());
  user->pick("qor3.Li1", 2);
  user->focus("qor3.wb2");
  user->focus("qor3.wb1");  // the chosen code again is a new entry of an existing code
  EXPECT_EQ(user->caption("qor3.bq5"), Qor3::kCodeExists);
  EXPECT_EQ(qor3().accountChosen, 0);
  const std::string before = fileBytes(kZh3);
  user->click("qor3.an4");  // nothing chosen: nothing deleted
  EXPECT_EQ(fileBytes(kZh3), before);
}

// The records a deletion leaves behind the new last account, blank: as never written.
std::string blankAccounts(int n) { return std::string(static_cast<size_t>(n) * ZhRecord::kLength, '\0'); }

TEST_F(ChartTest, DeletingAParentRemovesItsSubAccountsAndBlanksTheRecordsItLeaves) {
  open(smallChart());
  const std::string lbfsBefore = fileBytes(kLbfs);
  user->answer(plat::vbYes);
  remove(3);  // 100202 with 10020201 and 10020202
  EXPECT_EQ(fileBytes(kLbfs), lbfsWith(lbfsBefore, 9, 0));
  user->expectMsgBox("确实要删除吗？", "警示：若是上级账户同时删除所属明细账户");
  EXPECT_EQ(dialogs.lastMsgBox()->style, plat::vbYesNo + plat::vbDefaultButton2);

  // Records 9 to 11, which held 6602, 660201 and 660202 before they moved up, blank.
  EXPECT_EQ(fileBytes(kZh3), encodeAll(without(smallChart(), 3, 3)) + blankAccounts(3));
  EXPECT_EQ(period1().nextAccountRecord, 9);
  EXPECT_EQ(state().nextAccountRecord, 9);
  EXPECT_EQ(period1().reverseCarryBlocked, 0);
  EXPECT_EQ(listEntries("qor3.Li1").size(), 8u);
  EXPECT_EQ(user->focusedRef(), "qor3.wb2");
}

TEST_F(ChartTest, TheRecordsOfDeletedLastAccountsAreBlankAndAnAdditionReusesThem) {
  open(smallChart());
  user->answer(plat::vbYes);
  remove(8);  // 6602 with 660201 and 660202, the last three records

  const auto kept = without(smallChart(), 8, 3);
  EXPECT_EQ(fileBytes(kZh3), encodeAll(kept) + blankAccounts(3));
  EXPECT_EQ(period1().nextAccountRecord, 9);

  // A new account takes the first blank record, without any flag of what was there.
  add("9001", "待处理");
  auto expected = kept;
  expected.push_back(account("9001", "待处理"));
  EXPECT_EQ(fileBytes(kZh3), encodeAll(expected) + blankAccounts(2));
  EXPECT_EQ(period1().nextAccountRecord, 10);
}

TEST_F(ChartTest, DeletingALevelThreeAccountRemovesItAlone) {
  open(smallChart());
  user->answer(plat::vbYes);
  remove(4);  // 10020201
  EXPECT_EQ(fileBytes(kZh3), encodeAll(without(smallChart(), 4, 1)) + blankAccounts(1));
  EXPECT_EQ(period1().nextAccountRecord, 11);
}

TEST_F(ChartTest, AnAccountWhoseOpeningSidesOffsetCanBeDeleted) {
  auto chart = smallChart();
  chart[0] = withOpening(chart[0], 100, 100);
  open(chart);
  user->answer(plat::vbYes);
  remove(0);
  EXPECT_EQ(period1().nextAccountRecord, 11);
  EXPECT_EQ(readRecord<ZhRecord>(kZh3, 1).accountCode, "1002    ");
}

TEST_F(ChartTest, DeletionIsRefusedWhileAnAccountBeingDeletedIsUsed) {
  struct Case {
    const char* what;
    std::vector<ZhRecord> chart;
    std::vector<PzRecord> lines;
    std::vector<PzRecord> aprilLines;  // entered in advance by pre-processing
    int entry;
    const char* status;
  };
  auto offsetting = smallChart();
  offsetting[4] = withOpening(offsetting[4], 100, 0);
  offsetting[5] = withOpening(offsetting[5], 0, 100);
  auto ownAmount = smallChart();
  ownAmount[9] = withPrior(ownAmount[9], 0, 20);
  const Case cases[] = {
      {"sub-accounts with offsetting balances", offsetting, {}, {}, 1, Qor3::kAccountUsed},
      {"a sub-account with a year-to-date amount", ownAmount, {}, {}, 8, Qor3::kAccountUsed},
      {"the account itself with a year-to-date amount", ownAmount, {}, {}, 9, Qor3::kAccountUsed},
      {"a voucher line of the month on a sub-account", smallChart(),
       {linked(voucherLine("1001", 0, 5), 1), linked(voucherLine("660201", 5, 0), 2)}, {}, 8,
       Qor3::kAccountHasVouchers},
      {"a voucher line entered in advance for April", smallChart(), {},
       {voucherLine("10020202", 8, 0)}, 3, Qor3::kAccountHasVouchers},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    endProgram();
    if (!c.aprilLines.empty()) installVoucherLines(c.aprilLines, kPz4, 2);
    open(c.chart, c.lines);
    const std::string before = fileBytes(kZh3);
    const size_t dialogsBefore = dialogs.shown().size();
    remove(c.entry);
    EXPECT_EQ(user->caption("qor3.bq5"), c.status);
    EXPECT_EQ(dialogs.shown().size(), dialogsBefore);  // refused before the question
    EXPECT_EQ(fileBytes(kZh3), before);
    EXPECT_EQ(period1().nextAccountRecord, 12);
    EXPECT_EQ(user->text("qor3.wb2"), "");
    EXPECT_EQ(qor3().accountChosen, 0);
    plat::deleteFile(kPz4);
    auto april = readRecord<LbfsRecord>(kLbfs, 2);
    april.nextVoucherRecord = 0;
    putRecord(kLbfs, 2, april);
  }
}

TEST_F(ChartTest, AnsweringNoDeletesNothing) {
  open(smallChart());
  const std::string before = fileBytes(kZh3);
  user->answer(plat::vbNo);
  remove(1);
  EXPECT_EQ(fileBytes(kZh3), before);
  EXPECT_EQ(user->text("qor3.wb1"), "");
  EXPECT_EQ(user->text("qor3.wb2"), "");
  EXPECT_EQ(listEntries("qor3.Li1").size(), 11u);
}

TEST_F(ChartTest, AChartThatCannotBeReplacedStaysWhole) {
  open(smallChart());
  const std::string before = fileBytes(kZh3);
  plat::setWriteFaultHook([](size_t) { return false; });
  enter("qor3.wb2", "100203");
  enter("qor3.wb1", "农业银行");
  EXPECT_THROW(user->click("qor3.an1"), plat::FileError);
  plat::setWriteFaultHook(nullptr);
  EXPECT_EQ(fileBytes(kZh3), before);
  EXPECT_EQ(period1().nextAccountRecord, 12);
  EXPECT_EQ(readChart().size(), 11u);
  // The program leaves after a failed write; started again, it counts the old chart.
  endProgram();
  run();
  menu("cd11");
  EXPECT_EQ(state().nextAccountRecord, 12);
}

TEST_F(ChartTest, ExitReturnsToTheMainWindowAndEmptiesTheList) {
  open(smallChart());
  user->pick("qor3.Li1", 1);
  user->click("qor3.an3");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(qor3().Li1.listCount(), 0);
  EXPECT_FALSE(qor3().fm1.visible());
  EXPECT_FALSE(qor3().an4.visible());
  EXPECT_EQ(qor3().chartRows.size(), 0u);
  // Shown again for another command, the window sets itself up afresh.
  menu("cd17");
  EXPECT_EQ(shown(), "qor3");
  EXPECT_FALSE(user->visible("qor3.an4"));
  EXPECT_EQ(listEntries("qor3.Li1").size(), 6u);
}

// Adding and deleting an account replace ZH and change lbfs's count: killed at any of
// their writes, the chart and its count agree, before or after.
TEST_F(ChartTest, AddingAndDeletingAreWholeAtEveryKillPoint) {
  endProgram();
  installChart(smallChart());
  KillPointCase c = killPointCase();
  c.lead = [&] {
    run();
    menu("cd11");
  };
  c.command = [&] { add("100203", "农业银行"); };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 3);
  EXPECT_EQ(period1().nextAccountRecord, 13);
  c.command = [&] {
    user->answer(plat::vbYes);
    remove(3);
  };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 3);
  EXPECT_EQ(period1().nextAccountRecord, 10);
}

}  // namespace
