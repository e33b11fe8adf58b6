// The balance-sheet window's controls: the title and heading, the 26-row grid of eight
// columns under its scroll bar, the instruction list, the supplementary lines, the
// signature boxes and the three buttons.
#include "accounting/statements/qor12.h"

#include <initializer_list>

#include "common/helpers.h"

const std::array<const char*, 13> Qor12::kInstructions = {
    "   可在本页进行如下操作：        ",
    "1.\"期末数\"相应行次输入一级账户",
    "的编码,在一级账户编码前加+号, ",
    "其数额由一级或其明细账户余额",
    "的方向确定. 在一级账户编码",
    "前加#号, 则不计账户余额方向.",
    "2. 输入二级账户的编码,在账户",
    "编码前加小数点,其数额按所输入",
    "二级账户余额确定.",
    "3. 以上输入中间不能留空.",
    "4. 若未从年初开始使用,可直接",
    "输入年初数.年初数及部分项目",
    "名称可修改.",
};

Qor12::Qor12(plat::Application& app, Module1& m) : ReportForm(app, "qor12", "会计账务管理"), m_(m) {
  for (plat::ControlArray<plat::TextBox>* column : {&wb1, &wb2, &wb3, &wb4, &wb5, &wb6, &wb7, &wb8})
    grid.addColumn(*column);
  for (const char* line : kInstructions) bq15.addItem(line);
  layOut();
  wire();
  setFieldLimits();
}

// The boxes take no more than their CB fields hold; a name no more than the 14
// characters the grid loads back.
void Qor12::setFieldLimits() {
  for (int s = 1; s <= kScreenRows; ++s) {
    for (plat::ControlArray<plat::TextBox>* names : {&wb1, &wb5}) (*names)[s].setLimits(14, 28);
    for (plat::ControlArray<plat::TextBox>* formulas : {&wb4, &wb8}) (*formulas)[s].setMaxBytes(60);
    numericBoxes({&wb3[s], &wb4[s], &wb7[s], &wb8[s]});
  }
}

void Qor12::layOut() {
  move(0, 0, 15120, 9480);

  Label1.move(4800, 120, 3600, 420);
  Label1.setFontSize(16);
  Label1.setFontBold(true);
  Label2.move(120, 660, 1000, 300);
  bq11.move(1120, 660, 3600, 300);
  bq12.move(5040, 660, 2400, 300);
  Label3.move(10800, 660, 1100, 300);

  // Columns: heading, cells, left and width; the rows start under the headings.
  struct Column {
    plat::Label* heading;
    plat::ControlArray<plat::TextBox>* cells;
    int left, width;
  };
  // Names as wide as the longest line name, amounts as wide as 16 characters.
  const Column columns[] = {
      {&Label4, &wb1, 120, 2460},   {&Label5, &wb2, 2580, 420},  {&Label6, &wb3, 3000, 1530},
      {&Label7, &wb4, 4530, 1530},  {&Label8, &wb5, 6060, 2460}, {&Label9, &wb6, 8520, 420},
      {&Label10, &wb7, 8940, 1530}, {&Label11, &wb8, 10470, 1530},
  };
  constexpr int kTop = 1260, kRowHeight = 255;
  for (const Column& c : columns) {
    c.heading->move(c.left, 980, c.width, 270);
    for (int r = 1; r <= kScreenRows; ++r) {
      plat::TextBox& cell = (*c.cells)[r];
      cell.move(c.left, kTop + (r - 1) * kRowHeight, c.width, kRowHeight);
      cell.setBackColor(plat::kWhite);
      cell.setVisible(true);
    }
  }
  for (plat::ControlArray<plat::TextBox>* amounts : {&wb3, &wb7})
    for (int r = 1; r <= kScreenRows; ++r) (*amounts)[r].setAlignment(plat::Align::Right);
  for (plat::Label* head : {&Label6, &Label7, &Label10, &Label11}) head->setAlignment(plat::Align::Right);
  gd.move(12000, kTop, 255, kScreenRows * kRowHeight);

  // The instructions' longest line (24 characters) in full.
  bq15.move(12240, kTop, 2850, 3660);
  an3.move(13020, 5580, 1260, 420);
  an2.move(13020, 6120, 1260, 420);
  an1.move(13020, 6660, 1260, 420);

  const int below = kTop + kScreenRows * kRowHeight + 60;
  Label12.move(120, below, 9900, 240);
  Label13.move(120, below + 250, 9900, 240);
  Label14.move(120, below + 500, 9900, 240);
  const int signatures = below + 840;
  Label15.move(120, signatures, 1100, 270);
  wb11.move(1220, signatures - 30, 1200, 300);
  Label16.move(2640, signatures, 1100, 270);
  wb12.move(3740, signatures - 30, 1200, 300);
  Label17.move(5160, signatures, 600, 270);
  wb13.move(5760, signatures - 30, 1200, 300);
  Label18.move(7200, signatures, 600, 270);
  wb14.move(7800, signatures - 30, 1200, 300);
  for (plat::TextBox* box : {&wb11, &wb12, &wb13, &wb14}) box->setBackColor(plat::kWhite);
}

void Qor12::wire() {
  Activate = [this] { Form_Activate(); };
  an1.Click = [this] { an1_Click(); };
  an2.Click = [this] { an2_Click(); };
  an3.Click = [this] { an3_Click(); };
  gd.Change = [this] { gd_Change(); };
  wb1.KeyDown = [this](int i, int& k, int s) { wb1_KeyDown(i, k, s); };
  wb3.KeyDown = [this](int i, int& k, int s) { wb3_KeyDown(i, k, s); };
  wb4.KeyDown = [this](int i, int& k, int s) { wb4_KeyDown(i, k, s); };
  wb5.KeyDown = [this](int i, int& k, int s) { wb5_KeyDown(i, k, s); };
  wb7.KeyDown = [this](int i, int& k, int s) { wb7_KeyDown(i, k, s); };
  wb8.KeyDown = [this](int i, int& k, int s) { wb8_KeyDown(i, k, s); };
  wb1.LostFocus = [this](int i) { wb1_LostFocus(i); };
  wb3.LostFocus = [this](int i) { wb3_LostFocus(i); };
  wb4.LostFocus = [this](int i) { wb4_LostFocus(i); };
  wb5.LostFocus = [this](int i) { wb5_LostFocus(i); };
  wb7.LostFocus = [this](int i) { wb7_LostFocus(i); };
  wb8.LostFocus = [this](int i) { wb8_LostFocus(i); };
  // The signature boxes wb11 to wb14, Enter from the last to the preview.
  signatures.wire(an3);
}
