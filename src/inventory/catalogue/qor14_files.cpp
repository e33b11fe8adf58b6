// The shared file operations of the inventory month: the item-file and line-file
// compactions, each replacing the file by its kept records, committed with the new
// count in lpfs at the end of the user's action or of the start, and the catalogue's
// order links.
#include <algorithm>
#include <numeric>
#include <vector>

#include "common/helpers.h"
#include "common/record_field.h"
#include "data/counts.h"
#include "inventory/catalogue/compaction.h"
#include "platform/files.h"
#include "platform/text.h"

void compactItems(Module1& m) {
  plat::FileTable& f = m.files;
  std::string contents;
  std::int16_t j = 1;
  for (int r = 1; r < m.nextItemRecord; ++r) {
    const ChmRecord item = f.get<ChmRecord>(kFileCHM, r);
    if (plat::trim(item.itemCode).empty()) continue;
    contents += item.encode();
    ++j;
  }
  f.replaceOpen(kFileCHM, contents);
  blankTakenOut(f, kFileCHM, CountedTable::catalogueItems, j, m.nextItemRecord);
  m.nextItemRecord = j;
  storeField(f, kFileLpfs, m.inventoryPeriod, &LpfsRecord::nextItemRecord, j);
}

void compactDocumentLines(Module1& m) {
  plat::FileTable& f = m.files;
  std::string contents;
  std::int16_t n = 1;
  for (int i = 1; i < m.nextDocumentLineRecord; ++i) {
    const ChdRecord line = f.get<ChdRecord>(kFileCHD, i);
    if (plat::trim(line.itemCode).empty()) continue;
    contents += line.encode();
    ++n;
  }
  f.replaceOpen(kFileCHD, contents);
  blankTakenOut(f, kFileCHD, CountedTable::documentLines, n, m.nextDocumentLineRecord);
  m.nextDocumentLineRecord = n;
  storeField(f, kFileLpfs, m.inventoryPeriod, &LpfsRecord::nextLineRecord, n);
}

std::vector<std::int16_t> sortItemLinks(Module1& m) {
  plat::FileTable& f = m.files;
  const int n = m.nextItemRecord - 1;
  std::vector<int> order(static_cast<size_t>(std::max(n, 0)));
  std::vector<std::string> codes(order.size());
  for (int j = 1; j <= n; ++j) {
    codes[static_cast<size_t>(j - 1)] = f.get<ChmRecord>(kFileCHM, j).itemCode;
  }
  // A stable sort by the stored (right-aligned) code: equal codes keep record order.
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return codes[static_cast<size_t>(a - 1)] < codes[static_cast<size_t>(b - 1)];
  });
  std::vector<std::int16_t> records(order.begin(), order.end());
  for (int j = 1; j <= n; ++j) {
    storeField(f, kFileCHM, j, &ChmRecord::orderLink, records[static_cast<size_t>(j - 1)]);
  }
  return records;
}

bool takeOutBlankedInventoryRecords(Module1& m) {
  const bool items = holdsBlankedRecord(m.files, kFileCHM, fieldSpan(&ChmRecord::itemCode), m.nextItemRecord - 1);
  const bool lines =
      holdsBlankedRecord(m.files, kFileCHD, fieldSpan(&ChdRecord::itemCode), m.nextDocumentLineRecord - 1);
  if (!items && !lines) return false;
  plat::beginBatch();
  try {
    // As the catalogue's exit: the items taken out, then the order links rebuilt.
    if (items) {
      compactItems(m);
      sortItemLinks(m);
    }
    if (lines) compactDocumentLines(m);
    // The totals record and the lines' order links are gone with them: the month needs
    // processing again, as the deletion that blanked them has already said.
    storeField(m.files, kFileLpfs, 2, &LpfsRecord::latestPeriodOrPending, -1);
    m.inventoryProcessingPending = -1;
    plat::commitBatch();
  } catch (...) {
    plat::abandonBatch();
    throw;
  }
  return true;
}
