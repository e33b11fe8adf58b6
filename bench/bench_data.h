// Full-size books for the benchmark, written with the program's own record codecs
// into the data folder of the current directory: a month of accounting with a chart
// of three levels and balanced four-line vouchers. The same month can be written as
// a plain-text journal for `ledger`, so that both programs work on the same lines.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct Size {
  int level1 = 75;          // level-one accounts
  int level2 = 10;          // children of each level-one account
  int level3 = 4;           // leaves under each level-two account
  int vouchers = 8192;      // four lines each; the last one two lines
  int items = 13000;        // inventory catalogue
  int documentLines = 20000;  // four lines a document, coded above most items
  int departments = 18;     // payroll: departments of 9 teams of 10 employees
  unsigned seed = 20091;

  int accounts() const { return level1 * (1 + level2 * (1 + level3)); }
  int lines() const { return vouchers * 4 - 2; }
  int payrollNodes() const { return departments * (1 + 9 * (1 + 10)); }
};

// 3,825 accounts and 32,766 voucher lines: the capacities of a month; 20,000
// inventory document lines over 13,000 items; 1,800 payroll nodes.
Size fullSize();
// Half of each count, for the growth ratios.
Size halfSize();
// A few of each, for the tests of the generator and of the commands.
Size testSize();

// One voucher line as generated (amounts in cents, so totals are exact).
struct Line {
  int day = 1;
  int number = 1;
  std::string summary;
  std::string account;  // a leaf's code
  long long debitCents = 0, creditCents = 0;
};

struct Account {
  std::string code, name;
  bool leaf = false;
  bool journal = false;  // a journal account (flag "R"): the first two leaves
};

// An inventory document line: a purchase (1), sale (4) or requisition (6) of an item.
struct DocumentLine {
  int type = 1, day = 1, number = 1;
  int item = 1;  // catalogue record
  double quantity = 0, price = 0;
};

// A payroll node: department "01", team "0101", employee "010101".
struct Node {
  std::string code, name;
  double pay = 0;  // wage item 1 of an employee
};

struct Month {
  std::vector<Account> chart;  // in chart order: every parent before its children
  std::vector<Line> lines;     // in entry order, vouchers by number
  long long totalCents() const;  // debit total, equal to the credit total
  std::vector<std::string> itemCodes;  // catalogue in record order
  std::vector<DocumentLine> documentLines;
  std::vector<Node> nodes;
};

// The month a size describes, the same for the same seed.
Month makeMonth(const Size& size);

// Starts the books in March 2009 through the program's own commands (login, 起用年月,
// exit), then replaces March's chart and voucher lines by the month's (unposted:
// month amounts zero, date-order links 0) and sets their counts in lbfs; writes the
// inventory month (catalogue, document lines, not yet processed) and the payroll
// nodes (not yet computed) with their counts.
void writeBooks(const Month& month);

// The payroll nodes into March's GX records (their definition parts, written by
// starting the books, stay), wage item 1 as each node's pay, the count into gxfs,
// the computation pending.
void writePayroll(const std::vector<Node>& nodes);

// The month as a `ledger` journal: one transaction a voucher, accounts named by
// their code path ("科目:1001:100101:10010101").
std::string ledgerJournal(const Month& month);

}  // namespace bench
