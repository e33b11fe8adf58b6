// The fixed-asset month carry (515): the next month's asset file as a copy of this
// month's, a new period in gzfy made the selected and latest one.
#include <algorithm>

#include "common/helpers.h"
#include "fixedassets/qor11.h"
#include "platform/dialogs.h"
#include "platform/files.h"

void Qor11::carryMonth() {
  // Only the latest month moves on; the main menu offers no other.
  const bool latest = m_.assetHistoryMode != -1 && m_.assetPeriod == m_.latestAssetPeriod;
  if (latest && app().dialogs().msgBox("确实转入下月吗？", plat::vbYesNo + plat::vbDefaultButton2,
                                       "本月固定资产管理结算已经完成。") == plat::vbYes) {
    plat::FileTable& f = m_.files;
    const std::int16_t year = static_cast<std::int16_t>(m_.assetMonth == 12 ? m_.assetYear + 1 : m_.assetYear);
    const std::int16_t month = static_cast<std::int16_t>(m_.assetMonth == 12 ? 1 : m_.assetMonth + 1);
    const std::string path = periodFileName("GZC", year, month);

    // Cards and both tables keep their record numbers; every byte is copied.
    const int m = std::max({m_.nextAssetRecord, m_.nextAssetCategory, m_.nextAssetDepartment}) - 1;
    std::string contents;
    contents.reserve(static_cast<size_t>(m) * GzcRecord::kLength);
    for (int r = 1; r <= m; ++r) contents += f.read(kFileGZC, r);
    // The new month's file is whole before any period record names it.
    if (!plat::replaceFile(path, contents)) throw plat::FileError("cannot write \"" + path + "\"");

    // The month left behind keeps a card count that is not 0, so the month list
    // offers it even when only its categories or departments were set up (a count
    // of 0 marks a purged month).
    m_.gzfyBuffer = f.get<GzfyRecord>(kFileGzfy, m_.assetPeriod);
    if (m_.gzfyBuffer.nextAssetRecord == 0) {
      m_.gzfyBuffer.nextAssetRecord = m_.nextAssetRecord;
      f.put(kFileGzfy, m_.assetPeriod, m_.gzfyBuffer);
    }

    const std::int16_t period = static_cast<std::int16_t>(m_.assetPeriod + 1);
    m_.gzfyBuffer = f.get<GzfyRecord>(kFileGzfy, period);
    m_.gzfyBuffer.periodYear = year;
    m_.gzfyBuffer.periodMonth = month;
    m_.gzfyBuffer.nextCategoryRecord = m_.nextAssetCategory;
    m_.gzfyBuffer.nextDepartmentRecord = m_.nextAssetDepartment;
    m_.gzfyBuffer.nextAssetRecord = m_.nextAssetRecord;
    f.put(kFileGzfy, period, m_.gzfyBuffer);
    m_.gzfyBuffer = f.get<GzfyRecord>(kFileGzfy, 1);
    m_.gzfyBuffer.latestPeriod = period;
    f.put(kFileGzfy, 1, m_.gzfyBuffer);

    f.close(kFileGZC);
    m_.assetYear = year;
    m_.assetMonth = month;
    m_.assetPeriod = m_.latestAssetPeriod = period;
    m_.gzcPath = path;
    f.open(kFileGZC, m_.gzcPath, GzcRecord::kLength);
  }
  hide();
  app().show("qor2");
}
