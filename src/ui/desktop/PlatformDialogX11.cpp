// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop/PlatformDialog.h"

#include "ui/desktop/KeptInSight.h"
#include "ui/desktop/Placement.h"
#include "ui/desktop/Xcb.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

namespace {

// The source of a request to the window manager that a player's click asked for.
constexpr quint32 OnThePlayersBehalf = 2;

struct TAtoms {
  xcb_atom_t ClientList;
  xcb_atom_t Pid;
  xcb_atom_t State;
  xcb_atom_t NetState;
  xcb_atom_t Hidden;
  xcb_atom_t FrameExtents;
  xcb_atom_t ActiveWindow;
  xcb_atom_t Above;
};

const TAtoms& Atoms(xcb_connection_t* connection)
{
  static const TAtoms atoms{Atom(connection, "_NET_CLIENT_LIST"),
                            Atom(connection, "_NET_WM_PID"),
                            Atom(connection, "WM_STATE"),
                            Atom(connection, "_NET_WM_STATE"),
                            Atom(connection, "_NET_WM_STATE_HIDDEN"),
                            Atom(connection, "_NET_FRAME_EXTENTS"),
                            Atom(connection, "_NET_ACTIVE_WINDOW"),
                            Atom(connection, "_NET_WM_STATE_ABOVE")};
  return atoms;
}

// Follows the window the platform shows for a dialog of Qt's, from when the
// window manager lists it until the dialog goes.
class TPlatformDialog : public QObject, public QAbstractNativeEventFilter {
public:
  TPlatformDialog(QWidget& dialog, QWidget& mainWindow, xcb_connection_t* connection)
      : QObject(&dialog)
      , m_dialog(dialog)
      , m_owner(dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : &mainWindow)
      , m_connection(connection)
      , m_atoms(Atoms(connection))
      , m_keptInSight(new TKeptInSight(dialog, mainWindow, [this] { ShowInFront(); }))
  {
    QCoreApplication::instance()->installNativeEventFilter(this);
    // The platform maps its window in its own time, and the window manager
    // lists it later still.
    m_lookAgain.setInterval(std::chrono::milliseconds(50));
    connect(&m_lookAgain, &QTimer::timeout, this, &TPlatformDialog::Find);
    m_lookAgain.start();
  }

  ~TPlatformDialog() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
  Q_DISABLE_COPY_MOVE(TPlatformDialog)

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
  {
    if (m_window == XCB_WINDOW_NONE || eventType != "xcb_generic_event_t") {
      return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto type = event->response_type & ~0x80;
    if (type == XCB_PROPERTY_NOTIFY) {
      const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
      if (change->window == m_window && (change->atom == m_atoms.State || change->atom == m_atoms.NetState)) {
        QTimer::singleShot(0, m_keptInSight, &TKeptInSight::BringBack);
      }
    } else if (type == XCB_CONFIGURE_NOTIFY && !m_placeChecked) {
      const auto* moved = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
      if (moved->window == m_window) {
        QTimer::singleShot(0, this, &TPlatformDialog::CheckPlace);
      }
    }
    return false;
  }

private:
  // The window of this process, listed by the window manager, that Qt did not
  // make and that is transient for one of the dialog's owners.
  void Find()
  {
    if (!m_dialog.isVisible() || m_stopLooking.hasExpired()) {
      m_lookAgain.stop();
      return;
    }
    const xcb_atom_t transientFor = XCB_ATOM_WM_TRANSIENT_FOR;
    const auto clients =
        Property(m_connection, Root(m_connection), m_atoms.ClientList, XCB_ATOM_WINDOW, 1024);
    for (const xcb_window_t client : Values<xcb_window_t>(clients)) {
      const auto pid = Values<quint32>(Property(m_connection, client, m_atoms.Pid, XCB_ATOM_CARDINAL, 1));
      const auto owner =
          Values<xcb_window_t>(Property(m_connection, client, transientFor, XCB_ATOM_WINDOW, 1));
      if (pid.empty() || pid.front() != quint32(QCoreApplication::applicationPid()) || owner.empty() ||
          QWidget::find(client) != nullptr) {
        continue;
      }
      if (m_owner != nullptr && m_owner->internalWinId() == owner.front()) {
        Follow(client);
        return;
      }
    }
  }

  void Follow(xcb_window_t window)
  {
    m_lookAgain.stop();
    m_window = window;
    const quint32 events = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_window, XCB_CW_EVENT_MASK, &events);
    // In front of the window it belongs to, when that stays in front.
    if (m_owner != nullptr && m_owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
      constexpr quint32 Add = 1;
      AskTheWindowManager(m_connection, m_window, m_atoms.NetState,
                          {Add, m_atoms.Above, 0, OnThePlayersBehalf});
    }
    Place();
  }

  // The monitor of the window it belongs to, in the X server's pixels.
  [[nodiscard]] QRect Monitor() const
  {
    const QScreen* screen = m_owner != nullptr ? m_owner->screen() : QGuiApplication::primaryScreen();
    const QRect geometry = screen->geometry();
    return {geometry.topLeft(), geometry.size() * screen->devicePixelRatio()};
  }

  [[nodiscard]] QMargins Frame() const
  {
    const auto sides =
        Values<quint32>(Property(m_connection, m_window, m_atoms.FrameExtents, XCB_ATOM_CARDINAL, 4));
    return sides.size() == 4 ? QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]))
                             : QMargins();
  }

  // What the screen shows of the window, its frame included.
  [[nodiscard]] QRect OuterFrame() const
  {
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, m_window), nullptr), &std::free);
    const XcbReply<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(
            m_connection, xcb_translate_coordinates(m_connection, m_window, Root(m_connection), 0, 0),
            nullptr),
        &std::free);
    if (geometry == nullptr || place == nullptr) {
      return {};
    }
    return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height).marginsAdded(Frame());
  }

  // The window manager places a window of gravity NorthWest, as GTK's are,
  // by its frame's top-left corner.
  void MoveFrameTo(QPoint topLeft)
  {
    const std::array<qint32, 2> place{topLeft.x(), topLeft.y()};
    xcb_configure_window(m_connection, m_window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place.data());
    xcb_flush(m_connection);
  }

  [[nodiscard]] QPoint Centred(const QRect& frame) const { return CentredOn(Monitor(), frame.size()); }

  void Place()
  {
    const QRect frame = OuterFrame();
    if (frame.isValid()) {
      m_placedFrom = frame.topLeft();
      MoveFrameTo(Centred(frame));
    }
  }

  // Once the window manager has moved the window: a manager that placed the
  // client area rather than the frame is asked once more.
  void CheckPlace()
  {
    const QRect frame = OuterFrame();
    if (!frame.isValid() || frame.topLeft() == m_placedFrom) {
      return;
    }
    const QPoint wanted = Centred(frame);
    if (frame.topLeft() != wanted) {
      MoveFrameTo(wanted + (wanted - frame.topLeft()));
    }
    m_placeChecked = true;
  }

  [[nodiscard]] bool Minimised() const
  {
    const auto state = Values<quint32>(Property(m_connection, m_window, m_atoms.State, m_atoms.State, 1));
    const auto netState =
        Values<xcb_atom_t>(Property(m_connection, m_window, m_atoms.NetState, XCB_ATOM_ATOM, 64));
    constexpr quint32 Iconic = 3;
    return (!state.empty() && state.front() == Iconic) ||
           std::ranges::find(netState, m_atoms.Hidden) != netState.end();
  }

  void ShowInFront()
  {
    if (m_window == XCB_WINDOW_NONE) {
      return;
    }
    // A minimised window comes back when it is mapped again, and in front
    // when it is asked for as a pager asks: as the owner comes back, or a
    // window it blocks is picked, the manager may make that active.
    if (Minimised()) {
      xcb_map_window(m_connection, m_window);
    }
    // icewm raises a window asked for only when it is raised as well.
    const quint32 above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(m_connection, m_window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    AskTheWindowManager(m_connection, m_window, m_atoms.ActiveWindow, {OnThePlayersBehalf});
  }

  QWidget& m_dialog;
  // The window it belongs to, on whose monitor it is shown.
  QPointer<QWidget> m_owner;
  xcb_connection_t* m_connection;
  const TAtoms& m_atoms;
  TKeptInSight* m_keptInSight;
  xcb_window_t m_window = XCB_WINDOW_NONE;
  QPoint m_placedFrom;
  bool m_placeChecked = false;
  QTimer m_lookAgain;
  QDeadlineTimer m_stopLooking{std::chrono::seconds(10)};
};

}  // namespace

void KeepPlatformDialogInSight(QWidget& dialog, QWidget& mainWindow)
{
  if (xcb_connection_t* connection = X11Connection()) {
    new TPlatformDialog(dialog, mainWindow, connection);
  }
}
