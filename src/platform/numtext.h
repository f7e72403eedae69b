// Number texts independent of the C locale: reals written with the program's
// decimal separator (or one given), and strict readers of integers and reals.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wexa {

// Fixed notation with the given decimals (0..18) and no thousands separator.
// At most 15 significant digits are taken from x (further digits are zeros);
// a value with more than 15 digits before the separator comes out as
// FormatScientific(x, 15). No minus sign when every digit shown is zero.
// Not a number and infinities give "NAN", "INF" and "-INF".
std::string FormatFixed(double x, int decimals);
std::string FormatFixed(double x, int decimals, char decimalSeparator);

// One digit, the separator, significant - 1 digits (1..17 significant digits),
// "E", the exponent's sign and as few exponent digits as needed: 1.234568E+10.
std::string FormatScientific(double x, int significant);
std::string FormatScientific(double x, int significant, char decimalSeparator);

// The shortest text of x with at most 15 significant digits: fixed notation
// from 0.0001 up to 15 digits before the separator, else d.dddE-d / d.dddEdd
// (no "+" on a positive exponent, no leading zeros in it).
std::string FormatGeneral(double x);
std::string FormatGeneral(double x, char decimalSeparator);

// x with ThousandSeparator between groups of three digits and the given decimals,
// the currency symbol placed by CurrencyFormat or NegCurrFormat of the settings.
std::string FormatCurrency(double x, int decimals);

// Reals: leading spaces are skipped, then an optional sign, digits with an
// optional "." and fraction (at least one digit in all), an optional exponent
// "E" or "e" with optional sign and digits; nothing may follow. A value beyond
// the range of a double fails; one too small for it reads as 0.
bool TryParseFloatPoint(std::string_view text, double& value);
// The text with every "," and every occurrence of the program's decimal
// separator replaced by "."; readers accept both separators this way.
std::string ToPointDecimal(std::string_view text);
// TryParseFloatPoint(ToPointDecimal(text)).
bool TryParseFloatAnySeparator(std::string_view text, double& value);

// Integers: leading spaces are skipped, then an optional sign and decimal
// digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X"; nothing may
// follow (no trailing space). The value must fit the type.
bool TryParseInt32(std::string_view text, int32_t& value);
bool TryParseInt64(std::string_view text, int64_t& value);

}  // namespace wexa
