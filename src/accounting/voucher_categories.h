// The voucher categories kept in lbfs records 1 to nextVoucherCategory - 1, as the
// windows that number, list and sort vouchers read them.
#pragma once

#include <cstdint>
#include <string>

#include "data/module1.h"
#include "data/work_list.h"

struct VoucherCategory {
  std::string name;             // up to three characters
  std::int16_t lastNumber = 0;  // the last voucher number given in the category
};

// Entries 1 to m.nextVoucherCategory - 1, from the open lbfs.
WorkList<VoucherCategory> readVoucherCategories(const Module1& m);
