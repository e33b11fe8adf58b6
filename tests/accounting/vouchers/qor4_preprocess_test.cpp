// 凭证预处理: the next month's chart built in advance, the accounting side moved to it
// for the rest of the run without a new period in lbfs, vouchers entered into the
// next month, and what the exit and the later close make of them.
#include "accounting/vouchers/qor4_fixture.h"

#include "platform/dialogs.h"
#include "support/kill_points.h"
#include "support/no_data_file.h"

namespace {

class Qor4PreprocessTest : public Qor4Test {
 protected:
  void SetUp() override {
    Qor4Test::SetUp();
    // March as posted: its closing balances are what pre-processing carries.
    std::vector<ZhRecord> chart = smallChart();
    chart[0] = withClosing(withPrior(withOpening(chart[0], 500, 0), 40, 0), 500, 0);  // 1001
    chart[7] = withClosing(withOpening(chart[7], 0, 500), 0, 500);                    // 2202
    chart[9] = withClosing(withOpening(chart[9], 30, 0), 30, 0);    // 660201
    chart[10] = withClosing(withOpening(chart[10], 0, 30), 0, 30);  // 660202: 6602 at zero
    installChart(chart);
    setSingleNumber(8);
  }
  void preprocess() {
    user->answer(plat::vbYes);
    menu("cd263");
  }
};

// A run killed under pre-processing never reached the exit that drops the chart built
// in advance: the next start does, and keeps the lines entered in advance, which the
// next pre-processing finds again.
TEST_F(Qor4PreprocessTest, AKilledRunLeavesNoChartBuiltInAdvance) {
  run();
  preprocess();
  menu("cd21");
  begin("2");
  line("预", "1001", "25");
  line("预", "2202", "", "25");
  save();
  user->click("qor4.an3");
  ASSERT_TRUE(plat::fileExists(kZh4));
  const std::string lines = fileBytes(kPz4);
  const std::string march = fileBytes(kZh3);
  endProgram();  // killed

  run();
  EXPECT_FALSE(plat::fileExists(kZh4));
  EXPECT_EQ(fileBytes(kPz4), lines);
  EXPECT_EQ(fileBytes(kZh3), march);
  EXPECT_EQ(state().accountingMonth, 3);
  preprocess();
  EXPECT_EQ(state().nextVoucherRecord, 3);
  EXPECT_EQ(readChart(kZh4)[0].openingDebit, 500);
  EXPECT_EQ(readChart(kZh4)[0].closingDebit, 525);
}

// Lines entered in advance in an earlier run that lbfs counts, their file gone since
// the start (which asks of it when it is gone before): pre-processing would work on an
// empty voucher file made in its place. It is refused naming the file, and nothing is
// built or written.
TEST_F(Qor4PreprocessTest, LinesEnteredInAdvanceWhoseFileIsGoneRefuseIt) {
  for (int r : {1, 2, 3}) putRecord(kPz4, r, voucherLine("1001", 1, 0));
  auto april = readRecord<LbfsRecord>(kLbfs, 2);
  april.nextVoucherRecord = 4;
  putRecord(kLbfs, 2, april);
  run();
  ASSERT_TRUE(plat::deleteFile(kPz4));
  const DataFolder before = dataFolder();
  EXPECT_EQ(fileErrorOf([&] { preprocess(); }),
            "无法打开“财务数据库\\PZ2009.4”：文件不见了，但账簿中记有其中的 3 条记录，请从备份中恢复这个文件");
  EXPECT_EQ(differingFiles(before, dataFolder()), "");
  EXPECT_FALSE(plat::fileExists(kZh4));
  EXPECT_FALSE(plat::fileExists(kPz4));
}

TEST_F(Qor4PreprocessTest, TheNextMonthIsWorkedOnWithoutANewPeriod) {
  const std::string lbfs1 = recordBytes(kLbfs, LbfsRecord::kLength, 1);
  run();
  preprocess();
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(state().preprocessingMode, -1);
  EXPECT_EQ(state().accountingPeriod, 2);
  EXPECT_EQ(state().latestAccountingPeriod, 1);
  EXPECT_EQ(state().accountingMonth, 4);
  EXPECT_EQ(state().zhPath, kZh4);
  EXPECT_EQ(state().files.path(kFilePZ), kPz4);
  EXPECT_EQ(state().hgPath, kHg3);
  EXPECT_EQ(state().cbPath, "财务数据库\\CB2009.3");
  EXPECT_EQ(state().nextVoucherRecord, 1);
  // March had no lines: its voucher file is gone. lbfs changes only in the numbering.
  EXPECT_FALSE(plat::fileExists(kPz3));
  auto expected = LbfsRecord::decode(lbfs1);
  expected.voucherNumberCounter = 0;
  EXPECT_EQ(recordBytes(kLbfs, LbfsRecord::kLength, 1), expected.encode());
  EXPECT_EQ(lbfs(2).periodMonth, 0);

  // April's chart from March's closing; the zero 6602 keeps its accounts' balances.
  const auto april = readChart(kZh4);
  ASSERT_EQ(april.size(), 11u);
  EXPECT_EQ(april[0].openingDebit, 500);
  EXPECT_EQ(april[0].priorMonthsDebit, 40);
  EXPECT_EQ(april[9].openingDebit, 30);
  EXPECT_EQ(april[10].openingCredit, 30);

  // Vouchers go into April.
  menu("cd21");
  EXPECT_EQ(user->text("qor4.bq3"), "4");
  begin("2");
  EXPECT_EQ(user->text("qor4.wb3"), "1");  // numbering started again
  line("预", "1001", "25");
  line("预", "2202", "", "25");
  save();
  EXPECT_EQ(lbfs(2).nextVoucherRecord, 3);
  EXPECT_EQ(pz(kPz4).size(), 2u);
  EXPECT_EQ(pz(kPz4)[0].voucherMonth, 4);
  user->click("qor4.an3");
  EXPECT_EQ(readChart(kZh4)[0].closingDebit, 525);
  EXPECT_EQ(lbfs(1).voucherNumberCounter, 2);

  // The exit drops the chart built in advance and keeps the lines.
  exitProgram();
  EXPECT_FALSE(plat::fileExists(kZh4));
  EXPECT_TRUE(plat::fileExists(kPz4));

  // The next run is on March again; its close finds April's lines and posts them.
  run();
  EXPECT_EQ(state().accountingMonth, 3);
  menu("cd16");
  enter("qor2.ww1", "");
  user->answer(plat::vbYes);
  user->mouseMove("qor4.fm2");
  EXPECT_EQ(state().accountingMonth, 4);
  EXPECT_EQ(state().nextVoucherRecord, 3);
  EXPECT_EQ(lbfs(1).voucherNumberCounter, 2);  // not reset: April has lines
  const auto closed = readChart(kZh4);
  EXPECT_EQ(closed[0].closingDebit, 525);
  // The close clears the zero expense account that pre-processing kept.
  EXPECT_EQ(closed[9].openingDebit, 0);
}

TEST_F(Qor4PreprocessTest, DecemberIsFollowedByJanuary) {
  endProgram();
  plat::deleteFolder("财务数据库");
  startedBooks("2009.12");
  auto chart = smallChart();
  chart[0] = withClosing(withPrior(withOpening(chart[0], 9, 0), 100, 100), 9, 0);
  installChart(chart, "财务数据库\\ZH2009.12");
  run();
  preprocess();
  EXPECT_EQ(state().accountingYear, 2010);
  EXPECT_EQ(state().accountingMonth, 1);
  const auto january = readChart("财务数据库\\ZH2010.1");
  EXPECT_EQ(january[0].openingDebit, 9);
  EXPECT_EQ(january[0].priorMonthsDebit, 0);
  EXPECT_EQ(january[0].priorMonthsCredit, 0);
}

TEST_F(Qor4PreprocessTest, LinesOfTheMonthKeepItsVoucherFileAndAdvanceLinesKeepTheNumbers) {
  installVoucherLines({voucherLine("1001", 5, 0), voucherLine("2202", 0, 5)});
  auto chart = readChart();
  chart[0] = withClosing(chart[0], 505, 0);
  chart[7] = withClosing(chart[7], 0, 505);
  installChart(chart);
  auto first = lbfs(1);
  first.voucherNumberCounter = 3;
  putRecord(kLbfs, 1, first);
  auto period2 = lbfs(2);
  period2.nextVoucherRecord = 3;
  putRecord(kLbfs, 2, period2);
  putRecord(kPz4, 1, voucherLine("1001", 7, 0));
  putRecord(kPz4, 2, voucherLine("2202", 0, 7));
  run();
  preprocess();
  EXPECT_TRUE(plat::fileExists(kPz3));
  EXPECT_EQ(state().nextVoucherRecord, 3);
  EXPECT_EQ(lbfs(1).voucherNumberCounter, 3);
  // March's closing (505) plus April's lines posted at once.
  EXPECT_EQ(readChart(kZh4)[0].openingDebit, 505);
  EXPECT_EQ(readChart(kZh4)[0].closingDebit, 512);
}

// Pre-processing resets the categories' last numbers and builds the next month's
// chart: killed at any of its writes, every number is reset or none.
TEST_F(Qor4PreprocessTest, PreprocessingIsWholeAtEveryKillPoint) {
  endProgram();
  KillPointCase c = killPointCase();
  c.lead = [&] { run(); };
  c.command = [&] { preprocess(); };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 2);
}

}  // namespace
