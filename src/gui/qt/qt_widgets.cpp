#include "gui/qt/qt_widgets.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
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

namespace {

// The text in lines broken at blanks only, each as wide as fits; the blanks after a
// word stay at the end of its line. Empty when a word alone is wider than the line.
QStringList linesAtBlanks(const QFontMetrics& fm, const QString& text, int width) {
  const QChar blank(QLatin1Char(' '));
  QStringList lines;
  QString line;
  for (qsizetype i = 0; i < text.size();) {
    // A word with the blanks that follow it.
    qsizetype end = i;
    while (end < text.size() && text[end] != blank) ++end;
    const QString word = text.mid(i, end - i);
    while (end < text.size() && text[end] == blank) ++end;
    const QString piece = text.mid(i, end - i);
    i = end;
    if (fm.horizontalAdvance(word) > width) return {};
    if (!line.trimmed().isEmpty() && fm.horizontalAdvance(QString(line + word)) > width) {
      lines << line;
      line.clear();
    }
    line += piece;
  }
  if (!line.isEmpty()) lines << line;
  return lines;
}

}  // namespace

LabelLines layOutLabel(const QFont& font, const QString& caption, plat::Align align, int width, int height) {
  const QFontMetrics fm(font);
  QString text = caption;
  text.remove(QLatin1Char('\r'));
  if (!text.contains(QLatin1Char('\n'))) {
    const QChar blank(QLatin1Char(' '));
    // Padding blanks that do not fit go first, so that a figure stays whole.
    while (fm.horizontalAdvance(text) > width && text.startsWith(blank)) text.remove(0, 1);
    while (fm.horizontalAdvance(text) > width && align != plat::Align::Left && text.endsWith(blank)) text.chop(1);
  }
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  LabelLines out;
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(std::max(1, width));
    QString piece = text.mid(line.textStart(), line.textLength());
    piece.remove(QChar::LineSeparator);
    out.lines << piece;
  }
  layout.endLayout();
  if (out.lines.size() > 1 && !text.contains(QChar::LineSeparator)) {
    // A caption of several lines breaks at its blanks, never inside a phrase such as
    // "(4位以内)", when that takes no more lines.
    const QStringList atBlanks = linesAtBlanks(fm, text, width);
    if (!atBlanks.isEmpty() && atBlanks.size() <= out.lines.size()) out.lines = atBlanks;
  }
  for (const QString& l : out.lines) {
    QString shown = l;
    while (shown.endsWith(QLatin1Char(' '))) shown.chop(1);
    out.width = std::max(out.width, fm.horizontalAdvance(shown));
  }
  const int n = std::max(1, static_cast<int>(out.lines.size()));
  out.pitch = fm.lineSpacing();
  out.firstBaseline = fm.ascent();
  out.height = fm.height() + (n - 1) * out.pitch;
  // Several lines higher than their box, or one line that would reach into the
  // box's edge (a bordered grid cell one line high), are set solid.
  if ((n > 1 && out.height > height) || (n == 1 && out.height > height + fm.descent())) {
    // Solid: the glyphs' tops at the box's top, one pixel size from line to line.
    const int px = font.pixelSize() > 0 ? font.pixelSize() : fm.height();
    out.pitch = px;
    out.firstBaseline = (px * 11 + 6) / 12;
    out.height = out.firstBaseline + (n - 1) * out.pitch + (px + 6) / 12;
  }
  out.needed = out.height;
  if (out.height > height + fm.descent()) {
    // Even set solid it does not fit: the lines that fit whole show, the first of
    // them at least, so that the beginning of the caption stands clean.
    out.pitch = fm.lineSpacing();
    out.firstBaseline = fm.ascent();
    const int fit = std::max(1, 1 + (height + fm.descent() - fm.height()) / out.pitch);
    while (out.lines.size() > fit) out.lines.removeLast();
    out.height = fm.height() + (static_cast<int>(out.lines.size()) - 1) * out.pitch;
  }
  return out;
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
  p.setPen(isEnabled() ? fore_ : QColor(128, 128, 128));
  p.setFont(font());
  const QFontMetrics fm(font());
  const LabelLines lines = layOutLabel(font(), text_, align_, r.width(), r.height());
  int baseline = r.top() + lines.firstBaseline;
  for (QString line : lines.lines) {
    while (line.endsWith(QLatin1Char(' ')) && align_ != plat::Align::Left) line.chop(1);
    const int w = fm.horizontalAdvance(line);
    int x = r.left();
    if (align_ == plat::Align::Right) x = r.right() + 1 - w;
    else if (align_ == plat::Align::Center) x = r.left() + (r.width() - w) / 2;
    p.drawText(QPoint(x, baseline), line);
    baseline += lines.pitch;
  }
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
