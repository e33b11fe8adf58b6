// The printed journal (45) from the print button: the head, the opening line with the
// start day, the rows, the day totals, the month total and the year to date, the end
// day, the page break with its carried and brought-forward lines, joined months; and
// the general and detail ledgers reached through the same button.
#include <gtest/gtest.h>

#include "auxprint_fixture.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace {

// Recorded items as "T x y text [size b]" and "L x1 y1 x2 y2".
std::string number(double v) {
  std::string s = std::to_string(v);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

std::vector<std::string> itemsOf(const plat::RecordingPrinter::Page& page) {
  std::vector<std::string> out;
  for (const auto& i : page.items) {
    if (i.kind == plat::RecordingPrinter::Item::Line) {
      out.push_back("L " + number(i.x1) + " " + number(i.y1) + " " + number(i.x2) + " " + number(i.y2));
      continue;
    }
    std::string s = "T " + number(i.x1) + " " + number(i.y1) + " " + i.text;
    if (i.font.size != 9 || i.font.bold) s += " [" + number(i.font.size) + (i.font.bold ? "b]" : "]");
    out.push_back(s);
  }
  return out;
}

class Expected {
 public:
  Expected& text(double x, double y, const std::string& s, const std::string& font = "") {
    items.push_back("T " + number(x) + " " + number(y) + " " + s + (font.empty() ? "" : " [" + font + "]"));
    return *this;
  }
  Expected& pieces(double x, double y, const std::vector<std::string>& ps) {
    plat::RecordingPrinter measure;
    for (const std::string& p : ps) {
      text(x, y, p);
      x += measure.textWidth(p);
    }
    return *this;
  }
  Expected& line(double x1, double y1, double x2, double y2) {
    items.push_back("L " + number(x1) + " " + number(y1) + " " + number(x2) + " " + number(y2));
    return *this;
  }
  Expected& across(double y) { return line(900, y, 10800, y); }
  Expected& rules(double y1, double y2) {
    for (double x : {900, 1200, 1500, 2300, 2700, 5500, 7100, 8700, 10800}) line(x, y1, x, y2);
    return *this;
  }
  Expected& head(const std::string& title, double titleX, const std::string& detailLine = "") {
    text(titleX, 570, title, "16b");
    if (!detailLine.empty()) text(7900, 1270, detailLine);
    pieces(940, 1505, {"企业名称：", "测试公司"});
    pieces(5600, 1505, {" 2009 ", "年"});
    text(7900, 1505, "单位：元").text(10020, 1505, "第    页");
    across(1730).rules(1730, 2223);
    text(940, 1870, "月").text(1240, 1870, "日").text(1530, 1870, "凭证类别").text(2340, 1870, "编号");
    text(3500, 1870, "摘  要").text(5960, 1870, "借方金额").text(7560, 1870, "贷方金额").text(9460, 1870, "余  额");
    return across(2223).rules(2223, 2565);
  }
  // A row at slot n: month, day, voucher number, debit, credit (0 = blank).
  Expected& row(int n, int month, int day, int number, double debit, double credit) {
    const double top = (n + 8) * 285.0, y = top + 80;
    rules(top, top + 285);
    text(940, y, std::to_string(month)).text(1240, y, std::to_string(day)).text(1580, y, "记");
    text(2320, y, std::to_string(number)).text(2740, y, plat::left(stored("摘要", 28), 14));
    if (debit != 0) text(5540, y, amt(debit));
    if (credit != 0) text(7140, y, amt(credit));
    return across(top + 285);
  }
  // A total line at slot n; no balance when withBalance is false.
  Expected& total(int n, const std::string& label, double debit, double credit, double balance,
                  bool withBalance = true) {
    const double top = (n + 8) * 285.0, y = top + 80;
    rules(top, top + 285);
    text(3400, y, label);
    if (debit != 0) text(5540, y, amt(debit));
    if (credit != 0) text(7140, y, amt(credit));
    if (withBalance) text(8800, y, bal(balance));
    return across(top + 285);
  }
  std::vector<std::string> items;
};

class JournalPrintTest : public AuxPrintTest {
 protected:
  void SetUp() override {
    startedBooks();
    auto first = readRecord<LbfsRecord>(kLbfs, 1);
    first.companyOrSummary = "测试公司";
    putRecord(kLbfs, 1, first);
  }
  // 1001 库存现金 as the journal account, opening 1000, earlier months 5000 / 4000.
  static std::vector<ZhRecord> chart() {
    std::vector<ZhRecord> c = smallChart();
    c[0] = withPrior(withOpening(account("1001", "库存现金", " ", "R"), 1000, 0), 5000, 4000);
    return c;
  }
  // The journal of the latest month with the two day answers, printed.
  void printJournal(const std::string& start, const std::string& end) {
    open("cd45");
    user->input(start);
    user->input(end);
    pick(0);
    pressPrint(plat::vbYes);
    ASSERT_EQ(printer.jobs().size(), 1u);
    EXPECT_TRUE(printer.jobs()[0].ended);
  }
  std::vector<std::string> page(size_t p) { return itemsOf(printer.jobs().at(0).pages.at(p)); }
};

const std::vector<PzRecord> kMarch{line(3, "1001", 100, 0, 1), line(5, "1001", 200, 0, 2),
                                   line(10, "1001", 300, 0, 3), line(10, "1001", 0, 50, 4),
                                   line(12, "1001", 0, 20, 5),  line(20, "1001", 1, 0, 6),
                                   line(10, "1122", 9, 0, 7)};

TEST_F(JournalPrintTest, StartAndEndDayWindow) {
  setPeriod(1, 2009, 3, chart(), kMarch);
  printJournal("10", "12");
  EXPECT_EQ(printer.jobs()[0].title, "日记账");
  ASSERT_EQ(printer.jobs()[0].pages.size(), 1u);
  Expected e;
  e.head("库存现金日记账", 4900);
  // Days 3 and 5 are folded into the opening; the print stops after day 12, without
  // the month's total lines.
  e.text(940, 2340, "3").text(1240, 2340, "10").text(3400, 2340, "上日结转").text(8800, 2340, bal(1300));
  e.across(2565);
  e.row(1, 3, 10, 3, 300, 0).row(2, 3, 10, 4, 0, 50).total(3, "本日合计", 300, 50, 1550);
  e.row(4, 3, 12, 5, 0, 20).total(5, "本日合计", 0, 20, 1530);
  EXPECT_EQ(page(0), e.items);
  EXPECT_EQ(qor5().journalEndReached, -1);
}

// No row of the month lies between the start day and the end day: the first row after
// the start day (the 10th) is past the end day too, so nothing but the head and the
// opening is printed.
TEST_F(JournalPrintTest, NoRowPastTheEndDayEvenAsTheFirstRow) {
  setPeriod(1, 2009, 3, chart(), kMarch);
  printJournal("8", "9");
  ASSERT_EQ(printer.jobs()[0].pages.size(), 1u);
  Expected e;
  e.head("库存现金日记账", 4900);
  e.text(940, 2340, "3").text(1240, 2340, "8").text(3400, 2340, "上日结转").text(8800, 2340, bal(1300));
  e.across(2565);
  EXPECT_EQ(page(0), e.items);
  EXPECT_EQ(qor5().journalEndReached, -1);
}

// The end day ends the print with the totals of the last day printed, also when
// the start day lies in the same window.
TEST_F(JournalPrintTest, StartAndEndDayOnTheSameDay) {
  setPeriod(1, 2009, 3, chart(), kMarch);
  printJournal("5", "5");
  Expected e;
  e.head("库存现金日记账", 4900);
  e.text(940, 2340, "3").text(1240, 2340, "5").text(3400, 2340, "上日结转").text(8800, 2340, bal(1100));
  e.across(2565);
  e.row(1, 3, 5, 2, 200, 0).total(2, "本日合计", 200, 0, 1300);
  EXPECT_EQ(page(0), e.items);
}

TEST_F(JournalPrintTest, WholeMonthWithMonthTotalAndYearToDate) {
  setPeriod(1, 2009, 3, chart(), kMarch);
  printJournal("", "");
  Expected e;
  e.head("库存现金日记账", 4900);
  e.text(940, 2340, "3").text(3400, 2340, "上月结转").text(8800, 2340, bal(1000)).across(2565);
  e.row(1, 3, 3, 1, 100, 0).total(2, "本日合计", 100, 0, 1100);
  e.row(3, 3, 5, 2, 200, 0).total(4, "本日合计", 200, 0, 1300);
  e.row(5, 3, 10, 3, 300, 0).row(6, 3, 10, 4, 0, 50).total(7, "本日合计", 300, 50, 1550);
  e.row(8, 3, 12, 5, 0, 20).total(9, "本日合计", 0, 20, 1530);
  e.row(10, 3, 20, 6, 1, 0).total(11, "本日合计", 1, 0, 1531);
  e.total(12, "本月合计", 601, 70, 1531).total(13, "累    计", 5601, 4070, 0, false);
  EXPECT_EQ(page(0), e.items);
}

TEST_F(JournalPrintTest, StartDayStillTotalsTheWholeMonth) {
  setPeriod(1, 2009, 3, chart(), kMarch);
  printJournal("10", "");
  const auto lines = printer.pageTexts(0, 0);
  ASSERT_GE(lines.size(), 2u);
  // The rows before day 10 are not printed, but the month total covers them.
  EXPECT_EQ(lines[lines.size() - 2], "本月合计" + amt(601) + amt(70) + bal(1531));
  EXPECT_EQ(lines.back(), "累    计" + amt(5601) + amt(4070));
}

TEST_F(JournalPrintTest, EveryRowBeforeTheStartDayLeavesHeadAndOpening) {
  setPeriod(1, 2009, 3, chart(), kMarch);
  printJournal("25", "");
  ASSERT_EQ(printer.jobs()[0].pages.size(), 1u);
  const std::vector<std::string> p = page(0);
  Expected e;
  e.head("库存现金日记账", 4900);
  e.text(940, 2340, "3").text(1240, 2340, "25").text(3400, 2340, "上日结转").text(8800, 2340, bal(1531));
  e.across(2565);
  EXPECT_EQ(p, e.items);
}

// Rows all of one day: 42 rows fill a page, "过次页" carries the day so far.
TEST_F(JournalPrintTest, PageBreakCarriesTheDaySoFar) {
  std::vector<PzRecord> lines;
  for (int k = 1; k <= 45; ++k) lines.push_back(line(5, "1001", 0, 2, k));
  setPeriod(1, 2009, 3, chart(), lines);
  printJournal("", "");
  ASSERT_EQ(printer.jobs()[0].pages.size(), 2u);
  const std::vector<std::string> first = page(0);
  Expected foot;
  foot.rules(51 * 285.0, 52 * 285.0 + 100).text(3400, 51 * 285.0 + 160, "过次页");
  foot.text(7140, 51 * 285.0 + 160, amt(84)).text(8800, 51 * 285.0 + 160, bal(916));
  foot.across(52 * 285.0 + 100);
  ASSERT_GE(first.size(), foot.items.size());
  EXPECT_EQ(std::vector<std::string>(first.end() - static_cast<long>(foot.items.size()), first.end()), foot.items);
  Expected e;
  e.head("库存现金日记账", 4900);
  e.text(3400, 2340, "承前页").text(7140, 2340, amt(84)).text(8800, 2340, bal(916)).across(2565);
  e.row(1, 3, 5, 43, 0, 2).row(2, 3, 5, 44, 0, 2).row(3, 3, 5, 45, 0, 2);
  e.total(4, "本日合计", 0, 90, 910).total(5, "本月合计", 0, 90, 910).total(6, "累    计", 5000, 4090, 0, false);
  EXPECT_EQ(page(1), e.items);
}

TEST_F(JournalPrintTest, LevelTwoAccountTitledByItsLevelOneAccount) {
  std::vector<ZhRecord> c = smallChart();
  c[2] = account("100201", "工商银行", " ", "R");
  setPeriod(1, 2009, 3, c, {line(4, "100201", 10, 0, 1)});
  printJournal("", "");
  const std::vector<std::string> p = page(0);
  ASSERT_GE(p.size(), 2u);
  EXPECT_EQ(p[0], "T 4900 570 银行存款日记账 [16b]");
  EXPECT_EQ(p[1], "T 7900 1270 明细账户：");
  EXPECT_EQ(qor5().generalAccountCode, "1002");
}

// A past month with the next month joined in: March ends on day 5 and April begins on
// day 5; each month closes its own day and carries its own balance.
TEST_F(JournalPrintTest, JoinedMonthsOnTheSameDayNumber) {
  setPeriod(1, 2009, 3, chart(), {line(5, "1001", 10, 0, 1)});
  std::vector<ZhRecord> april = chart();
  april[0] = withPrior(withOpening(account("1001", "库存现金", " ", "R"), 1010, 0), 5010, 4000);
  setPeriod(2, 2009, 4, april, {line(5, "1001", 0, 3, 1)});
  run();
  chooseMonth(0, true);
  menu("cd45");
  pick(0);
  pressPrint(plat::vbYes);
  const auto lines = printer.pageTexts(0, 0);
  ASSERT_GE(lines.size(), 8u);
  const std::vector<std::string> body(lines.end() - 8, lines.end());
  const std::string summary = plat::left(stored("摘要", 28), 14);
  EXPECT_EQ(body, (std::vector<std::string>{
                      "35记1" + summary + amt(10), "本日合计" + amt(10) + bal(1010),
                      "本月合计" + amt(10) + bal(1010), "累    计" + amt(5010) + amt(4000),
                      "45记1" + summary + amt(3), "本日合计" + amt(3) + bal(1007),
                      "本月合计" + amt(3) + bal(1007), "累    计" + amt(5010) + amt(4003)}));
}

// October's last line is day 15 and so is November's first: on screen the October
// line keeps the month-end balance of 80.00, and the printed month total of October
// carries the same balance.
class JournalAcrossMonthsTest : public AuxPrintTest {
 protected:
  void SetUp() override { startedBooks("2009.10"); }
  static std::vector<ZhRecord> chart(double opening) {
    std::vector<ZhRecord> c = smallChart();
    c[0] = withOpening(account("1001", "库存现金", " ", "R"), opening, 0);
    return c;
  }
};

TEST_F(JournalAcrossMonthsTest, AMonthsLastLineKeepsItsBalanceOnScreenAndInPrint) {
  setPeriod(1, 2009, 10, chart(50), {line(3, "1001", 40, 0, 1), line(15, "1001", 0, 10, 2)});
  setPeriod(2, 2009, 11, chart(80), {line(15, "1001", 5, 0, 1), line(20, "1001", 0, 1, 2)});
  setPeriod(3, 2009, 12, chart(84), {});
  run();
  chooseMonth(0, true);
  menu("cd45");
  pick(0);
  std::vector<std::string> balances;
  for (const auto& r : screenRows()) balances.push_back(r[9]);
  EXPECT_EQ(balances, (std::vector<std::string>{screenBalance(90), screenBalance(80), screenBalance(85), screenBalance(84)}));
  EXPECT_EQ(qor5().bookRowBalance.at(2), 80);

  pressPrint(plat::vbYes);
  const auto lines = printer.pageTexts(0, 0);
  std::vector<std::string> totals;
  for (const std::string& l : lines)
    if (l.rfind("本月合计", 0) == 0) totals.push_back(l);
  EXPECT_EQ(totals, (std::vector<std::string>{"本月合计" + amt(40) + amt(10) + bal(80),
                                              "本月合计" + amt(5) + amt(1) + bal(84)}));
}

// ---- the general and the detail ledger through the same button ----

TEST_F(JournalPrintTest, GeneralLedgerIsOneJobOfOnePage) {
  setPeriod(1, 2009, 3, chart(), kMarch);
  run();
  menu("cd42");
  pick(0);
  pressPrint(plat::vbYes);
  ASSERT_EQ(printer.jobs().size(), 1u);
  EXPECT_TRUE(printer.jobs()[0].ended);
  EXPECT_EQ(printer.jobs()[0].title, "总分类账");
  ASSERT_EQ(printer.jobs()[0].pages.size(), 1u);
  const std::string viaButton = printer.dump();
  printer.clear();
  qor5().printGeneralLedgerPage();
  printer.newPage();
  printer.endDoc();
  EXPECT_EQ(printer.dump(), viaButton);
}

TEST_F(JournalPrintTest, DetailLedgerAfterPrintAllStartsItsOwnJob) {
  setPeriod(1, 2009, 3, chart(), kMarch);
  run();
  menu("cd44");
  user->answer(plat::vbYes);
  ASSERT_TRUE(user->click("qor5.dy2"));
  const int listed = qor5().printAllIndex - 1;
  ASSERT_GT(listed, 1);
  printer.clear();
  pick(0);
  pressPrint(plat::vbYes);
  EXPECT_EQ(qor5().printAllIndex, 1);
  ASSERT_EQ(printer.jobs().size(), 1u);
  EXPECT_EQ(printer.jobs()[0].title, "明细账");
  EXPECT_TRUE(printer.jobs()[0].ended);
  ASSERT_EQ(printer.jobs()[0].pages.size(), 1u);
  EXPECT_EQ(printer.jobs()[0].pages[0].number, 1);
  const std::vector<std::string> p = itemsOf(printer.jobs()[0].pages[0]);
  ASSERT_FALSE(p.empty());
  EXPECT_EQ(p[0], "T 4900 570 工商银行 [16b]");  // the first account of the detail list
}

TEST_F(JournalPrintTest, OtherCommandsPrintNothing) {
  setPeriod(1, 2009, 3, chart(), kMarch);
  run();
  menu("cd42");
  pick(0);
  state().commandCode = 32;
  pressPrint(plat::vbYes);
  EXPECT_TRUE(printer.jobs().empty());
}

}  // namespace
