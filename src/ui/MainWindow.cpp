// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/MainWindow.h"

#include "tally/BranchGauge.h"
#include "tally/FormatFigure.h"
#include "ui/Bevel.h"
#include "ui/CaptionFit.h"
#include "ui/ContextMenuKey.h"
#include "ui/FigureLabel.h"
#include "ui/Gauge.h"
#include "ui/ProgramWideAction.h"
#include "ui/ShowMessage.h"
#include "ui/UndoKeys.h"
#include "ui/Utf8.h"
#include "ui/WindowFont.h"
#include "ui/accessibility/Announcer.h"
#include "ui/accessibility/ReadableMenu.h"
#include "ui/accessibility/Silently.h"
#include "ui/accessibility/SpokenMenuEntry.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>

#include <span>

namespace {

// Builds the main window from the MainWindowControls table and joins it to the city.
// CreateControls makes the widgets and files them in m_controls by role and index; ConnectControls
// and the Show methods find them there through Control, so creation has to come first. A click on
// a village button or Reset, or an undo or redo, goes to the city together with this window, and
// the outcome comes back through the Show and Announce overrides. A branch button only emits
// BuildingFormRequested. The program menu starts with undo and redo, and other entries are
// appended later.
constexpr std::array<Qt::GlobalColor, BranchCount> GaugeColors{
    Qt::red, Qt::blue, Qt::magenta, Qt::darkGreen, Qt::lightGray, Qt::yellow, Qt::darkGray};

QWidget* CreateControl(const TMainWindowControl& row, QWidget* parent)
{
  QWidget* control = nullptr;
  switch (row.role) {
  case TControlRole::Bevel:
    control = new TBevel(parent);
    break;
  case TControlRole::Gauge:
    control = new TGauge(parent);
    break;
  case TControlRole::BranchCaption:
    control = new QLabel(FromUtf8(BranchName(static_cast<TBranch>(row.of))), parent);
    break;
  case TControlRole::FigureCaption:
    control = new QLabel(FromUtf8(FigureCaption(static_cast<TFigure>(row.of))), parent);
    break;
  case TControlRole::Figure:
    // Each figure of the empty tally at start.
    control = new TFigureLabel(FromUtf8(FormatFigure(0, ".")), parent);
    break;
  case TControlRole::BranchGroup: {
    auto* group = new QGroupBox(QString::fromUtf8(row.caption), parent);
    // A voice would read the caption's colon out.
    group->setAccessibleName(group->title().remove(u':'));
    control = group;
    break;
  }
  case TControlRole::BranchButton:
  case TControlRole::RemoveVillage:
  case TControlRole::AddVillage:
  case TControlRole::Reset:
  case TControlRole::Exit: {
    const bool ofBranch = row.role == TControlRole::BranchButton;
    auto* button = new QPushButton(ofBranch ? FromUtf8(BranchName(static_cast<TBranch>(row.of)))
                                            : QString::fromUtf8(row.caption),
                                   parent);
    // Enter presses the focused button, as Space does. The window has no
    // default button.
    button->setAutoDefault(true);
    control = button;
    break;
  }
  }
  control->setObjectName(row.name);
  control->setGeometry(row.geometry);
  // Runs after setGeometry, so a label keeps its designed top left corner but takes the size its
  // text needs in the present font. Figures come this way too, as TFigureLabel is a QLabel.
  if (auto* label = qobject_cast<QLabel*>(control)) {
    label->adjustSize();
  } else if (auto* button = qobject_cast<QPushButton*>(control)) {
    FitCaption(*button);
  }
  return control;
}

}  // namespace

TMForm::TMForm(TCity& city, QWidget* parent)
    : QWidget(parent)
    , m_city(city)
{
  setObjectName("MForm");
  ShowCityName({});
  // Set before the controls are made: they inherit it, and CreateControl measures their captions
  // with it.
  setFont(WindowFont());
  resize(MainWindowSize - MainWindowFrame);
  CreateControls();
  ConnectControls();
  // After the designed controls, so that it takes no place in their order.
  m_announcer = new TAnnouncer(this);
  CreateProgramMenu();
  ReadDecimalSeparator();
}

// The cast is unchecked, so Widget must fit what CreateControl made for the role. A slot the table
// does not fill gives null, and at() throws on an index out of range. Figures share the inner
// arrays with branches, so their indexes must stay below BranchCount as well.
template <typename Widget> Widget* TMForm::Control(TControlRole role, int of) const
{
  return static_cast<Widget*>(m_controls.at(static_cast<std::size_t>(role)).at(static_cast<std::size_t>(of)));
}

void TMForm::CreateControls()
{
  for (const TMainWindowControl& row : MainWindowControls) {
    // The table must list the branch group before its buttons; otherwise the lookup gives null and
    // a button is made without a parent. The buttons' geometry is relative to the group.
    QWidget* parent =
        row.role == TControlRole::BranchButton ? Control<QWidget>(TControlRole::BranchGroup) : this;
    m_controls.at(static_cast<std::size_t>(row.role)).at(static_cast<std::size_t>(row.of)) =
        CreateControl(row, parent);
  }
}

void TMForm::ConnectControls()
{
  for (TBranch branch : AllBranches) {
    auto* gauge = Control<TGauge>(TControlRole::Gauge, branch);
    gauge->SetMinValue(GaugeMinValue);
    gauge->SetMaxValue(GaugeMaxValue);
    // After the range, since SetProgress clamps to the limits in force.
    gauge->SetProgress(0);
    // Indexed by the branch's value, so GaugeColors must keep the order of TBranch.
    gauge->SetForeColor(GaugeColors[branch]);
    gauge->setAccessibleName(FromUtf8(BranchName(branch)));
    // The branch's name beside the gauge labels it for assistive technology too.
    Control<QLabel>(TControlRole::BranchCaption, branch)->setBuddy(gauge);
    connect(Control<QPushButton>(TControlRole::BranchButton, branch), &QPushButton::clicked, this,
            [this, branch] { emit BuildingFormRequested(branch); });
  }
  auto* removeVillage = Control<QPushButton>(TControlRole::RemoveVillage);
  auto* addVillage = Control<QPushButton>(TControlRole::AddVillage);
  std::array<TFigureLabel*, FigureCount> figures{};
  for (TFigure figure : AllFigures) {
    figures[figure] = Control<TFigureLabel>(TControlRole::Figure, figure);
    // The village counter stands just left of its "-" button.
    const QWidget* nextOnTheRight = figure == figVillages ? removeVillage : nullptr;
    // SetCaption records the present x() of both labels as their designed places, so the geometry
    // from CreateControl must already be set.
    figures[figure]->SetCaption(Control<QLabel>(TControlRole::FigureCaption, figure), nextOnTheRight);
  }
  // Takes the figures from figGreen to the last; those before it keep their own places. LineUp
  // reads each caption, so it has to follow the loop. If the figures are designed at 120 and the
  // widest caption ends at 130, the gap of 4 moves the whole column to 134.
  TFigureLabel::LineUp(std::span(figures).subspan<figGreen>());
  // The captions "-" and "+" tell a screen reader's user nothing.
  removeVillage->setAccessibleName("Убрать деревню");
  addVillage->setAccessibleName("Добавить деревню");

  connect(removeVillage, &QPushButton::clicked, this, &TMForm::RemoveVillageClicked);
  connect(addVillage, &QPushButton::clicked, this, &TMForm::AddVillageClicked);
  connect(Control<QPushButton>(TControlRole::Reset), &QPushButton::clicked, this, &TMForm::ResetClicked);
  connect(Control<QPushButton>(TControlRole::Exit), &QPushButton::clicked, this, &TMForm::ExitClicked);
}

void TMForm::CreateProgramMenu()
{
  m_undo = AddProgramWideAction(*this, "Undo", UndoKeys());
  m_redo = AddProgramWideAction(*this, "Redo", RedoKeys());
  connect(m_undo, &QAction::triggered, this, &TMForm::UndoClicked);
  connect(m_redo, &QAction::triggered, this, &TMForm::RedoClicked);
  KeepKeysWhileDisabled(*this, *m_undo);
  KeepKeysWhileDisabled(*this, *m_redo);
  // Gives both actions their first captions and enabled state, so they must exist by now. The call
  // is qualified because it runs during construction, when a virtual call would not reach a
  // derived class anyway.
  TMForm::ShowUndoRedo(m_city.UndoRedoCaptions());

  m_programMenu = new QMenu(this);
  m_programMenu->setObjectName("ProgramMenu");
  LetDisabledEntriesBeRead(*m_programMenu);
  m_programMenu->addActions({m_undo, m_redo});
  OpenContextMenusWithShiftF10(*this);
}

void TMForm::AddToProgramMenu(const QList<QAction*>& actions)
{
  // Without this, an empty list, such as TInFrontEntry::Actions() can give, would leave a
  // separator with nothing after it.
  if (actions.isEmpty()) {
    return;
  }
  m_programMenu->addSeparator();
  m_programMenu->addActions(actions);
}

void TMForm::ShowCityName(const QString& name)
{
  const QString title = QString::fromUtf8(MainWindowTitle);
  // Both places are filled in one call: with two chained calls, a "%2" inside the city's name
  // would be replaced by the title.
  setWindowTitle(name.isEmpty() ? title : QStringLiteral("%1 — %2").arg(name, title));
  const QString spoken = QString::fromUtf8(SpokenProgramName);
  setAccessibleName(name.isEmpty() ? spoken : QStringLiteral("%1, %2").arg(name, spoken));
}

void TMForm::PopUpProgramMenu(const QPoint& globalPlace, QContextMenuEvent::Reason reason)
{
  PopUp(*m_programMenu, globalPlace, reason);
}

void TMForm::contextMenuEvent(QContextMenuEvent* event)
{
  // Also reached by the event that Shift+F10 sends to the focused control, when that control
  // leaves it unhandled.
  PopUpProgramMenu(event->globalPos(), event->reason());
}

void TMForm::RemoveVillageClicked()
{
  m_city.Perform(*this, TStep::Of(TStepKind::RemoveVillage));
}

void TMForm::AddVillageClicked()
{
  m_city.Perform(*this, TStep::Of(TStepKind::AddVillage));
}

void TMForm::ResetClicked()
{
  m_city.Perform(*this, TStep::Of(TStepKind::Reset));
}

void TMForm::ExitClicked()
{
  // Sends the window a close event, as closing it from its title bar does.
  close();
}

void TMForm::UndoClicked()
{
  m_city.Undo(*this);
}

void TMForm::RedoClicked()
{
  m_city.Redo(*this);
}

void TMForm::ShowBranchScore(TBranch branch, int score)
{
  // The announcer says the new value with its branch; a screen reader told of
  // a progress bar's change would say the percent again, without the branch.
  Silently([&] { Control<TGauge>(TControlRole::Gauge, branch)->SetProgress(score); });
}

void TMForm::ShowFigure(TFigure figure, const std::string& text)
{
  // SetFigure also resizes the label and places it again, so a longer number still keeps clear of
  // its caption.
  Control<TFigureLabel>(TControlRole::Figure, figure)->SetFigure(QString::fromStdString(text));
}

void TMForm::ShowRefusal(std::string_view message)
{
  ShowMessage(FromUtf8(message));
}

void TMForm::ShowUndoRedo(const TUndoRedoCaptions& captions)
{
  m_undo->setText(QString::fromStdString(captions.Undo));
  m_undo->setEnabled(captions.CanUndo);
  SpeakEntryAs(*m_undo, QString::fromStdString(captions.SpokenUndo));
  m_redo->setText(QString::fromStdString(captions.Redo));
  m_redo->setEnabled(captions.CanRedo);
  SpeakEntryAs(*m_redo, QString::fromStdString(captions.SpokenRedo));
}

void TMForm::AnnounceChange(const TSpokenChange& change)
{
  m_announcer->SayChange(change, m_decimalSeparator);
}

void TMForm::AnnounceNothingDone(TNothingDone what)
{
  m_announcer->Say(QString::fromStdString(NothingDoneUtterance(what)));
}

void TMForm::ReadDecimalSeparator()
{
  m_decimalSeparator = DecimalSeparatorFrom(QLocale::system().decimalPoint().toStdString());
}

void TMForm::changeEvent(QEvent* event)
{
  // The separator is kept in a member, so without this figures would go on being spoken with the
  // one read at the start.
  if (event->type() == QEvent::LocaleChange) {
    ReadDecimalSeparator();
  }
  QWidget::changeEvent(event);
}
