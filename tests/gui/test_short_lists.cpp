// The pick lists of a few fixed entries, opened as a user opens them, in the Qt view
// offscreen: every entry stands whole in the list's rows, no scroll bar shows, and
// the open list stays inside its window.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "fixedassets/assets_fixture.h"
#include "gui/inventory_view_test.h"
#include "gui/layout_check.h"

namespace {

// Empty when every row of the open list lies inside its viewport and the list shows
// no vertical scroll bar; else what is wrong.
std::string rowsCut(QWidget* w) {
  auto* lw = qobject_cast<QListWidget*>(w);
  if (!lw) return "no list";
  if (!lw->isVisible()) return "not shown";
  std::string out;
  if (lw->verticalScrollBar()->isVisible()) out += "scroll bar shown; ";
  const QRect port = lw->viewport()->rect();
  for (int i = 0; i < lw->count(); ++i) {
    const QRect r = lw->visualItemRect(lw->item(i));
    if (!port.contains(r))
      out += "row " + std::to_string(i) + " at " + std::to_string(r.top()) + ".." + std::to_string(r.bottom()) +
             " in " + std::to_string(port.height()) + " px; ";
  }
  return out;
}

// What the layout check finds about the open list: outside its window or frame, an
// entry cut, a box drawn over it. That it lies over other controls is what a
// pop-up list does.
std::string listProblems(const plat::Form& f, const std::string& list) {
  std::string out;
  for (const guitour::LayoutProblem& p : guitour::checkLayout(f))
    if (p.control == list) out += p.text() + "\n";  // an overlap names a pair
  return out;
}

// A list opened by a click on the box or arrow beside it.
struct Pick {
  const char* opener;
  const char* list;
  std::vector<std::string> entries;
};

class ShortListTest : public InventoryViewTest {
 protected:
  // Opens each list with a click, checks it whole, keeps a picture of the window
  // with it open, and leaves it with Esc.
  void checkEach(const std::string& window, const std::vector<Pick>& picks) {
    for (const Pick& p : picks) {
      SCOPED_TRACE(p.list);
      const std::string name = std::string(p.list).substr(window.size() + 1);
      QTest::mouseClick(widgetOf(p.opener), Qt::LeftButton);
      ASSERT_EQ(keyTarget(window), widgetOf(p.list));
      EXPECT_EQ(user->get<plat::ListBox>(p.list).items(), p.entries);
      EXPECT_EQ(rowsCut(widgetOf(p.list)), "");
      EXPECT_EQ(listProblems(app().form(window), name), "");
      guitour::keepShot(view->window(app().form(window)), window + "_open_" + name);
      QTest::keyClick(keyTarget(window), Qt::Key_Escape);
    }
  }
};

// 设置与修改表项目: the mode, base and bearer of a deduction.
TEST_F(ShortListTest, ThePayrollDeductionListsShowAllTheirEntries) {
  openPayrollItems();
  if (HasFatalFailure()) return;
  checkEach("qor7", {{"qor7.kb1", "qor7.Li2", {"比率扣除", "额定扣除"}},
                     {"qor7.kc1", "qor7.Li3", {"税前所得", "应税所得", "税后所得"}},
                     {"qor7.kd1", "qor7.Li4", {"个人承担", "企业承担"}}});
  // Opened again after a choice, the list still shows the entries above it.
  QTest::mouseClick(widgetOf("qor7.kc1"), Qt::LeftButton);
  auto* lw = static_cast<QListWidget*>(widgetOf("qor7.Li3"));
  QTest::mouseClick(lw->viewport(), Qt::LeftButton, {}, lw->visualItemRect(lw->item(2)).center());
  ASSERT_EQ(user->text("qor7.kc1"), "税后所得");
  QTest::mouseClick(widgetOf("qor7.kc1"), Qt::LeftButton);
  ASSERT_TRUE(lw->isVisible());
  EXPECT_EQ(rowsCut(lw), "");
}

// The catalogue's unit list and the document's type list.
TEST_F(ShortListTest, TheInventoryUnitAndTypeListsShowAllTheirEntries) {
  writeMonth(2009, 3, {{"1001"}}, {});
  runUnlocked();
  showView();
  menu("cd62");
  ASSERT_EQ(shown(), "qor14");
  checkEach("qor14", {{"qor14.Tx41", "qor14.Li6", {"吨", "公斤", "斤", "个", "套", "根", "件", "盒", "米"}}});
  user->click("qor14.an3");
  ASSERT_EQ(shown(), "qor2");
  menu("cd631");
  ASSERT_EQ(shown(), "qor14");
  checkEach("qor14", {{"qor14.wh1", "qor14.Li2",
                       {"采购收货单", "采购退货单", "估价入库单", "销售单", "销售退货单", "领料单", "退料单",
                        "产品入库单", "盘点调整单", "期末盘存单", "初始化入库单"}}});
}

// The card's unit, method and state lists were tall enough already; they stay so.
class AssetShortListTest : public AssetsTest {
 protected:
  void SetUp() override {
    guitest::qtApp();
    startedBooks();
    runUnlocked();
    view = std::make_unique<gui::QtView>(app());
  }
  QWidget* widgetOf(const std::string& ref) { return view->widget(user->control(ref)); }
  std::unique_ptr<gui::QtView> view;
};

TEST_F(AssetShortListTest, TheCardsUnitMethodAndStateListsShowAllTheirEntries) {
  menu("cd52");
  ASSERT_EQ(shown(), "qor11");
  const std::vector<Pick> picks = {{"qor11.Tx61", "qor11.Li6", {"台", "辆", "平米", "套"}},
                                   {"qor11.Tx111", "qor11.Li3", {"年限平均法", "年数总和法", "双倍余额递减法"}},
                                   {"qor11.Tx151", "qor11.Li5",
                                    {"在用、计提折旧", "未使用、计提折旧", "未使用不需用不提折旧"}}};
  for (const Pick& p : picks) {
    SCOPED_TRACE(p.list);
    user->click(p.opener);
    ASSERT_EQ(focused(), p.list);
    EXPECT_EQ(user->get<plat::ListBox>(p.list).items(), p.entries);
    EXPECT_EQ(rowsCut(widgetOf(p.list)), "");
    user->key(p.list, plat::kKeyEscape);
  }
}

}  // namespace
