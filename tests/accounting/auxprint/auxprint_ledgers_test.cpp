// The printed unit ledger (412) and item ledger (414) from the print button: first
// page head, rows with month-end balances or month totals, the rules after every
// fifth line, the page break with its carried and brought-forward lines, the closing
// line; and the answer No.
#include <gtest/gtest.h>

#include "auxprint_fixture.h"
#include "platform/dialogs.h"

namespace {

using Lines = std::vector<std::string>;

// Wraps a line for unit ledger 412: summary "往来", tag "x", and unit code "01" unless given. "01"
// is the unit that pick(0) prints.
PzRecord unitLine(int day, const std::string& account, double debit, double credit, int number,
                  const std::string& unitCode = "01") {
  return managedLine(line(day, account, debit, credit, number, "往来"), "x", unitCode);
}
// Wraps a line for item ledger 414: summary "费用", tag "z", item "A1". These are the rows the A1
// item ledger prints.
PzRecord itemLine(int day, const std::string& account, double debit, double credit, int number) {
  return managedLine(line(day, account, debit, credit, number, "费用"), "z", "A1");
}

const std::string kSummaryUnit = "往来     ";  // the first 7 characters of the stored summary
const std::string kSummaryItem = "费用     ";

// Builds the nine lines that open each page: the title line between blank lines, the subject line
// with the fixed labels at columns 89 and 113, then the column captions between two rules.
Lines head(const std::string& title, const std::string& subjectLine) {
  return {"0: ", "0: ", "4600:" + title + "[16b]", "0: ", "0: ",
          joined({at(11, subjectLine), at(89, "单位：元"), at(113, "第    页")}), "RULE",
          joined({at(11, "  日期"), at(21, "凭证类别  编号"), at(38, "摘要         发生账户"), at(70, "借方金额"),
                  at(87, "贷方金额"), at(106, "余  额")}),
          "RULE"};
}

// A row line: the amounts given (0 = left out) and either the balance or the closing blank.
std::string row(const std::string& date, int number, const std::string& summary, const std::string& account,
                double debit, double credit, const double* balance) {
  // Places the fields at fixed columns: date at 11, voucher type at 22, number with a space on
  // each side at 29, summary at 35.
  std::vector<std::string> items{at(11, date), at(22, "记"), at(29, " " + std::to_string(number) + " "),
                                 at(35, summary)};
  if (!account.empty()) items.push_back(at(50, account));
  // Sets the column of the closing blank for a row without a balance. It is 64 after the account,
  // 83 after a debit and 100 after a credit; when both amounts are set, the credit's 100 wins.
  int end = 50 + 14;
  if (debit != 0) {
    items.push_back(at(67, amt(debit)));
    end = 83;
  }
  if (credit != 0) {
    items.push_back(at(84, amt(credit)));
    end = 100;
  }
  // Only a row given a balance prints it at column 101. Any other row ends with the blank at the
  // column chosen above.
  items.push_back(balance ? at(101, bal(*balance)) : at(end, " "));
  return joined(items);
}

// Builds a carried, brought-forward, month or cumulative line. Zero amounts are left out as in
// row(), but the balance is always printed. Column 41 is used for 合计, 过次页 and 承前页; column 38 for
// 本月合计 and 累计.
std::string total(int column, const std::string& label, double debit, double credit, double balance) {
  std::vector<std::string> items{at(column, label)};
  if (debit != 0) items.push_back(at(67, amt(debit)));
  if (credit != 0) items.push_back(at(84, amt(credit)));
  items.push_back(at(101, bal(balance)));
  return joined(items);
}

// Concatenates two line lists, so an expected page reads head(...) + Lines{...}.
Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// November 2009 to March 2010, February without lines.
class AuxLedgerPrintTest : public AuxPrintTest {
 protected:
  // Books start in 2009.11. Unit 01 opens at 1000, item A1 under 660201 opens with 300 and 100,
  // and unit 02 opens at 0.
  void SetUp() override {
    startedBooks("2009.11");
    setManagement(2009, 11,
                  {item(unit("01", "华东公司", 1000), "A1", "办公用品", "660201", 300, 100), unit("02", "张三", 0)},
                  2, 1);
  }
  void fiveMonths() {
    setPeriod(1, 2009, 11, smallChart(),
              {unitLine(3, "1122", 500, 0, 1), unitLine(5, "2202", 0, 200, 2), unitLine(8, "1122", 9, 0, 4, "02"),
               itemLine(9, "660201", 40, 0, 5), itemLine(12, "660201", 0, 15, 6), unitLine(10, "9999", 1, 0, 7)});
    setPeriod(2, 2009, 12, smallChart(), {unitLine(2, "1122", 100, 0, 1), itemLine(3, "660201", 7, 0, 2)});
    setPeriod(3, 2010, 1, smallChart(), {unitLine(4, "1122", 0, 300, 1), itemLine(4, "660201", 5, 0, 2)});
    setPeriod(4, 2010, 2, smallChart(), {}, true);
    setPeriod(5, 2010, 3, smallChart(), {unitLine(1, "1122", 1, 0, 1)});
  }
};

TEST_F(AuxLedgerPrintTest, UnitLedgerOverSeveralMonths) {
  fiveMonths();
  run();
  chooseMonth(0, true);
  menu("cd412");
  pick(0);
  pressPrint(plat::vbYes);

  ASSERT_EQ(printer.jobs().size(), 1u);
  EXPECT_TRUE(printer.jobs()[0].ended);
  EXPECT_EQ(printer.jobs()[0].title, "应收应付辅助账");
  ASSERT_EQ(pageCount(0), 1u);
  // Month-end balances are 1000 + 500 - 200 + 1 = 1301, then + 100 = 1401, then - 300 = 1101.
  // February has no row, and + 1 gives 1102. The rows total 602 debit and 500 credit. A RULE
  // follows the fifth row and another comes before the total.
  const double nov = 1301, dec = 1401, jan = 1101, mar = 1102;
  const Lines expected =
      head("应收应付辅助账", "单位：01   华东公司        ") +
      Lines{joined({at(11, "2009.11"), at(37, "月初余额"), at(101, bal(1000))}), "RULE",
            row("2009.11.3", 1, kSummaryUnit, "应收账款", 500, 0, nullptr),
            row("2009.11.5", 2, kSummaryUnit, "应付账款", 0, 200, nullptr),
            row("2009.11.10", 7, kSummaryUnit, "", 1, 0, &nov),
            row("2009.12.2", 1, kSummaryUnit, "应收账款", 100, 0, &dec),
            row("2010.1.4", 1, kSummaryUnit, "应收账款", 0, 300, &jan), "RULE",
            row("2010.3.1", 1, kSummaryUnit, "应收账款", 1, 0, &mar), "RULE",
            total(41, "合  计", 602, 500, 1102)};
  EXPECT_EQ(flowLines(0, 0), expected);
}

// November 2009 joined up to November 2010, the unit having lines in the two
// Novembers only: the same month number a year later is another month, and each of
// the two gets its balance.
TEST_F(AuxLedgerPrintTest, SameMonthOfTheNextYearGetsItsOwnBalance) {
  setPeriod(1, 2009, 11, smallChart(), {unitLine(3, "1122", 500, 0, 1)});
  for (int p = 2; p <= 12; ++p) {
    // Maps periods 2 to 12 onto December 2009 through October 2010, all empty. For example, p = 2
    // gives (10 + 1) % 12 + 1 = 12, and p = 3 gives 1.
    const int month = (10 + p - 1) % 12 + 1;
    setPeriod(p, month >= 11 ? 2009 : 2010, month, smallChart(), {}, true);
  }
  setPeriod(13, 2010, 11, smallChart(), {unitLine(6, "1122", 0, 200, 1)});
  run();
  chooseMonth(0, true);
  menu("cd412");
  pick(0);
  pressPrint(plat::vbYes);

  ASSERT_EQ(pageCount(0), 1u);
  // The balances are 1000 + 500 = 1500 after November 2009 and 1500 - 200 = 1300 after November
  // 2010.
  const double nov2009 = 1500, nov2010 = 1300;
  const Lines expected =
      head("应收应付辅助账", "单位：01   华东公司        ") +
      Lines{joined({at(11, "2009.11"), at(37, "月初余额"), at(101, bal(1000))}), "RULE",
            row("2009.11.3", 1, kSummaryUnit, "应收账款", 500, 0, &nov2009),
            row("2010.11.6", 1, kSummaryUnit, "应收账款", 0, 200, &nov2010), "RULE",
            total(41, "合  计", 500, 200, 1300)};
  EXPECT_EQ(flowLines(0, 0), expected);
}

TEST_F(AuxLedgerPrintTest, AnswerNoPrintsNothing) {
  fiveMonths();
  run();
  chooseMonth(0, false);
  menu("cd412");
  pick(0);
  // Sets printAllIndex to 7 before answering No. Finding 7 afterwards shows the No path never
  // touched it.
  qor5().printAllIndex = 7;
  pressPrint(plat::vbNo);
  EXPECT_TRUE(printer.jobs().empty());
  EXPECT_EQ(qor5().printAllIndex, 7);
}

TEST_F(AuxLedgerPrintTest, EmptyUnitLedgerIsHeadAndTotal) {
  // Only unit 02 has a line, so unit 01's ledger is just its opening line and a total keeping the
  // balance at 1000.
  setPeriod(1, 2009, 11, smallChart(), {unitLine(8, "1122", 9, 0, 4, "02")});
  run();
  menu("cd412");
  pick(0);
  pressPrint(plat::vbYes);
  ASSERT_EQ(pageCount(0), 1u);
  const Lines expected = head("应收应付辅助账", "单位：01   华东公司        ") +
                         Lines{joined({at(11, "2009.11"), at(37, "月初余额"), at(101, bal(1000))}), "RULE",
                               total(41, "合  计", 0, 0, 1000)};
  EXPECT_EQ(flowLines(0, 0), expected);
}

TEST_F(AuxLedgerPrintTest, CutTextsBlankAmountsAndACreditBalance) {
  setPeriod(1, 2009, 11, smallChart(),
            {managedLine(line(1, "1122", 0.004, 0, 1, "ABCDEFGHIJ", 0, "转账凭证"), "x", "01"),
             unitLine(2, "1122", 0, 1500, 2)});
  run();
  menu("cd412");
  pick(0);
  pressPrint(plat::vbYes);
  const Lines lines = flowLines(0, 0);
  // Fifteen lines: the nine-line head, the opening and its rule, two rows, the rule and the total.
  ASSERT_EQ(lines.size(), 15u);
  // Nothing of 0.004 is printed or added; the month's last row carries the balance.
  EXPECT_EQ(lines[11], joined({at(11, "2009.11.1"), at(22, "转账凭"), at(29, " 1 "), at(35, "ABCDEFG"),
                               at(50, "应收账款"), at(58, " ")}));
  // Shows a credit balance: 1000 - 1500 leaves 500, printed with (贷).
  EXPECT_EQ(lines[12], joined({at(11, "2009.11.2"), at(22, "记"), at(29, " 2 "), at(35, kSummaryUnit),
                               at(50, "应收账款"), at(84, amt(1500)), at(101, "          500.00(贷)")}));
  EXPECT_EQ(lines[13], "RULE");
  EXPECT_EQ(lines[14], joined({at(41, "合  计"), at(84, amt(1500)), at(101, "          500.00(贷)")}));
  EXPECT_EQ(qor5().runningDebit, 0);
}

// Pages of the unit ledger: 50 rows fill a page, the last row never starts a page alone.
TEST_F(AuxLedgerPrintTest, UnitLedgerPageBreaks) {
  struct Case {
    int rows;
    size_t pages;
  };
  // Checks that 50 and 51 rows fit one page, while 52 rows make a second page.
  for (const Case c : {Case{50, 1}, Case{51, 1}, Case{52, 2}}) {
    SCOPED_TRACE(c.rows);
    std::vector<PzRecord> lines;
    for (int k = 1; k <= c.rows; ++k) lines.push_back(unitLine(1 + (k - 1) / 2, "1122", 1, 0, k));
    setPeriod(1, 2009, 11, smallChart(), lines);
    run();
    // Clears the printer so each case counts only its own job.
    printer.clear();
    menu("cd412");
    pick(0);
    pressPrint(plat::vbYes);
    ASSERT_EQ(printer.jobs().size(), 1u);
    ASSERT_EQ(pageCount(0), c.pages);
    const Lines first = flowLines(0, 0);
    if (c.pages == 1) {
      // Head, opening and its rule, the rows with a rule after every fifth, the total.
      const size_t rules = static_cast<size_t>(c.rows / 5) + (c.rows % 5 ? 1 : 0);
      EXPECT_EQ(first.size(), 11 + static_cast<size_t>(c.rows) + rules + 1);
      EXPECT_EQ(first.back(), total(41, "合  计", c.rows, 0, 1000 + c.rows));
      continue;
    }
    // Seventy-three lines: 11 fixed lines, 50 rows and 10 rules make 71, followed by the carried
    // line and its rule. The carried line holds 50 debits and a balance of 1050.
    ASSERT_EQ(first.size(), 73u);
    EXPECT_EQ(first[70], "RULE");
    EXPECT_EQ(first[71], total(41, "过次页", 50, 0, 1050));
    EXPECT_EQ(first[72], "RULE");
    const double last = 1052;
    // The second page opens with the brought-forward line repeating 1050. Only the last row shows
    // its balance, 1052, and the total counts all 52 rows.
    const Lines expected = head("应收应付辅助账", "单位：01  华东公司        ") +
                           Lines{total(41, "承前页", 50, 0, 1050), "RULE",
                                 row("2009.11.26", 51, kSummaryUnit, "应收账款", 1, 0, nullptr),
                                 row("2009.11.26", 52, kSummaryUnit, "应收账款", 1, 0, &last), "RULE",
                                 total(41, "合  计", 52, 0, 1052)};
    EXPECT_EQ(flowLines(0, 1), expected);
  }
}

// Runs the same steps through menu cd414, the item ledger, which prints month totals instead of
// month-end balances.
TEST_F(AuxLedgerPrintTest, ItemLedgerMonthTotalsAndCumulative) {
  fiveMonths();
  run();
  chooseMonth(0, true);
  menu("cd414");
  pick(0);
  pressPrint(plat::vbYes);
  ASSERT_EQ(printer.jobs().size(), 1u);
  EXPECT_EQ(printer.jobs()[0].title, "费用损益辅助账");
  ASSERT_EQ(pageCount(0), 1u);
  // Opening 300 - 100; November 40 - 15, December 7; the year stops before January.
  const Lines expected =
      head("费用损益辅助账", "项目：A1   办公费-办公用品        ") +
      Lines{joined({at(11, "2009.11"), at(37, "月初余额"), at(101, bal(200))}), "RULE",
            row("2009.11.9", 5, kSummaryItem, "办公费", 40, 0, nullptr),
            row("2009.11.12", 6, kSummaryItem, "办公费", 0, 15, nullptr),
            total(38, "本月合计", 40, 15, 225),
            row("2009.12.3", 2, kSummaryItem, "办公费", 7, 0, nullptr),
            total(38, "本月合计", 7, 0, 232), "RULE",
            total(38, "累    计", 347, 115, 232)};
  // The cumulative line adds the opening to both months: 300 + 40 + 7 = 347 debit and 100 + 15 =
  // 115 credit.
  EXPECT_EQ(flowLines(0, 0), expected);
}

TEST_F(AuxLedgerPrintTest, ItemLedgerPageBreakCarriesThePrintedRowsOnly) {
  std::vector<PzRecord> lines;
  // Builds 52 debits of 2, two per day.
  for (int k = 1; k <= 52; ++k) lines.push_back(itemLine(1 + (k - 1) / 2, "660201", 2, 0, k));
  setPeriod(1, 2009, 11, smallChart(), lines);
  run();
  menu("cd414");
  pick(0);
  pressPrint(plat::vbYes);
  ASSERT_EQ(pageCount(0), 2u);
  const Lines first = flowLines(0, 0);
  ASSERT_EQ(first.size(), 73u);
  // The carried line holds the 50 printed rows: 50 × 2 = 100, with a balance of 200 + 100 = 300.
  EXPECT_EQ(first[71], total(41, "过次页", 100, 0, 300));
  const Lines second = flowLines(0, 1);
  const double last = 304;
  // The month total still counts all 52 rows: 104, with a balance of 304. The cumulative line is
  // 300 + 104 = 404 debit against the opening credit of 100.
  const Lines expected = head("费用损益辅助账", "单位：A1  办公费-办公用品        ") +
                         Lines{total(41, "承前页", 100, 0, 300), "RULE",
                               row("2009.11.26", 51, kSummaryItem, "办公费", 2, 0, nullptr),
                               row("2009.11.26", 52, kSummaryItem, "办公费", 2, 0, nullptr),
                               total(38, "本月合计", 104, 0, last), "RULE",
                               total(38, "累    计", 404, 100, 304)};
  EXPECT_EQ(second, expected);
}

}  // namespace
