#include "gui/window_tour.h"

#include <QCoreApplication>
#include <QEvent>
#include <deque>
#include <memory>

#include "data/module1.h"
#include "gui/widest_books.h"
#include "platform/dialogs.h"
#include "platform/forms/input.h"
#include "platform/printer.h"
#include "program.h"
#include "support/user_driver.h"

namespace guitour {

namespace {

// Answers every message box with its safe button (No, Cancel, OK) and every input
// box with the next queued text, else as cancelled, so that no command of the walk
// changes the books.
class SafeDialogs : public plat::Dialogs {
 public:
  std::deque<std::string> inputs;
  int msgBox(const std::string&, int style, const std::string&) override {
    switch (style & 7) {
      case plat::vbYesNo:
      case plat::vbYesNoCancel: return yes_ ? plat::vbYes : plat::vbNo;
      case plat::vbOKCancel: return plat::vbCancel;
      default: return plat::vbOK;
    }
  }
  std::string inputBox(const std::string&, const std::string&, const std::string&, bool) override {
    if (inputs.empty()) return "";
    std::string s = inputs.front();
    inputs.pop_front();
    return s;
  }
  void sayYes(bool y) { yes_ = y; }

 private:
  bool yes_ = false;
};

void settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// One run of the program with its Qt view, logged in up to the main window.
struct Run {
  plat::RecordingPrinter printer;
  SafeDialogs dialogs;
  Program program;
  std::unique_ptr<gui::QtView> view;

  Run() {
    program.app().setPrinter(&printer);
    program.app().setDialogs(&dialogs);
    view = std::make_unique<gui::QtView>(program.app());
    program.start();
    settle();
  }
  ~Run() {
    view.reset();
    settle();
  }
  void login() {
    plat::UserInput in(program.app());
    in.key(*program.app().form("qor1").find("mm3"), plat::kKeyReturn);
    settle();
  }
  // The module passwords taken as given.
  void unlock() {
    Module1& s = program.state();
    s.assetPasswordAccepted = s.inventoryPasswordAccepted = s.payrollPasswordAccepted = -1;
  }
  void menu(plat::Menu& m) {
    plat::UserInput in(program.app());
    in.menu(m);
    settle();
  }
  plat::Menu& entry(const std::string& name) {
    return static_cast<plat::Menu&>(*program.app().form("qor2").find(name));
  }
  Stop stop(const std::string& label) {
    plat::Form* f = program.app().visibleForm();
    return Stop{label, program.app(), *view, *f};
  }
};

void leaves(const std::vector<plat::Menu*>& entries, std::vector<std::string>& out) {
  for (plat::Menu* m : entries) {
    if (m->caption() == "-") continue;
    if (m->children().empty()) out.push_back(m->name());
    else leaves(m->children(), out);
  }
}

// The commands behind a module password: the fixed-asset, inventory and payroll menus.
bool lockedCommand(const plat::Form& main, const std::string& name) {
  const plat::Control* c = main.find(name);
  const auto* m = static_cast<const plat::Menu*>(c);
  while (m->parent()) m = m->parent();
  return m->name() == "cd50" || m->name() == "cd60" || m->name() == "cd70";
}

// What a user does in a window to reach one of its further screens.
using Reach = std::function<void(UserDriver&, SafeDialogs&)>;

// The screens behind a window's first screen: a command, then what a user does in
// the window to reach the screen. The label names the window, the command and the
// screen.
struct Deeper {
  const char* command;
  const char* screen;
  Reach reach;
};

void typeEnter(UserDriver& u, const std::string& box, const std::string& text) {
  u.retype(box, text);
  u.key(box, plat::kKeyReturn);
}

// A new voucher begun in the voucher window: its day and a number of four digits.
void startVoucher(UserDriver& u) {
  typeEnter(u, "qor4.wb1", "31");
  typeEnter(u, "qor4.wb3", "9998");
}

Reach pick(const char* list, int entry) {
  return [=](UserDriver& u, SafeDialogs&) { u.pick(list, entry); };
}
Reach click(const char* control) {
  return [=](UserDriver& u, SafeDialogs&) { u.click(control); };
}
// One step after another, as a user goes into a screen and back out of it.
Reach then(Reach first, Reach second) {
  return [=](UserDriver& u, SafeDialogs& d) {
    first(u, d);
    second(u, d);
  };
}

const std::vector<Deeper>& deeperScreens() {
  static const std::vector<Deeper> screens = {
      // Accounting.
      {"cd11", "account", pick("qor3.Li1", 3)},
      {"cd21", "entry", [](UserDriver& u, SafeDialogs&) { startVoucher(u); }},
      {"cd21", "account_pick",
       [](UserDriver& u, SafeDialogs&) {
         startVoucher(u);
         typeEnter(u, "qor4.wd41", "收到北京海淀区客户支付的货款");
         u.click("qor4.wb61");
       }},
      {"cd21", "unit_pick",
       [](UserDriver& u, SafeDialogs&) {
         startVoucher(u);
         typeEnter(u, "qor4.wd41", "收到北京海淀区客户支付的货款");
         typeEnter(u, "qor4.wb51", "1122");
       }},
      {"cd21", "correction",
       [](UserDriver& u, SafeDialogs& d) {
         d.sayYes(true);
         u.pick("qor4.Li1", 0);
       }},
      {"cd21", "correction_scrolled",
       [](UserDriver& u, SafeDialogs& d) {
         d.sayYes(true);
         u.pick("qor4.Li1", 0);
         u.scroll("qor4.gd", 8);
       }},
      {"cd16", "warning", [](UserDriver& u, SafeDialogs&) { u.key("qor2.ww1", plat::kKeyReturn); }},
      {"CD22", "audit", [](UserDriver& u, SafeDialogs&) { u.key("qor2.ww1", plat::kKeyReturn); }},
      {"CD22", "audit_voucher",
       [](UserDriver& u, SafeDialogs&) {
         u.key("qor2.ww1", plat::kKeyReturn);
         u.click("qor8.wb1");
       }},
      {"CD22", "audit_voucher_back",
       [](UserDriver& u, SafeDialogs&) {
         u.key("qor2.ww1", plat::kKeyReturn);
         u.click("qor8.wb1");
         u.click("qor8.an2");
       }},
      {"cd35", "voucher", click("qor8.wb1")},
      {"cd35", "voucher_back", then(click("qor8.wb1"), click("qor8.an2"))},
      {"cd42", "general", pick("qor5.bk", 0)},
      {"cd42", "general_back", then(pick("qor5.bk", 0), click("qor5.an2"))},
      {"cd44", "detail", pick("qor5.bk", 0)},
      {"cd44", "detail_back", then(pick("qor5.bk", 0), click("qor5.an2"))},
      {"cd45", "journal", pick("qor5.bk", 0)},
      {"cd45", "journal_back", then(pick("qor5.bk", 0), click("qor5.an2"))},
      {"cd412", "unit", pick("qor5.bk", 0)},
      {"cd412", "unit_back", then(pick("qor5.bk", 0), click("qor5.an2"))},
      {"cd414", "item", pick("qor5.bk", 0)},
      {"CD32", "table", pick("qor5.bk", 0)},
      {"cd33", "table", pick("qor5.bk", 0)},
      {"cd413", "summary", pick("qor9.Li1", 0)},
      {"cd361", "computed", click("qor12.an3")},
      {"cd363", "computed", click("qor13.an3")},
      // Fixed assets.
      {"cd53", "card", click("qor11.wg1")},
      {"cd53", "card_back", then(click("qor11.wg1"), click("qor11.an3"))},
      {"cd551", "register", pick("qor11.Li1", 0)},
      {"cd551", "register_back", then(pick("qor11.Li1", 0), click("qor11.an5"))},
      {"CD552", "register", pick("qor11.Li1", 0)},
      // Inventory.
      {"cd631", "document", pick("qor14.Li7", 0)},
      {"cd644", "list", pick("qor15.bk3", 0)},
      {"cd645", "list", pick("qor15.bk3", 0)},
      {"cd648", "list", pick("qor15.bk3", 0)},
      {"cd646", "ledger", pick("qor15.bk4", 0)},
      // Payroll.
      {"cd721", "node", pick("qor7.Li1", 2)},
      {"cd731", "person", pick("qor7.Li5", 2)},
      {"cd742", "table", pick("qor10.Li7", 0)},
      {"cd742", "table_back", then(pick("qor10.Li7", 0), click("qor10.an2"))},
      {"cd743", "units", pick("qor10.Li7", 0)},
  };
  return screens;
}

}  // namespace

void tour(const std::function<void(const Stop&)>& visit) {
  std::vector<std::string> commands;
  {
    // The books at their widest values, then the login window and the main window.
    writeWidestBooks();
    Run r;
    visit(r.stop("qor1_start"));
    r.login();
    visit(r.stop("qor2_start"));
    leaves(r.program.app().form("qor2").menuBar(), commands);
  }
  for (const std::string& cmd : commands) {
    if (cmd == "cd80") continue;  // ends the program
    bool locked = false;
    {
      Run r;
      r.login();
      locked = lockedCommand(r.program.app().form("qor2"), cmd);
      r.menu(r.entry(cmd));
      if (!r.program.app().ended() && r.program.app().visibleForm())
        visit(r.stop(r.program.app().visibleForm()->name() + "_" + cmd + (locked ? "_locked" : "")));
    }
    if (!locked) continue;
    Run r;
    r.login();
    r.unlock();
    r.menu(r.entry(cmd));
    if (!r.program.app().ended() && r.program.app().visibleForm())
      visit(r.stop(r.program.app().visibleForm()->name() + "_" + cmd));
  }
  for (const Deeper& d : deeperScreens()) {
    Run r;
    r.login();
    r.unlock();
    r.menu(r.entry(d.command));
    UserDriver user(r.program);
    d.reach(user, r.dialogs);
    r.dialogs.sayYes(false);
    settle();
    if (!r.program.app().ended() && r.program.app().visibleForm())
      visit(r.stop(r.program.app().visibleForm()->name() + "_" + d.command + "_" + d.screen));
  }
}

}  // namespace guitour
