// The personal data screen (731): the listed employees, and for the one chosen his
// inputs of the month (base amounts, attendance, coefficients, fixed deduction
// amounts) and his personal data, held in the node cache until the exit writes every
// listed employee's record and marks the computation pending.
#include "common/helpers.h"
#include "payroll/node_labels.h"
#include "payroll/setup/qor7.h"
#include "platform/text.h"
#include "data/work_list.h"

namespace {
// Converts gxAmountIndex to a size_t once, so each lookup into a node row's amount array below
// stays short; i is the item number (1 to 15) or the deduction number, depending on the amount
// kind.
size_t at(GxAmount kind, int i) { return static_cast<size_t>(gxAmountIndex(kind, i)); }
}  // namespace

// Shows the frames and captions, then copies each listed employee's GX record into the node cache.
// It clears the cached amounts of unnamed items and deductions, and fills Li5 with every listed
// node. The cache is what the boxes edit and what an6_Click writes back.
void Qor7::setUpPersonal() {
  fm2.setHeight(kPersonalItemsFrameHeight);
  fm2.setVisible(true);
  fm3.setVisible(true);
  fm5.setVisible(true);
  // The item screen's exit would save item definitions: it has no place here.
  an5.setVisible(false);
  la6.setCaption("个人工资数据");
  Lb2.setCaption(" 扣除额");
  lb8.setCaption("“扣除额”只能在“额定扣除”方式的栏目内填写.");
  lb6.setCaption("注:必须在相应栏目内填写个人数据.考勤或得权=月实际工作日数或实际所得权数.");
  La3.setCaption(" 考勤或得权");
  for (int i = 1; i <= kWageItemCount; ++i) da(i).setText(plat::left(slotName(i), 4));

  // nextListedNode is the next free list index, so entries run from 1 to n; with nothing listed n
  // is 0 and both loops are skipped.
  const int n = nextListedNode - 1;
  for (int k = 1; k <= n; ++k) {
    // The record comes from the record number stored for entry k, not from record k. row(k) below
    // is the cached copy that the exit writes back.
    cacheNode(k, readGx(listedNodes.at(k).record));
    NodeRow& r = row(k);
    // An unnamed item keeps no base, attendance, coefficient or amount, so numbers left from an
    // item that was removed are not saved again on exit.
    for (int i = 1; i <= kWageItemCount; ++i) {
      if (itemNamed(i)) continue;
      for (GxAmount a : {GxAmount::itemBase, GxAmount::itemAttendance, GxAmount::itemCoefficient,
                         GxAmount::itemAmount})
        r.amount[at(a, i)] = 0;
    }
    // The same for deductions: an unnamed one keeps neither its fixed amount nor its computed
    // amount.
    for (int j = 1; j <= kDeductionCount; ++j) {
      if (deductionNamed(j)) continue;
      r.amount[at(GxAmount::deductionFixed, j)] = 0;
      r.amount[at(GxAmount::deductionAmount, j)] = 0;
    }
  }
  // Every node of the structure, so that a listed node finds its department and team.
  const int last = m_.nextPayrollNode - 1;
  // Both lists are indexed like the GX records, 1 to last, because NodeLabels looks parents up
  // among all nodes and not just the listed ones.
  WorkList<std::string> allCodes, allNames;
  for (int r = 1; r <= last; ++r) {
    const GxRecord g = readGx(r);
    allCodes[r] = plat::trim(g.nodeCode);
    allNames[r] = plat::left(g.nodeName, 6);
  }
  // The "." separator and MissingParent::blankName give this screen's label style; the structure
  // screen passes ownNameOnly instead.
  const NodeLabels labels(allCodes, allNames, last, ".", NodeLabels::MissingParent::blankName);
  for (int k = 1; k <= n; ++k) {
    const ListedNode& listed = listedNodes.at(k);
    // Team and employee codes (4 or 6 characters) get a label built from the names of the nodes
    // above them. Any other code shows its own name.
    const size_t length = plat::len(listed.code);
    const std::string text =
        length == 4 || length == 6 ? labels.label(listed.code, plat::trim(listed.name)) : listed.name;
    Li5.addItem(plat::alignLeft(listed.code, 6) + text);
  }
  Li5.setFocus();
  // Nobody is chosen yet: what is typed now belongs to no one.
  selectedNodeRow = 0;
}

void Qor7::clearPersonalBoxes() {
  blankWageItemBoxes();
  df0.setValue(false);
  df1.setValue(false);
  for (int n = 2; n <= 5; ++n) df(n).setText("");
}

// listIndex is 0-based, so k is the entry number. When nothing is selected the index gives k = 0,
// and the click is ignored.
void Qor7::Li5_Click() {
  const int k = Li5.listIndex() + 1;
  if (k < 1 || k > nextListedNode - 1) return;
  showEmployee(k);
}

// Sets selectedNodeRow first, so the LostFocus handlers store what is typed into employee k. The
// boxes are blanked before filling, so nothing shown for the previous employee stays.
void Qor7::showEmployee(int k) {
  selectedNodeRow = static_cast<std::int16_t>(k);
  La9.setCaption(listedNodes.at(k).name);
  clearPersonalBoxes();
  for (int j = 1; j <= kDeductionCount; ++j) ka(j).setText("");
  NodeRow& r = row(k);
  for (int i = 1; i <= kWageItemCount; ++i) {
    // A company-wide base amount overwrites the employee's own in the cache. For example, a base
    // of 3000 for item 2 replaces a personal 2800, and 3000 is saved on exit.
    if (isZeroInCents(slotValue(i))) continue;
    r.amount[at(GxAmount::itemBase, i)] = slotValue(i);
    db(i).setText(plainForm(slotValue(i)));
  }
  // This shows the employee's base, which for items with a company base now equals that base. A
  // zero base leaves the box blank.
  for (int i = 1; i <= kWageItemCount; ++i)
    if (!isZeroInCents(r.amount[at(GxAmount::itemBase, i)])) db(i).setText(plainForm(r.amount[at(GxAmount::itemBase, i)]));
  for (int i = 1; i <= kWageItemCount; ++i) {
    const double attendance = r.amount[at(GxAmount::itemAttendance, i)];
    if (!isZeroInCents(attendance)) dc(i).setText(plainForm(attendance));
  }
  for (int i = 1; i <= kWageItemCount; ++i) {
    double& coefficient = r.amount[at(GxAmount::itemCoefficient, i)];
    // The employee's own coefficient wins; the company-wide one fills in for none.
    if (!isZeroInCents(coefficient)) {
      dd(i).setText(plainAmountText(coefficient, kAmountWidth));
    } else if (!isZeroInCents(slotValue(30 + i))) {
      coefficient = slotValue(30 + i);
      dd(i).setText(plainAmountText(coefficient, kAmountWidth));
    }
    if (!itemNamed(i)) {
      coefficient = 0;
      dd(i).setText("");
    }
  }
  // Only deductions flagged "-" get a name and an amount box here; every other deduction row stays
  // blank for this employee.
  for (int j = 1; j <= kDeductionCount; ++j) {
    if (slotFlag(j) != "-") continue;
    double& fixed = r.amount[at(GxAmount::deductionFixed, j)];
    ka(j).setText(plat::left(slotName(15 + j), 4));
    // As with base amounts, a company-wide deduction amount replaces the employee's fixed amount.
    if (!isZeroInCents(slotValue(50 + j))) {
      fixed = slotValue(50 + j);
      kb(j).setText(plainAmountText(fixed, kAmountWidth));
    }
    if (!isZeroInCents(fixed)) kb(j).setText(plainAmountText(fixed, kAmountWidth));
  }
  // "o" ticks df0 and "i" ticks df1. Any other value leaves both unticked, as clearPersonalBoxes
  // left them.
  const std::string sex = r.sex;
  if (sex == "o") df0.setValue(true);
  else if (sex == "i") df1.setValue(true);
  df2.setText(std::to_string(r.age));
  df3.setText(r.idNumber);
  df4.setText(r.address);
  df5.setText(r.phone);
}

// Does nothing while no employee is chosen.
void Qor7::df0_Click() {
  if (NodeRow* r = chosenEmployee()) r->sex = "o";
}

void Qor7::df1_Click() {
  if (NodeRow* r = chosenEmployee()) r->sex = "i";
}

// Enter walks df2 to df5 in turn; after df5 the focus goes back to the employee list.
void Qor7::df_KeyDown(int n, int& keyCode, int) {
  if (keyCode != plat::kKeyReturn) return;
  if (n < 5) df(n + 1).setFocus();
  else Li5.setFocus();
}

// The boxes df2 to df5 map to age, ID number, address and phone. Every case but age stores the
// trimmed text; age parses the raw box text.
void Qor7::df_LostFocus(int n) {
  if (!chosenEmployee()) return;
  NodeRow& r = *chosenEmployee();
  const std::string text = plat::trim(df(n).text());
  switch (n) {
    case 2:
      // An age beyond the field's range keeps the age held.
      if (auto age = plat::toInt16(plat::leadingNumber(df2.text()))) r.age = *age;
      break;
    case 3:
      r.idNumber = text;
      break;
    case 4:
      r.address = text;
      break;
    default:
      r.phone = text;
      break;
  }
}

// Writes each listed employee's cached row into that employee's own GX record. It then clears the
// listing, the record map and the cache for every node, marks the computation pending and returns
// to qor2.
void Qor7::an6_Click() {
  fm2.setVisible(false);
  fm3.setVisible(false);
  fm5.setVisible(false);
  Li5.clear();
  const int n = nextListedNode - 1;
  for (int k = 1; k <= n; ++k) {
    const int record = listedNodes.at(k).record;
    GxRecord g = readGx(record);
    // The stored record is read first, and the cached node is copied onto it before the write.
    copyCachedNode(k, g);
    writeGx(record, g);
  }
  // Clears up to nextPayrollNode - 1, which covers every node and not just the listed ones.
  for (int r = 1; r <= m_.nextPayrollNode - 1; ++r) {
    listedNodes[r] = ListedNode{};
    nodeRecordNumbers[r] = 0;
    clearCachedNodeEntry(r);
  }
  clearPersonalBoxes();
  storePending(-1);
  // Puts back the item screen's exit button, which setUpPersonal hid.
  an5.setVisible(true);
  hide();
  app().show("qor2");
}
