/*
 * Binds the frame, prompt and box to the six-character rules: entries are fixed to kLength before
 * comparison, and every path that opens, reads or hides the box empties it.
 */
#include "common/password_frame.h"

#include "platform/text.h"

PasswordFrame::PasswordFrame(plat::Control& frame, plat::Label* title, plat::Label& prompt,
                             plat::TextBox& box)
    : frame_(frame), title_(title), prompt_(prompt), box_(box) {
  box_.setPasswordChar(kMask);
  box_.setMaxLength(static_cast<int>(kLength));
  // What fits the six bytes of the stored password, so a password taken once is
  // taken again when typed the same way.
  box_.setMaxBytes(static_cast<int>(kLength));
}

std::string PasswordFrame::asEntry(const std::string& text) { return plat::fixedText(text, kLength); }

bool PasswordFrame::matches(const std::string& entry, const std::string& stored) {
  // Both sides are padded, so a typed "ab" matches a stored "ab" followed by four blanks.
  return asEntry(entry) == asEntry(stored);
}

std::string PasswordFrame::blank() { return plat::spaces(kLength); }

void PasswordFrame::open(const std::string& title, const std::string& prompt) {
  frame_.setVisible(true);
  if (title_) title_->setCaption(title);
  prompt_.setCaption(prompt);
  // The box is emptied before focus, so nothing typed on an earlier opening is still there.
  clear();
  box_.setFocus();
}

std::string PasswordFrame::entry() const { return asEntry(box_.text()); }

std::string PasswordFrame::takeEntry() {
  std::string e = entry();
  clear();
  return e;
}

bool PasswordFrame::check(const std::string& stored) {
  // The entry is taken before the result is known, so a mismatch leaves an empty box for the
  // retry.
  const bool ok = matches(takeEntry(), stored);
  if (!ok) box_.setFocus();
  return ok;
}

void PasswordFrame::askNew() {
  prompt_.setFontBold(true);
  // The prompt stays bold until normalPrompt; open does not reset its weight.
  prompt_.setCaption(kAskNew);
  box_.setFocus();
}

void PasswordFrame::normalPrompt() { prompt_.setFontBold(false); }

void PasswordFrame::hide() {
  frame_.setVisible(false);
  clear();
}

void PasswordFrame::clear() { box_.setText(""); }
