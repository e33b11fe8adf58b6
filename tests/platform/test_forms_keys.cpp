// Keys and typing: KeyDown before the text changes, cancelling, KeyPress, the key
// codes of typed characters, and keys that switch windows.
#include "forms_fixture.h"

namespace {

using KeysTest = FormsTest;

TEST_F(KeysTest, TypingRaisesKeyDownBeforeTheTextChangesThenKeyPressChangeKeyUp) {
  Panel& a = shown("A");
  a.t1.KeyDown = [&](int& k, int) { log.add("KeyDown(" + std::to_string(k) + ")[" + a.t1.text() + "]"); };
  a.t1.KeyPress = [&](int& c) { log.add("KeyPress(" + std::to_string(c) + ")[" + a.t1.text() + "]"); };
  a.t1.Change = [&] { log.add("Change[" + a.t1.text() + "]"); };
  log.take();
  EXPECT_TRUE(in.type(a.t1, "ab"));
  EXPECT_EQ(log.take(), "KeyDown(65)[] KeyPress(97)[] Change[a] A.t1.KeyUp(65) "
                        "KeyDown(66)[a] KeyPress(98)[a] Change[ab] A.t1.KeyUp(66)");
}

TEST_F(KeysTest, KeyDownCancelsAKeyBySettingItsCodeToZero) {
  Panel& a = shown("A");
  a.t1.KeyDown = [&](int& k, int) {
    if (k == 'X') k = 0;
  };
  log.take();
  in.type(a.t1, "aXb");
  EXPECT_EQ(a.t1.text(), "ab");
  // The cancelled key made no KeyPress and no change.
  EXPECT_EQ(log.take(), "A.t1.KeyPress(97) A.t1.Change A.t1.KeyUp(65) A.t1.KeyUp(88) "
                        "A.t1.KeyPress(98) A.t1.Change A.t1.KeyUp(66)");
  // A cancelled Delete or Backspace leaves the text too.
  a.t1.KeyDown = [](int& k, int) { k = 0; };
  in.key(a.t1, plat::kKeyBack);
  a.t1.setSelStart(0);
  in.key(a.t1, plat::kKeyDelete);
  EXPECT_EQ(a.t1.text(), "ab");
}

TEST_F(KeysTest, KeyPressCanDropOrReplaceTheCharacter) {
  Panel& a = shown("A");
  a.t1.KeyPress = [](int& c) {
    if (c >= '0' && c <= '9') c = 0;
    else if (c >= 'a' && c <= 'z') c -= 32;
  };
  in.type(a.t1, "a1b2中");
  EXPECT_EQ(a.t1.text(), "AB中");
}

TEST_F(KeysTest, TypedCharactersArriveWithTheirKeysCodes) {
  Panel& a = shown("A");
  struct Case {
    const char* text;
    int keyCode, shift, keyAscii;
  };
  const Case cases[] = {
      {"a", 'A', 0, 'a'},
      {"A", 'A', plat::kShift, 'A'},
      {"7", '7', 0, '7'},
      {" ", plat::kKeySpace, 0, ' '},
      // Punctuation by its key, never by an ASCII code that reads as another key.
      {".", 190, 0, '.'},
      {"-", 189, 0, '-'},
      {"(", '9', plat::kShift, '('},
      {"%", '5', plat::kShift, '%'},
      {"\\", 220, 0, '\\'},
      {"中", plat::kKeyProcess, 0, 0x4E2D},
  };
  for (const Case& k : cases) {
    int down = -1, shift = -1, press = -1;
    a.t1.KeyDown = [&](int& c, int s) {
      down = c;
      shift = s;
    };
    a.t1.KeyPress = [&](int& c) { press = c; };
    a.t1.setText("");
    in.type(a.t1, k.text);
    EXPECT_EQ(down, k.keyCode) << k.text;
    EXPECT_EQ(shift, k.shift) << k.text;
    EXPECT_EQ(press, k.keyAscii) << k.text;
    EXPECT_EQ(a.t1.text(), k.text);
  }
}

TEST_F(KeysTest, EnterIsAKeyWithKeyPress13AndTypesNothingInASingleLineBox) {
  Panel& a = shown("A");
  a.t1.setText("12");
  log.take();
  in.type(a.t1, "\n");
  EXPECT_EQ(log.take(), "A.t1.KeyDown(13,0) A.t1.KeyPress(13) A.t1.KeyUp(13)");
  in.key(a.t1, plat::kKeyReturn);
  EXPECT_EQ(log.take(), "A.t1.KeyDown(13,0) A.t1.KeyPress(13) A.t1.KeyUp(13)");
  EXPECT_EQ(a.t1.text(), "12");
  a.t2.setMultiLine(true);
  in.type(a.t2, "a\r\nb");
  EXPECT_EQ(a.t2.text(), "a\r\nb");
}

TEST_F(KeysTest, TypingFollowsTheFocusWhenAHandlerMovesIt) {
  Panel& a = shown("A");
  then(a.t1.Change, [] {});
  a.t1.KeyDown = [&](int& k, int) {
    if (k == plat::kKeyReturn) a.t2.setFocus();
  };
  in.type(a.t1, "12\n34");
  EXPECT_EQ(a.t1.text(), "12");
  EXPECT_EQ(a.t2.text(), "34");
}

TEST_F(KeysTest, EditingKeysWorkOnTheSelection) {
  Panel& a = shown("A");
  a.t1.setText("abcdef");
  EXPECT_EQ(a.t1.selStart(), 6);  // the caret goes to the end of a text set by code
  a.t1.setSelStart(1);
  a.t1.setSelLength(3);
  EXPECT_EQ(a.t1.selText(), "bcd");
  in.type(a.t1, "X");
  EXPECT_EQ(a.t1.text(), "aXef");
  EXPECT_EQ(a.t1.selStart(), 2);
  in.key(a.t1, plat::kKeyBack);
  EXPECT_EQ(a.t1.text(), "aef");
  in.key(a.t1, plat::kKeyDelete);
  EXPECT_EQ(a.t1.text(), "af");
  in.key(a.t1, plat::kKeyHome);
  in.key(a.t1, plat::kKeyDelete);
  EXPECT_EQ(a.t1.text(), "f");
  in.key(a.t1, plat::kKeyEnd);
  in.type(a.t1, "中");
  in.key(a.t1, plat::kKeyLeft);
  in.type(a.t1, "文");
  EXPECT_EQ(a.t1.text(), "f文中");
  // Backspace at the start and Delete at the end change nothing and raise no Change.
  a.t1.setSelStart(0);
  log.take();
  in.key(a.t1, plat::kKeyBack);
  EXPECT_EQ(log.take(), "A.t1.KeyDown(8,0) A.t1.KeyPress(8) A.t1.KeyUp(8)");
}

TEST_F(KeysTest, AKeyThatSwitchesWindowsDoesNotReachTheNextWindow) {
  Panel& a = shown("A");
  Panel& b = form("B");
  // As the login box does with no password stored: any key logs in.
  a.t1.KeyDown = [&](int&, int) {
    log.add("A.t1.KeyDown");
    a.hide();
    app.show("B");
  };
  log.take();
  EXPECT_FALSE(in.type(a.t1, "xyz"));
  EXPECT_EQ(a.t1.text(), "");
  EXPECT_EQ(b.t1.text(), "");
  EXPECT_EQ(log.take(), "A.t1.KeyDown B.Activate B.t1.GotFocus");

  // The same with Enter, and with a switch from KeyPress.
  app.show("A");
  log.take();
  EXPECT_FALSE(in.key(a.t1, plat::kKeyReturn));
  EXPECT_EQ(log.take(), "A.t1.KeyDown B.Activate B.t1.GotFocus");

  app.show("A");
  a.t1.KeyDown = nullptr;
  a.t1.KeyPress = [&](int&) {
    a.hide();
    app.show("B");
  };
  log.take();
  EXPECT_FALSE(in.type(a.t1, "q"));
  EXPECT_EQ(a.t1.text(), "");
  EXPECT_EQ(log.take(), "B.Activate B.t1.GotFocus");
}

TEST_F(KeysTest, ListBoxArrowKeysMoveTheSelectionWithClick) {
  Panel& a = shown("A");
  log.take();
  in.key(a.li, plat::kKeyDown);
  EXPECT_EQ(a.li.listIndex(), 0);
  in.key(a.li, plat::kKeyDown);
  in.key(a.li, plat::kKeyDown);
  in.key(a.li, plat::kKeyDown);  // at the end: no change, no Click
  EXPECT_EQ(a.li.listIndex(), 2);
  in.key(a.li, plat::kKeyUp);
  EXPECT_EQ(a.li.listIndex(), 1);
  EXPECT_EQ(log.take(),
            "A.t1.LostFocus A.li.GotFocus A.li.KeyDown(40,0) A.li.Click A.li.KeyUp(40) "
            "A.li.KeyDown(40,0) A.li.Click A.li.KeyUp(40) A.li.KeyDown(40,0) A.li.Click A.li.KeyUp(40) "
            "A.li.KeyDown(40,0) A.li.KeyUp(40) A.li.KeyDown(38,0) A.li.Click A.li.KeyUp(38)");
  // A cancelled arrow key does not move it.
  a.li.KeyDown = [](int& k, int) { k = 0; };
  in.key(a.li, plat::kKeyUp);
  EXPECT_EQ(a.li.listIndex(), 1);
}

// The Click of a selection the keys moved says so; a click with the mouse, or a
// selection set by the program, does not.
TEST_F(KeysTest, AListBoxTellsAClickOfTheKeysFromAClickOfTheMouse) {
  Panel& a = shown("A");
  a.li.clear();
  for (int i = 0; i < 12; ++i) a.li.addItem(std::to_string(i));
  a.li.setHeight(1620);  // six rows show: a page is five
  std::vector<std::string> clicks;
  a.li.Click = [&] { clicks.push_back(std::to_string(a.li.listIndex()) + (a.li.clickFromKeys() ? " keys" : " other")); };
  in.pick(a.li, 3);
  for (int k : {plat::kKeyDown, plat::kKeyUp, plat::kKeyPageDown, plat::kKeyPageUp, plat::kKeyEnd, plat::kKeyHome})
    in.key(a.li, k);
  in.pick(a.li, 2);
  a.li.setListIndex(5);
  EXPECT_EQ(clicks, (std::vector<std::string>{"3 other", "4 keys", "3 keys", "8 keys", "3 keys", "11 keys", "0 keys",
                                               "2 other", "5 other"}));
  EXPECT_FALSE(a.li.clickFromKeys());
}

// Enter on a list with no entry chosen first chooses the first, as Down does, so
// the handler of Enter finds an entry; a list with an entry chosen, or with none to
// choose, gets Enter as it is.
TEST_F(KeysTest, EnterOnAListWithNothingChosenTakesTheFirstEntry) {
  Panel& a = shown("A");
  std::vector<std::string> seen;
  a.li.Click = [&] { seen.push_back("Click " + std::to_string(a.li.listIndex()) + (a.li.clickFromKeys() ? " keys" : "")); };
  a.li.KeyDown = [&](int& k, int) { seen.push_back("KeyDown(" + std::to_string(k) + ") " + std::to_string(a.li.listIndex())); };
  struct Case {
    std::vector<std::string> items;
    int chosen;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {{"x", "y"}, -1, {"Click 0 keys", "KeyDown(13) 0"}},
      {{"x", "y"}, 1, {"KeyDown(13) 1"}},
      {{}, -1, {"KeyDown(13) -1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.items.size() << " entries, entry " << c.chosen << " chosen");
    a.li.clear();
    for (const std::string& i : c.items) a.li.addItem(i);
    a.li.setListIndex(c.chosen);
    seen.clear();
    in.key(a.li, plat::kKeyReturn);
    EXPECT_EQ(seen, c.expected);
  }
}

// A list that chooses on Enter is walked by the keys: the arrow, page, Home and End
// keys move its selection without a Click, and Enter (after its KeyDown and
// KeyPress) or a click chooses.
TEST_F(KeysTest, AListThatChoosesOnEnterIsWalkedByTheKeysAndChosenByEnterOrAClick) {
  Panel& a = shown("A");
  a.li.clear();
  for (int i = 0; i < 12; ++i) a.li.addItem(std::to_string(i));
  a.li.setHeight(1620);  // six rows show: a page is five
  a.li.setChooseOnEnter(true);
  std::vector<std::string> seen;
  a.li.Click = [&] { seen.push_back("Click " + std::to_string(a.li.listIndex())); };
  a.li.KeyDown = [&](int& k, int) { seen.push_back("KeyDown(" + std::to_string(k) + ")"); };
  a.li.KeyPress = [&](int& c) { seen.push_back("KeyPress(" + std::to_string(c) + ")"); };
  struct Step {
    int key;
    int index;  // the selection after the key
  };
  const Step walk[] = {{plat::kKeyDown, 0},      {plat::kKeyDown, 1},   {plat::kKeyPageDown, 6},
                       {plat::kKeyEnd, 11},      {plat::kKeyUp, 10},    {plat::kKeyPageUp, 5},
                       {plat::kKeyHome, 0},      {plat::kKeyDown, 1}};
  for (const Step& s : walk) {
    SCOPED_TRACE(testing::Message() << "key " << s.key);
    seen.clear();
    EXPECT_TRUE(in.key(a.li, s.key));
    EXPECT_EQ(a.li.listIndex(), s.index);
    EXPECT_EQ(seen, std::vector<std::string>{"KeyDown(" + std::to_string(s.key) + ")"});
  }
  seen.clear();
  in.key(a.li, plat::kKeyReturn);
  EXPECT_EQ(seen, (std::vector<std::string>{"KeyDown(13)", "KeyPress(13)", "Click 1"}));
  seen.clear();
  in.pick(a.li, 4);
  EXPECT_EQ(seen, std::vector<std::string>{"Click 4"});
}

// Enter chooses only what is there and only when its handlers let it through: with
// nothing chosen it takes the first entry (once), an empty list has nothing to choose,
// and a cancelled key or a dropped character chooses nothing.
TEST_F(KeysTest, EnterOnAListThatChoosesOnEnterChoosesOnlyWhatIsThere) {
  Panel& a = shown("A");
  a.li.setChooseOnEnter(true);
  int clicks = 0;
  a.li.Click = [&] { ++clicks; };
  struct Case {
    const char* what;
    std::vector<std::string> items;
    bool cancelDown, dropPress;
    int clicks, index;
  };
  const Case cases[] = {
      {"nothing chosen", {"x", "y"}, false, false, 1, 0},
      {"empty", {}, false, false, 0, -1},
      {"KeyDown cancels", {"x", "y"}, true, false, 0, 0},
      {"KeyPress drops", {"x", "y"}, false, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    a.li.clear();
    for (const std::string& i : c.items) a.li.addItem(i);
    a.li.KeyDown = [&](int& k, int) { if (c.cancelDown) k = 0; };
    a.li.KeyPress = [&](int& ch) { if (c.dropPress) ch = 0; };
    clicks = 0;
    in.key(a.li, plat::kKeyReturn);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(a.li.listIndex(), c.index);
  }
}

TEST_F(KeysTest, PageKeysMoveAListBoxByWhatItShows) {
  Panel& a = shown("A");
  // Twelve entries in a box 1620 twips high: six rows of 270 at 9 points show.
  a.li.clear();
  for (int i = 0; i < 12; ++i) a.li.addItem(std::to_string(i));
  a.li.setHeight(1620);
  in.pick(a.li, 0);
  in.key(a.li, plat::kKeyPageDown);
  EXPECT_EQ(a.li.listIndex(), 5);  // the row last in view comes first
  in.key(a.li, plat::kKeyPageDown);
  EXPECT_EQ(a.li.listIndex(), 10);
  in.key(a.li, plat::kKeyPageDown);
  EXPECT_EQ(a.li.listIndex(), 11);  // no further than the last entry
  in.key(a.li, plat::kKeyPageUp);
  EXPECT_EQ(a.li.listIndex(), 6);
  in.key(a.li, plat::kKeyPageUp);
  in.key(a.li, plat::kKeyPageUp);
  EXPECT_EQ(a.li.listIndex(), 0);
}

// A list sized to its entries shows them all: its page runs from the first entry to
// the last, and its height is its rows, whatever its font and however many entries.
TEST_F(KeysTest, AListFittedToItsEntriesShowsThemAllAsOnePage) {
  Panel& a = shown("A");
  struct Case {
    double points;
    int entries;
  };
  for (const Case& c : {Case{9, 2}, Case{9, 3}, Case{9, 11}, Case{12, 4}}) {
    SCOPED_TRACE(testing::Message() << c.points << " points, " << c.entries << " entries");
    a.li.clear();
    for (int i = 0; i < c.entries; ++i) a.li.addItem(std::to_string(i));
    a.li.setFontSize(c.points);
    a.li.setHeight(100);
    a.li.fitToEntries();
    EXPECT_EQ(a.li.height() / a.li.rowHeight(), c.entries);
    EXPECT_EQ(a.li.rowHeight(), static_cast<int>(c.points * 30));
    in.pick(a.li, 0);
    in.key(a.li, plat::kKeyPageDown);
    EXPECT_EQ(a.li.listIndex(), c.entries - 1);
  }
}

TEST_F(KeysTest, ScrollBarKeysMoveBySmallAndLargeChange) {
  Panel& a = shown("A");
  plat::ScrollBar& s = a.sb;
  s.setSmallChange(1);
  s.setLargeChange(4);
  log.take();
  in.key(s, plat::kKeyDown);
  EXPECT_EQ(s.value(), 1);
  in.key(s, plat::kKeyPageDown);
  EXPECT_EQ(s.value(), 5);
  in.key(s, plat::kKeyPageDown);
  in.key(s, plat::kKeyPageDown);
  EXPECT_EQ(s.value(), 10);  // stops at Max
  in.key(s, plat::kKeyPageDown);
  in.key(s, plat::kKeyUp);
  EXPECT_EQ(s.value(), 9);
  in.key(s, plat::kKeyPageUp);
  EXPECT_EQ(s.value(), 5);
  const std::string events = log.take();
  // One Change per move; none for the PageDown that found the bar at its end.
  size_t changes = 0;
  for (size_t p = events.find("A.sb.Change"); p != std::string::npos; p = events.find("A.sb.Change", p + 1)) ++changes;
  EXPECT_EQ(changes, 6u);

  // With Min above Max the bar runs backwards: Down moves toward Max.
  s.setMin(20);
  s.setMax(10);
  s.setValue(15);
  in.key(s, plat::kKeyDown);
  EXPECT_EQ(s.value(), 14);
  in.key(s, plat::kKeyPageUp);
  EXPECT_EQ(s.value(), 18);
}

TEST_F(KeysTest, SpaceTogglesACheckBoxAndEnterClicksAButton) {
  Panel& a = shown("A");
  log.take();
  in.key(a.c1, plat::kKeySpace);
  EXPECT_EQ(a.c1.value(), 1);
  in.key(a.b1, plat::kKeyReturn);
  EXPECT_EQ(log.take(), "A.t1.LostFocus A.c1.GotFocus A.c1.KeyDown(32,0) A.c1.KeyPress(32) A.c1.Click A.c1.KeyUp(32) "
                        "A.c1.LostFocus A.b1.GotFocus A.b1.KeyDown(13,0) A.b1.KeyPress(13) A.b1.Click A.b1.KeyUp(13)");
}

// A box that stands for a button (an arrow, or a choice made in a list) takes no
// typing, and Enter, Space and Alt+Down click it as a button; Tab still moves on.
TEST_F(KeysTest, ABoxThatOpensAListTakesNoTypingAndClicksOnEnterSpaceOrAltDown) {
  Panel& a = shown("A");
  a.t2.setText("┄");
  a.t2.setOpensList(true);
  EXPECT_TRUE(a.t2.locked());
  in.focus(a.t2);
  struct Case {
    const char* name;
    int code, shift;
    bool clicks;
  };
  const Case cases[] = {
      {"Enter", plat::kKeyReturn, 0, true},
      {"Space", plat::kKeySpace, 0, true},
      {"Alt+Down", plat::kKeyDown, plat::kAlt, true},
      {"Down", plat::kKeyDown, 0, false},
      {"Ctrl+Down", plat::kKeyDown, plat::kCtrl | plat::kAlt, false},
      {"a figure", '9', 0, false},
      {"Backspace", plat::kKeyBack, 0, false},
      {"Delete", plat::kKeyDelete, 0, false},
      {"Escape", plat::kKeyEscape, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.take();
    EXPECT_TRUE(in.key(a.t2, c.code, c.shift));
    const std::string events = log.take();
    EXPECT_EQ(events.find("A.t2.Click") != std::string::npos, c.clicks) << events;
    EXPECT_EQ(events.find("Change"), std::string::npos) << events;
    EXPECT_EQ(a.t2.text(), "┄");
  }
  // Typed text and pasted text change nothing either, and Space typed clicks.
  log.take();
  EXPECT_TRUE(in.type(a.t2, "9 x"));
  EXPECT_EQ(log.take(), "A.t2.KeyDown(57,0) A.t2.KeyPress(57) A.t2.KeyUp(57) "
                        "A.t2.KeyDown(32,0) A.t2.KeyPress(32) A.t2.Click A.t2.KeyUp(32) "
                        "A.t2.KeyDown(88,0) A.t2.KeyPress(120) A.t2.KeyUp(88)");
  app.clipboard().setText("* .02");
  in.key(a.t2, 'V', plat::kCtrl);
  EXPECT_EQ(a.t2.text(), "┄");
  // Tab leaves it, Shift+Tab comes back.
  in.key(a.t2, plat::kKeyTab);
  EXPECT_FALSE(a.t2.hasFocus());
  in.key(*app.focused(), plat::kKeyTab, plat::kShift);
  EXPECT_TRUE(a.t2.hasFocus());
}

// A handler that acts on the key itself (it moves the keys on, or cancels the key or
// its character) leaves the box unclicked: the list never opens twice.
TEST_F(KeysTest, ABoxThatOpensAListDoesNotClickWhenAHandlerTookTheKey) {
  Panel& a = shown("A");
  a.t2.setOpensList(true);
  a.t2.KeyDown = [&](int& k, int) {
    if (k == plat::kKeyReturn) a.li.setFocus();
    if (k == plat::kKeyDown) k = 0;
  };
  a.t2.KeyPress = [](int& c) {
    if (c == ' ') c = 0;
  };
  for (int code : {plat::kKeyReturn, plat::kKeySpace}) {
    in.focus(a.t2);
    log.take();
    in.key(a.t2, code);
    EXPECT_EQ(log.take().find("A.t2.Click"), std::string::npos) << code;
  }
  in.focus(a.t2);
  log.take();
  in.key(a.t2, plat::kKeyDown, plat::kAlt);
  EXPECT_EQ(log.take(), "A.t2.KeyUp(40)");
}

TEST_F(KeysTest, ChordsWithCtrlOrAltRaiseKeyDownAndKeyUpButMakeNoCharacter) {
  Panel& a = shown("A");
  a.t1.setText("ab");
  a.t2.setMultiLine(true);
  struct Case {
    plat::Control* c;
    int code, shift;
  };
  const Case cases[] = {
      {&a.t1, 'A', plat::kCtrl},
      {&a.t1, 'A', plat::kCtrl | plat::kShift},
      {&a.t1, '1', plat::kAlt},
      {&a.t1, 190, plat::kCtrl},
      {&a.t1, 97, plat::kCtrl},  // number pad 1
      {&a.t1, plat::kKeySpace, plat::kAlt},
      {&a.t1, plat::kKeyBack, plat::kCtrl},
      {&a.t2, plat::kKeyReturn, plat::kCtrl},
      {&a.c1, plat::kKeySpace, plat::kCtrl},
      {&a.b1, plat::kKeyReturn, plat::kAlt},
  };
  for (const Case& k : cases) {
    in.focus(*k.c);
    log.take();
    EXPECT_TRUE(in.key(*k.c, k.code, k.shift));
    const std::string p = "A." + k.c->id() + ".";
    EXPECT_EQ(log.take(), p + "KeyDown(" + std::to_string(k.code) + "," + std::to_string(k.shift) + ") " + p +
                              "KeyUp(" + std::to_string(k.code) + ")")
        << k.c->id() << " " << k.code << " " << k.shift;
  }
  EXPECT_EQ(a.t1.text(), "ab");
  EXPECT_EQ(a.t2.text(), "");
  EXPECT_EQ(a.c1.value(), 0);
  // Keys that move the caret still move it with Ctrl held.
  in.key(a.t1, plat::kKeyHome, plat::kCtrl);
  EXPECT_EQ(a.t1.selStart(), 0);
}

TEST_F(KeysTest, AfterTheProgramEndsNoInputActs) {
  Panel& a = shown("A");
  a.t1.KeyDown = [&](int&, int) { app.end(); };
  log.take();
  EXPECT_FALSE(in.type(a.t1, "ab"));
  EXPECT_TRUE(app.ended());
  EXPECT_EQ(a.t1.text(), "");
  EXPECT_EQ(app.visibleForm(), nullptr);
  EXPECT_FALSE(in.click(a.b1));
  EXPECT_FALSE(in.focus(a.t2));
  EXPECT_FALSE(in.key(a.t2, 'A'));
  EXPECT_FALSE(in.menu(a.mOpen));
  EXPECT_FALSE(in.pick(a.li, 1));
  EXPECT_FALSE(in.scroll(a.sb, 3));
  EXPECT_FALSE(in.formMouseDown(a));
  EXPECT_FALSE(in.close(a));
  app.show("B");
  EXPECT_EQ(app.visibleForm(), nullptr);
  EXPECT_EQ(log.take(), "");
}

}  // namespace
