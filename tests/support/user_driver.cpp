/*
 * Drives the program the way a user would. Controls are named by text references such as
 * window.control or window.control(index), resolved against the loaded windows and checked for
 * being usable; only then is the action passed to the input layer. Misuse by the test (a hidden,
 * disabled or unfocusable control, an entry or scroll value out of range) is reported through
 * ADD_FAILURE and returns false, while a reference that names nothing throws
 * std::invalid_argument. Dialog answers are forwarded to the ScriptedDialogs given at
 * construction.
 */
#include "support/user_driver.h"

#include <gtest/gtest.h>

#include <cctype>

#include "program.h"

// E.g. "Main.cmdGo(3)" gives window Main, name cmdGo, index 3; without parentheses the index keeps
// ControlRef's default. The window is everything before the first dot. Rejected are an empty
// window or name, empty parentheses, non-digits, more than six digits (which keeps stoi from
// overflowing), and any dot, parenthesis or space left in the name.
bool parseControlRef(const std::string& text, ControlRef& out) {
  const size_t dot = text.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 >= text.size()) return false;
  out = ControlRef{};
  out.window = text.substr(0, dot);
  std::string rest = text.substr(dot + 1);
  const size_t open = rest.find('(');
  if (open != std::string::npos) {
    if (rest.back() != ')' || open == 0 || open + 2 >= rest.size()) return false;
    const std::string digits = rest.substr(open + 1, rest.size() - open - 2);
    for (char ch : digits)
      if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
    if (digits.size() > 6) return false;
    out.index = std::stoi(digits);
    rest = rest.substr(0, open);
  }
  if (rest.find_first_of(".() ") != std::string::npos) return false;
  out.name = rest;
  return true;
}

plat::Control* resolveControl(plat::Application& app, const std::string& ref, std::string& why) {
  ControlRef r;
  if (!parseControlRef(ref, r)) {
    why = "\"" + ref + "\" is not a control name of the form window.control or window.control(index)";
    return nullptr;
  }
  plat::Form* f = app.loadedForm(r.window);
  if (!f) {
    // Tells a registered window that is not loaded yet apart from an unknown name.
    why = app.registered(r.window) ? "window " + r.window + " is not loaded yet" : "there is no window " + r.window;
    return nullptr;
  }
  plat::Control* c = f->find(r.name, r.index);
  if (!c) {
    // The message repeats the reference after the window name, index included.
    why = "window " + r.window + " has no control " + ref.substr(r.window.size() + 1);
    // When the name looked up without an index finds nothing, yet some control of the window
    // carries that name, the message adds that the element is not loaded.
    if (r.index >= 0 && f->find(r.name, -1) == nullptr) {
      for (plat::Control* any : f->controls())
        if (any->name() == r.name) {
          why += " (that element is not loaded)";
          break;
        }
    }
    return nullptr;
  }
  return c;
}

std::string refOf(const plat::Control& c) { return c.form().name() + "." + c.id(); }

// Checks, in order, an ended program, a hidden window, a hidden control or container, and a
// disabled control or container, and returns the first reason, or empty when the control can be
// used. A control that is itself visible but not shown is blamed on its container, which the
// message calls a menu when the control is a menu and a frame otherwise.
std::string unusableReason(const plat::Control& c) {
  if (c.app().ended()) return "the program has ended";
  if (!c.form().visible()) return "window " + c.form().name() + " is not shown";
  if (!c.visibleInWindow()) {
    if (!c.visible()) return refOf(c) + " is hidden";
    return refOf(c) + " is inside a hidden " + (c.kind() == plat::Kind::Menu ? "menu" : "frame");
  }
  if (!c.isEnabledChain()) {
    if (!c.enabled()) return refOf(c) + " is disabled";
    return refOf(c) + " is inside a disabled " + (c.kind() == plat::Kind::Menu ? "menu" : "frame");
  }
  return "";
}

UserDriver::UserDriver(plat::Application& app, ScriptedDialogs* dialogs)
    : app_(app), input_(app), dialogs_(dialogs) {}

UserDriver::UserDriver(Program& program, ScriptedDialogs* dialogs) : UserDriver(program.app(), dialogs) {}

plat::Form& UserDriver::window(const std::string& name) const {
  plat::Form* f = app_.loadedForm(name);
  if (!f) throw std::invalid_argument("window " + name + " is not loaded");
  return *f;
}

plat::Control& UserDriver::control(const std::string& ref) const {
  std::string why;
  plat::Control* c = resolveControl(app_, ref, why);
  if (!c) throw std::invalid_argument(why);
  return *c;
}

// Every user action checks here first; on failure the message names the action and the control,
// and the caller skips the input layer.
bool UserDriver::usable(plat::Control& c, const char* action) {
  std::string why = unusableReason(c);
  if (why.empty()) return true;
  ADD_FAILURE() << "cannot " << action << " " << refOf(c) << ": " << why;
  return false;
}

// && short-circuits, so the input layer is reached only for a usable control, and its result is
// returned as is.
bool UserDriver::click(plat::Control& c) { return usable(c, "click") && input_.click(c); }
bool UserDriver::dblClick(plat::Control& c) { return usable(c, "double-click") && input_.dblClick(c); }

bool UserDriver::mouseDown(const std::string& ref) {
  plat::Control& c = control(ref);
  return usable(c, "press the mouse on") && input_.mouseDown(c);
}

bool UserDriver::mouseUp(const std::string& ref) {
  plat::Control& c = control(ref);
  return usable(c, "release the mouse on") && input_.mouseUp(c);
}

bool UserDriver::mouseMove(const std::string& ref) {
  plat::Control& c = control(ref);
  return usable(c, "move the mouse over") && input_.mouseMove(c);
}

// Usability is checked before canFocus, so a hidden text box is reported as hidden, not as unable
// to take the focus.
bool UserDriver::focus(plat::Control& c) {
  if (!usable(c, "focus")) return false;
  if (!c.canFocus()) {
    ADD_FAILURE() << refOf(c) << " (" << plat::kindName(c.kind()) << ") cannot take the focus";
    return false;
  }
  return input_.focus(c);
}

// Typing and keys go through focus first, so the control is focused by the input layer before the
// text or key is sent.
bool UserDriver::type(plat::Control& c, const std::string& text) {
  return focus(c) && input_.type(c, text);
}

bool UserDriver::key(plat::Control& c, int keyCode, int shift) {
  return focus(c) && input_.key(c, keyCode, shift);
}

// Selects all of the current text after focusing, then types, so the new text replaces the old
// instead of being inserted.
bool UserDriver::retype(const std::string& ref, const std::string& text) {
  auto& box = get<plat::TextBox>(ref);
  if (!focus(box)) return false;
  box.setSelStart(0);
  box.setSelLength(static_cast<int>(box.text().size()));
  return input_.type(box, text);
}

bool UserDriver::pick(const std::string& ref, int entry) {
  auto& l = get<plat::ListBox>(ref);
  if (!usable(l, "pick from")) return false;
  // Entries count from 0: a list with 3 entries takes 0 to 2, and 3 fails.
  if (entry < 0 || entry >= l.listCount()) {
    ADD_FAILURE() << ref << " has " << l.listCount() << " entries, no entry " << entry;
    return false;
  }
  return input_.pick(l, entry);
}

bool UserDriver::scroll(const std::string& ref, int value) {
  auto& s = get<plat::ScrollBar>(ref);
  if (!usable(s, "scroll")) return false;
  // A value that clamp would change lies outside the bar's range and fails instead of being
  // clamped, e.g. 120 on a bar from 0 to 100.
  if (s.clamp(value) != value) {
    ADD_FAILURE() << ref << " runs from " << s.min() << " to " << s.max() << ", not to " << value;
    return false;
  }
  return input_.scroll(s, value);
}

bool UserDriver::menu(const std::string& ref) {
  auto& m = get<plat::Menu>(ref);
  return usable(m, "choose the menu entry") && input_.menu(m);
}

// Only a shown window can be closed; a window that is not loaded throws from window().
bool UserDriver::close(const std::string& name) {
  plat::Form& f = window(name);
  if (!f.visible()) {
    ADD_FAILURE() << "cannot close window " << name << ": it is not shown";
    return false;
  }
  return input_.close(f);
}

// The dialog helpers need the ScriptedDialogs given at construction and throw logic_error without
// one.
ScriptedDialogs& UserDriver::dialogs() const {
  if (!dialogs_) throw std::logic_error("the driver has no scripted dialogs");
  return *dialogs_;
}

void UserDriver::answer(int button) { dialogs().answer(button); }
void UserDriver::input(const std::string& text) { dialogs().input(text); }
void UserDriver::cancelInput() { dialogs().cancelInput(); }

// Checks only the most recent message box, and its title only when one is given.
void UserDriver::expectMsgBox(const std::string& prompt, const std::string& title) {
  const ScriptedDialogs::Shown* m = dialogs().lastMsgBox();
  if (!m) {
    ADD_FAILURE() << "no message box was shown; expected \"" << prompt << "\"";
    return;
  }
  EXPECT_EQ(m->prompt, prompt);
  if (!title.empty()) {
    EXPECT_EQ(m->title, title);
  }
}

// Only text boxes and list boxes have text; any other kind throws.
std::string UserDriver::text(const std::string& ref) const {
  plat::Control& c = control(ref);
  if (c.kind() == plat::Kind::TextBox) return static_cast<plat::TextBox&>(c).text();
  if (c.kind() == plat::Kind::ListBox) return static_cast<plat::ListBox&>(c).text();
  throw std::invalid_argument(ref + " is a " + plat::kindName(c.kind()) + " and has no text");
}

// A reference without a dot names a window and gives the window's caption.
std::string UserDriver::caption(const std::string& ref) const {
  if (ref.find('.') == std::string::npos) return window(ref).caption();
  plat::Control& c = control(ref);
  switch (c.kind()) {
    case plat::Kind::Label: return static_cast<plat::Label&>(c).caption();
    case plat::Kind::CommandButton: return static_cast<plat::CommandButton&>(c).caption();
    case plat::Kind::Frame: return static_cast<plat::Frame&>(c).caption();
    case plat::Kind::CheckBox: return static_cast<plat::CheckBox&>(c).caption();
    case plat::Kind::OptionButton: return static_cast<plat::OptionButton&>(c).caption();
    case plat::Kind::Menu: return static_cast<plat::Menu&>(c).caption();
    default: throw std::invalid_argument(ref + " is a " + plat::kindName(c.kind()) + " and has no caption");
  }
}

// A window counts as visible only when it is loaded and shown; an unresolvable control reference
// throws.
bool UserDriver::visible(const std::string& ref) const {
  if (ref.find('.') == std::string::npos) {
    plat::Form* f = app_.loadedForm(ref);
    return f && f->visible();
  }
  return control(ref).isShowing();
}

// Empty when no control has the focus.
std::string UserDriver::focusedRef() const {
  plat::Control* c = app_.focused();
  return c ? refOf(*c) : std::string();
}
