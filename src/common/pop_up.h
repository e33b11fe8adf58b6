// A pop-up list or editor over a window: Esc closes it, takes nothing, and gives the
// keys back to the control that held them when it opened; a choice gives them back
// so too, unless the window's own rule moves them on.
#pragma once

#include "platform/forms/forms.h"

class PopUpReturn {
 public:
  // The control that holds the keys now, when it is on this window.
  void remember(const plat::Form& window);
  // A control named by the opener: the one whose leaving opened the pop-up.
  void remember(plat::Control& c);
  // Hides the pop-up; the keys go back to the control remembered, when it is still
  // there to take them, else where hiding sends them.
  void close(plat::Control& popUp);
  // Hides the pop-up after a choice in it: the keys go back as close() gives them,
  // unless the choice already sent them on (to the next box, another list, an
  // editor), which then has its way. True when they were given back.
  bool closeByChoice(plat::Control& popUp);
  // A key on the pop-up: Esc closes it and is used up (true); other keys pass.
  bool closeOnEscape(plat::Control& popUp, int& keyCode);
  // The control the keys go back to; compare it by address only.
  const plat::Control* remembered() const { return control_; }

 private:
  plat::Control* control_ = nullptr;
};
