// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ProgramWindows.h"

#include "ui/ProgramWideAction.h"
#include "ui/ShowMessage.h"

#include <QAction>

#include <QEvent>

// Joins one city and its keeper to the windows: the city reports its changes to the keeper, whose
// signals name the city in the main window or raise message boxes. Menu entries and the main
// window's requests bring up the journal and the building forms, which are kept once made. The
// object also filters the main window's events, so that a close goes through the file menu first.
TProgramWindows::TProgramWindows(TCity& city, TCityKeeper& keeper)
    : MForm(city)
    , m_city(city)
    , m_keeper(keeper)
    , m_windowList(MForm)
    , m_cityFileMenu(city, keeper, MForm, MForm.Announcer(), MForm)
    , m_inFrontEntry(MForm, m_windowList, MForm.Announcer())
{
  city.TellChangesTo(keeper);
  MForm.AddToProgramMenu(m_cityFileMenu.Actions());
  QAction* journal = AddProgramWideAction(MForm, "ShowJournal", {Qt::CTRL | Qt::Key_J});
  journal->setText("Журнал города");
  connect(journal, &QAction::triggered, this, [this] { Journal().ShowInFront(); });
  MForm.AddToProgramMenu({journal});
  MForm.AddToProgramMenu(m_inFrontEntry.Actions());
  connect(&keeper, &TCityKeeper::FileChanged, &MForm,
          [this](const QString& path) { MForm.ShowCityName(path.isEmpty() ? QString() : CityName(path)); });
  connect(&keeper, &TCityKeeper::SaveFailed, &MForm, [](const QString& message) { ShowMessage(message); });
  connect(&keeper, &TCityKeeper::FileHeldUp, &MForm, [](const QString& message) { ShowMessage(message); });

  MForm.installEventFilter(this);
  connect(&MForm, &TMForm::BuildingFormRequested, this,
          [this](TBranch branch) { Form(branch).ShowInFront(); });
  m_minimiseTogether =
      std::make_unique<TMinimiseTogether>(MForm, [this] { return m_windowList.Companions(); });
}

TBuildingForm& TProgramWindows::Form(TBranch branch)
{
  // The reference is to the array's own slot, so the form made below stays there and the next call
  // for the same branch returns it.
  std::unique_ptr<TBuildingForm>& form = m_forms[branch];
  if (!form) {
    form = std::make_unique<TBuildingForm>(FormLayouts[branch], m_city, MForm);
    connect(form.get(), &TBuildingForm::ContextMenuRequested, &MForm, &TMForm::PopUpProgramMenu);
  }
  return *form;
}

TJournalWindow& TProgramWindows::Journal()
{
  if (!m_journal) {
    m_journal = std::make_unique<TJournalWindow>(m_city, m_keeper, MForm.Announcer(), MForm);
  }
  return *m_journal;
}

void TProgramWindows::OpenCityAtStart(const QString& path)
{
  m_cityFileMenu.OpenAtStart(path);
}

bool TProgramWindows::eventFilter(QObject* watched, QEvent* event)
{
  if (watched != &MForm) {
    return false;
  }
  // The file menu is asked only on a close; other events skip ReadyToEnd.
  if (event->type() == QEvent::Close && !m_cityFileMenu.ReadyToEnd()) {
    // A close event starts out accepted, and Qt reads that state afterwards: returning true
    // without ignore() would still close the window.
    event->ignore();
    return true;
  }
  return QObject::eventFilter(watched, event);
}
