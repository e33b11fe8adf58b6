// A month file of a module's latest month that the books hold records in, gone while
// the program was not running: the start asks before it writes anything, ends with
// the data folder as it was, or goes on with the file made empty. Files the exit
// removed as empty, and modules never used, start without a word.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/records.h"
#include "platform/files.h"
#include "shell_fixture.h"
#include "support/kill_points.h"

namespace {

const std::string kLbfs = "财务数据库\\lbfs";
const std::string kGzfy = "财务数据库\\gzfy";
const std::string kGxfs = "财务数据库\\gxfs";

// The start's question naming these lines, one per missing file.
std::string question(const std::vector<std::string>& lines) {
  std::string files;
  for (const std::string& line : lines) files += line + "\n";
  const std::string these = lines.size() == 1 ? "这个文件" : "这些文件";
  return "以下数据文件不见了，但账簿中记有其中的记录：\n" + files + "请从备份中恢复" + these + "后再启动程序。\n\n" +
         "是否不恢复，继续启动？\n"
         "选“是”：程序继续启动，" + these + "建为空文件，其中的记录不再出现。\n"
         "选“否”：程序退出，不改动任何文件。";
}

class MissingMonthFilesTest : public ShellTest {};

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
  };
  const std::function<void()> asWritten = [] {};
  const Case cases[] = {
      {"the chart", asWritten, {"ZH2009.3"}, {"“财务数据库\\ZH2009.3”：财务数据库\\lbfs 记有其中 2 条记录。"}},
      {"the vouchers", asWritten, {"PZ2009.3"}, {"“财务数据库\\PZ2009.3”：财务数据库\\lbfs 记有其中 1 条记录。"}},
      {"the asset cards", asWritten, {"GZC2009.3"}, {"“财务数据库\\GZC2009.3”：财务数据库\\gzfy 记有其中 1 条记录。"}},
      {"asset categories and no card",
       [] {
         auto g = readRecord<GzfyRecord>(kGzfy, 3);
         g.nextAssetRecord = 1;
         g.nextCategoryRecord = 4;
         putRecord(kGzfy, 3, g);
       },
       {"GZC2009.3"},
       {"“财务数据库\\GZC2009.3”：财务数据库\\gzfy 记有其中 3 条记录。"}},
      {"the inventory catalogue and documents", asWritten, {"CHM2009.3", "CHD2009.3"},
       {"“财务数据库\\CHM2009.3”：财务数据库\\lpfs 记有其中 1 条记录。",
        "“财务数据库\\CHD2009.3”：财务数据库\\lpfs 记有其中 1 条记录。"}},
      {"the payroll", asWritten, {"GX2009.3"}, {"“财务数据库\\GX2009.3”：财务数据库\\gxfs 记有其中 1 条记录。"}},
      {"the payroll before its first node",
       [] {
         auto x = readRecord<GxfsRecord>(kGxfs, 3);
         x.nextNodeRecord = 0;
         putRecord(kGxfs, 3, x);
       },
       {"GX2009.3"},
       {"“财务数据库\\GX2009.3”：财务数据库\\gxfs 记有这个月的工资，其中存有工资项目设置。"}},
      {"several modules at once", asWritten, {"ZH2009.3", "PZ2009.3", "GZC2009.3", "GX2009.3"},
       {"“财务数据库\\ZH2009.3”：财务数据库\\lbfs 记有其中 2 条记录。",
        "“财务数据库\\PZ2009.3”：财务数据库\\lbfs 记有其中 1 条记录。",
        "“财务数据库\\GZC2009.3”：财务数据库\\gzfy 记有其中 1 条记录。",
        "“财务数据库\\GX2009.3”：财务数据库\\gxfs 记有其中 1 条记录。"}},
  };
  writeBooks(2009, 1, 3);
  const DataFolder books = dataFolder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    endProgram();
    restoreDataFolder(books);
    c.change();
    for (const std::string& name : c.gone) ASSERT_TRUE(plat::deleteFile("财务数据库\\" + name));
    const DataFolder before = dataFolder();

    const size_t from = dialogs.shown().size();
    dialogs.answer(plat::vbNo);
    startProgram();
    ASSERT_EQ(dialogs.shown().size(), from + 1);
    const auto& box = dialogs.shown().back();
    EXPECT_EQ(box.prompt, question(c.lines));
    EXPECT_EQ(box.style, plat::vbYesNo + plat::vbExclamation + plat::vbDefaultButton2);
    EXPECT_EQ(box.title, plat::kProgramTitle);
    EXPECT_TRUE(app().ended());
    EXPECT_EQ(differingFiles(before, dataFolder()), "");

    endProgram();
    dialogs.answer(plat::vbYes);
    run();
    EXPECT_EQ(dialogs.shown().size(), from + 2);
    EXPECT_EQ(dialogs.shown().back().prompt, question(c.lines));
    EXPECT_EQ(state().accountingMonth, 3);
    EXPECT_EQ(state().assetMonth, 3);
    EXPECT_EQ(state().inventoryMonth, 3);
    EXPECT_EQ(state().payrollMonth, 3);
    for (const std::string& name : c.gone) EXPECT_EQ(sizeOf("财务数据库\\" + name), 0) << name;
  }
}

// Files that the books count no record in start as before, without a question: the
// month files the exit deleted as empty, a module never used, and a settings file
// missing, which the start-up load makes anew.
TEST_F(MissingMonthFilesTest, MonthFilesTheBooksCountNothingInStartWithoutAQuestion) {
  struct Case {
    std::string what;
    std::function<void()> books;
    std::vector<std::string> absent;  // files of the month missing at the start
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
       [] {
         writeBooks(2009, 1, 3);
         plat::deleteFile(kGzfy);
         plat::deleteFile("财务数据库\\GZC2009.3");
       },
       {"gzfy", "GZC2009.3"}},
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
    EXPECT_NE(state().accountingMonth, 0);
  }
}

}  // namespace
