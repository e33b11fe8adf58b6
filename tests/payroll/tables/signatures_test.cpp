// The table day and the three signature names: loaded from gxfs at activation and
// written back into gxfs at once, on Enter and when their box loses the focus, each
// write changing only its own field of the record.
#include <gtest/gtest.h>

#include "platform/text.h"
#include "tables_fixture.h"

namespace wage_tables {
namespace {

class SignaturesTest : public WageTablesTest {
 protected:
  // Types the text into the box in place of what it holds.
  void retype(const std::string& ref, const std::string& text) {
    auto& box = user->get<plat::TextBox>(ref);
    user->focus(ref);
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(plat::len(box.text())));
    user->key(ref, plat::kKeyBack);
    if (!text.empty()) user->type(ref, text);
  }
  void enter(const std::string& ref, const std::string& text) {
    retype(ref, text);
    user->key(ref, plat::kKeyReturn);
  }
  std::string gxfsRecord(int n) { return recordBytes(kGxfs, GxfsRecord::kLength, n); }
  // The record with the bytes at offset replaced.
  static std::string patched(std::string record, size_t offset, const std::string& bytes) {
    return record.replace(offset, bytes.size(), bytes);
  }
};

TEST_F(SignaturesTest, DayIsTheRoundedLeadingNumberStoredInThePeriodRecord) {
  openBooks({node("01", "甲", 100)});
  open(741);
  const std::string before = gxfsRecord(1);
  struct Case {
    std::string typed;
    int day;
  };
  const Case cases[] = {{"15", 15}, {"", 0}, {"8日", 8}, {"2.5", 2}, {"3.5", 4}, {"-3", -3},
                        {"40", 40}, {" 1 2", 12}, {"日8", 0}};
  for (const Case& c : cases) {
    enter("qor10.wb1", c.typed);
    EXPECT_EQ(gxfsRecord(1), patched(before, 20, int16Bytes(c.day))) << c.typed;
    EXPECT_EQ(qor10().tableDay, c.day) << c.typed;
    // The box keeps what was typed and the focus stays in it.
    EXPECT_EQ(text("qor10.wb1"), c.typed);
    EXPECT_EQ(user->focusedRef(), "qor10.wb1");
  }
  EXPECT_EQ(sizeOf(kGxfs), GxfsRecord::kLength);
}

TEST_F(SignaturesTest, LeavingTheDayBoxStoresItAgain) {
  openBooks({node("01", "甲", 100)});
  open(741);
  enter("qor10.wb1", "12");
  const std::string stored = gxfsRecord(1);
  // The record is changed behind the window's back; leaving the box writes the day again.
  writeRecord(kGxfs, GxfsRecord::kLength, 1, patched(stored, 20, int16Bytes(0)));
  user->focus("qor10.wb2");
  EXPECT_EQ(gxfsRecord(1), stored);
  // Typing without Enter is stored when the box is left.
  retype("qor10.wb1", "27");
  user->answer(plat::vbNo);
  user->click("qor10.dy2");  // a button takes the focus before its click
  EXPECT_EQ(gxfsRecord(1).substr(20, 2), int16Bytes(27));
}

TEST_F(SignaturesTest, NamesAreTrimmedCutToSixBytesAndExtendTheFile) {
  openBooks({node("01", "甲", 100)});
  open(741);
  ASSERT_EQ(sizeOf(kGxfs), GxfsRecord::kLength);
  enter("qor10.wb2", "  张三 ");
  // Record 2 did not exist: it holds zeros apart from the name.
  EXPECT_EQ(sizeOf(kGxfs), 2 * GxfsRecord::kLength);
  EXPECT_EQ(gxfsRecord(2), patched(std::string(73, '\0'), 8, field("张三", 6)));
  EXPECT_EQ(text("qor10.wb2"), "  张三 ");
  EXPECT_EQ(qor10().responsibleName, "张三");

  enter("qor10.wb4", "欧阳修文");
  EXPECT_EQ(sizeOf(kGxfs), 4 * GxfsRecord::kLength);
  EXPECT_EQ(gxfsRecord(3), std::string(73, '\0'));
  EXPECT_EQ(gxfsRecord(4), patched(std::string(73, '\0'), 8, field("欧阳修", 6)));
  EXPECT_EQ(field("欧阳修", 6).size(), 6u);

  // Leaving a box stores as Enter does; an emptied name is six blanks.
  retype("qor10.wb3", "Li Si");
  user->focus("qor10.wb1");
  EXPECT_EQ(gxfsRecord(3).substr(8, 6), "Li Si ");
  retype("qor10.wb3", "");
  user->focus("qor10.wb1");
  EXPECT_EQ(gxfsRecord(3).substr(8, 6), "      ");
  // The password in record 1 is never touched.
  EXPECT_EQ(gxfsRecord(1).substr(8, 6), "      ");
}

TEST_F(SignaturesTest, ActivationShowsTheStoredDayAndNames) {
  startedBooks();
  writeMonth({node("01", "甲", 100)});
  GxfsRecord r = readRecord<GxfsRecord>(kGxfs, 1);
  r.tableDay = 17;
  writeRecord(kGxfs, GxfsRecord::kLength, 1, r.encode());
  const std::string names[] = {"王", "Reviewer", "赵钱孙"};
  for (int n = 2; n <= 4; ++n) {
    GxfsRecord s = GxfsRecord::decode(std::string(73, '\0'));
    s.setText(s.passwordOrSignature, names[n - 2]);
    writeRecord(kGxfs, GxfsRecord::kLength, n, s.encode());
  }
  run();
  open(741);
  EXPECT_EQ(text("qor10.wb1"), "17");
  EXPECT_EQ(text("qor10.wb2"), "王    ");
  EXPECT_EQ(text("qor10.wb3"), "Review");
  EXPECT_EQ(text("qor10.wb4"), "赵钱孙");
  EXPECT_EQ(qor10().tableDay, 17);
  EXPECT_EQ(qor10().reviewerName, "Review");
}

// The names show with their stored padding; a click after a name continues it, a
// backspace there takes its last character, and a selection is typed over.
TEST_F(SignaturesTest, TypingAfterAStoredNameContinuesIt) {
  startedBooks();
  writeMonth({node("01", "甲", 100)});
  const std::string names[] = {"王", "张三", "赵钱孙"};
  for (int n = 2; n <= 4; ++n) {
    GxfsRecord s = GxfsRecord::decode(std::string(73, '\0'));
    s.setText(s.passwordOrSignature, names[n - 2]);
    writeRecord(kGxfs, GxfsRecord::kLength, n, s.encode());
  }
  run();
  open(741);
  ASSERT_EQ(text("qor10.wb2"), "王    ");
  user->click("qor10.wb2");
  user->type("qor10.wb2", "五");
  EXPECT_EQ(text("qor10.wb2"), "王五");
  user->key("qor10.wb2", plat::kKeyReturn);
  EXPECT_EQ(gxfsRecord(2).substr(8, 6), field("王五", 6));
  ASSERT_EQ(text("qor10.wb3"), "张三  ");
  user->click("qor10.wb3");
  user->key("qor10.wb3", plat::kKeyBack);
  user->type("qor10.wb3", "丰年");
  EXPECT_EQ(text("qor10.wb3"), "张丰年");
  user->key("qor10.wb3", plat::kKeyReturn);
  EXPECT_EQ(gxfsRecord(3).substr(8, 6), field("张丰年", 6));
  user->click("qor10.wb4");
  user->key("qor10.wb4", 'A', plat::kCtrl);
  user->type("qor10.wb4", "孙八");
  EXPECT_EQ(text("qor10.wb4"), "孙八");
  user->key("qor10.wb4", plat::kKeyReturn);
  EXPECT_EQ(gxfsRecord(4).substr(8, 6), field("孙八", 6));
  EXPECT_EQ(qor10().preparerName, "孙八");
}

TEST_F(SignaturesTest, EarlierMonthGetsItsOwnDayWhileTheNamesServeEveryMonth) {
  startedBooks();
  writeMonth({node("01", "甲", 100)});
  writeMonth({node("01", "甲", 100), node("02", "乙", 200)}, nullptr, 2009, 4, 2);
  // Record 2 is period 2 and also holds the computation-pending flag, set here.
  GxfsRecord second = readRecord<GxfsRecord>(kGxfs, 2);
  second.latestPeriodOrPending = -1;
  second.tableDay = 9;
  writeRecord(kGxfs, GxfsRecord::kLength, 2, second.encode());
  run();
  ASSERT_EQ(state().payrollPeriod, 2);
  ASSERT_EQ(state().payrollComputationPending, -1);

  // The latest month refuses the tables while computation is pending.
  open(741);
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(user->text("qor2.wz1"), " 未进行“工资计算”！");

  // March, an earlier month, shows them.
  user->menu("qor2.cd734");
  user->pick("qor2.Li2", 0);
  ASSERT_EQ(state().payrollPeriod, 1);
  open(741);
  ASSERT_EQ(shown(), "qor10");
  EXPECT_EQ(caption("qor10.lc33"), "3");
  const std::string first = gxfsRecord(1), record2 = gxfsRecord(2);
  enter("qor10.wb1", "31");
  enter("qor10.wb2", "张三");
  EXPECT_EQ(gxfsRecord(1), patched(first, 20, int16Bytes(31)));
  // Period 2's fields, its day and the pending flag stay as they were.
  EXPECT_EQ(gxfsRecord(2), patched(record2, 8, field("张三", 6)));
  EXPECT_EQ(readRecord<GxfsRecord>(kGxfs, 2).latestPeriodOrPending, -1);
  EXPECT_EQ(readRecord<GxfsRecord>(kGxfs, 2).tableDay, 9);

  // Shown again, the window reads the names back from gxfs.
  user->click("qor10.an2");
  open(741);
  EXPECT_EQ(text("qor10.wb2"), "张三  ");
  EXPECT_EQ(text("qor10.wb1"), "31");
}

}  // namespace
}  // namespace wage_tables
