// The card frame: a new card under 52, the card of a list row under 53; its fields,
// pick lists and buttons (save, delete, refresh, exit), and the exit of the asset
// list under 53, which compacts the asset file when cards changed.
#include <algorithm>

#include "common/helpers.h"
#include "fixedassets/qor11.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace {

// A date box's text as a day count; 0 when it is not a valid "####-##-##" date.
double typedDate(const plat::TextBox& box) { return plat::parseDate(plat::trim(box.text())).value_or(0); }

}  // namespace

// ---- set-up ----

void Qor11::setUpAdd() {
  fm1.setVisible(true);
  an4.setVisible(true);
  an1.setVisible(true);
  an2.setVisible(false);
  // Each row r from 1 up to nextAssetRecord − 1 takes the trimmed code of card record r, so
  // Tx1_LostFocus can test a typed code against every card without reading the file again.
  for (int r = 1; r < m_.nextAssetRecord; ++r) assetRows[r].text = plat::trim(readCard(r).assetCode);
  // tableRowCount stays one past the last filled row: the duplicate search runs while i <
  // tableRowCount, and saveNew writes its row at that index before raising it.
  tableRowCount = m_.nextAssetRecord;
}

void Qor11::cardSetUp() {
  La16.setCaption(std::to_string(m_.assetYear));
  La17.setCaption(std::to_string(m_.assetMonth));
  loadTables(true);
}

void Qor11::clearCard() {
  cardCode.clear();
  cardName.clear();
  cardModel.clear();
  cardUnit.clear();
  cardRemarks.clear();
  // Zero stands for "not chosen or not typed"; an1_Click refuses a card whose method, status or
  // start date is still 0.
  cardCategoryCode = cardMethod = cardUsefulLife = cardDepartmentCode = cardStatus = 0;
  cardQuantity = cardAcquisitionDate = cardStartDate = cardOriginalValue = cardSalvageRate = 0;
  for (plat::TextBox* b : {&Tx1, &Tx2, &Tx4, &Tx5, &Tx6, &Tx7, &Tx8, &Tx9, &Tx10, &Tx11, &Tx12, &Tx13,
                           &Tx14, &Tx15, &Tx16})
    b->setText("");
  hidePickLists();
}

void Qor11::hidePickLists() {
  for (plat::ListBox* l : {&Li2, &Li3, &Li4, &Li5, &Li6}) l->setVisible(false);
}

// ---- moving through the card ----

void Qor11::toSave() {
  // With assetHistoryMode −1 saveChanged returns at once, so focus is not handed to the save
  // button and stays where it is.
  if (m_.assetHistoryMode != -1) an1.setFocus();
}

// In add mode Enter walks from field to field; in edit mode Enter in any field jumps straight to
// the save button.
void Qor11::moveOn(plat::Control& next) {
  if (m_.commandCode == kAdd) next.setFocus();
  else toSave();
}

void Qor11::openList(plat::ListBox& list, bool firstSelected) {
  // A pending note of keys given back is dropped, so it cannot stop a later arrival from opening a
  // list.
  keysBackFromList_ = nullptr;
  // Leaving it gives the keys back to the control that held them, a choice to its
  // own box; a list opened as the one before it was taken gives them to its own box.
  plat::Control* from = app().focused();
  plat::Control& own = listBox(list);
  if (from && from->kind() == plat::Kind::ListBox) popUpReturn.remember(own, &own);
  else popUpReturn.remember(*this, &own);
  list.setVisible(true);
  // A list always opens with an entry shown chosen, so that Enter takes what is seen.
  if ((firstSelected || list.listIndex() < 0) && list.listCount() > 0) {
    // Showing the first entry chosen takes nothing yet: Enter or a click does.
    pickSilently_ = true;
    // pickList_Click returns at once while pickSilently_ is set, so any click event this index
    // change raises neither takes the entry nor moves focus.
    list.setListIndex(0);
    pickSilently_ = false;
  }
  // The list hides again in pickList_LostFocus as soon as focus leaves it, so it is visible only
  // while it holds the keys.
  list.setFocus();
}

void Qor11::openListOnArrival(plat::Control& box, plat::ListBox& list, bool firstSelected) {
  // The note is used up once: after Esc on Li3 hands the keys back to Tx11, that arrival leaves
  // the list closed, and the next arrival in Tx11 opens it again.
  if (keysBackFromList_ == &box) {
    keysBackFromList_ = nullptr;
    return;
  }
  openList(list, firstSelected);
}

// Each list maps to the box that shows its choice; Li6 and any list not named here fall through to
// Tx6.
plat::TextBox& Qor11::listBox(const plat::ListBox& list) {
  if (&list == &Li2) return Tx5;
  if (&list == &Li3) return Tx11;
  if (&list == &Li4) return Tx14;
  if (&list == &Li5) return Tx15;
  return Tx6;
}

// k is the zero-based index of the chosen list entry.
void Qor11::takeItem(plat::ListBox& list, int k) {
  if (&list == &Li2) {
    // The category and department tables are kept from index 1, so list entry k must stand for
    // table entry k + 1.
    cardCategoryCode = entryCodes.at(k + 1);
    Tx5.setText(entryNames.at(k + 1));
  } else if (&list == &Li3) {
    // Entry k of Li3 becomes method k + 1, which the depreciation switches read as cases 1 to 3,
    // so the list order must follow those cases.
    cardMethod = static_cast<std::int16_t>(k + 1);
    Tx11.setText(list.list(k));
  } else if (&list == &Li4) {
    cardDepartmentCode = departmentCodes.at(k + 1);
    Tx14.setText(departmentNames.at(k + 1));
  } else if (&list == &Li5) {
    // Status is the one-based position as well; only statuses 1 and 2 take depreciation in
    // computeMonthDepreciation.
    cardStatus = static_cast<std::int16_t>(k + 1);
    Tx15.setText(list.list(k));
  } else if (&list == &Li6) {
    cardUnit = list.list(k);
    Tx6.setText(list.list(k));
  }
}

void Qor11::afterPick(plat::ListBox& list) {
  // In add mode each pick leads to the next field; after Li4 the status list opens at once, as
  // status is also taken from a list.
  if (m_.commandCode == kAdd) {
    if (&list == &Li2) Tx6.setFocus();
    else if (&list == &Li6) Tx7.setFocus();
    else if (&list == &Li3) Tx12.setFocus();
    else if (&list == &Li4) openList(Li5);
    else if (&list == &Li5) Tx16.setFocus();
  } else {
    toSave();
  }
  // Given back, the keys do not open the list again on arrival.
  if (popUpReturn.closeByChoice(list)) keysBackFromList_ = popUpReturn.keysWentTo();
}

// The arrow and page keys move the choice only; taking it is Enter's or a click's.
void Qor11::pickList_Click(plat::ListBox& list) {
  if (pickSilently_) return;
  const int k = list.listIndex();
  // With no entry chosen (index −1) nothing is taken, but afterPick still moves focus on.
  if (k >= 0 && k < list.listCount()) takeItem(list, k);
  afterPick(list);
}

// Esc and Tab close the list and take nothing, as every pop-up list does.
void Qor11::pickList_KeyDown(plat::ListBox& list, int& keyCode, int) {
  if (popUpReturn.closeOnLeave(list, keyCode)) keysBackFromList_ = popUpReturn.keysWentTo();
}

void Qor11::pickList_LostFocus(plat::ListBox& list) { list.setVisible(false); }

// ---- fields ----

void Qor11::Tx1_KeyDown(int& keyCode, int) {
  // Any key clears the message line, so a duplicate-code warning goes as soon as typing resumes.
  bq2.setCaption("");
  if (keyCode == plat::kKeyReturn) moveOn(Tx2);
}

void Qor11::Tx1_LostFocus() {
  bq2.setCaption("");
  const std::string typed = plat::trim(Tx1.text());
  // k counts the two-byte characters and 12 − k is passed to plat::left: three of them give 9,
  // while seven or more are capped at 6, giving 6.
  size_t k = plat::doubleByteCount(typed);
  if (k > 5) k = 6;
  // At most 12 bytes: a two-byte character takes the room of two.
  const std::string code = plat::trim(plat::left(typed, 12 - k));
  Tx1.setText(code);
  cardCode = code;
  // An empty code needs no search; an1_Click refuses to save it anyway.
  if (code.empty()) return;
  for (int i = 1; i < tableRowCount; ++i) {
    // When editing, the card's own row is skipped, so keeping its code is no duplicate.
    if (m_.commandCode == kEdit && i == cardRow) continue;
    if (assetRows.at(i).text == code) {
      // A clash empties both the box and cardCode, so the card cannot be saved until another code
      // is typed.
      cardCode.clear();
      Tx1.setText("");
      bq2.setCaption(kDuplicateCode);
      break;
    }
  }
}

void Qor11::Tx2_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) moveOn(Tx4);
}

void Qor11::Tx2_LostFocus() { cardName = plat::trim(Tx2.text()); }

void Qor11::Tx4_KeyDown(int& keyCode, int) {
  if (keyCode != plat::kKeyReturn) return;
  if (m_.commandCode != kAdd) return toSave();
  // nextAssetCategory under 2 means no category exists (the count is nextAssetCategory − 1), so
  // the category field is passed over.
  if (m_.nextAssetCategory < 2) Tx6.setFocus();
  else openList(Li2);
}

void Qor11::Tx4_LostFocus() {
  cardModel = plat::trim(Tx4.text());
  // In edit mode only the model is kept; in add mode leaving by click or Tab moves on just as
  // Enter does.
  if (m_.commandCode != kAdd) return;
  if (m_.nextAssetCategory < 2) Tx6.setFocus();
  else openList(Li2);
}

void Qor11::Tx5_GotFocus() {
  // In edit mode arrival opens no list; the Tx41 button still does.
  if (m_.commandCode != kAdd) return;
  if (m_.nextAssetCategory < 2) Tx6.setFocus();
  else openListOnArrival(Tx5, Li2, true);
}

void Qor11::Tx41_Click() { openList(Li2); }

void Qor11::Tx6_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) moveOn(Tx7);
}

void Qor11::Tx6_LostFocus() { cardUnit = plat::trim(Tx6.text()); }

void Qor11::Tx61_Click() { openList(Li6); }

void Qor11::Tx7_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) moveOn(Tx8);
}

void Qor11::Tx7_LostFocus() { cardQuantity = takeTypedAmount(Tx7, "0"); }

void Qor11::dateEnter(plat::TextBox& box, double& date, int& keyCode, plat::Control& next) {
  if (keyCode != plat::kKeyReturn) return;
  // An invalid date stores 0 and empties the box, and focus stays so it can be typed again.
  date = typedDate(box);
  if (date != 0) {
    moveOn(next);
  } else {
    box.setText("");
  }
}

void Qor11::dateLeft(plat::TextBox& box, double& date) {
  // Leaving stores the parsed date or 0; an invalid text empties the box and keeps the hint, and a
  // start date left at 0 blocks saving in an1_Click.
  date = typedDate(box);
  if (date != 0) {
    bq2.setCaption("");
  } else {
    box.setText("");
  }
}

void Qor11::Tx8_GotFocus() { bq2.setCaption(kDateHint); }

void Qor11::Tx8_KeyDown(int& keyCode, int) { dateEnter(Tx8, cardAcquisitionDate, keyCode, Tx9); }

void Qor11::Tx8_LostFocus() { dateLeft(Tx8, cardAcquisitionDate); }

void Qor11::Tx9_GotFocus() { bq2.setCaption(kDateHint); }

void Qor11::Tx9_KeyDown(int& keyCode, int) { dateEnter(Tx9, cardStartDate, keyCode, Tx10); }

void Qor11::Tx9_LostFocus() { dateLeft(Tx9, cardStartDate); }

void Qor11::Tx10_KeyDown(int& keyCode, int) {
  if (keyCode != plat::kKeyReturn) return;
  // In add mode the step after the original value is the method list.
  if (m_.commandCode == kAdd) openList(Li3);
  else toSave();
}

// Rounding here makes the zero test in an1_Click and the list totals work on the value in cents.
void Qor11::Tx10_LostFocus() { cardOriginalValue = roundToCents(takeTypedAmount(Tx10, "0")); }

void Qor11::Tx11_GotFocus() {
  // Without firstSelected a method chosen earlier stays selected when the list reopens; openList
  // selects the first entry only when none is.
  if (m_.commandCode == kAdd) openListOnArrival(Tx11, Li3);
}

void Qor11::Tx111_Click() { openList(Li3); }

void Qor11::Tx12_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) moveOn(Tx13);
}

void Qor11::Tx12_LostFocus() {
  // Adding 0.5 before vbInt rounds half up: 10.5 gives 11, 10.4 gives 10.
  const double years = plat::vbInt(plat::leadingNumber(Tx12.text()) + 0.5);
  // A life that no count of months can hold is no life.
  cardUsefulLife = (years >= -2730 && years <= 2730) ? static_cast<std::int16_t>(years) : 0;
  // The box is rewritten with the stored value so it shows what will be saved.
  Tx12.setText(std::to_string(cardUsefulLife));
}

void Qor11::Tx13_GotFocus() { bq2.setCaption(kRateHint); }

void Qor11::Tx13_KeyDown(int& keyCode, int) {
  if (keyCode != plat::kKeyReturn) return;
  if (m_.commandCode != kAdd) return toSave();
  // With no departments (nextAssetDepartment under 2) the department list is passed over for the
  // status list.
  openList(m_.nextAssetDepartment < 2 ? Li5 : Li4);
}

void Qor11::Tx13_LostFocus() {
  bq2.setCaption("");
  cardSalvageRate = takeTypedAmount(Tx13, "0");
  // Leaving by click or Tab in add mode opens the same list that Enter would.
  if (m_.commandCode == kAdd) openList(m_.nextAssetDepartment < 2 ? Li5 : Li4);
}

void Qor11::Tx14_GotFocus() {
  if (m_.commandCode == kAdd && m_.nextAssetDepartment >= 2) openListOnArrival(Tx14, Li4);
}

void Qor11::tx141_Click() { openList(Li4); }

void Qor11::Tx15_GotFocus() {
  if (m_.commandCode == kAdd) openListOnArrival(Tx15, Li5);
}

void Qor11::Tx151_Click() { openList(Li5); }

void Qor11::Tx16_KeyDown(int& keyCode, int) {
  // Tx16 is the last field: Enter goes to the save button in either mode.
  if (keyCode == plat::kKeyReturn) toSave();
}

void Qor11::Tx16_LostFocus() { cardRemarks = plat::trim(Tx16.text()); }

// ---- loading a card of the list ----

void Qor11::loadListRowCard(int r) {
  // The row holds its card's record number, which need not equal r.
  cardRecord = assetRows.at(r).record;
  // cardRow is what the duplicate search of Tx1_LostFocus skips and what saveChanged and an2_Click
  // update.
  cardRow = static_cast<std::int16_t>(r);
  const GzcRecord rec = readCard(cardRecord);

  cardCode = plat::trim(rec.assetCode);
  cardName = plat::trim(rec.assetName);
  cardModel = plat::trim(rec.model);
  cardUnit = plat::trim(rec.unit);
  cardQuantity = rec.quantity;
  loadCardFigures(rec);

  Tx1.setText(cardCode);
  Tx2.setText(cardName);
  Tx4.setText(cardModel);
  Tx6.setText(cardUnit);
  Tx16.setText(cardRemarks);
  Tx7.setText(plat::numberText(cardQuantity));
  Tx10.setText(plat::numberText(cardOriginalValue));
  Tx13.setText(plat::numberText(cardSalvageRate));
  Tx12.setText(std::to_string(cardUsefulLife));
  // A date of 0 shows as an empty box, the same state dateLeft leaves for an invalid date.
  Tx8.setText(cardAcquisitionDate != 0 ? plat::formatDate(cardAcquisitionDate) : "");
  Tx9.setText(cardStartDate != 0 ? plat::formatDate(cardStartDate) : "");
  Tx5.setText(categoryNameOf(cardCategoryCode));
  Tx14.setText(departmentNameOf(cardDepartmentCode));
  Tx11.setText(methodName(cardMethod));
  Tx15.setText(statusName(cardStatus));
}

// ---- buttons ----

void Qor11::setCardFields(GzcRecord& r) const {
  // The fields are written over a record read first, so bytes the card does not hold, such as the
  // category and department entry in the record's table half, keep what the file has.
  r.assetCode = cardCode;
  r.assetName = cardName;
  r.model = cardModel;
  r.categoryCode = cardCategoryCode;
  r.unit = cardUnit;
  r.quantity = cardQuantity;
  r.acquisitionDate = cardAcquisitionDate;
  r.startDate = cardStartDate;
  r.originalValue = cardOriginalValue;
  r.depreciationMethod = cardMethod;
  r.usefulLifeYears = cardUsefulLife;
  r.salvageRate = cardSalvageRate;
  r.departmentCode = cardDepartmentCode;
  r.usageStatus = cardStatus;
  r.remarks = cardRemarks;
}

void Qor11::an1_Click() {
  bq2.setCaption("");
  // A life of no years or a salvage rate that is no fraction (5 typed for 0.05)
  // cannot be depreciated: such a card is as incomplete as one without a life.
  if (cardCode.empty() || cardStartDate == 0 || isZeroInCents(cardOriginalValue) ||
      cardMethod == 0 || cardUsefulLife <= 0 || cardStatus == 0 || !(cardSalvageRate >= 0 && cardSalvageRate <= 1)) {
    bq2.setCaption(kCardIncomplete);
    return;
  }
  // Commands other than edit and add save nothing.
  if (m_.commandCode == kEdit) saveChanged();
  else if (m_.commandCode == kAdd) saveNew();
}

void Qor11::saveChanged() {
  // An earlier month is only looked at.
  if (m_.assetHistoryMode == -1 || cardRecord < 1) return;
  if (app().dialogs().msgBox("是否保存修改？", plat::vbYesNo, "固定资产卡片") != plat::vbYes) return;
  GzcRecord r = readCard(cardRecord);
  setCardFields(r);
  writeCard(cardRecord, r);
  // cardsChanged −1 makes leaveList53 or an3_Click compact the asset file when the window is left.
  cardsChanged = -1;

  const int c = cardRow;
  assetRows[c].text = cardCode;
  assetRows[c].name = cardName;
  // The list shows at most the first 10 characters of the model.
  assetRows[c].model = plat::left(cardModel, 10);
  assetRows[c].categoryName = categoryNameOf(cardCategoryCode);
  assetRows[c].departmentName = departmentNameOf(cardDepartmentCode);
  assetRows[c].quantity = quantityText(cardQuantity, cardUnit);
  // The row's old figures come out of the totals before the new ones go in: a total of 1000
  // holding a row of 200 becomes 1050 when that row turns 250.
  totalOriginalValue -= assetRows.at(c).originalValue;
  totalAccumulatedDepreciation -= assetRows.at(c).accumulatedDepreciation;
  totalLastAmount -= assetRows.at(c).lastAmount;
  assetRows[c].originalValue = cardOriginalValue;
  assetRows[c].startDate = cardStartDate;
  assetRows[c].life = cardUsefulLife;
  assetRows[c].methodName = methodName(cardMethod);
  // The computation reads the card fields through depreciationBasis, so they must already hold the
  // saved values.
  computeAccumulatedDepreciation(c, startOfUse(cardStartDate));
  // computeAccumulatedDepreciation gives 0 once its month count passes 12 × life, so a card whose
  // months of use exceed its life in months takes the whole depreciable amount instead: 1000 at
  // rate 0.05 gives 950.
  if (cardUsefulLife * 12 < monthsOfUse(cardStartDate))
    assetRows[c].accumulatedDepreciation = cardOriginalValue - cardOriginalValue * cardSalvageRate;
  assetRows[c].lastAmount = cardOriginalValue - assetRows.at(c).accumulatedDepreciation;
  totalOriginalValue += assetRows.at(c).originalValue;
  totalAccumulatedDepreciation += assetRows.at(c).accumulatedDepreciation;
  totalLastAmount += assetRows.at(c).lastAmount;

  fm1.setVisible(false);
  hidePickLists();
  Fm33.setVisible(true);
  gd.setValue(kScreenRows);
  paintList(false);
  showListTotals();
}

void Qor11::saveNew() {
  // The new card goes in the first record past the counted cards; reading that record first keeps
  // its table half.
  const int record = m_.nextAssetRecord;
  GzcRecord r = readCard(record);
  setCardFields(r);
  writeCard(record, r);
  cardsChanged = -1;
  // The new row lets the duplicate search see this code at once.
  assetRows[tableRowCount].text = plat::trim(cardCode);
  ++tableRowCount;
  m_.nextAssetRecord = static_cast<std::int16_t>(record + 1);
  // The count is kept in memory and in the selected period's gzfy record alike.
  storeGzfyCount(&GzfyRecord::nextAssetRecord, m_.nextAssetRecord);
  clearCard();
  Tx1.setFocus();
}

void Qor11::an2_Click() {
  // Deleting needs edit mode, assetHistoryMode other than −1 and a loaded card.
  if (m_.commandCode != kEdit || m_.assetHistoryMode == -1 || cardRecord < 1) return;
  // The second button, No, is the default.
  if (app().dialogs().msgBox("确实要删除吗？", plat::vbYesNo + plat::vbDefaultButton2, "固定资产卡片") !=
      plat::vbYes)
    return;
  GzcRecord r = readCard(cardRecord);
  // The card is blanked in place and its record stays counted; compactAssetCards later drops every
  // record whose trimmed code is empty. The table half is left as it is.
  for (std::string* t : {&r.assetCode, &r.assetName, &r.model, &r.unit, &r.remarks}) r.setText(*t, "");
  r.reserved38 = std::string(20, ' ');
  r.categoryCode = r.depreciationMethod = r.usefulLifeYears = r.departmentCode = r.usageStatus = 0;
  r.quantity = r.acquisitionDate = r.startDate = r.originalValue = r.salvageRate = 0;
  writeCard(cardRecord, r);
  cardsChanged = -1;

  // The row leaves the list; the later rows move up.
  const int last = tableRowCount - 1;
  for (int i = cardRow; i < last; ++i) assetRows[i] = assetRows.at(i + 1);
  assetRows[last].text = "";
  --tableRowCount;
  grid.setMaximum(tableRowCount - 1);

  bq2.setCaption("");
  clearCard();
  // With cardRecord 0, a repeated delete or save of the blanked card returns early.
  cardRecord = 0;
  fm1.setVisible(false);
  Fm33.setVisible(true);
  blankScreenRows();
  gd.setValue(kScreenRows);
  paintList(false);
  bq2.setCaption("");
}

void Qor11::an4_Click() {
  bq2.setCaption("");
  clearCard();
  Tx1.setFocus();
}

void Qor11::an3_Click() {
  bq2.setCaption("");
  clearCard();
  // From add mode the exit leaves the window, compacting first if cards changed; from edit it
  // returns to the list frame, where leaveList53 compacts later.
  if (m_.commandCode == kAdd) {
    an4.setVisible(false);
    Li2.clear();
    Li4.clear();
    if (cardsChanged == -1) compactAssetFile();
    fm1.setVisible(false);
    hide();
    app().show("qor2");
    clearTableState();
  } else {
    fm1.setVisible(false);
    Fm33.setVisible(true);
  }
}

void Qor11::leaveList53() {
  clearTableState();
  Fm33.setVisible(false);
  if (m_.assetHistoryMode == -1) an1.setVisible(true);
  else an2.setVisible(false);
  Li2.clear();
  Li4.clear();
  // Compaction runs only when a card was saved or deleted; the flag is reset so the next visit
  // starts unchanged.
  if (cardsChanged == -1) compactAssetFile();
  cardsChanged = 0;
  hide();
  app().show("qor2");
}
