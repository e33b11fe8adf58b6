// Checks a window's layout as the Qt view shows it, with Qt's font metrics: every
// visible control inside the window's client area and inside its frame; no two
// visible controls that show text overlapping (unless one holds the other); no two
// labels side by side whose texts meet; no list under a box made after it; no
// frame lying over a control it does not hold; every visible caption and text
// fitting its control, every list entry its list; and an exit button on screen.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/forms.h"

class QWidget;

namespace guitour {

struct LayoutProblem {
  std::string what;     // "outside", "outside-frame", "overlap", "touching", "covered", "cut", "no-exit"
  std::string control;  // "name(i)", or "a/b" for a pair
  std::string detail;
  std::string text() const { return what + " " + control + ": " + detail; }
};

// The visible controls' problems, in the form's control order.
std::vector<LayoutProblem> checkLayout(const plat::Form& f);

// With OSTRANA_LAYOUT_SHOTS=FOLDER, keeps a picture of the window in FOLDER as
// NAME.png, to look at; else does nothing.
void keepShot(QWidget* window, const std::string& name);

}  // namespace guitour
