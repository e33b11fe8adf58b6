// ostrana-bench [--runs N] [--keep DIR] [--only TEXT]: writes full-size and
// half-size books, runs the heavy commands through the windows as a user does
// (headless, with the recording printer), each in a fresh process of its own (this
// program started again) on a fresh copy of the books, and prints a table of times,
// peak memory and the ratios against reference runs made in the same run: reading and
// writing the month's files once (the floor) and, when it is installed, `ledger` on
// the same month. Exits 1 when a command's check fails.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_data.h"
#include "bench/bench_run.h"
#include "bench/bench_windows.h"
#ifdef OSTRANA_BENCH_QT
#include "bench/qt/bench_qt_view.h"
#endif
#include "platform/heap.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace bench;

namespace {

struct Measure {
  bool ok = false;
  double seconds = 0;
  long peakKb = 0;
  std::string note;  // what the check saw
};

// The benchmark's commands: the name in the table, whether it runs on the posted
// books, and the command.
struct Command {
  std::string name;
  bool posted;
  std::function<Result(const Month&)> work;
};

const char* const kFloor = "floor: read and write the month's files";
const char* const kPost = "posting a month (leaving the voucher window)";
const char* const kFirstPost = "first posting of a month (start-up to the main window)";
const char* const kDetailTablePrinted = "inventory 进销存明细表 printed";
const char* const kDetailTablePdf = "inventory 进销存明细表 printed to a PDF (Qt printer)";

Result floorRun(const Month&) { return readWriteMonthFiles(); }

const Command kReportCommands[] = {
    {kFloor, false, floorRun},
    {kFirstPost, false, firstPosting},
    {kPost, true, postMonth},
    {"month-end close", true, closeMonth},
    {"detail ledger of the busiest account", true, busiestDetailLedger},
    {"detail ledger printed (打 印)", true, busiestDetailLedgerPrinted},
    {"detail ledger 打印全部", true, printAllDetailLedgers},
    {"general ledger 打印全部", true, printAllGeneralLedgers},
    {"general ledger of the busiest account", true, busiestGeneralLedger},
    {"general ledger printed (打 印)", true, busiestGeneralLedgerPrinted},
    {"journal (日记账)", true, journal},
    {"comparison table 31", true, levelOneComparison},
    {"comparison table 32", true, detailComparison},
    {"comparison table 33", true, levelThreeComparison},
    {"comparison table 34", true, allComparison},
    {"comparison table 31 printed", true, levelOneComparisonPrinted},
    {"comparison table 32 printed", true, detailComparisonPrinted},
    {"comparison table 33 printed", true, levelThreeComparisonPrinted},
    {"comparison table 34 printed", true, allComparisonPrinted},
    {"balance sheet", true, balanceSheet},
    {"income statement", true, incomeStatement},
    {"voucher browser", true, voucherBrowser},
    {"audit list", true, auditList},
    {"inventory 数据处理", false, inventoryProcessing},
    {"inventory 进销存明细表", false, inventoryDetailTable},
    {kDetailTablePrinted, false, inventoryDetailTablePrinted},
    {"inventory category summary (642)", false, categorySummary},
    {"inventory month sales (643)", false, monthSales},
    {"inventory month issues (647)", false, monthIssues},
    {"inventory receipt list (644)", false, receiptList},
    {"inventory sales list (645)", false, salesList},
    {"inventory issue list (648)", false, issueList},
    {"inventory stock ledger (646)", false, stockLedger},
    {"inventory stock ledger printed", false, stockLedgerPrinted},
    {"payroll 工资计算", false, payrollComputation},
    {"payroll wage table (741)", false, wageTable},
    {"payroll wage table (742)", false, wageTable2},
    {"payroll wage table (743)", false, wageTable3},
    {"payroll wage tables printed (全部打印)", false, wageTablesPrinted},
    {"payroll pay slips printed", false, paySlipsPrinted},
};

// The windows opened headless, and with the Qt view where it is built.
const char* const kHeadless = ", headless";
const char* const kQtView = ", Qt view";

const std::vector<Command>& commands() {
  static const std::vector<Command> all = [] {
    std::vector<Command> v(std::begin(kReportCommands), std::end(kReportCommands));
    for (const WindowOpen& w : windowsOpened()) {
      v.push_back({std::string(w.title) + kHeadless, w.posted,
                   [&w](const Month& m) { return openWindow(m, w, nullptr); }});
#ifdef OSTRANA_BENCH_QT
      v.push_back({std::string(w.title) + kQtView, w.posted,
                   [&w](const Month& m) { return openWindow(m, w, &qtView()); }});
#endif
    }
#ifdef OSTRANA_BENCH_QT
    v.push_back({kDetailTablePdf, false, inventoryDetailTableToPdf});
#endif
    return v;
  }();
  return all;
}

const Command* commandNamed(const std::string& name) {
  for (const Command& c : commands())
    if (name == c.name) return &c;
  return nullptr;
}

// The child's side: the month made again from its size, the command run in the
// current directory, "ok seconds note" written to the descriptor.
int childMain(const std::string& name, const std::string& size, int fd) {
  std::string out;
  try {
    const Command* c = commandNamed(name);
    if (!c) throw std::runtime_error("no command " + name);
    const Month month = makeMonth(size == "full" ? fullSize() : halfSize());
    const Result r = c->work(month);
    char b[64];
    std::snprintf(b, sizeof b, "%d %.6f ", r.ok ? 1 : 0, r.seconds);
    out = b + r.note;
  } catch (const std::exception& e) {
    out = std::string("0 0 ") + e.what();
  }
  for (size_t done = 0; done < out.size();) {
    const ssize_t w = write(fd, out.data() + done, out.size() - done);
    if (w <= 0) return 1;
    done += static_cast<size_t>(w);
  }
  return 0;
}

// Runs a command in a fresh process of this program, in a fresh copy of `books`,
// and returns what it measured and reported; peak memory is the child's maximum
// resident size. A fresh process, not a fork: a fork would carry the parent's heap
// (both months) and pay for copying its pages as the command writes them.
Measure inChild(const fs::path& books, const fs::path& scratch, const Command& command, const char* size) {
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  fs::copy(books, scratch, fs::copy_options::recursive);
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe");
  const std::string fd = std::to_string(fds[1]);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    close(fds[0]);
    if (chdir(scratch.c_str()) != 0) _exit(127);
    const char* args[] = {"ostrana-bench", "--child", command.name.c_str(), size, fd.c_str(), nullptr};
    execv("/proc/self/exe", const_cast<char* const*>(args));
    _exit(127);
  }
  close(fds[1]);
  std::string got;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  struct rusage ru {};
  wait4(pid, &status, 0, &ru);
  Measure m;
  m.peakKb = ru.ru_maxrss;
  std::istringstream in(got);
  int ok = 0;
  in >> ok >> m.seconds;
  std::getline(in, m.note);
  if (!m.note.empty() && m.note[0] == ' ') m.note.erase(0, 1);
  m.ok = ok == 1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!WIFEXITED(status)) m.note = "the process died";
  return m;
}

// A program run outside: its wall time, output discarded.
Measure external(const std::vector<std::string>& argv, const fs::path& dir) {
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    FILE* null = std::fopen("/dev/null", "w");
    if (null) {
      dup2(fileno(null), 1);
      dup2(fileno(null), 2);
    }
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  struct rusage ru {};
  wait4(pid, &status, 0, &ru);
  Measure m;
  m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  m.peakKb = ru.ru_maxrss;
  m.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return m;
}

bool haveLedger() { return std::system("command -v ledger >/dev/null 2>&1") == 0; }

// The better of two measures: the shorter time, the higher peak.
void keepBest(Measure& b, const Measure& m) {
  if (!m.ok) {
    b = m;
    return;
  }
  if (m.seconds < b.seconds) b.seconds = m.seconds;
  if (m.peakKb > b.peakKb) b.peakKb = m.peakKb;
}

// Full and half size run in turn, so that both meet the same load of a shared
// machine, and the best of each is kept. A command that takes long is run once. A
// short one (under kShort at full size after the given runs) is run kShortFactor
// times as often, one of a few milliseconds (under kVeryShort) kVeryShortFactor
// times: there the spread of single runs is as large as the command, and the best
// of many is what it costs.
constexpr double kShort = 0.05, kVeryShort = 0.01;
// A window opened with the Qt view stands whole within this time at full size.
constexpr double kWindowSeconds = 0.2;
constexpr int kShortFactor = 4, kVeryShortFactor = 8;

void bestPair(int runs, Measure& full, Measure& half, const std::function<Measure(int)>& one) {
  full = one(0);
  half = one(1);
  int total = runs;
  for (int i = 1; i < total && full.ok && half.ok && full.seconds < 5; ++i) {
    keepBest(full, one(0));
    keepBest(half, one(1));
    if (i == runs - 1 && full.seconds < kShort)
      total = runs * (full.seconds < kVeryShort ? kVeryShortFactor : kShortFactor);
  }
}

struct Row {
  std::string command;
  Measure full, half;
  bool reference = false;  // a yardstick, not a command of the program
};

std::string fmt(const char* f, double v) {
  char b[64];
  std::snprintf(b, sizeof b, f, v);
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--child") {
    plat::keepFileBuffersOnTheHeap();  // as the program does at its start
    return childMain(argv[2], argv[3], std::atoi(argv[4]));
  }
  int runs = 3;
  std::string keep, only;  // only: the commands whose name holds this text
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
    else if (a == "--keep" && i + 1 < argc) keep = argv[++i];
    else if (a == "--only" && i + 1 < argc) only = argv[++i];
    else {
      std::cerr << "usage: ostrana-bench [--runs N] [--keep DIR] [--only TEXT]\n";
      return 2;
    }
  }
  std::unique_ptr<TempDir> temp;
  fs::path root;
  if (keep.empty()) {
    temp = std::make_unique<TempDir>("ostrana-bench-");
    root = temp->path();
  } else {
    root = fs::absolute(keep);
    fs::create_directories(root);
  }
  const bool ledger = haveLedger();
  std::cout << "ostrana-bench: " << std::thread::hardware_concurrency() << " cores"
            << (ledger ? "" : "; ledger is not installed, its references are left out") << "\n";

  struct Books {
    Size size;
    Month month;
    fs::path unposted, posted, scratch, journal;
  };
  Books books[2];
  books[0].size = fullSize();
  books[1].size = halfSize();
  const char* names[2] = {"full", "half"};
  for (int k = 0; k < 2; ++k) {
    Books& b = books[k];
    b.month = makeMonth(b.size);
    b.unposted = root / names[k] / "unposted";
    b.posted = root / names[k] / "posted";
    b.scratch = root / names[k] / "scratch";
    b.journal = root / names[k] / "month.ledger";
    fs::create_directories(b.unposted);
    {
      CurrentDir here(b.unposted.string());
      writeBooks(b.month);
    }
    std::ofstream(b.journal, std::ios::binary) << ledgerJournal(b.month);
    // The posted books: the unposted ones after the start-up has posted them.
    Measure m = inChild(b.unposted, b.posted, *commandNamed(kFirstPost), names[k]);
    if (!m.ok) {
      std::cerr << "ostrana-bench: posting the " << names[k] << " month failed: " << m.note << "\n";
      return 1;
    }
  }

  // --only: the commands whose name holds the text, and the headless reference of a
  // window opened with the Qt view.
  auto wanted = [&](const std::string& name) {
    auto holds = [&](const std::string& n) { return only.empty() || n.find(only) != std::string::npos; };
    const size_t at = name.rfind(kHeadless);
    return holds(name) || (at != std::string::npos && holds(name.substr(0, at) + kQtView));
  };
  std::vector<Row> rows;
  bool allOk = true;
  auto run = [&](const Command& c, bool reference) {
    if (!reference && !wanted(c.name)) return;
    Row row{c.name, {}, {}, reference};
    bestPair(runs, row.full, row.half, [&](int k) {
      Books& b = books[k];
      return inChild(c.posted ? b.posted : b.unposted, b.scratch, c, names[k]);
    });
    allOk = allOk && row.full.ok && row.half.ok;
    rows.push_back(row);
    std::cout << "  " << c.name << ": " << fmt("%.3f s", row.full.seconds) << (row.full.ok ? "" : "  FAILED: ")
              << (row.full.ok ? "" : row.full.note) << (row.half.ok ? "" : "  half FAILED: ")
              << (row.half.ok ? "" : row.half.note) << std::endl;
  };
  auto runLedger = [&](const std::string& name, const std::string& report) {
    Row row{name, {}, {}, true};
    bestPair(runs, row.full, row.half, [&](int k) {
      return external({"ledger", "-f", books[k].journal.string(), report}, books[k].scratch);
    });
    rows.push_back(row);
  };

  // References, then the commands.
  run(*commandNamed(kFloor), true);
  if (ledger) {
    runLedger("ledger bal", "bal");
    runLedger("ledger reg", "reg");
  }
  for (const Command& c : commands())
    if (c.name != kFloor) run(c, false);

  // The table.
  std::map<std::string, const Row*> byName;
  for (const Row& r : rows) byName[r.command] = &r;
  std::cout << "\n| command | size | time (s) | peak memory (MiB) | full / half |\n|---|---|---|---|---|\n";
  for (const Row& r : rows) {
    std::cout << "| " << r.command << " | full | " << fmt("%.3f", r.full.seconds) << " | "
              << fmt("%.0f", r.full.peakKb / 1024.0) << " | "
              << (r.half.seconds > 0 ? fmt("%.2f", r.full.seconds / r.half.seconds) : "-") << " |\n";
    std::cout << "| | half | " << fmt("%.3f", r.half.seconds) << " | " << fmt("%.0f", r.half.peakKb / 1024.0)
              << " | |\n";
  }
  auto t = [&](const std::string& name) { return byName.count(name) ? byName[name]->full.seconds : 0.0; };
  auto has = [&](std::initializer_list<const char*> names) {
    for (const char* n : names)
      if (t(n) <= 0) return false;
    return true;
  };
  // A bound of 0: a ratio shown for reference, with nothing to stay within.
  struct Bound {
    std::string what;
    double ratio, bound;
    bool known;
  };
  const char* kClose = "month-end close";
  const char* kPrintAll = "detail ledger 打印全部";
  const double post = t(kPost);
  std::vector<Bound> bounds = {
      {"posting / floor", post / t(kFloor), 3.0, has({kPost, kFloor})},
      {"posting / ledger bal", post / t("ledger bal"), 0.1, has({kPost, "ledger bal"})},
      {"close / posting", t(kClose) / post, 2.0, has({kClose, kPost})},
      {"detail ledger 打印全部 / ledger reg", t(kPrintAll) / t("ledger reg"), 1.0, has({kPrintAll, "ledger reg"})},
  };
  for (const Row& r : rows)
    if (r.half.seconds > 0 && !r.reference) bounds.push_back({r.command + ": full / half", r.full.seconds / r.half.seconds, 2.3, true});
  // A window opened with the Qt view stands whole within a fifth of a second at full
  // size; beside it, for reference, its time over the same window opened headless.
  // The same table printed into a PDF with the Qt printer, against the recording
  // printer that only keeps the pages: the share of the rendering, for reference.
  bounds.push_back({std::string(kDetailTablePdf) + " / recorded", t(kDetailTablePdf) / t(kDetailTablePrinted), 0,
                    has({kDetailTablePdf, kDetailTablePrinted})});
  for (const WindowOpen& w : windowsOpened()) {
    const std::string qt = std::string(w.title) + kQtView, headless = std::string(w.title) + kHeadless;
    if (!byName.count(qt)) continue;
    bounds.push_back({qt + ": full (s)", t(qt), kWindowSeconds, has({qt.c_str()})});
    bounds.push_back({std::string(w.title) + ": Qt view / headless", t(qt) / t(headless), 0,
                      has({qt.c_str(), headless.c_str()})});
  }
  std::cout << "\n| ratio | value | bound | |\n|---|---|---|---|\n";
  int over = 0;
  for (const Bound& b : bounds) {
    if (!b.known) {
      std::cout << "| " << b.what << " | - | " << (b.bound > 0 ? fmt("%.2f", b.bound) : "-") << " | not measured |\n";
      continue;
    }
    if (b.bound <= 0) {
      std::cout << "| " << b.what << " | " << fmt("%.3f", b.ratio) << " | - | reference |\n";
      continue;
    }
    const bool within = b.ratio <= b.bound;
    if (!within) ++over;
    std::cout << "| " << b.what << " | " << fmt("%.3f", b.ratio) << " | " << fmt("%.2f", b.bound) << " | "
              << (within ? "within" : "OVER") << " |\n";
  }
  std::cout << "\n" << (allOk ? "every check passed" : "a check FAILED") << "; " << over
            << " ratio(s) over their bound\n";
  return allOk ? 0 : 1;
}
