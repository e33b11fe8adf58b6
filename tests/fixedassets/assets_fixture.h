// Runs of the whole program for the fixed-asset window: books started through the
// program's own 起用年月, asset files written with the record codecs where a test
// needs cards of its own, and qor11 driven through the main menu as a user does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/module1.h"
#include "data/records.h"
#include "fixedassets/qor11.h"
#include "platform/text.h"
#include "support/program_runs_test.h"

inline const std::string kGzfy = "财务数据库\\gzfy";
inline const std::string kGzc3 = "财务数据库\\GZC2009.3";
inline const std::string kGzc4 = "财务数据库\\GZC2009.4";

// A card as a user types it into the card frame; -1 in a pick = not picked.
struct CardInput {
  std::string code{}, name{}, model{};
  int category = -1;  // entry of Li2
  std::string unit{};
  std::string quantity{}, acquired{}, started{}, value{};
  int method = -1;  // entry of Li3
  std::string life{}, rate{};
  int department = -1;  // entry of Li4
  int status = -1;      // entry of Li5
  std::string remarks{};
};

// A table entry: code and name.
struct Entry {
  int code;
  std::string name;
};

class AssetsTest : public ProgramRunsTest {
 protected:
  // 管理员密码 with the password and Enter.
  void unlock(const std::string& password = "");
  // run() and unlock().
  void runUnlocked() {
    run();
    unlock();
  }
  std::string focused() const { return user->focusedRef(); }

  // Types into the control that has the focus.
  void typeHere(const std::string& text);
  void enterHere();
  // Empties a box as a user does: everything selected, then Backspace.
  void clearBox(const std::string& ref);
  // Types into a box and presses Enter there.
  void enter(const std::string& ref, const std::string& text);

  // 511 / 512: entries added one after the other; the screen is left again.
  void addEntries(const std::string& menuEntry, const std::vector<Entry>& entries);
  // 52: the cards typed with Enter from field to field and saved; the screen is left.
  void addCards(const std::vector<CardInput>& cards);
  // Fills the card frame under 52 (focus in Tx1) through to 保 存 without clicking it.
  void fillCard(const CardInput& c);

  // Writes the asset file of a month (March 2009) and its gzfy period (1) with these
  // cards and tables, between runs; the period becomes the latest when it is later
  // than the latest one, and the password stays blank.
  void installAssets(const std::vector<GzcRecord>& cards, const std::vector<Entry>& categories = {},
                     const std::vector<Entry>& departments = {}, int year = 2009, int month = 3,
                     int period = 1);

  Qor11& qor11() { return static_cast<Qor11&>(app().form("qor11")); }
  std::vector<std::string> items(const std::string& ref) { return user->get<plat::ListBox>(ref).items(); }
  // The entries with their trailing blanks removed.
  std::vector<std::string> trimmedItems(const std::string& ref);
  std::string caption(const std::string& ref) { return user->caption(ref); }
  std::string text(const std::string& ref) { return user->text(ref); }
  // The 18 row labels and one cell column (wb2 ... wb12) of the table frame.
  std::vector<std::string> rowLabels();
  std::vector<std::string> column(int wb);
};

// A card record: start date "yyyy-mm-dd", method 1 to 3, life in years, status 1 to 3.
GzcRecord card(const std::string& code, const std::string& name, double value, const std::string& started,
               int method, int life, double rate = 0, int status = 1, int category = 0, int department = 0);

// ---- data files ----
std::string fileBytes(const std::string& storedPath);
std::string recordBytes(const std::string& storedPath, int recordLength, int n);
void writeRecord(const std::string& storedPath, int recordLength, int n, const std::string& bytes);
template <class R>
R readRecord(const std::string& storedPath, int n) {
  return R::decode(recordBytes(storedPath, R::kLength, n));
}
template <class R>
void putRecord(const std::string& storedPath, int n, const R& r) {
  writeRecord(storedPath, R::kLength, n, r.encode());
}
long long sizeOf(const std::string& storedPath);
std::vector<std::string> dataFiles();
// Blank-padded code page 936 bytes, and zero bytes.
std::string field(const std::string& utf8, size_t n);
std::string zeros(size_t n);
std::string int16Bytes(int v);
std::string doubleBytes(double v);
