// The asset-category table (511) and the user-department table (512): the entry
// list, adding an entry by code and name, deleting one by a click on it. Entry i of
// each table lives in the table half of GZC record i; the count in the period's
// gzfy record.
#include <cmath>

#include "data/counts.h"
#include "fixedassets/qor11.h"
#include "platform/dialogs.h"
#include "platform/text.h"

bool Qor11::entryCommand() const {
  // Li1 and the Te boxes also serve the register choice, so handlers check this before treating
  // input as a table entry.
  return m_.commandCode == kCategories || m_.commandCode == kDepartments;
}

std::string Qor11::entryListItem(std::int16_t code, const std::string& name) const {
  // The item is the code, a full-width point and at most the first 10 characters of the name.
  return plat::str(code) + "．" + plat::left(name, 10);
}

void Qor11::setUpEntries() {
  const bool categories = m_.commandCode == kCategories;
  fm2.setVisible(true);
  bq9.setVisible(true);
  // The register choice hides the entry boxes; they belong to this screen.
  for (plat::Control* c : {static_cast<plat::Control*>(&bq11), static_cast<plat::Control*>(&bq12),
                           static_cast<plat::Control*>(&Te1), static_cast<plat::Control*>(&Te2)})
    c->setVisible(true);
  bq11.setCaption(categories ? "类别编号:" : "部门编号:");
  bq12.setCaption(categories ? "固定资产类别名称:" : "使用部门名称:");
  bq5.setCaption(categories ? "固定资产分类（1--99）" : "固定资产使用部门（1--99）");
  bq3.setCaption("");
  // reloadEntries only appends, so Li1 is emptied first.
  Li1.clear();
  // The entry count is the next record number less one.
  reloadEntries(categories ? m_.nextAssetCategory - 1 : m_.nextAssetDepartment - 1);
  Te1.setFocus();
}

void Qor11::reloadEntries(int count) {
  const bool categories = m_.commandCode == kCategories;
  // Entry i comes from the table half of GZC record i into slot i of entryCodes and entryNames,
  // which are kept from index 1.
  for (int i = 1; i <= count; ++i) {
    const GzcRecord r = readCard(i);
    entryCodes[i] = categories ? r.categoryEntryCode : r.departmentEntryCode;
    entryNames[i] = categories ? r.categoryEntryName : r.departmentEntryName;
    Li1.addItem(entryListItem(entryCodes.at(i), entryNames.at(i)));
  }
}

void Qor11::writeEntries(int count) {
  const bool categories = m_.commandCode == kCategories;
  for (int i = 1; i <= count; ++i) {
    // Each record is read first so its card half stays as it is.
    GzcRecord r = readCard(i);
    if (categories) {
      r.categoryEntryCode = entryCodes.at(i);
      r.categoryEntryName = entryNames.at(i);
    } else {
      r.departmentEntryCode = entryCodes.at(i);
      r.departmentEntryName = entryNames.at(i);
    }
    writeCard(i, r);
  }
  // The count stored in gzfy is the one the caller has already raised or lowered.
  if (categories) storeGzfyCount(&GzfyRecord::nextCategoryRecord, m_.nextAssetCategory);
  else storeGzfyCount(&GzfyRecord::nextDepartmentRecord, m_.nextAssetDepartment);
}

void Qor11::Te1_KeyDown(int& keyCode, int) {
  bq3.setCaption("");
  if (keyCode == plat::kKeyReturn) Te2.setFocus();
}

void Qor11::Te1_LostFocus() {
  bq3.setCaption("");
  // The leading number is floored, and only a value that fits 16 bits is cast.
  const double v = std::floor(plat::leadingNumber(Te1.text()));
  // Only codes 1 to 99 are ever stored; anything far outside reads as no code.
  entryCode = (v >= -32768 && v <= 32767) ? static_cast<std::int16_t>(v) : 0;
  if (!entryCommand()) return;
  const int count = m_.commandCode == kCategories ? m_.nextAssetCategory - 1 : m_.nextAssetDepartment - 1;
  // A code already in the table is cleared to 0, so storeEntry will refuse it.
  for (int i = 1; i <= count; ++i) {
    if (entryCodes.at(i) == entryCode) {
      Te1.setText("");
      entryCode = 0;
      bq3.setCaption(kDuplicateEntry);
    }
  }
}

void Qor11::Te2_KeyDown(int& keyCode, int) {
  bq3.setCaption("");
  if (keyCode == plat::kKeyReturn) Te1.setFocus();
}

void Qor11::Te2_LostFocus() {
  // Enter in Te2 moves focus to Te1, and the LostFocus that follows stores the entry; leaving the
  // box by click stores it too.
  if (entryCommand()) storeEntry();
}

void Qor11::storeEntry() {
  const bool categories = m_.commandCode == kCategories;
  bq3.setCaption("");
  entryName = plat::trim(Te2.text());
  // A missing name or a code outside 1 to 99, a cleared duplicate included, is refused with a
  // message.
  if (entryName.empty() || entryCode < 1 || entryCode > 99) {
    bq3.setCaption(kEntryIncomplete);
    return;
  }
  const int n = categories ? m_.nextAssetCategory - 1 : m_.nextAssetDepartment - 1;
  // The new entry goes after the n stored ones; the next record number becomes n + 2.
  entryCodes[n + 1] = entryCode;
  entryNames[n + 1] = entryName;
  entryName = "";
  entryCode = 0;
  Te1.setText("");
  Te2.setText("");
  Li1.clear();
  if (categories) m_.nextAssetCategory = static_cast<std::int16_t>(n + 2);
  else m_.nextAssetDepartment = static_cast<std::int16_t>(n + 2);

  // Exchange passes keep the table in ascending code order.
  for (int p = 1; p <= n; ++p) {
    // n passes over n + 1 entries: codes 3 and 8 with a new 5 stand as 3, 8, 5, and the first pass
    // swaps 8 and 5.
    for (int j = 1; j <= n + 1 - p; ++j) {
      if (entryCodes.at(j) > entryCodes.at(j + 1)) {
        std::swap(entryCodes[j], entryCodes[j + 1]);
        std::swap(entryNames[j], entryNames[j + 1]);
      }
    }
  }
  // Written in sorted order and read back, so Li1 shows the order now on file.
  writeEntries(n + 1);
  reloadEntries(n + 1);
}

void Qor11::deleteEntry(int k) {
  const bool categories = m_.commandCode == kCategories;
  if (app().dialogs().msgBox("要删除吗？", plat::vbYesNo + plat::vbDefaultButton2, "") != plat::vbYes)
    return;
  const int n = categories ? m_.nextAssetCategory - 1 : m_.nextAssetDepartment - 1;
  // k is the zero-based list index of entry k + 1; an index past the last entry does nothing.
  if (k >= n) return;
  Li1.removeItem(k);
  // Later entries move up one: with four entries and k = 1, entries 3 and 4 move to slots 2 and 3.
  for (int i = k + 1; i < n; ++i) {
    entryCodes[i] = entryCodes.at(i + 1);
    entryNames[i] = entryNames.at(i + 1);
  }
  // The next record number becomes n, leaving n − 1 entries.
  if (categories) m_.nextAssetCategory = static_cast<std::int16_t>(n);
  else m_.nextAssetDepartment = static_cast<std::int16_t>(n);
  writeEntries(n - 1);
  // Record n, which the last entry moved up from, leaves the count.
  blankTakenOut(m_.files, kFileGZC, categories ? CountedTable::assetCategories : CountedTable::assetDepartments, n,
                n + 1);
  Te1.setFocus();
}

void Qor11::actOnEntry() {
  const int k = Li1.listIndex();
  // With no entry chosen nothing is done.
  if (k < 0) return;
  if (entryCommand()) deleteEntry(k);
  else if (m_.commandCode == kRegisterByDepartment || m_.commandCode == kRegisterByCategory)
    chooseRegisterEntry(k);
}

void Qor11::am1_Click() {
  if (entryCommand()) {
    // The table needs no saving here, since each add and delete has already written it.
    Li1.clear();
    bq9.setVisible(false);
  } else if (m_.commandCode == kRegisterByDepartment || m_.commandCode == kRegisterByCategory) {
    leaveRegisterList();
  }
  fm2.setVisible(false);
  hide();
  app().show("qor2");
}
