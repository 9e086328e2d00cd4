// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A city's file on disk: read whole within its size limit, and written as a
// new file renamed over the old, so that it always holds one whole city.
#pragma once

#include "cityfiles/CityFormat.h"

#include <QFileInfo>
#include <QString>

// A file that is missing, a folder, a pipe or device, unreadable, or not a
// city, gives the problem.
TCityReading ReadCityFile(const QString& path);

// Why no city's file can be at that place, to be read or begun: a link to
// nothing or in a loop, a folder that is not there, or a name that the
// system could not give as it is.
std::optional<QString> WhyNoCityFileCanBeThere(const QFileInfo& file);

// Why a city could not be written back there after every change: the file
// is read-only, its name is too long, or it has other names.
std::optional<QString> WhyNoCityCanBeKeptThere(const QFileInfo& file);

// What went wrong, or nothing once the text is on the disk under that name;
// a rename that another program holds up is tried again for a moment.
std::optional<QString> WriteCityFile(const QString& path, const QByteArray& text);

// A problem to follow a colon in a sentence of the program's: without the
// full stop the system's own words end with.
QString AsReason(QString problem);

// The file as the player knows it, to name it in a message: "«/home/a/Ромашка.zorbelcity»".
QString Quoted(const QString& path);
