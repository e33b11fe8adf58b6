// The chart window under commands 142 and 143: the receivable/payable units and the
// expense/profit-and-loss items of the month, edited in a ten-row grid and saved into
// HG when the screen is left.
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "accounting/setup/qor3.h"
#include "accounting/voucher_lines.h"
#include "common/account_names.h"
#include "common/helpers.h"
#include "data/counts.h"
#include "platform/text.h"
#include "data/work_list.h"

namespace {
constexpr int kRows = 10;
}  // namespace

// ---------------------------------------------------------------------------
// Set-up

void Qor3::clearRowLists() { managementRows.clear(); }

// The bar over a list whose next free row is `next`: from the tenth row on, the
// entry row counts as a data row so that it can be scrolled into view.
void Qor3::setUpGridBounds(std::int16_t next) {
  nextManagementRow = next;
  grid.reset(next - 1 < kRows ? kRows : next);
  grid.paint(nextManagementRow, [this](int d, int r) { paintRow(d, r); });
}

void Qor3::setGridMaximum() {
  grid.setMaximum(nextManagementRow - 1 < kRows ? kRows : nextManagementRow);
}

void Qor3::showTotal() {
  wf8.setCaption(plat::alignRight(plat::formatGrouped(balanceTotal, 2), 13));
}

void Qor3::setGridLimits() {
  const bool u = units();
  for (int r = 1; r <= kRows; ++r) {
    we1[r].setMaxBytes(4);
    we2[r].setMaxBytes(u ? 32 : 16);
    we4[r].setMaxBytes(u ? 30 : 18);
    we4[r].setNumeric(!u);  // a unit's address, an item's account code
    we5[r].setMaxBytes(28);
    we6[r].setMaxBytes(18);
  }
}

void Qor3::setUpUnits() {
  Fm2.setVisible(true);
  wf2.setCaption("    名称          (客户.单位.人员)");
  wf3.setCaption("  月初余额   (贷方加'-'号)");
  wf4.setCaption("地址");
  wf5.setCaption("开户银行");
  wf6.setCaption("银行账号");
  wf13.setCaption("应收应付类管理单位设置");
  wf14.setCaption("注：在相应栏输入、删除或修改。");
  wf7.setCaption("合 计");
  wf9.setCaption(std::to_string(m_.accountingYear));
  wf10.setCaption(std::to_string(m_.accountingMonth));
  wf11.setCaption(m_.companyName);
  setGridLimits();

  // The entry row and the rows after it start blank.
  clearRowLists();
  balanceTotal = 0;
  for (long j = 1; j < m_.nextManagementUnit; ++j) {
    const HgRecord h = m_.files.get<HgRecord>(kFileHG, j);
    ManagementRow& row = managementRows[j];
    row.code = plat::trim(h.unitCode);
    row.name = plat::trim(plat::left(h.unitName, 16));
    row.address = plat::trim(h.unitAddress);
    row.bank = plat::trim(h.unitBank);
    row.bankAccount = plat::trim(h.unitBankAccount);
    row.openingBalance = h.unitOpeningBalance;
    row.storedCode = row.code;
    balanceTotal += h.unitOpeningBalance;
  }
  setUpGridBounds(m_.nextManagementUnit);
  showTotal();
}

void Qor3::setUpItems() {
  // The managed accounts: the leaf accounts flagged "z".
  const long n = m_.nextAccountRecord - 1;
  WorkList<ChartRow> chart = readChart();
  blankParents(chart, n);
  Li4.clear();
  long k = 1;
  for (long i = 1; i <= n; ++i) {
    const ChartRow& account = chart[i];
    if (plat::trim(account.managementFlag) != "z" || account.code.empty()) continue;
    managedAccounts[k] = {account.code, account.name};
    Li4.addItem(account.code + " " + account.name);
    ++k;
  }
  nextManagedAccount = static_cast<std::int16_t>(k);

  Fm2.setVisible(true);
  Li4.setVisible(true);
  wf15.setVisible(true);
  wf2.setCaption("  项目名称");
  wf3.setCaption("");
  wf4.setCaption("对应管理账户编码");
  wf5.setCaption("");
  wf6.setCaption("");
  wf14.setCaption("注：在相应栏输入、删除或修改。");
  wf13.setCaption("费用损益类管理项目设置");
  wf7.setCaption("");
  wf9.setCaption(std::to_string(m_.accountingYear));
  wf10.setCaption(std::to_string(m_.accountingMonth));
  wf11.setCaption(m_.companyName);
  setGridLimits();

  clearRowLists();
  const size_t l1 = static_cast<size_t>(m_.level1CodeLength);
  for (long j = 1; j < m_.nextManagementItem; ++j) {
    const HgRecord h = m_.files.get<HgRecord>(kFileHG, j);
    ManagementRow& row = managementRows[j];
    row.code = plat::trim(h.itemCode);
    row.name = plat::trim(plat::left(h.itemName, 8));
    row.accountCode = plat::trim(plat::left(h.itemAccountCode, l1 + 4));
    row.priorMonthsDebit = h.itemPriorMonthsDebit;
    row.priorMonthsCredit = h.itemPriorMonthsCredit;
    row.storedCode = row.code;
  }
  setUpGridBounds(m_.nextManagementItem);
}

// ---------------------------------------------------------------------------
// The grid

std::string Qor3::managedAccountName(const std::string& code) const {
  const std::string c = plat::trim(code);
  for (long k = 1; k < nextManagedAccount; ++k) {
    const ManagedAccount account = managedAccounts.at(k);
    if (account.code == c) return account.name;
  }
  return "";
}

void Qor3::paintRow(int d, int r) {
  const ManagementRow row = managementRows.at(d);
  grid.setText(1, r, plat::trim(row.code));
  grid.setText(2, r, plat::trim(row.name));
  grid.setText(4, r, plat::trim(units() ? row.address : row.accountCode));
  grid.setText(5, r, units() ? plat::trim(row.bank) : managedAccountName(row.accountCode));
  grid.setText(6, r, plat::trim(row.bankAccount));
  if (!isZeroInCents(row.openingBalance)) grid.setText(3, r, plat::numberText(row.openingBalance));
}

void Qor3::gd_Change() {
  if (gd.value() >= kRows) grid.paint(nextManagementRow, [this](int d, int r) { paintRow(d, r); });
}

// Enter moves to the next box of the same row; from a row's last box to the code box
// of the row below (of the same row at the grid's foot).
void Qor3::enterToNextCell(plat::ControlArray<plat::TextBox>& column, int row) {
  plat::ControlArray<plat::TextBox>* const unitColumns[] = {&we1, &we2, &we3, &we4, &we5, &we6};
  plat::ControlArray<plat::TextBox>* const itemColumns[] = {&we1, &we2, &we4};
  const auto next = [&](auto& columns) -> plat::ControlArray<plat::TextBox>* {
    for (size_t c = 0; c + 1 < std::size(columns); ++c)
      if (columns[c] == &column) return columns[c + 1];
    return nullptr;
  };
  if (plat::ControlArray<plat::TextBox>* to = units() ? next(unitColumns) : next(itemColumns)) {
    (*to)[row].setFocus();
    return;
  }
  // The box left stores what it holds when the focus goes, from the rows on screen:
  // the grid never moves before that.
  we1[std::min(row + 1, kRows)].setFocus();
}

void Qor3::we1_KeyDown(int index, int& keyCode, int) {
  wf12.setCaption("");
  if (keyCode == plat::kKeyReturn) enterToNextCell(we1, index);
}

void Qor3::we2_KeyDown(int index, int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) enterToNextCell(we2, index);
}

void Qor3::we3_KeyDown(int index, int& keyCode, int) {
  if (units() && keyCode == plat::kKeyReturn) enterToNextCell(we3, index);
}

void Qor3::we4_KeyDown(int index, int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) enterToNextCell(we4, index);
}

void Qor3::we5_KeyDown(int index, int& keyCode, int) {
  if (units() && keyCode == plat::kKeyReturn) enterToNextCell(we5, index);
}

void Qor3::we6_KeyDown(int index, int& keyCode, int) {
  if (units() && keyCode == plat::kKeyReturn) enterToNextCell(we6, index);
}

// A unit or item kept in HG that voucher lines name by its code, or that carries a
// balance, must keep its code: the month-end close would lose its figures.
bool Qor3::rowInUse(int row) {
  const ManagementRow r = managementRows.at(row);
  const std::string stored = r.storedCode;
  if (stored.empty()) return false;  // added on this screen
  if (units()) {
    if (!isZeroInCents(r.openingBalance)) return true;
  } else if (!isZeroInCents(r.priorMonthsDebit) || !isZeroInCents(r.priorMonthsCredit)) {
    return true;
  }
  const std::string kind = units() ? "x" : "z";
  return anyVoucherLine(m_, [&](const PzRecord& line) {
    return line.managementKind == kind && plat::trim(line.managementCode) == stored;
  });
}

void Qor3::swapRows(int a, int b) { std::swap(managementRows[a], managementRows[b]); }

// Rows from+1 .. last move up by one; row last is cleared.
void Qor3::moveRowsUp(int from, int last) {
  for (int i = from; i < last; ++i) swapRows(i, i + 1);
  managementRows[last] = ManagementRow{};
}

// A row whose code was cleared leaves the list (one per pass).
void Qor3::removeFirstEmptyRow() {
  int row = 0;
  for (int i = 1; i < nextManagementRow; ++i) {
    if (managementRows.at(i).code.empty()) {
      row = i;
      break;
    }
  }
  if (row == 0) return;
  const double removed = managementRows.at(row).openingBalance;
  moveRowsUp(row, nextManagementRow - 1);
  --nextManagementRow;
  if (units()) {
    balanceTotal -= removed;
    showTotal();
  }
  setGridMaximum();
  gd.setValue(kRows);
  grid.paint(nextManagementRow, [this](int d, int r) { paintRow(d, r); });
}

// The code column: every visible row up to the entry row takes its cell's code.
void Qor3::we1_LostFocus(int) {
  wf12.setCaption("");
  for (int r = 1; r <= kRows; ++r) {
    const int d = grid.dataRow(r);
    if (d < 1 || d > nextManagementRow) continue;
    const std::string typed = plat::trim(we1[r].text());
    const std::string previous = managementRows.at(d).code;
    if (typed == previous) continue;
    bool duplicate = false;
    if (!typed.empty()) {
      for (int k = 1; k < nextManagementRow && !duplicate; ++k)
        duplicate = k != d && managementRows.at(k).code == typed;
    }
    if (duplicate) {
      wf12.setCaption(kGridCodeExists);
      we1[r].setText(previous);
      continue;
    }
    if (d < nextManagementRow && rowInUse(d)) {
      wf12.setCaption(kUnitInUse);
      we1[r].setText(previous);
      continue;
    }
    managementRows[d].code = typed;
  }

  // A code in the entry row makes it a row of the list; from the tenth row on the bar
  // grows with it and scrolls the new entry row into view.
  if (!managementRows.at(nextManagementRow).code.empty()) {
    ++nextManagementRow;
    if (nextManagementRow - 1 < kRows) {
      grid.setMaximum(kRows);
    } else {
      grid.setMaximum(nextManagementRow);
      gd.setValue(gd.value() + 1);
    }
  }
  removeFirstEmptyRow();
}

void Qor3::we2_LostFocus(int) {
  for (int r = 1; r <= kRows; ++r) {
    const int d = grid.dataRow(r);
    if (d >= 1 && d <= nextManagementRow) managementRows[d].name = plat::trim(we2[r].text());
  }
}

void Qor3::we3_LostFocus(int) {
  if (!units()) return;
  for (int r = 1; r <= kRows; ++r) {
    const int d = grid.dataRow(r);
    if (d < 1 || d > nextManagementRow) continue;
    double& balance = managementRows[d].openingBalance;
    balanceTotal -= balance;
    balance = roundToCents(takeTypedAmount(we3[r]));
    balanceTotal += balance;
  }
  showTotal();
}

void Qor3::we4_LostFocus(int) {
  for (int r = 1; r <= kRows; ++r) {
    const int d = grid.dataRow(r);
    if (d < 1 || d > nextManagementRow) continue;
    const std::string typed = plat::trim(we4[r].text());
    ManagementRow& row = managementRows[d];
    // The column holds a unit's address, an item's managed account.
    std::string& column = units() ? row.address : row.accountCode;
    column = typed;
    if (units() || typed.empty()) continue;
    bool found = false;
    for (long k = 1; k < nextManagedAccount && !found; ++k) {
      const ManagedAccount account = managedAccounts.at(k);
      if (account.code == typed) {
        we5[r].setText(account.name);
        found = true;
      }
    }
    if (!found) {
      column = "";
      we4[r].setText("");
      we5[r].setText("");
      wf12.setCaption(kNoSuchAccount);
    }
  }
}

void Qor3::we5_LostFocus(int) {
  if (!units()) return;
  for (int r = 1; r <= kRows; ++r) {
    const int d = grid.dataRow(r);
    if (d >= 1 && d <= nextManagementRow) managementRows[d].bank = plat::trim(we5[r].text());
  }
}

void Qor3::we6_LostFocus(int) {
  if (!units()) return;
  for (int r = 1; r <= kRows; ++r) {
    const int d = grid.dataRow(r);
    if (d >= 1 && d <= nextManagementRow) managementRows[d].bankAccount = plat::trim(we6[r].text());
  }
}

// ---------------------------------------------------------------------------
// Saving and leaving

void Qor3::an5_Click() {
  // Compaction: the rows with a code, in their order, codes padded on the left to 4
  // characters so that they sort as numbers of equal width.
  int kept = 0;
  for (int i = 1; i < nextManagementRow; ++i) {
    const std::string code = plat::trim(managementRows.at(i).code);
    if (code.empty()) continue;
    ++kept;
    if (kept != i) swapRows(kept, i);
    const size_t length = plat::len(code);
    managementRows[kept].code = length < 4 ? plat::spaces(4 - length) + code : code;
  }
  nextManagementRow = static_cast<std::int16_t>(kept + 1);
  const int n = kept;
  for (int h = 1; h <= n - 1; ++h)
    for (int j = 1; j <= n - h; ++j)
      if (managementRows.at(j).code > managementRows.at(j + 1).code) swapRows(j, j + 1);

  // HG as a complete file: the list's half of records 1 to n rewritten, the count in
  // record 1, every other field and record as it was.
  const bool u = units();
  const long total = std::max<long>({m_.files.recordCount(kFileHG), n, 1});
  std::string contents;
  contents.reserve(static_cast<size_t>(total) * HgRecord::kLength);
  for (long i = 1; i <= total; ++i) {
    HgRecord h = m_.files.get<HgRecord>(kFileHG, i);
    if (i <= n) {
      const ManagementRow row = managementRows.at(i);
      if (u) {
        h.unitCode = plat::trim(row.code);
        h.unitName = row.name;
        h.unitOpeningBalance = row.openingBalance;
        h.unitAddress = row.address;
        h.unitBank = row.bank;
        h.unitBankAccount = row.bankAccount;
      } else {
        h.itemCode = plat::trim(row.code);
        h.itemName = row.name;
        h.itemPriorMonthsDebit = row.priorMonthsDebit;
        h.itemPriorMonthsCredit = row.priorMonthsCredit;
        h.itemAccountCode = row.accountCode;
      }
    }
    if (i == 1) {
      if (u) h.nextUnitRecord = static_cast<std::int16_t>(n + 1);
      else h.nextItemRecord = static_cast<std::int16_t>(n + 1);
    }
    contents += h.encode();
  }
  m_.files.replaceOpen(kFileHG, contents);
  std::int16_t& next = u ? m_.nextManagementUnit : m_.nextManagementItem;
  blankTakenOut(m_.files, kFileHG, u ? CountedTable::managementUnits : CountedTable::managementItems, n + 1, next);
  next = static_cast<std::int16_t>(n + 1);

  if (!u) {
    Li4.clear();
    Li4.setVisible(false);
    wf15.setVisible(false);
  }
  clearRowLists();
  wf8.setCaption("");
  wf12.setCaption("");
  nextManagementRow = 0;
  grid.clear();
  Fm2.setVisible(false);
  hide();
  app().show("qor2");
}
