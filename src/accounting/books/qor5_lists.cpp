// The ledger window's activation: the period and company on top, and the selection
// list of the command with the entries behind it (list position p is entry p + 1).
#include <cstddef>
#include <initializer_list>
#include <string>
#include <unordered_map>

#include "accounting/books/qor5.h"
#include "common/account_names.h"
#include "data/counts.h"
#include "platform/text.h"
#include "data/work_list.h"

void Qor5::Form_Activate() {
  commonHead();
  switch (m_.commandCode) {
    case kGeneralLedger:
      listGeneral();
      break;
    case kDetailLedger:
    case kJournal: {
      loadDateOrderLinks();
      const ChartColumns chart = readChart();
      listDetailOrJournal(m_.commandCode == kJournal, chart, leafAccounts(chart));
      addFullNameLines(chart);
      break;
    }
    case kUnitLedger:
    case kItemLedger: {
      loadDateOrderLinks();
      const ChartColumns chart = readChart();
      leafAccounts(chart);
      if (m_.commandCode == kUnitLedger)
        listUnits();
      else
        listItems(chart);
      break;
    }
    case kDetailComparison:
    case kLevel3Comparison:
      listComparison(m_.commandCode == kLevel3Comparison);
      break;
    default:
      break;
  }
  // Every open starts in the list, whatever had the keys when the window was left
  // (退出 itself, which Enter would click again).
  bk.setFocus();
}

void Qor5::commonHead() {
  // The list is emptied by the exit and by the hand-over to the comparison tables;
  // starting from an empty list keeps every entry listed once whatever came before.
  bk.clear();
  listedAccounts.clear();
  managementEntries.clear();
  bq36.setCaption(std::to_string(m_.accountingYear));
  bq38.setCaption(std::to_string(m_.accountingMonth));
  wb10.setText(m_.companyName);
}

// Accounts 1 to nextAccountRecord - 1 in record order, each record read once.
Qor5::ChartColumns Qor5::readChart() {
  ChartColumns chart;
  chart.count = m_.nextAccountRecord - 1;
  for (long i = 1; i <= chart.count; ++i) {
    const ZhRecord z = m_.files.get<ZhRecord>(kFileZH, i);
    chart.codes[i] = plat::trim(z.accountCode);
    chart.names[i] = accountShortName(z.accountName);
    chart.journalFlags[i] = z.journalFlag;
    chart.openingDebits[i] = z.openingDebit;
    chart.openingCredits[i] = z.openingCredit;
  }
  return chart;
}

void Qor5::loadDateOrderLinks() {
  const long n = m_.nextVoucherRecord - 1;
  for (long k = 1; k <= n; ++k)
    dateOrderLinks[k] = soundLink(m_.files.get<PzRecord>(kFilePZ, k).dateOrderLink, n);
}

// The leaf accounts of 44, 45, 412 and 414: the chart's codes with every parent's
// code emptied.
WorkList<std::string> Qor5::leafAccounts(const ChartColumns& chart) {
  const long n = chart.count;
  WorkList<std::string> leafCodes;
  for (long p : leafPositions(chart.codes, n, m_.level1CodeLength)) leafCodes[p] = chart.codes.at(p);

  if (m_.commandCode == kUnitLedger || m_.commandCode == kItemLedger) {
    for (plat::Label* l : {&bb1, &bb2, &bb3}) l->setVisible(true);
    bb4.setVisible(false);
    bb5.setVisible(false);
    bq36.setCaption("");
    bq38.setCaption("");
    for (int k = 1; k <= kScreenRows; ++k) wb0[k].setVisible(true);
    long j = 0;
    for (long i = 1; i <= n; ++i) {
      if (leafCodes.at(i).empty()) continue;
      ++j;
      listedAccounts[j] = {leafCodes.at(i), chart.names.at(i)};
    }
    nextAuxEntry = static_cast<std::int16_t>(j + 1);
  }
  return leafCodes;
}

// 44: the leaves that are not journal accounts; 45: the journal leaves.
void Qor5::listDetailOrJournal(bool journal, const ChartColumns& chart, const WorkList<std::string>& leafCodes) {
  if (journal) {
    bq.setCaption("日记账账户:");
    bt1.setCaption(" 日 记 账");
  } else {
    bq.setCaption("明细分类账账户:");
    bt1.setCaption("明细分类账");
    if (m_.continuousMonthsMode != kContinuousMonths) dy2.setVisible(true);
  }
  long j = 0;
  for (long i = 1; i <= chart.count; ++i) {
    if (leafCodes.at(i).empty()) continue;
    if ((chart.journalFlags.at(i) == "R") != journal) continue;
    ++j;
    listedAccounts[j] = {leafCodes.at(i), chart.names.at(i), chart.openingDebits.at(i), chart.openingCredits.at(i)};
    entryRecordNumbers[j] = static_cast<std::int16_t>(i);
  }
  nextAuxEntry = static_cast<std::int16_t>(j + 1);
}

// The entries' names with their ancestors' names in front, from the whole chart, and
// the list lines: code, blanks so that the names start in one column, full name.
void Qor5::addFullNameLines(const ChartColumns& chart) {
  const int l1 = m_.level1CodeLength;
  const ChartCodeIndex index(chart.codes, chart.count);
  for (long j = 1; j < nextAuxEntry; ++j) {
    const ListedAccount& a = listedAccounts.at(j);
    entryFullNames[j] = accountFullName(a.code, a.name, index, chart.names, l1);
  }
  for (long j = 1; j < nextAuxEntry; ++j) {
    const std::string code = listedAccounts.at(j).code;
    const std::size_t n = plat::len(code);
    std::size_t blanks = 1;
    if (n == static_cast<std::size_t>(l1)) blanks = 5;
    else if (n == static_cast<std::size_t>(l1) + 2) blanks = 3;
    bk.addItem(code + plat::spaces(blanks) + entryFullNames.at(j));
  }
}

// 42: every level-one account, with or without sub-accounts.
void Qor5::listGeneral() {
  dy2.setVisible(true);
  bq37.setVisible(true);
  bq.setCaption("总分类账户:");
  bt1.setCaption(" 总分类账");
  const std::size_t l1 = static_cast<std::size_t>(m_.level1CodeLength);
  const long n = m_.nextAccountRecord - 1;
  long j = 0;
  for (long i = 1; i <= n; ++i) {
    const ZhRecord z = m_.files.get<ZhRecord>(kFileZH, i);
    const std::string code = plat::trim(z.accountCode);
    if (plat::len(code) != l1) continue;
    ++j;
    listedAccounts[j] = {code, accountShortName(z.accountName)};
  }
  nextAuxEntry = static_cast<std::int16_t>(j + 1);
  for (long e = 1; e < nextAuxEntry; ++e)
    bk.addItem(listedAccounts.at(e).code + "  " + listedAccounts.at(e).name);
}

// 412: every unit record, code and name as stored.
void Qor5::listUnits() {
  nextManagementEntry = m_.nextManagementUnit;
  bq.setCaption("应收应付管理单位:");
  bt1.setCaption("应收应付辅助账");
  for (long j = 1; j < nextManagementEntry; ++j) {
    const HgRecord h = m_.files.get<HgRecord>(kFileHG, j);
    ManagementEntry& unit = managementEntries[j];
    unit = {h.unitCode, plat::left(h.unitName, 12), h.unitOpeningBalance};
    unitAddresses[j] = h.unitAddress;
    unitBanks[j] = h.unitBank;
    unitBankAccounts[j] = h.unitBankAccount;
    bk.addItem(unit.code + " " + unit.name);
  }
}

// 414: every item record; its name carries the name of the account it belongs to.
// The item ledger names the accounts of the whole chart, not only the leaves.
void Qor5::listItems(const ChartColumns& chart) {
  nextManagementEntry = m_.nextManagementItem;
  bq.setCaption("管理项目:");
  bt1.setCaption(" 辅 助 账");
  const long n = chart.count;
  for (long i = 1; i <= n; ++i) listedAccounts[i] = {chart.codes.at(i), chart.names.at(i)};
  nextAuxEntry = static_cast<std::int16_t>(n + 1);
  const std::size_t accountWidth = static_cast<std::size_t>(m_.level1CodeLength) + 4;
  for (long j = 1; j < nextManagementEntry; ++j) {
    const HgRecord h = m_.files.get<HgRecord>(kFileHG, j);
    ManagementEntry& item = managementEntries[j];
    item = {h.itemCode, plat::left(h.itemName, 12), h.itemPriorMonthsDebit - h.itemPriorMonthsCredit,
            h.itemPriorMonthsDebit, h.itemPriorMonthsCredit};
    const std::string accountCode = plat::trim(plat::left(h.itemAccountCode, accountWidth));
    for (long i = 1; i <= n; ++i) {
      if (chart.codes.at(i) != accountCode) continue;
      item.name = chart.names.at(i) + "-" + item.name;
      break;
    }
    bk.addItem(item.code + " " + item.name);
  }
}

// 32: the level-one accounts followed by a sub-account; 33: the level-two accounts
// followed by a level-three account. The last account of the chart has none.
void Qor5::listComparison(bool level3) {
  bq.setCaption(level3 ? "设三级账户的明细分类账户(对照表):" : "设明细分类的总分类账户(对照表):");
  const ChartColumns chart = readChart();
  const std::size_t l1 = static_cast<std::size_t>(m_.level1CodeLength);
  const std::size_t width = level3 ? l1 + 2 : l1;
  const long n = chart.count;
  long j = 0;
  for (long i = 1; i <= n - 1; ++i) {
    const std::string& code = chart.codes.at(i);
    if (plat::len(code) != width || plat::left(chart.codes.at(i + 1), width) != code) continue;
    ++j;
    listedAccounts[j] = {code, chart.names.at(i)};
  }
  nextAuxEntry = static_cast<std::int16_t>(j + 1);
  // The first account of each code, where a level-two account finds its level-one name.
  std::unordered_map<std::string, long> firstOf;
  if (level3)
    for (long i = 1; i <= n; ++i) firstOf.emplace(chart.codes.at(i), i);
  for (long e = 1; e < nextAuxEntry; ++e) {
    const ListedAccount& a = listedAccounts.at(e);
    if (!level3) {
      bk.addItem(a.code + plat::spaces(5) + a.name);
      continue;
    }
    // The level-two account's name behind its level-one account's.
    const std::string parent = plat::left(a.code, l1);
    const auto first = firstOf.find(parent);
    entryFullNames[e] = first == firstOf.end() ? a.name : chart.names.at(first->second) + "-" + a.name;
    bk.addItem(a.code + plat::spaces(3) + entryFullNames.at(e));
  }
}
