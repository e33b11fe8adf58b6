// The benchmark's generator and its commands at a small size: the month is balanced
// and fills the files it says, and each command's check passes on it (and would
// fail on books the command did not change).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "bench/bench_data.h"
#include "bench/bench_run.h"
#include "bench/bench_session.h"
#include "bench/bench_windows.h"
#include "common/helpers.h"
#include "data/records.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace {

bench::Size small() { return bench::testSize(); }

TEST(BenchData, FullSizeIsAMonthAtItsCapacities) {
  const bench::Size full = bench::fullSize();
  EXPECT_EQ(full.accounts(), 3825);
  EXPECT_EQ(full.lines(), 32766);
  const bench::Size half = bench::halfSize();
  EXPECT_NEAR(half.accounts(), full.accounts() / 2, full.accounts() / 20);
  EXPECT_EQ(half.vouchers * 2, full.vouchers);
}

// Each command's own lines grow with the month, so that full over half measures how
// a command grows with its data: the busiest account and its parents, the journal
// account, the busiest item, the requisitions and receipts, the catalogue, the
// payroll nodes and their employees.
TEST(BenchData, EachCommandsLinesDoubleFromHalfToFull) {
  const bench::Month full = bench::makeMonth(bench::fullSize()), half = bench::makeMonth(bench::halfSize());
  auto linesOf = [](const bench::Month& m, size_t prefix) {
    const std::string code = bench::busiestAccount(m).substr(0, prefix);
    long n = 0;
    for (const auto& l : m.lines) n += l.account.rfind(code, 0) == 0;
    return n;
  };
  auto journalLines = [](const bench::Month& m) {
    long n = 0;
    for (const auto& l : m.lines) n += l.account == m.chart[2].code;
    return n;
  };
  auto itemLines = [](const bench::Month& m) {
    const int item = bench::busiestItem(m);
    long n = 0;
    for (const auto& l : m.documentLines) n += l.item == item;
    return n;
  };
  auto linesOfType = [](const bench::Month& m, int type) {
    long n = 0;
    for (const auto& l : m.documentLines) n += l.type == type;
    return n;
  };
  auto employees = [](const bench::Month& m) {
    long n = 0;
    for (const auto& node : m.nodes) n += node.code.size() == 6;
    return n;
  };
  ASSERT_TRUE(full.chart[2].journal);
  ASSERT_TRUE(half.chart[2].journal);
  const struct {
    const char* what;
    long full, half;
  } cases[] = {{"busiest account", linesOf(full, 8), linesOf(half, 8)},
               {"its level-two parent", linesOf(full, 6), linesOf(half, 6)},
               {"its level-one parent", linesOf(full, 4), linesOf(half, 4)},
               {"journal account", journalLines(full), journalLines(half)},
               {"busiest item", itemLines(full), itemLines(half)},
               {"requisition lines", linesOfType(full, 6), linesOfType(half, 6)},
               {"receipt lines", linesOfType(full, 1), linesOfType(half, 1)},
               {"catalogue items", static_cast<long>(full.itemCodes.size()), static_cast<long>(half.itemCodes.size())},
               {"payroll nodes", static_cast<long>(full.nodes.size()), static_cast<long>(half.nodes.size())},
               {"employees", employees(full), employees(half)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_GT(c.half, 100);
    EXPECT_NEAR(static_cast<double>(c.full) / static_cast<double>(c.half), 2.0, 0.15);
  }
}

TEST(BenchData, EveryVoucherBalancesOnLeavesAndTheSeedFixesTheMonth) {
  const bench::Month m = bench::makeMonth(small());
  ASSERT_EQ(m.chart.size(), static_cast<size_t>(small().accounts()));
  ASSERT_EQ(m.lines.size(), static_cast<size_t>(small().lines()));
  std::set<std::string> leaves;
  for (const auto& a : m.chart)
    if (a.leaf) leaves.insert(a.code);
  EXPECT_EQ(leaves.size(), 12u);
  std::map<int, long long> balance;
  for (const auto& l : m.lines) {
    EXPECT_TRUE(leaves.count(l.account)) << l.account;
    EXPECT_TRUE((l.debitCents > 0) != (l.creditCents > 0));
    EXPECT_GE(l.day, 1);
    EXPECT_LE(l.day, 31);
    balance[l.number] += l.debitCents - l.creditCents;
  }
  EXPECT_EQ(balance.size(), 25u);
  for (const auto& [number, b] : balance) EXPECT_EQ(b, 0) << "voucher " << number;
  const bench::Month again = bench::makeMonth(small());
  EXPECT_EQ(again.totalCents(), m.totalCents());
  EXPECT_EQ(again.lines.back().account, m.lines.back().account);
}

TEST(BenchData, TheLedgerJournalHasOneTransactionAVoucher) {
  const bench::Month m = bench::makeMonth(small());
  const std::string j = bench::ledgerJournal(m);
  size_t transactions = 0, postings = 0;
  for (size_t at = 0; (at = j.find('\n', at)) != std::string::npos; ++at) {
    const size_t start = j.rfind('\n', at - 1);
    const std::string line = j.substr(start == std::string::npos ? 0 : start + 1, at - (start == std::string::npos ? 0 : start + 1));
    if (line.rfind("2009/03/", 0) == 0) ++transactions;
    if (line.rfind("    科目:", 0) == 0) ++postings;
  }
  EXPECT_EQ(transactions, 25u);
  EXPECT_EQ(postings, m.lines.size());
  EXPECT_NE(j.find("    科目:" + m.lines[0].account.substr(0, 4) + ":" + m.lines[0].account.substr(0, 6) + ":" +
                   m.lines[0].account + "  "),
            std::string::npos);
}

class BenchCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    month = bench::makeMonth(small());
    {
      CurrentDir here(books.path());
      bench::writeBooks(month);
    }
  }
  // A command run on a fresh copy of the books.
  bench::Result run(bench::Result (*command)(const bench::Month&), const std::string& from) {
    TempDir copy;
    std::filesystem::copy(from, copy.path(), std::filesystem::copy_options::recursive);
    CurrentDir here(copy.path());
    return command(month);
  }
  bench::Month month;
  TempDir books;
};

TEST_F(BenchCommands, TheBooksHoldTheMonthAndItsCounts) {
  CurrentDir here(books.path());
  EXPECT_EQ(plat::fileSize(periodFileName("ZH", 2009, 3)),
            static_cast<long long>(month.chart.size()) * ZhRecord::kLength);
  EXPECT_EQ(plat::fileSize(periodFileName("PZ", 2009, 3)),
            static_cast<long long>(month.lines.size()) * PzRecord::kLength);
  plat::FileTable t;
  t.open(1, "财务数据库\\lbfs", LbfsRecord::kLength);
  const LbfsRecord first = LbfsRecord::decode(t.read(1, 1));
  EXPECT_EQ(first.nextAccountRecord, static_cast<int>(month.chart.size()) + 1);
  EXPECT_EQ(first.nextVoucherRecord, static_cast<int>(month.lines.size()) + 1);
}

// A voucher entered on the benchmark's books takes the number after the month's last
// one: the books propose none that a voucher already has.
TEST_F(BenchCommands, TheVoucherWindowProposesAFreeNumber) {
  CurrentDir here(books.path());
  std::set<int> taken;
  for (const auto& l : month.lines) taken.insert(l.number);
  bench::Session s;
  s.menu("cd21");
  ASSERT_EQ(s.shown(), "qor4");
  s.user.retype("qor4.wb1", "31");
  s.user.key("qor4.wb1", plat::kKeyReturn);
  const int proposed = std::stoi(s.user.text("qor4.wb3"));
  EXPECT_EQ(proposed, *taken.rbegin() + 1);
  EXPECT_FALSE(taken.count(proposed)) << proposed;
}

TEST_F(BenchCommands, EachCommandPassesItsCheck) {
  // The first posting is checked on the books it posted; the others, the correction
  // posted again among them, run on posted books.
  TempDir posted;
  std::filesystem::copy(books.path(), posted.path(), std::filesystem::copy_options::recursive);
  {
    CurrentDir here(posted.path());
    const bench::Result r = bench::firstPosting(month);
    EXPECT_TRUE(r.ok) << r.note;
  }
  struct Case {
    const char* name;
    bench::Result (*command)(const bench::Month&);
  };
  const Case cases[] = {{"posting a correction", bench::postMonth},
                        {"close", bench::closeMonth},
                        {"detail ledger", bench::busiestDetailLedger},
                        {"detail ledger printed", bench::busiestDetailLedgerPrinted},
                        {"detail 打印全部", bench::printAllDetailLedgers},
                        {"general 打印全部", bench::printAllGeneralLedgers},
                        {"browser", bench::voucherBrowser},
                        {"inventory processing", bench::inventoryProcessing},
                        {"inventory detail table", bench::inventoryDetailTable},
                        {"payroll computation", bench::payrollComputation},
                        {"wage table", bench::wageTable},
                        {"general ledger", bench::busiestGeneralLedger},
                        {"general ledger printed", bench::busiestGeneralLedgerPrinted},
                        {"journal", bench::journal},
                        {"level-one comparison", bench::levelOneComparison},
                        {"detail comparison", bench::detailComparison},
                        {"level-three comparison", bench::levelThreeComparison},
                        {"all-account comparison", bench::allComparison},
                        {"level-one comparison printed", bench::levelOneComparisonPrinted},
                        {"detail comparison printed", bench::detailComparisonPrinted},
                        {"level-three comparison printed", bench::levelThreeComparisonPrinted},
                        {"all-account comparison printed", bench::allComparisonPrinted},
                        {"balance sheet", bench::balanceSheet},
                        {"income statement", bench::incomeStatement},
                        {"audit list", bench::auditList},
                        {"inventory detail table printed", bench::inventoryDetailTablePrinted},
                        {"category summary", bench::categorySummary},
                        {"month sales", bench::monthSales},
                        {"month issues", bench::monthIssues},
                        {"receipt list", bench::receiptList},
                        {"sales list", bench::salesList},
                        {"issue list", bench::issueList},
                        {"stock ledger", bench::stockLedger},
                        {"stock ledger printed", bench::stockLedgerPrinted},
                        {"wage table 2", bench::wageTable2},
                        {"wage table 3", bench::wageTable3},
                        {"wage tables printed", bench::wageTablesPrinted},
                        {"pay slips printed", bench::paySlipsPrinted}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bench::Result r = run(c.command, posted.path());
    EXPECT_TRUE(r.ok) << r.note;
    EXPECT_GE(r.seconds, 0);
  }
}

TEST_F(BenchCommands, EachWindowOpensAndListsTheMonth) {
  for (const auto& [title, r] : bench::openEachWindow(month, books.path(), nullptr)) EXPECT_TRUE(r.ok) << title << ": " << r.note;
}

TEST_F(BenchCommands, AWindowsCheckFailsOnAListThatMissesTheMonth) {
  // The voucher window on books whose last voucher was never written lists one short.
  bench::Month shorter = month;
  shorter.lines.push_back(shorter.lines.back());
  ++shorter.lines.back().number;
  TempDir copy;
  std::filesystem::copy(books.path(), copy.path(), std::filesystem::copy_options::recursive);
  CurrentDir here(copy.path());
  ASSERT_TRUE(bench::firstPosting(month).ok);
  const bench::Result r = bench::openWindow(shorter, bench::windowsOpened().front(), nullptr);
  EXPECT_FALSE(r.ok) << r.note;
  EXPECT_NE(r.note.find("lists " + std::to_string(month.lines.back().number) + " of"), std::string::npos) << r.note;
}

TEST_F(BenchCommands, ThePostingCheckFailsOnBooksThatWereNotPosted) {
  // Closing unposted books leaves the leaves' month amounts at zero: the check
  // that posting's result is compared with sees that.
  CurrentDir here(books.path());
  plat::FileTable t;
  t.open(1, periodFileName("ZH", 2009, 3), ZhRecord::kLength);
  double debit = 0;
  for (size_t i = 1; i <= month.chart.size(); ++i) debit += ZhRecord::decode(t.read(1, static_cast<long>(i))).monthDebit;
  EXPECT_EQ(debit, 0);
  EXPECT_GT(month.totalCents(), 0);
}

}  // namespace
