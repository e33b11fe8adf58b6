// 记账凭证增删或修改: the entry screen as command 21 sets it up, a new voucher typed
// line by line and saved, the refusals of the save, and the header boxes.

#include "accounting/vouchers/qor4_fixture.h"

#include "common/helpers.h"
#include "support/no_data_file.h"

namespace {

using Strings = std::vector<std::string>;

class Qor4EntryTest : public Qor4Test {
 protected:
  // The first two stored lines are a withdrawal of 100 from the bank into the cash box,
  // on that day under that number, with the footer of `footer`.
  void expectWithdrawal(int day, int number, SavedLine footer = {}) {
    SavedLine first = footer;
    first.day = day;
    first.number = number;
    first.summary = "提现";
    first.code = "1001";
    first.debit = 100;
    SavedLine second = first;
    second.code = "100201";
    second.debit = 0;
    second.credit = 100;
    EXPECT_EQ(recordBytes(kPz3, PzRecord::kLength, 1), savedLineBytes(first));
    EXPECT_EQ(recordBytes(kPz3, PzRecord::kLength, 2), savedLineBytes(second));
  }
};

TEST_F(Qor4EntryTest, TheEntryScreenShowsTheMonthAndFillsItsLists) {
  installManagement({item(unit("01", "华东公司", 0), "A1", "办公用品", "660201"), unit("02", "张三", 0)}, 2, 1);
  setSummaries({"提现", "报销差旅费"});
  auto v3 = voucherLine("1001", 10, 0);
  v3.voucherNumber = 3;
  auto v1a = voucherLine("1001", 10, 0), v1b = voucherLine("100201", 0, 10);
  installVoucherLines({v3, v1a, v1b});
  open();

  EXPECT_TRUE(user->visible("qor4.fm1"));
  EXPECT_EQ(plat::trim(user->caption("qor4.La1")), "测试公司");
  EXPECT_EQ(user->caption("qor4.bq2"), "2009");
  EXPECT_EQ(user->text("qor4.bq3"), "3");
  EXPECT_EQ(w().voucherMonth, 3);
  EXPECT_EQ(listEntries("qor4.Li3"),
            (Strings{"1001    库存现金", "100201  银行存款-工商银行", "10020201银行存款-建设银行-人民币户",
                     "10020202银行存款-建设银行-美元户", "1122    应收账款", "2202    应付账款",
                     "660201  管理费用-办公费", "660202  管理费用-差旅费"}));
  EXPECT_EQ(listEntries("qor4.Li4"), (Strings{"01   华东公司    ", "02   张三      "}));
  EXPECT_EQ(listEntries("qor4.Li2"), (Strings{storedText("提现", 32), storedText("报销差旅费", 32)}));
  // Ordered by number, the file order kept within a number.
  EXPECT_EQ(listEntries("qor4.Li1"), (Strings{"    1", "    3"}));
  EXPECT_EQ(w().storedVouchers.at(1).firstRecord, 2);
  EXPECT_EQ(w().storedVouchers.at(1).lineCount, 2);
  // Without categories their controls stay hidden.
  for (const char* c : {"qor4.bk5", "qor4.wb2", "qor4.bq4", "qor4.bq23", "qor4.Li2", "qor4.Li3", "qor4.hm1", "qor4.fm2"})
    EXPECT_FALSE(user->visible(c)) << c;
  EXPECT_EQ(user->caption("qor4.bq24"), "金额大写：");
  EXPECT_EQ(user->focusedRef(), "qor4.wb1");
  EXPECT_EQ(w().nextSingleNumber, 1);
}

TEST_F(Qor4EntryTest, AVoucherTypedLineByLineIsAppendedAndCounted) {
  setSingleNumber(4);
  open();
  enter("qor4.wb1", "15");
  EXPECT_EQ(user->focusedRef(), "qor4.wb3");
  EXPECT_EQ(user->text("qor4.wb3"), "4");  // proposed by the day box
  user->key("qor4.wb3", plat::kKeyReturn);
  EXPECT_EQ(user->focusedRef(), "qor4.wd41");
  EXPECT_EQ(user->caption("qor4.xh1(1)"), "1");
  const auto& bar = user->get<plat::ScrollBar>("qor4.gd");
  EXPECT_EQ(bar.min(), 1);
  EXPECT_EQ(bar.max(), 81);
  EXPECT_EQ(bar.value(), 1);

  here("提现");
  EXPECT_EQ(user->focusedRef(), "qor4.wb51");
  here("1001");
  EXPECT_EQ(user->caption("qor4.wb8(1)"), "库存现金");
  EXPECT_EQ(user->focusedRef(), "qor4.wb6(1)");
  EXPECT_EQ(bar.max(), 2);
  here("100");
  EXPECT_EQ(user->focusedRef(), "qor4.wd42");
  EXPECT_EQ(user->caption("qor4.xh1(2)"), "2");
  EXPECT_EQ(user->caption("qor4.bq12"), "       100.00");
  EXPECT_EQ(user->caption("qor4.bq13"), "         0.00");
  EXPECT_EQ(user->caption("qor4.bq24"), "金额大写：整");  // the sides differ

  line("提现", "100201", "", "100");
  EXPECT_EQ(user->focusedRef(), "qor4.wd43");
  EXPECT_EQ(user->caption("qor4.bq13"), "       100.00");
  EXPECT_EQ(user->caption("qor4.bq24"), "金额大写：壹佰元整");
  EXPECT_EQ(user->caption("qor4.wb8(2)"), "银行存款-工商银行");

  user->type("qor4.wb40", "赵六");
  user->type("qor4.wb42", "钱七");
  user->type("qor4.wb44", "王五");
  user->type("qor4.wb43", "2");
  save();

  ASSERT_EQ(pz().size(), 2u);
  SavedLine names;
  names.cashier = "王五";
  names.supervisor = "赵六";
  names.preparer = "钱七";
  names.attachments = 2;
  expectWithdrawal(15, 4, names);
  EXPECT_EQ(lbfs(1).nextVoucherRecord, 3);
  EXPECT_EQ(state().nextVoucherRecord, 3);
  EXPECT_EQ(listEntries("qor4.Li1"), (Strings{"    4"}));
  EXPECT_EQ(w().postingNeeded, -1);
  EXPECT_EQ(w().nextSingleNumber, 5);

  // Cleared for the next voucher; the day and the names stay.
  EXPECT_EQ(user->focusedRef(), "qor4.wb1");
  EXPECT_EQ(user->text("qor4.wb1"), "15");
  EXPECT_EQ(user->text("qor4.wb3"), "");
  EXPECT_EQ(user->text("qor4.wb40"), "赵六");
  EXPECT_EQ(user->text("qor4.wb43"), "");
  EXPECT_EQ(user->text("qor4.wd41"), "");
  EXPECT_EQ(user->caption("qor4.xh1(1)"), "");
  EXPECT_EQ(user->caption("qor4.bq12"), "");
  EXPECT_EQ(user->caption("qor4.bq24"), "金额大写：");
  EXPECT_EQ(w().currentLineNumber, 0);
  // The next voucher gets the next number and keeps the footer names.
  begin("16");
  line("存现", "1001", "5");
  line("存现", "100201", "", "5");
  save();
  ASSERT_EQ(pz().size(), 4u);
  EXPECT_EQ(pz()[2].voucherNumber, 5);
  EXPECT_EQ(plat::trim(pz()[3].supervisor), "赵六");
  EXPECT_EQ(pz()[3].attachmentCount, 0);
  EXPECT_EQ(lbfs(1).nextVoucherRecord, 5);
}

// Leaving the number box starts the lines and moves the keys to the summary cell; after
// a click in the day box the keys stay there, and the day typed is the voucher's day.
TEST_F(Qor4EntryTest, AClickInTheDayBoxAfterTheNumberKeepsTheKeysThere) {
  setSingleNumber(4);
  open();
  enter("qor4.wb1", "15");
  ASSERT_EQ(user->focusedRef(), "qor4.wb3");
  ASSERT_EQ(user->text("qor4.wb3"), "4");
  user->click("qor4.wb1");
  EXPECT_EQ(user->focusedRef(), "qor4.wb1");
  user->retype("qor4.wb1", "16");
  user->key("qor4.wb1", plat::kKeyReturn);
  EXPECT_EQ(user->text("qor4.wd41"), "");
  user->click("qor4.wd41");
  line("提现", "1001", "100");
  line("提现", "100201", "", "100");
  save();
  ASSERT_EQ(pz().size(), 2u);
  expectWithdrawal(16, 4);
}

// A Chinese input method in full-width mode types ０-９, ． and －: the day, the
// number, the account codes and the amounts take them as the figures they are.
TEST_F(Qor4EntryTest, AVoucherTypedInFullWidthFiguresIsSavedWithThem) {
  open();
  begin("１５", "０００７");
  EXPECT_EQ(user->text("qor4.wb1"), "15");
  EXPECT_EQ(w().voucherDay, 15);
  for (const char* cell : {"提现１次", "１００１", "５００．５", "提现１次", "１００２０１", "", "５００．５"}) here(cell);
  EXPECT_EQ(user->caption("qor4.wb8(1)"), "库存现金");
  EXPECT_EQ(user->caption("qor4.wb8(2)"), "银行存款-工商银行");
  EXPECT_EQ(user->caption("qor4.bq12"), "       500.50");
  EXPECT_EQ(user->caption("qor4.bq13"), "       500.50");
  user->type("qor4.wb43", "２");
  save();

  const auto lines = pz();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].voucherDay, 15);
  EXPECT_EQ(lines[0].voucherNumber, 7);
  EXPECT_EQ(plat::trim(lines[0].summary), "提现１次");  // a summary keeps what is typed
  EXPECT_EQ(plat::trim(lines[0].accountCode), "1001");
  EXPECT_EQ(lines[0].debitAmount, 500.5);
  EXPECT_EQ(plat::trim(lines[1].accountCode), "100201");
  EXPECT_EQ(lines[1].creditAmount, 500.5);
  EXPECT_EQ(lines[0].attachmentCount, 2);
}

// Each refusal leaves the file and the count as they were and says why.
TEST_F(Qor4EntryTest, SaveRefusals) {
  open();
  begin("15");
  line("a", "1001", "100");
  line("b", "100201", "", "99.99");
  save();
  EXPECT_EQ(status(), Qor4::kUnbalanced);
  EXPECT_EQ(plat::fileSize(kPz3), 0);

  // The credit corrected on its line; then the day taken away.
  user->retype("qor4.wb7(2)", "100");
  user->focus("qor4.wd43");
  EXPECT_EQ(user->caption("qor4.bq13"), "       100.00");
  user->retype("qor4.wb1", "32");
  user->focus("qor4.wd43");
  EXPECT_EQ(user->text("qor4.wb1"), "");
  save();
  EXPECT_EQ(status(), Qor4::kDayWrong);
  EXPECT_EQ(user->focusedRef(), "qor4.wb1");

  // The day back, the number out of range.
  user->type("qor4.wb1", "31");
  user->retype("qor4.wb3", "0");
  user->focus("qor4.wd43");
  EXPECT_EQ(w().voucherNumber, 0);
  save();
  EXPECT_EQ(status(), Qor4::kNumberWrong);
  EXPECT_EQ(user->text("qor4.wb3"), "");
  EXPECT_EQ(user->focusedRef(), "qor4.wb3");
  EXPECT_EQ(plat::fileSize(kPz3), 0);
  EXPECT_EQ(lbfs(1).nextVoucherRecord, 0);  // as the start of the books left it

  user->type("qor4.wb3", "7");
  save();
  ASSERT_EQ(pz().size(), 2u);
  EXPECT_EQ(pz()[0].voucherDay, 31);
  EXPECT_EQ(pz()[0].voucherNumber, 7);
}

TEST_F(Qor4EntryTest, SaveWithoutALineDoesNothingAndOppositeSignsDoNotBalance) {
  open();
  const std::string chart = fileBytes(kZh3);
  begin("15");
  save();
  EXPECT_EQ(status(), "");
  EXPECT_EQ(plat::fileSize(kPz3), 0);
  EXPECT_EQ(w().currentLineNumber, 1);  // still awaiting line 1
  // Leaving the summary cell for the button moved the entry on to the account code.
  EXPECT_EQ(w().entryStep, 11);
  user->focus("qor4.wb51");

  // Debit 100 against a credit of -100 is 200 apart: refused, nothing written.
  here("1001");
  here("100");
  line("b", "1001", "", "-100");
  save();
  EXPECT_EQ(status(), Qor4::kUnbalanced);
  EXPECT_EQ(plat::fileSize(kPz3), 0);
  EXPECT_EQ(lbfs(1).nextVoucherRecord, 0);

  // Leaving the window posts nothing: the chart keeps every byte.
  user->click("qor4.an3");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(fileBytes(kZh3), chart);
  EXPECT_EQ(plat::fileSize(kPz3), 0);
}

// The signed totals are compared in whole cents: a red-ink voucher (both sides below
// zero) balances, opposite signs never do.
TEST_F(Qor4EntryTest, TheBalanceCheckComparesTheSignedTotalsInWholeCents) {
  open();
  struct Case {
    const char *debit, *credit;
    bool saved;
  };
  const Case cases[] = {{"-100", "-100", true}, {"100", "-100", false}, {"-100", "100", false},
                        {"100", "100.004", true}, {"100", "100.01", false}, {"-0.5", "-0.504", true}};
  size_t records = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.debit) + " / " + c.credit);
    begin("15");
    line("a", "1001", c.debit);
    line("b", "100201", "", c.credit);
    save();
    if (c.saved) {
      records += 2;
      EXPECT_EQ(status(), "");
      ASSERT_EQ(pz().size(), records);
      EXPECT_EQ(pz()[records - 2].debitAmount, roundToCents(plat::leadingNumber(c.debit)));
      EXPECT_EQ(pz()[records - 1].creditAmount, roundToCents(plat::leadingNumber(c.credit)));
    } else {
      EXPECT_EQ(status(), Qor4::kUnbalanced);
      EXPECT_EQ(pz().size(), records);
      user->click("qor4.an2");
    }
    EXPECT_EQ(lbfs(1).nextVoucherRecord, records ? static_cast<int>(records + 1) : 0);
  }
}

TEST_F(Qor4EntryTest, TheDayBoxTakesWholeDaysFromOneToThirtyOne) {
  open();
  struct Case {
    const char* typed;
    const char* shown;
    int day;
  };
  const Case cases[] = {{"0", "", 0},     {"32", "", 0},    {"-3", "", 0},  {"ab", "", 0},
                        {"7a", "7a", 7},  {".9", ".9", 1},  {".5", "", 0},  {"31", "31", 31}};
  for (const Case& c : cases) {
    user->retype("qor4.wb1", c.typed);
    user->focus("qor4.Li1");
    EXPECT_EQ(user->text("qor4.wb1"), c.shown) << c.typed;
    EXPECT_EQ(w().voucherDay, c.day) << c.typed;
    // A valid day proposes the number of the single sequence.
    EXPECT_EQ(user->text("qor4.wb3"), c.day ? "1" : "") << c.typed;
    w().wb3.setText("");
  }
}

// A box the keys arrive in holds its value selected, so what a bookkeeper types
// replaces it: the number the day proposes, and the day a save keeps for the next
// voucher.
TEST_F(Qor4EntryTest, WhatABoxProposesIsTypedOver) {
  open();
  // Day and number typed over what the boxes hold, one balanced line pair, saved:
  // the voucher stored is the one typed.
  auto voucher = [this](const std::string& day, const std::string& held, const std::string& number) {
    ASSERT_EQ(user->focusedRef(), "qor4.wb1");
    EXPECT_EQ(w().wb1.selText(), held);
    here(day);
    ASSERT_EQ(user->focusedRef(), "qor4.wb3");
    EXPECT_EQ(w().wb3.selText(), number);  // proposed
    here(number);
    EXPECT_EQ(user->text("qor4.wb3"), number);
    line("提现", "1001", "100");
    line("提现", "100201", "", "100");
    save();
    ASSERT_FALSE(pz().empty());
    EXPECT_EQ(pz().back().voucherNumber, std::stoi(number));
    EXPECT_EQ(pz().back().voucherDay, std::stoi(day));
  };
  voucher("5", "", "1");
  // The day is kept for the next voucher, and "10" typed is day 10.
  voucher("10", "5", "2");
  EXPECT_EQ(pz().size(), 4u);
}

// The voucher's month ends the days: March 2009 has 31, the month before (February
// 2009) 28. A later day is refused like day 0.
TEST_F(Qor4EntryTest, ADayPastTheEndOfTheVouchersMonthIsRefused) {
  open();
  struct Case {
    const char *month, *typed;
    int day;
  };
  const Case cases[] = {{"3", "31", 31}, {"3", "32", 0}, {"2", "28", 28}, {"2", "29", 0}, {"2", "30", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.month) + "/" + c.typed);
    user->retype("qor4.bq3", c.month);
    user->key("qor4.bq3", plat::kKeyReturn);
    ASSERT_EQ(user->focusedRef(), "qor4.wb1");
    user->retype("qor4.wb1", c.typed);
    user->key("qor4.wb1", plat::kKeyReturn);
    EXPECT_EQ(w().voucherDay, c.day);
    EXPECT_EQ(user->text("qor4.wb1"), c.day ? c.typed : "");
    // Only a valid day moves on to the number.
    EXPECT_EQ(user->focusedRef(), c.day ? "qor4.wb3" : "qor4.wb1");
    w().wb3.setText("");
  }

  // Day 31 taken in March, then the month moved back to February: the save refuses
  // the day and writes nothing.
  user->retype("qor4.bq3", "3");
  user->key("qor4.bq3", plat::kKeyReturn);
  begin("31");
  line("a", "1001", "10");
  line("b", "100201", "", "10");
  user->retype("qor4.bq3", "2");
  user->key("qor4.bq3", plat::kKeyReturn);
  save();
  EXPECT_EQ(status(), Qor4::kDayWrong);
  EXPECT_EQ(user->focusedRef(), "qor4.wb1");
  EXPECT_EQ(plat::fileSize(kPz3), 0);
  // Day 28 of February is saved.
  user->retype("qor4.wb1", "28");
  save();
  EXPECT_EQ(status(), "");
  ASSERT_EQ(pz().size(), 2u);
  EXPECT_EQ(pz()[0].voucherDay, 28);
  EXPECT_EQ(pz()[0].voucherMonth, 2);
}

// Books started in April 2009: day 31 is past the month's end.
class Qor4AprilTest : public AccountingTest {};

TEST_F(Qor4AprilTest, TheThirtyFirstOfAprilIsRefused) {
  startedBooks("2009.4");
  run();
  menu("cd21");
  ASSERT_EQ(shown(), "qor4");
  Qor4& w = static_cast<Qor4&>(app().form("qor4"));
  enter("qor4.wb1", "31");
  EXPECT_EQ(w.voucherDay, 0);
  EXPECT_EQ(user->text("qor4.wb1"), "");
  EXPECT_EQ(user->focusedRef(), "qor4.wb1");
  enter("qor4.wb1", "30");
  EXPECT_EQ(w.voucherDay, 30);
  EXPECT_EQ(user->focusedRef(), "qor4.wb3");
}

TEST_F(Qor4EntryTest, TheNumberBoxRoundsAndRefusesTakenNumbers) {
  auto v = voucherLine("1001", 10, 0);
  v.voucherNumber = 14;
  installVoucherLines({v});
  open();

  // Without a day the number box says so; Enter sends the user back to the day box,
  // while a click elsewhere keeps the keys where it landed.
  user->type("qor4.wb3", "3");
  user->focus("qor4.Li1");
  EXPECT_EQ(status(), Qor4::kNoDay);
  EXPECT_EQ(user->focusedRef(), "qor4.Li1");
  user->key("qor4.wb3", plat::kKeyReturn);
  EXPECT_EQ(status(), Qor4::kNoDay);
  EXPECT_EQ(user->focusedRef(), "qor4.wb1");

  enter("qor4.wb1", "5");
  user->retype("qor4.wb3", "13.5");  // 14, taken
  user->key("qor4.wb3", plat::kKeyReturn);
  EXPECT_EQ(status(), Qor4::kNumberTaken);
  EXPECT_EQ(user->text("qor4.wb3"), "");
  EXPECT_EQ(w().voucherNumber, 0);
  EXPECT_EQ(user->focusedRef(), "qor4.wb3");
  EXPECT_EQ(w().currentLineNumber, 0);

  // A number out of range starts nothing and says nothing.
  user->type("qor4.wb3", "-2");
  user->focus("qor4.Li1");
  EXPECT_EQ(status(), "");
  EXPECT_EQ(w().currentLineNumber, 0);

  user->retype("qor4.wb3", "12.5");  // 12
  user->key("qor4.wb3", plat::kKeyReturn);
  EXPECT_EQ(w().voucherNumber, 12);
  EXPECT_EQ(w().currentLineNumber, 1);
  EXPECT_EQ(user->focusedRef(), "qor4.wd41");
  EXPECT_EQ(w().voucherCategory, "   ");
}

// Choosing a category hands the keys to the number box, so the keys only walk the
// categories; Enter takes the one reached.
TEST_F(Qor4EntryTest, TheKeysWalkTheCategoriesAndEnterTakesTheOneReached) {
  setCategories({"收款", "付款", "转账"}, {5, 12, 20});
  open();
  enter("qor4.wb1", "5");
  ASSERT_EQ(user->focusedRef(), "qor4.bk5");
  for (int k : {plat::kKeyDown, plat::kKeyDown, plat::kKeyEnd, plat::kKeyUp}) {
    SCOPED_TRACE(testing::Message() << "key " << k);
    user->key("qor4.bk5", k);
    EXPECT_EQ(user->text("qor4.wb2"), "");
    EXPECT_EQ(user->text("qor4.wb3"), "");
    EXPECT_EQ(user->focusedRef(), "qor4.bk5");
  }
  user->key("qor4.bk5", plat::kKeyReturn);
  EXPECT_EQ(user->text("qor4.wb2"), "付款 ");
  EXPECT_EQ(user->text("qor4.wb3"), "13");
  EXPECT_EQ(user->focusedRef(), "qor4.wb3");
}

TEST_F(Qor4EntryTest, CategoriesChooseTheNumberSequence) {
  setCategories({"收款", "付款"}, {5, 12});
  auto v = voucherLine("1001", 10, 0, " ", "", "付款");
  v.voucherNumber = 13;
  installVoucherLines({v});
  open();
  EXPECT_TRUE(user->visible("qor4.bk5"));
  EXPECT_EQ(listEntries("qor4.bk5"), (Strings{"收款 ", "付款 "}));
  EXPECT_EQ(listEntries("qor4.Li1"), (Strings{"付款  13"}));

  // Enter in the day box goes to the categories; a number typed without a category
  // is refused.
  enter("qor4.wb1", "5");
  EXPECT_EQ(user->focusedRef(), "qor4.bk5");
  EXPECT_EQ(user->text("qor4.wb3"), "");  // no number proposed with categories
  user->type("qor4.wb3", "1");
  user->key("qor4.wb3", plat::kKeyReturn);
  EXPECT_EQ(status(), Qor4::kNoCategory);
  EXPECT_EQ(user->focusedRef(), "qor4.bk5");
  EXPECT_EQ(w().currentLineNumber, 0);

  // 付款 proposes 13, which its own voucher has.
  user->pick("qor4.bk5", 1);
  EXPECT_EQ(user->text("qor4.wb2"), "付款 ");
  EXPECT_EQ(user->text("qor4.wb3"), "13");
  EXPECT_EQ(user->focusedRef(), "qor4.wb3");
  user->key("qor4.wb3", plat::kKeyReturn);
  EXPECT_EQ(status(), Qor4::kNumberTaken);
  // 收款 proposes 6; 13 is free there.
  user->pick("qor4.bk5", 0);
  EXPECT_EQ(user->text("qor4.wb3"), "6");
  user->retype("qor4.wb3", "13");
  user->key("qor4.wb3", plat::kKeyReturn);
  EXPECT_EQ(user->focusedRef(), "qor4.wd41");
  line("收款", "1001", "8");
  // The category stays once the first line is in.
  user->type("qor4.wd42", "收款");
  user->pick("qor4.bk5", 1);
  EXPECT_EQ(w().voucherCategory, "收款 ");
  EXPECT_EQ(user->text("qor4.wb2"), "收款 ");
  user->focus("qor4.wb52");
  here("1122");
  here("");
  here("8");
  save();
  ASSERT_EQ(pz().size(), 3u);
  EXPECT_EQ(pz()[1].voucherCategory, storedText("收款", 8));
  EXPECT_EQ(pz()[1].voucherNumber, 13);
  EXPECT_EQ(w().categories.at(1).lastNumber, 13);
  EXPECT_EQ(w().categories.at(2).lastNumber, 12);
  EXPECT_EQ(listEntries("qor4.Li1"), (Strings{"付款  13", "收款  13"}));
  // Nothing reaches lbfs before the window is left.
  EXPECT_EQ(lbfs(1).voucherNumberCounter, 5);
}

TEST_F(Qor4EntryTest, TheMonthBoxTakesTheWorkingMonthOrTheOneBefore) {
  open();
  struct Case {
    const char* typed;
    int month;
  };
  for (const Case& c : {Case{"2", 2}, Case{"3", 3}, Case{"1", 3}, Case{"4", 3}, Case{"0", 3},
                        Case{"", 3}, Case{"2.5", 2}, Case{"99999", 3}}) {
    user->retype("qor4.bq3", c.typed);
    user->key("qor4.bq3", plat::kKeyReturn);
    EXPECT_EQ(w().voucherMonth, c.month) << c.typed;
    EXPECT_EQ(user->text("qor4.bq3"), c.month == 3 && std::string(c.typed) != "3" ? "3" : c.typed) << c.typed;
    EXPECT_EQ(user->focusedRef(), "qor4.wb1");
  }
  // The month is written into the voucher's lines.
  user->retype("qor4.bq3", "2");
  user->focus("qor4.wb1");
  begin("28");
  line("a", "1001", "1");
  line("b", "1001", "", "1");
  save();
  EXPECT_EQ(pz()[0].voucherMonth, 2);
  EXPECT_EQ(pz()[1].voucherMonth, 2);
}

// Lines past lbfs's count (lbfs put back from a copy made before the last voucher) are
// named at the start; going on, they are the month's, and the next voucher is written
// after them, never over them.
TEST_F(Qor4EntryTest, LinesPastTheCountAreNamedAndNeverWrittenOver) {
  auto a = voucherLine("1001", 9, 0), b = voucherLine("2202", 0, 9);
  auto later = voucherLine("1001", 77, 0);
  later.voucherNumber = 2;
  installVoucherLines({a, b});
  putRecord(kPz3, 3, later);
  putRecord(kPz3, 4, later);
  dialogs.answer(plat::vbYes);
  open();
  ASSERT_FALSE(dialogs.shown().empty());
  const std::string asked = dialogs.shown().back().prompt;
  EXPECT_NE(asked.find("财务数据库\\lbfs 记有其中 2 条记录，文件中却有 4 条记录"), std::string::npos) << asked;
  EXPECT_EQ(listEntries("qor4.Li1"), (Strings{"    1", "    2"}));
  begin("6", "3");
  line("a", "1001", "3");
  line("b", "2202", "", "3");
  save();
  ASSERT_EQ(pz().size(), 6u);
  EXPECT_EQ(pz()[2].debitAmount, 77);
  EXPECT_EQ(pz()[3].debitAmount, 77);
  EXPECT_EQ(pz()[4].debitAmount, 3);
  EXPECT_EQ(pz()[5].voucherNumber, 3);
  EXPECT_EQ(lbfs(1).nextVoucherRecord, 7);
}

// A new voucher's save killed at any of its writes: the books are as before it or as
// after, and the start asks nothing of its lines or its count.
TEST_F(Qor4EntryTest, ASaveIsWholeAtEveryKillPoint) {
  installVoucherLines({voucherLine("1001", 9, 0), voucherLine("2202", 0, 9)});
  endProgram();
  KillPointCase c = killPointCase();
  c.lead = [&] {
    open();
    begin("6", "2");
    line("a", "1001", "3");
    line("b", "2202", "", "3");
  };
  c.command = [&] { save(); };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 1);
  EXPECT_EQ(pz().size(), 4u);
  EXPECT_EQ(lbfs(1).nextVoucherRecord, 5);
}

// A voucher's save counts its lines in lbfs, which the program holds from the start:
// with lbfs gone while the window is open, no data file, or its look-up unanswered by
// the disk, the save is refused with the box naming it, and no line or count is
// written (no lbfs made anew).
TEST_F(Qor4EntryTest, ASettingsFileThatIsUnreadableRefusesTheSave) {
  endProgram();
  const auto typed = [&] {
    open();
    begin("15");
    line("存现", "1001", "5");
    line("存现", "100201", "", "5");
  };
  expectRefusedWhileUnreadable(kLbfs, typed, [&] { save(); }, killPointCase().end);
}

TEST_F(Qor4EntryTest, AFullVoucherFileRefusesTheSave) {
  // A voucher file of 32765 lines of voucher 1, posted (the start takes blanked lines
  // out).
  const long long full = 32765LL * PzRecord::kLength;
  PzRecord filler = voucherLine("1001", 0, 0);
  filler.dateOrderLink = 1;
  std::string lines;
  lines.reserve(static_cast<size_t>(full));
  for (long r = 0; r < 32765; ++r) lines += filler.encode();
  ASSERT_TRUE(plat::replaceFile(kPz3, lines));
  auto first = lbfs(1);
  first.nextVoucherRecord = 32766;
  putRecord(kLbfs, 1, first);
  open();
  begin("6", "2");
  line("a", "1001", "3");
  line("b", "2202", "", "3");
  save();
  EXPECT_EQ(status(), Qor4::kFileFull);
  EXPECT_EQ(plat::fileSize(kPz3), full);
  EXPECT_EQ(lbfs(1).nextVoucherRecord, 32766);
}

}  // namespace
