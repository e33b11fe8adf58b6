// The payroll module password: 71 asks it and unlocks the payroll commands for the
// run, 735 changes it in gxfs record 1 (the old password, then the new one as 1735).
#include <gtest/gtest.h>

#include "qor7_fixture.h"

namespace qor7test {
namespace {

// Fixture for the payroll password frame: each test starts from the books set up by startedBooks,
// with the module locked until run or runUnlocked decide otherwise.
class Qor7PasswordTest : public Qor7Test {
 protected:
  void SetUp() override { startedBooks(); }
  // The password occupies bytes 8 to 13 of gxfs record 1, blank-padded to six, so "abc" reads back
  // as "abc   ".
  std::string storedPassword() { return recordBytes(kGxfs, GxfsRecord::kLength, 1).substr(8, 6); }
  // Drives both steps of 735: the old password moves the caption to the new-password prompt, and
  // the new one returns to qor2.
  void changePassword(const std::string& oldPassword, const std::string& newPassword) {
    menu("cd735");
    ASSERT_EQ(shown(), "qor7");
    enter("wb29", oldPassword);
    ASSERT_EQ(caption("bq6"), "输入新密码");
    enter("wb29", newPassword);
    ASSERT_EQ(shown(), "qor2");
  }
};

TEST_F(Qor7PasswordTest, ThePayrollCommandsWaitForThePassword) {
  run();
  menu("cd721");
  EXPECT_EQ(shown(), "qor2") << "721 refused while the module is locked";
  menu("cd71");
  ASSERT_EQ(shown(), "qor7");
  EXPECT_TRUE(visible("Fm8"));
  EXPECT_FALSE(visible("fm1"));
  EXPECT_EQ(caption("bq10"), "工资管理");
  EXPECT_EQ(caption("bq6"), "管理员密码");
  EXPECT_EQ(focused(), "qor7.wb29");
  // The blank stored password is matched by an empty entry.
  user->key("qor7.wb29", plat::kKeyReturn);
  EXPECT_EQ(shown(), "qor2");
  // payrollPasswordAccepted uses -1 for accepted and 0 for locked.
  EXPECT_EQ(state().payrollPasswordAccepted, -1);
  menu("cd721");
  EXPECT_EQ(shown(), "qor7");
  EXPECT_TRUE(visible("fm1"));
  EXPECT_FALSE(visible("Fm8"));
}

TEST_F(Qor7PasswordTest, AWrongPasswordOnlyEmptiesTheMaskedBox) {
  run();
  menu("cd71");
  user->type("qor7.wb29", "x9");
  // The box is masked with one star per typed character, so "x9" shows as "**".
  EXPECT_EQ(user->get<plat::TextBox>("qor7.wb29").displayText(), "**");
  user->key("qor7.wb29", plat::kKeyReturn);
  EXPECT_EQ(shown(), "qor7");
  // A mismatch keeps the frame open and clears only the entry, leaving the flag at 0.
  EXPECT_EQ(text("wb29"), "");
  EXPECT_EQ(state().payrollPasswordAccepted, 0);
  click("an2");  // the empty box now matches the blank password
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(state().payrollPasswordAccepted, -1);
}

TEST_F(Qor7PasswordTest, EveryKeyOfANewAttemptLocksTheModule) {
  runUnlocked();
  menu("cd71");
  user->type("qor7.wb29", "a");
  // Typing a single key in the password box drops an earlier acceptance.
  EXPECT_EQ(state().payrollPasswordAccepted, 0);
  // Closing the frame with bq7 does not restore the acceptance that typing dropped.
  click("bq7");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(state().payrollPasswordAccepted, 0);
  menu("cd731");
  EXPECT_EQ(shown(), "qor2") << "locked again";
  // What was typed went with the frame.
  menu("cd71");
  EXPECT_EQ(text("wb29"), "");
}

TEST_F(Qor7PasswordTest, ChangingThePasswordWritesOnlyItsSixBytes) {
  run();
  const std::string before = recordBytes(kGxfs, GxfsRecord::kLength, 1);
  menu("cd735");
  ASSERT_EQ(shown(), "qor7");
  EXPECT_EQ(caption("bq10"), "设置或修改工资管理密码");
  EXPECT_EQ(caption("bq6"), "输入原密码");
  enter("wb29", "zz");
  // A wrong old password keeps the first step, with commandCode still 735.
  EXPECT_EQ(caption("bq6"), "输入原密码") << "a wrong old password";
  EXPECT_EQ(state().commandCode, 735);
  enter("wb29", "");
  EXPECT_EQ(caption("bq6"), "输入新密码");
  EXPECT_TRUE(user->get<plat::Label>("qor7.bq6").fontBold());
  // The matching old password switches to the second step, shown by commandCode 1735 and a bold
  // caption.
  EXPECT_EQ(state().commandCode, 1735);
  EXPECT_EQ(storedPassword(), before.substr(8, 6)) << "nothing stored by the first step";
  enter("wb29", "abc");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_FALSE(user->get<plat::Label>("qor7.bq6").fontBold());
  const std::string after = recordBytes(kGxfs, GxfsRecord::kLength, 1);
  EXPECT_EQ(after.substr(8, 6), "abc   ");
  // The bytes before and after the six-byte field must be unchanged.
  EXPECT_EQ(after.substr(0, 8), before.substr(0, 8));
  EXPECT_EQ(after.substr(14), before.substr(14));
  EXPECT_EQ(state().payrollPasswordAccepted, 0) << "changing does not unlock";

  // Restarting shows the new password was stored and that acceptance is not kept across runs.
  exitProgram();
  run();
  menu("cd71");
  enter("wb29", "");
  EXPECT_EQ(shown(), "qor7");
  enter("wb29", "ABC");
  EXPECT_EQ(shown(), "qor7") << "case counts";
  enter("wb29", "abc");
  EXPECT_EQ(shown(), "qor2");
  // An empty new entry makes the password blank again.
  changePassword("abc", "");
  EXPECT_EQ(storedPassword(), "      ");
}

TEST_F(Qor7PasswordTest, AChineseEntryIsStoredCutToSixBytes) {
  run();
  changePassword("", "工资管理");
  // Four characters are cut to the three that fit in six bytes, two bytes each.
  EXPECT_EQ(storedPassword(), field("工资管", 6));
  menu("cd71");
  // The box takes what fits the six bytes, so typed the same way it opens again.
  enter("wb29", "工资管理");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(state().payrollPasswordAccepted, -1);
}

TEST_F(Qor7PasswordTest, LeavingTheSecondStepStoresNothingAndStartsOverWithTheOldPassword) {
  run();
  changePassword("", "pw1");
  menu("cd735");
  enter("wb29", "pw1");
  ASSERT_EQ(state().commandCode, 1735);
  // Leaving the second step with bq7 stores nothing, and the next 735 asks for the old password
  // again.
  click("bq7");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(storedPassword(), "pw1   ");
  menu("cd735");
  EXPECT_EQ(caption("bq6"), "输入原密码");
  enter("wb29", "new");
  EXPECT_EQ(caption("bq6"), "输入原密码") << "\"new\" is not the old password";
  EXPECT_EQ(storedPassword(), "pw1   ");
}

}  // namespace
}  // namespace qor7test
