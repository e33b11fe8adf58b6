/*
 * Runs the table of windows a user opens most, one at a time, each on its own copy of the books.
 * For every row a fresh Session logs in, enters any module password, and then only the menu
 * command (and with a view, its settling) is timed. After that the shown form and its list are
 * checked against the generated month. openEachWindow posts one copy of the books once through
 * firstPosting, then copies either that posted folder or the unposted books for each window. A
 * failed posting ends the run with that single result.
 */
#include "bench/bench_windows.h"

#include <filesystem>
#include <stdexcept>

#include "accounting/vouchers/qor8.h"
#include "support/temp_dir.h"

namespace bench {

namespace {

// Takes the month's last line's voucher number as the count of vouchers, so the lines are taken to
// end with the highest number.
int vouchers(const Month& m) { return m.lines.back().number; }

// The highest document number among the document lines; 0 when the month has none.
int documents(const Month& m) {
  int n = 0;
  for (const DocumentLine& l : m.documentLines) n = std::max(n, l.number);
  return n;
}

// The detail ledgers' list: the leaves but the journal accounts (日记账 shows those).
int ledgerLeaves(const Month& m) {
  int n = 0;
  for (const Account& a : m.chart) n += a.leaf && !a.journal ? 1 : 0;
  return n;
}

// Level-one accounts are counted as the ones whose code is four characters long.
int levelOne(const Month& m) {
  int n = 0;
  for (const Account& a : m.chart) n += a.code.size() == 4 ? 1 : 0;
  return n;
}

// A list box holds the expected number of entries.
std::function<bool(Session&, const Month&, std::string&)> listed(std::string list, int (*expected)(const Month&)) {
  // The lambda copies the list name and the counting function so it outlives this call; the note
  // reads, say, "qor4.Li1 lists 120 of 120".
  return [list, expected](Session& s, const Month& m, std::string& note) {
    const int n = s.user.get<plat::ListBox>(list).listCount();
    note = list + " lists " + std::to_string(n) + " of " + std::to_string(expected(m));
    return n == expected(m);
  };
}

// Runs as a row's `before` step, ahead of the clock, so the password is not part of the timed
// opening.
void inventoryPassword(Session& s) {
  s.menu("cd614");
  s.user.key("qor14.wb29", plat::kKeyReturn);
}

}  // namespace

const std::vector<WindowOpen>& windowsOpened() {
  // Built once on first call; the rows with `posted` false open on the books as given, unposted.
  static const std::vector<WindowOpen> all = {
      {"voucher window (21)", "cd21", "qor4", true, nullptr, listed("qor4.Li1", vouchers)},
      {"chart of accounts (11)", "cd11", "qor3", true, nullptr,
       [](Session& s, const Month& m, std::string& note) {
         const int n = s.user.get<plat::ListBox>("qor3.Li1").listCount();
         note = "qor3.Li1 lists " + std::to_string(n) + " of " + std::to_string(m.chart.size());
         return n == static_cast<int>(m.chart.size());
       }},
      {"voucher browser (35)", "cd35", "qor8", true, nullptr,
       [](Session& s, const Month& m, std::string& note) {
         // The browser's next free entry less one is taken as the count listed: with 30 vouchers
         // listed it stands at 31.
         const int n = static_cast<Qor8&>(s.program.app().form("qor8")).nextListEntry - 1;
         note = std::to_string(n) + " vouchers listed of " + std::to_string(vouchers(m));
         return n == vouchers(m);
       }},
      {"item catalogue (62)", "cd62", "qor14", false, inventoryPassword,
       [](Session& s, const Month& m, std::string& note) {
         // The catalogue's scroll bar maximum stands for the number of items it can show.
         const int n = s.user.get<plat::ScrollBar>("qor14.gd1").max();
         note = "the catalogue scrolls over " + std::to_string(n) + " of " + std::to_string(m.itemCodes.size());
         return n == static_cast<int>(m.itemCodes.size());
       }},
      {"inventory documents (631)", "cd631", "qor14", false, inventoryPassword, listed("qor14.Li7", documents)},
      {"general ledger (42)", "cd42", "qor5", true, nullptr, listed("qor5.bk", levelOne)},
      {"detail ledger (44)", "cd44", "qor5", true, nullptr, listed("qor5.bk", ledgerLeaves)},
  };
  return all;
}

Result openWindow(const Month& month, const WindowOpen& w, const ViewUnderTest* view) {
  Result r;
  Session s(view ? view->attach : nullptr);
  if (w.before) w.before(s);
  // Settling before the clock keeps the view's start-up work out of the measured time.
  if (view) view->settle();
  r.seconds = timed([&] {
    s.menu(w.entry);
    if (view) view->settle();
  });
  std::string note, shown;
  // Both must hold: the expected form on top (shown() is empty when none is visible) and its list
  // matching the month.
  r.ok = s.shown() == w.form && w.lists(s, month, note);
  // shows runs before `&& r.ok`, so its note is filled even when the model check already failed.
  if (view) r.ok = view->shows(s.program.app().form(w.form), shown) && r.ok;
  r.note = "window " + s.shown() + "; " + note + (shown.empty() ? "" : "; " + shown);
  return r;
}

std::vector<std::pair<std::string, Result>> openEachWindow(const Month& month, const std::string& books,
                                                           const ViewUnderTest* view) {
  namespace fs = std::filesystem;
  TempDir posted;
  fs::copy(books, posted.path(), fs::copy_options::recursive);
  {
    CurrentDir here(posted.path());
    const Result r = firstPosting(month);
    if (!r.ok) return {{"posting the books", r}};
  }
  std::vector<std::pair<std::string, Result>> results;
  for (const WindowOpen& w : windowsOpened()) {
    // A copy per window, so what one window writes to the books never reaches the next.
    TempDir copy;
    fs::copy(w.posted ? posted.path() : books, copy.path(), fs::copy_options::recursive);
    CurrentDir here(copy.path());
    results.emplace_back(w.title, openWindow(month, w, view));
    // Runs whatever the view still has queued after the window's session has ended, before the
    // next copy is opened.
    if (view) view->settle();
  }
  return results;
}

}  // namespace bench
