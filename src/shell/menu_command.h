// The command codes that the main menu stores in commandCode before it shows a
// module window; the window's activation dispatches on them. The five codes above
// 1000 mark the second step of a password change, stored by the password frame once
// the old password matched.
#pragma once

#include <cstdint>

enum MenuCommand : std::int16_t {
  // Settings and help.
  kCmdUsageNotes = 155,
  kCmdHistoryYears = 156,
  kCmdEntryPassword = 153,
  kCmdAuditPassword = 154,
  kCmdEntryPasswordNew = 1153,
  kCmdAuditPasswordNew = 1154,

  // Accounting set-up.
  kCmdAccounts = 11,
  kCmdOpeningBalances = 13,
  kCmdJournalAccounts = 17,
  kCmdAccountManagement = 141,
  kCmdManagementUnits = 142,
  kCmdManagementItems = 143,
  kCmdVoucherCategories = 261,

  // Accounting months.
  kCmdPreprocessing = 263,
  kCmdMonthEndClose = 16,
  kCmdStepBack = 12,
  kCmdAccountingMonth = 46,

  // Vouchers.
  kCmdVouchers = 21,
  kCmdVoucherAudit = 22,
  kCmdVoucherBrowse = 35,
  kCmdCommonSummaries = 262,

  // Books and statements.
  kCmdLevel1Comparison = 31,
  kCmdDetailComparison = 32,
  kCmdLevel3Comparison = 33,
  kCmdAllComparison = 34,
  kCmdGeneralLedger = 42,
  kCmdDetailLedger = 44,
  kCmdJournal = 45,
  kCmdBalanceSheet = 361,
  kCmdIncomeStatement = 363,
  kCmdUnitSummary = 411,
  kCmdUnitLedger = 412,
  kCmdItemSummary = 413,
  kCmdItemLedger = 414,

  // Fixed assets.
  kCmdAssetPassword = 513,
  kCmdAssetCategories = 511,
  kCmdAssetDepartments = 512,
  kCmdAssetCarry = 515,
  kCmdAssetPasswordChange = 514,
  kCmdAssetPasswordNew = 1514,
  kCmdAssetMonth = 553,
  kCmdAssetAdd = 52,
  kCmdAssetEdit = 53,
  kCmdDepreciationDetail = 541,
  kCmdDepreciationByDepartment = 542,
  kCmdDepreciationByCategory = 543,
  kCmdFullyDepreciated = 544,
  kCmdAssetRegisterByDepartment = 551,
  kCmdAssetRegisterByCategory = 552,

  // Inventory.
  kCmdInventoryPassword = 614,
  kCmdItemCategories = 611,
  kCmdIssuingDepartments = 612,
  kCmdSellingDepartments = 613,
  kCmdInventoryCarry = 616,
  kCmdInventoryPasswordChange = 615,
  kCmdInventoryPasswordNew = 1615,
  kCmdInventoryMonth = 617,
  kCmdItemCatalogue = 62,
  kCmdInventoryDocuments = 631,
  kCmdDataProcessing = 632,
  kCmdInventoryDetail = 641,
  kCmdCategorySummary = 642,
  kCmdMonthSales = 643,
  kCmdYearSales = 693,
  kCmdMonthIssues = 647,
  kCmdYearIssues = 697,
  kCmdReceiptList = 644,
  kCmdSalesList = 645,
  kCmdIssueList = 648,
  kCmdStockLedger = 646,

  // Payroll.
  kCmdPayrollPassword = 71,
  kCmdPayrollStructure = 721,
  kCmdPayrollItems = 722,
  kCmdPayrollCarry = 733,
  kCmdPayrollPasswordChange = 735,
  kCmdPayrollPasswordNew = 1735,
  kCmdPayrollMonth = 734,
  kCmdPersonalData = 731,
  kCmdWageComputation = 732,
  kCmdWageTable1 = 741,
  kCmdWageTable2 = 742,
  kCmdWageTable3 = 743,
};
