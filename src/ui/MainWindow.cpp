// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindow.h"

#include "Bevel.h"
#include "BranchGauge.h"
#include "CaptionFit.h"
#include "CityFileMenu.h"
#include "ContactAddress.h"
#include "ContextMenuKey.h"
#include "FigureLabel.h"
#include "FormatFigure.h"
#include "Gauge.h"
#include "ProgramWideAction.h"
#include "ShowMessage.h"
#include "UndoKeys.h"
#include "Utf8.h"
#include "WindowFont.h"
#include "accessibility/Announcer.h"
#include "accessibility/ReadableMenu.h"
#include "accessibility/Silently.h"
#include "desktop/WindowFrame.h"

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

// What a control is to the window, which also says what kind of widget it is.
enum class Role {
  Bevel,
  BranchCaption,
  Gauge,
  FigureCaption,
  Figure,
  BranchGroup,
  BranchButton,  // inside the branch group
  RemoveVillage,
  AddVillage,
  Reset,
  Exit,
};

// One row of the table below. The index is a subscript into the arrays of the branch or figure
// roles, and CreateControls reads it through at(), so an index out of range throws instead of
// writing past the array.
struct ControlRow {
  const char* name = nullptr;
  Role role = Role::Bevel;
  int index = 0;             // the branch or the figure, for the roles that have one
  QRect geometry;            // a label's width follows its text
  std::string_view caption;  // for the roles whose caption is not a branch's or a figure's
};

// In creation order: a later control lies above an earlier one, and the tab
// order follows it.
// clang-format off
constexpr ControlRow Controls[] = {
    {"Bevel1", Role::Bevel, 0, {368, 24, 217, 177}, {}},
    {"Gauge1", Role::Gauge, brDictatorship, {480, 32, 100, 17}, {}},
    {"Gauge2", Role::Gauge, brRepublic, {480, 56, 100, 17}, {}},
    {"Gauge3", Role::Gauge, brMagic, {480, 80, 100, 17}, {}},
    {"Gauge4", Role::Gauge, brBarbarians, {480, 104, 100, 17}, {}},
    {"Gauge5", Role::Gauge, brReligion, {480, 128, 100, 17}, {}},
    {"Gauge6", Role::Gauge, brTrade, {480, 152, 100, 17}, {}},
    {"Gauge7", Role::Gauge, brTechnocracy, {480, 176, 100, 17}, {}},
    {"Label1", Role::BranchCaption, brDictatorship, {384, 32, 54, 13}, {}},
    {"Label2", Role::BranchCaption, brRepublic, {384, 56, 60, 13}, {}},
    {"Label3", Role::BranchCaption, brMagic, {384, 80, 32, 13}, {}},
    {"Label4", Role::BranchCaption, brBarbarians, {384, 104, 45, 13}, {}},
    {"Label5", Role::BranchCaption, brReligion, {384, 128, 42, 13}, {}},
    {"Label6", Role::BranchCaption, brTrade, {384, 152, 48, 13}, {}},
    {"Label7", Role::BranchCaption, brTechnocracy, {384, 176, 65, 13}, {}},
    {"Bevel2", Role::Bevel, 0, {136, 24, 225, 177}, {}},
    {"Label8", Role::FigureCaption, figGrey, {152, 64, 140, 13}, {}},
    {"Label9", Role::FigureCaption, figGreen, {152, 32, 152, 13}, {}},
    {"Label10", Role::FigureCaption, figRiot, {152, 96, 134, 13}, {}},
    {"Label11", Role::FigureCaption, figVillages, {160, 256, 110, 13}, {}},
    {"Label12", Role::Figure, figVillages, {280, 256, 6, 13}, {}},
    {"Bevel3", Role::Bevel, 0, {136, 248, 201, 33}, {}},
    {"Label13", Role::Figure, figGreen, {320, 32, 6, 13}, {}},
    {"Label14", Role::Figure, figGrey, {320, 64, 6, 13}, {}},
    {"Label15", Role::Figure, figRiot, {320, 96, 6, 13}, {}},
    {"GroupBox1", Role::BranchGroup, 0, {8, 16, 121, 265}, "Построить здание:"},
    {"DictButton", Role::BranchButton, brDictatorship, {16, 32, 75, 25}, {}},
    {"Button2", Role::BranchButton, brRepublic, {16, 64, 75, 25}, {}},
    {"Button3", Role::BranchButton, brMagic, {16, 96, 75, 25}, {}},
    {"Button4", Role::BranchButton, brBarbarians, {16, 128, 75, 25}, {}},
    {"Button5", Role::BranchButton, brReligion, {16, 160, 75, 25}, {}},
    {"Button6", Role::BranchButton, brTrade, {16, 192, 75, 25}, {}},
    {"Button7", Role::BranchButton, brTechnocracy, {16, 224, 75, 25}, {}},
    {"Button1", Role::RemoveVillage, 0, {296, 256, 17, 17}, "-"},
    {"Button8", Role::AddVillage, 0, {312, 256, 17, 17}, "+"},
    {"Button9", Role::Reset, 0, {392, 256, 75, 25}, "Сброс"},
    {"Button10", Role::Exit, 0, {488, 256, 75, 25}, "Выход"},
};
// clang-format on

constexpr std::array<Qt::GlobalColor, BranchCount> GaugeColors{
    Qt::red, Qt::blue, Qt::magenta, Qt::darkGreen, Qt::lightGray, Qt::yellow, Qt::darkGray};

// The outer size, frame included. The constructor takes DesignedFrame off it, because resize()
// sets the size without the frame.
constexpr QSize DesignedSize{597, 319};

QString DesignedTitle()
{
  return QStringLiteral("Zorbel-Counter by Fenwiq (%1)").arg(ContactAddress);
}

// The branch and figure roles take their words from the tables the index points into, so their
// rows leave the caption empty. Bevels and gauges get an empty text here, which CreateControl does
// not use.
QString Caption(const ControlRow& row)
{
  switch (row.role) {
  case Role::BranchCaption:
  case Role::BranchButton:
    return FromUtf8(BranchName(static_cast<TBranch>(row.index)));
  case Role::FigureCaption:
    return FromUtf8(FigureCaption(static_cast<TFigure>(row.index)));
  case Role::Figure:
    // Each figure of the empty tally at start.
    return FromUtf8(FormatFigure(0, "."));
  default:
    return FromUtf8(row.caption);
  }
}

// Makes the widget the role calls for and gives it the row's name and place. CreateControls casts
// the result back by the same role, so a new widget type here needs the matching cast there.
QWidget* CreateControl(const ControlRow& row, QWidget* parent)
{
  const QString caption = Caption(row);
  QWidget* control = nullptr;
  switch (row.role) {
  case Role::Bevel:
    control = new TBevel(parent);
    break;
  case Role::Gauge:
    control = new TGauge(parent);
    break;
  case Role::BranchCaption:
  case Role::FigureCaption:
    control = new QLabel(caption, parent);
    break;
  case Role::Figure:
    control = new TFigureLabel(caption, parent);
    break;
  case Role::BranchGroup:
    control = new QGroupBox(caption, parent);
    break;
  case Role::BranchButton:
  case Role::RemoveVillage:
  case Role::AddVillage:
  case Role::Reset:
  case Role::Exit: {
    auto* button = new QPushButton(caption, parent);
    // Enter presses the focused button, as Space does. The window has no
    // default button.
    button->setAutoDefault(true);
    control = button;
    break;
  }
  }
  control->setObjectName(row.name);
  // The geometry comes before the fitting below, which would otherwise be overwritten. For a label
  // adjustSize() then changes only the size: its left and top stay the table's, and SetCaption
  // later records that left edge as the designed one.
  control->setGeometry(row.geometry);
  if (auto* label = qobject_cast<QLabel*>(control)) {
    label->adjustSize();
  } else if (auto* button = qobject_cast<QPushButton*>(control)) {
    FitCaption(*button);
  }
  return control;
}

}  // namespace

// The order counts. The font is set before the controls exist, so that labels measure their text
// in the inherited face when they are fitted. The controls are connected once all are made, and
// the program menu comes after them.
TMForm::TMForm(TCity& city, TCityKeeper& keeper, QWidget* parent)
    : QWidget(parent)
    , m_city(city)
    , m_keeper(keeper)
{
  setObjectName("MForm");
  ShowCityFile(keeper.FilePath());
  setFont(WindowFont());
  resize(DesignedSize - DesignedFrame);
  CreateControls();
  ConnectControls();
  // After the designed controls, so that it takes no place in their order.
  m_announcer = new TAnnouncer(this);
  CreateProgramMenu();
  ReadDecimalSeparator();
}

// Walks the table once and stores each control under its role. The group box's row must stay ahead
// of the branch buttons' rows: they take m_branchGroup as parent, which is null until then, and
// their geometry is relative to the group.
void TMForm::CreateControls()
{
  for (const ControlRow& row : Controls) {
    QWidget* control = CreateControl(row, row.role == Role::BranchButton ? m_branchGroup : this);
    const auto at = static_cast<std::size_t>(row.index);
    switch (row.role) {
    case Role::Bevel:
      break;
    case Role::BranchCaption:
      m_branchCaptions.at(at) = static_cast<QLabel*>(control);
      break;
    case Role::Gauge:
      m_gauges.at(at) = static_cast<TGauge*>(control);
      break;
    case Role::FigureCaption:
      m_figureCaptions.at(at) = static_cast<QLabel*>(control);
      break;
    case Role::Figure:
      m_figureLabels.at(at) = static_cast<TFigureLabel*>(control);
      break;
    case Role::BranchGroup:
      m_branchGroup = control;
      break;
    case Role::BranchButton:
      m_branchButtons.at(at) = static_cast<QPushButton*>(control);
      break;
    case Role::RemoveVillage:
      m_removeVillage = static_cast<QPushButton*>(control);
      break;
    case Role::AddVillage:
      m_addVillage = static_cast<QPushButton*>(control);
      break;
    case Role::Reset:
      m_reset = static_cast<QPushButton*>(control);
      break;
    case Role::Exit:
      m_exit = static_cast<QPushButton*>(control);
      break;
    }
  }
}

// A second pass, since the table makes some controls before those they refer to: a gauge comes
// before its caption, and the village figure before the "-" button it must keep clear of.
void TMForm::ConnectControls()
{
  for (TBranch branch : AllBranches) {
    TGauge* gauge = m_gauges[branch];
    gauge->SetMinValue(GaugeMinValue);
    gauge->SetMaxValue(GaugeMaxValue);
    // Follows the range, because SetProgress clamps to the range in force at the time.
    gauge->SetProgress(0);
    gauge->SetForeColor(GaugeColors[branch]);
    gauge->setAccessibleName(FromUtf8(BranchName(branch)));
    // The branch's name beside the gauge labels it for assistive technology too.
    m_branchCaptions[branch]->setBuddy(gauge);
    connect(m_branchButtons[branch], &QPushButton::clicked, this,
            [this, branch] { emit BuildingFormRequested(branch); });
  }
  for (TFigure figure : AllFigures) {
    // The village counter stands just left of its "-" button.
    const QWidget* nextOnTheRight = figure == figVillages ? m_removeVillage : nullptr;
    // SetCaption reads both labels' present left edges, so it runs while they still stand where
    // the table put them. For the villages, with a caption 110 wide at 160, the figure stays at
    // 280, as 160 + 110 + 4 is only 274. A figure 18 wide would end 6 too far right (280 + 18 + 4
    // - 296), so figure and caption both move left by 6, to 274 and 154.
    m_figureLabels[figure]->SetCaption(m_figureCaptions[figure], nextOnTheRight);
  }
  // Takes the figures from figGreen to the end of the array. It needs the captions set in the loop
  // above, as it measures them. If the green caption at 152 grew to 170 wide, its figure would
  // need 152 + 170 + 4 = 326 instead of 320, and the whole column would move to at least 326.
  TFigureLabel::LineUp(std::span(m_figureLabels).subspan<figGreen>());
  // The captions "-" and "+" tell a screen reader's user nothing.
  m_removeVillage->setAccessibleName("Убрать деревню");
  m_addVillage->setAccessibleName("Добавить деревню");

  connect(m_removeVillage, &QPushButton::clicked, this, &TMForm::RemoveVillageClicked);
  connect(m_addVillage, &QPushButton::clicked, this, &TMForm::AddVillageClicked);
  connect(m_reset, &QPushButton::clicked, this, &TMForm::ResetClicked);
  connect(m_exit, &QPushButton::clicked, this, &TMForm::ExitClicked);
}

// Runs in the constructor. The two actions must exist before ShowUndoRedo writes to them, and the
// city file menu before its actions are added to the program menu.
void TMForm::CreateProgramMenu()
{
  m_undo = AddProgramWideAction(*this, "Undo", UndoKeys());
  m_redo = AddProgramWideAction(*this, "Redo", RedoKeys());
  connect(m_undo, &QAction::triggered, this, &TMForm::UndoClicked);
  connect(m_redo, &QAction::triggered, this, &TMForm::RedoClicked);
  // Named with its class because the constructor is still running: the call goes to this class's
  // own version, without virtual dispatch. It gives the actions their first captions and enabled
  // states.
  TMForm::ShowUndoRedo(m_city.UndoRedoCaptions());

  m_cityFileMenu = new TCityFileMenu(m_city, m_keeper, *this, *this);
  connect(&m_keeper, &TCityKeeper::FileChanged, this, &TMForm::ShowCityFile);
  connect(&m_keeper, &TCityKeeper::SaveFailed, this, [](const QString& message) { ShowMessage(message); });

  m_programMenu = new QMenu(this);
  m_programMenu->setObjectName("ProgramMenu");
  LetDisabledEntriesBeRead(*m_programMenu);
  // The same action objects serve the menu and the keys, so one ShowUndoRedo call updates both,
  // and a disabled action does not answer its keys either.
  m_programMenu->addActions({m_undo, m_redo});
  m_programMenu->addSeparator();
  m_programMenu->addActions(m_cityFileMenu->Actions());
  OpenContextMenusWithShiftF10(*this);
}

// Needs the city file menu, which the constructor has made by the time anyone can call this.
void TMForm::OpenCityAtStart(const QString& path)
{
  m_cityFileMenu->OpenAtStart(path);
}

// Touches the title alone, so the constructor can call it before there are controls. Both
// arguments go into one arg() call, which fills the places in a single pass: a city named "%2"
// keeps its name, where chained calls would replace it with the title.
void TMForm::ShowCityFile(const QString& path)
{
  setWindowTitle(path.isEmpty() ? DesignedTitle()
                                : QStringLiteral("%1 — %2").arg(CityName(path), DesignedTitle()));
}

// The shared way in for this window's own context menu event and for the building forms' requests,
// which are connected to it.
void TMForm::PopUpProgramMenu(const QPoint& globalPlace, QContextMenuEvent::Reason reason)
{
  PopUp(*m_programMenu, globalPlace, reason);
}

// Does not pass the event to QWidget, whose handler would ignore it; it stays accepted. A
// Shift+F10 that the focused control leaves unhandled also arrives here.
void TMForm::contextMenuEvent(QContextMenuEvent* event)
{
  PopUpProgramMenu(event->globalPos(), event->reason());
}

// Like the other step and undo handlers, hands the city this window as its display and changes no
// control itself. What there is to show comes back through the TTallyDisplay overrides below.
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

// Goes through close(), so the window gets the same close event as from its title bar.
void TMForm::ExitClicked()
{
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

// A score outside the gauge's range is shown at the nearer end, since SetProgress clamps it.
void TMForm::ShowBranchScore(TBranch branch, int score)
{
  // The announcer says the new value with its branch; a screen reader told of
  // a progress bar's change would say the percent again, without the branch.
  Silently([&] { m_gauges[branch]->SetProgress(score); });
}

// SetFigure resizes the label and places it again from the left edge LineUp stored, so a longer
// text does not break the column.
void TMForm::ShowFigure(TFigure figure, const std::string& text)
{
  m_figureLabels[figure]->SetFigure(QString::fromStdString(text));
}

// Returns only when the user has closed the box, as ShowMessage runs it modally.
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

void TMForm::AnnounceChange(const TSpokenChange& change)
{
  m_announcer->SayChange(change, m_decimalSeparator);
}

void TMForm::Announce(const std::string& utterance)
{
  m_announcer->Say(QString::fromStdString(utterance));
}

// A failed save is not reported from here: the keeper's SaveFailed signal, connected in
// CreateProgramMenu, shows the message.
void TMForm::KeepTally(const TCityTally& tally)
{
  m_keeper.Keep(tally);
}

// Asks the system's locale, not the program's default one, and stores the result for
// DecimalSeparator() and AnnounceChange.
void TMForm::ReadDecimalSeparator()
{
  m_decimalSeparator = DecimalSeparatorFrom(QLocale::system().decimalPoint().toStdString());
}

// On a locale change only the stored separator is renewed. Figures already on display keep their
// text until ShowFigure is next called for them.
void TMForm::changeEvent(QEvent* event)
{
  if (event->type() == QEvent::LocaleChange) {
    ReadDecimalSeparator();
  }
  QWidget::changeEvent(event);
}
