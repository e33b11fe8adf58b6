// What the month carries of the modules share: the question before the carry (fixed
// assets and payroll), the month after the current one, and the order in which the new
// month enters the module's period file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/record_field.h"
#include "platform/dialogs.h"
#include "platform/files.h"

// The month after year/month: December is followed by January of the next year.
struct CarriedMonth {
  std::int16_t year, month;
};
CarriedMonth monthAfter(int year, int month);

// "确实转入下月吗？" under the module's title, Yes/No with No as the default. Only the
// latest month moves on (the main menu offers no other), so for any other the
// question is not asked and the answer is no.
bool confirmCarry(plat::Dialogs& dialogs, bool latest, const std::string& title);

// Enters the carried month in the module's period file: record `period` takes the
// year and month and what setUp adds, then record 1 names it the latest through
// latestField. All of it is part of the carry's one action, which the files take whole
// or not at all; the period file goes to the disk after the new month's files
// (plat::writeLast).
template <class Period>
void enterCarriedPeriod(plat::FileTable& files, int file, std::int16_t period, CarriedMonth month,
                        std::int16_t Period::*latestField, const std::function<void(Period&)>& setUp) {
  Period entered = files.get<Period>(file, period);
  entered.periodYear = month.year;
  entered.periodMonth = month.month;
  setUp(entered);
  files.put(file, period, entered);
  storeField(files, file, 1, latestField, period);
  plat::writeLast(files.path(file));
}
