#include "common/pop_up.h"

#include <algorithm>

void PopUpReturn::remember(const plat::Form& window, plat::Control* own) {
  plat::Control* c = window.app().focused();
  control_ = c && &c->form() == &window ? c : nullptr;
  own_ = own;
}

void PopUpReturn::remember(plat::Control& c, plat::Control* own) {
  control_ = &c;
  own_ = own;
}

bool PopUpReturn::giveBack(plat::Control& popUp, plat::Control* first, plat::Control* second) {
  const auto& controls = popUp.form().controls();
  // Compared by address first: an element unloaded since the pop-up opened is not followed.
  auto here = [&](plat::Control* c) {
    return c && c != &popUp && std::find(controls.begin(), controls.end(), c) != controls.end();
  };
  plat::Control* to = here(first) ? first : here(second) ? second : nullptr;
  control_ = own_ = nullptr;
  wentTo_ = to;
  // The keys move before the pop-up hides, so that hiding does not send them on.
  if (to) to->setFocus();
  popUp.setVisible(false);
  return to != nullptr;
}

bool PopUpReturn::close(plat::Control& popUp) { return giveBack(popUp, control_, own_); }

bool PopUpReturn::closeByChoice(plat::Control& popUp, bool taken) {
  if (popUp.form().app().focusQueued()) {
    // What is remembered stays: the choice may have opened the next pop-up, which
    // gives the keys back there.
    wentTo_ = nullptr;
    popUp.setVisible(false);
    return false;
  }
  return taken ? giveBack(popUp, own_, control_) : close(popUp);
}

bool PopUpReturn::closeOnLeave(plat::Control& popUp, int& keyCode) {
  if (keyCode != plat::kKeyEscape && keyCode != plat::kKeyTab) return false;
  keyCode = 0;
  close(popUp);
  return true;
}
