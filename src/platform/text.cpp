#include "platform/text.h"

#include <iconv.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

namespace plat {

namespace {

// ---- UTF-8 ----

constexpr char32_t kReplacement = 0xFFFD;

// Length of the character at s[i] and its code point. A byte that does not begin a
// well-formed sequence counts as one character of its own (code point U+FFFD), so
// that cutting by characters never loses or reorders bytes.
size_t decodeAt(const std::string& s, size_t i, char32_t* cp) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    *cp = b0;
    return 1;
  }
  size_t n;
  char32_t c;
  char32_t min;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2; c = b0 & 0x1F; min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3; c = b0 & 0x0F; min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4; c = b0 & 0x07; min = 0x10000;
  } else {
    *cp = kReplacement;
    return 1;
  }
  if (i + n > s.size()) {
    *cp = kReplacement;
    return 1;
  }
  for (size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      *cp = kReplacement;
      return 1;
    }
    c = (c << 6) | (b & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    *cp = kReplacement;
    return 1;
  }
  *cp = c;
  return n;
}

size_t charLength(const std::string& s, size_t i) {
  // Plain ASCII, most of what is measured and cut, needs no decoding.
  if (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) return 1;
  char32_t cp;
  return decodeAt(s, i, &cp);
}

// Byte offset of the character with 0-based index k (s.size() when past the end).
size_t byteOffset(const std::string& s, size_t k) {
  size_t i = 0;
  while (k > 0 && i < s.size()) {
    i += charLength(s, i);
    --k;
  }
  return i;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// ---- code page 936 through iconv ----

// One pair of converters per thread (an iconv descriptor is not safe to share).
class Cp936 {
 public:
  Cp936() {
    for (const char* name : {"CP936", "GBK"}) {
      toCp_ = iconv_open(name, "UTF-8");
      if (toCp_ == kBad) continue;
      fromCp_ = iconv_open("UTF-8", name);
      if (fromCp_ != kBad) return;
      iconv_close(toCp_);
      toCp_ = kBad;
    }
    // Without the converter every Chinese text would be stored as "?": refuse
    // rather than damage the data files.
    throw std::runtime_error("code page 936 (GBK) is not available through iconv");
  }
  ~Cp936() {
    iconv_close(toCp_);
    iconv_close(fromCp_);
  }
  Cp936(const Cp936&) = delete;
  Cp936& operator=(const Cp936&) = delete;

  // Converts exactly the n bytes at in (the UTF-8 of code point cp); false when they
  // are not one whole character. Each answer is kept: a month's records repeat the
  // same few thousand characters, and iconv is asked once for each.
  bool encodeChar(char32_t cp, const char* in, size_t n, std::string& out) {
    if (cp >= 0x10000) return run(toCp_, in, n, out);
    if (encoded_.empty()) encoded_.resize(0x10000);
    return cached(encoded_[cp], toCp_, in, n, out);
  }
  // One byte (n = 1) or a lead and a trail byte (n = 2) of code page 936.
  bool decodeChar(const char* in, size_t n, std::string& out) {
    const auto b0 = static_cast<unsigned char>(in[0]);
    const size_t key = n == 2 ? (static_cast<size_t>(b0) << 8 | static_cast<unsigned char>(in[1])) : 0x10000 + b0;
    if (decoded_.empty()) decoded_.resize(0x10100);
    return cached(decoded_[key], fromCp_, in, n, out);
  }

 private:
  static inline const iconv_t kBad = reinterpret_cast<iconv_t>(-1);

  // An answer of iconv: one character is at most four bytes in either direction.
  struct Known {
    signed char state = 0;  // 0 not asked yet, 1 converted, -1 refused
    unsigned char length = 0;
    char bytes[4] = {};
  };

  static bool cached(Known& k, iconv_t cd, const char* in, size_t n, std::string& out) {
    if (k.state == 0) {
      std::string got;
      k.state = run(cd, in, n, got) && got.size() <= sizeof k.bytes ? 1 : -1;
      if (k.state > 0) {
        std::memcpy(k.bytes, got.data(), got.size());
        k.length = static_cast<unsigned char>(got.size());
      }
    }
    if (k.state < 0) return false;
    out.append(k.bytes, k.length);
    return true;
  }

  static bool run(iconv_t cd, const char* in, size_t n, std::string& out) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char buf[16];
    char* inp = const_cast<char*>(in);
    size_t inLeft = n;
    char* outp = buf;
    size_t outLeft = sizeof buf;
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) {
      return false;
    }
    // A converter may also finish with a shift sequence; code page 936 has none.
    out.append(buf, static_cast<size_t>(outp - buf));
    return true;
  }

  iconv_t toCp_ = kBad;
  iconv_t fromCp_ = kBad;
  std::vector<Known> encoded_, decoded_;
};

Cp936& cp936() {
  thread_local Cp936 converter;
  return converter;
}

// The text in code page 936, every character it cannot hold (and every malformed
// UTF-8 byte) written as "?".
std::string encodeCp936(const std::string& utf8) {
  Cp936& conv = cp936();
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp;
    const size_t n = decodeAt(utf8, i, &cp);
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp == kReplacement || !conv.encodeChar(cp, utf8.data() + i, n, out)) {
      out += '?';
    }
    i += n;
  }
  return out;
}

bool isLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
bool isTrailByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE); }

// ---- decimal digits of a double ----

// |x| as 0.D x 10^point: the digits D (no leading zero unless x is 0) and the number
// of them that stand before the decimal point. Fifteen significant digits, the
// precision a double keeps for sure, so 0.1 + 0.2 reads as 0.3.
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;
};

Decimal toDecimal(double x) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
  const std::string text(buf, r.ptr);  // d.dddddddddddddde[+-]xx
  Decimal d;
  d.negative = std::signbit(x);
  const size_t e = text.find('e');
  d.digits = text.substr(0, 1) + text.substr(2, e - 2);
  d.point = std::stoi(text.substr(e + 1)) + 1;
  if (d.digits.find_first_not_of('0') == std::string::npos) {
    d.digits = "0";
    d.point = 1;
  }
  return d;
}

// Rounds to the given number of decimals, halves away from zero.
void roundDecimal(Decimal& d, int decimals) {
  const long keep = static_cast<long>(d.point) + decimals;
  if (keep >= static_cast<long>(d.digits.size())) return;
  if (keep < 0) {
    d.digits = "0";
    d.point = 1;
    return;
  }
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9') {
      d.digits[i - 1] = '0';
      --i;
    }
    if (i == 0) {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    } else {
      ++d.digits[i - 1];
    }
  }
  if (d.digits.empty() || d.digits.find_first_not_of('0') == std::string::npos) {
    d.digits = "0";
    d.point = 1;
  }
}

char digitAt(const Decimal& d, long i) {
  return (i >= 0 && i < static_cast<long>(d.digits.size())) ? d.digits[static_cast<size_t>(i)] : '0';
}

bool isZero(const Decimal& d) { return d.digits == "0"; }

std::string integerPart(const Decimal& d) {
  if (d.point <= 0) return "0";
  std::string s;
  for (long i = 0; i < d.point; ++i) s += digitAt(d, i);
  return s;
}

std::string decimalText(double x, int decimals, bool grouped) {
  // A damaged file can hold a value that is no number: it shows and prints as zero,
  // never as "NaN" or "Infinity".
  if (!std::isfinite(x)) x = 0;
  if (decimals < 0) decimals = 0;
  Decimal d = toDecimal(x);
  roundDecimal(d, decimals);
  std::string whole = integerPart(d);
  if (grouped) {
    for (long i = static_cast<long>(whole.size()) - 3; i > 0; i -= 3) {
      whole.insert(static_cast<size_t>(i), 1, ',');
    }
  }
  // A value that shows as zero shows no sign: "-0.00" is not an amount.
  std::string s = (d.negative && !isZero(d)) ? "-" + whole : whole;
  if (decimals > 0) {
    s += '.';
    for (long i = 0; i < decimals; ++i) s += digitAt(d, d.point + i);
  }
  return s;
}

// ---- dates ----

long long floorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a proleptic Gregorian date.
long long daysFromCivil(long long y, long long m, long long d) {
  y -= m <= 2;
  const long long era = floorDiv(y, 400);
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Civil { long long year; int month; int day; };

Civil civilFromDays(long long z) {
  z += 719468;
  const long long era = floorDiv(z, 146097);
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (month <= 2), month, day};
}

const long long kEpoch = daysFromCivil(1899, 12, 30);

// The day of a day count: its whole part toward zero, as the classic date type
// keeps a negative count's fraction as the time of the day before.
Civil civilOf(double date) {
  if (!std::isfinite(date)) date = 0;
  // About +-270 000 years: far outside any date, but safe to convert.
  date = std::clamp(date, -1e8, 1e8);
  return civilFromDays(static_cast<long long>(std::trunc(date)) + kEpoch);
}

bool isLeapYear(long long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

bool isAscii(const char* p, size_t n) {
  return std::all_of(p, p + n, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// ---- code page 936 fields ----

std::string toField(const std::string& utf8, size_t n) {
  // Plain ASCII, as codes and numbers mostly are, is its own code page 936.
  if (isAscii(utf8.data(), utf8.size())) {
    std::string field = utf8.substr(0, n);
    field.resize(n, ' ');
    return field;
  }
  const std::string bytes = encodeCp936(utf8);
  size_t end = 0;
  while (end < bytes.size()) {
    const size_t w = isLeadByte(static_cast<unsigned char>(bytes[end])) ? 2 : 1;
    if (end + w > n) break;
    end += w;
  }
  std::string field = bytes.substr(0, end);
  field.resize(n, ' ');
  return field;
}

std::string fromField(const std::string& bytes) { return fromField(bytes.data(), bytes.size()); }

std::string fromField(const char* p, size_t n) {
  // Plain ASCII, as codes and numbers mostly are, needs no conversion.
  if (isAscii(p, n)) {
    std::string out(p, n);
    std::replace(out.begin(), out.end(), '\0', ' ');
    return out;
  }
  Cp936& cp = cp936();
  std::string out;
  out.reserve(n * 3 / 2);
  auto at = [&](size_t i) {
    const auto b = static_cast<unsigned char>(p[i]);
    return b == 0 ? static_cast<unsigned char>(' ') : b;
  };
  for (size_t i = 0; i < n;) {
    const unsigned char b = at(i);
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
    } else if (isLeadByte(b) && i + 1 < n && isTrailByte(at(i + 1))) {
      const char pair[2] = {static_cast<char>(b), static_cast<char>(at(i + 1))};
      // A pair with no character behind it keeps its two columns as "??".
      if (!cp.decodeChar(pair, 2, out)) out += "??";
      i += 2;
    } else {
      const char single = static_cast<char>(b);
      if (!cp.decodeChar(&single, 1, out)) out += '?';
      ++i;
    }
  }
  return out;
}

size_t byteLength(const std::string& utf8) { return encodeCp936(utf8).size(); }

bool inCp936(char32_t c) {
  if (c < 0x80) return true;
  if (c == kReplacement || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  std::string utf8;
  appendUtf8(utf8, c);
  std::string out;
  return cp936().encodeChar(c, utf8.data(), utf8.size(), out);
}

std::string fitBytes(const std::string& utf8, size_t n) {
  size_t used = 0, end = 0;
  while (end < utf8.size()) {
    const size_t k = charLength(utf8, end);
    const size_t w = byteLength(utf8.substr(end, k));
    if (used + w > n) break;
    used += w;
    end += k;
  }
  return utf8.substr(0, end);
}

size_t doubleByteCount(const std::string& utf8) {
  size_t n = 0;
  for (size_t i = 0; i < utf8.size();) {
    const size_t k = charLength(utf8, i);
    if (byteLength(utf8.substr(i, k)) == 2) ++n;
    i += k;
  }
  return n;
}

std::string leftColumns(const std::string& utf8, size_t n) {
  const size_t wide = std::min(doubleByteCount(left(utf8, n)), n / 2);
  return left(utf8, n - wide);
}

// ---- strings by character ----

size_t len(const std::string& s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); i += charLength(s, i)) ++n;
  return n;
}

std::string left(const std::string& s, size_t n) { return s.substr(0, byteOffset(s, n)); }

std::string right(const std::string& s, size_t n) {
  const size_t total = len(s);
  return n >= total ? s : s.substr(byteOffset(s, total - n));
}

std::string mid(const std::string& s, size_t start, size_t n) {
  if (start < 1) start = 1;
  const size_t from = byteOffset(s, start - 1);
  if (n == std::string::npos) return s.substr(from);
  size_t to = from;
  while (n > 0 && to < s.size()) {
    to += charLength(s, to);
    --n;
  }
  return s.substr(from, to - from);
}

size_t instr(const std::string& s, const std::string& what, size_t start) {
  if (start < 1) start = 1;
  if (s.empty()) return 0;
  // Character index of every character start, to map a byte match back.
  std::vector<size_t> starts;
  for (size_t i = 0; i < s.size(); i += charLength(s, i)) starts.push_back(i);
  if (start > starts.size()) return 0;
  if (what.empty()) return start;
  size_t pos = starts[start - 1];
  while ((pos = s.find(what, pos)) != std::string::npos) {
    const auto it = std::lower_bound(starts.begin(), starts.end(), pos);
    if (it != starts.end() && *it == pos) return static_cast<size_t>(it - starts.begin()) + 1;
    ++pos;  // a match inside a malformed byte run is no match of characters
  }
  return 0;
}

std::string ltrim(const std::string& s) {
  const size_t b = s.find_first_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b);
}

std::string rtrim(const std::string& s) {
  const size_t e = s.find_last_not_of(' ');
  return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

std::string trim(const std::string& s) { return ltrim(rtrim(s)); }

std::string fixedText(const std::string& s, size_t n) {
  const size_t cut = byteOffset(s, n);
  std::string t = s.substr(0, cut);
  const size_t have = len(t);
  if (have < n) t.append(n - have, ' ');
  return t;
}

std::string spaces(size_t n) { return std::string(n, ' '); }

std::u32string toU32(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    char32_t cp;
    i += decodeAt(s, i, &cp);
    out += cp;
  }
  return out;
}

std::string fromU32(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) appendUtf8(out, c);
  return out;
}

std::string fromCodePoint(char32_t c) {
  std::string out;
  appendUtf8(out, c);
  return out;
}

char32_t halfWidthFigure(char32_t c) {
  if (c >= U'\uFF10' && c <= U'\uFF19') return U'0' + (c - U'\uFF10');
  // The full-width point, and the ideographic and half-width ideographic full stops
  // that pinyin in full-width mode sends for the "." key.
  if (c == U'\uFF0E' || c == U'\u3002' || c == U'\uFF61') return U'.';
  if (c == U'\uFF0D') return U'-';
  return c;
}

std::string halfWidthFigures(const std::string& s) {
  std::u32string u = toU32(s);
  for (char32_t& c : u) c = halfWidthFigure(c);
  return fromU32(u);
}

// ---- numbers ----

double leadingNumber(const std::string& s, bool* overflow) {
  if (overflow) *overflow = false;
  std::string t;
  t.reserve(s.size());
  for (char c : s) {
    if (c != ' ' && c != '\t' && c != '\n') t += c;
  }
  size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    negative = t[i] == '-';
    ++i;
  }
  auto isDigit = [&](size_t k) { return k < t.size() && t[k] >= '0' && t[k] <= '9'; };
  std::string number;
  while (isDigit(i)) number += t[i++];
  if (i < t.size() && t[i] == '.') {
    ++i;
    std::string fraction;
    while (isDigit(i)) fraction += t[i++];
    if (!fraction.empty()) number += (number.empty() ? "0." : ".") + fraction;
  }
  if (number.empty()) return 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    size_t k = i + 1;
    std::string sign;
    if (k < t.size() && (t[k] == '+' || t[k] == '-')) sign = t[k++];
    std::string exponent;
    while (isDigit(k)) exponent += t[k++];
    // "1e" and "1e+" are the number 1: an exponent without digits is not read.
    if (!exponent.empty()) {
      exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
      // Beyond six digits the value is 0 or infinite whatever the mantissa: both read as 0.
      if (exponent.size() > 6) {
        if (overflow && sign != "-" && number.find_first_not_of("0.") != std::string::npos) *overflow = true;
        return 0;
      }
      number += "e" + sign + exponent;
    }
  }
  double value = 0;
  const auto r = std::from_chars(number.data(), number.data() + number.size(), value);
  if (r.ec == std::errc::result_out_of_range) {
    // Out of range one way or the other: too large unless the exponent is negative
    // (a value too small reads as 0 and is no overflow).
    if (overflow) *overflow = number.find("e-") == std::string::npos;
    return 0;
  }
  if (r.ec != std::errc() || !std::isfinite(value)) {
    if (overflow) *overflow = true;
    return 0;
  }
  if (value == 0) return 0;  // no negative zero
  return negative ? -value : value;
}

double vbInt(double x) { return std::floor(x); }

double roundHalfEven(double x) {
  if (!std::isfinite(x)) return x;
  const double lower = std::floor(x);
  const double diff = x - lower;
  double r;
  if (diff < 0.5) {
    r = lower;
  } else if (diff > 0.5) {
    r = lower + 1;
  } else {
    r = std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
  }
  return r == 0 ? 0.0 : r;
}

std::optional<std::int16_t> toInt16(double x) {
  const double r = roundHalfEven(x);
  if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;  // NaN fails too
  return static_cast<std::int16_t>(r);
}

int intDiv(int a, int b) {
  if (b == 0) throw std::domain_error("division by zero");
  if (a == std::numeric_limits<int>::min() && b == -1) throw std::overflow_error("overflow");
  return a / b;
}

int mod(int a, int b) {
  if (b == 0) throw std::domain_error("division by zero");
  if (b == -1) return 0;
  return a % b;
}

// ---- formats ----

std::string formatFixed(double x, int decimals) { return decimalText(x, decimals, false); }

std::string formatGrouped(double x, int decimals) { return decimalText(x, decimals, true); }

std::string alignRight(const std::string& s, size_t n) {
  const size_t have = len(s);
  return have >= n ? s : spaces(n - have) + s;
}

std::string alignLeft(const std::string& s, size_t n) {
  const size_t have = len(s);
  return have >= n ? s : s + spaces(n - have);
}

std::string formatMask(const std::string& text, const std::string& mask) {
  const std::u32string t = toU32(text);
  const std::u32string m = toU32(mask);
  const size_t firstAt = m.find(U'@');
  if (firstAt == std::u32string::npos) return mask;
  std::u32string out;
  size_t remaining = t.size();  // characters of the text not yet placed
  for (size_t i = m.size(); i-- > 0;) {
    if (m[i] != U'@') {
      out += m[i];
      continue;
    }
    if (i == firstAt) {
      // The leftmost place takes everything still left, so no character is cut.
      if (remaining == 0) {
        out += U' ';
      } else {
        for (size_t k = remaining; k-- > 0;) out += t[k];
        remaining = 0;
      }
    } else if (remaining > 0) {
      out += t[--remaining];
    } else {
      out += U' ';
    }
  }
  std::reverse(out.begin(), out.end());
  return fromU32(out);
}

std::string numberText(double x) {
  if (!std::isfinite(x)) x = 0;  // as in decimalText
  Decimal d = toDecimal(x);
  if (isZero(d)) return "0";
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  const std::string sign = d.negative ? "-" : "";
  const int exponent = d.point - 1;
  if (exponent >= 15 || exponent < -5) {
    std::string s = sign + d.digits.substr(0, 1);
    if (d.digits.size() > 1) s += "." + d.digits.substr(1);
    const int a = std::abs(exponent);
    s += exponent < 0 ? "E-" : "E+";
    if (a < 10) s += '0';
    s += std::to_string(a);
    return s;
  }
  if (d.point <= 0) return sign + "0." + std::string(static_cast<size_t>(-d.point), '0') + d.digits;
  std::string s = sign + integerPart(d);
  if (static_cast<long>(d.digits.size()) > d.point) s += "." + d.digits.substr(static_cast<size_t>(d.point));
  return s;
}

std::string str(double x) {
  std::string s = numberText(x);
  if (s.rfind("0.", 0) == 0) {
    s.erase(0, 1);
  } else if (s.rfind("-0.", 0) == 0) {
    s.erase(1, 1);
  }
  return s[0] == '-' ? s : " " + s;
}

// ---- dates ----

double dateSerial(int year, int month, int day) {
  // Months and days outside their range run on into the next or previous ones.
  const long long months = static_cast<long long>(year) * 12 + (month - 1);
  const long long y = floorDiv(months, 12);
  const long long m = months - y * 12 + 1;
  return static_cast<double>(daysFromCivil(y, m, 1) - kEpoch + (static_cast<long long>(day) - 1));
}

int daysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return (month == 2 && isLeapYear(year)) ? 29 : kDays[month - 1];
}

bool isValidDate(int year, int month, int day) {
  if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  return day <= daysInMonth(year, month);
}

std::optional<double> parseDate(const std::string& s) {
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
  }
  const int year = std::stoi(s.substr(0, 4));
  const int month = std::stoi(s.substr(5, 2));
  const int day = std::stoi(s.substr(8, 2));
  if (!isValidDate(year, month, day)) return std::nullopt;
  return dateSerial(year, month, day);
}

int yearOf(double date) { return static_cast<int>(civilOf(date).year); }
int monthOf(double date) { return civilOf(date).month; }
int dayOf(double date) { return civilOf(date).day; }

std::string formatDate(double date) {
  const Civil c = civilOf(date);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04lld-%02d-%02d", c.year, c.month, c.day);
  return buf;
}

}  // namespace plat
