// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cityfiles/CityFormat.h"

#include "cityfiles/ExactNumber.h"
#include "tally/TallyCheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace {

// The record's integers, in its own order; the riots figure and the branch
// scores are written apart.
using TIntegerMember = std::int32_t TCityTally::*;

struct IntegerField {
  const char* key;
  TIntegerMember field;
};

constexpr IntegerField IntegerFields[] = {
    {"greenProductivity", &TCityTally::GreenProductivity},
    {"greyProductivity", &TCityTally::GreyProductivity},
    {"villageBonus", &TCityTally::VillageBonus},
    {"topScore", &TCityTally::TopScore},
    {"runnerUpScore", &TCityTally::RunnerUpScore},
    {"villages", &TCityTally::Villages},
};

constexpr char RiotKey[] = "riotPercent";
constexpr char ScoresKey[] = "branchScore";

TCityReading Problem(QString text)
{
  return {std::nullopt, std::move(text)};
}

std::optional<std::int32_t> Integer(const QJsonValue& value)
{
  const double number = value.toDouble(std::nan(""));
  if (!value.isDouble() || number != std::trunc(number) ||
      number < std::numeric_limits<std::int32_t>::min() ||
      number > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(number);
}

QString NotAnInteger(const char* key)
{
  return QStringLiteral("поле «%1» — не целое число от −2147483648 до 2147483647").arg(key);
}

}  // namespace

QByteArray CityText(const TCityTally& tally)
{
  QJsonObject record;
  for (const IntegerField& integer : IntegerFields) {
    record[integer.key] = tally.*integer.field;
  }
  record[RiotKey] = QString::fromStdString(ExactText(tally.RiotPercent));
  QJsonArray scores;
  for (std::int32_t score : tally.BranchScore) {
    scores.append(score);
  }
  record[ScoresKey] = scores;
  const QJsonObject file{{"format", CityFormatName}, {"version", CityFormatVersion}, {"tally", record}};
  return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

TCityReading ReadCityText(const QByteArray& text)
{
  if (text.isEmpty()) {
    return Problem("файл пуст");
  }
  if (text.size() > LargestCityText) {
    return Problem(QStringLiteral("файл слишком велик для города (больше %1 байт)").arg(LargestCityText));
  }
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(text, &error);
  if (error.error != QJsonParseError::NoError) {
    // Text that is JSON at its start but breaks off or goes wrong later.
    if (error.offset > 0 && text.startsWith('{')) {
      return Problem(QStringLiteral("файл повреждён или оборван: %1 (байт %2)")
                         .arg(error.errorString())
                         .arg(error.offset));
    }
    return Problem("это не файл города");
  }
  const QJsonObject file = document.object();
  if (!document.isObject() || file["format"] != CityFormatName) {
    return Problem("это не файл города");
  }
  const std::optional<std::int32_t> version = Integer(file["version"]);
  if (!version || *version < 1) {
    return Problem("версия формата в нём не целое число больше нуля");
  }
  if (*version > CityFormatVersion) {
    return Problem(
        QStringLiteral("его записала более новая версия программы (формат %1, а эта читает до %2); "
                       "откройте его в новой версии")
            .arg(*version)
            .arg(CityFormatVersion));
  }
  if (!file["tally"].isObject()) {
    return Problem("в нём нет записи города («tally»)");
  }
  const QJsonObject record = file["tally"].toObject();
  TCityTally tally;
  for (const IntegerField& integer : IntegerFields) {
    const std::optional<std::int32_t> value = Integer(record[integer.key]);
    if (!value) {
      return Problem(NotAnInteger(integer.key));
    }
    tally.*integer.field = *value;
  }
  const QJsonArray scores = record[ScoresKey].toArray();
  if (!record[ScoresKey].isArray() || scores.size() != BranchCount) {
    return Problem(QStringLiteral("поле «%1» — не список из %2 целых чисел").arg(ScoresKey).arg(BranchCount));
  }
  for (TBranch branch : AllBranches) {
    const std::optional<std::int32_t> score = Integer(scores[branch]);
    if (!score) {
      return Problem(NotAnInteger(ScoresKey));
    }
    tally.BranchScore[branch] = *score;
  }
  const std::optional<long double> riots = ExactValue(record[RiotKey].toString().toStdString());
  if (!record[RiotKey].isString() || !riots) {
    return Problem(QStringLiteral("поле «%1» — не конечное число в точной записи (как 0x3p-1)").arg(RiotKey));
  }
  tally.RiotPercent = *riots;
  if (const std::optional<std::string> why = WhyUnreachable(tally)) {
    return Problem(QStringLiteral("числа в нём не сходятся: %1").arg(QString::fromStdString(*why)));
  }
  return {tally, {}};
}
