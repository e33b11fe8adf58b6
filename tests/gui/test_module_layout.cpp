// The windows of fixed assets, inventory and payroll filled with rows at their
// widest values and checked as the Qt view shows them, with Qt's font metrics:
// every figure whole in its box and clear of the grid lines, heads of figure
// columns aligned like their figures and over them, nothing run together or under
// a scroll bar, tables on screen with their exit, label buttons drawn as buttons,
// the wheel over rows moving their bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWheelEvent>
#include <memory>
#include <string>
#include <vector>

#include "fixedassets/assets_fixture.h"
#include "gui/layout_check.h"
#include "gui/qt/qt_view.h"
#include "gui/qt/qt_widgets.h"
#include "gui/qt_test_app.h"
#include "inventory/costing/qor14_fixture.h"
#include "inventory/reports/reports_fixture.h"
#include "payroll/tables/tables_fixture.h"
#include "platform/text.h"

namespace {

// The problems the layout check finds in the visible window, one a line, less those
// of the controls the caller allows (ids, or the start of ids: "wb2(" for a column).
std::string problems(plat::Application& app, const std::vector<std::string>& allowed = {}) {
  guitest::qtApp();
  gui::QtView view(app);
  plat::Form* f = app.visibleForm();
  if (!f) return "no window";
  // A picture of each window checked, to look at.
  guitour::keepShot(view.window(*f), ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::string out;
  for (const guitour::LayoutProblem& p : guitour::checkLayout(*f)) {
    bool ok = false;
    for (const std::string& a : allowed) ok = ok || p.control.rfind(a, 0) == 0;
    if (!ok) out += p.text() + "\n";
  }
  return out;
}

// Where a control ends on the right, in twips from its window's left edge.
int rightEdge(const plat::Control& c) {
  int x = c.left() + c.width();
  for (const plat::Control* f = c.container(); f; f = f->container()) x += f->left();
  return x;
}
int leftEdge(const plat::Control& c) { return rightEdge(c) - c.width(); }

// ---- fixed assets ----

class AssetListLayoutTest : public AssetsTest {
 protected:
  // Codes of 12 characters; names of 20 bytes; quantities and figures at the widths
  // the list gives them: values in 11 characters, depreciation and net values in
  // 13; the longest method name; names of categories and departments of 8, as their
  // entry box takes them. One card depreciates this month, one is written off.
  void widestCards() {
    startedBooks();
    GzcRecord wide = card("ZC1234567890", "数控加工中心设备一套", 99999999.99, "2008-12-31", 3, 50, 0.05, 1, 1, 1);
    wide.model = "型号规格最长十个字啊";
    wide.unit = "平米";
    wide.quantity = 9999.5;
    GzcRecord negative = card("ZC0000000002", "房屋", -40000, "2008-01-01", 1, 20, 0, 1, 1, 1);
    GzcRecord old = card("ZC0000000003", "旧车床", 9999999.99, "1990-01-01", 2, 5, 0.05, 1, 1, 1);
    installAssets({wide, negative, old}, {{1, "机器设备类别名称"}}, {{1, "第一生产车间管理"}});
    runUnlocked();
  }
};

// Only the model shows its beginning (its 10 characters may all be double-byte;
// the card shows it whole); everything else stands whole.
const std::vector<std::string> kAssetCut = {"wb3("};

TEST_F(AssetListLayoutTest, TheWidestCardsShowEveryFigureWholeInItsColumn) {
  widestCards();
  menu("cd53");
  ASSERT_EQ(shown(), "qor11");
  EXPECT_EQ(problems(app(), kAssetCut), "");
  // Each head of a figure column is right-aligned over its column, which ends
  // before the scroll bar.
  const auto& gd = user->get<plat::ScrollBar>("qor11.gd");
  for (const char* col : {"6", "8", "10", "11"}) {
    const auto& head = user->get<plat::Label>(std::string("qor11.ww") + col);
    const auto& cell = user->get<plat::Label>(std::string("qor11.wb") + col + "(1)");
    EXPECT_EQ(head.alignment(), plat::Align::Right) << col;
    EXPECT_EQ(cell.alignment(), plat::Align::Right) << col;
    EXPECT_EQ(rightEdge(head), rightEdge(cell)) << col;
    EXPECT_LE(rightEdge(cell), leftEdge(gd)) << col;
  }
  // The totals end where their columns end.
  EXPECT_EQ(rightEdge(user->get<plat::Label>("qor11.bb6")), rightEdge(user->get<plat::Label>("qor11.wb6(1)")));
  EXPECT_EQ(rightEdge(user->get<plat::Label>("qor11.bb10")), rightEdge(user->get<plat::Label>("qor11.wb10(1)")));
  EXPECT_EQ(rightEdge(user->get<plat::Label>("qor11.bb11")), rightEdge(user->get<plat::Label>("qor11.wb11(1)")));
}

// The wheel over the list's rows moves its scroll bar, as it would over the bar.
TEST_F(AssetListLayoutTest, TheWheelOverTheRowsScrollsTheList) {
  startedBooks();
  std::vector<GzcRecord> cards;
  for (int i = 1; i <= 30; ++i) cards.push_back(card("C" + std::to_string(100 + i), "设备", 100, "2009-01-01", 1, 5));
  installAssets(cards);
  runUnlocked();
  menu("cd53");
  guitest::qtApp();
  gui::QtView view(app());
  QWidget* cell = view.widget(user->get<plat::Label>("qor11.wb2(5)"));
  ASSERT_NE(cell, nullptr);
  const QPointF at(cell->width() / 2.0, cell->height() / 2.0);
  QWheelEvent e(at, cell->mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(cell, &e);
  // Three rows a notch, as a desktop list scrolls.
  ASSERT_EQ(QApplication::wheelScrollLines(), 3);
  EXPECT_EQ(user->get<plat::ScrollBar>("qor11.gd").value(), 24);
  EXPECT_EQ(user->caption("qor11.wg1"), "C107");
}

// The depreciation tables and the registers share the list's columns.
class AssetTableLayoutTest : public AssetListLayoutTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AssetTableLayoutTest, TheWidestCardsStandWholeInTheTable) {
  widestCards();
  menu(GetParam());
  ASSERT_EQ(shown(), "qor11");
  // The registers ask for the department or category first.
  if (user->visible("qor11.fm2")) user->pick("qor11.Li1", 0);
  ASSERT_TRUE(user->visible("qor11.Fm33"));
  EXPECT_NE(user->caption("qor11.wg1"), "") << "a row on screen";
  EXPECT_EQ(problems(app(), kAssetCut), "");
}

INSTANTIATE_TEST_SUITE_P(Tables, AssetTableLayoutTest,
                         ::testing::Values("CD541", "CD542", "cd543", "cd544", "cd551", "CD552"));

// ---- wage tables ----

class WageTableLayoutTest : public wage_tables::WageTablesTest, public ::testing::WithParamInterface<int> {};

TEST_P(WageTableLayoutTest, TheWidestAmountsStandInsideTheirCellsAndTotals) {
  // Row cells take 10 characters; so do the totals in cells of the same width (a
  // column total of ten million or more, 11 or 12 characters, is wider than the
  // column); item names of four characters, unit and person names of 8. Seven rows
  // fill the screen at each level: departments, the teams of department 01 (one),
  // the people of team 0101.
  auto wide = [](const std::string& code, const std::string& name) {
    wage_tables::Node n = wage_tables::node(code, name, 0);
    for (size_t k = 1; k <= 15; ++k) n.item[k] = 1428571.42;
    n.gross = 1428571.42;
    for (size_t k = 1; k <= 9; ++k) n.deduction[k] = -142857.14;
    n.net = 1428571.42;
    return n;
  };
  std::vector<wage_tables::Node> nodes;
  for (int d = 1; d <= 7; ++d) {
    const std::string dept = "0" + std::to_string(d);
    nodes.push_back(wide(dept, "第一生产车间部门"));
    if (d == 1) {
      nodes.push_back(wide("0101", "第一生产车间班组"));
      for (int p = 1; p <= 7; ++p) nodes.push_back(wide("01010" + std::to_string(p), "欧阳司马上官诸葛"));
    }
  }
  wage_tables::Names names{};
  for (auto& n : names) n = "岗位津贴";
  openBooks(nodes, &names);
  open(GetParam());
  if (GetParam() != 741) choose(0);
  ASSERT_TRUE(visible("qor10.Fm6"));
  ASSERT_EQ(caption("qor10.ba1(1)"), "1428571.42");
  if (GetParam() != 742) {
    ASSERT_EQ(caption("qor10.lc41"), "  9999999.94");
  }
  // A one-line cell's figure stands clear of the cell's edges (the check measures it
  // as the cell sets it). The date reads as one: "2009年 3月".
  EXPECT_EQ(problems(program->app(), {"Lc32/Label5", "lc33/Label6"}), "");
}

INSTANTIATE_TEST_SUITE_P(Levels, WageTableLayoutTest, ::testing::Values(741, 742, 743));

// ---- inventory documents ----

class DocumentLayoutTest : public InventoryTest {};

TEST_F(DocumentLayoutTest, AStoredDocumentAtItsWidestAmountsShowsItsLinesAndTotalsWhole) {
  // Line amounts and the document total in their fields of 14 characters with
  // grouping, the other amounts' total in 13; item names of 20 bytes.
  startedBooks();
  writeMonth(2009, 3, {{"1", "一二三四五六七八九十"}, {"2", "钢板"}},
             {{1, "1", 99999, 9000, 0, 0, 31, "123456"},
              {1, "2", 1, 0, 99999999.99, 0, 31, "123456"},
              {1, "2", 1, 0, 0, 0, 31, "123456"},
              {1, "2", 1, 0, 0, 0, 31, "123456"},
              {1, "2", 1, 0, 0, 0, 31, "123456"}});
  runUnlocked();
  menu("cd631");
  ASSERT_EQ(shown(), "qor14");
  user->pick("qor14.Li7", 0);
  ASSERT_EQ(user->caption("qor14.wa8(1)"), "899,991,000.00");
  ASSERT_EQ(user->caption("qor14.wa10"), "999,990,999.99");
  ASSERT_EQ(user->caption("qor14.wa17"), "99,999,999.99");
  // The title's two rule labels lie one over the other by design (a double line).
  EXPECT_EQ(problems(program->app(), {"wa37/wa38"}), "");
  // The amount column's head, figures and total end at one edge, before the bar.
  const auto& head = user->get<plat::Label>("qor14.waHead(6)");
  EXPECT_EQ(head.alignment(), plat::Align::Right);
  for (const char* figure : {"wa8(1)", "wa8(5)", "wa10"}) {
    const auto& l = user->get<plat::Label>(std::string("qor14.") + figure);
    EXPECT_EQ(l.alignment(), plat::Align::Right) << figure;
    EXPECT_EQ(rightEdge(l), rightEdge(head)) << figure;
  }
  EXPECT_LE(rightEdge(head), leftEdge(user->get<plat::ScrollBar>("qor14.gd5")));
}


TEST_F(DocumentLayoutTest, TheDetailTableWithRowsCanBeLeftAndKeepsItsRowsInTheWindow) {
  // Stuck once in the detail table: its exit and scroll bar lay outside the window.
  startedBooks();
  writeMonth(2009, 3, {{"12345678", "一二三四五六七八九", 99999, 9999999.99}, {"2", "钢板", 2.5, 10}},
             {{1, "12345678", 9999, 9999.99}, {4, "12345678", 99, 9999.99}, {9, "2", -1, 2.0}});
  runUnlocked();
  user->answer(plat::vbYes);
  menu("cd632");
  menu("cd641");
  ASSERT_EQ(shown(), "qor14");
  ASSERT_EQ(plat::trim(user->caption("qor14.wq1(1)")), "2");
  // The table's columns and totals stand where they are fixed, and the code and
  // unit columns reach a few pixels into their neighbours there; their heads do not,
  // and no two heads read as one.
  EXPECT_EQ(problems(program->app(), {"wq19/wq22", "wq22/wq20", "wq1(", "wq3("}), "");
}

TEST_F(DocumentLayoutTest, TheCatalogueWithMoreItemsThanRowsShowsItsBarAndPrintButton) {
  startedBooks();
  std::vector<ItemSpec> items;
  for (int k = 1; k <= 14; ++k)
    items.push_back({std::to_string(12345600 + k), "特种钢板甲乙丙丁戊", 99999, 9999999.99});
  writeMonth(2009, 3, items, {});
  runUnlocked();
  menu("cd62");
  ASSERT_EQ(shown(), "qor14");
  ASSERT_EQ(user->caption("qor14.mb12"), "12345612");
  for (const char* c : {"qor14.gd1", "qor14.dy1"}) EXPECT_TRUE(user->visible(c)) << c;
  EXPECT_EQ(problems(program->app()), "");
}

// ---- password frames ----

// The labels that work as the password frame's 确定 and 退出 are drawn as buttons: a
// box on a button face.
TEST_F(AssetListLayoutTest, ThePasswordFramesLabelsLookLikeButtons) {
  startedBooks();
  run();
  menu("cd513");
  ASSERT_EQ(shown(), "qor11");
  EXPECT_EQ(problems(app()), "");
  guitest::qtApp();
  gui::QtView view(app());
  for (const char* ref : {"qor11.an6", "qor11.bq7"}) {
    const auto& l = user->get<plat::Label>(ref);
    EXPECT_TRUE(l.borderStyle()) << ref;
    EXPECT_TRUE(l.backStyleOpaque()) << ref;
    // The box's edge is drawn: its top-left pixel is the edge's grey, not the face.
    const QImage img = view.widget(l)->grab().toImage();
    EXPECT_NE(img.pixelColor(0, 0), img.pixelColor(img.width() / 2, 2)) << ref;
  }
}

// ---- inventory reports ----

// Every report screen of the inventory-report window with rows in it: the heads in a
// row over their columns, the rows and totals inside their frame and clear of one
// another, no frame over a table, an exit on screen.
struct ReportScreen {
  int command;
  const char* list;  // the choice list to pick from first, or nullptr
  int entry;
  const char* filled;  // a cell that shows a row, so that the table is on screen
};

class ReportLayoutTest : public inventory_reports::ReportsTest,
                         public ::testing::WithParamInterface<ReportScreen> {};

TEST_P(ReportLayoutTest, RowsHeadsAndTotalsStandInTheirFrame) {
  using F = ChmFigure;
  const ReportScreen& screen = GetParam();
  // Names of 18 bytes, models of 15, units of 4; quantities and amounts in the
  // millions, prices of four decimals.
  const std::vector<inventory_reports::Item> items = {
      {"A0000001", "特种钢板甲乙丙丁戊", "Q235-ABCDEFGHIJ", "立方", {{F::openingQuantity, 99999}, {F::openingAmount, 9999999.99}}},
      {"B0000002", "轴承甲乙丙丁戊己庚", "6204-ZZ", "套", {{F::openingQuantity, 5}, {F::openingAmount, 500}}}};
  std::vector<inventory_reports::Line> lines;
  for (int type = 1; type <= 7; ++type)
    for (int day = 30; day <= 31; ++day)
      lines.push_back({type, day, "123456", day == 30 ? "A0000001" : "B0000002", 9999.9999, 9999.5, 99999.99,
                       9999.9999, 99999.99, 1, 0});
  const inventory_reports::Category c{"原材料甲乙丙丁", "A0000001", "B9999999", 0, 9999999.99, 9999999.99,
                                      9999999.99, 9999999.99, -99999.99, 99999.99};
  openMonth(items, lines, {c}, {{1, "第一门市部"}}, {{1, "第一车间"}},
            {{F::openingAmount, 99999999.99}, {F::purchaseAmount, 99999999.99}, {F::salesCost, 99999999.99},
             {F::salesSettlement, 99999999.99}, {F::issueCost, 99999999.99}, {F::issueSettlement, 99999999.99}});
  open(screen.command);
  ASSERT_EQ(shown(), "qor15");
  if (screen.list) user->pick(std::string("qor15.") + screen.list, screen.entry);
  EXPECT_NE(plat::trim(user->caption(std::string("qor15.") + screen.filled)), "") << screen.filled;
  EXPECT_EQ(problems(program->app()), "");
  if (screen.command == 646) {
    // The stock ledger's heads stand over their columns, the issue cost before the
    // stock price.
    const std::pair<int, const char*> heads[] = {{1, "wq0"}, {4, "wq3"}, {9, "wq9"}, {10, "wq8"}, {12, "wq11"}};
    for (auto [k, column] : heads) {
      const auto& head = user->get<plat::Label>("qor15.eqHead(" + std::to_string(k) + ")");
      const auto& cell = user->get<plat::Label>(std::string("qor15.") + column + "(1)");
      EXPECT_TRUE(head.visibleInWindow()) << column;
      EXPECT_EQ(head.alignment(), cell.alignment()) << column;
      EXPECT_EQ(rightEdge(head), rightEdge(cell)) << column;
    }
    EXPECT_EQ(user->caption("qor15.eqHead(12)"), "结存金额");
  }
  // The summaries' heads: each over its column as its figures stand, above the first
  // row; the bands over the month's and the year's three.
  struct Head {
    const char* head;
    const char* column;
    const char* text;
  };
  std::vector<Head> heads;
  if (screen.command == 642)
    heads = {{"bqHead(1)", "bq1", "存货类别"},      {"bqHead(2)", "bq2", "起止编码"},
             {"bqHead(3)", "bq3", "期初金额"},      {"bqHead(9)", "bq9", "估价入库额"},
             {"bqHead(4)", "bq4", "验收入库金额"},  {"bqHead(5)", "bq5", "发出成本额"},
             {"bqHead(6)", "bq6", "发出结算金额"},  {"bqHead(7)", "bq7", "进销差额"},
             {"bqHead(8)", "bq8", "盘盈盘亏额      (亏“-”)"}, {"bqHead(10)", "bq10", "期末库存金额"}};
  if (screen.command == 643 || screen.command == 647 || screen.command == 693)
    heads = {{"Lq8", "lq1", screen.command == 643 ? "销售单位" : screen.command == 647 ? "领用单位" : "月  份"},
             {"lqHead(2)", "lq2", "结算金额"},  {"lqHead(3)", "lq3", "出库成本"},
             {"lqHead(4)", "lq4", "进销差额"},  {"lqHead(15)", "lq15", "结算金额"},
             {"lqHead(16)", "lq16", "出库成本"}, {"lqHead(17)", "lq17", "进销差额"},
             {"lqBand(1)", "lq3", "本    月"},   {"lqBand(2)", "lq16", "本  年  累  计"}};
  for (const Head& h : heads) {
    const auto& head = user->get<plat::Label>(std::string("qor15.") + h.head);
    const auto& cell = user->get<plat::Label>(std::string("qor15.") + h.column + "(1)");
    EXPECT_TRUE(head.visibleInWindow()) << h.head;
    EXPECT_EQ(plat::trim(head.caption()), h.text) << h.head;
    EXPECT_LE(head.top() + head.height(), cell.top()) << h.head;
    if (std::string(h.head).rfind("lqBand", 0) == 0) {
      // A band spans its three columns, the middle one under its centre.
      EXPECT_LT(leftEdge(head), leftEdge(cell)) << h.head;
      EXPECT_GT(rightEdge(head), rightEdge(cell)) << h.head;
      continue;
    }
    EXPECT_EQ(head.alignment(), cell.alignment()) << h.head;
    if (cell.alignment() == plat::Align::Right)
      EXPECT_EQ(rightEdge(head), rightEdge(cell)) << h.head;
    else
      EXPECT_EQ(leftEdge(head), leftEdge(cell)) << h.head;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ReportLayoutTest,
    ::testing::Values(ReportScreen{642, nullptr, 0, "bq1(1)"}, ReportScreen{643, nullptr, 0, "lq1(1)"},
                      ReportScreen{647, nullptr, 0, "lq1(1)"}, ReportScreen{693, nullptr, 0, "lq1(3)"},
                      ReportScreen{644, nullptr, 0, "cq1(1)"},
                      ReportScreen{645, nullptr, 0, "cq1(1)"}, ReportScreen{645, "bk3", 1, "cq1(1)"},
                      ReportScreen{648, nullptr, 0, "cq1(1)"},
                      ReportScreen{646, "bk4", 0, "wq0(1)"}),
    [](const ::testing::TestParamInfo<ReportScreen>& i) {
      return "cd" + std::to_string(i.param.command) + (i.param.list ? "_" + std::to_string(i.param.entry) : "");
    });

// ---- vouchers ----

class VoucherGridLayoutTest : public ProgramRunsTest {};

// A level-three account's full name of 35 characters shows in two lines that stand
// inside their row, a pixel clear of the next row.
TEST_F(VoucherGridLayoutTest, ATwoLineAccountNameStandsInsideItsRow) {
  startedBooks();
  run();
  menu("cd21");
  ASSERT_EQ(shown(), "qor4");
  guitest::qtApp();
  gui::QtView view(app());
  const std::string name = "银行存款－中国工商银行北京海淀支行－人民币基本存款账户一二三四五六七八";
  ASSERT_EQ(plat::len(name), 35u);
  for (int r = 1; r <= 5; ++r) user->get<plat::Label>("qor4.wb8(" + std::to_string(r) + ")").setCaption(name);
  for (int r = 1; r <= 4; ++r) {
    SCOPED_TRACE(r);
    QWidget* cell = view.widget(user->control("qor4.wb8(" + std::to_string(r) + ")"));
    QWidget* below = view.widget(user->control("qor4.wb8(" + std::to_string(r + 1) + ")"));
    QWidget* box = view.widget(user->control("qor4.wb6(" + std::to_string(r) + ")"));
    const gui::LabelLines lines =
        gui::layOutLabel(cell->font(), QString::fromStdString(name), plat::Align::Left, cell->width(), cell->height());
    EXPECT_EQ(lines.lines.size(), 2);
    EXPECT_LE(lines.needed, cell->height()) << "both lines stand whole in the cell";
    EXPECT_LT(cell->geometry().bottom() + 1, below->geometry().top()) << "a pixel clear of the next row";
    EXPECT_GT(cell->geometry().top(), box->geometry().top()) << "and of the row above";
  }
}

}  // namespace
