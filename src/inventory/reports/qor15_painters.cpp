// The detail-list grid: its text forms, the row painters of the sales, issue and
// receipt lists, the totals lines of the receipt lists and the scrolling.
#include <cmath>
#include <optional>

#include "common/helpers.h"
#include "inventory/reports/qor15.h"
#include "platform/text.h"

std::string Qor15::amountText(double x, std::size_t width) {
  return ::amountText(x, width);
}

// Below 1000 four decimals; from 1000 on two decimals with digit grouping, so that a
// price of a million or more is kept whole ("1,234,567.50") and not cut into a mask.
std::string Qor15::priceText(double x, std::size_t width) {
  if (x < 1000) return plat::alignRight(plat::formatFixed(x, 4), width);
  return ::amountText(x, width);
}

std::string Qor15::ledgerPrice(double x, std::size_t width, bool absolute) {
  const bool small = absolute ? std::fabs(x) < 1000 : x < 1000;
  return plat::alignRight(plat::formatFixed(x, small ? 4 : 2), width);
}

std::string Qor15::quantityText(double x, std::size_t width) { return plat::alignRight(plat::numberText(x), width); }

namespace {
void setIf(plat::Label& l, bool show, const std::string& text) {
  if (show) l.setCaption(text);
}
}  // namespace

// One painter for every kind of detail list: the five texts, then the kind's own
// figures. A cell whose figure is zero is left as the caller blanked it.
void Qor15::paintListRow(ListRow kind, int j, int s) {
  cq1[s].setCaption(rowText1.at(j));
  cq2[s].setCaption(rowText2.at(j));
  cq3[s].setCaption(rowText3.at(j));
  cq4[s].setCaption(rowText4.at(j));
  cq5[s].setCaption(rowText5.at(j));
  const double q = rowValue5.at(j), cost = rowValue3.at(j), price = rowValue6.at(j), other = rowValue7.at(j);
  switch (kind) {
    case ListRow::issue: {
      const double A = roundToCents(price * q), C = roundToCents(cost * q);
      setIf(cq6[s], q != 0, quantityText(q));
      cq7[s].setCaption(priceText(cost));
      setIf(cq10[s], cost * q != 0, amountText(C));
      cq8[s].setCaption(priceText(price));
      setIf(cq9[s], price * q != 0, amountText(A));
      setIf(cq11[s], q * price - q * cost != 0, amountText(A - C));
      break;
    }
    case ListRow::sales: {
      const double A = roundToCents(price * q), C = roundToCents(cost * q);
      setIf(cq6[s], q != 0, quantityText(q));
      setIf(cq7[s], cost != 0, priceText(cost));
      setIf(cq10[s], cost * q != 0, amountText(C));
      setIf(cq8[s], price != 0, amountText(price));
      setIf(cq9[s], price * q + other != 0, amountText(A + other));
      setIf(cq11[s], q * price + other - q * cost != 0, amountText(A + other - C));
      break;
    }
    case ListRow::salesSummary: {
      const double settlement = rowValue9.at(j), C = roundToCents(cost * q);
      setIf(cq6[s], q != 0, quantityText(q));
      setIf(cq7[s], cost != 0, priceText(cost));
      setIf(cq10[s], cost * q != 0, amountText(C));
      setIf(cq8[s], price != 0, amountText(price));
      setIf(cq9[s], settlement != 0, amountText(settlement));
      setIf(cq11[s], settlement - cost * q != 0, amountText(settlement - C));
      break;
    }
    case ListRow::valuedReceipt:
      setIf(cq6[s], q != 0, quantityText(q));
      cq7[s].setCaption(priceText(price));
      setIf(cq9[s], price * q != 0, amountText(roundToCents(price * q)));
      break;
    case ListRow::costedReceipt: {
      const double A = roundToCents(price * q), vat = rowValue11.at(j);
      setIf(cq6[s], q != 0, quantityText(q));
      setIf(cq7[s], price != 0, priceText(price));
      setIf(cq10[s], price * q != 0, amountText(A));
      setIf(cq8[s], other != 0, amountText(other));
      setIf(cq11[s], vat != 0, amountText(vat));
      setIf(cq9[s], price * q + other != 0, amountText(A + other));
      break;
    }
    case ListRow::countAdjustment:
      setIf(cq6[s], q != 0, quantityText(q));
      setIf(cq7[s], price != 0, priceText(price));
      setIf(cq9[s], price * q != 0, amountText(roundToCents(price * q)));
      setIf(cq11[s], cost != 0, priceText(cost));
      break;
    case ListRow::countResult:
      cq6[s].setCaption(plat::numberText(rowValue2.at(j)));
      setIf(cq7[s], cost != 0, priceText(cost));
      setIf(cq9[s], rowValue4.at(j) != 0, amountText(rowValue4.at(j)));
      setIf(cq11[s], q != 0, plat::alignRight(plat::numberText(q), 13));
      break;
  }
}

std::optional<Qor15::ListRow> Qor15::listRowKind() const {
  const Module1& m = m_;
  if (m.commandCode == kSalesList) return (listMode == -12 || listMode == -3) ? ListRow::salesSummary : ListRow::sales;
  if (m.commandCode == kIssueList) return ListRow::issue;
  if (m.commandCode == kReceiptList) {
    if (listKindCode == 1 || listKindCode == 3) return ListRow::costedReceipt;
    if (listKindCode == 2 || listKindCode == 6) return ListRow::valuedReceipt;
    if (listKindCode == 4) return ListRow::countAdjustment;
    if (listKindCode == 5) return ListRow::countResult;
  }
  return std::nullopt;
}

// The totals line under a receipt list: goods, other costs, their sum and the VAT for
// the costed kinds (1 and 3), the one amount for the others.
void Qor15::showReceiptTotals(int kind) {
  if (kind != 1 && kind != 3) {
    if (reportTotal1 != 0) dq12.setCaption(amountText(reportTotal1));
    return;
  }
  if (reportTotal2 != 0) dq11.setCaption(amountText(reportTotal2));
  if (reportTotal3 != 0) dq19.setCaption(amountText(reportTotal3));
  if (reportTotal3 + reportTotal2 != 0) dq12.setCaption(amountText(reportTotal3 + reportTotal2));
  if (reportTotal4 != 0) dq20.setCaption(amountText(reportTotal4));
}

void Qor15::gd3_Change() {
  const int v = gd3.value();
  if (v < kListRows) return;
  const std::optional<ListRow> kind = listRowKind();
  clearListScreen();
  if (!kind) return;
  showListRows(*kind, v - 11);
}
