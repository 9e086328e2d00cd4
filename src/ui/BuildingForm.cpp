// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/BuildingForm.h"

#include "tally/BuildingCatalogue.h"
#include "ui/CaptionFit.h"
#include "ui/ContextMenuKey.h"
#include "ui/UndoKeys.h"
#include "ui/Utf8.h"
#include "ui/WindowFont.h"
#include "ui/accessibility/ListName.h"
#include "ui/accessibility/ListSaidOnce.h"
#include "ui/accessibility/ListValue.h"
#include "ui/accessibility/ReadableMenu.h"
#include "ui/desktop/WindowPlace.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

QPushButton* CreateButton(const char* name, const QString& caption, QPoint place, QWidget* parent)
{
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(QRect(place, QSize(75, 25)));
  FitCaption(*button);
  // Enter presses the focused button. The form has no default button, so
  // Enter in the list presses neither.
  button->setAutoDefault(true);
  return button;
}

}  // namespace

TBuildingForm::TBuildingForm(const TBuildingFormLayout& layout, TCity& city, TTallyDisplay& display)
    : m_branch(layout.branch)
    , m_city(city)
    , m_display(display)
    , m_place(new TWindowPlace(*this, layout.frame))
    , m_comboBox(new QComboBox(this))
{
  setObjectName(layout.name);
  setWindowTitle(QString::fromUtf8(layout.caption));
  setFont(WindowFont());
  // Only the main window's closing ends the program.
  setAttribute(Qt::WA_QuitOnClose, false);

  m_comboBox->setObjectName("ComboBox1");
  m_comboBox->setGeometry(QRect(layout.comboBox, QSize(145, 21)));
  SayListsTextOnce(*m_comboBox);
  NameList(*m_comboBox, "Здание");
  m_comboBox->setEditable(true);
  // Typed text never becomes an entry; the build reads only the selected index.
  m_comboBox->setInsertPolicy(QComboBox::NoInsert);
  m_comboBox->setMaxVisibleItems(8);
  LetUndoKeysPass(*m_comboBox);
  MakeEditMenuReadable(*m_comboBox);
  KeepPopupOnTheListsValue(*m_comboBox);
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
  connect(CreateButton("Button1", "Построить", layout.buildButton, this), &QPushButton::clicked, this,
          &TBuildingForm::BuildClicked);
  connect(CreateButton("Button2", "Отмена", layout.cancelButton, this), &QPushButton::clicked, this,
          &TBuildingForm::CancelClicked);
  OpenContextMenusWithShiftF10(*this);
}

void TBuildingForm::contextMenuEvent(QContextMenuEvent* event)
{
  emit ContextMenuRequested(event->globalPos(), event->reason());
}

void TBuildingForm::ShowInFront()
{
  m_place->ShowInFront();
}

void TBuildingForm::BuildClicked()
{
  m_city.Perform(m_display, TStep::Build(m_branch, m_comboBox->currentIndex()));
}

void TBuildingForm::CancelClicked()
{
  close();
}
