/*
 * Exercises the printer layer through RecordingPrinter and through HookLog. RecordingPrinter
 * stores each job as pages of text and line items instead of drawing them; HookLog is a Printer
 * subclass that logs the backend hooks it hears. Sizes are in twips and follow the font size, so
 * each expected coordinate can be worked out: a half-width column is ten times the size and a line
 * is twenty times it. print() lays items out left to right with Zone, Tab and Spc moves and breaks
 * to a new page when a line would pass the bottom. Jobs and pages start only once something is
 * drawn. The tests check that layout, the job and page lifecycle, the right-edge rule, the
 * out-of-area failure and the text of dump().
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/printer.h"

namespace {

using plat::PrintItem;
using plat::RecordingPrinter;
using plat::Spc;
using plat::Tab;
using plat::Zone;

// What a test expects of a text item: its top-left and its text.
struct Placed {
  // Coordinates are compared with exact ==, so each expected value must be the exact twip sum the
  // printer computes.
  double x, y;
  std::string text;
  bool operator==(const Placed&) const = default;
};

// Lets gtest print a mismatched Placed as (x, y, "text") in failure messages.
std::ostream& operator<<(std::ostream& os, const Placed& p) {
  return os << "(" << p.x << ", " << p.y << ", \"" << p.text << "\")";
}

// Keeps only Text items, in recording order, so a layout check ignores the rules on the page; x1
// and y1 are the text's top-left.
std::vector<Placed> textsOf(const RecordingPrinter::Page& page) {
  std::vector<Placed> out;
  for (const auto& it : page.items)
    if (it.kind == RecordingPrinter::Item::Text) out.push_back({it.x1, it.y1, it.text});
  return out;
}

// The only page of the only job; fails the test when there is not exactly one.
const RecordingPrinter::Page& onlyPage(const RecordingPrinter& p) {
  // Static so the returned reference stays valid when a count check fails and the caller still
  // reads from it.
  static const RecordingPrinter::Page none;
  // EXPECT rather than ASSERT because ASSERT can only return from a void function; the early
  // returns take its place.
  EXPECT_EQ(p.jobs().size(), 1u);
  if (p.jobs().size() != 1) return none;
  EXPECT_EQ(p.jobs()[0].pages.size(), 1u);
  if (p.jobs()[0].pages.size() != 1) return none;
  return p.jobs()[0].pages[0];
}

TEST(PrinterMetrics, WidthsAndHeightsFollowTheFontSize) {
  RecordingPrinter p;
  // At the default 9 points a half-width character takes one column of 90 twips and a line takes
  // 180. CJK characters, box-drawing rules and the ideographic space take two columns.
  EXPECT_EQ(p.columnWidth(), 90);
  EXPECT_EQ(p.lineHeight(), 180);
  EXPECT_EQ(p.textWidth(""), 0);
  EXPECT_EQ(p.textWidth("ab"), 180);
  EXPECT_EQ(p.textWidth("记账"), 360);
  EXPECT_EQ(p.textWidth("─"), 180);
  EXPECT_EQ(p.textWidth("　"), 180);  // ideographic space is full width
  // The four digits take four columns, the ideograph two and the trailing blank one: 360 + 180 +
  // 90.
  EXPECT_EQ(p.textWidth("1001记 "), 4 * 90 + 180 + 90);
  EXPECT_EQ(p.textHeight("x"), 180);
  // Height counts lines, so two lines give 2 × 180.
  EXPECT_EQ(p.textHeight("ab\nc"), 360);
  // A multi-line width is its widest line: "abc" is 270 while the lone full-width character is
  // only 180.
  EXPECT_EQ(p.textWidth("abc\n记"), 270);  // the widest line

  p.setFontSize(16);
  EXPECT_EQ(p.columnWidth(), 160);
  EXPECT_EQ(p.lineHeight(), 320);
  EXPECT_EQ(p.textWidth("A记"), 160 + 320);
  p.setFontSize(10.5);
  EXPECT_EQ(p.textWidth("A"), 105);
  // tabX(n) lies n - 1 columns from the left edge: at 10.5 points tabX(3) is 2 × 105.
  EXPECT_EQ(p.tabX(3), 210);
}

TEST(PrinterMetrics, BalanceFieldAtColumn101EndsAtTheRuleEnd) {
  // A 16-character amount field and "(借)" at tab column 101 end where the
  // character rule of 55 "─" from x = 900 ends.
  RecordingPrinter p;
  // Column 11 is ten columns in: 10 × 90.
  EXPECT_EQ(p.tabX(11), 900);
  // tabX(101) is 100 × 90 = 9000. Sixteen blanks (1440), two half-width parentheses (180) and one
  // full-width character (180) add 1800, giving 10800.
  EXPECT_EQ(p.tabX(101) + p.textWidth(std::string(16, ' ') + "(借)"), 10800);
  std::string rule;
  for (int i = 0; i < 55; ++i) rule += "─";
  // 55 rules at 180 each make 9900, and 900 + 9900 gives the same 10800.
  EXPECT_EQ(900 + p.textWidth(rule), 10800);
}

// One layout case: an action run on a fresh printer, the texts it must place on its single page,
// and where the pen must end.
struct FlowCase {
  const char* name;
  std::function<void(RecordingPrinter&)> run;
  std::vector<Placed> expected;
  double endX, endY;  // CurrentX/CurrentY afterwards
};

// Shared by the Printer and RightEdge instantiations below.
class FlowPrinting : public testing::TestWithParam<FlowCase> {};

TEST_P(FlowPrinting, PlacesEachItem) {
  const FlowCase& c = GetParam();
  RecordingPrinter p;
  c.run(p);
  // onlyPage also fails the case if the action produced more than one job or page.
  EXPECT_EQ(textsOf(onlyPage(p)), c.expected);
  EXPECT_EQ(p.currentX(), c.endX);
  EXPECT_EQ(p.currentY(), c.endY);
}

// The lambda at the end turns each case's name into its test name. Numbers print with a sign
// position (blank when positive), a trailing blank and no zero before the point. So 2009 becomes "
// 2009 ", six columns, and the next text starts at 540, while -0.5 becomes "-.5 ".
INSTANTIATE_TEST_SUITE_P(
    Printer, FlowPrinting,
    testing::Values(
        FlowCase{"SemicolonJoinsWithNothingBetween",
                 [](RecordingPrinter& p) { p.print({"ab", "记", "c"}); },
                 {{0, 0, "ab"}, {180, 0, "记"}, {360, 0, "c"}},
                 0, 180},
        FlowCase{"EachPrintEndsItsLine",
                 [](RecordingPrinter& p) {
                   // Without a second argument print ends its line, so "b" starts at x 0 one line
                   // down.
                   p.print({"a"});
                   p.print({"b"});
                 },
                 {{0, 0, "a"}, {0, 180, "b"}},
                 0, 360},
        FlowCase{"TrailingSemicolonKeepsTheLineOpen",
                 [](RecordingPrinter& p) {
                   // false keeps the pen after "ab" at x 180, so printText and the next print
                   // continue the same line.
                   p.print({"ab"}, false);
                   p.printText("c");
                   p.print({"d"});
                 },
                 {{0, 0, "ab"}, {180, 0, "c"}, {270, 0, "d"}},
                 0, 180},
        FlowCase{"EmptyPrintIsAnEmptyLine",
                 [](RecordingPrinter& p) {
                   // An empty print only ends a line: two of them put "x" at 2 × 180 = 360.
                   p.print();
                   p.print();
                   p.print({"x"});
                 },
                 {{0, 360, "x"}},
                 0, 540},
        FlowCase{"CommaGoesToTheNextZoneOf14Columns",
                 [](RecordingPrinter& p) { p.print({"a", Zone{}, "b", Zone{}, "c"}); },
                 {{0, 0, "a"}, {1260, 0, "b"}, {2520, 0, "c"}},
                 0, 180},
        FlowCase{"CommaAtAZoneStartStillMovesOn",
                 [](RecordingPrinter& p) {
                   // A zone is 14 columns, 1260 twips, and a Zone at x 0 still moves to 1260.
                   // Fourteen x's end exactly at 1260, yet the Zone after them moves on to 2520,
                   // so the open line ends at 2520 + 90.
                   p.print({Zone{}, "b"});
                   p.print({std::string(14, 'x'), Zone{}, "c"}, false);
                 },
                 {{1260, 0, "b"}, {0, 180, std::string(14, 'x')}, {2520, 180, "c"}},
                 2610, 180},
        FlowCase{"TabMovesToColumnN",
                 [](RecordingPrinter& p) { p.print({Tab{11}, "单位：", Tab{89}, "单位：元"}); },
                 {{900, 0, "单位："}, {7920, 0, "单位：元"}},
                 0, 180},
        FlowCase{"TabToTheCurrentColumnStaysOnTheLine",
                 [](RecordingPrinter& p) { p.print({"abcd", Tab{5}, "e", Tab{1}, "f"}); },
                 {{0, 0, "abcd"}, {360, 0, "e"}, {0, 180, "f"}},
                 0, 360},
        FlowCase{"TabLeftOfThePenStartsANewLine",
                 [](RecordingPrinter& p) {
                   // A name that reaches past the next tab pushes the rest down a line.
                   p.print({Tab{12}, " 主管：", "王大明王大明王大明王", Tab{33}, "审核："});
                 },
                 {{990, 0, " 主管："}, {1620, 0, "王大明王大明王大明王"}, {2880, 180, "审核："}},
                 0, 360},
        FlowCase{"TabAfterARuleStartsTheLineBelowIt",
                 [](RecordingPrinter& p) {
                   // The rule leaves the pen at its second end, (10400, 3860). Tab{12} at 990 lies
                   // left of it, so the text goes down one line to 3860 + 180 = 4040. The same
                   // rule sends "f" to a new line after Tab{1} above, and the second label below a
                   // name that reaches past 2880.
                   p.line(1055, 3860, 10400, 3860);
                   p.print({Tab{12}, " 主管：", Tab{33}, "审核："});
                 },
                 {{990, 4040, " 主管："}, {2880, 4040, "审核："}},
                 0, 4220},
        FlowCase{"NumbersCarrySignBlankAndTrailingBlank",
                 [](RecordingPrinter& p) { p.print({2009, "年", 3, "月", 15, "日"}); },
                 {{0, 0, " 2009 "},
                  {540, 0, "年"},
                  {720, 0, " 3 "},
                  {990, 0, "月"},
                  {1170, 0, " 15 "},
                  {1530, 0, "日"}},
                 0, 180},
        FlowCase{"NegativeAndFractionalNumbers",
                 [](RecordingPrinter& p) { p.print({-5, 2.5, -0.5, 0.0}); },
                 {{0, 0, "-5 "}, {270, 0, " 2.5 "}, {720, 0, "-.5 "}, {1080, 0, " 0 "}},
                 0, 180},
        FlowCase{"SpcMovesByBlanks",
                 [](RecordingPrinter& p) { p.print({"a", Spc{3}, "b"}); },
                 {{0, 0, "a"}, {360, 0, "b"}},
                 0, 180},
        FlowCase{"ExplicitPositionThenLineEndReturnsToTheLeftEdge",
                 [](RecordingPrinter& p) {
                   // At 17 points the line is 340, so ending the line leaves y at 200 + 340 and x
                   // back at 0.
                   p.setFontSize(17);
                   p.setCurrentX(4660);
                   p.setCurrentY(200);
                   p.print({"记 账 凭 证"});
                 },
                 {{4660, 200, "记 账 凭 证"}},
                 0, 200 + 340},
        FlowCase{"LineEndUsesTheFontInEffect",
                 [](RecordingPrinter& p) {
                   // The 16-point blank is 160 wide. The line end after "x" moves down 180, the
                   // height of the 9-point font then in effect, not 320.
                   p.setFontSize(16);
                   p.print({" "}, false);
                   p.setFontSize(9);
                   p.print({"x"});
                 },
                 {{0, 0, " "}, {160, 0, "x"}},
                 0, 180},
        FlowCase{"EmptyTextPlacesNothing",
                 [](RecordingPrinter& p) { p.print({"", "a", std::string()}, false); },
                 {{0, 0, "a"}},
                 90, 0}),
    [](const testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

// Each recorded text keeps the font settings in force when it was printed; later setter calls do
// not change earlier items.
TEST(Printer, EachTextKeepsTheFontOfItsMoment) {
  RecordingPrinter p;
  p.setFontName("宋体");
  p.setFontBold(true);
  p.setFontSize(16);
  p.print({"会计科目表"}, false);
  p.setFontSize(9);
  p.setFontBold(false);
  p.setFontItalic(true);
  p.printText("a");
  p.setFontItalic(false);
  p.setFontUnderline(true);
  p.printText("b");
  const auto& items = onlyPage(p).items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].font, (plat::PrintFont{"宋体", 16, true, false, false}));
  EXPECT_EQ(items[1].font, (plat::PrintFont{"宋体", 9, false, true, false}));
  EXPECT_EQ(items[2].font, (plat::PrintFont{"宋体", 9, false, false, true}));
  // Width of the 16-point title moves the pen, the 9-point text follows it.
  EXPECT_EQ(items[1].x1, 5 * 320);
  // The five full-width title characters at 16 points take 5 × 320 = 1600, and the 9-point "a"
  // adds 90 before "b".
  EXPECT_EQ(items[2].x1, 5 * 320 + 90);
}

TEST(Printer, LineRecordsItsEndsAndWidthAndMovesThePen) {
  RecordingPrinter p;
  // line moves the pen to its second end point.
  p.line(1055, 1260, 10400, 1260);
  EXPECT_EQ(p.currentX(), 10400);
  EXPECT_EQ(p.currentY(), 1260);
  // The draw width applies to later lines only; the first one keeps the default width of 1.
  p.setDrawWidth(3);
  p.line(1055, 1260, 1055, 1680);
  EXPECT_EQ(p.currentX(), 1055);
  EXPECT_EQ(p.currentY(), 1680);
  const auto& items = onlyPage(p).items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, RecordingPrinter::Item::Line);
  EXPECT_EQ(items[0].x1, 1055);
  EXPECT_EQ(items[0].y1, 1260);
  EXPECT_EQ(items[0].x2, 10400);
  EXPECT_EQ(items[0].y2, 1260);
  EXPECT_EQ(items[0].width, 1);
  EXPECT_EQ(items[1].width, 3);
}

TEST(Printer, BoxDrawsFourSidesAndEndsAtTheSecondCorner) {
  RecordingPrinter p;
  p.box(100, 200, 300, 400);
  EXPECT_EQ(p.currentX(), 300);
  EXPECT_EQ(p.currentY(), 400);
  // dump writes one line per job, page and item. The four sides run from the first corner along
  // the top, down the right side, back along the bottom and up the left side, while the pen ends
  // at the second corner.
  EXPECT_EQ(p.dump(),
            "job 1 \"\"\npage 1\n"
            "line 100 200 300 200 1\n"
            "line 300 200 300 400 1\n"
            "line 300 400 100 400 1\n"
            "line 100 400 100 200 1\n");
}

// ---- the page bottom ----

TEST(PrinterPages, FlowContinuesOnANewPageWhenALineWouldPassTheBottom) {
  RecordingPrinter p;
  // The printable area of A4 is 16838 twips less a quarter inch (360) top and
  // bottom: 89 lines of 180 fit on its 16118 (the last ends at 16020); the 90th does not.
  for (int i = 1; i <= 91; ++i) p.print({"line", i});
  // endDoc closes the job; the page split was already made as the lines were printed.
  p.endDoc();
  ASSERT_EQ(p.jobs().size(), 1u);
  const auto& pages = p.jobs()[0].pages;
  ASSERT_EQ(pages.size(), 2u);
  // Each printed line records two texts: "line" and its number.
  EXPECT_EQ(pages[0].items.size(), 89u * 2);
  EXPECT_EQ(pages[0].items.back().y1, 88 * 180);
  EXPECT_EQ(pages[0].items.back().text, " 89 ");
  // On the new page the flow restarts at the top; "line" is four columns, so the number starts at
  // 360.
  EXPECT_EQ(textsOf(pages[1]), (std::vector<Placed>{{0, 0, "line"},
                                                    {360, 0, " 90 "},
                                                    {0, 180, "line"},
                                                    {360, 180, " 91 "}}));
  EXPECT_EQ(pages[1].number, 2);
}

TEST(PrinterPages, BottomIsTheLineBottomAgainstThePageHeight) {
  struct Case {
    double y, size;
    bool newPage;
  };
  // The check compares the line's bottom (y plus the current line height) with 16118. At 9 points,
  // y = 15938 ends exactly at 16118 and stays, while one twip lower ends at 16119 and breaks. At
  // 16 points the line height is 320.
  for (const Case& c : {Case{16118 - 180, 9, false}, Case{16118 - 179, 9, true}, Case{16118 - 320, 16, false},
                        Case{16118 - 319, 16, true}, Case{20000, 9, true}}) {
    SCOPED_TRACE(testing::Message() << "y " << c.y << " size " << c.size);
    RecordingPrinter p;
    p.print({"top"});
    p.setFontSize(c.size);
    p.setCurrentX(900);
    p.setCurrentY(c.y);
    p.printText("a");
    p.printText("b");  // the rest of the line follows on the same page
    const auto& pages = p.jobs()[0].pages;
    ASSERT_EQ(pages.size(), c.newPage ? 2u : 1u);
    // After a break the text goes to the top of the new page but keeps its x of 900.
    double y = c.newPage ? 0 : c.y;
    // One half-width letter is one column, ten times the font size.
    double w = c.size * 10;
    std::vector<Placed> rest{{900, y, "a"}, {900 + w, y, "b"}};
    std::vector<Placed> got = textsOf(pages.back());
    // On page 1 the "top" line comes first; erasing it leaves the two texts under test.
    if (!c.newPage) got.erase(got.begin());
    EXPECT_EQ(got, rest);
    EXPECT_EQ(p.page(), c.newPage ? 2 : 1);
  }
}

TEST(PrinterPages, OverflowOnAFreshPageStartsNoExtraSheet) {
  RecordingPrinter p;
  p.print({"page one"});
  p.newPage();
  p.setCurrentY(17000);
  p.print({"x"});
  // The overflow opens no third page: it lands on page 2, still empty, and "x" goes to that page's
  // top.
  EXPECT_EQ(p.page(), 2);
  p.endDoc();
  ASSERT_EQ(p.jobs().size(), 1u);
  ASSERT_EQ(p.jobs()[0].pages.size(), 2u);
  EXPECT_EQ(textsOf(p.jobs()[0].pages[1]), (std::vector<Placed>{{0, 0, "x"}}));
}

// ---- lazy pages and jobs ----

TEST(PrinterPages, NewPageStartsTheNextOutputAtTheTopOfANewSheet) {
  RecordingPrinter p;
  p.print({"one"}, false);
  EXPECT_EQ(p.page(), 1);
  // newPage resets the pen to the top-left and advances the page number at once, even though the
  // sheet is begun only by the next output.
  p.newPage();
  EXPECT_EQ(p.currentX(), 0);
  EXPECT_EQ(p.currentY(), 0);
  EXPECT_EQ(p.page(), 2);
  // Tab{3} puts "two" at 2 × 90 = 180.
  p.print({Tab{3}, "two"});
  p.endDoc();
  ASSERT_EQ(p.jobs().size(), 1u);
  const auto& job = p.jobs()[0];
  EXPECT_TRUE(job.ended);
  ASSERT_EQ(job.pages.size(), 2u);
  EXPECT_EQ(textsOf(job.pages[0]), (std::vector<Placed>{{0, 0, "one"}}));
  EXPECT_EQ(textsOf(job.pages[1]), (std::vector<Placed>{{180, 0, "two"}}));
}

TEST(PrinterPages, NewPagesWithoutOutputGiveNoEmptySheet) {
  struct Case {
    const char* name;
    std::function<void(RecordingPrinter&)> run;
    size_t pages;
  };
  // A page requested by newPage counts only once something is drawn on it. Empty print lines draw
  // nothing, but a line does.
  const std::vector<Case> cases{
      {"NewPageBeforeAnything", [](RecordingPrinter& p) { p.newPage(); p.print({"a"}); }, 1},
      {"NewPageRightBeforeEndDoc", [](RecordingPrinter& p) { p.print({"a"}); p.newPage(); }, 1},
      {"TwoNewPagesInARow", [](RecordingPrinter& p) { p.print({"a"}); p.newPage(); p.newPage(); p.print({"b"}); }, 2},
      {"EmptyLinesAloneMakeNoPage", [](RecordingPrinter& p) { p.print({"a"}); p.newPage(); p.print(); p.print(); }, 1},
      {"LineStartsAPage", [](RecordingPrinter& p) { p.print({"a"}); p.newPage(); p.line(0, 0, 10, 0); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingPrinter p;
    c.run(p);
    p.endDoc();
    ASSERT_EQ(p.jobs().size(), 1u);
    EXPECT_EQ(p.jobs()[0].pages.size(), c.pages);
    // No recorded page may be left without items.
    for (const auto& page : p.jobs()[0].pages) EXPECT_FALSE(page.items.empty());
  }
}

TEST(PrinterPages, AJobWithNothingPrintedProducesNothing) {
  RecordingPrinter p;
  p.setDocumentName("科目表");
  p.setFontBold(true);
  p.setCurrentX(500);
  // Settings, an empty line and newPage alone start no job, so endDoc has nothing to end.
  p.print();
  p.newPage();
  p.endDoc();
  EXPECT_TRUE(p.jobs().empty());
  EXPECT_EQ(p.dump(), "");
  EXPECT_FALSE(p.jobStarted());
}

TEST(PrinterPages, EndDocEndsTheJobAndTheNextOutputBeginsANewOne) {
  RecordingPrinter p;
  p.setDocumentName("凭证");
  p.print({"a"}, false);
  EXPECT_TRUE(p.jobStarted());
  // endDoc resets the pen to (0, 0) and the page number to 1 for whatever comes next.
  p.endDoc();
  EXPECT_EQ(p.currentX(), 0);
  EXPECT_EQ(p.currentY(), 0);
  EXPECT_EQ(p.page(), 1);
  p.setDocumentName("科目表");
  // The next output starts job 2, titled with the name set at that moment; it stays unended until
  // the next endDoc.
  p.print({"b"});
  ASSERT_EQ(p.jobs().size(), 2u);
  EXPECT_TRUE(p.jobs()[0].ended);
  EXPECT_FALSE(p.jobs()[1].ended);
  EXPECT_EQ(p.jobs()[0].title, "凭证");
  EXPECT_EQ(p.jobs()[1].title, "科目表");
  EXPECT_EQ(textsOf(p.jobs()[1].pages[0]), (std::vector<Placed>{{0, 0, "b"}}));
  // The font outlives the job.
  p.setFontSize(16);
  p.endDoc();
  // Font settings survive endDoc; only the pen and the page number are reset.
  EXPECT_EQ(p.font().size, 16);
}

TEST(PrinterPages, KillDocDropsTheJob) {
  RecordingPrinter p;
  p.print({"kept"});
  p.endDoc();
  p.print({"dropped"});
  // killDoc discards the open job so it never appears in jobs(); the next output starts a fresh
  // job.
  p.killDoc();
  p.print({"next"});
  p.endDoc();
  ASSERT_EQ(p.jobs().size(), 2u);
  EXPECT_EQ(p.jobs()[0].pages[0].items[0].text, "kept");
  EXPECT_EQ(p.jobs()[1].pages[0].items[0].text, "next");
}

TEST(PrinterPages, ClearInTheMiddleOfAJobKeepsRecordingItsRest) {
  RecordingPrinter p;
  p.print({"a"});
  // clear drops what was already recorded, including "a", but the job goes on. "b" still sits one
  // line down at 180 because the pen was not reset, and the later page and the job's end are
  // recorded.
  p.clear();
  p.print({"b"});
  p.newPage();
  p.print({"c"});
  p.endDoc();
  EXPECT_EQ(p.dump(),
            "job 1 \"\"\npage 1\ntext 0 180 宋体 9 \"b\"\n"
            "page 2\ntext 0 0 宋体 9 \"c\"\n");
  EXPECT_TRUE(p.jobs()[0].ended);
}

// The order in which a backend hears of a job.
class HookLog : public plat::Printer {
 public:
  // The backend hooks in the order the Printer base calls them.
  std::vector<std::string> calls;

 protected:
  // Each override only appends a tag, so the list shows both the order and the count of backend
  // calls.
  void beginJob(const std::string& title) override { calls.push_back("beginJob " + title); }
  void beginPage(int n) override { calls.push_back("beginPage " + std::to_string(n)); }
  void drawText(double, double, const plat::PrintFont&, const std::string& t) override { calls.push_back("text " + t); }
  void drawLine(double, double, double, double, int) override { calls.push_back("line"); }
  void endJob() override { calls.push_back("endJob"); }
  void abortJob() override { calls.push_back("abortJob"); }
};

TEST(PrinterPages, BackendHearsOfJobsAndPagesOnlyWithOutput) {
  HookLog p;
  p.setDocumentName("总账");
  // With nothing drawn, none of newPage, endDoc or killDoc reaches the backend.
  p.newPage();
  p.endDoc();  // nothing printed: no job at all
  p.killDoc();
  EXPECT_TRUE(p.calls.empty());

  // The first drawing begins the job and page 1 before the line itself. Of the two newPage calls
  // only one page begins, and the newPage right before endDoc begins none.
  p.line(0, 0, 1, 1);
  p.print({"a"});
  p.newPage();
  p.newPage();
  p.print({"b"});
  p.newPage();
  p.endDoc();
  p.print({"c"});
  // killDoc after output reaches the backend as abortJob, not endJob.
  p.killDoc();
  EXPECT_EQ(p.calls, (std::vector<std::string>{"beginJob 总账", "beginPage 1", "line", "text a", "beginPage 2",
                                               "text b", "endJob", "beginJob 总账", "beginPage 1", "text c",
                                               "abortJob"}));
}

// The layer draws a line where it is told; keeping it on the page is the printout's
// business (the recording printer refuses one outside).
TEST(PrinterPages, LinesNeverBreakThePage) {
  HookLog p;
  // Lines are drawn as given even below the page bottom, and no break follows. The job title is
  // empty because no document name was set.
  p.line(0, 16000, 0, 18000);
  p.line(0, 18000, 100, 18000);
  EXPECT_EQ(p.calls, (std::vector<std::string>{"beginJob ", "beginPage 1", "line", "line"}));
  EXPECT_EQ(p.page(), 1);
  EXPECT_EQ(p.currentY(), 18000);
}

// ---- the printable area ----

// A text that would pass the right edge of the printable area ends at the edge: the
// same rule for every output, whatever the report's layout gave.
constexpr double kRight = 11906 - 2 * 360;

// The edge is 11186. A text whose visible part would pass it is moved left just enough, and
// trailing blanks do not count. Tab{124} is 123 × 90 = 11070; " 1E+20 " is seven columns, but its
// marks end after six (540). So it starts at kRight - 540, and the pen still advances the full
// 630, to kRight + 90. Of "ab" and "cdef", only "cdef" (360) would pass, so only it moves, to
// kRight - 360.
INSTANTIATE_TEST_SUITE_P(
    RightEdge, FlowPrinting,
    testing::Values(
        FlowCase{"TextEndingAtTheEdgeStays",
                 [](RecordingPrinter& p) { p.printAt(kRight - 270, 0, {"abc"}); },
                 {{kRight - 270, 0, "abc"}},
                 kRight, 0},
        FlowCase{"TextOneTwipPastItEndsAtIt",
                 [](RecordingPrinter& p) { p.printAt(kRight - 269, 0, {"abc"}); },
                 {{kRight - 270, 0, "abc"}},
                 kRight, 0},
        FlowCase{"AnAmountTooWideForItsColumnEndsAtTheEdge",
                 [](RecordingPrinter& p) { p.print({Tab{124}, 1e20}, false); },
                 {{kRight - 540, 0, " 1E+20 "}},
                 kRight + 90, 0},
        FlowCase{"BlanksPastTheEdgeLeaveNoMarkAndMoveNothing",
                 [](RecordingPrinter& p) { p.printAt(kRight - 270, 0, {"abc   "}); },
                 {{kRight - 270, 0, "abc   "}},
                 kRight + 270, 0},
        FlowCase{"OnlyTheTextThatWouldPassItMoves",
                 [](RecordingPrinter& p) { p.printAt(kRight - 400, 0, {"ab", "cdef"}); },
                 {{kRight - 400, 0, "ab"}, {kRight - 360, 0, "cdef"}},
                 kRight, 0},
        FlowCase{"AWideFontMovesByItsOwnWidth",
                 [](RecordingPrinter& p) {
                   p.setFontSize(16);
                   // The two full-width characters are 2 × 320 at 16 points, so the text moves
                   // back by that width: kRight - 640.
                   p.printAt(kRight - 100, 500, {"合计"});
                 },
                 {{kRight - 640, 500, "合计"}},
                 kRight, 500}),
    [](const testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

TEST(RecordingPrinterArea, AnItemReachingOutsideThePrintableAreaFailsThePrintout) {
  // A4 less a quarter inch on every side.
  constexpr double W = 11906 - 2 * 360, H = 16838 - 2 * 360;
  struct Case {
    const char* what;
    std::function<void(RecordingPrinter&)> print;
    bool outside;
  };
  // The area is 11186 × 16118 and edges count as inside. 125 columns make 11250, wider than the
  // area.
  const Case cases[] = {
      {"text ending at the right edge", [](RecordingPrinter& p) { p.printAt(W - 270, 0, {"abc"}); }, false},
      {"text wider than the area", [](RecordingPrinter& p) { p.printAt(0, 0, {std::string(125, 'x')}); }, true},
      {"blanks past it leave no mark", [](RecordingPrinter& p) { p.printAt(W - 270, 0, {"abc   "}); }, false},
      {"text left of the area", [](RecordingPrinter& p) { p.printAt(-1, 0, {"a"}); }, true},
      {"text above it", [](RecordingPrinter& p) { p.printAt(0, -1, {"a"}); }, true},
      {"a line of text ending at the bottom", [](RecordingPrinter& p) { p.printAt(0, H - 180, {"a"}); }, false},
      {"two lines of text whose second passes it",
       [](RecordingPrinter& p) { p.printAt(0, H - 300, {"a\nb"}); }, true},
      {"a rule along the bottom", [](RecordingPrinter& p) { p.line(0, H, W, H); }, false},
      {"a rule below it", [](RecordingPrinter& p) { p.line(0, H + 1, 100, H + 1); }, true},
      {"a rule reaching past the right edge", [](RecordingPrinter& p) { p.line(100, 0, W + 1, 0); }, true},
      {"a box around the area", [](RecordingPrinter& p) { p.box(0, 0, W, H); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingPrinter p;
    p.setDocumentName("科目表");
    // An outside case must throw PrintedOutsidePage; an inside case must not throw at all.
    if (c.outside) {
      try {
        c.print(p);
        ADD_FAILURE() << "no failure";
      } catch (const plat::PrintedOutsidePage& e) {
        const std::string what = e.what();
        // The message must quote the document name and give the page number.
        EXPECT_NE(what.find("\"科目表\" page 1"), std::string::npos) << what;
      }
    } else {
      EXPECT_NO_THROW(c.print(p));
    }
  }
}

TEST(RecordingPrinterArea, TheFailureNamesTheItem) {
  RecordingPrinter p;
  p.setDocumentName("凭证");
  p.print({"a"});
  p.newPage();
  try {
    // x -90 lies left of the area. The message gives the area size, the document, the page number
    // the job has reached, and the item in dump form.
    p.printAt(-90, 900, {"合计"});
    ADD_FAILURE() << "no failure";
  } catch (const plat::PrintedOutsidePage& e) {
    EXPECT_EQ(std::string(e.what()),
              "printed outside the printable area (11186 x 16118 twips) in \"凭证\" page 2: "
              "text -90 900 宋体 9 \"合计\"");
  }
}

// ---- the dump ----

TEST(RecordingPrinterDump, ListsJobsPagesAndItemsInOrder) {
  RecordingPrinter p;
  // Quotes in the name appear escaped with backslashes in the dump.
  p.setDocumentName("记账\"凭证\"");
  p.setFontSize(17);
  p.setFontBold(true);
  p.setCurrentX(4660);
  p.setCurrentY(200);
  p.printText("记 账 凭 证");
  p.setFontSize(10.5);
  p.setFontBold(false);
  p.setFontItalic(true);
  p.setFontUnderline(true);
  // The dump writes coordinates with at most two decimals: 100.125 becomes 100.13 and 33.333
  // becomes 33.33.
  p.setCurrentX(100.125);
  p.setCurrentY(33.333);
  // The backslash is doubled in the dump.
  p.printText("a\\b");
  p.setDrawWidth(2);
  p.line(1055, 1260, 10400.5, 1260);
  p.newPage();
  p.setFontItalic(false);
  p.setFontUnderline(false);
  // "x" is one 10.5-point column, so " 7 " starts at 105.
  p.print({"x", 7});
  p.endDoc();
  // Output after endDoc starts job 2. The dump lists it though it is still open, with the same
  // document name and the font carried over.
  p.print({"second"});
  EXPECT_EQ(p.dump(),
            "job 1 \"记账\\\"凭证\\\"\"\n"
            "page 1\n"
            "text 4660 200 宋体 17 bold \"记 账 凭 证\"\n"
            "text 100.13 33.33 宋体 10.5 italic underline \"a\\\\b\"\n"
            "line 1055 1260 10400.5 1260 2\n"
            "page 2\n"
            "text 0 0 宋体 10.5 \"x\"\n"
            "text 105 0 宋体 10.5 \" 7 \"\n"
            "job 2 \"记账\\\"凭证\\\"\"\n"
            "page 1\n"
            "text 0 0 宋体 10.5 \"second\"\n");
}

TEST(RecordingPrinterDump, PageTextsAreTheLinesTopToBottomInXOrder) {
  RecordingPrinter p;
  p.setCurrentX(3000);
  p.setCurrentY(500);
  p.printText("right");
  p.setCurrentX(100);
  p.setCurrentY(500);
  p.printText("left ");
  p.setCurrentY(100);
  p.setCurrentX(0);
  p.printText("top");
  p.line(0, 0, 10, 10);
  // pageTexts(job, page) groups the page's texts by y and orders the groups top to bottom. It
  // joins each group's texts in x order with nothing between ("left " supplies the blank) and
  // skips lines.
  EXPECT_EQ(p.pageTexts(0, 0), (std::vector<std::string>{"top", "left right"}));
  // Both indexes are zero-based; a page or job that does not exist gives an empty list.
  EXPECT_TRUE(p.pageTexts(0, 1).empty());
  EXPECT_TRUE(p.pageTexts(1, 0).empty());
}

}  // namespace
