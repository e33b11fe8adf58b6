#include "gui/window_tour.h"

#include <QCoreApplication>
#include <QEvent>
#include <deque>
#include <memory>

#include "data/module1.h"
#include "platform/dialogs.h"
#include "platform/forms/input.h"
#include "platform/printer.h"
#include "program.h"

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
  std::string inputBox(const std::string&, const std::string&, const std::string&) override {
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

}  // namespace

void tour(const std::function<void(const Stop&)>& visit) {
  std::vector<std::string> commands;
  {
    // The first start: the login window, then the books started in March 2009.
    Run r;
    visit(r.stop("qor1_start"));
    r.login();
    visit(r.stop("qor2_start"));
    r.dialogs.inputs.push_back("2009.3");
    r.menu(r.entry("cd152"));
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
    Module1& s = r.program.state();
    s.assetPasswordAccepted = s.inventoryPasswordAccepted = s.payrollPasswordAccepted = -1;
    r.menu(r.entry(cmd));
    if (!r.program.app().ended() && r.program.app().visibleForm())
      visit(r.stop(r.program.app().visibleForm()->name() + "_" + cmd));
  }
}

}  // namespace guitour
