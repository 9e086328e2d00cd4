// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/style/GroupBoxFrame.h"

// This Qt's Fusion paints the frame itself and reads no image for it: there
// is nothing to draw in its place.
void DrawGroupBoxFramesWithoutImageFiles() {}
