// The stock ledger of one item: the choice list, heading and opening line, each
// movement as a receipt or an issue with the running balance, totals and closing
// line, scrolling, the walk through the following months and the exit.
#include <gtest/gtest.h>

#include "common/helpers.h"
#include "platform/files.h"
#include "platform/text.h"
#include "reports_fixture.h"

namespace inventory_reports {
namespace {

using F = ChmFigure;

std::string amt(const std::string& s) { return plat::alignRight(s, 15); }
std::string n10(const std::string& s) { return plat::alignRight(s, 10); }
std::string p9(const std::string& s) { return plat::alignRight(s, 9); }

const std::vector<Item> kItems = {
    {"B002", "轴承甲乙丙丁", "6204", "套", {{F::openingQuantity, 1}, {F::openingAmount, 1500}}},
    {"A001", "钢板", "Q235", "吨",
     {{F::openingQuantity, 8}, {F::openingAmount, 40}, {F::openingEstimatedQuantity, 2},
      {F::openingEstimatedAmount, 10}}},
    {"C003", "螺栓", "", "个", {{F::openingAmount, 3}}},
};

class StockLedgerTest : public ReportsTest {};

TEST_F(StockLedgerTest, ChoiceListHeadingMovementsAndTotals) {
  openMonth(kItems, {{4, 5, "S1", "A001", 9, 4, 0, 5.1},
                     {1, 2, "P1", "A001", 6, 10, 1.5, 0, 10.2},
                     {2, 3, "P2", "A001", 6, 1, 0.5},
                     {5, 6, "R1", "A001", 9, 1, 0, 5.1},
                     {9, 7, "T1", "A001", 5, -1},
                     {10, 9, "C1", "A001", 0, 14, 0, 5.2, -0.5},
                     {6, 8, "L1", "B002", 0, 1, 0, 1500},
                     {7, 8, "L2", "A001", 0, 2, 0, 5.1}});
  open(646);
  EXPECT_TRUE(visible("qor15.fm4"));
  EXPECT_EQ(caption("qor15.eq1"), "2009");
  EXPECT_EQ(caption("qor15.eq16"), "3");
  EXPECT_EQ(user->get<plat::ListBox>("qor15.bk4").items(),
            (std::vector<std::string>{"A001 钢板    ", "B002 轴承甲乙丙丁", "C003 螺栓    "}));
  user->pick("qor15.bk4", 0);
  EXPECT_EQ(caption("qor15.eq3"), "A001");
  EXPECT_EQ(caption("qor15.eq4"), plat::fromField(plat::toField("钢板", 18)));
  EXPECT_EQ(caption("qor15.eq6"), "吨");
  // Opening balance with the estimated-price stock: 10 at 50.
  EXPECT_EQ(caption("qor15.eq11"), n10("10"));
  EXPECT_EQ(caption("qor15.eq15"), p9("5.0000"));
  EXPECT_EQ(caption("qor15.eq12"), amt("50.00"));

  // Date order: 2 P1, 3 P2, 5 S1, 6 R1, 7 T1, 8 L2, 9 C1.
  EXPECT_EQ(ledgerRow(1), (std::vector<std::string>{"3", "2", "P1", "采购入库", n10("10"), p9("6.0000"), amt("61.50"),
                                                    "", "", "", n10("20"), amt("111.50")}));
  EXPECT_EQ(ledgerRow(2), (std::vector<std::string>{"3", "3", "P2", "采购退货", n10("-1"), p9("6.0000"), amt("-6.50"),
                                                    "", "", "", n10("19"), amt("105.00")}));
  EXPECT_EQ(ledgerRow(3), (std::vector<std::string>{"3", "5", "S1", "销售出库", "", "", "", n10("4"), p9("5.1000"),
                                                    amt("20.40"), n10("15"), amt("84.60")}));
  EXPECT_EQ(ledgerRow(4)[3], "销售退回");
  EXPECT_EQ(ledgerRow(4)[7], n10("-1"));
  EXPECT_EQ(ledgerRow(4)[9], amt("-5.10"));
  EXPECT_EQ(ledgerRow(4)[10], n10("16"));
  EXPECT_EQ(ledgerRow(5)[3], "盘盈盘亏");
  EXPECT_EQ(ledgerRow(5)[4], n10("-1"));
  EXPECT_EQ(ledgerRow(5)[6], amt("-5.00"));
  EXPECT_EQ(ledgerRow(6)[3], "领用退料");
  EXPECT_EQ(ledgerRow(6)[10], n10("17"));
  // A count surplus is a negative issue of the book-less-counted quantity.
  EXPECT_EQ(ledgerRow(7), (std::vector<std::string>{"3", "9", "C1", "盘存计亏", "", "", "", n10("-0.5"), p9("5.2000"),
                                                    amt("-2.60"), n10("17.5"), amt("97.50")}));
  EXPECT_EQ(ledgerRow(8)[0], "");
  EXPECT_EQ(caption("qor15.eq7"), n10("8"));
  EXPECT_EQ(caption("qor15.eq8"), amt("50.00"));
  EXPECT_EQ(caption("qor15.eq9"), n10("0.5"));
  EXPECT_EQ(caption("qor15.eq10"), amt("2.50"));
  EXPECT_EQ(caption("qor15.eq13"), n10("17.5"));
  EXPECT_EQ(caption("qor15.eq14"), amt("97.50"));

  // A second item replaces the whole ledger; a unit price from 1000 on has two decimals.
  user->pick("qor15.bk4", 1);
  EXPECT_EQ(caption("qor15.eq15"), p9("1500.00"));
  EXPECT_EQ(ledgerRow(1)[2], "L1");
  EXPECT_EQ(ledgerRow(1)[8], p9("1500.00"));
  EXPECT_EQ(ledgerRow(2)[0], "");
  EXPECT_EQ(caption("qor15.eq7"), "");
  EXPECT_EQ(caption("qor15.eq13"), n10("0"));
  EXPECT_EQ(caption("qor15.eq14"), amt("0.00"));
  EXPECT_EQ(qor15().rowText1.at(3), "");

  // No opening quantity: only the opening amount; no lines: the closing line repeats it.
  user->pick("qor15.bk4", 2);
  EXPECT_EQ(caption("qor15.eq11"), "");
  EXPECT_EQ(caption("qor15.eq15"), "");
  EXPECT_EQ(caption("qor15.eq12"), amt("3.00"));
  EXPECT_EQ(caption("qor15.eq14"), amt("3.00"));
  EXPECT_EQ(user->get<plat::ScrollBar>("qor15.gd4").max(), 14);

  user->click("qor15.an4");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_TRUE(user->get<plat::ListBox>("qor15.bk4").items().empty());
  EXPECT_EQ(caption("qor15.eq12"), "");
  EXPECT_EQ(caption("qor15.eq3"), "");
}

// The ledger opens with the keys in its item list, at every open: Down and Enter
// show an item, and Enter with no item chosen shows the first.
TEST_F(StockLedgerTest, TheItemListHoldsTheKeysWhenTheLedgerOpens) {
  openMonth(kItems, {{1, 2, "P1", "A001", 6, 10, 1.5}});
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE(visit);
    open(646);
    ASSERT_EQ(user->focusedRef(), "qor15.bk4");
    ASSERT_EQ(user->get<plat::ListBox>("qor15.bk4").listIndex(), -1);
    if (visit == 1) {
      user->key("qor15.bk4", plat::kKeyReturn);
      EXPECT_EQ(caption("qor15.eq3"), "A001");
    } else {
      user->key("qor15.bk4", plat::kKeyDown);
      user->key("qor15.bk4", plat::kKeyDown);
      user->key("qor15.bk4", plat::kKeyReturn);
      EXPECT_EQ(caption("qor15.eq3"), "B002");
    }
    EXPECT_EQ(user->focusedRef(), "qor15.bk4");
    user->click("qor15.an4");
    ASSERT_EQ(shown(), "qor2");
  }
}

TEST_F(StockLedgerTest, MoreThanFourteenLinesScroll) {
  std::vector<Line> lines;
  for (int d = 1; d <= 16; ++d) lines.push_back({1, d, "P" + std::to_string(d), "A001", 1, 1});
  openMonth(kItems, lines);
  open(646);
  user->pick("qor15.bk4", 0);
  EXPECT_EQ(user->get<plat::ScrollBar>("qor15.gd4").max(), 16);
  EXPECT_EQ(ledgerRow(14)[2], "P14");
  user->scroll("qor15.gd4", 16);
  EXPECT_EQ(ledgerRow(1)[2], "P3");
  EXPECT_EQ(ledgerRow(14)[2], "P16");
  EXPECT_EQ(ledgerRow(14)[10], n10("26"));
}

TEST_F(StockLedgerTest, ContinuesThroughFollowingMonthsUntilJanuary) {
  following = {{2, 2009, 4, {{1, 3, "Q1", "A001", 5, 2}}},
               {3, 2009, 5, {}},
               {4, 2010, 1, {{1, 3, "J1", "A001", 5, 2}}}};
  openMonth(kItems, {{4, 5, "S1", "A001", 9, 4, 0, 5}});
  Module1& m = program->state();
  open(646);
  m.continuousMonthsMode = 66;
  m.monthsAfterSelected = 3;
  const std::string mayFile = periodFileName("CHD", 2009, 5);
  ASSERT_TRUE(plat::fileExists(mayFile));
  user->pick("qor15.bk4", 0);
  EXPECT_EQ(ledgerRow(1)[2], "S1");
  EXPECT_EQ(ledgerRow(2), (std::vector<std::string>{"4", "3", "Q1", "采购入库", n10("2"), p9("5.0000"), amt("10.00"),
                                                    "", "", "", n10("8"), amt("40.00")}));
  EXPECT_EQ(ledgerRow(3)[0], "");  // January and after left out
  EXPECT_EQ(qor15().rowNumber2.at(2), 4);
  EXPECT_EQ(qor15().listMode, 9);
  EXPECT_EQ(plat::fileSize(mayFile), 0);  // the walked empty month's file stays as it was
  // The selected month is restored.
  EXPECT_EQ(m.inventoryYear, 2009);
  EXPECT_EQ(m.inventoryMonth, 3);
  EXPECT_EQ(m.chdPath, periodFileName("CHD", 2009, 3));
  EXPECT_EQ(m.nextDocumentLineRecord, 2);
  EXPECT_EQ(m.files.path(kFileCHD), m.chdPath);
  user->pick("qor15.bk4", 1);
  user->pick("qor15.bk4", 0);
  EXPECT_EQ(ledgerRow(2)[2], "Q1");
  EXPECT_EQ(ledgerRow(3)[0], "");
}

// The walk reads the following months' line files and leaves every file of the folder
// byte for byte as it found it: April's count says none while its file holds a line
// (a save interrupted before its count), May has no file, June an empty one; July is
// the latest month.
TEST_F(StockLedgerTest, TheWalkLeavesEveryFileAsItFoundIt) {
  following = {{2, 2009, 4, {{1, 3, "Q1", "A001", 5, 2}}}, {3, 2009, 5, {}}, {4, 2009, 6, {}}, {5, 2009, 7, {}}};
  openMonth(kItems, {{4, 5, "S1", "A001", 9, 4, 0, 5}});
  endProgram();
  // April counts no line, its file keeps a record that holds none.
  changeLpfs(2, [](LpfsRecord& april) { april.nextLineRecord = 1; });
  ASSERT_TRUE(plat::replaceFile(periodFileName("CHD", 2009, 4), std::string(ChdRecord::kLength, '\0')));
  plat::deleteFile(periodFileName("CHD", 2009, 5));
  run();
  chooseMarch();
  Module1& m = program->state();
  open(646);
  m.continuousMonthsMode = 66;
  m.monthsAfterSelected = 3;
  ASSERT_EQ(plat::fileSize(periodFileName("CHD", 2009, 4)), ChdRecord::kLength);
  ASSERT_EQ(plat::fileSize(periodFileName("CHD", 2009, 6)), 0);
  const DataFolder before = dataFolder();
  user->pick("qor15.bk4", 0);
  EXPECT_EQ(ledgerRow(1)[2], "S1");
  EXPECT_EQ(ledgerRow(2)[0], "");  // April counts no line
  EXPECT_EQ(m.files.path(kFileCHD), periodFileName("CHD", 2009, 3));
  EXPECT_EQ(m.nextDocumentLineRecord, 2);
  user->click("qor15.an4");
  EXPECT_EQ(differingFiles(before, dataFolder()), "");
}

// The receipt price shows four decimals below 1000 by its signed value, two from 1000 on.
TEST_F(StockLedgerTest, ReceiptPriceComparesItsSignedValueWithAThousand) {
  openMonth(kItems, {{1, 2, "P1", "A001", -1500, 1},
                     {1, 3, "P2", "A001", 1500, 1},
                     {1, 4, "P3", "A001", -999.5, 1},
                     {1, 5, "P4", "A001", 999.5, 1}});
  open(646);
  user->pick("qor15.bk4", 0);
  EXPECT_EQ(ledgerRow(1)[5], p9("-1500.0000"));
  EXPECT_EQ(ledgerRow(2)[5], p9("1500.00"));
  EXPECT_EQ(ledgerRow(3)[5], p9("-999.5000"));
  EXPECT_EQ(ledgerRow(4)[5], p9("999.5000"));
}

}  // namespace
}  // namespace inventory_reports
