// The inventory-report window's controls, the activation with its common start, the
// set-ups of the detail lists and the order tables they are built from.
#include "inventory/reports/qor15.h"

#include <initializer_list>
#include <iterator>
#include <tuple>
#include <utility>

#include "common/row_grid.h"
#include "data/counts.h"
#include "platform/text.h"

namespace {
// A figure of a totals (or opening) line: under its column, right-aligned as the
// column's figures are.
void placeUnder(plat::Label& figure, const plat::Label& column, int top, int height) {
  figure.move(column.left(), top, column.width(), height);
  figure.setAlignment(plat::Align::Right);
}

// A column of a summary grid: its cells, the number its head is loaded under, its
// width and its head (none when the report sets it).
struct HeadedColumn {
  plat::ControlArray<plat::Label>* cells;
  int index, width;
  const char* head;
};
}  // namespace

Qor15::Qor15(plat::Application& app, Module1& m) : plat::Form(app, "qor15", "存货报表"), m_(m) {
  layOut();
  wire();
}

void Qor15::layOut() {
  move(0, 0, kWindowWidth, 9015);

  // Category summary: each column as wide as its text (the amounts are padded to
  // their width), amounts right-aligned, each total under its column. The heads
  // stand over their columns, aligned as their figures; the count difference's head
  // takes two lines.
  fm1.move(0, 0, kCategoryWidth - 120, 8535);
  fm1.setVisible(false);
  for (plat::Control* c : std::initializer_list<plat::Control*>{
           &aq1, &aq11, &aq12, &aq13, &aq3, &aq4, &aq5, &aq6, &aq7, &aq8, &aq9, &aq10, &gd1, &dy1, &an1})
    c->setContainer(&fm1);
  aq1.move(4800, 120, 4800, 420);
  aq11.move(240, 720, 600, 255);
  aq12.move(1080, 720, 400, 255);
  aq13.move(7200, 720, 3600, 255);
  const HeadedColumn categoryColumns[] = {
      {&bq1, 1, 1530, "  存货类别"},    {&bq2, 2, 1620, "       起止编码"}, {&bq3, 3, 1530, "    期初金额"},
      {&bq9, 9, 1260, "  估价入库额"},  {&bq4, 4, 1350, "  验收入库金额"}, {&bq5, 5, 1350, "发出成本额"},
      {&bq6, 6, 1350, " 发出结算金额"}, {&bq7, 7, 1260, "   进销差额"},     {&bq8, 8, 1260, "  盘盈盘亏额      (亏“-”)"},
      {&bq10, 10, 1530, "  期末库存金额"}};
  constexpr int kCategoryHeadTop = 1020, kCategoryRowTop = 1560;
  int x = 120;
  int k = 0;
  for (const HeadedColumn& c : categoryColumns) {
    const bool figure = k >= 2;
    plat::Label& head = bqHead.load(c.index);
    head.setContainer(&fm1);
    head.setCaption(c.head);
    head.move(x, kCategoryHeadTop, c.width, kCategoryRowTop - 30 - kCategoryHeadTop);
    if (figure) head.setAlignment(plat::Align::Right);
    head.setVisible(true);
    for (int r = 1; r <= kCategoryRows; ++r) {
      plat::Label& l = c.cells->load(r);
      l.setContainer(&fm1);
      l.move(x, kCategoryRowTop + 360 * (r - 1), c.width, 300);
      if (figure) l.setAlignment(plat::Align::Right);
      l.setVisible(true);
    }
    x += c.width;
    ++k;
  }
  const int categoryTotalsTop = kCategoryRowTop + 360 * kCategoryRows + 120;
  for (auto [total, column] : {std::pair{&aq3, &bq3}, std::pair{&aq4, &bq4}, std::pair{&aq5, &bq5},
                               std::pair{&aq6, &bq6}, std::pair{&aq7, &bq7}, std::pair{&aq8, &bq8},
                               std::pair{&aq9, &bq9}, std::pair{&aq10, &bq10}})
    placeUnder(*total, (*column)[1], categoryTotalsTop, 300);
  gd1.move(x + 60, kCategoryRowTop, 255, 360 * kCategoryRows);
  setRowPaging(gd1, kCategoryRows);
  an1.move(kCategoryWidth - 120 - 1380, 7920, 1200, 420);
  dy1.move(kCategoryWidth - 120 - 2940, 7920, 1440, 420);

  fm2.move(0, 0, 12015, 8535);
  fm2.setVisible(false);
  for (plat::Control* c : std::initializer_list<plat::Control*>{&Lq21, &lq5, &lq6, &lq7, &Label26, &Lq8, &lq12,
                                                                &lq13, &lq14, &lq18, &lq19, &lq20, &gd2, &dy2, &an2})
    c->setContainer(&fm2);
  Lq21.move(4200, 120, 3600, 420);
  lq5.move(240, 720, 4800, 255);
  lq6.move(5400, 720, 600, 255);
  lq7.move(6120, 720, 360, 255);
  Label26.move(6480, 720, 300, 255);
  // The first column's head is Lq8, set by the report; over the month's three
  // figures and the year's the band of each, then their heads, right-aligned as the
  // figures.
  Lq8.move(120, 1260, 1530, 300);
  const HeadedColumn summaryColumns[] = {{&lq1, 1, 1530, nullptr},     {&lq2, 2, 1620, "结算金额"},
                                          {&lq3, 3, 1620, "出库成本"},  {&lq4, 4, 1530, "进销差额"},
                                          {&lq15, 15, 1620, "结算金额"}, {&lq16, 16, 1620, "出库成本"},
                                          {&lq17, 17, 1530, "进销差额"}};
  x = 120;
  for (const HeadedColumn& c : summaryColumns) {
    if (c.head) {
      plat::Label& head = lqHead.load(c.index);
      head.setContainer(&fm2);
      head.setCaption(c.head);
      head.move(x, 1260, c.width, 300);
      head.setAlignment(plat::Align::Right);
      head.setVisible(true);
    }
    for (int r = 1; r <= kSummaryRows; ++r) {
      plat::Label& l = c.cells->load(r);
      l.setContainer(&fm2);
      l.move(x, 1620 + 360 * (r - 1), c.width, 300);
      if (c.head) l.setAlignment(plat::Align::Right);
      l.setVisible(true);
    }
    x += c.width;
  }
  int band = 0;
  for (auto [text, first, last] : {std::tuple{"本    月", &lq2, &lq4}, std::tuple{"本  年  累  计", &lq15, &lq17}}) {
    plat::Label& l = lqBand.load(++band);
    l.setContainer(&fm2);
    l.setCaption(text);
    const int left = (*first)[1].left();
    l.move(left, 1000, (*last)[1].left() + (*last)[1].width() - left, 255);
    l.setAlignment(plat::Align::Center);
    l.setVisible(true);
  }
  const int summaryTotalsTop = 1620 + 360 * kSummaryRows + 60;
  for (auto [total, column] : {std::pair{&lq12, &lq2}, std::pair{&lq13, &lq3}, std::pair{&lq14, &lq4},
                               std::pair{&lq18, &lq15}, std::pair{&lq19, &lq16}, std::pair{&lq20, &lq17}})
    placeUnder(*total, (*column)[1], summaryTotalsTop, 300);
  gd2.move(x + 60, 1620, 255, 360 * kSummaryRows);
  setRowPaging(gd2, kSummaryRows);
  an2.move(10440, 7920, 1200, 420);
  dy2.move(8880, 7920, 1440, 420);

  // Detail lists: Fm33 is the whole window and holds the title lines, the entry
  // list, the notes and the buttons; the grid frame fm3 lies inside it, so that
  // neither covers the other. Columns as wide as their widest text (one blank
  // between), number columns and their heads right-aligned.
  Fm33.move(0, 0, kDetailListWidth - 120, 8535);
  Fm33.setVisible(false);
  fm3.setVisible(false);
  fm3.setContainer(&Fm33);
  fm3.move(0, 960, kDetailListWidth - 120, 4560);
  for (plat::Control* c : std::initializer_list<plat::Control*>{
           &dq13, &dq14, &dq15, &dq16, &dq22, &dq23, &bk3, &dy3, &an3, &dq25, &dq26})
    c->setContainer(&Fm33);
  for (plat::Control* c : std::initializer_list<plat::Control*>{
           &dq1, &dq2, &dq3, &dq4, &dq5, &dq6, &dq7, &dq8, &dq9, &dq17, &dq18, &dq10, &dq11,
           &dq12, &dq19, &dq20, &dq24, &gd3})
    c->setContainer(&fm3);
  dq13.move(4350, 120, 4800, 420);
  dq16.move(240, 600, 4800, 300);
  dq14.move(5400, 600, 600, 300);
  dq15.move(6120, 600, 360, 300);
  dq22.move(7200, 600, 3600, 300);
  dq25.move(2760, 6000, 600, 330);
  dq26.move(3420, 6030, 300, 300);
  dq25.setVisible(false);
  dq25.setNumeric(true);
  dq26.setVisible(false);
  x = 120;
  const int cw[] = {630, 810, 1710, 1440, 450, 900, 1260, 1440, 1440, 1440, 1440};
  plat::Label* heads[] = {&dq1, &dq2, &dq3, &dq4, &dq5, &dq6, &dq7, &dq8, &dq9, &dq17, &dq18};
  k = 0;
  for (plat::ControlArray<plat::Label>* a : {&cq1, &cq2, &cq3, &cq4, &cq5, &cq6, &cq7, &cq8, &cq9, &cq10, &cq11}) {
    const bool number = k >= 5;
    heads[k]->move(x, 30, cw[k], 540);
    if (number) heads[k]->setAlignment(plat::Align::Right);
    for (int r = 1; r <= kListRows; ++r) {
      plat::Label& l = a->load(r);
      l.setContainer(&fm3);
      l.move(x, 600 + 300 * (r - 1), cw[k], 255);
      if (number) l.setAlignment(plat::Align::Right);
      l.setVisible(true);
    }
    x += cw[k++];
  }
  // The totals line under the grid: its caption, then each total under its column.
  const int listTotalsTop = 600 + 300 * kListRows;
  dq10.move(120, listTotalsTop, 1440, 300);
  for (auto [total, column] : {std::pair{&dq24, &cq7}, std::pair{&dq11, &cq8}, std::pair{&dq12, &cq9},
                               std::pair{&dq19, &cq10}, std::pair{&dq20, &cq11}})
    placeUnder(*total, (*column)[1], listTotalsTop, 300);
  gd3.move(x + 60, 600, 255, 300 * kListRows);
  setRowPaging(gd3, kListRows);
  bk3.move(120, 6000, 2400, 1800);
  dq23.move(2760, 7980, 7200, 300);
  an3.move(kDetailListWidth - 120 - 1380, 7920, 1200, 420);
  dy3.move(kDetailListWidth - 120 - 2940, 7920, 1440, 420);

  // Stock ledger: fm44 is the whole window with the title, the item and the entry
  // list; the grid frame fm4 lies inside it with the column heads, the opening
  // line, the fourteen rows and the totals line, each figure under its column.
  fm44.move(0, 0, 12015, 8535);
  fm44.setVisible(false);
  fm4.setVisible(false);
  fm4.setContainer(&fm44);
  fm4.move(0, 1230, 12015, 4680);
  for (plat::Control* c : std::initializer_list<plat::Control*>{&eq0, &eq1, &eq16, &eq17, &eq3, &eq4, &eq5, &eq6, &bk4, &dy4, &an4})
    c->setContainer(&fm44);
  for (plat::Control* c : std::initializer_list<plat::Control*>{
           &eq7, &eq8, &eq9, &eq10, &eq11, &eq12, &eq13, &eq14, &eq15, &gd4})
    c->setContainer(&fm4);
  eq0.move(4800, 120, 2400, 420);
  eq17.move(240, 600, 4800, 300);
  eq1.move(5400, 600, 600, 300);
  eq16.move(6120, 600, 360, 300);
  // The item heading: each caption a blank before its box; a code of 8
  // characters, a name of 18 bytes, a model of 15, a unit of 4.
  const std::pair<const char*, plat::Label*> itemLine[] = {
      {"存货编码:", &eq3}, {"存货名称:", &eq4}, {"规格型号:", &eq5}, {"单位：元 、", &eq6}};
  const int itemWidth[] = {810, 1800, 1440, 450};
  x = 240;
  k = 0;
  for (auto [text, box] : itemLine) {
    plat::Label& caption = eqCaption.load(k + 1);
    caption.setContainer(&fm44);
    caption.setCaption(text);
    const int w = k == 3 ? 1080 : 900;
    caption.move(x, 900, w, 300);
    caption.setVisible(true);
    box->move(x + w, 900, itemWidth[k], 300);
    x += w + itemWidth[k++];
  }
  // The columns left to right, each with a blank after it; the issue cost stands
  // before the stock price. Figures and their heads stand at the right.
  struct LedgerColumn {
    plat::ControlArray<plat::Label>* cells;
    int width;
    const char* head;
  };
  const LedgerColumn columns[] = {
      {&wq0, 270, "月"},          {&wq1, 270, "日"},        {&wq2, 630, "单据号"},    {&wq3, 900, "摘要"},
      {&wq4, 990, " 收入数量"},   {&wq5, 900, "入库单价"},  {&wq6, 1440, "入库金额"}, {&wq7, 990, " 发出数量"},
      {&wq9, 1440, "发出成本"},   {&wq8, 900, " 库存单价"}, {&wq10, 990, " 结存数量"}, {&wq11, 1440, "结存金额"}};
  constexpr int kHeadTop = 30, kOpeningTop = 300, kRowTop = 570;
  x = 120;
  k = 0;
  for (const LedgerColumn& c : columns) {
    const bool text = c.cells == &wq3;
    plat::Label& head = eqHead.load(k + 1);
    head.setContainer(&fm4);
    head.setCaption(c.head);
    head.move(x, kHeadTop, c.width - 90, 255);
    if (!text) head.setAlignment(plat::Align::Right);
    head.setVisible(true);
    for (int r = 1; r <= kLedgerRows; ++r) {
      plat::Label& l = c.cells->load(r);
      l.setContainer(&fm4);
      l.move(x, kRowTop + 270 * (r - 1), c.width - 90, 255);
      if (!text) l.setAlignment(plat::Align::Right);
      l.setVisible(true);
    }
    x += c.width;
    ++k;
  }
  for (auto [opening, column] : {std::pair{&eq15, &wq8}, std::pair{&eq11, &wq10}, std::pair{&eq12, &wq11}})
    placeUnder(*opening, (*column)[1], kOpeningTop, 255);
  const int ledgerTotalsTop = kRowTop + 270 * kLedgerRows + 30;
  int captions = static_cast<int>(std::size(itemLine));
  for (auto [text, top] : {std::pair{"期初结存 ", kOpeningTop}, std::pair{" 合 计", ledgerTotalsTop}}) {
    plat::Label& caption = eqCaption.load(++captions);
    caption.setContainer(&fm4);
    caption.setCaption(text);
    caption.move(wq3[1].left(), top, wq3[1].width(), 255);
    caption.setVisible(true);
  }
  for (auto [total, column] : {std::pair{&eq7, &wq4}, std::pair{&eq8, &wq6}, std::pair{&eq9, &wq7},
                               std::pair{&eq10, &wq9}, std::pair{&eq13, &wq10}, std::pair{&eq14, &wq11}})
    placeUnder(*total, (*column)[1], ledgerTotalsTop, 255);
  gd4.move(x + 60, kRowTop, 255, 270 * kLedgerRows);
  setRowPaging(gd4, kLedgerRows);
  bk4.move(120, 6000, 2400, 1800);
  an4.move(10440, 7920, 1200, 420);
  dy4.move(8880, 7920, 1440, 420);
}

void Qor15::wire() {
  Activate = [this] { Form_Activate(); };
  // Choosing a kind builds its list and may hand the keys to the day box: the arrow
  // and page keys only move through the kinds, and Enter or a click chooses.
  bk3.setChooseOnEnter(true);
  bk3.Click = [this] { bk3_Click(); };
  gd1.Change = [this] { gd1_Change(); };
  dy1.Click = [this] { dy1_Click(); };
  gd2.Change = [this] { gd2_Change(); };
  an2.Click = [this] { an2_Click(); };
  dy2.Click = [this] { dy2_Click(); };
  gd3.Change = [this] { gd3_Change(); };
  an1.Click = [this] { an1_Click(); };
  an3.Click = [this] { an3_Click(); };
  dy3.Click = [this] { dy3_Click(); };
  dq25.KeyDown = [this](int& k, int sh) { dq25_KeyDown(k, sh); };
  bk4.Click = [this] { bk4_Click(); };
  bk4.KeyDown = [this](int& k, int) {
    if (k == plat::kKeyReturn) bk4_Click();
  };
  gd4.Change = [this] { gd4_Change(); };
  an4.Click = [this] { an4_Click(); };
  dy4.Click = [this] { dy4_Click(); };
}

void Qor15::Form_Activate() {
  Module1& m = m_;
  listKindCode = 0;
  listMode = 0;
  nextListRow = 0;
  // The detail lists' and the category summary's grids are wider than the other screens.
  const bool detailList = m.commandCode == kReceiptList || m.commandCode == kSalesList || m.commandCode == kIssueList;
  move(left(), top(),
       detailList ? kDetailListWidth : m.commandCode == kCategorySummary ? kCategoryWidth : kWindowWidth, height());
  if (m.commandCode == kCategorySummary) setUpCategorySummary();
  switch (m.commandCode) {
    case kReceiptList:
      setUpReceiptList();
      break;
    case kSalesList:
      setUpSalesList();
      break;
    case kIssueList:
      setUpIssueList();
      break;
    case kStockLedger:
      setUpStockLedger();
      break;
    case kMonthSales:
    case kMonthIssues:
    case kYearSales:
    case kYearIssues:
      setUpSummary();
      break;
    default:
      break;
  }
}

void Qor15::setUpDetailHeads() {
  Module1& m = m_;
  fm3.setVisible(true);
  Fm33.setVisible(true);
  dq14.setCaption(std::to_string(m.inventoryYear));
  dq15.setCaption(std::to_string(m.inventoryMonth));
  dq16.setCaption(m.companyName);
  dq1.setCaption("单据号");
  dq2.setCaption("存货编码");
  dq3.setCaption("  名 称");
  dq4.setCaption("规格 型号");
  dq5.setCaption("单位");
  dq22.setCaption("");
  // The day box and its label belong to the day layouts of the sales list only.
  dq25.setVisible(false);
  dq26.setVisible(false);
}

void Qor15::setUpReceiptList() {
  setUpDetailHeads();
  dq13.setCaption("入库明细表");
  dq8.setCaption("");
  dq23.setCaption("");
  dq17.setCaption(" ");
  dq18.setCaption(" ");
  static const char* const kKinds[] = {"采购入库", "估价入库", "产品入库", "盘点调整", "盘存盈亏", "初始化入库"};
  for (int i = 1; i <= 6; ++i) {
    rowNumber3[i] = static_cast<std::int16_t>(i);
    entryName[i] = kKinds[i - 1];
  }
  entryCount = 7;
  offerEntries(entryCount - 1);
}

void Qor15::setUpOutgoingList(const char* title, const char* priceHead, const char* settlementHead,
                              std::int16_t documentType1, std::int16_t documentType2) {
  setUpDetailHeads();
  dq13.setCaption(title);
  dq6.setCaption("  数量");
  dq7.setCaption("    成本价");
  dq8.setCaption(priceHead);
  dq9.setCaption(settlementHead);
  dq17.setCaption("  出库成本");
  dq18.setCaption("  进销差价");
  // Issues are costed at the weighted average as sales are: the same note.
  dq23.setCaption("注:成本价采用加权平均法(含估价入库)");
  listMode = 0;
  reportTotal1 = 0;
  reportTotal2 = 0;
  listDocumentType1 = documentType1;
  listDocumentType2 = documentType2;
}

void Qor15::setUpSalesList() {
  Module1& m = m_;
  setUpOutgoingList("销售明细表", "   销售单价", " 结算货款(含其他费用)", 4, 5);
  const int d = m.nextSellingDepartment - 1;
  takeDepartmentEntries(d, true);
  if (d < 1) listMode = -1;
  const int base = d < 1 ? 0 : d;
  static const std::int16_t kCodes[] = {111, 112, 121, 122};
  static const char* const kNames[] = {"月销售明细", "月销售汇总", "日销售明细", "日销售汇总"};
  for (int k = 0; k < 4; ++k) {
    rowNumber3[base + 1 + k] = kCodes[k];
    entryName[base + 1 + k] = kNames[k];
  }
  entryCount = static_cast<std::int16_t>(base + 4);
  offerEntries(entryCount);
}

void Qor15::setUpIssueList() {
  Module1& m = m_;
  setUpOutgoingList("领用明细表", "   结算单价", "  结算货款", 6, 7);
  const int d = m.nextIssuingDepartment - 1;
  if (d < 1) {
    listMode = -1;
    rowNumber3[1] = -1;
    entryName[1] = "全部领用";
    entryCount = 1;
  } else {
    takeDepartmentEntries(d, false);
    rowNumber3[d + 1] = 121;
    entryName[d + 1] = "其他领用";
    entryCount = static_cast<std::int16_t>(d + 1);
  }
  offerEntries(entryCount);
}

void Qor15::takeDepartmentEntries(int count, bool selling) {
  Module1& m = m_;
  for (int i = 1; i <= count; ++i) {
    const ChbRecord department = m.files.get<ChbRecord>(kFileCHB, i);
    rowNumber3[i] = selling ? department.sellingDeptNumber : department.issuingDeptNumber;
    entryName[i] = selling ? department.sellingDeptName : department.issuingDeptName;
  }
}

void Qor15::offerEntries(int count) {
  for (int i = 1; i <= count; ++i) bk3.addItem(entryName[i]);
  fillOrderTables();
  selectFirstEntry();
}

void Qor15::fillOrderTables() {
  Module1& m = m_;
  const int n = m.nextItemRecord - 1;
  const int lines = m.nextDocumentLineRecord - 1;
  for (int i = 1; i <= n; ++i) {
    itemOrder[i] = soundLink(m.files.get<ChmRecord>(kFileCHM, i).orderLink, n);
  }
  for (int i = 1; i <= n; ++i) {
    orderedItemCode[i] = linkedRecord<ChmRecord>(m.files, kFileCHM, itemOrder[i]).itemCode;
  }
  for (int i = 1; i <= lines; ++i) {
    lineOrder[i] = soundLink(m.files.get<ChdRecord>(kFileCHD, i).codeOrderLink, lines);
  }
  for (int i = 1; i <= lines; ++i) {
    if (lineOrder[i] == 0) continue;
    lineItemCode[i] = m.files.get<ChdRecord>(kFileCHD, lineOrder[i]).itemCode;
  }
}

void Qor15::selectFirstEntry() {
  if (bk3.listCount() == 0) return;
  // Selecting an entry already selected raises no Click: build it all the same.
  if (bk3.listIndex() == 0)
    bk3_Click();
  else
    bk3.setListIndex(0);
}
