#include "support/program_runs_test.h"

#include <gtest/gtest.h>

#include "platform/dialogs.h"

void ProgramRunsTest::startedBooks(const std::string& answer) {
  run();
  user->input(answer);
  menu("cd152");
  exitProgram();
  endProgram();
}

void ProgramRunsTest::startProgram() {
  endProgram();
  program = std::make_unique<Program>();
  program->app().setPrinter(&printer);
  program->app().setDialogs(&dialogs);
  user = std::make_unique<UserDriver>(*program, &dialogs);
  program->start();
}

void ProgramRunsTest::run() {
  startProgram();
  user->key("qor1.mm3", plat::kKeyReturn);
  ASSERT_EQ(shown(), "qor2");
}

void ProgramRunsTest::endProgram() {
  user.reset();
  program.reset();
}

void ProgramRunsTest::exitProgram() {
  user->answer(plat::vbYes);
  menu("cd80");
}

std::string ProgramRunsTest::shown() const {
  plat::Form* f = program->app().visibleForm();
  return f ? f->name() : "";
}

KillPointCase ProgramRunsTest::killPointCase() {
  KillPointCase c;
  c.end = [this] {
    dialogs.dropPending();
    endProgram();
  };
  c.restart = [this] { run(); };
  return c;
}

DataFolder ProgramRunsTest::stoppedBeforeLeaving(const std::function<void()>& command,
                                                 const std::function<void()>& leave) {
  const DataFolder before = dataFolder();
  command();
  leave();
  endProgram();
  const DataFolder after = dataFolder();
  restoreDataFolder(before);
  command();
  endProgram();
  return after;
}
