// The two orders of the month's document lines, held as links in every line: by
// item code (the costing walks it) and by date (the stock ledger walks it).
#include <algorithm>
#include <numeric>
#include <vector>

#include "inventory/catalogue/qor14.h"

void Qor14::orderDocumentLines(bool clearUnitCosts) {
  plat::FileTable& f = m_.files;
  const int lines = m_.nextDocumentLineRecord - 1;
  if (lines < 1) return;
  struct Key {
    std::string code;
    int record;
    int month, day;
  };
  std::vector<Key> keys;
  keys.reserve(static_cast<size_t>(lines));
  for (int i = 1; i <= lines; ++i) {
    const ChdRecord line = f.get<ChdRecord>(kFileCHD, i);
    const int month = line.month == 0 ? m_.inventoryMonth : line.month;
    keys.push_back({line.itemCode, i, month, line.day});
  }
  // Both sorts are stable: the code order starts from record order, the date order
  // from the code order, as the exchange sorts they stand for.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.code < b.code; });
  for (int i = 1; i <= lines; ++i) {
    workText1[i] = keys[static_cast<size_t>(i - 1)].code;
    workNumber1[i] = static_cast<std::int16_t>(keys[static_cast<size_t>(i - 1)].record);
  }
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    return static_cast<std::int16_t>(a.month * 100 + a.day) < static_cast<std::int16_t>(b.month * 100 + b.day);
  });
  for (int i = 1; i <= lines; ++i) {
    const Key& k = keys[static_cast<size_t>(i - 1)];
    workNumber3[i] = static_cast<std::int16_t>(k.record);
    workNumber4[i] = static_cast<std::int16_t>(k.month);
    workNumber2[i] = static_cast<std::int16_t>(k.day);
  }
  for (int i = 1; i <= lines; ++i) {
    ChdRecord line = f.get<ChdRecord>(kFileCHD, i);
    line.codeOrderLink = workNumber1[i];
    line.dateOrderLink = workNumber3[i];
    if (clearUnitCosts) line.unitCost = 0;
    f.put(kFileCHD, i, line);
  }
}
