/*
 * Writes large generated books for the printer tests and drives a program to the detail ledger
 * list. The given printer and dialogs are attached before the program starts and detached again on
 * destruction.
 */
#include "gui/ledger_list.h"

#include "bench/bench_data.h"

namespace guitest {

std::size_t writeManyAccountBooks(int vouchers) { return writeAccountBooks(96, vouchers); }

std::size_t writeAccountBooks(int level1, int vouchers) {
  bench::Size size = bench::testSize();
  // With the default of 96, that is 96 × 26 = 2,496 accounts.
  size.level1 = level1;  // level1 × (1 + 5 × (1 + 4)) accounts
  size.level2 = 5;
  size.level3 = 4;
  size.vouchers = vouchers;
  const bench::Month month = bench::makeMonth(size);
  bench::writeBooks(month);
  return month.chart.size();
}

DetailLedgerList::DetailLedgerList(plat::Printer& printer, ScriptedDialogs& dialogs) : user{program, &dialogs} {
  program.app().setPrinter(&printer);
  program.app().setDialogs(&dialogs);
  program.start();
  user.key("qor1.mm3", plat::kKeyReturn);
  user.menu("qor2.cd44");
}

// Leaves the application holding no pointers to a printer or dialogs the caller may destroy next.
DetailLedgerList::~DetailLedgerList() {
  program.app().setPrinter(nullptr);
  program.app().setDialogs(nullptr);
}

bool DetailLedgerList::shown() {
  const plat::Form* f = program.app().visibleForm();
  return f && f->name() == "qor5";
}

}  // namespace guitest
