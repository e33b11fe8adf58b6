// The category summary on screen: rows from the category sums, the "其 它" row, the
// totals line from the catalogue's totals record, the case without categories,
// scrolling and the exit.
#include <gtest/gtest.h>

#include "platform/text.h"
#include "reports_fixture.h"

namespace inventory_reports {
namespace {

using F = ChmFigure;

// A category name as stored: padded with blanks to 16 bytes.
std::string stored(const std::string& name) { return plat::fromField(plat::toField(name, 16)); }

// Adds nothing to ReportsTest; each test sets up a month with openMonth and then opens the summary
// with open(642).
class CategorySummaryTest : public ReportsTest {};

// Figures of the totals record behind the totals line; each column of that line combines several
// of them, as the checks from aq4 to aq10 below trace.
const std::vector<std::pair<ChmFigure, double>> kTotals = {
    {F::openingEstimatedAmount, 5},  {F::openingAmount, 1000},   {F::purchaseAmount, 300},
    {F::purchaseReturnAmount, 20},   {F::productReceiptAmount, 50}, {F::salesCost, 200},
    {F::salesReturnCost, 10},        {F::issueCost, 40},         {F::materialReturnCost, 5},
    {F::salesSettlement, 260},       {F::salesReturnSettlement, 12}, {F::issueSettlement, 41},
    {F::materialReturnSettlement, 6}, {F::countDifferenceAmount, -15.2}, {F::estimatedAmount, 30}};

TEST_F(CategorySummaryTest, RowsOtherRowAndTotalsLine) {
  // As the rows below read them, the figures after the code range are an opening estimated amount,
  // opening 800, receipts 280, cost 180, settlement 200, count difference 0 and estimated 30.
  Category a{"原材料类别甲乙丙", "A001", "A999", 0, 800, 280, 180, 200, 0, 30};
  Category b{"产成品", "B001", "B999", 5, 0, 0, 0, 0, -15.2, 0};
  openMonth({{"A001", "钢板", "", "吨", {}}}, {}, {a, b}, {}, {}, kTotals);
  open(642);
  EXPECT_EQ(shown(), "qor15");
  EXPECT_TRUE(visible("qor15.fm1"));
  EXPECT_EQ(caption("qor15.aq11"), "2009");
  EXPECT_EQ(caption("qor15.aq12"), "3");

  // Category row: name as stored (16 characters), range with "～", amounts by column.
  std::vector<std::string> r1 = categoryRow(1);
  EXPECT_EQ(r1[0], "原材料类别甲乙丙");
  // Each code is right-aligned in 8 characters, and the two codes are joined by "～".
  EXPECT_EQ(r1[1], "    A001～    A999");
  EXPECT_EQ(r1[2], std::string(11, ' ') + "800.00");  // bq3 opening, 17 wide
  EXPECT_EQ(r1[2].size(), 17u);
  EXPECT_EQ(r1[3], std::string(9, ' ') + "280.00");  // bq4 receipts, 15
  EXPECT_EQ(r1[4], std::string(9, ' ') + "180.00");  // bq5 cost
  EXPECT_EQ(r1[5], std::string(9, ' ') + "200.00");  // bq6 settlement
  // Margin is settlement less cost: 200 − 180 = 20.
  EXPECT_EQ(r1[6], std::string(9, ' ') + "20.00");   // bq7 margin, 14
  // A zero count difference leaves the cell blank rather than printing 0.00.
  EXPECT_EQ(r1[7], "");                              // bq8 no count difference
  EXPECT_EQ(r1[8], std::string(9, ' ') + "30.00");   // bq9 estimated, 14
  EXPECT_EQ(r1[9], std::string(11, ' ') + "930.00");  // bq10 closing: 800+280-180+30

  std::vector<std::string> r2 = categoryRow(2);
  EXPECT_EQ(r2[0], stored("产成品"));
  // A zero opening amount is blank too.
  EXPECT_EQ(r2[2], "");
  EXPECT_EQ(r2[7], std::string(8, ' ') + "-15.20");
  // Category b's estimated figure is 0, so the 5.00 here is its opening estimated amount of 5.
  EXPECT_EQ(r2[8], std::string(10, ' ') + "5.00");
  // Closing for b: 5 − 15.2 = −10.20.
  EXPECT_EQ(r2[9], std::string(11, ' ') + "-10.20");

  // The last row is "其 它", also with all figures zero.
  std::vector<std::string> r3 = categoryRow(3);
  EXPECT_EQ(r3[0], "其 它");
  // Empty codes leave only the padding and the separator.
  EXPECT_EQ(r3[1], "        ～");
  for (size_t c = 2; c < r3.size(); ++c) EXPECT_EQ(r3[c], "") << c;
  // Nothing follows the "其 它" row.
  EXPECT_EQ(categoryRow(4)[0], "");

  // Totals line from the totals record.
  EXPECT_EQ(caption("qor15.aq3"), std::string(9, ' ') + "1,000.00");
  EXPECT_EQ(caption("qor15.aq4"), std::string(9, ' ') + "330.00");  // 300-20+50
  EXPECT_EQ(caption("qor15.aq5"), std::string(9, ' ') + "225.00");  // 200-10+40-5
  EXPECT_EQ(caption("qor15.aq6"), std::string(9, ' ') + "283.00");  // 260-12+41-6
  // The margin total is the settlement total less the cost total: 283 − 225 = 58.
  EXPECT_EQ(caption("qor15.aq7"), std::string(9, ' ') + "58.00");
  EXPECT_EQ(caption("qor15.aq8"), std::string(8, ' ') + "-15.20");
  // The estimated total is estimatedAmount 30 plus openingEstimatedAmount 5 = 35.
  EXPECT_EQ(caption("qor15.aq9"), std::string(9, ' ') + "35.00");
  // 5 + 1000 + 330 - 225 - 15.2 + 30
  EXPECT_EQ(caption("qor15.aq10"), std::string(9, ' ') + "1,124.80");
}

// Without categories the single row shows "全 部" in the range column, and listMode stays −1.
TEST_F(CategorySummaryTest, NoCategoryShowsAllItemsRowAndZeroClosingAsZero) {
  openMonth({{"A001", "钢板", "", "吨", {}}}, {}, {}, {}, {}, {{F::openingAmount, 0.004}});
  open(642);
  std::vector<std::string> r1 = categoryRow(1);
  EXPECT_EQ(r1[0], "");
  EXPECT_EQ(r1[1], "  全 部");
  EXPECT_EQ(r1[2], std::string(13, ' ') + "0.00");  // not exactly zero
  EXPECT_EQ(r1[3], "");
  EXPECT_EQ(qor15().listMode, -1);
}

// With an empty totals record each total is blank, except the closing total, which still prints
// 0.00.
TEST_F(CategorySummaryTest, ZeroTotalsLeaveBlanksButTheClosingTotal) {
  openMonth({{"A001", "钢板", "", "吨", {}}}, {}, {}, {}, {}, {});
  open(642);
  EXPECT_EQ(caption("qor15.aq3"), "");
  // 13 blanks plus "0.00" give the same 17-character width as the other amounts.
  EXPECT_EQ(caption("qor15.aq10"), std::string(13, ' ') + "0.00");
}

TEST_F(CategorySummaryTest, ScrollsElevenRowsAndExitClears) {
  std::vector<Category> cats;
  for (int i = 1; i <= 11; ++i)
    cats.push_back({"类" + std::to_string(i), "C" + std::to_string(i), "C" + std::to_string(i), 0, double(i)});
  openMonth({}, {}, cats);
  open(642);
  // The maximum equals the row count, 11 categories plus "其 它".
  EXPECT_EQ(user->get<plat::ScrollBar>("qor15.gd1").max(), 12);
  EXPECT_EQ(categoryRow(11)[0], stored("类11"));
  // At 12 the 11 visible rows start one row down, so rows 2 to 12 are shown.
  user->scroll("qor15.gd1", 12);
  EXPECT_EQ(categoryRow(1)[0], stored("类2"));
  EXPECT_EQ(categoryRow(11)[0], "其 它");
  // The exit returns to qor2 and clears the frame, the row arrays, the totals and the captions, as
  // the checks below show.
  user->click("qor15.an1");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_FALSE(qor15().fm1.visible());
  EXPECT_EQ(qor15().rowText1.at(5), "");
  EXPECT_EQ(qor15().rowValue3.at(5), 0);
  EXPECT_EQ(qor15().reportTotal10, 0);
  EXPECT_EQ(caption("qor15.bq1(1)"), "");
  EXPECT_EQ(caption("qor15.aq10"), "");
}

// 10 categories plus "其 它" make 11 rows, which exactly fill the visible rows, so the maximum is
// 11.
TEST_F(CategorySummaryTest, TenCategoriesKeepTheBarAtEleven) {
  std::vector<Category> cats;
  for (int i = 1; i <= 10; ++i) cats.push_back({"类" + std::to_string(i), "C", "C"});
  openMonth({}, {}, cats);
  open(642);
  EXPECT_EQ(user->get<plat::ScrollBar>("qor15.gd1").max(), 11);
  EXPECT_EQ(categoryRow(11)[0], "其 它");
}

}  // namespace
}  // namespace inventory_reports
