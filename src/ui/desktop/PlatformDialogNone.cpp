// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop/PlatformDialog.h"

// Windows minimises, restores and places a dialog with the window that owns it.
void KeepPlatformDialogInSight(QWidget& /*dialog*/, QWidget& /*mainWindow*/) {}
