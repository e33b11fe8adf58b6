// The category summary: one row per item category and the row "其 它" from the
// category sums in CHB, the totals line from the catalogue's totals record, the row
// painter and the scrolling of its eleven screen rows.
#include <algorithm>
#include <initializer_list>

#include "inventory/reports/qor15.h"
#include "platform/text.h"

// With n at 1 or below no CHB rows are read and listMode becomes -1. With more, records 1 to n are
// read, and record n is the one renamed "其 它" below.
void Qor15::setUpCategorySummary() {
  Module1& m = m_;
  fm1.setVisible(true);
  aq11.setCaption(std::to_string(m.inventoryYear));
  aq12.setCaption(std::to_string(m.inventoryMonth));
  aq13.setCaption(m.companyName);
  const int n = m.nextInventoryCategory;
  // The rows are filled before the bar moves, so that its Change paints them.
  if (n > 1) {
    for (int j = 1; j <= n; ++j) {
      const ChbRecord b = m.files.get<ChbRecord>(kFileCHB, j);
      rowNumber2[j] = b.categoryNumber;
      rowText1[j] = b.categoryName;
      rowText2[j] = b.firstItemCode;
      rowText3[j] = b.lastItemCode;
      rowValue1[j] = b.categoryOpeningEstimatedAmount;
      rowValue3[j] = b.categoryOpeningAmount;
      rowValue4[j] = b.categoryReceiptAmount;
      rowValue5[j] = b.categoryIssueCost;
      rowValue6[j] = b.categoryIssueSettlement;
      rowValue8[j] = b.categoryCountDifferenceAmount;
      rowValue9[j] = b.categoryEstimatedAmount;
    }
    for (int j = 1; j <= n; ++j) {
      // The margin is settlement minus cost. For example, a settlement of 1200 and a cost of 1000
      // give 200.
      rowValue7[j] = rowValue6[j] - rowValue5[j];
      // The closing amount is opening plus estimated opening plus receipts, less issue cost, plus
      // count difference and estimated amount. For example, 500 + 0 + 300 − 200 + 0 + 0 gives 600.
      rowValue10[j] = rowValue3[j] + rowValue1[j] + rowValue4[j] - rowValue5[j] + rowValue8[j] + rowValue9[j];
    }
    // The last category row keeps its figures but shows the name "其 它", and its code range reads
    // as eight spaces, "～" and nothing.
    rowText1[n] = "其 它";
    rowText2[n] = std::string(8, ' ');
    rowText3[n] = "";
  } else {
    listMode = -1;
  }
  gd1.setMin(kCategoryRows);
  // Below 12 rows the bar has the single position 11. Otherwise value v shows rows v−10 to v, so
  // with n = 20 and value 15 it shows rows 5 to 15.
  gd1.setMax(n < 12 ? kCategoryRows : n);
  // If the bar already stands at 11, setting it would not move it, so the rows are painted by
  // calling the handler directly.
  if (gd1.value() == kCategoryRows)
    gd1_Change();
  else
    gd1.setValue(kCategoryRows);

  reportTotal1 = 0;
  for (double* t : {&reportTotal3, &reportTotal4, &reportTotal5, &reportTotal6, &reportTotal7,
                    &reportTotal8, &reportTotal9, &reportTotal10})
    *t = 0;
  // The report totals come from the catalogue record at nextItemRecord, the totals record, and not
  // from the category rows.
  const ChmRecord r = m.files.get<ChmRecord>(kFileCHM, m.nextItemRecord);
  using F = ChmFigure;
  reportTotal1 = r.figure(F::openingEstimatedAmount);
  reportTotal3 = r.figure(F::openingAmount);
  // Receipts are purchases net of purchase returns, plus product receipts.
  reportTotal4 = r.figure(F::purchaseAmount) - r.figure(F::purchaseReturnAmount) + r.figure(F::productReceiptAmount);
  reportTotal5 = r.figure(F::salesCost) - r.figure(F::salesReturnCost) + r.figure(F::issueCost) -
                 r.figure(F::materialReturnCost);
  reportTotal6 = r.figure(F::salesSettlement) - r.figure(F::salesReturnSettlement) +
                 r.figure(F::issueSettlement) - r.figure(F::materialReturnSettlement);
  reportTotal7 = reportTotal6 - reportTotal5;
  reportTotal8 = r.figure(F::countDifferenceAmount);
  reportTotal9 = r.figure(F::estimatedAmount);
  reportTotal10 = reportTotal1 + reportTotal3 + reportTotal4 - reportTotal5 + reportTotal8 + reportTotal9;

  auto put = [](plat::Label& l, double v, std::size_t w) { l.setCaption(v != 0 ? amountText(v, w) : ""); };
  // Without categories, screen row 1 carries the totals as a "全 部" row. It is set after the bar's
  // Change has cleared the screen, and gd1_Change returns before painting, so it stays.
  if (listMode == -1) {
    bq2[1].setCaption("  全 部");
    put(bq3[1], reportTotal3, 17);
    put(bq4[1], reportTotal4, 15);
    put(bq5[1], reportTotal5, 15);
    put(bq6[1], reportTotal6, 15);
    put(bq7[1], reportTotal7, 15);
    put(bq8[1], reportTotal8, 15);
    // The estimated column adds the opening estimated amount, as the row painter does with
    // rowValue9 + rowValue1.
    put(bq9[1], reportTotal1 + reportTotal9, 14);
    put(bq10[1], reportTotal10, 17);
  }
  put(aq3, reportTotal3, 17);
  put(aq4, reportTotal4, 15);
  put(aq5, reportTotal5, 15);
  put(aq6, reportTotal6, 15);
  put(aq7, reportTotal7, 14);
  put(aq8, reportTotal8, 14);
  put(aq9, reportTotal1 + reportTotal9, 14);
  // Unlike the other totals, the closing total is shown even when it is zero.
  aq10.setCaption(amountText(reportTotal10, 17));
}

void Qor15::paintCategoryRow(int r, int s) {
  auto put = [](plat::Label& l, double v, std::size_t w) { l.setCaption(v != 0 ? amountText(v, w) : ""); };
  bq1[s].setCaption(rowText1.at(r));
  bq2[s].setCaption(rowText2.at(r) + "～" + rowText3.at(r));
  put(bq3[s], rowValue3.at(r), 17);
  put(bq9[s], rowValue9.at(r) + rowValue1.at(r), 14);
  put(bq4[s], rowValue4.at(r), 15);
  put(bq5[s], rowValue5.at(r), 15);
  put(bq6[s], rowValue6.at(r), 15);
  put(bq7[s], rowValue7.at(r), 14);
  put(bq8[s], rowValue8.at(r), 14);
  put(bq10[s], rowValue10.at(r), 17);
}

void Qor15::clearCategoryScreen() {
  for (int r = 1; r <= kCategoryRows; ++r)
    for (plat::ControlArray<plat::Label>* a : {&bq1, &bq2, &bq3, &bq4, &bq5, &bq6, &bq7, &bq8, &bq9, &bq10})
      (*a)[r].setCaption("");
}

void Qor15::gd1_Change() {
  const int v = gd1.value();
  clearCategoryScreen();
  // Without categories the rows hold nothing of this report.
  if (listMode == -1) return;
  int screenRow = 1;
  // Painting starts ten rows above the bar's value, clamped at 1. It stops at the last category or
  // after 11 screen rows, so v = 11 paints rows 1 to 11.
  for (int row = std::max(v - 10, 1); row <= m_.nextInventoryCategory && screenRow <= kCategoryRows; ++row)
    paintCategoryRow(row, screenRow++);
}
