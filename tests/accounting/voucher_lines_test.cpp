// The voucher lines a chart or management code is held by: the open month's file and
// the neighbouring month's, found through the lbfs count of that period.
#include <gtest/gtest.h>

#include "accounting/voucher_lines.h"
#include "accounting_fixture.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

class VoucherLinesTest : public ::testing::Test {
 protected:
  VoucherLinesTest() : cwd(dir.path()) {
    plat::createFolder("财务数据库");
    m.files.open(kFileLbfs, kLbfs, LbfsRecord::kLength);
  }
  ~VoucherLinesTest() override { m.files.closeAll(); }
  void lines(const std::string& path, int period, const std::vector<PzRecord>& records) {
    for (size_t i = 0; i < records.size(); ++i) putRecord(path, static_cast<int>(i + 1), records[i]);
    auto r = m.files.get<LbfsRecord>(kFileLbfs, period);
    r.nextVoucherRecord = static_cast<std::int16_t>(records.size() + 1);
    m.files.put(kFileLbfs, period, r);
  }
  bool uses(const std::string& code) {
    return anyVoucherLine(m, [&](const PzRecord& p) { return plat::trim(p.accountCode) == code; });
  }
  TempDir dir;
  CurrentDir cwd;
  Module1 m;
};

TEST_F(VoucherLinesTest, TheOpenMonthAndTheLinesEnteredInAdvance) {
  // March is the latest month; April's lines were entered by pre-processing.
  lines(kPz3, 1, {voucherLine("1001", 1, 0), voucherLine("", 0, 0)});
  lines(kPz4, 2, {voucherLine("1122", 1, 0)});
  m.files.open(kFilePZ, kPz3, PzRecord::kLength);
  m.accountingYear = 2009;
  m.accountingMonth = 3;
  m.accountingPeriod = 1;
  m.nextVoucherRecord = 3;
  EXPECT_TRUE(uses("1001"));
  EXPECT_TRUE(uses("1122"));
  EXPECT_FALSE(uses("2202"));
  EXPECT_FALSE(uses(""));  // a blanked line holds nothing
  EXPECT_FALSE(m.files.isOpen(kFileScratch10));
  // A past month has its own later chart: April's lines are not its concern.
  m.accountingHistoryMode = -1;
  EXPECT_FALSE(uses("1122"));
}

TEST_F(VoucherLinesTest, UnderPreprocessingTheMonthItStartedFrom) {
  lines(kPz3, 1, {voucherLine("2202", 0, 1)});
  lines(kPz4, 2, {voucherLine("1001", 1, 0)});
  m.files.open(kFilePZ, kPz4, PzRecord::kLength);
  m.preprocessingMode = -1;
  m.accountingYear = 2009;
  m.accountingMonth = 4;
  m.accountingPeriod = 2;
  m.nextVoucherRecord = 2;
  EXPECT_TRUE(uses("1001"));
  EXPECT_TRUE(uses("2202"));
  EXPECT_FALSE(uses("1122"));
}

}  // namespace
