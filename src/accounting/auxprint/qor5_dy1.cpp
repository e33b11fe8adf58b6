// 打 印 of the book view: the book on screen as one print job, by the command that
// opened the window.
#include "accounting/books/qor5.h"
#include "platform/dialogs.h"

void Qor5::dy1_Click() {
  if (app().dialogs().msgBox("确实要打印吗？", plat::vbYesNo + plat::vbDefaultButton1, "打印账页") !=
      plat::vbYes)
    return;
  // (This printing layer needs no job-start setting: every job starts in twips.)
  plat::Printer& p = app().printer();
  switch (m_.commandCode) {
    case kUnitLedger: {
      p.setDocumentName("应收应付辅助账");
      AuxPageLines lines = auxFirstPageHead("应收应付辅助账", "单位：");
      printUnitLedgerBody(lines);
      break;
    }
    case kItemLedger: {
      p.setDocumentName("费用损益辅助账");
      AuxPageLines lines = auxFirstPageHead("费用损益辅助账", "项目：");
      printItemLedgerBody(lines);
      break;
    }
    case kGeneralLedger:
      p.setDocumentName("总分类账");
      printGeneralLedgerPage();
      p.newPage();
      p.endDoc();
      break;
    case kDetailLedger:
      // The ledger is a job of its own: no new page before its first line.
      printAllIndex = 1;
      printDetailLedger();
      break;
    case kJournal:
      p.setDocumentName("日记账");
      printJournal();
      break;
    default:
      break;
  }
}
