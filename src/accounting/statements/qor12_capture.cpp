// The year-start column taken over once a year: opening the balance sheet in a
// December arms the capture (lbfs record 11 := 0), and the first opening in the
// following January fills every formula row that has no stored year-start amount
// from the January opening balances, stores the column in CB and marks the year as
// captured (11). Only the one field of lbfs record 11 is changed; the record's other
// roles keep their bytes. A past month chosen from the month list does neither.
#include "accounting/statements/qor12.h"
#include "common/helpers.h"

namespace {

constexpr long kCaptureRecord = 11;
constexpr std::int16_t kArmed = 0, kCaptured = 11;

}  // namespace

void Qor12::yearStartStep() {
  Module1& m = m_;
  plat::FileTable& f = m.files;
  // A past month is read-only: it neither arms nor captures.
  if (m.accountingHistoryMode == -1) return;
  LbfsRecord capture = f.get<LbfsRecord>(kFileLbfs, kCaptureRecord);
  if (m.accountingMonth == 12) {
    capture.settingValue = kArmed;
    f.put(kFileLbfs, kCaptureRecord, capture);
  }
  if (m.accountingMonth != 1 || capture.settingValue != kArmed) return;

  // Rows 6 and 22 are stored as positive deductions; a captured amount comes in
  // with the account's (credit) sign.
  const bool fills6 = isZeroInCents(assetYearStart[6]);
  const bool fills22 = isZeroInCents(assetYearStart[22]);
  yearStartCapture = true;
  computeSheet();
  yearStartCapture = false;

  statementComputed = 0;
  for (int n : {7, 17, 23, 27, 32, 37}) assetYearStart[n] = 0;
  for (int n : {16, 24, 28, 35, 37}) liabilityYearStart[n] = 0;
  if (fills6) assetYearStart[6] = -assetYearStart[6];
  if (fills22) assetYearStart[22] = -assetYearStart[22];
  for (int n = 1; n <= kTemplateRows; ++n) {
    CbRecord row = f.get<CbRecord>(kFileCB, n);
    row.leftYearStart = roundToCents(assetYearStart[n]);
    row.rightYearStart = roundToCents(liabilityYearStart[n]);
    f.put(kFileCB, n, row);
  }

  capture = f.get<LbfsRecord>(kFileLbfs, kCaptureRecord);
  capture.settingValue = kCaptured;
  f.put(kFileLbfs, kCaptureRecord, capture);
}
