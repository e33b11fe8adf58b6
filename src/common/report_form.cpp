/*
 * Sets printer type and places items for reports. The free functions act on the printer they are
 * given, while ReportForm's members reach the application's printer through app().
 */
#include "common/report_form.h"

#include <algorithm>

#include "platform/dialogs.h"

// The two blank lines print before the font changes, so they use the type already in force.
void titleLead(plat::Printer& p) {
  p.print({" "});
  p.print({" "});
  p.setFontName("宋体");
  p.setFontItalic(false);
  p.setFontBold(true);
  p.setFontSize(16);
}

void titleType(plat::Printer& p, int drawWidth) {
  p.setFontName("宋体");
  p.setFontItalic(false);
  p.setFontUnderline(false);
  p.setDrawWidth(drawWidth);
  p.setFontBold(true);
  p.setFontSize(16);
}

void printItemsAt(plat::Printer& p, double x, double y, const std::vector<plat::PrintItem>& items, bool endLine) {
  p.setCurrentX(x);
  p.setCurrentY(y);
  p.print(items, endLine);
}

void printItemsInside(plat::Printer& p, double x, double y, const std::vector<plat::PrintItem>& items) {
  // Only a right end past kPageWidth pulls x back. With a page width of 100, items 30 wide at x 80
  // print at 70, and at x 50 they stay at 50.
  printItemsAt(p, std::min(x, plat::Printer::kPageWidth - p.itemsWidth(items)), y, items);
}

void verticalRules(plat::Printer& p, std::span<const double> xs, double y1, double y2) {
  for (double x : xs) p.line(x, y1, x, y2);
}

void ReportForm::printAt(double x, double y, const std::vector<plat::PrintItem>& pieces) {
  app().printer().printAt(x, y, pieces);
}

bool ReportForm::askToPrint(const std::string& title, int defaultButton) {
  // Any answer but Yes returns false and leaves the document name unchanged.
  if (app().dialogs().msgBox("确实要打印吗？", plat::vbYesNo + defaultButton, title) != plat::vbYes) return false;
  app().printer().setDocumentName(title);
  return true;
}

void ReportForm::titleType() {
  plat::Printer& p = app().printer();
  p.setFontBold(true);
  p.setFontSize(16);
}

void ReportForm::bodyType() {
  plat::Printer& p = app().printer();
  p.setFontBold(false);
  p.setFontSize(9);
}

void ReportForm::reportType() {
  plat::Printer& p = app().printer();
  p.setFontName("宋体");
  p.setFontItalic(false);
  p.setDrawWidth(1);
}
