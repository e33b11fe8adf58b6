// The inventory detail table on screen (641): rows in code order, cell formats and
// blanks, the totals row, scrolling and the exit.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/text.h"
#include "qor14_fixture.h"

namespace {

class DetailTableTest : public InventoryTest {
 protected:
  void processAndShow() {
    user->answer(plat::vbYes);
    menu("cd632");
    menu("cd641");
    ASSERT_EQ(shown(), "qor14");
  }
  std::string cell(int column, int row) {
    return user->caption("qor14.wq" + std::to_string(column) + "(" + std::to_string(row) + ")");
  }
};

TEST_F(DetailTableTest, RowsInCodeOrderWithTheirFormatsAndTotals) {
  startedBooks();
  writeMonth(2009, 3, {{"20", "乙", 2.5, 10}, {"3", "甲"}, {"7", "丙", 0, 0.00004}},
             {{1, "20", 1, 1234.5}, {4, "20", 1, 1.0}, {9, "20", -1, 2.0}, {3, "3", 2, 1.0}});
  runUnlocked();
  processAndShow();
  EXPECT_EQ(user->caption("qor14.wq15"), "2009");
  EXPECT_EQ(user->caption("qor14.wq16"), "3");
  // Item 3: only estimated receipts.
  EXPECT_EQ(cell(1, 1), "3");
  EXPECT_EQ(cell(4, 1), "");
  EXPECT_EQ(cell(6, 1), "          2");
  EXPECT_EQ(cell(7, 1), "          2.00");
  EXPECT_EQ(cell(12, 1), "          2");
  // Item 7: an amount of 0.00004 rounds away; nothing but code, name and unit.
  EXPECT_EQ(cell(1, 2), "7");
  EXPECT_EQ(cell(2, 2), "丙" + std::string(16, ' '));
  EXPECT_EQ(cell(3, 2), "个");
  for (int c = 4; c <= 13; ++c) EXPECT_EQ(cell(c, 2), "") << c;
  // Item 20: opening 2.5 worth 10, receipt 1 at 1234.50, sale 1, loss 1 at 2.
  EXPECT_EQ(cell(1, 3), "20");
  EXPECT_EQ(cell(4, 3), "        2.5");
  EXPECT_EQ(cell(5, 3), "         10.00");
  EXPECT_EQ(cell(8, 3), "          1");
  EXPECT_EQ(cell(9, 3), "          1");
  EXPECT_EQ(cell(10, 3), "         -1");
  EXPECT_EQ(cell(11, 3), "         -2.00");
  EXPECT_EQ(cell(12, 3), "        1.5");
  EXPECT_EQ(cell(5, 4), "");
  // Totals: grouped amounts and the two plain ones.
  EXPECT_EQ(user->caption("qor14.wq19"), "      1234.50");
  EXPECT_EQ(plat::trim(user->caption("qor14.wq17")), "10.00");
  EXPECT_EQ(plat::trim(user->caption("qor14.wq20")), "-2.00");
  EXPECT_EQ(user->caption("qor14.wq21").size(), 27u);
  user->click("qor14.aq1");
  EXPECT_EQ(shown(), "qor2");
}

TEST_F(DetailTableTest, FortyItemsScrollSixteenRows) {
  startedBooks();
  std::vector<ItemSpec> items;
  for (int i = 1; i <= 40; ++i) items.push_back({std::to_string(100 + i)});
  writeMonth(2009, 3, items, {});
  runUnlocked();
  processAndShow();
  auto& bar = user->get<plat::ScrollBar>("qor14.gd3");
  EXPECT_EQ(bar.min(), 16);
  EXPECT_EQ(bar.max(), 40);
  user->scroll("qor14.gd3", 40);
  EXPECT_EQ(cell(1, 1), "125");
  EXPECT_EQ(cell(1, 16), "140");
  user->scroll("qor14.gd3", 16);
  EXPECT_EQ(cell(1, 1), "101");
  user->click("qor14.aq1");
  menu("cd641");
  EXPECT_EQ(cell(1, 16), "116");
}

TEST_F(DetailTableTest, TheWindowHoldsTheWholeTableAndTheKeyboardLeavesIt) {
  startedBooks();
  std::vector<ItemSpec> items;
  for (int i = 1; i <= 40; ++i) items.push_back({std::to_string(100 + i)});
  writeMonth(2009, 3, items, {});
  runUnlocked();
  processAndShow();
  // The table's frame is the whole window: its scroll bar and exit lie inside it.
  plat::Form& w = user->window("qor14");
  const plat::Control& frame = user->control("qor14.fm3");
  EXPECT_EQ(w.width(), frame.width());
  for (const char* ref : {"qor14.gd3", "qor14.aq1", "qor14.dy3", "qor14.fm31"}) {
    const plat::Control& c = user->control(ref);
    EXPECT_LE(c.left() + c.width(), frame.width()) << ref;
    EXPECT_LE(c.top() + c.height(), frame.height()) << ref;
  }
  // The keys reach the table: the focus is on a control of it, PageDown scrolls a
  // page of its 16 rows (the last row in view comes first), Down a row, Tab reaches
  // the exit and Enter leaves.
  ASSERT_EQ(user->focusedRef(), "qor14.gd3");
  EXPECT_EQ(cell(1, 1), "101");
  user->key("qor14.gd3", plat::kKeyPageDown);
  EXPECT_EQ(cell(1, 1), "116");
  user->key("qor14.gd3", plat::kKeyDown);
  EXPECT_EQ(cell(1, 1), "117");
  user->key("qor14.gd3", plat::kKeyPageDown);
  EXPECT_EQ(cell(1, 1), "125") << "no further than the last item";
  for (int i = 0; i < 3 && user->focusedRef() != "qor14.aq1"; ++i) user->key(user->focusedRef(), plat::kKeyTab);
  ASSERT_EQ(user->focusedRef(), "qor14.aq1");
  user->key("qor14.aq1", plat::kKeyReturn);
  EXPECT_EQ(shown(), "qor2");
  // Back in the other commands the window has its usual width again.
  menu("cd62");
  EXPECT_EQ(user->window("qor14").width(), 12000);
}

}  // namespace
