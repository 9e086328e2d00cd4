// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: the seven gauges, the figures, the village counter and the
// buttons, laid out as MainWindowLayout.cmake designs them. It decides
// nothing: its buttons run the city's steps or ask for a building form, and
// it shows what the tally tells it.
#pragma once

#include "tally/City.h"
#include "tally/Figure.h"
#include "tally/TallyDisplay.h"
#include "ui/MainWindowLayout.h"

#include <QContextMenuEvent>
#include <QWidget>

#include <array>

class QAction;
class QMenu;
class TAnnouncer;

class TMForm : public QWidget, public TTallyDisplay {
  Q_OBJECT

public:
  explicit TMForm(TCity& city, QWidget* parent = nullptr);

  [[nodiscard]] std::string DecimalSeparator() const override { return m_decimalSeparator; }
  void ShowBranchScore(TBranch branch, int score) override;
  void ShowFigure(TFigure figure, const std::string& text) override;
  void ShowRefusal(std::string_view message) override;
  void ShowUndoRedo(const TUndoRedoCaptions& captions) override;
  void AnnounceChange(const TSpokenChange& change) override;
  void AnnounceNothingDone(TNothingDone what) override;

  // What a screen reader is told, for the window and whoever speaks in it.
  [[nodiscard]] TAnnouncer& Announcer() const { return *m_announcer; }
  // The title names the city, or only the program while there is none.
  void ShowCityName(const QString& name);
  // After undo and redo in the program's menu.
  void AddToProgramMenu(const QList<QAction*>& actions);
  // The program's menu, wherever it is asked for.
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

private:
  void CreateControls();
  void ConnectControls();
  void CreateProgramMenu();
  void ReadDecimalSeparator();
  template <typename Widget> [[nodiscard]] Widget* Control(TControlRole role, int of = 0) const;

  TCity& m_city;
  std::string m_decimalSeparator;

  // Each control as made, by its role and the branch or figure it stands for.
  std::array<std::array<QWidget*, BranchCount>, ControlRoleCount> m_controls{};

  // Undo and redo, from the context menu or by their keys in any window.
  QAction* m_undo = nullptr;
  QAction* m_redo = nullptr;
  QMenu* m_programMenu = nullptr;
  TAnnouncer* m_announcer = nullptr;
};
