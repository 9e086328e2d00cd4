// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A menu entry read by words of its own where its caption would be read
// sign by sign: "Отменить: Каторга (Диктатура)" is shown, "Отменить
// Каторга, Диктатура" said. Qt names an entry by its caption alone, so the
// entry is told to assistive technology as Qt's own entries are, but for
// its name. Proved by tst_undo::menuEntriesSayWhatTheyTakeBack and
// orca_speaks_every_change.
#pragma once

class QAction;
class QString;

// First before the entry is ever read: Qt keeps the first reading it makes;
// the words may change after.
void SpeakEntryAs(QAction& entry, const QString& words);
