// The three depreciation methods of the fixed-asset window with worked numbers:
// this month's depreciation and the accumulated depreciation for a start of use
// M months before the selected month.
#include <gtest/gtest.h>

#include "assets_fixture.h"

namespace {

class DepreciationTest : public AssetsTest {
 protected:
  void SetUp() override {
    startedBooks();
    runUnlocked();
  }
  struct Result {
    double month, accumulated;
  };
  // The window's operations on a card put into use `months` months before March
  // 2009, the selected month.
  Result depreciation(int method, double value, double rate, int life, int months, int status = 1) {
    Qor11& w = qor11();
    w.cardMethod = static_cast<std::int16_t>(method);
    w.cardOriginalValue = value;
    w.cardSalvageRate = rate;
    w.cardUsefulLife = static_cast<std::int16_t>(life);
    w.cardStatus = static_cast<std::int16_t>(status);
    const int total = 2009 * 12 + 3 - months;
    const Qor11::StartOfUse start{(total - 1) / 12, (total - 1) % 12 + 1};
    w.computeAccumulatedDepreciation(7, start);
    w.computeMonthDepreciation(7, start);
    return {w.assetRows.at(7).lastAmount, w.assetRows.at(7).accumulatedDepreciation};
  }
};

struct Case {
  const char* what;
  int method;
  double value, rate;
  int life, months, status;
  double month, accumulated;
};

TEST_F(DepreciationTest, WorkedNumbersOfTheThreeMethods) {
  ASSERT_EQ(state().assetYear, 2009);
  ASSERT_EQ(state().assetMonth, 3);
  const double syd1 = 1200.0 * 5 / 15 / 12, syd2 = 1200.0 * 4 / 15 / 12;
  const Case cases[] = {
      // Straight line: (V - rV) / L / 12 a month from the month after the start.
      {"SL start month", 1, 1200, 0.1, 5, 0, 1, 0, 0},
      {"SL month 1", 1, 1200, 0.1, 5, 1, 1, 18, 18},
      {"SL month 7", 1, 1200, 0.1, 5, 7, 1, 18, 126},
      {"SL last month", 1, 1200, 0.1, 5, 60, 1, 18, 1080},
      {"SL past the life", 1, 1200, 0.1, 5, 61, 1, 0, 0},
      // Sum of the years' digits: 5/15, 4/15, ... of V - rV a year.
      {"SYD month 1", 2, 1200, 0, 5, 1, 1, syd1, syd1},
      {"SYD month 12", 2, 1200, 0, 5, 12, 1, syd1, 400},
      {"SYD month 13", 2, 1200, 0, 5, 13, 1, syd2, 400 + syd2},
      {"SYD month 18", 2, 1200, 0, 5, 18, 1, syd2, 560},
      {"SYD month 24", 2, 1200, 0, 5, 24, 1, syd2, 720},
      {"SYD month 60", 2, 1200, 0, 5, 60, 1, 1200.0 / 15 / 12, 1200},
      // Double-declining balance at 2/L, straight line over the last two years:
      // 400, 240, 144 in years 1 to 3, then (1000 - 784 - 50) / 2 = 83 a year.
      {"DDB month 1", 3, 1000, 0.05, 5, 1, 1, 400.0 / 12, 400.0 / 12},
      {"DDB month 13", 3, 1000, 0.05, 5, 13, 1, 20, 420},
      {"DDB month 25", 3, 1000, 0.05, 5, 25, 1, 12, 652},
      {"DDB month 30", 3, 1000, 0.05, 5, 30, 1, 12, 712},
      {"DDB month 36", 3, 1000, 0.05, 5, 36, 1, 12, 784},
      {"DDB month 37", 3, 1000, 0.05, 5, 37, 1, 83.0 / 12, 784 + 83.0 / 12},
      {"DDB month 54", 3, 1000, 0.05, 5, 54, 1, 83.0 / 12, 908.5},
      {"DDB month 60", 3, 1000, 0.05, 5, 60, 1, 83.0 / 12, 950},
      {"DDB past the life", 3, 1000, 0.05, 5, 61, 1, 0, 0},
      // Two years: straight line at once; one year: half counts from the start.
      {"DDB life 2", 3, 1200, 0.1, 2, 1, 1, 1080.0 / 24, 1080.0 / 24},
      {"DDB life 1 start", 3, 1200, 0.1, 1, 0, 1, 0, 540},
      {"DDB life 1 month 6", 3, 1200, 0.1, 1, 6, 1, 45, 540 + 6 * 45},
      {"DDB life 1 month 12", 3, 1200, 0.1, 1, 12, 1, 45, 1080},
      // Usage status: only computeMonthDepreciation looks at it.
      {"status 2", 1, 1200, 0.1, 5, 7, 2, 18, 126},
      {"status 3", 1, 1200, 0.1, 5, 7, 3, 0, 126},
      {"status 3 DDB", 3, 1000, 0.05, 5, 30, 3, 0, 712},
      // No life, no method.
      {"life 0", 1, 1200, 0.1, 0, 1, 1, 0, 0},
      {"life 0 start month", 2, 1200, 0.1, 0, 0, 1, 0, 0},
      {"method 0", 0, 1200, 0.1, 5, 7, 1, 0, 0},
      // Not yet in use in the selected month: nothing accumulated.
      {"start after the month", 1, 1200, 0.1, 5, -3, 1, 0, 0},
      {"start after the month SYD", 2, 1200, 0, 5, -14, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = depreciation(c.method, c.value, c.rate, c.life, c.months, c.status);
    EXPECT_NEAR(r.month, c.month, 1e-9);
    EXPECT_NEAR(r.accumulated, c.accumulated, 1e-9);
  }
}

TEST_F(DepreciationTest, EveryMethodReachesTheDepreciableAmountAtTheEndOfTheLife) {
  for (int method = 1; method <= 3; ++method) {
    for (int life : {1, 2, 3, 4, 7, 10}) {
      SCOPED_TRACE(std::to_string(method) + " over " + std::to_string(life));
      const double v = 8765.43, r = 0.04;
      EXPECT_NEAR(depreciation(method, v, r, life, 12 * life).accumulated, v - r * v, 1e-6);
      // The months add up to the accumulated amount.
      double sum = depreciation(method, v, r, life, 0).accumulated;
      for (int m = 1; m <= 12 * life; ++m) sum += depreciation(method, v, r, life, m).month;
      EXPECT_NEAR(sum, v - r * v, 1e-6);
    }
  }
}

TEST_F(DepreciationTest, TheDecliningBalanceNeverPassesTheDepreciableAmount) {
  // High salvage rates: the declining balance of the years before the last two
  // passes V - rV, and the last two years would spread a negative remainder.
  for (int life : {3, 4, 5, 8}) {
    for (double rate : {0.3, 0.4, 0.6, 0.95}) {
      for (double value : {1000.0, -1000.0}) {
        SCOPED_TRACE(std::to_string(life) + " years, rate " + std::to_string(rate) + ", value " +
                     std::to_string(value));
        const double depreciable = value - rate * value;
        const double sign = value < 0 ? -1 : 1;
        double sum = depreciation(3, value, rate, life, 0).accumulated, before = sum;
        for (int m = 1; m <= 12 * life; ++m) {
          const Result r = depreciation(3, value, rate, life, m);
          EXPECT_GE(sign * r.month, 0) << "month " << m;
          EXPECT_LE(sign * r.accumulated, sign * depreciable + 1e-9) << "month " << m;
          EXPECT_GE(sign * r.accumulated, sign * before - 1e-9) << "month " << m;
          sum += r.month;
          before = r.accumulated;
        }
        EXPECT_NEAR(sum, depreciable, 1e-6);
        EXPECT_NEAR(before, depreciable, 1e-9);
      }
    }
  }
  // 1000 at 0.4 over 3 years: 666.67 / 12 a month until 600 is reached in month 11.
  const double monthly = 1000.0 * 2 / 3 / 12;
  const Case cases[] = {
      {"month 10", 3, 1000, 0.4, 3, 10, 1, monthly, 10 * monthly},
      {"month 11 takes the rest", 3, 1000, 0.4, 3, 11, 1, 600 - 10 * monthly, 600},
      {"month 12", 3, 1000, 0.4, 3, 12, 1, 0, 600},
      {"month 13", 3, 1000, 0.4, 3, 13, 1, 0, 600},
      {"month 36", 3, 1000, 0.4, 3, 36, 1, 0, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = depreciation(c.method, c.value, c.rate, c.life, c.months, c.status);
    EXPECT_NEAR(r.month, c.month, 1e-9);
    EXPECT_NEAR(r.accumulated, c.accumulated, 1e-9);
  }
}

class HighSalvageTableTest : public AssetsTest {};

TEST_F(HighSalvageTableTest, TheDetailTableShowsNoMoreThanTheDepreciableAmountAndNoNegativeMonth) {
  startedBooks();
  // August 2009 selected: D1 in its 12th month, D2 in its 13th, D3 in its 11th.
  installAssets({card("D1", "一", 1000, "2008-08-01", 3, 3, 0.4), card("D2", "二", 1000, "2008-07-01", 3, 3, 0.4),
                 card("D3", "三", 1000, "2008-09-01", 3, 3, 0.4)},
                {}, {}, 2009, 8);
  runUnlocked();
  menu("CD541");
  ASSERT_EQ(shown(), "qor11");
  ASSERT_EQ(state().assetMonth, 8);
  auto plain = [](double v) { return plat::alignRight(plat::formatFixed(v, 2), 13); };
  EXPECT_EQ(rowLabels()[0], "D1");
  EXPECT_EQ(caption("qor11.wb10(1)"), plain(600));
  EXPECT_EQ(caption("qor11.wb11(1)"), plain(0));
  EXPECT_EQ(caption("qor11.wb10(2)"), plain(600));
  EXPECT_EQ(caption("qor11.wb11(2)"), plain(0)) << "no -2.78";
  EXPECT_EQ(caption("qor11.wb10(3)"), plain(600));
  EXPECT_EQ(caption("qor11.wb11(3)"), plain(44.44));
  EXPECT_EQ(caption("qor11.bb10"), plat::alignRight(plat::formatGrouped(1800), 22));
  EXPECT_EQ(caption("qor11.bb11"), plain(44.44));
}

TEST_F(DepreciationTest, NothingIsRoundedOrStored) {
  endProgram();
  installAssets({card("P1", "泵", 1000, "2008-12-10", 2, 3, 0.03)});
  const std::string before = fileBytes(kGzc3);

  runUnlocked();
  menu("CD541");
  // 1000 x 0.97 x 3/6 / 12 = 40.416666... a month.
  EXPECT_EQ(plat::trim(caption("qor11.wb11(1)")), "40.42");
  EXPECT_NEAR(qor11().assetRows.at(1).lastAmount, 970.0 * 3 / 6 / 12, 1e-12);
  EXPECT_NEAR(qor11().assetRows.at(1).accumulatedDepreciation, 3 * 970.0 * 3 / 6 / 12, 1e-12);
  user->click("qor11.an5");
  EXPECT_EQ(fileBytes(kGzc3), before);
}

}  // namespace
