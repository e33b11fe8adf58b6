// The wage-table window's controls, the activation with its three commands, the
// level-one table and the rules that every table build shares: the title, the row
// copy, the column totals, the name width and the first screen.
#include "payroll/tables/qor10.h"

#include <initializer_list>

#include "payroll/node_labels.h"
#include "platform/text.h"

// Builds the head and column tables, lays the controls out and connects their events. columns_
// holds the 26 amount columns in the order that placeOf, rowAmount and totalAmount number them: 15
// items, gross pay, 9 deductions, net pay.
Qor10::Qor10(plat::Application& app, Module1& m) : plat::Form(app, "qor10", "工资管理"), m_(m) {
  // Slot 0 is empty, so the heads are addressed 1 to 15 like the item numbers.
  itemHeads_ = {nullptr, &lc1,  &Lc2,  &Lc3,  &Lc4,  &Lc5,  &Lc6, &Lc7,
                &Lc8,    &Lc9,  &Lc10, &Lc11, &Lc12, &Lc13, &Lc14, &lc15};
  // Slot 0 is empty here too; deductions are numbered 1 to 9.
  deductionHeads_ = {nullptr, &Lc21, &Lc22, &Lc23, &Lc24, &Lc25, &Lc26, &Lc27, &Lc28, &lc36};
  columns_ = {{
      {&ba1, &lc41, 10, 12},  {&ba2, &lc42, 10, 12},  {&ba3, &lc43, 10, 12},
      {&ba4, &lc44, 10, 12},  {&ba5, &lc45, 10, 12},  {&ba6, &lc46, 10, 12},
      {&ba7, &lc47, 10, 12},  {&ba8, &lc48, 10, 12},  {&ba9, &lc49, 10, 12},
      {&ba10, &lc50, 10, 12}, {&ba11, &lc51, 10, 12}, {&ba12, &lc52, 10, 12},
      {&ba13, &lc53, 10, 12}, {&ba14, &lc54, 10, 12}, {&ba15, &Lc71, 10, 12},
      {&ca, &lc55, 11, 13},   {&ca1, &lc61, 10, 12},  {&ca2, &lc62, 10, 12},
      {&ca3, &lc63, 10, 12},  {&ca4, &lc64, 10, 12},  {&ca5, &lc65, 10, 12},
      {&ca6, &lc66, 10, 12},  {&ca7, &lc67, 10, 12},  {&ca8, &lc68, 10, 12},
      {&ca9, &Lc72, 10, 12},  {&da, &lc69, 11, 13},
  }};
  layOut();
  wire();
  // A signature name is kept trimmed in a 6-byte field of gxfs.
  for (plat::TextBox* b : {&wb2, &wb3, &wb4}) b->setMaxBytes(6, true);
  wb1.setNumeric(true);  // the table's day
}

namespace {

// Place of amount column c (0 to 25) in a three-line row: its line (0 to 2), left
// edge and width. Items run five to a line, deductions three to a line.
struct Place {
  int line, left, width, height;
};

Place placeOf(int c) {
  if (c < 15) return {c / 5, 1200 + 960 * (c % 5), 975, 255};
  if (c == 15) return {0, 6000, 1095, 735};
  if (c < 25) return {(c - 16) / 3, 7080 + 960 * ((c - 16) % 3), 975, 255};
  return {0, 9960, 1335, 735};
}

}  // namespace

void Qor10::layOut() {
  move(0, 0, 12135, 9015);

  // Table frame.
  Fm6.move(0, 0, 12015, 8535);
  Fm6.setVisible(false);
  for (plat::Control* c : std::initializer_list<plat::Control*>{
           &Lc31, &lc34, &Lc32, &Label5, &lc33, &Label6, &wb1, &Label7, &Label8, &Label14,
           &Label19, &Label20, &lc16, &Label16, &Lc29, &Label28, &gd, &Label2, &wb2, &Label3,
           &wb3, &Label4, &wb4, &dy1, &dy2, &an2})
    c->setContainer(&Fm6);
  Lc31.move(120, 180, 11160, 420);
  Lc31.setFontSize(16);
  Lc31.setFontBold(true);
  lc34.move(120, 720, 6000, 255);
  Lc32.move(7560, 720, 600, 255);
  Lc32.setAlignment(plat::Align::Right);
  Label5.move(8160, 720, 240, 255);
  lc33.move(8400, 720, 240, 255);
  lc33.setAlignment(plat::Align::Right);
  Label6.move(8640, 720, 240, 255);
  wb1.move(8880, 675, 375, 285);
  wb1.setBackColor(plat::kWhite);
  Label7.move(9270, 720, 360, 255);
  Label8.move(9720, 720, 1200, 255);

  // Column heads: the blank frames span the three head lines.
  Label14.move(120, 960, 1095, 735);
  Label19.move(6000, 960, 1095, 735);
  Label20.move(9960, 960, 1335, 735);
  for (plat::Label* frame : {&Label14, &Label19, &Label20}) frame->setBorderStyle(true);
  lc16.move(240, 1200, 900, 255);
  Label16.move(6240, 1200, 780, 255);
  Lc29.move(10200, 1200, 780, 255);
  for (int k = 1; k <= 15; ++k) {
    const Place p = placeOf(k - 1);
    itemHeads_[k]->setContainer(&Fm6);
    itemHeads_[k]->move(p.left, 960 + 240 * p.line, p.width, p.height);
  }
  for (int k = 1; k <= 9; ++k) {
    const Place p = placeOf(15 + k);
    deductionHeads_[k]->setContainer(&Fm6);
    deductionHeads_[k]->move(p.left, 960 + 240 * p.line, p.width, p.height);
  }

  // The seven screen rows.
  for (int r = 1; r <= kScreenRows; ++r) {
    // Each screen row is three 240-high lines, 720 in all. Row 1 starts at 1680 and row 7 at 6000,
    // so the totals row at 6720 follows the last row directly.
    const int top = 1680 + 720 * (r - 1);
    // ba.load(r) gives the name cell of screen row r, and cells->load(r) gives the amount cells of
    // that row.
    plat::Label& name = ba.load(r);
    name.setContainer(&Fm6);
    name.move(120, top, 1095, 735);
    name.setBorderStyle(true);
    name.setVisible(true);
    for (int c = 0; c < kAmountColumns; ++c) {
      const Place p = placeOf(c);
      plat::Label& cell = columns_[static_cast<size_t>(c)].cells->load(r);
      cell.setContainer(&Fm6);
      cell.move(p.left, top + 240 * p.line, p.width, p.height);
      cell.setBorderStyle(true);
      cell.setVisible(true);
    }
  }

  // Totals row.
  Label28.move(120, 6720, 1095, 735);
  Label28.setBorderStyle(true);
  for (int c = 0; c < kAmountColumns; ++c) {
    const Place p = placeOf(c);
    plat::Label& total = *columns_[static_cast<size_t>(c)].total;
    total.setContainer(&Fm6);
    total.move(p.left, 6720 + 240 * p.line, p.width, p.height);
    total.setBorderStyle(true);
  }

  // The scroll bar starts with min, max and value all set to kScreenRows, so it cannot move until
  // a build raises the max.
  gd.move(11280, 1440, 255, 5535);
  gd.setMin(kScreenRows);
  gd.setMax(kScreenRows);
  gd.setValue(kScreenRows);
  gd.setSmallChange(1);
  gd.setLargeChange(12);

  Label2.move(120, 7600, 1080, 255);
  wb2.move(1200, 7560, 735, 315);
  Label3.move(2640, 7600, 480, 255);
  wb3.move(3120, 7560, 735, 315);
  Label4.move(4560, 7600, 480, 255);
  wb4.move(5040, 7560, 735, 315);
  for (plat::TextBox* box : {&wb2, &wb3, &wb4}) box->setBackColor(plat::kWhite);
  dy1.move(7080, 7800, 1335, 375);
  dy2.move(8520, 7800, 1335, 375);
  an2.move(9960, 7800, 1335, 375);

  // Unit list frame, over the right part of the table area.
  fm7.move(7080, 720, 4215, 6855);
  fm7.setVisible(false);
  for (plat::Control* c : std::initializer_list<plat::Control*>{&Label1, &Li7, &dy3, &dy4, &an7})
    c->setContainer(&fm7);
  Label1.move(0, 240, 4095, 255);
  Li7.move(0, 600, 4095, 5100);
  Li7.setBackColor(plat::kWhite);
  dy3.move(0, 5680, 4095, 375);
  dy4.move(0, 6040, 4095, 375);
  an7.move(0, 6400, 4095, 375);
}

void Qor10::wire() {
  Activate = [this] { Form_Activate(); };
  // A click or Enter opens the unit's table; the arrow and page keys only move
  // through the units.
  Li7.setChooseOnEnter(true);
  Li7.Click = [this] { Li7_Click(); };
  gd.Change = [this] { gd_Change(); };
  an2.Click = [this] { an2_Click(); };
  an7.Click = [this] { an7_Click(); };
  wb1.KeyDown = [this](int& k, int s) { wb1_KeyDown(k, s); };
  wb1.LostFocus = [this] { wb1_LostFocus(); };
  wb2.KeyDown = [this](int& k, int s) { wb2_KeyDown(k, s); };
  wb2.LostFocus = [this] { wb2_LostFocus(); };
  wb3.KeyDown = [this](int& k, int s) { wb3_KeyDown(k, s); };
  wb3.LostFocus = [this] { wb3_LostFocus(); };
  wb4.KeyDown = [this](int& k, int s) { wb4_KeyDown(k, s); };
  wb4.LostFocus = [this] { wb4_LostFocus(); };
  dy1.Click = [this] { dy1_Click(); };
  dy2.Click = [this] { dy2_Click(); };
  dy3.Click = [this] { dy3_Click(); };
  dy4.Click = [this] { dy4_Click(); };
}

// Maps column c to its row amount: below 15 to item c + 1, 15 to gross pay, 16 to 24 to deduction
// c - 15, 25 to net pay. For example, c = 17 gives deduction 2.
double Qor10::rowAmount(int c, int j) const {
  if (c < 15) return rowItemAmount[static_cast<size_t>(c + 1)].at(j);
  if (c == 15) return rowGrossPay.at(j);
  if (c < 25) return rowDeductionAmount[static_cast<size_t>(c - 15)].at(j);
  return rowNetPay.at(j);
}

// Uses the same column mapping as rowAmount, applied to the totals.
double Qor10::totalAmount(int c) const {
  if (c < 15) return itemTotal[static_cast<size_t>(c + 1)];
  if (c == 15) return grossPayTotal;
  if (c < 25) return deductionTotal[static_cast<size_t>(c - 15)];
  return netPayTotal;
}

// ---- activation ----

void Qor10::Form_Activate() {
  Module1& m = m_;
  Lc32.setCaption(std::to_string(m.payrollYear));
  lc33.setCaption(std::to_string(m.payrollMonth));
  // When payrollPeriod is below 1, the file is not read; the day comes from a GxfsRecord decoded
  // from empty text.
  tableDay = m.payrollPeriod >= 1 ? m.files.get<GxfsRecord>(kFileGxfs, m.payrollPeriod).tableDay
                                  : GxfsRecord::decode("").tableDay;
  wb1.setText(std::to_string(tableDay));
  // The names keep their stored padding on screen; the footer prints them so.
  std::string* names[] = {&responsibleName, &reviewerName, &preparerName};
  plat::TextBox* boxes[] = {&wb2, &wb3, &wb4};
  // gxfs records 2, 3 and 4 hold the responsible, reviewer and preparer names, which go to wb2,
  // wb3 and wb4 in that order.
  for (int r = 2; r <= 4; ++r) {
    const GxfsRecord signature = m.files.get<GxfsRecord>(kFileGxfs, r);
    *names[r - 2] = signature.passwordOrSignature;
    boxes[r - 2]->setText(signature.passwordOrSignature);
  }
  // Commands other than the three table levels stop here, with only the date and signature fields
  // filled.
  if (m.commandCode != kLevel1 && m.commandCode != kLevel2 && m.commandCode != kLevel3) return;

  lc34.setCaption("");
  nameColumnHead = "姓 名";
  dy1.setVisible(true);
  tableTitle = "工资表";
  // The node arrays must be loaded before any build or unit list, since those read nodeCode and
  // the amounts.
  loadNodes();
  loadColumnNames();
  for (int k = 1; k <= 15; ++k) itemHeads_[static_cast<size_t>(k)]->setCaption(itemName[static_cast<size_t>(k)]);
  for (int k = 1; k <= 9; ++k)
    deductionHeads_[static_cast<size_t>(k)]->setCaption(deductionName[static_cast<size_t>(k)]);

  if (m.commandCode == kLevel1) buildLevel1Table();
  else fillUnitList();
}

// Copies each GX node into arrays indexed by record number: the trimmed code, the name fixed to 8,
// item amounts, gross pay, deductions and net pay.
void Qor10::loadNodes() {
  Module1& m = m_;
  for (int i = 1; i <= m.nextPayrollNode - 1; ++i) {
    const GxRecord r = m.files.get<GxRecord>(kFileGX, i);
    nodeCode[i] = plat::trim(r.nodeCode);
    nodeName[i] = plat::fixedText(r.nodeName, 8);
    for (int k = 1; k <= 15; ++k)
      nodeItemAmount[static_cast<size_t>(k)][i] = r.amount(GxAmount::itemAmount, k);
    nodeGrossPay[i] = r.amount(GxAmount::grossPay);
    for (int k = 1; k <= 9; ++k)
      nodeDeductionAmount[static_cast<size_t>(k)][i] = r.amount(GxAmount::deductionAmount, k);
    nodeNetPay[i] = r.amount(GxAmount::netPay);
  }
}

// True when node i has the given code length and the next record begins with its code. This relies
// on GX being in code order, where a unit's first child follows it. The last node has no next
// record and gives false.
bool Qor10::hasSubNodes(int i, size_t codeLength) const {
  if (i > m_.nextPayrollNode - 2) return false;
  const std::string code = nodeCode.at(i);
  return plat::len(code) == codeLength && plat::left(nodeCode.at(i + 1), codeLength) == code;
}

void Qor10::buildLevel1Table() {
  Module1& m = m_;
  resetScrollBar();
  for (int i = 1; i <= m.nextPayrollNode - 2; ++i) {
    // One department with nodes under it makes this a summary: a unit column, dy1 hidden and the
    // title "工资总表". Otherwise the title and name head set in Form_Activate stay.
    if (hasSubNodes(i, 2)) {
      nameColumnHead = "单 位";
      dy1.setVisible(false);
      tableTitle = "工资总表";
      break;
    }
  }
  setTitle();
  Fm6.setVisible(true);
  lc16.setCaption(nameColumnHead);
  zeroTotals();
  int j = 1;
  // Each 2-character node becomes one table row, in file order.
  for (int i = 1; i <= m.nextPayrollNode - 1; ++i) {
    if (plat::len(nodeCode.at(i)) == 2) {
      copyRow(i, j);
      ++j;
    }
  }
  // nextTableRow is the row count plus 1; the scroll bar's max is raised to it when it exceeds 6.
  nextTableRow = static_cast<std::int16_t>(j);
  if (nextTableRow > 6) gd.setMax(nextTableRow);
  sumColumns();
  applyNameWidth();
  paintFirstScreen();
}

// kLevel2 lists departments with nodes under them, and the other level lists teams with nodes
// under them. Departments show their 8-wide name. Teams show a label joined with "-" from their
// department's name and their own name cut to 6.
void Qor10::fillUnitList() {
  Module1& m = m_;
  fm7.setVisible(true);
  const size_t level = m.commandCode == kLevel2 ? 2 : 4;
  int j = 1;
  for (int i = 1; i <= m.nextPayrollNode - 2; ++i) {
    if (hasSubNodes(i, level)) {
      listedUnits[j].code = nodeCode.at(i);
      listedUnits[j].name = level == 2 ? nodeName.at(i) : plat::left(nodeName.at(i), 6);
      ++j;
    }
  }
  nextListEntry = static_cast<std::int16_t>(j);
  if (level == 2) {
    for (j = 1; j <= nextListEntry - 1; ++j) Li7.addItem(listedUnits.at(j).code + "  " + listedUnits.at(j).name);
    return;
  }
  const NodeLabels labels(nodeCode, nodeName, m.nextPayrollNode - 1, "-", NodeLabels::MissingParent::blankName);
  for (j = 1; j <= nextListEntry - 1; ++j)
    listedUnits[j].label = labels.label(listedUnits.at(j).code, plat::trim(listedUnits.at(j).name));
  for (j = 1; j <= nextListEntry - 1; ++j) Li7.addItem(listedUnits.at(j).code + "  " + listedUnits.at(j).label);
}

// ---- rules shared by every table build ----

void Qor10::setTitle() {
  // A company name under 7 characters gets 8 leading spaces, one of 7 or 8 gets 4, and a longer
  // one gets none; for example, 4 characters gets 8 spaces.
  const std::string company = plat::trim(m_.companyName);
  const size_t n = plat::len(company);
  const size_t lead = n < 7 ? 8 : n <= 8 ? 4 : 0;
  Lc31.setCaption(plat::spaces(lead) + company + tableTitle);
}

// Copies node data into table row row. Attendance is read from the GX record here because
// loadNodes does not keep it.
void Qor10::copyRow(int node, int row) {
  Module1& m = m_;
  rowCode[row] = nodeCode.at(node);
  rowName[row] = nodeName.at(node);
  for (size_t k = 1; k <= 15; ++k) rowItemAmount[k][row] = nodeItemAmount[k].at(node);
  rowGrossPay[row] = nodeGrossPay.at(node);
  for (size_t k = 1; k <= 9; ++k) rowDeductionAmount[k][row] = nodeDeductionAmount[k].at(node);
  rowNetPay[row] = nodeNetPay.at(node);
  const GxRecord r = m.files.get<GxRecord>(kFileGX, node);
  for (int k = 1; k <= 15; ++k)
    rowAttendance[static_cast<size_t>(k)][row] = r.amount(GxAmount::itemAttendance, k);
}

void Qor10::zeroTotals() {
  itemTotal.fill(0);
  grossPayTotal = 0;
  deductionTotal.fill(0);
  netPayTotal = 0;
}

// Adds to the totals rather than setting them, so zeroTotals must run first, as buildLevel1Table
// does.
void Qor10::sumColumns() {
  for (int j = 1; j <= nextTableRow - 1; ++j) {
    for (size_t k = 1; k <= 15; ++k) itemTotal[k] += rowItemAmount[k].at(j);
    grossPayTotal += rowGrossPay.at(j);
    for (size_t k = 1; k <= 9; ++k) deductionTotal[k] += rowDeductionAmount[k].at(j);
    netPayTotal += rowNetPay.at(j);
  }
}

void Qor10::applyNameWidth() {
  // Six characters filling twelve display columns, a two-byte character taking two.
  for (int j = 1; j <= nextTableRow - 1; ++j) {
    // For example, a name of two two-byte characters padded to six gets 6 - 2 = 4 more spaces: 2 *
    // 2 + 4 + 4 = 12 columns.
    const std::string six = plat::fixedText(rowName.at(j), 6);
    rowName[j] = six + plat::spaces(6 - plat::doubleByteCount(six));
  }
}

void Qor10::paintFirstScreen() {
  // Paints at most one screen, with table row j on screen row j, before the totals.
  for (int j = 1; j <= nextTableRow - 1 && j <= kScreenRows; ++j) paintScreenRow(j, j);
  paintTotalsRow();
}

// Puts the scroll bar back to a single screen with no room to move, ready for the next build.
void Qor10::resetScrollBar() {
  gd.setMin(kScreenRows);
  gd.setValue(kScreenRows);
  gd.setMax(kScreenRows);
}

// Clears the codes, names and amounts of rows 1 to nextPayrollNode - 1; attendance is left as it
// is.
void Qor10::clearTableRows() {
  for (int j = 1; j <= m_.nextPayrollNode - 1; ++j) {
    rowCode[j] = "";
    rowName[j] = "";
    for (size_t k = 1; k <= 15; ++k) rowItemAmount[k][j] = 0;
    rowGrossPay[j] = 0;
    for (size_t k = 1; k <= 9; ++k) rowDeductionAmount[k][j] = 0;
    rowNetPay[j] = 0;
  }
}

// Blanks the name cell and every amount cell on each of the screen rows.
void Qor10::clearScreenRows() {
  for (int r = 1; r <= kScreenRows; ++r) {
    ba[r].setCaption("");
    for (const ScreenColumn& c : columns_) (*c.cells)[r].setCaption("");
  }
}

// Blanks the total cell of every amount column.
void Qor10::clearTotalsRow() {
  for (const ScreenColumn& c : columns_) c.total->setCaption("");
}
