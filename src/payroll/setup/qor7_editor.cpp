// The amount pop-up editor: one number for deduction deductionEditSlot, the
// company-wide rate or fixed amount on the item-definition screen, the chosen
// employee's fixed amount on the personal data screen. Enter and leaving the box
// both commit. The editor opens with the value it edits, so leaving it untouched
// keeps that value as it is held, unrounded.
#include "common/helpers.h"
#include "payroll/setup/qor7.h"
#include "platform/text.h"

void Qor7::openEditor(const std::string& caption, double current) {
  // Opened from a pick list, the keys go back to where they were before the list.
  const plat::Control* from = app().focused();
  if (from != &Li2 && from != &Li3 && from != &Li4) popUpReturn.remember(*this);
  fm221.setVisible(true);
  lb7.setCaption(caption);
  editorOpeningText = plainForm(current);
  wk1.setText(editorOpeningText);
  wk1.setFocus();
  // Typing replaces the value shown.
  wk1.setSelStart(0);
  wk1.setSelLength(static_cast<int>(plat::len(editorOpeningText)));
}

void Qor7::holdToRateRule(int j) {
  double& value = slotValue(50 + j);
  // A rate is a fraction of at most 0.2; 5 % is typed as 0.05.
  if (slotFlag(j) == "*" && (value < 0 || value > 0.2)) value = 0;
}

void Qor7::commitEditor() {
  const int k = deductionEditSlot;
  const bool typed = wk1.text() != editorOpeningText;
  const double v = roundToCents(takeTypedAmount(wk1));
  if (k >= 1 && k <= kDeductionCount) {
    if (m_.commandCode == kItems) {
      double& value = slotValue(50 + k);
      if (typed) value = v;
      holdToRateRule(k);
      kb(k).setText(deductionBoxText(k));
    } else if (m_.commandCode == kPersonal && chosenEmployee()) {
      double& amount = chosenEmployee()->amount[static_cast<size_t>(gxAmountIndex(GxAmount::deductionFixed, k))];
      if (typed) amount = v;
      kb(k).setText(plainAmountText(amount, kAmountWidth));
      // A deduction with a company-wide fixed amount takes no personal one.
      if (!isZeroInCents(slotValue(50 + k))) {
        amount = slotValue(50 + k);
        kb(k).setText(plainAmountText(amount, kAmountWidth));
      }
      if (!deductionNamed(k)) {
        amount = 0;
        kb(k).setText("");
      }
    }
  }
}

void Qor7::wk1_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) {
    commitEditor();
    popUpReturn.closeByChoice(fm221);
    return;
  }
  // Esc: the value the editor opened with stands, so leaving it commits nothing new.
  if (keyCode == plat::kKeyEscape) wk1.setText(editorOpeningText);
  // Tab leaves it as leaving the box does, committing what was typed.
  popUpReturn.closeOnLeave(fm221, keyCode);
}

void Qor7::wk1_LostFocus() {
  commitEditor();
  fm221.setVisible(false);
}
