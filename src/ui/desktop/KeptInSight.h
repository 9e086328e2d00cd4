// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A window that waits for an answer and blocks every other window stays in
// sight: minimised, by its own title bar, with its owner or with the main
// window, it comes straight back in front and active, its owner and the main
// window with it.
#pragma once

class QWidget;

void KeepInSight(QWidget& box, QWidget& mainWindow);
