// The exits of the report screens: each empties what its report left in the rows,
// entry tables and labels, hides its frames and returns to the main window.
#include <initializer_list>

#include "inventory/reports/qor15.h"

void Qor15::an1_Click() {
  Module1& m = m_;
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
  if (m.commandCode == kSalesList || m.commandCode == kIssueList) ++entryCount;
  bk3.setVisible(false);
  for (int i = 1; i <= entryCount - 1; ++i) {
    rowNumber3[i] = 0;
    entryName[i] = "";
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
