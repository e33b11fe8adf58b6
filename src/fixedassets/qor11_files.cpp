// The asset file and the period index of the fixed-asset window: one card record read
// or written, a count stored in the selected period's gzfy record,
// and the compaction of the asset file when the window is left after cards changed.
#include <algorithm>
#include <vector>

#include "common/record_field.h"
#include "data/counts.h"
#include "fixedassets/qor11.h"
#include "platform/text.h"

GzcRecord Qor11::readCard(int record) { return m_.files.get<GzcRecord>(kFileGZC, record); }

void Qor11::writeCard(int record, const GzcRecord& r) { m_.files.put(kFileGZC, record, r); }

void Qor11::storeGzfyCount(std::int16_t GzfyRecord::*field, std::int16_t value) {
  storeField(m_.files, kFileGzfy, m_.assetPeriod, field, value);
}

namespace {

// The code padded with blanks to a display width of 12, a two-byte character
// counting twice (at most six of them).
std::u32string sortKey(const std::string& code) {
  const size_t width = plat::len(code) + std::min<size_t>(plat::doubleByteCount(code), 6);
  std::u32string key = plat::toU32(code);
  if (width < 12) key.append(12 - width, U' ');
  return key;
}

}  // namespace

void Qor11::compactAssetFile() {
  plat::FileTable& f = m_.files;
  const int c = m_.nextAssetRecord - 1;
  struct Row {
    std::u32string key;
    int record;
  };
  std::vector<Row> rows;
  for (int i = 1; i <= c; ++i) {
    const GzcRecord r = readCard(i);
    assetRows[i].text = plat::trim(r.assetCode);
    assetRows[i].record = static_cast<std::int16_t>(i);
    rows.push_back({sortKey(assetRows.at(i).text), i});
  }
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });

  // The card halves of the cards still in use, in code order.
  std::vector<std::string> kept;
  for (const Row& row : rows) {
    const std::string bytes = f.read(kFileGZC, row.record);
    if (!plat::trim(GzcRecord::decode(bytes).assetCode).empty())
      kept.push_back(bytes.substr(0, GzcRecord::kCardHalfLength));
  }
  const int n = static_cast<int>(kept.size());
  const int m = std::max({n, m_.nextAssetCategory - 1, m_.nextAssetDepartment - 1});

  // Record k: kept card k (or no card) beside the unchanged table half of record k.
  std::string contents;
  contents.reserve(static_cast<size_t>(m) * GzcRecord::kLength);
  const std::string noCard(GzcRecord::kCardHalfLength, '\0');
  for (int k = 1; k <= m; ++k) {
    const std::string table = f.read(kFileGZC, k).substr(GzcRecord::kCardHalfLength);
    contents += (k <= n ? kept[static_cast<size_t>(k - 1)] : noCard) + table;
  }
  for (int i = 1; i <= c; ++i) assetRows[i].text = "";

  // The new file and the smaller count are part of the action's one commit, which
  // the files take whole or not at all.
  f.replaceOpen(kFileGZC, contents);
  blankTakenOut(f, kFileGZC, CountedTable::assetCards, n + 1, c + 1);
  m_.nextAssetRecord = static_cast<std::int16_t>(n + 1);
  storeGzfyCount(&GzfyRecord::nextAssetRecord, m_.nextAssetRecord);
  cardsChanged = 0;
}
