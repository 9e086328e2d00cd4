// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Buttons keep their designed sizes. A fallback face wider than the designed
// one could make a caption touch its button's frame; such a caption is set a
// pixel smaller at a time until it keeps its margin.
#pragma once

class QPushButton;

void FitCaption(QPushButton& button);
