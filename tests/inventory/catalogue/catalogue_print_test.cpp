// The printed catalogue "存货目录表": items in code order, 36 to a page, the head
// with the page number, prices with the "0.00" mask.
#include <gtest/gtest.h>

#include "inventory/costing/qor14_fixture.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

// Fixture for the printed catalogue: print() runs the print command and lines() reads back what
// the fake printer got.
class CataloguePrintTest : public InventoryTest {
 protected:
  void print() {
    // The Yes is queued before the click because the confirmation box is raised during the click;
    // print() then checks that this box appeared with its text and title.
    user->answer(plat::vbYes);
    user->click("qor14.dy1");
    user->expectMsgBox("确实要打印吗？", "目录表");
  }
  // Text lines of a page without the ruled lines.
  std::vector<std::string> lines(size_t page) {
    std::vector<std::string> v;
    // Only job 0 is read, so callers clear the printer or expect one job; ruled lines and blank
    // lines are dropped, leaving the head and the item rows, trimmed.
    for (const std::string& s : printer.pageTexts(0, page))
      if (s.find("─") == std::string::npos && !plat::trim(s).empty()) v.push_back(plat::trim(s));
    return v;
  }
};

TEST_F(CataloguePrintTest, ItemsInCodeOrderWithPricesAndHead) {
  startedBooks();
  // Record 1 holds code "20" and record 2 holds code "3", the reverse of code order.
  writeMonth(2009, 3, {{"20", "乙"}, {"3", "甲"}}, {});
  {
    plat::FileTable t;
    t.open(1, path("CHM", 2009, 3), ChmRecord::kLength);
    ChmRecord r = t.get<ChmRecord>(1, 1);
    // Record 1 (code "20") gets 12.5, printed "12.50" under the mask; record 2 keeps 0 and prints
    // "0.00".
    r.figure(ChmFigure::plannedPrice) = 12.5;
    r.orderLink = 1;  // stale links: the print sorts them again
    t.put(1, 1, r);
    r = t.get<ChmRecord>(1, 2);
    r.orderLink = 2;
    t.put(1, 2, r);
  }
  runUnlocked();
  menu("cd62");
  print();
  ASSERT_EQ(printer.jobs().size(), 1u);
  ASSERT_EQ(printer.jobs()[0].pages.size(), 1u);
  const std::vector<std::string> l = lines(0);
  // Four lines: title, page number, then "3" before "20" despite their storage order.
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0], "存货目录表");
  EXPECT_EQ(l[1], "第 1 页");
  EXPECT_NE(l[2].find("3"), std::string::npos);
  EXPECT_NE(l[2].find("甲"), std::string::npos);
  EXPECT_NE(l[2].find("0.00"), std::string::npos);
  EXPECT_EQ(l[3].substr(0, 2), "20");
  EXPECT_NE(l[3].find("   12.50"), std::string::npos);
  // The print rewrote the links: record 2 (code "3") comes first and record 1 second.
  EXPECT_EQ(record<ChmRecord>(path("CHM", 2009, 3), 1).orderLink, 2);
  EXPECT_EQ(record<ChmRecord>(path("CHM", 2009, 3), 2).orderLink, 1);
  // The screen shows the list from its top in code order.
  EXPECT_EQ(user->caption("qor14.mb1"), "3");
  EXPECT_EQ(user->caption("qor14.mb2"), "20");
}

TEST_F(CataloguePrintTest, ThirtySevenItemsFillOnePageAndThirtyEightTwo) {
  // 37 items give one page of 2 head lines plus 37 rows; 38 items give 36 rows, then a second page
  // with its head and the last 2 rows.
  for (int count : {37, 38}) {
    SCOPED_TRACE(count);
    startedBooks();
    std::vector<ItemSpec> items;
    for (int i = 1; i <= count; ++i) items.push_back({std::to_string(i)});
    writeMonth(2009, 3, items, {});
    runUnlocked();
    menu("cd62");
    // The second round's print would otherwise sit behind the first round's job.
    printer.clear();
    print();
    ASSERT_EQ(printer.jobs().size(), 1u);
    const auto& pages = printer.jobs()[0].pages;
    ASSERT_EQ(pages.size(), count == 37 ? 1u : 2u);
    EXPECT_EQ(lines(0).size(), 2u + (count == 37 ? 37u : 36u));
    if (count == 38) {
      EXPECT_EQ(lines(1)[1], "第 2 页");
      EXPECT_EQ(lines(1).size(), 4u);
    }
    // Each round starts again from new books in an emptied data folder.
    endProgram();
    plat::deleteFolder("财务数据库");
  }
}

TEST_F(CataloguePrintTest, AnsweredNoPrintsNothing) {
  startedBooks();
  writeMonth(2009, 3, {{"1"}}, {});
  runUnlocked();
  menu("cd62");
  // With No answered to the question, no print job is made.
  user->answer(plat::vbNo);
  user->click("qor14.dy1");
  EXPECT_TRUE(printer.jobs().empty());
}

TEST_F(CataloguePrintTest, SavingTheItemOpenDuringThePrintChangesItsOwnRow) {
  startedBooks();
  writeMonth(2009, 3, {{"2", "乙"}, {"3", "丙"}}, {});
  runUnlocked();
  menu("cd62");
  // A new item "1" stands last until the list is ordered again.
  user->focus("qor14.Tx1");
  for (auto [box, text] : {std::pair<const char*, const char*>{"qor14.Tx1", "1"}, {"qor14.Tx2", "甲"}}) {
    user->retype(box, text);
    user->key(box, plat::kKeyReturn);
  }
  // The new item "1" is appended, so it takes row 3 until the list is ordered again.
  user->click("qor14.an1");
  ASSERT_EQ(user->caption("qor14.mb3"), "1");
  // Item "3" is opened, the catalogue printed (now in code order), the item saved.
  user->click("qor14.mb2");
  ASSERT_EQ(user->text("qor14.Tx1"), "3");
  print();
  // The print reorders the rows while item "3", opened from row 2, stays in the boxes.
  ASSERT_EQ(user->caption("qor14.mb3"), "3");
  user->focus("qor14.Tx2");
  user->retype("qor14.Tx2", "丁");
  user->key("qor14.Tx2", plat::kKeyReturn);
  user->answer(plat::vbYes);
  // The save must write item "3"'s own record (record 2), not the row it was opened from.
  user->click("qor14.an1");
  const std::pair<const char*, const char*> rows[] = {{"1", "甲"}, {"2", "乙"}, {"3", "丁"}};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(user->caption("qor14.mb" + std::to_string(k)), rows[k - 1].first) << k;
    EXPECT_EQ(plat::trim(user->caption("qor14.mq2(" + std::to_string(k) + ")")), rows[k - 1].second) << k;
  }
  const std::string chm = path("CHM", 2009, 3);
  // Codes are stored right-aligned in eight columns.
  EXPECT_EQ(record<ChmRecord>(chm, 1).itemCode, "       2");
  EXPECT_EQ(plat::trim(record<ChmRecord>(chm, 1).itemName), "乙");
  EXPECT_EQ(record<ChmRecord>(chm, 2).itemCode, "       3");
  EXPECT_EQ(plat::trim(record<ChmRecord>(chm, 2).itemName), "丁");
  // Opening the row again shows the item saved.
  user->click("qor14.mb3");
  EXPECT_EQ(user->text("qor14.Tx1"), "3");
  EXPECT_EQ(user->text("qor14.Tx2"), "丁");
}

}  // namespace
