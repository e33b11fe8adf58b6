/*
 * Builds a complete set of books on disk for the inventory-report tests and drives the program the
 * way a user would. openMonth runs the program once to start the books at 2009.3 and then ends it.
 * It writes the period files directly with the record codecs: the catalogue, the document lines,
 * the categories and departments, and the lpfs period records. It then runs the program again. The
 * remaining helpers unlock the module and open a menu entry, or read screen rows and printed texts
 * back for the tests' assertions.
 */
#include "reports_fixture.h"

#include <algorithm>
#include <numeric>

#include <gtest/gtest.h>

#include "common/helpers.h"
#include "platform/files.h"
#include "platform/text.h"

namespace inventory_reports {

namespace {
// Right-aligning a code to eight characters pads short codes with leading blanks. Codes therefore
// compare the way they are stored, and shorter codes sort first.
std::string padCode(const std::string& code) { return plat::alignRight(code, 8); }
// Record numbers follow the input order. Record i links to the record that stands i-th in each
// sort order, not to its own rank. For example, with codes B and A, record 1 links to 2 and record
// 2 links to 1.
void writeLines(plat::FileTable& t, int no, const std::string& path, const std::vector<Line>& lines, int month) {
  t.open(no, path, ChdRecord::kLength);
  std::vector<int> codeOrder(lines.size()), dateOrder(lines.size());
  std::iota(codeOrder.begin(), codeOrder.end(), 0);
  std::iota(dateOrder.begin(), dateOrder.end(), 0);
  std::stable_sort(codeOrder.begin(), codeOrder.end(),
                   [&](int a, int b) { return padCode(lines[size_t(a)].code) < padCode(lines[size_t(b)].code); });
  // The date key is month×100+day, where month 0 takes the file's month: day 5 in March gives 305.
  // Ties fall to the padded code, and then to the record number, because the sort is stable.
  std::stable_sort(dateOrder.begin(), dateOrder.end(), [&, month](int a, int b) {
    const Line& x = lines[size_t(a)];
    const Line& y = lines[size_t(b)];
    const int dx = (x.month == 0 ? month : x.month) * 100 + x.day, dy = (y.month == 0 ? month : y.month) * 100 + y.day;
    if (dx != dy) return dx < dy;
    return padCode(x.code) < padCode(y.code);
  });
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    ChdRecord r;
    r.documentType = static_cast<std::int16_t>(l.type);
    r.month = static_cast<std::int16_t>(l.month);
    r.day = static_cast<std::int16_t>(l.day);
    r.setText(r.documentNumber, plat::alignRight(l.number, 6));
    r.setText(r.handler, "");
    r.departmentNumber = static_cast<std::int16_t>(l.department);
    r.setText(r.itemCode, padCode(l.code));
    r.unitPrice = l.price;
    r.quantity = l.quantity;
    r.otherAmount = l.other;
    r.unitCost = l.cost;
    r.vatAmount = l.vat;
    r.codeOrderLink = static_cast<std::int16_t>(codeOrder[i] + 1);
    r.dateOrderLink = static_cast<std::int16_t>(dateOrder[i] + 1);
    r.setText(r.remark, "");
    // Records are 1-based, so line i goes to record i+1.
    t.put(no, static_cast<long>(i + 1), r);
  }

}

}  // namespace

void ReportsTest::openMonth(const std::vector<Item>& items, const std::vector<Line>& lines,
                            const std::vector<Category>& categories,
                            const std::vector<std::pair<int, std::string>>& selling,
                            const std::vector<std::pair<int, std::string>>& issuing,
                            const std::vector<std::pair<ChmFigure, double>>& totals) {
  // The first run starts the books at 2009.3 through the menus. Ending the program afterwards lets
  // the files below be written without the program running.
  run();
  user->input("2009.3");
  user->menu("qor2.cd152");
  user->answer(plat::vbYes);
  user->menu("qor2.cd80");
  endProgram();

  plat::FileTable t;
  t.open(1, periodFileName("CHM", 2009, 3), ChmRecord::kLength);
  std::vector<int> byCode(items.size());
  std::iota(byCode.begin(), byCode.end(), 0);
  std::stable_sort(byCode.begin(), byCode.end(),
                   [&](int a, int b) { return padCode(items[size_t(a)].code) < padCode(items[size_t(b)].code); });
  for (size_t i = 0; i < items.size(); ++i) {
    ChmRecord r;
    r.setText(r.itemCode, padCode(items[i].code));
    r.setText(r.itemName, items[i].name);
    r.setText(r.model, items[i].model);
    r.setText(r.openingFromInitDoc, " ");
    r.setText(r.unit, items[i].unit);
    for (const auto& f : items[i].figures) r.figure(f.first) = f.second;
    r.orderLink = static_cast<std::int16_t>(byCode[i] + 1);
    t.put(1, static_cast<long>(i + 1), r);
  }
  // The totals record always goes right after the last item, even when no totals are given.
  ChmRecord tot;
  for (const auto& f : totals) tot.figure(f.first) = f.second;
  t.put(1, static_cast<long>(items.size() + 1), tot);

  writeLines(t, 2, periodFileName("CHD", 2009, 3), lines, 3);
  t.open(3, periodFileName("CHB", 2009, 3), ChbRecord::kLength);
  // Record 1 must exist because it holds the next-record pointers. Categories need one record past
  // their count. Example: 2 categories, 3 selling and 0 issuing departments give max(3, 3, 0, 1) =
  // 3 records.
  const size_t nb = std::max({categories.size() + 1, selling.size(), issuing.size(), size_t(1)});
  for (size_t i = 1; i <= nb; ++i) {
    // Each record is read first, so any field not set here keeps what the first run wrote.
    ChbRecord b = t.get<ChbRecord>(3, static_cast<long>(i));
    if (i <= categories.size()) {
      const Category& c = categories[i - 1];
      b.categoryNumber = static_cast<std::int16_t>(i);
      b.setText(b.categoryName, c.name);
      b.setText(b.firstItemCode, padCode(c.first));
      b.setText(b.lastItemCode, padCode(c.last));
      b.categoryOpeningEstimatedAmount = c.openingEstimated;
      b.categoryOpeningAmount = c.opening;
      b.categoryReceiptAmount = c.receipts;
      b.categoryIssueCost = c.issueCost;
      b.categoryIssueSettlement = c.issueSettlement;
      b.categoryCountDifferenceAmount = c.countDifference;
      b.categoryEstimatedAmount = c.estimated;
    }
    if (i <= selling.size()) {
      b.sellingDeptNumber = static_cast<std::int16_t>(selling[i - 1].first);
      b.setText(b.sellingDeptName, selling[i - 1].second);
    }
    if (i <= issuing.size()) {
      b.issuingDeptNumber = static_cast<std::int16_t>(issuing[i - 1].first);
      b.setText(b.issuingDeptName, issuing[i - 1].second);
    }
    if (i == 1) {
      // Each pointer names the first free record: its count plus one.
      b.nextCategoryRecord = static_cast<std::int16_t>(categories.size() + 1);
      b.nextSellingDeptRecord = static_cast<std::int16_t>(selling.size() + 1);
      b.nextIssuingDeptRecord = static_cast<std::int16_t>(issuing.size() + 1);
    }
    t.put(3, static_cast<long>(i), b);
  }

  t.open(4, "财务数据库\\lpfs", LpfsRecord::kLength);
  // The module's first period, at the accounting month, as the start gives a module
  // never used before (the exit after 起用年月 deleted its settings file).
  LpfsRecord p = t.get<LpfsRecord>(4, 1);
  p.periodYear = 2009;
  p.periodMonth = 3;
  p.setText(p.password, "");
  // March is period 1 and also the latest period. Record 2 is reset to 0 below.
  p.latestPeriodOrPending = 1;
  p.nextItemRecord = static_cast<std::int16_t>(items.size() + 1);
  p.nextLineRecord = static_cast<std::int16_t>(lines.size() + 1);
  t.put(4, 1, p);
  LpfsRecord p2 = t.get<LpfsRecord>(4, 2);
  p2.latestPeriodOrPending = 0;
  t.put(4, 2, p2);
  for (const FollowingMonth& f : following) {
    // The carries into the following months made the last of them the latest.
    p.latestPeriodOrPending = static_cast<std::int16_t>(std::max<int>(p.latestPeriodOrPending, f.period));
    t.put(4, 1, p);
    // Slot 5 is reopened for each following month's line file.
    writeLines(t, 5, periodFileName("CHD", f.year, f.month), f.lines, f.month);
    LpfsRecord q = t.get<LpfsRecord>(4, f.period);
    q.periodYear = static_cast<std::int16_t>(f.year);
    q.periodMonth = static_cast<std::int16_t>(f.month);
    // A count of zero leaves the pointer at 0 instead of 1.
    q.nextLineRecord = static_cast<std::int16_t>(f.lines.empty() ? 0 : f.lines.size() + 1);
    q.nextItemRecord = static_cast<std::int16_t>(f.items == 0 ? 0 : f.items + 1);
    if (!f.totals.empty()) {
      t.open(6, periodFileName("CHM", f.year, f.month), ChmRecord::kLength);
      ChmRecord r;
      for (const auto& x : f.totals) r.figure(x.first) = x.second;
      t.put(6, f.items + 1, r);
      for (int i = 1; i <= f.items; ++i) {
        ChmRecord item;
        // Single-digit numbers give eight-character codes, the width that padCode produces.
        item.setText(item.itemCode, "    F00" + std::to_string(i));
        t.put(6, i, item);
      }
    }
    t.put(4, f.period, q);
  }
  // All files are closed before the second run so the program reads everything just written.
  t.closeAll();
  run();
  // With a later latest period, the program would otherwise open on that month, so March is chosen
  // explicitly.
  if (!following.empty()) chooseMarch();
}

void ReportsTest::chooseMarch() {
  program->state().inventoryPasswordAccepted = -1;
  user->answer(plat::vbNo);  // 存货明细账是否连续查询打印此后月份？
  user->menu("qor2.cd617");
  // The first list entry must select period 1, which the assertion checks.
  user->pick("qor2.Li2", 0);
  ASSERT_EQ(program->state().inventoryPeriod, 1);
}

// Reads, changes and writes back one lpfs record while the program is stopped.
void ReportsTest::changeLpfs(int r, const std::function<void(LpfsRecord&)>& change) {
  plat::FileTable t;
  t.open(1, "财务数据库\\lpfs", LpfsRecord::kLength);
  LpfsRecord record = t.get<LpfsRecord>(1, r);
  change(record);
  t.put(1, r, record);
}

void ReportsTest::open(int command) {
  program->state().inventoryPasswordAccepted = -1;
  std::string ref = "qor2.cd" + std::to_string(command);
  // Commands 693 and 697 open menu entries whose names are not simply cd plus the number.
  if (command == 693) ref = "qor2.cd643a";
  if (command == 697) ref = "qor2.cd647a";
  user->menu(ref);
}

std::vector<std::string> ReportsTest::entries() { return user->get<plat::ListBox>("qor15.bk3").items(); }

std::vector<std::string> ReportsTest::listRow(int r) {
  std::vector<std::string> v;
  // Captions are control arrays indexed by row, so cq3(2) is column 3 of row 2.
  for (int c = 1; c <= 11; ++c) v.push_back(caption("qor15.cq" + std::to_string(c) + "(" + std::to_string(r) + ")"));
  return v;
}

std::vector<std::string> ReportsTest::categoryRow(int r) {
  std::vector<std::string> v;
  for (int c = 1; c <= 10; ++c) v.push_back(caption("qor15.bq" + std::to_string(c) + "(" + std::to_string(r) + ")"));
  return v;
}

std::vector<std::string> ReportsTest::ledgerRow(int r) {
  std::vector<std::string> v;
  for (int c = 0; c <= 11; ++c) v.push_back(caption("qor15.wq" + std::to_string(c) + "(" + std::to_string(r) + ")"));
  return v;
}

void expectWithinSheets(const plat::RecordingPrinter::Job& job) {
  for (const auto& page : job.pages)
    for (const auto& it : page.items) EXPECT_LE(std::max(it.y1, it.y2), plat::Printer::kPageBottom) << it.text;
}

std::vector<std::string> textsAt(const plat::RecordingPrinter::Page& page, double x) {
  std::vector<std::string> texts;
  for (const auto& it : page.items)
    if (it.kind == plat::RecordingPrinter::Item::Text && it.x1 == x) texts.push_back(plat::trim(it.text));
  return texts;
}

}  // namespace inventory_reports
