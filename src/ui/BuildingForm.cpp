// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BuildingForm.h"

#include "BuildingCatalogue.h"
#include "Operations.h"
#include "Text.h"
#include "WindowFont.h"
#include "WindowFrame.h"

#include <QComboBox>
#include <QPushButton>

namespace {

QPushButton* CreateButton(const char* name, const QString& caption, QPoint place, QWidget* parent)
{
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(QRect(place, QSize(75, 25)));
  // Enter in the list must press neither button.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TBuildingForm::TBuildingForm(const TBuildingFormLayout& layout, TCityTally& tally, TTallyDisplay& display)
    : m_branch(layout.branch)
    , m_tally(tally)
    , m_display(display)
    , m_comboBox(new QComboBox(this))
{
  setObjectName(layout.name);
  setWindowTitle(QString::fromUtf8(layout.caption));
  setFont(WindowFont());
  // Only the main window's closing ends the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  move(layout.frame.topLeft());
  resize(layout.frame.size() - DesignedFrame);

  m_comboBox->setObjectName("ComboBox1");
  m_comboBox->setAccessibleName(windowTitle());
  m_comboBox->setGeometry(QRect(layout.comboBox, QSize(145, 21)));
  m_comboBox->setEditable(true);
  // Typed text never becomes an entry; the build reads only the selected index.
  m_comboBox->setInsertPolicy(QComboBox::NoInsert);
  m_comboBox->setMaxVisibleItems(8);
  for (const TBuildingInfo& building : BuildingCatalogue[m_branch]) {
    m_comboBox->addItem(FromUtf8(building.Name));
  }
  m_comboBox->setCurrentIndex(-1);
  m_comboBox->setEditText("Выбери здание");

  connect(CreateButton("Button1", "Построить", layout.buildButton, this), &QPushButton::clicked, this,
          &TBuildingForm::Button1Click);
  connect(CreateButton("Button2", "Отмена", layout.cancelButton, this), &QPushButton::clicked, this,
          &TBuildingForm::Button2Click);
}

void TBuildingForm::Show()
{
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void TBuildingForm::Button2Click()
{
  close();
}

void TBuildingForm::Button1Click()
{
  BuildBuilding(m_tally, m_display, m_branch, m_comboBox->currentIndex());
}
