#include "gui/layout_check.h"

#include <QDir>
#include <QFontMetrics>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <map>

#include "gui/qt/qt_font.h"
#include "gui/qt/qt_widgets.h"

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

// Where a label draws its text, in window pixels: the lines' width placed as the
// label aligns them, over the height they take in the box.
QRect drawnText(const Control& c) {
  const auto& l = static_cast<const plat::Label&>(c);
  const QRect r = windowRect(c);
  const int border = l.borderStyle() ? 2 : 0;
  const QRect inner = r.adjusted(border, border, -border, -border);
  const gui::LabelLines lines = gui::layOutLabel(gui::screenFont(c.fontName(), c.fontSize(), c.fontBold()),
                                                 QString::fromStdString(l.caption()), l.alignment(), inner.width(),
                                                 inner.height());
  int x = inner.left();
  if (l.alignment() == plat::Align::Right) x = inner.right() + 1 - lines.width;
  else if (l.alignment() == plat::Align::Center) x = inner.left() + (inner.width() - lines.width) / 2;
  // Blanks (half or full width) in front of a line draw nothing.
  int lead = lines.width;
  const QFontMetrics fm(gui::screenFont(c.fontName(), c.fontSize(), c.fontBold()));
  for (const QString& line : lines.lines) {
    qsizetype n = 0;
    while (n < line.size() && (line[n] == QLatin1Char(' ') || line[n] == QChar(0x3000))) ++n;
    if (n < line.size()) lead = std::min(lead, fm.horizontalAdvance(line.left(n)));
  }
  return QRect(x + lead, inner.top(), lines.width - lead, std::min(inner.height(), lines.height));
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
    if (c->kind() == Kind::ListBox) {
      // A list shows each entry whole beside its scroll bar.
      const QFontMetrics fm(gui::screenFont(c->fontName(), c->fontSize(), c->fontBold()));
      const auto& items = static_cast<const plat::ListBox&>(*c).items();
      // The scroll bar shows when the entries are more than the rows.
      const bool scrolls = static_cast<int>(items.size()) * fm.height() > r.height() - 4;
      std::string widest;
      int need = 0;
      for (const std::string& item : items) {
        QString q = QString::fromStdString(item);
        while (q.endsWith(QLatin1Char(' '))) q.chop(1);
        const int w = fm.horizontalAdvance(q) + (scrolls ? padding(*c) : 8);
        if (w > need) need = w, widest = item;
      }
      if (need > r.width() + 1)
        out.push_back({"cut", c->id(), "entry \"" + widest + "\" needs " + std::to_string(need) + " px, has " +
                                           std::to_string(r.width())});
    }
    if (showsText(*c) || c->kind() == Kind::Frame) {
      const std::string t = textOf(*c);
      const QFontMetrics fm(gui::screenFont(c->fontName(), c->fontSize(), c->fontBold()));
      const QString q = QString::fromStdString(t).trimmed();
      if (c->kind() == Kind::Label && !q.isEmpty()) {
        // Set as the label widget sets it.
        const auto& l = static_cast<const plat::Label&>(*c);
        const int border = l.borderStyle() ? 4 : 0;
        const gui::LabelLines lines =
            gui::layOutLabel(gui::screenFont(c->fontName(), c->fontSize(), c->fontBold()), QString::fromStdString(t),
                             l.alignment(), r.width() - border, r.height() - border);
        // The last line's descent may go: no Chinese glyph reaches into it.
        const int slack = std::max(1, QFontMetrics(gui::screenFont(c->fontName(), c->fontSize(), c->fontBold())).descent());
        if (lines.width > r.width() - border + 1 || lines.needed > r.height() - border + slack)
          out.push_back({"cut", c->id(), "\"" + t + "\" needs " + std::to_string(lines.width) + "x" +
                                             std::to_string(lines.needed) + " px, has " + std::to_string(r.width()) +
                                             "x" + std::to_string(r.height())});
      } else if (!q.isEmpty() && c->kind() != Kind::ListBox &&
                 !(c->kind() == Kind::TextBox && !static_cast<const plat::TextBox&>(*c).locked())) {
        // A box the user types in scrolls its text and shows its beginning; one
        // that only shows must fit its text.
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
  // A label wholly under a frame that lies over its own level (the window's
  // title line under a mode's frame that fills the window) is out of sight by
  // design: it neither shows nor overlaps anything.
  // Windowed controls (boxes, buttons) stack in the order they were made, so one
  // lies under a frame at its level that was made after it.
  std::map<const Control*, size_t> order;
  for (size_t i = 0; i < f.controls().size(); ++i) order[f.controls()[i]] = i;
  auto underFrame = [&](const Control& c) {
    const QRect rc = windowRect(c);
    for (const Control* fr : shown) {
      if (fr->kind() != Kind::Frame || fr == &c || inside(c, fr)) continue;
      const bool sameOrOuter = !c.container() || inside(*fr, c.container());
      const bool beneath = c.kind() == Kind::Label || c.kind() == Kind::Shape || order[&c] < order[fr];
      if (sameOrOuter && beneath && windowRect(*fr).contains(rc)) return true;
    }
    return false;
  };
  // Whether frame lies over other: compared where their containers meet, labels
  // beneath windowed controls, windowed ones in the order they were made.
  auto stackedAbove = [&](const Control& frame, const Control& other) {
    const Control* a = &frame;
    for (; a; a = a->container()) {
      const Control* b = &other;
      for (; b; b = b->container())
        if (a->container() == b->container()) break;
      if (b) {
        if (a == b) return false;
        if (b->kind() == Kind::Label || b->kind() == Kind::Shape) return true;
        return order[a] > order[b];
      }
    }
    return true;
  };
  std::vector<const Control*> seen;
  for (const Control* c : shown)
    if (!underFrame(*c)) seen.push_back(c);
  for (size_t i = 0; i < seen.size(); ++i) {
    const Control& a = *seen[i];
    const QRect ra = windowRect(a);
    for (size_t j = i + 1; j < seen.size(); ++j) {
      const Control& b = *seen[j];
      const QRect rb = windowRect(b);
      const QRect both = ra.intersected(rb);
      // Two labels side by side whose texts meet read as one: "9,876,543.211122". A
      // label of one character is a unit that belongs to its figure: "2009年".
      auto unit = [](const Control& c) {
        return QString::fromStdString(static_cast<const plat::Label&>(c).caption()).trimmed().size() == 1;
      };
      if (a.kind() == Kind::Label && b.kind() == Kind::Label && showsText(a) && showsText(b) && !unit(a) &&
          !unit(b) && (both.width() <= 1 || both.height() <= 1)) {
        const QRect ta = drawnText(a), tb = drawnText(b);
        const int rowShared = std::min(ta.bottom(), tb.bottom()) - std::max(ta.top(), tb.top());
        const int gap = std::max(ta.left(), tb.left()) - std::min(ta.right(), tb.right()) - 1;
        if (rowShared > 4 && gap >= 0 && gap < 3)
          out.push_back({"touching", a.id() + "/" + b.id(), "their texts " + std::to_string(gap) + " px apart"});
      }
      if (both.width() <= 1 || both.height() <= 1) continue;
      // A list that opens over other boxes must lie above them: a box made after it
      // is drawn over it and hides its entries.
      for (const auto& [list, box] : {std::pair{&a, &b}, std::pair{&b, &a}})
        if (list->kind() == Kind::ListBox && box->kind() != Kind::Label && box->kind() != Kind::Shape &&
            box->kind() != Kind::Frame && box->container() == list->container() && order[box] > order[list])
          out.push_back({"covered", list->id(), "under " + box->id()});
      // One inside the other is a design (a caption over its box); the same place
      // twice is two controls piled up.
      if (showsText(a) && showsText(b) && (ra == rb || (!ra.contains(rb) && !rb.contains(ra)))) {
        out.push_back({"overlap", a.id() + "/" + b.id(), "by " + std::to_string(both.width()) + "x" +
                                                             std::to_string(both.height()) + " px"});
        continue;
      }
      // A frame is drawn over the labels it does not hold that stick out from under
      // it, and two frames that neither holds hide one another.
      const Control* frame = a.kind() == Kind::Frame ? &a : b.kind() == Kind::Frame ? &b : nullptr;
      const Control* other = frame == &a ? &b : &a;
      if (frame && showsText(*other) && !inside(*other, frame) && !inside(*frame, other) &&
          (other->kind() == Kind::Label || other->kind() == Kind::Frame) && stackedAbove(*frame, *other))
        out.push_back({"covered", other->id(), "under frame " + frame->id()});
    }
  }
  // The main window is left through its menu bar's 退出.
  for (const plat::Menu* m : f.menuBar())
    if (m->visible() && m->enabled() && isExit(*m)) exitOnScreen = true;
  if (!exitOnScreen) out.push_back({"no-exit", f.name(), "no enabled 退出 on screen"});
  return out;
}

void keepShot(QWidget* window, const std::string& name) {
  const QString shots = qEnvironmentVariable("OSTRANA_LAYOUT_SHOTS");
  if (shots.isEmpty() || !window) return;
  QDir().mkpath(shots);
  window->grab().save(shots + "/" + QString::fromStdString(name).replace(QLatin1Char('/'), QLatin1Char('_')) + ".png");
}

}  // namespace guitour
