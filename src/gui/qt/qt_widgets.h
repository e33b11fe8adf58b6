// Widgets drawn by the view itself: the label (blanks kept, optional border and
// opaque background), the shape and the line.
#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QString>
#include <QWidget>

#include "platform/forms/forms.h"

namespace gui {

QColor toQColor(plat::Color c);

// How a label sets its caption in a box of the given width: blanks that pad a
// single line beyond the box are dropped first (the leading ones of a left-aligned
// line, the trailing ones of a right-aligned one), so that a padded figure stays
// on its line; then the caption wraps at blanks and between Chinese characters.
// Lines follow at the face's own spacing, or set solid (one line to the pixel
// size) when that is what lets them fit the box's height.
struct LabelLines {
  QStringList lines;
  int pitch = 0;          // from one baseline to the next
  int firstBaseline = 0;  // from the top of the box
  int width = 0;          // the widest line
  int height = 0;         // from the top of the box to the bottom of the last line's glyphs
  int needed = 0;         // the height all the lines need (more than the box when some are dropped)
};
LabelLines layOutLabel(const QFont& font, const QString& caption, plat::Align align, int width, int height);

class LabelWidget : public QWidget {
 public:
  explicit LabelWidget(QWidget* parent);
  const QString& text() const { return text_; }
  void setText(const QString& t);
  void setAlignment(plat::Align a);
  void setBorder(bool b);
  void setOpaque(bool o);
  void setColors(const QColor& fore, const QColor& back);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString text_;
  plat::Align align_ = plat::Align::Left;
  bool border_ = false;
  bool opaque_ = false;
  QColor fore_ = Qt::black, back_ = Qt::lightGray;
};

class ShapeWidget : public QWidget {
 public:
  explicit ShapeWidget(QWidget* parent);
  void setShape(plat::ShapeKind k, bool filled, const QColor& fill, const QColor& border);
  const QColor& fillColor() const { return fill_; }
  bool filled() const { return filled_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  plat::ShapeKind kind_ = plat::ShapeKind::Rectangle;
  bool filled_ = true;
  QColor fill_ = Qt::lightGray, border_ = Qt::black;
};

// A straight line between two points given in the widget's own pixel coordinates.
class LineWidget : public QWidget {
 public:
  explicit LineWidget(QWidget* parent);
  void setLine(QPointF a, QPointF b, int width, const QColor& color);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QPointF a_, b_;
  int width_ = 1;
  QColor color_ = Qt::black;
};

}  // namespace gui
