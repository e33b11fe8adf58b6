// The management-item summary (413): the activation lists the accounts marked "z"
// and collects the items and the month's item lines; a click in the list sums the
// lines of that exact account by item, adds each item's net of the earlier months
// (kept per item in HG) and shows the summary.
#include "accounting/statements/qor9.h"
#include "common/helpers.h"
#include "platform/text.h"

void Qor9::prepareSummary() {
  const size_t level1 = static_cast<size_t>(m_.level1CodeLength);

  long managed = 0;
  for (long i = 1; i < m_.nextAccountRecord; ++i) {
    const ZhRecord z = m_.files.get<ZhRecord>(kFileZH, i);
    if (z.managementFlag != "z") continue;
    ++managed;
    managedAccounts[managed] =
        ManagedAccount{plat::trim(z.accountCode), plat::trim(plat::left(z.accountName, 11))};
  }
  nextTableRow = static_cast<std::int16_t>(managed + 1);

  // The names start in one column whatever the code's level. Entry e stands for
  // managed account e + 1, so every account gets its entry.
  Li1.clear();
  for (long e = 1; e <= managed; ++e) {
    const std::string& code = managedAccounts[e].code;
    const size_t length = plat::len(code);
    std::string gap;
    if (length == level1) gap = plat::spaces(4);
    if (length == level1 + 2) gap = plat::spaces(2);
    Li1.addItem(code + gap + managedAccounts[e].name);
  }

  for (long k = 1; k < m_.nextManagementItem; ++k) {
    const HgRecord item = m_.files.get<HgRecord>(kFileHG, k);
    items[k] = Item{item.itemCode, item.itemName, item.itemPriorMonthsDebit,
                    item.itemPriorMonthsCredit};
    accountByItem[k] = plat::trim(plat::left(item.itemAccountCode, level1 + 4));
  }

  long n = 0;
  for (long p = 1; p < m_.nextVoucherRecord; ++p) {
    const PzRecord line = m_.files.get<PzRecord>(kFilePZ, p);
    if (line.managementKind != "z") continue;
    ++n;
    lineAccountCodes[n] = plat::trim(line.accountCode);
    lineItemCodes[n] = line.managementCode;
    lineDebits[n] = line.debitAmount;
    lineCredits[n] = line.creditAmount;
  }
  nextLine = static_cast<std::int16_t>(n + 1);
}

void Qor9::clearSummaryRows() {
  for (long s = 1; s < nextItemRow; ++s) {
    itemCodes[s] = "";
    itemNames[s] = "";
    itemDebits[s] = itemCredits[s] = itemNetAmounts[s] = itemCumulativeNet[s] = 0;
  }
}

void Qor9::computeSummary(int entry) {
  headingAccountCode = managedAccounts[entry + 1].code;
  headingAccountName = managedAccounts[entry + 1].name;

  const long itemCount = m_.nextManagementItem - 1;
  for (long k = 1; k <= itemCount; ++k) debitByItem[k] = creditByItem[k] = 0;
  clearSummaryRows();
  columnTotal1 = columnTotal2 = columnTotal3 = cumulativeNetTotal = 0;

  // Exact account codes: a parent collects nothing from its sub-accounts' lines.
  for (long l = 1; l < nextLine; ++l) {
    if (lineAccountCodes[l] != headingAccountCode) continue;
    for (long k = 1; k <= itemCount; ++k) {
      if (items[k].code != lineItemCodes[l]) continue;
      debitByItem[k] += lineDebits[l];
      creditByItem[k] += lineCredits[l];
    }
  }

  long s = 0;
  const std::string heading = plat::trim(headingAccountCode);
  for (long k = 1; k <= itemCount; ++k) {
    const bool listed = !isZeroInCents(debitByItem[k]) || !isZeroInCents(creditByItem[k]) ||
                        plat::trim(accountByItem[k]) == heading;
    if (!listed) continue;
    ++s;
    itemCodes[s] = items[k].code;
    itemNames[s] = items[k].name;
    itemDebits[s] = debitByItem[k];
    itemCredits[s] = creditByItem[k];
    itemCumulativeNet[s] = items[k].priorMonthsDebit - items[k].priorMonthsCredit;
    columnTotal1 += itemDebits[s];
    columnTotal2 += itemCredits[s];
  }
  nextItemRow = static_cast<std::int16_t>(s + 1);

  columnTotal3 = columnTotal1 - columnTotal2;
  for (long r = 1; r <= s; ++r) {
    itemNetAmounts[r] = itemDebits[r] - itemCredits[r];
    itemCumulativeNet[r] += itemNetAmounts[r];
    cumulativeNetTotal += itemCumulativeNet[r];
  }
}

void Qor9::Li1_Click() {
  const int e = Li1.listIndex();
  if (e < 0 || e + 1 >= nextTableRow) return;
  headingAccountName = managedAccounts[e + 1].name;
  wq5.setCaption(headingAccountName);
  summaryGrid.clear();
  clearSummaryTotals();
  computeSummary(e);

  summaryGrid.reset(nextItemRow - 1);
  summaryGrid.paint(nextItemRow - 1, [this](int i, int j) { paintSummaryRow(i, j); });
  wq6.setCaption(formatAmount(columnTotal1, 13));
  wq7.setCaption(formatAmount(columnTotal2, 13));
  // The net totals always show, a zero one as 0.00 on the debit side.
  const auto netTotal = [](double x) {
    return isZeroInCents(x) ? amountWithSide(0, Side::debit, 13) : formatBalance(x, 13);
  };
  wq8.setCaption(netTotal(columnTotal3));
  lq5.setCaption(netTotal(cumulativeNetTotal));
}
