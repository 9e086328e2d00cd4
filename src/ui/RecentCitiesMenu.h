// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// "Недавние города": a submenu of the program's menu, made anew each time it
// opens from the list as it is then, each city by its name with its folder
// as a hint, picked by its digit.
#pragma once

#include <QMenu>

#include <functional>

class TRecentCitiesMenu : public QMenu {
public:
  using TPicked = std::function<void(const QString& path)>;

  TRecentCitiesMenu(QWidget& parent, TPicked picked);

  // Offered while the list holds a city.
  void ListChanged();

private:
  void Fill();

  TPicked m_picked;
};
