// 凭证浏览 and 记账凭证审核 in the Qt view on the benchmark's small books (25 vouchers),
// opened through the main window's real menu actions and driven with real keys and
// clicks: Qt's keyboard focus starts on the first number at every open, and the arrows
// and page keys move it from number to number, the list scrolling at its ends.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>

#include "bench/bench_data.h"
#include "gui/qt/qt_view.h"
#include "gui/qt_test_app.h"
#include "support/program_runs_test.h"

namespace {

class BrowserKeysQtTest : public ProgramRunsTest {
 protected:
  void SetUp() override {
    guitest::qtApp();
    bench::writeBooks(bench::makeMonth(bench::testSize()));
    run();
    view = std::make_unique<gui::QtView>(app());
  }

  QWidget* widgetOf(const std::string& ref) { return view->widget(user->control(ref)); }
  QString shownText(const std::string& ref) { return static_cast<QLineEdit*>(widgetOf(ref))->text(); }
  gui::FormWindow* window(const std::string& name) { return view->window(app().form(name)); }
  void pressKey(const std::string& form, Qt::Key key) {
    QWidget* target = window(form)->focusWidget();
    ASSERT_NE(target, nullptr) << form << " has no control to take the keys";
    QTest::keyClick(target, key);
  }
  // The command from the main window's menu, as a click on its entry; the audit's
  // password frame (no password set) is passed with Enter.
  void open(const std::string& command) {
    auto& entry = static_cast<plat::Menu&>(user->control("qor2." + command));
    QAction* action = window("qor2")->actionOf(entry);
    ASSERT_NE(action, nullptr);
    action->trigger();
    if (command == "CD22") pressKey("qor2", Qt::Key_Return);
    ASSERT_EQ(shown(), "qor8");
  }

  std::unique_ptr<gui::QtView> view;
};

TEST_F(BrowserKeysQtTest, TheNumbersTakeTheKeysAtEveryOpenAndTheArrowsMoveThem) {
  for (const char* command : {"cd35", "CD22", "cd35"}) {
    SCOPED_TRACE(command);
    open(command);
    // The window system activates the window shown after its events are handled.
    gui::FormWindow* browser = window("qor8");
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser->isActiveWindow(); }));
    EXPECT_EQ(QApplication::focusWidget(), widgetOf("qor8.wb1"));
    EXPECT_EQ(browser->focusWidget(), widgetOf("qor8.wb1"));

    for (int i = 0; i < 21; ++i) pressKey("qor8", Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), widgetOf("qor8.wb22"));
    EXPECT_EQ(shownText("qor8.wb22"), QStringLiteral("22"));
    // At the last row the list scrolls a row and the keys stay on that row.
    pressKey("qor8", Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), widgetOf("qor8.wb22"));
    EXPECT_EQ(shownText("qor8.wb22"), QStringLiteral("23"));
    EXPECT_EQ(shownText("qor8.wb1"), QStringLiteral("2"));
    pressKey("qor8", Qt::Key_PageDown);
    EXPECT_EQ(shownText("qor8.wb22"), QStringLiteral("25"));
    EXPECT_EQ(QApplication::focusWidget(), widgetOf("qor8.wb22"));
    pressKey("qor8", Qt::Key_PageUp);
    EXPECT_EQ(QApplication::focusWidget(), widgetOf("qor8.wb4"));
    EXPECT_EQ(shownText("qor8.wb4"), QStringLiteral("4"));
    pressKey("qor8", Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), widgetOf("qor8.wb3"));

    // Left with a click on 退出, which takes the keys on its way.
    QWidget* exit = widgetOf("qor8.an4");
    QTest::mouseClick(exit, Qt::LeftButton, {}, exit->rect().center());
    ASSERT_EQ(shown(), "qor2");
    ASSERT_TRUE(QTest::qWaitFor([&] { return window("qor2")->isActiveWindow(); }));
  }
}

}  // namespace
