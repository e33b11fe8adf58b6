// 上一张 and 下一张 in the voucher frame: stepping along the whole list in list order,
// past the page the first voucher was opened from, and back to the list at either end.
#include <gtest/gtest.h>

#include "browser_fixture.h"

namespace {

class BrowserStepsTest : public BrowserTest {
 protected:
  // n two-line vouchers numbered 1 to n, written in reverse order.
  void browseVouchers(int n) {
    std::vector<PzRecord> lines;
    for (int v = n; v >= 1; --v)
      for (const PzRecord& p : voucher("", v, {{"1001", v * 1.0, 0}, {"2202", 0, v * 1.0}}))
        lines.push_back(p);
    browse(lines);
  }
  std::string shownNumber() { return user->text("qor8.ww3"); }
  bool listBack() { return user->visible("qor8.fm1") && !user->visible("qor8.fm2"); }
};

TEST_F(BrowserStepsTest, NextRunsPastThePageToTheLastVoucherThenTheListReturns) {
  browseVouchers(40);
  open(22);
  EXPECT_EQ(shownNumber(), "22");
  for (int v = 23; v <= 40; ++v) {
    user->click("qor8.an1");
    ASSERT_EQ(shownNumber(), std::to_string(v));
    // The voucher's lines come with it.
    EXPECT_EQ(user->caption("qor8.bb12"), a13(std::to_string(v) + ".00"));
  }
  EXPECT_EQ(qor8().shownRowPosition, 40);
  user->click("qor8.an1");
  EXPECT_TRUE(listBack());
  EXPECT_EQ(qor8().shownRowPosition, 0);
  EXPECT_EQ(user->get<plat::ScrollBar>("qor8.gd").value(), 22) << "the page it was opened from";
  EXPECT_EQ(numberBoxes()[0], "1");
  EXPECT_EQ(user->text("qor8.ww3"), "") << "the voucher frame was cleared";
}

TEST_F(BrowserStepsTest, PreviousReachesThePageAboveAndNextComesBack) {
  browseVouchers(44);
  user->scroll("qor8.gd", 44);
  open(1);
  EXPECT_EQ(shownNumber(), "23");
  user->click("qor8.an5");
  EXPECT_EQ(shownNumber(), "22");
  EXPECT_EQ(user->caption("qor8.bb11"), "金额大写：贰拾贰元整");
  user->click("qor8.an1");
  EXPECT_EQ(shownNumber(), "23");
  EXPECT_EQ(user->get<plat::ScrollBar>("qor8.gd").value(), 44);
}

TEST_F(BrowserStepsTest, EitherEndBringsTheListBack) {
  struct Case {
    int vouchers, row;
    const char* button;
  };
  const Case cases[] = {{3, 1, "qor8.an5"}, {3, 3, "qor8.an1"}, {1, 1, "qor8.an5"},
                        {1, 1, "qor8.an1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.vouchers) + " vouchers, row " + std::to_string(c.row) + ", " +
                 c.button);
    browseVouchers(c.vouchers);
    open(c.row);
    user->click(c.button);
    EXPECT_TRUE(listBack());
    EXPECT_EQ(qor8().shownRowPosition, 0);
    EXPECT_EQ(user->caption("qor8.bb12"), "");
  }
}

// A line a deletion blanked in a run that ended before the voucher window took it out
// is gone at the start: the steps go from voucher to voucher.
TEST_F(BrowserStepsTest, DeletedLinesAreNotSteppedTo) {
  setCategories({"记"});
  PzRecord deleted;
  deleted.voucherCategory = "";
  deleted.summary = "";
  deleted.accountCode = "";
  const std::vector<Line> pair = {{"1001", 3, 0}, {"2202", 0, 3}};
  browse(join({voucher("付", 1, pair), {deleted}, voucher("记", 1, pair)}));
  // 记 1, then 付 1.
  EXPECT_EQ(numberBoxes()[1], "1");
  EXPECT_EQ(numberBoxes()[2], "");
  open(1);
  user->click("qor8.an1");
  EXPECT_EQ(plat::trim(user->text("qor8.ww2")), "付");
  EXPECT_EQ(qor8().shownRowPosition, 2);
  user->click("qor8.an5");
  EXPECT_EQ(plat::trim(user->text("qor8.ww2")), "记");
  EXPECT_EQ(qor8().shownRowPosition, 1);
}

}  // namespace
