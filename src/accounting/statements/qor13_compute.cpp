// The income-statement computation: every line's formula over this month's movements
// (本月数) and over this and the year's earlier months (累计数), then the subtotal
// lines and the signs of the cost lines.
#include <initializer_list>

#include "accounting/statements/qor13.h"
#include "accounting/statements/statement_terms.h"
#include "data/work_list.h"

void Qor13::computeStatement() {
  Module1& m = m_;
  statementComputed = -1;
  WorkList<double>& month = monthAmounts;
  WorkList<double>& year = yearAmounts;
  for (int k = 1; k <= kLines; ++k) {
    for (const IncomeStatementTerm& term : incomeStatementTerms(lineFormulas[k])) {
      // The first account with exactly this code; none adds nothing.
      for (long j = 1; j < m.nextAccountRecord; ++j) {
        if (accountCodes[j] != term.code) continue;
        const ZhRecord z = m.files.get<ZhRecord>(kFileZH, j);
        if (term.credit) {
          month[k] += z.monthCredit;
          year[k] += z.monthCredit + z.priorMonthsCredit;
        } else {
          month[k] -= z.monthDebit;
          year[k] -= z.monthDebit + z.priorMonthsDebit;
        }
        break;
      }
    }
  }

  for (WorkList<double>* column : {&month, &year}) {
    WorkList<double>& a = *column;
    for (int k : {5, 9, 15, 17}) a[k] = 0;
    for (int k : {2, 3, 4}) a[k] = -a[k];
    a[5] = a[1] - a[2] - a[3] - a[4];
    for (int k : {7, 8}) a[k] = -a[k];
    a[9] = a[6] + a[5] - a[7] - a[8];
    a[13] = -a[13];
    a[15] = a[10] + a[9] + a[11] + a[12] - a[13] + a[14];
    a[16] = -a[16];
    a[17] = a[15] - a[16];
  }
}
