// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// One building form: the list of a branch's five buildings, "Построить" and
// "Отмена". Closing it only hides it; its list keeps the player's choice.
#pragma once

#include "CityTally.h"
#include "TallyDisplay.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

class QComboBox;

struct TBuildingFormLayout {
  const char* name = nullptr;
  TBranch branch = brDictatorship;
  const char* caption = nullptr;
  QRect frame;  // designed outer place and size on the screen
  QPoint comboBox;
  QPoint buildButton;
  QPoint cancelButton;
};

class TBuildingForm : public QWidget {
  Q_OBJECT

public:
  TBuildingForm(const TBuildingFormLayout& layout, TCityTally& tally, TTallyDisplay& display);

  // Shows the form where it was left, in front and active.
  void Show();

private slots:
  void Button2Click();
  void Button1Click();

private:
  TBranch m_branch;
  TCityTally& m_tally;
  TTallyDisplay& m_display;
  QComboBox* m_comboBox;
};
