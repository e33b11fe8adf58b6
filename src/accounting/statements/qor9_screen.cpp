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

void Qor9::paintTableRow(int dataRow, int screenRow) { paintComparisonRow(dataRow, screenRow); }

void Qor9::paintComparisonRow(long i, int j) {
  const ComparisonRow& row = tableRows[i];
  bq1[j].setCaption(row.code);
  bq2[j].setCaption(row.name);
  struct Cell {
    plat::ControlArray<plat::Label>* cells;
    double value;
    std::size_t width;
  };
  const Cell cells[] = {
      {&bq3, row.openingDebit, 15}, {&bq4, row.openingCredit, 16},
      {&bq5, row.periodDebit, 16},  {&bq6, row.periodCredit, 16},
      {&bq7, row.closingDebit, 15}, {&bq8, row.closingCredit, 16},
  };
  for (const Cell& c : cells)
    if (!isZeroInCents(c.value)) (*c.cells)[j].setCaption(formatAmount(c.value, c.width));
}

void Qor9::gd_Change() {
  tableGrid.paint(nextTableRow - 1, [this](int i, int j) { paintTableRow(i, j); });
}

void Qor9::paintSummaryRow(int dataRow, int screenRow) {
  wq1[screenRow].setCaption(itemCodes[dataRow] + " " + itemNames[dataRow]);
  paintSummaryAmountCells(dataRow, screenRow);
}

void Qor9::paintSummaryAmountCells(long i, int j) {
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
    managedAccounts[i] = ManagedAccount{};
    items[i].code.clear();
    items[i].name.clear();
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
    items[k].priorMonthsDebit = items[k].priorMonthsCredit = 0;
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
