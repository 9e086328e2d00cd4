// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// An editable list's value as a screen reader takes it once its popup has
// closed. Orca 48 reads the value from the item selected in the popup's
// list, which Qt leaves on the last building passed over when Escape closes
// it: so a closed popup selects the list's own building again. Proved by
// tst_buildingforms::popupLeftWithEscapeChangesNothing and by
// orca_speaks_every_change, which hears it from Orca.
#pragma once

class QComboBox;

void KeepPopupOnTheListsValue(QComboBox& list);
