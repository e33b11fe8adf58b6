// Runs of the whole program in one temporary directory: a test can end a run and
// start the next one on the same data folder, as a user restarts the program.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/module1.h"
#include "shell/qor1.h"
#include "shell/qor2.h"
#include "support/program_runs_test.h"

class ShellTest : public ProgramRunsTest {
 protected:
  // Types the password into the login box and presses Enter; true when the main
  // window is shown then.
  bool login(const std::string& password = "");
  // Starts the books through 起用年月 with the given answer.
  void startBooks(const std::string& answer = "2009.3");
  Qor1& qor1() { return static_cast<Qor1&>(program->app().form("qor1")); }
  Qor2& qor2() { return static_cast<Qor2&>(program->app().form("qor2")); }
};

// A window that stands in for a module window this program does not have yet: it
// records the command code it was activated with and goes back to the main window
// when told.
class StubWindow : public plat::Form {
 public:
  StubWindow(plat::Application& app, Module1& m, const std::string& name);
  std::vector<std::int16_t> activations;

 private:
  Module1& m_;
};
// Registers a stub under each name on the running program.
void registerStubs(Program& p, const std::vector<std::string>& names);

// ---- data files ----
std::string fileBytes(const std::string& storedPath);
long long sizeOf(const std::string& storedPath);
bool exists(const std::string& storedPath);
std::string recordBytes(const std::string& storedPath, int recordLength, int n);
// Writes a record into a file (creating it) through a fresh file table.
void writeRecord(const std::string& storedPath, int recordLength, int n, const std::string& bytes);
template <class R>
R readRecord(const std::string& storedPath, int n) {
  return R::decode(recordBytes(storedPath, R::kLength, n));
}
template <class R>
void putRecord(const std::string& storedPath, int n, const R& r) {
  writeRecord(storedPath, R::kLength, n, r.encode());
}
// The file names in the data folder, sorted.
std::vector<std::string> dataFiles();
// Books of n monthly periods from year/month in every module, written straight into
// the data folder as a run of the program would have left them: every period with
// its month files and non-zero counts (accounts 2, voucher lines 1, one unit, asset
// cards 1 with a category and a department, items 1, document lines 1, one item
// category, structure nodes 1), lbfs with the passwords blank.
void writeBooks(int year, int month, int periods);
// March 2009's chart written whole with the record codecs in place of the one the start
// of the books wrote, each account by its code and name, and its count in lbfs.
void installMarchChart(const std::vector<std::pair<std::string, std::string>>& accounts);
// Year and month of period k (from 1) of books started in year/month.
std::pair<int, int> periodMonth(int year, int month, int k);
std::string monthFile(const std::string& prefix, std::pair<int, int> ym);

// Blank-padded code page 936 bytes.
std::string field(const std::string& utf8, size_t n);
std::string zeros(size_t n);
