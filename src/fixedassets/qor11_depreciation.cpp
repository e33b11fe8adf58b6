// The three depreciation methods: this month's depreciation and the accumulated
// depreciation of the card fields, for the selected fixed-asset month. Unrounded
// doubles throughout; nothing is stored.
#include <algorithm>
#include <cmath>

#include "fixedassets/qor11.h"

namespace {

// The declining-balance depreciation of the first n years of use: a(1) + ... + a(n)
// with a(j) = q^(j - 1) x V x (2 / L).
double decliningSum(double value, int life, int years) {
  if (years < 1) return 0;
  const double q = 1 - 2.0 / life;
  double sum = 0;
  for (int j = 1; j <= years; ++j) sum += std::pow(q, j - 1) * value * (2.0 / life);
  return sum;
}

// The declining-balance depreciation of one month of year `year` of use (from 0).
double decliningMonth(double value, int life, int year) { return std::pow(1 - 2.0 / life, year) * value * (2.0 / life) / 12; }

// The declining balance after `months` months of use, with no switch to the last
// two years: the elapsed months of the current year plus the whole years before.
double decliningAccumulated(double value, int life, int months) {
  const int years = months / 12;
  return decliningMonth(value, life, years) * (months % 12) + decliningSum(value, life, years);
}

// With a high salvage rate the declining balance of the years before the last two
// already passes the depreciable amount, and the even spread of the last two years
// would turn negative. Such an asset depreciates by the declining balance until it
// reaches the depreciable amount, and takes nothing after that. Worked on the
// magnitude of the value, so that a negative value mirrors a positive one.
struct DecliningCap {
  bool applies = false;
  double sign = 1, magnitude = 0, cap = 0;
};

DecliningCap decliningCap(double value, double rate, int life) {
  DecliningCap c;
  c.sign = value < 0 ? -1 : 1;
  c.magnitude = value < 0 ? -value : value;
  const double depreciable = c.magnitude - rate * c.magnitude;
  c.applies = c.magnitude - decliningSum(c.magnitude, life, life - 2) - rate * c.magnitude < 0;
  c.cap = depreciable > 0 ? depreciable : 0;
  return c;
}

}  // namespace

Qor11::DepreciationBasis Qor11::depreciationBasis(StartOfUse start) const {
  const double value = cardOriginalValue, rate = cardSalvageRate;
  return {cardUsefulLife, (m_.assetYear * 12 + m_.assetMonth) - (start.year * 12 + start.month), value, rate,
          value - rate * value};
}

void Qor11::computeMonthDepreciation(int row, StartOfUse start) {
  const auto [life, months, value, rate, depreciable] = depreciationBasis(start);
  double result = 0;
  // Depreciation begins in the month after the start of use and ends with the last
  // month of the life; an asset not in use (status 3) takes none.
  const bool depreciates = months > 0 && (cardStatus == 1 || cardStatus == 2) && months <= 12 * life;
  if (depreciates && life > 0) {
    const int year = (months - 1) / 12;
    switch (cardMethod) {
      case 1:
        result = depreciable / life / 12;
        break;
      case 2: {
        const double digits = life * (life + 1) / 2.0;
        result = ((life - year) / digits) * depreciable / 12;
        break;
      }
      case 3:
        if (const DecliningCap cap = decliningCap(value, rate, life); cap.applies) {
          const double before = decliningAccumulated(cap.magnitude, life, months - 1);
          if (decliningAccumulated(cap.magnitude, life, months) <= cap.cap)
            result = decliningMonth(value, life, year);
          else
            result = cap.sign * std::max(0.0, cap.cap - before);
        } else if (life - year > 2) {
          result = decliningMonth(value, life, year);
        } else {
          result = (value - decliningSum(value, life, life - 2) - rate * value) / 2 / 12;
        }
        break;
      default:
        break;
    }
  }
  assetRows[row].lastAmount = result;
}

void Qor11::computeAccumulatedDepreciation(int row, StartOfUse start) {
  const auto [life, months, value, rate, depreciable] = depreciationBasis(start);
  double result = 0;
  // An asset whose start of use lies after the selected month has accumulated
  // nothing yet; a life of no years depreciates nothing.
  if (months >= 0 && life > 0 && months <= 12 * life) {
    const int years = months / 12;
    const int rest = months % 12;
    switch (cardMethod) {
      case 1:
        result = (depreciable / life / 12) * months;
        break;
      case 2: {
        const double digits = life * (life + 1) / 2.0;
        const int earlier = years > 1 ? years * (years - 1) / 2 : 0;
        result = ((life - years) / digits) * depreciable / 12 * rest +
                 depreciable * (years * life - earlier) / digits;
        break;
      }
      case 3:
        if (const DecliningCap cap = decliningCap(value, rate, life); cap.applies) {
          result = cap.sign * std::min(decliningAccumulated(cap.magnitude, life, months), cap.cap);
        } else if (life - years > 2) {
          result = decliningAccumulated(value, life, months);
        } else if (life - years >= 1) {
          const double before = decliningSum(value, life, life - 2);
          const double share = (value - before - rate * value) / 2;
          const double reached = share * (2 - (life - years)) + before;
          result = share / 12 * rest + reached;
        } else {
          result = value - value * rate;
        }
        break;
      default:
        break;
    }
  }
  assetRows[row].accumulatedDepreciation = result;
}
