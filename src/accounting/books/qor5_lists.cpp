// The ledger window's activation: the period and company on top, and the selection
// list of the command with the work lists behind it (list position p is entry p + 1).
#include <cstddef>
#include <initializer_list>
#include <string>
#include <unordered_map>

#include "accounting/books/qor5.h"
#include "common/account_names.h"
#include "data/counts.h"
#include "platform/text.h"

void Qor5::Form_Activate() {
  commonHead();
  WorkList<std::string> journalFlags;
  switch (m_.commandCode) {
    case kGeneralLedger:
      listGeneral();
      break;
    case kDetailLedger:
    case kJournal:
      leafAccounts(journalFlags);
      listDetailOrJournal(m_.commandCode == kJournal, journalFlags);
      addFullNameLines();
      break;
    case kUnitLedger:
      leafAccounts(journalFlags);
      listUnits();
      break;
    case kItemLedger:
      leafAccounts(journalFlags);
      listItems();
      break;
    case kDetailComparison:
    case kLevel3Comparison:
      listComparison(m_.commandCode == kLevel3Comparison);
      break;
    default:
      break;
  }
}

void Qor5::commonHead() {
  // The list is emptied by the exit and by the hand-over to the comparison tables;
  // starting from an empty list keeps every entry listed once whatever came before.
  bk.clear();
  bq36.setCaption(std::to_string(m_.accountingYear));
  bq38.setCaption(std::to_string(m_.accountingMonth));
  wb10.setText(m_.companyName);
}

// Accounts 1 to nextAccountRecord - 1 in record order: trimmed code and shown name.
void Qor5::readChart() {
  const long n = m_.nextAccountRecord - 1;
  for (long i = 1; i <= n; ++i) {
    m_.zhBuffer = m_.files.get<ZhRecord>(kFileZH, i);
    m_.codeList[i] = plat::trim(m_.zhBuffer.accountCode);
    m_.nameList[i] = accountShortName(m_.zhBuffer.accountName);
  }
}

void Qor5::loadDateOrderLinks() {
  const long n = m_.nextVoucherRecord - 1;
  for (long k = 1; k <= n; ++k) {
    m_.pzBuffer = m_.files.get<PzRecord>(kFilePZ, k);
    dateOrderLinks[k] = soundLink(m_.pzBuffer.dateOrderLink, n);
  }
}

// The leaf accounts of 44, 45, 412 and 414: the chart with every parent's code and
// name emptied in codeList and nameList. A parent stands directly before its first
// sub-account, so the first pass empties each level-one account followed by one of
// its own and steps over the group; the second does the same for level two.
void Qor5::leafAccounts(WorkList<std::string>& journalFlags) {
  loadDateOrderLinks();
  const long n = m_.nextAccountRecord - 1;
  for (long i = 1; i <= n; ++i) {
    m_.zhBuffer = m_.files.get<ZhRecord>(kFileZH, i);
    m_.codeList[i] = plat::trim(m_.zhBuffer.accountCode);
    m_.nameList[i] = accountShortName(m_.zhBuffer.accountName);
    journalFlags[i] = m_.zhBuffer.journalFlag;
    m_.amountList1[i] = m_.zhBuffer.openingDebit;
    m_.amountList2[i] = m_.zhBuffer.openingCredit;
  }
  const std::size_t l1 = static_cast<std::size_t>(m_.level1CodeLength);
  for (std::size_t width : {l1, l1 + 2}) {
    for (long i = 1; i <= n - 1; ++i) {
      const std::string prefix = plat::left(m_.codeList.at(i), width);
      if (prefix != plat::left(m_.codeList.at(i + 1), width)) continue;
      m_.codeList[i] = "";
      m_.nameList[i] = "";
      long j = i + 1;
      while (j <= n && plat::left(m_.codeList.at(j), width) == prefix) ++j;
      i = j - 1;
    }
  }

  if (m_.commandCode == kUnitLedger || m_.commandCode == kItemLedger) {
    for (plat::Label* l : {&bb1, &bb2, &bb3}) l->setVisible(true);
    bb4.setVisible(false);
    bb5.setVisible(false);
    bq36.setCaption("");
    bq38.setCaption("");
    for (int k = 1; k <= kScreenRows; ++k) wb0[k].setVisible(true);
    long j = 0;
    for (long i = 1; i <= n; ++i) {
      if (m_.codeList.at(i).empty()) continue;
      ++j;
      m_.auxCodeList[j] = m_.codeList.at(i);
      m_.auxNameList[j] = m_.nameList.at(i);
    }
    nextAuxEntry = static_cast<std::int16_t>(j + 1);
  }
}

// 44: the leaves that are not journal accounts; 45: the journal leaves.
void Qor5::listDetailOrJournal(bool journal, const WorkList<std::string>& journalFlags) {
  if (journal) {
    bq.setCaption("日记账账户:");
    bt1.setCaption(" 日 记 账");
  } else {
    bq.setCaption("明细分类账账户:");
    bt1.setCaption("明细分类账");
    if (m_.continuousMonthsMode != kContinuousMonths) dy2.setVisible(true);
  }
  const long n = m_.nextAccountRecord - 1;
  long j = 0;
  for (long i = 1; i <= n; ++i) {
    if (m_.codeList.at(i).empty()) continue;
    if ((journalFlags.at(i) == "R") != journal) continue;
    ++j;
    m_.auxCodeList[j] = m_.codeList.at(i);
    m_.auxNameList[j] = m_.nameList.at(i);
    m_.amountList3[j] = m_.amountList1.at(i);
    m_.amountList4[j] = m_.amountList2.at(i);
    entryRecordNumbers[j] = static_cast<std::int16_t>(i);
  }
  nextAuxEntry = static_cast<std::int16_t>(j + 1);
}

// The entries' names with their ancestors' names in front, from the whole chart, and
// the list lines: code, blanks so that the names start in one column, full name.
void Qor5::addFullNameLines() {
  readChart();
  const int l1 = m_.level1CodeLength;
  const ChartCodeIndex chart(m_.codeList, m_.nextAccountRecord - 1);
  for (long j = 1; j < nextAuxEntry; ++j)
    entryFullNames[j] = accountFullName(m_.auxCodeList.at(j), m_.auxNameList.at(j), chart, m_.nameList, l1);
  for (long j = 1; j < nextAuxEntry; ++j) {
    const std::size_t n = plat::len(m_.auxCodeList.at(j));
    std::size_t blanks = 1;
    if (n == static_cast<std::size_t>(l1)) blanks = 5;
    else if (n == static_cast<std::size_t>(l1) + 2) blanks = 3;
    bk.addItem(m_.auxCodeList.at(j) + plat::spaces(blanks) + entryFullNames.at(j));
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
    m_.zhBuffer = m_.files.get<ZhRecord>(kFileZH, i);
    const std::string code = plat::trim(m_.zhBuffer.accountCode);
    if (plat::len(code) != l1) continue;
    ++j;
    m_.auxCodeList[j] = code;
    m_.auxNameList[j] = accountShortName(m_.zhBuffer.accountName);
  }
  nextAuxEntry = static_cast<std::int16_t>(j + 1);
  for (long e = 1; e < nextAuxEntry; ++e)
    bk.addItem(m_.auxCodeList.at(e) + "  " + m_.auxNameList.at(e));
}

// 412: every unit record, code and name as stored.
void Qor5::listUnits() {
  nextManagementEntry = m_.nextManagementUnit;
  bq.setCaption("应收应付管理单位:");
  bt1.setCaption("应收应付辅助账");
  for (long j = 1; j < nextManagementEntry; ++j) {
    m_.hgBuffer = m_.files.get<HgRecord>(kFileHG, j);
    const HgRecord& h = m_.hgBuffer;
    m_.codeList[j] = h.unitCode;
    m_.nameList[j] = plat::left(h.unitName, 12);
    m_.amountList1[j] = h.unitOpeningBalance;
    unitAddresses[j] = h.unitAddress;
    unitBanks[j] = h.unitBank;
    unitBankAccounts[j] = h.unitBankAccount;
    bk.addItem(m_.codeList.at(j) + " " + m_.nameList.at(j));
  }
}

// 414: every item record; its name carries the name of the account it belongs to.
// The item ledger names the accounts of the whole chart, not only the leaves.
void Qor5::listItems() {
  nextManagementEntry = m_.nextManagementItem;
  bq.setCaption("管理项目:");
  bt1.setCaption(" 辅 助 账");
  const long n = m_.nextAccountRecord - 1;
  for (long i = 1; i <= n; ++i) {
    m_.zhBuffer = m_.files.get<ZhRecord>(kFileZH, i);
    m_.auxCodeList[i] = plat::trim(m_.zhBuffer.accountCode);
    m_.auxNameList[i] = accountShortName(m_.zhBuffer.accountName);
  }
  nextAuxEntry = static_cast<std::int16_t>(n + 1);
  const std::size_t accountWidth = static_cast<std::size_t>(m_.level1CodeLength) + 4;
  for (long j = 1; j < nextManagementEntry; ++j) {
    m_.hgBuffer = m_.files.get<HgRecord>(kFileHG, j);
    const HgRecord& h = m_.hgBuffer;
    m_.codeList[j] = h.itemCode;
    m_.nameList[j] = plat::left(h.itemName, 12);
    m_.auxAmountList1[j] = h.itemPriorMonthsDebit;
    m_.auxAmountList2[j] = h.itemPriorMonthsCredit;
    m_.amountList1[j] = h.itemPriorMonthsDebit - h.itemPriorMonthsCredit;
    const std::string accountCode = plat::trim(plat::left(h.itemAccountCode, accountWidth));
    for (long i = 1; i <= n; ++i) {
      if (m_.auxCodeList.at(i) != accountCode) continue;
      m_.nameList[j] = m_.auxNameList.at(i) + "-" + m_.nameList.at(j);
      break;
    }
    bk.addItem(m_.codeList.at(j) + " " + m_.nameList.at(j));
  }
}

// 32: the level-one accounts followed by a sub-account; 33: the level-two accounts
// followed by a level-three account. The last account of the chart has none.
void Qor5::listComparison(bool level3) {
  bq.setCaption(level3 ? "设三级账户的明细分类账户(对照表):" : "设明细分类的总分类账户(对照表):");
  readChart();
  const std::size_t l1 = static_cast<std::size_t>(m_.level1CodeLength);
  const std::size_t width = level3 ? l1 + 2 : l1;
  const long n = m_.nextAccountRecord - 1;
  long j = 0;
  for (long i = 1; i <= n - 1; ++i) {
    const std::string& code = m_.codeList.at(i);
    if (plat::len(code) != width || plat::left(m_.codeList.at(i + 1), width) != code) continue;
    ++j;
    m_.auxCodeList[j] = code;
    m_.auxNameList[j] = m_.nameList.at(i);
  }
  nextAuxEntry = static_cast<std::int16_t>(j + 1);
  // The first account of each code, where a level-two account finds its level-one name.
  std::unordered_map<std::string, long> firstOf;
  if (level3)
    for (long i = 1; i <= n; ++i) firstOf.emplace(m_.codeList.at(i), i);
  for (long e = 1; e < nextAuxEntry; ++e) {
    if (!level3) {
      bk.addItem(m_.auxCodeList.at(e) + plat::spaces(5) + m_.auxNameList.at(e));
      continue;
    }
    // The level-two account's name behind its level-one account's.
    const std::string parent = plat::left(m_.auxCodeList.at(e), l1);
    const auto first = firstOf.find(parent);
    entryFullNames[e] = first == firstOf.end() ? m_.auxNameList.at(e)
                                               : m_.nameList.at(first->second) + "-" + m_.auxNameList.at(e);
    bk.addItem(m_.auxCodeList.at(e) + plat::spaces(3) + entryFullNames.at(e));
  }
}
