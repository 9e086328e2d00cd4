// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/JournalWindow.h"

#include "cityfiles/CityFile.h"
#include "cityfiles/JournalExport.h"
#include "ui/CityFileMenu.h"
#include "ui/JournalModel.h"
#include "ui/ShowMessage.h"
#include "ui/WindowFont.h"
#include "ui/accessibility/Announcer.h"
#include "ui/desktop/FrameFitter.h"
#include "ui/desktop/Placement.h"
#include "ui/desktop/ProgramWindowList.h"
#include "ui/desktop/WindowPlace.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Shows the journal in a window of its own, a list over a TJournalModel with buttons to copy and
// save it. The place beside the main window is worked out once, in the constructor, and handed to
// the TWindowPlace that ShowInFront later uses. Copying and saving take the text from the city's
// history, not from the rows of the list. Success is spoken by the announcer, while a failed save
// is shown as a message. The city, keeper and announcer are held by reference and must outlive the
// window.
constexpr int Gap = 8;
constexpr QSize DesignedSize(360, 320);

// By the frame the platform reports, as Qt's own frameGeometry() can stay at
// the client area under KWin.
QRect BesideTheMainWindow(const QWidget& mainWindow)
{
  const QRect main = mainWindow.geometry().marginsAdded(FrameMargins(&mainWindow));
  const QScreen* screen = mainWindow.screen();
  return {BesideOnTheMonitor(main, DesignedSize, screen->availableGeometry(), Gap), DesignedSize};
}

QPushButton* AddButton(QBoxLayout& row, const char* name, const QString& caption)
{
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  button->setAutoDefault(true);
  row.addWidget(button);
  return button;
}

}  // namespace

TJournalWindow::TJournalWindow(TCity& city, const TCityKeeper& keeper, TAnnouncer& announcer,
                               const QWidget& mainWindow)
    : m_city(city)
    , m_keeper(keeper)
    , m_announcer(announcer)
    , m_model(new TJournalModel(city, this))
    , m_list(new QListView(this))
    , m_place(new TWindowPlace(*this, BesideTheMainWindow(mainWindow)))
{
  setObjectName("Journal");
  setWindowTitle("Журнал города");
  setFont(WindowFont());
  // An open journal does not keep the program running once its other windows are closed.
  setAttribute(Qt::WA_QuitOnClose, false);

  m_list->setObjectName("JournalList");
  m_list->setAccessibleName("Изменения города");
  m_list->setModel(m_model);
  // Lets the view measure one row and use its height for all, so the rows must not come to differ
  // in height.
  m_list->setUniformItemSizes(true);
  m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Rows come at the end: the view follows them while it shows the newest.
  connect(m_model, &QAbstractItemModel::rowsInserted, m_list, [this] {
    // One step short of the end still counts as showing the newest: with a maximum of 40, a value
    // of 39 follows and 38 stays put.
    if (m_list->verticalScrollBar()->value() >= m_list->verticalScrollBar()->maximum() - 1) {
      m_list->scrollToBottom();
    }
  });

  auto* buttons = new QHBoxLayout;
  connect(AddButton(*buttons, "CopyJournal", "Копировать"), &QPushButton::clicked, this,
          &TJournalWindow::CopyClicked);
  connect(AddButton(*buttons, "SaveJournal", "Сохранить как CSV…"), &QPushButton::clicked, this,
          &TJournalWindow::SaveClicked);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_list);
  layout->addLayout(buttons);

  auto* hide = new QAction(this);
  hide->setShortcut(Qt::Key_Escape);
  connect(hide, &QAction::triggered, this, &QWidget::close);
  addAction(hide);
}

void TJournalWindow::ShowInFront()
{
  if (const int rows = m_model->rowCount(); rows > 0) {
    // Made current before the list gets the focus, so that the focus lands on the newest row;
    // NoUpdate leaves the selection as it was.
    m_list->selectionModel()->setCurrentIndex(m_model->index(rows - 1), QItemSelectionModel::NoUpdate);
  }
  m_list->scrollToBottom();
  m_place->ShowInFront();
  m_list->setFocus();
}

void TJournalWindow::CopyClicked()
{
  QGuiApplication::clipboard()->setText(JournalAsText(m_city.History()));
  m_announcer.Say("Журнал скопирован");
}

void TJournalWindow::SaveClicked()
{
  const QString city = m_keeper.FilePath();
  const QString name = city.isEmpty() ? QStringLiteral("Журнал города.csv")
                                      : QStringLiteral("Журнал %1.csv").arg(CityName(city));
  QFileDialog dialog(WindowPlayerIsIn(), "Сохранить журнал как", QDir(CityFolder(city)).filePath(name),
                     "Таблицы CSV (*.csv);;Все файлы (*)");
  dialog.setObjectName("JournalFileDialog");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Added to a name typed without a suffix: "март" is saved as "март.csv".
  dialog.setDefaultSuffix("csv");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return;
  }
  const QString path = dialog.selectedFiles().constFirst();
  // An empty optional means the file was written. The journal is read only now, after the dialog
  // has closed, so the file holds the history as it stands at this moment.
  if (const std::optional<QString> problem = WriteCityFile(path, JournalAsCsv(m_city.History()))) {
    ShowMessage(QStringLiteral("Журнал не сохранён в файл %1: %2.").arg(Quoted(path), AsReason(*problem)));
    return;
  }
  m_announcer.Say("Журнал сохранён");
}
