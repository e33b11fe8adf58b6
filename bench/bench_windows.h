// The windows a user opens most on full books, opened through the main menu: headless
// (the forms model alone) and with a view attached (the Qt front end on the offscreen
// platform, bench/qt), so that the view's own share of the wait shows against the
// same window without it, in the same run.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_run.h"
#include "bench/bench_session.h"

namespace bench {

// A view for the program: attached before the start, as the program attaches its
// own. settle runs what the view left for later after a command (layout, painting)
// until nothing is left: what the user waits for before the window stands whole.
// shows tells whether the view shows the window's lists as the model holds them.
struct ViewUnderTest {
  Session::Attach attach;
  std::function<void()> settle;
  std::function<bool(plat::Form& window, std::string& note)> shows;
};

// One window: the row's name, the main menu's entry and the window it opens, whether
// it opens on the posted books, what a user does first (a module's password), and
// the check of what it lists against the month.
struct WindowOpen {
  const char* title;
  const char* entry;
  const char* form;
  bool posted;
  std::function<void(Session&)> before;
  std::function<bool(Session&, const Month&, std::string& note)> lists;
};
const std::vector<WindowOpen>& windowsOpened();

// Opens the window on the books of the current directory: only the menu command is
// timed, up to the window shown and, with a view, settled.
Result openWindow(const Month& month, const WindowOpen& w, const ViewUnderTest* view);

// Each window opened on a fresh copy of the books in the folder (unposted), or of
// those books posted: the windows' titles and results, for the tests.
std::vector<std::pair<std::string, Result>> openEachWindow(const Month& month, const std::string& books,
                                                           const ViewUnderTest* view);

}  // namespace bench
