// The five-row line grid under its scroll bar: the repaint when the bar moves and the
// return of the focus to the cell that awaits input on the line being entered.
#include "accounting/vouchers/qor4.h"
#include "common/helpers.h"
#include "platform/text.h"

// From a value of 5 on, the rows show lines value - 4 to value; below 5 lines 1 to 5
// simply stand in rows 1 to 5 and nothing is repainted.
void Qor4::gd_Change() {
  const int v = gd.value();
  if (v <= 4) return;
  clearGridRows();

  int r = 1;
  for (int j = v - 4; j <= v; ++j) {
    if (j > currentLineNumber - 1) continue;  // not a complete line
    const VoucherLine line = lines.at(j);
    xh1[r].setCaption(std::to_string(j));
    wb8[r].setCaption(line.accountName);
    if (!isZeroInCents(line.debit)) wb6[r].setText(plat::numberText(line.debit));
    if (!isZeroInCents(line.credit)) wb7[r].setText(plat::numberText(line.credit));
    ++r;
  }

  // The line being entered of a new voucher shows its number. Without a voucher on
  // screen there is no such row.
  if (editingExisting != -1 && lineGridRow >= 1) {
    const int row = lineGridRow >= 6 ? 5 : lineGridRow;
    if (xh1[row].caption().empty()) xh1[row].setCaption(std::to_string(currentLineNumber));
  }

  for (int k = 1; k <= 5; ++k) {
    const VoucherLine line = lines.at(v - 5 + k);
    summaryCells_[k]->setText(line.summary);
    codeCells_[k]->setText(line.accountCode);
    unitLabels_[k]->setCaption(line.managementName);
  }
}

void Qor4::focusAwaitedCell() {
  auto rowFocus = [](plat::TextBox* const cells[], int row) {
    if (row >= 1 && row <= 5) cells[row]->setFocus();
  };
  if (entryStep == 1 && currentLineNumber < 81) {
    gd.setValue(currentLineNumber);
    rowFocus(summaryCells_, lineGridRow);
  }
  if (entryStep == 11 && currentLineNumber < 81) {
    gd.setValue(currentLineNumber);
    rowFocus(codeCells_, lineGridRow);
  }
  if (entryStep == 33 && currentLineNumber < 82) {
    gd.setValue(currentLineNumber - 1);
    if (lineGridRow - 1 >= 1 && lineGridRow - 1 <= 5) wb6[lineGridRow - 1].setFocus();
  }
  if (entryStep == 22 && currentLineNumber < 82) {
    gd.setValue(currentLineNumber - 1);
    if (lineGridRow - 1 >= 1 && lineGridRow - 1 <= 5) wb7[lineGridRow - 1].setFocus();
  }
}
