// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's windows, and where its parts are wired together: the main
// window, made first, the seven building forms, one per branch, and the
// city's journal, each made hidden when first asked for, and the city's
// file menu. The city
// tells the main window what to show and the keeper what to write.
#pragma once

#include "cityfiles/CityKeeper.h"
#include "tally/City.h"
#include "ui/BuildingForm.h"
#include "ui/CityFileMenu.h"
#include "ui/InFrontEntry.h"
#include "ui/JournalWindow.h"
#include "ui/MainWindow.h"
#include "ui/desktop/MinimiseTogether.h"
#include "ui/desktop/ProgramWindowList.h"

#include <QObject>

#include <array>
#include <memory>

class TProgramWindows : public QObject {
  Q_OBJECT

public:
  TProgramWindows(TCity& city, TCityKeeper& keeper);

  TMForm MForm;

  // Form1 to Form7, each made when first asked for: a form costs its memory
  // and the time to make it only to a player who opens it.
  TBuildingForm& Form(TBranch branch);
  // "Журнал города", made when first asked for.
  TJournalWindow& Journal();

  // The city named on the command line, once the main window shows; a file
  // that does not exist yet begins an empty city there.
  void OpenCityAtStart(const QString& path);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  TCity& m_city;
  TCityKeeper& m_keeper;
  TProgramWindowList m_windowList;
  TCityFileMenu m_cityFileMenu;
  TInFrontEntry m_inFrontEntry;
  std::array<std::unique_ptr<TBuildingForm>, BranchCount> m_forms;
  std::unique_ptr<TJournalWindow> m_journal;
  // Last, so that it goes first.
  std::unique_ptr<TMinimiseTogether> m_minimiseTogether;
};
