// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/ActivationToldOnce.h"

// Qt 6.8 reads a window's state after it has changed.
void TellActivationsOnce() {}
