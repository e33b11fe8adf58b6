// The header and footer boxes of the voucher: the day, the number (whose acceptance
// starts the entry of line 1), and the names and attachment count of the footer.
#include "accounting/vouchers/qor4.h"
#include "common/helpers.h"
#include "platform/text.h"

// ---- day box ----

// The voucher's month is the working month or the one before it, both of the working
// year; a stored month 0 stands for the working month.
bool Qor4::dayFitsMonth(int day) const {
  const int month = voucherMonth == 0 ? m_.accountingMonth : voucherMonth;
  return day >= 1 && day <= lastDayOfMonth(m_.accountingYear, month);
}

void Qor4::takeDay() {
  bq22.setCaption("");
  const std::int16_t day = whole(wb1.text());
  if (!dayFitsMonth(day)) {
    wb1.setText("");
    voucherDay = 0;
  } else {
    voucherDay = day;
  }
}

void Qor4::wb1_KeyDown(int& keyCode, int) {
  bq22.setCaption("");
  if (keyCode != plat::kKeyReturn) return;
  takeDay();
  if (editingExisting != -1 && entryStep == 0 && dayFitsMonth(voucherDay)) {
    if (m_.nextVoucherCategory > 1) bk5.setFocus();
    else wb3.setFocus();
  }
}

void Qor4::wb1_LostFocus() {
  takeDay();
  // Without categories the day box proposes the next number of the single sequence.
  if (editingExisting != -1 && entryStep == 0 && dayFitsMonth(voucherDay) &&
      m_.nextVoucherCategory < 2) {
    voucherNumber = nextSingleNumber;
    wb3.setText(std::to_string(voucherNumber));
  }
}

// ---- number box ----

void Qor4::wb3_KeyDown(int& keyCode, int) {
  bq22.setCaption("");
  if (keyCode != plat::kKeyReturn) return;
  if (editingExisting == -1) an1.setFocus();
  else wd41.setFocus();
}

void Qor4::wb3_LostFocus() {
  bq22.setCaption("");
  voucherNumber = whole(wb3.text());
  if (voucherDay == 0) {
    wb1.setFocus();
    bq22.setCaption(kNoDay);
    return;
  }
  if (voucherNumber < 1 || voucherNumber > 9999) return;

  const std::string key = categoryKey(voucherCategory);
  if (editingExisting == -1) {
    // A stored voucher keeps its own number when another voucher of its category
    // has the one typed.
    for (long e = 1; e < nextListEntry; ++e) {
      if (e == loadedListIndex + 1) continue;
      const StoredVoucher v = storedVouchers.at(e);
      if (categoryKey(v.category) == key && v.number == voucherNumber) {
        voucherNumber = loadedNumber;
        wb3.setText(std::to_string(voucherNumber));
        bq22.setCaption(kNumberTaken);
        break;
      }
    }
    return;
  }
  for (long e = 1; e < nextListEntry; ++e) {
    const StoredVoucher v = storedVouchers.at(e);
    if (categoryKey(v.category) == key && v.number == voucherNumber) {
      voucherNumber = 0;
      wb3.setText("");
      bq22.setCaption(kNumberTaken);
      wb3.setFocus();
      return;
    }
  }
  if (voucherNumber == 0 || currentLineNumber >= 2) return;
  if (m_.nextVoucherCategory < 2) {
    voucherCategory = "   ";
  } else if (!plat::trim(voucherCategory).empty()) {
    wb2.setText(voucherCategory);
  } else {
    bk5.setFocus();
    bq22.setCaption(kNoCategory);
    return;
  }
  startLines();
}

// Line 1 awaits its summary.
void Qor4::startLines() {
  entryStep = 1;
  lineGridRow = 1;
  currentLineNumber = 1;
  gd.setMin(1);
  gd.setMax(81);
  gd.setValue(1);
  xh1[1].setCaption("1");
  wd41.setFocus();
}

// ---- footer ----

void Qor4::footer_KeyDown(plat::TextBox& box, int& keyCode, int) {
  if (keyCode != plat::kKeyReturn) return;
  if (&box == &wb40) wb42.setFocus();
  else if (&box == &wb42) wb44.setFocus();
  else if (&box == &wb44) wb43.setFocus();
  else an1.setFocus();
}

void Qor4::wb40_LostFocus() { supervisorName = plat::trim(wb40.text()); }
void Qor4::wb42_LostFocus() { preparerName = plat::trim(wb42.text()); }
void Qor4::wb44_LostFocus() { cashierName = plat::trim(wb44.text()); }
void Qor4::wb43_LostFocus() { attachmentCount = whole(wb43.text()); }
