// The printed inventory detail table: head, item blocks, totals row, footer, pages.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/files.h"
#include "platform/text.h"
#include "qor14_fixture.h"

namespace {

class DetailPrintTest : public InventoryTest {
 protected:
  void showAndPrint() {
    user->answer(plat::vbYes);
    menu("cd632");
    menu("cd641");
    ASSERT_EQ(shown(), "qor14");
    user->answer(plat::vbYes);
    user->click("qor14.dy3");
    user->expectMsgBox("确实要打印吗？", "进销存明细表");
  }
  const plat::RecordingPrinter::Page& page(size_t i) { return printer.jobs().at(0).pages.at(i); }
  bool hasText(size_t pg, double x, double y, const std::string& s) {
    for (const auto& it : page(pg).items)
      if (it.kind == plat::RecordingPrinter::Item::Text && it.x1 == x && it.y1 == y && it.text == s) return true;
    return false;
  }
};

TEST_F(DetailPrintTest, OneItemBlockTotalsAndFooter) {
  startedBooks();
  writeMonth(2009, 3, {{"5", "螺丝钉子铆钉", 2, 2000}}, {{4, "5", 1, 3.0}});
  runUnlocked();
  showAndPrint();
  ASSERT_EQ(printer.jobs().size(), 1u);
  ASSERT_EQ(printer.jobs()[0].pages.size(), 1u);
  EXPECT_TRUE(hasText(0, 4300, 560, "存货进销存明细表"));
  EXPECT_TRUE(hasText(0, 5000, 1200, " 2009 年 3 月"));
  EXPECT_TRUE(hasText(0, 10000, 1200, "第 1 页"));
  EXPECT_TRUE(hasText(0, 3430, 1480, "期初库存数量"));
  EXPECT_TRUE(hasText(0, 3430, 1760, "期初金额"));
  // Quantity row in row 7, amount row in row 8.
  const double y7 = 7 * 280 + 80, y8 = 8 * 280 + 80;
  EXPECT_TRUE(hasText(0, 240, y7, "5"));
  EXPECT_TRUE(hasText(0, 1010, y7, "螺丝钉子铆"));
  EXPECT_TRUE(hasText(0, 3300, y7, "          2"));
  EXPECT_TRUE(hasText(0, 5900, y7, "          1"));
  EXPECT_TRUE(hasText(0, 9600, y7, "          1"));
  EXPECT_TRUE(hasText(0, 3300, y8, "      2,000.00"));
  EXPECT_TRUE(hasText(0, 5900, y8, "      1,000.00"));
  // Totals in row 9 without grouping; the footer below.
  EXPECT_TRUE(hasText(0, 440, 9 * 280 + 180, "合计"));
  EXPECT_TRUE(hasText(0, 3300, 9 * 280 + 180, "       2000.00"));
  EXPECT_TRUE(hasText(0, 9600, 9 * 280 + 180, "       1000.00"));
  EXPECT_TRUE(hasText(0, 500, 10 * 280 + 260, "单位负责人："));
  EXPECT_TRUE(hasText(0, 8000, 10 * 280 + 260, " 制表："));
}

TEST_F(DetailPrintTest, ItemWithoutAmountsTakesOneRowAndEmptyCatalogueOnlyTotals) {
  startedBooks();
  writeMonth(2009, 3, {{"1"}}, {});
  runUnlocked();
  showAndPrint();
  const double y7 = 7 * 280 + 80;
  EXPECT_TRUE(hasText(0, 3300, y7, "          0"));
  EXPECT_TRUE(hasText(0, 9600, y7, "          0"));
  // The amount row is given back: the totals row is row 8; its closing 0.00 prints.
  EXPECT_TRUE(hasText(0, 440, 8 * 280 + 180, "合计"));
  EXPECT_TRUE(hasText(0, 9600, 8 * 280 + 180, "          0.00"));
}

TEST_F(DetailPrintTest, PageBreaksAfterRowFiftyThree) {
  startedBooks();
  std::vector<ItemSpec> items;
  for (int i = 1; i <= 25; ++i) items.push_back({std::to_string(100 + i), "物品", 1, 1});
  writeMonth(2009, 3, items, {});
  runUnlocked();
  showAndPrint();
  ASSERT_EQ(printer.jobs()[0].pages.size(), 2u);
  EXPECT_TRUE(hasText(0, 500, 53 * 280 + 180, "单位负责人："));
  EXPECT_TRUE(hasText(1, 10000, 1200, "第 2 页"));
  EXPECT_TRUE(hasText(1, 240, 7 * 280 + 80, "124"));
  EXPECT_TRUE(hasText(1, 240, 9 * 280 + 80, "125"));
  EXPECT_TRUE(hasText(1, 440, 11 * 280 + 180, "合计"));
}

// The last item stays on the page of the one before it, unless it, the totals row
// and the footer would reach below the printable area (A4, 16838 twips, less a
// quarter inch top and bottom): then it goes on to the next page with them.
TEST_F(DetailPrintTest, TheLastItemGoesOnWhenItsTotalsAndFooterWouldNotFit) {
  constexpr double kPrintableHeight = 16838 - 2 * 360;
  struct Case {
    const char* what;
    bool lastHasAmounts;
    size_t pages;
    double totalsRow;  // on the last page
  };
  // 23 items of two rows fill rows 7 to 52; the 24th ends at row 54 or 53.
  startedBooks();
  for (const Case& c : {Case{"a last item of two rows goes on", true, 2, 9},
                        Case{"a last item of one row stays", false, 1, 54}}) {
    SCOPED_TRACE(c.what);
    endProgram();
    printer.clear();
    std::vector<ItemSpec> items;
    for (int i = 1; i <= 23; ++i) items.push_back({std::to_string(100 + i), "物品", 1, 1});
    items.push_back(c.lastHasAmounts ? ItemSpec{"200", "物品", 1, 1} : ItemSpec{"200"});
    writeMonth(2009, 3, items, {});
    runUnlocked();
    showAndPrint();
    ASSERT_EQ(printer.jobs()[0].pages.size(), c.pages);
    const size_t last = c.pages - 1;
    EXPECT_TRUE(hasText(0, 240, 51 * 280 + 80, "123"));
    EXPECT_TRUE(hasText(last, 240, (c.pages == 1 ? 53 : 7) * 280 + 80, "200"));
    EXPECT_TRUE(hasText(last, 440, c.totalsRow * 280 + 180, "合计"));
    EXPECT_TRUE(hasText(last, 500, (c.totalsRow + 1) * 280 + 260, "单位负责人："));
    for (size_t g = 0; g < c.pages; ++g)
      for (const auto& it : page(g).items) EXPECT_LE(std::max(it.y1, it.y2) + (it.text.empty() ? 0 : 180), kPrintableHeight);
  }
}

TEST_F(DetailPrintTest, AnsweredNoPrintsNothing) {
  startedBooks();
  writeMonth(2009, 3, {{"1"}}, {});
  runUnlocked();
  user->answer(plat::vbYes);
  menu("cd632");
  menu("cd641");
  user->answer(plat::vbNo);
  user->click("qor14.dy3");
  EXPECT_TRUE(printer.jobs().empty());
}

}  // namespace
