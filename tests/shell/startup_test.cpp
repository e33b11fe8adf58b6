// The start-up load of the main window: settings, the latest month of every module
// with its counters, first periods made where a module has none, and the purge of
// history beyond the retention years.
#include <gtest/gtest.h>

#include "data/records.h"
#include "platform/files.h"
#include "shell_fixture.h"

namespace {

class StartupTest : public ShellTest {
 protected:
  // Starts the program and logs in with the default password, as a user does at each start.
  void run() {
    startProgram();
    ASSERT_TRUE(login());
  }
  static std::string lbfsPath() { return "财务数据库\\lbfs"; }
};

// The program is started but not logged in, so the test can damage lbfs record 2 before the
// start-up load reads it.
TEST_F(StartupTest, BooksNotStartedOpenOnlyLbfsAndWriteRecordTwo) {
  startProgram();
  auto r2 = readRecord<LbfsRecord>(lbfsPath(), 2);
  r2.nextListRecord = 0;
  putRecord(lbfsPath(), 2, r2);
  ASSERT_TRUE(login());
  EXPECT_EQ(qor2().booksState, 99);
  // Before the books are started, only file 3 (lbfs) is open.
  for (int n : {1, 2, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14}) EXPECT_FALSE(state().files.isOpen(n)) << n;
  EXPECT_TRUE(state().files.isOpen(3));
  EXPECT_EQ(sizeOf(lbfsPath()), 288);
  // The load writes record 2 back with its own settings, 4 and 2, even though the count was zeroed
  // above.
  EXPECT_EQ(readRecord<LbfsRecord>(lbfsPath(), 2).settingValue, 4);
  EXPECT_EQ(readRecord<LbfsRecord>(lbfsPath(), 2).nextListRecord, 2);
  EXPECT_EQ(state().nextCommonSummary, 2);
  EXPECT_EQ(state().nextVoucherCategory, 1);
  EXPECT_EQ(state().accountingYear, 0);
  // With no stored values, the browse period and accounting retention default to 10 years and the
  // other modules to 5.
  EXPECT_EQ(state().browseYears, 10);
  EXPECT_EQ(state().accountingRetentionYears, 10);
  EXPECT_EQ(state().assetRetentionYears, 5);
  EXPECT_EQ(state().inventoryRetentionYears, 5);
  EXPECT_EQ(state().payrollRetentionYears, 5);
  EXPECT_EQ(dataFiles(), (std::vector<std::string>{".lock", "lbfs"}));
}

TEST_F(StartupTest, StoredSettingsAndCountsAreLoaded) {
  // Three periods from January 2009 make March 2009, period 3, the latest month that the load must
  // pick.
  writeBooks(2009, 1, 3);
  auto r1 = readRecord<LbfsRecord>(lbfsPath(), 1);
  r1.nextListRecord = 4;
  r1.companyOrSummary = "某公司";
  putRecord(lbfsPath(), 1, r1);
  auto r2 = readRecord<LbfsRecord>(lbfsPath(), 2);
  r2.nextListRecord = 7;
  r2.settingValue = 6;
  putRecord(lbfsPath(), 2, r2);
  // Records 3 to 7 of lbfs hold 2, 12, 6, 7 and 8. These come back below as the browse years and
  // the four modules' retention years, in that order.
  for (auto [n, v] : {std::pair{3, 2}, {4, 12}, {5, 6}, {6, 7}, {7, 8}}) {
    auto r = readRecord<LbfsRecord>(lbfsPath(), n);
    r.settingValue = static_cast<std::int16_t>(v);
    putRecord(lbfsPath(), n, r);
  }
  auto l2 = readRecord<LpfsRecord>("财务数据库\\lpfs", 2);
  // A -1 here in lpfs and gxfs comes back as the inventory and payroll pending flags.
  l2.latestPeriodOrPending = -1;
  putRecord("财务数据库\\lpfs", 2, l2);
  auto x2 = readRecord<GxfsRecord>("财务数据库\\gxfs", 2);
  x2.latestPeriodOrPending = -1;
  putRecord("财务数据库\\gxfs", 2, x2);
  run();

  const Module1& m = state();
  EXPECT_EQ(qor2().booksState, 0);
  EXPECT_EQ(m.companyName, "某公司" + std::string(13, ' '));
  EXPECT_EQ(m.nextVoucherCategory, 4);
  EXPECT_EQ(m.nextCommonSummary, 7);
  EXPECT_EQ(readRecord<LbfsRecord>(lbfsPath(), 2).settingValue, 4);
  EXPECT_EQ(m.level1CodeLength, 4);
  EXPECT_EQ(m.browseYears, 2);
  EXPECT_EQ(m.accountingRetentionYears, 12);
  EXPECT_EQ(m.assetRetentionYears, 6);
  EXPECT_EQ(m.inventoryRetentionYears, 7);
  EXPECT_EQ(m.payrollRetentionYears, 8);
  for (std::int16_t p : {m.accountingPeriod, m.latestAccountingPeriod, m.assetPeriod, m.latestAssetPeriod,
                         m.inventoryPeriod, m.latestInventoryPeriod, m.payrollPeriod, m.latestPayrollPeriod})
    EXPECT_EQ(p, 3);
  EXPECT_EQ(m.accountingMonth, 3);
  EXPECT_EQ(m.assetMonth, 3);
  EXPECT_EQ(m.inventoryMonth, 3);
  EXPECT_EQ(m.payrollMonth, 3);
  // writeBooks stores counts such as 2 accounts and 1 voucher line, and the load turns each into
  // the next free record: 3 and 2. Lists that writeBooks leaves empty start at 1.
  EXPECT_EQ(m.nextAccountRecord, 3);
  EXPECT_EQ(m.nextVoucherRecord, 2);
  EXPECT_EQ(m.nextManagementUnit, 2);
  EXPECT_EQ(m.nextManagementItem, 1);
  EXPECT_EQ(m.nextAssetRecord, 2);
  EXPECT_EQ(m.nextAssetCategory, 2);
  EXPECT_EQ(m.nextAssetDepartment, 2);
  EXPECT_EQ(m.nextItemRecord, 2);
  EXPECT_EQ(m.nextDocumentLineRecord, 2);
  EXPECT_EQ(m.nextInventoryCategory, 2);
  EXPECT_EQ(m.nextIssuingDepartment, 1);
  EXPECT_EQ(m.nextSellingDepartment, 1);
  EXPECT_EQ(m.nextPayrollNode, 2);
  EXPECT_EQ(m.inventoryProcessingPending, -1);
  EXPECT_EQ(m.payrollComputationPending, -1);
  for (std::int16_t f : {m.assetPasswordAccepted, m.inventoryPasswordAccepted, m.payrollPasswordAccepted,
                         m.accountingHistoryMode, m.assetHistoryMode, m.inventoryHistoryMode,
                         m.payrollHistoryMode, m.preprocessingMode, m.continuousMonthsMode,
                         m.monthsAfterSelected})
    EXPECT_EQ(f, 0);
  EXPECT_EQ(m.files.path(1), "财务数据库\\ZH2009.3");
  EXPECT_EQ(m.files.path(12), "财务数据库\\GX2009.3");
}

TEST_F(StartupTest, ModulesWithoutAPeriodStartAtTheAccountingMonth) {
  // Two periods from May 2011 make June 2011 the accounting month that the unused modules must
  // adopt as their first period.
  writeBooks(2011, 5, 2);
  // Fixed assets and payroll never used: no settings file and no month file.
  for (const char* name : {"gzfy", "gxfs", "GZC2011.5", "GZC2011.6", "GX2011.5", "GX2011.6"})
    ASSERT_TRUE(plat::deleteFile(std::string("财务数据库\\") + name)) << name;
  run();
  EXPECT_EQ(state().assetYear, 2011);
  EXPECT_EQ(state().assetMonth, 6);
  EXPECT_EQ(state().assetPeriod, 1);
  const auto g = readRecord<GzfyRecord>("财务数据库\\gzfy", 1);
  EXPECT_EQ(g.periodYear, 2011);
  EXPECT_EQ(g.periodMonth, 6);
  EXPECT_EQ(g.latestPeriod, 1);
  EXPECT_EQ(g.password, "      ");
  // One 98-byte record: the new gzfy holds only the first period.
  EXPECT_EQ(sizeOf("财务数据库\\gzfy"), 98);
  // The payroll module gets its first period and, with it, the item template.
  EXPECT_EQ(qor2().payrollTemplatePending, -2);
  EXPECT_EQ(state().payrollMonth, 6);
  // 81 slots of 757 bytes: the full item template for the new payroll month.
  EXPECT_EQ(sizeOf("财务数据库\\GX2011.6"), 81 * 757);
  EXPECT_EQ(readRecord<GxRecord>("财务数据库\\GX2011.6", 1).slotName, "基本工资");
  EXPECT_EQ(readRecord<GxRecord>("财务数据库\\GX2011.6", 81).slotValue, 2000);
  EXPECT_EQ(sizeOf("财务数据库\\gxfs"), 73);
  // The next start finds gxfs and writes no template again.
  exitProgram();
  // Slot 1 is renamed before the next start, so a rewritten template would show up as the default
  // name again.
  auto gx1 = readRecord<GxRecord>("财务数据库\\GX2011.6", 1);
  gx1.slotName = "岗位工资";
  putRecord("财务数据库\\GX2011.6", 1, gx1);
  run();
  EXPECT_EQ(qor2().payrollTemplatePending, 0);
  EXPECT_EQ(readRecord<GxRecord>("财务数据库\\GX2011.6", 1).slotName, "岗位工资");
}

// Books started in January 2009 with 133 monthly periods: the run starts in January
// 2020. Accounting keeps 10 years, the other modules 5.
TEST_F(StartupTest, PurgeDeletesTheMonthsBeyondTheRetentionYears) {
  // Period 133 is January 2009 plus 132 months, which is January 2020. With 10 years of
  // accounting, periods 1 to 12 (2009) are purged; with 5 years, the other modules lose periods 1
  // to 72 (2009 to 2014).
  writeBooks(2009, 1, 133);
  // Period 2's chart was deleted already: its counter stays as it is.
  plat::deleteFile(monthFile("ZH", periodMonth(2009, 1, 2)));
  // A byte copy of every settings record, taken before the load, so the expected records can be
  // derived from them field by field.
  std::vector<std::string> before[5];
  const char* settings[] = {"lbfs", "gzfy", "lpfs", "gxfs"};
  const int lengths[] = {144, 98, 16, 73};
  for (int s = 0; s < 4; ++s)
    for (int k = 1; k <= 133; ++k)
      before[s].push_back(recordBytes(std::string("财务数据库\\") + settings[s], lengths[s], k));
  run();

  ASSERT_EQ(state().accountingYear, 2020);
  ASSERT_EQ(state().accountingMonth, 1);
  for (int k = 1; k <= 133; ++k) {
    SCOPED_TRACE(k);
    const auto ym = periodMonth(2009, 1, k);
    const bool accountingGone = k <= 12;  // the year 2009; period 13 is January 2010
    const bool othersGone = k <= 72;      // 2009 to 2014
    for (const char* p : {"PZ", "CB", "HG"}) EXPECT_EQ(exists(monthFile(p, ym)), !accountingGone) << p;
    if (k != 2) {
      EXPECT_EQ(exists(monthFile("ZH", ym)), !accountingGone);
    }
    for (const char* p : {"GZC", "CHM", "CHD", "CHB", "GX"}) EXPECT_EQ(exists(monthFile(p, ym)), !othersGone) << p;

    LbfsRecord l = LbfsRecord::decode(before[0][static_cast<size_t>(k - 1)]);
    if (accountingGone) {
      // A purged month has its stored counts zeroed. Period 2 keeps its account count, because its
      // chart file was already gone.
      if (k != 2) l.nextAccountRecord = 0;
      l.nextVoucherRecord = 0;
    }
    if (k == 2) {  // the load's own settings in record 2
      l.settingValue = 4;
      l.nextListRecord = 2;
    }
    EXPECT_EQ(recordBytes("财务数据库\\lbfs", 144, k), l.encode());

    GzfyRecord g = GzfyRecord::decode(before[1][static_cast<size_t>(k - 1)]);
    if (othersGone) g.nextAssetRecord = 0;
    EXPECT_EQ(recordBytes("财务数据库\\gzfy", 98, k), g.encode());
    LpfsRecord i = LpfsRecord::decode(before[2][static_cast<size_t>(k - 1)]);
    if (othersGone) i.nextItemRecord = i.nextLineRecord = 0;
    EXPECT_EQ(recordBytes("财务数据库\\lpfs", 16, k), i.encode());
    GxfsRecord x = GxfsRecord::decode(before[3][static_cast<size_t>(k - 1)]);
    if (othersGone) x.nextNodeRecord = 0;
    EXPECT_EQ(recordBytes("财务数据库\\gxfs", 73, k), x.encode());
  }
  // Record 2's account count, 3 from writeBooks, survives both the purge and the load's rewrite of
  // that record.
  EXPECT_EQ(readRecord<LbfsRecord>("财务数据库\\lbfs", 2).nextAccountRecord, 3);
}

TEST_F(StartupTest, PurgeNeedsBothTheDistanceAndTheYear) {
  // Period 125 is May 2019: 2009 is not older than 2019 - 10, so accounting keeps
  // everything; the other modules lose 2009 to 2013.
  writeBooks(2009, 1, 125);
  run();
  for (int k = 1; k <= 125; ++k) {
    const auto ym = periodMonth(2009, 1, k);
    EXPECT_TRUE(exists(monthFile("ZH", ym))) << k;
    EXPECT_TRUE(exists(monthFile("PZ", ym))) << k;
    // With 5 years, periods 1 to 60 (2009 to 2013) are purged. Period 61, January 2014, stays
    // because 2014 is not older than 2019 - 5.
    EXPECT_EQ(exists(monthFile("GZC", ym)), k > 60) << k;
    EXPECT_EQ(exists(monthFile("GX", ym)), k > 60) << k;
  }
}

TEST_F(StartupTest, ShorterRetentionPurgesMoreAtTheNextStart) {
  // After the first start, nothing is purged with the default retention.
  writeBooks(2009, 1, 40);  // the latest is April 2012
  run();
  for (int k = 1; k <= 40; ++k) EXPECT_TRUE(exists(monthFile("ZH", periodMonth(2009, 1, k))));
  // The settings screen sets the accounting retention field to 1 and the fixed-asset field to 2.
  // After the confirmation and save, the next start uses these shorter retentions.
  user->menu("qor2.cd156");
  user->retype("qor2.li11", "1");
  user->retype("qor2.li12", "2");
  user->answer(plat::vbYes);
  user->click("qor2.an4");
  exitProgram();
  run();
  // Accounting: periods 1 to 28 are 12 or more back; 2009 and 2010 are older than 2011.
  for (int k = 1; k <= 40; ++k) {
    const auto ym = periodMonth(2009, 1, k);
    EXPECT_EQ(exists(monthFile("ZH", ym)), ym.first >= 2011) << k;
    // Fixed assets, 2 years: periods up to 16, and years before 2010.
    EXPECT_EQ(exists(monthFile("GZC", ym)), ym.first >= 2010) << k;
    // Inventory keeps its default 5 years, so nothing of it goes.
    EXPECT_TRUE(exists(monthFile("CHM", ym))) << k;
  }
}

TEST_F(StartupTest, RetentionReadFromADamagedFileNeverReachesTheSelectedMonth) {
  writeBooks(2009, 1, 30);
  auto r = readRecord<LbfsRecord>(lbfsPath(), 4);
  // Record 4 holds the accounting retention years. With -3 stored there, the load must still leave
  // all thirty months of accounting in place.
  r.settingValue = -3;
  putRecord(lbfsPath(), 4, r);
  run();
  for (int k = 1; k <= 30; ++k) EXPECT_TRUE(exists(monthFile("ZH", periodMonth(2009, 1, k)))) << k;
}

}  // namespace
