// The grid of the wage-table window: the column names, the painters of a screen row
// and of the totals row, and clearing one entry of the node and row arrays.
#include "common/helpers.h"
#include "payroll/tables/qor10.h"
#include "platform/text.h"

void Qor10::loadColumnNames() {
  Module1& m = m_;
  for (int n = 1; n <= 24; ++n) {
    const std::string name = plat::trim(m.files.get<GxRecord>(kFileGX, n).slotName);
    if (n <= 15) itemName[static_cast<size_t>(n)] = name;
    else deductionName[static_cast<size_t>(n - 15)] = name;
  }
}

void Qor10::paintScreenRow(int k, int r) {
  ba[k].setCaption(rowName.at(r));
  // A cell whose amount is zero in cents is left as it is: the callers blank first.
  for (int c = 0; c < kAmountColumns; ++c) {
    const double v = rowAmount(c, r);
    if (isZeroInCents(v)) continue;
    const ScreenColumn& column = columns_[static_cast<size_t>(c)];
    (*column.cells)[k].setCaption(plainAmountText(v, static_cast<size_t>(column.rowWidth)));
  }
}

void Qor10::paintTotalsRow() {
  for (int c = 0; c < kAmountColumns; ++c) {
    const double v = totalAmount(c);
    if (isZeroInCents(v)) continue;
    const ScreenColumn& column = columns_[static_cast<size_t>(c)];
    column.total->setCaption(plainAmountText(v, static_cast<size_t>(column.totalWidth)));
  }
}

void Qor10::clearNodeAndTableRow(int n) {
  nodeCode[n] = "";
  nodeName[n] = "";
  rowCode[n] = "";
  rowName[n] = "";
  for (size_t k = 1; k <= 15; ++k) {
    nodeItemAmount[k][n] = 0;
    rowItemAmount[k][n] = 0;
  }
  nodeGrossPay[n] = 0;
  rowGrossPay[n] = 0;
  for (size_t k = 1; k <= 9; ++k) {
    nodeDeductionAmount[k][n] = 0;
    rowDeductionAmount[k][n] = 0;
  }
  nodeNetPay[n] = 0;
  rowNetPay[n] = 0;
}
