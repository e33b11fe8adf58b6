// The whole program in the Qt view, offscreen, driven with Qt's own key, mouse, wheel
// and paint events: a window the menu opens takes the keys where its focus is, the wheel
// over a table's rows scrolls it, and command buttons are drawn as buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyleOption>
#include <QTest>
#include <QWheelEvent>
#include <memory>
#include <string>

#include "gui/qt/qt_view.h"
#include "gui/qt_test_app.h"
#include "platform/text.h"
#include "support/program_runs_test.h"

namespace {

class KeysReachWindowsTest : public ProgramRunsTest {
 protected:
  void SetUp() override {
    guitest::qtApp();
    startedBooks();
    run();
    view = std::make_unique<gui::QtView>(app());
  }

  QWidget* widgetOf(const std::string& ref) { return view->widget(user->control(ref)); }
  // Where a real key goes: the widget Qt holds the keyboard focus on in the window.
  QWidget* keyTarget(const std::string& window) { return view->window(app().form(window))->focusWidget(); }
  void pressKey(const std::string& window, Qt::Key key) {
    QWidget* target = keyTarget(window);
    ASSERT_NE(target, nullptr) << window << " has no control to take the keys";
    QTest::keyClick(target, key);
  }
  static void wheel(QWidget* w, int notches) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
  }

  std::unique_ptr<gui::QtView> view;
};

// 会计科目增删 opens with the keys in its code box: what is typed before any click is
// the code of a new account. In the account list Down shows the first account in the
// boxes and keeps the keys there; Enter chooses it and hands the keys on to 删除; a
// click on an account keeps them in the list.
TEST_F(KeysReachWindowsTest, TheChartWindowOpensWithTheKeysInItsCodeBox) {
  menu("cd11");
  ASSERT_EQ(shown(), "qor3");
  EXPECT_EQ(keyTarget("qor3"), widgetOf("qor3.wb2"));
  QTest::keyClicks(keyTarget("qor3"), "1009");
  EXPECT_EQ(user->text("qor3.wb2"), "1009");
  user->focus("qor3.Li1");
  pressKey("qor3", Qt::Key_Down);
  EXPECT_EQ(user->get<plat::ListBox>("qor3.Li1").listIndex(), 0);
  EXPECT_EQ(user->text("qor3.wb2"), "1001");
  EXPECT_EQ(keyTarget("qor3"), widgetOf("qor3.Li1"));
  pressKey("qor3", Qt::Key_Return);
  EXPECT_EQ(keyTarget("qor3"), widgetOf("qor3.an4"));
  auto* lw = static_cast<QListWidget*>(widgetOf("qor3.Li1"));
  QTest::mouseClick(lw->viewport(), Qt::LeftButton, {}, lw->visualItemRect(lw->item(1)).center());
  EXPECT_EQ(user->text("qor3.wb2"), "1002");
  EXPECT_EQ(keyTarget("qor3"), lw);
  pressKey("qor3", Qt::Key_Down);
  EXPECT_EQ(user->text("qor3.wb2"), "1122");
}

// The ledgers' lists take the keys at every open, also after the window was left with
// a click on 退出: Down moves in the list, and Enter opens the book of the entry.
TEST_F(KeysReachWindowsTest, TheLedgerListsTakeTheKeysAtEveryOpen) {
  for (const char* command : {"cd44", "cd42"}) {
    SCOPED_TRACE(command);
    for (int opening = 1; opening <= 2; ++opening) {
      SCOPED_TRACE(opening);
      menu(command);
      ASSERT_EQ(shown(), "qor5");
      const auto& list = user->get<plat::ListBox>("qor5.bk");
      EXPECT_EQ(keyTarget("qor5"), widgetOf("qor5.bk"));
      EXPECT_EQ(list.listIndex(), -1);
      pressKey("qor5", Qt::Key_Down);
      EXPECT_EQ(list.listIndex(), 0);
      EXPECT_TRUE(user->visible("qor5.fm2"));
      QWidget* exit = widgetOf("qor5.an3");
      QTest::mouseClick(exit, Qt::LeftButton, {}, exit->rect().center());
      ASSERT_EQ(shown(), "qor2");
    }
  }
  menu("cd44");
  pressKey("qor5", Qt::Key_Down);
  pressKey("qor5", Qt::Key_Return);
  EXPECT_TRUE(user->visible("qor5.fm1"));
}

// 凭证类别 and 常用摘要 open with the keys in the box for a new entry.
TEST_F(KeysReachWindowsTest, TheCategoryAndSummaryListsOpenWithTheKeysInTheEntryBox) {
  for (const char* command : {"cd261", "cd262"}) {
    SCOPED_TRACE(command);
    menu(command);
    ASSERT_EQ(shown(), "qor6");
    EXPECT_EQ(keyTarget("qor6"), widgetOf("qor6.bk4"));
    QTest::keyClicks(keyTarget("qor6"), "ab");
    EXPECT_EQ(user->text("qor6.bk4"), "ab");
    user->click("qor6.an3");
    ASSERT_EQ(shown(), "qor2");
  }
}

// 使用说明 opens with the keys in its text: Down and PageDown move through it with no
// click first, and Esc leaves it as 退出 does.
TEST_F(KeysReachWindowsTest, TheUsageNotesTakeTheKeysAndEscLeavesThem) {
  menu("cd155");
  ASSERT_EQ(shown(), "qor6");
  EXPECT_EQ(keyTarget("qor6"), widgetOf("qor6.Li1"));
  auto& notes = user->get<plat::ListBox>("qor6.Li1");
  pressKey("qor6", Qt::Key_Down);
  EXPECT_EQ(notes.listIndex(), 0);
  pressKey("qor6", Qt::Key_PageDown);
  EXPECT_GT(notes.listIndex(), 1);
  EXPECT_EQ(static_cast<QListWidget*>(widgetOf("qor6.Li1"))->currentRow(), notes.listIndex());
  pressKey("qor6", Qt::Key_Escape);
  EXPECT_EQ(shown(), "qor2");
}

// A frame the menu opens over another one takes what is typed: the years typed in
// 历史记录保存与查阅年数 never reach the company-name box of 企业名称 beneath it.
TEST_F(KeysReachWindowsTest, TypingGoesToTheFrameOpenedLastNeverToAHiddenBox) {
  menu("cd151");
  ASSERT_EQ(keyTarget("qor2"), widgetOf("qor2.bq3"));
  const std::string name = user->text("qor2.bq3");
  menu("cd156");
  ASSERT_TRUE(user->control("qor2.fm3").isShowing());
  EXPECT_EQ(keyTarget("qor2"), widgetOf("qor2.li11"));
  // The years it holds are selected, so what is typed replaces them.
  EXPECT_EQ(user->get<plat::TextBox>("qor2.li11").selText(), plat::rtrim(user->text("qor2.li11")));
  QTest::keyClicks(keyTarget("qor2"), "7");
  EXPECT_EQ(user->text("qor2.li11"), "7");
  EXPECT_EQ(user->text("qor2.bq3"), name);
}

// The comparison table takes the arrows and PageDown from the keyboard when it opens,
// and again when it is opened a second time; the wheel over its rows scrolls them.
TEST_F(KeysReachWindowsTest, TheComparisonTableTakesKeysAndTheWheelEachTimeItOpens) {
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    menu("cd31");
    ASSERT_EQ(shown(), "qor9");
    const auto& bar = user->get<plat::ScrollBar>("qor9.gd");
    EXPECT_EQ(keyTarget("qor9"), widgetOf("qor9.gd"));
    const int top = bar.value();
    pressKey("qor9", Qt::Key_Down);
    EXPECT_EQ(bar.value(), top + bar.smallChange());
    pressKey("qor9", Qt::Key_PageDown);
    EXPECT_EQ(bar.value(), std::min(bar.max(), top + bar.smallChange() + bar.largeChange()));
    pressKey("qor9", Qt::Key_PageUp);
    pressKey("qor9", Qt::Key_Up);
    EXPECT_EQ(bar.value(), top);
    // The wheel over a row's account name moves the table three rows a notch.
    wheel(widgetOf("qor9.bq2(1)"), 1);
    EXPECT_EQ(bar.value(), std::min(bar.max(), top + 3 * bar.smallChange()));
    wheel(widgetOf("qor9.bq2(1)"), -1);
    EXPECT_EQ(bar.value(), top);
    // Left with the focus elsewhere than the table.
    user->focus("qor9.an1");
    user->click("qor9.an1");
    ASSERT_EQ(shown(), "qor2");
  }
}

// The wheel over the voucher window's line rows moves its line bar three rows a notch,
// whichever cell of a row it is over.
TEST_F(KeysReachWindowsTest, TheWheelOverTheVoucherRowsMovesTheirBar) {
  menu("cd21");
  ASSERT_EQ(shown(), "qor4");
  ASSERT_EQ(QApplication::wheelScrollLines(), 3);
  const auto& bar = user->get<plat::ScrollBar>("qor4.gd");
  int expected = bar.value();
  for (const char* cell : {"qor4.wb8(1)", "qor4.wb6(3)", "qor4.wb7(5)"}) {
    wheel(widgetOf(cell), 1);
    expected += 3 * bar.smallChange();
    EXPECT_EQ(bar.value(), expected) << cell;
  }
  wheel(widgetOf("qor4.wb8(2)"), -2);
  EXPECT_EQ(bar.value(), expected - 6 * bar.smallChange());
}

// Every command button on screen is drawn as a button: a push button whose edge
// stands out from its face.
TEST_F(KeysReachWindowsTest, CommandButtonsAreDrawnAsButtons) {
  for (const char* command : {"cd11", "cd31"}) {
    menu(command);
    plat::Form& f = *app().visibleForm();
    int buttons = 0;
    for (plat::Control* c : f.controls()) {
      if (c->kind() != plat::Kind::CommandButton || !c->isShowing()) continue;
      ++buttons;
      auto* b = qobject_cast<QPushButton*>(view->widget(*c));
      ASSERT_NE(b, nullptr) << c->name();
      EXPECT_FALSE(b->isFlat()) << c->name();
      const QImage img = b->grab().toImage();
      const int mid = img.height() / 2;
      // Across the left edge, just inside, to the face before the caption.
      EXPECT_NE(img.pixelColor(0, mid), img.pixelColor(4, mid)) << f.name() << "." << c->name();
    }
    EXPECT_GT(buttons, 0) << command;
    user->click(f.name() == "qor3" ? "qor3.an3" : "qor9.an1");
    ASSERT_EQ(shown(), "qor2");
  }
}

// The control the keys go to shows it: after Enter on an account in 会计科目增删 the
// keys sit on 删除, which shows its focus frame, and Tab on to the next button takes
// the frame with it.
TEST_F(KeysReachWindowsTest, TheButtonTheKeysReachShowsItsFocusFrame) {
  auto framed = [](QWidget* w) {
    QStyleOption option;
    option.initFrom(w);
    return (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
  };
  menu("cd11");
  ASSERT_EQ(shown(), "qor3");
  // A widget holds the keyboard focus only in the active window.
  QWidget* window = view->window(app().form("qor3"));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QWidget* remove = widgetOf("qor3.an4");
  user->focus("qor3.Li1");
  pressKey("qor3", Qt::Key_Down);
  pressKey("qor3", Qt::Key_Return);
  ASSERT_EQ(keyTarget("qor3"), remove);
  EXPECT_TRUE(framed(remove));
  const QImage withFrame = remove->grab().toImage();
  pressKey("qor3", Qt::Key_Tab);
  QWidget* next = keyTarget("qor3");
  ASSERT_NE(next, remove);
  EXPECT_TRUE(framed(next));
  EXPECT_FALSE(framed(remove));
  EXPECT_NE(remove->grab().toImage(), withFrame);
}

// In 记账凭证 the number the day box proposes is typed over with real keys.
TEST_F(KeysReachWindowsTest, TheProposedVoucherNumberIsTypedOver) {
  menu("cd21");
  ASSERT_EQ(shown(), "qor4");
  EXPECT_EQ(keyTarget("qor4"), widgetOf("qor4.wb1"));
  QTest::keyClicks(keyTarget("qor4"), "5");
  pressKey("qor4", Qt::Key_Return);
  ASSERT_EQ(keyTarget("qor4"), widgetOf("qor4.wb3"));
  auto* number = static_cast<QLineEdit*>(widgetOf("qor4.wb3"));
  EXPECT_EQ(number->selectedText(), QStringLiteral("1"));
  QTest::keyClicks(number, "1");
  EXPECT_EQ(user->text("qor4.wb3"), "1");
  EXPECT_EQ(number->text(), QStringLiteral("1"));
}

}  // namespace
