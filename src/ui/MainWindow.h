// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: the seven gauges, the figures, the village counter and the
// buttons. It decides nothing: its buttons run the city's steps or ask for a
// building form, and it shows what the tally tells it.
#pragma once

#include "City.h"
#include "CityKeeper.h"
#include "Figure.h"
#include "TallyDisplay.h"

#include <QContextMenuEvent>
#include <QWidget>

#include <array>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TAnnouncer;
class TCityFileMenu;
class TFigureLabel;
class TGauge;

class TMForm : public QWidget, public TTallyDisplay {
  Q_OBJECT

public:
  TMForm(TCity& city, TCityKeeper& keeper, QWidget* parent = nullptr);

  [[nodiscard]] std::string DecimalSeparator() const override { return m_decimalSeparator; }
  void ShowBranchScore(TBranch branch, int score) override;
  void ShowFigure(TFigure figure, const std::string& text) override;
  void ShowRefusal(std::string_view message) override;
  void ShowUndoRedo(const TUndoRedoCaptions& captions) override;
  void AnnounceChange(const TSpokenChange& change) override;
  void Announce(const std::string& utterance) override;
  void KeepTally(const TCityTally& tally) override;

  // The city named on the command line, once the window shows.
  void OpenCityAtStart(const QString& path);

  // The program's menu of undo and redo, wherever it is asked for.
  void PopUpProgramMenu(const QPoint& globalPlace, QContextMenuEvent::Reason reason);

signals:
  void BuildingFormRequested(TBranch branch);

protected:
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
  void RemoveVillageClicked();
  void AddVillageClicked();
  void ResetClicked();
  void ExitClicked();
  void UndoClicked();
  void RedoClicked();
  void ShowCityFile(const QString& path);

private:
  void CreateControls();
  void ConnectControls();
  void CreateProgramMenu();
  void ReadDecimalSeparator();

  TCity& m_city;
  TCityKeeper& m_keeper;
  std::string m_decimalSeparator;

  QWidget* m_branchGroup = nullptr;
  std::array<QLabel*, BranchCount> m_branchCaptions{};
  std::array<TGauge*, BranchCount> m_gauges{};
  std::array<QPushButton*, BranchCount> m_branchButtons{};
  std::array<QLabel*, FigureCount> m_figureCaptions{};
  std::array<TFigureLabel*, FigureCount> m_figureLabels{};
  QPushButton* m_removeVillage = nullptr;
  QPushButton* m_addVillage = nullptr;
  QPushButton* m_reset = nullptr;
  QPushButton* m_exit = nullptr;

  // Undo and redo, from the context menu or by their keys in any window.
  QAction* m_undo = nullptr;
  QAction* m_redo = nullptr;
  QMenu* m_programMenu = nullptr;
  TCityFileMenu* m_cityFileMenu = nullptr;
  TAnnouncer* m_announcer = nullptr;
};
