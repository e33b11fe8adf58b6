// Controls changed by code and by the user: which events each change raises, the
// text box's limits, frames, control arrays, menus, closing a window, dialogs, and
// what a view is told.
#include <set>

#include "forms_fixture.h"

namespace {

using ControlsTest = FormsTest;

TEST_F(ControlsTest, CodeChangesRaiseEventsOnlyWhenTheValueChanges) {
  Panel& a = shown("A");
  struct Case {
    const char* what;
    std::function<void()> set;
    const char* events;
  };
  const Case cases[] = {
      {"text", [&] { a.t1.setText("12"); }, "A.t1.Change"},
      {"same text", [&] { a.t1.setText("12"); }, ""},
      {"scroll value", [&] { a.sb.setValue(4); }, "A.sb.Change"},
      {"same scroll value", [&] { a.sb.setValue(4); }, ""},
      {"check value", [&] { a.c1.setValue(1); }, "A.c1.Click"},
      {"same check value", [&] { a.c1.setValue(1); }, ""},
      {"grayed", [&] { a.c1.setValue(2); }, "A.c1.Click"},
      {"option on", [&] { a.o1.setValue(true); }, "A.o1.Click"},
      {"same option", [&] { a.o1.setValue(true); }, ""},
      {"option off", [&] { a.o1.setValue(false); }, ""},
      {"list index", [&] { a.li.setListIndex(2); }, "A.li.Click"},
      {"same list index", [&] { a.li.setListIndex(2); }, ""},
      {"no selection", [&] { a.li.setListIndex(-1); }, "A.li.Click"},
      {"list index out of range", [&] { a.li.setListIndex(3); }, ""},
      {"caption", [&] { a.lab.setCaption("x"); }, ""},
  };
  for (const Case& k : cases) {
    log.take();
    k.set();
    EXPECT_EQ(log.take(), k.events) << k.what;
  }
  // Nothing of this moved the focus.
  EXPECT_EQ(app.focused(), &a.t1);
}

TEST_F(ControlsTest, ScrollBarMinAndMaxMoveTheValueWithChange) {
  Panel& a = shown("A");
  plat::ScrollBar& s = a.sb;
  s.setValue(8);
  log.take();
  s.setMax(12);  // value stays inside: no event
  s.setMin(2);
  EXPECT_EQ(log.take(), "");
  s.setMin(9);
  EXPECT_EQ(s.value(), 9);
  EXPECT_EQ(log.take(), "A.sb.Change");
  s.setMin(0);
  s.setValue(8);
  log.take();
  s.setMax(5);
  EXPECT_EQ(s.value(), 5);
  EXPECT_EQ(log.take(), "A.sb.Change");
  s.setMin(7);  // Min above Max is allowed; the value moves into [5, 7]
  EXPECT_EQ(s.min(), 7);
  EXPECT_EQ(s.max(), 5);
  EXPECT_EQ(s.value(), 5);
  EXPECT_EQ(log.take(), "");
  s.setMin(3);
  s.setMax(1);
  EXPECT_EQ(s.value(), 3);
  EXPECT_EQ(log.take(), "A.sb.Change");
  // A value outside the range is brought inside.
  s.setValue(100);
  EXPECT_EQ(s.value(), 3);
  s.setValue(-100);
  EXPECT_EQ(s.value(), 1);
  EXPECT_EQ(log.take(), "A.sb.Change");
  // The user scrolls: focus first, then Change.
  in.scroll(s, 2);
  EXPECT_EQ(log.take(), "A.t1.LostFocus A.sb.GotFocus A.sb.Change");
}

TEST_F(ControlsTest, CheckBoxSetByCodeClicksSoTwoBoxesCanClearEachOther) {
  // Two boxes that exclude each other: each Click clears the other.
  Panel& a = shown("A");
  then(a.c1.Click, [&] { a.c2.setValue(0); });
  then(a.c2.Click, [&] { a.c1.setValue(0); });
  log.take();
  a.c2.setValue(1);  // c2's Click clears c1, which was clear already: no more events
  EXPECT_EQ(log.take(), "A.c2.Click");
  EXPECT_EQ(a.c2.value(), 1);

  // Checking c1 clears c2, whose Click then clears c1 again: both end clear.
  in.click(a.c1);
  EXPECT_EQ(a.c1.value(), 0);
  EXPECT_EQ(a.c2.value(), 0);
  EXPECT_EQ(log.take(), "A.t1.LostFocus A.c1.GotFocus A.c1.MouseDown A.c1.MouseUp A.c1.Click A.c2.Click A.c1.Click");
  // A second click checks c1 with c2 staying clear.
  in.click(a.c1);
  EXPECT_EQ(a.c1.value(), 1);
  EXPECT_EQ(a.c2.value(), 0);
  // Clicking a checked box clears it.
  in.click(a.c1);
  EXPECT_EQ(a.c1.value(), 0);
  EXPECT_EQ(log.take(), "A.c1.MouseDown A.c1.MouseUp A.c1.Click A.c1.MouseDown A.c1.MouseUp A.c1.Click");
}

TEST_F(ControlsTest, OptionButtonsOfOneContainerExcludeEachOther) {
  Panel& a = shown("A");
  a.o3.setValue(true);  // another container
  a.o1.setValue(true);
  log.take();
  in.click(a.o2);
  EXPECT_FALSE(a.o1.value());
  EXPECT_TRUE(a.o2.value());
  EXPECT_TRUE(a.o3.value());
  // Only the button set raises Click.
  EXPECT_EQ(log.take(), "A.t1.LostFocus A.o2.GotFocus A.o2.MouseDown A.o2.MouseUp A.o2.Click");
  // Clicking the button already set clicks again.
  in.click(a.o2);
  EXPECT_EQ(log.take(), "A.o2.MouseDown A.o2.MouseUp A.o2.Click");
}

TEST_F(ControlsTest, ListBoxClicksOnSelectionChangesButNotOnItsEntries) {
  Panel& a = shown("A");
  plat::ListBox& l = a.li;
  l.setListIndex(1);
  log.take();
  l.addItem("零", 0);  // before the selection: the same entry stays selected
  EXPECT_EQ(l.listIndex(), 2);
  EXPECT_EQ(l.text(), "二");
  l.addItem("四");
  l.removeItem(0);
  EXPECT_EQ(l.listIndex(), 1);
  l.removeItem(1);  // the selected entry goes: nothing selected
  EXPECT_EQ(l.listIndex(), -1);
  EXPECT_EQ(l.text(), "");
  l.setList(0, "壹");
  EXPECT_EQ(l.list(0), "壹");
  EXPECT_EQ(l.list(99), "");
  l.setListIndex(0);
  l.clear();
  EXPECT_EQ(l.listCount(), 0);
  EXPECT_EQ(l.listIndex(), -1);
  EXPECT_EQ(log.take(), "A.li.Click");  // only setListIndex(0)

  l.addItem("a");
  l.addItem("b");
  log.take();
  // A pick is a mouse click on the entry: focus, MouseDown, Click, MouseUp; picking
  // the selected entry clicks again; a double click clicks before DblClick.
  in.pick(l, 1);
  in.pick(l, 1);
  in.dblClick(l);
  EXPECT_EQ(log.take(), "A.t1.LostFocus A.li.GotFocus A.li.MouseDown A.li.Click A.li.MouseUp "
                        "A.li.MouseDown A.li.Click A.li.MouseUp "
                        "A.li.MouseDown A.li.MouseUp A.li.Click A.li.DblClick A.li.MouseUp");
  EXPECT_FALSE(in.pick(l, 2));
}

TEST_F(ControlsTest, ClickPrecedesDblClick) {
  Panel& a = shown("A");
  log.take();
  in.dblClick(a.lab);
  EXPECT_EQ(log.take(), "A.lab.MouseDown A.lab.MouseUp A.lab.Click A.lab.DblClick A.lab.MouseUp");
}

TEST_F(ControlsTest, MaxLengthLimitsTypingOnly) {
  Panel& a = shown("A");
  a.t1.setMaxLength(3);
  log.take();
  in.type(a.t1, "abcde");
  EXPECT_EQ(a.t1.text(), "abc");
  // Every key still comes to the handlers; only the text stops growing.
  const std::string events = log.take();
  EXPECT_NE(events.find("A.t1.KeyPress(101)"), std::string::npos);
  EXPECT_EQ(events.find("A.t1.Change A.t1.KeyUp(68)"), std::string::npos);
  // Code may set a longer text.
  a.t1.setText("abcdef");
  EXPECT_EQ(a.t1.text(), "abcdef");
  // Characters count, not bytes; a selection typed over makes room.
  a.t2.setMaxLength(2);
  in.type(a.t2, "中文字");
  EXPECT_EQ(a.t2.text(), "中文");
  a.t2.setSelStart(0);
  a.t2.setSelLength(1);
  in.type(a.t2, "XY");
  EXPECT_EQ(a.t2.text(), "X文");
}

TEST_F(ControlsTest, MaxBytesTakesNoCharacterThatWouldNotFitTheField) {
  Panel& a = shown("A");
  struct Case {
    const char* what;
    int maxLength, maxBytes;
    const char* before;  // the box's text, the caret at its end
    const char* typed;
    const char* after;
  };
  const Case cases[] = {
      {"double-byte text in 6 bytes", 0, 6, "", "一二三四五六", "一二三"},
      {"a two-byte character with one byte left", 0, 6, "", "1234中文", "1234中"},
      {"a one-byte character still fits after one that did not", 0, 5, "", "1234中5", "12345"},
      {"ASCII up to the limit", 0, 8, "", "abcdefghij", "abcdefgh"},
      {"a full box takes nothing", 0, 4, "甲乙", "丙", "甲乙"},
      {"both limits: characters first", 4, 8, "", "abcdef", "abcd"},
      {"both limits: bytes first", 9, 18, "", "一二三四五六七八九十", "一二三四五六七八九"},
      {"no limit", 0, 0, "", "一二三四五六七八九十", "一二三四五六七八九十"},
  };
  for (const Case& k : cases) {
    a.t1.setMaxLength(0);
    a.t1.setMaxBytes(0);
    a.t1.setText(k.before);
    a.t1.setLimits(k.maxLength, k.maxBytes);
    in.type(a.t1, k.typed);
    EXPECT_EQ(a.t1.text(), k.after) << k.what;
  }
  // A selection typed over makes room by its bytes; a paste (one edit of several
  // characters) is cut where it stops fitting.
  a.t1.setLimits(0, 6);
  a.t1.setText("甲乙丙");
  a.t1.setSelStart(1);
  a.t1.setSelLength(1);
  in.type(a.t1, "ab");
  EXPECT_EQ(a.t1.text(), "甲ab丙");
  a.t1.setText("12");
  a.t1.typeText("中文字");
  EXPECT_EQ(a.t1.text(), "12中文");
  a.t1.typeText("x");
  EXPECT_EQ(a.t1.text(), "12中文");
  // Code may still set a longer text; the limit only holds typing.
  a.t1.setText("一二三四五六");
  EXPECT_EQ(a.t1.text(), "一二三四五六");
  // A box whose text is stored trimmed does not count its outer blanks: it shows a
  // blank-padded field and takes a name typed after the padding in its place.
  a.t1.setText("      ");
  a.t1.setMaxBytes(6, true);
  in.type(a.t1, "张会计x");
  EXPECT_EQ(a.t1.text(), "张会计");
  in.type(a.t1, " ");
  EXPECT_EQ(a.t1.text(), "张会计 ");
  in.key(a.t1, plat::kKeyHome);
  in.type(a.t1, "  ");
  EXPECT_EQ(a.t1.text(), "  张会计 ");
}

TEST_F(ControlsTest, LockedBoxKeepsItsTextButRaisesItsKeys) {
  Panel& a = shown("A");
  a.t1.setText("12");
  a.t1.setLocked(true);
  log.take();
  in.type(a.t1, "3");
  in.key(a.t1, plat::kKeyBack);
  EXPECT_EQ(a.t1.text(), "12");
  EXPECT_EQ(log.take(), "A.t1.KeyDown(51,0) A.t1.KeyPress(51) A.t1.KeyUp(51) "
                        "A.t1.KeyDown(8,0) A.t1.KeyPress(8) A.t1.KeyUp(8)");
  a.t1.setText("4");  // code still sets it
  EXPECT_EQ(a.t1.text(), "4");
}

TEST_F(ControlsTest, PasswordCharHidesTheTextOnlyOnScreen) {
  Panel& a = shown("A");
  a.t1.setPasswordChar("*");
  in.type(a.t1, "ab中");
  EXPECT_EQ(a.t1.text(), "ab中");
  EXPECT_EQ(a.t1.displayText(), "***");
  a.t1.setPasswordChar("");
  EXPECT_EQ(a.t1.displayText(), "ab中");
}

TEST_F(ControlsTest, LabelCaptionKeepsItsBlanks) {
  Panel& a = shown("A");
  EXPECT_EQ(a.lab.caption(), "  确 定  ");
  a.lab.setCaption("   ");
  EXPECT_EQ(a.lab.caption(), "   ");
}

TEST_F(ControlsTest, HiddenOrDisabledFrameTakesItsChildrenAlong) {
  Panel& a = shown("A");
  a.fr.setVisible(false);
  EXPECT_TRUE(a.t3.visible());
  EXPECT_FALSE(a.t3.isShowing());
  EXPECT_FALSE(a.lab2.isShowing());
  log.take();
  EXPECT_FALSE(in.click(a.lab2));
  EXPECT_FALSE(in.type(a.t3, "x"));
  EXPECT_FALSE(in.mouseMove(a.fr));
  EXPECT_EQ(log.take(), "");
  a.fr.setVisible(true);
  EXPECT_TRUE(a.t3.isShowing());
  a.fr.setEnabled(false);
  EXPECT_TRUE(a.t3.enabled());
  EXPECT_FALSE(a.t3.isEnabledChain());
  EXPECT_FALSE(in.click(a.lab2));
  a.fr.setEnabled(true);
  // The mouse over a frame, and on the window background.
  EXPECT_TRUE(in.mouseMove(a.fr));
  EXPECT_TRUE(in.formMouseDown(a));
  EXPECT_TRUE(in.formMouseMove(a));
  EXPECT_EQ(log.take(), "A.fr.MouseMove A.MouseDown A.MouseMove");
  // A hidden window takes no mouse.
  EXPECT_FALSE(in.formMouseDown(form("B")));
}

TEST_F(ControlsTest, DisabledControlsTakeNoInput) {
  Panel& a = shown("A");
  a.b1.setEnabled(false);
  a.lab.setEnabled(false);
  log.take();
  EXPECT_FALSE(in.click(a.b1));
  EXPECT_FALSE(in.click(a.lab));
  EXPECT_FALSE(in.mouseDown(a.lab));
  EXPECT_FALSE(in.press(a.lab));
  EXPECT_FALSE(in.release(a.lab));
  EXPECT_FALSE(in.secondClick(a.lab));
  EXPECT_EQ(log.take(), "");
  EXPECT_EQ(app.focused(), &a.t1);
}

TEST_F(ControlsTest, LabelUsedAsAButtonGetsPressFeedbackFromItsMouseEvents) {
  Panel& a = shown("A");
  a.lab.MouseDown = [&](int, int, double, double) { a.shp.setFillColor(plat::kWhite); };
  a.lab.MouseUp = [&](int, int, double, double) { a.shp.setFillColor(plat::kLightGrey); };
  in.mouseDown(a.lab);
  EXPECT_EQ(a.shp.fillColor(), plat::kWhite);
  in.mouseUp(a.lab);
  EXPECT_EQ(a.shp.fillColor(), plat::kLightGrey);
  EXPECT_EQ(app.focused(), &a.t1);
}

// ---------------------------------------------------------------- press, release, double click

// A label button pressed and let go apart, as a real mouse does, with what may
// happen between the two or in the MouseUp handler.
TEST_F(ControlsTest, ReleaseClicksOnlyWhenLetGoInsideTheControlPressedAndStillUsable) {
  Panel& a = shown("A");
  struct Case {
    const char* what;
    std::function<void()> between;  // after the press
    std::function<void()> onUp;     // inside MouseUp
    bool inside;
    bool acted;
    const char* released;  // the events of the release
  };
  const Case cases[] = {
      {"plain", nullptr, nullptr, true, true, "A.lab.MouseUp A.lab.Click"},
      {"let go outside", nullptr, nullptr, false, true, "A.lab.MouseUp"},
      {"window switched and back", [&] { app.show("B"); app.show("A"); }, nullptr, true, true, "A.lab.MouseUp"},
      {"disabled meanwhile", [&] { a.lab.setEnabled(false); }, nullptr, true, false, ""},
      {"hidden by MouseUp", nullptr, [&] { a.lab.setVisible(false); }, true, true, "A.lab.MouseUp"},
      {"disabled by MouseUp", nullptr, [&] { a.lab.setEnabled(false); }, true, true, "A.lab.MouseUp"},
      {"MouseUp switches windows", nullptr, [&] { app.show("C"); }, true, true,
       "A.lab.MouseUp C.Load C.Activate C.t1.GotFocus"},
      {"MouseUp switches away and back", nullptr, [&] { app.show("C"); app.show("A"); }, true, true,
       "A.lab.MouseUp C.Activate A.Activate A.t1.GotFocus"},
  };
  log.take();
  for (const Case& k : cases) {
    watch(a.lab, log);
    if (k.onUp) a.lab.MouseUp = [&] (int, int, double, double) {
      log.add("A.lab.MouseUp");
      k.onUp();
    };
    EXPECT_TRUE(in.press(a.lab)) << k.what;
    EXPECT_EQ(log.take(), "A.lab.MouseDown") << k.what;
    if (k.between) k.between();
    log.take();
    EXPECT_EQ(in.release(a.lab, k.inside), k.acted) << k.what;
    EXPECT_EQ(log.take(), k.released) << k.what;
    a.lab.setEnabled(true);
    a.lab.setVisible(true);
    app.show("A");
    log.take();
  }
  watch(a.lab, log);

  // Let go over another control, or a release with no press before it: no click.
  in.press(a.lab);
  EXPECT_TRUE(in.release(a.lab2));
  EXPECT_TRUE(in.release(a.lab));
  EXPECT_EQ(log.take(), "A.lab.MouseDown A.lab2.MouseUp A.lab.MouseUp");

  // A frame clicks the same way, and an element unloaded by its MouseUp does not.
  in.press(a.fr);
  in.release(a.fr);
  EXPECT_EQ(log.take(), "A.fr.MouseDown A.fr.MouseUp A.fr.Click");
  plat::Label& row = a.rows.load(2);
  row.setVisible(true);
  a.rows.MouseUp = [&](int i, int, int, double, double) { a.rows.unload(i); };
  a.rows.Click = [&](int) { log.add("rows.Click"); };
  in.press(row);
  EXPECT_TRUE(in.release(row));
  EXPECT_FALSE(a.rows.loaded(2));
  EXPECT_EQ(log.take(), "");

  // A focusable control takes the focus on the press and acts on the release.
  in.press(a.c1);
  EXPECT_EQ(log.take(), "A.t1.LostFocus A.c1.GotFocus A.c1.MouseDown");
  EXPECT_EQ(a.c1.value(), 0);
  in.release(a.c1);
  EXPECT_EQ(log.take(), "A.c1.MouseUp A.c1.Click");
  EXPECT_EQ(a.c1.value(), 1);
}

TEST_F(ControlsTest, SecondClickOfARealDoubleClickRaisesOnlyDblClick) {
  Panel& a = shown("A");
  // The first press and release already clicked.
  in.press(a.lab);
  in.release(a.lab);
  in.click(a.t2);
  in.pick(a.li, 1);
  log.take();
  EXPECT_TRUE(in.secondClick(a.lab));
  EXPECT_TRUE(in.secondClick(a.t2));
  EXPECT_TRUE(in.secondClick(a.li));
  EXPECT_EQ(log.take(), "A.lab.DblClick A.t2.DblClick A.li.DblClick");
  EXPECT_EQ(app.focused(), &a.li);

  // A list whose selection went in the first Click's handler has no entry to open.
  a.li.setListIndex(-1);
  log.take();
  EXPECT_FALSE(in.secondClick(a.li));
  // Nor does a control that went out of reach.
  a.fr.setVisible(false);
  EXPECT_FALSE(in.secondClick(a.lab2));
  a.t2.setEnabled(false);
  EXPECT_FALSE(in.secondClick(a.t2));
  app.end();
  EXPECT_FALSE(in.secondClick(a.lab));
  EXPECT_EQ(log.take(), "");
}

// ---------------------------------------------------------------- control arrays

TEST_F(ControlsTest, ControlArrayElementsLoadAndUnloadAtRunTime) {
  Panel& a = shown("A");
  std::vector<int> clicked;
  a.rows.Click = [&](int i) { clicked.push_back(i); };
  plat::Label& first = a.rows.load(1);
  first.move(100, 200, 300, 400);
  first.setCaption("row 1");
  plat::Label& more = a.rows.load(5);
  // A later element copies the first's geometry and starts hidden.
  EXPECT_EQ(more.left(), 100);
  EXPECT_EQ(more.height(), 400);
  EXPECT_FALSE(more.visible());
  EXPECT_EQ(&a.rows.load(5), &more);  // loading twice gives the same element
  EXPECT_EQ(a.rows.lbound(), 1);
  EXPECT_EQ(a.rows.ubound(), 5);
  EXPECT_EQ(a.rows.count(), 2);
  EXPECT_EQ(a.find("rows", 5), &more);
  EXPECT_EQ(more.id(), "rows(5)");

  more.setVisible(true);
  in.click(a.rows[5]);
  in.click(a.rows[1]);
  EXPECT_EQ(clicked, (std::vector<int>{5, 1}));

  a.rows.unload(5);
  EXPECT_FALSE(a.rows.loaded(5));
  EXPECT_EQ(a.find("rows", 5), nullptr);
  EXPECT_THROW(a.rows[5], std::out_of_range);
  a.rows.unload(7);  // not loaded: nothing happens
  EXPECT_EQ(a.rows.count(), 1);
}

TEST_F(ControlsTest, UnloadingTheFocusedElementMovesTheFocusOn) {
  Panel& a = shown("A");
  a.cells.load(0);
  a.cells.load(1).setVisible(true);
  std::vector<std::string> events;
  a.cells.GotFocus = [&](int i) { events.push_back("got " + std::to_string(i)); };
  a.cells.LostFocus = [&](int i) { events.push_back("lost " + std::to_string(i)); };
  in.focus(a.cells[1]);
  a.cells.unload(1);
  EXPECT_EQ(events, (std::vector<std::string>{"got 1", "lost 1"}));
  // Past the end of the tab order: round to the first tab stop.
  EXPECT_EQ(app.focused(), &a.t1);

  // Unloaded from inside a handler: the control goes at once, the focus after.
  in.focus(a.cells[0]);
  a.b1.Click = [&] { a.cells.unload(0); };
  a.lab.Click = a.b1.Click;
  in.click(a.lab);
  EXPECT_FALSE(a.cells.loaded(0));
  EXPECT_EQ(app.focused(), &a.t1);
}

// ---------------------------------------------------------------- menus

TEST_F(ControlsTest, MenuTreeByControlName) {
  Panel& a = shown("A");
  std::vector<plat::Menu*> bar = a.menuBar();
  ASSERT_EQ(bar.size(), 2u);
  EXPECT_EQ(bar[0], &a.mFile);
  EXPECT_EQ(bar[1], &a.mHelp);
  EXPECT_EQ(a.mFile.children(), (std::vector<plat::Menu*>{&a.mOpen, &a.mMore}));
  EXPECT_EQ(a.mDeep.parent(), &a.mMore);
  EXPECT_EQ(a.find("mDeep"), &a.mDeep);
  EXPECT_EQ(a.find("MDEEP"), &a.mDeep);  // names are not case-sensitive
}

TEST_F(ControlsTest, MenuEntryClicksOnlyWhenItAndItsParentsAreEnabledAndVisible) {
  Panel& a = shown("A");
  struct Case {
    const char* what;
    std::function<void()> arrange;
    bool clicks;
  };
  const Case cases[] = {
      {"plain", [] {}, true},
      {"disabled", [&] { a.mDeep.setEnabled(false); }, false},
      {"hidden", [&] { a.mDeep.setVisible(false); }, false},
      {"parent disabled", [&] { a.mMore.setEnabled(false); }, false},
      {"top hidden", [&] { a.mFile.setVisible(false); }, false},
  };
  for (const Case& k : cases) {
    k.arrange();
    log.take();
    EXPECT_EQ(in.menu(a.mDeep), k.clicks) << k.what;
    EXPECT_EQ(log.take(), k.clicks ? "A.mDeep.Click" : "") << k.what;
    for (plat::Menu* m : {&a.mFile, &a.mMore, &a.mDeep}) {
      m->setEnabled(true);
      m->setVisible(true);
    }
  }
  // An entry with a drop-down only opens it; the focus stays.
  log.take();
  EXPECT_TRUE(in.menu(a.mMore));
  EXPECT_EQ(log.take(), "");
  EXPECT_EQ(app.focused(), &a.t1);
  // A menu of a hidden window cannot be reached.
  EXPECT_FALSE(in.menu(form("B").mOpen));
}

// ---------------------------------------------------------------- closing, dialogs, end

TEST_F(ControlsTest, ClosingAWindowRunsOnlyItsOwnCloseHandler) {
  Panel& a = shown("A");
  log.take();
  EXPECT_TRUE(in.close(a));  // no handler: ignored
  EXPECT_TRUE(a.visible());
  EXPECT_EQ(log.take(), "");
  a.CloseRequest = [&] {
    dialogs.answer(plat::vbYes);
    if (app.dialogs().msgBox("确实要退出吗？", plat::vbYesNo, "退出") == plat::vbYes) app.end();
  };
  EXPECT_TRUE(in.close(a));
  EXPECT_TRUE(app.ended());
  EXPECT_FALSE(in.close(a));
}

// Without a CloseRequest the frame's close is a click on the window's exit command
// (a button, or a label that takes clicks, captioned 退出 or 返回) that shows and is
// enabled now; with none showing it does nothing.
TEST_F(ControlsTest, ClosingAWindowWithoutAHandlerClicksItsExitCommand) {
  Panel& a = shown("A");
  EXPECT_FALSE(plat::closableByFrame(a));
  a.b1.setCaption("退 出");
  a.lab.setCaption(" 返  回 ");
  EXPECT_TRUE(plat::closableByFrame(a));
  EXPECT_EQ(plat::exitCommand(a, false), &a.b1);
  struct Case {
    const char* what;
    std::function<void()> mode;
    const char* events;
  };
  const Case cases[] = {
      {"the button shows", [] {}, "A.t1.LostFocus A.b1.GotFocus A.b1.MouseDown A.b1.MouseUp A.b1.Click"},
      {"the button is disabled, the label shows", [&] { a.b1.setEnabled(false); },
       "A.lab.MouseDown A.lab.MouseUp A.lab.Click"},
      {"neither shows",
       [&] {
         a.b1.setVisible(false);
         a.lab.setVisible(false);
       },
       ""},
      {"the label without a Click is no button",
       [&] {
         a.b1.setVisible(false);
         a.lab.Click = nullptr;
       },
       ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    for (plat::Control* c : {static_cast<plat::Control*>(&a.b1), static_cast<plat::Control*>(&a.lab)}) {
      c->setVisible(true);
      c->setEnabled(true);
      watch(*c, log);
    }
    a.t1.setFocus();
    k.mode();
    log.take();
    EXPECT_TRUE(in.close(a));
    EXPECT_EQ(log.take(), k.events);
    EXPECT_TRUE(a.visible());
  }
  // A window's own CloseRequest decides alone.
  a.b1.setVisible(true);
  a.CloseRequest = [&] { log.add("A.CloseRequest"); };
  log.take();
  EXPECT_TRUE(in.close(a));
  EXPECT_EQ(log.take(), "A.CloseRequest");
}

TEST_F(ControlsTest, DialogsAreAnInterfaceOnTheApplication) {
  plat::Application bare;
  EXPECT_THROW(bare.dialogs(), std::logic_error);
  EXPECT_THROW(bare.printer(), std::logic_error);

  dialogs.answer(plat::vbNo);
  EXPECT_EQ(app.dialogs().msgBox("确实要删除吗？", plat::vbYesNo + plat::vbDefaultButton2, "删除"), plat::vbNo);
  dialogs.input("abc");
  EXPECT_EQ(app.dialogs().inputBox("名称", "输入", "x"), "abc");
  dialogs.cancelInput();
  EXPECT_EQ(app.dialogs().inputBox("名称", "输入", "x"), "");
  ASSERT_EQ(dialogs.shown().size(), 3u);
  EXPECT_EQ(dialogs.shown()[0].style, plat::vbYesNo + plat::vbDefaultButton2);
  EXPECT_EQ(dialogs.shown()[0].title, "删除");
  EXPECT_EQ(dialogs.shown()[1].defaultText, "x");
  EXPECT_EQ(dialogs.lastMsgBox()->prompt, "确实要删除吗？");
  EXPECT_EQ(dialogs.lastInputBox()->text, "");
}

// ---------------------------------------------------------------- the view

struct RecordingView : plat::ControlView, plat::FormView, plat::AppView {
  std::vector<std::string> seen;
  void changed(plat::Control& c, plat::Prop p) override { seen.push_back(c.id() + ":" + std::to_string(int(p))); }
  void formChanged(plat::Form& f, plat::Prop p) override { seen.push_back(f.name() + ":" + std::to_string(int(p))); }
  void controlAdded(plat::Control& c) override { seen.push_back("added " + c.id()); }
  void controlRemoved(plat::Control& c) override { seen.push_back("removed " + c.id()); }
  void focusChanged(plat::Control* c) override { seen.push_back("focus " + (c ? c->id() : std::string("none"))); }
  // An entry edit, with the list's selection and count as the view finds them.
  void listEdited(plat::Control& c, plat::ListEdit e, int index) override {
    auto& l = static_cast<plat::ListBox&>(c);
    const char* what = e == plat::ListEdit::Inserted ? "inserted" : e == plat::ListEdit::Removed ? "removed" : "rewritten";
    seen.push_back(c.id() + " " + what + " " + std::to_string(index) + " \"" + l.list(index) + "\" of " +
                   std::to_string(l.listCount()) + " at " + std::to_string(l.listIndex()));
  }
  void formCreated(plat::Form& f) override { seen.push_back("created " + f.name()); }
  void formShown(plat::Form& f) override { seen.push_back("shown " + f.name()); }
  void formHidden(plat::Form& f) override { seen.push_back("hidden " + f.name()); }
  void ended() override { seen.push_back("ended"); }
  std::string take() {
    std::string s;
    for (auto& e : seen) s += (s.empty() ? "" : " ") + e;
    seen.clear();
    return s;
  }
};

TEST_F(ControlsTest, AListTellsItsViewEachEntryItChangesWithItsSelectionAlreadySet) {
  // A view told of one entry at a time does the work of one entry: filling a list of
  // thousands costs thousands of steps, not a rewrite of the whole list at each.
  RecordingView v;
  Panel& a = shown("A");
  plat::ListBox& l = a.li;
  l.clear();
  l.setView(&v);
  const std::string list = std::to_string(int(plat::Prop::List)), index = std::to_string(int(plat::Prop::ListIndex));
  struct Case {
    const char* what;
    std::function<void()> edit;
    std::string told;
  };
  const Case cases[] = {
      {"appended", [&] { l.addItem("甲"); }, "li inserted 0 \"甲\" of 1 at -1"},
      {"appended again", [&] { l.addItem("丙"); }, "li inserted 1 \"丙\" of 2 at -1"},
      {"put between", [&] { l.addItem("乙", 1); }, "li inserted 1 \"乙\" of 3 at -1"},
      {"selected", [&] { l.setListIndex(2); }, "li:" + index},
      // The selection has moved with its entry before the view hears of the entry.
      {"put before the selection", [&] { l.addItem("零", 0); }, "li inserted 0 \"零\" of 4 at 3 li:" + index},
      {"put after the selection", [&] { l.addItem("丁"); }, "li inserted 4 \"丁\" of 5 at 3"},
      {"rewritten", [&] { l.setList(1, "一"); }, "li rewritten 1 \"一\" of 5 at 3"},
      {"rewritten the same", [&] { l.setList(1, "一"); }, ""},
      {"removed before the selection", [&] { l.removeItem(0); }, "li removed 0 \"一\" of 4 at 2 li:" + index},
      {"removed after the selection", [&] { l.removeItem(3); }, "li removed 3 \"\" of 3 at 2"},
      {"the selected one removed", [&] { l.removeItem(2); }, "li removed 2 \"\" of 2 at -1 li:" + index},
      {"cleared", [&] { l.clear(); }, "li:" + list},
  };
  for (const Case& c : cases) {
    c.edit();
    EXPECT_EQ(v.take(), c.told) << c.what;
  }
  l.setView(nullptr);
}

TEST_F(ControlsTest, AViewIsToldOfEveryChangeOnce) {
  RecordingView v;
  app.setView(&v);
  Panel& a = form("A");
  a.setView(&v);
  a.t1.setView(&v);
  a.shp.setView(&v);
  app.show("A");
  auto n = [](plat::Prop p) { return std::to_string(int(p)); };
  EXPECT_EQ(v.take(), "created A shown A focus t1");
  a.t1.setBackColor(plat::kRed);
  a.t1.setBackColor(plat::kRed);
  a.t1.setForeColor(plat::kBlue);
  a.t1.setToolTipText("提示");
  a.t1.setEnabled(false);
  a.shp.setFillColor(plat::kRed);
  a.setCaption("新");
  EXPECT_EQ(v.take(), "t1:" + n(plat::Prop::Colors) + " t1:" + n(plat::Prop::Colors) + " t1:" + n(plat::Prop::ToolTip) +
                          " t1:" + n(plat::Prop::Enabled) + " focus t2 shp:" + n(plat::Prop::Shape) + " A:" +
                          n(plat::Prop::Caption));
  a.cells.load(3);
  a.cells.unload(3);
  EXPECT_EQ(v.take(), "added cells(3) removed cells(3)");
  app.end();
  EXPECT_EQ(v.take(), "hidden A ended");
  // The window outlives this view: detach it everywhere before the view goes.
  app.setView(nullptr);
  a.setView(nullptr);
  a.t1.setView(nullptr);
  a.shp.setView(nullptr);
}

}  // namespace
