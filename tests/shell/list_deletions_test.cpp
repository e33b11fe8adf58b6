// Deleting entries of every counted list through its window, as a bookkeeper does: the
// first, a middle, the last and the only entry, and a group where the window deletes
// one at once (an account with its sub-accounts, a department with its team and
// member), each followed by no, one or two additions, the run then ended with the exit
// or killed, after the window was left or before. These deletions leave old entries
// after the new count in the file: the books must take them as deleted, so the next
// start asks nothing, the module's month list opens each month, the ledger walk and
// the month-end close or carry go through, no file is set aside, and the list holds
// exactly what was left, in the window and in the file, in the new month as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "accounting/books/qor5.h"
#include "common/helpers.h"
#include "data/records.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shell_fixture.h"
#include "support/kill_points.h"

namespace {

const std::string kLbfs = "财务数据库\\lbfs", kGzfy = "财务数据库\\gzfy", kLpfs = "财务数据库\\lpfs",
                  kGxfs = "财务数据库\\gxfs";

enum class Module { accounting, assets, inventory, payroll };

struct ModuleWays {
  const char* unlockEntry;   // the module's 管理员密码, nullptr where it has none
  const char* unlockWindow;
  const char* monthList;     // the module's month list
  bool asksOfPastMonth;      // an earlier month asks whether its ledgers run on
  std::int16_t Module1::*period;
  std::int16_t Module1::*latest;
};

const ModuleWays& ways(Module m) {
  static const ModuleWays table[] = {
      {nullptr, nullptr, "cd46", true, &Module1::accountingPeriod, &Module1::latestAccountingPeriod},
      {"cd513", "qor11", "cd553", false, &Module1::assetPeriod, &Module1::latestAssetPeriod},
      {"cd614", "qor14", "cd617", true, &Module1::inventoryPeriod, &Module1::latestInventoryPeriod},
      {"cd71", "qor7", "cd734", false, &Module1::payrollPeriod, &Module1::latestPayrollPeriod},
  };
  return table[static_cast<int>(m)];
}

enum class ListId {
  chart, units, items, voucherCategories, commonSummaries, assetCategories, assetDepartments,
  itemCategories, issuingDepartments, sellingDepartments, payrollNodes
};

struct Entry {
  std::string key;  // its code as the list shows it; its text in a list without codes
  std::string name{};
  std::string firstItem{}, lastItem{};  // an item category's range of item codes
};

// How a window stores its list: each change at once, or the whole list when the
// window is left (the units' and items' grid).
enum class Storing { atOnce, onLeaving };

struct CountedList {
  ListId id;
  const char* name;
  Module module;
  const char* menuEntry;
  const char* window;
  const char* list;   // the list control; nullptr for the units' and items' grid
  const char* leave;  // the button that leaves the window
  Storing storing;
  // The list before a deletion, in the window's order, with a middle entry that goes
  // alone and, where the window deletes groups, the first of a group and its size.
  std::vector<Entry> entries;
  int middle;
  int group = -1, groupSize = 0;
  // Two additions, which the window sorts after every entry.
  std::vector<Entry> added;
};

std::vector<Entry> numbered(const std::vector<int>& numbers, const std::string& word) {
  std::vector<Entry> v;
  for (int n : numbers) v.push_back({std::to_string(n), word + std::to_string(n)});
  return v;
}

const std::vector<CountedList>& countedLists() {
  static const std::vector<CountedList> lists = {
      {ListId::chart, "Chart", Module::accounting, "cd11", "qor3", "qor3.Li1", "qor3.an3", Storing::atOnce,
       {{"1001", "库存现金"}, {"1002", "银行存款"}, {"100201", "工商银行"}, {"100202", "建设银行"},
        {"1122", "应收账款"}, {"2202", "应付账款"}, {"6602", "管理费用"}},
       4, 1, 3, {{"9001", "待处理甲"}, {"9002", "待处理乙"}}},
      {ListId::units, "ManagementUnits", Module::accounting, "cd142", "qor3", nullptr, "qor3.an5", Storing::onLeaving,
       {{"01", "甲公司"}, {"02", "乙公司"}, {"03", "丙公司"}, {"04", "丁公司"}, {"05", "戊公司"}},
       2, -1, 0, {{"08", "庚公司"}, {"09", "辛公司"}}},
      {ListId::items, "ManagementItems", Module::accounting, "cd143", "qor3", nullptr, "qor3.an5", Storing::onLeaving,
       {{"11", "办公"}, {"12", "差旅"}, {"13", "租金"}, {"14", "水电"}, {"15", "通讯"}},
       2, -1, 0, {{"18", "会议"}, {"19", "培训"}}},
      {ListId::voucherCategories, "VoucherCategories", Module::accounting, "cd261", "qor6", "qor6.bk1", "qor6.an3",
       Storing::atOnce, {{"收款"}, {"付款"}, {"转账"}, {"现金"}, {"银行"}},
       2, -1, 0, {{"其他"}, {"调整"}}},
      {ListId::commonSummaries, "CommonSummaries", Module::accounting, "cd262", "qor6", "qor6.bk1", "qor6.an3",
       Storing::atOnce, {{"提现"}, {"报销差旅费"}, {"收到货款"}, {"支付货款"}, {"发放工资"}},
       2, -1, 0, {{"支付水电费"}, {"收取租金"}}},
      {ListId::assetCategories, "AssetCategories", Module::assets, "cd511", "qor11", "qor11.Li1", "qor11.am1",
       Storing::atOnce, numbered({1, 2, 3, 4, 5}, "类别"), 2, -1, 0, numbered({8, 9}, "类别")},
      {ListId::assetDepartments, "AssetDepartments", Module::assets, "cd512", "qor11", "qor11.Li1", "qor11.am1",
       Storing::atOnce, numbered({1, 2, 3, 4, 5}, "部门"), 2, -1, 0, numbered({8, 9}, "部门")},
      {ListId::itemCategories, "ItemCategories", Module::inventory, "cd611", "qor14", "qor14.Li1", "qor14.am1",
       Storing::atOnce,
       {{"1", "原料", "100", "199"}, {"2", "辅料", "200", "299"}, {"3", "配件", "300", "399"},
        {"4", "成品", "400", "499"}, {"5", "包装", "500", "599"}},
       2, -1, 0, {{"8", "工具", "800", "899"}, {"9", "杂品", "900", "999"}}},
      {ListId::issuingDepartments, "IssuingDepartments", Module::inventory, "CD612", "qor14", "qor14.Li1",
       "qor14.am1", Storing::atOnce, numbered({1, 2, 3, 4, 5}, "车间"), 2, -1, 0, numbered({8, 9}, "车间")},
      {ListId::sellingDepartments, "SellingDepartments", Module::inventory, "cd613", "qor14", "qor14.Li1",
       "qor14.am1", Storing::atOnce, numbered({1, 2, 3, 4, 5}, "门市"), 2, -1, 0, numbered({8, 9}, "门市")},
      {ListId::payrollNodes, "PayrollNodes", Module::payroll, "cd721", "qor7", "qor7.Li1", "qor7.an3", Storing::atOnce,
       {{"01", "行政部"}, {"02", "生产部"}, {"0201", "一车间"}, {"020101", "张三"}, {"03", "销售部"}, {"04", "财务部"}},
       3, 1, 3, {{"08", "采购部"}, {"09", "后勤部"}}},
  };
  return lists;
}

// The list's name where GoogleTest names a case.
void PrintTo(const CountedList& list, std::ostream* os) { *os << list.name; }

enum class Kind { first, middle, last, only, group };

const char* kindName(Kind k) {
  switch (k) {
    case Kind::first: return "the first entry";
    case Kind::middle: return "a middle entry";
    case Kind::last: return "the last entry";
    case Kind::only: return "the only entry";
    case Kind::group: return "a group";
  }
  return "";
}

// How the run with the deletion ends: the exit of the main menu, a kill after the
// window was left, or a kill while it is still shown.
enum class Ending { exit, killed, killedInWindow };

const char* endingName(Ending e) {
  switch (e) {
    case Ending::exit: return "the exit";
    case Ending::killed: return "killed";
    case Ending::killedInWindow: return "killed in the window";
  }
  return "";
}

struct Case {
  Kind kind;
  int additions;
  Ending ending;
  bool walkAndCarry;  // then the ledger walk and the close or carry into the next month
};

// Every kind of deletion the list has, with no, one and two additions, each ended with
// the exit and killed after the window was left: the exit deletes a month's files
// that count nothing, a kill leaves them. The walk and the carry follow one of the two
// endings, in turn, where the list keeps an entry (the ledgers and the close need an
// account).
std::vector<Case> casesOf(const CountedList& list) {
  std::vector<Kind> kinds = {Kind::first, Kind::middle, Kind::last, Kind::only};
  if (list.group >= 0) kinds.push_back(Kind::group);
  std::vector<Case> cases;
  for (Kind kind : kinds) {
    for (int additions = 0; additions <= 2; ++additions) {
      for (Ending ending : {Ending::exit, Ending::killed}) {
        const bool turn = (ending == Ending::exit) == (additions % 2 == 0);
        cases.push_back({kind, additions, ending, turn && (kind != Kind::only || additions > 0)});
      }
    }
  }
  // A window that stores the list as it is left loses the visit with a run killed
  // before, whatever was done in it; a window that stores each change at once leaves
  // the books as after leaving it, an addition after a deletion never written over an
  // entry the deletion moved up.
  cases.push_back({Kind::middle, 2, Ending::killedInWindow, true});
  return cases;
}

// A list line's key: its code before the blank or the "．" after it, or the whole
// trimmed line of a list without codes.
std::string keyOf(const std::string& line) {
  std::string t = plat::trim(line);
  t = t.substr(0, t.find(' '));
  return t.substr(0, t.find("．"));
}

std::string cell(int column, int row) {
  return "qor3.we" + std::to_string(column) + "(" + std::to_string(row) + ")";
}

// The latest period of a module as its settings file names it: record 1 gives its
// number, the period's record its month.
struct LatestMonth {
  int period, year, month;
};
template <class R>
LatestMonth latestIn(const std::string& settings, std::int16_t R::*latest) {
  const int period = readRecord<R>(settings, 1).*latest;
  const R r = readRecord<R>(settings, period);
  return {period, r.periodYear, r.periodMonth};
}
LatestMonth latestMonth(Module m) {
  switch (m) {
    case Module::accounting: return latestIn(kLbfs, &LbfsRecord::settingValue);
    case Module::assets: return latestIn(kGzfy, &GzfyRecord::latestPeriod);
    case Module::inventory: return latestIn(kLpfs, &LpfsRecord::latestPeriodOrPending);
    case Module::payroll: return latestIn(kGxfs, &GxfsRecord::latestPeriodOrPending);
  }
  return {};
}

// The keys of records first to next - 1 of a file, as the record codecs read them:
// the key field's text, or its number.
template <class R, class Field>
std::vector<std::string> keysOf(const std::string& path, int first, int next, Field R::*key) {
  std::vector<std::string> keys;
  for (int r = first; r < next; ++r) {
    const Field value = readRecord<R>(path, r).*key;
    if constexpr (std::is_same_v<Field, std::string>) keys.push_back(plat::trim(value));
    else keys.push_back(std::to_string(value));
  }
  return keys;
}

class ListDeletionsTest : public ProgramRunsTest, public ::testing::WithParamInterface<CountedList> {
 protected:
  const CountedList& list() const { return GetParam(); }
  const ModuleWays& module() const { return ways(list().module); }

  // A run, logged in, with the list's module open to its password.
  void runUnlocked() {
    ASSERT_NO_FATAL_FAILURE(run());
    if (!module().unlockEntry) return;
    menu(module().unlockEntry);
    ASSERT_EQ(shown(), module().unlockWindow);
    user->key(std::string(module().unlockWindow) + ".wb29", plat::kKeyReturn);
    ASSERT_EQ(shown(), "qor2");
  }

  void open() {
    menu(list().menuEntry);
    ASSERT_EQ(shown(), list().window);
  }
  void leave() {
    user->click(list().leave);
    ASSERT_EQ(shown(), "qor2");
  }

  // Typed into the window as a user adds an entry.
  void add(const Entry& e) {
    auto enter = [this](const std::string& ref, const std::string& text) {
      user->type(ref, text);
      user->key(ref, plat::kKeyReturn);
    };
    switch (list().id) {
      case ListId::chart:
      case ListId::payrollNodes: {
        // The code, the name and 保 存.
        const std::string w = list().window;
        enter(w + ".wb2", e.key);
        enter(w + ".wb1", e.name);
        user->click(w + ".an1");
        break;
      }
      case ListId::units:
      case ListId::items: {
        // Into the entry row, the first without a code; leaving the row takes it.
        int row = 1;
        while (row < 10 && !user->text(cell(1, row)).empty()) ++row;
        user->retype(cell(1, row), e.key);
        user->retype(cell(2, row), e.name);
        user->focus(cell(1, 1));
        break;
      }
      case ListId::voucherCategories:
      case ListId::commonSummaries:
        enter("qor6.bk4", e.key);
        break;
      case ListId::assetCategories:
      case ListId::assetDepartments:
      case ListId::itemCategories:
      case ListId::issuingDepartments:
      case ListId::sellingDepartments: {
        // The number and the name; an item category's range of item codes after them.
        const std::string w = list().window;
        enter(w + ".Te1", e.key);
        enter(w + ".Te2", e.name);
        if (list().id == ListId::itemCategories) {
          enter(w + ".Te3", e.firstItem);
          enter(w + ".Te4", e.lastItem);
        }
        break;
      }
    }
  }

  // The entry at this place of the list deleted as the window deletes it, its
  // question answered so that it goes.
  void remove(int index) {
    switch (list().id) {
      case ListId::chart:
      case ListId::payrollNodes: {
        // Chosen in the list, then 删 除; the question's title warns of the group.
        const std::string w = list().window;
        user->pick(w + ".Li1", index);
        user->answer(plat::vbYes);
        user->click(w + ".an4");
        user->expectMsgBox("确实要删除吗？", list().id == ListId::chart ? "警示：若是上级账户同时删除所属明细账户"
                                                                          : "警示：删除表同时删除所属项");
        break;
      }
      case ListId::units:
      case ListId::items: {
        // The code emptied as a user does, everything selected and then Delete; the row
        // leaves the list as the box is left.
        const std::string ref = cell(1, index + 1);
        auto& box = user->get<plat::TextBox>(ref);
        user->focus(ref);
        box.setSelStart(0);
        box.setSelLength(static_cast<int>(plat::len(box.text())));
        user->key(ref, plat::kKeyDelete);
        user->focus(cell(2, 1));
        break;
      }
      case ListId::voucherCategories:
      case ListId::commonSummaries:
        user->answer(plat::vbOK);
        user->pick("qor6.bk1", index);
        user->expectMsgBox("要删除吗？", list().id == ListId::voucherCategories ? "凭证类别" : "常用摘要");
        break;
      case ListId::assetCategories:
      case ListId::assetDepartments:
      case ListId::itemCategories:
      case ListId::issuingDepartments:
      case ListId::sellingDepartments:
        // A click on the line asks.
        user->answer(plat::vbYes);
        user->pick(list().list, index);
        user->expectMsgBox("要删除吗？", "");
        break;
    }
  }

  // What the window lists, by key; the window is left again.
  std::vector<std::string> shownKeys() {
    std::vector<std::string> keys;
    open();
    if (list().list) {
      for (const std::string& line : user->get<plat::ListBox>(list().list).items()) keys.push_back(keyOf(line));
    } else {
      for (int row = 1; row <= 10 && !user->text(cell(1, row)).empty(); ++row) keys.push_back(user->text(cell(1, row)));
    }
    leave();
    return keys;
  }

  // What the files of the module's latest month hold of the list up to its count, by
  // key.
  std::vector<std::string> storedKeys() const {
    const LatestMonth latest = latestMonth(list().module);
    auto file = [&](const char* prefix) { return periodFileName(prefix, latest.year, latest.month); };
    const std::string hg = file("HG"), gzc = file("GZC"), chb = file("CHB");
    const LbfsRecord period = readRecord<LbfsRecord>(kLbfs, latest.period);
    const GzfyRecord assets = readRecord<GzfyRecord>(kGzfy, latest.period);
    const GxfsRecord payroll = readRecord<GxfsRecord>(kGxfs, latest.period);
    // The counts lbfs keeps of its own lists in records 1 and 2, HG and CHB in their record 1.
    const LbfsRecord first = readRecord<LbfsRecord>(kLbfs, 1), second = readRecord<LbfsRecord>(kLbfs, 2);
    const HgRecord hgHead = readRecord<HgRecord>(hg, 1);
    const ChbRecord chbHead = readRecord<ChbRecord>(chb, 1);
    switch (list().id) {
      case ListId::chart: return keysOf(file("ZH"), 1, period.nextAccountRecord, &ZhRecord::accountCode);
      case ListId::units: return keysOf(hg, 1, hgHead.nextUnitRecord, &HgRecord::unitCode);
      case ListId::items: return keysOf(hg, 1, hgHead.nextItemRecord, &HgRecord::itemCode);
      case ListId::voucherCategories: return keysOf(kLbfs, 1, first.nextListRecord, &LbfsRecord::categoryName);
      case ListId::commonSummaries: return keysOf(kLbfs, 2, second.nextListRecord, &LbfsRecord::companyOrSummary);
      case ListId::assetCategories: return keysOf(gzc, 1, assets.nextCategoryRecord, &GzcRecord::categoryEntryCode);
      case ListId::assetDepartments:
        return keysOf(gzc, 1, assets.nextDepartmentRecord, &GzcRecord::departmentEntryCode);
      case ListId::itemCategories: return keysOf(chb, 1, chbHead.nextCategoryRecord, &ChbRecord::categoryNumber);
      case ListId::issuingDepartments:
        return keysOf(chb, 1, chbHead.nextIssuingDeptRecord, &ChbRecord::issuingDeptNumber);
      case ListId::sellingDepartments:
        return keysOf(chb, 1, chbHead.nextSellingDeptRecord, &ChbRecord::sellingDeptNumber);
      case ListId::payrollNodes: return keysOf(file("GX"), 1, payroll.nextNodeRecord, &GxRecord::nodeCode);
    }
    return {};
  }

  // The chart of the first month written whole with the record codecs in place of the
  // one the start writes, and its count in lbfs.
  static void installChart(const std::vector<Entry>& accounts) {
    std::string bytes;
    for (const Entry& e : accounts) {
      ZhRecord z;
      z.accountCode = e.key;
      z.accountName = e.name;
      z.journalFlag = " ";
      z.managementFlag = " ";
      bytes += z.encode();
    }
    ASSERT_TRUE(plat::replaceFile("财务数据库\\ZH2009.3", bytes));
    LbfsRecord r = readRecord<LbfsRecord>(kLbfs, 1);
    r.nextAccountRecord = static_cast<std::int16_t>(accounts.size() + 1);
    putRecord(kLbfs, 1, r);
  }

  // One catalogue item, so that the inventory month can be carried.
  void addCatalogueItem() {
    menu("cd62");
    ASSERT_EQ(shown(), "qor14");
    user->focus("qor14.Tx1");
    for (auto [box, text] : {std::pair<const char*, const char*>{"qor14.Tx1", "100"}, {"qor14.Tx2", "钢板"},
                             {"qor14.Tx3", "A3"}, {"qor14.Tx4", "吨"}, {"qor14.Tx5", "2"}}) {
      ASSERT_EQ(user->focusedRef(), box);
      user->retype(box, text);
      user->key(box, plat::kKeyReturn);
    }
    user->click("qor14.an1");
    user->click("qor14.an3");
    ASSERT_EQ(shown(), "qor2");
    ASSERT_EQ(state().nextItemRecord, 2);
  }

  // The module's month-end close or carry into the next month, through its commands.
  void carry() {
    const std::int16_t latest = state().*module().latest;
    switch (list().module) {
      case Module::accounting:
        menu("cd16");
        user->key("qor2.ww1", plat::kKeyReturn);
        ASSERT_EQ(shown(), "qor4");
        user->answer(plat::vbYes);
        user->mouseMove("qor4.fm2");
        user->expectMsgBox("确实要结转吗？", "本月账户余额结转到下月");
        break;
      case Module::assets:
        user->answer(plat::vbYes);
        menu("cd515");
        user->expectMsgBox("确实转入下月吗？", "本月固定资产管理结算已经完成。");
        break;
      case Module::inventory:
        user->answer(plat::vbYes);
        menu("cd616");
        user->expectMsgBox("确实要结转吗？", "本月工作结止，账户余额结转并进入下月。");
        break;
      case Module::payroll:
        user->answer(plat::vbYes);
        menu("cd732");
        user->answer(plat::vbYes);
        menu("cd733");
        user->expectMsgBox("确实转入下月吗？", "本月工资结算已经完成。");
        break;
    }
    ASSERT_EQ(shown(), "qor2");
    ASSERT_EQ(state().*module().latest, latest + 1);
    ASSERT_EQ(state().*module().period, latest + 1);
  }

  // The books for one list: started in March 2009, the list entered in March through
  // its window (the chart written whole), and the module carried into April.
  DataFolder booksWith(const DataFolder& started, const std::vector<Entry>& entries) {
    restoreDataFolder(started);
    if (list().id == ListId::chart) installChart(entries);
    runUnlocked();
    if (list().module == Module::inventory) addCatalogueItem();
    if (list().id != ListId::chart) {
      open();
      for (const Entry& e : entries) add(e);
      leave();
    }
    carry();
    exitProgram();
    endProgram();
    EXPECT_EQ(storedKeys(), keysOfEntries(entries)) << "the books before a deletion";
    return dataFolder();
  }

  static std::vector<std::string> keysOfEntries(const std::vector<Entry>& entries) {
    std::vector<std::string> keys;
    for (const Entry& e : entries) keys.push_back(e.key);
    return keys;
  }

  // The module's month list: each month opens in turn, the earlier ones with their
  // ledgers not run on, the latest last, without a box.
  void expectTheMonthsOpen() {
    const std::int16_t latest = state().*module().latest;
    for (int period = 1; period <= latest; ++period) {
      menu(module().monthList);
      if (module().asksOfPastMonth && period < latest) user->answer(plat::vbNo);
      user->pick("qor2.Li2", period - 1);
      EXPECT_EQ(state().*module().period, period) << "the month list opened period " << period;
    }
  }

  // A walk from the first month over the later ones: the general ledger reads each
  // month's chart, the stock ledger each month's document lines.
  void walkTheMonths(const std::vector<std::string>& expected) {
    const std::int16_t latest = state().*module().latest;
    if (list().module == Module::accounting) {
      menu("cd46");
      user->answer(plat::vbNo);
      user->pick("qor2.Li2", 0);
      menu("cd42");
      ASSERT_EQ(shown(), "qor5");
      // An account still in the latest month gives a month row and a year row for
      // every month walked: any account beside the other lists, one the deletion left
      // in the chart.
      const std::vector<std::string> accounts = user->get<plat::ListBox>("qor5.bk").items();
      size_t kept = 0;
      auto left = [&](const std::string& line) {
        return std::find(expected.begin(), expected.end(), keyOf(line)) != expected.end();
      };
      if (list().id == ListId::chart)
        while (kept < accounts.size() && !left(accounts[kept])) ++kept;
      const bool counted = kept < accounts.size();
      user->pick("qor5.bk", counted ? static_cast<int>(kept) : 0);
      if (counted) {
        EXPECT_EQ(static_cast<Qor5&>(app().form("qor5")).nextBookRow - 1, 2 * latest);
      }
      user->click("qor5.an2");
      user->click("qor5.an3");
      menu("cd46");
    } else if (list().module == Module::inventory) {
      menu("cd617");
      user->answer(plat::vbYes);  // its ledgers run on
      user->pick("qor2.Li2", 0);
      EXPECT_EQ(state().monthsAfterSelected, latest - 1);
      menu("cd646");
      ASSERT_EQ(shown(), "qor15");
      user->pick("qor15.bk4", 0);
      user->click("qor15.an4");
      menu("cd617");
    } else {
      return;
    }
    ASSERT_EQ(shown(), "qor2");
    user->pick("qor2.Li2", latest - 1);
    EXPECT_EQ(state().*module().period, latest);
  }

  // A start on the books as they are: no box, nothing set aside, the months open and
  // the list holds what is expected, in the window and in the file.
  void expectTheBooksHold(const std::vector<std::string>& expected) {
    ASSERT_NO_FATAL_FAILURE(runUnlocked());
    for (const std::string& name : dataFiles())
      EXPECT_EQ(name.find(".damaged"), std::string::npos) << name << " set aside";
    ASSERT_NO_FATAL_FAILURE(expectTheMonthsOpen());
    EXPECT_EQ(shownKeys(), expected);
    EXPECT_EQ(storedKeys(), expected);
  }

  void runCase(const Case& c, const DataFolder& books, const std::vector<Entry>& entries) {
    restoreDataFolder(books);
    int at = 0, count = 1;
    switch (c.kind) {
      case Kind::first:
      case Kind::only: break;
      case Kind::middle: at = list().middle; break;
      case Kind::last: at = static_cast<int>(entries.size()) - 1; break;
      case Kind::group:
        at = list().group;
        count = list().groupSize;
        break;
    }
    std::vector<std::string> expected = keysOfEntries(entries);
    // A window that stores its list as it is left loses the visit with a run that ends
    // first, as any change not yet saved.
    if (c.ending != Ending::killedInWindow || list().storing == Storing::atOnce) {
      expected.erase(expected.begin() + at, expected.begin() + at + count);
      for (int i = 0; i < c.additions; ++i) expected.push_back(list().added[static_cast<size_t>(i)].key);
    }

    ASSERT_NO_FATAL_FAILURE(runUnlocked());
    ASSERT_NO_FATAL_FAILURE(open());
    remove(at);
    for (int i = 0; i < c.additions; ++i) add(list().added[static_cast<size_t>(i)]);
    if (c.ending != Ending::killedInWindow) {
      ASSERT_NO_FATAL_FAILURE(leave());
      // The same run goes to another month and back.
      ASSERT_NO_FATAL_FAILURE(expectTheMonthsOpen());
    }
    if (c.ending == Ending::exit) exitProgram();
    endProgram();

    ASSERT_NO_FATAL_FAILURE(expectTheBooksHold(expected));
    if (!c.walkAndCarry) return;
    ASSERT_NO_FATAL_FAILURE(walkTheMonths(expected));
    ASSERT_NO_FATAL_FAILURE(carry());
    EXPECT_EQ(shownKeys(), expected) << "in the new month";
    EXPECT_EQ(storedKeys(), expected) << "in the new month";
    endProgram();
    ASSERT_NO_FATAL_FAILURE(expectTheBooksHold(expected));
  }
};

TEST_P(ListDeletionsTest, LeaveBooksThatStartOpenAndCarryWithoutAQuestion) {
  startedBooks();
  const DataFolder started = dataFolder();
  const std::vector<Entry> many = list().entries, one = {list().entries.front()};
  const DataFolder withMany = booksWith(started, many);
  const DataFolder withOne = booksWith(started, one);
  ASSERT_FALSE(HasFailure());
  for (const Case& c : casesOf(list())) {
    SCOPED_TRACE(std::string("deleting ") + kindName(c.kind) + ", then " + std::to_string(c.additions) +
                 " added, " + endingName(c.ending));
    const bool only = c.kind == Kind::only;
    runCase(c, only ? withOne : withMany, only ? one : many);
    dialogs.checkDone();
    endProgram();
  }
}

std::string listName(const ::testing::TestParamInfo<CountedList>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(CountedLists, ListDeletionsTest, ::testing::ValuesIn(countedLists()), listName);

}  // namespace
