// The income tax of one employee from the progressive table of up to ten brackets
// (rates in slots 61 to 70, widths in 71 to 80, the allowance in 81), by the quick
// deductions that the wage computation prepares once per run.
#include "common/helpers.h"
#include "payroll/setup/qor7.h"

namespace {
constexpr int kRateSlot = 60, kWidthSlot = 70, kAllowanceSlot = 81;
}  // namespace

void Qor7::computeQuickDeductions() {
  const auto& v = itemDefinitions.value;
  quickDeductions.fill(0);
  for (int k = 2; k <= kTaxBracketCount; ++k) {
    double qd = 0;
    for (int b = 1; b < k; ++b)
      qd += (v[static_cast<size_t>(kRateSlot + k)] - v[static_cast<size_t>(kRateSlot + b)]) *
            v[static_cast<size_t>(kWidthSlot + b)];
    quickDeductions[static_cast<size_t>(k)] = qd;
  }
}

double Qor7::computeIncomeTax(double pay) const {
  const auto& v = itemDefinitions.value;
  auto rate = [&v](int k) { return v[static_cast<size_t>(kRateSlot + k)]; };
  auto width = [&v](int k) { return v[static_cast<size_t>(kWidthSlot + k)]; };
  double incomeTax = 0;
  bool bracketFound = false;
  const double x = pay - v[kAllowanceSlot];
  // A bracket of width zero in cents is open-ended: it takes every amount above its
  // lower bound. The lower bound is exclusive, the upper one inclusive. The tenth
  // bracket is open-ended whatever its width: an income above the top of the table
  // is taxed at the highest rate, not left untaxed.
  double lower = 0;
  for (int k = 1; k <= kTaxBracketCount && !bracketFound; ++k) {
    const double upper = lower + width(k);
    const bool openEnded = k == kTaxBracketCount || isZeroInCents(width(k));
    const bool applies = openEnded ? x > lower : (lower < x && x <= upper);
    if (applies) {
      incomeTax = x * rate(k) - (k == 1 ? 0 : quickDeductions[static_cast<size_t>(k)]);
      bracketFound = true;
    }
    lower = upper;
  }
  return roundToCents(incomeTax);
}
