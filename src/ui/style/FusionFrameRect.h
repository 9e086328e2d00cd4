// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a Fusion that stretches an image puts a group box's frame in the
// rectangle it is handed: Qt 6.4 is handed the whole box and leaves room for
// the title itself; the one that keeps its frame image in the pixmap cache
// (Debian 13's Qt 6.8.2) is handed the frame's own rectangle. One file for
// each, chosen by CMake from Qt's library; tst_groupboxframe holds both to
// Fusion's own drawing.
#pragma once

#include <QRect>

class QStyle;
class QStyleOption;
class QWidget;

QRect FusionFrameRect(const QStyle& style, const QStyleOption& option, const QWidget* widget);
