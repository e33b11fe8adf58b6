// The income-statement template saved into CB on every exit: the formulas and names of
// records 41 to 57, the four signature names and the flag of record 9, byte for byte,
// with the balance sheet's fields of the same records left as they were.
#include <gtest/gtest.h>

#include "platform/text.h"
#include "qor13_fixture.h"

namespace {

constexpr size_t kLeftFormula = 100, kRightFormula = 168, kFooter = 228;

std::vector<std::string> cbRecords(const std::string& path = kCb3) {
  std::vector<std::string> v(61);
  for (int n = 1; n <= 60; ++n) v[static_cast<size_t>(n)] = recordBytes(path, CbRecord::kLength, n);
  return v;
}

class IncomeStatementTemplateTest : public IncomeStatementTest {
 protected:
  void SetUp() override {
    startedWithCompany();
    // Fields that belong to others must keep their bytes.
    changeCb(42, [](CbRecord& r) {
      r.setText(r.leftName, "不动");
      r.leftYearStart = 5;
      r.reserved258 = 7;
    });
    changeCb(3, [](CbRecord& r) { r.setText(r.footerText, "资产复核"); });
    changeCb(9, [](CbRecord& r) { r.setText(r.rightName, "  应缴税金"); });
  }
};

TEST_F(IncomeStatementTemplateTest, TheExitSavesFormulasNamesSignaturesAndTheFlag) {
  const auto before = cbRecords();
  ASSERT_EQ(plat::fileSize(kCb3), 56 * CbRecord::kLength);  // record 57 never written
  run();
  openIncomeStatement();
  user->retype("qor13.wb1(11)", " +6111 ");
  user->retype("qor13.wb1(5)", "+6001");      // a subtotal's formula: stored blank
  user->retype("qor13.wb1(16)", "");
  user->key("qor13.wb1(16)", plat::kKeyDelete);
  user->retype("qor13.wb5(13)", "营业外支出项目");
  user->retype("qor13.wb11", " 甲 ");
  user->retype("qor13.wb12", "乙");
  user->retype("qor13.wb13", "丙丙丙丙丙");
  user->retype("qor13.wb14", "丁");
  user->click("qor13.an1");
  EXPECT_EQ(shown(), "qor2");

  const char* formulas[] = {"",      "+6001", "-6401", "-6601", "-6405", "", "+6051-6402", "-6602",
                            "-6603", "",      "+6111", "+6111", "+6301", "-6711", "+6901", "", "", ""};
  std::vector<std::string> names(Qor13::kDefaultNames.begin(), Qor13::kDefaultNames.end());
  names[13] = "       减：外支出项目";  // the mark replaces the first two typed
  const auto after = cbRecords();
  for (int n = 1; n <= 60; ++n) {
    std::string want = before[static_cast<size_t>(n)];
    if (n >= 41 && n <= 57) {
      want = spliced(want, kLeftFormula, textBytes(formulas[n - 40], 60));
      want = spliced(want, kRightFormula, textBytes(names[static_cast<size_t>(n - 40)], 60));
    }
    if (n == 1) want = spliced(want, kFooter, textBytes("甲", 30));
    if (n == 2) want = spliced(want, kFooter, textBytes("乙", 30));
    if (n == 5) want = spliced(want, kFooter, textBytes("丙丙丙丙丙", 30));
    if (n == 6) want = spliced(want, kFooter, textBytes("丁", 30));
    if (n == 9) want = spliced(want, kFooter, textBytes("-1", 30));
    EXPECT_EQ(after[static_cast<size_t>(n)], want) << "record " << n;
  }
  EXPECT_EQ(plat::fileSize(kCb3), 57 * CbRecord::kLength);

  // With the flag set the names come from the file, trailing blanks and all.
  openIncomeStatement();
  for (int k = 1; k <= 17; ++k)
    EXPECT_EQ(user->text("qor13.wb5(" + std::to_string(k) + ")"),
              plat::fromField(textBytes(names[static_cast<size_t>(k)], 60)))
        << k;
  EXPECT_EQ(user->text("qor13.wb1(11)"), "+6111");
  EXPECT_EQ(user->text("qor13.wb11"), "甲");
  EXPECT_EQ(user->text("qor13.wb13"), "丙丙丙丙丙");
}

TEST_F(IncomeStatementTemplateTest, SignaturesAreSavedAlsoAfterAComputation) {
  installChart(incomeChart());
  run();
  openIncomeStatement();
  user->click("qor13.an3");
  user->retype("qor13.wb12", "  财务长 ");
  user->click("qor13.an1");
  EXPECT_EQ(recordBytes(kCb3, CbRecord::kLength, 2).substr(kFooter, 30), textBytes("财务长", 30));
  // The formulas are those of before the computation, not the amounts shown.
  EXPECT_EQ(recordBytes(kCb3, CbRecord::kLength, 41).substr(kLeftFormula, 60), textBytes("+6001", 60));
}

TEST_F(IncomeStatementTemplateTest, APastMonthWithoutNamesShowsTheDefaultsAndStaysAsItIs) {
  // April (period 2, the latest) has a template without names, as has March.
  addPeriod(2, 4, smallChart());
  const auto march = cbRecords();
  for (int n = 1; n <= 60; ++n)
    writeRecord("财务数据库\\CB2009.4", CbRecord::kLength, n, march[static_cast<size_t>(n)]);
  run();
  openIncomeStatement();
  EXPECT_EQ(user->text("qor13.wb5(1)"), "一、主营业务收入");
  user->retype("qor13.wb5(1)", "一、营业收入");
  user->click("qor13.an1");
  EXPECT_EQ(recordBytes("财务数据库\\CB2009.4", CbRecord::kLength, 9).substr(kFooter, 30),
            textBytes("-1", 30));

  // March, a past month, holds no names: the window shows the default names, not
  // April's, and the exit writes nothing into March's template.
  const std::string marchFile = fileBytes(kCb3);
  chooseMonth(0);
  ASSERT_EQ(state().accountingMonth, 3);
  openIncomeStatement();
  EXPECT_EQ(user->caption("qor13.bq2"), " 2009 年 3月");
  for (int k = 1; k <= 17; ++k) EXPECT_EQ(user->text("qor13.wb5(" + std::to_string(k) + ")"), Qor13::kDefaultNames[k]) << k;
  user->retype("qor13.wb5(3)", "销售费用");
  user->key("qor13.wb5(3)", plat::kKeyReturn);
  user->click("qor13.an1");
  EXPECT_TRUE(fileBytes(kCb3) == marchFile) << "the exit wrote into the past month's template";

  // Back in April, the latest month, its own names are shown.
  chooseMonth(1);
  ASSERT_EQ(state().accountingMonth, 4);
  openIncomeStatement();
  EXPECT_EQ(plat::rtrim(user->text("qor13.wb5(1)")), "一、营业收入");  // as stored, blank-padded
}

}  // namespace
