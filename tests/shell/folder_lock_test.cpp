// The lock that keeps a second copy of the program off a data folder, and the test
// that lets the exit remove a folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <utility>

#include "platform/files.h"
#include "platform/folder_lock.h"
#include "shell_fixture.h"
#include "support/temp_dir.h"
#include "support/time_limit.h"

namespace {

using plat::FolderLock;

class FolderLockTest : public TempDirTest {};

TEST_F(FolderLockTest, OneHolderAtATime) {
  plat::createFolder("财务数据库");
  FolderLock a, b;
  EXPECT_EQ(a.acquire("财务数据库"), FolderLock::Result::Acquired);
  EXPECT_EQ(a.acquire("财务数据库"), FolderLock::Result::Acquired);  // held already
  EXPECT_EQ(b.acquire("财务数据库"), FolderLock::Result::Busy);
  EXPECT_FALSE(b.held());
  a.release();
  EXPECT_EQ(b.acquire("财务数据库"), FolderLock::Result::Acquired);
  EXPECT_TRUE(plat::fileExists("财务数据库\\.lock"));
}

// The lock is on the folder itself: with the lock file taken away, a second process
// is refused all the same, and so is a second holder in this one. A process forked
// while the lock is held gives up its copy without freeing it.
TEST_F(FolderLockTest, TakingTheLockFileAwayFreesNothing) {
  plat::createFolder("财务数据库");
  FolderLock a;
  ASSERT_EQ(a.acquire("财务数据库"), FolderLock::Result::Acquired);
  ASSERT_TRUE(plat::deleteFile("财务数据库\\.lock"));
  EXPECT_EXIT(
      {
        FolderLock b;
        std::_Exit(b.acquire("财务数据库") == FolderLock::Result::Busy ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        a.release();
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  FolderLock b;
  EXPECT_EQ(b.acquire("财务数据库"), FolderLock::Result::Busy);
  a.release();
  EXPECT_EQ(b.acquire("财务数据库"), FolderLock::Result::Acquired);
}

TEST_F(FolderLockTest, GoneWithItsHolder) {
  plat::createFolder("财务数据库");
  {
    FolderLock a;
    ASSERT_EQ(a.acquire("财务数据库"), FolderLock::Result::Acquired);
  }
  FolderLock b;
  EXPECT_EQ(b.acquire("财务数据库"), FolderLock::Result::Acquired);
}

TEST_F(FolderLockTest, AMissingFolderCannotBeLocked) {
  FolderLock a;
  EXPECT_EQ(a.acquire("财务数据库"), FolderLock::Result::Failed);
  EXPECT_FALSE(plat::folderExists("财务数据库"));
}

TEST_F(FolderLockTest, FolderHoldsOnlyTheNamedFiles) {
  const std::vector<std::string> allowed = {"lbfs", ".lock"};
  EXPECT_FALSE(plat::folderHoldsOnly("财务数据库", allowed));  // missing
  plat::createFolder("财务数据库");
  EXPECT_TRUE(plat::folderHoldsOnly("财务数据库", allowed));  // empty
  std::ofstream(plat::nativePath("财务数据库\\lbfs")) << "x";
  std::ofstream(plat::nativePath("财务数据库\\.lock"));
  EXPECT_TRUE(plat::folderHoldsOnly("财务数据库", allowed));
  std::ofstream(plat::nativePath("财务数据库\\ZH2009.3"));
  EXPECT_FALSE(plat::folderHoldsOnly("财务数据库", allowed));
  plat::deleteFile("财务数据库\\ZH2009.3");
  plat::createFolder("财务数据库\\sub");
  EXPECT_FALSE(plat::folderHoldsOnly("财务数据库", allowed));
}

class UnusableFolderTest : public ShellTest {
 protected:
  // The names in a folder and what each is, links not followed.
  static std::map<std::string, std::filesystem::file_type> entries(const std::string& folder) {
    std::map<std::string, std::filesystem::file_type> out;
    for (const auto& e : std::filesystem::directory_iterator(folder))
      out[e.path().filename().string()] = e.symlink_status().type();
    return out;
  }
};

// A file where the data folder should be: the program says so and ends.
TEST_F(UnusableFolderTest, ProgramEndsWithAMessage) {
  std::ofstream(plat::nativePath("财务数据库")) << "not a folder";
  dialogs.answer(plat::vbOK);
  startProgram();
  EXPECT_TRUE(app().ended());
  ASSERT_NE(dialogs.lastMsgBox(), nullptr);
  EXPECT_EQ(dialogs.lastMsgBox()->prompt, "无法使用数据文件夹“财务数据库”");
  EXPECT_EQ(sizeOf("财务数据库"), 12);
}

// What a user or another program may leave under the lock file's name that is no
// regular file: each start is refused at once with a box that names the entry and what
// it is, without waiting on it or following it; nothing is made or written in its
// place or outside the data folder, and the entry stays for the user to take away.
// Once it is gone the program starts; a second copy is still refused.
TEST_F(UnusableFolderTest, AnEntryUnderTheLockFilesNameThatIsNoFileIsNamed) {
  namespace fs = std::filesystem;
  struct Case {
    std::string what, kind;
    std::function<void(const std::string&)> make;
  };
  const std::string outside = fs::absolute("outside").string();
  const Case cases[] = {
      {"an empty folder", "这是一个文件夹", [](const std::string& p) { fs::create_directory(p); }},
      {"a folder with a file", "这是一个文件夹",
       [](const std::string& p) {
         fs::create_directory(p);
         std::ofstream(p + "/inside") << "x";
       }},
      {"a link to nothing outside", "这是一个链接",
       [outside](const std::string& p) { fs::create_symlink(outside + "-made", p); }},
      {"a link to a file outside", "这是一个链接",
       [outside](const std::string& p) { fs::create_symlink(outside, p); }},
      {"a link to a folder", "这是一个链接", [](const std::string& p) { fs::create_symlink("/tmp", p); }},
      {"a FIFO", "这是一个命名管道，不是普通文件",
       [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    endProgram();
    fs::remove_all("财务数据库");
    writeBooks(2009, 1, 3);
    std::ofstream("outside", std::ios::binary) << "outside the data folder";
    fs::remove("财务数据库/.lock");
    c.make("财务数据库/.lock");
    const auto before = std::make_pair(entries("."), entries("财务数据库"));
    for (int start = 1; start <= 2; ++start) {
      SCOPED_TRACE("start " + std::to_string(start));
      const auto seen = withinSeconds(20, [this] {
        dialogs.answer(plat::vbOK);
        startProgram();
        const auto* box = dialogs.lastMsgBox();
        return std::string(app().ended() ? "ended: " : "went on: ") + (box ? box->prompt : "no box");
      });
      ASSERT_TRUE(seen) << "the start hung";
      EXPECT_EQ(*seen, "ended: 无法使用数据文件夹“财务数据库”：\n无法打开“财务数据库\\.lock”：" + c.kind +
                           "。\n请将它移走后再启动程序。");
      EXPECT_EQ(fileBytes("outside"), "outside the data folder");
      EXPECT_EQ(std::make_pair(entries("."), entries("财务数据库")), before) << "something was made or taken away";
    }
    fs::remove_all("财务数据库/.lock");
    run();
    EXPECT_EQ(shown(), "qor2");
    EXPECT_TRUE(fs::is_regular_file("财务数据库/.lock"));
  }
}

// A hard link to a file outside the data folder under the lock file's name is a
// regular file: the program takes its lock on it and starts, and writes nothing into it.
TEST_F(UnusableFolderTest, ALockFileHardLinkedOutsideIsNeverWritten) {
  writeBooks(2009, 1, 3);
  std::ofstream("outside", std::ios::binary) << "outside the data folder";
  std::filesystem::remove("财务数据库/.lock");
  ASSERT_EQ(::link("outside", "财务数据库/.lock"), 0);
  run();
  EXPECT_EQ(shown(), "qor2");
  exitProgram();
  EXPECT_EQ(fileBytes("outside"), "outside the data folder");
}

// A second copy of the program while the first one runs, the lock file taken away or
// something else put under its name: refused with its message before it touches
// anything, so the journal of the first copy's commit under way stays.
TEST_F(UnusableFolderTest, ASecondCopyIsRefusedWhateverStandsUnderTheLockFilesName) {
  writeBooks(2009, 1, 3);
  run();
  std::ofstream(plat::nativePath("财务数据库\\commit~.tmp~")) << "a commit under way";
  const std::function<void()> puts[] = {
      [] {},
      [] { plat::createFolder("财务数据库\\.lock"); },
      [] { ASSERT_EQ(::mkfifo("财务数据库/.lock", 0666), 0); },
  };
  for (const auto& put : puts) {
    std::filesystem::remove_all("财务数据库/.lock");
    put();
    EXPECT_EXIT(
        {
          ScriptedDialogs seconds;
          seconds.answer(plat::vbOK);
          Program second;
          second.app().setDialogs(&seconds);
          second.start();
          const bool refused = second.app().ended() && seconds.lastMsgBox() &&
                               seconds.lastMsgBox()->prompt == "数据正在被另一个程序使用" &&
                               fileBytes("财务数据库\\commit~.tmp~") == "a commit under way";
          std::_Exit(refused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
  }
  EXPECT_EQ(shown(), "qor2");
  EXPECT_TRUE(exists("财务数据库\\commit~.tmp~"));
}

// A data folder the program cannot write in is refused at the start with the message
// of a folder it cannot use, as a read-only mount is, even where the lock file of an
// earlier run can still be written. Run as a user of its own when the test runs as
// the superuser, who may write anywhere.
TEST_F(UnusableFolderTest, AReadOnlyFolderIsRefusedAtTheStart) {
  writeBooks(2009, 1, 3);
  startProgram();
  endProgram();
  const uid_t other = 65534;
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown("财务数据库/.lock", other, other), 0);
  }
  ASSERT_EQ(::chmod(".", 0755), 0);
  ASSERT_EQ(::chmod("财务数据库", 0555), 0);
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && (::setgid(other) != 0 || ::setuid(other) != 0)) std::_Exit(2);
        dialogs.answer(plat::vbOK);
        startProgram();
        const bool refused = app().ended() && dialogs.lastMsgBox() &&
                             dialogs.lastMsgBox()->prompt == "无法使用数据文件夹“财务数据库”";
        std::_Exit(refused ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  ASSERT_EQ(::chmod("财务数据库", 0755), 0);
}

}  // namespace
