// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tally/FormatFigure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int SignificantDigits = 15;

struct DecimalDigits {
  std::string digits;  // no leading or trailing zeros
  int pointPlace = 0;  // the magnitude is 0.<digits> * 10^pointPlace
};

// The magnitude rounded to 15 significant digits, half away from zero on its
// exact value. printf rounds half to even on the binary value, so it is asked
// for every digit of the exact expansion and the rounding is done here.
DecimalDigits RoundedDigits(long double magnitude)
{
  int binaryExponent = 0;
  std::frexp(magnitude, &binaryExponent);
  // A long double holds a 64-bit significand: m * 2^k with k = exponent - 64
  // has no more than 20 + |k| significant decimal digits.
  const int precision = 24 + std::abs(binaryExponent - 64);
  std::vector<char> buffer(static_cast<std::size_t>(precision) + 16);
  std::snprintf(buffer.data(), buffer.size(), "%.*Le", precision, magnitude);

  const std::string_view text(buffer.data());
  const std::size_t exponentAt = text.find('e');
  std::string digits;
  // The C library writes the locale's decimal point here; skip whatever it is.
  for (char c : text.substr(0, exponentAt)) {
    if (c >= '0' && c <= '9') {
      digits += c;
    }
  }
  int pointPlace = std::atoi(text.data() + exponentAt + 1) + 1;

  const bool roundUp = digits[SignificantDigits] >= '5';
  digits.resize(SignificantDigits);
  if (roundUp) {
    int at = SignificantDigits - 1;
    while (at >= 0 && digits[at] == '9') {
      digits[at--] = '0';
    }
    if (at >= 0) {
      ++digits[at];
    } else {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++pointPlace;
    }
  }
  digits.erase(digits.find_last_not_of('0') + 1);
  return {digits, pointPlace};
}

// Both notations append to one string: chained additions of temporaries make
// GCC 12 at -O3 warn of overlapping copies that cannot happen.
std::string FixedNotation(const DecimalDigits& d, std::string_view separator)
{
  const auto count = static_cast<int>(d.digits.size());
  std::string text;
  if (d.pointPlace <= 0) {
    text.append("0").append(separator).append(static_cast<std::size_t>(-d.pointPlace), '0').append(d.digits);
  } else if (d.pointPlace >= count) {
    text.append(d.digits).append(static_cast<std::size_t>(d.pointPlace - count), '0');
  } else {
    const std::string_view digits(d.digits);
    const auto integerDigits = static_cast<std::size_t>(d.pointPlace);
    text.append(digits.substr(0, integerDigits)).append(separator).append(digits.substr(integerDigits));
  }
  return text;
}

std::string ScientificNotation(const DecimalDigits& d, std::string_view separator)
{
  const std::string_view digits(d.digits);
  std::string text(digits.substr(0, 1));
  if (digits.size() > 1) {
    text.append(separator).append(digits.substr(1));
  }
  return text.append("E").append(std::to_string(d.pointPlace - 1));
}

}  // namespace

std::string FormatFigure(long double figure, std::string_view decimalSeparator)
{
  if (figure == 0) {
    return "0";
  }
  if (std::isnan(figure)) {
    return "NAN";
  }
  std::string text = std::signbit(figure) ? "-" : "";
  if (std::isinf(figure)) {
    return text.append("INF");
  }
  const DecimalDigits d = RoundedDigits(std::fabs(figure));
  const bool fixed = d.pointPlace >= -3 && d.pointPlace <= 15;
  return text.append(fixed ? FixedNotation(d, decimalSeparator) : ScientificNotation(d, decimalSeparator));
}

std::string DecimalSeparatorFrom(std::string_view localeDecimalPoint)
{
  const auto isContinuationByte = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
  const auto characters =
      std::ranges::count_if(localeDecimalPoint, [&](char c) { return !isContinuationByte(c); });
  return characters == 1 ? std::string(localeDecimalPoint) : ".";
}
