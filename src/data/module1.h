// The program-wide state: every variable that the windows share, from the main
// window's start-up load to the end of the run. One object, owned by the program,
// passed to every window, so that each test starts from a fresh one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records.h"
#include "platform/files.h"

// Fixed file numbers of the data files.
enum FileNo : int {
  kFileZH = 1, kFilePZ = 2, kFileLbfs = 3, kFileGzfy = 4, kFileGZC = 5, kFileCB = 6,
  kFileLpfs = 7, kFileCHM = 8, kFileCHD = 9, kFileScratch10 = 10, kFileHG = 11,
  kFileGX = 12, kFileGxfs = 13, kFileCHB = 14, kFileScratch15 = 15,
};

// A work list indexed from 1 that grows as it is written, so no fixed capacity
// limits a month's data. Reading an index never written gives the empty value.
template <class T>
class WorkList {
 public:
  T& operator[](long i) {
    if (i < 0) i = 0;
    if (static_cast<size_t>(i) >= v_.size()) v_.resize(static_cast<size_t>(i) + 1);
    return v_[static_cast<size_t>(i)];
  }
  T at(long i) const {
    return (i >= 0 && static_cast<size_t>(i) < v_.size()) ? v_[static_cast<size_t>(i)] : T{};
  }
  void clear() { v_.clear(); }
  size_t size() const { return v_.size(); }

 private:
  std::vector<T> v_;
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

  // Chosen in one window for the next one.
  std::string selectedCode, selectedName, selectedParentName;
  double bookOpeningBalance = 0, bookOpeningCredit = 0;

  // Record buffers, one per record type; a second one for the second file of a type
  // during a carry or a compaction.
  LbfsRecord lbfsBuffer;
  ZhRecord zhBuffer;
  PzRecord pzBuffer, pzBuffer2;
  CbRecord cbBuffer;
  HgRecord hgBuffer;
  LpfsRecord lpfsBuffer;
  ChdRecord chdBuffer;
  ChbRecord chbBuffer;

  // Work lists, indexed from 1.
  WorkList<std::string> codeList, nameList, auxCodeList, auxNameList;
  WorkList<double> amountList1, amountList2, amountList3, amountList4, amountList5, amountList6;
  WorkList<double> auxAmountList1, auxAmountList2, auxAmountList3, auxAmountList4;
  WorkList<std::string> categoryList, managedAccountNames, summaryList;
  WorkList<std::int16_t> categoryLastNumbers;

  // Scratch loop counters.
  int scratchH = 0, scratchI = 0, scratchJ = 0, scratchK = 0, scratchL = 0;
};
