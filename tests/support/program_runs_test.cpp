#include "support/program_runs_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "shell/shell_files.h"
#include "support/file_calls.h"
#include "support/journal_bytes.h"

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
                                                              const std::string& reason,
                                                              const std::string& unreadable) {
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
    const size_t from = dialogs.shown().size();
    dialogs.answer(plat::vbOK);
    startProgram();
    ASSERT_EQ(dialogs.shown().size(), from + 1);
    const ScriptedDialogs::Shown& box = dialogs.shown().back();
    EXPECT_EQ(box.prompt,
              "程序上次停止前的最后一个操作已保存，但尚未全部写入数据文件：\n"
              "无法写入“" + stored + "”：" + reason + "。\n"
              "没有这个文件，" + unreadable + "无法读出，放弃这个操作也不能继续启动。\n"
              "请从备份中恢复这个文件：它恢复为完整的普通文件后，第一次启动将完成这个操作。\n"
              "程序将退出，不改动任何文件。");
    EXPECT_EQ(box.style, plat::vbOKOnly + plat::vbExclamation);
    EXPECT_EQ(box.title, plat::kProgramTitle);
    EXPECT_TRUE(app().ended());
    endProgram();
    EXPECT_EQ(differingFiles(waiting, dataFolder()), "") << "nothing written, the journal kept";
  }

  ASSERT_TRUE(plat::replaceFile(stored, copy));
  run();
  endProgram();
  EXPECT_EQ(differingFiles(whole, dataFolder()), "");
}

namespace {
// Takes the files kept aside under "<name>.damaged" out of the folder; returns them by
// the name they were kept aside from.
DataFolder takeAside(DataFolder& folder) {
  const std::string suffix = ".damaged";
  DataFolder aside;
  for (auto it = folder.begin(); it != folder.end();) {
    const std::string& name = it->first;
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
      aside[name.substr(0, name.size() - suffix.size())] = it->second;
      it = folder.erase(it);
    } else {
      ++it;
    }
  }
  return aside;
}

// The line of a lost journal's box after its head: the files the action touched, as
// far as the journal reads for them. "" when the box has no such head.
std::string touchedLine(const std::string& prompt, const std::string& head) {
  if (prompt.compare(0, head.size(), head) != 0) return "";
  const size_t end = prompt.find('\n', head.size());
  return prompt.substr(head.size(), end == std::string::npos ? end : end - head.size());
}

// "它涉及的文件：<names>。" with some names.
bool namesSomeFiles(const std::string& line) {
  const std::string listed = "它涉及的文件：", ended = "。";
  return line.size() > listed.size() + ended.size() && line.compare(0, listed.size(), listed) == 0 &&
         line.compare(line.size() - ended.size(), ended.size(), ended) == 0;
}
// The names of "它涉及的文件：<names>。", none of any other line.
std::vector<std::string> namesListed(const std::string& line) {
  std::vector<std::string> names;
  if (!namesSomeFiles(line)) return names;
  const std::string listed = "它涉及的文件：", ended = "。", between = "、";
  const std::string all = line.substr(listed.size(), line.size() - listed.size() - ended.size());
  for (size_t at = 0;;) {
    const size_t next = all.find(between, at);
    names.push_back(all.substr(at, next == std::string::npos ? next : next - at));
    if (next == std::string::npos) return names;
    at = next + between.size();
  }
}
}  // namespace

int ProgramRunsTest::expectALostJournalLeavesTheBooksWhole(const Shard& shard, const std::function<void()>& lead,
                                                           const std::function<void()>& action,
                                                           const std::string& touched) {
  const DataFolder initial = dataFolder();
  const auto started = [this] {
    endProgram();
    run();
    endProgram();
    return dataFolder();
  };
  lead();
  const DataFolder before = started();
  restoreDataFolder(initial);
  lead();
  const FileCalls calls = callsOf(action);
  const DataFolder after = started();
  const size_t firstAfter = firstCallAfterTheCommitPoint(calls);
  EXPECT_LT(firstAfter, calls.size());

  // The books before the action: every file as before, but that a file the action
  // rewrites in a month the settings files still list may be as the action leaves it
  // (a posting, a month's closing figures: written before the settings file, they are
  // done again alike with the action); the settings files as before.
  const auto asBefore = [&](const DataFolder& books) {
    for (const std::string settings : {"lbfs", "lpfs", "gzfy", "gxfs"}) {
      const auto was = before.find(settings), is = books.find(settings);
      if ((was == before.end()) != (is == books.end()) || (is != books.end() && is->second != was->second))
        return false;
    }
    for (const auto& [name, bytes] : books) {
      const auto was = before.find(name), then = after.find(name);
      if (was == before.end()) return false;
      if (was->second != bytes && (then == after.end() || then->second != bytes)) return false;
    }
    return std::all_of(before.begin(), before.end(), [&](const auto& file) { return books.count(file.first) > 0; });
  };
  int withFilesAside = 0;
  // Every shard kills at every call and keeps the same distinct folders in the same
  // order; the starts, a folder's fields one by one, are then dealt out.
  size_t starts = 0;
  std::vector<DataFolder> tried;
  for (size_t k = firstAfter; k < calls.size(); ++k) {
    SCOPED_TRACE("killed at call " + std::to_string(k) + " of " + std::to_string(calls.size()));
    restoreDataFolder(initial);
    lead();
    killAtCall(k);
    EXPECT_THROW(action(), plat::Killed);
    plat::setFileCallFaultHook(nullptr);
    dialogs.dropPending();
    endProgram();
    if (!plat::fileExists(kCommitJournalPath)) continue;  // killed once it was removed
    const DataFolder killedWithJournal = dataFolder();
    // The start sees only the folder: a kill at a flush or a close leaves it as the
    // kill before did.
    if (std::find(tried.begin(), tried.end(), killedWithJournal) != tried.end()) continue;
    tried.push_back(killedWithJournal);
    const std::string journal = killedWithJournal.at("commit~");
    std::vector<JournalField> fields;
    try {
      fields = journalFields(journal);
    } catch (const std::out_of_range& e) {
      ADD_FAILURE() << "the journal as the action wrote it: " << e.what();
      continue;
    }
    EXPECT_EQ(fields.back().at + fields.back().size, journal.size()) << "the journal's fields end with it";
    DataFolder killedFiles = killedWithJournal;
    killedFiles.erase("commit~");
    const DataFolder& killed = killedFiles;

    // Each field damaged alone, by one bit of one byte: a number off by one (read on,
    // the journal goes astray past it), a text or mark in its middle byte.
    for (const JournalField& field : fields) {
      if (!shard.takes(starts++)) continue;
      SCOPED_TRACE("the journal's " + field.what + " damaged");
      restoreDataFolder(killedWithJournal);
      std::string damaged = journal;
      damaged[field.number ? field.at : field.at + field.size / 2] ^= 1;
      EXPECT_TRUE(plat::replaceFile(kCommitJournalPath, damaged));

      const size_t from = dialogs.shown().size();
      dialogs.answer(plat::vbOK);
      run();
      endProgram();
      EXPECT_EQ(dialogs.shown().size(), from + 1) << "one box";
      if (dialogs.shown().size() <= from) continue;
      DataFolder now = dataFolder();
      EXPECT_EQ(now["commit~.damaged"], damaged);
      const DataFolder setAside = takeAside(now);
      for (const auto& [name, bytes] : killed)
        EXPECT_TRUE(now.count(name) || setAside.count(name)) << name << " as the kill left it is deleted";
      const std::string& prompt = dialogs.shown().back().prompt;
      const std::string head = "程序上次停止前的最后一个操作未能完成，数据文件中可能只写入了它的一部分。\n";
      std::string names = "它涉及的文件：" + touched + "。";
      if (!field.stepsReadable) {
        // Damage among the steps can hide names or change one: the box lists the names
        // read, or says that none could be.
        names = touchedLine(prompt, head);
        EXPECT_TRUE(names == "它涉及的文件已无法读出。" || namesSomeFiles(names)) << names;
      }
      // The files gone aside, with the lines of the box that name them: those the
      // journal names as its action's, any other as maybe that.
      std::string named, others;
      for (const auto& [name, bytes] : setAside) {
        if (name == "commit~") continue;
        const auto left = killed.find(name);
        EXPECT_TRUE(left != killed.end() && left->second == bytes)
            << name << ".damaged is not " << name << " as the kill left it";
        const std::vector<std::string> read = namesListed(names);
        const bool itsOwn = std::find(read.begin(), read.end(), name) != read.end();
        (itsOwn ? named : others) += "“财务数据库\\" + name + "”另存为“财务数据库\\" + name + ".damaged”。\n";
      }
      if (!named.empty() || !others.empty()) ++withFilesAside;
      std::string aside;
      if (!named.empty())
        aside += "\n其中以下月份文件在其设置文件所记的最后一个账期之后，是这个操作未写完的部分，随它另存：\n" + named;
      if (!others.empty())
        aside += std::string(named.empty() ? "\n以下月份文件" : "以下月份文件也") +
                 "在其设置文件所记的最后一个账期之后，可能是这个操作未写完的部分，改名另存：\n" + others;
      if (!aside.empty()) aside += "程序按各设置文件所记的最后一个账期继续启动；这个操作如是结转至下月，请重新做一次。";
      EXPECT_EQ(prompt, head + names +
                            "\n请检查账簿，或用备份恢复数据。\n"
                            "该操作的记录另存为“财务数据库\\commit~.damaged”。" +
                            aside);
      const DataFolder& books = now;
      EXPECT_TRUE(books == after || asBefore(books))
          << "differs from before in" << differingFiles(books, before) << "; from after in"
          << differingFiles(books, after);
      if (books == after) continue;
      // Done again beside the files aside, the action gives the books it gives unkilled.
      lead();
      action();
      now = started();
      takeAside(now);
      EXPECT_EQ(differingFiles(now, after), "") << "the action done again";
    }
  }
  return withFilesAside;
}
