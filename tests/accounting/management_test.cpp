// The chart window under 应收应付管理单位增删 (142) and 费用损益管理项目增删 (143):
// the ten-row grid with its scroll bar, editing, the refusals, and HG written when the
// screen is left.
#include <gtest/gtest.h>

#include "accounting_fixture.h"
#include "platform/text.h"

namespace {

// A record as a month file holds it where nothing was written yet.
HgRecord emptyHg() { return HgRecord::decode(std::string(HgRecord::kLength, '\0')); }

HgRecord withUnit(HgRecord h, const std::string& code, const std::string& name, double balance,
                  const std::string& address = "", const std::string& bank = "",
                  const std::string& bankAccount = "") {
  h.unitCode = code;
  h.unitName = name;
  h.unitOpeningBalance = balance;
  h.unitAddress = address;
  h.unitBank = bank;
  h.unitBankAccount = bankAccount;
  return h;
}

std::string cell(int column, int row) {
  return "qor3.we" + std::to_string(column) + "(" + std::to_string(row) + ")";
}

class ManagementTest : public AccountingTest {
 protected:
  void SetUp() override {
    startedBooks();
    installChart(smallChart());
  }
  void open(const char* entry, const std::vector<HgRecord>& records, int units, int items,
            const std::vector<PzRecord>& lines = {}) {
    endProgram();
    installManagement(records, units, items);
    installVoucherLines(lines);
    run();
    menu(entry);
    ASSERT_EQ(shown(), "qor3");
  }
  // The six cells of a screen row.
  std::vector<std::string> row(int r) {
    std::vector<std::string> out;
    for (int c = 1; c <= 6; ++c) out.push_back(user->text(cell(c, r)));
    return out;
  }
  plat::ScrollBar& bar() { return user->get<plat::ScrollBar>("qor3.gd"); }
  // Empties a cell as a user does: everything selected, then Delete.
  void clearCell(const std::string& ref) {
    auto& box = user->get<plat::TextBox>(ref);
    user->focus(ref);
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(plat::len(box.text())));
    user->key(ref, plat::kKeyDelete);
    ASSERT_EQ(box.text(), "");
  }
  // Types a row's cells one after another; leaving each cell takes its column.
  void typeRow(int r, const std::vector<std::string>& texts) {
    for (size_t c = 0; c < texts.size(); ++c)
      if (!texts[c].empty()) user->retype(cell(static_cast<int>(c + 1), r), texts[c]);
  }
  // The installed units: three, with two items beside them.
  std::vector<HgRecord> threeUnits() {
    HgRecord r1 = item(withUnit(HgRecord{}, "01", "华东公司", 1200.5, "上海", "工商银行", "1234"),
                       "A1", "办公用品", "660201", 10, 0);
    HgRecord r2 = item(withUnit(HgRecord{}, "03", "华南公司", -300), "B2", "差旅", "660202");
    HgRecord r3 = withUnit(HgRecord{}, "05", "张三", 0);
    return {r1, r2, r3};
  }
};

TEST_F(ManagementTest, UnitsScreenShowsTheListItsTotalAndTheBar) {
  open("cd142", threeUnits(), 3, 2);
  EXPECT_TRUE(user->visible("qor3.Fm2"));
  EXPECT_FALSE(user->visible("qor3.fm1"));
  EXPECT_FALSE(user->visible("qor3.Li4"));
  EXPECT_EQ(user->caption("qor3.wf13"), "应收应付类管理单位设置");
  EXPECT_EQ(user->caption("qor3.wf1"), "   编码  (4位以内) ");
  EXPECT_EQ(user->caption("qor3.wf2"), "    名称          (客户.单位.人员)");
  EXPECT_EQ(user->caption("qor3.wf3"), "  月初余额   (贷方加'-'号)");
  EXPECT_EQ(user->caption("qor3.wf7"), "合 计");
  EXPECT_EQ(user->caption("qor3.wf9"), "2009");
  EXPECT_EQ(user->caption("qor3.wf10"), "3");
  EXPECT_EQ(row(1), (std::vector<std::string>{"01", "华东公司", "1200.5", "上海", "工商银行", "1234"}));
  EXPECT_EQ(row(2), (std::vector<std::string>{"03", "华南公司", "-300", "", "", ""}));
  EXPECT_EQ(row(3), (std::vector<std::string>{"05", "张三", "", "", "", ""}));
  EXPECT_EQ(row(4), (std::vector<std::string>(6, "")));
  EXPECT_EQ(user->caption("qor3.wf8"), "       900.50");
  EXPECT_EQ(bar().min(), 10);
  EXPECT_EQ(bar().max(), 10);
  EXPECT_EQ(bar().value(), 10);
}

TEST_F(ManagementTest, TwelveUnitsScrollDownToTheEntryRow) {
  std::vector<HgRecord> records;
  for (int i = 1; i <= 12; ++i)
    records.push_back(withUnit(HgRecord{}, (i < 10 ? "0" : "") + std::to_string(i),
                               "单位" + std::to_string(i), 0));
  open("cd142", records, 12, 0);
  EXPECT_EQ(bar().max(), 13);
  EXPECT_EQ(row(10)[0], "10");
  EXPECT_EQ(user->caption("qor3.wf8"), "         0.00");
  user->scroll("qor3.gd", 13);
  EXPECT_EQ(row(1)[0], "04");
  EXPECT_EQ(row(9), (std::vector<std::string>{"12", "单位12", "", "", "", ""}));
  EXPECT_EQ(row(10), (std::vector<std::string>(6, "")));  // the entry row

  // A code typed into the entry row makes it a unit and brings the next entry row in.
  typeRow(10, {"13", "单位13"});
  user->focus(cell(1, 1));
  EXPECT_EQ(bar().max(), 14);
  EXPECT_EQ(bar().value(), 14);
  EXPECT_EQ(row(9)[0], "13");
  EXPECT_EQ(row(10)[0], "");
  EXPECT_EQ(qor3().nextManagementRow, 14);
}

TEST_F(ManagementTest, TheTenthUnitRaisesTheBarAndTheNinthDoesNot) {
  std::vector<HgRecord> records;
  for (int i = 1; i <= 8; ++i) records.push_back(withUnit(HgRecord{}, std::to_string(i), "单位", 0));
  open("cd142", records, 8, 0);
  typeRow(9, {"9"});
  user->focus(cell(2, 9));
  EXPECT_EQ(bar().max(), 10);
  EXPECT_EQ(bar().value(), 10);
  EXPECT_EQ(row(9)[0], "9");
  typeRow(10, {"A"});
  user->focus(cell(2, 1));
  EXPECT_EQ(bar().max(), 11);
  EXPECT_EQ(bar().value(), 11);
  EXPECT_EQ(row(1)[0], "2");
  EXPECT_EQ(row(9)[0], "A");
  EXPECT_EQ(row(10)[0], "");
}

TEST_F(ManagementTest, EnterMovesToTheNextBoxOfTheSameRow) {
  struct Case {
    const char* entry;
    int column, row;
    int toColumn, toRow;
  };
  const Case cases[] = {
      {"cd142", 1, 7, 2, 7}, {"cd142", 2, 3, 3, 3}, {"cd142", 3, 4, 4, 4}, {"cd142", 4, 4, 5, 4},
      {"cd142", 5, 2, 6, 2},
      // A row's last box leads to the code of the row below; at the grid's foot it
      // stays in its own row.
      {"cd142", 6, 2, 1, 3}, {"cd142", 6, 10, 1, 10},
      // Items: code, name and managed account.
      {"cd143", 1, 5, 2, 5}, {"cd143", 2, 5, 4, 5}, {"cd143", 4, 5, 1, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + " " + cell(c.column, c.row));
    open(c.entry, threeUnits(), 3, 2);
    user->key(cell(c.column, c.row), plat::kKeyReturn);
    EXPECT_EQ(user->focusedRef(), cell(c.toColumn, c.toRow));
  }
}

// Typing a new item row with Enter between its boxes fills that row and leaves the
// first item as it was.
TEST_F(ManagementTest, TypingARowWithEnterNeverReachesTheFirstRow) {
  open("cd143", threeUnits(), 3, 2);
  const std::vector<std::string> first = row(1);
  user->type(cell(1, 3), "C3\n费办公abc\n660201\n");
  EXPECT_EQ(row(1), first);
  EXPECT_EQ(user->text(cell(1, 3)), "C3");
  EXPECT_EQ(user->text(cell(2, 3)), "费办公abc");
  EXPECT_EQ(user->text(cell(4, 3)), "660201");
  EXPECT_EQ(user->focusedRef(), cell(1, 4));
}

TEST_F(ManagementTest, SavingUnitsSortsThemAndKeepsTheItemsBesideThem) {
  open("cd142", threeUnits(), 3, 2);
  typeRow(4, {"02", "华北公司", "50", "北京", "建设银行", "5678"});
  user->focus(cell(1, 1));
  EXPECT_EQ(user->caption("qor3.wf8"), "       950.50");
  user->click("qor3.an5");
  EXPECT_EQ(shown(), "qor2");

  const auto installed = threeUnits();
  HgRecord r1 = installed[0];
  r1.nextUnitRecord = 5;
  r1.nextItemRecord = 3;
  HgRecord r2 = withUnit(installed[1], "02", "华北公司", 50, "北京", "建设银行", "5678");
  HgRecord r3 = withUnit(installed[2], "03", "华南公司", -300);
  HgRecord r4 = withUnit(emptyHg(), "05", "张三", 0);
  EXPECT_EQ(fileBytes(kHg3), encodeAll(std::vector<HgRecord>{r1, r2, r3, r4}));
  EXPECT_EQ(state().nextManagementUnit, 5);
  EXPECT_EQ(state().nextManagementItem, 3);
  EXPECT_FALSE(qor3().Fm2.visible());
  EXPECT_EQ(qor3().we1[1].text(), "");
}

TEST_F(ManagementTest, ShortCodesSortAsIfPaddedOnTheLeft) {
  open("cd142", {}, 0, 0);
  typeRow(1, {"10", "十"});
  typeRow(2, {"9", "九"});
  typeRow(3, {"A1", "甲一"});
  user->click("qor3.an5");
  const std::vector<std::string> codes = {readRecord<HgRecord>(kHg3, 1).unitCode,
                                          readRecord<HgRecord>(kHg3, 2).unitCode,
                                          readRecord<HgRecord>(kHg3, 3).unitCode};
  EXPECT_EQ(codes, (std::vector<std::string>{"9   ", "10  ", "A1  "}));
  EXPECT_EQ(readRecord<HgRecord>(kHg3, 1).nextUnitRecord, 4);
  EXPECT_EQ(plat::trim(readRecord<HgRecord>(kHg3, 2).unitName), "十");
}

// A record's bytes with its unit's fields blank, as never written, and the counts and
// the item beside them as they were.
std::string withoutUnit(const HgRecord& r) {
  std::string bytes = r.encode();
  const size_t end = fieldSpan(&HgRecord::nextUnitRecord).offset;
  return std::string(end, '\0') + bytes.substr(end);
}

TEST_F(ManagementTest, ClearingACodeRemovesTheRowAndItsBalance) {
  std::vector<HgRecord> records;
  for (int i = 1; i <= 5; ++i)
    records.push_back(withUnit(HgRecord{}, std::to_string(i), "单位" + std::to_string(i),
                               i == 3 ? 0 : 10.0 * i, "地址" + std::to_string(i)));
  open("cd142", records, 5, 0);
  EXPECT_EQ(user->caption("qor3.wf8"), "       120.00");
  clearCell(cell(1, 3));
  user->focus(cell(2, 1));
  EXPECT_EQ(row(3), (std::vector<std::string>{"4", "单位4", "40", "地址4", "", ""}));
  EXPECT_EQ(row(4), (std::vector<std::string>{"5", "单位5", "50", "地址5", "", ""}));
  EXPECT_EQ(row(5), (std::vector<std::string>(6, "")));
  EXPECT_EQ(qor3().nextManagementRow, 5);

  // A row added on the screen takes its balance out of the total when it goes.
  typeRow(5, {"6", "单位6", "70"});
  user->focus(cell(1, 1));
  EXPECT_EQ(user->caption("qor3.wf8"), "       190.00");
  clearCell(cell(1, 5));
  user->focus(cell(2, 1));
  EXPECT_EQ(user->caption("qor3.wf8"), "       120.00");
  EXPECT_EQ(qor3().nextManagementRow, 5);

  user->click("qor3.an5");
  // Four units; the fifth record, beyond the count, keeps no unit.
  EXPECT_EQ(readRecord<HgRecord>(kHg3, 1).nextUnitRecord, 5);
  EXPECT_EQ(readRecord<HgRecord>(kHg3, 3).encode(), withUnit(records[2], "4", "单位4", 40, "地址4").encode());
  EXPECT_EQ(readRecord<HgRecord>(kHg3, 5).encode(), withoutUnit(records[4]));
}

TEST_F(ManagementTest, ADuplicateCodeIsRefused) {
  open("cd142", threeUnits(), 3, 2);
  typeRow(4, {"03"});
  user->focus(cell(2, 4));
  EXPECT_EQ(user->caption("qor3.wf12"), Qor3::kGridCodeExists);
  EXPECT_EQ(user->text(cell(1, 4)), "");
  EXPECT_EQ(qor3().nextManagementRow, 4);
  user->retype(cell(1, 1), "05");
  user->focus(cell(2, 4));
  EXPECT_EQ(user->caption("qor3.wf12"), Qor3::kGridCodeExists);
  EXPECT_EQ(user->text(cell(1, 1)), "01");
  // Any key in a code cell clears the status line.
  user->key(cell(1, 5), plat::kKeyRight);
  EXPECT_EQ(user->caption("qor3.wf12"), "");
}

// A code cell takes what fits the 4-byte code field, so two codes that would be
// stored alike are the same code on the screen too.
TEST_F(ManagementTest, DoubleByteCodesThatWouldBeStoredAlikeAreRefused) {
  open("cd142", {}, 0, 0);
  typeRow(1, {"甲乙丙", "一二三四五六七八九十壹贰叁肆伍陆柒"});
  EXPECT_EQ(user->text(cell(1, 1)), "甲乙");
  EXPECT_EQ(user->text(cell(2, 1)), "一二三四五六七八九十壹贰叁肆伍陆");
  typeRow(2, {"甲乙丁"});
  user->focus(cell(2, 2));
  EXPECT_EQ(user->caption("qor3.wf12"), Qor3::kGridCodeExists);
  EXPECT_EQ(user->text(cell(1, 2)), "");
  user->click("qor3.an5");
  EXPECT_EQ(readRecord<HgRecord>(kHg3, 1).unitCode, "甲乙");
  EXPECT_EQ(readRecord<HgRecord>(kHg3, 1).nextUnitRecord, 2);
}

// A unit with a balance, or named by voucher lines of the month (or entered in advance
// for the next month), keeps its code: the close would lose its figures otherwise.
TEST_F(ManagementTest, AUnitInUseKeepsItsCode) {
  struct Case {
    const char* what;
    std::vector<PzRecord> lines, aprilLines;
    int screenRow;
    const char* newCode;
  };
  const Case cases[] = {
      {"balance, cleared", {}, {}, 1, ""},
      {"balance, changed", {}, {}, 2, "04"},
      {"voucher line, cleared", {voucherLine("1122", 5, 0, "x", "05")}, {}, 3, ""},
      {"voucher line, changed", {voucherLine("1122", 5, 0, "x", "05")}, {}, 3, "06"},
      {"line for April", {}, {voucherLine("1122", 5, 0, "x", "05")}, 3, "06"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    endProgram();
    installVoucherLines(c.aprilLines, kPz4, 2);
    open("cd142", threeUnits(), 3, 2, c.lines);
    const std::string before = user->text(cell(1, c.screenRow));
    if (*c.newCode) user->retype(cell(1, c.screenRow), c.newCode);
    else clearCell(cell(1, c.screenRow));
    user->focus(cell(2, 1));
    EXPECT_EQ(user->caption("qor3.wf12"), Qor3::kUnitInUse);
    EXPECT_EQ(user->text(cell(1, c.screenRow)), before);
    EXPECT_EQ(qor3().nextManagementRow, 4);
    const std::string hg = fileBytes(kHg3);
    user->click("qor3.an5");
    EXPECT_EQ(fileBytes(kHg3), hg);
  }
}

TEST_F(ManagementTest, AnItemsLineDoesNotHoldAUnitOfTheSameCode) {
  // Unit 05 and a line of item 05: the unit is free to go.
  open("cd142", threeUnits(), 3, 2, {voucherLine("660201", 5, 0, "z", "05")});
  clearCell(cell(1, 3));
  user->focus(cell(2, 1));
  EXPECT_EQ(user->caption("qor3.wf12"), "");
  EXPECT_EQ(qor3().nextManagementRow, 3);
}

TEST_F(ManagementTest, ARowAddedOnTheScreenCanChangeItsCode) {
  open("cd142", threeUnits(), 3, 2);
  typeRow(4, {"07", "新单位", "80"});
  user->focus(cell(1, 1));
  user->retype(cell(1, 4), "08");
  user->focus(cell(2, 1));
  EXPECT_EQ(user->caption("qor3.wf12"), "");
  EXPECT_EQ(user->text(cell(1, 4)), "08");
  user->click("qor3.an5");
  EXPECT_EQ(readRecord<HgRecord>(kHg3, 4).unitCode, "08  ");
}

TEST_F(ManagementTest, LeavingAnEmptiedListWritesACountOfOne) {
  std::vector<HgRecord> records = {withUnit(HgRecord{}, "01", "甲", 0), withUnit(HgRecord{}, "02", "乙", 0)};
  open("cd142", records, 2, 0);
  clearCell(cell(1, 1));
  user->focus(cell(2, 1));
  clearCell(cell(1, 1));
  user->focus(cell(2, 1));
  EXPECT_EQ(qor3().nextManagementRow, 1);
  user->click("qor3.an5");
  auto first = records[0];
  first.nextUnitRecord = 1;
  first.nextItemRecord = 1;
  EXPECT_EQ(fileBytes(kHg3), withoutUnit(first) + withoutUnit(records[1]));
  EXPECT_EQ(state().nextManagementUnit, 1);
}

TEST_F(ManagementTest, ItemsScreenListsTheManagedLeafAccounts) {
  open("cd143", threeUnits(), 3, 2);
  EXPECT_EQ(listEntries("qor3.Li4"), (std::vector<std::string>{"660201 办公费"}));
  EXPECT_TRUE(user->visible("qor3.Li4"));
  EXPECT_TRUE(user->visible("qor3.wf15"));
  EXPECT_EQ(user->caption("qor3.wf13"), "费用损益类管理项目设置");
  EXPECT_EQ(user->caption("qor3.wf4"), "对应管理账户编码");
  EXPECT_EQ(user->caption("qor3.wf3"), "");
  EXPECT_EQ(row(1), (std::vector<std::string>{"A1", "办公用品", "", "660201", "办公费", ""}));
  EXPECT_EQ(row(2), (std::vector<std::string>{"B2", "差旅", "", "660202", "", ""}));
  EXPECT_EQ(row(3), (std::vector<std::string>(6, "")));

  // Enter goes along the row: name, managed account, then the next row's code.
  user->key(cell(2, 5), plat::kKeyReturn);
  EXPECT_EQ(user->focusedRef(), cell(4, 5));
  user->key(cell(4, 1), plat::kKeyReturn);
  EXPECT_EQ(user->focusedRef(), cell(1, 2));

  user->retype(cell(4, 2), "9999");
  user->focus(cell(1, 1));
  EXPECT_EQ(user->caption("qor3.wf12"), Qor3::kNoSuchAccount);
  EXPECT_EQ(user->text(cell(4, 2)), "");
  EXPECT_EQ(user->text(cell(5, 2)), "");
  user->retype(cell(4, 2), "660201");
  user->focus(cell(1, 1));
  EXPECT_EQ(user->text(cell(5, 2)), "办公费");
}

TEST_F(ManagementTest, SavingItemsKeepsTheirTotalsAndTheUnits) {
  open("cd143", threeUnits(), 3, 2);
  typeRow(3, {"0", "文具", "", "660201"});
  user->focus(cell(1, 1));
  EXPECT_EQ(user->caption("qor3.wf12"), Qor3::kNoSuchAccount);
  EXPECT_EQ(user->text(cell(4, 2)), "");
  user->click("qor3.an5");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_FALSE(qor3().Li4.visible());
  EXPECT_EQ(qor3().Li4.listCount(), 0);

  const auto installed = threeUnits();
  HgRecord r1 = item(installed[0], "0", "文具", "660201", 0, 0);
  r1.nextUnitRecord = 4;
  r1.nextItemRecord = 4;
  HgRecord r2 = item(installed[1], "A1", "办公用品", "660201", 10, 0);
  // Leaving the account column checks every visible row: B2's account is not a
  // managed account and is cleared.
  HgRecord r3 = item(installed[2], "B2", "差旅", "", 0, 0);
  EXPECT_EQ(fileBytes(kHg3), encodeAll(std::vector<HgRecord>{r1, r2, r3}));
  EXPECT_EQ(state().nextManagementItem, 4);
  EXPECT_EQ(state().nextManagementUnit, 4);
}

TEST_F(ManagementTest, AnItemInUseKeepsItsCode) {
  open("cd143", threeUnits(), 3, 2, {voucherLine("660202", 5, 0, "z", "B2")});
  clearCell(cell(1, 1));  // A1 has year-to-date totals
  user->focus(cell(2, 1));
  EXPECT_EQ(user->caption("qor3.wf12"), Qor3::kUnitInUse);
  EXPECT_EQ(user->text(cell(1, 1)), "A1");
  user->retype(cell(1, 2), "B3");  // B2 is named by a line of the month
  user->focus(cell(2, 1));
  EXPECT_EQ(user->caption("qor3.wf12"), Qor3::kUnitInUse);
  EXPECT_EQ(user->text(cell(1, 2)), "B2");
  EXPECT_EQ(qor3().nextManagementRow, 3);
}

}  // namespace
