// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own words on the program's behalf, such as a list's edit menu and the
// buttons of the file dialog, in Russian, as all of the program's are.
#pragma once

void InstallQtsRussian();

// The words of a dialog the platform draws in Qt's place (GTK's file
// chooser, translated by gettext as it is made) in Russian too, where the
// system's locale lets gettext choose a language: any but C (and, from
// glibc 2.41 on, C.UTF-8). Once the command line is answered, whose words
// stay Qt's own.
void AskThePlatformForRussian();
