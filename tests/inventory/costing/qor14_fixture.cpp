/*
 * Builds and inspects the inventory month's files for the tests. writeMonth fills lpfs records 1
 * and 2 and the month's CHM, CHD and CHB files through one plat::FileTable between runs, then
 * closes them all. unlock walks the inventory password prompt, and records, blankAfter and bytes
 * read files back for the checks. Every item code goes through code8, so written records and later
 * lookups agree on the right-aligned form.
 */
#include "qor14_fixture.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "common/helpers.h"
#include "inventory/catalogue/qor14.h"
#include "platform/files.h"
#include "platform/text.h"

// Pads on the left to 8 characters: "5" becomes seven spaces then "5", so "       2" sorts before
// "      10" as text.
std::string InventoryTest::code8(const std::string& code) {
  return plat::spaces(8 - code.size()) + code;
}

std::string InventoryTest::path(const std::string& prefix, int year, int month) {
  return periodFileName(prefix, year, month);
}

// Menu cd614 must show qor14; with an empty password only Enter is pressed, and success means qor2
// is back with the accepted flag at -1.
void InventoryTest::unlock(const std::string& password) {
  menu("cd614");
  ASSERT_EQ(shown(), "qor14");
  if (!password.empty()) user->type("qor14.wb29", password);
  user->key("qor14.wb29", plat::kKeyReturn);
  ASSERT_EQ(shown(), "qor2");
  ASSERT_EQ(state().inventoryPasswordAccepted, -1);
}

void InventoryTest::writeMonth(int year, int month, const std::vector<ItemSpec>& items,
                               const std::vector<LineSpec>& lines, const std::vector<ListSpec>& lists,
                               int categories, int issuing, int selling) {
  plat::FileTable t;
  t.open(1, kLpfs, LpfsRecord::kLength);
  // Reads the existing record and changes only these fields, so the rest of what the started books
  // wrote stays.
  LpfsRecord p1 = t.get<LpfsRecord>(1, 1);
  p1.periodYear = static_cast<std::int16_t>(year);
  p1.periodMonth = static_cast<std::int16_t>(month);
  p1.setText(p1.password, "");
  // Next-record numbers are one past the records written: 3 items give 4.
  p1.nextItemRecord = static_cast<std::int16_t>(items.size() + 1);
  p1.nextLineRecord = static_cast<std::int16_t>(lines.size() + 1);
  p1.latestPeriodOrPending = 1;
  t.put(1, 1, p1);
  LpfsRecord p2 = t.get<LpfsRecord>(1, 2);
  // In record 2 this field is the pending flag; the processing tests expect it cleared from -1 to
  // 0.
  p2.latestPeriodOrPending = -1;
  t.put(1, 2, p2);

  std::vector<std::pair<std::string, int>> order;
  for (size_t i = 0; i < items.size(); ++i) order.push_back({code8(items[i].code), static_cast<int>(i + 1)});
  // Stable sort on the padded code, so equal codes keep entry order. For items "20", "3", "7" the
  // order is records 2, 3, 1, and records 1 to 3 get links 2, 3, 1.
  std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
  t.open(2, path("CHM", year, month), ChmRecord::kLength);
  for (size_t i = 0; i < items.size(); ++i) {
    ChmRecord r;
    r.setText(r.itemCode, code8(items[i].code));
    r.setText(r.itemName, items[i].name);
    r.setText(r.model, "");
    r.setText(r.openingFromInitDoc, "");
    r.setText(r.unit, "个");
    r.figure(ChmFigure::openingQuantity) = items[i].openingQuantity;
    r.figure(ChmFigure::openingAmount) = items[i].openingAmount;
    r.figure(ChmFigure::countedQuantity) = Qor14::kNoCount;
    r.orderLink = static_cast<std::int16_t>(order[i].second);
    t.put(2, static_cast<long>(i + 1), r);
  }
  t.open(3, path("CHD", year, month), ChdRecord::kLength);
  for (size_t i = 0; i < lines.size(); ++i) {
    const LineSpec& l = lines[i];
    ChdRecord r;
    r.documentType = static_cast<std::int16_t>(l.type);
    r.day = static_cast<std::int16_t>(l.day);
    r.setText(r.documentNumber, plat::spaces(6 - l.number.size()) + l.number);
    r.setText(r.handler, "张三");
    r.departmentNumber = static_cast<std::int16_t>(l.department);
    r.setText(r.itemCode, code8(l.item));
    r.unitPrice = l.price;
    r.quantity = l.quantity;
    r.otherAmount = l.other;
    // Each line first links to its own record number.
    r.codeOrderLink = static_cast<std::int16_t>(i + 1);
    r.setText(r.remark, "");
    t.put(3, static_cast<long>(i + 1), r);
  }
  t.open(4, path("CHB", year, month), ChbRecord::kLength);
  for (size_t i = 0; i < lists.size(); ++i) {
    const ListSpec& s = lists[i];
    ChbRecord r;
    r.categoryNumber = static_cast<std::int16_t>(s.categoryNumber);
    r.setText(r.categoryName, s.categoryName);
    // An empty bound stays empty text rather than eight spaces.
    r.setText(r.firstItemCode, s.first.empty() ? "" : code8(s.first));
    r.setText(r.lastItemCode, s.last.empty() ? "" : code8(s.last));
    r.issuingDeptNumber = static_cast<std::int16_t>(s.issuingNumber);
    r.setText(r.issuingDeptName, s.issuingName);
    r.sellingDeptNumber = static_cast<std::int16_t>(s.sellingNumber);
    r.setText(r.sellingDeptName, s.sellingName);
    // Only the first CHB record carries the three lists' next-record numbers, one past the counts
    // passed in.
    if (i == 0) {
      r.nextCategoryRecord = static_cast<std::int16_t>(categories + 1);
      r.nextIssuingDeptRecord = static_cast<std::int16_t>(issuing + 1);
      r.nextSellingDeptRecord = static_cast<std::int16_t>(selling + 1);
    }
    t.put(4, static_cast<long>(i + 1), r);
  }
  t.closeAll();
}

long InventoryTest::records(const std::string& file, int length) const {
  const long long size = plat::fileSize(file);
  // A trailing partial record is not counted; a negative size gives -1.
  return size < 0 ? -1 : static_cast<long>(size / length);
}

bool InventoryTest::blankAfter(const std::string& file, int length, int counted) const {
  const std::string all = bytes(file);
  const size_t from = static_cast<size_t>(counted) * static_cast<size_t>(length);
  // A file shorter than `counted` records gives false, and one exactly that long gives true.
  return from <= all.size() && all.find_first_not_of('\0', from) == std::string::npos;
}

std::string InventoryTest::bytes(const std::string& file) const {
  std::ifstream in(plat::nativePath(file), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
