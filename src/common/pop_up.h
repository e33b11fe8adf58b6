// A pop-up list or editor over a window. Left without a choice (Esc, Tab, Shift+Tab)
// it hides, takes nothing, and gives the keys back to the control that held them
// when it opened; after a choice they go to the box the pop-up sets, however it was
// opened, unless the window's own rule moves them on.
#pragma once

#include "platform/forms/forms.h"

class PopUpReturn {
 public:
  // The control that holds the keys now, when it is on this window; `own` is the box
  // the pop-up sets (none: a choice gives the keys back as leaving does).
  void remember(const plat::Form& window, plat::Control* own = nullptr);
  // A control named by the opener: the one that stands for the keys' place when the
  // pop-up opened (a grid's cell when its arrow was clicked, say).
  void remember(plat::Control& c, plat::Control* own = nullptr);
  // Hides the pop-up taking nothing; the keys go back to the control remembered, when
  // it is still there to take them (else to the own box, else where hiding sends
  // them). True when they were given back.
  bool close(plat::Control& popUp);
  // Hides the pop-up after a choice in it: the keys go to its own box, unless the
  // choice already sent them on (to the next box, another list, an editor), which
  // then has its way. True when they were given back. A choice that took nothing
  // (Enter on an empty list) gives them back as leaving does.
  bool closeByChoice(plat::Control& popUp, bool taken = true);
  // A key on the pop-up: Esc, Tab and Shift+Tab close it and are used up (true);
  // other keys pass.
  bool closeOnLeave(plat::Control& popUp, int& keyCode);
  // The control the last close gave the keys to; compare it by address only.
  const plat::Control* keysWentTo() const { return wentTo_; }

 private:
  bool giveBack(plat::Control& popUp, plat::Control* first, plat::Control* second);
  plat::Control* control_ = nullptr;
  plat::Control* own_ = nullptr;
  const plat::Control* wentTo_ = nullptr;
};
