// A walk through every window of the program in the Qt view, offscreen, on books at
// their widest values (widest_books.h): the login window, then every command of the
// main menu, each from a fresh start of the program on the same books, once with the
// module password still to give and once with it given, then the screens behind a
// window's first screen (a voucher corrected, a ledger after a pick, ...). The
// screenshot tool and the layout test both take it.
#pragma once

#include <functional>
#include <string>

#include "gui/qt/qt_view.h"
#include "platform/forms/forms.h"

namespace guitour {

struct Stop {
  // "<window>_<command>[_<screen>]", e.g. "qor15_cd641", "qor2_cd641_locked" or
  // "qor5_cd44_detail".
  std::string label;
  plat::Application& app;
  gui::QtView& view;
  plat::Form& form;  // the visible window
};

// Runs in the current directory (its data folder is made there). A command whose
// window is the main window again (it only asked or did its work there) still
// stops, as the main window in that state.
void tour(const std::function<void(const Stop&)>& visit);

}  // namespace guitour
