// Every window of the program in every mode the window tour reaches, shown in the Qt
// view offscreen and checked with Qt's font metrics: controls inside their window
// and frame, no texts piled on one another, every text fitting its control, and an
// exit on screen.
#include <gtest/gtest.h>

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
  const char* control;  // as the check names it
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
    // The inventory detail table's columns and totals have fixed positions and
    // widths that touch their neighbours by a few pixels; their texts stay clear.
    {"qor14", "wqHead(1)/wqHead(2)", "overlap", "fixed columns"},
    {"qor14", "wqHead(3)/wqHead(4)", "overlap", "fixed columns"},
    {"qor14", "wq19/wq22", "overlap", "fixed totals"},
    {"qor14", "wq22/wq20", "overlap", "fixed totals"},
    // The document title's two rule labels lie one over the other, so that their
    // rule characters make a double line.
    {"qor14", "wa37/wa38", "overlap", "double rule"},
};



bool designed(const std::string& window, const guitour::LayoutProblem& p) {
  for (const Designed& d : kDesigned)
    if (window == d.window && p.control == d.control && p.what == d.what) return true;
  return false;
}

TEST(LayoutTest, EveryWindowInEveryModeFitsItsScreen) {
  guitest::qtApp();
  TempDir dir("ostrana-layout-");
  CurrentDir cd(dir.path());
  std::set<std::string> windows;
  int stops = 0;
  guitour::tour([&](const guitour::Stop& s) {
    ++stops;
    windows.insert(s.form.name());
    // The window the user sees is the one the tour checks.
    QWidget* w = s.view.window(s.form);
    ASSERT_NE(w, nullptr) << s.label;
    EXPECT_TRUE(w->isVisible()) << s.label;
    for (const guitour::LayoutProblem& p : guitour::checkLayout(s.form))
      if (!designed(s.form.name(), p)) ADD_FAILURE() << s.label << ": " << p.text();
  });
  // The walk reached the login, the main window and every module's windows (the
  // voucher browser only opens on books with vouchers).
  for (const char* name : {"qor1", "qor2", "qor3", "qor4", "qor5", "qor6", "qor7", "qor9", "qor10", "qor11",
                           "qor12", "qor13", "qor14", "qor15"})
    EXPECT_TRUE(windows.count(name)) << name;
  EXPECT_GT(stops, 100);
}

}  // namespace
