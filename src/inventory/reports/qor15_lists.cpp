// The sales and issue detail lists: choosing an entry of bk3, taking the month's
// lines of the list's document types in item-code order, the totals, the month
// summary by item and the first page.
#include <initializer_list>

#include "common/helpers.h"
#include "inventory/reports/qor15.h"
#include "platform/text.h"
#include "data/work_list.h"

void Qor15::clearRow(int r) {
  rowNumber2[r] = 0;
  for (WorkList<std::string>* t : {&rowText1, &rowText2, &rowText3, &rowText4, &rowText5}) (*t)[r] = "";
  for (WorkList<double>* v : {&rowValue1, &rowValue2, &rowValue3, &rowValue4, &rowValue5, &rowValue6,
                              &rowValue7, &rowValue8, &rowValue9, &rowValue10, &rowValue11})
    (*v)[r] = 0;
  workMark[r] = "";
}

void Qor15::emptyListRows() {
  // Rows are 1-based and nextListRow is the first free row, so this loop clears one row past the
  // filled ones. Afterwards the list starts again at row 1.
  for (int r = 1; r <= nextListRow; ++r) clearRow(r);
  nextListRow = 1;
}

void Qor15::clearListScreen() {
  // Only the captions of the screen rows are blanked; the work rows keep their data for scrolling.
  for (int r = 1; r <= kListRows; ++r)
    for (plat::ControlArray<plat::Label>* a : {&cq1, &cq2, &cq3, &cq4, &cq5, &cq6, &cq7, &cq8, &cq9, &cq10, &cq11})
      (*a)[r].setCaption("");
}

// Fills the five texts of a work row from a document line and its catalogue item, and returns
// where the item search stopped. The lines come in item-code order, so the next call can search on
// from that position. For lines of items A, A, B with A at position 3, the first search goes 1 to
// 3, the second finds A at 3 at once, and the third starts at 3.
int Qor15::fillDocumentRow(int row, const ChdRecord& line, int pos, ChmRecord& c) {
  Module1& m = m_;
  // findItem reads currentItemCode, so it must be set before the search.
  currentItemCode = line.itemCode;
  pos = findItem(pos, c);
  // A line without a month is shown in the inventory month.
  rowNumber1[row] = line.month == 0 ? m.inventoryMonth : line.month;
  rowNumber2[row] = line.day;
  rowText1[row] = plat::trim(line.documentNumber);
  rowText2[row] = plat::trim(line.itemCode);
  rowText3[row] = c.itemName;
  rowText4[row] = plat::trim(c.model);
  rowText5[row] = c.unit;
  return pos;
}

// Walks the document lines in lineOrder's order and skips slots holding 0. It keeps the lines the
// filter takes, numbers them as rows 1, 2, 3 and lets add fill the list's own figures. It returns
// the row count.
int Qor15::listDocumentLines(const std::function<bool(const ChdRecord&)>& takes,
                             const std::function<void(int row, const ChdRecord& line, const ChmRecord& item)>& add) {
  Module1& m = m_;
  int rows = 0;
  int pos = 1;
  for (int i = 1; i <= m.nextDocumentLineRecord - 1; ++i) {
    const int r = lineOrder.at(i);
    if (r == 0) continue;
    const ChdRecord line = m.files.get<ChdRecord>(kFileCHD, r);
    if (!takes(line)) continue;
    ChmRecord item;
    pos = fillDocumentRow(++rows, line, pos, item);
    add(rows, line, item);
  }
  return rows;
}

// Searches forward from from (at least 1) through the ordered item codes. On a match it reads the
// catalogue record through itemOrder and returns the position.
int Qor15::findItem(int from, ChmRecord& item) {
  Module1& m = m_;
  for (int k = from < 1 ? 1 : from; k <= m.nextItemRecord - 1; ++k) {
    if (orderedItemCode.at(k) == currentItemCode) {
      item = m.files.get<ChmRecord>(kFileCHM, itemOrder.at(k));
      return k;
    }
  }
  // Not found: the row keeps empty catalogue texts rather than another item's.
  item = ChmRecord{};
  // Returning from, not the end, leaves the next search where it was.
  return from;
}

void Qor15::bk3_Click() {
  Module1& m = m_;
  // Receipt lists are built separately; commands other than the three lists do nothing.
  if (m.commandCode == kReceiptList) {
    buildReceiptList();
    return;
  }
  if (m.commandCode != kSalesList && m.commandCode != kIssueList) return;
  buildSalesOrIssueList();
}

void Qor15::buildSalesOrIssueList() {
  Module1& m = m_;
  const bool sales = m.commandCode == kSalesList;
  // A sales list starts with the day box hidden and mode 0, which lists one department.
  if (sales) {
    dq25.setVisible(false);
    dq26.setVisible(false);
    listKindCode = 0;
    listMode = 0;
  }
  // Entry j of bk3 (counted from 0) matches rowNumber3 and entryName at j + 1. For sales, codes
  // 111, 112, 121 and 122 give modes -1, -12, -2 and -3, and any other code keeps mode 0. For
  // issues, code 121 selects the lines of departments not in the entry list.
  for (int j = 0; j <= entryCount - 1; ++j) {
    if (bk3.listIndex() != j) continue;
    listKindCode = rowNumber3.at(j + 1);
    chosenEntryName = entryName.at(j + 1);
    if (sales) {
      if (listKindCode == 111) listMode = -1;
      if (listKindCode == 112) listMode = -12;
      if (listKindCode == 121) listMode = -2;
      if (listKindCode == 122) listMode = -3;
    } else {
      otherIssuesChosen = listKindCode == 121 ? -1 : 0;
    }
  }
  // Old rows, screen cells, total captions and totals are cleared first, so a shorter list leaves
  // nothing behind.
  emptyListRows();
  clearListScreen();
  for (plat::Label* l : {&dq11, &dq12, &dq19, &dq24, &dq20}) l->setCaption("");
  reportTotal1 = reportTotal2 = 0;
  if (sales) reportTotal3 = reportTotal4 = 0;
  gd3.setMin(kListRows);
  gd3.setValue(kListRows);
  dq22.setCaption(chosenEntryName);

  // Modes -2 and -3 need a day, so the list stays empty until Return is pressed in dq25.
  if (sales && (listMode == -2 || listMode == -3)) {
    dq25.setVisible(true);
    dq26.setVisible(true);
    dq25.setFocus();
    gd3.setMax(kListRows);
    return;
  }

  takeLines(false, 0);
}

void Qor15::dq25_KeyDown(int& keyCode, int /*shift*/) {
  // Return only counts in the two day modes. It rebuilds the list from scratch for the day whose
  // number leads the box's text.
  if (keyCode != plat::kKeyReturn || (listMode != -2 && listMode != -3)) return;
  for (int r = 1; r <= nextListRow; ++r) clearRow(r);
  nextListRow = 1;
  clearListScreen();
  for (plat::Label* l : {&dq11, &dq12, &dq19, &dq24, &dq20}) l->setCaption("");
  reportTotal1 = reportTotal2 = reportTotal3 = reportTotal4 = 0;
  gd3.setMin(kListRows);
  gd3.setValue(kListRows);
  takeLines(true, plat::leadingNumber(dq25.text()));
}

void Qor15::takeLines(bool oneDay, double day) {
  Module1& m = m_;
  const bool sales = m.commandCode == kSalesList;
  const bool summary = sales && (listMode == -12 || listMode == -3);
  // A line must be of one of the list's two document types. In a day mode only its day decides. A
  // sales list in mode 0 takes one department, and modes -1 and -12 take every department. An
  // issue list outside mode -1 takes one department or, for the other issues, drops each
  // department in rowNumber3 from 1 to entryCount - 1.
  auto takes = [&](const ChdRecord& d) {
    if (d.documentType != listDocumentType1 && d.documentType != listDocumentType2) return false;
    bool take = true;
    if (oneDay) {
      take = d.day == day;
    } else if (sales) {
      if (listMode == 0) take = d.departmentNumber == listKindCode;
    } else if (listMode != -1) {
      if (otherIssuesChosen == -1) {
        for (int k = 1; k <= entryCount - 1; ++k)
          if (d.departmentNumber == rowNumber3.at(k)) take = false;
      } else {
        take = d.departmentNumber == listKindCode;
      }
    }
    return take;
  };
  const int L = listDocumentLines(takes, [&](int L, const ChdRecord& line, const ChmRecord&) {
    // Lines of the second document type count negative in quantity, other amount and VAT.
    const double sign = line.documentType == listDocumentType2 ? -1 : 1;
    rowValue3[L] = line.unitCost;
    rowValue5[L] = sign * line.quantity;
    if (sales) {
      rowValue6[L] = line.unitPrice;
      rowValue7[L] = sign * line.otherAmount;
      rowValue11[L] = sign * line.vatAmount;
      // Summary rows keep the settlement (quantity × price + other) in rowValue9 and the goods
      // value in rowValue1 for the average. They are marked "*" for the grouping below.
      if (summary) {
        rowValue9[L] = rowValue5[L] * rowValue6[L] + rowValue7[L];
        rowValue1[L] = rowValue5[L] * rowValue6[L];
        workMark[L] = "*";
      }
    } else {
      // An issue line without a unit price is valued at its unit cost.
      rowValue6[L] = line.unitPrice != 0 ? line.unitPrice : line.unitCost;
    }
  });
  nextListRow = static_cast<std::int16_t>(L + 1);

  for (int r = 1; r <= L; ++r) {
    // In mode -12 the settlement total adds the unrounded row settlements; otherwise each row's
    // price × quantity is rounded to four decimals first, as is the cost.
    if (sales && listMode == -12)
      reportTotal1 += rowValue9[r];
    else if (sales)
      reportTotal1 += roundToFourDecimals(rowValue6[r] * rowValue5[r]) + rowValue7[r];
    else
      reportTotal1 += roundToFourDecimals(rowValue6[r] * rowValue5[r]);
    reportTotal2 += roundToFourDecimals(rowValue3[r] * rowValue5[r]);
    if (sales) reportTotal3 += rowValue11[r];
  }

  if (summary) {
    // Group by item: later rows of the same item merge into the first one.
    for (int J = 1; J <= nextListRow - 2; ++J) {
      if (workMark[J] != "*") continue;
      // rowValue10 counts only quantity that has a price, so unpriced lines do not lower the
      // average.
      rowValue10[J] = rowValue6[J] != 0 ? rowValue5[J] : 0;
      for (int K = J + 1; K <= nextListRow - 1; ++K) {
        if (workMark[K] != "*" || rowText2[K] != rowText2[J]) continue;
        rowValue11[J] += rowValue11[K];
        rowValue9[J] += rowValue9[K];
        rowValue5[J] += rowValue5[K];
        rowValue1[J] += rowValue1[K];
        rowValue7[J] += rowValue7[K];
        if (rowValue6[K] != 0) rowValue10[J] += rowValue5[K];
        // Clearing the merged row also blanks its mark, so the outer loop and the packing below
        // skip it.
        clearRow(K);
      }
    }
    // A last row that was never compared keeps its own priced quantity.
    if (nextListRow - 1 >= 1 && workMark[nextListRow - 1] == "*")
      rowValue10[nextListRow - 1] = rowValue6[nextListRow - 1] != 0 ? rowValue5[nextListRow - 1] : 0;
    // Marked rows are packed down to rows 1, 2, … in order. to never passes J, so each row is
    // copied before it could be overwritten.
    int to = 1;
    for (int J = 1; J <= nextListRow - 1; ++J) {
      if (workMark[J] != "*") continue;
      // The average is goods value over priced quantity. Quantity 2 at 5 plus quantity 3 without a
      // price gives 10 / 2 = 5. It is 0 when either quantity is 0.
      const double avg = (rowValue10[J] != 0 && rowValue5[J] != 0) ? rowValue1[J] / rowValue10[J] : 0;
      rowNumber1[to] = rowNumber1[J];
      rowNumber2[to] = rowNumber2[J];
      for (WorkList<std::string>* t : {&rowText1, &rowText2, &rowText3, &rowText4, &rowText5}) (*t)[to] = (*t)[J];
      for (WorkList<double>* v : {&rowValue3, &rowValue5, &rowValue7, &rowValue9, &rowValue11}) (*v)[to] = (*v)[J];
      rowValue6[to] = avg;
      workMark[to] = "*";
      ++to;
    }
    // Rows past the packed ones are cleared and the helper values of the packed ones are zeroed.
    // nextListRow is left at the first free row.
    for (int r = to; r <= nextListRow - 1; ++r) clearRow(r);
    for (int r = 1; r < to; ++r) rowValue1[r] = rowValue10[r] = 0;
    nextListRow = static_cast<std::int16_t>(to);
  }

  showList(!sales ? ListRow::issue : (summary ? ListRow::salesSummary : ListRow::sales));
  // A total of 0 keeps the blank caption set before the list was built.
  if (reportTotal2 != 0) dq19.setCaption(amountText(reportTotal2));
  if (reportTotal1 != 0) dq12.setCaption(amountText(reportTotal1));
  if (reportTotal1 - reportTotal2 != 0) dq20.setCaption(amountText(reportTotal1 - reportTotal2));
}

void Qor15::showList(ListRow kind) {
  gd3.setMin(kListRows);
  gd3.setValue(kListRows);
  // The scroll range grows past one screen only when there are more rows than kListRows.
  gd3.setMax(nextListRow - 1 > kListRows ? nextListRow - 1 : kListRows);
  clearListScreen();
  showListRows(kind, 1);
}

void Qor15::showListRows(ListRow kind, int first) {
  int screenRow = 1;
  // Paints from row first until the rows or the kListRows screen rows run out.
  for (int row = first; row <= nextListRow - 1 && screenRow <= kListRows; ++row) paintListRow(kind, row, screenRow++);
}
