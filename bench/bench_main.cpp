// ostrana-bench [--keep DIR]: writes full-size and half-size books, runs the heavy
// commands through the windows as a user does (headless, with the recording
// printer), each in a process of its own on a fresh copy of the books, and prints
// a table of times, peak memory and the ratios against reference runs made in the
// same run: reading and writing the month's files once (the floor) and, when it is
// installed, `ledger` on the same month. Exits 1 when a command's check fails.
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

// Runs work in a child process in a fresh copy of `books` and returns what it
// measured and reported; peak memory is the child's maximum resident size.
Measure inChild(const fs::path& books, const fs::path& scratch,
                const std::function<Result()>& work) {
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  fs::copy(books, scratch, fs::copy_options::recursive);
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe");
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    close(fds[0]);
    std::string out;
    try {
      fs::current_path(scratch);
      const Result r = work();
      char b[64];
      std::snprintf(b, sizeof b, "%d %.6f ", r.ok ? 1 : 0, r.seconds);
      out = b + r.note;
    } catch (const std::exception& e) {
      out = std::string("0 0 ") + e.what();
    }
    ssize_t w = write(fds[1], out.data(), out.size());
    (void)w;
    _exit(0);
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
  m.ok = ok == 1 && WIFEXITED(status);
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

// The best of a few runs: these machines are shared and noisy. A command that
// takes long is run once.
Measure best(int runs, const std::function<Measure()>& one) {
  Measure b = one();
  for (int i = 1; i < runs && b.ok && b.seconds < 5; ++i) {
    Measure m = one();
    if (!m.ok) return m;
    if (m.seconds < b.seconds) b.seconds = m.seconds;
    if (m.peakKb > b.peakKb) b.peakKb = m.peakKb;
  }
  return b;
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
    // The posted books: the unposted ones after one posting.
    Measure m = inChild(b.unposted, b.posted, [&] { return postMonth(b.month); });
    if (!m.ok) {
      std::cerr << "ostrana-bench: posting the " << names[k] << " month failed: " << m.note << "\n";
      return 1;
    }
  }

  std::vector<Row> rows;
  bool allOk = true;
  auto run = [&](const std::string& name, bool posted, const std::function<Result(const Month&)>& work) {
    if (!only.empty() && name.find(only) == std::string::npos) return;
    Row row{name, {}, {}, false};
    for (int k = 0; k < 2; ++k) {
      Books& b = books[k];
      Measure& m = k == 0 ? row.full : row.half;
      m = best(runs, [&] { return inChild(posted ? b.posted : b.unposted, b.scratch, [&] { return work(b.month); }); });
      if (!m.ok) allOk = false;
    }
    rows.push_back(row);
    std::cout << "  " << name << ": " << fmt("%.3f s", row.full.seconds) << (row.full.ok ? "" : "  FAILED: ")
              << (row.full.ok ? "" : row.full.note) << (row.half.ok ? "" : "  half FAILED: ")
              << (row.half.ok ? "" : row.half.note) << std::endl;
  };
  auto runRef = [&](const std::string& name, const std::function<Measure(Books&)>& one) {
    Row row{name, {}, {}, true};
    for (int k = 0; k < 2; ++k) {
      Books& b = books[k];
      (k == 0 ? row.full : row.half) = best(runs, [&] { return one(b); });
    }
    rows.push_back(row);
  };

  // References.
  runRef("floor: read and write the month's files", [&](Books& b) {
    return inChild(b.unposted, b.scratch, [] { return readWriteMonthFiles(); });
  });
  if (ledger) {
    runRef("ledger bal", [&](Books& b) { return external({"ledger", "-f", b.journal.string(), "bal"}, b.scratch); });
    runRef("ledger reg", [&](Books& b) { return external({"ledger", "-f", b.journal.string(), "reg"}, b.scratch); });
  }

  run("posting a month (leaving the voucher window)", false, postMonth);
  run("month-end close", true, closeMonth);
  run("detail ledger of the busiest account", true, busiestDetailLedger);
  run("detail ledger printed (打 印)", true, busiestDetailLedgerPrinted);
  run("detail ledger 打印全部", true, printAllDetailLedgers);
  run("general ledger 打印全部", true, printAllGeneralLedgers);
  run("voucher browser", true, voucherBrowser);
  run("inventory 数据处理", false, inventoryProcessing);
  run("inventory 进销存明细表", false, inventoryDetailTable);
  run("payroll 工资计算", false, payrollComputation);
  run("payroll wage table (741)", false, wageTable);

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
  struct Bound {
    std::string what;
    double ratio, bound;
    bool known;
  };
  const char* kPost = "posting a month (leaving the voucher window)";
  const char* kFloor = "floor: read and write the month's files";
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
  std::cout << "\n| ratio | value | bound | |\n|---|---|---|---|\n";
  int over = 0;
  for (const Bound& b : bounds) {
    if (!b.known) {
      std::cout << "| " << b.what << " | - | " << fmt("%.2f", b.bound) << " | not measured |\n";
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
