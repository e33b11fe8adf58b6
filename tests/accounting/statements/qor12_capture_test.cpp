// The year-start capture: opening the balance sheet in December arms it in lbfs record
// 11, the first opening in January fills the year-start column from the opening
// balances and stores it in CB, and later openings capture nothing.
#include <map>

#include <gtest/gtest.h>

#include "common/helpers.h"
#include "platform/text.h"
#include "qor12_fixture.h"

namespace {

constexpr size_t kSettingValue = 26;  // LbfsRecord.settingValue
constexpr size_t kLeftStart = 92, kRightStart = 160;

std::string int16Bytes(int v) {
  return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}

ZhRecord balances(ZhRecord z, double openingDebit, double openingCredit, double closingDebit,
                  double closingCredit) {
  return withClosing(withOpening(std::move(z), openingDebit, openingCredit), closingDebit, closingCredit);
}

std::vector<std::string> cbRecords(const std::string& path) {
  std::vector<std::string> v(61);
  for (int n = 1; n <= 60; ++n) v[static_cast<size_t>(n)] = recordBytes(path, CbRecord::kLength, n);
  return v;
}

// Expected records: those before with the two year-start amounts of rows 1 to 38
// replaced by the given ones (0 where none is given).
std::vector<std::string> withYearStarts(std::vector<std::string> records,
                                        const std::map<int, double>& left,
                                        const std::map<int, double>& right) {
  for (int n = 1; n <= 38; ++n) {
    auto l = left.find(n);
    auto r = right.find(n);
    std::string& b = records[static_cast<size_t>(n)];
    b = spliced(b, kLeftStart, doubleBytes(l == left.end() ? 0.0 : l->second));
    b = spliced(b, kRightStart, doubleBytes(r == right.end() ? 0.0 : r->second));
  }
  return records;
}

class YearStartCaptureTest : public FinancialStatementTest {
 protected:
  // The month-end close from December through its own window.
  void closeIntoJanuary() {
    menu("cd16");
    enter("qor2.ww1", "");
    ASSERT_EQ(shown(), "qor4");
    user->answer(plat::vbYes);
    user->mouseMove("qor4.fm2");
    ASSERT_EQ(shown(), "qor2");
    ASSERT_EQ(state().accountingYear, 2010);
    ASSERT_EQ(state().accountingMonth, 1);
  }
  void clearBox(const std::string& ref) {
    user->retype(ref, "");
    user->key(ref, plat::kKeyDelete);
    user->key(ref, plat::kKeyReturn);
  }
};

TEST_F(YearStartCaptureTest, BooksStartedInJanuaryCaptureAtTheFirstOpening) {
  const std::string zh = "财务数据库\\ZH2010.1", cb = "财务数据库\\CB2010.1";
  startedWithCompany("2010.1");
  installChart({balances(account("1001", "库存现金"), 800, 0, 1000, 0),
                balances(account("1122", "应收账款", "x"), 12345, 0, 12345, 0),
                balances(account("112201", "甲公司"), 500, 0, 0, 100),   // debit, then credit
                balances(account("112202", "乙公司"), 300, 0, 400, 0),
                balances(account("1241", "坏账准备"), 0, 30, 0, 40),
                balances(account("1601", "固定资产"), 9000, 0, 9500, 0),
                balances(account("1602", "累计折旧"), 0, 1000, 0, 1100),
                balances(account("2202", "应付账款", "x"), 0, 12345, 0, 12345),
                balances(account("220201", "丁公司"), 0, 700, 0, 650),
                balances(account("220202", "戊公司"), 0, 50, 20, 0),    // credit, then debit
                balances(account("4001", "实收资本"), 0, 8000, 0, 8000)},
               zh);
  // Stored amounts are kept, the deduction row 22 included.
  changeCb(2, [](CbRecord& r) { r.leftYearStart = 123; }, cb);
  changeCb(22, [](CbRecord& r) { r.leftYearStart = 1500; }, cb);
  {
    auto r = readRecord<LbfsRecord>(kLbfs, 11);
    r.categoryName = "十一类";
    putRecord(kLbfs, 11, r);
  }
  const auto lbfsBefore = recordBytes(kLbfs, LbfsRecord::kLength, 11);
  const auto cbBefore = cbRecords(cb);
  ASSERT_EQ(lbfsBefore.substr(kSettingValue, 2), int16Bytes(0));

  run();
  openBalanceSheet();
  // Each leaf brings its opening balance to the side it stood on in January, also
  // where it has changed side since: 甲公司's 500 debit to the assets, 戊公司's 50
  // credit to the liabilities.
  const std::map<int, double> left = {{2, 123}, {5, 800}, {6, 30}, {21, 9000}, {22, 1500}};
  const std::map<int, double> right = {{4, 750}, {30, 8000}};
  EXPECT_EQ(cbRecords(cb), withYearStarts(cbBefore, left, right));
  EXPECT_EQ(recordBytes(kLbfs, LbfsRecord::kLength, 11),
            spliced(lbfsBefore, kSettingValue, int16Bytes(11)));

  // The edit view with the captured column; the computed rows stay blank.
  EXPECT_EQ(qor12().statementComputed, 0);
  EXPECT_TRUE(user->visible("qor12.bq15"));
  for (int s = 1; s <= 26; ++s) {
    const auto row = sheetRow(s);
    auto l = left.find(s);
    auto r = right.find(s);
    EXPECT_EQ(row[2], l == left.end() ? "" : plat::numberText(l->second)) << s;
    EXPECT_EQ(row[6], r == right.end() ? "" : plat::numberText(r->second)) << s;
    EXPECT_EQ(row[3], kDefaultSheet[s].leftFormula) << s;
  }

  // The preview totals the captured column.
  user->click("qor12.an3");
  EXPECT_EQ(user->text("qor12.wb3(7)"), rightIn("770.00", 16));
  EXPECT_EQ(user->text("qor12.wb3(23)"), rightIn("7,500.00", 16));
  EXPECT_EQ(user->text("qor12.wb4(5)"), rightIn("420.00", 16));  // 400 + the debit supplier
  EXPECT_EQ(user->text("qor12.wb4(6)"), rightIn("40.00", 16));
  user->click("qor12.an1");

  // A second opening in the same January captures nothing, also where the column
  // was cleared.
  openBalanceSheet();
  clearBox("qor12.wb3(5)");
  user->click("qor12.an1");
  openBalanceSheet();
  EXPECT_EQ(user->text("qor12.wb3(5)"), "");
  EXPECT_EQ(user->text("qor12.wb3(6)"), "30");
  EXPECT_EQ(readRecord<CbRecord>(cb, 5).leftYearStart, 0);
  EXPECT_EQ(readRecord<LbfsRecord>(kLbfs, 11).settingValue, 11);
}

// A supplier paid down to nothing and a customer that moved to a credit balance
// during the year still bring their January balances into the year-start column,
// which therefore balances.
TEST_F(YearStartCaptureTest, AccountsThatChangedSideOrCameToZeroAreCapturedOnTheirJanuarySide) {
  const std::string zh = "财务数据库\\ZH2010.1", cb = "财务数据库\\CB2010.1";
  startedWithCompany("2010.1");
  installChart({balances(account("1001", "库存现金"), 2000, 0, 1500, 0),
                balances(account("1122", "应收账款", "x"), 3000, 0, 0, 500),
                balances(account("112201", "甲公司"), 3000, 0, 0, 500),
                balances(account("2202", "应付账款", "x"), 0, 1000, 0, 0),
                balances(account("220201", "乙公司"), 0, 1000, 0, 0),
                balances(account("4001", "实收资本"), 0, 4000, 0, 4000)},
               zh);
  const auto cbBefore = cbRecords(cb);

  run();
  openBalanceSheet();
  EXPECT_EQ(cbRecords(cb), withYearStarts(cbBefore, {{2, 2000}, {5, 3000}}, {{4, 1000}, {30, 4000}}));
  EXPECT_EQ(user->text("qor12.wb3(5)"), "3000");
  EXPECT_EQ(user->text("qor12.wb7(4)"), "1000");

  // The preview: the closing column follows the closing balances (the customer's
  // credit now stands with the liabilities), and both year-start totals are 5000.
  user->click("qor12.an3");
  EXPECT_EQ(user->text("qor12.wb4(5)"), "");
  EXPECT_EQ(user->text("qor12.wb8(4)"), rightIn("500.00", 16));
  user->scroll("qor12.gd", 40);  // screen row 23 shows row 37
  EXPECT_EQ(user->text("qor12.wb1(23)"), "资产合计");
  EXPECT_EQ(user->text("qor12.wb3(23)"), rightIn("5,000.00", 16));
  EXPECT_EQ(user->text("qor12.wb7(23)"), rightIn("5,000.00", 16));
  user->click("qor12.an1");
}

TEST_F(YearStartCaptureTest, OtherMonthsNeitherArmNorCapture) {
  startedWithCompany("2009.3");
  {
    auto r = readRecord<LbfsRecord>(kLbfs, 11);
    r.settingValue = 0;
    putRecord(kLbfs, 11, r);
  }
  installChart({balances(account("1001", "库存现金"), 800, 0, 1000, 0)});
  run();
  openBalanceSheet();
  user->click("qor12.an1");
  // March neither arms nor captures: the state stays 0 and no year-start is filled.
  EXPECT_EQ(readRecord<LbfsRecord>(kLbfs, 11).settingValue, 0);
  for (int n = 1; n <= 38; ++n) {
    EXPECT_EQ(readRecord<CbRecord>(kCb3, n).leftYearStart, 0) << n;
    EXPECT_EQ(readRecord<CbRecord>(kCb3, n).rightYearStart, 0) << n;
  }
}

TEST_F(YearStartCaptureTest, DecemberArmsAndTheCloseLeadsIntoACapturingJanuary) {
  startedWithCompany("2009.12");
  const std::string dec = "财务数据库\\ZH2009.12", cbDec = "财务数据库\\CB2009.12",
                    cbJan = "财务数据库\\CB2010.1";
  // A balanced opening: the first month's close checks it.
  installChart({balances(account("1001", "库存现金"), 1000, 0, 1000, 0),
                balances(account("1122", "应收账款", "x"), 800, 0, 800, 0),
                balances(account("112201", "甲公司"), 800, 0, 800, 0),
                balances(account("1241", "坏账准备"), 0, 40, 0, 40),
                balances(account("1601", "固定资产"), 10000, 0, 10000, 0),
                balances(account("1602", "累计折旧"), 0, 2500, 0, 2500),
                balances(account("4001", "实收资本"), 0, 9260, 0, 9260)},
               dec);
  changeCb(2, [](CbRecord& r) { r.leftYearStart = 4444; }, cbDec);
  {
    auto r = readRecord<LbfsRecord>(kLbfs, 11);
    r.settingValue = 11;  // captured last January
    r.categoryName = "十一类";
    putRecord(kLbfs, 11, r);
  }
  const auto lbfsBefore = recordBytes(kLbfs, LbfsRecord::kLength, 11);

  run();
  openBalanceSheet();
  EXPECT_EQ(user->caption("qor12.bq12"), " 2009年 12月 31 日");
  EXPECT_EQ(user->text("qor12.wb3(2)"), "4444");
  EXPECT_EQ(recordBytes(kLbfs, LbfsRecord::kLength, 11),
            spliced(lbfsBefore, kSettingValue, int16Bytes(0)));
  user->click("qor12.an1");

  // January's template starts with no year-start amounts.
  closeIntoJanuary();
  ASSERT_EQ(readRecord<CbRecord>(cbJan, 2).leftYearStart, 0);
  const auto janBefore = cbRecords(cbJan);

  openBalanceSheet();
  EXPECT_EQ(user->caption("qor12.bq12"), " 2010年 1月 31 日");
  EXPECT_EQ(cbRecords(cbJan), withYearStarts(janBefore, {{2, 1000}, {5, 800}, {6, 40}, {21, 10000}, {22, 2500}},
                                             {{30, 9260}}));
  EXPECT_EQ(readRecord<LbfsRecord>(kLbfs, 11).settingValue, 11);
  EXPECT_EQ(plat::rtrim(readRecord<LbfsRecord>(kLbfs, 11).categoryName), "十一类");
  EXPECT_EQ(user->text("qor12.wb3(22)"), "2500");
  user->click("qor12.an1");

  // Only the first January opening captures.
  openBalanceSheet();
  clearBox("qor12.wb3(2)");
  user->click("qor12.an1");
  openBalanceSheet();
  EXPECT_EQ(user->text("qor12.wb3(2)"), "");
  EXPECT_EQ(user->text("qor12.wb3(5)"), "800");
}

// The step back from a January gives up January's CB, which held the captured
// column: the close into January again and the first opening of its balance sheet
// fill the column again, as the first time did, without the balance sheet opened in
// December in between.
TEST_F(YearStartCaptureTest, TheStepBackFromJanuaryGivesTheCaptureBack) {
  startedWithCompany("2009.12");
  const std::string cbJan = "财务数据库\\CB2010.1";
  installChart({balances(account("1001", "库存现金"), 1000, 0, 1000, 0),
                balances(account("1601", "固定资产"), 10000, 0, 10000, 0),
                balances(account("1602", "累计折旧"), 0, 2500, 0, 2500),
                balances(account("4001", "实收资本"), 0, 8500, 0, 8500)},
               "财务数据库\\ZH2009.12");
  run();
  closeIntoJanuary();
  const auto janBefore = cbRecords(cbJan);
  const auto captured = withYearStarts(janBefore, {{2, 1000}, {21, 10000}, {22, 2500}}, {{30, 8500}});
  openBalanceSheet();
  ASSERT_TRUE(cbRecords(cbJan) == captured) << "the first capture";
  user->click("qor12.an1");
  ASSERT_EQ(readRecord<LbfsRecord>(kLbfs, 11).settingValue, 11);

  // 反结转至上月, with the blank audit password.
  menu("cd12");
  user->answer(plat::vbYes);
  user->key("qor2.ww1", plat::kKeyReturn);
  ASSERT_EQ(state().accountingMonth, 12);
  EXPECT_FALSE(plat::fileExists(cbJan));
  EXPECT_EQ(readRecord<LbfsRecord>(kLbfs, 11).settingValue, 0);

  closeIntoJanuary();
  EXPECT_TRUE(cbRecords(cbJan) == janBefore) << "the close clears January's year-start column";
  openBalanceSheet();
  EXPECT_TRUE(cbRecords(cbJan) == captured) << "captured again";
  EXPECT_EQ(user->text("qor12.wb3(21)"), "10000");
  EXPECT_EQ(readRecord<LbfsRecord>(kLbfs, 11).settingValue, 11);
}

// A past month is read-only for the statements: opening the balance sheet of a past
// December neither re-arms the capture nor writes its template, so the January that
// follows captures nothing.
TEST_F(YearStartCaptureTest, APastDecemberNeitherArmsNorWrites) {
  startedWithCompany("2009.12");
  const std::string cbDec = "财务数据库\\CB2009.12", cbJan = "财务数据库\\CB2010.1";
  installChart({balances(account("1001", "库存现金"), 1000, 0, 1000, 0),
                balances(account("4001", "实收资本"), 0, 1000, 0, 1000)},
               "财务数据库\\ZH2009.12");
  {
    auto r = readRecord<LbfsRecord>(kLbfs, 11);
    r.settingValue = 11;  // captured last January
    putRecord(kLbfs, 11, r);
  }
  run();
  // The close into January, without opening the balance sheet in December.
  closeIntoJanuary();
  openBalanceSheet();
  EXPECT_EQ(user->text("qor12.wb3(2)"), "");  // state 11: no capture
  user->click("qor12.an1");

  const std::string lbfsBefore = fileBytes(kLbfs), decBefore = fileBytes(cbDec), janBefore = fileBytes(cbJan);
  menu("cd46");
  user->pick("qor2.Li2", 0);  // December, no question for a December
  ASSERT_EQ(state().accountingMonth, 12);
  ASSERT_EQ(state().accountingHistoryMode, -1);
  openBalanceSheet();
  EXPECT_EQ(user->caption("qor12.bq12"), " 2009年 12月 31 日");
  user->retype("qor12.wb3(2)", "77");
  user->key("qor12.wb3(2)", plat::kKeyReturn);
  user->click("qor12.an1");
  EXPECT_TRUE(fileBytes(kLbfs) == lbfsBefore) << "the past December armed the capture";
  EXPECT_TRUE(fileBytes(cbDec) == decBefore) << "the past December's template was written";

  menu("cd46");
  user->pick("qor2.Li2", 1);  // January, the latest
  ASSERT_EQ(state().accountingHistoryMode, 0);
  openBalanceSheet();
  EXPECT_EQ(user->text("qor12.wb3(2)"), "");
  user->click("qor12.an1");
  EXPECT_TRUE(fileBytes(kLbfs) == lbfsBefore) << "January captured";
  EXPECT_TRUE(fileBytes(cbJan) == janBefore) << "January's template changed";
}

}  // namespace
