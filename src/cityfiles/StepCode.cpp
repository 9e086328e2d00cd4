// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cityfiles/StepCode.h"

#include "tally/BuildingCatalogue.h"

#include <QByteArrayView>
#include <QList>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace {

// Packs the journal into short words and reads it back. StepCodes writes the seconds since the
// step before and lets WriteStep add the step; ReadStepCodes splits the text at its blanks, takes
// the seconds off each word, adds them up again and hands the rest to ReadStep. Both directions
// share these characters, so changing one makes files already written unreadable or read as other
// steps.
constexpr char FirstBranch = 'a';
constexpr char FirstBuilding = '1';
constexpr char AddVillageCode = '+';
constexpr char RemoveVillageCode = '-';
constexpr char ResetCode = 'r';
// 9999-12-31: a later time is no clock's.
constexpr std::int64_t LastSecond = 253'402'300'799;

// Returns the place after the last byte written. It checks no bounds: the caller must leave room
// for two bytes.
char* WriteStep(char* out, const TStep& step)
{
  switch (step.Kind) {
  case TStepKind::Build:
    *out++ = char(FirstBranch + step.Branch);
    *out++ = char(FirstBuilding + step.Index);
    break;
  case TStepKind::AddVillage:
    *out++ = AddVillageCode;
    break;
  case TStepKind::RemoveVillage:
    *out++ = RemoveVillageCode;
    break;
  case TStepKind::Reset:
    *out++ = ResetCode;
    break;
  }
  return out;
}

std::optional<TStep> ReadStep(QByteArrayView code)
{
  if (code.size() == 1) {
    switch (code[0]) {
    case AddVillageCode:
      return TStep::Of(TStepKind::AddVillage);
    case RemoveVillageCode:
      return TStep::Of(TStepKind::RemoveVillage);
    case ResetCode:
      return TStep::Of(TStepKind::Reset);
    default:
      return std::nullopt;
    }
  }
  if (code.size() != 2) {
    return std::nullopt;
  }
  // "c2" gives branch 2 and index 1, both counted from 0; anything outside the catalogue is
  // refused before it can be used as an index.
  const int branch = code[0] - FirstBranch;
  const int index = code[1] - FirstBuilding;
  if (branch < 0 || branch >= BranchCount || index < 0 || index >= BuildingsPerBranch) {
    return std::nullopt;
  }
  return TStep::Build(TBranch(branch), index);
}

}  // namespace

QByteArray StepCodes(const TTallyHistory& history)
{
  // Written after every change, so straight into the text: a blank, the
  // seconds, the step.
  constexpr qsizetype MostBytesAStep = 1 + std::numeric_limits<std::int64_t>::digits10 + 1 + 2;
  // 22 bytes a step: a blank, up to 19 digits and two for the step. That is the most a step can
  // take, so the loop needs no check of its own, and truncate() cuts off the rest.
  QByteArray codes(qsizetype(history.Size()) * MostBytesAStep, Qt::Uninitialized);
  char* out = codes.data();
  std::int64_t previous = 0;
  for (std::size_t row = 0; row < history.Size(); ++row) {
    const TTallyHistory::TEntry& entry = history[row];
    const std::int64_t when = std::clamp<std::int64_t>(entry.When.time_since_epoch().count(), 0, LastSecond);
    const std::int64_t elapsed = std::max<std::int64_t>(when - previous, 0);
    // Moves on by what was written, not to the step's own time, so that it matches the sum the
    // reader will have. Times of 100, 90 and 105 are written as 100, nothing and 5, and read back
    // as 100, 100 and 105.
    previous += elapsed;
    if (row != 0) {
      *out++ = ' ';
    }
    if (elapsed != 0) {
      out = std::to_chars(out, out + MostBytesAStep, elapsed).ptr;
    }
    out = WriteStep(out, entry.Step);
  }
  codes.truncate(out - codes.data());
  return codes;
}

std::optional<std::vector<TJournalStep>> ReadStepCodes(const QByteArray& codes)
{
  std::vector<TJournalStep> steps;
  std::int64_t when = 0;
  for (const QByteArray& word : codes.split(' ')) {
    // Splitting an empty text gives one empty word, so an empty journal reads as no steps rather
    // than as a failure.
    if (word.isEmpty()) {
      continue;
    }
    const char* const end = word.constData() + word.size();
    std::int64_t elapsed = 0;
    // Without digits from_chars stops at the start and leaves elapsed at 0, so "c2", "+" and "-"
    // reach ReadStep whole. In "14+" it stops at the "+".
    const char* const code = std::from_chars(word.constData(), end, elapsed).ptr;
    // "-5" is read as a negative number and refused here. The limit is compared by subtraction, so
    // that the sum below cannot overflow.
    if (elapsed < 0 || elapsed > LastSecond - when) {
      return std::nullopt;
    }
    when += elapsed;
    const std::optional<TStep> step = ReadStep(QByteArrayView(code, end));
    if (!step) {
      return std::nullopt;
    }
    steps.push_back({*step, TMoment(std::chrono::seconds(when))});
  }
  return steps;
}
