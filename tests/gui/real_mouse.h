// Qt's own mouse as a real one comes: through the window system of the offscreen
// platform, so that Qt tracks the buttons held (a scroll bar's arrow repeats while
// one is), delivers each event to the widget under the pointer and makes a double
// click of two quick presses.
#pragma once

#include <QPoint>
#include <QRect>
#include <QScrollBar>
#include <QStyle>

namespace guitest {

// Where a part of a scroll bar lies (an arrow, the thumb, the trough above or below it).
QRect barPart(QScrollBar* bar, QStyle::SubControl part);

// At a point of w (its centre by default).
void realPress(QWidget* w, QPoint at = {});
void realMove(QWidget* w, QPoint at);
void realRelease(QWidget* w, QPoint at = {});
void realClick(QWidget* w, QPoint at = {});
// A press held past the half second after which a scroll bar's arrow repeats, then let go.
void realHold(QWidget* w, QPoint at = {});
// Press, release, press and release, quickly: Qt gives the widget the second press as a double click.
void realDoubleClick(QWidget* w, QPoint at = {});

}  // namespace guitest
