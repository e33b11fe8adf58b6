// Windows: creation and Load on first show, Activate on every show from hidden, one
// visible window; and the focus rules.
#include "forms_fixture.h"

namespace {

using WindowsTest = FormsTest;

TEST_F(WindowsTest, WindowIsCreatedAndLoadedOnItsFirstShowOnly) {
  int made = 0;
  app.registerForm("D", [&](plat::Application& a) {
    ++made;
    return std::make_unique<Panel>(a, "D", log);
  });
  EXPECT_EQ(app.loadedForm("D"), nullptr);
  EXPECT_EQ(made, 0);

  app.show("D");
  EXPECT_EQ(made, 1);
  EXPECT_EQ(log.take(), "D.Load D.Activate D.t1.GotFocus");

  app.show("A");
  app.show("D");
  app.show("A");
  app.show("D");
  EXPECT_EQ(made, 1);
  EXPECT_EQ(log.take(), "A.Load A.Activate A.t1.GotFocus D.Activate D.t1.GotFocus A.Activate A.t1.GotFocus "
                        "D.Activate D.t1.GotFocus");
  EXPECT_EQ(app.loadedForms().size(), 2u);
}

TEST_F(WindowsTest, ShowingTheVisibleWindowAgainDoesNothing) {
  shown("A");
  log.take();
  app.show("A");
  form("A").show();
  EXPECT_EQ(log.take(), "");
}

TEST_F(WindowsTest, ExactlyOneWindowIsVisible) {
  Panel& a = shown("A");
  Panel& b = shown("B");
  EXPECT_FALSE(a.visible());
  EXPECT_TRUE(b.visible());
  EXPECT_EQ(app.visibleForm(), &b);
  // A window left raises no LostFocus; its controls no longer show.
  EXPECT_EQ(log.take(), "A.Load A.Activate A.t1.GotFocus B.Load B.Activate B.t1.GotFocus");
  EXPECT_FALSE(a.t1.isShowing());
  EXPECT_EQ(app.focused(), &b.t1);

  // Hiding the only visible window leaves none.
  b.hide();
  EXPECT_EQ(app.visibleForm(), nullptr);
  EXPECT_EQ(app.focused(), nullptr);
  // Hiding a hidden window changes nothing.
  a.hide();
  EXPECT_EQ(log.take(), "");
}

TEST_F(WindowsTest, DialogsAndRefocusingRaiseNoActivate) {
  Panel& a = shown("A");
  a.lab.Click = [&] {
    dialogs.answer(plat::vbYes);
    app.dialogs().msgBox("确实要删除吗？", plat::vbYesNo + plat::vbDefaultButton2, "删除");
    dialogs.input("12");
    app.dialogs().inputBox("数量", "输入", "");
  };
  log.take();
  in.click(a.lab);
  in.focus(a.t2);
  in.focus(a.t1);
  // The dialogs came and went; no Activate and no LostFocus came with them.
  EXPECT_EQ(log.take(), "A.lab.MouseDown A.lab.MouseUp A.t1.LostFocus A.t2.GotFocus A.t2.LostFocus A.t1.GotFocus");
  EXPECT_EQ(dialogs.shown().size(), 2u);
}

TEST_F(WindowsTest, HandlerMayHideItsWindowAndShowAnother) {
  Panel& a = shown("A");
  a.b1.Click = [&] {
    log.add("click begins");
    a.hide();
    app.show("B");
    log.add("click ends");
  };
  log.take();
  in.click(a.b1);
  EXPECT_TRUE(form("B").visible());
  EXPECT_FALSE(a.visible());
  // B's focus arrives after the handler that showed it.
  EXPECT_EQ(log.take(),
            "A.t1.LostFocus A.b1.GotFocus A.b1.MouseDown A.b1.MouseUp click begins B.Load B.Activate click ends "
            "B.t1.GotFocus");
  EXPECT_EQ(app.focused(), &form("B").t1);
}

TEST_F(WindowsTest, ActivateMayHideItsWindowAndShowAnother) {
  Panel& b = form("B");
  log.take();
  b.Activate = [&] {
    log.add("B.Activate");
    b.hide();
    app.show("C");
  };
  shown("A");
  app.show("B");
  EXPECT_EQ(app.visibleForm(), &form("C"));
  EXPECT_FALSE(b.visible());
  EXPECT_EQ(log.take(), "A.Load A.Activate A.t1.GotFocus B.Activate C.Load C.Activate C.t1.GotFocus");
  EXPECT_EQ(app.focused(), &form("C").t1);
  // B never took the focus, so showing it again starts at its first control.
  EXPECT_EQ(b.lastFocus(), nullptr);
}

TEST_F(WindowsTest, FocusGoesToTheFirstTabStopUnlessActivateSetsIt) {
  Panel& b = form("B");
  b.t1.setTabIndex(50);  // t2 comes first now
  shown("B");
  EXPECT_EQ(app.focused(), &b.t2);

  Panel& c = form("C");
  c.Activate = [&] { c.b1.setFocus(); };
  log.take();
  app.show("C");
  EXPECT_EQ(log.take(), "C.b1.GotFocus");
  EXPECT_EQ(app.focused(), &c.b1);
}

TEST_F(WindowsTest, ShownAgainTheFocusReturnsWhereItWasLeft) {
  Panel& a = shown("A");
  in.focus(a.t2);
  shown("B");
  log.take();
  app.show("A");
  EXPECT_EQ(log.take(), "A.Activate A.t2.GotFocus");
  EXPECT_EQ(app.focused(), &a.t2);

  // When that control cannot take the focus any more, the first tab stop does.
  shown("B");
  a.t2.setEnabled(false);
  log.take();
  app.show("A");
  EXPECT_EQ(log.take(), "A.Activate A.t1.GotFocus");
}

TEST_F(WindowsTest, ActivateThatChangesTheModeMovesTheFocusToAControlStillUsable) {
  // A window whose Activate shows one frame and hides the rest: the focus it was
  // left with (or the first tab stop before Activate ran) lies in what is now hidden.
  Panel& a = shown("A");
  in.focus(a.t2);
  shown("B");
  a.Activate = [&] {
    a.t1.setVisible(false);
    a.t2.setVisible(false);
    a.b1.setVisible(false);
  };
  log.take();
  app.show("A");
  EXPECT_EQ(app.focused(), &a.t3);
  EXPECT_EQ(log.take(), "A.t3.GotFocus");

  // Activate shows the only frame that holds tab stops.
  Panel& c = form("C");
  c.fr.setVisible(false);
  for (plat::Control* k : c.controls())
    if (k->canFocus() && k->container() != &c.fr) k->setEnabled(false);
  c.Activate = [&] { c.fr.setVisible(true); };
  app.show("C");
  EXPECT_EQ(app.focused(), &c.t3);
}

TEST_F(WindowsTest, LoadCannotTakeTheFocusButActivateCan) {
  // In Load the window is not shown yet: SetFocus there is ignored.
  app.registerForm("D", [&](plat::Application& a) {
    auto p = std::make_unique<Panel>(a, "D", log);
    Panel* raw = p.get();
    p->Load = [raw] { raw->b1.setFocus(); };
    return p;
  });
  app.show("D");
  EXPECT_EQ(app.focused(), &static_cast<Panel&>(app.form("D")).t1);
}

// ---------------------------------------------------------------- focus

using FocusTest = FormsTest;

TEST_F(FocusTest, ClickOnAFocusableControlMovesTheFocusBeforeItsMouseEvents) {
  Panel& a = shown("A");
  log.take();
  in.click(a.b1);
  EXPECT_EQ(log.take(), "A.t1.LostFocus A.b1.GotFocus A.b1.MouseDown A.b1.MouseUp A.b1.Click");
  in.click(a.b1);  // already focused: no focus events
  EXPECT_EQ(log.take(), "A.b1.MouseDown A.b1.MouseUp A.b1.Click");
}

TEST_F(FocusTest, LabelsShapesFramesAndMenusTakeNoFocus) {
  Panel& a = shown("A");
  struct Case {
    plat::Control* c;
    const char* events;
  };
  const Case cases[] = {
      {&a.lab, "A.lab.MouseDown A.lab.MouseUp A.lab.Click"},
      {&a.shp, "A.shp.MouseDown A.shp.MouseUp A.shp.Click"},
      {&a.fr, "A.fr.MouseDown A.fr.MouseUp A.fr.Click"},
      {&a.mOpen, "A.mOpen.Click"},
  };
  for (const Case& k : cases) {
    log.take();
    EXPECT_TRUE(in.click(*k.c)) << k.c->id();
    EXPECT_EQ(log.take(), k.events) << k.c->id();
    EXPECT_EQ(app.focused(), &a.t1) << k.c->id();
    EXPECT_FALSE(in.focus(*k.c));
    k.c->setFocus();
    EXPECT_EQ(app.focused(), &a.t1) << k.c->id();
  }
  EXPECT_EQ(log.take(), "");
}

TEST_F(FocusTest, SetFocusInsideAHandlerIsDeliveredAfterIt) {
  Panel& a = shown("A");
  a.lab.Click = [&] {
    a.t2.setFocus();
    log.add(std::string("still on ") + (app.focused() ? app.focused()->id() : "nothing"));
    a.b1.setFocus();  // the last request wins
    log.add("click ends");
  };
  log.take();
  in.click(a.lab);
  EXPECT_EQ(log.take(), "A.lab.MouseDown A.lab.MouseUp still on t1 click ends A.t1.LostFocus A.b1.GotFocus");
  EXPECT_EQ(app.focused(), &a.b1);
}

TEST_F(FocusTest, SetFocusInsideLostFocusRunsAfterTheMoveUnderWay) {
  Panel& a = shown("A");
  // Leaving t1 by the keys sends them on to the button rather than to t2.
  then(a.t1.LostFocus, [&] { a.b1.setFocus(); });
  log.take();
  in.key(a.t1, plat::kKeyTab);
  EXPECT_EQ(log.take(), "A.t1.KeyDown(9,0) A.t1.LostFocus A.t2.GotFocus A.t2.LostFocus A.b1.GotFocus A.t1.KeyUp(9)");
  EXPECT_EQ(app.focused(), &a.b1);
}

// A click puts the keys where it lands: a leave rule that would send them on to a third
// control gives way, while one that keeps them in the box being left (its value is
// refused) still wins, and then the clicked control never takes them. Rules that set
// off a second leave rule are no exception.
TEST_F(FocusTest, AClickKeepsTheKeysUnlessTheLeaveRuleKeepsThemInTheBoxLeft) {
  struct Case {
    const char* what;
    std::function<void(Panel&)> rule;  // what leaving t1 does
    const char* events;
    const char* focused;
  };
  const Case cases[] = {
      {"moves on", [](Panel& a) { then(a.t1.LostFocus, [&a] { a.b1.setFocus(); }); },
       "A.t1.LostFocus A.t2.GotFocus", "t2"},
      {"moves on twice",
       [](Panel& a) {
         then(a.t1.LostFocus, [&a] { a.t3.setFocus(); });
         then(a.t2.LostFocus, [&a] { a.b1.setFocus(); });
       },
       "A.t1.LostFocus A.t2.GotFocus", "t2"},
      {"keeps the keys",
       [](Panel& a) { then(a.t1.LostFocus, [&a] { a.t1.setFocus(); }); },
       "A.t1.LostFocus A.t1.GotFocus", "t1"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Panel& a = shown("A");
    k.rule(a);
    log.take();
    in.focus(a.t2);  // the mouse's focus move, without its button events
    EXPECT_EQ(log.take(), k.events);
    ASSERT_NE(app.focused(), nullptr);
    EXPECT_EQ(app.focused()->id(), k.focused);
    // The next case starts from t1 with no rule.
    for (plat::Control* c : a.controls()) watch(*c, log);
    a.t1.setFocus();
  }
}

// A click that the box left turns away ends there, whatever kind of control it lands
// on and however it comes: nothing of it reaches that control, and the box left is
// entered again as by the keys, its value selected.
TEST_F(FocusTest, AClickThatTheBoxLeftTurnsAwayEndsThere) {
  Panel& a = shown("A");
  then(a.t1.LostFocus, [&] { a.t1.setFocus(); });
  a.t1.setText("12");
  a.t2.setText("abc def");
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"click on a box", [&] { in.click(a.t2); }},
      {"click on a button", [&] { in.click(a.b1); }},
      {"click on a check box", [&] { in.click(a.c1); }},
      {"click on an option", [&] { in.click(a.o2); }},
      {"double click", [&] { in.dblClick(a.t2); }},
      {"press, release and second press",
       [&] {
         in.pressAt(a.t2, 2);
         in.release(a.t2);
         in.dblClickAt(a.t2, 5);
       }},
      {"pick in a list", [&] { in.pick(a.li, 1); }},
      {"scroll bar", [&] { in.scroll(a.sb, 5); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    a.t1.setSelStart(1);
    a.t2.setSelStart(0);
    log.take();
    k.act();
    EXPECT_EQ(log.take(), "A.t1.LostFocus A.t1.GotFocus");
    EXPECT_EQ(app.focused(), &a.t1);
    EXPECT_EQ(a.t1.selStart(), 0);
    EXPECT_EQ(a.t1.selLength(), 2);
    EXPECT_EQ(a.t2.selStart(), 0);
    EXPECT_EQ(a.t2.selLength(), 0);
    EXPECT_EQ(a.c1.value(), 0);
    EXPECT_FALSE(a.o2.value());
    EXPECT_EQ(a.li.listIndex(), -1);
    EXPECT_EQ(a.sb.value(), 0);
  }
  // Once the box takes its value, the next click goes through.
  watch(a.t1, log);
  in.click(a.t2);
  EXPECT_EQ(log.take(), "A.t1.LostFocus A.t2.GotFocus A.t2.MouseDown A.t2.MouseUp A.t2.Click");
  EXPECT_EQ(app.focused(), &a.t2);
}

// One press is one move: a press that the box left turns away stays turned away,
// whatever follows from it (moves with the button held, a bar's actions while it is
// held, the release, the second press of a double click and its release), although
// the box, emptied by its refusal, would let the keys go now. The next press is a new
// move, and goes through.
TEST_F(FocusTest, APressTurnedAwayStaysTurnedAwayUntilTheNextPress) {
  Panel& a = shown("A");
  // A taken number: refused once, the box emptied, the keys kept.
  then(a.t1.LostFocus, [&] {
    if (a.t1.text() != "12") return;
    a.t1.setText("");
    a.t1.setFocus();
  });
  a.t2.setText("abc def");
  struct Case {
    const char* what;
    plat::Control& on;
    std::function<void()> press, rest;
  };
  const Case cases[] = {
      {"a bar's arrow held", a.sb, [&] { in.press(a.sb); },
       [&] {
         in.scroll(a.sb, 1);
         in.scroll(a.sb, 2);
         in.release(a.sb);
         in.secondClick(a.sb);
       }},
      {"a button double-clicked", a.b1, [&] { in.click(a.b1); },
       [&] {
         in.secondClick(a.b1);
         in.mouseUp(a.b1);
       }},
      {"a check box double-clicked", a.c1, [&] { in.click(a.c1); }, [&] { in.secondClick(a.c1); }},
      {"an option double-clicked", a.o2, [&] { in.click(a.o2); }, [&] { in.secondClick(a.o2); }},
      {"a list's entry double-clicked", a.li, [&] { in.pick(a.li, 1); },
       [&] {
         in.mouseMove(a.li, plat::kLeftButton);
         in.secondClick(a.li);
         in.mouseUp(a.li);
       }},
      {"a box pressed, dragged and double-clicked", a.t2, [&] { in.pressAt(a.t2, 2); },
       [&] {
         in.mouseMove(a.t2, plat::kLeftButton);
         in.dragTo(a.t2, 5);
         in.release(a.t2);
         in.dblClickAt(a.t2, 5);
         in.mouseUp(a.t2);
       }},
      {"the right button", a.t2, [&] { in.mouseDown(a.t2, plat::kRightButton); },
       [&] {
         in.mouseMove(a.t2, plat::kRightButton);
         in.mouseUp(a.t2, plat::kRightButton);
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    a.sb.setValue(0);
    a.c1.setValue(0);
    a.o1.setValue(true);
    a.li.setListIndex(-1);
    a.t2.setSelStart(0);
    a.t1.setText("12");
    a.t1.setFocus();
    log.take();
    k.press();
    EXPECT_EQ(log.take(), "A.t1.LostFocus A.t1.Change A.t1.GotFocus");
    EXPECT_TRUE(in.turnedAway(k.on));
    k.rest();
    EXPECT_EQ(log.take(), "");
    EXPECT_EQ(app.focused(), &a.t1);
    EXPECT_EQ(a.t1.text(), "");
    EXPECT_EQ(a.sb.value(), 0);
    EXPECT_EQ(a.c1.value(), 0);
    EXPECT_FALSE(a.o2.value());
    EXPECT_EQ(a.li.listIndex(), -1);
    EXPECT_EQ(a.t2.selLength(), 0);
    // Typing goes into the box.
    in.type(a.t1, "3");
    EXPECT_EQ(a.t1.text(), "3");
    // A new press is a new move: the box takes its value and the press goes through.
    a.t1.setText("");
    log.take();
    k.press();
    EXPECT_FALSE(in.turnedAway(k.on));
    EXPECT_EQ(app.focused(), &k.on);
    EXPECT_EQ(log.take().rfind("A.t1.LostFocus A." + k.on.id() + ".GotFocus", 0), 0u);
    k.rest();
    log.take();
  }
}

// A bar raises no mouse events and never clicks: its press moves the keys to it, its
// actions while held move it, and its release ends them.
TEST_F(FocusTest, ABarPressedMovesTheKeysAndItsActionsMoveIt) {
  Panel& a = shown("A");
  log.take();
  EXPECT_TRUE(in.press(a.sb));
  EXPECT_TRUE(in.scroll(a.sb, 1));
  EXPECT_TRUE(in.scroll(a.sb, 2));
  EXPECT_TRUE(in.release(a.sb));
  EXPECT_EQ(log.take(), "A.t1.LostFocus A.sb.GotFocus A.sb.Change A.sb.Change");
  EXPECT_EQ(a.sb.value(), 2);
}

TEST_F(FocusTest, SetFocusInsideGotFocusIsQueuedToo) {
  Panel& a = shown("A");
  then(a.t2.GotFocus, [&] {
    log.add(std::string("focus on ") + app.focused()->id());
    a.b1.setFocus();
  });
  log.take();
  in.focus(a.t2);
  EXPECT_EQ(log.take(), "A.t1.LostFocus A.t2.GotFocus focus on t2 A.t2.LostFocus A.b1.GotFocus");
}

TEST_F(FocusTest, SetFocusOnAControlTheUserCannotReachIsIgnored) {
  Panel& a = shown("A");
  Panel& b = form("B");
  struct Case {
    const char* what;
    std::function<void()> arrange;
    plat::Control* target;
  };
  const Case cases[] = {
      {"hidden", [&] { a.t2.setVisible(false); }, &a.t2},
      {"disabled", [&] { a.t2.setEnabled(false); }, &a.t2},
      {"in a hidden frame", [&] { a.fr.setVisible(false); }, &a.t3},
      {"in a disabled frame", [&] { a.fr.setEnabled(false); }, &a.t3},
      {"on a hidden window", [] {}, &b.t1},
  };
  for (const Case& k : cases) {
    k.arrange();
    log.take();
    k.target->setFocus();
    EXPECT_EQ(app.focused(), &a.t1) << k.what;
    EXPECT_EQ(log.take(), "") << k.what;
    // Inside a handler the request is dropped and an earlier one stands.
    a.lab.Click = [&] {
      a.b1.setFocus();
      k.target->setFocus();
    };
    in.click(a.lab);
    EXPECT_EQ(app.focused(), &a.b1) << k.what;
    in.focus(a.t1);
    for (plat::Control* c : {static_cast<plat::Control*>(&a.t2), static_cast<plat::Control*>(&a.fr)}) {
      c->setVisible(true);
      c->setEnabled(true);
    }
  }
}

TEST_F(FocusTest, DisablingOrHidingTheFocusedControlMovesToTheNextTabStop) {
  Panel& a = shown("A");
  log.take();
  a.t1.setEnabled(false);
  EXPECT_EQ(log.take(), "A.t1.LostFocus A.t2.GotFocus");

  a.b1.setEnabled(false);  // skipped on the way
  a.t2.setVisible(false);
  EXPECT_EQ(log.take(), "A.t2.LostFocus A.t3.GotFocus");

  // A frame hidden around the focused control.
  a.fr.setVisible(false);
  EXPECT_EQ(log.take(), "A.t3.LostFocus A.li.GotFocus");

  // The tab order wraps round to the start.
  a.t1.setEnabled(true);
  in.focus(a.o3);
  for (plat::Control* c : std::vector<plat::Control*>{&a.li, &a.sb, &a.c1, &a.c2, &a.o1, &a.o2})
    c->setEnabled(false);
  log.take();
  a.o3.setEnabled(false);
  EXPECT_EQ(log.take(), "A.o3.LostFocus A.t1.GotFocus");

  // Nothing left to take it: the focus goes, with a LostFocus.
  a.t1.setEnabled(false);
  EXPECT_EQ(log.take(), "A.t1.LostFocus");
  EXPECT_EQ(app.focused(), nullptr);
}

TEST_F(FocusTest, DisablingAndReenablingInAHandlerStillMovesTheFocus) {
  // A key handler moves on from a cell this way: the cell loses the focus and its
  // LostFocus runs, although the cell is enabled again at once.
  Panel& a = shown("A");
  a.t1.KeyDown = [&](int& k, int) {
    if (k != plat::kKeyReturn) return;
    a.t1.setEnabled(false);
    a.t1.setEnabled(true);
    log.add("enter handled");
  };
  log.take();
  in.key(a.t1, plat::kKeyReturn);
  // The key's own KeyPress and KeyUp still belong to the box it was pressed in.
  EXPECT_EQ(log.take(), "enter handled A.t1.LostFocus A.t2.GotFocus A.t1.KeyPress(13) A.t1.KeyUp(13)");
  EXPECT_EQ(app.focused(), &a.t2);
}

TEST_F(FocusTest, TabMovesThroughTheTabOrderAndTabStopsCount) {
  Panel& a = shown("A");
  a.t2.setTabStop(false);
  log.take();
  in.key(a.t1, plat::kKeyTab);
  EXPECT_EQ(app.focused(), &a.b1);
  in.key(a.b1, plat::kKeyTab, plat::kShift);
  EXPECT_EQ(app.focused(), &a.t1);
  // A control out of the tab order still takes the focus from a click.
  in.click(a.t2);
  EXPECT_EQ(app.focused(), &a.t2);
  // Tab index decides the order.
  a.c2.setTabIndex(-1);
  EXPECT_EQ(a.tabOrder().front(), &a.c2);
}

TEST_F(FocusTest, TheFocusedWindowsControlIsTheOnlyOneWithFocus) {
  Panel& a = shown("A");
  EXPECT_TRUE(a.t1.hasFocus());
  Panel& b = shown("B");
  EXPECT_FALSE(a.t1.hasFocus());
  EXPECT_TRUE(b.t1.hasFocus());
  EXPECT_EQ(a.lastFocus(), &a.t1);
}

// A window that switches its mode inside a handler (one frame hidden, another shown)
// never leaves the keys nowhere: after the action they go to its first control that
// can take them, unless the handler put them somewhere that can.
TEST_F(FocusTest, AfterEveryActionTheKeysAreOnAControlThatShows) {
  struct Case {
    const char* what;
    std::function<void(Panel&)> action;  // what the click on the label does
    const char* holder;                  // where the keys are after it
  };
  const Case cases[] = {
      {"everything usable again", [](Panel& a) { for (plat::Control* c : a.controls()) c->setEnabled(true); }, "t1"},
      {"the handler's own move wins",
       [](Panel& a) {
         a.fr.setEnabled(true);
         a.t3.setEnabled(true);
         a.t3.setFocus();
       },
       "t3"},
      {"a move to a control that cannot take the keys",
       [](Panel& a) {
         a.t2.setEnabled(true);
         a.c1.setEnabled(true);
         a.c1.setVisible(false);
         a.c1.setFocus();
       },
       "t2"},
      {"nothing usable", [](Panel&) {}, ""},
  };
  for (const Case& k : cases) {
    plat::Application fresh;
    EventLog flog;
    fresh.registerForm("A", [&](plat::Application& x) { return std::make_unique<Panel>(x, "A", flog); });
    fresh.show("A");
    auto& a = static_cast<Panel&>(fresh.form("A"));
    // Every control that takes the keys disabled: they are nowhere.
    for (plat::Control* c : a.controls())
      if (c->canFocus()) c->setEnabled(false);
    ASSERT_EQ(fresh.focused(), nullptr) << k.what;
    a.lab.Click = [&] { k.action(a); };
    plat::UserInput fin(fresh);
    fin.click(a.lab);
    const plat::Control* f = fresh.focused();
    EXPECT_EQ(f ? f->id() : std::string(), k.holder) << k.what;
  }
}

// The control that holds the keys can tell which one held them before and in which
// action it took them, however they came (the keys, the mouse, a leave rule sending
// them on). A click that the box left turns away moves nothing: both stay. A control
// unloaded since is no longer named.
TEST_F(FocusTest, TheKeysTellWhereAndWhenTheyCame) {
  Panel& a = shown("A");
  a.cells.load(1).setVisible(true);
  ASSERT_EQ(app.focused(), &a.t1);
  struct Case {
    const char* what;
    std::function<void()> act;
    plat::Control* holder;
    plat::Control* cameFrom;
    bool moved;  // taken in an action of the act, else in one before it
  };
  const Case cases[] = {
      {"Tab", [&] { in.key(a.t1, plat::kKeyTab); }, &a.t2, &a.t1, true},
      {"a click", [&] { in.click(a.b1); }, &a.b1, &a.t2, true},
      {"a leave rule sends them on",
       [&] {
         then(a.b1.LostFocus, [&] { a.t1.setFocus(); });
         in.key(a.b1, plat::kKeyTab, plat::kShift);
       },
       &a.t1, &a.t2, true},
      {"a click turned away",
       [&] {
         then(a.t1.LostFocus, [&] { a.t1.setFocus(); });
         in.click(a.b1);
       },
       &a.t1, &a.t2, false},
      {"from an element unloaded since",
       [&] {
         watch(a.t1, log);
         in.click(a.cells[1]);
         in.click(a.t1);
         a.cells.unload(1);
       },
       &a.t1, nullptr, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const unsigned before = app.actionSerial(), takenIn = app.keysTakenIn();
    k.act();
    EXPECT_EQ(app.focused(), k.holder);
    EXPECT_EQ(app.keysCameFrom(), k.cameFrom);
    if (k.moved) {
      EXPECT_GT(app.keysTakenIn(), before);
      EXPECT_LE(app.keysTakenIn(), app.actionSerial());
    } else {
      EXPECT_EQ(app.keysTakenIn(), takenIn);
    }
  }
}

// A control that sends the keys away as they arrive (its GotFocus hides it) does not
// keep the rule going round for ever.
TEST_F(FocusTest, AControlThatRefusesTheKeysAsTheyArriveEndsTheRule) {
  Panel& a = shown("A");
  for (plat::Control* c : a.controls())
    if (c->canFocus() && c != &a.t1) c->setEnabled(false);
  a.t1.GotFocus = [&] { a.t1.setVisible(false); };
  a.t1.setEnabled(false);
  a.lab.Click = [&] {
    a.t1.setVisible(true);
    a.t1.setEnabled(true);
  };
  in.click(a.lab);
  EXPECT_FALSE(a.t1.visible());
  EXPECT_EQ(app.focused(), nullptr);
}

}  // namespace
