// The auxiliary ledgers: a receivable/payable unit (412), which runs on across the
// year end with the continuing-months choice, and an expense item (414), which stops
// before January; the year column, the account names and the unit's details.
#include <gtest/gtest.h>

#include "books_fixture.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

// Builds the ten cells of an auxiliary-ledger row. Unlike the detail ledger, it fills the year
// cell and the account-name cell. The voucher category is fixed at 记 and the summary is padded to
// its 28-byte field.
Row auxRow(int year, int month, int day, int number, const std::string& summary, const std::string& account,
           double debit, double credit, double balance) {
  return {std::to_string(year), std::to_string(month), std::to_string(day), "记", std::to_string(number),
          stored(summary, 28), account, amount17(debit), amount17(credit), screenBalance(balance)};
}

// A unit line carries management kind "x" and the unit's code, with the summary 往来. This is how
// the expected rows tell unit lines apart.
PzRecord unitLine(int day, const std::string& account, double debit, double credit, int number,
                  const std::string& unitCode = "01") {
  return managedLine(line(day, account, debit, credit, number, "往来"), "x", unitCode);
}
// An item line carries management kind "z" and the item's code, with the summary 费用.
PzRecord itemLine(int day, const std::string& account, double debit, double credit, int number,
                  const std::string& itemCode = "A1") {
  return managedLine(line(day, account, debit, credit, number, "费用"), "z", itemCode);
}

// November 2009 to March 2010; February without lines.
class BooksAuxTest : public BooksTest {
 protected:
  // November also holds lines the ledger must skip: a kind "z" line with code 01, a kind "x" line
  // with code A1 and unit 02's line. The unit 01 line on 9999 names an account absent from the
  // chart. February gets an empty voucher file.
  void SetUp() override {
    startedBooks("2009.11");
    HgRecord first = item(unit("01", "华东公司", 1000), "A1", "办公用品", "660201", 300, 100);
    first.unitAddress = "上海市";
    first.unitBankAccount = "123456";
    // Two HG records, counted as two units and two items, so each next-record counter in record 1
    // becomes 3.
    setManagement(2009, 11, {first, item(unit("02", "张三", -50), "B2", "纸张", "6602")}, 2, 2);
    setPeriod(1, 2009, 11, smallChart(),
              {unitLine(3, "1122", 500, 0, 1), unitLine(5, "2202", 0, 200, 2),
               managedLine(line(6, "1122", 7, 0, 3), "z", "01"), unitLine(8, "1122", 9, 0, 4, "02"),
               itemLine(9, "660201", 40, 0, 5), managedLine(line(9, "1122", 3, 0, 6), "x", "A1"),
               unitLine(10, "9999", 1, 0, 7)});
    setPeriod(2, 2009, 12, smallChart(), {unitLine(2, "1122", 100, 0, 1), itemLine(3, "6602", 0, 15, 2, "B2")});
    setPeriod(3, 2010, 1, smallChart(), {unitLine(4, "1122", 0, 300, 1), itemLine(4, "660201", 5, 0, 2)});
    setPeriod(4, 2010, 2, smallChart(), {}, true);
    setPeriod(5, 2010, 3, smallChart(), {unitLine(1, "1122", 1, 0, 1)});
  }
};

// Unit 01 starts at 1000 and takes only its own kind "x" lines. November runs 1500, 1300, 1301;
// December +100 gives 1401; January -300 gives 1101; February adds nothing; March +1 gives 1102.
TEST_F(BooksAuxTest, UnitLedgerRunsOnAcrossTheYearEnd) {
  run();
  chooseMonth(0, true);
  menu("cd412");
  pick(0);
  EXPECT_EQ(screenRows(), (Rows{auxRow(2009, 11, 3, 1, "往来", "应收账款", 500, 0, 1500),
                               auxRow(2009, 11, 5, 2, "往来", "应付账款", 0, 200, 1300),
                               auxRow(2009, 11, 10, 7, "往来", "", 1, 0, 1301),
                               auxRow(2009, 12, 2, 1, "往来", "应收账款", 100, 0, 1401),
                               auxRow(2010, 1, 4, 1, "往来", "应收账款", 0, 300, 1101),
                               auxRow(2010, 3, 1, 1, "往来", "应收账款", 1, 0, 1102)}));
  EXPECT_EQ(caption("bq14"), "单位:");
  EXPECT_EQ(caption("bq32"), "01   华东公司        ");
  EXPECT_EQ(caption("bq28"), "前期余额");
  EXPECT_EQ(caption("bb2"), "2009");
  EXPECT_EQ(caption("bq24"), "11");
  EXPECT_EQ(caption("bq33"), "发生账户");
  EXPECT_EQ(caption("bq31"), "(借)      1,000.00");
  // Debits 500 + 1 + 100 + 1 = 602 and credits 200 + 300 = 500, so the closing is 1000 + 602 - 500
  // = 1102.
  EXPECT_EQ(caption("bq11"), amount17(602));
  EXPECT_EQ(caption("bq12"), amount17(500));
  EXPECT_EQ(caption("bq13"), "(借)      1,102.00");
  // Address and bank account shown as stored; no bank.
  EXPECT_EQ(caption("bu1"), "地  址:");
  EXPECT_EQ(caption("bu4"), stored("上海市", 30));
  EXPECT_EQ(caption("bu2"), "");
  EXPECT_EQ(caption("bu5"), "");
  EXPECT_EQ(caption("bu3"), "账  号:");
  EXPECT_EQ(caption("bu6"), stored("123456", 18));
  EXPECT_EQ(qor5().book.code, "01  ");
  EXPECT_EQ(qor5().book.name, "华东公司        ");

  // Back in November; February's empty voucher file stays as the walk found it.
  Module1& m = state();
  EXPECT_EQ(m.accountingYear, 2009);
  EXPECT_EQ(m.accountingMonth, 11);
  EXPECT_EQ(m.files.path(kFilePZ), "财务数据库\\PZ2009.11");
  // November holds seven lines, so the restored month's next voucher record is 8.
  EXPECT_EQ(m.nextVoucherRecord, 8);
  EXPECT_EQ(plat::fileSize("财务数据库\\PZ2010.2"), 0);
  EXPECT_TRUE(plat::fileExists("财务数据库\\PZ2010.3"));
}

TEST_F(BooksAuxTest, ItemLedgerStopsBeforeJanuary) {
  run();
  chooseMonth(0, true);
  menu("cd414");
  pick(0);
  // Only A1's November line shows: the opening 300 - 100 = 200 plus 40 gives 240. A1's January
  // line of 5 is never reached.
  EXPECT_EQ(screenRows(), (Rows{auxRow(2009, 11, 9, 5, "费用", "办公费", 40, 0, 240)}));
  EXPECT_EQ(caption("bq14"), "项目:");
  EXPECT_EQ(caption("bq32"), "A1   办公费-办公用品        ");
  EXPECT_EQ(caption("bq31"), "(借)        200.00");
  EXPECT_EQ(caption("bq13"), "(借)        240.00");
  const Qor5& q = qor5();
  // The subtotals hold the item record's own two figures, not sums of the shown rows.
  EXPECT_EQ(q.subtotalDebit, 300);
  EXPECT_EQ(q.subtotalCredit, 100);
  // An item ledger leaves all six address, bank and account captions blank.
  for (const char* l : {"bu1", "bu2", "bu3", "bu4", "bu5", "bu6"}) EXPECT_EQ(caption(l), "") << l;

  // Item B2 of the level-one account 6602: the whole chart names its lines.
  user->click("qor5.an2");
  pick(1);
  // B2 has no opening, so its credit of 15 leaves a balance of -15 and the opening caption stays
  // blank.
  EXPECT_EQ(screenRows(), (Rows{auxRow(2009, 12, 3, 2, "费用", "管理费用", 0, 15, -15)}));
  EXPECT_EQ(caption("bq31"), "");
}

TEST_F(BooksAuxTest, WithoutTheContinuingChoiceTheSelectedMonthStandsAlone) {
  run();
  chooseMonth(0, false);
  menu("cd412");
  pick(1);  // unit 02: only its own line of kind "x"
  // Opening -50 plus the debit of 9 gives -41. The kind "z" line coded 01 and the kind "x" line
  // coded A1 belong to neither unit.
  EXPECT_EQ(screenRows(), (Rows{auxRow(2009, 11, 8, 4, "往来", "应收账款", 9, 0, -41)}));
  EXPECT_EQ(caption("bq31"), "(贷)         50.00");
  // Without the walk, February's empty voucher file is left in place.
  EXPECT_TRUE(plat::fileExists("财务数据库\\PZ2010.2"));
}

TEST_F(BooksAuxTest, AUnitWithoutLinesShowsItsOpeningAsTheClosing) {
  // Period 1 is rewritten without lines, replacing the November set up by SetUp.
  setPeriod(1, 2009, 11, smallChart(), {});
  run();
  chooseMonth(0, false);
  menu("cd412");
  pick(1);
  EXPECT_TRUE(screenRows().empty());
  EXPECT_EQ(caption("bq31"), "(贷)         50.00");
  EXPECT_EQ(caption("bq13"), "(贷)         50.00");
  // With no lines the debit footer stays blank rather than showing zero.
  EXPECT_EQ(caption("bq11"), "");
}

}  // namespace
