// The item catalogue (62): items added, changed and deleted in CHM, the list of
// twelve rows in code order, and the exit that compacts the file and rebuilds the
// order links.
#include "common/helpers.h"
#include "common/record_field.h"
#include "data/counts.h"
#include "inventory/catalogue/compaction.h"
#include "inventory/catalogue/qor14.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace {
// Twelve screen rows. The scroll bar's value is the entry shown in the bottom row, so row k shows
// entry value − 12 + k: value 12 shows entries 1 to 12, and value 20 shows entries 9 to 20.
constexpr int kRows = 12;


// A zero price leaves the box empty, so an item without a planned price shows no "0".
std::string priceText(double price) { return price == 0 ? "" : plat::numberText(price); }
}  // namespace

// True when any of five figures is nonzero: the opening or closing quantity, the prior sales or
// issue cost, or the prior receipt quantity. A used item keeps its code on a change (an1) and
// cannot be deleted (an2).
bool Qor14::itemUsed(const ChmRecord& r) const {
  return r.figure(ChmFigure::openingQuantity) != 0 || r.figure(ChmFigure::closingQuantity) != 0 ||
         r.figure(ChmFigure::priorSalesCost) != 0 || r.figure(ChmFigure::priorIssueCost) != 0 ||
         r.figure(ChmFigure::priorReceiptQuantity) != 0;
}

// Compares with the stored code exactly, untrimmed, over CHD records 1 to nextDocumentLineRecord −
// 1. A month with no lines gives false.
bool Qor14::namedByDocumentLine(const std::string& storedCode) {
  for (int i = 1; i < m_.nextDocumentLineRecord; ++i)
    if (m_.files.get<ChdRecord>(kFileCHD, i).itemCode == storedCode) return true;
  return false;
}

void Qor14::setUpCatalogue() {
  fm1.setVisible(true);
  catalogue = {};
  editingExisting = 0;
  la6.setCaption("");
  plat::FileTable& f = m_.files;
  const int n = m_.nextItemRecord - 1;
  // The link stored in CHM record i names the record listed i-th, so this pass fills each entry's
  // record number in list order.
  for (int i = 1; i <= n; ++i) catalogue.items[i].record = soundLink(f.get<ChmRecord>(kFileCHM, i).orderLink, n);
  int kept = 0;
  for (int e = 1; e <= n; ++e) {
    const int r = catalogue.items[e].record;
    const ChmRecord item = linkedRecord<ChmRecord>(f, kFileCHM, r);
    // An item deleted in a visit that never got to its exit (the program was
    // stopped) is still counted, blank: it is no row, and this exit compacts it.
    if (plat::trim(item.itemCode).empty()) {
      catalogue.catalogueRecordsBlanked = -1;
      continue;
    }
    ++kept;
    // Packs the list in place. kept never passes e, so an entry is overwritten only after its
    // record number has been read.
    catalogue.items[kept].record = static_cast<std::int16_t>(r);
    catalogue.items[kept].code = item.itemCode;
    catalogue.items[kept].name = item.itemName;
    catalogue.items[kept].model = item.model;
    catalogue.items[kept].unit = item.unit;
    catalogue.items[kept].plannedPrice = item.figure(ChmFigure::plannedPrice);
  }
  // Clears the entries freed by skipped blanks. With n = 10 and two blanks, entries 9 and 10 are
  // cleared and nextWorkEntry becomes 9.
  for (int e = kept + 1; e <= n; ++e) catalogue.items[e] = {};
  catalogue.nextWorkEntry = static_cast<std::int16_t>(kept + 1);
  gd1.setMin(kRows);
  // The maximum is the number of items, at least 12. With 30 items the bottom position shows
  // entries 19 to 30.
  gd1.setMax(kept > kRows ? kept : kRows);
  showCatalogueFromTop();
}

void Qor14::paintCatalogue() {
  const int v = gd1.value();
  for (int k = 1; k <= kRows; ++k) {
    const int e = v - kRows + k;
    // Rows past the last entry are painted blank rather than left with old text.
    const bool has = e >= 1 && e < catalogue.nextWorkEntry;
    mb[static_cast<size_t>(k - 1)]->setCaption(has ? plat::trim(catalogue.items[e].code) : "");
    mq2[k].setCaption(has ? catalogue.items[e].name : "");
    mq3[k].setCaption(has ? catalogue.items[e].model : "");
    mq4[k].setCaption(has ? catalogue.items[e].unit : "");
    mq5[k].setCaption(has && catalogue.items[e].plannedPrice != 0 ? plainAmountText(catalogue.items[e].plannedPrice, 9) : "");
  }
}

void Qor14::showCatalogueFromTop() {
  gd1.setValue(kRows);
  paintCatalogue();
}

void Qor14::gd1_Change() { paintCatalogue(); }

void Qor14::mb_Click(int row) {
  // Clicking a blank row below the last item finds an entry with an empty code. Edit mode is then
  // dropped again and a new item is started in Tx1.
  const int e = gd1.value() - kRows + row;
  catalogue.editedItemRecord = catalogue.items[e].record;
  catalogue.editedItemEntry = static_cast<std::int16_t>(e);
  // −1 marks the boxes as holding an existing item. an1 then saves over it, and an2 may delete it.
  editingExisting = -1;
  la6.setCaption("");
  catalogue.workString = catalogue.items[e].code;
  catalogue.itemNameEntry = catalogue.items[e].name;
  catalogue.itemModelEntry = catalogue.items[e].model;
  catalogue.itemUnitEntry = catalogue.items[e].unit;
  catalogue.plannedPriceHint = catalogue.items[e].plannedPrice;
  Tx1.setText(plat::trim(catalogue.workString));
  Tx2.setText(plat::trim(catalogue.itemNameEntry));
  Tx3.setText(plat::trim(catalogue.itemModelEntry));
  Tx4.setText(plat::trim(catalogue.itemUnitEntry));
  Tx5.setText(priceText(catalogue.plannedPriceHint));
  if (!plat::trim(catalogue.workString).empty()) {
    // The keys stay with the rows: the page and arrow keys move them on.
    gd1.setFocus();
  } else {
    editingExisting = 0;
    Tx1.setFocus();
  }
}

void Qor14::Tx1_KeyDown(int& keyCode, int) {
  la6.setCaption("");
  if (keyCode == plat::kKeyReturn) Tx2.setFocus();
}

void Qor14::Tx1_LostFocus() {
  // Item codes are cut to 8 columns.
  catalogue.workString = plat::leftColumns(plat::trim(Tx1.text()), 8);
  Tx1.setText(catalogue.workString);
  // While an item is being edited, an emptied code box falls back to the item's own code.
  if (editingExisting == -1 && catalogue.workString.empty()) {
    catalogue.workString = plat::trim(catalogue.items[catalogue.editedItemEntry].code);
    Tx1.setText(catalogue.workString);
  }
  if (catalogue.workString.empty()) return;
  for (int e = 1; e < catalogue.nextWorkEntry; ++e) {
    // The edited item is skipped, so keeping its own code is not taken as a duplicate.
    if (editingExisting == -1 && e == catalogue.editedItemEntry) continue;
    if (plat::trim(catalogue.items[e].code) != catalogue.workString) continue;
    la6.setCaption("已有相同编码");
    catalogue.workString.clear();
    // On a duplicate code, the box goes back to the edited item's code, or to empty for a new
    // item, and keeps the focus.
    Tx1.setText(editingExisting == -1 ? plat::trim(catalogue.items[catalogue.editedItemEntry].code) : "");
    Tx1.setFocus();
    return;
  }
}

void Qor14::Tx2_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) Tx3.setFocus();
}
void Qor14::Tx2_LostFocus() { catalogue.itemNameEntry = plat::trim(Tx2.text()); }
void Qor14::Tx3_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) Tx4.setFocus();
}
void Qor14::Tx3_LostFocus() {
  // The model is cut to 12 columns.
  catalogue.itemModelEntry = plat::leftColumns(plat::trim(Tx3.text()), 12);
  Tx3.setText(catalogue.itemModelEntry);
}
void Qor14::Tx4_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) Tx5.setFocus();
}
void Qor14::Tx4_LostFocus() { catalogue.itemUnitEntry = plat::trim(Tx4.text()); }
void Qor14::Tx5_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) an1.setFocus();
}
void Qor14::Tx5_LostFocus() {
  catalogue.plannedPriceHint = takeTypedAmount(Tx5);
  // A negative price is not kept: it becomes 0 and an empty box.
  if (catalogue.plannedPriceHint < 0) {
    catalogue.plannedPriceHint = 0;
    Tx5.setText("");
  }
}

void Qor14::Tx41_Click() {
  // Remembering Tx4 lets a key that leaves the list send the keys back to the unit box.
  popUpReturn.remember(*this, &Tx4);
  Li6.setVisible(true);
  Li6.setFocus();
}

// The arrow and page keys move the choice only; a click or Enter takes it.
void Qor14::Li6_Click() {
  // A negative index means no entry is chosen, so the click takes nothing.
  if (Li6.listIndex() < 0) return;
  catalogue.itemUnitEntry = Li6.text();
  Tx4.setText(catalogue.itemUnitEntry);
  closeUnitList();
}

// Enter on an empty list closes it and moves on, as taking an entry does.
void Qor14::Li6_KeyDown(int& keyCode, int) {
  if (popUpReturn.closeOnLeave(Li6, keyCode) || keyCode != plat::kKeyReturn) return;
  // An Enter on a list that has entries does nothing here, since taking an entry is left to the
  // click.
  if (Li6.listCount() == 0) closeUnitList();
}

void Qor14::closeUnitList() {
  // The focus goes to the price box first, before the list closes.
  Tx5.setFocus();
  popUpReturn.closeByChoice(Li6);
}

// The name and unit are kept, so several similar items can be entered one after another. an4
// clears them as well.
void Qor14::clearItemEntry() {
  catalogue.workString.clear();
  catalogue.itemModelEntry.clear();
  catalogue.plannedPriceHint = 0;
  Tx1.setText("");
  Tx3.setText("");
  Tx5.setText("");
}

void Qor14::an1_Click() {
  plat::FileTable& f = m_.files;
  // New item. It is written at CHM record nextItemRecord, whose old content is read first, so
  // fields not set here keep what that record held.
  if (editingExisting != -1) {
    if (plat::trim(catalogue.workString).empty()) return;
    const std::string code = storedItemCode(plat::trim(catalogue.workString));
    const std::int16_t r = m_.nextItemRecord;
    ChmRecord c = f.get<ChmRecord>(kFileCHM, r);
    c.setText(c.itemCode, code);
    c.setText(c.itemName, catalogue.itemNameEntry);
    c.setText(c.model, catalogue.itemModelEntry);
    c.setText(c.unit, catalogue.itemUnitEntry);
    c.figure(ChmFigure::plannedPrice) = catalogue.plannedPriceHint;
    // The new item links to itself for now. Its place in code order comes only when the links are
    // rebuilt, at this screen's exit or by the print.
    c.orderLink = r;
    for (int k = 1; k <= 36; ++k) c.figures[static_cast<size_t>(k)] = 0;
    f.put(kFileCHM, r, c);
    m_.nextItemRecord = static_cast<std::int16_t>(r + 1);
    // The next free record number is stored in the period's lpfs record, so the next visit appends
    // after this item.
    storeField(f, kFileLpfs, m_.inventoryPeriod, &LpfsRecord::nextItemRecord, m_.nextItemRecord);
    // The processed totals record was where the new item now stands.
    setProcessingPending();
    // The new item goes at the end of the screen list, not at its code position.
    const int e = catalogue.nextWorkEntry;
    catalogue.items[e].code = code;
    catalogue.items[e].name = catalogue.itemNameEntry;
    catalogue.items[e].model = catalogue.itemModelEntry;
    catalogue.items[e].unit = catalogue.itemUnitEntry;
    catalogue.items[e].plannedPrice = catalogue.plannedPriceHint;
    catalogue.items[e].record = r;
    ++catalogue.nextWorkEntry;
    // The scroll range grows once a 13th item arrives: the maximum becomes 13.
    if (catalogue.nextWorkEntry - 1 > kRows) gd1.setMax(catalogue.nextWorkEntry - 1);
    showCatalogueFromTop();
    clearItemEntry();
    Tx1.setFocus();
    return;
  }
  // Saving over an existing item asks first. With "No", nothing is written and the boxes stay in
  // edit mode.
  if (app().dialogs().msgBox("是否保存修改？", plat::vbYesNo, "存货目录") != plat::vbYes) return;
  ChmRecord c = f.get<ChmRecord>(kFileCHM, catalogue.editedItemRecord);
  gd1.setValue(kRows);
  const int e = catalogue.editedItemEntry;
  const bool sameCode = plat::trim(catalogue.workString) == plat::trim(catalogue.items[e].code);
  if (!sameCode && itemUsed(c)) {
    la6.setCaption("已使用编码不可修改");
    catalogue.workString = plat::trim(catalogue.items[e].code);
    Tx1.setText(catalogue.workString);
    return;
  }
  if (!sameCode) {
    // The list entry keeps its place when the code changes. The order follows the new code only
    // after the links are rebuilt.
    catalogue.items[e].code = storedItemCode(plat::trim(catalogue.workString));
    c.setText(c.itemCode, catalogue.items[e].code);
  }
  catalogue.items[e].name = catalogue.itemNameEntry;
  catalogue.items[e].model = catalogue.itemModelEntry;
  catalogue.items[e].unit = catalogue.itemUnitEntry;
  catalogue.items[e].plannedPrice = catalogue.plannedPriceHint;
  c.setText(c.itemName, catalogue.itemNameEntry);
  c.setText(c.model, catalogue.itemModelEntry);
  c.setText(c.unit, catalogue.itemUnitEntry);
  c.figure(ChmFigure::plannedPrice) = catalogue.plannedPriceHint;
  f.put(kFileCHM, catalogue.editedItemRecord, c);
  setProcessingPending();
  clearItemEntry();
  editingExisting = 0;
  Tx1.setFocus();
  showCatalogueFromTop();
}

void Qor14::an2_Click() {
  // Deleting works only on an item opened from the list.
  if (editingExisting != -1) return;
  const int e = catalogue.editedItemEntry;
  // The item's stored values are put back in the boxes before the question, so the user sees what
  // would be deleted.
  Tx1.setText(plat::trim(catalogue.items[e].code));
  Tx2.setText(plat::trim(catalogue.items[e].name));
  Tx3.setText(plat::trim(catalogue.items[e].model));
  Tx4.setText(plat::trim(catalogue.items[e].unit));
  Tx5.setText(priceText(catalogue.items[e].plannedPrice));
  if (app().dialogs().msgBox("确实要删除吗？", plat::vbYesNo + plat::vbDefaultButton2, "存货目录") == plat::vbYes) {
    plat::FileTable& f = m_.files;
    ChmRecord c = f.get<ChmRecord>(kFileCHM, catalogue.editedItemRecord);
    if (itemUsed(c) || namedByDocumentLine(c.itemCode)) {
      la6.setCaption("已使用编码不可删除");
    } else {
      // The record stays in CHM with blank text and zero figures. The blanked flag makes the exit
      // compact it.
      for (std::string* t : {&c.itemCode, &c.itemName, &c.model, &c.unit}) c.setText(*t, "");
      c.figures.fill(0);
      f.put(kFileCHM, catalogue.editedItemRecord, c);
      catalogue.catalogueRecordsBlanked = -1;
      setProcessingPending();
      // The following entries move up one. With nextWorkEntry 6 and entry 2 deleted, entries 3 to
      // 5 move to 2 to 4, entry 5 is cleared and nextWorkEntry becomes 5.
      for (int i = e; i < catalogue.nextWorkEntry - 1; ++i) catalogue.items[i] = catalogue.items.at(i + 1);
      const int last = catalogue.nextWorkEntry - 1;
      catalogue.items[last] = {};
      --catalogue.nextWorkEntry;
      gd1.setMax(std::max(catalogue.nextWorkEntry - 1, kRows));
      showCatalogueFromTop();
    }
  }
  // Whatever the answer, the entry boxes are cleared and the screen returns to new-item mode.
  clearItemEntry();
  editingExisting = 0;
  Tx1.setFocus();
}

void Qor14::an4_Click() {
  // Refresh clears all five boxes, including the name and unit that clearItemEntry keeps.
  clearItemEntry();
  catalogue.itemNameEntry.clear();
  catalogue.itemUnitEntry.clear();
  Tx2.setText("");
  Tx4.setText("");
  editingExisting = 0;
  Tx1.setFocus();
}

void Qor14::an3_Click() {
  // Compaction runs only when a record was blanked, by a deletion here or as found by the set-up.
  // The links are rebuilt on every exit.
  if (catalogue.catalogueRecordsBlanked == -1) compactItems(m_);
  sortItemLinks(m_);
  // The state is reset and the rows are emptied, so the next visit's set-up starts from the file
  // alone.
  catalogue = {};
  for (int k = 1; k <= kRows; ++k) {
    mb[static_cast<size_t>(k - 1)]->setCaption("");
    mq2[k].setCaption("");
    mq3[k].setCaption("");
    mq4[k].setCaption("");
    mq5[k].setCaption("");
  }
  for (plat::TextBox* t : {&Tx1, &Tx2, &Tx3, &Tx4, &Tx5}) t->setText("");
  fm1.setVisible(false);
  backToMenu();
}
