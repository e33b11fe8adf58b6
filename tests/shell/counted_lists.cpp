// The counted lists and their windows: see counted_lists.h.
#include "counted_lists.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "common/helpers.h"
#include "data/records.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"

namespace counted_lists {

namespace {
std::vector<Entry> numbered(const std::vector<int>& numbers, const std::string& word) {
  std::vector<Entry> v;
  for (int n : numbers) v.push_back({std::to_string(n), word + std::to_string(n)});
  return v;
}

template <class R>
LatestMonth latestIn(const std::string& settings, std::int16_t R::*latest) {
  const int period = readRecord<R>(settings, 1).*latest;
  const R r = readRecord<R>(settings, period);
  return {period, r.periodYear, r.periodMonth};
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

}  // namespace

const ModuleWays& ways(Module m) {
  static const ModuleWays table[] = {
      {nullptr, nullptr, "cd46", true, &Module1::accountingPeriod, &Module1::latestAccountingPeriod},
      {"cd513", "qor11", "cd553", false, &Module1::assetPeriod, &Module1::latestAssetPeriod},
      {"cd614", "qor14", "cd617", true, &Module1::inventoryPeriod, &Module1::latestInventoryPeriod},
      {"cd71", "qor7", "cd734", false, &Module1::payrollPeriod, &Module1::latestPayrollPeriod},
  };
  return table[static_cast<int>(m)];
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

void PrintTo(const CountedList& list, std::ostream* os) { *os << list.name; }

std::string keyOf(const std::string& line) {
  std::string t = plat::trim(line);
  t = t.substr(0, t.find(' '));
  return t.substr(0, t.find("．"));
}

std::string cell(int column, int row) {
  return "qor3.we" + std::to_string(column) + "(" + std::to_string(row) + ")";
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

// A run, logged in, with the list's module open to its password.
void CountedListRuns::runUnlocked() {
  ASSERT_NO_FATAL_FAILURE(run());
  if (!module().unlockEntry) return;
  menu(module().unlockEntry);
  ASSERT_EQ(shown(), module().unlockWindow);
  user->key(std::string(module().unlockWindow) + ".wb29", plat::kKeyReturn);
  ASSERT_EQ(shown(), "qor2");
}

void CountedListRuns::open() {
  menu(list().menuEntry);
  ASSERT_EQ(shown(), list().window);
}
void CountedListRuns::leave() {
  user->click(list().leave);
  ASSERT_EQ(shown(), "qor2");
}

// Typed into the window as a user adds an entry.
void CountedListRuns::add(const Entry& e) {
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
void CountedListRuns::remove(int index) {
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
std::vector<std::string> CountedListRuns::shownKeys() {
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
std::vector<std::string> CountedListRuns::storedKeys(int beyond) const {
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
    case ListId::chart: return keysOf(file("ZH"), 1, period.nextAccountRecord + beyond, &ZhRecord::accountCode);
    case ListId::units: return keysOf(hg, 1, hgHead.nextUnitRecord + beyond, &HgRecord::unitCode);
    case ListId::items: return keysOf(hg, 1, hgHead.nextItemRecord + beyond, &HgRecord::itemCode);
    case ListId::voucherCategories: return keysOf(kLbfs, 1, first.nextListRecord + beyond, &LbfsRecord::categoryName);
    case ListId::commonSummaries: return keysOf(kLbfs, 2, second.nextListRecord + beyond, &LbfsRecord::companyOrSummary);
    case ListId::assetCategories: return keysOf(gzc, 1, assets.nextCategoryRecord + beyond, &GzcRecord::categoryEntryCode);
    case ListId::assetDepartments:
      return keysOf(gzc, 1, assets.nextDepartmentRecord + beyond, &GzcRecord::departmentEntryCode);
    case ListId::itemCategories: return keysOf(chb, 1, chbHead.nextCategoryRecord + beyond, &ChbRecord::categoryNumber);
    case ListId::issuingDepartments:
      return keysOf(chb, 1, chbHead.nextIssuingDeptRecord + beyond, &ChbRecord::issuingDeptNumber);
    case ListId::sellingDepartments:
      return keysOf(chb, 1, chbHead.nextSellingDeptRecord + beyond, &ChbRecord::sellingDeptNumber);
    case ListId::payrollNodes: return keysOf(file("GX"), 1, payroll.nextNodeRecord + beyond, &GxRecord::nodeCode);
  }
  return {};
}

// The chart of the first month written whole with the record codecs in place of the
// one the start writes, and its count in lbfs.
void CountedListRuns::installChart(const std::vector<Entry>& accounts) {
  std::vector<std::pair<std::string, std::string>> chart;
  for (const Entry& e : accounts) chart.emplace_back(e.key, e.name);
  installMarchChart(chart);
}

// One catalogue item, so that the inventory month can be carried.
void CountedListRuns::addCatalogueItem() {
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
void CountedListRuns::carry() {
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
DataFolder CountedListRuns::booksWith(const DataFolder& started, const std::vector<Entry>& entries) {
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

std::vector<std::string> CountedListRuns::keysOfEntries(const std::vector<Entry>& entries) {
  std::vector<std::string> keys;
  for (const Entry& e : entries) keys.push_back(e.key);
  return keys;
}

}  // namespace counted_lists
