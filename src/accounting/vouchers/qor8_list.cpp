// The voucher browser's activation: the month's leaf accounts with their full names,
// the list of the month's vouchers (one entry per run of lines with the same category
// and number), its order by category and number, and the 22-row list grid.
#include <algorithm>
#include <numeric>
#include <vector>

#include "accounting/vouchers/posting.h"
#include "accounting/vouchers/qor8.h"
#include "common/account_names.h"
#include "common/helpers.h"
#include "platform/text.h"

void Qor8::Form_Activate() {
  buildLeafAccounts();

  bq22.setCaption(m_.companyName);
  wq1.setCaption(m_.companyName);
  wq2.setCaption(std::to_string(m_.accountingYear));
  wq3.setCaption(std::to_string(m_.accountingMonth));

  shownRowPosition = 0;
  gg.setValue(kLineRows);
  gg.setMin(kLineRows);
  gg.setMax(kMaxLines);

  setAuditControls(m_.commandCode == kAudit);

  // Every showing starts from a list built afresh from the month's file, so nothing
  // of an earlier showing can be opened or audited.
  clearList();
  scanVouchers();
  orderList();

  const int n = nextListEntry - 1;
  listGrid.reset(n);
  paintList();
}

void Qor8::setAuditControls(bool audit) {
  auditOpen = audit;
  bq12.setCaption(audit ? kAuditHint : kBrowseHint);
  an6.setVisible(audit);
  ww41.setEnabled(audit);
  bb22.setVisible(audit);
}

// ---------------------------------------------------------------------------
// Leaf accounts

void Qor8::buildLeafAccounts() {
  const long n = m_.nextAccountRecord - 1;
  for (long k = 1; k <= n; ++k) {
    m_.zhBuffer = m_.files.get<ZhRecord>(kFileZH, k);
    m_.codeList[k] = plat::trim(m_.zhBuffer.accountCode);
    m_.nameList[k] = accountShortName(m_.zhBuffer.accountName);
  }

  // The leaves are those posting finds.
  std::vector<std::string> codes;
  for (long k = 1; k <= n; ++k) codes.push_back(m_.codeList.at(k));
  m_.auxCodeList.clear();
  m_.auxNameList.clear();
  long leaves = 0;
  for (long k : leafPositions(codes, m_.level1CodeLength)) {
    ++leaves;
    m_.auxCodeList[leaves] = m_.codeList.at(k);
    m_.auxNameList[leaves] = m_.nameList.at(k);
  }
  nextLeafAccount = static_cast<std::int16_t>(leaves + 1);

  // The full names take the parents' names from the whole chart; a parent the chart
  // lacks is left out of the name.
  const ChartCodeIndex chart(m_.codeList, n);
  leafFullName.clear();
  for (long j = 1; j <= leaves; ++j)
    leafFullName[j] = accountFullName(m_.auxCodeList.at(j), m_.auxNameList.at(j), chart, m_.nameList,
                                      m_.level1CodeLength);
  for (long j = 1; j <= leaves; ++j) m_.auxNameList[j] = leafFullName.at(j);
  leafIndex = ChartCodeIndex(m_.auxCodeList, leaves);
}

// The full name of a line's account; empty when it is not a leaf of the month's chart.
// (The leaf list and its index are built afresh on every showing of the window.)
std::string Qor8::leafName(const std::string& accountCode) const {
  const long found = leafIndex.find(plat::trim(accountCode));
  return found > 0 && found < nextLeafAccount ? m_.auxNameList.at(found) : "";
}

// ---------------------------------------------------------------------------
// The list

void Qor8::clearList() {
  for (WorkList<std::int16_t>* l : {&listMonth, &listDay, &listNumber, &listLineCount,
                                    &listFirstRecord})
    l->clear();
  for (WorkList<std::string>* l : {&listCategory, &listSummary, &listDebitCode, &listDebitName,
                                   &listCreditCode, &listCreditName, &listAuditor})
    l->clear();
  listDebitAmount.clear();
  listCreditAmount.clear();
  nextListEntry = 1;
}

void Qor8::holdFirstLine(long record) {
  heldLine = m_.pzBuffer;
  heldFirstRecord = record;
  shownCategory = m_.pzBuffer.voucherCategory;
  shownNumber = m_.pzBuffer.voucherNumber;
  heldSummary = m_.pzBuffer.summary;
  heldAccountCode = m_.pzBuffer.accountCode;
  heldDebit = m_.pzBuffer.debitAmount;
  heldCredit = m_.pzBuffer.creditAmount;
  shownAuditor = m_.pzBuffer.auditor;
  heldAccountName = leafName(m_.pzBuffer.accountCode);
}

// The date and auditor of entry e from the line given (a line without a month is of
// the open month), its category, number and summary from the held first line.
void Qor8::entryHead(long e, const PzRecord& line) {
  listMonth[e] = line.voucherMonth != 0 ? line.voucherMonth : m_.accountingMonth;
  listDay[e] = line.voucherDay;
  listCategory[e] = shownCategory;
  listNumber[e] = shownNumber;
  listSummary[e] = heldSummary;
  listAuditor[e] = line.auditor;
}

// The columns of entry e from the held first line and the voucher's second line: the
// pair is shown as debit and credit, taking the first line as the debit side when it
// has a debit and the second line a credit, and the other way round otherwise.
void Qor8::pairRule(long e, const PzRecord& second) {
  entryHead(e, second);
  if (roundToCents(heldDebit) != 0 && second.creditAmount != 0) {
    listDebitCode[e] = heldAccountCode;
    listDebitName[e] = heldAccountName;
    listDebitAmount[e] = heldDebit;
    listCreditCode[e] = second.accountCode;
    listCreditAmount[e] = second.creditAmount;
    listCreditName[e] = leafName(second.accountCode);
  } else {
    listDebitCode[e] = second.accountCode;
    listDebitAmount[e] = second.debitAmount;
    listDebitName[e] = leafName(second.accountCode);
    listCreditCode[e] = heldAccountCode;
    listCreditName[e] = heldAccountName;
    listCreditAmount[e] = heldCredit;
  }
}

// A voucher of one line takes its columns from that line, on the debit side unless
// it has only a credit, so that it can be opened and audited like any other.
void Qor8::singleLineEntry(long e) {
  entryHead(e, heldLine);
  if (roundToCents(heldDebit) == 0 && heldCredit != 0) {
    listCreditCode[e] = heldAccountCode;
    listCreditName[e] = heldAccountName;
    listCreditAmount[e] = heldCredit;
  } else {
    listDebitCode[e] = heldAccountCode;
    listDebitName[e] = heldAccountName;
    listDebitAmount[e] = heldDebit;
  }
}

void Qor8::closeEntry(long e, int lineCount, long firstRecord) {
  if (entryAccountsSet != 88) singleLineEntry(e);
  listLineCount[e] = static_cast<std::int16_t>(lineCount);
  listFirstRecord[e] = static_cast<std::int16_t>(firstRecord);
}

// One pass over the month's lines in record order: a run of lines with the same
// category (first three characters) and number is one voucher.
void Qor8::scanVouchers() {
  const long last = m_.nextVoucherRecord - 1;
  long e = 1;
  int count = 1;
  bool inside = false;
  entryAccountsSet = 0;
  for (long k = 1; k <= last; ++k) {
    m_.pzBuffer = m_.files.get<PzRecord>(kFilePZ, k);
    if (inside) {
      const bool belongs = categoryKey(m_.pzBuffer.voucherCategory) == categoryKey(shownCategory) &&
                           m_.pzBuffer.voucherNumber == shownNumber;
      if (belongs) {
        if (entryAccountsSet != 88) {
          pairRule(e, m_.pzBuffer);
          entryAccountsSet = 88;
        }
        ++count;
      } else {
        closeEntry(e, count, heldFirstRecord);
        heldDebit = 0;
        heldCredit = 0;
        ++e;
        entryAccountsSet = 0;
        count = 1;
        inside = false;
      }
    }
    if (!inside) {
      holdFirstLine(k);
      inside = true;
    }
    if (k == last) {
      closeEntry(e, count, heldFirstRecord);
      ++e;
      entryAccountsSet = 0;
      count = 1;
      inside = false;
    }
  }
  nextListEntry = static_cast<std::int16_t>(e);
}

// Number order; with categories, category by category in the order of the category
// list, and after them the vouchers of categories not in the list. Each voucher is
// placed under the first category that matches it.
void Qor8::orderList() {
  const long n = nextListEntry - 1;
  if (n < 1) return;
  const long categories = m_.nextVoucherCategory - 1;
  std::vector<long> rank(static_cast<size_t>(n + 1), 0);
  if (categories >= 1) {
    m_.categoryList.clear();
    for (long j = 1; j <= categories; ++j) {
      m_.lbfsBuffer = m_.files.get<LbfsRecord>(kFileLbfs, j);
      m_.categoryList[j] = plat::left(m_.lbfsBuffer.categoryName, 3);
    }
    for (long i = 1; i <= n; ++i) {
      long r = categories + 1;
      for (long j = 1; j <= categories; ++j)
        if (categoryKey(listCategory.at(i)) == categoryKey(m_.categoryList.at(j))) {
          r = j;
          break;
        }
      rank[static_cast<size_t>(i)] = r;
    }
  }
  std::vector<long> order(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), 1L);
  std::stable_sort(order.begin(), order.end(), [&](long a, long b) {
    const long ra = rank[static_cast<size_t>(a)], rb = rank[static_cast<size_t>(b)];
    if (ra != rb) return ra < rb;
    return listNumber.at(a) < listNumber.at(b);
  });

  // Into the work copy in the new order, then back.
  auto reorder = [&](auto& list, auto& ordered) {
    ordered.clear();
    for (long i = 1; i <= n; ++i) ordered[i] = list.at(order[static_cast<size_t>(i - 1)]);
    for (long i = 1; i <= n; ++i) list[i] = ordered.at(i);
  };
  reorder(listMonth, orderedMonth);
  reorder(listDay, orderedDay);
  reorder(listCategory, orderedCategory);
  reorder(listNumber, orderedNumber);
  reorder(listSummary, orderedSummary);
  reorder(listDebitCode, orderedDebitCode);
  reorder(listDebitName, orderedDebitName);
  reorder(listDebitAmount, orderedDebitAmount);
  reorder(listCreditCode, orderedCreditCode);
  reorder(listCreditName, orderedCreditName);
  reorder(listCreditAmount, orderedCreditAmount);
  reorder(listAuditor, orderedAuditor);
  reorder(listLineCount, orderedLineCount);
  reorder(listFirstRecord, orderedFirstRecord);
}

// ---------------------------------------------------------------------------
// The list grid

void Qor8::paintListRow(int i, int r) {
  listGrid.setText(1, r, std::to_string(listMonth.at(i)));
  listGrid.setText(2, r, std::to_string(listDay.at(i)));
  listGrid.setText(3, r, listCategory.at(i));
  listGrid.setText(4, r, listSummary.at(i));
  listGrid.setText(5, r, listDebitCode.at(i) + plat::left(listDebitName.at(i), 8));
  listGrid.setText(6, r, amountText(listDebitAmount.at(i), 14));
  listGrid.setText(7, r, listCreditCode.at(i) + plat::left(listCreditName.at(i), 8));
  listGrid.setText(8, r, amountText(listCreditAmount.at(i), 14));
  listGrid.setText(9, r, std::to_string(listLineCount.at(i)));
  listGrid.setText(10, r, listAuditor.at(i));
}

// The rows of the page that the bar's value ends with, and their number boxes.
void Qor8::paintList() {
  listGrid.paint(nextListEntry - 1, [this](int i, int r) { paintListRow(i, r); });
  for (int r = 1; r <= kListRows; ++r) {
    const long i = listGrid.dataRow(r);
    const std::int16_t number = i >= 1 && i < nextListEntry ? listNumber.at(i) : 0;
    numberBox[static_cast<size_t>(r)]->setText(number != 0 ? std::to_string(number) : "");
  }
}

void Qor8::gd_Change() {
  if (gd.value() < kListRows) return;
  paintList();
}
