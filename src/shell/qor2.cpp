// The main window's controls, their layout and the notice boxes.
#include "shell/qor2.h"

#include <initializer_list>

#include "common/helpers.h"

Qor2::Qor2(plat::Application& app, Module1& m)
    : plat::Form(app, "qor2", plat::kProgramTitle), m_(m), password_(fm1, &Ll1, bb1, ww1) {
  layOut();
  wireMenu();
  // The company name is kept trimmed in a 32-byte field.
  bq3.setMaxBytes(32, true);

  Load = [this] { Form_Load(); };
  MouseDown = [this](int, int, double, double) { Form_MouseDown(); };
  // Closing the window through its frame asks as the exit entry does.
  CloseRequest = [this] { cd80_Click(); };

  an3.Click = [this] { an3_Click(); };
  ww1.KeyDown = [this](int& k, int s) { ww1_KeyDown(k, s); };
  an1.Click = [this] { an1_Click(); };
  bq3.KeyDown = [this](int& k, int s) { bq3_KeyDown(k, s); };
  an4.Click = [this] { an4_Click(); };
  an5.Click = [this] { an5_Click(); };
  // Esc anywhere in the history-years frame leaves it as its exit does.
  leaveOnEscape({&li11, &li12, &li13, &li14, &Li3, &an4, &an5}, [this] { an5_Click(); });
  // A click on a month switches to it; the arrow and page keys only move through the
  // list, and Enter switches as the click does.
  Li2.setChooseOnEnter(true);
  Li2.Click = [this] { Li2_Click(); };
  an2.Click = [this] { an2_Click(); };
  wz1.MouseDown = [this](int, int, double, double) { wz1_MouseDown(); };
  bq4.KeyDown = [this](int& k, int s) { bq4_KeyDown(k, s); };
  bq4.MouseDown = [this](int, int, double, double) { bq4_MouseDown(); };
  bq4.LostFocus = [this] { bq4_LostFocus(); };
}

void Qor2::layOut() {
  move(0, 0, 9600, 7200);

  cxm.move(600, 600, 8400, 900);
  cxm.setFontSize(28);
  cxm.setFontBold(true);
  cxm.setAlignment(plat::Align::Center);

  // Password frame: a title, a prompt with its masked box, two buttons.
  fm1.move(2400, 1800, 4800, 2520);
  Fm4.setContainer(&fm1);
  Fm4.move(120, 120, 4560, 2280);
  for (plat::Control* c : std::initializer_list<plat::Control*>{&Ll1, &bb1, &ww1, &an3, &an1})
    c->setContainer(&Fm4);
  Ll1.move(240, 180, 4080, 360);
  Ll1.setFontSize(12);
  Ll1.setFontBold(true);
  bb1.move(240, 840, 1500, 300);
  bb1.setFontSize(11);
  ww1.move(1800, 780, 2280, 360);
  ww1.setFontSize(12);
  ww1.setBackColor(plat::kWhite);
  an3.move(600, 1560, 1320, 420);
  an1.move(2640, 1560, 1320, 420);

  // Company name: a prompt and one box, left with Enter.
  bq1.move(1500, 2520, 6600, 1080);
  bq2.setContainer(&bq1);
  bq2.move(240, 420, 1800, 300);
  bq3.setContainer(&bq1);
  bq3.move(2040, 360, 4320, 360);
  bq3.setBackColor(plat::kWhite);
  bq3.setFontSize(11);

  // History years: five numbers with their labels, two notes, two buttons.
  fm3.move(1800, 1620, 6000, 4380);
  struct Row { plat::Label* label; plat::TextBox* box; };
  const Row rows[] = {{&Label11, &li11}, {&Label12, &li12}, {&Label13, &li13}, {&Label14, &li14},
                      {&Label3, &Li3}};
  int top = 420;
  for (const Row& r : rows) {
    r.label->setContainer(&fm3);
    r.label->move(240, top + 30, 3000, 300);
    r.box->setContainer(&fm3);
    r.box->move(3480, top, 1200, 360);
    r.box->setBackColor(plat::kWhite);
    r.box->setNumeric(true);
    top += 480;
  }
  Label15.setContainer(&fm3);
  Label15.move(240, 2940, 5520, 300);
  Label16.setContainer(&fm3);
  Label16.move(240, 3270, 5520, 300);
  an4.setContainer(&fm3);
  an4.move(1200, 3720, 1320, 420);
  an5.setContainer(&fm3);
  an5.move(3480, 3720, 1320, 420);

  // Month list.
  fm2.move(3000, 1560, 3600, 4560);
  for (plat::Control* c : std::initializer_list<plat::Control*>{&La2, &La3, &Li2, &an2})
    c->setContainer(&fm2);
  La2.move(240, 240, 3120, 300);
  La2.setFontSize(11);
  La2.setFontBold(true);
  La3.move(240, 600, 3120, 300);
  Li2.move(240, 960, 3120, 3000);
  Li2.setBackColor(plat::kWhite);
  an2.move(1140, 4020, 1320, 420);

  // Notices.
  wz1.move(600, 6240, 4080, 360);
  bq4.move(4800, 6240, 4200, 360);
  for (plat::TextBox* t : {&wz1, &bq4}) {
    t->setForeColor(plat::kRed);
    t->setLocked(true);
    t->setTabStop(false);
  }

  for (plat::Control* c :
       std::initializer_list<plat::Control*>{&fm1, &bq1, &fm3, &fm2, &wz1, &bq4})
    c->setVisible(false);
}

void Qor2::hideNotices() {
  bq4.setVisible(false);
  wz1.setVisible(false);
}

void Qor2::wz1_MouseDown() { wz1.setVisible(false); }

void Qor2::bq4_KeyDown(int& /*keyCode*/, int /*shift*/) {
  bq4.setText("");
  bq4.setVisible(false);
}

void Qor2::bq4_MouseDown() {
  bq4.setText("");
  bq4.setVisible(false);
}

void Qor2::bq4_LostFocus() { hideNotices(); }

void Qor2::Form_MouseDown() { hideNotices(); }
