// Message boxes and input boxes answered from a script. Answers are queued in the
// order the dialogs will come; a dialog with no answer queued, or of another kind
// than the next answer, is a failure (the dialog then gets a cancelling answer), and
// so is an answer left over at the end. Every dialog shown is recorded.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

class ScriptedDialogs : public plat::Dialogs {
 public:
  struct Shown {
    bool inputBox = false;
    std::string prompt, title;
    int style = 0;            // message box
    std::string defaultText;  // input box
    bool numeric = false;     // input box for a number, a day or a month
    int answer = 0;           // the button given (message box); 0 when killed while open
    std::string text;         // the text given (input box)
  };
  struct Answer {
    bool inputBox = false;
    int button = 0;      // message box: plat::vbYes ...
    std::string text;    // input box; "" with cancel
    bool cancel = false;
    bool kill = false;   // the program is killed while the box is open
    int line = 0;        // where a scenario queued it, 0 elsewhere
  };
  using FailureHandler = std::function<void(const std::string&)>;

  // Failures go to GoogleTest (ADD_FAILURE) unless another handler is set.
  ScriptedDialogs();
  // An answer still queued fails.
  ~ScriptedDialogs() override;

  void setFailureHandler(FailureHandler h) { onFailure_ = std::move(h); }

  // The next message box gets this button (plat::vbYes, vbNo, vbOK, vbCancel).
  void answer(int button, int line = 0);
  // The next input box gets this text, or is cancelled.
  void input(const std::string& text, int line = 0);
  void cancelInput(int line = 0);
  // The next message box is never answered: the program is killed while it is open
  // (the box is recorded, then plat::Killed is thrown).
  void killWhileOpen();

  int msgBox(const std::string& prompt, int style, const std::string& title) override;
  // A numeric box takes the answer as a user's typing of it, full-width figures as ASCII.
  std::string inputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText, bool numeric = false) override;

  const std::vector<Shown>& shown() const { return shown_; }
  // The last message box / input box shown, nullptr when none.
  const Shown* lastMsgBox() const;
  const Shown* lastInputBox() const;
  const std::deque<Answer>& pending() const { return queue_; }

  // Fails for every answer still queued and drops them.
  void checkDone();
  // Drops the answers still queued without failing (the program was killed before
  // it asked).
  void dropPending() { queue_.clear(); }

  static std::string buttonName(int button);
  static std::string buttonsOf(int style);

 private:
  void fail(const std::string& what);

  std::deque<Answer> queue_;
  std::vector<Shown> shown_;
  FailureHandler onFailure_;
};
