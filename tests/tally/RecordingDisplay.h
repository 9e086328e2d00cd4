// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A display that writes down what the tally tells it, one entry a call, in
// the main window's own words: "Gauge3=1", "Label15=1,6", "Message: ...".
#pragma once

#include "Announcement.h"
#include "TallyDisplay.h"

#include <QStringList>

#include <vector>

class RecordingDisplay : public TTallyDisplay {
public:
  explicit RecordingDisplay(std::string separator = ",")
      : m_separator(std::move(separator))
  {}

  [[nodiscard]] std::string DecimalSeparator() const override { return m_separator; }

  void ShowBranchScore(TBranch branch, int score) override
  {
    writes << QStringLiteral("Gauge%1=%2").arg(branch + 1).arg(score);
  }

  void ShowFigure(TFigure figure, const std::string& text) override
  {
    writes << QStringLiteral("Label%1=%2").arg(figure + 12).arg(QString::fromStdString(text));
  }

  void ShowRefusal(std::string_view message) override
  {
    writes << QStringLiteral("Message: %1")
                  .arg(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
  }

  void ShowUndoRedo(const TUndoRedoCaptions& captions) override
  {
    writes << QStringLiteral("Menu: %1%2 | %3%4")
                  .arg(QString::fromStdString(captions.Undo), captions.CanUndo ? "" : " (off)",
                       QString::fromStdString(captions.Redo), captions.CanRedo ? "" : " (off)");
  }

  void AnnounceChange(const TSpokenChange& change) override
  {
    Announce(ChangeUtterance(change, m_separator));
  }

  void Announce(const std::string& utterance) override
  {
    writes << QStringLiteral("Say: %1").arg(QString::fromStdString(utterance));
  }

  void KeepTally(const TCityTally& tally) override { kept.push_back(tally); }

  QStringList writes;
  // Every record handed on to be kept, apart from the writes.
  std::vector<TCityTally> kept;

private:
  std::string m_separator;
};
