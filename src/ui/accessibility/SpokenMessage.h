// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A box's text as a screen reader is to say it. A speech server reads the
// signs of a path out one by one, and guillemets, colons and dashes as
// words; so each quoted path ("«/home/anna/Игры/Ромашка.zorbelcity»") is
// named by its name and then its folder ("Ромашка, в папке Игры"), quotes
// go, brackets become commas, and a colon or dash between phrases becomes
// a pause. The box keeps its text. Proved by tst_accessibility::boxesAreSaidInWords and
// orca_speaks_every_change (a refused city file).
#pragma once

class QString;

QString SpokenMessage(const QString& shown);
