// The list window under 凭证类别设置 (261) and 常用摘要库增删 (262): adding, the
// refusals, deleting and what lbfs holds after leaving.
#include <gtest/gtest.h>

#include "accounting_fixture.h"
#include "platform/text.h"

namespace {

class ListsTest : public AccountingTest {
 protected:
  void SetUp() override {
    startedBooks();
    const char* names[] = {"收款", "付款", "转账"};
    const std::int16_t last[] = {5, 7, 9};
    for (int i = 0; i < 3; ++i) {
      auto r = readRecord<LbfsRecord>(kLbfs, i + 1);
      r.categoryName = names[i];
      r.voucherNumberCounter = last[i];
      putRecord(kLbfs, i + 1, r);
    }
    setCount(1, 4);
    const char* phrases[] = {"提现", "报销差旅费", "收到货款"};
    for (int i = 0; i < 3; ++i) {
      auto r = readRecord<LbfsRecord>(kLbfs, i + 2);
      r.companyOrSummary = phrases[i];
      putRecord(kLbfs, i + 2, r);
    }
    setCount(2, 5);
  }
  static void setCount(int record, int next) {
    auto r = readRecord<LbfsRecord>(kLbfs, record);
    r.nextListRecord = static_cast<std::int16_t>(next);
    putRecord(kLbfs, record, r);
  }
  void open(const char* entry, const std::vector<PzRecord>& lines = {}) {
    installVoucherLines(lines);
    run();
    menu(entry);
    ASSERT_EQ(shown(), "qor6");
  }
  LbfsRecord lbfs(int n) { return readRecord<LbfsRecord>(kLbfs, n); }
  // What a record holds with only the fields of one list changed.
  static std::string withCategory(const std::string& bytes, const std::string& name, int last) {
    auto r = LbfsRecord::decode(bytes);
    r.categoryName = name;
    r.voucherNumberCounter = static_cast<std::int16_t>(last);
    return r.encode();
  }
  std::string recordOf(int n) { return recordBytes(kLbfs, LbfsRecord::kLength, n); }
};

TEST_F(ListsTest, CategoriesScreenListsTheCategories) {
  open("cd261");
  EXPECT_EQ(listEntries("qor6.bk1"), (std::vector<std::string>{"收款 ", "付款 ", "转账 "}));
  EXPECT_EQ(user->caption("qor6.bk3"), "    凭证类别");
  EXPECT_EQ(user->caption("qor6.bk2"), Qor6::kCategoryHint);
  EXPECT_EQ(user->caption("qor6.Label43"), "(点击列表项可以删除)");
  EXPECT_FALSE(user->visible("qor6.Fm1"));
  EXPECT_EQ(user->get<plat::TextBox>("qor6.bk4").maxLength(), 14);
}

TEST_F(ListsTest, ANewCategoryTakesItsFirstThreeCharacters) {
  open("cd261");
  const std::string record4 = recordOf(4);
  enter("qor6.bk4", "转账凭证");
  EXPECT_EQ(listEntries("qor6.bk1").back(), "转账凭");
  EXPECT_EQ(user->text("qor6.bk4"), "");
  EXPECT_EQ(state().nextVoucherCategory, 5);
  // It reaches lbfs at once with the count, so that a run ending in the window keeps it.
  EXPECT_EQ(recordOf(4), withCategory(record4, "转账凭", 0));
  EXPECT_EQ(lbfs(1).nextListRecord, 5);
  enter("qor6.bk4", "   ");  // nothing but blanks: nothing added
  EXPECT_EQ(listEntries("qor6.bk1").size(), 4u);
  user->click("qor6.an3");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(lbfs(1).nextListRecord, 5);
  EXPECT_EQ(lbfs(4).voucherNumberCounter, 0);
  EXPECT_EQ(lbfs(3).voucherNumberCounter, 9);
}

TEST_F(ListsTest, ACategoryOfAnExistingNameIsRefused) {
  open("cd261");
  const std::string before = fileBytes(kLbfs);
  enter("qor6.bk4", "收款");
  EXPECT_EQ(user->caption("qor6.bk2"), Qor6::kCategoryExists);
  EXPECT_EQ(user->text("qor6.bk4"), "");
  EXPECT_EQ(listEntries("qor6.bk1").size(), 3u);
  EXPECT_EQ(state().nextVoucherCategory, 4);
  EXPECT_EQ(fileBytes(kLbfs), before);
  // The next key brings the hint back.
  user->type("qor6.bk4", "现");
  EXPECT_EQ(user->caption("qor6.bk2"), Qor6::kCategoryHint);

  // A category is known by its first three characters.
  enter("qor6.bk4", "金A");
  const std::string record5 = recordOf(5);
  enter("qor6.bk4", "现金AB");
  EXPECT_EQ(user->caption("qor6.bk2"), Qor6::kCategoryExists);
  EXPECT_EQ(listEntries("qor6.bk1"), (std::vector<std::string>{"收款 ", "付款 ", "转账 ", "现金A"}));
  EXPECT_EQ(state().nextVoucherCategory, 5);
  EXPECT_EQ(recordOf(5), record5);
  EXPECT_EQ(plat::trim(lbfs(4).categoryName), "现金A");
}

TEST_F(ListsTest, DeletingTheMiddleCategoryMovesTheLastOneUp) {
  open("cd261");
  const std::string r1 = recordOf(1), r2 = recordOf(2), r3 = recordOf(3);
  user->answer(plat::vbOK);
  user->pick("qor6.bk1", 1);
  user->expectMsgBox("要删除吗？", "凭证类别");
  EXPECT_EQ(dialogs.lastMsgBox()->style, plat::vbOKCancel);
  EXPECT_EQ(listEntries("qor6.bk1"), (std::vector<std::string>{"收款 ", "转账 "}));
  EXPECT_EQ(state().nextVoucherCategory, 3);
  // Written at once, as leaving writes the list: a run ending in the window neither
  // brings the deleted category back nor lets an addition after it overwrite another.
  auto first = LbfsRecord::decode(withCategory(r1, "收款 ", 5));
  first.nextListRecord = 3;
  for (const bool left : {false, true}) {
    SCOPED_TRACE(left ? "left" : "in the window");
    if (left) user->click("qor6.an3");
    EXPECT_EQ(recordOf(1), first.encode());
    EXPECT_EQ(recordOf(2), withCategory(r2, "转账 ", 9));
    // Beyond the count, the name it held blank; its number counter as it was.
    auto third = LbfsRecord::decode(r3);
    setTextBytes(third, third.categoryName, "");
    EXPECT_EQ(recordOf(3), third.encode());
  }
}

TEST_F(ListsTest, ACategoryWithVouchersOfTheMonthStays) {
  open("cd261", {voucherLine("1001", 10, 0, " ", "", "付款"), voucherLine("1002", 0, 10, " ", "", "付款")});
  user->answer(plat::vbOK);
  user->pick("qor6.bk1", 1);
  EXPECT_EQ(user->caption("qor6.bk2"), Qor6::kCategoryInUse);
  EXPECT_EQ(listEntries("qor6.bk1").size(), 3u);
  EXPECT_EQ(state().nextVoucherCategory, 4);
  // Cancel changes nothing either; a category without vouchers can go.
  user->answer(plat::vbCancel);
  user->pick("qor6.bk1", 2);
  EXPECT_EQ(listEntries("qor6.bk1").size(), 3u);
  user->answer(plat::vbOK);
  user->pick("qor6.bk1", 0);
  EXPECT_EQ(listEntries("qor6.bk1"), (std::vector<std::string>{"付款 ", "转账 "}));
}

// Moving through a list with the arrow keys asks nothing and deletes nothing (no
// message box may come); Enter on the selected entry asks, and OK deletes it.
TEST_F(ListsTest, ArrowKeysOnlyMoveEnterDeletes) {
  struct Case {
    const char* entry;
    const char* title;
    std::vector<std::string> afterDeleting;  // the second entry deleted
  };
  const Case cases[] = {
      {"cd261", "凭证类别", {"收款", "转账"}},
      {"cd262", "常用摘要", {"提现", "收到货款"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    open(c.entry);
    const auto entries = listEntries("qor6.bk1");
    const std::string before = fileBytes(kLbfs);
    const size_t boxes = dialogs.shown().size();
    for (int k : {plat::kKeyDown, plat::kKeyDown, plat::kKeyUp, plat::kKeyEnd, plat::kKeyHome, plat::kKeyDown})
      user->key("qor6.bk1", k);
    EXPECT_EQ(user->get<plat::ListBox>("qor6.bk1").listIndex(), 1);
    EXPECT_EQ(dialogs.shown().size(), boxes);  // no question came
    EXPECT_EQ(listEntries("qor6.bk1"), entries);
    user->click("qor6.an3");
    EXPECT_TRUE(fileBytes(kLbfs) == before) << "leaving after the arrow keys changed lbfs";

    menu(c.entry);
    user->key("qor6.bk1", plat::kKeyDown);
    user->key("qor6.bk1", plat::kKeyDown);
    user->answer(plat::vbOK);
    user->key("qor6.bk1", plat::kKeyReturn);
    user->expectMsgBox("要删除吗？", c.title);
    std::vector<std::string> left;
    for (const std::string& e : listEntries("qor6.bk1")) left.push_back(plat::rtrim(e));
    EXPECT_EQ(left, c.afterDeleting);
    user->click("qor6.an3");
    endProgram();
  }
}

// The window opens, each time, with the keys in the box for a new entry: what is
// typed before any click is added with Enter.
TEST_F(ListsTest, TypingAtOnceAddsAnEntry) {
  for (const char* entry : {"cd261", "cd262"}) {
    SCOPED_TRACE(entry);
    open(entry);
    for (int opening = 1; opening <= 2; ++opening) {
      ASSERT_EQ(user->focusedRef(), "qor6.bk4") << "opening " << opening;
      const std::string typed = "现金" + std::to_string(opening);
      user->type(user->focusedRef(), typed + "\n");
      EXPECT_EQ(plat::rtrim(listEntries("qor6.bk1").back()), typed);
      // Left from the list: the next opening still takes the typing in the box.
      user->focus("qor6.bk1");
      user->click("qor6.an3");
      menu(entry);
    }
    user->click("qor6.an3");
    endProgram();
  }
}

TEST_F(ListsTest, SummariesAreAddedAndDeletedAtOnce) {
  open("cd262");
  EXPECT_EQ(user->caption("qor6.bk3"), "    常用摘要");
  EXPECT_EQ(user->caption("qor6.bk2"), " 常用摘要在14个字符以内");
  auto entries = listEntries("qor6.bk1");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(plat::trim(entries[1]), "报销差旅费");

  const std::string r2 = recordOf(2), r3 = recordOf(3), r4 = recordOf(4), r5 = recordOf(5);
  enter("qor6.bk4", "支付水电费");
  auto fifth = LbfsRecord::decode(r5);
  fifth.companyOrSummary = "支付水电费";
  EXPECT_EQ(recordOf(5), fifth.encode());
  EXPECT_EQ(state().nextCommonSummary, 6);

  user->answer(plat::vbOK);
  user->pick("qor6.bk1", 0);  // 提现
  user->expectMsgBox("要删除吗？", "常用摘要");
  EXPECT_EQ(listEntries("qor6.bk1").size(), 3u);
  user->click("qor6.an3");

  auto expect = [](const std::string& bytes, const std::string& phrase) {
    auto r = LbfsRecord::decode(bytes);
    r.companyOrSummary = phrase;
    return r;
  };
  auto second = expect(r2, "报销差旅费");
  second.nextListRecord = 5;
  EXPECT_EQ(recordOf(2), second.encode());
  EXPECT_EQ(recordOf(3), expect(r3, "收到货款").encode());
  EXPECT_EQ(recordOf(4), expect(r4, "支付水电费").encode());
  // The record the last summary moved up from is beyond the count, its summary blank.
  setTextBytes(fifth, fifth.companyOrSummary, "");
  EXPECT_EQ(recordOf(5), fifth.encode());
  EXPECT_EQ(state().nextCommonSummary, 5);
}

}  // namespace
