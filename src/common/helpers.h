// Rules that many windows share: month file names, rounding, the amount and balance
// texts, the amount in capitals and the length of a month.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace plat {
class Control;
class TextBox;
}

// "财务数据库\" & prefix & year & "." & month, year and month in decimal without
// leading zeros or blanks: periodFileName("PZ", 2009, 3) is "财务数据库\PZ2009.3".
std::string periodFileName(const std::string& prefix, int year, int month);

// An amount (or quantity, price, rate) as a user typed it: grouping commas are
// ignored ("1,234.56" is 1234.56), then the number the text begins with is read; a
// number that is not finite or whose magnitude is 1e13 or more is taken as 0, so no
// infinity or NaN reaches a file, a screen or a page.
// *refused tells whether a number was typed that could not be taken.
double typedAmount(const std::string& text, bool* refused = nullptr);
// The same read from a box; a refused number is replaced in the box by zeroText, the
// text the window shows for a zero there, so the box shows what was taken.
double takeTypedAmount(plat::TextBox& box, const std::string& zeroText = "");
// The boxes that take a number, a code, a day or a month (TextBox::setNumeric).
void numericBoxes(const std::vector<plat::TextBox*>& boxes);

// Esc in any of the controls (the boxes and buttons of a frame or screen) runs leave,
// the handler of its exit. It takes the controls' KeyDown.
void leaveOnEscape(std::initializer_list<plat::Control*> controls, const std::function<void()>& leave);

// An inventory item code as CHM, CHD and the category ranges of CHB keep it: trimmed,
// cut to 8 bytes of code page 936 and right-aligned by bytes ("钢板" is four blanks and
// its four bytes).
std::string storedItemCode(const std::string& code);

// A voucher category as its first three characters, blank-padded: the key by which
// categories are told apart.
std::string categoryKey(const std::string& category);

// Int(x * 100 + 0.5) / 100: a half goes up, also below zero (-0.125 gives -0.12).
double roundToCents(double x);
// Int(x * 10000 + 0.5) / 10000, for inventory costing amounts and quantities.
double roundToFourDecimals(double x);
// A quantity as decimal arithmetic gives it: x rounded to nine decimals, which clears
// only what binary floating point leaves behind (0.1 + 0.2 - 0.3 gives 0, 0.66667
// stays 0.66667). A quantity too large for nine decimals is already as exact as a
// double holds it and comes back unchanged; zero comes back without its sign.
double withoutBinaryLeftover(double x);
// Int(x * 100 + 0.5) = 0: the value shows as no amount.
bool isZeroInCents(double x);
// Int(a * 100 + 0.5) = Int(b * 100 + 0.5): the two agree in whole cents.
bool equalInCents(double a, double b);

// Two decimals with digit grouping, right-aligned in width characters; "" when the
// amount is zero in cents.
std::string formatAmount(double x, std::size_t width);
// The same, also for zero ("0.00"): the amount columns of printouts and totals.
std::string amountText(double x, std::size_t width);
// Two decimals without grouping, right-aligned in width characters, also for zero;
// a text longer than the width is kept whole.
std::string plainAmountText(double x, std::size_t width);
// The same, but "" when the amount is zero in cents.
std::string formatPlainAmount(double x, std::size_t width);

// The side of a balance and its mark: "(借)" for the debit, "(贷)" for the credit.
enum class Side { debit, credit };
const char* sideMark(Side side);
// amountText(amount, width) followed by the side's mark. Each caller decides the side
// by its own rule and passes the amount as it shows (its absolute value).
std::string amountWithSide(double amount, Side side, std::size_t width);

// A signed balance: its absolute value with two decimals and digit grouping,
// right-aligned in width characters, followed by "(借)" for a debit (positive) or
// "(贷)" for a credit (negative) balance; "" when it is zero in cents.
std::string formatBalance(double x, std::size_t width);

// The ledger window's screen form: the mark first, "(借)" above 0, "(贷)" below 0,
// then the absolute value with two decimals and grouping right-aligned in 14
// characters. A grid cell (formatLedgerBalance) stays blank when the balance is zero
// in cents; a balance label (ledgerBalanceLabel) only when it is exactly 0.
std::string formatLedgerBalance(double x);
std::string ledgerBalanceLabel(double x);

// The printed books' form, never blank: the absolute value in a field of width
// characters followed by "(借)" when the unrounded balance is 0 or more and by
// "(贷)" when it is below 0 (the mask "@@@@@@@@@@@@@@@@(借)" for width 16).
std::string printedBalance(double x, std::size_t width = 16);

// The amount in Chinese capitals, digit by digit from the left of the amount in
// whole cents Int(|x| * 100 + 0.5): 壹佰元零伍分, 壹亿零壹拾萬元整, 0 gives 整. Defined for
// at most 15 digits of cents; a larger amount (or one that is not a number) gives "".
std::string amountInCapitals(double amount);
// "金额大写：" and the capitals, or "金额大写：(红字)" and the capitals when the amount
// is negative.
std::string capitalsCaption(double amount);

// The last day of a month by the Gregorian calendar: February 2100 has 28 days,
// February 2000 29. A month outside 1 to 12 gives 31.
int lastDayOfMonth(int year, int month);
