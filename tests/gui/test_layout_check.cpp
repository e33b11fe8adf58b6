// The layout check on small windows of its own: texts of two labels that meet side
// by side read as one and are reported; a gap between them, or blanks in front of
// the second text, keep them apart.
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

std::vector<std::string> touching(int accountLeft, const std::string& accountText) {
  guitest::qtApp();
  plat::Application app;
  app.registerForm("row", [&](plat::Application& a) { return std::make_unique<Row>(a, accountLeft, accountText); });
  app.show("row");
  std::vector<std::string> found;
  for (const guitour::LayoutProblem& p : guitour::checkLayout(app.form("row")))
    found.push_back(p.what + " " + p.control);
  return found;
}

TEST(LayoutCheckTest, TextsThatMeetSideBySideAreReported) {
  EXPECT_EQ(touching(1440, "1122"), std::vector<std::string>{"touching amount/account"});
}

TEST(LayoutCheckTest, AGapOrLeadingBlanksKeepTextsApart) {
  EXPECT_EQ(touching(1560, "1122"), std::vector<std::string>{});
  EXPECT_EQ(touching(1440, "  1122"), std::vector<std::string>{});
  EXPECT_EQ(touching(1440, "　负债"), std::vector<std::string>{});
}

}  // namespace
