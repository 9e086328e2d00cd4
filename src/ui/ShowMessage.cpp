// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ShowMessage.h"

#include "ui/ApplicationTitle.h"
#include "ui/MainWindowLayout.h"
#include "ui/WindowFont.h"
#include "ui/accessibility/SpokenMessage.h"
#include "ui/desktop/ProgramWindowList.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

namespace {

// A plain box: the text wrapped at half the width of the screen of the
// window it belongs to.
class TProgramBox : public QMessageBox {
public:
  TProgramBox(const QString& text, QWidget* owner)
      : QMessageBox(owner)
  {
    setObjectName("MessageBox");
    // The title bar asks for no minimise: a minimised box would leave every
    // window blocked with nothing in sight.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Modal to the whole program, every building form included, though it
    // belongs to one window.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(ApplicationTitle());
    setAccessibleName(QString::fromUtf8(SpokenProgramName));
    // A window of its own would take the system's message face, not its owner's.
    setFont(WindowFont());
    setIcon(QMessageBox::NoIcon);
    // A file's name in the text is shown as it is spelt, "<i>" and "&amp;" too.
    setTextFormat(Qt::PlainText);
    setText(text);
    if (auto* label = findChild<QLabel*>("qt_msgbox_label")) {
      label->setAccessibleName(SpokenMessage(text));
    }
    WrapAtHalfTheScreen();
  }

  // The style's icons would be cached anew for every box.
  QPushButton* AddPlainButton(const QString& caption, ButtonRole role)
  {
    QPushButton* added = addButton(caption, role);
    added->setIcon(QIcon());
    return added;
  }

private:
  [[nodiscard]] QScreen* Screen() const
  {
    return parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  }

  // Qt wraps at a width of its own choosing; a text no wider than half the
  // screen asks for room for all of it, a wider one for half the screen.
  void WrapAtHalfTheScreen()
  {
    auto* label = findChild<QLabel*>("qt_msgbox_label");
    if (label != nullptr) {
      const int textWidth = label->fontMetrics().horizontalAdvance(text()) + 1;
      label->setMinimumWidth(std::min(textWidth, Screen()->geometry().width() / 2));
    }
  }
};

}  // namespace

// Each box belongs to the window the player is in, so that the window
// manager keeps it above and with the program's windows.
void ShowMessage(const QString& text)
{
  TProgramBox box(text, WindowPlayerIsIn());
  box.setStandardButtons(QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.button(QMessageBox::Ok)->setIcon(QIcon());
  box.exec();
}

namespace {

struct TAnswer {
  QString Caption;
  QMessageBox::ButtonRole Role;
};

// Which of the answers the player gave, by its place among them; Escape and
// the title bar's close button give the escape answer. None when the box
// went without one, as all windows do when the system ends the program.
std::optional<std::size_t> Asked(const QString& question, std::initializer_list<TAnswer> answers,
                                 std::size_t defaultAnswer, std::size_t escapeAnswer)
{
  TProgramBox box(question, WindowPlayerIsIn());
  std::vector<QPushButton*> buttons;
  for (const TAnswer& answer : answers) {
    buttons.push_back(box.AddPlainButton(answer.Caption, answer.Role));
  }
  box.setDefaultButton(buttons.at(defaultAnswer));
  box.setEscapeButton(buttons.at(escapeAnswer));
  box.exec();
  const auto clicked = std::ranges::find(buttons, box.clickedButton());
  if (clicked == buttons.end()) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(clicked - buttons.begin());
}

}  // namespace

TSaveAnswer AskWhetherToSave(const QString& question)
{
  constexpr std::size_t Cancel = 2;
  return static_cast<TSaveAnswer>(Asked(question,
                                        {{"Сохранить", QMessageBox::AcceptRole},
                                         {"Не сохранять", QMessageBox::DestructiveRole},
                                         {"Отмена", QMessageBox::RejectRole}},
                                        0, Cancel)
                                      .value_or(Cancel));
}

bool AskToGoOn(const QString& question, const QString& goOn)
{
  return Asked(question, {{goOn, QMessageBox::AcceptRole}, {"Отмена", QMessageBox::RejectRole}}, 1, 1) == 0;
}

std::optional<TChangedFileAnswer> AskAboutAChangedFile(const QString& question)
{
  const std::optional<std::size_t> answer = Asked(question,
                                                  {{"Взять из файла", QMessageBox::DestructiveRole},
                                                   {"Записать этот", QMessageBox::DestructiveRole},
                                                   {"Сохранить как…", QMessageBox::AcceptRole}},
                                                  2, 2);
  if (!answer) {
    return std::nullopt;
  }
  return static_cast<TChangedFileAnswer>(*answer);
}
