// Commands 32 and 33: the ledger window picks the account whose sub-accounts the
// comparison-table window tabulates, and hands it over.
#include "accounting/books/qor5.h"

void Qor5::handOverAccount() {
  const int e = listPosition();
  if (e == 0) return;
  m_.accountForComparison = {listedAccounts.at(e).code, listedAccounts.at(e).name};
  // The activation lists the accounts again when the comparison tables return.
  bk.setVisible(false);
  bk.clear();
  listedAccounts.clear();
  bk.setVisible(true);
  hide();
  app().show("qor9");
}
