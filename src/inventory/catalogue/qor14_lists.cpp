// The three code lists of the inventory month in CHB: item categories (611) with
// their item-code ranges, issuing departments (612) and selling departments (613).
// An entry is inserted when its last box is left, the list re-sorted and rewritten
// at once; clicking a list line deletes the entry.
#include <algorithm>
#include <vector>

#include "common/helpers.h"
#include "common/record_field.h"
#include "data/counts.h"
#include "inventory/catalogue/qor14.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "data/work_list.h"

namespace {
// The number as the list shows it: a blank (or the minus sign) before the digits.
std::string numberText(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// The category name as listed: its first 7 characters trimmed, padded to 14 display
// columns (a double-byte character takes two).
std::string paddedName(const std::string& name) {
  // For example, a name of three double-byte characters is 6 columns wide and gets 8 blanks. A
  // name already 14 or more wide is left as it is.
  const std::string t = plat::trim(plat::left(name, 7));
  const int width = static_cast<int>(plat::byteLength(t));
  return width < 14 ? t + plat::spaces(static_cast<size_t>(14 - width)) : t;
}
}  // namespace

void Qor14::setUpList() {
  const std::int16_t code = m_.commandCode;
  fm2.setVisible(true);
  if (code == kCategories) {
    bq8.setCaption("存货类别编号");
    bq9.setCaption("存货类别名称");
    bq10.setCaption("起始存货编码");
    bq11.setCaption("结止存货编码");
    // The number limits shown here, 300 for categories and 100 for departments, are the ones
    // Te1_LostFocus enforces.
    bq3.setCaption("存货类别编号：1--300");
    // Only categories have the item-code range boxes.
    Te3.setVisible(true);
    Te4.setVisible(true);
  } else {
    const bool issuing = code == kIssuingDepartments;
    bq8.setCaption(issuing ? "领用部门编号" : "销售部门编号");
    bq9.setCaption(issuing ? "领用部门名称" : "销售部门名称");
    bq3.setCaption(issuing ? "领用部门编号：1--100" : "销售部门(或人员)编号：1--100");
    Te3.setVisible(false);
    Te4.setVisible(false);
  }
  // loadList only appends lines, so Li1 has to be emptied before it runs.
  Li1.clear();
  loadList();
  Te1.setFocus();
}

// Positions 1 to count of the screen list from CHB, and the lines of Li1.
void Qor14::loadList() {
  plat::FileTable& f = m_.files;
  const std::int16_t code = m_.commandCode;
  if (code == kCategories) {
    // Record i of CHB holds the i-th category, the i-th issuing department and the i-th selling
    // department side by side in separate fields. Each list reads only its own fields.
    for (int i = 1; i < m_.nextInventoryCategory; ++i) {
      const ChbRecord r = f.get<ChbRecord>(kFileCHB, i);
      categories[i].number = r.categoryNumber;
      categories[i].name = paddedName(r.categoryName);
      categories[i].firstCode = r.firstItemCode;
      categories[i].lastCode = r.lastItemCode;
      Li1.addItem(listLine(i));
    }
    return;
  }
  const bool issuing = code == kIssuingDepartments;
  const int count = (issuing ? m_.nextIssuingDepartment : m_.nextSellingDepartment) - 1;
  for (int i = 1; i <= count; ++i) {
    const ChbRecord r = f.get<ChbRecord>(kFileCHB, i);
    if (issuing) {
      issuingDepts[i] = {r.issuingDeptNumber, r.issuingDeptName, r.issuingMonthSettlement, r.issuingMonthCost,
                         r.issuingPriorSettlement, r.issuingPriorCost};
    } else {
      sellingDepts[i] = {r.sellingDeptNumber, r.sellingDeptName, r.sellingMonthSettlement, r.sellingMonthCost,
                         r.sellingPriorSettlement, r.sellingPriorCost};
    }
    Li1.addItem(listLine(i));
  }
}

// Writes only one department group of fields, leaving the record's category and other department
// fields as they were.
void Qor14::storeDepartment(ChbRecord& r, const DepartmentEntry& d, bool issuing) {
  if (issuing) {
    r.issuingDeptNumber = d.number;
    r.setText(r.issuingDeptName, d.name);
    r.issuingMonthSettlement = d.monthSettlement;
    r.issuingMonthCost = d.monthCost;
    r.issuingPriorSettlement = d.priorSettlement;
    r.issuingPriorCost = d.priorCost;
  } else {
    r.sellingDeptNumber = d.number;
    r.setText(r.sellingDeptName, d.name);
    r.sellingMonthSettlement = d.monthSettlement;
    r.sellingMonthCost = d.monthCost;
    r.sellingPriorSettlement = d.priorSettlement;
    r.sellingPriorCost = d.priorCost;
  }
}

// A category line shows number, name, first code and trimmed last code; a department line shows
// number and the first 8 characters of the name. The at() lookups throw for a position outside the
// list.
std::string Qor14::listLine(int i) const {
  const std::int16_t code = m_.commandCode;
  if (code == kCategories)
    return numberText(categories.at(i).number) + "．" + categories.at(i).name + "：" + categories.at(i).firstCode +
           "---" + plat::trim(categories.at(i).lastCode);
  const bool issuing = code == kIssuingDepartments;
  return numberText(issuing ? issuingDepts.at(i).number : sellingDepts.at(i).number) + "．" +
         plat::left(issuing ? issuingDepts.at(i).name : sellingDepts.at(i).name, 8);
}

void Qor14::Te1_KeyDown(int& keyCode, int) {
  bq12.setCaption("");
  if (keyCode == plat::kKeyReturn) Te2.setFocus();
}

void Qor14::Te1_LostFocus() {
  const std::int16_t code = m_.commandCode;
  // Takes the leading number and rounds it half to even, so 2.5 becomes 2. Anything outside 1 to
  // the limit empties the box.
  const double typed = plat::roundHalfEven(plat::leadingNumber(Te1.text()));
  const int limit = code == kCategories ? 300 : 100;
  if (typed < 1 || typed > limit) {
    enteredNumber = 0;
    Te1.setText("");
    return;
  }
  enteredNumber = static_cast<std::int16_t>(typed);
  const bool issuing = code == kIssuingDepartments;
  const int count = (code == kCategories ? m_.nextInventoryCategory
                     : issuing           ? m_.nextIssuingDepartment
                                         : m_.nextSellingDepartment) - 1;
  for (int i = 1; i <= count; ++i) {
    const std::int16_t n = code == kCategories ? categories[i].number : issuing ? issuingDepts[i].number : sellingDepts[i].number;
    // A number already in the list is refused with a message; only the category list keeps focus
    // on the number box.
    if (n != enteredNumber) continue;
    enteredNumber = 0;
    Te1.setText("");
    bq12.setCaption(code == kCategories ? "类别编号重复" : issuing ? "领用部门编号重复" : "销售部门编号重复");
    if (code == kCategories) Te1.setFocus();
    return;
  }
}

void Qor14::Te2_KeyDown(int& keyCode, int) {
  bq12.setCaption("");
  if (keyCode != plat::kKeyReturn) return;
  // For departments, Return on the name returns to the number box, and leaving the name box
  // inserts the entry.
  if (m_.commandCode == kCategories) Te3.setFocus();
  else Te1.setFocus();
}

void Qor14::Te2_LostFocus() {
  enteredText = plat::trim(Te2.text());
  // Any leave of the name box, not only Return, tries a department insert.
  if (m_.commandCode == kIssuingDepartments || m_.commandCode == kSellingDepartments) insertDepartment();
}

void Qor14::Te3_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) Te4.setFocus();
}

void Qor14::Te3_LostFocus() { enteredFirstCode = plat::trim(Te3.text()); }

void Qor14::Te4_KeyDown(int& keyCode, int) {
  if (keyCode != plat::kKeyReturn) return;
  bq12.setCaption("");
  // Leaving this box, which Return does here, inserts the category.
  Te1.setFocus();
}

void Qor14::Te4_LostFocus() {
  if (m_.commandCode == kCategories) insertCategory();
}

void Qor14::insertDepartment() {
  const bool issuing = m_.commandCode == kIssuingDepartments;
  // Both a number and a name are required. Duplicate numbers have already been refused by
  // Te1_LostFocus.
  if (enteredText.empty() || enteredNumber == 0) {
    bq12.setCaption(issuing ? "未输入领用部门编号或名称" : "未输入销售部门编号或名称");
    return;
  }
  std::int16_t& next = issuing ? m_.nextIssuingDepartment : m_.nextSellingDepartment;
  WorkList<DepartmentEntry>& depts = issuing ? issuingDepts : sellingDepts;
  std::vector<DepartmentEntry> list;
  for (int i = 1; i < next; ++i) list.push_back(depts[i]);
  list.push_back({enteredNumber, enteredText, 0, 0, 0, 0});
  enteredNumber = 0;
  enteredText.clear();
  Te1.setText("");
  Te2.setText("");
  Li1.clear();
  // The count rises before the rewrite, so records 1 to next - 1 cover the old entries plus the
  // new one.
  ++next;
  // For example, with 3 and 7 listed, adding 5 rewrites records 1 to 3 as 3, 5 and 7. The new
  // department starts with all four figures at zero.
  std::stable_sort(list.begin(), list.end(),
                   [](const DepartmentEntry& a, const DepartmentEntry& b) { return a.number < b.number; });
  plat::FileTable& f = m_.files;
  for (int i = 1; i < next; ++i) {
    const DepartmentEntry& d = list[static_cast<size_t>(i - 1)];
    ChbRecord r = f.get<ChbRecord>(kFileCHB, i);
    storeDepartment(r, d, issuing);
    f.put(kFileCHB, i, r);
  }
  // The list's count is kept in CHB record 1.
  storeField(f, kFileCHB, 1, issuing ? &ChbRecord::nextIssuingDeptRecord : &ChbRecord::nextSellingDeptRecord, next);
  loadList();
}

void Qor14::insertCategory() {
  enteredLastCode = plat::trim(Te4.text());
  // A last code below the first, compared in stored form, is dropped, and the entry then fails as
  // incomplete.
  if (!enteredFirstCode.empty() && !enteredLastCode.empty() &&
      storedItemCode(enteredLastCode) < storedItemCode(enteredFirstCode)) {
    enteredLastCode.clear();
    Te4.setText("");
  }
  if (enteredText.empty() || enteredFirstCode.empty() || enteredLastCode.empty() || enteredNumber == 0) {
    bq12.setCaption("输入缺项");
    return;
  }
  std::vector<CategoryEntry> list;
  for (int i = 1; i < m_.nextInventoryCategory; ++i) list.push_back(categories[i]);
  list.push_back({enteredNumber, enteredText, storedItemCode(enteredFirstCode), storedItemCode(enteredLastCode)});
  Li1.clear();
  ++m_.nextInventoryCategory;
  // By last code; among equal last codes the larger first code comes first.
  std::stable_sort(list.begin(), list.end(), [](const CategoryEntry& a, const CategoryEntry& b) {
    if (a.lastCode != b.lastCode) return a.lastCode < b.lastCode;
    return a.firstCode > b.firstCode;
  });
  plat::FileTable& f = m_.files;
  for (int i = 1; i < m_.nextInventoryCategory; ++i) {
    const CategoryEntry& c = list[static_cast<size_t>(i - 1)];
    ChbRecord r = f.get<ChbRecord>(kFileCHB, i);
    r.categoryNumber = c.number;
    r.setText(r.categoryName, plat::trim(c.name));
    r.setText(r.firstItemCode, c.firstCode);
    r.setText(r.lastItemCode, c.lastCode);
    f.put(kFileCHB, i, r);
  }
  storeField(f, kFileCHB, 1, &ChbRecord::nextCategoryRecord, m_.nextInventoryCategory);
  // A changed category list marks the month as needing processing again.
  setProcessingPending();
  loadList();
  enteredNumber = 0;
  enteredText.clear();
  enteredFirstCode.clear();
  enteredLastCode.clear();
  for (plat::TextBox* t : {&Te1, &Te2, &Te3, &Te4}) t->setText("");
  bq12.setCaption("");
}

void Qor14::setProcessingPending(std::int16_t flag) {
  storeField(m_.files, kFileLpfs, 2, &LpfsRecord::latestPeriodOrPending, flag);
  m_.inventoryProcessingPending = flag;
}

void Qor14::Li1_Click() {
  const std::int16_t code = m_.commandCode;
  const bool onCategories = code == kCategories, issuing = code == kIssuingDepartments;
  std::int16_t& next = onCategories ? m_.nextInventoryCategory : issuing ? m_.nextIssuingDepartment : m_.nextSellingDepartment;
  const int n = next - 1;
  const int p = Li1.listIndex();
  // List position p, counted from zero, is entry p + 1; a click outside entries 1 to n does
  // nothing.
  if (p < 0 || p > n - 1) return;
  // The confirmation defaults to No.
  if (app().dialogs().msgBox("要删除吗？", plat::vbYesNo + plat::vbDefaultButton2, "") != plat::vbYes) return;
  Li1.removeItem(p);
  // Later entries move up one place.
  for (int i = p + 1; i <= n - 1; ++i) {
    if (onCategories)
      categories[i] = categories.at(i + 1);
    else
      (issuing ? issuingDepts : sellingDepts)[i] = (issuing ? issuingDepts : sellingDepts).at(i + 1);
  }
  --next;
  plat::FileTable& f = m_.files;
  for (int i = 1; i <= n - 1; ++i) {
    ChbRecord r = f.get<ChbRecord>(kFileCHB, i);
    if (onCategories) {
      r.categoryNumber = categories[i].number;
      r.setText(r.categoryName, plat::trim(categories[i].name));
      r.setText(r.firstItemCode, categories[i].firstCode);
      r.setText(r.lastItemCode, categories[i].lastCode);
    } else {
      storeDepartment(r, (issuing ? issuingDepts : sellingDepts)[i], issuing);
    }
    f.put(kFileCHB, i, r);
  }
  storeField(f, kFileCHB, 1,
             onCategories ? &ChbRecord::nextCategoryRecord
             : issuing    ? &ChbRecord::nextIssuingDeptRecord
                          : &ChbRecord::nextSellingDeptRecord,
             next);
  // Record n, which the last entry moved up from, leaves the count.
  blankTakenOut(f, kFileCHB,
                onCategories ? CountedTable::itemCategories
                : issuing    ? CountedTable::issuingDepartments
                             : CountedTable::sellingDepartments,
                n, n + 1);
  // Only a category deletion marks the month for processing again.
  if (onCategories) setProcessingPending();
  Te1.setFocus();
}

void Qor14::am1_Click() {
  fm2.setVisible(false);
  Li1.clear();
  // The range boxes are shown again because the department set-up hides them.
  Te3.setVisible(true);
  Te4.setVisible(true);
  backToMenu();
}
