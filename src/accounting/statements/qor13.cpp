// The income-statement window's controls: the title and heading, the 17 lines (name,
// line number, month amount or formula, year-to-date amount), the signature boxes,
// the buttons and the instructions.
#include "accounting/statements/qor13.h"

#include <initializer_list>
#include <string>

#include "common/helpers.h"

// Entry 0 is an empty placeholder, so line k reads entry k and matches the 1-based boxes filled in
// the constructor; the trailing blanks in some names are part of the default text.
const std::array<const char*, Qor13::kLines + 1> Qor13::kDefaultNames = {
    "",
    "一、主营业务收入",
    "       减：主营业务成本",
    "           营业费用 ",
    "           主营业务税金及附加",
    "二、主营业务利润 ",
    "       加：其他业务利润",
    "       减：管理费用",
    "           财务费用",
    "三、营业利润（亏损用“-”号） ",
    "       加：投资收益",
    "           补贴收入",
    "           营业外收入",
    "       减：营业外支出 ",
    "       加：以前年度损益调整 ",
    "四、利润总额（亏损用“-”号） ",
    "       减：所得税 ",
    "五、净利润（亏损用“-”号） ",
};

const char* const Qor13::kInstructions =
    "  可在本页进行如下操作：    1.在“本月数”相应行次输入一级账户的编码,在所需贷方发生额账户前加+号,借方发生额账户前加-(减)号,中间不能留空；若需要二级账户数据，则在二级编码的+或-号前加小数点。          2.本月数与累计数由定义账户的本月发生额及累计发生额确定.                   3.\"加\"、\"减\"项目名称可以修改（加减栏不可改）。";

Qor13::Qor13(plat::Application& app, Module1& m) : ReportForm(app, "qor13", "会计账务管理"), m_(m) {
  for (int k = 1; k <= kLines; ++k) {
    wb5.load(k).setText(kDefaultNames[static_cast<size_t>(k)]);
    wb4.load(k).setCaption(" " + std::to_string(k));
    wb1.load(k);
    wb2.load(k);
  }
  layOut();
  wire();
  setFieldLimits();
}

// The boxes take no more than their CB fields hold.
void Qor13::setFieldLimits() {
  for (int k = 1; k <= kLines; ++k) {
    // The name box holds at most kNameBytes (60) bytes, and the month box holds 60 as well; both
    // amount-side boxes also go through numericBoxes.
    wb5[k].setMaxBytes(static_cast<int>(kNameBytes));
    wb1[k].setMaxBytes(60);
    numericBoxes({&wb1[k], &wb2[k]});
  }
}

void Qor13::layOut() {
  move(0, 0, 11900, 8700);
  Label1.move(3960, 240, 2400, 420);
  Label1.setFontSize(16);
  Label1.setFontBold(true);
  Label2.move(240, 720, 960, 300);
  bq1.move(1200, 720, 3600, 300);
  bq2.move(5400, 720, 1800, 300);
  Label5.move(7800, 720, 960, 300);
  Label6.move(240, 1200, 4095, 300);
  Label7.move(4320, 1200, 495, 300);
  Label8.move(4800, 1200, 2055, 300);
  Label9.move(6840, 1200, 2055, 300);
  constexpr int kRowHeight = 375;
  for (int k = 1; k <= kLines; ++k) {
    const int top = 1560 + 360 * (k - 1);
    wb5[k].move(240, top, 4095, kRowHeight);
    wb4[k].move(4320, top, 495, kRowHeight);
    wb1[k].move(4800, top, 2055, kRowHeight);
    wb2[k].move(6840, top, 2055, kRowHeight);
    for (plat::TextBox* box : {&wb5[k], &wb1[k], &wb2[k]}) {
      box->setBackColor(plat::kWhite);
      box->setVisible(true);
    }
    wb4[k].setVisible(true);
    wb1[k].setAlignment(plat::Align::Right);
    wb2[k].setAlignment(plat::Align::Right);
  }
  Label44.move(360, 7800, 1080, 300);
  wb11.move(1440, 7770, 1000, 330);
  Label45.move(2520, 7800, 1080, 300);
  wb12.move(3600, 7770, 1000, 330);
  Label46.move(4920, 7800, 480, 300);
  wb13.move(5400, 7770, 1000, 330);
  Label47.move(6960, 7800, 480, 300);
  wb14.move(7440, 7770, 1000, 330);
  for (plat::TextBox* box : {&wb11, &wb12, &wb13, &wb14}) box->setBackColor(plat::kWhite);
  // The three buttons stack 360 apart in the right margin, with preview on top and exit at the
  // bottom.
  an3.move(9600, 6600, 1200, 330);
  an2.move(9600, 6960, 1200, 330);
  an1.move(9600, 7320, 1200, 330);
  bq15.move(9000, 1560, 2655, 3015);
}

void Qor13::wire() {
  // Only the formula boxes wb1 and the name boxes wb5 get key and focus handlers here; wb2 is
  // wired to no event in this method.
  Activate = [this] { Form_Activate(); };
  an1.Click = [this] { an1_Click(); };
  an2.Click = [this] { an2_Click(); };
  an3.Click = [this] { an3_Click(); };
  wb1.KeyDown = [this](int i, int& k, int s) { wb1_KeyDown(i, k, s); };
  wb5.KeyDown = [this](int i, int& k, int s) { wb5_KeyDown(i, k, s); };
  wb1.LostFocus = [this](int i) { wb1_LostFocus(i); };
  wb5.LostFocus = [this](int i) { wb5_LostFocus(i); };
  // The signature boxes wb11 to wb14, Enter from the last to the preview.
  signatures.wire(an3);
}
