// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Windows.h"

#include <QEvent>
#include <QTimer>

// Makes the main window at once and puts off the building forms until its first paint or the first
// request for one, whichever comes sooner. Both ways lead to CreateForms, which makes the whole
// set in one go.
TWindows::TWindows(TCityTally& tally, TTallyHistory& history)
    : MForm(tally, history)
    , m_tally(tally)
    , m_history(history)
{
  MForm.installEventFilter(this);
  connect(&MForm, &TMForm::BuildingFormRequested, this, [this](TBranch branch) { Form(branch).Show(); });
  m_minimiseTogether = std::make_unique<TMinimiseTogether>(MForm, [this] {
    QWidgetList forms;
    // Still empty if the main window is minimised before the forms are made.
    for (const auto& form : m_forms) {
      if (form) {
        forms << form.get();
      }
    }
    return forms;
  });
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
    // Queued, so that this paint is finished before the forms are made.
    QTimer::singleShot(0, this, &TWindows::CreateForms);
  }
  return QObject::eventFilter(watched, event);
}

void TWindows::CreateForms()
{
  // The first form stands for them all, since they are made together.
  if (m_forms.front()) {
    return;
  }
  for (TBranch branch : AllBranches) {
    m_forms[branch] = std::make_unique<TBuildingForm>(FormLayouts[branch], m_tally, m_history, MForm);
  }
}
