// The fixed-asset month carry (515): the next month's asset file as a copy of this
// month's, a new period in gzfy made the selected and latest one.
#include <algorithm>
#include <cerrno>

#include "common/helpers.h"
#include "common/month_carry.h"
#include "data/counts.h"
#include "fixedassets/qor11.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"

void Qor11::carryMonth() {
  const bool latest = m_.assetHistoryMode != -1 && m_.assetPeriod == m_.latestAssetPeriod;
  if (confirmCarry(app().dialogs(), latest, "本月固定资产管理结算已经完成。")) {
    plat::FileTable& f = m_.files;
    const CarriedMonth next = monthAfter(m_.assetYear, m_.assetMonth);
    const std::string path = periodFileName("GZC", next.year, next.month);

    // Cards and both tables keep their record numbers and every byte is copied, but for
    // a card blanked in place that the month still counts (books of an older run): it
    // is no card of the next month, the later card halves move up over it beside their
    // records' table halves as they are, and the records taken out of the count are
    // blank.
    const int m = std::max({m_.nextAssetRecord, m_.nextAssetCategory, m_.nextAssetDepartment}) - 1;
    std::string contents;
    contents.reserve(static_cast<size_t>(m) * GzcRecord::kLength);
    for (int r = 1; r <= m; ++r) contents += f.read(kFileGZC, r);
    constexpr size_t kLength = GzcRecord::kLength, kCard = GzcRecord::kCardHalfLength;
    std::int16_t nextCard = 1;
    for (int r = 1; r < m_.nextAssetRecord; ++r) {
      const size_t at = static_cast<size_t>(r - 1) * kLength;
      if (plat::trim(GzcRecord::decode(contents.substr(at, kLength)).assetCode).empty()) continue;
      if (nextCard != r) contents.replace(static_cast<size_t>(nextCard - 1) * kLength, kCard, contents, at, kCard);
      ++nextCard;
    }
    blankTakenOut(contents, GzcRecord::kLength, CountedTable::assetCards, nextCard, m_.nextAssetRecord);
    const int records = std::max({nextCard, m_.nextAssetCategory, m_.nextAssetDepartment}) - 1;
    contents.resize(static_cast<size_t>(records) * kLength);
    // The new month's file and the period records that name it are one commit.
    if (!plat::replaceFile(path, contents)) throw plat::fileError(plat::FileOp::Write, path, errno);

    // The month left behind keeps a card count that is not 0, so the month list
    // offers it even when only its categories or departments were set up (a count
    // of 0 marks a purged month).
    GzfyRecord left = f.get<GzfyRecord>(kFileGzfy, m_.assetPeriod);
    if (left.nextAssetRecord == 0) {
      left.nextAssetRecord = m_.nextAssetRecord;
      f.put(kFileGzfy, m_.assetPeriod, left);
    }

    const std::int16_t period = static_cast<std::int16_t>(m_.assetPeriod + 1);
    enterCarriedPeriod<GzfyRecord>(f, kFileGzfy, period, next, &GzfyRecord::latestPeriod,
                                   [this, nextCard](GzfyRecord& r) {
                                     r.nextCategoryRecord = m_.nextAssetCategory;
                                     r.nextDepartmentRecord = m_.nextAssetDepartment;
                                     r.nextAssetRecord = nextCard;
                                   });

    f.close(kFileGZC);
    m_.assetYear = next.year;
    m_.assetMonth = next.month;
    m_.assetPeriod = m_.latestAssetPeriod = period;
    m_.nextAssetRecord = nextCard;
    m_.gzcPath = path;
    f.open(kFileGZC, m_.gzcPath, GzcRecord::kLength);
  }
  hide();
  app().show("qor2");
}
