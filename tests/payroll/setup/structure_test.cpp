// The structure screen (721): departments, teams and employees added one at a time
// and kept in code order in the GX file, deleted with the nodes under them, the node
// count in gxfs and the computation marked pending after every change.
#include <gtest/gtest.h>

#include "qor7_fixture.h"
#include "platform/text.h"
#include "support/kill_points.h"

namespace qor7test {
namespace {

class Qor7StructureTest : public Qor7Test {
 protected:
  void SetUp() override { startedBooks(); }
  // Types the code with Enter, the name with Enter, and saves.
  void add(const std::string& code, const std::string& name) {
    enter("wb2", code);
    enter("wb1", name);
    click("an1");
  }
  std::vector<std::string> codes(int count) {
    std::vector<std::string> v;
    for (int n = 1; n <= count; ++n) v.push_back(codeOf(kGx3, n));
    return v;
  }
  std::vector<std::string> slotParts() {
    std::vector<std::string> v;
    for (int n = 1; n <= 81; ++n) v.push_back(slotPart(kGx3, n));
    return v;
  }
};

TEST_F(Qor7StructureTest, NodesLandInCodeOrderWithTheirListLines) {
  runUnlocked();
  const std::vector<std::string> slots = slotParts();
  menu("cd721");
  ASSERT_EQ(shown(), "qor7");
  EXPECT_TRUE(visible("fm1"));
  EXPECT_EQ(caption("bb2"), "2009");
  EXPECT_EQ(caption("bb3"), "3");
  EXPECT_EQ(focused(), "qor7.wb2");
  EXPECT_TRUE(items("Li1").empty());

  add("02", "销售部");
  add("01", "生产部");
  add("0101", "一车间");
  add("010101", "张三");
  add("0102", "二车间");

  EXPECT_EQ(codes(5), (std::vector<std::string>{"01", "0101", "010101", "0102", "02"}));
  // A department's line shows six characters of its name, blanks included.
  EXPECT_EQ(items("Li1"), (std::vector<std::string>{"01     生产部   ", "0101   生产部.一车间",
                                                    "010101 生产部.一车间.张三", "0102   生产部.二车间",
                                                    "02     销售部   "}));
  const GxRecord r = readRecord<GxRecord>(kGx3, 3);
  EXPECT_EQ(gxRecordBytes(kGx3, 3).substr(17, 6), "010101");
  EXPECT_EQ(gxRecordBytes(kGx3, 3).substr(23, 16), field("张三", 16));
  EXPECT_EQ(gxRecordBytes(kGx3, 3).substr(39, 65), " " + zeros(2) + std::string(62, ' '))
      << "sex, age, identity number, address and phone of a new node";
  EXPECT_EQ(r.amounts, (std::array<double, kGxAmountCount>{}));
  EXPECT_EQ(slotParts(), slots) << "the item definitions stay with their records";

  const GxfsRecord p1 = readRecord<GxfsRecord>(kGxfs, 1);
  EXPECT_EQ(p1.nextNodeRecord, 6);
  EXPECT_EQ(readRecord<GxfsRecord>(kGxfs, 2).latestPeriodOrPending, -1);
  EXPECT_EQ(state().payrollComputationPending, -1);
  EXPECT_EQ(state().nextPayrollNode, 6);

  click("an3");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(qor7().nextListedNode, 0);
  EXPECT_EQ(qor7().selectedNodeRow, 1);
  // The count is what the next run starts from.
  exitProgram();
  run();
  EXPECT_EQ(state().nextPayrollNode, 6);
}

TEST_F(Qor7StructureTest, CodesThatCannotBeTakenAreRefusedInTheStatusLine) {
  runUnlocked();
  menu("cd721");
  struct Case {
    std::string code, message;
  };
  add("01", "一部");
  const std::vector<Case> cases = {
      {"0", "    编码数位错"},   {"012", "    编码数位错"}, {"01234", "    编码数位错"},
      {"01", "   已有相同编码"}, {" 01 ", "   已有相同编码"}, {"一二三四", "    编码数位错"},
  };
  for (const Case& c : cases) {
    enter("wb2", c.code);
    EXPECT_EQ(caption("bq5"), c.message) << c.code;
    EXPECT_EQ(text("wb2"), "") << c.code;
    EXPECT_EQ(focused(), "qor7.wb2") << c.code;
    user->type("qor7.wb2", "x");
    EXPECT_EQ(caption("bq5"), " ") << "the next key clears the message: " << c.code;
    user->key("qor7.wb2", plat::kKeyBack);
  }
  // An empty box gives no message and moves no focus.
  enter("wb2", "");
  EXPECT_EQ(caption("bq5"), " ");
  EXPECT_EQ(focused(), "qor7.wb2");

  // A team or employee needs the node above it.
  add("0201", "无部门");
  EXPECT_EQ(caption("bq5"), "   上级表未创建");
  EXPECT_EQ(focused(), "qor7.wb2");
  add("010101", "无班组");
  EXPECT_EQ(caption("bq5"), "   上级表未创建");
  EXPECT_EQ(state().nextPayrollNode, 2);
  // A code typed with blanks around it is taken without them; a two-byte code fits.
  add(" 0101 ", "班组");
  add("010101", "员工");
  add("一二", "三部");
  EXPECT_EQ(codes(4), (std::vector<std::string>{"01", "0101", "010101", "一二"}));
}

TEST_F(Qor7StructureTest, ANameIsCutToItsFieldAndTheListShowsSixCharacters) {
  runUnlocked();
  menu("cd721");
  add("01", "abcdefghijk");
  add("0101", "一二三四五六七八九十");
  EXPECT_EQ(gxRecordBytes(kGx3, 1).substr(23, 16), field("abcdefgh", 16)) << "the window keeps 8 characters";
  EXPECT_EQ(gxRecordBytes(kGx3, 2).substr(23, 16), field("一二三四五六七八", 16));
  EXPECT_EQ(items("Li1"), (std::vector<std::string>{"01     abcdef", "0101   abcdef.一二三四五六"}));
}

TEST_F(Qor7StructureTest, DeletingANodeTakesTheNodesUnderItAndCompactsTheRest) {
  struct Case {
    int entry;  // list entry picked
    std::vector<std::string> left;
  };
  const std::vector<Case> cases = {
      {0, {"02", "0201"}},                                   // a department and all under it
      {1, {"01", "0102", "010201", "02", "0201"}},            // a team and its employees
      {3, {"01", "0101", "010101", "0102", "010201", "02", "0201"}},  // one employee
  };
  for (const Case& c : cases) {
    std::vector<GxRecord> nodes;
    for (const char* code : {"01", "0101", "010101", "010102", "0102", "010201", "02", "0201"})
      nodes.push_back(node(code, std::string("N") + code));
    nodes[5].amount(GxAmount::itemBase, 1) = 1234.5;  // travels with its node
    installNodes(nodes);
    runUnlocked();
    const std::vector<std::string> slots = slotParts();
    menu("cd721");
    pick("Li1", c.entry);
    EXPECT_EQ(focused(), "qor7.an4");
    EXPECT_EQ(text("wb2"), codeOf(kGx3, c.entry + 1));
    user->answer(plat::vbYes);
    click("an4");
    EXPECT_EQ(user->dialogs().lastMsgBox()->title, "警示：删除表同时删除所属项");
    EXPECT_EQ(user->dialogs().lastMsgBox()->prompt, "确实要删除吗？");
    const int count = static_cast<int>(c.left.size());
    EXPECT_EQ(codes(count), c.left) << c.entry;
    EXPECT_EQ(state().nextPayrollNode, count + 1);
    EXPECT_EQ(readRecord<GxfsRecord>(kGxfs, 1).nextNodeRecord, count + 1);
    EXPECT_EQ(readRecord<GxfsRecord>(kGxfs, 2).latestPeriodOrPending, -1);
    // Every record the deletion took out of the count holds no node; the item slots
    // beside them stay.
    for (int r = count + 1; r <= 8; ++r)
      EXPECT_EQ(gxRecordBytes(kGx3, r).substr(17), std::string(GxRecord::kLength - 17, '\0')) << r;
    EXPECT_EQ(items("Li1").size(), c.left.size());
    EXPECT_EQ(slotParts(), slots);
    for (int n = 1; n <= count; ++n) {
      if (codeOf(kGx3, n) == "010201") {
        EXPECT_EQ(readRecord<GxRecord>(kGx3, n).amount(GxAmount::itemBase, 1), 1234.5);
      }
    }
    EXPECT_EQ(text("wb2"), "");
    EXPECT_EQ(focused(), "qor7.wb2");
    click("an3");
    exitProgram();
    endProgram();
  }
}

// Choosing a node hands the keys to 删除, so the keys only walk the list: the arrow,
// page, Home and End keys move through it and choose nothing, and Enter chooses the
// node reached (no question is asked until 删除 is pressed).
TEST_F(Qor7StructureTest, TheKeysWalkTheListAndEnterChoosesTheNodeReached) {
  std::vector<GxRecord> nodes;
  for (const char* code : {"01", "0101", "010101", "0102", "02", "0201"}) nodes.push_back(node(code, std::string("N") + code));
  installNodes(nodes);
  runUnlocked();
  const std::string gx = fileBytes(kGx3);
  menu("cd721");
  user->focus("qor7.Li1");
  struct Step {
    int key;
    int index;
  };
  const Step walk[] = {{plat::kKeyDown, 0}, {plat::kKeyDown, 1}, {plat::kKeyEnd, 5}, {plat::kKeyUp, 4},
                       {plat::kKeyHome, 0}, {plat::kKeyPageDown, -2}, {plat::kKeyPageUp, 0}, {plat::kKeyDown, 1},
                       {plat::kKeyDown, 2}};
  for (const Step& s : walk) {
    SCOPED_TRACE(testing::Message() << "key " << s.key);
    user->key("qor7.Li1", s.key);
    if (s.index >= 0) {
      EXPECT_EQ(user->get<plat::ListBox>("qor7.Li1").listIndex(), s.index);
    }
    EXPECT_EQ(focused(), "qor7.Li1");
    EXPECT_EQ(text("wb2"), "");
    EXPECT_EQ(text("wb1"), "");
  }
  user->key("qor7.Li1", plat::kKeyReturn);
  EXPECT_EQ(text("wb2"), "010101");
  EXPECT_EQ(focused(), "qor7.an4");
  EXPECT_EQ(fileBytes(kGx3), gx);
}

// Enter on the list with nothing chosen chooses the first node.
TEST_F(Qor7StructureTest, EnterOnTheListWithNothingChosenChoosesTheFirstNode) {
  installNodes({node("01", "一部"), node("0101", "员工")});
  runUnlocked();
  menu("cd721");
  user->focus("qor7.Li1");
  user->key("qor7.Li1", plat::kKeyReturn);
  EXPECT_EQ(text("wb2"), "01");
  EXPECT_EQ(focused(), "qor7.an4");
}

TEST_F(Qor7StructureTest, TheNoAnswerAndSavingAPickedEntryChangeNothing) {
  installNodes({node("01", "一部"), node("0101", "员工")});
  runUnlocked();
  const std::string gx = fileBytes(kGx3);
  menu("cd721");
  pick("Li1", 0);
  user->answer(plat::vbNo);
  click("an4");
  EXPECT_EQ(fileBytes(kGx3), gx);
  EXPECT_EQ(text("wb2"), "");
  EXPECT_EQ(text("wb1"), "");
  EXPECT_EQ(focused(), "qor7.wb2");
  EXPECT_EQ(qor7().nodePicked, 0);

  pick("Li1", 1);
  EXPECT_EQ(text("wb1"), "员工    ") << "the name box shows six characters of the name";
  user->retype("qor7.wb1", "改名");
  click("an1");
  EXPECT_EQ(fileBytes(kGx3), gx) << "a picked entry is not added again";
  EXPECT_EQ(text("wb2"), "");
  EXPECT_EQ(readRecord<GxfsRecord>(kGxfs, 2).latestPeriodOrPending, 0);
  // Still picked: 删 除 asks and then deletes nothing, as nothing is current.
  user->answer(plat::vbYes);
  click("an4");
  EXPECT_EQ(fileBytes(kGx3), gx);
}

TEST_F(Qor7StructureTest, AParentKeepsItsOwnDataWhenItGetsAMember) {
  GxRecord dept = node("01", "一部");
  setItem(dept, 1, 2000, 21, 1);
  dept.age = 40;
  installNodes({dept});
  runUnlocked();
  const std::string before = nodePart(kGx3, 1);
  menu("cd721");
  add("0101", "员工");
  EXPECT_EQ(nodePart(kGx3, 1), before);
  EXPECT_EQ(codeOf(kGx3, 2), "0101");
}

TEST_F(Qor7StructureTest, AFullStructureRefusesTheNextNode) {
  std::vector<GxRecord> nodes;
  for (int d = 10; d < 100 && nodes.size() < Qor7::kMaxNodes; ++d) {
    nodes.push_back(node(std::to_string(d), "D"));
    for (int e = 10; e < 40 && nodes.size() < Qor7::kMaxNodes; ++e)
      nodes.push_back(node(std::to_string(d) + std::to_string(e), "E"));
  }
  ASSERT_EQ(nodes.size(), static_cast<size_t>(Qor7::kMaxNodes));
  installNodes(nodes);
  runUnlocked();
  menu("cd721");
  EXPECT_EQ(items("Li1").size(), nodes.size());
  add("00", "满");
  EXPECT_EQ(caption("bq5"), "   表结构已满1800项");
  EXPECT_EQ(state().nextPayrollNode, Qor7::kMaxNodes + 1);
  EXPECT_EQ(codeOf(kGx3, 1), "10");
}

// Adding and deleting a node replace GX whole with gxfs's count: killed at any of
// their writes, every node is there with its code and data, before or after.
TEST_F(Qor7StructureTest, AddingAndDeletingAreWholeAtEveryKillPoint) {
  std::vector<GxRecord> nodes;
  for (const char* code : {"01", "0101", "010101", "010102", "0102", "010201", "02", "0201"})
    nodes.push_back(node(code, std::string("N") + code));
  installNodes(nodes);
  endProgram();
  KillPointCase c = killPointCase();
  c.lead = [&] {
    runUnlocked();
    menu("cd721");
  };
  c.command = [&] { add("010103", "王五"); };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 3);
  EXPECT_EQ(codes(4), (std::vector<std::string>{"01", "0101", "010101", "010102"}));
  EXPECT_EQ(codeOf(kGx3, 5), "010103");
  c.command = [&] {
    pick("Li1", 1);
    user->answer(plat::vbYes);
    click("an4");
  };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 3);
  EXPECT_EQ(codes(4), (std::vector<std::string>{"01", "0102", "010201", "02"}));
}

}  // namespace
}  // namespace qor7test
