/*
 * Sums each parent account's sub-accounts into the parent in two passes over the chart in record
 * order. The first pass gives every level-two account the totals of the records after it whose
 * codes begin with its code. The second gives every level-one account the totals of the following
 * records that begin with its code, skipping level-three records already folded into a level-two
 * parent. Sums gathers a group's gross pairs and store writes them, netting the opening and
 * closing pairs through netToOneSide. The Module1 entry point reads the records into a vector,
 * runs the same roll-up and writes back only the records marked as parents.
 */
#include "accounting/rollup.h"

#include <vector>

#include "platform/text.h"

void netToOneSide(double debitSum, double creditSum, double& debit, double& credit) {
  // Equal sums take the else branch and leave both sides 0. For example, 500 debit and 300 credit
  // give debit 200 and credit 0, while 300 and 500 give credit 200 and debit 0.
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
    // With OpeningMonthClosing the parent keeps its own stored year-to-date pair.
    if (scope == RollupScope::WithPriorMonths) {
      r.priorMonthsDebit = priorDebit;
      r.priorMonthsCredit = priorCredit;
    }
    netToOneSide(closingDebit, closingCredit, r.closingDebit, r.closingCredit);
  }
};

}  // namespace

namespace {

// The roll-up over the chart in memory; parents[i] marks the records (index i for
// record i + 1) whose amounts it set.
void rollUp(std::vector<ZhRecord>& chart, size_t l1, RollupScope scope, std::vector<bool>& parents) {
  const long n = static_cast<long>(chart.size());
  // Every flag starts false, so a chart too short to have parents returns with none set.
  parents.assign(chart.size(), false);
  if (n < 2) return;
  std::vector<std::string> codes;
  codes.reserve(chart.size());
  for (const ZhRecord& z : chart) codes.push_back(plat::trim(z.accountCode));
  // Level-three accounts already summed into their level-two parent.
  std::vector<bool> summed(chart.size(), false);

  auto at = [&](long i) -> const std::string& { return codes[static_cast<size_t>(i - 1)]; };
  auto store = [&](long i, const Sums& s) {
    s.store(chart[static_cast<size_t>(i - 1)], scope);
    // This mark is what makes the Module1 entry point write the record back.
    parents[static_cast<size_t>(i - 1)] = true;
  };

  // Level three into level two.
  for (long i = 1; i <= n - 1; ++i) {
    const std::string& parent = at(i);
    // This matches only when the next record's first l1 + 2 characters equal the whole of this
    // code, so sub-accounts must directly follow their parent. With l1 = 4, 100101 followed by
    // 10010101 and 10010102 takes their sums, and the loop resumes after 10010102.
    if (plat::left(at(i + 1), l1 + 2) != parent) continue;
    Sums s;
    long j = i + 1;
    while (j <= n && plat::left(at(j), l1 + 2) == parent) {
      s.add(chart[static_cast<size_t>(j - 1)]);
      summed[static_cast<size_t>(j - 1)] = true;
      ++j;
    }
    store(i, s);
    i = j - 1;  // go on after the last sub-account
  }

  // Level two into level one; level-three accounts reach it through their parent.
  for (long i = 1; i <= n - 1; ++i) {
    const std::string& parent = at(i);
    if (plat::left(at(i + 1), l1) != parent) continue;
    Sums s;
    long j = i + 1;
    while (j <= n && plat::left(at(j), l1) == parent) {
      // This pass runs after the first, so a level-two record added here already holds its
      // sub-accounts' sums. A level-two account without sub-accounts contributes its own amounts.
      if (!summed[static_cast<size_t>(j - 1)]) s.add(chart[static_cast<size_t>(j - 1)]);
      ++j;
    }
    store(i, s);
    i = j - 1;
  }
}

size_t codeLength(int level1CodeLength) {
  // A zero or negative level-one length becomes 0.
  return static_cast<size_t>(level1CodeLength > 0 ? level1CodeLength : 0);
}

}  // namespace

void rollUpParents(std::vector<ZhRecord>& chart, int level1CodeLength, RollupScope scope) {
  std::vector<bool> parents;
  rollUp(chart, codeLength(level1CodeLength), scope, parents);
}

void rollUpParents(Module1& m, RollupScope scope) {
  const long n = m.nextAccountRecord - 1;
  // With fewer than two records there is no parent to fill, so nothing is read or written.
  if (n < 2) return;
  std::vector<ZhRecord> chart;
  chart.reserve(static_cast<size_t>(n));
  for (long i = 1; i <= n; ++i) chart.push_back(m.files.get<ZhRecord>(kFileZH, i));
  std::vector<bool> parents;
  rollUp(chart, codeLength(m.level1CodeLength), scope, parents);
  // Only the parents are written; every other record stays as it is.
  for (long i = 1; i <= n; ++i) {
    if (!parents[static_cast<size_t>(i - 1)]) continue;
    m.files.put(kFileZH, i, chart[static_cast<size_t>(i - 1)]);
  }
}
