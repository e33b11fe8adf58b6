// The journal (45): the day window asked in the latest month with the lines before
// the start day folded into the opening, the daily balances, the period totals, the
// repaint inside the window, and the continuous journal of a past month.
#include <gtest/gtest.h>

#include "books_fixture.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// 1001 is a journal account (list position 0 under 45).
std::vector<ZhRecord> journalChart(double openingDebit) {
  std::vector<ZhRecord> c = smallChart();
  c[0] = withOpening(account("1001", "库存现金", " ", "R"), openingDebit, 0);
  return c;
}

std::vector<std::string> row(int month, int day, int number, double debit, double credit, double balance) {
  return {"", std::to_string(month), std::to_string(day), "记", std::to_string(number), stored("摘要", 28), "",
          amount17(debit), amount17(credit), screenBalance(balance)};
}

class BooksJournalTest : public BooksTest {
 protected:
  void SetUp() override { startedBooks(); }
  // The journal of 1001 with the two day answers.
  void journal(const std::string& start, const std::string& end) {
    open("cd45");
    user->input(start);
    user->input(end);
    pick(0);
    const auto& shown = dialogs.shown();
    ASSERT_GE(shown.size(), 2u);
    const auto& first = shown[shown.size() - 2];
    const auto& second = shown.back();
    EXPECT_TRUE(first.inputBox);
    EXPECT_EQ(first.prompt, "日记账起始日？ 无起始日即从月初开始");
    EXPECT_EQ(first.title, "起始日");
    EXPECT_EQ(first.defaultText, "");
    EXPECT_EQ(second.prompt, "日记账截止日？ 无截止日即至期末");
    EXPECT_EQ(second.title, "截止日");
  }
};

TEST_F(BooksJournalTest, LinesBeforeTheStartDayGoIntoTheOpening) {
  setPeriod(1, 2009, 3, journalChart(1000),
            {line(12, "1001", 0, 50, 4), line(3, "1001", 100, 0, 1), line(10, "1001", 300, 0, 3),
             line(5, "1001", 200, 0, 2), line(10, "1122", 9, 0, 5)});
  journal("10", "");
  const Qor5& q = qor5();
  EXPECT_EQ(q.journalStartDay, 10);
  EXPECT_EQ(q.journalEndDay, 33);
  EXPECT_EQ(q.journalFirstRow, 3);
  EXPECT_EQ(qor5().book.openingBalance, 1300);
  EXPECT_EQ(caption("bq28"), "上日结转");
  EXPECT_EQ(caption("bq31"), "(借)      1,300.00");
  EXPECT_EQ(caption("bq11"), amount17(300));
  EXPECT_EQ(caption("bq12"), amount17(50));
  EXPECT_EQ(caption("bq13"), "(借)      1,550.00");
  EXPECT_EQ(caption("bq25"), "");
  EXPECT_EQ(screenRows(), (Rows{row(3, 10, 3, 300, 0, 1600), row(3, 12, 4, 0, 50, 1550)}));
  // The bar stands at the window's first row and cannot run backwards.
  EXPECT_EQ(q.gd.min(), 21);
  EXPECT_EQ(q.gd.value(), 21);
  EXPECT_EQ(q.gd.max(), 21);
  // The totals of the whole book stay those of every line built.
  EXPECT_EQ(q.monthDebitTotal, 600);
  EXPECT_EQ(q.monthCreditTotal, 50);
}

TEST_F(BooksJournalTest, DayAnswersAsTheWindowTakesThem) {
  setPeriod(1, 2009, 3, journalChart(0),
            {line(10, "1001", 1, 0, 1), line(12, "1001", 2, 0, 2), line(13, "1001", 4, 0, 3)});
  struct Case {
    const char* start;
    const char* end;
    int startDay, endDay;
    const char* opening;
    size_t rows;
    double periodDebit;
  };
  const Case cases[] = {
      {"", "", 1, 33, "上月结转", 3, 7},         // the whole month
      {"10", "", 1, 33, "上月结转", 3, 7},       // nothing before day 10: from the first day
      {"10", "5", 1, 33, "上月结转", 3, 7},      // an end before the start: no end day
      {"", "12", 1, 12, "上月结转", 2, 3},       // day 12 shown and counted, day 13 not
      {" 12.5元", "13,5", 12, 13, "上日结转", 2, 6},  // 12.5 rounds to the even 12; "13,5" reads 13
      {"1", "40", 1, 40, "上月结转", 3, 7},      // a start below 2 is 1; an end above 31 stays
      {"32", "99999", 1, 33, "上月结转", 3, 7},  // out of range: the first day, no end day
      {"abc", "x", 1, 33, "上月结转", 3, 7},     // no number reads as 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " / " + c.end);
    journal(c.start, c.end);
    const Qor5& q = qor5();
    EXPECT_EQ(q.journalStartDay, c.startDay);
    EXPECT_EQ(q.journalEndDay, c.endDay);
    EXPECT_EQ(caption("bq28"), c.opening);
    EXPECT_EQ(screenRows().size(), c.rows);
    EXPECT_EQ(q.periodDebitTotal, c.periodDebit);
    endProgram();
  }
}

TEST_F(BooksJournalTest, OnlyTheLastLineOfADayShowsItsBalance) {
  setPeriod(1, 2009, 3, journalChart(0),
            {line(4, "1001", 1, 0, 1), line(4, "1001", 2, 0, 2), line(4, "1001", 3, 0, 3), line(7, "1001", 4, 0, 4)});
  journal("", "");
  EXPECT_EQ(screenRows(), (Rows{row(3, 4, 1, 1, 0, 0), row(3, 4, 2, 2, 0, 0), row(3, 4, 3, 3, 0, 6),
                               row(3, 7, 4, 4, 0, 10)}));
  EXPECT_EQ(qor5().bookRowDay.at(5), 0);
  EXPECT_EQ(qor5().bookRowPeriodMonth.at(5), 0);
}

TEST_F(BooksJournalTest, TheRepaintShowsOnlyTheDayWindow) {
  std::vector<PzRecord> lines;
  int n = 0;
  for (int d = 1; d <= 9; ++d) lines.push_back(line(d, "1001", 1, 0, ++n));
  for (int d = 10; d <= 12; ++d)
    for (int k = 0; k < 6; ++k) lines.push_back(line(d, "1001", 10, 0, ++n));
  for (int d = 13; d <= 15; ++d) lines.push_back(line(d, "1001", 100, 0, ++n));
  setPeriod(1, 2009, 3, journalChart(0), lines);
  journal("10", "12");
  const Qor5& q = qor5();
  ASSERT_EQ(q.journalFirstRow, 10);
  EXPECT_EQ(q.gd.min(), 28);
  EXPECT_EQ(q.gd.max(), 30);
  EXPECT_EQ(screenRows().size(), 18u);  // the window's 18 lines, the later days left out
  EXPECT_EQ(caption("bq11"), amount17(180));
  user->scroll("qor5.gd", 30);
  // From book row 12 on: the window's rows 12 to 27, packed; rows 28 to 30 (days 13
  // to 15) are left out.
  const Rows shown = screenRows();
  ASSERT_EQ(shown.size(), 16u);
  EXPECT_EQ(shown.front()[4], "12");
  EXPECT_EQ(shown.back()[2], "12");
}

// A line dated in the month before is shown by the first page and counted in the
// totals; scrolling away and back shows it again. The repaint stops at the end day as
// the first page does.
TEST_F(BooksJournalTest, ALineOfThePreviousMonthStaysOnTheScreenOnRepaint) {
  std::vector<PzRecord> lines{line(28, "1001", 5, 0, 99, "摘要", 2)};
  for (int d = 1; d <= 25; ++d) lines.push_back(line(d, "1001", 1, 0, d));
  setPeriod(1, 2009, 3, journalChart(0), lines);
  struct Case {
    const char* end;
    double debit;
    size_t rowsAtTheEnd;  // book rows 8 to 26 hold days 7 to 25
    const char* lastDay;
  };
  const Case cases[] = {{"", 30, 19, "25"}, {"20", 25, 14, "20"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    journal("", c.end);
    const Rows first = screenRows();
    ASSERT_EQ(first.size(), 19u);
    EXPECT_EQ(first[0], row(2, 28, 99, 5, 0, 5));  // the build's first page shows it
    EXPECT_EQ(caption("bq11"), amount17(c.debit));  // and the totals count it
    user->scroll("qor5.gd", 26);
    const Rows last = screenRows();
    ASSERT_EQ(last.size(), c.rowsAtTheEnd);
    EXPECT_EQ(last.front()[2], "7");
    EXPECT_EQ(last.back()[2], c.lastDay);
    user->scroll("qor5.gd", 19);
    EXPECT_EQ(screenRows(), first);
    endProgram();
  }
}

TEST_F(BooksJournalTest, APastMonthIsShownWholeWithoutQuestions) {
  setPeriod(1, 2009, 3, journalChart(100), {line(3, "1001", 100, 0, 1), line(20, "1001", 0, 30, 2)});
  setPeriod(2, 2009, 4, journalChart(170), {line(2, "1001", 1, 0, 1)});
  run();
  chooseMonth(0, false);
  menu("cd45");
  const size_t before = dialogs.shown().size();
  pick(0);
  EXPECT_EQ(dialogs.shown().size(), before);
  EXPECT_EQ(caption("bq28"), "上月结转");
  EXPECT_EQ(screenRows(), (Rows{row(3, 3, 1, 100, 0, 200), row(3, 20, 2, 0, 30, 170)}));
  EXPECT_EQ(caption("bq13"), "(借)        170.00");
}

TEST_F(BooksJournalTest, ContinuousJournalRunsOnAndTotalsEveryLine) {
  setPeriod(1, 2009, 3, journalChart(100), {line(3, "1001", 100, 0, 1), line(20, "1001", 0, 30, 2)});
  setPeriod(2, 2009, 4, journalChart(170), {line(20, "1001", 1, 0, 1), line(20, "1001", 2, 0, 2)});
  setPeriod(3, 2009, 5, journalChart(173), {});
  run();
  chooseMonth(0, true);
  menu("cd45");
  pick(0);
  // Day 20 of March and day 20 of April are different days: the last March line
  // keeps the month-end balance.
  EXPECT_EQ(screenRows(), (Rows{row(3, 3, 1, 100, 0, 200), row(3, 20, 2, 0, 30, 170), row(4, 20, 1, 1, 0, 0),
                               row(4, 20, 2, 2, 0, 173)}));
  EXPECT_EQ(caption("bq28"), "上月结转");
  EXPECT_EQ(caption("bq31"), "(借)        100.00");
  EXPECT_EQ(caption("bq11"), amount17(103));
  EXPECT_EQ(caption("bq12"), amount17(30));
  EXPECT_EQ(caption("bq13"), "(借)        173.00");
  EXPECT_EQ(state().accountingMonth, 3);
  EXPECT_EQ(state().pzPath, kPz3);
  // May was walked without a voucher file of its own, and none was made.
  EXPECT_FALSE(plat::fileExists("财务数据库\\PZ2009.5"));
}

TEST_F(BooksJournalTest, OtherBooksResetTheDayWindowWhenTheyRepaint) {
  std::vector<PzRecord> lines;
  for (int d = 1; d <= 25; ++d) lines.push_back(line(d, "1122", 1, 0, d));
  std::vector<ZhRecord> chart = journalChart(0);
  setPeriod(1, 2009, 3, chart, lines);
  journal("10", "12");
  EXPECT_EQ(qor5().journalStartDay, 1);  // no line of 1001 before the 10th
  user->click("qor5.an2");
  user->click("qor5.an3");
  menu("cd44");
  pick(3);  // 1122
  user->scroll("qor5.gd", 21);
  EXPECT_EQ(qor5().journalStartDay, 1);
  EXPECT_EQ(qor5().journalEndDay, 31);
}

}  // namespace
