// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop/FrameFitter.h"
#include "ui/desktop/Xcb.h"

#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace {

xcb_atom_t FrameExtents(xcb_connection_t* connection)
{
  static const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  return extents;
}

// Whether the window manager says anything of frames at all.
bool ManagerReportsFrames(xcb_connection_t* connection)
{
  static const xcb_atom_t supported = Atom(connection, "_NET_SUPPORTED");
  const auto list = Property(connection, Root(connection), supported, XCB_ATOM_ATOM, 1024);
  if (list == nullptr || list->format != 32) {
    return false;
  }
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(list.get()));
  const int count = xcb_get_property_value_length(list.get()) / int(sizeof(xcb_atom_t));
  return std::find(atoms, atoms + count, FrameExtents(connection)) != atoms + count;
}

// The frame the window manager has said, in _NET_FRAME_EXTENTS, that it
// drew around the window, in device pixels; none where it has said nothing.
std::optional<QMargins> ReportedExtents(const QWidget& window, xcb_connection_t* connection)
{
  const auto frame =
      Property(connection, window.internalWinId(), FrameExtents(connection), XCB_ATOM_CARDINAL, 4);
  if (frame == nullptr || frame->format != 32 || xcb_get_property_value_length(frame.get()) != 4 * 4) {
    return std::nullopt;
  }
  // left, right, top, bottom
  const auto* sides = static_cast<const quint32*>(xcb_get_property_value(frame.get()));
  return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

}  // namespace

// X11: asked of the window manager, as Qt's figure lags behind it under KWin
// and fluxbox (tst_desktop_kwin_wayland, tst_desktop_fluxbox: refusalBoxIsCentred).
QMargins FrameMargins(const QWidget* window)
{
  if (window == nullptr || window->windowHandle() == nullptr || window->internalWinId() == 0) {
    return {};
  }
  // The offscreen platform answers as X11 too, without a connection.
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) {
    return window->windowHandle()->frameMargins();
  }
  if (const std::optional<QMargins> reported = ReportedExtents(*window, connection)) {
    // The manager counts device pixels, Qt device-independent ones.
    const qreal ratio = window->devicePixelRatio();
    return {qRound(reported->left() / ratio), qRound(reported->top() / ratio),
            qRound(reported->right() / ratio), qRound(reported->bottom() / ratio)};
  }
  return ManagerReportsFrames(connection) ? QMargins() : window->windowHandle()->frameMargins();
}
