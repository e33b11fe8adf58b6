#include "platform/forms/input.h"

#include <algorithm>

#include "platform/text.h"

namespace plat {

namespace {

// The rows a list box shows at once, less one: a page key moves by that much, so
// that the entry last in view comes first.
int listPage(const ListBox& l) { return std::max(1, l.height() / l.rowHeight() - 1); }

// The key a character is typed with on a US keyboard layout: letters as their
// upper-case code, digits as themselves, punctuation by its key (never by its ASCII
// code, which would read as an arrow, Delete or Page key), anything else through
// the input method.
struct Stroke {
  int code;
  int shift;
};

Stroke strokeFor(char32_t ch) {
  if (ch >= 'a' && ch <= 'z') return {static_cast<int>(ch - 'a' + 'A'), 0};
  if (ch >= 'A' && ch <= 'Z') return {static_cast<int>(ch), kShift};
  if (ch >= '0' && ch <= '9') return {static_cast<int>(ch), 0};
  switch (ch) {
    case ' ': return {kKeySpace, 0};
    case '\r':
    case '\n': return {kKeyReturn, 0};
    case '\t': return {kKeyTab, 0};
    case '\b': return {kKeyBack, 0};
    case 27: return {kKeyEscape, 0};
    default: break;
  }
  static const char kShiftedDigits[] = ")!@#$%^&*(";
  for (int d = 0; d < 10; ++d)
    if (ch == static_cast<unsigned char>(kShiftedDigits[d])) return {'0' + d, kShift};
  struct Oem { char plain, shifted; int code; };
  static const Oem kOem[] = {{';', ':', 186}, {'=', '+', 187}, {',', '<', 188}, {'-', '_', 189},
                             {'.', '>', 190}, {'/', '?', 191}, {'`', '~', 192}, {'[', '{', 219},
                             {'\\', '|', 220}, {']', '}', 221}, {'\'', '"', 222}};
  for (const Oem& o : kOem) {
    if (ch == static_cast<unsigned char>(o.plain)) return {o.code, 0};
    if (ch == static_cast<unsigned char>(o.shifted)) return {o.code, kShift};
  }
  return {kKeyProcess, 0};
}

// The character a key makes (KeyPress), 0 for keys that make none. A chord with
// Ctrl or Alt is a command, never a character.
char32_t charForKey(int code, int shift) {
  if (shift & (kCtrl | kAlt)) return 0;
  const bool shifted = (shift & kShift) != 0;
  if (code == kKeyReturn || code == kKeyBack || code == kKeyEscape || code == kKeySpace) return static_cast<char32_t>(code);
  if (code >= 'A' && code <= 'Z') return static_cast<char32_t>(shifted ? code : code - 'A' + 'a');
  if (code >= '0' && code <= '9') {
    static const char kShiftedDigits[] = ")!@#$%^&*(";
    return static_cast<char32_t>(shifted ? kShiftedDigits[code - '0'] : code);
  }
  if (code >= 96 && code <= 105) return static_cast<char32_t>('0' + code - 96);  // number pad
  switch (code) {
    case 106: return '*';
    case 107: return '+';
    case 109: return '-';
    case 110: return '.';
    case 111: return '/';
    default: break;
  }
  for (char c = ' '; c <= '~'; ++c) {
    Stroke s = strokeFor(static_cast<char32_t>(c));
    if (s.code == code && s.code >= 186 && s.shift == (shifted ? kShift : 0)) return static_cast<char32_t>(c);
  }
  return 0;
}

// The end of a box's selection away from its caret.
int anchorOf(const TextBox& t) { return t.caret() == t.selStart() ? t.selStart() + t.selLength() : t.selStart(); }

bool alive(const Form& f, const Control* c) {
  const auto& v = f.controls();
  return std::find(v.begin(), v.end(), c) != v.end();
}

}  // namespace

bool UserInput::usable(Control& c) const {
  return !app_.ended() && c.isShowing() && c.isEnabledChain();
}

// Stops an action when the program ended, the window switched, or the control went.
struct UserInput::Watch {
  Application& app;
  const Form& form;
  const Control* control;
  unsigned switches;
  Watch(Application& a, Control& c) : app(a), form(c.form()), control(&c), switches(a.switchCount()) {}
  bool broken() const { return app.ended() || app.switchCount() != switches || !alive(form, control); }
};

// Raises an event through the application; a key handler's changes to its code
// reach the caller. The handler is copied: it may replace or unload its control.
template <class Fn, class... Args>
static void fire(Application& app, const Fn& handler, Args&&... args) {
  if (!handler) return;
  Fn copy = handler;
  app.dispatch([&] { copy(args...); });
}

bool UserInput::focus(Control& c) {
  if (!usable(c) || !c.canFocus()) return false;
  // A move is a new press; focusing the control that holds the keys (typing does) is none.
  if (!c.hasFocus()) refused_ = nullptr;
  app_.setFocus(c, FocusBy::Mouse);
  if (app_.turnedAway(c)) refused_ = &c;
  return true;
}

bool UserInput::click(Control& c) {
  if (c.kind() == Kind::Menu) return menu(static_cast<Menu&>(c));
  if (!usable(c)) return false;
  // A click with no position lands at a text box's caret: a selection goes, as under
  // a real press in the box.
  TextBox* box = c.kind() == Kind::TextBox ? &static_cast<TextBox&>(c) : nullptr;
  const int anchor = box ? anchorOf(*box) : 0, caret = box ? box->caret() : 0;
  if (box) box->moveCaret(caret, false);
  Watch w(app_, c);
  // The old control loses the focus before anything happens on the new one.
  if (!reach(c, w)) {
    if (box) putBackSelection(*box, anchor, caret);
    return false;
  }
  fire(app_, c.MouseDown, int(kLeftButton), 0, 0.0, 0.0);
  if (w.broken()) return false;
  fire(app_, c.MouseUp, int(kLeftButton), 0, 0.0, 0.0);
  if (w.broken() || !usable(c)) return false;
  clickAction(c);
  return true;
}

bool UserInput::reach(Control& c, const Watch& w) {
  // A new press is a new move: what the last one was turned away from may take one.
  refused_ = nullptr;
  if (!c.canFocus() || c.hasFocus()) return true;
  app_.setFocus(c, FocusBy::Mouse);
  if (w.broken() || !usable(c)) return false;
  if (app_.turnedAway(c)) refused_ = &c;
  return refused_ == nullptr;
}

void UserInput::clickAction(Control& c) {
  switch (c.kind()) {
    case Kind::CheckBox: {
      auto& b = static_cast<CheckBox&>(c);
      b.setValue(b.value() == 1 ? 0 : 1);  // raises Click
      break;
    }
    case Kind::OptionButton: {
      auto& o = static_cast<OptionButton&>(c);
      if (o.value()) c.raise(c.Click);
      else o.setValue(true);  // raises Click
      break;
    }
    default:
      c.raise(c.Click);
      break;
  }
}

bool UserInput::dblClick(Control& c) {
  Watch w(app_, c);
  if (!click(c) || w.broken() || !usable(c)) return false;
  c.raise(c.DblClick);
  if (w.broken()) return true;
  fire(app_, c.MouseUp, int(kLeftButton), 0, 0.0, 0.0);
  return true;
}

bool UserInput::secondClick(Control& c) {
  if (!usable(c) || turnedAway(c)) return false;
  // A handler of the first click may have emptied the list or its selection.
  if (c.kind() == Kind::ListBox && static_cast<ListBox&>(c).listIndex() < 0) return false;
  c.raise(c.DblClick);
  return true;
}

bool UserInput::press(Control& c, int shift, double x, double y) {
  pressed_ = nullptr;
  if (!usable(c)) return false;
  pressed_ = &c;
  pressedSwitches_ = app_.switchCount();
  if (c.kind() == Kind::ScrollBar) {
    Watch w(app_, c);
    if (reach(c, w)) return true;
  } else if (mouseDown(c, kLeftButton, shift, x, y)) {
    return true;
  }
  // A press turned away is still held: the bar's actions until it is let go know it.
  if (!turnedAway(c)) pressed_ = nullptr;
  return false;
}

bool UserInput::release(Control& c, bool inside, int shift, double x, double y) {
  const bool pressedHere = pressed_ == &c && pressedSwitches_ == app_.switchCount();
  pressed_ = nullptr;
  // A press whose focus move the box left turned away ends there.
  if (!usable(c) || turnedAway(c)) return false;
  if (c.kind() == Kind::ScrollBar) return true;
  Watch w(app_, c);
  fire(app_, c.MouseUp, int(kLeftButton), shift, x, y);
  // No click when the button was let go elsewhere, or when a handler switched
  // windows or took the control away since the press.
  if (!inside || !pressedHere || w.broken() || !usable(c)) return true;
  clickAction(c);
  return true;
}

bool UserInput::pressAt(TextBox& t, int at, int shift, double x, double y) {
  if (!usable(t)) return false;
  const int anchor = anchorOf(t), caret = t.caret();
  // The caret first: a GotFocus handler that selects the text still has its way.
  t.moveCaret(at, (shift & kShift) != 0);
  if (press(t, shift, x, y)) return true;
  putBackSelection(t, anchor, caret);
  return false;
}

void UserInput::putBackSelection(TextBox& t, int anchor, int caret) {
  // Only a box still there can have been turned away (compared by address).
  if (!turnedAway(t)) return;
  t.moveCaret(anchor, false);
  t.moveCaret(caret, true);
}

bool UserInput::dragTo(TextBox& t, int at) {
  if (!usable(t) || pressed_ != &t || pressedSwitches_ != app_.switchCount() || !t.hasFocus()) return false;
  t.moveCaret(at, true);
  return true;
}

bool UserInput::dblClickAt(TextBox& t, int at) {
  if (!usable(t) || turnedAway(t)) return false;
  t.selectWord(at);
  return secondClick(t);
}

bool UserInput::mouseDown(Control& c, int button, int shift, double x, double y) {
  if (!usable(c)) return false;
  Watch w(app_, c);
  if (!reach(c, w)) return false;
  fire(app_, c.MouseDown, button, shift, x, y);
  return true;
}

bool UserInput::mouseUp(Control& c, int button, int shift, double x, double y) {
  if (!usable(c) || turnedAway(c)) return false;
  fire(app_, c.MouseUp, button, shift, x, y);
  return true;
}

bool UserInput::mouseMove(Control& c, int button, int shift, double x, double y) {
  // A move with the button held that the box left turned away is part of that press.
  if (!usable(c) || (button != 0 && turnedAway(c))) return false;
  fire(app_, c.MouseMove, button, shift, x, y);
  return true;
}

bool UserInput::formMouseDown(Form& f, int button, int shift, double x, double y) {
  if (app_.ended() || !f.visible()) return false;
  fire(app_, f.MouseDown, button, shift, x, y);
  return true;
}

bool UserInput::formMouseMove(Form& f, int button, int shift, double x, double y) {
  if (app_.ended() || !f.visible()) return false;
  fire(app_, f.MouseMove, button, shift, x, y);
  return true;
}

bool UserInput::key(Control& c, int keyCode, int shift) {
  if (!focus(c)) return false;
  Control* target = app_.focused();
  if (!target) return false;
  return stroke(*target, keyCode, shift, charForKey(keyCode, shift));
}

bool UserInput::type(Control& c, const std::string& text) {
  if (!focus(c)) return false;
  const std::u32string chars = toU32(text);
  for (size_t i = 0; i < chars.size(); ++i) {
    char32_t ch = chars[i];
    if (ch == '\n' && i > 0 && chars[i - 1] == '\r') continue;  // one Enter for CR LF
    // Each character goes where the focus is now: a handler may have moved it.
    Control* target = app_.focused();
    if (!target) return false;
    // A number box takes a full-width figure as the key of its ASCII form.
    if (target->kind() == Kind::TextBox && static_cast<TextBox*>(target)->numeric()) ch = halfWidthFigure(ch);
    Stroke s = strokeFor(ch);
    const char32_t made = (ch == '\n' || ch == '\r') ? U'\r' : (ch == '\t' ? 0 : ch);
    if (!stroke(*target, s.code, s.shift, made)) return false;
  }
  return true;
}

bool UserInput::stroke(Control& c, int keyCode, int shift, char32_t ch) {
  Watch w(app_, c);
  // Enter on a list with no entry chosen takes the entry its focus frame is on, the
  // first, as Down and then Enter would: a list's choice never runs on nothing.
  if (keyCode == kKeyReturn && c.kind() == Kind::ListBox) {
    auto& l = static_cast<ListBox&>(c);
    if (l.listIndex() < 0 && l.listCount() > 0) {
      l.moveByKey(0);
      if (w.broken() || !usable(c)) return !app_.ended() && app_.switchCount() == w.switches;
    }
  }
  int k = keyCode;
  fire(app_, c.KeyDown, k, shift);
  if (w.broken()) return false;
  const bool cancelled = k == 0;
  if (!cancelled) {
    if (keyCode == kKeyTab) {
      // Tab moves through the tab order and makes no character.
      Control* to = nullptr;
      if (shift & kShift) {
        std::vector<Control*> order = c.form().tabOrder();
        std::reverse(order.begin(), order.end());
        auto it = std::find(order.begin(), order.end(), &c);
        const size_t start = it == order.end() ? 0 : static_cast<size_t>(it - order.begin()) + 1;
        for (size_t i = 0; i < order.size() && !to; ++i) {
          Control* cand = order[(start + i) % order.size()];
          if (cand != &c && cand->tabStop() && usable(*cand)) to = cand;
        }
      } else {
        to = app_.nextFocus(c);
      }
      if (to) app_.setFocus(*to);
    } else {
      int a = static_cast<int>(ch);
      if (ch != 0) {
        fire(app_, c.KeyPress, a);
        if (w.broken()) return false;
      }
      if (usable(c)) effect(c, keyCode, shift, static_cast<char32_t>(a), ch != 0);
      if (w.broken()) return false;
    }
  }
  if (w.broken()) return false;
  int up = keyCode;
  fire(app_, c.KeyUp, up, shift);
  return !app_.ended() && app_.switchCount() == w.switches;
}

// What a key does to the control once its handlers let it through.
void UserInput::effect(Control& c, int keyCode, int shift, char32_t ch, bool character) {
  switch (c.kind()) {
    case Kind::TextBox: {
      auto& t = static_cast<TextBox&>(c);
      // A box that stands for a button opens its list on Enter, Space or Alt+Down,
      // unless a key handler already moved the keys on (it acted on the key itself).
      if (t.opensList()) {
        const bool press = character ? (ch == kKeySpace || ch == kKeyReturn)
                                     : keyCode == kKeyDown && (shift & (kAlt | kCtrl)) == kAlt;
        if (press && t.hasFocus()) c.raise(c.Click);
        if (press || character) return;
      }
      if (character) {
        if (ch == 0 || ch == kKeyEscape || ch == kKeyTab) return;
        if (ch == kKeyBack) t.typeBackspace();
        else if (ch == kKeyReturn) { if (t.multiLine()) t.typeText("\r\n"); }
        else if (ch >= 32) t.typeText(fromCodePoint(ch));
        return;
      }
      const bool extend = (shift & kShift) != 0;
      if (shift & kCtrl) {
        switch (keyCode) {
          case 'A': t.selectAll(); return;
          case 'C':
          case kKeyInsert: t.copy(); return;
          case 'X': t.cut(); return;
          case 'V': t.paste(); return;
          default: break;
        }
      }
      switch (keyCode) {
        case kKeyDelete: t.typeDelete(); break;
        // An arrow without Shift drops a selection at its side.
        case kKeyLeft:
          if (extend) t.moveCaret(t.caret() - 1, true);
          else t.setSelStart(t.selLength() > 0 ? t.selStart() : t.selStart() - 1);
          break;
        case kKeyRight:
          if (extend) t.moveCaret(t.caret() + 1, true);
          else t.setSelStart(t.selLength() > 0 ? t.selStart() + t.selLength() : t.selStart() + 1);
          break;
        case kKeyHome: t.moveCaret(0, extend); break;
        case kKeyEnd: t.moveCaret(t.valueLength(), extend); break;
        default: break;
      }
      return;
    }
    case Kind::ListBox: {
      auto& l = static_cast<ListBox&>(c);
      if (l.listCount() == 0) return;
      if (character && ch == kKeyReturn) {
        if (l.choosesOnEnter() && l.listIndex() >= 0) l.raise(l.Click);
        return;
      }
      const int last = l.listCount() - 1;
      switch (keyCode) {
        case kKeyUp: l.moveByKey(std::max(0, l.listIndex() - 1)); break;
        case kKeyDown: l.moveByKey(std::min(last, l.listIndex() + 1)); break;
        case kKeyHome: l.moveByKey(0); break;
        case kKeyEnd: l.moveByKey(last); break;
        case kKeyPageUp: l.moveByKey(std::max(0, l.listIndex() - listPage(l))); break;
        case kKeyPageDown: l.moveByKey(std::min(last, l.listIndex() + listPage(l))); break;
        default: break;
      }
      return;
    }
    case Kind::ScrollBar: {
      auto& s = static_cast<ScrollBar&>(c);
      // Down and Right move toward Max, whichever way the range runs.
      const int dir = s.max() >= s.min() ? 1 : -1;
      switch (keyCode) {
        case kKeyUp:
        case kKeyLeft: s.setValue(s.value() - dir * s.smallChange()); break;
        case kKeyDown:
        case kKeyRight: s.setValue(s.value() + dir * s.smallChange()); break;
        case kKeyPageUp: s.setValue(s.value() - dir * s.largeChange()); break;
        case kKeyPageDown: s.setValue(s.value() + dir * s.largeChange()); break;
        case kKeyHome: s.setValue(s.min()); break;
        case kKeyEnd: s.setValue(s.max()); break;
        default: break;
      }
      return;
    }
    case Kind::CheckBox:
      if (character && ch == kKeySpace) {
        auto& b = static_cast<CheckBox&>(c);
        b.setValue(b.value() == 1 ? 0 : 1);
      }
      return;
    case Kind::CommandButton:
      if (character && (ch == kKeySpace || ch == kKeyReturn)) c.raise(c.Click);
      return;
    default:
      return;
  }
}

bool UserInput::pick(ListBox& l, int i) {
  if (!usable(l) || i < 0 || i >= l.listCount()) return false;
  Watch w(app_, l);
  if (!reach(l, w)) return false;
  fire(app_, l.MouseDown, int(kLeftButton), 0, 0.0, 0.0);
  if (w.broken() || i >= l.listCount()) return false;
  // A click on the entry already selected still clicks.
  if (l.listIndex() == i) l.raise(l.Click);
  else l.setListIndex(i);
  if (w.broken()) return true;
  fire(app_, l.MouseUp, int(kLeftButton), 0, 0.0, 0.0);
  return true;
}

bool UserInput::scroll(ScrollBar& s, int v) {
  if (!usable(s)) return false;
  // While the bar is held (an arrow's repeat, the thumb let go), its actions belong to
  // that press.
  if (turnedAway(s) && pressed_ == &s && pressedSwitches_ == app_.switchCount()) return false;
  Watch w(app_, s);
  if (!reach(s, w)) return false;
  s.setValue(v);
  return true;
}

bool UserInput::menu(Menu& m) {
  if (!usable(m)) return false;
  // An entry with a drop-down only opens it.
  if (!m.children().empty()) return true;
  m.raise(m.Click);
  return true;
}

bool UserInput::close(Form& f) {
  if (app_.ended() || !f.visible()) return false;
  if (f.CloseRequest) {
    VoidEvent h = f.CloseRequest;
    app_.dispatch(h);
  } else if (Control* exit = exitCommand(f, true)) {
    click(*exit);
  }
  return true;
}

Control* exitCommand(const Form& f, bool showingNow) {
  static const std::string kExit = "退出", kBack = "返回";
  for (Control* c : f.controls()) {
    std::string caption;
    if (c->kind() == Kind::CommandButton) caption = static_cast<CommandButton*>(c)->caption();
    else if (c->kind() == Kind::Label && c->Click) caption = static_cast<Label*>(c)->caption();
    else continue;
    std::erase(caption, ' ');
    if (caption != kExit && caption != kBack) continue;
    if (!showingNow || (c->isShowing() && c->isEnabledChain())) return c;
  }
  return nullptr;
}

bool closableByFrame(const Form& f) { return f.CloseRequest || exitCommand(f, false); }

}  // namespace plat
