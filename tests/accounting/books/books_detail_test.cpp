// The detail ledger (44): the account's lines in date order with the running balance,
// the month-total and cumulative rows, the opening balance, scrolling, and the walk
// through the following months with the continuing-months choice.
#include <gtest/gtest.h>

#include <filesystem>

#include "books_fixture.h"
#include "common/helpers.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/kill_points.h"
#include "support/no_data_file.h"

namespace {

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

// Leaves: 1001 (list position 0), 100201, 10020201, 10020202, 1122, 2202, 660201, 660202.
std::vector<ZhRecord> chartWith1001(double openingDebit, double openingCredit, double priorDebit = 0,
                                    double priorCredit = 0) {
  // Only the first leaf, 1001, gets openings. The prior figures are what the cumulative row adds
  // to: prior 1000/200 plus a month of 1050/250.5 gives 2050/450.5.
  std::vector<ZhRecord> c = smallChart();
  c[0] = withPrior(withOpening(c[0], openingDebit, openingCredit), priorDebit, priorCredit);
  return c;
}

// A detail row leaves the year and account cells blank. The month cell is the voucher's own month,
// so a line dated February within March's period shows 2.
Row lineRow(int month, int day, int number, const std::string& summary, double debit, double credit,
            double balance) {
  return {"", std::to_string(month), std::to_string(day), "记", std::to_string(number),
          stored(summary, 28), "", amount17(debit), amount17(credit), screenBalance(balance)};
}
// Total rows fill only the label cell and the two amount cells.
Row totalRow(const std::string& label, double debit, double credit) {
  return {"", "", "", "", "", label, "", amount17(debit), amount17(credit), ""};
}

class BooksDetailTest : public BooksTest {
 protected:
  void SetUp() override { startedBooks(); }
};

// Sort keys 310, 303, 305, 305, 228 and 305 put the February 28 line first and keep the three
// day-5 lines in record order. The 660201 line belongs to another account and is skipped.
TEST_F(BooksDetailTest, LinesInDateOrderWithRunningBalanceAndTotals) {
  setPeriod(1, 2009, 3, chartWith1001(500, 0, 1000, 200),
            {line(10, "1001", 0, 200, 3, "付办公费"), line(3, "1001", 1000, 0, 1, "提现"),
             line(5, "660201", 200, 0, 2, "报销"), line(5, "1001", 0, 50.5, 2, "报销"),
             line(28, "1001", 30, 0, 4, "上月补记", 2), line(5, "1001", 20, 0, 5, "月份为零")});
  open("cd44");
  pick(0);
  EXPECT_FALSE(user->visible("qor5.fm2"));
  EXPECT_TRUE(user->visible("qor5.fm1"));
  // Balances run from the opening 500: 530, 1530, 1479.5, 1499.5, 1299.5. The month totals are 30
  // + 1000 + 20 = 1050 and 50.5 + 200 = 250.5.
  EXPECT_EQ(screenRows(), (Rows{lineRow(2, 28, 4, "上月补记", 30, 0, 530),
                               lineRow(3, 3, 1, "提现", 1000, 0, 1530),
                               lineRow(3, 5, 2, "报销", 0, 50.5, 1479.5),
                               lineRow(3, 5, 5, "月份为零", 20, 0, 1499.5),
                               lineRow(3, 10, 3, "付办公费", 0, 200, 1299.5),
                               totalRow(Qor5::kMonthTotal, 1050, 250.5),
                               totalRow(Qor5::kCumulative, 2050, 450.5)}));
  EXPECT_EQ(caption("bq14"), "账户名称:");
  EXPECT_EQ(caption("bq32"), "1001 库存现金");
  EXPECT_EQ(caption("bq24"), "3");
  EXPECT_EQ(caption("bq25"), "1");
  EXPECT_EQ(caption("bq28"), "月初余额");
  EXPECT_EQ(caption("bq31"), "(借)        500.00");
  // The detail ledger leaves the three footers blank.
  for (const char* footer : {"bq11", "bq12", "bq13"}) EXPECT_EQ(caption(footer), "") << footer;

  const Qor5& q = qor5();
  // Row 0 holds the opening and rows 1 to 7 the five lines and two totals, so the next free row is
  // 8.
  EXPECT_EQ(q.nextBookRow, 8);
  // The February-dated line is still filed under period month 3.
  EXPECT_EQ(q.bookRowPeriodMonth.at(1), 3);
  EXPECT_EQ(q.bookRowBalance.at(0), 500);
  EXPECT_EQ(q.bookRowBalance.at(6), 1299.5);  // the month total repeats the balance
  EXPECT_EQ(q.bookRowPeriodMonth.at(8), 0);
  // Seven rows fit in 19 screen rows, so the bar's minimum and maximum are equal and it cannot
  // move.
  EXPECT_EQ(q.gd.min(), 19);
  EXPECT_EQ(q.gd.max(), 19);
}

TEST_F(BooksDetailTest, EachAmountStandsUnderItsHead) {
  setPeriod(1, 2009, 3, chartWith1001(500, 0, 1000, 200), {line(3, "1001", 1000, 0, 1, "提现")});
  open("cd44");
  pick(0);
  // Debit, credit and balance: head, opening figure, rows and totals share the
  // column's right edge and are right-aligned, so each figure ends under its head.
  const char* const heads[] = {"qor5.bq21", "qor5.bq22", "qor5.bq23"};
  const char* const cells[] = {"qor5.bq6(1)", "qor5.bq7(1)", "qor5.bq8(1)"};
  const char* const others[][2] = {{"qor5.bq29", "qor5.bq11"}, {"qor5.bq30", "qor5.bq12"}, {"qor5.bq31", "qor5.bq13"}};
  for (int c = 0; c < 3; ++c) {
    const auto& cell = user->get<plat::Label>(cells[c]);
    for (const char* ref : {heads[c], others[c][0], others[c][1]}) {
      const auto& l = user->get<plat::Label>(ref);
      // Comparing left plus width checks the right edges, even though the labels differ in width.
      EXPECT_EQ(l.left() + l.width(), cell.left() + cell.width()) << ref;
      EXPECT_EQ(l.alignment(), plat::Align::Right) << ref;
    }
    EXPECT_EQ(cell.alignment(), plat::Align::Right) << cells[c];
  }
}

TEST_F(BooksDetailTest, AFullNameOfThreeLevelsHeadsTheBook) {
  setPeriod(1, 2009, 3, smallChart(), {line(4, "10020202", 10, 0)});
  open("cd44");
  // Leaf list position 3 is 10020202; its full name joins the names of its three levels with
  // hyphens.
  pick(3);
  EXPECT_EQ(caption("bq32"), "10020202 银行存款-建设银行-美元户");
  EXPECT_EQ(qor5().book.fullName, "银行存款-建设银行-美元户");
  // One line plus the month and cumulative totals.
  EXPECT_EQ(screenRows().size(), 3u);
}

TEST_F(BooksDetailTest, TheCreditOpeningWinsUnlessItIsZeroInCents) {
  struct Case {
    double debit, credit, opening;
    const char* label;
  };
  // A credit of 0.004 rounds to zero cents, so the debit 500 stands. Otherwise the credit alone is
  // taken as negative, so 500 and 200 give -200, not 300. A debit of 0.001 is kept unrounded yet
  // shown as 0.00.
  const Case cases[] = {{500, 0.004, 500, "(借)        500.00"},
                        {500, 200, -200, "(贷)        200.00"},
                        {0, 1500, -1500, "(贷)      1,500.00"},
                        {0.001, 0, 0.001, "(借)          0.00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    setPeriod(1, 2009, 3, chartWith1001(c.debit, c.credit), {line(3, "1001", 100, 0)});
    open("cd44");
    pick(0);
    EXPECT_EQ(qor5().book.openingBalance, c.opening);
    EXPECT_EQ(caption("bq31"), c.label);
    // The first line's balance is the opening plus its debit of 100.
    EXPECT_EQ(screenRow(1)[9], screenBalance(c.opening + 100));
    // Each case ends its run before the next case rewrites the period.
    endProgram();
  }
}

TEST_F(BooksDetailTest, AnAccountWithoutLinesShowsOnlyItsHead) {
  setPeriod(1, 2009, 3, chartWith1001(500, 0), {line(3, "1122", 100, 0)});
  open("cd44");
  pick(0);
  // An account without lines gets no total rows: only row 0, the opening, is used.
  EXPECT_TRUE(screenRows().empty());
  EXPECT_EQ(qor5().nextBookRow, 1);
  EXPECT_EQ(qor5().linesAppended, 0);
  EXPECT_EQ(caption("bq31"), "(借)        500.00");
}

TEST_F(BooksDetailTest, ScrollingShowsTheRowsUpToTheBarsValue) {
  std::vector<PzRecord> lines;
  // i = 1 to 27 give days 2 to 28 and i = 28 gives day 1, so the 28th line sorts first.
  for (int i = 1; i <= 28; ++i) lines.push_back(line(1 + i % 28, "1001", i, 0, i, "第" + std::to_string(i)));
  setPeriod(1, 2009, 3, chartWith1001(0, 0), lines);
  open("cd44");
  pick(0);
  const Qor5& q = qor5();
  // 28 lines and two totals fill rows 1 to 30.
  ASSERT_EQ(q.nextBookRow, 31);
  EXPECT_EQ(q.gd.max(), 30);
  // The bar's value is the last book row shown: at 25, the 19 screen rows show book rows 7 to 25.
  user->scroll("qor5.gd", 25);
  // Screen row s shows book row s + 6.
  for (int s = 1; s <= 19; ++s) {
    const int r = s + 6;
    EXPECT_EQ(screenRow(s)[2], std::to_string(q.bookRowDay.at(r))) << s;
    EXPECT_EQ(screenRow(s)[7], amount17(q.bookRowDebit.at(r))) << s;
    EXPECT_EQ(screenRow(s)[9], screenBalance(q.bookRowBalance.at(r))) << s;
  }
  // At the maximum 30, book rows 12 to 30 show and end with the two totals. Both totals are 1 + 2
  // + ... + 28 = 406, since there is no prior.
  user->scroll("qor5.gd", 30);
  EXPECT_EQ(screenRow(1)[4], std::to_string(q.bookRowVoucherNumber.at(12)));
  EXPECT_EQ(screenRow(18), totalRow(Qor5::kMonthTotal, 406, 0));
  EXPECT_EQ(screenRow(19), totalRow(Qor5::kCumulative, 406, 0));
  // Back to the top: the first page as the build painted it.
  const Rows top = [&] {
    // At 19 the view is back to book rows 1 to 19.
    user->scroll("qor5.gd", 19);
    return screenRows();
  }();
  EXPECT_EQ(top.size(), 19u);
  EXPECT_EQ(top[0][2], std::to_string(q.bookRowDay.at(1)));
}

TEST_F(BooksDetailTest, AShortBookCannotScroll) {
  std::vector<PzRecord> lines;
  for (int i = 1; i <= 10; ++i) lines.push_back(line(i, "1001", i, 0, i));
  setPeriod(1, 2009, 3, chartWith1001(0, 0), lines);
  open("cd44");
  pick(0);
  // Ten lines and two totals fill only 12 of the 19 screen rows, so the bar stays fixed at 19.
  EXPECT_EQ(qor5().gd.min(), 19);
  EXPECT_EQ(qor5().gd.max(), 19);
  EXPECT_EQ(screenRows().size(), 12u);
}

TEST_F(BooksDetailTest, CellsRoundToCentsAndLeaveZeroBlank) {
  // Debits 0.004 and 0.006 are followed by credits 0.008 and 0.001. A cell that rounds to zero
  // cents is blank; 0.006 and 0.008 show as 0.01.
  setPeriod(1, 2009, 3, chartWith1001(0, 0),
            {line(1, "1001", 0.004, 0, 1), line(2, "1001", 0.006, 0, 2), line(3, "1001", 0, 0.008, 3),
             line(4, "1001", 0, 0.001, 4)});
  open("cd44");
  pick(0);
  // Balances 0.004, 0.01, 0.002, 0.001.
  EXPECT_EQ(screenRow(1)[7], "");
  EXPECT_EQ(screenRow(1)[9], "");
  EXPECT_EQ(screenRow(2)[7], amount17(0.01));
  EXPECT_EQ(screenRow(2)[9], "(借)          0.01");
  EXPECT_EQ(screenRow(3)[8], amount17(0.01));
  EXPECT_EQ(screenRow(3)[9], "");
  EXPECT_EQ(screenRow(4)[8], "");
}

TEST_F(BooksDetailTest, BackEmptiesTheBookAndAnotherEntryStartsAfresh) {
  setPeriod(1, 2009, 3, chartWith1001(500, 0),
            {line(3, "1001", 100, 0), line(4, "1001", 0, 20), line(4, "1122", 7, 0, 2)});
  open("cd44");
  pick(0);
  // Back clears the book arrays, the opening and the captions, and shows the account list again.
  user->click("qor5.an2");
  const Qor5& q = qor5();
  EXPECT_EQ(q.nextBookRow, 0);
  EXPECT_EQ(q.bookRowDebit.at(1), 0);
  EXPECT_EQ(q.bookRowSummary.at(3), "");
  EXPECT_EQ(qor5().book.openingBalance, 0);
  EXPECT_TRUE(user->visible("qor5.fm2"));
  EXPECT_FALSE(user->visible("qor5.fm1"));
  EXPECT_EQ(q.bq31.caption(), "");
  EXPECT_EQ(q.bq5[1].caption(), "");
  // The list still holds all eight leaves.
  EXPECT_EQ(listEntries("qor5.bk").size(), 8u);

  pick(4);  // 1122
  // 1122 has no opening, so its single line of 7 makes the balance 7 and the opening caption stays
  // blank.
  EXPECT_EQ(screenRows(), (Rows{lineRow(3, 4, 2, "摘要", 7, 0, 7), totalRow(Qor5::kMonthTotal, 7, 0),
                               totalRow(Qor5::kCumulative, 7, 0)}));
  EXPECT_EQ(caption("bq31"), "");
}

// March (selected), April without lines, May; the continuing-months choice.
class BooksWalkTest : public BooksDetailTest {
 protected:
  void SetUp() override {
    BooksDetailTest::SetUp();
    // March has a 1122 line to skip, and April gets an empty voucher file. May opens at March's
    // closing of 560, with priors equal to March's cumulative 1100/240.
    setPeriod(1, 2009, 3, chartWith1001(500, 0, 1000, 200),
              {line(3, "1001", 100, 0, 1, "三月一"), line(9, "1122", 5, 0), line(20, "1001", 0, 40, 2, "三月二")});
    setPeriod(2, 2009, 4, chartWith1001(560, 0, 1100, 240), {}, true);
    setPeriod(3, 2009, 5, chartWith1001(560, 0, 1100, 240),
              {line(6, "1122", 1, 0), line(2, "1001", 0, 60, 7, "五月")});
  }
};

TEST_F(BooksWalkTest, ContinuousDetailLedgerRunsOnThroughTheFollowingMonths) {
  run();
  chooseMonth(0, true);
  menu("cd44");
  pick(0);
  // March runs 500, 600, 560. April adds no rows, not even totals. May's cumulative is 1100/240
  // plus 0/60.
  EXPECT_EQ(screenRows(), (Rows{lineRow(3, 3, 1, "三月一", 100, 0, 600), lineRow(3, 20, 2, "三月二", 0, 40, 560),
                               totalRow(Qor5::kMonthTotal, 100, 40), totalRow(Qor5::kCumulative, 1100, 240),
                               lineRow(5, 2, 7, "五月", 0, 60, 500), totalRow(Qor5::kMonthTotal, 0, 60),
                               totalRow(Qor5::kCumulative, 1100, 300)}));
  const Qor5& q = qor5();
  // Row 4 is March's cumulative row; row 5 is May's line.
  EXPECT_EQ(q.bookRowBalance.at(4), 560);  // the cumulative row repeats the balance
  EXPECT_EQ(q.bookRowPeriodMonth.at(5), 5);
  EXPECT_EQ(q.bookRowPeriodMonth.at(8), 0);
  EXPECT_EQ(caption("bq24"), "3");
  EXPECT_EQ(caption("bq25"), "1");
  EXPECT_EQ(caption("bq28"), "月初余额");

  // The selected month is back: its period, its voucher file and its links.
  Module1& m = state();
  EXPECT_EQ(m.accountingYear, 2009);
  EXPECT_EQ(m.accountingMonth, 3);
  EXPECT_EQ(m.pzPath, kPz3);
  EXPECT_EQ(m.files.path(kFilePZ), kPz3);
  // March's three lines make its next voucher record 4. Their days 3, 9 and 20 already run in
  // record order, so the links are 1, 2, 3.
  EXPECT_EQ(m.nextVoucherRecord, 4);
  EXPECT_EQ(m.files.path(kFileZH), kZh3);
  EXPECT_EQ(q.dateOrderLinks.at(1), 1);
  EXPECT_EQ(q.dateOrderLinks.at(2), 2);
  EXPECT_EQ(q.dateOrderLinks.at(3), 3);
  // Reading the book leaves the walked months' files as it found them: April's empty
  // voucher file and May's.
  EXPECT_EQ(plat::fileSize(kPz4), 0);
  EXPECT_TRUE(plat::fileExists("财务数据库\\PZ2009.5"));
}

TEST_F(BooksWalkTest, WithoutTheContinuingChoiceThePastMonthStandsAlone) {
  run();
  chooseMonth(0, false);
  menu("cd44");
  pick(0);
  // March's two 1001 lines and their two totals; no later month is read.
  EXPECT_EQ(screenRows().size(), 4u);
  EXPECT_TRUE(plat::fileExists(kPz4));
}

TEST_F(BooksWalkTest, ASelectedMonthWithoutLinesGetsItsFileBack) {
  setPeriod(1, 2009, 3, chartWith1001(500, 0), {}, true);
  run();
  chooseMonth(0, true);
  menu("cd44");
  pick(0);
  EXPECT_EQ(screenRows().size(), 3u);  // May's line and its totals
  EXPECT_TRUE(plat::fileExists(kPz3));
  EXPECT_EQ(state().files.path(kFilePZ), kPz3);
  // A selected month without lines gets back a next voucher record of 1.
  EXPECT_EQ(state().nextVoucherRecord, 1);
}

// A walked month without its voucher file adds nothing and gets no file, while lbfs
// counts no line in it; with lines counted the file was taken away, and the ledger is
// refused naming it, the books as they were.
TEST_F(BooksWalkTest, AMissingMonthFileAddsNothingUnlessTheBooksCountLinesInIt) {
  // The lbfs count is a next-record number, so 0 and 1 both mean no lines. A count of 3 means two
  // lines, which the walk cannot find and reports as 2 records.
  plat::deleteFile(kPz4);
  for (const std::int16_t count : {0, 1, 3}) {
    SCOPED_TRACE(count);
    auto april = readRecord<LbfsRecord>(kLbfs, 2);
    april.nextVoucherRecord = count;
    putRecord(kLbfs, 2, april);
    run();
    chooseMonth(0, true);
    menu("cd44");
    if (count <= 1) {
      pick(0);
      // March's two lines and totals, plus May's line and totals.
      EXPECT_EQ(screenRows().size(), 7u);
    } else {
      const DataFolder before = dataFolder();
      EXPECT_EQ(fileErrorOf([&] { pick(0); }),
                "无法打开“财务数据库\\PZ2009.4”：文件不见了，但账簿中记有其中的 2 条记录，请从备份中恢复这个文件");
      // The refusal leaves every file in the data folder unchanged.
      EXPECT_EQ(differingFiles(before, dataFolder()), "");
    }
    EXPECT_FALSE(plat::fileExists(kPz4));
    endProgram();
  }
}

// A walked month's voucher file that does not hold what lbfs counts in it (cut within
// its last line, or a line right after the count) refuses the walk naming it, and
// leaves every file as it was.
TEST_F(BooksWalkTest, AWalkedMonthFileThatDoesNotHoldItsCountIsRefused) {
  const std::string pz5 = "财务数据库\\PZ2009.5";
  const std::string whole = fileBytes(pz5);
  // May holds two lines, so its next record in lbfs is 3.
  const long lines = static_cast<long>(whole.size()) / PzRecord::kLength;
  const LbfsRecord may = readRecord<LbfsRecord>(kLbfs, 3);
  ASSERT_EQ(lines, 2);
  ASSERT_EQ(may.nextVoucherRecord, lines + 1);
  const std::string head = "无法打开“" + pz5 + "”：账簿中记有其中的 ";
  struct Case {
    std::string what;
    std::function<void()> spoil;
    std::string error;
  };
  const Case cases[] = {
      {"cut within its last line",
       [&] { ASSERT_TRUE(plat::replaceFile(pz5, whole.substr(0, whole.size() - PzRecord::kLength / 2))); },
       head + std::to_string(lines) + " 条记录，文件中只有 " + std::to_string(lines - 1) +
           " 条完整的记录，请从备份中恢复这个文件"},
      {"a line past the count",
       [&] {
         auto fewer = may;
         // A next record of 2 counts one line while the file holds two.
         fewer.nextVoucherRecord = static_cast<std::int16_t>(lines);
         putRecord(kLbfs, 3, fewer);
       },
       head + std::to_string(lines - 1) + " 条记录，文件中却有 " + std::to_string(lines) + " 条记录，请从备份中恢复这个文件"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(plat::replaceFile(pz5, whole));
    putRecord(kLbfs, 3, may);
    run();
    chooseMonth(0, true);  // May's files are no longer held
    c.spoil();
    menu("cd44");
    const DataFolder before = dataFolder();
    EXPECT_EQ(fileErrorOf([&] { pick(0); }), c.error);
    EXPECT_EQ(differingFiles(before, dataFolder()), "");
    endProgram();
  }
}

TEST_F(BooksWalkTest, AFailingMonthGivesTheSelectedMonthBack) {
  // April's voucher file cannot be opened: it is the running program (busy for writing).
  plat::deleteFile(kPz4);
  std::filesystem::create_symlink("/proc/self/exe", plat::nativePath(kPz4));
  run();
  chooseMonth(0, true);
  menu("cd44");
  // The failure to open April's file reaches the caller as a FileError.
  EXPECT_THROW(pick(0), plat::FileError);
  Module1& m = state();
  EXPECT_EQ(m.accountingYear, 2009);
  EXPECT_EQ(m.accountingMonth, 3);
  EXPECT_EQ(m.pzPath, kPz3);
  EXPECT_EQ(m.files.path(kFilePZ), kPz3);
  EXPECT_EQ(m.nextVoucherRecord, 4);
  // March's period, voucher file, next record and links are all restored after the failure.
  EXPECT_EQ(qor5().dateOrderLinks.at(3), 3);
  // The selected month's lines read again.
  const PzRecord line = m.files.get<PzRecord>(kFilePZ, 3);
  EXPECT_EQ(plat::trim(line.accountCode), "1001");
}


class BooksYearEndTest : public BooksTest {
 protected:
  void SetUp() override {
    startedBooks("2009.11");
    // Each month's opening is the previous closing: 0 + 1 = 1 and 1 + 2 = 3.
    setPeriod(1, 2009, 11, chartWith1001(0, 0), {line(3, "1001", 1, 0)});
    setPeriod(2, 2009, 12, chartWith1001(1, 0), {line(4, "1001", 2, 0)});
    setPeriod(3, 2010, 1, chartWith1001(3, 0), {line(5, "1001", 4, 0)});
  }
};

TEST_F(BooksYearEndTest, DetailLedgerStopsBeforeJanuary) {
  run();
  chooseMonth(0, true);
  menu("cd44");
  pick(0);
  const Qor5& q = qor5();
  // November's line and totals take rows 1 to 3 and December's take rows 4 to 6; January adds
  // none.
  ASSERT_EQ(q.nextBookRow, 7);
  EXPECT_EQ(q.bookRowPeriodMonth.at(1), 11);
  EXPECT_EQ(q.bookRowPeriodMonth.at(4), 12);
  // December's line brings its opening of 1 plus 2 to 3.
  EXPECT_EQ(q.bookRowBalance.at(4), 3);
  EXPECT_EQ(state().accountingYear, 2009);
  EXPECT_EQ(state().accountingMonth, 11);
  EXPECT_TRUE(plat::fileExists("财务数据库\\PZ2010.1"));
}

// December's count says no lines while its file holds two (a save interrupted between
// writing the lines and counting them): reading the book deletes no walked month's
// file, with lines or empty.
TEST_F(BooksYearEndTest, AWalkedMonthKeepsAVoucherFileThatHoldsLines) {
  const std::string december = "财务数据库\\PZ2009.12";
  setPeriod(2, 2009, 12, chartWith1001(1, 0), {line(4, "1001", 2, 0), line(8, "1001", 5, 0, 2)});
  // December's next record is set to 0 while its file keeps two full lines.
  auto counts = readRecord<LbfsRecord>(kLbfs, 2);
  counts.nextVoucherRecord = 0;
  putRecord(kLbfs, 2, counts);
  const std::string before = fileBytes(december);
  ASSERT_EQ(before.size(), 2u * PzRecord::kLength);
  run();
  chooseMonth(0, true);
  menu("cd44");
  pick(0);
  EXPECT_EQ(fileBytes(december), before);
  // The selected month's voucher path is November's again.
  EXPECT_EQ(state().pzPath, "财务数据库\\PZ2009.11");

  // An empty file of a walked month stays as well.
  user->click("qor5.an2");
  // After going back, December's file is replaced by an empty one and the book is read once more.
  plat::deleteFile(december);
  {
    plat::FileTable t;
    t.open(99, december, PzRecord::kLength);  // made empty
  }
  ASSERT_TRUE(plat::fileExists(december));
  pick(0);
  EXPECT_EQ(plat::fileSize(december), 0);
}

}  // namespace
