// The chart window under command 11: adding, renaming and deleting accounts. A
// change that moves accounts writes the new chart as a complete file that replaces
// the old one; the replacement and the new count in lbfs are committed together at
// the end of the user's action, so an interruption leaves the old chart or the new one.
#include <algorithm>
#include <set>

#include "accounting/setup/qor3.h"
#include "accounting/voucher_lines.h"
#include "common/account_names.h"
#include "common/helpers.h"
#include "data/counts.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "common/record_field.h"

namespace {

bool validCodeLength(size_t n, size_t l1) { return n == l1 || n == l1 + 2 || n == l1 + 4; }

// An account's own amounts allow deleting it: its opening pair nets to zero in cents
// and its month and year-to-date amounts are zero in cents.
bool amountsClear(const ZhRecord& z) {
  return equalInCents(z.openingDebit, z.openingCredit) &&
         isZeroInCents(z.monthDebit) && isZeroInCents(z.monthCredit) &&
         isZeroInCents(z.priorMonthsDebit) && isZeroInCents(z.priorMonthsCredit);
}

}  // namespace

// Ends every save and every delete: the boxes emptied, the ticks cleared and the
// choice ended. The status line keeps its text.
void Qor3::finalReset() {
  typedName.clear();
  typedCode.clear();
  level1Prefix.clear();
  level2Prefix.clear();
  enteredOpeningDebit = enteredOpeningCredit = enteredPriorDebit = enteredPriorCredit = 0;
  accountChosen = 0;
  for (plat::TextBox* b : {&wb1, &wb2, &wb3, &wb4, &wb5, &wb6}) b->setText("");
  clearTicks();
}

void Qor3::wb2_KeyDown(int& keyCode, int) {
  bq5.setCaption(" ");
  if (m_.commandCode == kAccounts && keyCode == plat::kKeyReturn) wb1.setFocus();
}

void Qor3::wb2_LostFocus() {
  bq5.setCaption(" ");
  if (m_.commandCode == kAccounts) takeCode();
}

void Qor3::wb1_KeyDown(int& keyCode, int) {
  if (m_.commandCode == kAccounts && keyCode == plat::kKeyReturn) an1.setFocus();
}

void Qor3::wb1_LostFocus() {
  if (m_.commandCode == kAccounts) typedName = plat::trim(wb1.text());
}

// The code typed in the code box, checked for its length and for being new.
void Qor3::takeCode() {
  const size_t l1 = static_cast<size_t>(m_.level1CodeLength);
  typedCode = plat::trim(wb2.text());
  level1Prefix = plat::left(typedCode, l1);
  level2Prefix = plat::left(typedCode, l1 + 2);
  accountChosen = 0;
  auto refuse = [this](const char* status) {
    bq5.setCaption(status);
    typedName.clear();
    typedCode.clear();
    level1Prefix.clear();
    level2Prefix.clear();
    wb1.setText("");
    wb2.setText("");
    wb2.setFocus();
  };
  if (!validCodeLength(plat::len(typedCode), l1)) {
    if (!typedCode.empty()) refuse(kCodeLengthWrong);
    return;
  }
  for (long i = 1; i < m_.nextAccountRecord; ++i) {
    if (chartRows.at(i).code == typedCode) {
      refuse(kCodeExists);
      return;
    }
  }
}

void Qor3::an1_Click() {
  switch (m_.commandCode) {
    case kAccounts:
      saveAccount();
      break;
    case kOpeningBalances:
      if (accountChosen == -1) saveBalances();
      else finalReset();
      break;
    case kManagementFlags:
      if (accountChosen == -1) saveManagementFlag();
      else finalReset();
      break;
    case kJournal:
      if (accountChosen == -1) saveJournalFlag();
      else finalReset();
      break;
    default:
      break;
  }
}

void Qor3::saveAccount() {
  if (accountChosen == -1) {
    renameAccount();
  } else if (!validCodeLength(plat::len(typedCode), static_cast<size_t>(m_.level1CodeLength))) {
    finalReset();
  } else {
    addAccount();
  }
}

// The list and the chart rows again from the file, as the set-up builds them.
void Qor3::rebuildAfterChange() {
  Li1.clear();
  allAccountRows();
  composeDisplayNames(true);
  fillList();
  loadChartRows();
}

void Qor3::renameAccount() {
  const long r = listRecord.at(chosenRow);
  storeField(m_.files, kFileZH, r, &ZhRecord::accountName, typedName);
  rebuildAfterChange();
  finalReset();
  wb2.setFocus();
}

// Writes the chart as one new file that replaces the old one. Record i (1 to k) takes
// the account fields of accounts[i - 1] over what record i held (its reserved field
// stays with the record number); after a deletion the records the chart no longer
// counts (k + 1 to countBefore) are blanked; later records keep what they held.
void Qor3::rewriteChart(const std::vector<ZhRecord>& accounts, long countBefore) {
  const long k = static_cast<long>(accounts.size());
  const long total = std::max(m_.files.recordCount(kFileZH), k);
  std::string contents;
  contents.reserve(static_cast<size_t>(total) * ZhRecord::kLength);
  for (long r = 1; r <= total; ++r) {
    ZhRecord z = m_.files.get<ZhRecord>(kFileZH, r);
    if (r <= k) {
      z.storedBytes.clear();  // every field written from its value
      const ZhRecord& a = accounts[static_cast<size_t>(r - 1)];
      z.accountCode = plat::trim(a.accountCode);
      z.accountName = accountShortName(a.accountName);
      z.openingDebit = a.openingDebit;
      z.openingCredit = a.openingCredit;
      z.monthDebit = a.monthDebit;
      z.monthCredit = a.monthCredit;
      z.priorMonthsDebit = a.priorMonthsDebit;
      z.priorMonthsCredit = a.priorMonthsCredit;
      z.closingDebit = a.closingDebit;
      z.closingCredit = a.closingCredit;
      z.journalFlag = a.journalFlag;
      z.managementFlag = a.managementFlag;
    }
    contents += z.encode();
  }
  m_.files.replaceOpen(kFileZH, contents);
  blankTakenOut(m_.files, kFileZH, CountedTable::accounts, k + 1, countBefore + 1);
}

void Qor3::addAccount() {
  const size_t l1 = static_cast<size_t>(m_.level1CodeLength);
  const long n = m_.nextAccountRecord;
  const size_t length = plat::len(typedCode);

  auto refuse = [this](const char* status) {
    bq5.setCaption(status);
    wb2.setFocus();
    finalReset();
  };
  // The code box checks a code when it is left; a code already in the chart never
  // gets this far, but the chart must not take one twice whatever the order of events.
  for (long i = 1; i < n; ++i) {
    if (chartRows.at(i).code == typedCode) {
      refuse(kCodeExists);
      return;
    }
  }

  if (length == l1 + 2 || length == l1 + 4) {
    const std::string& prefix = length == l1 + 2 ? level1Prefix : level2Prefix;
    const size_t width = plat::len(prefix);
    long found = 0, parent = 0;
    for (long i = 1; i < n; ++i) {
      if (plat::left(chartRows.at(i).code, width) != prefix) continue;
      if (++found == 1) parent = i;
      else break;  // the parent already has sub-accounts
    }
    if (found == 0) {
      refuse(kParentMissing);
      return;
    }
    if (found == 1) {
      // A leaf becomes a parent: it must carry no amounts, and no voucher line may be
      // booked to it, since posting takes lines on leaf accounts only.
      const ChartRow leaf = chartRows.at(parent);
      const double amounts[] = {leaf.openingDebit,     leaf.openingCredit,
                                leaf.monthDebit,       leaf.monthCredit,
                                leaf.priorMonthsDebit, leaf.priorMonthsCredit};
      bool used = false;
      for (double a : amounts) used = used || !isZeroInCents(a);
      if (!used) {
        const std::string parentCode = leaf.code;
        used = anyVoucherLine(m_, [&](const PzRecord& line) {
          return plat::trim(line.accountCode) == parentCode;
        });
      }
      if (used) {
        refuse(kParentUsed);
        return;
      }
    }
  }

  // Stepping the books back is refused from now until the next month-end close.
  storeField(m_.files, kFileLbfs, 1, &LbfsRecord::reverseCarryBlocked, -1);

  Li1.clear();

  // The chart with the new account last, then one backward pass of neighbour
  // exchanges, which puts it between its neighbours in the ordered chart.
  std::vector<ZhRecord> accounts;
  accounts.reserve(static_cast<size_t>(n));
  for (long i = 1; i < n; ++i) accounts.push_back(m_.files.get<ZhRecord>(kFileZH, i));
  ZhRecord added;
  added.accountCode = typedCode;
  added.accountName = typedName;
  added.journalFlag = " ";
  added.managementFlag = " ";
  accounts.push_back(added);
  for (long j = 1; j <= n - 1; ++j) {
    const size_t a = static_cast<size_t>(n - j - 1), b = a + 1;
    if (plat::trim(accounts[a].accountCode) > plat::trim(accounts[b].accountCode))
      std::swap(accounts[a], accounts[b]);
  }
  rewriteChart(accounts, 0);

  m_.nextAccountRecord = static_cast<std::int16_t>(n + 1);
  storeField(m_.files, kFileLbfs, m_.accountingPeriod, &LbfsRecord::nextAccountRecord, m_.nextAccountRecord);

  rebuildAfterChange();
  wb2.setFocus();
  finalReset();
}

void Qor3::an4_Click() {
  if (accountChosen != -1) return;
  if (m_.commandCode != kAccounts) {
    wb2.setFocus();
    return;
  }
  const size_t l1 = static_cast<size_t>(m_.level1CodeLength);
  const long n = m_.nextAccountRecord - 1;
  const long chosenRecord = listRecord.at(chosenRow);
  const size_t m = plat::len(typedCode);

  // The account with all its sub-accounts (a level-three account alone).
  std::vector<ZhRecord> chart;
  std::vector<bool> removed(static_cast<size_t>(n), false);
  std::set<std::string> removedCodes;
  bool amountsOk = true;
  for (long r = 1; r <= n; ++r) {
    chart.push_back(m_.files.get<ZhRecord>(kFileZH, r));
    const ZhRecord& account = chart.back();
    const std::string code = plat::trim(account.accountCode);
    const bool goes = (m == l1 || m == l1 + 2) ? plat::left(code, m) == typedCode
                                               : r == chosenRecord;
    if (!goes) continue;
    removed[static_cast<size_t>(r - 1)] = true;
    removedCodes.insert(code);
    amountsOk = amountsOk && amountsClear(account);
  }

  auto refuse = [this](const char* status) {
    bq5.setCaption(status);
    finalReset();
    wb2.setFocus();
  };
  if (!amountsOk) {
    refuse(kAccountUsed);
    return;
  }
  if (anyVoucherLine(m_, [&](const PzRecord& line) {
        return removedCodes.count(plat::trim(line.accountCode)) != 0;
      })) {
    refuse(kAccountHasVouchers);
    return;
  }
  if (app().dialogs().msgBox("确实要删除吗？", plat::vbYesNo + plat::vbDefaultButton2,
                             "警示：若是上级账户同时删除所属明细账户") != plat::vbYes) {
    finalReset();
    wb2.setFocus();
    return;
  }

  Li1.clear();
  std::vector<ZhRecord> kept;
  for (long r = 1; r <= n; ++r)
    if (!removed[static_cast<size_t>(r - 1)]) kept.push_back(chart[static_cast<size_t>(r - 1)]);
  rewriteChart(kept, n);

  m_.nextAccountRecord = static_cast<std::int16_t>(kept.size() + 1);
  storeField(m_.files, kFileLbfs, m_.accountingPeriod, &LbfsRecord::nextAccountRecord, m_.nextAccountRecord);
  nextListRow = m_.nextAccountRecord;

  rebuildAfterChange();
  finalReset();
  wb2.setFocus();
}
