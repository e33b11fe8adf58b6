// The exit of the program: every data file closed, the month files that are still
// empty deleted, and the data folder of books that were never started removed.
#include "common/period_files.h"
#include "data/records.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shell/missing_month_files.h"
#include "shell/qor2.h"
#include "shell/shell_files.h"


namespace {
// Whether a statement layout holds anything but blanks and zeros; one not there holds
// nothing.
bool holdsAnything(const std::string& cbPath) {
  if (!plat::fileExists(cbPath)) return false;
  plat::FileTable f;
  constexpr int kLayout = 1;
  f.open(kLayout, cbPath, CbRecord::kLength);
  const long records = f.recordCount(kLayout);
  if (records == 0) return false;
  const std::string bytes = f.readRecords(kLayout, 1, records);
  return bytes.find_first_not_of(std::string("\0 ", 2)) != std::string::npos;
}
}  // namespace

void Qor2::cd80_Click() {
  Module1& m = m_;
  plat::FileTable& f = m.files;
  hideNotices();
  if (app().dialogs().msgBox("确实要退出吗？", plat::vbYesNo, "") != plat::vbYes) return;
  bq4.setText("");

  // A settings file that holds the module's password stays even when the module has
  // no data yet: deleting it would open the module without its password next time.
  const bool assetPassword =
      f.isOpen(kFileGzfy) && !plat::trim(f.get<GzfyRecord>(kFileGzfy, 1).password).empty();
  const bool inventoryPassword =
      f.isOpen(kFileLpfs) && !plat::trim(f.get<LpfsRecord>(kFileLpfs, 1).password).empty();

  // The open months' period records as stored: a month file they count entries in
  // stays even when it is empty (made anew after it went), and so do the files kept
  // with it. Under pre-processing the statements stay on the month before the chart's.
  const auto stored = [&f](auto none, int fileNo, int period) {
    return f.isOpen(fileNo) && period >= 1 ? f.get<decltype(none)>(fileNo, period) : none;
  };
  const LbfsRecord accountingMonth = stored(LbfsRecord{}, kFileLbfs, m.accountingPeriod);
  const LbfsRecord statementsMonth =
      m.preprocessingMode == -1 ? stored(LbfsRecord{}, kFileLbfs, m.accountingPeriod - 1) : accountingMonth;
  const GzfyRecord assetMonth = stored(GzfyRecord{}, kFileGzfy, m.assetPeriod);
  const LpfsRecord inventoryMonth = stored(LpfsRecord{}, kFileLpfs, m.inventoryPeriod);

  f.close(kFileZH);
  f.close(kFileCB);
  // Under pre-processing the open chart is the next month's, built by it.
  if (m.preprocessingMode == -1) plat::deleteFile(m.zhPath);
  for (int n : {kFilePZ, kFileLbfs, kFileGzfy, kFileGZC, kFileLpfs, kFileCHM, kFileCHD, kFileCHB,
                kFileHG, kFileGX, kFileGxfs})
    f.close(n);

  // Fixed assets. Their settings go with the last month file: beside other month
  // files they name the module's months.
  if (deleteUncountedMonthFile(m.gzcPath, {m.nextAssetCategory, m.nextAssetDepartment, m.nextAssetRecord,
                                           assetMonth.nextCategoryRecord, assetMonth.nextDepartmentRecord,
                                           assetMonth.nextAssetRecord}) &&
      m.latestAssetPeriod == 1 && !assetPassword && firstMonthFileOf(kAssetPeriods).empty())
    plat::deleteFile(kGzfyPath);
  // Accounting: at the exit a month without accounts loses its chart and statements too,
  // unless the statements hold a layout (the chart went and the start went on without
  // it): the layout is no empty file.
  deleteEmptyAccountingMonthFiles(m, accountingMonth);
  if (deleteUncountedMonthFile(m.zhPath, {m.nextAccountRecord, statementsMonth.nextAccountRecord}) &&
      !holdsAnything(m.cbPath))
    plat::deleteFile(m.cbPath);
  // Inventory.
  deleteEmptyInventoryMonthFiles(m, inventoryMonth);
  const bool noLists =
      m.nextInventoryCategory == 1 && m.nextIssuingDepartment == 1 && m.nextSellingDepartment == 1;
  if (noLists && m.nextItemRecord == 1 && m.nextDocumentLineRecord == 1 && m.latestInventoryPeriod == 1 &&
      !inventoryPassword && firstMonthFileOf(kInventoryPeriods).empty())
    plat::deleteFile(kLpfsPath);
  // Payroll files always stay.

  if (m.accountingYear == 0) removeUnstartedDataFolder();
  app().end();
}
