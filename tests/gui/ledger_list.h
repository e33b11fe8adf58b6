// The detail ledger list (明细分类账) that 打印全部 prints from, for the printer
// tests: books with many accounts, and the program logged in and showing the list.
#pragma once

#include <cstddef>

#include "platform/printer.h"
#include "program.h"
#include "support/scripted_dialogs.h"
#include "support/user_driver.h"

namespace guitest {

// Writes books with a chart of 2,496 accounts and a month of vouchers into the data
// folder of the current directory, with the benchmark's generator: 打印全部 prints
// a ledger for nearly two thousand of them, some thousands of pages and a second or
// more of work; vouchers (four lines each, up to 8,192: a month's capacity) makes it
// longer. Returns the number of accounts in the chart.
std::size_t writeManyAccountBooks(int vouchers = 4096);
// The same books with level1 level-one accounts instead of 96, 26 accounts each.
std::size_t writeAccountBooks(int level1, int vouchers);

// The program on the books of the current directory with the printer and dialogs
// given, logged in, with 明细分类账 opened from the main menu.
struct DetailLedgerList {
  DetailLedgerList(plat::Printer& printer, ScriptedDialogs& dialogs);
  ~DetailLedgerList();
  // Whether the list window is the one shown.
  bool shown();

  Program program;
  UserDriver user;
};

}  // namespace guitest
