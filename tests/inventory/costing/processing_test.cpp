// The data-processing command (632): item figures, unit costs in the lines, the
// totals record, category and department sums in CHB, count lines, pending flag.
#include <gtest/gtest.h>

#include <cmath>

#include "common/helpers.h"
#include "platform/files.h"
#include "qor14_fixture.h"
#include "support/kill_points.h"

namespace {

struct CostCase {
  const char* name;
  ItemSpec item;
  std::vector<LineSpec> lines;
  std::vector<std::pair<int, double>> figures;  // ChmFigure index, expected value
  std::vector<double> unitCosts;                // per line, in record order
};

const std::vector<CostCase>& costCases() {
  static const std::vector<CostCase> cases = {
      {"purchase_then_sale",
       {"1001", "甲", 10, 30},
       {{1, "1001", 10, 2.0}, {4, "1001", 4, 5.0, 1.5}},
       {{3, 10}, {4, 20}, {9, 4}, {10, 10}, {11, 21.5}, {25, 16}, {26, 40}, {27, -0.111}},
       {0, 2.5}},
      {"only_sales_without_stock",
       {"1001"},
       {{4, "1001", 3, 5.0}},
       {{9, 3}, {10, 0}, {11, 15}, {25, -3}, {26, 0}},
       {0}},
      {"requisition_at_cost_and_return",
       {"1001", "甲", 10, 20},
       {{6, "1001", 3, 0}, {7, "1001", 1, 4.0}},
       {{15, 3}, {16, 6}, {17, 6}, {18, 1}, {19, 2}, {20, 4}, {25, 8}, {26, 16}},
       {2, 2}},
      {"count_adjustment_loss",
       {"1001", "甲", 10, 50},
       {{9, "1001", -3, 5.0}},
       {{23, -3}, {24, -15}, {25, 7}, {26, 35}},
       {5}},
      {"period_end_count",
       {"1001", "甲", 15, 45},
       {{10, "1001", 12}},
       {{27, 12}, {28, 36}, {23, -3}, {24, -9}, {25, 12}, {26, 36}},
       {3}},
      {"estimated_price_receipt",
       {"1001", "甲", 5, 10},
       {{3, "1001", 5, 2.0}, {4, "1001", 2, 3.0}},
       {{7, 5}, {8, 10}, {10, 4}, {25, 3}, {26, 6}},
       {0, 2}},
      {"product_receipt_with_difference_and_purchase_return",
       {"1001", "甲", 0, 0},
       {{8, "1001", 10, 3.0, 2.0}, {2, "1001", 2, 3.0, 0.5}, {4, "1001", 1, 9.0}},
       {{21, 10}, {22, 32}, {5, 2}, {6, 6.5}, {10, 3.1875}, {25, 7}, {26, 22.3125}},
       {0, 0, 3.1875}},
      {"initialisation_lines_last_counts",
       {"1001"},
       {{11, "1001", 5, 4.0}, {11, "1001", 6, 0, 9.0}},
       {{1, 6}, {2, 9}, {25, 6}, {26, 9}},
       {0, 0}},
      {"initialisation_ignored_with_opening",
       {"1001", "甲", 2, 8},
       {{11, "1001", 5, 4.0}},
       {{1, 2}, {2, 8}, {25, 2}},
       {0}},
      {"base_quantity_rounding_to_zero",
       {"1001", "甲", 0.00004, 1},
       {{4, "1001", 1, 1.0}},
       {{10, 0}},
       {0}},
      {"base_quantity_not_rounding_to_zero",
       {"1001", "甲", 0.00006, 1},
       {{4, "1001", 1, 1.0}},
       {{10, roundToFourDecimals(1 / 0.00006)}},
       {1 / 0.00006}},
      // The closing quantity keeps its fifth decimal and agrees with the amount: the
      // sale costs R(0.33333 * 9) = 3.0000.
      {"fifth_decimal_of_a_closing_quantity",
       {"1001"},
       {{1, "1001", 1, 9.0}, {4, "1001", 0.33333, 12.0}},
       {{3, 1}, {4, 9}, {9, 0.33333}, {10, 3}, {25, 0.66667}, {26, 6}},
       {0, 9}},
      {"sale_return_at_unit_cost",
       {"1001", "甲", 10, 25},
       {{5, "1001", 2, 4.0, 1.0}},
       {{12, 2}, {13, 5}, {14, 9}, {25, 12}, {26, 30}},
       {2.5}},
  };
  return cases;
}

class ProcessingTest : public InventoryTest {
 protected:
  void process() {
    menu("cd632");
    user->expectMsgBox("要处理吗？ (各项数据录入或修改后,须经数据处理才能取得正确结果)", "数据处理");
    ASSERT_EQ(shown(), "qor2");
  }
  std::string chm() { return path("CHM", 2009, 3); }
  std::string chd() { return path("CHD", 2009, 3); }
  std::string chb() { return path("CHB", 2009, 3); }
};

TEST_F(ProcessingTest, ValuesEachCaseAtTheWeightedAverage) {
  for (const CostCase& c : costCases()) {
    SCOPED_TRACE(c.name);
    startedBooks();
    writeMonth(2009, 3, {c.item}, c.lines);
    runUnlocked();
    user->answer(plat::vbYes);
    process();
    const ChmRecord item = record<ChmRecord>(chm(), 1);
    for (auto [k, v] : c.figures)
      EXPECT_NEAR(item.figures[static_cast<size_t>(k)], v, 1e-9) << "figure " << k;
    for (size_t i = 0; i < c.unitCosts.size(); ++i)
      EXPECT_NEAR(record<ChdRecord>(chd(), static_cast<int>(i + 1)).unitCost, c.unitCosts[i], 1e-9)
          << "line " << i + 1;
    endProgram();
    plat::deleteFolder("财务数据库");
  }
}

TEST_F(ProcessingTest, InitialisationMarksTheItemAndTotalsRecordSumsItems) {
  startedBooks();
  writeMonth(2009, 3, {{"2", "乙", 4, 8}, {"1", "甲"}}, {{11, "1", 5, 4.0}, {1, "2", 1, 3.0}});
  runUnlocked();
  user->answer(plat::vbYes);
  process();
  EXPECT_EQ(record<ChmRecord>(chm(), 2).openingFromInitDoc, "1");
  EXPECT_EQ(record<ChmRecord>(chm(), 1).openingFromInitDoc, " ");
  const ChmRecord totals = record<ChmRecord>(chm(), 3);
  EXPECT_DOUBLE_EQ(totals.figure(ChmFigure::openingQuantity), 9);
  EXPECT_DOUBLE_EQ(totals.figure(ChmFigure::openingAmount), 28);
  EXPECT_DOUBLE_EQ(totals.figure(ChmFigure::closingAmount), 31);
  EXPECT_DOUBLE_EQ(totals.figure(ChmFigure::countedQuantity), -0.222);
  // The record lay beyond the end: its code keeps the zero bytes it read as.
  EXPECT_EQ(bytes(chm()).substr(2 * ChmRecord::kLength, 8), std::string(8, '\0'));
  // The pending flag is cleared in the file and in the program.
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 2).latestPeriodOrPending, 0);
  EXPECT_EQ(state().inventoryProcessingPending, 0);
}

TEST_F(ProcessingTest, AnsweredNoWritesNothing) {
  startedBooks();
  writeMonth(2009, 3, {{"1", "甲", 1, 1}}, {{1, "1", 1, 1.0}});
  const std::string before = bytes(chm()) + bytes(chd());
  runUnlocked();
  user->answer(plat::vbNo);
  process();
  EXPECT_EQ(bytes(chm()) + bytes(chd()), before);
  EXPECT_EQ(state().inventoryProcessingPending, -1);
}

TEST_F(ProcessingTest, LinksOrderLinesByCodeAndByDate) {
  startedBooks();
  writeMonth(2009, 3, {{"10"}, {"2"}},
             {{1, "10", 1, 1.0, 0, 0, 5}, {1, "2", 1, 1.0, 0, 0, 9}, {1, "10", 1, 1.0, 0, 0, 3}, {1, "99", 1, 1.0, 0, 0, 5}});
  runUnlocked();
  user->answer(plat::vbYes);
  process();
  // Code order: "       2" < "      10" (line 1, line 3) < "      99".
  const std::vector<int> code = {2, 1, 3, 4}, date = {3, 1, 4, 2};
  for (int i = 1; i <= 4; ++i) {
    const ChdRecord l = record<ChdRecord>(chd(), i);
    EXPECT_EQ(l.codeOrderLink, code[static_cast<size_t>(i - 1)]) << i;
    EXPECT_EQ(l.dateOrderLink, date[static_cast<size_t>(i - 1)]) << i;
  }
}

TEST_F(ProcessingTest, SecondCountLineIsDeletedAndTheLineFileCompacted) {
  startedBooks();
  writeMonth(2009, 3, {{"1", "甲", 10, 10}},
             {{10, "1", 8}, {4, "1", 1, 2.0}, {9, "1", -1, 1.0}, {10, "1", 7}});
  runUnlocked();
  user->answer(plat::vbYes);
  process();
  EXPECT_EQ(state().nextDocumentLineRecord, 3);
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 1).nextLineRecord, 3);
  EXPECT_EQ(records(chd(), ChdRecord::kLength), 4);
  EXPECT_TRUE(blankAfter(chd(), ChdRecord::kLength, 2));
  EXPECT_EQ(record<ChdRecord>(chd(), 1).documentType, 10);
  EXPECT_EQ(record<ChdRecord>(chd(), 2).documentType, 4);
  // Links name the new record numbers; the count line holds book less counted.
  EXPECT_EQ(record<ChdRecord>(chd(), 1).codeOrderLink, 1);
  EXPECT_EQ(record<ChdRecord>(chd(), 2).codeOrderLink, 2);
  EXPECT_DOUBLE_EQ(record<ChdRecord>(chd(), 1).vatAmount, 1);  // 10 - 1 sold - 8 counted
  const ChmRecord item = record<ChmRecord>(chm(), 1);
  EXPECT_DOUBLE_EQ(item.figure(ChmFigure::closingQuantity), 8);
  EXPECT_DOUBLE_EQ(item.figure(ChmFigure::countDifferenceQuantity), -1);
  EXPECT_FALSE(plat::fileExists(path("BHD", 2009, 3)));
}

TEST_F(ProcessingTest, CategoryAndDepartmentSumsGoToChb) {
  startedBooks();
  writeMonth(2009, 3, {{"100", "甲", 10, 20}, {"150", "乙", 4, 4}, {"300", "丙", 1, 7}},
             {{6, "100", 2, 0, 0, 3}, {6, "150", 1, 5.0, 0, 3}, {4, "300", 1, 9.0, 1.0, 8},
              {5, "100", 1, 3.0, 0, 8}, {4, "100", 1, 3.0, 0, 77}},
             {{1, "原料", "100", "199", 3, "车间", 8, "门市"},
              {2, "辅料", "150", "199", 0, "", 0, ""},
              {0, "", "", "", 0, "", 0, ""}},
             2, 1, 1);
  runUnlocked();
  user->answer(plat::vbYes);
  process();
  const ChbRecord r1 = record<ChbRecord>(chb(), 1), r2 = record<ChbRecord>(chb(), 2),
                  r3 = record<ChbRecord>(chb(), 3);
  // Category 1 holds 100 and 150, category 2 holds 150, 300 is in none (record 3).
  EXPECT_DOUBLE_EQ(r1.categoryOpeningAmount, 24);
  EXPECT_DOUBLE_EQ(r2.categoryOpeningAmount, 4);
  EXPECT_DOUBLE_EQ(r3.categoryOpeningAmount, 7);
  // Issue cost: 100 issues 2 at 2, 150 issues 1 at 1; sales cost nets returns.
  EXPECT_DOUBLE_EQ(r1.categoryIssueCost, 4 + 1 + 2 - 2);
  EXPECT_DOUBLE_EQ(r3.categoryIssueCost, 7);
  // Issuing department 3: settlement 4 (at cost) + 5; cost 4 + 1.
  EXPECT_DOUBLE_EQ(r1.issuingMonthSettlement, 9);
  EXPECT_DOUBLE_EQ(r1.issuingMonthCost, 5);
  // Selling department 8: sale 9 + 1 other, return 3; cost 7 - 2. Dept 77 is unknown.
  EXPECT_DOUBLE_EQ(r1.sellingMonthSettlement, 7);
  EXPECT_DOUBLE_EQ(r1.sellingMonthCost, 5);
  EXPECT_EQ(r1.categoryName.substr(0, 6), "原料");
}

// Processing an already processed month again, with a second count line to delete:
// killed at any of its writes, the month is as processed before or as after, never
// zeroed figures shown as final.
TEST_F(ProcessingTest, ProcessingAgainIsWholeAtEveryKillPoint) {
  startedBooks();
  writeMonth(2009, 3, {{"1", "甲", 10, 10}, {"2", "乙", 5, 20}},
             {{10, "1", 8}, {4, "1", 1, 2.0}, {1, "2", 2, 3.0}, {9, "1", -1, 1.0}, {10, "1", 7}});
  runUnlocked();
  user->answer(plat::vbYes);
  process();
  endProgram();
  // Then a line changes and the month is processed again.
  {
    plat::FileTable t;
    t.open(1, chd(), ChdRecord::kLength);
    ChdRecord r = t.get<ChdRecord>(1, 2);
    r.quantity = 3;
    t.put(1, 2, r);
  }
  KillPointCase c = killPointCase();
  c.lead = [&] { runUnlocked(); };
  c.command = [&] {
    user->answer(plat::vbYes);
    process();
  };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 3);
}

// A first processing run that blanks a second count line of an item and compacts the
// line file: killed at any of its writes, even after the line was blanked, the month
// is unprocessed with both count lines or processed with one.
TEST_F(ProcessingTest, BlankingASecondCountLineIsWholeAtEveryKillPoint) {
  startedBooks();
  writeMonth(2009, 3, {{"1", "甲", 10, 10}}, {{10, "1", 8}, {4, "1", 1, 2.0}, {10, "1", 7}});
  KillPointCase c = killPointCase();
  c.lead = [&] { runUnlocked(); };
  c.command = [&] {
    user->answer(plat::vbYes);
    process();
  };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 2);
  EXPECT_EQ(records(chd(), ChdRecord::kLength), 3);
  EXPECT_TRUE(blankAfter(chd(), ChdRecord::kLength, 2));
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 1).nextLineRecord, 3);
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 2).latestPeriodOrPending, 0);
}

}  // namespace
