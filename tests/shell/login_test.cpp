// The login window: first start, the entry password, its exit, and one data folder
// for one copy of the program.
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "data/records.h"
#include "platform/files.h"
#include "shell/failure_message.h"
#include "shell_fixture.h"
#include "support/kill_points.h"
#include "support/no_data_file.h"

namespace {

class LoginTest : public ShellTest {
 protected:
  // Stores an entry password (record 1) into started books.
  void storeEntryPassword(const std::string& pw) {
    auto r = readRecord<LbfsRecord>("财务数据库\\lbfs", 1);
    r.password = pw;
    putRecord("财务数据库\\lbfs", 1, r);
  }
  // Books of the months given whose lbfs record 1 reads "not started" (damaged), with
  // the entry password "secret".
  void damagedSettingsBesideMonths(int months) {
    writeBooks(2009, 1, months);
    auto r1 = readRecord<LbfsRecord>(kLbfsFile, 1);
    r1.periodYear = r1.periodMonth = r1.settingValue = 0;
    r1.password = "secret";
    putRecord(kLbfsFile, 1, r1);
  }
  const std::string kLbfsFile = "财务数据库\\lbfs";
};

TEST_F(LoginTest, FirstStartMakesTheFolderAndTwoBlankPasswordRecords) {
  startProgram();
  ASSERT_TRUE(plat::folderExists("财务数据库"));
  EXPECT_TRUE(user->visible("qor1"));
  // Records 1 and 2: a blank password (bytes 28 to 33) and zero bytes elsewhere.
  std::string record(144, '\0');
  record.replace(28, 6, "      ");
  EXPECT_EQ(fileBytes("财务数据库\\lbfs"), record + record);
  EXPECT_EQ(user->focusedRef(), "qor1.mm3");
  EXPECT_EQ(user->caption("qor1"), "Ostrana");
}

TEST_F(LoginTest, PasswordBoxIsMaskedAndTakesSixCharacters) {
  startedBooks();
  storeEntryPassword("secret");
  startProgram();
  auto& box = user->get<plat::TextBox>("qor1.mm3");
  EXPECT_EQ(box.passwordChar(), "*");
  EXPECT_EQ(box.maxLength(), 6);
  user->type("qor1.mm3", "secret99");
  EXPECT_EQ(box.text(), "secret");
}

TEST_F(LoginTest, ExitRemovesTheFolderOfBooksNeverStarted) {
  startProgram();
  user->click("qor1.an2");
  EXPECT_TRUE(app().ended());
  EXPECT_FALSE(plat::folderExists("财务数据库"));
}

TEST_F(LoginTest, ExitKeepsTheFolderOfStartedBooks) {
  startedBooks();
  const auto before = dataFiles();
  startProgram();
  user->click("qor1.an2");
  EXPECT_TRUE(app().ended());
  EXPECT_EQ(dataFiles(), before);
}

// A month file that comes into the folder of books never started while the login
// window is shown (copied in from elsewhere) is not taken with the folder by its exit.
TEST_F(LoginTest, ExitKeepsAFolderThatHoldsMoreThanTheSettings) {
  startProgram();
  writeRecord("财务数据库\\ZH2009.3", 98, 1, std::string(98, 'x'));
  const auto before = dataFiles();
  user->click("qor1.an2");
  EXPECT_TRUE(app().ended());
  EXPECT_EQ(dataFiles(), before);
}

// A damaged lbfs: record 1 reads "not started" while the folder holds the months of
// started books. The start ends at the box that names lbfs, before the login window
// could blank its passwords. Months that come into the folder while a start of books
// never started is shown (copied in from elsewhere) make 起用年月 only say that lbfs
// is damaged: no prompt, and not a byte of the books is written.
TEST_F(LoginTest, ADamagedSettingsFileIsNeitherBlankedNorStartedAgain) {
  damagedSettingsBesideMonths(2);
  const std::string lbfs = kLbfsFile;
  auto r2 = readRecord<LbfsRecord>(lbfs, 2);
  r2.password = "aud";
  putRecord(lbfs, 2, r2);
  const auto contents = [] {
    std::map<std::string, std::string> files;
    for (const std::string& name : dataFiles())
      if (name != ".lock") files[name] = fileBytes("财务数据库\\" + name);
    return files;
  };
  const auto before = contents();

  dialogs.answer(plat::vbOK);
  startProgram();
  EXPECT_TRUE(app().ended());
  EXPECT_EQ(dialogs.lastMsgBox()->prompt.rfind("设置文件“财务数据库\\lbfs”", 0), 0u);
  EXPECT_TRUE(contents() == before) << "the start wrote into the books";

  for (const auto& [name, bytes] : before) {
    if (name != "lbfs") {
      ASSERT_TRUE(plat::deleteFile("财务数据库\\" + name));
    }
  }
  startProgram();
  ASSERT_TRUE(login());
  for (const auto& [name, bytes] : before) {
    if (name != "lbfs") {
      ASSERT_TRUE(plat::replaceFile("财务数据库\\" + name, bytes));
    }
  }
  const auto copiedIn = contents();
  const size_t boxes = dialogs.shown().size();
  user->answer(plat::vbOK);
  user->menu("qor2.cd152");  // an input box here would fail the test
  user->expectMsgBox(Qor2::kLbfsDamaged, "起用年月");
  EXPECT_EQ(dialogs.lastMsgBox()->style, plat::vbOKOnly + plat::vbExclamation);
  EXPECT_EQ(dialogs.shown().size(), boxes + 1);
  EXPECT_TRUE(contents() == copiedIn) << "起用年月 wrote into the books";
  EXPECT_EQ(state().accountingYear, 0);
}

// The same lbfs beside a month file's name that holds no data file (its disk gone
// from under a link) is not taken for books without month files: the start is
// refused with the box naming it, and the passwords stay.
TEST_F(LoginTest, ADamagedSettingsFileBesideAMonthFileThatIsNoDataFileRefusesTheStart) {
  damagedSettingsBesideMonths(1);
  const std::string lbfs = kLbfsFile;
  for (const std::string& name : dataFiles())
    if (name != "lbfs") plat::deleteFile("财务数据库\\" + name);
  const std::string before = fileBytes(lbfs);
  for (const NoDataFile& kind : noDataFiles()) {
    SCOPED_TRACE(kind.what);
    kind.make("财务数据库/ZH2009.1");
    std::string box;
    try {
      startProgram();
    } catch (const plat::FileError& e) {
      box = failureMessage(e, FailedIn::Start);
    }
    endProgram();
    EXPECT_EQ(box, "启动时数据文件读写失败，程序将退出。\n无法打开“财务数据库\\ZH2009.1”：" + kind.reason);
    EXPECT_EQ(fileBytes(lbfs), before);
    std::filesystem::remove_all("财务数据库/ZH2009.1");
  }
}

// A start whose look-up of lbfs, or of a month file it opens at the login, the disk
// does not answer (a network disk dropped, a failing disk) is no start of new books
// or of an empty month: it ends with the box naming the file and the reason, and
// writes nothing.
TEST_F(LoginTest, ALookUpTheDiskDoesNotAnswerEndsTheStartWritingNothing) {
  writeBooks(2009, 1, 2);
  const DataFolder before = dataFolder();
  // The data folder itself too: a listing it cannot give is no folder without month files.
  for (const std::string stored :
       {"财务数据库", "财务数据库\\lbfs", "财务数据库\\ZH2009.2", "财务数据库\\GZC2009.2", "财务数据库\\GX2009.2"}) {
    for (const auto& [err, reason] : lookUpErrors()) {
      SCOPED_TRACE(stored + " " + reason);
      const std::string native = plat::nativePath(stored);
      plat::setLookUpFaultHook([&native, err = err](const std::string& n) { return n == native ? err : 0; });
      std::string box;
      try {
        run();
      } catch (const plat::FileError& e) {
        box = failureMessage(e, FailedIn::Start);
      }
      plat::setLookUpFaultHook(nullptr);
      endProgram();
      EXPECT_EQ(box, "启动时数据文件读写失败，程序将退出。\n无法打开“" + stored + "”：" + reason);
      EXPECT_TRUE(dataFolder() == before) << "changed:" << differingFiles(dataFolder(), before);
    }
  }
}

TEST_F(LoginTest, CloseThroughTheFrameLeavesAsTheExitButton) {
  startProgram();
  user->close("qor1");
  EXPECT_TRUE(app().ended());
  EXPECT_FALSE(plat::folderExists("财务数据库"));
}

struct PasswordCase {
  const char* typed;
  bool viaButton;
  bool logsIn;
};

TEST_F(LoginTest, EntryPasswordIsComparedExactlyAsSixCharacters) {
  startedBooks();
  storeEntryPassword("abc");  // stored as "abc" and three blanks
  const PasswordCase cases[] = {
      {"abc", false, true}, {"abc", true, true},  {"ABC", false, false}, {" abc", false, false},
      {"abcd", false, false}, {"", false, false}, {"abc   ", true, true},
  };
  for (const PasswordCase& c : cases) {
    SCOPED_TRACE(c.typed);
    startProgram();
    if (*c.typed) user->type("qor1.mm3", c.typed);
    if (c.viaButton)
      user->click("qor1.an1");
    else
      user->key("qor1.mm3", plat::kKeyReturn);
    EXPECT_EQ(user->visible("qor2"), c.logsIn);
    EXPECT_EQ(user->visible("qor1"), !c.logsIn);
    if (!c.logsIn) {
      // A wrong password only clears the box, which keeps the focus.
      EXPECT_EQ(user->text("qor1.mm3"), "");
      EXPECT_EQ(user->focusedRef(), "qor1.mm3");
      EXPECT_EQ(app().loadedForm("qor2"), nullptr);
    }
  }
}

TEST_F(LoginTest, WrongAttemptsCanBeRepeated) {
  startedBooks();
  storeEntryPassword("pw1");
  startProgram();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(login("bad"));
  EXPECT_TRUE(login("pw1"));
}

TEST_F(LoginTest, BlankPasswordLogsInAtTheFirstKey) {
  startProgram();
  user->key("qor1.mm3", 'A');
  EXPECT_TRUE(user->visible("qor2"));
  EXPECT_EQ(user->get<plat::TextBox>("qor1.mm3").text(), "");
}

TEST_F(LoginTest, BlankPasswordLogsInWithTheButton) {
  startedBooks();
  startProgram();
  user->click("qor1.an1");
  EXPECT_TRUE(user->visible("qor2"));
}

TEST_F(LoginTest, PasswordsAreBlankedOnlyWhileTheBooksAreNotStarted) {
  startProgram();
  endProgram();
  for (int n : {1, 2}) {
    auto r = readRecord<LbfsRecord>("财务数据库\\lbfs", n);
    r.password = "xyz";
    putRecord("财务数据库\\lbfs", n, r);
  }
  startProgram();
  EXPECT_EQ(readRecord<LbfsRecord>("财务数据库\\lbfs", 1).password, "      ");
  EXPECT_EQ(readRecord<LbfsRecord>("财务数据库\\lbfs", 2).password, "      ");
  EXPECT_TRUE(login(""));
  startBooks();
  exitProgram();

  for (int n : {1, 2}) {
    auto r = readRecord<LbfsRecord>("财务数据库\\lbfs", n);
    r.password = "xyz";
    putRecord("财务数据库\\lbfs", n, r);
  }
  startProgram();
  EXPECT_EQ(readRecord<LbfsRecord>("财务数据库\\lbfs", 1).password, "xyz   ");
  EXPECT_EQ(readRecord<LbfsRecord>("财务数据库\\lbfs", 2).password, "xyz   ");
  EXPECT_FALSE(login("xy"));
  EXPECT_TRUE(login("xyz"));
}

TEST_F(LoginTest, CompanyNameIsShownCutToSixteenCharacters) {
  startedBooks();
  auto r = readRecord<LbfsRecord>("财务数据库\\lbfs", 1);
  r.companyOrSummary = "北京市海淀区某某某科技发展有限责任公司";  // 19 characters
  putRecord("财务数据库\\lbfs", 1, r);
  startProgram();
  EXPECT_EQ(user->caption("qor1.bq1"), "北京市海淀区某某某科技发展有限责");
  EXPECT_EQ(state().companyName, "北京市海淀区某某某科技发展有限责");
}

TEST_F(LoginTest, SecondCopyOnTheSameFolderLeavesWithoutTouchingIt) {
  startedBooks();
  startProgram();
  ASSERT_TRUE(login());
  const auto files = dataFiles();
  const std::string lbfs = fileBytes("财务数据库\\lbfs");

  ScriptedDialogs secondDialogs;
  plat::RecordingPrinter secondPrinter;
  {
    Program second;
    second.app().setDialogs(&secondDialogs);
    second.app().setPrinter(&secondPrinter);
    secondDialogs.answer(plat::vbOK);
    second.start();
    EXPECT_TRUE(second.app().ended());
    ASSERT_NE(secondDialogs.lastMsgBox(), nullptr);
    EXPECT_EQ(secondDialogs.lastMsgBox()->prompt, "数据正在被另一个程序使用");
    EXPECT_FALSE(second.app().loadedForm("qor1") && second.app().visibleForm());
  }
  EXPECT_EQ(dataFiles(), files);
  EXPECT_EQ(fileBytes("财务数据库\\lbfs"), lbfs);

  // Once the first copy has ended, the folder is free again.
  exitProgram();
  endProgram();
  startProgram();
  EXPECT_TRUE(user->visible("qor1"));
  EXPECT_TRUE(login());
}

}  // namespace
