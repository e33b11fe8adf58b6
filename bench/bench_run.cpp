#include "bench/bench_run.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>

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

namespace {

using Clock = std::chrono::steady_clock;

// The program logged in on the books of the current directory, with a recording
// printer and dialogs answered from a queue; an unexpected dialog stops the run.
struct Session {
  plat::RecordingPrinter printer;
  ScriptedDialogs dialogs;
  Program program;
  UserDriver user{program, &dialogs};

  Session() {
    dialogs.setFailureHandler([](const std::string& what) { throw std::runtime_error(what); });
    program.app().setPrinter(&printer);
    program.app().setDialogs(&dialogs);
    program.start();
    user.key("qor1.mm3", plat::kKeyReturn);
  }
  void menu(const std::string& entry) { user.menu("qor2." + entry); }
  std::string shown() {
    plat::Form* f = program.app().visibleForm();
    return f ? f->name() : "";
  }
  size_t pages() const {
    size_t n = 0;
    for (const auto& j : printer.jobs()) n += j.pages.size();
    return n;
  }
};

template <class F>
double timed(F&& f) {
  const auto t0 = Clock::now();
  f();
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

std::string fileContents(const std::string& storedPath) {
  std::ifstream in(plat::nativePath(storedPath), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The entry of a list box whose text starts with the code.
int entryOf(UserDriver& user, const std::string& list, const std::string& code) {
  const auto items = user.get<plat::ListBox>(list).items();
  for (size_t i = 0; i < items.size(); ++i)
    if (plat::trim(items[i]).rfind(code, 0) == 0) return static_cast<int>(i);
  throw std::runtime_error(code + " is not listed in " + list);
}

}  // namespace

std::string busiestAccount(const Month& month) {
  std::map<std::string, int> count;
  for (const Line& l : month.lines) ++count[l.account];
  std::string best;
  int most = -1;
  for (const auto& [code, n] : count)
    if (n > most) most = n, best = code;
  return best;
}

Result readWriteMonthFiles() {
  Result r;
  const std::string zh = periodFileName("ZH", 2009, 3), pz = periodFileName("PZ", 2009, 3);
  std::string a, b;
  r.seconds = timed([&] {
    a = fileContents(zh);
    b = fileContents(pz);
    // Written as the program writes a file it changes: whole, flushed to the disk
    // and renamed into place.
    plat::replaceFile(zh + ".copy", a);
    plat::replaceFile(pz + ".copy", b);
  });
  r.ok = !a.empty() && b.size() % PzRecord::kLength == 0;
  r.note = std::to_string(a.size() + b.size()) + " bytes";
  return r;
}

Result postMonth(const Month& month) {
  Result r;
  Session s;
  s.menu("cd21");
  if (s.shown() != "qor4") throw std::runtime_error("the voucher window did not open");
  // A voucher loaded and saved as it is: a change, so that leaving posts the month.
  s.user.pick("qor4.Li1", 0);
  s.user.answer(plat::vbYes);
  s.user.click("qor4.an1");
  r.seconds = timed([&] { s.user.click("qor4.an3"); });
  // Every line in the leaves' month amounts.
  long long debit = 0, credit = 0;
  std::map<std::string, bool> leaf;
  for (const Account& a : month.chart) leaf[a.code] = a.leaf;
  plat::FileTable t;
  t.open(1, periodFileName("ZH", 2009, 3), ZhRecord::kLength);
  for (size_t i = 1; i <= month.chart.size(); ++i) {
    const ZhRecord z = ZhRecord::decode(t.read(1, static_cast<long>(i)));
    if (leaf[plat::trim(z.accountCode)]) {
      debit += std::llround(z.monthDebit * 100);
      credit += std::llround(z.monthCredit * 100);
    }
  }
  r.ok = debit == month.totalCents() && credit == month.totalCents();
  r.note = "leaves' month debit " + std::to_string(debit) + " cents of " + std::to_string(month.totalCents());
  return r;
}

Result closeMonth(const Month&) {
  Result r;
  Session s;
  s.menu("cd16");
  s.user.key("qor2.ww1", plat::kKeyReturn);
  if (s.shown() != "qor4") throw std::runtime_error("the close's warning did not open");
  s.user.answer(plat::vbYes);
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
  const std::string code = busiestAccount(month);
  const int entry = entryOf(s.user, "qor5.bk", code);
  long long debit = 0;
  for (const Line& l : month.lines)
    if (l.account == code) debit += l.debitCents;
  if (!print) {
    r.seconds = timed([&] { s.user.pick("qor5.bk", entry); });
    r.ok = s.shown() == "qor5" && s.user.visible("qor5.fm1");
    r.note = code + ", month debit " + std::to_string(debit) + " cents";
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
  r.ok = listed > 0 && (jobEach ? s.printer.jobs().size() == listed : s.printer.jobs().size() == 1 && s.pages() >= listed);
  r.note = std::to_string(s.printer.jobs().size()) + " jobs for " + std::to_string(listed) + " ledgers, " +
           std::to_string(s.pages()) + " pages";
  return r;
}

}  // namespace

Result printAllDetailLedgers(const Month&) { return printAll("cd44", true); }
Result printAllGeneralLedgers(const Month&) { return printAll("cd42", false); }

Result voucherBrowser(const Month&) {
  Result r;
  Session s;
  r.seconds = timed([&] { s.menu("cd35"); });
  r.ok = s.shown() == "qor8";
  r.note = "window " + s.shown();
  return r;
}

namespace {

// 数据处理 after the inventory password: the month's figures computed. Returns the
// time of the processing itself.
double processInventory(Session& s) {
  s.menu("cd614");
  s.user.key("qor14.wb29", plat::kKeyReturn);
  s.user.answer(plat::vbYes);
  return timed([&] { s.menu("cd632"); });
}

}  // namespace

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

namespace {

// 工资计算 after the payroll password. Returns the time of the computation itself.
double computePayroll(Session& s) {
  s.menu("cd71");
  s.user.key("qor7.wb29", plat::kKeyReturn);
  s.user.answer(plat::vbYes);
  return timed([&] { s.menu("cd732"); });
}

}  // namespace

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
    if (plat::len(plat::trim(g.nodeCode)) == 6) gross += g.amount(GxAmount::grossPay);
  }
  r.ok = std::llround(gross * 100) == std::llround(expected * 100);
  r.note = "employees' gross pay " + std::to_string(gross) + " of " + std::to_string(expected);
  return r;
}

Result wageTable(const Month&) {
  Result r;
  Session s;
  computePayroll(s);
  r.seconds = timed([&] { s.menu("cd741"); });
  r.ok = s.shown() == "qor10";
  r.note = "window " + s.shown();
  return r;
}

}  // namespace bench
