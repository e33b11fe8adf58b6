/*
 * Implements the shared number and text rules that many windows use. A typed amount is cleaned of
 * commas, read, and bounded before any window sees it. The amount texts build on amountText, and
 * the blank forms decide blank with isZeroInCents. The balance forms pick a side by the sign and
 * append or prepend sideMark. The capitals walk the whole cents digit by digit from the left,
 * writing each non-zero digit with its unit and folding a run of zeros into one 零, which a group's
 * end may turn into that group's unit.
 */
#include "common/helpers.h"

#include <cmath>
#include <cstdint>

#include "platform/forms/forms.h"
#include "platform/text.h"

std::string periodFileName(const std::string& prefix, int year, int month) {
  return "财务数据库\\" + prefix + std::to_string(year) + "." + std::to_string(month);
}

double typedAmount(const std::string& text, bool* refused) {
  std::string digits;
  digits.reserve(text.size());
  // Commas are dropped before the number is read, so "1,234.56" gives 1234.56 rather than stopping
  // at the comma.
  for (char c : text)
    if (c != ',') digits += c;
  bool overflow = false;
  const double x = plat::leadingNumber(digits, &overflow);
  // Beyond this no amount of the books is meant, and its cents are no longer exact.
  constexpr double kLargest = 1e13;
  // A refused value comes back as 0: 20000000000000 is refused, while 9999999999999 is taken as
  // typed.
  const bool out = overflow || !std::isfinite(x) || std::fabs(x) >= kLargest;
  if (refused) *refused = out;
  return out ? 0 : x;
}

double takeTypedAmount(plat::TextBox& box, const std::string& zeroText) {
  bool refused = false;
  const double x = typedAmount(box.text(), &refused);
  // The box is reset only on refusal, so an accepted text stays as the user typed it.
  if (refused) box.setText(zeroText);
  return x;
}

void numericBoxes(const std::vector<plat::TextBox*>& boxes) {
  for (plat::TextBox* b : boxes) b->setNumeric(true);
}

void leaveOnEscape(std::initializer_list<plat::Control*> controls, const std::function<void()>& leave) {
  for (plat::Control* c : controls)
    c->KeyDown = [leave](int& k, int) {
      if (k == plat::kKeyEscape) leave();
    };
}

std::string storedItemCode(const std::string& code) {
  constexpr size_t kBytes = 8;
  const std::string t = plat::fitBytes(plat::trim(code), kBytes);
  // The padding counts bytes, not characters, so a two-byte character takes two of the eight
  // places: "A1" gets six blanks.
  return plat::spaces(kBytes - plat::byteLength(t)) + t;
}

std::string categoryKey(const std::string& category) { return plat::fixedText(plat::left(category, 3), 3); }

// For example, 1.006 gives Int(101.1) / 100 = 1.01.
double roundToCents(double x) { return plat::vbInt(x * 100 + 0.5) / 100; }

double roundToFourDecimals(double x) { return plat::vbInt(x * 10000 + 0.5) / 10000; }

double withoutBinaryLeftover(double x) {
  const double scaled = x * 1e9;
  // Beyond 2^52 a double holds no fraction: there is nothing left to clear.
  if (!(std::fabs(scaled) < 0x1p52)) return x;
  // For 0.1 + 0.2 - 0.3 the scaled leftover, about 5.6e-8, rounds to 0. Adding 0.0 turns a -0.0
  // result into +0.0.
  return std::round(scaled) / 1e9 + 0.0;
}

bool isZeroInCents(double x) { return plat::vbInt(x * 100 + 0.5) == 0; }

bool equalInCents(double a, double b) { return plat::vbInt(a * 100 + 0.5) == plat::vbInt(b * 100 + 0.5); }

std::string formatAmount(double x, std::size_t width) {
  if (isZeroInCents(x)) return "";
  return amountText(x, width);
}

std::string amountText(double x, std::size_t width) { return plat::alignRight(plat::formatGrouped(x, 2), width); }

std::string plainAmountText(double x, std::size_t width) { return plat::alignRight(plat::formatFixed(x, 2), width); }

std::string formatPlainAmount(double x, std::size_t width) { return isZeroInCents(x) ? "" : plainAmountText(x, width); }

const char* sideMark(Side side) { return side == Side::debit ? "(借)" : "(贷)"; }

std::string amountWithSide(double amount, Side side, std::size_t width) {
  return amountText(amount, width) + sideMark(side);
}

std::string formatBalance(double x, std::size_t width) {
  if (isZeroInCents(x)) return "";
  // The side comes from the sign of the unrounded value; a value such as 0.004 has already
  // returned blank above.
  if (x > 0) return amountWithSide(x, Side::debit, width);
  return amountWithSide(-x, Side::credit, width);
}

namespace {

std::string ledgerForm(double x) {
  if (x > 0) return sideMark(Side::debit) + amountText(x, 14);
  if (x < 0) return sideMark(Side::credit) + amountText(-x, 14);
  // Only an exact 0 is blank here, so ledgerBalanceLabel(0.001) shows "(借)" with 0.00, while
  // formatLedgerBalance(0.001) is blank.
  return "";
}

}  // namespace

std::string formatLedgerBalance(double x) { return isZeroInCents(x) ? "" : ledgerForm(x); }

std::string ledgerBalanceLabel(double x) { return ledgerForm(x); }

std::string printedBalance(double x, std::size_t width) {
  if (x < 0) return amountWithSide(-x, Side::credit, width);
  // A -0.0 fails x < 0, and fabs turns it into 0.00 with "(借)".
  return amountWithSide(std::fabs(x), Side::debit, width);
}

std::string amountInCapitals(double amount) {
  static const char32_t kDigits[] = U"壹贰叁肆伍陆柒捌玖零";
  static const char32_t kUnits[] = U"分角元拾佰仟萬拾佰仟亿拾佰仟萬";
  constexpr double kLimit = 1e15;  // 15 digits of cents: the length of the units table

  double cents = plat::vbInt(std::fabs(amount) * 100 + 0.5);
  if (!(cents < kLimit)) return "";  // also NaN
  // Below 1e15 the cents convert to uint64 exactly, and to_string has no leading zeros, so n is
  // the digit count.
  std::string digits = std::to_string(static_cast<std::uint64_t>(cents));
  const int n = static_cast<int>(digits.size());

  std::u32string text;
  bool zeroPending = false;  // the text ends in a 零 that no non-zero digit followed yet
  bool highGroup = false;    // the last non-zero digit or 亿 lies in the 亿 group
  // Tracing 100.05: the digits "10005" give 壹佰; the zero at position 4 adds 零; position 3 turns
  // that 零 into 元; the next zero adds 零; then comes 伍分. The result is 壹佰元零伍分.
  for (int i = 0; i < n; ++i) {
    const int p = n - i;  // position from the right, 1 = 分
    const int d = digits[static_cast<std::size_t>(i)] - '0';
    if (d != 0) {
      text += kDigits[d - 1];
      text += kUnits[p - 1];
      zeroPending = false;
      highGroup = p >= 11;
    } else if (!zeroPending) {
      text += kDigits[9];
      zeroPending = true;
    }
    if (!zeroPending) continue;
    // A pending 零 at a group's end becomes the group's unit, at the last place 整.
    if (p == 1) {
      text.back() = U'整';
      zeroPending = false;
    } else if (p == 3) {
      text.back() = U'元';
      zeroPending = false;
    } else if (p == 7 && !highGroup) {
      text.back() = U'萬';
      zeroPending = false;
    } else if (p == 11) {
      text.back() = U'亿';
      zeroPending = false;
      highGroup = true;
    }
  }
  return plat::fromU32(text);
}

std::string capitalsCaption(double amount) {
  // The capitals use the absolute value, so the sign shows only as the 红字 prefix.
  return (amount < 0 ? "金额大写：(红字)" : "金额大写：") + amountInCapitals(amount);
}

int lastDayOfMonth(int year, int month) {
  const int days = plat::daysInMonth(year, month);
  return days != 0 ? days : 31;  // a month outside 1 to 12 has always counted as 31 days
}
