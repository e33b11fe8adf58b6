// The exits of the report screens: each empties what its report left in the rows,
// entry tables and labels, hides its frames and returns to the main window.
#include <initializer_list>

#include "inventory/reports/qor15.h"
#include "data/work_list.h"

void Qor15::an1_Click() {
  Module1& m = m_;
  // Only the rows the category summary filled, 1 to nextInventoryCategory, are emptied.
  for (int r = 1; r <= m.nextInventoryCategory; ++r) clearRow(r);
  reportTotal1 = 0;
  for (double* t : {&reportTotal3, &reportTotal4, &reportTotal5, &reportTotal6, &reportTotal7,
                    &reportTotal8, &reportTotal9, &reportTotal10})
    *t = 0;
  clearCategoryScreen();
  for (plat::Label* l : {&aq3, &aq4, &aq5, &aq6, &aq7, &aq8, &aq9, &aq10}) l->setCaption("");
  fm1.setVisible(false);
  hide();
  app().show("qor2");
}

void Qor15::an3_Click() {
  Module1& m = m_;
  // For the sales and issue lists the loop below runs up to the original entryCount. For the other
  // lists it stops one entry before it.
  if (m.commandCode == kSalesList || m.commandCode == kIssueList) ++entryCount;
  bk3.setVisible(false);
  for (int i = 1; i <= entryCount - 1; ++i) {
    rowNumber3[i] = 0;
    entryName[i] = "";
    // removeItem(0) takes the top item each pass and stops once bk3 is empty.
    if (bk3.listCount() > 0) bk3.removeItem(0);
  }
  bk3.setVisible(true);
  for (int r = 1; r <= nextListRow - 1; ++r) clearRow(r);
  clearListScreen();
  for (plat::Label* l : {&dq11, &dq12, &dq13, &dq22, &dq19, &dq24, &dq20}) l->setCaption("");
  fm3.setVisible(false);
  Fm33.setVisible(false);
  hide();
  app().show("qor2");
}

void Qor15::an4_Click() {
  bk4.setVisible(false);
  // setUpStockLedger set nextListRow to one past the last choice, so this removes every choice it
  // added.
  for (int i = 1; i <= nextListRow - 1 && bk4.listCount() > 0; ++i) bk4.removeItem(0);
  bk4.setVisible(true);
  // Rows 1 to nextLedgerRow − 1 are the current item's ledger lines, and all of their columns are
  // zeroed.
  for (int i = 1; i <= nextLedgerRow - 1; ++i) {
    rowNumber2[i] = 0;
    rowNumber3[i] = 0;
    rowText1[i] = "";
    rowText2[i] = "";
    for (WorkList<double>* v : {&rowValue1, &rowValue2, &rowValue3, &rowValue4, &rowValue5, &rowValue6, &rowValue7,
                                &rowValue8, &rowValue9, &rowValue10, &rowValue11})
      (*v)[i] = 0;
  }
  clearLedgerScreen();
  for (plat::Label* l : {&eq3, &eq4, &eq5, &eq6, &eq7, &eq8, &eq9, &eq10, &eq11, &eq12, &eq13, &eq14, &eq15})
    l->setCaption("");
  fm4.setVisible(false);
  fm44.setVisible(false);
  hide();
  app().show("qor2");
}
