// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cityfiles/ExactNumber.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>

// The text holds 64 bits of significand: exact for the x87 extended type that
// both the Linux and the Windows compilers use.
static_assert(LDBL_MANT_DIG == 64);

namespace {

// Turns a long double into hexadecimal text and back without losing a bit. ExactText splits the
// value into a whole significand and a power of two and strips the trailing zero bits, so that
// equal values get the same spelling. ExactValue takes the text apart from the front and returns
// nothing at the first piece that does not fit.
constexpr int SignificandBits = 64;
// Far beyond the type's own exponents, yet small enough to add safely.
constexpr int LargestExponent = 100'000;

}  // namespace

std::string ExactText(long double value)
{
  std::string text = std::signbit(value) ? "-0x" : "0x";
  int exponent = 0;
  const long double fraction = std::frexp(std::fabs(value), &exponent);
  // frexp gives a fraction from 0.5 up to 1, so 64 bits more make it whole with nothing cut off:
  // 1.5 is 0.75 * 2^1, which gives 0xC000000000000000 and the exponent 1 - 64 = -63.
  auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, SignificandBits));
  exponent -= SignificandBits;
  // Zero has no set bit to reduce to, so its exponent is fixed: "0x0p+0", or "-0x0p+0" for
  // negative zero.
  if (significand == 0) {
    exponent = 0;
  }
  // For 1.5, 62 halvings leave 3 and raise -63 to -1: "0x3p-1".
  while (significand != 0 && significand % 2 == 0) {
    significand /= 2;
    ++exponent;
  }
  char digits[24];
  text.append(digits, std::to_chars(digits, std::end(digits), significand, 16).ptr);
  text += exponent < 0 ? "p-" : "p+";
  text.append(digits, std::to_chars(digits, std::end(digits), std::abs(exponent)).ptr);
  return text;
}

std::optional<long double> ExactValue(std::string_view text)
{
  const bool negative = text.starts_with('-');
  text.remove_prefix(negative ? 1 : 0);
  if (!text.starts_with("0x")) {
    return std::nullopt;
  }
  text.remove_prefix(2);
  const std::size_t power = text.find('p');
  // 64 bits are at most 16 hexadecimal digits, so a "p" after more than that is refused.
  if (power == std::string_view::npos || power == 0 || power > SignificandBits / 4) {
    return std::nullopt;
  }
  std::uint64_t significand = 0;
  const std::string_view digits = text.substr(0, power);
  const auto read = std::from_chars(digits.begin(), digits.end(), significand, 16);
  if (read.ec != std::errc() || read.ptr != digits.end()) {
    return std::nullopt;
  }
  std::string_view exponentText = text.substr(power + 1);
  if (!exponentText.starts_with('+') && !exponentText.starts_with('-')) {
    return std::nullopt;
  }
  const bool negativeExponent = exponentText.front() == '-';
  exponentText.remove_prefix(1);
  // from_chars takes a minus sign of its own, so without this check "p--3" would pass as an
  // exponent of 3.
  if (exponentText.empty() || exponentText.front() < '0' || exponentText.front() > '9') {
    return std::nullopt;
  }
  int exponent = 0;
  const auto readExponent = std::from_chars(exponentText.begin(), exponentText.end(), exponent);
  if (readExponent.ec != std::errc() || readExponent.ptr != exponentText.end() ||
      exponent > LargestExponent) {
    return std::nullopt;
  }
  const long double value =
      std::ldexp(static_cast<long double>(significand), negativeExponent ? -exponent : exponent);
  // An exponent within the limit can still be too large for the type: "0x1p+20000" becomes
  // infinity here and is refused.
  if (!std::isfinite(value)) {
    return std::nullopt;
  }
  return negative ? -value : value;
}
