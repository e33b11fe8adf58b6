// What a killed run leaves in the data folder and the start of the next run: the
// temporary files of an interrupted replacement and the next accounting month's ZH,
// CB and HG that lbfs does not name yet go; everything else stays byte for byte.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "data/records.h"
#include "platform/files.h"
#include "shell/failure_message.h"
#include "shell/shell_files.h"
#include "support/journal_bytes.h"
#include "support/kill_points.h"
#include "support/no_data_file.h"
#include "support/power_cut.h"
#include "support/time_limit.h"
#include "shell_fixture.h"

namespace {

const std::string kLbfs = "财务数据库\\lbfs";
// The box of a damaged journal of killedCommit(), kept aside.
const std::string kKeptAsideBox =
    "程序上次停止前的最后一个操作未能完成，数据文件中可能只写入了它的一部分。\n"
    "它涉及的文件：ZH2009.3、HG2009.3。\n"
    "请检查账簿，或用备份恢复数据。\n"
    "该操作的记录另存为“财务数据库\\commit~.damaged”。";
// The box of a damaged journal: its head and, after the names, its tail.
const std::string kLostHead = "程序上次停止前的最后一个操作未能完成，数据文件中可能只写入了它的一部分。\n";
const std::string kLostTail = "\n请检查账簿，或用备份恢复数据。\n该操作的记录另存为“财务数据库\\commit~.damaged”。";
// The box of a damaged journal whose names cannot be read, that took the month file
// `name` aside.
std::string unreadJournalBox(const std::string& name) {
  return kLostHead + "它涉及的文件已无法读出。" + kLostTail +
         "\n以下月份文件在其设置文件所记的最后一个账期之后，可能是这个操作未写完的部分，改名另存：\n"
         "“财务数据库\\" + name + "”另存为“财务数据库\\" + name + ".damaged”。\n"
         "程序按各设置文件所记的最后一个账期继续启动；这个操作如是结转至下月，请重新做一次。";
}
// The head of the box a start or an action ends with when nothing was saved.
const std::string kStartFailed = "启动时数据文件读写失败，程序将退出。\n";

// A commit of ZH2009.3 (its first byte) and a removal of HG2009.3, killed after the
// commit point at the change to the disk `killAt`: the journal it leaves in place.
std::string killedCommit(long killAt) {
  plat::setCommitJournal(kCommitJournalPath);
  plat::beginBatch();
  plat::FileTable t;
  t.open(1, "财务数据库\\ZH2009.3", 1);
  t.write(1, 1, "x");
  EXPECT_TRUE(plat::deleteFile("财务数据库\\HG2009.3"));
  plat::setKillPoint(killAt);
  EXPECT_THROW(plat::commitBatch(), plat::Killed);
  plat::setKillPoint(0);
  t.closeAll();
  return fileBytes("财务数据库\\commit~");
}

class RecoveryTest : public ShellTest {
 protected:
  // Books of January to March 2009, as the program leaves them.
  void SetUp() override { writeBooks(2009, 1, 3); }

  static void plant(const std::string& name, const std::string& bytes) {
    std::ofstream(plat::nativePath("财务数据库\\" + name), std::ios::binary) << bytes;
  }
  static std::map<std::string, std::string> folder() {
    std::map<std::string, std::string> files;
    for (const std::string& name : dataFiles())
      if (name != ".lock") files[name] = fileBytes("财务数据库\\" + name);
    return files;
  }
  // A new run up to the main window.
  void run() {
    startProgram();
    ASSERT_TRUE(login());
  }
  // A new run up to the main window, its start finding `journal` left in place and its
  // box answered (a journal kept aside before is gone).
  void runAfterJournal(const std::string& journal) {
    endProgram();
    std::filesystem::remove("财务数据库/commit~.damaged");
    plant("commit~", journal);
    dialogs.answer(plat::vbOK);
    run();
  }
  // A new run's start in a child process that is killed when it hangs: "started", or
  // the box the program ends with.
  std::optional<std::string> guardedStart() {
    endProgram();
    return withinSeconds(20, [this] {
      try {
        startProgram();
        return std::string("started");
      } catch (const plat::FileError& e) {
        return failureMessage(e, FailedIn::Start);
      }
    });
  }
  // The run's names of the data folder that went, given the folder before it.
  static std::set<std::string> gone(const std::map<std::string, std::string>& before) {
    std::set<std::string> names;
    const auto after = folder();
    for (const auto& [name, bytes] : before) {
      const auto it = after.find(name);
      if (it == after.end()) names.insert(name);
      else EXPECT_EQ(it->second, bytes) << name << " changed";
    }
    return names;
  }
};

TEST_F(RecoveryTest, TemporaryFilesOfAnInterruptedReplacementGoAtStartUp) {
  plant("ZH2009.3.tmp~", std::string(150, 'z'));
  plant("lbfs.tmp~", "");
  plant("GZC2009.3.tmp~", std::string(250, '\0'));
  plant("notes.tmp~", "of no file of the books");
  plant("笔记.tmp", "not ours");  // not a replacement's temporary file
  const auto before = folder();
  startProgram();  // before the login: the login window's start-up
  EXPECT_EQ(gone(before), (std::set<std::string>{"GZC2009.3.tmp~", "ZH2009.3.tmp~", "lbfs.tmp~", "notes.tmp~"}));
  ASSERT_TRUE(login());
  EXPECT_EQ(state().accountingMonth, 3);
}

// The chart of the month after the latest one that lbfs names is a pre-processing's,
// left by a run that ended without its exit: it goes at the start, before the login
// window takes a key; the voucher lines entered in advance stay. After a step back
// (lbfs keeps the month given up in the record after the latest, with the step back
// marked in record 1, and the step back removed that month's ZH, CB and HG) the month
// given up is the next one again.
TEST_F(RecoveryTest, ThePreprocessingsChartOfTheNextMonthGoesAtStartUp) {
  struct Case {
    const char* what;
    std::function<void()> books;
    std::string month;  // the next month, whose chart and voucher lines are there
    int latest;         // the accounting month after the start
  };
  const Case cases[] = {
      {"April after March", [] {}, "2009.4", 3},
      {"March after a step back from it",
       [] {
         auto first = readRecord<LbfsRecord>(kLbfs, 1);
         first.settingValue = 2;
         first.reverseCarryBlocked = -1;
         putRecord(kLbfs, 1, first);
         for (const char* name : {"ZH2009.3", "CB2009.3", "HG2009.3"})
           ASSERT_TRUE(plat::deleteFile("财务数据库\\" + std::string(name)));
       },
       "2009.3", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    endProgram();
    plat::deleteFolder("财务数据库");
    writeBooks(2009, 1, 3);
    c.books();
    plant("ZH" + c.month, std::string(98, 'a'));
    if (!exists("财务数据库\\PZ" + c.month)) plant("PZ" + c.month, std::string(98, 'a'));
    auto before = folder();
    before.erase("lbfs");  // the start-up load writes the code length into it
    startProgram();  // before the login: the login window's start-up
    EXPECT_EQ(gone(before), std::set<std::string>{"ZH" + c.month});
    ASSERT_TRUE(login());
    EXPECT_EQ(state().accountingMonth, c.latest);
  }
}

// A journal damaged on the disk after a kill: the start says once that the last action
// could not be completed, which files it touched and to check the books or restore a
// copy; nothing of it is applied, it is kept aside, and the next start is normal.
TEST_F(RecoveryTest, ADamagedJournalIsKeptAsideWithOneMessage) {
  // A commit of two files killed at its first write in place: its journal is whole.
  std::string journal = killedCommit(3);
  journal[journal.rfind("END\n") + 4] ^= 1;  // its length
  plant("commit~", journal);
  auto before = folder();
  before.erase("commit~");
  before.erase("lbfs");  // the start-up load writes the code length into it

  dialogs.answer(plat::vbOK);
  run();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].prompt, kKeptAsideBox);
  EXPECT_EQ(gone(before), std::set<std::string>{});
  EXPECT_EQ(fileBytes("财务数据库\\commit~.damaged"), journal);
  EXPECT_FALSE(exists("财务数据库\\commit~"));

  run();
  EXPECT_EQ(dialogs.shown().size(), 1u) << "a second message";
  EXPECT_EQ(state().accountingMonth, 3);
}

// Anything but a regular file under the journal's name, and entries of every kind
// under temporary names: the start neither hangs nor stops. The journal's entry is
// kept aside with the damaged journal's message, once; the temporary entries that
// are no regular file stay as they are. A data file that is no regular file ends the
// start with the file error naming it.
TEST_F(RecoveryTest, EntriesThatAreNoRegularFileNeitherHangNorStopTheStart) {
  const std::string damaged =
      "程序上次停止前的最后一个操作未能完成，数据文件中可能只写入了它的一部分。\n"
      "它涉及的文件已无法读出。\n"
      "请检查账簿，或用备份恢复数据。\n"
      "该操作的记录另存为“财务数据库\\commit~.damaged”。";
  // A start up to the main window in a child process, which is killed when it hangs:
  // the messages it showed.
  auto guardedRun = [this] {
    return withinSeconds(20, [this] {
      dialogs.answer(plat::vbOK);
      startProgram();
      std::string seen;
      for (const auto& d : dialogs.shown()) seen += d.prompt + "|";
      dialogs.dropPending();
      return seen + (login() ? "main window" : "no main window");
    });
  };
  for (const NoDataFile& c : noDataFiles()) {
    SCOPED_TRACE(c.what);
    endProgram();
    std::filesystem::remove_all("财务数据库/commit~.damaged");
    c.make("财务数据库/commit~");
    c.make("财务数据库/ZH2009.3.tmp~");
    auto before = folder();
    before.erase("lbfs");  // the start-up load writes the code length into it
    const auto first = guardedRun();
    ASSERT_TRUE(first) << "the start hung";
    EXPECT_EQ(*first, damaged + "|main window");
    EXPECT_FALSE(std::filesystem::is_symlink("财务数据库/commit~") || std::filesystem::exists("财务数据库/commit~"));
    EXPECT_TRUE(std::filesystem::is_symlink("财务数据库/commit~.damaged") ||
                std::filesystem::exists("财务数据库/commit~.damaged"));
    EXPECT_TRUE(std::filesystem::is_symlink("财务数据库/ZH2009.3.tmp~") ||
                std::filesystem::exists("财务数据库/ZH2009.3.tmp~"));
    EXPECT_EQ(gone(before), std::set<std::string>{});
    const auto next = guardedRun();
    ASSERT_TRUE(next) << "the next start hung";
    EXPECT_EQ(*next, "main window");
    std::filesystem::remove_all("财务数据库/ZH2009.3.tmp~");
  }

  // The settings file lbfs as each of them.
  for (const NoDataFile& c : noDataFiles()) {
    SCOPED_TRACE("lbfs as " + c.what);
    endProgram();
    const std::string lbfs = fileBytes(kLbfs);
    std::filesystem::remove("财务数据库/lbfs");
    c.make("财务数据库/lbfs");
    const auto start = guardedStart();
    ASSERT_TRUE(start) << "the start hung";
    EXPECT_EQ(*start, kStartFailed + "无法打开“财务数据库\\lbfs”：" + c.reason);
    std::filesystem::remove_all("财务数据库/lbfs");
    plant("lbfs", lbfs);
  }
}

// The settings file lbfs as a link to nothing whose folder exists (the data folder):
// each start ends with a message naming it, and nothing is written through it.
TEST_F(RecoveryTest, ADataFileThatLinksToNothingIsNeverWrittenThrough) {
  std::filesystem::remove("财务数据库/lbfs");
  std::filesystem::create_symlink("missing", "财务数据库/lbfs");
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    const auto seen = guardedStart();
    ASSERT_TRUE(seen) << "the start hung";
    EXPECT_EQ(*seen, kStartFailed + "无法打开“财务数据库\\lbfs”：这是一个链接，它指向的文件不存在");
    EXPECT_FALSE(std::filesystem::exists("财务数据库/missing"));
    EXPECT_FALSE(std::filesystem::exists("财务数据库/commit~"));
    EXPECT_TRUE(std::filesystem::is_symlink("财务数据库/lbfs"));
  }
}

// A journal damaged after its commit had written ZH2009.3 in place, and reads of lbfs
// that fail at the next start: that start tells of the journal kept aside before it
// ends on the disk error, and the files stay as the kill left them.
TEST_F(RecoveryTest, ADamagedJournalIsToldBeforeTheStartFailsOnADiskError) {
  const std::string zh = fileBytes("财务数据库\\ZH2009.3");
  std::string journal = killedCommit(4);  // the write of ZH2009.3 done, HG2009.3 not removed
  ASSERT_EQ(fileBytes("财务数据库\\ZH2009.3")[0], 'x');
  journal[journal.rfind("END\n") + 4] ^= 1;  // its length
  plant("commit~", journal);

  plat::setReadFaultHook([](const std::string& native) { return native == "财务数据库/lbfs" ? EIO : 0; });
  dialogs.answer(plat::vbOK);
  std::string failure;
  try {
    startProgram();
  } catch (const plat::FileError& e) {
    failure = failureMessage(e, FailedIn::Start);
  }
  plat::setReadFaultHook(nullptr);
  EXPECT_EQ(failure, kStartFailed + "无法读取“财务数据库\\lbfs”：读写错误");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].prompt, kKeptAsideBox);
  EXPECT_EQ(fileBytes("财务数据库\\commit~.damaged"), journal);
  EXPECT_EQ(fileBytes("财务数据库\\ZH2009.3"), "x" + zh.substr(1));
  EXPECT_TRUE(exists("财务数据库\\HG2009.3"));

  endProgram();
  run();
  EXPECT_EQ(dialogs.shown().size(), 1u) << "told once";
}

// A damaged journal stays under its own name until its box is answered: a kill while
// the box is open, a kill at any change to the disk the start makes after it, a
// rename aside that fails, and a power cut that loses the rename (the folder flushes
// of the start failing) leave it there, and the next start shows the box again.
// Once it is kept aside for good, later starts say nothing. The data files stay as
// the kill of the commit left them throughout.
TEST_F(RecoveryTest, ADamagedJournalIsKeptAsideOnlyOnceItsBoxIsAnswered) {
  std::string journal = killedCommit(3);
  journal[journal.rfind("END\n") + 4] ^= 1;  // its length
  plant("commit~", journal);
  const DataFolder initial = dataFolder();
  auto books = folder();
  books.erase("commit~");
  books.erase("lbfs");  // the start-up load writes the code length into it

  // The folder after an interrupted start, and the starts after it: the box comes
  // again as long as the journal is in place, else never.
  auto expectToldUntilKeptAside = [&](bool boxShown) {
    const bool inPlace = exists("财务数据库\\commit~") && fileBytes("财务数据库\\commit~") == journal;
    const bool keptAside = exists("财务数据库\\commit~.damaged");
    ASSERT_NE(inPlace, keptAside) << "the journal is in place or kept aside";
    EXPECT_TRUE(inPlace || boxShown) << "kept aside without a word";
    if (keptAside) {
      EXPECT_EQ(fileBytes("财务数据库\\commit~.damaged"), journal);
    }
    const size_t before = dialogs.shown().size();
    if (inPlace) dialogs.answer(plat::vbOK);
    run();
    ASSERT_EQ(dialogs.shown().size(), before + (inPlace ? 1 : 0));
    if (inPlace) {
      EXPECT_EQ(dialogs.shown().back().prompt, kKeptAsideBox);
    }
    EXPECT_EQ(fileBytes("财务数据库\\commit~.damaged"), journal);
    EXPECT_FALSE(exists("财务数据库\\commit~"));
    run();
    EXPECT_EQ(dialogs.shown().size(), before + (inPlace ? 1 : 0)) << "told again";
    EXPECT_EQ(gone(books), std::set<std::string>{});
    EXPECT_EQ(state().accountingMonth, 3);
    endProgram();
  };
  // Whether the box of the damaged journal was shown since `from`.
  auto boxShownSince = [this](size_t from) {
    for (size_t i = from; i < dialogs.shown().size(); ++i)
      if (dialogs.shown()[i].prompt == kKeptAsideBox) return true;
    return false;
  };

  {
    SCOPED_TRACE("killed while the box is open");
    dialogs.killWhileOpen();
    const size_t from = dialogs.shown().size();
    EXPECT_THROW(startProgram(), plat::Killed);
    endProgram();
    EXPECT_TRUE(boxShownSince(from));
    EXPECT_EQ(fileBytes("财务数据库\\commit~"), journal);
    EXPECT_FALSE(exists("财务数据库\\commit~.damaged"));
    expectToldUntilKeptAside(false);
  }
  {
    SCOPED_TRACE("the rename aside failing");
    restoreDataFolder(initial);
    plat::setFileCallFaultHook([](plat::FileCall call, const std::string& native) {
      return call == plat::FileCall::Rename && native == "财务数据库/commit~" ? EIO : 0;
    });
    dialogs.answer(plat::vbOK);
    const size_t from = dialogs.shown().size();
    std::string failure;
    try {
      startProgram();
    } catch (const plat::FileError& e) {
      failure = failureMessage(e, FailedIn::Start);
    }
    plat::setFileCallFaultHook(nullptr);
    endProgram();
    EXPECT_TRUE(boxShownSince(from));
    EXPECT_EQ(failure, kStartFailed + "无法写入“财务数据库\\commit~.damaged”：读写错误");
    EXPECT_EQ(fileBytes("财务数据库\\commit~"), journal);
    expectToldUntilKeptAside(true);
  }

  // Every change to the disk of a start up to the main window, killed in turn.
  restoreDataFolder(initial);
  plat::setKillPoint(0);
  dialogs.answer(plat::vbOK);
  run();
  endProgram();
  const long points = plat::diskChangeCount();
  ASSERT_GE(points, 1) << "the rename aside";
  for (long n = 1; n <= points; ++n) {
    SCOPED_TRACE("killed at change " + std::to_string(n) + " of " + std::to_string(points));
    restoreDataFolder(initial);
    dialogs.answer(plat::vbOK);
    const size_t from = dialogs.shown().size();
    plat::setKillPoint(n);
    EXPECT_THROW(run(), plat::Killed);
    plat::setKillPoint(0);
    dialogs.dropPending();
    endProgram();
    if (n == 1) {
      EXPECT_EQ(fileBytes("财务数据库\\commit~"), journal) << "the rename aside is the first change";
    }
    expectToldUntilKeptAside(boxShownSince(from));
  }

  // Each folder flush of the start failing, alone or with every one after it, then
  // a power cut: the folder keeps the names its last good flush made durable.
  restoreDataFolder(initial);
  int flushes = 0;
  {
    PowerCut counting(plat::nativePath("财务数据库"), 0, false);
    dialogs.answer(plat::vbOK);
    run();
    endProgram();
    flushes = counting.folderFlushes();
  }
  ASSERT_GE(flushes, 1) << "the flush after the rename aside";
  for (int failAt = 1; failAt <= flushes; ++failAt) {
    for (const bool persistent : {false, true}) {
      SCOPED_TRACE("folder flush " + std::to_string(failAt) + " of " + std::to_string(flushes) + " failed" +
                   (persistent ? " with every one after it" : "") + ", then a power cut");
      restoreDataFolder(initial);
      const size_t from = dialogs.shown().size();
      {
        PowerCut disk(plat::nativePath("财务数据库"), failAt, persistent);
        dialogs.answer(plat::vbOK);
        try {
          run();
        } catch (const plat::FileError&) {
          // The start ends with the disk error, as the program shows it.
        }
        dialogs.dropPending();
        endProgram();
        disk.cut();
      }
      if (failAt == 1 && persistent) {
        EXPECT_EQ(fileBytes("财务数据库\\commit~"), journal) << "no rename aside made durable";
      }
      expectToldUntilKeptAside(boxShownSince(from));
    }
  }
}

// The question a start asks of the journal of killedCommit(5) when ZH2009.3 cannot be
// written for `reason`.
std::string waitingQuestion(const std::string& reason) {
  return "程序上次停止前的最后一个操作已保存，但尚未全部写入数据文件：\n"
         "无法写入“财务数据库\\ZH2009.3”：" + reason + "。\n"
         "这个文件恢复为完整的普通文件后（例如从备份中恢复），第一次启动将完成这个操作。\n\n"
         "是否现在放弃这个操作？\n"
         "选“是”：放弃它，程序继续启动；账簿中可能缺少这个操作，或只有它的一部分。\n"
         "选“否”：保留它，程序退出。";
}

// A sound journal whose file to write has become a FIFO, a folder or a link to nothing,
// or whose file written in place has been deleted, emptied or cut short of the bytes
// the journal leaves to it, is no damaged journal: each start
// asks whether to give the saved action up, naming the file and what is wrong with
// it; kept (the default), the start ends with the journal in place, and the first
// start that finds the regular file there again completes the action.
TEST_F(RecoveryTest, ASoundJournalWaitsUntilItsFileIsARegularFileAgain) {
  std::vector<NoDataFile> cases = noDataFiles();
  cases.push_back({"deleted", [](const std::string&) {}, "文件或文件夹不存在"});
  cases.push_back({"emptied", [](const std::string& native) { std::ofstream(native, std::ios::binary).flush(); },
                   "文件是空的，其中这个操作没有改动的内容已不在"});
  cases.push_back({"cut short",
                   [](const std::string& native) { std::ofstream(native, std::ios::binary) << std::string(100, 'z'); },
                   "文件只有 100 字节，其中这个操作没有改动的内容已不全"});
  for (const NoDataFile& c : cases) {
    SCOPED_TRACE(c.what);
    endProgram();
    plat::deleteFolder("财务数据库");
    writeBooks(2009, 1, 3);
    const std::string zh = fileBytes("财务数据库\\ZH2009.3");
    const std::string journal = killedCommit(5);  // ZH2009.3 written, HG2009.3 removed
    ASSERT_FALSE(exists("财务数据库\\HG2009.3"));
    std::filesystem::remove("财务数据库/ZH2009.3");
    c.make("财务数据库/ZH2009.3");
    for (int start = 1; start <= 2; ++start) {
      SCOPED_TRACE("start " + std::to_string(start));
      endProgram();
      const auto seen = withinSeconds(20, [this] {
        dialogs.answer(plat::vbNo);
        startProgram();
        if (dialogs.shown().empty()) return std::string("no box");
        const auto& box = dialogs.shown().back();
        return box.prompt + "|" + std::to_string(box.style) + "|" +
               (program->app().ended() ? "ended" : "went on");
      });
      ASSERT_TRUE(seen) << "the start hung";
      EXPECT_EQ(*seen, waitingQuestion(c.reason) + "|" +
                           std::to_string(plat::vbYesNo + plat::vbExclamation + plat::vbDefaultButton2) + "|ended");
      EXPECT_EQ(fileBytes("财务数据库\\commit~"), journal);
      EXPECT_FALSE(std::filesystem::exists("财务数据库/commit~.damaged"));
      EXPECT_FALSE(std::filesystem::exists("财务数据库/missing"));
    }
    std::filesystem::remove_all("财务数据库/ZH2009.3");
    plant("ZH2009.3", zh);
    endProgram();
    run();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(exists("财务数据库\\commit~"));
    EXPECT_EQ(fileBytes("财务数据库\\ZH2009.3"), "x" + zh.substr(1));
  }
}

// A saved action that waits for a deleted file can be given up at the start: its
// journal is then told and kept aside as a damaged one, the files stay as the kill
// left them, and the start goes on to the main window; the next start asks nothing.
// The deleted chart is still counted in lbfs: the start asks about it too, after the
// journal, and goes on with it made empty.
TEST_F(RecoveryTest, AWaitingJournalGivenUpIsKeptAsideAndTheStartGoesOn) {
  const std::string journal = killedCommit(5);  // ZH2009.3 written, HG2009.3 removed
  std::filesystem::remove("财务数据库/ZH2009.3");
  auto before = folder();
  before.erase("commit~");
  before.erase("lbfs");  // the start-up load writes the code length into it
  dialogs.answer(plat::vbYes);
  dialogs.answer(plat::vbOK);
  dialogs.answer(plat::vbYes);
  run();
  ASSERT_EQ(dialogs.shown().size(), 3u);
  EXPECT_EQ(dialogs.shown()[0].prompt, waitingQuestion("文件或文件夹不存在"));
  EXPECT_EQ(dialogs.shown()[1].prompt, kKeptAsideBox);
  EXPECT_NE(dialogs.shown()[2].prompt.find("“财务数据库\\ZH2009.3”（这个月的会计科目和余额）：财务数据库\\lbfs 记有其中 2 条记录。"),
            std::string::npos);
  EXPECT_EQ(fileBytes("财务数据库\\commit~.damaged"), journal);
  EXPECT_FALSE(exists("财务数据库\\commit~"));
  EXPECT_EQ(gone(before), std::set<std::string>{});
  EXPECT_EQ(state().accountingMonth, 3);

  run();
  EXPECT_EQ(dialogs.shown().size(), 3u) << "asked again";
}

// A sound journal that waits for gzfy, emptied or made a folder, beside the asset
// months that cannot be read without it: giving the action up would not let the start
// go on, so each start only says so, with 确定, and ends with the journal kept; the
// first start with gzfy back completes the action.
TEST_F(RecoveryTest, AJournalWaitingForASettingsFileTheBooksNeedIsNotOfferedToBeGivenUp) {
  const std::string gzfy = fileBytes("财务数据库\\gzfy");
  const std::string journal = journalOf({writeStep("gzfy", gzfy.size(), {{0, "x"}})});
  struct Case {
    const char* what;
    std::function<void()> spoil;
    std::string reason;
  };
  const Case cases[] = {
      {"emptied", [] { plant("gzfy", ""); }, "文件是空的，其中这个操作没有改动的内容已不在"},
      {"a folder",
       [] {
         std::filesystem::remove("财务数据库/gzfy");
         std::filesystem::create_directory("财务数据库/gzfy");
       },
       "这是一个文件夹"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    endProgram();
    c.spoil();
    plant("commit~", journal);
    for (int start = 1; start <= 2; ++start) {
      const size_t from = dialogs.shown().size();
      dialogs.answer(plat::vbOK);
      startProgram();
      ASSERT_EQ(dialogs.shown().size(), from + 1);
      const auto& box = dialogs.shown().back();
      EXPECT_EQ(box.prompt,
                "程序上次停止前的最后一个操作已保存，但尚未全部写入数据文件：\n"
                "无法写入“财务数据库\\gzfy”：" + c.reason + "。\n"
                "没有这个文件，固定资产管理的各月无法读出，放弃这个操作也不能继续启动。\n"
                "请从备份中恢复这个文件：它恢复为完整的普通文件后，第一次启动将完成这个操作。\n"
                "程序将退出，不改动任何文件。");
      EXPECT_EQ(box.style, plat::vbOKOnly + plat::vbExclamation);
      EXPECT_TRUE(app().ended());
      endProgram();
      EXPECT_EQ(fileBytes("财务数据库\\commit~"), journal);
    }
    std::filesystem::remove_all("财务数据库/gzfy");
    plant("gzfy", gzfy);
    run();
    EXPECT_FALSE(exists("财务数据库\\commit~"));
    EXPECT_EQ(fileBytes("财务数据库\\gzfy"), "x" + gzfy.substr(1));
  }
}

// A journal that still decodes but fails a check (one of the earlier form, which has
// no checksum, beside a file missing or short of the bytes it leaves to it, one naming
// a file the books never hold) never waits: the start tells it as damaged, keeps it
// aside and goes on.
TEST_F(RecoveryTest, ADamagedJournalThatStillDecodesNeverLocksTheStart) {
  const std::string zh = fileBytes("财务数据库\\ZH2009.3");
  const std::string inPlace = writeStep("PZ2009.4", 9, {{6, "new"}});  // a file never there
  struct Case {
    std::string what, journal, files;
  };
  const Case cases[] = {
      {"the earlier form", earlierJournalOf({writeStep("财务数据库/PZ2009.4", 9, {{6, "new"}})}), "PZ2009.4"},
      {"the earlier form beside a file short of its bytes",
       earlierJournalOf({writeStep("财务数据库/ZH2009.3", zh.size() + 100, {{0, "x"}})}), "ZH2009.3"},
      {"a file the books never hold", journalOf({inPlace, writeStep("notes.txt", 3, {{0, "abc"}})}),
       "PZ2009.4、notes.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    endProgram();
    std::filesystem::remove("财务数据库/commit~.damaged");
    plant("commit~", c.journal);
    auto before = folder();
    before.erase("commit~");
    before.erase("lbfs");  // the start-up load writes the code length into it
    const size_t from = dialogs.shown().size();
    dialogs.answer(plat::vbOK);
    run();
    ASSERT_EQ(dialogs.shown().size(), from + 1);
    EXPECT_EQ(dialogs.shown().back().prompt,
              "程序上次停止前的最后一个操作未能完成，数据文件中可能只写入了它的一部分。\n"
              "它涉及的文件：" + c.files + "。\n"
              "请检查账簿，或用备份恢复数据。\n"
              "该操作的记录另存为“财务数据库\\commit~.damaged”。");
    EXPECT_EQ(fileBytes("财务数据库\\commit~.damaged"), c.journal);
    EXPECT_EQ(gone(before), std::set<std::string>{});
    EXPECT_FALSE(exists("财务数据库\\notes.txt"));
    EXPECT_EQ(state().accountingMonth, 3);
  }
}

// A damaged journal takes with it the month files it names of a month after the latest
// period of their module (April's asset cards, May's payroll), each renamed beside it
// under the next free name, byte for byte; the box names them and the start goes on.
// Files of the latest month or earlier that it names, files after it that it does not
// name, and voucher lines entered in advance, which are the books' whatever month they
// are of, stay as they are.
TEST_F(RecoveryTest, ADamagedJournalTakesItsMonthFilesAfterTheLatestPeriodAside) {
  plant("GZC2009.4", "April's cards");
  plant("GZC2009.4.damaged", "an earlier one");
  plant("GX2009.5", "May's payroll");
  plant("PZ2009.4", std::string(98, 'a'));
  const std::string journal = journalOf({writeStep("ZH2009.3", 3, {{0, "new"}}), writeStep("CB2009.2", 3, {{0, "new"}}),
                                         writeStep("GZC2009.4", 3, {{0, "new"}}), removeStep("GX2009.5"),
                                         writeStep("PZ2009.6", 3, {{0, "new"}}), writeStep("PZ2009.4", 3, {{0, "new"}})},
                                        1);
  plant("commit~", journal);
  auto before = folder();
  before.erase("commit~");
  before.erase("lbfs");  // the start-up load writes the code length into it
  const std::string cards = before.at("GZC2009.4"), payroll = before.at("GX2009.5");
  before.erase("GZC2009.4");
  before.erase("GX2009.5");
  dialogs.answer(plat::vbOK);
  run();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].prompt,
            "程序上次停止前的最后一个操作未能完成，数据文件中可能只写入了它的一部分。\n"
            "它涉及的文件：ZH2009.3、CB2009.2、GZC2009.4、GX2009.5、PZ2009.6、PZ2009.4。\n"
            "请检查账簿，或用备份恢复数据。\n"
            "该操作的记录另存为“财务数据库\\commit~.damaged”。\n"
            "其中以下月份文件在其设置文件所记的最后一个账期之后，是这个操作未写完的部分，随它另存：\n"
            "“财务数据库\\GX2009.5”另存为“财务数据库\\GX2009.5.damaged”。\n"
            "“财务数据库\\GZC2009.4”另存为“财务数据库\\GZC2009.4.damaged2”。\n"
            "程序按各设置文件所记的最后一个账期继续启动；这个操作如是结转至下月，请重新做一次。");
  EXPECT_EQ(fileBytes("财务数据库\\GZC2009.4.damaged2"), cards);
  EXPECT_EQ(fileBytes("财务数据库\\GX2009.5.damaged"), payroll);
  EXPECT_EQ(fileBytes("财务数据库\\commit~.damaged"), journal);
  EXPECT_EQ(gone(before), std::set<std::string>{});
  EXPECT_FALSE(exists("财务数据库\\GZC2009.4"));
  EXPECT_FALSE(exists("财务数据库\\GX2009.5"));
  EXPECT_EQ(state().accountingMonth, 3);
}

// A damaged journal whose names are read sets aside only the month after the latest
// period of the modules it names: a voucher save's (PZ2009.3, lbfs) beside payroll
// books whose gxfs is an older copy leaves March's payroll file in place, and the
// start ends at the box of gxfs behind its month files, with its advice. A journal
// whose names cannot be read takes that file aside and says only that it may be the
// action's.
TEST_F(RecoveryTest, ADamagedJournalSetsAsideOnlyTheMonthsOfTheModulesItNames) {
  auto gxfs = readRecord<GxfsRecord>("财务数据库\\gxfs", 1);
  gxfs.latestPeriodOrPending = 2;
  putRecord("财务数据库\\gxfs", 1, gxfs);
  std::string save = journalOf({writeStep("PZ2009.3", 196, {{98, std::string(98, 'b')}}),
                                writeStep("lbfs", 3, {{0, "new"}})});
  save.back() ^= 1;  // its checksum's last byte
  std::string unreadable = save;
  unreadable[0] ^= 1;  // its magic
  const std::string payroll = fileBytes("财务数据库\\GX2009.3");

  plant("commit~", save);
  dialogs.answer(plat::vbOK);
  dialogs.answer(plat::vbOK);
  startProgram();
  ASSERT_EQ(dialogs.shown().size(), 2u);
  EXPECT_EQ(dialogs.shown()[0].prompt, kLostHead + "它涉及的文件：PZ2009.3、lbfs。" + kLostTail);
  EXPECT_EQ(dialogs.shown()[1].prompt,
            "设置文件“财务数据库\\gxfs”（工资各月的账期与记数和管理员密码）记的最后一个账期是 2009年2月，"
            "而数据文件夹中工资管理 2009年3月 的月份文件存有数据：“财务数据库\\GX2009.3”。\n"
            "按这个文件启动，工资管理较新的月份将丢失或被改写。\n"
            "请从备份中恢复这个文件后再启动程序，备份不能早于数据文件夹中工资管理的月份文件。\n"
            "没有这样的备份，也可将 2009年3月 的这个文件移出数据文件夹：工资管理将从 2009年2月 开始，"
            "2009年2月 结转至下月须重新做一次。\n"
            "程序将退出，不改动任何文件。");
  EXPECT_TRUE(app().ended());
  EXPECT_EQ(fileBytes("财务数据库\\GX2009.3"), payroll);
  EXPECT_FALSE(exists("财务数据库\\GX2009.3.damaged"));

  runAfterJournal(unreadable);
  ASSERT_EQ(dialogs.shown().size(), 3u);
  EXPECT_EQ(dialogs.shown()[2].prompt, unreadJournalBox("GX2009.3"));
  EXPECT_EQ(fileBytes("财务数据库\\GX2009.3.damaged"), payroll);
  EXPECT_FALSE(exists("财务数据库\\GX2009.3"));
  EXPECT_EQ(state().payrollMonth, 2);
}

// A start that keeps a damaged journal aside deletes no month file: the next month's
// chart that a pre-processing left goes aside with its month where the journal may be
// accounting's (its names unread), and stays where the journal names only another
// module's files; the next start without a damaged journal removes it as ever.
TEST_F(RecoveryTest, AStartWithADamagedJournalDeletesNoMonthFile) {
  const std::string chart(98, 'a');
  std::string assets = journalOf({writeStep("GZC2009.3", 3, {{0, "new"}}), writeStep("gzfy", 3, {{0, "new"}})});
  assets.back() ^= 1;  // its checksum's last byte
  std::string unread = assets;
  unread[0] ^= 1;  // its magic

  plant("ZH2009.4", chart);
  runAfterJournal(assets);
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].prompt, kLostHead + "它涉及的文件：GZC2009.3、gzfy。" + kLostTail);
  EXPECT_EQ(fileBytes("财务数据库\\ZH2009.4"), chart);
  endProgram();
  startProgram();
  EXPECT_FALSE(exists("财务数据库\\ZH2009.4"));

  plant("ZH2009.4", chart);
  runAfterJournal(unread);
  ASSERT_EQ(dialogs.shown().size(), 2u);
  EXPECT_EQ(dialogs.shown()[1].prompt, unreadJournalBox("ZH2009.4"));
  EXPECT_EQ(fileBytes("财务数据库\\ZH2009.4.damaged"), chart);
  EXPECT_EQ(state().accountingMonth, 3);
}

// The names of the files a journal of the books may write: the settings files and the
// month files as the program names them (whatever numbers a damaged period record
// gives); nothing else, not even a temporary file, which a journal only removes.
TEST(BooksFileNames, OnlyTheNamesTheProgramWritesAreFilesOfTheBooks) {
  for (const char* name : {"lbfs", "gzfy", "lpfs", "gxfs", "ZH2009.3", "PZ2009.12", "CHM18551.17554", "GX-1.3",
                           "CHD2010.1", "CB0.0"})
    EXPECT_TRUE(isBooksFileName(name)) << name;
  for (const char* name : {"notes.txt", "commit~", "commit~.tmp~", ".lock", "ZH2009", "ZH09.3", "ZH2009.03", "XY2009.3",
                           "ZH2009.3.bak", "zh2009.3", "ZH.3", "ZH2009.", "lbfs2", ".tmp~", "ZH2009.3.tmp~x",
                           "GZC2009.3.tmp~", "lbfs.tmp~"})
    EXPECT_FALSE(isBooksFileName(name)) << name;
}

// A folder under the temporary journal's name would refuse every commit: the start
// removes an empty one and keeps any other aside with what it holds, and the start's
// own commit goes through.
TEST_F(RecoveryTest, AFolderUnderTheTemporaryJournalsNameDoesNotBlockCommits) {
  for (const bool empty : {true, false}) {
    SCOPED_TRACE(empty ? "empty" : "holding a file");
    endProgram();
    std::filesystem::create_directory("财务数据库/commit~.tmp~");
    if (!empty) std::ofstream("财务数据库/commit~.tmp~/inside") << "kept";
    run();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(std::filesystem::exists("财务数据库/commit~.tmp~"));
    EXPECT_EQ(std::filesystem::exists("财务数据库/commit~.tmp~.damaged/inside"), !empty);
    EXPECT_EQ(state().accountingMonth, 3);
  }
}

}  // namespace
