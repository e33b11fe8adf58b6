// The module password of the fixed-asset window: asking it (513) unlocks the module
// for the other commands, changing it (514) takes the old one and then the new one,
// stored in gzfy record 1.
#include <gtest/gtest.h>

#include "assets_fixture.h"

namespace {

class PasswordTest : public AssetsTest {
 protected:
  void SetUp() override {
    startedBooks();
    installAssets({}, {{1, "房屋"}});
  }
  // The stored password as its six bytes.
  std::string storedPassword() { return recordBytes(kGzfy, GzfyRecord::kLength, 1).substr(10, 6); }
  void changePassword(const std::string& oldPassword, const std::string& newPassword) {
    menu("cd514");
    ASSERT_EQ(shown(), "qor11");
    enter("qor11.wb29", oldPassword);
    ASSERT_EQ(caption("qor11.bq6"), "输入新密码");
    enter("qor11.wb29", newPassword);
    ASSERT_EQ(shown(), "qor2");
  }
};

TEST_F(PasswordTest, TheMenuOffersTheModuleOnlyAfterThePassword) {
  run();
  menu("cd511");
  EXPECT_EQ(shown(), "qor2") << "511 refused while the module is locked";
  menu("cd513");
  ASSERT_EQ(shown(), "qor11");
  EXPECT_TRUE(user->visible("qor11.fm4"));
  EXPECT_EQ(caption("qor11.bq8"), " 固定资产管理");
  EXPECT_EQ(caption("qor11.bq6"), "管理员密码");
  // A blank stored password is matched by an empty entry.
  user->key("qor11.wb29", plat::kKeyReturn);
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(state().assetPasswordAccepted, -1);
  menu("cd511");
  EXPECT_EQ(shown(), "qor11");
  EXPECT_TRUE(user->visible("qor11.fm2"));
}

TEST_F(PasswordTest, AWrongPasswordOnlyEmptiesTheBoxAndTheEntryIsMasked) {
  run();
  menu("cd513");
  user->type("qor11.wb29", "x9");
  EXPECT_EQ(user->get<plat::TextBox>("qor11.wb29").displayText(), "**");
  user->key("qor11.wb29", plat::kKeyReturn);
  EXPECT_EQ(shown(), "qor11");
  EXPECT_EQ(text("qor11.wb29"), "");
  EXPECT_EQ(state().assetPasswordAccepted, 0);
  user->click("qor11.an6");  // the empty box now matches the blank password
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(state().assetPasswordAccepted, -1);
}

TEST_F(PasswordTest, TypingInTheFrameLocksAndLeavingKeepsItLockedWithAnEmptyBox) {
  runUnlocked();
  menu("cd513");
  user->type("qor11.wb29", "a");
  EXPECT_EQ(state().assetPasswordAccepted, 0);
  user->click("qor11.bq7");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(state().assetPasswordAccepted, 0);
  menu("cd52");
  EXPECT_EQ(shown(), "qor2");
  // What was typed went with the frame: Enter alone on the next visit is an empty
  // entry, not the "a" a user before left in the box.
  menu("cd513");
  EXPECT_EQ(text("qor11.wb29"), "");
}

TEST_F(PasswordTest, LeavingWithoutTypingKeepsTheModuleUnlocked) {
  runUnlocked();
  menu("cd513");
  user->click("qor11.bq7");
  EXPECT_EQ(state().assetPasswordAccepted, -1);
}

TEST_F(PasswordTest, ChangingThePasswordStoresItInGzfyRecordOneOnly) {
  run();
  const std::string before = recordBytes(kGzfy, GzfyRecord::kLength, 1);
  menu("cd514");
  ASSERT_EQ(shown(), "qor11");
  EXPECT_EQ(caption("qor11.bq8"), "设置或修改固定资产管理密码");
  EXPECT_EQ(caption("qor11.bq6"), "输入原密码");
  enter("qor11.wb29", "zz");  // wrong old password
  EXPECT_EQ(text("qor11.wb29"), "");
  EXPECT_EQ(caption("qor11.bq6"), "输入原密码");
  EXPECT_EQ(state().commandCode, 514);
  enter("qor11.wb29", "");
  EXPECT_EQ(caption("qor11.bq6"), "输入新密码");
  EXPECT_TRUE(user->get<plat::Label>("qor11.bq6").fontBold());
  EXPECT_EQ(state().commandCode, 1514);
  EXPECT_EQ(storedPassword(), before.substr(10, 6)) << "nothing stored by the first step";
  enter("qor11.wb29", "abc");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_FALSE(user->get<plat::Label>("qor11.bq6").fontBold());
  const std::string after = recordBytes(kGzfy, GzfyRecord::kLength, 1);
  EXPECT_EQ(after.substr(10, 6), "abc   ");
  EXPECT_EQ(after.substr(0, 10), before.substr(0, 10));
  EXPECT_EQ(after.substr(16), before.substr(16));
  EXPECT_EQ(state().assetPasswordAccepted, 0) << "changing does not unlock";

  // The next run asks the new password; a shorter entry matches its padding.
  exitProgram();
  run();
  menu("cd513");
  enter("qor11.wb29", "");
  EXPECT_EQ(shown(), "qor11");
  enter("qor11.wb29", "ABC");
  EXPECT_EQ(shown(), "qor11") << "case counts";
  enter("qor11.wb29", "abc");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(state().assetPasswordAccepted, -1);
}

TEST_F(PasswordTest, AnEmptyNewPasswordMakesItBlankAgain) {
  run();
  changePassword("", "pw");
  changePassword("pw", "");
  EXPECT_EQ(storedPassword(), "      ");
  unlock();
}

TEST_F(PasswordTest, LeavingWhileTheNewPasswordIsAskedStoresNothing) {
  run();
  menu("cd514");
  enter("qor11.wb29", "");
  ASSERT_EQ(state().commandCode, 1514);
  user->click("qor11.bq7");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(storedPassword(), "      ");
  menu("cd514");
  EXPECT_EQ(caption("qor11.bq6"), "输入原密码");
  EXPECT_FALSE(user->get<plat::Label>("qor11.bq6").fontBold());
}

}  // namespace
