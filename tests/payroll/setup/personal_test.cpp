// The personal data screen (731): the listed employees, the chosen one's inputs with
// the company-wide values filling in, the personal fields, the editor for fixed
// deduction amounts, and the exit that writes every listed employee's record.
#include <gtest/gtest.h>

#include "qor7_fixture.h"
#include "platform/text.h"

namespace qor7test {
namespace {

class Qor7PersonalTest : public Qor7Test {
 protected:
  void SetUp() override { startedBooks(); }
  // Departments with and without employees at two and three levels.
  void installStructure() {
    GxRecord zhang = node("0101", "张三");
    setItem(zhang, 1, 0, 21.5, 0);
    zhang.amount(GxAmount::itemBase, 2) = 1800;
    setItem(zhang, 5, 100, 1, 1);                         // item 5 has no name
    zhang.amount(GxAmount::deductionFixed, 7) = 9;        // nor has deduction 7
    zhang.setText(zhang.sex, "o");
    zhang.age = 30;
    zhang.setText(zhang.idNumber, "110101198001010011");
    GxRecord li = node("0102", "李四");
    li.amount(GxAmount::itemCoefficient, 3) = 1.5;
    li.amount(GxAmount::deductionFixed, 6) = 35;
    installNodes({node("01", "生产部"), zhang, li, node("02", "销售部"), node("03", "财务部"),
                  node("0301", "会计组"), node("030101", "王五"), node("0302", "出纳组")});
    // Company-wide: a base amount for item 2, a coefficient for item 3, a fixed
    // amount of 20 for deduction 2.
    setSlot(2, std::nullopt, 1500);
    setSlot(33, std::nullopt, 1.2);
    setSlot(2, std::nullopt, std::nullopt, "-");
    setSlot(52, std::nullopt, 20);
  }
  void open() {
    menu("cd731");
    ASSERT_EQ(shown(), "qor7");
  }
  NodeRow& cacheRow(int k) { return qor7().nodeCache[k]; }
  double amount(int k, GxAmount kind, int i) {
    return cacheRow(k).amount[static_cast<size_t>(gxAmountIndex(kind, i))];
  }
  void leave() {
    click("an6");
    ASSERT_EQ(shown(), "qor2");
  }
};

TEST_F(Qor7PersonalTest, TheListHoldsTheNodesWithoutMembers) {
  installStructure();
  runUnlocked();
  open();
  EXPECT_TRUE(visible("fm2"));
  EXPECT_TRUE(visible("fm3"));
  EXPECT_TRUE(visible("fm5"));
  EXPECT_FALSE(visible("fm4"));
  EXPECT_FALSE(visible("an5")) << "the item screen's exit has no place here";
  EXPECT_EQ(caption("la6"), "个人工资数据");
  EXPECT_EQ(caption("La3"), " 考勤或得权");
  EXPECT_EQ(caption("Lb2"), " 扣除额");
  EXPECT_EQ(caption("Lb3"), "");
  EXPECT_EQ(caption("lb8"), "“扣除额”只能在“额定扣除”方式的栏目内填写.");
  EXPECT_EQ(text("da1"), "基本工资");
  EXPECT_EQ(focused(), "qor7.Li5");
  EXPECT_EQ(user->get<plat::ListBox>("qor7.Li5").listIndex(), -1);
  EXPECT_EQ(items("Li5"), (std::vector<std::string>{"0101  生产部.张三", "0102  生产部.李四",
                                                    "02    销售部          ", "030101财务部.会计组.王五",
                                                    "0302  财务部.出纳组"}));
  EXPECT_EQ(qor7().nextListedNode, 6);
  EXPECT_EQ(qor7().listedNodes.at(4).record, 7);
}

// The screen's three frames lie side by side and one under another, none over
// another; the item grid's frame is back at its full height under 722.
TEST_F(Qor7PersonalTest, TheFramesDoNotOverlap) {
  installStructure();
  runUnlocked();
  open();
  struct Box {
    const char* name;
    int left, top, right, bottom;
  };
  std::vector<Box> boxes;
  for (const char* name : {"fm2", "fm3", "fm5"}) {
    const plat::Control& f = user->control(std::string("qor7.") + name);
    ASSERT_TRUE(f.isShowing()) << name;
    boxes.push_back({name, f.left(), f.top(), f.left() + f.width(), f.top() + f.height()});
    EXPECT_LE(f.left() + f.width(), user->window("qor7").width()) << name;
    EXPECT_LE(f.top() + f.height(), user->window("qor7").height()) << name;
  }
  for (size_t a = 0; a < boxes.size(); ++a)
    for (size_t b = a + 1; b < boxes.size(); ++b) {
      const Box& p = boxes[a];
      const Box& q = boxes[b];
      const bool apart = p.right <= q.left || q.right <= p.left || p.bottom <= q.top || q.bottom <= p.top;
      EXPECT_TRUE(apart) << p.name << " and " << q.name << " overlap";
    }
  // What the frames hold stays inside them.
  for (const char* name : {"lb6", "lb8", "Li5", "an6"}) {
    const plat::Control& c = user->control(std::string("qor7.") + name);
    EXPECT_LE(c.top() + c.height(), c.container()->height()) << name;
  }
  user->click("qor7.an6");
  menu("cd722");
  EXPECT_EQ(user->control("qor7.fm2").height(), Qor7::kItemsFrameHeight);
  EXPECT_TRUE(user->visible("qor7.an5"));
}

TEST_F(Qor7PersonalTest, ChoosingAnEmployeeShowsHisInputsWithTheCompanyValues) {
  installStructure();
  runUnlocked();
  open();
  pick("Li5", 0);
  EXPECT_EQ(caption("La9"), "张三" + std::string(12, ' ')) << "the name field as read";
  EXPECT_EQ(qor7().selectedNodeRow, 1);
  EXPECT_EQ(text("db2"), "1500") << "the company-wide base amount replaces his own";
  EXPECT_EQ(amount(1, GxAmount::itemBase, 2), 1500);
  EXPECT_EQ(text("db1"), "");
  EXPECT_EQ(text("dc1"), "21.5");
  EXPECT_EQ(text("dd1"), "");
  EXPECT_EQ(text("dd3"), " 1.20") << "the company coefficient fills in for none";
  EXPECT_EQ(amount(1, GxAmount::itemCoefficient, 3), 1.2);
  EXPECT_EQ(text("ka2"), "医疗保险");
  EXPECT_EQ(text("kb2"), "20.00");
  EXPECT_EQ(amount(1, GxAmount::deductionFixed, 2), 20);
  EXPECT_EQ(text("ka6"), "个人欠款");
  EXPECT_EQ(text("kb6"), "");
  EXPECT_EQ(text("ka3"), "") << "a rate deduction shows nothing";
  EXPECT_TRUE(user->get<plat::OptionButton>("qor7.df0").value());
  EXPECT_FALSE(user->get<plat::OptionButton>("qor7.df1").value());
  EXPECT_EQ(text("df2"), "30");
  EXPECT_EQ(text("df3"), "110101198001010011");
  // Item 5 and deduction 7 have no names: their amounts went at the set-up.
  EXPECT_EQ(amount(1, GxAmount::itemBase, 5), 0);
  EXPECT_EQ(amount(1, GxAmount::deductionFixed, 7), 0);

  pick("Li5", 1);
  EXPECT_EQ(text("dd3"), " 1.50") << "his own coefficient wins";
  EXPECT_EQ(text("kb6"), "35.00");
  EXPECT_EQ(text("dc1"), "");
  EXPECT_FALSE(user->get<plat::OptionButton>("qor7.df0").value());
  EXPECT_EQ(text("df3"), std::string(18, ' '));

  leave();
  const GxRecord zhang = readRecord<GxRecord>(kGx3, 2);
  EXPECT_EQ(zhang.amount(GxAmount::itemBase, 2), 1500);
  EXPECT_EQ(zhang.amount(GxAmount::itemCoefficient, 3), 1.2);
  EXPECT_EQ(zhang.amount(GxAmount::deductionFixed, 2), 20);
  EXPECT_EQ(zhang.amount(GxAmount::itemBase, 5), 0);
  EXPECT_EQ(zhang.amount(GxAmount::deductionFixed, 7), 0);
  const GxRecord li = readRecord<GxRecord>(kGx3, 3);
  EXPECT_EQ(li.amount(GxAmount::itemCoefficient, 3), 1.5);
  EXPECT_EQ(li.amount(GxAmount::deductionFixed, 2), 20);
  EXPECT_EQ(readRecord<GxfsRecord>(kGxfs, 2).latestPeriodOrPending, -1);
  EXPECT_EQ(state().payrollComputationPending, -1);
}

TEST_F(Qor7PersonalTest, TheGridTakesTheChosenEmployeesInputs) {
  installStructure();
  runUnlocked();
  open();
  pick("Li5", 1);
  struct Case {
    std::string box, typed;
    GxAmount kind;
    int item;
    double stored;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"db1", "1234.567", GxAmount::itemBase, 1, 1234.57, "1234.567"},
      {"db2", "1800", GxAmount::itemBase, 2, 1500, "1500"},
      {"dc1", "21.755", GxAmount::itemAttendance, 1, 21.755, "21.755"},
      {"dc1", "x", GxAmount::itemAttendance, 1, 0, "x"},
      {"dd1", "0", GxAmount::itemCoefficient, 1, 1, "1"},
      {"dd1", "1.234", GxAmount::itemCoefficient, 1, 1.23, "1.234"},
      {"dd5", "2", GxAmount::itemCoefficient, 5, 0, ""},
      {"db5", "50", GxAmount::itemBase, 5, 0, ""},
  };
  for (const Case& c : cases) {
    retype(c.box, c.typed, "df3");
    EXPECT_DOUBLE_EQ(amount(2, c.kind, c.item), c.stored) << c.box << " " << c.typed;
    EXPECT_EQ(text(c.box), c.shown) << c.box << " " << c.typed;
  }
  EXPECT_EQ(amount(1, GxAmount::itemBase, 1), 0) << "the other employee is untouched";

  // Enter walks a row of items, then the next row, then into the deductions.
  const std::vector<std::pair<std::string, std::string>> walk = {
      {"db1", "qor7.db2"}, {"db15", "qor7.dc1"}, {"dc15", "qor7.dd1"}, {"dd14", "qor7.dd15"},
      {"dd15", "qor7.kb1"}, {"da1", "qor7.da1"}};
  for (const auto& [from, to] : walk) {
    enter(from, "");
    EXPECT_EQ(focused(), to) << from;
  }
  leave();
  const GxRecord li = readRecord<GxRecord>(kGx3, 3);
  EXPECT_EQ(li.amount(GxAmount::itemBase, 1), 1234.57);
  EXPECT_EQ(li.amount(GxAmount::itemCoefficient, 1), 1.23);
}

TEST_F(Qor7PersonalTest, TheEditorTakesFixedAmountsOfFixedDeductionsOnly) {
  installStructure();
  runUnlocked();
  open();
  pick("Li5", 0);
  struct Case {
    int deduction;
    std::string typed;
    double stored;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {6, "45.5", 45.5, "45.50"}, {6, "8", 8, " 8.00"}, {6, "0", 0, " 0.00"}, {6, "12.345", 12.35, "12.35"},
      {2, "35", 20, "20.00"},  // a company-wide amount takes no personal one
  };
  for (const Case& c : cases) {
    click("kb" + std::to_string(c.deduction));
    EXPECT_TRUE(visible("fm221"));
    EXPECT_EQ(caption("lb7"), "扣除额：");
    EXPECT_EQ(focused(), "qor7.wk1");
    replaceText("wk1", c.typed);
    user->key("qor7.wk1", plat::kKeyReturn);
    EXPECT_FALSE(visible("fm221"));
    EXPECT_DOUBLE_EQ(amount(1, GxAmount::deductionFixed, c.deduction), c.stored) << c.typed;
    EXPECT_EQ(text("kb" + std::to_string(c.deduction)), c.shown) << c.typed;
  }
  // A rate deduction opens nothing, but becomes the deduction edited.
  click("kb3");
  EXPECT_FALSE(visible("fm221"));
  EXPECT_EQ(qor7().deductionEditSlot, 3);
  // The base and bearer boxes do nothing here.
  click("kc6");
  EXPECT_FALSE(visible("Li3"));
  leave();
  EXPECT_EQ(readRecord<GxRecord>(kGx3, 2).amount(GxAmount::deductionFixed, 6), 12.35);
}

// The list opens with the keys and nobody chosen: Enter takes the first employee, as
// Down and Enter do. Esc leaves the editor without taking what was typed.
TEST_F(Qor7PersonalTest, EnterTakesTheFirstEmployeeAndEscLeavesTheEditor) {
  installStructure();
  runUnlocked();
  open();
  ASSERT_EQ(focused(), "qor7.Li5");
  user->key("qor7.Li5", plat::kKeyReturn);
  EXPECT_EQ(user->get<plat::ListBox>("qor7.Li5").listIndex(), 0);
  EXPECT_EQ(qor7().selectedNodeRow, 1);
  EXPECT_EQ(caption("La9"), "张三" + std::string(12, ' '));
  EXPECT_EQ(text("db2"), "1500");

  click("kb6");
  ASSERT_TRUE(visible("fm221"));
  user->type("qor7.wk1", "45.5");
  user->key("qor7.wk1", plat::kKeyEscape);
  EXPECT_FALSE(visible("fm221"));
  EXPECT_EQ(focused(), "qor7.kb6");
  EXPECT_EQ(amount(1, GxAmount::deductionFixed, 6), 0);
  leave();
  EXPECT_EQ(amountBytes(kGx3, 2, GxAmount::deductionFixed, 6), doubleBytes(0));
}

// The editor's Enter gives the keys back to the deduction box, as Esc does: the next
// Enter opens the editor again for the same employee, never the employee list.
TEST_F(Qor7PersonalTest, TheEditorsEnterGivesTheKeysBackToTheDeductionBox) {
  installStructure();
  runUnlocked();
  open();
  pick("Li5", 0);
  click("kb6");
  ASSERT_EQ(focused(), "qor7.wk1");
  replaceText("wk1", "45.5");
  user->key("qor7.wk1", plat::kKeyReturn);
  EXPECT_FALSE(visible("fm221"));
  EXPECT_EQ(focused(), "qor7.kb6");
  user->key("qor7.kb6", plat::kKeyReturn);
  EXPECT_TRUE(visible("fm221"));
  EXPECT_EQ(focused(), "qor7.wk1");
  EXPECT_EQ(text("wk1"), "45.5");
  EXPECT_EQ(qor7().selectedNodeRow, 1);
  user->key("qor7.wk1", plat::kKeyEscape);
  EXPECT_EQ(focused(), "qor7.kb6");
  leave();
  EXPECT_EQ(amountBytes(kGx3, 2, GxAmount::deductionFixed, 6), doubleBytes(45.5));
}

TEST_F(Qor7PersonalTest, TheEditorOpensWithTheChosenEmployeesAmount) {
  installStructure();
  runUnlocked();
  open();
  pick("Li5", 0);
  click("kb6");
  EXPECT_EQ(text("wk1"), "0");
  replaceText("wk1", "45.5");
  user->key("qor7.wk1", plat::kKeyReturn);
  // 李四 holds 35: his editor shows it, and leaving it untouched keeps it.
  pick("Li5", 1);
  click("kb6");
  EXPECT_TRUE(visible("fm221"));
  EXPECT_EQ(text("wk1"), "35");
  user->focus("qor7.df3");
  EXPECT_FALSE(visible("fm221"));
  EXPECT_EQ(amount(2, GxAmount::deductionFixed, 6), 35);
  EXPECT_EQ(text("kb6"), "35.00");
  // Enter on the untouched value is the same.
  click("kb6");
  user->key("qor7.wk1", plat::kKeyReturn);
  EXPECT_EQ(amount(2, GxAmount::deductionFixed, 6), 35);
  leave();
  EXPECT_EQ(amountBytes(kGx3, 2, GxAmount::deductionFixed, 6), doubleBytes(45.5));
  EXPECT_EQ(amountBytes(kGx3, 3, GxAmount::deductionFixed, 6), doubleBytes(35));
}

TEST_F(Qor7PersonalTest, PersonalFieldsAreTakenAsTypedAndCutOnlyInTheRecord) {
  installStructure();
  runUnlocked();
  open();
  pick("Li5", 1);
  click("df0");
  EXPECT_EQ(cacheRow(2).sex, "o");
  click("df1");
  EXPECT_EQ(cacheRow(2).sex, "i");
  EXPECT_FALSE(user->get<plat::OptionButton>("qor7.df0").value());
  struct Age {
    std::string typed;
    int age;
  };
  for (const Age& a : std::vector<Age>{{"25.5", 26}, {"24.5", 24}, {"abc", 0}, {"-3", -3}, {"99999", -3}}) {
    retype("df2", a.typed, "df3");
    EXPECT_EQ(cacheRow(2).age, a.age) << a.typed;
  }
  retype("df2", "41", "df3");
  // 20 characters: the box takes the 16 that fit the 32-byte field.
  const std::string address = "北京市海淀区中关村大街一号院二号楼三单元";
  // Enter walks the fields down to the list.
  user->focus("qor7.df3");
  replaceText("df3", "110101198001010011 ");
  user->key("qor7.df3", plat::kKeyReturn);
  EXPECT_EQ(focused(), "qor7.df4");
  replaceText("df4", address);
  user->key("qor7.df4", plat::kKeyReturn);
  EXPECT_EQ(focused(), "qor7.df5");
  replaceText("df5", "010-12345678");
  user->key("qor7.df5", plat::kKeyReturn);
  EXPECT_EQ(focused(), "qor7.Li5");
  EXPECT_EQ(cacheRow(2).idNumber, "110101198001010011");
  EXPECT_EQ(cacheRow(2).address, plat::left(address, 16)) << "what the box shows is what is stored";
  EXPECT_EQ(cacheRow(2).phone, "010-12345678");

  // A field left by choosing another employee still goes to the one shown before.
  replaceText("df3", "X1");
  pick("Li5", 0);
  EXPECT_EQ(cacheRow(2).idNumber, "X1");
  EXPECT_EQ(text("df3"), "110101198001010011");

  leave();
  const std::string li = gxRecordBytes(kGx3, 3);
  EXPECT_EQ(li.substr(39, 1), "i");
  EXPECT_EQ(li.substr(40, 2), int16Bytes(41));
  EXPECT_EQ(li.substr(42, 18), field("X1", 18));
  EXPECT_EQ(li.substr(60, 32), field(address, 32));
  EXPECT_EQ(plat::fromField(li.substr(60, 32)), plat::left(address, 16));
  EXPECT_EQ(li.substr(92, 12), field("010-12345678", 12));
}

// A chosen employee's fields come back from his record blank-padded. What a user
// types after them (a click puts the caret after the padding), after backspaces, or
// over a selection is what the box shows and what his record keeps.
TEST_F(Qor7PersonalTest, TypingIntoAnEmployeesStoredFieldsIsKept) {
  installStructure();
  runUnlocked();
  open();
  pick("Li5", 1);  // 李四: blank ID number, address and phone
  EXPECT_EQ(text("df3"), std::string(18, ' '));
  click("df3");
  user->type("qor7.df3", "110101199001011234");
  user->key("qor7.df3", plat::kKeyReturn);
  EXPECT_EQ(text("df3"), "110101199001011234");
  click("df5");
  for (int i = 0; i < 3; ++i) user->key("qor7.df5", plat::kKeyBack);
  user->type("qor7.df5", "13912345678");
  EXPECT_EQ(text("df5"), "13912345678");
  click("df4");
  user->type("qor7.df4", "北京市");
  user->key("qor7.df4", 'A', plat::kCtrl);
  user->type("qor7.df4", "上海市浦东新区世纪大道一百号");
  EXPECT_EQ(text("df4"), "上海市浦东新区世纪大道一百号");
  // 张三's full ID number: four backspaces make room for four digits.
  pick("Li5", 0);
  click("df3");
  for (int i = 0; i < 4; ++i) user->key("qor7.df3", plat::kKeyBack);
  user->type("qor7.df3", "12345");
  EXPECT_EQ(text("df3"), "110101198001011234");
  leave();
  const std::string li = gxRecordBytes(kGx3, 3);
  EXPECT_EQ(li.substr(42, 18), field("110101199001011234", 18));
  EXPECT_EQ(li.substr(60, 32), field("上海市浦东新区世纪大道一百号", 32));
  EXPECT_EQ(li.substr(92, 12), field("13912345678", 12));
  EXPECT_EQ(gxRecordBytes(kGx3, 2).substr(42, 18), field("110101198001011234", 18));
}

TEST_F(Qor7PersonalTest, TypingBeforeChoosingIsSavedToNobody) {
  installStructure();
  runUnlocked();
  open();
  leave();
  const std::string untouched = fileBytes(kGx3);

  open();
  retype("df3", "ID-FIRST", "df4");
  retype("df2", "77", "df4");
  retype("df5", "123", "df4");
  click("df1");
  retype("db1", "999", "df4");
  retype("dc1", "5", "df4");
  retype("dd1", "2", "df4");
  click("kb6");
  EXPECT_FALSE(visible("fm221")) << "no amount to edit before someone is chosen";
  leave();
  EXPECT_EQ(fileBytes(kGx3), untouched);

  open();
  pick("Li5", 0);
  EXPECT_EQ(text("df3"), "110101198001010011");
  EXPECT_EQ(text("df2"), "30");
  EXPECT_TRUE(user->get<plat::OptionButton>("qor7.df0").value());
  EXPECT_EQ(text("dc1"), "21.5");
}

TEST_F(Qor7PersonalTest, LeavingWritesEveryListedRecordAndOnlyThose) {
  installStructure();
  runUnlocked();
  const std::string before = fileBytes(kGx3);
  open();
  leave();
  for (int n : {1, 5, 6}) {  // departments and the team with members
    EXPECT_EQ(gxRecordBytes(kGx3, n), before.substr(static_cast<size_t>(n - 1) * 757, 757)) << n;
  }
  // The unnamed item 5 and deduction 7 lost their amounts although nothing was typed.
  EXPECT_EQ(readRecord<GxRecord>(kGx3, 2).amount(GxAmount::itemBase, 5), 0);
  for (int n : {3, 4, 7, 8})
    EXPECT_EQ(nodePart(kGx3, n), before.substr(static_cast<size_t>(n - 1) * 757 + 17, 740)) << n;
  EXPECT_EQ(readRecord<GxfsRecord>(kGxfs, 2).latestPeriodOrPending, -1);
  // The next screen starts from the file again.
  menu("cd721");
  EXPECT_EQ(qor7().selectedNodeRow, 1);
  EXPECT_EQ(items("Li1").size(), 8u);
}

TEST_F(Qor7PersonalTest, AnEmptyStructureListsNobodyAndStillMarksThePending) {
  runUnlocked();
  const std::string gx = fileBytes(kGx3);
  open();
  EXPECT_TRUE(items("Li5").empty());
  retype("df3", "nobody", "df4");
  leave();
  EXPECT_EQ(fileBytes(kGx3), gx);
  EXPECT_EQ(readRecord<GxfsRecord>(kGxfs, 2).latestPeriodOrPending, -1);
}

}  // namespace
}  // namespace qor7test
