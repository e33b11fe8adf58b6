// The voucher window's controls, its activation and the set-up of the entry screen.
#include "accounting/vouchers/qor4.h"

#include <algorithm>
#include <initializer_list>

#include "common/helpers.h"
#include "platform/text.h"

Qor4::Qor4(plat::Application& app, Module1& m) : plat::Form(app, "qor4", "记账凭证"), m_(m) {
  plat::TextBox* summaries[] = {nullptr, &wd41, &wd42, &wd43, &wd44, &wd45};
  plat::TextBox* summaryPicks[] = {nullptr, &wd31, &wd32, &wd33, &wd34, &wd35};
  plat::TextBox* codes[] = {nullptr, &wb51, &wb52, &wb53, &wb54, &wb55};
  plat::TextBox* codePicks[] = {nullptr, &wb61, &wb62, &wb63, &wb64, &wb65};
  plat::TextBox* unitPicks[] = {nullptr, &wc91, &wc92, &wc93, &wc94, &wc95};
  plat::Label* units[] = {nullptr, &wb91, &wb92, &wb93, &wb94, &wb95};
  for (int r = 1; r <= 5; ++r) {
    summaryCells_[r] = summaries[r];
    summaryPicks_[r] = summaryPicks[r];
    codeCells_[r] = codes[r];
    codePicks_[r] = codePicks[r];
    unitPicks_[r] = unitPicks[r];
    unitLabels_[r] = units[r];
    xh1.load(r);
    wb8.load(r);
    wb6.load(r);
    wb7.load(r);
  }
  layOut();
  setTabOrder();
  wire();
  setFieldLimits();
}

// The boxes take no more than their PZ fields hold.
void Qor4::setFieldLimits() {
  for (int r = 1; r <= 5; ++r) {
    summaryCells_[r]->setMaxBytes(28);
    codeCells_[r]->setMaxBytes(8);
    numericBoxes({codeCells_[r], &wb6[r], &wb7[r]});
  }
  for (plat::TextBox* b : {&wb40, &wb42, &wb44}) b->setMaxBytes(8);
  numericBoxes({&bq3, &wb1, &wb3, &wb43});
}

void Qor4::layOut() {
  move(0, 0, 13500, 5900);

  // The entry screen: header, grid, totals, footer, buttons, and the voucher list at
  // the right.
  fm1.move(0, 0, 13380, 5460);
  fm1.setVisible(false);
  for (plat::Control* c : controls())
    if (c != &fm1 && c != &hm1 && c != &fm2 && c->container() == nullptr) c->setContainer(&fm1);

  bq1.move(5250, 120, 2880, 450);
  bq1.setFontSize(17);
  bq1.setFontBold(true);
  La1.move(360, 720, 3480, 300);
  bq2.move(3960, 720, 540, 300);
  bq19.move(4500, 720, 300, 300);
  bq3.move(4800, 690, 420, 330);
  bq3.setTabStop(false);
  bq20.move(5220, 720, 300, 300);
  wb1.move(5520, 690, 420, 330);
  wb1.setMaxLength(2);
  bq21.move(5940, 720, 300, 300);
  bq4.move(6420, 720, 900, 300);
  wb2.move(7320, 690, 600, 330);
  wb2.setLocked(true);
  wb2.setTabStop(false);
  bq5.move(8100, 720, 900, 300);
  wb3.move(9000, 690, 720, 330);
  wb3.setMaxLength(4);
  for (plat::TextBox* b : {&wb1, &wb3}) b->setToolTipText("\"回车\"键确认");
  bq23.move(11820, 120, 1440, 240);
  bk5.move(11820, 360, 1440, 840);
  for (plat::Control* c : std::initializer_list<plat::Control*>{&bq4, &wb2, &bq23, &bk5})
    c->setVisible(false);

  // The grid: heads at 1320, rows of 375 at a pitch of 360 from 1680. The name
  // column takes a level-three account's full name (35 characters) in two lines of
  // 8 points, a pixel clear of the rows above and below and clear of the unit beside
  // it; the amount columns the widest total with room between them.
  xh.move(360, 1320, 495, 360);
  bq6.move(840, 1320, 2655, 360);
  bq7.move(3480, 1320, 5400, 360);
  bq8.move(8880, 1320, 1305, 360);
  bq9.move(10170, 1320, 1305, 360);
  for (int r = 1; r <= 5; ++r) {
    const int top = 1680 + (r - 1) * 360;
    xh1[r].move(360, top, 495, 375);
    summaryCells_[r]->move(840, top, 2655, 375);
    summaryCells_[r]->setMaxLength(14);
    summaryPicks_[r]->move(3290, top + 200, 200, 160);
    codeCells_[r]->move(3480, top, 1215, 375);
    codeCells_[r]->setMaxLength(8);
    codeCells_[r]->setToolTipText("\"回车\"键确认");
    codePicks_[r]->move(4500, top + 200, 180, 160);
    wb8[r].move(4680, top + 15, 3090, 330);
    wb8[r].setFontSize(8);
    unitLabels_[r]->move(7920, top, 975, 375);
    unitPicks_[r]->move(8700, top + 200, 180, 160);
    wb6[r].move(8880, top, 1305, 375);
    wb7[r].move(10170, top, 1305, 375);
    for (plat::Control* c : std::initializer_list<plat::Control*>{&xh1[r], &wb8[r], &wb6[r], &wb7[r]})
      c->setVisible(true);
    for (plat::TextBox* b : {summaryCells_[r], codeCells_[r], &wb6[r], &wb7[r]}) b->setBackColor(plat::kWhite);
    for (plat::TextBox* b : {&wb6[r], &wb7[r]}) b->setToolTipText("\"回车\"键确认");
    for (plat::TextBox* b : {summaryPicks_[r], codePicks_[r], unitPicks_[r]}) {
      b->setBackColor(plat::kLightGrey);
      b->setOpensList(true);
      b->setTabStop(false);
    }
  }
  wd41.setToolTipText("\"回车\"键确认");
  for (int r = 2; r <= 5; ++r) summaryCells_[r]->setToolTipText("键入\".\"复制上行摘要");
  gd.move(11475, 1440, 255, 2295);
  gd.setMin(1);
  gd.setMax(81);
  gd.setValue(1);
  gd.setLargeChange(5);  // a page is the five rows

  bq10.move(360, 3480, 8505, 375);
  bq12.move(8880, 3480, 1305, 375);
  bq13.move(10170, 3480, 1305, 375);
  bq24.move(360, 3840, 11115, 375);

  struct Foot {
    plat::Label* label;
    plat::TextBox* box;
    int left, width, maxLength;
  };
  const Foot feet[] = {{&bq14, &wb40, 360, 960, 6},  {&bq15, &wb41, 1920, 960, 0},
                       {&bq16, &wb42, 3480, 960, 6}, {&Label3, &wb44, 5040, 960, 6},
                       {&bq17, &wb43, 6600, 540, 3}};
  for (const Foot& f : feet) {
    f.label->move(f.left, 4320, 540, 300);
    f.box->move(f.left + 540, 4290, f.width, 330);
    f.box->setBackColor(plat::kWhite);
    if (f.maxLength) f.box->setMaxLength(f.maxLength);
  }
  bq18.move(7680, 4320, 300, 300);
  wb41.setLocked(true);
  wb41.setTabStop(false);
  bq22.move(360, 4800, 5880, 300);
  bq22.setForeColor(plat::kRed);

  Label1.move(11820, 1260, 1440, 240);
  Label2.move(11820, 1500, 1440, 240);
  Li1.move(11820, 1740, 1440, 2880);
  Li1.setBackColor(plat::kWhite);
  an1.move(7860, 4800, 900, 420);
  an2.move(8820, 4800, 900, 420);
  an5.move(9780, 4800, 900, 420);
  dy1.move(10740, 4800, 1380, 420);
  an3.move(12300, 4800, 960, 420);

  // The pick lists lie over the grid and show only when a cell asks for them.
  Li2.move(840, 1680, 2880, 1800);
  // The pick lists end before the amount boxes, which would be drawn over them. The
  // account list takes a level-three account's code and full name.
  Li3.move(840, 1680, 7200, 1800);
  // The unit and item lists leave the account name beside them in view.
  Li4.move(6660, 1680, 2220, 1800);
  Li5.move(6660, 1680, 2220, 1800);
  Li2.setToolTipText("回车、双击确认输入");
  for (plat::ListBox* l : {&Li2, &Li3, &Li4, &Li5}) {
    l->setBackColor(plat::kWhite);
    l->setVisible(false);
  }

  // The frames that the exit and the close show over the window.
  hm1.move(5010, 960, 3480, 3360);
  hm1.setVisible(false);
  for (plat::Control* c : std::initializer_list<plat::Control*>{&hm2, &hm3, &an4}) c->setContainer(&hm1);
  hm2.move(240, 240, 3000, 300);
  hm3.move(240, 600, 3000, 2040);
  hm3.setBackColor(plat::kWhite);
  an4.move(1200, 2760, 1080, 420);

  fm2.move(3450, 1200, 6600, 2400);
  fm2.setVisible(false);
  yz2.setContainer(&fm2);
  yz2.move(600, 600, 5400, 1200);
  yz2.setMultiLine(true);
  yz2.setLocked(true);
  yz2.setTabStop(false);
  yz2.setFontSize(12);
  yz2.setForeColor(plat::kRed);
}

// Header, then each grid row as summary, account code, debit, credit, then the
// footer and the save button; everything else after them.
void Qor4::setTabOrder() {
  int next = 1000;
  for (plat::Control* c : controls()) c->setTabIndex(next++);
  std::vector<plat::Control*> order = {&wb1, &bk5, &wb3};
  for (int r = 1; r <= 5; ++r) {
    order.push_back(summaryCells_[r]);
    order.push_back(codeCells_[r]);
    order.push_back(&wb6[r]);
    order.push_back(&wb7[r]);
  }
  for (plat::Control* c : std::initializer_list<plat::Control*>{&wb40, &wb42, &wb44, &wb43, &an1})
    order.push_back(c);
  int i = 0;
  for (plat::Control* c : order) c->setTabIndex(i++);
}

void Qor4::wire() {
  Activate = [this] { Form_Activate(); };
  wb1.KeyDown = [this](int& k, int s) { wb1_KeyDown(k, s); };
  wb1.LostFocus = [this] { wb1_LostFocus(); };
  wb3.KeyDown = [this](int& k, int s) { wb3_KeyDown(k, s); };
  wb3.LostFocus = [this] { wb3_LostFocus(); };
  for (plat::TextBox* b : {&wb40, &wb42, &wb44, &wb43})
    b->KeyDown = [this, b](int& k, int s) { footer_KeyDown(*b, k, s); };
  wb40.LostFocus = [this] { wb40_LostFocus(); };
  wb42.LostFocus = [this] { wb42_LostFocus(); };
  wb44.LostFocus = [this] { wb44_LostFocus(); };
  wb43.LostFocus = [this] { wb43_LostFocus(); };
  // Choosing a category hands the keys to the number box, and choosing a stored
  // voucher opens it: the arrow and page keys only move through these lists, and
  // Enter or a click chooses.
  bk5.setChooseOnEnter(true);
  bk5.Click = [this] { bk5_Click(); };
  bk5.KeyDown = [this](int& k, int s) { bk5_KeyDown(k, s); };
  bq3.KeyDown = [this](int& k, int s) { bq3_KeyDown(k, s); };
  bq3.LostFocus = [this] { bq3_LostFocus(); };
  Li1.setChooseOnEnter(true);
  Li1.Click = [this] { Li1_Click(); };

  for (int r = 1; r <= 5; ++r) {
    summaryCells_[r]->KeyDown = [this, r](int& k, int s) { wd4_KeyDown(r, k, s); };
    summaryCells_[r]->LostFocus = [this, r] { wd4_LostFocus(r); };
    codeCells_[r]->KeyDown = [this, r](int& k, int s) { wb5_KeyDown(r, k, s); };
    codeCells_[r]->LostFocus = [this, r] { wb5_LostFocus(r); };
    summaryPicks_[r]->Click = [this, r] { wd3_Click(r); };
    codePicks_[r]->Click = [this, r] { wb6x_Click(r); };
    unitPicks_[r]->Click = [this, r] { wc9_Click(r); };
    for (plat::TextBox* b : {summaryPicks_[r], codePicks_[r], unitPicks_[r]}) {
      b->MouseDown = [this, b](int, int, double, double) { pickCell_MouseDown(*b); };
      b->MouseUp = [this, b](int, int, double, double) { pickCell_MouseUp(*b); };
    }
  }
  wb6.KeyDown = [this](int i, int& k, int s) { wb6_KeyDown(i, k, s); };
  wb6.LostFocus = [this](int i) { wb6_LostFocus(i); };
  wb7.KeyDown = [this](int i, int& k, int s) { wb7_KeyDown(i, k, s); };
  wb7.LostFocus = [this](int i) { wb7_LostFocus(i); };
  gd.Change = [this] { gd_Change(); };

  Li2.DblClick = [this] { Li2_DblClick(); };
  Li2.KeyDown = [this](int& k, int s) { Li2_KeyDown(k, s); };
  Li2.LostFocus = [this] { Li2_LostFocus(); };
  Li3.DblClick = [this] { Li3_DblClick(); };
  Li3.KeyDown = [this](int& k, int s) { Li3_KeyDown(k, s); };
  Li3.LostFocus = [this] { Li3_LostFocus(); };
  Li4.DblClick = [this] { Li4_DblClick(); };
  Li4.KeyDown = [this](int& k, int s) { Li4_KeyDown(k, s); };
  Li4.LostFocus = [this] { Li4_LostFocus(); };
  Li5.DblClick = [this] { Li5_DblClick(); };
  Li5.KeyDown = [this](int& k, int s) { Li5_KeyDown(k, s); };
  Li5.LostFocus = [this] { Li5_LostFocus(); };

  an1.Click = [this] { an1_Click(); };
  an2.Click = [this] { an2_Click(); };
  an5.Click = [this] { an5_Click(); };
  dy1.Click = [this] { dy1_Click(); };
  an3.Click = [this] { an3_Click(); };
  an4.Click = [this] { an4_Click(); };
  an4.KeyDown = [this](int& k, int s) { an4_KeyDown(k, s); };
  fm2.MouseMove = [this](int, int, double, double) { fm2_MouseMove(); };
  yz2.KeyDown = [this](int& k, int s) { yz2_KeyDown(k, s); };
}

// ---------------------------------------------------------------------------
// Activation

void Qor4::Form_Activate() {
  loadChartLeaves();
  switch (m_.commandCode) {
    case kPreprocessing:
      runPreprocessing();
      break;
    case kMonthEndClose:
      setUpClose();
      break;
    case kVouchers:
      setUpEntry();
      break;
    default:
      break;
  }
}

void Qor4::loadChartLeaves() { loadLeafAccounts(m_, leaves); }

std::vector<long> Qor4::postOpenMonth() { return postMonth(m_); }

void Qor4::setUpEntry() {
  Module1& m = m_;
  const size_t l1 = static_cast<size_t>(m.level1CodeLength);
  fm2.setVisible(false);
  hm1.setVisible(false);
  fm1.setVisible(true);
  La1.setCaption(m.companyName);
  bq2.setCaption(std::to_string(m.accountingYear));
  bq3.setText(std::to_string(m.accountingMonth));
  voucherMonth = m.accountingMonth;
  postingNeeded = 0;
  linesBlanked = 0;
  nextFilteredItem = 0;
  bq24.setCaption(kCapitals);

  // Leaf accounts: the code filled to 8 characters, then the shown name.
  Li3.clear();
  accountPickLeaves.clear();
  for (long i = 1; i < leaves.nextLeaf; ++i) {
    const LeafAccount leaf = leaves.accounts.at(i);
    const size_t n = plat::len(leaf.code);
    std::string gap;
    if (n == l1) gap = "    ";
    else if (n == l1 + 2) gap = "  ";
    else if (n != l1 + 4) continue;
    Li3.addItem(leaf.code + gap + leaf.name);
    accountPickLeaves.push_back(i);
  }

  Li4.clear();
  for (long i = 1; i < m.nextManagementUnit; ++i) {
    const HgRecord h = m.files.get<HgRecord>(kFileHG, i);
    unitCodes[i] = h.unitCode;
    unitNames[i] = plat::left(h.unitName, 8);
    Li4.addItem(unitCodes.at(i) + " " + unitNames.at(i));
  }
  for (long i = 1; i < m.nextManagementItem; ++i) {
    const HgRecord h = m.files.get<HgRecord>(kFileHG, i);
    itemCodes[i] = h.itemCode;
    itemNames[i] = plat::left(h.itemName, 8);
    itemAccountCodes[i] = plat::trim(plat::left(h.itemAccountCode, l1 + 4));
  }
  Li5.clear();

  editingExisting = 0;
  const bool withCategories = m.nextVoucherCategory >= 2;
  bk5.clear();
  if (withCategories) {
    categories = readVoucherCategories(m);
    for (long c = 1; c < m.nextVoucherCategory; ++c) bk5.addItem(categories.at(c).name);
  } else {
    const std::int16_t last = m.files.get<LbfsRecord>(kFileLbfs, 1).voucherNumberCounter;
    nextSingleNumber = last == 0 ? 1 : last;
  }
  for (plat::Control* c : std::initializer_list<plat::Control*>{&bq4, &bq23, &wb2, &bk5})
    c->setVisible(withCategories);
  buildVoucherList();
  fillVoucherList();

  Li2.clear();
  for (long r = 2; r < m.nextCommonSummary; ++r) {
    commonSummaries[r] = m.files.get<LbfsRecord>(kFileLbfs, r).companyOrSummary;
    Li2.addItem(commonSummaries.at(r));
  }

  entryStep = 0;
  nextLoadedLine = 0;
  lineGridRow = 0;
  currentLineNumber = 0;
  wb1.setFocus();
}


// The month's vouchers: each run of consecutive lines of one category and number is
// an entry, ordered by number (file order among equal numbers) and, with categories,
// grouped by category in the order of the categories.
void Qor4::buildVoucherList() {
  Module1& m = m_;
  struct Entry {
    std::string category;
    std::int16_t number, first, count;
  };
  std::vector<Entry> entries;
  const std::vector<PzRecord> all = loadVoucherLines(m);
  for (long r = 1; r < m.nextVoucherRecord; ++r) {
    const PzRecord& p = all[static_cast<size_t>(r - 1)];
    if (!entries.empty()) {
      Entry& last = entries.back();
      if (categoryKey(last.category) == categoryKey(p.voucherCategory) && last.number == p.voucherNumber) {
        ++last.count;
        continue;
      }
    }
    entries.push_back({p.voucherCategory, p.voucherNumber, static_cast<std::int16_t>(r), 1});
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.number < b.number; });
  if (m.nextVoucherCategory >= 2) {
    // Each entry once, in the group of the first category it agrees with; entries of
    // no category last.
    auto group = [&](const Entry& e) {
      for (long c = 1; c < m.nextVoucherCategory; ++c)
        if (categoryKey(e.category) == categoryKey(categories.at(c).name)) return c;
      return static_cast<long>(m.nextVoucherCategory);
    };
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const Entry& a, const Entry& b) { return group(a) < group(b); });
  }
  storedVouchers.clear();
  for (size_t i = 0; i < entries.size(); ++i) {
    Entry& e = entries[i];
    storedVouchers[static_cast<long>(i + 1)] = {std::move(e.category), e.number, e.first, e.count};
  }
  nextListEntry = static_cast<std::int16_t>(entries.size() + 1);
}

// The category's 3 characters, then the number with a blank for its sign.
std::string Qor4::listItem(long entry) const {
  const StoredVoucher v = storedVouchers.at(entry);
  return categoryKey(v.category) + plat::str(v.number);
}

void Qor4::fillVoucherList() {
  Li1.setVisible(false);
  Li1.clear();
  for (long e = 1; e < nextListEntry; ++e) Li1.addItem(listItem(e));
  Li1.setVisible(true);
}

// The leaf list goes when the window is done with it.
void Qor4::clearLeaves() { leaves = LeafList{}; }
