// The main menu: the tree of entries, the conditions of every command, the notices,
// and the entries whose window this program does not have yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "shell_fixture.h"

namespace {

// ---- the menu tree ----

struct Entry {
  // depth is the menu level as the walk in MenuTreeHasEveryEntryInOrder counts it: 0 for a
  // menu-bar item, 1 for its child, 2 for a grandchild. control is compared with the menu's name
  // and caption with its caption.
  int depth;
  const char* control;
  const char* caption;
};
// Lists entries in the order a depth-first walk visits them, each parent just before its children.
// The tree test compares position by position, so an entry added, removed or moved in the menu
// must be added, removed or moved here at the same place. EveryEntryWithACodeIsCovered also walks
// this table to find the leaf entries.
const Entry kTree[] = {
    {0, "cd155", "使用说明"},
    {0, "cd10", "初始设置"},
    {1, "cd152", "起用年月"}, {1, "cd151", "企业名称"}, {1, "cd156", "历史记录保存与查阅年数"},
    {1, "CD153", "设置或修改入机密码"},
    {0, "cd20", "会计账务管理"},
    {1, "cd23", "账务设置与初始化"},
    {2, "cd11", "会计科目增删"}, {2, "cd13", "初始化余额与累计发生额"}, {2, "cd17", "设置或取消日记账账户"},
    {2, "cd141", "设置或取消账户管理"}, {2, "cd142", "应收应付管理单位增删"},
    {2, "cd143", "费用损益管理项目增删"}, {2, "cd261", "凭证类别设置"}, {2, "cd154", "设置或修改审核结账密码"},
    {1, "cd26", "月度选择与结转"},
    {2, "cd263", "凭证预处理"}, {2, "cd16", "结转至下月"}, {2, "cd12", "反结转至上月"},
    {2, "cd46", "选择会计账务管理年月"},
    {1, "CDD", "记账凭证处理"},
    {2, "cd21", "记账凭证增删或修改"}, {2, "CD22", "记账凭证审核"}, {2, "cd35", "凭证浏览"},
    {2, "cd262", "常用摘要库增删"},
    {1, "cd30", "账表查询与打印"},
    {2, "cd31", "总分类账户对照表"}, {2, "CD32", "明细分类账户对照表"}, {2, "cd33", "三级分类账户对照表"},
    {2, "cd34", "全部账户对照表"}, {2, "cd42", "总分类账"}, {2, "cd44", "明细分类账"}, {2, "cd45", "日记账"},
    {2, "cd361", "资产负债表"}, {2, "cd363", "损益表"},
    {1, "cd41", "管理账户查询与打印"},
    {2, "cd411", "应收应付管理单位汇总表"}, {2, "cd412", "应收应付辅助账"}, {2, "cd413", "费用损益管理汇总表"},
    {2, "cd414", "管理项目辅助账"},
    {0, "cd50", "固定资产管理"},
    {1, "cd513", "管理员密码"},
    {1, "cd51", "管理设置与月度结转"},
    {2, "cd511", "固定资产分类"}, {2, "cd512", "使用部门"}, {2, "cd515", "转下月"},
    {2, "cd514", "设置或修改管理员密码"}, {2, "cd553", "选择固定资产管理年月"},
    {1, "cd52", "固定资产增加"}, {1, "cd53", "固定资产更改或删除"},
    {1, "cd54", "输出账表"},
    {2, "CD541", "折旧明细表"}, {2, "CD542", "按使用部门折旧表"}, {2, "cd543", "按类别折旧表"},
    {2, "cd544", "已提足折旧明细表"}, {2, "cd551", "按使用部门固定资产台账"}, {2, "CD552", "按类别固定资产台账"},
    {0, "cd60", "进销存管理"},
    {1, "cd614", "管理员密码"},
    {1, "cd61", "管理设置与月度结转"},
    {2, "cd611", "存货分类"}, {2, "CD612", "领用部门增删"}, {2, "cd613", "销售部门增删"},
    {2, "cd616", "结转至下月"}, {2, "cd615", "设置或修改管理员密码"}, {2, "cd617", "选择进销存管理年月"},
    {1, "cd62", "存货目录增删或修改"}, {1, "cd631", "单据增删或修改"}, {1, "cd632", "数据处理"},
    {1, "cd64", "查询与打印"},
    {2, "cd641", "进销存明细表"}, {2, "cd642", "进销存分类汇总表"}, {2, "cd643", "本月销售汇总表"},
    {2, "cd643a", "本年销售汇总表"}, {2, "cd647", "本月领用汇总表"}, {2, "cd647a", "本年领用汇总表"},
    {2, "cd644", "入库明细表"}, {2, "cd645", "销售明细表"}, {2, "cd648", "领用明细表"}, {2, "cd646", "存货明细账"},
    {0, "cd70", "工资管理"},
    {1, "cd71", "管理员密码"},
    {1, "cd72", "管理设置与月度结转"},
    {2, "cd721", "设置与修改表结构"}, {2, "cd722", "设置与修改表项目"}, {2, "cd733", "转下月"},
    {2, "cd735", "设置或修改管理员密码"}, {2, "cd734", "选择工资管理年月"},
    {1, "cd731", "个人数据录入"}, {1, "cd732", "工资计算"},
    {1, "cd74", "工资表"},
    {2, "cd741", "一级表"}, {2, "cd742", "二级表"}, {2, "cd743", "三级表"},
    {0, "cd80", "退出"},
};

// ---- the conditions ----

enum Cond {
  // Each condition is one field that breakCondition can make fail on its own. kCondCount is only
  // the loop bound in EachCommandNeedsExactlyItsConditions, and breakCondition leaves everything
  // as it is for it.
  kStarted, kNoPre, kLatestAcc, kAccounts, kVouchers, kAssetsUnlocked, kLatestAsset,
  kInvUnlocked, kLatestInv, kPayUnlocked, kLatestPay, kCodeLength, kItems, kPayPeriod,
  kAfterFirst, kCondCount
};
// Says how acts sees that a command acted: Window by the target form being the visible one, Frame
// by fm1 showing, List by fm2 showing, and Confirm by a new dialog.
enum class Does { Window, Frame, List, Confirm };
// Names the pending flag whose notice the command shows in wz1 instead of acting. Processing goes
// with inventoryProcessingPending and Computation with payrollComputationPending.
enum class Notice { None, Processing, Computation };

// One row per menu command. acts expects code both in state().commandCode and as the stub window's
// last activation. conds must be exactly the conditions whose breaking stops the command; breaking
// any other one must not stop it. acts reads target only for Window rows.
struct Command {
  const char* control;
  int code;
  std::set<Cond> conds;
  Does does;
  const char* target;
  Notice notice = Notice::None;
};

// Books started, the base of almost every row. cd155 has an empty set, so it also works on books
// that were never started.
const std::set<Cond> S{kStarted};
// s is taken by value, so the shared base set is not changed. Inserting a condition that is
// already there changes nothing.
std::set<Cond> with(std::set<Cond> s, std::initializer_list<Cond> more) {
  s.insert(more);
  return s;
}

// Builds the table anew on each call. The rows after the list are added by loops because they
// share both their conditions and their target.
std::vector<Command> commands() {
  // Each module's base set is the started books plus its own condition. For example, SAU is
  // {kStarted, kAssetsUnlocked}.
  const auto SA = with(S, {kAccounts});
  const auto SAU = with(S, {kAssetsUnlocked});
  const auto SIU = with(S, {kInvUnlocked});
  const auto SPU = with(S, {kPayUnlocked});
  std::vector<Command> v = {
      {"cd155", 155, {}, Does::Window, "qor6"},
      {"CD153", 153, S, Does::Frame, nullptr},
      {"cd154", 154, S, Does::Frame, nullptr},
      {"cd11", 11, with(S, {kNoPre, kLatestAcc, kCodeLength}), Does::Window, "qor3"},
      {"cd13", 13, with(S, {kNoPre, kAccounts}), Does::Window, "qor3"},
      {"cd17", 17, with(S, {kNoPre, kAccounts}), Does::Window, "qor3"},
      {"cd141", 141, with(SA, {kNoPre, kLatestAcc}), Does::Window, "qor3"},
      {"cd142", 142, with(SA, {kNoPre, kLatestAcc}), Does::Window, "qor3"},
      {"cd143", 143, with(SA, {kNoPre, kLatestAcc}), Does::Window, "qor3"},
      {"cd261", 261, with(SA, {kNoPre, kLatestAcc}), Does::Window, "qor6"},
      {"cd262", 262, SA, Does::Window, "qor6"},
      {"cd263", 263, with(SA, {kNoPre, kLatestAcc}), Does::Confirm, "qor4"},
      {"cd16", 16, with(SA, {kNoPre, kLatestAcc}), Does::Frame, nullptr},
      {"cd12", 12, with(S, {kNoPre, kLatestAcc, kAfterFirst}), Does::Frame, nullptr},
      {"cd46", 46, with(S, {kNoPre}), Does::List, nullptr},
      {"cd21", 21, with(SA, {kLatestAcc}), Does::Window, "qor4"},
      {"CD22", 22, with(S, {kLatestAcc, kVouchers}), Does::Frame, nullptr},
      {"cd35", 35, with(S, {kVouchers}), Does::Window, "qor8"},
      {"cd361", 361, with(SA, {kNoPre}), Does::Window, "qor12"},
      {"cd363", 363, with(SA, {kNoPre}), Does::Window, "qor13"},
      {"cd513", 513, S, Does::Window, "qor11"},
      {"cd514", 514, S, Does::Window, "qor11"},
      {"cd553", 553, SAU, Does::List, nullptr},
      {"cd614", 614, S, Does::Window, "qor14"},
      {"cd615", 615, S, Does::Window, "qor14"},
      {"cd631", 631, SIU, Does::Window, "qor14"},
      {"cd632", 632, with(SIU, {kLatestInv}), Does::Window, "qor14"},
      {"cd616", 616, with(SIU, {kLatestInv, kItems}), Does::Window, "qor14"},
      {"cd617", 617, SIU, Does::List, nullptr},
      {"cd641", 641, SIU, Does::Window, "qor14", Notice::Processing},
      {"cd71", 71, with(S, {kPayPeriod}), Does::Window, "qor7"},
      {"cd735", 735, S, Does::Window, "qor7"},
      {"cd733", 733, with(SPU, {kLatestPay}), Does::Window, "qor7", Notice::Computation},
      {"cd734", 734, SPU, Does::List, nullptr},
  };
  // In each loop the code is given next to the control name and need not repeat its digits:
  // further down, cd643a expects 693 and cd647a expects 697.
  for (auto [c, code] : {std::pair{"cd31", 31}, {"cd34", 34}, {"cd411", 411}, {"cd413", 413}})
    v.push_back({c, code, SA, Does::Window, "qor9"});
  for (auto [c, code] : {std::pair{"CD32", 32}, {"cd33", 33}, {"cd42", 42}, {"cd44", 44}, {"cd45", 45},
                         {"cd412", 412}, {"cd414", 414}})
    v.push_back({c, code, SA, Does::Window, "qor5"});
  for (auto [c, code] : {std::pair{"cd511", 511}, {"cd512", 512}, {"cd515", 515}, {"cd52", 52}})
    v.push_back({c, code, with(SAU, {kLatestAsset}), Does::Window, "qor11"});
  for (auto [c, code] : {std::pair{"cd53", 53}, {"CD541", 541}, {"CD542", 542}, {"cd543", 543},
                         {"cd544", 544}, {"cd551", 551}, {"CD552", 552}})
    v.push_back({c, code, SAU, Does::Window, "qor11"});
  for (auto [c, code] : {std::pair{"cd611", 611}, {"CD612", 612}, {"cd613", 613}, {"cd62", 62}})
    v.push_back({c, code, with(SIU, {kLatestInv}), Does::Window, "qor14"});
  // These inventory tables also show the processing notice when processing is pending, so the
  // notice test picks them up.
  for (auto [c, code] : {std::pair{"cd642", 642}, {"cd643", 643}, {"cd643a", 693}, {"cd644", 644},
                         {"cd645", 645}, {"cd646", 646}, {"cd647", 647}, {"cd647a", 697}, {"cd648", 648}})
    v.push_back({c, code, SIU, Does::Window, "qor15", Notice::Processing});
  for (auto [c, code] : {std::pair{"cd721", 721}, {"cd722", 722}, {"cd731", 731}, {"cd732", 732}})
    v.push_back({c, code, with(SPU, {kLatestPay}), Does::Window, "qor7"});
  // The three payroll tables show the computation notice. cd743 is the last Window row in the
  // table, and the test of missing windows relies on that.
  for (auto [c, code] : {std::pair{"cd741", 741}, {"cd742", 742}, {"cd743", 743}})
    v.push_back({c, code, SPU, Does::Window, "qor10", Notice::Computation});
  return v;
}

// registerStubs replaces these forms with StubWindow objects, so acts can read their activation
// codes. The test with a bare application leaves them unregistered.
const std::vector<std::string> kModuleWindows = {"qor3", "qor4", "qor5", "qor6", "qor7", "qor8", "qor9",
                                                 "qor10", "qor11", "qor12", "qor13", "qor14", "qor15"};

class MenuTest : public ShellTest {
 protected:
  // An ASSERT failure here aborts the test before its body runs. Every test therefore starts
  // logged in on started books.
  void SetUp() override {
    startedBooks();
    startProgram();
    ASSERT_TRUE(login());
  }

  // Every condition holds.
  void allConditionsHold() {
    // Sets every field that breakCondition touches to a passing value and clears both pending
    // flags, so no notice takes the place of a command. acts does not undo a broken condition, so
    // this must be called again before each break.
    Module1& m = state();
    // breakCondition uses 99 as the value for books not started.
    qor2().booksState = 0;
    m.preprocessingMode = 0;
    m.accountingHistoryMode = 0;
    // These next-record counters are above 1. breakCondition sets each to 1 to break kAccounts,
    // kVouchers and kItems.
    m.nextAccountRecord = 106;
    m.nextVoucherRecord = 5;
    // The password flags use -1 for accepted and 0 for refused. The history modes pass at 0 and
    // are broken at -1.
    m.assetPasswordAccepted = -1;
    m.assetHistoryMode = 0;
    m.inventoryPasswordAccepted = -1;
    m.inventoryHistoryMode = 0;
    m.payrollPasswordAccepted = -1;
    m.payrollHistoryMode = 0;
    m.level1CodeLength = 4;
    m.nextItemRecord = 3;
    m.payrollPeriod = 1;
    m.accountingPeriod = 2;  // March, period 2: an opening-balance month too
    m.accountingMonth = 3;
    m.inventoryProcessingPending = 0;
    m.payrollComputationPending = 0;
  }
  // Changes one field away from the value allConditionsHold gave it, so a Cond and a field go one
  // to one. It assumes allConditionsHold has just run.
  void breakCondition(Cond c) {
    Module1& m = state();
    switch (c) {
      case kStarted: qor2().booksState = 99; break;
      case kNoPre: m.preprocessingMode = -1; break;
      case kLatestAcc: m.accountingHistoryMode = -1; break;
      case kAccounts: m.nextAccountRecord = 1; break;
      case kVouchers: m.nextVoucherRecord = 1; break;
      case kAssetsUnlocked: m.assetPasswordAccepted = 0; break;
      case kLatestAsset: m.assetHistoryMode = -1; break;
      case kInvUnlocked: m.inventoryPasswordAccepted = 0; break;
      case kLatestInv: m.inventoryHistoryMode = -1; break;
      case kPayUnlocked: m.payrollPasswordAccepted = 0; break;
      case kLatestPay: m.payrollHistoryMode = -1; break;
      case kCodeLength: m.level1CodeLength = 0; break;
      case kItems: m.nextItemRecord = 1; break;
      case kPayPeriod: m.payrollPeriod = 0; break;
      case kAfterFirst: m.accountingPeriod = 1; break;
      case kCondCount: break;
    }
  }
  // Clicks the entry; true when it acted as its row says. Puts the main window back
  // as it was.
  // A confirmation is answered only where it is expected: an unexpected one fails.
  bool acts(const Command& c, bool expected) {
    // commandCode is reset to 0, so a command that does nothing is seen leaving it 0.
    state().commandCode = 0;
    // A No is queued only for an expected confirmation. The dialog still counts as acting, while
    // No keeps the voucher window closed.
    if (c.does == Does::Confirm && expected) user->answer(plat::vbNo);
    // The count of dialogs before the click lets a Confirm row recognise a new box.
    const size_t dialogsBefore = dialogs.shown().size();
    user->menu(std::string("qor2.") + c.control);
    bool acted = false;
    switch (c.does) {
      case Does::Window:
        acted = app().visibleForm() && app().visibleForm()->name() == c.target;
        if (acted) {
          auto& stub = static_cast<StubWindow&>(app().form(c.target));
          // The stub records each activation code. The last one must be the row's code, which
          // shows the window was started for this command and not left over from another.
          EXPECT_EQ(stub.activations.back(), c.code) << c.control;
        }
        break;
      case Does::Frame: acted = qor2().fm1.visible(); break;
      case Does::List: acted = qor2().fm2.visible(); break;
      case Does::Confirm: acted = dialogs.shown().size() > dialogsBefore; break;
    }
    // The code must be stored exactly when the command acts. A refused command leaves it at the 0
    // set above.
    if (acted) {
      EXPECT_EQ(state().commandCode, c.code) << c.control;
    } else {
      EXPECT_EQ(state().commandCode, 0) << c.control;
    }
    // Puts back the main window and closes both frames (fm2 through its an2 button), so the next
    // call starts from the same screen.
    if (app().visibleForm() && app().visibleForm()->name() != "qor2") app().show("qor2");
    qor2().fm1.setVisible(false);
    if (qor2().fm2.visible()) user->click("qor2.an2");
    return acted;
  }
};

TEST_F(MenuTest, MenuTreeHasEveryEntryInOrder) {
  std::vector<Entry> seen;
  // The parent is recorded before its children are walked, which gives the order of kTree. Every
  // entry must be visible and enabled whatever the state, because the conditions are checked only
  // when an entry is clicked.
  std::function<void(plat::Menu*, int)> walk = [&](plat::Menu* m, int depth) {
    seen.push_back({depth, m->name().c_str(), m->caption().c_str()});
    EXPECT_TRUE(m->visible());
    EXPECT_TRUE(m->enabled());
    for (plat::Menu* child : m->children()) walk(child, depth + 1);
  };
  for (plat::Menu* top : qor2().menuBar()) walk(top, 0);
  // ASSERT stops the test before the loop below could index past the end of kTree.
  ASSERT_EQ(seen.size(), std::size(kTree));
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].depth, kTree[i].depth) << kTree[i].control;
    EXPECT_STREQ(seen[i].control, kTree[i].control);
    EXPECT_STREQ(seen[i].caption, kTree[i].caption);
  }
}

// For cd262 (started books and accounts), breaking kVouchers must still let it open qor6, but
// breaking kAccounts must not. This is the difference between expected true and false below.
TEST_F(MenuTest, EachCommandNeedsExactlyItsConditions) {
  registerStubs(*program, kModuleWindows);
  for (const Command& c : commands()) {
    SCOPED_TRACE(c.control);
    allConditionsHold();
    EXPECT_TRUE(acts(c, true)) << "with every condition holding";
    for (int k = 0; k < kCondCount; ++k) {
      const Cond cond = static_cast<Cond>(k);
      // k is the Cond's position in the enum, so a failure names the broken condition by its
      // number.
      SCOPED_TRACE(k);
      allConditionsHold();
      breakCondition(cond);
      const bool expected = c.conds.count(cond) == 0;
      EXPECT_EQ(acts(c, expected), expected);
    }
  }
}

// Entries with children open submenus and are skipped. Of the leaves, only cd152, cd151, cd156 and
// cd80 have no row in commands(); any other leaf without a row fails.
TEST_F(MenuTest, EveryEntryWithACodeIsCovered) {
  std::set<std::string> covered;
  for (const Command& c : commands()) covered.insert(c.control);
  for (const Entry& e : kTree) {
    plat::Menu& m = user->get<plat::Menu>(std::string("qor2.") + e.control);
    if (!m.children().empty()) continue;
    const std::string name = e.control;
    if (name == "cd152" || name == "cd151" || name == "cd156" || name == "cd80") continue;
    EXPECT_TRUE(covered.count(name)) << name;
  }
}

struct OpeningCase {
  int period, month;
  bool history;
  bool opens;
};

// Each case sets period, month and the history flag, and opens gives the outcome. Period 1 month 1
// opens, but not with history. Period 3 month 6 opens either way. Period 6 month 6 and period 2
// month 1 do not open.
TEST_F(MenuTest, OpeningBalancesOpenOnlyInAnOpeningBalanceMonth) {
  registerStubs(*program, kModuleWindows);
  const OpeningCase cases[] = {
      {1, 1, false, true},  {1, 1, true, false}, {2, 1, false, false}, {3, 6, false, true},
      {3, 6, true, true},   {6, 6, false, false}, {7, 6, false, false}, {1, 4, false, true},
  };
  // acts never reads conds, so this copy of cd13 needs none.
  const Command c{"cd13", 13, {}, Does::Window, "qor3"};
  for (const OpeningCase& oc : cases) {
    SCOPED_TRACE(testing::Message() << oc.period << "/" << oc.month << (oc.history ? " history" : ""));
    allConditionsHold();
    state().accountingPeriod = static_cast<std::int16_t>(oc.period);
    state().accountingMonth = static_cast<std::int16_t>(oc.month);
    state().accountingHistoryMode = oc.history ? -1 : 0;
    EXPECT_EQ(acts(c, oc.opens), oc.opens);
  }
}

// The sentinel 7 shows that a noticed command leaves commandCode alone and keeps the main window.
// After that, with the module locked, the same click shows no notice, leaving wz1 hidden.
TEST_F(MenuTest, PendingProcessingOrComputationShowsItsNotice) {
  registerStubs(*program, kModuleWindows);
  for (const Command& c : commands()) {
    if (c.notice == Notice::None) continue;
    SCOPED_TRACE(c.control);
    allConditionsHold();
    const bool inventory = c.notice == Notice::Processing;
    (inventory ? state().inventoryProcessingPending : state().payrollComputationPending) = -1;
    state().commandCode = 7;
    user->menu(std::string("qor2.") + c.control);
    EXPECT_TRUE(user->visible("qor2"));
    EXPECT_EQ(state().commandCode, 7);
    EXPECT_TRUE(user->visible("qor2.wz1"));
    EXPECT_EQ(user->text("qor2.wz1"), inventory ? " 未进行“数据处理”！" : " 未进行“工资计算”！");
    // Locked: no notice, nothing.
    (inventory ? state().inventoryPasswordAccepted : state().payrollPasswordAccepted) = 0;
    user->menu(std::string("qor2.") + c.control);
    EXPECT_FALSE(user->visible("qor2.wz1"));
  }
  // The other inventory and payroll entries do not care.
  allConditionsHold();
  state().inventoryProcessingPending = -1;
  state().payrollComputationPending = -1;
  // These entries have no notice. With both pending flags set they still open their windows, which
  // hides qor2.
  for (const char* entry : {"qor2.cd62", "qor2.cd632", "qor2.cd732"}) {
    user->menu(entry);
    EXPECT_FALSE(user->visible("qor2"));
    app().show("qor2");
  }
}

// wz1 goes when it is clicked, when the form is clicked, and when the next command runs. cd62 then
// opens qor14, so the main window is shown again.
TEST_F(MenuTest, NoticesGoWithAClickAKeyOrTheNextCommand) {
  registerStubs(*program, kModuleWindows);
  allConditionsHold();
  state().inventoryProcessingPending = -1;
  user->menu("qor2.cd641");
  ASSERT_TRUE(user->visible("qor2.wz1"));
  user->mouseDown("qor2.wz1");
  EXPECT_FALSE(user->visible("qor2.wz1"));

  user->menu("qor2.cd641");
  user->input().formMouseDown(qor2());
  EXPECT_FALSE(user->visible("qor2.wz1"));

  user->menu("qor2.cd641");
  user->menu("qor2.cd62");  // the next command, which opens its window
  EXPECT_FALSE(qor2().wz1.visible());
  app().show("qor2");

  // The step-back notice: a key in it empties and hides it, and losing the focus
  // hides both notices.
  qor2().bq4.setText("已调整账户或已跨月，不能反结转。");
  qor2().bq4.setVisible(true);
  user->key("qor2.bq4", 'A');
  EXPECT_FALSE(qor2().bq4.visible());
  EXPECT_EQ(qor2().bq4.text(), "");

  qor2().bq4.setText("x");
  qor2().bq4.setVisible(true);
  user->click("qor2.bq4");
  EXPECT_FALSE(qor2().bq4.visible());
  EXPECT_EQ(qor2().bq4.text(), "");

  qor2().bq4.setVisible(true);
  user->menu("qor2.cd641");
  ASSERT_TRUE(qor2().wz1.visible());  // a menu command hid bq4, then showed wz1
  EXPECT_FALSE(qor2().bq4.visible());
  qor2().bq4.setVisible(true);
  user->focus("qor2.bq4");
  qor2().bq1.setVisible(true);
  user->focus("qor2.bq3");
  EXPECT_FALSE(qor2().bq4.visible());
  EXPECT_FALSE(qor2().wz1.visible());
}

// A program with the shell's two windows only: every module window is missing.
TEST_F(MenuTest, EntryWithoutItsWindowStoresTheCodeAndShowsNothing) {
  // The shared program is ended so that a separate application with only qor1 and qor2 can run,
  // with its own state m and dialogs d.
  exitProgram();
  endProgram();
  Module1 m;
  plat::Application a;
  ScriptedDialogs d;
  a.setDialogs(&d);
  a.registerForm("qor1", [&m](plat::Application& x) { return std::make_unique<Qor1>(x, m); });
  a.registerForm("qor2", [&m](plat::Application& x) { return std::make_unique<Qor2>(x, m); });
  UserDriver u(a, &d);
  a.show("qor1");
  u.key("qor1.mm3", plat::kKeyReturn);
  ASSERT_TRUE(u.visible("qor2"));
  // These fields satisfy the rows whose conditions go beyond the state these books start in. Each
  // Window command must then store its code without loading a third form.
  m.assetPasswordAccepted = m.inventoryPasswordAccepted = m.payrollPasswordAccepted = -1;
  m.nextVoucherRecord = 5;
  m.nextItemRecord = 3;
  for (const Command& c : commands()) {
    if (c.does != Does::Window) continue;
    u.menu(std::string("qor2.") + c.control);
    EXPECT_TRUE(u.visible("qor2")) << c.control;
    EXPECT_EQ(m.commandCode, c.code) << c.control;
    EXPECT_EQ(a.loadedForms().size(), 2u);
  }
  m.payrollComputationPending = -1;
  u.menu("qor2.cd742");
  // 743 is left over from cd743, the last Window row in the loop. The noticed cd742 shows wz1
  // without storing its own code.
  EXPECT_EQ(m.commandCode, 743);
  EXPECT_TRUE(u.visible("qor2.wz1"));
  // Confirmed pre-processing without the voucher window: the code stays, nothing shows.
  u.answer(plat::vbYes);
  u.menu("qor2.cd263");
  EXPECT_EQ(m.commandCode, 263);
  EXPECT_TRUE(u.visible("qor2"));
  // A Yes is queued for any box that the exit entry cd80 shows.
  d.answer(plat::vbYes);
  u.menu("qor2.cd80");
}

// The box defaults to its second button, No. Even when the answer is No, the code 263 is stored
// while the main window stays up. Yes activates qor4 with 263.
TEST_F(MenuTest, PreprocessingAsksBeforeTheVoucherWindow) {
  registerStubs(*program, kModuleWindows);
  allConditionsHold();
  user->answer(plat::vbNo);
  user->menu("qor2.cd263");
  user->expectMsgBox("上月余额尚未结转而要进行本月凭证处理时使用此方式", "要进行预处理吗？");
  EXPECT_EQ(dialogs.lastMsgBox()->style, plat::vbYesNo + plat::vbDefaultButton2);
  EXPECT_TRUE(user->visible("qor2"));
  EXPECT_EQ(state().commandCode, 263);
  user->answer(plat::vbYes);
  user->menu("qor2.cd263");
  EXPECT_TRUE(user->visible("qor4"));
  EXPECT_EQ(static_cast<StubWindow&>(app().form("qor4")).activations.back(), 263);
}

TEST_F(MenuTest, NothingButNotesStartAndExitActBeforeTheBooksAreStarted) {
  // The data folder is deleted, so the restarted program has books that were never started. Every
  // command except cd155 must then leave commandCode at 0 and open neither frame.
  endProgram();
  plat::deleteFolder("财务数据库");
  startProgram();
  ASSERT_TRUE(login());
  registerStubs(*program, kModuleWindows);
  for (const Command& c : commands()) {
    if (std::string(c.control) == "cd155") continue;
    state().commandCode = 0;
    user->menu(std::string("qor2.") + c.control);
    EXPECT_TRUE(user->visible("qor2")) << c.control;
    EXPECT_EQ(state().commandCode, 0) << c.control;
  }
  EXPECT_FALSE(qor2().fm1.visible());
  EXPECT_FALSE(qor2().fm2.visible());
  user->menu("qor2.cd155");
  EXPECT_TRUE(user->visible("qor6"));
  EXPECT_EQ(state().commandCode, 155);
}

}  // namespace
