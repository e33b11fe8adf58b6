// The keys are never nowhere: a walk through every window of the program and its main
// paths (a book opened from its list and left back to it, a voucher opened in the audit
// and left, a table or a card opened from its list) in the Qt view, checking at every
// stop that the keys are on a control the user sees and that Qt's keyboard focus is on
// that control's widget.
#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "gui/qt_test_app.h"
#include "gui/window_tour.h"
#include "platform/forms/input.h"
#include "support/temp_dir.h"

namespace {

std::string refOf(const plat::Control& c) { return c.form().name() + "." + c.id(); }

bool canTakeKeys(const plat::Control& c) { return c.canFocus() && c.isShowing() && c.isEnabledChain(); }

TEST(KeysTourTest, TheKeysAreAlwaysOnAControlTheUserSees) {
  guitest::qtApp();
  TempDir dir("ostrana-keys-");
  CurrentDir cd(dir.path());
  std::map<std::string, std::string> holder;
  std::set<std::string> nothingTakesKeys;
  std::map<std::string, std::set<std::string>> tabbed;  // what Tab reached at each stop
  int stops = 0;
  std::set<std::string> exitUnreached;
  guitour::tour([&](const guitour::Stop& s) {
    ++stops;
    const auto& controls = s.form.controls();
    if (std::none_of(controls.begin(), controls.end(), [](const plat::Control* c) { return canTakeKeys(*c); })) {
      nothingTakesKeys.insert(s.label);
      return;
    }
    const plat::Control* f = s.app.focused();
    ASSERT_NE(f, nullptr) << s.label << ": the keys are nowhere";
    EXPECT_EQ(&f->form(), &s.form) << s.label << ": the keys are in another window";
    EXPECT_TRUE(canTakeKeys(*f)) << s.label << ": the keys are on " << refOf(*f) << ", which does not show";
    QWidget* w = s.view.widget(*f);
    ASSERT_NE(w, nullptr) << s.label;
    EXPECT_TRUE(w->isVisible()) << s.label << ": " << refOf(*f);
    EXPECT_EQ(s.view.window(s.form)->focusWidget(), w) << s.label << ": Qt's focus is not on " << refOf(*f);
    holder[s.label] = refOf(*f);

    // Tab moves on through what shows and never loses the keys, and reaches the
    // window's exit wherever one shows.
    plat::UserInput in(s.app);
    for (int k = 0; k < 160 && s.app.visibleForm() == &s.form && s.app.focused(); ++k) {
      const plat::Control* at = s.app.focused();
      in.key(*s.app.focused(), plat::kKeyTab);
      if (s.app.visibleForm() != &s.form) break;
      const plat::Control* next = s.app.focused();
      ASSERT_NE(next, nullptr) << s.label << ": Tab from " << refOf(*at) << " lost the keys";
      EXPECT_TRUE(canTakeKeys(*next)) << s.label << ": Tab from " << refOf(*at) << " went to " << refOf(*next);
      tabbed[s.label].insert(next->kind() == plat::Kind::CommandButton
                                 ? static_cast<const plat::CommandButton*>(next)->caption()
                                 : refOf(*next));
    }
    if (s.app.visibleForm() != &s.form) return;
    for (const plat::Control* c : s.form.controls()) {
      if (c->kind() != plat::Kind::CommandButton || !canTakeKeys(*c) || !c->tabStop()) continue;
      std::string caption = static_cast<const plat::CommandButton*>(c)->caption();
      std::erase(caption, ' ');
      if ((caption == "退出" || caption == "返回") && !tabbed[s.label].count(static_cast<const plat::CommandButton*>(c)->caption()))
        exitUnreached.insert(s.label);
    }
  });
  EXPECT_GT(stops, 150);

  // The voucher browser opens with the keys on its first number. A book, a table or a
  // voucher opened from a list holds the keys, and back in the list after its 退出 the
  // list holds them.
  const std::map<std::string, std::string> expected = {
      {"qor5_cd42_general", "qor5.gd"},       {"qor5_cd42_general_back", "qor5.bk"},
      {"qor5_cd44_detail", "qor5.gd"},        {"qor5_cd44_detail_back", "qor5.bk"},
      {"qor5_cd45_journal", "qor5.gd"},       {"qor5_cd45_journal_back", "qor5.bk"},
      {"qor5_cd412_unit", "qor5.gd"},         {"qor5_cd412_unit_back", "qor5.bk"},
      {"qor8_cd35", "qor8.wb1"},              {"qor8_CD22_audit", "qor8.wb1"},
      {"qor8_CD22_audit_voucher", "qor8.ww41"}, {"qor8_CD22_audit_voucher_back", "qor8.wb1"},
      {"qor8_cd35_voucher", "qor8.an1"},      {"qor8_cd35_voucher_back", "qor8.wb1"},
      {"qor10_cd742_table", "qor10.wb1"},     {"qor10_cd742_table_back", "qor10.Li7"},
      {"qor11_cd53_card", "qor11.Tx1"},       {"qor11_cd551_register_back", "qor11.Li1"},
  };
  for (const auto& [stop, ref] : expected) {
    ASSERT_TRUE(holder.count(stop)) << stop << " was not reached";
    EXPECT_EQ(holder[stop], ref) << stop;
  }

  // A voucher or an inventory document being begun or entered keeps the keys in its
  // header and lines, where its leave rules lead them until it is complete; the
  // frame's close leaves it as 退出 does.
  EXPECT_EQ(exitUnreached, (std::set<std::string>{"qor14_cd631", "qor4_cd21", "qor4_cd21_account_pick",
                                                   "qor4_cd21_entry", "qor4_cd21_unit_pick"}))
      << "Tab never reached the exit";
  // The asset register chosen from its list: Tab reaches 打印 and 退出.
  EXPECT_TRUE(tabbed["qor11_cd551_register"].count("打 印"));
  EXPECT_TRUE(tabbed["qor11_cd551_register"].count("退 出"));

  // Only the main window, when no frame of its own shows, has nothing that could take
  // the keys: its menu bar takes them with Alt.
  for (const std::string& stop : nothingTakesKeys) EXPECT_EQ(stop.rfind("qor2_", 0), 0u) << stop;
  EXPECT_TRUE(nothingTakesKeys.count("qor2_start"));
}

}  // namespace
