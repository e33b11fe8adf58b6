#include "shell/startup_recovery.h"

#include <algorithm>
#include <functional>
#include <string>

#include "common/helpers.h"
#include "common/month_carry.h"
#include "data/counts.h"
#include "data/module1.h"
#include "data/records.h"
#include "platform/files.h"
#include "shell/missing_month_files.h"
#include "shell/shell_files.h"

namespace {

// A replacement writes its new file completely beside the old one and then renames
// it over the old one: a temporary file still there was never renamed, and the old
// file it was to replace is whole.
void removeInterruptedReplacements() {
  const std::string suffix = ".tmp~";
  for (const std::string& name : plat::listFolder(kDataFolder)) {
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      plat::deleteFile(std::string(kDataFolder) + "\\" + name);
  }
}

// Pre-processing builds the next month's ZH without naming the month in lbfs, and
// the exit removes it; a run that ended without its exit leaves it. The close writes
// the next month's ZH, CB and HG in the commit that names the month: a CB or HG of
// the month after the latest one is no leftover, and the start has refused books
// where one holds anything (lbfs is older than it) before this runs.
void removePreprocessedNextChart() {
  if (!plat::fileExists(kLbfsPath)) return;
  plat::FileTable f;
  f.open(kFileLbfs, kLbfsPath, LbfsRecord::kLength);
  const LbfsRecord first = f.get<LbfsRecord>(kFileLbfs, 1);
  const long latest = soundCount(f, kFileLbfs, CountedTable::accountingPeriods, first.settingValue);
  if (latest == 0) return;  // books not started: no month is the next one
  const LbfsRecord last = f.get<LbfsRecord>(kFileLbfs, latest);
  const auto [year, month] = monthAfter(last.periodYear, last.periodMonth);

  // The record after the latest names a month only when a step back gave that month
  // up (the step back blocks a second one until the next close); any other period
  // record beyond the latest means lbfs is not as the program leaves it, and then no
  // month file is touched.
  const bool steppedBack = first.reverseCarryBlocked == -1;
  const long records = f.recordCount(kFileLbfs);
  for (long r = 1; r <= records; ++r) {
    const LbfsRecord p = f.get<LbfsRecord>(kFileLbfs, r);
    if (r <= latest) {
      if (p.periodYear == year && p.periodMonth == month) return;
    } else if (p.periodYear != 0 && !(r == latest + 1 && steppedBack)) {
      return;
    }
  }
  f.close(kFileLbfs);
  plat::deleteFile(periodFileName("ZH", year, month));
}

}  // namespace

plat::InterruptedCommit finishLastAction(const RecoveryPrompts& prompts) {
  // The commit a kill interrupted after its journal was in place: it is whole in the
  // journal, and completing it may name the very month the start checks next.
  plat::InterruptedCommit journal = plat::finishInterruptedCommit();
  // Until its file is back no start can complete it; the books need not stay shut
  // for it, if the user would rather give the action up. Where the start ends without
  // that file anyway, giving up would only lose the action: it waits.
  if (journal.waiting()) {
    const std::string unreadable = unreadableWithout(journal.waitsFor);
    if (!unreadable.empty()) {
      prompts.tell(waitingJournalMessage(journal, unreadable));
      return journal;
    }
    if (!prompts.ask(waitingJournalQuestion(journal))) return journal;
    plat::giveUpWaitingJournal(journal);
  }
  // Told before anything else can fail, and kept aside only once the box is answered:
  // a start that ends or is killed before finds the journal under its own name again
  // and tells it again, rather than leaving it aside without a word. The month files
  // it names beyond the books' latest periods go with it: left in place they would
  // stand ahead of their settings file, and the start would end there each time.
  if (journal.damaged) {
    plat::putAsideWithJournal(journal, monthFilesAfterTheBooks(journal.files, journal.allNamesRead));
    prompts.tell(damagedJournalMessage(journal));
    plat::keepDamagedJournalAside(journal);
  }
  return journal;
}

void removeHalfDoneWork(const plat::InterruptedCommit& journal) {
  removeInterruptedReplacements();
  // A start that kept a damaged journal aside deletes no month file: the next month's
  // chart went aside with the journal's month where its action may have made it, and
  // stays otherwise, for the exit or the next start to remove.
  if (!journal.damaged) removePreprocessedNextChart();
}

namespace {
// The file names a journal was read for, as the boxes list them: "ZH2009.3、HG2009.3".
std::string journalFiles(const plat::InterruptedCommit& journal) {
  std::string files;
  for (const std::string& name : journal.files) files += (files.empty() ? "" : "、") + name;
  return files;
}
}  // namespace

std::string damagedJournalMessage(const plat::InterruptedCommit& journal) {
  const std::string files = journalFiles(journal);
  // The journal's damage may come after some of its writes in place: the files can
  // hold part of the action.
  std::string message = "程序上次停止前的最后一个操作未能完成，数据文件中可能只写入了它的一部分。\n" +
                        (files.empty() ? std::string("它涉及的文件已无法读出。") : "它涉及的文件：" + files + "。") +
                        "\n请检查账簿，或用备份恢复数据。\n该操作的记录另存为“" + journal.keptAs + "”。";
  if (journal.filesAside.empty()) return message;
  // A file the journal names is its action's; another of the month one after the
  // latest may be (a name the damage changed or hid), or may have been there before.
  std::string named, others;
  for (const plat::InterruptedCommit::FileAside& file : journal.filesAside) {
    const bool itsOwn =
        std::find(journal.files.begin(), journal.files.end(), plainName(file.path)) != journal.files.end();
    (itsOwn ? named : others) += "“" + file.path + "”另存为“" + file.keptAs + "”。\n";
  }
  if (!named.empty())
    message += "\n其中以下月份文件在其设置文件所记的最后一个账期之后，是这个操作未写完的部分，随它另存：\n" + named;
  if (!others.empty())
    message += std::string(named.empty() ? "\n" : "") + "以下月份文件" + (named.empty() ? "" : "也") +
               "在其设置文件所记的最后一个账期之后，可能是这个操作未写完的部分，改名另存：\n" + others;
  return message + "程序按各设置文件所记的最后一个账期继续启动；这个操作如是结转至下月，请重新做一次。";
}

namespace {
// The head of the start's boxes for a journal that waits: which file and why.
std::string waitingJournalHead(const plat::InterruptedCommit& journal) {
  return "程序上次停止前的最后一个操作已保存，但尚未全部写入数据文件：\n无法写入“" + journal.waitsFor + "”：" +
         journal.waitReason + "。\n";
}
}  // namespace

std::string waitingJournalMessage(const plat::InterruptedCommit& journal, const std::string& unreadable) {
  return waitingJournalHead(journal) + "没有这个文件，" + unreadable + "无法读出，放弃这个操作也不能继续启动。\n" +
         "请从备份中恢复这个文件：它恢复为完整的普通文件后，第一次启动将完成这个操作。\n程序将退出，不改动任何文件。";
}

std::string waitingJournalQuestion(const plat::InterruptedCommit& journal) {
  return waitingJournalHead(journal) +
         "这个文件恢复为完整的普通文件后（例如从备份中恢复），第一次启动将完成这个操作。\n\n"
         "是否现在放弃这个操作？\n"
         "选“是”：放弃它，程序继续启动；账簿中可能缺少这个操作，或只有它的一部分。\n"
         "选“否”：保留它，程序退出。";
}

std::string completedJournalNote(const plat::InterruptedCommit& journal) {
  if (!journal.completed) return "";
  return "程序上次停止前保存的最后一个操作已由本次启动完成，它涉及的文件：" + journalFiles(journal) + "。\n";
}
