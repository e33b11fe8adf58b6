// The Qt view as the benchmark attaches it: the program's Qt front end on the
// offscreen platform, with the style and font the program sets.
#pragma once

#include "bench/bench_windows.h"

namespace bench {

// Makes the QApplication on first use.
const ViewUnderTest& qtView();

// 进销存明细表 printed through the program's Qt printer into a PDF file, as without a
// default printer: the report laid out and every page rendered.
Result inventoryDetailTableToPdf(const Month& month);

}  // namespace bench
