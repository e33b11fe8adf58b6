// The sales and issue summaries on screen: department rows with the row of the
// rest, the single all-items row, the yearly walk through the months of the year
// and the restored month, and the exit.
#include <gtest/gtest.h>

#include "common/helpers.h"
#include "platform/files.h"
#include "platform/text.h"
#include "reports_fixture.h"

namespace inventory_reports {
namespace {

using F = ChmFigure;

std::string a18(const std::string& s) { return plat::alignRight(s, 18); }
std::string a17(const std::string& s) { return plat::alignRight(s, 17); }

std::vector<std::string> summaryRow(UserDriver& u, int r) {
  std::vector<std::string> v;
  for (const char* c : {"lq1", "lq2", "lq3", "lq4", "lq15", "lq16", "lq17"})
    v.push_back(u.caption("qor15." + std::string(c) + "(" + std::to_string(r) + ")"));
  return v;
}

class SummariesTest : public ReportsTest {
 protected:
  std::vector<std::string> row(int r) { return summaryRow(*user, r); }
};

const std::vector<std::pair<ChmFigure, double>> kTotals = {
    {F::salesSettlement, 1000}, {F::salesReturnSettlement, 100}, {F::salesCost, 700}, {F::salesReturnCost, 60},
    {F::priorSalesSettlement, 5000}, {F::priorSalesCost, 4000}, {F::issueSettlement, 300},
    {F::materialReturnSettlement, 20}, {F::issueCost, 250}, {F::materialReturnCost, 10},
    {F::priorIssueSettlement, 900}, {F::priorIssueCost, 800}};

TEST_F(SummariesTest, MonthSalesByDepartmentWithTheRest) {
  openMonth({{"A001", "钢板", "", "吨", {}}}, {}, {}, {{3, "门市部"}, {7, "批发部"}}, {}, kTotals);
  // Department figures as data processing leaves them in CHB.
  endProgram();
  {
    plat::FileTable t;
    t.open(1, periodFileName("CHB", 2009, 3), ChbRecord::kLength);
    ChbRecord b1 = t.get<ChbRecord>(1, 1);
    b1.sellingMonthSettlement = 600;
    b1.sellingMonthCost = 400;
    b1.sellingPriorSettlement = 3000;
    b1.sellingPriorCost = 2500;
    t.put(1, 1, b1);
    ChbRecord b2 = t.get<ChbRecord>(1, 2);
    b2.sellingMonthSettlement = 250;
    b2.sellingMonthCost = 200;
    t.put(1, 2, b2);
  }
  run();
  open(643);
  EXPECT_TRUE(visible("qor15.fm2"));
  EXPECT_EQ(caption("qor15.Lq21"), "本月销售汇总表");
  EXPECT_EQ(caption("qor15.Lq8"), "销售单位");
  EXPECT_EQ(caption("qor15.lq7"), "3");
  EXPECT_EQ(row(1), (std::vector<std::string>{plat::fromField(plat::toField("门市部", 16)), a18("600.00"),
                                              a18("400.00"), a17("200.00"), a18("3,600.00"), a18("2,900.00"),
                                              a17("700.00")}));
  EXPECT_EQ(row(2)[3], a17("50.00"));
  EXPECT_EQ(row(2)[4], a18("250.00"));
  // The rest: all items (900 / 640, cumulated 5900 / 4640) less the departments.
  EXPECT_EQ(row(3), (std::vector<std::string>{"其他销售", a18("50.00"), a18("40.00"), a17("10.00"),
                                              a18("2,050.00"), a18("1,540.00"), a17("510.00")}));
  EXPECT_EQ(row(4)[0], "");
  EXPECT_EQ(caption("qor15.lq12"), a18("900.00"));
  EXPECT_EQ(caption("qor15.lq13"), a18("640.00"));
  EXPECT_EQ(caption("qor15.lq14"), a17("260.00"));
  EXPECT_EQ(caption("qor15.lq18"), a18("5,900.00"));
  EXPECT_EQ(caption("qor15.lq20"), a17("1,260.00"));
  user->click("qor15.an2");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(qor15().entryCount, 0);
  EXPECT_EQ(qor15().entryName.at(3), "");
  EXPECT_EQ(caption("qor15.lq1(1)"), "");
  EXPECT_EQ(caption("qor15.lq12"), "");
}

TEST_F(SummariesTest, MonthIssuesWithoutDepartments) {
  openMonth({{"A001", "钢板", "", "吨", {}}}, {}, {}, {}, {}, kTotals);
  open(647);
  EXPECT_EQ(caption("qor15.Lq21"), "本月领用汇总表");
  EXPECT_EQ(caption("qor15.Lq8"), "领用单位");
  EXPECT_EQ(qor15().listMode, -1);
  EXPECT_EQ(row(1), (std::vector<std::string>{"全部领用", a18("280.00"), a18("240.00"), a17("40.00"),
                                              a18("1,180.00"), a18("1,040.00"), a17("140.00")}));
  EXPECT_EQ(row(2)[0], "");
}

TEST_F(SummariesTest, YearSalesWalksTheMonthsAndRestoresTheSelectedOne) {
  following = {{2, 2009, 4, {}, 0, {{F::salesSettlement, 10}}},
               {3, 2009, 5, {}, 2, {{F::salesSettlement, 40}, {F::salesCost, 30}, {F::priorSalesSettlement, 1000}}}};
  openMonth({{"A001", "钢板", "", "吨", {}}}, {}, {}, {}, {}, kTotals);
  // May selected: period 3, books started in March.
  endProgram();
  {
    plat::FileTable t;
    t.open(1, "财务数据库\\lpfs", LpfsRecord::kLength);
    LpfsRecord r = t.get<LpfsRecord>(1, 1);
    r.latestPeriodOrPending = 3;
    t.put(1, 1, r);
  }
  run();
  Module1& m2 = program->state();
  ASSERT_EQ(m2.inventoryMonth, 5);
  ASSERT_EQ(m2.inventoryPeriod, 3);
  open(693);
  EXPECT_EQ(caption("qor15.Lq21"), "本年销售汇总表");
  EXPECT_EQ(caption("qor15.Lq8"), "月  份");
  EXPECT_FALSE(qor15().lq7.visible());
  EXPECT_EQ(qor15().entryCount, 5);
  EXPECT_EQ(row(1), (std::vector<std::string>{"", "", "", "", "", "", ""}));
  EXPECT_EQ(row(2)[0], "");
  EXPECT_EQ(row(3), (std::vector<std::string>{"     3", a18("900.00"), a18("640.00"), a17("260.00"), a18("5,900.00"),
                                              a18("4,640.00"), a17("1,260.00")}));
  // April counts no item: its totals record is record 1 and its file was created by
  // the walk only when missing.
  EXPECT_EQ(row(4)[1], a18("10.00"));
  EXPECT_EQ(row(5), (std::vector<std::string>{"     5", a18("40.00"), a18("30.00"), a17("10.00"), a18("1,040.00"),
                                              a18("30.00"), a17("1,010.00")}));
  EXPECT_EQ(caption("qor15.lq12"), "");
  EXPECT_FALSE(plat::fileExists(periodFileName("CHM", 2009, 4)));
  EXPECT_EQ(m2.chmPath, periodFileName("CHM", 2009, 5));
  EXPECT_EQ(m2.files.path(kFileCHM), m2.chmPath);
  EXPECT_EQ(m2.nextItemRecord, 3);
  user->click("qor15.an2");
  EXPECT_TRUE(qor15().lq7.visible());
}

}  // namespace
}  // namespace inventory_reports
