// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where Fusion puts a group box's frame in the rectangle it is handed: Qt
// 6.4 is handed the whole box and leaves room for the title itself, later
// Qts are handed the frame's own rectangle. One file for each, chosen by
// CMake; tst_groupboxframe holds both to Fusion's own drawing.
#pragma once

#include <QRect>

class QStyle;
class QStyleOption;
class QWidget;

QRect FusionFrameRect(const QStyle& style, const QStyleOption& option, const QWidget* widget);
