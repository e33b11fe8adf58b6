// The ledger window's selection lists under each of its seven commands, the hand-over
// of an account to the comparison tables, and back and exit.
#include <gtest/gtest.h>

#include "books_fixture.h"
#include "platform/text.h"

namespace {

// Level one A (journal) | B (journal flag on the parent) > B1 (journal), B2 > B21 |
// C (units) | D (items) > D1.
std::vector<ZhRecord> listChart() {
  // The third and fourth arguments of account() set the flags used by the lists. Under cd45, 1001
  // and 100201 carry "R" and are listed as journal accounts, and both are left out of the detail
  // list.
  return {account("1001", "库存现金", " ", "R"),  account("1002", "银行存款", " ", "R"),
          account("100201", "工商银行", " ", "R"), account("100202", "建设银行"),
          account("10020201", "人民币户"),        account("1122", "应收账款", "x"),
          account("6602", "管理费用", "z"),        account("660201", "办公费", "z")};
}

// Record 1 of lbfs gets the company name before the chart is written. The window shows it in wb10,
// and the test trims it, so it may come back padded.
class BooksListsTest : public BooksTest {
 protected:
  void SetUp() override {
    startedBooks();
    auto first = readRecord<LbfsRecord>(kLbfs, 1);
    first.companyOrSummary = "测试公司";
    putRecord(kLbfs, 1, first);
    setPeriod(1, 2009, 3, listChart());
  }
};

TEST_F(BooksListsTest, EveryCommandListsItsCandidates) {
  installManagement({item(unit("01", "华东公司", 100), "A1", "办公用品", "660201", 300, 100),
                     item(unit("02", "张三", 0), "B2", "纸张", "9999")},
                    2, 2);
  struct Case {
    const char* entry;
    std::vector<std::string> lines;
    const char* listCaption;
    const char* title;
  };
  // By this chart, cd42 lists the four-digit accounts and CD32 only those that have children
  // (1002, 6602). cd33 lists only level-two accounts with children (100202). Detail and journal
  // lists pad the code to eight places.
  const Case cases[] = {
      {"cd42", {"1001  库存现金", "1002  银行存款", "1122  应收账款", "6602  管理费用"}, "总分类账户:", " 总分类账"},
      {"cd44", {"10020201 银行存款-建设银行-人民币户", "1122     应收账款", "660201   管理费用-办公费"},
       "明细分类账账户:", "明细分类账"},
      {"cd45", {"1001     库存现金", "100201   银行存款-工商银行"}, "日记账账户:", " 日 记 账"},
      {"cd412", {"01   华东公司        ", "02   张三          "}, "应收应付管理单位:", "应收应付辅助账"},
      {"cd414", {"A1   办公费-办公用品        ", "B2   纸张          "}, "管理项目:", " 辅 助 账"},
      {"CD32", {"1002     银行存款", "6602     管理费用"}, "设明细分类的总分类账户(对照表):", ""},
      {"cd33", {"100202   银行存款-建设银行"}, "设三级账户的明细分类账户(对照表):", ""},
  };
  run();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    menu(c.entry);
    ASSERT_EQ(shown(), "qor5");
    EXPECT_EQ(listEntries("qor5.bk"), c.lines);
    EXPECT_EQ(caption("bq"), c.listCaption);
    // The comparison-table commands have an empty title, so bt1 is not checked for them.
    if (*c.title) {
      EXPECT_EQ(caption("bt1"), c.title);
    }
    EXPECT_EQ(user->text("qor5.wb10"), state().companyName);
    EXPECT_EQ(plat::trim(state().companyName), "测试公司");
    // Only the auxiliary commands cd412 and cd414 blank the year and month captions and swap bb4
    // for bb1 and wb0[7].
    const bool aux = std::string(c.entry) == "cd412" || std::string(c.entry) == "cd414";
    EXPECT_EQ(caption("bq36"), aux ? "" : "2009");
    EXPECT_EQ(caption("bq38"), aux ? "" : "3");
    EXPECT_EQ(qor5().bb4.visible(), !aux);
    EXPECT_EQ(qor5().bb1.visible(), aux);
    EXPECT_EQ(qor5().wb0[7].visible(), aux);
    EXPECT_EQ(user->visible("qor5.dy2"), std::string(c.entry) == "cd42" || std::string(c.entry) == "cd44");
    EXPECT_EQ(user->visible("qor5.bq37"), std::string(c.entry) == "cd42");
    // Leaving through an3 must show qor2 with an empty list, so the next menu() fills it afresh.
    user->click("qor5.an3");
    ASSERT_EQ(shown(), "qor2");
    EXPECT_TRUE(listEntries("qor5.bk").empty());
  }
  EXPECT_EQ(qor5().bq37.caption(), "总分类账从选择的管理年月开始，至本年12月或当前月结止。 ");
}

// Entries count from 1, so nextAuxEntry 4 means three entries: 1001, 100201 and 100202. Entry 2
// keeps chart record 3 and its unrounded 0.004 credit.
TEST_F(BooksListsTest, WorkListsBehindTheDetailList) {
  setPeriod(1, 2009, 3,
            {account("1001", "库存现金"), withOpening(account("1002", "银行存款"), 800, 0),
             withOpening(account("100201", "工商银行"), 500, 0.004),
             withOpening(account("100202", "建设银行"), 300, 0)});
  open("cd44");
  const Qor5& q = qor5();
  EXPECT_EQ(q.nextAuxEntry, 4);
  EXPECT_EQ(q.listedAccounts.at(2).code, "100201");
  EXPECT_EQ(q.entryRecordNumbers.at(2), 3);
  EXPECT_EQ(q.listedAccounts.at(2).openingDebit, 500);
  EXPECT_EQ(q.listedAccounts.at(2).openingCredit, 0.004);
  EXPECT_EQ(q.entryFullNames.at(3), "银行存款-建设银行");
}

// Continuous mode reads as 88. It hides dy2 (print all) under cd44 only, and cd42 still shows it.
TEST_F(BooksListsTest, ContinuingMonthsHidePrintAllOfTheDetailLedger) {
  setPeriod(2, 2009, 4, listChart());
  run();
  chooseMonth(0, true);
  EXPECT_EQ(state().continuousMonthsMode, 88);
  menu("cd44");
  EXPECT_EQ(listEntries("qor5.bk").size(), 3u);
  EXPECT_FALSE(user->visible("qor5.dy2"));
  user->click("qor5.an3");
  menu("cd42");
  EXPECT_TRUE(user->visible("qor5.dy2"));
}

// nextVoucherRecord 1 means the month has no voucher lines, yet both journal accounts are still
// listed.
TEST_F(BooksListsTest, AMonthWithoutVoucherLinesListsAsUsual) {
  open("cd45");
  EXPECT_EQ(state().nextVoucherRecord, 1);
  EXPECT_EQ(listEntries("qor5.bk").size(), 2u);
}

// Exit clears the first eight slots of both entry arrays and restores the ledger columns.
// nextAuxEntry stays at 3, the slot after the two units.
TEST_F(BooksListsTest, ExitEmptiesTheListsAndUndoesTheAuxiliaryColumns) {
  installManagement({unit("01", "华东公司", 100), unit("02", "张三", 0)}, 2, 0);
  open("cd412");
  user->click("qor5.an3");
  Qor5& q = qor5();
  EXPECT_TRUE(q.bb4.visible());
  EXPECT_TRUE(q.bb5.visible());
  EXPECT_FALSE(q.bb1.visible());
  EXPECT_FALSE(q.bb3.visible());
  EXPECT_FALSE(q.wb0[1].visible());
  EXPECT_EQ(q.nextAuxEntry, 3);
  for (long i = 1; i <= 8; ++i) {
    EXPECT_EQ(q.managementEntries.at(i).code, "") << i;
    EXPECT_EQ(q.listedAccounts.at(i).code, "") << i;
  }
  EXPECT_EQ(q.managementEntries.at(1).openingBalance, 0);
  EXPECT_EQ(q.unitAddresses.at(1), "");
  // The next command lists its own entries once.
  menu("cd42");
  EXPECT_EQ(listEntries("qor5.bk").size(), 4u);
}

// A stand-in for the comparison-table window: it notes the account it was given and
// its exit returns to the ledger window.
class Qor9Stub : public plat::Form {
 public:
  // Each activation records the account handed over as "code|name". an1 hides the stub and shows
  // qor5 again.
  Qor9Stub(plat::Application& a, Module1& m) : plat::Form(a, "qor9"), m_(m) {
    Activate = [this] { seen.push_back(m_.accountForComparison.code + "|" + m_.accountForComparison.name); };
    an1.Click = [this] {
      hide();
      app().show("qor5");
    };
  }
  plat::CommandButton an1{*this, "an1", "退 出"};
  std::vector<std::string> seen;

 private:
  Module1& m_;
};

// pick(1) under CD32 is 6602. The list is empty while qor9 is up and comes back with its two
// entries, not doubled.
TEST_F(BooksListsTest, AccountsGoToTheComparisonTablesAndTheListComesBackOnce) {
  run();
  Module1& m = state();
  app().registerForm("qor9", [&m](plat::Application& a) { return std::make_unique<Qor9Stub>(a, m); });
  menu("CD32");
  pick(1);
  ASSERT_EQ(shown(), "qor9");
  EXPECT_TRUE(listEntries("qor5.bk").empty());
  EXPECT_EQ(m.commandCode, 32);
  user->click("qor9.an1");
  ASSERT_EQ(shown(), "qor5");
  EXPECT_EQ(listEntries("qor5.bk"), (std::vector<std::string>{"1002     银行存款", "6602     管理费用"}));
  pick(0);
  user->click("qor9.an1");
  EXPECT_EQ(listEntries("qor5.bk").size(), 2u);
  auto& stub = static_cast<Qor9Stub&>(app().form("qor9"));
  EXPECT_EQ(stub.seen, (std::vector<std::string>{"6602|管理费用", "1002|银行存款"}));

  // Under 33 the level-two account's own name goes over.
  user->click("qor5.an3");
  // Under cd33, index 0 is 100202, and only its own name is passed, not the joined full name.
  menu("cd33");
  pick(0);
  EXPECT_EQ(stub.seen.back(), "100202|建设银行");
}

// The arrow and page keys only move through the accounts; Enter hands the selected
// one to the comparison tables, or opens its ledger, as a click does.
TEST_F(BooksListsTest, TheKeysMoveThroughTheAccountsAndEnterActsAsAClick) {
  run();
  Module1& m = state();
  app().registerForm("qor9", [&m](plat::Application& a) { return std::make_unique<Qor9Stub>(a, m); });
  menu("CD32");
  // With two entries the index goes Down 1, Down stays 1, Home 0, End 1, PageUp 0, Down 1, so
  // Enter hands over 6602.
  for (int k : {plat::kKeyDown, plat::kKeyDown, plat::kKeyHome, plat::kKeyEnd, plat::kKeyPageUp, plat::kKeyDown})
    user->key("qor5.bk", k);
  ASSERT_EQ(shown(), "qor5") << "the keys only move";
  EXPECT_EQ(user->get<plat::ListBox>("qor5.bk").listIndex(), 1);
  user->key("qor5.bk", plat::kKeyReturn);
  ASSERT_EQ(shown(), "qor9");
  EXPECT_EQ(static_cast<Qor9Stub&>(app().form("qor9")).seen, (std::vector<std::string>{"6602|管理费用"}));
  user->click("qor9.an1");
  user->click("qor5.an3");

  // Two Downs reach index 2 (660201). Enter then hides the list and shows the book frame fm1.
  menu("cd44");
  user->key("qor5.bk", plat::kKeyDown);
  user->key("qor5.bk", plat::kKeyDown);
  EXPECT_TRUE(user->visible("qor5.bk")) << "the list stays";
  user->key("qor5.bk", plat::kKeyReturn);
  EXPECT_FALSE(user->visible("qor5.bk"));
  EXPECT_TRUE(user->visible("qor5.fm1"));
}

}  // namespace
