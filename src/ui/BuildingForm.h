// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// One building form: the list of a branch's five buildings, "Построить" and
// "Отмена". Closing it only hides it; its list keeps the player's choice.
#pragma once

#include "tally/City.h"
#include "tally/TallyDisplay.h"
#include "ui/FormLayouts.h"

#include <QContextMenuEvent>
#include <QWidget>

class QComboBox;
class TWindowPlace;

class TBuildingForm : public QWidget {
  Q_OBJECT

public:
  TBuildingForm(const TBuildingFormLayout& layout, TCity& city, TTallyDisplay& display);

  // Shows the form in front and active: the first time with its designed
  // frame, later as it was left, but a hidden form comes onto the monitor of
  // the active window.
  void ShowInFront();

signals:
  // Right-click, the Menu key or Shift+F10 anywhere but in the list, which
  // has its own edit menu.
  void ContextMenuRequested(const QPoint& globalPlace, QContextMenuEvent::Reason reason);

protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
  void BuildClicked();
  void CancelClicked();

private:
  TBranch m_branch;
  TCity& m_city;
  TTallyDisplay& m_display;
  TWindowPlace* m_place;
  QComboBox* m_comboBox;
};
