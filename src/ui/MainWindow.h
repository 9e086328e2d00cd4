// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: the seven gauges, the figures, the village counter and the
// buttons. It decides nothing: its buttons call the tally's operations or ask
// for a building form, and it shows what the tally tells it.
#pragma once

#include "CityTally.h"
#include "TallyDisplay.h"

#include <QWidget>

#include <array>

class TFigureLabel;
class TGauge;

class TMForm : public QWidget, public TTallyDisplay {
  Q_OBJECT

public:
  explicit TMForm(TCityTally& tally, QWidget* parent = nullptr);

  [[nodiscard]] std::string DecimalSeparator() const override { return m_decimalSeparator; }
  void ShowBranchScore(TBranch branch, int score) override;
  void ShowFigure(TFigure figure, const std::string& text) override;
  void ShowRefusal(std::string_view message) override;

signals:
  void BuildingFormRequested(TBranch branch);
  void WindowStateChanged(Qt::WindowStates state);

protected:
  void changeEvent(QEvent* event) override;

private slots:
  void Button1Click();
  void Button8Click();
  void Button9Click();
  void Button10Click();

private:
  void CreateControls();
  void ReadDecimalSeparator();

  TCityTally& m_tally;
  std::string m_decimalSeparator;
  std::array<TGauge*, BranchCount> m_gauges{};
  // Label12 to Label15, in TFigure order.
  std::array<TFigureLabel*, 4> m_figureLabels{};
};
