// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's eight windows: the main window, made first, and the seven
// building forms, one per branch in branch order, made hidden after it.
#pragma once

#include "BuildingForm.h"
#include "City.h"
#include "MainWindow.h"
#include "desktop/MinimiseTogether.h"

#include <QObject>

#include <array>
#include <memory>

class TProgramWindows : public QObject {
  Q_OBJECT

public:
  TProgramWindows(TCity& city, TCityKeeper& keeper);

  TMForm MForm;

  // Form1 to Form7. They are made as soon as the main window has first been
  // painted, so that it appears sooner, or when first asked for.
  TBuildingForm& Form(TBranch branch);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void CreateForms();

  TCity& m_city;
  std::array<std::unique_ptr<TBuildingForm>, BranchCount> m_forms;
  // Last, so that it goes first.
  std::unique_ptr<TMinimiseTogether> m_minimiseTogether;
};
