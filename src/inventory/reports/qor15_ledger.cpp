// The stock ledger of one item: the choice list of the catalogue in code order, the
// item's lines in date order as receipts and issues with the running balance from
// the month's opening figures, continued through the following months up to the
// first January when the month choice asked for it; its painter and scrolling.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "common/helpers.h"
#include "common/period_files.h"
#include "data/counts.h"
#include "inventory/reports/qor15.h"
#include "platform/files.h"
#include "platform/text.h"
#include "data/work_list.h"


void Qor15::buildDateOrder() {
  Module1& m = m_;
  const int lines = m.nextDocumentLineRecord - 1;
  for (int i = 1; i <= lines; ++i) {
    // Each line's date-order link is passed through soundLink with the line count. Positions whose
    // link comes back 0 are skipped below, so the tables stay packed.
    workLinks[i] = soundLink(m.files.get<ChdRecord>(kFileCHD, i).dateOrderLink, lines);
  }
  int k = 1;
  for (int i = 1; i <= lines; ++i) {
    if (workLinks[i] == 0) continue;
    lineItemCode[k] = m.files.get<ChdRecord>(kFileCHD, workLinks[i]).itemCode;
    lineOrder[k] = workLinks[i];
    ++k;
  }
  // nextLedgerLine is one past the last entry, for example 5 after four usable links.
  // appendLedgerLines walks entries 1 to nextLedgerLine − 1.
  nextLedgerLine = static_cast<std::int16_t>(k);
}

void Qor15::setUpStockLedger() {
  Module1& m = m_;
  fm4.setVisible(true);
  fm44.setVisible(true);
  eq1.setCaption(std::to_string(m.inventoryYear));
  eq16.setCaption(std::to_string(m.inventoryMonth));
  eq17.setCaption(m.companyName);
  buildDateOrder();
  // The totals record at nextItemRecord is left out of the choices.
  const int n = m.nextItemRecord - 1;
  for (int i = 1; i <= n; ++i) {
    workLinks[i] = soundLink(m.files.get<ChmRecord>(kFileCHM, i).orderLink, n);
  }
  int k = 1;
  for (int i = 1; i <= n; ++i) {
    if (workLinks[i] == 0) continue;
    const ChmRecord item = m.files.get<ChmRecord>(kFileCHM, workLinks[i]);
    // An item blanked in place that an earlier month of an older run still counts is
    // no choice.
    if (plat::trim(item.itemCode).empty()) continue;
    orderedItemCode[k] = item.itemCode;
    itemOrder[k] = workLinks[i];
    orderedItemName[k] = item.itemName;
    ++k;
  }
  // List index j of bk4 maps to entry j + 1 of these tables.
  nextListRow = static_cast<std::int16_t>(k);
  for (int j = 1; j <= nextListRow - 1; ++j)
    bk4.addItem(plat::trim(orderedItemCode[j]) + " " + plat::left(orderedItemName[j], 6));
  // The keys start in the item list, as in the ledgers' lists.
  bk4.setFocus();
}

void Qor15::clearLedgerScreen() {
  for (int r = 1; r <= kLedgerRows; ++r)
    for (plat::ControlArray<plat::Label>* a : {&wq0, &wq1, &wq2, &wq3, &wq4, &wq5, &wq6, &wq7, &wq8, &wq9, &wq10, &wq11})
      (*a)[r].setCaption("");
}

void Qor15::bk4_Click() {
  Module1& m = m_;
  // Without a chosen item there is no ledger to show.
  const int j = bk4.listIndex();
  // listIndex is below 0 when nothing is selected. Valid indices run from 0 to nextListRow − 2.
  if (j < 0 || j > nextListRow - 2) return;
  currentItemCode = orderedItemCode.at(j + 1);
  // listKindCode holds the catalogue record number of the chosen item.
  listKindCode = itemOrder.at(j + 1);
  clearLedgerScreen();
  for (plat::Label* l : {&eq3, &eq4, &eq5, &eq6, &eq7, &eq8, &eq9, &eq10, &eq11, &eq12, &eq13, &eq14, &eq15})
    l->setCaption("");
  for (double* t : {&reportTotal1, &reportTotal2, &reportTotal3, &reportTotal4, &reportTotal5, &reportTotal6,
                    &reportTotal7, &reportTotal8, &reportTotal9, &reportTotal10})
    *t = 0;
  const ChmRecord item = m.files.get<ChmRecord>(kFileCHM, listKindCode);
  ledgerItem = item;
  eq3.setCaption(plat::ltrim(item.itemCode));
  eq4.setCaption(item.itemName);
  eq5.setCaption(item.model);
  eq6.setCaption(plat::trim(item.unit));
  using F = ChmFigure;
  const double q0 = item.figure(F::openingEstimatedQuantity) + item.figure(F::openingQuantity);
  const double a0 = item.figure(F::openingEstimatedAmount) + item.figure(F::openingAmount);
  if (q0 != 0) {
    eq11.setCaption(quantityText(q0, 10));
    // The opening unit price is shown only when there is a quantity to divide by. For example, 10
    // units worth 250 give 25.
    eq15.setCaption(ledgerPrice(a0 / q0, 9));
  }
  if (a0 != 0) eq12.setCaption(amountText(a0));

  // This empties the previous item's rows before nextLedgerRow is reset.
  for (int i = 1; i <= nextLedgerRow - 1; ++i) {
    rowNumber2[i] = 0;
    rowNumber3[i] = 0;
    for (WorkList<double>* v : {&rowValue2, &rowValue3, &rowValue4, &rowValue5, &rowValue6, &rowValue7,
                                &rowValue8, &rowValue9, &rowValue10, &rowValue11})
      (*v)[i] = 0;
    rowText1[i] = "";
    rowText2[i] = "";
  }
  nextLedgerRow = 1;
  // Row 0 holds the opening balance, so the running balance of row 1 builds on it.
  rowValue9[0] = q0;
  rowValue10[0] = a0;
  appendLedgerLines();
  if (m.continuousMonthsMode == 66) walkFollowingMonths();

  gd4.setMin(kLedgerRows);
  gd4.setMax(nextLedgerRow - 1 > kLedgerRows ? nextLedgerRow - 1 : kLedgerRows);
  if (gd4.value() == kLedgerRows)
    gd4_Change();
  else
    gd4.setValue(kLedgerRows);

  if (reportTotal5 != 0) eq7.setCaption(quantityText(reportTotal5, 10));
  if (reportTotal7 != 0) eq9.setCaption(quantityText(reportTotal7, 10));
  if (reportTotal6 != 0) eq8.setCaption(amountText(reportTotal6));
  if (reportTotal8 != 0) eq10.setCaption(amountText(reportTotal8));
  // With no lines n is 0, and the closing figures repeat the opening balance from row 0.
  const int n = nextLedgerRow - 1;
  // The quantity is rounded to three decimals, so 12.3456 becomes 12.346.
  eq13.setCaption(quantityText(std::floor(rowValue9.at(n) * 1000 + 0.5) / 1000, 10));
  eq14.setCaption(amountText(rowValue10.at(n)));
}

void Qor15::appendLedgerLines() {
  Module1& m = m_;
  for (int k = 1; k <= nextLedgerLine - 1; ++k) {
    // Entries of other items or with record 0 are skipped, and so are document types outside 1 to
    // 10.
    if (lineItemCode.at(k) != currentItemCode || lineOrder.at(k) == 0) continue;
    const ChdRecord d = m.files.get<ChdRecord>(kFileCHD, lineOrder.at(k));
    if (d.documentType < 1 || d.documentType > 10) continue;
    const int n = nextLedgerRow;
    rowNumber2[n] = m.inventoryMonth;
    // A line with month 0 is dated in the inventory month.
    rowNumber1[n] = d.month == 0 ? m.inventoryMonth : d.month;
    rowNumber3[n] = d.day;
    rowText1[n] = plat::trim(d.documentNumber);
    bool receipt = true;
    double q = 0, p = 0, a = 0;
    switch (d.documentType) {
      case 1:
      case 3:
      case 8:
        rowText2[n] = d.documentType == 1 ? "采购入库" : d.documentType == 3 ? "估价入库" : "产品入库";
        q = d.quantity;
        p = d.unitPrice;
        // Receipts of types 1, 3 and 8 are valued at the rounded price times quantity plus
        // otherAmount. For example, 3 × 2.5 + 1 gives 8.5.
        a = roundToFourDecimals(d.unitPrice * d.quantity) + d.otherAmount;
        break;
      case 2:
        rowText2[n] = "采购退货";
        // A purchase return counts as a negative receipt.
        q = -d.quantity;
        p = d.unitPrice;
        a = -roundToFourDecimals(d.unitPrice * d.quantity) - d.otherAmount;
        break;
      case 9:
        rowText2[n] = "盘盈盘亏";
        q = d.quantity;
        p = d.unitPrice;
        a = roundToFourDecimals(d.unitPrice * d.quantity);
        break;
      case 10:
        rowText2[n] = "盘存计亏";
        receipt = false;
        // Type 10 takes its quantity from vatAmount, rounded, and values it at unitCost.
        q = roundToFourDecimals(d.vatAmount);
        p = d.unitCost;
        a = roundToFourDecimals(d.unitCost * q);
        break;
      case 4:
      case 6:
        rowText2[n] = d.documentType == 4 ? "销售出库" : "领料";
        receipt = false;
        q = d.quantity;
        p = d.unitCost;
        a = roundToFourDecimals(d.unitCost * d.quantity);
        break;
      default:  // 5, 7
        rowText2[n] = d.documentType == 5 ? "销售退回" : "领用退料";
        receipt = false;
        // Sales returns and material returns count as negative issues.
        q = -d.quantity;
        p = d.unitCost;
        a = -roundToFourDecimals(d.unitCost * d.quantity);
        break;
    }
    if (receipt) {
      rowValue2[n] = q;
      rowValue3[n] = p;
      rowValue4[n] = a;
      // A receipt adds to the previous balance and an issue subtracts from it. For example, 10
      // plus a receipt of 5 gives 15, and an issue of 3 then leaves 12.
      rowValue9[n] = rowValue9.at(n - 1) + q;
      rowValue10[n] = rowValue10.at(n - 1) + a;
      reportTotal5 += q;
      reportTotal6 += a;
    } else {
      rowValue5[n] = q;
      rowValue8[n] = p;
      rowValue6[n] = a;
      rowValue9[n] = rowValue9.at(n - 1) - q;
      rowValue10[n] = rowValue10.at(n - 1) - a;
      reportTotal7 += q;
      reportTotal8 += a;
    }
    ++nextLedgerRow;
  }
}

void Qor15::walkFollowingMonths() {
  Module1& m = m_;
  listMode = 0;
  bool walked = false;
  // The walk reads the periods after the selected one and stops at the first January period,
  // setting listMode to 9, so the ledger never crosses into a new year.
  for (int K = 1; K <= m.monthsAfterSelected; ++K) {
    const LpfsRecord month = m.files.get<LpfsRecord>(kFileLpfs, m.inventoryPeriod + K);
    if (listMode == 9) break;
    if (month.periodMonth == 1) {
      listMode = 9;
      break;
    }
    // Module1's year and month follow the walk and are restored from the selected period
    // afterwards.
    m.inventoryYear = month.periodYear;
    m.inventoryMonth = month.periodMonth;
    // The walk opens each month's line file in turn; the selected month's comes back
    // after it.
    m.nextDocumentLineRecord =
        openWalkedMonthFile(m.files, kFileCHD, periodFileName("CHD", m.inventoryYear, m.inventoryMonth),
                            ChdRecord::kLength, CountedTable::documentLines, month.nextLineRecord);
    buildDateOrder();
    walked = true;
    // Each walked month appends after the earlier rows, so nextLedgerRow, the running balance and
    // the totals carry on.
    appendLedgerLines();
  }
  const LpfsRecord selected = m.files.get<LpfsRecord>(kFileLpfs, m.inventoryPeriod);
  m.inventoryYear = selected.periodYear;
  m.inventoryMonth = selected.periodMonth;
  // If no month was walked, the selected month's line file and its date order are still in place.
  if (!walked) return;
  // The selected month's file is reopened and recounted, and its date order rebuilt, so that
  // lineOrder matches it again.
  m.files.open(kFileCHD, m.chdPath, ChdRecord::kLength);
  m.nextDocumentLineRecord =
      soundNextRecord(m.files, kFileCHD, CountedTable::documentLines, selected.nextLineRecord);
  buildDateOrder();
}

void Qor15::paintLedgerRow(int i, int s) {
  wq0[s].setCaption(std::to_string(rowNumber1.at(i)));
  wq1[s].setCaption(std::to_string(rowNumber3.at(i)));
  wq2[s].setCaption(rowText1.at(i));
  wq3[s].setCaption(rowText2.at(i));
  if (rowValue2.at(i) != 0) wq4[s].setCaption(quantityText(rowValue2.at(i), 10));
  if (rowValue5.at(i) != 0) wq7[s].setCaption(quantityText(rowValue5.at(i), 10));
  // Receipt prices are formatted by their signed value, while issue costs are formatted by their
  // absolute size.
  if (rowValue3.at(i) != 0) wq5[s].setCaption(ledgerPrice(rowValue3.at(i), 9, false));
  if (rowValue8.at(i) != 0) wq8[s].setCaption(ledgerPrice(rowValue8.at(i), 9));
  if (rowValue4.at(i) != 0) wq6[s].setCaption(amountText(rowValue4.at(i)));
  if (rowValue6.at(i) != 0) wq9[s].setCaption(amountText(rowValue6.at(i)));
  // The balance is always painted, even when it is zero.
  wq10[s].setCaption(quantityText(std::floor(rowValue9.at(i) * 1000 + 0.5) / 1000, 10));
  wq11[s].setCaption(amountText(rowValue10.at(i)));
}

void Qor15::gd4_Change() {
  const int v = gd4.value();
  // Bar values below 14 are ignored.
  if (v < kLedgerRows) return;
  clearLedgerScreen();
  // The same rows as the first screen: a line that moves nothing is not painted.
  int screenRow = 1;
  // Scanning starts 13 rows above the value. For example, v = 20 starts at row 7, and skipped rows
  // let later rows fill the screen.
  for (int i = std::max(1, v - 13); i <= nextLedgerRow - 1 && screenRow <= kLedgerRows; ++i) {
    if (rowValue2.at(i) != 0 || rowValue4.at(i) != 0 || rowValue5.at(i) != 0) paintLedgerRow(i, screenRow++);
  }
}
