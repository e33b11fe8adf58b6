// The fixed-asset window's controls, the activation with its dispatch over the
// command codes, and what the screens of the table frame share: the table set-up,
// the screen rows, the scroll bar and the row labels, and the frame's exit.
#include "fixedassets/qor11.h"

#include <initializer_list>

#include "common/helpers.h"
#include "platform/text.h"

namespace {
// The order matters: methodName maps depreciation method code n to entry n - 1, and the
// constructor fills the Li3 pick list in this same order.
const char* const kMethods[] = {"年限平均法", "年数总和法", "双倍余额递减法"};
// Usage states in code order: statusName maps code n to entry n - 1, and Li5 is filled in this
// order.
const char* const kStatuses[] = {"在用、计提折旧", "未使用、计提折旧", "未使用不需用不提折旧"};
// Only the unit pick list (Li6, beside the unit box Tx6) uses these; no code maps to them.
const char* const kUnits[] = {"台", "辆", "平米", "套"};
}  // namespace

// Any code outside 1 to 3 gives an empty name instead of indexing past the table, e.g. 0 from a
// card half cleared to zero bytes.
std::string Qor11::methodName(int method) {
  return method >= 1 && method <= 3 ? kMethods[method - 1] : "";
}

// Same bounds as methodName: a status of 0 or above 3 shows as an empty name.
std::string Qor11::statusName(int status) {
  return status >= 1 && status <= 3 ? kStatuses[status - 1] : "";
}

Qor11::Qor11(plat::Application& app, Module1& m)
    : plat::Form(app, "qor11", "固定资产管理"), m_(m), password_(fm4, &bq8, bq6, wb29) {
  // The eleven columns wb2 to wb12 must exist before layOut, which places grid cells 1 to 11 of
  // every screen row; setCell maps wb column n to grid column n - 1 in this order.
  for (auto* column : {&wb2, &wb3, &wb4, &wb5, &wb6, &wb7, &wb8, &wb9, &wb10, &wb11, &wb12})
    grid.addColumn(*column);
  for (const char* s : kMethods) Li3.addItem(s);
  for (const char* s : kStatuses) Li5.addItem(s);
  for (const char* s : kUnits) Li6.addItem(s);
  layOut();
  wire();
  setFieldLimits();
}

// The boxes take no more than their GZC fields hold; the card code no more than the
// 12 bytes its box keeps.
void Qor11::setFieldLimits() {
  Tx1.setMaxBytes(12);
  // Each limit is the width of its GZC text field: name 20, model 20, unit 6, remarks 50 and an
  // entry name 20.
  Tx2.setMaxBytes(20);
  Tx4.setMaxBytes(20);
  Tx6.setMaxBytes(6);
  Tx16.setMaxBytes(50);
  Te2.setMaxBytes(20);
  numericBoxes({&Tx1, &Tx7, &Tx8, &Tx9, &Tx10, &Tx12, &Tx13, &Te1});
}

// Maps screen row 1 to 18 onto label wg1 to wg18 through a table of member pointers; row counts
// from 1, and every caller loops from 1 to kScreenRows.
plat::Label& Qor11::wg(int row) {
  static constexpr plat::Label Qor11::*kRows[] = {
      &Qor11::wg1,  &Qor11::wg2,  &Qor11::wg3,  &Qor11::wg4,  &Qor11::wg5,  &Qor11::wg6,
      &Qor11::wg7,  &Qor11::wg8,  &Qor11::wg9,  &Qor11::wg10, &Qor11::wg11, &Qor11::wg12,
      &Qor11::wg13, &Qor11::wg14, &Qor11::wg15, &Qor11::wg16, &Qor11::wg17, &Qor11::wg18};
  return this->*kRows[row - 1];
}

namespace {
// The list is as wide as its columns at their widest figures; the card, entry and
// password frames stand in the middle of it.
constexpr int kWindowWidth = 15480;
// Centres the 11880-wide frames inside the 15360-wide table frame: (15480 - 120 - 11880) / 2 =
// 1740.
constexpr int kFrameLeft = (kWindowWidth - 120 - 11880) / 2;
// The table's columns: every column as wide as its widest text (a code of 12
// characters, a name of 20 bytes, the first 10 characters of the model, entry names
// of 8 characters, the figures in their fields of 11, 5 and 13 characters, the
// longest method name), each with a blank after it.
constexpr int kColumnWidth[] = {1170, 1890, 1170, 1530, 900, 1080, 990, 810, 1350, 1260, 1260, 1530};
// Each cell is its column width less this gap, which leaves the blank between columns.
constexpr int kGap = 90;
}  // namespace

void Qor11::layOut() {
  move(0, 0, kWindowWidth, 8400);

  // Card frame: one caption and box per card field, the arrow boxes of the five
  // fields with a pick list, the lists beside them, the buttons on the right.
  fm1.move(kFrameLeft, 0, 11880, 7920);
  // All frames start hidden; activation shows the one the command needs, and a click on a list row
  // swaps the table frame for this one.
  fm1.setVisible(false);
  for (plat::Control* c : std::initializer_list<plat::Control*>{
           &Label1, &bq1, &La16, &Label17, &La17, &Label18, &Label2, &Tx1, &Label3, &Tx2,
           &Label4, &Tx4, &Label5, &Tx5, &Tx41, &Label6, &Tx6, &Tx61, &Label7, &Tx7, &Label8,
           &Tx8, &Label9, &Tx9, &Label10, &Tx10, &Label11, &Tx11, &Tx111, &Label12, &Tx12,
           &Label13, &Tx13, &Label14, &Tx14, &tx141, &Label15, &Tx15, &Tx151, &Label16, &Tx16,
           &Li2, &Li3, &Li4, &Li5, &Li6, &bq2, &an1, &an2, &an4, &an3})
    c->setContainer(&fm1);
  Label1.move(3600, 120, 3000, 420);
  Label1.setFontSize(16);
  Label1.setFontBold(true);
  bq1.move(480, 660, 4200, 300);
  La16.move(7200, 660, 600, 300);
  Label17.move(7800, 660, 300, 300);
  La17.move(8100, 660, 360, 300);
  Label18.move(8460, 660, 300, 300);
  struct Field {
    plat::Label* caption;
    plat::TextBox* box;
    plat::Label* arrow;
  };
  // A null arrow marks a field without a pick list; the five arrows belong to category, unit,
  // method, department and state.
  const Field fields[] = {{&Label2, &Tx1, nullptr},  {&Label3, &Tx2, nullptr},
                          {&Label4, &Tx4, nullptr},  {&Label5, &Tx5, &Tx41},
                          {&Label6, &Tx6, &Tx61},    {&Label7, &Tx7, nullptr},
                          {&Label8, &Tx8, nullptr},  {&Label9, &Tx9, nullptr},
                          {&Label10, &Tx10, nullptr}, {&Label11, &Tx11, &Tx111},
                          {&Label12, &Tx12, nullptr}, {&Label13, &Tx13, nullptr},
                          {&Label14, &Tx14, &tx141}, {&Label15, &Tx15, &Tx151},
                          {&Label16, &Tx16, nullptr}};
  // Rows start at 1080 and step 420, so the fifteenth field (remarks) lands at 1080 + 14 × 420 =
  // 6960, the top Tx16 keeps when it is widened below.
  int top = 1080;
  for (const Field& f : fields) {
    // The caption sits 30 below its box so that its text lines up with the box's text.
    f.caption->move(480, top + 30, 1800, 300);
    f.box->move(2400, top, 3000, 330);
    f.box->setBackColor(plat::kWhite);
    if (f.arrow) {
      f.arrow->move(5400, top, 300, 330);
      f.arrow->setBorderStyle(true);
    }
    top += 420;
  }
  // Limits the code to 12 characters, on top of the 12-byte limit that setFieldLimits sets.
  Tx1.setMaxLength(12);
  // Category, method, department and state show a choice made in a list: they take
  // no typing, and open their list as their arrows do.
  for (plat::TextBox* shown : {&Tx5, &Tx11, &Tx14, &Tx15}) shown->setOpensList(true);
  // Same top as the loop gave it; only the width grows to 6000 for the 50-byte remarks.
  Tx16.move(2400, 6960, 6000, 330);
  struct Pick {
    plat::ListBox* list;
    plat::TextBox* beside;
  };
  // Each list opens just right of its arrow (5400 + 300, plus 60) at its box's height, and stays
  // hidden until chosen; lists of neighbouring fields overlap, so only one is meant to show at a
  // time.
  for (const Pick& p : {Pick{&Li2, &Tx5}, Pick{&Li6, &Tx6}, Pick{&Li3, &Tx11}, Pick{&Li4, &Tx14},
                        Pick{&Li5, &Tx15}}) {
    p.list->move(5760, p.beside->top(), 2400, 1500);
    p.list->setBackColor(plat::kWhite);
    p.list->setVisible(false);
  }
  // The red message line fills the top right of the card frame, above the buttons at 9600.
  bq2.move(6000, 1080, 5400, 300);
  bq2.setForeColor(plat::kRed);
  an1.move(9600, 3000, 1320, 420);
  an2.move(9600, 3600, 1320, 420);
  // an2 and an4 start hidden; the command's set-up decides whether they show.
  an2.setVisible(false);
  an4.move(9600, 4200, 1320, 420);
  an4.setVisible(false);
  an3.move(9600, 4800, 1320, 420);

  // Entry list frame.
  fm2.move(kFrameLeft, 0, 11880, 7920);
  fm2.setVisible(false);
  for (plat::Control* c : std::initializer_list<plat::Control*>{
           &bq4, &bq5, &Li1, &bq11, &Te1, &bq12, &Te2, &bq3, &bq9, &am1})
    c->setContainer(&fm2);
  bq4.move(600, 240, 4800, 300);
  bq5.move(600, 660, 4800, 360);
  bq5.setFontSize(12);
  bq5.setFontBold(true);
  Li1.move(600, 1140, 3600, 5400);
  Li1.setBackColor(plat::kWhite);
  bq9.move(4560, 1140, 3600, 300);
  bq9.setVisible(false);
  bq11.move(4560, 1800, 1800, 300);
  Te1.move(6480, 1770, 900, 330);
  Te1.setMaxLength(3);
  Te1.setBackColor(plat::kWhite);
  bq12.move(4560, 2400, 1800, 300);
  Te2.move(6480, 2370, 2400, 330);
  Te2.setMaxLength(8);
  Te2.setBackColor(plat::kWhite);
  bq3.move(4560, 3000, 4800, 300);
  bq3.setForeColor(plat::kRed);
  am1.move(4560, 5700, 1320, 420);

  // Password frame.
  fm4.move(kFrameLeft + 3600, 2400, 4800, 2880);
  fm4.setVisible(false);
  for (plat::Control* c : std::initializer_list<plat::Control*>{&bq8, &bq6, &wb29, &an6, &bq7})
    c->setContainer(&fm4);
  bq8.move(240, 240, 4320, 360);
  bq8.setFontSize(12);
  bq6.move(240, 840, 1800, 300);
  wb29.move(2040, 800, 1800, 360);
  wb29.setBackColor(plat::kWhite);
  an6.move(600, 1800, 1200, 360);
  bq7.move(2640, 1800, 1200, 360);
  // The two labels work as buttons: boxed on a button face, so that they look it.
  for (plat::Label* b : {&an6, &bq7}) {
    b->setBorderStyle(true);
    b->setBackStyleOpaque(true);
  }

  // Table frame: the head, the column heads, 18 rows of a code label and eleven
  // cells, the total row, the scroll bar and the buttons.
  Fm33.move(0, 0, kWindowWidth - 120, 7920);
  Fm33.setVisible(false);
  for (plat::Control* c : std::initializer_list<plat::Control*>{
           &ww16, &ww17, &ww18, &Label19, &ww19, &Label20, &Label21, &bb19, &ww20, &ww21, &ww1,
           &ww2, &ww3, &ww4, &ww5, &ww6, &ww7, &ww8, &ww9, &ww10, &ww11, &ww12, &bb1, &bb6,
           &bb10, &bb11, &bb12, &gd, &an5, &dy1})
    c->setContainer(&Fm33);
  // Centres the 3600-wide title in the 15360-wide table frame: (15360 - 3600) / 2 = 5880.
  ww16.move((kWindowWidth - 120 - 3600) / 2, 120, 3600, 420);
  ww16.setFontSize(14);
  ww16.setFontBold(true);
  ww17.move(240, 600, 3600, 300);
  ww18.move(5160, 600, 540, 300);
  Label19.move(5700, 600, 240, 300);
  ww19.move(5940, 600, 300, 300);
  Label20.move(6240, 600, 240, 300);
  Label21.move(kWindowWidth - 1680, 600, 1200, 300);
  bb19.move(240, 900, 3600, 300);
  ww20.move(4200, 900, 1200, 300);
  ww21.move(5400, 900, 2400, 300);
  // Figures and their heads stand at the right.
  const int* w = kColumnWidth;
  int x[12];
  // Running lefts from 120: 120, 1290, 3180, 4350, 5880, 6780, 7860, 8850, 9660, 11010, 12270 and
  // 13530.
  for (int c = 0, left = 120; c < 12; left += w[c++]) x[c] = left;
  plat::Label* heads[] = {&ww1, &ww2, &ww3, &ww4, &ww5, &ww6, &ww7, &ww8, &ww9, &ww10, &ww11, &ww12};
  // Right-aligns the figure columns 5, 7, 9 and 10 (original value, useful life and the two that
  // follow the method); column 11 gets its alignment later, in shapeColumns.
  const bool figure[] = {false, false, false, false, false, true, false, true, false, true, true, false};
  for (int c = 0; c < 12; ++c) {
    heads[c]->move(x[c], 1200, w[c] - kGap, 360);
    if (figure[c]) heads[c]->setAlignment(plat::Align::Right);
  }
  for (int r = 1; r <= kScreenRows; ++r) {
    // Rows are 300 high from 1560, so row 18 starts at 6660 and the rows end at 6960, above the
    // totals at 1560 + 18 × 300 + 60 = 7020.
    const int y = 1560 + (r - 1) * 300;
    plat::Label& code = wg(r);
    code.setContainer(&Fm33);
    code.move(x[0], y, w[0] - kGap, 300);
    code.setBackColor(plat::kWhite);
    code.setBackStyleOpaque(true);
    for (int c = 1; c <= 11; ++c) {
      // Grid cells 1 to 11 are labels here; column 0 of each row is the clickable code label wg(r)
      // instead.
      auto& cell = static_cast<plat::Label&>(grid.cell(c, r));
      cell.setContainer(&Fm33);
      cell.move(x[c], y, w[c] - kGap, 300);
      cell.setVisible(true);
      if (figure[c]) cell.setAlignment(plat::Align::Right);
    }
  }
  const int totalsY = 1560 + kScreenRows * 300 + 60;
  bb1.move(x[0], totalsY, 3600, 300);
  // Each total ends where its column's figures end.
  bb6.move(x[6] - kGap - 1710, totalsY, 1710, 300);
  // Likewise bb10 ends at 12180, the right edge of column 9 (11010 + 1260 - 90).
  bb10.move(x[10] - kGap - 1980, totalsY, 1980, 300);
  bb11.move(x[10], totalsY, w[10] - kGap, 300);
  bb12.move(x[11], totalsY, w[11] - kGap, 300);
  for (plat::Label* total : {&bb6, &bb10, &bb11}) total->setAlignment(plat::Align::Right);
  // The scroll bar sits right after the last column, at 13530 + 1530 = 15060, and ends at 15300,
  // inside the 15360-wide frame.
  gd.move(x[11] + w[11], 1560, 240, kScreenRows * 300);
  an5.move(kWindowWidth - 2400, 7380, 1320, 420);
  dy1.move(kWindowWidth - 4200, 7380, 1320, 420);
  dy1.setVisible(false);
}

void Qor11::wire() {
  Activate = [this] { Form_Activate(); };

  // Turns a member key handler into the (key, shift) callback that KeyDown takes, bound to this
  // form.
  auto key = [](void (Qor11::*h)(int&, int), Qor11* self) {
    return [self, h](int& k, int s) { (self->*h)(k, s); };
  };
  Tx1.KeyDown = key(&Qor11::Tx1_KeyDown, this);
  Tx1.LostFocus = [this] { Tx1_LostFocus(); };
  Tx2.KeyDown = key(&Qor11::Tx2_KeyDown, this);
  Tx2.LostFocus = [this] { Tx2_LostFocus(); };
  Tx4.KeyDown = key(&Qor11::Tx4_KeyDown, this);
  Tx4.LostFocus = [this] { Tx4_LostFocus(); };
  Tx5.GotFocus = [this] { Tx5_GotFocus(); };
  Tx41.Click = [this] { Tx41_Click(); };
  // A click on a box that shows a chosen entry does what a click on its arrow does; the same holds
  // for Tx11, Tx14 and Tx15 below.
  Tx5.Click = [this] { Tx41_Click(); };
  Tx6.KeyDown = key(&Qor11::Tx6_KeyDown, this);
  Tx6.LostFocus = [this] { Tx6_LostFocus(); };
  Tx61.Click = [this] { Tx61_Click(); };
  Tx7.KeyDown = key(&Qor11::Tx7_KeyDown, this);
  Tx7.LostFocus = [this] { Tx7_LostFocus(); };
  Tx8.GotFocus = [this] { Tx8_GotFocus(); };
  Tx8.KeyDown = key(&Qor11::Tx8_KeyDown, this);
  Tx8.LostFocus = [this] { Tx8_LostFocus(); };
  Tx9.GotFocus = [this] { Tx9_GotFocus(); };
  Tx9.KeyDown = key(&Qor11::Tx9_KeyDown, this);
  Tx9.LostFocus = [this] { Tx9_LostFocus(); };
  Tx10.KeyDown = key(&Qor11::Tx10_KeyDown, this);
  Tx10.LostFocus = [this] { Tx10_LostFocus(); };
  Tx11.GotFocus = [this] { Tx11_GotFocus(); };
  Tx111.Click = [this] { Tx111_Click(); };
  Tx11.Click = [this] { Tx111_Click(); };
  Tx12.KeyDown = key(&Qor11::Tx12_KeyDown, this);
  Tx12.LostFocus = [this] { Tx12_LostFocus(); };
  Tx13.GotFocus = [this] { Tx13_GotFocus(); };
  Tx13.KeyDown = key(&Qor11::Tx13_KeyDown, this);
  Tx13.LostFocus = [this] { Tx13_LostFocus(); };
  Tx14.GotFocus = [this] { Tx14_GotFocus(); };
  tx141.Click = [this] { tx141_Click(); };
  Tx14.Click = [this] { tx141_Click(); };
  Tx15.GotFocus = [this] { Tx15_GotFocus(); };
  Tx151.Click = [this] { Tx151_Click(); };
  Tx15.Click = [this] { Tx151_Click(); };
  Tx16.KeyDown = key(&Qor11::Tx16_KeyDown, this);
  Tx16.LostFocus = [this] { Tx16_LostFocus(); };
  // The five pick lists share one set of handlers, each handed the list it came from.
  for (plat::ListBox* l : {&Li2, &Li3, &Li4, &Li5, &Li6}) {
    l->setChooseOnEnter(true);
    l->Click = [this, l] { pickList_Click(*l); };
    l->KeyDown = [this, l](int& k, int s) { pickList_KeyDown(*l, k, s); };
    l->LostFocus = [this, l] { pickList_LostFocus(*l); };
  }
  an1.Click = [this] { an1_Click(); };
  an2.Click = [this] { an2_Click(); };
  an3.Click = [this] { an3_Click(); };
  an4.Click = [this] { an4_Click(); };

  Te1.KeyDown = key(&Qor11::Te1_KeyDown, this);
  Te1.LostFocus = [this] { Te1_LostFocus(); };
  Te2.KeyDown = key(&Qor11::Te2_KeyDown, this);
  Te2.LostFocus = [this] { Te2_LostFocus(); };
  // A click or Enter deletes an entry (or opens its register); the arrow and page
  // keys only move through the list.
  Li1.setChooseOnEnter(true);
  Li1.Click = [this] { actOnEntry(); };
  am1.Click = [this] { am1_Click(); };

  an6.Click = [this] { an6_Click(); };
  wb29.KeyDown = key(&Qor11::wb29_KeyDown, this);
  bq7.Click = [this] { bq7_Click(); };

  gd.Change = [this] { gd_Change(); };
  for (int r = 1; r <= kScreenRows; ++r) {
    plat::Label& code = wg(r);
    code.Click = [this, r] { wg_Click(r); };
    code.MouseDown = [this, r](int, int, double, double) { wg_MouseDown(r); };
    code.MouseUp = [this, r](int, int, double, double) { wg_MouseUp(r); };
  }
  an5.Click = [this] { an5_Click(); };
  dy1.Click = [this] { dy1_Click(); };
}

// ---- activation ----

void Qor11::Form_Activate() {
  // Runs for every command, before the dispatch, so no command's screen starts with the captions
  // or change count of an earlier one.
  commonSetUp();
  switch (m_.commandCode) {
    case kCategories:
    case kDepartments:
      setUpEntries();
      break;
    case kPassword:
    case kPasswordChange:
      setUpPassword();
      break;
    case kCarry:
      carryMonth();
      break;
    case kAdd:
      setUpAdd();
      cardSetUp();
      Tx1.setFocus();
      break;
    case kEdit:
      // Editing sets up both the card and the table, because a click on a list row switches from
      // the table frame to the card frame.
      cardSetUp();
      tableSetUp();
      buildAssetList();
      break;
    case kDetail:
      tableSetUp();
      buildDetail();
      showTable();
      break;
    case kByDepartment:
    case kByCategory:
      buildGroups();
      showTable();
      break;
    case kFullyDepreciated:
      tableSetUp();
      buildFullyDepreciated();
      showTable();
      break;
    case kRegisterByDepartment:
    case kRegisterByCategory:
      setUpRegister();
      break;
    default:
      // No screen belongs to any other code: the window must not stay up empty.
      hide();
      app().show("qor2");
      break;
  }
}

void Qor11::commonSetUp() {
  bb19.setCaption(" ");
  ww19.setCaption(" ");
  ww20.setCaption(" ");
  ww21.setCaption(" ");
  entryName = " ";
  bq1.setCaption(m_.companyName);
  bq4.setCaption(m_.companyName);
  // The count of changed cards restarts at zero with each activation.
  cardsChanged = 0;
  ww17.setCaption(m_.companyName);
  ww18.setCaption(std::to_string(m_.assetYear));
  // Overwrites the blank set above with the open month.
  ww19.setCaption(std::to_string(m_.assetMonth));
}

// Category entry i and department entry i sit in the table half of GZC record i, so one readCard
// per record serves both loops.
void Qor11::loadTables(bool withListItems) {
  // The lists are cleared first, so that a new activation does not add each entry a second time.
  if (withListItems) {
    Li2.clear();
    Li4.clear();
  }
  for (int i = 1; i < m_.nextAssetCategory; ++i) {
    const GzcRecord r = readCard(i);
    entryCodes[i] = r.categoryEntryCode;
    entryNames[i] = r.categoryEntryName;
    // A list line is the code, a blank and the name cut by plat::left to 10.
    if (withListItems) Li2.addItem(plat::str(r.categoryEntryCode) + " " + plat::left(r.categoryEntryName, 10));
  }
  for (int i = 1; i < m_.nextAssetDepartment; ++i) {
    const GzcRecord r = readCard(i);
    // Slots at or past the current counts are not cleared; the lookups below never read them
    // because they stop at the counts.
    departmentCodes[i] = r.departmentEntryCode;
    departmentNames[i] = r.departmentEntryName;
    if (withListItems) Li4.addItem(plat::str(r.departmentEntryCode) + " " + plat::left(r.departmentEntryName, 10));
  }
}

void Qor11::tableSetUp() {
  Fm33.setVisible(true);
  ww1.setCaption("固定资产编码");
  ww2.setCaption("  名 称");
  ww3.setCaption("  型号 规格");
  ww4.setCaption("  类别");
  ww5.setCaption("  数量");
  ww6.setCaption("  原值");
  ww7.setCaption(" 起用日期");
  ww8.setCaption("折旧年限");
  ww9.setCaption(" 折旧方法");
  ww12.setCaption(" 使用部门");
  // Fills the code and name arrays that the table uses to name categories and departments, but
  // leaves the pick lists unchanged.
  loadTables(false);
}

// Linear search up to the count; the first matching code wins, and a code with no entry (for
// example, one whose category was removed) gives an empty name.
std::string Qor11::categoryNameOf(std::int16_t code) const {
  for (int i = 1; i < m_.nextAssetCategory; ++i)
    if (entryCodes.at(i) == code) return entryNames.at(i);
  return "";
}

std::string Qor11::departmentNameOf(std::int16_t code) const {
  for (int i = 1; i < m_.nextAssetDepartment; ++i)
    if (departmentCodes.at(i) == code) return departmentNames.at(i);
  return "";
}

// Copies the card's figures into the card members, then returns the year and month in which its
// use started.
Qor11::StartOfUse Qor11::loadForDepreciation(const GzcRecord& r) {
  loadCardFigures(r);
  return startOfUse(r.startDate);
}

Qor11::StartOfUse Qor11::startOfUse(double startDate) { return {plat::yearOf(startDate), plat::monthOf(startDate)}; }

void Qor11::loadCardFigures(const GzcRecord& r) {
  cardCategoryCode = r.categoryCode;
  cardAcquisitionDate = r.acquisitionDate;
  cardStartDate = r.startDate;
  cardOriginalValue = r.originalValue;
  cardMethod = r.depreciationMethod;
  cardUsefulLife = r.usefulLifeYears;
  cardSalvageRate = r.salvageRate;
  cardDepartmentCode = r.departmentCode;
  cardStatus = r.usageStatus;
  cardRemarks = plat::trim(r.remarks);
}

// Counts whole calendar months from the start month to the open period; e.g. open month 3 and a
// start in month 11 of the year before gives 12 + 3 - 11 = 4. The same month gives 0 and a later
// start gives a negative count.
int Qor11::monthsOfUse(double startDate) const {
  return (m_.assetYear * 12 + m_.assetMonth) - (plat::yearOf(startDate) * 12 + plat::monthOf(startDate));
}

// ---- the screen rows ----

void Qor11::setCell(int wbColumn, int screenRow, const std::string& text) {
  // wb column n maps to grid column n - 1, the order in which the constructor added wb2 to wb12.
  grid.setText(wbColumn - 1, screenRow, text);
}

void Qor11::shapeColumns(bool figuresLast, bool groupRows) {
  const plat::Align a = figuresLast ? plat::Align::Right : plat::Align::Left;
  ww12.setAlignment(a);
  bb12.setAlignment(a);
  // A group's name takes the code column and the name column, which stays empty.
  const int rowLabelWidth = kColumnWidth[0] + (groupRows ? kColumnWidth[1] : 0) - kGap;
  for (int r = 1; r <= kScreenRows; ++r) {
    static_cast<plat::Label&>(grid.cell(11, r)).setAlignment(a);
    wg(r).setWidth(rowLabelWidth);
  }
}

void Qor11::blankScreenRows() {
  grid.clear();
  for (int r = 1; r <= kScreenRows; ++r) wg(r).setCaption("");
}

void Qor11::paintRowLabels(int lastDataRow) {
  // A label past the last row stays blank: the row arrays may still hold texts of an
  // earlier, longer table.
  for (int s = 1; s <= kScreenRows; ++s) {
    // The data row that the scroll bar's position puts on screen row s.
    const int d = grid.dataRow(s);
    wg(s).setCaption(d >= 1 && d <= lastDataRow ? assetRows.at(d).text : "");
  }
}

// Each table has its own bounds: detail and fully-depreciated rows run to tableRowCount - 1, group
// rows to tableRowCount, and register rows to nextRegisterRow - 1.
void Qor11::gd_Change() {
  switch (m_.commandCode) {
    case kEdit:
      paintList(true);
      break;
    case kDetail:
    case kFullyDepreciated:
      blankScreenRows();
      for (int s = 1; s <= kScreenRows; ++s) {
        const int d = grid.dataRow(s);
        if (d >= 1 && d < tableRowCount) paintListRow(d, s, true);
      }
      paintRowLabels(tableRowCount - 1);
      break;
    case kByDepartment:
    case kByCategory:
      blankScreenRows();
      for (int s = 1; s <= kScreenRows; ++s) {
        const int d = grid.dataRow(s);
        if (d >= 1 && d <= tableRowCount) paintGroupRow(d, s);
      }
      paintRowLabels(tableRowCount);
      break;
    case kRegisterByDepartment:
    case kRegisterByCategory:
      blankScreenRows();
      for (int s = 1; s <= kScreenRows; ++s) {
        const int d = grid.dataRow(s);
        if (d >= 1 && d < nextRegisterRow) paintRegisterRow(d, s, true);
      }
      paintRowLabels(nextRegisterRow - 1);
      break;
    default:
      break;
  }
}

void Qor11::wg_Click(int row) {
  if (m_.commandCode != kEdit) return;
  // Cleared before the search, so a code that matches no row leaves no card chosen.
  cardRecord = 0;
  const std::string code = wg(row).caption();
  // A blank label is no card, even when a blanked record is still listed.
  if (code.empty()) return;
  for (int i = 1; i < tableRowCount; ++i) {
    // The first row whose text equals the label's caption is the card opened.
    if (assetRows.at(i).text == code) {
      Fm33.setVisible(false);
      fm1.setVisible(true);
      loadListRowCard(i);
      break;
    }
  }
}

// The label turns grey while pressed and white again on release, so that it looks like a button.
void Qor11::wg_MouseDown(int row) { wg(row).setBackColor(plat::kLightGrey); }

void Qor11::wg_MouseUp(int row) { wg(row).setBackColor(plat::kWhite); }

void Qor11::clearTableState() {
  blankScreenRows();
  assetRows.clear();
  groupRows.clear();
  // Resets the four running totals and their captions, so that a rebuilt table does not add to
  // figures from the one before.
  totalOriginalValue = totalAccumulatedDepreciation = totalLastAmount = totalMonthDepreciation = 0;
  for (plat::Label* l : {&bb6, &bb10, &bb11, &bb12}) l->setCaption("");
}

void Qor11::an5_Click() {
  // Each command leaves its screen its own way; any other code does nothing here.
  switch (m_.commandCode) {
    case kEdit:
      leaveList53();
      break;
    case kDetail:
    case kByDepartment:
    case kByCategory:
    case kFullyDepreciated:
      leaveTable();
      break;
    case kRegisterByDepartment:
    case kRegisterByCategory:
      leaveRegister();
      break;
    default:
      break;
  }
}
