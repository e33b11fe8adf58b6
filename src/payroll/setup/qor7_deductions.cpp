// The deduction table (names, modes with their values, bases and bearers, set
// through the pick lists and the pop-up editor) and the income-tax table (rates,
// bracket widths and the allowance).
#include "common/helpers.h"
#include "payroll/setup/qor7.h"
#include "platform/text.h"

void Qor7::ka_KeyDown(int j, int& keyCode, int) {
  if (keyCode != plat::kKeyReturn || m_.commandCode != kItems) return;
  (j < kDeductionCount ? ka(j + 1) : da(1)).setFocus();
}

void Qor7::ka_LostFocus(int j) {
  if (m_.commandCode != kItems) return;
  slotName(15 + j) = plat::trim(ka(j).text());
  if (deductionNamed(j)) return;
  // A deduction without a name is not in use.
  slotValue(50 + j) = 0;
  slotFlag(j).clear();
  slotFlag(9 + j).clear();
  slotFlag(18 + j).clear();
  kb(j).setText("");
  kc(j).setText("");
  kd(j).setText("");
}

void Qor7::hidePickLists() {
  for (plat::ListBox* l : {&Li2, &Li3, &Li4}) l->setVisible(false);
}

void Qor7::openPickList(plat::ListBox& list, plat::TextBox& box, int slot) {
  deductionEditSlot = static_cast<std::int16_t>(slot);
  // No entry stays chosen from the last time, so every choice is a new click.
  list.setListIndex(-1);
  popUpReturn.remember(*this, &box);
  list.setVisible(true);
  list.setFocus();
}

void Qor7::kb_Click(int j) {
  if (!deductionNamed(j)) return;
  if (m_.commandCode == kItems) {
    openPickList(Li2, kb(j), j);
  } else if (m_.commandCode == kPersonal) {
    deductionEditSlot = static_cast<std::int16_t>(j);
    // Before an employee is chosen there is no amount to edit.
    if (slotFlag(j) == "-" && chosenEmployee())
      openEditor("扣除额：", chosenEmployee()->amount[static_cast<size_t>(gxAmountIndex(GxAmount::deductionFixed, j))]);
  }
}

void Qor7::kc_Click(int j) {
  if (m_.commandCode == kItems && deductionNamed(j)) openPickList(Li3, kc(j), 9 + j);
}

void Qor7::kd_Click(int j) {
  if (m_.commandCode == kItems && deductionNamed(j)) openPickList(Li4, kd(j), 18 + j);
}

void Qor7::Li2_Click() {
  const int entry = Li2.listIndex();
  const int p = deductionEditSlot;
  if (entry < 0) return;
  if (p >= 1 && p <= kDeductionCount) {
    slotFlag(p) = entry == 0 ? "*" : "-";
    // A fixed amount switched to a rate must not become a rate of that amount.
    holdToRateRule(p);
    openEditor(entry == 0 ? "扣除率：" : "扣除额：", slotValue(50 + p));
  }
  popUpReturn.closeByChoice(Li2);
}

void Qor7::Li3_Click() {
  const int entry = Li3.listIndex();
  const int j = deductionEditSlot - 9;
  if (entry < 0) return;
  if (j >= 1 && j <= kDeductionCount) {
    static const char* const kBases[] = {"税前所得", "应税所得", "税后所得"};
    slotFlag(9 + j) = std::to_string(entry + 1);
    kc(j).setText(kBases[entry]);
    if (entry == 1) {
      // The row becomes the income tax: named, a rate, borne by the employee.
      ka(j).setText("所得税");
      slotName(15 + j) = "所得税";
      kb(j).setText("*");
      slotFlag(j) = "*";
      holdToRateRule(j);
      kd(j).setText("个人承担");
      slotFlag(18 + j) = "g";
    }
  }
  popUpReturn.closeByChoice(Li3);
}

void Qor7::Li4_Click() {
  const int entry = Li4.listIndex();
  const int j = deductionEditSlot - 18;
  if (entry < 0) return;
  if (j >= 1 && j <= kDeductionCount) {
    slotFlag(18 + j) = entry == 0 ? "g" : "q";
    kd(j).setText(entry == 0 ? "个人承担" : "企业承担");
  }
  popUpReturn.closeByChoice(Li4);
}

void Qor7::pickList_LostFocus(plat::ListBox& list) { list.setVisible(false); }

// ---- income-tax table ----

void Qor7::kf0_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) ke(1).setFocus();
}

void Qor7::kf0_LostFocus() { slotValue(81) = plat::vbInt(takeTypedAmount(kf0)); }

bool Qor7::storeRate(int k) {
  const double rate = roundToCents(takeTypedAmount(ke(k)));
  const double highest = k == 1 ? 0.3 : k == 2 ? 0.4 : k == kTaxBracketCount ? 0.6 : 0.5;
  if (rate >= 0 && rate <= highest) {
    slotValue(60 + k) = rate;
    return true;
  }
  slotValue(60 + k) = 0;
  ke(k).setText("");
  return false;
}

void Qor7::ke_KeyDown(int k, int& keyCode, int) {
  if (keyCode == plat::kKeyReturn && storeRate(k)) kf(k).setFocus();
}

// Every rate box, the tenth included, keeps its rate when it is left.
void Qor7::ke_LostFocus(int k) { storeRate(k); }

void Qor7::kf_KeyDown(int k, int& keyCode, int) {
  if (keyCode != plat::kKeyReturn) return;
  if (k < kTaxBracketCount) ke(k + 1).setFocus();
  else an5.setFocus();
}

void Qor7::kf_LostFocus(int k) { slotValue(70 + k) = plat::vbInt(takeTypedAmount(kf(k))); }
