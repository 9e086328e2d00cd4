// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program's windows are to a screen reader: the main window and the
// journal windows, each building form a dialog, a bevel a plain group.
#pragma once

void InstallWindowRoles();
