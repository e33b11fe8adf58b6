// The inventory month-end carry (616): the month processed once more, the next
// month's catalogue and list files written whole from the closing figures, the new
// period appended to lpfs, the files reopened on it and the new month processed.
#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <numeric>
#include <vector>

#include "common/helpers.h"
#include "common/month_carry.h"
#include "common/period_files.h"
#include "data/counts.h"
#include "inventory/catalogue/qor14.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {
// The records of a file that may not exist yet: a missing file reads as zero bytes.
template <class R>
R existingRecord(plat::FileTable& f, int fileNo, bool exists, int r) {
  return exists ? f.get<R>(fileNo, r) : R::decode(std::string(R::kLength, '\0'));
}
}  // namespace

void Qor14::carryMonth() {
  if (app().dialogs().msgBox("确实要结转吗？", plat::vbYesNo + plat::vbDefaultButton2,
                             "本月工作结止，账户余额结转并进入下月。") != plat::vbYes) {
    backToMenu();
    return;
  }
  xs1.setCaption("月度结转进行中···");
  xs1.setVisible(true);
  runInventoryProcessing();

  plat::FileTable& f = m_.files;
  const CarriedMonth next = monthAfter(m_.inventoryYear, m_.inventoryMonth);
  const std::string nextChmPath = periodFileName("CHM", next.year, next.month);
  const std::string nextChbPath = periodFileName("CHB", next.year, next.month);
  const bool january = next.month == 1;

  // Fields the carry does not set keep what a next-month file already held; the new
  // files are built in memory and each replaces its path whole.
  const bool chmExists = plat::fileExists(nextChmPath);
  const bool chbExists = plat::fileExists(nextChbPath);
  if (chmExists) f.open(kFileScratch10, nextChmPath, ChmRecord::kLength);
  if (chbExists) f.open(kFileScratch15, nextChbPath, ChbRecord::kLength);

  std::vector<ChmRecord> items;
  items.reserve(static_cast<size_t>(std::max(m_.nextItemRecord - 1, 0)));
  for (int i = 1; i < m_.nextItemRecord; ++i) {
    const ChmRecord a = f.get<ChmRecord>(kFileCHM, i);
    // An item blanked in place that the month still counts (books of an older run) is
    // no item of the next month: the later ones move up.
    if (plat::trim(a.itemCode).empty()) continue;
    ChmRecord b = existingRecord<ChmRecord>(f, kFileScratch10, chmExists, static_cast<int>(items.size()) + 1);
    auto A = [&](ChmFigure k) { return a.figure(k); };
    using F = ChmFigure;
    b.setText(b.itemCode, a.itemCode);
    b.setText(b.itemName, a.itemName);
    b.setText(b.model, a.model);
    b.setText(b.unit, a.unit);
    b.setText(b.openingFromInitDoc, "");
    b.figure(F::plannedPrice) = A(F::plannedPrice);
    // Quantities are carried as the run keeps them, without binary leftovers.
    b.figure(F::openingQuantity) = withoutBinaryLeftover(A(F::closingQuantity));
    b.figure(F::openingAmount) = A(F::closingAmount);
    for (int k = 3; k <= 26; ++k) b.figures[static_cast<size_t>(k)] = 0;
    b.figure(F::countedQuantity) = kNoCount;
    b.figure(F::countedAmount) = 0;
    b.figure(F::priorSalesCost) = (A(F::salesCost) + A(F::priorSalesCost)) - A(F::salesReturnCost);
    b.figure(F::priorSalesSettlement) =
        (A(F::salesSettlement) + A(F::priorSalesSettlement)) - A(F::salesReturnSettlement);
    b.figure(F::priorIssueCost) = (A(F::issueCost) + A(F::priorIssueCost)) - A(F::materialReturnCost);
    b.figure(F::priorIssueSettlement) =
        (A(F::issueSettlement) + A(F::priorIssueSettlement)) - A(F::materialReturnSettlement);
    b.figure(F::priorReceiptQuantity) =
        ((A(F::purchaseQuantity) + A(F::priorReceiptQuantity)) - A(F::purchaseReturnQuantity)) +
        A(F::productReceiptQuantity);
    b.figure(F::priorReceiptAmount) =
        ((A(F::purchaseAmount) + A(F::priorReceiptAmount)) - A(F::purchaseReturnAmount)) +
        A(F::productReceiptAmount);
    if (january)
      for (int k = 29; k <= 34; ++k) b.figures[static_cast<size_t>(k)] = 0;
    b.figure(F::openingEstimatedQuantity) =
        withoutBinaryLeftover(A(F::estimatedQuantity) + A(F::openingEstimatedQuantity));
    b.figure(F::openingEstimatedAmount) = A(F::estimatedAmount) + A(F::openingEstimatedAmount);
    items.push_back(b);
  }
  const int n = static_cast<int>(items.size());
  // Order links of the new catalogue: a stable sort by the stored code.
  std::vector<int> order(items.size());
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
    return items[static_cast<size_t>(x - 1)].itemCode < items[static_cast<size_t>(y - 1)].itemCode;
  });
  std::string chm;
  for (int k = 1; k <= n; ++k) {
    workText1[k] = items[static_cast<size_t>(order[static_cast<size_t>(k - 1)] - 1)].itemCode;
    workNumber1[k] = static_cast<std::int16_t>(order[static_cast<size_t>(k - 1)]);
    items[static_cast<size_t>(k - 1)].orderLink = workNumber1[k];
  }
  for (const ChmRecord& r : items) chm += r.encode();

  std::string chb;
  for (int j = 1; j < workCount; ++j) {
    const ChbRecord a = f.get<ChbRecord>(kFileCHB, j);
    ChbRecord b = existingRecord<ChbRecord>(f, kFileScratch15, chbExists, j);
    b.categoryNumber = a.categoryNumber;
    b.setText(b.categoryName, a.categoryName);
    b.setText(b.firstItemCode, a.firstItemCode);
    b.setText(b.lastItemCode, a.lastItemCode);
    b.nextCategoryRecord = a.nextCategoryRecord;
    b.issuingDeptNumber = a.issuingDeptNumber;
    b.setText(b.issuingDeptName, a.issuingDeptName);
    b.nextIssuingDeptRecord = a.nextIssuingDeptRecord;
    b.sellingDeptNumber = a.sellingDeptNumber;
    b.setText(b.sellingDeptName, a.sellingDeptName);
    b.nextSellingDeptRecord = a.nextSellingDeptRecord;
    b.issuingMonthSettlement = b.issuingMonthCost = b.sellingMonthSettlement = b.sellingMonthCost = 0;
    b.issuingPriorSettlement = january ? 0 : a.issuingPriorSettlement + a.issuingMonthSettlement;
    b.issuingPriorCost = january ? 0 : a.issuingPriorCost + a.issuingMonthCost;
    b.sellingPriorSettlement = january ? 0 : a.sellingPriorSettlement + a.sellingMonthSettlement;
    b.sellingPriorCost = january ? 0 : a.sellingPriorCost + a.sellingMonthCost;
    chb += b.encode();
  }
  // Records of an existing next-month file beyond those written stay as they were, but
  // for the entries they hold of the tables the new month counts: those lie past the
  // new counts and are written blank, as what a count no longer takes in always is.
  auto keepTail = [&](std::string& contents, int fileNo, bool exists, int length,
                      std::initializer_list<CountedTable> tables) {
    if (!exists) return;
    const long written = static_cast<long>(contents.size()) / length;
    const long count = f.recordCount(fileNo);
    for (long r = written + 1; r <= count; ++r) contents += f.read(fileNo, r);
    for (const CountedTable table : tables) blankTakenOut(contents, length, table, written + 1, count + 1);
  };
  keepTail(chm, kFileScratch10, chmExists, ChmRecord::kLength, {CountedTable::catalogueItems});
  keepTail(chb, kFileScratch15, chbExists, ChbRecord::kLength,
           {CountedTable::itemCategories, CountedTable::issuingDepartments, CountedTable::sellingDepartments});
  f.close(kFileScratch10);
  f.close(kFileScratch15);
  // Both files are whole on disk before the period that names them is recorded.
  if (!plat::replaceFile(nextChmPath, chm)) throw plat::fileError(plat::FileOp::Write, nextChmPath, errno);
  if (!plat::replaceFile(nextChbPath, chb)) throw plat::fileError(plat::FileOp::Write, nextChbPath, errno);

  // The month is left while the period still names it: its own record counts its files.
  closeInventoryMonthFiles(m_);
  m_.inventoryPeriod = m_.latestInventoryPeriod = static_cast<std::int16_t>(m_.inventoryPeriod + 1);
  enterCarriedPeriod<LpfsRecord>(f, kFileLpfs, m_.inventoryPeriod, next,
                                 &LpfsRecord::latestPeriodOrPending, [n](LpfsRecord& r) {
                                   r.nextItemRecord = static_cast<std::int16_t>(n + 1);
                                   r.nextLineRecord = 0;
                                 });
  openInventoryPeriodFiles(m_);
  runInventoryProcessing();

  xs1.setVisible(false);
  backToMenu();
}
