// The balance-sheet template saved into CB on every exit: the six row fields of
// records 1 to 38 and the four signature names, byte for byte, with every other field
// of those records (the income statement's, the reserved ones) and every other record
// left as it was.
#include <gtest/gtest.h>

#include "platform/text.h"
#include "qor12_fixture.h"

namespace {

constexpr size_t kLeftName = 0, kRightName = 56, kLeftStart = 92, kLeftFormula = 100,
                 kRightStart = 160, kRightFormula = 168, kFooter = 228;

// Records 1 to 60 of a CB file as bytes (zero bytes past its end).
std::vector<std::string> cbRecords(const std::string& path = kCb3) {
  std::vector<std::string> v(61);
  for (int n = 1; n <= 60; ++n) v[static_cast<size_t>(n)] = recordBytes(path, CbRecord::kLength, n);
  return v;
}

struct SavedRow {
  std::string leftName, rightName, leftFormula, rightFormula;
  double leftStart = 0, rightStart = 0;
};

// The bytes a saved row must have: the record as it was with the six fields written.
std::string savedRecord(const std::string& before, const SavedRow& r) {
  std::string b = before;
  b = spliced(b, kLeftName, textBytes(r.leftName, 28));
  b = spliced(b, kRightName, textBytes(r.rightName, 28));
  b = spliced(b, kLeftStart, doubleBytes(r.leftStart));
  b = spliced(b, kLeftFormula, textBytes(r.leftFormula, 60));
  b = spliced(b, kRightStart, doubleBytes(r.rightStart));
  b = spliced(b, kRightFormula, textBytes(r.rightFormula, 60));
  return b;
}

SavedRow defaultRow(int n) {
  if (n > 37) return {};
  const SheetRow& d = kDefaultSheet[n];
  return {d.leftName, d.rightName, d.leftFormula, d.rightFormula, 0, 0};
}

class BalanceSheetTemplateTest : public FinancialStatementTest {
 protected:
  void SetUp() override {
    startedWithCompany();
    // The income statement's fields in records 9 and 41 and a reserved field must stay.
    changeCb(9, [](CbRecord& r) { r.setText(r.footerText, "-1"); });
    changeCb(3, [](CbRecord& r) { r.reserved28 = std::string(28, 'R'); });
    changeCb(41, [](CbRecord& r) { r.setText(r.rightFormula, "一、主营业务收入"); });
    changeCb(5, [](CbRecord& r) { r.setText(r.footerText, "复核人甲"); });
  }
};

TEST_F(BalanceSheetTemplateTest, EditsAreSavedIntoTheTemplateByteForByte) {
  const auto before = cbRecords();
  run();
  openBalanceSheet();
  user->retype("qor12.wb1(2)", "  现金及存款");
  user->retype("qor12.wb1(5)", "  应收款项");        // a fixed name: undone
  user->retype("qor12.wb5(2)", "  短期借款项");
  user->retype("qor12.wb5(17)", "长期负债合计");     // a heading: undone
  user->retype("qor12.wb3(2)", "1234.567");
  user->retype("qor12.wb3(3)", "1,234.56");
  user->retype("qor12.wb3(7)", "500");              // a total: undone
  user->retype("qor12.wb7(4)", "800.5");
  user->retype("qor12.wb4(3)", " #1001 ");
  user->retype("qor12.wb4(2)", "");
  user->key("qor12.wb4(2)", plat::kKeyDelete);       // the formula of row 2 removed
  user->retype("qor12.wb8(2)", "#2001");
  user->retype("qor12.wb11", "  张 三 ");
  user->retype("qor12.wb12", "李四");
  user->retype("qor12.wb14", "王五");
  user->click("qor12.an1");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_FALSE(qor12().visible());

  std::vector<SavedRow> rows(39);
  for (int n = 1; n <= 38; ++n) rows[static_cast<size_t>(n)] = defaultRow(n);
  rows[2].leftName = "  现金及存款";
  rows[2].rightName = "  短期借款项";
  rows[2].leftStart = 1234.57;
  rows[2].leftFormula = "";
  rows[2].rightFormula = "#2001";
  rows[3].leftStart = 1234.56;
  rows[3].leftFormula = "#1001";
  rows[4].rightStart = 800.5;
  const auto after = cbRecords();
  for (int n = 1; n <= 60; ++n) {
    std::string want = before[static_cast<size_t>(n)];
    if (n <= 38) want = savedRecord(want, rows[static_cast<size_t>(n)]);
    const char* names[] = {"", "张 三", "李四", "", "王五"};
    if (n <= 4) want = spliced(want, kFooter, textBytes(names[n], 30));
    EXPECT_EQ(after[static_cast<size_t>(n)], want) << "record " << n;
  }
  // The file grew by nothing: the template still ends after record 56.
  EXPECT_EQ(plat::fileSize(kCb3), 56 * CbRecord::kLength);

  // The next opening shows what was saved.
  openBalanceSheet();
  EXPECT_EQ(user->text("qor12.wb1(2)"), "  现金及存款");
  EXPECT_EQ(user->text("qor12.wb3(2)"), "1234.57");
  EXPECT_EQ(user->text("qor12.wb4(2)"), "");
  EXPECT_EQ(user->text("qor12.wb4(3)"), "#1001");
  EXPECT_EQ(user->text("qor12.wb7(4)"), "800.5");
  EXPECT_EQ(user->text("qor12.wb11"), "张 三");
}

TEST_F(BalanceSheetTemplateTest, AnExitWithoutChangesStillWritesEveryRow) {
  const auto before = cbRecords();
  run();
  openBalanceSheet();
  user->click("qor12.an1");
  const auto after = cbRecords();
  for (int n = 1; n <= 60; ++n) {
    std::string want = before[static_cast<size_t>(n)];
    // The never-written formula fields and row 38 come back as blanks.
    if (n <= 38) want = savedRecord(want, defaultRow(n));
    if (n <= 4) want = spliced(want, kFooter, textBytes("", 30));
    EXPECT_EQ(after[static_cast<size_t>(n)], want) << "record " << n;
  }
}

TEST_F(BalanceSheetTemplateTest, AfterPreviewTheTotalsAreStoredAsZeroAndSignaturesAreTaken) {
  changeCb(7, [](CbRecord& r) { r.leftYearStart = 999; });
  changeCb(2, [](CbRecord& r) { r.leftYearStart = 100; });
  run();
  openBalanceSheet();
  user->retype("qor12.wb3(2)", "250");
  user->click("qor12.an3");
  // The totals on screen, the edits after the preview not taken over ...
  EXPECT_EQ(user->text("qor12.wb3(7)"), "");
  EXPECT_EQ(user->text("qor12.wb3(17)"), rightIn("250.00", 16));
  user->retype("qor12.wb3(2)", "9");
  user->retype("qor12.wb4(5)", "#1001");
  // ... but the signature boxes are.
  user->retype("qor12.wb13", "赵六");
  user->click("qor12.an1");

  EXPECT_EQ(readRecord<CbRecord>(kCb3, 2).leftYearStart, 250);
  EXPECT_EQ(readRecord<CbRecord>(kCb3, 7).leftYearStart, 0);
  EXPECT_EQ(readRecord<CbRecord>(kCb3, 17).leftYearStart, 0);
  EXPECT_EQ(readRecord<CbRecord>(kCb3, 37).leftYearStart, 0);
  EXPECT_EQ(plat::trim(readRecord<CbRecord>(kCb3, 5).leftFormula), "+1122+2202");
  EXPECT_EQ(recordBytes(kCb3, CbRecord::kLength, 3).substr(kFooter, 30), textBytes("赵六", 30));
}

// A past month's template is read-only: an edit shows in the window, and the exit
// writes neither that month's file nor the latest one's.
TEST_F(BalanceSheetTemplateTest, AnEarlierMonthIsReadOnly) {
  // April's template: a copy of March's, as the close makes it.
  addPeriod(2, 4, smallChart());
  const auto march = cbRecords();
  for (int n = 1; n <= 60; ++n)
    writeRecord("财务数据库\\CB2009.4", CbRecord::kLength, n, march[static_cast<size_t>(n)]);
  run();
  chooseMonth(0);
  ASSERT_EQ(state().accountingMonth, 3);
  openBalanceSheet();
  EXPECT_EQ(user->caption("qor12.bq12"), " 2009年 3月 31 日");
  user->retype("qor12.wb1(3)", "  短期投资甲");
  user->retype("qor12.wb3(2)", "250");
  user->key("qor12.wb3(2)", plat::kKeyReturn);
  EXPECT_EQ(qor12().leftNames[3], "  短期投资甲");
  user->click("qor12.an1");
  EXPECT_EQ(cbRecords(), march);
  EXPECT_EQ(cbRecords("财务数据库\\CB2009.4"), march);
  // The next opening of March shows the file's template again.
  openBalanceSheet();
  EXPECT_EQ(user->text("qor12.wb1(3)"), "  短期投资");
  EXPECT_EQ(user->text("qor12.wb3(2)"), "");
}

}  // namespace
