// The balance-sheet window on screen: the default template in the edit view, every
// computed line after preview, the formula language over a chart with sub-accounts,
// scrolling and the views.
#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/text.h"
#include "qor12_fixture.h"

namespace {

std::vector<std::string> editRow(int d) {
  if (d < 1 || d > 37) return std::vector<std::string>(8, "");
  const SheetRow& r = kDefaultSheet[d];
  return {r.leftName, r.leftNumber, "", r.leftFormula, r.rightName, r.rightNumber, "", r.rightFormula};
}

std::string amount16(const std::string& shown) { return shown.empty() ? "" : rightIn(shown, 16); }

// A chart with sub-accounts on two levels. The parents carry balances that are not the
// sums of their sub-accounts, to show that only leaves are read.
std::vector<ZhRecord> sheetChart() {
  return {
      withClosing(account("1001", "库存现金"), 1000, 0),
      withClosing(account("1002", "银行存款"), 77777, 0),
      withClosing(account("100201", "工商银行"), 5000, 0),
      withClosing(account("100202", "建设银行"), 66666, 0),
      withClosing(account("10020201", "人民币户"), 300, 0),
      withClosing(account("10020202", "美元户"), 0, 50),
      withClosing(account("1122", "应收账款", "x"), 99999, 0),
      withClosing(account("112201", "甲公司"), 800, 0),
      withClosing(account("112202", "乙公司"), 0, 200),
      withClosing(account("112203", "丙公司"), 0, 0),
      withClosing(account("1231", "其他应收款"), 150, 0),
      withClosing(account("1241", "坏账准备"), 0, 40),
      withClosing(account("1403", "原材料"), 55555, 0),
      withClosing(account("140301", "主要材料"), 600, 0),
      withClosing(account("140302", "辅助材料"), 400, 0),
      withClosing(account("1601", "固定资产"), 10000, 0),
      withClosing(account("1602", "累计折旧"), 0, 2500),
      withClosing(account("2202", "应付账款", "x"), 0, 44444),
      withClosing(account("220201", "丁公司"), 0, 700),
      withClosing(account("220202", "戊公司"), 100, 0),
      withClosing(account("2211", "应付职工薪酬"), 0, 300),
      withClosing(account("2221", "应交税费"), 0, 33333),
      withClosing(account("222101", "应交增值税"), 0, 120),
      withClosing(account("4001", "实收资本"), 0, 13205.44),
      withClosing(account("4103", "本年利润"), 0, 1234.56),
  };
}

class BalanceSheetScreenTest : public FinancialStatementTest {
 protected:
  void SetUp() override {
    startedWithCompany();
    installChart(sheetChart());
  }
  // The edit or computed screen of data rows 1 to 40, read at the top and at the bottom.
  std::vector<std::vector<std::string>> allRows() {
    std::vector<std::vector<std::string>> rows(41);
    user->scroll("qor12.gd", 40);
    for (int s = 1; s <= 26; ++s) rows[static_cast<size_t>(s + 14)] = sheetRow(s);
    user->scroll("qor12.gd", 26);
    for (int s = 1; s <= 26; ++s) rows[static_cast<size_t>(s)] = sheetRow(s);
    return rows;
  }
};

// The sheet's date is the last day of its month by the Gregorian calendar, on screen
// and on the printed page: February 2100 ends on the 28th.
TEST_F(FinancialStatementTest, TheSheetOfFebruary2100IsDatedThe28th) {
  startedWithCompany("2100.2");
  run();
  openBalanceSheet();
  EXPECT_EQ(user->caption("qor12.bq12"), " 2100年 2月 28 日");
  user->answer(plat::vbYes);
  user->click("qor12.an2");
  ASSERT_EQ(printer.jobs().size(), 1u);
  std::vector<std::string> dates;
  for (const PrintedItem& i : itemsOf(printer.jobs()[0].pages.at(0)))
    if (i.text && i.content.find(" 日") != std::string::npos) dates.push_back(i.content);
  EXPECT_EQ(dates, (std::vector<std::string>{"28 日"}));
}

TEST_F(BalanceSheetScreenTest, TheDefaultTemplateOpensInTheEditView) {
  run();
  openBalanceSheet();
  EXPECT_EQ(user->caption("qor12.bq11"), plat::fixedText("东方机械厂", 16));  // as loaded
  EXPECT_EQ(user->caption("qor12.bq12"), " 2009年 3月 31 日");
  EXPECT_TRUE(user->visible("qor12.bq15"));
  const auto lines = listEntries("qor12.bq15");
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], "   可在本页进行如下操作：        ");
  EXPECT_EQ(lines[1], "1.\"期末数\"相应行次输入一级账户");
  EXPECT_EQ(lines[12], "名称可修改.");
  auto& gd = user->get<plat::ScrollBar>("qor12.gd");
  EXPECT_EQ(gd.min(), 26);
  EXPECT_EQ(gd.value(), 26);
  EXPECT_EQ(gd.max(), 40);
  for (int s = 1; s <= 26; ++s) EXPECT_EQ(sheetRow(s), editRow(s)) << "screen row " << s;

  // The bottom shows data rows 15 to 40; rows 38 to 40 are empty.
  user->scroll("qor12.gd", 40);
  for (int s = 1; s <= 26; ++s) EXPECT_EQ(sheetRow(s), editRow(s + 14)) << "screen row " << s;
  for (const char* box : {"qor12.wb11", "qor12.wb12", "qor12.wb13", "qor12.wb14"})
    EXPECT_EQ(user->text(box), "");
  EXPECT_EQ(qor12().statementComputed, 0);
}

TEST_F(BalanceSheetScreenTest, PreviewComputesEveryLineFromTheLeafBalances) {
  // Stored year-start amounts, one of them on the computed row 7 and one on 16 right;
  // formulas on the computed rows 7 and 16 and on row 38 are never evaluated.
  changeCb(2, [](CbRecord& r) { r.leftYearStart = 3000; });
  changeCb(4, [](CbRecord& r) { r.rightYearStart = 800; });
  changeCb(5, [](CbRecord& r) { r.leftYearStart = 500; });
  changeCb(6, [](CbRecord& r) { r.leftYearStart = 20; });
  changeCb(7, [](CbRecord& r) {
    r.leftYearStart = 999;
    r.leftFormula = "#1001";
  });
  changeCb(16, [](CbRecord& r) {
    r.rightYearStart = 555;
    r.rightFormula = "#4001";
  });
  changeCb(21, [](CbRecord& r) { r.leftYearStart = 9000; });
  changeCb(22, [](CbRecord& r) { r.leftYearStart = 2000; });
  changeCb(30, [](CbRecord& r) { r.rightYearStart = 10000; });
  changeCb(38, [](CbRecord& r) { r.leftFormula = "#1001"; });
  run();
  openBalanceSheet();

  // The edit view shows the stored amounts as plain numbers and the formulas.
  EXPECT_EQ(sheetRow(2)[2], "3000");
  EXPECT_EQ(sheetRow(6)[2], "20");
  EXPECT_EQ(sheetRow(7)[2], "999");
  EXPECT_EQ(sheetRow(7)[3], "#1001");
  EXPECT_EQ(sheetRow(16)[6], "555");

  user->click("qor12.an3");
  EXPECT_EQ(qor12().statementComputed, -1);
  EXPECT_FALSE(user->visible("qor12.bq15"));

  // data row: asset year-start, asset closing, liabilities year-start, liabilities closing
  struct Amounts {
    int row;
    const char *leftStart, *leftEnd, *rightStart, *rightEnd;
  };
  const Amounts expected[] = {
      {2, "3,000.00", "6,250.00", "", ""},          // #1001#1002: 1000 + 5000 + 300 - 50
      {4, "", "", "800.00", "900.00"},              // credit customers and suppliers
      {5, "500.00", "900.00", "", ""},              // debit customers and suppliers
      {6, "20.00", "40.00", "", ""},                // the allowance, shown positive
      {7, "480.00", "860.00", "", "300.00"},        // row 5 - row 6
      {9, "", "", "", "120.00"},
      {10, "", "150.00", "", ""},
      {11, "", "1,000.00", "", ""},
      {16, "", "", "800.00", "1,320.00"},
      {17, "3,480.00", "8,260.00", "", ""},
      {21, "9,000.00", "10,000.00", "", ""},
      {22, "2,000.00", "2,500.00", "", ""},
      {23, "7,000.00", "7,500.00", "", ""},
      {27, "7,000.00", "7,500.00", "", ""},
      {28, "", "", "800.00", "1,320.00"},
      {30, "", "", "10,000.00", "13,205.44"},
      {34, "", "", "", "1,234.56"},
      {35, "", "", "10,000.00", "14,440.00"},
      {37, "10,480.00", "15,760.00", "10,800.00", "15,760.00"},
  };
  const auto rows = allRows();
  for (int d = 1; d <= 40; ++d) {
    std::vector<std::string> want = editRow(d);
    want[2] = want[3] = want[6] = want[7] = "";
    for (const Amounts& a : expected) {
      if (a.row != d) continue;
      want[2] = amount16(a.leftStart);
      want[3] = amount16(a.leftEnd);
      want[6] = amount16(a.rightStart);
      want[7] = amount16(a.rightEnd);
    }
    EXPECT_EQ(rows[static_cast<size_t>(d)], want) << "data row " << d;
  }
}

TEST_F(BalanceSheetScreenTest, FormulaTermsOverTheLeafAccounts) {
  struct Case {
    std::string formula;
    const char *asset, *liability;  // as shown on asset and liabilities row 3
  };
  const Case cases[] = {
      {"", "", ""},
      {"abc", "", ""},                       // no operator: nothing
      {"# 1001", "", ""},                    // a blank after the operator matches nothing
      {"+1001", "1,000.00", ""},             // debit balance: asset side only
      {"-1001", "1,000.00", ""},             // "-" acts like "+"
      {"#1002", "5,250.00", "-5,250.00"},    // net, the credit leaf included
      {"+1002", "5,300.00", "50.00"},        // each leaf on its own side
      {".100202", "250.00", "-250.00"},      // the leaves under a level-two account
      {".10020201", "250.00", "-250.00"},    // six characters read, the rest skipped
      {"+100201", "5,300.00", "50.00"},      // read as +1002, "01" skipped
      {"#1001#1001", "2,000.00", "-2,000.00"},  // counted twice
      {"#100", "", ""},                      // a short code names no leaf
      {".1001", "1,000.00", "-1,000.00"},    // the level-one leaf under six characters
      {"现金#1001其他", "1,000.00", "-1,000.00"},
      {"#1241", "-40.00", "40.00"},          // negated only on row 6
      {"#9999", "", ""},                     // no such account
      {std::string(55, 'x') + "#1001", "1,000.00", "-1,000.00"},  // operator at 56
      {std::string(60, 'x') + "#1001", "", ""},                   // operator at 61: not read
  };
  run();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    openBalanceSheet();
    user->retype("qor12.wb4(3)", c.formula);
    user->retype("qor12.wb8(3)", c.formula);
    user->click("qor12.an3");
    EXPECT_EQ(user->text("qor12.wb4(3)"), amount16(c.asset));
    EXPECT_EQ(user->text("qor12.wb8(3)"), amount16(c.liability));
    user->click("qor12.an1");
  }
}

TEST_F(BalanceSheetScreenTest, PreviewRunsOnceAndEditsAfterItAreNotTakenOver) {
  run();
  openBalanceSheet();
  user->click("qor12.an3");
  const auto before = sheetRow(2);
  EXPECT_EQ(before[3], amount16("6,250.00"));

  // Typing into the computed view and leaving the box changes nothing.
  user->retype("qor12.wb4(2)", "#1001");
  user->key("qor12.wb4(2)", plat::kKeyReturn);
  EXPECT_EQ(user->focusedRef(), "qor12.an3");
  EXPECT_EQ(qor12().leftFormulas[2], "#1001#1002");
  user->click("qor12.an3");  // a second preview does nothing
  EXPECT_EQ(user->text("qor12.wb4(2)"), "#1001");
  user->scroll("qor12.gd", 30);
  user->scroll("qor12.gd", 26);
  EXPECT_EQ(sheetRow(2), before);

  // The formulas loaded at activation are saved.
  user->click("qor12.an1");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(plat::trim(readRecord<CbRecord>(kCb3, 2).leftFormula), "#1001#1002");

  // Leaving and opening again starts from the file in the edit view.
  openBalanceSheet();
  EXPECT_EQ(qor12().statementComputed, 0);
  EXPECT_EQ(sheetRow(2), editRow(2));
  EXPECT_TRUE(user->visible("qor12.bq15"));
}

TEST_F(BalanceSheetScreenTest, LeavingAColumnTakesTheVisibleRowsAndRestoresTheFixedOnes) {
  run();
  openBalanceSheet();

  // A formula line may be renamed; a fixed name comes back from the file at once,
  // with its trailing blanks (the first 14 characters of the stored field).
  user->retype("qor12.wb1(2)", "  现金及存款");
  user->retype("qor12.wb1(5)", "  应收款项");
  user->key("qor12.wb1(5)", plat::kKeyReturn);
  EXPECT_EQ(user->text("qor12.wb1(2)"), "  现金及存款");
  EXPECT_EQ(user->text("qor12.wb1(5)"), "  应收账款        ");
  EXPECT_EQ(user->text("qor12.wb1(1)"), "流动资产:         ");

  // Year-start amounts: the number the text begins with, in cents; none on a total.
  user->retype("qor12.wb3(2)", "1234.567");
  user->retype("qor12.wb3(3)", "1,234.56");
  user->retype("qor12.wb3(4)", "元");
  user->retype("qor12.wb3(8)", "1e308");  // no amount: would be stored as infinity
  user->retype("qor12.wb3(7)", "500");
  user->key("qor12.wb3(7)", plat::kKeyReturn);
  EXPECT_EQ(user->text("qor12.wb3(2)"), "1234.57");
  EXPECT_EQ(user->text("qor12.wb3(3)"), "1234.56");  // grouping commas are ignored
  EXPECT_EQ(user->text("qor12.wb3(4)"), "");
  EXPECT_EQ(user->text("qor12.wb3(8)"), "");
  EXPECT_EQ(user->text("qor12.wb3(7)"), "");
  EXPECT_DOUBLE_EQ(qor12().assetYearStart[2], 1234.57);

  // Formulas trimmed; a formula on a heading or a total is removed.
  user->retype("qor12.wb4(3)", "  #1001 ");
  user->retype("qor12.wb4(1)", "#1002");
  user->retype("qor12.wb8(17)", "#4001");
  user->retype("qor12.wb8(18)", "#2001");
  user->key("qor12.wb8(18)", plat::kKeyReturn);
  EXPECT_EQ(user->text("qor12.wb4(3)"), "#1001");
  EXPECT_EQ(user->text("qor12.wb4(1)"), "");
  EXPECT_EQ(user->text("qor12.wb8(17)"), "");
  EXPECT_EQ(user->text("qor12.wb8(18)"), "#2001");

  // Scrolled to the bottom: the visible rows are taken over and the view jumps back.
  user->scroll("qor12.gd", 40);
  user->retype("qor12.wb1(20)", "  长期待摊");  // data row 34
  user->key("qor12.wb1(20)", plat::kKeyReturn);
  EXPECT_EQ(user->get<plat::ScrollBar>("qor12.gd").value(), 26);
  EXPECT_EQ(sheetRow(2)[0], "  现金及存款");
  user->scroll("qor12.gd", 40);
  EXPECT_EQ(user->text("qor12.wb1(20)"), "  长期待摊");
  // Nothing typed on rows 38 to 40 survives.
  user->retype("qor12.wb1(24)", "多余");
  user->key("qor12.wb1(24)", plat::kKeyReturn);
  user->scroll("qor12.gd", 40);
  user->retype("qor12.wb3(25)", "77");
  user->key("qor12.wb3(25)", plat::kKeyReturn);
  user->scroll("qor12.gd", 40);
  user->retype("qor12.wb8(26)", "#1001");
  user->key("qor12.wb8(26)", plat::kKeyReturn);
  user->scroll("qor12.gd", 40);
  for (int s = 24; s <= 26; ++s) EXPECT_EQ(sheetRow(s), std::vector<std::string>(8, "")) << s;

  // The preview uses the edits: row 3 now holds #1001 and row 2 keeps its formula.
  user->click("qor12.an3");
  EXPECT_EQ(user->text("qor12.wb4(3)"), amount16("1,000.00"));
  EXPECT_EQ(user->text("qor12.wb3(2)"), amount16("1,234.57"));
  EXPECT_EQ(user->text("qor12.wb3(3)"), amount16("1,234.56"));
}

TEST_F(BalanceSheetScreenTest, EnterMovesTheFocusOn) {
  run();
  openBalanceSheet();
  struct Step {
    const char *from, *to;
  };
  for (const Step& s : {Step{"qor12.wb1(3)", "qor12.an3"}, {"qor12.wb3(3)", "qor12.an3"},
                        {"qor12.wb4(3)", "qor12.an3"}, {"qor12.wb5(3)", "qor12.an3"},
                        {"qor12.wb7(3)", "qor12.an3"}, {"qor12.wb8(3)", "qor12.an3"},
                        {"qor12.wb11", "qor12.wb12"}, {"qor12.wb12", "qor12.wb13"},
                        {"qor12.wb13", "qor12.wb14"}, {"qor12.wb14", "qor12.an3"}}) {
    user->key(s.from, plat::kKeyReturn);
    EXPECT_EQ(user->focusedRef(), s.to) << s.from;
  }
  EXPECT_EQ(qor12().statementComputed, 0);  // Enter never previews
}

}  // namespace
