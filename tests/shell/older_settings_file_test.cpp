// A settings file put back from a copy made before an entry was added to a list it
// counts, as a bookkeeper restores one file from a backup on the program's own advice.
// The windows keep their lists in code order (the catalogue through its order links), so
// an entry added in the middle leaves the old last one right after the count the copy
// holds: the start must ask before that count hides it and the next addition writes
// over it. No ends the start with every file as it was; Yes counts every entry the
// file holds, and the list keeps them all from then on. A count damaged lower in a
// file's own record 1 is asked of the same way. And the leftovers that deletions of
// older program versions left after a count (the old last entry again): the next
// addition writes over them, so that no entry is listed twice or comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "data/records.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shell_fixture.h"
#include "support/kill_points.h"

namespace {

const std::string kLbfs = "财务数据库\\lbfs", kGzfy = "财务数据库\\gzfy", kLpfs = "财务数据库\\lpfs",
                  kGxfs = "财务数据库\\gxfs";
const std::string kZh = "财务数据库\\ZH2009.3", kGzc = "财务数据库\\GZC2009.3", kChm = "财务数据库\\CHM2009.3",
                  kChb = "财务数据库\\CHB2009.3", kGx = "财务数据库\\GX2009.3";

enum class ListId { chart, assetCategories, assetDepartments, assetCards, catalogueItems, itemCategories, payrollNodes };

struct Entry {
  std::string code;
  std::string name;
};

// A list line's key: its code before the blank or the "．" after it.
std::string keyOf(const std::string& line) {
  std::string t = plat::trim(line);
  t = t.substr(0, t.find(' '));
  return t.substr(0, t.find("．"));
}

// Everything in the data folder but the lock file.
std::vector<std::string> folderNames() {
  std::vector<std::string> names = plat::folderEntries("财务数据库");
  names.erase(std::remove(names.begin(), names.end(), std::string(".lock")), names.end());
  return names;
}

class OlderSettingsFileTest : public ProgramRunsTest {
 protected:
  // A run, logged in, with the list's module open to its password.
  void unlock(ListId id) {
    std::string entry, window;
    switch (id) {
      case ListId::chart: return;
      case ListId::assetCategories:
      case ListId::assetDepartments:
      case ListId::assetCards:
        entry = "cd513";
        window = "qor11";
        break;
      case ListId::catalogueItems:
      case ListId::itemCategories:
        entry = "cd614";
        window = "qor14";
        break;
      case ListId::payrollNodes:
        entry = "cd71";
        window = "qor7";
        break;
    }
    menu(entry);
    ASSERT_EQ(shown(), window);
    user->key(window + ".wb29", plat::kKeyReturn);
    ASSERT_EQ(shown(), "qor2");
  }
  void runUnlocked(ListId id) {
    ASSERT_NO_FATAL_FAILURE(run());
    ASSERT_NO_FATAL_FAILURE(unlock(id));
  }

  void enter(const std::string& ref, const std::string& text) {
    user->type(ref, text);
    user->key(ref, plat::kKeyReturn);
  }

  // The entries typed into the list's window as a user adds them, the window left.
  void add(ListId id, const std::vector<Entry>& entries) {
    switch (id) {
      case ListId::chart:
      case ListId::payrollNodes: {
        const std::string w = id == ListId::chart ? "qor3" : "qor7";
        menu(id == ListId::chart ? "cd11" : "cd721");
        ASSERT_EQ(shown(), w);
        for (const Entry& e : entries) {
          enter(w + ".wb2", e.code);
          enter(w + ".wb1", e.name);
          user->click(w + ".an1");
        }
        user->click(w + ".an3");
        break;
      }
      case ListId::assetCategories:
      case ListId::assetDepartments:
        menu(id == ListId::assetCategories ? "cd511" : "cd512");
        ASSERT_EQ(shown(), "qor11");
        for (const Entry& e : entries) {
          enter("qor11.Te1", e.code);
          enter("qor11.Te2", e.name);
        }
        user->click("qor11.am1");
        break;
      case ListId::itemCategories:
        // An item category's range of item codes follows its number and name.
        menu("cd611");
        ASSERT_EQ(shown(), "qor14");
        for (const Entry& e : entries) {
          enter("qor14.Te1", e.code);
          enter("qor14.Te2", e.name);
          enter("qor14.Te3", e.code + "00");
          enter("qor14.Te4", e.code + "99");
        }
        user->click("qor14.am1");
        break;
      case ListId::assetCards:
        // The fields a card needs, the lists picked from their buttons; leaving
        // compacts the cards into code order.
        menu("cd52");
        ASSERT_EQ(shown(), "qor11");
        for (const Entry& e : entries) {
          user->click("qor11.an4");
          user->type("qor11.Tx1", e.code);
          user->type("qor11.Tx2", e.name);
          user->type("qor11.Tx9", "2009-01-01");
          user->type("qor11.Tx10", "100");
          user->click("qor11.Tx111");
          user->pick("qor11.Li3", 0);
          user->type("qor11.Tx12", "5");
          user->click("qor11.Tx151");
          user->pick("qor11.Li5", 0);
          user->click("qor11.an1");
          EXPECT_EQ(user->caption("qor11.bq2"), "") << "card " << e.code << " refused";
        }
        user->click("qor11.an3");
        break;
      case ListId::catalogueItems:
        menu("cd62");
        ASSERT_EQ(shown(), "qor14");
        user->focus("qor14.Tx1");
        for (const Entry& e : entries) {
          for (auto [box, text] : {std::pair<const char*, std::string>{"qor14.Tx1", e.code}, {"qor14.Tx2", e.name},
                                   {"qor14.Tx3", "M1"}, {"qor14.Tx4", "个"}, {"qor14.Tx5", "2"}}) {
            ASSERT_EQ(user->focusedRef(), box);
            user->retype(box, text);
            user->key(box, plat::kKeyReturn);
          }
          user->click("qor14.an1");
        }
        user->click("qor14.an3");
        break;
    }
    ASSERT_EQ(shown(), "qor2");
  }

  // The entry at this place of the list deleted through its window, its question
  // answered Yes.
  void remove(ListId id, int index) {
    switch (id) {
      case ListId::chart:
      case ListId::payrollNodes: {
        const std::string w = id == ListId::chart ? "qor3" : "qor7";
        menu(id == ListId::chart ? "cd11" : "cd721");
        ASSERT_EQ(shown(), w);
        user->pick(w + ".Li1", index);
        user->answer(plat::vbYes);
        user->click(w + ".an4");
        user->expectMsgBox("确实要删除吗？", id == ListId::chart ? "警示：若是上级账户同时删除所属明细账户"
                                                                 : "警示：删除表同时删除所属项");
        user->click(w + ".an3");
        break;
      }
      case ListId::assetCategories:
        menu("cd511");
        ASSERT_EQ(shown(), "qor11");
        user->answer(plat::vbYes);
        user->pick("qor11.Li1", index);
        user->expectMsgBox("要删除吗？", "");
        user->click("qor11.am1");
        break;
      default:
        FAIL() << "no deletion here";
    }
    ASSERT_EQ(shown(), "qor2");
  }

  // What the list's window lists, by key; the window is left again.
  std::vector<std::string> listed(ListId id) {
    std::vector<std::string> keys;
    const auto lines = [&](const std::string& list) {
      for (const std::string& line : user->get<plat::ListBox>(list).items()) keys.push_back(keyOf(line));
    };
    const auto captions = [&](const std::string& prefix, int rows) {
      for (int r = 1; r <= rows; ++r)
        if (const std::string c = plat::trim(user->caption(prefix + std::to_string(r))); !c.empty()) keys.push_back(c);
    };
    switch (id) {
      case ListId::chart:
        menu("cd11");
        lines("qor3.Li1");
        user->click("qor3.an3");
        break;
      case ListId::payrollNodes:
        menu("cd721");
        lines("qor7.Li1");
        user->click("qor7.an3");
        break;
      case ListId::assetCategories:
      case ListId::assetDepartments:
        menu(id == ListId::assetCategories ? "cd511" : "cd512");
        lines("qor11.Li1");
        user->click("qor11.am1");
        break;
      case ListId::itemCategories:
        menu("cd611");
        lines("qor14.Li1");
        user->click("qor14.am1");
        break;
      case ListId::assetCards:
        menu("cd53");
        captions("qor11.wg", 18);
        user->click("qor11.an5");
        break;
      case ListId::catalogueItems:
        menu("cd62");
        captions("qor14.mb", 12);
        user->click("qor14.an3");
        break;
    }
    EXPECT_EQ(shown(), "qor2");
    return keys;
  }

  // The next-record counter the books keep of the list (its entries + 1), as stored.
  static int counter(ListId id) {
    switch (id) {
      case ListId::chart: return readRecord<LbfsRecord>(kLbfs, 1).nextAccountRecord;
      case ListId::assetCategories: return readRecord<GzfyRecord>(kGzfy, 1).nextCategoryRecord;
      case ListId::assetDepartments: return readRecord<GzfyRecord>(kGzfy, 1).nextDepartmentRecord;
      case ListId::assetCards: return readRecord<GzfyRecord>(kGzfy, 1).nextAssetRecord;
      case ListId::catalogueItems: return readRecord<LpfsRecord>(kLpfs, 1).nextItemRecord;
      case ListId::itemCategories: return readRecord<ChbRecord>(kChb, 1).nextCategoryRecord;
      case ListId::payrollNodes: return readRecord<GxfsRecord>(kGxfs, 1).nextNodeRecord;
    }
    return 0;
  }

  // The keys of the file's records 1 to `records`, as the record codecs read them.
  static std::vector<std::string> storedKeys(ListId id, int records) {
    std::vector<std::string> keys;
    for (int r = 1; r <= records; ++r) {
      switch (id) {
        case ListId::chart: keys.push_back(plat::trim(readRecord<ZhRecord>(kZh, r).accountCode)); break;
        case ListId::assetCategories:
          keys.push_back(std::to_string(readRecord<GzcRecord>(kGzc, r).categoryEntryCode));
          break;
        case ListId::payrollNodes: keys.push_back(plat::trim(readRecord<GxRecord>(kGx, r).nodeCode)); break;
        default: ADD_FAILURE() << "no stored keys here";
      }
    }
    return keys;
  }

  // The chart of March written with the record codecs in place of the one the start
  // of the books wrote, with its count in lbfs.
  static void installChart(const std::vector<Entry>& accounts) {
    std::vector<std::pair<std::string, std::string>> chart;
    for (const Entry& e : accounts) chart.emplace_back(e.code, e.name);
    installMarchChart(chart);
  }


  // The books started in March 2009, their list given these entries, the run ended
  // with the exit.
  void booksWith(ListId id, const std::vector<Entry>& entries) {
    if (id == ListId::chart) {
      ASSERT_NO_FATAL_FAILURE(installChart(entries));
      return;
    }
    ASSERT_NO_FATAL_FAILURE(runUnlocked(id));
    ASSERT_NO_FATAL_FAILURE(add(id, entries));
    exitProgram();
    endProgram();
    ASSERT_EQ(counter(id), static_cast<int>(entries.size()) + 1);
  }

  // A start that asks exactly one question and is answered: the question asked.
  std::string startAnswered(int answer) {
    endProgram();
    const size_t from = dialogs.shown().size();
    dialogs.answer(answer);
    startProgram();
    EXPECT_EQ(dialogs.shown().size(), from + 1) << "one question";
    return dialogs.shown().size() > from ? dialogs.shown().back().prompt : "";
  }
};

// The start's question about one month file whose entries go past their count: the
// line that names it, that `countedIn` (a settings file, or the file itself where its
// own record 1 counts) may be the older, and what Yes and No do.
std::string pastCountQuestion(const std::string& line, const std::string& file, const std::string& countedIn) {
  const std::string f = "“" + file + "”";
  const std::string advice =
      countedIn == file ? f + "中的记录多于它的第 1 条记录所记的数：不必恢复" + f + "，选“是”，账簿将计入其中的全部记录。"
                        : f + "中的记录多于“" + countedIn + "”所记的数，“" + countedIn + "”可能是较旧的副本：不必恢复" +
                              f + "，选“是”，账簿将计入其中的全部记录。";
  return "以下数据文件与账簿中的记数不符：\n" + line + "\n" + advice +
         "\n\n是否不恢复，继续启动？\n"
         "选“是”：程序继续启动，账簿从此按这个文件现在存有的记录记数，记数之后的记录也计入账簿。\n"
         "选“否”：程序退出，不改动任何文件。";
}

struct OlderCountCase {
  const char* what;
  ListId id;
  std::vector<Entry> entries;  // added first, in this order
  // Added after the settings file was copied, between the entries in code order; none
  // where the file's own count is damaged instead.
  std::vector<Entry> middle;
  Entry later;  // added after Yes
  std::string file;
  std::string countedIn;  // the settings file put back, or the file itself
  std::string line;       // the question's line naming the file
  std::vector<std::string> afterYes, atLast;  // what the window lists
};

void PrintTo(const OlderCountCase& c, std::ostream* os) { *os << c.what; }

const std::string kGzcHolds = "“财务数据库\\GZC2009.3”（这个月的固定资产卡片、分类和使用部门）：";

const std::vector<OlderCountCase>& olderCountCases() {
  static const std::vector<OlderCountCase> cases = {
      {"Chart", ListId::chart, {{"1001", "库存现金"}, {"1122", "应收账款"}, {"2202", "应付账款"}},
       {{"1002", "银行存款"}}, {"1221", "其他应收款"}, kZh, kLbfs,
       "“财务数据库\\ZH2009.3”（这个月的会计科目和余额）：财务数据库\\lbfs 记有其中 3 条记录，文件中却有 4 条记录。",
       {"1001", "1002", "1122", "2202"}, {"1001", "1002", "1122", "1221", "2202"}},
      // From the field: gzfy from before 仪器 was added hid 车辆, and 工具 wrote over it.
      {"AssetCategories", ListId::assetCategories, {{"5", "房屋"}, {"2", "设备"}, {"9", "车辆"}}, {{"4", "仪器"}},
       {"6", "工具"}, kGzc, kGzfy, kGzcHolds + "财务数据库\\gzfy 记有其中 3 个固定资产分类，文件中却有 4 个固定资产分类。",
       {"2", "4", "5", "9"}, {"2", "4", "5", "6", "9"}},
      {"AssetDepartments", ListId::assetDepartments, {{"3", "财务科"}, {"1", "办公室"}, {"8", "车队"}},
       {{"5", "生产科"}}, {"7", "仓库"}, kGzc, kGzfy,
       kGzcHolds + "财务数据库\\gzfy 记有其中 3 个使用部门，文件中却有 4 个使用部门。", {"1", "3", "5", "8"},
       {"1", "3", "5", "7", "8"}},
      {"AssetCards", ListId::assetCards, {{"A1", "厂房"}, {"A3", "车床"}, {"A5", "货车"}}, {{"A2", "仓库"}},
       {"A4", "铣床"}, kGzc, kGzfy,
       kGzcHolds + "财务数据库\\gzfy 记有其中 3 张固定资产卡片，文件中却有 4 张固定资产卡片。",
       {"A1", "A2", "A3", "A5"}, {"A1", "A2", "A3", "A4", "A5"}},
      {"CatalogueItems", ListId::catalogueItems, {{"100", "钢板"}, {"300", "螺丝"}, {"500", "铜线"}},
       {{"200", "铁丝"}}, {"400", "垫圈"}, kChm, kLpfs,
       "“财务数据库\\CHM2009.3”（这个月的存货目录）：财务数据库\\lpfs 记有其中 3 条记录，文件中却有 4 条记录。",
       {"100", "200", "300", "500"}, {"100", "200", "300", "400", "500"}},
      {"PayrollNodes", ListId::payrollNodes, {{"01", "行政部"}, {"03", "销售部"}, {"04", "财务部"}},
       {{"02", "生产部"}}, {"0301", "门市部"}, kGx, kGxfs,
       "“财务数据库\\GX2009.3”（这个月的工资和工资项目设置）：财务数据库\\gxfs 记有其中 3 条记录，文件中却有 4 条记录。",
       {"01", "02", "03", "04"}, {"01", "02", "03", "0301", "04"}},
      // The count of categories in CHB's record 1 damaged to none.
      {"ItemCategoriesCountedInTheirFile", ListId::itemCategories, {{"1", "原料"}, {"2", "辅料"}, {"3", "配件"}}, {},
       {"4", "成品"}, kChb, kChb,
       "“财务数据库\\CHB2009.3”（这个月的存货分类和领用、销售部门）：这个文件的第 1 条记录记有其中 0 个存货分类，"
       "文件中却有 3 个存货分类。",
       {"1", "2", "3"}, {"1", "2", "3", "4"}},
  };
  return cases;
}

class OlderCountTest : public OlderSettingsFileTest, public ::testing::WithParamInterface<OlderCountCase> {};

TEST_P(OlderCountTest, IsAskedAtTheStartAndYesKeepsEveryEntry) {
  const OlderCountCase& c = GetParam();
  startedBooks();
  ASSERT_NO_FATAL_FAILURE(booksWith(c.id, c.entries));
  const int held = static_cast<int>(c.afterYes.size());
  if (c.countedIn != c.file) {
    // A copy of the settings file, the middle entry added, the copy put back.
    const std::string copy = fileBytes(c.countedIn);
    ASSERT_NO_FATAL_FAILURE(runUnlocked(c.id));
    ASSERT_NO_FATAL_FAILURE(add(c.id, c.middle));
    exitProgram();
    endProgram();
    ASSERT_EQ(counter(c.id), held + 1);
    ASSERT_TRUE(plat::replaceFile(c.countedIn, copy));
  } else {
    ChbRecord head = readRecord<ChbRecord>(kChb, 1);
    head.nextCategoryRecord = 1;
    putRecord(kChb, 1, head);
  }
  const std::string asked = pastCountQuestion(c.line, c.file, c.countedIn);

  // No: the start ends, no file changed or made.
  const DataFolder before = dataFolder();
  const std::vector<std::string> names = folderNames();
  EXPECT_EQ(startAnswered(plat::vbNo), asked);
  EXPECT_EQ(dialogs.shown().back().style, plat::vbYesNo + plat::vbExclamation + plat::vbDefaultButton2);
  EXPECT_TRUE(app().ended());
  EXPECT_EQ(differingFiles(before, dataFolder()), "");
  EXPECT_EQ(folderNames(), names) << "nothing made";

  // Yes: every entry the file holds is counted and listed.
  EXPECT_EQ(startAnswered(plat::vbYes), asked);
  user->key("qor1.mm3", plat::kKeyReturn);
  ASSERT_EQ(shown(), "qor2");
  EXPECT_EQ(counter(c.id), held + 1);
  ASSERT_NO_FATAL_FAILURE(unlock(c.id));
  EXPECT_EQ(listed(c.id), c.afterYes);

  // One more addition keeps them all, and the next start asks nothing.
  ASSERT_NO_FATAL_FAILURE(add(c.id, {c.later}));
  EXPECT_EQ(listed(c.id), c.atLast);
  EXPECT_EQ(counter(c.id), held + 2);
  exitProgram();
  endProgram();
  const size_t from = dialogs.shown().size();
  ASSERT_NO_FATAL_FAILURE(runUnlocked(c.id));
  EXPECT_EQ(dialogs.shown().size(), from) << "asked again";
  EXPECT_EQ(listed(c.id), c.atLast);
}

std::string caseName(const ::testing::TestParamInfo<OlderCountCase>& info) { return info.param.what; }

INSTANTIATE_TEST_SUITE_P(CountedLists, OlderCountTest, ::testing::ValuesIn(olderCountCases()), caseName);

// The old last entry repeated right after the count, as a deletion of an older program
// version left it: written with the record codecs over books whose list holds three
// entries, as that deletion of the middle one left them.
void leaveLeftoverOfMiddleDeletion(ListId id) {
  switch (id) {
    case ListId::chart: {
      putRecord(kZh, 2, readRecord<ZhRecord>(kZh, 3));
      LbfsRecord r = readRecord<LbfsRecord>(kLbfs, 1);
      r.nextAccountRecord = 3;
      putRecord(kLbfs, 1, r);
      break;
    }
    case ListId::assetCategories: {
      const GzcRecord last = readRecord<GzcRecord>(kGzc, 3);
      GzcRecord r = readRecord<GzcRecord>(kGzc, 2);
      r.categoryEntryCode = last.categoryEntryCode;
      r.categoryEntryName = last.categoryEntryName;
      putRecord(kGzc, 2, r);
      GzfyRecord g = readRecord<GzfyRecord>(kGzfy, 1);
      g.nextCategoryRecord = 3;
      putRecord(kGzfy, 1, g);
      break;
    }
    case ListId::payrollNodes: {
      GxRecord r = readRecord<GxRecord>(kGx, 2);
      r.copyNodePartFrom(readRecord<GxRecord>(kGx, 3));
      putRecord(kGx, 2, r);
      GxfsRecord x = readRecord<GxfsRecord>(kGxfs, 1);
      x.nextNodeRecord = 3;
      putRecord(kGxfs, 1, x);
      break;
    }
    default: FAIL() << "no leftover here";
  }
}

struct LeftoverCase {
  const char* what;
  ListId id;
  std::vector<Entry> entries;   // three; the middle one is taken out
  Entry added;
  std::vector<std::string> kept;  // what the list then holds, in its file and its window
};

class LeftoverTest : public OlderSettingsFileTest {
 protected:
  // Books started in March 2009 (once), their list of three entries, and then the
  // leftover; the start asks nothing and the list holds the two entries left.
  void booksWithLeftover(const LeftoverCase& c) {
    endProgram();
    if (started_.empty()) {
      startedBooks();
      started_ = dataFolder();
    }
    restoreDataFolder(started_);
    ASSERT_NO_FATAL_FAILURE(booksWith(c.id, c.entries));
    ASSERT_NO_FATAL_FAILURE(leaveLeftoverOfMiddleDeletion(c.id));
    const size_t from = dialogs.shown().size();
    ASSERT_NO_FATAL_FAILURE(runUnlocked(c.id));
    ASSERT_EQ(dialogs.shown().size(), from) << "asked of the leftover";
    ASSERT_EQ(listed(c.id), (std::vector<std::string>{c.entries[0].code, c.entries[2].code}));
  }
  // The list holds `kept` in its window and in its file up to the count, and nothing
  // after it; the next start asks nothing and lists the same.
  void expectTheListHolds(ListId id, const std::vector<std::string>& kept) {
    EXPECT_EQ(listed(id), kept);
    const int next = static_cast<int>(kept.size()) + 1;
    EXPECT_EQ(counter(id), next);
    EXPECT_EQ(storedKeys(id, next - 1), kept);
    // Past the count: no entry (no code, or a code number of 0).
    const std::string after = storedKeys(id, next).back();
    EXPECT_TRUE(after.empty() || after == "0") << "after the count: " << after;
    exitProgram();
    endProgram();
    const size_t from = dialogs.shown().size();
    ASSERT_NO_FATAL_FAILURE(runUnlocked(id));
    EXPECT_EQ(dialogs.shown().size(), from) << "asked";
    EXPECT_EQ(listed(id), kept);
  }

 private:
  DataFolder started_;
};

// An addition, in the middle or last, writes over the leftover: the new entry once, the
// old last entry once.
TEST_F(LeftoverTest, TheNextAdditionWritesOverTheLeftover) {
  const LeftoverCase cases[] = {
      {"a chart, an account added in the middle", ListId::chart,
       {{"1001", "库存现金"}, {"1122", "应收账款"}, {"2202", "应付账款"}}, {"1002", "银行存款"}, {"1001", "1002", "2202"}},
      {"a chart, an account added last", ListId::chart,
       {{"1001", "库存现金"}, {"1122", "应收账款"}, {"2202", "应付账款"}}, {"3001", "清算资金"}, {"1001", "2202", "3001"}},
      {"fixed-asset categories, one added in the middle", ListId::assetCategories,
       {{"2", "设备"}, {"5", "房屋"}, {"9", "车辆"}}, {"4", "仪器"}, {"2", "4", "9"}},
      {"fixed-asset categories, one added last", ListId::assetCategories,
       {{"2", "设备"}, {"5", "房屋"}, {"9", "车辆"}}, {"12", "工具"}, {"2", "9", "12"}},
      {"a payroll structure, a department added in the middle", ListId::payrollNodes,
       {{"01", "行政部"}, {"03", "销售部"}, {"04", "财务部"}}, {"02", "生产部"}, {"01", "02", "04"}},
      {"a payroll structure, a department added last", ListId::payrollNodes,
       {{"01", "行政部"}, {"03", "销售部"}, {"04", "财务部"}}, {"05", "后勤部"}, {"01", "04", "05"}},
  };
  for (const LeftoverCase& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(booksWithLeftover(c));
    ASSERT_NO_FATAL_FAILURE(add(c.id, {c.added}));
    EXPECT_NO_FATAL_FAILURE(expectTheListHolds(c.id, c.kept));
  }
}

// The entry the leftover repeats deleted (the last), then an addition that brings the
// count up to the leftover's record: the deletion blanks the leftover too, so the
// deleted entry stays deleted and the next start asks nothing.
TEST_F(LeftoverTest, TheEntryALeftoverRepeatsStaysDeletedAfterLaterAdditions) {
  const LeftoverCase cases[] = {
      {"a chart", ListId::chart, {{"1001", "库存现金"}, {"1122", "应收账款"}, {"2202", "应付账款"}},
       {"3001", "清算资金"}, {"1001", "3001"}},
      {"fixed-asset categories", ListId::assetCategories, {{"2", "设备"}, {"5", "房屋"}, {"9", "车辆"}},
       {"12", "工具"}, {"2", "12"}},
      {"a payroll structure", ListId::payrollNodes, {{"01", "行政部"}, {"03", "销售部"}, {"04", "财务部"}},
       {"05", "后勤部"}, {"01", "05"}},
  };
  for (const LeftoverCase& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(booksWithLeftover(c));
    // The last entry, which the leftover repeats.
    ASSERT_NO_FATAL_FAILURE(remove(c.id, 1));
    ASSERT_NO_FATAL_FAILURE(add(c.id, {c.added}));
    EXPECT_NO_FATAL_FAILURE(expectTheListHolds(c.id, c.kept));
  }
}

}  // namespace
