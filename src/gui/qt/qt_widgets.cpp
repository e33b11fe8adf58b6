#include "gui/qt/qt_widgets.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

namespace gui {

QColor toQColor(plat::Color c) {
  auto u = static_cast<std::uint32_t>(c);
  return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF));
}

// ---- LabelWidget

LabelWidget::LabelWidget(QWidget* parent) : QWidget(parent) {}

void LabelWidget::setText(const QString& t) {
  if (t == text_) return;
  text_ = t;
  update();
}

void LabelWidget::setAlignment(plat::Align a) {
  align_ = a;
  update();
}

void LabelWidget::setBorder(bool b) {
  border_ = b;
  update();
}

void LabelWidget::setOpaque(bool o) {
  opaque_ = o;
  update();
}

void LabelWidget::setColors(const QColor& fore, const QColor& back) {
  fore_ = fore;
  back_ = back;
  update();
}

void LabelWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect();
  if (opaque_) p.fillRect(r, back_);
  if (border_) {
    // A sunken single border, as the toolkit draws a label's fixed border.
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    r.adjust(2, 2, -2, -2);
  }
  int flags = Qt::AlignTop | Qt::TextWordWrap;
  switch (align_) {
    case plat::Align::Left: flags |= Qt::AlignLeft; break;
    case plat::Align::Right: flags |= Qt::AlignRight; break;
    case plat::Align::Center: flags |= Qt::AlignHCenter; break;
  }
  QString shown = text_;
  shown.remove(QLatin1Char('\r'));
  p.setPen(isEnabled() ? fore_ : QColor(128, 128, 128));
  p.setFont(font());
  p.drawText(r, flags, shown);
}

// ---- ShapeWidget

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
  // Shapes take no mouse events: a press goes to what lies beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::setShape(plat::ShapeKind k, bool filled, const QColor& fill, const QColor& border) {
  kind_ = k;
  filled_ = filled;
  fill_ = fill;
  border_ = border;
  update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, kind_ != plat::ShapeKind::Rectangle && kind_ != plat::ShapeKind::Square);
  QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  bool square = kind_ == plat::ShapeKind::Square || kind_ == plat::ShapeKind::Circle ||
                kind_ == plat::ShapeKind::RoundedSquare;
  if (square) {
    double side = std::min(r.width(), r.height());
    r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
  }
  p.setPen(QPen(border_, 1));
  p.setBrush(filled_ ? QBrush(fill_) : Qt::NoBrush);
  switch (kind_) {
    case plat::ShapeKind::Rectangle:
    case plat::ShapeKind::Square:
      p.drawRect(r);
      break;
    case plat::ShapeKind::Oval:
    case plat::ShapeKind::Circle:
      p.drawEllipse(r);
      break;
    case plat::ShapeKind::RoundedRectangle:
    case plat::ShapeKind::RoundedSquare: {
      double radius = std::min(r.width(), r.height()) / 6;
      p.drawRoundedRect(r, radius, radius);
      break;
    }
  }
}

// ---- LineWidget

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void LineWidget::setLine(QPointF a, QPointF b, int width, const QColor& color) {
  a_ = a;
  b_ = b;
  width_ = std::max(1, width);
  color_ = color;
  update();
}

void LineWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QPen pen(color_, width_);
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
  p.drawLine(a_, b_);
}

}  // namespace gui
