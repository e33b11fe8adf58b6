// The code lists of the inventory month (611, 612, 613): entries typed, sorted and
// written to CHB at once, refusals in bq12, deletion by a list click.
#include <gtest/gtest.h>

#include "inventory/costing/qor14_fixture.h"
#include "platform/text.h"

namespace {

// Helpers enter one entry by typing into qor14's boxes and pressing Return in each. An ASSERT on
// focus that fails stops only the helper, not the calling test. chb() names the March 2009 list
// file that the tests read.
class CodeListTest : public InventoryTest {
 protected:
  std::string chb() { return path("CHB", 2009, 3); }
  // Return in the number box must move focus to the name box. A refused number is emptied, yet
  // focus still moves on, as the duplicate 7 in the first test shows.
  void department(const std::string& number, const std::string& name) {
    user->type("qor14.Te1", number);
    user->key("qor14.Te1", plat::kKeyReturn);
    ASSERT_EQ(user->focusedRef(), "qor14.Te2");
    user->type("qor14.Te2", name);
    user->key("qor14.Te2", plat::kKeyReturn);
  }
  // Categories take two more boxes for the first and last item code of the range, and each Return
  // must hand focus to the next box.
  void category(const std::string& number, const std::string& name, const std::string& first,
                const std::string& last) {
    user->type("qor14.Te1", number);
    user->key("qor14.Te1", plat::kKeyReturn);
    user->type("qor14.Te2", name);
    user->key("qor14.Te2", plat::kKeyReturn);
    ASSERT_EQ(user->focusedRef(), "qor14.Te3");
    user->type("qor14.Te3", first);
    user->key("qor14.Te3", plat::kKeyReturn);
    ASSERT_EQ(user->focusedRef(), "qor14.Te4");
    user->type("qor14.Te4", last);
    user->key("qor14.Te4", plat::kKeyReturn);
  }
  std::vector<std::string> lines() { return user->get<plat::ListBox>("qor14.Li1").items(); }
};

TEST_F(CodeListTest, DepartmentsAreSortedByNumberWithTheirFigures) {
  startedBooks();
  // Three issuing departments, 2, 7 and 9, go into records 1 to 3, and the trailing 3 is their
  // count.
  writeMonth(2009, 3, {}, {},
             {{0, "", "", "", 2, "一车间"}, {0, "", "", "", 7, "七车间"}, {0, "", "", "", 9, "九车间"}}, 0, 3, 0);
  {
    plat::FileTable t;
    t.open(1, chb(), ChbRecord::kLength);
    // Record 2 holds department 7. Its prior cost of 70 shows whether figures travel with their
    // department when 5 is sorted in ahead of it.
    ChbRecord r = t.get<ChbRecord>(1, 2);
    r.issuingPriorCost = 70;
    t.put(1, 2, r);
  }
  runUnlocked();
  menu("CD612");
  ASSERT_EQ(shown(), "qor14");
  EXPECT_EQ(user->caption("qor14.bq8"), "领用部门编号");
  // Department numbers run from 1 to 100; the out-of-range test below checks the limits.
  EXPECT_EQ(user->caption("qor14.bq3"), "领用部门编号：1--100");
  // The range boxes stay hidden, as a department has no item-code range.
  EXPECT_FALSE(user->visible("qor14.Te3"));
  department("5", "五车间");
  EXPECT_EQ(lines(), (std::vector<std::string>{" 2．一车间     ", " 5．五车间     ", " 7．七车间     ", " 9．九车间     "}));
  const std::vector<int> numbers = {2, 5, 7, 9};
  // Inserting 5 rewrites CHB at once, so records 1 to 4 now hold 2, 5, 7 and 9 in number order.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(record<ChbRecord>(chb(), i).issuingDeptNumber, numbers[static_cast<size_t>(i - 1)]);
  EXPECT_DOUBLE_EQ(record<ChbRecord>(chb(), 3).issuingPriorCost, 70);
  EXPECT_DOUBLE_EQ(record<ChbRecord>(chb(), 2).issuingPriorCost, 0);
  // With four entries the next free record is 5. It is kept both in CHB record 1 and in the
  // program state.
  EXPECT_EQ(record<ChbRecord>(chb(), 1).nextIssuingDeptRecord, 5);
  EXPECT_EQ(state().nextIssuingDepartment, 5);

  // A listed number is refused as the number box is left; a missing name as well.
  department("7", "重复");
  // The duplicate 7 was emptied from the number box, so the name is refused as having no number,
  // and the count stays at 5.
  EXPECT_EQ(user->caption("qor14.bq12"), "未输入领用部门编号或名称");
  EXPECT_EQ(state().nextIssuingDepartment, 5);
  user->type("qor14.Te1", "9");
  user->key("qor14.Te1", plat::kKeyReturn);
  // On its own, the duplicate 9 is reported as soon as Return leaves the number box, and the box
  // is emptied.
  EXPECT_EQ(user->caption("qor14.bq12"), "领用部门编号重复");
  EXPECT_EQ(user->text("qor14.Te1"), "");
}

TEST_F(CodeListTest, OutOfRangeNumbersAreEmptied) {
  startedBooks();
  runUnlocked();
  menu("cd613");
  // 0 and 101 fall outside 1 to 100, -5 is negative and abc is not a number. Each one must leave
  // the box empty.
  for (const char* typed : {"0", "-5", "101", "abc"}) {
    user->retype("qor14.Te1", typed);
    user->key("qor14.Te1", plat::kKeyReturn);
    EXPECT_EQ(user->text("qor14.Te1"), "") << typed;
  }
  user->type("qor14.Te2", "门市");
  user->key("qor14.Te2", plat::kKeyReturn);
  // With every number emptied, the name alone is refused with the selling departments' wording.
  EXPECT_EQ(user->caption("qor14.bq12"), "未输入销售部门编号或名称");
}

TEST_F(CodeListTest, CategoriesSortByRangeAndSetProcessingPending) {
  startedBooks();
  writeMonth(2009, 3, {{"1"}}, {});
  runUnlocked();
  // A processing run first, so that the flag starts clear.
  user->answer(plat::vbYes);
  menu("cd632");
  ASSERT_EQ(state().inventoryProcessingPending, 0);
  menu("cd611");
  EXPECT_EQ(user->caption("qor14.bq10"), "起始存货编码");
  category("1", "原材料", "100", "199");
  category("2", "辅料", "150", "199");
  // Both ranges end at 199. Category 2, starting at 150, comes out ahead of category 1, starting
  // at 100, both in the list and in records 1 and 2.
  EXPECT_EQ(lines(), (std::vector<std::string>{" 2．辅料          ：     150---199",
                                                " 1．原材料        ：     100---199"}));
  const ChbRecord r1 = record<ChbRecord>(chb(), 1), r2 = record<ChbRecord>(chb(), 2);
  EXPECT_EQ(r1.categoryNumber, 2);
  // Range codes are stored right-aligned in 8 bytes.
  EXPECT_EQ(r1.firstItemCode, "     150");
  EXPECT_EQ(r1.lastItemCode, "     199");
  EXPECT_EQ(r2.categoryNumber, 1);
  EXPECT_EQ(r1.nextCategoryRecord, 3);
  // Entering a category marks processing as pending (-1), both in the state and in lpfs record 2.
  EXPECT_EQ(state().inventoryProcessingPending, -1);
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 2).latestPeriodOrPending, -1);

  // A last code below the first is refused and emptied.
  category("3", "其他", "500", "20");
  // A range from 500 down to 20 is refused with the missing-item wording. Only the last box is
  // emptied, and the count stays at 3.
  EXPECT_EQ(user->caption("qor14.bq12"), "输入缺项");
  EXPECT_EQ(user->text("qor14.Te4"), "");
  EXPECT_EQ(state().nextInventoryCategory, 3);
  // am1 leaves the window; the deletion test below sees it return to qor2.
  user->click("qor14.am1");

  // Departments leave the flag as it is.
  user->answer(plat::vbYes);
  menu("cd632");
  menu("CD612");
  department("1", "车间");
  // As the first entry, department 1 makes the next record 2. The pending flag stays 0, as the
  // processing run left it.
  EXPECT_EQ(state().nextIssuingDepartment, 2);
  EXPECT_EQ(state().inventoryProcessingPending, 0);
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 2).latestPeriodOrPending, 0);
}

// A range code is right-aligned by bytes as item codes are, so a double-byte item
// code falls inside its own category; a code box takes what fits 8 bytes.
TEST_F(CodeListTest, DoubleByteRangeCodesAreStoredAsItemCodes) {
  startedBooks();
  writeMonth(2009, 3, {{"1"}}, {});
  runUnlocked();
  menu("cd611");
  category("1", "钢材", "钢板", "钢板");
  const ChbRecord r1 = record<ChbRecord>(chb(), 1);
  // Each character here takes two bytes, so four spaces pad the code to 8 bytes, matching toField
  // byte for byte.
  EXPECT_EQ(r1.firstItemCode, "    钢板");
  EXPECT_EQ(r1.lastItemCode, "    钢板");
  EXPECT_EQ(plat::toField(r1.firstItemCode, 8), "    " + plat::toField("钢板", 4));
  user->type("qor14.Te3", "甲乙丙丁戊");
  // Five double-byte characters would need 10 bytes, so the box keeps the first four, 8 bytes.
  EXPECT_EQ(user->text("qor14.Te3"), "甲乙丙丁");
}

TEST_F(CodeListTest, ClickingAnEntryDeletesItAfterTheQuestion) {
  startedBooks();
  writeMonth(2009, 3, {}, {},
             {{0, "", "", "", 0, "", 2, "甲"}, {0, "", "", "", 0, "", 4, "乙"}, {0, "", "", "", 0, "", 6, "丙"}}, 0, 0, 3);
  runUnlocked();
  menu("cd613");
  // Answering No to the delete question leaves all three entries.
  user->answer(plat::vbNo);
  user->pick("qor14.Li1", 0);
  EXPECT_EQ(lines().size(), 3u);
  user->answer(plat::vbYes);
  user->pick("qor14.Li1", 0);
  user->expectMsgBox("要删除吗？");
  EXPECT_EQ(lines(), (std::vector<std::string>{" 4．乙       ", " 6．丙       "}));
  // The later entries move up one record. Record 3, beyond the new count of 2, is cleared, and the
  // next free record becomes 3.
  EXPECT_EQ(record<ChbRecord>(chb(), 1).sellingDeptNumber, 4);
  EXPECT_EQ(record<ChbRecord>(chb(), 2).sellingDeptNumber, 6);
  // The former last record, beyond the count, holds no department.
  EXPECT_EQ(record<ChbRecord>(chb(), 3).sellingDeptNumber, 0);
  EXPECT_EQ(plat::trim(record<ChbRecord>(chb(), 3).sellingDeptName), "");
  EXPECT_EQ(record<ChbRecord>(chb(), 1).nextSellingDeptRecord, 3);
  user->click("qor14.am1");
  EXPECT_EQ(shown(), "qor2");
}

// The arrow and page keys only move through the list; Enter on the selected entry
// asks to delete it as a click does.
TEST_F(CodeListTest, TheKeysMoveThroughTheListAndEnterDeletes) {
  startedBooks();
  writeMonth(2009, 3, {}, {},
             {{0, "", "", "", 0, "", 2, "甲"}, {0, "", "", "", 0, "", 4, "乙"}, {0, "", "", "", 0, "", 6, "丙"}}, 0, 0, 3);
  runUnlocked();
  menu("cd613");
  const size_t boxes = dialogs.shown().size();
  for (int k : {plat::kKeyDown, plat::kKeyDown, plat::kKeyEnd, plat::kKeyHome, plat::kKeyPageDown, plat::kKeyUp})
    user->key("qor14.Li1", k);
  // Home puts the selection at 0, so PageDown must reach the last entry, 2, for Up to leave it at
  // 1.
  EXPECT_EQ(user->get<plat::ListBox>("qor14.Li1").listIndex(), 1);
  // The keys raised no dialog: the count of shown dialogs is unchanged.
  EXPECT_EQ(dialogs.shown().size(), boxes) << "no question came";
  EXPECT_EQ(lines().size(), 3u);
  user->answer(plat::vbYes);
  user->key("qor14.Li1", plat::kKeyReturn);
  user->expectMsgBox("要删除吗？");
  // Return deleted the selected entry at index 1, which is 乙.
  EXPECT_EQ(lines(), (std::vector<std::string>{" 2．甲       ", " 6．丙       "}));
}

}  // namespace
