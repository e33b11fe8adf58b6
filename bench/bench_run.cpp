/*
 * Runs the benchmark's writing and processing commands and supplies the shared helpers that the
 * report benchmarks use. Each command opens a Session as a user would, queues its answers, times
 * only the step under test, and then checks the period files (ZH, PZ, CHM, GX) or a form's fields
 * against the generated Month. The helpers busiestAccount, busiestItem and debitUnder turn the
 * Month into the account, item and amount a benchmark expects. processInventory and computePayroll
 * must run in a session before the inventory or payroll reports can show computed figures.
 */
#include "bench/bench_run.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "accounting/books/qor5.h"
#include "accounting/vouchers/qor8.h"
#include "bench/bench_session.h"
#include "payroll/tables/qor10.h"
#include "common/helpers.h"
#include "data/module1.h"
#include "data/records.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "program.h"
#include "support/scripted_dialogs.h"
#include "support/user_driver.h"

namespace bench {

// Counts lines per account, drops journal accounts, and keeps the code with the most lines. Only a
// strictly greater count replaces the current best, and the map runs in code order, so ties go to
// the smallest code: with {1001:3, 1002:3} the result is 1001. A month with no countable lines
// gives an empty code.
std::string busiestAccount(const Month& month) {
  std::map<std::string, int> count;
  for (const Line& l : month.lines) ++count[l.account];
  for (const Account& a : month.chart)
    if (a.journal) count.erase(a.code);
  std::string best;
  int most = -1;
  for (const auto& [code, n] : count)
    if (n > most) most = n, best = code;
  return best;
}

// Uses the same tie rule over item numbers. With no document lines it returns item 1, so
// itemCodes.at(item - 1) still finds the first code.
int busiestItem(const Month& month) {
  std::map<int, int> count;
  for (const DocumentLine& l : month.documentLines) ++count[l.item];
  int best = 1, most = -1;
  for (const auto& [item, n] : count)
    if (n > most) most = n, best = item;
  return best;
}

// rfind(prefix, 0) == 0 is a starts-with test, so a four-character parent code sums all of its
// sub-accounts' lines. An empty prefix sums every line.
long long debitUnder(const Month& month, const std::string& prefix) {
  long long d = 0;
  for (const Line& l : month.lines)
    if (l.account.rfind(prefix, 0) == 0) d += l.debitCents;
  return d;
}

Result readWriteMonthFiles() {
  Result r;
  const std::string zh = periodFileName("ZH", 2009, 3), pz = periodFileName("PZ", 2009, 3);
  std::string a, b;
  // The timing covers both reads and both writes.
  r.seconds = timed([&] {
    a = fileContents(zh);
    b = fileContents(pz);
    // Written as the program writes a file it changes: whole, flushed to the disk
    // and renamed into place.
    plat::replaceFile(zh + ".copy", a);
    plat::replaceFile(pz + ".copy", b);
  });
  // PZ must hold whole fixed-length records. ZH only needs to be non-empty.
  r.ok = !a.empty() && b.size() % PzRecord::kLength == 0;
  r.note = std::to_string(a.size() + b.size()) + " bytes";
  return r;
}

namespace {

// The leaves' month debit and credit in ZH, in cents, by account code.
std::map<std::string, std::pair<long long, long long>> leafMonthAmounts(const Month& month) {
  std::map<std::string, bool> leaf;
  for (const Account& a : month.chart) leaf[a.code] = a.leaf;
  std::map<std::string, std::pair<long long, long long>> amounts;
  plat::FileTable t;
  t.open(1, periodFileName("ZH", 2009, 3), ZhRecord::kLength);
  // Reads the first chart.size() records of ZH, one per chart account.
  for (size_t i = 1; i <= month.chart.size(); ++i) {
    const ZhRecord z = ZhRecord::decode(t.read(1, static_cast<long>(i)));
    const std::string code = plat::trim(z.accountCode);
    // Only leaves are kept, because a parent's amounts already include its children's and would be
    // counted twice. leaf[code] inserts false for a code that is not in the chart, so such a
    // record is skipped.
    if (leaf[code]) amounts[code] = {std::llround(z.monthDebit * 100), std::llround(z.monthCredit * 100)};
  }
  return amounts;
}

// Formats cents the way the amount boxes take them: 12345 becomes "123.45".
std::string yuan(long long cents) {
  char b[32];
  std::snprintf(b, sizeof b, "%lld.%02lld", cents / 100, cents % 100);
  return b;
}

}  // namespace

Result postMonth(const Month& month) {
  Result r;
  Session s;
  s.menu("cd21");
  if (s.shown() != "qor4") throw std::runtime_error("the voucher window did not open");
  // A correction as a bookkeeper makes it: voucher 1 loaded, its first debit and its
  // last credit raised by the same amount (it stays balanced), saved. Leaving then
  // posts a month that really changed.
  constexpr long long kRaise = 12345;
  const Line& first = month.lines[0];
  // Rows 1 and 4 of voucher 1 are taken to be lines[0] and lines[3]. Those are the boxes retyped
  // below.
  const Line& last = month.lines[3];
  s.user.pick("qor4.Li1", 0);
  s.user.retype("qor4.wb6(1)", yuan(first.debitCents + kRaise));
  s.user.retype("qor4.wb7(4)", yuan(last.creditCents + kRaise));
  // The yes answer is queued before the save click that asks the question.
  s.user.answer(plat::vbYes);
  s.user.click("qor4.an1");
  // Only the click on an3 is timed. That click leaves the window, and leaving posts the month.
  r.seconds = timed([&] { s.user.click("qor4.an3"); });
  // The month in ZH is the generated one with the correction: in total, and in the
  // two accounts it touched.
  std::map<std::string, std::pair<long long, long long>> expected;
  // The expected amounts start from the generated lines and then add the correction to the two
  // changed accounts.
  for (const Line& l : month.lines) {
    expected[l.account].first += l.debitCents;
    expected[l.account].second += l.creditCents;
  }
  expected[first.account].first += kRaise;
  expected[last.account].second += kRaise;
  const auto posted = leafMonthAmounts(month);
  long long debit = 0, credit = 0;
  bool accounts = true;
  for (const auto& [code, dc] : posted) {
    debit += dc.first;
    credit += dc.second;
    const auto e = expected.find(code);
    // A posted leaf with no generated lines must show zero debit and zero credit.
    accounts = accounts && (e == expected.end() ? dc == std::pair<long long, long long>{0, 0} : dc == e->second);
  }
  // Both sides are raised by kRaise: a month total of 1,000,000 cents must post as 1,012,345 debit
  // and 1,012,345 credit.
  const long long total = month.totalCents() + kRaise;
  r.ok = debit == total && credit == total && accounts;
  r.note = "leaves' month debit " + std::to_string(debit) + " credit " + std::to_string(credit) + " cents of " +
           std::to_string(total) + (accounts ? "" : "; an account differs");
  return r;
}

Result firstPosting(const Month& month) {
  Result r;
  std::unique_ptr<Session> s;
  // Only constructing the Session, that is starting the program, is timed. The checks below look
  // for the posting that the start performed.
  r.seconds = timed([&] { s = std::make_unique<Session>(); });
  // Every line linked in date order, and the month in ZH.
  plat::FileTable t;
  t.open(1, periodFileName("PZ", 2009, 3), PzRecord::kLength);
  long unlinked = 0;
  for (size_t i = 1; i <= month.lines.size(); ++i)
    if (t.get<PzRecord>(1, static_cast<long>(i)).dateOrderLink == 0) ++unlinked;
  long long debit = 0;
  for (const auto& [code, dc] : leafMonthAmounts(month)) debit += dc.first;
  r.ok = s->shown() == "qor2" && unlinked == 0 && debit == month.totalCents();
  r.note = std::to_string(unlinked) + " lines unlinked; leaves' month debit " + std::to_string(debit) + " cents of " +
           std::to_string(month.totalCents());
  return r;
}

Result closeMonth(const Month&) {
  Result r;
  Session s;
  s.menu("cd16");
  // Enter in the empty password box leads to the close's warning in qor4.
  s.user.key("qor2.ww1", plat::kKeyReturn);
  if (s.shown() != "qor4") throw std::runtime_error("the close's warning did not open");
  s.user.answer(plat::vbYes);
  // The close runs inside this timed mouse move. Afterwards the period must be 2 and the next
  // month's ZH file must exist.
  r.seconds = timed([&] { s.user.mouseMove("qor4.fm2"); });
  r.ok = s.program.state().accountingPeriod == 2 && plat::fileExists(periodFileName("ZH", 2009, 4));
  r.note = "period " + std::to_string(s.program.state().accountingPeriod);
  return r;
}

namespace {

Result detailLedger(const Month& month, bool print) {
  Result r;
  Session s;
  s.menu("cd44");
  // Unlike the general ledger, this uses the full account code, so the debit sums only lines of
  // exactly that account.
  const std::string code = busiestAccount(month);
  const int entry = entryOf(s.user, "qor5.bk", code);
  long long debit = 0;
  for (const Line& l : month.lines)
    if (l.account == code) debit += l.debitCents;
  if (!print) {
    r.seconds = timed([&] { s.user.pick("qor5.bk", entry); });
    // The form keeps its total in yuan as a double, so it is rounded to cents before the
    // comparison.
    const long long shown = std::llround(static_cast<Qor5&>(s.program.app().form("qor5")).monthDebitTotal * 100);
    r.ok = s.shown() == "qor5" && s.user.visible("qor5.fm1") && shown == debit;
    r.note = code + ", month debit " + std::to_string(shown) + " cents of " + std::to_string(debit);
    return r;
  }
  s.user.pick("qor5.bk", entry);
  s.user.answer(plat::vbYes);
  r.seconds = timed([&] { s.user.click("qor5.dy1"); });
  r.ok = s.printer.jobs().size() == 1 && s.pages() >= 1;
  r.note = std::to_string(s.pages()) + " pages";
  return r;
}

}  // namespace

Result busiestDetailLedger(const Month& month) { return detailLedger(month, false); }
Result busiestDetailLedgerPrinted(const Month& month) { return detailLedger(month, true); }

namespace {

// 打印全部 of a ledger list: the detail ledgers one job each, the general ledgers
// one page each (at least) in one job.
Result printAll(const std::string& entry, bool jobEach) {
  Result r;
  Session s;
  s.menu(entry);
  const size_t listed = s.user.get<plat::ListBox>("qor5.bk").items().size();
  s.user.answer(plat::vbYes);
  r.seconds = timed([&] { s.user.click("qor5.dy2"); });
  // With jobEach, each listed ledger needs its own job. Otherwise one job must hold at least one
  // page per ledger. An empty list always fails.
  r.ok = listed > 0 && (jobEach ? s.printer.jobs().size() == listed : s.printer.jobs().size() == 1 && s.pages() >= listed);
  r.note = std::to_string(s.printer.jobs().size()) + " jobs for " + std::to_string(listed) + " ledgers, " +
           std::to_string(s.pages()) + " pages";
  return r;
}

}  // namespace

Result printAllDetailLedgers(const Month&) { return printAll("cd44", true); }
Result printAllGeneralLedgers(const Month&) { return printAll("cd42", false); }

Result voucherBrowser(const Month& month) {
  Result r;
  Session s;
  r.seconds = timed([&] { s.menu("cd35"); });
  // nextListEntry - 1 is the number of entries filled. It must equal the last line's voucher
  // number.
  const int listed = static_cast<Qor8&>(s.program.app().form("qor8")).nextListEntry - 1;
  r.ok = s.shown() == "qor8" && listed == month.lines.back().number;
  r.note = std::to_string(listed) + " vouchers listed";
  return r;
}

// 数据处理 after the inventory password: the month's figures computed.
double processInventory(Session& s) {
  // Opens inventory, presses Enter in the empty password box, queues the yes answer, and times
  // only the processing command. Callers that only need processed figures ignore the returned
  // time.
  s.menu("cd614");
  s.user.key("qor14.wb29", plat::kKeyReturn);
  s.user.answer(plat::vbYes);
  return timed([&] { s.menu("cd632"); });
}

Result inventoryProcessing(const Month& month) {
  Result r;
  Session s;
  r.seconds = processInventory(s);
  // Every line's quantity moved its item: the total sold equals the sales lines'.
  double sold = 0;
  for (const DocumentLine& l : month.documentLines)
    if (l.type == 4) sold += l.quantity;
  plat::FileTable t;
  t.open(1, periodFileName("CHM", 2009, 3), ChmRecord::kLength);
  double figures = 0;
  // Sums the sales quantity of the first itemCodes.size() CHM records, one per catalogue item, and
  // compares it with the quantity on the month's sales lines.
  for (size_t i = 1; i <= month.itemCodes.size(); ++i)
    figures += t.get<ChmRecord>(1, static_cast<long>(i)).figure(ChmFigure::salesQuantity);
  r.ok = s.program.state().inventoryProcessingPending == 0 && figures == sold;
  r.note = "sold " + std::to_string(figures) + " of " + std::to_string(sold);
  return r;
}

Result inventoryDetailTable(const Month&) {
  Result r;
  Session s;
  processInventory(s);
  r.seconds = timed([&] { s.menu("cd641"); });
  r.ok = s.shown() == "qor14";
  r.note = "window " + s.shown();
  return r;
}

// 工资计算 after the payroll password.
double computePayroll(Session& s) {
  // Follows the same order as processInventory: password, queued yes, then the timed computation.
  s.menu("cd71");
  s.user.key("qor7.wb29", plat::kKeyReturn);
  s.user.answer(plat::vbYes);
  return timed([&] { s.menu("cd732"); });
}

Result payrollComputation(const Month& month) {
  Result r;
  Session s;
  r.seconds = computePayroll(s);
  double gross = 0, expected = 0;
  for (const Node& n : month.nodes) expected += n.pay;
  plat::FileTable t;
  t.open(1, periodFileName("GX", 2009, 3), GxRecord::kLength);
  for (size_t i = 1; i <= month.nodes.size(); ++i) {
    const GxRecord g = t.get<GxRecord>(1, static_cast<long>(i));
    // Only records whose trimmed node code is six characters long are added. The gross pay of
    // shorter, higher-level codes would count the same pay again.
    if (plat::len(plat::trim(g.nodeCode)) == 6) gross += g.amount(GxAmount::grossPay);
  }
  // Both sides are compared as rounded cents, so small floating-point differences in the sums do
  // not fail the check.
  r.ok = std::llround(gross * 100) == std::llround(expected * 100);
  r.note = "employees' gross pay " + std::to_string(gross) + " of " + std::to_string(expected);
  return r;
}

Result wageTable(const Month& month) {
  Result r;
  Session s;
  computePayroll(s);
  r.seconds = timed([&] { s.menu("cd741"); });
  double expected = 0;
  for (const Node& n : month.nodes) expected += n.pay;
  // The wage table's own total is read from the form and must match the sum of every node's pay.
  const double shown = static_cast<Qor10&>(s.program.app().form("qor10")).grossPayTotal;
  r.ok = s.shown() == "qor10" && std::llround(shown * 100) == std::llround(expected * 100);
  r.note = "gross pay " + std::to_string(shown) + " of " + std::to_string(expected);
  return r;
}

}  // namespace bench
