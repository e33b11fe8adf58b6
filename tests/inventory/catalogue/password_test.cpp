// The inventory module password (614, 615) in lpfs record 1.
#include <gtest/gtest.h>

#include "inventory/costing/qor14_fixture.h"

namespace {

class InventoryPasswordTest : public InventoryTest {
 protected:
  // Command 615 first checks the old password on Return. After that the caption asks for the new
  // one and the command code becomes 1615; an5 stores it and returns to qor2. An empty argument
  // types nothing, so the box stays blank.
  void change(const std::string& oldPassword, const std::string& newPassword) {
    menu("cd615");
    ASSERT_EQ(shown(), "qor14");
    EXPECT_EQ(user->caption("qor14.bq2"), "设置或修改进销存管理密码");
    EXPECT_EQ(user->caption("qor14.bq6"), "输入原密码");
    if (!oldPassword.empty()) user->type("qor14.wb29", oldPassword);
    user->key("qor14.wb29", plat::kKeyReturn);
    ASSERT_EQ(user->caption("qor14.bq6"), "输入新密码");
    ASSERT_EQ(state().commandCode, 1615);
    if (!newPassword.empty()) user->type("qor14.wb29", newPassword);
    user->click("qor14.an5");
    ASSERT_EQ(shown(), "qor2");
  }
};

TEST_F(InventoryPasswordTest, BlankPasswordUnlocksWithEnter) {
  startedBooks();
  run();
  menu("cd614");
  EXPECT_EQ(user->caption("qor14.bq2"), "进销存管理");
  EXPECT_EQ(user->caption("qor14.bq6"), "管理员密码");
  // With no password set, Return on an empty box unlocks and sets the accepted flag to -1.
  user->key("qor14.wb29", plat::kKeyReturn);
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(state().inventoryPasswordAccepted, -1);
}

TEST_F(InventoryPasswordTest, ChangeStoresSixBytesAndOnlyTheNewPasswordUnlocks) {
  startedBooks();
  // An item, so that exit keeps lpfs (an empty only period loses it).
  writeMonth(2009, 3, {{"1"}}, {});
  run();
  const LpfsRecord before = record<LpfsRecord>(kLpfs, 1);
  change("", "ab1");
  // Only bytes 4 to 9 of lpfs record 1 change, holding the password padded with spaces to six
  // bytes. Every other byte stays as before.
  std::string expected = before.encode();
  expected.replace(4, 6, "ab1   ");
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 1).encode(), expected);
  // The change leaves the unlock flag alone.
  EXPECT_EQ(state().inventoryPasswordAccepted, 0);
  exitProgram();

  run();
  menu("cd614");
  user->type("qor14.wb29", "ab2");
  user->key("qor14.wb29", plat::kKeyReturn);
  EXPECT_EQ(shown(), "qor14");
  // A wrong password keeps the window open, empties the box and leaves the module locked.
  EXPECT_EQ(user->text("qor14.wb29"), "");
  EXPECT_EQ(state().inventoryPasswordAccepted, 0);
  user->type("qor14.wb29", "ab1");
  user->click("qor14.an5");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(state().inventoryPasswordAccepted, -1);
}

TEST_F(InventoryPasswordTest, AnyKeyLocksTheModuleAgainAndExitKeepsItLocked) {
  startedBooks();
  run();
  unlock();
  menu("cd614");
  user->type("qor14.wb29", "x");
  // Typing even one character clears the accepted flag before anything is checked.
  EXPECT_EQ(state().inventoryPasswordAccepted, 0);
  // bq7 closes the window without unlocking.
  user->click("qor14.bq7");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(state().inventoryPasswordAccepted, 0);
  // The refused command does not open the window.
  menu("cd632");
  EXPECT_EQ(shown(), "qor2");
}

TEST_F(InventoryPasswordTest, WrongOldPasswordKeepsAskingForIt) {
  startedBooks();
  run();
  change("", "pw");
  menu("cd615");
  user->type("qor14.wb29", "no");
  user->key("qor14.wb29", plat::kKeyReturn);
  EXPECT_EQ(user->caption("qor14.bq6"), "输入原密码");
  // A wrong old password keeps the command at 615 rather than moving on to 1615. The stored
  // password stays pw, padded to six bytes.
  EXPECT_EQ(state().commandCode, 615);
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 1).password, "pw    ");
}

}  // namespace
