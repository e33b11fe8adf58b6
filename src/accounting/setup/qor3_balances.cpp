// The chart window under command 13: opening balances and year-to-date amounts, each
// save with the closing balances and the parents' roll-up that go with it, and the
// exit of the account screen (commands 11, 13, 17 and 141).
#include <initializer_list>

#include "accounting/rollup.h"
#include "accounting/setup/qor3.h"
#include "common/helpers.h"
#include "platform/text.h"
#include "data/work_list.h"

double Qor3::boxAmount(plat::TextBox& box) {
  return roundToCents(takeTypedAmount(box));
}

// The opening pair is one-sided: a positive figure on one side empties the other, and
// a negative one is not taken.
void Qor3::takeOpeningSide(plat::TextBox& box, double& amount, plat::TextBox& otherBox, double& otherAmount) {
  const double v = boxAmount(box);
  amount = v;
  if (v > 0) {
    otherAmount = 0;
    otherBox.setText("");
  } else if (v < 0) {
    amount = 0;
    box.setText("");
  }
}

void Qor3::wb3_LostFocus() {
  if (m_.commandCode != kOpeningBalances || !firstPeriodOpen()) return;
  takeOpeningSide(wb3, enteredOpeningDebit, wb4, enteredOpeningCredit);
}

void Qor3::wb4_LostFocus() {
  if (m_.commandCode != kOpeningBalances || !firstPeriodOpen()) return;
  takeOpeningSide(wb4, enteredOpeningCredit, wb3, enteredOpeningDebit);
}

void Qor3::wb5_LostFocus() {
  if (m_.commandCode != kOpeningBalances || m_.accountingMonth == 1) return;
  enteredPriorDebit = boxAmount(wb5);
}

void Qor3::wb6_LostFocus() {
  if (m_.commandCode != kOpeningBalances || m_.accountingMonth == 1) return;
  enteredPriorCredit = boxAmount(wb6);
}

void Qor3::wb3_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn && firstPeriodOpen()) wb4.setFocus();
}

void Qor3::wb4_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn && firstPeriodOpen()) focusNextAfter(wb4);
}

void Qor3::wb5_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn && m_.accountingMonth != 1) wb6.setFocus();
}

void Qor3::wb6_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn && m_.accountingMonth != 1) an1.setFocus();
}

void Qor3::saveBalances() {
  const long r = listRecord.at(chosenRow);
  const bool first = firstPeriodOpen();
  const bool january = m_.accountingMonth == 1;
  if (first || priorMonthsOpen()) {
    ZhRecord account = m_.files.get<ZhRecord>(kFileZH, r);
    if (first) {
      account.openingDebit = enteredOpeningDebit;
      account.openingCredit = enteredOpeningCredit;
      rowOpeningDebit[chosenRow] = enteredOpeningDebit;
      rowOpeningCredit[chosenRow] = enteredOpeningCredit;
    }
    // In January there are no earlier months of the year.
    if (!(first && january)) {
      account.priorMonthsDebit = enteredPriorDebit;
      account.priorMonthsCredit = enteredPriorCredit;
      rowPriorDebit[chosenRow] = enteredPriorDebit;
      rowPriorCredit[chosenRow] = enteredPriorCredit;
    }
    m_.files.put(kFileZH, r, account);
    // The save is one commit with the closing balances and the parents' roll-up, so
    // the chart on disk is never a leaf's new figures beside its parents' old ones.
    recomputeClosingBalances();
    rollUpParents(m_, RollupScope::WithPriorMonths);
  }
  Li1.setFocus();
  finalReset();
}

// Every account's closing pair from its opening pair and month amounts, one-sided.
void Qor3::recomputeClosingBalances() {
  for (long i = 1; i < m_.nextAccountRecord; ++i) {
    ZhRecord z = m_.files.get<ZhRecord>(kFileZH, i);
    const double net = z.openingDebit - z.openingCredit + z.monthDebit - z.monthCredit;
    if (net >= 0) {
      z.closingDebit = net;
      z.closingCredit = 0;
    } else {
      z.closingCredit = -net;
      z.closingDebit = 0;
    }
    m_.files.put(kFileZH, i, z);
  }
}

void Qor3::an3_Click() {
  switch (m_.commandCode) {
    case kAccounts:
    case kOpeningBalances:
    case kJournal:
    case kManagementFlags:
      leaveAccountFrame();
      break;
    default:
      break;
  }
}

void Qor3::leaveAccountFrame() {
  Li1.clear();
  typedName.clear();
  typedCode.clear();
  level1Prefix.clear();
  level2Prefix.clear();
  enteredOpeningDebit = enteredOpeningCredit = enteredPriorDebit = enteredPriorCredit = 0;
  for (plat::TextBox* b : {&wb1, &wb2, &wb3, &wb4, &wb5, &wb6}) b->setText("");
  chosenRow = 0;
  nextListRow = 0;
  chartRows.clear();
  for (WorkList<std::string>* l : {&rowCode, &rowName, &rowDisplayName, &rowMark}) l->clear();
  for (WorkList<std::int16_t>* l : {&listRecord, &rowRecord}) l->clear();
  for (WorkList<double>* l : {&rowOpeningDebit, &rowOpeningCredit, &rowPriorDebit, &rowPriorCredit})
    l->clear();
  // Every control a set-up may have shown; those of other commands are hidden already.
  for (plat::Control* c : std::initializer_list<plat::Control*>{
           &bq4, &wb3, &bq6, &wb4, &bq10, &wb5, &bq11, &wb6, &dx1, &dx2, &df3, &df4, &dy1, &an4})
    c->setVisible(false);
  fm1.setVisible(false);
  hide();
  app().show("qor2");
}
