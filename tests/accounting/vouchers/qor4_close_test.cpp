// 结转至下月: the month-end close through the password frame and the warning frame:
// next month's chart, statement layout and units and items, the period in lbfs, the
// switch to the new month, the first period's balance check, the year's start in
// January, the expense accounts at zero, and an interrupted close.
#include "accounting/vouchers/qor4_fixture.h"

#include <map>

#include "common/helpers.h"
#include "platform/dialogs.h"
#include "platform/folder_lock.h"
#include "support/kill_points.h"
#include "support/no_data_file.h"

namespace {

const std::string kCb3 = "财务数据库\\CB2009.3";
const std::string kCb4 = "财务数据库\\CB2009.4";
const std::string kHg4 = "财务数据库\\HG2009.4";

PzRecord numbered(PzRecord p, int number) {
  p.voucherNumber = static_cast<std::int16_t>(number);
  return p;
}

class Qor4CloseTest : public Qor4Test {
 protected:
  void SetUp() override {
    Qor4Test::SetUp();
    std::vector<ZhRecord> chart = smallChart();
    chart[0] = withPrior(withOpening(chart[0], 500, 0), 200, 50);  // 1001
    chart[2] = withOpening(chart[2], 600, 0);                      // 100201
    chart[7] = withOpening(chart[7], 0, 1100);                     // 2202
    chart[9] = withPrior(chart[9], 30, 0);                         // 660201
    installChart(chart);
  }
  // March's lines: units and an item among them.
  void marchLines() {
    // Linked as posted: the close posts the month itself.
    installVoucherLines({linked(numbered(voucherLine("1122", 50, 0, "x", "01"), 1), 1),
                         linked(numbered(voucherLine("1001", 0, 50), 1), 2),
                         linked(numbered(voucherLine("1001", 80, 0), 2), 3),
                         linked(numbered(voucherLine("2202", 0, 80, "x", "01"), 2), 4),
                         linked(numbered(voucherLine("660201", 20, 0, "z", "A1"), 3), 5),
                         linked(numbered(voucherLine("1001", 0, 20), 3), 6)});
    installManagement({item(unit("01", "华东公司", -200), "A1", "办公用品", "660201", 10, 0),
                       unit("02", "张三", 0)},
                      2, 1);
  }
  // 结转至下月 with the blank audit-and-closing password: the warning frame.
  void openClose() {
    run();
    menu("cd16");
    enter("qor2.ww1", "");
    ASSERT_EQ(shown(), "qor4");
    EXPECT_TRUE(user->visible("qor4.fm2"));
    EXPECT_FALSE(user->visible("qor4.fm1"));
    EXPECT_EQ(user->text("qor4.yz2"), Qor4::kCloseWarning);
  }
  void moveOverFrame(int answer) {
    user->answer(answer);
    user->mouseMove("qor4.fm2");
  }
  void closeMonth() {
    openClose();
    moveOverFrame(plat::vbYes);
    user->expectMsgBox("确实要结转吗？", "本月账户余额结转到下月");
  }
};

TEST_F(Qor4CloseTest, TheMonthIsCarriedIntoTheNext) {
  marchLines();
  auto cb = readRecord<CbRecord>(kCb3, 3);
  cb.leftYearStart = 123.45;
  cb.setText(cb.footerText, "  附注  ");
  putRecord(kCb3, 3, cb);
  const std::string cbBefore = fileBytes(kCb3);
  closeMonth();
  EXPECT_EQ(dialogs.lastMsgBox()->style, plat::vbYesNo + plat::vbDefaultButton2);

  // The program works on April now.
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(state().accountingPeriod, 2);
  EXPECT_EQ(state().latestAccountingPeriod, 2);
  EXPECT_EQ(state().accountingMonth, 4);
  EXPECT_EQ(state().zhPath, kZh4);
  EXPECT_EQ(state().files.path(kFilePZ), kPz4);
  EXPECT_EQ(state().nextVoucherRecord, 1);
  EXPECT_EQ(state().nextManagementUnit, 3);
  EXPECT_EQ(state().nextManagementItem, 2);
  EXPECT_EQ(lbfs(1).settingValue, 2);
  EXPECT_EQ(lbfs(1).reverseCarryBlocked, 0);
  EXPECT_EQ(lbfs(2).periodYear, 2009);
  EXPECT_EQ(lbfs(2).periodMonth, 4);
  EXPECT_EQ(lbfs(2).nextAccountRecord, 12);
  EXPECT_EQ(lbfs(2).nextVoucherRecord, 0);

  // April's chart: March's closing as opening, the year's earlier months grown.
  const auto april = readChart(kZh4);
  ASSERT_EQ(april.size(), 11u);
  struct Expected {
    size_t record;
    double od, oc, pd, pc, cd, cc;
  };
  for (const Expected& e : {Expected{0, 510, 0, 280, 120, 510, 0}, Expected{1, 600, 0, 0, 0, 600, 0},
                            Expected{6, 50, 0, 50, 0, 50, 0}, Expected{7, 0, 1180, 0, 80, 0, 1180},
                            Expected{8, 20, 0, 20, 0, 20, 0}, Expected{9, 20, 0, 50, 0, 20, 0}}) {
    const ZhRecord& z = april[e.record];
    EXPECT_EQ(z.openingDebit, e.od) << e.record;
    EXPECT_EQ(z.openingCredit, e.oc) << e.record;
    EXPECT_EQ(z.priorMonthsDebit, e.pd) << e.record;
    EXPECT_EQ(z.priorMonthsCredit, e.pc) << e.record;
    EXPECT_EQ(z.monthDebit, 0) << e.record;
    EXPECT_EQ(z.closingDebit, e.cd) << e.record;
    EXPECT_EQ(z.closingCredit, e.cc) << e.record;
  }
  // Codes, names and flags byte for byte.
  for (int i = 1; i <= 11; ++i) {
    const std::string march = recordBytes(kZh3, ZhRecord::kLength, i), now = recordBytes(kZh4, ZhRecord::kLength, i);
    EXPECT_EQ(now.substr(0, 30), march.substr(0, 30)) << i;
    EXPECT_EQ(now.substr(94), march.substr(94)) << i;
  }

  // March's units got their figures; April's open at their closing balance.
  const auto unit1 = readRecord<HgRecord>(kHg3, 1), unit2 = readRecord<HgRecord>(kHg3, 2);
  EXPECT_EQ(unit1.unitMonthDebit, 50);
  EXPECT_EQ(unit1.unitMonthCredit, 80);
  EXPECT_EQ(unit1.unitClosingBalance, -230);
  EXPECT_EQ(unit2.unitClosingBalance, 0);
  const auto next1 = readRecord<HgRecord>(kHg4, 1), next2 = readRecord<HgRecord>(kHg4, 2);
  EXPECT_EQ(plat::fileSize(kHg4), 2 * HgRecord::kLength);
  EXPECT_EQ(next1.unitOpeningBalance, -230);
  EXPECT_EQ(next1.unitMonthDebit, 0);
  EXPECT_EQ(next1.unitClosingBalance, 0);
  EXPECT_EQ(next1.itemPriorMonthsDebit, 30);
  EXPECT_EQ(next1.nextUnitRecord, 3);
  EXPECT_EQ(next1.nextItemRecord, 2);
  EXPECT_EQ(recordBytes(kHg4, HgRecord::kLength, 1).substr(0, 36), recordBytes(kHg3, HgRecord::kLength, 1).substr(0, 36));
  EXPECT_EQ(plat::trim(next2.unitName), "张三");

  // The statement layout copied, the footer trimmed; 60 records.
  const std::string cbNow = fileBytes(kCb4);
  ASSERT_EQ(cbNow.size(), 60u * CbRecord::kLength);
  EXPECT_EQ(readRecord<CbRecord>(kCb4, 3).leftYearStart, 123.45);
  EXPECT_EQ(readRecord<CbRecord>(kCb4, 3).footerText, storedText("附注", 30));
  for (int r = 1; r <= 60; ++r) {
    if (r == 3) continue;
    std::string was = r <= 56 ? cbBefore.substr(static_cast<size_t>(r - 1) * CbRecord::kLength, CbRecord::kLength)
                              : std::string(CbRecord::kLength, '\0');
    EXPECT_EQ(cbNow.substr(static_cast<size_t>(r - 1) * CbRecord::kLength, CbRecord::kLength), was) << r;
  }

  // March keeps its files; the numbering starts again in April.
  EXPECT_TRUE(plat::fileExists(kPz3));
  EXPECT_TRUE(plat::fileExists(kZh3));
  EXPECT_TRUE(plat::fileExists(kCb3));
  EXPECT_EQ(lbfs(1).voucherNumberCounter, 0);
}

TEST_F(Qor4CloseTest, DecemberClosesIntoJanuaryWithTheYearStartingAgain) {
  endProgram();
  plat::deleteFolder("财务数据库");
  startedBooks("2009.12");
  const std::string zh12 = "财务数据库\\ZH2009.12", hg12 = "财务数据库\\HG2009.12", cb12 = "财务数据库\\CB2009.12";
  std::vector<ZhRecord> chart = smallChart();
  chart[0] = withPrior(withOpening(chart[0], 50, 0), 900, 800);
  chart[7] = withOpening(chart[7], 0, 50);
  installChart(chart, zh12);
  plat::deleteFile(hg12);
  auto h = item(unit("01", "华东公司", 5), "A1", "办公用品", "660201", 70, 60);
  h.nextUnitRecord = 2;
  h.nextItemRecord = 2;
  putRecord(hg12, 1, h);
  auto cb = readRecord<CbRecord>(cb12, 2);
  cb.leftYearStart = 10;
  cb.rightYearStart = 20;
  putRecord(cb12, 2, cb);
  closeMonth();

  EXPECT_EQ(state().accountingYear, 2010);
  EXPECT_EQ(state().accountingMonth, 1);
  const auto january = readChart("财务数据库\\ZH2010.1");
  EXPECT_EQ(january[0].openingDebit, 50);
  EXPECT_EQ(january[0].priorMonthsDebit, 0);
  EXPECT_EQ(january[0].priorMonthsCredit, 0);
  const auto nextHg = readRecord<HgRecord>("财务数据库\\HG2010.1", 1);
  EXPECT_EQ(nextHg.itemPriorMonthsDebit, 0);
  EXPECT_EQ(nextHg.itemPriorMonthsCredit, 0);
  EXPECT_EQ(nextHg.unitOpeningBalance, 5);
  const auto nextCb = readRecord<CbRecord>("财务数据库\\CB2010.1", 2);
  EXPECT_EQ(nextCb.leftYearStart, 0);
  EXPECT_EQ(nextCb.rightYearStart, 0);
  EXPECT_EQ(nextCb.leftName, readRecord<CbRecord>(cb12, 2).leftName);
  EXPECT_EQ(lbfs(2).periodYear, 2010);
  EXPECT_EQ(lbfs(2).periodMonth, 1);
}

TEST_F(Qor4CloseTest, TheFirstPeriodMustBalanceToTheCent) {
  auto chart = readChart();
  chart[0].openingDebit = 500.01;
  installChart(chart);
  const std::string lbfsBefore = fileBytes(kLbfs);
  openClose();
  moveOverFrame(plat::vbYes);
  EXPECT_EQ(user->text("qor4.yz2"), Qor4::kOpeningUnbalanced);
  EXPECT_EQ(w().closeBlocked, 44);
  EXPECT_FALSE(plat::fileExists(kZh4));
  EXPECT_EQ(fileBytes(kLbfs), lbfsBefore);
  // Every move asks again; Yes stops at once, No goes back.
  moveOverFrame(plat::vbYes);
  EXPECT_EQ(shown(), "qor4");
  EXPECT_FALSE(plat::fileExists(kZh4));
  moveOverFrame(plat::vbNo);
  EXPECT_EQ(shown(), "qor2");
  EXPECT_FALSE(w().fm2.visible());
  EXPECT_EQ(state().accountingMonth, 3);
  EXPECT_EQ(fileBytes(kLbfs), lbfsBefore);
}

// The warning holds the keys: Enter asks as the mouse does (No goes back, Yes
// closes), Esc goes back with no question.
TEST_F(Qor4CloseTest, TheCloseIsAskedForWithEnterAndLeftWithEscape) {
  marchLines();
  const std::string lbfsBefore = fileBytes(kLbfs);
  openClose();
  EXPECT_EQ(user->focusedRef(), "qor4.yz2");
  const size_t boxes = dialogs.shown().size();
  user->key("qor4.yz2", plat::kKeyEscape);
  EXPECT_EQ(dialogs.shown().size(), boxes) << "no question came";
  EXPECT_EQ(shown(), "qor2");
  EXPECT_FALSE(w().fm2.visible());

  openClose();
  EXPECT_EQ(user->focusedRef(), "qor4.yz2");
  user->answer(plat::vbNo);
  user->key("qor4.yz2", plat::kKeyReturn);
  user->expectMsgBox("确实要结转吗？", "本月账户余额结转到下月");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(state().accountingMonth, 3);
  EXPECT_EQ(fileBytes(kLbfs), lbfsBefore);

  openClose();
  user->answer(plat::vbYes);
  user->key("qor4.yz2", plat::kKeyReturn);
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(state().accountingMonth, 4);
  EXPECT_EQ(lbfs(1).settingValue, 2);
}

// A close the first period's balances stop keeps the keys on the warning, where
// Enter asks again.
TEST_F(Qor4CloseTest, AStoppedCloseIsAskedForAgainWithEnter) {
  auto chart = readChart();
  chart[0].openingDebit = 500.01;
  installChart(chart);
  openClose();
  user->answer(plat::vbYes);
  user->key("qor4.yz2", plat::kKeyReturn);
  EXPECT_EQ(user->text("qor4.yz2"), Qor4::kOpeningUnbalanced);
  EXPECT_EQ(user->focusedRef(), "qor4.yz2");
  user->answer(plat::vbNo);
  user->key("qor4.yz2", plat::kKeyReturn);
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(state().accountingMonth, 3);
}

TEST_F(Qor4CloseTest, ResiduesBelowHalfACentPassTheCheck) {
  auto chart = readChart();
  chart[0].openingDebit = 0.1;
  chart[2].openingDebit = 0.2;
  chart[7].openingCredit = 0.3;
  installChart(chart);
  closeMonth();
  EXPECT_EQ(state().accountingMonth, 4);
}

TEST_F(Qor4CloseTest, ANewCloseCommandSetsTheFrameUpAgain) {
  auto chart = readChart();
  chart[0].openingDebit = 1;
  installChart(chart);
  openClose();
  moveOverFrame(plat::vbYes);
  EXPECT_EQ(w().closeBlocked, 44);
  moveOverFrame(plat::vbNo);
  menu("cd16");
  enter("qor2.ww1", "");
  EXPECT_EQ(w().closeBlocked, 0);
  EXPECT_EQ(user->text("qor4.yz2"), Qor4::kCloseWarning);
}

TEST_F(Qor4CloseTest, LevelOneExpenseAccountsAtZeroStartTheNextMonthAtZero) {
  for (double office : {30.0, 40.0}) {
    SCOPED_TRACE(office);
    endProgram();
    plat::deleteFolder("财务数据库");
    SetUp();
    auto chart = readChart();
    chart[0] = withOpening(chart[0], 0, 0);
    chart[2] = withOpening(chart[2], 0, 0);
    chart[7] = withOpening(chart[7], 0, office - 30);
    chart[9] = withOpening(chart[9], office, 0);  // 660201
    chart[10] = withOpening(chart[10], 0, 30);    // 660202
    installChart(chart);
    closeMonth();
    const auto april = readChart(kZh4);
    if (office == 30) {
      // 6602 ends March at zero: it and its accounts start April at zero.
      for (size_t i : {8u, 9u, 10u}) {
        EXPECT_EQ(april[i].openingDebit, 0) << i;
        EXPECT_EQ(april[i].openingCredit, 0) << i;
      }
    } else {
      EXPECT_EQ(april[8].openingDebit, 10);
      EXPECT_EQ(april[9].openingDebit, 40);
      EXPECT_EQ(april[10].openingCredit, 30);
    }
  }
}

TEST_F(Qor4CloseTest, AMonthWithoutLinesLosesItsVoucherFileAndItsEmptyManagementFile) {
  setCategories({"收款", "付款"}, {4, 9});
  closeMonth();
  EXPECT_FALSE(plat::fileExists(kPz3));
  EXPECT_FALSE(plat::fileExists(kHg3));
  EXPECT_EQ(lbfs(1).voucherNumberCounter, 0);
  EXPECT_EQ(lbfs(2).voucherNumberCounter, 0);
  EXPECT_EQ(plat::trim(lbfs(2).categoryName), "付款");
  // The new HG holds one record with both counts 1.
  ASSERT_EQ(plat::fileSize(kHg4), HgRecord::kLength);
  EXPECT_EQ(readRecord<HgRecord>(kHg4, 1).nextUnitRecord, 1);
  EXPECT_EQ(readRecord<HgRecord>(kHg4, 1).nextItemRecord, 1);
  // Same balances.
  EXPECT_EQ(readChart(kZh4)[0].openingDebit, 500);
}

TEST_F(Qor4CloseTest, VouchersEnteredInAdvanceArePostedIntoTheNewMonth) {
  setCategories({"收款"}, {6});
  marchLines();
  const std::vector<PzRecord> advance = {numbered(voucherLine("1001", 15, 0, " ", "", "收款"), 2),
                                         numbered(voucherLine("100201", 0, 15, " ", "", "收款"), 2)};
  for (size_t i = 0; i < advance.size(); ++i) putRecord(kPz4, static_cast<int>(i + 1), advance[i]);
  auto period2 = lbfs(2);
  period2.nextVoucherRecord = 3;
  putRecord(kLbfs, 2, period2);
  closeMonth();
  EXPECT_EQ(state().nextVoucherRecord, 3);
  EXPECT_EQ(lbfs(1).voucherNumberCounter, 6);  // not reset
  const auto april = readChart(kZh4);
  EXPECT_EQ(april[0].monthDebit, 15);
  EXPECT_EQ(april[0].closingDebit, 525);
  EXPECT_EQ(april[1].closingDebit, 585);  // 1002 rolled up
  EXPECT_EQ(pz(kPz4)[0].dateOrderLink, 1);
}

// Lines entered in advance that lbfs counts in April, their file gone since the start
// (which asks of it when it is gone before): the close would build April without them
// and open an empty voucher file in their place. It is refused naming the file, and
// the books stay on March as they were.
TEST_F(Qor4CloseTest, VouchersEnteredInAdvanceWhoseFileIsGoneRefuseTheClose) {
  marchLines();
  for (int r : {1, 2}) putRecord(kPz4, r, voucherLine(r == 1 ? "1001" : "100201", r == 1 ? 15 : 0, r == 1 ? 0 : 15));
  auto period2 = lbfs(2);
  period2.nextVoucherRecord = 3;
  putRecord(kLbfs, 2, period2);
  openClose();
  ASSERT_TRUE(plat::deleteFile(kPz4));
  const DataFolder before = dataFolder();
  EXPECT_EQ(fileErrorOf([&] { moveOverFrame(plat::vbYes); }),
            "无法打开“财务数据库\\PZ2009.4”：文件不见了，但账簿中记有其中的 2 条记录，请从备份中恢复这个文件");
  EXPECT_EQ(differingFiles(before, dataFolder()), "");
  EXPECT_FALSE(plat::fileExists(kPz4));
}

TEST_F(Qor4CloseTest, LinesNoLeafTakesStopTheClose) {
  installVoucherLines({voucherLine("1002", 5, 0), voucherLine("1001", 0, 5)});
  const std::string lbfsBefore = fileBytes(kLbfs);
  closeMonth();
  EXPECT_EQ(user->text("qor4.yz2"), Qor4::kCloseUnbookable);
  EXPECT_EQ(shown(), "qor4");
  EXPECT_FALSE(plat::fileExists(kZh4));
  EXPECT_EQ(fileBytes(kLbfs), lbfsBefore);
  EXPECT_EQ(state().accountingMonth, 3);
}

// The close is one commit: a write that fails before its journal is in place leaves
// the books on March, and the next close brings the same April as one that ran
// through; a write that fails after it leaves the journal, and the next start
// completes April.
TEST_F(Qor4CloseTest, AnInterruptedCloseLeavesTheBooksOnOneMonthOrTheOther) {
  marchLines();
  endProgram();
  using Folder = std::map<std::string, std::string>;
  auto snapshot = [] {
    Folder files;
    for (const std::string& name : plat::listFolder("财务数据库"))
      if (name != plat::FolderLock::kFileName) files[name] = fileBytes("财务数据库\\" + name);
    return files;
  };
  auto differing = [](const Folder& a, const Folder& b) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : a)
      if (!b.count(name) || b.at(name) != bytes) names.push_back(name);
    for (const auto& [name, bytes] : b)
      if (!a.count(name)) names.push_back(name);
    return names;
  };
  auto restore = [](const Folder& files) {
    for (const std::string& name : plat::listFolder("财务数据库")) plat::deleteFile("财务数据库\\" + name);
    for (const auto& [name, bytes] : files) ASSERT_TRUE(plat::replaceFile("财务数据库\\" + name, bytes));
  };
  const Folder before = snapshot();
  closeMonth();
  endProgram();
  const Folder reference = snapshot();
  EXPECT_TRUE(reference.count("ZH2009.4"));
  restore(before);

  // The journal first, then the six files the close changes.
  int files = 0;
  for (int failAt = 1;; ++failAt) {
    SCOPED_TRACE(failAt);
    int started = 0;
    openClose();
    plat::setWriteFaultHook([&](size_t written) { return written != 0 || ++started != failAt; });
    user->answer(plat::vbYes);
    bool failed = false;
    try {
      user->mouseMove("qor4.fm2");
    } catch (const plat::FileError&) {
      failed = true;
    }
    plat::setWriteFaultHook(nullptr);
    endProgram();
    if (!failed) {
      files = failAt - 1;
      break;
    }
    run();
    if (failAt == 1) {
      EXPECT_EQ(snapshot().at("lbfs"), before.at("lbfs"));
      EXPECT_EQ(state().accountingMonth, 3);
      // The start-up removed what the close wrote of April before it committed.
      for (const std::string& path : {kZh4, kCb4, kHg4}) EXPECT_FALSE(plat::fileExists(path)) << path;
      endProgram();
      closeMonth();
    } else {
      // April is named and complete already.
      EXPECT_EQ(state().accountingMonth, 4);
    }
    endProgram();
    EXPECT_EQ(differing(snapshot(), reference), std::vector<std::string>{});
    restore(before);
  }
  EXPECT_EQ(files, 7);
}

// The close writes March's posting, April's files and lbfs: killed at any of its
// writes, the books are on a whole March or a whole April.
TEST_F(Qor4CloseTest, TheCloseIsWholeAtEveryKillPoint) {
  marchLines();
  endProgram();
  KillPointCase c = killPointCase();
  c.lead = [&] { openClose(); };
  c.command = [&] { moveOverFrame(plat::vbYes); };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 5);
  EXPECT_TRUE(plat::fileExists(kZh4));
  EXPECT_EQ(readRecord<LbfsRecord>(kLbfs, 1).periodMonth, 3);
}

// The close killed once its journal is in place, the journal then damaged: April's
// files that lbfs does not name yet go aside with the journal, each start goes on with
// the books on March or April, and from March the close done again gives the books of
// a close never killed.
TEST_SHARDED(Qor4CloseTest, ACloseWhoseJournalIsLostLeavesTheBooksWhole, 12) {
  marchLines();
  endProgram();
  EXPECT_GT(expectALostJournalLeavesTheBooksWhole(
                shard(), [&] { openClose(); }, [&] { moveOverFrame(plat::vbYes); },
                "ZH2009.3、HG2009.3、ZH2009.4、CB2009.4、HG2009.4、PZ2009.4、lbfs"),
            0);
}

// The close reads March's chart, vouchers and statement layout, which the program
// holds from the start: with one of them replaced while the program runs by anything
// that is no data file, gone, or its look-up unanswered by the disk, the close is
// refused with the box naming it, and no April file, posting or period is written.
TEST_F(Qor4CloseTest, AMonthFileThatIsUnreadableRefusesTheClose) {
  marchLines();
  endProgram();
  for (const std::string& file : {kZh3, kPz3, kCb3}) {
    SCOPED_TRACE(file);
    expectRefusedWhileUnreadable(file, [&] { openClose(); }, [&] { moveOverFrame(plat::vbYes); },
                                 killPointCase().end);
  }
}

}  // namespace
