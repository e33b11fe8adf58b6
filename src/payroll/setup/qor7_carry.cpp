// The payroll carry (733): the next month's GX file as a copy of this month's item
// definitions and structure nodes (ages one up in January), a new period appended to
// gxfs and made the selected and latest one.
//
// The new file, the new gxfs period and gxfs record 1 naming it the latest are
// written in the one action of the command, so the books are on the old month or on
// the new one with its whole file.
#include <algorithm>
#include <cerrno>

#include "common/helpers.h"
#include "common/month_carry.h"
#include "common/period_files.h"
#include "data/counts.h"
#include "payroll/setup/qor7.h"
#include "platform/dialogs.h"
#include "platform/files.h"

void Qor7::carryMonth() {
  const bool latest = m_.payrollHistoryMode != -1 && m_.payrollPeriod == m_.latestPayrollPeriod;
  if (confirmCarry(app().dialogs(), latest, "本月工资结算已经完成。")) {
    plat::FileTable& f = m_.files;
    const int nodes = m_.nextPayrollNode - 1;
    // A month whose item slots were cut away would carry blank settings into the next.
    keptRecordsThere(m_.gxPath, GxRecord::kLength, kGxSlotCount, kGxSlotsHold);

    for (int n = 1; n <= kGxSlotCount; ++n) {
      const std::string bytes = f.read(kFileGX, n);
      const auto k = static_cast<size_t>(n);
      defNames[k] = bytes.substr(0, 8);
      defValues[k] = GxRecord::decode(bytes).slotValue;
      defFlags[k] = bytes.substr(16, 1);
    }
    for (int n = 1; n <= nodes; ++n) cacheNode(n, readGx(n));

    const CarriedMonth next = monthAfter(m_.payrollYear, m_.payrollMonth);
    if (m_.payrollMonth == 12)
      for (int n = 1; n <= nodes; ++n) row(n).age = static_cast<std::int16_t>(row(n).age + 1);
    const std::string path = periodFileName("GX", next.year, next.month);

    // A file of the next month that exists already keeps every field the carry does
    // not set.
    std::vector<std::string> records;
    if (plat::fileExists(path)) {
      const long long size = plat::fileSize(path);
      const long count = static_cast<long>((size + GxRecord::kLength - 1) / GxRecord::kLength);
      f.open(kFileScratch10, path, GxRecord::kLength);
      for (long r = 1; r <= count; ++r) records.push_back(f.read(kFileScratch10, r));
      f.close(kFileScratch10);
    }
    const size_t total = std::max({records.size(), static_cast<size_t>(kGxSlotCount), static_cast<size_t>(nodes)});
    records.resize(total, std::string(GxRecord::kLength, '\0'));
    for (int n = 1; n <= kGxSlotCount; ++n) {
      std::string& bytes = records[static_cast<size_t>(n - 1)];
      const auto k = static_cast<size_t>(n);
      GxRecord r = GxRecord::decode(bytes);
      r.slotValue = defValues[k];
      bytes = r.encode();
      bytes.replace(0, 8, defNames[k]);
      bytes.replace(16, 1, defFlags[k]);
    }
    for (int n = 1; n <= nodes; ++n) {
      std::string& bytes = records[static_cast<size_t>(n - 1)];
      GxRecord r = GxRecord::decode(bytes);
      copyCachedNode(n, r);
      bytes = r.encode();
    }
    std::string contents;
    contents.reserve(total * GxRecord::kLength);
    for (const std::string& r : records) contents += r;
    if (!plat::replaceFile(path, contents)) throw plat::fileError(plat::FileOp::Write, path, errno);
    // Nodes such a file held past this month's are none of the new month's.
    f.open(kFileScratch10, path, GxRecord::kLength);
    blankTakenOut(f, kFileScratch10, CountedTable::payrollNodes, nodes + 1, static_cast<long>(total) + 1);
    f.close(kFileScratch10);

    const auto period = static_cast<std::int16_t>(m_.payrollPeriod + 1);
    enterCarriedPeriod<GxfsRecord>(f, kFileGxfs, period, next, &GxfsRecord::latestPeriodOrPending,
                                   [this](GxfsRecord& r) { r.nextNodeRecord = m_.nextPayrollNode; });

    f.close(kFileGX);
    m_.payrollYear = next.year;
    m_.payrollMonth = next.month;
    m_.payrollPeriod = m_.latestPayrollPeriod = period;
    m_.gxPath = path;
    f.open(kFileGX, m_.gxPath, GxRecord::kLength);
    for (int n = 1; n <= nodes; ++n) clearCachedNodeEntry(n);
  }
  hide();
  app().show("qor2");
}
