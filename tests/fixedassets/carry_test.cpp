// The fixed-asset month carry (515): the next month's GZC as a byte-for-byte copy of
// this month's records, the new gzfy period made the selected and latest one, and
// the whole-file replacements of the carry and the compaction when a write fails.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets_fixture.h"
#include "common/helpers.h"
#include "platform/files.h"
#include "support/kill_points.h"
#include "support/no_data_file.h"

namespace {

class CarryTest : public AssetsTest {
 protected:
  void SetUp() override { startedBooks(); }
  void carry(int answer) {
    user->answer(answer);
    menu("cd515");
    ASSERT_EQ(shown(), "qor2");
    user->expectMsgBox("确实转入下月吗？", "本月固定资产管理结算已经完成。");
  }
  std::vector<GzcRecord> threeCards() {
    return {card("A", "甲", 1200, "2008-08-01", 1, 5, 0.1, 1, 1, 1), card("B", "乙", 600, "2009-02-01", 2, 4),
            card("C", "丙", 900, "2007-01-01", 3, 1, 0.05)};
  }
  std::vector<Entry> fiveCategories() { return {{1, "一"}, {2, "二"}, {3, "三"}, {4, "四"}, {5, "五"}}; }
};

// Restores the replacement's write step when a test leaves.
struct FaultHook {
  explicit FaultHook(std::function<bool(size_t)> h) { plat::setWriteFaultHook(std::move(h)); }
  ~FaultHook() { plat::setWriteFaultHook(nullptr); }
};

// A carry killed once its journal is in place, then gzfy emptied or cut short of the
// bytes the carry leaves to it (a copy cut short, a file system that lost it): each
// start writes nothing into gzfy and keeps the journal; without gzfy's periods the
// asset months cannot be read, so giving the carry up is not offered. With gzfy back
// from the copy the next start completes the carry, and the books are as a carry that
// was never killed leaves them.
TEST_F(CarryTest, ACarryKilledAfterItsJournalWaitsForGzfyWhole) {
  installAssets(threeCards(), fiveCategories(), {{1, "甲"}, {2, "乙"}});
  const DataFolder initial = dataFolder();
  struct Case {
    size_t keep;  // bytes of gzfy left
    std::string reason;
  };
  const Case cases[] = {
      {0, "文件是空的，其中这个操作没有改动的内容已不在"},
      {40, "文件只有 40 字节，其中这个操作没有改动的内容已不全"},  // within its record
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    restoreDataFolder(initial);
    expectAKilledActionWaitsForItsFileWhole([this] { runUnlocked(); },
                                            [this] {
                                              user->answer(plat::vbYes);
                                              menu("cd515");
                                            },
                                            kGzfy, c.keep, c.reason, "固定资产管理的各月");
  }
}

// A carry killed once its journal is in place, the journal then damaged: April's
// cards that gzfy does not name yet go aside with the journal, each start goes on with
// the books on March or April, and from March the carry done again gives the books of
// a carry never killed.
TEST_SHARDED(CarryTest, ACarryWhoseJournalIsLostLeavesTheBooksWhole, 2) {
  installAssets(threeCards(), fiveCategories(), {{1, "甲"}, {2, "乙"}});
  EXPECT_GT(expectALostJournalLeavesTheBooksWhole(
                shard(), [this] { runUnlocked(); }, [this] { carry(plat::vbYes); }, "GZC2009.4、gzfy"),
            0);
}

TEST_F(CarryTest, NoChangesNothing) {
  installAssets(threeCards(), fiveCategories(), {{1, "甲"}, {2, "乙"}});
  runUnlocked();
  const std::string gzfy = fileBytes(kGzfy);
  carry(plat::vbNo);
  EXPECT_EQ(fileBytes(kGzfy), gzfy);
  EXPECT_FALSE(plat::fileExists(kGzc4));
  EXPECT_EQ(state().assetMonth, 3);
  EXPECT_EQ(state().assetPeriod, 1);
}

TEST_F(CarryTest, TheNextMonthGetsACopyOfTheRecordsAndANewPeriod) {
  installAssets(threeCards(), fiveCategories(), {{1, "甲"}, {2, "乙"}});
  runUnlocked();
  const std::string march = fileBytes(kGzc3);
  const std::string first = recordBytes(kGzfy, GzfyRecord::kLength, 1);
  ASSERT_EQ(march.size(), 5u * GzcRecord::kLength);
  carry(plat::vbYes);

  EXPECT_EQ(fileBytes(kGzc4), march) << "records 1 to 5, every byte";
  EXPECT_EQ(fileBytes(kGzc3), march) << "the month left stays as it was";
  const std::string period2 = recordBytes(kGzfy, GzfyRecord::kLength, 2);
  EXPECT_EQ(period2, int16Bytes(2009) + int16Bytes(4) + zeros(88) + int16Bytes(6) + int16Bytes(3) + int16Bytes(4));
  const std::string now = recordBytes(kGzfy, GzfyRecord::kLength, 1);
  EXPECT_EQ(now.substr(6, 2), int16Bytes(2));
  EXPECT_EQ(now.substr(0, 6), first.substr(0, 6));
  EXPECT_EQ(now.substr(8), first.substr(8));
  EXPECT_EQ(sizeOf(kGzfy), 2 * GzfyRecord::kLength);

  EXPECT_EQ(state().assetYear, 2009);
  EXPECT_EQ(state().assetMonth, 4);
  EXPECT_EQ(state().assetPeriod, 2);
  EXPECT_EQ(state().latestAssetPeriod, 2);
  EXPECT_EQ(state().gzcPath, kGzc4);
  EXPECT_EQ(state().files.path(kFileGZC), kGzc4);
  EXPECT_EQ(state().nextAssetRecord, 4);
  EXPECT_EQ(state().nextAssetCategory, 6);
  EXPECT_EQ(state().nextAssetDepartment, 3);

  // April lists the same cards, one month further on: A has 8 months of 18.
  menu("cd53");
  EXPECT_EQ(caption("qor11.ww19"), "4");
  EXPECT_EQ(caption("qor11.wg1"), "A");
  EXPECT_EQ(caption("qor11.wb10(1)"), plat::alignRight("144.00", 13));
  user->click("qor11.an5");

  // A card added in April goes into April's file only.
  addCards({{.code = "D", .name = "丁", .started = "2009-04-01", .value = "10", .method = 0, .life = "5", .status = 0}});
  EXPECT_EQ(fileBytes(kGzc3), march);
  EXPECT_EQ(readRecord<GzfyRecord>(kGzfy, 2).nextAssetRecord, 5);
  EXPECT_EQ(readRecord<GzfyRecord>(kGzfy, 1).nextAssetRecord, 4);

  // March, chosen again, shows its cards in history mode.
  menu("cd553");
  user->pick("qor2.Li2", 0);
  ASSERT_EQ(state().assetHistoryMode, -1);
  menu("cd53");
  EXPECT_EQ(caption("qor11.wg3"), "C");
  EXPECT_EQ(caption("qor11.wg4"), "");
  EXPECT_EQ(caption("qor11.wb10(1)"), plat::alignRight("126.00", 13));
  user->click("qor11.an5");
  menu("cd515");
  EXPECT_EQ(shown(), "qor2") << "an earlier month is not carried";
}

class DecemberCarryTest : public CarryTest {
 protected:
  void SetUp() override { startedBooks("2009.12"); }
};

TEST_F(DecemberCarryTest, DecemberCarriesIntoJanuaryOfTheNextYear) {
  installAssets({card("A", "甲", 100, "2009-06-01", 1, 5)}, {}, {}, 2009, 12);
  runUnlocked();
  carry(plat::vbYes);
  const std::string january = "财务数据库\\GZC2010.1";
  EXPECT_TRUE(plat::fileExists(january));
  EXPECT_EQ(fileBytes(january), fileBytes("财务数据库\\GZC2009.12"));
  const GzfyRecord p2 = readRecord<GzfyRecord>(kGzfy, 2);
  EXPECT_EQ(p2.periodYear, 2010);
  EXPECT_EQ(p2.periodMonth, 1);
  EXPECT_EQ(state().assetYear, 2010);
  EXPECT_EQ(state().assetMonth, 1);
}

TEST_F(CarryTest, AnEmptyMonthCarriesAnEmptyFileAndCountsOfOne) {
  runUnlocked();
  carry(plat::vbYes);
  EXPECT_TRUE(plat::fileExists(kGzc4));
  EXPECT_EQ(sizeOf(kGzc4), 0);
  const GzfyRecord p2 = readRecord<GzfyRecord>(kGzfy, 2);
  EXPECT_EQ(p2.nextAssetRecord, 1);
  EXPECT_EQ(p2.nextCategoryRecord, 1);
  EXPECT_EQ(p2.nextDepartmentRecord, 1);
  EXPECT_EQ(readRecord<GzfyRecord>(kGzfy, 1).latestPeriod, 2);
}

TEST_F(CarryTest, AFirstMonthWithOnlyCategoriesIsOfferedInTheMonthListAfterTheCarry) {
  runUnlocked();
  addEntries("cd511", {{1, "房屋"}, {3, "设备"}});
  ASSERT_EQ(readRecord<GzfyRecord>(kGzfy, 1).nextAssetRecord, 0) << "no card saved yet";
  const std::string march = fileBytes(kGzc3);
  carry(plat::vbYes);
  // Period 1 keeps a card count of 1 (bytes 96 and 97), the rest as it was.
  EXPECT_EQ(recordBytes(kGzfy, GzfyRecord::kLength, 1).substr(96, 2), int16Bytes(1));
  EXPECT_EQ(fileBytes(kGzc3), march);
  user->menu("qor2.cd553");
  EXPECT_EQ(items("qor2.Li2"), (std::vector<std::string>{" 2009年 3月", " 2009年 4月"}));
  user->pick("qor2.Li2", 0);
  EXPECT_EQ(state().assetPeriod, 1);
  EXPECT_EQ(state().assetMonth, 3);
  EXPECT_EQ(state().assetHistoryMode, -1);
  EXPECT_EQ(state().nextAssetCategory, 3);
}

TEST_F(CarryTest, ACarryWhoseFileCannotBeWrittenChangesNothing) {
  installAssets(threeCards(), fiveCategories());
  runUnlocked();
  const std::string gzfy = fileBytes(kGzfy);
  {
    FaultHook fault([](size_t) { return false; });
    user->answer(plat::vbYes);
    EXPECT_THROW(menu("cd515"), plat::FileError);
  }
  EXPECT_FALSE(plat::fileExists(kGzc4));
  EXPECT_EQ(fileBytes(kGzfy), gzfy) << "no period names a month whose file is not whole";
  // The program leaves after a failed write; started again, it is on March.
  endProgram();
  runUnlocked();
  EXPECT_EQ(state().assetPeriod, 1);
  EXPECT_EQ(state().assetMonth, 3);
  EXPECT_EQ(state().files.path(kFileGZC), kGzc3);
  for (const std::string& f : dataFiles()) EXPECT_EQ(f.find("tmp"), std::string::npos) << f;
}

TEST_F(CarryTest, ACompactionWhoseFileCannotBeWrittenKeepsEveryCard) {
  installAssets(threeCards(), fiveCategories());
  runUnlocked();
  menu("cd53");
  user->click("qor11.wg1");
  user->answer(plat::vbYes);
  user->click("qor11.an2");
  const std::string blanked = fileBytes(kGzc3);
  {
    FaultHook fault([](size_t) { return false; });
    EXPECT_THROW(user->click("qor11.an5"), plat::FileError);
  }
  EXPECT_EQ(fileBytes(kGzc3), blanked) << "the old file stays whole";
  EXPECT_EQ(readRecord<GzfyRecord>(kGzfy, 1).nextAssetRecord, 4) << "every card still counted";
  EXPECT_EQ(state().files.path(kFileGZC), kGzc3);
  EXPECT_EQ(readRecord<GzcRecord>(kGzc3, 2).assetCode.substr(0, 1), "B");
}

// The carry writes the next month's cards and gzfy's new period: killed at any of its
// writes, the books are on one month or the next, whole.
TEST_F(CarryTest, TheCarryIsWholeAtEveryKillPoint) {
  installAssets(threeCards(), fiveCategories());
  endProgram();
  KillPointCase c = killPointCase();
  c.lead = [&] { runUnlocked(); };
  c.command = [&] { carry(plat::vbYes); };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 2);
  EXPECT_TRUE(plat::fileExists(kGzc4));
}

// The carry only reads this month's cards: with GZC2009.3 replaced while the program
// runs by anything that is no data file, it is refused with the box naming it, and
// neither April's cards nor its period are written.
TEST_F(CarryTest, AMonthFileThatIsNoDataFileRefusesTheCarry) {
  installAssets(threeCards(), fiveCategories());
  endProgram();
  expectRefusedWhileUnreadable(kGzc3, [&] { runUnlocked(); }, [&] { carry(plat::vbYes); }, killPointCase().end);
}

// A link to the month's file, as a disk still mounted leaves it, is the file.
TEST_F(CarryTest, ALinkToTheMonthFileIsCarriedAsTheFile) {
  installAssets(threeCards(), fiveCategories());
  endProgram();
  const std::string march = fileBytes(kGzc3);
  std::filesystem::rename(plat::nativePath(kGzc3), "GZC2009.3 elsewhere");
  std::filesystem::create_symlink("../GZC2009.3 elsewhere", plat::nativePath(kGzc3));
  runUnlocked();
  carry(plat::vbYes);
  EXPECT_EQ(fileBytes(kGzc4), march);
  EXPECT_EQ(state().assetMonth, 4);
  EXPECT_TRUE(std::filesystem::is_symlink(plat::nativePath(kGzc3)));
}

}  // namespace
