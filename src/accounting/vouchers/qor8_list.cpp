// The voucher browser's activation: the month's leaf accounts with their full names,
// the list of the month's vouchers (one entry per run of lines with the same category
// and number), its order by category and number, and the 22-row list grid.
#include <algorithm>
#include <numeric>
#include <vector>

#include "accounting/voucher_categories.h"
#include "accounting/vouchers/posting.h"
#include "accounting/vouchers/qor8.h"
#include "common/account_names.h"
#include "common/helpers.h"
#include "platform/text.h"
#include "data/work_list.h"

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
  // The keys start on the first number, wherever they were when the window was left.
  numberBox[1]->setFocus();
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
  WorkList<std::string> chartCodes, chartNames;  // trimmed codes, shown names
  for (long k = 1; k <= n; ++k) {
    const ZhRecord account = m_.files.get<ZhRecord>(kFileZH, k);
    chartCodes[k] = plat::trim(account.accountCode);
    chartNames[k] = accountShortName(account.accountName);
  }

  // The leaves by the chart rule posting uses too.
  leafAccounts.clear();
  WorkList<std::string> leafCodes;
  long leaves = 0;
  for (long k : leafPositions(chartCodes, n, m_.level1CodeLength)) {
    ++leaves;
    leafCodes[leaves] = chartCodes.at(k);
    leafAccounts[leaves].code = chartCodes.at(k);
    leafAccounts[leaves].name = chartNames.at(k);
  }
  nextLeafAccount = static_cast<std::int16_t>(leaves + 1);

  // The full names take the parents' names from the whole chart; a parent the chart
  // lacks is left out of the name.
  const ChartCodeIndex chart(chartCodes, n);
  for (long j = 1; j <= leaves; ++j) {
    LeafAccount& leaf = leafAccounts[j];
    leaf.fullName = accountFullName(leaf.code, leaf.name, chart, chartNames, m_.level1CodeLength);
  }
  leafIndex = ChartCodeIndex(leafCodes, leaves);
}

// The full name of a line's account; empty when it is not a leaf of the month's chart.
// (The leaf list and its index are built afresh on every showing of the window.)
std::string Qor8::leafName(const std::string& accountCode) {
  const long found = leafIndex.find(plat::trim(accountCode));
  return found > 0 && found < nextLeafAccount ? leafAccounts[found].fullName : "";
}

// ---------------------------------------------------------------------------
// The list

void Qor8::clearList() {
  list.clear();
  nextListEntry = 1;
}

void Qor8::holdFirstLine(HeldFirstLine& held, const PzRecord& line, long record) {
  held.line = line;
  held.record = record;
  held.accountName = leafName(line.accountCode);
  held.paired = false;
}

// The date and auditor of an entry from the line given (a line without a month is of
// the open month), its category, number and summary from the held first line.
void Qor8::entryHead(ListEntry& entry, const HeldFirstLine& held, const PzRecord& line) {
  entry.month = line.voucherMonth != 0 ? line.voucherMonth : m_.accountingMonth;
  entry.day = line.voucherDay;
  entry.category = held.line.voucherCategory;
  entry.number = held.line.voucherNumber;
  entry.summary = held.line.summary;
  entry.auditor = line.auditor;
}

// The columns of an entry from the held first line and the voucher's second line: the
// pair is shown as debit and credit, taking the first line as the debit side when it
// has a debit and the second line a credit, and the other way round otherwise.
void Qor8::pairRule(ListEntry& entry, const HeldFirstLine& held, const PzRecord& second) {
  entryHead(entry, held, second);
  const PzRecord& first = held.line;
  if (roundToCents(first.debitAmount) != 0 && second.creditAmount != 0) {
    entry.debitCode = first.accountCode;
    entry.debitName = held.accountName;
    entry.debitAmount = first.debitAmount;
    entry.creditCode = second.accountCode;
    entry.creditAmount = second.creditAmount;
    entry.creditName = leafName(second.accountCode);
  } else {
    entry.debitCode = second.accountCode;
    entry.debitAmount = second.debitAmount;
    entry.debitName = leafName(second.accountCode);
    entry.creditCode = first.accountCode;
    entry.creditName = held.accountName;
    entry.creditAmount = first.creditAmount;
  }
}

// A voucher of one line takes its columns from that line, on the debit side unless
// it has only a credit, so that it can be opened and audited like any other.
void Qor8::singleLineEntry(ListEntry& entry, const HeldFirstLine& held) {
  entryHead(entry, held, held.line);
  const PzRecord& line = held.line;
  if (roundToCents(line.debitAmount) == 0 && line.creditAmount != 0) {
    entry.creditCode = line.accountCode;
    entry.creditName = held.accountName;
    entry.creditAmount = line.creditAmount;
  } else {
    entry.debitCode = line.accountCode;
    entry.debitName = held.accountName;
    entry.debitAmount = line.debitAmount;
  }
}

void Qor8::closeEntry(ListEntry& entry, const HeldFirstLine& held, int lineCount) {
  if (!held.paired) singleLineEntry(entry, held);
  entry.lineCount = static_cast<std::int16_t>(lineCount);
  entry.firstRecord = static_cast<std::int16_t>(held.record);
}

// One pass over the month's lines in record order: a run of lines with the same
// category (first three characters) and number is one voucher.
void Qor8::scanVouchers() {
  const long last = m_.nextVoucherRecord - 1;
  long e = 1;
  int count = 1;
  bool inside = false;
  HeldFirstLine held;
  for (long k = 1; k <= last; ++k) {
    const PzRecord line = m_.files.get<PzRecord>(kFilePZ, k);
    if (inside) {
      const bool belongs =
          categoryKey(line.voucherCategory) == categoryKey(held.line.voucherCategory) &&
          line.voucherNumber == held.line.voucherNumber;
      if (belongs) {
        if (!held.paired) {
          pairRule(list[e], held, line);
          held.paired = true;
        }
        ++count;
      } else {
        closeEntry(list[e], held, count);
        ++e;
        count = 1;
        inside = false;
      }
    }
    if (!inside) {
      holdFirstLine(held, line, k);
      inside = true;
    }
    if (k == last) {
      closeEntry(list[e], held, count);
      ++e;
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
    const WorkList<VoucherCategory> categoryList = readVoucherCategories(m_);
    for (long i = 1; i <= n; ++i) {
      long r = categories + 1;
      for (long j = 1; j <= categories; ++j)
        if (categoryKey(list[i].category) == categoryKey(categoryList.at(j).name)) {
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
    return list[a].number < list[b].number;
  });

  // Into a work copy in the new order, then back.
  WorkList<ListEntry> ordered;
  for (long i = 1; i <= n; ++i) ordered[i] = std::move(list[order[static_cast<size_t>(i - 1)]]);
  for (long i = 1; i <= n; ++i) list[i] = std::move(ordered[i]);
}

// ---------------------------------------------------------------------------
// The list grid

void Qor8::paintListRow(int i, int r) {
  const ListEntry& entry = list[i];
  listGrid.setText(1, r, std::to_string(entry.month));
  listGrid.setText(2, r, std::to_string(entry.day));
  listGrid.setText(3, r, entry.category);
  listGrid.setText(4, r, entry.summary);
  listGrid.setText(5, r, entry.debitCode + plat::left(entry.debitName, 8));
  listGrid.setText(6, r, amountText(entry.debitAmount, 14));
  listGrid.setText(7, r, entry.creditCode + plat::left(entry.creditName, 8));
  listGrid.setText(8, r, amountText(entry.creditAmount, 14));
  listGrid.setText(9, r, std::to_string(entry.lineCount));
  listGrid.setText(10, r, entry.auditor);
}

// The rows of the page that the bar's value ends with, and their number boxes.
void Qor8::paintList() {
  listGrid.paint(nextListEntry - 1, [this](int i, int r) { paintListRow(i, r); });
  for (int r = 1; r <= kListRows; ++r) {
    const long i = listGrid.dataRow(r);
    const std::int16_t number = i >= 1 && i < nextListEntry ? list[i].number : 0;
    numberBox[static_cast<size_t>(r)]->setText(number != 0 ? std::to_string(number) : "");
  }
}

void Qor8::gd_Change() {
  if (gd.value() < kListRows) return;
  paintList();
}

void Qor8::wb_KeyDown(int row, int& keyCode, int shift) {
  if (shift != 0) return;  // Alt+Down opens the voucher, as a box that opens a list does
  int step = 0;
  switch (keyCode) {
    case plat::kKeyDown: step = 1; break;
    case plat::kKeyUp: step = -1; break;
    case plat::kKeyPageDown: step = gd.largeChange(); break;
    case plat::kKeyPageUp: step = -gd.largeChange(); break;
    default: return;
  }
  keyCode = 0;
  const long from = listGrid.dataRow(row);
  const long last = nextListEntry - 1;
  if (last < 1) return;
  const long to = std::clamp(from + step, 1L, last);
  if (step > 0 ? to <= from : to >= from) return;  // nothing past the first or last voucher
  // A page key pages the list as its bar does; an arrow scrolls only at the page's
  // ends, so that the voucher reached comes into view at the edge the keys crossed.
  if (step > 1 || step < -1) gd.setValue(gd.clamp(gd.value() + step));
  if (to > gd.value()) gd.setValue(static_cast<int>(to));
  else if (to < listGrid.dataRow(1)) gd.setValue(static_cast<int>(to) + kListRows - 1);
  numberBox[static_cast<size_t>(listGrid.screenRow(static_cast<int>(to)))]->setFocus();
}
