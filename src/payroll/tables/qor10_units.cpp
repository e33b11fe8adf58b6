// Choosing a unit in the unit list of levels two and three: the unit becomes the
// program-wide selected unit and the table of its direct sub-nodes is built and
// shown. The print run over every listed unit builds the same tables.
#include "payroll/tables/qor10.h"
#include "platform/text.h"

void Qor10::Li7_Click() {
  Module1& m = m_;
  // Without a chosen unit there is no table: an empty one would read as a month
  // without wages.
  const int k = Li7.listIndex();
  if (k < 0 || k > nextListEntry - 2) return;
  selectUnit(k + 1);

  lc34.setCaption("");
  nameColumnHead = "姓 名";
  dy1.setVisible(true);
  tableTitle = "工资表";
  zeroTotals();
  resetScrollBar();

  if (m.commandCode == kLevel2) {
    if (unitHasSubNodeLevels()) {
      nameColumnHead = "单 位";
      dy1.setVisible(false);
      tableTitle = "工资汇总表";
    }
    setTitle();
    lc34.setCaption(chosenUnit.name + ":");
    lc16.setCaption(nameColumnHead);
    buildUnitRows();
  } else if (m.commandCode == kLevel3) {
    lc16.setCaption(nameColumnHead);
    tableTitle = "工资表";
    setTitle();
    buildUnitRows();
    lc34.setCaption(chosenDepartmentName + "_" + chosenUnit.name + ":");
  } else {
    return;
  }
  if (nextTableRow > 6) gd.setMax(nextTableRow);
  fm7.setVisible(false);
  Fm6.setVisible(true);
  paintFirstScreen();
}

void Qor10::selectUnit(int entry) {
  chosenUnit.code = listedUnits.at(entry).code;
  chosenUnit.name = plat::trim(listedUnits.at(entry).name);
}

bool Qor10::unitHasSubNodeLevels() const {
  for (int i = 1; i <= m_.nextPayrollNode - 2; ++i)
    if (plat::left(nodeCode.at(i), 2) == chosenUnit.code && hasSubNodes(i, 4)) return true;
  return false;
}

void Qor10::buildUnitRows() {
  Module1& m = m_;
  int j = 1;
  for (int i = 1; i <= m.nextPayrollNode - 1; ++i) {
    const std::string code = nodeCode.at(i);
    if (m.commandCode == kLevel2) {
      if (plat::left(code, 2) == chosenUnit.code && plat::len(code) == 4) copyRow(i, j++);
    } else {
      if (code == plat::left(chosenUnit.code, 2))
        chosenDepartmentName = plat::trim(plat::left(nodeName.at(i), 6));
      if (plat::left(code, 4) == chosenUnit.code && plat::len(code) == 6) copyRow(i, j++);
    }
  }
  nextTableRow = static_cast<std::int16_t>(j);
  applyNameWidth();
  sumColumns();
}
