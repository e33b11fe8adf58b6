// The receipt detail lists: one receipt kind at a time (purchases with their
// returns, estimated-price, product, count-adjustment, count-result and
// initialisation receipts), with the kind's heads, rows, totals and painters.
#include <cmath>
#include <initializer_list>

#include "common/helpers.h"
#include "inventory/reports/qor15.h"
#include "platform/text.h"

namespace {

// Column captions for one receipt kind; each field goes to the label of the same name, and an
// empty string leaves that label blank.
struct KindHeads {
  const char* dq6;
  const char* dq7;
  const char* dq8;
  const char* dq9;
  const char* dq17;
  const char* dq18;
};

// Indexed by list kind code 1 to 6; entry 0 is empty and never read, since buildReceiptList
// returns for any kind outside 1..6.
const KindHeads kHeads[7] = {
    {},
    {"  数量", "   采购单价", " 其它费用", "  进货价款", "     货款", " 进项增值税"},
    {"  数量", "   暂估单价", "", "     金 额", "", ""},
    {"  数量", "   入库单价", " 其它费用", "     总 额", "     货款", ""},
    {"  盈亏数量   (亏 - )", "     单价", "", "  盈亏金额        (亏 - )", "", "  库存单价"},
    {"  盈亏数量   (亏 - )", "     单价", "", "  盈亏金额        (亏 - )", "", "  盘存数量"},
    {"  数量", "   库存单价", "", "   库存金额", "", ""},
};

}  // namespace

void Qor15::buildReceiptList() {
  Module1& m = m_;
  // The selected list index j gives kind j + 1 and its name, e.g. index 2 gives kind 3 and
  // entryName[3]; if no index matches, the earlier kind and name stay.
  for (int j = 0; j <= entryCount - 2; ++j) {
    if (bk3.listIndex() != j) continue;
    listKindCode = static_cast<std::int16_t>(j + 1);
    receiptKindName = entryName.at(j + 1);
  }
  emptyListRows();
  clearListScreen();
  dq6.setCaption(" ");
  dq7.setCaption(" ");
  dq9.setCaption(" ");
  for (plat::Label* l : {&dq11, &dq12, &dq18, &dq19, &dq24, &dq20}) l->setCaption("");
  reportTotal1 = reportTotal2 = reportTotal3 = reportTotal4 = 0;
  dq13.setCaption(receiptKindName + "明细表");
  gd3.setMin(kListRows);
  gd3.setValue(kListRows);

  // An out-of-range kind returns with the screen cleared, the totals zeroed and only the title
  // set.
  const int kind = listKindCode;
  if (kind < 1 || kind > 6) return;
  // The catalogue totals record after the items supplies reportTotal1 for kinds 1 to 3; kinds 4 to
  // 6 build reportTotal1 from their rows instead.
  const ChmRecord totals = m.files.get<ChmRecord>(kFileCHM, m.nextItemRecord);
  const KindHeads& h = kHeads[kind];
  dq6.setCaption(h.dq6);
  dq7.setCaption(h.dq7);
  dq8.setCaption(h.dq8);
  dq9.setCaption(h.dq9);
  dq17.setCaption(h.dq17);
  dq18.setCaption(h.dq18);
  using F = ChmFigure;
  // Purchases net of returns, e.g. 1000 bought and 200 returned give 800.
  if (kind == 1) reportTotal1 = totals.figure(F::purchaseAmount) - totals.figure(F::purchaseReturnAmount);
  if (kind == 2) reportTotal1 = totals.figure(F::estimatedAmount);
  if (kind == 3) reportTotal1 = totals.figure(F::productReceiptAmount);

  // Document types per kind; purchases also take returns (type 2), and any kind past 5 takes type
  // 11.
  auto takes = [kind](const ChdRecord& d) {
    const int type = d.documentType;
    switch (kind) {
      case 1: return type == 1 || type == 2;
      case 2: return type == 3;
      case 3: return type == 8;
      case 4: return type == 9;
      case 5: return type == 10;
      default: return type == 11;
    }
  };

  // The filler runs once for each taken document with its list row L; the returned last row sets
  // nextListRow one past it.
  const int L = listDocumentLines(takes, [&](int L, const ChdRecord& d, const ChmRecord& c) {
    const double q = d.quantity, p = d.unitPrice, o = d.otherAmount;
    switch (kind) {
      case 1: {
        // Return lines are negated in both rows and totals: a return of 5 at 10 adds -50 to
        // reportTotal3.
        const double sign = d.documentType == 2 ? -1 : 1;
        reportTotal2 += sign * o;
        reportTotal3 += sign * roundToFourDecimals(q * p);
        reportTotal4 += sign * d.vatAmount;
        rowValue3[L] = d.unitCost;
        rowValue5[L] = sign * q;
        rowValue6[L] = p;
        rowValue7[L] = sign * o;
        rowValue11[L] = sign * d.vatAmount;
        break;
      }
      case 2:
        rowValue5[L] = q;
        rowValue6[L] = p;
        break;
      case 3:
        rowValue3[L] = d.unitCost;
        rowValue5[L] = q;
        rowValue6[L] = p;
        rowValue7[L] = o;
        reportTotal2 += o;
        reportTotal3 += roundToFourDecimals(q * p);
        break;
      case 4:
        rowValue3[L] = d.unitCost;
        rowValue5[L] = q;
        rowValue6[L] = p;
        reportTotal1 += roundToFourDecimals(q * p);
        break;
      case 5:
        // Count results take the difference quantity and amount from the catalogue record c, not
        // from the document.
        rowValue2[L] = c.figure(F::countDifferenceQuantity);
        rowValue3[L] = d.unitCost;
        rowValue4[L] = c.figure(F::countDifferenceAmount);
        rowValue5[L] = q;
        reportTotal1 += c.figure(F::countDifferenceAmount);
        break;
      default:
        rowValue5[L] = q;
        // The unit price shown spreads the other amount over the quantity and is made positive: q
        // = -4, p = 10, o = -2 gives |(-40 - 2) / -4| = 10.5. A zero quantity leaves the cell as
        // it was.
        if (q != 0) rowValue6[L] = std::fabs((q * p + o) / q);
        reportTotal1 += roundToFourDecimals(q * p) + o;
        break;
    }
  });
  nextListRow = static_cast<std::int16_t>(L + 1);

  // Purchases and product receipts show cost columns, kinds 4 and 5 have layouts of their own, and
  // estimated and initial receipts use the valued layout.
  ListRow row = ListRow::valuedReceipt;
  if (kind == 1 || kind == 3) row = ListRow::costedReceipt;
  if (kind == 4) row = ListRow::countAdjustment;
  if (kind == 5) row = ListRow::countResult;
  showList(row);
  showReceiptTotals(kind);
}
