// Catalogue items blanked in place that a month still counts: a deletion whose run
// ended before the catalogue was left (the next start takes it out, as leaving would
// have), and a blank item that a month keeps (no row of the detail table, on screen
// or on paper, nor of the stock ledger's list, and no item of the next month). And a
// carry over a next month's files that hold more entries than it writes.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/text.h"
#include "qor14_fixture.h"
#include "support/kill_points.h"

namespace {

class BlankItemsTest : public InventoryTest {
 protected:
  std::string march(const std::string& prefix) { return path(prefix, 2009, 3); }
  std::string april(const std::string& prefix) { return path(prefix, 2009, 4); }
  void threeItems() {
    startedBooks();
    writeMonth(2009, 3, {{"1", "甲"}, {"2", "乙", 5, 10}, {"3", "丙"}}, {{1, "2", 1, 4.0}});
  }
  void deleteFirstItem() {
    menu("cd62");
    user->click("qor14.mb1");
    user->answer(plat::vbYes);
    user->click("qor14.an2");
    user->expectMsgBox("确实要删除吗？", "存货目录");
  }
  void process() {
    user->answer(plat::vbYes);
    menu("cd632");
    user->expectMsgBox("要处理吗？ (各项数据录入或修改后,须经数据处理才能取得正确结果)", "数据处理");
  }
  void carry() {
    user->answer(plat::vbYes);
    menu("cd616");
    user->expectMsgBox("确实要结转吗？", "本月工作结止，账户余额结转并进入下月。");
    ASSERT_EQ(shown(), "qor2");
  }
  // The codes of the detail table's rows (641) and the texts of its printout's code
  // column (head and rows), and the stock ledger's choices (646).
  struct Listed {
    std::vector<std::string> rows, printed, choices;
  };
  Listed listed() {
    Listed l;
    menu("cd641");
    EXPECT_EQ(shown(), "qor14");
    for (int r = 1; r <= 4; ++r) l.rows.push_back(user->caption("qor14.wq1(" + std::to_string(r) + ")"));
    printer.clear();
    user->answer(plat::vbYes);
    user->click("qor14.dy3");
    user->expectMsgBox("确实要打印吗？", "进销存明细表");
    for (const auto& page : printer.jobs().at(0).pages)
      for (const auto& it : page.items)
        if (it.kind == plat::RecordingPrinter::Item::Text && it.x1 == 240) l.printed.push_back(it.text);
    user->click("qor14.aq1");
    menu("cd646");
    EXPECT_EQ(shown(), "qor15");
    for (const std::string& c : user->get<plat::ListBox>("qor15.bk4").items()) l.choices.push_back(plat::left(c, 2));
    user->click("qor15.an4");
    EXPECT_EQ(shown(), "qor2");
    return l;
  }
  static void expectItemsTwoAndThree(const Listed& l) {
    EXPECT_EQ(l.rows, (std::vector<std::string>{"2", "3", "", ""}));
    EXPECT_EQ(l.printed, (std::vector<std::string>{"存货编码", "2", "3"}));
    EXPECT_EQ(l.choices, (std::vector<std::string>{"2 ", "3 "}));
  }
  // An item as a deletion leaves it: texts blank, figures 0.
  static ChmRecord blanked(ChmRecord r) {
    for (std::string* t : {&r.itemCode, &r.itemName, &r.model, &r.unit}) r.setText(*t, "");
    r.figures.fill(0);
    return r;
  }
};

// Deleted with the run ended in the catalogue: the next start takes the blank item out
// with the order links rebuilt and the month pending processing, the files then byte
// for byte as a run that left the catalogue leaves them, and again after processing
// and the carry. Neither the detail table nor the stock ledger lists it, nor does the
// next month.
TEST_F(BlankItemsTest, AnItemDeletedInARunThatEndedInTheCatalogueIsTakenOutByTheNextStart) {
  threeItems();
  const DataFolder before = dataFolder();
  runUnlocked();
  deleteFirstItem();
  user->click("qor14.an3");
  ASSERT_EQ(shown(), "qor2");
  endProgram();
  const DataFolder left = dataFolder();
  runUnlocked();
  process();
  carry();
  endProgram();
  const DataFolder carried = dataFolder();

  restoreDataFolder(before);
  runUnlocked();
  deleteFirstItem();
  endProgram();
  ASSERT_EQ(record<LpfsRecord>(kLpfs, 1).nextItemRecord, 4);
  ASSERT_EQ(plat::trim(record<ChmRecord>(march("CHM"), 1).itemCode), "");
  run();
  EXPECT_EQ(state().nextItemRecord, 3);
  EXPECT_EQ(state().inventoryProcessingPending, -1);
  endProgram();
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 1).nextItemRecord, 3);
  EXPECT_EQ(records(march("CHM"), ChmRecord::kLength), 3);
  EXPECT_TRUE(blankAfter(march("CHM"), ChmRecord::kLength, 2));
  EXPECT_EQ(record<ChmRecord>(march("CHM"), 1).itemCode, code8("2"));
  EXPECT_EQ(record<ChmRecord>(march("CHM"), 1).orderLink, 1);
  EXPECT_EQ(record<ChmRecord>(march("CHM"), 2).orderLink, 2);
  EXPECT_EQ(differingFiles(dataFolder(), left), "");

  runUnlocked();
  process();
  expectItemsTwoAndThree(listed());
  carry();
  endProgram();
  EXPECT_EQ(differingFiles(dataFolder(), carried), "");
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 2).nextItemRecord, 3);
  EXPECT_EQ(record<ChmRecord>(april("CHM"), 1).itemCode, code8("2"));
}

// The latest month holds a blank item within its count and shows as processed, as
// books of an older run could: the start takes it out with the totals record after it,
// so the month is pending processing again; the detail table waits for it, then lists
// no blank row.
TEST_F(BlankItemsTest, ABlankItemTakenOutAtTheStartLeavesTheMonthPendingProcessing) {
  threeItems();
  {
    plat::FileTable t;
    t.open(1, march("CHM"), ChmRecord::kLength);
    t.put(1, 1, blanked(t.get<ChmRecord>(1, 1)));
    t.open(2, kLpfs, LpfsRecord::kLength);
    LpfsRecord pending = t.get<LpfsRecord>(2, 2);
    pending.latestPeriodOrPending = 0;
    t.put(2, 2, pending);
  }
  runUnlocked();
  EXPECT_EQ(state().nextItemRecord, 3);
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 2).latestPeriodOrPending, -1);
  menu("cd641");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_TRUE(user->visible("qor2.wz1"));
  process();
  expectItemsTwoAndThree(listed());
}

// March counts a blank item (written into it while the program runs, as an older run
// could leave it) when it is carried: April gets no item of it, the later ones move up,
// and the next start asks nothing. March, an earlier month now, keeps it and lists it
// nowhere.
TEST_F(BlankItemsTest, TheCarryCopiesNoBlankItemAndAnEarlierMonthListsNone) {
  threeItems();
  runUnlocked();
  plat::FileTable t;
  t.open(1, march("CHM"), ChmRecord::kLength);
  t.put(1, 1, blanked(t.get<ChmRecord>(1, 1)));
  t.closeAll();
  carry();
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 2).nextItemRecord, 3);
  EXPECT_EQ(state().nextItemRecord, 3);
  for (int r = 1; r <= 2; ++r) {
    const ChmRecord item = record<ChmRecord>(april("CHM"), r);
    EXPECT_EQ(item.itemCode, code8(std::to_string(r + 1)));
    EXPECT_EQ(item.orderLink, r);
  }
  EXPECT_EQ(plat::trim(record<ChmRecord>(april("CHM"), 3).itemCode), "") << "the totals record";
  endProgram();

  const size_t asked = dialogs.shown().size();
  runUnlocked();
  EXPECT_EQ(dialogs.shown().size(), asked);
  expectItemsTwoAndThree(listed());

  user->answer(plat::vbNo);  // 存货明细账是否连续查询打印此后月份？
  menu("cd617");
  user->pick("qor2.Li2", 0);
  ASSERT_EQ(state().inventoryHistoryMode, -1);
  ASSERT_EQ(state().nextItemRecord, 4);
  expectItemsTwoAndThree(listed());
}

// April's catalogue and lists stand there already (put there from outside the program)
// with more entries than the carry of March writes (four items; three selling departments, their prior figures beside
// them): what it keeps of them after the records it writes holds no entry of a table
// it counts, the other fields as they were, and the next start asks nothing.
TEST_F(BlankItemsTest, ACarryOverANextMonthHoldingMoreEntriesLeavesNoneAfterItsCounts) {
  startedBooks();
  writeMonth(2009, 3, {{"1", "甲"}, {"2", "乙", 5, 10}, {"3", "丙"}}, {},
             {{1, "原料", "1", "9", 0, "", 8, "门市"}}, 1, 0, 1);
  // Written while the program runs: a start refuses a settings file behind month files
  // that hold anything.
  runUnlocked();
  {
    plat::FileTable t;
    t.open(1, april("CHM"), ChmRecord::kLength);
    for (int r = 1; r <= 4; ++r) {
      ChmRecord item;
      item.setText(item.itemCode, code8(std::to_string(r)));
      item.orderLink = static_cast<std::int16_t>(r);
      t.put(1, r, item);
    }
    t.open(2, april("CHB"), ChbRecord::kLength);
    for (int r = 1; r <= 3; ++r) {
      ChbRecord list;
      list.sellingDeptNumber = static_cast<std::int16_t>(7 + r);
      list.setText(list.sellingDeptName, "门市" + std::to_string(r));
      list.sellingPriorCost = 100 * r;
      if (r == 1) list.nextSellingDeptRecord = 4;
      t.put(2, r, list);
    }
  }
  deleteFirstItem();
  user->click("qor14.an3");
  carry();
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 2).nextItemRecord, 3);
  ASSERT_EQ(records(april("CHM"), ChmRecord::kLength), 4);
  EXPECT_EQ(record<ChmRecord>(april("CHM"), 2).itemCode, code8("3"));
  EXPECT_EQ(plat::trim(record<ChmRecord>(april("CHM"), 3).itemCode), "") << "the totals record";
  EXPECT_TRUE(blankAfter(april("CHM"), ChmRecord::kLength, 3));
  ASSERT_EQ(records(april("CHB"), ChbRecord::kLength), 3);
  EXPECT_EQ(record<ChbRecord>(april("CHB"), 1).nextSellingDeptRecord, 2);
  const ChbRecord kept = record<ChbRecord>(april("CHB"), 3);
  EXPECT_EQ(kept.sellingDeptNumber, 0);
  EXPECT_EQ(bytes(april("CHB")).substr(2 * ChbRecord::kLength + fieldSpan(&ChbRecord::sellingDeptName).offset,
                                       fieldSpan(&ChbRecord::sellingDeptName).width),
            std::string(fieldSpan(&ChbRecord::sellingDeptName).width, '\0'));
  EXPECT_EQ(kept.sellingPriorCost, 300);
  endProgram();

  const size_t asked = dialogs.shown().size();
  runUnlocked();
  EXPECT_EQ(dialogs.shown().size(), asked);
  EXPECT_EQ(state().nextItemRecord, 3);
  EXPECT_EQ(state().nextSellingDepartment, 2);
  expectItemsTwoAndThree(listed());
}

}  // namespace
