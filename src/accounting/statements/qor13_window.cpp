// The income-statement lines on screen: the formulas taken over when their column is
// left, the name rules that keep the subtotal names and the 加/减 marks, Enter and the
// preview.
#include <initializer_list>

#include "accounting/statements/qor13.h"
#include "common/helpers.h"
#include "platform/text.h"

namespace {

// Lines whose names begin with their 加 or 减 mark, and the indented lines.
constexpr int kMarkedLines[] = {2, 6, 7, 10, 13, 14, 16};
constexpr int kIndentedLines[] = {3, 4, 8, 11, 12};
constexpr int kSubtotalLines[] = {5, 9, 15, 17};

}  // namespace

void Qor13::wb1_LostFocus(int) {
  if (statementComputed != 0) return;
  for (int k = 1; k <= kLines; ++k) lineFormulas[k] = plat::trim(wb1[k].text());
}

void Qor13::wb5_LostFocus(int) {
  if (statementComputed != 0) return;
  for (int k : kSubtotalLines) wb5[k].setText(lineNames[k]);
  for (int k : kMarkedLines) {
    const std::string typed = plat::trim(wb5[k].text());
    const std::string mark = plat::left(plat::trim(lineNames[k]), 2);
    if (plat::left(typed, 2) != mark) wb5[k].setText(plat::spaces(7) + mark + plat::mid(typed, 3));
  }
  for (int k : kIndentedLines) wb5[k].setText(plat::spaces(11) + plat::trim(wb5[k].text()));
  // The indent may push a long name past its 60-byte field: the box keeps what is stored.
  for (int k = 1; k <= kLines; ++k) {
    if (plat::byteLength(wb5[k].text()) > kNameBytes) wb5[k].setText(plat::fitBytes(wb5[k].text(), kNameBytes));
    lineNames[k] = wb5[k].text();
  }
}

void Qor13::wb1_KeyDown(int, int& k, int) { enterMovesTo(k, an3); }
void Qor13::wb5_KeyDown(int, int& k, int) { enterMovesTo(k, an3); }

// The amount boxes after a computation; an amount that is zero in cents stays blank.
void Qor13::showAmounts() {
  for (int k = 1; k <= kLines; ++k) {
    wb1[k].setText(formatAmount(monthAmounts[k], 20));
    wb2[k].setText(formatAmount(yearAmounts[k], 20));
  }
}

void Qor13::an3_Click() {
  if (statementComputed != 0) return;
  computeStatement();
  bq15.setVisible(false);
  for (int k = 1; k <= kLines; ++k) {
    wb1[k].setText("");
    wb2[k].setText("");
    wb5[k].setText("");
    wb5[k].setText(lineNames[k]);
  }
  showAmounts();
}
