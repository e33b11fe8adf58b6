/*
 * Queues scripted answers and hands them out to the dialogs the program opens. answer, input,
 * cancelInput and killWhileOpen push Answers onto a queue. Each msgBox or inputBox pops the front
 * one, checks its kind and button against the dialog, records a Shown entry and returns the
 * answer. A dialog that finds nothing usable still returns the cancelling button or empty text, so
 * the program under test goes on after the failure is reported. checkDone, which the destructor
 * also runs, reports the leftovers through fail.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/text.h"

namespace {

// The buttons a style offers, and the answer a dialog gets that nobody answers:
// the one that changes nothing.
std::vector<int> buttons(int style) {
  // Only the low three bits of the style pick the button set; any other value there falls to the
  // default and offers just OK.
  switch (style & 7) {
    case plat::vbOKCancel: return {plat::vbOK, plat::vbCancel};
    case plat::vbYesNoCancel: return {plat::vbYes, plat::vbNo, plat::vbCancel};
    case plat::vbYesNo: return {plat::vbYes, plat::vbNo};
    default: return {plat::vbOK};
  }
}

// The answer given whenever the script cannot answer: Cancel where the style has one, else No,
// else OK.
int cancellingButton(int style) {
  switch (style & 7) {
    case plat::vbOKCancel:
    case plat::vbYesNoCancel: return plat::vbCancel;
    case plat::vbYesNo: return plat::vbNo;
    default: return plat::vbOK;
  }
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

std::string describe(const ScriptedDialogs::Answer& a) {
  std::string s = a.inputBox ? (a.cancel ? "input cancel" : "input " + quoted(a.text))
                  : a.kill   ? std::string("kill while open")
                             : "answer " + ScriptedDialogs::buttonName(a.button);
  if (a.line > 0) s += " (line " + std::to_string(a.line) + ")";
  return s;
}

}  // namespace

ScriptedDialogs::ScriptedDialogs() {
  // ADD_FAILURE records the failure without stopping the test, so the dialog still returns an
  // answer afterwards.
  onFailure_ = [](const std::string& what) { ADD_FAILURE() << what; };
}

// If the handler was replaced, leftover answers go to it here, so it must still be callable when
// this object is destroyed.
ScriptedDialogs::~ScriptedDialogs() { checkDone(); }

void ScriptedDialogs::fail(const std::string& what) {
  // With an empty handler, failures are dropped without a report.
  if (onFailure_) onFailure_(what);
}

std::string ScriptedDialogs::buttonName(int button) {
  switch (button) {
    case plat::vbOK: return "ok";
    case plat::vbCancel: return "cancel";
    case plat::vbYes: return "yes";
    case plat::vbNo: return "no";
    // Codes other than the four known buttons print as their number.
    default: return std::to_string(button);
  }
}

std::string ScriptedDialogs::buttonsOf(int style) {
  std::string s;
  // Joins the names with slashes, e.g. yes/no/cancel for a Yes-No-Cancel style.
  for (int b : buttons(style)) s += (s.empty() ? "" : "/") + buttonName(b);
  return s;
}

void ScriptedDialogs::answer(int button, int line) {
  Answer a;
  a.button = button;
  a.line = line;
  queue_.push_back(a);
}

void ScriptedDialogs::input(const std::string& text, int line) {
  Answer a;
  a.inputBox = true;
  a.text = text;
  a.line = line;
  queue_.push_back(a);
}

void ScriptedDialogs::cancelInput(int line) {
  Answer a;
  a.inputBox = true;
  a.cancel = true;
  a.line = line;
  queue_.push_back(a);
}

// No line is stored for this answer, so its description never carries a line number.
void ScriptedDialogs::killWhileOpen() {
  Answer a;
  a.kill = true;
  queue_.push_back(a);
}

int ScriptedDialogs::msgBox(const std::string& prompt, int style, const std::string& title) {
  Shown s;
  s.prompt = prompt;
  s.title = title;
  s.style = style;
  // Starts as the cancelling answer, so every failure path below returns that.
  s.answer = cancellingButton(style);
  const std::string what = "message box " + quoted(prompt) + " (title " + quoted(title) + ", buttons " +
                           buttonsOf(style) + ")";
  if (queue_.empty()) {
    fail(what + " came with no answer queued");
  } else if (queue_.front().inputBox) {
    fail(what + " came where an input box was expected for " + describe(queue_.front()));
    // The wrong-kind answer is consumed, so the next dialog is matched against the answer after it
    // rather than failing again on this one.
    queue_.pop_front();
  } else {
    const Answer a = queue_.front();
    queue_.pop_front();
    // The box is recorded with answer 0 before the throw, so lastMsgBox still finds it although
    // msgBox never returns.
    if (a.kill) {
      s.answer = 0;  // none given
      shown_.push_back(s);
      throw plat::Killed{};
    }
    bool fits = false;
    // An answer naming a button the style lacks is still consumed but fails, and the box keeps the
    // cancelling answer.
    for (int b : buttons(style)) fits = fits || b == a.button;
    if (fits) s.answer = a.button;
    else fail(what + " has no button " + buttonName(a.button) + " for " + describe(a));
  }
  shown_.push_back(s);
  return s.answer;
}

std::string ScriptedDialogs::inputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText, bool numeric) {
  Shown s;
  s.inputBox = true;
  s.numeric = numeric;
  s.prompt = prompt;
  s.title = title;
  s.defaultText = defaultText;
  const std::string what = "input box " + quoted(prompt) + " (title " + quoted(title) + ")";
  if (queue_.empty()) {
    fail(what + " came with no answer queued");
  } else if (!queue_.front().inputBox) {
    fail(what + " came where a message box was expected for " + describe(queue_.front()));
    queue_.pop_front();
  } else {
    const Answer a = queue_.front();
    queue_.pop_front();
    // A cancelled answer leaves the text empty, and that is what the caller gets; for a numeric
    // box both the record and the result hold the converted text.
    if (!a.cancel) s.text = numeric ? plat::halfWidthFigures(a.text) : a.text;
  }
  shown_.push_back(s);
  return s.text;
}

// Searches newest first; the pointer points into shown_, so recording another dialog can
// invalidate it.
const ScriptedDialogs::Shown* ScriptedDialogs::lastMsgBox() const {
  for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
    if (!it->inputBox) return &*it;
  return nullptr;
}

const ScriptedDialogs::Shown* ScriptedDialogs::lastInputBox() const {
  for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
    if (it->inputBox) return &*it;
  return nullptr;
}

// Reports one failure per leftover answer in queue order and empties the queue, so a later call
// (as from the destructor) reports nothing more.
void ScriptedDialogs::checkDone() {
  while (!queue_.empty()) {
    const Answer a = queue_.front();
    queue_.pop_front();
    fail(describe(a) + " was never asked for");
  }
}
