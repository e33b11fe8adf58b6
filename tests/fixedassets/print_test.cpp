// The print button of the table frame, page by page and item by item: the
// depreciation table by department (542) on one page, and the asset register (551)
// with its page breaks, page numbers and the total row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdio>

#include "assets_fixture.h"

namespace {

// The items of a printed page, one line each, as "text X Y SIZE [bold] |text|" and
// "line X1 Y1 X2 Y2".
class PageLines {
 public:
  // Builds one text item: coordinates and size go through num, " bold" is added only for bold
  // fonts, and the text sits between bars so leading and trailing spaces stay visible, as in "text
  // 4550 1440 9 | 2009 |".
  void text(double x, double y, double size, bool bold, const std::string& t) {
    lines.push_back("text " + num(x) + " " + num(y) + " " + num(size) + (bold ? " bold" : "") + " |" + t + "|");
  }
  void line(double x1, double y1, double x2, double y2) {
    lines.push_back("line " + num(x1) + " " + num(y1) + " " + num(x2) + " " + num(y2));
  }
  // Rounds to two decimals and prints with %g, so 1440.0 becomes "1440", 7 * 285 + 110 becomes
  // "2105" and 100 / 60 * 2 becomes "3.33". The expected and recorded pages both pass through
  // here, so they compare the same way.
  static std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", std::round(v * 100) / 100);
    return buf;
  }
  // Items in the order they were recorded, which is the order expectSameItems compares them in.
  std::vector<std::string> lines;
};

// Turns one recorded page into PageLines. at() makes a missing job or page throw instead of
// reading past the end. Each text is checked for the 宋体 font and each line for width 1, and any
// item that is not Text is taken as a line.
PageLines recorded(const plat::RecordingPrinter& p, size_t job, size_t page) {
  PageLines out;
  for (const auto& it : p.jobs().at(job).pages.at(page).items) {
    if (it.kind == plat::RecordingPrinter::Item::Text) {
      EXPECT_EQ(it.font.name, "宋体");
      out.text(it.x1, it.y1, it.font.size, it.font.bold, it.text);
    } else {
      EXPECT_EQ(it.width, 1);
      out.line(it.x1, it.y1, it.x2, it.y2);
    }
  }
  return out;
}

// Item by item, naming the first items that differ.
void expectSameItems(const PageLines& actual, const PageLines& expected) {
  // The size is checked first, then at most five differing positions are reported; a position one
  // side lacks shows as "(none)", so a short page shows where it stops.
  EXPECT_EQ(actual.lines.size(), expected.lines.size());
  int reported = 0;
  for (size_t i = 0; i < std::max(actual.lines.size(), expected.lines.size()) && reported < 5; ++i) {
    const std::string a = i < actual.lines.size() ? actual.lines[i] : "(none)";
    const std::string e = i < expected.lines.size() ? expected.lines[i] : "(none)";
    if (a != e) {
      ADD_FAILURE() << "item " << i << ": printed " << a << ", expected " << e;
      ++reported;
    }
  }
}

// The amount with thousands separators, right-aligned to the column width, e.g. grouped(1000, 18).
std::string grouped(double v, size_t width) { return plat::alignRight(plat::formatGrouped(v), width); }

class PrintTest : public AssetsTest {
 protected:
  // Sets the company name once through command 151, with spaces around it, and ends the program so
  // each test starts its own run; the heads expect it trimmed to "测试公司".
  void SetUp() override {
    startedBooks();
    run();
    menu("cd151");
    clearBox("qor2.bq3");
    enter("qor2.bq3", "  测试公司  ");
    exitProgram();
    endProgram();
  }
  // The print job start: two blank lines in the font the printer had, then 16 bold.
  static void jobStart(PageLines& e, double size = 9) {
    // The second blank line is 20 font sizes down: 180 at size 9.
    e.text(0, 0, size, false, " ");
    e.text(0, size * 20, size, false, " ");
  }
};

// ---- the depreciation table ----

TEST_F(PrintTest, TheTableByDepartmentIsLaidOutItemByItem) {
  // Two cards in departments 1 and 2 and a fully depreciated card in department 0; the trailing
  // comments give the accumulated and monthly figures the rows below expect.
  installAssets({card("S1", "在用", 1200, "2008-08-01", 1, 5, 0.1, 1, 0, 1),    // 126, 18 a month
                 card("O1", "停用", 600, "2008-08-01", 1, 5, 0.1, 3, 0, 2),     // 63, none this month
                 card("F1", "旧车", 1000, "2007-01-01", 3, 1, 0.05, 1, 0, 0)},  // fully depreciated
                {}, {{1, "车间"}, {2, "办公室"}});
  runUnlocked();
  menu("CD542");
  // Answering No to the confirmation must leave no job and keep the table on screen.
  user->answer(plat::vbNo);
  user->click("qor11.dy1");
  user->expectMsgBox("确实要打印吗？", "固定资产折旧表");
  EXPECT_TRUE(printer.jobs().empty());
  EXPECT_EQ(caption("qor11.wg1"), "车间");

  user->answer(plat::vbYes);
  user->click("qor11.dy1");
  ASSERT_EQ(printer.jobs().size(), 1u);
  EXPECT_EQ(printer.jobs()[0].title, "固定资产折旧表");
  EXPECT_TRUE(printer.jobs()[0].ended);
  ASSERT_EQ(printer.jobs()[0].pages.size(), 1u);

  // Rows are 360 high, and xs holds the six vertical rules that bound the five columns.
  const double h = 360;
  const double xs[] = {1000, 3200, 5000, 6600, 8200, 9600};
  PageLines e;
  jobStart(e);
  e.text(4000, 720, 16, true, "固定资产折旧表");
  e.text(1060, 1440, 9, false, "测试公司");
  e.text(4550, 1440, 9, false, " 2009 ");
  e.text(5090, 1440, 9, false, "年");
  e.text(5270, 1440, 9, false, " 3 ");
  e.text(5540, 1440, 9, false, "月");
  e.text(8800, 1440, 9, false, "单位：元");
  e.line(1000, 1700, 9600, 1700);
  // The head box runs from 1700 to 2160, so the first row's top at (1 + 5) * 360 = 2160 meets its
  // bottom rule.
  for (double x : xs) e.line(x, 1700, x, 2160);
  e.text(1100, 1900, 9, false, "    使用部门");
  e.text(3600, 1900, 9, false, "固定资产原值");
  e.text(5500, 1900, 9, false, "累计折旧");
  e.text(7250, 1900, 9, false, "净值");
  e.text(8600, 1900, 9, false, "本月折旧");
  struct Row {
    const char* name;
    double value, accumulated, net, month;
  };
  // The third group, 其他, has no cards and prints only its monthly zero.
  const Row rows[] = {{"车间", 1200, 126, 1074, 18}, {"办公室", 600, 63, 537, 0}, {"其他", 0, 0, 0, 0}};
  for (int j = 1; j <= 3; ++j) {
    const Row& r = rows[j - 1];
    // Group j starts at (j + 5) * 360: 2160, 2520 and 2880, so the third row ends at 3240, where
    // the fully depreciated row begins.
    const double top = (j + 5) * h;
    e.line(1000, top, 9600, top);
    for (double x : xs) e.line(x, top, x, top + h);
    e.text(1060, top + 160, 9, false, r.name);
    // The three amount columns print nothing for zero, but the monthly column always prints, even
    // grouped(0, 14).
    if (r.value != 0) e.text(3230, top + 160, 9, false, grouped(r.value, 18));
    if (r.accumulated != 0) e.text(5030, top + 160, 9, false, grouped(r.accumulated, 16));
    if (r.net != 0) e.text(6630, top + 160, 9, false, grouped(r.net, 16));
    e.text(8230, top + 160, 9, false, grouped(r.month, 14));
  }
  // The fully depreciated row at 3240, the total row at 3600.
  e.line(1000, 3240, 9600, 3240);
  // The fully depreciated row has no monthly figure; its 950 accumulated and 50 net are the 1000
  // card's.
  for (double x : xs) e.line(x, 3240, x, 3600);
  e.text(1060, 3400, 9, false, "附：已提足折旧");
  e.text(3230, 3400, 9, false, grouped(1000, 18));
  e.text(5030, 3400, 9, false, grouped(950, 16));
  e.text(6630, 3400, 9, false, grouped(50, 16));
  e.line(1000, 3600, 9600, 3600);
  // The total row is 460 high, with its text 260 below the top.
  for (double x : xs) e.line(x, 3600, x, 4060);
  e.text(1060, 3860, 9, false, "      合计");
  // 2800 = 1200 + 600 + 1000 and 1139 = 126 + 63 + 950, which leaves 1661 net; the monthly total
  // is the 18 of the card in use.
  e.text(3230, 3860, 9, false, grouped(2800, 18));
  e.text(5030, 3860, 9, false, grouped(1139, 16));
  e.text(6630, 3860, 9, false, grouped(1661, 16));
  e.text(8230, 3860, 9, false, grouped(18, 14));
  e.line(1000, 4060, 9600, 4060);
  expectSameItems(recorded(printer, 0, 0), e);

  // Printing again gives the same table, and the screen keeps its figures.
  EXPECT_EQ(caption("qor11.wg1"), "车间");
  // A second print must give an identical second job, so printing leaves no state behind that
  // alters the layout.
  user->answer(plat::vbYes);
  user->click("qor11.dy1");
  ASSERT_EQ(printer.jobs().size(), 2u);
  ASSERT_EQ(printer.jobs()[1].pages.size(), 1u);
  expectSameItems(recorded(printer, 1, 0), e);
  EXPECT_EQ(caption("qor11.wg1"), "车间");
  user->click("qor11.an5");
  EXPECT_EQ(shown(), "qor2");
}

// For commands 541 and 544 the print button is hidden.
TEST_F(PrintTest, OnlyTheTablesByDepartmentOrCategoryAndTheRegistersPrint) {
  installAssets({card("S1", "在用", 1200, "2008-08-01", 1, 5, 0.1)});
  runUnlocked();
  const size_t dialogsBefore = dialogs.shown().size();
  for (const char* entry : {"CD541", "cd544"}) {
    menu(entry);
    EXPECT_FALSE(user->visible("qor11.dy1")) << entry;
    // dy1_Click is called directly, past the hidden button; the unchanged dialog count and the
    // empty job list show it neither asks nor prints.
    qor11().dy1_Click();  // even a click that reached the handler asks and prints nothing
    user->click("qor11.an5");
  }
  EXPECT_EQ(dialogs.shown().size(), dialogsBefore);
  EXPECT_TRUE(printer.jobs().empty());
}

// No categories are installed, so the category table has a single group, 全部.
TEST_F(PrintTest, AnEmptyCategoryTableGivesOneRowForEverything) {
  installAssets({card("S1", "在用", 1200, "2008-08-01", 1, 5, 0.1)});
  runUnlocked();
  menu("cd543");
  user->answer(plat::vbYes);
  user->click("qor11.dy1");
  const PageLines page = recorded(printer, 0, 0);
  const auto has = [&](const std::string& s) { return std::find(page.lines.begin(), page.lines.end(), s) != page.lines.end(); };
  EXPECT_TRUE(has("text 1100 1900 9 |  固定资产类别|"));
  // One row: (1 + 5) * 360 + 160 = 2320.
  EXPECT_TRUE(has("text 1060 2320 9 |全部|"));
  // No fully depreciated asset: the frame of that row, empty; the totals as on screen.
  EXPECT_TRUE(has("line 1000 2520 9600 2520"));
  EXPECT_FALSE(has("text 1060 2680 9 |附：已提足折旧|"));
  EXPECT_TRUE(has("text 3230 3140 9 |" + grouped(1200, 18) + "|"));
  EXPECT_TRUE(has("line 1000 3340 9600 3340"));
}

TEST_F(PrintTest, ATableLongerThanAPageGoesOnUnderTheSameHead) {
  // The printable area (A4 less a quarter inch top and bottom, 16118 high) holds the
  // head and 38 rows of 360 twips; the table of 36 groups (35 departments and the
  // rest) still ends on its first page with its two closing rows.
  struct Case {
    int departments;
    size_t pages;
    const char* lastRowOnPageOne;
  };
  // 35 departments give 36 groups, which fit the 38 rows of page one. 45 give 46, so 部门38 ends
  // page one and eight groups go on to page two.
  const Case cases[] = {{35, 1, "其他"}, {45, 2, "部门38"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.departments);
    // Each case ends the program before installing again, and clears the printer so job 0 is this
    // case's job.
    endProgram();
    std::vector<Entry> departments;
    for (int d = 1; d <= c.departments; ++d) departments.push_back({d, "部门" + std::to_string(d)});
    installAssets({card("S1", "在用", 1200, "2008-08-01", 1, 5, 0.1, 1, 0, 1)}, {}, departments);
    printer.clear();
    runUnlocked();
    menu("CD542");
    user->answer(plat::vbYes);
    user->click("qor11.dy1");
    ASSERT_EQ(printer.jobs().size(), 1u);
    ASSERT_EQ(printer.jobs()[0].pages.size(), c.pages);
    const PageLines one = recorded(printer, 0, 0);
    const auto has = [](const PageLines& p, const std::string& s) {
      return std::find(p.lines.begin(), p.lines.end(), s) != p.lines.end();
    };
    // For 35 departments the last group, 其他, is row 36, at (36 + 5) * 360 + 160 = 14920. For 45
    // the cap of 38 puts 部门38 at 15640.
    const int rowsOnOne = std::min(c.departments + 1, 38);
    EXPECT_TRUE(has(one, "text 1060 " + PageLines::num((rowsOnOne + 5) * 360.0 + 160) + " 9 |" + c.lastRowOnPageOne + "|"));
    const PageLines& last = c.pages == 1 ? one : recorded(printer, 0, 1);
    // The total is two rows after the last group: row 38 on a single page (text at 15740), or row
    // 8 + 2 = 10 on page two (text at 5660).
    const int place = c.pages == 1 ? c.departments + 3 : c.departments + 1 - 38 + 2;
    EXPECT_TRUE(has(last, "text 1060 " + PageLines::num((place + 5) * 360.0 + 260) + " 9 |      合计|"));
    if (c.pages == 2) {
      EXPECT_TRUE(has(last, "text 4000 720 16 bold |固定资产折旧表|"));
      EXPECT_TRUE(has(last, "text 1060 2320 9 |部门39|")) << "the next row under the head again";
      for (const std::string& l : one.lines) {
        if (l.rfind("line", 0) == 0) continue;
        // The second field of each text is its y; on page one none may lie below 16838 - 720 - 180
        // = 15938.
        EXPECT_LE(std::stod(l.substr(l.find(' ', 5) + 1)), 16838 - 2 * 360 - 180) << l;
      }
    }
  }
}

// ---- the asset register ----

class RegisterPrintTest : public PrintTest {
 protected:
  // n cards in department 5 (一车间), started in January 2009, 100 each.
  void installRegister(int n) {
    // Codes R001, R002 and so on, so each row can be found by its code.
    std::vector<GzcRecord> cards;
    for (int i = 1; i <= n; ++i) {
      char code[16];
      std::snprintf(code, sizeof code, "R%03d", i);
      cards.push_back(card(code, "设备", 100, "2009-01-01", 1, 5, 0, 1, 0, 5));
    }
    installAssets(cards, {}, {{5, "一车间"}});
  }
  // Opens command 551, picks the first department, confirms and prints; the confirmation must
  // carry the register's title.
  void printRegister() {
    menu("cd551");
    user->pick("qor11.Li1", 0);
    user->answer(plat::vbYes);
    user->click("qor11.dy1");
    user->expectMsgBox("确实要打印吗？", "固定资产台账");
  }
  // The eleven vertical rules of the ten register columns. head and row draw them, and the cell
  // check takes each text's right bound from them.
  static constexpr double kRules[] = {200, 1300, 2460, 3280, 4150, 5100, 5850, 6900, 8300, 9600, 10900};
  // The head of a page; the job start's blank lines at the font size before it.
  static void head(PageLines& e, int page, int pages, const std::string& entryLine, double size = 9) {
    jobStart(e, size);
    e.text(4480, 570, 16, true, "固定资产台账");
    e.text(260, 1140, 9, false, "测试公司");
    double x = 260;
    for (const std::string& part : {std::string("使用部门:"), entryLine}) {
      e.text(x, 1405, 9, false, part);
      // Advances 90 for each character plat::len counts, plus 90 for every two bytes beyond that
      // count, so a character stored in more bytes than it counts for is given twice the width.
      x += plat::len(part) * 90 + (part.size() - plat::len(part)) / 2 * 90;  // full-width count twice
    }
    e.text(4800, 1405, 9, false, " 2009 ");
    e.text(5340, 1405, 9, false, "年");
    e.text(5520, 1405, 9, false, " 3 ");
    e.text(5790, 1405, 9, false, "月");
    e.text(7800, 1405, 9, false, "单位：元");
    e.text(9090, 1405, 9, false, "第");
    e.text(9270, 1405, 9, false, " " + std::to_string(page) + " ");
    e.text(9540, 1405, 9, false, "页     共");
    // The page total stands at 10350 and its last 页 at 10620, the positions the page-break test
    // looks for.
    e.text(9540 + 180 + 450 + 180, 1405, 9, false, " " + std::to_string(pages) + " ");
    e.text(9540 + 810 + 270, 1405, 9, false, "页");
    e.line(200, 1610, 10900, 1610);
    for (double r : kRules) e.line(r, 1610, r, 1995);
    const std::pair<double, const char*> heads[] = {{600, "编码"},      {1340, "固定资产名称"}, {2720, "型号"},
                                                    {3550, "数量"},     {4280, "起用日期"},     {5130, "折旧年限"},
                                                    {6015, "折旧方法"}, {7060, "固定资产原值"}, {8590, "累计折旧"},
                                                    {10070, "净值"}};
    for (const auto& [hx, t] : heads) e.text(hx, 1770, 9, false, t);
    e.line(200, 1995, 10900, 1995);
  }
  static void row(PageLines& e, int place, const std::string& code, double accumulated) {
    // Row place starts at (place + 6) * 285, so row 1 starts at 1995 on the head's bottom rule,
    // and its texts sit at 2085.
    const double top = (place + 6) * 285.0;
    for (double r : kRules) e.line(r, top, r, top + 285);
    const double y = top + 90;
    e.text(240, y, 9, false, code);
    e.text(1340, y, 9, false, "设备    ");
    // The model is printed cut or padded to eight by plat::fixedText.
    e.text(2500, y, 9, false, plat::fixedText("M-" + code, 8));
    e.text(3300, y, 9, false, "   1台");
    e.text(4180, y, 9, false, "2009-01-01");
    e.text(5140, y, 9, false, "   5年");
    e.text(5900, y, 9, false, "年限平均法");
    e.text(6920, y, 9, false, grouped(100, 15));
    e.text(8320, y, 9, false, grouped(accumulated, 14));
    e.text(9620, y, 9, false, grouped(100 - accumulated, 14));
    e.line(200, top + 285, 10900, top + 285);
  }
  static void total(PageLines& e, int place, double value, double accumulated) {
    const double top = (place + 6) * 285.0;
    // The total row has only five rules, none inside the columns before the value, and is 385 high
    // with its text 190 down.
    for (double r : {200.0, 6900.0, 8300.0, 9600.0, 10900.0}) e.line(r, top, r, top + 385);
    e.text(1580, top + 190, 9, false, "合 计");
    e.text(6920, top + 190, 9, false, grouped(value, 15));
    e.text(8320, top + 190, 9, false, grouped(accumulated, 14));
    e.text(9620, top + 190, 9, false, grouped(value - accumulated, 14));
    e.line(200, top + 385, 10900, top + 385);
  }
};

TEST_F(RegisterPrintTest, ARegisterOfTwoRowsIsLaidOutItemByItem) {
  installRegister(2);
  runUnlocked();
  printRegister();
  ASSERT_EQ(printer.jobs().size(), 1u);
  EXPECT_EQ(printer.jobs()[0].title, "固定资产台账");
  ASSERT_EQ(printer.jobs()[0].pages.size(), 1u);
  // Each card is expected to carry 100 / 60 * 2, about 3.33, of depreciation, so the total shows
  // 200, 6.67 and 193.33.
  const double acc = 100.0 / 60 * 2;
  PageLines e;
  // The entry line is the department name as field() and plat::fromField give it back at width 20.
  head(e, 1, 1, plat::fromField(field("一车间", 20)));
  row(e, 1, "R001", acc);
  row(e, 2, "R002", acc);
  total(e, 3, 200, 2 * acc);
  expectSameItems(recorded(printer, 0, 0), e);

  // The register chosen from the list returns to the list, its codes used up.
  EXPECT_TRUE(user->visible("qor11.fm2"));
  EXPECT_FALSE(user->visible("qor11.Fm33"));
  EXPECT_FALSE(user->get<plat::CommandButton>("qor11.dy1").visible());
  EXPECT_EQ(qor11().assetRows.at(1).text, "");
  user->click("qor11.am1");
  EXPECT_EQ(shown(), "qor2");
}

TEST_F(RegisterPrintTest, PageBreaksAfterFortyTwoRowsAndTheLastRowNeverOpensAPage) {
  struct Case {
    int rows;
    std::vector<int> rowsPerPage;
  };
  // 43 rows stay on one page because the last row never opens a page. 86 rows break at 42 and 84,
  // so rows 85 and 86 make a third page.
  const Case cases[] = {{0, {0}}, {42, {42}}, {43, {43}}, {44, {42, 2}}, {85, {42, 43}}, {86, {42, 42, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    endProgram();
    installRegister(c.rows);
    printer.clear();
    runUnlocked();
    printRegister();
    ASSERT_EQ(printer.jobs().size(), 1u);
    const auto& pages = printer.jobs()[0].pages;
    ASSERT_EQ(pages.size(), c.rowsPerPage.size());
    // The code number of the first row on the current page, advanced by each page's count.
    int first = 1;
    for (size_t p = 0; p < pages.size(); ++p) {
      const PageLines page = recorded(printer, 0, p);
      const auto has = [&](const std::string& s) { return std::find(page.lines.begin(), page.lines.end(), s) != page.lines.end(); };
      const int n = c.rowsPerPage[p];
      EXPECT_TRUE(has("text 9270 1405 9 | " + std::to_string(p + 1) + " |")) << "page " << p + 1;
      EXPECT_TRUE(has("text 9540 1405 9 |页     共|"));
      EXPECT_TRUE(has("text 10350 1405 9 | " + std::to_string(pages.size()) + " |"));
      // Every page's first row stands right under the head box.
      if (n > 0) {
        char code[16];
        std::snprintf(code, sizeof code, "R%03d", first);
        EXPECT_TRUE(has("text 240 2085 9 |" + std::string(code) + "|")) << "page " << p + 1;
        std::snprintf(code, sizeof code, "R%03d", first + n - 1);
        // The page's last row: with 42 rows it lies at 48 * 285 + 90 = 13770.
        EXPECT_TRUE(has("text 240 " + PageLines::num((n + 6) * 285.0 + 90) + " 9 |" + code + "|"));
      }
      const bool last = p + 1 == pages.size();
      // The total follows the last row, at 7 * 285 + 190 = 2185 when there are no rows, and only
      // on the last page.
      EXPECT_EQ(has("text 1580 " + PageLines::num((n + 7) * 285.0 + 190) + " 9 |合 计|"), last);
      first += n;
    }
  }
}

// Model, quantity and name are cut to their columns; the method stands whole, the
// longest at a smaller size; every text of a row lies inside its cell.
TEST_F(RegisterPrintTest, ModelQuantityAndNameAreCutToTheirColumnsTheMethodStandsWhole) {
  // Takes the card by value and returns it with the model, quantity and unit replaced.
  auto with = [](GzcRecord r, const std::string& model, double quantity, const std::string& unit) {
    r.model = model;
    r.quantity = quantity;
    r.unit = unit;
    return r;
  };
  // The three cards differ in the argument that the assertions below tie to the printed method:
  // double declining balance, sum of years and straight line.
  installAssets({with(card("A", "一二三四五六七", 10, "2009-01-01", 3, 5), "一二三四五六七八九", 1, "台"),
                 with(card("B", "b", 10, "2009-01-01", 2, 5), "ABCDEFGHIJ", 123456.75, "套"),
                 with(card("C", "c", 10, "2009-01-01", 1, 5), "AB甲乙CDEF", 12, "")});
  runUnlocked();
  menu("cd551");  // no departments: the register of all assets
  user->answer(plat::vbYes);
  user->click("qor11.dy1");
  const PageLines page = recorded(printer, 0, 0);
  // Finds the first text at column x on the row's baseline and returns what stands between its
  // bars, or "(none)".
  const auto at = [&](double x, int row) {
    const std::string prefix = "text " + PageLines::num(x) + " " + PageLines::num((row + 6) * 285.0 + 90) + " 9 |";
    for (const std::string& l : page.lines)
      if (l.rfind(prefix, 0) == 0) return l.substr(prefix.size(), l.size() - prefix.size() - 1);
    return std::string("(none)");
  };
  EXPECT_EQ(at(1340, 1), "一二三四五六");
  EXPECT_EQ(at(2500, 1), "一二三四") << "eight two-byte characters leave four";
  EXPECT_EQ(at(2500, 2), "ABCDEFGH");
  EXPECT_EQ(at(2500, 3), "AB甲乙CD") << "two two-byte characters leave six";
  EXPECT_EQ(at(3300, 1), "   1台");
  EXPECT_EQ(at(3300, 2), "123456.75") << "cut to nine characters";
  EXPECT_EQ(at(3300, 3), "   12") << "no unit";
  const auto has = [&](const std::string& l) { return std::find(page.lines.begin(), page.lines.end(), l) != page.lines.end(); };
  // The longest method name prints at size 7 and 110 below the row top, instead of size 9 at 90.
  EXPECT_TRUE(has("text 5900 " + PageLines::num(7 * 285.0 + 110) + " 7 |双倍余额递减法|"));
  EXPECT_EQ(at(5900, 2), "年数总和法");
  EXPECT_EQ(at(5900, 3), "年限平均法");
  // A separate printer is used only to measure each text's width at its own font size.
  plat::RecordingPrinter metric;
  for (const auto& it : printer.jobs().at(0).pages.at(0).items) {
    // Only texts of the three rows, from 1995 up to 2850, are checked.
    if (it.kind != plat::RecordingPrinter::Item::Text || it.y1 < 7 * 285.0 || it.y1 >= 10 * 285.0) continue;
    metric.setFontSize(it.font.size);
    const double right = it.x1 + metric.textWidth(it.text);
    // The first rule right of a text's start is its cell's right edge; a text starting at or past
    // 10900 would have no cell.
    const auto cell = std::upper_bound(std::begin(kRules), std::end(kRules), it.x1);
    ASSERT_NE(cell, std::end(kRules)) << it.text;
    EXPECT_LE(right, *cell) << it.text << " at " << it.x1;
  }
  // The entry line is blank for the register of all assets.
  EXPECT_EQ(std::count(page.lines.begin(), page.lines.end(), "text 260 1405 9 | |"), 1);
  // The register of all assets goes back to the main window, and takes its screen
  // with it: the next command's screen is the only one shown.
  EXPECT_EQ(shown(), "qor2");
  // The next command's screen shows its list without the register frame left over from the print.
  menu("cd511");
  EXPECT_TRUE(user->visible("qor11.fm2"));
  EXPECT_FALSE(user->visible("qor11.Fm33"));
}

TEST_F(RegisterPrintTest, TotalsAfterARegisterPrintoutDoNotLeakIntoTheNextScreens) {
  // Only card A is in 一车间; the printed register totals 100 against 450 for all three cards.
  installAssets({card("A", "甲", 100, "2009-01-01", 1, 5, 0, 1, 0, 5), card("B", "乙", 300, "2009-01-01", 1, 5),
                 card("C", "丙", 50, "2000-01-01", 1, 1)},
                {}, {{5, "一车间"}});
  runUnlocked();
  printRegister();  // 一车间: card A, totals 100
  ASSERT_TRUE(user->visible("qor11.fm2"));
  user->click("qor11.am1");
  menu("cd53");
  // Command 53 must show 450.00 = 100 + 300 + 50, not figures left from the register.
  EXPECT_EQ(caption("qor11.bb6"), plat::alignRight("450.00", 19));
  EXPECT_EQ(caption("qor11.wg4"), "");
  user->click("qor11.an5");
  printRegister();
  user->click("qor11.am1");
  menu("cd544");
  // 544 must show only C's 50.00 after a second register print.
  EXPECT_EQ(caption("qor11.bb6"), plat::alignRight("50.00", 19)) << "only C is past its life";
}

}  // namespace
