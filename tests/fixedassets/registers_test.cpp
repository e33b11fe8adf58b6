// The asset registers on screen: by user department (551) and by category (552),
// chosen from the entry list, or of all assets at once when the table is empty.
#include <gtest/gtest.h>

#include "assets_fixture.h"

namespace {

class RegistersTest : public AssetsTest {
 protected:
  // Each test installs its own cards and entries and runs the program itself.
  void SetUp() override { startedBooks(); }
  // Two decimals without separators, right-aligned, as the register cells show them, e.g.
  // plain(126, 13).
  std::string plain(double v, size_t width) { return plat::alignRight(plat::formatFixed(v, 2), width); }
  std::vector<GzcRecord> cards() {
    // R1 to R3 share department 5, and R4 has none. R3 and R4 share the category that ByCategory's
    // first list entry shows.
    return {card("R1", "在用", 1200, "2008-08-01", 1, 5, 0.1, 1, 3, 5),   // 126 accumulated
            card("R2", "满期", 1000, "2007-01-01", 3, 1, 0.05, 1, 3, 5),  // past its life: 950
            card("R3", "新", 800, "2009-03-02", 2, 4, 0, 1, 1, 5),        // in use from this month
            card("R4", "停用", 1200, "2008-08-01", 1, 5, 0.1, 3, 1, 0)};  // status 3 accumulates
  }
};

TEST_F(RegistersTest, WithoutEntriesTheRegisterOfAllAssetsShowsAtOnce) {
  installAssets(cards());
  runUnlocked();
  menu("cd551");
  ASSERT_EQ(shown(), "qor11");
  EXPECT_FALSE(user->visible("qor11.fm2"));
  EXPECT_TRUE(user->visible("qor11.Fm33"));
  EXPECT_TRUE(user->visible("qor11.dy1"));
  EXPECT_EQ(caption("qor11.ww16"), "固定资产台账");
  EXPECT_EQ(caption("qor11.ww10"), "   原值");
  EXPECT_EQ(caption("qor11.ww12"), "   净值");
  EXPECT_EQ(caption("qor11.ww20"), " ");
  EXPECT_EQ(caption("qor11.ww21"), " ");
  // The first five labels are the four cards and a blank row; nothing repeats after the last card.
  const std::vector<std::string> labels = rowLabels();
  EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 5),
            (std::vector<std::string>{"R1", "R2", "R3", "R4", ""}));
  EXPECT_EQ(caption("qor11.wb11(1)"), plain(126, 13));
  EXPECT_EQ(caption("qor11.wb11(2)"), plain(950, 13));
  EXPECT_EQ(caption("qor11.wb12(2)"), plain(50, 11));
  // The all-assets register shows an empty cell for zero, where a chosen entry shows plain(0, 13).
  EXPECT_EQ(caption("qor11.wb11(3)"), "") << "the register of all assets blanks zeros at once";
  EXPECT_EQ(caption("qor11.wb12(3)"), plain(800, 11));
  EXPECT_EQ(caption("qor11.wb11(4)"), plain(126, 13));
  EXPECT_EQ(caption("qor11.wb4(1)"), "");
  EXPECT_EQ(caption("qor11.bb6"), "");
  EXPECT_EQ(caption("qor11.bb10"), plat::alignRight("4,200.00", 22));
  // 126 + 950 + 126 = 1202 accumulated, leaving 4200 - 1202 = 2998 net.
  EXPECT_EQ(caption("qor11.bb11"), plain(126 + 950 + 126, 13));
  EXPECT_EQ(caption("qor11.bb12"), plain(4200 - 1202, 13));
  user->click("qor11.an5");
  EXPECT_EQ(shown(), "qor2");
}

TEST_F(RegistersTest, AChosenDepartmentListsItsAssetsAndTheExitReturnsToTheList) {
  installAssets(cards(), {{1, "房屋"}, {3, "设备"}}, {{5, "一车间"}, {6, "二车间"}});
  runUnlocked();
  menu("cd551");
  ASSERT_TRUE(user->visible("qor11.fm2"));
  EXPECT_EQ(caption("qor11.bq5"), "固定资产使用部门");
  // Boxes used by the code-list screens are hidden while the list picks a register.
  for (const char* c : {"bq11", "bq12", "Te1", "Te2", "bq9"})
    EXPECT_FALSE(user->visible(std::string("qor11.") + c)) << c;
  EXPECT_EQ(trimmedItems("qor11.Li1"), (std::vector<std::string>{" 5．一车间", " 6．二车间"}));

  user->pick("qor11.Li1", 0);
  EXPECT_TRUE(user->visible("qor11.Fm33"));
  EXPECT_FALSE(user->visible("qor11.fm2"));
  EXPECT_EQ(caption("qor11.ww20"), "使用部门:");
  EXPECT_EQ(plat::trim(caption("qor11.ww21")), "一车间");
  std::vector<std::string> labels = rowLabels();
  EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 4),
            (std::vector<std::string>{"R1", "R2", "R3", ""}))
      << "R4 has no department";
  EXPECT_EQ(caption("qor11.wb11(3)"), plain(0, 13)) << "a chosen entry shows zeros on its first screen";

  // an5 leaves the register for the list with both departments still in it; am1 then leaves the
  // list for the main window.
  user->click("qor11.an5");
  EXPECT_TRUE(user->visible("qor11.fm2"));
  EXPECT_EQ(items("qor11.Li1").size(), 2u);
  user->pick("qor11.Li1", 1);
  EXPECT_EQ(caption("qor11.wg1"), "") << "二车间 has no assets";
  EXPECT_EQ(caption("qor11.bb10"), plat::alignRight("0.00", 22));
  user->click("qor11.an5");
  user->click("qor11.am1");
  EXPECT_EQ(shown(), "qor2");

  // The code-list screens get their boxes back.
  menu("cd512");
  for (const char* c : {"bq11", "bq12", "Te1", "Te2", "bq9"})
    EXPECT_TRUE(user->visible(std::string("qor11.") + c)) << c;
}

// In the department list the keys move without opening a register; Enter opens the
// register of the selected department as a click does.
TEST_F(RegistersTest, TheKeysMoveThroughTheListAndEnterOpensTheRegister) {
  installAssets(cards(), {{1, "房屋"}, {3, "设备"}}, {{5, "一车间"}, {6, "二车间"}});
  runUnlocked();
  menu("cd551");
  // Down, End and Home only move the selection; the register frame stays closed until Return.
  user->key("qor11.Li1", plat::kKeyDown);
  user->key("qor11.Li1", plat::kKeyEnd);
  user->key("qor11.Li1", plat::kKeyHome);
  EXPECT_TRUE(user->visible("qor11.fm2"));
  EXPECT_FALSE(user->visible("qor11.Fm33"));
  user->key("qor11.Li1", plat::kKeyReturn);
  EXPECT_TRUE(user->visible("qor11.Fm33"));
  EXPECT_EQ(plat::trim(caption("qor11.ww21")), "一车间");
}

TEST_F(RegistersTest, ByCategory) {
  installAssets(cards(), {{1, "房屋"}, {3, "设备"}}, {{5, "一车间"}});
  runUnlocked();
  menu("CD552");
  EXPECT_EQ(caption("qor11.bq5"), "固定资产类别");
  user->pick("qor11.Li1", 0);
  EXPECT_EQ(caption("qor11.ww20"), "类别:");
  const std::vector<std::string> labels = rowLabels();
  // R3 and R4 are listed under the first category, then a blank row.
  EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 3), (std::vector<std::string>{"R3", "R4", ""}));
}

TEST_F(RegistersTest, NineteenRowsScrollToTheLast) {
  std::vector<GzcRecord> many;
  // Codes Q101 to Q119, one more than the rows the grid shows at a time.
  for (int i = 1; i <= 19; ++i) many.push_back(card("Q" + std::to_string(100 + i), "件", i, "2009-03-01", 1, 5));
  installAssets(many);
  runUnlocked();
  menu("cd551");
  // After the scroll the grid shows the last card in wg18 and starts with the second card, Q102,
  // in wg1.
  user->scroll("qor11.gd", 19);
  EXPECT_EQ(caption("qor11.wg18"), "Q119");
  EXPECT_EQ(caption("qor11.wg1"), "Q102");
}

}  // namespace
