// The detail-list grid: its text forms, the row painters of the sales, issue and
// receipt lists, the totals lines of the receipt lists and the scrolling.
#include "common/helpers.h"
#include "inventory/reports/qor15.h"
#include "platform/text.h"

std::string Qor15::amountText(double x, std::size_t width) {
  return plat::alignRight(plat::formatGrouped(x, 2), width);
}

// From 1000 on: two decimals with digit grouping in 13 characters, which a million or
// more keeps whole ("1,234,567.50").
std::string Qor15::priceText(double x) {
  if (x < 1000) return plat::alignRight(plat::formatFixed(x, 4), 13);
  return plat::alignRight(plat::formatGrouped(x, 2), 13);
}

std::string Qor15::quantityText(double x) { return plat::alignRight(plat::numberText(x), 9); }

namespace {
void setIf(plat::Label& l, bool show, const std::string& text) {
  if (show) l.setCaption(text);
}
}  // namespace

// Ends the caller's loop once the last screen row is painted.
#define QOR15_NEXT_ROW()                                       \
  do {                                                         \
    ++m.scratchL;                                              \
    if (m.scratchL == kListRows + 1) m.scratchJ = nextListRow - 1; \
  } while (0)

void Qor15::bk3a() {
  Module1& m = m_;
  const int j = m.scratchJ, s = m.scratchL;
  cq1[s].setCaption(rowText1.at(j));
  cq2[s].setCaption(rowText2.at(j));
  cq3[s].setCaption(rowText3.at(j));
  cq4[s].setCaption(rowText4.at(j));
  cq5[s].setCaption(rowText5.at(j));
  const double q = rowValue5.at(j), cost = rowValue3.at(j), price = rowValue6.at(j);
  const double A = roundToCents(price * q), C = roundToCents(cost * q);
  setIf(cq6[s], q != 0, quantityText(q));
  cq7[s].setCaption(priceText(cost));
  setIf(cq10[s], cost * q != 0, amountText(C));
  cq8[s].setCaption(priceText(price));
  setIf(cq9[s], price * q != 0, amountText(A));
  setIf(cq11[s], q * price - q * cost != 0, amountText(A - C));
  QOR15_NEXT_ROW();
}

void Qor15::bk3e() {
  Module1& m = m_;
  const int j = m.scratchJ, s = m.scratchL;
  cq1[s].setCaption(rowText1.at(j));
  cq2[s].setCaption(rowText2.at(j));
  cq3[s].setCaption(rowText3.at(j));
  cq4[s].setCaption(rowText4.at(j));
  cq5[s].setCaption(rowText5.at(j));
  const double q = rowValue5.at(j), cost = rowValue3.at(j), price = rowValue6.at(j), o = rowValue7.at(j);
  const double A = roundToCents(price * q), C = roundToCents(cost * q);
  setIf(cq6[s], q != 0, quantityText(q));
  setIf(cq7[s], cost != 0, priceText(cost));
  setIf(cq10[s], cost * q != 0, amountText(C));
  setIf(cq8[s], price != 0, amountText(price));
  setIf(cq9[s], price * q + o != 0, amountText(A + o));
  setIf(cq11[s], q * price + o - q * cost != 0, amountText(A + o - C));
  QOR15_NEXT_ROW();
}

void Qor15::bk3f() {
  Module1& m = m_;
  const int j = m.scratchJ, s = m.scratchL;
  cq1[s].setCaption(rowText1.at(j));
  cq2[s].setCaption(rowText2.at(j));
  cq3[s].setCaption(rowText3.at(j));
  cq4[s].setCaption(rowText4.at(j));
  cq5[s].setCaption(rowText5.at(j));
  const double q = rowValue5.at(j), cost = rowValue3.at(j), price = rowValue6.at(j), set = rowValue9.at(j);
  const double C = roundToCents(cost * q);
  setIf(cq6[s], q != 0, quantityText(q));
  setIf(cq7[s], cost != 0, priceText(cost));
  setIf(cq10[s], cost * q != 0, amountText(C));
  setIf(cq8[s], price != 0, amountText(price));
  setIf(cq9[s], set != 0, amountText(set));
  setIf(cq11[s], set - cost * q != 0, amountText(set - C));
  QOR15_NEXT_ROW();
}

void Qor15::bk3b() {
  Module1& m = m_;
  const int j = m.scratchJ, s = m.scratchL;
  cq1[s].setCaption(rowText1.at(j));
  cq2[s].setCaption(rowText2.at(j));
  cq3[s].setCaption(rowText3.at(j));
  cq4[s].setCaption(rowText4.at(j));
  cq5[s].setCaption(rowText5.at(j));
  const double q = rowValue5.at(j), p = rowValue6.at(j);
  setIf(cq6[s], q != 0, quantityText(q));
  cq7[s].setCaption(priceText(p));
  setIf(cq9[s], p * q != 0, amountText(roundToCents(p * q)));
  QOR15_NEXT_ROW();
}

void Qor15::bk3c() {
  Module1& m = m_;
  const int j = m.scratchJ, s = m.scratchL;
  cq1[s].setCaption(rowText1.at(j));
  cq2[s].setCaption(rowText2.at(j));
  cq3[s].setCaption(rowText3.at(j));
  cq4[s].setCaption(rowText4.at(j));
  cq5[s].setCaption(rowText5.at(j));
  const double q = rowValue5.at(j), p = rowValue6.at(j), o = rowValue7.at(j), vat = rowValue11.at(j);
  const double A = roundToCents(p * q);
  setIf(cq6[s], q != 0, quantityText(q));
  setIf(cq7[s], p != 0, priceText(p));
  setIf(cq10[s], p * q != 0, amountText(A));
  setIf(cq8[s], o != 0, amountText(o));
  setIf(cq11[s], vat != 0, amountText(vat));
  setIf(cq9[s], p * q + o != 0, amountText(A + o));
  QOR15_NEXT_ROW();
}

void Qor15::fq4() {
  Module1& m = m_;
  const int j = m.scratchJ, s = m.scratchL;
  cq1[s].setCaption(rowText1.at(j));
  cq2[s].setCaption(rowText2.at(j));
  cq3[s].setCaption(rowText3.at(j));
  cq4[s].setCaption(rowText4.at(j));
  cq5[s].setCaption(rowText5.at(j));
  const double q = rowValue5.at(j), p = rowValue6.at(j), cost = rowValue3.at(j);
  setIf(cq6[s], q != 0, quantityText(q));
  setIf(cq7[s], p != 0, priceText(p));
  setIf(cq9[s], p * q != 0, amountText(roundToCents(p * q)));
  setIf(cq11[s], cost != 0, priceText(cost));
  QOR15_NEXT_ROW();
}

void Qor15::fq5() {
  Module1& m = m_;
  const int j = m.scratchJ, s = m.scratchL;
  cq1[s].setCaption(rowText1.at(j));
  cq2[s].setCaption(rowText2.at(j));
  cq3[s].setCaption(rowText3.at(j));
  cq4[s].setCaption(rowText4.at(j));
  cq5[s].setCaption(rowText5.at(j));
  cq6[s].setCaption(plat::numberText(rowValue2.at(j)));
  setIf(cq7[s], rowValue3.at(j) != 0, priceText(rowValue3.at(j)));
  setIf(cq9[s], rowValue4.at(j) != 0, amountText(rowValue4.at(j)));
  setIf(cq11[s], rowValue5.at(j) != 0, plat::alignRight(plat::numberText(rowValue5.at(j)), 13));
  QOR15_NEXT_ROW();
}

void Qor15::bk3d() {
  if (reportTotal2 != 0) dq11.setCaption(amountText(reportTotal2));
  if (reportTotal3 != 0) dq19.setCaption(amountText(reportTotal3));
  if (reportTotal3 + reportTotal2 != 0) dq12.setCaption(amountText(reportTotal3 + reportTotal2));
  if (reportTotal4 != 0) dq20.setCaption(amountText(reportTotal4));
}

void Qor15::fq6() {
  if (reportTotal1 != 0) dq12.setCaption(amountText(reportTotal1));
}

void Qor15::gd3_Change() {
  Module1& m = m_;
  const int v = gd3.value();
  if (v < kListRows) return;
  void (Qor15::*painter)() = nullptr;
  if (m.commandCode == kSalesList) painter = (listMode == -12 || listMode == -3) ? &Qor15::bk3f : &Qor15::bk3e;
  if (m.commandCode == kIssueList) painter = &Qor15::bk3a;
  if (m.commandCode == kReceiptList) {
    if (listKindCode == 1 || listKindCode == 3) painter = &Qor15::bk3c;
    if (listKindCode == 2 || listKindCode == 6) painter = &Qor15::bk3b;
    if (listKindCode == 4) painter = &Qor15::fq4;
    if (listKindCode == 5) painter = &Qor15::fq5;
  }
  clearListScreen();
  if (!painter) return;
  m.scratchL = 1;
  for (m.scratchJ = v - 11; m.scratchJ <= nextListRow - 1; ++m.scratchJ) (this->*painter)();
}
