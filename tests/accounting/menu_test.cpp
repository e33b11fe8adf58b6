// What the main menu offers of the accounting set-up while the books are not
// started, while voucher pre-processing is on and while a past month is selected.
#include <gtest/gtest.h>

#include "accounting_fixture.h"

namespace {

class MenuTest : public AccountingTest {
 protected:
  // Whether the entry opens its window; the window is left again when it does.
  bool opens(const std::string& entry) {
    const std::int16_t before = state().commandCode;
    menu(entry);
    if (shown() == "qor2") {
      EXPECT_EQ(state().commandCode, before) << entry << " refused, its code not stored";
      return false;
    }
    if (shown() == "qor3") {
      user->click(user->visible("qor3.Fm2") ? "qor3.an5" : "qor3.an3");
    } else if (shown() == "qor6") {
      user->click(user->visible("qor6.Fm1") ? "qor6.an1" : "qor6.an3");
    }
    EXPECT_EQ(shown(), "qor2") << entry;
    return true;
  }
  std::vector<std::string> opened(const std::vector<std::string>& entries) {
    std::vector<std::string> out;
    for (const std::string& e : entries)
      if (opens(e)) out.push_back(e);
    return out;
  }
  const std::vector<std::string> entries = {"cd11", "cd13", "cd17", "cd141", "cd142",
                                            "cd143", "cd261", "cd262", "cd155"};
};

TEST_F(MenuTest, LatestMonthOffersEverything) {
  startedBooks();
  run();
  EXPECT_EQ(opened(entries), entries);
}

TEST_F(MenuTest, BooksNotStartedOfferOnlyTheNotes) {
  run();
  EXPECT_EQ(opened(entries), (std::vector<std::string>{"cd155"}));
}

TEST_F(MenuTest, PreprocessingLeavesTheSummariesAndTheNotes) {
  startedBooks();
  run();
  state().preprocessingMode = -1;  // as after 凭证预处理
  EXPECT_EQ(opened(entries), (std::vector<std::string>{"cd262", "cd155"}));
}

TEST_F(MenuTest, APastMonthLeavesJournalFlagsYearToDateAmountsAndSummaries) {
  startedBooks();
  addPeriod(2, 4, smallChart());
  run();
  chooseMonth(0);
  ASSERT_EQ(state().accountingHistoryMode, -1);
  EXPECT_EQ(opened(entries), (std::vector<std::string>{"cd13", "cd17", "cd262", "cd155"}));
}

TEST_F(MenuTest, APastMonthOfTheFollowingYearRefusesTheYearToDateAmounts) {
  // Books started in December 2008: January 2009 (period 2) has no earlier months
  // of its own year to enter.
  startedBooks("2008.12");
  auto first = readRecord<LbfsRecord>(kLbfs, 1);
  first.settingValue = 3;
  putRecord(kLbfs, 1, first);
  for (int p = 2; p <= 3; ++p) {
    auto r = readRecord<LbfsRecord>(kLbfs, p);
    r.periodYear = 2009;
    r.periodMonth = static_cast<std::int16_t>(p - 1);
    putRecord(kLbfs, p, r);
    installChart(smallChart(), "财务数据库\\ZH2009." + std::to_string(p - 1), p);
  }
  run();
  chooseMonth(1);  // January 2009, a past month
  ASSERT_EQ(state().accountingHistoryMode, -1);
  EXPECT_FALSE(opens("cd13"));
  EXPECT_TRUE(opens("cd17"));
}

}  // namespace
