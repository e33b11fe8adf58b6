/*
 * Drives the password frame by commandCode: ask checks and unlocks, while change checks the old
 * password and then switches commandCode to newCode so that the next submit stores the entry.
 */
#include "common/module_password.h"

void ModulePassword::open(const std::string& askTitle, const std::string& changeTitle) {
  if (commandCode == askCode) {
    frame.open(askTitle, "管理员密码");
  } else {
    oldAccepted = 0;
    frame.open(changeTitle, PasswordFrame::kAskOld);
  }
}

void ModulePassword::step(bool submit) {
  // Any key under ask clears the unlock, so only a submit that matches leaves it at -1.
  if (commandCode == askCode) unlocked = 0;
  if (!submit) return;
  if (commandCode == askCode) {
    if (frame.check(stored.read())) {
      unlocked = -1;
      frame.hide();
      leave();
    }
  } else if (commandCode == newCode && oldAccepted == -1) {
    stored.write(frame.takeEntry());
    frame.normalPrompt();
    frame.hide();
    leave();
    oldAccepted = 0;
  } else if (commandCode == changeCode) {
    if (frame.check(stored.read())) {
      oldAccepted = -1;
      commandCode = newCode;
      frame.askNew();
    }
  }
}

void ModulePassword::cancel() {
  frame.hide();
  leave();
}
