// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cityfiles/CityFormat.h"

#include "cityfiles/ExactNumber.h"
#include "cityfiles/StepCode.h"
#include "tally/Journal.h"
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

// Ties a JSON key to the member it fills. RecordObject and ReadRecord both walk the one table of
// these, so the written and the read names cannot drift apart.
struct IntegerField {
  const char* key;
  TIntegerMember field;
};

// A row added here is written and also demanded at once: ReadRecord refuses a record that lacks
// any of these keys, so files written before the new row would no longer open.
constexpr IntegerField IntegerFields[] = {
    {"greenProductivity", &TCityTally::GreenProductivity},
    {"greyProductivity", &TCityTally::GreyProductivity},
    {"villageBonus", &TCityTally::VillageBonus},
    {"topScore", &TCityTally::TopScore},
    {"runnerUpScore", &TCityTally::RunnerUpScore},
    {"villages", &TCityTally::Villages},
};

// These keys are part of the file format; a renamed one would make the files already written
// unreadable.
constexpr char RiotKey[] = "riotPercent";
constexpr char ScoresKey[] = "branchScore";
constexpr char TallyKey[] = "tally";
constexpr char JournalKey[] = "journal";
constexpr char StartKey[] = "start";
constexpr char StepsKey[] = "steps";
constexpr char UndoneKey[] = "undone";

// Takes a JSON number only if it is whole and fits 32 bits: 3.0 gives 3, while 3.5, 2147483648,
// the string "3" and a missing key give nothing.
std::optional<std::int32_t> Integer(const QJsonValue& value)
{
  const double number = value.toDouble(std::nan(""));
  if (!value.isDouble() || number != std::trunc(number) ||
      number < std::numeric_limits<std::int32_t>::min() ||
      number > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  // Reached only after the range test, as converting a double outside the integer's range is
  // undefined in C++.
  return static_cast<std::int32_t>(number);
}

QString NotAnInteger(const char* key)
{
  return QStringLiteral("поле «%1» — не целое число от −2147483648 до 2147483647").arg(key);
}

// The record as the file holds it, under "tally" and the journal's "start".
QJsonObject RecordObject(const TCityTally& tally)
{
  QJsonObject record;
  for (const IntegerField& integer : IntegerFields) {
    record[integer.key] = tally.*integer.field;
  }
  // A string, not a JSON number: JSON numbers are read back as doubles, which could drop the last
  // bits of a long double.
  record[RiotKey] = QString::fromStdString(ExactText(tally.RiotPercent));
  QJsonArray scores;
  for (std::int32_t score : tally.BranchScore) {
    scores.append(score);
  }
  record[ScoresKey] = scores;
  return record;
}

// Stops at the first field that is wrong. The key serves only the message, so the same checks
// cover the city's record and the journal's start.
TCityReading ReadRecord(const QJsonValue& value, const char* key)
{
  if (!value.isObject()) {
    return Refused(QStringLiteral("в нём нет записи города («%1»)").arg(key));
  }
  const QJsonObject record = value.toObject();
  TCityTally tally;
  for (const IntegerField& integer : IntegerFields) {
    const std::optional<std::int32_t> field = Integer(record[integer.key]);
    if (!field) {
      return Refused(NotAnInteger(integer.key));
    }
    tally.*integer.field = *field;
  }
  const QJsonArray scores = record[ScoresKey].toArray();
  // A value that is no list turns into an empty one. A list that is too long is refused as well,
  // not cut, so every branch has exactly one score below.
  if (!record[ScoresKey].isArray() || scores.size() != BranchCount) {
    return Refused(QStringLiteral("поле «%1» — не список из %2 целых чисел").arg(ScoresKey).arg(BranchCount));
  }
  for (TBranch branch : AllBranches) {
    const std::optional<std::int32_t> score = Integer(scores[branch]);
    if (!score) {
      return Refused(NotAnInteger(ScoresKey));
    }
    tally.BranchScore[branch] = *score;
  }
  const std::optional<long double> riots = ExactValue(record[RiotKey].toString().toStdString());
  if (!record[RiotKey].isString() || !riots) {
    return Refused(QStringLiteral("поле «%1» — не конечное число в точной записи (как 0x3p-1)").arg(RiotKey));
  }
  tally.RiotPercent = *riots;
  // Fields that are each well formed can still contradict one another, so the filled record is
  // checked as a whole before it is given out.
  if (const std::optional<std::string> why = WhyUnreachable(tally)) {
    return Refused(QStringLiteral("числа в нём не сходятся: %1").arg(QString::fromStdString(*why)));
  }
  return {tally, {}, {}};
}

QJsonObject JournalObject(const TCityTally& tally, const TTallyHistory& history)
{
  // With no steps the journal starts at the city itself, so that replaying nothing leads to it.
  // Otherwise it starts before the oldest step still kept. With 10 steps of which 7 can be undone,
  // "undone" is 3.
  const TCityTally& start = history.Size() > 0 ? history[0].Before : tally;
  return {{StartKey, RecordObject(start)},
          {StepsKey, QString::fromLatin1(StepCodes(history))},
          {UndoneKey, qint64(history.Size() - history.UndoCount())}};
}

// The journal of a file of version 2, made again from its steps; a city
// that they do not lead to is refused, as the file cannot be trusted.
TCityReading ReadJournal(const QJsonValue& value, const TCityTally& tally)
{
  // Only a journal that is absent altogether means an empty history. One of another type, null
  // included, becomes an empty object below and is refused for want of its start.
  if (value.isUndefined()) {
    return {tally, {}, {}};
  }
  const QJsonObject journal = value.toObject();
  const TCityReading start = ReadRecord(journal[StartKey], StartKey);
  const std::optional<std::vector<TJournalStep>> steps =
      ReadStepCodes(journal[StepsKey].toString().toLatin1());
  const std::optional<std::int32_t> undone = Integer(journal[UndoneKey]);
  // The sign is tested before the cast and the count against the steps, so that the subtraction
  // below cannot wrap: 10 steps with 3 undone replay with 7, while 11 undone of 10 are refused.
  if (!start.Tally || !journal[StepsKey].isString() || !steps || steps->size() > TTallyHistory::Depth ||
      !undone || *undone < 0 || std::size_t(*undone) > steps->size()) {
    return Refused("журнал в нём повреждён");
  }
  std::optional<TReplayedCity> replayed = Replay(*start.Tally, *steps, steps->size() - std::size_t(*undone));
  if (!replayed || replayed->Tally != tally) {
    return Refused("журнал в нём не ведёт к записи города");
  }
  return {tally, {}, std::move(replayed->History)};
}

}  // namespace

TCityReading Refused(QString problem)
{
  TCityReading reading;
  reading.Problem = std::move(problem);
  return reading;
}

// The same city and history must give the same bytes: TCityWriter compares this text with that of
// the file as read again. Anything that varied here, such as the time of writing, would pass for
// another program's change.
QByteArray CityText(const TCityTally& tally, const TTallyHistory& history)
{
  const QJsonObject file{{"format", CityFormatName},
                         {"version", CityFormatVersion},
                         {TallyKey, RecordObject(tally)},
                         {JournalKey, JournalObject(tally, history)}};
  return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

TCityReading ReadCityText(const QByteArray& text)
{
  if (text.isEmpty()) {
    return Refused("файл пуст");
  }
  // ReadCityFile stops one byte past the limit, so a larger file arrives cut short. Tested before
  // parsing, it is reported as too large and not as broken.
  if (text.size() > LargestCityText) {
    return Refused(QStringLiteral("файл слишком велик для города (больше %1 байт)").arg(LargestCityText));
  }
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(text, &error);
  if (error.error != QJsonParseError::NoError) {
    // Text that is JSON at its start but breaks off or goes wrong later.
    if (error.offset > 0 && text.startsWith('{')) {
      return Refused(QStringLiteral("файл повреждён или оборван: %1 (байт %2)")
                         .arg(error.errorString())
                         .arg(error.offset));
    }
    return Refused("это не файл города");
  }
  const QJsonObject file = document.object();
  if (!document.isObject() || file["format"] != CityFormatName) {
    return Refused("это не файл города");
  }
  const std::optional<std::int32_t> version = Integer(file["version"]);
  if (!version || *version < 1) {
    return Refused("версия формата в нём не целое число больше нуля");
  }
  // Settled before any field is read, so that a newer file is named as such and not as damaged.
  if (*version > CityFormatVersion) {
    return Refused(
        QStringLiteral("его записала более новая версия программы (формат %1, а эта читает до %2); "
                       "откройте его в новой версии")
            .arg(*version)
            .arg(CityFormatVersion));
  }
  TCityReading record = ReadRecord(file[TallyKey], TallyKey);
  // A version 1 record goes out with an empty history, and a refused one with its own problem.
  if (!record.Tally || *version < 2) {
    return record;
  }
  return ReadJournal(file[JournalKey], *record.Tally);
}
