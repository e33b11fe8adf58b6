// The depreciation tables of the selected month: the detail of the assets with
// depreciation so far (541), the fully depreciated assets (544), and the sums by user
// department (542) or by asset category (543), with their screen rows and the exit.
#include "common/helpers.h"
#include "fixedassets/qor11.h"
#include "platform/text.h"

// Builds the depreciation tables of the selected month and paints them. buildDetail,
// buildFullyDepreciated or buildGroups fills assetRows (and groupRows for the sums) and the totals
// for the current command. showTable then puts the totals in the bb boxes and paints the first
// screen, and leaveTable clears the state and returns to qor2. For the two lists, tableRowCount is
// one past the last filled row; for the group sums it is the row count itself, the catch-all row
// included.
void Qor11::buildDetail() {
  ww16.setCaption("固定资产折旧明细表");
  ww10.setCaption("  累计折旧");
  ww11.setCaption("  本月折旧");
  shapeColumns(false, false);
  totalOriginalValue = totalAccumulatedDepreciation = totalLastAmount = 0;
  tableRowCount = 1;
  for (int i = 1; i < m_.nextAssetRecord; ++i) {
    const GzcRecord rec = readCard(i);
    const StartOfUse start = loadForDepreciation(rec);
    // computeAccumulatedDepreciation leaves its figure in row i, which is read before row t is
    // written. t never exceeds i, so writing row t cannot touch a row of a card still to come.
    computeAccumulatedDepreciation(i, start);
    const double accumulated = assetRows.at(i).accumulatedDepreciation;
    // Nothing so far, fully depreciated, or a blank record.
    if (isZeroInCents(accumulated)) continue;
    // The month's depreciation comes back in row i's lastAmount. It is read before describeCard
    // overwrites row t, which may be the same row.
    computeMonthDepreciation(i, start);
    const double month = assetRows.at(i).lastAmount;
    const int t = tableRowCount;
    describeCard(assetRows[t], rec);
    assetRows[t].accumulatedDepreciation = accumulated;
    assetRows[t].lastAmount = month;
    totalOriginalValue += rec.originalValue;
    totalAccumulatedDepreciation += accumulated;
    totalLastAmount += month;
    ++tableRowCount;
  }
}

void Qor11::buildFullyDepreciated() {
  ww16.setCaption("已提足折旧固定资产情况表");
  ww10.setCaption("  累计折旧");
  ww11.setCaption("  净残值");
  shapeColumns(false, false);
  tableRowCount = 1;
  // From 0 whatever the screen before this one left.
  totalOriginalValue = totalAccumulatedDepreciation = totalLastAmount = 0;
  for (int i = 1; i < m_.nextAssetRecord; ++i) {
    const GzcRecord rec = readCard(i);
    const double v = rec.originalValue;
    // Only assets past their useful life are kept: with a 5-year life, 61 months of use is kept
    // and 60 is not. A zero original value also drops blank records.
    if (!(monthsOfUse(rec.startDate) > 12 * rec.usefulLifeYears) || isZeroInCents(v)) continue;
    // For example, 20000 at a salvage rate of 0.04 gives 19200 accumulated and 800 net.
    const double accumulated = v - rec.salvageRate * v;
    const int t = tableRowCount;
    describeCard(assetRows[t], rec);
    assetRows[t].originalValue = v;
    assetRows[t].accumulatedDepreciation = accumulated;
    assetRows[t].lastAmount = v - accumulated;
    totalOriginalValue += v;
    totalAccumulatedDepreciation += accumulated;
    totalLastAmount += v - accumulated;
    ++tableRowCount;
  }
}

void Qor11::buildGroups() {
  const bool byDepartment = m_.commandCode == kByDepartment;
  Fm33.setVisible(true);
  dy1.setVisible(true);
  fullyDepreciatedOriginalValue = fullyDepreciatedSalvageValue = 0;
  ww16.setCaption("固定资产折旧表");
  ww1.setCaption(byDepartment ? "使用部门" : "固定资产类别");
  ww2.setCaption(" ");
  ww3.setCaption("  折旧月份 ");
  ww4.setCaption("  ");
  ww5.setCaption("  ");
  ww6.setCaption("  原值");
  ww7.setCaption("");
  ww8.setCaption("");
  ww9.setCaption(" ");
  ww10.setCaption("  累计折旧");
  ww11.setCaption("  本月折旧");
  ww12.setCaption("  净值 ");
  shapeColumns(true, true);

  // n is the next free entry number, so rows 1 to n-1 are the entries and row n takes the cards
  // matching none. That row is named "全部" when there are no entries and "其他" otherwise.
  const int n = byDepartment ? m_.nextAssetDepartment : m_.nextAssetCategory;
  tableRowCount = static_cast<std::int16_t>(n);
  for (int j = 1; j < n; ++j) {
    const GzcRecord rec = readCard(j);
    departmentCodes[j] = byDepartment ? rec.departmentEntryCode : rec.categoryEntryCode;
    assetRows[j].text = plat::trim(byDepartment ? rec.departmentEntryName : rec.categoryEntryName);
  }
  // Cleared through row n, so the catch-all row starts from zero as well.
  for (int j = 1; j <= n; ++j) groupRows[j] = GroupFigures{};
  assetRows[n].text = n == 1 ? "全部" : "其他";

  for (int i = 1; i < m_.nextAssetRecord; ++i) {
    const GzcRecord rec = readCard(i);
    const StartOfUse start = loadForDepreciation(rec);
    const std::int16_t code = byDepartment ? rec.departmentCode : rec.categoryCode;
    // A card whose code matches no entry falls to row n.
    int g = n;
    for (int j = 1; j < n; ++j) {
      if (departmentCodes.at(j) == code) {
        g = j;
        break;
      }
    }
    computeAccumulatedDepreciation(i, start);
    const double accumulated = assetRows.at(i).accumulatedDepreciation;
    groupRows[g].accumulatedDepreciation += accumulated;
    // The original value counts once the asset has depreciation.
    if (!isZeroInCents(accumulated)) groupRows[g].originalValue += rec.originalValue;
    // The month's depreciation is added whether or not the original value was counted.
    computeMonthDepreciation(i, start);
    groupRows[g].monthDepreciation += assetRows.at(i).lastAmount;
    // Assets past their life are summed apart. printTables adds these sums into its printed
    // totals, while the screen rows leave them out.
    if (monthsOfUse(rec.startDate) > 12 * rec.usefulLifeYears) {
      fullyDepreciatedOriginalValue += rec.originalValue;
      fullyDepreciatedSalvageValue += rec.salvageRate * rec.originalValue;
    }
  }
  // Each row's net value is its original value less its accumulated depreciation: 50000 and 12000
  // give 38000. The totals are the sums of the rows.
  totalOriginalValue = totalAccumulatedDepreciation = totalMonthDepreciation = totalNetValue = 0;
  for (int j = 1; j <= n; ++j) {
    GroupFigures& row = groupRows[j];
    row.netValue = row.originalValue - row.accumulatedDepreciation;
    totalOriginalValue += row.originalValue;
    totalAccumulatedDepreciation += row.accumulatedDepreciation;
    totalMonthDepreciation += row.monthDepreciation;
    totalNetValue += row.netValue;
  }
}

void Qor11::showTable() {
  const bool groups = m_.commandCode == kByDepartment || m_.commandCode == kByCategory;
  bb6.setCaption(amountText(totalOriginalValue, 19));
  bb10.setCaption(amountText(totalAccumulatedDepreciation, 22));
  // For the group sums, bb11 shows the month's depreciation and bb12 the net value. For the lists,
  // bb11 shows lastAmount (the month's depreciation, or the salvage value) and bb12 stays blank.
  bb11.setCaption(plainAmountText(groups ? totalMonthDepreciation : totalLastAmount, 13));
  bb12.setCaption(groups ? plainAmountText(totalNetValue, 13) : "");

  // The lists filled rows 1 to tableRowCount-1, while for the groups tableRowCount is n itself.
  const int rows = groups ? tableRowCount : tableRowCount - 1;
  grid.reset(rows);
  blankScreenRows();
  for (int s = 1; s <= kScreenRows && s <= rows; ++s) {
    // Only the fully depreciated list blanks its zero cells; the detail shows every cell as
    // stored.
    if (groups) paintGroupRow(s, s);
    else paintListRow(s, s, m_.commandCode == kFullyDepreciated);
  }
  paintRowLabels(rows);
}

void Qor11::paintGroupRow(int d, int s) {
  // The period goes only on named rows. Row n is always named, so the catch-all row always has
  // one.
  if (!assetRows.at(d).text.empty()) setCell(3, s, plat::str(m_.assetYear) + "-" + plat::str(m_.assetMonth));
  const GroupFigures row = groupRows.at(d);
  setCell(6, s, amountCell(row.originalValue, 11, true));
  setCell(10, s, amountCell(row.accumulatedDepreciation, 13, true));
  setCell(11, s, amountCell(row.monthDepreciation, 13, true));
  setCell(12, s, amountCell(row.netValue, 11, true));
}

void Qor11::leaveTable() {
  // The table state is cleared before the window goes, so the next table starts from nothing.
  clearTableState();
  dy1.setVisible(false);
  Fm33.setVisible(false);
  hide();
  app().show("qor2");
}
