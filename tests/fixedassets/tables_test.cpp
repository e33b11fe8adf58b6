// The depreciation tables on screen: the detail of the assets with depreciation so
// far (541), the sums by category (543) and by department (542) with the rest in
// "其他", and the fully depreciated assets (544).
#include <gtest/gtest.h>

#include "assets_fixture.h"

namespace {

class TablesTest : public AssetsTest {
 protected:
  void SetUp() override {
    startedBooks();
    // March 2009 is the selected month.
    std::vector<GzcRecord> cards = {
        card("N1", "新机", 1000, "2009-03-10", 1, 5, 0, 1, 1, 4),       // in use from this month
        card("S1", "在用", 1200, "2008-08-01", 1, 5, 0.1, 1, 1, 4),    // 7 months: 126, 18 a month
        card("S3", "停用", 1200, "2008-08-01", 1, 5, 0.1, 3, 7, 0),    // status 3: 126, none this month
        card("F1", "旧车", 1000, "2007-01-01", 3, 1, 0.05, 1, 3, 4),   // past its life of one year
        card("F0", "零值", 0, "2000-01-01", 1, 1, 0, 1, 0, 0),         // past its life, no value
        card("T1", "微", 0.01, "2009-02-01", 1, 5, 0, 1, 0, 0),        // below half a cent so far
    };
    for (int i = 1; i <= 17; ++i) {
      char code[8];
      std::snprintf(code, sizeof code, "X%02d", i);
      cards.push_back(card(code, "工具", 100, "2008-08-01", 1, 5));
    }
    installAssets(cards, {{1, "房屋"}, {3, "设备"}, {7, "车辆"}}, {{4, "车间"}});
    runUnlocked();
  }
  std::string plain(double v, size_t width) { return plat::alignRight(plat::formatFixed(v, 2), width); }
  std::string grouped(double v, size_t width) { return plat::alignRight(plat::formatGrouped(v), width); }
  static constexpr double kFillerMonth = 100.0 / 5 / 12;
};

TEST_F(TablesTest, TheDetailListsTheAssetsWithDepreciationSoFar) {
  menu("CD541");
  ASSERT_EQ(shown(), "qor11");
  EXPECT_EQ(caption("qor11.ww16"), "固定资产折旧明细表");
  EXPECT_EQ(caption("qor11.ww11"), "  本月折旧");
  EXPECT_FALSE(user->visible("qor11.dy1"));
  // S1, S3 and the 17 tools: 19 rows; N1, F1, F0 and T1 are left out.
  EXPECT_EQ(qor11().tableRowCount, 20);
  std::vector<std::string> labels = rowLabels();
  EXPECT_EQ(labels[0], "S1");
  EXPECT_EQ(labels[1], "S3");
  EXPECT_EQ(labels[17], "X16");
  EXPECT_EQ(plat::trim(caption("qor11.wb4(2)")), "车辆") << "category 7 is the third entry";
  EXPECT_EQ(plat::trim(caption("qor11.wb12(1)")), "车间");
  EXPECT_EQ(caption("qor11.wb10(1)"), plain(126, 13));
  EXPECT_EQ(caption("qor11.wb11(1)"), plain(18, 13));
  EXPECT_EQ(caption("qor11.wb11(2)"), plain(0, 13)) << "status 3 shows 0.00 on the first screen";
  EXPECT_EQ(caption("qor11.bb6"), grouped(4100, 19));
  EXPECT_EQ(caption("qor11.bb10"), grouped(126 * 2 + 17 * 7 * kFillerMonth, 22));
  EXPECT_EQ(caption("qor11.bb11"), plain(18 + 17 * kFillerMonth, 13));
  EXPECT_EQ(caption("qor11.bb12"), "");

  user->scroll("qor11.gd", 19);
  labels = rowLabels();
  EXPECT_EQ(labels[0], "S3");
  EXPECT_EQ(labels[17], "X17");
  EXPECT_EQ(caption("qor11.wb11(1)"), "") << "after scrolling a zero cell is blank";
  EXPECT_EQ(caption("qor11.wb10(1)"), plain(126, 13));

  user->click("qor11.an5");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(caption("qor11.bb6"), "");
  EXPECT_EQ(caption("qor11.wg1"), "");
}

TEST_F(TablesTest, FullyDepreciatedAssetsWithAValue) {
  menu("cd544");
  EXPECT_EQ(caption("qor11.ww16"), "已提足折旧固定资产情况表");
  EXPECT_EQ(caption("qor11.ww11"), "  净残值");
  std::vector<std::string> labels = rowLabels();
  EXPECT_EQ(labels[0], "F1");
  EXPECT_EQ(labels[1], "") << "F0 has no value";
  EXPECT_EQ(caption("qor11.wb10(1)"), plain(950, 13));
  EXPECT_EQ(caption("qor11.wb11(1)"), plain(50, 13));
  EXPECT_EQ(caption("qor11.bb6"), grouped(1000, 19));
  EXPECT_EQ(caption("qor11.bb10"), grouped(950, 22));
  EXPECT_EQ(caption("qor11.bb11"), plain(50, 13));
  user->click("qor11.an5");
  // A second showing starts its totals from 0.
  menu("cd544");
  EXPECT_EQ(caption("qor11.bb6"), grouped(1000, 19));
}

TEST_F(TablesTest, SumsByCategoryWithTheRestInOthers) {
  menu("cd543");
  EXPECT_EQ(caption("qor11.ww16"), "固定资产折旧表");
  EXPECT_EQ(caption("qor11.ww1"), "固定资产类别");
  EXPECT_EQ(caption("qor11.ww3"), "  折旧月份 ");
  EXPECT_EQ(caption("qor11.ww12"), "  净值 ");
  EXPECT_TRUE(user->visible("qor11.dy1"));
  const std::vector<std::string> labels = rowLabels();
  EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 5),
            (std::vector<std::string>{"房屋", "设备", "车辆", "其他", ""}));
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(caption("qor11.wb3(" + std::to_string(r) + ")"), " 2009- 3");
  EXPECT_EQ(caption("qor11.wb3(5)"), "");
  // 房屋: S1 (N1 has nothing so far and so no original value here).
  EXPECT_EQ(caption("qor11.wb6(1)"), plain(1200, 11));
  EXPECT_EQ(caption("qor11.wb10(1)"), plain(126, 13));
  EXPECT_EQ(caption("qor11.wb11(1)"), plain(18, 13));
  EXPECT_EQ(caption("qor11.wb12(1)"), plain(1074, 11));
  // 设备: F1 is past its life and adds nothing to the sums.
  for (int wb : {6, 10, 11, 12}) EXPECT_EQ(caption("qor11.wb" + std::to_string(wb) + "(2)"), "") << wb;
  // 车辆: S3, nothing this month.
  EXPECT_EQ(caption("qor11.wb6(3)"), plain(1200, 11));
  EXPECT_EQ(caption("qor11.wb11(3)"), "");
  // 其他: the tools.
  EXPECT_EQ(caption("qor11.wb6(4)"), plain(1700, 11));
  EXPECT_EQ(caption("qor11.bb6"), grouped(4100, 19));
  EXPECT_EQ(caption("qor11.bb11"), plain(18 + 17 * kFillerMonth, 13));
  EXPECT_EQ(caption("qor11.bb12"), plain(4100 - 252 - 17 * 7 * kFillerMonth, 13));
  EXPECT_NEAR(qor11().fullyDepreciatedOriginalValue, 1000, 1e-9);
  EXPECT_NEAR(qor11().fullyDepreciatedSalvageValue, 50, 1e-9);
  user->click("qor11.an5");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_FALSE(user->get<plat::CommandButton>("qor11.dy1").visible());
}

TEST_F(TablesTest, WithoutDepartmentsOneRowHoldsEverything) {
  endProgram();
  installAssets({card("S1", "在用", 1200, "2008-08-01", 1, 5, 0.1), card("S2", "在用", 600, "2008-08-01", 1, 5, 0.1, 1, 0, 9)});
  runUnlocked();
  menu("CD542");
  EXPECT_EQ(caption("qor11.ww1"), "使用部门");
  EXPECT_EQ(caption("qor11.wg1"), "全部");
  EXPECT_EQ(caption("qor11.wg2"), "");
  EXPECT_EQ(caption("qor11.wb6(1)"), plain(1800, 11));
  EXPECT_EQ(caption("qor11.wb10(1)"), plain(189, 13));
}

TEST_F(TablesTest, EighteenDepartmentsScrollToTheRowOfTheRest) {
  std::vector<Entry> departments;
  for (int d = 1; d <= 18; ++d) departments.push_back({d, "部门" + std::to_string(d)});
  endProgram();
  installAssets({card("S1", "在用", 1200, "2008-08-01", 1, 5, 0.1, 1, 0, 40)}, {}, departments);
  runUnlocked();
  menu("CD542");
  EXPECT_EQ(user->get<plat::ScrollBar>("qor11.gd").max(), 19);
  user->scroll("qor11.gd", 19);
  EXPECT_EQ(caption("qor11.wg18"), "其他");
  EXPECT_EQ(caption("qor11.wb6(18)"), plain(1200, 11)) << "a department code in no entry";
  EXPECT_EQ(caption("qor11.wg1"), "部门2");
}

}  // namespace
