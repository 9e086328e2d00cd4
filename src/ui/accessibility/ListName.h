// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a building form's list is for, said once beside the building it shows.
// Windows reads an editable list's accessible name; on Linux Qt names it by its
// text and takes what it is for from a label's buddy relation, here a label of
// no size. Proved by tst_accessibility::buttonsAndListsSayWhatTheyDo and
// screen_reader_hears_every_figure.
#pragma once

class QComboBox;
class QString;

void NameList(QComboBox& list, const QString& name);
