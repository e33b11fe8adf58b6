// Stored vouchers: loading one from the voucher list, saving a correction in its own
// records, deleting it, clearing the screen, the refusals for audited vouchers, and
// leaving the window (compaction, posting, the vacant numbers).
#include "accounting/vouchers/qor4_fixture.h"

#include "platform/dialogs.h"
#include "support/kill_points.h"

namespace {

using Strings = std::vector<std::string>;

PzRecord stored(int number, const std::string& code, double debit, double credit, int day = 5,
                const std::string& category = "") {
  PzRecord p = voucherLine(code, debit, credit, " ", "", category);
  p.voucherNumber = static_cast<std::int16_t>(number);
  p.voucherDay = static_cast<std::int16_t>(day);
  p.summary = "凭证" + std::to_string(number);
  p.supervisor = "赵六";
  p.preparer = "钱七";
  p.cashier = "王五";
  p.attachmentCount = 1;
  return p;
}

// A record as the deletion leaves it: the header, texts and amounts blank or zero, the
// unit's name and kind, the reserved fields and the date-order link as they were.
std::string blankedBytes(std::string b) {
  auto fill = [&b](size_t at, size_t n, char c) { b.replace(at, n, std::string(n, c)); };
  fill(0, 2, '\0');
  fill(2, 8, ' ');
  fill(10, 2, '\0');
  fill(12, 40, ' ');  // summary, account code, unit code
  fill(70, 16, '\0');
  fill(86, 32, ' ');  // cashier, supervisor, auditor, preparer
  fill(118, 2, '\0');
  b[122] = ' ';
  fill(127, 2, '\0');
  return b;
}

class Qor4CorrectionTest : public Qor4Test {
 protected:
  // Voucher 1 of three lines, voucher 2 of two, voucher 4 of two.
  void threeVouchers() {
    auto unitLine = stored(1, "1122", 0, 50);
    unitLine.setText(unitLine.managementCode, "01");
    unitLine.setText(unitLine.managementName, "华东公司");
    unitLine.setText(unitLine.managementKind, "x");
    installVoucherLines({stored(1, "1001", 100, 0), unitLine, stored(1, "100201", 0, 50),
                         stored(2, "1001", 20, 0, 6), stored(2, "2202", 0, 20, 6),
                         stored(4, "660201", 7.5, 0, 9), stored(4, "1001", 0, 7.5, 9)});
    installManagement({unit("01", "华东公司", 0)}, 1, 0);
  }
  std::string record(int n) { return recordBytes(kPz3, PzRecord::kLength, n); }
  // The window opened on the vouchers, the second one chosen and its deletion's
  // question answered ahead.
  void chooseTheSecondToDelete() {
    open();
    user->pick("qor4.Li1", 1);
    user->answer(plat::vbYes);
  }
};

// Choosing a stored voucher opens it over what is being entered, so the keys only
// walk the list; Enter opens the voucher reached.
TEST_F(Qor4CorrectionTest, TheKeysWalkTheStoredVouchersAndEnterOpensTheOneReached) {
  threeVouchers();
  open();
  user->focus("qor4.Li1");
  for (int k : {plat::kKeyDown, plat::kKeyDown, plat::kKeyEnd, plat::kKeyHome, plat::kKeyDown}) {
    SCOPED_TRACE(testing::Message() << "key " << k);
    user->key("qor4.Li1", k);
    EXPECT_EQ(w().editingExisting, 0);
    EXPECT_EQ(user->text("qor4.wb3"), "");
    EXPECT_EQ(user->focusedRef(), "qor4.Li1");
  }
  EXPECT_EQ(user->get<plat::ListBox>("qor4.Li1").listIndex(), 1);
  user->key("qor4.Li1", plat::kKeyReturn);
  EXPECT_EQ(w().editingExisting, -1);
  EXPECT_EQ(user->text("qor4.wb3"), "2");
  EXPECT_EQ(user->text("qor4.wb1"), "6");
}

TEST_F(Qor4CorrectionTest, ALoadedVoucherShowsItsHeaderAndLines) {
  threeVouchers();
  open();
  EXPECT_EQ(listEntries("qor4.Li1"), (Strings{"    1", "    2", "    4"}));
  user->pick("qor4.Li1", 0);
  EXPECT_EQ(w().editingExisting, -1);
  EXPECT_EQ(user->text("qor4.wb1"), "5");
  EXPECT_EQ(user->text("qor4.wb3"), "1");
  EXPECT_EQ(user->text("qor4.wb43"), "1");
  EXPECT_EQ(user->text("qor4.wb40"), "赵六");
  EXPECT_EQ(user->text("qor4.wb42"), "钱七");
  EXPECT_EQ(user->text("qor4.wb44"), "王五");
  EXPECT_EQ(user->text("qor4.wb41"), "");
  EXPECT_EQ(user->text("qor4.bq3"), "3");
  const Strings codes{"1001", "1122", "100201", "", ""};
  const Strings numbers{"1", "2", "3", "", ""};
  const Strings debits{"100", "", "", "", ""}, credits{"", "50", "50", "", ""};
  for (int r = 1; r <= 5; ++r) {
    const std::string k = std::to_string(r);
    EXPECT_EQ(user->text("qor4.wb5" + k), codes[static_cast<size_t>(r - 1)]) << r;
    EXPECT_EQ(user->caption("qor4.xh1(" + k + ")"), numbers[static_cast<size_t>(r - 1)]) << r;
    EXPECT_EQ(user->text("qor4.wb6(" + k + ")"), debits[static_cast<size_t>(r - 1)]) << r;
    EXPECT_EQ(user->text("qor4.wb7(" + k + ")"), credits[static_cast<size_t>(r - 1)]) << r;
  }
  EXPECT_EQ(user->text("qor4.wd41"), "凭证1");
  EXPECT_EQ(user->caption("qor4.wb8(3)"), "银行存款-工商银行");
  EXPECT_EQ(user->caption("qor4.wb92"), "华东公司        ");
  EXPECT_EQ(w().lines.at(2).managementKind, "x");
  const auto& bar = user->get<plat::ScrollBar>("qor4.gd");
  EXPECT_EQ(bar.min(), 5);
  EXPECT_EQ(bar.value(), 5);
  EXPECT_EQ(bar.max(), 5);
  EXPECT_EQ(user->caption("qor4.bq12"), "       100.00");
  EXPECT_EQ(user->caption("qor4.bq24"), "金额大写：壹佰元整");
  EXPECT_EQ(w().nextLoadedLine, 4);
  EXPECT_EQ(w().lines.at(3).record, 3);
}

TEST_F(Qor4CorrectionTest, ALongVoucherScrollsAndAnOldMonthOrUnitFlagIsRead) {
  std::vector<PzRecord> lines;
  for (int i = 1; i <= 7; ++i) lines.push_back(stored(3, "1001", i, 0));
  lines.push_back(stored(3, "1001", 0, 28));
  lines[0].voucherMonth = 0;  // read as the working month
  // A unit on a line whose account has no unit flag stays with its line.
  lines[1].setText(lines[1].managementCode, "01");
  lines[1].setText(lines[1].managementKind, "x");
  installVoucherLines(lines);
  installManagement({unit("01", "华东公司", 0)}, 1, 0);
  open();
  user->pick("qor4.Li1", 0);
  EXPECT_EQ(user->text("qor4.bq3"), "3");
  EXPECT_EQ(w().voucherMonth, 3);
  EXPECT_EQ(w().lines.at(2).managementCode, "01  ");
  EXPECT_EQ(w().lines.at(2).managementKind, "x");
  const auto& bar = user->get<plat::ScrollBar>("qor4.gd");
  EXPECT_EQ(bar.max(), 8);
  user->scroll("qor4.gd", 8);
  Strings numbers;
  for (int r = 1; r <= 5; ++r) numbers.push_back(user->caption("qor4.xh1(" + std::to_string(r) + ")"));
  EXPECT_EQ(numbers, (Strings{"4", "5", "6", "7", "8"}));
  EXPECT_EQ(user->text("qor4.wb7(5)"), "28");
}

TEST_F(Qor4CorrectionTest, ACorrectionIsWrittenIntoTheVouchersOwnRecords) {
  threeVouchers();
  open();
  const std::string before = fileBytes(kPz3);
  user->pick("qor4.Li1", 0);
  // Line 2 taken out, the day changed, the number changed.
  clear("qor4.wb52");
  user->key("qor4.wb52", plat::kKeyReturn);
  user->retype("qor4.wb7(3)", "100");
  // Leaving an amount moves the keys to the save button, but not away from a click.
  user->focus("qor4.wb1");
  EXPECT_EQ(user->focusedRef(), "qor4.wb1");
  user->retype("qor4.wb1", "20");
  user->retype("qor4.wb3", "9");
  user->key("qor4.wb3", plat::kKeyReturn);
  EXPECT_EQ(user->focusedRef(), "qor4.an1");  // Enter goes to the save button

  // No keeps everything.
  user->answer(plat::vbNo);
  save();
  user->expectMsgBox("是否保存修改？", "记账凭证");
  EXPECT_EQ(fileBytes(kPz3), before);
  EXPECT_EQ(w().editingExisting, -1);

  user->answer(plat::vbYes);
  save();
  const auto lines = pz();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(plat::trim(lines[0].accountCode), "1001");
  EXPECT_EQ(plat::trim(lines[1].accountCode), "100201");
  EXPECT_EQ(lines[1].creditAmount, 100);
  for (int i : {0, 1}) {
    EXPECT_EQ(lines[static_cast<size_t>(i)].voucherDay, 20);
    EXPECT_EQ(lines[static_cast<size_t>(i)].voucherNumber, 9);
  }
  // The record left over is blanked in place; the other vouchers stay byte for byte.
  EXPECT_EQ(record(3), blankedBytes(before.substr(2 * PzRecord::kLength, PzRecord::kLength)));
  EXPECT_EQ(fileBytes(kPz3).substr(3 * PzRecord::kLength), before.substr(3 * PzRecord::kLength));
  EXPECT_EQ(lbfs(1).nextVoucherRecord, 8);
  EXPECT_EQ(w().linesBlanked, -1);
  EXPECT_EQ(w().postingNeeded, -1);
  // The list keeps the entry where it was, with its new number.
  EXPECT_EQ(listEntries("qor4.Li1"), (Strings{"    9", "    2", "    4"}));
  // The screen is cleared whole.
  EXPECT_EQ(w().editingExisting, 0);
  EXPECT_EQ(user->text("qor4.wb1"), "");
  EXPECT_EQ(user->text("qor4.wb40"), "");
  EXPECT_EQ(user->text("qor4.wd41"), "");
  EXPECT_EQ(w().voucherCategory, "   ");
  EXPECT_EQ(user->focusedRef(), "qor4.wb1");
}

// The accounts lost their unit and item flags after the voucher was saved: saving it
// again unchanged keeps each line's unit or item code, name and kind, byte for byte.
TEST_F(Qor4CorrectionTest, SavingAnUnchangedVoucherKeepsItsUnitsAndItems) {
  auto unitLine = stored(1, "1122", 0, 50);
  unitLine.setText(unitLine.managementCode, "01");
  unitLine.setText(unitLine.managementName, "华东公司");
  unitLine.setText(unitLine.managementKind, "x");
  auto itemLine = stored(1, "660201", 30, 0);
  itemLine.setText(itemLine.managementCode, "A1");
  itemLine.setText(itemLine.managementName, "办公用品");
  itemLine.setText(itemLine.managementKind, "z");
  installVoucherLines({stored(1, "1001", 20, 0), unitLine, itemLine});
  installManagement({item(unit("01", "华东公司", 0), "A1", "办公用品", "660201")}, 1, 1);
  std::vector<ZhRecord> chart = smallChart();
  for (size_t i : {6u, 8u, 9u}) chart[i].setText(chart[i].managementFlag, " ");  // 1122, 6602, 660201
  installChart(chart);
  open();
  const std::string before = fileBytes(kPz3);

  user->pick("qor4.Li1", 0);
  EXPECT_EQ(user->caption("qor4.wb92"), "华东公司        ");
  EXPECT_EQ(user->caption("qor4.wb93"), "办公用品        ");
  user->answer(plat::vbYes);
  save();
  user->expectMsgBox("是否保存修改？", "记账凭证");
  EXPECT_EQ(status(), "");
  EXPECT_EQ(w().postingNeeded, -1);
  EXPECT_EQ(fileBytes(kPz3), before);
  EXPECT_EQ(plat::trim(pz()[1].managementName), "华东公司");
  EXPECT_EQ(pz()[2].managementKind, "z");
}

// A stored day past the end of its month (30 February) is refused on saving.
TEST_F(Qor4CorrectionTest, AStoredDayPastItsMonthsEndIsNotSavedAgain) {
  auto a = stored(1, "1001", 10, 0, 30), b = stored(1, "100201", 0, 10, 30);
  a.voucherMonth = b.voucherMonth = 2;
  installVoucherLines({a, b});
  open();
  const std::string before = fileBytes(kPz3);
  user->pick("qor4.Li1", 0);
  EXPECT_EQ(user->text("qor4.wb1"), "30");
  EXPECT_EQ(user->text("qor4.bq3"), "2");
  user->answer(plat::vbYes);
  save();
  EXPECT_EQ(status(), Qor4::kLoadedDayWrong);
  EXPECT_EQ(user->focusedRef(), "qor4.wb1");
  EXPECT_EQ(fileBytes(kPz3), before);
  // The 28th is.
  user->retype("qor4.wb1", "28");
  user->answer(plat::vbYes);
  save();
  EXPECT_EQ(status(), "");
  EXPECT_EQ(pz()[0].voucherDay, 28);
  EXPECT_EQ(pz()[1].voucherDay, 28);
}

TEST_F(Qor4CorrectionTest, AStoredVoucherKeepsItsNumberAgainstAnother) {
  threeVouchers();
  open();
  user->pick("qor4.Li1", 1);
  user->retype("qor4.wb3", "4");
  user->focus("qor4.wd41");
  EXPECT_EQ(status(), Qor4::kNumberTaken);
  EXPECT_EQ(user->text("qor4.wb3"), "2");
  EXPECT_EQ(w().voucherNumber, 2);
  // Its own number is accepted.
  user->retype("qor4.wb3", "2");
  user->focus("qor4.wd41");
  EXPECT_EQ(status(), "");
}

TEST_F(Qor4CorrectionTest, AnAuditedVoucherIsNeitherCorrectedNorDeleted) {
  auto a = stored(1, "1001", 5, 0), b = stored(1, "2202", 0, 5);
  for (PzRecord* p : {&a, &b}) p->setText(p->auditor, "孙审");
  installVoucherLines({a, b});
  open();
  const std::string before = fileBytes(kPz3);
  user->pick("qor4.Li1", 0);
  EXPECT_EQ(user->text("qor4.wb41"), "孙审");
  user->answer(plat::vbYes);
  save();
  EXPECT_EQ(status(), Qor4::kAuditedNoChange);
  user->click("qor4.an5");  // refused before any question
  EXPECT_EQ(status(), Qor4::kAuditedNoDelete);
  EXPECT_EQ(user->focusedRef(), "qor4.wb1");
  EXPECT_EQ(fileBytes(kPz3), before);
}

TEST_F(Qor4CorrectionTest, DeletingBlanksTheVoucherAndShortensTheList) {
  threeVouchers();
  open();
  const std::string before = fileBytes(kPz3);
  // Without a loaded voucher the button only goes to the day box.
  user->click("qor4.an5");
  EXPECT_EQ(user->focusedRef(), "qor4.wb1");

  user->pick("qor4.Li1", 1);
  user->answer(plat::vbNo);
  user->click("qor4.an5");
  user->expectMsgBox("确实要删除吗？", "凭证类别");
  EXPECT_EQ(fileBytes(kPz3), before);

  user->pick("qor4.Li1", 1);
  user->answer(plat::vbYes);
  user->click("qor4.an5");
  for (int r : {4, 5})
    EXPECT_EQ(record(r), blankedBytes(before.substr(static_cast<size_t>(r - 1) * PzRecord::kLength,
                                                    PzRecord::kLength)));
  EXPECT_EQ(fileBytes(kPz3).substr(0, 3 * PzRecord::kLength), before.substr(0, 3 * PzRecord::kLength));
  EXPECT_EQ(listEntries("qor4.Li1"), (Strings{"    1", "    4"}));
  EXPECT_EQ(w().nextListEntry, 3);
  EXPECT_EQ(w().storedVouchers.at(2).number, 4);
  EXPECT_EQ(w().storedVouchers.at(2).firstRecord, 6);
  EXPECT_EQ(w().storedVouchers.at(3).number, 0);
  EXPECT_EQ(w().editingExisting, 0);
  EXPECT_EQ(user->text("qor4.wb3"), "");
  EXPECT_EQ(user->focusedRef(), "qor4.wb1");
  // Still counted until the window is left.
  EXPECT_EQ(lbfs(1).nextVoucherRecord, 8);

  // Leaving compacts: the two records go, the rest move up and are posted; the two
  // records the last lines moved up from are blank beyond the count.
  user->click("qor4.an3");
  const auto lines = pz();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(fileBytes(kPz3).substr(5 * PzRecord::kLength), std::string(2 * PzRecord::kLength, '\0'));
  EXPECT_EQ(lines[3].voucherNumber, 4);
  EXPECT_EQ(lbfs(1).nextVoucherRecord, 6);
  EXPECT_EQ(state().nextVoucherRecord, 6);
  // Records rewritten with their fields, the reserved ones as compaction writes them.
  const std::string kept = before.substr(5 * PzRecord::kLength, PzRecord::kLength);
  std::string expected = kept;
  expected[122] = ' ';
  const std::string now = record(4);
  EXPECT_EQ(now.substr(0, 123), expected.substr(0, 123));
  EXPECT_EQ(now.substr(125), expected.substr(125));
  // Vouchers 1 and 4 are left: 2 and 3 are vacant.
  EXPECT_EQ(shown(), "qor4");
  EXPECT_TRUE(user->visible("qor4.hm1"));
  EXPECT_FALSE(user->visible("qor4.fm1"));
  EXPECT_EQ(user->caption("qor4.hm2"), "空缺凭证号码");
  EXPECT_EQ(listEntries("qor4.hm3"), (Strings{"2", "3"}));
  EXPECT_EQ(w().hm3.listCount(), 2);
  user->click("qor4.an4");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(listEntries("qor4.hm3"), Strings{});
}

// The panel shows after the control that held the keys went with the voucher frame:
// its 退出 takes them, and Enter, space and Esc leave as a click on it does.
TEST_F(Qor4CorrectionTest, TheVacantNumbersPanelTakesTheKeysOnItsExit) {
  threeVouchers();
  open();
  for (int key : {plat::kKeyReturn, plat::kKeySpace, plat::kKeyEscape}) {
    SCOPED_TRACE(key);
    if (shown() != "qor4") menu("cd21");
    ASSERT_EQ(shown(), "qor4");
    ASSERT_TRUE(user->key("qor4.an3", plat::kKeyReturn));
    ASSERT_TRUE(user->visible("qor4.hm1"));
    EXPECT_EQ(listEntries("qor4.hm3"), (Strings{"3"}));
    EXPECT_EQ(user->focusedRef(), "qor4.an4");
    user->key("qor4.an4", key);
    EXPECT_EQ(shown(), "qor2");
    EXPECT_FALSE(w().hm1.visible());
    EXPECT_EQ(listEntries("qor4.hm3"), Strings{});
  }
}

TEST_F(Qor4CorrectionTest, ClearingTakesTheVoucherOffTheScreenAndWritesNothing) {
  threeVouchers();
  open();
  const std::string before = fileBytes(kPz3);
  user->retype("qor4.bq3", "2");
  user->key("qor4.bq3", plat::kKeyReturn);
  user->pick("qor4.Li1", 0);
  user->click("qor4.an2");
  EXPECT_EQ(w().editingExisting, 0);
  EXPECT_EQ(w().currentLineNumber, 0);
  for (const char* box : {"qor4.wb1", "qor4.wb3", "qor4.wb40", "qor4.wb43", "qor4.wd41", "qor4.wb51",
                          "qor4.wb6(1)", "qor4.wb7(2)"})
    EXPECT_EQ(user->text(box), "") << box;
  EXPECT_EQ(user->caption("qor4.bq12"), "");
  EXPECT_EQ(user->caption("qor4.bq24"), "金额大写：");
  EXPECT_EQ(user->focusedRef(), "qor4.wb1");
  EXPECT_EQ(w().voucherMonth, 3);  // the loaded voucher's month stays
  EXPECT_EQ(fileBytes(kPz3), before);
  // Nothing saved or deleted: leaving neither compacts nor posts.
  const std::string chart = fileBytes(kZh3);
  user->click("qor4.an3");
  EXPECT_EQ(fileBytes(kPz3), before);
  EXPECT_EQ(fileBytes(kZh3), chart);
  EXPECT_EQ(listEntries("qor4.hm3"), (Strings{"3"}));
}

TEST_F(Qor4CorrectionTest, LeavingWritesTheNumbersAndListsVacanciesPerCategory) {
  setCategories({"收款", "付款"}, {3, 2});
  installVoucherLines({stored(1, "1001", 1, 0, 5, "收款"), stored(3, "1001", 1, 0, 5, "收款"),
                       stored(2, "1001", 1, 0, 5, "付款")});
  open();
  EXPECT_EQ(listEntries("qor4.Li1"), (Strings{"收款  1", "收款  3", "付款  2"}));
  enter("qor4.wb1", "8");
  user->pick("qor4.bk5", 1);
  user->retype("qor4.wb3", "5");
  user->key("qor4.wb3", plat::kKeyReturn);
  line("付", "1001", "3");
  line("付", "2202", "", "3");
  save();
  user->click("qor4.an3");
  EXPECT_EQ(listEntries("qor4.hm3"), (Strings{"收款  2", "付款  1", "付款  3", "付款  4"}));
  EXPECT_EQ(lbfs(1).voucherNumberCounter, 3);
  EXPECT_EQ(lbfs(2).voucherNumberCounter, 5);
  EXPECT_EQ(plat::trim(lbfs(2).categoryName), "付款");
  EXPECT_FALSE(user->visible("qor4.bk5"));
}

TEST_F(Qor4CorrectionTest, WithoutCategoriesTheNextNumberIsStoredWhenVouchersChanged) {
  setSingleNumber(5);
  open();
  begin("3", "3");  // typed by hand; the sequence moves on all the same
  line("a", "1001", "1");
  line("a", "2202", "", "1");
  save();
  EXPECT_EQ(w().nextSingleNumber, 6);
  user->click("qor4.an3");
  EXPECT_EQ(lbfs(1).voucherNumberCounter, 6);
  EXPECT_EQ(listEntries("qor4.hm3"), (Strings{"1", "2"}));
}

TEST_F(Qor4CorrectionTest, AnEmptyMonthReturnsStraightToTheMainWindow) {
  open();
  user->click("qor4.an3");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_FALSE(w().hm1.visible());
  // The next visit sets the screen up afresh.
  menu("cd21");
  EXPECT_EQ(shown(), "qor4");
  EXPECT_TRUE(user->visible("qor4.fm1"));
  EXPECT_EQ(user->focusedRef(), "qor4.wb1");
}

// A correction is written as one new file: when writing it fails, the voucher file is
// whole as it was and the voucher stays on screen.
TEST_F(Qor4CorrectionTest, AFailedCorrectionLeavesTheFileAsItWas) {
  threeVouchers();
  open();
  const std::string before = fileBytes(kPz3);
  user->pick("qor4.Li1", 0);
  clear("qor4.wb52");
  user->key("qor4.wb52", plat::kKeyReturn);
  user->retype("qor4.wb7(3)", "100");
  user->focus("qor4.wb1");
  plat::setWriteFaultHook([](size_t) { return false; });
  user->answer(plat::vbYes);
  EXPECT_THROW(user->click("qor4.an1"), plat::FileError);
  plat::setWriteFaultHook(nullptr);
  EXPECT_EQ(fileBytes(kPz3), before);
  // The program leaves after a failed write; started again, the correction is saved
  // once the file can be written.
  endProgram();
  open();
  user->pick("qor4.Li1", 0);
  clear("qor4.wb52");
  user->key("qor4.wb52", plat::kKeyReturn);
  user->retype("qor4.wb7(3)", "100");
  user->focus("qor4.wb1");
  user->answer(plat::vbYes);
  save();
  EXPECT_EQ(pz()[1].creditAmount, 100);
}

// A deletion killed at any of its writes: the books are as before it or as after, and
// the start asks nothing of the lines it blanked within the count.
TEST_F(Qor4CorrectionTest, ADeletionIsWholeAtEveryKillPoint) {
  threeVouchers();
  endProgram();
  KillPointCase c = killPointCase();
  c.lead = [&] { chooseTheSecondToDelete(); };
  c.command = [&] { user->click("qor4.an5"); };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 1);
  EXPECT_EQ(pz().size(), 7u);
  EXPECT_EQ(lbfs(1).nextVoucherRecord, 8);
}

// Leaving after a deletion and a correction compacts PZ, writes the numbers and the
// count to lbfs and posts into ZH: killed at any of its writes, the books are as
// before leaving or as after.
TEST_F(Qor4CorrectionTest, LeavingAfterADeletionAndACorrectionIsWholeAtEveryKillPoint) {
  threeVouchers();
  endProgram();
  KillPointCase c = killPointCase();
  c.lead = [&] {
    chooseTheSecondToDelete();
    user->click("qor4.an5");
    user->pick("qor4.Li1", 0);
    user->retype("qor4.wb3", "9");
    user->key("qor4.wb3", plat::kKeyReturn);
    user->answer(plat::vbYes);
    save();
  };
  c.command = [&] { user->click("qor4.an3"); };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 3);
  // The books after it: the deleted voucher gone, the corrected one posted, nothing
  // after the count.
  EXPECT_EQ(pz().size(), 7u);
  EXPECT_EQ(fileBytes(kPz3).substr(5 * PzRecord::kLength), std::string(2 * PzRecord::kLength, '\0'));
  EXPECT_EQ(lbfs(1).nextVoucherRecord, 6);
}

}  // namespace
