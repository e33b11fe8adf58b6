#include "shell/missing_month_files.h"

#include <algorithm>
#include <optional>

#include "common/helpers.h"
#include "data/counts.h"
#include "platform/files.h"
#include "shell/module_periods.h"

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

// The records a period record counts in one of its month files: the most that any of
// the file's counts names, as entries of its tables share records. The stored counts
// are taken, not ones made sound against the file: a missing file holds nothing.
template <class R>
int countedRecords(const R& period, const PeriodMonthFile<R>& file) {
  int records = period.*file.count - 1;
  for (std::int16_t R::*beside : file.countsBeside)
    if (beside != nullptr) records = std::max(records, period.*beside - 1);
  return std::max(records, 0);
}

}  // namespace

std::vector<MissingMonthFile> missingMonthFiles() {
  std::vector<MissingMonthFile> missing;
  // Books not started open no month file of any module.
  if (!latestPeriod(kAccountingPeriods)) return missing;
  forEachModulePeriods([&](const auto& module) {
    const auto period = latestPeriod(module);
    if (!period) return;
    for (const auto& file : module.monthFiles) {
      // A file whose entries the settings file does not count (CB, HG, CHB) cannot be
      // told from one never made.
      if (file.count == nullptr) continue;
      const int records = countedRecords(*period, file);
      if (records == 0 && !module.monthFilesAlwaysKept) continue;
      const std::string path = periodFileName(file.prefix, period->periodYear, period->periodMonth);
      if (!plat::fileExists(path)) missing.push_back({path, module.settingsPath, records});
    }
  });
  return missing;
}

std::string missingMonthFilesQuestion(const std::vector<MissingMonthFile>& missing) {
  std::string files;
  for (const MissingMonthFile& file : missing) {
    files += "“" + file.path + "”：" + file.countedIn;
    // The payroll's file holds its item settings from the month's start, before it
    // counts any record.
    files += file.records > 0 ? " 记有其中 " + std::to_string(file.records) + " 条记录。\n"
                              : std::string(" 记有这个月的工资，其中存有工资项目设置。\n");
  }
  const std::string these = missing.size() == 1 ? "这个文件" : "这些文件";
  return "以下数据文件不见了，但账簿中记有其中的记录：\n" + files + "请从备份中恢复" + these + "后再启动程序。\n\n" +
         "是否不恢复，继续启动？\n"
         "选“是”：程序继续启动，" + these + "建为空文件，其中的记录不再出现。\n"
         "选“否”：程序退出，不改动任何文件。";
}
