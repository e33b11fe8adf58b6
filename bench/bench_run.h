// The benchmark's commands, each run through the windows as a user does on the books
// in the current directory: the program started and logged in, the window opened
// through the main menu, then only the command itself timed, then its result
// checked against the generated month.
#pragma once

#include <string>

#include "bench/bench_data.h"

namespace bench {

struct Session;

struct Result {
  bool ok = false;
  double seconds = 0;
  std::string note;  // what the check saw, or why it failed
};

// Reading the month's chart and voucher lines once and writing them once, durably
// (flushed to the disk, as the program writes): the floor under posting the month.
Result readWriteMonthFiles();

// Leaving the voucher window after correcting a voucher: the month posted again.
Result postMonth(const Month& month);
// The program started on books whose month was never posted, up to the main window:
// the start-up posts the month and writes every line's date-order link.
Result firstPosting(const Month& month);
Result closeMonth(const Month& month);
Result busiestDetailLedger(const Month& month);
Result busiestDetailLedgerPrinted(const Month& month);
Result printAllDetailLedgers(const Month& month);
Result printAllGeneralLedgers(const Month& month);
Result voucherBrowser(const Month& month);
Result inventoryProcessing(const Month& month);
Result inventoryDetailTable(const Month& month);
Result payrollComputation(const Month& month);
Result wageTable(const Month& month);

// The ledgers, comparison tables and statements (bench_reports.cpp).
Result busiestGeneralLedger(const Month& month);
Result busiestGeneralLedgerPrinted(const Month& month);
Result journal(const Month& month);
Result levelOneComparison(const Month& month);
Result detailComparison(const Month& month);
Result levelThreeComparison(const Month& month);
Result allComparison(const Month& month);
Result levelOneComparisonPrinted(const Month& month);
Result detailComparisonPrinted(const Month& month);
Result levelThreeComparisonPrinted(const Month& month);
Result allComparisonPrinted(const Month& month);
Result balanceSheet(const Month& month);
Result incomeStatement(const Month& month);
Result auditList(const Month& month);
// The inventory reports and the payroll tables (bench_reports.cpp).
Result inventoryDetailTablePrinted(const Month& month);
Result categorySummary(const Month& month);
Result monthSales(const Month& month);
Result monthIssues(const Month& month);
Result receiptList(const Month& month);
Result salesList(const Month& month);
Result issueList(const Month& month);
Result stockLedger(const Month& month);
Result stockLedgerPrinted(const Month& month);
Result wageTable2(const Month& month);
Result wageTable3(const Month& month);
Result wageTablesPrinted(const Month& month);
Result paySlipsPrinted(const Month& month);

// The leaf with the most lines that is not a journal account.
std::string busiestAccount(const Month& month);
// The catalogue record with the most document lines.
int busiestItem(const Month& month);
// The debit of the month's lines whose account code starts with the prefix, in cents.
long long debitUnder(const Month& month, const std::string& prefix);
// Processing and computation after the module passwords, as the report commands
// need them; each returns the time of the processing itself.
double processInventory(Session& s);
double computePayroll(Session& s);

}  // namespace bench
