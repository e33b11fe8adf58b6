// The test support itself: the temporary directory, the scripted dialogs' failures,
// the user driver's lookups and refusals, and the fields read off a journal.
#include <gtest/gtest-spi.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "forms_fixture.h"
#include "support/journal_bytes.h"
#include "support/user_driver.h"

namespace {

namespace fs = std::filesystem;

// Building a TempDirTest moves into a new empty directory, and destroying it moves back and
// removes the directory, including anything written inside it.
TEST(TempDirTestFixture, EachTestGetsAFreshEmptyDirectoryThatGoesAfterwards) {
  std::string outer = fs::current_path().string();
  std::string inner;
  {
    // TempDirTest is abstract through TestBody, so a local subclass is needed to build one
    // directly; it also opens up the protected dir().
    struct Probe : TempDirTest {
      void TestBody() override {}
      using TempDirTest::dir;
    } probe;
    inner = fs::current_path().string();
    // canonical() resolves dir() the way current_path() reports it, so a temporary path that
    // passes through a link still compares equal.
    EXPECT_EQ(inner, fs::canonical(probe.dir()).string());
    EXPECT_NE(inner, outer);
    EXPECT_TRUE(fs::is_empty(inner));
    // Leaves a file and a folder behind, to show that the removal does not depend on the directory
    // being empty.
    std::ofstream("file") << "x";
    fs::create_directory("folder");
  }
  EXPECT_EQ(fs::current_path().string(), outer);
  EXPECT_FALSE(fs::exists(inner));
}

TEST(ScriptedDialogsTest, AnswersInOrderAndRecordsEveryDialog) {
  ScriptedDialogs d;
  // Answers are taken in the order they were queued, whichever kind of dialog comes next.
  d.answer(plat::vbYes);
  d.input("12");
  d.answer(plat::vbCancel);
  EXPECT_EQ(d.msgBox("a", plat::vbYesNo, "t1"), plat::vbYes);
  EXPECT_EQ(d.inputBox("b", "t2", "9"), "12");
  EXPECT_EQ(d.msgBox("c", plat::vbOKCancel, "t3"), plat::vbCancel);
  ASSERT_EQ(d.shown().size(), 3u);
  EXPECT_EQ(d.shown()[1].prompt, "b");
  EXPECT_EQ(d.shown()[1].defaultText, "9");
  EXPECT_EQ(d.lastMsgBox()->title, "t3");
  EXPECT_TRUE(d.pending().empty());
}

// A dialog with no queued answer records a non-fatal failure naming its prompt and returns the
// cancelling choice: no for yes/no, cancel for OK/cancel, and an empty text for an input box.
TEST(ScriptedDialogsTest, AnUnexpectedDialogFailsAndGetsTheCancellingAnswer) {
  ScriptedDialogs d;
  int answer = 0;
  EXPECT_NONFATAL_FAILURE(answer = d.msgBox("确实要删除吗？", plat::vbYesNo, "删除"), "确实要删除吗？");
  EXPECT_EQ(answer, plat::vbNo);
  EXPECT_NONFATAL_FAILURE(answer = d.msgBox("打印？", plat::vbOKCancel, ""), "no answer queued");
  EXPECT_EQ(answer, plat::vbCancel);
  std::string text = "x";
  EXPECT_NONFATAL_FAILURE(text = d.inputBox("名称", "", "default"), "input box \"名称\"");
  EXPECT_EQ(text, "");
  // The wrong kind of answer, or a button the box does not have.
  d.answer(plat::vbYes);
  // A message-box answer taken by an input box is a failure.
  EXPECT_NONFATAL_FAILURE(text = d.inputBox("名称", "", ""), "where a message box was expected");
  d.answer(plat::vbYes);
  // Yes given to an OK-only box is a failure, and the box returns OK, its only button.
  EXPECT_NONFATAL_FAILURE(answer = d.msgBox("完成", plat::vbOKOnly, ""), "has no button yes");
  EXPECT_EQ(answer, plat::vbOK);
}

TEST(ScriptedDialogsTest, AnAnswerLeftOverFails) {
  // The destructor reports any answer that was never used.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogs d;
        d.answer(plat::vbNo);
      },
      "answer no was never asked for");
  std::vector<std::string> seen;
  ScriptedDialogs d;
  // With a failure handler set, failures go to it instead of the test framework. The second
  // argument to input() is the script line shown in the message, and checkDone() reports leftovers
  // without waiting for destruction.
  d.setFailureHandler([&](const std::string& s) { seen.push_back(s); });
  d.input("x", 7);
  d.checkDone();
  EXPECT_EQ(seen, (std::vector<std::string>{"input \"x\" (line 7) was never asked for"}));
}

// Every field in order, each where its bytes lie, the journal tiled from its first byte
// to its last; a stretch of no bytes has no bytes field.
TEST(JournalFieldsTest, GivesEachFieldWhereItsBytesLie) {
  // One write step with three stretches and one remove step. The empty stretch at offset 98 still
  // has an offset and a length field but no bytes field. Both file names are 8 bytes, matching the
  // 8-byte name fields.
  const std::string journal =
      journalOf({writeStep("ZH2009.4", 300, {{0, "ab"}, {98, ""}, {200, "cde"}}), removeStep("CB2009.4")});
  const std::string w = "step 1 (W ZH2009.4) ", s1 = w + "stretch 1 ", s2 = w + "stretch 2 ", s3 = w + "stretch 3 ";
  struct Expected {
    std::string what;
    size_t size;
    bool number, stepsReadable;
  };
  const std::vector<Expected> expected = {
      {"magic", 17, false, false},
      {"step count", 8, true, false},
      {"step 1 op", 1, false, false},
      {"step 1 name length", 8, true, false},
      {"step 1 name", 8, false, false},
      {w + "size", 8, true, false},
      {w + "stretch count", 8, true, false},
      {s1 + "offset", 8, true, false},
      {s1 + "length", 8, true, false},
      {s1 + "bytes", 2, false, true},
      {s2 + "offset", 8, true, false},
      {s2 + "length", 8, true, false},
      {s3 + "offset", 8, true, false},
      {s3 + "length", 8, true, false},
      {s3 + "bytes", 3, false, true},
      {"step 2 op", 1, false, false},
      {"step 2 name length", 8, true, false},
      {"step 2 name", 8, false, false},
      {"end mark", 4, false, true},
      {"length", 8, true, true},
      {"checksum", 8, true, true},
  };

  const std::vector<JournalField> fields = journalFields(journal);
  ASSERT_EQ(fields.size(), expected.size());
  size_t at = 0;
  // Each field must start where the one before it ended, and the sizes must add up to the whole
  // journal.
  for (size_t i = 0; i < fields.size(); ++i) {
    SCOPED_TRACE(expected[i].what);
    EXPECT_EQ(fields[i].what, expected[i].what);
    EXPECT_EQ(fields[i].at, at);
    EXPECT_EQ(fields[i].size, expected[i].size);
    EXPECT_EQ(fields[i].number, expected[i].number);
    EXPECT_EQ(fields[i].stepsReadable, expected[i].stepsReadable);
    at += expected[i].size;
  }
  EXPECT_EQ(at, journal.size());
  // Fields 4, 14 and 18 are step 1's name, stretch 3's bytes and the end mark.
  EXPECT_EQ(journal.substr(fields[4].at, fields[4].size), "ZH2009.4");
  EXPECT_EQ(journal.substr(fields[14].at, fields[14].size), "cde");
  EXPECT_EQ(journal.substr(fields[18].at, fields[18].size), "END\n");
}

TEST(JournalFieldsTest, AJournalThatEndsWithinAFieldIsRefused) {
  const std::string journal = journalOf({writeStep("ZH2009.4", 300, {{0, "ab"}})});
  EXPECT_THROW(journalFields(journal.substr(0, journal.size() - 1)), std::out_of_range);
  // 17 + 8 + 1 + 8 = 34 is where step 1's name starts, so 3 bytes more cuts the journal inside the
  // 8-byte name.
  EXPECT_THROW(journalFields(journal.substr(0, 17 + 8 + 1 + 8 + 3)), std::out_of_range);  // within the name
}

using DriverTest = FormsTest;

TEST_F(DriverTest, FindsControlsByWindowNameAndIndex) {
  shown("A");
  Panel& a = form("A");
  a.rows.load(3);
  UserDriver user(app, &dialogs);
  EXPECT_EQ(&user.control("A.t1"), &a.t1);
  // Elements of a control array are named with the index in parentheses; only element 3 was
  // loaded, so rows(4) is refused.
  EXPECT_EQ(&user.control("A.rows(3)"), &a.rows[3]);
  EXPECT_EQ(&user.get<plat::ListBox>("A.li"), &a.li);
  EXPECT_THROW(user.get<plat::ListBox>("A.t1"), std::invalid_argument);
  EXPECT_THROW(user.control("A.nothing"), std::invalid_argument);
  // B is a known window but is not loaded, which is also refused.
  EXPECT_THROW(user.control("B.t1"), std::invalid_argument);  // not loaded
  EXPECT_THROW(user.control("t1"), std::invalid_argument);
  EXPECT_THROW(user.control("A.rows(4)"), std::invalid_argument);
  ControlRef r;
  EXPECT_TRUE(parseControlRef("qor5.bq(12)", r));
  EXPECT_EQ(r.window, "qor5");
  EXPECT_EQ(r.name, "bq");
  EXPECT_EQ(r.index, 12);
  // Refused: an empty window or name, an open, empty or non-numeric index, and a space inside the
  // name.
  for (const char* bad : {"qor5.", ".bq", "qor5.bq(", "qor5.bq()", "qor5.bq(x)", "qor5.b q"})
    EXPECT_FALSE(parseControlRef(bad, r)) << bad;
}

TEST_F(DriverTest, ActsAsAUserAndRefusesWhatAUserCannotReach) {
  Panel& a = shown("A");
  UserDriver user(app, &dialogs);
  EXPECT_TRUE(user.type("A.t1", "12"));
  EXPECT_EQ(user.text("A.t1"), "12");
  EXPECT_TRUE(user.retype("A.t1", "3"));
  EXPECT_EQ(user.text("A.t1"), "3");
  // Picking entry 2 makes its text the list's text and moves the focus to the list.
  EXPECT_TRUE(user.pick("A.li", 2));
  EXPECT_EQ(user.text("A.li"), "三");
  EXPECT_EQ(user.focusedRef(), "A.li");
  // A caption keeps its leading and trailing blanks, and a bare window name gives the window's
  // caption.
  EXPECT_EQ(user.caption("A.lab"), "  确 定  ");
  EXPECT_EQ(user.caption("A"), "A");

  a.b1.Click = [&] { app.dialogs().msgBox("好", plat::vbOKOnly, "标题"); };
  // The answer must be queued before the click, because the box appears during the click.
  user.answer(plat::vbOK);
  EXPECT_TRUE(user.click("A.b1"));
  user.expectMsgBox("好", "标题");

  a.b1.setEnabled(false);
  // From here on, refusals are non-fatal test failures whose message gives the reason, rather than
  // exceptions.
  EXPECT_NONFATAL_FAILURE(user.click("A.b1"), "A.b1 is disabled");
  a.fr.setVisible(false);
  // t3 lies inside the frame fr, so hiding the frame puts t3 out of reach.
  EXPECT_NONFATAL_FAILURE(user.type("A.t3", "x"), "inside a hidden frame");
  EXPECT_NONFATAL_FAILURE(user.focus("A.lab"), "cannot take the focus");
  EXPECT_NONFATAL_FAILURE(user.pick("A.li", 3), "has 3 entries");
  // sb runs from 0 to 10, so 11 is refused.
  EXPECT_NONFATAL_FAILURE(user.scroll("A.sb", 11), "runs from 0 to 10");
  shown("B");
  // After B is shown, A counts as not shown, and clicks on its controls are refused.
  EXPECT_NONFATAL_FAILURE(user.click("A.t1"), "window A is not shown");
  EXPECT_FALSE(user.visible("A"));
  EXPECT_TRUE(user.visible("B.t1"));
}

}  // namespace
