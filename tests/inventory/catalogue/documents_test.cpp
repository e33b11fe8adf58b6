// The document screen (631): documents entered line by line and saved into CHD,
// stored documents opened, corrected and deleted, the compaction on leaving, and the
// refusal to change an earlier month.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/helpers.h"
#include "inventory/catalogue/qor14.h"
#include "inventory/costing/qor14_fixture.h"
#include "support/kill_points.h"
#include "support/leave_keys.h"
#include "support/no_data_file.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

class DocumentsTest : public InventoryTest {
 protected:
  std::string chd() { return path("CHD", 2009, 3); }
  Qor14& w() { return static_cast<Qor14&>(app().form("qor14")); }

  // The month 2009.3 with three items, one issuing and two selling departments, the
  // given lines, and no processing pending.
  void month(const std::vector<LineSpec>& lines) {
    startedBooks();
    writeMonth(2009, 3, {{"1", "螺丝"}, {"2", "钢板"}, {"10", "铜线"}}, lines,
               {{0, "", "", "", 1, "一车间", 5, "门市部"}, {0, "", "", "", 0, "", 7, "批发部"}}, 0, 1, 2);
    setPending(0);
  }
  void setPending(int flag) {
    plat::FileTable t;
    t.open(1, kLpfs, LpfsRecord::kLength);
    LpfsRecord r = t.get<LpfsRecord>(1, 2);
    r.latestPeriodOrPending = static_cast<std::int16_t>(flag);
    t.put(1, 2, r);
    t.closeAll();
  }
  void openScreen() {
    runUnlocked();
    menu("cd631");
    ASSERT_EQ(shown(), "qor14");
  }
  // Type (position in the type list), day and number, then the handler with Enter.
  void header(int type, const std::string& day, const std::string& number, const std::string& handler) {
    headerUpToHandler(type, day, number, handler);
    user->key("qor14.wh5", plat::kKeyReturn);
  }
  // The same, the handler typed and the keys left in its box.
  void headerUpToHandler(int type, const std::string& day, const std::string& number, const std::string& handler) {
    user->click("qor14.wh1");
    user->pick("qor14.Li2", type - 1);
    ASSERT_EQ(user->focusedRef(), "qor14.wh3");
    user->type("qor14.wh3", day);
    user->key("qor14.wh3", plat::kKeyReturn);
    ASSERT_EQ(user->focusedRef(), "qor14.wh4");
    user->type("qor14.wh4", number);
    user->key("qor14.wh4", plat::kKeyReturn);
    ASSERT_EQ(user->focusedRef(), "qor14.wh5");
    user->type("qor14.wh5", handler);
  }
  // A line: the code into the awaited code box, then each cell with Enter.
  void line(int row, const std::string& code, const std::vector<std::string>& cells) {
    const std::string box = "qor14.wa2" + std::to_string(row);
    ASSERT_EQ(user->focusedRef(), box);
    user->type(box, code);
    user->key(box, plat::kKeyReturn);
    const char* columns[] = {"wa6", "wa7", "wa9", "wa2"};
    for (size_t k = 0; k < cells.size(); ++k) {
      const std::string ref = std::string("qor14.") + columns[k] + "(" + std::to_string(row) + ")";
      ASSERT_EQ(user->focusedRef(), ref) << code << " cell " << k;
      user->retype(ref, cells[k]);
      user->key(ref, plat::kKeyReturn);
    }
  }
  static ChdRecord stored(int type, int month, int day, const std::string& number, const std::string& handler,
                          int department, const std::string& code, double quantity, double price, double other,
                          double vat, int link, const std::string& remark = "") {
    ChdRecord r;
    r.documentType = static_cast<std::int16_t>(type);
    r.month = static_cast<std::int16_t>(month);
    r.day = static_cast<std::int16_t>(day);
    r.setText(r.documentNumber, number);
    r.setText(r.handler, handler);
    r.departmentNumber = static_cast<std::int16_t>(department);
    r.setText(r.itemCode, code8(code));
    r.quantity = quantity;
    r.unitPrice = price;
    r.otherAmount = other;
    r.vatAmount = vat;
    r.codeOrderLink = static_cast<std::int16_t>(link);
    r.setText(r.remark, remark);
    return r;
  }
  std::string recordBytes(int r) { return bytes(chd()).substr(static_cast<size_t>((r - 1) * 90), 90); }
  std::vector<std::string> listed() {
    auto& l = user->get<plat::ListBox>("qor14.Li7");
    std::vector<std::string> v;
    for (int i = 0; i < l.listCount(); ++i) v.push_back(l.list(i));
    return v;
  }
};

TEST_F(DocumentsTest, PurchaseReceiptIsSavedLineByLineAndMarksProcessingPending) {
  month({});
  openScreen();
  EXPECT_EQ(user->caption("qor14.wh9"), "2009");
  EXPECT_EQ(user->text("qor14.wh10"), "3");
  header(1, "5", "12", "李四");
  EXPECT_EQ(user->caption("qor14.wa36"), " 采购收货单");
  EXPECT_EQ(user->caption("qor14.wa30"), "注：计入成本的税金，由“其他采购费用”项输入。");
  EXPECT_FALSE(user->get<plat::Label>("qor14.wa12").visible());
  line(1, "1", {"10", "2.5", "1.5", "4.25"});
  EXPECT_EQ(user->caption("qor14.wa3(1)"), "螺丝" + std::string(14, ' '));
  EXPECT_EQ(user->caption("qor14.wa8(1)"), plat::alignRight("30.75", 14));
  EXPECT_EQ(user->caption("qor14.wa10"), plat::alignRight("30.75", 14));
  EXPECT_EQ(user->caption("qor14.wa29"), plat::alignRight("4.25", 11));
  EXPECT_EQ(user->caption("qor14.wa17"), plat::alignRight("1.50", 13));
  // A code not in the catalogue leaves the awaited line unstarted.
  user->type("qor14.wa22", "99");
  user->key("qor14.wa22", plat::kKeyReturn);
  EXPECT_EQ(user->caption("qor14.wa16"), "目录中未找到此编码");
  EXPECT_EQ(user->focusedRef(), "qor14.wa22");
  user->retype("qor14.wa22", "");
  line(2, "10", {"3", "-1.2", "", ""});
  EXPECT_EQ(user->text("qor14.wa7(2)"), "1.2");
  EXPECT_EQ(user->caption("qor14.wa10"), plat::alignRight("34.35", 14));
  EXPECT_EQ(user->focusedRef(), "qor14.wa23");
  user->focus("qor14.wh7");
  user->type("qor14.wh7", "备注一");
  user->key("qor14.wh7", plat::kKeyReturn);
  ASSERT_EQ(user->focusedRef(), "qor14.ah1");
  user->click("qor14.ah1");

  EXPECT_EQ(recordBytes(1), stored(1, 0, 5, "    12", "李四", 0, "1", 10, 2.5, 1.5, 4.25, 1, "备注一").encode());
  EXPECT_EQ(recordBytes(2), stored(1, 0, 5, "    12", "李四", 0, "10", 3, 1.2, 0, 0, 2, "备注一").encode());
  EXPECT_EQ(records(chd(), 90), 2);
  EXPECT_EQ(state().nextDocumentLineRecord, 3);
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 1).nextLineRecord, 3);
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 2).latestPeriodOrPending, -1);
  EXPECT_EQ(state().inventoryProcessingPending, -1);
  EXPECT_EQ(listed(), (std::vector<std::string>{"12"}));
  // Ready for the next document of the same kind.
  EXPECT_EQ(user->focusedRef(), "qor14.wh1");
  EXPECT_EQ(user->text("qor14.wh1"), "采购收货单");
  EXPECT_EQ(user->text("qor14.wh3"), "5");
  EXPECT_EQ(user->text("qor14.wh4"), "");
  EXPECT_EQ(user->text("qor14.wh7"), "");
  EXPECT_EQ(user->caption("qor14.wa10"), "");
  EXPECT_EQ(user->caption("qor14.wa3(1)"), "");
  // The same number again is refused.
  user->key("qor14.wh1", plat::kKeyReturn);
  ASSERT_EQ(user->focusedRef(), "qor14.wh3");
  user->key("qor14.wh3", plat::kKeyReturn);
  user->type("qor14.wh4", " 12 ");
  user->key("qor14.wh4", plat::kKeyReturn);
  EXPECT_EQ(user->caption("qor14.wa16"), "已有此单据号");
  EXPECT_EQ(user->text("qor14.wh4"), "");
  EXPECT_EQ(user->focusedRef(), "qor14.wh4");
}

// A document's lines take their items from the catalogue, which the document only
// reads: with CHM2009.3 replaced while the window is open by anything that is no data
// file, the first code typed is refused with the box naming it, and no document,
// line or counter is written.
TEST_F(DocumentsTest, ACatalogueThatIsNoDataFileRefusesTheDocument) {
  month({});
  endProgram();
  const auto headed = [&] {
    openScreen();
    header(1, "5", "12", "李四");
  };
  const auto linesAndSave = [&] {
    line(1, "1", {"10", "2.5", "1.5", "4.25"});
    line(2, "10", {"3", "1.2", "", ""});
    user->focus("qor14.wh7");
    user->key("qor14.wh7", plat::kKeyReturn);
    user->click("qor14.ah1");
  };
  expectRefusedWhileUnreadable(path("CHM", 2009, 3), headed, linesAndSave, killPointCase().end);
}

// The save appends the document's lines to CHD, which the program holds from the
// start: with CHD2009.3 gone while the window is open, no data file, or its look-up
// unanswered by the disk, the save is refused with the box naming it, and CHD2009.3
// is not made anew with the document's lines alone.
TEST_F(DocumentsTest, ALinesFileThatIsUnreadableRefusesTheDocument) {
  month({});
  endProgram();
  const auto typed = [&] {
    openScreen();
    header(1, "5", "12", "李四");
    line(1, "1", {"10", "2.5", "1.5", "4.25"});
    user->focus("qor14.wh7");
    user->key("qor14.wh7", plat::kKeyReturn);
  };
  expectRefusedWhileUnreadable(path("CHD", 2009, 3), typed, [&] { user->click("qor14.ah1"); }, killPointCase().end);
}

TEST_F(DocumentsTest, SaleTakesDepartmentAndPlannedPriceAndCountRefusesNegativeQuantity) {
  month({});
  {
    plat::FileTable t;
    t.open(1, path("CHM", 2009, 3), ChmRecord::kLength);
    ChmRecord r = t.get<ChmRecord>(1, 2);
    r.figure(ChmFigure::plannedPrice) = 12.5;
    t.put(1, 2, r);
    t.closeAll();
  }
  openScreen();
  header(4, "7", "X1", "王");
  EXPECT_EQ(user->caption("qor14.wa12"), "销售单位");
  ASSERT_EQ(user->focusedRef(), "qor14.Li3");
  user->pick("qor14.Li3", 1);
  EXPECT_EQ(user->text("qor14.wh6"), "批发部" + std::string(10, ' '));
  line(1, "2", {"4"});
  ASSERT_TRUE(user->get<plat::Label>("qor14.wa72").visible());
  EXPECT_EQ(user->caption("qor14.wa72"), "计划价： 12.5");
  user->click("qor14.wa72");
  EXPECT_EQ(user->text("qor14.wa7(1)"), "12.5");
  ASSERT_EQ(user->focusedRef(), "qor14.wa7(1)");
  user->key("qor14.wa7(1)", plat::kKeyReturn);
  EXPECT_FALSE(user->get<plat::Label>("qor14.wa72").visible());
  for (const char* cell : {"qor14.wa9(1)", "qor14.wa2(1)"}) {
    ASSERT_EQ(user->focusedRef(), cell);
    user->key(cell, plat::kKeyReturn);
  }
  user->click("qor14.ah1");
  EXPECT_EQ(recordBytes(1), stored(4, 0, 7, "    X1", "王", 7, "2", 4, 12.5, 0, 0, 1).encode());

  // A period-end count: only the quantity, and no negative one.
  user->click("qor14.wh1");
  user->pick("qor14.Li2", 9);
  EXPECT_EQ(user->caption("qor14.WA18"), " 盘存数量");
  user->key("qor14.wh3", plat::kKeyReturn);
  user->type("qor14.wh4", "C");
  user->key("qor14.wh4", plat::kKeyReturn);
  user->key("qor14.wh5", plat::kKeyReturn);
  line(1, "1", {"-3"});
  EXPECT_EQ(user->text("qor14.wa6(1)"), "0");
  line(2, "10", {"6"});
  user->click("qor14.ah1");
  EXPECT_EQ(recordBytes(2), stored(10, 0, 7, "     C", "王", 0, "1", 0, 0, 0, 0, 2).encode());
  EXPECT_EQ(recordBytes(3), stored(10, 0, 7, "     C", "王", 0, "10", 6, 0, 0, 0, 3).encode());
  EXPECT_EQ(state().nextDocumentLineRecord, 4);
  EXPECT_EQ(listed(), (std::vector<std::string>{"X1", "C"}));
}

// Leaving 经手人 moves the keys to the awaited cell and leaving 日 moves them to 单据号:
// after a click, neither takes them from the box clicked.
TEST_F(DocumentsTest, AClickInTheDayBoxKeepsTheKeysThereAndTheNumberStays) {
  month({});
  openScreen();
  header(1, "5", "9011", "李四");
  user->click("qor14.wh5");
  ASSERT_EQ(user->focusedRef(), "qor14.wh5");
  user->click("qor14.wh3");
  EXPECT_EQ(user->focusedRef(), "qor14.wh3");
  user->retype("qor14.wh3", "21");
  EXPECT_EQ(user->text("qor14.wh3"), "21");
  EXPECT_EQ(user->text("qor14.wh4"), "9011");
  user->key("qor14.wh3", plat::kKeyReturn);
  ASSERT_EQ(user->focusedRef(), "qor14.wh4");
  user->key("qor14.wh4", plat::kKeyReturn);
  EXPECT_EQ(user->text("qor14.wh4"), "9011");
  EXPECT_EQ(user->caption("qor14.wa16"), "");
  user->key("qor14.wh5", plat::kKeyReturn);
  line(1, "1", {"10", "2.5", "", ""});
  user->click("qor14.ah1");
  EXPECT_EQ(recordBytes(1), stored(1, 0, 21, "  9011", "李四", 0, "1", 10, 2.5, 0, 0, 1).encode());
  EXPECT_EQ(records(chd(), 90), 1);
}

TEST_F(DocumentsTest, HeaderChecksAndNumberForms) {
  month({});
  openScreen();
  // Number before a type.
  user->focus("qor14.wh4");
  user->type("qor14.wh4", "5");
  user->focus("qor14.wh5");
  EXPECT_EQ(user->caption("qor14.wa16"), "未确定单据类别");
  // A day out of range empties the box; the number then asks for the day.
  user->click("qor14.wh1");
  user->pick("qor14.Li2", 2);
  EXPECT_EQ(user->caption("qor14.wa16"), "月初红字冲销数量用“-”号");
  user->type("qor14.wh3", "32");
  user->key("qor14.wh3", plat::kKeyReturn);
  EXPECT_EQ(user->text("qor14.wh3"), "");
  user->retype("qor14.wh4", "5");
  user->key("qor14.wh4", plat::kKeyReturn);
  EXPECT_EQ(user->caption("qor14.wa16"), "未输入日期");
  // A month outside the period's month and the one before comes back as the period's.
  user->focus("qor14.wh10");
  user->retype("qor14.wh10", "1");
  user->key("qor14.wh10", plat::kKeyReturn);
  EXPECT_EQ(user->text("qor14.wh10"), "3");
  user->retype("qor14.wh10", "2");
  user->key("qor14.wh10", plat::kKeyReturn);
  ASSERT_EQ(user->focusedRef(), "qor14.wh3");
  user->type("qor14.wh3", "28");
  user->key("qor14.wh3", plat::kKeyReturn);
  // Two Chinese characters and two digits fill the 6 bytes; eight letters are cut to 6.
  user->retype("qor14.wh4", "甲乙12");
  user->key("qor14.wh4", plat::kKeyReturn);
  EXPECT_EQ(user->text("qor14.wh4"), "甲乙12");
  user->key("qor14.wh5", plat::kKeyReturn);
  line(1, "1", {"-5", "2"});
  user->click("qor14.ah1");
  EXPECT_EQ(recordBytes(1), stored(3, 2, 28, "甲乙12", "", 0, "1", -5, 2, 0, 0, 1).encode());
  user->key("qor14.wh1", plat::kKeyReturn);
  user->key("qor14.wh3", plat::kKeyReturn);
  user->type("qor14.wh4", "ABCDEFGH");
  user->key("qor14.wh4", plat::kKeyReturn);
  EXPECT_EQ(user->text("qor14.wh4"), "ABCDEF");
  // Refresh drops the document; saving without a type is refused.
  user->click("qor14.ah2");
  EXPECT_EQ(user->text("qor14.wh1"), "");
  user->click("qor14.ah1");
  EXPECT_EQ(user->caption("qor14.wa16"), "未确定单据类别.");
  EXPECT_EQ(state().nextDocumentLineRecord, 2);
}

// The number box takes what fits the 6-byte field, so a number typed the same way
// twice is the same stored number and the second document is refused. The cells read
// typed amounts with grouping commas; a number too large for an amount is taken as 0
// and its cell shows that.
TEST_F(DocumentsTest, DoubleByteNumbersAndTypedAmountsAreTakenAsStored) {
  month({});
  openScreen();
  header(1, "5", "1234中文", "一二三四五");
  EXPECT_EQ(user->text("qor14.wh4"), "1234中");
  EXPECT_EQ(user->text("qor14.wh5"), "一二三四");
  line(1, "1", {"1,000", "2.5", "1e400", "1e13"});
  EXPECT_EQ(user->text("qor14.wa9(1)"), "");
  EXPECT_EQ(user->text("qor14.wa2(1)"), "");
  user->click("qor14.ah1");
  EXPECT_EQ(recordBytes(1), stored(1, 0, 5, "1234中", "一二三四", 0, "1", 1000, 2.5, 0, 0, 1).encode());

  user->key("qor14.wh1", plat::kKeyReturn);
  user->key("qor14.wh3", plat::kKeyReturn);
  user->type("qor14.wh4", "1234中文");
  user->key("qor14.wh4", plat::kKeyReturn);
  EXPECT_EQ(user->caption("qor14.wa16"), "已有此单据号");
  EXPECT_EQ(user->text("qor14.wh4"), "");
  // A plain "1234" is a number of its own, stored with leading blanks.
  user->type("qor14.wh4", "1234");
  user->key("qor14.wh4", plat::kKeyReturn);
  EXPECT_EQ(user->focusedRef(), "qor14.wh5");
}

TEST_F(DocumentsTest, StoredDocumentsAreOpenedCorrectedDeletedAndCompactedOnLeaving) {
  month({{1, "1", 10, 2, 0, 0, 3, "7"},
         {1, "2", 4, 1, 0, 0, 3, "7"},
         {1, "10", 1, 1, 0, 0, 3, "7"},
         {6, "2", 5, 0, 0, 1, 4, "3"},
         {4, "1", 2, 9, 0, 5, 4, "12"}});
  openScreen();
  EXPECT_EQ(listed(), (std::vector<std::string>{"3", "7", "12"}));
  // Type 6 opens with its department.
  user->pick("qor14.Li7", 0);
  EXPECT_EQ(user->text("qor14.wh1"), "领料单");
  EXPECT_EQ(user->caption("qor14.wa12"), "领料单位");
  EXPECT_EQ(user->text("qor14.wh6"), "一车间" + std::string(10, ' '));
  EXPECT_EQ(user->text("qor14.wh10"), "3");
  EXPECT_EQ(user->caption("qor14.wa1(2)"), "");
  // Document 7: correct the first quantity and take the middle line out.
  user->pick("qor14.Li7", 1);
  EXPECT_EQ(user->text("qor14.wh4"), "7");
  EXPECT_EQ(user->text("qor14.wa22"), "2");
  EXPECT_EQ(user->caption("qor14.wa8(1)"), plat::alignRight("20.00", 14));
  EXPECT_EQ(user->caption("qor14.wa10"), plat::alignRight("25.00", 14));
  user->focus("qor14.wa6(1)");
  user->retype("qor14.wa6(1)", "7");
  user->key("qor14.wa6(1)", plat::kKeyReturn);
  EXPECT_EQ(user->focusedRef(), "qor14.ah1");
  EXPECT_EQ(user->caption("qor14.wa10"), plat::alignRight("19.00", 14));
  user->retype("qor14.wa22", "");
  user->key("qor14.wa22", plat::kKeyDelete);
  ASSERT_EQ(user->text("qor14.wa22"), "");
  user->key("qor14.wa22", plat::kKeyReturn);
  EXPECT_EQ(user->caption("qor14.wa3(2)"), "");
  // The month is written explicitly once the document was opened.
  user->answer(plat::vbYes);
  user->click("qor14.ah1");
  user->expectMsgBox("是否保存修改？", "存货单据");
  EXPECT_EQ(recordBytes(1), stored(1, 3, 3, "     7", "张三", 0, "1", 7, 2, 0, 0, 1).encode());
  EXPECT_EQ(recordBytes(2), stored(1, 3, 3, "     7", "张三", 0, "10", 1, 1, 0, 0, 2).encode());
  ChdRecord blanked = stored(0, 0, 0, "", "", 0, "", 0, 0, 0, 0, 3);
  blanked.setText(blanked.itemCode, "");
  EXPECT_EQ(recordBytes(3), blanked.encode());
  EXPECT_EQ(state().nextDocumentLineRecord, 6);
  EXPECT_EQ(state().inventoryProcessingPending, -1);
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 2).latestPeriodOrPending, -1);
  EXPECT_EQ(user->text("qor14.wh1"), "");

  // Delete document 3 (after No, nothing changes).
  setPending(0);
  state().inventoryProcessingPending = 0;
  user->pick("qor14.Li7", 0);
  user->answer(plat::vbNo);
  user->click("qor14.ah3");
  user->expectMsgBox("确实要删除吗？", "存货单据");
  EXPECT_EQ(record<ChdRecord>(chd(), 4).documentType, 6);
  user->pick("qor14.Li7", 0);
  user->answer(plat::vbYes);
  user->click("qor14.ah3");
  EXPECT_EQ(record<ChdRecord>(chd(), 4).documentType, 0);
  EXPECT_EQ(plat::trim(record<ChdRecord>(chd(), 4).itemCode), "");
  EXPECT_EQ(listed(), (std::vector<std::string>{"7", "12"}));
  EXPECT_EQ(state().inventoryProcessingPending, -1);
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 2).latestPeriodOrPending, -1);
  EXPECT_EQ(records(chd(), 90), 5);

  // Leaving compacts: the kept lines in their order.
  const std::string first = recordBytes(1), second = recordBytes(2), last = recordBytes(5);
  user->click("qor14.ah4");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(bytes(chd()), first + second + last + std::string(2 * 90, '\0'));
  EXPECT_EQ(state().nextDocumentLineRecord, 4);
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 1).nextLineRecord, 4);
  // The screen is built again from the compacted file.
  menu("cd631");
  EXPECT_EQ(listed(), (std::vector<std::string>{"7", "12"}));
  user->pick("qor14.Li7", 1);
  EXPECT_EQ(user->text("qor14.wh1"), "销售单");
  EXPECT_EQ(user->text("qor14.wh6"), "门市部" + std::string(10, ' '));
}

// An opened document shows its handler and remark blank-padded as stored; what a
// user types after them, after a backspace or over a selection is saved.
TEST_F(DocumentsTest, TypingIntoTheHandlerAndRemarkOfAnOpenedDocumentIsSaved) {
  month({{1, "1", 10, 2, 0, 0, 3, "7"}, {1, "2", 4, 1, 0, 0, 3, "7"}});
  openScreen();
  user->pick("qor14.Li7", 0);
  ASSERT_EQ(user->text("qor14.wh5"), "张三    ");
  user->click("qor14.wh5");
  user->key("qor14.wh5", plat::kKeyBack);
  EXPECT_EQ(user->text("qor14.wh5"), "张");
  user->type("qor14.wh5", "三丰");
  EXPECT_EQ(user->text("qor14.wh5"), "张三丰");
  user->key("qor14.wh5", plat::kKeyReturn);
  ASSERT_EQ(user->text("qor14.wh7"), std::string(16, ' '));
  user->click("qor14.wh7");
  user->type("qor14.wh7", "到货验收");
  EXPECT_EQ(user->text("qor14.wh7"), "到货验收");
  user->key("qor14.wh7", 'A', plat::kCtrl);
  user->type("qor14.wh7", "到货验收完毕");
  EXPECT_EQ(user->text("qor14.wh7"), "到货验收完毕");
  user->key("qor14.wh7", plat::kKeyReturn);
  user->answer(plat::vbYes);
  user->click("qor14.ah1");
  user->expectMsgBox("是否保存修改？", "存货单据");
  for (int r = 1; r <= 2; ++r) {
    const ChdRecord saved = record<ChdRecord>(chd(), r);
    EXPECT_EQ(plat::toField(saved.handler, 8), plat::toField("张三丰", 8)) << r;
    EXPECT_EQ(plat::toField(saved.remark, 16), plat::toField("到货验收完毕", 16)) << r;
  }
}

// The window frame's close leaves as 退出 does: back to the menu window, the deleted
// document's lines compacted away.
TEST_F(DocumentsTest, TheFrameCloseLeavesAsTheExitButtonDoes) {
  month({{1, "1", 10, 2, 0, 0, 3, "7"}, {6, "2", 5, 0, 0, 1, 4, "3"}});
  openScreen();
  const std::string kept = recordBytes(1);
  user->pick("qor14.Li7", 0);
  ASSERT_EQ(user->text("qor14.wh4"), "3");
  user->answer(plat::vbYes);
  user->click("qor14.ah3");
  user->expectMsgBox("确实要删除吗？", "存货单据");
  ASSERT_EQ(records(chd(), 90), 2);
  EXPECT_TRUE(user->close("qor14"));
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(bytes(chd()), kept + std::string(90, '\0'));
  EXPECT_EQ(state().nextDocumentLineRecord, 2);
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 1).nextLineRecord, 2);
}

TEST_F(DocumentsTest, LeavingWithoutBlankedLinesLeavesTheFileAlone) {
  month({{1, "1", 10, 2, 0, 0, 3, "7"}});
  const std::string before = bytes(chd());
  openScreen();
  user->pick("qor14.Li7", 0);
  user->click("qor14.ah2");
  user->click("qor14.ah4");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(bytes(chd()), before);
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 2).latestPeriodOrPending, 0);
}

TEST_F(DocumentsTest, EarlierMonthCanBeViewedButNotChanged) {
  month({{1, "1", 10, 2, 0, 0, 3, "7"}});
  {
    // A later period 2009.4 is the latest.
    plat::FileTable t;
    t.open(1, kLpfs, LpfsRecord::kLength);
    LpfsRecord r1 = t.get<LpfsRecord>(1, 1);
    r1.latestPeriodOrPending = 2;
    t.put(1, 1, r1);
    LpfsRecord r2 = t.get<LpfsRecord>(1, 2);
    r2.periodYear = 2009;
    r2.periodMonth = 4;
    r2.nextItemRecord = 1;
    r2.nextLineRecord = 0;
    r2.latestPeriodOrPending = -1;
    t.put(1, 2, r2);
    t.closeAll();
  }
  runUnlocked();
  ASSERT_EQ(state().inventoryMonth, 4);
  menu("cd617");
  user->answer(plat::vbNo);
  user->pick("qor2.Li2", 0);
  ASSERT_EQ(state().inventoryHistoryMode, -1);
  ASSERT_EQ(state().inventoryMonth, 3);
  const std::string before = bytes(chd());
  menu("cd631");
  ASSERT_EQ(shown(), "qor14");
  user->pick("qor14.Li7", 0);
  EXPECT_EQ(user->text("qor14.wh4"), "7");
  user->click("qor14.ah3");
  user->click("qor14.ah1");
  EXPECT_EQ(bytes(chd()), before);
  // A new document is not saved either.
  user->click("qor14.ah2");
  header(8, "9", "20", "");
  line(1, "2", {"1", "3", ""});
  user->click("qor14.ah1");
  user->click("qor14.ah4");
  EXPECT_EQ(bytes(chd()), before);
  EXPECT_EQ(state().nextDocumentLineRecord, 2);
  EXPECT_EQ(state().inventoryProcessingPending, 0);
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 2).latestPeriodOrPending, -1);
}

// Esc or Tab on the type list and on the department list closes it, takes nothing,
// and gives the keys back to the box they were in before it opened. Enter on the
// department list with none chosen takes the first, as Down and Enter do.
TEST_F(DocumentsTest, EscClosesTheTypeAndDepartmentListsAndEnterTakesTheFirst) {
  month({});
  openScreen();
  for (const int shift : {-1, 0, static_cast<int>(plat::kShift)}) {
    SCOPED_TRACE(shift < 0 ? "Esc" : shift ? "Shift+Tab" : "Tab");
    user->click("qor14.wh1");
    ASSERT_EQ(user->focusedRef(), "qor14.Li2");
    user->key("qor14.Li2", plat::kKeyDown);
    user->key("qor14.Li2", shift < 0 ? plat::kKeyEscape : plat::kKeyTab, std::max(shift, 0));
    EXPECT_FALSE(user->visible("qor14.Li2"));
    EXPECT_EQ(user->focusedRef(), "qor14.wh1");
    EXPECT_EQ(user->text("qor14.wh1"), "");
    EXPECT_EQ(w().documentType, 0);
  }

  header(4, "7", "X1", "王");
  ASSERT_EQ(user->focusedRef(), "qor14.Li3");
  user->key("qor14.Li3", plat::kKeyEscape);
  EXPECT_FALSE(user->visible("qor14.Li3"));
  EXPECT_EQ(user->focusedRef(), "qor14.wh5");
  EXPECT_EQ(user->text("qor14.wh6"), "");
  EXPECT_EQ(w().departmentNumber, 0);
  user->key("qor14.wh5", plat::kKeyReturn);
  ASSERT_EQ(user->focusedRef(), "qor14.Li3");
  user->key("qor14.Li3", plat::kKeyTab);
  EXPECT_FALSE(user->visible("qor14.Li3"));
  EXPECT_EQ(user->focusedRef(), "qor14.wh5");
  EXPECT_EQ(w().departmentNumber, 0);

  // Enter in the handler box opens the list again, with no department chosen.
  user->key("qor14.wh5", plat::kKeyReturn);
  ASSERT_EQ(user->focusedRef(), "qor14.Li3");
  ASSERT_EQ(user->get<plat::ListBox>("qor14.Li3").listIndex(), -1);
  user->key("qor14.Li3", plat::kKeyReturn);
  EXPECT_FALSE(user->visible("qor14.Li3"));
  EXPECT_EQ(user->text("qor14.wh6"), "门市部" + std::string(10, ' '));
  EXPECT_EQ(w().departmentNumber, 5);
  EXPECT_EQ(user->focusedRef(), "qor14.wa21");
}

// The department list that leaving the handler's box shows waits without the keys
// when a click takes them to another box. Whichever box gives it the keys next (Enter
// in the department's box, Tab from its arrow, Shift+Tab from the remark) has them
// back when it is left taking nothing, and no box's text changes.
TEST_F(DocumentsTest, ADepartmentListShownByLeavingTheHandlerGivesTheKeysBackToTheBoxThatLastGaveThem) {
  month({});
  openScreen();
  struct Case {
    const char* what;
    int type;  // 销售单 takes a selling department, 领料单 an issuing one
    const char* list;
    const char* giver;
    int key, shift;
  };
  const Case cases[] = {
      {"销售单, Enter in 部门", 4, "qor14.Li3", "qor14.wh6", plat::kKeyReturn, 0},
      {"销售单, Tab from the arrow", 4, "qor14.Li3", "qor14.ww2", plat::kKeyTab, 0},
      {"销售单, Shift+Tab from 备注", 4, "qor14.Li3", "qor14.wh7", plat::kKeyTab, plat::kShift},
      {"领料单, Enter in 部门", 6, "qor14.Li4", "qor14.wh6", plat::kKeyReturn, 0},
      {"领料单, Tab from the arrow", 6, "qor14.Li4", "qor14.ww2", plat::kKeyTab, 0},
      {"领料单, Shift+Tab from 备注", 6, "qor14.Li4", "qor14.wh7", plat::kKeyTab, plat::kShift},
  };
  auto texts = [&] {
    std::vector<std::string> v;
    for (const char* b : {"wh1", "wh10", "wh3", "wh4", "wh5", "wh6", "wh7"})
      v.push_back(user->text(std::string("qor14.") + b));
    return v;
  };
  for (const Case& c : cases) {
    for (const LeaveKey& leave : kLeaveKeys) {
      SCOPED_TRACE(std::string(c.what) + ", left by " + leave.what);
      user->click("qor14.ah2");
      ASSERT_FALSE(user->visible(c.list));
      headerUpToHandler(c.type, "7", "X1", "王");
      user->click("qor14.wh7");
      ASSERT_TRUE(user->visible(c.list));
      ASSERT_EQ(user->focusedRef(), "qor14.wh7");
      user->focus(c.giver);
      user->key(c.giver, c.key, c.shift);
      ASSERT_EQ(user->focusedRef(), c.list);
      const std::vector<std::string> before = texts();
      user->key(c.list, leave.key, leave.shift);
      EXPECT_FALSE(user->visible(c.list));
      EXPECT_EQ(user->focusedRef(), c.giver);
      EXPECT_EQ(texts(), before);
      EXPECT_EQ(w().departmentNumber, 0);
    }
  }
}

// The department chosen stays while its list is open, however the list is opened:
// Esc leaves it as it was, a choice replaces it, and the erasing keys take it away.
TEST_F(DocumentsTest, OpeningTheDepartmentListKeepsTheDepartmentChosen) {
  month({});
  openScreen();
  header(4, "7", "X1", "王");
  ASSERT_EQ(user->focusedRef(), "qor14.Li3");
  user->pick("qor14.Li3", 1);
  line(1, "2", {"4", "3", "", ""});
  const std::string wholesale = "批发部" + std::string(10, ' ');
  ASSERT_EQ(user->text("qor14.wh6"), wholesale);
  ASSERT_EQ(w().departmentNumber, 7);
  struct Opener {
    const char* what;
    std::function<void()> open;
    const char* box;
  };
  const Opener openers[] = {
      {"click on the box", [&] { user->click("qor14.wh6"); }, "qor14.wh6"},
      {"click on the arrow", [&] { user->click("qor14.ww2"); }, "qor14.ww2"},
      {"Enter", [&] { user->key("qor14.wh6", plat::kKeyReturn); }, "qor14.wh6"},
      {"Space", [&] { user->key("qor14.wh6", plat::kKeySpace); }, "qor14.wh6"},
      {"Space on the arrow", [&] { user->key("qor14.ww2", plat::kKeySpace); }, "qor14.ww2"},
      {"a letter, then Enter",
       [&] {
         user->type("qor14.wh6", "A");
         user->key("qor14.wh6", plat::kKeyReturn);
       },
       "qor14.wh6"},
  };
  for (const Opener& o : openers) {
    SCOPED_TRACE(o.what);
    o.open();
    ASSERT_EQ(user->focusedRef(), "qor14.Li3");
    EXPECT_EQ(user->text("qor14.wh6"), wholesale);
    EXPECT_EQ(w().departmentNumber, 7);
    user->key("qor14.Li3", plat::kKeyEscape);
    EXPECT_FALSE(user->visible("qor14.Li3"));
    EXPECT_EQ(user->focusedRef(), o.box);
    EXPECT_EQ(user->text("qor14.wh6"), wholesale);
    EXPECT_EQ(w().departmentNumber, 7);
  }
  user->click("qor14.ww2");
  user->pick("qor14.Li3", 0);
  EXPECT_EQ(user->text("qor14.wh6"), "门市部" + std::string(10, ' '));
  EXPECT_EQ(w().departmentNumber, 5);
  EXPECT_EQ(user->focusedRef(), "qor14.wa22");
  for (int erase : {plat::kKeyDelete, plat::kKeyBack}) {
    user->key("qor14.wh6", erase);
    EXPECT_EQ(user->text("qor14.wh6"), "") << erase;
    EXPECT_EQ(w().departmentNumber, 0) << erase;
    user->key("qor14.wh6", plat::kKeyReturn);
    user->pick("qor14.Li3", 1);
  }
  user->click("qor14.wh6");
  user->key("qor14.Li3", plat::kKeyEscape);
  user->click("qor14.ah1");
  EXPECT_EQ(recordBytes(1), stored(4, 0, 7, "    X1", "王", 7, "2", 4, 3, 0, 0, 1).encode());
  // Opened again, the document keeps its department through the list and Esc.
  user->pick("qor14.Li7", 0);
  EXPECT_EQ(user->text("qor14.wh6"), wholesale);
  user->click("qor14.wh6");
  user->key("qor14.Li3", plat::kKeyEscape);
  EXPECT_EQ(user->text("qor14.wh6"), wholesale);
  EXPECT_EQ(w().departmentNumber, 7);
  // Saved again: the same department, and the month written as for every document
  // opened.
  user->answer(plat::vbYes);
  user->click("qor14.ah1");
  EXPECT_EQ(recordBytes(1), stored(4, 3, 7, "    X1", "王", 7, "2", 4, 3, 0, 0, 1).encode());
}

// In a document opened again, a choice in the department list gives the keys to the
// department box, whether the box or its arrow opened the list: the next Enter opens
// the list again.
TEST_F(DocumentsTest, AChoiceOfDepartmentInAnOpenedDocumentGivesTheKeysBack) {
  month({{4, "2", 4, 3, 0, 5, 7, "X1"}});
  openScreen();
  user->pick("qor14.Li7", 0);
  ASSERT_EQ(w().departmentNumber, 5);
  struct Opener {
    const char* what;
    std::function<void()> open;
    const char* box;
    int entry;
    int number;
  };
  const Opener openers[] = {
      {"click on the box", [&] { user->click("qor14.wh6"); }, "qor14.wh6", 1, 7},
      {"click on the arrow", [&] { user->click("qor14.ww2"); }, "qor14.wh6", 0, 5},
      {"Enter", [&] { user->key("qor14.wh6", plat::kKeyReturn); }, "qor14.wh6", 1, 7},
  };
  for (const Opener& o : openers) {
    SCOPED_TRACE(o.what);
    o.open();
    ASSERT_EQ(user->focusedRef(), "qor14.Li3");
    user->pick("qor14.Li3", o.entry);
    EXPECT_FALSE(user->visible("qor14.Li3"));
    EXPECT_EQ(w().departmentNumber, o.number);
    EXPECT_EQ(user->focusedRef(), o.box);
    user->key(o.box, plat::kKeyReturn);
    EXPECT_EQ(user->focusedRef(), "qor14.Li3");
    user->key("qor14.Li3", plat::kKeyEscape);
    EXPECT_EQ(user->focusedRef(), o.box);
  }
}

TEST_F(DocumentsTest, NewDocumentAfterProcessingHasABlankRemark) {
  month({{1, "10", 1, 1, 0, 0, 3, "7"}, {1, "2", 1, 1, 0, 0, 3, "7"}});
  runUnlocked();
  user->answer(plat::vbYes);
  menu("cd632");
  ASSERT_EQ(shown(), "qor2");
  menu("cd631");
  // A sale: the department list, not the remark box, follows the handler.
  header(4, "9", "20", "");
  ASSERT_EQ(user->focusedRef(), "qor14.Li3");
  user->pick("qor14.Li3", 0);
  line(1, "2", {"1", "3", "", ""});
  user->click("qor14.ah1");
  EXPECT_EQ(recordBytes(3), stored(4, 0, 9, "    20", "", 5, "2", 1, 3, 0, 0, 3).encode());
}

TEST_F(DocumentsTest, NewDocumentAfterTheCarryIsOfThePeriodsMonth) {
  month({{1, "1", 10, 2, 0, 0, 3, "7"}});
  openScreen();
  user->pick("qor14.Li7", 0);
  EXPECT_EQ(user->text("qor14.wh10"), "3");
  user->click("qor14.ah4");
  user->answer(plat::vbYes);
  menu("cd616");
  ASSERT_EQ(state().inventoryMonth, 4);
  menu("cd631");
  EXPECT_EQ(user->text("qor14.wh10"), "4");
  header(1, "2", "1", "");
  line(1, "1", {"1", "1", ""});
  user->click("qor14.ah1");
  const std::string april = path("CHD", 2009, 4);
  EXPECT_EQ(bytes(april), stored(1, 0, 2, "     1", "", 0, "1", 1, 1, 0, 0, 1).encode());
}

TEST_F(DocumentsTest, RefusedHeaderPutsTheFocusIntoTheMissingBox) {
  month({});
  openScreen();
  // Number typed before a type: the type box takes the focus.
  user->focus("qor14.wh4");
  user->type("qor14.wh4", "5");
  user->key("qor14.wh4", plat::kKeyReturn);
  EXPECT_EQ(user->caption("qor14.wa16"), "未确定单据类别");
  EXPECT_EQ(user->focusedRef(), "qor14.wh1");
  // A type but no day: the day box takes it.
  user->click("qor14.wh1");
  user->pick("qor14.Li2", 0);
  ASSERT_EQ(user->focusedRef(), "qor14.wh3");
  user->focus("qor14.wh4");
  user->key("qor14.wh4", plat::kKeyReturn);
  EXPECT_EQ(user->caption("qor14.wa16"), "未输入日期");
  EXPECT_EQ(user->focusedRef(), "qor14.wh3");
}

TEST_F(DocumentsTest, LineCountStopsAtItsLimit) {
  month({{1, "1", 1, 1, 0, 0, 3, "7"}});
  {
    // The month already holds 32765 lines, all of document 7.
    plat::FileTable t;
    t.open(1, kLpfs, LpfsRecord::kLength);
    LpfsRecord r = t.get<LpfsRecord>(1, 1);
    r.nextLineRecord = 32766;
    t.put(1, 1, r);
    t.closeAll();
    const std::string one = bytes(chd());
    std::string all;
    for (int i = 0; i < 32765; ++i) all += one;
    ASSERT_TRUE(plat::replaceFile(chd(), all));
  }
  const std::string lpfs = bytes(kLpfs), before = bytes(chd());
  openScreen();
  // Two lines would take the count past 32767: refused in the window, nothing written.
  header(8, "9", "20", "");
  line(1, "2", {"1", "3", ""});
  line(2, "1", {"1", "3", ""});
  user->click("qor14.ah1");
  EXPECT_EQ(user->caption("qor14.wa16"), "本月单据分录已达上限，不能再保存。");
  EXPECT_EQ(state().nextDocumentLineRecord, 32766);
  EXPECT_EQ(bytes(chd()), before);
  EXPECT_EQ(bytes(kLpfs), lpfs);
  EXPECT_EQ(listed(), (std::vector<std::string>{"7"}));
  // One line still fits, as the last record of the month.
  user->click("qor14.ah2");
  header(8, "9", "21", "");
  line(1, "2", {"1", "3", ""});
  user->click("qor14.ah1");
  EXPECT_EQ(state().nextDocumentLineRecord, 32767);
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 1).nextLineRecord, 32767);
  EXPECT_EQ(records(chd(), 90), 32766);
  EXPECT_EQ(recordBytes(32766), stored(8, 0, 9, "    21", "", 0, "2", 1, 3, 0, 0, 32766).encode());
  EXPECT_EQ(listed(), (std::vector<std::string>{"7", "21"}));
  // And then nothing more.
  user->click("qor14.ah2");
  header(8, "9", "22", "");
  line(1, "1", {"1", "3", ""});
  user->click("qor14.ah1");
  EXPECT_EQ(user->caption("qor14.wa16"), "本月单据分录已达上限，不能再保存。");
  EXPECT_EQ(state().nextDocumentLineRecord, 32767);
  EXPECT_EQ(records(chd(), 90), 32766);
}

// Leaving the document screen after a document was added and another deleted
// compacts CHD and stores its count: killed at any of its writes, the month's lines
// are as before leaving or as after, never a count past the file or an empty entry.
TEST_F(DocumentsTest, LeavingAfterAnAdditionAndADeletionIsWholeAtEveryKillPoint) {
  month({{1, "1", 10, 2, 0, 0, 3, "7"}, {6, "2", 5, 0, 0, 1, 4, "3"}, {4, "1", 2, 9, 0, 5, 4, "12"}});
  KillPointCase c = killPointCase();
  c.lead = [&] {
    openScreen();
    header(1, "5", "20", "李四");
    line(1, "10", {"3", "1.2", "", ""});
    user->focus("qor14.wh7");
    user->key("qor14.wh7", plat::kKeyReturn);
    user->click("qor14.ah1");
    user->pick("qor14.Li7", 0);  // document 3
    user->answer(plat::vbYes);
    user->click("qor14.ah3");
    user->expectMsgBox("确实要删除吗？", "存货单据");
  };
  c.command = [&] {
    user->click("qor14.ah4");
    ASSERT_EQ(shown(), "qor2");
  };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 2);
  EXPECT_EQ(records(chd(), 90), 4);
  EXPECT_TRUE(blankAfter(chd(), 90, 3));
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 1).nextLineRecord, 4);
  EXPECT_EQ(record<ChdRecord>(chd(), 3).itemCode, code8("10"));
}

// A deletion is stored at once and compacted when the screen is left. Stopped in
// between, the blank lines are still counted until the next start takes them out: the
// screen opened again lists no empty document, and the files are as after a deletion
// and a plain leave.
TEST_F(DocumentsTest, ADocumentDeletedBeforeAStopIsNotListedAndTheNextStartCompactsIt) {
  month({{1, "1", 10, 2, 0, 0, 3, "7"}, {6, "2", 5, 0, 0, 1, 4, "3"}, {4, "1", 2, 9, 0, 5, 4, "12"}});
  const DataFolder after = stoppedBeforeLeaving(
      [&] {
        openScreen();
        ASSERT_EQ(listed(), (std::vector<std::string>{"3", "7", "12"}));
        user->pick("qor14.Li7", 0);
        user->answer(plat::vbYes);
        user->click("qor14.ah3");
        user->expectMsgBox("确实要删除吗？", "存货单据");
      },
      [&] { user->click("qor14.ah4"); });
  ASSERT_EQ(record<LpfsRecord>(kLpfs, 1).nextLineRecord, 4);
  ASSERT_EQ(plat::trim(record<ChdRecord>(chd(), 2).itemCode), "");
  openScreen();
  EXPECT_EQ(state().nextDocumentLineRecord, 3);
  EXPECT_EQ(listed(), (std::vector<std::string>{"7", "12"}));
  user->click("qor14.ah4");
  ASSERT_EQ(shown(), "qor2");
  endProgram();
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 1).nextLineRecord, 3);
  EXPECT_EQ(records(chd(), 90), 3);
  EXPECT_TRUE(blankAfter(chd(), 90, 2));
  EXPECT_EQ(differingFiles(dataFolder(), after), "");
}

// The type and the department show a choice made in a list, and so do their arrows'
// boxes: none takes typing, and Space or Enter on an arrow opens its list.
TEST_F(DocumentsTest, TheTypeAndDepartmentBoxesAndArrowsTakeNoTyping) {
  month({});
  openScreen();
  const std::string typeArrow = user->text("qor14.ww1");
  user->click("qor14.ww1");
  ASSERT_EQ(user->focusedRef(), "qor14.Li2");
  user->key("qor14.Li2", plat::kKeyEscape);
  ASSERT_EQ(user->focusedRef(), "qor14.ww1");
  user->type("qor14.ww1", "4");
  EXPECT_EQ(user->text("qor14.ww1"), typeArrow);
  user->type("qor14.wh1", "4");
  EXPECT_EQ(user->text("qor14.wh1"), "");
  EXPECT_EQ(w().documentType, 0);
  user->key("qor14.ww1", plat::kKeySpace);
  EXPECT_EQ(user->focusedRef(), "qor14.Li2");
  user->key("qor14.Li2", plat::kKeyEscape);

  header(4, "7", "X1", "王");
  ASSERT_EQ(user->focusedRef(), "qor14.Li3");
  user->pick("qor14.Li3", 1);
  const std::string department = user->text("qor14.wh6");
  ASSERT_NE(plat::trim(department), "");
  const int number = w().departmentNumber;
  const std::string departmentArrow = user->text("qor14.ww2");
  user->click("qor14.ww2");
  ASSERT_EQ(user->focusedRef(), "qor14.Li3");
  user->key("qor14.Li3", plat::kKeyEscape);
  ASSERT_EQ(user->focusedRef(), "qor14.ww2");
  user->type("qor14.ww2", "9");
  EXPECT_EQ(user->text("qor14.ww2"), departmentArrow);
  user->key("qor14.ww2", plat::kKeyReturn);
  ASSERT_EQ(user->focusedRef(), "qor14.Li3");
  user->pick("qor14.Li3", 0);
  EXPECT_NE(user->text("qor14.wh6"), department);
  EXPECT_NE(w().departmentNumber, number);
  EXPECT_NE(w().departmentNumber, 0);
}

}  // namespace
