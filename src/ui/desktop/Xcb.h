// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Asking the X server and its window manager through Qt's own connection.
#pragma once

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

template <typename Reply> using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

// None on a platform that is not X11, the offscreen one too.
inline xcb_connection_t* X11Connection()
{
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

template <std::size_t Size> xcb_atom_t Atom(xcb_connection_t* connection, const char (&name)[Size])
{
  const XcbReply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, Size - 1, name), nullptr), &std::free);
  return reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

inline XcbReply<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                                   xcb_atom_t name, xcb_atom_t type, quint32 length)
{
  return {xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, length),
                                 nullptr),
          &std::free};
}

// A copy of the property's values, which outlives the reply.
template <typename Value> std::vector<Value> Values(const XcbReply<xcb_get_property_reply_t>& reply)
{
  if (reply == nullptr || reply->format != 32) {
    return {};
  }
  const auto* values = static_cast<const Value*>(xcb_get_property_value(reply.get()));
  return {values, values + std::size_t(xcb_get_property_value_length(reply.get())) / sizeof(Value)};
}

inline xcb_window_t Root(xcb_connection_t* connection)
{
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// A request about the window to the window manager, as a pager makes it:
// a message to the root window.
inline void AskTheWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                                std::initializer_list<quint32> data)
{
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = type;
  std::ranges::copy(data, std::begin(message.data.data32));
  xcb_send_event(connection, 0, Root(connection),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
}
