// The asset registers: by user department (551) or by asset category (552), the entry
// chosen from the list first, or all assets at once when the table has no entries.
#include "common/helpers.h"
#include "fixedassets/qor11.h"
#include "platform/text.h"

// Shows the asset register of one user department, of one asset category, or of all assets.
// setUpRegister lists the entries in Li1 when there are any; chooseRegisterEntry then fills
// assetRows from row 1 with the cards of the chosen code and paints the first screen. With no
// entries, the register of all assets is built and shown at once. registerOfAllAssets, -1 in that
// case, decides whether leaving goes back to the entry list or to qor2.
void Qor11::setUpRegister() {
  registerOfAllAssets = 0;
  // The count is one less than the next free entry number.
  const int count = departmentRegister() ? m_.nextAssetDepartment - 1 : m_.nextAssetCategory - 1;
  if (count > 0) {
    fm2.setVisible(true);
    bq5.setCaption(departmentRegister() ? "固定资产使用部门" : "固定资产类别");
    // Four of these controls are shown again by leaveRegisterList.
    for (plat::Control* c : {static_cast<plat::Control*>(&bq11), static_cast<plat::Control*>(&bq12),
                             static_cast<plat::Control*>(&Te1), static_cast<plat::Control*>(&Te2),
                             static_cast<plat::Control*>(&bq9)})
      c->setVisible(false);
    bq3.setCaption("");
    Li1.clear();
    for (int j = 1; j <= count; ++j) {
      const GzcRecord r = readCard(j);
      // The entries are kept from index 1, so list item k is entry k+1 when chooseRegisterEntry
      // reads it.
      entryCodes[j] = departmentRegister() ? r.departmentEntryCode : r.categoryEntryCode;
      entryNames[j] = departmentRegister() ? r.departmentEntryName : r.categoryEntryName;
      Li1.addItem(entryListItem(entryCodes.at(j), entryNames.at(j)));
    }
    registerHeads();
    Li1.setFocus();
    return;
  }
  // The -1 is tested by backFromRegister and printRegisters, which then return to qor2 rather than
  // to the list.
  registerOfAllAssets = -1;
  buildRegister(true);
  registerHeads();
  showRegisterTotals();
  grid.reset(nextRegisterRow - 1);
  Fm33.setVisible(true);
  dy1.setVisible(true);
  blankScreenRows();
  // Paints only filled rows, at most kScreenRows of them. Five rows leave nextRegisterRow at 6, so
  // s runs from 1 to 5.
  for (int s = 1; s <= kScreenRows && s < nextRegisterRow; ++s) paintRegisterRow(s, s, true);
  paintRowLabels(nextRegisterRow - 1);
}

void Qor11::registerHeads() {
  ww16.setCaption("固定资产台账");
  ww1.setCaption("固定资产编码");
  ww2.setCaption("  名 称");
  ww3.setCaption("  型号 规格");
  ww4.setCaption("  ");
  ww5.setCaption("  数量");
  ww6.setCaption("  ");
  ww7.setCaption(" 起用日期");
  ww8.setCaption("折旧年限");
  ww9.setCaption(" 折旧方法");
  ww10.setCaption("   原值");
  ww11.setCaption("  累计折旧");
  ww12.setCaption("   净值");
  shapeColumns(true, false);
}

void Qor11::showRegisterTotals() {
  // The original value stands in column 10 here, so the box under column 6 is blanked and each
  // total moves one box right.
  bb6.setCaption("");
  bb10.setCaption(amountText(totalOriginalValue, 22));
  bb11.setCaption(plainAmountText(totalAccumulatedDepreciation, 13));
  bb12.setCaption(plainAmountText(totalLastAmount, 13));
}

void Qor11::buildRegister(bool allAssets) {
  // Totals start from zero and rows from 1 on every build.
  totalOriginalValue = totalAccumulatedDepreciation = totalLastAmount = 0;
  nextRegisterRow = 1;
  for (int i = 1; i < m_.nextAssetRecord; ++i) {
    const GzcRecord rec = readCard(i);
    // A card blanked in place that the month still counts (an earlier month of an older
    // run) is no asset.
    if (plat::trim(rec.assetCode).empty()) continue;
    const std::int16_t code = departmentRegister() ? rec.departmentCode : rec.categoryCode;
    if (!allAssets && code != chosenEntryCode) continue;
    const StartOfUse start = loadForDepreciation(rec);
    // The figure for card i lands in row i and is read before row t is written. t never exceeds i,
    // so no later card's row is touched.
    computeAccumulatedDepreciation(i, start);
    double accumulated = assetRows.at(i).accumulatedDepreciation;
    // Past the useful life, the accumulated depreciation is the original value less salvage: 10000
    // at a rate of 0.05 gives 9500, leaving 500.
    if (monthsOfUse(rec.startDate) > 12 * rec.usefulLifeYears)
      accumulated = rec.originalValue - rec.originalValue * rec.salvageRate;
    const int t = nextRegisterRow;
    assetRows[t].text = plat::trim(rec.assetCode);
    assetRows[t].name = rec.assetName;
    assetRows[t].model = plat::left(rec.model, 10);
    assetRows[t].quantity = quantityText(rec.quantity, rec.unit);
    assetRows[t].originalValue = rec.originalValue;
    assetRows[t].startDate = rec.startDate;
    assetRows[t].life = rec.usefulLifeYears;
    assetRows[t].methodName = methodName(rec.depreciationMethod);
    assetRows[t].accumulatedDepreciation = accumulated;
    assetRows[t].lastAmount = rec.originalValue - accumulated;
    totalOriginalValue += rec.originalValue;
    totalAccumulatedDepreciation += accumulated;
    totalLastAmount += rec.originalValue - accumulated;
    ++nextRegisterRow;
  }
}

void Qor11::paintRegisterRow(int d, int s, bool blankZeros) {
  paintCardCells(d, s, blankZeros);
  setCell(10, s, amountCell(assetRows.at(d).originalValue, 13, blankZeros));
  setCell(11, s, amountCell(assetRows.at(d).accumulatedDepreciation, 13, blankZeros));
  setCell(12, s, amountCell(assetRows.at(d).lastAmount, 11, blankZeros));
}

void Qor11::chooseRegisterEntry(int k) {
  // k counts list items from 0.
  chosenEntryCode = entryCodes.at(k + 1);
  entryName = entryNames.at(k + 1);
  fm2.setVisible(false);
  Fm33.setVisible(true);
  dy1.setVisible(true);
  ww20.setCaption(departmentRegister() ? "使用部门:" : "类别:");
  ww21.setCaption(entryName);
  registerHeads();
  buildRegister(false);
  grid.reset(nextRegisterRow - 1);
  blankScreenRows();
  // Zero cells show as stored here, while the register of all assets blanks them.
  for (int s = 1; s <= kScreenRows && s < nextRegisterRow; ++s) paintRegisterRow(s, s, false);
  showRegisterTotals();
  paintRowLabels(nextRegisterRow - 1);
}

void Qor11::leaveRegister() {
  clearTableState();
  backFromRegister();
}

void Qor11::backFromRegister() {
  dy1.setVisible(false);
  Fm33.setVisible(false);
  // printRegisters calls this directly after printing, without clearing the table state for a
  // single entry.
  if (registerOfAllAssets == -1) {
    hide();
    app().show("qor2");
  } else {
    fm2.setVisible(true);
    Li1.setFocus();
  }
}

// Shows again four of the controls hidden by setUpRegister.
void Qor11::leaveRegisterList() {
  Li1.clear();
  for (plat::Control* c : {static_cast<plat::Control*>(&bq11), static_cast<plat::Control*>(&bq12),
                           static_cast<plat::Control*>(&Te1), static_cast<plat::Control*>(&Te2)})
    c->setVisible(true);
}
