// The comparison tables: the posted figures of the month's chart selected by code
// length and prefix (31, 32, 33, 34), and the receivable/payable units with the
// month's unit lines summed from the voucher file (411), since the unit figures in HG
// are written only by the month-end close. Rows go into the aux lists 1 to n.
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
    for (WorkList<std::string>* l : {&m_.codeList, &m_.nameList, &m_.auxCodeList, &m_.auxNameList})
      (*l)[i] = "";
    for (WorkList<double>* l :
         {&m_.amountList1, &m_.amountList2, &m_.amountList3, &m_.amountList4, &m_.amountList5,
          &m_.amountList6, &m_.auxAmountList1, &m_.auxAmountList2, &m_.auxAmountList3,
          &m_.auxAmountList4, &m_.auxAmountList5, &m_.auxAmountList6})
      (*l)[i] = 0;
  }
}

void Qor9::loadChart() {
  for (long i = 1; i < m_.nextAccountRecord; ++i) {
    m_.zhBuffer = m_.files.get<ZhRecord>(kFileZH, i);
    const ZhRecord& z = m_.zhBuffer;
    m_.codeList[i] = plat::trim(z.accountCode);
    m_.nameList[i] = plat::trim(plat::left(z.accountName, 11));
    m_.amountList1[i] = z.openingDebit;
    m_.amountList2[i] = z.openingCredit;
    m_.amountList3[i] = z.monthDebit;
    m_.amountList4[i] = z.monthCredit;
    m_.amountList5[i] = z.closingDebit;
    m_.amountList6[i] = z.closingCredit;
  }
}

void Qor9::selectRows() {
  columnTotal1 = columnTotal2 = columnTotal3 = columnTotal4 = columnTotal5 = columnTotal6 = 0;
  const size_t level1 = static_cast<size_t>(m_.level1CodeLength);
  const std::string parent = plat::left(m_.selectedCode, level1);
  long r = 0;
  for (long i = 1; i < m_.nextAccountRecord; ++i) {
    const std::string& code = m_.codeList[i];
    const size_t length = plat::len(code);
    bool qualifies = false;
    switch (m_.commandCode) {
      case kLevel1:
        qualifies = length == level1;
        break;
      case kDetail:
        qualifies = length == level1 + 2 && plat::left(code, level1) == m_.selectedCode;
        break;
      case kLevel3:
        qualifies = length == level1 + 4 && plat::left(code, level1 + 2) == m_.selectedCode;
        if (code == parent) {
          headingAccountCode = code;
          headingAccountName = m_.nameList[i];
        }
        break;
      default:
        qualifies = true;
        break;
    }
    if (!qualifies) continue;
    ++r;
    m_.auxCodeList[r] = code;
    m_.auxNameList[r] = m_.nameList[i];
    m_.auxAmountList1[r] = m_.amountList1[i];
    m_.auxAmountList2[r] = m_.amountList2[i];
    m_.auxAmountList3[r] = m_.amountList3[i];
    m_.auxAmountList4[r] = m_.amountList4[i];
    m_.auxAmountList5[r] = m_.amountList5[i];
    m_.auxAmountList6[r] = m_.amountList6[i];
  }
  for (long k = 1; k <= r; ++k) {
    netBalanceToSides(m_.auxAmountList1[k], m_.auxAmountList2[k]);
    netBalanceToSides(m_.auxAmountList5[k], m_.auxAmountList6[k]);
  }
  nextTableRow = static_cast<std::int16_t>(r + 1);
}

void Qor9::unitTable() {
  columnTotal1 = columnTotal2 = columnTotal3 = columnTotal4 = columnTotal5 = columnTotal6 = 0;
  const long units = m_.nextManagementUnit - 1;
  for (long j = 1; j <= units; ++j) {
    m_.hgBuffer = m_.files.get<HgRecord>(kFileHG, j);
    m_.auxCodeList[j] = m_.hgBuffer.unitCode;
    m_.auxNameList[j] = m_.hgBuffer.unitName;
    // Every figure of the row starts from 0, also beyond the chart's length, where
    // the lists may still hold another window's entries.
    m_.auxAmountList1[j] = m_.auxAmountList2[j] = m_.auxAmountList3[j] = 0;
    m_.auxAmountList4[j] = m_.auxAmountList5[j] = m_.auxAmountList6[j] = 0;
    const double b = m_.hgBuffer.unitOpeningBalance;
    if (b > 0) m_.auxAmountList1[j] = b;
    if (b < 0) m_.auxAmountList2[j] = -b;
  }
  nextTableRow = m_.nextManagementUnit;

  for (long p = 1; p < m_.nextVoucherRecord; ++p) {
    m_.pzBuffer = m_.files.get<PzRecord>(kFilePZ, p);
    if (m_.pzBuffer.managementKind != "x") continue;
    for (long j = 1; j <= units; ++j) {
      if (m_.auxCodeList[j] != m_.pzBuffer.managementCode) continue;
      m_.auxAmountList3[j] += m_.pzBuffer.debitAmount;
      m_.auxAmountList4[j] += m_.pzBuffer.creditAmount;
      break;
    }
  }

  for (long j = 1; j <= units; ++j) {
    const double t = m_.auxAmountList1[j] - m_.auxAmountList2[j] + m_.auxAmountList3[j] -
                     m_.auxAmountList4[j];
    if (t >= 0)
      m_.auxAmountList5[j] = t;
    else
      m_.auxAmountList6[j] = -t;
  }
}

void Qor9::tableTotals() {
  columnTotal1 = columnTotal2 = columnTotal3 = columnTotal4 = columnTotal5 = columnTotal6 = 0;
  const size_t level1 = static_cast<size_t>(m_.level1CodeLength);
  for (long r = 1; r < nextTableRow; ++r) {
    // The all-accounts table totals its level-one rows only, so that its totals are
    // those of the level-one table.
    if (m_.commandCode == kAll && plat::len(m_.auxCodeList[r]) != level1) continue;
    columnTotal1 += m_.auxAmountList1[r];
    columnTotal2 += m_.auxAmountList2[r];
    columnTotal3 += m_.auxAmountList3[r];
    columnTotal4 += m_.auxAmountList4[r];
    columnTotal5 += m_.auxAmountList5[r];
    columnTotal6 += m_.auxAmountList6[r];
  }
}

void Qor9::tableCaptions() {
  const std::string accountTable = plat::trim(m_.selectedName) + "分类账户本期发生额及余额对照表";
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
