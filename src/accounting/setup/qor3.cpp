// The chart window's controls, the set-up of each command and the account list.
#include "accounting/setup/qor3.h"

#include <initializer_list>
#include <vector>

#include "common/account_names.h"
#include "common/helpers.h"
#include "platform/text.h"
#include "data/work_list.h"

// The ten elements of each column array are loaded before the grid takes the columns and before
// layOut and wire index elements 1 to 10.
Qor3::Qor3(plat::Application& app, Module1& m) : plat::Form(app, "qor3", "会计账务管理"), m_(m) {
  for (int i = 1; i <= 10; ++i) {
    we1.load(i);
    we2.load(i);
    we3.load(i);
    we4.load(i);
    we5.load(i);
    we6.load(i);
  }
  grid.addColumn(we1);
  grid.addColumn(we2);
  grid.addColumn(we3);
  grid.addColumn(we4);
  grid.addColumn(we5);
  grid.addColumn(we6);
  layOut();
  wire();
  setFieldLimits();
}

void Qor3::setFieldLimits() {
  // wb2 and wb1 are limited in bytes here, on top of the character lengths of 8 and 11 set in
  // layOut.
  wb2.setMaxBytes(8);
  wb1.setMaxBytes(22);
  numericBoxes({&wb2, &wb3, &wb4, &wb5, &wb6});
  // Of the grid columns, only we1, we3 and we6 are passed to numericBoxes.
  for (plat::ControlArray<plat::TextBox>* column : {&we1, &we3, &we6}) numericBoxes(column->elements());
}

void Qor3::layOut() {
  move(0, 0, 13320, 8700);

  // Account frame: the period line and the company on top, the explanation, the
  // edit area and the buttons on the left, the account list on the right.
  fm1.move(0, 0, 13200, 8220);
  // It stays hidden until setUpAccounts, setUpOpeningBalances, setUpJournal or
  // setUpManagementFlags shows it.
  fm1.setVisible(false);
  for (plat::Control* c : std::initializer_list<plat::Control*>{
           &Label1, &bb2, &bb19, &bb3, &bb20, &bq8, &bq9, &Frame1, &Li1, &bq3, &wb2, &bq2,
           &wb1, &bq4, &wb3, &bq6, &wb4, &bq10, &wb5, &bq11, &wb6, &dx1, &dx2, &df3, &df4,
           &an1, &an4, &an3, &dy1})
    c->setContainer(&fm1);
  Label1.move(240, 180, 900, 300);
  bb2.move(1140, 180, 600, 300);
  bb19.move(1740, 180, 300, 300);
  bb3.move(2040, 180, 360, 300);
  bb20.move(2400, 180, 300, 300);
  bq8.move(3000, 180, 3600, 300);
  bq9.move(5400, 540, 7560, 300);

  Frame1.move(240, 540, 4920, 2520);
  bq1.setContainer(&Frame1);
  bq1.move(120, 240, 4680, 1800);
  bq5.setContainer(&Frame1);
  bq5.move(120, 2100, 4680, 300);
  // bq5 is the red message line, blanked by prologue and whenever Li1 takes the focus.
  bq5.setForeColor(plat::kRed);

  // Wide enough for a level-three account's code and full name.
  Li1.move(5400, 900, 7560, 6960);
  Li1.setFontName("宋体");
  Li1.setFontSize(9);
  Li1.setFontBold(true);
  Li1.setToolTipText("双击确认");
  Li1.setBackColor(plat::kWhite);

  struct Row {
    plat::Label* label;
    plat::TextBox* box;
    int top;
    int width;
  };
  // Each entry places its label 30 below the box's top, with the boxes 480 apart. For example,
  // wb2's top of 3300 puts bq3 at 3330.
  const Row rows[] = {{&bq3, &wb2, 3300, 1500}, {&bq2, &wb1, 3780, 2700},
                      {&bq4, &wb3, 4260, 1800}, {&bq6, &wb4, 4740, 1800},
                      {&bq10, &wb5, 5220, 1800}, {&bq11, &wb6, 5700, 1800}};
  for (const Row& r : rows) {
    r.label->move(240, r.top + 30, 1500, 300);
    r.box->move(1860, r.top, r.width, 360);
    r.box->setBackColor(plat::kWhite);
  }
  // Eight characters fit a level-three code of 4 + 2 + 2 digits, as the explanation in
  // setUpAccounts describes it.
  wb2.setMaxLength(8);
  wb1.setMaxLength(11);
  // The balance rows stay hidden until setUpOpeningBalances shows the pairs its period allows.
  for (plat::Control* c : std::initializer_list<plat::Control*>{&bq4, &wb3, &bq6, &wb4, &bq10,
                                                                &wb5, &bq11, &wb6})
    c->setVisible(false);

  dx1.move(480, 4320, 3000, 330);
  dx2.move(480, 4800, 3000, 330);
  df3.move(480, 6240, 3000, 300);
  df4.move(480, 6600, 3000, 300);
  // The tick boxes and legends are shown only by the journal and management-flag set-ups.
  for (plat::Control* c : std::initializer_list<plat::Control*>{&dx1, &dx2, &df3, &df4})
    c->setVisible(false);

  an1.move(240, 7260, 1140, 420);
  an4.move(1500, 7260, 1140, 420);
  an3.move(2760, 7260, 1140, 420);
  dy1.move(4020, 7260, 1260, 420);
  // an4 and dy1 are shown only by setUpAccounts.
  an4.setVisible(false);
  dy1.setVisible(false);

  // Management frame: titles, the ten-row grid with its scroll bar and total line,
  // the status line and, for items, the list of managed accounts.
  Fm2.move(0, 0, 13200, 8220);
  // It is hidden here; the account set-ups in this file use fm1.
  Fm2.setVisible(false);
  for (plat::Control* c : std::initializer_list<plat::Control*>{
           &wf13, &wf9, &Label6, &wf10, &Label7, &wf11, &wf14, &wf1, &wf2, &wf3, &wf4, &wf5,
           &wf6, &gd, &wf7, &wf8, &wf12, &wf15, &Li4, &an5})
    c->setContainer(&Fm2);
  wf13.move(3600, 120, 4800, 360);
  wf13.setFontSize(14);
  wf13.setFontBold(true);
  wf9.move(240, 600, 600, 300);
  Label6.move(840, 600, 300, 300);
  wf10.move(1140, 600, 360, 300);
  Label7.move(1500, 600, 300, 300);
  wf11.move(2040, 600, 3600, 300);
  wf14.move(6000, 600, 5400, 300);

  const int colLeft[] = {240, 1200, 3600, 5160, 7560, 9600};
  const int colWidth[] = {960, 2400, 1560, 2400, 2040, 1800};
  plat::Label* heads[] = {&wf1, &wf2, &wf3, &wf4, &wf5, &wf6};
  plat::ControlArray<plat::TextBox>* cols[] = {&we1, &we2, &we3, &we4, &we5, &we6};
  for (int c = 0; c < 6; ++c) {
    heads[c]->move(colLeft[c], 900, colWidth[c], 420);
    for (int r = 1; r <= 10; ++r) {
      plat::TextBox& cell = (*cols[c])[r];
      cell.setContainer(&Fm2);
      // Row r sits at 1320 + (r - 1) * 330, so row 10 runs from 4290 to 4620. That matches the
      // scroll bar gd's height of 3300 from 1320, and the total line wf7 and wf8 at 4740 sits just
      // below it.
      cell.move(colLeft[c], 1320 + (r - 1) * 330, colWidth[c], 330);
      cell.setBackColor(plat::kWhite);
      cell.setVisible(true);
    }
  }
  // Only the first column's cells are limited to four characters.
  for (int r = 1; r <= 10; ++r) we1[r].setMaxLength(4);
  gd.move(11400, 1320, 300, 3300);
  wf7.move(1200, 4740, 2400, 300);
  wf8.move(3600, 4740, 1560, 300);
  wf12.move(240, 5160, 7200, 300);
  wf12.setForeColor(plat::kRed);
  wf15.move(240, 5580, 3000, 300);
  Li4.move(240, 5880, 6000, 2040);
  Li4.setBackColor(plat::kWhite);
  wf15.setVisible(false);
  Li4.setVisible(false);
  an5.move(9600, 7380, 1320, 420);
}

void Qor3::wire() {
  // Control-array events pass the element index i on to the handlers below.
  Activate = [this] { Form_Activate(); };
  Li1.Click = [this] { Li1_Click(); };
  Li1.KeyDown = [this](int& k, int s) { Li1_KeyDown(k, s); };
  Li1.GotFocus = [this] { Li1_GotFocus(); };
  wb2.KeyDown = [this](int& k, int s) { wb2_KeyDown(k, s); };
  wb2.LostFocus = [this] { wb2_LostFocus(); };
  wb1.KeyDown = [this](int& k, int s) { wb1_KeyDown(k, s); };
  wb1.LostFocus = [this] { wb1_LostFocus(); };
  wb3.LostFocus = [this] { wb3_LostFocus(); };
  wb4.LostFocus = [this] { wb4_LostFocus(); };
  wb5.LostFocus = [this] { wb5_LostFocus(); };
  wb6.LostFocus = [this] { wb6_LostFocus(); };
  wb3.KeyDown = [this](int& k, int s) { wb3_KeyDown(k, s); };
  wb4.KeyDown = [this](int& k, int s) { wb4_KeyDown(k, s); };
  wb5.KeyDown = [this](int& k, int s) { wb5_KeyDown(k, s); };
  wb6.KeyDown = [this](int& k, int s) { wb6_KeyDown(k, s); };
  dx1.Click = [this] { dx1_Click(); };
  dx2.Click = [this] { dx2_Click(); };
  an1.Click = [this] { an1_Click(); };
  an3.Click = [this] { an3_Click(); };
  an4.Click = [this] { an4_Click(); };
  dy1.Click = [this] { dy1_Click(); };
  gd.Change = [this] { gd_Change(); };
  we1.KeyDown = [this](int i, int& k, int s) { we1_KeyDown(i, k, s); };
  we2.KeyDown = [this](int i, int& k, int s) { we2_KeyDown(i, k, s); };
  we3.KeyDown = [this](int i, int& k, int s) { we3_KeyDown(i, k, s); };
  we4.KeyDown = [this](int i, int& k, int s) { we4_KeyDown(i, k, s); };
  we5.KeyDown = [this](int i, int& k, int s) { we5_KeyDown(i, k, s); };
  we6.KeyDown = [this](int i, int& k, int s) { we6_KeyDown(i, k, s); };
  we1.LostFocus = [this](int i) { we1_LostFocus(i); };
  we2.LostFocus = [this](int i) { we2_LostFocus(i); };
  we3.LostFocus = [this](int i) { we3_LostFocus(i); };
  we4.LostFocus = [this](int i) { we4_LostFocus(i); };
  we5.LostFocus = [this](int i) { we5_LostFocus(i); };
  we6.LostFocus = [this](int i) { we6_LostFocus(i); };
  an5.Click = [this] { an5_Click(); };
}

// ---------------------------------------------------------------------------
// Activation

void Qor3::Form_Activate() {
  // Units and items skip prologue, so the period line, the company and the list counters are left
  // as they were. Any other command code does nothing.
  switch (m_.commandCode) {
    case kAccounts:
      prologue();
      setUpAccounts();
      break;
    case kOpeningBalances:
      prologue();
      setUpOpeningBalances();
      break;
    case kJournal:
      prologue();
      setUpJournal();
      break;
    case kManagementFlags:
      prologue();
      setUpManagementFlags();
      break;
    case kUnits:
      setUpUnits();
      break;
    case kItems:
      setUpItems();
      break;
    default:
      break;
  }
}

bool Qor3::firstPeriodOpen() const {
  // This is true only in accounting period 1 and when accountingHistoryMode is not -1.
  // setUpOpeningBalances and chooseEntry use it to offer the opening pair.
  return m_.accountingPeriod == 1 && m_.accountingHistoryMode != -1;
}

bool Qor3::priorMonthsOpen() const {
  // This is true when the period is behind the current month outside January. It decides whether
  // the year-to-date pair is offered.
  return m_.accountingPeriod < m_.accountingMonth && m_.accountingMonth != 1;
}

void Qor3::prologue() {
  // Clears the list size and any earlier choice before a set-up fills the list again.
  nextListRow = 0;
  chosenRow = 0;
  accountChosen = 0;
  bb2.setCaption(std::to_string(m_.accountingYear));
  bb3.setCaption(std::to_string(m_.accountingMonth));
  bq8.setCaption(m_.companyName);
  bq5.setCaption(" ");
  clearTicks();
}

// Every account of the chart as a list row (11, 141).
void Qor3::allAccountRows() {
  const long n = m_.nextAccountRecord - 1;
  for (long i = 1; i <= n; ++i) {
    const ZhRecord z = m_.files.get<ZhRecord>(kFileZH, i);
    rowCode[i] = plat::trim(z.accountCode);
    rowName[i] = accountShortName(z.accountName);
    rowDisplayName[i] = rowName[i];
    // In this list, row i is record i.
    listRecord[i] = static_cast<std::int16_t>(i);
    if (m_.commandCode == kManagementFlags) {
      const std::string& f = z.managementFlag;
      // Accounts with any other flag get two blanks in place of a mark.
      rowMark[i] = f == "x" ? "●" : f == "z" ? "★" : "  ";
    }
  }
  // nextListRow is one past the last row, so rows run from 1 to nextListRow - 1, as fillList and
  // chooseEntry expect.
  nextListRow = m_.nextAccountRecord;
}

// Empties the code and name of every account of rows 1 to n that is not a leaf.
void Qor3::blankParents(WorkList<ChartRow>& chart, long n) {
  std::vector<std::string> codes;
  for (long i = 1; i <= n; ++i) codes.push_back(chart[i].code);
  // Indexed by record position 1 to n, so index 0 stays unused.
  std::vector<bool> leaf(static_cast<size_t>(n) + 1, false);
  for (long p : leafPositions(codes, m_.level1CodeLength)) leaf[static_cast<size_t>(p)] = true;
  for (long i = 1; i <= n; ++i) {
    if (leaf[static_cast<size_t>(i)]) continue;
    // An emptied code is what leafAccountRows takes as a row to skip.
    chart[i].code.clear();
    chart[i].name.clear();
  }
}

// The leaf accounts as list rows (13), without level three for the journal (17).
void Qor3::leafAccountRows(bool journalRows) {
  const long n = m_.nextAccountRecord - 1;
  const size_t l1 = static_cast<size_t>(m_.level1CodeLength);
  // The display names take the ancestors' names from the whole chart; the list takes
  // the accounts that a copy of it keeps once its parents are blanked.
  chartRows = readChart();
  for (long i = 1; i <= n; ++i) rowRecord[i] = static_cast<std::int16_t>(i);
  // Only the copy is blanked, so chartRows keeps every parent's code and name for
  // composeDisplayNames(false).
  WorkList<ChartRow> leaves = chartRows;
  blankParents(leaves, n);

  long r = 1;
  // Kept leaves are packed into rows 1 to r - 1. listRecord keeps each row's record number so a
  // chosen row can be read back from the file.
  for (long i = 1; i <= n; ++i) {
    const ChartRow& leaf = leaves[i];
    if (leaf.code.empty()) continue;
    rowCode[r] = leaf.code;
    rowName[r] = leaf.name;
    listRecord[r] = rowRecord.at(i);
    rowOpeningDebit[r] = leaf.openingDebit;
    rowOpeningCredit[r] = leaf.openingCredit;
    rowPriorDebit[r] = leaf.priorMonthsDebit;
    rowPriorCredit[r] = leaf.priorMonthsCredit;
    ++r;
  }
  nextListRow = static_cast<std::int16_t>(r);

  if (journalRows) {
    long k = 1;
    for (long i = 1; i < nextListRow; ++i) {
      // With l1 = 4 this drops the eight-character level-three codes. k never passes i, so rows
      // are packed in place without overwriting one not yet read.
      if (plat::len(rowCode.at(i)) == l1 + 4) continue;
      rowCode[k] = rowCode.at(i);
      rowName[k] = rowName.at(i);
      listRecord[k] = listRecord.at(i);
      ++k;
    }
    nextListRow = static_cast<std::int16_t>(k);
    // The journal mark comes from the whole chart at the row's record number.
    for (long i = 1; i < nextListRow; ++i)
      rowMark[i] = chartRows[listRecord.at(i)].journalFlag == "R" ? "■" : "  ";
  }
}

void Qor3::composeDisplayNames(bool fromRows) {
  const int l1 = m_.level1CodeLength;
  // With fromRows, the list rows themselves are used, and for the accounts and flag commands they
  // hold the whole chart. Otherwise the index is built from chartRows, because the list holds only
  // leaves and their ancestors would not be found in it.
  const long count = fromRows ? nextListRow - 1 : m_.nextAccountRecord - 1;
  WorkList<std::string> chartCodes, chartNames;
  if (!fromRows) {
    for (long i = 1; i <= count; ++i) {
      chartCodes[i] = chartRows[i].code;
      chartNames[i] = chartRows[i].name;
    }
  }
  const WorkList<std::string>& codes = fromRows ? rowCode : chartCodes;
  const WorkList<std::string>& names = fromRows ? rowName : chartNames;
  // Each row's ancestors are looked up in an index of the chart, not searched for.
  const ChartCodeIndex chart(codes, count);
  for (long r = 1; r < nextListRow; ++r)
    rowDisplayName[r] = accountFullName(rowCode.at(r), rowName.at(r), chart, names, l1);
}

// Code, blanks and display name, with the mark in front for the flag commands: the
// blanks fill the code to 9 characters (7 in the journal list, which has no level three).
std::string Qor3::listEntry(long row) const {
  const size_t l1 = static_cast<size_t>(m_.level1CodeLength);
  const std::string& code = rowCode.at(row);
  const size_t n = plat::len(code);
  const bool journal = m_.commandCode == kJournal;
  size_t blanks = 1;  // a code of another length, which the chart never holds
  // With l1 = 4 every code comes to 9 characters with its blanks: 4 + 5, 6 + 3 and 8 + 1. In the
  // journal, 4 + 3 and 6 + 1 give 7.
  if (n == l1) blanks = journal ? 3 : 5;
  else if (n == l1 + 2) blanks = journal ? 1 : 3;
  std::string entry;
  if (journal || m_.commandCode == kManagementFlags) entry = rowMark.at(row);
  return entry + code + plat::spaces(blanks) + rowDisplayName.at(row);
}

void Qor3::fillList() {
  // Entries go in row order, so list index x is row x + 1, as chooseEntry assumes.
  for (long r = 1; r < nextListRow; ++r) Li1.addItem(listEntry(r));
}

WorkList<Qor3::ChartRow> Qor3::readChart() const {
  WorkList<ChartRow> chart;
  const long n = m_.nextAccountRecord - 1;
  for (long i = 1; i <= n; ++i) {
    const ZhRecord z = m_.files.get<ZhRecord>(kFileZH, i);
    // Indexed by record number, with the code trimmed and the name shortened; amounts and flags
    // are taken as stored.
    chart[i] = {plat::trim(z.accountCode), accountShortName(z.accountName), z.openingDebit,
                z.openingCredit, z.monthDebit, z.monthCredit, z.priorMonthsDebit,
                z.priorMonthsCredit, z.closingDebit, z.closingCredit, z.journalFlag,
                z.managementFlag};
  }
  return chart;
}

// The chart in record order as command 11 checks codes and parents against it.
void Qor3::loadChartRows() {
  chartRows = readChart();
  // Every record is a row here, so each record number maps to itself.
  for (long i = 1; i < m_.nextAccountRecord; ++i) rowRecord[i] = static_cast<std::int16_t>(i);
}

void Qor3::setUpAccounts() {
  fm1.setVisible(true);
  an4.setVisible(true);
  dy1.setVisible(true);
  bq9.setCaption("点击列表会计科目可以修改或删除：");
  allAccountRows();
  // allAccountRows puts the whole chart in the rows, so the names are composed from the rows.
  composeDisplayNames(true);
  fillList();
  bq1.setCaption(
      "    会计科目设置分为一级科目与二、三级科目，一级科目编码按财政部门规定的四位编码，"
      "二级科目为2位编码（前面加所属科目4位编码后为6位编码）,三级科目为2位编码（前面加所属"
      "二级科目的6位编码后为8位编码），可按需要增加、修改或删除。");
  loadChartRows();
  // What is typed first is the code of an account to add.
  wb2.setFocus();
}

void Qor3::setUpOpeningBalances() {
  fm1.setVisible(true);
  // The entered values are reset so nothing from an earlier choice carries over before a row is
  // chosen.
  enteredOpeningDebit = enteredOpeningCredit = enteredPriorDebit = enteredPriorCredit = 0;
  const bool first = firstPeriodOpen();
  const bool january = m_.accountingMonth == 1;
  auto showOpening = [this] {
    for (plat::Control* c : std::initializer_list<plat::Control*>{&bq4, &wb3, &bq6, &wb4})
      c->setVisible(true);
  };
  auto showPrior = [this] {
    for (plat::Control* c : std::initializer_list<plat::Control*>{&bq10, &wb5, &bq11, &wb6})
      c->setVisible(true);
  };
  // In the first period after January both pairs are shown, and in the first period in January
  // only the opening pair. Otherwise, when prior months are open, only the year-to-date pair is
  // shown. If none of these holds, the boxes stay hidden and the focus is not moved, but the list
  // is still filled.
  if (first && !january) {
    bq9.setCaption("点击列表账户初始化余额与发生额：");
    bq1.setCaption("    初始化期初余额入机或更正，结转下月后余额不可更改。 "
                   "累计发生额为本账户年初至上月末的发生额。");
    showOpening();
    showPrior();
    Li1.setFocus();
  } else if (first && january) {
    bq9.setCaption("点击列表账户初始化余额：");
    bq1.setCaption("    初始化期初余额入机或更正，结转至下月后余额不可更改。");
    showOpening();
    Li1.setFocus();
  } else if (priorMonthsOpen()) {
    bq9.setCaption("点击列表账户输入累计发生额：");
    bq1.setCaption("    累计发生额为本账户年初至上月末的发生额。 "
                   "若起用首月未完全初始化,可在需要时输入。");
    showPrior();
    Li1.setFocus();
  }
  leafAccountRows(false);
  // The list holds only leaves, so names are composed from the whole chart.
  composeDisplayNames(false);
  fillList();
}

void Qor3::setUpJournal() {
  fm1.setVisible(true);
  bq9.setCaption("点击列表账户设置或取消日记账：");
  bq1.setCaption("    点击下列单选框选择或去消日记账。");
  Li1.setFocus();
  df3.setCaption("■ 日记账账户");
  df3.setVisible(true);
  dx1.setCaption("日记账账户");
  dx1.setVisible(true);
  // Level-three accounts are left out, and each row gets its ■ mark.
  leafAccountRows(true);
  composeDisplayNames(false);
  fillList();
}

void Qor3::setUpManagementFlags() {
  fm1.setVisible(true);
  bq9.setCaption("点击列表账户设置或取消账户管理：");
  bq1.setCaption("    账户管理可按下列二种账户类型点击单选框选择设置或取消。");
  Li1.setFocus();
  df3.setCaption("● 应收应付类账户管理");
  df3.setVisible(true);
  df4.setVisible(true);
  dx1.setCaption("应收应付类账户管理");
  dx2.setCaption("费用损益类账户管理");
  dx1.setVisible(true);
  dx2.setVisible(true);
  // With commandCode at kManagementFlags, allAccountRows also fills the ● and ★ marks.
  allAccountRows();
  composeDisplayNames(true);
  fillList();
}

// ---------------------------------------------------------------------------
// Choosing an entry of the account list

// The arrow and page keys show each account they pass and keep the keys in the list;
// Enter chooses it and moves on. A click moves on as well, except in the chart of
// accounts, where the keys stay in the list: moving on there hands them to 删除.
void Qor3::Li1_Click() { chooseEntry(!Li1.clickFromKeys() && m_.commandCode != kAccounts); }

void Qor3::Li1_KeyDown(int& keyCode, int) {
  // Only Enter chooses; other keys are left to the list's own handling.
  if (keyCode == plat::kKeyReturn) chooseEntry(true);
}

// Clears any message in the red line when the list takes the focus.
void Qor3::Li1_GotFocus() { bq5.setCaption(" "); }

void Qor3::chooseEntry(bool moveOn) {
  const int x = Li1.listIndex();
  // Valid indexes run from 0 to nextListRow - 2, one per row from 1 to nextListRow - 1. For
  // example, nextListRow 6 allows 0 to 4. An index of -1 leaves the boxes as they were, though
  // moveOn still applies.
  if (x >= 0 && x <= nextListRow - 2) {
    const long r = x + 1;
    typedCode = rowCode.at(r);
    typedName = rowName.at(r);
    chosenRow = static_cast<std::int16_t>(r);
    wb1.setText(typedName);
    wb2.setText(typedCode);
    accountChosen = -1;
    if (m_.commandCode == kManagementFlags) {
      // The flag is read from the file at the row's record, not from the list rows.
      const std::string flag = m_.files.get<ZhRecord>(kFileZH, listRecord.at(r)).managementFlag;
      // Each change of a box runs its click handling, which keeps the two exclusive.
      dx1.setValue(0);
      dx2.setValue(0);
      if (flag == "x") dx1.setValue(1);
      if (flag == "z") dx2.setValue(1);
    } else if (m_.commandCode == kJournal) {
      const std::string flag = m_.files.get<ZhRecord>(kFileZH, listRecord.at(r)).journalFlag;
      dx1.setValue(0);
      if (flag == "R") dx1.setValue(1);
    } else if (m_.commandCode == kOpeningBalances) {
      struct Pair {
        double stored;
        plat::TextBox* box;
        double* entered;
      };
      const Pair pairs[] = {{rowOpeningDebit.at(r), &wb3, &enteredOpeningDebit},
                            {rowOpeningCredit.at(r), &wb4, &enteredOpeningCredit},
                            {rowPriorDebit.at(r), &wb5, &enteredPriorDebit},
                            {rowPriorCredit.at(r), &wb6, &enteredPriorCredit}};
      // All four boxes are emptied before any is filled, so a zero amount shows as an empty box
      // rather than the previous account's amount.
      for (const Pair& p : pairs) p.box->setText("");
      // Each entered value starts equal to the stored amount, while only amounts not zero in cents
      // are shown.
      for (const Pair& p : pairs) {
        *p.entered = p.stored;
        if (!isZeroInCents(p.stored)) p.box->setText(plat::numberText(p.stored));
      }
    }
  }
  if (!moveOn) return;
  // Other commands leave the focus in the list.
  if (m_.commandCode == kAccounts) {
    an4.setFocus();
  } else if (m_.commandCode == kOpeningBalances) {
    // When neither the opening nor the year-to-date pair is open, the focus stays where it is.
    if (firstPeriodOpen()) wb3.setFocus();
    else if (priorMonthsOpen()) wb5.setFocus();
  }
}

// The control after c in the tab order that can take the focus, as a box that gives
// up the focus hands it on.
void Qor3::focusNextAfter(plat::Control& c) {
  // When nextFocus returns no control, the focus stays where it is.
  if (plat::Control* next = app().nextFocus(c)) next->setFocus();
}
