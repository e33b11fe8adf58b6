// The printed balance sheet: one page with the title, the heading, the ruled table of
// rows 1 to 37 (both lines of each row), the supplementary lines and the signature
// line, from what the window holds (an unsaved edit prints as shown).
#include "accounting/statements/qor12.h"
#include "common/helpers.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace {

constexpr const char* kTitle = "资产负债表";
// The column rules; the first and the last bound every horizontal rule.
constexpr double kRuleX[] = {500, 2860, 3140, 4450, 5800, 7900, 8200, 9550, 10900};
constexpr double kLeft = 500, kRight = 10900;

// The amounts print "0.00" right-aligned in 13 characters, nothing when zero in cents.
constexpr std::size_t kAmountWidth = 13;

// A name as printed: one that begins with a blank is indented by exactly two, cut to
// 14 characters. The window's own names stay as they are.
std::string printedName(const std::string& name) {
  const std::string indented = !name.empty() && name[0] == ' ' ? "  " + plat::trim(name) : name;
  return plat::rtrim(plat::left(indented, 14));
}

}  // namespace

void Qor12::printRules(double y1, double y2) {
  plat::Printer& p = app().printer();
  for (double x : kRuleX) p.line(x, y1, x, y2);
}

void Qor12::an2_Click() {
  Module1& m = m_;
  if (statementComputed == 0) computeSheet();
  if (!askToPrint(kTitle, plat::vbDefaultButton2)) return;

  printLineHeight = 330;
  const double h = printLineHeight;

  plat::Printer& p = app().printer();
  reportType();
  titleType();
  printAt(4580, h, {"资 产 负 债 表"});
  bodyType();

  const double headingY = 3 * h - 20;
  printAt(530, headingY, {"编制单位：" + plat::trim(m.companyName)});
  printAt(4880, headingY,
          {static_cast<int>(m.accountingYear), "年", static_cast<int>(m.accountingMonth), "月 ",
           statementDayText});
  printAt(9600, headingY, {"单位：元"});

  // The head band: "行" over "次" in both line-number columns.
  p.line(kLeft, 4 * h - 120, kRight, 4 * h - 120);
  printRules(4 * h - 120, 5 * h);
  printAt(2910, 4 * h - 70, {"行"});
  printAt(7960, 4 * h - 70, {"行"});
  const double headY = 4 * h + 100;
  printAt(530, headY, {"        资产"});
  printAt(2910, headY, {"次"});
  printAt(3180, headY, {"    年初数"});
  printAt(4530, headY, {"    期末数"});
  printAt(6080, headY, {"  负债及所有者权益"});
  printAt(7960, headY, {"次"});
  printAt(8530, headY, {"  年初数"});
  printAt(9880, headY, {"  期末数"});

  for (int n = 1; n <= kPrintedRows; ++n) {
    const double top = (n + 4) * h;
    p.line(kLeft, top, kRight, top);
    printRules(top, top + h);
    const double y = top + 100;
    printAt(530, y, {printedName(leftNames[n])});
    printAt(2910, y, {plat::trim(assetLineNumbers[n])});
    printAt(3160, y, {formatPlainAmount(assetYearStart[n], kAmountWidth)});
    printAt(4500, y, {formatPlainAmount(assetClosing[n], kAmountWidth)});
    printAt(5850, y, {printedName(rightNames[n])});
    printAt(7960, y, {plat::trim(liabilityLineNumbers[n])});
    printAt(8250, y, {formatPlainAmount(liabilityYearStart[n], kAmountWidth)});
    printAt(9600, y, {formatPlainAmount(liabilityClosing[n], kAmountWidth)});
  }
  p.line(kLeft, 42 * h, kRight, 42 * h);

  // From the end of the closing rule: one blank ends that line, so the rest of the
  // page runs from the left edge.
  p.print({" "});
  for (const auto& line : kPrintedSupplement) p.print({line[0], plat::Tab{88}, line[1]});
  p.print({"  "});
  p.print({"      单位负责人：", plat::left(signatures.unitHead, 4), "          财务负责人：",
           plat::left(signatures.financeHead, 4), "              复核：", plat::left(signatures.reviewer, 4),
           "          制表：", plat::left(signatures.preparer, 4)});
  p.newPage();
  p.endDoc();
}
