// The general ledger (42): from the monthly charts, a month row and a year-to-date row
// per month, from the selected month through the following months of the year, and
// the chart file given back to the selected month after every build.
#include <gtest/gtest.h>

#include <filesystem>

#include "books_fixture.h"
#include "common/helpers.h"
#include "platform/files.h"
#include "support/kill_points.h"
#include "support/no_data_file.h"

namespace {

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

// 1002 (list position 1 under 42) with the month's figures.
std::vector<ZhRecord> chartOf1002(double openingDebit, double openingCredit, double monthDebit,
                                  double monthCredit, double priorDebit, double priorCredit) {
  std::vector<ZhRecord> c = smallChart();
  c[1] = withPrior(withMonth(withOpening(c[1], openingDebit, openingCredit), monthDebit, monthCredit),
                   priorDebit, priorCredit);
  return c;
}

Row monthRow(int month, int day, double debit, double credit, double balance) {
  return {"", std::to_string(month), std::to_string(day), " ", " ", Qor5::kMonthMovement, "",
          amount17(debit), amount17(credit), screenBalance(balance)};
}
Row yearRow(double debit, double credit) {
  return {"", "", "", " ", " ", Qor5::kCumulative, "", amount17(debit), amount17(credit), ""};
}

class BooksGeneralTest : public BooksTest {
 protected:
  void SetUp() override {
    startedBooks();
    setPeriod(1, 2009, 3, chartOf1002(0, 1500, 1000, 200, 400, 100));
    setPeriod(2, 2009, 4, chartOf1002(0, 700, 0, 50, 1400, 300));
    setPeriod(3, 2009, 5, chartOf1002(0, 750, 20, 0, 1400, 350));
  }
};

TEST_F(BooksGeneralTest, RunsFromTheSelectedMonthToTheLatest) {
  for (bool continuous : {false, true}) {
    SCOPED_TRACE(continuous);
    run();
    chooseMonth(0, continuous);
    menu("cd42");
    pick(1);
    EXPECT_EQ(screenRows(), (Rows{monthRow(3, 31, 1000, 200, -700), yearRow(1400, 300),
                                 monthRow(4, 30, 0, 50, -750), yearRow(1400, 350),
                                 monthRow(5, 31, 20, 0, -730), yearRow(1420, 350)}));
    EXPECT_EQ(caption("bq14"), "账户名称:");
    EXPECT_EQ(caption("bq32"), "1002 银行存款");
    EXPECT_EQ(caption("bq24"), "3");
    EXPECT_EQ(caption("bq25"), "1");
    EXPECT_EQ(caption("bq28"), "期初余额");
    EXPECT_EQ(caption("bq31"), "(贷)      1,500.00");
    EXPECT_EQ(qor5().book.openingBalance, -1500);
    for (const char* footer : {"bq11", "bq12", "bq13"}) EXPECT_EQ(caption(footer), "") << footer;
    Module1& m = state();
    EXPECT_EQ(m.files.path(kFileZH), kZh3);
    EXPECT_EQ(m.zhPath, kZh3);
    EXPECT_EQ(m.nextAccountRecord, 12);
    EXPECT_EQ(m.accountingMonth, 3);
    endProgram();
  }
}

TEST_F(BooksGeneralTest, TheLatestMonthGivesOnePairAndReopensItsChart) {
  open("cd42");
  pick(1);
  EXPECT_EQ(screenRows(), (Rows{monthRow(5, 31, 20, 0, -730), yearRow(1420, 350)}));
  EXPECT_EQ(state().files.path(kFileZH), "财务数据库\\ZH2009.5");
  EXPECT_TRUE(state().files.isOpen(kFileZH));
}

TEST_F(BooksGeneralTest, AMonthWithoutTheAccountAddsNoRows) {
  std::vector<ZhRecord> april = smallChart();
  april.erase(april.begin() + 1, april.begin() + 6);  // no 1002 in April
  setPeriod(2, 2009, 4, april);
  const Rows expected{monthRow(3, 31, 1000, 200, -700), yearRow(1400, 300),
                      monthRow(5, 31, 20, 0, -680), yearRow(1420, 350)};
  run();
  chooseMonth(0, false);
  menu("cd42");
  pick(1);
  EXPECT_EQ(screenRows(), expected);
  endProgram();

  // April's chart missing altogether while lbfs counts no account in it: the same, and
  // no empty chart is left behind.
  plat::deleteFile(kZh4);
  auto period = readRecord<LbfsRecord>(kLbfs, 2);
  period.nextAccountRecord = 0;
  putRecord(kLbfs, 2, period);
  run();
  chooseMonth(0, false);
  menu("cd42");
  pick(1);
  EXPECT_EQ(screenRows(), expected);
  EXPECT_FALSE(plat::fileExists(kZh4));
  EXPECT_EQ(state().files.path(kFileZH), kZh3);
  endProgram();

  // With its accounts counted the chart was taken away: the ledger is refused naming
  // it, and the selected month's chart comes back.
  period.nextAccountRecord = 3;
  putRecord(kLbfs, 2, period);
  run();
  chooseMonth(0, false);
  menu("cd42");
  EXPECT_EQ(fileErrorOf([&] { pick(1); }),
            "无法打开“财务数据库\\ZH2009.4”：文件不见了，但账簿中记有其中的 2 条记录，请从备份中恢复这个文件");
  EXPECT_FALSE(plat::fileExists(kZh4));
  EXPECT_EQ(state().files.path(kFileZH), kZh3);
}

TEST_F(BooksGeneralTest, AFailingMonthGivesTheSelectedChartBack) {
  // April's chart cannot be opened: it is the running program (busy for writing).
  plat::deleteFile(kZh4);
  std::filesystem::create_symlink("/proc/self/exe", plat::nativePath(kZh4));
  run();
  chooseMonth(0, false);
  menu("cd42");
  EXPECT_THROW(pick(1), plat::FileError);
  Module1& m = state();
  EXPECT_EQ(m.files.path(kFileZH), kZh3);
  EXPECT_EQ(m.zhPath, kZh3);
  EXPECT_EQ(m.nextAccountRecord, 12);
  EXPECT_EQ(m.accountingMonth, 3);
  const ZhRecord account = m.files.get<ZhRecord>(kFileZH, 2);
  EXPECT_EQ(account.openingCredit, 1500);
}

// 总分类账 reads the selected month's chart through the file the program opened at its
// start: with ZH2009.3 replaced meanwhile by anything that is no data file, opening
// the ledger is refused with the box naming it, rather than showing no accounts.
TEST_F(BooksGeneralTest, AChartThatIsNoDataFileRefusesTheLedger) {
  endProgram();
  const auto march = [&] {
    run();
    chooseMonth(0, false);
  };
  expectRefusedWhileUnreadable(kZh3, march, [&] { menu("cd42"); }, killPointCase().end);
}

// Links to regular files, as a disk still mounted leaves them, are the files: the
// selected month's chart and a following month's give the same ledger.
TEST_F(BooksGeneralTest, LinksToTheChartsAreReadAsTheCharts) {
  endProgram();
  for (const std::string& chart : {kZh3, std::string("财务数据库\\ZH2009.4")}) {
    const std::string elsewhere = "../" + chart.substr(chart.find('\\') + 1) + " elsewhere";
    std::filesystem::rename(plat::nativePath(chart), "财务数据库/" + elsewhere);
    std::filesystem::create_symlink(elsewhere, plat::nativePath(chart));
  }
  run();
  chooseMonth(0, false);
  menu("cd42");
  pick(1);
  EXPECT_EQ(screenRows(), (Rows{monthRow(3, 31, 1000, 200, -700), yearRow(1400, 300), monthRow(4, 30, 0, 50, -750),
                               yearRow(1400, 350), monthRow(5, 31, 20, 0, -730), yearRow(1420, 350)}));
  EXPECT_TRUE(std::filesystem::is_symlink(plat::nativePath(kZh3)));
}


class BooksGeneralYearEndTest : public BooksTest {};

TEST_F(BooksGeneralYearEndTest, TheWalkStopsBeforeJanuary) {
  startedBooks("2009.10");
  setPeriod(1, 2009, 10, chartOf1002(10, 0, 1, 0, 0, 0));
  setPeriod(2, 2009, 11, chartOf1002(11, 0, 2, 0, 1, 0));
  setPeriod(3, 2009, 12, chartOf1002(13, 0, 3, 0, 3, 0));
  setPeriod(4, 2010, 1, chartOf1002(16, 0, 4, 0, 0, 0));
  setPeriod(5, 2010, 2, chartOf1002(20, 0, 5, 0, 4, 0));
  run();
  chooseMonth(0, false);
  menu("cd42");
  pick(1);
  EXPECT_EQ(screenRows(), (Rows{monthRow(10, 31, 1, 0, 11), yearRow(1, 0), monthRow(11, 30, 2, 0, 13),
                               yearRow(3, 0), monthRow(12, 31, 3, 0, 16), yearRow(6, 0)}));
  EXPECT_EQ(state().accountingYear, 2009);
  EXPECT_EQ(state().accountingMonth, 10);
}

TEST_F(BooksGeneralYearEndTest, TwelveMonthsScrollAsTheFirstPageShowsThem) {
  startedBooks("2008.1");
  for (int month = 1; month <= 12; ++month)
    setPeriod(month, 2008, month, chartOf1002(0, 0, 10 * month, month, 0, 0));
  run();
  chooseMonth(0, false);
  menu("cd42");
  pick(1);
  const Rows first = screenRows();
  ASSERT_EQ(first.size(), 19u);
  EXPECT_EQ(first[2], monthRow(2, 29, 20, 2, 27));  // February of a leap year
  EXPECT_EQ(qor5().gd.max(), 24);
  user->scroll("qor5.gd", 24);
  const Rows last = screenRows();
  ASSERT_EQ(last.size(), 19u);
  // Book row 7 (April) is screen row 2 now, as it was screen row 7.
  EXPECT_EQ(last[1], first[6]);
  EXPECT_EQ(last[17], monthRow(12, 31, 120, 12, 9 * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12)));
}

// February 2100 is no leap month: its row is dated the 28th.
TEST_F(BooksGeneralYearEndTest, FebruaryOfACenturyYearEndsOnThe28th) {
  startedBooks("2100.1");
  setPeriod(1, 2100, 1, chartOf1002(0, 0, 1, 0, 0, 0));
  setPeriod(2, 2100, 2, chartOf1002(1, 0, 2, 0, 1, 0));
  setPeriod(3, 2100, 3, chartOf1002(3, 0, 4, 0, 3, 0));
  run();
  chooseMonth(0, false);
  menu("cd42");
  pick(1);
  EXPECT_EQ(screenRows(), (Rows{monthRow(1, 31, 1, 0, 1), yearRow(1, 0), monthRow(2, 28, 2, 0, 3),
                               yearRow(3, 0), monthRow(3, 31, 4, 0, 7), yearRow(7, 0)}));
}

}  // namespace
