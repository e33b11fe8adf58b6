// The item-definition screen (722): the wage items, deductions and income-tax table
// of the month shown from the default template, edited in the grid, the pick lists,
// the pop-up editor and the tax table, and written back into slots 1 to 81 at the
// exit.
#include <gtest/gtest.h>

#include "qor7_fixture.h"
#include "platform/text.h"
#include "support/leave_keys.h"

namespace qor7test {
namespace {

class Qor7ItemsTest : public Qor7Test {
 protected:
  void SetUp() override {
    startedBooks();
    runUnlocked();
    before_ = fileBytes(kGx3);
    menu("cd722");
    ASSERT_EQ(shown(), "qor7");
  }
  double value(int slot) { return qor7().itemDefinitions.value[static_cast<size_t>(slot)]; }
  std::string flag(int slot) { return qor7().itemDefinitions.flag[static_cast<size_t>(slot)]; }
  std::string name(int slot) { return qor7().itemDefinitions.name[static_cast<size_t>(slot)]; }
  std::string box(const std::string& prefix, int i) { return text(prefix + std::to_string(i)); }
  // The slot part that the exit writes for slot n from a name, value and flag.
  static std::string slotBytes(const std::string& name, double value, const std::string& flag) {
    return field(name, 8) + doubleBytes(value) + flag;
  }
  void leave() {
    click("an5");
    ASSERT_EQ(shown(), "qor2");
  }
  std::string before_;
};

TEST_F(Qor7ItemsTest, TheSetUpShowsTheDefaultItemsNormalised) {
  EXPECT_TRUE(visible("fm2"));
  EXPECT_TRUE(visible("fm4"));
  EXPECT_FALSE(visible("fm3"));
  EXPECT_FALSE(visible("fm5"));
  EXPECT_FALSE(visible("fm221"));
  EXPECT_FALSE(visible("Li2"));
  EXPECT_EQ(caption("la6"), "工资表项目定义");
  EXPECT_EQ(caption("La3"), " 月工数或计权");
  EXPECT_EQ(caption("Lb2"), " 扣除方式");
  EXPECT_EQ(caption("La7"), "2009");
  EXPECT_EQ(caption("La8"), "3");
  EXPECT_EQ(caption("La9"), "");

  const std::vector<std::string> names = {"基本工资", "病假工资", "加班工资", "", "", "绩效奖", "", "", "", "交通补助"};
  const std::vector<std::string> divisors = {"21", "21", "21", "", "", "1", "", "", "", "1"};
  // A coefficient of 0 becomes 1; an unnamed item shows nothing.
  const std::vector<std::string> coefficients = {"1", " 0.70", "1", "", "", "1", "", "", "", "1"};
  for (int i = 1; i <= 10; ++i) {
    const auto k = static_cast<size_t>(i - 1);
    EXPECT_EQ(box("da", i), names[k]) << i;
    EXPECT_EQ(box("db", i), "") << i;
    EXPECT_EQ(box("dc", i), divisors[k]) << i;
    EXPECT_EQ(box("dd", i), coefficients[k]) << i;
  }
  EXPECT_EQ(value(20), 0) << "the divisor 100 of the unnamed item 5 goes";
  EXPECT_EQ(value(31), 1);

  const std::vector<std::string> ka = {"住房公积", "医疗保险", "养老保险", "企业房金", "所得税", "个人欠款", "", "", ""};
  const std::vector<std::string> kb = {"* 0", "* 0", "* .05", "* 0", "*", "- 0", "", "", ""};
  const std::vector<std::string> kc = {"税前所得", "税前所得", "税前所得", "税前所得", "应税所得", "税后所得", "", "", ""};
  const std::vector<std::string> kd = {"个人承担", "个人承担", "个人承担", "企业承担", "个人承担", "个人承担", "", "", ""};
  for (int j = 1; j <= 9; ++j) {
    const auto k = static_cast<size_t>(j - 1);
    EXPECT_EQ(box("ka", j), ka[k]) << j;
    EXPECT_EQ(box("kb", j), kb[k]) << j;
    EXPECT_EQ(box("kc", j), kc[k]) << j;
    EXPECT_EQ(box("kd", j), kd[k]) << j;
  }
  EXPECT_EQ(box("ke", 1), " 0.05");
  EXPECT_EQ(box("ke", 9), " 0.45");
  EXPECT_EQ(box("ke", 10), " 0.00");
  EXPECT_EQ(box("kf", 1), "500");
  EXPECT_EQ(box("kf", 4), "15000");
  EXPECT_EQ(box("kf", 9), "0");
  EXPECT_EQ(text("kf0"), "2000");
}

TEST_F(Qor7ItemsTest, LeavingAtOnceWritesTheNormalisedDefinitionsAndMarksThePending) {
  leave();
  // Item 1: coefficient 1; item 5: unnamed, its divisor 0; deduction 7: unnamed, its
  // flags blank; everything else as it was.
  // Slot 31 has neither a name nor a flag: only its value is written.
  EXPECT_EQ(slotPart(kGx3, 31), zeros(8) + doubleBytes(1) + zeros(1));
  // Slot 16: the name of deduction 1 and the divisor of item 1 stay; its flag is the
  // base of the unnamed deduction 7, which becomes blank.
  EXPECT_EQ(slotPart(kGx3, 16), before_.substr(15 * 757, 16) + " ");
  EXPECT_EQ(slotPart(kGx3, 20), slotBytes("所得税", 0, "g"));
  EXPECT_EQ(slotPart(kGx3, 7).substr(16), " ") << "mode of the unnamed deduction 7";
  EXPECT_EQ(slotPart(kGx3, 7).substr(0, 8), std::string(8, ' ')) << "an unnamed item's name as blanks";
  for (int n : {1, 2, 10, 21, 53, 61, 69, 71, 78, 81})
    EXPECT_EQ(slotPart(kGx3, n), before_.substr(static_cast<size_t>(n - 1) * 757, 17)) << n;
  for (int n : {46, 47, 48, 49, 50, 60})
    EXPECT_EQ(gxRecordBytes(kGx3, n), before_.substr(static_cast<size_t>(n - 1) * 757, 757)) << n;
  for (int n = 1; n <= 81; ++n)
    EXPECT_EQ(nodePart(kGx3, n), before_.substr(static_cast<size_t>(n - 1) * 757 + 17, 740)) << n;
  EXPECT_EQ(readRecord<GxfsRecord>(kGxfs, 2).latestPeriodOrPending, -1);
  EXPECT_EQ(state().payrollComputationPending, -1);
  menu("cd741");
  EXPECT_EQ(user->text("qor2.wz1"), " 未进行“工资计算”！");
}

TEST_F(Qor7ItemsTest, TheGridTakesEachValueWhenItsBoxIsLeft) {
  struct Case {
    std::string box;
    std::string typed;
    int slot;
    double stored;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"db1", "1234.567", 1, 1234.57, "1234.567"},
      {"db1", "12ab", 1, 12, "12ab"},
      {"db1", "abc", 1, 0, "abc"},
      {"db1", "1,234.5", 1, 1234.5, "1,234.5"},
      {"db1", "1e308", 1, 0, ""},  // no amount: taken as 0 and shown so
      {"db1", "1e13", 1, 0, ""},
      {"dc1", "1e400", 16, 0, ""},
      {"dd1", "1e13", 31, 1, "1"},
      {"dc1", "21.75", 16, 21.75, "21.75"},
      {"dc1", "21.755", 16, 21.755, "21.755"},
      {"dd1", "0", 31, 1, "1"},
      {"dd1", "", 31, 1, "1"},
      {"dd1", "-2", 31, 1, "1"},
      {"dd1", "3.006", 31, 1, "1"},
      {"dd1", "3", 31, 3, "3"},
      {"dd1", "3.004", 31, 3, "3.004"},
      {"dd1", "0.5", 31, 0.5, "0.5"},
      {"db4", "500", 4, 0, ""},  // item 4 has no name
      {"dc4", "21", 19, 0, ""},
      {"dd4", "2", 34, 0, ""},
  };
  for (const Case& c : cases) {
    retype(c.box, c.typed, "kf0");
    EXPECT_DOUBLE_EQ(value(c.slot), c.stored) << c.box << " " << c.typed;
    EXPECT_EQ(text(c.box), c.shown) << c.box << " " << c.typed;
  }
  leave();
  EXPECT_EQ(readRecord<GxRecord>(kGx3, 1).slotValue, 0);
  EXPECT_EQ(readRecord<GxRecord>(kGx3, 16).slotValue, 21.755);
  EXPECT_EQ(readRecord<GxRecord>(kGx3, 31).slotValue, 0.5);
}

TEST_F(Qor7ItemsTest, ANameLeftEmptyClearsItsItem) {
  retype("db3", "800", "kf0");
  retype("da3", "  ", "kf0");
  EXPECT_EQ(name(3), "");
  EXPECT_EQ(value(3), 0);
  EXPECT_EQ(value(18), 0);
  EXPECT_EQ(value(33), 0);
  EXPECT_EQ(text("db3"), "");
  EXPECT_EQ(text("dc3"), "");
  EXPECT_EQ(text("dd3"), "");
  // A new name is taken trimmed, four characters at most.
  retype("da4", " 岗位津贴补", "kf0");
  EXPECT_EQ(text("da4"), " 岗位津");
  EXPECT_EQ(name(4), "岗位津");
  retype("dc4", "22", "kf0");
  leave();
  EXPECT_EQ(slotPart(kGx3, 3).substr(0, 16), std::string(8, ' ') + doubleBytes(0));
  EXPECT_EQ(slotPart(kGx3, 4).substr(0, 8), field("岗位津", 8));
  EXPECT_EQ(readRecord<GxRecord>(kGx3, 19).slotValue, 22);
}

TEST_F(Qor7ItemsTest, EnterWalksTheItemsTheDeductionsAndTheTaxTable) {
  std::vector<std::string> walk;
  user->focus("qor7.da1");
  for (int k = 0; k < 4; ++k) {
    user->key(focused(), plat::kKeyReturn);
    walk.push_back(focused());
  }
  EXPECT_EQ(walk, (std::vector<std::string>{"qor7.db1", "qor7.dc1", "qor7.dd1", "qor7.da2"}));
  enter("dd15", "");
  EXPECT_EQ(focused(), "qor7.ka1");
  enter("ka8", "");
  EXPECT_EQ(focused(), "qor7.ka9");
  enter("ka9", "");
  EXPECT_EQ(focused(), "qor7.da1");

  // The tax table: allowance, then rate and width of each bracket, then the exit.
  user->focus("qor7.kf0");
  walk.clear();
  for (int k = 0; k < 21; ++k) {
    user->key(focused(), plat::kKeyReturn);
    walk.push_back(focused());
  }
  std::vector<std::string> expected;
  for (int k = 1; k <= 10; ++k) {
    expected.push_back("qor7.ke" + std::to_string(k));
    expected.push_back("qor7.kf" + std::to_string(k));
  }
  expected.push_back("qor7.an5");
  EXPECT_EQ(walk, expected);
  EXPECT_EQ(shown(), "qor7") << "Enter on the way saves nothing";
}

TEST_F(Qor7ItemsTest, TaxRatesAreKeptWithinTheirBracketsBounds) {
  struct Case {
    int bracket;
    std::string typed;
    double stored;
    bool kept;  // the box keeps the text and Enter moves on
  };
  const std::vector<Case> cases = {
      {1, "0.3", 0.3, true},      {1, "0.31", 0, false},  {1, "0.304", 0.3, true},
      {1, "-0.05", 0, false},     {1, "-0.004", 0, true}, {1, "5", 0, false},
      {1, "abc", 0, true},        {1, "0.125", 0.13, true}, {2, "0.4", 0.4, true},
      {2, "0.41", 0, false},      {3, "0.5", 0.5, true},  {9, "0.51", 0, false},
      {10, "0.6", 0.6, true},     {10, "0.61", 0, false},
  };
  for (const Case& c : cases) {
    const std::string ref = "ke" + std::to_string(c.bracket);
    replaceText(ref, c.typed);
    user->key("qor7." + ref, plat::kKeyReturn);
    EXPECT_DOUBLE_EQ(value(60 + c.bracket), c.stored) << ref << " " << c.typed;
    EXPECT_EQ(text(ref), c.kept ? c.typed : "") << ref << " " << c.typed;
    EXPECT_EQ(focused(), c.kept ? "qor7.kf" + std::to_string(c.bracket) : "qor7." + ref) << c.typed;
  }
  // Leaving a rate box tests it as Enter does, the tenth one included.
  retype("ke10", "0.9", "kf0");
  EXPECT_EQ(value(70), 0);
  EXPECT_EQ(text("ke10"), "");
  retype("ke10", "0.45", "kf0");
  EXPECT_DOUBLE_EQ(value(70), 0.45);
}

TEST_F(Qor7ItemsTest, WidthsAndTheAllowanceAreWholeAmounts) {
  struct Case {
    std::string box, typed;
    int slot;
    double stored;
  };
  const std::vector<Case> cases = {
      {"kf1", "1500.9", 71, 1500}, {"kf1", "-0.5", 71, -1}, {"kf10", "abc", 80, 0},
      {"kf0", "3500.5", 81, 3500}, {"kf0", "", 81, 0},
  };
  for (const Case& c : cases) {
    retype(c.box, c.typed, "da1");
    EXPECT_EQ(value(c.slot), c.stored) << c.box << " " << c.typed;
    EXPECT_EQ(text(c.box), c.typed);
  }
  retype("kf2", "1800", "da1");
  leave();
  EXPECT_EQ(readRecord<GxRecord>(kGx3, 72).slotValue, 1800);
  EXPECT_EQ(readRecord<GxRecord>(kGx3, 81).slotValue, 0);
}

TEST_F(Qor7ItemsTest, ThePickListsSetModeBaseAndBearer) {
  click("kb3");
  EXPECT_TRUE(visible("Li2"));
  EXPECT_EQ(focused(), "qor7.Li2");
  EXPECT_EQ(qor7().deductionEditSlot, 3);
  pick("Li2", 1);  // 额定扣除
  EXPECT_FALSE(visible("Li2"));
  EXPECT_EQ(flag(3), "-");
  EXPECT_TRUE(visible("fm221"));
  EXPECT_EQ(caption("lb7"), "扣除额：");
  EXPECT_EQ(focused(), "qor7.wk1");
  EXPECT_EQ(text("kb3"), "* .05") << "the box waits for the editor";
  enter("wk1", "100");
  EXPECT_FALSE(visible("fm221"));
  EXPECT_EQ(text("kb3"), "- 100");
  EXPECT_EQ(value(53), 100);

  // 应税所得 turns deduction 1 into an income-tax row.
  click("kc1");
  EXPECT_TRUE(visible("Li3"));
  EXPECT_EQ(qor7().deductionEditSlot, 10);
  pick("Li3", 1);
  EXPECT_FALSE(visible("Li3"));
  EXPECT_EQ(text("kc1"), "应税所得");
  EXPECT_EQ(text("ka1"), "所得税");
  EXPECT_EQ(text("kb1"), "*");
  EXPECT_EQ(text("kd1"), "个人承担");
  EXPECT_EQ(name(16), "所得税");
  EXPECT_EQ(flag(1), "*");
  EXPECT_EQ(flag(10), "2");
  EXPECT_EQ(flag(19), "g");
  // Back to 税前所得: only the base changes.
  click("kc1");
  pick("Li3", 0);
  EXPECT_EQ(flag(10), "1");
  EXPECT_EQ(name(16), "所得税");
  EXPECT_EQ(flag(1), "*");

  click("kd2");
  EXPECT_EQ(qor7().deductionEditSlot, 20);
  pick("Li4", 1);
  EXPECT_EQ(text("kd2"), "企业承担");
  EXPECT_EQ(flag(20), "q");

  // A list left by a click elsewhere stores nothing.
  click("kd2");
  user->focus("qor7.kf0");
  EXPECT_FALSE(visible("Li4"));
  EXPECT_EQ(flag(20), "q");

  // A deduction without a name takes no clicks.
  click("kb7");
  click("kc7");
  EXPECT_FALSE(visible("Li2"));
  EXPECT_FALSE(visible("Li3"));
  EXPECT_EQ(qor7().deductionEditSlot, 20);

  leave();
  EXPECT_EQ(slotPart(kGx3, 3).substr(16), "-");
  EXPECT_EQ(readRecord<GxRecord>(kGx3, 53).slotValue, 100);
  EXPECT_EQ(slotPart(kGx3, 16).substr(0, 8), field("所得税", 8));
  EXPECT_EQ(slotPart(kGx3, 10).substr(16), "1");
  EXPECT_EQ(slotPart(kGx3, 20).substr(16), "q");
}

// Esc, Tab and Shift+Tab close a pick list, take nothing, and give the keys back to
// the box that opened it, so the next Enter opens the list again rather than leaving
// the window; Esc closes the editor so too.
TEST_F(Qor7ItemsTest, EscAndTabCloseThePickListsAndTheEditorTakingNothing) {
  struct Case {
    const char *box, *list;
    int slot;
  };
  for (const LeaveKey& leave : kLeaveKeys) {
    for (const Case& c : {Case{"kb3", "Li2", 3}, Case{"kc1", "Li3", 10}, Case{"kd2", "Li4", 20}}) {
      SCOPED_TRACE(testing::Message() << c.list << " left by " << leave.what);
      const std::string shownBefore = text(c.box), flagBefore = flag(c.slot);
      const std::string box = std::string("qor7.") + c.box, list = std::string("qor7.") + c.list;
      click(c.box);
      ASSERT_TRUE(visible(c.list));
      user->key(list, plat::kKeyDown);
      user->key(list, leave.key, leave.shift);
      EXPECT_FALSE(visible(c.list));
      EXPECT_FALSE(visible("fm221"));
      EXPECT_EQ(focused(), box);
      EXPECT_EQ(text(c.box), shownBefore);
      EXPECT_EQ(flag(c.slot), flagBefore);
      user->key(box, plat::kKeyReturn);
      EXPECT_EQ(shown(), "qor7");
      EXPECT_TRUE(visible(c.list));
      user->key(list, plat::kKeyEscape);
    }
  }

  // The editor: what was typed is not taken, and the keys go back to the box that
  // opened the list before it.
  const double amount = value(53);
  click("kb3");
  pick("Li2", 1);  // 额定扣除
  ASSERT_EQ(focused(), "qor7.wk1");
  user->type("qor7.wk1", "100");
  user->key("qor7.wk1", plat::kKeyEscape);
  EXPECT_FALSE(visible("fm221"));
  EXPECT_EQ(focused(), "qor7.kb3");
  EXPECT_EQ(value(53), amount);
  EXPECT_EQ(flag(3), "-") << "the mode taken from the list stands";
  leave();
  EXPECT_EQ(readRecord<GxRecord>(kGx3, 53).slotValue, amount);
}

// A choice gives the keys back to the box whose list it was, as Esc does, so the next
// Enter opens that list again rather than leaving the window. A mode opens the
// editor, which takes the keys; the editor's Enter then gives them back to the box.
TEST_F(Qor7ItemsTest, AChoiceGivesTheKeysBackToTheBoxWhoseListItWas) {
  struct Case {
    const char *box, *list;
    int entry;
    bool byKeys;          // Down to the entry and Enter, else a click on it
    const char* editor;   // typed into the editor the choice opens, with Enter
    int slot;
    const char* flag;
  };
  const Case cases[] = {
      {"kc1", "Li3", 2, false, nullptr, 10, "3"}, {"kc1", "Li3", 0, true, nullptr, 10, "1"},
      {"kd2", "Li4", 1, false, nullptr, 20, "q"}, {"kd2", "Li4", 0, true, nullptr, 20, "g"},
      {"kb3", "Li2", 1, false, "120", 3, "-"},    {"kb3", "Li2", 0, true, "0.05", 3, "*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.list << " entry " << c.entry << (c.byKeys ? " by the keys" : " by a click"));
    const std::string box = std::string("qor7.") + c.box, list = std::string("qor7.") + c.list;
    click(c.box);
    ASSERT_EQ(focused(), list);
    if (c.byKeys) {
      for (int k = 0; k <= c.entry; ++k) user->key(list, plat::kKeyDown);
      user->key(list, plat::kKeyReturn);
    } else {
      pick(c.list, c.entry);
    }
    EXPECT_FALSE(visible(c.list));
    if (c.editor) {
      ASSERT_EQ(focused(), "qor7.wk1");
      replaceText("wk1", c.editor);
      user->key("qor7.wk1", plat::kKeyReturn);
      EXPECT_FALSE(visible("fm221"));
      EXPECT_DOUBLE_EQ(value(50 + c.slot), std::stod(c.editor));
    }
    EXPECT_EQ(focused(), box);
    EXPECT_EQ(flag(c.slot), c.flag);
    user->key(box, plat::kKeyReturn);
    EXPECT_EQ(shown(), "qor7");
    EXPECT_TRUE(visible(c.list));
    EXPECT_EQ(focused(), list);
    user->key(list, plat::kKeyEscape);
    EXPECT_EQ(focused(), box);
  }
  leave();
  EXPECT_EQ(slotPart(kGx3, 10).substr(16), "1");
  EXPECT_EQ(slotPart(kGx3, 20).substr(16), "g");
  EXPECT_EQ(slotPart(kGx3, 3).substr(16), "*");
  EXPECT_EQ(readRecord<GxRecord>(kGx3, 53).slotValue, 0.05);
}

// Mode, base and bearer show what their lists and the editor set. After Esc the keys
// are on the box again: typing there changes nothing (the box never shows a value
// that is not the stored one), and Enter, Space or Alt+Down open the list again.
TEST_F(Qor7ItemsTest, TheDeductionBoxesTakeNoTypingAndOpenTheirListsFromTheKeys) {
  struct Case {
    const char *box, *list;
    int slot;
  };
  for (const Case& c : {Case{"kb3", "Li2", 3}, Case{"kc1", "Li3", 10}, Case{"kd2", "Li4", 20}}) {
    SCOPED_TRACE(c.box);
    const std::string box = std::string("qor7.") + c.box, list = std::string("qor7.") + c.list;
    const std::string shownBefore = text(c.box), flagBefore = flag(c.slot);
    ASSERT_NE(shownBefore, "");
    click(c.box);
    user->key(list, plat::kKeyEscape);
    ASSERT_EQ(focused(), box);
    user->type(box, "9");
    user->key(box, plat::kKeyBack);
    user->key(box, plat::kKeyDelete);
    EXPECT_EQ(text(c.box), shownBefore);
    EXPECT_FALSE(visible(c.list));
    for (auto [key, shift] : {std::pair{plat::kKeyReturn, 0}, std::pair{plat::kKeySpace, 0},
                              std::pair{plat::kKeyDown, int(plat::kAlt)}}) {
      user->key(box, key, shift);
      EXPECT_TRUE(visible(c.list)) << key;
      EXPECT_EQ(focused(), list) << key;
      user->key(list, plat::kKeyEscape);
      EXPECT_EQ(focused(), box);
    }
    EXPECT_EQ(text(c.box), shownBefore);
    EXPECT_EQ(flag(c.slot), flagBefore);
  }
  const double rate = value(53);
  leave();
  EXPECT_EQ(readRecord<GxRecord>(kGx3, 53).slotValue, rate);
}

// Enter on a pick list with nothing chosen takes the first entry, as Down and Enter
// do.
TEST_F(Qor7ItemsTest, EnterOnAPickListWithNothingChosenTakesTheFirstEntry) {
  click("kb3");
  ASSERT_EQ(focused(), "qor7.Li2");
  ASSERT_EQ(user->get<plat::ListBox>("qor7.Li2").listIndex(), -1);
  user->key("qor7.Li2", plat::kKeyReturn);
  EXPECT_FALSE(visible("Li2"));
  EXPECT_TRUE(visible("fm221"));
  EXPECT_EQ(caption("lb7"), "扣除率：");
  EXPECT_EQ(flag(3), "*");
  EXPECT_EQ(focused(), "qor7.wk1");
}

TEST_F(Qor7ItemsTest, EmptyingADeductionsNameClearsIt) {
  retype("ka3", "", "kf0");
  EXPECT_EQ(name(18), "");
  EXPECT_EQ(value(53), 0);
  EXPECT_EQ(flag(3), "");
  EXPECT_EQ(flag(12), "");
  EXPECT_EQ(flag(21), "");
  EXPECT_EQ(text("kb3"), "");
  EXPECT_EQ(text("kc3"), "");
  EXPECT_EQ(text("kd3"), "");
  EXPECT_EQ(text("kb2"), "* 0") << "the others stay";
  leave();
  EXPECT_EQ(slotPart(kGx3, 3).substr(16), " ");
  EXPECT_EQ(slotPart(kGx3, 12).substr(16), " ");
  EXPECT_EQ(slotPart(kGx3, 21).substr(16), " ");
  EXPECT_EQ(readRecord<GxRecord>(kGx3, 53).slotValue, 0);
}

TEST_F(Qor7ItemsTest, TheEditorKeepsRatesUpToOneFifthAndAnyFixedAmount) {
  struct Case {
    int mode;  // entry of Li2
    std::string typed;
    double stored;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {0, "0.05", 0.05, "* .05"}, {0, "0.2", 0.2, "* .2"},     {0, "0.2049", 0.2, "* .2"},
      {0, "0.2051", 0, "* 0"},    {0, "5", 0, "* 0"},          {0, "-0.004", 0, "* 0"},
      {0, "-0.006", 0, "* 0"},    {1, "100", 100, "- 100"},    {1, "-30", -30, "--30"},
      {1, "12.346", 12.35, "- 12.35"}, {1, "", 0, "- 0"},     {1, "1 2", 12, "- 12"},
      {1, "12ab", 12, "- 12"},    {1, "abc", 0, "- 0"},
  };
  for (const Case& c : cases) {
    click("kb2");
    pick("Li2", c.mode);
    replaceText("wk1", c.typed);
    user->key("qor7.wk1", plat::kKeyReturn);
    EXPECT_DOUBLE_EQ(value(52), c.stored) << c.typed;
    EXPECT_EQ(text("kb2"), c.shown) << c.typed;
    EXPECT_FALSE(visible("fm221"));
    EXPECT_EQ(text("wk1"), c.typed) << "the editor keeps its text";
  }
  // Opening again shows the value held; leaving it untouched keeps it.
  click("kb2");
  pick("Li2", 1);
  EXPECT_EQ(text("wk1"), "0");
  user->focus("qor7.kf0");
  EXPECT_EQ(value(52), 0);
  EXPECT_EQ(text("kb2"), "- 0");
}

TEST_F(Qor7ItemsTest, TheEditorOpensWithTheValueOfItsDeduction) {
  leave();
  exitProgram();
  setSlot(56, std::nullopt, 12.345);  // a fixed amount held unrounded
  runUnlocked();
  menu("cd722");
  click("kb3");
  pick("Li2", 0);
  EXPECT_EQ(text("wk1"), "0.05");
  enter("wk1", "0.1");
  EXPECT_EQ(value(53), 0.1);
  // Deduction 2 holds the rate 0: its editor shows 0, and leaving it keeps 0.
  click("kb2");
  pick("Li2", 0);
  EXPECT_EQ(text("wk1"), "0");
  user->focus("qor7.kf0");
  EXPECT_FALSE(visible("fm221"));
  EXPECT_EQ(value(52), 0);
  EXPECT_EQ(text("kb2"), "* 0");
  // A fixed amount held unrounded stays unrounded when the editor is left as it opened.
  click("kb6");
  pick("Li2", 1);
  EXPECT_EQ(text("wk1"), "12.345");
  user->key("qor7.wk1", plat::kKeyReturn);
  EXPECT_EQ(value(56), 12.345);
  EXPECT_EQ(text("kb6"), "- 12.35");
  leave();
  EXPECT_EQ(gxRecordBytes(kGx3, 52).substr(8, 8), doubleBytes(0));
  EXPECT_EQ(gxRecordBytes(kGx3, 53).substr(8, 8), doubleBytes(0.1));
  EXPECT_EQ(gxRecordBytes(kGx3, 56).substr(8, 8), doubleBytes(12.345));
}

TEST_F(Qor7ItemsTest, AFixedAmountSwitchedToARateIsHeldToTheRateRule) {
  // Deduction 6 becomes a fixed amount of 100.
  click("kb6");
  pick("Li2", 1);
  enter("wk1", "100");
  ASSERT_EQ(value(56), 100);
  // To the taxable-income base and back: the rate is 0, not 100 (10000 %).
  click("kc6");
  pick("Li3", 1);
  EXPECT_EQ(flag(6), "*");
  EXPECT_EQ(value(56), 0);
  click("kc6");
  pick("Li3", 0);
  EXPECT_EQ(flag(6), "*");
  EXPECT_EQ(flag(15), "1");
  EXPECT_EQ(value(56), 0);

  // Deduction 1 the same way through the mode list: the editor opens with the rate 0.
  click("kb1");
  pick("Li2", 1);
  enter("wk1", "100");
  click("kb1");
  pick("Li2", 0);
  EXPECT_EQ(value(51), 0);
  EXPECT_EQ(text("wk1"), "0");
  user->focus("qor7.kf0");
  EXPECT_EQ(text("kb1"), "* 0");

  leave();
  EXPECT_EQ(slotPart(kGx3, 6).substr(16), "*");
  EXPECT_EQ(slotPart(kGx3, 15).substr(16), "1");
  EXPECT_EQ(gxRecordBytes(kGx3, 56).substr(8, 8), doubleBytes(0));
  EXPECT_EQ(gxRecordBytes(kGx3, 51).substr(8, 8), doubleBytes(0));
}

TEST_F(Qor7ItemsTest, TheSetUpHoldsStoredRatesToTheRateRule) {
  leave();
  exitProgram();
  struct Case {
    int deduction;
    std::string mode;
    double stored, held;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {1, "*", 100, 0, "* 0"},   {2, "*", -0.01, 0, "* 0"}, {3, "*", 0.2, 0.2, "* .2"},
      {4, "*", 0, 0, "* 0"},     {6, "-", 100, 100, "- 100"},
  };
  for (const Case& c : cases) {
    setSlot(c.deduction, std::nullopt, std::nullopt, c.mode);
    setSlot(50 + c.deduction, std::nullopt, c.stored);
  }
  runUnlocked();
  menu("cd722");
  for (const Case& c : cases) {
    EXPECT_EQ(value(50 + c.deduction), c.held) << c.deduction;
    EXPECT_EQ(box("kb", c.deduction), c.shown) << c.deduction;
  }
  leave();
  for (const Case& c : cases)
    EXPECT_EQ(gxRecordBytes(kGx3, 50 + c.deduction).substr(8, 8), doubleBytes(c.held)) << c.deduction;
}

TEST_F(Qor7ItemsTest, TheSetUpCorrectsStoredDefinitions) {
  leave();
  exitProgram();
  setSlot(1, std::string("abcdef"), std::nullopt);      // a name longer than the box
  setSlot(31, std::nullopt, 3);                         // a coefficient of exactly 3
  setSlot(32, std::nullopt, 0.001);                     // greater than 0, zero in cents
  setSlot(33, std::nullopt, 3.01);
  setSlot(17, std::nullopt, 0.004);                     // a divisor zero in cents
  setSlot(18, std::nullopt, 0.01);
  setSlot(20, std::string(""), std::nullopt);           // deduction 5: the tax row, unnamed,
  setSlot(5, std::nullopt, std::nullopt, "-");          // a fixed amount,
  setSlot(55, std::nullopt, 100);                       // its value,
  setSlot(23, std::nullopt, std::nullopt, "q");         // borne by the enterprise
  setSlot(21, std::nullopt, std::nullopt, "x");         // deduction 3: a bearer of neither kind
  setSlot(10, std::nullopt, std::nullopt, "7");         // deduction 1: a base of no kind
  runUnlocked();
  menu("cd722");
  EXPECT_EQ(text("da1"), "abcd");
  EXPECT_EQ(name(1), "abcd");
  EXPECT_EQ(text("dd1"), " 3.00");
  EXPECT_EQ(value(31), 3);
  EXPECT_EQ(text("dd2"), "") << "0.001 stays and shows nothing";
  EXPECT_EQ(value(32), 0.001);
  EXPECT_EQ(text("dd3"), "1");
  EXPECT_EQ(value(33), 1);
  EXPECT_EQ(text("dc2"), "");
  EXPECT_EQ(value(17), 0.004);
  EXPECT_EQ(text("dc3"), "0.01");
  EXPECT_EQ(text("ka5"), "所得税");
  EXPECT_EQ(text("kb5"), "*");
  EXPECT_EQ(text("kd5"), "个人承担");
  EXPECT_EQ(flag(5), "-");
  EXPECT_EQ(value(55), 100);
  EXPECT_EQ(flag(23), "g");
  EXPECT_EQ(text("kd3"), "");
  EXPECT_EQ(flag(21), "x");
  EXPECT_EQ(text("kc1"), "");
  EXPECT_EQ(flag(10), "7");
  leave();
  EXPECT_EQ(slotPart(kGx3, 1).substr(0, 8), "abcd    ");
  EXPECT_EQ(slotPart(kGx3, 20).substr(0, 8), field("所得税", 8));
  EXPECT_EQ(slotPart(kGx3, 5).substr(16), "-");
  EXPECT_EQ(readRecord<GxRecord>(kGx3, 55).slotValue, 100);
  EXPECT_EQ(slotPart(kGx3, 23).substr(16), "g");
  EXPECT_EQ(readRecord<GxRecord>(kGx3, 17).slotValue, 0.004);
  EXPECT_EQ(readRecord<GxRecord>(kGx3, 33).slotValue, 1);
}

}  // namespace
}  // namespace qor7test
