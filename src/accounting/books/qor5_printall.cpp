// 打印全部: the book of every listed account built and printed in list order, the
// detail ledgers (44) one print job each, the general ledgers (42) one page each in
// one job. The screen stays on the list.
#include "accounting/books/qor5.h"
#include "platform/dialogs.h"

void Qor5::dy2_Click() {
  plat::Dialogs& d = app().dialogs();
  plat::Printer& p = app().printer();
  if (m_.commandCode == kDetailLedger) {
    if (d.msgBox("确实要全部打印吗？", plat::vbYesNo + plat::vbDefaultButton2, "打印明细账") !=
        plat::vbYes)
      return;
    // (The printing layer always measures in twips, so the job needs no set-up.)
    const int m = nextAuxEntry - 1;
    indexLinesByAccount();
    for (printAllIndex = 1; printAllIndex <= m; ++printAllIndex) {
      const int e = printAllIndex;
      openAccountBook(e);
      monthDebitTotal = 0;
      monthCreditTotal = 0;
      runningDebit = 0;
      runningCredit = 0;
      clearBook();
      bookRowBalance[0] = book.openingBalance;
      detailMonth(true);
      markRowAfterLast(false);
      printDetailLedger();
      const int n = nextBookRow - 1;
      for (int r = 1; r <= n; ++r) clearBookRow(r);
    }
    printAllLines.reset();
    return;
  }
  if (m_.commandCode == kGeneralLedger) {
    if (d.msgBox("确实要全部打印吗？", plat::vbYesNo + plat::vbDefaultButton2, "打印总分类账") !=
        plat::vbYes)
      return;
    p.setDocumentName("总分类账");
    const int m = nextAuxEntry - 1;
    for (printAllIndex = 1; printAllIndex <= m; ++printAllIndex) {
      book.code = listedAccounts.at(printAllIndex).code;
      book.name = listedAccounts.at(printAllIndex).name;
      generalLedgerRows();
      if (printAllIndex != 1) p.newPage();
      printGeneralLedgerPage();
    }
    p.newPage();
    p.endDoc();
  }
}
