// The fixed-asset list, the wage tables and the inventory document screen filled at
// their widest values and checked as the Qt view shows them: every figure whole in
// its box, the heads of figure columns aligned like their figures and standing over
// them, nothing run together or lying under the scroll bar.
#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "fixedassets/assets_fixture.h"
#include "gui/layout_check.h"
#include "gui/qt/qt_view.h"
#include "gui/qt_test_app.h"
#include "inventory/costing/qor14_fixture.h"
#include "payroll/tables/tables_fixture.h"

namespace {

// The problems the layout check finds in the visible window, one a line, less those
// of the controls the caller allows (ids, or the start of ids: "wb2(" for a column).
std::string problems(plat::Application& app, const std::vector<std::string>& allowed = {}) {
  guitest::qtApp();
  gui::QtView view(app);
  plat::Form* f = app.visibleForm();
  if (!f) return "no window";
  // OSTRANA_LAYOUT_SHOTS=FOLDER keeps a picture of each window checked, to look at.
  const QString shots = qEnvironmentVariable("OSTRANA_LAYOUT_SHOTS");
  if (!shots.isEmpty()) {
    QDir().mkpath(shots);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    view.window(*f)->grab().save(shots + "/" + QString::fromStdString(std::string(info->name()) + ".png"));
  }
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

class AssetListLayoutTest : public AssetsTest {};

TEST_F(AssetListLayoutTest, TheWidestCardsShowEveryFigureWholeInItsColumn) {
  startedBooks();
  // Code of 12 characters; name of 20 bytes; quantity and figures at the widths the
  // list gives them: value in 11 characters, depreciation and net value in 13; a
  // method name of 7 characters; names of categories and departments of 8, as
  // their entry box takes them.
  GzcRecord wide = card("ZC1234567890", "数控加工中心设备一套", 99999999.99, "2009-12-31", 3, 50, 0.05, 1, 1, 1);
  wide.model = "型号规格最长十个字啊";
  wide.unit = "平米";
  wide.quantity = 9999.5;
  GzcRecord negative = card("ZC0000000002", "房屋", -40000, "2008-01-01", 1, 20, 0, 1, 1, 1);
  installAssets({wide, negative}, {{1, "机器设备类别名称"}}, {{1, "第一生产车间管理"}});
  runUnlocked();
  menu("cd53");
  ASSERT_EQ(shown(), "qor11");
  // Only the model shows its beginning (its 10 characters may all be double-byte;
  // the card shows it whole); everything else stands whole.
  const std::vector<std::string> names = {"wb3("};
  EXPECT_EQ(problems(app(), names), "");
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

// ---- wage tables ----

class WageTableLayoutTest : public wage_tables::WageTablesTest {};

TEST_F(WageTableLayoutTest, TheWidestAmountsStandInsideTheirCellsAndTotals) {
  // Row cells take 10 characters; so do the totals in cells of the same width (a
  // column total of ten million or more, 11 or 12 characters, is wider than the
  // column); names of items of four characters. Seven rows fill the screen.
  wage_tables::Node a = wage_tables::node("01", "第一生产车间", 0);
  for (size_t k = 1; k <= 15; ++k) a.item[k] = 1428571.42;
  a.gross = 1428571.42;
  for (size_t k = 1; k <= 9; ++k) a.deduction[k] = -142857.14;
  a.net = 1428571.42;
  std::vector<wage_tables::Node> nodes(7, a);
  for (size_t i = 0; i < nodes.size(); ++i) nodes[i].code = "0" + std::to_string(i + 1);
  wage_tables::Names names{};
  for (auto& n : names) n = "岗位津贴";
  openBooks(nodes, &names);
  open(741);
  ASSERT_EQ(shown(), "qor10");
  ASSERT_EQ(caption("qor10.ba1(7)"), "1428571.42");
  ASSERT_EQ(caption("qor10.lc41"), "  9999999.94");
  // A one-line cell's figure stands clear of the cell's edges (the check measures it
  // as the cell sets it).
  EXPECT_EQ(problems(program->app()), "");
}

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


}  // namespace
