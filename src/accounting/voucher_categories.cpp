/*
 * Reads each voucher category's lbfs record into a work list under the record's own number,
 * keeping three name characters and the counter.
 */
#include "accounting/voucher_categories.h"

#include "platform/files.h"
#include "platform/text.h"

WorkList<VoucherCategory> readVoucherCategories(const Module1& m) {
  WorkList<VoucherCategory> categories;
  for (long c = 1; c < m.nextVoucherCategory; ++c) {
    const LbfsRecord l = m.files.get<LbfsRecord>(kFileLbfs, c);
    categories[c] = {plat::left(l.categoryName, 3), l.voucherNumberCounter};
  }
  return categories;
}
