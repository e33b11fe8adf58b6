// 使用说明 (155): the notes in the list window's frame, its exit, and the printout
// checked item by item.
#include <gtest/gtest.h>

#include "accounting_fixture.h"

namespace {

class NotesTest : public AccountingTest {};

TEST_F(NotesTest, NotesAreOfferedBeforeTheBooksAreStarted) {
  run();
  menu("cd155");
  ASSERT_EQ(shown(), "qor6");
  EXPECT_TRUE(user->visible("qor6.Fm1"));
  const auto lines = listEntries("qor6.Li1");
  ASSERT_EQ(lines.size(), 79u);
  EXPECT_EQ(lines[0], "");
  EXPECT_NE(lines[1].find("使用说明"), std::string::npos);
  const int heading = Qor6::notesClosingHeadingLine();
  EXPECT_GT(heading, 2);
  EXPECT_LT(heading, 78);
  // Every line fits the width of the printed page at the largest size it is printed in.
  plat::RecordingPrinter measure;
  measure.setFontSize(11);
  for (const std::string& l : lines) EXPECT_LE(measure.textWidth(l), plat::Printer::kPageWidth) << l;
  // A click on a line does nothing.
  user->pick("qor6.Li1", 5);
  EXPECT_EQ(shown(), "qor6");
  EXPECT_EQ(state().commandCode, 155);
}

TEST_F(NotesTest, LeavingTheNotesGivesTheListScreenBackToTheCategories) {
  startedBooks();
  run();
  menu("cd155");
  user->click("qor6.an1");
  EXPECT_EQ(shown(), "qor2");
  menu("cd261");
  ASSERT_EQ(shown(), "qor6");
  EXPECT_FALSE(user->visible("qor6.Fm1"));
  EXPECT_TRUE(user->visible("qor6.bk1"));
  EXPECT_EQ(user->caption("qor6.bk3"), "    凭证类别");
}

// The notes open with the keys in their text: Home, ↓, PageDown and End move through
// it with no click first. Esc in the text or on a button leaves as 退出 does, and the
// list screen is the categories' again after it.
TEST_F(NotesTest, TheNotesTakeTheKeysWhenTheyOpenAndEscLeavesThem) {
  startedBooks();
  run();
  for (const char* escapeOn : {"qor6.Li1", "qor6.an2", "qor6.an1"}) {
    SCOPED_TRACE(escapeOn);
    menu("cd155");
    ASSERT_EQ(shown(), "qor6");
    ASSERT_EQ(user->focusedRef(), "qor6.Li1");
    auto& notes = user->get<plat::ListBox>("qor6.Li1");
    plat::Control& keys = *app().focused();
    user->key(keys, plat::kKeyHome);
    EXPECT_EQ(notes.listIndex(), 0);
    user->key(keys, plat::kKeyDown);
    EXPECT_EQ(notes.listIndex(), 1);
    user->key(keys, plat::kKeyPageDown);
    const int page = notes.listIndex();
    EXPECT_GT(page, 1);
    user->key(keys, plat::kKeyPageDown);
    EXPECT_GT(notes.listIndex(), page);
    user->key(keys, plat::kKeyEnd);
    EXPECT_EQ(notes.listIndex(), notes.listCount() - 1);
    EXPECT_EQ(shown(), "qor6");
    user->key(escapeOn, plat::kKeyEscape);
    EXPECT_EQ(shown(), "qor2");
    EXPECT_EQ(state().commandCode, 155);
    menu("cd261");
    ASSERT_EQ(shown(), "qor6");
    EXPECT_FALSE(user->visible("qor6.Fm1"));
    EXPECT_EQ(user->caption("qor6.bk3"), "    凭证类别");
    user->click("qor6.an3");
    ASSERT_EQ(shown(), "qor2");
  }
}

TEST_F(NotesTest, PrintingTheNotesLineByLine) {
  run();
  menu("cd155");
  user->answer(plat::vbNo);
  user->click("qor6.an2");
  user->expectMsgBox("确实要打印吗？", "使用说明");
  EXPECT_EQ(dialogs.lastMsgBox()->style, plat::vbYesNo + plat::vbDefaultButton2);
  EXPECT_TRUE(printer.jobs().empty());

  user->answer(plat::vbYes);
  user->click("qor6.an2");
  ASSERT_EQ(printer.jobs().size(), 1u);
  const auto& job = printer.jobs()[0];
  EXPECT_EQ(job.title, "使用说明");
  EXPECT_TRUE(job.ended);
  ASSERT_EQ(job.pages.size(), 1u);
  const auto& items = job.pages[0].items;
  const auto lines = Qor6::usageNotes();
  const int heading = Qor6::notesClosingHeadingLine();
  // The blank first line is not printed: an empty line of the printer's font (9
  // points) stands in its place, then the title, the body, the heading and the rest.
  ASSERT_EQ(items.size(), lines.size() - 1);
  double y = 180;
  for (size_t i = 1; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& it = items[i - 1];
    const bool bold = i == 1 || static_cast<int>(i) == heading;
    EXPECT_EQ(it.kind, plat::RecordingPrinter::Item::Text);
    EXPECT_EQ(it.text, lines[i]);
    EXPECT_EQ(it.x1, 0);
    EXPECT_EQ(it.y1, y);
    EXPECT_EQ(it.font.name, "宋体");
    EXPECT_EQ(it.font.bold, bold);
    EXPECT_FALSE(it.font.italic);
    EXPECT_EQ(it.font.size, bold ? 11 : 10);
    y += bold ? 220 : 200;
  }
}

}  // namespace
