// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/InFrontEntry.h"

#include "ui/ProgramSettings.h"
#include "ui/ProgramWideAction.h"
#include "ui/accessibility/Announcer.h"
#include "ui/desktop/InFront.h"
#include "ui/desktop/ProgramWindowList.h"

#include <QAction>

namespace {

// Offers a checkable menu entry that keeps the program's windows in front. The constructor applies
// the saved state to the window list, and Toggled then applies, saves and speaks each later
// switch. On a platform that cannot do it, m_entry stays null and Actions() gives an empty list.
constexpr char InFrontKey[] = "windows/inFront";

}  // namespace

TInFrontEntry::TInFrontEntry(QWidget& mainWindow, TProgramWindowList& windows, TAnnouncer& announcer)
    : m_windows(windows)
    , m_announcer(announcer)
{
  if (!PlatformKeepsWindowsInFront()) {
    return;
  }
  m_entry = AddProgramWideAction(mainWindow, "InFront", {Qt::CTRL | Qt::Key_T});
  m_entry->setText("Поверх всех окон");
  m_entry->setCheckable(true);
  const bool inFront = ProgramSettings()->value(InFrontKey, false).toBool();
  m_entry->setChecked(inFront);
  m_windows.KeepInFront(inFront);
  // Connected last: setChecked(true) above emits toggled, which would otherwise write the setting
  // again and speak at the start.
  connect(m_entry, &QAction::toggled, this, &TInFrontEntry::Toggled);
}

QList<QAction*> TInFrontEntry::Actions() const
{
  return m_entry != nullptr ? QList<QAction*>{m_entry} : QList<QAction*>{};
}

void TInFrontEntry::Toggled(bool inFront)
{
  m_windows.KeepInFront(inFront);
  const std::unique_ptr<QSettings> settings = ProgramSettings();
  if (inFront || settings->contains(InFrontKey)) {
    settings->setValue(InFrontKey, inFront);
  }
  m_announcer.Say(inFront ? "Поверх всех окон: включено" : "Поверх всех окон: выключено");
}
