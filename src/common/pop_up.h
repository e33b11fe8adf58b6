// A pop-up list or editor over a window. Left without a choice (Esc, Tab, Shift+Tab)
// it hides, takes nothing, and gives the keys back to the control that held them
// when it last took them, however it took them (opened by a key, a click or a leave
// rule, or reached while it already showed); after a choice they go to the box the
// pop-up sets, however it was opened, unless the window's own rule moves them on.
#pragma once

#include <initializer_list>

#include "platform/forms/forms.h"

class PopUpReturn {
 public:
  // Said by the opener as it opens the pop-up. The control that holds the keys now,
  // when it is on this window; `own` is the box the pop-up sets (none: a choice gives
  // the keys back as leaving does).
  void remember(const plat::Form& window, plat::Control* own = nullptr);
  // A control named by the opener: the one that stands for the keys' place as the
  // pop-up opens (a grid's cell when its arrow was clicked, say). It stands only when
  // the pop-up takes the keys in the same user action, from the control that held
  // them as the opener spoke; given them later or from elsewhere, the pop-up gives
  // them back to where they came from.
  void remember(plat::Control& c, plat::Control* own = nullptr);
  // Hides the pop-up taking nothing; the keys go back to where they were when it took
  // them, when that control can still take them (else to the control remembered, else
  // to the own box, else where hiding sends them). True when they were given back.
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
  void name(const plat::Form& window, plat::Control* c, plat::Control* own);
  // Where leaving gives the keys back: the control they came from when the pop-up
  // took them, or the one the opener named for that move.
  plat::Control* keysPlace(const plat::Control& popUp) const;
  bool giveBack(plat::Control& popUp, std::initializer_list<plat::Control*> candidates);
  plat::Control* control_ = nullptr;
  plat::Control* own_ = nullptr;
  // Compared by address only: the control that held the keys when the opener named
  // control_, and the user action it named it in.
  const plat::Control* namedFrom_ = nullptr;
  unsigned namedAt_ = 0;
  const plat::Control* wentTo_ = nullptr;
};
