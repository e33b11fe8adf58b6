// The printed income statement, compared item by item with the promised page.
#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/text.h"
#include "qor13_fixture.h"

namespace {

// X positions of the five vertical rules that bound the four columns, from the table's left edge
// at 1850 to its right edge at 9200.
constexpr double kRuleX[] = {1850, 4670, 5170, 7180, 9200};

// Collects the expected printed items of one page, for comparison with what the printer recorded.
struct Page {
  void text(double x, double y, const std::string& s, double size = 9, bool bold = false) {
    items.push_back(textAt(x, y, s, size, bold));
  }
  // Prints the pieces side by side from x, advancing by each piece's width9; an empty piece
  // neither prints nor moves x, so an empty signature puts the next label right after the one
  // before.
  void flow(double x, double y, const std::vector<std::string>& pieces) {
    for (const std::string& p : pieces) {
      if (p.empty()) continue;
      text(x, y, p);
      x += width9(p);
    }
  }
  void rule(double x1, double y1, double x2, double y2) { items.push_back(ruleFrom(x1, y1, x2, y2)); }
  std::vector<PrintedItem> items;
};

// Builds the whole expected page: title, header line, column heads, 17 rows 440 apart and the
// signature line; names, month and year are indexed by line number, with index 0 unused.
std::vector<PrintedItem> statementPage(const std::vector<std::string>& names, const char* const* month,
                                       const char* const* year, const std::vector<std::string>& signature) {
  Page p;
  p.text(4900, 880, "损 益 表", 16, true);
  p.flow(1880, 1760, {"编制单位:东方机械厂"});
  p.flow(6380, 1760, {" 2009 ", "年", " 3 ", "月"});
  p.flow(8460, 1760, {"单位：元"});
  p.rule(1850, 1960, 9200, 1960);
  for (double x : kRuleX) p.rule(x, 1960, x, 2500);
  p.text(2640, 2200, "  项  目");
  p.text(4760, 2200, "行次");
  p.text(5450, 2200, "       本月数");
  p.text(7460, 2200, "       累计数");
  for (int k = 1; k <= 17; ++k) {
    const double top = 440.0 * k + 2060, y = 440.0 * k + 2260;
    p.rule(1850, top, 9200, top);
    for (double x : kRuleX) p.rule(x, top, x, top + 440);
    p.flow(1950, y, {names[static_cast<size_t>(k)]});
    p.flow(4750, y, {" " + std::to_string(k) + " "});
    // An empty amount prints nothing; any other amount is right-aligned in 15 places.
    p.flow(5560, y, {month[k][0] ? rightIn(month[k], 15) : ""});
    p.flow(7570, y, {year[k][0] ? rightIn(year[k], 15) : ""});
  }
  p.rule(1850, 9980, 9200, 9980);
  p.flow(1890, 10160, {" 单位负责人:", signature[0], "      财会负责人:", signature[1], "          复核:",
                       signature[2], "         制表:", signature[3]});
  return p.items;
}

class IncomeStatementPrintTest : public IncomeStatementTest {
 protected:
  void SetUp() override { startedWithCompany(); }
  // Checks that print job `job` is an ended 损益表 job with exactly one page, and returns that page.
  const plat::RecordingPrinter::Page& onlyPage(size_t job) {
    EXPECT_GT(printer.jobs().size(), job);
    const auto& j = printer.jobs()[job];
    EXPECT_EQ(j.title, "损益表");
    EXPECT_TRUE(j.ended);
    EXPECT_EQ(j.pages.size(), 1u);
    return j.pages.front();
  }
};

TEST_F(IncomeStatementPrintTest, ThePageItemByItem) {
  // An amount of a thousand million and more runs past its 15 places.
  installChart(incomeChart(1000030000));
  run();
  openIncomeStatement();
  user->retype("qor13.wb5(1)", "一、主营业务收入（含出口商品销售收入）");  // 19 characters
  user->retype("qor13.wb11", "欧阳长名字");
  user->retype("qor13.wb13", "丙");
  user->retype("qor13.wb14", "丁丁");
  user->key("qor13.wb14", plat::kKeyReturn);
  user->answer(plat::vbYes);
  user->click("qor13.an2");  // computes first
  const auto* box = dialogs.lastMsgBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->prompt, "确实要打印吗？");
  EXPECT_EQ(box->title, "损益表");
  // The question defaults to its second button, No.
  EXPECT_EQ(box->style, plat::vbYesNo + plat::vbDefaultButton2);
  EXPECT_EQ(user->text("qor13.wb1(1)"), amount20("10,000.00"));

  // Every name prints whole, without its trailing blanks.
  std::vector<std::string> names;
  for (const char* n : Qor13::kDefaultNames) names.push_back(plat::rtrim(n));
  names[1] = "一、主营业务收入（含出口商品销售收入）";
  names[3] = "           营业费用";  // re-indented when a name box was left
  EXPECT_EQ(names[4], "           主营业务税金及附加");  // 20 characters, none lost
  EXPECT_EQ(names[5], "二、主营业务利润");
  const char* const year[18] = {
      "",         "1,000,040,000.00", "24,000.00", "2,800.00", "1,600.00", "1,000,011,600.00",
      "1,000.00", "3,600.00",         "400.00",    "1,000,008,600.00", "500.00", "",
      "500.00",   "300.00",           "150.00",    "1,000,009,450.00", "3,200.00", "1,000,006,250.00"};
  // Signatures print as read back from their boxes: 欧阳长名字 prints as 欧阳长名, and the untouched wb12
  // prints as empty.
  expectSamePage(itemsOf(onlyPage(0)), statementPage(names, kMonthColumn, year, {"欧阳长名", "", "丙", "丁丁"}));
}

TEST_F(IncomeStatementPrintTest, NoPrintsNothingAndAPrintAgainDoesNotRecompute) {
  installChart(incomeChart());
  run();
  openIncomeStatement();
  user->answer(plat::vbNo);
  user->click("qor13.an2");
  // No prints nothing, yet the click has already computed the statement.
  EXPECT_TRUE(printer.jobs().empty());
  EXPECT_EQ(qor13().statementComputed, -1);
  EXPECT_FALSE(user->visible("qor13.bq15"));
  EXPECT_EQ(user->text("qor13.wb2(17)"), amount20("6,250.00"));

  // The chart changes under the open window; the print shows what was computed.
  auto z = readRecord<ZhRecord>(kZh3, 2);
  // One chart record changes while the window stays open; the printed page below still holds the
  // columns computed before.
  z.monthCredit = 1;
  putRecord(kZh3, 2, z);
  user->answer(plat::vbYes);
  user->click("qor13.an2");
  std::vector<std::string> names;
  for (const char* n : Qor13::kDefaultNames) names.push_back(plat::rtrim(n));
  expectSamePage(itemsOf(onlyPage(0)), statementPage(names, kMonthColumn, kYearColumn, {"", "", "", ""}));
}

}  // namespace
