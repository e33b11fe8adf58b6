// The totals row under the grid and the amount in Chinese capitals.
#include <cmath>

#include "accounting/vouchers/qor4.h"
#include "common/helpers.h"
#include "platform/text.h"

void Qor4::showTotals() {
  // Unlike the amount columns a zero total shows, as 0.00.
  bq12.setCaption(plat::alignRight(plat::formatGrouped(debitTotal, 2), 13));
  bq13.setCaption(plat::alignRight(plat::formatGrouped(creditTotal, 2), 13));
  // The capitals are those of the credit total once the two sides agree in cents,
  // else of zero.
  const bool agree = plat::vbInt(std::abs(debitTotal) * 100 + 0.5) ==
                     plat::vbInt(std::abs(creditTotal) * 100 + 0.5);
  const double amount = agree ? creditTotal : 0;
  capitalsText = amountInCapitals(amount);
  bq24.setCaption(capitalsCaption(amount));
}
