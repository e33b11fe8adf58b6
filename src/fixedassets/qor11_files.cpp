// The asset file and the period index of the fixed-asset window: one card record read
// or written, a count stored in the selected period's gzfy record, and the compaction
// of the asset file, when the window is left after cards changed and at the start.
#include <algorithm>
#include <vector>

#include "common/record_field.h"
#include "data/counts.h"
#include "fixedassets/compaction.h"
#include "fixedassets/qor11.h"
#include "platform/files.h"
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

void compactAssetCards(Module1& m) {
  plat::FileTable& f = m.files;
  const int c = m.nextAssetRecord - 1;
  struct Row {
    std::u32string key;
    int record;
  };
  std::vector<Row> rows;
  for (int i = 1; i <= c; ++i)
    rows.push_back({sortKey(plat::trim(f.get<GzcRecord>(kFileGZC, i).assetCode)), i});
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });

  // The card halves of the cards still in use, in code order.
  std::vector<std::string> kept;
  for (const Row& row : rows) {
    const std::string bytes = f.read(kFileGZC, row.record);
    if (!plat::trim(GzcRecord::decode(bytes).assetCode).empty())
      kept.push_back(bytes.substr(0, GzcRecord::kCardHalfLength));
  }
  const int n = static_cast<int>(kept.size());
  const int records = std::max({n, m.nextAssetCategory - 1, m.nextAssetDepartment - 1});

  // Record k: kept card k (or no card) beside the unchanged table half of record k.
  std::string contents;
  contents.reserve(static_cast<size_t>(records) * GzcRecord::kLength);
  const std::string noCard(GzcRecord::kCardHalfLength, '\0');
  for (int k = 1; k <= records; ++k) {
    const std::string table = f.read(kFileGZC, k).substr(GzcRecord::kCardHalfLength);
    contents += (k <= n ? kept[static_cast<size_t>(k - 1)] : noCard) + table;
  }

  // The new file and the smaller count are part of the action's one commit, which
  // the files take whole or not at all.
  f.replaceOpen(kFileGZC, contents);
  blankTakenOut(f, kFileGZC, CountedTable::assetCards, n + 1, c + 1);
  m.nextAssetRecord = static_cast<std::int16_t>(n + 1);
  storeField(f, kFileGzfy, m.assetPeriod, &GzfyRecord::nextAssetRecord, m.nextAssetRecord);
}

bool takeOutBlankedCards(Module1& m) {
  if (!holdsBlankedRecord(m.files, kFileGZC, fieldSpan(&GzcRecord::assetCode), m.nextAssetRecord - 1)) return false;
  plat::beginBatch();
  try {
    compactAssetCards(m);
    plat::commitBatch();
  } catch (...) {
    plat::abandonBatch();
    throw;
  }
  return true;
}

void Qor11::compactAssetFile() {
  compactAssetCards(m_);
  cardsChanged = 0;
}
