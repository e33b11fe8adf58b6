// The printed comparison tables: a first page item by item, the question, an empty
// table, the page breaks of both page sizes, the balance texts and the titles.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/text.h"
#include "qor9_fixture.h"

namespace {

using Item = plat::RecordingPrinter::Item;

// Fixture for the printed comparison tables; its helpers read back what the recording printer
// captured.
class Qor9PrintTest : public Qor9Test {
 protected:
  // Flags a failure unless exactly one job was recorded, then returns the pages of the last job;
  // the function-local static empty vector keeps the returned reference valid when no job exists.
  const std::vector<plat::RecordingPrinter::Page>& pages() {
    EXPECT_EQ(printer.jobs().size(), 1u);
    static const std::vector<plat::RecordingPrinter::Page> none;
    return printer.jobs().empty() ? none : printer.jobs().back().pages;
  }
  // The text items of a page (0-based) whose text is t.
  std::vector<Item> textsOf(size_t page, const std::string& t) {
    std::vector<Item> out;
    // Matching is on the exact text, so callers must pass padded amounts with all their leading
    // blanks.
    for (const Item& it : pages().at(page).items)
      if (it.kind == Item::Text && it.text == t) out.push_back(it);
    return out;
  }
  // The y of the single text item t on a page; -1 when it is missing or not single.
  double yOf(size_t page, const std::string& t) {
    const auto found = textsOf(page, t);
    EXPECT_EQ(found.size(), 1u) << t;
    // Returning -1 makes a missing or repeated item also fail the caller's comparison of the y.
    return found.size() == 1 ? found[0].y1 : -1;
  }
  size_t linesOn(size_t page, bool vertical) {
    size_t n = 0;
    for (const Item& it : pages().at(page).items)
      if (it.kind == Item::Line && (it.x1 == it.x2) == vertical) ++n;
    return n;
  }
  // n level-one accounts 1001, 1002, ... each with a month debit of 1.
  void levelOneChart(int n, const std::string& prefix = "") {
    std::vector<ZhRecord> chart;
    if (!prefix.empty()) {
      chart.push_back(account(plat::left(prefix, 4), "银行存款"));
      if (prefix.size() == 6) chart.push_back(account(prefix, "工商银行"));
    }
    for (int i = 1; i <= n; ++i) {
      // With a prefix the codes are the prefix plus 11, 12, ..., so prefix "100201" with n = 39
      // gives 10020111 up to 10020149, under 1002 and 100201.
      const std::string code = prefix.empty() ? std::to_string(1000 + i) : prefix + std::to_string(10 + i);
      chart.push_back(withMonth(account(code, "账户" + std::to_string(i)), 1, 0));
    }
    installChart(chart);
  }
};

TEST_F(Qor9PrintTest, FirstPageOfTheLevelOneTableItemByItem) {
  // Opening 500 debit and 200 credit net to 300.00(借); closing 0 and 96.5 print as 96.50(贷).
  installChart({withClosing(withMonth(withOpening(account("1001", "库存现金"), 500, 200), 1234.5, 50), 0, 96.5)});
  open("cd31");
  print();
  const ScriptedDialogs::Shown* q = dialogs.lastMsgBox();
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->prompt, "确实要打印吗？");
  EXPECT_EQ(q->title, "发生额及余额对照表");
  // This question defaults to the first button.
  EXPECT_EQ(q->style, plat::vbYesNo + plat::vbDefaultButton1);

  std::string rules;
  // Each band between two horizontal rules gets six vertical rules at the same x positions: the
  // head band runs from 1300 to 1750, the row band from 1750 to 2100 and the totals band from 2100
  // to 2530.
  for (int x : {600, 3400, 5400, 7000, 8600, 10600})
    rules += "line " + std::to_string(x) + " 1300 " + std::to_string(x) + " 1750 1\n";
  std::string rowRules, totalRules;
  for (int x : {600, 3400, 5400, 7000, 8600, 10600}) {
    rowRules += "line " + std::to_string(x) + " 1750 " + std::to_string(x) + " 2100 1\n";
    totalRules += "line " + std::to_string(x) + " 2100 " + std::to_string(x) + " 2530 1\n";
  }
  const std::string expected =
      "job 1 \"发生额及余额对照表\"\n"
      "page 1\n"
      "text 2800 350 宋体 16 bold \"总分类账户本期发生额及余额对照表\"\n"
      "text 630 1050 宋体 9 \"企业名称：\"\n"
      "text 1530 1050 宋体 9 \"测试公司\"\n"
      "text 4800 1050 宋体 9 \" 2009 \"\n"
      "text 5340 1050 宋体 9 \"年\"\n"
      "text 5520 1050 宋体 9 \" 3 \"\n"
      "text 5790 1050 宋体 9 \"月\"\n"
      "text 8400 1050 宋体 9 \"单位：元\"\n"
      "text 9600 1050 宋体 9 \"第\"\n"
      "text 9780 1050 宋体 9 \" 1 \"\n"
      "text 10050 1050 宋体 9 \"页\"\n"
      "line 600 1300 10600 1300 1\n" +
      rules +
      "text 670 1510 宋体 9 \"  账户编码及名称\"\n"
      "text 4100 1510 宋体 9 \"期初余额\"\n"
      "text 5600 1510 宋体 9 \"本期借方发生额\"\n"
      "text 7200 1510 宋体 9 \"本期贷方发生额\"\n"
      "text 9300 1510 宋体 9 \"期末余额\"\n"
      "line 600 1750 10600 1750 1\n" +
      rowRules +
      "text 660 1900 宋体 9 \"1001\"\n"
      "text 1020 1900 宋体 9 \"库存现金\"\n"
      "text 3430 1900 宋体 9 \"          300.00(借)\"\n"
      "text 5410 1900 宋体 9 \"        1,234.50\"\n"
      "text 7010 1900 宋体 9 \"           50.00\"\n"
      "text 8630 1900 宋体 9 \"           96.50(贷)\"\n"
      "line 600 2100 10600 2100 1\n" +
      totalRules +
      "text 630 2330 宋体 9 \"         合  计\"\n"
      "text 3430 2330 宋体 9 \"          300.00(借)\"\n"
      "text 5410 2330 宋体 9 \"        1,234.50\"\n"
      "text 7010 2330 宋体 9 \"           50.00\"\n"
      "text 8630 2330 宋体 9 \"           96.50(贷)\"\n"
      "line 600 2530 10600 2530 1\n";
  // The whole dump is compared, so any extra, missing or reordered item fails.
  EXPECT_EQ(printer.dump(), expected);
  EXPECT_TRUE(printer.jobs().at(0).ended);
  EXPECT_EQ(printer.documentName(), "发生额及余额对照表");
}

TEST_F(Qor9PrintTest, AnswerNoPrintsNothing) {
  open("cd31");
  user->answer(plat::vbNo);
  user->click("qor9.dy1");
  EXPECT_TRUE(printer.jobs().empty());
}

// An account with no sub-accounts under table 32 gives a table with no rows.
TEST_F(Qor9PrintTest, AnEmptyTablePrintsHeadAndBlankTotalsOnOnePage) {
  installChart({account("1001", "库存现金")});
  openFor(32, "1001", "库存现金");
  print();
  ASSERT_EQ(pages().size(), 1u);
  EXPECT_EQ(printer.pageTexts(0, 0),
            (std::vector<std::string>{"库存现金分类账户本期发生额及余额对照表",
                                      "企业名称：测试公司 2009 年 3 月单位：元第 1 页",
                                      "  账户编码及名称期初余额本期借方发生额本期贷方发生额期末余额",
                                      "         合  计"}));
  // Directly under the column heads: L = 1.
  EXPECT_EQ(yOf(0, "         合  计"), 6 * 350 - 120);
  // A four-character name as the title prefix starts at 2400.
  EXPECT_EQ(textsOf(0, "库存现金")[0].x1, 2400);
}

TEST_F(Qor9PrintTest, ThirtyEightLinesAPageThenTheNextPage) {
  levelOneChart(39);
  open("cd31");
  user->scroll("qor9.gd", 39);  // the print does not depend on the screen
  print();
  ASSERT_EQ(pages().size(), 2u);
  // Row k is printed at 1900 + (k - 1) * 350, so row 38 lands at 14850 and is the last row on the
  // page.
  EXPECT_EQ(yOf(0, "1038"), 14850);
  EXPECT_TRUE(textsOf(0, "1039").empty());
  EXPECT_TRUE(textsOf(0, "         合  计").empty());
  // Page 2: the title again at 350, its own number, row 39 first, then the totals.
  EXPECT_EQ(yOf(1, "总分类账户本期发生额及余额对照表"), 350);
  EXPECT_EQ(textsOf(1, " 2 ").size(), 1u);
  EXPECT_EQ(textsOf(1, " 2 ")[0].x1, 9780);
  EXPECT_EQ(yOf(1, "1039"), 1900);
  // On page 2 row 39 takes the first row slot, so the totals follow it at 2330, as they would
  // under a single row.
  EXPECT_EQ(yOf(1, "         合  计"), 7 * 350 - 120);
  // Each of the 39 accounts has a month debit of 1, so the period debit total is 39.00.
  EXPECT_EQ(textsOf(1, "           39.00").size(), 1u);  // the period debit total
  EXPECT_EQ(linesOn(1, true), 6u * 3);  // head, row 39, totals

  // A second print numbers its pages from 1 again; with 38 rows the totals stay on
  // the one page, under row 38.
  printer.clear();
  // The program is ended so the next run loads the new chart from the start.
  endProgram();
  levelOneChart(38);
  open("cd31");
  print();
  ASSERT_EQ(pages().size(), 1u);
  EXPECT_EQ(textsOf(0, " 1 ").size(), 1u);
  // With 38 rows the totals land at 44 * 350 - 120 = 15280.
  EXPECT_EQ(yOf(0, "         合  计"), 44 * 350 - 120);
}

TEST_F(Qor9PrintTest, AllAccountsFiftyThreeLinesAPageWithoutVerticalRules) {
  levelOneChart(54);
  open("cd34");
  print();
  ASSERT_EQ(pages().size(), 2u);
  EXPECT_EQ(yOf(0, " 全部账户本期发生额及余额对照表"), 350);
  EXPECT_EQ(yOf(0, "企业名称："), 780);
  // The all-accounts table uses 260 per row: row 1 lands at 1360 and row 53 at 14880.
  EXPECT_EQ(yOf(0, "1001"), 6 * 260 - 200);
  EXPECT_EQ(yOf(0, "1053"), 58 * 260 - 200);
  // On page 2 the title moves up to 260, and row 54 takes the first row position, 1360.
  EXPECT_EQ(yOf(1, " 全部账户本期发生额及余额对照表"), 260);
  EXPECT_EQ(yOf(1, "1054"), 1360);
  EXPECT_EQ(yOf(1, "         总  计"), 7 * 260 - 120);
  for (size_t p = 0; p < 2; ++p) EXPECT_EQ(linesOn(p, true), 0u);
  // Page 1: the two head rules; page 2: the two head rules and the one over the totals.
  EXPECT_EQ(linesOn(0, false), 2u);
  EXPECT_EQ(linesOn(1, false), 3u);
  const Item& last = pages().at(1).items.back();
  // The totals text is drawn after the rule above it.
  EXPECT_EQ(last.kind, Item::Text);

  // 53 rows fit on one page.
  printer.clear();
  endProgram();
  levelOneChart(53);
  open("cd34");
  print();
  EXPECT_EQ(pages().size(), 1u);
}

TEST_F(Qor9PrintTest, BalanceAndPeriodTexts) {
  installChart({
      withOpening(account("1001", "库存现金"), 100.001, 100),  // a tenth of a cent on the debit side
      withMonth(withClosing(account("1002", "银行存款"), 7, 7), 0.004, -0.006),
  });
  open("cd31");
  print();
  const auto line1 = [&](double x) {
    std::string t;
    for (const Item& it : pages().at(0).items)
      if (it.kind == Item::Text && it.y1 == 1900 && it.x1 == x) t = it.text;
    return t;
  };
  EXPECT_EQ(line1(3430), "            0.00(借)");
  const auto credits = textsOf(0, "           -0.01");  // row 2 and the totals
  ASSERT_EQ(credits.size(), 2u);
  EXPECT_EQ(credits[0].x1, 7010);
  // Row 2 sits one row step below row 1: 1900 + 350 = 2250.
  EXPECT_EQ(credits[0].y1, 2250);
  // The totals agree to the cent: no opening total; the 0.004 prints nowhere.
  std::vector<std::string> totalsLine;
  for (const Item& it : pages().at(0).items)
    if (it.kind == Item::Text && it.y1 == 8 * 350 - 120) totalsLine.push_back(it.text);
  EXPECT_EQ(totalsLine, (std::vector<std::string>{"         合  计", "           -0.01"}));
  // Equal closing sides print nothing on row 2.
  size_t row2 = 0;
  for (const Item& it : pages().at(0).items)
    if (it.kind == Item::Text && it.y1 == 2250) ++row2;
  EXPECT_EQ(row2, 3u);  // code, name, period credit
}

TEST_F(Qor9PrintTest, SubAccountTitlesStandByTheNamesLength) {
  installChart({account("1002", "银行存款"), account("100201", "工商银行")});
  struct Case {
    const char* name;
    double x;
  };
  // The title name is printed apart from its fixed suffix, and its x falls as the name grows: four
  // characters start at 2400, five or six at 2100, and eight at 1750.
  for (const Case c : {Case{"银行存款", 2400}, Case{"中国银行存款", 2100}, Case{"银行存款户", 2100},
                       Case{"中国工商银行存款", 1750}}) {
    SCOPED_TRACE(c.name);
    printer.clear();
    openFor(32, "1002", c.name);
    print();
    const auto title = textsOf(0, std::string(c.name));
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].x1, c.x);
    EXPECT_EQ(title[0].y1, 350);
    EXPECT_TRUE(title[0].font.bold);
    EXPECT_EQ(textsOf(0, "分类账户本期发生额及余额对照表").size(), 1u);
    // The single sub-account 100201 of 1002 appears as the table's only row.
    EXPECT_EQ(textsOf(0, "100201").size(), 1u);
  }
}

TEST_F(Qor9PrintTest, LevelThreeTableRepeatsTheGeneralAccountOnEveryPage) {
  levelOneChart(39, "100201");
  openFor(33, "100201", "工商银行");
  print();
  ASSERT_EQ(pages().size(), 2u);
  for (size_t p = 0; p < 2; ++p) {
    EXPECT_EQ(printer.pageTexts(0, p).at(1), "总账账户：1002银行存款");
    // The general-account line is printed at the same place on both pages.
    EXPECT_EQ(yOf(p, "总账账户："), 850);
    EXPECT_EQ(textsOf(p, "总账账户：")[0].x1, 7800);
    EXPECT_EQ(yOf(p, "工商银行"), 350);
    EXPECT_EQ(textsOf(p, "工商银行")[0].x1, 2400);
  }
  // The 39th level-three account, 10020149, opens page 2 in the first row slot.
  EXPECT_EQ(yOf(1, "10020149"), 1900);
}

TEST_F(Qor9PrintTest, UnitTableCutsNamesAndKeepsTheAccountsColumnHead) {
  installChart({account("1122", "应收账款", "x")});
  // A unit opening of -20 shows as 20.00 on the credit side, and with no lines the closing balance
  // shows the same.
  installManagement({unit("07", "ABCDEFGHIJKLMNOP", -20)}, 1, 0);
  open("cd411");
  print();
  EXPECT_EQ(yOf(0, "应收应付管理单位汇总表"), 350);
  EXPECT_EQ(textsOf(0, "应收应付管理单位汇总表")[0].x1, 3600);
  EXPECT_EQ(textsOf(0, "  账户编码及名称").size(), 1u);
  EXPECT_EQ(printer.pageTexts(0, 0).at(3), "07ABCDEFGHIJK           20.00(贷)           20.00(贷)");
  // The unit name is cut to its first 11 characters and placed two 90-wide steps after 660, right
  // after the two-character code.
  EXPECT_EQ(textsOf(0, "ABCDEFGHIJK")[0].x1, 660 + 2 * 90);
}

}  // namespace
