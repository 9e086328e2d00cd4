// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// One building form: the list of a branch's five buildings, "Построить" and
// "Отмена". Closing it only hides it; its list keeps the player's choice.
#pragma once

#include "CityTally.h"
#include "History.h"
#include "TallyDisplay.h"

#include <QMargins>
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
  TBuildingForm(const TBuildingFormLayout& layout, TCityTally& tally, TTallyHistory& history,
                TTallyDisplay& display);

  // Shows the form in front and active: the first time with its designed
  // frame, later as it was left, but a hidden form comes onto the monitor of
  // the active window.
  void Show();

protected:
  void changeEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private slots:
  void Button2Click();
  void Button1Click();

private:
  TBranch m_branch;
  TCityTally& m_tally;
  TTallyHistory& m_history;
  TTallyDisplay& m_display;
  QRect m_designedFrame;
  QComboBox* m_comboBox;
  bool m_shownBefore = false;
  QMargins m_marginsWhenHidden;
  QRect m_frameWhenHidden;
  // A form hidden while maximised forgets, with some window managers, what
  // it is restored to; it is kept here until then.
  QRect m_geometryBeforeMaximised;
};
