// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ProgramSettings.h"

std::unique_ptr<QSettings> ProgramSettings()
{
  // In the default format, the platform's own unless a test keeps them in a
  // folder of its own.
  return std::make_unique<QSettings>(QSettings::defaultFormat(), QSettings::UserScope, ZORBEL_SETTINGS_NAME,
                                     ZORBEL_SETTINGS_NAME);
}
