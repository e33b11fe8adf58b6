// The voucher numbers of 凭证浏览 and 记账凭证审核 under the keys: the window opens with
// them on the first number, and the arrows and page keys move them from number to
// number, scrolling the list at its ends.
#include <gtest/gtest.h>

#include "browser_fixture.h"

namespace {

class BrowserKeysTest : public BrowserTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // Vouchers 1 to n, written last first, in one of the two windows.
  void openWith(int n) {
    std::vector<PzRecord> lines;
    for (int v = n; v >= 1; --v)
      for (const PzRecord& p : voucher("", v, {{"1001", v * 1.0, 0}, {"2202", 0, v * 1.0}})) lines.push_back(p);
    if (std::string(GetParam()) == "cd35") browse(lines);
    else audit(lines);
  }
  // Where the keys are: the number box and the voucher number it shows.
  std::string keys() { return user->focusedRef() + " " + user->text(user->focusedRef()); }
};

// 30 vouchers on a page of 22 rows: the arrows move the keys a voucher and scroll the
// list by one row at its ends; the page keys move them and the list by the bar's page
// (21 rows); nothing moves past the first or the last voucher.
TEST_P(BrowserKeysTest, TheArrowsAndPageKeysMoveTheKeysFromNumberToNumber) {
  openWith(30);
  ASSERT_EQ(keys(), "qor8.wb1 1");
  struct Step {
    int key, times;
    const char* keys;  // where the keys are after the presses
    const char* top;   // the number in the top row
  };
  const Step steps[] = {
      {plat::kKeyUp, 1, "qor8.wb1 1", "1"},
      {plat::kKeyPageUp, 1, "qor8.wb1 1", "1"},
      {plat::kKeyDown, 1, "qor8.wb2 2", "1"},
      {plat::kKeyDown, 20, "qor8.wb22 22", "1"},
      {plat::kKeyDown, 1, "qor8.wb22 23", "2"},  // the list scrolls a row; the keys stay on the last row
      {plat::kKeyPageDown, 1, "qor8.wb22 30", "9"},
      {plat::kKeyDown, 1, "qor8.wb22 30", "9"},
      {plat::kKeyPageDown, 1, "qor8.wb22 30", "9"},
      {plat::kKeyUp, 21, "qor8.wb1 9", "9"},
      {plat::kKeyUp, 1, "qor8.wb1 8", "8"},
      {plat::kKeyPageUp, 1, "qor8.wb1 1", "1"},
      {plat::kKeyDown, 4, "qor8.wb5 5", "1"},
      {plat::kKeyPageDown, 1, "qor8.wb18 26", "9"},  // the list stops at its last page
      {plat::kKeyPageUp, 1, "qor8.wb5 5", "1"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "key " << s.key << " x" << s.times << " to " << s.keys);
    for (int i = 0; i < s.times; ++i) user->key(user->focusedRef(), s.key);
    EXPECT_EQ(keys(), s.keys);
    EXPECT_EQ(user->text("qor8.wb1"), s.top);
    EXPECT_TRUE(user->visible("qor8.fm1"));
  }
  // The voucher the keys reached is the one Enter opens.
  user->key(user->focusedRef(), plat::kKeyReturn);
  ASSERT_TRUE(user->visible("qor8.fm2"));
  EXPECT_EQ(user->text("qor8.ww3"), "5");
}

// On a list shorter than the page the keys stop at the last voucher, never on the
// empty rows below it; Alt+Down still opens the voucher.
TEST_P(BrowserKeysTest, TheKeysStopAtTheLastVoucherOfAShortList) {
  openWith(3);
  user->key("qor8.wb1", plat::kKeyPageDown);
  EXPECT_EQ(keys(), "qor8.wb3 3");
  user->key("qor8.wb3", plat::kKeyDown);
  EXPECT_EQ(keys(), "qor8.wb3 3");
  EXPECT_EQ(user->text("qor8.wb1"), "1");
  user->key("qor8.wb3", plat::kKeyUp);
  EXPECT_EQ(keys(), "qor8.wb2 2");
  user->key("qor8.wb2", plat::kKeyDown, plat::kAlt);
  ASSERT_TRUE(user->visible("qor8.fm2"));
  EXPECT_EQ(user->text("qor8.ww3"), "2");
}

// The window opens with the keys on the first number, also after it was left with a
// click on 退出 and after a voucher was opened and left.
TEST_P(BrowserKeysTest, TheWindowOpensWithTheKeysOnTheFirstNumber) {
  openWith(3);
  const std::string command = GetParam();
  auto reopen = [&] {
    if (command == "cd35") menu("cd35");
    else openAudit("");
    ASSERT_EQ(shown(), "qor8");
  };
  EXPECT_EQ(keys(), "qor8.wb1 1");
  user->click("qor8.an4");
  ASSERT_EQ(shown(), "qor2");
  reopen();
  EXPECT_EQ(keys(), "qor8.wb1 1");

  user->key("qor8.wb1", plat::kKeyDown);
  user->key("qor8.wb2", plat::kKeyReturn);
  ASSERT_TRUE(user->visible("qor8.fm2"));
  user->click("qor8.an2");
  user->click("qor8.an4");
  reopen();
  EXPECT_EQ(keys(), "qor8.wb1 1");
}

INSTANTIATE_TEST_SUITE_P(BothWindows, BrowserKeysTest, ::testing::Values("cd35", "CD22"),
                         [](const testing::TestParamInfo<const char*>& p) {
                           return std::string(p.param) == "cd35" ? "Browse" : "Audit";
                         });

}  // namespace
