// The inventory detail table on screen (641): one row per item in code order with
// its opening stock, estimated receipts, receipts, issues, count difference and
// closing stock, sixteen rows under a scroll bar, and the totals of the amounts.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "common/helpers.h"
#include "common/row_grid.h"
#include "data/counts.h"
#include "inventory/catalogue/qor14.h"
#include "platform/text.h"

namespace {
constexpr int kRows = 16;

struct Column {
  int left, width;
  const char* heading;
};
// The heads of two lines are broken where they are meant to break, each line with its
// leading blanks: a head too wide for one line would lose them and run into the one
// before it ("单位月初库存").
constexpr Column kColumns[] = {
    {30, 975, "存货编码"},     {960, 1335, "     名称"},          {2280, 390, "单位"},
    {2640, 1095, "  月初库存\n    数量"}, {3720, 1335, "     金额"}, {5040, 1095, " 估价入库\n   数量"},
    {6120, 1335, "估价金额"}, {7440, 1095, " 本月入库\n   数量"},    {8520, 1095, "  本月出库\n    数量"},
    {9600, 1095, " 盘盈 盘亏\n    数量"}, {10680, 1335, "盘盈盘亏金额\n (亏“-”)"}, {12000, 1095, "  月末库存\n    数量"},
    {13080, 1455, "库存金额"}};

std::string quantity(double x) { return plat::alignRight(plat::numberText(roundToFourDecimals(x)), 11); }
bool nonZeroAtFourDecimals(double x) { return plat::vbInt(x * 10000 + 0.5) != 0; }
}  // namespace

plat::ControlArray<plat::Label>& Qor14::detailColumn(int c) {
  plat::ControlArray<plat::Label>* columns[] = {&wq1, &wq2, &wq3, &wq4,  &wq5,  &wq6, &wq7,
                                                &wq8, &wq9, &wq10, &wq11, &wq12, &wq13};
  return *columns[c - 1];
}

void Qor14::layOutDetailTable() {
  fm3.move(0, 0, kDetailTableWidth, 8400);
  fm3.setVisible(false);
  for (plat::Control* c : std::initializer_list<plat::Control*>{
           &Label40, &wq14, &wq15, &Label36, &wq16, &Label38, &Label39, &fm31, &Label42, &Label37, &gd3, &dy3, &aq1})
    c->setContainer(&fm3);
  Label40.move(5400, 120, 4000, 420);
  Label40.setFontSize(16);
  wq14.move(240, 600, 4200, 300);
  wq15.move(6000, 600, 600, 300);
  Label36.move(6600, 600, 300, 300);
  wq16.move(6900, 600, 360, 300);
  Label38.move(7260, 600, 300, 300);
  Label39.move(12600, 600, 1200, 300);
  fm31.move(120, 960, 14580, 6720);
  for (int c = 1; c <= 13; ++c) {
    const Column& col = kColumns[c - 1];
    plat::Label& head = wqHead.load(c);
    head.setContainer(&fm31);
    // A head ends where the next column begins: the columns' boxes overlap a little,
    // the heads' must not, so that their texts stay apart.
    const int headWidth = c < 13 ? std::min(col.width, kColumns[c].left - col.left) : col.width;
    head.move(col.left, 90, headWidth, 375);
    head.setCaption(col.heading);
    head.setVisible(true);
    for (int r = 1; r <= kRows; ++r) {
      plat::Label& cell = detailColumn(c).load(r);
      cell.setContainer(&fm31);
      cell.move(col.left, 480 + 360 * (r - 1), col.width, 375);
      cell.setVisible(true);
    }
  }
  Label41.setContainer(&fm31);
  Label41.move(30, 6240, 2600, 375);
  struct Total { plat::Label* label; int left, width; };
  for (const Total& t : {Total{&wq17, 2640, 2415}, Total{&wq18, 5040, 2415}, Total{&wq19, 7440, 1140},
                         Total{&wq22, 8520, 1140}, Total{&wq20, 9600, 2415}, Total{&wq21, 12000, 2535}}) {
    t.label->setContainer(&fm31);
    t.label->move(t.left, 6240, t.width, 375);
  }
  Label42.move(240, 7740, 4000, 300);
  Label37.move(4400, 7740, 5000, 300);
  gd3.move(14700, 1440, 255, 5760);
  setRowPaging(gd3, kRows);
  dy3.move(10800, 7680, 1500, 420);
  aq1.move(12600, 7680, 1200, 420);
}

void Qor14::setUpDetailTable() {
  fm3.setVisible(true);
  wq14.setCaption(m_.companyName);
  wq15.setCaption(std::to_string(m_.inventoryYear));
  wq16.setCaption(std::to_string(m_.inventoryMonth));
  plat::FileTable& f = m_.files;
  const int n = m_.nextItemRecord - 1;
  // The rows: the items in code order. A record without a code (an item blanked in
  // place that an earlier month of an older run still counts, or a link skipped) is
  // no row.
  std::vector<std::int16_t> links;
  std::vector<bool> coded(static_cast<size_t>(std::max(n, 0)) + 1, false);  // by record; link 0 names none
  for (int k = 1; k <= n; ++k) {
    const ChmRecord r = f.get<ChmRecord>(kFileCHM, k);
    links.push_back(soundLink(r.orderLink, n));
    coded[static_cast<size_t>(k)] = !plat::trim(r.itemCode).empty();
  }
  int rows = 0;
  for (const std::int16_t link : links)
    if (coded[static_cast<size_t>(link)]) workNumber2[++rows] = link;
  detailRowCount = static_cast<std::int16_t>(rows);
  gd3.setMin(kRows);
  gd3.setValue(kRows);
  gd3.setMax(rows > kRows ? rows : kRows);
  clearDetailRows();
  for (int k = 1; k <= rows && k <= kRows; ++k) {
    paintDetailRow(k, f.get<ChmRecord>(kFileCHM, workNumber2[k]));
  }
  using F = ChmFigure;
  const ChmRecord t = f.get<ChmRecord>(kFileCHM, n + 1);
  wq17.setCaption(amountText(t.figure(F::openingAmount), 26));
  wq18.setCaption(amountText(t.figure(F::estimatedAmount) + t.figure(F::openingEstimatedAmount), 26));
  wq19.setCaption(plainAmountText(t.figure(F::purchaseAmount) - t.figure(F::purchaseReturnAmount) + t.figure(F::productReceiptAmount), 13));
  wq22.setCaption(plainAmountText(t.figure(F::salesCost) - t.figure(F::salesReturnCost) + t.figure(F::issueCost) -
                            t.figure(F::materialReturnCost), 13));
  wq20.setCaption(amountText(t.figure(F::countDifferenceAmount), 26));
  wq21.setCaption(amountText(t.figure(F::estimatedAmount) + t.figure(F::closingAmount) + t.figure(F::openingEstimatedAmount), 27));
}

void Qor14::paintDetailRow(int r, const ChmRecord& c) {
  using F = ChmFigure;
  auto F_ = [&](F k) { return c.figure(k); };
  wq1[r].setCaption(plat::trim(c.itemCode));
  wq2[r].setCaption(c.itemName);
  wq3[r].setCaption(plat::trim(c.unit));
  if (F_(F::openingQuantity) != 0) wq4[r].setCaption(quantity(F_(F::openingQuantity)));
  if (nonZeroAtFourDecimals(F_(F::openingAmount))) wq5[r].setCaption(amountText(F_(F::openingAmount), 14));
  const double estQ = F_(F::openingEstimatedQuantity) + F_(F::estimatedQuantity);
  if (estQ != 0) wq6[r].setCaption(quantity(estQ));
  const double estA = F_(F::openingEstimatedAmount) + F_(F::estimatedAmount);
  if (estA != 0) wq7[r].setCaption(amountText(estA, 14));
  const double inQ = F_(F::purchaseQuantity) - F_(F::purchaseReturnQuantity) + F_(F::productReceiptQuantity);
  if (inQ != 0) wq8[r].setCaption(quantity(inQ));
  const double outQ = F_(F::salesQuantity) - F_(F::salesReturnQuantity) + F_(F::issueQuantity) - F_(F::materialReturnQuantity);
  if (outQ != 0) wq9[r].setCaption(quantity(outQ));
  if (F_(F::countDifferenceQuantity) != 0) wq10[r].setCaption(quantity(F_(F::countDifferenceQuantity)));
  if (F_(F::countDifferenceAmount) != 0) wq11[r].setCaption(amountText(F_(F::countDifferenceAmount), 14));
  const double closeQ = F_(F::closingQuantity) + F_(F::estimatedQuantity) + F_(F::openingEstimatedQuantity);
  if (nonZeroAtFourDecimals(closeQ)) wq12[r].setCaption(quantity(closeQ));
  const double closeA = F_(F::closingAmount) + F_(F::estimatedAmount) + F_(F::openingEstimatedAmount);
  if (nonZeroAtFourDecimals(closeA)) wq13[r].setCaption(amountText(closeA, 15));
}

void Qor14::clearDetailRows() {
  for (int c = 1; c <= 13; ++c)
    for (int r = 1; r <= kRows; ++r) detailColumn(c)[r].setCaption("");
}

void Qor14::gd3_Change() {
  const int v = gd3.value();
  if (v < kRows) return;
  clearDetailRows();
  plat::FileTable& f = m_.files;
  int row = 1;
  for (int k = v - kRows + 1; k <= detailRowCount && row <= kRows; ++k, ++row) {
    paintDetailRow(row, f.get<ChmRecord>(kFileCHM, workNumber2[k]));
  }
}

void Qor14::aq1_Click() {
  clearDetailRows();
  fm3.setVisible(false);
  backToMenu();
}
