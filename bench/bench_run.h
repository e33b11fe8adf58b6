// The benchmark's commands, each run through the windows as a user does on the books
// in the current directory: the program started and logged in, the window opened
// through the main menu, then only the command itself timed, then its result
// checked against the generated month.
#pragma once

#include <string>

#include "bench/bench_data.h"

namespace bench {

struct Result {
  bool ok = false;
  double seconds = 0;
  std::string note;  // what the check saw, or why it failed
};

// Reading the month's chart and voucher lines once and writing them once, durably
// (flushed to the disk, as the program writes): the floor under posting the month.
Result readWriteMonthFiles();

Result postMonth(const Month& month);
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

// The leaf with the most lines.
std::string busiestAccount(const Month& month);

}  // namespace bench
