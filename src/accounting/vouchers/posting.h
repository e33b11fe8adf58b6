// Posting: the month's voucher lines summed into the leaf accounts of its chart, the
// parent accounts rolled up from their sub-accounts, and every line linked into date
// order. Also the leaf-account list that the voucher window builds from the chart
// (loadLeafAccounts) to offer and book its lines' accounts.
//
// Posting is a full recomputation from the opening balances in ZH and the lines in
// PZ: running it twice gives the same files. The management flags of ZH are never
// touched: the roll-up keeps its marks in memory.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/account_names.h"
#include "data/module1.h"
#include "data/work_list.h"

// A leaf account of the open month's chart as the voucher window offers and books it.
struct LeafAccount {
  std::string code;     // trimmed
  std::string name;     // level one: its own name; below: topName, "-" and subName
  std::int16_t record = 0;  // its ZH record
  std::string flag;     // its management flag: "x", "z" or blank
  std::string topName;  // name of its level-one account (its own at level one)
  std::string subName;  // level two: its own name; level three: the level-two name,
                        // "-" and its own; level one: ""
};

// The leaf accounts of the open month's chart (entries 1 to nextLeaf - 1).
struct LeafList {
  std::int16_t nextLeaf = 1;
  WorkList<LeafAccount> accounts;

  // The first leaf whose code equals the trimmed code, 0 when none.
  long find(const std::string& code) const;
  // The same answer for many codes at once: each code's first leaf, as the list
  // stands now.
  std::unordered_map<std::string, long> firstLeaves() const;
};

// Reads the open chart (file number 1, records 1 to nextAccountRecord - 1) and
// leaves its leaf accounts in the leaf list. Writes no file.
void loadLeafAccounts(Module1& m, LeafList& leaves);

// A voucher line as posting books it.
struct PostingLine {
  std::string accountCode;  // trimmed; empty for a blanked record
  double debit = 0, credit = 0;
  int month = 0, day = 0, number = 0;
};
// The lines of voucher records given as their bytes, one record after the other;
// only the fields posting uses are read.
std::vector<PostingLine> postingLines(const std::string& records);
std::vector<PostingLine> postingLines(const std::vector<PzRecord>& records);

// What posting computed for a chart held in memory and the month's lines.
struct MonthPosting {
  std::vector<std::int16_t> links;          // dateOrderLink of line record k at index k - 1
  std::vector<long> unpostedRecords;        // lines booked to an account that is no leaf
  std::vector<long> leaves;                 // chart positions of the leaves
  std::vector<double> leafDebits, leafCredits;  // month sums per leaf, like `leaves`
};

// Posts the lines (record k at index k - 1) into the chart (record i at index i - 1):
// every account's month amounts and closing balance are recomputed, the parents
// rolled up, and the lines put into date order (month, with 0 read as workingMonth,
// and day; then voucher number; then record number). A line with a blank account
// code is a blanked record and books nothing. A line whose account is not a leaf of
// the chart cannot be booked: it is listed in unpostedRecords instead of being
// dropped silently, and the caller refuses or reports.
MonthPosting postChart(std::vector<ZhRecord>& chart, const std::vector<PzRecord>& lines,
                       int level1CodeLength, int workingMonth);
MonthPosting postChartLines(std::vector<ZhRecord>& chart, const std::vector<PostingLine>& lines,
                            int level1CodeLength, int workingMonth);

// Posts the open month (ZH under file number 1, PZ under 2). Both files are
// changed in one commit, so an interruption leaves them as they were or posted.
// Returns the PZ records that could not be booked.
std::vector<long> postMonth(Module1& m);

// Lines saved but never posted (the program ended while the voucher window was open,
// before leaving it posted) have no date-order link yet; lines deleted (a voucher, or
// the lines a correction no longer has) but never taken out of the file, which
// leaving the window does, are blank. When the open month's counted lines hold either,
// the blank ones are taken out (compactVoucherLines) and the month posted (postMonth),
// in one commit, and true returned; else nothing is written. The start-up runs it
// before any book or statement is shown.
bool postUnpostedVoucherLines(Module1& m);
// The same for the voucher file of the month entered in advance (the month after the
// open one, counted in lbfs record accountingPeriod + 1): its blank lines taken out
// and lbfs counting the rest, in one commit. Pre-processing posts it when it opens it.
void takeOutBlankedAdvanceLines(Module1& m);

// The chart of the open month (records 1 to nextAccountRecord - 1) and its voucher
// lines (records 1 to nextVoucherRecord - 1).
std::vector<ZhRecord> loadChart(Module1& m);
std::vector<PzRecord> loadVoucherLines(Module1& m);
// Lines of a month file that is not open (empty when it is missing).
std::vector<PzRecord> loadVoucherFile(const std::string& path, long count);
