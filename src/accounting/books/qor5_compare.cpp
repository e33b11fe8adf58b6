// Commands 32 and 33: the ledger window picks the account whose sub-accounts the
// comparison-table window tabulates, and hands it over.
#include "accounting/books/qor5.h"

void Qor5::handOverAccount() {
  const int e = listPosition();
  if (e == 0) return;
  m_.selectedCode = m_.auxCodeList.at(e);
  m_.selectedName = m_.auxNameList.at(e);
  // The activation lists the accounts again when the comparison tables return.
  bk.setVisible(false);
  bk.clear();
  for (long i = 1; i < nextAuxEntry; ++i) {
    m_.auxCodeList[i] = "";
    m_.auxNameList[i] = "";
  }
  bk.setVisible(true);
  hide();
  app().show("qor9");
}
