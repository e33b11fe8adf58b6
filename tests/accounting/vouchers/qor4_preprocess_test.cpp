// 凭证预处理: the next month's chart built in advance, the accounting side moved to it
// for the rest of the run without a new period in lbfs, vouchers entered into the
// next month, and what the exit, the next start and the later close make of them.
// Also what a start makes of vouchers deleted or corrected in a run that ended inside
// the voucher window, in the latest month and the month entered in advance.
#include "accounting/vouchers/qor4_fixture.h"

#include <algorithm>

#include "platform/dialogs.h"
#include "shell/shell_files.h"
#include "support/file_calls.h"
#include "support/kill_points.h"
#include "support/no_data_file.h"

namespace {

class Qor4PreprocessTest : public Qor4Test {
 protected:
  void SetUp() override {
    Qor4Test::SetUp();
    // March as posted: its closing balances are what pre-processing carries.
    std::vector<ZhRecord> chart = smallChart();
    chart[0] = withClosing(withPrior(withOpening(chart[0], 500, 0), 40, 0), 500, 0);  // 1001
    chart[7] = withClosing(withOpening(chart[7], 0, 500), 0, 500);                    // 2202
    chart[9] = withClosing(withOpening(chart[9], 30, 0), 30, 0);    // 660201
    chart[10] = withClosing(withOpening(chart[10], 0, 30), 0, 30);  // 660202: 6602 at zero
    installChart(chart);
    setSingleNumber(8);
  }
  void preprocess() {
    user->answer(plat::vbYes);
    menu("cd263");
  }
  // A new run, pre-processed, with the voucher window open on April.
  void openAdvanceVouchers() {
    run();
    preprocess();
    menu("cd21");
    ASSERT_EQ(shown(), "qor4");
  }
  // A voucher of cash against payables typed into the open window, not saved.
  void typeAdvanceVoucher(const std::string& day, const std::string& amount, const std::string& number = "") {
    begin(day, number);
    line("预", "1001", amount);
    line("预", "2202", "", amount);
  }
};

// A run killed under pre-processing never reached the exit that drops the chart built
// in advance: the next start does, and keeps the lines entered in advance, which the
// next pre-processing finds again.
TEST_F(Qor4PreprocessTest, AKilledRunLeavesNoChartBuiltInAdvance) {
  openAdvanceVouchers();
  typeAdvanceVoucher("2", "25");
  save();
  user->click("qor4.an3");
  ASSERT_TRUE(plat::fileExists(kZh4));
  const std::string lines = fileBytes(kPz4);
  const std::string march = fileBytes(kZh3);
  endProgram();  // killed

  run();
  EXPECT_FALSE(plat::fileExists(kZh4));
  EXPECT_EQ(fileBytes(kPz4), lines);
  EXPECT_EQ(fileBytes(kZh3), march);
  EXPECT_EQ(state().accountingMonth, 3);
  preprocess();
  EXPECT_EQ(state().nextVoucherRecord, 3);
  EXPECT_EQ(readChart(kZh4)[0].openingDebit, 500);
  EXPECT_EQ(readChart(kZh4)[0].closingDebit, 525);
}

// Lines entered in advance in an earlier run that lbfs counts, their file gone since
// the start (which asks of it when it is gone before): pre-processing would work on an
// empty voucher file made in its place. It is refused naming the file, and nothing is
// built or written.
TEST_F(Qor4PreprocessTest, LinesEnteredInAdvanceWhoseFileIsGoneRefuseIt) {
  for (int r : {1, 2, 3}) putRecord(kPz4, r, voucherLine("1001", 1, 0));
  auto april = readRecord<LbfsRecord>(kLbfs, 2);
  april.nextVoucherRecord = 4;
  putRecord(kLbfs, 2, april);
  run();
  ASSERT_TRUE(plat::deleteFile(kPz4));
  const DataFolder before = dataFolder();
  EXPECT_EQ(fileErrorOf([&] { preprocess(); }),
            "无法打开“财务数据库\\PZ2009.4”：文件不见了，但账簿中记有其中的 3 条记录，请从备份中恢复这个文件");
  EXPECT_EQ(differingFiles(before, dataFolder()), "");
  EXPECT_FALSE(plat::fileExists(kZh4));
  EXPECT_FALSE(plat::fileExists(kPz4));
}

TEST_F(Qor4PreprocessTest, TheNextMonthIsWorkedOnWithoutANewPeriod) {
  const std::string lbfs1 = recordBytes(kLbfs, LbfsRecord::kLength, 1);
  run();
  preprocess();
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(state().preprocessingMode, -1);
  EXPECT_EQ(state().accountingPeriod, 2);
  EXPECT_EQ(state().latestAccountingPeriod, 1);
  EXPECT_EQ(state().accountingMonth, 4);
  EXPECT_EQ(state().zhPath, kZh4);
  EXPECT_EQ(state().files.path(kFilePZ), kPz4);
  EXPECT_EQ(state().hgPath, kHg3);
  EXPECT_EQ(state().cbPath, "财务数据库\\CB2009.3");
  EXPECT_EQ(state().nextVoucherRecord, 1);
  // March had no lines: its voucher file is gone. lbfs changes only in the numbering.
  EXPECT_FALSE(plat::fileExists(kPz3));
  auto expected = LbfsRecord::decode(lbfs1);
  expected.voucherNumberCounter = 0;
  EXPECT_EQ(recordBytes(kLbfs, LbfsRecord::kLength, 1), expected.encode());
  EXPECT_EQ(lbfs(2).periodMonth, 0);

  // April's chart from March's closing; the zero 6602 keeps its accounts' balances.
  const auto april = readChart(kZh4);
  ASSERT_EQ(april.size(), 11u);
  EXPECT_EQ(april[0].openingDebit, 500);
  EXPECT_EQ(april[0].priorMonthsDebit, 40);
  EXPECT_EQ(april[9].openingDebit, 30);
  EXPECT_EQ(april[10].openingCredit, 30);

  // Vouchers go into April.
  menu("cd21");
  EXPECT_EQ(user->text("qor4.bq3"), "4");
  begin("2");
  EXPECT_EQ(user->text("qor4.wb3"), "1");  // numbering started again
  line("预", "1001", "25");
  line("预", "2202", "", "25");
  save();
  EXPECT_EQ(lbfs(2).nextVoucherRecord, 3);
  EXPECT_EQ(pz(kPz4).size(), 2u);
  EXPECT_EQ(pz(kPz4)[0].voucherMonth, 4);
  user->click("qor4.an3");
  EXPECT_EQ(readChart(kZh4)[0].closingDebit, 525);
  EXPECT_EQ(lbfs(1).voucherNumberCounter, 2);

  // The exit drops the chart built in advance and keeps the lines.
  exitProgram();
  EXPECT_FALSE(plat::fileExists(kZh4));
  EXPECT_TRUE(plat::fileExists(kPz4));

  // The next run is on March again; its close finds April's lines and posts them.
  run();
  EXPECT_EQ(state().accountingMonth, 3);
  menu("cd16");
  enter("qor2.ww1", "");
  user->answer(plat::vbYes);
  user->mouseMove("qor4.fm2");
  EXPECT_EQ(state().accountingMonth, 4);
  EXPECT_EQ(state().nextVoucherRecord, 3);
  EXPECT_EQ(lbfs(1).voucherNumberCounter, 2);  // not reset: April has lines
  const auto closed = readChart(kZh4);
  EXPECT_EQ(closed[0].closingDebit, 525);
  // The close clears the zero expense account that pre-processing kept.
  EXPECT_EQ(closed[9].openingDebit, 0);
}

TEST_F(Qor4PreprocessTest, DecemberIsFollowedByJanuary) {
  endProgram();
  plat::deleteFolder("财务数据库");
  startedBooks("2009.12");
  auto chart = smallChart();
  chart[0] = withClosing(withPrior(withOpening(chart[0], 9, 0), 100, 100), 9, 0);
  installChart(chart, "财务数据库\\ZH2009.12");
  run();
  preprocess();
  EXPECT_EQ(state().accountingYear, 2010);
  EXPECT_EQ(state().accountingMonth, 1);
  const auto january = readChart("财务数据库\\ZH2010.1");
  EXPECT_EQ(january[0].openingDebit, 9);
  EXPECT_EQ(january[0].priorMonthsDebit, 0);
  EXPECT_EQ(january[0].priorMonthsCredit, 0);
}

TEST_F(Qor4PreprocessTest, LinesOfTheMonthKeepItsVoucherFileAndAdvanceLinesKeepTheNumbers) {
  installVoucherLines({voucherLine("1001", 5, 0), voucherLine("2202", 0, 5)});
  auto chart = readChart();
  chart[0] = withClosing(chart[0], 505, 0);
  chart[7] = withClosing(chart[7], 0, 505);
  installChart(chart);
  auto first = lbfs(1);
  first.voucherNumberCounter = 3;
  putRecord(kLbfs, 1, first);
  auto period2 = lbfs(2);
  period2.nextVoucherRecord = 3;
  putRecord(kLbfs, 2, period2);
  putRecord(kPz4, 1, voucherLine("1001", 7, 0));
  putRecord(kPz4, 2, voucherLine("2202", 0, 7));
  run();
  preprocess();
  EXPECT_TRUE(plat::fileExists(kPz3));
  EXPECT_EQ(state().nextVoucherRecord, 3);
  EXPECT_EQ(lbfs(1).voucherNumberCounter, 3);
  // March's closing (505) plus April's lines posted at once.
  EXPECT_EQ(readChart(kZh4)[0].openingDebit, 505);
  EXPECT_EQ(readChart(kZh4)[0].closingDebit, 512);
}

// Pre-processing resets the categories' last numbers and builds the next month's
// chart: killed at any of its writes, every number is reset or none.
TEST_F(Qor4PreprocessTest, PreprocessingIsWholeAtEveryKillPoint) {
  endProgram();
  KillPointCase c = killPointCase();
  c.lead = [&] { run(); };
  c.command = [&] { preprocess(); };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 2);
}

class Qor4EndedRunTest : public Qor4PreprocessTest {
 protected:
  // The lines of a voucher file's bytes that hold an account: not blanked.
  static size_t linesInUse(const std::string& bytes) {
    size_t n = 0;
    for (size_t at = 0; at + PzRecord::kLength <= bytes.size(); at += PzRecord::kLength)
      if (!plat::trim(PzRecord::decode(bytes.substr(at, PzRecord::kLength)).accountCode).empty()) ++n;
    return n;
  }
  // Three vouchers typed into the open voucher window (numbers 1 to 3), each of a debit
  // and two credits of half of it.
  void typeVouchers() {
    for (const char* amount : {"10", "20", "30"}) {
      begin("2");
      line("现", "1001", amount);
      const std::string half = std::to_string(std::stoi(amount) / 2);
      line("现", "2202", "", half);
      line("现", "2202", "", half);
      save();
    }
  }
  // Leaving the voucher window, past the panel of vacant numbers where it shows.
  void leave() {
    user->click("qor4.an3");
    if (shown() == "qor4") user->click("qor4.an4");
    ASSERT_EQ(shown(), "qor2");
  }
  void closeMarch() {
    menu("cd16");
    enter("qor2.ww1", "");
    user->answer(plat::vbYes);
    user->mouseMove("qor4.fm2");
    ASSERT_EQ(state().accountingMonth, 4);
  }
};

// A voucher deleted, or corrected to fewer lines, in a run that ended (killed) before
// the voucher window was left, which takes the blanked lines out: in the latest month
// and in the month entered in advance. The next start takes them out instead: the
// voucher list, the posting and the close show no voucher for them, and every file
// is as a run that left the window makes it.
TEST_F(Qor4EndedRunTest, AVoucherDeletedOrCorrectedBeforeTheWindowWasLeftIsGoneAtTheNextStart) {
  endProgram();
  const DataFolder initial = dataFolder();
  struct Case {
    const char* what;
    bool advance;
    std::function<void()> change;
  };
  const auto deleteSecond = [&] {
    user->pick("qor4.Li1", 1);
    user->answer(plat::vbYes);
    user->click("qor4.an5");
    ASSERT_EQ(listEntries("qor4.Li1").size(), 2u);
  };
  const auto correctFirstToTwoLines = [&] {
    user->pick("qor4.Li1", 0);
    clear("qor4.wb52");
    user->key("qor4.wb52", plat::kKeyReturn);
    user->retype("qor4.wb7(3)", "10");
    user->answer(plat::vbYes);
    save();
    ASSERT_EQ(listEntries("qor4.Li1").size(), 3u);
  };
  const Case cases[] = {{"deleted in March", false, deleteSecond},
                        {"corrected to fewer lines in March", false, correctFirstToTwoLines},
                        {"deleted in April, entered in advance", true, deleteSecond},
                        {"corrected to fewer lines in April, entered in advance", true, correctFirstToTwoLines}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string pzPath = c.advance ? kPz4 : kPz3;
    const auto toTheVouchers = [&] {
      run();
      if (c.advance) preprocess();
      menu("cd21");
      ASSERT_EQ(shown(), "qor4");
    };
    // The books after the next start, the voucher list there, and after the close.
    struct Books {
      DataFolder started, closed;
      std::vector<std::string> list;
    };
    const auto booksAfter = [&](bool leaveTheWindow) {
      restoreDataFolder(initial);
      toTheVouchers();
      typeVouchers();
      leave();
      menu("cd21");
      c.change();
      const std::string changed = fileBytes(pzPath);
      EXPECT_LT(linesInUse(changed), changed.size() / PzRecord::kLength) << "nothing blanked";
      if (leaveTheWindow) leave();
      endProgram();
      Books books;
      toTheVouchers();
      books.list = listEntries("qor4.Li1");
      leave();
      endProgram();
      books.started = dataFolder();
      run();
      closeMarch();
      endProgram();
      books.closed = dataFolder();
      return books;
    };
    const Books left = booksAfter(true);
    const Books ended = booksAfter(false);
    EXPECT_EQ(ended.list, left.list);
    EXPECT_EQ(std::count(ended.list.begin(), ended.list.end(), "    0"), 0);
    EXPECT_EQ(differingFiles(ended.started, left.started), "");
    EXPECT_EQ(differingFiles(ended.closed, left.closed), "");
    // No blank line is left within the count, and what the lines moved up from is
    // blank after it.
    const std::string lines = ended.started.at(plainName(pzPath));
    restoreDataFolder(ended.started);
    const size_t counted = static_cast<size_t>(lbfs(c.advance ? 2 : 1).nextVoucherRecord - 1) * PzRecord::kLength;
    ASSERT_LE(counted, lines.size());
    EXPECT_EQ(linesInUse(lines.substr(0, counted)), counted / PzRecord::kLength);
    EXPECT_EQ(lines.substr(counted), std::string(lines.size() - counted, '\0'));
  }
}

// The voucher file of the month entered in advance is compared with the count lbfs
// keeps of it, as the latest month's is: lines past the count (lbfs older than the
// file, or a save that wrote the file but not lbfs, whose record was then lost) and
// lines short of it are asked of at the start; No ends with nothing written, Yes
// counts what the file holds, and pre-processing and the close then go on with every
// line the file holds.
TEST_F(Qor4EndedRunTest, TheVoucherFileEnteredInAdvanceIsComparedWithItsCountAtTheStart) {
  // Two vouchers of April entered in advance, and the files after the first of them.
  openAdvanceVouchers();
  typeAdvanceVoucher("2", "25");
  save();
  const std::string lbfsAfterOne = fileBytes(kLbfs), pzAfterOne = fileBytes(kPz4);
  typeAdvanceVoucher("3", "5", "2");
  const FileCalls calls = callsOf([&] { save(); });
  leave();
  exitProgram();
  const DataFolder two = dataFolder();
  ASSERT_EQ(lbfs(2).nextVoucherRecord, 5);

  const std::string pz4 = "“财务数据库\\PZ2009.4”", lbfsPath = "“财务数据库\\lbfs”";
  const auto asked = [&](const std::string& found, const std::string& advice, const std::string& yes) {
    return "以下数据文件与账簿中的记数不符：\n" + pz4 + "（预先录入的下月记账凭证）：财务数据库\\lbfs 记有其中 " + found +
           "。\n" + advice + "\n\n是否不恢复，继续启动？\n选“是”：程序继续启动，账簿从此按这个文件现在存有的记录记数，" +
           yes + "。\n选“否”：程序退出，不改动任何文件。";
  };
  const std::string past = pz4 + "中的记录多于" + lbfsPath + "所记的数，" + lbfsPath + "可能是较旧的副本：不必恢复" + pz4 +
                           "，选“是”，账簿将计入其中的全部记录。";
  const std::string counted = "记数之后的记录也计入账簿";
  struct Case {
    const char* what;
    std::function<void()> spoil;
    std::string question;
    int lines;  // what April holds, and the books count after Yes
    const char* journalBox = "";  // the box of a damaged record before the question
  };
  const std::string damagedBox = "程序上次停止前的最后一个操作未能完成";
  const Case cases[] = {
      {"lbfs put back from before the second voucher", [&] { ASSERT_TRUE(plat::replaceFile(kLbfs, lbfsAfterOne)); },
       asked("2 条记录，文件中却有 4 条记录", past, counted), 4},
      {"lbfs counting none of April's lines",
       [&] {
         auto april = lbfs(2);
         april.nextVoucherRecord = 0;
         putRecord(kLbfs, 2, april);
       },
       asked("0 条记录，文件中却有 4 条记录", past, counted), 4},
      {"the file put back from before the second voucher", [&] { ASSERT_TRUE(plat::replaceFile(kPz4, pzAfterOne)); },
       asked("4 条记录，文件中只有 2 条完整的记录", "请从备份中恢复这个文件后再启动程序。", "其中没有的记录不再出现"), 2},
      {"the second voucher's save killed after its lines, its record then damaged",
       [&] {
         // From the files after the first voucher: the save killed at its first write
         // after the voucher file's, the record damaged in its checksum.
         restoreDataFolder(two);
         ASSERT_TRUE(plat::replaceFile(kLbfs, lbfsAfterOne));
         ASSERT_TRUE(plat::replaceFile(kPz4, pzAfterOne));
         openAdvanceVouchers();
         typeAdvanceVoucher("3", "5", "2");  // lbfs keeps the last number once the window is left
         size_t k = firstCallAfterTheCommitPoint(calls);
         while (k < calls.size() && !(calls[k].first == plat::FileCall::Write && calls[k].second.ends_with("lbfs"))) ++k;
         ASSERT_LT(k, calls.size());
         killAtCall(k);
         EXPECT_THROW(save(), plat::Killed);
         plat::setFileCallFaultHook(nullptr);
         dialogs.dropPending();
         endProgram();
         std::string journal = fileBytes("财务数据库\\commit~");
         journal.back() = static_cast<char>(journal.back() ^ 1);
         ASSERT_TRUE(plat::replaceFile("财务数据库\\commit~", journal));
         ASSERT_EQ(fileBytes(kPz4).size(), 4 * PzRecord::kLength);
       },
       asked("2 条记录，文件中却有 4 条记录", past, counted), 4, "程序上次停止前的最后一个操作未能完成"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restoreDataFolder(two);
    c.spoil();
    const DataFolder spoilt = dataFolder();
    const bool journalBox = *c.journalBox != 0;
    // No: the start ends, the files as they were (a damaged record is told first and kept aside).
    size_t from = dialogs.shown().size();
    if (journalBox) dialogs.answer(plat::vbOK);
    dialogs.answer(plat::vbNo);
    startProgram();
    ASSERT_EQ(dialogs.shown().size(), from + (journalBox ? 2 : 1));
    if (journalBox) {
      EXPECT_EQ(dialogs.shown()[from].prompt.rfind(c.journalBox, 0), 0u) << dialogs.shown()[from].prompt;
    }
    EXPECT_EQ(dialogs.shown().back().prompt, c.question);
    EXPECT_TRUE(app().ended());
    const DataFolder now = dataFolder();
    if (journalBox) {
      // The record went aside with the chart pre-processing had built; the rest stays.
      EXPECT_EQ(now.count("commit~.damaged"), 1u);
      for (const char* name : {"lbfs", "PZ2009.4", "ZH2009.3", "PZ2009.3"})
        EXPECT_EQ(now.count(name) ? now.at(name) : "", spoilt.count(name) ? spoilt.at(name) : "") << name;
    } else {
      EXPECT_EQ(differingFiles(spoilt, now), "");
    }
    endProgram();

    // Yes: asked once, the books count what the file holds.
    from = dialogs.shown().size();
    dialogs.answer(plat::vbYes);
    run();
    ASSERT_EQ(dialogs.shown().size(), from + 1);
    EXPECT_EQ(dialogs.shown().back().prompt, c.question);
    EXPECT_EQ(lbfs(2).nextVoucherRecord, c.lines + 1);
    const std::string lines = fileBytes(kPz4);
    endProgram();
    from = dialogs.shown().size();
    run();
    EXPECT_EQ(dialogs.shown().size(), from) << "asked again";

    // Pre-processing, then the close, with every line the file holds.
    preprocess();
    EXPECT_EQ(shown(), "qor2");
    EXPECT_EQ(state().nextVoucherRecord, c.lines + 1);
    EXPECT_EQ(readChart(kZh4)[0].closingDebit, c.lines == 4 ? 530 : 525);
    endProgram();
    run();
    closeMarch();
    EXPECT_EQ(state().nextVoucherRecord, c.lines + 1);
    EXPECT_EQ(readChart(kZh4)[0].closingDebit, c.lines == 4 ? 530 : 525);
    ASSERT_EQ(fileBytes(kPz4).size(), lines.size());
    endProgram();
  }
}

}  // namespace
