// The inventory month-end carry (616): the next month's CHM and CHB from the
// processed month, the new lpfs period, the empty files of the finished month.
#include <gtest/gtest.h>

#include "common/helpers.h"
#include "platform/files.h"
#include "platform/text.h"
#include "qor14_fixture.h"
#include "support/kill_points.h"

namespace {

class CarryTest : public InventoryTest {
 protected:
  void carry(int answer = plat::vbYes) {
    user->answer(answer);
    menu("cd616");
    user->expectMsgBox("确实要结转吗？", "本月工作结止，账户余额结转并进入下月。");
    ASSERT_EQ(shown(), "qor2");
  }
};

TEST_F(CarryTest, MarchIntoAprilCarriesClosingAndYearToDate) {
  startedBooks();
  writeMonth(2009, 3, {{"300", "丙", 10, 30}, {"100", "甲", 4, 8}, {"200", "乙"}},
             {{1, "300", 10, 2.0}, {4, "300", 4, 5.0, 1.0, 8}, {5, "300", 1, 5.0, 0, 8},
              {6, "100", 1, 0, 0, 3}, {3, "200", 2, 1.5}},
             {{0, "", "", "", 3, "车间", 8, "门市"}}, 0, 1, 1);
  // Earlier months' figures already on the item and the department.
  {
    plat::FileTable t;
    t.open(1, path("CHM", 2009, 3), ChmRecord::kLength);
    ChmRecord r = t.get<ChmRecord>(1, 1);
    r.figure(ChmFigure::priorSalesCost) = 100;
    r.figure(ChmFigure::openingEstimatedQuantity) = 1;
    r.figure(ChmFigure::openingEstimatedAmount) = 2;
    r.figure(ChmFigure::plannedPrice) = 3.5;
    t.put(1, 1, r);
    t.open(2, path("CHB", 2009, 3), ChbRecord::kLength);
    ChbRecord b = t.get<ChbRecord>(2, 1);
    b.sellingPriorCost = 50;
    t.put(2, 1, b);
  }
  runUnlocked();
  carry();

  EXPECT_EQ(state().inventoryPeriod, 2);
  EXPECT_EQ(state().latestInventoryPeriod, 2);
  EXPECT_EQ(state().inventoryMonth, 4);
  EXPECT_EQ(state().nextItemRecord, 4);
  EXPECT_EQ(state().nextDocumentLineRecord, 1);
  const std::string apr = path("CHM", 2009, 4);
  EXPECT_EQ(state().chmPath, apr);
  // Item 300: Q = 10 + 10 + 1 estimated carried in; A = 30 + 20 + 2; u = 52 / 21.
  const double u = 52.0 / 21.0;
  const ChmRecord a = record<ChmRecord>(apr, 1);
  EXPECT_EQ(a.itemCode, code8("300"));
  EXPECT_EQ(a.openingFromInitDoc, " ");
  EXPECT_DOUBLE_EQ(a.figure(ChmFigure::plannedPrice), 3.5);
  EXPECT_DOUBLE_EQ(a.figure(ChmFigure::openingQuantity), 17);
  const double salesCost = roundToFourDecimals(4 * u), returnCost = roundToFourDecimals(1 * u);
  EXPECT_NEAR(a.figure(ChmFigure::openingAmount), 30 + 20 - salesCost + returnCost, 1e-9);
  EXPECT_NEAR(a.figure(ChmFigure::priorSalesCost), salesCost + 100 - returnCost, 1e-9);
  EXPECT_DOUBLE_EQ(a.figure(ChmFigure::priorSalesSettlement), 21 - 5);
  EXPECT_DOUBLE_EQ(a.figure(ChmFigure::priorReceiptQuantity), 10);
  EXPECT_DOUBLE_EQ(a.figure(ChmFigure::priorReceiptAmount), 20);
  EXPECT_DOUBLE_EQ(a.figure(ChmFigure::openingEstimatedQuantity), 1);
  EXPECT_DOUBLE_EQ(a.figure(ChmFigure::openingEstimatedAmount), 2);
  EXPECT_DOUBLE_EQ(a.figure(ChmFigure::salesQuantity), 0);
  EXPECT_DOUBLE_EQ(a.figure(ChmFigure::countedQuantity), -0.111);
  // Item 200's estimated receipt becomes estimated stock carried in.
  const ChmRecord c = record<ChmRecord>(apr, 3);
  EXPECT_DOUBLE_EQ(c.figure(ChmFigure::openingEstimatedQuantity), 2);
  EXPECT_DOUBLE_EQ(c.figure(ChmFigure::openingEstimatedAmount), 3);
  // Records keep entry order; links give code order 100, 200, 300.
  EXPECT_EQ(a.orderLink, 2);
  EXPECT_EQ(record<ChmRecord>(apr, 2).orderLink, 3);
  EXPECT_EQ(c.orderLink, 1);
  // The new month was processed: its totals record follows the items.
  EXPECT_DOUBLE_EQ(record<ChmRecord>(apr, 4).figure(ChmFigure::openingQuantity), 17 + 3 + 0);

  // Departments: month figures into the earlier months, the month's cleared.
  const ChbRecord b = record<ChbRecord>(path("CHB", 2009, 4), 1);
  EXPECT_EQ(b.nextIssuingDeptRecord, 2);
  EXPECT_EQ(b.sellingDeptNumber, 8);
  EXPECT_NEAR(b.sellingPriorCost, 50 + salesCost - returnCost, 1e-9);
  EXPECT_DOUBLE_EQ(b.sellingPriorSettlement, 21 - 5);
  EXPECT_DOUBLE_EQ(b.issuingPriorSettlement, 2);
  EXPECT_DOUBLE_EQ(b.sellingMonthCost, 0);

  const LpfsRecord p2 = record<LpfsRecord>(kLpfs, 2);
  EXPECT_EQ(p2.periodYear, 2009);
  EXPECT_EQ(p2.periodMonth, 4);
  EXPECT_EQ(p2.nextItemRecord, 4);
  EXPECT_EQ(p2.nextLineRecord, 0);
  EXPECT_EQ(p2.latestPeriodOrPending, 0);
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 1).latestPeriodOrPending, 2);
  EXPECT_EQ(record<LpfsRecord>(kLpfs, 1).password, "      ");
  // The finished month's files stay; the new CHD exists and is empty.
  EXPECT_TRUE(plat::fileExists(path("CHD", 2009, 3)));
  EXPECT_EQ(plat::fileSize(path("CHD", 2009, 4)), 0);
}

TEST_F(CarryTest, DecemberIntoJanuaryClearsTheYearButKeepsEstimatedStock) {
  startedBooks("2009.12");
  writeMonth(2009, 12, {{"1", "甲", 5, 10}}, {}, {{0, "", "", "", 3, "车间", 0, ""}}, 0, 1, 0);
  {
    plat::FileTable t;
    t.open(1, path("CHM", 2009, 12), ChmRecord::kLength);
    ChmRecord r = t.get<ChmRecord>(1, 1);
    for (int k = 29; k <= 36; ++k) r.figures[static_cast<size_t>(k)] = k;
    t.put(1, 1, r);
    t.open(2, path("CHB", 2009, 12), ChbRecord::kLength);
    ChbRecord b = t.get<ChbRecord>(2, 1);
    b.issuingPriorCost = 9;
    b.issuingPriorSettlement = 9;
    t.put(2, 1, b);
  }
  runUnlocked();
  carry();
  const ChmRecord r = record<ChmRecord>(path("CHM", 2010, 1), 1);
  for (int k = 29; k <= 34; ++k) EXPECT_DOUBLE_EQ(r.figures[static_cast<size_t>(k)], 0) << k;
  EXPECT_DOUBLE_EQ(r.figure(ChmFigure::openingEstimatedQuantity), 35);
  EXPECT_DOUBLE_EQ(r.figure(ChmFigure::openingEstimatedAmount), 36);
  const ChbRecord b = record<ChbRecord>(path("CHB", 2010, 1), 1);
  EXPECT_DOUBLE_EQ(b.issuingPriorCost, 0);
  EXPECT_DOUBLE_EQ(b.issuingPriorSettlement, 0);
  EXPECT_EQ(state().inventoryYear, 2010);
  EXPECT_EQ(state().inventoryMonth, 1);
  // A month without lines loses its empty CHD at the carry.
  EXPECT_FALSE(plat::fileExists(path("CHD", 2009, 12)));
}

TEST_F(CarryTest, NoListsStillGiveTheNewMonthRecordOne) {
  startedBooks();
  writeMonth(2009, 3, {{"1", "甲", 5, 10}}, {});
  runUnlocked();
  carry();
  EXPECT_FALSE(plat::fileExists(path("CHB", 2009, 3)));
  // Record 1 of the new CHB carries the category totals of all items.
  EXPECT_DOUBLE_EQ(record<ChbRecord>(path("CHB", 2009, 4), 1).categoryOpeningAmount, 10);
}

TEST_F(CarryTest, AnsweredNoChangesNothing) {
  startedBooks();
  writeMonth(2009, 3, {{"1", "甲", 5, 10}}, {{1, "1", 1, 1.0}});
  const std::string before = bytes(kLpfs);
  runUnlocked();
  carry(plat::vbNo);
  EXPECT_EQ(bytes(kLpfs), before);
  EXPECT_FALSE(plat::fileExists(path("CHM", 2009, 4)));
  EXPECT_EQ(state().inventoryMonth, 3);
}

TEST_F(CarryTest, ABinaryLeftoverOfAQuantityLeavesNoStock) {
  startedBooks();
  // 0.1 + 0.2 bought and 0.3 sold: in binary floating point the sum is 5.55e-17.
  writeMonth(2009, 3, {{"1", "甲"}}, {{1, "1", 0.1, 10}, {1, "1", 0.2, 10}, {4, "1", 0.3, 20}});
  runUnlocked();
  carry();
  const ChmRecord march = record<ChmRecord>(path("CHM", 2009, 3), 1);
  EXPECT_EQ(march.figure(ChmFigure::closingQuantity), 0.0);
  const ChmRecord april = record<ChmRecord>(path("CHM", 2009, 4), 1);
  // The opening quantity is stored as eight zero bytes.
  ChmRecord zero = april;
  zero.figure(ChmFigure::openingQuantity) = 0;
  EXPECT_EQ(april.encode(), zero.encode());
  EXPECT_EQ(april.figure(ChmFigure::openingQuantity), 0.0);
  // The ledger of April opens with a blank quantity.
  menu("cd646");
  ASSERT_EQ(shown(), "qor15");
  user->pick("qor15.bk4", 0);
  EXPECT_EQ(user->caption("qor15.eq3"), "1");
  EXPECT_EQ(user->caption("qor15.eq11"), "");
  EXPECT_EQ(user->caption("qor15.eq13"), plat::alignRight("0", 10));
}

// Bought 1 at 9.00 and sold 0.33333 (its cost 3.0000 at four decimals): the stock
// closes at 0.66667 with 6.00, and April's weighted average after buying 1 at 12.00
// is 18 / 1.66667, not 18 / 1.6667 as a quantity cut to four decimals would give.
TEST_F(CarryTest, AQuantityKeepsItsFifthDecimalIntoTheNextMonthsUnitCost) {
  startedBooks();
  writeMonth(2009, 3, {{"1", "甲"}}, {{1, "1", 1, 9.0}, {4, "1", 0.33333, 12.0}});
  runUnlocked();
  carry();
  const ChmRecord march = record<ChmRecord>(path("CHM", 2009, 3), 1);
  EXPECT_EQ(march.figure(ChmFigure::closingQuantity), 0.66667);
  EXPECT_EQ(march.figure(ChmFigure::closingAmount), 6.0);
  const ChmRecord april = record<ChmRecord>(path("CHM", 2009, 4), 1);
  EXPECT_EQ(april.figure(ChmFigure::openingQuantity), 0.66667);
  EXPECT_EQ(april.figure(ChmFigure::openingAmount), 6.0);
  endProgram();

  // April: 1 bought at 12.00 and 1 sold, then data processing.
  {
    plat::FileTable t;
    t.open(1, path("CHD", 2009, 4), ChdRecord::kLength);
    const std::pair<int, double> lines[] = {{1, 12.0}, {4, 15.0}};
    for (int i = 0; i < 2; ++i) {
      ChdRecord r;
      r.documentType = static_cast<std::int16_t>(lines[i].first);
      r.day = 2;
      r.setText(r.documentNumber, "     " + std::to_string(i + 1));
      r.setText(r.handler, "张三");
      r.setText(r.itemCode, code8("1"));
      r.unitPrice = lines[i].second;
      r.quantity = 1;
      r.codeOrderLink = static_cast<std::int16_t>(i + 1);
      r.setText(r.remark, "");
      t.put(1, i + 1, r);
    }
    t.open(2, kLpfs, LpfsRecord::kLength);
    LpfsRecord p = t.get<LpfsRecord>(2, 2);
    p.nextLineRecord = 3;
    p.latestPeriodOrPending = -1;  // processing pending
    t.put(2, 2, p);
  }
  runUnlocked();
  user->answer(plat::vbYes);
  menu("cd632");
  user->expectMsgBox("要处理吗？ (各项数据录入或修改后,须经数据处理才能取得正确结果)", "数据处理");
  const ChdRecord sale = record<ChdRecord>(path("CHD", 2009, 4), 2);
  ASSERT_EQ(sale.documentType, 4);
  EXPECT_DOUBLE_EQ(sale.unitCost, 18 / 1.66667);
  EXPECT_EQ(plat::formatFixed(sale.unitCost, 7), "10.7999784");
}

// The carry writes April's CHM and CHB, lpfs's new period and March's emptied files:
// killed at any of its writes, the books are on a whole March or a whole April.
TEST_F(CarryTest, TheCarryIsWholeAtEveryKillPoint) {
  startedBooks();
  writeMonth(2009, 3, {{"300", "丙", 10, 30}, {"100", "甲", 4, 8}},
             {{1, "300", 10, 2.0}, {4, "300", 4, 5.0, 1.0, 8}, {6, "100", 1, 0, 0, 3}},
             {{0, "", "", "", 3, "车间", 8, "门市"}}, 0, 1, 1);
  KillPointCase c = killPointCase();
  c.lead = [&] { runUnlocked(); };
  c.command = [&] { carry(); };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 3);
  EXPECT_TRUE(plat::fileExists(path("CHM", 2009, 4)));
}


// The carry killed once its journal is in place, the journal then damaged: April's
// files that lpfs does not name yet go aside with the journal, each start goes on with
// the books on March or April, and from March the carry done again gives the books of
// a carry never killed.
TEST_SHARDED(CarryTest, ACarryWhoseJournalIsLostLeavesTheBooksWhole, 10) {
  startedBooks();
  writeMonth(2009, 3, {{"300", "丙", 10, 30}, {"100", "甲", 4, 8}},
             {{1, "300", 10, 2.0}, {4, "300", 4, 5.0, 1.0, 8}, {6, "100", 1, 0, 0, 3}},
             {{0, "", "", "", 3, "车间", 8, "门市"}}, 0, 1, 1);
  EXPECT_GT(expectALostJournalLeavesTheBooksWhole(
                shard(), [&] { runUnlocked(); }, [&] { carry(); },
                "CHB2009.3、CHD2009.3、CHM2009.3、CHM2009.4、CHB2009.4、CHD2009.4、lpfs"),
            0);
}

}  // namespace
