// A file the books count entries in, gone while the program was not running or
// behind its back: the start asks before it writes anything, ends with the data folder
// as it was, or goes on with the file made empty, and the exit then keeps what the
// question did not name; the step back and the month lists refuse the month and
// change nothing. Books that cannot be read (a settings file that gives no period
// beside month files that need it, one behind them, a damaged period record) end the
// start. Files the exit removed as empty, month files of 0 bytes, and books or
// modules never used, start without a word.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/records.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shell/shell_files.h"
#include "shell_fixture.h"
#include "support/journal_bytes.h"
#include "support/kill_points.h"

namespace {

const std::string kLbfs = "财务数据库\\lbfs";
const std::string kGzfy = "财务数据库\\gzfy";
const std::string kGxfs = "财务数据库\\gxfs";

// The start's question naming these lines, one per missing file; `blank` tells of the
// files among them that yes makes with blank records they keep (kGxBlank, kCbBlank).
std::string question(const std::vector<std::string>& lines, const std::string& blank = "") {
  std::string files;
  for (const std::string& line : lines) files += line + "\n";
  const std::string these = lines.size() == 1 ? "这个文件" : "这些文件";
  return "以下数据文件不见了，但账簿中记有其中的内容：\n" + files + "请从备份中恢复" + these + "后再启动程序。\n\n" +
         "是否不恢复，继续启动？\n"
         "选“是”：程序继续启动，" + these + (blank.empty() ? "建为空文件" : "重新建立") + "，其中的记录不再出现" +
         blank + "。\n"
         "选“否”：程序退出，不改动任何文件。";
}
const std::string kGxBlank =
    "；“财务数据库\\GX2009.3”建为 81 条空白记录，其中的工资项目设置和所得税税率表须重新设置";
const std::string kCbBlank =
    "；“财务数据库\\CB2009.3”建为 56 条空白记录，其中的资产负债表和损益表的项目与公式须重新设置";

// The lines that name March's files.
const std::string kZhLine = "“财务数据库\\ZH2009.3”（这个月的会计科目和余额）：财务数据库\\lbfs 记有其中 2 条记录。";
const std::string kPzLine = "“财务数据库\\PZ2009.3”（这个月的记账凭证）：财务数据库\\lbfs 记有其中 1 条记录。";
const std::string kCbLine =
    "“财务数据库\\CB2009.3”（这个月的资产负债表和损益表的项目与公式）：财务数据库\\lbfs 记有“财务数据库\\ZH2009.3”中的 2 "
    "条记录，这个文件与它们一同保存。";
const std::string kGzcLine =
    "“财务数据库\\GZC2009.3”（这个月的固定资产卡片、分类和使用部门）：财务数据库\\gzfy 记有其中 1 条记录。";
const std::string kGxLine = "“财务数据库\\GX2009.3”（这个月的工资和工资项目设置）：财务数据库\\gxfs 记有其中 1 条记录。";

// Everything in the data folder but the lock file, files or not.
std::vector<std::string> entries() {
  std::vector<std::string> names = plat::folderEntries("财务数据库");
  names.erase(std::remove(names.begin(), names.end(), std::string(".lock")), names.end());
  return names;
}

// Record 1's count of periods made 0, the period records left as they are.
void zeroCount(const std::string& path) {
  const auto zero = [&path](auto first, auto count) {
    first.*count = 0;
    putRecord(path, 1, first);
  };
  if (path == kLbfs) zero(readRecord<LbfsRecord>(path, 1), &LbfsRecord::settingValue);
  else if (path == kGzfy) zero(readRecord<GzfyRecord>(path, 1), &GzfyRecord::latestPeriod);
  else if (path == kGxfs) zero(readRecord<GxfsRecord>(path, 1), &GxfsRecord::latestPeriodOrPending);
  else zero(readRecord<LpfsRecord>(path, 1), &LpfsRecord::latestPeriodOrPending);
}

class MissingMonthFilesTest : public ShellTest {
 protected:
  // Books of January to March 2009 in every module, each month file counted.
  void SetUp() override {
    ShellTest::SetUp();
    writeBooks(2009, 1, 3);
    books_ = dataFolder();
  }
  // The run ended and the books back as SetUp wrote them.
  void freshBooks() {
    endProgram();
    restoreDataFolder(books_);
  }
  // A start on the data folder as it is, which must end at its one box, `prompt` in
  // `style`, answered with `answer`, and leave every file as it was and make none.
  void expectStartEndsAt(const std::string& prompt, int style, int answer) {
    const DataFolder before = dataFolder();
    const std::vector<std::string> names = entries();
    const size_t from = dialogs.shown().size();
    dialogs.answer(answer);
    startProgram();
    ASSERT_EQ(dialogs.shown().size(), from + 1);
    const auto& box = dialogs.shown().back();
    EXPECT_EQ(box.prompt, prompt);
    EXPECT_EQ(box.style, style);
    EXPECT_EQ(box.title, plat::kProgramTitle);
    EXPECT_TRUE(app().ended());
    EXPECT_EQ(differingFiles(before, dataFolder()), "");
    EXPECT_EQ(entries(), names) << "nothing made";
  }
  // The start's question `asked` answered Yes: asked once, the start goes on to the
  // main window, where `check` looks at the books; the next start asks nothing.
  void expectYesGoesOnOnce(const std::string& asked, const std::function<void()>& check) {
    endProgram();
    size_t from = dialogs.shown().size();
    dialogs.answer(plat::vbYes);
    run();
    ASSERT_EQ(dialogs.shown().size(), from + 1);
    EXPECT_EQ(dialogs.shown().back().prompt, asked);
    EXPECT_EQ(shown(), "qor2");
    check();
    endProgram();
    from = dialogs.shown().size();
    run();
    EXPECT_EQ(dialogs.shown().size(), from) << "asked again";
    EXPECT_EQ(shown(), "qor2");
  }

 private:
  DataFolder books_;
};

// Books of January to March 2009 in every module, each month file counted; each case
// takes files of March away (and may change the counts of March's period record
// first). Answered No (the default), the start ends at once and leaves every file as
// it was; answered Yes, it goes on to the main window as before, with the missing
// files made empty.
TEST_F(MissingMonthFilesTest, ACountedMonthFileGoneIsAskedForBeforeTheStartWritesAnything) {
  struct Case {
    std::string what;
    std::function<void()> change;  // March's counts as the case has them
    std::vector<std::string> gone;
    std::vector<std::string> lines;
    std::string blank = "";
  };
  const std::function<void()> asWritten = [] {};
  const Case cases[] = {
      {"the chart", asWritten, {"ZH2009.3"}, {kZhLine}},
      {"the vouchers", asWritten, {"PZ2009.3"}, {kPzLine}},
      {"the asset cards", asWritten, {"GZC2009.3"}, {kGzcLine}},
      {"asset categories and no card",
       [] {
         auto g = readRecord<GzfyRecord>(kGzfy, 3);
         g.nextAssetRecord = 1;
         g.nextCategoryRecord = 4;
         putRecord(kGzfy, 3, g);
       },
       {"GZC2009.3"},
       {"“财务数据库\\GZC2009.3”（这个月的固定资产卡片、分类和使用部门）：财务数据库\\gzfy 记有其中 3 条记录。"}},
      {"the inventory catalogue and documents", asWritten, {"CHM2009.3", "CHD2009.3"},
       {"“财务数据库\\CHM2009.3”（这个月的存货目录）：财务数据库\\lpfs 记有其中 1 条记录。",
        "“财务数据库\\CHD2009.3”（这个月的出入库单据）：财务数据库\\lpfs 记有其中 1 条记录。"}},
      {"the payroll", asWritten, {"GX2009.3"}, {kGxLine}, kGxBlank},
      {"the payroll before its first node",
       [] {
         auto x = readRecord<GxfsRecord>(kGxfs, 3);
         x.nextNodeRecord = 0;
         putRecord(kGxfs, 3, x);
       },
       {"GX2009.3"},
       {"“财务数据库\\GX2009.3”（这个月的工资和工资项目设置）：财务数据库\\gxfs 记有这个月，这个文件自月初起存有内容。"},
       kGxBlank},
      {"the statement layout beside the chart's accounts", asWritten, {"CB2009.3"}, {kCbLine}, kCbBlank},
      {"several modules at once", asWritten, {"ZH2009.3", "PZ2009.3", "GZC2009.3", "GX2009.3"},
       {kZhLine, kPzLine, kGzcLine, kGxLine}, kGxBlank},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshBooks();
    c.change();
    for (const std::string& name : c.gone) ASSERT_TRUE(plat::deleteFile("财务数据库\\" + name));
    expectStartEndsAt(question(c.lines, c.blank), plat::vbYesNo + plat::vbExclamation + plat::vbDefaultButton2,
                      plat::vbNo);

    endProgram();
    const size_t from = dialogs.shown().size();
    dialogs.answer(plat::vbYes);
    run();
    EXPECT_EQ(dialogs.shown().size(), from + 1);
    EXPECT_EQ(dialogs.shown().back().prompt, question(c.lines, c.blank));
    EXPECT_EQ(state().accountingMonth, 3);
    EXPECT_EQ(state().assetMonth, 3);
    EXPECT_EQ(state().inventoryMonth, 3);
    EXPECT_EQ(state().payrollMonth, 3);
    // Made anew: empty, or the records a file keeps at fixed places (the statement
    // layout's, the payroll's item slots), blank.
    for (const std::string& name : c.gone) {
      const size_t blank = name == "CB2009.3"   ? kStatementLayoutRecords * CbRecord::kLength
                           : name == "GX2009.3" ? kGxSlotCount * GxRecord::kLength
                                                : 0;
      EXPECT_EQ(fileBytes("财务数据库\\" + name), std::string(blank, '\0')) << name;
    }
  }
}

// Files that the books count no record in start as before, without a question: the
// month files the exit deleted as empty, and a settings file that gives no period
// where no month file needs it (books never started, a module never used), which the
// start-up load makes anew. Every module is then at the accounting month.
TEST_F(MissingMonthFilesTest, MonthFilesTheBooksCountNothingInStartWithoutAQuestion) {
  struct Case {
    std::string what;
    std::function<void()> books;
    std::vector<std::string> absent;  // files of the month missing at the start
    int month = 3;                    // of every module, after the start
  };
  const auto writeBooksWithout = [](const std::string& prefix) {
    writeBooks(2009, 1, 3);
    for (int month = 1; month <= 3; ++month)
      ASSERT_TRUE(plat::deleteFile("财务数据库\\" + prefix + "2009." + std::to_string(month)));
  };
  const Case cases[] = {
      // The exit deletes the first month's empty voucher file, the modules' empty
      // month files and the settings files of the two modules never used.
      {"books just started", [this] { startedBooks(); },
       {"PZ2009.3", "GZC2009.3", "CHM2009.3", "CHD2009.3", "CHB2009.3", "HG2009.3", "gzfy", "lpfs"}},
      {"a month without vouchers, left by the exit",
       [this] {
         writeBooks(2009, 1, 3);
         auto l = readRecord<LbfsRecord>(kLbfs, 3);
         l.nextVoucherRecord = 1;
         putRecord(kLbfs, 3, l);
         ASSERT_TRUE(plat::replaceFile("财务数据库\\PZ2009.3", ""));
         run();
         exitProgram();
         endProgram();
       },
       {"PZ2009.3"}},
      {"fixed assets never used",
       [&] {
         writeBooksWithout("GZC");
         ASSERT_TRUE(plat::deleteFile(kGzfy));
       },
       {"gzfy", "GZC2009.1", "GZC2009.2", "GZC2009.3"}},
      {"books never started, lbfs empty",
       [] {
         plat::createFolder("财务数据库");
         ASSERT_TRUE(plat::replaceFile(kLbfs, ""));
       },
       {},
       0},
      {"books just started, the fixed assets' settings empty",
       [this] {
         startedBooks();
         ASSERT_TRUE(plat::replaceFile(kGzfy, ""));
       },
       {"GZC2009.3"}},
      {"payroll never used, its settings cut short",
       [&] {
         writeBooksWithout("GX");
         ASSERT_TRUE(plat::replaceFile(kGxfs, fileBytes(kGxfs).substr(0, 40)));
       },
       {"GX2009.1", "GX2009.2", "GX2009.3"}},
      // Month files of 0 bytes hold nothing: a kill or a power cut after a module's
      // first load leaves them beside a settings file that never got its period.
      {"fixed assets whose month files are all empty, gzfy gone",
       [] {
         writeBooks(2009, 1, 3);
         for (int month = 1; month <= 3; ++month)
           ASSERT_TRUE(plat::replaceFile("财务数据库\\GZC2009." + std::to_string(month), ""));
         ASSERT_TRUE(plat::deleteFile(kGzfy));
       },
       {"gzfy"}},
      {"payroll whose month file is empty, gxfs empty",
       [this] {
         startedBooks();
         ASSERT_TRUE(plat::replaceFile(kGxfs, ""));
         ASSERT_TRUE(plat::replaceFile("财务数据库\\GX2009.3", ""));
       },
       {}},
      {"books whose month files are all empty, lbfs empty",
       [] {
         writeBooks(2009, 1, 3);
         for (const std::string& name : dataFiles()) {
           if (name != "gzfy" && name != "lpfs" && name != "gxfs") {
             ASSERT_TRUE(plat::replaceFile("财务数据库\\" + name, ""));
           }
         }
       },
       {},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    endProgram();
    plat::deleteFolder("财务数据库");
    c.books();
    for (const std::string& name : c.absent) ASSERT_FALSE(exists("财务数据库\\" + name)) << name;
    const size_t from = dialogs.shown().size();
    run();
    EXPECT_EQ(dialogs.shown().size(), from);
    EXPECT_EQ(shown(), "qor2");
    for (const auto month : {&Module1::accountingMonth, &Module1::assetMonth, &Module1::inventoryMonth,
                             &Module1::payrollMonth})
      EXPECT_EQ(state().*month, c.month);
  }
}

// A settings file behind the month files beside it ends the start with a box that
// names it and what it holds, before anything is written, made or removed: cut short
// after its first record (at a record's end or within one), so that its count of
// periods is above the whole records it holds, or an older copy put back beside the
// month files of a month after the latest one it names (beyond the next month's chart
// that pre-processing builds and voucher lines entered in advance, which the older
// lbfs cases leave beside it). Started on it, the module would go back to the months
// it holds and write the later ones anew. The box states what it found, not how it
// came about; where the later month is the one right after the latest, it names that
// month's files as the way on without a copy.
TEST_F(MissingMonthFilesTest, ASettingsFileBehindItsMonthFilesEndsTheStartBeforeAnythingIsRemoved) {
  struct Settings {
    std::string path, holds, whose, march;  // march: March's files the older copies' boxes name
    std::string nextChart;  // and the one the program keeps a month ahead, named two months after
    int length;
    std::function<void(int)> older;  // a copy from before the carries or closes into the months after `latest`
  };
  // The periods after `latest` given up: the count at `latest` and their records naming no month.
  const auto olderCopy = [](const std::string& path, auto first, std::int16_t decltype(first)::*count, int latest) {
    first.*count = static_cast<std::int16_t>(latest);
    putRecord(path, 1, first);
    for (int k = latest + 1; k <= 3; ++k) {
      auto period = readRecord<decltype(first)>(path, k);
      period.periodYear = 0;
      period.periodMonth = 0;
      putRecord(path, k, period);
    }
  };
  const std::string lpfs = "财务数据库\\lpfs";
  const Settings settings[] = {
      {kLbfs, "单位名称、会计各月的账期与记数、凭证类别和密码", "账簿",
       "“财务数据库\\CB2009.3”、“财务数据库\\HG2009.3”", "、“财务数据库\\ZH2009.3”", LbfsRecord::kLength,
       [&](int latest) { olderCopy(kLbfs, readRecord<LbfsRecord>(kLbfs, 1), &LbfsRecord::settingValue, latest); }},
      {kGzfy, "固定资产各月的账期与记数和管理员密码", "固定资产管理", "“财务数据库\\GZC2009.3”", "", GzfyRecord::kLength,
       [&](int latest) { olderCopy(kGzfy, readRecord<GzfyRecord>(kGzfy, 1), &GzfyRecord::latestPeriod, latest); }},
      {lpfs, "进销存各月的账期与记数和管理员密码", "进销存管理",
       "“财务数据库\\CHB2009.3”、“财务数据库\\CHD2009.3”、“财务数据库\\CHM2009.3”", "", LpfsRecord::kLength,
       [&](int latest) {
         olderCopy(lpfs, readRecord<LpfsRecord>(lpfs, 1), &LpfsRecord::latestPeriodOrPending, latest);
       }},
      {kGxfs, "工资各月的账期与记数和管理员密码", "工资管理", "“财务数据库\\GX2009.3”", "", GxfsRecord::kLength,
       [&](int latest) {
         olderCopy(kGxfs, readRecord<GxfsRecord>(kGxfs, 1), &GxfsRecord::latestPeriodOrPending, latest);
       }},
  };
  for (const Settings& file : settings) {
    const std::string head = "设置文件“" + file.path + "”（" + file.holds + "）";
    const std::string restore = "。\n按这个文件启动，" + file.whose + "较新的月份将丢失或被改写。\n" +
                                "请从备份中恢复这个文件后再启动程序，备份不能早于数据文件夹中" + file.whose +
                                "的月份文件。\n";
    const std::string end = "程序将退出，不改动任何文件。";
    const std::string cut = head + "记有 3 个账期，但其中只有 2 条完整的记录" + restore + end;
    const auto marchAfter = [&](const std::string& month, const std::string& files) {
      return head + "记的最后一个账期是 " + month + "，而数据文件夹中" + file.whose + " 2009年3月 的月份文件存有数据：" +
             files + restore;
    };
    const std::string these = file.march.find("、") == std::string::npos ? "这个文件" : "这些文件";
    struct Case {
      std::string what;
      std::function<void()> spoil;
      std::string box;
    };
    const auto cutTo = [&](size_t bytes) {
      return [&, bytes] { ASSERT_TRUE(plat::replaceFile(file.path, fileBytes(file.path).substr(0, bytes))); };
    };
    const size_t record = static_cast<size_t>(file.length);
    const Case cases[] = {
        {"cut by its last period record", cutTo(2 * record), cut},
        {"cut within its last period record", cutTo(2 * record + record / 2), cut},
        {"a copy from before March", [&] { file.older(2); },
         marchAfter("2009年2月", file.march) + "没有这样的备份，也可将 2009年3月 的" + these + "移出数据文件夹：" + file.whose +
             "将从 2009年2月 开始，2009年2月 结转至下月须重新做一次。\n" + end},
        {"a copy from before February", [&] { file.older(1); },
         marchAfter("2009年1月", file.march + file.nextChart) + end},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(file.path + ": " + c.what);
      freshBooks();
      c.spoil();
      expectStartEndsAt(c.box, plat::vbOKOnly + plat::vbExclamation, plat::vbOK);
    }
  }
}

// Books in their first month with an audit password and two voucher categories
// (records 1 and 2 of lbfs), and what `more` adds; the run before ended.
std::function<void()> firstMonthWithCategories(const std::function<void()>& endRun,
                                               const std::function<void()>& more) {
  return [endRun, more] {
    endRun();
    plat::deleteFolder("财务数据库");
    writeBooks(2009, 3, 1);
    auto audit = readRecord<LbfsRecord>(kLbfs, 2);
    audit.setText(audit.password, "123456");
    audit.categoryName = "付款";
    putRecord(kLbfs, 2, audit);
    auto first = readRecord<LbfsRecord>(kLbfs, 1);
    first.categoryName = "收款";
    first.nextListRecord = 3;
    putRecord(kLbfs, 1, first);
    more();
  };
}

// A settings file cut within a record the program always keeps in it beside its period
// records ends the start with the box that names it, before anything is written: lbfs
// without record 2 (the audit password, the common-summary count, the code length),
// lpfs and gxfs within record 2 (the pending flag). Started on it, the start would
// write the record back blank; the box speaks of newer months only where month files
// of a later month stand beside it.
TEST_F(MissingMonthFilesTest, ASettingsFileCutBelowARecordItKeepsEndsTheStart) {
  const std::string lpfs = "财务数据库\\lpfs";
  struct Case {
    std::string what, path, head;
    std::function<void()> books;  // books in their first month, as the case has them
    size_t bytes;                 // the file cut to
    std::string facts, lost;      // what the box says the file holds, and what would be blank
    bool later = false;           // month files of April stand beside it
  };
  const std::function<void()> ended = [this] { endProgram(); };
  const auto firstMonth = [&](const std::function<void()>& more) { return firstMonthWithCategories(ended, more); };
  // The module's pending flag set in record 2 of its settings file.
  const auto pendingSet = [&](const std::string& path, auto none) {
    return firstMonth([path] {
      auto flag = readRecord<decltype(none)>(path, 2);
      flag.latestPeriodOrPending = -1;
      putRecord(path, 2, flag);
    });
  };
  const std::string lbfsHead = "设置文件“财务数据库\\lbfs”（单位名称、会计各月的账期与记数、凭证类别和密码）";
  const std::string audit = "第 2 条记录（审核密码、常用摘要数和科目代码长度）";
  const size_t lbfsRecord = LbfsRecord::kLength;
  const Case cases[] = {
      {"lbfs without record 2", kLbfs, lbfsHead, firstMonth([] {}), lbfsRecord,
       "只有 1 条完整的记录，没有第 2 条记录", audit},
      {"lbfs without record 2 beside April's files", kLbfs, lbfsHead,
       firstMonth([] {
         ZhRecord a;
         a.accountCode = "1001";
         putRecord("财务数据库\\CB2009.4", 1, CbRecord{});
         putRecord("财务数据库\\ZH2009.5", 1, a);
       }),
       lbfsRecord, "只有 1 条完整的记录，没有第 2 条记录", audit, true},
      {"lpfs within its pending flag", lpfs, "设置文件“财务数据库\\lpfs”（进销存各月的账期与记数和管理员密码）",
       pendingSet(lpfs, LpfsRecord{}), LpfsRecord::kLength + 5, "只有 1 条完整的记录，第 2 条记录已不完整",
       "第 2 条记录（进销存数据处理的待处理标记）"},
      {"gxfs within its pending flag", kGxfs, "设置文件“财务数据库\\gxfs”（工资各月的账期与记数和管理员密码）",
       pendingSet(kGxfs, GxfsRecord{}), GxfsRecord::kLength + 5, "只有 1 条完整的记录，第 2 条记录已不完整",
       "第 2 条记录（工资计算的待处理标记）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.books();
    if (!c.later) {
      // Whole, the books start with the audit password in place.
      run();
      EXPECT_EQ(shown(), "qor2");
      EXPECT_EQ(plat::trim(readRecord<LbfsRecord>(kLbfs, 2).password), "123456");
      endProgram();
      c.books();
    }
    ASSERT_TRUE(plat::replaceFile(c.path, fileBytes(c.path).substr(0, c.bytes)));
    const std::string box = c.head + c.facts + "。\n按这个文件启动，" + c.lost + "将被写为空白" +
                            (c.later ? "，账簿较新的月份将丢失或被改写" : "") + "。\n请从备份中恢复这个文件后再启动程序" +
                            (c.later ? "，备份不能早于数据文件夹中账簿的月份文件" : "") +
                            "。\n程序将退出，不改动任何文件。";
    expectStartEndsAt(box, plat::vbOKOnly + plat::vbExclamation, plat::vbOK);
  }
}

// lbfs counting voucher categories or common summaries beyond the records it holds
// (cut short, or a damaged count) is asked of as a counted month file is, lbfs being
// the file to restore: No ends with every file as it was; Yes goes on with what lbfs
// holds, counted from then on, and the next start asks nothing.
TEST_F(MissingMonthFilesTest, ListEntriesLbfsCountsBeyondItsRecordsAreAskedOf) {
  const std::function<void()> ended = [this] { endProgram(); };
  struct Case {
    std::string what;
    std::function<void()> books;
    size_t bytes;  // lbfs cut to (0: as it is)
    std::string counted;
    long records;
    std::int16_t categoriesAfterYes, summariesAfterYes;  // the counters as stored
  };
  const Case cases[] = {
      {"below its third voucher category", firstMonthWithCategories(ended, [] {
         auto first = readRecord<LbfsRecord>(kLbfs, 1);
         first.nextListRecord = 4;
         putRecord(kLbfs, 1, first);
         auto third = readRecord<LbfsRecord>(kLbfs, 3);
         third.categoryName = "转账";
         putRecord(kLbfs, 3, third);
       }),
       2 * LbfsRecord::kLength + 10, "这个文件的第 1 条记录记有其中 3 个凭证类别", 2, 3, 2},
      {"a damaged count of common summaries", firstMonthWithCategories(ended, [] {
         for (int r = 2; r <= 3; ++r) {
           auto summary = readRecord<LbfsRecord>(kLbfs, r);
           summary.companyOrSummary = "摘要" + std::to_string(r);
           if (r == 2) summary.nextListRecord = 30001;
           putRecord(kLbfs, r, summary);
         }
       }),
       0, "这个文件的第 2 条记录记有其中 29999 条常用摘要（从第 2 条记录起）", 3, 3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.books();
    if (c.bytes > 0) {
      ASSERT_TRUE(plat::replaceFile(kLbfs, fileBytes(kLbfs).substr(0, c.bytes)));
    }
    const std::string asked =
        "以下数据文件与账簿中的记数不符：\n“财务数据库\\lbfs”（单位名称、会计各月的账期与记数、凭证类别和密码）：" +
        c.counted + "，文件中只有 " + std::to_string(c.records) +
        " 条完整的记录。\n请从备份中恢复这个文件后再启动程序。\n\n是否不恢复，继续启动？\n"
        "选“是”：程序继续启动，账簿从此按这个文件现在存有的记录记数，其中没有的记录不再出现。\n"
        "选“否”：程序退出，不改动任何文件。";
    expectStartEndsAt(asked, plat::vbYesNo + plat::vbExclamation + plat::vbDefaultButton2, plat::vbNo);

    expectYesGoesOnOnce(asked, [&] {
      EXPECT_EQ(readRecord<LbfsRecord>(kLbfs, 1).nextListRecord, c.categoriesAfterYes);
      EXPECT_EQ(readRecord<LbfsRecord>(kLbfs, 2).nextListRecord, c.summariesAfterYes);
    });
  }
}

// Books that cannot be read end the start with a box that names the file, before
// anything is written: a settings file that gives no period (gone, empty, shorter than
// one record, without a period record, or counting none beside its period records)
// beside month files it is needed for (lbfs beside any module's, gzfy, lpfs and gxfs
// beside their own module's), which made anew would start the books or the module
// afresh over them; and a settings file whose latest period record names no month
// the books can have had, which is damaged, not a month file gone.
TEST_F(MissingMonthFilesTest, BooksThatCannotBeReadEndTheStartNamingTheFile) {
  const std::string restore = "\n请从备份中恢复这个文件后再启动程序。\n";
  const std::string end = "程序将退出，不改动任何文件。";
  // How a settings file gives no period, as the box says it.
  struct Spoiled {
    std::string how;
    std::function<void(const std::string& path)> spoil;
  };
  const Spoiled spoiled[] = {
      {"不见了", [](const std::string& path) { ASSERT_TRUE(plat::deleteFile(path)); }},
      {"是空的", [](const std::string& path) { ASSERT_TRUE(plat::replaceFile(path, "")); }},
      {"只有 10 字节，不足一条记录",
       [](const std::string& path) { ASSERT_TRUE(plat::replaceFile(path, fileBytes(path).substr(0, 10))); }},
      {"中没有账期记录",
       [](const std::string& path) {
         ASSERT_TRUE(plat::replaceFile(path, std::string(static_cast<size_t>(sizeOf(path)), '\0')));
       }},
      {"记的账期数是 0，其中却有 3 条账期记录", zeroCount},
  };
  // Each settings file: the box around how it gives no period.
  struct Settings {
    std::string path, head, tail;
  };
  const Settings settings[] = {
      {kLbfs, "设置文件“财务数据库\\lbfs”（单位名称、会计各月的账期与记数、凭证类别和密码）",
       "，但数据文件夹中有账簿的月份文件（“财务数据库\\CB2009.1”等）。\n没有这个文件中的账期记录，账簿无法读出。" + restore + end},
      {kGzfy, "设置文件“财务数据库\\gzfy”（固定资产各月的账期与记数和管理员密码）",
       "，但数据文件夹中有固定资产管理的月份文件（“财务数据库\\GZC2009.1”等）。\n"
       "没有这个文件中的账期记录，固定资产管理的各月无法读出。" + restore +
           "没有备份而要重新开始固定资产管理，须先将它的月份文件（文件名以 GZC 开头）移出数据文件夹。\n" + end},
      {"财务数据库\\lpfs", "设置文件“财务数据库\\lpfs”（进销存各月的账期与记数和管理员密码）",
       "，但数据文件夹中有进销存管理的月份文件（“财务数据库\\CHB2009.1”等）。\n"
       "没有这个文件中的账期记录，进销存管理的各月无法读出。" + restore +
           "没有备份而要重新开始进销存管理，须先将它的月份文件（文件名以 CHM、CHD、CHB 开头）移出数据文件夹。\n" + end},
      {kGxfs, "设置文件“财务数据库\\gxfs”（工资各月的账期与记数和管理员密码）",
       "，但数据文件夹中有工资管理的月份文件（“财务数据库\\GX2009.1”等）。\n"
       "没有这个文件中的账期记录，工资管理的各月无法读出。" + restore +
           "没有备份而要重新开始工资管理，须先将它的月份文件（文件名以 GX 开头）移出数据文件夹。\n" + end},
  };
  for (const Settings& file : settings) {
    for (const Spoiled& state : spoiled) {
      SCOPED_TRACE(file.path + state.how);
      freshBooks();
      state.spoil(file.path);
      expectStartEndsAt(file.head + state.how + file.tail, plat::vbOKOnly + plat::vbExclamation, plat::vbOK);
    }
  }

  struct Case {
    std::string what;
    std::function<void()> spoil;
    std::string box;
  };
  const auto latest = [](const std::string& path, auto record, int year, int month) {
    record.periodYear = static_cast<std::int16_t>(year);
    record.periodMonth = static_cast<std::int16_t>(month);
    putRecord(path, 3, record);
  };
  const auto damaged = [&](const std::string& path, const std::string& month) {
    return "设置文件“" + path + "”已损坏：它记的最后一个账期是 " + month + "，账簿中不会有这个月份。" + restore + end;
  };
  const Case cases[] = {
      {"lbfs before the first year", [&] { latest(kLbfs, readRecord<LbfsRecord>(kLbfs, 3), 1949, 3); },
       damaged(kLbfs, "1949年3月")},
      {"gzfy with a year of 256", [&] { latest(kGzfy, readRecord<GzfyRecord>(kGzfy, 3), 256, 3); },
       damaged(kGzfy, "256年3月")},
      {"lpfs with month 13", [&] { latest("财务数据库\\lpfs", readRecord<LpfsRecord>("财务数据库\\lpfs", 3), 2009, 13); },
       damaged("财务数据库\\lpfs", "2009年13月")},
      {"gxfs with no year and no month", [&] { latest(kGxfs, readRecord<GxfsRecord>(kGxfs, 3), 0, 0); },
       damaged(kGxfs, "0年0月")},
      {"gxfs past four digits", [&] { latest(kGxfs, readRecord<GxfsRecord>(kGxfs, 3), 10000, 3); },
       damaged(kGxfs, "10000年3月")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshBooks();
    c.spoil();
    expectStartEndsAt(c.box, plat::vbOKOnly + plat::vbExclamation, plat::vbOK);
  }
  // Months the books can reach from the last year they can start in are no damage.
  freshBooks();
  latest(kGzfy, readRecord<GzfyRecord>(kGzfy, 3), 2199, 1);
  ASSERT_TRUE(plat::replaceFile("财务数据库\\GZC2199.1", recordBytes("财务数据库\\GZC2009.3", GzcRecord::kLength, 1)));
  run();
  EXPECT_EQ(state().assetYear, 2199);
}

// A start that completed the action saved before the last stop (a voucher save
// killed once its journal was in place) has written before it asks or refuses: the
// box says so and names the action's files, and ending there changes nothing
// further. A copy of the folder taken then holds the save.
TEST_F(MissingMonthFilesTest, AStartThatCompletedTheLastActionSaysSoInItsBox) {
  const std::string completed = "程序上次停止前保存的最后一个操作已由本次启动完成，它涉及的文件：PZ2009.3、lbfs。\n";
  struct Case {
    std::string gone;
    std::string box;
    int style, answer;
  };
  const Case cases[] = {
      {"CB2009.3",
       "以下数据文件不见了，但账簿中记有其中的内容：\n" + kCbLine + "\n请从备份中恢复这个文件后再启动程序。\n" + completed +
           "\n是否不恢复，继续启动？\n"
           "选“是”：程序继续启动，这个文件重新建立，其中的记录不再出现" + kCbBlank + "。\n"
           "选“否”：程序退出，不再改动任何文件。",
       plat::vbYesNo + plat::vbExclamation + plat::vbDefaultButton2, plat::vbNo},
      {"gzfy",
       "设置文件“财务数据库\\gzfy”（固定资产各月的账期与记数和管理员密码）不见了，但数据文件夹中有固定资产管理的月份文件（"
       "“财务数据库\\GZC2009.1”等）。\n没有这个文件中的账期记录，固定资产管理的各月无法读出。\n请从备份中恢复这个文件后再启动程序。\n"
       "没有备份而要重新开始固定资产管理，须先将它的月份文件（文件名以 GZC 开头）移出数据文件夹。\n" +
           completed + "程序将退出，不再改动任何文件。",
       plat::vbOKOnly + plat::vbExclamation, plat::vbOK},
  };
  const std::string pzPath = "财务数据库\\PZ2009.3";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gone);
    freshBooks();
    // The save: March's voucher file gains a second line, and lbfs counts it.
    const std::string pz = fileBytes(pzPath) + recordBytes(pzPath, PzRecord::kLength, 1);
    auto march = readRecord<LbfsRecord>(kLbfs, 3);
    march.nextVoucherRecord = 3;
    std::string lbfs = fileBytes(kLbfs);
    lbfs.replace(2 * LbfsRecord::kLength, LbfsRecord::kLength, march.encode());
    ASSERT_TRUE(plat::replaceFile(
        kCommitJournalPath,
        journalOf({writeStep("PZ2009.3", pz.size(), {{0, pz}}), writeStep("lbfs", lbfs.size(), {{0, lbfs}})})));
    ASSERT_TRUE(plat::deleteFile("财务数据库\\" + c.gone));
    DataFolder expected = dataFolder();
    expected.erase("commit~");
    expected["PZ2009.3"] = pz;
    expected["lbfs"] = lbfs;

    const size_t from = dialogs.shown().size();
    dialogs.answer(c.answer);
    startProgram();
    ASSERT_EQ(dialogs.shown().size(), from + 1);
    EXPECT_EQ(dialogs.shown().back().prompt, c.box);
    EXPECT_EQ(dialogs.shown().back().style, c.style);
    EXPECT_TRUE(app().ended());
    EXPECT_EQ(differingFiles(expected, dataFolder()), "");
  }
}

// Answered Yes, the start makes the named files empty and the books count nothing in
// them from then on: the exit removes the ones it removes when empty, keeps the
// month's statement layout beside the chart made empty, and the next start asks
// nothing.
TEST_F(MissingMonthFilesTest, AfterYesTheBooksCountWhatIsLeftAndTheQuestionIsNotAskedAgain) {
  struct Case {
    std::string what;
    std::vector<std::string> gone;
  };
  const Case cases[] = {
      {"the chart", {"ZH2009.3"}},
      {"a file of every module", {"ZH2009.3", "PZ2009.3", "GZC2009.3", "CHM2009.3", "CHD2009.3", "GX2009.3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshBooks();
    for (const std::string& name : c.gone) ASSERT_TRUE(plat::deleteFile("财务数据库\\" + name));
    const std::string layout = fileBytes("财务数据库\\CB2009.3");
    dialogs.answer(plat::vbYes);
    run();
    EXPECT_EQ(readRecord<LbfsRecord>(kLbfs, 3).nextAccountRecord, 1);
    exitProgram();
    EXPECT_EQ(fileBytes("财务数据库\\CB2009.3"), layout);
    // The payroll's file, made anew with its item slots blank, stays with its month.
    for (const std::string& name : c.gone)
      EXPECT_TRUE(!exists("财务数据库\\" + name) ||
                  sizeOf("财务数据库\\" + name) == (name == "GX2009.3" ? kGxSlotCount * GxRecord::kLength : 0))
          << name;
    endProgram();
    const size_t from = dialogs.shown().size();
    run();
    EXPECT_EQ(dialogs.shown().size(), from) << "asked again";
    EXPECT_EQ(shown(), "qor2");
  }
}

// A month file that is there but does not hold what the books count in it: emptied,
// cut within a record, or holding entries past its count (a settings file put back
// from earlier in the month). The start names it in its question, with what the
// books count and what it holds; No (the default) ends with every file as it was;
// Yes goes on, the books count what the file holds, and the next start asks nothing.
// Each table the books count, in its month file, and the records GX and CB keep at
// fixed places beyond any count.
struct CountedFileCase {
  std::string what;
  std::string file;  // of March
  int length;
  std::function<void(const std::string& path)> spoil;
  std::string line;  // after the file's name and what it holds
  std::function<int()> countAfterYes;
  int held;
  // Holding entries past its count: the file that counts them (a settings file, or
  // the file itself for HG and CHB); "" where the file lost records.
  std::string pastCountIn = "";
  // Where yes completes records kept at fixed places: what they hold, and the whole
  // records the file then has.
  std::string readsEmpty = "";
  int wholeAfterYes = 0;
  // Counted beyond anything the file could hold: the file whose count is damaged.
  std::string damagedCountIn = "";
  // Holding every record it keeps at fixed places, and part of one more after them.
  bool partRecord = false;
};

std::vector<CountedFileCase> countedFileCases(int month) {
  const std::string m = std::to_string(month);
  const auto emptied = [](const std::string& path) { ASSERT_TRUE(plat::replaceFile(path, "")); };
  const auto cutWithin = [](int length) {
    return [length](const std::string& path) {
      const std::string bytes = fileBytes(path);
      ASSERT_TRUE(plat::replaceFile(path, bytes.substr(0, bytes.size() - static_cast<size_t>(length) / 2)));
    };
  };
  const auto cutTo = [](size_t bytes) {
    return [bytes](const std::string& path) { ASSERT_TRUE(plat::replaceFile(path, fileBytes(path).substr(0, bytes))); };
  };
  const auto lbfs = [month](std::int16_t LbfsRecord::*count) {
    return [month, count] { return static_cast<int>(readRecord<LbfsRecord>(kLbfs, month).*count); };
  };
  const auto gzfy = [month](std::int16_t GzfyRecord::*count) {
    return [month, count] { return static_cast<int>(readRecord<GzfyRecord>(kGzfy, month).*count); };
  };
  const auto gxfs = [month] { return static_cast<int>(readRecord<GxfsRecord>(kGxfs, month).nextNodeRecord); };
  const std::string lpfs = "财务数据库\\lpfs";
  const std::string chb = "财务数据库\\CHB2009." + m;
  const std::string slots = "这个文件的前 81 条记录存有工资项目设置和所得税税率表";
  const size_t gx = GxRecord::kLength;
  return {
      {"the chart emptied", "ZH", ZhRecord::kLength, emptied, "财务数据库\\lbfs 记有其中 2 条记录，文件是空的",
       lbfs(&LbfsRecord::nextAccountRecord), 1},
      {"the chart cut within its last account", "ZH", ZhRecord::kLength, cutWithin(ZhRecord::kLength),
       "财务数据库\\lbfs 记有其中 2 条记录，文件中只有 1 条完整的记录", lbfs(&LbfsRecord::nextAccountRecord), 2},
      {"voucher lines cut within the first", "PZ", PzRecord::kLength, cutWithin(PzRecord::kLength),
       "财务数据库\\lbfs 记有其中 1 条记录，文件中只有 0 条完整的记录", lbfs(&LbfsRecord::nextVoucherRecord), 1},
      {"voucher lines past their count", "PZ", PzRecord::kLength,
       [](const std::string& path) {
         for (int r : {2, 3}) writeRecord(path, PzRecord::kLength, r, recordBytes(path, PzRecord::kLength, 1));
       },
       "财务数据库\\lbfs 记有其中 1 条记录，文件中却有 3 条记录", lbfs(&LbfsRecord::nextVoucherRecord), 4, kLbfs},
      {"the statement layout emptied beside the chart", "CB", CbRecord::kLength, emptied,
       "这个文件的前 56 条记录存有资产负债表和损益表的项目与公式，文件是空的", [] { return 0; }, 0, "",
       "资产负债表和损益表的项目与公式", kStatementLayoutRecords},
      {"the statement layout cut below its rows", "CB", CbRecord::kLength, cutTo(30 * CbRecord::kLength),
       "这个文件的前 56 条记录存有资产负债表和损益表的项目与公式，文件中只有 30 条完整的记录", [] { return 0; }, 0,
       "", "资产负债表和损益表的项目与公式", kStatementLayoutRecords},
      {"asset cards emptied", "GZC", GzcRecord::kLength, emptied,
       "财务数据库\\gzfy 记有其中 1 张固定资产卡片，文件是空的", gzfy(&GzfyRecord::nextAssetRecord), 1},
      {"an asset card past its count", "GZC", GzcRecord::kLength,
       [](const std::string& path) {
         GzcRecord card;
         card.assetCode = "A0002";
         putRecord(path, 2, card);
       },
       "财务数据库\\gzfy 记有其中 1 张固定资产卡片，文件中却有 2 张固定资产卡片", gzfy(&GzfyRecord::nextAssetRecord),
       3, kGzfy},
      {"asset categories counted past the records, cut", "GZC", GzcRecord::kLength,
       [month](const std::string&) {
         auto g = readRecord<GzfyRecord>(kGzfy, month);
         g.nextCategoryRecord = 4;
         putRecord(kGzfy, month, g);
       },
       "财务数据库\\gzfy 记有其中 3 个固定资产分类，文件中只有 1 条完整的记录", gzfy(&GzfyRecord::nextCategoryRecord),
       1},
      {"the catalogue emptied", "CHM", ChmRecord::kLength, emptied, "财务数据库\\lpfs 记有其中 1 条记录，文件是空的",
       [lpfs, month] { return static_cast<int>(readRecord<LpfsRecord>(lpfs, month).nextItemRecord); }, 1},
      {"a document line past its count", "CHD", ChdRecord::kLength,
       [](const std::string& path) {
         ChdRecord line;
         line.documentType = 1;
         line.itemCode = "       2";
         putRecord(path, 2, line);
       },
       "财务数据库\\lpfs 记有其中 1 条记录，文件中却有 2 条记录",
       [lpfs, month] { return static_cast<int>(readRecord<LpfsRecord>(lpfs, month).nextLineRecord); }, 3, lpfs},
      {"the list file cut within its first record", "CHB", ChbRecord::kLength, cutTo(ChbRecord::kLength / 2),
       "这个文件的第 1 条记录记有其中 1 个存货分类，文件中只有 0 条完整的记录",
       [chb] { return static_cast<int>(readRecord<ChbRecord>(chb, 1).nextCategoryRecord); }, 2, "", "", 1},
      {"payroll cut within its node", "GX", GxRecord::kLength, cutTo(gx / 2),
       "财务数据库\\gxfs 记有其中 1 条记录，文件中只有 0 条完整的记录", gxfs, 1, "", kGxSlotsHold, kGxSlotCount},
      {"payroll nodes counted past the structure's limit", "GX", GxRecord::kLength,
       [month](const std::string&) {
         auto x = readRecord<GxfsRecord>(kGxfs, month);
         x.nextNodeRecord = 1802;
         putRecord(kGxfs, month, x);
       },
       "财务数据库\\gxfs 记有其中 1801 条记录，文件中只有 81 条完整的记录", gxfs, 1, "", "", 0, kGxfs},
      {"payroll cut at a record below its item slots", "GX", GxRecord::kLength, cutTo(40 * gx),
       slots + "，文件中只有 40 条完整的记录", gxfs, 1, "", kGxSlotsHold, kGxSlotCount},
      {"payroll cut to half, within a record", "GX", GxRecord::kLength, cutTo(81 * gx / 2),
       slots + "，文件中只有 40 条完整的记录", gxfs, 1, "", kGxSlotsHold, kGxSlotCount},
      {"payroll cut within its last item slot", "GX", GxRecord::kLength, cutWithin(GxRecord::kLength),
       slots + "，文件中只有 80 条完整的记录", gxfs, 1, "", kGxSlotsHold, kGxSlotCount},
      {"payroll with part of a record after its item slots", "GX", GxRecord::kLength,
       [](const std::string& path) { ASSERT_TRUE(plat::replaceFile(path, fileBytes(path) + std::string(100, '\0'))); },
       slots + "，文件中有 81 条完整的记录，其后还有不完整的一条", gxfs, 1, "", "", 82, "", true},
      {"the statement layout with part of a record after its rows", "CB", CbRecord::kLength,
       [](const std::string& path) { ASSERT_TRUE(plat::replaceFile(path, fileBytes(path) + "x")); },
       "这个文件的前 56 条记录存有资产负债表和损益表的项目与公式，文件中有 56 条完整的记录，其后还有不完整的一条",
       [] { return 0; }, 0, "", "", kStatementLayoutRecords + 1, "", true},
      // Short of its item slots, it is to come back from a copy, whatever its count says.
      {"payroll with a node past its count, cut below its item slots", "GX", GxRecord::kLength,
       [gx](const std::string& path) {
         GxRecord node = GxRecord::decode(recordBytes(path, GxRecord::kLength, 1));
         node.nodeCode = "0002";
         putRecord(path, 2, node);
         ASSERT_TRUE(plat::replaceFile(path, fileBytes(path).substr(0, 40 * gx)));
       },
       slots + "，文件中只有 40 条完整的记录", gxfs, 3, "", kGxSlotsHold, kGxSlotCount},
      // An entry of a list right after its count: the settings file that counts it, or
      // the file's own record 1, is older than the entry.
      {"an account past its count", "ZH", ZhRecord::kLength,
       [](const std::string& path) {
         ZhRecord a;
         a.accountCode = "1122";
         a.accountName = "应收账款";
         putRecord(path, 3, a);
       },
       "财务数据库\\lbfs 记有其中 2 条记录，文件中却有 3 条记录", lbfs(&LbfsRecord::nextAccountRecord), 4, kLbfs},
      {"a management unit past its count", "HG", HgRecord::kLength,
       [](const std::string& path) {
         HgRecord unit = readRecord<HgRecord>(path, 2);
         unit.unitCode = "0002";
         putRecord(path, 2, unit);
       },
       "这个文件的第 1 条记录记有其中 1 个应收应付管理单位，文件中却有 2 个应收应付管理单位",
       [month] { return static_cast<int>(readRecord<HgRecord>("财务数据库\\HG2009." + std::to_string(month), 1).nextUnitRecord); },
       3, "财务数据库\\HG2009." + m},
      {"a fixed-asset category past its count", "GZC", GzcRecord::kLength,
       [](const std::string& path) {
         GzcRecord r = readRecord<GzcRecord>(path, 2);
         r.categoryEntryCode = 7;
         r.categoryEntryName = "机器";
         putRecord(path, 2, r);
       },
       "财务数据库\\gzfy 记有其中 1 个固定资产分类，文件中却有 2 个固定资产分类",
       gzfy(&GzfyRecord::nextCategoryRecord), 3, kGzfy},
      {"a using department past its count", "GZC", GzcRecord::kLength,
       [](const std::string& path) {
         GzcRecord r = readRecord<GzcRecord>(path, 2);
         r.departmentEntryCode = 3;
         r.departmentEntryName = "车间";
         putRecord(path, 2, r);
       },
       "财务数据库\\gzfy 记有其中 1 个使用部门，文件中却有 2 个使用部门", gzfy(&GzfyRecord::nextDepartmentRecord), 3,
       kGzfy},
      {"an inventory category past its count", "CHB", ChbRecord::kLength,
       [](const std::string& path) {
         ChbRecord list = readRecord<ChbRecord>(path, 2);
         list.categoryNumber = 2;
         list.categoryName = "辅料";
         putRecord(path, 2, list);
       },
       "这个文件的第 1 条记录记有其中 1 个存货分类，文件中却有 2 个存货分类",
       [chb] { return static_cast<int>(readRecord<ChbRecord>(chb, 1).nextCategoryRecord); }, 3, chb},
      {"a payroll node past its count", "GX", GxRecord::kLength,
       [](const std::string& path) {
         GxRecord node = readRecord<GxRecord>(path, 1);
         node.nodeCode = "02";
         putRecord(path, 2, node);
       },
       "财务数据库\\gxfs 记有其中 1 条记录，文件中却有 2 条记录", gxfs, 3, kGxfs},
  };
}

// What the start asks of one file of the case, named by its path.
std::string countedFileQuestion(const CountedFileCase& c, const std::string& path) {
  static const std::map<std::string, std::string> holds = {
      {"ZH", "这个月的会计科目和余额"}, {"PZ", "这个月的记账凭证"},
      {"CB", "这个月的资产负债表和损益表的项目与公式"}, {"HG", "这个月的应收应付管理单位和费用损益管理项目"},
      {"GZC", "这个月的固定资产卡片、分类和使用部门"}, {"CHM", "这个月的存货目录"},
      {"CHD", "这个月的出入库单据"}, {"CHB", "这个月的存货分类和领用、销售部门"},
      {"GX", "这个月的工资和工资项目设置"}};
  const std::string file = "“" + path + "”";
  std::string advice = "请从备份中恢复这个文件后再启动程序。";
  std::string yes = "账簿从此按这个文件现在存有的记录记数，其中没有的记录不再出现";
  if (!c.pastCountIn.empty()) {
    const std::string in = "“" + c.pastCountIn + "”";
    advice = c.pastCountIn == path ? file + "中的记录多于它的第 1 条记录所记的数：不必恢复" + file +
                                         "，选“是”，账簿将计入其中的全部记录。"
                                   : file + "中的记录多于" + in + "所记的数，" + in + "可能是较旧的副本：不必恢复" +
                                         file + "，选“是”，账簿将计入其中的全部记录。";
    yes = "账簿从此按这个文件现在存有的记录记数，记数之后的记录也计入账簿";
  }
  if (!c.damagedCountIn.empty()) {
    const std::string in = "“" + c.damagedCountIn + "”";
    advice = in + "所记的数超出了" + file + "所能存有的，是" + in + "中的记数已损坏：请从备份中恢复" + in + "后再启动程序。";
  }
  if (!c.readsEmpty.empty()) yes += "；" + file + "缺少的记录补为空白记录，其中的" + c.readsEmpty + "读为空，须重新设置";
  if (c.partRecord) {
    advice = file + "的前 " + std::to_string(c.wholeAfterYes - 1) + " 条记录都完整：不必恢复" + file +
             "，选“是”，其后不完整的一条补为完整的记录。";
    yes = "账簿从此按这个文件现在存有的记录记数；" + file + "最后不完整的一条记录补为完整的记录，缺少的部分为空白";
  }
  return "以下数据文件与账簿中的记数不符：\n" + file + "（" + holds.at(c.file) + "）：" + c.line + "。\n" + advice +
         "\n\n是否不恢复，继续启动？\n"
         "选“是”：程序继续启动，" + yes + "。\n"
         "选“否”：程序退出，不改动任何文件。";
}

TEST_F(MissingMonthFilesTest, AMonthFileThatDoesNotHoldWhatTheBooksCountIsAskedForAtTheStart) {
  for (const CountedFileCase& c : countedFileCases(3)) {
    SCOPED_TRACE(c.what);
    freshBooks();
    const std::string path = "财务数据库\\" + c.file + "2009.3";
    c.spoil(path);
    const std::string asked = countedFileQuestion(c, path);
    expectStartEndsAt(asked, plat::vbYesNo + plat::vbExclamation + plat::vbDefaultButton2, plat::vbNo);

    // The file's records are as they were, but for the counts HG and CHB keep in their
    // record 1; records kept at fixed places that were lost come back blank.
    std::string whole = fileBytes(path);
    if (c.wholeAfterYes > 0) whole.resize(static_cast<size_t>(c.wholeAfterYes * c.length), '\0');
    expectYesGoesOnOnce(asked, [&] {
      EXPECT_EQ(c.countAfterYes(), c.held);
      const size_t counts = c.file == "HG" || c.file == "CHB" ? static_cast<size_t>(c.length) : 0;
      const size_t from = std::min(counts, whole.size());
      EXPECT_EQ(fileBytes(path).size(), whole.size());
      EXPECT_EQ(fileBytes(path).substr(from), whole.substr(from));
    });
  }
}

// What a run that ended without its exit left half-done (the next month's chart a
// pre-processing built, a replacement's temporary file) stays while the start's
// question is open: No ends the start with every file as it was, as the question
// says; Yes goes on and the start removes them.
TEST_F(MissingMonthFilesTest, NoToTheStartsQuestionLeavesWhatAnInterruptedRunLeft) {
  const auto cases = countedFileCases(3);
  const auto past = std::find_if(cases.begin(), cases.end(),
                                 [](const CountedFileCase& c) { return c.what == "voucher lines past their count"; });
  ASSERT_NE(past, cases.end());
  const std::string pz = "财务数据库\\PZ2009.3", chart = "财务数据库\\ZH2009.4", temporary = "财务数据库\\ZH2009.3.tmp~";
  ASSERT_TRUE(plat::replaceFile(chart, fileBytes("财务数据库\\ZH2009.3")));
  ASSERT_TRUE(plat::replaceFile(temporary, std::string(ZhRecord::kLength, 'z')));
  past->spoil(pz);
  const std::string asked = countedFileQuestion(*past, pz);
  expectStartEndsAt(asked, plat::vbYesNo + plat::vbExclamation + plat::vbDefaultButton2, plat::vbNo);
  expectYesGoesOnOnce(asked, [&] {
    EXPECT_FALSE(plat::fileExists(chart));
    EXPECT_FALSE(plat::fileExists(temporary));
  });
}

// The last entry of a list of one (record 1) repeated in record 2, as a deletion that
// moved the later entries up left it in books written before: the fixture's fixed-asset
// category, using department and payroll node are given an entry first.
void repeatAssetEntry(const std::string& path, std::int16_t GzcRecord::*code, std::string GzcRecord::*name) {
  GzcRecord first = readRecord<GzcRecord>(path, 1);
  if (first.*code == 0) {
    first.*code = 5;
    first.*name = "房屋";
    putRecord(path, 1, first);
  }
  GzcRecord r = readRecord<GzcRecord>(path, 2);
  r.*code = first.*code;
  r.*name = first.*name;
  putRecord(path, 2, r);
}
void repeatPayrollNode(const std::string& path) {
  GxRecord first = readRecord<GxRecord>(path, 1);
  if (plat::trim(first.nodeCode).empty()) {
    first.nodeCode = "01";
    first.nodeName = "行政部";
    putRecord(path, 1, first);
  }
  GxRecord node = readRecord<GxRecord>(path, 2);
  node.copyNodePartFrom(first);
  putRecord(path, 2, node);
}
void repeatUnit(const std::string& path) {
  const HgRecord last = readRecord<HgRecord>(path, 1);
  HgRecord unit = readRecord<HgRecord>(path, 2);
  unit.unitCode = last.unitCode;
  unit.unitName = last.unitName;
  putRecord(path, 2, unit);
}

// What a deletion that moved the later entries up left after the new count in books
// written before such deletions blanked it: the old last entry again, right after the
// count, which repeats the code of the entry now last. No sign of an older settings
// file: the start asks nothing and takes the count as stored, and the months with such
// files open from their lists, the repeat staying out of them.
TEST_F(MissingMonthFilesTest, ALeftoverOfAnEarlierDeletionAfterTheCountIsNoFault) {
  struct Case {
    std::string what;
    std::string file;
    std::function<void(const std::string& path)> spoil;
    std::int16_t Module1::*next;
    std::int16_t counted;
    std::string list;  // the month list that opens the month
  };
  const Case cases[] = {
      {"an account", "ZH",
       [](const std::string& path) { putRecord(path, 3, readRecord<ZhRecord>(path, 2)); },
       &Module1::nextAccountRecord, 3, "cd46"},
      {"a management unit", "HG", repeatUnit, &Module1::nextManagementUnit, 2, "cd46"},
      {"a fixed-asset category", "GZC",
       [](const std::string& path) {
         repeatAssetEntry(path, &GzcRecord::categoryEntryCode, &GzcRecord::categoryEntryName);
       },
       &Module1::nextAssetCategory, 2, "cd553"},
      {"a using department", "GZC",
       [](const std::string& path) {
         repeatAssetEntry(path, &GzcRecord::departmentEntryCode, &GzcRecord::departmentEntryName);
       },
       &Module1::nextAssetDepartment, 2, "cd553"},
      {"an inventory category", "CHB",
       [](const std::string& path) {
         const ChbRecord last = readRecord<ChbRecord>(path, 1);
         ChbRecord list = readRecord<ChbRecord>(path, 2);
         list.categoryNumber = last.categoryNumber;
         list.categoryName = last.categoryName;
         putRecord(path, 2, list);
       },
       &Module1::nextInventoryCategory, 2, "cd617"},
      {"a payroll node", "GX", repeatPayrollNode, &Module1::nextPayrollNode, 2, "cd734"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshBooks();
    for (const char* month : {"1", "3"}) c.spoil("财务数据库\\" + c.file + "2009." + month);
    size_t from = dialogs.shown().size();
    run();
    EXPECT_EQ(dialogs.shown().size(), from) << "asked";
    ASSERT_EQ(shown(), "qor2");
    EXPECT_EQ(state().*c.next, c.counted);
    const DataFolder started = dataFolder();
    state().assetPasswordAccepted = state().inventoryPasswordAccepted = state().payrollPasswordAccepted = -1;
    for (const int entry : {0, 2}) {
      from = dialogs.shown().size();
      // An earlier accounting or inventory month asks whether its ledgers run on to the
      // later ones.
      const bool asksOn = (c.list == "cd46" || c.list == "cd617") && entry == 0;
      if (asksOn) user->answer(plat::vbNo);
      user->menu("qor2." + c.list);
      user->pick("qor2.Li2", entry);
      EXPECT_EQ(dialogs.shown().size(), from + (asksOn ? 1 : 0)) << "refused";
      EXPECT_EQ(state().*c.next, c.counted) << entry;
    }
    EXPECT_EQ(differingFiles(started, dataFolder()), "");
  }
}

// Yes to the start's question about a file that also holds such a leftover after the
// count of one of its lists (asked for another of its tables, or for part of a record
// after the records it keeps): the books count what the file holds of the table asked
// about, and keep the list's stored count, so that no entry is counted twice.
TEST_F(MissingMonthFilesTest, YesCountsNoLeftoverOfAnEarlierDeletion) {
  struct Case {
    std::string what;
    std::string file;
    std::function<void(const std::string& path)> spoil;
    std::string line;
    std::function<int()> listCount;  // the list's next-record counter after Yes
    std::function<int()> askedCount;  // that of the table asked about
    int asked;
  };
  const Case cases[] = {
      {"asset cards short of their count, a category repeated after its own", "GZC",
       [](const std::string& path) {
         repeatAssetEntry(path, &GzcRecord::categoryEntryCode, &GzcRecord::categoryEntryName);
         auto g = readRecord<GzfyRecord>(kGzfy, 3);
         g.nextAssetRecord = 4;
         putRecord(kGzfy, 3, g);
       },
       "财务数据库\\gzfy 记有其中 3 张固定资产卡片，文件中只有 2 条完整的记录",
       [] { return static_cast<int>(readRecord<GzfyRecord>(kGzfy, 3).nextCategoryRecord); },
       [] { return static_cast<int>(readRecord<GzfyRecord>(kGzfy, 3).nextAssetRecord); }, 2},  // the one card there
      {"management units with part of a record after them, a unit repeated after their count", "HG",
       [](const std::string& path) {
         repeatUnit(path);
         ASSERT_TRUE(plat::replaceFile(path, fileBytes(path) + "x"));
       },
       "这个文件的第 1 条记录存有应收应付管理单位和费用损益管理项目的记数，文件中有 2 条完整的记录，其后还有不完整的一条",
       [] { return static_cast<int>(readRecord<HgRecord>("财务数据库\\HG2009.3", 1).nextUnitRecord); },
       [] { return static_cast<int>(plat::fileSize("财务数据库\\HG2009.3") / HgRecord::kLength); }, 3},
      {"payroll with part of a record after its item slots, a node repeated after its count", "GX",
       [](const std::string& path) {
         repeatPayrollNode(path);
         ASSERT_TRUE(plat::replaceFile(path, fileBytes(path) + "x"));
       },
       "这个文件的前 81 条记录存有工资项目设置和所得税税率表，文件中有 81 条完整的记录，其后还有不完整的一条",
       [] { return static_cast<int>(readRecord<GxfsRecord>(kGxfs, 3).nextNodeRecord); },
       [] { return static_cast<int>(plat::fileSize("财务数据库\\GX2009.3") / GxRecord::kLength); }, 82},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshBooks();
    c.spoil("财务数据库\\" + c.file + "2009.3");
    const size_t from = dialogs.shown().size();
    dialogs.answer(plat::vbYes);
    run();
    ASSERT_EQ(dialogs.shown().size(), from + 1);
    EXPECT_NE(dialogs.shown().back().prompt.find(c.line), std::string::npos) << dialogs.shown().back().prompt;
    EXPECT_EQ(c.listCount(), 2);
    EXPECT_EQ(c.askedCount(), c.asked);
    endProgram();
    run();
    EXPECT_EQ(dialogs.shown().size(), from + 1) << "asked again";
  }
}

// The same files of an earlier month, chosen from the month list: refused with a box
// that names the file, nothing written, the window still in its month.
TEST_F(MissingMonthFilesTest, AnEarlierMonthWhoseFileDoesNotHoldWhatTheBooksCountIsNotOpened) {
  const std::map<std::string, std::pair<std::string, std::string>> lists = {
      {"ZH", {"cd46", "会计账务管理"}}, {"PZ", {"cd46", "会计账务管理"}}, {"CB", {"cd46", "会计账务管理"}},
      {"GZC", {"cd553", "固定资产管理"}}, {"CHM", {"cd617", "进销存管理"}}, {"CHD", {"cd617", "进销存管理"}},
      {"GX", {"cd734", "工资管理"}}};
  for (const CountedFileCase& c : countedFileCases(1)) {
    const auto list = lists.find(c.file);
    if (list == lists.end()) continue;  // counted in the file itself: the start-up load reads its count
    SCOPED_TRACE(c.what);
    freshBooks();
    const std::string path = "财务数据库\\" + c.file + "2009.1";
    c.spoil(path);
    run();
    state().assetPasswordAccepted = state().inventoryPasswordAccepted = state().payrollPasswordAccepted = -1;
    const DataFolder before = dataFolder();
    const std::vector<std::string> names = entries();
    const size_t from = dialogs.shown().size();
    user->answer(plat::vbOK);
    user->menu("qor2." + list->second.first);
    user->pick("qor2.Li2", 0);
    ASSERT_EQ(dialogs.shown().size(), from + 1);
    const std::string box = dialogs.shown().back().prompt;
    EXPECT_EQ(box.substr(0, box.find('\n')),
              "无法打开" + list->second.second + " 2009年1月：以下数据文件与账簿中的记数不符：");
    EXPECT_NE(box.find("“" + path + "”"), std::string::npos) << box;
    const std::string advice = !c.damagedCountIn.empty()
                                   ? "“" + c.damagedCountIn + "”所记的数超出了“" + path + "”所能存有的，是“" +
                                         c.damagedCountIn + "”中的记数已损坏：请从备份中恢复“" + c.damagedCountIn +
                                         "”后再选这个月。"
                               : c.pastCountIn.empty() ? "请从备份中恢复这个文件后再选这个月。"
                                                     : "“" + path + "”中的记录多于“" + c.pastCountIn +
                                                           "”所记的数，“" + c.pastCountIn + "”可能是较旧的副本：请从不早于“" +
                                                           path + "”的备份中恢复“" + c.pastCountIn + "”后再选这个月。";
    EXPECT_NE(box.find(c.line + "。\n" + advice), std::string::npos) << box;
    EXPECT_EQ(box.substr(box.size() - advice.size()), advice);
    EXPECT_EQ(dialogs.shown().back().style, plat::vbOKOnly + plat::vbExclamation);
    EXPECT_EQ(state().accountingPeriod, 3);
    EXPECT_EQ(state().assetPeriod, 3);
    EXPECT_EQ(state().inventoryPeriod, 3);
    EXPECT_EQ(state().payrollPeriod, 3);
    EXPECT_EQ(differingFiles(before, dataFolder()), "");
    EXPECT_EQ(entries(), names) << "nothing made";
  }
}

// Opening a month whose file the books count entries in, while that file is gone (ZH,
// PZ, CB, GZC, CHM, GX; an earlier month, the latest one again, the month before in
// the step back): refused with a box that names the file, nothing made or written,
// the window still in its month. With the file there, the same move goes on.
TEST_F(MissingMonthFilesTest, AMonthWhoseCountedFileIsGoneIsNotOpened) {
  const auto retry = [](const std::string& head, const std::string& line, const std::string& then) {
    return head + "：以下数据文件不见了，但账簿中记有其中的内容：\n" + line + "\n请从备份中恢复这个文件后再" + then + "。";
  };
  const auto chosen = [&](const std::string& module, int month, const std::string& line) {
    return retry("无法打开" + module + " 2009年" + std::to_string(month) + "月", line, "选这个月");
  };
  struct Case {
    std::string gone;
    std::string menu;    // the month list, or "" for the step back
    int entry;           // the month picked from it
    std::string box;
    std::int16_t Module1::*period;
    std::int16_t before, after;  // the module's period then, and after the move that goes on
    std::function<void()> lead = [] {};
  };
  const Case cases[] = {
      {"ZH2009.1", "cd46", 0,
       chosen("会计账务管理", 1, "“财务数据库\\ZH2009.1”（这个月的会计科目和余额）：财务数据库\\lbfs 记有其中 2 条记录。"),
       &Module1::accountingPeriod, 3, 1},
      {"PZ2009.2", "cd46", 1,
       chosen("会计账务管理", 2, "“财务数据库\\PZ2009.2”（这个月的记账凭证）：财务数据库\\lbfs 记有其中 1 条记录。"),
       &Module1::accountingPeriod, 3, 2},
      {"CB2009.1", "cd46", 0,
       chosen("会计账务管理", 1,
              "“财务数据库\\CB2009.1”（这个月的资产负债表和损益表的项目与公式）：财务数据库\\lbfs 记有“财务数据库\\ZH2009.1”"
              "中的 2 条记录，这个文件与它们一同保存。"),
       &Module1::accountingPeriod, 3, 1},
      {"GZC2009.1", "cd553", 0,
       chosen("固定资产管理", 1,
              "“财务数据库\\GZC2009.1”（这个月的固定资产卡片、分类和使用部门）：财务数据库\\gzfy 记有其中 1 条记录。"),
       &Module1::assetPeriod, 3, 1},
      {"CHM2009.1", "cd617", 0,
       chosen("进销存管理", 1, "“财务数据库\\CHM2009.1”（这个月的存货目录）：财务数据库\\lpfs 记有其中 1 条记录。"),
       &Module1::inventoryPeriod, 3, 1},
      {"GX2009.1", "cd734", 0,
       chosen("工资管理", 1, "“财务数据库\\GX2009.1”（这个月的工资和工资项目设置）：财务数据库\\gxfs 记有其中 1 条记录。"),
       &Module1::payrollPeriod, 3, 1},
      // Moved away while an earlier month was shown, the latest month's file is not
      // made anew when the latest month is chosen again.
      {"ZH2009.3", "cd46", 2, chosen("会计账务管理", 3, kZhLine), &Module1::accountingPeriod, 1, 3,
       [this] {
         user->answer(plat::vbNo);
         user->menu("qor2.cd46");
         user->pick("qor2.Li2", 0);
       }},
      {"GX2009.3", "cd734", 2, chosen("工资管理", 3, kGxLine), &Module1::payrollPeriod, 1, 3,
       [this] {
         user->menu("qor2.cd734");
         user->pick("qor2.Li2", 0);
       }},
      {"ZH2009.2", "", 0,
       retry("无法返回上月 2009年2月", "“财务数据库\\ZH2009.2”（这个月的会计科目和余额）：财务数据库\\lbfs 记有其中 2 条记录。",
             "返回上月"),
       &Module1::accountingPeriod, 3, 2},
  };
  // The step back or the pick; refused, the box is answered.
  const auto move = [&](const Case& c, bool refused) {
    if (c.menu.empty()) {
      user->menu("qor2.cd12");
      user->answer(plat::vbYes);  // 要返回上月吗？
      if (refused) user->answer(plat::vbOK);
      user->key("qor2.ww1", plat::kKeyReturn);
    } else {
      if (refused) user->answer(plat::vbOK);
      user->menu("qor2." + c.menu);
      user->pick("qor2.Li2", c.entry);
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gone);
    for (const bool gone : {true, false}) {
      freshBooks();
      run();
      state().assetPasswordAccepted = state().inventoryPasswordAccepted = state().payrollPasswordAccepted = -1;
      c.lead();
      const std::string path = "财务数据库\\" + c.gone;
      if (!gone) {
        // The same move on whole books: an earlier month asks about the ledgers.
        if (c.after < c.before && c.period != &Module1::assetPeriod && c.period != &Module1::payrollPeriod &&
            !c.menu.empty())
          user->answer(plat::vbNo);
        move(c, false);
        EXPECT_EQ(state().*c.period, c.after);
        continue;
      }
      ASSERT_TRUE(plat::deleteFile(path));
      const DataFolder before = dataFolder();
      const std::vector<std::string> names = entries();
      const size_t from = dialogs.shown().size();
      move(c, true);
      ASSERT_EQ(dialogs.shown().size(), from + (c.menu.empty() ? 2 : 1));
      EXPECT_EQ(dialogs.shown().back().prompt, c.box);
      EXPECT_EQ(dialogs.shown().back().style, plat::vbOKOnly + plat::vbExclamation);
      EXPECT_EQ(state().*c.period, c.before);
      EXPECT_FALSE(user->visible("qor2.fm2"));
      EXPECT_EQ(shown(), "qor2");
      EXPECT_EQ(differingFiles(before, dataFolder()), "");
      EXPECT_EQ(entries(), names) << "nothing made";
    }
  }
}

}  // namespace
