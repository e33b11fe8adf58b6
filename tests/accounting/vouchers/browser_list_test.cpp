// The voucher browser's list: one entry per voucher with its first two lines as the
// debit and credit pair, the order by category and number, the pages of 22 rows, and
// what the two commands show around it.
#include <gtest/gtest.h>

#include "browser_fixture.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

const std::string kNoCategory = padded("", 8);
const std::string kNoAuditor = padded("", 8);
// The company name as the main window keeps it: the first 16 characters of the field.
const std::string kCompany = plat::left(padded("测试公司", 32), 16);

TEST_F(BrowserTest, ListShowsEachVoucherWithItsDebitAndCreditPair) {
  browse(join({
      // Debit first, credit second: the first line is the debit side.
      voucher("", 2, {{"1001", 50, 0}, {"100201", 0, 50}}),
      // Credit first: the second line is the debit side.
      voucher("", 1, {{"1122", 0, 80, "甲公司"}, {"660201", 80, 0}}),
      // Two debits and a credit: the second debit, and the first line's credit of 0.
      voucher("", 3, {{"1001", 50, 0}, {"10020201", 50, 0}, {"2202", 0, 100}}),
      // Month 0 is the working month; grouping in the amounts.
      voucher("", 4, {{"1001", 1234567.8, 0}, {"2202", 0, 1234567.8}}, 28, 0),
      voucher("", 5, {{"1001", 7, 0}, {"2202", 0, 7}}, 31, 2),
  }));
  const Rows expected = {
      {"3", "5", kNoCategory, "1", padded("第1号摘要1", 28), "660201  管理费用-办公费",
       a14("80.00"), "1122    应收账款", a14("80.00"), "2", kNoAuditor},
      {"3", "5", kNoCategory, "2", padded("第2号摘要1", 28), "1001    库存现金", a14("50.00"),
       "100201  银行存款-工商银", a14("50.00"), "2", kNoAuditor},
      {"3", "5", kNoCategory, "3", padded("第3号摘要1", 28), "10020201银行存款-建设银",
       a14("50.00"), "1001    库存现金", a14("0.00"), "3", kNoAuditor},
      {"3", "28", kNoCategory, "4", padded("第4号摘要1", 28), "1001    库存现金",
       a14("1,234,567.80"), "2202    应付账款", a14("1,234,567.80"), "2", kNoAuditor},
      {"2", "31", kNoCategory, "5", padded("第5号摘要1", 28), "1001    库存现金", a14("7.00"),
       "2202    应付账款", a14("7.00"), "2", kNoAuditor},
  };
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(listRow(r), expected[static_cast<size_t>(r - 1)]) << r;
  for (int r = 6; r <= 22; ++r)
    EXPECT_EQ(listRow(r), std::vector<std::string>(11, "")) << "row " << r << " stays empty";
  const auto& gd = user->get<plat::ScrollBar>("qor8.gd");
  EXPECT_EQ(gd.min(), 22);
  EXPECT_EQ(gd.value(), 22);
  EXPECT_EQ(gd.max(), 22);
  EXPECT_EQ(qor8().nextListEntry, 6);
}

TEST_F(BrowserTest, BrowseFormShowsTheHintAndNoAuditControls) {
  browse(voucher("", 1, {{"1001", 1, 0}, {"2202", 0, 1}}));
  EXPECT_EQ(user->caption("qor8.Label14"), " 记账凭证情况表");
  EXPECT_EQ(user->caption("qor8.wq1"), kCompany);
  EXPECT_EQ(user->caption("qor8.wq2"), "2009");
  EXPECT_EQ(user->caption("qor8.wq3"), "3");
  EXPECT_EQ(user->caption("qor8.bq12"), "(点击编号查阅凭证)");
  EXPECT_TRUE(user->visible("qor8.fm1"));
  open(1);
  EXPECT_EQ(user->caption("qor8.bq22"), kCompany);
  EXPECT_FALSE(user->visible("qor8.an6"));
  EXPECT_FALSE(user->visible("qor8.bb22"));
  EXPECT_FALSE(user->get<plat::TextBox>("qor8.ww41").enabled());
  EXPECT_TRUE(user->visible("qor8.an5"));
  EXPECT_TRUE(user->visible("qor8.an1"));
}

TEST_F(BrowserTest, AuditFormShowsItsHintAndTheAuditControls) {
  audit(voucher("", 1, {{"1001", 1, 0}, {"2202", 0, 1}}));
  EXPECT_EQ(user->caption("qor8.bq12"), "(点击编号审核凭证)");
  open(1);
  EXPECT_TRUE(user->visible("qor8.an6"));
  EXPECT_EQ(user->caption("qor8.an6"), "审核确认");
  EXPECT_TRUE(user->visible("qor8.bb22"));
  EXPECT_EQ(user->caption("qor8.bb22"),
            "输入审核人姓名点击“审核确认”完成审核删除审核人姓名点击“审核确认”取消审核");
  EXPECT_TRUE(user->get<plat::TextBox>("qor8.ww41").enabled());
  EXPECT_EQ(user->get<plat::TextBox>("qor8.ww41").maxLength(), 6);

  // Leaving and browsing under 35 puts the audit controls away again.
  user->click("qor8.an2");
  user->click("qor8.an4");
  menu("cd35");
  EXPECT_EQ(user->caption("qor8.bq12"), "(点击编号查阅凭证)");
  open(1);
  EXPECT_FALSE(user->visible("qor8.an6"));
  EXPECT_FALSE(user->get<plat::TextBox>("qor8.ww41").enabled());
}

// (category as listed, number) of the rows shown.
std::vector<std::pair<std::string, std::string>> categoriesAndNumbers(UserDriver& user, int n) {
  std::vector<std::pair<std::string, std::string>> out;
  for (int r = 1; r <= n; ++r)
    out.emplace_back(plat::trim(user.caption("qor8.bq3(" + std::to_string(r) + ")")),
                     user.text("qor8.wb" + std::to_string(r)));
  return out;
}

TEST_F(BrowserTest, CategoriesOrderTheListThenUnlistedCategoriesByNumber) {
  setCategories({"记", "收"});
  const std::vector<Line> pair = {{"1001", 10, 0}, {"2202", 0, 10}};
  browse(join({voucher("收", 1, pair), voucher("记", 2, pair), voucher("付", 2, pair),
               voucher("记", 1, pair), voucher("", 1, pair), voucher("付", 1, pair)}));
  using P = std::pair<std::string, std::string>;
  EXPECT_EQ(categoriesAndNumbers(*user, 6),
            (std::vector<P>{{"记", "1"}, {"记", "2"}, {"收", "1"}, {"", "1"}, {"付", "1"},
                            {"付", "2"}}));
  EXPECT_EQ(user->caption("qor8.bq3(1)"), padded("记", 8)) << "the category as stored";
}

TEST_F(BrowserTest, WithoutCategoriesEqualNumbersKeepTheirFileOrder) {
  const std::vector<Line> pair = {{"1001", 10, 0}, {"2202", 0, 10}};
  browse(join({voucher("记", 2, pair), voucher("收", 1, pair), voucher("记", 1, pair)}));
  using P = std::pair<std::string, std::string>;
  EXPECT_EQ(categoriesAndNumbers(*user, 3),
            (std::vector<P>{{"收", "1"}, {"记", "1"}, {"记", "2"}}));
}

TEST_F(BrowserTest, LinesAgreeingInTheirFirstThreeCategoryCharactersAreOneVoucher) {
  browse(join({voucher("转账凭证", 1, {{"1001", 10, 0}}), voucher("转账凭单", 1, {{"2202", 0, 10}})}));
  EXPECT_EQ(qor8().nextListEntry, 2);
  EXPECT_EQ(listRow(1)[9], "2");
}

class BrowserPagesTest : public BrowserTest, public ::testing::WithParamInterface<int> {};

TEST_P(BrowserPagesTest, TheBarPagesThroughTheEntries) {
  const int n = GetParam();
  std::vector<PzRecord> lines;
  for (int v = n; v >= 1; --v)
    for (const PzRecord& p : voucher("", v, {{"1001", v * 1.0, 0}, {"2202", 0, v * 1.0}})) lines.push_back(p);
  browse(lines);
  auto& gd = user->get<plat::ScrollBar>("qor8.gd");
  EXPECT_EQ(gd.max(), n > 22 ? n : 22);
  std::vector<std::string> firstPage;
  for (int r = 1; r <= 22; ++r) firstPage.push_back(std::to_string(r));
  EXPECT_EQ(numberBoxes(), firstPage);
  if (n <= 22) return;

  user->scroll("qor8.gd", n);
  std::vector<std::string> lastPage;
  for (int r = n - 21; r <= n; ++r) lastPage.push_back(std::to_string(r));
  EXPECT_EQ(numberBoxes(), lastPage);
  EXPECT_EQ(listRow(1)[6], a14(std::to_string(n - 21) + ".00"));
  EXPECT_EQ(listRow(22)[6], a14(std::to_string(n) + ".00"));
}

INSTANTIATE_TEST_SUITE_P(Entries, BrowserPagesTest, ::testing::Values(22, 23, 30));

// Lines a deletion blanked, left by a run that ended before the voucher window took
// them out: the start takes them out, and the list holds only the vouchers.
TEST_F(BrowserTest, OneLineVoucherIsListedFromItsLineAndDeletedLinesAreGone) {
  PzRecord deleted;  // a blanked line, as a deletion leaves it until compaction
  deleted.voucherCategory = "";
  deleted.summary = "";
  deleted.accountCode = "";
  browse(join({voucher("", 2, {{"1002", 30, 0}, {"9999", 0, 30}}),  // not leaves of the chart
               voucher("", 1, {{"2202", 0, 100}}), {deleted, deleted}}));
  EXPECT_EQ(readRecord<LbfsRecord>(kLbfs, 1).nextVoucherRecord, 4);
  EXPECT_EQ(fileBytes(kPz3).substr(3 * PzRecord::kLength), std::string(2 * PzRecord::kLength, '\0'));
  const Rows expected = {
      {"3", "5", kNoCategory, "1", padded("第1号摘要1", 28), "", a14("0.00"), "2202    应付账款",
       a14("100.00"), "1", kNoAuditor},
      {"3", "5", kNoCategory, "2", padded("第2号摘要1", 28), "1002    ", a14("30.00"),
       "9999    ", a14("30.00"), "2", kNoAuditor},
      std::vector<std::string>(11, ""),
  };
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(listRow(r), expected[static_cast<size_t>(r - 1)]) << r;

  // A row below the list opens nothing.
  user->click("qor8.wb3");
  EXPECT_TRUE(user->visible("qor8.fm1"));
  EXPECT_FALSE(user->visible("qor8.fm2"));

  // The one-line voucher opens like any other.
  open(1);
  EXPECT_EQ(user->text("qor8.ww3"), "1");
  EXPECT_EQ(lineRow(1), (std::vector<std::string>{"1", padded("第1号摘要1", 28), padded("2202", 8),
                                                  "应付账款", padded("", 16), "",
                                                  a13("100.00")}));
}

TEST_F(BrowserTest, EachShowingBuildsTheListFromTheFileAndTheExitEmptiesIt) {
  const std::vector<Line> pair = {{"1001", 10, 0}, {"2202", 0, 10}};
  browse(join({voucher("", 1, pair), voucher("", 2, pair), voucher("", 3, pair)}));
  user->click("qor8.an4");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(qor8().nextListEntry, 1);
  for (int r = 1; r <= 3; ++r)
    EXPECT_EQ(listRow(r), std::vector<std::string>(11, "")) << "row " << r << " emptied";

  // The month's file now holds one voucher (as after deletions and compaction).
  const auto one = voucher("", 7, pair);
  plat::deleteFile(kPz3);
  for (size_t i = 0; i < one.size(); ++i) putRecord(kPz3, static_cast<int>(i + 1), one[i]);
  state().files.open(kFilePZ, kPz3, PzRecord::kLength);
  state().nextVoucherRecord = 3;

  menu("cd35");
  ASSERT_EQ(shown(), "qor8");
  EXPECT_EQ(numberBoxes()[0], "7");
  EXPECT_EQ(numberBoxes()[1], "");
  // A row that held a voucher in the earlier showing opens nothing now.
  user->click("qor8.wb3");
  EXPECT_TRUE(user->visible("qor8.fm1"));
}

}  // namespace
