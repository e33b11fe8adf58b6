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

void deleteEmptyAccountingMonthFiles(const Module1& m) {
  if (m.nextVoucherRecord == 1) plat::deleteFile(m.pzPath);
  if (m.nextManagementItem == 1 && m.nextManagementUnit == 1) plat::deleteFile(m.hgPath);
}

void closeAccountingMonthFiles(Module1& m) {
  for (int n : {kFileZH, kFilePZ, kFileCB, kFileHG}) m.files.close(n);
  deleteEmptyAccountingMonthFiles(m);
}

void openInventoryPeriodFiles(Module1& m) {
  plat::FileTable& f = m.files;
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

void deleteEmptyInventoryMonthFiles(const Module1& m) {
  if (m.nextItemRecord == 1) plat::deleteFile(m.chmPath);
  if (m.nextDocumentLineRecord == 1) plat::deleteFile(m.chdPath);
  if (m.nextInventoryCategory == 1 && m.nextIssuingDepartment == 1 && m.nextSellingDepartment == 1)
    plat::deleteFile(m.chbPath);
}

void closeInventoryMonthFiles(Module1& m) {
  for (int n : {kFileCHM, kFileCHD, kFileCHB}) m.files.close(n);
  deleteEmptyInventoryMonthFiles(m);
}

std::int16_t openWalkedMonthFile(plat::FileTable& f, int fileNo, const std::string& path, int recordLength,
                                 CountedTable table, long storedNext) {
  f.close(fileNo);
  if (!plat::fileExists(path)) return 1;
  f.open(fileNo, path, recordLength);
  return soundNextRecord(f, fileNo, table, storedNext);
}
