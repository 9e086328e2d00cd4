// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// "Новый город", "Открыть город…", "Недавние города" and "Сохранить город
// как…": the platform's file dialog, the one question about changes that are
// in no file, and what the player hears. Where the city is kept is the keeper's business.
#pragma once

#include "cityfiles/CityKeeper.h"
#include "tally/City.h"
#include "tally/TallyDisplay.h"

#include <QObject>

class QAction;
class QWidget;
class TAnnouncer;
class TRecentCitiesMenu;

class TCityFileMenu : public QObject {
  Q_OBJECT

public:
  // The entries' keys work in every window of the program; each window it
  // calls up belongs to the window the player is in.
  TCityFileMenu(TCity& city, TCityKeeper& keeper, TTallyDisplay& display, TAnnouncer& announcer,
                QWidget& mainWindow);

  // In the menu's order; their keys work in every window of the program.
  [[nodiscard]] QList<QAction*> Actions() const;

  // The city named when the program was started; a file that does not exist
  // yet begins an empty city there.
  void OpenAtStart(const QString& path);
  // Whether the program may end now: the city's changes are in its file, or
  // the player, told that its last save failed, saved them elsewhere or let
  // them go. Nothing else is ever asked before the program ends.
  bool ReadyToEnd();

private slots:
  void NewCityClicked();
  void FileChangedOutside(const QString& question);
  void OpenCityClicked();
  void RecentCityPicked(const QString& path);
  void SaveCityAsClicked();
  void FileChanged(const QString& path);

private:
  void Open(const QString& path, TCityKeeper::TMissing missing);
  bool SaveAs();
  // Whether to go on: the player saved the changes, let them go, or had none.
  bool ChangesSettled();
  bool AskedAboutUnsaved(bool unsaved, const QString& question);
  QString ChooseFile(bool toSave);

  TCity& m_city;
  TCityKeeper& m_keeper;
  TTallyDisplay& m_display;
  TAnnouncer& m_announcer;
  QAction* m_newCity = nullptr;
  QAction* m_openCity = nullptr;
  TRecentCitiesMenu* m_recentCities = nullptr;
  QAction* m_saveCityAs = nullptr;
};

// How the window's title names the city: the file's name without its suffix.
QString CityName(const QString& path);
// Where a file dialog about the city starts: in its file's folder, or in the
// player's documents for a city without a file.
QString CityFolder(const QString& path);

// The suffix of city files, without its dot.
inline constexpr char CityFileSuffix[] = ZORBEL_CITY_SUFFIX;
