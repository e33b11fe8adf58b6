#include "support/program_runs_test.h"

#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "shell/shell_files.h"
#include "support/file_calls.h"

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

void ProgramRunsTest::expectAKilledActionWaitsForItsFileWhole(const std::function<void()>& lead,
                                                              const std::function<void()>& action,
                                                              const std::string& stored, size_t keep,
                                                              const std::string& reason) {
  const DataFolder initial = dataFolder();
  lead();
  const FileCalls calls = callsOf(action);
  endProgram();
  run();
  endProgram();
  const DataFolder whole = dataFolder();
  const size_t firstAfter = firstCallAfterTheCommitPoint(calls);
  ASSERT_LT(firstAfter, calls.size());

  restoreDataFolder(initial);
  lead();
  const std::string copy = dataFolder().at(stored.substr(stored.rfind('\\') + 1));
  ASSERT_GT(copy.size(), keep);
  killAtCall(firstAfter);
  EXPECT_THROW(action(), plat::Killed);
  plat::setFileCallFaultHook(nullptr);
  dialogs.dropPending();
  endProgram();
  ASSERT_TRUE(plat::fileExists(kCommitJournalPath));
  ASSERT_TRUE(plat::replaceFile(stored, copy.substr(0, keep)));
  const DataFolder waiting = dataFolder();

  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    dialogs.answer(plat::vbNo);
    startProgram();
    const ScriptedDialogs::Shown* box = dialogs.lastMsgBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->prompt,
              "程序上次停止前的最后一个操作已保存，但尚未全部写入数据文件：\n"
              "无法写入“" + stored + "”：" + reason + "。\n"
              "这个文件恢复为完整的普通文件后（例如从备份中恢复），第一次启动将完成这个操作。\n\n"
              "是否现在放弃这个操作？\n"
              "选“是”：放弃它，程序继续启动；账簿中可能缺少这个操作，或只有它的一部分。\n"
              "选“否”：保留它，程序退出。");
    EXPECT_TRUE(app().ended());
    endProgram();
    EXPECT_EQ(differingFiles(waiting, dataFolder()), "") << "nothing written, the journal kept";
  }

  ASSERT_TRUE(plat::replaceFile(stored, copy));
  run();
  endProgram();
  EXPECT_EQ(differingFiles(whole, dataFolder()), "");
}
