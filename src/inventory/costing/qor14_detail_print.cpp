// The printed inventory detail table "存货进销存明细表": a quantity row and an amount
// row per item in code order inside a ruled grid, a totals row from the catalogue's
// totals record, a page head on every page and the signature footer.
#include <algorithm>
#include <array>

#include "common/helpers.h"
#include "common/report_form.h"
#include "inventory/catalogue/qor14.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/text.h"

namespace {
constexpr double kPitch = 280;
constexpr std::array<double, 11> kRules = {200, 980, 1960, 2910, 3300, 4600, 5900, 7200, 8400, 9600, 10900};
// The six figure columns: values x, and whether the column is a narrow one.
constexpr std::array<double, 6> kValueX = {3300, 4600, 5900, 7200, 8400, 9600};
constexpr std::array<bool, 6> kNarrow = {false, false, false, true, true, false};

// The six quantity and amount sums of an item or of the totals record.
struct Sums {
  std::array<double, 6> q, a;
};
Sums sums(const ChmRecord& r) {
  using F = ChmFigure;
  auto f = [&](F k) { return r.figure(k); };
  Sums s;
  s.q = {f(F::openingEstimatedQuantity) + f(F::openingQuantity),
         f(F::purchaseQuantity) - f(F::purchaseReturnQuantity) + f(F::productReceiptQuantity),
         f(F::salesQuantity) - f(F::salesReturnQuantity) + f(F::issueQuantity) - f(F::materialReturnQuantity),
         f(F::estimatedQuantity), f(F::countDifferenceQuantity),
         f(F::closingQuantity) + f(F::estimatedQuantity) + f(F::openingEstimatedQuantity)};
  s.a = {f(F::openingEstimatedAmount) + f(F::openingAmount),
         f(F::purchaseAmount) - f(F::purchaseReturnAmount) + f(F::productReceiptAmount),
         f(F::salesCost) - f(F::salesReturnCost) + f(F::issueCost) - f(F::materialReturnCost),
         f(F::estimatedAmount), f(F::countDifferenceAmount),
         f(F::closingAmount) + f(F::estimatedAmount) + f(F::openingEstimatedAmount)};
  return s;
}

// Amount k of an item prints unless it is nothing in its column.
bool amountShown(const Sums& s, size_t k) { return kNarrow[k] ? s.a[k] != 0 : roundToFourDecimals(s.a[k]) != 0; }
// An item takes its quantity row and, when it prints any amount, an amount row.
int rowsOf(const Sums& s) {
  for (size_t k = 0; k < 6; ++k)
    if (amountShown(s, k)) return 2;
  return 1;
}
// Where the totals row starting at row r ends with the footer under it.
double totalsAndFooterBottom(int r) { return (r + 1) * kPitch + 260 + 180; }

void footer(plat::Printer& p, double y) {
  printItemsAt(p, 500, y, {"单位负责人："});
  printItemsAt(p, 8000, y, {" 制表："});
}

}  // namespace

int Qor14::printDetailHead(int page) {
  plat::Printer& p = app().printer();
  p.setFontName("宋体");
  p.setFontItalic(false);
  p.setFontBold(true);
  p.setFontSize(16);
  printItemsAt(p, 4300, 2 * kPitch, {"存货进销存明细表"});
  p.setFontBold(false);
  p.setFontSize(9);
  const double y = 4 * kPitch + 80;
  printItemsAt(p, 260, y, {plat::trim(m_.companyName)});
  printItemsAt(p, 5000, y, {" " + std::to_string(m_.inventoryYear) + " 年 " + std::to_string(m_.inventoryMonth) + " 月"});
  printItemsAt(p, 8800, y, {"单位：元"});
  printItemsAt(p, 10000, y, {"第 " + std::to_string(page) + " 页"});
  p.line(200, 5 * kPitch, 10900, 5 * kPitch);
  verticalRules(p, kRules, 5 * kPitch, 6 * kPitch);
  verticalRules(p, kRules, 6 * kPitch, 7 * kPitch);
  p.line(3300, 6 * kPitch, 10900, 6 * kPitch);
  p.line(200, 7 * kPitch, 10900, 7 * kPitch);
  const double across = 5 * kPitch + 220, top = 5 * kPitch + 80, bottom = 6 * kPitch + 80;
  printItemsAt(p, 240, across, {"存货编码"});
  printItemsAt(p, 1300, across, {"品名"});
  printItemsAt(p, 2100, across, {"规格型号"});
  printItemsAt(p, 2940, across, {"单位"});
  struct Head { double x; const char* q; const char* a; };
  for (const Head& h : {Head{3430, "期初库存数量", "期初金额"}, Head{4730, "验收入库数量", "入库金额"},
                        Head{6200, "出库数量", "出库金额"}, Head{7280, "估价入库数量", "估价入库额"},
                        Head{8650, "盈亏数量", "盈亏额"}, Head{9730, "期末库存数量", "期末库存金额"}}) {
    printItemsAt(p, h.x, top, {h.q});
    printItemsAt(p, h.x, bottom, {h.a});
  }
  return 7;
}

int Qor14::breakDetailTablePage(int& page, int row) {
  plat::Printer& p = app().printer();
  footer(p, row * kPitch + 180);
  p.newPage();
  return printDetailHead(++page);
}

void Qor14::dy3_Click() {
  if (app().dialogs().msgBox("确实要打印吗？", plat::vbYesNo + plat::vbDefaultButton2, "进销存明细表") != plat::vbYes)
    return;
  plat::Printer& p = app().printer();
  p.setDocumentName("进销存明细表");
  plat::FileTable& f = m_.files;
  int page = 1;
  int row = printDetailHead(page);
  const int n = detailRowCount;
  for (int j = 1; j <= n; ++j) {
    const ChmRecord c = f.get<ChmRecord>(kFileCHM, workNumber2[j]);
    const Sums s = sums(c);
    bool amountsPrinted = false;
    int r = row;
    verticalRules(p, kRules, r * kPitch, (r + 1) * kPitch);
    double y = r * kPitch + 80;
    printItemsAt(p, 240, y, {plat::trim(c.itemCode)});
    printItemsAt(p, 1010, y, {plat::left(plat::trim(c.itemName), 5)});
    printItemsAt(p, 1990, y, {plat::leftColumns(c.model, 10)});
    printItemsAt(p, 2940, y, {plat::left(plat::trim(c.unit), 2)});
    for (size_t k = 0; k < 6; ++k) {
      const bool always = k == 0 || k == 5;
      if (!always && s.q[k] == 0) continue;
      printItemsAt(p, kValueX[k], y, {plat::alignRight(plat::numberText(roundToFourDecimals(s.q[k])), kNarrow[k] ? 10 : 11)});
    }
    ++r;
    verticalRules(p, kRules, r * kPitch, (r + 1) * kPitch);
    y = r * kPitch + 80;
    for (size_t k = 0; k < 6; ++k) {
      if (!amountShown(s, k)) continue;
      printItemsAt(p, kValueX[k], y, {amountText(s.a[k], kNarrow[k] ? 13 : 14)});
      amountsPrinted = true;
    }
    if (amountsPrinted) {
      p.line(3300, r * kPitch, 10900, r * kPitch);
      ++r;
    }
    p.line(200, r * kPitch, 10900, r * kPitch);
    row = r;
    // A full page goes on to the next. The last item stays with the one before it,
    // unless it, the totals row and the footer would reach below the printable area.
    const auto lastFits = [&] {
      const int rows = rowsOf(sums(f.get<ChmRecord>(kFileCHM, workNumber2[j + 1])));
      return totalsAndFooterBottom(row + rows) <= plat::Printer::kPageBottom;
    };
    if (j + 1 < n ? row >= 53 : j < n && !lastFits()) row = breakDetailTablePage(page, row);
  }
  const int r = row;
  verticalRules(p, kRules, r * kPitch, (r + 1) * kPitch + 100);
  printItemsAt(p, 440, r * kPitch + 180, {"合计"});
  const Sums t = sums(f.get<ChmRecord>(kFileCHM, m_.nextItemRecord));
  for (size_t k = 0; k < 6; ++k) {
    if (k != 5 && t.a[k] == 0) continue;
    printItemsAt(p, kValueX[k], r * kPitch + 180, {plainAmountText(t.a[k], kNarrow[k] ? 13 : 14)});
  }
  p.line(200, (r + 1) * kPitch + 100, 10900, (r + 1) * kPitch + 100);
  footer(p, (r + 1) * kPitch + 260);
  p.endDoc();
}
