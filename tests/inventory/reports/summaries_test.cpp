// The sales and issue summaries on screen: department rows with the row of the
// rest, the single all-items row, the yearly walk through the months of the year
// and the restored month, and the exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "common/helpers.h"
#include "platform/files.h"
#include "platform/text.h"
#include "reports_fixture.h"

namespace inventory_reports {
namespace {

using F = ChmFigure;

// Tests for the sales and issue summaries on screen and on paper, driven through the fixture. A
// test writes a month's books with openMonth, may stop the program with endProgram to edit files,
// then calls run, and open(command) shows the summary form. Screen rows are read through
// summaryRow. Printed output is flattened into strings by pageItems and printedItems and compared
// with strings built from vrules and kIssueHeads. Tests that use dataFolder take a snapshot before
// the report and compare it afterwards, so any changed file shows up in differingFiles.
std::string a18(const std::string& s) { return plat::alignRight(s, 18); }
std::string a17(const std::string& s) { return plat::alignRight(s, 17); }

// Reads the seven captions of screen row r, such as "qor15.lq1(3)". The expected values show the
// column order: label, month settlement, month cost, month margin, cumulated settlement, cumulated
// cost, cumulated margin.
std::vector<std::string> summaryRow(UserDriver& u, int r) {
  std::vector<std::string> v;
  for (const char* c : {"lq1", "lq2", "lq3", "lq4", "lq15", "lq16", "lq17"})
    v.push_back(u.caption("qor15." + std::string(c) + "(" + std::to_string(r) + ")"));
  return v;
}

class SummariesTest : public ReportsTest {
 protected:
  // Shortcut that binds summaryRow to the fixture's user driver.
  std::vector<std::string> row(int r) { return summaryRow(*user, r); }
};

// All-items figures of the month. Sales: 1000−100 = 900 settled and 700−60 = 640 cost; cumulated
// 5000+900 = 5900 and 4000+640 = 4640. Issues: 300−20 = 280 and 250−10 = 240; cumulated 900+280 =
// 1180 and 800+240 = 1040.
const std::vector<std::pair<ChmFigure, double>> kTotals = {
    {F::salesSettlement, 1000}, {F::salesReturnSettlement, 100}, {F::salesCost, 700}, {F::salesReturnCost, 60},
    {F::priorSalesSettlement, 5000}, {F::priorSalesCost, 4000}, {F::issueSettlement, 300},
    {F::materialReturnSettlement, 20}, {F::issueCost, 250}, {F::materialReturnCost, 10},
    {F::priorIssueSettlement, 900}, {F::priorIssueCost, 800}};

TEST_F(SummariesTest, MonthSalesByDepartmentWithTheRest) {
  // Two sales departments, 3 and 7, and no issue departments. The department figures are filled in
  // below.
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
  // Command 643 is the month sales summary.
  open(643);
  EXPECT_TRUE(visible("qor15.fm2"));
  EXPECT_EQ(caption("qor15.Lq21"), "本月销售汇总表");
  EXPECT_EQ(caption("qor15.Lq8"), "销售单位");
  EXPECT_EQ(caption("qor15.lq7"), "3");
  // Department 1: 600−400 = 200 margin. Cumulated 3000+600 = 3600 and 2500+400 = 2900, margin 700.
  EXPECT_EQ(row(1), (std::vector<std::string>{plat::fromField(plat::toField("门市部", 16)), a18("600.00"),
                                              a18("400.00"), a17("200.00"), a18("3,600.00"), a18("2,900.00"),
                                              a17("700.00")}));
  // Department 2 has no prior figures, so its margin is 250−200 = 50 and its cumulated settlement
  // is just 250.
  EXPECT_EQ(row(2)[3], a17("50.00"));
  EXPECT_EQ(row(2)[4], a18("250.00"));
  // The rest: all items (900 / 640, cumulated 5900 / 4640) less the departments.
  EXPECT_EQ(row(3), (std::vector<std::string>{"其他销售", a18("50.00"), a18("40.00"), a17("10.00"),
                                              a18("2,050.00"), a18("1,540.00"), a17("510.00")}));
  // Only the two departments and the rest are listed.
  EXPECT_EQ(row(4)[0], "");
  // The totals are the all-items figures, not the sum of the shown rows alone; cumulated margin is
  // 5900−4640 = 1260.
  EXPECT_EQ(caption("qor15.lq12"), a18("900.00"));
  EXPECT_EQ(caption("qor15.lq13"), a18("640.00"));
  EXPECT_EQ(caption("qor15.lq14"), a17("260.00"));
  EXPECT_EQ(caption("qor15.lq18"), a18("5,900.00"));
  EXPECT_EQ(caption("qor15.lq20"), a17("1,260.00"));
  // Leaving the form clears its entry list and every caption.
  user->click("qor15.an2");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(qor15().entryCount, 0);
  EXPECT_EQ(qor15().entryName.at(3), "");
  EXPECT_EQ(caption("qor15.lq1(1)"), "");
  EXPECT_EQ(caption("qor15.lq12"), "");
}

TEST_F(SummariesTest, MonthIssuesWithoutDepartments) {
  // With no departments at all, a single row carries the whole figure.
  openMonth({{"A001", "钢板", "", "吨", {}}}, {}, {}, {}, {}, kTotals);
  open(647);
  EXPECT_EQ(caption("qor15.Lq21"), "本月领用汇总表");
  EXPECT_EQ(caption("qor15.Lq8"), "领用单位");
  EXPECT_EQ(qor15().listMode, -1);
  // 280−240 = 40 for the month; 1180−1040 = 140 cumulated.
  EXPECT_EQ(row(1), (std::vector<std::string>{"全部领用", a18("280.00"), a18("240.00"), a17("40.00"),
                                              a18("1,180.00"), a18("1,040.00"), a17("140.00")}));
  EXPECT_EQ(row(2)[0], "");
}

TEST_F(SummariesTest, YearSalesWalksTheMonthsAndRestoresTheSelectedOne) {
  // April has no items and a settlement of 10; May has two items and its own totals.
  following = {{2, 2009, 4, {}, 0, {{F::salesSettlement, 10}}},
               {3, 2009, 5, {}, 2, {{F::salesSettlement, 40}, {F::salesCost, 30}, {F::priorSalesSettlement, 1000}}}};
  openMonth({{"A001", "钢板", "", "吨", {}}}, {}, {}, {}, {}, kTotals);
  // May selected: period 3, books started in March.
  endProgram();
  // Making period 3 the latest one means the next run starts on May.
  changeLpfs(1, [](LpfsRecord& r) { r.latestPeriodOrPending = 3; });
  run();
  Module1& m2 = program->state();
  ASSERT_EQ(m2.inventoryMonth, 5);
  ASSERT_EQ(m2.inventoryPeriod, 3);
  // Command 693 is the year sales summary, listing one row per month up to the selected one.
  open(693);
  EXPECT_EQ(caption("qor15.Lq21"), "本年销售汇总表");
  EXPECT_EQ(caption("qor15.Lq8"), "月  份");
  EXPECT_FALSE(qor15().lq7.visible());
  EXPECT_EQ(qor15().entryCount, 5);
  // January and February come before the books start, so their rows stay blank.
  EXPECT_EQ(row(1), (std::vector<std::string>{"", "", "", "", "", "", ""}));
  EXPECT_EQ(row(2)[0], "");
  // March takes its figures from kTotals, with the month number right-aligned in six characters.
  EXPECT_EQ(row(3), (std::vector<std::string>{"     3", a18("900.00"), a18("640.00"), a17("260.00"), a18("5,900.00"),
                                              a18("4,640.00"), a17("1,260.00")}));
  // April counts no item: its totals record is record 1.
  EXPECT_EQ(row(4)[1], a18("10.00"));
  // May: 40−30 = 10. Cumulated settlement is 1000+40 = 1040; cumulated cost is 0+30 = 30 because
  // no prior cost was set; margin 1010.
  EXPECT_EQ(row(5), (std::vector<std::string>{"     5", a18("40.00"), a18("30.00"), a17("10.00"), a18("1,040.00"),
                                              a18("30.00"), a17("1,010.00")}));
  // No total captions are filled in the yearly view.
  EXPECT_EQ(caption("qor15.lq12"), "");
  EXPECT_EQ(plat::fileSize(periodFileName("CHM", 2009, 4)), ChmRecord::kLength);
  // After the walk the selected month's catalogue is open again; nextItemRecord 3 is May's two
  // items plus one.
  EXPECT_EQ(m2.chmPath, periodFileName("CHM", 2009, 5));
  EXPECT_EQ(m2.files.path(kFileCHM), m2.chmPath);
  EXPECT_EQ(m2.nextItemRecord, 3);
  user->click("qor15.an2");
  // Closing the form shows the month caption again.
  EXPECT_TRUE(qor15().lq7.visible());
}

// The yearly summaries read every month's catalogue and leave every file of the
// folder byte for byte as they found it: April's file that holds only its totals
// record (no item counted) stays, May's missing file is not made.
TEST_F(SummariesTest, TheYearlySummariesLeaveEveryFileAsTheyFoundIt) {
  // April has a totals record only, May gets no file, and June counts one item.
  following = {{2, 2009, 4, {}, 0, {{F::salesSettlement, 10}, {F::issueSettlement, 20}}},
               {3, 2009, 5, {}, 0, {}},
               {4, 2009, 6, {}, 1, {{F::salesSettlement, 40}, {F::issueSettlement, 80}}}};
  openMonth({{"A001", "钢板", "", "吨", {}}}, {}, {}, {}, {}, kTotals);
  endProgram();
  // June selected; June's catalogue holds one item before its totals.
  changeLpfs(1, [](LpfsRecord& r) { r.latestPeriodOrPending = 4; });
  {
    // Writes that item into record 1 of June's catalogue, so June's totals sit at record 2.
    plat::FileTable t;
    t.open(2, periodFileName("CHM", 2009, 6), ChmRecord::kLength);
    ChmRecord item;
    item.setText(item.itemCode, "    A001");
    t.put(2, 1, item);
  }
  ASSERT_FALSE(plat::fileExists(periodFileName("CHM", 2009, 5)));
  // Runs the year sales (693) and year issues (697) summaries in turn, with each command's
  // expected April and June settlements.
  for (const auto& [command, april, june] :
       {std::tuple{693, "10.00", "40.00"}, std::tuple{697, "20.00", "80.00"}}) {
    SCOPED_TRACE(command);
    run();
    ASSERT_EQ(program->state().inventoryMonth, 6);
    const DataFolder before = dataFolder();
    open(command);
    // March shows 900 sales or 280 issues from kTotals.
    EXPECT_EQ(row(3)[1], a18(command == 693 ? "900.00" : "280.00"));
    EXPECT_EQ(row(4)[1], a18(april));
    // May has no file, so its row is blank.
    EXPECT_EQ(row(5)[1], "");
    EXPECT_EQ(row(6)[1], a18(june));
    user->click("qor15.an2");
    EXPECT_EQ(differingFiles(before, dataFolder()), "");
    // Each pass ends the program so the next run starts from the same files.
    endProgram();
  }
}

}  // namespace
}  // namespace inventory_reports

namespace inventory_reports {
namespace {

// %g keeps coordinates short, so 4360.0 becomes "4360" and a font size of 16 becomes "16".
std::string num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

// Each item of a page as "T x y size[b] text" or "L x1 y1 x2 y2".
std::vector<std::string> pageItems(const plat::RecordingPrinter::Page& page) {
  std::vector<std::string> out;
  for (const auto& it : page.items)
    out.push_back(it.kind == plat::RecordingPrinter::Item::Text
                      ? "T " + num(it.x1) + " " + num(it.y1) + " " + num(it.font.size) + (it.font.bold ? "b " : " ") + it.text
                      : "L " + num(it.x1) + " " + num(it.y1) + " " + num(it.x2) + " " + num(it.y2));
  return out;
}

// Every item of the first job, page after page.
std::vector<std::string> printedItems(const plat::RecordingPrinter& p) {
  std::vector<std::string> out;
  // Only the first print job is read.
  for (const auto& pg : p.jobs().at(0).pages) {
    const std::vector<std::string> items = pageItems(pg);
    out.insert(out.end(), items.begin(), items.end());
  }
  return out;
}

// The column heads of the issue summary and the rule under them.
const char* const kIssueHeads[] = {"T 1100 2100 9 领用单位",     "T 2400 2100 9 本月结算金额", "T 3850 2100 9 本月出库成本",
                                   "T 5150 2100 9 本月毛利或价差", "T 6650 2100 9 累计结算金额", "T 8100 2100 9 累计出库成本",
                                   "T 9420 2100 9 累计毛利或价差", "L 600 2400 10800 2400"};

// One vertical rule at each of the eight column edges, spanning one table band; vrules(2400, 2800)
// gives the first row's rules.
std::vector<std::string> vrules(double y1, double y2) {
  std::vector<std::string> v;
  for (int x : {600, 2200, 3650, 5100, 6450, 7900, 9350, 10800})
    v.push_back("L " + num(x) + " " + num(y1) + " " + num(x) + " " + num(y2));
  return v;
}

class PrintSummariesTest : public ReportsTest {};

TEST_F(PrintSummariesTest, MonthIssueSummaryItemByItem) {
  // One issue department, named with eight characters; its figures are set in CHB below.
  openMonth({{"A001", "钢板", "", "吨", {}}}, {}, {}, {}, {{1, "一车间甲乙丙丁戊"}},
            {{F::issueSettlement, 300}, {F::issueCost, 250}, {F::priorIssueSettlement, 100}, {F::priorIssueCost, 100}});
  endProgram();
  {
    plat::FileTable t;
    t.open(1, periodFileName("CHB", 2009, 3), ChbRecord::kLength);
    ChbRecord b = t.get<ChbRecord>(1, 1);
    // The department has nothing this month and only prior figures of 80 settled and 90 cost.
    b.issuingMonthSettlement = 0;
    b.issuingMonthCost = 0;
    b.issuingPriorSettlement = 80;
    b.issuingPriorCost = 90;
    t.put(1, 1, b);
  }
  run();
  open(647);
  // A No answer to the confirmation prints nothing; the Yes answer after it prints.
  user->answer(plat::vbNo);
  user->click("qor15.dy2");
  EXPECT_TRUE(printer.jobs().empty());
  user->answer(plat::vbYes);
  user->click("qor15.dy2");
  user->expectMsgBox("确实要打印吗？", "汇总表");
  ASSERT_EQ(printer.jobs().size(), 1u);
  EXPECT_EQ(printer.jobs()[0].pages.size(), 1u);
  // Rows are 400 high, so row bands start at 2400, 2800 and 3200, and text sits 200 below each
  // band's top.
  EXPECT_EQ(qor15().printLineHeight, 400);
  std::vector<std::string> want = {"T 4360 800 16b 本月领用汇总表"};
  const std::string company = plat::trim(program->state().companyName);
  // The company line is only expected when the state holds a name.
  if (!company.empty()) want.push_back("T 680 1600 9 " + company);
  for (const char* s : {"T 4900 1600 9  2009 ", "T 5440 1600 9 年", "T 5620 1600 9  3 ", "T 5890 1600 9 月",
                               "T 9900 1600 9 单位：元", "L 600 1800 10800 1800"})
    want.push_back(s);
  for (const auto& v : vrules(1800, 2400)) want.push_back(v);
  for (const char* s : kIssueHeads) want.push_back(s);
  // Row 1: the department, 8 characters of its name, month columns blank.
  for (const auto& v : vrules(2400, 2800)) want.push_back(v);
  want.push_back("T 640 2600 9 一车间甲乙丙丁戊");
  // Cumulated for the department: 0+80 = 80 settled and 90 cost, margin 80−90 = −10.
  want.push_back("T 6460 2600 9 " + plat::alignRight("80.00", 14));
  want.push_back("T 7910 2600 9 " + plat::alignRight("90.00", 14));
  want.push_back("T 9360 2600 9 " + plat::alignRight("-10.00", 14));
  want.push_back("L 600 2800 10800 2800");
  // Row 2: the rest.
  for (const auto& v : vrules(2800, 3200)) want.push_back(v);
  want.push_back("T 640 3000 9 其他领用");
  // The rest: month 300−0 and 250−0, margin 50. Cumulated (100+300)−80 = 320 and (100+250)−90 =
  // 260, margin 60.
  want.push_back("T 2210 3000 9 " + plat::alignRight("300.00", 14));
  want.push_back("T 3660 3000 9 " + plat::alignRight("250.00", 14));
  // The month margin column is right-aligned in 13 characters at x 5140; the other amount columns
  // use 14.
  want.push_back("T 5140 3000 9 " + plat::alignRight("50.00", 13));
  want.push_back("T 6460 3000 9 " + plat::alignRight("320.00", 14));
  want.push_back("T 7910 3000 9 " + plat::alignRight("260.00", 14));
  want.push_back("T 9360 3000 9 " + plat::alignRight("60.00", 14));
  want.push_back("L 600 3200 10800 3200");
  // The totals band is 500 high, from 3200 to 3700, with its text at 3500.
  for (const auto& v : vrules(3200, 3700)) want.push_back(v);
  // The totals use all-items figures: cumulated 100+300 = 400 and 100+250 = 350, margin 50.
  for (const std::string& s :
       std::vector<std::string>{"T 900 3500 9 合 计", "T 2210 3500 9 " + plat::alignRight("300.00", 14),
                                "T 3660 3500 9 " + plat::alignRight("250.00", 14),
                                "T 5140 3500 9 " + plat::alignRight("50.00", 13),
                                "T 6460 3500 9 " + plat::alignRight("400.00", 14),
                                "T 7910 3500 9 " + plat::alignRight("350.00", 14),
                                "T 9360 3500 9 " + plat::alignRight("50.00", 14), "L 600 3700 10800 3700"})
    want.push_back(s);
  const std::vector<std::string> got = printedItems(printer);
  // The counts are compared first so that a missing or extra item does not hide behind
  // item-by-item mismatches.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << i;
}

TEST_F(PrintSummariesTest, YearSummaryPrintsZeroTotals) {
  // Only March has figures, a sales settlement of 5.
  openMonth({{"A001", "钢板", "", "吨", {}}}, {}, {}, {}, {}, {{F::salesSettlement, 5}});
  open(693);
  user->answer(plat::vbYes);
  user->click("qor15.dy2");
  const std::vector<std::string> got = printedItems(printer);
  EXPECT_EQ(got[0], "T 4360 800 16b 本年销售汇总表");
  // Three month rows (January and February empty labels), totals at row 4.
  EXPECT_NE(std::find(got.begin(), got.end(), "T 640 3400 9      3"), got.end());
  EXPECT_NE(std::find(got.begin(), got.end(), "T 2210 3400 9 " + plat::alignRight("5.00", 14)), got.end());
  // The totals band runs from 3600 to 4100; its text is at 3900 and shows 0.00.
  EXPECT_NE(std::find(got.begin(), got.end(), "T 2210 3900 9 " + plat::alignRight("0.00", 14)), got.end());
  EXPECT_EQ(got.back(), "L 600 4100 10800 4100");
}

// Forty departments and the rest: the table goes on under its column heads on a
// second sheet, with the totals.
TEST_F(PrintSummariesTest, LongSummaryContinuesOnANewSheetWithItsHeads) {
  std::vector<std::pair<int, std::string>> departments;
  // Forty departments plus the rest make 41 rows.
  for (int k = 1; k <= 40; ++k) departments.push_back({k, "部门" + std::to_string(k)});
  openMonth({{"A001", "钢板", "", "吨", {}}}, {}, {}, {}, departments, {{F::issueSettlement, 300}});
  open(647);
  user->answer(plat::vbYes);
  user->click("qor15.dy2");
  ASSERT_EQ(printer.jobs().size(), 1u);
  const auto& pages = printer.jobs()[0].pages;
  ASSERT_EQ(pages.size(), 2u);
  // Checks that every printed item lies inside the sheet.
  expectWithinSheets(printer.jobs()[0]);
  // x 640 is the label column, so these are the row names of each sheet.
  const std::vector<std::string> names[2] = {textsAt(pages[0], 640), textsAt(pages[1], 640)};
  // As many rows as the printable area (A4 less a quarter inch top and bottom,
  // 16118 high) holds: 34.
  ASSERT_EQ(names[0].size(), 34u);
  EXPECT_EQ(names[0].front(), "部门1");
  EXPECT_EQ(names[0].back(), "部门34");
  EXPECT_EQ(names[1],
            (std::vector<std::string>{"部门35", "部门36", "部门37", "部门38", "部门39", "部门40", "其他领用"}));
  // The second sheet opens with the column heads, then the rows from the table's top.
  const std::vector<std::string> second = pageItems(pages[1]);
  // The second sheet has no title, company or date lines; it begins with the rule above the column
  // heads.
  std::vector<std::string> want = {"L 600 1800 10800 1800"};
  for (const auto& v : vrules(1800, 2400)) want.push_back(v);
  for (const char* s : kIssueHeads) want.push_back(s);
  for (const auto& v : vrules(2400, 2800)) want.push_back(v);
  want.push_back("T 640 2600 9 部门35    ");  // first 8 characters as stored
  ASSERT_GE(second.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(second[i], want[i]) << i;
  // Totals after the seventh row of the sheet.
  EXPECT_NE(std::find(second.begin(), second.end(), "T 900 5500 9 合 计"), second.end());
  EXPECT_EQ(second.back(), "L 600 5700 10800 5700");
}

}  // namespace
}  // namespace inventory_reports
