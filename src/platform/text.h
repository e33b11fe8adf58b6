// Text in memory is UTF-8; lengths and cuts count characters. Stored text is code
// page 936 in fixed-width, blank-padded fields. Numbers and dates are formatted the
// same on every machine, whatever the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace plat {

// ---- code page 936 fields ----
// Encodes text into exactly n bytes: cut before a two-byte character that would not
// fit, padded with blanks; a character code page 936 cannot hold becomes "?".
std::string toField(const std::string& utf8, size_t n);
// Decodes a field with its padding kept; NUL bytes read as blanks.
std::string fromField(const std::string& bytes);
// The same for the n bytes at p.
std::string fromField(const char* p, size_t n);
// Whether the n bytes at p are all plain ASCII, the same in UTF-8 and code page 936.
bool isAscii(const char* p, size_t n);
// Whether code page 936 holds the character (a text box takes no other, so that
// what it shows is what is stored).
bool inCp936(char32_t c);
// Byte length of the text in code page 936.
size_t byteLength(const std::string& utf8);
// The leading characters of the text that fit in n bytes of code page 936: the text
// a field of n bytes gives back, without its padding.
std::string fitBytes(const std::string& utf8, size_t n);
// How many characters of the text take two bytes in code page 936 (a character it
// cannot hold takes the one byte "?").
size_t doubleByteCount(const std::string& utf8);
// The start of the text cut to a print width of n single-width columns, as the
// screens and printouts cut a name, model or number: of its first n characters one
// less for each double-byte character among them, at most n / 2 less.
std::string leftColumns(const std::string& utf8, size_t n);

// ---- strings by character ----
size_t len(const std::string& s);
std::string left(const std::string& s, size_t n);
std::string right(const std::string& s, size_t n);
// start is 1-based; n = npos takes the rest.
std::string mid(const std::string& s, size_t start, size_t n = std::string::npos);
// 1-based position of what in s from start, 0 when absent.
size_t instr(const std::string& s, const std::string& what, size_t start = 1);
// ASCII blanks only.
std::string trim(const std::string& s);
std::string ltrim(const std::string& s);
std::string rtrim(const std::string& s);
// Cut or blank-pad to exactly n characters (a fixed-length text variable).
std::string fixedText(const std::string& s, size_t n);
std::string spaces(size_t n);
// The characters of s as code points, and back.
std::u32string toU32(const std::string& s);
std::string fromU32(const std::u32string& s);
std::string fromCodePoint(char32_t c);
// The full-width digits, point and minus a Chinese input method types, as the ASCII
// characters a number is read from (the ideographic full stops "。" and "｡" of the
// "." key as the point); any other character as it is.
char32_t halfWidthFigure(char32_t c);
std::string halfWidthFigures(const std::string& s);

// ---- numbers ----
// The number a typed text begins with: blanks, tabs and line feeds anywhere are
// ignored; a leading sign is accepted; reading stops at the first character that
// cannot continue a decimal number; an exponent is allowed; no number gives 0; an
// overflow to infinity gives 0 (and sets *overflow when given).
double leadingNumber(const std::string& s, bool* overflow = nullptr);
// The payroll window's name for the same reading.
inline double readNumber(const std::string& s) { return leadingNumber(s); }
// Int(): the largest whole number not above x.
double vbInt(double x);
// Whole number with halves to the even neighbour.
double roundHalfEven(double x);
// roundHalfEven narrowed to int16; nullopt when it does not fit.
std::optional<std::int16_t> toInt16(double x);
// Integer division and Mod, truncating toward zero. A zero divisor throws
// std::domain_error, as the classic operators raise an error there.
int intDiv(int a, int b);
int mod(int a, int b);

// ---- formats ----
// Fixed decimals ("0.00" with 2, "0.0000" with 4): "-" sign, no grouping. Rounded
// half away from zero on the value's 15 significant digits (1.005 gives "1.01"); a
// value that rounds to zero shows no sign (-0.004 gives "0.00").
std::string formatFixed(double x, int decimals);
// "#,##0.00": grouping "," every three digits, "-" sign.
std::string formatGrouped(double x, int decimals = 2);
// An "@" mask of n characters: right-aligned in n characters, a longer text kept whole.
std::string alignRight(const std::string& s, size_t n);
std::string alignLeft(const std::string& s, size_t n);
// A general "@" mask: the "@" places are filled from the right with the characters
// of the text (a blank where the text has run out), every other character of the mask
// stays where it stands, and characters left over go in front of the leftmost "@":
// formatMask("1234567", "@@@,@@@@@@") is "  1,234567". Counts characters.
std::string formatMask(const std::string& text, const std::string& mask);
// The general number text: at most 15 significant digits, no trailing zeros,
// 0.1+0.2 gives "0.3", 0.5 gives "0.5" (the text a number becomes when joined to a string).
// Decimal exponents -5 to 14 are written out (0.00001, 123456789012345); others take
// the exponent form with at least two exponent digits (1E+20, 1.5E-10).
std::string numberText(double x);
// The classic Str(): a blank for the sign of a non-negative number, and a leading
// zero before the point dropped: Str(0.5) is " .5", Str(-0.5) is "-.5", Str(12) " 12".
std::string str(double x);

// ---- dates ----
// Day counts from 30 December 1899. dateSerial lets months and days run over into
// the next or previous ones (month 13 is January of the next year, day 0 the last
// day of the month before). The day of a count is its whole part toward zero.
double dateSerial(int year, int month, int day);
// Days in a month of the Gregorian calendar (month 1 to 12): February has 29 in a
// year divisible by 4 but not by 100, or by 400.
int daysInMonth(int year, int month);
// Years 100 to 9999, the classic date range.
bool isValidDate(int year, int month, int day);
// A date typed as "####-##-##"; nullopt when it is not a valid date.
std::optional<double> parseDate(const std::string& s);
int yearOf(double date);
int monthOf(double date);
int dayOf(double date);
// "yyyy-mm-dd"
std::string formatDate(double date);

}  // namespace plat
