// The year-start column taken over once a year (accounting/statements/
// year_start_capture.h): opening the balance sheet in a December arms the capture
// (lbfs record 11 := 0), and the first opening in the following January fills every
// formula row that has no stored year-start amount from the January opening balances,
// stores the column in CB and marks the year as captured (11). A past month chosen
// from the month list does neither.
#include "accounting/statements/qor12.h"
#include "accounting/statements/year_start_capture.h"
#include "common/helpers.h"

void rearmYearStartCapture(plat::FileTable& files) {
  LbfsRecord capture = files.get<LbfsRecord>(kFileLbfs, kYearStartCaptureRecord);
  if (capture.settingValue != kYearStartCaptured) return;
  capture.settingValue = kYearStartArmed;
  files.put(kFileLbfs, kYearStartCaptureRecord, capture);
}

void Qor12::yearStartStep() {
  Module1& m = m_;
  plat::FileTable& f = m.files;
  // A past month is read-only: it neither arms nor captures.
  if (m.accountingHistoryMode == -1) return;
  LbfsRecord capture = f.get<LbfsRecord>(kFileLbfs, kYearStartCaptureRecord);
  if (m.accountingMonth == 12) {
    capture.settingValue = kYearStartArmed;
    f.put(kFileLbfs, kYearStartCaptureRecord, capture);
  }
  if (m.accountingMonth != 1 || capture.settingValue != kYearStartArmed) return;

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

  capture = f.get<LbfsRecord>(kFileLbfs, kYearStartCaptureRecord);
  capture.settingValue = kYearStartCaptured;
  f.put(kFileLbfs, kYearStartCaptureRecord, capture);
}
