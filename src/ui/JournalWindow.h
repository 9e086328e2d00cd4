// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// "Журнал города": every change of the city, newest last, with the time it
// was made; an undone one stays, marked, until a new change drops it. It
// can be copied as text or saved as CSV. Closing it only hides it.
#pragma once

#include "cityfiles/CityKeeper.h"
#include "tally/City.h"

#include <QWidget>

class QListView;
class TAnnouncer;
class TJournalModel;
class TWindowPlace;

class TJournalWindow : public QWidget {
  Q_OBJECT

public:
  // Beside the main window, as it is now.
  TJournalWindow(TCity& city, const TCityKeeper& keeper, TAnnouncer& announcer, const QWidget& mainWindow);

  // Shows the window in front and active, the newest change the current row.
  void ShowInFront();

private:
  void CopyClicked();
  void SaveClicked();

  const TCity& m_city;
  const TCityKeeper& m_keeper;
  TAnnouncer& m_announcer;
  TJournalModel* m_model;
  QListView* m_list;
  TWindowPlace* m_place;
};
