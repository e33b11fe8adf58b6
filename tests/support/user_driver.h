// Acts on the program's windows as a user does, through plat::UserInput, with
// controls named as "window.control" or "window.control(index)". An action on a
// control the user could not reach (hidden, disabled, on a hidden window) fails the
// test with the reason; a name that does not exist throws.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/forms/forms.h"
#include "platform/forms/input.h"
#include "support/scripted_dialogs.h"

class Program;

// "qor3.dx1" or "qor5.bq(12)".
struct ControlRef {
  std::string window, name;
  int index = -1;
};
// False when the text is not of that form.
bool parseControlRef(const std::string& text, ControlRef& out);
// The control named by ref among the loaded windows; nullptr with the reason in why.
plat::Control* resolveControl(plat::Application& app, const std::string& ref, std::string& why);
// Why a user cannot act on the control now ("" when he can): the program ended, its
// window is not shown, it or a frame around it is hidden or disabled.
std::string unusableReason(const plat::Control& c);
// "qor1.mm3" / "qor5.bq(12)"
std::string refOf(const plat::Control& c);

class UserDriver {
 public:
  explicit UserDriver(plat::Application& app, ScriptedDialogs* dialogs = nullptr);
  explicit UserDriver(Program& program, ScriptedDialogs* dialogs = nullptr);

  plat::Application& app() const { return app_; }
  plat::UserInput& input() { return input_; }

  // Lookup; throws std::invalid_argument naming what is missing.
  plat::Form& window(const std::string& name) const;
  plat::Control& control(const std::string& ref) const;
  template <class T>
  T& get(const std::string& ref) const {
    auto* c = dynamic_cast<T*>(&control(ref));
    if (!c) throw std::invalid_argument(ref + " is a " + plat::kindName(control(ref).kind()));
    return *c;
  }

  // Actions: each returns what UserInput returned, and fails the test when the
  // control cannot be used by a user at this moment.
  bool click(const std::string& ref) { return click(control(ref)); }
  bool click(plat::Control& c);
  bool dblClick(const std::string& ref) { return dblClick(control(ref)); }
  bool dblClick(plat::Control& c);
  bool mouseDown(const std::string& ref);
  bool mouseUp(const std::string& ref);
  bool mouseMove(const std::string& ref);
  // focus, type and key move the focus to a control that does not hold the keys as
  // a click on it does: a text box keeps its caret, where Tab or Enter would select
  // its value.
  bool focus(const std::string& ref) { return focus(control(ref)); }
  bool focus(plat::Control& c);
  bool type(const std::string& ref, const std::string& text) { return type(control(ref), text); }
  bool type(plat::Control& c, const std::string& text);
  bool key(const std::string& ref, int keyCode, int shift = 0) { return key(control(ref), keyCode, shift); }
  bool key(plat::Control& c, int keyCode, int shift = 0);
  // Types into the box, replacing what is in it (selects all first, then types).
  bool retype(const std::string& ref, const std::string& text);
  bool pick(const std::string& ref, int entry);
  bool scroll(const std::string& ref, int value);
  bool menu(const std::string& ref);
  bool close(const std::string& window);

  // Dialog answers for the dialogs to come (needs the ScriptedDialogs).
  void answer(int button);
  void input(const std::string& text);
  void cancelInput();
  // The last message box shown had this prompt (and title, when given).
  void expectMsgBox(const std::string& prompt, const std::string& title = "");
  ScriptedDialogs& dialogs() const;

  // Reading what the user sees.
  std::string text(const std::string& ref) const;     // a text box's text, a list box's selected entry
  std::string caption(const std::string& ref) const;  // labels, buttons, frames, boxes, menus; a window
  bool visible(const std::string& windowOrControl) const;
  plat::Form* visibleWindow() const { return app_.visibleForm(); }
  std::string focusedRef() const;  // "" when nothing has the focus

 private:
  bool usable(plat::Control& c, const char* action);

  plat::Application& app_;
  plat::UserInput input_;
  ScriptedDialogs* dialogs_;
};
