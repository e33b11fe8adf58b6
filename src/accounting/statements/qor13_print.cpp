// The printed income statement: one page with the title, the heading, the ruled table
// of the 17 lines with their month and year-to-date amounts, and the signature line,
// from what the window holds.
#include "accounting/statements/qor13.h"
#include "common/helpers.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace {

constexpr const char* kTitle = "损益表";
constexpr double kRuleX[] = {1850, 4670, 5170, 7180, 9200};
constexpr double kLeft = 1850, kRight = 9200;

}  // namespace

void Qor13::printRules(double y1, double y2) {
  plat::Printer& p = app().printer();
  for (double x : kRuleX) p.line(x, y1, x, y2);
}

void Qor13::an2_Click() {
  Module1& m = m_;
  if (statementComputed == 0) {
    // As the preview, but the names stay as they are.
    computeStatement();
    bq15.setVisible(false);
    showAmounts();
  }
  if (!askToPrint(kTitle, plat::vbDefaultButton2)) return;

  printLineHeight = 440;
  const double h = printLineHeight;
  plat::Printer& p = app().printer();
  reportType();
  titleType();
  printAt(4900, 2 * h, {"损 益 表"});
  bodyType();

  const double headingY = 4 * h;
  printAt(1880, headingY, {"编制单位:" + plat::trim(m.companyName)});
  printAt(6380, headingY,
          {static_cast<int>(m.accountingYear), "年", static_cast<int>(m.accountingMonth), "月"});
  printAt(8460, headingY, {"单位：元"});

  p.line(kLeft, 4 * h + 200, kRight, 4 * h + 200);
  printRules(4 * h + 200, 5 * h + 300);
  printAt(2640, 5 * h, {"  项  目"});
  printAt(4760, 5 * h, {"行次"});
  printAt(5450, 5 * h, {"       本月数"});
  printAt(7460, 5 * h, {"       累计数"});

  for (int k = 1; k <= kLines; ++k) {
    const double top = (k + 4) * h + 300;
    p.line(kLeft, top, kRight, top);
    printRules(top, top + h);
    const double y = (k + 5) * h + 60;
    // The whole name: a long one runs on into the line-number column rather
    // than losing its last characters.
    printAt(1950, y, {plat::rtrim(lineNames[k])});
    printAt(4750, y, {k});
    printAt(5560, y, {formatAmount(monthAmounts[k], 15)});
    printAt(7570, y, {formatAmount(yearAmounts[k], 15)});
  }
  p.line(kLeft, 22 * h + 300, kRight, 22 * h + 300);

  // The closing rule leaves the pen at its right end: the tab starts a new line.
  p.print({plat::Tab{22}, " 单位负责人:", plat::left(signatures.unitHead, 4), "      财会负责人:",
           plat::left(signatures.financeHead, 4), "          复核:", plat::left(signatures.reviewer, 4),
           "         制表:", plat::left(signatures.preparer, 4)});
  p.newPage();
  p.endDoc();
}
