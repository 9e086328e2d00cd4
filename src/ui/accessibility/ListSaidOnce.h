// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// An editable list's building said once by Orca 48. On Linux Qt names an
// editable list by its text, as Orca 43 reads it, and Orca 48 adds the
// list's value, which it takes from the same text ("Здание Тюрьма Тюрьма").
// From Qt 6.8 on, on Linux, the list is read as Qt reads it but tells Orca
// that its name says its value (ListSaidOnceByItsName.cpp); elsewhere it is
// Qt's own (ListSaidOnceAsQtReadsIt.cpp). Proved by orca_speaks_every_change
// on both Orcas.
#pragma once

class QComboBox;

// Before the list is first read: Qt keeps its first reading.
void SayListsTextOnce(QComboBox& list);
