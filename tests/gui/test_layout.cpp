// Every window of the program in every mode the window tour reaches, shown in the Qt
// view offscreen and checked with Qt's font metrics: controls inside their window
// and frame, no texts piled on one another, every text fitting its control, and an
// exit on screen.
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "gui/layout_check.h"
#include "gui/qt/qt_view.h"
#include "gui/qt_test_app.h"
#include "gui/window_tour.h"
#include "support/temp_dir.h"

namespace {

// Findings that are the design, each with why.
struct Designed {
  const char* window;   // the window's name
  const char* control;  // as the check names it; "*" stands for any text
  const char* what;
  const char* why;
};
const Designed kDesigned[] = {
    // The voucher grid's "…" pick marks sit at the right edge of their rows' cells,
    // in the lower corner, small enough to leave the cell's text in view.
    {"qor4", "wd31", "cut", "pick mark"}, {"qor4", "wd32", "cut", "pick mark"}, {"qor4", "wd33", "cut", "pick mark"},
    {"qor4", "wd34", "cut", "pick mark"}, {"qor4", "wd35", "cut", "pick mark"}, {"qor4", "wb61", "cut", "pick mark"},
    {"qor4", "wb62", "cut", "pick mark"}, {"qor4", "wb63", "cut", "pick mark"}, {"qor4", "wb64", "cut", "pick mark"},
    {"qor4", "wb65", "cut", "pick mark"}, {"qor4", "wc91", "cut", "pick mark"}, {"qor4", "wc92", "cut", "pick mark"},
    {"qor4", "wc93", "cut", "pick mark"}, {"qor4", "wc94", "cut", "pick mark"}, {"qor4", "wc95", "cut", "pick mark"},
    // The voucher window's pick lists open over the grid while a cell asks for them
    // and close with the pick.
    {"qor4", "*/Li3", "overlap", "pick list"}, {"qor4", "Li3/*", "overlap", "pick list"},
    {"qor4", "*/Li4", "overlap", "pick list"}, {"qor4", "Li4/*", "overlap", "pick list"},
    {"qor4", "*/Li5", "overlap", "pick list"}, {"qor4", "Li5/*", "overlap", "pick list"},
    // The month-end close's warning has no exit of its own: the first move of the
    // mouse over it asks whether to close, and No returns to the main window.
    {"qor4", "qor4", "no-exit", "the close asks"},
    // The inventory detail table's columns and totals have fixed positions and
    // widths that touch their neighbours by a few pixels; their texts stay clear.
    {"qor14", "wq19/wq22", "overlap", "fixed totals"},
    {"qor14", "wq22/wq20", "overlap", "fixed totals"},
    // The document title's two rule labels lie one over the other, so that their
    // rule characters make a double line.
    {"qor14", "wa37/wa38", "overlap", "double rule"},
    // The detail table's rows stand in its fixed columns like its heads.
    {"qor14", "wq1(*)/wq2(*)", "overlap", "fixed columns"},
    {"qor14", "wq3(*)/wq4(*)", "overlap", "fixed columns"},
    // The wage table's date reads as one: "2009年 3月".
    {"qor10", "Lc32/Label5", "touching", "year and 年"},
    {"qor10", "lc33/Label6", "touching", "month and 月"},
};



bool designed(const std::string& window, const guitour::LayoutProblem& p) {
  for (const Designed& d : kDesigned)
    if (window == d.window && fnmatch(d.control, p.control.c_str(), 0) == 0 && p.what == d.what) return true;
  return false;
}

// The module windows: fixed assets (qor11), inventory (qor14, qor15) and payroll
// (qor7, qor10).
bool moduleWindow(const std::string& name) {
  return name == "qor7" || name == "qor10" || name == "qor11" || name == "qor14" || name == "qor15";
}

// Walks the tour once and checks every stop whose window the filter takes.
std::set<std::string> checkStops(const std::function<bool(const std::string&)>& takes, int& stops) {
  guitest::qtApp();
  TempDir dir("ostrana-layout-");
  CurrentDir cd(dir.path());
  std::set<std::string> windows;
  guitour::tour([&](const guitour::Stop& s) {
    if (!takes(s.form.name())) return;
    ++stops;
    windows.insert(s.form.name());
    // The window the user sees is the one the tour checks.
    QWidget* w = s.view.window(s.form);
    ASSERT_NE(w, nullptr) << s.label;
    EXPECT_TRUE(w->isVisible()) << s.label;
    for (const guitour::LayoutProblem& p : guitour::checkLayout(s.form))
      if (!designed(s.form.name(), p)) ADD_FAILURE() << s.label << ": " << p.text();
  });
  return windows;
}

TEST(LayoutTest, EveryWindowInEveryModeFitsItsScreen) {
  int stops = 0;
  const std::set<std::string> windows = checkStops([](const std::string& w) { return !moduleWindow(w); }, stops);
  // The walk reached the login, the main window and every accounting window.
  for (const char* name : {"qor1", "qor2", "qor3", "qor4", "qor5", "qor6", "qor8", "qor9", "qor12", "qor13"})
    EXPECT_TRUE(windows.count(name)) << name;
  EXPECT_GT(stops, 80);
}

TEST(LayoutTest, ModuleWindowsFitTheirScreens) {
  int stops = 0;
  const std::set<std::string> windows = checkStops(moduleWindow, stops);
  for (const char* name : {"qor7", "qor10", "qor11", "qor14", "qor15"}) EXPECT_TRUE(windows.count(name)) << name;
  EXPECT_GT(stops, 40);
}

}  // namespace
