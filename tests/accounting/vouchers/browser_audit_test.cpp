// The audit under 记账凭证审核: the password frame before the window, the auditor's name
// written into the auditor field of the shown voucher's lines and nowhere else, its
// removal, the name put back by a click into the box, and the browse form that writes
// nothing.
#include <gtest/gtest.h>

#include "browser_fixture.h"
#include "support/kill_points.h"

namespace {

class BrowserAuditTest : public BrowserTest {
 protected:
  // Three vouchers, written in the order 3, 1, 2: 3 in records 1-2, 1 in records 3-5,
  // 2 in records 6-7. The list shows them as 1, 2, 3.
  std::vector<PzRecord> threeVouchers() {
    return join({voucher("", 3, {{"1001", 7, 0}, {"2202", 0, 7}}),
                 voucher("", 1, {{"1001", 5, 0}, {"1122", 0, 2, "甲公司"}, {"2202", 0, 3}}),
                 voucher("", 2, {{"660201", 4, 0}, {"1001", 0, 4}})});
  }
  std::string pz() { return fileBytes(kPz3); }
  void confirm(const std::string& name) {
    user->retype("qor8.ww41", name);
    if (name.empty()) user->key("qor8.ww41", plat::kKeyDelete);
    ASSERT_EQ(user->text("qor8.ww41"), name);
    user->click("qor8.an6");
  }
};

TEST_F(BrowserAuditTest, ConfirmingANameWritesOnlyThatVouchersAuditorFields) {
  audit(threeVouchers());
  const std::string before = pz();
  const size_t dialogsBefore = dialogs.shown().size();
  open(1);
  ASSERT_EQ(user->text("qor8.ww3"), "1");
  confirm("张三");
  expectOnlyAuditors(before, pz(), {3, 4, 5}, plat::toField("张三", 8));
  // Nothing else happens on screen; the list row shows it when the list is back.
  EXPECT_EQ(user->text("qor8.ww41"), "张三");
  EXPECT_TRUE(user->visible("qor8.fm2"));
  EXPECT_EQ(dialogs.shown().size(), dialogsBefore) << "no message";
  user->click("qor8.an2");
  EXPECT_EQ(listRow(1)[10], padded("张三", 8));
  EXPECT_EQ(listRow(2)[10], padded("", 8));

  // The next voucher in list order lies at the end of the file.
  const std::string middle = pz();
  open(2);
  confirm("李四");
  expectOnlyAuditors(middle, pz(), {6, 7}, plat::toField("李四", 8));
}

// A number that holds the keys opens its voucher on Enter or Space, as a click does;
// other keys leave the list; an empty row opens nothing.
TEST_F(BrowserAuditTest, EnterOrSpaceOnANumberOpensItsVoucher) {
  audit(threeVouchers());
  struct Case {
    int row;
    int key;
    const char* number;  // the voucher opened, "" for none
  };
  const Case cases[] = {{2, plat::kKeyReturn, "2"}, {3, plat::kKeySpace, "3"}, {1, plat::kKeyDown, ""},
                        {1, 'A', ""},             {4, plat::kKeyReturn, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " key " << c.key);
    const std::string box = "qor8.wb" + std::to_string(c.row);
    ASSERT_TRUE(user->focus(box));
    ASSERT_EQ(user->focusedRef(), box);
    user->key(box, c.key);
    EXPECT_EQ(user->visible("qor8.fm2"), *c.number != '\0');
    if (*c.number) {
      EXPECT_EQ(user->text("qor8.ww3"), c.number);
      user->click("qor8.an2");
    }
    ASSERT_TRUE(user->visible("qor8.fm1"));
    EXPECT_EQ(numberBoxes()[0], "1") << "the number boxes keep their numbers";
  }
}

TEST_F(BrowserAuditTest, AnEmptyNameRemovesTheAuditAlsoFromFieldsOfZeroBytes) {
  auto lines = threeVouchers();
  for (PzRecord& p : lines) p.auditor = "张三";
  installVoucherLines(lines);
  // Records 6 and 7 (voucher 2) hold zero bytes in their auditor field.
  for (int r : {6, 7}) {
    std::string bytes = recordBytes(kPz3, PzRecord::kLength, r);
    bytes.replace(102, 8, std::string(8, '\0'));
    writeRecord(kPz3, PzRecord::kLength, r, bytes);
  }
  run();
  openAudit("");
  const std::string before = pz();
  open(2);
  EXPECT_EQ(user->text("qor8.ww41"), "");
  confirm("");
  expectOnlyAuditors(before, pz(), {6, 7}, std::string(8, ' '));

  const std::string second = pz();
  user->click("qor8.an5");
  ASSERT_EQ(user->text("qor8.ww3"), "1");
  EXPECT_EQ(user->text("qor8.ww41"), padded("张三", 8));
  confirm("   ");
  expectOnlyAuditors(second, pz(), {3, 4, 5}, std::string(8, ' '));
  user->click("qor8.an2");
  EXPECT_EQ(listRow(1)[10], padded("", 8));
}

// A stored auditor shows with its padding ("张三" and four blanks: six characters,
// eight bytes); the padding counts against neither limit.
TEST_F(BrowserAuditTest, TypingAfterAStoredAuditorContinuesTheName) {
  auto lines = threeVouchers();
  for (PzRecord& p : lines) p.auditor = "张三";
  installVoucherLines(lines);
  run();
  openAudit("");
  const std::string before = pz();
  open(1);
  ASSERT_EQ(user->text("qor8.ww41"), padded("张三", 8));
  user->click("qor8.ww41");
  user->type("qor8.ww41", "丰");
  EXPECT_EQ(user->text("qor8.ww41"), "张三丰");
  user->click("qor8.an6");
  expectOnlyAuditors(before, pz(), {3, 4, 5}, plat::toField("张三丰", 8));
  // Backspace then type, and select all then overtype. The opened voucher holds the
  // keys in the box with the name selected (a click would put back the name confirmed
  // last): Right leaves the caret after the name.
  user->click("qor8.an2");
  const std::string second = pz();
  open(2);
  ASSERT_EQ(user->text("qor8.ww41"), padded("张三", 8));
  ASSERT_EQ(app().focused(), &user->control("qor8.ww41"));
  user->key("qor8.ww41", plat::kKeyRight);
  user->key("qor8.ww41", plat::kKeyBack);
  user->type("qor8.ww41", "四");
  EXPECT_EQ(user->text("qor8.ww41"), "张四");
  user->key("qor8.ww41", 'A', plat::kCtrl);
  user->type("qor8.ww41", "欧阳大小姐");
  EXPECT_EQ(user->text("qor8.ww41"), "欧阳大小");
  user->click("qor8.an6");
  expectOnlyAuditors(second, pz(), {6, 7}, plat::toField("欧阳大小", 8));
}

TEST_F(BrowserAuditTest, TheNameConfirmedLastStays) {
  audit(threeVouchers());
  const std::string before = pz();
  open(3);
  confirm("张三");
  confirm("王小二");
  expectOnlyAuditors(before, pz(), {1, 2}, plat::toField("王小二", 8));
  // A name longer than the field: the box takes its first 8 bytes.
  user->retype("qor8.ww41", "欧阳大小姐");
  EXPECT_EQ(user->text("qor8.ww41"), "欧阳大小");
  user->click("qor8.an6");
  expectOnlyAuditors(before, pz(), {1, 2}, plat::toField("欧阳大小", 8));
  user->click("qor8.an2");
  EXPECT_EQ(listRow(3)[10], "欧阳大小");
}

TEST_F(BrowserAuditTest, AClickIntoTheBoxPutsBackTheNameConfirmedLast) {
  audit(threeVouchers());
  open(1);
  user->click("qor8.ww41");
  EXPECT_EQ(user->text("qor8.ww41"), "") << "nothing confirmed yet";
  confirm("李四");
  user->click("qor8.an1");
  EXPECT_EQ(user->text("qor8.ww41"), "");
  user->click("qor8.ww41");
  EXPECT_EQ(user->text("qor8.ww41"), "李四");
  const std::string before = pz();
  user->click("qor8.an6");
  expectOnlyAuditors(before, pz(), {6, 7}, plat::toField("李四", 8));

  // It survives leaving the window and comes back under 22.
  user->click("qor8.an2");
  user->click("qor8.an4");
  EXPECT_EQ(shown(), "qor2");
  openAudit("");
  open(3);
  user->click("qor8.ww41");
  EXPECT_EQ(user->text("qor8.ww41"), "李四");

  // After an empty name was confirmed the click brings nothing back.
  confirm("");
  user->click("qor8.an2");
  open(3);
  EXPECT_EQ(user->text("qor8.ww41"), "") << "voucher 3 is unaudited again";
  user->click("qor8.ww41");
  EXPECT_EQ(user->text("qor8.ww41"), "");
}

TEST_F(BrowserAuditTest, BrowsingWritesNothing) {
  installVoucherLines(threeVouchers());
  run();
  menu("cd35");
  ASSERT_EQ(shown(), "qor8");
  const std::string before = pz();
  open(1);
  EXPECT_FALSE(user->visible("qor8.an6"));
  EXPECT_FALSE(user->get<plat::TextBox>("qor8.ww41").enabled());
  // Even a click that reached the button's handler would not write under 35.
  qor8().ww41.setText("张三");
  qor8().an6_Click();
  user->click("qor8.an1");
  user->click("qor8.an1");
  user->click("qor8.an5");
  user->click("qor8.an2");
  user->click("qor8.an4");
  EXPECT_EQ(pz(), before);
}

TEST_F(BrowserAuditTest, ThePasswordFrameGuardsTheAudit) {
  setAuditPassword("abc");
  installVoucherLines(threeVouchers());
  run();
  menu("CD22");
  EXPECT_TRUE(user->visible("qor2.fm1"));
  EXPECT_EQ(user->caption("qor2.Ll1"), "  记账凭证审核");
  EXPECT_EQ(user->caption("qor2.bb1"), "输入密码：");
  // A wrong password only clears the box; an empty one does not pass either.
  for (const std::string typed : {"abd", "", "ABC"}) {
    if (!typed.empty()) user->type("qor2.ww1", typed);
    user->key("qor2.ww1", plat::kKeyReturn);
    EXPECT_EQ(shown(), "qor2") << typed;
    EXPECT_EQ(user->text("qor2.ww1"), "");
  }
  EXPECT_EQ(app().loadedForm("qor8"), nullptr);
  openAudit("abc");
  EXPECT_FALSE(user->visible("qor2.fm1") && user->visible("qor2"));
  EXPECT_EQ(user->caption("qor8.bq12"), "(点击编号审核凭证)");
  const std::string before = pz();
  open(2);
  confirm("张三");
  expectOnlyAuditors(before, pz(), {6, 7}, plat::toField("张三", 8));
}

TEST_F(BrowserAuditTest, WithoutAPasswordEnterInTheEmptyBoxOpensTheAudit) {
  installVoucherLines(threeVouchers());
  run();
  menu("CD22");
  user->key("qor2.ww1", plat::kKeyReturn);
  EXPECT_EQ(shown(), "qor8");
  EXPECT_TRUE(qor8().auditOpen);
}

TEST_F(BrowserAuditTest, LinesThatNoLongerCarryTheVoucherAreNotWritten) {
  audit(threeVouchers());
  open(1);
  // Records 4 and 5 are rewritten behind the window's back with another voucher.
  for (int r : {4, 5}) {
    auto p = readRecord<PzRecord>(kPz3, r);
    p.voucherNumber = 9;
    putRecord(kPz3, r, p);
  }
  const std::string before = pz();
  confirm("张三");
  expectOnlyAuditors(before, pz(), {3}, plat::toField("张三", 8));
}

// The auditor's name goes into every line of the voucher: killed at any of its
// writes, the voucher is audited in all its lines or in none.
TEST_F(BrowserAuditTest, AnAuditIsWholeAtEveryKillPoint) {
  installVoucherLines(threeVouchers());
  KillPointCase c = killPointCase();
  c.lead = [&] {
    run();
    openAudit("");
    open(1);
  };
  c.command = [&] { confirm("张三"); };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 2);
}

}  // namespace
