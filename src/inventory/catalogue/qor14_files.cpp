// The shared file operations of the inventory month: the item-file and line-file
// compactions, each replacing the file by its kept records, committed with the new
// count in lpfs at the end of the user's action, and the catalogue's order links.
#include <algorithm>
#include <numeric>
#include <vector>

#include "common/helpers.h"
#include "common/record_field.h"
#include "data/counts.h"
#include "inventory/catalogue/qor14.h"
#include "platform/text.h"

void Qor14::compactItems() {
  plat::FileTable& f = m_.files;
  std::string contents;
  std::int16_t j = 1;
  for (int r = 1; r < m_.nextItemRecord; ++r) {
    const ChmRecord item = f.get<ChmRecord>(kFileCHM, r);
    if (plat::trim(item.itemCode).empty()) continue;
    contents += item.encode();
    ++j;
  }
  f.replaceOpen(kFileCHM, contents);
  blankTakenOut(f, kFileCHM, CountedTable::catalogueItems, j, m_.nextItemRecord);
  m_.nextItemRecord = j;
  storeField(f, kFileLpfs, m_.inventoryPeriod, &LpfsRecord::nextItemRecord, j);
}

void Qor14::compactDocumentLines() {
  plat::FileTable& f = m_.files;
  std::string contents;
  std::int16_t n = 1;
  for (int i = 1; i < m_.nextDocumentLineRecord; ++i) {
    const ChdRecord line = f.get<ChdRecord>(kFileCHD, i);
    if (plat::trim(line.itemCode).empty()) continue;
    contents += line.encode();
    ++n;
  }
  f.replaceOpen(kFileCHD, contents);
  blankTakenOut(f, kFileCHD, CountedTable::documentLines, n, m_.nextDocumentLineRecord);
  m_.nextDocumentLineRecord = n;
  storeField(f, kFileLpfs, m_.inventoryPeriod, &LpfsRecord::nextLineRecord, n);
}

std::vector<std::int16_t> Qor14::sortItemLinks() {
  plat::FileTable& f = m_.files;
  const int n = m_.nextItemRecord - 1;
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
