// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop/RecentDocuments.h"

void AddToRecentDocuments(const QString& /*path*/) {}
