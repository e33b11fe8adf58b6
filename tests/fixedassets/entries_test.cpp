// The asset-category (511) and user-department (512) tables: entries added by code
// and name in code order, refused codes, deletion by a click, all in the table half
// of the GZC records with the counts in the period's gzfy record.
#include <gtest/gtest.h>

#include "assets_fixture.h"

namespace {

class EntriesTest : public AssetsTest {
 protected:
  void SetUp() override {
    startedBooks();
    runUnlocked();
  }
  GzcRecord gzc(int n) { return readRecord<GzcRecord>(kGzc3, n); }
  GzfyRecord period() { return readRecord<GzfyRecord>(kGzfy, 1); }
};

TEST_F(EntriesTest, EntriesAreStoredInCodeOrderBesideTheCards) {
  menu("cd511");
  ASSERT_EQ(shown(), "qor11");
  EXPECT_EQ(caption("qor11.bq5"), "固定资产分类（1--99）");
  EXPECT_EQ(caption("qor11.bq11"), "类别编号:");
  EXPECT_EQ(caption("qor11.bq12"), "固定资产类别名称:");
  EXPECT_TRUE(user->visible("qor11.bq9"));
  for (const Entry& e : std::vector<Entry>{{5, "机器设备"}, {2, "房屋"}, {9, "运输工具"}}) {
    enter("qor11.Te1", std::to_string(e.code));
    enter("qor11.Te2", e.name);
  }
  EXPECT_EQ(trimmedItems("qor11.Li1"), (std::vector<std::string>{" 2．房屋", " 5．机器设备", " 9．运输工具"}));
  EXPECT_EQ(text("qor11.Te1"), "");
  EXPECT_EQ(text("qor11.Te2"), "");

  // Record i: a card half never written (zero bytes) and category entry i; the
  // department entry of a record stays zero bytes as well.
  const std::string names[] = {"房屋", "机器设备", "运输工具"};
  const int codes[] = {2, 5, 9};
  for (int i = 1; i <= 3; ++i) {
    const std::string bytes = recordBytes(kGzc3, GzcRecord::kLength, i);
    EXPECT_EQ(bytes.substr(0, 194), zeros(194)) << i;
    EXPECT_EQ(bytes.substr(194, 2), int16Bytes(codes[i - 1])) << i;
    EXPECT_EQ(bytes.substr(196, 20), field(names[i - 1], 20)) << i;
    EXPECT_EQ(bytes.substr(216), zeros(34)) << i;
  }
  EXPECT_EQ(sizeOf(kGzc3), 3 * GzcRecord::kLength);
  EXPECT_EQ(period().nextCategoryRecord, 4);
  EXPECT_EQ(state().nextAssetCategory, 4);
  EXPECT_EQ(period().nextDepartmentRecord, 0) << "the other count is not written";

  user->click("qor11.am1");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_FALSE(user->get<plat::Label>("qor11.bq9").visible());
}

TEST_F(EntriesTest, DepartmentsLiveInTheirOwnFieldsOfTheSameRecords) {
  addEntries("cd511", {{1, "房屋"}, {3, "设备"}});
  menu("cd512");
  EXPECT_EQ(caption("qor11.bq5"), "固定资产使用部门（1--99）");
  EXPECT_EQ(caption("qor11.bq11"), "部门编号:");
  EXPECT_EQ(caption("qor11.bq12"), "使用部门名称:");
  EXPECT_TRUE(items("qor11.Li1").empty()) << "the department table is listed, not the categories";
  enter("qor11.Te1", "7");
  enter("qor11.Te2", "车间");
  enter("qor11.Te1", "3");  // a category has code 3; the departments do not
  enter("qor11.Te2", "办公室");
  EXPECT_EQ(trimmedItems("qor11.Li1"), (std::vector<std::string>{" 3．办公室", " 7．车间"}));
  user->click("qor11.am1");
  EXPECT_EQ(gzc(1).categoryEntryCode, 1);
  EXPECT_EQ(plat::trim(gzc(1).categoryEntryName), "房屋");
  EXPECT_EQ(gzc(1).departmentEntryCode, 3);
  EXPECT_EQ(plat::trim(gzc(1).departmentEntryName), "办公室");
  EXPECT_EQ(gzc(2).categoryEntryCode, 3);
  EXPECT_EQ(gzc(2).departmentEntryCode, 7);
  EXPECT_EQ(period().nextCategoryRecord, 3);
  EXPECT_EQ(period().nextDepartmentRecord, 3);
}

TEST_F(EntriesTest, CodesOutsideOneToNinetyNineOrAnEmptyNameAreRefused) {
  menu("cd511");
  for (const char* code : {"0", "100", "abc", "-5"}) {
    SCOPED_TRACE(code);
    enter("qor11.Te1", code);
    enter("qor11.Te2", "名称");
    EXPECT_EQ(caption("qor11.bq3"), "未输入编号或名称");
    EXPECT_TRUE(items("qor11.Li1").empty());
    clearBox("qor11.Te1");
    clearBox("qor11.Te2");
  }
  // A code with an empty name: refused, and the code waits for a name.
  enter("qor11.Te1", "4.7");
  enter("qor11.Te2", "");
  EXPECT_EQ(caption("qor11.bq3"), "未输入编号或名称");
  user->key("qor11.Te1", plat::kKeyTab);  // the focus passes through without a new code
  enter("qor11.Te2", "后来的名称");
  EXPECT_EQ(trimmedItems("qor11.Li1"), (std::vector<std::string>{" 4．后来的名称"}));
  EXPECT_EQ(sizeOf(kGzc3), GzcRecord::kLength);
}

TEST_F(EntriesTest, ADuplicateCodeIsRefusedUnderBothTables) {
  for (const char* entry : {"cd511", "cd512"}) {
    SCOPED_TRACE(entry);
    menu(entry);
    enter("qor11.Te1", "6");
    enter("qor11.Te2", "甲");
    enter("qor11.Te1", "6");
    EXPECT_EQ(caption("qor11.bq3"), "类别编号重复");
    EXPECT_EQ(text("qor11.Te1"), "");
    enter("qor11.Te2", "乙");
    EXPECT_EQ(caption("qor11.bq3"), "未输入编号或名称");
    EXPECT_EQ(items("qor11.Li1").size(), 1u);
    user->click("qor11.am1");
  }
}

TEST_F(EntriesTest, TheNameBoxTakesEightCharacters) {
  menu("cd511");
  enter("qor11.Te1", "1");
  enter("qor11.Te2", "一二三四五六七八九十");
  EXPECT_EQ(plat::trim(gzc(1).categoryEntryName), "一二三四五六七八");
}

// The arrow and page keys only move through the list; Enter on the selected entry
// asks to delete it as a click does.
TEST_F(EntriesTest, TheKeysMoveThroughTheListAndEnterDeletes) {
  addEntries("cd511", {{1, "一"}, {2, "二"}, {3, "三"}});
  menu("cd511");
  const size_t boxes = dialogs.shown().size();
  for (int k : {plat::kKeyDown, plat::kKeyDown, plat::kKeyPageDown, plat::kKeyHome, plat::kKeyEnd, plat::kKeyUp})
    user->key("qor11.Li1", k);
  EXPECT_EQ(user->get<plat::ListBox>("qor11.Li1").listIndex(), 1);
  EXPECT_EQ(dialogs.shown().size(), boxes) << "no question came";
  EXPECT_EQ(items("qor11.Li1").size(), 3u);
  user->answer(plat::vbYes);
  user->key("qor11.Li1", plat::kKeyReturn);
  user->expectMsgBox("要删除吗？", "");
  EXPECT_EQ(trimmedItems("qor11.Li1"), (std::vector<std::string>{" 1．一", " 3．三"}));
  EXPECT_EQ(period().nextCategoryRecord, 3);
}

// A record's bytes with its category's code and name as never written.
std::string withoutCategory(std::string bytes) {
  const FieldSpan code = fieldSpan(&GzcRecord::categoryEntryCode), name = fieldSpan(&GzcRecord::categoryEntryName);
  bytes.replace(code.offset, name.offset + name.width - code.offset, name.offset + name.width - code.offset, '\0');
  return bytes;
}

TEST_F(EntriesTest, DeletingTheFirstOfThreeRewritesTheFirstTwoRecords) {
  addEntries("cd511", {{1, "一"}, {2, "二"}, {3, "三"}});
  const std::string third = recordBytes(kGzc3, GzcRecord::kLength, 3);
  menu("cd511");
  // Answered No: nothing changes.
  user->answer(plat::vbNo);
  user->pick("qor11.Li1", 0);
  user->expectMsgBox("要删除吗？", "");
  EXPECT_EQ(items("qor11.Li1").size(), 3u);
  EXPECT_EQ(period().nextCategoryRecord, 4);

  user->answer(plat::vbYes);
  user->pick("qor11.Li1", 0);
  EXPECT_EQ(trimmedItems("qor11.Li1"), (std::vector<std::string>{" 2．二", " 3．三"}));
  EXPECT_EQ(period().nextCategoryRecord, 3);
  EXPECT_EQ(gzc(1).categoryEntryCode, 2);
  EXPECT_EQ(gzc(2).categoryEntryCode, 3);
  // Record 3 lies beyond the count: no category there, its card and department as they were.
  EXPECT_EQ(recordBytes(kGzc3, GzcRecord::kLength, 3), withoutCategory(third));
  EXPECT_EQ(focused(), "qor11.Te1");
  user->click("qor11.am1");

  // The next visit lists two entries, and a new one goes into record 3.
  menu("cd511");
  EXPECT_EQ(items("qor11.Li1").size(), 2u);
  enter("qor11.Te1", "1");
  enter("qor11.Te2", "新");
  EXPECT_EQ(trimmedItems("qor11.Li1"), (std::vector<std::string>{" 1．新", " 2．二", " 3．三"}));
  EXPECT_EQ(gzc(3).categoryEntryCode, 3);
}

TEST_F(EntriesTest, EntriesLeaveTheCardHalfOfTheirRecordsAlone) {
  addCards({{.code = "C1", .name = "车床", .started = "2009-01-01", .value = "100", .method = 0,
             .life = "5", .status = 0}});
  const std::string before = recordBytes(kGzc3, GzcRecord::kLength, 1);
  addEntries("cd512", {{4, "车间"}});
  const std::string after = recordBytes(kGzc3, GzcRecord::kLength, 1);
  EXPECT_EQ(after.substr(0, 218), before.substr(0, 218));
  EXPECT_EQ(after.substr(218, 2), int16Bytes(4));
  EXPECT_EQ(after.substr(220, 20), field("车间", 20));
}

}  // namespace
