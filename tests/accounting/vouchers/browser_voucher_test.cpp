// Showing one voucher of the browser's list: header, the seven-row line grid and its
// bar, totals, the debit total in capitals, and the footer.
#include <gtest/gtest.h>

#include "browser_fixture.h"

namespace {

using Row = std::vector<std::string>;

// A grid row with no line in it keeps only its row number, here n, and leaves the other six cells
// blank.
Row emptyRow(int n) { return {std::to_string(n), "", "", "", "", "", ""}; }

TEST_F(BrowserTest, ARowClickShowsThatVoucher) {
  // The 12 and 2 given to voucher 2 are read back below from ww1 and bb3.
  browse(join({voucher("", 1, {{"1001", 9, 0}, {"2202", 0, 9}}),
               voucher("", 2, {{"1122", 0, 250, "甲公司"}, {"660201", 200, 0}, {"1001", 50, 0}},
                       12, 2)}));
  open(2);
  EXPECT_FALSE(user->visible("qor8.fm1"));
  EXPECT_EQ(user->caption("qor8.bb1"), "记 账 凭 证");
  // The year is the working period's, also for a voucher of the month before.
  EXPECT_EQ(user->caption("qor8.bb2"), "2009");
  EXPECT_EQ(user->caption("qor8.bb3"), "2");
  EXPECT_EQ(user->text("qor8.ww1"), "12");
  EXPECT_EQ(user->text("qor8.ww2"), padded("", 8));
  EXPECT_EQ(user->text("qor8.ww3"), "2");
  EXPECT_EQ(lineRow(1), (Row{"1", padded("第2号摘要1", 28), padded("1122", 8), "应收账款",
                             padded("甲公司", 16), "", a13("250.00")}));
  EXPECT_EQ(lineRow(2), (Row{"2", padded("第2号摘要2", 28), padded("660201", 8),
                             "管理费用-办公费", padded("", 16), a13("200.00"), ""}));
  EXPECT_EQ(lineRow(3), (Row{"3", padded("第2号摘要3", 28), padded("1001", 8), "库存现金",
                             padded("", 16), a13("50.00"), ""}));
  // Three lines fill rows 1 to 3, so rows 4 to 7 show only their numbers.
  for (int r = 4; r <= 7; ++r) EXPECT_EQ(lineRow(r), emptyRow(r));
  // Debits 200 + 50 equal the one credit of 250, so both totals and the capitals read 250.
  EXPECT_EQ(user->caption("qor8.bb12"), a13("250.00"));
  EXPECT_EQ(user->caption("qor8.bb13"), a13("250.00"));
  EXPECT_EQ(user->caption("qor8.bb11"), "金额大写：贰佰伍拾元整");
  EXPECT_EQ(user->text("qor8.ww40"), padded("赵六", 8));
  EXPECT_EQ(user->text("qor8.ww42"), padded("钱七", 8));
  EXPECT_EQ(user->caption("qor8.ww44"), padded("王五", 8));
  EXPECT_EQ(user->text("qor8.ww43"), "2");
  EXPECT_EQ(user->text("qor8.ww41"), "");
}

TEST_F(BrowserTest, TheLineGridScrollsOverEightyLines) {
  std::vector<Line> lines;
  for (int k = 1; k <= 12; ++k) lines.push_back({"1001", k % 2 ? k * 1.0 : 0, k % 2 ? 0 : k * 1.0});
  browse(join({voucher("", 1, lines), voucher("", 2, {{"1001", 1, 0}, {"2202", 0, 1}})}));
  open(1);
  const auto& gg = user->get<plat::ScrollBar>("qor8.gg");
  EXPECT_EQ(gg.min(), 7);
  EXPECT_EQ(gg.max(), 80);
  EXPECT_EQ(gg.value(), 7);

  user->scroll("qor8.gg", 12);
  for (int r = 1; r <= 7; ++r) {
    const int k = 5 + r;
    EXPECT_EQ(lineRow(r), (Row{std::to_string(k), padded("第1号摘要" + std::to_string(k), 28),
                               padded("1001", 8), "库存现金", padded("", 16),
                               k % 2 ? a13(std::to_string(k) + ".00") : "",
                               k % 2 ? "" : a13(std::to_string(k) + ".00")}))
        << "line " << k;
  }
  user->scroll("qor8.gg", 80);
  // At 80 the rows are numbered 74 to 80. There are only twelve lines, so each of those rows is
  // blank.
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(lineRow(r), emptyRow(73 + r));

  // The next voucher starts again at its first line.
  user->click("qor8.an1");
  EXPECT_EQ(gg.value(), 7);
  EXPECT_EQ(lineRow(1)[2], padded("1001", 8));
  EXPECT_EQ(lineRow(2)[2], padded("2202", 8));
}

struct CapitalsCase {
  std::vector<Line> lines;
  std::string debitTotal, creditTotal, capitals;
};

TEST_F(BrowserTest, TotalsAndTheDebitTotalInCapitals) {
  const std::vector<CapitalsCase> cases = {
      {{{"1001", 1234.5, 0}, {"2202", 0, 1234.5}}, "1,234.50", "1,234.50",
       "金额大写：壹仟贰佰叁拾肆元伍角整"},
      {{{"1001", 100000000, 0}, {"2202", 0, 100000000}}, "100,000,000.00", "100,000,000.00",
       "金额大写：壹亿元整"},
      {{{"1001", -58, 0}, {"2202", 0, -58}}, "-58.00", "-58.00", "金额大写：(红字)伍拾捌元整"},
      {{{"1001", 0, 250}, {"2202", 0, -250}}, "0.00", "0.00", "金额大写：整"},
      // Sign and digits come from the debit total alone.
      {{{"1001", -300, 0}, {"2202", 0, 300}}, "-300.00", "300.00", "金额大写：(红字)叁佰元整"},
      {{{"1001", 0.1, 0}, {"1001", 0.2, 0}, {"2202", 0, 0.3}}, "0.30", "0.30", "金额大写：叁角整"},
  };
  std::vector<PzRecord> lines;
  // Vouchers are numbered 1 to 6 in case order, so each an1 click inside the loop shows the next
  // case. The click after the sixth returns the list.
  for (size_t i = 0; i < cases.size(); ++i)
    for (const PzRecord& p : voucher("", static_cast<int>(i + 1), cases[i].lines))
      lines.push_back(p);
  browse(lines);
  open(1);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("voucher " + std::to_string(i + 1));
    ASSERT_EQ(user->text("qor8.ww3"), std::to_string(i + 1));
    EXPECT_EQ(user->caption("qor8.bb12"), a13(cases[i].debitTotal));
    EXPECT_EQ(user->caption("qor8.bb13"), a13(cases[i].creditTotal));
    EXPECT_EQ(user->caption("qor8.bb11"), cases[i].capitals);
    user->click("qor8.an1");
  }
  EXPECT_TRUE(user->visible("qor8.fm1"));
}

TEST_F(BrowserTest, ZeroAmountsLeaveTheirBoxesBlank) {
  // A debit of 0.004 rounds to 0.00 in cents and stays blank like an exact zero.
  browse(voucher("", 1, {{"1001", 0, 250}, {"2202", 0.004, -250}}));
  open(1);
  EXPECT_EQ(lineRow(1)[5], "");
  EXPECT_EQ(lineRow(1)[6], a13("250.00"));
  EXPECT_EQ(lineRow(2)[5], "") << "zero in cents";
  EXPECT_EQ(lineRow(2)[6], a13("-250.00"));
}

TEST_F(BrowserTest, AnAuditedVoucherShowsItsAuditor) {
  auto audited = voucher("", 1, {{"1001", 5, 0}, {"2202", 0, 5}});
  for (PzRecord& p : audited) p.auditor = "孙八";
  browse(join({audited, voucher("", 2, {{"1001", 5, 0}, {"2202", 0, 5}})}));
  // The auditor shows in the list's eleventh cell and in ww41.
  EXPECT_EQ(listRow(1)[10], padded("孙八", 8));
  open(1);
  EXPECT_EQ(user->text("qor8.ww41"), padded("孙八", 8));
  user->click("qor8.an1");
  EXPECT_EQ(user->text("qor8.ww3"), "2");
  // Voucher 2 has no auditor, so stepping to it leaves ww41 empty instead of keeping the previous
  // name.
  EXPECT_EQ(user->text("qor8.ww41"), "");
}

TEST_F(BrowserTest, BackToTheListOnThePageTheVoucherCameFrom) {
  std::vector<PzRecord> lines;
  for (int v = 1; v <= 30; ++v)
    for (const PzRecord& p : voucher("", v, {{"1001", v * 1.0, 0}, {"2202", 0, v * 1.0}})) lines.push_back(p);
  browse(lines);
  // At scroll value 30 the page starts with voucher 9 (see numberBoxes below), so row 5 opens
  // voucher 9 + 4 = 13.
  user->scroll("qor8.gd", 30);
  open(5);
  EXPECT_EQ(user->text("qor8.ww3"), "13");
  user->click("qor8.an2");
  EXPECT_TRUE(user->visible("qor8.fm1"));
  EXPECT_FALSE(user->visible("qor8.fm2"));
  EXPECT_EQ(user->get<plat::ScrollBar>("qor8.gd").value(), 30);
  EXPECT_EQ(numberBoxes()[0], "9");
  EXPECT_EQ(qor8().shownRowPosition, 0);
  // The voucher frame was cleared on the way.
  EXPECT_EQ(user->text("qor8.ww3"), "");
  EXPECT_EQ(user->caption("qor8.bb11"), "");
  // A cleared frame blanks even the row numbers. emptyRow would keep them.
  EXPECT_EQ(lineRow(1), Row(7, ""));
}

}  // namespace
