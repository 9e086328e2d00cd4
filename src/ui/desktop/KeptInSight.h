// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A box that waits for an answer and blocks every other window stays in
// sight: minimised, by its own title bar or with its owner, it comes straight
// back in front and active, its owner with it.
#pragma once

class QWidget;

void KeepInSight(QWidget& box);
