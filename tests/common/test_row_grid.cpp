// The row grid: the bar's bounds, the data row of each screen row, painting and
// clearing over text-box and label columns.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "common/row_grid.h"
#include "platform/forms/forms.h"

namespace {

// A form with a text-box column, a label column and a scroll bar, and a grid on that bar showing 4
// screen rows; changes counts every Change event the bar raises.
struct GridWindow : plat::Form {
  explicit GridWindow(plat::Application& app) : plat::Form(app, "grid") {
    bar.Change = [this] { ++changes; };
  }
  plat::ControlArray<plat::TextBox> codes{*this, "codes"};
  plat::ControlArray<plat::Label> names{*this, "names"};
  plat::ScrollBar bar{*this, "bar"};
  // Members are built in declaration order, so bar already exists when the grid takes it.
  RowGrid grid{bar, 4};
  int changes = 0;
};

class RowGridTest : public ::testing::Test {
 protected:
  // Columns are numbered in the order they are added: column 1 is codes and column 2 is names, as
  // setText and text index them.
  RowGridTest() : w(app) {
    w.grid.addColumn(w.codes);
    w.grid.addColumn(w.names);
  }
  // Paints data rows 1 to rows: code "C<row>", name "N<row>".
  void paint(int rows) {
    // The callback gets the data row d and the screen row r it appears on; painted logs each pair
    // so the visible range can be checked.
    w.grid.paint(rows, [this](int d, int r) {
      painted.emplace_back(d, r);
      w.grid.setText(1, r, "C" + std::to_string(d));
      w.grid.setText(2, r, "N" + std::to_string(d));
    });
  }
  std::vector<std::string> column(int c) {
    std::vector<std::string> out;
    for (int r = 1; r <= 4; ++r) out.push_back(w.grid.text(c, r));
    return out;
  }
  plat::Application app;
  GridWindow w;
  std::vector<std::pair<int, int>> painted;
};

TEST_F(RowGridTest, StartsOnAnEmptyScreenWithEveryCellLoaded) {
  // With no data rows the bar's minimum, maximum and value all sit at the screen size 4, and
  // building the grid raises no Change.
  EXPECT_EQ(w.bar.min(), 4);
  EXPECT_EQ(w.bar.max(), 4);
  EXPECT_EQ(w.bar.value(), 4);
  EXPECT_EQ(w.grid.columns(), 2);
  EXPECT_EQ(w.codes.count(), 4);
  EXPECT_EQ(w.names.count(), 4);
  EXPECT_EQ(w.changes, 0);
}

TEST_F(RowGridTest, BoundsFollowTheDataRowsButNeverFallBelowTheScreen) {
  w.grid.reset(2);
  EXPECT_EQ(w.bar.max(), 4);
  w.grid.reset(9);
  EXPECT_EQ(w.bar.min(), 4);
  EXPECT_EQ(w.bar.max(), 9);
  EXPECT_EQ(w.bar.value(), 4);
  // At value 9 the last screen row shows data row 9, so screen row 1 shows 9 - 4 + 1 = 6; data row
  // 5 is above the screen and screenRow gives 0 for it.
  w.bar.setValue(9);
  EXPECT_EQ(w.grid.dataRow(1), 6);
  EXPECT_EQ(w.grid.dataRow(4), 9);
  EXPECT_EQ(w.grid.screenRow(7), 2);
  EXPECT_EQ(w.grid.screenRow(5), 0);
  const int before = w.changes;
  w.grid.reset(6);  // back to the first screen: the value moves, Change is raised
  EXPECT_EQ(w.bar.value(), 4);
  EXPECT_EQ(w.bar.max(), 6);
  EXPECT_GT(w.changes, before);
  // A maximum below the screen size is lifted to 4, as reset(2) was.
  w.grid.setMaximum(3);
  EXPECT_EQ(w.bar.max(), 4);
}

TEST_F(RowGridTest, PaintClearsTheScreenAndFillsTheVisibleDataRows) {
  w.grid.reset(10);
  paint(10);
  EXPECT_EQ(column(1), (std::vector<std::string>{"C1", "C2", "C3", "C4"}));
  w.bar.setValue(7);
  painted.clear();
  // At value 7 the screen shows data rows 4 to 7, but only rows 4 and 5 exist; the callback runs
  // for those two and screen rows 3 and 4 stay cleared.
  paint(5);  // data rows 4 to 7 are visible; only 4 and 5 exist
  EXPECT_EQ(painted, (std::vector<std::pair<int, int>>{{4, 1}, {5, 2}}));
  EXPECT_EQ(column(1), (std::vector<std::string>{"C4", "C5", "", ""}));
  EXPECT_EQ(column(2), (std::vector<std::string>{"N4", "N5", "", ""}));
  // clearRow empties one screen row in every column, so N4 goes and N5 stays.
  w.grid.clearRow(1);
  EXPECT_EQ(column(2), (std::vector<std::string>{"", "N5", "", ""}));
  w.grid.clear();
  EXPECT_EQ(column(1), (std::vector<std::string>(4, "")));
}

}  // namespace
