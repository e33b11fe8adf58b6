#include "shell/missing_month_files.h"

#include <optional>

#include "common/helpers.h"
#include "data/counts.h"
#include "platform/files.h"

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

std::string unreadableBooks() {
  const std::string restore = "\n请从备份中恢复这个文件后再启动程序。程序将退出，不改动任何文件。";
  if (!plat::fileExists(kLbfsPath)) {
    // Books never started have no month file; beside month files lbfs was taken away,
    // and made anew it would start the books afresh over them.
    const std::string month = firstMonthFile();
    if (month.empty()) return "";
    return std::string("设置文件“") + kLbfsPath + "”不见了，但数据文件夹中有账簿的月份文件（“" + month +
           "”等）。\n没有这个文件，账簿无法读出。" + restore;
  }
  std::string damaged;
  forEachModulePeriods([&](const auto& module) {
    const auto period = latestPeriod(module);
    if (!damaged.empty() || !period || !namesNoMonth(*period)) return;
    damaged = std::string("设置文件“") + module.settingsPath + "”已损坏：它记的最后一个账期是 " + monthText(*period) +
              "，账簿中不会有这个月份。" + restore;
  });
  return damaged;
}

std::vector<MissingMonthFile> missingBooksFiles() {
  std::vector<MissingMonthFile> missing;
  // Books not started open no month file of any module.
  if (!latestPeriod(kAccountingPeriods)) return missing;
  forEachModulePeriods([&](const auto& module) {
    if (const auto period = latestPeriod(module)) {
      for (MissingMonthFile& file : missingMonthFiles(module, *period)) missing.push_back(std::move(file));
      return;
    }
    // Without its settings file a module used before would start again at the
    // accounting month, its months left unlisted. A module never used has no month
    // file.
    if (plat::fileExists(module.settingsPath)) return;
    const std::string month = firstMonthFileOf(module);
    if (!month.empty())
      missing.push_back({module.settingsPath, module.settingsHold, "数据文件夹中有它记的月份文件“" + month + "”等"});
  });
  return missing;
}

std::string missingMonthFilesQuestion(const std::vector<MissingMonthFile>& missing) {
  const std::string these = theseFiles(missing);
  return missingFilesList(missing) + "请从备份中恢复" + these + "后再启动程序。\n\n" +
         "是否不恢复，继续启动？\n"
         "选“是”：程序继续启动，" + these + "建为空文件，其中的记录不再出现。\n"
         "选“否”：程序退出，不改动任何文件。";
}
