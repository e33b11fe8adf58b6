#include "common/pop_up.h"

#include <algorithm>

void PopUpReturn::remember(const plat::Form& window) {
  plat::Control* c = window.app().focused();
  control_ = c && &c->form() == &window ? c : nullptr;
}

void PopUpReturn::remember(plat::Control& c) { control_ = &c; }

void PopUpReturn::close(plat::Control& popUp) {
  const auto& controls = popUp.form().controls();
  // Compared by address first: an element unloaded since the pop-up opened is not followed.
  if (control_ && control_ != &popUp && std::find(controls.begin(), controls.end(), control_) != controls.end())
    control_->setFocus();
  control_ = nullptr;
  popUp.setVisible(false);
}

bool PopUpReturn::closeByChoice(plat::Control& popUp) {
  if (popUp.form().app().focusQueued()) {
    popUp.setVisible(false);
    return false;
  }
  close(popUp);
  return true;
}

bool PopUpReturn::closeOnEscape(plat::Control& popUp, int& keyCode) {
  if (keyCode != plat::kKeyEscape) return false;
  keyCode = 0;
  close(popUp);
  return true;
}
