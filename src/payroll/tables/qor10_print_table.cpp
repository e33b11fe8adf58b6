// The printed wage table: the page head, every table row as a ruled block of one to
// three lines with the page breaks of full pages, then the totals block and the
// signature footer of the last page. The caller starts the new page and ends the job.
#include "common/helpers.h"
#include "payroll/tables/qor10.h"
#include "platform/text.h"

namespace {

// Where amount column c (0 to 25, screen order) of a row is printed: the line of
// the block (0 to 2), the x and the field width.
struct PrintPlace {
  int line;
  int x;
  int width;
};

PrintPlace printPlace(int c, bool totals) {
  static constexpr int kItemX[] = {1160, 2040, 2920, 3800, 4680};
  static constexpr int kDeductionX[] = {6510, 7390, 8270};
  if (c == 0 && totals) return {0, 1120, 10};
  if (c < 15) return {c / 5, kItemX[c % 5], 9};
  if (c == 15) return {0, 5560, 10};
  if (c < 25) return {(c - 16) / 3, kDeductionX[(c - 16) % 3], 9};
  return {0, 9150, 10};
}

}  // namespace

void Qor10::printWageTable() {
  linePitch = 280.0;
  headSecondLine = 0;
  headThirdLine = 0;
  printPageHead(true);

  const int lastRow = nextTableRow - 1;
  const int rowLines = 1 + (headSecondLine == -1 ? 1 : 0) + (headThirdLine == -1 ? 1 : 0);
  for (int row = 1; row <= lastRow; ++row) {
    printBlock(row);
    if (row >= lastRow) continue;
    // A full page goes on to the next. The last row stays on the page of the row
    // before it, and the totals follow it; but when the last row, the totals and the
    // footer would run past the bottom of the printable area, the page is broken all
    // the same, full or not.
    const int linesLeft = 2 * rowLines;
    const bool restFits = (printLine + linesLeft) * linePitch + 360 <= plat::Printer::kPageBottom;
    if (row + 1 < lastRow ? printLine >= 53 : !restFits) breakWageTablePage();
  }
  printBlock(0);
  printFooter();
}

void Qor10::printBlock(int row) {
  plat::Printer& p = app().printer();
  const bool totals = row == 0;
  for (int line = 0; line < 3; ++line) {
    const double y = printLine * linePitch + 80;
    if (line == 0) {
      if (totals) printAt(450, y, "合 计");
      else printAt(260, y, plat::left(rowName.at(row), 5));
    }
    for (int c = 0; c < kAmountColumns; ++c) {
      const PrintPlace place = printPlace(c, totals);
      if (place.line != line) continue;
      const double v = totals ? totalAmount(c) : rowAmount(c, row);
      if (isZeroInCents(v)) continue;
      printAt(place.x, y, plainAmountText(v, static_cast<size_t>(place.width)));
    }
    if (line == 0) {
      if (!totals) {
        p.setCurrentX(10550);
        p.setCurrentY(y);
        p.print({row}, false);
      }
    } else {
      // A line whose head line is not in use is neither ruled nor counted: its
      // cells fall on the next line, where they show only when not zero.
      const std::int16_t inUse = line == 1 ? headSecondLine : headThirdLine;
      if (inUse != -1) continue;
      printInnerRules(printLine);
    }
    printVerticalRules(printLine);
    ++printLine;
  }
  p.setDrawWidth(2);
  p.line(200, printLine * linePitch, 10900, printLine * linePitch);
  p.setDrawWidth(1);
}

void Qor10::printFooter() {
  plat::Printer& p = app().printer();
  const double y = printLine * linePitch + 180;
  p.setCurrentY(y);
  p.setCurrentX(220);
  p.print({"单位负责人：", wb2.text()}, false);
  p.setCurrentX(5200);
  p.print({" 审核：", wb3.text()}, false);
  p.setCurrentX(9200);
  p.print({" 制表：", wb4.text()}, true);
}
