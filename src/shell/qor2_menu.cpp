// The main menu: the command table with each entry's conditions, and the handler
// that every entry opening a window, a frame or a month list goes through.
#include <string_view>

#include "platform/dialogs.h"
#include "shell/qor2.h"

namespace {

// Conditions of the command table.
enum Condition : unsigned {
  // Each bit is one test in conditionsHold, and a row's conditions word is the OR of the bits it
  // needs. The entry runs only when every test passes. kStarted fails while booksState is 99,
  // which Form_Load sets when the accounting period count in lbfs is zero.
  kStarted = 1u << 0,           // the books are started
  kNoPreprocessing = 1u << 1,   // preprocessingMode is not -1
  kLatestAccounting = 1u << 2,  // accountingHistoryMode is not -1
  kAccountsExist = 1u << 3,     // nextAccountRecord > 1
  kVouchersExist = 1u << 4,     // nextVoucherRecord > 1
  // This holds only when assetPasswordAccepted is exactly -1. Any other value fails, including the
  // 0 that Form_Load sets. The inventory and payroll bits work the same way.
  kAssetsUnlocked = 1u << 5,
  // This fails while assetHistoryMode is -1, which switchAssetMonth sets for any period but the
  // latest.
  kLatestAsset = 1u << 6,
  kInventoryUnlocked = 1u << 7,
  kLatestInventory = 1u << 8,
  kPayrollUnlocked = 1u << 9,
  kLatestPayroll = 1u << 10,
  kCodeLength = 1u << 11,         // level1CodeLength is not 0
  // This needs the first period while it is the latest, or an early period of the starting year;
  // conditionsHold works this out.
  kOpeningBalanceMonth = 1u << 12,  // a month that takes opening balances
  kItemsExist = 1u << 13,         // nextItemRecord > 1
  kPayrollPeriod = 1u << 14,      // payrollPeriod is not 0
  kAfterFirstPeriod = 1u << 15,   // accountingPeriod > 1
};

// These notices go into wz1 when a row's notice is Processing or Computation and the matching
// pending value is nonzero. That value comes from record 2 of lpfs or gxfs.
constexpr const char* kProcessingPending = " 未进行“数据处理”！";
constexpr const char* kComputationPending = " 未进行“工资计算”！";

}  // namespace

// runControl matches control against a control name. Code is stored in commandCode or passed on,
// and action picks the branch in runCommand. Target is used only by Window and Preprocessing rows;
// other rows may carry it or leave it null.
struct Qor2::CommandRow {
  const char* control;
  MenuCommand code;
  unsigned conditions;
  Action action;
  const char* target;
  Notice notice;
};

// The table is a function-local static built on the first call, so its rows keep their addresses
// for the rest of the run. wireMenu's click handlers capture rows by reference and depend on this.
const std::vector<Qor2::CommandRow>& Qor2::commandTable() {
  using A = Action;
  using N = Notice;
  // These are short aliases so the rows fit on a line. The other bits are written out in full.
  constexpr unsigned S = kStarted, P = kNoPreprocessing, LA = kLatestAccounting,
                     AE = kAccountsExist, VE = kVouchersExist, AU = kAssetsUnlocked,
                     AL = kLatestAsset, IU = kInventoryUnlocked, IL = kLatestInventory,
                     PU = kPayrollUnlocked, PL = kLatestPayroll;
  // Control names are matched exactly and case counts, as "CD153" beside "cd155" shows. runControl
  // takes the first row that matches.
  static const std::vector<CommandRow> rows = {
      {"cd155", kCmdUsageNotes, 0, A::Window, "qor6", N::None},
      {"CD153", kCmdEntryPassword, S, A::PasswordFrame, nullptr, N::None},
      {"cd154", kCmdAuditPassword, S, A::PasswordFrame, nullptr, N::None},

      {"cd11", kCmdAccounts, S | P | LA | kCodeLength, A::Window, "qor3", N::None},
      {"cd13", kCmdOpeningBalances, S | P | AE | kOpeningBalanceMonth, A::Window, "qor3", N::None},
      {"cd17", kCmdJournalAccounts, S | P | AE, A::Window, "qor3", N::None},
      {"cd141", kCmdAccountManagement, S | P | LA | AE, A::Window, "qor3", N::None},
      {"cd142", kCmdManagementUnits, S | P | LA | AE, A::Window, "qor3", N::None},
      {"cd143", kCmdManagementItems, S | P | LA | AE, A::Window, "qor3", N::None},
      {"cd261", kCmdVoucherCategories, S | P | LA | AE, A::Window, "qor6", N::None},
      {"cd262", kCmdCommonSummaries, S | AE, A::Window, "qor6", N::None},

      {"cd263", kCmdPreprocessing, S | P | LA | AE, A::Preprocessing, "qor4", N::None},
      {"cd16", kCmdMonthEndClose, S | LA | P | AE, A::PasswordFrame, "qor4", N::None},
      {"cd12", kCmdStepBack, S | P | LA | kAfterFirstPeriod, A::PasswordFrame, nullptr, N::None},
      {"cd46", kCmdAccountingMonth, S | P, A::MonthList, nullptr, N::None},

      {"cd21", kCmdVouchers, S | LA | AE, A::Window, "qor4", N::None},
      {"CD22", kCmdVoucherAudit, S | LA | VE, A::PasswordFrame, "qor8", N::None},
      {"cd35", kCmdVoucherBrowse, S | VE, A::Window, "qor8", N::None},

      {"cd31", kCmdLevel1Comparison, S | AE, A::Window, "qor9", N::None},
      {"CD32", kCmdDetailComparison, S | AE, A::Window, "qor5", N::None},
      {"cd33", kCmdLevel3Comparison, S | AE, A::Window, "qor5", N::None},
      {"cd34", kCmdAllComparison, S | AE, A::Window, "qor9", N::None},
      {"cd42", kCmdGeneralLedger, S | AE, A::Window, "qor5", N::None},
      {"cd44", kCmdDetailLedger, S | AE, A::Window, "qor5", N::None},
      {"cd45", kCmdJournal, S | AE, A::Window, "qor5", N::None},
      {"cd361", kCmdBalanceSheet, S | P | AE, A::Window, "qor12", N::None},
      {"cd363", kCmdIncomeStatement, S | P | AE, A::Window, "qor13", N::None},
      {"cd411", kCmdUnitSummary, S | AE, A::Window, "qor9", N::None},
      {"cd412", kCmdUnitLedger, S | AE, A::Window, "qor5", N::None},
      {"cd413", kCmdItemSummary, S | AE, A::Window, "qor9", N::None},
      {"cd414", kCmdItemLedger, S | AE, A::Window, "qor5", N::None},

      {"cd513", kCmdAssetPassword, S, A::Window, "qor11", N::None},
      {"cd511", kCmdAssetCategories, S | AL | AU, A::Window, "qor11", N::None},
      {"cd512", kCmdAssetDepartments, S | AL | AU, A::Window, "qor11", N::None},
      {"cd515", kCmdAssetCarry, S | AL | AU, A::Window, "qor11", N::None},
      {"cd514", kCmdAssetPasswordChange, S, A::Window, "qor11", N::None},
      {"cd553", kCmdAssetMonth, S | AU, A::MonthList, nullptr, N::None},
      {"cd52", kCmdAssetAdd, S | AL | AU, A::Window, "qor11", N::None},
      {"cd53", kCmdAssetEdit, S | AU, A::Window, "qor11", N::None},
      {"CD541", kCmdDepreciationDetail, S | AU, A::Window, "qor11", N::None},
      {"CD542", kCmdDepreciationByDepartment, S | AU, A::Window, "qor11", N::None},
      {"cd543", kCmdDepreciationByCategory, S | AU, A::Window, "qor11", N::None},
      {"cd544", kCmdFullyDepreciated, S | AU, A::Window, "qor11", N::None},
      {"cd551", kCmdAssetRegisterByDepartment, S | AU, A::Window, "qor11", N::None},
      {"CD552", kCmdAssetRegisterByCategory, S | AU, A::Window, "qor11", N::None},

      {"cd614", kCmdInventoryPassword, S, A::Window, "qor14", N::None},
      {"cd611", kCmdItemCategories, S | IU | IL, A::Window, "qor14", N::None},
      {"CD612", kCmdIssuingDepartments, S | IU | IL, A::Window, "qor14", N::None},
      {"cd613", kCmdSellingDepartments, S | IU | IL, A::Window, "qor14", N::None},
      {"cd616", kCmdInventoryCarry, S | IU | IL | kItemsExist, A::Window, "qor14", N::None},
      {"cd615", kCmdInventoryPasswordChange, S, A::Window, "qor14", N::None},
      {"cd617", kCmdInventoryMonth, S | IU, A::MonthList, nullptr, N::None},
      {"cd62", kCmdItemCatalogue, S | IU | IL, A::Window, "qor14", N::None},
      {"cd631", kCmdInventoryDocuments, S | IU, A::Window, "qor14", N::None},
      {"cd632", kCmdDataProcessing, S | IU | IL, A::Window, "qor14", N::None},
      {"cd641", kCmdInventoryDetail, S | IU, A::Window, "qor14", N::Processing},
      {"cd642", kCmdCategorySummary, S | IU, A::Window, "qor15", N::Processing},
      {"cd643", kCmdMonthSales, S | IU, A::Window, "qor15", N::Processing},
      {"cd643a", kCmdYearSales, S | IU, A::Window, "qor15", N::Processing},
      {"cd647", kCmdMonthIssues, S | IU, A::Window, "qor15", N::Processing},
      {"cd647a", kCmdYearIssues, S | IU, A::Window, "qor15", N::Processing},
      {"cd644", kCmdReceiptList, S | IU, A::Window, "qor15", N::Processing},
      {"cd645", kCmdSalesList, S | IU, A::Window, "qor15", N::Processing},
      {"cd648", kCmdIssueList, S | IU, A::Window, "qor15", N::Processing},
      {"cd646", kCmdStockLedger, S | IU, A::Window, "qor15", N::Processing},

      {"cd71", kCmdPayrollPassword, S | kPayrollPeriod, A::Window, "qor7", N::None},
      {"cd721", kCmdPayrollStructure, S | PU | PL, A::Window, "qor7", N::None},
      {"cd722", kCmdPayrollItems, S | PU | PL, A::Window, "qor7", N::None},
      {"cd733", kCmdPayrollCarry, S | PU | PL, A::Window, "qor7", N::Computation},
      {"cd735", kCmdPayrollPasswordChange, S, A::Window, "qor7", N::None},
      {"cd734", kCmdPayrollMonth, S | PU, A::MonthList, nullptr, N::None},
      {"cd731", kCmdPersonalData, S | PU | PL, A::Window, "qor7", N::None},
      {"cd732", kCmdWageComputation, S | PU | PL, A::Window, "qor7", N::None},
      {"cd741", kCmdWageTable1, S | PU, A::Window, "qor10", N::Computation},
      {"cd742", kCmdWageTable2, S | PU, A::Window, "qor10", N::Computation},
      {"cd743", kCmdWageTable3, S | PU, A::Window, "qor10", N::Computation},
  };
  return rows;
}

// Each row's control is looked up by name and treated as a plat::Menu, so every control string in
// the table must name a menu entry. A click then runs that row with its conditions and notices.
void Qor2::wireMenu() {
  for (const CommandRow& row : commandTable()) {
    auto* entry = static_cast<plat::Menu*>(find(row.control));
    entry->Click = [this, &row] { runCommand(row); };
  }
  // These four controls are not in the command table and keep their own handlers.
  cd152.Click = [this] { cd152_Click(); };
  cd151.Click = [this] { cd151_Click(); };
  cd156.Click = [this] { cd156_Click(); };
  cd80.Click = [this] { cd80_Click(); };
}

// Returns false at the first required bit whose test fails. A row with conditions 0, such as
// cd155, always passes.
bool Qor2::conditionsHold(unsigned c) const {
  const Module1& m = m_;
  auto need = [c](unsigned bit) { return (c & bit) != 0; };
  if (need(kStarted) && booksState == 99) return false;
  if (need(kNoPreprocessing) && m.preprocessingMode == -1) return false;
  if (need(kLatestAccounting) && m.accountingHistoryMode == -1) return false;
  if (need(kAccountsExist) && m.nextAccountRecord <= 1) return false;
  if (need(kVouchersExist) && m.nextVoucherRecord <= 1) return false;
  if (need(kAssetsUnlocked) && m.assetPasswordAccepted != -1) return false;
  if (need(kLatestAsset) && m.assetHistoryMode == -1) return false;
  if (need(kInventoryUnlocked) && m.inventoryPasswordAccepted != -1) return false;
  if (need(kLatestInventory) && m.inventoryHistoryMode == -1) return false;
  if (need(kPayrollUnlocked) && m.payrollPasswordAccepted != -1) return false;
  if (need(kLatestPayroll) && m.payrollHistoryMode == -1) return false;
  if (need(kCodeLength) && m.level1CodeLength == 0) return false;
  if (need(kItemsExist) && m.nextItemRecord <= 1) return false;
  if (need(kPayrollPeriod) && m.payrollPeriod == 0) return false;
  if (need(kAfterFirstPeriod) && m.accountingPeriod <= 1) return false;
  if (need(kOpeningBalanceMonth)) {
    // Opening balances go into the first period while it is the latest, or into a
    // later month of the starting year whose earlier months were never kept here.
    const bool firstPeriod = m.accountingPeriod == 1 && m.accountingHistoryMode != -1;
    // For example, period 2 in month 5 passes, because 2 < 5 and the month is not 1. Period 2 in
    // month 2 fails this test, and also fails firstPeriod, so the entry is refused. This branch
    // does not look at accountingHistoryMode.
    const bool earlyInYear = m.accountingPeriod < m.accountingMonth && m.accountingMonth != 1;
    if (!firstPeriod && !earlyInYear) return false;
  }
  return true;
}

// Notices are hidden first, so a refused command leaves nothing on screen. A failed condition
// returns without any message.
void Qor2::runCommand(const CommandRow& row) {
  hideNotices();
  if (!conditionsHold(row.conditions)) return;
  // The pending check comes only after the conditions pass, so the notice appears only for an
  // entry that would otherwise have opened.
  if (row.notice == Notice::Processing && m_.inventoryProcessingPending != 0) {
    wz1.setText(kProcessingPending);
    wz1.setVisible(true);
    return;
  }
  if (row.notice == Notice::Computation && m_.payrollComputationPending != 0) {
    wz1.setText(kComputationPending);
    wz1.setVisible(true);
    return;
  }
  switch (row.action) {
    // The code is stored before showWindow, so it stays set even when the window is not registered
    // and nothing shows.
    case Action::Window:
      m_.commandCode = row.code;
      showWindow(row.target);
      break;
    case Action::PasswordFrame:
      openPasswordFrame(row.code);
      break;
    case Action::MonthList:
      openMonthList(row.code);
      break;
    // No is the default button. The code is stored whether or not the window then opens.
    case Action::Preprocessing:
      m_.commandCode = row.code;
      if (app().dialogs().msgBox("上月余额尚未结转而要进行本月凭证处理时使用此方式",
                                 plat::vbYesNo + plat::vbDefaultButton2,
                                 "要进行预处理吗？") == plat::vbYes)
        showWindow(row.target);
      break;
  }
}

void Qor2::showWindow(const char* name) {
  // A module window that this program does not have yet shows nothing; its code is
  // stored all the same.
  if (!name || !app().registered(name)) return;
  // The password frame may stay open behind the other window; what was typed in it
  // does not.
  password_.clear();
  app().show(name);
}

// A linear search through the table. A name with no row does nothing.
void Qor2::runControl(std::string_view control) {
  for (const CommandRow& row : commandTable())
    if (control == row.control) return runCommand(row);
}

// These handlers go through the same table as the menu clicks, so the row's conditions and notices
// apply to them too.
void Qor2::CD153_Click() { runControl("CD153"); }
void Qor2::cd154_Click() { runControl("cd154"); }
void Qor2::cd16_Click() { runControl("cd16"); }
void Qor2::CD22_Click() { runControl("CD22"); }
void Qor2::cd12_Click() { runControl("cd12"); }
void Qor2::cd263_Click() { runControl("cd263"); }
void Qor2::cd46_Click() { runControl("cd46"); }
void Qor2::cd553_Click() { runControl("cd553"); }
void Qor2::cd617_Click() { runControl("cd617"); }
void Qor2::cd734_Click() { runControl("cd734"); }
