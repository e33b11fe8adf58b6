// The four modules as the start-up load, the month lists and the history purge of
// the main window see them: the settings file that holds a module's period records
// (lbfs, gzfy, lpfs, gxfs), its selected period, month and history years in the
// program-wide state, and its month files.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "data/counts.h"
#include "data/module1.h"
#include "data/records.h"
#include "shell/menu_command.h"
#include "shell/shell_files.h"

// One of a module's month files: its name prefix and the count in the period record
// that goes to 0 when the purge deletes the file (none where the record has no count
// for it), and the record's counts of other entries that the file holds beside
// those (the fixed-asset categories and departments beside the cards). The exit
// keeps a counted month file while any of its counts counts an entry, and a file
// kept with another's entries (the statement layout with the chart's accounts) while
// keptWith counts one. What it holds, as the messages that name it tell. The months
// after the latest period the program can leave it in (monthsAhead): the next
// month's chart that pre-processing builds, voucher lines entered in advance; a
// month file of a later month that holds anything beyond these means the settings
// file is older than the month files.
template <class R>
struct PeriodMonthFile {
  const char* prefix;
  std::int16_t R::*count;
  std::array<std::int16_t R::*, 2> countsBeside{};
  const char* holds = "";
  std::int16_t R::*keptWith = nullptr;
  int monthsAhead = 0;
};
inline constexpr int kAnyMonthAhead = std::numeric_limits<int>::max();

// The records a period record counts in one of its month files, as stored: the most
// that any of the file's counts names, as entries of its tables share records.
template <class R>
int countedRecords(const R& period, const PeriodMonthFile<R>& file) {
  int records = file.count ? period.*file.count - 1 : 0;
  for (std::int16_t R::*beside : file.countsBeside)
    if (beside != nullptr) records = std::max(records, period.*beside - 1);
  return std::max(records, 0);
}

// A module whose period records are of type R.
template <class R>
struct ModulePeriods {
  MenuCommand monthListCommand;
  const char* monthListCaption;
  int settingsFile;
  const char* settingsPath;
  const char* settingsHold;  // what the settings file holds, as the start's box tells it
  CountedTable periodsTable;
  // In record 1: the count of periods, which the latest one is, and the password.
  std::int16_t R::*latestPeriodField;
  std::string R::*passwordField;
  std::int16_t Module1::*period;
  std::int16_t Module1::*latestPeriod;
  std::int16_t Module1::*year;  // the selected month's
  std::int16_t Module1::*retentionYears;
  // The first file's count is 0 once the period's files were purged.
  std::array<PeriodMonthFile<R>, 4> monthFiles;
  // The exit deletes none of the module's month files, counted or not (payroll).
  bool monthFilesAlwaysKept = false;

  // Period record j.
  R readPeriod(const Module1& m, int j) const { return m.files.get<R>(settingsFile, j); }
  bool purged(const R& record) const { return record.*monthFiles[0].count == 0; }
};

inline constexpr ModulePeriods<LbfsRecord> kAccountingPeriods{
    kCmdAccountingMonth, "会计账务管理", kFileLbfs, kLbfsPath, "单位名称、会计各月的账期与记数、凭证类别和密码",
    CountedTable::accountingPeriods, &LbfsRecord::settingValue, &LbfsRecord::password, &Module1::accountingPeriod,
    &Module1::latestAccountingPeriod, &Module1::accountingYear, &Module1::accountingRetentionYears,
    {{{"ZH", &LbfsRecord::nextAccountRecord, {}, "这个月的会计科目和余额", nullptr, 1},
      {"PZ", &LbfsRecord::nextVoucherRecord, {}, "这个月的记账凭证", nullptr, kAnyMonthAhead},
      {"CB", nullptr, {}, "这个月的资产负债表和损益表的项目与公式", &LbfsRecord::nextAccountRecord},
      {"HG", nullptr, {}, "这个月的应收应付管理单位和费用损益管理项目"}}}};
inline constexpr ModulePeriods<GzfyRecord> kAssetPeriods{
    kCmdAssetMonth, "固定资产管理", kFileGzfy, kGzfyPath, "固定资产各月的账期与记数和管理员密码",
    CountedTable::assetPeriods, &GzfyRecord::latestPeriod, &GzfyRecord::password, &Module1::assetPeriod,
    &Module1::latestAssetPeriod, &Module1::assetYear, &Module1::assetRetentionYears,
    {{{"GZC", &GzfyRecord::nextAssetRecord, {&GzfyRecord::nextCategoryRecord, &GzfyRecord::nextDepartmentRecord},
       "这个月的固定资产卡片、分类和使用部门"}}}};
inline constexpr ModulePeriods<LpfsRecord> kInventoryPeriods{
    kCmdInventoryMonth, "进销存管理", kFileLpfs, kLpfsPath, "进销存各月的账期与记数和管理员密码",
    CountedTable::inventoryPeriods, &LpfsRecord::latestPeriodOrPending, &LpfsRecord::password,
    &Module1::inventoryPeriod, &Module1::latestInventoryPeriod, &Module1::inventoryYear,
    &Module1::inventoryRetentionYears,
    {{{"CHM", &LpfsRecord::nextItemRecord, {}, "这个月的存货目录"},
      {"CHD", &LpfsRecord::nextLineRecord, {}, "这个月的出入库单据"},
      {"CHB", nullptr, {}, "这个月的存货分类和领用、销售部门"}}}};
inline constexpr ModulePeriods<GxfsRecord> kPayrollPeriods{
    kCmdPayrollMonth, "工资管理", kFileGxfs, kGxfsPath, "工资各月的账期与记数和管理员密码",
    CountedTable::payrollPeriods, &GxfsRecord::latestPeriodOrPending, &GxfsRecord::passwordOrSignature,
    &Module1::payrollPeriod, &Module1::latestPayrollPeriod, &Module1::payrollYear,
    &Module1::payrollRetentionYears,
    {{{"GX", &GxfsRecord::nextNodeRecord, {}, "这个月的工资和工资项目设置"}}},
    true};

// Calls visit with each module's ModulePeriods: accounting, fixed assets, inventory,
// payroll.
template <class Visit>
void forEachModulePeriods(Visit&& visit) {
  visit(kAccountingPeriods);
  visit(kAssetPeriods);
  visit(kInventoryPeriods);
  visit(kPayrollPeriods);
}
