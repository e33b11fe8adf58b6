// The management-item summary on screen: the list of managed accounts, the summary
// of the clicked account (exact account codes, items of the account listed without
// lines, the cumulative net amounts), replacing one summary by the next, scrolling
// and the exit.
#include <gtest/gtest.h>

#include "platform/text.h"
#include "qor9_fixture.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;
using Cells = std::vector<std::string>;

std::vector<ZhRecord> managedChart() {
  return {account("1122", "应收账款", "x"), account("6602", "管理费用", "z"),
          account("660201", "办公费", "z"), account("66020101", "文具", "z"),
          account("660202", "差旅费")};
}

// An item's cell as the grid shows it: code, one blank, the name as stored.
std::string itemCell(const std::string& code, const std::string& name) {
  return plat::fromField(plat::toField(code, 4)) + " " + plat::fromField(plat::toField(name, 16));
}
std::string debitSide(const std::string& a) { return right(a, 13) + "(借)"; }
std::string creditSide(const std::string& a) { return right(a, 13) + "(贷)"; }

class Qor9ItemsTest : public Qor9Test {
 protected:
  void SetUp() override {
    Qor9Test::SetUp();
    installChart(managedChart());
    installManagement({item(unit("01", "华东公司", 0), "A1", "办公用品", "660201", 300, 100),
                       item(HgRecord{}, "B2", "纸张", "660201"),
                       item(HgRecord{}, "C3", "交通", "6602", 50, 75.5),
                       item(HgRecord{}, "D4", "其他", "9999")},
                      1, 4);
    installVoucherLines({
        voucherLine("660201", 200, 0, "z", "A1"),
        voucherLine("660201", 0, 50, "z", "A1"),
        voucherLine("660201", 40, 40, "z", "D4"),
        voucherLine("660201", 600, 0, "x", "A1"),    // a unit line
        voucherLine("66020101", 999, 0, "z", "A1"),  // the sub-account's own line
        voucherLine("1122", 0, 70, "z", "C3"),
    });
    open("cd413");
  }
};

TEST_F(Qor9ItemsTest, TheListShowsTheManagedAccountsNamesInOneColumn) {
  EXPECT_TRUE(user->visible("qor9.fm1"));
  EXPECT_EQ(user->focusedRef(), "qor9.Li1");
  // The comparison screen's buttons under the frame do not act.
  EXPECT_FALSE(user->get<plat::CommandButton>("qor9.an1").enabled());
  EXPECT_FALSE(user->get<plat::CommandButton>("qor9.dy1").enabled());
  EXPECT_EQ(listEntries("qor9.Li1"),
            (std::vector<std::string>{"6602    管理费用", "660201  办公费", "66020101文具"}));
  EXPECT_EQ(caption("wq9"), "2009");
  EXPECT_EQ(caption("wq10"), "3");
  EXPECT_EQ(caption("wq5"), "");
  EXPECT_TRUE(summaryRows().empty());
  EXPECT_EQ(summaryTotals(), Cells(4));
  EXPECT_EQ(qor9().nextTableRow, 4);
  EXPECT_EQ(qor9().nextLine, 6);  // the five item lines are collected, the unit line is not
}

TEST_F(Qor9ItemsTest, SummaryOfTheClickedAccount) {
  user->pick("qor9.Li1", 1);
  EXPECT_EQ(caption("wq5"), "办公费");
  EXPECT_EQ(summaryRows(),
            (Rows{
                {itemCell("A1", "办公用品"), right("200.00", 13), right("50.00", 13), debitSide("150.00"),
                 debitSide("350.00")},
                // Registered for the account: listed without any figure.
                {itemCell("B2", "纸张"), "", "", "", ""},
                // Another account's item with lines of this account; a net of 0 shows nothing.
                {itemCell("D4", "其他"), right("40.00", 13), right("40.00", 13), "", ""},
            }));
  EXPECT_EQ(summaryTotals(), (Cells{right("240.00", 13), right("90.00", 13), debitSide("150.00"),
                                    debitSide("350.00")}));
  EXPECT_EQ(qor9().headingAccountCode, "660201");
  EXPECT_EQ(qor9().nextItemRow, 4);
}

TEST_F(Qor9ItemsTest, TheNextAccountReplacesTheWholeSummary) {
  user->pick("qor9.Li1", 1);
  ASSERT_EQ(summaryRows().size(), 3u);
  // The level-one account collects nothing from its sub-accounts' lines; its own item
  // shows its earlier months' net on the credit side, and the zero net total shows.
  user->pick("qor9.Li1", 0);
  EXPECT_EQ(caption("wq5"), "管理费用");
  EXPECT_EQ(summaryRows(), (Rows{{itemCell("C3", "交通"), "", "", "", creditSide("25.50")}}));
  EXPECT_EQ(summaryTotals(), (Cells{"", "", debitSide("0.00"), creditSide("25.50")}));
  EXPECT_EQ(qor9().nextItemRow, 2);
  EXPECT_EQ(qor9().itemCodes.at(2), "");

  // The level-three account: only its own line, on item A1.
  user->pick("qor9.Li1", 2);
  EXPECT_EQ(summaryRows(), (Rows{{itemCell("A1", "办公用品"), right("999.00", 13), "", debitSide("999.00"),
                                  debitSide("1,199.00")}}));
}

TEST_F(Qor9ItemsTest, TheExitClearsTheSummaryAndTheNextVisitStartsAfresh) {
  user->pick("qor9.Li1", 1);
  user->click("qor9.an2");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_FALSE(qor9().fm1.visible());
  EXPECT_EQ(qor9().nextItemRow, 1);
  EXPECT_EQ(qor9().nextLine, 1);
  EXPECT_EQ(qor9().columnTotal1, 0);
  EXPECT_EQ(qor9().cumulativeNetTotal, 0);
  EXPECT_EQ(qor9().items.at(1).priorMonthsDebit, 0);
  EXPECT_EQ(qor9().managedAccounts.at(1).code, "");

  menu("cd413");
  ASSERT_EQ(shown(), "qor9");
  EXPECT_EQ(listEntries("qor9.Li1").size(), 3u);
  EXPECT_EQ(caption("wq5"), "");
  EXPECT_TRUE(summaryRows().empty());
  EXPECT_EQ(summaryTotals(), Cells(4));
  user->pick("qor9.Li1", 1);
  EXPECT_EQ(summaryRows().size(), 3u);
  user->click("qor9.an2");

  // A comparison table after the summary shows on the comparison screen.
  menu("cd31");
  EXPECT_FALSE(user->visible("qor9.fm1"));
  EXPECT_EQ(row(1)[0], "1122");
  user->click("qor9.an1");
  EXPECT_EQ(shown(), "qor2");
}

class Qor9ItemsScrollTest : public Qor9Test {};

TEST_F(Qor9ItemsScrollTest, TwelveItemsScrollByOne) {
  installChart({account("6602", "管理费用", "z")});
  std::vector<HgRecord> items;
  for (int k = 1; k <= 12; ++k)
    items.push_back(item(HgRecord{}, "I" + std::to_string(k), "项目" + std::to_string(k), "6602", k, 0));
  installManagement(items, 0, 12);
  installVoucherLines({});
  open("cd413");
  user->pick("qor9.Li1", 0);
  const auto& gd1 = user->get<plat::ScrollBar>("qor9.gd1");
  EXPECT_EQ(gd1.min(), 11);
  EXPECT_EQ(gd1.max(), 12);
  EXPECT_EQ(summaryRow(1)[0], itemCell("I1", "项目1"));
  user->scroll("qor9.gd1", 12);
  EXPECT_EQ(summaryRow(1), (Cells{itemCell("I2", "项目2"), "", "", "", debitSide("2.00")}));
  EXPECT_EQ(summaryRow(11)[0], itemCell("I12", "项目12"));
  EXPECT_EQ(summaryTotals()[3], debitSide("78.00"));
}

}  // namespace
