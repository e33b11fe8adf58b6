#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "support/file_calls.h"
#include "support/journal_bytes.h"
#include "support/no_data_file.h"
#include "support/power_cut.h"
#include "support/temp_dir.h"
#include "support/time_limit.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A fresh temporary directory with the data folder made; the write fault hook is
// cleared after each test.
class FilesInTempDir : public TempDirTest {
 protected:
  void SetUp() override { ASSERT_TRUE(fs::create_directory("财务数据库")); }
  void TearDown() override { plat::setWriteFaultHook(nullptr); }

  static std::string slurp(const std::string& nativePath) {
    std::ifstream in(nativePath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static void spit(const std::string& nativePath, const std::string& bytes) {
    std::ofstream out(nativePath, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  // A record of n bytes that differs from record to record.
  static std::string record(int n, char seed) {
    std::string r;
    for (int i = 0; i < n; ++i) r += static_cast<char>(seed + i % 7);
    return r;
  }
};

using FilesPaths = FilesInTempDir;
using FilesTable = FilesInTempDir;
using FilesReplace = FilesInTempDir;

// ---- paths, files and folders ----

TEST_F(FilesPaths, StoredSeparatorBecomesNative) {
  EXPECT_EQ(plat::nativePath("财务数据库\\ZH2009.3"), "财务数据库/ZH2009.3");
  EXPECT_EQ(plat::nativePath("a\\b\\c"), "a/b/c");
  EXPECT_EQ(plat::nativePath("plain"), "plain");
}

TEST_F(FilesPaths, FolderOperations) {
  EXPECT_TRUE(plat::folderExists("财务数据库"));
  EXPECT_FALSE(plat::folderExists("打印输出"));
  EXPECT_TRUE(plat::createFolder("打印输出"));
  EXPECT_TRUE(plat::folderExists("打印输出"));
  EXPECT_FALSE(plat::createFolder("打印输出"));          // already there
  EXPECT_FALSE(plat::createFolder("missing\\inner"));    // parent missing

  spit("财务数据库/lbfs", "x");
  fs::create_directory("财务数据库/sub");
  spit("财务数据库/sub/deep", "y");
  EXPECT_TRUE(plat::deleteFolder("财务数据库"));
  EXPECT_FALSE(fs::exists("财务数据库"));
  EXPECT_FALSE(plat::deleteFolder("财务数据库"));
}

TEST_F(FilesPaths, FileOperations) {
  spit("财务数据库/PZ2009.3", "abc");
  EXPECT_TRUE(plat::fileExists("财务数据库\\PZ2009.3"));
  EXPECT_FALSE(plat::folderExists("财务数据库\\PZ2009.3"));
  EXPECT_EQ(plat::fileSize("财务数据库\\PZ2009.3"), 3);
  EXPECT_EQ(plat::fileSize("财务数据库\\none"), -1);

  // A rename never overwrites: the target must be free.
  spit("财务数据库/PZB", "zz");
  EXPECT_FALSE(plat::renameFile("财务数据库\\PZB", "财务数据库\\PZ2009.3"));
  EXPECT_EQ(slurp("财务数据库/PZ2009.3"), "abc");
  EXPECT_TRUE(plat::deleteFile("财务数据库\\PZ2009.3"));
  EXPECT_FALSE(plat::fileExists("财务数据库\\PZ2009.3"));
  EXPECT_FALSE(plat::deleteFile("财务数据库\\PZ2009.3"));
  EXPECT_FALSE(plat::deleteFile("财务数据库"));  // a folder is no file
  EXPECT_TRUE(plat::folderExists("财务数据库"));
  EXPECT_TRUE(plat::renameFile("财务数据库\\PZB", "财务数据库\\PZ2009.3"));
  EXPECT_EQ(slurp("财务数据库/PZ2009.3"), "zz");
  EXPECT_FALSE(plat::renameFile("财务数据库\\PZB", "财务数据库\\other"));  // source gone
}

TEST_F(FilesPaths, ListFolderGivesSortedFileNames) {
  for (const char* name : {"b", "a", "会计", "Z", "CHM2009.3"}) spit("财务数据库/"s + name, "");
  fs::create_directory("财务数据库/folder");
  EXPECT_EQ(plat::listFolder("财务数据库"), (std::vector<std::string>{"CHM2009.3", "Z", "a", "b", "会计"}));
  EXPECT_TRUE(plat::listFolder("missing").empty());
}

// ---- the file table ----

TEST_F(FilesTable, RecordsRoundTripAndLandAtTheirOffsets) {
  plat::FileTable t;
  t.open(3, "财务数据库\\lbfs", 10);
  EXPECT_TRUE(t.isOpen(3));
  EXPECT_EQ(t.path(3), "财务数据库\\lbfs");
  EXPECT_EQ(t.recordLength(3), 10);
  EXPECT_TRUE(fs::exists("财务数据库/lbfs"));  // created on open
  EXPECT_EQ(t.recordCount(3), 0);

  const std::string r1 = record(10, 'a'), r2 = record(10, 'A');
  t.write(3, 1, r1);
  t.write(3, 2, r2);
  // In the file as soon as write returns, seen by any other reader.
  EXPECT_EQ(slurp("财务数据库/lbfs"), r1 + r2);
  EXPECT_EQ(t.read(3, 1), r1);
  EXPECT_EQ(t.read(3, 2), r2);
  EXPECT_EQ(t.recordCount(3), 2);

  t.write(3, 1, r2);  // overwrite in place
  EXPECT_EQ(slurp("财务数据库/lbfs"), r2 + r2);
}

TEST_F(FilesTable, ReadingPastTheEndGivesZeros) {
  spit("财务数据库/ZH2009.3", "0123456789abcde");  // one record and half of another
  plat::FileTable t;
  t.open(1, "财务数据库\\ZH2009.3", 10);
  EXPECT_EQ(t.recordCount(1), 1);
  EXPECT_EQ(t.read(1, 1), "0123456789");
  EXPECT_EQ(t.read(1, 2), "abcde\0\0\0\0\0"s);
  EXPECT_EQ(t.read(1, 3), std::string(10, '\0'));
  EXPECT_EQ(t.read(1, 1000000), std::string(10, '\0'));
  EXPECT_EQ(slurp("财务数据库/ZH2009.3"), "0123456789abcde");  // reading changed nothing
}

TEST_F(FilesTable, WritingPastTheEndExtendsWithZeroGap) {
  plat::FileTable t;
  t.open(2, "财务数据库\\PZ2009.3", 4);
  t.write(2, 3, "wxyz");
  EXPECT_EQ(slurp("财务数据库/PZ2009.3"), "\0\0\0\0\0\0\0\0wxyz"s);
  EXPECT_EQ(t.recordCount(2), 3);
  EXPECT_EQ(t.read(2, 2), std::string(4, '\0'));
  t.write(2, 1, "abcd");
  EXPECT_EQ(slurp("财务数据库/PZ2009.3"), "abcd\0\0\0\0wxyz"s);
}

TEST_F(FilesTable, ReopenLeavesTheFirstFileAndWorksOnTheSecond) {
  spit("财务数据库/ZH2009.4", "APRL");
  plat::FileTable t;
  t.open(1, "财务数据库\\ZH2009.3", 4);
  t.write(1, 1, "MARC");
  t.open(1, "财务数据库\\ZH2009.4", 4);
  EXPECT_EQ(t.path(1), "财务数据库\\ZH2009.4");
  EXPECT_EQ(t.read(1, 1), "APRL");
  t.write(1, 2, "MAY.");
  EXPECT_EQ(slurp("财务数据库/ZH2009.3"), "MARC");
  EXPECT_EQ(slurp("财务数据库/ZH2009.4"), "APRLMAY.");
  // Same number, other record length.
  t.open(1, "财务数据库\\ZH2009.4", 2);
  EXPECT_EQ(t.read(1, 2), "RL");
}

TEST_F(FilesTable, CloseOfAnUnopenedNumberDoesNothing) {
  plat::FileTable t;
  EXPECT_NO_THROW(t.close(7));
  t.open(7, "财务数据库\\lpfs", 16);
  t.close(7);
  EXPECT_FALSE(t.isOpen(7));
  EXPECT_EQ(t.path(7), "");
  EXPECT_EQ(t.recordLength(7), 0);
  EXPECT_NO_THROW(t.close(7));
  t.open(1, "财务数据库\\a", 1);
  t.open(2, "财务数据库\\b", 1);
  t.closeAll();
  EXPECT_FALSE(t.isOpen(1));
  EXPECT_FALSE(t.isOpen(2));
}

TEST_F(FilesTable, FailuresThrowWithThePath) {
  plat::FileTable t;
  try {
    t.open(1, "不存在\\ZH2009.3", 98);
    FAIL() << "open in a missing folder succeeded";
  } catch (const plat::FileError& e) {
    EXPECT_NE(std::string(e.what()).find("不存在\\ZH2009.3"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(t.isOpen(1));
  EXPECT_FALSE(fs::exists("不存在"));

  EXPECT_THROW(t.read(5, 1), plat::FileError);
  EXPECT_THROW(t.write(5, 1, "x"), plat::FileError);
  EXPECT_THROW(t.recordCount(5), plat::FileError);
  EXPECT_THROW(t.open(1, "财务数据库", 10), plat::FileError);  // a folder
  EXPECT_THROW(t.open(1, "财务数据库\\x", 0), plat::FileError);

  t.open(1, "财务数据库\\ZH2009.3", 4);
  EXPECT_THROW(t.read(1, 0), plat::FileError);
  EXPECT_THROW(t.write(1, 0, "abcd"), plat::FileError);
  EXPECT_THROW(t.write(1, -3, "abcd"), plat::FileError);
  try {
    t.write(1, 1, "abcde");  // a record longer than the file's would overwrite the next one
    FAIL() << "write of a wrong length succeeded";
  } catch (const plat::FileError& e) {
    EXPECT_NE(std::string(e.what()).find("财务数据库\\ZH2009.3"), std::string::npos) << e.what();
  }
  EXPECT_THROW(t.write(1, 1, "abc"), plat::FileError);
  EXPECT_EQ(fs::file_size("财务数据库/ZH2009.3"), 0u);
}

// A failure names the file as the program does and says the system's reason in
// Chinese.
TEST_F(FilesTable, ErrorsNameTheFileAndTheReasonInChinese) {
  plat::FileTable t;
  fs::create_directory("财务数据库/ZH2009.3");
  const std::pair<std::string, std::string> cases[] = {
      {"不存在\\ZH2009.3", "无法打开“不存在\\ZH2009.3”：文件或文件夹不存在"},
      {"财务数据库\\ZH2009.3", "无法打开“财务数据库\\ZH2009.3”：这是一个文件夹"},
  };
  for (const auto& [path, message] : cases) {
    try {
      t.open(1, path, 98);
      ADD_FAILURE() << "opened " << path;
    } catch (const plat::FileError& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

struct Tiny {
  static constexpr int kLength = 3;
  std::string text;
  static Tiny decode(const std::string& bytes) { return Tiny{bytes}; }
  std::string encode() const { return text; }
};

TEST_F(FilesTable, RecordsTemplateUsesTheCodec) {
  plat::FileTable t;
  t.open(4, "财务数据库\\gzfy", Tiny::kLength);
  t.put(4, 2, Tiny{"abc"});
  EXPECT_EQ(t.get<Tiny>(4, 2).text, "abc");
  EXPECT_EQ(slurp("财务数据库/gzfy"), "\0\0\0abc"s);
}

// ---- replacing a whole file ----

TEST_F(FilesReplace, SuccessGivesTheNewContentAndNoTemporary) {
  spit("财务数据库/PZ2009.3", "old contents");
  EXPECT_TRUE(plat::replaceFile("财务数据库\\PZ2009.3", "new"));
  EXPECT_EQ(slurp("财务数据库/PZ2009.3"), "new");
  EXPECT_EQ(plat::listFolder("财务数据库"), std::vector<std::string>{"PZ2009.3"});
  // Also creates a file that was not there.
  EXPECT_TRUE(plat::replaceFile("财务数据库\\CHM2009.3", std::string(200000, 'c')));
  EXPECT_EQ(slurp("财务数据库/CHM2009.3"), std::string(200000, 'c'));
  EXPECT_EQ(plat::listFolder("财务数据库"), (std::vector<std::string>{"CHM2009.3", "PZ2009.3"}));
}

TEST_F(FilesReplace, AnInterruptedWriteLeavesTheOldFileWhole) {
  const std::string oldContents = record(129 * 1000, 'p');
  spit("财务数据库/PZ2009.3", oldContents);
  std::string newContents(300000, 'n');
  std::vector<size_t> steps;
  plat::setWriteFaultHook([&](size_t written) {
    steps.push_back(written);
    return written < newContents.size() / 2;  // fail half-way through
  });
  EXPECT_FALSE(plat::replaceFile("财务数据库\\PZ2009.3", newContents));
  ASSERT_GE(steps.size(), 2u);
  EXPECT_GE(steps.back(), newContents.size() / 2);  // the failure came after real writes
  EXPECT_EQ(slurp("财务数据库/PZ2009.3"), oldContents);
  EXPECT_EQ(plat::listFolder("财务数据库"), std::vector<std::string>{"PZ2009.3"});  // temporary removed

  // With the fault gone the same replacement goes through.
  plat::setWriteFaultHook(nullptr);
  EXPECT_TRUE(plat::replaceFile("财务数据库\\PZ2009.3", newContents));
  EXPECT_EQ(slurp("财务数据库/PZ2009.3"), newContents);
}

TEST_F(FilesReplace, AStaleTemporaryFromACrashIsOverwritten) {
  spit("财务数据库/GZC2009.3", "old");
  spit("财务数据库/GZC2009.3.tmp~", std::string(5000, 'x'));
  EXPECT_TRUE(plat::replaceFile("财务数据库\\GZC2009.3", "new"));
  EXPECT_EQ(slurp("财务数据库/GZC2009.3"), "new");
  EXPECT_EQ(plat::listFolder("财务数据库"), std::vector<std::string>{"GZC2009.3"});
}

TEST_F(FilesReplace, AMissingFolderFails) {
  EXPECT_FALSE(plat::replaceFile("不存在\\PZ2009.3", "x"));
  EXPECT_FALSE(fs::exists("不存在"));
}

// A write at once names an entry in the way only when one stands under the temporary
// name and stays: a missing folder is no entry in the way.
TEST_F(FilesReplace, OnlyAnEntryThatStaysIsNamedAsInTheWay) {
  std::string inTheWay;
  EXPECT_FALSE(plat::writeFileNow("不存在\\x.pdf", "x", &inTheWay));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(inTheWay, "");

  fs::create_directory("财务数据库/x.pdf.tmp~");
  spit("财务数据库/x.pdf.tmp~/inside", "kept");
  EXPECT_FALSE(plat::writeFileNow("财务数据库\\x.pdf", "x", &inTheWay));
  EXPECT_EQ(inTheWay, "财务数据库\\x.pdf.tmp~");
  EXPECT_EQ(slurp("财务数据库/x.pdf.tmp~/inside"), "kept");
  EXPECT_FALSE(fs::exists("财务数据库/x.pdf"));
}

TEST_F(FilesReplace, ReplaceOpenKeepsTheNumberOnTheNewContents) {
  plat::FileTable t;
  t.open(2, "财务数据库\\PZ2009.3", 4);
  t.write(2, 1, "aaaa");
  t.write(2, 2, "bbbb");
  t.write(2, 3, "cccc");
  t.open(10, "财务数据库\\PZ2009.3", 4);  // the same file under a second number
  t.open(1, "财务数据库\\ZH2009.3", 4);
  t.write(1, 1, "zzzz");

  t.replaceOpen(2, "aaaacccc");
  EXPECT_TRUE(t.isOpen(2));
  EXPECT_EQ(t.recordLength(2), 4);
  EXPECT_EQ(t.recordCount(2), 2);
  EXPECT_EQ(t.read(2, 2), "cccc");
  EXPECT_EQ(t.read(10, 2), "cccc");  // the second number sees the new file too
  EXPECT_EQ(t.read(1, 1), "zzzz");   // other files untouched
  t.write(2, 3, "dddd");
  EXPECT_EQ(slurp("财务数据库/PZ2009.3"), "aaaaccccdddd");
}

TEST_F(FilesReplace, AFailedReplaceOpenLeavesTheOldFileOpen) {
  plat::FileTable t;
  t.open(2, "财务数据库\\PZ2009.3", 4);
  t.write(2, 1, "aaaa");
  t.write(2, 2, "bbbb");
  plat::setWriteFaultHook([](size_t) { return false; });
  try {
    t.replaceOpen(2, "cccc");
    FAIL() << "a failed replacement was reported as done";
  } catch (const plat::FileError& e) {
    EXPECT_NE(std::string(e.what()).find("财务数据库\\PZ2009.3"), std::string::npos) << e.what();
  }
  plat::setWriteFaultHook(nullptr);
  ASSERT_TRUE(t.isOpen(2));
  EXPECT_EQ(t.read(2, 2), "bbbb");
  t.write(2, 3, "dddd");
  EXPECT_EQ(slurp("财务数据库/PZ2009.3"), "aaaabbbbdddd");
  EXPECT_EQ(plat::listFolder("财务数据库"), std::vector<std::string>{"PZ2009.3"});
  EXPECT_THROW(t.replaceOpen(9, "x"), plat::FileError);
}

// ---- commits ----

class FilesCommit : public FilesInTempDir {
 protected:
  void SetUp() override {
    FilesInTempDir::SetUp();
    plat::setCommitJournal("财务数据库\\commit~");
    spit("财务数据库/ZH", "old-zh");
    spit("财务数据库/HG", "old-hg");
  }
  void TearDown() override {
    plat::setKillPoint(0);
    plat::setCommitJournal("");
    FilesInTempDir::TearDown();
  }
  // One batch: ZH gets a record, HG goes, CB comes.
  void change() {
    plat::beginBatch();
    t.open(1, "财务数据库\\ZH", 3);
    t.write(1, 3, "new");
    EXPECT_TRUE(plat::deleteFile("财务数据库\\HG"));
    EXPECT_TRUE(plat::replaceFile("财务数据库\\CB", "cb"));
    plat::commitBatch();
  }
  // The journal change() leaves when it is killed at its first write in place: whole.
  std::string killedJournal() {
    plat::setKillPoint(3);
    EXPECT_THROW(change(), plat::Killed);
    plat::abandonBatch();
    plat::setKillPoint(0);
    t.closeAll();
    return slurp("财务数据库/commit~");
  }
  std::vector<std::string> names() { return plat::listFolder("财务数据库"); }
  std::string everyRead(const std::function<void()>& spoil, const std::function<std::string()>& after);
  // The folder holding just these files (name, contents), every number closed.
  void only(const std::vector<std::pair<std::string, std::string>>& files) {
    t.closeAll();
    for (const std::string& name : names()) fs::remove("财务数据库/" + name);
    for (const auto& [name, bytes] : files) spit("财务数据库/" + name, bytes);
  }
  plat::FileTable t;
};

TEST_F(FilesCommit, ABatchIsSeenByItsCommandAndReachesTheDiskAtItsEnd) {
  plat::beginBatch();
  t.open(1, "财务数据库\\ZH", 3);
  t.write(1, 3, "new");
  t.open(2, "财务数据库\\PZ", 2);  // created by the commit
  EXPECT_TRUE(plat::deleteFile("财务数据库\\HG"));
  EXPECT_EQ(t.read(1, 3), "new");
  EXPECT_EQ(t.recordCount(1), 3);
  EXPECT_FALSE(plat::fileExists("财务数据库\\HG"));
  EXPECT_EQ(names(), (std::vector<std::string>{"PZ", "ZH"}));
  // Nothing on the disk yet.
  EXPECT_EQ(slurp("财务数据库/ZH"), "old-zh");
  EXPECT_TRUE(fs::exists("财务数据库/HG"));
  EXPECT_FALSE(fs::exists("财务数据库/PZ"));
  plat::commitBatch();
  EXPECT_EQ(slurp("财务数据库/ZH"), "old-zhnew");
  EXPECT_FALSE(fs::exists("财务数据库/HG"));
  EXPECT_EQ(slurp("财务数据库/PZ"), "");
  EXPECT_EQ(names(), (std::vector<std::string>{"PZ", "ZH"})) << "no journal left";
  // The numbers work on the files after the commit.
  t.write(2, 1, "pz");
  EXPECT_EQ(slurp("财务数据库/PZ"), "pz");
  EXPECT_EQ(t.read(1, 3), "new");
}

TEST_F(FilesCommit, AnAbandonedBatchWritesNothing) {
  plat::beginBatch();
  t.open(1, "财务数据库\\ZH", 3);
  t.write(1, 1, "xyz");
  plat::replaceFile("财务数据库\\CB", "cb");
  plat::abandonBatch();
  EXPECT_EQ(slurp("财务数据库/ZH"), "old-zh");
  EXPECT_EQ(names(), (std::vector<std::string>{"HG", "ZH"}));
  EXPECT_EQ(t.read(1, 1), "old");
}

// Killed at each change to the disk: before the journal is renamed into place the
// files are as before; after it, the start-up completes them.
TEST_F(FilesCommit, KilledAtAnyChangeTheFilesAreBeforeOrCompletedAfter) {
  change();
  t.closeAll();
  const long points = plat::diskChangeCount();
  // The journal's write and rename, ZH and CB written, HG removed, the journal removed.
  EXPECT_EQ(points, 6);
  for (long n = 1; n <= points; ++n) {
    SCOPED_TRACE(n);
    for (const std::string& name : names()) fs::remove("财务数据库/" + name);
    spit("财务数据库/ZH", "old-zh");
    spit("财务数据库/HG", "old-hg");
    plat::setKillPoint(n);
    EXPECT_THROW(change(), plat::Killed);
    plat::abandonBatch();
    t.closeAll();
    plat::setKillPoint(0);
    const plat::InterruptedCommit journal = plat::finishInterruptedCommit();
    EXPECT_EQ(journal.completed, n > 2);
    EXPECT_FALSE(journal.damaged);
    if (n <= 2) {
      EXPECT_EQ(names(), (std::vector<std::string>{"HG", "ZH"}));
      EXPECT_EQ(slurp("财务数据库/ZH"), "old-zh");
    } else {
      EXPECT_EQ(names(), (std::vector<std::string>{"CB", "ZH"}));
      EXPECT_EQ(slurp("财务数据库/ZH"), "old-zhnew");
      EXPECT_EQ(slurp("财务数据库/CB"), "cb");
    }
  }
}

// A commit writes only what changed: two stretches of a large file far apart and a
// file cut shorter. The journal holds those stretches and the sizes; killed anywhere,
// the files are as before or completed byte for byte.
TEST_F(FilesCommit, OnlyTheChangedStretchesAreJournalledAndEveryKillPointEndsWhole) {
  const std::string zh = record(5000, 'a') + record(5000, 'h') + record(5000, 'o');
  const std::string pz = record(1000, 'A');
  auto change = [&] {
    plat::beginBatch();
    t.open(1, "财务数据库\\ZH", 5000);
    std::string first = t.read(1, 1), last = t.read(1, 3);
    first[10] = '#';
    last[4990] = '$';
    last[4991] = '$';
    t.write(1, 1, first);
    t.write(1, 3, last);
    t.open(2, "财务数据库\\PZ", 100);
    std::string shorter = t.readRecords(2, 1, 6);
    shorter[300] = '%';
    EXPECT_TRUE(plat::replaceFile("财务数据库\\PZ", shorter));
    plat::commitBatch();
  };
  std::string zhAfter = zh, pzAfter = pz.substr(0, 600);
  zhAfter[10] = '#';
  zhAfter[14990] = zhAfter[14991] = '$';
  pzAfter[300] = '%';

  auto reset = [&] { only({{"ZH", zh}, {"PZ", pz}}); };
  reset();
  plat::setKillPoint(0);
  change();
  EXPECT_EQ(slurp("财务数据库/ZH"), zhAfter);
  EXPECT_EQ(slurp("财务数据库/PZ"), pzAfter);
  const long points = plat::diskChangeCount();
  // The journal's write and rename, ZH's two stretches, PZ's one, the journal removed.
  EXPECT_EQ(points, 6);
  for (long n = 1; n <= points; ++n) {
    SCOPED_TRACE(n);
    reset();
    plat::setKillPoint(n);
    EXPECT_THROW(change(), plat::Killed);
    plat::abandonBatch();
    plat::setKillPoint(0);
    if (n == 3) {
      EXPECT_LT(fs::file_size("财务数据库/commit~"), 200u) << "only the changed stretches";
    }
    EXPECT_EQ(plat::finishInterruptedCommit().completed, n > 2);
    EXPECT_EQ(slurp("财务数据库/ZH"), n > 2 ? zhAfter : zh);
    EXPECT_EQ(slurp("财务数据库/PZ"), n > 2 ? pzAfter : pz);
    EXPECT_EQ(names(), (std::vector<std::string>{"PZ", "ZH"})) << "no journal left";
  }
}

// Records added past the old end, inside the old last block and beyond it, leave the
// old bytes alone and reach the disk after them.
TEST_F(FilesCommit, RecordsAddedPastTheEndFollowTheOldBytes) {
  only({{"ZH", "old-zh"}});
  plat::beginBatch();
  t.open(1, "财务数据库\\ZH", 3);
  t.write(1, 4, "abc");     // a gap of zeros inside the first block
  t.write(1, 2000, "xyz");  // the next block
  plat::commitBatch();
  std::string expected = "old-zh" + std::string(3, '\0') + "abc";
  expected.resize(1999 * 3, '\0');
  expected += "xyz";
  EXPECT_EQ(slurp("财务数据库/ZH"), expected);
}

// What a batch wrote back as it was is no change: a record changed and restored, a
// file changed and restored, a file deleted and made again with one byte new. A
// change across the end of a 4096-byte block stays one stretch. Killed after the
// journal is in place, the start-up completes exactly those stretches.
TEST_F(FilesCommit, WhatIsWrittenBackAsItWasIsNoChange) {
  const std::string zh = record(20000, 'a'), pz = record(10000, 'p'), cb = record(9000, 'c');
  auto change = [&] {
    plat::beginBatch();
    t.open(1, "财务数据库\\ZH", 100);
    std::string across = t.read(1, 41);  // bytes 4000 to 4099
    const std::string late = t.read(1, 150);
    for (size_t i = 94; i < 98; ++i) across[i] = '#';
    t.write(1, 41, across);
    t.write(1, 150, std::string(100, 'x'));
    t.write(1, 150, late);
    t.open(2, "财务数据库\\PZ", 100);
    t.writeRecords(2, 1, std::string(10000, 'y'));
    t.writeRecords(2, 1, pz);
    t.open(3, "财务数据库\\CB", 100);
    std::string again = t.readRecords(3, 1, 90);
    EXPECT_TRUE(plat::deleteFile("财务数据库\\CB"));
    again[8500] = '!';
    EXPECT_TRUE(plat::replaceFile("财务数据库\\CB", again));
    EXPECT_EQ(t.read(2, 100), pz.substr(9900));
    plat::commitBatch();
  };
  std::string zhAfter = zh, cbAfter = cb;
  for (size_t i = 4094; i < 4098; ++i) zhAfter[i] = '#';
  cbAfter[8500] = '!';
  auto reset = [&] { only({{"ZH", zh}, {"PZ", pz}, {"CB", cb}}); };
  reset();
  plat::setKillPoint(0);
  change();
  EXPECT_EQ(slurp("财务数据库/ZH"), zhAfter);
  EXPECT_EQ(slurp("财务数据库/PZ"), pz);
  EXPECT_EQ(slurp("财务数据库/CB"), cbAfter);
  // The journal's write and rename, one stretch of ZH, one of CB, the journal removed.
  EXPECT_EQ(plat::diskChangeCount(), 5);
  reset();
  plat::setKillPoint(3);
  EXPECT_THROW(change(), plat::Killed);
  plat::abandonBatch();
  plat::setKillPoint(0);
  EXPECT_LT(fs::file_size("财务数据库/commit~"), 200u) << "only the changed stretches";
  EXPECT_TRUE(plat::finishInterruptedCommit().completed);
  EXPECT_EQ(slurp("财务数据库/ZH"), zhAfter);
  EXPECT_EQ(slurp("财务数据库/PZ"), pz);
  EXPECT_EQ(slurp("财务数据库/CB"), cbAfter);
}

// A journal of the earliest form, holding whole contents, is still completed.
TEST_F(FilesCommit, AWholeContentsJournalIsCompleted) {
  const std::string zh = "财务数据库/ZH", hg = "财务数据库/HG";
  spit("财务数据库/commit~", "OSTRANA COMMIT 1\n" + journalNumber(2) + "W" + journalNumber(zh.size()) + zh +
                                 journalNumber(3) + "new" + "D" + journalNumber(hg.size()) + hg + journalNumber(0) +
                                 "END\n");
  EXPECT_TRUE(plat::finishInterruptedCommit().completed);
  EXPECT_EQ(slurp("财务数据库/ZH"), "new");
  EXPECT_EQ(names(), (std::vector<std::string>{"ZH"}));
}

// A temporary journal was never renamed into place: no commit, and it goes. Only a
// whole journal is renamed into place, so one in place that is not whole was damaged
// on the disk: it is never applied, and kept aside when the start has told of it.
TEST_F(FilesCommit, ATemporaryJournalIsNoCommitAndOneInPlaceNotWholeIsKeptAside) {
  spit("财务数据库/commit~.tmp~", "partial");
  plat::InterruptedCommit journal = plat::finishInterruptedCommit();
  EXPECT_FALSE(journal.completed);
  EXPECT_FALSE(journal.damaged);
  EXPECT_EQ(names(), (std::vector<std::string>{"HG", "ZH"}));

  spit("财务数据库/commit~", "OSTRANA COMMIT 1\n\x01");
  journal = plat::finishInterruptedCommit();
  EXPECT_FALSE(journal.completed);
  EXPECT_TRUE(journal.damaged);
  EXPECT_EQ(journal.keptAs, "财务数据库\\commit~.damaged");
  EXPECT_EQ(names(), (std::vector<std::string>{"HG", "ZH", "commit~"}));
  plat::keepDamagedJournalAside(journal);
  EXPECT_EQ(journal.keptAs, "财务数据库\\commit~.damaged");
  EXPECT_EQ(names(), (std::vector<std::string>{"HG", "ZH", "commit~.damaged"}));
  EXPECT_EQ(slurp("财务数据库/ZH"), "old-zh");
  EXPECT_EQ(slurp("财务数据库/commit~.damaged"), "OSTRANA COMMIT 1\n\x01");
}

// The index of the first call of that kind on that file (a native path) from `from` on;
// calls.size() when there is none.
size_t firstCall(const FileCalls& calls, plat::FileCall call, const std::string& native, size_t from = 0) {
  for (size_t k = from; k < calls.size(); ++k)
    if (calls[k].first == call && calls[k].second == native) return k;
  return calls.size();
}

// The order on the disk. A batch that rewrites ZH, deletes HG, makes CB and writes
// lbfs (rewritten or made), which it touches first and marks writeLast: lbfs is
// written only once ZH and CB are flushed and the folder flushed after HG's removal
// and CB's making; then lbfs is flushed (and its folder, where the batch made it)
// before the journal goes. A start completing the batch's journal keeps that order.
// Unmarked, the batch writes every file before it flushes any (one round).
TEST_F(FilesCommit, AFileMarkedWriteLastIsWrittenOnlyOnceEveryOtherFileIsOnTheDisk) {
  struct Case {
    std::string what;
    bool marked, made, replayed;
  };
  const Case cases[] = {
      {"marked, the commit", true, false, false},
      {"marked and made, the commit", true, true, false},
      {"marked, a start completing its journal", true, false, true},
      {"marked and made, a start completing its journal", true, true, true},
      {"unmarked, the commit", false, false, false},
  };
  const std::string folder = "财务数据库", zh = folder + "/ZH", hg = folder + "/HG", cb = folder + "/CB",
                    lbfs = folder + "/lbfs", journal = folder + "/commit~";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    only({{"ZH", "old-zh"}, {"HG", "old-hg"}});
    if (!c.made) spit(lbfs, "old-lbfs");
    auto batch = [&] {
      plat::beginBatch();
      t.open(2, "财务数据库\\lbfs", 4);
      t.write(2, 1, "LBFS");
      if (c.marked) plat::writeLast("财务数据库\\lbfs");
      t.open(1, "财务数据库\\ZH", 3);
      t.write(1, 3, "new");
      EXPECT_TRUE(plat::deleteFile("财务数据库\\HG"));
      EXPECT_TRUE(plat::replaceFile("财务数据库\\CB", "cb"));
      plat::commitBatch();
    };
    FileCalls calls;
    if (c.replayed) {
      plat::setKillPoint(3);  // at the first write in place: the journal is whole
      EXPECT_THROW(batch(), plat::Killed);
      plat::abandonBatch();
      plat::setKillPoint(0);
      t.closeAll();
      EXPECT_EQ(fs::exists(lbfs), !c.made);
      calls = callsOf([] { EXPECT_TRUE(plat::finishInterruptedCommit().completed); });
    } else {
      calls = callsOf(batch);
      t.closeAll();
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"CB", "ZH", "lbfs"}));
    EXPECT_EQ(slurp(zh), "old-zhnew");
    EXPECT_EQ(slurp(lbfs), c.made ? "LBFS" : "LBFSlbfs");

    const size_t end = calls.size(), removed = firstCall(calls, plat::FileCall::Unlink, journal);
    ASSERT_LT(removed, end) << "the journal's removal";
    if (!c.marked) {
      size_t lastWrite = 0, firstFlush = end;
      for (size_t k = firstCallAfterTheCommitPoint(calls); k < end; ++k) {
        if (calls[k].first == plat::FileCall::Write) lastWrite = k;
        if (calls[k].first == plat::FileCall::Flush) firstFlush = std::min(firstFlush, k);
      }
      EXPECT_EQ(calls[lastWrite].second, cb) << "the last file written";
      EXPECT_LT(lastWrite, firstFlush) << "a flush before the last file is written";
      EXPECT_LT(firstFlush, removed);
      continue;
    }
    const size_t written = firstCall(calls, plat::FileCall::Write, lbfs);
    ASSERT_LT(written, end) << "lbfs written";
    // Where the others reached the disk: each file's flush, HG's removal, and the
    // folder flush after them all.
    size_t others = 0;
    for (const auto& [call, native] : {std::pair{plat::FileCall::Flush, zh}, std::pair{plat::FileCall::Flush, cb},
                                       std::pair{plat::FileCall::Unlink, hg}}) {
      const size_t k = firstCall(calls, call, native);
      EXPECT_LT(k, written) << native << " is not on the disk before lbfs is written";
      others = std::max(others, k);
    }
    EXPECT_LT(firstCall(calls, plat::FileCall::FolderFlush, folder, others), written)
        << "no folder flush between the others and lbfs";
    const size_t flushed = firstCall(calls, plat::FileCall::Flush, lbfs, written);
    EXPECT_LT(flushed, removed) << "lbfs is not flushed before the journal goes";
    if (c.made) {
      EXPECT_LT(firstCall(calls, plat::FileCall::FolderFlush, folder, flushed), removed)
          << "the folder that lbfs was made in is not flushed before the journal goes";
    }
  }
}

// ---- commits on a failing disk ----

// The folder flushes of a commit come after the journal's rename, after the writes in
// place and after the journal's removal. Each one failing, alone or with every flush
// after it, ends the action with a disk error, and the files are whole at the next
// start, after a power cut (the folder as its last good flush left it, every write
// kept) or without one: as before the action when the flush after the rename failed,
// for nothing was written in place then; after it otherwise.
TEST_F(FilesCommit, AFailedFolderFlushEndsTheActionAndLeavesItWholeAfterAPowerCut) {
  int flushes = 0;
  {
    PowerCut none("财务数据库", 0, false);
    change();
    flushes = none.folderFlushes();
  }
  EXPECT_EQ(flushes, 3);
  for (const bool persistent : {false, true}) {
    for (int failAt = 1; failAt <= flushes; ++failAt) {
      for (const bool cut : {false, true}) {
        SCOPED_TRACE("flush " + std::to_string(failAt) + (persistent ? " and every one after it" : " alone") +
                     (cut ? ", power cut" : ""));
        only({{"ZH", "old-zh"}, {"HG", "old-hg"}});
        {
          PowerCut disk("财务数据库", failAt, persistent);
          EXPECT_THROW(change(), plat::FileError);
          t.closeAll();
          if (failAt == 1) {
            EXPECT_EQ(names(), (std::vector<std::string>{"HG", "ZH"})) << "the commit was called off";
            EXPECT_EQ(slurp("财务数据库/ZH"), "old-zh");
          }
          if (cut) disk.cut();
        }
        EXPECT_FALSE(plat::finishInterruptedCommit().damaged);
        if (failAt == 1) {
          EXPECT_EQ(names(), (std::vector<std::string>{"HG", "ZH"}));
          EXPECT_EQ(slurp("财务数据库/ZH"), "old-zh");
          EXPECT_EQ(slurp("财务数据库/HG"), "old-hg");
        } else {
          EXPECT_EQ(names(), (std::vector<std::string>{"CB", "ZH"}));
          EXPECT_EQ(slurp("财务数据库/ZH"), "old-zhnew");
          EXPECT_EQ(slurp("财务数据库/CB"), "cb");
        }
      }
    }
  }
}

// After the commit point a failed call is no barrier either: starting a file's
// writing to the disk, its flush, the journal's removal. The action ends with the
// error and the journal in place, and the next start completes it.
TEST_F(FilesCommit, AFailureAfterTheCommitPointLeavesTheJournalForTheNextStart) {
  struct Case {
    plat::FileCall call;
    std::string file, message;
  };
  const Case cases[] = {
      {plat::FileCall::StartWriteback, "财务数据库/ZH", "无法写入“财务数据库\\ZH”：读写错误"},
      {plat::FileCall::Flush, "财务数据库/CB", "无法保存“财务数据库\\CB”：读写错误"},
      {plat::FileCall::Unlink, "财务数据库/commit~", "无法删除“财务数据库\\commit~”：读写错误"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    only({{"ZH", "old-zh"}, {"HG", "old-hg"}});
    plat::setFileCallFaultHook([&c](plat::FileCall call, const std::string& native) {
      return call == c.call && native == c.file ? EIO : 0;
    });
    try {
      change();
      ADD_FAILURE() << "the action was reported done";
    } catch (const plat::FileError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
      EXPECT_EQ(e.pending(), plat::FileError::Pending::ThisAction);
    }
    plat::setFileCallFaultHook(nullptr);
    t.closeAll();
    EXPECT_TRUE(fs::exists("财务数据库/commit~"));
    EXPECT_TRUE(plat::finishInterruptedCommit().completed);
    EXPECT_EQ(names(), (std::vector<std::string>{"CB", "ZH"}));
    EXPECT_EQ(slurp("财务数据库/ZH"), "old-zhnew");
  }
}

// A disk error before the commit point names the file as the program does, with the
// reason of the call that failed in Chinese (closing the journal's temporary file
// too), and leaves the files and no journal.
TEST_F(FilesCommit, ADiskErrorSaysItsReasonInChinese) {
  struct Case {
    plat::FileCall call;
    int err;
    std::string message;
  };
  const std::string temp = "“财务数据库\\commit~.tmp~”：";
  const Case cases[] = {
      {plat::FileCall::Write, ENOSPC, "无法写入" + temp + "磁盘空间不足"},
      {plat::FileCall::Write, EDQUOT, "无法写入" + temp + "磁盘空间不足"},
      {plat::FileCall::Write, EACCES, "无法写入" + temp + "没有写入权限"},
      {plat::FileCall::Write, EROFS, "无法写入" + temp + "磁盘只能读，不能写入"},
      {plat::FileCall::Write, EIO, "无法写入" + temp + "读写错误"},
      {plat::FileCall::Flush, EIO, "无法写入" + temp + "读写错误"},
      {plat::FileCall::Close, EIO, "无法写入" + temp + "读写错误"},
      {plat::FileCall::Close, ENOSPC, "无法写入" + temp + "磁盘空间不足"},
      {plat::FileCall::Rename, EACCES, "无法写入“财务数据库\\commit~”：没有写入权限"},
      {plat::FileCall::FolderFlush, EIO, "无法保存“财务数据库”：读写错误"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    only({{"ZH", "old-zh"}, {"HG", "old-hg"}});
    plat::setFileCallFaultHook([&c](plat::FileCall call, const std::string&) { return call == c.call ? c.err : 0; });
    try {
      change();
      ADD_FAILURE() << "the action was reported done";
    } catch (const plat::FileError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
      EXPECT_EQ(e.pending(), plat::FileError::Pending::Nothing);
    }
    plat::setFileCallFaultHook(nullptr);
    t.closeAll();
    EXPECT_EQ(names(), (std::vector<std::string>{"HG", "ZH"}));
    EXPECT_EQ(slurp("财务数据库/ZH"), "old-zh");
  }
}

// Each call of a commit failing in turn. Up to the folder flush after the journal's
// rename the action is lost: the error says nothing is pending and the files are as
// before. From the first call after it (opening, writing, truncating, starting and
// flushing a file in place, removing a file, the folder flush, the journal's removal)
// the journal holds the action: the error says the next start completes it, and that
// start does, once.
TEST_F(FilesCommit, EachFailingCallSaysWhetherTheNextStartCompletesTheAction) {
  const FileCalls calls = callsOf([this] { change(); });
  t.closeAll();
  const size_t firstAfter = firstCallAfterTheCommitPoint(calls);
  ASSERT_LT(firstAfter, calls.size());
  EXPECT_EQ(calls[firstAfter - 2].second, "财务数据库/commit~.tmp~") << "the journal's rename";
  std::set<plat::FileCall> after;
  for (size_t k = firstAfter; k < calls.size(); ++k) after.insert(calls[k].first);
  EXPECT_EQ(after, (std::set<plat::FileCall>{plat::FileCall::Open, plat::FileCall::Write, plat::FileCall::Truncate,
                                             plat::FileCall::StartWriteback, plat::FileCall::Unlink,
                                             plat::FileCall::Flush, plat::FileCall::Close,
                                             plat::FileCall::FolderFlush}));

  for (size_t k = 0; k < calls.size(); ++k) {
    SCOPED_TRACE("call " + std::to_string(k) + " on " + calls[k].second);
    only({{"ZH", "old-zh"}, {"HG", "old-hg"}});
    failCall(k);
    std::optional<plat::FileError::Pending> pending;
    try {
      change();
    } catch (const plat::FileError& e) {
      pending = e.pending();
    }
    plat::setFileCallFaultHook(nullptr);
    t.closeAll();
    ASSERT_TRUE(pending) << "the action was reported done";
    const bool journal = fs::exists("财务数据库/commit~");
    if (k < firstAfter) {
      EXPECT_EQ(*pending, plat::FileError::Pending::Nothing);
      EXPECT_FALSE(journal);
      EXPECT_EQ(names(), (std::vector<std::string>{"HG", "ZH"}));
      EXPECT_EQ(slurp("财务数据库/ZH"), "old-zh");
      EXPECT_EQ(slurp("财务数据库/HG"), "old-hg");
      change();  // the action done again
    } else {
      EXPECT_EQ(*pending, plat::FileError::Pending::ThisAction);
      // Only the last folder flush comes after the journal is gone.
      EXPECT_EQ(journal, k + 1 < calls.size());
      EXPECT_EQ(plat::finishInterruptedCommit().completed, journal);
    }
    EXPECT_FALSE(plat::finishInterruptedCommit().completed);
    EXPECT_EQ(names(), (std::vector<std::string>{"CB", "ZH"}));
    EXPECT_EQ(slurp("财务数据库/ZH"), "old-zhnew");
    EXPECT_EQ(slurp("财务数据库/CB"), "cb");
  }
}

// A start completing a journal, each of its calls failing in turn: the journal stays,
// the error says the next start completes the earlier action, and that start does.
// A start that fails to remove a withdrawn journal or to keep a damaged one aside
// completes nothing, and its error says nothing is pending.
TEST_F(FilesCommit, AStartThatFailsCompletingAJournalLeavesItForTheNextStart) {
  const std::string journal = killedJournal();
  auto killed = [&] { only({{"ZH", "old-zh"}, {"HG", "old-hg"}, {"commit~", journal}}); };
  killed();
  const auto calls = callsOf([] { EXPECT_TRUE(plat::finishInterruptedCommit().completed); });
  ASSERT_GE(calls.size(), 8u);
  for (size_t k = 0; k < calls.size(); ++k) {
    SCOPED_TRACE("call " + std::to_string(k) + " on " + calls[k].second);
    killed();
    failCall(k);
    try {
      plat::finishInterruptedCommit();
      ADD_FAILURE() << "the start went on";
    } catch (const plat::FileError& e) {
      EXPECT_EQ(e.pending(), plat::FileError::Pending::EarlierAction);
    }
    plat::setFileCallFaultHook(nullptr);
    const bool left = fs::exists("财务数据库/commit~");
    EXPECT_EQ(left, k + 1 < calls.size()) << "only the last folder flush comes after its removal";
    EXPECT_EQ(plat::finishInterruptedCommit().completed, left);
    EXPECT_EQ(names(), (std::vector<std::string>{"CB", "ZH"}));
    EXPECT_EQ(slurp("财务数据库/ZH"), "old-zhnew");
  }

  struct Case {
    std::string what, journal;
    plat::FileCall call;
  };
  const Case cases[] = {
      {"a withdrawn journal not removed", "OSTRANA UNDONE 3\n" + journal.substr(17), plat::FileCall::Unlink},
      {"a damaged journal not kept aside", journal.substr(0, 40), plat::FileCall::Rename},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    only({{"ZH", "old-zh"}, {"HG", "old-hg"}, {"commit~", c.journal}});
    plat::setFileCallFaultHook([&c](plat::FileCall call, const std::string&) { return call == c.call ? EIO : 0; });
    try {
      plat::InterruptedCommit found = plat::finishInterruptedCommit();
      plat::keepDamagedJournalAside(found);
      ADD_FAILURE() << "the start went on";
    } catch (const plat::FileError& e) {
      EXPECT_EQ(e.pending(), plat::FileError::Pending::Nothing);
    }
    plat::setFileCallFaultHook(nullptr);
    EXPECT_EQ(slurp("财务数据库/commit~"), c.journal) << "left for the next start";
    EXPECT_EQ(slurp("财务数据库/ZH"), "old-zh");
    EXPECT_TRUE(fs::exists("财务数据库/HG"));
  }
}

// ---- damaged journals ----

class FilesDamagedJournal : public FilesCommit {
 protected:
  // A journal left in place: the files stay as they are; the journal stays under its
  // name for every start that does not keep it aside (its box was not answered), and
  // then it is kept aside byte for byte, and it is the last start that sees it.
  void expectKeptAside(const std::string& journal, const std::vector<std::string>& files) {
    only({{"ZH", "old-zh"}, {"HG", "old-hg"}});
    spit("财务数据库/commit~", journal);
    for (int start = 1; start <= 2; ++start) {
      const plat::InterruptedCommit left = plat::finishInterruptedCommit();
      EXPECT_TRUE(left.damaged);
      EXPECT_EQ(names(), (std::vector<std::string>{"HG", "ZH", "commit~"}));
      EXPECT_EQ(slurp("财务数据库/commit~"), journal);
    }
    plat::InterruptedCommit found = plat::finishInterruptedCommit();
    EXPECT_FALSE(found.completed);
    EXPECT_TRUE(found.damaged);
    EXPECT_EQ(found.files, files);
    EXPECT_EQ(found.keptAs, "财务数据库\\commit~.damaged");
    plat::keepDamagedJournalAside(found);
    EXPECT_EQ(found.keptAs, "财务数据库\\commit~.damaged");
    EXPECT_EQ(names(), (std::vector<std::string>{"HG", "ZH", "commit~.damaged"}));
    EXPECT_EQ(slurp("财务数据库/ZH"), "old-zh");
    EXPECT_EQ(slurp("财务数据库/HG"), "old-hg");
    EXPECT_EQ(slurp("财务数据库/commit~.damaged"), journal);
    EXPECT_FALSE(fs::exists("escaped-file"));
    EXPECT_FALSE(fs::exists("财务数据库/sub"));
    const plat::InterruptedCommit next = plat::finishInterruptedCommit();
    EXPECT_FALSE(next.completed || next.damaged);
    EXPECT_EQ(names(), (std::vector<std::string>{"HG", "ZH", "commit~.damaged"}));
  }
};

// The sound journal the cases below damage: ZH gets "new" after its 6 bytes, HG goes.
const std::vector<std::string> kSoundSteps = {writeStep("ZH", 9, {{6, "new"}}), removeStep("HG")};

TEST_F(FilesDamagedJournal, ASoundJournalIsCompleted) {
  spit("财务数据库/commit~", journalOf(kSoundSteps));
  EXPECT_TRUE(plat::finishInterruptedCommit().completed);
  EXPECT_EQ(names(), (std::vector<std::string>{"ZH"}));
  EXPECT_EQ(slurp("财务数据库/ZH"), "old-zhnew");
}

// A sound journal needs the bytes its stretches leave to a file it writes in place:
// with that file deleted, emptied or cut short of them, each start finds it waiting
// for that file, named with the reason, and nothing is applied or written; once the
// file is back whole the journal is completed. A file the journal gives whole (one
// the commit created or wrote without reading it) is made whether it is there or not.
TEST_F(FilesDamagedJournal, ASoundJournalWaitsForAFileItWritesInPlaceThatLostItsBytes) {
  struct Case {
    std::string what;
    std::vector<std::string> steps;
    std::string zh;      // once completed
    std::string before;  // ZH while the journal waits, "-" for none
    std::string reason;
  };
  const std::string gone = "文件或文件夹不存在";
  const std::string emptied = "文件是空的，其中这个操作没有改动的内容已不在";
  const auto cutTo = [](int bytes) {
    return "文件只有 " + std::to_string(bytes) + " 字节，其中这个操作没有改动的内容已不全";
  };
  const Case cases[] = {
      {"a stretch after the old bytes", kSoundSteps, "old-zhnew", "-", gone},
      {"a stretch at the start", {writeStep("ZH", 6, {{0, "new"}}), removeStep("HG")}, "new-zh", "-", gone},
      {"cut shorter with no stretch", {writeStep("ZH", 3, {}), removeStep("HG")}, "old", "-", gone},
      {"emptied", kSoundSteps, "old-zhnew", "", emptied},
      {"cut within the bytes left", kSoundSteps, "old-zhnew", "old", cutTo(3)},
      {"cut by the last byte left", kSoundSteps, "old-zhnew", "old-z", cutTo(5)},
      {"cut before a stretch at the end", {writeStep("ZH", 9, {{0, "NE"}, {6, "new"}})}, "NEd-zhnew", "NEd-", cutTo(4)},
      {"a size beyond the file", {writeStep("ZH", 12, {{0, "x"}})}, std::string("xld-zh") + std::string(6, 'y'),
       "old-zh", cutTo(6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string journal = journalOf(c.steps);
    only({{"HG", "old-hg"}, {"commit~", journal}});
    if (c.before != "-") spit("财务数据库/ZH", c.before);
    const auto held = names();
    for (int start = 1; start <= 2; ++start) {
      SCOPED_TRACE("start " + std::to_string(start));
      const plat::InterruptedCommit found = plat::finishInterruptedCommit();
      EXPECT_FALSE(found.completed || found.damaged);
      EXPECT_EQ(found.waitsFor, "财务数据库\\ZH");
      EXPECT_EQ(found.waitReason, c.reason);
      EXPECT_EQ(names(), held);
      EXPECT_EQ(slurp("财务数据库/commit~"), journal);
      if (c.before != "-") {
        EXPECT_EQ(slurp("财务数据库/ZH"), c.before) << "nothing written into it";
      }
    }
    // Back from a copy.
    spit("财务数据库/ZH", c.what == "a size beyond the file" ? "old-zh" + std::string(6, 'y') : "old-zh");
    EXPECT_TRUE(plat::finishInterruptedCommit().completed);
    EXPECT_FALSE(fs::exists("财务数据库/commit~"));
    EXPECT_EQ(slurp("财务数据库/ZH"), c.zh);
  }

  only({{"HG", "old-hg"}, {"commit~", journalOf({writeStep("CB", 2, {{0, "cb"}}), removeStep("HG")})}});
  EXPECT_TRUE(plat::finishInterruptedCommit().completed);
  EXPECT_EQ(names(), (std::vector<std::string>{"CB"}));
  EXPECT_EQ(slurp("财务数据库/CB"), "cb");
}

// Only a journal that passes every check may wait for a file: one of the earlier form
// (no checksum to vouch for it), beside a missing file or one short of the bytes it
// leaves to it, and one naming a file the books never hold are damaged, told as such
// and kept aside, whatever file is missing beside them. A waiting journal given up is a
// damaged one: kept aside, the files as they are.
TEST_F(FilesDamagedJournal, OnlyASoundJournalWaitsAndOneGivenUpIsKeptAside) {
  plat::setCommitJournal("财务数据库\\commit~",
                         [](const std::string& name) { return name == "ZH" || name == "HG" || name == "CB"; });
  const std::string zhInPlace = writeStep("ZH", 9, {{6, "new"}});  // needs ZH's old bytes
  struct Case {
    std::string what, journal;
    std::vector<std::string> files;
  };
  const Case cases[] = {
      {"the earlier form", earlierJournalOf({writeStep("财务数据库/ZH", 9, {{6, "new"}}), removeStep("财务数据库/HG")}),
       {"ZH", "HG"}},
      {"the earlier form beside a file short of its bytes",
       earlierJournalOf({writeStep("财务数据库/CB", 50, {{0, "x"}})}), {"CB"}},
      {"a file the books never hold", journalOf({zhInPlace, writeStep("notes.txt", 3, {{0, "abc"}})}),
       {"ZH", "notes.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    only({{"HG", "old-hg"}, {"CB", "cb"}, {"commit~", c.journal}});
    plat::InterruptedCommit found = plat::finishInterruptedCommit();
    EXPECT_TRUE(found.damaged);
    EXPECT_FALSE(found.waiting() || found.completed);
    EXPECT_EQ(found.files, c.files);
    plat::keepDamagedJournalAside(found);
    EXPECT_EQ(names(), (std::vector<std::string>{"CB", "HG", "commit~.damaged"}));
    EXPECT_EQ(slurp("财务数据库/commit~.damaged"), c.journal);
    EXPECT_EQ(slurp("财务数据库/CB"), "cb");
    EXPECT_EQ(slurp("财务数据库/HG"), "old-hg");
  }

  SCOPED_TRACE("a sound journal given up");
  const std::string sound = journalOf({zhInPlace, removeStep("HG")});
  only({{"HG", "old-hg"}, {"commit~", sound}});
  plat::InterruptedCommit found = plat::finishInterruptedCommit();
  ASSERT_TRUE(found.waiting());
  plat::giveUpWaitingJournal(found);
  EXPECT_FALSE(found.waiting());
  EXPECT_TRUE(found.damaged);
  EXPECT_EQ(found.files, (std::vector<std::string>{"ZH", "HG"}));
  EXPECT_EQ(found.keptAs, "财务数据库\\commit~.damaged");
  EXPECT_EQ(slurp("财务数据库/commit~"), sound) << "in place until kept aside";
  plat::keepDamagedJournalAside(found);
  EXPECT_EQ(names(), (std::vector<std::string>{"HG", "commit~.damaged"}));
  EXPECT_EQ(slurp("财务数据库/commit~.damaged"), sound);
  EXPECT_EQ(slurp("财务数据库/HG"), "old-hg");
  const plat::InterruptedCommit next = plat::finishInterruptedCommit();
  EXPECT_FALSE(next.completed || next.damaged || next.waiting());
}

TEST_F(FilesDamagedJournal, AJournalDamagedInAnyFieldIsKeptAsideUnapplied) {
  const std::string sound = journalOf(kSoundSteps);
  const std::string outside = fs::current_path() / "outside";
  const std::vector<std::string> both = {"ZH", "HG"};
  struct Case {
    std::string what, journal;
    std::vector<std::string> files;
  };
  std::string flipped = sound;
  flipped[flipped.find("new")] = 'N';
  // A journal whose checksum no longer matches what it holds.
  const auto unsealed = [](std::string journal) {
    journal.back() = static_cast<char>(journal.back() ^ 1);
    return journal;
  };
  const Case cases[] = {
      {"a byte of the data changed", flipped, both},
      {"cut by a byte", sound.substr(0, sound.size() - 1), both},
      {"cut within its steps", sound.substr(0, 40), {"ZH"}},
      {"its magic changed", "OSTRANA COMMIT 9" + sound.substr(16), {}},
      {"its length wrong under a matching checksum", journalOf(kSoundSteps, 1), both},
      {"its checksum changed", sound.substr(0, sound.size() - 1) + char(sound.back() ^ 1), both},
      {"a step more than it holds", journalOf({kSoundSteps[0], kSoundSteps[1], ""}), both},
      {"an offset near 2^64", journalOf({writeStep("ZH", 9, {{~0ULL - 1, "new"}})}), {"ZH"}},
      {"a stretch past the size", journalOf({writeStep("ZH", 9, {{7, "new"}})}), {"ZH"}},
      {"stretches out of order", journalOf({writeStep("ZH", 9, {{6, "new"}, {0, "old"}})}), {"ZH"}},
      {"a size with bit 30 set", unsealed(journalOf({writeStep("ZH", (1ULL << 30) | 9, {{6, "new"}})})), {"ZH"}},
      {"a size with bit 40 set", unsealed(journalOf({writeStep("ZH", (1ULL << 40) | 9, {{6, "new"}})})), {"ZH"}},
      {"a size near 2^64", unsealed(journalOf({writeStep("ZH", ~0ULL, {{6, "new"}})})), {"ZH"}},
      {"a name with ..", journalOf({writeStep("../escaped-file", 3, {{0, "bad"}}), kSoundSteps[1]}), {}},
      {"the name ..", journalOf({kSoundSteps[0], removeStep("..")}), {"ZH"}},
      {"a name with /", journalOf({writeStep("sub/ZH", 3, {{0, "bad"}})}), {}},
      {"a name with \\", journalOf({writeStep("财务数据库\\ZH", 3, {{0, "bad"}})}), {}},
      {"an absolute path", journalOf({writeStep(outside, 3, {{0, "bad"}})}), {}},
      {"an absolute path removed", journalOf({kSoundSteps[0], removeStep(outside)}), {"ZH"}},
      {"an empty name", journalOf({writeStep("", 3, {{0, "bad"}})}), {}},
      {"the journal's own name", journalOf({writeStep("commit~.tmp~", 3, {{0, "bad"}})}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove("outside");
    spit("outside", "outside the data folder");
    expectKeptAside(c.journal, c.files);
    fs::remove("财务数据库/commit~.damaged");
    EXPECT_EQ(slurp("outside"), "outside the data folder");
  }
}

// Every byte of a journal the program wrote, changed, and every cut of it: none is
// applied.
TEST_F(FilesDamagedJournal, NoChangedByteOrCutOfARealJournalIsApplied) {
  const std::string journal = killedJournal();
  ASSERT_GT(journal.size(), 60u);
  for (size_t at = 0; at < journal.size(); ++at) {
    SCOPED_TRACE("byte " + std::to_string(at));
    std::string changed = journal;
    changed[at] = static_cast<char>(changed[at] ^ 0x5A);
    only({{"ZH", "old-zh"}, {"HG", "old-hg"}});
    spit("财务数据库/commit~", changed);
    EXPECT_TRUE(plat::finishInterruptedCommit().damaged);
    EXPECT_EQ(slurp("财务数据库/ZH"), "old-zh");
    EXPECT_TRUE(fs::exists("财务数据库/HG"));
    EXPECT_FALSE(fs::exists("财务数据库/CB"));

    SCOPED_TRACE("cut");
    only({{"ZH", "old-zh"}, {"HG", "old-hg"}});
    spit("财务数据库/commit~", journal.substr(0, at));
    EXPECT_TRUE(plat::finishInterruptedCommit().damaged);
    EXPECT_EQ(slurp("财务数据库/ZH"), "old-zh");
    EXPECT_TRUE(fs::exists("财务数据库/HG"));
  }
  only({{"ZH", "old-zh"}, {"HG", "old-hg"}});
  spit("财务数据库/commit~", journal);
  EXPECT_TRUE(plat::finishInterruptedCommit().completed);
  EXPECT_EQ(names(), (std::vector<std::string>{"CB", "ZH"}));
}

// A second damaged journal is kept beside the first one, under a name of its own; so
// is one whose name was taken while its box was open, under the name it then gives.
TEST_F(FilesDamagedJournal, EachDamagedJournalKeepsANameOfItsOwn) {
  spit("财务数据库/commit~.damaged", "first");
  spit("财务数据库/commit~", "second");
  plat::InterruptedCommit found = plat::finishInterruptedCommit();
  EXPECT_EQ(found.keptAs, "财务数据库\\commit~.damaged2");
  plat::keepDamagedJournalAside(found);
  EXPECT_EQ(found.keptAs, "财务数据库\\commit~.damaged2");
  EXPECT_EQ(slurp("财务数据库/commit~.damaged"), "first");
  EXPECT_EQ(slurp("财务数据库/commit~.damaged2"), "second");

  spit("财务数据库/commit~", "third");
  found = plat::finishInterruptedCommit();
  EXPECT_EQ(found.keptAs, "财务数据库\\commit~.damaged3");
  spit("财务数据库/commit~.damaged3", "came meanwhile");
  plat::keepDamagedJournalAside(found);
  EXPECT_EQ(found.keptAs, "财务数据库\\commit~.damaged4");
  EXPECT_EQ(slurp("财务数据库/commit~.damaged3"), "came meanwhile");
  EXPECT_EQ(slurp("财务数据库/commit~.damaged4"), "third");
  EXPECT_FALSE(fs::exists("财务数据库/commit~"));
}

// What a path names, without following a symbolic link.
std::string kindOf(const std::string& native) {
  struct stat info;
  if (::lstat(native.c_str(), &info) != 0) return "nothing";
  if (S_ISFIFO(info.st_mode)) return "fifo";
  if (S_ISLNK(info.st_mode)) return "link";
  if (S_ISDIR(info.st_mode)) return "folder";
  if (S_ISSOCK(info.st_mode)) return "socket";
  return S_ISREG(info.st_mode) ? "file" : "device";
}

// The kinds of entry other than a regular file that can stand under a file's name;
// each makes it under the native path given.
struct EntryKind {
  std::string what, kind;
  std::function<void(const std::string&)> make;
};
const std::vector<EntryKind>& entryKinds() {
  static const std::vector<EntryKind> kinds = {
      {"a FIFO", "fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); }},
      {"a link to /dev/zero", "link", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
      {"a folder", "folder", [](const std::string& p) {
         fs::create_directory(p);
         std::ofstream(p + "/inside") << "x";
       }},
      {"a link to itself", "link", [](const std::string& p) { fs::create_symlink(fs::path(p).filename(), p); }},
      {"a link to nothing", "link", [](const std::string& p) { fs::create_symlink("missing", p); }},
  };
  return kinds;
}

// Anything but a regular file under the journal's name was never written by a commit:
// the start neither blocks on it nor reads it without end nor stops; it is taken for
// a damaged journal naming no file and stays as it is until it is kept aside, and
// the next start finds nothing. Under the temporary journal's name it goes.
TEST_F(FilesDamagedJournal, AnythingButARegularFileUnderTheJournalsNameIsKeptAsideUnread) {
  for (const EntryKind& k : entryKinds()) {
    SCOPED_TRACE(k.what);
    only({{"ZH", "old-zh"}, {"HG", "old-hg"}});
    fs::remove_all("财务数据库/commit~.damaged");
    k.make("财务数据库/commit~");
    const auto start = withinSeconds(10, [&k] {
      plat::InterruptedCommit j = plat::finishInterruptedCommit();
      const std::string left = kindOf("财务数据库/commit~") == k.kind ? "left; " : "moved; ";
      plat::keepDamagedJournalAside(j);
      return left + (j.completed ? "completed " : "") + (j.damaged ? "damaged " : "") + j.keptAs + " files " +
             std::to_string(j.files.size());
    });
    ASSERT_TRUE(start) << "the start hung";
    EXPECT_EQ(*start, "left; damaged 财务数据库\\commit~.damaged files 0");
    EXPECT_EQ(kindOf("财务数据库/commit~"), "nothing");
    EXPECT_EQ(kindOf("财务数据库/commit~.damaged"), k.kind);
    EXPECT_EQ(slurp("财务数据库/ZH"), "old-zh");
    EXPECT_EQ(slurp("财务数据库/HG"), "old-hg");
    const plat::InterruptedCommit next = plat::finishInterruptedCommit();
    EXPECT_FALSE(next.completed || next.damaged);
    change();
    EXPECT_EQ(slurp("财务数据库/ZH"), "old-zhnew") << "the next commit goes through";

    only({{"ZH", "old-zh"}, {"HG", "old-hg"}});
    fs::remove_all("财务数据库/commit~.damaged");
    k.make("财务数据库/commit~.tmp~");
    const auto temporary = withinSeconds(10, [] {
      const plat::InterruptedCommit j = plat::finishInterruptedCommit();
      return std::string(j.completed || j.damaged ? "acted" : "nothing");
    });
    ASSERT_TRUE(temporary) << "the start hung";
    EXPECT_EQ(*temporary, "nothing");
    // A folder cannot be unlinked: one that holds anything is kept aside with it.
    EXPECT_EQ(kindOf("财务数据库/commit~.tmp~"), "nothing");
    EXPECT_EQ(kindOf("财务数据库/commit~.tmp~.damaged/inside"), k.kind == "folder" ? "file" : "nothing");
    change();
    EXPECT_EQ(slurp("财务数据库/ZH"), "old-zhnew") << "the next commit goes through";
    fs::remove_all("财务数据库/commit~.tmp~.damaged");
  }

  // An empty folder there simply goes.
  only({{"ZH", "old-zh"}, {"HG", "old-hg"}});
  fs::create_directory("财务数据库/commit~.tmp~");
  EXPECT_FALSE(plat::finishInterruptedCommit().damaged);
  EXPECT_EQ(kindOf("财务数据库/commit~.tmp~"), "nothing");
  EXPECT_EQ(kindOf("财务数据库/commit~.tmp~.damaged"), "nothing");
  change();
  EXPECT_EQ(slurp("财务数据库/ZH"), "old-zhnew");
}

// Whatever comes under the journal's temporary name while the program runs (a file,
// a FIFO, a link to a file outside the data folder, to a device or to nothing, an
// empty folder) makes way: the next commit neither waits on it nor writes through
// it, and nothing outside the data folder changes. A folder that holds files stays,
// and the commit is refused before its commit point with an error naming it.
TEST_F(FilesDamagedJournal, WhateverStandsUnderTheJournalsTemporaryNameMakesWayForIt) {
  std::vector<EntryKind> kinds = entryKinds();
  kinds.push_back({"a link to a file outside", "link", [](const std::string& p) {
                     fs::create_symlink(fs::absolute("outside"), p);
                   }});
  kinds.push_back({"a file", "file", [](const std::string& p) { spit(p, "left by a kill"); }});
  for (const EntryKind& k : kinds) {
    SCOPED_TRACE(k.what);
    only({{"ZH", "old-zh"}, {"HG", "old-hg"}});
    spit("outside", "outside the data folder");
    k.make("财务数据库/commit~.tmp~");
    const bool holdsFiles = k.kind == "folder";
    const auto seen = withinSeconds(10, [this] {
      try {
        change();
        return std::string("committed");
      } catch (const plat::FileError& e) {
        plat::abandonBatch();
        return std::string(e.what()) + (e.pending() == plat::FileError::Pending::Nothing ? "" : " (pending)");
      }
    });
    ASSERT_TRUE(seen) << "the commit hung";
    EXPECT_EQ(slurp("outside"), "outside the data folder");
    EXPECT_FALSE(fs::exists("财务数据库/missing"));
    if (holdsFiles) {
      EXPECT_EQ(*seen, "无法写入“财务数据库\\commit~.tmp~”：这是一个文件夹");
      EXPECT_EQ(slurp("财务数据库/ZH"), "old-zh");
      EXPECT_EQ(slurp("财务数据库/commit~.tmp~/inside"), "x");
      fs::remove_all("财务数据库/commit~.tmp~");
    } else {
      EXPECT_EQ(*seen, "committed");
      EXPECT_EQ(slurp("财务数据库/ZH"), "old-zhnew");
      EXPECT_EQ(names(), (std::vector<std::string>{"CB", "ZH"})) << "nothing left under the temporary name";
    }
  }
}

// A commit called off after its rename marks the journal it made withdrawn, and only
// that file: when another program has moved it away meanwhile and put something else
// under its name (a link to a file outside, a hard link to one), the mark goes into
// the moved journal, and what stands under the name is neither written nor removed.
// The next start takes that for a damaged journal and keeps it aside; the file outside
// stays byte for byte as it was.
TEST_F(FilesDamagedJournal, AWithdrawalWritesOnlyIntoTheJournalItsCommitMade) {
  const std::vector<EntryKind> kinds = {
      {"a link to a file outside", "link",
       [](const std::string& p) { fs::create_symlink(fs::absolute("outside"), p); }},
      {"a hard link to a file outside", "file",
       [](const std::string& p) { ASSERT_EQ(::link("outside", p.c_str()), 0); }},
  };
  for (const EntryKind& k : kinds) {
    SCOPED_TRACE(k.what);
    only({{"ZH", "old-zh"}, {"HG", "old-hg"}});
    spit("outside", "outside the data folder");
    auto swapped = std::make_shared<bool>(false);
    plat::setFileCallFaultHook([swapped, &k](plat::FileCall call, const std::string&) {
      if (call != plat::FileCall::FolderFlush || *swapped) return 0;
      *swapped = true;
      fs::rename("财务数据库/commit~", "财务数据库/moved");
      k.make("财务数据库/commit~");
      return EIO;
    });
    try {
      change();
      ADD_FAILURE() << "the action was reported done";
    } catch (const plat::FileError& e) {
      EXPECT_EQ(std::string(e.what()), "无法保存“财务数据库”：读写错误");
      EXPECT_EQ(e.pending(), plat::FileError::Pending::Nothing);
    }
    plat::setFileCallFaultHook(nullptr);
    t.closeAll();
    ASSERT_TRUE(*swapped);
    EXPECT_EQ(slurp("outside"), "outside the data folder");
    EXPECT_EQ(kindOf("财务数据库/commit~"), k.kind) << "left where it stood";
    EXPECT_EQ(slurp("财务数据库/moved").substr(0, 17), "OSTRANA UNDONE 3\n");
    EXPECT_EQ(slurp("财务数据库/ZH"), "old-zh");

    plat::InterruptedCommit found = plat::finishInterruptedCommit();
    EXPECT_FALSE(found.completed);
    EXPECT_TRUE(found.damaged);
    plat::keepDamagedJournalAside(found);
    EXPECT_EQ(kindOf("财务数据库/commit~"), "nothing");
    EXPECT_EQ(kindOf("财务数据库/commit~.damaged"), k.kind);
    EXPECT_EQ(slurp("outside"), "outside the data folder");
    EXPECT_EQ(slurp("财务数据库/ZH"), "old-zh");
    EXPECT_EQ(slurp("财务数据库/HG"), "old-hg");
    fs::remove("财务数据库/commit~.damaged");
  }
}

// A data file that is no regular file (a FIFO, a folder, a device behind a link, a
// socket) is refused with a file error naming it, on its opening and by a commit that
// would write it, without waiting on it; the commit is refused before its commit point.
// A link to a regular file is a data file as before.
TEST_F(FilesCommit, ADataFileThatIsNoRegularFileIsRefusedWithoutWaiting) {
  for (const NoDataFile& c : noDataFiles()) {
    SCOPED_TRACE(c.what);
    only({{"ZH", "old-zh"}, {"HG", "old-hg"}});
    c.make("财务数据库/PZ");
    const auto opened = withinSeconds(10, [] {
      std::string seen;
      plat::FileTable table;
      for (const bool inBatch : {false, true}) {
        if (inBatch) plat::beginBatch();
        try {
          table.open(1, "财务数据库\\PZ", 4);
          seen += "opened;";
        } catch (const plat::FileError& e) {
          seen += std::string(e.what()) + ";";
        }
        if (inBatch) plat::abandonBatch();
      }
      // Replaced whole in a batch, as a command writes a file it does not read.
      plat::beginBatch();
      try {
        plat::replaceFile("财务数据库\\PZ", "new-pz");
        plat::commitBatch();
        seen += "committed";
      } catch (const plat::FileError& e) {
        seen += std::string(e.what()) + (e.pending() == plat::FileError::Pending::Nothing ? "" : " (pending)");
      }
      return seen;
    });
    ASSERT_TRUE(opened) << "hung";
    const std::string open = "无法打开“财务数据库\\PZ”：" + c.reason + ";";
    EXPECT_EQ(*opened, open + open + "无法写入“财务数据库\\PZ”：" + c.reason);
    EXPECT_EQ(names(), (std::vector<std::string>{"HG", "ZH"})) << "no journal";
    fs::remove_all("财务数据库/PZ");
  }

  only({{"ZH", "old-zh"}, {"HG", "old-hg"}, {"pz-itself", "abcd"}});
  fs::create_symlink("pz-itself", "财务数据库/PZ");
  plat::beginBatch();
  t.open(1, "财务数据库\\PZ", 4);
  EXPECT_EQ(t.read(1, 1), "abcd");
  t.write(1, 2, "efgh");
  plat::commitBatch();
  EXPECT_EQ(t.read(1, 2), "efgh");
  t.write(1, 3, "ijkl");
  EXPECT_EQ(kindOf("财务数据库/PZ"), "link");
  EXPECT_EQ(slurp("财务数据库/pz-itself"), "abcdefghijkl");
}

// A file an action only reads, found to be no data file while the program runs (the
// disk gone from under a link, a folder put in its place): every way of reading it
// fails naming the file, through a number opened before it was replaced as well (as a
// window keeps its month's files open), and nothing is written. The program never
// takes such an entry away.
// Every way of reading GZ, which number 1 of t opened as a regular file, after
// `spoil` changed what stands under its name: in a batch and out (a number reads
// through a batch only), what each said, then what `after` says of the folder.
std::string FilesCommit::everyRead(const std::function<void()>& spoil, const std::function<std::string()>& after) {
  const std::vector<std::pair<std::string, std::function<void()>>> reads = {
      {"fileExists", [] { plat::fileExists("财务数据库\\GZ"); }},
      {"fileSize", [] { plat::fileSize("财务数据库\\GZ"); }},
      {"read", [this] { t.read(1, 1); }},
      {"recordCount", [this] { t.recordCount(1); }},
      {"renameFile", [] { plat::renameFile("财务数据库\\GZ", "财务数据库\\GZ2"); }},
      {"write", [this] { t.write(1, 3, "wxyz"); }},
      {"deleteFile", [] {
         if (plat::deleteFile("财务数据库\\GZ")) throw plat::FileError("deleted");
       }},
  };
  std::string seen;
  for (const auto& [name, read] : reads) {
    const bool byNumber = name == "read" || name == "recordCount" || name == "write";
    for (const bool inBatch : {true, false}) {
      if (!inBatch && byNumber) continue;
      only({{"GZ", "abcdefgh"}, {"HG", "old-hg"}});
      t.open(1, "财务数据库\\GZ", 4);
      spoil();
      if (inBatch) plat::beginBatch();
      seen += name + (inBatch ? " in a batch: " : ": ");
      bool failed = false;
      try {
        read();
        seen += "done";
      } catch (const plat::FileError& e) {
        seen += e.what();
        failed = true;
      }
      if (inBatch && failed) plat::abandonBatch();
      if (inBatch && !failed) plat::commitBatch();
      t.closeAll();
      seen += after() + "\n";
    }
  }
  return seen;
}

// What everyRead says when each read but a deletion refuses with `open` (and a write
// with `write`): the deletion, which asks for no contents, does nothing.
std::string everyReadRefused(const std::string& open, const std::string& write) {
  return "fileExists in a batch: " + open + "\nfileExists: " + open + "\nfileSize in a batch: " + open +
         "\nfileSize: " + open + "\nread in a batch: " + open + "\nrecordCount in a batch: " + open +
         "\nrenameFile in a batch: " + open + "\nrenameFile: " + open + "\nwrite in a batch: " + write +
         "\ndeleteFile in a batch: done\ndeleteFile: done\n";
}

// A file an action only reads, found to be no data file while the program runs (the
// disk gone from under a link, a folder put in its place): every way of reading it
// fails naming the file, through a number opened before it was replaced as well (as a
// window keeps its month's files open), and nothing is written. The program never
// takes such an entry away.
TEST_F(FilesCommit, AnEntryThatIsNoDataFileIsNeverReadAsAMissingFile) {
  for (const NoDataFile& c : noDataFiles()) {
    SCOPED_TRACE(c.what);
    const auto seen = withinSeconds(10, [&] {
      return everyRead(
          [&] {
            fs::rename("财务数据库/GZ", "财务数据库/moved");
            c.make("财务数据库/GZ");
          },
          [&] {
            std::string said;
            if (slurp("财务数据库/HG") != "old-hg" || slurp("财务数据库/moved") != "abcdefgh" ||
                names() != std::vector<std::string>{"HG", "moved"})
              said += " (written)";
            if (!fs::is_symlink("财务数据库/GZ") && !fs::exists("财务数据库/GZ")) said += " (taken away)";
            fs::remove_all("财务数据库/GZ");
            return said;
          });
    });
    ASSERT_TRUE(seen) << "hung";
    EXPECT_EQ(*seen, everyReadRefused("无法打开“财务数据库\\GZ”：" + c.reason, "无法写入“财务数据库\\GZ”：" + c.reason));
  }
}

// A look-up of the file that the disk does not answer (a network disk dropped, a
// failing disk, a folder whose permissions changed) is no missing file: every read
// refuses naming the file and the system's reason, and nothing is written or made.
TEST_F(FilesCommit, ALookUpTheDiskDoesNotAnswerIsNeverReadAsAMissingFile) {
  const std::pair<int, std::string> errors[] = {
      {EIO, "读写错误"},
      {ESTALE, "读写错误（错误号 " + std::to_string(ESTALE) + "）"},
      {ENOTCONN, "读写错误（错误号 " + std::to_string(ENOTCONN) + "）"},
      {EACCES, "权限不够"},
      {ENOTDIR, "路径中有一项不是文件夹"},
  };
  for (const auto& [err, reason] : errors) {
    SCOPED_TRACE(reason);
    const std::string seen = everyRead(
        [err = err] {
          plat::setLookUpFaultHook([err](const std::string& native) { return native == "财务数据库/GZ" ? err : 0; });
        },
        [this] {
          plat::setLookUpFaultHook(nullptr);
          const bool asBefore = names() == std::vector<std::string>{"GZ", "HG"} && slurp("财务数据库/GZ") == "abcdefgh" &&
                                slurp("财务数据库/HG") == "old-hg";
          return asBefore ? std::string() : std::string(" (written)");
        });
    // The write refuses at its look-up too: the batch has not read the file yet.
    const std::string write = "无法写入“财务数据库\\GZ”：" +
                              (err == EACCES ? std::string("没有写入权限") : reason);
    EXPECT_EQ(seen, everyReadRefused("无法打开“财务数据库\\GZ”：" + reason, write));
  }
  // Opening it, in a batch or not, and a commit's look before its commit point.
  plat::setLookUpFaultHook([](const std::string& native) { return native == "财务数据库/PZ" ? EIO : 0; });
  for (const bool inBatch : {false, true}) {
    if (inBatch) plat::beginBatch();
    try {
      t.open(2, "财务数据库\\PZ", 4);
      ADD_FAILURE() << "opened";
    } catch (const plat::FileError& e) {
      EXPECT_STREQ(e.what(), "无法打开“财务数据库\\PZ”：读写错误");
    }
    if (inBatch) plat::abandonBatch();
  }
  plat::setLookUpFaultHook(nullptr);
  only({{"ZH", "old-zh"}, {"HG", "old-hg"}});
  plat::beginBatch();
  t.open(1, "财务数据库\\ZH", 3);
  t.write(1, 3, "new");
  plat::setLookUpFaultHook([](const std::string& native) { return native == "财务数据库/ZH" ? ENOTCONN : 0; });
  try {
    plat::commitBatch();
    ADD_FAILURE() << "committed";
  } catch (const plat::FileError& e) {
    EXPECT_EQ(std::string(e.what()), "无法写入“财务数据库\\ZH”：读写错误（错误号 " + std::to_string(ENOTCONN) + "）");
    EXPECT_EQ(e.pending(), plat::FileError::Pending::Nothing);
  }
  plat::setLookUpFaultHook(nullptr);
  t.closeAll();
  EXPECT_EQ(names(), (std::vector<std::string>{"HG", "ZH"})) << "no journal";
  EXPECT_EQ(slurp("财务数据库/ZH"), "old-zh");
  // At the start, the journal's own name looked up in vain is no missing journal.
  plat::setLookUpFaultHook([](const std::string& native) { return native == "财务数据库/commit~" ? EIO : 0; });
  try {
    plat::finishInterruptedCommit();
    ADD_FAILURE() << "taken for no journal";
  } catch (const plat::FileError& e) {
    EXPECT_STREQ(e.what(), "无法打开“财务数据库\\commit~”：读写错误");
  }
  plat::setLookUpFaultHook(nullptr);
}

// A file a number holds (a window's month file, a settings file) that has nothing
// under its name when an action reads or writes it has gone behind the program's
// back: every read refuses naming it and nothing is written or made under its name.
// A file the program itself deleted or renamed, and a name it never held, read as a
// file without records, as before.
TEST_F(FilesCommit, AFileANumberHoldsThatHasGoneIsNeverReadAsAMissingFile) {
  const std::string gone = "文件已不在原处，可能已被移走或删除";
  const std::string seen = everyRead([] { fs::rename("财务数据库/GZ", "财务数据库/moved"); },
                                     [this] {
                                       std::string said;
                                       if (names() != std::vector<std::string>{"HG", "moved"}) said += " (made)";
                                       if (slurp("财务数据库/moved") != "abcdefgh" || slurp("财务数据库/HG") != "old-hg")
                                         said += " (written)";
                                       return said;
                                     });
  EXPECT_EQ(seen, everyReadRefused("无法打开“财务数据库\\GZ”：" + gone, "无法写入“财务数据库\\GZ”：" + gone));

  // Opening it again under another number does not make it anew either.
  only({{"GZ", "abcdefgh"}, {"HG", "old-hg"}});
  t.open(1, "财务数据库\\GZ", 4);
  fs::remove("财务数据库/GZ");
  plat::beginBatch();
  try {
    t.open(2, "财务数据库\\GZ", 4);
    ADD_FAILURE() << "opened";
  } catch (const plat::FileError& e) {
    EXPECT_EQ(std::string(e.what()), "无法打开“财务数据库\\GZ”：" + gone);
  }
  plat::abandonBatch();

  // Gone between the action's read and its commit: refused before the commit point.
  only({{"GZ", "abcdefgh"}, {"HG", "old-hg"}});
  t.open(1, "财务数据库\\GZ", 4);
  plat::beginBatch();
  t.write(1, 3, "wxyz");
  fs::rename("财务数据库/GZ", "财务数据库/moved");
  try {
    plat::commitBatch();
    ADD_FAILURE() << "committed";
  } catch (const plat::FileError& e) {
    EXPECT_EQ(std::string(e.what()), "无法写入“财务数据库\\GZ”：" + gone);
    EXPECT_EQ(e.pending(), plat::FileError::Pending::Nothing);
  }
  t.closeAll();
  EXPECT_EQ(names(), (std::vector<std::string>{"HG", "moved"}));
  EXPECT_EQ(slurp("财务数据库/moved"), "abcdefgh");

  // The program's own deletions and renames, in a batch and out, and names never held.
  for (const bool inBatch : {true, false}) {
    SCOPED_TRACE(inBatch ? "in a batch" : "out of a batch");
    only({{"GZ", "abcdefgh"}, {"HG", "old-hg"}});
    t.open(1, "财务数据库\\GZ", 4);
    t.open(2, "财务数据库\\HG", 2);
    if (inBatch) plat::beginBatch();
    EXPECT_TRUE(plat::deleteFile("财务数据库\\GZ"));
    EXPECT_TRUE(plat::renameFile("财务数据库\\HG", "财务数据库\\HG2"));
    if (inBatch) plat::commitBatch();
    plat::beginBatch();
    EXPECT_FALSE(plat::fileExists("财务数据库\\GZ"));
    EXPECT_EQ(t.recordCount(1), 0);
    EXPECT_EQ(t.read(2, 1), std::string(2, '\0'));
    EXPECT_FALSE(plat::fileExists("财务数据库\\CB"));
    plat::abandonBatch();
    t.closeAll();
    EXPECT_EQ(names(), (std::vector<std::string>{"HG2"}));
  }
}

// A file the commit writes in place that has gone just after the commit point is not
// made anew from the changed stretch: the action fails as saved but not yet written,
// and the next start waits for the file, then completes the action once it is back.
// A file the action makes is made.
TEST_F(FilesCommit, AFileGoneAfterTheCommitPointIsNeverMadeAnew) {
  only({{"ZH", "old-zh"}, {"HG", "old-hg"}});
  plat::setFileCallFaultHook([](plat::FileCall call, const std::string& native) {
    if (call == plat::FileCall::Open && native == "财务数据库/ZH") fs::rename("财务数据库/ZH", "moved");
    return 0;
  });
  try {
    change();
    ADD_FAILURE() << "the action was reported done";
  } catch (const plat::FileError& e) {
    EXPECT_EQ(std::string(e.what()), "无法写入“财务数据库\\ZH”：文件已不在原处，可能已被移走或删除");
    EXPECT_EQ(e.pending(), plat::FileError::Pending::ThisAction);
  }
  plat::setFileCallFaultHook(nullptr);
  t.closeAll();
  EXPECT_EQ(names(), (std::vector<std::string>{"HG", "commit~"})) << "nothing made under ZH";
  const plat::InterruptedCommit waiting = plat::finishInterruptedCommit();
  EXPECT_EQ(waiting.waitsFor, "财务数据库\\ZH");
  EXPECT_EQ(names(), (std::vector<std::string>{"HG", "commit~"}));
  fs::rename("moved", "财务数据库/ZH");
  EXPECT_TRUE(plat::finishInterruptedCommit().completed);
  EXPECT_EQ(names(), (std::vector<std::string>{"CB", "ZH"}));
  EXPECT_EQ(slurp("财务数据库/ZH"), "old-zhnew");
  EXPECT_EQ(slurp("财务数据库/CB"), "cb");
}

// A symbolic link to nothing that comes under a file's name between a read's own look
// and its open is named as such, not as a missing file.
TEST_F(FilesCommit, ALinkThatComesBetweenTheLookAndTheOpenIsNamedAsALink) {
  only({{"GZ", "abcdefgh"}, {"HG", "old-hg"}});
  plat::beginBatch();
  EXPECT_TRUE(plat::fileExists("财务数据库\\GZ"));
  // The read's look finds nothing (stat, then lstat); the link comes just after.
  int looks = 0;
  plat::setLookUpFaultHook([&looks](const std::string& native) {
    if (native != "财务数据库/GZ" || ++looks > 2) return 0;
    if (looks == 2) {
      fs::rename("财务数据库/GZ", "moved");
      fs::create_symlink("missing", "财务数据库/GZ");
    }
    return ENOENT;
  });
  try {
    plat::fileSize("财务数据库\\GZ");
    ADD_FAILURE() << "read";
  } catch (const plat::FileError& e) {
    EXPECT_STREQ(e.what(), "无法读取“财务数据库\\GZ”：这是一个链接，它指向的文件不存在");
  }
  plat::setLookUpFaultHook(nullptr);
  plat::abandonBatch();
  EXPECT_EQ(looks, 3);
  EXPECT_FALSE(fs::exists("财务数据库/missing"));
}

// The two entries every reader accepts read as before: nothing (a month not made yet
// holds no records) and a link to a regular file, which is followed.
TEST_F(FilesCommit, NothingOrALinkToAFileUnderADataFilesNameReadsAsBefore) {
  only({{"HG", "old-hg"}});
  t.open(2, "财务数据库\\HG", 4);
  plat::beginBatch();
  EXPECT_FALSE(plat::fileExists("财务数据库\\GZ"));
  EXPECT_EQ(plat::fileSize("财务数据库\\GZ"), -1);
  t.open(1, "财务数据库\\GZ", 4);
  EXPECT_EQ(t.read(1, 1), std::string(4, '\0'));
  EXPECT_EQ(t.recordCount(1), 0);
  plat::abandonBatch();
  t.closeAll();
  EXPECT_FALSE(plat::fileExists("财务数据库\\GZ"));
  EXPECT_EQ(plat::fileSize("财务数据库\\GZ"), -1);
  EXPECT_EQ(names(), std::vector<std::string>{"HG"});

  only({{"elsewhere", "abcdefgh"}});
  fs::create_symlink("elsewhere", "财务数据库/GZ");
  EXPECT_TRUE(plat::fileExists("财务数据库\\GZ"));
  EXPECT_EQ(plat::fileSize("财务数据库\\GZ"), 8);
  t.open(1, "财务数据库\\GZ", 4);
  plat::beginBatch();
  EXPECT_TRUE(plat::fileExists("财务数据库\\GZ"));
  EXPECT_EQ(t.recordCount(1), 2);
  EXPECT_EQ(t.read(1, 2), "efgh");
  t.write(1, 3, "ijkl");
  plat::commitBatch();
  EXPECT_EQ(kindOf("财务数据库/GZ"), "link");
  EXPECT_EQ(slurp("财务数据库/elsewhere"), "abcdefghijkl");
}

// A journal of the earlier form (no checksum, files named by path), as an upgrade may
// find one, is completed when every other check holds, and kept aside when not.
TEST_F(FilesDamagedJournal, AJournalOfTheEarlierFormIsCheckedAsFarAsItCanBe) {
  auto earlier = [](const std::string& zh, const std::string& hg) {
    return earlierJournalOf({writeStep(zh, 9, {{6, "new"}}), removeStep(hg)});
  };
  spit("财务数据库/commit~", earlier("财务数据库/ZH", "财务数据库/HG"));
  EXPECT_TRUE(plat::finishInterruptedCommit().completed);
  EXPECT_EQ(names(), (std::vector<std::string>{"ZH"}));
  EXPECT_EQ(slurp("财务数据库/ZH"), "old-zhnew");

  expectKeptAside(earlier("财务数据库/ZH", "财务数据库/../HG"), {"ZH"});
  fs::remove("财务数据库/commit~.damaged");
  expectKeptAside(earlier("财务数据库/ZH", "HG"), {"ZH"});
  fs::remove("财务数据库/commit~.damaged");
  expectKeptAside(earlier("财务数据库/ZH", "财务数据库/HG").substr(0, 60), {"ZH"});
}

// A commit called off leaves its journal marked withdrawn in its bytes: found after a
// power cut that kept its name, it is removed unread.
TEST_F(FilesDamagedJournal, AWithdrawnJournalIsRemovedUnread) {
  plat::setFileCallFaultHook([](plat::FileCall call, const std::string&) {
    return call == plat::FileCall::FolderFlush || call == plat::FileCall::Unlink ? EIO : 0;
  });
  EXPECT_THROW(change(), plat::FileError);
  plat::setFileCallFaultHook(nullptr);
  t.closeAll();
  ASSERT_TRUE(fs::exists("财务数据库/commit~")) << "its removal failed";
  EXPECT_EQ(slurp("财务数据库/commit~").substr(0, 17), "OSTRANA UNDONE 3\n");
  const plat::InterruptedCommit found = plat::finishInterruptedCommit();
  EXPECT_FALSE(found.completed || found.damaged);
  EXPECT_EQ(names(), (std::vector<std::string>{"HG", "ZH"}));
  EXPECT_EQ(slurp("财务数据库/ZH"), "old-zh");
}

}  // namespace
