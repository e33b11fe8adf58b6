// The frames of the main window: the password frame and its password changes, the
// company name and the history years.
#include <gtest/gtest.h>

#include "data/records.h"
#include "platform/text.h"
#include "shell_fixture.h"

namespace {

class SettingsTest : public ShellTest {
 protected:
  void SetUp() override {
    startedBooks();
    startProgram();
    ASSERT_TRUE(login());
  }
  LbfsRecord lbfs(int n) { return readRecord<LbfsRecord>("财务数据库\\lbfs", n); }
  void enter(const std::string& ref, const std::string& text) {
    if (!text.empty()) user->type(ref, text);
    user->key(ref, plat::kKeyReturn);
  }
};

// ---- password frame ----

TEST_F(SettingsTest, PasswordFrameOpensWithTitleAndPromptPerCommand) {
  registerStubs(*program, {"qor4", "qor8"});
  struct Case {
    const char* entry;
    const char* title;
    const char* prompt;
    int code;
  };
  const Case cases[] = {
      {"qor2.CD153", "  设置或修改入机密码", "输入原密码", 153},
      {"qor2.cd154", " 设置或修改审核结账密码", "输入原密码", 154},
      {"qor2.cd16", "  结账结转下月", "输入密码：", 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    user->menu(c.entry);
    EXPECT_TRUE(user->visible("qor2.fm1"));
    EXPECT_EQ(user->caption("qor2.Ll1"), c.title);
    EXPECT_EQ(user->caption("qor2.bb1"), c.prompt);
    EXPECT_FALSE(qor2().bb1.fontBold());
    EXPECT_EQ(state().commandCode, c.code);
    EXPECT_EQ(user->focusedRef(), "qor2.ww1");
  }
  auto& box = user->get<plat::TextBox>("qor2.ww1");
  EXPECT_EQ(box.passwordChar(), "*");
  EXPECT_EQ(box.maxLength(), 6);
}

TEST_F(SettingsTest, EntryPasswordChangeAsksTheOldOneThenStoresTheNewOne) {
  user->menu("qor2.CD153");
  enter("qor2.ww1", "wrong");
  EXPECT_EQ(user->text("qor2.ww1"), "");
  EXPECT_EQ(user->caption("qor2.bb1"), "输入原密码");
  EXPECT_EQ(state().commandCode, 153);

  enter("qor2.ww1", "");  // the stored password is blank
  EXPECT_EQ(user->caption("qor2.bb1"), "输入新密码");
  EXPECT_TRUE(qor2().bb1.fontBold());
  EXPECT_EQ(state().commandCode, 1153);
  EXPECT_TRUE(qor2().oldPasswordAccepted);
  EXPECT_EQ(lbfs(1).password, "      ");  // nothing stored yet

  enter("qor2.ww1", "abc");
  EXPECT_EQ(lbfs(1).password, "abc   ");
  EXPECT_FALSE(user->visible("qor2.fm1"));
  EXPECT_FALSE(qor2().bb1.fontBold());
  EXPECT_FALSE(qor2().oldPasswordAccepted);
  EXPECT_EQ(state().commandCode, 1153);

  exitProgram();
  startProgram();
  EXPECT_FALSE(login("ab"));
  EXPECT_TRUE(login("abc"));
}

TEST_F(SettingsTest, AuditPasswordChangeGuardsTheCloseAndTheAudit) {
  registerStubs(*program, {"qor4", "qor8"});
  user->menu("qor2.cd154");
  user->click("qor2.an3");  // blank old password
  user->type("qor2.ww1", "Kx9");
  user->click("qor2.an3");
  EXPECT_EQ(lbfs(2).password, "Kx9   ");
  EXPECT_EQ(lbfs(1).password, "      ");

  // The month-end close needs it now.
  user->menu("qor2.cd16");
  enter("qor2.ww1", "");
  EXPECT_TRUE(user->visible("qor2.fm1"));
  enter("qor2.ww1", "kx9");
  EXPECT_TRUE(user->visible("qor2.fm1"));
  enter("qor2.ww1", "Kx9");
  EXPECT_TRUE(user->visible("qor4"));
  EXPECT_EQ(state().commandCode, 16);
  EXPECT_FALSE(qor2().fm1.visible());

  // The audit too (it needs voucher lines).
  app().show("qor2");
  state().nextVoucherRecord = 3;
  user->menu("qor2.CD22");
  EXPECT_EQ(user->caption("qor2.Ll1"), "  记账凭证审核");
  user->type("qor2.ww1", "Kx9");
  user->click("qor2.an3");
  EXPECT_TRUE(user->visible("qor8"));
  EXPECT_EQ(state().commandCode, 22);
}

// A password box takes what fits the 6-byte field, so a password accepted once is
// accepted again when typed the same way.
TEST_F(SettingsTest, DoubleBytePasswordsOpenAgainWhenTypedTheSameWay) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  const Case cases[] = {{"一二三四五六", "一二三"}, {"密码密码", "密码密"}, {"库存密码12", "库存密"},
                        {"1中文字", "1中文 "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    user->menu("qor2.CD153");
    enter("qor2.ww1", "");
    ASSERT_EQ(user->caption("qor2.bb1"), "输入新密码");
    user->type("qor2.ww1", c.typed);
    EXPECT_EQ(plat::byteLength(user->text("qor2.ww1")), plat::byteLength(plat::rtrim(c.stored)));
    user->key("qor2.ww1", plat::kKeyReturn);
    EXPECT_EQ(plat::toField(lbfs(1).password, 6), plat::toField(c.stored, 6));
    exitProgram();
    startProgram();
    EXPECT_TRUE(login(c.typed));
    // Back to a blank password for the next case.
    user->menu("qor2.CD153");
    enter("qor2.ww1", c.typed);
    ASSERT_EQ(user->caption("qor2.bb1"), "输入新密码");
    enter("qor2.ww1", "");
    ASSERT_EQ(lbfs(1).password, "      ");
  }
}

TEST_F(SettingsTest, AnOldPasswordThatMatchesDoesNotAlsoStoreANewOne) {
  auto r = lbfs(1);
  r.password = "old";
  putRecord("财务数据库\\lbfs", 1, r);
  user->menu("qor2.CD153");
  enter("qor2.ww1", "old");
  EXPECT_EQ(lbfs(1).password, "old   ");
  EXPECT_TRUE(user->visible("qor2.fm1"));
  // An empty new entry removes the password.
  enter("qor2.ww1", "");
  EXPECT_EQ(lbfs(1).password, "      ");
  EXPECT_FALSE(user->visible("qor2.fm1"));
}

TEST_F(SettingsTest, LeavingTheFrameStoresNothing) {
  user->menu("qor2.cd154");
  enter("qor2.ww1", "");
  ASSERT_TRUE(qor2().bb1.fontBold());
  user->type("qor2.ww1", "new");
  user->click("qor2.an1");
  EXPECT_FALSE(user->visible("qor2.fm1"));
  EXPECT_FALSE(qor2().bb1.fontBold());
  EXPECT_EQ(lbfs(2).password, "      ");
  EXPECT_EQ(state().commandCode, 1154);
  // Opened again, it asks the old password first.
  user->menu("qor2.cd154");
  EXPECT_EQ(user->caption("qor2.bb1"), "输入原密码");
  EXPECT_EQ(state().commandCode, 154);
  EXPECT_FALSE(qor2().oldPasswordAccepted);
}

// The frame is not modal: a command between the two steps reads and writes other
// lbfs records. The second step changes only the password of its own record.
TEST_F(SettingsTest, CommandsBetweenTheStepsDoNotLeakIntoThePasswordRecord) {
  const LbfsRecord before2 = lbfs(2);
  user->menu("qor2.cd154");
  enter("qor2.ww1", "");
  ASSERT_EQ(state().commandCode, 1154);

  user->menu("qor2.cd151");
  user->retype("qor2.bq3", "新公司");
  user->key("qor2.bq3", plat::kKeyReturn);
  ASSERT_EQ(plat::trim(lbfs(1).companyOrSummary), "新公司");

  enter("qor2.ww1", "pw2");
  LbfsRecord expected = before2;
  expected.password = "pw2";
  EXPECT_EQ(fileBytes("财务数据库\\lbfs").substr(144, 144), expected.encode());
  EXPECT_EQ(plat::trim(lbfs(1).companyOrSummary), "新公司");

  // The same for the entry password, whose record the company name shares.
  user->menu("qor2.CD153");
  enter("qor2.ww1", "");
  user->menu("qor2.cd151");
  user->retype("qor2.bq3", "另一公司");
  user->key("qor2.bq3", plat::kKeyReturn);
  enter("qor2.ww1", "pw1");
  EXPECT_EQ(lbfs(1).password, "pw1   ");
  EXPECT_EQ(plat::trim(lbfs(1).companyOrSummary), "另一公司");
  EXPECT_EQ(lbfs(1).nextAccountRecord, 106);
  EXPECT_EQ(lbfs(1).periodMonth, 3);
}

TEST_F(SettingsTest, AnotherCommandInBetweenLeavesTheFrameInert) {
  user->menu("qor2.CD153");
  user->menu("qor2.cd46");  // the month list stores its own code
  enter("qor2.ww1", "");
  EXPECT_EQ(user->caption("qor2.bb1"), "输入原密码");
  EXPECT_EQ(state().commandCode, 46);
}

// A password typed and not submitted never waits in the box for the next person at
// the desk: however the frame was left, it opens again empty, and Enter in it is an
// empty entry. Here the audit password is set, so an empty entry is refused.
TEST_F(SettingsTest, APasswordTypedAndNotSubmittedIsGoneWhenTheFrameIsLeft) {
  registerStubs(*program, {"qor4", "qor8"});
  auto r = lbfs(2);
  r.password = "Kx9";
  putRecord("财务数据库\\lbfs", 2, r);
  state().nextVoucherRecord = 3;  // the audit needs voucher lines
  struct Case {
    const char* what;
    const char* typedUnder;  // the command whose frame the password is typed into
    std::function<void()> leave;
    const char* next;        // the command opened next ("": none, the frame is looked at again)
  };
  const Case cases[] = {
      {"left with 退出, then the audit", "qor2.CD153", [&] { user->click("qor2.an1"); }, "qor2.CD22"},
      {"another command's frame opened over it", "qor2.CD153", [&] {
         user->menu("qor2.CD22");
         EXPECT_EQ(user->caption("qor2.Ll1"), "  记账凭证审核");
       }, ""},
      {"the new password typed, then 退出", "qor2.cd154", [&] {
         user->key("qor2.ww1", plat::kKeyReturn);  // the old password typed is right
         ASSERT_EQ(user->caption("qor2.bb1"), "输入新密码");
         user->type("qor2.ww1", "Kx9");
         user->click("qor2.an1");
       }, "qor2.CD22"},
      {"the main window left for another and come back to", "qor2.CD22", [&] {
         user->menu("qor2.cd155");
         ASSERT_EQ(shown(), "qor6");
         user->click("qor6.an1");
         ASSERT_EQ(shown(), "qor2");
         EXPECT_TRUE(user->visible("qor2.fm1"));
       }, ""},
      {"the close's frame left, then the audit", "qor2.cd16", [&] { user->click("qor2.an1"); }, "qor2.CD22"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    user->menu(c.typedUnder);
    user->type("qor2.ww1", "Kx9");
    c.leave();
    EXPECT_EQ(user->text("qor2.ww1"), "");
    if (*c.next) {
      user->menu(c.next);
      ASSERT_TRUE(user->visible("qor2.fm1"));
      EXPECT_EQ(user->caption("qor2.Ll1"), "  记账凭证审核");
      EXPECT_EQ(user->text("qor2.ww1"), "");
      EXPECT_EQ(user->get<plat::TextBox>("qor2.ww1").displayText(), "");
    }
    user->key("qor2.ww1", plat::kKeyReturn);
    EXPECT_EQ(shown(), "qor2") << "an empty entry opens nothing";
    user->click("qor2.an1");
  }
  EXPECT_EQ(lbfs(2).password, "Kx9   ");
  // The frame still takes the password when it is typed and submitted.
  user->menu("qor2.CD22");
  enter("qor2.ww1", "Kx9");
  EXPECT_EQ(shown(), "qor8");
}

// ---- company name ----

TEST_F(SettingsTest, CompanyNameIsStoredWithEnter) {
  user->menu("qor2.cd151");
  EXPECT_TRUE(user->visible("qor2.bq1"));
  EXPECT_EQ(user->text("qor2.bq3"), std::string(16, ' '));  // the stored name, blank so far
  user->retype("qor2.bq3", "  星光商贸有限公司  ");
  EXPECT_TRUE(user->visible("qor2.bq1"));
  user->key("qor2.bq3", plat::kKeyReturn);
  EXPECT_FALSE(user->visible("qor2.bq1"));
  EXPECT_EQ(fileBytes("财务数据库\\lbfs").substr(34, 32), field("星光商贸有限公司", 32));
  // The first 16 characters of the stored field, its padding included.
  EXPECT_EQ(state().companyName, "星光商贸有限公司        ");
  user->menu("qor2.cd151");
  EXPECT_EQ(user->text("qor2.bq3"), state().companyName);
}

// The box shows the stored name padded to sixteen characters; typed after it, the
// text continues the name with no gap.
TEST_F(SettingsTest, TypingAfterTheStoredCompanyNameContinuesIt) {
  user->menu("qor2.cd151");
  user->retype("qor2.bq3", "测试公司");
  user->key("qor2.bq3", plat::kKeyReturn);
  user->menu("qor2.cd151");
  ASSERT_EQ(user->text("qor2.bq3"), "测试公司" + std::string(12, ' '));
  user->click("qor2.bq3");
  user->type("qor2.bq3", "ABC");
  EXPECT_EQ(user->text("qor2.bq3"), "测试公司ABC");
  user->key("qor2.bq3", plat::kKeyReturn);
  EXPECT_EQ(fileBytes("财务数据库\\lbfs").substr(34, 32), field("测试公司ABC", 32));
  // Backspace then type.
  user->menu("qor2.cd151");
  user->click("qor2.bq3");
  user->key("qor2.bq3", plat::kKeyBack);
  user->type("qor2.bq3", "D");
  EXPECT_EQ(user->text("qor2.bq3"), "测试公司ABD");
  user->key("qor2.bq3", plat::kKeyReturn);
  EXPECT_EQ(fileBytes("财务数据库\\lbfs").substr(34, 32), field("测试公司ABD", 32));
  // Select all and type over.
  user->menu("qor2.cd151");
  user->click("qor2.bq3");
  user->key("qor2.bq3", 'A', plat::kCtrl);
  user->type("qor2.bq3", "星光商贸");
  EXPECT_EQ(user->text("qor2.bq3"), "星光商贸");
  user->key("qor2.bq3", plat::kKeyReturn);
  EXPECT_EQ(fileBytes("财务数据库\\lbfs").substr(34, 32), field("星光商贸", 32));
}

TEST_F(SettingsTest, LongCompanyNameIsKeptAsItsFirstSixteenCharacters) {
  auto r = lbfs(1);
  r.companyOrSummary = "一二三四五六七八九十甲乙丙丁戊己庚辛";  // 18 characters, 36 bytes: cut to 32
  putRecord("财务数据库\\lbfs", 1, r);
  exitProgram();
  startProgram();
  ASSERT_TRUE(login());
  user->menu("qor2.cd151");
  EXPECT_EQ(user->text("qor2.bq3"), "一二三四五六七八九十甲乙丙丁戊己");
  user->key("qor2.bq3", plat::kKeyReturn);
  EXPECT_EQ(lbfs(1).companyOrSummary, "一二三四五六七八九十甲乙丙丁戊己");
  EXPECT_EQ(state().companyName, "一二三四五六七八九十甲乙丙丁戊己");
}

// ---- history years ----

TEST_F(SettingsTest, HistoryYearsFrameShowsTheSettings) {
  qor2().wz1.setVisible(true);
  user->menu("qor2.cd156");
  EXPECT_TRUE(user->visible("qor2.fm3"));
  EXPECT_TRUE(qor2().wz1.visible());  // this entry leaves the notices alone
  EXPECT_EQ(state().commandCode, 156);
  EXPECT_EQ(user->text("qor2.li11"), "10");
  EXPECT_EQ(user->text("qor2.li12"), "5");
  EXPECT_EQ(user->text("qor2.li13"), "5");
  EXPECT_EQ(user->text("qor2.li14"), "5");
  EXPECT_EQ(user->text("qor2.Li3"), "10");
}

TEST_F(SettingsTest, SavingWritesEveryPositiveValue) {
  user->menu("qor2.cd156");
  user->retype("qor2.li11", "3");
  user->answer(plat::vbYes);
  user->click("qor2.an4");
  user->expectMsgBox("再次确认！！是否保存修改？", "历史记录");
  EXPECT_FALSE(user->visible("qor2.fm3"));
  EXPECT_EQ(lbfs(4).settingValue, 3);
  EXPECT_EQ(lbfs(5).settingValue, 5);
  EXPECT_EQ(lbfs(6).settingValue, 5);
  EXPECT_EQ(lbfs(7).settingValue, 5);
  EXPECT_EQ(lbfs(3).settingValue, 10);
  EXPECT_EQ(state().accountingRetentionYears, 3);
  // Stored values come back at the next start.
  exitProgram();
  startProgram();
  ASSERT_TRUE(login());
  EXPECT_EQ(state().accountingRetentionYears, 3);
}

struct YearsCase {
  const char* typed;
  int stored;  // -1: the setting stays as it was
};

TEST_F(SettingsTest, TypedYearsAreRoundedOrRefused) {
  const YearsCase retention[] = {
      {"2.5", 2}, {"3.5", 4}, {"7", 7}, {" 1 2", 12}, {"6年", 6}, {"0", -1}, {"-3", -1}, {"abc", -1},
      {"", -1}, {"0.3", 0}, {"2730", 2730}, {"2731", -1}, {"40000", -1}, {"1e3", 1000}, {"1e300", -1},
  };
  for (const YearsCase& c : retention) {
    SCOPED_TRACE(c.typed);
    auto r = lbfs(5);
    r.settingValue = 9;
    putRecord("财务数据库\\lbfs", 5, r);
    state().assetRetentionYears = 9;
    user->menu("qor2.cd156");
    user->retype("qor2.li12", c.typed);
    user->answer(plat::vbYes);
    user->click("qor2.an4");
    const int expected = c.stored < 0 ? 9 : c.stored;
    EXPECT_EQ(lbfs(5).settingValue, expected);
    EXPECT_EQ(state().assetRetentionYears, expected);
  }
  const YearsCase browse[] = {{"32767", 32767}, {"32768", -1}, {"2.5", 2}};
  for (const YearsCase& c : browse) {
    SCOPED_TRACE(c.typed);
    auto r = lbfs(3);
    r.settingValue = 9;
    putRecord("财务数据库\\lbfs", 3, r);
    state().browseYears = 9;
    user->menu("qor2.cd156");
    user->retype("qor2.Li3", c.typed);
    user->answer(plat::vbYes);
    user->click("qor2.an4");
    const int expected = c.stored < 0 ? 9 : c.stored;
    EXPECT_EQ(lbfs(3).settingValue, expected);
    EXPECT_EQ(state().browseYears, expected);
  }
}

TEST_F(SettingsTest, ZeroStoredFromASmallValueMeansTheDefaultAtTheNextStart) {
  user->menu("qor2.cd156");
  user->retype("qor2.li13", "0.3");
  user->answer(plat::vbYes);
  user->click("qor2.an4");
  EXPECT_EQ(state().inventoryRetentionYears, 0);
  EXPECT_EQ(lbfs(6).settingValue, 0);
  exitProgram();
  startProgram();
  ASSERT_TRUE(login());
  EXPECT_EQ(state().inventoryRetentionYears, 5);
}

TEST_F(SettingsTest, AnswerNoRefillsTheBoxesAndExitSavesNothing) {
  user->menu("qor2.cd156");
  user->retype("qor2.li11", "4");
  user->answer(plat::vbNo);
  user->click("qor2.an4");
  EXPECT_TRUE(user->visible("qor2.fm3"));
  EXPECT_EQ(user->text("qor2.li11"), "10");
  user->retype("qor2.li14", "8");
  user->click("qor2.an5");
  EXPECT_FALSE(user->visible("qor2.fm3"));
  EXPECT_EQ(lbfs(7).settingValue, 0);
  EXPECT_EQ(state().payrollRetentionYears, 5);
}

// Esc in any box or button of the frame leaves it as 退出 does: nothing is stored.
TEST_F(SettingsTest, EscapeLeavesTheHistoryYearsFrameAsItsExitDoes) {
  const std::string before = fileBytes("财务数据库\\lbfs");
  for (const char* control : {"qor2.li11", "qor2.li12", "qor2.li13", "qor2.li14", "qor2.Li3", "qor2.an4", "qor2.an5"}) {
    SCOPED_TRACE(control);
    user->menu("qor2.cd156");
    user->retype("qor2.li12", "8");
    user->key(control, plat::kKeyEscape);
    EXPECT_FALSE(user->visible("qor2.fm3"));
    EXPECT_EQ(state().assetRetentionYears, 5);
    EXPECT_EQ(fileBytes("财务数据库\\lbfs"), before);
  }
}

}  // namespace

// ---- before the books are started ----

class UnstartedSettingsTest : public ShellTest {};

TEST_F(UnstartedSettingsTest, FramesDoNotOpenBeforeTheBooksAreStarted) {
  startProgram();
  ASSERT_TRUE(login());
  for (const char* entry : {"qor2.cd151", "qor2.cd156", "qor2.CD153", "qor2.cd154"}) {
    user->menu(entry);
    EXPECT_FALSE(qor2().bq1.visible()) << entry;
    EXPECT_FALSE(qor2().fm3.visible()) << entry;
    EXPECT_FALSE(qor2().fm1.visible()) << entry;
  }
  EXPECT_EQ(state().commandCode, 0);
}
