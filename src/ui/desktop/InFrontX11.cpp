// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop/InFront.h"

#include "ui/desktop/Xcb.h"

#include <QWidget>
#include <QWindow>

#include <vector>

namespace {

// Whether the window manager has taken the window on: mapped, or minimised.
bool Managed(xcb_connection_t* connection, xcb_window_t window)
{
  const xcb_atom_t state = Atom(connection, "WM_STATE");
  const auto values = Values<quint32>(Property(connection, window, state, state, 1));
  constexpr quint32 Withdrawn = 0;
  return !values.empty() && values.front() != Withdrawn;
}

// Before the window is mapped, the state it asks the window manager for.
void WriteState(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t above, bool inFront)
{
  const xcb_atom_t netState = Atom(connection, "_NET_WM_STATE");
  std::vector<xcb_atom_t> states =
      Values<xcb_atom_t>(Property(connection, window, netState, XCB_ATOM_ATOM, 64));
  std::erase(states, above);
  if (inFront) {
    states.push_back(above);
  }
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, netState, XCB_ATOM_ATOM, 32,
                      quint32(states.size()), states.data());
  xcb_flush(connection);
}

}  // namespace

bool AskToKeepInFront(QWidget& window, bool inFront)
{
  xcb_connection_t* connection = X11Connection();
  // The offscreen platform.
  if (connection == nullptr) {
    AskQtToKeepInFront(window, inFront);
    return true;
  }
  // A window not yet made is asked as it is shown.
  QWindow* handle = window.windowHandle();
  if (handle == nullptr) {
    return false;
  }
  const auto id = xcb_window_t(handle->winId());
  const xcb_atom_t above = Atom(connection, "_NET_WM_STATE_ABOVE");
  if (!Managed(connection, id)) {
    WriteState(connection, id, above, inFront);
    return true;
  }
  constexpr quint32 OnThePlayersBehalf = 2;
  AskTheWindowManager(connection, id, Atom(connection, "_NET_WM_STATE"),
                      {inFront ? 1U : 0U, above, 0, OnThePlayersBehalf});
  return true;
}
