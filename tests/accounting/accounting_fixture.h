// Runs of the whole program for the accounting set-up: books started through the
// program's own 起用年月, then month files rewritten with the record codecs where a
// test needs a chart, units or voucher lines of its own, and the windows driven
// through the main menu as a user does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "accounting/setup/qor3.h"
#include "accounting/setup/qor6.h"
#include "data/module1.h"
#include "data/records.h"
#include "support/program_runs_test.h"

// Paths of the month files of March and April 2009 (books started in March).
inline const std::string kLbfs = "财务数据库\\lbfs";
inline const std::string kZh3 = "财务数据库\\ZH2009.3";
inline const std::string kHg3 = "财务数据库\\HG2009.3";
inline const std::string kPz3 = "财务数据库\\PZ2009.3";
inline const std::string kZh4 = "财务数据库\\ZH2009.4";
inline const std::string kPz4 = "财务数据库\\PZ2009.4";

class AccountingTest : public ProgramRunsTest {
 protected:
  // The chart of a month, written whole, and its count in the period's lbfs record.
  void installChart(const std::vector<ZhRecord>& accounts, const std::string& path = kZh3,
                    int period = 1);
  // Voucher lines of a month and their count in the period's lbfs record.
  void installVoucherLines(const std::vector<PzRecord>& lines, const std::string& path = kPz3,
                           int period = 1);
  // Units and items of March; each list's count in record 1.
  void installManagement(const std::vector<HgRecord>& records, int units, int items);
  // A further period (April 2009 as period 2, May as 3, ...) made the latest, with the
  // given chart.
  void addPeriod(int period, int month, const std::vector<ZhRecord>& accounts);
  // 选择会计账务管理年月: the month list's entry (0 = the first period), answering No
  // to the question of a past month.
  void chooseMonth(int entry);

  Qor3& qor3() { return static_cast<Qor3&>(app().form("qor3")); }
  Qor6& qor6() { return static_cast<Qor6&>(app().form("qor6")); }
  std::vector<std::string> listEntries(const std::string& ref);

  // Typing into a box and pressing Enter.
  void enter(const std::string& ref, const std::string& text);
};

// ---- records ----
ZhRecord account(const std::string& code, const std::string& name, const std::string& flag = " ",
                 const std::string& journal = " ");
ZhRecord withOpening(ZhRecord z, double debit, double credit);
ZhRecord withPrior(ZhRecord z, double debit, double credit);
ZhRecord withMonth(ZhRecord z, double debit, double credit);
ZhRecord withClosing(ZhRecord z, double debit, double credit);
PzRecord voucherLine(const std::string& accountCode, double debit, double credit,
                     const std::string& kind = " ", const std::string& managementCode = "",
                     const std::string& category = "");
// A line marked as posted by its date-order link: lines with link 0 count as saved but
// never posted, and the next start posts them.
PzRecord linked(PzRecord p, int link);
HgRecord unit(const std::string& code, const std::string& name, double balance);
HgRecord item(HgRecord h, const std::string& code, const std::string& name,
              const std::string& accountCode, double priorDebit = 0, double priorCredit = 0);

// A small chart of three levels (11 accounts, all amounts 0):
//   1001 库存现金 | 1002 银行存款 > 100201 工商银行, 100202 建设银行 > 10020201 人民币户,
//   10020202 美元户 | 1122 应收账款 (x) | 2202 应付账款 (x) | 6602 管理费用 (z) >
//   660201 办公费 (z), 660202 差旅费
std::vector<ZhRecord> smallChart();

// The records encoded one after the other.
template <class R>
std::string encodeAll(const std::vector<R>& records) {
  std::string s;
  for (const R& r : records) s += r.encode();
  return s;
}

// ---- data files ----
std::string fileBytes(const std::string& storedPath);
std::string recordBytes(const std::string& storedPath, int recordLength, int n);
void writeRecord(const std::string& storedPath, int recordLength, int n, const std::string& bytes);
template <class R>
R readRecord(const std::string& storedPath, int n) {
  return R::decode(recordBytes(storedPath, R::kLength, n));
}
template <class R>
void putRecord(const std::string& storedPath, int n, const R& r) {
  writeRecord(storedPath, R::kLength, n, r.encode());
}
// The records of a file, decoded.
std::vector<ZhRecord> readChart(const std::string& path = kZh3);
