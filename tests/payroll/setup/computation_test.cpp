// The wage computation (732): item amounts, gross pay, deductions with the income
// tax and net pay of every listed node, the totals of teams and departments with the
// roll-up marks, the confirmation and the pending flag.
#include <map>

#include <gtest/gtest.h>

#include "qor7_fixture.h"
#include "platform/text.h"
#include "support/kill_points.h"

namespace qor7test {
namespace {

class Qor7ComputationTest : public Qor7Test {
 protected:
  void SetUp() override { startedBooks(); }

  // Runs 工资计算 with the answer given; the main window is shown afterwards.
  void compute(int answer = plat::vbYes) {
    user->answer(answer);
    menu("cd732");
    ASSERT_EQ(shown(), "qor2");
  }
  GxRecord rec(int n) { return readRecord<GxRecord>(kGx3, n); }
  // A deduction's mode, base and bearer flags and its value.
  void deduction(int j, const std::string& mode, const std::string& base, const std::string& bearer,
                 double value) {
    setSlot(j, std::nullopt, std::nullopt, mode);
    setSlot(9 + j, std::nullopt, std::nullopt, base);
    setSlot(18 + j, std::nullopt, std::nullopt, bearer);
    setSlot(50 + j, std::nullopt, value);
  }
  // A tax table: allowance and (rate, width) from bracket 1; the other brackets 0.
  void taxTable(double allowance, const std::vector<std::pair<double, double>>& brackets) {
    for (int k = 1; k <= 10; ++k) {
      const bool given = k <= static_cast<int>(brackets.size());
      setSlot(60 + k, std::nullopt, given ? brackets[static_cast<size_t>(k - 1)].first : 0);
      setSlot(70 + k, std::nullopt, given ? brackets[static_cast<size_t>(k - 1)].second : 0);
    }
    setSlot(81, std::nullopt, allowance);
  }
  // No deduction but the income tax of deduction 5.
  void onlyIncomeTax() {
    for (int j = 1; j <= 9; ++j)
      if (j != 5) deduction(j, "", "", "", 0);
  }
  // One-level employees 01, 02, ... with item 1 = pay (divisor 1).
  std::vector<GxRecord> payEmployees(const std::vector<double>& pays) {
    setSlot(16, std::nullopt, 1);
    std::vector<GxRecord> v;
    for (size_t k = 0; k < pays.size(); ++k) {
      GxRecord r = node((k < 9 ? "0" : "") + std::to_string(k + 1), "E" + std::to_string(k + 1));
      setItem(r, 1, pays[k], 1, 1);
      v.push_back(r);
    }
    return v;
  }
};

TEST_F(Qor7ComputationTest, ItemAmountsAreRoundedToCentsAndGrossPayIsTheirSum) {
  // Divisors: item 1 22, item 2 21, item 3 0.004 (zero in cents), item 4 none,
  // item 6 1, item 7 8.
  for (auto [slot, divisor] : std::vector<std::pair<int, double>>{{16, 22}, {17, 21}, {18, 0.004}, {19, 0}, {21, 1}, {22, 8}})
    setSlot(slot, std::nullopt, divisor);
  onlyIncomeTax();
  taxTable(100000, {{0.1, 0}});  // no tax for these pays
  struct Input {
    int item;
    double base, attendance, coefficient;
  };
  struct Case {
    std::vector<Input> inputs;
    std::map<int, double> amounts;  // item -> amount
    double gross;
  };
  const std::vector<Case> cases = {
      {{{1, 3000, 20, 1}}, {{1, 2727.27}}, 2727.27},
      {{{2, 2100, 5, 0.7}}, {{2, 350}}, 350},
      {{{7, 1, 1, 1}}, {{7, 0.13}}, 0.13},                          // 0.125: a half cent goes up
      {{{1, 3000, 0, 1}, {2, 2100, 21, 0}}, {{1, 0}, {2, 0}}, 0},   // no attendance, no coefficient
      {{{3, 500, 1, 1}, {4, 500, 1, 1}}, {{3, 0}, {4, 0}}, 0},       // divisor zero in cents, none
      {{{1, 2200, 22, 1}, {2, 1050, 1, 1}, {6, 333.333, 1, 1}},
       {{1, 2200}, {2, 50}, {6, 333.33}}, 2583.33},
      {{{6, -100, 1, 1}, {7, 9, 1, 1}}, {{6, -100}, {7, 1.13}}, -98.87},
  };
  std::vector<GxRecord> nodes;
  for (size_t k = 0; k < cases.size(); ++k) {
    GxRecord r = node("0" + std::to_string(k + 1), "E");
    for (const Input& in : cases[k].inputs) setItem(r, in.item, in.base, in.attendance, in.coefficient);
    r.amount(GxAmount::itemAmount, 9) = 777;  // an old result is cleared
    nodes.push_back(r);
  }
  installNodes(nodes);
  runUnlocked();
  compute();
  for (size_t k = 0; k < cases.size(); ++k) {
    GxRecord r = rec(static_cast<int>(k + 1));
    for (int i = 1; i <= 15; ++i) {
      const auto it = cases[k].amounts.find(i);
      EXPECT_DOUBLE_EQ(r.amount(GxAmount::itemAmount, i), it == cases[k].amounts.end() ? 0 : it->second)
          << "case " << k << " item " << i;
    }
    EXPECT_DOUBLE_EQ(r.amount(GxAmount::grossPay), cases[k].gross) << "case " << k;
    EXPECT_DOUBLE_EQ(r.amount(GxAmount::netPay), cases[k].gross) << "case " << k;
    // The inputs stay as they were.
    for (const Input& in : cases[k].inputs) {
      EXPECT_EQ(r.amount(GxAmount::itemBase, in.item), in.base);
      EXPECT_EQ(r.amount(GxAmount::itemAttendance, in.item), in.attendance);
      EXPECT_EQ(r.amount(GxAmount::itemCoefficient, in.item), in.coefficient);
    }
  }
}

TEST_F(Qor7ComputationTest, IncomeTaxFollowsTheBracketsOfTheTable) {
  onlyIncomeTax();
  // Allowance 1000; 10 % up to 1000, 20 % for the next 2000, 30 % above.
  taxTable(1000, {{0.10, 1000}, {0.20, 2000}, {0.30, 0}});
  struct Case {
    double pay, tax;
  };
  const std::vector<Case> cases = {
      {800, 0},         {1000, 0},          {1000.01, 0},     {2000, 100},  // x = W1 is in bracket 1
      {2234.56, 146.91}, {2500.40, 200.08}, {4000, 500},      {4000.01, 500},
      {6000, 1100},     {1500.05, 50.01},
  };
  std::vector<double> pays;
  for (const Case& c : cases) pays.push_back(c.pay);
  installNodes(payEmployees(pays));
  runUnlocked();
  compute();
  for (size_t k = 0; k < cases.size(); ++k) {
    const GxRecord r = rec(static_cast<int>(k + 1));
    EXPECT_DOUBLE_EQ(r.amount(GxAmount::deductionAmount, 5), cases[k].tax) << cases[k].pay;
    EXPECT_DOUBLE_EQ(r.amount(GxAmount::netPay), cases[k].pay - cases[k].tax) << cases[k].pay;
  }
}

TEST_F(Qor7ComputationTest, OpenEndedAndUnreachableBrackets) {
  onlyIncomeTax();
  // Nine brackets of width 10 at 1 % to 9 %, the tenth at 50 % with the given width.
  auto tenBrackets = [](double width10) {
    std::vector<std::pair<double, double>> v;
    for (int k = 1; k <= 9; ++k) v.emplace_back(k / 100.0, 10);
    v.emplace_back(0.5, width10);
    return v;
  };
  struct Case {
    std::string what;
    double allowance;
    std::vector<std::pair<double, double>> brackets;
    double pay, tax;
  };
  const std::vector<Case> cases = {
      {"all widths 0: one flat rate", 500, {{0.1, 0}}, 1500, 100},
      {"a zero width in the middle takes the rest", 0, {{0.1, 100}, {0.2, 100}, {0.3, 0}, {0.4, 100}}, 1000, 270},
      {"a width below half a cent is open-ended", 0, {{0.1, 100}, {0.2, 0.004}, {0.5, 100}}, 1000, 190},
      {"rate 0 above the bounded brackets keeps their tax", 0, {{0.1, 100}, {0.2, 100}}, 1000, 30},
      {"bracket 10 open-ended", 0, tenBrackets(0), 190, 54.5},
      {"bracket 10 with a width, up to its bound", 0, tenBrackets(100), 190, 54.5},
      {"bracket 10 with a width, beyond its top: still the tenth rate", 0, tenBrackets(100), 200, 59.5},
      {"the default table: 2123 above the allowance", 2000,
       {{0.05, 500}, {0.10, 1500}, {0.15, 3000}, {0.20, 15000}, {0.25, 20000}, {0.30, 20000}, {0.35, 20000},
        {0.40, 20000}, {0.45, 0}},
       4123, 193.45},
      {"the default table, open top bracket", 2000,
       {{0.05, 500}, {0.10, 1500}, {0.15, 3000}, {0.20, 15000}, {0.25, 20000}, {0.30, 20000}, {0.35, 20000},
        {0.40, 20000}, {0.45, 0}},
       112000, 29625 + 4500},
  };
  for (const Case& c : cases) {
    taxTable(c.allowance, c.brackets);
    installNodes(payEmployees({c.pay}));
    runUnlocked();
    compute();
    EXPECT_DOUBLE_EQ(rec(1).amount(GxAmount::deductionAmount, 5), c.tax) << c.what;
    exitProgram();
    endProgram();
  }
}

TEST_F(Qor7ComputationTest, AnIncomeAboveTheTopOfTheTableIsTaxedAtTheTenthRate) {
  onlyIncomeTax();
  // The default brackets, a ninth of width 20000 at 45 % and a tenth of width 30000
  // at 45 %: the table ends at 150000 above the allowance; qd10 = 15375.
  taxTable(2000, {{0.05, 500}, {0.10, 1500}, {0.15, 3000}, {0.20, 15000}, {0.25, 20000}, {0.30, 20000},
                  {0.35, 20000}, {0.40, 20000}, {0.45, 20000}, {0.45, 30000}});
  struct Case {
    double aboveAllowance, tax;
  };
  const std::vector<Case> cases = {{200000, 74625}, {140000, 47625}, {120000, 38625}, {150000, 52125}};
  std::vector<double> pays;
  for (const Case& c : cases) pays.push_back(2000 + c.aboveAllowance);
  installNodes(payEmployees(pays));
  runUnlocked();
  compute();
  for (size_t k = 0; k < cases.size(); ++k) {
    const int n = static_cast<int>(k + 1);
    EXPECT_EQ(amountBytes(kGx3, n, GxAmount::deductionAmount, 5), doubleBytes(cases[k].tax))
        << cases[k].aboveAllowance;
    EXPECT_EQ(amountBytes(kGx3, n, GxAmount::netPay), doubleBytes(pays[k] - cases[k].tax))
        << cases[k].aboveAllowance;
  }
}

TEST_F(Qor7ComputationTest, AStoredRateOutOfItsRangeDeductsNothing) {
  setSlot(16, std::nullopt, 1);
  onlyIncomeTax();
  taxTable(100000, {{0.1, 0}});
  // A fixed amount of 100 that became a rate: 10000 % of the pay.
  deduction(1, "*", "1", "g", 100);
  deduction(2, "*", "3", "g", 0.2);
  installNodes(payEmployees({5000}));
  runUnlocked();
  compute();
  EXPECT_EQ(amountBytes(kGx3, 1, GxAmount::deductionAmount, 1), doubleBytes(0));
  EXPECT_EQ(amountBytes(kGx3, 1, GxAmount::deductionAmount, 2), doubleBytes(1000)) << "0.2 is a rate";
  EXPECT_EQ(amountBytes(kGx3, 1, GxAmount::netPay), doubleBytes(4000));
}

TEST_F(Qor7ComputationTest, DeductionsByModeBaseAndBearer) {
  setSlot(16, std::nullopt, 1);
  deduction(1, "*", "1", "g", 0.1);   // pre-tax rate, employee
  deduction(2, "*", "1", "q", 0.05);  // pre-tax rate, enterprise: stored, not deducted
  deduction(3, "-", "1", "g", 0);     // pre-tax fixed, employee
  deduction(4, "-", "1", "q", 0);     // pre-tax fixed, enterprise
  deduction(5, "*", "2", "g", 0);     // the income tax
  deduction(6, "-", "3", "g", 0);     // after-tax fixed
  deduction(7, "*", "3", "g", 0.01);  // after-tax rate
  deduction(8, "*", "3", "q", 0.02);  // after-tax rate, enterprise
  taxTable(1000, {{0.1, 0}});
  struct Case {
    std::string what;
    std::string mode9, base9, bearer9;
    std::array<double, 10> amounts;  // deductions 1 to 9
    double net;
  };
  const std::vector<Case> cases = {
      {"unset flags take nothing", "", "", "", {0, 500, 250, 100, 80, 340, 30, 40.6, 81.2, 0}, 3989.4},
      {"a second tax row taxes what the first left", "-", "2", "q",
       {0, 500, 250, 100, 80, 340, 30, 37.54, 75.08, 306}, 3686.46},
      {"a mode of its own is no rule", "x", "3", "g", {0, 500, 250, 100, 80, 340, 30, 40.6, 81.2, 0}, 3989.4},
  };
  for (const Case& c : cases) {
    deduction(9, c.mode9, c.base9, c.bearer9, 0.5);
    GxRecord r = node("01", "E");
    setItem(r, 1, 5000, 1, 1);
    r.amount(GxAmount::deductionFixed, 3) = 100;
    r.amount(GxAmount::deductionFixed, 4) = 80;
    r.amount(GxAmount::deductionFixed, 6) = 30;
    r.amount(GxAmount::deductionFixed, 9) = 55;
    installNodes({r});
    runUnlocked();
    compute();
    const GxRecord out = rec(1);
    for (int j = 1; j <= 9; ++j)
      EXPECT_DOUBLE_EQ(out.amount(GxAmount::deductionAmount, j), c.amounts[static_cast<size_t>(j)])
          << c.what << ", deduction " << j;
    EXPECT_DOUBLE_EQ(out.amount(GxAmount::grossPay), 5000) << c.what;
    EXPECT_DOUBLE_EQ(out.amount(GxAmount::netPay), c.net) << c.what;
    EXPECT_EQ(out.amount(GxAmount::deductionFixed, 9), 55) << "inputs stay";
    exitProgram();
    endProgram();
  }
}

TEST_F(Qor7ComputationTest, TheDefaultItemsComputeAMonthsPay) {
  // 基本工资 for 21 of 21 days, 病假工资 for one day at 70 %, 养老保险 5 % before tax,
  // the income tax of the default table, 个人欠款 50 after tax.
  GxRecord r = node("01", "张三");
  setItem(r, 1, 4200, 21, 1);
  setItem(r, 2, 4200, 1, 0.7);
  r.amount(GxAmount::deductionFixed, 6) = 50;
  installNodes({r});
  runUnlocked();
  compute();
  const GxRecord out = rec(1);
  EXPECT_DOUBLE_EQ(out.amount(GxAmount::itemAmount, 1), 4200);
  EXPECT_DOUBLE_EQ(out.amount(GxAmount::itemAmount, 2), 140);
  EXPECT_DOUBLE_EQ(out.amount(GxAmount::grossPay), 4340);
  EXPECT_DOUBLE_EQ(out.amount(GxAmount::deductionAmount, 3), 217);
  EXPECT_DOUBLE_EQ(out.amount(GxAmount::deductionAmount, 5), 193.45);
  EXPECT_DOUBLE_EQ(out.amount(GxAmount::deductionAmount, 6), 50);
  EXPECT_DOUBLE_EQ(out.amount(GxAmount::netPay), 4340 - 217 - 193.45 - 50);
  EXPECT_EQ(readRecord<GxfsRecord>(kGxfs, 2).latestPeriodOrPending, 0);
  EXPECT_EQ(state().payrollComputationPending, 0);
}

TEST_F(Qor7ComputationTest, TeamsAndDepartmentsReceiveTheTotalsOfTheirMembers) {
  setSlot(16, std::nullopt, 1);
  setSlot(53, std::nullopt, 0);  // no 养老保险: only the income tax of the default table
  const std::vector<std::pair<std::string, double>> structure = {
      {"01", 0},      {"0101", 0},    {"010101", 1000}, {"010102", 2500},  // a team with two
      {"0102", 700},                                                       // a team without members
      {"02", 900},                                                         // a department without members
      {"03", 0},      {"0301", 1200}, {"0302", 800},                       // two levels
  };
  std::vector<GxRecord> nodes;
  for (const auto& [code, pay] : structure) {
    GxRecord r = node(code, "N" + code);
    setItem(r, 1, pay == 0 ? 99999 : pay, 1, 1);  // the inputs of a parent are not computed
    nodes.push_back(r);
  }
  installNodes(nodes);
  // A mark left from an earlier structure goes.
  GxRecord stale = readRecord<GxRecord>(kGx3, 5);
  stale.setText(stale.rollupMark, "Q");
  putRecord(kGx3, 5, stale);
  runUnlocked();
  setPending(-1);
  compute();
  struct Expect {
    double gross, tax, net;
    char mark;
  };
  const std::vector<Expect> expected = {
      {4200, 25, 4175, ' '},  // 01: team 0101 and team 0102
      {3500, 25, 3475, ' '},  // 0101: its two employees
      {1000, 0, 1000, 'Q'},   {2500, 25, 2475, 'Q'},
      {700, 0, 700, ' '},     {900, 0, 900, ' '},
      {2000, 0, 2000, ' '},   // 03: its two employees
      {1200, 0, 1200, ' '},   {800, 0, 800, ' '},
  };
  for (size_t k = 0; k < expected.size(); ++k) {
    const int n = static_cast<int>(k + 1);
    const GxRecord r = rec(n);
    EXPECT_DOUBLE_EQ(r.amount(GxAmount::itemAmount, 1), expected[k].gross) << structure[k].first;
    EXPECT_DOUBLE_EQ(r.amount(GxAmount::grossPay), expected[k].gross) << structure[k].first;
    EXPECT_DOUBLE_EQ(r.amount(GxAmount::deductionAmount, 5), expected[k].tax) << structure[k].first;
    EXPECT_DOUBLE_EQ(r.amount(GxAmount::netPay), expected[k].net) << structure[k].first;
    EXPECT_EQ(gxRecordBytes(kGx3, n)[744], expected[k].mark) << structure[k].first;
  }
  EXPECT_EQ(readRecord<GxfsRecord>(kGxfs, 2).latestPeriodOrPending, 0);
  EXPECT_EQ(state().payrollComputationPending, 0);

  // A second run from the same inputs gives the same file: nothing piles up.
  const std::string first = fileBytes(kGx3);
  compute();
  EXPECT_EQ(fileBytes(kGx3), first);
}

TEST_F(Qor7ComputationTest, TheNoAnswerWritesNothing) {
  installNodes(payEmployees({3000}));
  setPending(-1);
  runUnlocked();
  const std::string gx = fileBytes(kGx3);
  const std::string gxfs = fileBytes(kGxfs);
  compute(plat::vbNo);
  const ScriptedDialogs::Shown* box = user->dialogs().lastMsgBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->prompt, "要计算吗？ (个人工资数据已输入)");
  EXPECT_EQ(box->title, "工资计算");
  EXPECT_EQ(box->style, plat::vbYesNo);
  EXPECT_EQ(fileBytes(kGx3), gx);
  EXPECT_EQ(fileBytes(kGxfs), gxfs);
  EXPECT_EQ(state().payrollComputationPending, -1);
}

TEST_F(Qor7ComputationTest, AMonthWithoutNodesStillClearsThePendingFlag) {
  setPending(-1);
  runUnlocked();
  const std::string gx = fileBytes(kGx3);
  compute();
  EXPECT_EQ(fileBytes(kGx3), gx);
  EXPECT_EQ(readRecord<GxfsRecord>(kGxfs, 2).latestPeriodOrPending, 0);
  // The wage tables and the carry are offered again.
  EXPECT_EQ(state().payrollComputationPending, 0);
}

TEST_F(Qor7ComputationTest, ThePendingFlagKeepsTheCarryBack) {
  installNodes(payEmployees({3000}));
  setPending(-1);
  runUnlocked();
  menu("cd733");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(user->text("qor2.wz1"), " 未进行“工资计算”！");
  compute();
  user->answer(plat::vbNo);
  menu("cd733");
  EXPECT_EQ(user->dialogs().lastMsgBox()->prompt, "确实转入下月吗？");
}

// Computing an already computed month again zeroes every result before it computes:
// killed at any of its writes, the month keeps its old results or has the new ones,
// never a zeroed wage table shown as computed.
TEST_F(Qor7ComputationTest, ComputingAgainIsWholeAtEveryKillPoint) {
  installNodes(payEmployees({3000, 4200}));
  runUnlocked();
  compute();
  endProgram();
  GxRecord second = rec(2);
  setItem(second, 1, 5000, 1, 1);
  putRecord(kGx3, 2, second);
  KillPointCase c = killPointCase();
  c.lead = [&] { runUnlocked(); };
  c.command = [&] { compute(); };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 2);
  EXPECT_DOUBLE_EQ(rec(2).amount(GxAmount::grossPay), 5000);
  EXPECT_EQ(readRecord<GxfsRecord>(kGxfs, 2).latestPeriodOrPending, 0);
}

}  // namespace
}  // namespace qor7test
