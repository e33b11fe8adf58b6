#include "common/report_form.h"

void ReportForm::printAt(double x, double y, const std::vector<plat::PrintItem>& pieces) {
  app().printer().printAt(x, y, pieces);
}

void ReportForm::reportType() {
  plat::Printer& p = app().printer();
  p.setFontName("宋体");
  p.setFontItalic(false);
  p.setDrawWidth(1);
}
