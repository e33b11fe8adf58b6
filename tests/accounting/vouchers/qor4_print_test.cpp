// 打印记账凭证: the stored voucher on screen printed as a voucher form, item by item,
// and a voucher longer than a sheet continued on further sheets with its totals,
// capitals and footer under the last rows.
#include "accounting/vouchers/qor4_fixture.h"

#include <algorithm>
#include <tuple>

#include "platform/dialogs.h"
#include "platform/printer.h"

namespace {

using Item = plat::RecordingPrinter::Item;

struct Text {
  double x, y, size;
  bool bold;
  std::string text;
  bool operator==(const Text&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Text& t) {
  return os << "(" << t.x << ", " << t.y << ", " << t.size << (t.bold ? " bold" : "") << ", \"" << t.text << "\")";
}
using Rule = std::tuple<double, double, double, double>;

PzRecord printed(int number, const std::string& code, double debit, double credit) {
  PzRecord p = voucherLine(code, debit, credit);
  p.voucherNumber = static_cast<std::int16_t>(number);
  p.voucherDay = 15;
  p.summary = "提取备用金及差旅费借款项";  // longer than the 11 characters printed
  p.supervisor = "赵六";
  p.preparer = "钱七";
  p.cashier = "王五";
  p.attachmentCount = 2;
  return p;
}

class Qor4PrintTest : public Qor4Test {
 protected:
  void loadFirst() {
    open();
    user->pick("qor4.Li1", 0);
  }
  void print() {
    user->answer(plat::vbYes);
    user->click("qor4.dy1");
    user->expectMsgBox("确实要打印吗？", "凭证");
  }
  // Voucher 1 of n lines: n - 1 debits of 1.00 and the credit that balances them.
  void printVoucherOfLines(int n) {
    std::vector<PzRecord> lines;
    for (int i = 1; i < n; ++i) lines.push_back(printed(1, "1001", 1, 0));
    lines.push_back(printed(1, "2202", 0, n - 1));
    installVoucherLines(lines);
    loadFirst();
    print();
  }
  std::vector<Text> texts(size_t page) {
    std::vector<Text> out;
    for (const Item& i : printer.jobs().at(0).pages.at(page).items)
      if (i.kind == Item::Text) out.push_back({i.x1, i.y1, i.font.size, i.font.bold, i.text});
    return out;
  }
  std::vector<Rule> rules(size_t page) {
    std::vector<Rule> out;
    for (const Item& i : printer.jobs().at(0).pages.at(page).items)
      if (i.kind == Item::Line) out.emplace_back(i.x1, i.y1, i.x2, i.y2);
    return out;
  }
};

void across(std::vector<Rule>& r, double y) { r.emplace_back(1055, y, 10400, y); }
void down(std::vector<Rule>& r, std::initializer_list<double> xs, double y1, double y2) {
  for (double x : xs) r.emplace_back(x, y1, x, y2);
}

TEST_F(Qor4PrintTest, AVoucherOfTwoLinesIsPrintedAsTheForm) {
  installVoucherLines({printed(7, "1001", 100, 0), printed(7, "100201", 0, 100)});
  loadFirst();
  print();
  EXPECT_EQ(dialogs.lastMsgBox()->style, plat::vbYesNo + plat::vbDefaultButton2);
  ASSERT_EQ(printer.jobs().size(), 1u);
  const auto& job = printer.jobs()[0];
  EXPECT_EQ(job.title, "记账凭证");
  EXPECT_TRUE(job.ended);
  ASSERT_EQ(job.pages.size(), 1u);

  const std::string amount = "        100.00";
  const std::vector<Text> expected = {
      {4660, 200, 17, true, "记 账 凭 证"},
      {8710, 740, 9, false, "凭证类别:   "},
      {1080, 1000, 9, false, "编制单位:测试公司"},
      {4790, 1000, 9, false, " 2009 "}, {5330, 1000, 9, false, "年"},
      {5510, 1000, 9, false, " 3 "},    {5780, 1000, 9, false, "月"},
      {5960, 1000, 9, false, " 15 "},   {6320, 1000, 9, false, "日"},
      {7320, 1000, 9, false, "单位:元"},
      {8710, 1000, 9, false, "凭证编号:"}, {9520, 1000, 9, false, " 7 "},
      {1100, 1420, 9, false, "\u3000    摘    要"},
      {4950, 1420, 9, false, "会计科目"},
      {7950, 1420, 9, false, "借方金额"},
      {9350, 1420, 9, false, "贷方金额"},
      {1080, 1730, 9, false, "提取备用金及差旅费借款"},
      {3330, 1730, 9, false, "1001    库存现金"},
      {7610, 1730, 9, false, amount},
      {1080, 2150, 9, false, "提取备用金及差旅费借款"},
      {3330, 2150, 9, false, "100201  银行存款"},
      {9010, 2150, 9, false, amount},
      {3700, 2340, 9, false, "-工商银行"},
      {1200, 3140, 9, false, "     \u3000\u3000\u3000 合\u3000\u3000计"},
      {7610, 3140, 9, false, amount},
      {9010, 3140, 9, false, amount},
      {1100, 3620, 9, false, " 大写金额：壹佰元整"},
      {990, 4040, 9, false, " 主管：赵六"},
      {2880, 4040, 9, false, "审核："},
      {4860, 4040, 9, false, "制单：钱七"},
      {6840, 4040, 9, false, "出纳：王五"},
      {8730, 4040, 9, false, "附件"}, {9090, 4040, 9, false, " 2 "}, {9360, 4040, 9, false, "张"},
  };
  EXPECT_EQ(texts(0), expected);

  std::vector<Rule> r;
  across(r, 1260);
  down(r, {1055, 3300, 7600, 9000, 10400}, 1260, 1680);
  across(r, 1680);
  for (double y : {1680, 2100, 2520}) {  // two lines and the filler row
    down(r, {1055, 3300, 6100, 7600, 9000, 10400}, y, y + 420);
    across(r, y + 420);
  }
  down(r, {1055, 7600, 9000, 10400}, 2940, 3360);
  across(r, 3360);
  down(r, {1055, 10400}, 3360, 3860);
  across(r, 3860);
  EXPECT_EQ(rules(0), r);

  // The codes stay padded; the focus is on the voucher list.
  EXPECT_EQ(w().lines.at(1).accountCode, "1001    ");
  EXPECT_EQ(w().lines.at(2).accountCode, "100201  ");
  EXPECT_EQ(user->focusedRef(), "qor4.Li1");
  // The file is not touched.
  EXPECT_EQ(plat::trim(pz()[0].accountCode), "1001");
}

TEST_F(Qor4PrintTest, OnlyAStoredVoucherIsPrintedAndOnlyOnYes) {
  installVoucherLines({printed(7, "1001", 100, 0), printed(7, "100201", 0, 100)});
  open();
  user->click("qor4.dy1");  // nothing loaded: no question
  EXPECT_TRUE(printer.jobs().empty());
  EXPECT_EQ(user->focusedRef(), "qor4.Li1");
  user->pick("qor4.Li1", 0);
  user->answer(plat::vbNo);
  user->click("qor4.dy1");
  EXPECT_TRUE(printer.jobs().empty());
  EXPECT_EQ(user->focusedRef(), "qor4.Li1");
}

// The marker of the capitals follows the sign of the debit total; the capitals are
// those the screen built from the credit total.
TEST_F(Qor4PrintTest, TheCapitalsLine) {
  struct Case {
    double debit1, credit2;
    const char* line;
  };
  const Case cases[] = {{100, -100, " 大写金额：壹佰元整"},
                        {-100, -100, " 大写金额：(红字)壹佰元整"},
                        {0, 0, " 大写金额：零整"},
                        {100, 99.99, " 大写金额：整"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    installVoucherLines({printed(1, "1001", c.debit1, 0), printed(1, "1001", 0, c.credit2)});
    loadFirst();
    printer.clear();
    print();
    bool found = false;
    for (const Text& t : texts(0)) found = found || (t.x == 1100 && t.y == 3620 && t.text == c.line);
    EXPECT_TRUE(found);
    // Totals are printed even when zero.
    int totals = 0;
    for (const Text& t : texts(0)) totals += t.y == 3140 && (t.x == 7610 || t.x == 9010) ? 1 : 0;
    EXPECT_EQ(totals, 2);
    endProgram();
  }
}

// The printable area is 16118 twips high (A4 less a quarter inch top and bottom):
// 31 rows leave room for the totals, the capitals and the footer under them.
TEST_F(Qor4PrintTest, AVoucherOfThirtyOneLinesFitsOneSheet) {
  printVoucherOfLines(31);
  ASSERT_EQ(printer.jobs()[0].pages.size(), 1u);
  const auto t = texts(0);
  // Capitals at (31 + 5) x 420 + 260, the footer below the rule at (31 + 6) x 420 + 80.
  EXPECT_EQ(t[t.size() - 8].text, " 大写金额：叁拾元整");
  EXPECT_EQ(t[t.size() - 8].y, 36 * 420 + 260);
  EXPECT_EQ(t.back().y, 37 * 420 + 80 + 180);
  for (const Text& x : t) EXPECT_LE(x.y + 180, 16838 - 2 * 360) << x;
}

TEST_F(Qor4PrintTest, AVoucherOfThirtyTwoLinesTakesTwoSheets) {
  printVoucherOfLines(32);
  ASSERT_EQ(printer.jobs()[0].pages.size(), 2u);
  int rowsFirst = 0, rowsSecond = 0;
  for (const Text& t : texts(0)) rowsFirst += t.x == 3330 ? 1 : 0;
  for (const Text& t : texts(1)) rowsSecond += t.x == 3330 ? 1 : 0;
  // Every sheet but the last as full as it may be, the last keeping one row.
  EXPECT_EQ(rowsFirst, 31);
  EXPECT_EQ(rowsSecond, 1);
}

TEST_F(Qor4PrintTest, ALongVoucherGoesOnToASecondSheetWithItsTotals) {
  printVoucherOfLines(40);
  const auto& job = printer.jobs().at(0);
  ASSERT_EQ(job.pages.size(), 2u);
  const auto first = texts(0), second = texts(1);
  // Every sheet has the heading and the table head; each says which sheet it is.
  for (const auto* page : {&first, &second}) {
    EXPECT_EQ((*page)[0], (Text{4660, 200, 17, true, "记 账 凭 证"}));
    int heads = 0;
    for (const Text& t : *page) heads += t.text == "借方金额" && t.y == 1420 ? 1 : 0;
    EXPECT_EQ(heads, 1);
    for (const Text& t : *page) EXPECT_LE(t.y + 180, 16838 - 2 * 360) << t;
  }
  EXPECT_EQ(first[1], (Text{8710, 500, 9, false, "第1页/共2页"}));
  EXPECT_EQ(second[1], (Text{8710, 500, 9, false, "第2页/共2页"}));
  // 34 rows on the first sheet (the last ends at 38 x 420, inside the printable
  // area's 16118), the last 6 on the second with the totals under them.
  int rowsFirst = 0, rowsSecond = 0;
  for (const Text& t : first) rowsFirst += t.x == 3330 ? 1 : 0;
  for (const Text& t : second) rowsSecond += t.x == 3330 ? 1 : 0;
  EXPECT_EQ(rowsFirst, 34);
  EXPECT_EQ(rowsSecond, 6);
  for (const Text& t : first) EXPECT_NE(t.y, 10 * 420 + 200) << t;
  EXPECT_EQ(std::count(second.begin(), second.end(), Text{7610, 10 * 420 + 200, 9, false, "         39.00"}), 1);
  EXPECT_EQ(std::count(second.begin(), second.end(), Text{1100, 11 * 420 + 260, 9, false, " 大写金额：叁拾玖元整"}), 1);
  EXPECT_EQ(second.back().text, "张");
  for (const Rule& r : rules(0)) EXPECT_LE(std::get<3>(r), 16838 - 2 * 360);
}

}  // namespace
