/*
 * Implements the AssetsTest helpers that drive the fixed-asset screen qor11 through the main menu
 * as a user would. It also provides free functions that read and write the data files record by
 * record. Screen helpers check the shown form and the focused control after each step with ASSERT,
 * and a failed ASSERT returns from the helper with the failure recorded. installAssets writes a
 * month's asset file and its gzfy period directly, between runs. The byte helpers build the
 * expected bytes that tests compare with stored records.
 */
#include "assets_fixture.h"

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include "common/helpers.h"
#include "platform/files.h"
#include "platform/text.h"

// Menu entry cd513 must open qor11, and the password goes into wb29; an empty password types
// nothing and only presses Enter. Acceptance is checked both by the return to qor2 and by
// assetPasswordAccepted being -1.
void AssetsTest::unlock(const std::string& password) {
  menu("cd513");
  ASSERT_EQ(shown(), "qor11");
  if (!password.empty()) user->type("qor11.wb29", password);
  user->key("qor11.wb29", plat::kKeyReturn);
  ASSERT_EQ(shown(), "qor2");
  ASSERT_EQ(state().assetPasswordAccepted, -1);
}

void AssetsTest::typeHere(const std::string& text) {
  const std::string ref = focused();
  ASSERT_FALSE(ref.empty()) << "nothing has the focus";
  user->type(ref, text);
}

void AssetsTest::enterHere() {
  const std::string ref = focused();
  ASSERT_FALSE(ref.empty()) << "nothing has the focus";
  user->key(ref, plat::kKeyReturn);
}

void AssetsTest::clearBox(const std::string& ref) {
  auto& box = user->get<plat::TextBox>(ref);
  user->focus(ref);
  // Selecting from 0 over the whole length in plat::len units lets a single Backspace erase the
  // full text, the way a user empties a box.
  box.setSelStart(0);
  box.setSelLength(static_cast<int>(plat::len(box.text())));
  user->key(ref, plat::kKeyBack);
}

std::vector<std::string> AssetsTest::trimmedItems(const std::string& ref) {
  std::vector<std::string> v;
  for (const std::string& s : items(ref)) v.push_back(plat::rtrim(s));
  return v;
}

void AssetsTest::enter(const std::string& ref, const std::string& text) {
  if (!text.empty()) user->type(ref, text);
  user->key(ref, plat::kKeyReturn);
}

void AssetsTest::addEntries(const std::string& menuEntry, const std::vector<Entry>& entries) {
  menu(menuEntry);
  ASSERT_EQ(shown(), "qor11");
  for (const Entry& e : entries) {
    // Each code is followed by Enter, which must move the focus to Te2 before the name is typed; a
    // failed check ends the loop.
    enter("qor11.Te1", std::to_string(e.code));
    ASSERT_EQ(focused(), "qor11.Te2");
    enter("qor11.Te2", e.name);
  }
  user->click("qor11.am1");
  ASSERT_EQ(shown(), "qor2");
}

void AssetsTest::fillCard(const CardInput& c) {
  ASSERT_EQ(focused(), "qor11.Tx1");
  typeHere(c.code);
  enterHere();
  typeHere(c.name);
  enterHere();
  typeHere(c.model);
  enterHere();
  // Li2 shows only when categories exist. A negative pick presses Enter, which takes the entry the
  // list shows.
  if (user->get<plat::ListBox>("qor11.Li2").isShowing()) {
    ASSERT_EQ(focused(), "qor11.Li2");
    if (c.category >= 0) user->pick("qor11.Li2", c.category);
    else enterHere();
  }
  ASSERT_EQ(focused(), "qor11.Tx6");
  typeHere(c.unit);
  enterHere();
  typeHere(c.quantity);
  enterHere();
  ASSERT_EQ(focused(), "qor11.Tx8");
  typeHere(c.acquired);
  enterHere();
  // Enter on a date can leave the focus in its box, so the helper moves it on itself.
  if (focused() == "qor11.Tx8") user->focus("qor11.Tx9");
  typeHere(c.started);
  enterHere();
  if (focused() == "qor11.Tx9") user->focus("qor11.Tx10");
  typeHere(c.value);
  enterHere();
  ASSERT_EQ(focused(), "qor11.Li3");
  if (c.method >= 0) user->pick("qor11.Li3", c.method);
  else enterHere();
  ASSERT_EQ(focused(), "qor11.Tx12");
  typeHere(c.life);
  enterHere();
  typeHere(c.rate);
  enterHere();
  // Li4 only takes the focus when departments exist; without any, Enter goes straight to Li5.
  if (focused() == "qor11.Li4") {
    if (c.department >= 0) user->pick("qor11.Li4", c.department);
    else enterHere();
  }
  ASSERT_EQ(focused(), "qor11.Li5");
  if (c.status >= 0) user->pick("qor11.Li5", c.status);
  else enterHere();
  ASSERT_EQ(focused(), "qor11.Tx16");
  typeHere(c.remarks);
  enterHere();
}

void AssetsTest::addCards(const std::vector<CardInput>& cards) {
  menu("cd52");
  ASSERT_EQ(shown(), "qor11");
  for (const CardInput& c : cards) {
    fillCard(c);
    ASSERT_EQ(focused(), "qor11.an1");
    enterHere();
    // An empty bq2 means the card was accepted; on failure the message names the card's code.
    ASSERT_EQ(caption("qor11.bq2"), "") << c.code;
  }
  user->click("qor11.an3");
  ASSERT_EQ(shown(), "qor2");
}

void AssetsTest::installAssets(const std::vector<GzcRecord>& cards, const std::vector<Entry>& categories,
                               const std::vector<Entry>& departments, int year, int month,
                               int period) {
  const std::string path = periodFileName("GZC", year, month);
  plat::deleteFile(path);
  // Record i carries card i and entry i of each table, so m is the longest list. For example, 3
  // cards and 5 categories give 5 records, and records 4 and 5 hold all-zero cards with
  // categories.
  const size_t m = std::max({cards.size(), categories.size(), departments.size()});
  for (size_t i = 0; i < m; ++i) {
    GzcRecord r = i < cards.size() ? cards[i] : GzcRecord::decode(zeros(GzcRecord::kLength));
    if (i < categories.size()) {
      r.categoryEntryCode = static_cast<std::int16_t>(categories[i].code);
      r.categoryEntryName = categories[i].name;
    }
    if (i < departments.size()) {
      r.departmentEntryCode = static_cast<std::int16_t>(departments[i].code);
      r.departmentEntryName = departments[i].name;
    }
    putRecord(path, static_cast<int>(i + 1), r);
  }
  // With nothing to write, opening with record length 1 and empty bytes still creates the file.
  if (m == 0) writeRecord(path, 1, 1, "");
  GzfyRecord g = readRecord<GzfyRecord>(kGzfy, period);
  g.periodYear = static_cast<std::int16_t>(year);
  g.periodMonth = static_cast<std::int16_t>(month);
  // Each next-record counter is the count plus one, so an empty list stores 1.
  g.nextAssetRecord = static_cast<std::int16_t>(cards.size() + 1);
  g.nextCategoryRecord = static_cast<std::int16_t>(categories.size() + 1);
  g.nextDepartmentRecord = static_cast<std::int16_t>(departments.size() + 1);
  putRecord(kGzfy, period, g);
  GzfyRecord first = readRecord<GzfyRecord>(kGzfy, 1);
  // Record 1 holds latestPeriod and the password; latestPeriod is only raised, never lowered.
  if (first.latestPeriod < period) first.latestPeriod = static_cast<std::int16_t>(period);
  first.setText(first.password, "");
  putRecord(kGzfy, 1, first);
}

std::vector<std::string> AssetsTest::rowLabels() {
  std::vector<std::string> v;
  for (int r = 1; r <= 18; ++r) v.push_back(caption("qor11.wg" + std::to_string(r)));
  return v;
}

std::vector<std::string> AssetsTest::column(int wb) {
  std::vector<std::string> v;
  for (int r = 1; r <= 18; ++r) v.push_back(caption("qor11.wb" + std::to_string(wb) + "(" + std::to_string(r) + ")"));
  return v;
}

GzcRecord card(const std::string& code, const std::string& name, double value, const std::string& started,
               int method, int life, double rate, int status, int category, int department) {
  // Starts from an all-zero record; an unparsable date stores 0.
  GzcRecord r = GzcRecord::decode(zeros(GzcRecord::kLength));
  r.assetCode = code;
  r.assetName = name;
  r.model = "M-" + code;
  r.unit = "台";
  r.quantity = 1;
  r.startDate = plat::parseDate(started).value_or(0);
  r.originalValue = value;
  r.depreciationMethod = static_cast<std::int16_t>(method);
  r.usefulLifeYears = static_cast<std::int16_t>(life);
  r.salvageRate = rate;
  r.usageStatus = static_cast<std::int16_t>(status);
  r.categoryCode = static_cast<std::int16_t>(category);
  r.departmentCode = static_cast<std::int16_t>(department);
  return r;
}

// ---- data files ----

std::string fileBytes(const std::string& storedPath) {
  // A missing or empty file gives "". Otherwise the whole file is read as record 1 of length n.
  const long long n = plat::fileSize(storedPath);
  if (n <= 0) return "";
  plat::FileTable t;
  t.open(99, storedPath, static_cast<int>(n));
  return t.read(99, 1);
}

std::string recordBytes(const std::string& storedPath, int recordLength, int n) {
  // A missing file yields a zero record of recordLength bytes, and no file is created.
  if (!plat::fileExists(storedPath)) return std::string(static_cast<size_t>(recordLength), '\0');
  plat::FileTable t;
  t.open(99, storedPath, recordLength);
  return t.read(99, n);
}

void writeRecord(const std::string& storedPath, int recordLength, int n, const std::string& bytes) {
  plat::FileTable t;
  t.open(99, storedPath, recordLength);
  // Empty bytes only open the file, which can create it without writing a record.
  if (!bytes.empty()) t.write(99, n, bytes);
}

long long sizeOf(const std::string& storedPath) { return plat::fileSize(storedPath); }

std::vector<std::string> dataFiles() { return plat::listFolder("财务数据库"); }

std::string field(const std::string& utf8, size_t n) { return plat::toField(utf8, n); }

std::string zeros(size_t n) { return std::string(n, '\0'); }

std::string int16Bytes(int v) {
  // Narrowing to int16 wraps out-of-range values, and the low byte comes first. For example, 7
  // gives 07 00 and -1 gives FF FF.
  const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
  return std::string{static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}

std::string doubleBytes(double v) {
  std::string s(8, '\0');
  // Copies the 8 bytes in the machine's own byte order, matching how the records store doubles.
  std::memcpy(s.data(), &v, 8);
  return s;
}
