// The pick lists that a grid cell opens: common summaries (Li2), leaf accounts (Li3),
// receivable/payable units (Li4) and the expense items of one account (Li5). A pick
// writes into the line and the row that opened the list, hides the list and hands the
// focus on; it never changes an amount. Esc and Tab close a list taking nothing.
#include "accounting/vouchers/qor4.h"
#include "platform/text.h"
#include "data/work_list.h"

namespace {
bool validRow(int r) { return r >= 1 && r <= 5; }
}  // namespace

void Qor4::pickSummary() {
  const int p = Li2.listIndex();
  if (p < 0 || !validRow(pickRow)) return;
  bq22.setCaption("  ");
  // The phrase is appended to what the cell holds; its stored padding is not.
  lines[pickLine].summary =
      plat::trim(summaryCells_[pickRow]->text()) + plat::rtrim(commonSummaries.at(p + 2));
  summaryCells_[pickRow]->setText(lines.at(pickLine).summary);
  if (currentLineNumber > kMaxLines) {
    wb40.setFocus();
  } else if (editingExisting == -1) {
    an1.setFocus();
  } else {
    if (pickLine == currentLineNumber && entryStep == 1 && !plat::trim(lines.at(pickLine).summary).empty())
      entryStep = 11;
    focusAwaitedCell();
  }
  popUpReturn.closeByChoice(Li2);
}

void Qor4::pickAccount() {
  bq22.setCaption("");
  const int p = Li3.listIndex();
  if (p < 0 || static_cast<size_t>(p) >= accountPickLeaves.size() || !validRow(pickRow)) return;
  const long k = accountPickLeaves[static_cast<size_t>(p)];
  const long line = pickLine;
  const int r = pickRow;
  lineTakesLeaf(line, k);
  codeCells_[r]->setText(lines.at(line).accountCode);
  wb8[r].setCaption(lines.at(line).accountName);
  unitLabels_[r]->setCaption("");

  if (currentLineNumber > kMaxLines) {
    wb40.setFocus();
  } else if (editingExisting != -1 && entryStep == 11 && lineGridRow < 6 && line == currentLineNumber) {
    entryStep = 33;
    ++lineGridRow;
    ++currentLineNumber;
    gd.setMax(currentLineNumber);
  }
  if (!offerManagementList(k, lines.at(line).accountCode, r)) {
    if (editingExisting == -1) an1.setFocus();
    else focusAwaitedCell();
  }
  popUpReturn.closeByChoice(Li3);
}

// The picked line takes the unit or item chosen in list (entry k of codes and names)
// with its kind ("x" a unit, "z" an item), and the list goes.
void Qor4::pickManagement(plat::ListBox& list, const WorkList<std::string>& codes,
                          const WorkList<std::string>& names, const char* kind) {
  const int p = list.listIndex();
  if (p < 0 || !validRow(pickRow)) return;
  const long k = p + 1;
  VoucherLine& line = lines[pickLine];
  line.managementCode = codes.at(k);
  line.managementName = names.at(k);
  line.managementKind = kind;
  unitLabels_[pickRow]->setCaption(names.at(k));
  if (editingExisting == -1) an1.setFocus();
  else focusAwaitedCell();
  popUpReturn.closeByChoice(list);
}

void Qor4::pickUnit() { pickManagement(Li4, unitCodes, unitNames, "x"); }
void Qor4::pickItem() { pickManagement(Li5, filteredItemCodes, filteredItemNames, "z"); }

void Qor4::Li2_DblClick() { pickSummary(); }
void Qor4::Li2_KeyDown(int& keyCode, int) {
  if (popUpReturn.closeOnLeave(Li2, keyCode)) return;
  if (keyCode == plat::kKeyReturn) pickSummary();
}
void Qor4::Li2_LostFocus() { Li2.setVisible(false); }

void Qor4::Li3_DblClick() { pickAccount(); }
void Qor4::Li3_KeyDown(int& keyCode, int) {
  if (popUpReturn.closeOnLeave(Li3, keyCode)) return;
  if (keyCode == plat::kKeyReturn) pickAccount();
}
void Qor4::Li3_LostFocus() { Li3.setVisible(false); }

void Qor4::Li4_DblClick() { pickUnit(); }
void Qor4::Li4_KeyDown(int& keyCode, int) {
  if (popUpReturn.closeOnLeave(Li4, keyCode)) return;
  if (keyCode == plat::kKeyReturn) pickUnit();
}
void Qor4::Li4_LostFocus() { Li4.setVisible(false); }

void Qor4::Li5_DblClick() { pickItem(); }
void Qor4::Li5_KeyDown(int& keyCode, int) {
  if (popUpReturn.closeOnLeave(Li5, keyCode)) return;
  if (keyCode == plat::kKeyReturn) pickItem();
}
void Qor4::Li5_LostFocus() { Li5.setVisible(false); }
