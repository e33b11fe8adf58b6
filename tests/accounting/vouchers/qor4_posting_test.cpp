// Posting, as leaving the voucher window runs it after a change: month amounts and
// closing balances of the leaves, rolled up into every ancestor of a three-level
// chart, the management flags kept, the lines linked in date order, and lines that no
// leaf takes reported instead of dropped.
#include "accounting/vouchers/qor4_fixture.h"

#include <cstring>

#include "accounting/books/qor5.h"
#include "platform/dialogs.h"

namespace {

PzRecord posted(int number, const std::string& code, double debit, double credit, int day, int month) {
  PzRecord p = voucherLine(code, debit, credit);
  p.voucherNumber = static_cast<std::int16_t>(number);
  p.voucherDay = static_cast<std::int16_t>(day);
  p.voucherMonth = static_cast<std::int16_t>(month);
  return p;
}

class Qor4PostingTest : public Qor4Test {
 protected:
  void SetUp() override {
    Qor4Test::SetUp();
    std::vector<ZhRecord> chart = smallChart();
    chart[0] = withOpening(chart[0], 500, 0);          // 1001
    chart[1] = withOpening(chart[1], 7, 7);            // 1002: replaced by its accounts' sum
    chart[2] = withOpening(chart[2], 100, 0);          // 100201
    chart[4] = withOpening(chart[4], 300, 0);          // 10020201
    chart[5] = withOpening(chart[5], 200, 0);          // 10020202
    chart[7] = withOpening(chart[7], 0, 1100);         // 2202
    chart[10] = withClosing(withMonth(chart[10], 9, 9), 1, 0);  // 660202: stale amounts
    installChart(chart);
  }
  // A voucher loaded and saved as it is: a change that makes leaving post.
  void resaveAndLeave(int entry = 0) {
    open();
    user->pick("qor4.Li1", entry);
    user->answer(plat::vbYes);
    save();
    user->click("qor4.an3");
  }
  struct Amounts {
    double od, oc, md, mc, cd, cc;
  };
  static Amounts amounts(const ZhRecord& z) {
    return {z.openingDebit, z.openingCredit, z.monthDebit, z.monthCredit, z.closingDebit, z.closingCredit};
  }
};

TEST_F(Qor4PostingTest, LinesAreSummedIntoLeavesAndRolledUpToEveryAncestor) {
  auto blanked = posted(0, "", 0, 0, 0, 0);
  blanked.setText(blanked.voucherCategory, "");
  installVoucherLines({posted(2, "1001", 50, 0, 10, 3), posted(2, "10020201", 0, 50, 10, 3),
                       posted(1, "10020202", 30, 0, 10, 3), posted(1, "2202", 0, 30, 10, 3),
                       posted(5, "660201", 20, 0, 3, 2), posted(5, "1001", 0, 20, 3, 2),
                       posted(3, "100201", 10, 0, 3, 0), posted(3, "1122", 0, 10, 3, 0), blanked});
  // The blanked record, left by a run that ended before leaving the window, is taken
  // out at the start: voucher 1 is the first entry, and the blank books nothing.
  resaveAndLeave(0);
  EXPECT_EQ(lbfs(1).nextVoucherRecord, 9);
  EXPECT_EQ(recordBytes(kPz3, PzRecord::kLength, 9), std::string(PzRecord::kLength, '\0'));  // beyond the count

  const auto chart = readChart();
  ASSERT_EQ(chart.size(), 11u);
  struct Expected {
    const char* code;
    Amounts a;
  };
  const Expected expected[] = {
      {"1001", {500, 0, 50, 20, 530, 0}},       {"1002", {600, 0, 40, 50, 590, 0}},
      {"100201", {100, 0, 10, 0, 110, 0}},      {"100202", {500, 0, 30, 50, 480, 0}},
      {"10020201", {300, 0, 0, 50, 250, 0}},    {"10020202", {200, 0, 30, 0, 230, 0}},
      {"1122", {0, 0, 0, 10, 0, 10}},           {"2202", {0, 1100, 0, 30, 0, 1130}},
      {"6602", {0, 0, 20, 0, 20, 0}},           {"660201", {0, 0, 20, 0, 20, 0}},
      {"660202", {0, 0, 0, 0, 0, 0}}};
  for (size_t i = 0; i < chart.size(); ++i) {
    EXPECT_EQ(plat::trim(chart[i].accountCode), expected[i].code);
    const Amounts got = amounts(chart[i]), want = expected[i].a;
    EXPECT_EQ(got.od, want.od) << expected[i].code;
    EXPECT_EQ(got.oc, want.oc) << expected[i].code;
    EXPECT_EQ(got.md, want.md) << expected[i].code;
    EXPECT_EQ(got.mc, want.mc) << expected[i].code;
    EXPECT_EQ(got.cd, want.cd) << expected[i].code;
    EXPECT_EQ(got.cc, want.cc) << expected[i].code;
  }
  // A zero net is written as plain zeros on both sides.
  EXPECT_EQ(recordBytes(kZh3, ZhRecord::kLength, 11).substr(78, 16), std::string(16, '\0'));
  // The flags are as they were; no "Q" mark is left behind.
  for (size_t i = 0; i < chart.size(); ++i)
    EXPECT_EQ(chart[i].managementFlag, smallChart()[i].managementFlag) << i;

  // Date order: the previous month first, then by day, number and record.
  std::vector<int> links;
  for (const PzRecord& p : pz()) links.push_back(p.dateOrderLink);
  EXPECT_EQ(links, (std::vector<int>{5, 6, 7, 8, 3, 4, 1, 2, 0}));
}

TEST_F(Qor4PostingTest, PostingAgainWritesTheSameFiles) {
  installVoucherLines({posted(1, "1001", 12.34, 0, 4, 3), posted(1, "2202", 0, 12.34, 4, 3),
                       posted(2, "660201", 8, 0, 2, 3), posted(2, "100201", 0, 8, 2, 3)});
  resaveAndLeave();
  const std::string zh = fileBytes(kZh3), pzBytes = fileBytes(kPz3);
  resaveAndLeave();
  EXPECT_EQ(fileBytes(kZh3), zh);
  EXPECT_EQ(fileBytes(kPz3), pzBytes);
  EXPECT_EQ(pz()[0].dateOrderLink, 3);
}

TEST_F(Qor4PostingTest, LinesOnAnAccountThatIsNoLeafAreReportedNotDropped) {
  installVoucherLines({posted(1, "1001", 5, 0, 4, 3), posted(1, "2202", 0, 5, 4, 3),
                       posted(7, "1002", 40, 0, 4, 3), posted(7, "2202", 0, 40, 4, 3),
                       posted(8, "9999", 3, 0, 4, 3), posted(8, "1001", 0, 3, 4, 3)});
  open();
  user->pick("qor4.Li1", 0);
  user->answer(plat::vbYes);
  save();
  user->answer(plat::vbOK);
  user->click("qor4.an3");
  user->expectMsgBox(std::string(Qor4::kUnbookedReport) + "7号，8号", "记账");
  EXPECT_EQ(dialogs.lastMsgBox()->style, plat::vbOKOnly + plat::vbExclamation);
  // The lines stay in the file, linked like the others, and every other line is booked.
  const auto lines = pz();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(plat::trim(lines[2].accountCode), "1002");
  EXPECT_NE(lines[4].dateOrderLink, 0);
  const auto chart = readChart();
  EXPECT_EQ(chart[0].monthCredit, 3);       // 1001
  EXPECT_EQ(chart[7].monthCredit, 45);      // 2202
  EXPECT_EQ(chart[1].monthDebit, 0);        // 1002 takes only its accounts' sums
  EXPECT_EQ(listEntries("qor4.hm3"), (std::vector<std::string>{"2", "3", "4", "5", "6"}));
}

// The program ended while the voucher window was open: the saved lines were never
// posted and carry no date-order link. The next start posts them before any book is
// shown, writing what leaving the window would have written.
TEST_F(Qor4PostingTest, LinesLeftUnpostedAreBookedAtTheNextStart) {
  open();
  begin("4");
  line("a", "1001", "12.34");
  line("b", "2202", "", "12.34");
  save();
  user->retype("qor4.wb1", "2");
  user->key("qor4.wb1", plat::kKeyReturn);
  user->key("qor4.wb3", plat::kKeyReturn);
  line("c", "660201", "8");
  line("d", "100201", "", "8");
  save();
  const std::string unpostedChart = fileBytes(kZh3);
  endProgram();
  ASSERT_EQ(pz().size(), 4u);
  for (const PzRecord& p : pz()) EXPECT_EQ(p.dateOrderLink, 0);
  EXPECT_EQ(readChart()[0].closingDebit, 0);

  run();
  std::vector<int> links;
  for (const PzRecord& p : pz()) links.push_back(p.dateOrderLink);
  EXPECT_EQ(links, (std::vector<int>{3, 4, 1, 2}));
  const auto chart = readChart();
  EXPECT_EQ(amounts(chart[0]).md, 12.34);           // 1001
  EXPECT_DOUBLE_EQ(amounts(chart[0]).cd, 512.34);
  EXPECT_DOUBLE_EQ(amounts(chart[7]).cc, 1112.34);  // 2202
  EXPECT_EQ(amounts(chart[8]).cd, 8);               // 6602, rolled up from 660201
  EXPECT_EQ(amounts(chart[2]).cd, 92);              // 100201
  EXPECT_EQ(amounts(chart[1]).cd, 592);             // 1002
  const std::string zh = fileBytes(kZh3), pzBytes = fileBytes(kPz3);
  EXPECT_NE(zh, unpostedChart);

  // The detail ledger of 1001 shows the line.
  menu("cd44");
  user->pick("qor5.bk", 0);
  const Qor5& q = static_cast<Qor5&>(app().form("qor5"));
  EXPECT_EQ(q.bookRowDebit.at(1), 12.34);
  EXPECT_EQ(q.bookRowDay.at(1), 4);

  // A start with nothing left unposted writes nothing.
  endProgram();
  run();
  EXPECT_EQ(fileBytes(kZh3), zh);
  EXPECT_EQ(fileBytes(kPz3), pzBytes);

  // Leaving the window after a change posts the same files.
  endProgram();
  resaveAndLeave(1);
  EXPECT_EQ(fileBytes(kZh3), zh);
  EXPECT_EQ(fileBytes(kPz3), pzBytes);
}

// postChart on its own: a month without lines rebuilds the closing balances from the
// openings and leaves no links.
TEST(Qor4PostChart, AMonthWithoutLinesClosesAtItsOpenings) {
  std::vector<ZhRecord> chart = {withOpening(account("1001", "现金"), 10, 0),
                                 withOpening(account("2202", "应付"), 0, 4),
                                 withMonth(withOpening(account("220201", "甲"), 3, 7), 5, 5)};
  const MonthPosting p = postChart(chart, {}, 4, 3);
  EXPECT_TRUE(p.links.empty());
  EXPECT_TRUE(p.unpostedRecords.empty());
  EXPECT_EQ(p.leaves, (std::vector<long>{1, 3}));
  EXPECT_EQ(chart[0].closingDebit, 10);
  EXPECT_EQ(chart[2].monthDebit, 0);
  EXPECT_EQ(chart[2].closingCredit, 4);
  // The parent takes its account's net opening.
  EXPECT_EQ(chart[1].openingDebit, 0);
  EXPECT_EQ(chart[1].openingCredit, 4);
  EXPECT_EQ(chart[1].closingCredit, 4);
}

}  // namespace
