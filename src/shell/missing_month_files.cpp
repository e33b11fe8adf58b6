#include "shell/missing_month_files.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <type_traits>

#include "common/helpers.h"
#include "common/month_carry.h"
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
  long latestNo = 0;
  R first, second;  // records 1 and 2 (zeros past the end)
  R afterLatest;    // the record after the latest period's (zeros past the end)
};

template <class R>
SettingsRead<R> readSettings(const ModulePeriods<R>& module) {
  SettingsRead<R> read;
  read.size = plat::fileSize(module.settingsPath);
  if (read.size < 0) return read;
  plat::FileTable f;
  f.open(module.settingsFile, module.settingsPath, R::kLength);
  read.first = f.get<R>(module.settingsFile, 1);
  read.second = f.get<R>(module.settingsFile, 2);
  read.stored = read.first.*module.latestPeriodField;
  read.records = f.recordCount(module.settingsFile);
  read.periodsHeld = entriesHeld(f, module.settingsFile, module.periodsTable);
  const long latest = soundCount(f, module.settingsFile, module.periodsTable, read.stored);
  if (latest > 0) read.latest = f.get<R>(module.settingsFile, latest);
  read.latestNo = latest;
  read.afterLatest = f.get<R>(module.settingsFile, latest + 1);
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

// The module's month files in the data folder: each as a stored path with its month
// (monthIndex) and its kind.
template <class R>
struct FolderMonthFile {
  std::string path;
  long at;
  const PeriodMonthFile<R>* file;
};
template <class R>
std::vector<FolderMonthFile<R>> monthFilesInFolder(const ModulePeriods<R>& module) {
  std::vector<FolderMonthFile<R>> found;
  for (const std::string& name : plat::folderEntries(kDataFolder))
    for (const auto& file : module.monthFiles) {
      const auto ym = file.prefix ? monthOfFile(name, file.prefix) : std::nullopt;
      if (ym) found.push_back({std::string(kDataFolder) + "\\" + name, monthIndex(ym->first, ym->second), &file});
    }
  return found;
}

// The newest month after the latest period in which the data folder holds month files
// of the module beyond what the program leaves there ahead of its periods (see
// PeriodMonthFile::monthsAhead), with those files of that month as stored paths; none
// when there is none. Files of 0 bytes hold nothing and do not count.
struct LaterMonth {
  long at = 0;
  std::vector<std::string> paths;
};
template <class R>
std::optional<LaterMonth> monthFilesAfter(const std::vector<FolderMonthFile<R>>& files, const R& latest) {
  const long last = monthIndex(latest);
  std::optional<LaterMonth> newest;
  for (const FolderMonthFile<R>& f : files) {
    if (f.at <= last || f.at - last <= f.file->monthsAhead) continue;
    if (newest && f.at < newest->at) continue;
    if (plat::fileSize(f.path) <= 0) continue;
    if (!newest || f.at > newest->at) newest = LaterMonth{f.at, {}};
    newest->paths.push_back(f.path);
  }
  return newest;
}

// A month index as the boxes name it.
std::string monthTextAt(long at) {
  return monthText(static_cast<int>((at - 1) / 12), static_cast<int>((at - 1) % 12 + 1));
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

// The record a settings file that names a period always keeps beyond its period
// records, as the box tells its loss; "" when it holds it. lbfs: record 2 (the
// start-up load writes it before the books can have a period). lpfs and gxfs: record 2
// with the pending flag, which the program writes only once it sets the flag, so that
// only a record 2 cut within tells its loss. Started without it, the start would write
// it back blank. (Voucher categories and common summaries that lbfs counts beyond its
// records are asked of, as a month file's count is: see lbfsOwnCountsBeyond.)
struct KeptRecordCut {
  std::string facts;  // what the file holds
  std::string lost;   // the record that would be written blank, with what it holds
};
template <class R>
std::optional<KeptRecordCut> keptRecordCut(const SettingsRead<R>& settings) {
  const std::string whole = "只有 " + std::to_string(settings.records) + " 条完整的记录";
  if constexpr (std::is_same_v<R, LbfsRecord>) {
    if (settings.records < 2)
      return KeptRecordCut{whole + "，没有第 2 条记录", "第 2 条记录（审核密码、常用摘要数和科目代码长度）"};
  } else if constexpr (!std::is_same_v<R, GzfyRecord>) {
    if (settings.records < 2 && settings.size > R::kLength)
      return KeptRecordCut{whole + "，第 2 条记录已不完整",
                           std::string("第 2 条记录（") +
                               (std::is_same_v<R, LpfsRecord> ? "进销存数据处理" : "工资计算") + "的待处理标记）"};
  }
  return std::nullopt;
}

// The box for a settings file cut within a record it keeps: what it holds, that the
// start would write that record back blank, and, only where month files of the module
// stand after its latest period, that those later months would be lost or written
// over and the copy must not be older than them.
template <class R>
std::string keptRecordCutBox(const ModulePeriods<R>& module, const KeptRecordCut& cut, bool laterMonths) {
  const std::string whose = whoseMonths(module);
  return settingsFileHead(module) + cut.facts + "。\n按这个文件启动，" + cut.lost + "将被写为空白" +
         (laterMonths ? "，" + whose + "较新的月份将丢失或被改写" : "") + "。\n请从备份中恢复这个文件后再启动程序" +
         (laterMonths ? "，备份不能早于数据文件夹中" + whose + "的月份文件" : "") + "。\n";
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
  const auto later = monthFilesAfter(monthFilesInFolder(module), latest);
  if (const auto cut = keptRecordCut(settings)) return keptRecordCutBox(module, *cut, later.has_value());
  if (!later) return "";
  const std::string whose = whoseMonths(module);
  const std::string month = monthTextAt(later->at);
  const std::string facts = "记的最后一个账期是 " + monthText(latest) + "，而数据文件夹中" + whose + " " + month +
                            " 的月份文件存有数据：" + quotedPaths(later->paths);
  // The month right after the latest is the one a close or carry of the latest makes:
  // without those files the module is at its latest period, before that step.
  if (later->at != monthIndex(latest) + 1) return settingsBehindBox(module, facts);
  const std::string these = later->paths.size() == 1 ? "这个文件" : "这些文件";
  return settingsBehindBox(module, facts,
                           "没有这样的备份，也可将 " + month + " 的" + these + "移出数据文件夹：" + whose + "将从 " +
                               monthText(latest) + " 开始，" + monthText(latest) + " 结转至下月须重新做一次。\n");
}

}  // namespace

namespace {

// A month file made anew where the start goes on without the one that was there: empty,
// or, for a file kept whole beside the books (the payroll's, the statement layout), the
// records it keeps at fixed places, blank.
template <class R>
void makeMonthFileAnew(const PeriodMonthFile<R>& file, const std::string& path) {
  const auto blank = static_cast<size_t>(file.keptRecords) * static_cast<size_t>(file.recordLength);
  if (!plat::replaceFile(path, std::string(blank, '\0')))
    throw plat::fileError(plat::FileOp::Write, path, errno);
}

// Makes the file whole again where it lost records it keeps at fixed places: a part of
// a record after the whole ones completed with zeros, and the records up to those it
// keeps added blank, as the program reads records past a file's end.
template <class R>
void completeKeptRecords(plat::FileTable& f, int fileNo, const PeriodMonthFile<R>& file) {
  const long long size = plat::fileSize(f.path(fileNo));
  const long whole = f.recordCount(fileNo);
  const long records = std::max<long>(file.keptRecords, static_cast<long>((size + file.recordLength - 1) /
                                                                          file.recordLength));
  for (long r = whole + 1; r <= records; ++r) f.write(fileNo, r, f.read(fileNo, r));
}

// Makes the books count what the month file of period periodNo holds (made anew when
// gone, made whole where it lost records it keeps at fixed places): its period record's
// counts and its own (HG, CHB) become the entries it holds, so that nothing past them
// is written over and the start asks no more of it.
template <class R>
void countWhatTheFileHolds(const ModulePeriods<R>& module, int periodNo, const PeriodMonthFile<R>& file,
                           const std::string& path, bool gone, bool keptLost, bool ahead) {
  if (gone) makeMonthFileAnew(file, path);
  constexpr int kHeld = 1, kSettings = 2;
  plat::FileTable f;
  f.open(kHeld, path, file.recordLength);
  if (keptLost) completeKeptRecords(f, kHeld, file);
  countOwnEntries(f, kHeld, file.prefix);
  if (file.count == nullptr) return;
  f.open(kSettings, module.settingsPath, R::kLength);
  R period = f.get<R>(kSettings, periodNo);
  // Ahead of the latest period a count never written is one of none (see missingBooksFiles).
  for (const PeriodCountField<R>& field : periodCountFields(file))
    if (period.*field.next >= 1 || ahead)
      period.*field.next = nextRecordCounted(f, kHeld, field.table, std::max<long>(period.*field.next, 1));
  f.put(kSettings, periodNo, period);
}

}  // namespace

namespace {
// What the voucher file of the month after the latest holds, as the boxes name it.
constexpr const char* kAdvanceVouchersHold = "预先录入的下月记账凭证";
}  // namespace

template <class R>
std::vector<MissingMonthFile> missingMonthFiles(const ModulePeriods<R>& module, const R& period, int periodNo,
                                                bool ahead) {
  using Fault = MissingMonthFile::Fault;
  std::vector<MissingMonthFile> missing;
  const std::string settings = module.settingsPath;
  const auto path = [&](const char* prefix) { return periodFileName(prefix, period.periodYear, period.periodMonth); };
  const auto counting = [&](CountedTable table, long count) {
    return settings + " 记有其中 " + countedEntries(table, count);
  };
  for (const auto& file : module.monthFiles) {
    if (file.prefix == nullptr || (ahead && file.monthsAhead != kAnyMonthAhead)) continue;
    const std::string name = path(file.prefix);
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
    const long long size = plat::fileSize(name);
    // Whether the books keep the file with records at fixed places beyond any count,
    // and it lost some of them (not only part of a record after them).
    const bool kept = file.keptWith != nullptr ? !counted.empty() : (module.monthFilesAlwaysKept || size > 0);
    const bool keptShort = kept && keptRecordsShort(size, file.recordLength, file.keptRecords);
    const auto named = [&](std::string counts, std::string found, Fault fault, std::string countedIn = "") {
      const bool gone = fault == Fault::gone;
      const bool keptLost = !gone && !keptRecordsFault(size, file.recordLength, file.keptRecords).empty();
      // Settings kept at fixed places read as empty where yes writes them blank (made
      // anew, or completed where some were lost; part of a record after them is only
      // completed); a record 1 that keeps the file's own counts is counted anew.
      const bool blank = gone || keptShort;
      MissingMonthFile entry{name,
                             ahead ? kAdvanceVouchersHold : file.holds,
                             std::move(counts),
                             std::move(found),
                             {},
                             fault,
                             std::move(countedIn),
                             blank && file.keptRecords > 1 ? file.keptHold : "",
                             file.keptRecords};
      if (periodNo > 0)
        entry.countHeld = [&module, periodNo, file, name, gone, keptLost, ahead] {
          countWhatTheFileHolds(module, periodNo, file, name, gone, keptLost, ahead);
        };
      missing.push_back(std::move(entry));
    };
    if (size < 0) {
      if (!counted.empty()) named(counted, "", Fault::gone);
      continue;
    }
    // What the file keeps at fixed places beyond any count, lost from a file the books
    // keep (or only part of a record after them): named by what those records hold.
    const auto keptLost = [&] {
      const std::string lost = kept ? keptRecordsFault(size, file.recordLength, file.keptRecords) : "";
      if (!lost.empty())
        named(keptRecordsText(file.keptRecords, file.keptHold), lost, keptShort ? Fault::lost : Fault::partRecord);
    };
    // A statement layout keeps no count of its own.
    if (file.keptWith != nullptr) {
      keptLost();
      continue;
    }
    // Empty, a file the books count nothing in holds all it should (HG and CHB count
    // theirs in the file itself); the payroll's holds its item settings.
    if (size == 0 && records == 0) {
      if (module.monthFilesAlwaysKept) keptLost();
      continue;
    }
    plat::FileTable f;
    constexpr int kChecked = 1;
    f.open(kChecked, name, file.recordLength);
    const auto fault = countFault(f, kChecked, periodCounts(period, file));
    const Fault what = !fault             ? Fault::lost
                       : fault->past      ? Fault::past
                       : fault->beyondAny ? Fault::damagedCount
                                          : Fault::lost;
    // Records kept at fixed places that are lost come back only from a copy, whatever
    // the count says: the file is named by them unless its count finds records lost too.
    if (fault && (what == Fault::lost || !keptShort)) {
      named(counting(fault->table, fault->counted), countFaultText(*fault), what,
            what == Fault::lost ? "" : settings);
    } else if (const auto own = countFault(f, kChecked, ownCounts(f, kChecked, file.prefix));
               own && (!own->past || !keptShort)) {
      named("这个文件的第 1 条记录记有其中 " + countedEntries(own->table, own->counted), countFaultText(*own),
            own->past ? Fault::past : Fault::lost, own->past ? name : "");
    } else {
      keptLost();
    }
  }
  return missing;
}

template std::vector<MissingMonthFile> missingMonthFiles(const ModulePeriods<LbfsRecord>&, const LbfsRecord&, int, bool);
template std::vector<MissingMonthFile> missingMonthFiles(const ModulePeriods<GzfyRecord>&, const GzfyRecord&, int, bool);
template std::vector<MissingMonthFile> missingMonthFiles(const ModulePeriods<LpfsRecord>&, const LpfsRecord&, int, bool);
template std::vector<MissingMonthFile> missingMonthFiles(const ModulePeriods<GxfsRecord>&, const GxfsRecord&, int, bool);

namespace {
using Fault = MissingMonthFile::Fault;
bool gone(const MissingMonthFile& file) { return file.fault == Fault::gone; }
bool allGone(const std::vector<MissingMonthFile>& missing) {
  return std::all_of(missing.begin(), missing.end(), gone);
}
// Whether a file holds entries past a count it keeps itself (HG, CHB).
bool pastItsOwnCount(const MissingMonthFile& file) { return file.fault == Fault::past && file.countedIn == file.path; }
// Files that are to come back from a copy: gone, or lost records; where no yes can
// count or complete them, one holding entries past the count it keeps itself, or part
// of a record after the records it keeps.
bool toRestore(const MissingMonthFile& file, bool yesCounts) {
  return file.fault == Fault::gone || file.fault == Fault::lost ||
         (!yesCounts && (pastItsOwnCount(file) || file.fault == Fault::partRecord));
}
bool any(const std::vector<MissingMonthFile>& missing, Fault fault) {
  return std::any_of(missing.begin(), missing.end(), [fault](const MissingMonthFile& f) { return f.fault == fault; });
}
// "这个文件" for one, "这些文件" for several.
template <class List>
std::string theseFiles(const List& files) {
  return files.size() == 1 ? "这个文件" : "这些文件";
}
std::string quoted(const std::string& path) { return "“" + path + "”"; }
}  // namespace

std::string missingFilesList(const std::vector<MissingMonthFile>& missing, const std::string& then, bool yesCounts) {
  // Files gone alone are told as before; beside others each line says what it found.
  const bool onlyGone = allGone(missing);
  std::string list = onlyGone ? "以下数据文件不见了，但账簿中记有其中的内容：\n" : "以下数据文件与账簿中的记数不符：\n";
  for (const MissingMonthFile& file : missing) {
    list += "“" + file.path + "”（" + file.holds + "）：" + file.counted;
    if (!onlyGone) list += "，" + (gone(file) ? std::string("文件不见了") : file.found);
    list += "。\n";
  }
  // What to do, by what each file lacks.
  std::vector<std::string> restore;
  for (const MissingMonthFile& file : missing)
    if (toRestore(file, yesCounts)) restore.push_back(file.path);
  std::vector<std::string> advice;
  if (!restore.empty())
    advice.push_back("请从备份中恢复" + (restore.size() == missing.size() ? theseFiles(missing) : quotedPaths(restore)) +
                     "后再" + then + "。");
  for (const MissingMonthFile& file : missing) {
    if (file.fault == Fault::past && !toRestore(file, yesCounts)) {
      const bool own = pastItsOwnCount(file);
      std::string line = quoted(file.path) + "中的记录多于" +
                         (own ? std::string("它的第 1 条记录") : quoted(file.countedIn)) + "所记的数";
      if (!own) line += "，" + quoted(file.countedIn) + "可能是较旧的副本";
      if (yesCounts) line += "：不必恢复" + quoted(file.path) + "，选“是”，账簿将计入其中的全部记录。";
      else line += "：请从不早于" + quoted(file.path) + "的备份中恢复" + quoted(file.countedIn) + "后再" + then + "。";
      advice.push_back(line);
    } else if (file.fault == Fault::partRecord && yesCounts) {
      advice.push_back(quoted(file.path) + "的前 " + std::to_string(file.keptRecords) + " 条记录都完整：不必恢复" +
                       quoted(file.path) + "，选“是”，其后不完整的一条补为完整的记录。");
    } else if (file.fault == Fault::damagedCount) {
      advice.push_back(quoted(file.countedIn) + "所记的数超出了" + quoted(file.path) + "所能存有的，是" +
                       quoted(file.countedIn) + "中的记数已损坏：请从备份中恢复" + quoted(file.countedIn) + "后再" +
                       then + "。");
    }
  }
  for (size_t i = 0; i < advice.size(); ++i) list += (i ? "\n" : "") + advice[i];
  return list;
}

std::string unreadableBooks(const plat::InterruptedCommit& journal) {
  std::string box;
  forEachModulePeriods([&](const auto& module) {
    if (box.empty()) box = settingsFault(module);
  });
  if (box.empty()) return "";
  return box + completedJournalNote(journal) + "程序将退出，" + changesNothing(journal) + "。";
}

namespace {
// lbfs counting voucher categories (from record 1) or common summaries (from record 2)
// beyond the records it holds: named as a month file that does not hold what the books
// count, lbfs being both the file and the one that counts, so that yes goes on with
// what it holds rather than the start ending for a damaged count.
std::optional<MissingMonthFile> lbfsOwnCountsBeyond(const SettingsRead<LbfsRecord>& settings) {
  const long categories = settings.first.nextListRecord - 1;
  const long summaries = settings.second.nextListRecord - 2;
  std::string counted;
  if (categories > settings.records)
    counted = "这个文件的第 1 条记录记有其中 " + countedEntries(CountedTable::voucherCategories, categories);
  if (summaries + 1 > settings.records)
    counted += (counted.empty() ? "这个文件的" : "，") + std::string("第 2 条记录记有其中 ") +
               countedEntries(CountedTable::commonSummaries, summaries) + "（从第 2 条记录起）";
  if (counted.empty()) return std::nullopt;
  MissingMonthFile file;
  file.path = kLbfsPath;
  file.holds = kAccountingPeriods.settingsHold;
  file.counted = counted;
  file.found = "文件中只有 " + std::to_string(settings.records) + " 条完整的记录";
  file.fault = MissingMonthFile::Fault::lost;
  file.countHeld = [] {
    constexpr int kLbfs = 1;
    plat::FileTable f;
    f.open(kLbfs, kLbfsPath, LbfsRecord::kLength);
    const long records = f.recordCount(kLbfs);
    LbfsRecord first = f.get<LbfsRecord>(kLbfs, 1);
    if (first.nextListRecord - 1 > records) {
      first.nextListRecord = nextRecordHeld(f, kLbfs, CountedTable::voucherCategories);
      f.put(kLbfs, 1, first);
    }
    LbfsRecord second = f.get<LbfsRecord>(kLbfs, 2);
    if (second.nextListRecord - 1 > records) {
      // Record 1's company name shares the summaries' field: they start at record 2.
      second.nextListRecord = std::max<std::int16_t>(2, nextRecordHeld(f, kLbfs, CountedTable::commonSummaries));
      f.put(kLbfs, 2, second);
    }
  };
  return file;
}
}  // namespace

std::vector<MissingMonthFile> missingBooksFiles() {
  std::vector<MissingMonthFile> missing;
  // Books not started open no month file of any module, whatever periods the other
  // settings files name.
  const SettingsRead<LbfsRecord> lbfs = readSettings(kAccountingPeriods);
  if (!lbfs.latest) return missing;
  if (auto own = lbfsOwnCountsBeyond(lbfs)) missing.push_back(std::move(*own));
  forEachModulePeriods([&](const auto& module) {
    const auto settings = readSettings(module);
    if (settings.latest)
      for (MissingMonthFile& file : missingMonthFiles(module, *settings.latest, static_cast<int>(settings.latestNo)))
        missing.push_back(std::move(file));
  });
  // Voucher lines entered in advance: the month after the latest, counted in the
  // period record after the latest one (pre-processing and the close read them so,
  // a count never written as one of none: lines there are past it).
  LbfsRecord advance = lbfs.afterLatest;
  const CarriedMonth next = monthAfter(lbfs.latest->periodYear, lbfs.latest->periodMonth);
  advance.periodYear = next.year;
  advance.periodMonth = next.month;
  advance.nextVoucherRecord = std::max<std::int16_t>(advance.nextVoucherRecord, 1);
  for (MissingMonthFile& file :
       missingMonthFiles(kAccountingPeriods, advance, static_cast<int>(lbfs.latestNo + 1), true))
    missing.push_back(std::move(file));
  return missing;
}

std::string missingMonthFilesQuestion(const std::vector<MissingMonthFile>& missing,
                                      const plat::InterruptedCommit& journal) {
  const std::string these = theseFiles(missing);
  // A gone file that keeps records at fixed places is made anew with them blank.
  const bool goneKept = std::any_of(missing.begin(), missing.end(),
                                    [](const MissingMonthFile& f) { return gone(f) && !f.readsEmpty.empty(); });
  const std::string madeAnew = goneKept ? "重新建立" : "建为空文件";
  std::string yes;
  if (allGone(missing)) {
    yes = these + madeAnew + "，其中的记录不再出现";
  } else {
    yes = std::string("账簿从此按") + these + "现在存有的记录记数";
    if (any(missing, Fault::gone)) yes += "，不见了的" + madeAnew;
    if (any(missing, Fault::lost) || any(missing, Fault::damagedCount)) yes += "，其中没有的记录不再出现";
    if (any(missing, Fault::past)) yes += "，记数之后的记录也计入账簿";
  }
  for (const MissingMonthFile& file : missing) {
    if (gone(file) && !file.readsEmpty.empty())
      yes += "；" + quoted(file.path) + "建为 " + std::to_string(file.keptRecords) + " 条空白记录，其中的" +
             file.readsEmpty + "须重新设置";
    else if (!file.readsEmpty.empty())
      yes += "；" + quoted(file.path) + "缺少的记录补为空白记录，其中的" + file.readsEmpty + "读为空，须重新设置";
    else if (file.fault == Fault::partRecord)
      yes += "；" + quoted(file.path) + "最后不完整的一条记录补为完整的记录，缺少的部分为空白";
  }
  return missingFilesList(missing, "启动程序", true) + "\n" + completedJournalNote(journal) +
         "\n是否不恢复，继续启动？\n"
         "选“是”：程序继续启动，" + yes + "。\n"
         "选“否”：程序退出，" + changesNothing(journal) + "。";
}

void countWhatTheFilesHold(const std::vector<MissingMonthFile>& missing) {
  for (const MissingMonthFile& file : missing)
    if (file.countHeld) file.countHeld();
}

std::vector<std::string> monthFilesAfterTheBooks(const std::vector<std::string>& names, bool allNamesRead) {
  std::vector<std::string> paths;
  forEachModulePeriods([&]<class R>(const ModulePeriods<R>& module) {
    // A settings file or month file the disk does not answer for leaves the module's
    // files where they are: the start's own reading of them tells why, after the box
    // of the journal, which must come first.
    try {
      const auto latest = latestPeriod(module);
      if (!latest || namesNoMonth(*latest)) return;
      for (const std::string& name : names) {
        for (const auto& file : module.monthFiles) {
          // Voucher lines entered in advance are the books' beyond their latest month.
          if (file.monthsAhead == kAnyMonthAhead) continue;
          const auto ym = file.prefix ? monthOfFile(name, file.prefix) : std::nullopt;
          const std::string path = std::string(kDataFolder) + "\\" + name;
          if (ym && monthIndex(ym->first, ym->second) > monthIndex(*latest) && plat::fileExists(path))
            paths.push_back(path);
        }
      }
      // The month right after the latest is the one a close or carry was making or a
      // step back giving up: of the journal's own modules, or of every module where
      // the damage hid names, its files go too, named or not (a name the damage changed
      // hides one), those that hold data and those the action made but had not written
      // yet, the next month's chart among them; voucher lines entered in advance stay.
      const bool named =
          std::any_of(names.begin(), names.end(), [&](const std::string& name) { return isFileOf(module, name); });
      if (allNamesRead && !named) return;
      const long next = monthIndex(*latest) + 1;
      const auto files = monthFilesInFolder(module);
      if (const auto later = monthFilesAfter(files, *latest); !later || later->at == next)
        for (const FolderMonthFile<R>& f : files)
          if (f.at == next && (f.file->monthsAhead != kAnyMonthAhead || plat::fileSize(f.path) == 0))
            paths.push_back(f.path);
    } catch (const plat::FileError&) {
    }
  });
  std::sort(paths.begin(), paths.end());  // as the folder lists them
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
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
