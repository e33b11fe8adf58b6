#include "shell/missing_month_files.h"

#include <optional>
#include <type_traits>

#include "common/helpers.h"
#include "data/counts.h"
#include "platform/files.h"
#include "shell/startup_recovery.h"

namespace {

// The module's latest period record, the one the start-up load selects, as stored;
// none when the settings file is missing or names no period.
template <class R>
std::optional<R> latestPeriod(const ModulePeriods<R>& module) {
  if (!plat::fileExists(module.settingsPath)) return std::nullopt;
  plat::FileTable f;
  f.open(module.settingsFile, module.settingsPath, R::kLength);
  const R first = f.get<R>(module.settingsFile, 1);
  const long latest = soundCount(f, module.settingsFile, module.periodsTable, first.*module.latestPeriodField);
  if (latest == 0) return std::nullopt;
  return f.get<R>(module.settingsFile, latest);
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

// How a settings file that gives no period falls short, as the box tells it after
// the file's name.
template <class R>
std::string noPeriodIn(const ModulePeriods<R>& module) {
  const long long size = plat::fileSize(module.settingsPath);
  if (size < 0) return "不见了";
  if (size == 0) return "是空的";
  if (size < R::kLength) return "只有 " + std::to_string(size) + " 字节，不足一条记录";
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

// The box for a settings file that gives no period beside such a month file: what it
// holds, that what it is needed for cannot be read, and, for a module, how to start
// the module afresh without a copy (its month files out of the data folder first, as
// the start takes a module without them for one never used).
template <class R>
std::string settingsNeededBox(const ModulePeriods<R>& module, const std::string& month) {
  constexpr bool books = std::is_same_v<R, LbfsRecord>;
  const std::string whose = books ? "账簿" : module.monthListCaption;
  std::string box = std::string("设置文件“") + module.settingsPath + "”（" + module.settingsHold + "）" +
                    noPeriodIn(module) + "，但数据文件夹中有" + whose + "的月份文件（“" + month + "”等）。\n" +
                    "没有这个文件中的账期记录，" + whose + (books ? "" : "的各月") + "无法读出。\n" + kRestoreAndStart;
  if (books) return box;
  std::string prefixes;
  for (const auto& file : module.monthFiles)
    if (file.prefix) prefixes += (prefixes.empty() ? "" : "、") + std::string(file.prefix);
  return box + "没有备份而要重新开始" + whose + "，须先将它的月份文件（文件名以 " + prefixes +
         " 开头）移出数据文件夹。\n";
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
    if (!box.empty()) return;
    const auto period = latestPeriod(module);
    if (!period) {
      // Books never started and a module never used have no month file to need it.
      const std::string month = monthFileNeeding(module);
      if (!month.empty()) box = settingsNeededBox(module, month);
    } else if (namesNoMonth(*period)) {
      box = std::string("设置文件“") + module.settingsPath + "”已损坏：它记的最后一个账期是 " + monthText(*period) +
            "，账簿中不会有这个月份。\n" + kRestoreAndStart;
    }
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
