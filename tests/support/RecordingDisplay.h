// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A display that writes down what the tally tells it, one entry a call, in
// the main window's own words: "Gauge3=1", "Label15=1,6", "Message: ...".
#pragma once

#include "tally/Announcement.h"
#include "tally/TallyDisplay.h"

#include <QStringList>

// Keeps each call as one line of text in a public list, in the order the calls came, so that a
// test can compare a whole exchange at once. Nothing here empties the list: a test that wants only
// the latest step must clear it or remember its length. The separator given at construction serves
// both the figures' text and the spoken changes, so the two agree.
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
    // Figures count from 0 and labels from 12, so figure 3 with "1,6" gives "Label15=1,6".
    writes << QStringLiteral("Label%1=%2").arg(figure + 12).arg(QString::fromStdString(text));
  }

  void ShowRefusal(std::string_view message) override
  {
    // A string_view need not end in a zero byte, so its length goes along.
    writes << QStringLiteral("Message: %1")
                  .arg(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
  }

  void ShowUndoRedo(const TUndoRedoCaptions& captions) override
  {
    // All four texts go in by one arg call, so a percent sign in a caption is not taken for a
    // place to fill.
    writes << QStringLiteral("Menu: %1%2 | %3%4")
                  .arg(QString::fromStdString(captions.Undo), captions.CanUndo ? "" : " (off)",
                       QString::fromStdString(captions.Redo), captions.CanRedo ? "" : " (off)");
  }

  void AnnounceChange(const TSpokenChange& change) override
  {
    writes << QStringLiteral("Say: %1").arg(QString::fromStdString(ChangeUtterance(change, m_separator)));
  }

  void AnnounceNothingDone(TNothingDone what) override
  {
    writes << QStringLiteral("Say: %1").arg(QString::fromStdString(NothingDoneUtterance(what)));
  }

  QStringList writes;

private:
  std::string m_separator;
};
