// The layout check on small windows of its own: texts of two labels that meet side
// by side read as one and are reported (a gap between them, or blanks in front of
// the second text, keep them apart); a list's entries must fit beside its scroll
// bar; a list that opens over a box made after it lies under that box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/layout_check.h"
#include "gui/qt_test_app.h"
#include "platform/forms/forms.h"

namespace {

// An amount right-aligned in its column and, right after the column, the next
// column's text: the browser's list row that read "9,876,543.211122".
struct Row : plat::Form {
  plat::Label amount{*this, "amount", "9,876,543.21"};
  plat::Label account{*this, "account", "1122"};
  plat::CommandButton quit{*this, "quit", "退 出"};
  Row(plat::Application& app, int accountLeft, const std::string& accountText) : plat::Form(app, "row") {
    move(0, 0, 6000, 1500);
    amount.move(120, 120, 1320, 270);
    amount.setAlignment(plat::Align::Right);
    account.move(accountLeft, 120, 1500, 270);
    account.setCaption(accountText);
    quit.move(4500, 900, 1200, 420);
  }
};

// What the check finds in a window of its own ("what control"), overlaps left out.
template <class W, class... Args>
std::vector<std::string> findings(const std::string& name, Args... args) {
  guitest::qtApp();
  plat::Application app;
  app.registerForm(name, [&](plat::Application& a) { return std::make_unique<W>(a, args...); });
  app.show(name);
  std::vector<std::string> found;
  for (const guitour::LayoutProblem& p : guitour::checkLayout(app.form(name)))
    if (p.what != "overlap") found.push_back(p.what + " " + p.control);
  return found;
}

std::vector<std::string> touching(int accountLeft, const std::string& accountText) {
  return findings<Row>("row", accountLeft, accountText);
}

TEST(LayoutCheckTest, TextsThatMeetSideBySideAreReported) {
  EXPECT_EQ(touching(1440, "1122"), std::vector<std::string>{"touching amount/account"});
}

TEST(LayoutCheckTest, AGapOrLeadingBlanksKeepTextsApart) {
  EXPECT_EQ(touching(1560, "1122"), std::vector<std::string>{});
  EXPECT_EQ(touching(1440, "  1122"), std::vector<std::string>{});
  EXPECT_EQ(touching(1440, "　负债"), std::vector<std::string>{});
  // A unit after its figure reads as one with it, as it should.
  EXPECT_EQ(touching(1440, "元"), std::vector<std::string>{});
}

// A pick list over a grid cell, with entries of a given text.
struct Pick : plat::Form {
  plat::ListBox list{*this, "list"};
  plat::TextBox cell{*this, "cell", ""};
  plat::CommandButton quit{*this, "quit", "退 出"};
  Pick(plat::Application& app, int cellLeft, const std::string& entry) : plat::Form(app, "pick") {
    move(0, 0, 9000, 3000);
    list.move(120, 120, 3000, 1800);
    list.addItem(entry);
    cell.move(cellLeft, 120, 1200, 360);
    quit.move(7500, 2400, 1200, 420);
  }
};

std::vector<std::string> picked(int cellLeft, const std::string& entry) {
  return findings<Pick>("pick", cellLeft, entry);
}

TEST(LayoutCheckTest, AListMustShowItsEntriesWholeAndLieAboveTheBoxesItOpensOver) {
  EXPECT_EQ(picked(6000, "1001    库存现金"), std::vector<std::string>{});
  // 11 characters of code and 20 of name: 252 pixels in a list of 200.
  EXPECT_EQ(picked(6000, "10020101   银行存款及其他货币资金中国工商银"), std::vector<std::string>{"cut list"});
  EXPECT_EQ(picked(2400, "1001    库存现金"), std::vector<std::string>{"covered list"});
}

}  // namespace
