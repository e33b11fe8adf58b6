// The program-wide state: what crosses windows or lasts for the run, from the main
// window's start-up load to the end of the run (open files and their counters,
// periods, settings, unlock flags, and the one hand-over between windows). Each
// window keeps its own working rows and records. One object, owned by the program,
// passed to every window, so that each test starts from a fresh one.
#pragma once

#include <cstdint>
#include <string>

#include "data/records.h"
#include "platform/files.h"

// Fixed file numbers of the data files.
enum FileNo : int {
  kFileZH = 1, kFilePZ = 2, kFileLbfs = 3, kFileGzfy = 4, kFileGZC = 5, kFileCB = 6,
  kFileLpfs = 7, kFileCHM = 8, kFileCHD = 9, kFileScratch10 = 10, kFileHG = 11,
  kFileGX = 12, kFileGxfs = 13, kFileCHB = 14, kFileScratch15 = 15,
};

struct Module1 {
  // The open data files. (The folder and file checks are plain functions of the
  // platform layer, so no file-system object is kept here.)
  plat::FileTable files;

  std::int16_t commandCode = 0;

  // Selected period of each module, its record number in the settings file, and the
  // latest period.
  std::int16_t accountingYear = 0, accountingMonth = 0;
  std::int16_t assetYear = 0, assetMonth = 0;
  std::int16_t inventoryYear = 0, inventoryMonth = 0;
  std::int16_t payrollYear = 0, payrollMonth = 0;
  std::int16_t accountingPeriod = 0, assetPeriod = 0, inventoryPeriod = 0, payrollPeriod = 0;
  std::int16_t latestAccountingPeriod = 0, latestAssetPeriod = 0, latestInventoryPeriod = 0,
               latestPayrollPeriod = 0;

  // -1 while the module's selected period is not its latest.
  std::int16_t accountingHistoryMode = 0, assetHistoryMode = 0, inventoryHistoryMode = 0,
               payrollHistoryMode = 0;

  // Next-record counters of the open files (count + 1).
  std::int16_t nextAccountRecord = 1, nextVoucherRecord = 1, nextManagementUnit = 1,
               nextManagementItem = 1, nextAssetCategory = 1, nextAssetDepartment = 1,
               nextAssetRecord = 1, nextItemRecord = 1, nextDocumentLineRecord = 1,
               nextInventoryCategory = 1, nextIssuingDepartment = 1, nextSellingDepartment = 1,
               nextPayrollNode = 1, nextVoucherCategory = 1, nextCommonSummary = 2;

  // Paths of the open month files.
  std::string zhPath, pzPath, cbPath, hgPath, gzcPath, chmPath, chdPath, chbPath, gxPath;

  // Module unlock flags (-1 once the module password was given in this run), pre-
  // processing, pending flags.
  std::int16_t assetPasswordAccepted = 0, inventoryPasswordAccepted = 0,
               payrollPasswordAccepted = 0;
  std::int16_t preprocessingMode = 0;
  std::int16_t inventoryProcessingPending = 0, payrollComputationPending = 0;
  std::int16_t continuousMonthsMode = 0;  // 88 accounting, 66 inventory, else 0
  std::int16_t monthsAfterSelected = 0;

  // Settings.
  std::string companyName;  // first 16 characters of the stored name
  std::string entryPassword;  // 6 characters
  std::int16_t level1CodeLength = 4;
  std::int16_t browseYears = 10, accountingRetentionYears = 10, assetRetentionYears = 5,
               inventoryRetentionYears = 5, payrollRetentionYears = 5;

  // The account the ledger window's list hands to the comparison-table window, whose
  // sub-accounts that window tabulates (code as listed, name trimmed).
  struct AccountHandOver {
    std::string code, name;
  };
  AccountHandOver accountForComparison;
};
