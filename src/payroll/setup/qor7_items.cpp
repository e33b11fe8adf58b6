// The item-definition screen (722): the wage items, deductions and income-tax table
// of the month shown for editing in the grid, the deduction table and the tax table;
// the set-up normalises the definitions and the exit writes slots 1 to 81 into GX and
// marks the computation pending.
#include "common/helpers.h"
#include "payroll/setup/qor7.h"
#include "platform/text.h"

namespace {
constexpr const char* kIncomeTaxName = "所得税";
}  // namespace

std::string Qor7::deductionBoxText(int j) {
  // A flag never written reads as a blank: only the number is shown then.
  return plat::rtrim(slotFlag(j)) + shortSignedForm(roundToCents(slotValue(50 + j)));
}

void Qor7::setUpItems() {
  fm2.setHeight(kItemsFrameHeight);
  fm2.setVisible(true);
  fm4.setVisible(true);
  an5.setVisible(true);
  la6.setCaption("工资表项目定义");
  La3.setCaption(" 月工数或计权");
  lb6.setCaption("注:月工数或计权、计算系数必须输入相应数据，项目名称可修改并请靠前排列。");
  lb8.setCaption("栏目内只定义全体员工都相同的数据.扣除方式、扣除基准、扣除对象点击相应栏目选择输入后才有效。");
  Lb2.setCaption(" 扣除方式");
  Lb3.setCaption(" 扣除基准");
  lb4.setCaption(" 扣除对象");
  loadItemDefinitions();

  // A name box holds 4 characters: a longer stored name keeps its first 4.
  for (int i = 1; i <= kWageItemCount; ++i) da(i).setText(plat::left(slotName(i), 4));
  for (int j = 1; j <= kDeductionCount; ++j) ka(j).setText(plat::left(slotName(15 + j), 4));
  for (int i = 1; i <= kWageItemCount; ++i) slotName(i) = plat::trim(da(i).text());
  for (int j = 1; j <= kDeductionCount; ++j) slotName(15 + j) = plat::trim(ka(j).text());

  for (int k = 1; k <= kTaxBracketCount; ++k) {
    ke(k).setText(plainAmountText(slotValue(60 + k), kAmountWidth));
    kf(k).setText(plainForm(slotValue(70 + k)));
  }
  kf0.setText(plainForm(slotValue(81)));

  blankWageItemBoxes();
  for (int i = 1; i <= kWageItemCount; ++i)
    if (!isZeroInCents(slotValue(i))) db(i).setText(plainForm(slotValue(i)));
  for (int i = 1; i <= kWageItemCount; ++i)
    if (!isZeroInCents(slotValue(15 + i))) dc(i).setText(plainForm(slotValue(15 + i)));
  for (int i = 1; i <= kWageItemCount; ++i)
    if (!isZeroInCents(slotValue(30 + i))) dd(i).setText(plainAmountText(slotValue(30 + i), kAmountWidth));
  for (int i = 1; i <= kWageItemCount; ++i) {
    double& coefficient = slotValue(30 + i);
    if (!(coefficient > 0) || coefficient > 3) {
      coefficient = 1;
      dd(i).setText("1");
    }
    if (!itemNamed(i)) {
      slotValue(i) = slotValue(15 + i) = coefficient = 0;
      db(i).setText("");
      dc(i).setText("");
      dd(i).setText("");
    }
  }

  for (int j = 1; j <= kDeductionCount; ++j) kb(j).setText(deductionBoxText(j));
  for (int j = 1; j <= kDeductionCount; ++j) {
    const std::string& bearer = slotFlag(18 + j);
    kd(j).setText(bearer == "g" ? "个人承担" : bearer == "q" ? "企业承担" : "");
  }
  for (int j = 1; j <= kDeductionCount; ++j) {
    const std::string base = slotFlag(9 + j);
    if (base == "1") {
      kc(j).setText("税前所得");
    } else if (base == "2") {
      // The income-tax row is named and borne by the employee whatever it held.
      ka(j).setText(kIncomeTaxName);
      slotName(15 + j) = kIncomeTaxName;
      kc(j).setText("应税所得");
      kb(j).setText("*");
      kd(j).setText("个人承担");
      slotFlag(18 + j) = "g";
    } else if (base == "3") {
      kc(j).setText("税后所得");
    } else {
      kc(j).setText("");
    }
    if (!deductionNamed(j)) {
      slotValue(50 + j) = 0;
      slotFlag(j).clear();
      slotFlag(9 + j).clear();
      slotFlag(18 + j).clear();
      kb(j).setText("");
      kd(j).setText("");
      kc(j).setText("");
    }
  }
}

void Qor7::an5_Click() {
  for (int n = 1; n <= kGxSlotCount; ++n) {
    if ((n >= 46 && n <= 50) || n == 60) continue;
    GxRecord g = readGx(n);
    // Plain assignments: a field whose text did not change keeps its stored bytes.
    if (n <= 24) g.slotName = slotName(n);
    g.slotValue = slotValue(n);
    if (n <= 27) g.slotFlag = slotFlag(n);
    writeGx(n, g);
  }
  blankWageItemBoxes();
  for (int j = 1; j <= kDeductionCount; ++j) {
    ka(j).setText("");
    kc(j).setText("");
    kd(j).setText("");
  }
  storePending(-1);
  hidePickLists();
  fm2.setVisible(false);
  fm4.setVisible(false);
  hide();
  app().show("qor2");
}
