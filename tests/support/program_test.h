// Fixture for tests that drive the whole program: a fresh temporary directory as the
// current directory, the program with a recording printer and scripted dialogs, and
// a user driver. Dialog answers left over at the end fail the test.
#pragma once

#include "platform/printer.h"
#include "program.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "support/user_driver.h"

class ProgramTest : public TempDirTest {
 protected:
  ProgramTest() {
    program.app().setPrinter(&printer);
    program.app().setDialogs(&dialogs);
  }

  // Declared in this order so that the program goes before its printer and dialogs.
  plat::RecordingPrinter printer;
  ScriptedDialogs dialogs;
  Program program;
  UserDriver user{program, &dialogs};
};
