// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BuildingForm.h"

#include "BuildingCatalogue.h"
#include "Operations.h"
#include "Text.h"
#include "WindowFont.h"
#include "WindowFrame.h"

#include <QAccessible>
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

// On Linux Qt names an editable list by its text, so the list is described by
// the form's caption instead. Nothing has seen the list yet, so the change is
// not announced: Qt 6.4 announces a new description in a form that Orca 43
// fails on.
void DescribeForAssistiveTechnology(QWidget* widget, const QString& description)
{
  const QAccessible::UpdateHandler announce = QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
  widget->setAccessibleName(description);
  widget->setAccessibleDescription(description);
  QAccessible::installUpdateHandler(announce);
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
  DescribeForAssistiveTechnology(m_comboBox, windowTitle());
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
