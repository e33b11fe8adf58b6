/*
 * Checks the plat text helpers that turn UTF-8 text into fixed-width code page 936 byte fields and
 * back. It also covers slicing and searching strings by character, reading and rounding numbers,
 * formatting numbers for display, and counting dates in days. Most tests are tables of Case rows,
 * each checked with EXPECT_EQ and with its input streamed into the failure message. The
 * TempDirTest aliases only give each group of tests its own fixture name. The date tests end with
 * a walk over six centuries that checks day counts, date parts and parsing against one another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/text.h"
#include "support/temp_dir.h"

namespace {

using namespace std::string_literals;

using TextField = TempDirTest;
using TextChars = TempDirTest;
using TextNumbers = TempDirTest;
using TextFormats = TempDirTest;
using TextDates = TempDirTest;

// ---- code page 936 fields ----

TEST_F(TextField, EncodesIntoExactWidthWithoutSplittingACharacter) {
  // A row is UTF-8 input, a field width in bytes and the exact bytes expected. For example, "会计ab"
  // into 5 gives both double-byte characters (4 bytes) plus "a", and "b" is dropped.
  struct Case { std::string text; size_t n; std::string bytes; };
  const std::vector<Case> cases = {
      {"会计ab", 6, "\xbb\xe1\xbc\xc6" "ab"},
      {"会计ab", 5, "\xbb\xe1\xbc\xc6" "a"},
      {"会计ab", 4, "\xbb\xe1\xbc\xc6"},
      {"会计", 3, "\xbb\xe1 "},           // the second character does not fit: cut, blank
      {"会计", 1, " "},
      {"会计", 7, "\xbb\xe1\xbc\xc6   "},
      {"", 3, "   "},
      {"ab", 0, ""},
      {"a会", 2, "a "},
      {"€", 2, "\x80 "},                 // the one single-byte character above ASCII
      {"\xF0\x9F\x98\x80x", 3, "?x "},   // an emoji code page 936 cannot hold
      {"a\xE2\x82\xAC" "b", 3, "a\x80" "b"},
      {"\xffz", 3, "?z "},               // malformed UTF-8 is not copied through
      {"\xE4\xBC", 2, "??"},             // a cut-off UTF-8 sequence
      {"\xC3\xA9t\xC3\xA9", 6, "\xa8\xa6t\xa8\xa6 "},  // "été": GBK has é
      {"한", 2, "?"s + " "},              // Hangul is not in code page 936
  };
  for (const Case& c : cases) {
    const std::string field = plat::toField(c.text, c.n);
    EXPECT_EQ(field, c.bytes) << "text \"" << c.text << "\" into " << c.n;
    // The width is checked apart from the content, so a field that comes out too short or too long
    // shows up even when its bytes already differ.
    EXPECT_EQ(field.size(), c.n);
  }
}

// Decoding never trims: trailing blanks stay, and each NUL becomes one blank. Bytes that make no
// character become "?", one per byte, so a row keeps its column count.
TEST_F(TextField, DecodesWithPaddingKeptAndNulAsBlank) {
  struct Case { std::string bytes; std::string text; };
  const std::vector<Case> cases = {
      {"\xbb\xe1\xbc\xc6  ", "会计  "},
      {"\0\0ab\0"s, "  ab "},
      {"\xbb\xe1\0\0"s, "会  "},
      {"\0\0\0"s, "   "},
      {"", ""},
      {"\x80", "€"},
      {"\xff", "?"},
      {"\xaa\xa1", "??"},        // a well-formed pair with no character: keeps two columns
      {"ab\xbb", "ab?"},          // a lead byte cut off at the end of the field
      {"\x81 x", "? x"},          // a lead byte followed by a byte that cannot end it
      {"\x81\0"s, "? "},
      {"\xb2\xc6\xce\xf1\xca\xfd\xbe\xdd\xbf\xe2", "财务数据库"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::fromField(c.bytes), c.text) << "bytes of \"" << c.text << "\"";
  }
}

// The step of 7 gives 37 second-byte values (0 to 252) for each of the 256 first bytes, 9472
// fields in all. The fixed trailing "x" gives a lead byte in the second place a byte to pair with.
TEST_F(TextField, EveryByteSequenceDecodesAndReencodesToTheSameWidth) {
  // Any stored bytes, however damaged, read as text and write back at the same width.
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; b += 7) {
      const std::string bytes = {static_cast<char>(a), static_cast<char>(b), 'x'};
      const std::string text = plat::fromField(bytes);
      EXPECT_EQ(plat::toField(text, 3).size(), 3u);
      // Whatever the damaged bytes decode to, the text must not need more than the three bytes it
      // came from, so it can be written back into the same field.
      EXPECT_LE(plat::byteLength(text), 3u) << a << " " << b;
    }
  }
}

TEST_F(TextField, TextThatFitsRoundTrips) {
  for (const std::string s : {"财务数据库", "原材料-主要材料", "（借）", "￥1,234.50", "ZH2009.3", "壹贰叁肆伍陆柒捌玖零分角元拾佰仟萬亿整"}) {
    // Two bytes wider than the text, so the field ends in two blanks; fromField keeps them, hence
    // s + "  ".
    const size_t n = plat::byteLength(s) + 2;
    EXPECT_EQ(plat::fromField(plat::toField(s, n)), s + "  ");
  }
  EXPECT_EQ(plat::byteLength("会计ab"), 6u);
  // Four UTF-8 bytes count as one, because code page 936 stores this character as a single "?".
  EXPECT_EQ(plat::byteLength("\xF0\x9F\x98\x80"), 1u);  // stored as "?"
}

// ---- strings by character ----

TEST_F(TextChars, CutsAndCountsByCharacter) {
  const std::string s = "会计ab";
  // len counts characters, not bytes: "会计ab" is 8 UTF-8 bytes but 4 characters.
  EXPECT_EQ(plat::len(s), 4u);
  EXPECT_EQ(plat::len(""), 0u);
  EXPECT_EQ(plat::left(s, 1), "会");
  EXPECT_EQ(plat::left(s, 3), "会计a");
  EXPECT_EQ(plat::left(s, 9), s);
  EXPECT_EQ(plat::left(s, 0), "");
  // right takes its count from the end; a count beyond the length gives the whole string, as left
  // does.
  EXPECT_EQ(plat::right(s, 3), "计ab");
  EXPECT_EQ(plat::right(s, 9), s);
  // mid is 1-based: start 2 with length 2 takes 计 and "a". A start past the end or a length of 0
  // gives an empty string.
  EXPECT_EQ(plat::mid(s, 2, 2), "计a");
  EXPECT_EQ(plat::mid(s, 2), "计ab");
  EXPECT_EQ(plat::mid(s, 4, 5), "b");
  EXPECT_EQ(plat::mid(s, 5), "");
  EXPECT_EQ(plat::mid(s, 9, 1), "");
  EXPECT_EQ(plat::mid(s, 1, 0), "");
}

TEST_F(TextChars, MalformedBytesCountAsOneCharacterEachAndAreKept) {
  const std::string s = "a\xff\xbb" "b";
  // Each byte that starts no valid sequence counts as one character, so "a", \xff, \xbb and "b"
  // make 4.
  EXPECT_EQ(plat::len(s), 4u);
  EXPECT_EQ(plat::left(s, 2), "a\xff");
  EXPECT_EQ(plat::mid(s, 3), "\xbb" "b");
  // Cutting and joining again gives back the exact bytes, so malformed bytes are kept rather than
  // replaced. toU32, by contrast, turns them into U+FFFD.
  EXPECT_EQ(plat::left(s, 2) + plat::mid(s, 3), s);
}

// instr returns a 1-based character position, or 0 for no match. A start of 0 acts like 1. An
// empty search text returns the start on a non-empty string, but 0 on an empty one.
TEST_F(TextChars, InstrGivesCharacterPositions) {
  struct Case { std::string s, what; size_t start, pos; };
  const std::vector<Case> cases = {
      {"会计ab会计", "计", 1, 2},
      {"会计ab会计", "计", 3, 6},
      {"会计ab会计", "ab", 1, 3},
      {"会计ab会计", "x", 1, 0},
      {"会计ab会计", "计", 7, 0},
      {"会计ab", "", 2, 2},
      {"", "", 1, 0},
      {"", "a", 1, 0},
      {"abc", "c", 0, 3},
      // A byte match that would start inside a character is no match.
      {"\xe4\xbc\x9a", "\xbc\x9a", 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::instr(c.s, c.what, c.start), c.pos) << c.s << " / " << c.what << " from " << c.start;
  }
}

TEST_F(TextChars, TrimTakesAsciiBlanksOnly) {
  // Only the ASCII space is taken off; tabs and the ideographic blank stay.
  EXPECT_EQ(plat::trim("  a b  "), "a b");
  EXPECT_EQ(plat::trim("    "), "");
  EXPECT_EQ(plat::trim("\ta\t"), "\ta\t");
  EXPECT_EQ(plat::trim("\xe3\x80\x80" "a"), "\xe3\x80\x80" "a");  // ideographic blank stays
  EXPECT_EQ(plat::ltrim("  a  "), "a  ");
  EXPECT_EQ(plat::rtrim("  a  "), "  a");
}

TEST_F(TextChars, FixedTextCutsOrPadsToCharacters) {
  // fixedText counts characters where toField counts bytes: "会" padded to 3 is one character and
  // two blanks, 5 bytes in UTF-8.
  EXPECT_EQ(plat::fixedText("会计ab", 3), "会计a");
  EXPECT_EQ(plat::fixedText("会", 3), "会  ");
  EXPECT_EQ(plat::fixedText("", 2), "  ");
  EXPECT_EQ(plat::fixedText("abc", 0), "");
  EXPECT_EQ(plat::spaces(3), "   ");
}

TEST_F(TextChars, CodePointsRoundTrip) {
  const std::string s = "a会\xF0\x9F\x98\x80€";
  // Four-byte UTF-8 decodes to one code point above the Basic Multilingual Plane, and fromU32
  // rebuilds the original bytes.
  EXPECT_EQ(plat::toU32(s), (std::u32string{U'a', U'会', U'\U0001F600', U'€'}));
  EXPECT_EQ(plat::fromU32(plat::toU32(s)), s);
  EXPECT_EQ(plat::toU32("\xff"), std::u32string(1, U'\uFFFD'));
  EXPECT_EQ(plat::fromCodePoint(U'计'), "计");
  // An unpaired surrogate code point is written as the UTF-8 of U+FFFD.
  EXPECT_EQ(plat::fromCodePoint(0xD800), "\xEF\xBF\xBD");  // a surrogate is no character
}

TEST_F(TextChars, FullWidthDigitsPointAndMinusBecomeAscii) {
  // Only the full-width digits, minus and point are mapped; each becomes one ASCII byte.
  EXPECT_EQ(plat::halfWidthFigures("０１２３４５６７８９"), "0123456789");
  EXPECT_EQ(plat::halfWidthFigures("－５００．５"), "-500.5");
  EXPECT_EQ(plat::halfWidthFigures("２００９．１２"), "2009.12");
  // Pinyin in full-width mode sends the ideographic full stop for the "." key, some
  // layouts the half-width one: both are the point of a number.
  EXPECT_EQ(plat::halfWidthFigures("1200。5"), "1200.5");
  EXPECT_EQ(plat::halfWidthFigures("２００９｡１２"), "2009.12");
  // Everything else stays: letters, full-width plus and comma, the ideographic comma,
  // Chinese text and ASCII.
  EXPECT_EQ(plat::halfWidthFigures("Ａ１＋，、现金1.5"), "Ａ1＋，、现金1.5");
  // halfWidthFigure maps one code point at a time; characters outside the digits, minus and point
  // come back unchanged.
  EXPECT_EQ(plat::halfWidthFigure(U'／'), U'／');
  EXPECT_EQ(plat::halfWidthFigure(U'９'), U'9');
}

// ---- numbers ----

TEST_F(TextNumbers, LeadingNumberReadsTheNumberATextBeginsWith) {
  // leadingNumber reads an optional sign, digits, one point and an "e" exponent, skipping spaces,
  // tabs and newlines anywhere. It stops at the first other character and gives 0 when no digits
  // were read or the value goes out of range. An exponent with no digits is dropped and the
  // mantissa kept: "1e-x" gives 1.
  struct Case { std::string text; double value; };
  const std::vector<Case> cases = {
      {"", 0},
      {"abc", 0},
      {"12", 12},
      {"  12.5  ", 12.5},
      {"1 2 3", 123},           // blanks anywhere are ignored
      {"1\t2\n3", 123},
      {"1\r2", 1},              // a carriage return is not skipped
      {"-12.5", -12.5},
      {"+7", 7},
      {" - 3", -3},
      {"--3", 0},
      {"-", 0},
      {".", 0},
      {".5", 0.5},
      {"-.5", -0.5},
      {"5.", 5},
      {"1,234", 1},
      {"12.5.3", 12.5},
      {"12abc", 12},
      {"1e3", 1000},
      {"1E3", 1000},
      {"1.5e-2", 0.015},
      {"1e", 1},
      {"1e+", 1},
      {"1e-x", 1},
      {"1ex3", 1},
      {"2 e 2", 200},
      {"1d3", 1},               // only "e" marks an exponent
      {"&H10", 0},              // no hexadecimal
      {"0x10", 0},
      {"1e308", 1e308},
      {"1e309", 0},             // overflow to infinity is refused
      {"-1e309", 0},
      {"1e99999999999999999999", 0},
      {"1e-99999999999999999999", 0},
      {"0e99999999999999999999", 0},
      {"1e0000000000000000000003", 1000},  // leading zeros of the exponent do not count
      {"1e-400", 0},
      {std::string(400, '9'), 0},          // 400 digits overflow too
      {"0." + std::string(400, '0') + "1", 0},
      {"-0", 0},
      {"0.1", 0.1},
      {"123456789012345678", 123456789012345678.0},
      {"１２", 0},               // full-width digits are not digits
  };
  for (const Case& c : cases) {
    // The message is cut to 40 bytes because some rows hold 400 digits.
    EXPECT_EQ(plat::leadingNumber(c.text), c.value) << "\"" << c.text.substr(0, 40) << "\"";
  }
  // "-0" reads as positive zero, not negative zero.
  EXPECT_FALSE(std::signbit(plat::leadingNumber("-0")));
  // Blanks inside the number are skipped and reading stops at "x", so " 2 2.5x" reads as 22.5.
  EXPECT_EQ(plat::readNumber(" 2 2.5x"), 22.5);
}

TEST_F(TextNumbers, IntRoundingAndNarrowing) {
  // vbInt rounds toward minus infinity, so -2.2 becomes -3, not -2.
  EXPECT_EQ(plat::vbInt(2.7), 2);
  EXPECT_EQ(plat::vbInt(-2.2), -3);
  EXPECT_EQ(plat::vbInt(-2), -2);

  // Only exact halves go to the even neighbour: 2.5 gives 2 and 13.5 gives 14, while 2.5001 gives
  // 3.
  struct Case { double x, even; };
  const std::vector<Case> cases = {
      {12.5, 12}, {13.5, 14}, {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
      {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7, 7}, {1e17, 1e17},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::roundHalfEven(c.x), c.even) << c.x;
  // -0.5 rounds to positive zero.
  EXPECT_FALSE(std::signbit(plat::roundHalfEven(-0.5)));

  // toInt16 rounds half to even first, then checks the range -32768 to 32767. So 32767.4 fits,
  // 32767.5 becomes 32768 and fails, and -32768.5 ties to the even -32768 and fits.
  EXPECT_EQ(plat::toInt16(32767.4), std::optional<std::int16_t>(32767));
  EXPECT_EQ(plat::toInt16(32767.5), std::nullopt);  // rounds to 32768
  EXPECT_EQ(plat::toInt16(-32768.5), std::optional<std::int16_t>(-32768));  // to the even -32768
  EXPECT_EQ(plat::toInt16(-32769), std::nullopt);
  EXPECT_EQ(plat::toInt16(1e10), std::nullopt);
  // NaN and infinity have no integer value and give nullopt, not a wrapped number.
  EXPECT_EQ(plat::toInt16(std::nan("")), std::nullopt);
  EXPECT_EQ(plat::toInt16(std::numeric_limits<double>::infinity()), std::nullopt);
  EXPECT_EQ(plat::toInt16(12.5), std::optional<std::int16_t>(12));
}

TEST_F(TextNumbers, IntegerDivisionAndModTruncateTowardZero) {
  // The quotient truncates toward zero and the remainder takes the dividend's sign. For -7 and 2:
  // q = -3, r = -1, and -3*2 + -1 = -7.
  struct Case { int a, b, q, r; };
  const std::vector<Case> cases = {
      {7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1}, {6, 3, 2, 0}, {0, 5, 0, 0},
      {std::numeric_limits<int>::min(), 1, std::numeric_limits<int>::min(), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::intDiv(c.a, c.b), c.q) << c.a << " \\ " << c.b;
    EXPECT_EQ(plat::mod(c.a, c.b), c.r) << c.a << " Mod " << c.b;
  }
  EXPECT_THROW(plat::intDiv(1, 0), std::domain_error);
  EXPECT_THROW(plat::mod(1, 0), std::domain_error);
  // The quotient of INT_MIN by -1 does not fit in an int and throws, yet the matching Mod is 0
  // without throwing.
  EXPECT_THROW(plat::intDiv(std::numeric_limits<int>::min(), -1), std::overflow_error);
  EXPECT_EQ(plat::mod(std::numeric_limits<int>::min(), -1), 0);
}

// ---- formats ----

TEST_F(TextFormats, FixedDecimals) {
  // formatFixed rounds halves away from zero on the value taken to 15 significant digits, so 1.005
  // gives "1.01" though its binary value lies just below. A result that rounds to zero carries no
  // minus sign, and no thousands separators are added.
  struct Case { double x; int decimals; std::string text; };
  const std::vector<Case> cases = {
      {0, 2, "0.00"},
      {12.5, 2, "12.50"},
      {-12.5, 2, "-12.50"},
      {0.05, 2, "0.05"},
      {-0.004, 2, "0.00"},      // rounds to zero: no sign
      {-0.005, 2, "-0.01"},
      {0.125, 2, "0.13"},       // halves away from zero
      {-0.125, 2, "-0.13"},
      {1.005, 2, "1.01"},       // on the 15 digits, not on the binary value 1.00499...
      {2.675, 2, "2.68"},
      {0.1 + 0.2, 2, "0.30"},
      {999.995, 2, "1000.00"},
      {1234567.891, 2, "1234567.89"},
      {1e15, 2, "1000000000000000.00"},
      {12.34565, 4, "12.3457"},
      {0.00005, 4, "0.0001"},
      {0.00004, 4, "0.0000"},
      {2.5, 0, "3"},
      {0.4, 0, "0"},
      {-0.0, 2, "0.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::formatFixed(c.x, c.decimals), c.text) << c.x;
}

// formatGrouped puts a comma before every three integer digits and uses 2 decimals unless a count
// is given, as at the end of this test.
TEST_F(TextFormats, GroupedDecimals) {
  struct Case { double x; std::string text; };
  const std::vector<Case> cases = {
      {0, "0.00"},
      {5, "5.00"},
      {123, "123.00"},
      {1000, "1,000.00"},
      {999.999, "1,000.00"},
      {-1234.5, "-1,234.50"},
      {1234567.891, "1,234,567.89"},
      {100000, "100,000.00"},
      {-100000, "-100,000.00"},
      {-0.001, "0.00"},
      {123456789012.34, "123,456,789,012.34"},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::formatGrouped(c.x), c.text) << c.x;
  EXPECT_EQ(plat::formatGrouped(1234.5678, 4), "1,234.5678");
}

TEST_F(TextFormats, AtMasksRightAlignByCharacterAndNeverCut) {
  // Padding counts characters and never cuts: a text longer than the width comes back whole.
  EXPECT_EQ(plat::alignRight("12.50", 8), "   12.50");
  EXPECT_EQ(plat::alignRight("123456789", 5), "123456789");
  EXPECT_EQ(plat::alignRight("会计", 4), "  会计");  // characters, not display columns
  EXPECT_EQ(plat::alignRight("", 2), "  ");
  EXPECT_EQ(plat::alignLeft("ab", 4), "ab  ");
  EXPECT_EQ(plat::alignLeft("abcdef", 4), "abcdef");

  // formatMask fills each "@" from the right with the text's characters; other mask characters
  // stay where they are and unused places become blanks. For "1234567" in "@@@,@@@@@@", the six
  // places after the comma take "234567" and the three before it take "  1".
  struct Case { std::string text, mask, out; };
  const std::vector<Case> cases = {
      {"12.50", "@@@@@@@@", "   12.50"},
      {"1234567", "@@@,@@@@@@", "  1,234567"},
      {"12345", "@@@,@@@@@@", "   , 12345"},
      {"1234567890", "@@@,@@@@@@", "1234,567890"},   // left over goes before the first "@"
      {"12.50", "@@@@@@@@@@@@@@@@(借)", "           12.50(借)"},
      {"12.50", "@@@@@@@@@@@@@@@@(贷)", "           12.50(贷)"},
      {"会计", "@@@@", "  会计"},
      {"abcdef", "x@@", "xabcdef"},
      {"ab", "[@@@@]", "[  ab]"},
      {"", "@@", "  "},
      {"abc", "no places", "no places"},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::formatMask(c.text, c.mask), c.out) << c.text << " in " << c.mask;
}

// numberText shows up to 15 significant digits without trailing zeros. Very large or small values
// switch to the "E+nn" or "E-nn" form, and -0 shows as "0".
TEST_F(TextFormats, GeneralNumberText) {
  struct Case { double x; std::string text; };
  const std::vector<Case> cases = {
      {0, "0"},
      {-0.0, "0"},
      {0.1 + 0.2, "0.3"},
      {0.5, "0.5"},
      {-0.5, "-0.5"},
      {1500, "1500"},
      {22.5, "22.5"},
      {3, "3"},
      {-30, "-30"},
      {1e-5, "0.00001"},
      {1.5e-10, "1.5E-10"},
      {1e20, "1E+20"},
      {-1e20, "-1E+20"},
      {1e15, "1E+15"},
      {123456789012345, "123456789012345"},
      {1234567890123456, "1.23456789012346E+15"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {100.0 / 3, "33.3333333333333"},
      {1e100, "1E+100"},
      {1e-100, "1E-100"},
      {12345.678, "12345.678"},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::numberText(c.x), c.text) << c.x;
}

// str puts a blank where a non-negative number's sign would go and drops the zero before the
// point: 0.5 gives " .5".
TEST_F(TextFormats, StrHasASignPlaceAndNoLeadingZero) {
  struct Case { double x; std::string text; };
  const std::vector<Case> cases = {
      {0.5, " .5"}, {-0.5, "-.5"}, {12, " 12"}, {0, " 0"}, {-12, "-12"}, {0.05, " .05"},
      {100, " 100"}, {-30, "-30"}, {2009, " 2009"}, {1e20, " 1E+20"}, {12.25, " 12.25"},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::str(c.x), c.text) << c.x;
}

// Every window shows and prints numbers through these: a value that is no number
// (read from a damaged file) shows as zero, never as "NaN" or "Infinity".
TEST_F(TextFormats, NonFiniteValuesShowAsZero) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(plat::formatFixed(std::nan(""), 2), "0.00");
  EXPECT_EQ(plat::formatGrouped(-inf), "0.00");
  EXPECT_EQ(plat::formatGrouped(inf, 0), "0");
  EXPECT_EQ(plat::numberText(inf), "0");
  EXPECT_EQ(plat::numberText(-inf), "0");
  // str of NaN shows as zero with its sign place, like a positive value.
  EXPECT_EQ(plat::str(std::nan("")), " 0");
}

// ---- dates ----

TEST_F(TextDates, DayCountsFrom30December1899) {
  // Day 0 is 30 December 1899. 1900 is not treated as a leap year: 1 January 1900 is 2, and adding
  // 31 January days and 28 February days gives 61 for 1 March.
  struct Case { int y, m, d; double count; };
  const std::vector<Case> cases = {
      {1899, 12, 30, 0}, {1899, 12, 29, -1}, {1899, 12, 31, 1}, {1900, 1, 1, 2}, {1900, 3, 1, 61},
      {2000, 2, 29, 36585}, {2009, 3, 1, 39873}, {2009, 12, 31, 40178}, {1800, 1, 1, -36522},
      // Months and days run over.
      {2009, 13, 1, 40179}, {2009, 3, 0, 39872}, {2009, 0, 1, 39783}, {2008, 2, 30, 39508},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::dateSerial(c.y, c.m, c.d), c.count) << c.y << "-" << c.m << "-" << c.d;
  }
}

// isValidDate follows the Gregorian leap rules, with 1900 not a leap year and 2000 one, and
// accepts only years 100 to 9999.
TEST_F(TextDates, Validity) {
  struct Case { int y, m, d; bool valid; };
  const std::vector<Case> cases = {
      {2000, 2, 29, true}, {2004, 2, 29, true}, {1900, 2, 29, false}, {2009, 2, 29, false},
      {2009, 4, 30, true}, {2009, 4, 31, false}, {2009, 12, 31, true}, {2009, 13, 1, false},
      {2009, 0, 1, false}, {2009, 1, 0, false}, {2009, 1, 32, false}, {99, 1, 1, false},
      {100, 1, 1, true}, {9999, 12, 31, true}, {10000, 1, 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::isValidDate(c.y, c.m, c.d), c.valid) << c.y << "-" << c.m << "-" << c.d;
  }
}

// parseDate accepts only a four-digit year, two-digit month and two-digit day joined by "-". It
// rejects blanks, signs, full-width digits and any date isValidDate would refuse.
TEST_F(TextDates, ParseTakesExactlyTheTypedShape) {
  EXPECT_EQ(plat::parseDate("2009-03-01"), std::optional<double>(39873));
  EXPECT_EQ(plat::parseDate("2000-02-29"), std::optional<double>(36585));
  for (const std::string bad : {"", "2009-3-1", "2009/03/01", "2009-02-30", " 2009-03-01", "2009-03-01 ",
                                "20090301", "2009-03-011", "abcd-ef-gh", "2009-+3-01", "0000-01-01",
                                "2009-13-01", "2009-00-10", "-009-03-01", "\xef\xbc\x92" "009-03-0"}) {
    EXPECT_EQ(plat::parseDate(bad), std::nullopt) << "\"" << bad << "\"";
  }
}

TEST_F(TextDates, PartsOfACount) {
  // A count's fraction is dropped toward zero before it is split into parts, so -0.5 is day 0 and
  // -1.5 is day -1. NaN reads as day 0.
  struct Case { double count; int y, m, d; std::string text; };
  const std::vector<Case> cases = {
      {0, 1899, 12, 30, "1899-12-30"},
      {2, 1900, 1, 1, "1900-01-01"},
      {2.75, 1900, 1, 1, "1900-01-01"},      // the fraction is the time of day
      {39873, 2009, 3, 1, "2009-03-01"},
      {39873.999, 2009, 3, 1, "2009-03-01"},
      {-1, 1899, 12, 29, "1899-12-29"},
      {-0.5, 1899, 12, 30, "1899-12-30"},    // a negative count's fraction is its time
      {-1.5, 1899, 12, 29, "1899-12-29"},
      {36585, 2000, 2, 29, "2000-02-29"},
      {std::nan(""), 1899, 12, 30, "1899-12-30"},  // no crash on damaged data
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::yearOf(c.count), c.y) << c.count;
    EXPECT_EQ(plat::monthOf(c.count), c.m) << c.count;
    EXPECT_EQ(plat::dayOf(c.count), c.d) << c.count;
    EXPECT_EQ(plat::formatDate(c.count), c.text) << c.count;
  }
  // Counts far outside the date range must not throw.
  EXPECT_NO_THROW(plat::formatDate(1e300));
  EXPECT_NO_THROW(plat::yearOf(-std::numeric_limits<double>::infinity()));
}

TEST_F(TextDates, CountsAndPartsAgreeOverCenturies) {
  // Starting one day before 1800 lets the first day checked also expect previous + 1.
  double previous = plat::dateSerial(1799, 12, 31);
  for (int y = 1800; y <= 2400; ++y) {
    for (int m = 1; m <= 12; ++m) {
      // The day loop stops at the first day isValidDate refuses, so it runs through each month's
      // real length.
      for (int d = 1; plat::isValidDate(y, m, d); ++d) {
        const double count = plat::dateSerial(y, m, d);
        // One step per valid day across every month and year boundary proves that dateSerial has
        // no gap or repeat from 1800 to 2400.
        ASSERT_EQ(count, previous + 1) << y << "-" << m << "-" << d;
        ASSERT_EQ(plat::yearOf(count), y);
        ASSERT_EQ(plat::monthOf(count), m);
        ASSERT_EQ(plat::dayOf(count), d);
        char text[40];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
        // The text snprintf builds is the exact shape parseDate accepts, so parsing must give back
        // the same count.
        ASSERT_EQ(plat::parseDate(text), std::optional<double>(count));
        previous = count;
      }
    }
  }
}

}  // namespace

namespace {

TEST(FitBytes, KeepsTheCharactersThatFitTheField) {
  // fitBytes keeps whole characters whose code page 936 bytes fit in the width, with no padding.
  // "1234中文" fills 4 + 2 = 6 bytes, while "12345中" would need 7, so 中 is dropped.
  EXPECT_EQ(plat::fitBytes("一二三四五六", 6), "一二三");
  EXPECT_EQ(plat::fitBytes("1234中文", 6), "1234中");
  EXPECT_EQ(plat::fitBytes("12345中", 6), "12345");
  EXPECT_EQ(plat::fitBytes("abc", 6), "abc");
  EXPECT_EQ(plat::fitBytes("", 6), "");
  EXPECT_EQ(plat::fitBytes("中", 1), "");
}

// A character counts as double-byte by what code page 936 stores: the euro sign is
// one byte there, a character it cannot hold is stored as the one byte "?".
TEST(DoubleByteCount, CountsTheCharactersStoredInTwoBytes) {
  EXPECT_EQ(plat::doubleByteCount("ab中文c"), 2u);
  // Full-width digits are stored in two bytes, so they count as double-byte.
  EXPECT_EQ(plat::doubleByteCount("１２"), 2u);
  EXPECT_EQ(plat::doubleByteCount("€"), 0u);
  EXPECT_EQ(plat::doubleByteCount("\U0001F600"), 0u);
  EXPECT_EQ(plat::doubleByteCount(""), 0u);
}

TEST(LeftColumns, GivesUpACharacterForEachDoubleByteOneAmongTheFirst) {
  struct Case {
    const char* text;
    size_t width;
    const char* cut;
  };
  // Each row whose first width characters hold double-byte ones comes back shorter than width
  // characters, as the rows show. Characters stored in one byte, the euro sign and "?" for the
  // emoji, cost nothing extra.
  const Case cases[] = {
      {"abcdefghij", 8, "abcdefgh"},
      {"中文abcdef", 8, "中文abcd"},
      {"ab中中中中", 6, "ab中"},      // four among the first six, three given up
      {"中中中中中中", 6, "中中中"},
      {"aa中中", 4, "aa"},            // the rule counts among the first four, not bytes
      {"a\U0001F600bcd", 4, "a\U0001F600bc"},  // "?" in code page 936: one column
      {"€€€€", 4, "€€€€"},             // the euro sign is one byte
      {"ab", 8, "ab"},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::leftColumns(c.text, c.width), c.cut) << c.text;
}

TEST(LeadingNumber, TellsAnOverflowFromAnUnderflow) {
  struct Case {
    const char* text;
    double value;
    bool overflow;
  };
  // Overflow and underflow both give 0; only the flag tells them apart, and it stays false for
  // underflow, zero mantissas and ordinary values.
  const Case cases[] = {{"1e400", 0, true},      {"-1e400", 0, true},      {"1e9999999", 0, true},
                        {"1e-400", 0, false},    {"1e-9999999", 0, false}, {"0e9999999", 0, false},
                        {"12e1", 120, false},    {"x", 0, false}};
  for (const Case& c : cases) {
    // The flag starts at the opposite of the expected answer, so a row passes only if
    // leadingNumber writes the flag itself.
    bool overflow = !c.overflow;
    EXPECT_EQ(plat::leadingNumber(c.text, &overflow), c.value) << c.text;
    EXPECT_EQ(overflow, c.overflow) << c.text;
  }
}

}  // namespace
