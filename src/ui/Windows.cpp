// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Windows.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

// clang-format off
const TBuildingFormLayout FormLayouts[BranchCount] = {
    {"Form1", brDictatorship, "Построить здание Диктатуры", {303, 124, 279, 162}, {16, 48}, {176, 48}, {96, 96}},
    {"Form2", brRepublic, "Построить здание Республики", {288, 194, 277, 161}, {16, 48}, {176, 48}, {88, 88}},
    {"Form3", brMagic, "Построить здание Магии", {258, 221, 266, 163}, {16, 48}, {168, 48}, {88, 88}},
    {"Form4", brBarbarians, "Построить здание Варваров", {274, 232, 261, 152}, {16, 48}, {168, 48}, {96, 80}},
    {"Form5", brReligion, "Построить здание Религии", {297, 251, 277, 148}, {16, 48}, {176, 48}, {112, 80}},
    {"Form6", brTrade, "Построить здание Торговли", {233, 166, 277, 151}, {8, 48}, {176, 48}, {104, 80}},
    {"Form7", brTechnocracy, "Построить здание Технократии", {219, 159, 292, 154}, {16, 48}, {176, 48}, {104, 88}},
};
// clang-format on

}  // namespace

TWindows::TWindows(TCityTally& tally, TTallyHistory& history)
    : MForm(tally, history)
    , m_tally(tally)
    , m_history(history)
{
  MForm.installEventFilter(this);
  connect(&MForm, &TMForm::BuildingFormRequested, this, [this](TBranch branch) { Form(branch).Show(); });
  connect(&MForm, &TMForm::WindowStateChanged, this, &TWindows::FollowMainWindow);
}

TBuildingForm& TWindows::Form(TBranch branch)
{
  CreateForms();
  return *m_forms[branch];
}

bool TWindows::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == &MForm && event->type() == QEvent::Paint) {
    MForm.removeEventFilter(this);
    QTimer::singleShot(0, this, &TWindows::CreateForms);
  }
  return QObject::eventFilter(watched, event);
}

void TWindows::CreateForms()
{
  if (m_forms.front()) {
    return;
  }
  for (TBranch branch : AllBranches) {
    m_forms[branch] = std::make_unique<TBuildingForm>(FormLayouts[branch], m_tally, m_history, MForm);
  }
}

void TWindows::FollowMainWindow(Qt::WindowStates state)
{
  if (state.testFlag(Qt::WindowMinimized)) {
    m_activeBeforeMinimised = QApplication::activeWindow();
    for (const auto& form : m_forms) {
      if (form && form->isVisible() && !form->isMinimized()) {
        form->showMinimized();
        m_minimisedWithMainWindow.push_back(form.get());
      }
    }
  } else {
    for (TBuildingForm* form : m_minimisedWithMainWindow) {
      form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
    }
    m_minimisedWithMainWindow.clear();
    if (m_activeBeforeMinimised != nullptr && m_activeBeforeMinimised->isVisible()) {
      m_activeBeforeMinimised->raise();
      m_activeBeforeMinimised->activateWindow();
    }
    m_activeBeforeMinimised = nullptr;
  }
}
