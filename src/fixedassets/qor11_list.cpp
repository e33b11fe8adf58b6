// The asset list of command 53: one row per card record with its accumulated
// depreciation and net value, the totals line, and the painting of the 18 screen
// rows (every cell as stored on the first screen, zero cells blank after scrolling).
#include "common/helpers.h"
#include "fixedassets/qor11.h"
#include "platform/text.h"

std::string Qor11::quantityText(double quantity, const std::string& unit) {
  return plat::str(quantity) + plat::left(unit, 1);
}

void Qor11::buildAssetList() {
  bb19.setCaption("(点击编码更改或删除)");
  ww16.setCaption("固定资产情况表");
  ww10.setCaption("  累计折旧");
  ww11.setCaption("  折余价值");
  shapeColumns(false, false);
  // An earlier month is only looked at: no save, no delete.
  if (m_.assetHistoryMode == -1) {
    an1.setVisible(false);
    an2.setVisible(false);
  } else {
    an1.setVisible(true);
    an2.setVisible(true);
  }
  an4.setVisible(false);

  // The totals start afresh: a register printed before may have left its own.
  totalOriginalValue = totalAccumulatedDepreciation = totalLastAmount = 0;
  const int records = m_.nextAssetRecord - 1;
  int rows = 0;
  for (int r = 1; r <= records; ++r) {
    const GzcRecord rec = readCard(r);
    // A card deleted in a visit that never got to its exit (the program was stopped)
    // is still counted, blank: it is no row, and this exit compacts it. An earlier
    // month is only looked at.
    if (plat::trim(rec.assetCode).empty()) {
      if (m_.assetHistoryMode != -1) cardsChanged = -1;
      continue;
    }
    const int i = ++rows;
    const StartOfUse start = loadForDepreciation(rec);
    describeCard(assetRows[i], rec);
    computeAccumulatedDepreciation(i, start);
    if (monthsOfUse(rec.startDate) > rec.usefulLifeYears * 12)
      assetRows[i].accumulatedDepreciation = rec.originalValue - rec.originalValue * rec.salvageRate;
    assetRows[i].lastAmount = rec.originalValue - assetRows.at(i).accumulatedDepreciation;
    totalOriginalValue += assetRows.at(i).originalValue;
    totalAccumulatedDepreciation += assetRows.at(i).accumulatedDepreciation;
    totalLastAmount += assetRows.at(i).lastAmount;
    assetRows[i].record = static_cast<std::int16_t>(r);
  }
  tableRowCount = static_cast<std::int16_t>(rows + 1);
  showListTotals();
  grid.reset(rows);
  paintList(false);
}

void Qor11::showListTotals() {
  bb6.setCaption(amountText(totalOriginalValue, 19));
  bb10.setCaption(amountText(totalAccumulatedDepreciation, 22));
  bb11.setCaption(plainAmountText(totalLastAmount, 13));
  bb12.setCaption("");
}

std::string Qor11::amountCell(double v, size_t width, bool blankZero) {
  return blankZero && v == 0 ? "" : plainAmountText(v, width);
}

std::string Qor11::dateCell(double date) { return date != 0 ? plat::formatDate(date) : ""; }

void Qor11::paintCardCells(int d, int s, bool blankZeros) {
  setCell(2, s, assetRows.at(d).name);
  setCell(3, s, assetRows.at(d).model);
  setCell(5, s, assetRows.at(d).quantity);
  setCell(7, s, dateCell(assetRows.at(d).startDate));
  const int life = assetRows.at(d).life;
  setCell(8, s, blankZeros && life == 0 ? "" : plat::alignRight(std::to_string(life), 5));
  setCell(9, s, assetRows.at(d).methodName);
}

void Qor11::paintListRow(int d, int s, bool blankZeros) {
  paintCardCells(d, s, blankZeros);
  setCell(4, s, assetRows.at(d).categoryName);
  setCell(6, s, amountCell(assetRows.at(d).originalValue, 11, blankZeros));
  setCell(10, s, amountCell(assetRows.at(d).accumulatedDepreciation, 13, blankZeros));
  setCell(11, s, amountCell(assetRows.at(d).lastAmount, 13, blankZeros));
  setCell(12, s, assetRows.at(d).departmentName);
}

void Qor11::paintList(bool blankZeros) {
  blankScreenRows();
  for (int s = 1; s <= kScreenRows; ++s) {
    const int d = grid.dataRow(s);
    if (d >= 1 && d < tableRowCount) paintListRow(d, s, blankZeros);
  }
  paintRowLabels(tableRowCount - 1);
}

void Qor11::describeCard(AssetRow& row, const GzcRecord& rec) const {
  row.text = plat::trim(rec.assetCode);
  row.name = rec.assetName;
  row.model = plat::left(rec.model, 10);
  row.categoryName = categoryNameOf(rec.categoryCode);
  row.quantity = quantityText(rec.quantity, rec.unit);
  row.originalValue = rec.originalValue;
  row.startDate = rec.startDate;
  row.life = rec.usefulLifeYears;
  row.methodName = methodName(rec.depreciationMethod);
  row.departmentName = departmentNameOf(rec.departmentCode);
}
