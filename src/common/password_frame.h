// The common behaviour of every password prompt of the program: a masked box of at
// most six characters, the entry taken as six characters (cut or blank-padded) and
// compared exactly with the stored six-character password, and the two prompts of
// a password change. The prompt is not modal. Each window keeps its own controls
// and its own step of a change; this class only binds them to the shared rules.
#pragma once

#include <string>

#include "platform/forms/forms.h"

class PasswordFrame {
 public:
  static constexpr size_t kLength = 6;
  static constexpr const char* kMask = "*";
  static constexpr const char* kAskOld = "输入原密码";
  static constexpr const char* kAskNew = "输入新密码";

  // frame: the control that shows and hides the prompt; title may be null. The box is
  // masked and limited to six characters and six bytes here.
  PasswordFrame(plat::Control& frame, plat::Label* title, plat::Label& prompt, plat::TextBox& box);

  // A typed text as an entry: cut or blank-padded to six characters.
  static std::string asEntry(const std::string& text);
  // Whether an entry matches a stored password: both as six characters, exactly
  // (case and blanks count). An empty entry matches a blank password.
  static bool matches(const std::string& entry, const std::string& stored);
  // Six blanks: no password.
  static std::string blank();

  // Shows the frame with the given title and prompt, the box empty, and puts the focus
  // into the box. The prompt keeps its weight.
  void open(const std::string& title, const std::string& prompt);
  // The box's text as an entry, without touching the box.
  std::string entry() const;
  // The box's text as an entry; the box is emptied.
  std::string takeEntry();
  // Whether the box's text, taken and emptied, matches the stored password. On a
  // mismatch the focus goes back into the box.
  bool check(const std::string& stored);
  // After the old password matched: the prompt turns bold and asks for the new one.
  void askNew();
  // The prompt back to normal weight.
  void normalPrompt();
  // Hides the frame and empties the box.
  void hide();
  // Empties the box: a password typed and not submitted must not wait there for the
  // next person at the desk.
  void clear();

  plat::TextBox& box() const { return box_; }
  plat::Label& prompt() const { return prompt_; }

 private:
  plat::Control& frame_;
  plat::Label* title_;
  plat::Label& prompt_;
  plat::TextBox& box_;
};
