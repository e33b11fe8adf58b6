#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/helpers.h"

namespace {

TEST(PeriodFileName, JoinsPrefixYearAndMonthWithoutLeadingZeros) {
  EXPECT_EQ(periodFileName("PZ", 2009, 3), "财务数据库\\PZ2009.3");
  EXPECT_EQ(periodFileName("GZCB", 2010, 12), "财务数据库\\GZCB2010.12");
  EXPECT_EQ(periodFileName("CHM", 2198, 1), "财务数据库\\CHM2198.1");
}

struct RoundCase { double x; double expected; };

TEST(Rounding, RoundToCentsTakesHalvesUpwardsAlsoBelowZero) {
  for (const RoundCase& c : std::vector<RoundCase>{
           {0, 0},
           {0.125, 0.13},
           {-0.125, -0.12},   // Int is floor: -12.5 + 0.5 = -12
           {0.375, 0.38},
           {-0.375, -0.37},
           {1234.5678, 1234.57},
           {-1234.5678, -1234.57},
           {0.004, 0},
           {-0.004, 0},
           {-0.006, -0.01},
           {99.999, 100},
           {12345678.9, 12345678.9},
       }) {
    EXPECT_DOUBLE_EQ(roundToCents(c.x), c.expected) << c.x;
  }
}

TEST(Rounding, RoundToFourDecimals) {
  for (const RoundCase& c : std::vector<RoundCase>{
           {0.03125, 0.0313},    // 312.5 goes up
           {-0.03125, -0.0312},  // -312.5 goes up too
           {1.23456789, 1.2346},
           {-1.23456789, -1.2346},
           {0.00004, 0},
           {2.5, 2.5},
       }) {
    EXPECT_DOUBLE_EQ(roundToFourDecimals(c.x), c.expected) << c.x;
  }
}

TEST(Rounding, WithoutBinaryLeftover) {
  for (const RoundCase& c : std::vector<RoundCase>{
           {0.1 + 0.2 - 0.3, 0},           // 5.55e-17
           {1 - 0.33333, 0.66667},         // a fifth decimal stays
           {0.1 + 0.2, 0.3},               // 0.30000000000000004
           {-(0.1 + 0.2), -0.3},
           {0.0000000004, 0},              // within 1e-9 of 0
           {0.000000002, 0.000000002},     // a ninth decimal stays
           {7.5 - 7.4, 0.1},               // 0.09999999999999964
           {1e12 + 0.5, 1e12 + 0.5},       // beyond nine decimals: as it is
       }) {
    EXPECT_EQ(withoutBinaryLeftover(c.x), c.expected) << c.x;
  }
  // Zero comes back as eight zero bytes, never as -0.
  EXPECT_FALSE(std::signbit(withoutBinaryLeftover(-(0.1 + 0.2 - 0.3))));
}

TEST(Rounding, ZeroInCents) {
  EXPECT_TRUE(isZeroInCents(0));
  EXPECT_TRUE(isZeroInCents(0.004));
  EXPECT_TRUE(isZeroInCents(-0.004));
  EXPECT_FALSE(isZeroInCents(0.006));
  EXPECT_FALSE(isZeroInCents(-0.006));
  EXPECT_FALSE(isZeroInCents(-100));
}

struct TextCase { double x; size_t width; std::string expected; };

TEST(FormatAmount, TwoDecimalsGroupedRightAlignedBlankWhenZeroInCents) {
  for (const TextCase& c : std::vector<TextCase>{
           {1234567.891, 14, "  1,234,567.89"},
           {1500, 10, "  1,500.00"},
           {-1234.5, 10, " -1,234.50"},
           {0.006, 6, "  0.01"},
           {999.996, 8, "1,000.00"},
           {0, 10, ""},
           {0.004, 10, ""},
           {-0.004, 10, ""},
           {123456789, 5, "123,456,789.00"},  // a longer text is kept whole
       }) {
    EXPECT_EQ(formatAmount(c.x, c.width), c.expected) << c.x;
  }
}

// The ungrouped form of the fixed-asset, inventory and payroll screens and printouts.
TEST(FormatAmount, PlainTwoDecimalsRightAlignedAlsoForZero) {
  for (const TextCase& c : std::vector<TextCase>{
           {1234567.891, 12, "  1234567.89"},
           {-1234.5, 9, " -1234.50"},
           {0, 5, " 0.00"},
           {0.004, 5, " 0.00"},
           {0.006, 5, " 0.01"},
           {123456789, 5, "123456789.00"},  // a longer text is kept whole
       }) {
    EXPECT_EQ(plainAmountText(c.x, c.width), c.expected) << c.x;
    EXPECT_EQ(formatPlainAmount(c.x, c.width), isZeroInCents(c.x) ? "" : c.expected) << c.x;
  }
  EXPECT_EQ(formatPlainAmount(-0.004, 9), "");
}

TEST(FormatBalance, AbsoluteValueFollowedByTheSideBlankWhenZeroInCents) {
  for (const TextCase& c : std::vector<TextCase>{
           {1500, 13, "     1,500.00(借)"},
           {-25.5, 13, "        25.50(贷)"},
           {-1234567.8, 13, " 1,234,567.80(贷)"},
           {0.004, 13, ""},
           {-0.004, 13, ""},
           {0, 13, ""},
           {0.006, 4, "0.01(借)"},
       }) {
    EXPECT_EQ(formatBalance(c.x, c.width), c.expected) << c.x;
  }
}

TEST(FormatBalance, LedgerScreenPutsTheMarkFirst) {
  EXPECT_EQ(formatLedgerBalance(1500), "(借)      1,500.00");
  EXPECT_EQ(formatLedgerBalance(-1500), "(贷)      1,500.00");
  EXPECT_EQ(formatLedgerBalance(-12345678.9), "(贷) 12,345,678.90");
  EXPECT_EQ(formatLedgerBalance(0.004), "");  // a grid cell is blank when zero in cents
  EXPECT_EQ(formatLedgerBalance(-0.004), "");
  // A label is left unwritten only for exactly 0: 0.001 shows (借) 0.00.
  EXPECT_EQ(ledgerBalanceLabel(0.001), "(借)          0.00");
  EXPECT_EQ(ledgerBalanceLabel(-0.001), "(贷)          0.00");
  EXPECT_EQ(ledgerBalanceLabel(0), "");
  EXPECT_EQ(ledgerBalanceLabel(2500.5), "(借)      2,500.50");
}

// The one amount form under every balance form: zero shows as 0.00, the mark follows.
TEST(FormatBalance, AmountWithSideShowsTheAmountAsGivenAndTheMark) {
  EXPECT_EQ(amountText(0, 6), "  0.00");
  EXPECT_EQ(amountText(-1234.5, 10), " -1,234.50");
  EXPECT_EQ(amountWithSide(1234.5, Side::credit, 10), "  1,234.50(贷)");
  EXPECT_EQ(amountWithSide(0, Side::debit, 6), "  0.00(借)");
}

TEST(FormatBalance, PrintedFormIsNeverBlank) {
  EXPECT_EQ(printedBalance(0), "            0.00(借)");
  EXPECT_EQ(printedBalance(1234.5), "        1,234.50(借)");
  EXPECT_EQ(printedBalance(-1234.5), "        1,234.50(贷)");
  EXPECT_EQ(printedBalance(-0.001), "            0.00(贷)");  // sign of the unrounded value
  EXPECT_EQ(printedBalance(300, 14), "        300.00(借)");
}

struct CapitalsCase { double amount; std::string text; };

TEST(AmountInCapitals, WorkedExamplesAndEdges) {
  for (const CapitalsCase& c : std::vector<CapitalsCase>{
           // the worked examples
           {0, "整"},
           {0.05, "伍分"},
           {1.50, "壹元伍角整"},
           {100.05, "壹佰元零伍分"},
           {1005.30, "壹仟零伍元叁角整"},
           {12345.67, "壹萬贰仟叁佰肆拾伍元陆角柒分"},
           {2000010.00, "贰佰萬零壹拾元整"},
           {100000000.00, "壹亿元整"},
           {100100000.00, "壹亿零壹拾萬元整"},
           {1000000000000.00, "壹萬亿元整"},
           // one yuan, ten yuan: 拾 always with its digit
           {1, "壹元整"},
           {10, "壹拾元整"},
           {100, "壹佰元整"},
           // below one yuan there is no 元
           {0.5, "伍角整"},
           {0.1, "壹角整"},
           {0.99, "玖角玖分"},
           // whole cents: Int(|x| * 100 + 0.5)
           {0.004, "整"},
           {0.005, "壹分"},
           {-100, "壹佰元整"},
           {-0.05, "伍分"},
           // runs of zeros give one 零; a group end takes its unit
           {1000.05, "壹仟元零伍分"},
           {10.01, "壹拾元零壹分"},
           {20000, "贰萬元整"},
           {200000.05, "贰拾萬元零伍分"},
           {100010, "壹拾萬零壹拾元整"},
           {1001001, "壹佰萬壹仟零壹元整"},
           // no 萬 after 亿 when the 萬 group is all zero, but one after a digit in it
           {100000001, "壹亿零壹元整"},
           {100010000, "壹亿零壹萬元整"},
           {120000000, "壹亿贰仟萬元整"},
           {1000000000, "壹拾亿元整"},
           {10000000000, "壹佰亿元整"},
           // the largest amount the units table holds: 15 digits of cents
           {9999999999999.99, "玖萬玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖萬玖仟玖佰玖拾玖元玖角玖分"},
       }) {
    EXPECT_EQ(amountInCapitals(c.amount), c.text) << c.amount;
  }
}

TEST(AmountInCapitals, AmountsBeyondTheUnitsTableGiveNoText) {
  EXPECT_EQ(amountInCapitals(10000000000000.0), "");
  EXPECT_EQ(amountInCapitals(-1e20), "");
  EXPECT_EQ(amountInCapitals(std::numeric_limits<double>::infinity()), "");
  EXPECT_EQ(amountInCapitals(std::nan("")), "");
}

TEST(AmountInCapitals, CaptionMarksANegativeAmountAsRed) {
  EXPECT_EQ(capitalsCaption(100), "金额大写：壹佰元整");
  EXPECT_EQ(capitalsCaption(-100), "金额大写：(红字)壹佰元整");
  EXPECT_EQ(capitalsCaption(0), "金额大写：整");
}

TEST(LastDayOfMonth, FebruaryFollowsTheGregorianCalendar) {
  struct Case { int year, month, day; };
  for (const Case& c : std::vector<Case>{
           {2008, 2, 29}, {2009, 2, 28}, {2000, 2, 29}, {2400, 2, 29},
           {1900, 2, 28}, {2100, 2, 28}, {2200, 2, 28},  // a century is leap only by 400
           {2010, 2, 28}, {2011, 2, 28}, {2012, 2, 29},
           {2009, 4, 30}, {2009, 6, 30}, {2009, 9, 30}, {2009, 11, 30},
           {2009, 1, 31}, {2009, 3, 31}, {2009, 5, 31}, {2009, 7, 31},
           {2009, 8, 31}, {2009, 10, 31}, {2009, 12, 31}}) {
    EXPECT_EQ(lastDayOfMonth(c.year, c.month), c.day) << c.year << "-" << c.month;
  }
}

}  // namespace

namespace {

TEST(TypedAmount, CommasAreIgnoredAndNumbersNoAmountCanBeAreTakenAsZero) {
  struct Case {
    std::string text;
    double value;
    bool refused;
  };
  const Case cases[] = {
      {"1,234.56", 1234.56, false},
      {"-12,345,678.9", -12345678.9, false},
      {",5", 5, false},
      {"1234.567", 1234.567, false},
      {"9999999999999.99", 9999999999999.99, false},
      {"-9999999999999", -9999999999999, false},
      {"10000000000000", 0, true},
      {"-1e13", 0, true},
      {"123456789012345678", 0, true},
      {"1e308", 0, true},
      {"1e400", 0, true},
      {"-1e400", 0, true},
      {"1" + std::string(400, '0'), 0, true},
      {"1e-400", 0, false},
      {"元", 0, false},
      {"", 0, false},
      {"0", 0, false},
  };
  for (const Case& c : cases) {
    bool refused = !c.refused;
    const double x = typedAmount(c.text, &refused);
    EXPECT_EQ(x, c.value) << c.text;
    EXPECT_EQ(refused, c.refused) << c.text;
    EXPECT_TRUE(std::isfinite(x)) << c.text;
  }
}

TEST(StoredItemCode, RightAlignedByBytesInEightBytes) {
  EXPECT_EQ(storedItemCode("钢板"), "    钢板");
  EXPECT_EQ(storedItemCode(" 101 "), "     101");
  EXPECT_EQ(storedItemCode("12345678"), "12345678");
  EXPECT_EQ(storedItemCode("甲乙丙丁戊"), "甲乙丙丁");
  EXPECT_EQ(storedItemCode("1甲乙丙丁"), " 1甲乙丙");
  EXPECT_EQ(storedItemCode(""), "        ");
}

}  // namespace
