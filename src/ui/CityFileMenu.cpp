// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/CityFileMenu.h"

#include "cityfiles/CityFile.h"
#include "tally/Announcement.h"
#include "ui/ProgramWideAction.h"
#include "ui/RecentCities.h"
#include "ui/RecentCitiesMenu.h"
#include "ui/ShowMessage.h"
#include "ui/accessibility/Announcer.h"
#include "ui/desktop/ProgramWindowList.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>

// Carries the player's file commands between the dialogs, the keeper and the city. New, open and
// recent first settle unsaved changes, and go no further if the player cancels. A reading from the
// keeper then replaces the city through Start, while saving hands the city to the keeper. The
// keeper's signals come back here, to refresh the recent list or to ask what to do about a file
// changed outside.
TCityFileMenu::TCityFileMenu(TCity& city, TCityKeeper& keeper, TTallyDisplay& display, TAnnouncer& announcer,
                             QWidget& mainWindow)
    : m_city(city)
    , m_keeper(keeper)
    , m_display(display)
    , m_announcer(announcer)
{
  const auto make = [&](const char* name, const QString& caption, QKeyCombination key, auto clicked) {
    QAction* action = AddProgramWideAction(mainWindow, name, {key});
    action->setText(caption);
    connect(action, &QAction::triggered, this, clicked);
    return action;
  };
  m_newCity = make("NewCity", "Новый город", Qt::CTRL | Qt::Key_N, &TCityFileMenu::NewCityClicked);
  m_openCity = make("OpenCity", "Открыть город…", Qt::CTRL | Qt::Key_O, &TCityFileMenu::OpenCityClicked);
  m_recentCities = new TRecentCitiesMenu(mainWindow, [this](const QString& path) { RecentCityPicked(path); });
  m_saveCityAs =
      make("SaveCityAs", "Сохранить город как…", Qt::CTRL | Qt::Key_S, &TCityFileMenu::SaveCityAsClicked);
  connect(&m_keeper, &TCityKeeper::ChangedOutside, this, &TCityFileMenu::FileChangedOutside);
  connect(&m_keeper, &TCityKeeper::FileChanged, this, &TCityFileMenu::FileChanged);
}

QList<QAction*> TCityFileMenu::Actions() const
{
  return {m_newCity, m_openCity, m_recentCities->menuAction(), m_saveCityAs};
}

void TCityFileMenu::OpenAtStart(const QString& path)
{
  Open(path, TCityKeeper::TMissing::StartsEmpty);
}

void TCityFileMenu::NewCityClicked()
{
  if (!ChangesSettled()) {
    return;
  }
  const TCityTally start;
  m_keeper.Forget(start);
  m_city.Start(m_display, start);
  m_announcer.Say(QString::fromStdString(NewCityUtterance()));
}

void TCityFileMenu::OpenCityClicked()
{
  if (!ChangesSettled()) {
    return;
  }
  // Asked for only once the changes are settled; cancelling this dialog leaves the open city as it
  // is.
  const QString path = ChooseFile(false);
  if (!path.isEmpty()) {
    Open(path, TCityKeeper::TMissing::Refused);
  }
}

void TCityFileMenu::RecentCityPicked(const QString& path)
{
  if (!ChangesSettled()) {
    return;
  }
  // A vanished file leaves the list here, before Open could report it as an ordinary failure.
  if (!QFileInfo::exists(path)) {
    ForgetRecent(path);
    m_recentCities->ListChanged();
    ShowMessage(QStringLiteral("Файла %1 больше нет: он убран из недавних городов.").arg(Quoted(path)));
    return;
  }
  Open(path, TCityKeeper::TMissing::Refused);
}

void TCityFileMenu::FileChanged(const QString& path)
{
  // An empty path means the city has no file, so there is nothing to list.
  if (!path.isEmpty()) {
    KeepAsRecent(path);
    m_recentCities->ListChanged();
  }
}

void TCityFileMenu::SaveCityAsClicked()
{
  SaveAs();
}

// Callers that would replace a city with changes settle them first; this asks only about a lock.
void TCityFileMenu::Open(const QString& path, TCityKeeper::TMissing missing)
{
  // The city that is open already is read again, as another program may
  // have changed its file.
  const bool isOpen = m_keeper.IsFilePath(path);
  if (!isOpen) {
    // Asked only for a file not already open here; declining leaves both the lock and the current
    // city alone.
    if (const std::optional<QString> lock = m_keeper.LockLeftElsewhere(path)) {
      if (!AskToGoOn(*lock + " Открыть город здесь? Если та копия ещё работает, её изменения будут потеряны.",
                     "Открыть здесь")) {
        return;
      }
      TCityKeeper::TakeOverLock(path);
    }
  }
  TCityReading reading = isOpen ? m_keeper.ReadAgain() : m_keeper.Open(path, missing);
  // Returning before Start keeps the current city on screen when the file can't be read.
  if (!reading.Tally) {
    ShowMessage(reading.Problem);
    return;
  }
  m_city.Start(m_display, *reading.Tally, std::move(reading.History));
  m_announcer.Say(QString::fromStdString(CityOpenedUtterance(CityName(path).toStdString())));
}

// False both when the dialog is cancelled and when the write fails, so a caller must not treat the
// changes as saved. A failure has already been shown by then.
bool TCityFileMenu::SaveAs()
{
  const QString path = ChooseFile(true);
  if (path.isEmpty()) {
    return false;
  }
  if (const std::optional<QString> problem = m_keeper.SaveAs(path, m_city)) {
    ShowMessage(*problem);
    return false;
  }
  m_announcer.Say(QString::fromStdString(CitySavedUtterance()));
  return true;
}

void TCityFileMenu::FileChangedOutside(const QString& question)
{
  const std::optional<TChangedFileAnswer> answer = AskAboutAChangedFile(question);
  // The program ends: the city stays held back, and the end says so.
  if (!answer) {
    return;
  }
  std::optional<QString> problem;
  // The first two answers leave any failure in problem, for the shared handling below; saving
  // elsewhere returns by itself, since SaveAs shows its own failures.
  switch (*answer) {
  case TChangedFileAnswer::TakeTheFile:
    if (TCityReading reading = m_keeper.ReadAgain(); reading.Tally) {
      m_city.Start(m_display, *reading.Tally, std::move(reading.History));
    } else {
      problem = reading.Problem;
    }
    break;
  case TChangedFileAnswer::WriteOver:
    problem = m_keeper.WriteOver(m_city);
    break;
  case TChangedFileAnswer::SaveElsewhere:
    if (!SaveAs()) {
      // Reached on a cancelled dialog as well as on a failed save.
      m_keeper.LetGo();
    }
    return;
  }
  if (problem) {
    ShowMessage(*problem);
    m_keeper.LetGo();
  }
}

bool TCityFileMenu::ReadyToEnd()
{
  // A slow last write ends first, and a failure is told of.
  m_keeper.Settle();
  // Asks about a city that lost its file, whereas ChangesSettled asks about any unsaved changes. A
  // city that never reached a file can thus be asked about before it is replaced, yet not here.
  return AskedAboutUnsaved(
      m_keeper.LostItsFile(m_city.Tally()),
      "Последние изменения города не попали в его файл. Сохранить город в другом месте?");
}

bool TCityFileMenu::ChangesSettled()
{
  // A last change that did not reach the file is told of, and then asked about.
  m_keeper.Settle();
  return AskedAboutUnsaved(m_keeper.HasUnsavedChanges(m_city.Tally()),
                           "В городе есть изменения, которых нет ни в одном файле. Сохранить их?");
}

// True means go on. Choosing to save counts only if SaveAs succeeds, so backing out of the file
// dialog also stops the new, open or end that led here.
bool TCityFileMenu::AskedAboutUnsaved(bool unsaved, const QString& question)
{
  if (!unsaved) {
    return true;
  }
  switch (AskWhetherToSave(question)) {
  case TSaveAnswer::Save:
    return SaveAs();
  case TSaveAnswer::Discard:
    return true;
  case TSaveAnswer::Cancel:
    break;
  }
  return false;
}

QString TCityFileMenu::ChooseFile(bool toSave)
{
  const QString folder = CityFolder(m_keeper.FilePath());
  // Taken from the menu entry, so the dialog and the menu keep the same wording.
  QString title = toSave ? m_saveCityAs->text() : m_openCity->text();
  // A dialog's title is what it does, without the menu's promise of one.
  title.remove(u'…');
  QFileDialog dialog(WindowPlayerIsIn(), title, folder,
                     QStringLiteral("Города (*.%1);;Все файлы (*)").arg(CityFileSuffix));
  dialog.setObjectName("CityFileDialog");
  dialog.setAcceptMode(toSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(toSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Added by the dialog to a name typed without a suffix.
  dialog.setDefaultSuffix(CityFileSuffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return {};
  }
  return dialog.selectedFiles().constFirst();
}

QString CityName(const QString& path)
{
  // Cuts only the last suffix: "a.b.c" gives "a.b".
  return QFileInfo(path).completeBaseName();
}

QString CityFolder(const QString& path)
{
  return path.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                        : QFileInfo(path).absolutePath();
}
