// The item catalogue (62): items added, changed and deleted in CHM, the list of
// twelve rows in code order, and the exit that compacts the file and rebuilds the
// order links.
#include "common/helpers.h"
#include "inventory/catalogue/qor14.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace {
constexpr int kRows = 12;

// The text with blanks trimmed, cut to at most n bytes: its first n - d characters,
// d being the double-byte characters among them (at most n / 2).
std::string cutToBytes(const std::string& typed, size_t n) {
  const std::string t = plat::trim(typed);
  const std::string head = plat::left(t, n);
  size_t wide = 0;
  for (char32_t c : plat::toU32(head))
    if (c > 0x7f) ++wide;
  wide = std::min(wide, n / 2);
  return plat::left(t, n - wide);
}

std::string priceText(double price) { return price == 0 ? "" : plat::numberText(price); }
}  // namespace

bool Qor14::itemUsed(const ChmRecord& r) const {
  return r.figure(ChmFigure::openingQuantity) != 0 || r.figure(ChmFigure::closingQuantity) != 0 ||
         r.figure(ChmFigure::priorSalesCost) != 0 || r.figure(ChmFigure::priorIssueCost) != 0 ||
         r.figure(ChmFigure::priorReceiptQuantity) != 0;
}

void Qor14::setUpCatalogue() {
  fm1.setVisible(true);
  catalogueRecordsBlanked = 0;
  editingExisting = 0;
  la6.setCaption("");
  plat::FileTable& f = m_.files;
  const int n = m_.nextItemRecord - 1;
  for (int i = 1; i <= n; ++i) workNumber1[i] = f.get<ChmRecord>(kFileCHM, i).orderLink;
  for (int e = 1; e <= n; ++e) {
    const int r = workNumber1[e];
    m_.chmBuffer = r >= 1 ? f.get<ChmRecord>(kFileCHM, r) : ChmRecord::decode(std::string(ChmRecord::kLength, '\0'));
    workText1[e] = m_.chmBuffer.itemCode;
    workText2[e] = m_.chmBuffer.itemName;
    workText3[e] = m_.chmBuffer.model;
    workText4[e] = m_.chmBuffer.unit;
    workValue1[e] = m_.chmBuffer.figure(ChmFigure::plannedPrice);
  }
  nextWorkEntry = static_cast<std::int16_t>(n + 1);
  gd1.setMin(kRows);
  gd1.setMax(n > kRows ? n : kRows);
  showCatalogueFromTop();
}

void Qor14::paintCatalogue() {
  const int v = gd1.value();
  for (int k = 1; k <= kRows; ++k) {
    const int e = v - kRows + k;
    const bool has = e >= 1 && e < nextWorkEntry;
    mb[static_cast<size_t>(k - 1)]->setCaption(has ? plat::trim(workText1[e]) : "");
    mq2[k].setCaption(has ? workText2[e] : "");
    mq3[k].setCaption(has ? workText3[e] : "");
    mq4[k].setCaption(has ? workText4[e] : "");
    mq5[k].setCaption(has && workValue1[e] != 0 ? plat::alignRight(plat::formatFixed(workValue1[e], 2), 9) : "");
  }
}

void Qor14::showCatalogueFromTop() {
  gd1.setValue(kRows);
  paintCatalogue();
}

void Qor14::gd1_Change() { paintCatalogue(); }

void Qor14::mb_Click(int row) {
  const int e = gd1.value() - kRows + row;
  editedItemRecord = workNumber1[e];
  editedItemEntry = static_cast<std::int16_t>(e);
  editingExisting = -1;
  la6.setCaption("");
  workString = workText1[e];
  itemNameEntry = workText2[e];
  itemModelEntry = workText3[e];
  itemUnitEntry = workText4[e];
  plannedPriceHint = workValue1[e];
  Tx1.setText(plat::trim(workString));
  Tx2.setText(plat::trim(itemNameEntry));
  Tx3.setText(plat::trim(itemModelEntry));
  Tx4.setText(plat::trim(itemUnitEntry));
  Tx5.setText(priceText(plannedPriceHint));
  if (!plat::trim(workString).empty()) {
    an2.setFocus();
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
  workString = cutToBytes(Tx1.text(), 8);
  Tx1.setText(workString);
  if (editingExisting == -1 && workString.empty()) {
    workString = plat::trim(workText1[editedItemEntry]);
    Tx1.setText(workString);
  }
  if (workString.empty()) return;
  for (int e = 1; e < nextWorkEntry; ++e) {
    if (editingExisting == -1 && e == editedItemEntry) continue;
    if (plat::trim(workText1[e]) != workString) continue;
    la6.setCaption("已有相同编码");
    workString.clear();
    Tx1.setText(editingExisting == -1 ? plat::trim(workText1[editedItemEntry]) : "");
    Tx1.setFocus();
    return;
  }
}

void Qor14::Tx2_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) Tx3.setFocus();
}
void Qor14::Tx2_LostFocus() { itemNameEntry = plat::trim(Tx2.text()); }
void Qor14::Tx3_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) Tx4.setFocus();
}
void Qor14::Tx3_LostFocus() {
  itemModelEntry = cutToBytes(Tx3.text(), 12);
  Tx3.setText(itemModelEntry);
}
void Qor14::Tx4_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) Tx5.setFocus();
}
void Qor14::Tx4_LostFocus() { itemUnitEntry = plat::trim(Tx4.text()); }
void Qor14::Tx5_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) an1.setFocus();
}
void Qor14::Tx5_LostFocus() {
  plannedPriceHint = takeTypedAmount(Tx5);
  if (plannedPriceHint < 0) {
    plannedPriceHint = 0;
    Tx5.setText("");
  }
}

void Qor14::Tx41_Click() {
  Li6.setVisible(true);
  Li6.setFocus();
}

void Qor14::Li6_Click() {
  if (Li6.listIndex() < 0) return;
  itemUnitEntry = Li6.text();
  Tx4.setText(itemUnitEntry);
  Li6.setVisible(false);
  Tx5.setFocus();
}

void Qor14::Li6_KeyDown(int& keyCode, int) {
  if (keyCode != plat::kKeyReturn) return;
  if (Li6.listIndex() >= 0) {
    itemUnitEntry = Li6.text();
    Tx4.setText(itemUnitEntry);
  }
  Li6.setVisible(false);
  Tx5.setFocus();
}

void Qor14::clearItemEntry() {
  workString.clear();
  itemModelEntry.clear();
  plannedPriceHint = 0;
  Tx1.setText("");
  Tx3.setText("");
  Tx5.setText("");
}

void Qor14::an1_Click() {
  plat::FileTable& f = m_.files;
  if (editingExisting != -1) {
    if (plat::trim(workString).empty()) return;
    const std::string code = storedItemCode(plat::trim(workString));
    const std::int16_t r = m_.nextItemRecord;
    m_.chmBuffer = f.get<ChmRecord>(kFileCHM, r);
    ChmRecord& c = m_.chmBuffer;
    c.setText(c.itemCode, code);
    c.setText(c.itemName, itemNameEntry);
    c.setText(c.model, itemModelEntry);
    c.setText(c.unit, itemUnitEntry);
    c.figure(ChmFigure::plannedPrice) = plannedPriceHint;
    c.orderLink = r;
    for (int k = 1; k <= 36; ++k) c.figures[static_cast<size_t>(k)] = 0;
    f.put(kFileCHM, r, c);
    m_.nextItemRecord = static_cast<std::int16_t>(r + 1);
    m_.lpfsBuffer = f.get<LpfsRecord>(kFileLpfs, m_.inventoryPeriod);
    m_.lpfsBuffer.nextItemRecord = m_.nextItemRecord;
    f.put(kFileLpfs, m_.inventoryPeriod, m_.lpfsBuffer);
    const int e = nextWorkEntry;
    workText1[e] = code;
    workText2[e] = itemNameEntry;
    workText3[e] = itemModelEntry;
    workText4[e] = itemUnitEntry;
    workValue1[e] = plannedPriceHint;
    workNumber1[e] = r;
    ++nextWorkEntry;
    if (nextWorkEntry - 1 > kRows) gd1.setMax(nextWorkEntry - 1);
    showCatalogueFromTop();
    clearItemEntry();
    Tx1.setFocus();
    return;
  }
  if (app().dialogs().msgBox("是否保存修改？", plat::vbYesNo, "存货目录") != plat::vbYes) return;
  m_.chmBuffer = f.get<ChmRecord>(kFileCHM, editedItemRecord);
  ChmRecord& c = m_.chmBuffer;
  gd1.setValue(kRows);
  const int e = editedItemEntry;
  const bool sameCode = plat::trim(workString) == plat::trim(workText1[e]);
  if (!sameCode && itemUsed(c)) {
    la6.setCaption("已使用编码不可修改");
    workString = plat::trim(workText1[e]);
    Tx1.setText(workString);
    return;
  }
  if (!sameCode) {
    workText1[e] = storedItemCode(plat::trim(workString));
    c.setText(c.itemCode, workText1[e]);
  }
  workText2[e] = itemNameEntry;
  workText3[e] = itemModelEntry;
  workText4[e] = itemUnitEntry;
  workValue1[e] = plannedPriceHint;
  c.setText(c.itemName, itemNameEntry);
  c.setText(c.model, itemModelEntry);
  c.setText(c.unit, itemUnitEntry);
  c.figure(ChmFigure::plannedPrice) = plannedPriceHint;
  f.put(kFileCHM, editedItemRecord, c);
  clearItemEntry();
  editingExisting = 0;
  Tx1.setFocus();
  showCatalogueFromTop();
}

void Qor14::an2_Click() {
  if (editingExisting != -1) return;
  const int e = editedItemEntry;
  Tx1.setText(plat::trim(workText1[e]));
  Tx2.setText(plat::trim(workText2[e]));
  Tx3.setText(plat::trim(workText3[e]));
  Tx4.setText(plat::trim(workText4[e]));
  Tx5.setText(priceText(workValue1[e]));
  if (app().dialogs().msgBox("确实要删除吗？", plat::vbYesNo + plat::vbDefaultButton2, "存货目录") == plat::vbYes) {
    plat::FileTable& f = m_.files;
    m_.chmBuffer = f.get<ChmRecord>(kFileCHM, editedItemRecord);
    ChmRecord& c = m_.chmBuffer;
    if (itemUsed(c)) {
      la6.setCaption("已使用编码不可删除");
    } else {
      for (std::string* t : {&c.itemCode, &c.itemName, &c.model, &c.unit}) c.setText(*t, "");
      c.figures.fill(0);
      f.put(kFileCHM, editedItemRecord, c);
      catalogueRecordsBlanked = -1;
      for (int i = e; i < nextWorkEntry - 1; ++i) {
        workText1[i] = workText1[i + 1];
        workText2[i] = workText2[i + 1];
        workText3[i] = workText3[i + 1];
        workText4[i] = workText4[i + 1];
        workValue1[i] = workValue1[i + 1];
        workNumber1[i] = workNumber1[i + 1];
      }
      const int last = nextWorkEntry - 1;
      workText1[last] = workText2[last] = workText3[last] = workText4[last] = "";
      workValue1[last] = 0;
      workNumber1[last] = 0;
      --nextWorkEntry;
      gd1.setMax(std::max(nextWorkEntry - 1, kRows));
      showCatalogueFromTop();
    }
  }
  clearItemEntry();
  editingExisting = 0;
  Tx1.setFocus();
}

void Qor14::an4_Click() {
  clearItemEntry();
  itemNameEntry.clear();
  itemUnitEntry.clear();
  Tx2.setText("");
  Tx4.setText("");
  editingExisting = 0;
  Tx1.setFocus();
}

void Qor14::an3_Click() {
  if (catalogueRecordsBlanked == -1) compactItems();
  sortItemLinks();
  for (int e = 1; e < m_.nextItemRecord; ++e) {
    workText1[e] = workText2[e] = workText3[e] = workText4[e] = "";
    workValue1[e] = 0;
    workNumber1[e] = 0;
  }
  for (int k = 1; k <= kRows; ++k) {
    mb[static_cast<size_t>(k - 1)]->setCaption("");
    mq2[k].setCaption("");
    mq3[k].setCaption("");
    mq4[k].setCaption("");
    mq5[k].setCaption("");
  }
  for (plat::TextBox* t : {&Tx1, &Tx2, &Tx3, &Tx4, &Tx5}) t->setText("");
  workString.clear();
  itemNameEntry.clear();
  itemModelEntry.clear();
  itemUnitEntry.clear();
  plannedPriceHint = 0;
  nextWorkEntry = 0;
  fm1.setVisible(false);
  backToMenu();
}
