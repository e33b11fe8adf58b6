// The line grid of the document screen: the five rows under gd5, the item look-up
// and pick list, the step-by-step entry of a new document's lines, corrections in
// place, the planned-price offer, the focus return and the totals.
#include <cmath>
#include <string>

#include "common/helpers.h"
#include "inventory/catalogue/qor14.h"
#include "platform/text.h"

namespace {

// Cell columns by their entry step: quantity, price, other amount, VAT.
constexpr int kQuantity = 33, kPrice = 22, kOther = 11, kVat = 12;

// A zero shows as an empty cell, so untouched quantities and prices stay blank rather than reading
// 0.
std::string cellNumber(double x) { return x != 0 ? plat::numberText(x) : std::string(); }

// As cellNumber, but formatted as a 14-wide amount for the line-amount captions.
std::string lineAmountText(double x) { return x != 0 ? amountText(x, 14) : std::string(); }

// Tells whether an entry step exists for a document type: quantity and price apply to every type,
// the other amount only to types 1, 2, 4, 5, 8 and 11, and VAT only to types 1, 2, 4 and 5. This
// is the same chain that leaveCell walks.
bool handles(int column, int type) {
  switch (column) {
    case kOther: return type == 1 || type == 2 || type == 4 || type == 5 || type == 8 || type == 11;
    case kVat: return type == 1 || type == 2 || type == 4 || type == 5;
    default: return true;
  }
}

}  // namespace

// Maps an entry-step column to its control array. Any column other than the first three, kVat
// included, falls to wa2.
plat::TextBox& Qor14::cell(int column, int row) {
  switch (column) {
    case kQuantity: return wa6[row];
    case kPrice: return wa7[row];
    case kOther: return wa9[row];
    default: return wa2[row];
  }
}

int Qor14::rowLine(int row) const {
  const int v = gd5.value();
  return v < 5 ? row : v - 5 + row;
}

void Qor14::clearRows() {
  for (int r = 1; r <= 5; ++r) {
    for (auto* a : {&wa1, &wa3, &wa4, &wa5, &wa8}) (*a)[r].setCaption("");
    for (auto* a : {&wa6, &wa7, &wa9, &wa2}) (*a)[r].setText("");
    // waCode is indexed from zero while the row arrays are indexed from one, hence r - 1.
    waCode[static_cast<size_t>(r - 1)]->setText("");
  }
}

void Qor14::paintRow(int row, int line) {
  wa1[row].setCaption(std::to_string(line));
  const DocumentLine& l = documentLines[line];
  wa3[row].setCaption(l.itemName);
  wa4[row].setCaption(l.model);
  wa5[row].setCaption(l.unit);
  wa6[row].setText(cellNumber(l.quantity));
  wa7[row].setText(cellNumber(l.unitPrice));
  wa9[row].setText(cellNumber(l.otherAmount));
  wa2[row].setText(cellNumber(l.vatAmount));
  wa8[row].setCaption(lineAmountText(l.amount));
  waCode[static_cast<size_t>(row - 1)]->setText(plat::trim(l.itemCode));
}

void Qor14::clearLine(int line) {
  documentLines[line] = DocumentLine{};
}

void Qor14::clearLines(int last) {
  for (int line = 1; line <= last; ++line) clearLine(line);
}

void Qor14::gd5_Change() {
  const int v = gd5.value();
  if (v <= 4) return;
  clearRows();
  for (int r = 1; r <= 5; ++r) paintRow(r, v - 5 + r);
  totalDocument();
}

// Linear search over work entries 1 to nextWorkEntry - 1, comparing trimmed text with the code.
// The first match wins, and entry is left untouched when nothing matches.
bool Qor14::findItem(const std::string& code, int& entry) const {
  for (int k = 1; k < documents.nextWorkEntry; ++k)
    if (plat::trim(documents.workText1.at(k)) == code) {
      entry = k;
      return true;
    }
  return false;
}

// The work entry holds the CHM record number of the item. Only the item's identity fields are
// copied into the line and its row; quantity and the figures are left alone. The record is
// returned so that startLine can read its planned price.
ChmRecord Qor14::takeItem(int line, int row, int entry) {
  const ChmRecord item = m_.files.get<ChmRecord>(kFileCHM, documents.workNumber1[entry]);
  DocumentLine& l = documentLines[line];
  l.itemCode = item.itemCode;
  l.itemName = item.itemName;
  l.model = item.model;
  l.unit = plat::trim(item.unit);
  waCode[static_cast<size_t>(row - 1)]->setText(plat::trim(l.itemCode));
  wa3[row].setCaption(l.itemName);
  wa4[row].setCaption(l.model);
  wa5[row].setCaption(l.unit);
  return item;
}

void Qor14::waCode_KeyDown(int row, int& keyCode, int) {
  wa16.setCaption("");
  // Every key clears the message, but only Return commits the code.
  if (keyCode != plat::kKeyReturn) return;
  rowLineNumber = static_cast<std::int16_t>(rowLine(row));
  plat::TextBox& box = *waCode[static_cast<size_t>(row - 1)];
  enteredText = plat::trim(box.text());
  int entry = 0;
  if (!enteredText.empty()) {
    if (findItem(enteredText, entry)) {
      takeItem(rowLineNumber, row, entry);
    } else {
      // An unknown code puts back the line's previous code rather than leaving the typed text.
      box.setText(plat::trim(documentLines[rowLineNumber].itemCode));
      wa16.setCaption("目录中未找到此编码");
    }
  } else {
    // An empty code empties the whole line, its figures included.
    clearLine(rowLineNumber);
    for (auto* a : {&wa3, &wa4, &wa5, &wa8}) (*a)[row].setCaption("");
    for (auto* a : {&wa6, &wa7, &wa9, &wa2}) (*a)[row].setText("");
    box.setText("");
  }
  // In the existing-document mode (-1) focus goes to ah1. A code entered on the line still waiting
  // for its code starts that line. Any other row is a correction, and focus returns to the cell
  // being awaited.
  if (editingExisting == -1)
    ah1.setFocus();
  else if (currentLineNumber == rowLineNumber && entryStep == 1 && currentLineNumber < kMaxLines + 1)
    startLine();
  else
    focusAwaitedCell();
  totalDocument();
}

void Qor14::waCode_LostFocus(int row) {
  // Text typed but not committed with Return is discarded, and the stored code is shown again.
  waCode[static_cast<size_t>(row - 1)]->setText(plat::trim(documentLines[rowLine(row)].itemCode));
}

// Commits the code in row lineGridRow's box to line currentLineNumber and resets the planned-price
// offer before the new line's price is asked.
void Qor14::startLine() {
  const int n = currentLineNumber;
  plat::TextBox& box = *waCode[static_cast<size_t>(lineGridRow - 1)];
  const std::string code = plat::trim(box.text());
  documentLines[n].itemCode = code;
  currentPlannedPrice = 0;
  wa72.setCaption("");
  int entry = 0;
  bool found = false;
  if (!code.empty()) {
    found = findItem(code, entry);
    if (found) {
      const ChmRecord item = takeItem(n, lineGridRow, entry);
      // A planned price is only offered for types 4 to 7, and only when the item's first figure is
      // non-zero.
      if (documentType >= 4 && documentType <= 7 && item.figures[0] != 0) currentPlannedPrice = item.figures[0];
    } else {
      wa16.setCaption("目录中未找到此编码");
      box.setText("");
      documentLines[n].itemCode.clear();
    }
  }
  if (found && lineGridRow < 6) {
    const int row = lineGridRow;
    ++lineGridRow;
    ++currentLineNumber;
    entryStep = kQuantity;
    gd5.setMax(currentLineNumber);
    wa6[row].setFocus();
  }
  focusAwaitedCell();
  totalDocument();
}

void Qor14::waPick_Click(int row) {
  wa16.setCaption("");
  // Nothing can be picked before any line exists.
  if (currentLineNumber <= 0) return;
  rowLineNumber = static_cast<std::int16_t>(rowLine(row));
  // The row is kept as an offset from 5; Li8_DblClick turns it back into a row with 5 - offset.
  pickRowOffset = static_cast<std::int16_t>(5 - row);
  popUpReturn.remember(*this, waCode[static_cast<size_t>(row - 1)].get());
  Li8.setVisible(true);
  Li8.setFocus();
}

void Qor14::Li8_DblClick() {
  const int p = Li8.listIndex();
  // List position p, counted from zero, is work entry p + 1. A position outside the entries takes
  // nothing, but the pop-up is still closed.
  const bool taken = p >= 0 && p + 1 < documents.nextWorkEntry;
  if (taken) {
    const int line = rowLineNumber;
    const int row = 5 - pickRowOffset;
    takeItem(line, row, p + 1);
    if (editingExisting == -1)
      ah1.setFocus();
    else if (currentLineNumber == line && entryStep == 1 && currentLineNumber < kMaxLines + 1)
      startLine();
    else
      focusAwaitedCell();
    totalDocument();
  }
  popUpReturn.closeByChoice(Li8, taken);
}

void Qor14::Li8_KeyDown(int& keyCode, int) {
  // Return picks like a double click; any other key goes to the pop-up's leave handling.
  if (keyCode == plat::kKeyReturn) Li8_DblClick();
  else popUpReturn.closeOnLeave(Li8, keyCode);
}

// ---- quantity, price, other amount and VAT cells ----

void Qor14::readCell(int column, int row, int line) {
  plat::TextBox& box = cell(column, row);
  const double x = takeTypedAmount(box);
  DocumentLine& l = documentLines[line];
  switch (column) {
    case kQuantity:
      // A negative quantity is refused for types 2, 5, 7 and 10, and the stored quantity is
      // written back into the box.
      if (x < 0 && (documentType == 2 || documentType == 5 || documentType == 7 || documentType == 10))
        box.setText(plat::numberText(l.quantity));
      else
        l.quantity = x;
      break;
    case kPrice:
      // The price is always kept as its absolute value, and the box is rewritten to show what was
      // stored.
      l.unitPrice = std::fabs(x);
      box.setText(plat::numberText(l.unitPrice));
      break;
    case kOther:
      l.otherAmount = roundToCents(x);
      break;
    default:
      // VAT is rounded to cents and, for types 2 and 5 only, made positive.
      l.vatAmount = (documentType == 2 || documentType == 5) ? std::fabs(roundToCents(x)) : roundToCents(x);
      break;
  }
  // For example, price 2.5 and quantity 3 give 7.50; with other 1.00 and VAT 0.98 the amount is
  // 9.48.
  l.amount = roundToCents(l.unitPrice * l.quantity) + l.otherAmount + l.vatAmount;
  wa8[row].setCaption(amountText(l.amount, 14));
}

void Qor14::leaveCell(int column, int row) {
  (void)row;
  // A column without a step for this document type is never read.
  if (!handles(column, documentType)) return;
  // Re-reads this column on every visible started line, so corrections in place are taken. Price
  // cells are not read for type 10.
  if (!(column == kPrice && documentType == 10)) {
    for (int r = 1; r <= 5; ++r) {
      const int line = rowLine(r);
      if (line >= 1 && line <= currentLineNumber - 1) readCell(column, r, line);
    }
  }
  if (editingExisting == -1) {
    ah1.setFocus();
    totalDocument();
    return;
  }
  // The entry only advances when the scrolled position is the line being entered, the cell left is
  // the awaited step, and a line has been started. Leaving any other cell just brings focus back.
  if (currentLineNumber - 1 == gd5.value() && entryStep == column && lineGridRow >= 2) {
    const int line = currentLineNumber - 1;
    readCell(column, lineGridRow - 1, line);
    const int t = documentType;
    bool complete = false;
    if (column == kQuantity) {
      if (t == 10) {
        complete = true;
      } else {
        entryStep = kPrice;
        // Leaving the quantity offers the planned price for types 4 to 7 when it is non-zero at
        // four decimals. A blank is placed before a non-negative price.
        if (t >= 4 && t <= 7 && roundToFourDecimals(currentPlannedPrice) != 0) {
          wa72.setCaption("计划价：" + std::string(currentPlannedPrice >= 0 ? " " : "") +
                       plat::numberText(currentPlannedPrice));
          wa72.setVisible(true);
        }
      }
    } else if (column == kPrice) {
      wa72.setVisible(false);
      if (t == 1 || t == 2 || t == 4 || t == 5 || t == 8 || t == 11)
        entryStep = kOther;
      else
        complete = true;
    } else if (column == kOther) {
      if (t == 1 || t == 2 || t == 4 || t == 5)
        entryStep = kVat;
      else
        complete = true;
    } else {
      complete = true;
    }
    // The steps run quantity, price, other, VAT, with each step skipped where handles rejects it.
    // Type 10 ends after the quantity.
    if (complete)
      lineComplete();
    else
      focusAwaitedCell();
  } else {
    focusAwaitedCell();
  }
  totalDocument();
}

void Qor14::lineComplete() {
  entryStep = 1;
  gd5.setValue(gd5.value() + 1);
  // After the fifth row the next code goes into row 5.
  if (lineGridRow == 6) lineGridRow = 5;
  // Past kMaxLines no further line is offered, and focus leaves the grid.
  if (currentLineNumber < kMaxLines + 1)
    wa1[lineGridRow].setCaption(std::to_string(currentLineNumber));
  else
    ah1.setFocus();
  focusAwaitedCell();
  totalDocument();
}

namespace {
void moveOn(Qor14& w, plat::ControlArray<plat::TextBox>& column, int row) {
  // Return does nothing in the existing-document mode or before any line is started, and rows
  // below the started lines are ignored.
  if (w.editingExisting == -1 || w.lineGridRow <= 1) {
    w.ah1.setFocus();
    return;
  }
  if (row >= w.lineGridRow) return;
  // Switching the column's cells off and on takes the focus away, so that the
  // cell's leave handler reads it and moves on.
  for (int r = 1; r < w.lineGridRow && r <= 5; ++r) {
    column[r].setEnabled(false);
    column[r].setEnabled(true);
  }
}
}  // namespace

void Qor14::wa6_KeyDown(int row, int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) moveOn(*this, wa6, row);
}
void Qor14::wa7_KeyDown(int row, int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) moveOn(*this, wa7, row);
}
void Qor14::wa9_KeyDown(int row, int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) moveOn(*this, wa9, row);
}
void Qor14::wa2_KeyDown(int row, int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) moveOn(*this, wa2, row);
}
void Qor14::wa6_LostFocus(int row) { leaveCell(kQuantity, row); }
void Qor14::wa7_LostFocus(int row) { leaveCell(kPrice, row); }
void Qor14::wa9_LostFocus(int row) { leaveCell(kOther, row); }
void Qor14::wa2_LostFocus(int row) { leaveCell(kVat, row); }

// Accepting the planned price needs a started line. The price goes to line currentLineNumber - 1,
// and its amount is recomputed as in readCell.
void Qor14::wa72_Click() {
  if (currentLineNumber < 2 || lineGridRow < 2) return;
  DocumentLine& l = documentLines[currentLineNumber - 1];
  l.unitPrice = currentPlannedPrice;
  wa7[lineGridRow - 1].setText(plat::numberText(currentPlannedPrice));
  wa72.setVisible(false);
  l.amount = roundToCents(l.unitPrice * l.quantity) + l.otherAmount + l.vatAmount;
  wa8[lineGridRow - 1].setCaption(amountText(l.amount, 14));
  if (currentLineNumber < kMaxLines + 1) {
    // Row 6 does not exist: the next line's row is numbered when the line completes.
    if (lineGridRow <= 5) wa1[lineGridRow].setCaption(std::to_string(currentLineNumber));
    focusAwaitedCell();
  } else {
    ah1.setFocus();
  }
  totalDocument();
}

// ---- focus return and totals ----

void Qor14::focusAwaitedCell() {
  // Step 1 awaits a code: the row is numbered, the grid scrolled to currentLineNumber and the code
  // box focused. Nothing happens past kMaxLines or outside rows 1 to 5.
  if (entryStep == 1) {
    if (currentLineNumber == kMaxLines + 1 || lineGridRow < 1 || lineGridRow > 5) return;
    wa1[lineGridRow].setCaption(std::to_string(currentLineNumber));
    gd5.setValue(currentLineNumber);
    waCode[static_cast<size_t>(lineGridRow - 1)]->setFocus();
    return;
  }
  // Step 0 awaits nothing. Any other step focuses that column's cell on the line being entered.
  if (entryStep == 0 || lineGridRow < 2) return;
  gd5.setValue(currentLineNumber - 1);
  cell(entryStep, lineGridRow - 1).setFocus();
}

void Qor14::totalDocument() {
  documentTotal = workAmount1 = workAmount2 = 0;
  for (plat::Label* l : {&wa10, &wa29, &wa17}) l->setCaption("");
  for (int i = 1; i < currentLineNumber; ++i) {
    documentTotal += documentLines[i].amount;
    workAmount1 += documentLines[i].vatAmount;
    workAmount2 += documentLines[i].otherAmount;
  }
  wa10.setCaption(amountText(documentTotal, 14));
  if (workAmount1 != 0) wa29.setCaption(amountText(workAmount1, 11));
  if (workAmount2 != 0) wa17.setCaption(amountText(workAmount2, 13));
}
