/*
 * Builds the application object that every front end drives. Each user action is made one batch of
 * a commit journal, and each window name is registered with a factory that builds that window over
 * the shared state_. start then opens the first window by name. main wires the dialogs and printer
 * onto app() before it calls start.
 */
#include "program.h"

#include "shell/qor1.h"
#include "shell/qor2.h"
#include "accounting/setup/qor3.h"
#include "accounting/setup/qor6.h"
#include "accounting/books/qor5.h"
#include "accounting/vouchers/qor4.h"
#include "accounting/vouchers/qor8.h"
#include "accounting/statements/qor9.h"
#include "accounting/statements/qor12.h"
#include "accounting/statements/qor13.h"
#include "fixedassets/qor11.h"
#include "payroll/setup/qor7.h"
#include "payroll/tables/qor10.h"
#include "inventory/reports/qor15.h"
#include "inventory/catalogue/qor14.h"
#include "platform/files.h"
#include "shell/shell_files.h"

Program::Program() {
  // Each user action changes the books as one commit: killed at any moment, the
  // program leaves the data files as they were before the action or after it.
  plat::setCommitJournal(kCommitJournalPath, isBooksFileName);
  // The three calls bracket each user action as one batch: begun, then committed or abandoned.
  app_.setActionScope({plat::beginBatch, plat::commitBatch, plat::abandonBatch});
  // Windows are registered here as their subsystems bring them.
  app_.registerForm("qor1", [this](plat::Application& a) { return std::make_unique<Qor1>(a, state_); });
  app_.registerForm("qor2", [this](plat::Application& a) { return std::make_unique<Qor2>(a, state_); });
  app_.registerForm("qor3", [this](plat::Application& a) { return std::make_unique<Qor3>(a, state_); });
  app_.registerForm("qor6", [this](plat::Application& a) { return std::make_unique<Qor6>(a, state_); });
  app_.registerForm("qor4", [this](plat::Application& a) { return std::make_unique<Qor4>(a, state_); });
  app_.registerForm("qor5", [this](plat::Application& a) { return std::make_unique<Qor5>(a, state_); });
  app_.registerForm("qor8", [this](plat::Application& a) { return std::make_unique<Qor8>(a, state_); });
  app_.registerForm("qor9", [this](plat::Application& a) { return std::make_unique<Qor9>(a, state_); });
  app_.registerForm("qor12", [this](plat::Application& a) { return std::make_unique<Qor12>(a, state_); });
  app_.registerForm("qor13", [this](plat::Application& a) { return std::make_unique<Qor13>(a, state_); });
  app_.registerForm("qor11", [this](plat::Application& a) { return std::make_unique<Qor11>(a, state_); });
  app_.registerForm("qor7", [this](plat::Application& a) { return std::make_unique<Qor7>(a, state_); });
  app_.registerForm("qor10", [this](plat::Application& a) { return std::make_unique<Qor10>(a, state_); });
  app_.registerForm("qor15", [this](plat::Application& a) { return std::make_unique<Qor15>(a, state_); });
  app_.registerForm("qor14", [this](plat::Application& a) { return std::make_unique<Qor14>(a, state_); });
}

// "qor1" is a name registered in the constructor, so a Program can be started once it is
// constructed.
void Program::start() { app_.show("qor1"); }
