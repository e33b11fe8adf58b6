/*
 * Sends left-button events to a widget's top-level window handle, at the widget's point mapped
 * into window coordinates, so that Qt routes them as real input. It also finds where a scroll
 * bar's parts lie from a style option filled with the bar's current state.
 */
#include "gui/real_mouse.h"

#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>

namespace guitest {

QRect barPart(QScrollBar* bar, QStyle::SubControl part) {
  QStyleOptionSlider opt;
  opt.initFrom(bar);
  opt.orientation = bar->orientation();
  opt.minimum = bar->minimum();
  opt.maximum = bar->maximum();
  opt.sliderPosition = bar->sliderPosition();
  opt.sliderValue = bar->value();
  opt.singleStep = bar->singleStep();
  opt.pageStep = bar->pageStep();
  // The style works out the rectangle from the bar's range, steps and position, giving it in the
  // bar's own coordinates.
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

namespace {

// The window of w and the point in it.
QWindow* windowOf(QWidget* w) { return w->window()->windowHandle(); }
// A null point stands for the widget's centre.
QPoint inWindow(QWidget* w, QPoint at) { return w->mapTo(w->window(), at.isNull() ? w->rect().center() : at); }

}  // namespace

void realPress(QWidget* w, QPoint at) { QTest::mousePress(windowOf(w), Qt::LeftButton, {}, inWindow(w, at)); }
void realMove(QWidget* w, QPoint at) { QTest::mouseMove(windowOf(w), inWindow(w, at)); }
void realRelease(QWidget* w, QPoint at) { QTest::mouseRelease(windowOf(w), Qt::LeftButton, {}, inWindow(w, at)); }
void realClick(QWidget* w, QPoint at) { QTest::mouseClick(windowOf(w), Qt::LeftButton, {}, inWindow(w, at)); }
void realHold(QWidget* w, QPoint at) {
  realPress(w, at);
  QTest::qWait(800);
  realRelease(w, at);
}
void realDoubleClick(QWidget* w, QPoint at) {
  QTest::mouseDClick(windowOf(w), Qt::LeftButton, {}, inWindow(w, at));
}

}  // namespace guitest
