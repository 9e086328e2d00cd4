// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A file the player worked on, told to the platform's own list of recent
// documents: on Windows the shell's, which the taskbar's jump list shows
// (RecentDocumentsWindows.cpp, program_keeps_recent_cities under Wine);
// elsewhere nothing (RecentDocumentsNone.cpp).
#pragma once

class QString;

void AddToRecentDocuments(const QString& path);
