// The balance-sheet grid: the edit view (names, line numbers, year-start amounts as
// plain numbers, formulas) and the computed view (paintComputedRow), scrolling, the edits taken
// over when a column is left, the restores of the rows the user may not change, Enter
// and the preview.
#include <cmath>
#include <initializer_list>

#include "accounting/statements/qor12.h"
#include "common/helpers.h"
#include "platform/text.h"
#include "data/work_list.h"

namespace {

// A year-start amount as the edit view shows it: rounded to cents, no grouping, no
// trailing zeros; blank when it is zero in cents.
std::string plainAmount(double x) {
  return isZeroInCents(x) ? std::string() : plat::numberText(roundToCents(x));
}

}  // namespace

// ---- painting ----

void Qor12::blankGrid() { grid.clear(); }

void Qor12::paintEditRow(int s, int d) {
  wb1[s].setText(leftNames[d]);
  wb2[s].setText(assetLineNumbers[d]);
  wb3[s].setText(plainAmount(assetYearStart[d]));
  wb4[s].setText(leftFormulas[d]);
  wb5[s].setText(rightNames[d]);
  wb6[s].setText(liabilityLineNumbers[d]);
  wb7[s].setText(plainAmount(liabilityYearStart[d]));
  wb8[s].setText(rightFormulas[d]);
}

// Screen rows 1 to 26 from data rows 1 to 26.
void Qor12::paintEditView() {
  blankGrid();
  for (int s = 1; s <= kScreenRows; ++s) paintEditRow(s, s);
}

void Qor12::paintComputedView() {
  for (int s = 1; s <= kScreenRows; ++s) {
    paintComputedRow(s, s);
  }
}

void Qor12::paintComputedRow(int s, int d) {
  wb1[s].setText(leftNames[d]);
  wb2[s].setText(assetLineNumbers[d]);
  wb5[s].setText(rightNames[d]);
  wb6[s].setText(liabilityLineNumbers[d]);
  auto amount = [](plat::TextBox& box, double x) {
    if (!isZeroInCents(x)) box.setText(formatAmount(x, 16));
  };
  amount(wb3[s], assetYearStart[d]);
  amount(wb4[s], assetClosing[d]);
  amount(wb7[s], liabilityYearStart[d]);
  amount(wb8[s], liabilityClosing[d]);
}

void Qor12::paintYearStartColumn(plat::ControlArray<plat::TextBox>& boxes, WorkList<double>& amounts) {
  for (int s = 1; s <= kScreenRows; ++s) boxes[s].setText(plainAmount(amounts[s]));
}

void Qor12::paintFormulaColumn(plat::ControlArray<plat::TextBox>& boxes,
                               WorkList<std::string>& formulas) {
  for (int s = 1; s <= kScreenRows; ++s) boxes[s].setText(formulas[s]);
}

void Qor12::backToFirstRows() { gd.setValue(kScreenRows); }

void Qor12::gd_Change() {
  const int v = gd.value();
  blankGrid();
  for (int s = 1; s <= kScreenRows; ++s) {
    const int d = v - kScreenRows + s;
    if (statementComputed == 0) {
      paintEditRow(s, d);
    } else {
      paintComputedRow(s, d);
    }
  }
}

// ---- taking the visible rows over ----

void Qor12::takeOverNames(plat::ControlArray<plat::TextBox>& boxes, WorkList<std::string>& names) {
  for (int s = 1; s <= kScreenRows; ++s) names[grid.dataRow(s)] = plat::rtrim(boxes[s].text());
}

void Qor12::takeOverAmounts(plat::ControlArray<plat::TextBox>& boxes, WorkList<double>& amounts) {
  for (int s = 1; s <= kScreenRows; ++s) amounts[grid.dataRow(s)] = roundToCents(takeTypedAmount(boxes[s]));
}

void Qor12::takeOverFormulas(plat::ControlArray<plat::TextBox>& boxes,
                             WorkList<std::string>& formulas) {
  for (int s = 1; s <= kScreenRows; ++s) formulas[grid.dataRow(s)] = plat::trim(boxes[s].text());
}

// Once computed, the grid shows amounts: nothing typed there is taken over.
void Qor12::wb1_LostFocus(int) {
  if (statementComputed != 0) return;
  takeOverNames(wb1, leftNames);
  restoreFixedNames();
}

void Qor12::wb3_LostFocus(int) {
  if (statementComputed != 0) return;
  takeOverAmounts(wb3, assetYearStart);
  restoreAssetYearStart();
}

void Qor12::wb4_LostFocus(int) {
  if (statementComputed != 0) return;
  takeOverFormulas(wb4, leftFormulas);
  restoreAssetFormulas();
}

void Qor12::wb5_LostFocus(int) {
  if (statementComputed != 0) return;
  takeOverNames(wb5, rightNames);
  restoreFixedNames();
}

void Qor12::wb7_LostFocus(int) {
  if (statementComputed != 0) return;
  takeOverAmounts(wb7, liabilityYearStart);
  restoreLiabilityYearStart();
}

void Qor12::wb8_LostFocus(int) {
  if (statementComputed != 0) return;
  takeOverFormulas(wb8, rightFormulas);
  restoreLiabilityFormulas();
}

// ---- Enter ----

void Qor12::wb1_KeyDown(int, int& k, int) { enterMovesTo(k, an3); }
void Qor12::wb3_KeyDown(int, int& k, int) { enterMovesTo(k, an3); }
void Qor12::wb4_KeyDown(int, int& k, int) { enterMovesTo(k, an3); }
void Qor12::wb5_KeyDown(int, int& k, int) { enterMovesTo(k, an3); }
void Qor12::wb7_KeyDown(int, int& k, int) { enterMovesTo(k, an3); }
void Qor12::wb8_KeyDown(int, int& k, int) { enterMovesTo(k, an3); }

// ---- restores ----

// The names of the heading, total and fixed-name rows come back from the file.
void Qor12::restoreFixedNames() {
  Module1& m = m_;
  for (int n : {1, 5, 6, 7, 17, 18, 20, 21, 22, 23, 27, 28, 32, 33, 35, 37}) {
    leftNames[n] = plat::left(m.files.get<CbRecord>(kFileCB, n).leftName, 14);
  }
  for (int n : {1, 16, 17, 21, 22, 24, 25, 28, 29, 32, 33, 35, 37}) {
    rightNames[n] = plat::left(m.files.get<CbRecord>(kFileCB, n).rightName, 14);
  }
  for (int n = kTemplateRows; n <= kListRows; ++n) {
    leftNames[n].clear();
    rightNames[n].clear();
  }
  paintEditView();
  backToFirstRows();
}

void Qor12::restoreAssetYearStart() {
  for (int n : {1, 7, 17, 18, 20, 23, 27, 28, 32, 33, 35, 37, 38, 39, 40}) assetYearStart[n] = 0;
  paintYearStartColumn(wb3, assetYearStart);
  backToFirstRows();
}

void Qor12::restoreLiabilityYearStart() {
  for (int n : {1, 16, 17, 24, 25, 28, 29, 35, 37, 38, 39, 40}) liabilityYearStart[n] = 0;
  paintYearStartColumn(wb7, liabilityYearStart);
  backToFirstRows();
}

void Qor12::restoreAssetFormulas() {
  for (int n : {1, 7, 17, 18, 20, 23, 27, 28, 32, 33, 35, 37, 38, 39, 40}) leftFormulas[n].clear();
  paintFormulaColumn(wb4, leftFormulas);
  backToFirstRows();
}

void Qor12::restoreLiabilityFormulas() {
  for (int n : {1, 16, 17, 24, 25, 28, 29, 35, 37, 38, 39, 40}) rightFormulas[n].clear();
  paintFormulaColumn(wb8, rightFormulas);
  backToFirstRows();
}

// ---- preview ----

void Qor12::an3_Click() {
  if (statementComputed == 0) computeSheet();
}
