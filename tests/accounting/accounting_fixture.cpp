/*
 * Helpers for the accounting tests. They build ZH, PZ and HG records and write them straight into
 * month files through the record codecs. They also set in lbfs the next-record counts that go with
 * each file. Every read or write opens its own plat::FileTable on channel 99. The window helpers
 * queue a dialog's answer before the step that asks it.
 */
#include "accounting_fixture.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/text.h"

std::vector<std::string> AccountingTest::listEntries(const std::string& ref) {
  return user->get<plat::ListBox>(ref).items();
}

void AccountingTest::enter(const std::string& ref, const std::string& text) {
  // An empty text types nothing and only presses Enter, leaving the box as it is.
  if (!text.empty()) user->type(ref, text);
  user->key(ref, plat::kKeyReturn);
}

void AccountingTest::installChart(const std::vector<ZhRecord>& accounts, const std::string& path,
                                  int period) {
  // The old file goes first, so records of a longer earlier chart cannot remain past the new
  // count.
  plat::deleteFile(path);
  for (size_t i = 0; i < accounts.size(); ++i)
    putRecord(path, static_cast<int>(i + 1), accounts[i]);
  // An empty chart still leaves a file of one zeroed record, while its lbfs count of 1 says that
  // no account is stored.
  if (accounts.empty()) writeRecord(path, ZhRecord::kLength, 1, std::string(ZhRecord::kLength, '\0'));
  auto r = readRecord<LbfsRecord>(kLbfs, period);
  // The count is stored as the next free record number: 11 accounts store 12.
  r.nextAccountRecord = static_cast<std::int16_t>(accounts.size() + 1);
  putRecord(kLbfs, period, r);
  // The program keeps a month's statement layout beside a chart with accounts: here one
  // without items, its records there as the books' start writes them.
  const std::string layout = "财务数据库\\CB" + path.substr(path.rfind("ZH") + 2);
  if (!accounts.empty() && !plat::fileExists(layout)) {
    // When the replacement fails, ASSERT_TRUE ends this function, not the whole test.
    ASSERT_TRUE(plat::replaceFile(layout, std::string(kStatementLayoutRecords * CbRecord::kLength, '\0')));
  }
}

void AccountingTest::installVoucherLines(const std::vector<PzRecord>& lines,
                                         const std::string& path, int period) {
  // Unlike installChart, an empty list leaves no file at all, and the count becomes 1.
  plat::deleteFile(path);
  for (size_t i = 0; i < lines.size(); ++i) putRecord(path, static_cast<int>(i + 1), lines[i]);
  auto r = readRecord<LbfsRecord>(kLbfs, period);
  r.nextVoucherRecord = static_cast<std::int16_t>(lines.size() + 1);
  putRecord(kLbfs, period, r);
}

void AccountingTest::installManagement(const std::vector<HgRecord>& records, int units, int items) {
  plat::deleteFile(kHg3);
  for (size_t i = 0; i < records.size(); ++i) putRecord(kHg3, static_cast<int>(i + 1), records[i]);
  // With no records, a default record 1 is written only to carry the counts. Otherwise record 1 is
  // rewritten with its own fields plus the counts: 2 units and 3 items store 3 and 4.
  HgRecord first = records.empty() ? HgRecord{} : records.front();
  first.nextUnitRecord = static_cast<std::int16_t>(units + 1);
  first.nextItemRecord = static_cast<std::int16_t>(items + 1);
  putRecord(kHg3, 1, first);
}

void AccountingTest::addPeriod(int period, int month, const std::vector<ZhRecord>& accounts) {
  // Record 1's settingValue is set to the period so that this period becomes the latest. The
  // period record is read only after this write, so for period 1, which is record 1 itself, both
  // changes stay.
  auto first = readRecord<LbfsRecord>(kLbfs, 1);
  first.settingValue = static_cast<std::int16_t>(period);
  putRecord(kLbfs, 1, first);
  auto r = readRecord<LbfsRecord>(kLbfs, period);
  r.periodYear = 2009;
  r.periodMonth = static_cast<std::int16_t>(month);
  putRecord(kLbfs, period, r);
  // installChart reads the period record again, after the year and month are in it, and adds the
  // account count.
  installChart(accounts, "财务数据库\\ZH2009." + std::to_string(month), period);
}

void AccountingTest::chooseMonth(int entry) {
  menu("cd46");
  // The past-month question comes only for an entry before the latest period, and its answer must
  // be queued before the pick that asks it. With 3 periods, entries 0 and 1 answer No and entry 2
  // answers nothing.
  if (entry + 1 < state().latestAccountingPeriod) user->answer(plat::vbNo);
  user->pick("qor2.Li2", entry);
}

// ---- records ----

ZhRecord account(const std::string& code, const std::string& name, const std::string& flag,
                 const std::string& journal) {
  ZhRecord z;
  z.accountCode = code;
  z.accountName = name;
  z.journalFlag = journal;
  z.managementFlag = flag;
  return z;
}

ZhRecord withOpening(ZhRecord z, double debit, double credit) {
  z.openingDebit = debit;
  z.openingCredit = credit;
  return z;
}

ZhRecord withPrior(ZhRecord z, double debit, double credit) {
  z.priorMonthsDebit = debit;
  z.priorMonthsCredit = credit;
  return z;
}

ZhRecord withMonth(ZhRecord z, double debit, double credit) {
  z.monthDebit = debit;
  z.monthCredit = credit;
  return z;
}

ZhRecord withClosing(ZhRecord z, double debit, double credit) {
  z.closingDebit = debit;
  z.closingCredit = credit;
  return z;
}

PzRecord voucherLine(const std::string& accountCode, double debit, double credit,
                     const std::string& kind, const std::string& managementCode,
                     const std::string& category) {
  PzRecord p;
  // Every line gets the same date parts: day 5 of month 3, voucher number 1, summary 摘要.
  p.voucherDay = 5;
  p.voucherCategory = category;
  p.voucherNumber = 1;
  p.summary = "摘要";
  p.accountCode = accountCode;
  p.managementCode = managementCode;
  p.managementKind = kind;
  p.debitAmount = debit;
  p.creditAmount = credit;
  p.voucherMonth = 3;
  return p;
}

HgRecord unit(const std::string& code, const std::string& name, double balance) {
  HgRecord h;
  h.unitCode = code;
  h.unitName = name;
  h.unitOpeningBalance = balance;
  return h;
}

HgRecord item(HgRecord h, const std::string& code, const std::string& name,
              const std::string& accountCode, double priorDebit, double priorCredit) {
  h.itemCode = code;
  h.itemName = name;
  h.itemAccountCode = accountCode;
  h.itemPriorMonthsDebit = priorDebit;
  h.itemPriorMonthsCredit = priorCredit;
  return h;
}

PzRecord linked(PzRecord p, int link) {
  p.dateOrderLink = static_cast<std::int16_t>(link);
  return p;
}

std::vector<ZhRecord> smallChart() {
  return {account("1001", "库存现金"),       account("1002", "银行存款"),
          account("100201", "工商银行"),     account("100202", "建设银行"),
          account("10020201", "人民币户"),   account("10020202", "美元户"),
          account("1122", "应收账款", "x"),  account("2202", "应付账款", "x"),
          account("6602", "管理费用", "z"),  account("660201", "办公费", "z"),
          account("660202", "差旅费")};
}

// ---- data files ----

std::string fileBytes(const std::string& storedPath) {
  const long long n = plat::fileSize(storedPath);
  // A missing or empty file gives "". Otherwise the whole file is read as one record of its own
  // length.
  if (n <= 0) return "";
  plat::FileTable t;
  t.open(99, storedPath, static_cast<int>(n));
  return t.read(99, 1);
}

std::string recordBytes(const std::string& storedPath, int recordLength, int n) {
  // A missing file reads as a record of zero bytes of the given length, so readRecord decodes an
  // empty record.
  if (!plat::fileExists(storedPath)) return std::string(static_cast<size_t>(recordLength), '\0');
  plat::FileTable t;
  t.open(99, storedPath, recordLength);
  return t.read(99, n);
}

void writeRecord(const std::string& storedPath, int recordLength, int n, const std::string& bytes) {
  plat::FileTable t;
  t.open(99, storedPath, recordLength);
  t.write(99, n, bytes);
}

std::vector<ZhRecord> readChart(const std::string& path) {
  std::vector<ZhRecord> out;
  const long long size = plat::fileSize(path);
  // Only whole records are read: a trailing part shorter than ZhRecord::kLength is left out.
  for (long long i = 1; i * ZhRecord::kLength <= size; ++i)
    out.push_back(readRecord<ZhRecord>(path, static_cast<int>(i)));
  return out;
}
