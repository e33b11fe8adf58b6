// The text columns of the line grid: the summary cells with their "…" buttons, the
// account-code cells with theirs, and the "… " cells of the unit/item column. A line
// is entered cell by cell: summary, account code, unit or item when the account asks
// for one, debit or credit, then the next line's summary.
#include "accounting/vouchers/qor4.h"
#include "platform/text.h"

namespace {
constexpr plat::Color kPressed = plat::rgb(0, 128, 128);
}  // namespace

void Qor4::pickCell_MouseDown(plat::TextBox& cell) { cell.setBackColor(kPressed); }
void Qor4::pickCell_MouseUp(plat::TextBox& cell) { cell.setBackColor(plat::kLightGrey); }

void Qor4::sumTotals() {
  debitTotal = creditTotal = 0;
  for (long i = 1; i < currentLineNumber; ++i) {
    const VoucherLine line = lines.at(i);
    debitTotal += line.debit;
    creditTotal += line.credit;
  }
}

// ---------------------------------------------------------------------------
// Summary column

// "." in rows 2 to 5 repeats the summary of the line above; a pinyin input method
// sends "。" for the same key.
void Qor4::copyLineAbove(int r) {
  const std::string typed = plat::trim(summaryCells_[r]->text());
  if (r < 2 || (typed != "." && typed != "。")) return;
  lines[pickLine].summary = lines.at(pickLine - 1).summary;
  summaryCells_[r]->setText(lines.at(pickLine).summary);
}

void Qor4::wd4_KeyDown(int r, int& keyCode, int) {
  if (keyCode != plat::kKeyReturn || currentLineNumber < 1) return;
  pickLine = static_cast<std::int16_t>(rowLine(r));
  copyLineAbove(r);
  if (editingExisting == -1) {
    an1.setFocus();
  } else if (currentLineNumber > kMaxLines) {
    wb40.setFocus();
  } else if (currentLineNumber == pickLine && entryStep == 1) {
    codeCells_[r]->setFocus();
  }
}

void Qor4::wd4_LostFocus(int r) {
  if (currentLineNumber < 1) return;
  pickLine = static_cast<std::int16_t>(rowLine(r));
  lines[pickLine].summary = plat::trim(summaryCells_[r]->text());
  copyLineAbove(r);
  if (editingExisting != -1 && currentLineNumber <= kMaxLines && currentLineNumber == pickLine &&
      entryStep == 1) {
    lines[pickLine].summary = plat::trim(summaryCells_[r]->text());
    bq22.setCaption("");
    entryStep = 11;
  }
}

void Qor4::wd3_Click(int r) {
  if (currentLineNumber < 1) return;
  pickLine = static_cast<std::int16_t>(rowLine(r));
  openPickList(Li2, r, *summaryCells_[r]);
}

void Qor4::openPickList(plat::ListBox& list, int r, plat::TextBox& cell) {
  popUpReturn.remember(cell, &cell);
  list.setVisible(true);
  pickRow = static_cast<std::int16_t>(r);
  list.setFocus();
}

// ---------------------------------------------------------------------------
// Account-code column

// Offers the unit list for an "x" leaf while units exist, or the leaf's own items for
// a "z" leaf; true when a list took the focus.
bool Qor4::offerManagementList(long leaf, const std::string& filter, int r) {
  const std::string flag = plat::trim(leaves.accounts.at(leaf).flag);
  if (flag == "x" && m_.nextManagementUnit > 1) {
    openPickList(Li4, r, *codeCells_[r]);
    return true;
  }
  if (flag == "z" && m_.nextManagementItem > 1) {
    Li5.clear();
    nextFilteredItem = 1;
    for (long i = 1; i < m_.nextManagementItem; ++i) {
      if (itemAccountCodes.at(i) != filter) continue;
      filteredItemCodes[nextFilteredItem] = itemCodes.at(i);
      filteredItemNames[nextFilteredItem] = itemNames.at(i);
      ++nextFilteredItem;
    }
    if (nextFilteredItem > 1) {
      for (long j = 1; j < nextFilteredItem; ++j)
        Li5.addItem(filteredItemCodes.at(j) + " " + filteredItemNames.at(j));
      openPickList(Li5, r, *codeCells_[r]);
      return true;
    }
  }
  return false;
}

// The line is booked to leaf k: its code and names, no unit or item yet.
void Qor4::lineTakesLeaf(long line, long k) {
  const LeafAccount leaf = leaves.accounts.at(k);
  VoucherLine& l = lines[line];
  l.accountCode = leaf.code;
  l.accountName = leaf.name;
  l.accountTopName = leaf.topName;
  l.accountSubName = "-" + leaf.subName;
  l.managementCode.clear();
  l.managementName.clear();
  l.managementKind.clear();
  l.inUse = 99;
}

// Books the line of row r to the typed code: an empty code takes the line's account,
// unit or item and amounts away; a leaf code books it (its amounts stay); any other
// code is refused and the cell shows the line's code again.
void Qor4::bookRowLine(int r, const std::string& workText) {
  const long line = rowLine(r);
  pickLine = static_cast<std::int16_t>(line);
  if (workText.empty()) {
    VoucherLine& l = lines[line];
    for (std::string* f : {&l.accountCode, &l.accountName, &l.managementCode, &l.managementName, &l.managementKind})
      f->clear();
    l.inUse = 0;
    l.debit = 0;
    l.credit = 0;
    wb8[r].setCaption("");
    wb6[r].setText("");
    wb7[r].setText("");
    unitLabels_[r]->setCaption("");
    return;
  }
  const long k = leaves.find(workText);
  if (k == 0) {
    codeCells_[r]->setText(lines.at(line).accountCode);
    bq22.setCaption(kWrongAccount);
    return;
  }
  lineTakesLeaf(line, k);
  wb8[r].setCaption(lines.at(line).accountName);
  unitLabels_[r]->setCaption("");
  offerManagementList(k, lines.at(line).accountCode, r);
}

// The line being entered takes the code the cell shows now; an accepted code moves the
// entry on to the debit (after the unit or item when a list is offered). Returns
// whether a list took the focus.
bool Qor4::currentLineTakesAccount(int r, const std::string& workText) {
  const long line = currentLineNumber;
  lines[line].accountCode = plat::trim(codeCells_[r]->text());
  const long j = leaves.find(lines.at(line).accountCode);
  if (j != 0) {
    lineTakesLeaf(line, j);
    if (lineGridRow >= 1 && lineGridRow <= 5) wb8[lineGridRow].setCaption(lines.at(line).accountName);
    pickLine = static_cast<std::int16_t>(line);
    pickRow = static_cast<std::int16_t>(r);
  }
  if (lines.at(line).inUse != 99) {
    lines[line].accountCode.clear();
    codeCells_[r]->setText("");
    if (lineGridRow >= 1 && lineGridRow <= 5) wb8[lineGridRow].setCaption("");
    unitLabels_[r]->setCaption("");
    bq22.setCaption(kWrongAccount);
    return false;
  }
  if (lineGridRow >= 6) return false;
  ++lineGridRow;
  ++currentLineNumber;
  entryStep = 33;
  gd.setMax(currentLineNumber);
  if (j != 0 && offerManagementList(j, workText, r)) return true;
  wb6[lineGridRow - 1].setFocus();
  return false;
}

void Qor4::wb5_KeyDown(int r, int& keyCode, int) {
  bq22.setCaption("");
  if (keyCode != plat::kKeyReturn || currentLineNumber < 1) return;
  const std::string workText = plat::trim(codeCells_[r]->text());
  bookRowLine(r, workText);
  if (editingExisting != -1) {
    if (currentLineNumber > kMaxLines) {
      wb40.setFocus();
    } else if (currentLineNumber == pickLine) {
      bool listOpened = false;
      if (entryStep == 11) listOpened = currentLineTakesAccount(r, workText);
      if (!listOpened) focusAwaitedCell();
    }
  }
  sumTotals();
  showTotals();
}

// Text typed without Enter is dropped: the cell shows the line's stored code.
void Qor4::wb5_LostFocus(int r) {
  pickLine = static_cast<std::int16_t>(rowLine(r));
  codeCells_[r]->setText(lines.at(pickLine).accountCode);
}

void Qor4::wb6x_Click(int r) {
  bq22.setCaption("");
  if (currentLineNumber <= 0) return;
  pickLine = static_cast<std::int16_t>(rowLine(r));
  openPickList(Li3, r, *codeCells_[r]);
}

// ---------------------------------------------------------------------------
// Unit/item column

void Qor4::wc9_Click(int r) {
  if (currentLineNumber < 1) return;
  pickLine = static_cast<std::int16_t>(rowLine(r));
  const std::string workText = plat::trim(codeCells_[r]->text());
  if (const long k = leaves.find(workText)) offerManagementList(k, workText, r);
}
