// User input on the forms model. The Qt front end and the test driver both feed what
// a user does through here, so a real click and a scripted one raise the same events
// in the same order.
#pragma once

#include <string>

#include "platform/forms/forms.h"

namespace plat {

// A window's exit command: a button, or a label that takes clicks, captioned 退出 or
// 返回 (blanks aside). With showingNow, only one that shows and is enabled at this
// moment, the first in the window's order; else the first it has at all.
Control* exitCommand(const Form& f, bool showingNow);
// Whether the window's frame can close it: by its CloseRequest or its exit command.
bool closableByFrame(const Form& f);

class UserInput {
 public:
  explicit UserInput(Application& app) : app_(app) {}

  // Each call returns false when it could not act: the program has ended, the
  // control is not showing or not enabled, or (while typing) a key switched windows.

  // A press and release of the left button: the focus moves first (focusable kinds
  // only; LostFocus of the old control before anything on the new one), then
  // MouseDown, MouseUp and Click. A check box toggles, an option button is set, a
  // command button clicks; a label, shape or frame only raises its mouse events and
  // Click. In a text box the click lands at the caret, dropping a selection. When
  // the box left refuses its value and keeps the keys, the click ends there: nothing
  // of it reaches the control, nor the release or second press that follow it.
  bool click(Control& c);
  // One press is one move: a press on c that the box left turned away (a click, a
  // press, a pick, a scroll, the mouse's focus move) stays turned away until the next
  // press begins. Its release, the moves with its button held, a bar's actions while
  // it is held, and the second press of the double click that follows it end there
  // too; the view asks here before it takes a second press as a press of its own.
  bool turnedAway(const Control& c) const { return refused_ == &c; }
  // A second click on the same control: Click, then DblClick.
  bool dblClick(Control& c);
  // The second press of a real double click, whose first press and release already
  // clicked: only DblClick. A list box double-clicks only with an entry selected.
  bool secondClick(Control& c);
  // A left button going down and coming up apart, as a real mouse does: press moves
  // the focus (focusable kinds) and raises MouseDown; release raises MouseUp and
  // then clicks as click() does, but only when it is let go inside the control, on
  // the control pressed last, with no window switch since the press and the control
  // still there and usable. A label button shows itself pressed in between. A scroll
  // bar raises no mouse events and never clicks: its press only moves the focus, its
  // actions while it is held come as scroll(), and its release ends them.
  bool press(Control& c, int shift = 0, double x = 0, double y = 0);
  bool release(Control& c, bool inside = true, int shift = 0, double x = 0, double y = 0);
  // The left button in a text box, at the character position the view found under
  // the mouse: a press places the caret there (with Shift it extends the selection)
  // and then presses as press() does; moving with the button held after that press
  // extends the selection to the position; the second press of a double click
  // selects the word there and raises DblClick.
  bool pressAt(TextBox& t, int at, int shift = 0, double x = 0, double y = 0);
  bool dragTo(TextBox& t, int at);
  bool dblClickAt(TextBox& t, int at);
  bool mouseDown(Control& c, int button = kLeftButton, int shift = 0, double x = 0, double y = 0);
  bool mouseUp(Control& c, int button = kLeftButton, int shift = 0, double x = 0, double y = 0);
  bool mouseMove(Control& c, int button = 0, int shift = 0, double x = 0, double y = 0);
  bool formMouseDown(Form& f, int button = kLeftButton, int shift = 0, double x = 0, double y = 0);
  bool formMouseMove(Form& f, int button = 0, int shift = 0, double x = 0, double y = 0);

  // Moves the focus to the control as a click on it would (LostFocus, GotFocus): a
  // text box keeps its caret where it is. key() and type() focus so too.
  bool focus(Control& c);

  // One key on the focused control (the control is focused first). Enter on a list
  // box with entries and none chosen first chooses the first, as Down does. Then
  // KeyDown; unless cancelled and unless the window switched, KeyPress for keys that
  // make a character (Enter 13, Backspace 8, Escape 27, printable ASCII; none with Ctrl or
  // Alt held, so a chord types nothing); unless cancelled,
  // the key's effect on the control (a text box edits its text, a list box moves its
  // selection with the arrow keys and, when it chooses on Enter, clicks on Enter, a
  // scroll bar moves with arrows and pages, a check box toggles on Space, a command
  // button clicks on Space or Enter, as does a text box that opens a list
  // (TextBox::opensList), also on Alt+Down; Tab moves to the next tab stop, Shift+Tab
  // back); then KeyUp. In a text box Shift with an arrow,
  // Home or End extends the selection; Ctrl+A selects all, Ctrl+C (or Ctrl+Insert)
  // copies, Ctrl+X cuts, Ctrl+V pastes.
  bool key(Control& c, int keyCode, int shift = 0);
  // Types text character by character as a keyboard does: for each character
  // KeyDown (letters as their upper-case code with Shift for capitals, digits as
  // their code, ASCII punctuation by the code of its key on a US layout, e.g. "." as
  // 190, others as kKeyProcess), KeyPress with the character's code point, the edit
  // with Change, KeyUp. A line feed types Enter, a tab Tab. Each character goes to
  // the control that has the focus at that moment (a handler may move it). Stops
  // when a key switches windows or ends the program. A number box (TextBox::numeric)
  // gets a full-width figure as the key and character of its ASCII form.
  bool type(Control& c, const std::string& text);

  // Selects entry i of a list box as a mouse click on it (focus, Click).
  bool pick(ListBox& l, int i);
  // Moves a scroll bar's thumb to value v (focus, Change). While the bar is held after
  // press(), this is one of its actions (an arrow's repeat, the thumb let go): one of a
  // press turned away does nothing.
  bool scroll(ScrollBar& s, int v);
  // Clicks a menu entry (no focus change).
  bool menu(Menu& m);
  // Closing a window through its frame: the window's CloseRequest when it has one,
  // else a click on its exit command that shows and is enabled now (nothing when
  // none does, as in a message mode).
  bool close(Form& f);

 private:
  struct Watch;
  bool usable(Control& c) const;
  // The mouse's focus move before its button events: false when they end there (the
  // window switched, the control went or cannot be used, or the box left refused its
  // value and kept the keys).
  bool reach(Control& c, const Watch& w);
  // A press places a box's caret before its focus move: when the box left turns the
  // press away, the clicked box's selection is put back as it was.
  void putBackSelection(TextBox& t, int anchor, int caret);
  // What a click does once the mouse events are through (toggle, set, Click).
  void clickAction(Control& c);
  // One key on c: KeyDown, KeyPress for a character ch (0: none), the effect, KeyUp.
  bool stroke(Control& c, int keyCode, int shift, char32_t ch);
  void effect(Control& c, int keyCode, int shift, char32_t ch, bool character);
  Application& app_;
  // The last press(): compared by address only, never followed, so a control
  // unloaded since then is harmless.
  const Control* pressed_ = nullptr;
  unsigned pressedSwitches_ = 0;
  // The control of the last press that the box left turned away (turnedAway), by
  // address only.
  const Control* refused_ = nullptr;
};

}  // namespace plat
