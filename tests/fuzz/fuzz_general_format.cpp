// The general format: generalText against a reference built from the exact decimal
// digits (the C library's printing, rounding toward zero), rounded half away from zero;
// the text must read back, through textToFloat, as strtold_l reads it, and as the writer says;
// written again from that value, it is the same text.
//
// Input: 10 bytes of an extended value (made canonical, as arithmetic leaves it), then a
// byte for the digits (1..18) and a byte for the separator ('.' when even, ',' when odd).
#include <locale.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "fuzz_check.h"

namespace {

using kovia::fuzz::disagree;

locale_t cLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

// The first `count` significant digits of the exact decimal expansion of `magnitude`
// (not rounded: the C library's printing in the toward-zero rounding mode), and E with
// value = 0.d1d2... x 10^E.
void exactDigits(long double magnitude, int count, std::string& digits, int& E) {
  char buffer[64];
  const locale_t previous = uselocale(cLocale());
  const int mode = std::fegetround();
  std::fesetround(FE_TOWARDZERO);
  std::snprintf(buffer, sizeof buffer, "%.*Le", count - 1, magnitude);
  std::fesetround(mode);
  uselocale(previous);
  digits.clear();
  std::size_t i = 0;
  for (; buffer[i] != 'e'; ++i) {
    if (buffer[i] >= '0' && buffer[i] <= '9') digits += buffer[i];
  }
  E = std::atoi(buffer + i + 1) + 1;
}

// The general text written out from its rule.
std::string referenceText(bool negative, const std::string& digits, int E, int P, char separator) {
  std::string text = negative ? "-" : "";
  const int count = static_cast<int>(digits.size());
  if (E >= -3 && E <= P) {
    if (E <= 0) {
      text += '0';
      text += separator;
      text += std::string(static_cast<std::size_t>(-E), '0') + digits;
    } else if (E >= count) {
      text += digits + std::string(static_cast<std::size_t>(E - count), '0');
    } else {
      text += digits.substr(0, static_cast<std::size_t>(E));
      text += separator;
      text += digits.substr(static_cast<std::size_t>(E));
    }
  } else {
    text += digits[0];
    if (count > 1) {
      text += separator;
      text += digits.substr(1);
    }
    text += 'E' + std::to_string(E - 1);
  }
  return text;
}

long double readWithLibrary(std::string text, char separator) {
  for (char& c : text) {
    if (c == separator) c = '.';
  }
  return strtold_l(text.c_str(), nullptr, cLocale());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 12) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::uint64_t significand;
  std::memcpy(&significand, data, 8);
  const unsigned signExponent = data[8] | (static_cast<unsigned>(data[9]) << 8);
  const int biased = static_cast<int>(signExponent & 0x7FFFu);
  const bool negative = (signExponent & 0x8000u) != 0;
  // Canonical: the explicit integer bit set exactly for normal numbers.
  if (biased == 0) {
    significand &= ~(std::uint64_t{1} << 63);
  } else {
    significand |= std::uint64_t{1} << 63;
  }
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &significand, 8);
  bytes[8] = data[8];
  bytes[9] = data[9];
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  const int P = 1 + data[10] % 18;
  const char separator = (data[11] & 1) != 0 ? ',' : '.';

  const std::string text = kovia::generalText(value, P, separator);
  if (biased == 0x7FFF) {
    const char* expected = std::isnan(value) ? "NAN" : (negative ? "-INF" : "INF");
    if (text != expected) disagree("a non-finite value written otherwise", input);
    return 0;
  }
  if (significand == 0) {
    if (text != "0") disagree("zero not written \"0\"", input);
    return 0;
  }

  std::string exact;  // P + 1 digits
  int E;
  exactDigits(std::fabs(value), P + 1, exact, E);

  // Half away from zero: up when the first dropped digit is 5 or more.
  std::string digits = exact.substr(0, static_cast<std::size_t>(P));
  int roundedE = E;
  if (exact.size() > static_cast<std::size_t>(P) && exact[static_cast<std::size_t>(P)] >= '5') {
    int k = P - 1;
    while (k >= 0 && digits[static_cast<std::size_t>(k)] == '9') digits[static_cast<std::size_t>(k--)] = '0';
    if (k < 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++roundedE;
    } else {
      ++digits[static_cast<std::size_t>(k)];
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string expected = referenceText(negative, digits, roundedE, P, separator);
  if (std::isinf(readWithLibrary(expected, separator))) {
    // Beyond the extended range: the digits rounded toward zero are written instead.
    std::string truncated = exact.substr(0, static_cast<std::size_t>(P));
    while (truncated.size() > 1 && truncated.back() == '0') truncated.pop_back();
    expected = referenceText(negative, truncated, E, P, separator);
  }
  if (text != expected) disagree(("written \"" + text + "\", expected \"" + expected + "\"").c_str(), input);

  long double back = 0;
  if (!kovia::tryTextToFloat(text, separator, back)) disagree("the written text does not read back", input);
  const long double library = readWithLibrary(text, separator);
  if (std::memcmp(&back, &library, 10) != 0) disagree("the text reads back otherwise than strtold_l", input);
  // The writer's own account of the value its text reads back as (the kept value of a
  // written grid column).
  std::string again;
  long double told = 0;
  if (!kovia::appendGeneralText(again, value, P, separator, told) || again != text)
    disagree("the writer with the value wrote another text", input);
  if (std::memcmp(&told, &back, 10) != 0)
    disagree("the writer told another value than the text reads", input);
  // The same value without the text; where it is normal, its own text is the text (a grid
  // column keeps such values and writes their texts later).
  long double alone = 0;
  if (!kovia::generalTextValue(value, P, alone) || std::memcmp(&alone, &back, 10) != 0)
    disagree("generalTextValue told another value than the text reads", input);
  if (std::fabs(back) >= LDBL_MIN) {
    if (kovia::generalText(back, P, separator) != text)
      disagree("the text written from the value it reads back as differs", input);
    std::string fromValue;
    kovia::appendGeneralTextOfTextValue(fromValue, back, P, separator);
    if (fromValue != text) disagree("the text written again from its value differs", input);
  }
  if (P == 18 && std::fabs(value) >= LDBL_MIN) {
    // Eighteen digits are not enough for every extended value, but the read-back value is
    // within a few units of the last place.
    const long double error = std::fabs(back - value) / std::fabs(value);
    if (error > 1e-17L) disagree("eighteen digits read back far from the value", input);
  }
  return 0;
}
