// The balance-sheet window's template: the activation reads CB records 1 to 38 (names,
// year-start amounts, formulas) and the four signature names, and every exit in the
// latest month writes them back, each record read first so that the fields of the income statement that
// share these records keep their bytes.
#include "accounting/statements/qor12.h"

#include "common/helpers.h"
#include "platform/text.h"

namespace {

// The line numbers (行次) of the asset and of the liabilities-and-equity line of rows
// 1 to 37; 0 where a row has none.
constexpr int kAssetLineNumbers[Qor12::kPrintedRows + 1] = {
    0, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 0,  15, 0,
    16, 0, 17, 18, 19, 20, 21, 22, 23, 0,  24, 25, 0,  26, 0,  27, 0,  28, 29};
constexpr int kLiabilityLineNumbers[Qor12::kPrintedRows + 1] = {
    0,  0,  30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 0,  43, 0,  44,
    45, 46, 47, 48, 0,  49, 0,  50, 0,  51, 0,  52, 53, 54, 55, 56, 57, 0,  58};

// Signature names of the balance sheet: CB records 1 to 4.
constexpr std::array<int, 4> kSignatureRecords = {1, 2, 3, 4};

// A name as the grid holds it: its first 14 characters without trailing blanks.
std::string gridName(const std::string& stored) { return plat::rtrim(plat::left(stored, 14)); }

}  // namespace

void Qor12::Form_Activate() {
  Module1& m = m_;
  for (int n = 1; n <= kListRows; ++n) {
    leftNames[n].clear();
    assetLineNumbers[n].clear();
    assetYearStart[n] = 0;
    assetClosing[n] = 0;
    leftFormulas[n].clear();
    rightNames[n].clear();
    liabilityLineNumbers[n].clear();
    liabilityYearStart[n] = 0;
    liabilityClosing[n] = 0;
    rightFormulas[n].clear();
  }
  statementComputed = 0;

  statementDayText = std::to_string(lastDayOfMonth(m.accountingYear, m.accountingMonth)) + " 日";
  bq11.setCaption(m.companyName);
  bq12.setCaption(plat::str(m.accountingYear) + "年" + plat::str(m.accountingMonth) + "月 " +
                  statementDayText);

  for (int n = 1; n <= kPrintedRows; ++n) {
    if (kAssetLineNumbers[n] != 0) assetLineNumbers[n] = std::to_string(kAssetLineNumbers[n]);
    if (kLiabilityLineNumbers[n] != 0) liabilityLineNumbers[n] = std::to_string(kLiabilityLineNumbers[n]);
  }

  loadTemplateRows();
  buildLeafList();
  yearStartStep();

  bq15.setVisible(true);
  paintEditView();
  signatures.load(m, kSignatureRecords);

  gd.setMin(kScreenRows);
  gd.setValue(kScreenRows);
  gd.setMax(kScrollMax);
  // Every open starts with the keys on the rows' bar, as the first open does, not on
  // 退出 when that left the window (Enter would click it again).
  gd.setFocus();
}

void Qor12::loadTemplateRows() {
  Module1& m = m_;
  for (int n = 1; n <= kTemplateRows; ++n) {
    const CbRecord r = m.files.get<CbRecord>(kFileCB, n);
    leftNames[n] = gridName(r.leftName);
    rightNames[n] = gridName(r.rightName);
    assetYearStart[n] = r.leftYearStart;
    liabilityYearStart[n] = r.rightYearStart;
    leftFormulas[n] = plat::trim(r.leftFormula);
    rightFormulas[n] = plat::trim(r.rightFormula);
  }
}

void Qor12::an1_Click() {
  Module1& m = m_;
  if (statementComputed == 0) bq15.setVisible(false);
  // A total is computed afresh every time; only the formula rows keep a year-start.
  for (int n : {7, 17, 23, 27, 32, 37}) assetYearStart[n] = 0;
  for (int n : {16, 24, 28, 35, 37}) liabilityYearStart[n] = 0;
  // A past month's template is read-only: what was typed there goes with the window.
  if (m.accountingHistoryMode != -1) saveTemplate();
  clearWorkLists();
  blankGrid();
  hide();
  app().show("qor2");
}

void Qor12::saveTemplate() {
  Module1& m = m_;
  for (int n = 1; n <= kTemplateRows; ++n) {
    CbRecord r = m.files.get<CbRecord>(kFileCB, n);
    r.leftName = leftNames[n];
    r.leftYearStart = assetYearStart[n];
    r.leftFormula = leftFormulas[n];
    r.rightName = rightNames[n];
    r.rightYearStart = liabilityYearStart[n];
    r.rightFormula = rightFormulas[n];
    m.files.put(kFileCB, n, r);
  }
  signatures.save(m, kSignatureRecords);
}

void Qor12::clearWorkLists() {
  Module1& m = m_;
  for (long j = 1; j < m.nextAccountRecord; ++j) {
    accountCodes[j].clear();
    leafCodes[j].clear();
  }
  for (int n = 1; n <= kListRows; ++n) {
    leftNames[n].clear();
    rightNames[n].clear();
    assetLineNumbers[n].clear();
    liabilityLineNumbers[n].clear();
    assetYearStart[n] = 0;
    assetClosing[n] = 0;
    liabilityYearStart[n] = 0;
    liabilityClosing[n] = 0;
    leftFormulas[n].clear();
    rightFormulas[n].clear();
  }
}
