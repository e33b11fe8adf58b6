// Message boxes and input boxes behind an interface, so that the program shows Qt
// dialogs and the tests answer from a script.
#pragma once

#include <string>

namespace plat {

// The program's title: the caption of its login and main windows, and the title of a
// message or input box given none.
inline constexpr const char* kProgramTitle = "Ostrana";

// Buttons and default button of a message box (add them up).
enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton1 = 0,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
};

enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Returns the button pressed. No LostFocus is raised by showing it.
  virtual int msgBox(const std::string& prompt, int style, const std::string& title) = 0;
  // Returns the text entered, "" when cancelled. A numeric box asks for a number, a
  // day or a month, and takes full-width figures as a number box does (halfWidthFigure).
  virtual std::string inputBox(const std::string& prompt, const std::string& title,
                               const std::string& defaultText, bool numeric = false) = 0;
};

}  // namespace plat
