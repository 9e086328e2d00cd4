// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BuildingForm.h"

#include "BuildingCatalogue.h"
#include "FrameFitter.h"
#include "Placement.h"
#include "Text.h"
#include "UndoKeys.h"
#include "WindowFont.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindowStateChangeEvent>

namespace {

QPushButton* CreateButton(const char* name, const QString& caption, QPoint place, QWidget* parent)
{
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(QRect(place, QSize(75, 25)));
  // Enter presses the focused button. The form has no default button, so
  // Enter in the list presses neither.
  button->setAutoDefault(true);
  return button;
}

// What the list is for, said once beside the building it shows. Windows
// reads an editable list's name; on Linux Qt names it by its text and takes
// what it is for from a label's buddy relation, here a label of no size.
void NameForAssistiveTechnology(QComboBox* list, const QString& name)
{
  list->setAccessibleName(name);
  auto* label = new QLabel(name, list->parentWidget());
  label->setObjectName("ListLabel");
  label->setGeometry(list->x(), list->y(), 0, 0);
  label->setBuddy(list);
}

}  // namespace

TBuildingForm::TBuildingForm(const TBuildingFormLayout& layout, TCityTally& tally, TTallyHistory& history,
                             TTallyDisplay& display)
    : m_branch(layout.branch)
    , m_tally(tally)
    , m_history(history)
    , m_display(display)
    , m_designedFrame(layout.frame)
    , m_comboBox(new QComboBox(this))
{
  setObjectName(layout.name);
  setWindowTitle(QString::fromUtf8(layout.caption));
  setFont(WindowFont());
  // Only the main window's closing ends the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(layout.frame.size());

  m_comboBox->setObjectName("ComboBox1");
  m_comboBox->setGeometry(QRect(layout.comboBox, QSize(145, 21)));
  NameForAssistiveTechnology(m_comboBox, "Здание");
  m_comboBox->setEditable(true);
  // Typed text never becomes an entry; the build reads only the selected index.
  m_comboBox->setInsertPolicy(QComboBox::NoInsert);
  m_comboBox->setMaxVisibleItems(8);
  LetUndoKeysPass(*m_comboBox);
  for (const TBuildingInfo& building : BuildingCatalogue[m_branch]) {
    m_comboBox->addItem(FromUtf8(building.Name));
  }
  m_comboBox->setCurrentIndex(-1);
  m_comboBox->setEditText("Выбери здание");
  // Long names: the drop-down shows every entry whole, and the field shows a
  // picked one from its first letter rather than scrolled to its end.
  m_comboBox->view()->setTextElideMode(Qt::ElideNone);
  m_comboBox->view()->setMinimumWidth(m_comboBox->view()->sizeHintForColumn(0) +
                                      2 * m_comboBox->view()->frameWidth());
  connect(m_comboBox, &QComboBox::currentIndexChanged, m_comboBox->lineEdit(),
          [this] { m_comboBox->lineEdit()->setCursorPosition(0); });
  // A screen reader reads each entry of the open list, but says nothing when
  // the arrow keys change the building in the closed one. The main window's
  // announcer says it: one of the form's own would be read with the form's
  // caption before each building.
  connect(m_comboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0 && !m_comboBox->view()->isVisible()) {
      m_display.Announce(m_comboBox->itemText(index).trimmed().toStdString());
    }
  });

  connect(CreateButton("Button1", "Построить", layout.buildButton, this), &QPushButton::clicked, this,
          &TBuildingForm::Button1Click);
  connect(CreateButton("Button2", "Отмена", layout.cancelButton, this), &QPushButton::clicked, this,
          &TBuildingForm::Button2Click);
}

void TBuildingForm::Show()
{
  if (!isVisible()) {
    QList<QRect> monitors;
    for (const QScreen* screen : QGuiApplication::screens()) {
      monitors << screen->geometry();
    }
    const QWidget* active = QApplication::activeWindow();
    const QRect frame = m_shownBefore ? m_frameWhenHidden : m_designedFrame;
    const QRect shown(active != nullptr ? FrameShownOnActiveMonitor(frame, active->frameGeometry(), monitors)
                                        : frame.topLeft(),
                      frame.size());
    if (!m_shownBefore) {
      // Until the window manager has framed the form, its frame is guessed
      // to be the active window's.
      PlaceByFrame(
          *this, [shown](const QMargins& margins) { return shown.marginsRemoved(margins); },
          FrameMargins(active));
    } else if (shown != frame && !isMaximized()) {
      setGeometry(shown.marginsRemoved(m_marginsWhenHidden));
    }
    m_shownBefore = true;
  }
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void TBuildingForm::hideEvent(QHideEvent* event)
{
  // Hidden, the form has no frame; where it was is where it comes back.
  m_frameWhenHidden = frameGeometry();
  m_marginsWhenHidden = FrameMargins(this);
  if (isMaximized() && !event->spontaneous()) {
    m_geometryBeforeMaximised = normalGeometry();
  }
  QWidget::hideEvent(event);
}

void TBuildingForm::changeEvent(QEvent* event)
{
  if (event->type() == QEvent::WindowStateChange && !isMaximized() && !isMinimized() &&
      m_geometryBeforeMaximised.isValid()) {
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (change->oldState().testFlag(Qt::WindowMaximized)) {
      setGeometry(m_geometryBeforeMaximised);
      m_geometryBeforeMaximised = {};
    }
  }
  QWidget::changeEvent(event);
}

void TBuildingForm::Button2Click()
{
  close();
}

void TBuildingForm::Button1Click()
{
  Perform(m_tally, m_history, m_display, TStep::Build(m_branch, m_comboBox->currentIndex()));
}
