// The lock that keeps a second copy of the program off a data folder, and the test
// that lets the exit remove a folder.
#include <gtest/gtest.h>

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

}  // namespace
