// The printed general ledger and detail ledger (with its page break),
// one account at a time from the book on screen and every listed account at once
// (打印全部), checked item by item on the recorded pages.
#include <gtest/gtest.h>

#include <ostream>

#include "books_fixture.h"
#include "platform/text.h"
#include "support/memory_spool_printer.h"

namespace {

// One recorded item: a text with its font, or a ruled line.
struct Mark {
  bool isLine = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string text, font;
  double size = 0;
  bool bold = false;
  bool operator==(const Mark&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Mark& m) {
  if (m.isLine) return os << "line " << m.x1 << "," << m.y1 << " " << m.x2 << "," << m.y2;
  return os << "text " << m.x1 << "," << m.y1 << " " << m.font << " " << m.size << (m.bold ? " bold" : "")
            << " \"" << m.text << "\"";
}

std::vector<Mark> marksOf(const plat::RecordingPrinter::Page& page) {
  std::vector<Mark> out;
  for (const auto& i : page.items) {
    if (i.kind == plat::RecordingPrinter::Item::Line)
      out.push_back({true, i.x1, i.y1, i.x2, i.y2, "", "", 0, false});
    else
      out.push_back({false, i.x1, i.y1, i.x1, i.y1, i.text, i.font.name, i.font.size, i.font.bold});
  }
  return out;
}

// The expected page, built from the layout of the printed ledgers.
class Page {
 public:
  Page& text(double x, double y, const std::string& s, double size = 9, bool bold = false) {
    marks.push_back({false, x, y, x, y, s, "宋体", size, bold});
    return *this;
  }
  // Texts printed one after the other from x, joined with nothing between them.
  Page& pieces(double x, double y, const std::vector<std::string>& ps, double size = 9, bool bold = false) {
    plat::RecordingPrinter measure;
    measure.setFontSize(size);
    for (const std::string& p : ps) {
      if (!p.empty()) text(x, y, p, size, bold);
      x += measure.textWidth(p);
    }
    return *this;
  }
  Page& line(double x1, double y1, double x2, double y2) {
    marks.push_back({true, x1, y1, x2, y2, "", "", 0, false});
    return *this;
  }
  Page& across(double y) { return line(900, y, 10800, y); }
  Page& rules(double y1, double y2) {
    for (double x : {900, 1200, 1500, 2300, 2700, 5500, 7100, 8700, 10800}) line(x, y1, x, y2);
    return *this;
  }
  // The company line and the ruled column headings with the box of the first line.
  Page& companyAndHeadings(const std::string& company, int year) {
    pieces(940, 1505, {"企业名称：", company});
    pieces(5600, 1505, {" " + std::to_string(year) + " ", "年"});
    text(7900, 1505, "单位：元");
    text(10020, 1505, "第    页");
    across(1730).rules(1730, 2223);
    text(940, 1870, "月").text(1240, 1870, "日").text(1530, 1870, "凭证类别").text(2340, 1870, "编号");
    text(3500, 1870, "摘  要").text(5960, 1870, "借方金额").text(7560, 1870, "贷方金额").text(9460, 1870, "余  额");
    return across(2223).rules(2223, 2565);
  }
  std::vector<Mark> marks;
};

// The y of line slot n: its box from (n + 8) × 285 to (n + 9) × 285, text 80 lower.
double slotTop(int n) { return (n + 8) * 285.0; }

class BooksPrintTest : public BooksTest {
 protected:
  void SetUp() override {
    startedBooks();
    auto first = readRecord<LbfsRecord>(kLbfs, 1);
    first.companyOrSummary = "测试公司";
    putRecord(kLbfs, 1, first);
  }
  void expectPage(size_t job, size_t page, const Page& expected) {
    ASSERT_LT(job, printer.jobs().size());
    ASSERT_LT(page, printer.jobs()[job].pages.size());
    const std::vector<Mark> got = marksOf(printer.jobs()[job].pages[page]);
    const size_t n = std::min(got.size(), expected.marks.size());
    for (size_t i = 0; i < n; ++i) ASSERT_EQ(got[i], expected.marks[i]) << "item " << i;
    EXPECT_EQ(got.size(), expected.marks.size());
  }
};

// ---- the general ledger ----

std::vector<ZhRecord> chartOf1002(double openingDebit, double openingCredit, double monthDebit, double monthCredit,
                                  double priorDebit, double priorCredit) {
  std::vector<ZhRecord> c = smallChart();
  c[1] = withPrior(withMonth(withOpening(c[1], openingDebit, openingCredit), monthDebit, monthCredit), priorDebit,
                   priorCredit);
  return c;
}

TEST_F(BooksPrintTest, GeneralLedgerOfTheBookOnScreen) {
  setPeriod(1, 2009, 3, chartOf1002(0, 1500, 1000, 200, 400, 100));
  setPeriod(2, 2009, 4, chartOf1002(0, 700, 0, 50, 1400, 300));
  setPeriod(3, 2009, 5, chartOf1002(0, 750, 20, 0, 1400, 350));
  run();
  chooseMonth(0, false);
  menu("cd42");
  pick(1);
  // The print button of the book view prints the general ledger page, then ends the job.
  qor5().printGeneralLedgerPage();
  printer.newPage();
  printer.endDoc();

  ASSERT_EQ(printer.jobs().size(), 1u);
  EXPECT_TRUE(printer.jobs()[0].ended);
  ASSERT_EQ(printer.jobs()[0].pages.size(), 1u);
  Page p;
  p.text(5260, 570, "总分类账", 16, true);
  p.pieces(7900, 1270, {"账户名称：", "1002", "银行存款"});
  p.companyAndHeadings("测试公司", 2009);
  p.text(940, 2340, "3").text(1240, 2340, "1").text(3400, 2340, "期初余额");
  p.text(8800, 2340, "        1,500.00(贷)").across(2565);
  struct Row {
    const char* month;
    const char* day;
    const char* summary;
    const char* debit;
    const char* credit;
    const char* balance;
  };
  const Row rows[] = {
      {"3", "31", "    本月发生", "        1,000.00", "          200.00", "          700.00(贷)"},
      {"", "", "    累    计", "        1,400.00", "          300.00", ""},
      {"4", "30", "    本月发生", "", "           50.00", "          750.00(贷)"},
      {"", "", "    累    计", "        1,400.00", "          350.00", ""},
      {"5", "31", "    本月发生", "           20.00", "", "          730.00(贷)"},
      {"", "", "    累    计", "        1,420.00", "          350.00", ""},
  };
  int n = 1;
  for (const Row& r : rows) {
    p.rules(slotTop(n), slotTop(n + 1));
    const double y = slotTop(n) + 80;
    if (*r.month) p.text(940, y, r.month);
    if (*r.day) p.text(1240, y, r.day);
    p.text(3040, y, r.summary);
    if (*r.debit) p.text(5540, y, r.debit);
    if (*r.credit) p.text(7140, y, r.credit);
    if (*r.balance) p.text(8800, y, r.balance);
    p.across(slotTop(n + 1));
    ++n;
  }
  expectPage(0, 0, p);
}

TEST_F(BooksPrintTest, GeneralLedgerBalancesAsPrinted) {
  // Opening 0; a month without movement; balances 0.003 and -0.006.
  setPeriod(1, 2009, 3, chartOf1002(0, 0, 0, 0, 0, 0));
  setPeriod(2, 2009, 4, chartOf1002(0, 0, 0.003, 0, 0, 0));
  setPeriod(3, 2009, 5, chartOf1002(0, 0, 0, 0.009, 0, 0));
  run();
  chooseMonth(0, false);
  menu("cd42");
  pick(1);
  qor5().printGeneralLedgerPage();
  printer.endDoc();
  const std::vector<Mark> got = marksOf(printer.jobs().at(0).pages.at(0));
  auto at = [&](double x, double y) {
    for (const Mark& m : got)
      if (!m.isLine && m.x1 == x && m.y1 == y) return m.text;
    return std::string("(nothing)");
  };
  EXPECT_EQ(at(8800, 2340), "            0.00(借)");
  // March: month, day and summary, no amounts.
  EXPECT_EQ(at(940, slotTop(1) + 80), "3");
  EXPECT_EQ(at(3040, slotTop(1) + 80), "    本月发生");
  EXPECT_EQ(at(5540, slotTop(1) + 80), "(nothing)");
  EXPECT_EQ(at(8800, slotTop(1) + 80), "(nothing)");
  EXPECT_EQ(at(8800, slotTop(3) + 80), "(nothing)");  // 0.003
  EXPECT_EQ(at(8800, slotTop(5) + 80), "            0.01(贷)");  // -0.006
}

TEST_F(BooksPrintTest, GeneralLedgersOfEveryListedAccountInOneJob) {
  std::vector<ZhRecord> chart{withOpening(account("1001", "库存现金"), 10, 0), account("1002", "银行存款"),
                              account("100201", "工商银行"), withOpening(account("2202", "应付账款"), 0, 5)};
  setPeriod(1, 2009, 3, chart);
  setPeriod(2, 2009, 4, chart);
  setPeriod(3, 2009, 5, chart);
  run();
  chooseMonth(0, false);
  menu("cd42");
  user->answer(plat::vbNo);
  user->click("qor5.dy2");
  user->expectMsgBox("确实要全部打印吗？", "打印总分类账");
  EXPECT_EQ(dialogs.lastMsgBox()->style, plat::vbYesNo + plat::vbDefaultButton2);
  EXPECT_TRUE(printer.jobs().empty());

  user->answer(plat::vbYes);
  user->click("qor5.dy2");
  ASSERT_EQ(printer.jobs().size(), 1u);
  const auto& job = printer.jobs()[0];
  EXPECT_EQ(job.title, "总分类账");
  EXPECT_TRUE(job.ended);
  ASSERT_EQ(job.pages.size(), 3u);
  const char* codes[] = {"1001", "1002", "2202"};
  const char* names[] = {"库存现金", "银行存款", "应付账款"};
  const char* openings[] = {"           10.00(借)", "            0.00(借)", "            5.00(贷)"};
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(codes[k]);
    Page head;
    head.text(5260, 570, "总分类账", 16, true).pieces(7900, 1270, {"账户名称：", codes[k], names[k]});
    const std::vector<Mark> got = marksOf(job.pages[k]);
    ASSERT_GE(got.size(), 4u);
    EXPECT_EQ(std::vector<Mark>(got.begin(), got.begin() + 4), head.marks);
    EXPECT_NE(std::find(got.begin(), got.end(), Mark{false, 8800, 2340, 8800, 2340, openings[k], "宋体", 9, false}),
              got.end());
    // Three months, two rows each: the last rule under slot 6.
    EXPECT_EQ(got.back(), (Mark{true, 900, slotTop(7), 10800, slotTop(7), "", "", 0, false}));
  }
  // The screen stayed on the list, the chart on the selected month.
  EXPECT_TRUE(user->visible("qor5.fm2"));
  EXPECT_EQ(qor5().printAllIndex, 4);
  EXPECT_EQ(qor5().book.name, "应付账款");
  EXPECT_EQ(state().files.path(kFileZH), kZh3);
  pick(0);
  EXPECT_EQ(screenRows().size(), 6u);
}

TEST_F(BooksPrintTest, AnEmptyGeneralListPrintsNothing) {
  setPeriod(1, 2009, 3, {account("100201", "工商银行")});
  open("cd42");
  EXPECT_TRUE(listEntries("qor5.bk").empty());
  user->answer(plat::vbYes);
  user->click("qor5.dy2");
  EXPECT_TRUE(printer.jobs().empty());
}

// ---- the detail ledger ----

// The head of a detail-ledger page: title, the parent accounts, company and headings.
Page detailHead(const std::string& name, double titleX, const std::vector<std::vector<std::string>>& parents) {
  Page p;
  p.pieces(titleX, 570, {name, "明细账"}, 16, true);
  if (parents.size() == 1) p.pieces(7900, 1270, parents[0]);
  if (parents.size() == 2) p.pieces(7900, 1035, parents[0]).pieces(7900, 1270, parents[1]);
  p.companyAndHeadings("测试公司", 2009);
  return p;
}

// A book row in line slot n.
void detailRow(Page& p, int n, const std::string& month, const std::string& day, const std::string& category,
               const std::string& number, const std::string& summary, const std::string& debit,
               const std::string& credit, const std::string& balance = "") {
  p.rules(slotTop(n), slotTop(n + 1));
  const double y = slotTop(n) + 80;
  if (!month.empty()) p.text(940, y, month);
  if (!day.empty()) p.text(1240, y, day);
  if (!category.empty()) p.text(1580, y, category);
  if (!number.empty()) p.text(2320, y, number);
  p.text(2740, y, summary);
  if (!debit.empty()) p.text(5540, y, debit);
  if (!credit.empty()) p.text(7140, y, credit);
  if (!balance.empty()) p.text(8800, y, balance);
  p.across(slotTop(n + 1));
}

TEST_F(BooksPrintTest, DetailLedgerOfTheBookOnScreen) {
  std::vector<ZhRecord> chart = smallChart();
  chart[4] = withPrior(withOpening(chart[4], 800, 0), 100, 0);  // 10020201 人民币户
  setPeriod(1, 2009, 3, chart,
            {line(15, "10020201", 0, 120.5, 2, "ABCDEFGHIJKLMNOPQRST", 0, "转账凭证"),
             line(3, "10020201", 500, 0, 1, "存入现金", 0, "银")});
  open("cd44");
  pick(2);
  // The print button sets the print-all index to 1 and prints the detail ledger, which ends the job.
  qor5().printAllIndex = 1;
  qor5().printDetailLedger();

  ASSERT_EQ(printer.jobs().size(), 1u);
  EXPECT_EQ(printer.jobs()[0].title, "明细账");
  EXPECT_TRUE(printer.jobs()[0].ended);
  ASSERT_EQ(printer.jobs()[0].pages.size(), 1u);
  Page p = detailHead("人民币户", 4900,
                      {{"总账账户：", "1002", "  ", "银行存款"}, {"明细账户：", "100202", "建设银行"}});
  p.text(940, 2340, "3").text(3400, 2340, "上月结转").text(8800, 2340, "          800.00(借)").across(2565);
  detailRow(p, 1, "3", "3", "银", "1", plat::left(stored("存入现金", 28), 14), "          500.00", "");
  detailRow(p, 2, "3", "15", "转账凭", "2", "ABCDEFGHIJKLMN", "", "          120.50");
  detailRow(p, 3, "", "", "", "", "    本月合计", "          500.00", "          120.50", "        1,179.50(借)");
  detailRow(p, 4, "", "", "", "", "    累    计", "          600.00", "          120.50");
  expectPage(0, 0, p);
  EXPECT_EQ(qor5().generalAccountCode, "1002");
  EXPECT_EQ(qor5().detailAccountName, "建设银行");
  // The running totals since the month-total row: the cumulative row's amounts.
  EXPECT_EQ(qor5().runningDebit, 600);
  EXPECT_EQ(qor5().runningCredit, 120.5);
}

TEST_F(BooksPrintTest, TitlePlaceAndParentLinesFollowTheAccount) {
  struct Case {
    const char* code;
    const char* name;
    double titleX;
    std::vector<std::vector<std::string>> parents;
  };
  const Case cases[] = {
      {"1001", "现金", 4900, {}},
      {"1003", "其他货币资", 4600, {}},
      {"1004", "其他货币资金", 4600, {}},
      {"1005", "其他货币资金存款", 4300, {}},
      {"100601", "工商银行", 4900, {{"总账账户：", "1006", "银行存款"}}},
  };
  std::vector<ZhRecord> chart;
  for (const Case& c : cases) chart.push_back(account(c.code, c.name));
  chart.insert(chart.begin() + 4, account("1006", "银行存款"));
  setPeriod(1, 2009, 3, chart);
  open("cd44");
  for (size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(cases[k].code);
    printer.clear();
    pick(static_cast<int>(k));
    qor5().printAllIndex = 1;
    qor5().printDetailLedger();
    Page p = detailHead(cases[k].name, cases[k].titleX, cases[k].parents);
    p.text(940, 2340, "3").text(3400, 2340, "上月结转").text(8800, 2340, "            0.00(借)").across(2565);
    expectPage(0, 0, p);
    user->click("qor5.an2");
  }
}

// 1001 with `count` lines of 1.00 each: a book of count + 2 rows.
class BooksPageBreakTest : public BooksPrintTest {
 protected:
  void print(int count) {
    std::vector<ZhRecord> chart = smallChart();
    chart[0] = withOpening(chart[0], 100, 0);
    std::vector<PzRecord> lines;
    for (int i = 1; i <= count; ++i) lines.push_back(line(1 + (i - 1) / 2, "1001", 1, 0, i, "收款"));
    setPeriod(1, 2009, 3, chart, lines);
    open("cd44");
    pick(0);
    qor5().printAllIndex = 1;
    qor5().printDetailLedger();
    ASSERT_EQ(printer.jobs().size(), 1u);
  }
  static void lines(Page& p, int fromSlot, int fromLine, int toLine) {
    int n = fromSlot;
    for (int i = fromLine; i <= toLine; ++i, ++n)
      detailRow(p, n, "3", std::to_string(1 + (i - 1) / 2), "记", std::to_string(i), plat::left(stored("收款", 28), 14),
                "            1.00", "");
  }
};

TEST_F(BooksPageBreakTest, AFullPageEndsWithCarriedForwardAndTheNextStartsWithBroughtForward) {
  print(42);
  const auto& job = printer.jobs()[0];
  ASSERT_EQ(job.pages.size(), 2u);

  Page first = detailHead("库存现金", 4900, {});
  first.text(940, 2340, "3").text(3400, 2340, "上月结转").text(8800, 2340, "          100.00(借)").across(2565);
  lines(first, 1, 1, 42);
  // "过次页" in a box 100 twips taller than a row's, under slot 43.
  first.rules(slotTop(43), slotTop(44) + 100);
  first.text(3400, slotTop(43) + 160, "过次页").text(5540, slotTop(43) + 160, "           42.00");
  first.text(8800, slotTop(43) + 160, "          142.00(借)").across(slotTop(44) + 100);
  expectPage(0, 0, first);

  Page second = detailHead("库存现金", 4900, {});
  second.text(3400, 2340, "承前页").text(5540, 2340, "           42.00").text(8800, 2340, "          142.00(借)");
  second.across(2565);
  detailRow(second, 1, "", "", "", "", "    本月合计", "           42.00", "", "          142.00(借)");
  detailRow(second, 2, "", "", "", "", "    累    计", "           42.00", "");
  expectPage(0, 1, second);
}

TEST_F(BooksPageBreakTest, FortyThreeRowsEndingInTheCumulativeRowFitOnePage) {
  print(41);
  const auto& job = printer.jobs()[0];
  ASSERT_EQ(job.pages.size(), 1u);
  const std::vector<Mark> got = marksOf(job.pages[0]);
  EXPECT_EQ(got.back(), (Mark{true, 900, slotTop(44), 10800, slotTop(44), "", "", 0, false}));
  for (const Mark& m : got) EXPECT_NE(m.text, "过次页");
}

TEST_F(BooksPageBreakTest, ACumulativeRowNeverOpensAPage) {
  print(41);
  printer.clear();
  // 41 lines, then the month total and the cumulative row as rows 42 and 43, and
  // two more rows: the cumulative row stays on page 1 as its 43rd row.
  Qor5& q = qor5();
  for (int r = 44; r <= 45; ++r) {
    q.bookRowMonth[r] = 3;
    q.bookRowDay[r] = 30;
    q.bookRowSummary[r] = "补记";
    q.bookRowVoucherNumber[r] = static_cast<std::int16_t>(r);
    q.bookRowDebit[r] = 1;
  }
  q.nextBookRow = 46;
  q.printDetailLedger();
  const auto& job = printer.jobs().at(0);
  ASSERT_EQ(job.pages.size(), 2u);
  const std::vector<Mark> got = marksOf(job.pages[0]);
  bool cumulativeOnFirst = false;
  for (const Mark& m : got) cumulativeOnFirst |= m.text == "    累    计";
  EXPECT_TRUE(cumulativeOnFirst);
  // Carried forward after the cumulative row: its amounts, the running totals having
  // started again at the month total.
  EXPECT_NE(std::find(got.begin(), got.end(),
                      Mark{false, 5540, slotTop(44) + 160, 5540, slotTop(44) + 160, "           41.00", "宋体", 9, false}),
            got.end());
}

TEST_F(BooksPrintTest, DetailLedgersOfEveryListedAccountOneJobEach) {
  setPeriod(1, 2009, 3,
            {withPrior(withOpening(account("1001", "库存现金"), 300, 0), 1000, 0), account("1122", "应收账款"),
             withOpening(account("2202", "应付账款"), 0, 50)},
            {line(8, "2202", 0, 10, 2, "应付"), line(5, "1001", 200, 0, 1, "收现")});
  open("cd44");
  user->answer(plat::vbNo);
  user->click("qor5.dy2");
  user->expectMsgBox("确实要全部打印吗？", "打印明细账");
  EXPECT_EQ(dialogs.lastMsgBox()->style, plat::vbYesNo + plat::vbDefaultButton2);
  EXPECT_TRUE(printer.jobs().empty());

  user->answer(plat::vbYes);
  user->click("qor5.dy2");
  const auto& jobs = printer.jobs();
  ASSERT_EQ(jobs.size(), 3u);
  for (const auto& job : jobs) {
    EXPECT_TRUE(job.ended);
    EXPECT_EQ(job.pages.size(), 1u);  // no empty sheet before the second and third
  }
  Page first = detailHead("库存现金", 4900, {});
  first.text(940, 2340, "3").text(3400, 2340, "上月结转").text(8800, 2340, "          300.00(借)").across(2565);
  detailRow(first, 1, "3", "5", "记", "1", plat::left(stored("收现", 28), 14), "          200.00", "");
  detailRow(first, 2, "", "", "", "", "    本月合计", "          200.00", "", "          500.00(借)");
  detailRow(first, 3, "", "", "", "", "    累    计", "        1,200.00", "");
  expectPage(0, 0, first);

  Page second = detailHead("应收账款", 4900, {});
  second.text(940, 2340, "3").text(3400, 2340, "上月结转").text(8800, 2340, "            0.00(借)").across(2565);
  expectPage(1, 0, second);

  const std::vector<Mark> third = marksOf(jobs[2].pages[0]);
  EXPECT_NE(std::find(third.begin(), third.end(),
                      Mark{false, 8800, 2340, 8800, 2340, "           50.00(贷)", "宋体", 9, false}),
            third.end());

  const Qor5& q = qor5();
  EXPECT_EQ(q.printAllIndex, 4);
  EXPECT_EQ(q.nextBookRow, 4);
  EXPECT_EQ(q.bookRowSummary.at(2), "");
  EXPECT_EQ(q.bookRowCredit.at(1), 0);
  EXPECT_EQ(qor5().book.name, "应付账款");
  EXPECT_TRUE(user->visible("qor5.fm2"));
  // The book on screen built afterwards is whole.
  pick(0);
  EXPECT_EQ(screenRows().size(), 3u);
  // The print button right after print-all: one job of its own, no empty sheet first.
  printer.clear();
  qor5().printAllIndex = 1;
  qor5().printDetailLedger();
  ASSERT_EQ(printer.jobs().size(), 1u);
  expectPage(0, 0, first);
}

// 打印全部 without a printer: the ledgers of every listed account, one job each, go
// into one file, named after the first, with one message box at the end; with a
// printer they go to it as one job and no box comes.
TEST_F(BooksPrintTest, PrintAllWithoutAPrinterIsOneFileAndOneBox) {
  setPeriod(1, 2009, 3,
            {withOpening(account("1001", "库存现金"), 300, 0), account("1122", "应收账款"),
             withOpening(account("2202", "应付账款"), 0, 50)},
            {line(8, "2202", 0, 10, 2, "应付"), line(5, "1001", 200, 0, 1, "收现")});
  open("cd44");
  MemorySpoolPrinter spool(&dialogs);
  app().setPrinter(&spool);

  user->answer(plat::vbYes);
  user->answer(plat::vbOK);
  const size_t before = dialogs.shown().size();
  user->click("qor5.dy2");
  ASSERT_EQ(dialogs.shown().size(), before + 2);
  EXPECT_EQ(dialogs.shown()[before].prompt, "确实要全部打印吗？");
  ASSERT_EQ(spool.files().size(), 1u);
  const MemorySpoolPrinter::File& file = spool.files()[0];
  EXPECT_EQ(file.name, "明细账");
  const ScriptedDialogs::Shown& box = dialogs.shown()[before + 1];
  EXPECT_EQ(box.prompt, "没有设置默认打印机，打印内容已保存为文件：\n" + file.path);
  EXPECT_EQ(box.title, "明细账");
  // The three ledgers' pages in list order, each headed by its account.
  ASSERT_EQ(file.pages.size(), 3u);
  const char* names[] = {"库存现金", "应收账款", "应付账款"};
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    ASSERT_GE(file.pages[k].size(), 2u);
    EXPECT_EQ(file.pages[k][0], names[k]);
    EXPECT_EQ(file.pages[k][1], "明细账");
  }

  // With a printer the same pages go to it as one job.
  spool.setHasPrinter(true);
  user->answer(plat::vbYes);
  user->click("qor5.dy2");
  ASSERT_EQ(spool.printed().size(), 1u);
  EXPECT_EQ(spool.printed()[0].title, "明细账");
  EXPECT_EQ(spool.printed()[0].pages, file.pages);
  EXPECT_EQ(spool.files().size(), 1u);
  EXPECT_EQ(dialogs.shown().size(), before + 3);  // the question only
  app().setPrinter(&printer);
}

// 打印全部 gives every listed account the very pages that its own book prints from
// the screen: on a three-level chart whose lines come in no date order, with
// accounts without lines, and a book long enough to break its page.
TEST_F(BooksPrintTest, EveryDetailLedgerOfPrintAllEqualsItsOwnPrintout) {
  std::vector<ZhRecord> chart = smallChart();
  chart[0] = withPrior(withOpening(chart[0], 300, 0), 1000, 0);
  chart[7] = withOpening(chart[7], 0, 50);
  std::vector<PzRecord> lines;
  const char* codes[] = {"1001", "10020201", "2202", "660201", "1001", "100201"};
  for (int i = 1; i <= 60; ++i)
    lines.push_back(line(1 + (i * 7) % 28, codes[i % 6], i % 2 ? i : 0, i % 2 ? 0 : i, i, "摘要" + std::to_string(i)));
  setPeriod(1, 2009, 3, chart, lines);
  open("cd44");
  user->answer(plat::vbYes);
  user->click("qor5.dy2");
  const std::vector<plat::RecordingPrinter::Job> all = printer.jobs();
  const size_t listed = user->get<plat::ListBox>("qor5.bk").items().size();
  ASSERT_EQ(all.size(), listed);
  for (size_t k = 0; k < listed; ++k) {
    SCOPED_TRACE(k);
    printer.clear();
    pick(static_cast<int>(k));
    user->answer(plat::vbYes);
    user->click("qor5.dy1");
    ASSERT_EQ(printer.jobs().size(), 1u);
    const auto& own = printer.jobs()[0];
    ASSERT_EQ(own.pages.size(), all[k].pages.size());
    for (size_t g = 0; g < own.pages.size(); ++g) EXPECT_EQ(marksOf(own.pages[g]), marksOf(all[k].pages[g]));
    user->click("qor5.an2");
  }
}

}  // namespace
