#include "common/pop_up.h"

#include <algorithm>

void PopUpReturn::name(const plat::Form& window, plat::Control* c, plat::Control* own) {
  const plat::Application& app = window.app();
  control_ = c;
  own_ = own;
  namedFrom_ = app.focused();
  namedAt_ = app.actionSerial();
}

void PopUpReturn::remember(const plat::Form& window, plat::Control* own) {
  plat::Control* c = window.app().focused();
  name(window, c && &c->form() == &window ? c : nullptr, own);
}

void PopUpReturn::remember(plat::Control& c, plat::Control* own) { name(c.form(), &c, own); }

plat::Control* PopUpReturn::keysPlace(const plat::Control& popUp) const {
  const plat::Application& app = popUp.form().app();
  // Without the keys the pop-up has only the opener's word.
  if (!plat::within(app.focused(), &popUp)) return control_;
  // The opener's word is for the move it asked for: a leave rule that showed the
  // pop-up while a click kept the keys elsewhere says nothing of a later action that
  // gives them to it, nor an opening of one that already held them.
  if (app.keysTakenIn() == namedAt_ && app.keysCameFrom() == namedFrom_) return control_;
  return app.keysCameFrom();
}

bool PopUpReturn::giveBack(plat::Control& popUp, std::initializer_list<plat::Control*> candidates) {
  const plat::Form& window = popUp.form();
  const auto& controls = window.controls();
  // Compared by address first: an element unloaded since is not followed. A hidden
  // pop-up that handed the keys on (a list whose choice opened this one) takes none.
  auto takes = [&](plat::Control* c) {
    return c && std::find(controls.begin(), controls.end(), c) != controls.end() && !plat::within(c, &popUp) &&
           window.app().focusable(*c);
  };
  auto it = std::find_if(candidates.begin(), candidates.end(), takes);
  plat::Control* to = it != candidates.end() ? *it : nullptr;
  control_ = own_ = nullptr;
  namedFrom_ = nullptr;
  wentTo_ = to;
  // The keys move before the pop-up hides, so that hiding does not send them on.
  if (to) to->setFocus();
  popUp.setVisible(false);
  return to != nullptr;
}

bool PopUpReturn::close(plat::Control& popUp) { return giveBack(popUp, {keysPlace(popUp), control_, own_}); }

bool PopUpReturn::closeByChoice(plat::Control& popUp, bool taken) {
  if (popUp.form().app().focusQueued()) {
    // What is remembered stays: the choice may have opened the next pop-up, which
    // gives the keys back there.
    wentTo_ = nullptr;
    popUp.setVisible(false);
    return false;
  }
  return taken ? giveBack(popUp, {own_, keysPlace(popUp), control_}) : close(popUp);
}

bool PopUpReturn::closeOnLeave(plat::Control& popUp, int& keyCode) {
  if (keyCode != plat::kKeyEscape && keyCode != plat::kKeyTab) return false;
  keyCode = 0;
  close(popUp);
  return true;
}
