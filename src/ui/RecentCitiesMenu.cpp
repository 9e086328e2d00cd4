// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/RecentCitiesMenu.h"

#include "ui/CityFileMenu.h"
#include "ui/RecentCities.h"

#include <QDir>
#include <QFileInfo>

// A submenu that rebuilds its entries from the stored list whenever it is about to show, and hands
// the picked path to the callback; ListChanged must be called after the list changes, to enable or
// disable the submenu's own entry.
TRecentCitiesMenu::TRecentCitiesMenu(QWidget& parent, TPicked picked)
    : QMenu("Недавние города", &parent)
    , m_picked(std::move(picked))
{
  setObjectName("RecentCities");
  setToolTipsVisible(true);
  connect(this, &QMenu::aboutToShow, this, &TRecentCitiesMenu::Fill);
  ListChanged();
}

void TRecentCitiesMenu::ListChanged()
{
  menuAction()->setEnabled(!RecentCities().isEmpty());
}

void TRecentCitiesMenu::Fill()
{
  clear();
  int digit = 0;
  for (const QString& path : RecentCities()) {
    QString name = CityName(path);
    // A single ampersand would mark a shortcut letter, so "A&B" in third place becomes "&3 A&&B".
    QAction* entry = addAction(QStringLiteral("&%1 %2").arg(++digit).arg(name.replace('&', "&&")));
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    entry->setToolTip(folder);
    entry->setStatusTip(folder);
    connect(entry, &QAction::triggered, this, [this, path] { m_picked(path); });
  }
}
