// The keys that leave a pop-up list or editor without a choice, for the tables of
// the tests that leave one each way.
#pragma once

#include "platform/forms/forms.h"

struct LeaveKey {
  const char* what;
  int key, shift;
};

inline constexpr LeaveKey kLeaveKeys[] = {
    {"Esc", plat::kKeyEscape, 0}, {"Tab", plat::kKeyTab, 0}, {"Shift+Tab", plat::kKeyTab, plat::kShift}};
