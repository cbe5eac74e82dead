// Number texts of value cells: the conversion of a cell's text to a number and the
// general, default and integer number texts. Independent of the C library's global
// locale; the decimal separator is always passed in explicitly.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/visible_text.h"

namespace kovia {

// Raised when a text is not a number. what() is exactly
// "'<text>' is not a valid floating point value", the text quoted as visibleText shows it
// (control characters escaped, cut after 80 characters).
class ConversionError : public MessageError {
 public:
  explicit ConversionError(std::string_view text);
};

// Converts a cell text to an extended-precision value, correctly rounded.
// Grammar: optional blanks, optional sign, digits with at most one decimal separator
// (at least one digit in all: ".5" and "5." are numbers, "." is not), optional exponent
// ('E' or 'e', optional sign, at least one digit), optional blanks; nothing else.
// A magnitude beyond the extended range throws; an underflow reads as 0 (a value inside
// the subnormal range keeps its correctly rounded subnormal value).
// Throws ConversionError.
long double textToFloat(std::string_view text, char decimalSeparator);

// As textToFloat, without throwing: false when the text is not a number.
bool tryTextToFloat(std::string_view text, char decimalSeparator, long double& value) noexcept;

// General format with `digits` significant digits (1..18, clamped): the exact binary value is
// rounded to `digits` digits, a half away from zero, trailing zeros dropped; fixed notation
// when -3 <= E <= digits (value = 0.d1d2... x 10^E after rounding), else "1.234568E-5";
// zero of either sign is "0". A value so near the largest finite one that its rounded
// digits would lie beyond the extended range keeps its digits rounded toward zero instead
// (the largest value at 3 digits is "1.18E4932", not "1.19E4932"), so every text reads back.
// Non-finite values are written "NAN", "INF" or "-INF" (callers keep them away from cells
// and files).
std::string generalText(long double value, int digits, char decimalSeparator);
inline std::string generalText(double value, int digits, char decimalSeparator) {
  return generalText(static_cast<long double>(value), digits, decimalSeparator);
}
inline std::string generalText(float value, int digits, char decimalSeparator) {
  return generalText(static_cast<long double>(value), digits, decimalSeparator);
}

// Appends the general text to `out` (the hot path of grid filling).
void appendGeneralText(std::string& out, long double value, int digits, char decimalSeparator);
// As appendGeneralText, and `textValue` = the value the appended text reads back as (what
// textToFloat gives for it, bit for bit), without reading it; false, `textValue` untouched, for
// the texts of non-finite values, which do not read back.
bool appendGeneralText(std::string& out, long double value, int digits, char decimalSeparator,
                       long double& textValue);

// The value the general text of `value` at `digits` digits reads back as, as the overload
// above tells it, without writing the text (the same with either separator); false for
// non-finite values. Where that value is zero or a normal extended value, its own general
// text at the same digits is the text of `value` (its digits lie within 2^-64 of it, far from
// any rounding boundary of 18 digits or fewer): the text can be written from it later.
bool generalTextValue(long double value, int digits, long double& textValue);
// Appends that text again, from such a value: the same bytes as appendGeneralText of it, found
// without deciding a rounding (the value lies on its digits).
void appendGeneralTextOfTextValue(std::string& out, long double textValue, int digits, char decimalSeparator);

// Default number text: the general format with 15 significant digits.
inline std::string defaultText(long double value, char decimalSeparator) {
  return generalText(value, 15, decimalSeparator);
}

// Raised when a text is not an integer: "'<text>' is not a valid integer value", the text quoted
// as visibleText shows it (as ConversionError quotes it).
class IntegerConversionError : public MessageError {
 public:
  explicit IntegerConversionError(std::string_view text);
};

// Converts a field's text to an integer: optional leading blanks, an optional sign and
// decimal digits, within the signed 32-bit range; anything else (trailing blanks included)
// throws IntegerConversionError.
std::int32_t textToInteger(std::string_view text);

// Integer text: plain decimal, '-' for negative values, no leading zeros.
std::string integerText(long long value);

}  // namespace kovia
