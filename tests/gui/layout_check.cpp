#include "gui/layout_check.h"

#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <algorithm>

#include "gui/qt/qt_font.h"

namespace guitour {

namespace {

using plat::Control;
using plat::Kind;

// The control's rectangle in pixels, in window coordinates.
QRect windowRect(const Control& c) {
  int left = c.left(), top = c.top();
  for (const Control* f = c.container(); f; f = f->container()) {
    left += f->left();
    top += f->top();
  }
  return QRect(gui::toPixels(left), gui::toPixels(top), gui::toPixels(c.width()), gui::toPixels(c.height()));
}

bool showsText(const Control& c) {
  switch (c.kind()) {
    case Kind::Label: return !static_cast<const plat::Label&>(c).caption().empty();
    case Kind::TextBox:
    case Kind::CommandButton:
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::ListBox: return true;
    default: return false;
  }
}

std::string textOf(const Control& c) {
  switch (c.kind()) {
    case Kind::Label: return static_cast<const plat::Label&>(c).caption();
    case Kind::TextBox: return static_cast<const plat::TextBox&>(c).displayText();
    case Kind::CommandButton: return static_cast<const plat::CommandButton&>(c).caption();
    case Kind::CheckBox: return static_cast<const plat::CheckBox&>(c).caption();
    case Kind::OptionButton: return static_cast<const plat::OptionButton&>(c).caption();
    case Kind::Frame: return static_cast<const plat::Frame&>(c).caption();
    case Kind::Menu: return static_cast<const plat::Menu&>(c).caption();
    default: return "";
  }
}

// Room the widget leaves around its text, in pixels: a text box's frame and margins,
// a button's bevel, a check or option box's indicator.
int padding(const Control& c) {
  switch (c.kind()) {
    case Kind::TextBox: return 6;
    case Kind::CommandButton: return 6;
    case Kind::CheckBox:
    case Kind::OptionButton: return 20;
    case Kind::Frame: return 16;
    case Kind::ListBox: return 22;  // its scroll bar
    default: return 0;
  }
}

bool inside(const Control& c, const Control* frame) {
  for (const Control* f = c.container(); f; f = f->container())
    if (f == frame) return true;
  return false;
}

bool isExit(const Control& c) {
  const std::string t = textOf(c);
  std::string squeezed;
  for (char ch : t)
    if (ch != ' ') squeezed += ch;
  return (c.kind() == Kind::CommandButton || c.kind() == Kind::Label || c.kind() == Kind::Menu) && squeezed.find("退出") != std::string::npos;
}

}  // namespace

std::vector<LayoutProblem> checkLayout(const plat::Form& f) {
  std::vector<LayoutProblem> out;
  const QRect client(0, 0, gui::toPixels(f.width()), gui::toPixels(f.height()));
  std::vector<const Control*> shown;
  for (const Control* c : f.controls())
    if (c->kind() != Kind::Menu && c->kind() != Kind::Line && c->visibleInWindow()) shown.push_back(c);

  bool exitOnScreen = false;
  for (const Control* c : shown) {
    const QRect r = windowRect(*c);
    // One pixel of rounding either way.
    if (!client.adjusted(-1, -1, 1, 1).contains(r)) {
      out.push_back({"outside", c->id(), "at " + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
                                             std::to_string(r.width()) + "x" + std::to_string(r.height()) +
                                             " in a " + std::to_string(client.width()) + "x" +
                                             std::to_string(client.height()) + " window"});
      continue;
    }
    if (const Control* fr = c->container()) {
      const QRect fr2 = windowRect(*fr);
      if (!fr2.adjusted(-1, -1, 1, 1).contains(r))
        out.push_back({"outside-frame", c->id(), "beyond frame " + fr->id()});
    }
    if (isExit(*c) && c->isEnabledChain()) exitOnScreen = true;
    if (showsText(*c) || c->kind() == Kind::Frame) {
      const std::string t = textOf(*c);
      const QFontMetrics fm(gui::screenFont(c->fontName(), c->fontSize(), c->fontBold()));
      const QString q = QString::fromStdString(t).trimmed();
      if (c->kind() == Kind::Label && !q.isEmpty()) {
        // A label wraps its caption at blanks and between Chinese characters.
        const int border = static_cast<const plat::Label&>(*c).borderStyle() ? 4 : 0;
        const QRect room(0, 0, r.width() - border, 100000);
        const QRect br = fm.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                         QString::fromStdString(t).remove(QLatin1Char('\r')));
        if (br.width() > room.width() + 1 || br.height() > r.height() - border + std::max(2, fm.descent()))
          out.push_back({"cut", c->id(), "\"" + t + "\" needs " + std::to_string(br.width()) + "x" +
                                             std::to_string(br.height()) + " px, has " + std::to_string(r.width()) +
                                             "x" + std::to_string(r.height())});
      } else if (!q.isEmpty() && c->kind() != Kind::ListBox) {
        const int need = fm.horizontalAdvance(QString::fromStdString(t)) + padding(*c);
        // A multi-line text box wraps; a frame's caption only needs its top edge.
        const bool multi = c->kind() == Kind::TextBox && static_cast<const plat::TextBox&>(*c).multiLine();
        if (!multi && need > r.width() + 1)
          out.push_back({"cut", c->id(), "\"" + t + "\" needs " + std::to_string(need) + " px, has " +
                                             std::to_string(r.width())});
        if (c->kind() != Kind::Frame && fm.height() > r.height() + 2 && !multi)
          out.push_back({"cut", c->id(), "\"" + t + "\" is " + std::to_string(fm.height()) + " px high, has " +
                                             std::to_string(r.height())});
      }
    }
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    const Control& a = *shown[i];
    const QRect ra = windowRect(a);
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const Control& b = *shown[j];
      const QRect rb = windowRect(b);
      const QRect both = ra.intersected(rb);
      if (both.width() <= 1 || both.height() <= 1) continue;
      // One inside the other is a design (a caption over its box); the same place
      // twice is two controls piled up.
      if (showsText(a) && showsText(b) && (ra == rb || (!ra.contains(rb) && !rb.contains(ra)))) {
        out.push_back({"overlap", a.id() + "/" + b.id(), "by " + std::to_string(both.width()) + "x" +
                                                             std::to_string(both.height()) + " px"});
        continue;
      }
      // A frame is drawn over the labels and shapes it does not hold.
      const Control* frame = a.kind() == Kind::Frame ? &a : b.kind() == Kind::Frame ? &b : nullptr;
      const Control* other = frame == &a ? &b : &a;
      if (frame && showsText(*other) && !inside(*other, frame) && !inside(*frame, other) &&
          (other->kind() == Kind::Label || other->kind() == Kind::Frame))
        out.push_back({"covered", other->id(), "under frame " + frame->id()});
    }
  }
  // The main window is left through its menu bar's 退出.
  for (const plat::Menu* m : f.menuBar())
    if (m->visible() && m->enabled() && isExit(*m)) exitOnScreen = true;
  if (!exitOnScreen) out.push_back({"no-exit", f.name(), "no enabled 退出 on screen"});
  return out;
}

}  // namespace guitour
