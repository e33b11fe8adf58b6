// Back from a book to the list, and from the list to the main window.
#include "accounting/books/qor5.h"

void Qor5::an2_Click() {
  const int n = nextBookRow - 1;
  for (int r = 1; r <= n; ++r) clearBookRow(r);
  grid.clear();
  for (plat::Label* l : {&bq32, &bq33, &bq11, &bq14, &bq12, &bq13, &bq31, &bu1, &bu2, &bu3, &bu4,
                         &bu5, &bu6})
    l->setCaption("");
  monthDebitTotal = 0;
  monthCreditTotal = 0;
  book.openingBalance = 0;
  book.openingCredit = 0;
  bookRowBalance[0] = 0;
  nextBookRow = 0;
  fm1.setVisible(false);
  fm2.setVisible(true);
  bk.setFocus();
}

void Qor5::an3_Click() {
  // Undo what the activation showed for the book.
  switch (m_.commandCode) {
    case kGeneralLedger:
      bq37.setVisible(false);
      dy2.setVisible(false);
      break;
    case kDetailLedger:
      if (m_.continuousMonthsMode != kContinuousMonths) dy2.setVisible(false);
      break;
    case kUnitLedger:
    case kItemLedger:
      for (plat::Label* l : {&bb1, &bb2, &bb3}) l->setVisible(false);
      bb4.setVisible(true);
      bb5.setVisible(true);
      for (int k = 1; k <= kScreenRows; ++k) wb0[k].setVisible(false);
      // The list of these books holds the units or items.
      nextAuxEntry = nextManagementEntry;
      break;
    default:
      break;
  }

  bk.setVisible(false);
  const long m = nextAuxEntry - 1;
  for (long i = 1; i <= m; ++i) {
    if (bk.listCount() > 0) bk.removeItem(0);
    unitAddresses[i] = "";
    unitBanks[i] = "";
    unitBankAccounts[i] = "";
  }
  bk.setVisible(true);
  listedAccounts.clear();
  managementEntries.clear();
  for (long i = 1; i < m_.nextVoucherRecord; ++i) dateOrderLinks[i] = 0;
  hide();
  app().show("qor2");
}
