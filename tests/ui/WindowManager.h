// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the X window manager of tests/desktop says and does, asked the way a
// pager or a taskbar asks it: through xprop and xdotool, not through Qt, so
// that Qt's own view of its windows is what is judged.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

namespace WindowManager {

// How long a window manager, the X server or the bus may take to answer on
// a busy machine (and with the program under the sanitizers): far longer
// than a player would wait, but a limit, not a verdict on a slow answer.
// Every wait on the desktop takes it, never QTRY's default of 5 s.
constexpr int ManagerAnswers = 15'000;

// A tool's answer. A busy machine can keep one waiting for seconds, and an
// empty answer reads as a window at 0,0: one box of 240 was measured so
// under fluxbox, with twelve desktops and twelve busy loops beside it.
inline QString Run(const QString& program, const QStringList& arguments)
{
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60'000)) {
    qWarning() << program << arguments << "did not answer within 60 s";
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString WindowId(const QWidget& window)
{
  return QString::number(window.winId());
}

inline xcb_connection_t* Connection()
{
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

inline xcb_atom_t Atom(const QByteArray& name)
{
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      Connection(), xcb_intern_atom(Connection(), 0, quint16(name.size()), name.constData()), nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

// A window as the X server knows it: one of the program's own, or one that
// the platform drew for it (GTK's file chooser), by its id.
struct XWindow {
  XWindow(const QWidget& window)  // NOLINT(google-explicit-constructor): as the tests name windows
      : Id(WindowId(window))
  {}
  XWindow(QString id)  // NOLINT(google-explicit-constructor)
      : Id(std::move(id))
  {}
  QString Id;
};

// The name the manager gives itself, such as "Openbox", "Xfwm4" or "Metacity".
inline QString Name()
{
  const QString check = Run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
  const QString id = QRegularExpression("window id # (0x[0-9a-f]+)").match(check).captured(1);
  return QRegularExpression("= \"([^\"]*)\"").match(Run("xprop", {"-id", id, "_NET_WM_NAME"})).captured(1);
}

// The frame the manager says it drew around the window; null before it has.
inline QMargins Frame(const XWindow& window)
{
  const QString extents = Run("xprop", {"-id", window.Id, "_NET_FRAME_EXTENTS"});
  const auto match = QRegularExpression(R"(= (\d+), (\d+), (\d+), (\d+))").match(extents);
  if (!match.hasMatch()) {
    return {};
  }
  // left, right, top, bottom
  return {match.captured(1).toInt(), match.captured(3).toInt(), match.captured(2).toInt(),
          match.captured(4).toInt()};
}

// What the screen shows of the window, the manager's frame included, as the
// X server has it.
inline QRect OuterFrame(const XWindow& window)
{
  const QString info = Run("xwininfo", {"-id", window.Id});
  const auto value = [&](const char* name) {
    return QRegularExpression(QStringLiteral("%1: *(-?\\d+)").arg(QLatin1String(name)))
        .match(info)
        .captured(1)
        .toInt();
  };
  const QRect client(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                     value("Height"));
  return client.marginsAdded(Frame(window));
}

inline QStringList AllowedActions(const XWindow& window)
{
  const QString actions = Run("xprop", {"-id", window.Id, "_NET_WM_ALLOWED_ACTIONS"});
  return actions.section('=', 1).simplified().split(", ");
}

inline bool IsActive(const XWindow& window)
{
  return Run("xdotool", {"getactivewindow"}).trimmed() == window.Id;
}

// The title of the window the manager has active, for a test's message.
inline QString ActiveWindowTitle()
{
  return Run("xdotool", {"getactivewindow", "getwindowname"}).trimmed();
}

// What a wait on the desktop saw when it ran out, for its message.
inline QString Seen(const char* awaited)
{
  return QStringLiteral("waited %1 s for %2; the window manager had \"%3\" active")
      .arg(ManagerAnswers / 1000)
      .arg(QLatin1String(awaited), ActiveWindowTitle());
}

// Whether the window is active at three looks, a tenth of a second apart.
inline bool StaysActive(const XWindow& window)
{
  for (int look = 0; look < 3; ++look) {
    if (look > 0) {
      QTest::qWait(100);
    }
    if (!IsActive(window)) {
      return false;
    }
  }
  return true;
}

// Whether the manager keeps the window minimised (iconic, or hidden), whatever
// Qt believes.
inline bool IsMinimised(const XWindow& window)
{
  const QString state = Run("xprop", {"-id", window.Id, "WM_STATE", "_NET_WM_STATE"});
  return state.contains("Iconic") || state.contains("_NET_WM_STATE_HIDDEN");
}

inline bool IsMaximised(const QWidget& window)
{
  const QString state = Run("xprop", {"-id", WindowId(window), "_NET_WM_STATE"});
  return state.contains("_NET_WM_STATE_MAXIMIZED_VERT") && state.contains("_NET_WM_STATE_MAXIMIZED_HORZ");
}

// Whether the manager has let go of the hidden window, as it does before a
// player could show it again.
inline bool IsWithdrawn(const QWidget& window)
{
  const QString state = Run("xprop", {"-id", WindowId(window), "WM_STATE"});
  return !state.contains("Normal") && !state.contains("Iconic");
}

// Whether the manager lets the player minimise the window at all.
inline bool CanMinimise(const XWindow& window)
{
  return AllowedActions(window).contains("_NET_WM_ACTION_MINIMIZE");
}

// As the minimise button of the window's title bar. Returns once the program
// has been told, so that what a test looks at next is the program's answer,
// not the moment before the manager acted (the box still active then); false
// where it is not told within ManagerAnswers.
[[nodiscard]] inline bool Minimise(QWidget& window)
{
  QSignalSpy told(window.windowHandle(), &QWindow::windowStateChanged);
  Run("xdotool", {"windowminimize", WindowId(window)});
  return QTest::qWaitFor(
      [&] {
        return std::ranges::any_of(told, [](const QList<QVariant>& change) {
          return change.at(0).value<Qt::WindowState>() == Qt::WindowMinimized;
        });
      },
      ManagerAnswers);
}

// As the minimise button of the title bar of a window that the platform drew
// for the program, not Qt (GTK's file chooser): returns once the manager has
// acted, which the program is told of too; false where it does not act
// within ManagerAnswers.
[[nodiscard]] inline bool MinimiseDrawnByPlatform(const XWindow& window)
{
  class TStateChangeSeen : public QAbstractNativeEventFilter {
  public:
    explicit TStateChangeSeen(xcb_window_t window)
        : m_window(window)
    {}
    bool nativeEventFilter(const QByteArray& /*type*/, void* message, qintptr* /*result*/) override
    {
      const auto* event = static_cast<const xcb_generic_event_t*>(message);
      const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
      if ((event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY && change->window == m_window &&
          (change->atom == Atom("WM_STATE") || change->atom == Atom("_NET_WM_STATE"))) {
        seen = true;
      }
      return false;
    }
    bool seen = false;

  private:
    xcb_window_t m_window;
  };
  const auto id = xcb_window_t(window.Id.toULong());
  TStateChangeSeen changed(id);
  qApp->installNativeEventFilter(&changed);
  // The program asks for the same events of the window, on the same connection.
  const quint32 events = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(Connection(), id, XCB_CW_EVENT_MASK, &events);
  xcb_flush(Connection());
  Run("xdotool", {"windowminimize", window.Id});
  const bool acted = QTest::qWaitFor([&] { return changed.seen; }, ManagerAnswers);
  qApp->removeNativeEventFilter(&changed);
  return acted;
}

// As a click on the window's entry in a taskbar.
inline void ActivateFromTaskbar(const XWindow& window)
{
  Run("xdotool", {"windowactivate", window.Id});
}

inline xcb_window_t Root()
{
  return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
}

// Asks the manager for a change, as a pager does: a message to the root
// window about the window (the root itself: the desktop) and the words of
// the request.
inline void AskAsAPager(xcb_window_t window, const QByteArray& type, std::initializer_list<quint32> data)
{
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = Atom(type);
  std::ranges::copy(data, std::begin(message.data.data32));
  xcb_send_event(Connection(), 0, Root(),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(Connection());
}

// As the restore button of a maximised window's title bar: asks the manager
// to take the window out of its maximised state.
inline void Unmaximise(const QWidget& window)
{
  constexpr quint32 Remove = 0;
  constexpr quint32 OnThePlayersBehalf = 2;
  AskAsAPager(xcb_window_t(window.winId()), "_NET_WM_STATE",
              {Remove, Atom("_NET_WM_STATE_MAXIMIZED_VERT"), Atom("_NET_WM_STATE_MAXIMIZED_HORZ"),
               OnThePlayersBehalf});
}

// As a panel's "Show Desktop" button: every window out of sight, or back.
inline void ShowDesktop(bool shown)
{
  AskAsAPager(Root(), "_NET_SHOWING_DESKTOP", {shown ? 1U : 0U});
}

inline bool ShowsDesktop()
{
  return Run("xprop", {"-root", "_NET_SHOWING_DESKTOP"}).contains("= 1");
}

// Whether the manager says it knows the hint.
inline bool Supports(const char* hint)
{
  return Run("xprop", {"-root", "_NET_SUPPORTED"}).contains(QLatin1String(hint));
}

// Whether the window is on the screen: neither minimised nor, as some
// managers hide windows to show the desktop, unmapped.
inline bool IsInSight(const QWidget& window)
{
  return !IsMinimised(window) && Run("xwininfo", {"-id", WindowId(window)}).contains("IsViewable");
}

// The ids of the windows the manager has taken on: not the frames it
// draws, which mutter's frames process names as their windows.
inline QStringList ClientList()
{
  QStringList ids;
  const QString clients = Run("xprop", {"-root", "_NET_CLIENT_LIST"});
  for (const QRegularExpressionMatch& id : QRegularExpression("0x[0-9a-f]+").globalMatch(clients)) {
    ids << QString::number(id.captured().toULongLong(nullptr, 16));
  }
  return ids;
}

// The windows the manager has taken on, by their ids, in the order the X
// server stacks their frames, the lowest first: what covers what on the
// screen. (fluxbox leaves _NET_CLIENT_LIST_STACKING as it was after a click
// raises a window.)
inline QStringList StackingOrder()
{
  const auto children = [](xcb_window_t window) {
    std::vector<xcb_window_t> windows;
    xcb_window_t parent = XCB_WINDOW_NONE;
    if (xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(Connection(), xcb_query_tree(Connection(), window), nullptr)) {
      const xcb_window_t* child = xcb_query_tree_children(tree);
      windows.assign(child, child + xcb_query_tree_children_length(tree));
      parent = tree->parent;
      std::free(tree);
    }
    return std::pair(windows, parent);
  };
  // The frame: the client's ancestor that is a child of the root window.
  const auto frame = [&](xcb_window_t window) {
    for (int depth = 0; depth < 16; ++depth) {
      const xcb_window_t parent = children(window).second;
      if (parent == Root() || parent == XCB_WINDOW_NONE) {
        return window;
      }
      window = parent;
    }
    return window;
  };
  const std::vector<xcb_window_t> frames = children(Root()).first;
  QStringList ids = ClientList();
  const auto place = [&](const QString& id) {
    return std::ranges::find(frames, frame(xcb_window_t(id.toULong()))) - frames.begin();
  };
  std::ranges::stable_sort(ids, {}, place);
  return ids;
}

// Whether the manager stacks the one window above the other.
inline bool IsAbove(const XWindow& upper, const XWindow& lower)
{
  const QStringList ids = StackingOrder();
  return ids.indexOf(upper.Id) > ids.indexOf(lower.Id) && ids.contains(lower.Id);
}

// The windows in the order the manager stacks them, the lowest first.
inline QWidgetList Stacked(QWidgetList windows)
{
  const QStringList ids = StackingOrder();
  std::ranges::sort(windows, {}, [&](const QWidget* window) { return ids.indexOf(WindowId(*window)); });
  return windows;
}

// As the player's Alt+F4, which the manager takes for the active window.
inline void PressAltF4()
{
  Run(ZORBEL_PRESS_ALT_F4, {});
}

}  // namespace WindowManager

// Waits for the desktop to make the expression true, or to show the expected
// value, within ManagerAnswers; a wait that runs out says what it waited for
// and what it saw.
#define QTRY_DESKTOP_VERIFY(expression)                                                                      \
  QTRY_VERIFY2_WITH_TIMEOUT(expression, qPrintable(WindowManager::Seen(#expression)),                        \
                            WindowManager::ManagerAnswers)
#define QTRY_DESKTOP_COMPARE(actual, expected)                                                               \
  QTRY_COMPARE_WITH_TIMEOUT(actual, expected, WindowManager::ManagerAnswers)
