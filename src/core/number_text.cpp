// Conversion of cell texts to numbers and the general number text.
//
// Both directions are exact and independent of the C library's global locale:
// - textToFloat validates the grammar itself, then converts either with one correctly
//   rounded x87 operation (at most 19 significant digits and a small power of ten, where
//   both operands are exact) or with strtold_l on a "C" locale object.
// - generalText rounds the exact binary value m * 2^e with integer arithmetic (up to 192
//   bits) for the usual range of magnitudes; far outside it, the digits come from the
//   library's exact long double printing, whose round-half-even result is corrected on
//   exact ties so that a half always rounds away from zero. Only where that rounding would
//   leave the extended range are the digits rounded toward zero, so every text reads back.
#include "core/number_text.h"

#include <locale.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

static_assert(LDBL_MANT_DIG == 64, "long double must be the x87 extended format");

namespace kovia {

namespace {
std::string conversionMessage(std::string_view text) {
  std::string message = "'";
  message += visibleText(text);
  message += "' is not a valid floating point value";
  return message;
}
}  // namespace

ConversionError::ConversionError(std::string_view text) : MessageError(conversionMessage(text)) {}

namespace {

using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128;

constexpr int kMaxDigits = 18;

// 1, 10, 100, ... as `count` values of type T (each exact while 10^k is).
template <typename T, std::size_t count>
constexpr std::array<T, count> powersOfTen() {
  std::array<T, count> table{};
  T p = 1;
  for (auto& entry : table) {
    entry = p;
    p *= 10;
  }
  return table;
}

constexpr auto kPow10 = powersOfTen<u64, 20>();

// 5^k for k = 0..55; 5^55 < 2^128.
constexpr int kMaxPow5 = 55;
constexpr auto kPow5 = [] {
  std::array<u128, kMaxPow5 + 1> table{};
  u128 p = 1;
  for (auto& entry : table) {
    entry = p;
    p *= 5;
  }
  return table;
}();

// 10^k for k = 0..27, each exact in the extended format (5^27 < 2^64), and k = 0..22, each
// exact in a double (5^22 < 2^53).
constexpr int kMaxExactPow10 = 27;
constexpr auto kPow10L = powersOfTen<long double, kMaxExactPow10 + 1>();
constexpr auto kPow10D = powersOfTen<double, 23>();

// ---------------------------------------------------------------------------------------
// Text to number

locale_t cLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

enum class Parse { kOk, kInvalid, kOverflow };

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Converts a text already known to be valid with strtold_l. `text` has its blanks trimmed.
Parse convertSlowly(std::string_view text, char decimalSeparator, long double& value) {
  std::string buffer(text);
  for (char& c : buffer) {
    if (c == decimalSeparator) c = '.';
  }
  errno = 0;
  char* end = nullptr;
  const long double result = strtold_l(buffer.c_str(), &end, cLocale());
  if (end != buffer.c_str() + buffer.size()) return Parse::kInvalid;
  if (std::isinf(result)) return Parse::kOverflow;
  // ERANGE without infinity is an underflow: strtold_l gives 0 or the correctly rounded
  // subnormal value, which is what we keep.
  value = result;
  return Parse::kOk;
}

// The common text in one tight pass: an optional sign, then at most 19 digits with at most one
// separator and nothing else. Gives what the general path gives: all the digits are kept and
// the power of ten is exact, so one operation rounds correctly. False: take the general path.
bool parsePlainNumber(std::string_view text, char decimalSeparator, long double& value) {
  const std::size_t n = text.size();
  std::size_t i = 0;
  bool negative = false;
  if (n > 0 && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    i = 1;
  }
  u64 mantissa = 0;
  int digits = 0;
  int fraction = 0;
  bool separator = false;
  for (; i < n; ++i) {
    const unsigned d = static_cast<unsigned char>(text[i]) - static_cast<unsigned>('0');
    if (d < 10) {
      mantissa = mantissa * 10 + d;
      ++digits;
      fraction += separator ? 1 : 0;
    } else if (text[i] == decimalSeparator && !separator) {
      separator = true;
    } else {
      return false;
    }
  }
  if (digits == 0 || digits > 19 || fraction > kMaxExactPow10) return false;
  const long double magnitude =
      fraction == 0 ? static_cast<long double>(mantissa)
                    : static_cast<long double>(mantissa) / kPow10L[static_cast<std::size_t>(fraction)];
  value = negative ? -magnitude : magnitude;
  return true;
}

Parse parseNumber(std::string_view text, char decimalSeparator, long double& value) {
  if (parsePlainNumber(text, decimalSeparator, value)) return Parse::kOk;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  const std::size_t begin = i;

  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  // Significant digits: up to 19 go into `mantissa`; the value is mantissa * 10^scale
  // (exactly so unless `dropped` says a nonzero digit was left out).
  u64 mantissa = 0;
  int kept = 0;
  long long scale = 0;
  bool dropped = false;
  int digitCount = 0;
  auto takeDigit = [&](int d, bool fraction) {
    ++digitCount;
    if (kept == 0 && d == 0) {
      if (fraction) --scale;
      return;
    }
    if (kept < 19) {
      mantissa = mantissa * 10 + static_cast<u64>(d);
      ++kept;
      if (fraction) --scale;
    } else {
      if (d != 0) dropped = true;
      if (!fraction) ++scale;
    }
  };
  while (i < n && isDigit(text[i])) takeDigit(text[i++] - '0', false);
  if (i < n && text[i] == decimalSeparator) {
    ++i;
    while (i < n && isDigit(text[i])) takeDigit(text[i++] - '0', true);
  }
  if (digitCount == 0) return Parse::kInvalid;

  long long exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      ++i;
    }
    if (i >= n || !isDigit(text[i])) return Parse::kInvalid;
    while (i < n && isDigit(text[i])) {
      // Saturates far beyond any meaningful exponent; strtold_l sees the true text.
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (negativeExponent) exponent = -exponent;
  }
  const std::size_t end = i;
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return Parse::kInvalid;

  if (mantissa == 0) {
    value = negative ? -0.0L : 0.0L;
    return Parse::kOk;
  }
  long long power = scale + exponent;
  if (!dropped && power > kMaxExactPow10 && kept + (power - kMaxExactPow10) <= 19) {
    // Moving factors of ten into the mantissa keeps it exact: 1E30 is 1000 * 10^27.
    mantissa *= kPow10[static_cast<std::size_t>(power - kMaxExactPow10)];
    power = kMaxExactPow10;
  }
  if (!dropped && power >= -kMaxExactPow10 && power <= kMaxExactPow10) {
    // Both operands are exact, so one rounding gives the correctly rounded value.
    const long double m = static_cast<long double>(mantissa);
    const long double result = power >= 0 ? m * kPow10L[static_cast<std::size_t>(power)]
                                          : m / kPow10L[static_cast<std::size_t>(-power)];
    value = negative ? -result : result;
    return Parse::kOk;
  }
  return convertSlowly(text.substr(begin, end - begin), decimalSeparator, value);
}

// ---------------------------------------------------------------------------------------
// Exact binary value

// |v| = mantissa * 2^exponent with an odd mantissa (or zero).
struct Binary {
  bool negative = false;
  bool finite = true;
  bool nan = false;
  u64 mantissa = 0;
  int exponent = 0;
};

Binary decompose(long double v) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &v, sizeof v);
  u64 significand;
  std::memcpy(&significand, bytes, sizeof significand);
  const unsigned signExponent = bytes[8] | (static_cast<unsigned>(bytes[9]) << 8);
  Binary b;
  b.negative = (signExponent & 0x8000u) != 0;
  const int biased = static_cast<int>(signExponent & 0x7FFFu);
  if (biased == 0x7FFF) {
    b.finite = false;
    b.nan = (significand << 1) != 0;
    return b;
  }
  if (significand == 0) return b;
  const int shift = std::countr_zero(significand);
  b.mantissa = significand >> shift;
  b.exponent = (biased == 0 ? 1 : biased) - 16383 - 63 + shift;
  return b;
}

// The value scaled by a power of ten, split into its integer part and the relation of its
// fraction to one half (-1 below, 0 exactly a half, 1 above).
struct Scaled {
  u64 integer = 0;
  int half = 0;
};

// A 192-bit unsigned integer, least significant word first.
struct U192 {
  u64 w[3];
  bool bit(int i) const { return ((w[i / 64] >> (i % 64)) & 1u) != 0; }
  // True when a bit below position n is set.
  bool anyBelow(int n) const {
    for (int word = 0; word < 3 && n > 0; ++word, n -= 64) {
      const u64 mask = n >= 64 ? ~u64{0} : (u64{1} << n) - 1;
      if ((w[word] & mask) != 0) return true;
    }
    return false;
  }
  // Bits [s, s + 64); false when a bit at s + 64 or above is set.
  bool extract(int s, u64& out) const {
    const int word = s / 64;
    const int offset = s % 64;
    u64 low = w[word] >> offset;
    if (offset != 0 && word + 1 < 3) low |= w[word + 1] << (64 - offset);
    out = low;
    if (offset != 0 && word + 1 < 3 && (w[word + 1] >> offset) != 0) return false;
    for (int above = word + (offset != 0 ? 2 : 1); above < 3; ++above) {
      if (w[above] != 0) return false;
    }
    return true;
  }
};

U192 multiply(u64 a, u128 b) {
  const u128 low = static_cast<u128>(a) * static_cast<u64>(b);
  const u128 high = static_cast<u128>(a) * static_cast<u64>(b >> 64);
  const u128 middle = (low >> 64) + static_cast<u64>(high);
  return U192{
      {static_cast<u64>(low), static_cast<u64>(middle), static_cast<u64>((high >> 64) + (middle >> 64))}};
}

int bitLength(u128 x) {
  const u64 high = static_cast<u64>(x >> 64);
  return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<u64>(x));
}

// Scales m * 2^e by 10^k exactly with integer arithmetic. False when the operands leave
// the range this code handles (the caller then takes the slow path).
bool scaleExactly(u64 m, int e, int k, Scaled& out) {
  if (k >= 0) {
    if (k > kMaxPow5) return false;
    const U192 product = multiply(m, kPow5[static_cast<std::size_t>(k)]);
    const int shift = e + k;  // v * 10^k = product * 2^shift
    if (shift >= 0) {
      if (shift >= 64 || product.w[1] != 0 || product.w[2] != 0) return false;
      if (shift > 0 && (product.w[0] >> (64 - shift)) != 0) return false;
      out.integer = product.w[0] << shift;
      out.half = -1;
      return true;
    }
    const int s = -shift;
    if (s >= 192 || !product.extract(s, out.integer)) return false;
    if (!product.bit(s - 1)) {
      out.half = -1;
    } else {
      out.half = product.anyBelow(s - 1) ? 1 : 0;
    }
    return true;
  }
  const int kk = -k;
  if (kk > kMaxPow5) return false;
  const int shift = e - kk;  // v * 10^k = m * 2^shift / 5^kk
  u128 numerator = m;
  u128 denominator = kPow5[static_cast<std::size_t>(kk)];
  if (shift >= 0) {
    if (bitLength(m) + shift > 128) return false;
    numerator <<= shift;
  } else {
    if (bitLength(denominator) - shift > 127) return false;
    denominator <<= -shift;
  }
  u128 quotient;
  u128 remainder;
  if ((numerator >> 64) == 0 && (denominator >> 64) == 0) {
    quotient = static_cast<u64>(numerator) / static_cast<u64>(denominator);
    remainder = static_cast<u64>(numerator) % static_cast<u64>(denominator);
  } else {
    quotient = numerator / denominator;
    remainder = numerator % denominator;
  }
  if ((quotient >> 64) != 0) return false;
  out.integer = static_cast<u64>(quotient);
  const u128 rest = denominator - remainder;
  out.half = remainder < rest ? -1 : (remainder == rest ? 0 : 1);
  return true;
}

// floor(x * log10(2)); exact for the exponents of the extended format.
int floorLog10Pow2(int x) {
  return static_cast<int>(std::floor(static_cast<double>(x) * 0.30102999566398119521));
}

// The rounded value: digits * 10^(E - P), with 10^(P-1) <= digits < 10^P.
struct Rounded {
  u64 digits = 0;
  int E = 0;
};

// When m * 2^e * 10^k is exactly an integer and a half, returns true and that integer
// plus one (the away-from-zero neighbour); m is odd.
bool exactTie(u64 m, int e, int k, u64& roundedUp) {
  if (e + k + 1 != 0) return false;
  u128 twice;  // 2 * v * 10^k, an odd integer when this is a tie
  if (k >= 0) {
    if (k > kMaxPow5) return false;
    const U192 product = multiply(m, kPow5[static_cast<std::size_t>(k)]);
    if (product.w[1] != 0 || product.w[2] != 0) return false;
    twice = product.w[0];
  } else {
    if (-k > kMaxPow5) return false;
    const u128 divisor = kPow5[static_cast<std::size_t>(-k)];
    if (m % divisor != 0) return false;
    twice = m / divisor;
  }
  roundedUp = static_cast<u64>((twice + 1) / 2);
  return true;
}

// Digits of the correctly rounded value from the library's exact printing, which rounds
// exact ties to even; those are then rounded away from zero.
Rounded roundSlowly(long double magnitude, const Binary& b, int P) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, P - 1);
  Rounded r;
  const char* p = buffer;
  for (; p < result.ptr && *p != 'e'; ++p) {
    if (isDigit(*p)) r.digits = r.digits * 10 + static_cast<u64>(*p - '0');
  }
  int exponent = 0;
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), result.ptr, exponent);
  r.E = exponent + 1;
  u64 up;
  if (exactTie(b.mantissa, b.exponent, P - r.E, up)) {
    r.digits = up;
    if (r.digits == kPow10[static_cast<std::size_t>(P)]) {
      r.digits = kPow10[static_cast<std::size_t>(P - 1)];
      ++r.E;
    }
  }
  return r;
}

// The common case in one operation of F: s = magnitude * 10^(P - E), with 10^(P - E) exact
// in F, is off by at most one rounding of F. For the extended format and at most 15 digits
// (s < 2^50) that is less than 2^-14, and the margin is 2^-10; for a double and at most 9
// digits (s < 2^30) less than 2^-23, and the margin 2^-16. Unless the fraction of s lies
// within the margin of a whole number or of one half, its whole part and the side of the half
// it falls on are those of the exact value, and so is the rounding. False: take the exact path.
template <typename F, std::size_t powers>
bool roundScaled(F magnitude, int E, int P, F margin, const std::array<F, powers>& pow10, Rounded& r) {
  constexpr int kMaxPower = static_cast<int>(powers) - 1;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int k = P - E;
    if (k > kMaxPower || k < -kMaxPower) return false;
    const F s = k >= 0 ? magnitude * pow10[static_cast<std::size_t>(k)]
                       : magnitude / pow10[static_cast<std::size_t>(-k)];
    if (s >= pow10[static_cast<std::size_t>(P)]) {
      ++E;
      continue;
    }
    const u64 whole = static_cast<u64>(s);
    if (whole < kPow10[static_cast<std::size_t>(P - 1)]) return false;
    const F fraction = s - static_cast<F>(whole);
    const F half = static_cast<F>(0.5);
    if (fraction < margin || fraction > 1 - margin || std::fabs(fraction - half) < margin) return false;
    r.digits = whole + (fraction > half ? 1u : 0u);
    r.E = E;
    if (r.digits == kPow10[static_cast<std::size_t>(P)]) {
      r.digits = kPow10[static_cast<std::size_t>(P - 1)];
      ++r.E;
    }
    return true;
  }
  return false;
}

bool roundQuickly(long double magnitude, int E, int P, Rounded& r) {
  if (P > 15) return false;
  if (P <= 9) {
    const double narrow = static_cast<double>(magnitude);
    if (narrow == magnitude && roundScaled(narrow, E, P, 1.0 / 65536, kPow10D, r)) return true;
  }
  return roundScaled(magnitude, E, P, 1.0L / 1024, kPow10L, r);
}

[[gnu::always_inline]] inline Rounded roundToDigits(long double magnitude, const Binary& b, int P) {
  const int log2Floor = b.exponent + 63 - std::countl_zero(b.mantissa);
  int E = floorLog10Pow2(log2Floor) + 1;  // the true E is this or one more
  Rounded quick;
  if (roundQuickly(magnitude, E, P, quick)) return quick;
  Scaled s;
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (!scaleExactly(b.mantissa, b.exponent, P - E, s)) return roundSlowly(magnitude, b, P);
    if (s.integer >= kPow10[static_cast<std::size_t>(P)]) {
      ++E;
    } else if (s.integer < kPow10[static_cast<std::size_t>(P - 1)]) {
      --E;
    } else {
      Rounded r{s.integer + (s.half >= 0 ? 1u : 0u), E};
      if (r.digits == kPow10[static_cast<std::size_t>(P)]) {
        r.digits = kPow10[static_cast<std::size_t>(P - 1)];
        ++r.E;
      }
      return r;
    }
  }
  return roundSlowly(magnitude, b, P);
}

// The largest finite values round, at few digits, to a decimal beyond the extended range,
// which no reader takes back. Such a value keeps the digits rounded toward zero instead: the
// nearest text of that many digits that still reads as a finite value.
void keepWithinRange(Rounded& r, int P) {
  constexpr int kTopDecade = LDBL_MAX_10_EXP + 1;  // E of every value from 1E4932 up
  if (r.E < kTopDecade) return;
  char text[48];
  char* p = std::to_chars(text, text + 24, r.digits).ptr;
  *p++ = 'E';
  p = std::to_chars(p, text + sizeof text - 1, r.E - P).ptr;
  *p = '\0';
  if (!std::isinf(strtold_l(text, nullptr, cLocale()))) return;
  // The rounding went up (the value itself is finite): one unit less is the digits
  // rounded toward zero.
  --r.digits;
  if (r.digits < kPow10[static_cast<std::size_t>(P - 1)]) {
    r.digits = kPow10[static_cast<std::size_t>(P)] - 1;
    --r.E;
  }
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the 8 digits of `value` < 10^8 (leading zeros included) to out[0..7].
void writeEightDigits(std::uint32_t value, char* out) {
  // Two halves of four digits, each two pairs: four short chains instead of one long one.
  const std::uint32_t high = value / 10000;
  const std::uint32_t low = value % 10000;
  const std::size_t pairs[4] = {high / 100 * 2, high % 100 * 2, low / 100 * 2, low % 100 * 2};
  for (int k = 0; k < 4; ++k) {
    out[2 * k] = kDigitPairs[pairs[k]];
    out[2 * k + 1] = kDigitPairs[pairs[k] + 1];
  }
}

// Writes the P digits of `value` (leading zeros included) to `out`.
void writeDigits(u64 value, int P, char* out) {
  int i = P;
  // The last digits eight at a time, then the rest pair by pair.
  while (i >= 8) {
    writeEightDigits(static_cast<std::uint32_t>(value % 100000000), out + i - 8);
    value /= 100000000;
    i -= 8;
  }
  while (i >= 2) {
    const auto pair = static_cast<std::size_t>(value % 100) * 2;
    value /= 100;
    out[--i] = kDigitPairs[pair + 1];
    out[--i] = kDigitPairs[pair];
  }
  if (i == 1) out[0] = static_cast<char>('0' + value % 10);
}

}  // namespace

bool tryTextToFloat(std::string_view text, char decimalSeparator, long double& value) noexcept {
  try {
    long double result;
    if (parseNumber(text, decimalSeparator, result) != Parse::kOk) return false;
    value = result;
    return true;
  } catch (...) {  // only an allocation failure of the slow path can land here
    return false;
  }
}

long double textToFloat(std::string_view text, char decimalSeparator) {
  long double result;
  if (parseNumber(text, decimalSeparator, result) != Parse::kOk) throw ConversionError(text);
  return result;
}

namespace {

enum class Written { kNotFinite, kZero, kDigits };

// The rounding of the general text; for kDigits, `r` and `P` are the digits of the text
// (trailing zeros included) and their count: the text stands for r.digits x 10^(r.E - P).
[[gnu::always_inline]] inline Written roundGeneral(long double value, const Binary& b, int digits, Rounded& r,
                                                   int& P) {
  if (!b.finite) return Written::kNotFinite;
  if (b.mantissa == 0) return Written::kZero;
  P = digits < 1 ? 1 : (digits > kMaxDigits ? kMaxDigits : digits);
  r = roundToDigits(std::fabs(value), b, P);
  keepWithinRange(r, P);
  return Written::kDigits;
}

// The value of the digits `r` (of count P) with their sign, where the digits and their power
// of ten are both exact in the extended format: then one operation rounds them correctly, as
// reading their text does. False outside that range.
bool valueOfDigits(const Rounded& r, int P, bool negative, long double& value) {
  const int power = r.E - P;
  if (power < -kMaxExactPow10 || power > kMaxExactPow10) return false;
  const long double m = static_cast<long double>(r.digits);
  const long double magnitude = power >= 0 ? m * kPow10L[static_cast<std::size_t>(power)]
                                           : m / kPow10L[static_cast<std::size_t>(-power)];
  value = negative ? -magnitude : magnitude;
  return true;
}

[[gnu::always_inline]] inline void composeGeneralText(std::string& out, bool negative, const Rounded& r,
                                                      int P, char decimalSeparator);

// Appends the general text; for kDigits, `r` and `P` are as roundGeneral gives them.
Written writeGeneralText(std::string& out, long double value, int digits, char decimalSeparator, Rounded& r,
                         int& P) {
  const Binary b = decompose(value);
  switch (roundGeneral(value, b, digits, r, P)) {
    case Written::kNotFinite:
      out += b.nan ? "NAN" : (b.negative ? "-INF" : "INF");
      return Written::kNotFinite;
    case Written::kZero:
      out += '0';
      return Written::kZero;
    case Written::kDigits:
      break;
  }
  composeGeneralText(out, b.negative, r, P, decimalSeparator);
  return Written::kDigits;
}

// The digits of a value that is itself, within 2^-64, a general text of P digits (as
// generalTextValue gives it): the nearest whole number to the value scaled by an exact power
// of ten. The scaled value is below 10^18 < 2^60 and within 2^-4 of that whole number, and
// its one rounding adds at most 2^-4: no half can come near. False where the power is not
// exact.
bool digitsOfTextValue(long double magnitude, const Binary& b, int P, Rounded& r) {
  const int log2Floor = b.exponent + 63 - std::countl_zero(b.mantissa);
  int E = floorLog10Pow2(log2Floor) + 1;  // the true E is this or one more
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int k = P - E;
    if (k > kMaxExactPow10 || k < -kMaxExactPow10) return false;
    const long double s = k >= 0 ? magnitude * kPow10L[static_cast<std::size_t>(k)]
                                 : magnitude / kPow10L[static_cast<std::size_t>(-k)];
    const u64 nearest = static_cast<u64>(s + 0.5L);
    if (nearest >= kPow10[static_cast<std::size_t>(P)]) {
      ++E;
      continue;
    }
    if (nearest < kPow10[static_cast<std::size_t>(P - 1)]) return false;
    r.digits = nearest;
    r.E = E;
    return true;
  }
  return false;
}

}  // namespace

void appendGeneralTextOfTextValue(std::string& out, long double textValue, int digits,
                                  char decimalSeparator) {
  const Binary b = decompose(textValue);
  const int P = digits < 1 ? 1 : (digits > kMaxDigits ? kMaxDigits : digits);
  Rounded r{};
  if (b.finite && b.mantissa != 0 && std::fabs(textValue) >= LDBL_MIN &&
      digitsOfTextValue(std::fabs(textValue), b, P, r)) {
    composeGeneralText(out, b.negative, r, P, decimalSeparator);
    return;
  }
  appendGeneralText(out, textValue, digits, decimalSeparator);
}

namespace {

// Appends the text of the digits `r` (of count P) with their sign.
[[gnu::always_inline]] inline void composeGeneralText(std::string& out, bool negative, const Rounded& r,
                                                      int P, char decimalSeparator) {
  char digitText[kMaxDigits];
  writeDigits(r.digits, P, digitText);
  int count = P;
  while (count > 1 && digitText[count - 1] == '0') --count;

  // Longest text: sign, "0.", three zeros, 18 digits; or sign, 18 digits with a
  // separator, "E-" and five exponent digits.
  char buffer[40];
  char* p = buffer;
  if (negative) *p++ = '-';
  const int E = r.E;
  if (E >= -3 && E <= P) {
    if (E <= 0) {
      *p++ = '0';
      *p++ = decimalSeparator;
      for (int z = 0; z < -E; ++z) *p++ = '0';
      std::memcpy(p, digitText, static_cast<std::size_t>(count));
      p += count;
    } else if (E >= count) {
      std::memcpy(p, digitText, static_cast<std::size_t>(count));
      p += count;
      for (int z = count; z < E; ++z) *p++ = '0';
    } else {
      std::memcpy(p, digitText, static_cast<std::size_t>(E));
      p += E;
      *p++ = decimalSeparator;
      std::memcpy(p, digitText + E, static_cast<std::size_t>(count - E));
      p += count - E;
    }
  } else {
    *p++ = digitText[0];
    if (count > 1) {
      *p++ = decimalSeparator;
      std::memcpy(p, digitText + 1, static_cast<std::size_t>(count - 1));
      p += count - 1;
    }
    *p++ = 'E';
    p = std::to_chars(p, buffer + sizeof buffer, E - 1).ptr;
  }
  out.append(buffer, static_cast<std::size_t>(p - buffer));
}

}  // namespace

void appendGeneralText(std::string& out, long double value, int digits, char decimalSeparator) {
  Rounded r{};
  int P = 0;
  writeGeneralText(out, value, digits, decimalSeparator, r, P);
}

bool appendGeneralText(std::string& out, long double value, int digits, char decimalSeparator,
                       long double& textValue) {
  const std::size_t start = out.size();
  Rounded r{};
  int P = 0;
  switch (writeGeneralText(out, value, digits, decimalSeparator, r, P)) {
    case Written::kNotFinite:
      return false;
    case Written::kZero:
      textValue = 0.0L;  // "0", whatever the sign of the zero
      return true;
    case Written::kDigits:
      break;
  }
  // Outside the range of valueOfDigits the text is read.
  if (valueOfDigits(r, P, value < 0, textValue)) return true;
  return parseNumber(std::string_view(out).substr(start), decimalSeparator, textValue) == Parse::kOk;
}

bool generalTextValue(long double value, int digits, long double& textValue) {
  const Binary b = decompose(value);
  Rounded r{};
  int P = 0;
  switch (roundGeneral(value, b, digits, r, P)) {
    case Written::kNotFinite:
      return false;
    case Written::kZero:
      textValue = 0.0L;
      return true;
    case Written::kDigits:
      break;
  }
  if (valueOfDigits(r, P, b.negative, textValue)) return true;
  std::string text;
  return appendGeneralText(text, value, digits, '.', textValue);
}

std::string generalText(long double value, int digits, char decimalSeparator) {
  std::string text;
  appendGeneralText(text, value, digits, decimalSeparator);
  return text;
}

std::string integerText(long long value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

namespace {
std::string integerMessage(std::string_view text) {
  std::string message = "'";
  message += visibleText(text);
  message += "' is not a valid integer value";
  return message;
}
}  // namespace

IntegerConversionError::IntegerConversionError(std::string_view text) : MessageError(integerMessage(text)) {}

std::int32_t textToInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) throw IntegerConversionError(text);
  long long value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') throw IntegerConversionError(text);
    value = value * 10 + (c - '0');
    if (value > static_cast<long long>(INT32_MAX) + 1) throw IntegerConversionError(text);
  }
  if (negative) value = -value;
  if (value > INT32_MAX) throw IntegerConversionError(text);
  return static_cast<std::int32_t>(value);
}

}  // namespace kovia
