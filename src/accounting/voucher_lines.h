// The voucher lines that the month's chart and management lists must keep their
// codes for: the lines of the open voucher file and those of the neighbouring month
// that shares the chart's codes (the vouchers entered in advance for the next month
// by voucher pre-processing, or, while pre-processing is on, the month it started
// from). An account or a unit that such a line names must not disappear, or the
// line would be dropped from posting and from the month-end figures.
#pragma once

#include <functional>

#include "data/module1.h"

// True as soon as pred holds for one line of the open file or of the neighbouring
// month's file (opened under file number 10 for the search only). Blanked lines
// (blank account code) are skipped.
bool anyVoucherLine(Module1& m, const std::function<bool(const PzRecord&)>& pred);
