// The ledger window's controls, their layout and the wiring of the handlers.
#include "accounting/books/qor5.h"

#include <initializer_list>

Qor5::Qor5(plat::Application& app, Module1& m) : ReportForm(app, "qor5", "会计账簿"), m_(m) {
  grid.addColumn(wb0);
  grid.addColumn(bq1);
  grid.addColumn(bq2);
  grid.addColumn(bq3);
  grid.addColumn(wb4);
  grid.addColumn(bq5);
  grid.addColumn(wb9);
  grid.addColumn(bq6);
  grid.addColumn(bq7);
  grid.addColumn(bq8);
  layOut();
  wire();
}

void Qor5::layOut() {
  move(0, 0, 13500, 8600);

  // List view: the caption and the list on the left, print-all and exit on the right,
  // the general-ledger note under the list.
  fm2.move(0, 0, 13380, 8100);
  for (plat::Control* c : std::initializer_list<plat::Control*>{&bq, &bk, &bq37, &dy2, &an3})
    c->setContainer(&fm2);
  bq.move(360, 240, 6000, 300);
  bk.move(360, 600, 7800, 6600);
  bk.setBackColor(plat::kWhite);
  bk.setToolTipText("点击选择");
  bq37.move(360, 7320, 7800, 300);
  bq37.setForeColor(plat::kBlue);
  bq37.setVisible(false);
  dy2.move(8640, 600, 1500, 420);
  dy2.setVisible(false);
  an3.move(8640, 1260, 1500, 420);

  // Book view: the title and the company above the grid frame.
  fm1.move(0, 0, 13380, 8100);
  fm1.setVisible(false);
  for (plat::Control* c : std::initializer_list<plat::Control*>{&bt1, &wb10, &kj})
    c->setContainer(&fm1);
  bt1.move(4950, 60, 3600, 420);
  bt1.setFontSize(16);
  bt1.setFontBold(true);
  bt1.setAlignment(plat::Align::Center);
  wb10.move(240, 180, 3600, 330);
  wb10.setLocked(true);
  kj.move(120, 600, 13140, 7440);

  for (plat::Control* c : std::initializer_list<plat::Control*>{
           &bq14, &bq32, &bq36, &bb4, &bq38, &bb5, &bq15, &bb1, &bq16, &bq17, &bq18, &bq19,
           &bq20, &bq21, &bq22, &bq23, &bb2, &bq24, &bq25, &bq26, &bq27, &bq28, &bq33, &bq29,
           &bq30, &bq31, &gd, &bb3, &bq10, &bq11, &bq12, &bq13, &bu1, &bu2, &bu3, &bu4, &bu5,
           &bu6, &an2, &dy1})
    c->setContainer(&kj);
  // The account line takes a code and a level-three account's full name.
  bq14.move(0, 180, 900, 255);
  bq32.move(900, 180, 7200, 255);
  bq36.move(8160, 180, 600, 255);
  bb4.move(8760, 180, 300, 255);
  bq38.move(9060, 180, 360, 255);
  bb5.move(9420, 180, 300, 255);
  bq15.move(11700, 180, 1200, 255);

  // Columns: left and width of the cells, heading and opening-line labels.
  struct Column {
    plat::ControlArray<plat::Label>* cells;
    int left, width;
    plat::Label* heading;
    plat::Label* opening;
  };
  const Column columns[] = {
      {&wb0, 0, 495, &bb1, &bb2},      {&bq1, 480, 375, &bq16, &bq24},
      {&bq2, 840, 375, &bq17, &bq25},  {&bq3, 1200, 615, &bq18, &bq26},
      {&wb4, 1800, 735, &bq19, &bq27}, {&bq5, 2520, 2535, &bq20, &bq28},
      {&wb9, 5160, 1980, nullptr, &bq33}, {&bq6, 7140, 1575, &bq21, &bq29},
      {&bq7, 8715, 1575, &bq22, &bq30}, {&bq8, 10290, 1695, &bq23, &bq31}};
  for (const Column& c : columns) {
    if (c.heading) c.heading->move(c.left, 480, c.width, 255);
    c.opening->move(c.left, 960, c.width, 255);
    for (int k = 1; k <= kScreenRows; ++k) {
      plat::Label& cell = (*c.cells)[k];
      cell.setContainer(&kj);
      cell.move(c.left, 1200 + (k - 1) * 240, c.width, 255);
      cell.setVisible(true);
    }
  }
  // The summary heading stands over the summary and the account columns.
  bq20.setWidth(4620);
  for (plat::ControlArray<plat::Label>* a : {&bq6, &bq7, &bq8})
    for (int k = 1; k <= kScreenRows; ++k) (*a)[k].setAlignment(plat::Align::Right);
  // Their heads, opening figures and totals stand right-aligned over and under them.
  for (plat::Label* l : {&bq21, &bq22, &bq23, &bq29, &bq30, &bq31, &bq11, &bq12, &bq13})
    l->setAlignment(plat::Align::Right);

  // The year column belongs to the auxiliary ledgers only.
  for (int k = 1; k <= kScreenRows; ++k) wb0[k].setVisible(false);
  for (plat::Label* l : {&bb1, &bb2, &bb3}) l->setVisible(false);

  gd.move(12000, 960, 255, 4815);

  bb3.move(0, 5760, 495, 255);
  bq10.move(480, 5760, 6660, 255);
  bq11.move(7140, 5760, 1575, 255);
  bq12.move(8715, 5760, 1575, 255);
  bq13.move(10290, 5760, 1695, 255);

  bu1.move(600, 6480, 720, 255);
  bu2.move(600, 6720, 720, 255);
  bu3.move(600, 6960, 720, 255);
  bu4.move(1320, 6480, 4200, 255);
  bu5.move(1320, 6720, 4200, 255);
  bu6.move(1320, 6960, 4200, 255);

  an2.move(10500, 6600, 1140, 420);
  dy1.move(11760, 6600, 1140, 420);
}

void Qor5::wire() {
  Activate = [this] { Form_Activate(); };
  // A click on an account opens its book (or its comparison table); the arrow and
  // page keys only move through the list, and Enter opens as the click does.
  bk.setChooseOnEnter(true);
  bk.Click = [this] { bk_Click(); };
  gd.Change = [this] { gd_Change(); };
  an2.Click = [this] { an2_Click(); };
  an3.Click = [this] { an3_Click(); };
  dy2.Click = [this] { dy2_Click(); };
  dy1.Click = [this] { dy1_Click(); };
}
