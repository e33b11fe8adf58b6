// The inventory window: the item-category and department lists, the module
// password, the data-processing run that values the month at its weighted-average
// cost, and the month-end carry. The main menu stores the command in commandCode and
// shows the window; the activation sets up the screen of the command, or does the
// work of an action command and returns to the main window at once.
//
// The handlers live in several files by concern: qor14.cpp (controls and wiring),
// costing/qor14_activate.cpp (activation, dispatch, the processing command),
// qor14_files.cpp (the compactions of CHM and CHD and the catalogue's order links,
// which the start calls too: compaction.h),
// qor14_lists.cpp (categories and departments), qor14_password.cpp (module
// password), costing/qor14_costing.cpp (the processing run), costing/qor14_order.cpp
// (document line order) and costing/qor14_carry.cpp (month-end carry).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/module_password.h"
#include "common/password_frame.h"
#include "common/pop_up.h"
#include "data/module1.h"
#include "platform/forms/forms.h"
#include "data/work_list.h"

class Qor14 : public plat::Form {
 public:
  Qor14(plat::Application& app, Module1& m);

  // Commands this window serves.
  static constexpr std::int16_t kCategories = 611, kIssuingDepartments = 612,
                                kSellingDepartments = 613, kPassword = 614,
                                kPasswordChange = 615, kPasswordNew = 1615, kCarry = 616,
                                kCatalogue = 62, kDocuments = 631, kProcessing = 632,
                                kDetailTable = 641;

  // The most document lines a month holds: the line count is a 16-bit number.
  static constexpr int kMaxDocumentLineRecords = 32766;
  static constexpr const char* kDocumentFileFull = "本月单据分录已达上限，不能再保存。";
  // The window's width in twips; the detail table's frame (the whole window) is wider.
  static constexpr int kWindowWidth = 12000, kDetailTableWidth = 15000, kDocumentWidth = 13560;

  // The counted quantity of an item without a period-end count.
  static constexpr double kNoCount = -0.111;

  // ---- events ----
  void Form_Activate();
  // Code lists.
  void Te1_KeyDown(int& keyCode, int shift);
  void Te1_LostFocus();
  void Te2_KeyDown(int& keyCode, int shift);
  void Te2_LostFocus();
  void Te3_KeyDown(int& keyCode, int shift);
  void Te3_LostFocus();
  void Te4_KeyDown(int& keyCode, int shift);
  void Te4_LostFocus();
  void Li1_Click();
  void am1_Click();
  // Catalogue.
  void mb_Click(int row);
  void Tx1_KeyDown(int& keyCode, int shift);
  void Tx1_LostFocus();
  void Tx2_KeyDown(int& keyCode, int shift);
  void Tx2_LostFocus();
  void Tx3_KeyDown(int& keyCode, int shift);
  void Tx3_LostFocus();
  void Tx4_KeyDown(int& keyCode, int shift);
  void Tx4_LostFocus();
  void Tx5_KeyDown(int& keyCode, int shift);
  void Tx5_LostFocus();
  void Tx41_Click();
  void Li6_Click();
  void Li6_KeyDown(int& keyCode, int shift);
  void closeUnitList();
  void gd1_Change();
  void an1_Click();
  void an2_Click();
  void an3_Click();
  void an4_Click();
  void dy1_Click();
  // Detail table.
  void gd3_Change();
  void aq1_Click();
  void dy3_Click();
  // Document screen.
  void wh1_Click();
  void ww1_Click();
  void wh1_KeyDown(int& keyCode, int shift);
  void wh10_KeyDown(int& keyCode, int shift);
  void wh10_LostFocus();
  void wh3_KeyDown(int& keyCode, int shift);
  void wh3_LostFocus();
  void wh4_KeyDown(int& keyCode, int shift);
  void wh4_LostFocus();
  void wh5_KeyDown(int& keyCode, int shift);
  void wh5_LostFocus();
  void wh6_Click();
  void ww2_Click();
  void wh6_KeyDown(int& keyCode, int shift);
  void wh7_KeyDown(int& keyCode, int shift);
  void wh7_LostFocus();
  void Li2_Click();
  void Li2_KeyDown(int& keyCode, int shift);
  void Li3_Click();
  void Li3_KeyDown(int& keyCode, int shift);
  void Li4_Click();
  void Li4_KeyDown(int& keyCode, int shift);
  void Li7_Click();
  void Li8_DblClick();
  void Li8_KeyDown(int& keyCode, int shift);
  void waCode_KeyDown(int row, int& keyCode, int shift);
  void waCode_LostFocus(int row);
  void waPick_Click(int row);
  void wa6_KeyDown(int row, int& keyCode, int shift);
  void wa7_KeyDown(int row, int& keyCode, int shift);
  void wa9_KeyDown(int row, int& keyCode, int shift);
  void wa2_KeyDown(int row, int& keyCode, int shift);
  void wa6_LostFocus(int row);
  void wa7_LostFocus(int row);
  void wa9_LostFocus(int row);
  void wa2_LostFocus(int row);
  void wa72_Click();
  void gd5_Change();
  void ah1_Click();
  void ah2_Click();
  void ah3_Click();
  void ah4_Click();
  // Password frame.
  void wb29_KeyDown(int& keyCode, int shift);
  void an5_Click();
  void bq7_Click();

  // ---- public methods, called only by the window itself ----
  // The data-processing run over the open month (figures, unit costs, links, totals).
  void processOpenMonth();
  // Loads the CHB lists, processes the open month and writes the category and
  // department figures, pending from before the first change to after the last.
  void runInventoryProcessing();
  // Orders the document lines by code and by date and writes both links; the first
  // ordering of a run also clears every line's unit cost.
  void orderDocumentLines(bool clearUnitCosts);
  // Paints an item into detail-table row r.
  void paintDetailRow(int r, const ChmRecord& c);
  // Ends a full page of the printed detail table at body row `row`, starts page
  // `page` + 1 (counted in `page`) and returns the new page's first body row.
  int breakDetailTablePage(int& page, int row);
  // Starts the next page of the printed catalogue.
  // Returns the new page's first line; `page` counts the pages.
  int breakCataloguePage(int& page);
  // The month-end carry of command 616.
  void carryMonth();
  // Sets the document screen up for the type chosen in Li2.
  void setUpDocumentType();
  // Loads the document opened from Li7.
  void loadOpenedDocument();
  // Gives the focus to the cell that the line entry awaits.
  void focusAwaitedCell();
  // Totals the document on screen.
  void totalDocument();

  // ---- window-level state ----
  std::int16_t editingExisting = 0;
  std::int16_t documentLinesBlanked = 0;
  std::int16_t workCount = 0;
  // The detail table's rows: the items of workNumber2 from 1.
  std::int16_t detailRowCount = 0;
  // -1 once the old password was given on the change screen and the new one is asked.
  std::int16_t oldPasswordAccepted = 0;
  // Code lists: position i = CHB record i.
  struct CategoryEntry {
    std::int16_t number = 0;
    std::string name, firstCode, lastCode;  // the category's range of item codes
  };
  struct DepartmentEntry {
    std::int16_t number = 0;
    std::string name;
    // The month's and the prior months' settlement and cost of the department.
    double monthSettlement = 0, monthCost = 0, priorSettlement = 0, priorCost = 0;
  };
  WorkList<CategoryEntry> categories;
  WorkList<DepartmentEntry> issuingDepts, sellingDepts;
  // Writes a department entry into a CHB record's issuing or selling fields.
  static void storeDepartment(ChbRecord& r, const DepartmentEntry& d, bool issuing);
  // The document's department taken from the entry picked in a department list, which
  // then closes.
  void pickDepartment(plat::ListBox& list, WorkList<DepartmentEntry>& departments);
  // A department list closes; during the entry of a line of an opened document the
  // line's number shows again and the awaited cell takes the focus.
  void closeDepartmentList(plat::ListBox& list, bool chosen);
  WorkList<double> categoryFigure1, categoryFigure2, categoryFigure3, categoryFigure4,
      categoryFigure5, categoryFigure6, categoryFigure7;
  std::int16_t enteredNumber = 0;
  std::string enteredText, enteredFirstCode, enteredLastCode;
  // Work lists of the processing run, the orderings and the walks; no screen reads them.
  WorkList<std::string> workText1;
  WorkList<std::int16_t> workNumber1, workNumber2, workNumber3, workNumber4;

  // The catalogue screen's own working state: its set-up starts it afresh, so nothing
  // a processing run or another screen left behind reaches a box or a row.
  struct CatalogueScreen {
    // The listed items in code order.
    struct Item {
      std::string code, name, model, unit;
      double plannedPrice = 0;
      std::int16_t record = 0;  // the item's CHM record
    };
    WorkList<Item> items;
    std::int16_t nextWorkEntry = 1;
    // The item under entry: code, name, model, unit, planned price; the item opened.
    std::string workString, itemNameEntry, itemModelEntry, itemUnitEntry;
    double plannedPriceHint = 0;
    std::int16_t editedItemRecord = 0, editedItemEntry = 0;
    std::int16_t catalogueRecordsBlanked = 0;
  } catalogue;

  // The document screen's own working state, started afresh by its set-up.
  struct DocumentScreen {
    // The catalogue in code order for the pick list: code, name, model, CHM record.
    WorkList<std::string> workText1, workText3, workText4;
    WorkList<std::int16_t> workNumber1;
    std::int16_t nextWorkEntry = 1;
    // The period's documents in number order: number and first line's record.
    WorkList<std::string> workText2;
    WorkList<std::int16_t> workNumber2;
    std::int16_t nextDocumentEntry = 1;
    // Header month (0 = the period's month) and remark of the document on screen.
    std::int16_t documentMonth = 0;
    std::string workString;
    // CHD record of each line of the opened document (0 past its last line).
    WorkList<std::int16_t> lineRecords;
  } documents;

  // Document on screen: header, lines (1 to 360, room for 362) and entry state.
  static constexpr int kMaxLines = 360;
  std::int16_t documentType = 0, documentDay = 0, departmentNumber = 0;
  // Where the keys go back when Esc leaves a pop-up list.
  PopUpReturn popUpReturn;
  std::string documentNumber, documentHandler, openedDocumentNumber;
  std::int16_t openedListIndex = 0, openedFirstRecord = 0;
  struct DocumentLine {
    std::string itemCode, itemName, model, unit;
    double quantity = 0, unitPrice = 0, otherAmount = 0, vatAmount = 0;
    double amount = 0;  // quantity times unit price, plus the other and the VAT amounts
  };
  WorkList<DocumentLine> documentLines;
  std::int16_t currentLineNumber = 0, lineGridRow = 0, entryStep = 0, rowLineNumber = 0,
               pickRowOffset = 0;
  double currentPlannedPrice = 0, documentTotal = 0, workAmount1 = 0, workAmount2 = 0;

  // ---- document screen ----
  plat::Frame fm5{*this, "fm5", ""};
  plat::Frame Fm6{*this, "Fm6", ""};
  plat::Frame fm51{*this, "fm51", ""};
  plat::Label wa15{*this, "wa15", ""};
  plat::Label wa36{*this, "wa36", ""};
  plat::Label wa37{*this, "wa37", ""};
  plat::Label wa38{*this, "wa38", ""};
  plat::Label wa16{*this, "wa16", ""};
  plat::Label wa30{*this, "wa30", ""};
  plat::Label lbType{*this, "lbType", "单据类别"};
  plat::TextBox wh1{*this, "wh1", ""};
  plat::TextBox ww1{*this, "ww1", "…"};
  plat::ListBox Li2{*this, "Li2"};
  plat::Label wh9{*this, "wh9", ""};
  plat::Label lbYear{*this, "lbYear", "年"};
  plat::TextBox wh10{*this, "wh10", ""};
  plat::Label lbMonth{*this, "lbMonth", "月"};
  plat::TextBox wh3{*this, "wh3", ""};
  plat::Label lbDay{*this, "lbDay", "日"};
  plat::Label lbNumber{*this, "lbNumber", "单据号"};
  plat::TextBox wh4{*this, "wh4", ""};
  plat::Label lbHandler{*this, "lbHandler", "经手人"};
  plat::TextBox wh5{*this, "wh5", ""};
  plat::Label wa12{*this, "wa12", ""};
  plat::TextBox wh6{*this, "wh6", ""};
  plat::TextBox ww2{*this, "ww2", "┅"};
  plat::ListBox Li3{*this, "Li3"};
  plat::ListBox Li4{*this, "Li4"};
  plat::Label lbRemark{*this, "lbRemark", "备注"};
  plat::TextBox wh7{*this, "wh7", ""};
  plat::ListBox Li8{*this, "Li8"};
  plat::CommandButton ah1{*this, "ah1", "保 存"};
  plat::CommandButton ah2{*this, "ah2", "刷 新"};
  plat::CommandButton ah3{*this, "ah3", "删 除"};
  plat::CommandButton ah4{*this, "ah4", "退 出"};
  plat::Label lbDocs{*this, "lbDocs", "单据号"};
  plat::Label lbDocs2{*this, "lbDocs2", " 点击可以更正"};
  plat::Label lbDocs3{*this, "lbDocs3", " 点击可以删除"};
  plat::ListBox Li7{*this, "Li7"};
  // Line grid: column heads, five rows, the totals row.
  plat::ControlArray<plat::Label> waHead{*this, "waHead"};
  plat::Label WA18{*this, "WA18", " "};
  plat::Label wa11{*this, "wa11", ""};
  plat::Label wa14{*this, "wa14", ""};
  plat::Label wa19{*this, "wa19", " "};
  plat::ControlArray<plat::Label> wa1{*this, "wa1"}, wa3{*this, "wa3"}, wa4{*this, "wa4"},
      wa5{*this, "wa5"}, wa8{*this, "wa8"};
  plat::ControlArray<plat::TextBox> wa6{*this, "wa6"}, wa7{*this, "wa7"}, wa9{*this, "wa9"},
      wa2{*this, "wa2"};
  // The item-code boxes wa21 .. wa25 and the pick buttons wa31 .. wa35 of rows 1 to 5.
  std::array<std::unique_ptr<plat::TextBox>, 5> waCode, waPick;
  plat::Label lbTotal{*this, "lbTotal", "              合  计"};
  plat::Label wa10{*this, "wa10", ""};
  plat::Label wa17{*this, "wa17", ""};
  plat::Label wa29{*this, "wa29", ""};
  // The planned-price offer; a label, so that clicking it leaves the price cell focused.
  plat::Label wa72{*this, "wa72", ""};
  plat::ScrollBar gd5{*this, "gd5"};

  // ---- code-list frame ----
  plat::Frame fm2{*this, "fm2", ""};
  plat::Label bq4{*this, "bq4", ""};
  plat::Label bq8{*this, "bq8", ""};
  plat::Label bq9{*this, "bq9", ""};
  plat::Label bq10{*this, "bq10", ""};
  plat::Label bq11{*this, "bq11", ""};
  plat::TextBox Te1{*this, "Te1", ""};
  plat::TextBox Te2{*this, "Te2", ""};
  plat::TextBox Te3{*this, "Te3", ""};
  plat::TextBox Te4{*this, "Te4", ""};
  plat::Label bq3{*this, "bq3", ""};
  plat::Label bq12{*this, "bq12", ""};
  plat::ListBox Li1{*this, "Li1"};
  plat::Label Label43{*this, "Label43", "(点击列表项可以删除)"};
  plat::CommandButton am1{*this, "am1", "退  出"};
  // ---- catalogue frame ----
  plat::Frame fm1{*this, "fm1", ""};
  plat::Label Label1{*this, "Label1", "存货目录"};
  plat::Label la6{*this, "la6", ""};
  plat::Label La1{*this, "La1", "存货编码"};
  plat::Label La2{*this, "La2", "存货名称"};
  plat::Label La3{*this, "La3", "型号规格"};
  plat::Label La4{*this, "La4", "计量单位"};
  plat::Label Label3{*this, "Label3", "计划单价"};
  plat::TextBox Tx1{*this, "Tx1", ""};
  plat::TextBox Tx2{*this, "Tx2", ""};
  plat::TextBox Tx3{*this, "Tx3", ""};
  plat::TextBox Tx4{*this, "Tx4", ""};
  plat::TextBox Tx5{*this, "Tx5", ""};
  plat::TextBox Tx41{*this, "Tx41", "┄"};
  plat::ListBox Li6{*this, "Li6"};
  plat::CommandButton an1{*this, "an1", "保 存"};
  plat::CommandButton an4{*this, "an4", "刷 新"};
  plat::CommandButton an2{*this, "an2", "删 除"};
  plat::CommandButton an3{*this, "an3", "退 出"};
  plat::Frame Frame1{*this, "Frame1", ""};
  plat::Label Label35{*this, "Label35", "(点击列表中存货编码，可以修改或删除)"};
  plat::ControlArray<plat::Label> mq2{*this, "mq2"}, mq3{*this, "mq3"}, mq4{*this, "mq4"}, mq5{*this, "mq5"};
  plat::ScrollBar gd1{*this, "gd1"};
  plat::CommandButton dy1{*this, "dy1", " 打印目录表"};
  // The code labels of screen rows 1 to 12 (mb1 .. mb12).
  std::array<std::unique_ptr<plat::Label>, 12> mb;
  // ---- detail table frame ----
  plat::Frame fm3{*this, "fm3", ""};
  plat::Label Label40{*this, "Label40", "存货进销存明细表"};
  plat::Label wq14{*this, "wq14", ""};
  plat::Label wq15{*this, "wq15", ""};
  plat::Label Label36{*this, "Label36", "年"};
  plat::Label wq16{*this, "wq16", ""};
  plat::Label Label38{*this, "Label38", "月"};
  plat::Label Label39{*this, "Label39", "单位：元"};
  plat::Frame fm31{*this, "fm31", ""};
  // Column headings of the table, left to right.
  plat::ControlArray<plat::Label> wqHead{*this, "wqHead"};
  plat::ControlArray<plat::Label> wq1{*this, "wq1"}, wq2{*this, "wq2"}, wq3{*this, "wq3"}, wq4{*this, "wq4"},
      wq5{*this, "wq5"}, wq6{*this, "wq6"}, wq7{*this, "wq7"}, wq8{*this, "wq8"}, wq9{*this, "wq9"},
      wq10{*this, "wq10"}, wq11{*this, "wq11"}, wq12{*this, "wq12"}, wq13{*this, "wq13"};
  plat::Label Label41{*this, "Label41", " 合 计 金 额"};
  plat::Label wq17{*this, "wq17", ""};
  plat::Label wq18{*this, "wq18", ""};
  plat::Label wq19{*this, "wq19", ""};
  plat::Label wq22{*this, "wq22", ""};
  plat::Label wq20{*this, "wq20", ""};
  plat::Label wq21{*this, "wq21", ""};
  plat::Label Label42{*this, "Label42", "估价入库含月初估价库存"};
  plat::Label Label37{*this, "Label37", "注:出库存货成本采用加权平均法(含估价入库)"};
  plat::ScrollBar gd3{*this, "gd3"};
  plat::CommandButton dy3{*this, "dy3", "打印明细表"};
  plat::CommandButton aq1{*this, "aq1", "退 出"};
  // ---- password frame ----
  plat::Frame fm4{*this, "fm4", ""};
  plat::Label bq2{*this, "bq2", ""};
  plat::Label bq6{*this, "bq6", ""};
  plat::TextBox wb29{*this, "wb29", ""};
  plat::Label an5{*this, "an5", "  确 定"};
  plat::Label bq7{*this, "bq7", "  退 出"};
  // ---- window ----
  plat::Label bq1{*this, "bq1", ""};
  plat::Label xs1{*this, "xs1", ""};

 private:
  void layOut();
  void setFieldLimits();
  void wire();
  void layOutDocuments();
  void wireDocuments();
  void setUpDocuments();
  // Document screen helpers.
  int rowLine(int row) const;
  void clearRows();
  void paintRow(int row, int line);
  void clearLine(int line);
  void clearLines(int last);
  void clearTypeCaptions();
  void setTypeCaptions(int type, bool opened);
  void showDepartmentBox(bool show);
  bool findItem(const std::string& code, int& entry) const;
  // Fills line `line` and grid row `row` from catalogue entry `entry`; returns its item record.
  ChmRecord takeItem(int line, int row, int entry);
  void startLine();
  void leaveCell(int column, int row);
  void readCell(int column, int row, int line);
  void lineComplete();
  void writeLine(ChdRecord& r, int line);
  // Blanks the document line in CHD record `record` as the processing run does.
  void blankDocumentLine(int record);
  // A document is saved only with its day and number: a missing one is said in wa16
  // and its box takes the focus.
  bool dayAndNumberGiven();
  void emptyScreen();
  void refillDocumentList();
  plat::TextBox& cell(int column, int row);
  void backToMenu();
  // Set-ups of the screens.
  void setUpList();
  void setUpPassword();
  ModulePassword modulePassword();
  void setUpCatalogue();
  void setUpDetailTable();
  void layOutDetailTable();
  plat::ControlArray<plat::Label>& detailColumn(int c);
  void clearDetailRows();
  int printDetailHead(int page);
  void paintCatalogue();
  void showCatalogueFromTop();
  void clearItemEntry();
  bool itemUsed(const ChmRecord& r) const;
  // Whether a document line of the month names the item (its stored 8-byte code).
  bool namedByDocumentLine(const std::string& storedCode);
  void runProcessingCommand();
  // Code lists.
  void loadList();
  std::string listLine(int i) const;
  void insertDepartment();
  void insertCategory();
  // Any change of the month's catalogue, documents or lists: the processed figures
  // are stale until the next processing run (lpfs record 2 and the program state).
  // The processing run sets it first and clears it (flag 0) last.
  void setProcessingPending(std::int16_t flag = -1);
  // The processing walks.
  void blankLine(ChdRecord& line);

  Module1& m_;
  PasswordFrame password_;
};
