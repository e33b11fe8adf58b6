/*
 * Opens and closes the accounting and inventory month files under fixed file numbers, with each
 * path built by periodFileName from the module's year and month. Closing reads the month's period
 * record, closes the numbers, then deletes a file only when no counter, whether held in memory or
 * stored, counts an entry in it. The checks throw plat::FileError with a message asking for a
 * restore from backup: a missing file whose stored counter names records, a file short of its
 * count, or one lacking its fixed leading records. Walked months are opened for reading without
 * any file being made or deleted.
 */
#include "common/period_files.h"

#include "common/helpers.h"
#include "data/counts.h"
#include "data/module1.h"
#include "data/records.h"
#include "platform/files.h"

void openAccountingMonthFiles(Module1& m) {
  m.zhPath = periodFileName("ZH", m.accountingYear, m.accountingMonth);
  m.pzPath = periodFileName("PZ", m.accountingYear, m.accountingMonth);
  m.cbPath = periodFileName("CB", m.accountingYear, m.accountingMonth);
  m.hgPath = periodFileName("HG", m.accountingYear, m.accountingMonth);
  m.files.open(kFileZH, m.zhPath, ZhRecord::kLength);
  m.files.open(kFilePZ, m.pzPath, PzRecord::kLength);
  m.files.open(kFileCB, m.cbPath, CbRecord::kLength);
  m.files.open(kFileHG, m.hgPath, HgRecord::kLength);
}

namespace {
[[noreturn]] void refuseCountFault(const std::string& path, const CountFault& fault) {
  // The message joins the counted entries, the fault found, and the request to restore from
  // backup.
  throw plat::FileError("无法打开“" + path + "”：账簿中记有其中的 " + countedEntries(fault.table, fault.counted) +
                        "，" + countFaultText(fault) + "，请从备份中恢复这个文件");
}
}  // namespace

void keptRecordsThere(const std::string& path, int recordLength, int keptRecords, const std::string& hold) {
  const long long size = plat::fileSize(path);
  // Part of a record after them loses none of them.
  if (keptRecordsShort(size, recordLength, keptRecords))
    throw plat::FileError("无法打开“" + path + "”：" + keptRecordsText(keptRecords, hold) + "，" +
                          keptRecordsFault(size, recordLength, keptRecords) +
                          "，请从备份中恢复这个文件");
}

bool countedMonthFileThere(const std::string& path, long storedNext, int recordLength, CountedTable table) {
  if (plat::fileExists(path)) {
    plat::FileTable f;
    constexpr int kChecked = 1;
    // The file is checked through its own FileTable under number 1, so no number of the module's
    // table is touched.
    f.open(kChecked, path, recordLength);
    if (const auto fault = countFault(f, kChecked, {{table, storedNext}})) refuseCountFault(path, *fault);
    return true;
  }
  // A storedNext of 0 or 1 counts no record, so a missing file just reads as absent; a storedNext
  // of 9 names 8 records and is refused.
  if (storedNext > 1)
    throw plat::FileError("无法打开“" + path + "”：文件不见了，但账簿中记有其中的 " + std::to_string(storedNext - 1) +
                          " 条记录，请从备份中恢复这个文件");
  return false;
}

bool deleteUncountedMonthFile(const std::string& path, std::initializer_list<long> nextRecords) {
  for (const long next : nextRecords)
    if (next > 1) return false;
  plat::deleteFile(path);
  return true;
}

void deleteEmptyAccountingMonthFiles(const Module1& m, const LbfsRecord& stored) {
  // The program's counter and the one stored in the period record are both consulted, since either
  // may count lines the other does not yet.
  deleteUncountedMonthFile(m.pzPath, {m.nextVoucherRecord, stored.nextVoucherRecord});
  // HG counts its units and items in its own record 1.
  deleteUncountedMonthFile(m.hgPath, {m.nextManagementItem, m.nextManagementUnit});
}

void closeAccountingMonthFiles(Module1& m) {
  // The period record is read while accountingPeriod still names the month being left; LBFS itself
  // is not among the numbers closed.
  const LbfsRecord stored = m.files.get<LbfsRecord>(kFileLbfs, m.accountingPeriod);
  for (int n : {kFileZH, kFilePZ, kFileCB, kFileHG}) m.files.close(n);
  deleteEmptyAccountingMonthFiles(m, stored);
}

void openInventoryPeriodFiles(Module1& m) {
  plat::FileTable& f = m.files;
  // The year and month come from the period record, not from the caller, so the paths follow
  // whatever the record holds.
  const LpfsRecord period = f.get<LpfsRecord>(kFileLpfs, m.inventoryPeriod);
  m.inventoryYear = period.periodYear;
  m.inventoryMonth = period.periodMonth;
  m.chmPath = periodFileName("CHM", m.inventoryYear, m.inventoryMonth);
  m.chdPath = periodFileName("CHD", m.inventoryYear, m.inventoryMonth);
  m.chbPath = periodFileName("CHB", m.inventoryYear, m.inventoryMonth);
  f.open(kFileCHM, m.chmPath, ChmRecord::kLength);
  f.open(kFileCHD, m.chdPath, ChdRecord::kLength);
  f.open(kFileCHB, m.chbPath, ChbRecord::kLength);
  loadInventoryCounters(m, period);
}

void deleteEmptyInventoryMonthFiles(const Module1& m, const LpfsRecord& stored) {
  deleteUncountedMonthFile(m.chmPath, {m.nextItemRecord, stored.nextItemRecord});
  deleteUncountedMonthFile(m.chdPath, {m.nextDocumentLineRecord, stored.nextLineRecord});
  // CHB counts its categories and departments in its own records.
  deleteUncountedMonthFile(m.chbPath, {m.nextInventoryCategory, m.nextIssuingDepartment, m.nextSellingDepartment});
}

void closeInventoryMonthFiles(Module1& m) {
  const LpfsRecord stored = m.files.get<LpfsRecord>(kFileLpfs, m.inventoryPeriod);
  for (int n : {kFileCHM, kFileCHD, kFileCHB}) m.files.close(n);
  // Deletion runs after the closes, so no file is deleted while its number still holds it open.
  deleteEmptyInventoryMonthFiles(m, stored);
}

std::int16_t openWalkedMonthFile(plat::FileTable& f, int fileNo, const std::string& path, int recordLength,
                                 CountedTable table, long storedNext) {
  // The number is closed first, so a month without its file leaves the number closed, as the walk
  // expects.
  f.close(fileNo);
  // 1 as the next record means the month has no records.
  if (!countedMonthFileThere(path, storedNext, recordLength, table)) return 1;
  f.open(fileNo, path, recordLength);
  return soundNextRecord(f, fileNo, table, storedNext);
}
