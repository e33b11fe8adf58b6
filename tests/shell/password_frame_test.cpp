// The common password behaviour that the main window and the module windows share.
#include <gtest/gtest.h>

#include "common/password_frame.h"
#include "data/records.h"
#include "platform/text.h"
#include "support/scripted_dialogs.h"
#include "support/user_driver.h"

namespace {

struct Case {
  const char* typed;
  const char* stored;  // as decoded from the 6-byte field
  bool matches;
};

TEST(PasswordFrameTest, EntryIsComparedAsSixCharacters) {
  // A password of three Chinese characters fills the six bytes; a fourth typed
  // character makes another entry.
  LbfsRecord r;
  r.setText(r.password, "甲乙丙丁");
  const std::string storedChinese = LbfsRecord::decode(r.encode()).password;
  ASSERT_EQ(storedChinese, "甲乙丙");
  const std::string zeroField = LbfsRecord::decode(std::string(144, '\0')).password;

  const Case cases[] = {
      {"", "      ", true},    {"", zeroField.c_str(), true}, {"ab", "ab    ", true},
      {"ab  ", "ab    ", true}, {"AB", "ab    ", false},      {" ab", "ab    ", false},
      {"abcdefg", "abcdef", true},  // the entry is cut to six characters
      {"甲乙丙", storedChinese.c_str(), true}, {"甲乙丙丁", storedChinese.c_str(), false},
      {"", "a     ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " / " + c.stored);
    EXPECT_EQ(PasswordFrame::matches(c.typed, c.stored), c.matches);
  }
  EXPECT_EQ(PasswordFrame::asEntry("abc"), "abc   ");
  EXPECT_EQ(PasswordFrame::blank(), "      ");
}

class PromptWindow : public plat::Form {
 public:
  explicit PromptWindow(plat::Application& app) : plat::Form(app, "w") {}
  plat::Frame fm{*this, "fm", ""};
  plat::Label title{*this, "title", ""};
  plat::Label prompt{*this, "prompt", ""};
  plat::TextBox box{*this, "box", ""};
};

TEST(PasswordFrameTest, PromptAndBoxBehaveAsEveryPasswordFrame) {
  plat::Application app;
  ScriptedDialogs dialogs;
  app.setDialogs(&dialogs);
  app.registerForm("w", [](plat::Application& a) { return std::make_unique<PromptWindow>(a); });
  auto& w = static_cast<PromptWindow&>(app.form("w"));
  for (plat::Control* c : std::initializer_list<plat::Control*>{&w.title, &w.prompt, &w.box}) c->setContainer(&w.fm);
  w.fm.setVisible(false);
  PasswordFrame frame(w.fm, &w.title, w.prompt, w.box);
  app.show(w);
  UserDriver user(app, &dialogs);

  EXPECT_EQ(w.box.passwordChar(), "*");
  EXPECT_EQ(w.box.maxLength(), 6);
  frame.open("工资管理", PasswordFrame::kAskOld);
  EXPECT_TRUE(w.fm.visible());
  EXPECT_EQ(w.title.caption(), "工资管理");
  EXPECT_EQ(w.prompt.caption(), "输入原密码");
  EXPECT_EQ(user.focusedRef(), "w.box");

  user.type("w.box", "pass1234");
  EXPECT_EQ(w.box.text(), "pass12");
  EXPECT_EQ(frame.entry(), "pass12");
  EXPECT_FALSE(frame.check("pass13"));
  EXPECT_EQ(w.box.text(), "");  // a wrong password only clears the box
  user.type("w.box", "pw");
  EXPECT_TRUE(frame.check("pw    "));

  frame.askNew();
  EXPECT_EQ(w.prompt.caption(), "输入新密码");
  EXPECT_TRUE(w.prompt.fontBold());
  // Opening again keeps the weight (each window decides) but never what was typed
  // and not submitted.
  user.type("w.box", "x");
  frame.open("工资管理", PasswordFrame::kAskOld);
  EXPECT_TRUE(w.prompt.fontBold());
  EXPECT_EQ(w.box.text(), "");
  frame.normalPrompt();
  EXPECT_FALSE(w.prompt.fontBold());
  user.type("w.box", "y");
  EXPECT_EQ(frame.entry(), "y     ");
  // Hidden, the frame keeps nothing either.
  frame.hide();
  EXPECT_FALSE(w.fm.visible());
  EXPECT_EQ(w.box.text(), "");
}

}  // namespace
