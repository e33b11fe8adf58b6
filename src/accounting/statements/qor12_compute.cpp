// The balance-sheet computation: the leaf accounts of the month's chart, the line
// formulas evaluated against their closing balances, and the fixed subtotal and total
// rows. During the January capture the same terms also take the opening balances
// into the year-start rows that hold no stored amount.
#include <initializer_list>

#include "accounting/statements/qor12.h"
#include "accounting/statements/statement_terms.h"
#include "common/account_names.h"
#include "common/helpers.h"
#include "platform/text.h"
#include "data/work_list.h"

namespace {

double sum(WorkList<double>& column, std::initializer_list<int> rows) {
  double total = 0;
  for (int r : rows) total += column[r];
  return total;
}

}  // namespace

void Qor12::buildLeafList() {
  Module1& m = m_;
  const long count = m.nextAccountRecord - 1;
  for (long i = 1; i <= count; ++i) {
    accountCodes[i] = plat::trim(m.files.get<ZhRecord>(kFileZH, i).accountCode);
    accountRecords[i] = i;
  }
  nextLeaf = 1;
  for (long i : leafPositions(accountCodes, count, m.level1CodeLength)) {
    leafCodes[nextLeaf] = accountCodes[i];
    leafRecords[nextLeaf] = accountRecords[i];
    ++nextLeaf;
  }
}

void Qor12::computeSheet() {
  bq15.setVisible(false);
  statementComputed = -1;
  blankGrid();
  for (int n = 1; n <= kListRows; ++n) {
    assetClosing[n] = 0;
    liabilityClosing[n] = 0;
  }

  evaluateSide(true);
  assetTotals(assetClosing, true);
  assetTotals(assetYearStart, false);
  evaluateSide(false);
  liabilityTotals(liabilityClosing);
  liabilityTotals(liabilityYearStart);

  paintComputedView();
  backToFirstRows();
}

// Rows 2 to 36 of one side: each term adds the leaves under its code.
void Qor12::evaluateSide(bool assets) {
  Module1& m = m_;
  WorkList<std::string>& formulas = assets ? leftFormulas : rightFormulas;
  WorkList<double>& closing = assets ? assetClosing : liabilityClosing;
  WorkList<double>& yearStart = assets ? assetYearStart : liabilityYearStart;
  for (int n = 2; n <= 36; ++n) {
    const std::vector<BalanceSheetTerm> terms = balanceSheetTerms(formulas[n]);
    if (terms.empty()) continue;
    // A row captures only while its stored year-start amount is nothing.
    bool capturing = false;
    if (yearStartCapture) {
      const CbRecord row = m.files.get<CbRecord>(kFileCB, n);
      capturing = isZeroInCents(assets ? row.leftYearStart : row.rightYearStart);
    }
    for (const BalanceSheetTerm& term : terms) {
      for (long j = 1; j < nextLeaf; ++j) {
        if (!balanceSheetTermTakes(term, leafCodes[j])) continue;
        const ZhRecord z = m.files.get<ZhRecord>(kFileZH, leafRecords[j]);
        // Debit minus credit, and the line's own sign of it.
        const double closingNet = z.closingDebit - z.closingCredit;
        const double openingNet = z.openingDebit - z.openingCredit;
        const double closingOnLine = assets ? closingNet : z.closingCredit - z.closingDebit;
        const double openingOnLine = assets ? openingNet : z.openingCredit - z.openingDebit;
        if (term.kind == BalanceSheetTerm::Kind::Net) {
          closing[n] += closingOnLine;
          if (capturing) yearStart[n] += openingOnLine;
          continue;
        }
        // Directed: a debit balance (0 or more) belongs to the assets, a credit balance
        // to the liabilities. Each column looks at its own balance: an account that
        // changed side or came to zero during the year still brings its year-start
        // balance to the side it stood on then, so the year-start column balances.
        const bool closingOnSide = assets ? closingNet >= 0 : closingNet < 0;
        if (closingOnSide) closing[n] += closingOnLine;
        const bool openingOnSide = assets ? openingNet >= 0 : openingNet < 0;
        if (capturing && openingOnSide) yearStart[n] += openingOnLine;
      }
    }
  }
}

void Qor12::assetTotals(WorkList<double>& c, bool negateDeductions) {
  for (int n : {1, 18, 20, 28, 33, 35, 7, 17, 23, 27, 32, 37}) c[n] = 0;
  // The allowance and the depreciation have credit balances: shown as deductions.
  if (negateDeductions) {
    c[6] = -c[6];
    c[22] = -c[22];
  }
  c[7] = c[5] - c[6];
  c[17] = sum(c, {2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
  c[23] = c[21] - c[22];
  c[27] = sum(c, {23, 24, 25, 26});
  c[32] = sum(c, {29, 30, 31});
  c[37] = sum(c, {17, 19, 27, 32, 34, 36});
}

void Qor12::liabilityTotals(WorkList<double>& c) {
  for (int n : {1, 17, 25, 29, 16, 24, 28, 35, 37}) c[n] = 0;
  c[16] = sum(c, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
  c[24] = sum(c, {18, 19, 20, 21, 23});
  c[28] = sum(c, {16, 24, 26, 27});
  c[35] = sum(c, {30, 31, 32, 34});
  c[37] = sum(c, {28, 35, 36});
}
