// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tally/SpokenNumber.h"

#include <algorithm>
#include <array>

namespace {

// The three forms a Russian noun takes after a number: for 1, 21, 101; for
// 2-4, 22-24; for the rest, the teens among them.
struct TWordForms {
  std::string_view One;
  std::string_view Few;
  std::string_view Many;
};

std::string_view FormAfter(std::string_view digits, const TWordForms& forms)
{
  const int last = digits.empty() ? 0 : digits.back() - '0';
  const bool teen = digits.size() >= 2 && digits[digits.size() - 2] == '1';
  if (teen || last == 0 || last >= 5) {
    return forms.Many;
  }
  return last == 1 ? forms.One : forms.Few;
}

std::string_view Unsigned(std::string_view number)
{
  return number.starts_with('-') ? number.substr(1) : number;
}

// The number before a feminine noun: a synthesiser says a final 1 or 2 in
// the masculine, so those are written as the feminine words, after the
// tens and hundreds before them ("20 одна", "100 две").
std::string Feminine(std::string_view number)
{
  const std::string_view digits = Unsigned(number);
  const bool teen = digits.size() >= 2 && digits[digits.size() - 2] == '1';
  const char last = digits.empty() ? '0' : digits.back();
  if (teen || (last != '1' && last != '2')) {
    return std::string(number);
  }
  std::string text(number.substr(0, number.size() - 1));
  if (!digits.substr(0, digits.size() - 1).empty()) {
    text.append("0 ");
  }
  return text.append(last == '1' ? "одна" : "две");
}

constexpr TWordForms Percent{"процент", "процента", "процентов"};
constexpr TWordForms Wholes{"целая", "целых", "целых"};
// The parts by the number of digits after the separator.
constexpr std::array<TWordForms, 4> Parts{{{"десятая", "десятых", "десятых"},
                                           {"сотая", "сотых", "сотых"},
                                           {"тысячная", "тысячных", "тысячных"},
                                           {"десятитысячная", "десятитысячных", "десятитысячных"}}};

}  // namespace

std::string SpokenPercent(std::string_view wholeNumber)
{
  return std::string(wholeNumber).append(" ").append(FormAfter(Unsigned(wholeNumber), Percent));
}

std::string SpokenDecimalPercent(std::string_view figureText, std::string_view decimalSeparator)
{
  const std::size_t separatorAt = figureText.find(decimalSeparator);
  // Scientific notation has no words a voice would follow better; the
  // server reads its digits and letter.
  if (figureText.find('E') != std::string_view::npos) {
    return std::string(figureText).append(" процента");
  }
  if (separatorAt == std::string_view::npos) {
    return SpokenPercent(figureText);
  }
  const std::string_view whole = figureText.substr(0, separatorAt);
  std::string_view part = figureText.substr(separatorAt + decimalSeparator.size());
  const std::size_t partDigits = part.size();
  // Finer parts have names no player would follow.
  if (partDigits > Parts.size()) {
    return std::string(whole).append(" запятая ").append(part).append(" процента");
  }
  part.remove_prefix(std::min(part.find_first_not_of('0'), part.size()));
  const TWordForms& parts = Parts.at(partDigits - 1);
  std::string text = Feminine(whole);
  text.append(" ").append(FormAfter(Unsigned(whole), Wholes));
  text.append(" ").append(Feminine(part)).append(" ").append(FormAfter(part, parts));
  return text.append(" процента");
}
