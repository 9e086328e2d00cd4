// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindow.h"

#include "Announcer.h"
#include "Bevel.h"
#include "CaptionFit.h"
#include "ContactAddress.h"
#include "FigureLabel.h"
#include "FormatFigure.h"
#include "Gauge.h"
#include "ShowMessage.h"
#include "Silently.h"
#include "Text.h"
#include "UndoKeys.h"
#include "WindowFont.h"
#include "WindowFrame.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include <span>

namespace {

enum class Kind { Bevel, Gauge, Label, Figure, GroupBox, Button };

struct ControlRow {
  const char* name = nullptr;
  Kind kind = Kind::Label;
  const char* parent = nullptr;  // nullptr: the window itself
  QRect geometry;                // a label's width follows its text
  const char* caption = nullptr;
};

// In creation order: a later control lies above an earlier one, and the tab
// order follows it.
// clang-format off
const ControlRow Controls[] = {
    {"Bevel1", Kind::Bevel, nullptr, {368, 24, 217, 177}, ""},
    {"Gauge1", Kind::Gauge, nullptr, {480, 32, 100, 17}, ""},
    {"Gauge2", Kind::Gauge, nullptr, {480, 56, 100, 17}, ""},
    {"Gauge3", Kind::Gauge, nullptr, {480, 80, 100, 17}, ""},
    {"Gauge4", Kind::Gauge, nullptr, {480, 104, 100, 17}, ""},
    {"Gauge5", Kind::Gauge, nullptr, {480, 128, 100, 17}, ""},
    {"Gauge6", Kind::Gauge, nullptr, {480, 152, 100, 17}, ""},
    {"Gauge7", Kind::Gauge, nullptr, {480, 176, 100, 17}, ""},
    {"Label1", Kind::Label, nullptr, {384, 32, 54, 13}, "Диктатура"},
    {"Label2", Kind::Label, nullptr, {384, 56, 60, 13}, "Республика"},
    {"Label3", Kind::Label, nullptr, {384, 80, 32, 13}, "Магия"},
    {"Label4", Kind::Label, nullptr, {384, 104, 45, 13}, "Варвары"},
    {"Label5", Kind::Label, nullptr, {384, 128, 42, 13}, "Религия"},
    {"Label6", Kind::Label, nullptr, {384, 152, 48, 13}, "Торговля"},
    {"Label7", Kind::Label, nullptr, {384, 176, 65, 13}, "Технократия"},
    {"Bevel2", Kind::Bevel, nullptr, {136, 24, 225, 177}, ""},
    {"Label8", Kind::Label, nullptr, {152, 64, 140, 13}, "Серая производительность"},
    {"Label9", Kind::Label, nullptr, {152, 32, 152, 13}, "Зелёная производительность"},
    {"Label10", Kind::Label, nullptr, {152, 96, 134, 13}, "Беспорядки II-ого рода (%)"},
    {"Label11", Kind::Label, nullptr, {160, 256, 110, 13}, "Количество деревень"},
    {"Label12", Kind::Figure, nullptr, {280, 256, 6, 13}, "0"},
    {"Bevel3", Kind::Bevel, nullptr, {136, 248, 201, 33}, ""},
    {"Label13", Kind::Figure, nullptr, {320, 32, 6, 13}, "0"},
    {"Label14", Kind::Figure, nullptr, {320, 64, 6, 13}, "0"},
    {"Label15", Kind::Figure, nullptr, {320, 96, 6, 13}, "0"},
    {"GroupBox1", Kind::GroupBox, nullptr, {8, 16, 121, 265}, "Построить здание:"},
    {"DictButton", Kind::Button, "GroupBox1", {16, 32, 75, 25}, "Диктатура"},
    {"Button2", Kind::Button, "GroupBox1", {16, 64, 75, 25}, "Республика"},
    {"Button3", Kind::Button, "GroupBox1", {16, 96, 75, 25}, "Магия"},
    {"Button4", Kind::Button, "GroupBox1", {16, 128, 75, 25}, "Варвары"},
    {"Button5", Kind::Button, "GroupBox1", {16, 160, 75, 25}, "Религия"},
    {"Button6", Kind::Button, "GroupBox1", {16, 192, 75, 25}, "Торговля"},
    {"Button7", Kind::Button, "GroupBox1", {16, 224, 75, 25}, "Технократия"},
    {"Button1", Kind::Button, nullptr, {296, 256, 17, 17}, "-"},
    {"Button8", Kind::Button, nullptr, {312, 256, 17, 17}, "+"},
    {"Button9", Kind::Button, nullptr, {392, 256, 75, 25}, "Сброс"},
    {"Button10", Kind::Button, nullptr, {488, 256, 75, 25}, "Выход"},
};
// clang-format on

// Branch order, as the gauges and the buttons that open the building forms.
constexpr std::array<const char*, BranchCount> GaugeNames{"Gauge1", "Gauge2", "Gauge3", "Gauge4",
                                                          "Gauge5", "Gauge6", "Gauge7"};
constexpr std::array<const char*, BranchCount> BranchButtonNames{
    "DictButton", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7"};
constexpr std::array<Qt::GlobalColor, BranchCount> GaugeColors{
    Qt::red, Qt::blue, Qt::magenta, Qt::darkGreen, Qt::lightGray, Qt::yellow, Qt::darkGray};
// The figure labels in TFigure order, each with its caption.
constexpr std::array<const char*, 4> FigureLabelNames{"Label12", "Label13", "Label14", "Label15"};
constexpr std::array<const char*, 4> FigureCaptionNames{"Label11", "Label9", "Label8", "Label10"};

constexpr QSize DesignedSize{597, 319};

QWidget* CreateControl(const ControlRow& row, QWidget* parent)
{
  const QString caption = QString::fromUtf8(row.caption);
  QWidget* control = nullptr;
  switch (row.kind) {
  case Kind::Bevel:
    control = new TBevel(parent);
    break;
  case Kind::Gauge:
    control = new TGauge(parent);
    break;
  case Kind::Label:
    control = new QLabel(caption, parent);
    break;
  case Kind::Figure:
    control = new TFigureLabel(caption, parent);
    break;
  case Kind::GroupBox:
    control = new QGroupBox(caption, parent);
    break;
  case Kind::Button: {
    auto* button = new QPushButton(caption, parent);
    // Enter presses the focused button, as Space does. The window has no
    // default button.
    button->setAutoDefault(true);
    control = button;
    break;
  }
  }
  control->setObjectName(row.name);
  control->setGeometry(row.geometry);
  if (row.kind == Kind::Label || row.kind == Kind::Figure) {
    control->adjustSize();
  } else if (row.kind == Kind::Button) {
    FitCaption(*static_cast<QPushButton*>(control));
  }
  return control;
}

}  // namespace

TMForm::TMForm(TCityTally& tally, TTallyHistory& history, QWidget* parent)
    : QWidget(parent)
    , m_tally(tally)
    , m_history(history)
{
  setObjectName("MForm");
  setWindowTitle(QStringLiteral("Zorbel-Counter by Fenwiq (%1)").arg(ContactAddress));
  setFont(WindowFont());
  resize(DesignedSize - DesignedFrame);
  CreateControls();
  // After the designed controls, so that it takes no place in their order.
  m_announcer = new TAnnouncer(this);
  CreateHistoryMenu();
  ReadDecimalSeparator();
}

void TMForm::CreateControls()
{
  for (const ControlRow& row : Controls) {
    QWidget* parent = row.parent != nullptr ? findChild<QWidget*>(row.parent) : this;
    CreateControl(row, parent);
  }

  for (TBranch branch : AllBranches) {
    auto* gauge = findChild<TGauge*>(GaugeNames[branch]);
    gauge->SetMinValue(0);
    gauge->SetMaxValue(GaugeMaxValue);
    gauge->SetProgress(0);
    gauge->SetForeColor(GaugeColors[branch]);
    gauge->setAccessibleName(FromUtf8(BranchName(branch)));
    // The branch's name beside the gauge labels it for assistive technology too.
    findChild<QLabel*>(QStringLiteral("Label%1").arg(branch + 1))->setBuddy(gauge);
    m_gauges[branch] = gauge;

    connect(findChild<QPushButton*>(BranchButtonNames[branch]), &QPushButton::clicked, this,
            [this, branch] { emit BuildingFormRequested(branch); });
  }
  for (std::size_t figure = 0; figure < m_figureLabels.size(); ++figure) {
    m_figureLabels[figure] = findChild<TFigureLabel*>(FigureLabelNames[figure]);
    // The village counter stands just left of its "-" button.
    const QWidget* nextOnTheRight = figure == figVillages ? findChild<QPushButton*>("Button1") : nullptr;
    m_figureLabels[figure]->SetCaption(findChild<QLabel*>(FigureCaptionNames[figure]), nextOnTheRight);
  }
  TFigureLabel::LineUp(std::span(m_figureLabels).subspan<figGreen>());
  // The captions "-" and "+" tell a screen reader's user nothing.
  findChild<QPushButton*>("Button1")->setAccessibleName("Убрать деревню");
  findChild<QPushButton*>("Button8")->setAccessibleName("Добавить деревню");

  connect(findChild<QPushButton*>("Button1"), &QPushButton::clicked, this, &TMForm::Button1Click);
  connect(findChild<QPushButton*>("Button8"), &QPushButton::clicked, this, &TMForm::Button8Click);
  connect(findChild<QPushButton*>("Button9"), &QPushButton::clicked, this, &TMForm::Button9Click);
  connect(findChild<QPushButton*>("Button10"), &QPushButton::clicked, this, &TMForm::Button10Click);
}

void TMForm::CreateHistoryMenu()
{
  m_undo = new QAction(this);
  m_undo->setObjectName("Undo");
  m_undo->setShortcuts(UndoKeys());
  m_redo = new QAction(this);
  m_redo->setObjectName("Redo");
  m_redo->setShortcuts(RedoKeys());
  for (QAction* action : {m_undo, m_redo}) {
    // From the main window and from every building form alike.
    action->setShortcutContext(Qt::ApplicationShortcut);
    addAction(action);
  }
  connect(m_undo, &QAction::triggered, this, &TMForm::UndoClick);
  connect(m_redo, &QAction::triggered, this, &TMForm::RedoClick);
  TMForm::ShowUndoRedo(UndoRedoCaptions(m_history));

  m_historyMenu = new QMenu(this);
  m_historyMenu->setObjectName("HistoryMenu");
  m_historyMenu->addActions({m_undo, m_redo});
  // The Menu key opens the context menu through the platform; Shift+F10 is
  // the other key that desktops give it.
  auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
  connect(menuKey, &QShortcut::activated, this, [this] {
    const QWidget* focused = focusWidget() != nullptr ? focusWidget() : this;
    m_historyMenu->popup(focused->mapToGlobal(focused->rect().center()));
  });
}

void TMForm::contextMenuEvent(QContextMenuEvent* event)
{
  m_historyMenu->popup(event->globalPos());
}

void TMForm::Button1Click()
{
  Perform(m_tally, m_history, *this, TStep::Of(TStepKind::RemoveVillage));
}

void TMForm::Button8Click()
{
  Perform(m_tally, m_history, *this, TStep::Of(TStepKind::AddVillage));
}

void TMForm::Button9Click()
{
  Perform(m_tally, m_history, *this, TStep::Of(TStepKind::Reset));
}

void TMForm::UndoClick()
{
  UndoStep(m_tally, m_history, *this);
}

void TMForm::RedoClick()
{
  RedoStep(m_tally, m_history, *this);
}

void TMForm::Button10Click()
{
  close();
}

void TMForm::ShowBranchScore(TBranch branch, int score)
{
  // The announcer says the new value with its branch; a screen reader told of
  // a progress bar's change would say the percent again, without the branch.
  Silently([&] { m_gauges[branch]->SetProgress(score); });
}

void TMForm::ShowFigure(TFigure figure, const std::string& text)
{
  m_figureLabels[figure]->SetFigure(QString::fromStdString(text));
}

void TMForm::ShowRefusal(std::string_view message)
{
  ShowMessage(FromUtf8(message));
}

void TMForm::ShowUndoRedo(const TUndoRedoCaptions& captions)
{
  m_undo->setText(QString::fromStdString(captions.Undo));
  m_undo->setEnabled(captions.CanUndo);
  m_redo->setText(QString::fromStdString(captions.Redo));
  m_redo->setEnabled(captions.CanRedo);
}

void TMForm::Announce(const std::string& utterance)
{
  m_announcer->Say(QString::fromStdString(utterance));
}

void TMForm::ReadDecimalSeparator()
{
  m_decimalSeparator = DecimalSeparatorFrom(QLocale::system().decimalPoint().toStdString());
}

void TMForm::changeEvent(QEvent* event)
{
  if (event->type() == QEvent::LocaleChange) {
    ReadDecimalSeparator();
  }
  QWidget::changeEvent(event);
}
