// The files the books count entries in, found missing where the program opens a
// month: the start (each module's latest month, and the settings files the month
// files need), the step back and the month lists. The program never deletes such a
// file: one that is gone was taken away, and opening it would make it anew, empty,
// beside counts that still name its entries.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "shell/module_periods.h"

struct MissingMonthFile {
  std::string path;     // "财务数据库\ZH2009.3"
  std::string holds;    // what it holds: "这个月的会计科目和余额"
  std::string counted;  // where the books count it: "财务数据库\lbfs 记有其中 105 条记录"
  // What the file holds against that count: "" when it is gone, "文件是空的", "文件中只有
  // 52 条完整的记录", "文件中却有 6 条记录" (see countFaultText).
  std::string found;
  // Makes the books count what the file holds from now on (made anew when gone), where
  // the start goes on with it; empty where the month is only refused.
  std::function<void()> countHeld;
  // What the file lacks, which decides what the boxes advise: gone; lost records it
  // is counted or kept with (restore it); entries past its count (the count may be
  // the older); a count beyond anything the file could hold (the count is damaged);
  // nothing it keeps, but part of a record after those records (yes completes it).
  enum class Fault { gone, lost, past, damagedCount, partRecord };
  Fault fault = Fault::gone;
  // The file that holds the count of a file past it or damaged: a settings file, or
  // the file itself (HG and CHB, lbfs's own tables).
  std::string countedIn;
  // Where yes writes the records the file keeps at fixed places blank (completing a
  // file short of them, or making a gone one anew), what then reads as empty and must
  // be set again ("工资项目设置和所得税税率表"); "" otherwise.
  std::string readsEmpty;
  // The records the file keeps at fixed places where the books keep it (GX, CB beside
  // the chart's accounts, HG and CHB once they hold a byte), 0 otherwise.
  int keptRecords = 0;
};

// The month files of a module's period that do not hold what the books count in them,
// so that opening the month would read them as holding only what is left, or write
// over what they hold past their counts. Gone though the period record, as stored,
// counts entries in them: a file that any of its counts counts in, the payroll's file
// of every period (the exit never deletes it), and a file kept with another's entries
// (CB beside the chart's accounts). There, holding fewer whole records than a count of
// the period record or of their own record 1 (HG, CHB) names (emptied, cut at or
// within a record), or an entry past its table's count (a settings file put back
// from earlier in the month); the statement layout without a whole record beside the
// chart's accounts. A file of 0 bytes that the books count nothing in holds nothing;
// HG and CHB emptied cannot be told from ones never written. Makes nothing. With the
// period's number (the start), each file named can make the books count what it
// holds (MissingMonthFile::countHeld). Throws FileError as plat::fileExists when what
// stands under a name is no data file. With `ahead`, the period is the month after the
// latest and only the files the program keeps ahead of the latest period with counts
// of their own are looked at (the voucher lines entered in advance); Yes then writes
// their counts even where none was written.
template <class R>
std::vector<MissingMonthFile> missingMonthFiles(const ModulePeriods<R>& module, const R& period, int periodNo = 0,
                                                bool ahead = false);

// A month as the boxes name it: "2009年3月".
inline std::string monthText(int year, int month) {
  return std::to_string(year) + "年" + std::to_string(month) + "月";
}
// A period's month as the boxes name it.
template <class R>
std::string monthText(const R& period) {
  return monthText(period.periodYear, period.periodMonth);
}

// "以下数据文件不见了，但账簿中记有其中的内容：" and a line for each file with what it
// holds and where the books count it; beside files that are there, "以下数据文件与账簿中
// 的记数不符：" and each line also says what the file holds against its count. Then what
// to do before `then` ("启动程序", "选这个月"), by each file's fault: the files that lost
// records restored from a copy; of a file holding entries past its count, that its
// count may be the older and, where yes goes on (`yesCounts`), that yes counts them
// all, or else that the file holding the count is to be restored from a copy not older;
// of a count beyond anything its file could hold, the file holding it to be restored.
std::string missingFilesList(const std::vector<MissingMonthFile>& missing, const std::string& then,
                             bool yesCounts = false);

// The first month file of the module in the data folder, as a stored path; "" when
// there is none.
template <class R>
std::string firstMonthFileOf(const ModulePeriods<R>& module) {
  return firstMonthFile([&](const std::string& name) {
    for (const auto& file : module.monthFiles)
      if (file.prefix && isMonthFileOf(name, file.prefix)) return true;
    return false;
  });
}

// What ends the start before anything is written or removed, as the box tells it; ""
// when nothing does. A settings file that gives no period (missing, empty, shorter
// than one record, holding no period record, or counting none) beside month files it
// is needed for: lbfs beside month files of any module, gzfy, lpfs and gxfs beside
// their own module's. Made anew it would start the books or the module afresh over
// them. A settings file whose latest period record names no month the books can have
// had (a year before the first the books can start in or past four digits, a month
// outside 1 to 12): the file is damaged. A settings file behind its month files:
// counting more periods than the whole records it holds (cut short), or whose latest
// period is older than a month file of its module (an older copy; the program's own
// files ahead of the latest period do not count, see PeriodMonthFile::monthsAhead).
// Started on it, the module would go back to the months it holds and write the later
// ones anew. Its box states what the start found, not how it came about, and where
// the later month is the one right after the latest period, that with that month's
// files out of the data folder the module starts at its latest period, to carry it
// again. Month files of 0 bytes hold nothing and need no settings file. The box says
// what the start has written before it (the journal it completed).
std::string unreadableBooks(const plat::InterruptedCommit& journal);

// The month files among a journal's file names (plain names, "ZH2009.4") that stand in
// the data folder in a month after the latest period their module's settings file
// names, and, named or not, the month files of the month right after its latest period
// of each module the names name (of every module where not all names could be read:
// allNamesRead false), as stored paths in name order: with the journal lost they are
// the half-written part of its action (the next month a close or carry was making, the
// month a step back was giving up), which the books as their settings files give them
// never had. Those of that month are the files that hold data and those of 0 bytes the
// action made but had not written, the next month's chart that pre-processing builds
// among them; voucher files that hold lines entered in advance are the books' and are
// never among them. A module the names do not name keeps its files: a settings file
// behind them is told by its own box. None of a module whose settings file gives no
// period or cannot be read.
std::vector<std::string> monthFilesAfterTheBooks(const std::vector<std::string>& names, bool allNamesRead);

// What the start cannot read while this file (a stored path) is as it is, as the
// boxes say it ("账簿", "固定资产管理的各月"): the books or the module whose settings file
// it is, when that ends the start (see unreadableBooks); "" for any other file.
std::string unreadableWithout(const std::string& path);

// What the start finds missing or not holding what the books count: the month files of
// each module's latest period (the ones the start-up load opens), and the voucher file
// of the month entered in advance, which pre-processing and the close open with the
// count lbfs keeps of it. None while the books are not started.
std::vector<MissingMonthFile> missingBooksFiles();

// What the start asks of such files: each file with what it holds and where the books
// count it, to restore them from a copy, what the start has written before it asks
// (the journal it completed), and whether to go on with what they hold, gone ones
// made empty (yes), or end (no).
std::string missingMonthFilesQuestion(const std::vector<MissingMonthFile>& missing,
                                      const plat::InterruptedCommit& journal);
// After yes: the books count what each file holds from now on (countHeld), so that the
// start does not ask again.
void countWhatTheFilesHold(const std::vector<MissingMonthFile>& missing);
