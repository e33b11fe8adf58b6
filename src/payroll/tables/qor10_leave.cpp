// Scrolling the seven screen rows, and the two exits: the table frame's back to the
// unit list (levels two and three) or to the main window (level one), the list
// frame's always to the main window. The exits leave the rows, the screen cells and
// the totals clear, which the next build relies on.
#include "payroll/tables/qor10.h"

void Qor10::gd_Change() {
  const int value = gd.value();
  if (value > 6) clearScreenRows();
  for (int k = 1; k <= kScreenRows; ++k) paintScreenRow(k, value - 7 + k);
}

void Qor10::an2_Click() {
  Module1& m = m_;
  Fm6.setVisible(false);
  clearScreenRows();
  clearTableRows();
  clearTotalsRow();
  if (m.commandCode == kLevel2 || m.commandCode == kLevel3) {
    fm7.setVisible(true);
    Li7.setFocus();
    return;
  }
  for (int n = 1; n <= m.nextPayrollNode - 1; ++n) clearNodeAndTableRow(n);
  hide();
  app().show("qor2");
}

void Qor10::an7_Click() {
  Li7.setVisible(false);
  for (int k = 1; k <= nextListEntry - 1 && Li7.listCount() > 0; ++k) Li7.removeItem(0);
  Li7.setVisible(true);
  for (int n = 1; n <= m_.nextPayrollNode - 1; ++n) {
    listedUnits[n].code = "";
    listedUnits[n].name = "";
    clearNodeAndTableRow(n);
  }
  fm7.setVisible(false);
  hide();
  app().show("qor2");
}
