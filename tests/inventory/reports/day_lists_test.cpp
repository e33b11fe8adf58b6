// The sales lists of one day: the day typed into dq25 and Enter, the detail and the
// summary of that day, the reading of the typed text, and a second day replacing the
// first.
#include <gtest/gtest.h>

#include "platform/text.h"
#include "reports_fixture.h"

namespace inventory_reports {
namespace {

std::string amt(const std::string& s) { return plat::alignRight(s, 15); }
std::string qty(const std::string& s) { return plat::alignRight(s, 9); }

const std::vector<Item> kItems = {{"A001", "钢板", "", "吨", {}}, {"B002", "轴承", "", "套", {}}};

class DayListsTest : public ReportsTest {
 protected:
  void enterDay(const std::string& text) {
    user->retype("qor15.dq25", text);
    user->key("qor15.dq25", plat::kKeyReturn);
  }
};

TEST_F(DayListsTest, DetailAndSummaryOfOneDay) {
  openMonth(kItems, {{4, 5, "S1", "A001", 5, 10, 0, 3, 8.5},
                     {4, 6, "S2", "A001", 9, 1, 0, 3},
                     {5, 5, "R1", "A001", 5, 10, 0, 3, 8.5},
                     {4, 5, "S3", "B002", 2.00005, 1, 0, 1, 0, 0, 4},
                     {4, 5, "S4", "B002", 3, 1, 0, 1}});
  open(645);
  user->pick("qor15.bk3", 2);  // 日销售明细
  enterDay("5");
  EXPECT_EQ(qor15().nextListRow, 5);
  EXPECT_EQ(listRow(1)[0], "S1");
  EXPECT_EQ(listRow(2)[0], "R1");
  EXPECT_EQ(listRow(2)[5], qty("-10"));
  EXPECT_EQ(listRow(3)[0], "S3");  // another month's number, taken by its day alone
  EXPECT_EQ(listRow(4)[0], "S4");
  EXPECT_DOUBLE_EQ(qor15().reportTotal1, 2.0001 + 3);
  EXPECT_DOUBLE_EQ(qor15().reportTotal3, 0);
  EXPECT_EQ(caption("qor15.dq12"), amt("5.00"));
  EXPECT_EQ(caption("qor15.dq19"), amt("2.00"));
  EXPECT_EQ(caption("qor15.dq20"), amt("3.00"));

  user->pick("qor15.bk3", 3);  // 日销售汇总
  EXPECT_TRUE(visible("qor15.dq25"));
  EXPECT_EQ(listRow(1)[0], "");
  enterDay("5");
  EXPECT_EQ(qor15().nextListRow, 3);
  // A001: sale and return cancel; the row stays with quantity and price blank.
  EXPECT_EQ(listRow(1)[1], "A001");
  EXPECT_EQ(listRow(1)[5], "");
  EXPECT_EQ(listRow(1)[7], "");
  EXPECT_EQ(listRow(2)[1], "B002");
  EXPECT_EQ(listRow(2)[5], qty("2"));
  EXPECT_EQ(listRow(2)[7], amt("2.50"));
  EXPECT_EQ(listRow(3)[1], "");
  // Totalled as the detail list, each line rounded to four decimals.
  EXPECT_DOUBLE_EQ(qor15().reportTotal1, 2.0001 + 3);

  // A second day replaces the first completely.
  enterDay("6");
  EXPECT_EQ(qor15().nextListRow, 2);
  EXPECT_EQ(listRow(1)[0], "S2");
  EXPECT_EQ(listRow(2)[1], "");
  EXPECT_EQ(qor15().rowText2.at(2), "");
}

// Choosing a day kind hands the keys to the day box, so the keys only walk the kinds
// and rebuild nothing; Enter takes the kind reached.
TEST_F(DayListsTest, TheKeysWalkTheKindsAndEnterTakesTheOneReached) {
  openMonth(kItems, {{4, 5, "S1", "A001", 5, 10}});
  open(645);
  const std::string heading = caption("qor15.dq22");
  user->focus("qor15.bk3");
  for (int k : {plat::kKeyDown, plat::kKeyDown, plat::kKeyDown, plat::kKeyEnd, plat::kKeyHome, plat::kKeyDown,
                plat::kKeyDown}) {
    SCOPED_TRACE(testing::Message() << "key " << k);
    user->key("qor15.bk3", k);
    EXPECT_FALSE(visible("qor15.dq25"));
    EXPECT_EQ(caption("qor15.dq22"), heading);
    EXPECT_EQ(user->focusedRef(), "qor15.bk3");
  }
  user->key("qor15.bk3", plat::kKeyReturn);  // 日销售明细
  EXPECT_TRUE(visible("qor15.dq25"));
  EXPECT_EQ(user->focusedRef(), "qor15.dq25");
  EXPECT_EQ(caption("qor15.dq22"), user->get<plat::ListBox>("qor15.bk3").list(2));
  EXPECT_EQ(listRow(1)[0], "");
  enterDay("5");
  EXPECT_EQ(listRow(1)[0], "S1");
}

TEST_F(DayListsTest, TypedTextReadAsItsLeadingNumber) {
  openMonth(kItems, {{4, 5, "S1", "A001", 5, 10}});
  open(645);
  user->pick("qor15.bk3", 2);
  const std::pair<const char*, bool> cases[] = {{"5", true},    {"  5", true}, {"5日", true}, {"5.5", false},
                                                {"-5", false},  {"0", false},  {"32", false}, {"", false},
                                                {"x", false}};
  for (const auto& c : cases) {
    enterDay(c.first);
    EXPECT_EQ(listRow(1)[0], c.second ? "S1" : "") << c.first;
    EXPECT_EQ(qor15().nextListRow, c.second ? 2 : 1) << c.first;
    EXPECT_EQ(caption("qor15.dq12"), c.second ? amt("50.00") : "") << c.first;
  }
  // Enter outside the day kinds does nothing.
  user->pick("qor15.bk3", 0);
  EXPECT_EQ(listRow(1)[0], "S1");
  qor15().nextListRow = 2;
  int enter = plat::kKeyReturn;
  qor15().dq25_KeyDown(enter, 0);
  EXPECT_EQ(listRow(1)[0], "S1");
}

}  // namespace
}  // namespace inventory_reports
