// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: the seven gauges, the figures, the village counter and the
// buttons. It decides nothing: its buttons call the tally's operations or ask
// for a building form, and it shows what the tally tells it.
#pragma once

#include "CityTally.h"
#include "History.h"
#include "TallyDisplay.h"

#include <QWidget>

#include <array>

class QAction;
class TAnnouncer;
class QMenu;
class TFigureLabel;
class TGauge;

class TMForm : public QWidget, public TTallyDisplay {
  Q_OBJECT

public:
  TMForm(TCityTally& tally, TTallyHistory& history, QWidget* parent = nullptr);

  [[nodiscard]] std::string DecimalSeparator() const override { return m_decimalSeparator; }
  void ShowBranchScore(TBranch branch, int score) override;
  void ShowFigure(TFigure figure, const std::string& text) override;
  void ShowRefusal(std::string_view message) override;
  void ShowUndoRedo(const TUndoRedoCaptions& captions) override;
  void Announce(const std::string& utterance) override;

signals:
  void BuildingFormRequested(TBranch branch);

protected:
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
  void Button1Click();
  void Button8Click();
  void Button9Click();
  void Button10Click();
  void UndoClick();
  void RedoClick();

private:
  void CreateControls();
  void CreateHistoryMenu();
  void ReadDecimalSeparator();

  TCityTally& m_tally;
  TTallyHistory& m_history;
  std::string m_decimalSeparator;
  std::array<TGauge*, BranchCount> m_gauges{};
  // Label12 to Label15, in TFigure order.
  std::array<TFigureLabel*, 4> m_figureLabels{};
  // Undo and redo, from the context menu or by their keys in any window.
  QAction* m_undo = nullptr;
  QAction* m_redo = nullptr;
  QMenu* m_historyMenu = nullptr;
  TAnnouncer* m_announcer = nullptr;
};
