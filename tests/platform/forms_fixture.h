// A window with one control of every kind whose events all write to a log, and a
// fixture with three such windows "A", "B" and "C" registered on an application.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/forms/forms.h"
#include "platform/forms/input.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

// Collects event names in the order they fire; take returns them as one string and clears them, so
// each check sees only the events since the previous take.
struct EventLog {
  std::vector<std::string> entries;
  void add(std::string s) { entries.push_back(std::move(s)); }
  // Everything logged since the last take, joined by blanks.
  std::string take() {
    std::string s;
    // A blank goes only between entries: "a" and "b" give "a b", and an empty log gives an empty
    // string.
    for (const auto& e : entries) s += (s.empty() ? "" : " ") + e;
    entries.clear();
    return s;
  }
};

// Sets every event of the control to write "WINDOW.id.Event" to the log.
inline void watch(plat::Control& c, EventLog& log) {
  // The prefix is built once from the window name and control id, so a click on t1 of window A
  // logs "A.t1.Click".
  const std::string p = c.form().name() + "." + c.id() + ".";
  // Every handler keeps this pointer, so the log must outlive each watched control.
  EventLog* l = &log;
  c.Click = [l, p] { l->add(p + "Click"); };
  c.DblClick = [l, p] { l->add(p + "DblClick"); };
  c.Change = [l, p] { l->add(p + "Change"); };
  c.GotFocus = [l, p] { l->add(p + "GotFocus"); };
  c.LostFocus = [l, p] { l->add(p + "LostFocus"); };
  // The key code comes by reference but is only logged, never changed, so the key goes on as it
  // was.
  c.KeyDown = [l, p](int& k, int s) { l->add(p + "KeyDown(" + std::to_string(k) + "," + std::to_string(s) + ")"); };
  c.KeyUp = [l, p](int& k, int) { l->add(p + "KeyUp(" + std::to_string(k) + ")"); };
  c.KeyPress = [l, p](int& a) { l->add(p + "KeyPress(" + std::to_string(a) + ")"); };
  c.MouseDown = [l, p](int, int, double, double) { l->add(p + "MouseDown"); };
  c.MouseUp = [l, p](int, int, double, double) { l->add(p + "MouseUp"); };
  c.MouseMove = [l, p](int, int, double, double) { l->add(p + "MouseMove"); };
}

// Runs extra after what the event did before.
inline void then(plat::VoidEvent& e, std::function<void()> extra) {
  // The old handler is copied before it is replaced, so the new one calls it instead of itself; an
  // empty old handler is skipped.
  plat::VoidEvent before = e;
  e = [before, extra] {
    if (before) before();
    extra();
  };
}

class Panel : public plat::Form {
 public:
  // The window's name doubles as its caption.
  Panel(plat::Application& app, const std::string& name, EventLog& log) : plat::Form(app, name, name), log_(log) {
    // t3 and lab2 go inside frame fr, o1 and o2 inside frame grp, while o3 stays on the window
    // itself.
    t3.setContainer(&fr);
    lab2.setContainer(&fr);
    o1.setContainer(&grp);
    o2.setContainer(&grp);
    li.addItem("一");
    li.addItem("二");
    li.addItem("三");
    sb.setMax(10);
    // Runs after the containers and items are set, giving each control in controls() its logging
    // handlers; the window's own events log just its name and the event.
    for (plat::Control* c : controls()) watch(*c, log);
    Load = [this] { log_.add(this->name() + ".Load"); };
    Activate = [this] { log_.add(this->name() + ".Activate"); };
    MouseDown = [this](int, int, double, double) { log_.add(this->name() + ".MouseDown"); };
    MouseMove = [this](int, int, double, double) { log_.add(this->name() + ".MouseMove"); };
  }

  plat::TextBox t1{*this, "t1"};
  plat::TextBox t2{*this, "t2"};
  plat::CommandButton b1{*this, "b1", "确定"};
  plat::Label lab{*this, "lab", "  确 定  "};
  plat::Shape shp{*this, "shp"};
  plat::Frame fr{*this, "fr", "框"};
  plat::TextBox t3{*this, "t3"};
  plat::Label lab2{*this, "lab2", "in frame"};
  plat::ListBox li{*this, "li"};
  plat::ScrollBar sb{*this, "sb"};
  plat::CheckBox c1{*this, "c1", "one"};
  plat::CheckBox c2{*this, "c2", "two"};
  plat::Frame grp{*this, "grp", "options"};
  plat::OptionButton o1{*this, "o1", "a"};
  plat::OptionButton o2{*this, "o2", "b"};
  plat::OptionButton o3{*this, "o3", "outside"};
  plat::LineControl ln{*this, "ln"};
  plat::Menu mFile{*this, "mFile", "文件"};
  // The last argument is the parent menu: mOpen and mMore sit under mFile, and mDeep under mMore,
  // two levels down.
  plat::Menu mOpen{*this, "mOpen", "打开", &mFile};
  plat::Menu mMore{*this, "mMore", "更多", &mFile};
  plat::Menu mDeep{*this, "mDeep", "深处", &mMore};
  plat::Menu mHelp{*this, "mHelp", "帮助"};
  plat::ControlArray<plat::Label> rows{*this, "rows"};
  plat::ControlArray<plat::TextBox> cells{*this, "cells"};

 private:
  EventLog& log_;
};

class FormsTest : public TempDirTest {
 protected:
  FormsTest() {
    for (const char* n : {"A", "B", "C"})
      app.registerForm(n, [this, n](plat::Application& a) { return std::make_unique<Panel>(a, n, log); });
    app.setDialogs(&dialogs);
  }

  // The window, created (Load runs) when it is not yet.
  Panel& form(const std::string& n) { return static_cast<Panel&>(app.form(n)); }
  // Shows the window before returning it, so Load and Activate have already been logged.
  Panel& shown(const std::string& n) {
    app.show(n);
    return form(n);
  }

  // log and dialogs are declared before app, so they are built before it and destroyed after it;
  // in takes app and so has to come after it.
  EventLog log;
  ScriptedDialogs dialogs;
  plat::Application app;
  plat::UserInput in{app};
};
