// The default statement templates written into the first accounting month's CB
// file when the books are started: the balance-sheet rows 1 to 37 with their line
// names and formulas, and the income-statement formulas in records 41 to 56.
#include <iterator>

#include "common/record_field.h"
#include "data/records.h"
#include "shell/qor2.h"

namespace {

struct BalanceSheetRow {
  const char* leftName;
  const char* rightName;
};

// Rows 1 to 37; "" is a name written as blanks.
const BalanceSheetRow kBalanceSheetNames[] = {
    {"流动资产:", "流动负债:"},
    {"  货币资金", "  短期借款"},
    {"  短期投资", "  应付票据"},
    {"  应收票据", "  应付账款"},
    {"  应收账款", "  预收账款"},
    {"  减:坏账准备", "  其他应付款"},
    {"  应收账款净额", "  应付工资"},
    {"  预付账款", "  应付福利费"},
    {"  应收补贴款", "  应缴税金"},
    {"  其他应收款", "  应付利润"},
    {"  存 货", "  其他应缴款"},
    {"  待摊费用", "  预提费用"},
    {"  待处理流动资产净损失", "  一年内到期的流动负债"},
    {"  一年内到期的长期债券投资", "  其他流动负债"},
    {"  其他流动资产", ""},
    {"", "  流动负债合计"},
    {"  流动资产合计", "长期负债:"},
    {"长期投资:", "  长期借款"},
    {"  长期投资", "  应付债券"},
    {"固定资产:", "  长期应付款"},
    {"  固定资产原值", "  其他长期负债"},
    {"  减:累计折旧", "  其中:住房周转金"},
    {"  固定资产净值", ""},
    {"  固定资产清理", "  长期负债合计"},
    {"  在建工程", "递延税项"},
    {"  待处理固定资产净损失", "  递延税款贷项"},
    {"  固定资产合计", ""},
    {"无形资产及递延资产", "  负债合计"},
    {"  无形资产", "所有者权益"},
    {"  递延资产", "  实收资本"},
    {"", "  资本公积"},
    {"  无形资产及其他资产合计", "  盈余公积"},
    {"其他长期资产", "  其中:公益金"},
    {"  其他长期资产", "  未分配利润"},
    {"递延税项:", "  所有者权益合计"},
    {"  递延税款借项", ""},
    {"资产合计", "负债及所有者权益合计"},
};
static_assert(std::size(kBalanceSheetNames) == 37);

struct Formula {
  int record;
  const char* formula;
};

// In the order they are written.
const Formula kAssetFormulas[] = {
    {2, "#1001#1002"}, {5, "+1122+2202"}, {6, "#1241"},  {10, "+1231+2241"},
    {11, "#1403#1406#1407#1411#1412#1461#5001"},         {12, "#1501"},
    {21, "#1601"},     {22, "#1602"},     {29, "#1701#1702#1703"}, {30, "#1801"},
};
const Formula kLiabilityFormulas[] = {
    {4, "+1122+2202"}, {6, "+1231+2241"}, {7, "#2211"},  {9, "#2221"},      {12, "#2401"},
    {30, "#4001"},     {31, "#4002"},     {32, "#4101"}, {34, "#4103#4104"},
};
const Formula kIncomeFormulas[] = {
    {41, "+6001"}, {42, "-6401"}, {43, "-6601"}, {44, "-6405"}, {46, "+6051-6402"},
    {47, "-6602"}, {48, "-6603"}, {50, "+6111"}, {52, "+6301"}, {53, "-6711"},
    {54, "+6901"}, {56, "-6801"},
};

// The signature texts of both statements, blank by default.
constexpr int kFooterRecords = 6;

}  // namespace

void Qor2::writeStatementNames() {
  plat::FileTable& f = m_.files;
  int n = 0;
  for (const BalanceSheetRow& row : kBalanceSheetNames) {
    ++n;
    CbRecord r = f.get<CbRecord>(kFileCB, n);
    r.setText(r.leftName, row.leftName);
    r.setText(r.rightName, row.rightName);
    if (n <= kFooterRecords) r.setText(r.footerText, "");
    f.put(kFileCB, n, r);
  }
}

void Qor2::writeStatementFormulas() {
  plat::FileTable& f = m_.files;
  for (const Formula& x : kAssetFormulas) storeField(f, kFileCB, x.record, &CbRecord::leftFormula, x.formula);
  for (const Formula& x : kLiabilityFormulas) storeField(f, kFileCB, x.record, &CbRecord::rightFormula, x.formula);
  for (const Formula& x : kIncomeFormulas) storeField(f, kFileCB, x.record, &CbRecord::leftFormula, x.formula);
}
