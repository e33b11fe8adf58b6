// Long tables and lists in the Qt view, offscreen, worked with Qt's own key, wheel and
// mouse events: the item catalogue's bar moves a page with PageDown (also after a click
// on an item) and a click in its trough and three rows a wheel notch; the chart's
// account list walks its entries with the arrow and page keys after a click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>
#include <memory>
#include <string>
#include <vector>

#include "gui/inventory_view_test.h"
#include "gui/real_mouse.h"
#include "platform/text.h"

namespace {

void wheel(QWidget* w, int notches) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
}

// A point of a vertical bar's trough below its thumb.
QPoint troughBelowThumb(QScrollBar* bar) {
  const QRect thumb = guitest::barPart(bar, QStyle::SC_ScrollBarSlider);
  const QRect addPage = guitest::barPart(bar, QStyle::SC_ScrollBarAddPage);
  EXPECT_GT(addPage.height(), 0) << "the thumb fills the trough";
  return QPoint(thumb.center().x(), addPage.center().y());
}

class ListPagingTest : public InventoryViewTest {
 protected:
  // The catalogue of items coded 1001 on, opened from the menu in the Qt view.
  void openCatalogue(int count) {
    std::vector<ItemSpec> items;
    for (int i = 1; i <= count; ++i) items.push_back({std::to_string(1000 + i)});
    endProgram();
    writeMonth(2009, 3, items, {});
    runUnlocked();
    showView();
    menu("cd62");
  }
};

// 400 items: the catalogue shows 12 rows under a bar from 12 to 400.
TEST_F(ListPagingTest, TheCatalogueMovesAPageWithPageDownAndTheTroughAndThreeRowsAWheelNotch) {
  openCatalogue(400);
  ASSERT_EQ(shown(), "qor14");
  const auto& bar = user->get<plat::ScrollBar>("qor14.gd1");
  ASSERT_EQ(bar.value(), 12);
  ASSERT_EQ(bar.max(), 400);
  ASSERT_EQ(user->caption("qor14.mb1"), "1001");
  ASSERT_EQ(QApplication::wheelScrollLines(), 3);

  // A page keeps the last row in view as the first of the next.
  auto* sb = static_cast<QScrollBar*>(widgetOf("qor14.gd1"));
  QTest::mouseClick(sb, Qt::LeftButton, {}, troughBelowThumb(sb));
  EXPECT_EQ(bar.value(), 23);
  EXPECT_EQ(user->caption("qor14.mb1"), "1012");

  ASSERT_EQ(keyTarget("qor14"), sb) << "the click gave the bar the keys";
  QTest::keyClick(sb, Qt::Key_PageDown);
  EXPECT_EQ(bar.value(), 34);
  QTest::keyClick(sb, Qt::Key_PageUp);
  EXPECT_EQ(bar.value(), 23);
  QTest::keyClick(sb, Qt::Key_Down);
  EXPECT_EQ(bar.value(), 24);

  // The wheel over the rows moves three rows a notch, as a desktop list does.
  wheel(widgetOf("qor14.mq2(5)"), 2);
  EXPECT_EQ(bar.value(), 30);
  wheel(widgetOf("qor14.mq2(5)"), -1);
  EXPECT_EQ(bar.value(), 27);
  EXPECT_EQ(user->caption("qor14.mb1"), "1016");
}

// The chart's account list walks with the arrow and page keys from the keyboard; the
// keys stay in it, each account it passes shown in the boxes.
TEST_F(ListPagingTest, TheChartListWalksWithTheArrowAndPageKeys) {
  run();
  showView();
  menu("cd11");
  ASSERT_EQ(shown(), "qor3");
  const auto& list = user->get<plat::ListBox>("qor3.Li1");
  ASSERT_GT(list.listCount(), 60);
  auto* lw = static_cast<QListWidget*>(widgetOf("qor3.Li1"));
  QTest::mouseClick(lw->viewport(), Qt::LeftButton, {}, lw->visualItemRect(lw->item(0)).center());
  ASSERT_EQ(list.listIndex(), 0);
  // A click chooses and keeps the keys in the list.
  ASSERT_EQ(keyTarget("qor3"), lw);
  EXPECT_EQ(user->text("qor3.wb2"), "1001");

  QTest::keyClick(lw, Qt::Key_Down);
  QTest::keyClick(lw, Qt::Key_Down);
  EXPECT_EQ(list.listIndex(), 2);
  EXPECT_EQ(lw->currentRow(), 2);
  const int page = lw->height() / (lw->sizeHintForRow(0) > 0 ? lw->sizeHintForRow(0) : 1);
  QTest::keyClick(lw, Qt::Key_PageDown);
  const int afterPage = list.listIndex();
  EXPECT_GT(afterPage, 2 + page / 2) << "PageDown moves about a screen of entries";
  EXPECT_LE(afterPage, 2 + page);
  EXPECT_EQ(lw->currentRow(), afterPage);
  EXPECT_EQ(keyTarget("qor3"), lw);
  EXPECT_EQ(user->text("qor3.wb2"), plat::trim(list.list(afterPage).substr(0, 8)));
  QTest::keyClick(lw, Qt::Key_PageUp);
  EXPECT_EQ(list.listIndex(), 2);
  EXPECT_EQ(keyTarget("qor3"), lw);
  QTest::keyClick(lw, Qt::Key_End);
  EXPECT_EQ(list.listIndex(), list.listCount() - 1);
  EXPECT_EQ(lw->currentRow(), list.listCount() - 1);
  EXPECT_TRUE(lw->viewport()->rect().intersects(lw->visualItemRect(lw->item(list.listCount() - 1))));
  QTest::keyClick(lw, Qt::Key_Home);
  EXPECT_EQ(list.listIndex(), 0);
  EXPECT_EQ(user->text("qor3.wb2"), "1001");
  // Enter chooses and moves on to 删 除, as it always did.
  QTest::keyClick(lw, Qt::Key_Return);
  EXPECT_EQ(keyTarget("qor3"), widgetOf("qor3.an4"));
}

// A click on an item of the catalogue shows it and leaves the keys with the rows:
// PageDown from the keyboard moves them a page, as a click in the trough does.
TEST_F(ListPagingTest, TheCatalogueMovesAPageWithPageDownAfterAClickOnAnItem) {
  openCatalogue(40);
  ASSERT_EQ(shown(), "qor14");
  const auto& bar = user->get<plat::ScrollBar>("qor14.gd1");
  ASSERT_EQ(bar.value(), 12);
  QWidget* code = widgetOf("qor14.mb3");
  QTest::mouseClick(code, Qt::LeftButton, {}, code->rect().center());
  EXPECT_EQ(user->text("qor14.Tx1"), "1003");
  QWidget* target = keyTarget("qor14");
  ASSERT_EQ(target, widgetOf("qor14.gd1"));
  QTest::keyClick(target, Qt::Key_PageDown);
  EXPECT_EQ(bar.value(), 23);
  EXPECT_EQ(user->caption("qor14.mb1"), "1012");
  QTest::keyClick(keyTarget("qor14"), Qt::Key_Down);
  EXPECT_EQ(user->caption("qor14.mb1"), "1013");
}

// A list whose choice acts, worked with Qt's own keys: the arrows move its highlight
// in the widget and take nothing, Enter takes the type highlighted, and a click on a
// row takes that one.
TEST_F(ListPagingTest, TheArrowKeysMoveTheHighlightOfAListThatChoosesOnEnter) {
  endProgram();
  writeMonth(2009, 3, {{"1001"}}, {});
  runUnlocked();
  showView();
  menu("cd631");
  ASSERT_EQ(shown(), "qor14");
  user->click("qor14.wh1");
  const auto& list = user->get<plat::ListBox>("qor14.Li2");
  auto* lw = static_cast<QListWidget*>(widgetOf("qor14.Li2"));
  ASSERT_EQ(keyTarget("qor14"), lw);
  for (int i = 0; i < 4; ++i) QTest::keyClick(lw, Qt::Key_Down);
  QTest::keyClick(lw, Qt::Key_Up);
  QTest::keyClick(lw, Qt::Key_Down);
  EXPECT_EQ(list.listIndex(), 3);
  EXPECT_EQ(lw->currentRow(), 3);
  ASSERT_EQ(lw->selectedItems().size(), 1);
  EXPECT_EQ(lw->row(lw->selectedItems().front()), 3);
  EXPECT_TRUE(lw->isVisible());
  EXPECT_EQ(keyTarget("qor14"), lw);
  EXPECT_EQ(user->text("qor14.wh1"), "");
  QTest::keyClick(lw, Qt::Key_Return);
  EXPECT_EQ(user->text("qor14.wh1"), "销售单");
  EXPECT_FALSE(lw->isVisible());

  user->click("qor14.wh1");
  ASSERT_TRUE(lw->isVisible());
  QTest::mouseClick(lw->viewport(), Qt::LeftButton, {}, lw->visualItemRect(lw->item(5)).center());
  EXPECT_EQ(user->text("qor14.wh1"), "领料单");
  EXPECT_FALSE(lw->isVisible());
}

}  // namespace
