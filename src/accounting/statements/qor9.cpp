// The comparison window's controls: the comparison screen with its 19-row grid and
// totals row, and the summary frame fm1 with the managed-account list, the 11-row
// item grid and its totals row; the wiring and the activation's dispatch.
#include "accounting/statements/qor9.h"

#include <initializer_list>

Qor9::Qor9(plat::Application& app, Module1& m) : ReportForm(app, "qor9", "会计账务管理"), m_(m) {
  for (plat::ControlArray<plat::Label>* col : {&bq1, &bq2, &bq3, &bq4, &bq5, &bq6, &bq7, &bq8})
    tableGrid.addColumn(*col);
  for (plat::ControlArray<plat::Label>* col : {&wq1, &wq2, &wq3, &wq4, &lq4})
    summaryGrid.addColumn(*col);
  layOut();
  wire();
}

void Qor9::layOut() {
  move(0, 0, 12780, 7740);

  // ---- comparison screen ----
  bq29.move(2400, 180, 8000, 420);
  bq29.setFontSize(15);
  bq29.setFontBold(true);
  bq30.move(7800, 600, 4400, 240);
  bq27.move(240, 880, 4200, 240);
  bq26.move(5040, 880, 600, 240);
  Label1.move(5640, 880, 300, 240);
  bq28.move(5940, 880, 360, 240);
  Label2.move(6300, 880, 300, 240);
  Label3.move(10800, 880, 1200, 240);

  // Columns: code, name, then the six amounts; the rows lie 240 twips apart. The name
  // column takes a unit's 16 characters, each amount column a 14-character amount.
  struct Column {
    plat::ControlArray<plat::Label>* cells;
    plat::Label* total;
    int left, width;
  };
  const Column columns[] = {
      {&bq1, nullptr, 100, 900},  {&bq2, nullptr, 1000, 2900}, {&bq3, &bq11, 3900, 1380},
      {&bq4, &bq12, 5280, 1380},  {&bq5, &bq13, 6660, 1380},   {&bq6, &bq14, 8040, 1380},
      {&bq7, &bq15, 9420, 1380},  {&bq8, &bq16, 10800, 1380},
  };
  constexpr int kTop = 1680, kPitch = 240, kTotals = kTop + kTableRows * kPitch;
  bq9.move(100, 1200, 3800, 480);
  Label4.move(3900, 1200, 2760, 240);
  Label5.move(6660, 1200, 2760, 240);
  Label6.move(9420, 1200, 2760, 240);
  Label7.move(3900, 1440, 1380, 240);
  Label8.move(5280, 1440, 1380, 240);
  Label9.move(6660, 1440, 1380, 240);
  Label10.move(8040, 1440, 1380, 240);
  Label11.move(9420, 1440, 1380, 240);
  Label12.move(10800, 1440, 1380, 240);
  for (const Column& c : columns) {
    for (int r = 1; r <= kTableRows; ++r) {
      plat::Label& cell = (*c.cells)[r];
      cell.move(c.left, kTop + (r - 1) * kPitch, c.width, kPitch);
      cell.setVisible(true);
    }
    if (c.total) c.total->move(c.left, kTotals, c.width, kPitch);
  }
  Label13.move(100, kTotals, 3800, kPitch);
  gd.move(12240, kTop, 255, kTableRows * kPitch);
  dy1.move(9600, 6720, 1200, 420);
  an1.move(10920, 6720, 1200, 420);

  // ---- summary screen: a frame over the whole window ----
  fm1.move(0, 0, 12780, 7740);
  fm1.setVisible(false);
  for (plat::Control* c : std::initializer_list<plat::Control*>{
           &Label14, &Label15, &wq5, &wq9, &Label16, &wq10, &Label17, &Label18, &Label19, &Li1,
           &Label20, &Label21, &Label22, &Label23, &Label24, &Label25, &wq6, &wq7, &wq8, &lq5,
           &gd1, &dy2, &an2})
    c->setContainer(&fm1);
  Label14.move(3600, 240, 3000, 420);
  Label14.setFontSize(15);
  Label14.setFontBold(true);
  Label15.move(240, 840, 720, 300);
  wq5.move(960, 840, 2600, 300);
  wq9.move(4200, 840, 600, 300);
  Label16.move(4800, 840, 300, 300);
  wq10.move(5100, 840, 360, 300);
  Label17.move(5460, 840, 300, 300);
  Label18.move(7080, 840, 1200, 300);

  struct SummaryColumn {
    plat::Label* head;
    plat::ControlArray<plat::Label>* cells;
    plat::Label* total;
    int left, width;
  };
  const SummaryColumn summaryColumns[] = {
      {&Label20, &wq1, &Label25, 120, 2160}, {&Label21, &wq2, &wq6, 2280, 1300},
      {&Label22, &wq3, &wq7, 3580, 1300},    {&Label23, &wq4, &wq8, 4880, 1580},
      {&Label24, &lq4, &lq5, 6460, 1580},
  };
  constexpr int kSummaryTop = 1560, kSummaryPitch = 300;
  for (const SummaryColumn& c : summaryColumns) {
    c.head->move(c.left, 1260, c.width, kSummaryPitch);
    for (int r = 1; r <= kSummaryRows; ++r) {
      plat::Label& cell = (*c.cells)[r];
      cell.setContainer(&fm1);
      cell.move(c.left, kSummaryTop + (r - 1) * kSummaryPitch, c.width, kSummaryPitch);
      cell.setVisible(true);
    }
    c.total->move(c.left, kSummaryTop + kSummaryRows * kSummaryPitch, c.width, kSummaryPitch);
  }
  gd1.move(8040, kSummaryTop, 255, kSummaryRows * kSummaryPitch);
  Label19.move(8520, 1260, 3000, 300);
  Li1.move(8520, kSummaryTop, 4020, kSummaryRows * kSummaryPitch);
  Li1.setBackColor(plat::kWhite);
  dy2.move(8520, 6720, 1200, 420);
  an2.move(9840, 6720, 1200, 420);
}

void Qor9::wire() {
  Activate = [this] { Form_Activate(); };
  gd.Change = [this] { gd_Change(); };
  Li1.Click = [this] { Li1_Click(); };
  Li1.KeyDown = [this](int& k, int) {
    if (k == plat::kKeyReturn) Li1_Click();
  };
  gd1.Change = [this] { gd1_Change(); };
  an1.Click = [this] { an1_Click(); };
  an2.Click = [this] { an2_Click(); };
  dy1.Click = [this] { dy1_Click(); };
  dy2.Click = [this] { dy2_Click(); };
}

void Qor9::Form_Activate() {
  const std::string year = std::to_string(m_.accountingYear);
  const std::string month = std::to_string(m_.accountingMonth);
  bq26.setCaption(year);
  bq28.setCaption(month);
  clearWorkLists(m_.nextAccountRecord - 1);

  // The summary frame covers the comparison screen: its buttons and bar act only
  // while they can be seen.
  const bool summary = m_.commandCode == kItems;
  for (plat::Control* c : std::initializer_list<plat::Control*>{&gd, &dy1, &an1}) c->setEnabled(!summary);

  switch (m_.commandCode) {
    case kLevel1:
    case kDetail:
    case kLevel3:
    case kAll:
      loadChart();
      selectRows();
      tableTotals();
      tableCaptions();
      showTable();
      break;
    case kUnits:
      unitTable();
      tableTotals();
      tableCaptions();
      showTable();
      break;
    case kItems:
      fm1.setVisible(true);
      wq9.setCaption(year);
      wq10.setCaption(month);
      prepareSummary();
      Li1.setFocus();
      break;
    default:
      break;
  }
  // A table opens with its scroll bar taking the keys, so that the page and arrow
  // keys move it whatever had the focus when the window was left.
  if (!summary) gd.setFocus();
}
