// The line grid of the document screen: the sixth line entered in row 5 with the
// grid scrolled, a line taken out through its emptied code, the item pick list, and
// a long stored document under the scroll bar.
#include <gtest/gtest.h>

#include <algorithm>

#include "inventory/costing/qor14_fixture.h"
#include "platform/text.h"

namespace {

class DocumentGridTest : public InventoryTest {
 protected:
  void month(const std::vector<LineSpec>& lines) {
    startedBooks();
    writeMonth(2009, 3, {{"1", "螺丝"}, {"2", "钢板"}, {"10", "铜线"}}, lines);
    runUnlocked();
    menu("cd631");
    ASSERT_EQ(shown(), "qor14");
  }
  void header(int type, const std::string& number) {
    user->click("qor14.wh1");
    user->pick("qor14.Li2", type - 1);
    user->type("qor14.wh3", "1");
    user->key("qor14.wh3", plat::kKeyReturn);
    user->type("qor14.wh4", number);
    user->key("qor14.wh4", plat::kKeyReturn);
    user->key("qor14.wh5", plat::kKeyReturn);
  }
  void line(int row, const std::string& code, const std::string& quantity) {
    const std::string box = "qor14.wa2" + std::to_string(row);
    ASSERT_EQ(user->focusedRef(), box);
    user->type(box, code);
    user->key(box, plat::kKeyReturn);
    const std::string q = "qor14.wa6(" + std::to_string(row) + ")", p = "qor14.wa7(" + std::to_string(row) + ")";
    ASSERT_EQ(user->focusedRef(), q);
    user->type(q, quantity);
    user->key(q, plat::kKeyReturn);
    ASSERT_EQ(user->focusedRef(), p);
    user->key(p, plat::kKeyReturn);
  }
  std::vector<std::string> numbers() {
    std::vector<std::string> v;
    for (int r = 1; r <= 5; ++r) v.push_back(user->caption("qor14.wa1(" + std::to_string(r) + ")"));
    return v;
  }
  std::vector<std::string> codes() {
    std::vector<std::string> v;
    for (int r = 1; r <= 5; ++r) v.push_back(user->text("qor14.wa2" + std::to_string(r)));
    return v;
  }
};

TEST_F(DocumentGridTest, SixthLineIsEnteredInRowFiveAndAnEmptiedCodeTakesALineOut) {
  month({});
  header(9, "A");
  const char* items[] = {"1", "2", "10", "1", "2", "10"};
  for (int n = 1; n <= 5; ++n) line(n, items[n - 1], std::to_string(n));
  // Five lines complete: the grid has scrolled by one, row 5 awaits line 6.
  EXPECT_EQ(numbers(), (std::vector<std::string>{"2", "3", "4", "5", "6"}));
  EXPECT_EQ(codes(), (std::vector<std::string>{"2", "10", "1", "2", ""}));
  line(5, items[5], "-6");
  EXPECT_EQ(numbers(), (std::vector<std::string>{"3", "4", "5", "6", "7"}));
  EXPECT_EQ(user->text("qor14.wa6(4)"), "-6");
  EXPECT_EQ(user->focusedRef(), "qor14.wa25");
  // Line 2 scrolled into row 1 and taken out.
  user->scroll("qor14.gd5", 6);
  ASSERT_EQ(user->caption("qor14.wa1(1)"), "2");
  user->retype("qor14.wa21", "");
  user->key("qor14.wa21", plat::kKeyDelete);
  user->key("qor14.wa21", plat::kKeyReturn);
  EXPECT_EQ(user->focusedRef(), "qor14.wa25");
  user->click("qor14.ah1");
  ASSERT_EQ(state().nextDocumentLineRecord, 6);
  const std::string chd = path("CHD", 2009, 3);
  const char* kept[] = {"1", "10", "1", "2", "10"};
  const double quantities[] = {1, 3, 4, 5, -6};
  for (int r = 1; r <= 5; ++r) {
    const ChdRecord l = record<ChdRecord>(chd, r);
    EXPECT_EQ(l.itemCode, code8(kept[r - 1])) << r;
    EXPECT_EQ(l.quantity, quantities[r - 1]) << r;
    EXPECT_EQ(l.documentType, 9);
    EXPECT_EQ(l.codeOrderLink, r);
  }
}

TEST_F(DocumentGridTest, ItemPickListFillsTheAwaitedLine) {
  month({});
  header(6, "P");
  ASSERT_EQ(user->focusedRef(), "qor14.wa21");
  auto& list = user->get<plat::ListBox>("qor14.Li8");
  ASSERT_EQ(list.listCount(), 3);
  // The first 6 characters of the name: two characters and four blanks.
  EXPECT_EQ(list.list(2), "10 铜线" + std::string(4, ' ') + " " + std::string(15, ' '));
  user->click("qor14.wa31");
  ASSERT_TRUE(list.visible());
  user->pick("qor14.Li8", 2);
  user->key("qor14.Li8", plat::kKeyReturn);
  EXPECT_FALSE(list.visible());
  EXPECT_EQ(user->text("qor14.wa21"), "10");
  EXPECT_EQ(user->caption("qor14.wa3(1)"), "铜线" + std::string(14, ' '));
  EXPECT_EQ(user->focusedRef(), "qor14.wa6(1)");
}

// Esc and Tab close the item list, take nothing and give the keys back to the pick
// box that opened it; Enter with no item chosen takes the first, as Down and Enter do.
TEST_F(DocumentGridTest, ItemPickListClosesOnEscAndEnterTakesTheFirstItem) {
  month({});
  header(6, "P");
  ASSERT_EQ(user->focusedRef(), "qor14.wa21");
  auto& list = user->get<plat::ListBox>("qor14.Li8");
  for (const int shift : {-1, 0, static_cast<int>(plat::kShift)}) {
    SCOPED_TRACE(shift < 0 ? "Esc" : shift ? "Shift+Tab" : "Tab");
    user->click("qor14.wa31");
    ASSERT_TRUE(list.visible());
    ASSERT_EQ(user->focusedRef(), "qor14.Li8");
    user->key("qor14.Li8", shift < 0 ? plat::kKeyEscape : plat::kKeyTab, std::max(shift, 0));
    EXPECT_FALSE(list.visible());
    EXPECT_EQ(user->text("qor14.wa21"), "");
    EXPECT_EQ(user->caption("qor14.wa3(1)"), "");
    EXPECT_EQ(user->focusedRef(), "qor14.wa31");
  }

  user->click("qor14.wa31");
  ASSERT_EQ(list.listIndex(), -1);
  user->key("qor14.Li8", plat::kKeyReturn);
  EXPECT_FALSE(list.visible());
  EXPECT_EQ(user->text("qor14.wa21"), "1");
  EXPECT_EQ(user->caption("qor14.wa3(1)"), "螺丝" + std::string(14, ' '));
  EXPECT_EQ(user->focusedRef(), "qor14.wa6(1)");
}

// With no item in the catalogue, Enter on the empty item list closes it and gives the
// keys back to the arrow that opened it, as Esc does.
TEST_F(DocumentGridTest, EnterOnAnEmptyItemListGivesTheKeysBackToItsArrow) {
  startedBooks();
  writeMonth(2009, 3, {}, {});
  runUnlocked();
  menu("cd631");
  header(6, "P");
  ASSERT_EQ(user->focusedRef(), "qor14.wa21");
  const auto& list = user->get<plat::ListBox>("qor14.Li8");
  user->click("qor14.wa31");
  ASSERT_TRUE(list.visible());
  ASSERT_EQ(list.listCount(), 0);
  user->key("qor14.Li8", plat::kKeyReturn);
  EXPECT_FALSE(list.visible());
  EXPECT_EQ(user->focusedRef(), "qor14.wa31");
  EXPECT_EQ(user->text("qor14.wa21"), "");
}

TEST_F(DocumentGridTest, LongStoredDocumentScrollsUnderItsBar) {
  std::vector<LineSpec> lines;
  for (int k = 1; k <= 7; ++k) lines.push_back({8, k % 2 ? "1" : "2", double(k), 1, 0.5, 0, 2, "9"});
  month(lines);
  user->pick("qor14.Li7", 0);
  auto& bar = user->get<plat::ScrollBar>("qor14.gd5");
  EXPECT_EQ(bar.min(), 5);
  EXPECT_EQ(bar.value(), 5);
  EXPECT_EQ(bar.max(), 7);
  EXPECT_EQ(numbers(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  // Seven lines of k × 1 + 0.5: 28 + 3.5.
  EXPECT_EQ(user->caption("qor14.wa10"), plat::alignRight("31.50", 14));
  EXPECT_EQ(user->caption("qor14.wa17"), plat::alignRight("3.50", 13));
  EXPECT_EQ(user->caption("qor14.wa29"), "");
  user->scroll("qor14.gd5", 7);
  EXPECT_EQ(numbers(), (std::vector<std::string>{"3", "4", "5", "6", "7"}));
  EXPECT_EQ(user->text("qor14.wa6(5)"), "7");
  EXPECT_EQ(user->caption("qor14.wa8(5)"), plat::alignRight("7.50", 14));
  // The type cannot change while a stored document is open.
  user->click("qor14.wh1");
  EXPECT_FALSE(user->get<plat::ListBox>("qor14.Li2").visible());
}

// A row's item arrow takes no typing; with the keys on it Enter, Space or Alt+Down
// open the item list as a click does.
TEST_F(DocumentGridTest, TheItemArrowTakesNoTypingAndOpensTheListFromTheKeys) {
  month({});
  header(6, "P");
  auto& list = user->get<plat::ListBox>("qor14.Li8");
  const std::string arrow = user->text("qor14.wa31");
  user->click("qor14.wa31");
  user->key("qor14.Li8", plat::kKeyEscape);
  ASSERT_EQ(user->focusedRef(), "qor14.wa31");
  user->type("qor14.wa31", "12");
  EXPECT_EQ(user->text("qor14.wa31"), arrow);
  EXPECT_EQ(user->text("qor14.wa21"), "");
  EXPECT_FALSE(list.visible());
  for (auto [key, shift] : {std::pair{plat::kKeySpace, 0}, std::pair{plat::kKeyDown, int(plat::kAlt)}}) {
    user->key("qor14.wa31", key, shift);
    EXPECT_TRUE(list.visible()) << key;
    user->key("qor14.Li8", plat::kKeyEscape);
    EXPECT_EQ(user->focusedRef(), "qor14.wa31");
  }
  user->key("qor14.wa31", plat::kKeyReturn);
  ASSERT_EQ(user->focusedRef(), "qor14.Li8");
  user->key("qor14.Li8", plat::kKeyReturn);
  EXPECT_EQ(user->text("qor14.wa21"), "1");
  EXPECT_EQ(user->caption("qor14.wa3(1)"), "螺丝" + std::string(14, ' '));
  EXPECT_EQ(user->focusedRef(), "qor14.wa6(1)");
}

}  // namespace
