// The lock that keeps a second copy of the program off a data folder, and the test
// that lets the exit remove a folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/files.h"
#include "platform/folder_lock.h"
#include "shell_fixture.h"
#include "support/temp_dir.h"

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

class UnusableFolderTest : public ShellTest {};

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

// A second copy of the program while the first one runs, the lock file taken away:
// refused with its message before it touches anything, so the journal of the first
// copy's commit under way stays.
TEST_F(UnusableFolderTest, ASecondCopyIsRefusedWhenTheLockFileIsGone) {
  writeBooks(2009, 1, 3);
  run();
  ASSERT_TRUE(plat::deleteFile("财务数据库\\.lock"));
  std::ofstream(plat::nativePath("财务数据库\\commit~.tmp~")) << "a commit under way";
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
