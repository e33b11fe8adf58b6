// A window that prints a report: its printing goes to the application's printer, and
// every page starts in the reports' type (宋体, upright, rules one unit wide).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/printer.h"

// A printed title's lead: two blank lines, then 宋体, upright, bold, 16 points.
void titleLead(plat::Printer& p);
// The type of a printed title that stands at its own place: 宋体, upright, not
// underlined, bold, 16 points, with rules drawWidth units wide.
void titleType(plat::Printer& p, int drawWidth = 1);
// The items placed at (x, y), joined with nothing between them; the line is ended
// when endLine.
void printItemsAt(plat::Printer& p, double x, double y, const std::vector<plat::PrintItem>& items,
                  bool endLine = false);
// The items at (x, y) as printItemsAt places them, moved left as far as needed for
// them to end inside the printable area: a head whose names run long keeps its last
// characters on the page.
void printItemsInside(plat::Printer& p, double x, double y, const std::vector<plat::PrintItem>& items);
// A vertical rule from y1 to y2 at each of the xs.
void verticalRules(plat::Printer& p, std::span<const double> xs, double y1, double y2);

class ReportForm : public plat::Form {
 public:
  using plat::Form::Form;

 protected:
  // Prints the pieces with the printer's current position set to (x, y).
  void printAt(double x, double y, const std::vector<plat::PrintItem>& pieces);
  // 宋体, not italic, solid rules one unit wide. (This printing layer has no further
  // job settings; its lines are always solid.)
  void reportType();
  // A title's type: bold, 16 points; and the body's after it: 9 points, not bold.
  void titleType();
  void bodyType();
  // "确实要打印吗？" under the title, Yes/No with the given default button; on Yes the
  // print job takes the title as its document name.
  bool askToPrint(const std::string& title, int defaultButton);
};
