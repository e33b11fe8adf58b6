// Fixture for tests that run the whole program on one set of books, again and again as
// a bookkeeper does: each run starts the program and logs in with the blank entry
// password; between runs a test writes or reads the data files itself. A module's
// fixture adds its own windows and files.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/module1.h"
#include "platform/printer.h"
#include "program.h"
#include "support/kill_points.h"
#include "support/scripted_dialogs.h"
#include "support/shards.h"
#include "support/temp_dir.h"
#include "support/user_driver.h"

class ProgramRunsTest : public TempDirTest {
 protected:
  ~ProgramRunsTest() override { endProgram(); }

  // A first run that starts the books in the given month (起用年月) and exits with Yes.
  void startedBooks(const std::string& answer = "2009.3");
  // A new run: the login window loads.
  void startProgram();
  // A new run, logged in: the main window is shown.
  void run();
  // Ends the run as a kill does, without the exit command.
  void endProgram();
  // The exit command of the main menu, answered Yes.
  void exitProgram();
  void menu(const std::string& entry) { user->menu("qor2." + entry); }
  std::string shown() const;  // the visible window's name

  Module1& state() { return program->state(); }
  plat::Application& app() { return program->app(); }

  // A kill-point case whose program ends with its unanswered dialogs dropped and
  // starts again with run(); the test gives the lead and the command.
  KillPointCase killPointCase();
  // From the files as they are: the command and then leaving its window, in full, give
  // the folder returned; then the files are put back, the command runs again and the
  // program is stopped before the window is left.
  DataFolder stoppedBeforeLeaving(const std::function<void()>& command, const std::function<void()>& leave);

  // From the files as they are: lead() brings a new run to an action that writes the
  // settings file `stored` in place. The action is killed once its journal is in
  // place, and `stored` is then cut to `keep` bytes (0: emptied). Each start must tell
  // in one box with 确定 only that the saved action waits for the file, naming it and
  // `reason`, and that without it `unreadable` cannot be read ("账簿"), and end with
  // nothing written and the journal kept; once the file is back as it was, a start
  // must complete the action, giving the books a run of the action that was never
  // killed gives. Leaves those books.
  void expectAKilledActionWaitsForItsFileWhole(const std::function<void()>& lead, const std::function<void()>& action,
                                               const std::string& stored, size_t keep, const std::string& reason,
                                               const std::string& unreadable);

  // From the files as they are: lead() brings a new run to an action that makes the
  // next month or gives the latest one up (a carry, a close, the step back), whose
  // journal names the files `touched` ("GZC2009.4、gzfy"). The action is killed at
  // each change to the disk after its journal is in place, and the journal is then
  // damaged at each of its fields in turn (support/journal_bytes.h), one byte of it.
  // Each start must go on to the main window after telling the damaged journal in one
  // box, with the names it still reads for (`touched` where the damage leaves its steps
  // readable, the checksum say) and the month files beyond their module's latest
  // period that the action left half-written gone aside byte for byte under
  // "<name>.damaged" (those the names read name as the action's, any other as maybe
  // that), deleting no file the kill left, with the books as a start leaves them
  // before the action (the settings files as then; a file the action rewrites in a
  // month they still list may be as the action leaves it) or after it; from before,
  // the action done again must give the books of a run never killed. Those starts, each
  // distinct killed folder's fields in turn, are the table `shard` takes its share of;
  // every shard kills at every change, so that a folder two kills leave alike is
  // started from once in the whole table. Returns how many of the shard's starts set
  // files aside: a folder has more fields than there are shards, so each shard has
  // starts from every folder.
  int expectALostJournalLeavesTheBooksWhole(const Shard& shard, const std::function<void()>& lead,
                                            const std::function<void()>& action, const std::string& touched);

  plat::RecordingPrinter printer;
  ScriptedDialogs dialogs;
  std::unique_ptr<Program> program;
  std::unique_ptr<UserDriver> user;
};
