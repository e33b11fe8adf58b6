// Where the keys are after a refused value, a choice in a pop-up list and Esc, in the
// Qt view offscreen with Qt's own mouse and key events: the widget Qt gives the
// keyboard to is the box the program means.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <memory>
#include <string>

#include "gui/inventory_view_test.h"

namespace {

class KeysAfterListsTest : public InventoryViewTest {
 protected:
  void clickOn(const std::string& ref) { QTest::mouseClick(widgetOf(ref), Qt::LeftButton); }
  void pickRow(const std::string& ref, int row) {
    auto* lw = static_cast<QListWidget*>(widgetOf(ref));
    QTest::mouseClick(lw->viewport(), Qt::LeftButton, {}, lw->visualItemRect(lw->item(row)).center());
  }
};

// A code the chart has, then a click in the name box: the message shows, the code box
// is empty and holds Qt's keyboard, and the next code typed goes there.
TEST_F(KeysAfterListsTest, AClickAfterARefusedCodeLeavesTheKeysInTheCodeBox) {
  run();
  showView();
  menu("cd11");
  ASSERT_EQ(shown(), "qor3");
  QTest::keyClicks(keyTarget("qor3"), "1001");
  clickOn("qor3.wb1");
  EXPECT_EQ(user->caption("qor3.bq5"), "   已有相同编码");
  EXPECT_EQ(user->focusedRef(), "qor3.wb2");
  EXPECT_EQ(keyTarget("qor3"), widgetOf("qor3.wb2"));
  EXPECT_EQ(static_cast<QLineEdit*>(widgetOf("qor3.wb2"))->text(), QString());
  QTest::keyClicks(keyTarget("qor3"), "1009");
  EXPECT_EQ(user->text("qor3.wb2"), "1009");
  EXPECT_EQ(user->text("qor3.wb1"), "");
}

// A click on a base in the list gives Qt's keyboard back to the base box, so Enter
// opens the list again and never reaches the window's exit.
TEST_F(KeysAfterListsTest, AChoiceInAPayrollPickListGivesTheKeysBackToItsBox) {
  openPayrollItems();
  if (HasFatalFailure()) return;
  clickOn("qor7.kc1");
  ASSERT_EQ(keyTarget("qor7"), widgetOf("qor7.Li3"));
  pickRow("qor7.Li3", 2);
  EXPECT_EQ(user->text("qor7.kc1"), "税后所得");
  EXPECT_FALSE(widgetOf("qor7.Li3")->isVisible());
  EXPECT_EQ(keyTarget("qor7"), widgetOf("qor7.kc1"));
  QTest::keyClick(keyTarget("qor7"), Qt::Key_Return);
  EXPECT_EQ(shown(), "qor7");
  EXPECT_TRUE(widgetOf("qor7.Li3")->isVisible());
  EXPECT_EQ(keyTarget("qor7"), widgetOf("qor7.Li3"));
  QTest::keyClick(keyTarget("qor7"), Qt::Key_Escape);
  EXPECT_EQ(keyTarget("qor7"), widgetOf("qor7.kc1"));
}

// A pick list left by Tab or Esc gives Qt's keyboard back to the cell it fills: in
// 记账凭证 a digit typed after Tab out of the account list goes into the line's code
// cell and the voucher's day stays.
TEST_F(KeysAfterListsTest, TabOutOfAVoucherPickListGivesTheKeysBackToItsCell) {
  run();
  showView();
  menu("cd21");
  ASSERT_EQ(shown(), "qor4");
  QTest::keyClicks(keyTarget("qor4"), "25");
  QTest::keyClick(keyTarget("qor4"), Qt::Key_Return);
  QTest::keyClick(keyTarget("qor4"), Qt::Key_Return);
  ASSERT_EQ(keyTarget("qor4"), widgetOf("qor4.wd41"));
  clickOn("qor4.wb61");
  ASSERT_EQ(keyTarget("qor4"), widgetOf("qor4.Li3"));
  QTest::keyClick(keyTarget("qor4"), Qt::Key_Tab);
  EXPECT_FALSE(widgetOf("qor4.Li3")->isVisible());
  EXPECT_EQ(keyTarget("qor4"), widgetOf("qor4.wb51"));
  QTest::keyClicks(keyTarget("qor4"), "7");
  EXPECT_EQ(user->text("qor4.wb51"), "7");
  EXPECT_EQ(user->text("qor4.wb1"), "25");
  clickOn("qor4.wd31");
  ASSERT_EQ(keyTarget("qor4"), widgetOf("qor4.Li2"));
  QTest::keyClick(keyTarget("qor4"), Qt::Key_Escape);
  EXPECT_FALSE(widgetOf("qor4.Li2")->isVisible());
  EXPECT_EQ(keyTarget("qor4"), widgetOf("qor4.wd41"));
}

// In the payroll items, Tab out of a pick list gives Qt's keyboard back to its box,
// so the next Enter opens the list again rather than leaving the window.
TEST_F(KeysAfterListsTest, TabOutOfAPayrollPickListGivesTheKeysBackToItsBox) {
  openPayrollItems();
  if (HasFatalFailure()) return;
  for (const char* box : {"qor7.kb1", "qor7.kc1", "qor7.kd1"}) {
    SCOPED_TRACE(box);
    clickOn(box);
    QWidget* list = keyTarget("qor7");
    ASSERT_NE(list, widgetOf(box));
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(keyTarget("qor7"), widgetOf(box));
    QTest::keyClick(keyTarget("qor7"), Qt::Key_Return);
    EXPECT_EQ(shown(), "qor7");
    EXPECT_TRUE(list->isVisible());
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_EQ(keyTarget("qor7"), widgetOf(box));
  }
}

// A stored sale opened again: a click on the department's arrow opens the list with
// the department still shown, and Esc leaves it there.
TEST_F(KeysAfterListsTest, TheDepartmentStaysThroughItsListAndEsc) {
  writeMonth(2009, 3, {{"1", "螺丝"}}, {{4, "1", 2, 3, 0, 5, 7, "X1"}},
             {{0, "", "", "", 0, "", 5, "门市部"}, {0, "", "", "", 0, "", 7, "批发部"}}, 0, 0, 2);
  runUnlocked();
  showView();
  menu("cd631");
  ASSERT_EQ(shown(), "qor14");
  user->pick("qor14.Li7", 0);
  const std::string shop = "门市部" + std::string(10, ' ');
  ASSERT_EQ(user->text("qor14.wh6"), shop);
  clickOn("qor14.ww2");
  ASSERT_EQ(keyTarget("qor14"), widgetOf("qor14.Li3"));
  EXPECT_EQ(user->text("qor14.wh6"), shop);
  QTest::keyClick(keyTarget("qor14"), Qt::Key_Escape);
  EXPECT_FALSE(widgetOf("qor14.Li3")->isVisible());
  EXPECT_EQ(keyTarget("qor14"), widgetOf("qor14.ww2"));
  EXPECT_EQ(user->text("qor14.wh6"), shop);
}

}  // namespace
