// The voucher browser's controls: the list frame with its 22-row grid, and the voucher
// frame with the seven-row line grid, the totals, the footer and the audit controls.
#include "accounting/vouchers/qor8.h"

#include <initializer_list>

Qor8::Qor8(plat::Application& app, Module1& m) : plat::Form(app, "qor8", "会计账务管理"), m_(m) {
  numberBox = {nullptr, &wb1,  &wb2,  &wb3,  &wb4,  &wb5,  &wb6,  &wb7,  &wb8,  &wb9,  &wb10, &wb11,
               &wb12,   &wb13, &wb14, &wb15, &wb16, &wb17, &wb18, &wb19, &wb20, &wb21, &wb22};
  for (plat::ControlArray<plat::Label>* col : {&bq1, &bq2, &bq3, &bq5, &bq6, &bq7, &bq8, &bq9,
                                                &bq10, &bq11})
    listGrid.addColumn(*col);
  lineGrid.addColumn(xh1);
  lineGrid.addColumn(ww4);
  lineGrid.addColumn(ww5);
  lineGrid.addColumn(ww8);
  lineGrid.addColumn(ww9);
  lineGrid.addColumn(ww6);
  lineGrid.addColumn(ww7);
  layOut();
  wire();
  // The auditor's name goes into an 8-byte field of every line.
  ww41.setMaxBytes(8);
}

void Qor8::layOut() {
  move(0, 0, 13500, 8520);

  // ---- list frame: title, period line, the grid in pz1, the hint and the exit ----
  fm1.move(0, 0, 13380, 8100);
  for (plat::Control* c : std::initializer_list<plat::Control*>{
           &Label14, &wq1, &wq2, &Label15, &wq3, &Label17, &Label16, &pz1, &bq12, &an4})
    c->setContainer(&fm1);
  Label14.move(5190, 120, 3000, 420);
  Label14.setFontSize(14);
  Label14.setFontBold(true);
  wq1.move(240, 600, 4200, 300);
  wq2.move(6210, 600, 600, 300);
  Label15.move(6810, 600, 300, 300);
  wq3.move(7110, 600, 360, 300);
  Label17.move(7470, 600, 300, 300);
  Label16.move(11940, 600, 1200, 300);
  pz1.move(120, 960, 13260, 6540);
  bq12.move(240, 7620, 4200, 300);
  an4.move(11940, 7560, 1200, 420);

  // Columns of the list: heading, left and width; the number boxes stand in column 4.
  // Each as wide as its widest text: a 14-character summary, an 8-character code
  // with 8 characters of the name, an amount right-aligned in 14 characters; a gap
  // parts an amount from the account after it.
  struct Column {
    plat::Label* heading;
    plat::ControlArray<plat::Label>* cells;
    int left, width;
  };
  const Column columns[] = {
      {&Label1, &bq1, 60, 300},       {&Label2, &bq2, 360, 300},     {&Label3, &bq3, 660, 720},
      {&Label4, nullptr, 1380, 540},  {&Label5, &bq5, 1980, 2550},   {&Label6, &bq6, 4590, 2200},
      {&Label7, &bq7, 6790, 1290},    {&Label8, &bq8, 8200, 2200},   {&Label9, &bq9, 10400, 1290},
      {&Label10, &bq10, 11690, 450},  {&Label11, &bq11, 12240, 720},
  };
  constexpr int kTop = 420, kRowHeight = 270;
  for (const Column& c : columns) {
    c.heading->setContainer(&pz1);
    c.heading->move(c.left, 120, c.width, 270);
    for (int r = 1; r <= kListRows; ++r) {
      plat::Control& cell = c.cells ? static_cast<plat::Control&>((*c.cells)[r])
                                    : static_cast<plat::Control&>(*numberBox[static_cast<size_t>(r)]);
      cell.setContainer(&pz1);
      cell.move(c.left, kTop + (r - 1) * kRowHeight, c.width, kRowHeight);
      cell.setVisible(true);
    }
  }
  for (plat::ControlArray<plat::Label>* col : {&bq7, &bq9, &bq10})
    for (int r = 1; r <= kListRows; ++r) (*col)[r].setAlignment(plat::Align::Right);
  // The numbers' heads stand over the numbers, at the right.
  for (plat::Label* head : {&Label7, &Label9, &Label10}) head->setAlignment(plat::Align::Right);
  for (int r = 1; r <= kListRows; ++r) {
    plat::TextBox& box = *numberBox[static_cast<size_t>(r)];
    box.setBackColor(plat::kWhite);
    box.setOpensList(true);  // it only shows the number and opens the voucher
    box.setToolTipText("点击查阅凭证");
  }
  gd.setContainer(&pz1);
  gd.move(12960, kTop, 300, kListRows * kRowHeight);

  // ---- voucher frame ----
  fm2.move(0, 0, 13380, 8100);
  fm2.setVisible(false);
  for (plat::Control* c : std::initializer_list<plat::Control*>{&pz2, &an5, &an1, &an6, &bb22, &an2})
    c->setContainer(&fm2);
  pz2.move(120, 120, 13140, 6900);
  for (plat::Control* c : std::initializer_list<plat::Control*>{
           &bb1,  &bq22, &bb2,  &bb19, &bb3,  &bb20, &ww1,  &bb21, &bb4,  &ww2,  &bb5,  &ww3,
           &xh,   &bb6,  &bb7,  &bb8,  &bb9,  &gg,   &bb10, &bb12, &bb13, &bb11, &bb14, &ww40,
           &bb15, &ww41, &bb16, &ww42, &Label12, &ww44, &bb17, &ww43, &bb18})
    c->setContainer(&pz2);
  bb1.move(5250, 240, 2640, 420);
  bb1.setFontSize(16);
  bb1.setFontBold(true);
  bq22.move(240, 780, 4200, 300);
  bb2.move(5040, 780, 600, 300);
  bb19.move(5640, 780, 300, 300);
  bb3.move(5940, 780, 360, 300);
  bb20.move(6300, 780, 300, 300);
  ww1.move(6660, 750, 480, 330);
  bb21.move(7140, 780, 300, 300);
  bb4.move(7920, 780, 900, 300);
  ww2.move(8820, 750, 900, 330);
  bb5.move(9900, 780, 900, 300);
  ww3.move(10800, 750, 780, 330);

  constexpr int kLineTop = 1560, kLineHeight = 420;
  // The name column takes a level-three account's full name (35 characters) in
  // two lines.
  xh.move(240, 1260, 480, 300);
  bb6.move(720, 1260, 2700, 300);
  bb7.move(3420, 1260, 5220, 300);
  bb8.move(8640, 1260, 1350, 300);
  bb9.move(9990, 1260, 1350, 300);
  bb8.setAlignment(plat::Align::Right);
  bb9.setAlignment(plat::Align::Right);
  for (int r = 1; r <= kLineRows; ++r) {
    const int y = kLineTop + (r - 1) * kLineHeight;
    struct Cell {
      plat::Control* c;
      int left, width;
    };
    const Cell cells[] = {{&xh1[r], 240, 480},   {&ww4[r], 720, 2700},  {&ww5[r], 3420, 900},
                          {&ww8[r], 4320, 4320},  {&ww6[r], 8640, 1350}, {&ww7[r], 9990, 1350},
                          {&ww9[r], 11400, 1440}};
    for (const Cell& cell : cells) {
      cell.c->setContainer(&pz2);
      cell.c->move(cell.left, y, cell.width, kLineHeight);
      cell.c->setVisible(true);
    }
    for (plat::TextBox* box : {&ww4[r], &ww5[r], &ww6[r], &ww7[r]}) {
      box->setBackColor(plat::kWhite);
      box->setLocked(true);
    }
    ww6[r].setAlignment(plat::Align::Right);
    ww7[r].setAlignment(plat::Align::Right);
  }
  gg.move(12840, kLineTop, 300, kLineRows * kLineHeight);

  bb10.move(720, 4560, 2700, 300);
  bb12.move(8640, 4560, 1350, 300);
  bb13.move(9990, 4560, 1350, 300);
  bb12.setAlignment(plat::Align::Right);
  bb13.setAlignment(plat::Align::Right);
  bb11.move(240, 4980, 9000, 300);

  constexpr int kFooter = 5460;
  bb14.move(240, kFooter, 480, 300);
  ww40.move(720, kFooter - 30, 1200, 330);
  bb15.move(2100, kFooter, 480, 300);
  ww41.move(2580, kFooter - 30, 1200, 330);
  bb16.move(3960, kFooter, 480, 300);
  ww42.move(4440, kFooter - 30, 1200, 330);
  Label12.move(5820, kFooter, 480, 300);
  ww44.move(6390, kFooter, 1110, 300);  // apart from its caption: it has no box
  bb17.move(7680, kFooter, 480, 300);
  ww43.move(8160, kFooter - 30, 600, 330);
  bb18.move(8760, kFooter, 300, 300);
  // The boxes only show the voucher; only the auditor box takes typing, and only in
  // the audit.
  for (plat::TextBox* box : {&ww1, &ww2, &ww3, &ww40, &ww42, &ww43}) {
    box->setBackColor(plat::kWhite);
    box->setLocked(true);
  }
  ww41.setBackColor(plat::kWhite);
  ww41.setMaxLength(6);
  ww41.setEnabled(false);

  an5.move(240, 7200, 1200, 420);
  an1.move(1560, 7200, 1200, 420);
  an6.move(2880, 7200, 1200, 420);
  an6.setVisible(false);
  bb22.move(4260, 7140, 6360, 600);
  bb22.setForeColor(plat::kRed);
  bb22.setVisible(false);
  an2.move(11940, 7200, 1200, 420);
}

void Qor8::wire() {
  Activate = [this] { Form_Activate(); };
  gd.Change = [this] { gd_Change(); };
  for (int r = 1; r <= kListRows; ++r) {
    plat::TextBox& box = *numberBox[static_cast<size_t>(r)];
    box.Click = [this, r] { wb_Click(r); };
    box.KeyDown = [this, r](int& k, int shift) { wb_KeyDown(r, k, shift); };
  }
  gg.Change = [this] { gg_Change(); };
  an5.Click = [this] { an5_Click(); };
  an1.Click = [this] { an1_Click(); };
  an6.Click = [this] { an6_Click(); };
  ww41.Click = [this] { ww41_Click(); };
  an2.Click = [this] { an2_Click(); };
  an4.Click = [this] { an4_Click(); };
}
