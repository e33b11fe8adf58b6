// The inventory window's controls: the code-list frame, the password frame and the
// busy label of the action commands, and the wiring of their events.
#include "inventory/catalogue/qor14.h"

#include <initializer_list>

Qor14::Qor14(plat::Application& app, Module1& m)
    : plat::Form(app, "qor14", "进销存管理"), m_(m), password_(fm4, &bq2, bq6, wb29) {
  layOut();
  wire();
}

void Qor14::layOut() {
  move(0, 0, 12000, 8400);
  bq1.move(480, 120, 4800, 300);
  xs1.move(4200, 3600, 3600, 420);
  xs1.setFontSize(14);
  xs1.setVisible(false);

  // Code-list frame: the entry boxes under their heads, the list below, the exit.
  fm2.move(0, 0, 11880, 7920);
  fm2.setVisible(false);
  for (plat::Control* c : std::initializer_list<plat::Control*>{
           &bq4, &bq8, &bq9, &bq10, &bq11, &Te1, &Te2, &Te3, &Te4, &bq3, &bq12, &Li1, &Label43,
           &am1})
    c->setContainer(&fm2);
  bq4.move(600, 240, 4800, 300);
  bq8.move(600, 720, 1500, 300);
  bq9.move(2160, 720, 1500, 300);
  bq10.move(3720, 720, 1500, 300);
  bq11.move(5280, 720, 1500, 300);
  Te1.move(600, 1080, 1440, 330);
  Te2.move(2160, 1080, 1440, 330);
  Te3.move(3720, 1080, 1440, 330);
  Te4.move(5280, 1080, 1440, 330);
  Te1.setMaxLength(3);
  Te2.setMaxLength(7);
  Te3.setMaxLength(8);
  Te4.setMaxLength(8);
  for (plat::TextBox* t : {&Te1, &Te2, &Te3, &Te4}) t->setBackColor(plat::kWhite);
  bq3.move(7200, 1080, 3600, 300);
  bq12.move(600, 1560, 6000, 300);
  bq12.setForeColor(plat::kRed);
  Li1.move(600, 1980, 6600, 5040);
  Li1.setBackColor(plat::kWhite);
  Label43.move(7320, 1980, 3000, 300);
  am1.move(9600, 6600, 1320, 420);

  // Password frame.
  fm4.move(3000, 2400, 6000, 3000);
  fm4.setVisible(false);
  for (plat::Control* c : std::initializer_list<plat::Control*>{&bq2, &bq6, &wb29, &an5, &bq7})
    c->setContainer(&fm4);
  bq2.move(3480, 2640, 5000, 360);
  bq2.setFontSize(12);
  bq6.move(3480, 3240, 1800, 300);
  wb29.move(5400, 3180, 1800, 330);
  wb29.setBackColor(plat::kWhite);
  an5.move(4200, 4200, 1200, 360);
  an5.setBorderStyle(true);
  bq7.move(6000, 4200, 1200, 360);
  bq7.setBorderStyle(true);
}

void Qor14::wire() {
  Activate = [this] { Form_Activate(); };
  auto key = [](void (Qor14::*h)(int&, int), Qor14* self) {
    return [self, h](int& k, int s) { (self->*h)(k, s); };
  };
  Te1.KeyDown = key(&Qor14::Te1_KeyDown, this);
  Te1.LostFocus = [this] { Te1_LostFocus(); };
  Te2.KeyDown = key(&Qor14::Te2_KeyDown, this);
  Te2.LostFocus = [this] { Te2_LostFocus(); };
  Te3.KeyDown = key(&Qor14::Te3_KeyDown, this);
  Te3.LostFocus = [this] { Te3_LostFocus(); };
  Te4.KeyDown = key(&Qor14::Te4_KeyDown, this);
  Te4.LostFocus = [this] { Te4_LostFocus(); };
  Li1.Click = [this] { Li1_Click(); };
  am1.Click = [this] { am1_Click(); };
  wb29.KeyDown = key(&Qor14::wb29_KeyDown, this);
  an5.Click = [this] { an5_Click(); };
  bq7.Click = [this] { bq7_Click(); };
}

void Qor14::backToMenu() {
  hide();
  app().show("qor2");
}
