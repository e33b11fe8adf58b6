#include "shell/qor1.h"

#include <cerrno>
#include <string>
#include <vector>

#include "data/records.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shell/missing_month_files.h"
#include "shell/shell_files.h"
#include "shell/startup_recovery.h"

namespace {
constexpr const char* kFolderInUse = "数据正在被另一个程序使用";
constexpr const char* kFolderUnusable = "无法使用数据文件夹“财务数据库”";
}

Qor1::Qor1(plat::Application& app, Module1& m)
    : plat::Form(app, "qor1", plat::kProgramTitle), m_(m), password_(mm1, nullptr, mm2, mm3) {
  move(0, 0, 6000, 4200);

  cxm.move(600, 240, 4800, 600);
  cxm.setFontSize(22);
  cxm.setFontBold(true);
  cxm.setAlignment(plat::Align::Center);

  bq1.move(600, 960, 4800, 360);
  bq1.setFontSize(12);
  bq1.setAlignment(plat::Align::Center);

  mm1.move(900, 1440, 4200, 900);
  Shape1.setContainer(&mm1);
  Shape1.move(120, 180, 3960, 600);
  Shape1.setFillColor(plat::kWhite);
  mm2.setContainer(&mm1);
  mm2.move(300, 345, 1380, 330);
  mm2.setFontSize(11);
  mm3.setContainer(&mm1);
  mm3.move(1700, 300, 2100, 360);
  mm3.setFontSize(12);
  mm3.setBackColor(plat::kWhite);

  sh1.move(1200, 2580, 1320, 420);
  an1.move(1260, 2640, 1200, 300);
  Sh2.move(3480, 2580, 1320, 420);
  an2.move(3540, 2640, 1200, 300);
  for (plat::Label* l : {&an1, &an2}) l->setFontSize(11);

  Label1.move(600, 3240, 4800, 300);
  Label1.setAlignment(plat::Align::Center);
  Label3.move(600, 3600, 4800, 300);
  Label3.setAlignment(plat::Align::Center);
  Label3.setFontSize(8);

  Load = [this] { Form_Load(); };
  Activate = [this] { mm3.setFocus(); };
  an1.Click = [this] { an1_Click(); };
  mm3.KeyDown = [this](int& k, int s) { mm3_KeyDown(k, s); };
  an2.Click = [this] { an2_Click(); };
  an1.MouseDown = [this](int, int, double, double) { an1_MouseDown(); };
  an1.MouseUp = [this](int, int, double, double) { an1_MouseUp(); };
  an2.MouseDown = [this](int, int, double, double) { an2_MouseDown(); };
  an2.MouseUp = [this](int, int, double, double) { an2_MouseUp(); };
  // Closing the window through its frame leaves as the exit button does.
  CloseRequest = [this] { an2_Click(); };
}

void Qor1::Form_Load() {
  if (!plat::folderExists(kDataFolder)) plat::createFolder(kDataFolder);
  // Two copies on one folder would overwrite each other's records: the second one
  // leaves before it reads or writes anything.
  const plat::FolderLock::Result lock = lock_.acquire(kDataFolder);
  if (lock != plat::FolderLock::Result::Acquired) {
    std::string message = lock == plat::FolderLock::Result::Busy ? kFolderInUse : kFolderUnusable;
    // What stands under the lock file's name is the user's to take away: the box
    // names it and what it is.
    if (lock == plat::FolderLock::Result::InTheWay)
      message += "：\n" + lock_.inTheWay() + "。\n请将它移走后再启动程序。";
    app().dialogs().msgBox(message, plat::vbOKOnly + plat::vbExclamation, plat::kProgramTitle);
    app().end();
    return;
  }
  // The start's questions: ending the start, which leaves the books as they are, is
  // what Enter does; going on is chosen.
  const auto ask = [this](const std::string& question) {
    return app().dialogs().msgBox(question, plat::vbYesNo + plat::vbExclamation + plat::vbDefaultButton2,
                                  plat::kProgramTitle) == plat::vbYes;
  };
  const plat::InterruptedCommit journal = finishLastAction(
      {[this](const std::string& message) {
         app().dialogs().msgBox(message, plat::vbOKOnly + plat::vbExclamation, plat::kProgramTitle);
       },
       ask});
  // Books that cannot be read, and a file the books count entries in that is gone,
  // which may yet come back from a copy: told before anything else of the start is
  // written or removed (only the journal completed above comes first, and the boxes
  // say so), before lbfs is opened here (which would make it) and before the main
  // window's load makes the month files and the settings files.
  const auto goOn = [&] {
    const std::string unreadable = unreadableBooks(journal);
    if (!unreadable.empty()) {
      app().dialogs().msgBox(unreadable, plat::vbOKOnly + plat::vbExclamation, plat::kProgramTitle);
      return false;
    }
    // Asked before the start removes what an interrupted run left half-done, so that
    // No ends it with the files as they were.
    const std::vector<MissingMonthFile> missing = missingBooksFiles();
    if (!missing.empty() && !ask(missingMonthFilesQuestion(missing, journal))) return false;
    removeHalfDoneWork(journal);
    // Counted now, so that the question is answered once for them, however this run ends.
    countWhatTheFilesHold(missing);
    return true;
  };
  // The saved action waits for its file, or a missing file is to be restored: the
  // books stay as they are until a start finds the file, and nothing else of this
  // start may change them.
  if (journal.waiting() || !goOn()) {
    lock_.release();
    app().end();
    return;
  }

  plat::FileTable& f = m_.files;
  f.open(kFileLbfs, kLbfsPath, LbfsRecord::kLength);
  LbfsRecord first = f.get<LbfsRecord>(kFileLbfs, 1);
  m_.accountingMonth = first.periodMonth;
  m_.companyName = plat::left(first.companyOrSummary, 16);
  bq1.setCaption(m_.companyName);
  if (m_.accountingMonth == 0 && !monthFilesExist()) {
    // Books not started: no password can lock the user out of starting them. Beside
    // month files lbfs is damaged, and its passwords still guard the books.
    for (int record : {1, 2}) {
      LbfsRecord r = f.get<LbfsRecord>(kFileLbfs, record);
      r.setText(r.password, PasswordFrame::blank());
      f.put(kFileLbfs, record, r);
    }
    first = f.get<LbfsRecord>(kFileLbfs, 1);
  }
  m_.entryPassword = PasswordFrame::asEntry(first.password);
  f.close(kFileLbfs);
}

bool Qor1::checkPassword() {
  const bool ok = PasswordFrame::matches(password_.takeEntry(), m_.entryPassword) ||
                  plat::trim(m_.entryPassword).empty();
  if (ok) app().show("qor2");
  return ok;
}

void Qor1::an1_Click() {
  if (!checkPassword()) mm3.setFocus();
}

void Qor1::mm3_KeyDown(int& keyCode, int /*shift*/) {
  // With no password stored, the first key in the box logs in.
  if (keyCode != plat::kKeyReturn && !plat::trim(m_.entryPassword).empty()) return;
  if (checkPassword()) keyCode = 0;
}

void Qor1::an2_Click() {
  // Books never started: the folder this start made goes again, unless it holds
  // anything else.
  if (m_.accountingMonth == 0 && lock_.held()) removeUnstartedDataFolder();
  lock_.release();
  app().end();
}

void Qor1::an1_MouseDown() { sh1.setFillColor(plat::kWhite); }
void Qor1::an1_MouseUp() { sh1.setFillColor(plat::kLightGrey); }
void Qor1::an2_MouseDown() { Sh2.setFillColor(plat::kWhite); }
void Qor1::an2_MouseUp() { Sh2.setFillColor(plat::kLightGrey); }
