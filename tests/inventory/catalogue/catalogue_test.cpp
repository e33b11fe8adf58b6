// The item catalogue (62): items typed and saved into CHM, the list in code order,
// changes, deletion with the compaction and order links at the exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/files.h"
#include "platform/text.h"
#include "inventory/costing/qor14_fixture.h"
#include "support/kill_points.h"

namespace {

class CatalogueTest : public InventoryTest {
 protected:
  std::string chm() { return path("CHM", 2009, 3); }
  void item(const std::string& code, const std::string& name, const std::string& model,
            const std::string& unit, const std::string& price) {
    for (auto [box, text] : {std::pair<const char*, std::string>{"qor14.Tx1", code}, {"qor14.Tx2", name},
                             {"qor14.Tx3", model}, {"qor14.Tx4", unit}, {"qor14.Tx5", price}}) {
      ASSERT_EQ(user->focusedRef(), box);
      user->retype(box, text);
      user->key(box, plat::kKeyReturn);
    }
    ASSERT_EQ(user->focusedRef(), "qor14.an1");
    user->click("qor14.an1");
  }
  std::vector<std::string> codes() {
    std::vector<std::string> v;
    for (int k = 1; k <= 12; ++k) v.push_back(user->caption("qor14.mb" + std::to_string(k)));
    while (!v.empty() && v.back().empty()) v.pop_back();
    return v;
  }
};

TEST_F(CatalogueTest, ItemsAreSavedRightAlignedAndListedInCodeOrderAfterTheExit) {
  startedBooks();
  runUnlocked();
  menu("cd62");
  ASSERT_EQ(shown(), "qor14");
  user->focus("qor14.Tx1");
  item("300", "螺丝", "M6", "个", "1.5");
  item(" 100 ", "钢板", "ABCDEFGHIJKLMNO", "吨", "-2");
  EXPECT_EQ(codes(), (std::vector<std::string>{"300", "100"}));
  EXPECT_EQ(user->caption("qor14.mq5(1)"), "     1.50");
  EXPECT_EQ(user->caption("qor14.mq5(2)"), "");
  EXPECT_EQ(state().nextItemRecord, 3);
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 1).nextItemRecord, 3);
  const ChmRecord r2 = record<ChmRecord>(chm(), 2);
  EXPECT_EQ(r2.itemCode, "     100");
  EXPECT_EQ(r2.itemName, "钢板" + std::string(14, ' '));
  EXPECT_EQ(r2.model, "ABCDEFGHIJKL   ");
  EXPECT_EQ(r2.orderLink, 2);
  // The same code again is refused as the code box is left.
  user->focus("qor14.Tx1");
  user->type("qor14.Tx1", "300");
  user->key("qor14.Tx1", plat::kKeyReturn);
  EXPECT_EQ(user->caption("qor14.la6"), "已有相同编码");
  EXPECT_EQ(user->text("qor14.Tx1"), "");
  user->click("qor14.an3");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(record<ChmRecord>(chm(), 1).orderLink, 2);
  EXPECT_EQ(record<ChmRecord>(chm(), 2).orderLink, 1);
  menu("cd62");
  EXPECT_EQ(codes(), (std::vector<std::string>{"100", "300"}));
}

// The model box keeps twelve columns: a double-byte character takes two, the euro
// sign (one byte in code page 936) only one.
TEST_F(CatalogueTest, ModelIsCutToTwelveColumnsByWhatCodePage936Stores) {
  startedBooks();
  runUnlocked();
  menu("cd62");
  user->focus("qor14.Tx1");
  item("1", "甲", "€€€€€€€€€€€€€€", "个", "1");
  item("2", "乙", "型号ABCDEFGHIJ", "个", "1");
  EXPECT_EQ(record<ChmRecord>(chm(), 1).model, "€€€€€€€€€€€€   ");
  EXPECT_EQ(record<ChmRecord>(chm(), 2).model, "型号ABCDEFGH   ");
}

TEST_F(CatalogueTest, DeletedItemLeavesTheFileAtTheExitAndUsedItemsStay) {
  startedBooks();
  writeMonth(2009, 3, {{"1", "甲"}, {"2", "乙", 5, 10}, {"3", "丙"}}, {});
  runUnlocked();
  menu("cd62");
  ASSERT_EQ(codes(), (std::vector<std::string>{"1", "2", "3"}));
  // Item 2 has stock: not deleted.
  user->click("qor14.mb2");
  user->answer(plat::vbYes);
  user->click("qor14.an2");
  EXPECT_EQ(user->caption("qor14.la6"), "已使用编码不可删除");
  user->click("qor14.mb1");
  EXPECT_EQ(user->focusedRef(), "qor14.gd1");  // the keys stay with the rows
  user->answer(plat::vbYes);
  user->click("qor14.an2");
  user->expectMsgBox("确实要删除吗？", "存货目录");
  EXPECT_EQ(codes(), (std::vector<std::string>{"2", "3"}));
  EXPECT_EQ(record<ChmRecord>(chm(), 1).itemCode, std::string(8, ' '));
  user->click("qor14.an3");
  EXPECT_EQ(state().nextItemRecord, 3);
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 1).nextItemRecord, 3);
  EXPECT_EQ(records(chm(), ChmRecord::kLength), 3);
  EXPECT_TRUE(blankAfter(chm(), ChmRecord::kLength, 2));
  EXPECT_EQ(record<ChmRecord>(chm(), 1).itemCode, "       2");
  EXPECT_EQ(record<ChmRecord>(chm(), 2).itemCode, "       3");
  EXPECT_EQ(record<ChmRecord>(chm(), 2).orderLink, 2);
  EXPECT_FALSE(plat::fileExists(path("BHM", 2009, 3)));
}

TEST_F(CatalogueTest, ChangingAUsedItemKeepsItsCodeButTakesTheName) {
  startedBooks();
  writeMonth(2009, 3, {{"7", "旧", 1, 1}}, {});
  runUnlocked();
  menu("cd62");
  user->click("qor14.mb1");
  user->retype("qor14.Tx1", "8");
  user->key("qor14.Tx1", plat::kKeyReturn);
  user->retype("qor14.Tx2", "新");
  user->key("qor14.Tx2", plat::kKeyReturn);
  user->answer(plat::vbYes);
  user->click("qor14.an1");
  EXPECT_EQ(user->caption("qor14.la6"), "已使用编码不可修改");
  EXPECT_EQ(user->text("qor14.Tx1"), "7");
  user->answer(plat::vbYes);
  user->click("qor14.an1");
  const ChmRecord r = record<ChmRecord>(chm(), 1);
  EXPECT_EQ(r.itemCode, "       7");
  EXPECT_EQ(plat::trim(r.itemName), "新");
}

// After a processing run the catalogue screen starts from its own list and empty
// boxes: nothing the run walked reaches a row or a box.
class CatalogueAfterProcessingTest : public CatalogueTest {
 protected:
  void SetUp() override {
    startedBooks();
    // Five items; the lines name items 2 and 1 only, so that the run's line order
    // holds record numbers of unused items at positions past the last item.
    writeMonth(2009, 3, {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}},
               {{1, "2", 1, 1}, {1, "2", 1, 1}, {1, "2", 1, 1}, {1, "2", 1, 1}, {1, "2", 1, 1}, {1, "1", 1, 1}});
    runUnlocked();
    user->answer(plat::vbYes);
    menu("cd632");
    ASSERT_EQ(shown(), "qor2");
    processed = bytes(chm());
    menu("cd62");
    ASSERT_EQ(codes(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  }
  std::string processed;
};

TEST_F(CatalogueAfterProcessingTest, BlankRowStartsANewItemAndDeleteDoesNothing) {
  user->click("qor14.mb6");
  for (const char* box : {"qor14.Tx1", "qor14.Tx2", "qor14.Tx3", "qor14.Tx4", "qor14.Tx5"})
    EXPECT_EQ(user->text(box), "") << box;
  EXPECT_EQ(user->focusedRef(), "qor14.Tx1");
  // No question is asked and no item is blanked.
  user->click("qor14.an2");
  EXPECT_EQ(bytes(chm()), processed);
  user->click("qor14.an3");
  EXPECT_EQ(bytes(chm()), processed);
  EXPECT_EQ(state().nextItemRecord, 6);
}

TEST_F(CatalogueAfterProcessingTest, SavingWithEveryBoxEmptySavesNothing) {
  user->click("qor14.an1");
  EXPECT_EQ(bytes(chm()), processed);
  EXPECT_EQ(state().nextItemRecord, 6);
  EXPECT_EQ(codes(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  // An emptied code box does the same.
  user->focus("qor14.Tx1");
  user->retype("qor14.Tx1", "  ");
  user->key("qor14.Tx1", plat::kKeyReturn);
  user->click("qor14.an1");
  EXPECT_EQ(bytes(chm()), processed);
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 1).nextItemRecord, 6);
}

// Every change of the catalogue after the run marks processing pending, so that the
// reports are refused until the figures are processed again.
TEST_F(CatalogueAfterProcessingTest, AnyChangeMarksProcessingPending) {
  ASSERT_EQ(record<LpfsRecord>(kLpfs, 2).latestPeriodOrPending, 0);
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"new item",
       [&] {
         user->focus("qor14.Tx1");
         item("6", "新件", "", "个", "");
       }},
      {"changed name",
       [&] {
         user->click("qor14.mb3");
         user->focus("qor14.Tx2");
         user->retype("qor14.Tx2", "改名");
         user->key("qor14.Tx2", plat::kKeyReturn);
         user->answer(plat::vbYes);
         user->click("qor14.an1");
       }},
      {"deleted item",
       [&] {
         user->click("qor14.mb4");
         user->answer(plat::vbYes);
         user->click("qor14.an2");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(state().inventoryProcessingPending, 0);
    c.change();
    EXPECT_EQ(record<LpfsRecord>(kLpfs, 2).latestPeriodOrPending, -1);
    EXPECT_EQ(state().inventoryProcessingPending, -1);
    user->click("qor14.an3");
    ASSERT_EQ(shown(), "qor2");
    for (const char* report : {"cd641", "cd643"}) {
      menu(report);
      EXPECT_EQ(shown(), "qor2") << report;
      EXPECT_EQ(user->text("qor2.wz1"), " 未进行“数据处理”！") << report;
    }
    user->answer(plat::vbYes);
    menu("cd632");
    menu("cd62");
  }
}

TEST_F(CatalogueTest, ItemNamedByADocumentLineIsNotDeleted) {
  startedBooks();
  // Item 2 is bought this month but not processed yet: its stored figures are all 0.
  writeMonth(2009, 3, {{"1", "甲"}, {"2", "乙"}}, {{1, "2", 4, 2.5}});
  const std::string before = bytes(chm());
  runUnlocked();
  menu("cd62");
  user->click("qor14.mb2");
  user->answer(plat::vbYes);
  user->click("qor14.an2");
  user->expectMsgBox("确实要删除吗？", "存货目录");
  EXPECT_EQ(user->caption("qor14.la6"), "已使用编码不可删除");
  EXPECT_EQ(codes(), (std::vector<std::string>{"1", "2"}));
  user->click("qor14.an3");
  EXPECT_EQ(bytes(chm()), before);
  EXPECT_EQ(state().nextItemRecord, 3);
}

// Leaving the catalogue after an item was added and one deleted compacts CHM, stores
// the count and writes the order links: killed at any of its writes, the catalogue
// is as before leaving or as after, never a blank row, a lost item or a count past
// the file.
TEST_F(CatalogueTest, LeavingAfterAnAdditionAndADeletionIsWholeAtEveryKillPoint) {
  startedBooks();
  writeMonth(2009, 3, {{"1", "甲"}, {"2", "乙", 5, 10}, {"3", "丙"}}, {});
  KillPointCase c = killPointCase();
  c.lead = [&] {
    runUnlocked();
    menu("cd62");
    user->focus("qor14.Tx1");
    item("25", "丁", "", "", "");
    user->click("qor14.mb1");
    user->answer(plat::vbYes);
    user->click("qor14.an2");
    user->expectMsgBox("确实要删除吗？", "存货目录");
  };
  c.command = [&] {
    user->click("qor14.an3");
    ASSERT_EQ(shown(), "qor2");
  };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 2);
  EXPECT_EQ(records(chm(), ChmRecord::kLength), 4);
  EXPECT_TRUE(blankAfter(chm(), ChmRecord::kLength, 3));
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 1).nextItemRecord, 4);
  EXPECT_EQ(record<ChmRecord>(chm(), 3).itemCode, code8("25"));
  EXPECT_EQ(record<ChmRecord>(chm(), 3).orderLink, 3);  // code order 2, 3, 25
}

// A deletion is stored at once and compacted at the exit. Stopped in between, the
// blank item is still counted until the next start takes it out: the catalogue opened
// again shows no row for it (nor does the document screen's item list), and the files
// are as after a deletion and a plain exit.
TEST_F(CatalogueTest, AnItemDeletedBeforeAStopIsNoRowAndTheNextStartCompactsIt) {
  startedBooks();
  writeMonth(2009, 3, {{"1", "甲"}, {"2", "乙", 5, 10}, {"3", "丙"}}, {});
  const DataFolder after = stoppedBeforeLeaving(
      [&] {
        runUnlocked();
        menu("cd62");
        user->click("qor14.mb1");
        user->answer(plat::vbYes);
        user->click("qor14.an2");
        user->expectMsgBox("确实要删除吗？", "存货目录");
      },
      [&] { user->click("qor14.an3"); });
  ASSERT_EQ(record<LpfsRecord>(kLpfs, 1).nextItemRecord, 4);
  ASSERT_EQ(plat::trim(record<ChmRecord>(chm(), 1).itemCode), "");
  runUnlocked();
  EXPECT_EQ(state().nextItemRecord, 3);
  menu("cd631");
  const auto& choices = user->get<plat::ListBox>("qor14.Li8");
  ASSERT_EQ(choices.listCount(), 2);
  EXPECT_EQ(plat::left(choices.list(0), 1), "2");
  user->click("qor14.ah4");
  menu("cd62");
  EXPECT_EQ(codes(), (std::vector<std::string>{"2", "3"}));
  user->click("qor14.an3");
  ASSERT_EQ(shown(), "qor2");
  endProgram();
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 1).nextItemRecord, 3);
  EXPECT_EQ(records(chm(), ChmRecord::kLength), 3);
  EXPECT_TRUE(blankAfter(chm(), ChmRecord::kLength, 2));
  EXPECT_EQ(differingFiles(dataFolder(), after), "");
}

// The unit list takes a unit on a click or Enter; the arrow and page keys only move
// the choice and leave the list open.
TEST_F(CatalogueTest, TheUnitListTakesAUnitOnEnterAndTheKeysOnlyMove) {
  startedBooks();
  runUnlocked();
  menu("cd62");
  user->click("qor14.Tx41");
  ASSERT_EQ(user->focusedRef(), "qor14.Li6");
  for (int k : {plat::kKeyDown, plat::kKeyEnd, plat::kKeyPageUp, plat::kKeyHome, plat::kKeyDown}) {
    user->key("qor14.Li6", k);
    EXPECT_EQ(user->text("qor14.Tx4"), "");
    EXPECT_TRUE(user->visible("qor14.Li6"));
  }
  user->key("qor14.Li6", plat::kKeyReturn);
  EXPECT_EQ(user->text("qor14.Tx4"), "公斤");
  EXPECT_FALSE(user->visible("qor14.Li6"));
  EXPECT_EQ(user->focusedRef(), "qor14.Tx5");
}

// Esc and Tab close the unit list, take nothing and give the keys back to the box
// that opened it; Enter with no unit chosen takes the first, as Down and Enter do.
TEST_F(CatalogueTest, TheUnitListClosesOnEscAndEnterTakesTheFirstUnit) {
  startedBooks();
  runUnlocked();
  menu("cd62");
  auto& list = user->get<plat::ListBox>("qor14.Li6");
  for (const int shift : {-1, 0, static_cast<int>(plat::kShift)}) {
    SCOPED_TRACE(shift < 0 ? "Esc" : shift ? "Shift+Tab" : "Tab");
    user->click("qor14.Tx41");
    ASSERT_EQ(user->focusedRef(), "qor14.Li6");
    user->key("qor14.Li6", shift < 0 ? plat::kKeyEscape : plat::kKeyTab, std::max(shift, 0));
    EXPECT_FALSE(list.visible());
    EXPECT_EQ(user->text("qor14.Tx4"), "");
    EXPECT_EQ(user->focusedRef(), "qor14.Tx41");
  }

  user->click("qor14.Tx41");
  ASSERT_EQ(list.listIndex(), -1);
  user->key("qor14.Li6", plat::kKeyReturn);
  EXPECT_FALSE(list.visible());
  EXPECT_EQ(user->text("qor14.Tx4"), list.list(0));
  EXPECT_EQ(user->focusedRef(), "qor14.Tx5");
}

// The arrow beside the unit stands for a button: it takes no typing (Space left a
// blank in place of its glyph), and with the keys on it Enter, Space or Alt+Down
// open the unit list as a click does.
TEST_F(CatalogueTest, TheUnitArrowTakesNoTypingAndOpensTheListFromTheKeys) {
  startedBooks();
  runUnlocked();
  menu("cd62");
  auto& list = user->get<plat::ListBox>("qor14.Li6");
  const std::string arrow = user->text("qor14.Tx41");
  user->click("qor14.Tx41");
  user->key("qor14.Li6", plat::kKeyEscape);
  ASSERT_EQ(user->focusedRef(), "qor14.Tx41");
  user->type("qor14.Tx41", "9x");
  user->key("qor14.Tx41", plat::kKeyBack);
  EXPECT_EQ(user->text("qor14.Tx41"), arrow);
  EXPECT_FALSE(list.visible());
  EXPECT_EQ(user->focusedRef(), "qor14.Tx41");
  struct Case {
    const char* name;
    int key, shift;
  };
  for (const Case& c : {Case{"Enter", plat::kKeyReturn, 0}, Case{"Space", plat::kKeySpace, 0},
                        Case{"Alt+Down", plat::kKeyDown, plat::kAlt}}) {
    SCOPED_TRACE(c.name);
    user->key("qor14.Tx41", c.key, c.shift);
    EXPECT_TRUE(list.visible());
    EXPECT_EQ(user->focusedRef(), "qor14.Li6");
    EXPECT_EQ(user->text("qor14.Tx41"), arrow);
    user->key("qor14.Li6", plat::kKeyEscape);
    EXPECT_EQ(user->focusedRef(), "qor14.Tx41");
  }
  // The list opened from the keys takes a unit as before.
  user->key("qor14.Tx41", plat::kKeyReturn);
  user->key("qor14.Li6", plat::kKeyDown);
  user->key("qor14.Li6", plat::kKeyReturn);
  EXPECT_EQ(user->text("qor14.Tx4"), list.list(0));
  EXPECT_EQ(user->focusedRef(), "qor14.Tx5");
  // Tab and Shift+Tab pass it as before.
  user->key("qor14.Tx4", plat::kKeyTab);
  const std::string afterUnit = user->focusedRef();
  user->key(afterUnit, plat::kKeyTab, plat::kShift);
  EXPECT_EQ(user->focusedRef(), "qor14.Tx4");
}

}  // namespace
