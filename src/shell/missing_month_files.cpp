#include "shell/missing_month_files.h"

#include <algorithm>
#include <optional>
#include <type_traits>

#include "common/helpers.h"
#include "data/counts.h"
#include "platform/files.h"
#include "shell/shell_files.h"
#include "shell/startup_recovery.h"

namespace {

// What the start reads of a module's settings file, as stored.
template <class R>
struct SettingsRead {
  long long size = -1;  // bytes; -1 when the file is missing
  long stored = 0;      // the count of periods in record 1
  long records = 0;     // whole records
  long periodsHeld = 0;  // up to the last record that holds a period
  // The latest period record, the one the start-up load selects by the sound count;
  // none when the file names no period.
  std::optional<R> latest;
};

template <class R>
SettingsRead<R> readSettings(const ModulePeriods<R>& module) {
  SettingsRead<R> read;
  read.size = plat::fileSize(module.settingsPath);
  if (read.size < 0) return read;
  plat::FileTable f;
  f.open(module.settingsFile, module.settingsPath, R::kLength);
  read.stored = f.get<R>(module.settingsFile, 1).*module.latestPeriodField;
  read.records = f.recordCount(module.settingsFile);
  read.periodsHeld = entriesHeld(f, module.settingsFile, module.periodsTable);
  const long latest = soundCount(f, module.settingsFile, module.periodsTable, read.stored);
  if (latest > 0) read.latest = f.get<R>(module.settingsFile, latest);
  return read;
}

// The module's latest period record, as readSettings gives it.
template <class R>
std::optional<R> latestPeriod(const ModulePeriods<R>& module) {
  return readSettings(module).latest;
}

// A month as one number, so that months compare and count across years.
long monthIndex(long year, long month) { return year * 12 + month; }
template <class R>
long monthIndex(const R& period) {
  return monthIndex(period.periodYear, period.periodMonth);
}

// A period no books can have had: before the first year they can start in, past the
// four digits 起用年月 takes, or a month outside the year. Only a damaged settings file
// names one.
template <class R>
bool namesNoMonth(const R& period) {
  return period.periodYear < kFirstStartYear || period.periodYear > 9999 || period.periodMonth < 1 ||
         period.periodMonth > 12;
}

constexpr const char* kRestoreAndStart = "请从备份中恢复这个文件后再启动程序。\n";

// What ending the start leaves: nothing changed, or nothing beyond that action.
const char* changesNothing(const plat::InterruptedCommit& journal) {
  return journal.completed ? "不再改动任何文件" : "不改动任何文件";
}

// A settings file as the start's boxes begin: its name and what it holds.
template <class R>
std::string settingsFileHead(const ModulePeriods<R>& module) {
  return std::string("设置文件“") + module.settingsPath + "”（" + module.settingsHold + "）";
}

// Whose month files a settings file names, as the boxes say it: the books' for lbfs,
// the module's for the others.
template <class R>
std::string whoseMonths(const ModulePeriods<R>& module) {
  return std::is_same_v<R, LbfsRecord> ? "账簿" : module.monthListCaption;
}

// How a settings file that gives no period falls short, as the box tells it after
// the file's name.
template <class R>
std::string noPeriodIn(const SettingsRead<R>& settings) {
  if (settings.size < 0) return "不见了";
  if (settings.size == 0) return "是空的";
  if (settings.size < R::kLength) return "只有 " + std::to_string(settings.size) + " 字节，不足一条记录";
  if (settings.periodsHeld > 0)
    return "记的账期数是 0，其中却有 " + std::to_string(settings.periodsHeld) + " 条账期记录";
  return "中没有账期记录";
}

// The first month file in the data folder that the settings file is needed for, ""
// when there is none: of any module for lbfs (without it no month of the books can
// be read), of its own module for the others.
template <class R>
std::string monthFileNeeding(const ModulePeriods<R>& module) {
  if constexpr (std::is_same_v<R, LbfsRecord>) return firstMonthFile();
  else return firstMonthFileOf(module);
}

// What cannot be read without a settings file's period records, as the boxes say it:
// the books for lbfs, the module's months for the others.
template <class R>
std::string unreadableMonths(const ModulePeriods<R>& module) {
  return whoseMonths(module) + (std::is_same_v<R, LbfsRecord> ? "" : "的各月");
}

// The box for a settings file that gives no period beside such a month file: what it
// holds, that what it is needed for cannot be read, and, for a module, how to start
// the module afresh without a copy (its month files out of the data folder first, as
// the start takes a module without them for one never used).
template <class R>
std::string settingsNeededBox(const ModulePeriods<R>& module, const SettingsRead<R>& settings,
                              const std::string& month) {
  constexpr bool books = std::is_same_v<R, LbfsRecord>;
  const std::string whose = whoseMonths(module);
  std::string box = settingsFileHead(module) + noPeriodIn(settings) + "，但数据文件夹中有" + whose + "的月份文件（“" +
                    month + "”等）。\n" + "没有这个文件中的账期记录，" + unreadableMonths(module) + "无法读出。\n" +
                    kRestoreAndStart;
  if (books) return box;
  std::string prefixes;
  for (const auto& file : module.monthFiles)
    if (file.prefix) prefixes += (prefixes.empty() ? "" : "、") + std::string(file.prefix);
  return box + "没有备份而要重新开始" + whose + "，须先将它的月份文件（文件名以 " + prefixes +
         " 开头）移出数据文件夹。\n";
}

// The newest month after the latest period in which the data folder holds month files
// of the module beyond what the program leaves there ahead of its periods (see
// PeriodMonthFile::monthsAhead), with those files of that month as stored paths; none
// when there is none. Files of 0 bytes hold nothing and do not count.
struct LaterMonth {
  int year = 0, month = 0;
  std::vector<std::string> paths;
};
template <class R>
std::optional<LaterMonth> monthFilesAfter(const ModulePeriods<R>& module, const R& latest) {
  const long last = monthIndex(latest);
  std::optional<LaterMonth> newest;
  for (const std::string& name : plat::folderEntries(kDataFolder)) {
    for (const auto& file : module.monthFiles) {
      if (file.prefix == nullptr) continue;
      const auto ym = monthOfFile(name, file.prefix);
      if (!ym) continue;
      const long at = monthIndex(ym->first, ym->second);
      if (at <= last || at - last <= file.monthsAhead) continue;
      if (newest && at < monthIndex(newest->year, newest->month)) continue;
      const std::string path = std::string(kDataFolder) + "\\" + name;
      if (plat::fileSize(path) <= 0) continue;
      if (!newest || at > monthIndex(newest->year, newest->month)) newest = LaterMonth{ym->first, ym->second, {}};
      newest->paths.push_back(path);
    }
  }
  return newest;
}

// "“财务数据库\CB2009.3”、“财务数据库\HG2009.3”"
std::string quotedPaths(const std::vector<std::string>& paths) {
  std::string list;
  for (const std::string& path : paths) list += (list.empty() ? "“" : "、“") + path + "”";
  return list;
}

// The box for a settings file behind the month files beside it: what it holds (facts
// the start sees, not how they came about), then a copy at least as new as the month
// files to restore it from, and `wayOut`, a way on without one where there is. Started
// on it, the module would go back to the periods it holds and write the later months
// anew.
template <class R>
std::string settingsBehindBox(const ModulePeriods<R>& module, const std::string& facts,
                              const std::string& wayOut = "") {
  const std::string whose = whoseMonths(module);
  return settingsFileHead(module) + facts + "。\n按这个文件启动，" + whose + "较新的月份将丢失或被改写。\n" +
         "请从备份中恢复这个文件后再启动程序，备份不能早于数据文件夹中" + whose + "的月份文件。\n" + wayOut;
}

// Why the module's books cannot be read, as its box tells it; "" when they can.
template <class R>
std::string settingsFault(const ModulePeriods<R>& module) {
  const SettingsRead<R> settings = readSettings(module);
  if (!settings.latest) {
    // Books never started and a module never used have no month file to need it.
    const std::string month = monthFileNeeding(module);
    return month.empty() ? "" : settingsNeededBox(module, settings, month);
  }
  const R& latest = *settings.latest;
  if (namesNoMonth(latest))
    return std::string("设置文件“") + module.settingsPath + "”已损坏：它记的最后一个账期是 " + monthText(latest) +
           "，账簿中不会有这个月份。\n" + kRestoreAndStart;
  if (settings.stored > settings.records)
    return settingsBehindBox(module, "记有 " + std::to_string(settings.stored) + " 个账期，但其中只有 " +
                                         std::to_string(settings.records) + " 条完整的记录");
  const auto later = monthFilesAfter(module, latest);
  if (!later) return "";
  const std::string whose = whoseMonths(module);
  const std::string month = monthText(later->year, later->month);
  const std::string facts = "记的最后一个账期是 " + monthText(latest) + "，而数据文件夹中" + whose + " " + month +
                            " 的月份文件存有数据：" + quotedPaths(later->paths);
  // The month right after the latest is the one a close or carry of the latest makes:
  // without those files the module is at its latest period, before that step.
  if (monthIndex(later->year, later->month) != monthIndex(latest) + 1) return settingsBehindBox(module, facts);
  const std::string these = later->paths.size() == 1 ? "这个文件" : "这些文件";
  return settingsBehindBox(module, facts,
                           "没有这样的备份，也可将 " + month + " 的" + these + "移出数据文件夹：" + whose + "将从 " +
                               monthText(latest) + " 开始，" + monthText(latest) + " 结转至下月须重新做一次。\n");
}

}  // namespace

template <class R>
std::vector<MissingMonthFile> missingMonthFiles(const ModulePeriods<R>& module, const R& period) {
  std::vector<MissingMonthFile> missing;
  const std::string settings = module.settingsPath;
  const auto path = [&](const char* prefix) { return periodFileName(prefix, period.periodYear, period.periodMonth); };
  for (const auto& file : module.monthFiles) {
    if (file.prefix == nullptr) continue;
    std::string counted;
    const int records = countedRecords(period, file);
    if (records > 0) {
      counted = settings + " 记有其中 " + std::to_string(records) + " 条记录";
    } else if (file.count != nullptr && module.monthFilesAlwaysKept) {
      // The payroll's file holds its item settings from the month's start, before it
      // counts any record.
      counted = settings + " 记有这个月，这个文件自月初起存有内容";
    } else if (file.keptWith != nullptr && period.*file.keptWith > 1) {
      // The file whose entries keep it: the one they are counted for.
      for (const auto& with : module.monthFiles)
        if (with.prefix && with.count == file.keptWith)
          counted = settings + " 记有“" + path(with.prefix) + "”中的 " + std::to_string(period.*file.keptWith - 1) +
                    " 条记录，这个文件与它们一同保存";
    }
    if (!counted.empty() && !plat::fileExists(path(file.prefix)))
      missing.push_back({path(file.prefix), file.holds, counted});
  }
  return missing;
}

template std::vector<MissingMonthFile> missingMonthFiles(const ModulePeriods<LbfsRecord>&, const LbfsRecord&);
template std::vector<MissingMonthFile> missingMonthFiles(const ModulePeriods<GzfyRecord>&, const GzfyRecord&);
template std::vector<MissingMonthFile> missingMonthFiles(const ModulePeriods<LpfsRecord>&, const LpfsRecord&);
template std::vector<MissingMonthFile> missingMonthFiles(const ModulePeriods<GxfsRecord>&, const GxfsRecord&);

std::string missingFilesList(const std::vector<MissingMonthFile>& missing) {
  std::string list = "以下数据文件不见了，但账簿中记有其中的内容：\n";
  for (const MissingMonthFile& file : missing)
    list += "“" + file.path + "”（" + file.holds + "）：" + file.counted + "。\n";
  return list;
}

std::string theseFiles(const std::vector<MissingMonthFile>& missing) {
  return missing.size() == 1 ? "这个文件" : "这些文件";
}

std::string unreadableBooks(const plat::InterruptedCommit& journal) {
  std::string box;
  forEachModulePeriods([&](const auto& module) {
    if (box.empty()) box = settingsFault(module);
  });
  if (box.empty()) return "";
  return box + completedJournalNote(journal) + "程序将退出，" + changesNothing(journal) + "。";
}

std::vector<MissingMonthFile> missingBooksFiles() {
  std::vector<MissingMonthFile> missing;
  // Books not started open no month file of any module, whatever periods the other
  // settings files name.
  if (!latestPeriod(kAccountingPeriods)) return missing;
  forEachModulePeriods([&](const auto& module) {
    if (const auto period = latestPeriod(module))
      for (MissingMonthFile& file : missingMonthFiles(module, *period)) missing.push_back(std::move(file));
  });
  return missing;
}

std::string missingMonthFilesQuestion(const std::vector<MissingMonthFile>& missing,
                                      const plat::InterruptedCommit& journal) {
  const std::string these = theseFiles(missing);
  return missingFilesList(missing) + "请从备份中恢复" + these + "后再启动程序。\n" + completedJournalNote(journal) +
         "\n是否不恢复，继续启动？\n"
         "选“是”：程序继续启动，" + these + "建为空文件，其中的记录不再出现。\n"
         "选“否”：程序退出，" + changesNothing(journal) + "。";
}

std::vector<std::string> monthFilesAfterTheBooks(const std::vector<std::string>& names) {
  std::vector<std::string> paths;
  forEachModulePeriods([&](const auto& module) {
    // A settings file or month file the disk does not answer for leaves the module's
    // files where they are: the start's own reading of them tells why, after the box
    // of the journal, which must come first.
    try {
      const auto latest = latestPeriod(module);
      if (!latest || namesNoMonth(*latest)) return;
      for (const std::string& name : names) {
        for (const auto& file : module.monthFiles) {
          const auto ym = file.prefix ? monthOfFile(name, file.prefix) : std::nullopt;
          const std::string path = std::string(kDataFolder) + "\\" + name;
          if (ym && monthIndex(ym->first, ym->second) > monthIndex(*latest) && plat::fileExists(path))
            paths.push_back(path);
        }
      }
    } catch (const plat::FileError&) {
    }
  });
  std::sort(paths.begin(), paths.end());  // as the folder lists them
  return paths;
}

std::string unreadableWithout(const std::string& path) {
  std::string what;
  forEachModulePeriods([&](const auto& module) {
    if (path != module.settingsPath) return;
    // One that is no data file ends the start as well, on its first read.
    try {
      if (settingsFault(module).empty()) return;
    } catch (const plat::FileError&) {
    }
    what = unreadableMonths(module);
  });
  return what;
}
