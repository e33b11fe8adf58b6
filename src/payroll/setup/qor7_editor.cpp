// The amount pop-up editor: one number for deduction deductionEditSlot, the
// company-wide rate or fixed amount on the item-definition screen, the chosen
// employee's fixed amount on the personal data screen. Enter and leaving the box
// both commit; the text of the box stays for the next opening.
#include "common/helpers.h"
#include "payroll/setup/qor7.h"
#include "platform/text.h"

void Qor7::openEditor(const std::string& caption) {
  fm221.setVisible(true);
  lb7.setCaption(caption);
  wk1.setFocus();
}

void Qor7::commitEditor() {
  const int k = deductionEditSlot;
  const double v = roundToCents(takeTypedAmount(wk1));
  if (k >= 1 && k <= kDeductionCount) {
    if (m_.commandCode == kItems) {
      double& value = slotValue(50 + k);
      value = v;
      // A rate is a fraction of at most 0.2; 5 % is typed as 0.05.
      if (slotFlag(k) == "*" && (value < 0 || value > 0.2)) value = 0;
      kb(k).setText(deductionBoxText(k));
    } else if (m_.commandCode == kPersonal) {
      double& amount =
          row(selectedNodeRow).amount[static_cast<size_t>(gxAmountIndex(GxAmount::deductionFixed, k))];
      amount = v;
      kb(k).setText(twoDecimalForm(v));
      // A deduction with a company-wide fixed amount takes no personal one.
      if (!isZeroInCents(slotValue(50 + k))) {
        amount = slotValue(50 + k);
        kb(k).setText(twoDecimalForm(amount));
      }
      if (!deductionNamed(k)) {
        amount = 0;
        kb(k).setText("");
      }
    }
  }
  fm221.setVisible(false);
}

void Qor7::wk1_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) commitEditor();
}

void Qor7::wk1_LostFocus() { commitEditor(); }
