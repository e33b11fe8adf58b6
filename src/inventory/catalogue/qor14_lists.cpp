// The three code lists of the inventory month in CHB: item categories (611) with
// their item-code ranges, issuing departments (612) and selling departments (613).
// An entry is inserted when its last box is left, the list re-sorted and rewritten
// at once; clicking a list line deletes the entry.
#include <algorithm>
#include <vector>

#include "common/helpers.h"
#include "inventory/catalogue/qor14.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace {
// The number as the list shows it: a blank (or the minus sign) before the digits.
std::string numberText(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// The category name as listed: its first 7 characters trimmed, padded to 14 display
// columns (a double-byte character takes two).
std::string paddedName(const std::string& name) {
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
    bq3.setCaption("存货类别编号：1--300");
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
  Li1.clear();
  loadList();
  Te1.setFocus();
}

// Positions 1 to count of the screen list from CHB, and the lines of Li1.
void Qor14::loadList() {
  plat::FileTable& f = m_.files;
  const std::int16_t code = m_.commandCode;
  if (code == kCategories) {
    for (int i = 1; i < m_.nextInventoryCategory; ++i) {
      m_.chbBuffer = f.get<ChbRecord>(kFileCHB, i);
      categoryNumbers[i] = m_.chbBuffer.categoryNumber;
      categoryNames[i] = paddedName(m_.chbBuffer.categoryName);
      categoryFirstCodes[i] = m_.chbBuffer.firstItemCode;
      categoryLastCodes[i] = m_.chbBuffer.lastItemCode;
      Li1.addItem(listLine(i));
    }
    return;
  }
  const bool issuing = code == kIssuingDepartments;
  const int count = (issuing ? m_.nextIssuingDepartment : m_.nextSellingDepartment) - 1;
  for (int i = 1; i <= count; ++i) {
    m_.chbBuffer = f.get<ChbRecord>(kFileCHB, i);
    const ChbRecord& r = m_.chbBuffer;
    if (issuing) {
      issuingDeptNumbers[i] = r.issuingDeptNumber;
      issuingDeptNames[i] = r.issuingDeptName;
      deptFigure1[i] = r.issuingMonthSettlement;
      deptFigure2[i] = r.issuingMonthCost;
      deptFigure3[i] = r.issuingPriorSettlement;
      deptFigure4[i] = r.issuingPriorCost;
    } else {
      sellingDeptNumbers[i] = r.sellingDeptNumber;
      sellingDeptNames[i] = r.sellingDeptName;
      deptFigure1[i] = r.sellingMonthSettlement;
      deptFigure2[i] = r.sellingMonthCost;
      deptFigure3[i] = r.sellingPriorSettlement;
      deptFigure4[i] = r.sellingPriorCost;
    }
    Li1.addItem(listLine(i));
  }
}

std::string Qor14::listLine(int i) const {
  const std::int16_t code = m_.commandCode;
  if (code == kCategories)
    return numberText(categoryNumbers.at(i)) + "．" + categoryNames.at(i) + "：" + categoryFirstCodes.at(i) +
           "---" + plat::trim(categoryLastCodes.at(i));
  const bool issuing = code == kIssuingDepartments;
  return numberText(issuing ? issuingDeptNumbers.at(i) : sellingDeptNumbers.at(i)) + "．" +
         plat::left(issuing ? issuingDeptNames.at(i) : sellingDeptNames.at(i), 8);
}

void Qor14::Te1_KeyDown(int& keyCode, int) {
  bq12.setCaption("");
  if (keyCode == plat::kKeyReturn) Te2.setFocus();
}

void Qor14::Te1_LostFocus() {
  const std::int16_t code = m_.commandCode;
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
    const std::int16_t n = code == kCategories ? categoryNumbers[i] : issuing ? issuingDeptNumbers[i] : sellingDeptNumbers[i];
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
  if (m_.commandCode == kCategories) Te3.setFocus();
  else Te1.setFocus();
}

void Qor14::Te2_LostFocus() {
  enteredText = plat::trim(Te2.text());
  if (m_.commandCode == kIssuingDepartments || m_.commandCode == kSellingDepartments) insertDepartment();
}

void Qor14::Te3_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) Te4.setFocus();
}

void Qor14::Te3_LostFocus() { enteredFirstCode = plat::trim(Te3.text()); }

void Qor14::Te4_KeyDown(int& keyCode, int) {
  if (keyCode != plat::kKeyReturn) return;
  bq12.setCaption("");
  Te1.setFocus();
}

void Qor14::Te4_LostFocus() {
  if (m_.commandCode == kCategories) insertCategory();
}

void Qor14::insertDepartment() {
  const bool issuing = m_.commandCode == kIssuingDepartments;
  if (enteredText.empty() || enteredNumber == 0) {
    bq12.setCaption(issuing ? "未输入领用部门编号或名称" : "未输入销售部门编号或名称");
    return;
  }
  std::int16_t& next = issuing ? m_.nextIssuingDepartment : m_.nextSellingDepartment;
  WorkList<std::int16_t>& numbers = issuing ? issuingDeptNumbers : sellingDeptNumbers;
  WorkList<std::string>& names = issuing ? issuingDeptNames : sellingDeptNames;
  struct Dept {
    std::int16_t number;
    std::string name;
    double f1, f2, f3, f4;
  };
  std::vector<Dept> list;
  for (int i = 1; i < next; ++i)
    list.push_back({numbers[i], names[i], deptFigure1[i], deptFigure2[i], deptFigure3[i], deptFigure4[i]});
  list.push_back({enteredNumber, enteredText, 0, 0, 0, 0});
  enteredNumber = 0;
  enteredText.clear();
  Te1.setText("");
  Te2.setText("");
  Li1.clear();
  ++next;
  std::stable_sort(list.begin(), list.end(), [](const Dept& a, const Dept& b) { return a.number < b.number; });
  plat::FileTable& f = m_.files;
  for (int i = 1; i < next; ++i) {
    const Dept& d = list[static_cast<size_t>(i - 1)];
    m_.chbBuffer = f.get<ChbRecord>(kFileCHB, i);
    ChbRecord& r = m_.chbBuffer;
    if (issuing) {
      r.issuingDeptNumber = d.number;
      r.setText(r.issuingDeptName, d.name);
      r.issuingMonthSettlement = d.f1;
      r.issuingMonthCost = d.f2;
      r.issuingPriorSettlement = d.f3;
      r.issuingPriorCost = d.f4;
    } else {
      r.sellingDeptNumber = d.number;
      r.setText(r.sellingDeptName, d.name);
      r.sellingMonthSettlement = d.f1;
      r.sellingMonthCost = d.f2;
      r.sellingPriorSettlement = d.f3;
      r.sellingPriorCost = d.f4;
    }
    f.put(kFileCHB, i, r);
  }
  m_.chbBuffer = f.get<ChbRecord>(kFileCHB, 1);
  if (issuing) m_.chbBuffer.nextIssuingDeptRecord = next;
  else m_.chbBuffer.nextSellingDeptRecord = next;
  f.put(kFileCHB, 1, m_.chbBuffer);
  loadList();
}

void Qor14::insertCategory() {
  enteredLastCode = plat::trim(Te4.text());
  if (!enteredFirstCode.empty() && !enteredLastCode.empty() &&
      storedItemCode(enteredLastCode) < storedItemCode(enteredFirstCode)) {
    enteredLastCode.clear();
    Te4.setText("");
  }
  if (enteredText.empty() || enteredFirstCode.empty() || enteredLastCode.empty() || enteredNumber == 0) {
    bq12.setCaption("输入缺项");
    return;
  }
  struct Category {
    std::int16_t number;
    std::string name, first, last;
  };
  std::vector<Category> list;
  for (int i = 1; i < m_.nextInventoryCategory; ++i)
    list.push_back({categoryNumbers[i], categoryNames[i], categoryFirstCodes[i], categoryLastCodes[i]});
  list.push_back({enteredNumber, enteredText, storedItemCode(enteredFirstCode), storedItemCode(enteredLastCode)});
  Li1.clear();
  ++m_.nextInventoryCategory;
  // By last code; among equal last codes the larger first code comes first.
  std::stable_sort(list.begin(), list.end(), [](const Category& a, const Category& b) {
    if (a.last != b.last) return a.last < b.last;
    return a.first > b.first;
  });
  plat::FileTable& f = m_.files;
  for (int i = 1; i < m_.nextInventoryCategory; ++i) {
    const Category& c = list[static_cast<size_t>(i - 1)];
    m_.chbBuffer = f.get<ChbRecord>(kFileCHB, i);
    ChbRecord& r = m_.chbBuffer;
    r.categoryNumber = c.number;
    r.setText(r.categoryName, plat::trim(c.name));
    r.setText(r.firstItemCode, c.first);
    r.setText(r.lastItemCode, c.last);
    f.put(kFileCHB, i, r);
  }
  m_.chbBuffer = f.get<ChbRecord>(kFileCHB, 1);
  m_.chbBuffer.nextCategoryRecord = m_.nextInventoryCategory;
  f.put(kFileCHB, 1, m_.chbBuffer);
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
  m_.lpfsBuffer = m_.files.get<LpfsRecord>(kFileLpfs, 2);
  m_.lpfsBuffer.latestPeriodOrPending = flag;
  m_.files.put(kFileLpfs, 2, m_.lpfsBuffer);
  m_.inventoryProcessingPending = flag;
}

void Qor14::Li1_Click() {
  const std::int16_t code = m_.commandCode;
  const bool categories = code == kCategories, issuing = code == kIssuingDepartments;
  std::int16_t& next = categories ? m_.nextInventoryCategory : issuing ? m_.nextIssuingDepartment : m_.nextSellingDepartment;
  const int n = next - 1;
  const int p = Li1.listIndex();
  if (p < 0 || p > n - 1) return;
  if (app().dialogs().msgBox("要删除吗？", plat::vbYesNo + plat::vbDefaultButton2, "") != plat::vbYes) return;
  Li1.removeItem(p);
  // Later entries move up one place; record n keeps what it held beyond the count.
  for (int i = p + 1; i <= n - 1; ++i) {
    if (categories) {
      categoryNumbers[i] = categoryNumbers[i + 1];
      categoryNames[i] = categoryNames[i + 1];
      categoryFirstCodes[i] = categoryFirstCodes[i + 1];
      categoryLastCodes[i] = categoryLastCodes[i + 1];
    } else {
      (issuing ? issuingDeptNumbers : sellingDeptNumbers)[i] = (issuing ? issuingDeptNumbers : sellingDeptNumbers)[i + 1];
      (issuing ? issuingDeptNames : sellingDeptNames)[i] = (issuing ? issuingDeptNames : sellingDeptNames)[i + 1];
      deptFigure1[i] = deptFigure1[i + 1];
      deptFigure2[i] = deptFigure2[i + 1];
      deptFigure3[i] = deptFigure3[i + 1];
      deptFigure4[i] = deptFigure4[i + 1];
    }
  }
  --next;
  plat::FileTable& f = m_.files;
  for (int i = 1; i <= n - 1; ++i) {
    m_.chbBuffer = f.get<ChbRecord>(kFileCHB, i);
    ChbRecord& r = m_.chbBuffer;
    if (categories) {
      r.categoryNumber = categoryNumbers[i];
      r.setText(r.categoryName, plat::trim(categoryNames[i]));
      r.setText(r.firstItemCode, categoryFirstCodes[i]);
      r.setText(r.lastItemCode, categoryLastCodes[i]);
    } else if (issuing) {
      r.issuingDeptNumber = issuingDeptNumbers[i];
      r.setText(r.issuingDeptName, issuingDeptNames[i]);
      r.issuingMonthSettlement = deptFigure1[i];
      r.issuingMonthCost = deptFigure2[i];
      r.issuingPriorSettlement = deptFigure3[i];
      r.issuingPriorCost = deptFigure4[i];
    } else {
      r.sellingDeptNumber = sellingDeptNumbers[i];
      r.setText(r.sellingDeptName, sellingDeptNames[i]);
      r.sellingMonthSettlement = deptFigure1[i];
      r.sellingMonthCost = deptFigure2[i];
      r.sellingPriorSettlement = deptFigure3[i];
      r.sellingPriorCost = deptFigure4[i];
    }
    f.put(kFileCHB, i, r);
  }
  m_.chbBuffer = f.get<ChbRecord>(kFileCHB, 1);
  if (categories) m_.chbBuffer.nextCategoryRecord = next;
  else if (issuing) m_.chbBuffer.nextIssuingDeptRecord = next;
  else m_.chbBuffer.nextSellingDeptRecord = next;
  f.put(kFileCHB, 1, m_.chbBuffer);
  if (categories) setProcessingPending();
  Te1.setFocus();
}

void Qor14::am1_Click() {
  fm2.setVisible(false);
  Li1.clear();
  Te3.setVisible(true);
  Te4.setVisible(true);
  backToMenu();
}
