// A voucher saved on a disk that fails one call of the save's commit, each call in
// turn: the box the program ends with tells a lost voucher from one the next start
// writes, and the next start has the voucher exactly once, or not at all.
#include <vector>

#include "accounting/vouchers/qor4_fixture.h"
#include "shell/failure_message.h"
#include "support/file_calls.h"
#include "support/kill_points.h"

namespace {

class Qor4DiskErrorTest : public Qor4Test {
 protected:
  // The voucher window of a new run with voucher 4 typed, not saved yet.
  void typeVoucher() {
    open();
    begin("15");
    line("提现", "1001", "100");
    line("提现", "100201", "", "100");
  }
};

TEST_F(Qor4DiskErrorTest, EachFailingCallOfTheSaveSaysWhetherTheNextStartWritesTheVoucher) {
  setSingleNumber(4);
  const DataFolder initial = dataFolder();

  // A save on a sound disk: the calls its commit makes, and its two lines.
  typeVoucher();
  const FileCalls calls = callsOf([this] { save(); });
  endProgram();
  run();  // the start posts the lines
  endProgram();
  const std::vector<PzRecord> saved = pz();
  ASSERT_EQ(saved.size(), 2u);
  const size_t firstAfter = firstCallAfterTheCommitPoint(calls);
  ASSERT_LT(firstAfter, calls.size());

  for (size_t k = 0; k < calls.size(); ++k) {
    SCOPED_TRACE("call " + std::to_string(k) + " on " + calls[k].second);
    restoreDataFolder(initial);
    typeVoucher();
    const DataFolder typed = dataFolder();
    failCall(k);
    std::string box;
    try {
      save();
    } catch (const plat::FileError& e) {
      box = failureMessage(e);
    }
    plat::setFileCallFaultHook(nullptr);
    endProgram();
    ASSERT_FALSE(box.empty()) << "the save was reported done";
    const bool kept = k >= firstAfter;
    if (kept) {
      EXPECT_EQ(box.rfind("本次操作已保存，但数据文件尚未写完，下次启动时将自动完成，请勿重复这次操作。程序将退出。\n", 0), 0u)
          << box;
    } else {
      EXPECT_EQ(box.rfind("数据文件读写失败，本次操作未保存，数据文件仍是操作前的样子。程序将退出。\n", 0), 0u) << box;
      EXPECT_TRUE(dataFolder() == typed) << "changed:" << differingFiles(dataFolder(), typed);
    }

    // The next start: the voucher is there once when the box said it was kept.
    run();
    endProgram();
    const std::vector<PzRecord> now = pz();
    ASSERT_EQ(now.size(), kept ? 2u : 0u);
    for (size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i].encode(), saved[i].encode());
    EXPECT_EQ(lbfs(1).nextVoucherRecord, kept ? 3 : 0);
  }
}

// A save killed once its journal is in place, then lbfs emptied (a copy cut short, a
// file system that lost it): the next start writes nothing into the empty lbfs and
// keeps the journal; without lbfs the books cannot be read, so giving the save up is
// not offered, and the start ends with a box that says so. With lbfs back from the
// copy the next start completes the save, and the books are as a save that was never
// killed leaves them.
TEST_F(Qor4DiskErrorTest, ASaveKilledAfterItsJournalWaitsForAnEmptiedLbfs) {
  setSingleNumber(4);
  expectAKilledActionWaitsForItsFileWhole([this] { typeVoucher(); }, [this] { save(); }, kLbfs, 0,
                                          "文件是空的，其中这个操作没有改动的内容已不在", "账簿");
}

}  // namespace
