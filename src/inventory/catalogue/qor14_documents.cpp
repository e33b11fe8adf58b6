// The document screen of the inventory window (command 631): its controls, the
// set-up with the department, item and document lists, the header boxes, the type
// and department lists, opening a stored document, and the four buttons (save,
// refresh, delete, leave).
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "common/row_grid.h"
#include "common/record_field.h"
#include "data/counts.h"
#include "inventory/catalogue/compaction.h"
#include "inventory/catalogue/qor14.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "data/work_list.h"

namespace {

// Enters, opens, changes and deletes stored inventory documents on one screen. layOutDocuments
// places and parents the controls once, and wireDocuments connects their events to the handlers.
// setUpDocuments fills the department, item and saved-document lists from the files each time the
// screen is shown, and ah4_Click empties them again before returning to the menu. A new document
// is entered header first: the type from Li2, then month, day, number and handler, and a
// department when the type takes one; entryStep then becomes 1 and the line grid takes items. A
// click in Li7 sets editingExisting to -1 and loads a stored document, and ah1_Click then rewrites
// its records in place instead of appending new ones.
const char* const kTypeNames[] = {"采购收货单", "采购退货单", "估价入库单", "销售单",
                                  "销售退货单", "领料单",     "退料单",     "产品入库单",
                                  "盘点调整单", "期末盘存单", "初始化入库单"};

// kCaptions is indexed by document type minus one in setTypeCaptions, so it must keep the same
// order and the same eleven entries as kTypeNames, which Li2 lists.
struct TypeCaptions {
  const char *title, *rule, *price, *quantity, *other, *vat, *department, *note;
};

// Per type: title, rule, price, quantity, other, VAT, department caption, note;
// nullptr leaves the caption as the clearing left it.
const TypeCaptions kCaptions[] = {
    {" 采购收货单", " ─────────", "采购单价", " 入库数量", "其他采购费用", " 进项增值税", nullptr,
     "“其他采购费用”为进货总成本时，采购单价不必输入。"},
    {" 采购退货单", " ─────────", "退货单价", " 退货数量", "  应退费用", " 进项增值税", nullptr, nullptr},
    {" 估价入库单", " ─────────", "暂估单价", " 入库数量", nullptr, nullptr, nullptr,
     "月初红字冲销数量用“-”号"},
    {"   销售单", "    ─────", "销售单价", " 销售数量", "  其他收入", " 销项增值税", "销售单位", nullptr},
    {" 销售退货单", " ─────────", " 退货价", " 退货数量", "  应退费用", " 销项增值税", "销售单位", nullptr},
    {"   领料单", "    ─────", "领料单价", "   数量", nullptr, nullptr, "领料单位",
     "内部领料按成本价结算时， 领料单价不必输入。"},
    {"   退料单", "    ─────", "退料单价", " 退料数量", nullptr, nullptr, "退料单位",
     "内部领料按成本价结算时， 单价不必输入。"},
    {" 产品入库单", " ─────────", "入库单价", " 入库数量", "  成本差异", nullptr, nullptr,
     "“成本差异”为总成本时，入库单价不必输入。"},
    {" 盘点调整单", " ─────────", "  单价", " 数量(亏-)", nullptr, nullptr, nullptr, "盘亏数用“-”号"},
    {" 期末盘存单", " ─────────", nullptr, " 盘存数量", nullptr, nullptr, nullptr,
     "倒挤计算的盈亏(或领销)按加权平均法计价。"},
    {"初始化入库单", "──────────", "  单价", " 库存数量", "(或)库存金额", nullptr, nullptr,
     "输入库存金额,则不必输入单价。"},
};

bool isEnter(int keyCode) { return keyCode == plat::kKeyReturn; }

// A typed month or day as a whole number; nullopt for text beyond the int16 range.
std::optional<std::int16_t> typedWhole(const std::string& text) {
  return plat::toInt16(plat::leadingNumber(text));
}

}  // namespace

// Runs once to place the controls and set their containers. fm5 and Fm6 start hidden; only
// setUpDocuments shows them and ah4_Click hides them again.
void Qor14::layOutDocuments() {
  fm5.move(0, 0, kDocumentWidth - 120, 7920);
  fm5.setVisible(false);
  // The saved-document list lies inside the document frame, beside the line grid.
  Fm6.setContainer(&fm5);
  Fm6.move(kDocumentWidth - 1920, 600, 1600, 6600);
  Fm6.setVisible(false);
  // Every header, button and pop-up list control sits in fm5, so hiding the frame hides them all
  // together.
  for (plat::Control* c : std::initializer_list<plat::Control*>{
           &wa15, &wa36, &wa37, &wa38, &wa16, &wa30, &lbType, &wh1, &ww1, &Li2, &wh9, &lbYear, &wh10,
           &lbMonth, &wh3, &lbDay, &lbNumber, &wh4, &lbHandler, &wh5, &wa12, &wh6, &ww2, &Li3, &Li4,
           &lbRemark, &wh7, &Li8, &ah1, &ah2, &ah3, &ah4, &fm51, &wa72})
    c->setContainer(&fm5);
  // The three caption labels and the saved-document list Li7 belong to Fm6 and move and hide with
  // it.
  for (plat::Control* c : std::initializer_list<plat::Control*>{&lbDocs, &lbDocs2, &lbDocs3, &Li7})
    c->setContainer(&Fm6);
  wa15.move(240, 120, 4000, 300);
  // The title in the middle, its two rule labels a line high each, four pixels
  // apart, so that their rule characters draw a double line under it.
  const int titleLeft = (kDocumentWidth - 120 - 2400) / 2;
  wa36.move(titleLeft, 60, 2400, 420);
  wa36.setFontSize(16);
  wa37.move(titleLeft, 480, 2400, 255);
  wa38.move(titleLeft, 545, 2400, 255);
  lbType.move(240, 840, 900, 300);
  wh1.move(1140, 800, 1500, 330);
  ww1.move(2640, 800, 300, 330);
  // The type list gets no height here. fitToEntries sizes it after the eleven names are added, so
  // the two calls must stay in this order.
  Li2.move(1140, 1130, 1740, 0);
  Li2.setVisible(false);
  // The names go in kTypeNames order, so list index p means type p + 1 in setUpDocumentType.
  for (const char* t : kTypeNames) Li2.addItem(t);
  Li2.fitToEntries();
  wh9.move(3000, 840, 600, 300);
  lbYear.move(3600, 840, 240, 300);
  wh10.move(3840, 800, 360, 330);
  lbMonth.move(4200, 840, 240, 300);
  wh3.move(4440, 800, 360, 330);
  lbDay.move(4800, 840, 240, 300);
  lbNumber.move(5160, 840, 720, 300);
  wh4.move(5880, 800, 900, 330);
  lbHandler.move(6900, 840, 720, 300);
  wh5.move(7620, 800, 1000, 330);
  wa12.move(240, 1260, 900, 300);
  wh6.move(1140, 1220, 1740, 330);
  ww2.move(2880, 1220, 300, 330);
  // Li3 (selling departments) and Li4 (issuing departments) share one place under the department
  // box; the document type decides which of them opens.
  Li3.move(1140, 1550, 1740, 2000);
  Li4.move(1140, 1550, 1740, 2000);
  lbRemark.move(3300, 1260, 600, 300);
  wh7.move(3900, 1220, 2400, 330);
  // wa16 is the red message line that the header checks write to, such as a missing date or a
  // duplicate number.
  wa16.move(240, 1680, 9000, 300);
  wa16.setForeColor(plat::kRed);
  wa30.move(240, 1980, 9000, 300);
  for (plat::TextBox* t : {&wh1, &wh10, &wh3, &wh4, &wh5, &wh6, &wh7}) t->setBackColor(plat::kWhite);
  // The type and the department show a choice made in a list, and their arrows
  // open it: they take no typing.
  for (plat::TextBox* t : {&wh1, &ww1, &wh6, &ww2}) t->setOpensList(true);
  // The department caption, box and arrow stay hidden until setTypeCaptions finds a type that has
  // departments to choose from.
  for (plat::Control* c : std::initializer_list<plat::Control*>{&wa12, &wh6, &ww2, &Li3, &Li4, &Li8, &wa72})
    c->setVisible(false);
  for (plat::ListBox* l : {&Li2, &Li3, &Li4, &Li7, &Li8}) {
    l->setToolTipText("双击确认");
    l->setBackColor(plat::kWhite);
  }

  // Line grid: heads, five rows, totals; positions inside the frame. Each column
  // is as wide as its widest text with a blank after it: a name of 18 bytes, a
  // model of 15, a unit of 4, the longest head of a box column, the other amounts'
  // and VAT totals in 13 and 11 characters, line amounts and the document total in
  // 14. Figures stand at the right, under a head at the right.
  constexpr int kName = 1940, kModel = 3650, kUnit = 5090, kQuantity = 5630, kPrice = 6530, kOther = 7430,
                kVat = 8690, kAmount = 9770, kBar = 11120;
  // The grid frame runs 280 past kBar, so it holds the 240-wide scroll bar gd5 placed at kBar.
  fm51.move(120, 2400, kBar + 280, 3600);
  const char* heads[] = {"序号", "存货编码", "   品名", "   规格 型号", "单位", "    总价款"};
  const int headLeft[] = {60, 540, kName, kModel, kUnit, kAmount};
  const int headWidth[] = {480, 1400, kModel - kName - 90, kUnit - kModel - 90, kQuantity - kUnit - 90,
                           kBar - kAmount - 90};
  for (int k = 0; k < 6; ++k) {
    // Control arrays are numbered from 1, so heads[k] goes to element k + 1. Element 6 is the
    // total-price head, which is right-aligned over the right-aligned amounts.
    plat::Label& h = waHead.load(k + 1);
    h.setContainer(&fm51);
    h.move(headLeft[k], 60, headWidth[k], 300);
    h.setCaption(heads[k]);
    h.setVisible(true);
  }
  waHead[6].setAlignment(plat::Align::Right);
  for (plat::Label* h : {&WA18, &wa11, &wa14, &wa19}) h->setContainer(&fm51);
  // The four heads over the typed columns are separate labels because setTypeCaptions rewrites
  // them per type: WA18 for quantity, wa11 for price, wa14 for the other amount and wa19 for VAT.
  WA18.move(kQuantity, 60, kPrice - kQuantity - 90, 300);
  wa11.move(kPrice, 60, kOther - kPrice - 90, 300);
  wa14.move(kOther, 60, kVat - kOther - 90, 300);
  wa19.move(kVat, 60, kAmount - kVat - 90, 300);
  for (int r = 1; r <= 5; ++r) {
    // Rows are 420 apart. Row 1 starts at 400 and row 5 at 2080, which ends at 2410, above the
    // totals line at 2560.
    const int top = 400 + (r - 1) * 420;
    struct LabelCol { plat::ControlArray<plat::Label>* array; int left, width; };
    // These columns only display values: line number, name, model, unit and line amount.
    for (const LabelCol& c : {LabelCol{&wa1, 60, 420}, LabelCol{&wa3, kName, kModel - kName - 90},
                              LabelCol{&wa4, kModel, kUnit - kModel - 90}, LabelCol{&wa5, kUnit, kQuantity - kUnit - 90},
                              LabelCol{&wa8, kAmount, kBar - kAmount - 90}}) {
      plat::Label& l = c.array->load(r);
      l.setContainer(&fm51);
      l.move(c.left, top, c.width, 330);
      l.setVisible(true);
    }
    wa8[r].setAlignment(plat::Align::Right);
    struct BoxCol { plat::ControlArray<plat::TextBox>* array; int left, right; };
    // These are the typed columns: wa6 for quantity, wa7 for price, wa9 for the other amount and
    // wa2 for VAT. Each box spans from its own edge to the next edge less 90.
    for (const BoxCol& c : {BoxCol{&wa6, kQuantity, kPrice}, BoxCol{&wa7, kPrice, kOther},
                            BoxCol{&wa9, kOther, kVat}, BoxCol{&wa2, kVat, kAmount}}) {
      plat::TextBox& t = c.array->load(r);
      t.setContainer(&fm51);
      t.move(c.left, top, c.right - c.left - 90, 330);
      t.setBackColor(plat::kWhite);
      t.setToolTipText("回车确认");
      t.setVisible(true);
    }
    // The code and pick boxes are created at run time and stored in zero-based vectors, while the
    // control arrays above use the row number itself.
    auto& code = waCode[static_cast<size_t>(r - 1)];
    code = std::make_unique<plat::TextBox>(*this, "wa2" + std::to_string(r), std::string());
    code->setContainer(&fm51);
    code->move(540, top, 960, 330);
    code->setBackColor(plat::kWhite);
    code->setToolTipText("回车确认");
    auto& pick = waPick[static_cast<size_t>(r - 1)];
    // The pick box looks like a grey button. Its click goes to waPick_Click with the row, and
    // wireDocuments recolours it while the mouse button is held down.
    pick = std::make_unique<plat::TextBox>(*this, "wa3" + std::to_string(r), std::string("--- "));
    pick->setContainer(&fm51);
    pick->move(1500, top, 440, 330);
    pick->setOpensList(true);
    pick->setBackColor(plat::kLightGrey);
  }
  lbTotal.setContainer(&fm51);
  lbTotal.move(60, 2560, 2400, 300);
  for (plat::Label* t : {&wa10, &wa17, &wa29}) t->setContainer(&fm51);
  wa17.move(kOther, 2560, kVat - kOther - 90, 300);
  wa29.move(kVat, 2560, kAmount - kVat - 90, 300);
  wa10.move(kAmount, 2560, kBar - kAmount - 90, 300);
  for (plat::Label* t : {&wa10, &wa17, &wa29}) t->setAlignment(plat::Align::Right);
  gd5.setContainer(&fm51);
  // The scroll bar is 2090 high, spanning the five rows from 400 to about 2490.
  gd5.move(kBar, 400, 240, 2090);
  setRowPaging(gd5, static_cast<int>(waCode.size()));
  // The range starts at 1 to 5. wh4_LostFocus widens the maximum to kMaxLines when line entry
  // starts, and loadOpenedDocument sets the range to 5 up to the larger of the line count and 5.
  gd5.setMin(1);
  gd5.setMax(5);
  gd5.setValue(1);
  wa72.move(6000, 6100, 2000, 330);
  Li8.move(600, 3200, 3600, 2400);
  // The four buttons are save (ah1), refresh (ah2), delete (ah3) and leave (ah4).
  ah1.move(1200, 6600, 1000, 420);
  ah2.move(2400, 6600, 1000, 420);
  ah3.move(3600, 6600, 1000, 420);
  ah4.move(4800, 6600, 1000, 420);
  lbDocs.move(100, 100, 1400, 300);
  lbDocs2.move(100, 400, 1400, 300);
  lbDocs3.move(100, 700, 1400, 300);
  Li7.move(100, 1000, 1400, 5400);
}

void Qor14::wireDocuments() {
  // key turns a member handler into the callback a control stores. rowKey does the same for
  // control arrays, which also pass the row index.
  auto key = [this](void (Qor14::*h)(int&, int)) { return [this, h](int& k, int s) { (this->*h)(k, s); }; };
  auto rowKey = [this](void (Qor14::*h)(int, int&, int)) {
    return [this, h](int r, int& k, int s) { (this->*h)(r, k, s); };
  };
  wh1.Click = [this] { wh1_Click(); };
  ww1.Click = [this] { ww1_Click(); };
  wh1.KeyDown = key(&Qor14::wh1_KeyDown);
  wh10.KeyDown = key(&Qor14::wh10_KeyDown);
  wh10.LostFocus = [this] { wh10_LostFocus(); };
  wh3.KeyDown = key(&Qor14::wh3_KeyDown);
  wh3.LostFocus = [this] { wh3_LostFocus(); };
  wh4.KeyDown = key(&Qor14::wh4_KeyDown);
  wh4.LostFocus = [this] { wh4_LostFocus(); };
  wh5.KeyDown = key(&Qor14::wh5_KeyDown);
  wh5.LostFocus = [this] { wh5_LostFocus(); };
  wh6.Click = [this] { wh6_Click(); };
  ww2.Click = [this] { ww2_Click(); };
  wh6.KeyDown = key(&Qor14::wh6_KeyDown);
  wh7.KeyDown = key(&Qor14::wh7_KeyDown);
  wh7.LostFocus = [this] { wh7_LostFocus(); };
  // The arrow and page keys move through the types and the documents; a click or
  // Enter takes a type or opens a document.
  for (plat::ListBox* l : {&Li2, &Li3, &Li4, &Li7}) l->setChooseOnEnter(true);
  Li2.Click = [this] { Li2_Click(); };
  Li2.KeyDown = key(&Qor14::Li2_KeyDown);
  Li3.Click = [this] { Li3_Click(); };
  Li3.KeyDown = key(&Qor14::Li3_KeyDown);
  Li4.Click = [this] { Li4_Click(); };
  Li4.KeyDown = key(&Qor14::Li4_KeyDown);
  Li7.Click = [this] { Li7_Click(); };
  Li8.DblClick = [this] { Li8_DblClick(); };
  Li8.KeyDown = key(&Qor14::Li8_KeyDown);
  // When focus leaves any of these pop-up lists, the list hides, so it never stays open behind the
  // boxes. Li7 is left out because it is the permanent saved-document list.
  for (plat::ListBox* l : {&Li2, &Li3, &Li4, &Li8}) l->LostFocus = [l] { l->setVisible(false); };
  for (int r = 1; r <= 5; ++r) {
    plat::TextBox& code = *waCode[static_cast<size_t>(r - 1)];
    // r is captured by value, so each row's code box reports its own row to the shared handler.
    code.KeyDown = [this, r](int& k, int s) { waCode_KeyDown(r, k, s); };
    code.LostFocus = [this, r] { waCode_LostFocus(r); };
    plat::TextBox& pick = *waPick[static_cast<size_t>(r - 1)];
    pick.Click = [this, r] { waPick_Click(r); };
    // While the mouse button is down, the box shows a pressed colour. Releasing it restores the
    // light grey set in layOutDocuments.
    pick.MouseDown = [&pick](int, int, double, double) { pick.setBackColor(plat::rgb(0, 128, 128)); };
    pick.MouseUp = [&pick](int, int, double, double) { pick.setBackColor(plat::kLightGrey); };
  }
  wa6.KeyDown = rowKey(&Qor14::wa6_KeyDown);
  wa7.KeyDown = rowKey(&Qor14::wa7_KeyDown);
  wa9.KeyDown = rowKey(&Qor14::wa9_KeyDown);
  wa2.KeyDown = rowKey(&Qor14::wa2_KeyDown);
  // The control arrays pass the row index of the box that lost focus.
  wa6.LostFocus = [this](int r) { wa6_LostFocus(r); };
  wa7.LostFocus = [this](int r) { wa7_LostFocus(r); };
  wa9.LostFocus = [this](int r) { wa9_LostFocus(r); };
  wa2.LostFocus = [this](int r) { wa2_LostFocus(r); };
  wa72.Click = [this] { wa72_Click(); };
  gd5.Change = [this] { gd5_Change(); };
  ah1.Click = [this] { ah1_Click(); };
  ah2.Click = [this] { ah2_Click(); };
  ah3.Click = [this] { ah3_Click(); };
  ah4.Click = [this] { ah4_Click(); };
}

// ---- set-up of command 631 ----

void Qor14::setUpDocuments() {
  plat::FileTable& f = m_.files;
  fm5.setVisible(true);
  Fm6.setVisible(true);
  // A new document starts in the period's month (0) with a blank remark, whatever the
  // last opened document or processing run left.
  documents = {};
  editingExisting = 0;
  documentLinesBlanked = 0;
  wh9.setCaption(std::to_string(m_.inventoryYear));
  wh10.setText(std::to_string(m_.inventoryMonth));
  wa15.setCaption(m_.companyName);
  lineGridRow = 0;
  currentLineNumber = 0;
  // Departments are numbered from 1. List entry p therefore corresponds to issuingDepts[p + 1],
  // which pickDepartment relies on. Each CHB record j carries both an issuing and a selling
  // department, read by the two loops.
  for (int j = 1; j < m_.nextIssuingDepartment; ++j) {
    const ChbRecord r = f.get<ChbRecord>(kFileCHB, j);
    issuingDepts[j].number = r.issuingDeptNumber;
    issuingDepts[j].name = r.issuingDeptName;
    // The list shows only the first six characters of a name; wh6 later shows the full name.
    Li4.addItem(plat::left(r.issuingDeptName, 6));
  }
  for (int j = 1; j < m_.nextSellingDepartment; ++j) {
    const ChbRecord r = f.get<ChbRecord>(kFileCHB, j);
    sellingDepts[j].number = r.sellingDeptNumber;
    sellingDepts[j].name = r.sellingDeptName;
    Li3.addItem(plat::left(r.sellingDeptName, 6));
  }
  WorkList<std::int16_t> order;
  // order[i] is the CHM record to list in place i, as built by soundLink from the stored order
  // links. A zero entry lists nothing.
  for (int i = 1; i < m_.nextItemRecord; ++i)
    order[i] = soundLink(f.get<ChmRecord>(kFileCHM, i).orderLink, m_.nextItemRecord - 1);
  // nextWorkEntry is the next free slot, so the item entries run from 1 to nextWorkEntry - 1, and
  // Li8 entry e - 1 matches work entry e.
  documents.nextWorkEntry = 1;
  for (int i = 1; i < m_.nextItemRecord; ++i) {
    if (order[i] == 0) continue;
    const ChmRecord item = f.get<ChmRecord>(kFileCHM, order[i]);
    // An item deleted in a catalogue visit the program never left is no choice.
    if (plat::trim(item.itemCode).empty()) continue;
    documents.workText1[documents.nextWorkEntry] = item.itemCode;
    documents.workText3[documents.nextWorkEntry] = item.itemName;
    documents.workText4[documents.nextWorkEntry] = item.model;
    // The CHM record number is kept so that loadOpenedDocument can fetch the name, model and unit
    // of an opened line's item.
    documents.workNumber1[documents.nextWorkEntry] = order[i];
    ++documents.nextWorkEntry;
  }
  entryStep = 0;
  for (int e = 1; e < documents.nextWorkEntry; ++e)
    Li8.addItem(plat::trim(documents.workText1[e]) + " " + plat::left(documents.workText3[e], 6) + " " + documents.workText4[e]);
  documentNumber.clear();
  int n = 1;
  // A new document begins wherever a line's trimmed number differs from the previous line's, so
  // each document is a run of consecutive records, and workNumber2 holds the run's first record.
  // For example, numbers A, A, B, A give three entries: A at 1, B at 3 and A at 4.
  for (int i = 1; i < m_.nextDocumentLineRecord; ++i) {
    const ChdRecord line = f.get<ChdRecord>(kFileCHD, i);
    // A line deleted in a visit that never got to its exit (the program was stopped)
    // is still counted, blank: it names no document, and this exit compacts it. An
    // earlier month is only looked at.
    if (plat::trim(line.itemCode).empty()) {
      // The flag only marks that blank lines exist. ah4_Click compacts the file on leaving, and it
      // does so only when the month is not in history mode.
      if (m_.inventoryHistoryMode != -1) documentLinesBlanked = -1;
      continue;
    }
    if (plat::trim(line.documentNumber) != documentNumber) {
      documents.workText2[n] = line.documentNumber;
      documents.workNumber2[n] = static_cast<std::int16_t>(i);
      ++n;
      documentNumber = plat::trim(line.documentNumber);
    }
  }
  documents.nextDocumentEntry = static_cast<std::int16_t>(n);
  // In the order of the stored six-byte numbers; documents under the same number keep
  // the order of their lines. Each number is converted once, not at every comparison.
  struct Listed {
    std::string key, number;
    std::int16_t firstLine;
  };
  std::vector<Listed> listed;
  listed.reserve(static_cast<size_t>(n - 1));
  for (int j = 1; j < n; ++j)
    listed.push_back({plat::toField(documents.workText2[j], 6), documents.workText2[j], documents.workNumber2[j]});
  // stable_sort keeps documents that share a number in the order their lines were found.
  std::stable_sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) { return a.key < b.key; });
  for (int j = 1; j < n; ++j) {
    documents.workText2[j] = std::move(listed[static_cast<size_t>(j - 1)].number);
    documents.workNumber2[j] = listed[static_cast<size_t>(j - 1)].firstLine;
  }
  // Li7 index p matches document entry p + 1. Li7_Click, ah3_Click and the duplicate checks in
  // wh4_LostFocus all depend on this match.
  for (int j = 1; j < documents.nextDocumentEntry; ++j) Li7.addItem(plat::trim(documents.workText2[j]));
  // The number was the scan's temporary; a new document starts without one.
  documentNumber.clear();
}

// ---- type captions and the department box ----

void Qor14::clearTypeCaptions() {
  // Some labels are cleared to empty text and the others to a single space; setTypeCaptions then
  // fills in only what the type defines.
  for (plat::Label* l : {&wa11, &wa36, &wa37, &wa38, &wa14, &wa16}) l->setCaption("");
  for (plat::Label* l : {&WA18, &wa19, &wa30}) l->setCaption(" ");
}

void Qor14::setTypeCaptions(int type, bool opened) {
  // type must be from 1 to 11. setUpDocumentType guarantees this by accepting only list indices 0
  // to 10, and loadOpenedDocument by checking the range first.
  const TypeCaptions& c = kCaptions[type - 1];
  auto set = [](plat::Label& l, const char* t) {
    if (t) l.setCaption(t);
  };
  set(wa36, c.title);
  set(wa37, c.rule);
  set(wa38, c.rule);
  set(wa11, c.price);
  set(WA18, c.quantity);
  set(wa14, c.other);
  set(wa19, c.vat);
  // clearTypeCaptions has already emptied wa16, so an opened document of type 3 shows no note.
  if (!(opened && type == 3)) set(wa16, c.note);
  if (type == 1) wa30.setCaption("注：计入成本的税金，由“其他采购费用”项输入。");
  // The department box appears only when the matching department list has at least one entry, that
  // is, when its next-number is above 1.
  const bool selling = (type == 4 || type == 5) && m_.nextSellingDepartment > 1;
  const bool issuing = (type == 6 || type == 7) && m_.nextIssuingDepartment > 1;
  if (selling || issuing) {
    showDepartmentBox(true);
    wa12.setCaption(opened && type == 7 ? "领料单位" : c.department);
  }
}

void Qor14::showDepartmentBox(bool show) {
  for (plat::Control* c : std::initializer_list<plat::Control*>{&wa12, &wh6, &ww2}) c->setVisible(show);
}

// Runs when a type is clicked in Li2. The department and its box are reset first because the new
// type may take none. With no entry chosen, the method only closes the list and moves on to the
// day box.
void Qor14::setUpDocumentType() {
  clearTypeCaptions();
  departmentNumber = 0;
  showDepartmentBox(false);
  const int p = Li2.listIndex();
  if (p >= 0 && p < 11) {
    documentType = static_cast<std::int16_t>(p + 1);
    wh1.setText(Li2.list(p));
    wh6.setText("");
    setTypeCaptions(documentType, false);
  }
  Li2.setVisible(false);
  wh3.setFocus();
}

// ---- header ----

void Qor14::wh1_Click() {
  // The type cannot change while a stored document is open or once line entry has begun (entryStep
  // is not 0).
  if (editingExisting == -1 || entryStep != 0) return;
  popUpReturn.remember(*this, &wh1);
  Li2.setVisible(true);
  Li2.setFocus();
}

void Qor14::ww1_Click() { wh1_Click(); }

void Qor14::wh1_KeyDown(int& keyCode, int) {
  if (!isEnter(keyCode) || editingExisting == -1 || entryStep != 0) return;
  // Enter moves on to the day if a type has been chosen, and otherwise opens the type list.
  if (documentType != 0)
    wh3.setFocus();
  else
    wh1_Click();
}

void Qor14::wh10_KeyDown(int& keyCode, int) {
  if (isEnter(keyCode)) wh3.setFocus();
}

void Qor14::wh10_LostFocus() {
  const auto m = typedWhole(wh10.text());
  // Only the period's month or the month before it is accepted. With period month 5, a typed 4 or
  // 5 is kept, while 3, 6 or non-numeric text resets the box to 5.
  if (!m || *m < m_.inventoryMonth - 1 || *m > m_.inventoryMonth) {
    wh10.setText(std::to_string(m_.inventoryMonth));
    documents.documentMonth = m_.inventoryMonth;
  } else {
    documents.documentMonth = *m;
  }
}

void Qor14::wh3_KeyDown(int& keyCode, int) {
  wa16.setCaption("");
  if (isEnter(keyCode)) wh4.setFocus();
}

void Qor14::wh3_LostFocus() {
  const auto d = typedWhole(wh3.text());
  // Any day from 1 to 31 is accepted, without regard to the month. An invalid entry sets
  // documentDay to 0, which stops wh4_LostFocus from accepting a number.
  if (!d || *d < 1 || *d > 31) {
    wh3.setText("");
    documentDay = 0;
    return;
  }
  documentDay = *d;
  // On an opened document, a changed day does not move the focus to the number box.
  if (editingExisting != -1) {
    wa16.setCaption("");
    wh4.setFocus();
  }
}

void Qor14::wh4_KeyDown(int& keyCode, int) {
  wa16.setCaption("");
  if (!isEnter(keyCode)) return;
  // On an opened document, Enter in the number box goes straight to the save button, because there
  // are no handler or department steps.
  if (editingExisting == -1)
    ah1.setFocus();
  else
    wh5.setFocus();
}

void Qor14::wh4_LostFocus() {
  wa16.setCaption("");
  documentNumber = plat::trim(wh4.text());
  if (!documentNumber.empty()) {
    // Cut to six columns and right-aligned in them by what the cut number takes.
    documentNumber = plat::leftColumns(documentNumber, 6);
    wh4.setText(documentNumber);
    const size_t width = plat::len(documentNumber) + plat::doubleByteCount(documentNumber);
    if (width < 6) documentNumber = plat::spaces(6 - width) + documentNumber;
  }
  // The type and the day must both be set before a number is taken. The message names whichever is
  // missing, and the focus goes back to that box.
  if (documentType == 0) {
    wa16.setCaption("未确定单据类别");
    wh1.setFocus();
    return;
  }
  if (documentDay == 0) {
    wa16.setCaption("未输入日期");
    wh3.setFocus();
    return;
  }
  const std::string trimmed = plat::trim(documentNumber);
  // For an opened document, the check skips the document's own list entry. On a clash, the number
  // reverts to the one the document was opened with.
  if (editingExisting == -1) {
    if (trimmed.empty()) return;
    for (int j = 1; j < documents.nextDocumentEntry; ++j) {
      if (j == openedListIndex + 1) continue;
      if (documents.workText2[j] == documentNumber) {
        documentNumber = openedDocumentNumber;
        wh4.setText(plat::trim(documentNumber));
        wa16.setCaption("已有此单据号");
        break;
      }
    }
    return;
  }
  // For a new document, a number already listed is refused and cleared, and the focus stays in the
  // number box.
  if (!trimmed.empty()) {
    for (int j = 1; j < documents.nextDocumentEntry; ++j) {
      if (documents.workText2[j] == documentNumber) {
        documentNumber.clear();
        wh4.setText("");
        wa16.setCaption("已有此单据号");
        wh4.setFocus();
        break;
      }
    }
  }
  // The first accepted number starts line entry, once per document because currentLineNumber is
  // still 0. The grid range widens to kMaxLines and entryStep becomes 1.
  if (!plat::trim(documentNumber).empty() && currentLineNumber == 0) {
    lineGridRow = 1;
    currentLineNumber = 1;
    gd5.setMax(kMaxLines);
    gd5.setMin(1);
    gd5.setValue(1);
    entryStep = 1;
    wh5.setFocus();
  }
}

void Qor14::wh5_KeyDown(int& keyCode, int) {
  if (!isEnter(keyCode)) return;
  // Enter does not move the focus itself; wh5_LostFocus decides where entry continues.
  wh5.setEnabled(false);
  wh5.setEnabled(true);
}

void Qor14::wh5_LostFocus() {
  // The handler is kept even for an opened document, so a change to it is saved.
  documentHandler = plat::trim(wh5.text());
  if (editingExisting == -1) return;
  if (entryStep != 1) {
    // Without a type or a day the number box has already sent the focus to the
    // missing box; going back to the number would take it away from there.
    if (documentType != 0 && documentDay != 0) wh4.setFocus();
    return;
  }
  plat::ListBox* list = nullptr;
  int count = 0;
  // Types 4 and 5 take a selling department and types 6 and 7 an issuing one. A count of at least
  // 2 means the list has at least one department.
  if (documentType == 4 || documentType == 5) {
    list = &Li3;
    count = m_.nextSellingDepartment;
  } else if (documentType == 6 || documentType == 7) {
    list = &Li4;
    count = m_.nextIssuingDepartment;
  }
  if (list && count >= 2) {
    // If a department is already chosen, the focus goes to its box. Otherwise the list opens so
    // that one can be chosen before the lines.
    if (departmentNumber != 0) {
      wh6.setFocus();
    } else {
      popUpReturn.remember(wh5, &wh6);
      list->setVisible(true);
      list->setFocus();
    }
    return;
  }
  // Types without a department go straight to the first line: its number is shown and the awaited
  // cell takes the focus.
  wa1[lineGridRow].setCaption(std::to_string(currentLineNumber));
  focusAwaitedCell();
}

// The department chosen stays while its list is open: a choice replaces it, Esc
// leaves it as it was.
void Qor14::wh6_Click() {
  popUpReturn.remember(*this, &wh6);
  // The list opens only if it has entries, and only the list that matches the type.
  if ((documentType == 4 || documentType == 5) && Li3.listCount() > 0) {
    Li3.setVisible(true);
    Li3.setFocus();
  } else if ((documentType == 6 || documentType == 7) && Li4.listCount() > 0) {
    Li4.setVisible(true);
    Li4.setFocus();
  }
}

void Qor14::ww2_Click() { wh6_Click(); }

void Qor14::wh6_KeyDown(int& keyCode, int) {
  // The erasing keys take the department away; the box takes no other typing.
  if (keyCode == plat::kKeyDelete || keyCode == plat::kKeyBack) {
    departmentNumber = 0;
    wh6.setText("");
  }
  if (isEnter(keyCode)) wh6_Click();
}

void Qor14::wh7_KeyDown(int& keyCode, int) {
  if (isEnter(keyCode)) ah1.setFocus();
}

void Qor14::wh7_LostFocus() { documents.workString = plat::trim(wh7.text()); }

// ---- lists ----

void Qor14::Li2_Click() {
  // The type list takes a choice only for a new document whose lines have not started, the same
  // rule that wh1_Click applies.
  if (editingExisting != -1 && entryStep == 0) setUpDocumentType();
}

void Qor14::Li2_KeyDown(int& keyCode, int) { popUpReturn.closeOnLeave(Li2, keyCode); }

// The arrow and page keys move the choice only; a click or Enter takes it.
void Qor14::pickDepartment(plat::ListBox& list, WorkList<DepartmentEntry>& departments) {
  const int p = list.listIndex();
  if (p < 0) return;
  // List index p names departments[p + 1], the numbering that setUpDocuments fills.
  departmentNumber = departments[p + 1].number;
  wh6.setText(departments[p + 1].name);
  closeDepartmentList(list, true);
}

void Qor14::closeDepartmentList(plat::ListBox& list, bool chosen) {
  // During new-document entry (step 1), settling the department, whether chosen or not, starts the
  // current line.
  if (editingExisting != -1 && entryStep == 1) {
    wa1[lineGridRow].setCaption(std::to_string(currentLineNumber));
    focusAwaitedCell();
  }
  popUpReturn.closeByChoice(list, chosen);
}

void Qor14::Li3_Click() {
  if (documentType == 4 || documentType == 5) pickDepartment(Li3, sellingDepts);
}

// Enter on an empty list closes it; on an entry it chooses as a click does.
void Qor14::Li3_KeyDown(int& keyCode, int) {
  // closeOnLeave returns true when it has dealt with the key itself. Enter on an empty list then
  // closes it without a choice, so line entry can still begin.
  if (popUpReturn.closeOnLeave(Li3, keyCode) || !isEnter(keyCode) || (documentType != 4 && documentType != 5)) return;
  if (Li3.listCount() == 0) closeDepartmentList(Li3, false);
}

void Qor14::Li4_Click() {
  if (documentType == 6 || documentType == 7) pickDepartment(Li4, issuingDepts);
}

void Qor14::Li4_KeyDown(int& keyCode, int) {
  if (popUpReturn.closeOnLeave(Li4, keyCode) || !isEnter(keyCode) || (documentType != 6 && documentType != 7)) return;
  if (Li4.listCount() == 0) closeDepartmentList(Li4, false);
}

void Qor14::Li7_Click() {
  // The mode is reset before the index check, so a click beyond the entries leaves the screen in
  // new-document mode.
  editingExisting = 0;
  const int p = Li7.listIndex();
  // Without a chosen entry there is no document to open.
  if (p < 0 || p + 1 >= documents.nextDocumentEntry) return;
  documentNumber = documents.workText2[p + 1];
  openedDocumentNumber = documentNumber;
  // openedFirstRecord is the CHD record where the document's run of lines begins, and the record
  // from which loading and saving work.
  openedFirstRecord = documents.workNumber2[p + 1];
  openedListIndex = static_cast<std::int16_t>(p);
  editingExisting = -1;
  loadOpenedDocument();
}

// Clears the header, the captions and all lines. It then reads consecutive CHD records from
// openedFirstRecord while they carry the same number, up to kMaxLines of them. The header fields
// are repeated in every record, so the last record read sets them.
void Qor14::loadOpenedDocument() {
  plat::FileTable& f = m_.files;
  clearTypeCaptions();
  showDepartmentBox(false);
  clearRows();
  clearLines(kMaxLines);
  for (plat::TextBox* t : {&wh1, &wh3, &wh4, &wh5, &wh6, &wh7}) t->setText("");
  documentType = documentDay = departmentNumber = 0;
  documentHandler.clear();
  documents.workString.clear();
  int j = 0;
  for (int r = openedFirstRecord; r >= 1 && r < m_.nextDocumentLineRecord && j < kMaxLines; ++r) {
    const ChdRecord stored = f.get<ChdRecord>(kFileCHD, r);
    // The stored six-byte number is compared as it is, because documentNumber was taken from the
    // work list in the same stored form.
    if (stored.documentNumber != documentNumber) break;
    ++j;
    documentType = stored.documentType;
    // A stored month of 0 is shown as the period's month.
    documents.documentMonth = stored.month == 0 ? m_.inventoryMonth : stored.month;
    documentDay = stored.day;
    departmentNumber = stored.departmentNumber;
    documentHandler = stored.handler;
    documents.workString = stored.remark;
    DocumentLine& l = documentLines[j];
    l.itemCode = stored.itemCode;
    l.quantity = stored.quantity;
    l.vatAmount = stored.vatAmount;
    l.unitPrice = stored.unitPrice;
    l.otherAmount = stored.otherAmount;
    // lineRecords[j] remembers where line j came from, so ah1_Click and ah3_Click can rewrite or
    // blank that exact record.
    documents.lineRecords[j] = static_cast<std::int16_t>(r);
    // For example, quantity 3 at price 2.5 with other 1 and VAT 0.4 gives 7.5 + 1 + 0.4 = 8.9.
    l.amount = roundToFourDecimals(l.quantity * l.unitPrice) + l.otherAmount + l.vatAmount;
    // The item is found by a linear search over the work entries. If the code is not found, the
    // name, model and unit stay as clearLines left them.
    for (int e = 1; e < documents.nextWorkEntry; ++e) {
      if (documents.workText1[e] != l.itemCode) continue;
      const ChmRecord item = f.get<ChmRecord>(kFileCHM, documents.workNumber1[e]);
      l.itemName = item.itemName;
      l.model = item.model;
      l.unit = plat::trim(item.unit);
      break;
    }
  }
  // A zero marks the end of the document's records; ah1_Click skips zero entries and ah3_Click
  // blanks only nonzero ones.
  documents.lineRecords[j + 1] = 0;
  // currentLineNumber is the next free line. For example, three lines read give 4.
  currentLineNumber = static_cast<std::int16_t>(j + 1);
  gd5.setMin(5);
  gd5.setMax(j > 5 ? j : 5);
  gd5.setValue(5);
  if (documentType >= 1 && documentType <= 11) {
    setTypeCaptions(documentType, true);
    wh1.setText(kTypeNames[documentType - 1]);
    const bool selling = documentType == 4 || documentType == 5;
    // The department name is looked up by number in the matching list. If no entry matches, the
    // box stays empty.
    if (selling || documentType == 6 || documentType == 7) {
      wh6.setText("");
      const int count = selling ? m_.nextSellingDepartment : m_.nextIssuingDepartment;
      for (int e = 1; e < count; ++e)
        if ((selling ? sellingDepts[e].number : issuingDepts[e].number) == departmentNumber)
          wh6.setText(selling ? sellingDepts[e].name : issuingDepts[e].name);
    }
  }
  wh10.setText(std::to_string(documents.documentMonth));
  wh3.setText(std::to_string(documentDay));
  wh4.setText(plat::trim(documentNumber));
  wh5.setText(documentHandler);
  wh7.setText(documents.workString);
  clearRows();
  // Grid row r shows line r, for up to the first five lines.
  for (int r = 1; r <= 5 && r <= j; ++r) paintRow(r, r);
  totalDocument();
}

// ---- buttons ----

void Qor14::writeLine(ChdRecord& r, int line) {
  // Every line record carries the whole header, which is why loadOpenedDocument can rebuild the
  // header from any line.
  r.documentType = documentType;
  r.month = documents.documentMonth;
  r.day = documentDay;
  r.setText(r.documentNumber, documentNumber);
  r.setText(r.handler, documentHandler);
  r.departmentNumber = departmentNumber;
  r.setText(r.remark, documents.workString);
  const DocumentLine& l = documentLines[line];
  r.setText(r.itemCode, l.itemCode);
  r.quantity = l.quantity;
  r.vatAmount = l.vatAmount;
  r.unitPrice = l.unitPrice;
  r.otherAmount = l.otherAmount;
}

// The record is read, blanked by blankLine and written back. It keeps its place in the file and
// stays counted until compaction.
void Qor14::blankDocumentLine(int record) {
  ChdRecord line = m_.files.get<ChdRecord>(kFileCHD, record);
  blankLine(line);
  m_.files.put(kFileCHD, record, line);
}

void Qor14::emptyScreen() {
  clearRows();
  clearLines(currentLineNumber - 1);
  for (plat::TextBox* t : {&wh1, &wh3, &wh4, &wh5, &wh6, &wh7}) t->setText("");
  for (plat::Label* l : {&wa11, &wa36, &wa37, &wa38, &wa10, &wa17, &wa29}) l->setCaption("");
  // All state returns to new-document mode, so the next entry starts with the type.
  documentType = documentDay = departmentNumber = editingExisting = lineGridRow = currentLineNumber = 0;
  entryStep = 0;
  documentHandler.clear();
  documents.workString.clear();
  documentNumber.clear();
}

// Rebuilds Li7 from the work list after an edit may have changed a number. Hiding the list while
// it is refilled avoids showing it half built.
void Qor14::refillDocumentList() {
  Li7.setVisible(false);
  Li7.clear();
  for (int j = 1; j < documents.nextDocumentEntry; ++j) Li7.addItem(plat::trim(documents.workText2[j]));
  Li7.setVisible(true);
}

bool Qor14::dayAndNumberGiven() {
  if (documentDay < 1 || documentDay > 31) {
    wh3.setFocus();
    wa16.setCaption("未输入日期！");
    return false;
  }
  if (plat::trim(documentNumber).empty()) {
    wa16.setCaption("未输入单据号.");
    wh4.setFocus();
    return false;
  }
  return true;
}

void Qor14::ah1_Click() {
  // In history mode the screen only shows documents, so nothing is saved.
  if (m_.inventoryHistoryMode == -1) return;
  plat::FileTable& f = m_.files;
  if (editingExisting != -1) {
    if (documentType == 0) {
      wa16.setCaption("未确定单据类别.");
      return;
    }
    if (!dayAndNumberGiven()) return;
    // The line count is a 16-bit number: a document that would take it past its
    // limit is refused whole, and the count and the file stay as they are.
    int inUse = 0;
    for (int line = 1; line < currentLineNumber; ++line)
      inUse += plat::trim(documentLines[line].itemCode).empty() ? 0 : 1;
    if (m_.nextDocumentLineRecord - 1 + inUse > kMaxDocumentLineRecords) {
      wa16.setCaption(kDocumentFileFull);
      return;
    }
    bool written = false;
    // Coded lines are appended at the end of the file, so one document's records stay consecutive,
    // as the run scan in setUpDocuments requires.
    for (int line = 1; line < currentLineNumber; ++line) {
      if (plat::trim(documentLines[line].itemCode).empty()) continue;
      const int rec = m_.nextDocumentLineRecord;
      // The record is read first, so any fields that writeLine does not set keep their stored
      // values.
      ChdRecord stored = f.get<ChdRecord>(kFileCHD, rec);
      writeLine(stored, line);
      stored.codeOrderLink = static_cast<std::int16_t>(rec);
      f.put(kFileCHD, rec, stored);
      // The first appended record becomes the document's start in the work list.
      if (!written) documents.workNumber2[documents.nextDocumentEntry] = static_cast<std::int16_t>(rec);
      written = true;
      ++m_.nextDocumentLineRecord;
    }
    // A document is listed only if at least one line was written, so a document with no items
    // never enters Li7.
    if (written) {
      Li7.addItem(plat::trim(documentNumber));
      documents.workText2[documents.nextDocumentEntry] = documentNumber;
      ++documents.nextDocumentEntry;
      // The new line count is stored in the period's record, and the data is marked as needing
      // processing.
      storeField(f, kFileLpfs, m_.inventoryPeriod, &LpfsRecord::nextLineRecord, m_.nextDocumentLineRecord);
      setProcessingPending();
    }
    // The type, month, day and handler are kept, so the next document of the same kind needs only
    // a number and lines.
    clearRows();
    for (plat::Label* l : {&wa10, &wa17, &wa29}) l->setCaption("");
    for (plat::TextBox* t : {&wh4, &wh6, &wh7}) t->setText("");
    clearLines(currentLineNumber - 1);
    documentNumber.clear();
    documents.workString.clear();
    departmentNumber = entryStep = lineGridRow = currentLineNumber = 0;
    wh1.setFocus();
    return;
  }
  if (app().dialogs().msgBox("是否保存修改？", plat::vbYesNo, "存货单据") != plat::vbYes) return;
  if (!dayAndNumberGiven()) return;
  // Coded lines are written over the document's stored records in order, and k counts the records
  // reused. A line whose record slot is zero is passed over.
  int k = 1;
  for (int line = 1; line < currentLineNumber; ++line) {
    if (plat::trim(documentLines[line].itemCode).empty()) continue;
    if (documents.lineRecords[k] == 0) continue;
    ChdRecord stored = f.get<ChdRecord>(kFileCHD, documents.lineRecords[k]);
    writeLine(stored, line);
    f.put(kFileCHD, documents.lineRecords[k], stored);
    ++k;
  }
  // Records left over when there are fewer coded lines are blanked. For example, 4 stored records
  // and 3 coded lines leave k at 4, so record 4 is blanked.
  for (; k < currentLineNumber; ++k)
    if (documents.lineRecords[k] != 0) blankDocumentLine(documents.lineRecords[k]);
  setProcessingPending();
  // The list entry takes the number as saved, which the number box may have changed.
  documents.workText2[openedListIndex + 1] = documentNumber;
  refillDocumentList();
  emptyScreen();
}

void Qor14::ah2_Click() {
  // Drops whatever is on screen without saving and starts a new document.
  emptyScreen();
  wa16.setCaption("");
  showDepartmentBox(false);
  wh1.setFocus();
}

void Qor14::ah3_Click() {
  if (m_.inventoryHistoryMode == -1) return;
  // Only an opened document can be deleted, after a confirmation that defaults to No.
  if (editingExisting == -1 &&
      app().dialogs().msgBox("确实要删除吗？", plat::vbYesNo + plat::vbDefaultButton2, "存货单据") ==
          plat::vbYes) {
    for (int j = 1; j < currentLineNumber; ++j)
      if (documents.lineRecords[j] != 0) blankDocumentLine(documents.lineRecords[j]);
    // The list entry is removed and the later work entries shift down one place, keeping Li7 index
    // p matched to entry p + 1.
    Li7.removeItem(openedListIndex);
    for (int j = openedListIndex + 1; j < documents.nextDocumentEntry - 1; ++j) {
      documents.workText2[j] = documents.workText2[j + 1];
      documents.workNumber2[j] = documents.workNumber2[j + 1];
    }
    --documents.nextDocumentEntry;
    setProcessingPending();
    emptyScreen();
    showDepartmentBox(false);
  }
  wh1.setFocus();
}

void Qor14::ah4_Click() {
  // Hides both frames and empties every list and work entry, so the next setUpDocuments starts
  // from nothing.
  fm5.setVisible(false);
  Fm6.setVisible(false);
  Li7.clear();
  for (int j = 1; j < documents.nextDocumentEntry; ++j) {
    documents.workText2[j].clear();
    documents.workNumber2[j] = 0;
  }
  Li8.clear();
  for (int j = 1; j < documents.nextWorkEntry; ++j) documents.workText1[j].clear(), documents.workText3[j].clear(), documents.workText4[j].clear();
  Li4.clear();
  Li3.clear();
  for (int j = 1; j < m_.nextIssuingDepartment; ++j) issuingDepts[j].number = 0, issuingDepts[j].name.clear();
  for (int j = 1; j < m_.nextSellingDepartment; ++j) sellingDepts[j].number = 0, sellingDepts[j].name.clear();
  // The line file is compacted only when setUpDocuments set documentLinesBlanked, which it does
  // when it found blanked lines outside history mode.
  if (documentLinesBlanked == -1) compactDocumentLines(m_);
  clearRows();
  wa16.setCaption("");
  clearLines(kMaxLines);
  for (plat::TextBox* t : {&wh1, &wh3, &wh4, &wh5, &wh6, &wh7}) t->setText("");
  for (plat::Label* l : {&wa10, &wa11, &wa36, &wa37, &wa38, &wa17, &wa29}) l->setCaption("");
  documentType = documentDay = departmentNumber = 0;
  documentHandler.clear();
  documents.workString.clear();
  documentNumber.clear();
  documents.nextWorkEntry = documents.nextDocumentEntry = 0;
  // Nothing is left under entry when the screen is shown again.
  editingExisting = entryStep = lineGridRow = currentLineNumber = 0;
  showDepartmentBox(false);
  // Returns to the menu after all the state above is cleared.
  backToMenu();
}
