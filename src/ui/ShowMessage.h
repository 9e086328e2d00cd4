// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// Shows the text in a modal box with one OK button, titled with the
// application's title, and returns once the box is closed.
void ShowMessage(const QString& text);

// In the order of the box's buttons.
enum class TSaveAnswer { Save, Discard, Cancel };

// Asks in a box of the same kind whether to save what is in no file yet;
// Escape and the title bar's close button cancel.
TSaveAnswer AskWhetherToSave(const QString& question);

// Asks in a box of the same kind whether to go on: the caption of the button
// that does, and "Отмена", which Escape presses.
bool AskToGoOn(const QString& question, const QString& goOn);

// In the order of the box's buttons.
enum class TChangedFileAnswer { TakeTheFile, WriteOver, SaveElsewhere };

// Asks in a box of the same kind what becomes of a city whose file another
// program changed; Escape and the close button save elsewhere, which loses
// nothing. None if the program ends before the player answers.
std::optional<TChangedFileAnswer> AskAboutAChangedFile(const QString& question);
