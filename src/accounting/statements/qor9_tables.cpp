// The comparison tables: the posted figures of the month's chart selected by code
// length and prefix (31, 32, 33, 34), and the receivable/payable units with the
// month's unit lines summed from the voucher file (411), since the unit figures in HG
// are written only by the month-end close. Rows go into tableRows 1 to n.
#include "accounting/statements/qor9.h"
#include "platform/text.h"

namespace {

// The opening or closing pair of a row shown on one side: the larger side keeps the
// exact difference, the other becomes 0.
void netBalanceToSides(double& debit, double& credit) {
  if (debit - credit >= 0) {
    debit -= credit;
    credit = 0;
  } else {
    credit -= debit;
    debit = 0;
  }
}

}  // namespace

void Qor9::clearWorkLists(long count) {
  for (long i = 1; i <= count; ++i) {
    chartRows[i] = ComparisonRow{};
    tableRows[i] = ComparisonRow{};
  }
}

void Qor9::loadChart() {
  for (long i = 1; i < m_.nextAccountRecord; ++i) {
    const ZhRecord z = m_.files.get<ZhRecord>(kFileZH, i);
    chartRows[i] = ComparisonRow{plat::trim(z.accountCode),
                                 plat::trim(plat::left(z.accountName, 11)),
                                 z.openingDebit,
                                 z.openingCredit,
                                 z.monthDebit,
                                 z.monthCredit,
                                 z.closingDebit,
                                 z.closingCredit};
  }
}

void Qor9::selectRows() {
  columnTotal1 = columnTotal2 = columnTotal3 = columnTotal4 = columnTotal5 = columnTotal6 = 0;
  const size_t level1 = static_cast<size_t>(m_.level1CodeLength);
  const std::string parent = plat::left(m_.accountForComparison.code, level1);
  long r = 0;
  for (long i = 1; i < m_.nextAccountRecord; ++i) {
    const std::string& code = chartRows[i].code;
    const size_t length = plat::len(code);
    bool qualifies = false;
    switch (m_.commandCode) {
      case kLevel1:
        qualifies = length == level1;
        break;
      case kDetail:
        qualifies = length == level1 + 2 && plat::left(code, level1) == m_.accountForComparison.code;
        break;
      case kLevel3:
        qualifies = length == level1 + 4 && plat::left(code, level1 + 2) == m_.accountForComparison.code;
        if (code == parent) {
          headingAccountCode = code;
          headingAccountName = chartRows[i].name;
        }
        break;
      default:
        qualifies = true;
        break;
    }
    if (!qualifies) continue;
    ++r;
    tableRows[r] = chartRows[i];
  }
  for (long k = 1; k <= r; ++k) {
    netBalanceToSides(tableRows[k].openingDebit, tableRows[k].openingCredit);
    netBalanceToSides(tableRows[k].closingDebit, tableRows[k].closingCredit);
  }
  nextTableRow = static_cast<std::int16_t>(r + 1);
}

void Qor9::unitTable() {
  columnTotal1 = columnTotal2 = columnTotal3 = columnTotal4 = columnTotal5 = columnTotal6 = 0;
  const long units = m_.nextManagementUnit - 1;
  for (long j = 1; j <= units; ++j) {
    const HgRecord unit = m_.files.get<HgRecord>(kFileHG, j);
    // Every figure of the row starts from 0.
    ComparisonRow& row = tableRows[j];
    row = ComparisonRow{unit.unitCode, unit.unitName};
    const double b = unit.unitOpeningBalance;
    if (b > 0) row.openingDebit = b;
    if (b < 0) row.openingCredit = -b;
  }
  nextTableRow = m_.nextManagementUnit;

  for (long p = 1; p < m_.nextVoucherRecord; ++p) {
    const PzRecord line = m_.files.get<PzRecord>(kFilePZ, p);
    if (line.managementKind != "x") continue;
    for (long j = 1; j <= units; ++j) {
      if (tableRows[j].code != line.managementCode) continue;
      tableRows[j].periodDebit += line.debitAmount;
      tableRows[j].periodCredit += line.creditAmount;
      break;
    }
  }

  for (long j = 1; j <= units; ++j) {
    ComparisonRow& row = tableRows[j];
    const double t = row.openingDebit - row.openingCredit + row.periodDebit - row.periodCredit;
    if (t >= 0)
      row.closingDebit = t;
    else
      row.closingCredit = -t;
  }
}

void Qor9::tableTotals() {
  columnTotal1 = columnTotal2 = columnTotal3 = columnTotal4 = columnTotal5 = columnTotal6 = 0;
  const size_t level1 = static_cast<size_t>(m_.level1CodeLength);
  for (long r = 1; r < nextTableRow; ++r) {
    // The all-accounts table totals its level-one rows only, so that its totals are
    // those of the level-one table.
    const ComparisonRow& row = tableRows[r];
    if (m_.commandCode == kAll && plat::len(row.code) != level1) continue;
    columnTotal1 += row.openingDebit;
    columnTotal2 += row.openingCredit;
    columnTotal3 += row.periodDebit;
    columnTotal4 += row.periodCredit;
    columnTotal5 += row.closingDebit;
    columnTotal6 += row.closingCredit;
  }
}

void Qor9::tableCaptions() {
  const std::string accountTable = plat::trim(m_.accountForComparison.name) + "分类账户本期发生额及余额对照表";
  bq9.setCaption(m_.commandCode == kUnits ? "单位编码及名称" : "账户编码及名称");
  bq27.setCaption(m_.companyName);
  bq30.setCaption("");
  switch (m_.commandCode) {
    case kLevel1:
      bq29.setCaption("总分类账户本期发生额及余额对照表");
      break;
    case kDetail:
      bq29.setCaption(accountTable);
      break;
    case kLevel3:
      bq29.setCaption(accountTable);
      bq30.setCaption("总账账户:" + plat::trim(headingAccountCode) + plat::trim(headingAccountName));
      break;
    case kAll:
      bq29.setCaption("全部账户本期发生额及余额对照表");
      break;
    default:
      bq29.setCaption("    应收应付管理单位汇总表");
      break;
  }
}
