// The inventory window's controls: the code-list frame, the password frame and the
// busy label of the action commands, and the wiring of their events.
#include "inventory/catalogue/qor14.h"

#include "common/helpers.h"
#include "common/row_grid.h"

#include <initializer_list>
#include <string>

// Creates the twelve code labels first, because layOut places them and wire hooks their clicks. It
// then loads the unit list and lays out and wires the catalogue and the documents. The byte limits
// are set last.
Qor14::Qor14(plat::Application& app, Module1& m)
    : plat::Form(app, "qor14", "进销存管理"), m_(m), password_(fm4, &bq2, bq6, wb29) {
  // The labels are named mb1 to mb12 but stored from index 0, so label k sits at mb[k - 1].
  for (int k = 1; k <= 12; ++k) mb[static_cast<size_t>(k - 1)] = std::make_unique<plat::Label>(*this, "mb" + std::to_string(k));
  for (const char* u : {"吨", "公斤", "斤", "个", "套", "根", "件", "盒", "米"}) Li6.addItem(u);
  layOut();
  wire();
  layOutDocuments();
  wireDocuments();
  setFieldLimits();
}

// The boxes take no more than their CHB, CHM and CHD fields hold.
void Qor14::setFieldLimits() {
  Te2.setMaxBytes(16);
  Te3.setMaxBytes(8);
  Te4.setMaxBytes(8);
  Tx1.setLimits(8, 8);
  Tx2.setLimits(9, 18);
  Tx3.setLimits(12, 12);  // the model keeps 12 of its 15 bytes
  Tx4.setLimits(4, 4);
  wh4.setMaxBytes(6);
  wh5.setMaxBytes(8);
  wh7.setMaxBytes(16);
  for (auto& code : waCode) code->setMaxBytes(8);
  // The digit-only boxes include Te3, Te4 and Tx1, which also have byte limits set above.
  numericBoxes({&Te1, &Te3, &Te4, &Tx1, &Tx5, &wh10, &wh3, &wh4});
  // waCode is a vector indexed from 0, while wa6, wa7, wa9 and wa2 are control arrays indexed by
  // row from 1. So row r pairs waCode[r - 1] with wa6[r] and the others.
  for (int r = 1; r <= static_cast<int>(waCode.size()); ++r)
    numericBoxes({waCode[static_cast<size_t>(r - 1)].get(), &wa6[r], &wa7[r], &wa9[r], &wa2[r]});
}

void Qor14::layOut() {
  // Each move takes left, top, width and height. Each frame's children are placed relative to that
  // frame once setContainer has been called.
  move(0, 0, kWindowWidth, 8400);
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

  // Catalogue frame: the entry boxes on the left, the list of twelve rows on the right.
  fm1.move(0, 0, 11880, 7920);
  fm1.setVisible(false);
  for (plat::Control* c : std::initializer_list<plat::Control*>{
           &Label1, &la6, &La1, &La2, &La3, &La4, &Label3, &Tx1, &Tx2, &Tx3, &Tx4, &Tx5, &Tx41, &Li6,
           &an1, &an4, &an2, &an3, &Frame1})
    c->setContainer(&fm1);
  Label1.move(480, 480, 2400, 420);
  Label1.setFontSize(16);
  la6.move(480, 1000, 4000, 300);
  la6.setForeColor(plat::kRed);
  plat::Label* captions[] = {&La1, &La2, &La3, &La4, &Label3};
  plat::TextBox* boxes[] = {&Tx1, &Tx2, &Tx3, &Tx4, &Tx5};
  // Each caption sits 60 below its box so their text lines up. For example, i = 2 puts La3 at 2460
  // and Tx3 at 2400; the rows are 480 apart.
  for (int i = 0; i < 5; ++i) {
    captions[i]->move(480, 1500 + i * 480, 1200, 300);
    boxes[i]->move(1740, 1440 + i * 480, 2400, 330);
    boxes[i]->setBackColor(plat::kWhite);
  }
  // Tx41 sits in Tx4's row (top 2880) and covers the last 300 of Tx4's box, which runs from 1740
  // to 4140. Clicking it opens the unit list.
  Tx41.move(3840, 1440 + 3 * 480, 300, 330);
  Tx41.setOpensList(true);
  // The height starts at 0; fitToEntries then sizes the list to the nine units loaded in the
  // constructor. The list stays hidden until it is opened and hides again when it loses focus.
  Li6.move(1740, 1440, 2400, 0);
  Li6.fitToEntries();
  Li6.setBackColor(plat::kWhite);
  Li6.setVisible(false);
  an1.move(480, 4200, 900, 420);
  an4.move(1440, 4200, 900, 420);
  an2.move(2400, 4200, 900, 420);
  an3.move(3360, 4200, 900, 420);
  Frame1.move(4560, 240, 7200, 7440);
  Frame1.setContainer(&fm1);
  for (plat::Control* c : std::initializer_list<plat::Control*>{&Label35, &gd1, &dy1}) c->setContainer(&Frame1);
  Label35.move(120, 120, 5000, 300);
  for (int k = 1; k <= 12; ++k) {
    // The rows are 480 apart starting at 480, so row 12 starts at 5760 and ends at 6090. This
    // keeps all twelve rows inside the scroll bar gd1, which spans 480 to 6240.
    const int top = 480 + (k - 1) * 480;
    plat::Label& code = *mb[static_cast<size_t>(k - 1)];
    code.setContainer(&Frame1);
    code.move(120, top, 960, 330);
    code.setBackColor(plat::kWhite);
    struct Col { plat::ControlArray<plat::Label>* array; int left, width; };
    // The columns run side by side: mq2 from 1140, mq3 from 3180, mq4 from 4820 and mq5 from 5540
    // to 6740. The scroll bar at 6840 stays clear of them.
    for (const Col& col : {Col{&mq2, 1140, 2000}, Col{&mq3, 3180, 1600}, Col{&mq4, 4820, 700}, Col{&mq5, 5540, 1200}}) {
      // load(k) creates element k of each label array; the code labels themselves come from mb.
      plat::Label& cell = col.array->load(k);
      cell.setContainer(&Frame1);
      cell.move(col.left, top, col.width, 330);
      cell.setVisible(true);
    }
  }
  gd1.move(6840, 480, 300, 5760);
  // The scroll bar pages through the list twelve rows at a time, one row per code label.
  setRowPaging(gd1, static_cast<int>(mb.size()));
  dy1.move(3840, 6480, 1500, 420);

  layOutDetailTable();

  // Password frame.
  fm4.move(3000, 2400, 6000, 3000);
  fm4.setVisible(false);
  for (plat::Control* c : std::initializer_list<plat::Control*>{&bq2, &bq6, &wb29, &an5, &bq7})
    c->setContainer(&fm4);
  bq2.move(480, 240, 5000, 360);
  bq2.setFontSize(12);
  bq6.move(480, 840, 1800, 300);
  wb29.move(2400, 780, 1800, 330);
  wb29.setBackColor(plat::kWhite);
  an5.move(1200, 1800, 1200, 360);
  an5.setBorderStyle(true);
  bq7.move(3000, 1800, 1200, 360);
  bq7.setBorderStyle(true);
}

void Qor14::wire() {
  Activate = [this] { Form_Activate(); };
  // Adapts a member handler to a KeyDown callback. The key code is passed by reference so the
  // handler can change it.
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
  // A click on a code deletes it; the arrow and page keys only move, Enter deletes.
  Li1.setChooseOnEnter(true);
  Li1.Click = [this] { Li1_Click(); };
  am1.Click = [this] { am1_Click(); };
  // k is captured by value, so each label reports its own 1-based row to mb_Click.
  for (int k = 1; k <= 12; ++k) mb[static_cast<size_t>(k - 1)]->Click = [this, k] { mb_Click(k); };
  Tx1.KeyDown = key(&Qor14::Tx1_KeyDown, this);
  Tx1.LostFocus = [this] { Tx1_LostFocus(); };
  Tx2.KeyDown = key(&Qor14::Tx2_KeyDown, this);
  Tx2.LostFocus = [this] { Tx2_LostFocus(); };
  Tx3.KeyDown = key(&Qor14::Tx3_KeyDown, this);
  Tx3.LostFocus = [this] { Tx3_LostFocus(); };
  Tx4.KeyDown = key(&Qor14::Tx4_KeyDown, this);
  Tx4.LostFocus = [this] { Tx4_LostFocus(); };
  Tx5.KeyDown = key(&Qor14::Tx5_KeyDown, this);
  Tx5.LostFocus = [this] { Tx5_LostFocus(); };
  Tx41.Click = [this] { Tx41_Click(); };
  Li6.setChooseOnEnter(true);
  Li6.Click = [this] { Li6_Click(); };
  Li6.KeyDown = key(&Qor14::Li6_KeyDown, this);
  // Hides the unit list whenever focus leaves it, whether or not a unit was chosen.
  Li6.LostFocus = [this] { Li6.setVisible(false); };
  gd1.Change = [this] { gd1_Change(); };
  an1.Click = [this] { an1_Click(); };
  an2.Click = [this] { an2_Click(); };
  an3.Click = [this] { an3_Click(); };
  an4.Click = [this] { an4_Click(); };
  dy1.Click = [this] { dy1_Click(); };
  gd3.Change = [this] { gd3_Change(); };
  aq1.Click = [this] { aq1_Click(); };
  dy3.Click = [this] { dy3_Click(); };
  wb29.KeyDown = key(&Qor14::wb29_KeyDown, this);
  an5.Click = [this] { an5_Click(); };
  bq7.Click = [this] { bq7_Click(); };
}

// Hides this window before asking the application to show the qor2 form.
void Qor14::backToMenu() {
  hide();
  app().show("qor2");
}
