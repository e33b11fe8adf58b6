// The debit and credit columns of the line grid. A line is one-sided: the side left
// last with an amount that is not zero in cents keeps it and the other is emptied.
// Leaving an amount box of the line being entered completes the line (a debit that is
// not zero, or any credit) or moves on to its credit (a zero debit).
#include "accounting/vouchers/qor4.h"
#include "common/helpers.h"
#include "platform/text.h"

namespace {
// A zero amount leaves its cell empty.
double amountOf(plat::TextBox& box) { return roundToCents(takeTypedAmount(box)); }
}  // namespace

// Enter leaves the amount box of a line already entered for the next control in the
// tab order, which runs the leaving below.
void Qor4::wb6_KeyDown(int row, int& keyCode, int) {
  if (keyCode != plat::kKeyReturn) return;
  if (editingExisting == -1 || lineGridRow <= 1) {
    an1.setFocus();
    return;
  }
  if (row <= lineGridRow - 1 && wb6[row].hasFocus())
    if (plat::Control* next = app().nextFocus(wb6[row])) next->setFocus();
}

void Qor4::wb7_KeyDown(int row, int& keyCode, int) {
  if (keyCode != plat::kKeyReturn) return;
  if (editingExisting == -1 || lineGridRow <= 1) {
    an1.setFocus();
    return;
  }
  if (row <= lineGridRow - 1 && wb7[row].hasFocus())
    if (plat::Control* next = app().nextFocus(wb7[row])) next->setFocus();
}

// Every shown line entered so far takes its amount of one side from that side's
// column: nothing on a line without an account; an amount not zero in cents clears
// the other side and shows as a plain number.
void Qor4::takeAmountColumn(plat::ControlArray<plat::TextBox>& cells, double VoucherLine::*side,
                            plat::ControlArray<plat::TextBox>& otherCells, double VoucherLine::*otherSide) {
  for (int r = 1; r <= 5; ++r) {
    const long line = rowLine(r);
    if (line >= currentLineNumber) continue;
    const double amount = amountOf(cells[r]);
    VoucherLine& l = lines[line];
    l.*side = amount;
    if (l.inUse != 99) {
      l.*side = 0;
      cells[r].setText("");
    }
    if (!isZeroInCents(l.*side)) {
      l.*otherSide = 0;
      otherCells[r].setText("");
      cells[r].setText(plat::numberText(l.*side));
    }
  }
}

void Qor4::wb6_LostFocus(int) {
  if (currentLineNumber < 1) return;
  takeAmountColumn(wb6, &VoucherLine::debit, wb7, &VoucherLine::credit);

  if (editingExisting == -1) {
    an1.setFocus();
  } else if (currentLineNumber >= kMaxLines + 2) {
    wb40.setFocus();
  } else {
    if (gd.value() == currentLineNumber - 1 && entryStep == 33 && lineGridRow >= 2 && lineGridRow <= 6) {
      const long line = currentLineNumber - 1;
      lines[line].debit = amountOf(wb6[lineGridRow - 1]);
      if (!isZeroInCents(lines.at(line).debit)) {
        entryStep = 1;
        gd.setValue(gd.value() + 1);
        if (lineGridRow == 6) lineGridRow = 5;
        xh1[lineGridRow].setCaption(std::to_string(currentLineNumber));
      } else {
        entryStep = 22;
        wb7[lineGridRow - 1].setFocus();
      }
    }
    focusAwaitedCell();
  }
  sumTotals();
  showTotals();
}

void Qor4::wb7_LostFocus(int) {
  if (currentLineNumber < 1) return;
  takeAmountColumn(wb7, &VoucherLine::credit, wb6, &VoucherLine::debit);

  if (editingExisting == -1) {
    an1.setFocus();
  } else if (currentLineNumber >= kMaxLines + 2) {
    wb40.setFocus();
  } else {
    if (gd.value() == currentLineNumber - 1 && entryStep == 22 && lineGridRow >= 2 && lineGridRow <= 6) {
      // A credit, zero or not, completes the line.
      lines[currentLineNumber - 1].credit = amountOf(wb7[lineGridRow - 1]);
      entryStep = 1;
      gd.setValue(gd.value() + 1);
      if (lineGridRow == 6) lineGridRow = 5;
      xh1[lineGridRow].setCaption(std::to_string(currentLineNumber));
    }
    focusAwaitedCell();
  }
  sumTotals();
  showTotals();
}
