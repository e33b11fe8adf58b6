// The balance sheet's year-start column (年初数) is taken over once a year: opening the
// balance sheet in a December arms the capture, and the first opening in the
// following January fills the column and marks the year as captured. The mark is one
// field of lbfs record 11; the record's other roles keep their bytes.
#pragma once

#include <cstdint>

#include "platform/files.h"

inline constexpr long kYearStartCaptureRecord = 11;
inline constexpr std::int16_t kYearStartArmed = 0, kYearStartCaptured = 11;

// The step back from a January gives up that January's statements (its CB, which
// held the captured column): the capture is armed again, so that the next close into
// January and the first opening of its balance sheet fill the column anew.
void rearmYearStartCapture(plat::FileTable& files);
