// The wage computation (732): every listed node's 15 wage items, gross pay, nine
// deductions with the income tax, and net pay from the month's item definitions and
// the node's inputs; then the totals of each team and each department in their own
// records, with the mark "Q" on every node totalled into a team.
#include "common/helpers.h"
#include "payroll/setup/qor7.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace {

// The computed amounts of a node, in the order groupTotals keeps them: the 15 item
// amounts, gross pay, the 9 deduction amounts, net pay.
std::array<int, 26> resultIndexes() {
  std::array<int, 26> k{};
  size_t n = 0;
  for (int i = 1; i <= kWageItemCount; ++i) k[n++] = gxAmountIndex(GxAmount::itemAmount, i);
  k[n++] = gxAmountIndex(GxAmount::grossPay);
  for (int j = 1; j <= kDeductionCount; ++j) k[n++] = gxAmountIndex(GxAmount::deductionAmount, j);
  k[n++] = gxAmountIndex(GxAmount::netPay);
  return k;
}
const std::array<int, 26> kResults = resultIndexes();

double& at(GxRecord& r, int index) { return r.amounts[static_cast<size_t>(index)]; }

}  // namespace

void Qor7::computeWages() {
  if (app().dialogs().msgBox("要计算吗？ (个人工资数据已输入)", plat::vbYesNo + plat::vbDefaultButton1,
                             "工资计算") == plat::vbYes) {
    const int n = m_.nextPayrollNode;
    // Pending is set before any figure changes and cleared last; the run is one
    // action, so the files take all of it or none of it.
    storePending(-1);
    // Every node starts from zero, so totals never pile up across runs.
    for (int r = 1; r <= n - 1; ++r) {
      GxRecord g = readGx(r);
      for (int k : kResults) at(g, k) = 0;
      writeGx(r, g);
    }
    computeQuickDeductions();
    for (int k = 1; k <= nextListedNode - 1; ++k) {
      const int r = listedNodes.at(k).record;
      GxRecord g = readGx(r);
      computeEmployee(g);
      writeGx(r, g);
    }
    for (int r = 1; r <= n - 1; ++r) {
      GxRecord g = readGx(r);
      g.setText(g.rollupMark, " ");
      writeGx(r, g);
      row(r).code = plat::trim(g.nodeCode);
    }
    rollUp(4, false, true);
    rollUp(2, true, false);
    storePending(0);
  }
  for (int r = 1; r <= m_.nextPayrollNode - 1; ++r) {
    nodeRecordNumbers[r] = 0;
    listedNodes[r] = ListedNode{};
  }
  hide();
  app().show("qor2");
}

void Qor7::computeEmployee(GxRecord& r) {
  auto flag = [this](int n) -> const std::string& { return slotFlag(n); };
  double gross = 0;
  for (int i = 1; i <= kWageItemCount; ++i) {
    const double divisor = slotValue(15 + i);
    double& amount = r.amount(GxAmount::itemAmount, i);
    if (!isZeroInCents(divisor))
      amount = roundToCents(r.amount(GxAmount::itemBase, i) / divisor * r.amount(GxAmount::itemAttendance, i) *
                            r.amount(GxAmount::itemCoefficient, i));
    gross += amount;
  }
  r.amount(GxAmount::grossPay) = gross;
  // What is left of the pay as the deductions are taken one by one.
  double runningPay = gross;

  auto take = [&](int j, double amount, bool always) {
    r.amount(GxAmount::deductionAmount, j) = amount;
    if (always || flag(18 + j) == "g") runningPay -= amount;
  };
  for (int j = 1; j <= kDeductionCount; ++j)
    if (flag(j) == "*" && flag(9 + j) == "1") take(j, roundToCents(gross * slotValue(50 + j)), false);
  for (int j = 1; j <= kDeductionCount; ++j)
    if (flag(j) == "-" && flag(9 + j) == "1") take(j, r.amount(GxAmount::deductionFixed, j), false);
  // The income tax sees the pre-tax deductions borne by the employee, and a second
  // tax row the first tax; it always lowers the pay, whoever bears it.
  for (int j = 1; j <= kDeductionCount; ++j) {
    if (flag(9 + j) != "2") continue;
    take(j, computeIncomeTax(runningPay), true);
  }
  const double afterTaxPay = runningPay;
  for (int j = 1; j <= kDeductionCount; ++j)
    if (flag(9 + j) == "3" && flag(j) == "*") take(j, roundToCents(slotValue(50 + j) * afterTaxPay), false);
  for (int j = 1; j <= kDeductionCount; ++j)
    if (flag(j) == "-" && flag(9 + j) == "3") take(j, r.amount(GxAmount::deductionFixed, j), false);
  r.amount(GxAmount::netPay) = runningPay;
}

// One pass of totals: a node heads a group when the next node's code begins with its
// whole code (codeLength characters); its members are the nodes that follow with
// that beginning. The codes of the nodes are in the code column of the node cache.
void Qor7::rollUp(size_t codeLength, bool skipMarked, bool markMembers) {
  const int last = m_.nextPayrollNode - 1;
  int n = 1;
  while (n <= last - 1) {
    groupTotals.fill(0);
    const std::string& head = row(n).code;
    if (head.empty() || plat::left(row(n + 1).code, codeLength) != head) {
      ++n;
      continue;
    }
    int m = n + 1;
    for (; m <= last && plat::left(row(m).code, codeLength) == head; ++m) {
      GxRecord g = readGx(m);
      if (skipMarked && plat::trim(g.rollupMark) == "Q") continue;
      for (size_t k = 0; k < kResults.size(); ++k) groupTotals[k] += at(g, kResults[k]);
      if (markMembers) {
        g.setText(g.rollupMark, "Q");
        writeGx(m, g);
      }
    }
    GxRecord g = readGx(n);
    for (size_t k = 0; k < kResults.size(); ++k) at(g, kResults[k]) = groupTotals[k];
    writeGx(n, g);
    n = m;
  }
}
