// A taken voucher number and a taken document number in the real windows, shown in the
// Qt view offscreen and worked with Qt's own mouse: a held arrow of the line grid's
// bar, a drag of its thumb and a double click on a command button all end as the
// refusal does. The number box keeps the keys, its text as the refusal left it, the
// window stays, and what is typed next lands in the box.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "gui/inventory_view_test.h"
#include "gui/real_mouse.h"

namespace {

struct Refusal {
  std::string window, box, taken, status, message, bar;
  std::vector<std::string> buttons;  // double-clicked one by one
};

class PressesTurnedAwayTest : public InventoryViewTest {
 protected:
  // Each value typed into its box, then Enter (an empty value: Enter alone).
  void enter(std::initializer_list<std::pair<const char*, const char*>> boxes) {
    for (const auto& [box, value] : boxes) {
      if (*value) user->type(box, value);
      user->key(box, plat::kKeyReturn);
    }
  }

  // The taken number is in its box, which holds the keys: each way of going on with
  // one press ends with the refusal, and the number typed again lands in the box.
  void eachPressEndsWithTheRefusal(const Refusal& r) {
    ASSERT_EQ(user->focusedRef(), r.box);
    ASSERT_EQ(user->text(r.box), r.taken);
    auto* bar = static_cast<QScrollBar*>(widgetOf(r.bar));
    ASSERT_TRUE(bar->isVisible() && bar->isEnabled());
    const int value = user->get<plat::ScrollBar>(r.bar).value();
    const QPoint arrow = guitest::barPart(bar, QStyle::SC_ScrollBarAddLine).center();
    const QPoint thumb = guitest::barPart(bar, QStyle::SC_ScrollBarSlider).center();
    std::vector<std::pair<std::string, std::function<void()>>> presses = {
        {"the bar's arrow held", [&] { guitest::realHold(bar, arrow); }},
        {"the bar's thumb dragged",
         [&] {
           guitest::realPress(bar, thumb);
           guitest::realMove(bar, thumb + QPoint(0, 20));
           guitest::realRelease(bar, thumb + QPoint(0, 20));
         }},
    };
    for (const std::string& b : r.buttons)
      presses.push_back({b + " double-clicked", [this, b] { guitest::realDoubleClick(widgetOf(b)); }});
    for (const auto& [what, press] : presses) {
      SCOPED_TRACE(what);
      press();
      ASSERT_EQ(shown(), r.window);
      EXPECT_EQ(user->caption(r.status), r.message);
      EXPECT_EQ(user->focusedRef(), r.box);
      EXPECT_EQ(keyTarget(r.window), widgetOf(r.box));
      EXPECT_EQ(user->text(r.box), "");
      EXPECT_EQ(static_cast<QLineEdit*>(widgetOf(r.box))->text(), QString());
      EXPECT_EQ(user->get<plat::ScrollBar>(r.bar).value(), value);
      EXPECT_EQ(bar->sliderPosition(), value);
      QTest::keyClicks(keyTarget(r.window), QString::fromStdString(r.taken));
      EXPECT_EQ(user->text(r.box), r.taken);
    }
  }
};

TEST_F(PressesTurnedAwayTest, ATakenVoucherNumber) {
  run();
  showView();
  menu("cd21");
  ASSERT_EQ(shown(), "qor4");
  enter({{"qor4.wb1", "15"}, {"qor4.wb3", ""}, {"qor4.wd41", "提取现金"}, {"qor4.wb51", "1001"},
         {"qor4.wb6(1)", "500"}, {"qor4.wd42", "."}, {"qor4.wb52", "140301"}, {"qor4.wb6(2)", ""},
         {"qor4.wb7(2)", "500"}});
  user->click("qor4.an1");
  user->key("qor4.wb1", plat::kKeyReturn);
  ASSERT_EQ(user->text("qor4.wb3"), "2");
  user->type("qor4.wb3", "1");
  eachPressEndsWithTheRefusal(
      {"qor4", "qor4.wb3", "1", "qor4.bq22", "已有相同凭证编号！", "qor4.gd", {"qor4.an1", "qor4.an2", "qor4.an3"}});
}

TEST_F(PressesTurnedAwayTest, ATakenDocumentNumber) {
  run();
  showView();
  menu("cd614");
  user->key("qor14.wb29", plat::kKeyReturn);
  menu("cd62");
  enter({{"qor14.Tx1", "1"}, {"qor14.Tx2", "BOLT"}, {"qor14.Tx3", ""}, {"qor14.Tx4", ""}, {"qor14.Tx5", ""}});
  user->click("qor14.an1");
  user->click("qor14.an3");
  menu("cd631");
  user->click("qor14.wh1");
  user->pick("qor14.Li2", 5);
  enter({{"qor14.wh3", "5"}, {"qor14.wh4", "12"}, {"qor14.wh5", "LI"}, {"qor14.wa21", "1"}, {"qor14.wa6(1)", "10"},
         {"qor14.wa7(1)", "2.5"}});
  user->click("qor14.ah1");
  ASSERT_EQ(user->get<plat::ListBox>("qor14.Li7").list(0), "12");
  user->key("qor14.wh1", plat::kKeyReturn);
  user->key("qor14.wh3", plat::kKeyReturn);
  user->type("qor14.wh4", "12");
  eachPressEndsWithTheRefusal({"qor14", "qor14.wh4", "12", "qor14.wa16", "已有此单据号", "qor14.gd5",
                               {"qor14.ah1", "qor14.ah2", "qor14.ah4"}});
}

}  // namespace
