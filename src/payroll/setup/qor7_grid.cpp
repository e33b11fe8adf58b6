// The wage item grid: the 60 boxes of the 15 wage items. On the item-definition
// screen (722) they edit the company-wide name, base amount, divisor and coefficient
// of each item; on the personal data screen (731) the chosen employee's base amount,
// attendance and coefficient. Enter walks the boxes; a box's value is taken when it
// loses the focus.
#include "common/helpers.h"
#include "payroll/setup/qor7.h"
#include "platform/text.h"

namespace {

// A coefficient is kept from above 0 up to 3; anything else becomes 1.
bool coefficientInRange(double c) { return c > 0 && c <= 3; }

}  // namespace

void Qor7::da_KeyDown(int i, int& keyCode, int) {
  if (keyCode == plat::kKeyReturn && m_.commandCode == kItems) db(i).setFocus();
}

void Qor7::db_KeyDown(int i, int& keyCode, int) {
  if (keyCode != plat::kKeyReturn) return;
  if (m_.commandCode == kItems) dc(i).setFocus();
  else if (m_.commandCode == kPersonal) (i < kWageItemCount ? db(i + 1) : dc(1)).setFocus();
}

void Qor7::dc_KeyDown(int i, int& keyCode, int) {
  if (keyCode != plat::kKeyReturn) return;
  if (m_.commandCode == kItems) dd(i).setFocus();
  else if (m_.commandCode == kPersonal) (i < kWageItemCount ? dc(i + 1) : dd(1)).setFocus();
}

void Qor7::dd_KeyDown(int i, int& keyCode, int) {
  if (keyCode != plat::kKeyReturn) return;
  if (m_.commandCode == kItems) (i < kWageItemCount ? da(i + 1) : ka(1)).setFocus();
  else if (m_.commandCode == kPersonal) (i < kWageItemCount ? dd(i + 1) : kb(1)).setFocus();
}

void Qor7::da_LostFocus(int i) {
  if (m_.commandCode != kItems) return;
  slotName(i) = plat::trim(da(i).text());
  if (!itemNamed(i)) {
    slotValue(i) = slotValue(15 + i) = slotValue(30 + i) = 0;
    db(i).setText("");
    dc(i).setText("");
    dd(i).setText("");
  }
}

void Qor7::db_LostFocus(int i) {
  if (m_.commandCode == kItems) {
    slotValue(i) = roundToCents(takeTypedAmount(db(i)));
    if (!itemNamed(i)) {
      slotValue(i) = 0;
      db(i).setText("");
    }
  } else if (m_.commandCode == kPersonal && chosenEmployee()) {
    double& base = chosenEmployee()->amount[static_cast<size_t>(gxAmountIndex(GxAmount::itemBase, i))];
    base = roundToCents(takeTypedAmount(db(i)));
    // An item with a company-wide base amount takes no personal one.
    if (!isZeroInCents(slotValue(i))) {
      db(i).setText(plainForm(slotValue(i)));
      base = roundToCents(takeTypedAmount(db(i)));
    }
    if (!itemNamed(i)) {
      base = 0;
      db(i).setText("");
    }
  }
}

void Qor7::dc_LostFocus(int i) {
  if (m_.commandCode == kItems) {
    slotValue(15 + i) = takeTypedAmount(dc(i));
    if (!itemNamed(i)) {
      slotValue(15 + i) = 0;
      dc(i).setText("");
    }
  } else if (m_.commandCode == kPersonal && chosenEmployee()) {
    double& attendance =
        chosenEmployee()->amount[static_cast<size_t>(gxAmountIndex(GxAmount::itemAttendance, i))];
    attendance = takeTypedAmount(dc(i));
    if (!itemNamed(i)) {
      attendance = 0;
      dc(i).setText("");
    }
  }
}

void Qor7::dd_LostFocus(int i) {
  double* coefficient = nullptr;
  if (m_.commandCode == kItems)
    coefficient = &slotValue(30 + i);
  else if (m_.commandCode == kPersonal && chosenEmployee())
    coefficient = &chosenEmployee()->amount[static_cast<size_t>(gxAmountIndex(GxAmount::itemCoefficient, i))];
  else
    return;
  *coefficient = roundToCents(takeTypedAmount(dd(i)));
  if (!coefficientInRange(*coefficient)) {
    *coefficient = 1;
    dd(i).setText("1");
  }
  if (!itemNamed(i)) {
    *coefficient = 0;
    dd(i).setText("");
  }
}
