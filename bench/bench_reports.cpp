// The benchmark's reading commands: ledgers, comparison tables, statements and the
// audit list of the accounting month; the report window of the inventory month; the
// wage tables and slips of the payroll month. Each opens its window as a user does,
// times the command itself and checks what it shows or prints against the month.
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "accounting/books/qor5.h"
#include "accounting/statements/qor12.h"
#include "accounting/statements/qor13.h"
#include "accounting/statements/qor9.h"
#include "accounting/vouchers/qor8.h"
#include "bench/bench_run.h"
#include "bench/bench_session.h"
#include "inventory/reports/qor15.h"
#include "payroll/tables/qor10.h"
#include "platform/text.h"

namespace bench {

namespace {

template <class F>
F& formOf(Session& s, const std::string& name) {
  return static_cast<F&>(s.program.app().form(name));
}

long long centsOf(double x) { return std::llround(x * 100); }

std::string compared(long long shown, long long expected) {
  return std::to_string(shown) + " cents of " + std::to_string(expected);
}

// The printed text of every job holds this text.
bool printed(Session& s, const std::string& text) { return s.printer.dump().find(text) != std::string::npos; }

// Yes to the print question, and the click on the print button timed.
double print(Session& s, const std::string& button) {
  s.user.answer(plat::vbYes);
  return timed([&] { s.user.click(button); });
}

std::string pagesNote(Session& s) {
  return std::to_string(s.printer.jobs().size()) + " jobs, " + std::to_string(s.pages()) + " pages";
}

Result generalLedger(const Month& month, bool printIt) {
  Result r;
  Session s;
  s.menu("cd42");
  const std::string code = busiestAccount(month).substr(0, 4);
  const long long debit = debitUnder(month, code);
  const int entry = entryOf(s.user, "qor5.bk", code);
  if (!printIt) {
    r.seconds = timed([&] { s.user.pick("qor5.bk", entry); });
    // Row 1 is the month's movement.
    const long long shown = s.cents("qor5.bq6(1)");
    r.ok = shown == debit;
    r.note = code + ", month debit " + compared(shown, debit);
    return r;
  }
  s.user.pick("qor5.bk", entry);
  r.seconds = print(s, "qor5.dy1");
  r.ok = s.printer.jobs().size() == 1 && s.pages() >= 1 && printed(s, plat::formatGrouped(debit / 100.0));
  r.note = pagesNote(s) + ", month debit " + plat::formatGrouped(debit / 100.0);
  return r;
}

// The comparison tables: 31 and 34 straight from the menu, 32 and 33 after the
// ledger window's choice of the busiest account's level-one or level-two parent.
Result comparison(const Month& month, const std::string& entry, bool printIt) {
  Result r;
  Session s;
  long long expected = month.totalCents();
  auto open = [&] {
    s.menu(entry);
    if (entry == "CD32" || entry == "cd33") {
      const std::string code = busiestAccount(month).substr(0, entry == "CD32" ? 4 : 6);
      expected = debitUnder(month, code);
      s.user.pick("qor5.bk", entryOf(s.user, "qor5.bk", code));
    }
  };
  if (!printIt) {
    r.seconds = timed(open);
    const long long shown = s.cents("qor9.bq13");
    r.ok = s.shown() == "qor9" && shown == expected;
    r.note = "month debit " + compared(shown, expected);
    return r;
  }
  open();
  r.seconds = print(s, "qor9.dy1");
  r.ok = s.printer.jobs().size() == 1 && s.pages() >= 1 && printed(s, plat::formatGrouped(expected / 100.0));
  r.note = pagesNote(s);
  return r;
}

}  // namespace

Result busiestGeneralLedger(const Month& month) { return generalLedger(month, false); }
Result busiestGeneralLedgerPrinted(const Month& month) { return generalLedger(month, true); }

Result journal(const Month& month) {
  Result r;
  Session s;
  s.menu("cd45");
  std::string code;
  for (const Account& a : month.chart)
    if (a.journal && code.empty()) code = a.code;
  const int entry = entryOf(s.user, "qor5.bk", code);
  // No start day and no end day: the whole month.
  s.user.input("");
  s.user.input("");
  r.seconds = timed([&] { s.user.pick("qor5.bk", entry); });
  const Qor5& q = formOf<Qor5>(s, "qor5");
  const long long debit = debitUnder(month, code), shown = centsOf(q.monthDebitTotal);
  r.ok = q.journalStartDay == 1 && shown == debit;
  r.note = code + ", month debit " + compared(shown, debit);
  return r;
}

Result levelOneComparison(const Month& month) { return comparison(month, "cd31", false); }
Result detailComparison(const Month& month) { return comparison(month, "CD32", false); }
Result levelThreeComparison(const Month& month) { return comparison(month, "cd33", false); }
Result allComparison(const Month& month) { return comparison(month, "cd34", false); }
Result levelOneComparisonPrinted(const Month& month) { return comparison(month, "cd31", true); }
Result detailComparisonPrinted(const Month& month) { return comparison(month, "CD32", true); }
Result levelThreeComparisonPrinted(const Month& month) { return comparison(month, "cd33", true); }
Result allComparisonPrinted(const Month& month) { return comparison(month, "cd34", true); }

namespace {

// A statement opened and computed (the preview), then printed outside the time.
template <class Q>
Result statement(const std::string& entry, const std::string& form) {
  Result r;
  Session s;
  r.seconds = timed([&] {
    s.menu(entry);
    s.user.click(form + ".an3");
  });
  const bool computed = formOf<Q>(s, form).statementComputed != 0;
  print(s, form + ".an2");
  r.ok = s.shown() == form && computed && s.printer.jobs().size() == 1 && s.pages() >= 1;
  r.note = std::string(computed ? "computed, " : "not computed, ") + pagesNote(s);
  return r;
}

}  // namespace

Result balanceSheet(const Month&) { return statement<Qor12>("cd361", "qor12"); }
Result incomeStatement(const Month&) { return statement<Qor13>("cd363", "qor13"); }

Result auditList(const Month& month) {
  Result r;
  Session s;
  s.menu("CD22");
  // No audit password is set: Enter in the empty password box.
  r.seconds = timed([&] { s.user.key("qor2.ww1", plat::kKeyReturn); });
  const int listed = s.shown() == "qor8" ? formOf<Qor8>(s, "qor8").nextListEntry - 1 : 0;
  r.ok = listed == month.lines.back().number;
  r.note = std::to_string(listed) + " vouchers listed";
  return r;
}

// ---- inventory ----

namespace {

long long documentAmount(const Month& month, int type) {
  long long cents = 0;
  for (const DocumentLine& l : month.documentLines)
    if (l.type == type) cents += std::llround(l.quantity * l.price * 100);
  return cents;
}

// A report of the report window opened after processing: the opening timed.
Result report(const Month&, const std::string& entry, const std::function<bool(Session&, std::string&)>& check) {
  Result r;
  Session s;
  processInventory(s);
  r.seconds = timed([&] { s.menu(entry); });
  r.ok = s.shown() == "qor15" && check(s, r.note);
  return r;
}

}  // namespace

Result inventoryDetailTablePrinted(const Month& month) {
  Result r;
  Session s;
  processInventory(s);
  s.menu("cd641");
  r.seconds = print(s, "qor14.dy3");
  // The table runs to the catalogue's last item.
  r.ok = s.printer.jobs().size() == 1 && printed(s, month.itemCodes.back());
  r.note = pagesNote(s);
  return r;
}

// A summary whose one amount box must show the expected total.
Result reportAmount(const Month& month, const std::string& entry, const std::string& box, const std::string& label,
                    long long expected) {
  return report(month, entry, [&](Session& s, std::string& note) {
    const long long shown = s.cents(box);
    note = label + " " + compared(shown, expected);
    return shown == expected;
  });
}

Result categorySummary(const Month& month) {
  // No categories: one row of the whole catalogue, opening 100 at 1,000 an item.
  const long long opening = static_cast<long long>(month.itemCodes.size()) * 100000;
  return reportAmount(month, "cd642", "qor15.bq3(1)", "opening", opening);
}

Result monthSales(const Month& month) { return reportAmount(month, "cd643", "qor15.lq12", "sales", documentAmount(month, 4)); }

Result monthIssues(const Month& month) {
  // No issuing departments: the one row of all issues, the month's requisitions at
  // their requisition prices.
  const long long issued = documentAmount(month, 6);
  return report(month, "cd647", [&](Session& s, std::string& note) {
    const std::string title = s.user.caption("qor15.Lq21");
    const long long shown = s.cents("qor15.lq12"), cost = s.cents("qor15.lq13");
    note = title + ", issued " + compared(shown, issued) + ", cost " + std::to_string(cost) + " cents";
    return title == "本月领用汇总表" && issued > 0 && shown == issued && cost > 0;
  });
}

namespace {

// A detail list whose first list is shown on opening, its amount total against the
// month's lines of one type (receipts: dq19, the amount; sales: dq12, the takings).
Result listTotal(const Month& month, const std::string& entry, int type, const std::string& total) {
  const long long expected = documentAmount(month, type);
  return report(month, entry, [&](Session& s, std::string& note) {
    const long long shown = s.cents(total);
    note = s.user.caption("qor15.dq13") + ", amount " + compared(shown, expected);
    return shown == expected;
  });
}

}  // namespace

Result receiptList(const Month& month) { return listTotal(month, "cd644", 1, "qor15.dq19"); }
Result salesList(const Month& month) { return listTotal(month, "cd645", 4, "qor15.dq12"); }

Result issueList(const Month& month) {
  // No issuing departments: "全部领用", every requisition of the month, one row a line.
  const long long issued = documentAmount(month, 6);
  long long lines = 0;
  for (const DocumentLine& l : month.documentLines) lines += l.type == 6;
  return report(month, "cd648", [&](Session& s, std::string& note) {
    const auto entries = s.user.get<plat::ListBox>("qor15.bk3").items();
    const long long shown = s.cents("qor15.dq12");
    const long long rows = formOf<Qor15>(s, "qor15").nextListRow - 1;
    note = std::to_string(entries.size()) + " lists, " + std::to_string(rows) + " rows of " + std::to_string(lines) +
           ", amount " + compared(shown, issued);
    return entries == std::vector<std::string>{"全部领用"} && lines > 0 && rows == lines && shown == issued &&
           !plat::trim(s.user.caption("qor15.cq2(1)")).empty();
  });
}

namespace {

Result stock(const Month& month, bool printIt) {
  Result r;
  Session s;
  processInventory(s);
  s.menu("cd646");
  const std::string code = month.itemCodes.at(static_cast<size_t>(busiestItem(month) - 1));
  const int entry = entryOf(s.user, "qor15.bk4", code);
  if (!printIt) {
    r.seconds = timed([&] { s.user.pick("qor15.bk4", entry); });
    const std::string shown = plat::trim(s.user.caption("qor15.eq3"));
    r.ok = shown == code;
    r.note = "item " + shown + " of " + code;
    return r;
  }
  s.user.pick("qor15.bk4", entry);
  r.seconds = print(s, "qor15.dy4");
  r.ok = s.printer.jobs().size() == 1 && s.pages() >= 1 && printed(s, code);
  r.note = pagesNote(s);
  return r;
}

}  // namespace

Result stockLedger(const Month& month) { return stock(month, false); }
Result stockLedgerPrinted(const Month& month) { return stock(month, true); }

// ---- payroll ----

namespace {

Result wageList(const Month& month, const std::string& entry, size_t expected) {
  Result r;
  Session s;
  computePayroll(s);
  r.seconds = timed([&] { s.menu(entry); });
  const size_t listed = s.user.get<plat::ListBox>("qor10.Li7").items().size();
  r.ok = s.shown() == "qor10" && listed == expected && !month.nodes.empty();
  r.note = std::to_string(listed) + " units listed of " + std::to_string(expected);
  return r;
}

size_t departments(const Month& month) {
  size_t n = 0;
  for (const Node& node : month.nodes) n += node.code.size() == 2;
  return n;
}

// The printing of every unit's table or slips from the level-two or level-three
// window: one job.
Result printAllWages(const Month& month, const std::string& entry, const std::string& button,
                     const std::string& title, size_t atLeast) {
  Result r;
  Session s;
  computePayroll(s);
  s.menu(entry);
  r.seconds = print(s, button);
  // The last department's unit is printed too.
  std::string last;
  for (const Node& node : month.nodes)
    if (node.code.size() == 2) last = node.name;
  r.ok = s.printer.jobs().size() == 1 && s.printer.jobs()[0].title == title && s.pages() >= atLeast &&
         printed(s, "\"" + last + "\"");
  r.note = pagesNote(s);
  return r;
}

}  // namespace

Result wageTable2(const Month& month) { return wageList(month, "cd742", departments(month)); }
Result wageTable3(const Month& month) { return wageList(month, "cd743", departments(month) * 9); }
Result wageTablesPrinted(const Month& month) {
  return printAllWages(month, "cd742", "qor10.dy3", "工资表", departments(month));
}
Result paySlipsPrinted(const Month& month) {
  // One page of slips a team at least.
  return printAllWages(month, "cd743", "qor10.dy4", "工资条", departments(month) * 9);
}

}  // namespace bench
