// The cells of the voucher grid: the summary column with its "." shortcut, the account
// codes with their refusals, the unit and item lists, the amounts and their one-sided
// rule, the grid's scrolling, the 80-line limit and the pick lists.
#include "accounting/vouchers/qor4_fixture.h"
#include "support/leave_keys.h"

namespace {

using Strings = std::vector<std::string>;

class Qor4CellsTest : public Qor4Test {
 protected:
  // Two units; items A1 of 660201 and B2 of 6602 (the parent, so it never lists).
  void management() {
    installManagement({item(unit("01", "华东公司", 0), "A1", "办公用品", "660201"),
                       item(unit("02", "张三", 0), "B2", "水电", "6602"),
                       item(HgRecord{}, "C3", "文具", "660201")},
                      2, 3);
  }
  std::string focus() { return user->focusedRef(); }

  // Line 1 is entered whole; the mark typed as line 2's summary takes line 1's, and
  // line 2 is finished, leaving the caret in line 3's summary.
  void repeatWith(const char* mark) {
    open();
    begin("5");
    line("提取现金", "1001", "10");
    here(mark);
    EXPECT_EQ(user->text("qor4.wd42"), "提取现金");
    EXPECT_EQ(w().lines.at(2).summary, "提取现金");
    EXPECT_EQ(focus(), "qor4.wb52");
    here("100201");
    here("");
    here("10");
  }
};

TEST_F(Qor4CellsTest, ADotRepeatsTheSummaryOfTheLineAbove) {
  repeatWith(".");
  // In row 1 a dot is a summary of its own.
  user->retype("qor4.wd41", ".");
  user->key("qor4.wd41", plat::kKeyReturn);
  EXPECT_EQ(focus(), "qor4.wd41");  // not the line being entered: the focus stays
  user->focus("qor4.wd43");
  EXPECT_EQ(w().lines.at(1).summary, ".");
  // A dot below an empty summary gives an empty one.
  clear("qor4.wd42");
  user->focus("qor4.wd43");
  user->retype("qor4.wd43", ".");
  user->focus("qor4.wb53");
  EXPECT_EQ(w().lines.at(3).summary, "");
}

// With a pinyin input method on, the "." key sends "。": it repeats the summary too,
// on Enter and on leaving the cell.
TEST_F(Qor4CellsTest, AFullStopFromAPinyinInputMethodRepeatsTheSummaryToo) {
  repeatWith("。");
  user->focus("qor4.wd43");
  user->retype("qor4.wd43", "。");
  user->focus("qor4.wb53");
  EXPECT_EQ(w().lines.at(3).summary, "提取现金");
  EXPECT_EQ(user->text("qor4.wd43"), "提取现金");
}

TEST_F(Qor4CellsTest, AnAccountCodeMustBeALeaf) {
  open();
  begin("5");
  here("摘要");
  for (const char* code : {"1002", "100202", "9999", "10", ""}) {
    user->retype("qor4.wb51", code);
    user->key("qor4.wb51", plat::kKeyReturn);
    EXPECT_EQ(status(), Qor4::kWrongAccount) << code;
    EXPECT_EQ(focus(), "qor4.wb51") << code;
    EXPECT_EQ(user->text("qor4.wb51"), "") << code;
    EXPECT_EQ(w().lines.at(1).inUse, 0) << code;
    EXPECT_EQ(w().currentLineNumber, 1) << code;
  }
  // Any key clears the message; blanks around a code do not matter.
  user->retype("qor4.wb51", " 1001 ");
  EXPECT_EQ(status(), "");
  user->key("qor4.wb51", plat::kKeyReturn);
  EXPECT_EQ(w().lines.at(1).accountCode, "1001");
  EXPECT_EQ(w().lines.at(1).inUse, 99);
  EXPECT_EQ(focus(), "qor4.wb6(1)");
  EXPECT_EQ(user->text("qor4.wb51"), "1001");
  EXPECT_EQ(w().lines.at(1).accountTopName, "库存现金");
  EXPECT_EQ(w().lines.at(1).accountSubName, "-");
  here("5");
  here("转账");
  here("10020202");
  EXPECT_EQ(w().lines.at(2).accountName, "银行存款-建设银行-美元户");
  EXPECT_EQ(w().lines.at(2).accountTopName, "银行存款");
  EXPECT_EQ(w().lines.at(2).accountSubName, "-建设银行-美元户");
}

TEST_F(Qor4CellsTest, UnitAndItemAccountsOfferTheirLists) {
  management();
  open();
  begin("5");
  here("货款");
  here("1122");
  EXPECT_TRUE(user->visible("qor4.Li4"));
  EXPECT_EQ(focus(), "qor4.Li4");
  EXPECT_EQ(listEntries("qor4.Li4"), (Strings{"01   华东公司    ", "02   张三      "}));
  user->pick("qor4.Li4", 1);
  user->dblClick("qor4.Li4");
  EXPECT_FALSE(user->visible("qor4.Li4"));
  EXPECT_EQ(user->caption("qor4.wb91"), "张三      ");
  EXPECT_EQ(focus(), "qor4.wb6(1)");
  here("30");

  // Only the account's own items are listed.
  here("办公");
  here("660201");
  EXPECT_EQ(focus(), "qor4.Li5");
  EXPECT_EQ(listEntries("qor4.Li5"), (Strings{"A1   办公用品    ", "C3   文具      "}));
  user->pick("qor4.Li5", 1);
  user->key("qor4.Li5", plat::kKeyReturn);
  EXPECT_EQ(user->caption("qor4.wb92"), "文具      ");
  EXPECT_EQ(focus(), "qor4.wb6(2)");
  here("");
  here("30");

  // The unit cell offers the list again for a line entered before; another unit
  // replaces the first.
  user->click("qor4.wc91");
  EXPECT_EQ(focus(), "qor4.Li4");
  user->pick("qor4.Li4", 0);
  user->dblClick("qor4.Li4");
  EXPECT_EQ(user->caption("qor4.wb91"), "华东公司    ");
  // A row without a line offers nothing; neither does a leaf without a flag.
  user->click("qor4.wc95");
  EXPECT_EQ(focus(), "qor4.wc95");
  user->click("qor4.wc94");
  EXPECT_FALSE(user->visible("qor4.Li4"));
  EXPECT_FALSE(user->visible("qor4.Li5"));

  user->focus("qor4.wd43");
  save();
  const auto lines = pz();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(recordBytes(kPz3, PzRecord::kLength, 1).substr(48, 21),
            plat::toField("01", 4) + plat::toField("华东公司", 16) + "x");
  EXPECT_EQ(recordBytes(kPz3, PzRecord::kLength, 2).substr(48, 21),
            plat::toField("C3", 4) + plat::toField("文具", 16) + "z");
}

TEST_F(Qor4CellsTest, WithoutUnitsOrOwnItemsNoListOpens) {
  installManagement({item(HgRecord{}, "B2", "水电", "6602")}, 0, 1);
  open();
  begin("5");
  here("a");
  here("1122");  // no unit at all
  EXPECT_FALSE(user->visible("qor4.Li4"));
  EXPECT_EQ(focus(), "qor4.wb6(1)");
  here("1");
  here("b");
  here("660201");  // items exist, none of this account
  EXPECT_FALSE(user->visible("qor4.Li5"));
  EXPECT_EQ(focus(), "qor4.wb6(2)");
}

TEST_F(Qor4CellsTest, ReBookingAnEarlierLineKeepsItsAmountsAndDropsItsUnit) {
  management();
  open();
  begin("5");
  line("a", "1122", "40", "", 0);
  line("b", "2202", "", "40", 1);
  EXPECT_EQ(w().lines.at(1).managementCode, "01  ");
  // Line 1 re-booked to a plain account while line 3 is being entered.
  user->retype("qor4.wb51", "1001");
  user->key("qor4.wb51", plat::kKeyReturn);
  EXPECT_EQ(w().lines.at(1).accountCode, "1001");
  EXPECT_EQ(w().lines.at(1).debit, 40);
  EXPECT_EQ(w().lines.at(1).managementCode, "");
  EXPECT_EQ(user->caption("qor4.wb91"), "");
  EXPECT_EQ(w().currentLineNumber, 3);
  // An empty code takes line 2 out of the voucher with its amounts.
  clear("qor4.wb52");
  user->key("qor4.wb52", plat::kKeyReturn);
  EXPECT_EQ(w().lines.at(2).inUse, 0);
  EXPECT_EQ(w().lines.at(2).credit, 0);
  EXPECT_EQ(user->text("qor4.wb7(2)"), "");
  EXPECT_EQ(user->caption("qor4.bq13"), "         0.00");
  EXPECT_EQ(user->caption("qor4.bq12"), "        40.00");
}

TEST_F(Qor4CellsTest, AmountsAreReadToCents) {
  open();
  struct Case {
    const char* typed;
    double amount;
    const char* shown;
  };
  const Case cases[] = {{"12.345", 12.35, "12.35"}, {"12.344", 12.34, "12.34"}, {"1,234.50", 1234.5, "1234.5"},
                        {"-0.006", -0.01, "-0.01"}, {"100", 100, "100"},        {"1e3", 1000, "1000"}};
  for (const Case& c : cases) {
    begin("5");
    here("a");
    here("1001");
    here(c.typed);
    EXPECT_EQ(w().lines.at(1).debit, c.amount) << c.typed;
    EXPECT_EQ(user->text("qor4.wb6(1)"), c.shown) << c.typed;
    EXPECT_EQ(focus(), "qor4.wd42") << c.typed;
    user->click("qor4.an2");
  }
  // Amounts that are zero in cents move the entry to the credit.
  for (const char* typed : {"-0.004", "-0.005", "", "abc"}) {
    begin("5");
    here("a");
    here("1001");
    here(typed);
    EXPECT_EQ(w().entryStep, 22) << typed;
    EXPECT_EQ(focus(), "qor4.wb7(1)") << typed;
    // An empty credit still completes the line.
    here("");
    EXPECT_EQ(w().entryStep, 1) << typed;
    EXPECT_EQ(focus(), "qor4.wd42") << typed;
    user->click("qor4.an2");
  }
}

TEST_F(Qor4CellsTest, ANumberTooLargeForAnAmountIsTakenAsZeroAndShownSo) {
  open();
  for (const char* typed : {"123456789012345678", "1e400", "1e13", "-1e13"}) {
    begin("5");
    here("a");
    here("1001");
    here(typed);
    EXPECT_EQ(w().lines.at(1).debit, 0) << typed;
    EXPECT_EQ(user->text("qor4.wb6(1)"), "") << typed;
    EXPECT_EQ(focus(), "qor4.wb7(1)") << typed;
    here(typed);
    EXPECT_EQ(w().lines.at(1).credit, 0) << typed;
    EXPECT_EQ(user->text("qor4.wb7(1)"), "") << typed;
    EXPECT_EQ(user->caption("qor4.bq12"), "         0.00") << typed;
    user->click("qor4.an2");
  }
  // The largest amount below the bound is taken whole.
  begin("5");
  line("a", "1001", "9,999,999,999,999.99");
  EXPECT_EQ(w().lines.at(1).debit, 9999999999999.99);
}

TEST_F(Qor4CellsTest, ALineHoldsOneSide) {
  open();
  begin("5");
  line("a", "1001", "50");
  user->retype("qor4.wb7(1)", "20");
  user->focus("qor4.wd42");
  EXPECT_EQ(w().lines.at(1).debit, 0);
  EXPECT_EQ(w().lines.at(1).credit, 20);
  EXPECT_EQ(user->text("qor4.wb6(1)"), "");
  user->retype("qor4.wb6(1)", "7.5");
  user->focus("qor4.wd42");
  EXPECT_EQ(w().lines.at(1).debit, 7.5);
  EXPECT_EQ(w().lines.at(1).credit, 0);
  EXPECT_EQ(user->text("qor4.wb7(1)"), "");
  EXPECT_EQ(user->caption("qor4.bq12"), "         7.50");
}

TEST_F(Qor4CellsTest, TheGridScrollsOnceTheFifthLineIsDone) {
  open();
  begin("5");
  for (int i = 1; i <= 4; ++i) line("行" + std::to_string(i), "1001", std::to_string(i));
  EXPECT_EQ(focus(), "qor4.wd45");
  here("行5");
  here("1001");
  EXPECT_EQ(w().lineGridRow, 6);
  EXPECT_EQ(user->get<plat::ScrollBar>("qor4.gd").value(), 5);
  EXPECT_EQ(focus(), "qor4.wb6(5)");
  here("5");
  // Rows show lines 2 to 6, the sixth awaiting its summary in row 5.
  const auto& bar = user->get<plat::ScrollBar>("qor4.gd");
  EXPECT_EQ(bar.value(), 6);
  EXPECT_EQ(w().lineGridRow, 5);
  Strings numbers, summaries;
  for (int r = 1; r <= 5; ++r) {
    numbers.push_back(user->caption("qor4.xh1(" + std::to_string(r) + ")"));
    summaries.push_back(user->text("qor4.wd4" + std::to_string(r)));
  }
  EXPECT_EQ(numbers, (Strings{"2", "3", "4", "5", "6"}));
  EXPECT_EQ(summaries, (Strings{"行2", "行3", "行4", "行5", ""}));
  EXPECT_EQ(focus(), "qor4.wd45");
  EXPECT_EQ(user->text("qor4.wb6(4)"), "5");
  line("行6", "1001", "6");
  EXPECT_EQ(bar.value(), 7);
  EXPECT_EQ(user->caption("qor4.xh1(5)"), "7");

  // The bar shows any five lines; values below 5 show lines 1 to 5 as they stand.
  user->scroll("qor4.gd", 5);
  EXPECT_EQ(user->text("qor4.wd41"), "行1");
  EXPECT_EQ(user->text("qor4.wb6(5)"), "5");
  user->scroll("qor4.gd", 3);
  EXPECT_EQ(user->text("qor4.wd41"), "行1");
  // A summary typed in a scrolled row goes to the line that row shows.
  user->scroll("qor4.gd", 7);
  user->retype("qor4.wd42", "改");
  user->focus("qor4.wd43");
  EXPECT_EQ(w().lines.at(4).summary, "改");
}

TEST_F(Qor4CellsTest, AVoucherHoldsEightyLines) {
  open();
  begin("5");
  for (int i = 1; i <= 80; ++i) line("l", "1001", "1");
  EXPECT_EQ(w().currentLineNumber, 81);
  EXPECT_EQ(user->caption("qor4.xh1(5)"), "81");
  // The focus stays where Enter in the debit box sent it.
  EXPECT_EQ(focus(), "qor4.wb7(5)");
  // No 81st line: the summary cell sends the user to the footer, so does the code.
  user->type("qor4.wd45", "x");
  user->key("qor4.wd45", plat::kKeyReturn);
  EXPECT_EQ(focus(), "qor4.wb40");
  user->retype("qor4.wb55", "1001");
  user->key("qor4.wb55", plat::kKeyReturn);
  EXPECT_EQ(focus(), "qor4.wb40");
  EXPECT_EQ(w().currentLineNumber, 81);
  EXPECT_EQ(w().lines.at(81).inUse, 99);  // the row's line re-booked, never saved
  user->click("qor4.an1");
  EXPECT_EQ(status(), Qor4::kUnbalanced);
  // Line 80 turned into the credit side balances the voucher.
  clear("qor4.wb6(4)");
  user->retype("qor4.wb7(4)", "79");
  save();
  const auto lines = pz();
  ASSERT_EQ(lines.size(), 80u);
  EXPECT_EQ(lines[79].creditAmount, 79);
  EXPECT_EQ(lbfs(1).nextVoucherRecord, 81);
}

TEST_F(Qor4CellsTest, PickListsFillTheCellThatOpenedThem) {
  setSummaries({"提现", "报销差旅费"});
  open();
  begin("5");
  // A phrase is appended to what the cell holds and moves the entry on.
  user->type("qor4.wd41", "附");
  user->click("qor4.wd31");
  EXPECT_EQ(w().entryStep, 11);  // leaving the cell took its text
  EXPECT_EQ(focus(), "qor4.Li2");
  user->pick("qor4.Li2", 1);
  user->dblClick("qor4.Li2");
  EXPECT_EQ(user->text("qor4.wd41"), "附报销差旅费");
  EXPECT_EQ(w().lines.at(1).summary, "附报销差旅费");
  EXPECT_EQ(status(), "  ");
  EXPECT_FALSE(user->visible("qor4.Li2"));
  EXPECT_EQ(focus(), "qor4.wb51");

  // An account picked for the line being entered takes it to the debit.
  user->click("qor4.wb61");
  EXPECT_EQ(focus(), "qor4.Li3");
  user->pick("qor4.Li3", 2);
  user->key("qor4.Li3", plat::kKeyReturn);
  EXPECT_EQ(user->text("qor4.wb51"), "10020201");
  EXPECT_EQ(user->caption("qor4.wb8(1)"), "银行存款-建设银行-人民币户");
  EXPECT_EQ(w().currentLineNumber, 2);
  EXPECT_EQ(focus(), "qor4.wb6(1)");
  here("9");
  // On an earlier line it changes that line only.
  user->click("qor4.wb61");
  user->pick("qor4.Li3", 0);
  user->dblClick("qor4.Li3");
  EXPECT_EQ(w().lines.at(1).accountCode, "1001");
  EXPECT_EQ(w().lines.at(1).debit, 9);
  EXPECT_EQ(w().currentLineNumber, 2);
  // Leaving line 2's summary cell for the pick cell moved its entry on to the code.
  EXPECT_EQ(w().entryStep, 11);
  EXPECT_EQ(focus(), "qor4.wb52");
  // A list left without a pick hides itself and changes nothing.
  user->click("qor4.wb62");
  user->focus("qor4.wd42");
  EXPECT_FALSE(user->visible("qor4.Li3"));
  EXPECT_EQ(w().lines.at(2).inUse, 0);
}

// A pick list left without a choice (Esc, Tab, Shift+Tab) hides, takes nothing and
// gives the keys to its row's cell, whether a click on the cell's arrow or Enter on
// the code opened it; what is typed next lands there, never in the voucher's day.
TEST_F(Qor4CellsTest, APickListLeftWithoutAChoiceGivesTheKeysToItsRowsCell) {
  setSummaries({"提现", "报销差旅费"});
  management();
  for (const LeaveKey& leave : kLeaveKeys) {
    SCOPED_TRACE(leave.what);
    // The list opened, its choice moved, and left: it hides and the cell has the keys.
    auto leaveList = [&](const std::string& list, const std::string& cell) {
      ASSERT_EQ(focus(), list);
      user->key(list, plat::kKeyDown);
      user->key(list, leave.key, leave.shift);
      EXPECT_FALSE(user->visible(list));
      EXPECT_EQ(focus(), cell);
    };
    open();
    begin("25");
    // The summary's list from its arrow.
    user->type("qor4.wd41", "附");
    user->click("qor4.wd31");
    leaveList("qor4.Li2", "qor4.wd41");
    EXPECT_EQ(user->text("qor4.wd41"), "附");

    // The account list from its arrow; a digit typed next goes into the code cell.
    user->click("qor4.wb61");
    leaveList("qor4.Li3", "qor4.wb51");
    EXPECT_EQ(w().lines.at(1).accountCode, "");
    user->type(focus(), "1");
    EXPECT_EQ(user->text("qor4.wb51"), "1");

    // The unit list that the code's Enter offered.
    user->retype("qor4.wb51", "1122");
    user->key("qor4.wb51", plat::kKeyReturn);
    leaveList("qor4.Li4", "qor4.wb51");
    EXPECT_EQ(user->caption("qor4.wb91"), "");
    EXPECT_EQ(w().lines.at(1).managementCode, "");
    EXPECT_EQ(user->text("qor4.wb1"), "25");
  }
}

}  // namespace
