// The payroll carry (733): the next month's GX file written whole from this month's
// definitions and nodes, the new period appended to gxfs and made the selected and
// latest one.
#include <gtest/gtest.h>

#include "qor7_fixture.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/kill_points.h"
#include "support/no_data_file.h"

namespace qor7test {
namespace {

class FaultHook {
 public:
  explicit FaultHook(std::function<bool(size_t)> h) { plat::setWriteFaultHook(std::move(h)); }
  ~FaultHook() { plat::setWriteFaultHook(nullptr); }
};

class Qor7CarryTest : public Qor7Test {
 protected:
  void carry(int answer) {
    user->answer(answer);
    menu("cd733");
    ASSERT_EQ(shown(), "qor2");
  }
  std::vector<GxRecord> threeNodes() {
    GxRecord a = node("01", "生产部");
    GxRecord b = node("0101", "张三");
    b.setText(b.sex, "i");
    b.age = 30;
    b.setText(b.idNumber, "110101198001010011");
    b.setText(b.address, "北京");
    b.setText(b.phone, "12345678");
    setItem(b, 1, 3000, 21, 1);
    b.amount(GxAmount::itemAmount, 1) = 3000;
    b.amount(GxAmount::grossPay) = 3000;
    b.amount(GxAmount::netPay) = 2900;
    b.setText(b.rollupMark, "Q");
    GxRecord c = node("0102", "abcdefghijkl");
    c.age = 25;
    return {a, b, c};
  }
};

// A month whose file was cut short of its item slots while the program ran (at a
// record, or within one) would carry blank item settings and tax table into the next
// month: the carry is refused naming the file, and nothing is written.
TEST_F(Qor7CarryTest, AMonthCutShortOfItsItemSlotsIsNotCarried) {
  struct Case {
    size_t bytes;
    std::string found;
  };
  const Case cases[] = {{40 * GxRecord::kLength, "文件中只有 40 条完整的记录"},
                        {81 * GxRecord::kLength / 2, "文件中只有 40 条完整的记录"}};
  startedBooks();
  installNodes(threeNodes());
  const DataFolder books = dataFolder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    endProgram();
    restoreDataFolder(books);
    runUnlocked();
    ASSERT_TRUE(plat::replaceFile(kGx3, fileBytes(kGx3).substr(0, c.bytes)));
    const DataFolder before = dataFolder();
    user->answer(plat::vbYes);
    EXPECT_EQ(fileErrorOf([&] { menu("cd733"); }),
              "无法打开“财务数据库\\GX2009.3”：这个文件的前 81 条记录存有工资项目设置和所得税税率表，" + c.found +
                  "，请从备份中恢复这个文件");
    EXPECT_EQ(differingFiles(before, dataFolder()), "");
    EXPECT_FALSE(plat::fileExists("财务数据库\\GX2009.4"));
  }
}

// Part of a record after the item slots loses none of them: the month is carried into
// the April a whole March gives.
TEST_F(Qor7CarryTest, PartOfARecordAfterTheItemSlotsDoesNotStopTheCarry) {
  startedBooks();
  installNodes(threeNodes());
  const DataFolder books = dataFolder();
  runUnlocked();
  carry(plat::vbYes);
  const std::string april = fileBytes(kGx4);
  endProgram();
  restoreDataFolder(books);
  runUnlocked();
  ASSERT_TRUE(plat::replaceFile(kGx3, fileBytes(kGx3) + std::string(GxRecord::kLength / 2, '\0')));
  carry(plat::vbYes);
  EXPECT_EQ(state().payrollMonth, 4);
  EXPECT_EQ(fileBytes(kGx4), april);
}

TEST_F(Qor7CarryTest, TheNextMonthStartsWithTheDefinitionsAndTheNodes) {
  startedBooks();
  installNodes(threeNodes());
  // Record 2 of gxfs already holds the first signature name.
  GxfsRecord g2 = readRecord<GxfsRecord>(kGxfs, 2);
  g2.setText(g2.passwordOrSignature, "李四");
  g2.tableDay = 28;
  putRecord(kGxfs, 2, g2);
  const std::string gxfs2 = recordBytes(kGxfs, GxfsRecord::kLength, 2);
  runUnlocked();
  const std::string march = fileBytes(kGx3);
  carry(plat::vbYes);
  const ScriptedDialogs::Shown* box = user->dialogs().lastMsgBox();
  EXPECT_EQ(box->prompt, "确实转入下月吗？");
  EXPECT_EQ(box->title, "本月工资结算已经完成。");
  EXPECT_EQ(box->style, plat::vbYesNo + plat::vbDefaultButton2);

  EXPECT_EQ(fileBytes(kGx3), march) << "the old month stays as it was";
  EXPECT_EQ(sizeOf(kGx4), 81LL * GxRecord::kLength);
  for (int n = 1; n <= 81; ++n) EXPECT_EQ(slotPart(kGx4, n), slotPart(kGx3, n)) << n;
  for (int n = 1; n <= 3; ++n) {
    const std::string was = nodePart(kGx3, n), now = nodePart(kGx4, n);
    // The name field keeps 8 characters; the roll-up mark is not carried.
    EXPECT_EQ(now.substr(0, 6), was.substr(0, 6)) << n;
    EXPECT_EQ(now.substr(22, 705), was.substr(22, 705)) << n;
    EXPECT_EQ(now.substr(727), zeros(13)) << n;
  }
  EXPECT_EQ(nodePart(kGx4, 2).substr(6, 16), field("张三", 16));
  EXPECT_EQ(nodePart(kGx4, 3).substr(6, 16), field("abcdefgh", 16)) << "cut to 8 characters";
  EXPECT_EQ(nodePart(kGx4, 4), zeros(740)) << "no node beyond the count";

  // gxfs: period 2 is April with 3 nodes; record 2's other roles stay.
  const std::string p2 = recordBytes(kGxfs, GxfsRecord::kLength, 2);
  EXPECT_EQ(p2.substr(0, 6), int16Bytes(2009) + int16Bytes(4) + int16Bytes(4));
  EXPECT_EQ(p2.substr(6), gxfs2.substr(6));
  EXPECT_EQ(readRecord<GxfsRecord>(kGxfs, 1).latestPeriodOrPending, 2);

  EXPECT_EQ(state().payrollYear, 2009);
  EXPECT_EQ(state().payrollMonth, 4);
  EXPECT_EQ(state().payrollPeriod, 2);
  EXPECT_EQ(state().latestPayrollPeriod, 2);
  EXPECT_EQ(state().nextPayrollNode, 4);
  EXPECT_EQ(state().gxPath, kGx4);
  EXPECT_EQ(state().files.path(kFileGX), kGx4);
  EXPECT_EQ(state().payrollHistoryMode, 0);

  // The next run opens the new month.
  exitProgram();
  run();
  EXPECT_EQ(state().payrollMonth, 4);
  EXPECT_EQ(state().nextPayrollNode, 4);
}

TEST_F(Qor7CarryTest, DecemberCarriesIntoJanuaryAndRaisesEveryAge) {
  startedBooks("2009.12");
  const std::string dec = "财务数据库\\GX2009.12", jan = "财务数据库\\GX2010.1";
  installNodes(threeNodes(), dec);
  runUnlocked();
  carry(plat::vbYes);
  EXPECT_EQ(state().payrollYear, 2010);
  EXPECT_EQ(state().payrollMonth, 1);
  const std::vector<int> ages = {1, 31, 26};
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(readRecord<GxRecord>(jan, n).age, ages[static_cast<size_t>(n - 1)]);
  EXPECT_EQ(readRecord<GxRecord>(dec, 2).age, 30);
  const GxfsRecord p2 = readRecord<GxfsRecord>(kGxfs, 2);
  EXPECT_EQ(p2.periodYear, 2010);
  EXPECT_EQ(p2.periodMonth, 1);
}

TEST_F(Qor7CarryTest, ANextMonthFileThatExistsKeepsWhatTheCarryDoesNotSetAndNoNodePastTheCount) {
  startedBooks();
  installNodes(threeNodes());
  runUnlocked();
  // April already has a file of 90 records with marks and reserved bytes, come while
  // the program runs (a start refuses one beside a gxfs whose latest month is March).
  for (int n = 1; n <= 90; ++n) {
    GxRecord r = GxRecord::decode(std::string(GxRecord::kLength, '\x01'));
    r.setText(r.nodeCode, "99");
    r.setText(r.rollupMark, "Q");
    putRecord(kGx4, n, r);
  }
  const std::string april = fileBytes(kGx4);
  carry(plat::vbYes);
  ASSERT_EQ(sizeOf(kGx4), 90LL * GxRecord::kLength);
  for (int n = 1; n <= 81; ++n) EXPECT_EQ(slotPart(kGx4, n), slotPart(kGx3, n)) << n;
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(codeOf(kGx4, n), codeOf(kGx3, n));
    // Mark and reserved fields stay as the April file had them.
    EXPECT_EQ(gxRecordBytes(kGx4, n).substr(744), april.substr(static_cast<size_t>(n - 1) * 757 + 744, 13));
  }
  // Records beyond the nodes hold none (the count of April is March's), the rest of
  // them as the April file had it.
  for (int n : {4, 85}) EXPECT_EQ(nodePart(kGx4, n), std::string(740, '\0')) << n;
  EXPECT_EQ(gxRecordBytes(kGx4, 85).substr(0, 17), april.substr(84 * 757, 17));
}

TEST_F(Qor7CarryTest, TheNoAnswerWritesNothing) {
  startedBooks();
  installNodes(threeNodes());
  runUnlocked();
  const std::string gxfs = fileBytes(kGxfs);
  carry(plat::vbNo);
  EXPECT_FALSE(plat::fileExists(kGx4));
  EXPECT_EQ(fileBytes(kGxfs), gxfs);
  EXPECT_EQ(state().payrollMonth, 3);
  EXPECT_EQ(state().payrollPeriod, 1);
}

TEST_F(Qor7CarryTest, ACarryWhoseFileCannotBeWrittenChangesNothing) {
  startedBooks();
  installNodes(threeNodes());
  runUnlocked();
  const std::string gxfs = fileBytes(kGxfs);
  {
    FaultHook fault([](size_t) { return false; });
    user->answer(plat::vbYes);
    EXPECT_THROW(menu("cd733"), plat::FileError);
  }
  EXPECT_FALSE(plat::fileExists(kGx4));
  EXPECT_EQ(fileBytes(kGxfs), gxfs) << "no period names a month whose file is not whole";
  // The program leaves after a failed write; started again, it is on March.
  endProgram();
  runUnlocked();
  EXPECT_EQ(state().payrollPeriod, 1);
  EXPECT_EQ(state().payrollMonth, 3);
  EXPECT_EQ(state().files.path(kFileGX), kGx3);
  for (const std::string& f : plat::listFolder("财务数据库")) EXPECT_EQ(f.find("tmp"), std::string::npos) << f;
}

TEST_F(Qor7CarryTest, TheNewMonthComputesAsTheOldOneDid) {
  startedBooks();
  GxRecord e = node("01", "王五");
  setItem(e, 1, 4200, 21, 1);
  installNodes({e});
  runUnlocked();
  user->answer(plat::vbYes);
  menu("cd732");
  const std::string march = nodePart(kGx3, 1);
  carry(plat::vbYes);
  user->answer(plat::vbYes);
  menu("cd732");
  EXPECT_EQ(nodePart(kGx4, 1), march);
  EXPECT_EQ(readRecord<GxRecord>(kGx4, 1).amount(GxAmount::netPay), readRecord<GxRecord>(kGx3, 1).amount(GxAmount::netPay));
}

// The carry writes the next month's GX and gxfs's new period: killed at any of its
// writes, the books are on one month or the next, whole.
TEST_F(Qor7CarryTest, TheCarryIsWholeAtEveryKillPoint) {
  startedBooks();
  installNodes(threeNodes());
  endProgram();
  KillPointCase c = killPointCase();
  c.lead = [&] { runUnlocked(); };
  c.command = [&] { carry(plat::vbYes); };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 3);
  EXPECT_EQ(codeOf(kGx4, 2), codeOf(kGx3, 2));
}

// A carry killed once its journal is in place, the journal then damaged: April's file
// that gxfs does not name yet goes aside with the journal, each start goes on with the
// books on March or April, and from March the carry done again gives the books of a
// carry never killed.
TEST_SHARDED(Qor7CarryTest, ACarryWhoseJournalIsLostLeavesTheBooksWhole, 2) {
  startedBooks();
  installNodes(threeNodes());
  endProgram();
  EXPECT_GT(expectALostJournalLeavesTheBooksWhole(
                shard(), [this] { runUnlocked(); }, [this] { carry(plat::vbYes); }, "GX2009.4、gxfs"),
            0);
}

// The carry only reads this month's GX: with it replaced while the program runs by
// anything that is no data file, the carry is refused with the box naming it, and
// neither April's file nor its period is written.
TEST_F(Qor7CarryTest, AMonthFileThatIsNoDataFileRefusesTheCarry) {
  startedBooks();
  installNodes(threeNodes());
  endProgram();
  expectRefusedWhileUnreadable(kGx3, [&] { runUnlocked(); }, [&] { carry(plat::vbYes); }, killPointCase().end);
}

}  // namespace
}  // namespace qor7test
