// The payroll window's controls: their places, captions and limits, and the wiring
// of every event to its handler.
#include "payroll/setup/qor7.h"

#include <initializer_list>
#include <utility>

#include "common/helpers.h"

NumberedBoxes::NumberedBoxes(plat::Form& f, std::initializer_list<const char*> prefixes, int first,
                             int last)
    : first_(first), last_(last), rows_(prefixes.size()) {
  for (int i = first; i <= last; ++i) {
    size_t row = 0;
    for (const char* prefix : prefixes)
      rows_[row++].push_back(std::make_unique<plat::TextBox>(f, prefix + std::to_string(i), std::string()));
  }
}

Qor7::Qor7(plat::Application& app, Module1& m)
    : plat::Form(app, "qor7", "工资管理"), m_(m), password_(Fm8, &bq10, bq6, wb29) {
  Li2.addItem("比率扣除");
  Li2.addItem("额定扣除");
  Li3.addItem("税前所得");
  Li3.addItem("应税所得");
  Li3.addItem("税后所得");
  Li4.addItem("个人承担");
  Li4.addItem("企业承担");
  layOut();
  wire();
  setFieldLimits();
}

// The boxes take no more than their GX fields hold.
void Qor7::setFieldLimits() {
  wb2.setMaxBytes(6);
  wb1.setMaxBytes(16);
  for (int i = 1; i <= kWageItemCount; ++i) da(i).setMaxBytes(8);
  for (int j = 1; j <= kDeductionCount; ++j) ka(j).setMaxBytes(8);
  df3.setMaxBytes(18);
  df4.setMaxBytes(32);
  df5.setMaxBytes(12);
  // Item names (da, ka), deduction bases and bearers (kc, kd, picked) and the address
  // are text; the rest take figures or codes.
  numericBoxes({&wb2, &wk1, &kf0, &df2, &df3, &df5});
  for (int i = 1; i <= kWageItemCount; ++i) numericBoxes({&db(i), &dc(i), &dd(i)});
  for (int j = 1; j <= kDeductionCount; ++j) kb(j).setNumeric(true);
  for (int k = 1; k <= kTaxBracketCount; ++k) numericBoxes({&ke(k), &kf(k)});
}

plat::TextBox& Qor7::df(int n) {
  switch (n) {
    case 2: return df2;
    case 3: return df3;
    case 4: return df4;
    default: return df5;
  }
}

void Qor7::layOut() {
  move(0, 0, 15480, 10800);
  auto place = [](plat::Control& frame, std::initializer_list<plat::Control*> children) {
    for (plat::Control* c : children) c->setContainer(&frame);
  };
  auto white = [](plat::Control& c) { c.setBackColor(plat::kWhite); };

  // Password frame, in the middle of the window.
  Fm8.move(5100, 3000, 4800, 2880);
  place(Fm8, {&bq10, &bq6, &wb29, &Shape1, &an2, &Shape2, &bq7});
  bq10.move(240, 240, 4320, 360);
  bq10.setFontSize(12);
  bq6.move(240, 840, 1800, 300);
  wb29.move(2040, 800, 1800, 360);
  white(wb29);
  Shape1.move(600, 1800, 1200, 360);
  an2.move(600, 1830, 1200, 330);
  Shape2.move(2640, 1800, 1200, 360);
  bq7.move(2640, 1830, 1200, 330);

  // Structure screen.
  fm1.move(0, 0, 15360, 10440);
  place(fm1, {&bq8, &Label1, &bb2, &bb19, &bb3, &bb20, &Frame1, &Label9, &wb2, &Label10, &wb1,
              &an1, &an4, &an3, &Label11, &Li1});
  bq8.move(360, 240, 4200, 300);
  Label1.move(360, 600, 900, 300);
  bb2.move(1260, 600, 540, 300);
  bb19.move(1800, 600, 300, 300);
  bb3.move(2100, 600, 360, 300);
  bb20.move(2460, 600, 300, 300);
  Frame1.move(360, 1080, 7200, 3000);
  place(Frame1, {&bq1, &bq5});
  bq1.move(120, 240, 6960, 2160);
  bq1.setCaption(
      "    表结构最多可设为三级(部门、班组、员工）；每级使用2位编码。若只设一级，直接输入2位员工编码即可；"
      "设二级要先设部门编码（2位），后输入员工编码（员工编码前加所属部门码）；设三级要先设部门编码与班组编码"
      "（班组编码前加所属部门码），后输入员工编码（员工编码前加所属部门班组码）。");
  bq5.move(120, 2520, 6960, 300);
  bq5.setForeColor(plat::kRed);
  Label9.move(360, 4440, 1800, 300);
  wb2.move(360, 4800, 1800, 360);
  wb2.setMaxLength(6);
  wb2.setToolTipText("\"回车\"键确认");
  white(wb2);
  Label10.move(2520, 4440, 3600, 300);
  wb1.move(2520, 4800, 3600, 360);
  wb1.setMaxLength(11);
  wb1.setToolTipText("名称最长为11个汉字");
  white(wb1);
  an1.move(360, 5640, 1320, 420);
  an4.move(2160, 5640, 1320, 420);
  an3.move(3960, 5640, 1320, 420);
  Label11.move(8400, 600, 4200, 300);
  Li1.move(8400, 960, 6600, 9000);
  Li1.setToolTipText("双击确认");
  white(Li1);

  // Item grid, deductions and the editor.
  fm2.move(0, 0, 15360, kItemsFrameHeight);
  place(fm2, {&la6, &La9, &Fm21, &Fm22, &fm221, &Li2, &Li3, &Li4, &lb6, &lb8, &an5});
  la6.move(6000, 60, 3000, 360);
  la6.setFontSize(12);
  la6.setFontBold(true);
  La9.move(9240, 60, 2400, 360);
  Fm21.move(120, 480, 15120, 1920);
  place(Fm21, {&La5, &La7, &Label3, &La8, &Label5, &La1, &La2, &La3, &La4});
  La5.move(120, 60, 2400, 300);
  La5.setFontBold(true);
  La7.move(13200, 60, 540, 300);
  Label3.move(13740, 60, 300, 300);
  La8.move(14040, 60, 360, 300);
  Label5.move(14400, 60, 300, 300);
  const int rowTop[] = {420, 780, 1140, 1500};
  for (int r = 0; r < 4; ++r) {
    plat::Label* caption[] = {&La1, &La2, &La3, &La4};
    caption[r]->move(60, rowTop[r] + 30, 1260, 300);
    for (int i = 1; i <= kWageItemCount; ++i) {
      plat::TextBox& box = itemBoxes.at(r, i);
      box.setContainer(&Fm21);
      box.move(1320 + (i - 1) * 910, rowTop[r], 890, 330);
      white(box);
    }
  }
  for (int i = 1; i <= kWageItemCount; ++i) da(i).setMaxLength(4);
  Fm22.move(120, 2520, 9720, 1920);
  place(Fm22, {&lb5, &Lb1, &Lb2, &Lb3, &lb4});
  lb5.move(120, 60, 2400, 300);
  lb5.setFontBold(true);
  for (int r = 0; r < 4; ++r) {
    plat::Label* caption[] = {&Lb1, &Lb2, &Lb3, &lb4};
    caption[r]->move(60, rowTop[r] + 30, 1260, 300);
    for (int j = 1; j <= kDeductionCount; ++j) {
      plat::TextBox& box = deductionBoxes.at(r, j);
      box.setContainer(&Fm22);
      box.move(1320 + (j - 1) * 930, rowTop[r], 910, 330);
      white(box);
    }
  }
  for (int j = 1; j <= kDeductionCount; ++j) {
    ka(j).setMaxLength(4);
    // Mode with its value, base and bearer show what the pick lists and the editor
    // set: a click or Enter opens them, typing changes nothing.
    for (plat::TextBox* shown : {&kb(j), &kc(j), &kd(j)}) shown->setOpensList(true);
  }
  // The editor and the pick lists stand at the right-hand end of the deduction
  // table, level with the row they edit, whichever column was clicked.
  fm221.move(9960, 2520 + rowTop[1] - 240, 1095, 495);
  place(fm221, {&lb7, &wk1});
  lb7.move(10, 0, 1065, 240);
  wk1.move(0, 240, 1095, 270);
  white(wk1);
  Li2.move(9960, 2520 + rowTop[1], 1200, 0);
  Li3.move(9960, 2520 + rowTop[2], 1200, 0);
  Li4.move(9960, 2520 + rowTop[3], 1200, 0);
  for (plat::ListBox* l : {&Li2, &Li3, &Li4}) {
    // A choice here changes what is deducted: every entry stays in sight.
    l->fitToEntries();
    white(*l);
    l->setVisible(false);
  }
  fm221.setVisible(false);
  lb6.move(120, 4560, 9840, 300);
  lb8.move(120, 4860, 9840, 300);
  an5.move(13680, 7080, 1320, 420);

  // Income-tax table, under the notes.
  fm4.move(120, 5280, 13200, 1560);
  place(fm4, {&Label4, &Label8, &kf0, &Label6, &Label7});
  Label4.move(120, 60, 9000, 300);
  Label4.setFontBold(true);
  Label6.move(1380, 480, 900, 300);
  Label8.move(120, 480, 1200, 300);
  kf0.move(120, 840, 1200, 330);
  white(kf0);
  Label7.move(1380, 870, 900, 300);
  for (int k = 1; k <= kTaxBracketCount; ++k) {
    for (int r = 0; r < 2; ++r) {
      plat::TextBox& box = taxBoxes.at(r, k);
      box.setContainer(&fm4);
      box.move(2340 + (k - 1) * 1080, r == 0 ? 450 : 840, 1040, 330);
      white(box);
    }
  }

  // Personal data: the list on the right, the personal fields under the grid.
  fm3.move(10080, kPersonalItemsFrameHeight, 5160, 5040);
  place(fm3, {&Label2, &Li5, &an6});
  Label2.move(120, 120, 4800, 300);
  Li5.move(120, 480, 4920, 3840);
  white(Li5);
  an6.move(3720, 4440, 1320, 420);
  fm5.move(120, 7800, 9720, 2520);
  place(fm5, {&Label12, &df1, &df0, &Label13, &df2, &Label14, &df3, &Label15, &df4, &Label16, &df5});
  Label12.move(120, 120, 1200, 300);
  df1.move(1320, 120, 720, 300);
  df0.move(2160, 120, 720, 300);
  plat::Label* captions[] = {&Label13, &Label14, &Label15, &Label16};
  for (int n = 2; n <= 5; ++n) {
    captions[n - 2]->move(120, 540 + (n - 2) * 460, 1200, 300);
    df(n).move(1320, 510 + (n - 2) * 460, n == 2 ? 900 : 6000, 360);
    white(df(n));
  }

  for (plat::Frame* f : {&Fm8, &fm1, &fm2, &fm4, &fm3, &fm5}) f->setVisible(false);
}

void Qor7::wire() {
  Activate = [this] { Form_Activate(); };
  auto key = [this](void (Qor7::*h)(int&, int)) {
    return [this, h](int& k, int s) { (this->*h)(k, s); };
  };

  wb29.KeyDown = key(&Qor7::wb29_KeyDown);
  an2.Click = [this] { an2_Click(); };
  bq7.Click = [this] { bq7_Click(); };

  wb2.KeyDown = key(&Qor7::wb2_KeyDown);
  wb2.LostFocus = [this] { wb2_LostFocus(); };
  wb1.KeyDown = key(&Qor7::wb1_KeyDown);
  wb1.LostFocus = [this] { wb1_LostFocus(); };
  an1.Click = [this] { an1_Click(); };
  Li1.GotFocus = [this] { Li1_GotFocus(); };
  // Choosing a node hands the keys to 删除 (or 修改): the arrow and page keys only
  // move through the list, and Enter or a click chooses.
  Li1.setChooseOnEnter(true);
  Li1.Click = [this] { Li1_Click(); };
  an4.Click = [this] { an4_Click(); };
  an3.Click = [this] { an3_Click(); };

  using BoxKey = void (Qor7::*)(int, int&, int);
  using BoxLeft = void (Qor7::*)(int);
  auto wireBox = [this](plat::TextBox& box, int i, BoxKey k, BoxLeft l) {
    if (k) box.KeyDown = [this, i, k](int& code, int s) { (this->*k)(i, code, s); };
    if (l) box.LostFocus = [this, i, l] { (this->*l)(i); };
  };
  for (int i = 1; i <= kWageItemCount; ++i) {
    wireBox(da(i), i, &Qor7::da_KeyDown, &Qor7::da_LostFocus);
    wireBox(db(i), i, &Qor7::db_KeyDown, &Qor7::db_LostFocus);
    wireBox(dc(i), i, &Qor7::dc_KeyDown, &Qor7::dc_LostFocus);
    wireBox(dd(i), i, &Qor7::dd_KeyDown, &Qor7::dd_LostFocus);
  }
  for (int j = 1; j <= kDeductionCount; ++j) {
    wireBox(ka(j), j, &Qor7::ka_KeyDown, &Qor7::ka_LostFocus);
    kb(j).Click = [this, j] { kb_Click(j); };
    kc(j).Click = [this, j] { kc_Click(j); };
    kd(j).Click = [this, j] { kd_Click(j); };
  }
  // The pick lists take an entry on a click or Enter; the arrow and page keys only
  // move the choice, and Esc or Tab closes the list taking nothing.
  const std::pair<plat::ListBox*, void (Qor7::*)()> picks[] = {
      {&Li2, &Qor7::Li2_Click}, {&Li3, &Qor7::Li3_Click}, {&Li4, &Qor7::Li4_Click}};
  for (const auto& [list, take] : picks) {
    plat::ListBox* l = list;
    l->setChooseOnEnter(true);
    l->Click = [this, take] { (this->*take)(); };
    l->KeyDown = [this, l](int& k, int) { popUpReturn.closeOnLeave(*l, k); };
    l->LostFocus = [this, l] { pickList_LostFocus(*l); };
  }
  kf0.KeyDown = key(&Qor7::kf0_KeyDown);
  kf0.LostFocus = [this] { kf0_LostFocus(); };
  for (int k = 1; k <= kTaxBracketCount; ++k) {
    wireBox(ke(k), k, &Qor7::ke_KeyDown, &Qor7::ke_LostFocus);
    wireBox(kf(k), k, &Qor7::kf_KeyDown, &Qor7::kf_LostFocus);
  }
  an5.Click = [this] { an5_Click(); };

  wk1.KeyDown = key(&Qor7::wk1_KeyDown);
  wk1.LostFocus = [this] { wk1_LostFocus(); };

  Li5.Click = [this] { Li5_Click(); };
  Li5.KeyDown = [this](int& k, int) {
    if (k == plat::kKeyReturn) Li5_Click();
  };
  df0.Click = [this] { df0_Click(); };
  df1.Click = [this] { df1_Click(); };
  for (int n = 2; n <= 5; ++n) wireBox(df(n), n, &Qor7::df_KeyDown, &Qor7::df_LostFocus);
  an6.Click = [this] { an6_Click(); };
}
