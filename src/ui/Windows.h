// The program's eight windows: the main window, made first, and the seven
// building forms, one per branch in branch order, made hidden after it.
#pragma once

#include "BuildingForm.h"
#include "CityTally.h"
#include "MainWindow.h"

#include <QObject>

#include <array>
#include <memory>
#include <vector>

class TWindows : public QObject {
  Q_OBJECT

public:
  explicit TWindows(TCityTally& tally);

  TMForm MForm;
  // Form1 to Form7, by object name.
  std::array<std::unique_ptr<TBuildingForm>, BranchCount> Forms;

private:
  // Open forms are minimised and restored with the main window, as one application.
  void FollowMainWindow(Qt::WindowStates state);

  std::vector<TBuildingForm*> m_minimisedWithMainWindow;
};
