// The two grids on screen: the comparison rows with their totals row, the item
// summary rows, their scroll bars, and the two exits, which empty everything the
// screen showed so that no value of one showing appears in the next. A cell is only
// ever written when its value is not zero in cents, so every repaint starts from
// empty cells.
#include <algorithm>

#include "accounting/statements/qor9.h"
#include "common/helpers.h"

void Qor9::showTable() {
  const int rows = nextTableRow - 1;
  tableGrid.reset(rows);
  tableGrid.paint(rows, [this](int i, int j) { paintTableRow(i, j); });
  bq11.setCaption(formatAmount(columnTotal1, 15));
  bq12.setCaption(formatAmount(columnTotal2, 16));
  bq13.setCaption(formatAmount(columnTotal3, 16));
  bq14.setCaption(formatAmount(columnTotal4, 16));
  bq15.setCaption(formatAmount(columnTotal5, 15));
  bq16.setCaption(formatAmount(columnTotal6, 16));
}

void Qor9::paintTableRow(int dataRow, int screenRow) {
  m_.scratchI = dataRow;
  m_.scratchJ = screenRow;
  paintComparisonRow();
}

void Qor9::paintComparisonRow() {
  const long i = m_.scratchI;
  const int j = m_.scratchJ;
  bq1[j].setCaption(m_.auxCodeList[i]);
  bq2[j].setCaption(m_.auxNameList[i]);
  struct Cell {
    plat::ControlArray<plat::Label>* cells;
    double value;
    std::size_t width;
  };
  const Cell cells[] = {
      {&bq3, m_.auxAmountList1[i], 15}, {&bq4, m_.auxAmountList2[i], 16},
      {&bq5, m_.auxAmountList3[i], 16}, {&bq6, m_.auxAmountList4[i], 16},
      {&bq7, m_.auxAmountList5[i], 15}, {&bq8, m_.auxAmountList6[i], 16},
  };
  for (const Cell& c : cells)
    if (!isZeroInCents(c.value)) (*c.cells)[j].setCaption(formatAmount(c.value, c.width));
}

void Qor9::gd_Change() {
  tableGrid.paint(nextTableRow - 1, [this](int i, int j) { paintTableRow(i, j); });
}

void Qor9::paintSummaryRow(int dataRow, int screenRow) {
  m_.scratchI = dataRow;
  m_.scratchJ = screenRow;
  wq1[screenRow].setCaption(itemCodes[dataRow] + " " + itemNames[dataRow]);
  paintSummaryAmountCells();
}

void Qor9::paintSummaryAmountCells() {
  const long i = m_.scratchI;
  const int j = m_.scratchJ;
  if (!isZeroInCents(itemDebits[i])) wq2[j].setCaption(formatAmount(itemDebits[i], 13));
  if (!isZeroInCents(itemCredits[i])) wq3[j].setCaption(formatAmount(itemCredits[i], 13));
  if (!isZeroInCents(itemNetAmounts[i])) wq4[j].setCaption(formatBalance(itemNetAmounts[i], 13));
  if (!isZeroInCents(itemCumulativeNet[i]))
    lq4[j].setCaption(formatBalance(itemCumulativeNet[i], 13));
}

void Qor9::gd1_Change() {
  summaryGrid.paint(nextItemRow - 1, [this](int i, int j) { paintSummaryRow(i, j); });
}

void Qor9::clearTableTotals() {
  for (plat::Label* l : {&bq11, &bq12, &bq13, &bq14, &bq15, &bq16}) l->setCaption("");
}

void Qor9::clearSummaryTotals() {
  for (plat::Label* l : {&wq6, &wq7, &wq8, &lq5}) l->setCaption("");
}

void Qor9::an1_Click() {
  const long rows = m_.commandCode == kUnits ? m_.nextManagementUnit - 1 : m_.nextAccountRecord - 1;
  clearWorkLists(std::max<long>(rows, nextTableRow - 1));
  tableGrid.clear();
  clearTableTotals();
  hide();
  if (m_.commandCode == kDetail || m_.commandCode == kLevel3)
    app().show("qor5");
  else
    app().show("qor2");
}

void Qor9::an2_Click() {
  Li1.clear();
  const long names = std::max<long>(m_.nextAccountRecord - 1, m_.nextManagementItem - 1);
  for (long i = 1; i <= names; ++i) {
    m_.codeList[i] = "";
    m_.nameList[i] = "";
    m_.auxCodeList[i] = "";
    m_.auxNameList[i] = "";
  }
  clearSummaryRows();
  nextItemRow = 1;
  columnTotal1 = columnTotal2 = columnTotal3 = cumulativeNetTotal = 0;
  for (long l = 1; l < nextLine; ++l) {
    lineAccountCodes[l] = "";
    lineItemCodes[l] = "";
    lineDebits[l] = lineCredits[l] = 0;
  }
  nextLine = 1;
  for (long k = 1; k < m_.nextManagementItem; ++k) {
    m_.auxAmountList1[k] = m_.auxAmountList2[k] = 0;
    accountByItem[k] = "";
  }
  // The next visit's print before a choice names no account either.
  headingAccountCode.clear();
  headingAccountName.clear();
  wq5.setCaption("");
  summaryGrid.clear();
  clearSummaryTotals();
  fm1.setVisible(false);
  hide();
  app().show("qor2");
}
