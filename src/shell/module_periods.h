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
#include <vector>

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
// keptWith counts one. Its record length and the tables its counts count (HG and CHB
// keep theirs in their own record 1, see ownCounts). What it holds, as the messages
// that name it tell. The months
// after the latest period the program can leave it in (monthsAhead): the next
// month's chart that pre-processing builds, voucher lines entered in advance; a
// month file of a later month that holds anything beyond these means the settings
// file is older than the month files.
template <class R>
struct PeriodMonthFile {
  const char* prefix;
  int recordLength;
  std::int16_t R::*count;
  std::array<std::int16_t R::*, 2> countsBeside{};
  // The tables that count and countsBeside count, in their order.
  std::array<CountedTable, 3> tables{};
  const char* holds = "";
  std::int16_t R::*keptWith = nullptr;
  int monthsAhead = 0;
  // The records the program keeps in the file at fixed places from its first write
  // on, beyond any count, and what they hold: GX's item slots (the payroll items'
  // settings and the tax table), CB's statement layout, the record 1 of HG and CHB
  // with their own counts. Where the file is kept (GX always, CB beside the chart's
  // accounts, HG and CHB once they hold a byte), fewer whole records than these, or
  // part of a record after the whole ones, means it lost some of them.
  int keptRecords = 0;
  const char* keptHold = "";
};
inline constexpr int kAnyMonthAhead = std::numeric_limits<int>::max();

// The fields of a period record that count one of its month files, each with its
// table; none for a file that keeps its own (HG, CHB) or none.
template <class R>
struct PeriodCountField {
  std::int16_t R::*next;
  CountedTable table;
};
template <class R>
std::vector<PeriodCountField<R>> periodCountFields(const PeriodMonthFile<R>& file) {
  std::vector<PeriodCountField<R>> fields;
  if (file.count) fields.push_back({file.count, file.tables[0]});
  for (size_t i = 0; i < file.countsBeside.size(); ++i)
    if (file.countsBeside[i] != nullptr) fields.push_back({file.countsBeside[i], file.tables[i + 1]});
  return fields;
}

// The counts a period record keeps of one of its month files, as stored.
template <class R>
std::vector<StoredCount> periodCounts(const R& period, const PeriodMonthFile<R>& file) {
  std::vector<StoredCount> counts;
  for (const PeriodCountField<R>& field : periodCountFields(file)) counts.push_back({field.table, period.*field.next});
  return counts;
}

// The records a period record counts in one of its month files, as stored: the most
// that any of the file's counts names, as entries of its tables share records.
template <class R>
int countedRecords(const R& period, const PeriodMonthFile<R>& file) {
  long records = 0;
  for (const StoredCount& c : periodCounts(period, file)) records = std::max(records, c.storedNext - 1);
  return static_cast<int>(records);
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
    {{{.prefix = "ZH", .recordLength = ZhRecord::kLength, .count = &LbfsRecord::nextAccountRecord,
       .tables = {CountedTable::accounts}, .holds = "这个月的会计科目和余额", .monthsAhead = 1},
      {.prefix = "PZ", .recordLength = PzRecord::kLength, .count = &LbfsRecord::nextVoucherRecord,
       .tables = {CountedTable::voucherLines}, .holds = "这个月的记账凭证", .monthsAhead = kAnyMonthAhead},
      {.prefix = "CB", .recordLength = CbRecord::kLength, .count = nullptr,
       .holds = "这个月的资产负债表和损益表的项目与公式", .keptWith = &LbfsRecord::nextAccountRecord,
       .keptRecords = kStatementLayoutRecords, .keptHold = "资产负债表和损益表的项目与公式"},
      {.prefix = "HG", .recordLength = HgRecord::kLength, .count = nullptr,
       .holds = "这个月的应收应付管理单位和费用损益管理项目", .keptRecords = 1,
       .keptHold = "应收应付管理单位和费用损益管理项目的记数"}}}};
inline constexpr ModulePeriods<GzfyRecord> kAssetPeriods{
    kCmdAssetMonth, "固定资产管理", kFileGzfy, kGzfyPath, "固定资产各月的账期与记数和管理员密码",
    CountedTable::assetPeriods, &GzfyRecord::latestPeriod, &GzfyRecord::password, &Module1::assetPeriod,
    &Module1::latestAssetPeriod, &Module1::assetYear, &Module1::assetRetentionYears,
    {{{.prefix = "GZC", .recordLength = GzcRecord::kLength, .count = &GzfyRecord::nextAssetRecord,
       .countsBeside = {&GzfyRecord::nextCategoryRecord, &GzfyRecord::nextDepartmentRecord},
       .tables = {CountedTable::assetCards, CountedTable::assetCategories, CountedTable::assetDepartments},
       .holds = "这个月的固定资产卡片、分类和使用部门"}}}};
inline constexpr ModulePeriods<LpfsRecord> kInventoryPeriods{
    kCmdInventoryMonth, "进销存管理", kFileLpfs, kLpfsPath, "进销存各月的账期与记数和管理员密码",
    CountedTable::inventoryPeriods, &LpfsRecord::latestPeriodOrPending, &LpfsRecord::password,
    &Module1::inventoryPeriod, &Module1::latestInventoryPeriod, &Module1::inventoryYear,
    &Module1::inventoryRetentionYears,
    {{{.prefix = "CHM", .recordLength = ChmRecord::kLength, .count = &LpfsRecord::nextItemRecord,
       .tables = {CountedTable::catalogueItems}, .holds = "这个月的存货目录"},
      {.prefix = "CHD", .recordLength = ChdRecord::kLength, .count = &LpfsRecord::nextLineRecord,
       .tables = {CountedTable::documentLines}, .holds = "这个月的出入库单据"},
      {.prefix = "CHB", .recordLength = ChbRecord::kLength, .count = nullptr,
       .holds = "这个月的存货分类和领用、销售部门", .keptRecords = 1,
       .keptHold = "存货分类和领用、销售部门的记数"}}}};
inline constexpr ModulePeriods<GxfsRecord> kPayrollPeriods{
    kCmdPayrollMonth, "工资管理", kFileGxfs, kGxfsPath, "工资各月的账期与记数和管理员密码",
    CountedTable::payrollPeriods, &GxfsRecord::latestPeriodOrPending, &GxfsRecord::passwordOrSignature,
    &Module1::payrollPeriod, &Module1::latestPayrollPeriod, &Module1::payrollYear,
    &Module1::payrollRetentionYears,
    {{{.prefix = "GX", .recordLength = GxRecord::kLength, .count = &GxfsRecord::nextNodeRecord,
       .tables = {CountedTable::payrollNodes}, .holds = "这个月的工资和工资项目设置", .keptRecords = kGxSlotCount,
       .keptHold = kGxSlotsHold}}},
    true};

// Calls visit with each module's ModulePeriods: accounting, fixed assets, inventory,
// payroll.
// Whether a file of this plain name is one of the module's: its settings file or one of
// its month files ("ZH2009.3").
template <class R>
bool isFileOf(const ModulePeriods<R>& module, const std::string& name) {
  if (name == plainName(module.settingsPath)) return true;
  return std::any_of(module.monthFiles.begin(), module.monthFiles.end(),
                     [&](const PeriodMonthFile<R>& file) { return file.prefix && isMonthFileOf(name, file.prefix); });
}

template <class Visit>
void forEachModulePeriods(Visit&& visit) {
  visit(kAccountingPeriods);
  visit(kAssetPeriods);
  visit(kInventoryPeriods);
  visit(kPayrollPeriods);
}
