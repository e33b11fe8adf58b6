#include "accounting/rollup.h"

#include <vector>

#include "platform/text.h"

void netToOneSide(double debitSum, double creditSum, double& debit, double& credit) {
  if (debitSum - creditSum > 0) {
    debit = debitSum - creditSum;
    credit = 0;
  } else {
    credit = creditSum - debitSum;
    debit = 0;
  }
}

namespace {

struct Sums {
  double openingDebit = 0, openingCredit = 0, monthDebit = 0, monthCredit = 0;
  double priorDebit = 0, priorCredit = 0, closingDebit = 0, closingCredit = 0;

  void add(const ZhRecord& r) {
    openingDebit += r.openingDebit;
    openingCredit += r.openingCredit;
    monthDebit += r.monthDebit;
    monthCredit += r.monthCredit;
    priorDebit += r.priorMonthsDebit;
    priorCredit += r.priorMonthsCredit;
    closingDebit += r.closingDebit;
    closingCredit += r.closingCredit;
  }

  void store(ZhRecord& r, RollupScope scope) const {
    netToOneSide(openingDebit, openingCredit, r.openingDebit, r.openingCredit);
    r.monthDebit = monthDebit;
    r.monthCredit = monthCredit;
    if (scope == RollupScope::WithPriorMonths) {
      r.priorMonthsDebit = priorDebit;
      r.priorMonthsCredit = priorCredit;
    }
    netToOneSide(closingDebit, closingCredit, r.closingDebit, r.closingCredit);
  }
};

}  // namespace

void rollUpParents(Module1& m, RollupScope scope) {
  const long n = m.nextAccountRecord - 1;
  if (n < 2) return;
  const size_t l1 = static_cast<size_t>(m.level1CodeLength > 0 ? m.level1CodeLength : 0);

  // The chart in memory, index i - 1 for record i.
  std::vector<ZhRecord> chart;
  std::vector<std::string> codes;
  chart.reserve(static_cast<size_t>(n));
  for (long i = 1; i <= n; ++i) {
    m.zhBuffer = m.files.get<ZhRecord>(kFileZH, i);
    chart.push_back(m.zhBuffer);
    codes.push_back(plat::trim(m.zhBuffer.accountCode));
  }
  // Level-three accounts already summed into their level-two parent.
  std::vector<bool> summed(static_cast<size_t>(n), false);

  auto writeParent = [&](long i, const Sums& s) {
    m.zhBuffer = m.files.get<ZhRecord>(kFileZH, i);
    s.store(m.zhBuffer, scope);
    m.files.put(kFileZH, i, m.zhBuffer);
    chart[static_cast<size_t>(i - 1)] = m.zhBuffer;
  };
  auto at = [&](long i) -> const std::string& { return codes[static_cast<size_t>(i - 1)]; };

  // Level three into level two.
  for (long i = 1; i <= n - 1; ++i) {
    const std::string& parent = at(i);
    if (plat::left(at(i + 1), l1 + 2) != parent) continue;
    Sums s;
    long j = i + 1;
    while (j <= n && plat::left(at(j), l1 + 2) == parent) {
      s.add(chart[static_cast<size_t>(j - 1)]);
      summed[static_cast<size_t>(j - 1)] = true;
      ++j;
    }
    writeParent(i, s);
    i = j - 1;  // go on after the last sub-account
  }

  // Level two into level one; level-three accounts reach it through their parent.
  for (long i = 1; i <= n - 1; ++i) {
    const std::string& parent = at(i);
    if (plat::left(at(i + 1), l1) != parent) continue;
    Sums s;
    long j = i + 1;
    while (j <= n && plat::left(at(j), l1) == parent) {
      if (!summed[static_cast<size_t>(j - 1)]) s.add(chart[static_cast<size_t>(j - 1)]);
      ++j;
    }
    writeParent(i, s);
    i = j - 1;
  }
}
