/*
 * Builds GX node records for tests, drives the qor7 window as a user would, and reads and writes
 * the stored data files one fixed-length record at a time. Nodes are written straight into the
 * month's GX file before a run, and gxfs's node count and pending flag are set to match. The
 * window helpers type into boxes and press Enter as a user does. The file helpers open each file
 * as table 99 and read or write one record, and readRecord and putRecord decode and encode through
 * them.
 */
#include "qor7_fixture.h"

#include <cstring>

#include <gtest/gtest.h>

#include "common/helpers.h"
#include "platform/files.h"
#include "platform/text.h"

namespace qor7test {

GxRecord node(const std::string& code, const std::string& name) {
  // Starting from an all-zero record leaves every amount at 0 and every field not set below at
  // zero.
  GxRecord r = GxRecord::decode(zeros(GxRecord::kLength));
  r.setText(r.nodeCode, code);
  r.setText(r.nodeName, name);
  r.setText(r.sex, " ");
  r.setText(r.idNumber, "");
  r.setText(r.address, "");
  r.setText(r.phone, "");
  return r;
}

double& amountOf(GxRecord& r, GxAmount kind, int i) { return r.amount(kind, i); }

void setItem(GxRecord& r, int i, double base, double attendance, double coefficient) {
  r.amount(GxAmount::itemBase, i) = base;
  r.amount(GxAmount::itemAttendance, i) = attendance;
  r.amount(GxAmount::itemCoefficient, i) = coefficient;
}

void Qor7Test::unlock(const std::string& password) {
  menu("cd71");
  ASSERT_EQ(shown(), "qor7");
  // Enter is pressed even when nothing is typed, so an empty password tries the window with a
  // blank box.
  if (!password.empty()) user->type("qor7.wb29", password);
  user->key("qor7.wb29", plat::kKeyReturn);
  // An accepted password moves on to qor2 and sets the state flag to -1.
  ASSERT_EQ(shown(), "qor2");
  ASSERT_EQ(state().payrollPasswordAccepted, -1);
}

void Qor7Test::installNodes(const std::vector<GxRecord>& nodes, const std::string& gxPath, int period) {
  {
    plat::FileTable t;
    t.open(99, gxPath, GxRecord::kLength);
    for (size_t i = 0; i < nodes.size(); ++i) {
      const int n = static_cast<int>(i + 1);
      // The stored record is read first so that copyNodePartFrom replaces only the node part and
      // the slot part (the item definitions) stays; nodes[0] lands in record 1.
      GxRecord r = t.get<GxRecord>(99, n);
      r.copyNodePartFrom(nodes[i]);
      t.put(99, n, r);
    }
  }
  GxfsRecord g = readRecord<GxfsRecord>(kGxfs, period);
  // The next free node record is one past the last node, so three nodes give 4.
  g.nextNodeRecord = static_cast<std::int16_t>(nodes.size() + 1);
  putRecord(kGxfs, period, g);
  // Flag 0 marks the computation done; the tests read -1 in this field as pending.
  setPending(0);
}

void Qor7Test::setSlot(int n, std::optional<std::string> name, std::optional<double> value,
                       std::optional<std::string> flag, const std::string& gxPath) {
  // Read, change, write back: any field whose optional is empty keeps its stored value.
  GxRecord r = readRecord<GxRecord>(gxPath, n);
  if (name) r.setText(r.slotName, *name);
  if (value) r.slotValue = *value;
  if (flag) r.setText(r.slotFlag, *flag);
  putRecord(gxPath, n, r);
}

void Qor7Test::setPending(int flag) {
  GxfsRecord g = readRecord<GxfsRecord>(kGxfs, 2);
  g.latestPeriodOrPending = static_cast<std::int16_t>(flag);
  putRecord(kGxfs, 2, g);
}

void Qor7Test::enter(const std::string& ref, const std::string& text) {
  if (!text.empty()) user->type("qor7." + ref, text);
  user->key("qor7." + ref, plat::kKeyReturn);
}

void Qor7Test::replaceText(const std::string& ref, const std::string& text) {
  auto& box = user->get<plat::TextBox>("qor7." + ref);
  user->focus(box);
  box.setSelStart(0);
  // The whole text is selected so that typing replaces it; for empty text, Back deletes the
  // selection.
  box.setSelLength(static_cast<int>(plat::len(box.text())));
  if (text.empty()) user->key(box, plat::kKeyBack);
  else user->input().type(box, text);
}

void Qor7Test::retype(const std::string& ref, const std::string& text, const std::string& then) {
  replaceText(ref, text);
  user->focus("qor7." + then);
}

// ---- data files ----

std::string fileBytes(const std::string& storedPath) {
  const long long n = plat::fileSize(storedPath);
  // A missing or empty file gives an empty string; otherwise the whole file is read as one record
  // of its full length.
  if (n <= 0) return "";
  plat::FileTable t;
  t.open(99, storedPath, static_cast<int>(n));
  return t.read(99, 1);
}

std::string recordBytes(const std::string& storedPath, int recordLength, int n) {
  // A missing file reads as a record of zero bytes, so readRecord decodes a blank record.
  if (!plat::fileExists(storedPath)) return std::string(static_cast<size_t>(recordLength), '\0');
  plat::FileTable t;
  t.open(99, storedPath, recordLength);
  return t.read(99, n);
}

void writeRecord(const std::string& storedPath, int recordLength, int n, const std::string& bytes) {
  plat::FileTable t;
  t.open(99, storedPath, recordLength);
  t.write(99, n, bytes);
}

long long sizeOf(const std::string& storedPath) { return plat::fileSize(storedPath); }

std::string gxRecordBytes(const std::string& path, int n) { return recordBytes(path, GxRecord::kLength, n); }

std::string slotPart(const std::string& path, int n) {
  return gxRecordBytes(path, n).substr(0, GxRecord::kSlotPartLength);
}

std::string nodePart(const std::string& path, int n) {
  return gxRecordBytes(path, n).substr(GxRecord::kSlotPartLength);
}

// The offset is 104 plus 8 times the amount's index, so index 2 gives bytes 120 to 127.
std::string amountBytes(const std::string& path, int n, GxAmount kind, int i) {
  // The amounts follow the personal fields, at byte 104 of the record.
  return gxRecordBytes(path, n).substr(104 + 8 * static_cast<size_t>(gxAmountIndex(kind, i)), 8);
}

std::string field(const std::string& utf8, size_t n) { return plat::toField(utf8, n); }

std::string zeros(size_t n) { return std::string(n, '\0'); }

std::string int16Bytes(int v) {
  // The value is narrowed to 16 bits and written low byte first: -1 gives 0xFF 0xFF, and values
  // outside the int16 range wrap.
  const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
  return std::string{static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}

std::string doubleBytes(double v) {
  std::string s(8, '\0');
  // The double's 8 bytes are copied as they lie in memory.
  std::memcpy(s.data(), &v, 8);
  return s;
}

std::string codeOf(const std::string& path, int n) {
  return plat::trim(readRecord<GxRecord>(path, n).nodeCode);
}

}  // namespace qor7test
