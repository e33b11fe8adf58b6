// The four print buttons: the wage table or the pay slips of the table shown, and
// either of them for every unit of the unit list in one job, each unit on a new page.
#include "payroll/tables/qor10.h"
#include "platform/dialogs.h"

bool Qor10::confirmPrint(const std::string& title, bool all) {
  plat::Dialogs& d = app().dialogs();
  if (all) return d.msgBox("确实要全部打印吗？", plat::vbYesNo + plat::vbDefaultButton2, title) == plat::vbYes;
  return d.msgBox("确实要打印吗？", plat::vbYesNo + plat::vbDefaultButton1, title) == plat::vbYes;
}

void Qor10::endPrint() {
  plat::Printer& p = app().printer();
  p.newPage();
  p.endDoc();
}

void Qor10::dy1_Click() {
  if (!confirmPrint("打印工资条", false)) return;
  app().printer().setDocumentName("工资条");
  printPaySlips();
  endPrint();
}

void Qor10::dy2_Click() {
  if (!confirmPrint("打印工资表", false)) return;
  app().printer().setDocumentName("工资表");
  printWageTable();
  endPrint();
}

void Qor10::dy3_Click() {
  Module1& m = m_;
  if (m.commandCode != kLevel2 && m.commandCode != kLevel3) return;
  if (!confirmPrint("打印工资表", true)) return;
  plat::Printer& p = app().printer();
  p.setDocumentName("工资表");
  const int units = nextListEntry - 1;
  for (printAllIndex = 0; printAllIndex <= units - 1; ++printAllIndex) {
    selectUnit(printAllIndex + 1);
    zeroTotals();
    nameColumnHead = "姓 名";
    tableTitle = "工资表";
    if (m.commandCode == kLevel2 && unitHasSubNodeLevels()) {
      nameColumnHead = "单 位";
      tableTitle = "工资汇总表";
    }
    buildUnitRows();
    printWageTable();
    p.newPage();
  }
  p.endDoc();
  clearTableRows();
}

void Qor10::dy4_Click() {
  Module1& m = m_;
  if (m.commandCode != kLevel2 && m.commandCode != kLevel3) return;
  if (!confirmPrint("打印工资条", true)) return;
  plat::Printer& p = app().printer();
  p.setDocumentName("工资条");
  const int units = nextListEntry - 1;
  for (printAllIndex = 0; printAllIndex <= units - 1; ++printAllIndex) {
    selectUnit(printAllIndex + 1);
    zeroTotals();
    // A department whose rows are teams has no slips of its own.
    if (m.commandCode == kLevel2 && unitHasSubNodeLevels()) continue;
    buildUnitRows();
    printPaySlips();
    p.newPage();
  }
  p.endDoc();
  clearTableRows();
}
