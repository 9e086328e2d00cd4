# SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck disable=SC2034  # its variables are for the scripts that source it
# Sourced by the tests' scripts, under Wine or not: waiting on a condition
# with a time limit, counting failures, reading what start-desktop wrote down,
# finding a program's window and reading its frame on the screen, the main
# window's designed title and controls, and where Wine is. Nothing here waits
# for a fixed time: a busy machine only makes a wait longer.

# How long the window manager, the X server, Wine or the program may take to
# answer on a busy machine: far longer than a player would wait, but a limit.
# Every wait on the desktop takes it, but a cold start's.
desktop_answers=15

# wait_until SECONDS COMMAND...: whether the command succeeds within the time,
# tried every tenth of a second.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# wait_for WHAT COMMAND...: waits up to thirty seconds for the command, then
# calls the script's own fail with what did not come.
wait_for() {
  local what=$1
  shift
  wait_until 30 "$@" || fail "$what did not come"
}

# fail_check WHAT: counts a failure and says what failed; the script goes
# on. end_of_checks ends the script with the count.
failures=0
fail_check() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
end_of_checks() {
  ((failures == 0)) || { echo "$failures failure(s)" >&2; exit 1; }
}

# desktop_value STATE NAME: what start-desktop recorded as NAME.
desktop_value() {
  sed -n "s/^$2=//p" "$1"
}

# use_desktop STATE: what follows runs on that desktop. A Wayland
# compositor's XWayland has an authority file of its own. The program keeps
# its settings in the desktop's own folder, as on a new account, never in
# the settings of whoever runs the tests.
use_desktop() {
  export DISPLAY DBUS_SESSION_BUS_ADDRESS ZORBEL_COMPOSITOR XDG_CONFIG_HOME
  XDG_CONFIG_HOME=${1%.state}.config
  DISPLAY=$(desktop_value "$1" DISPLAY)
  DBUS_SESSION_BUS_ADDRESS=$(desktop_value "$1" DBUS_SESSION_BUS_ADDRESS)
  ZORBEL_COMPOSITOR=$(desktop_value "$1" COMPOSITOR)
  if [[ -n $(desktop_value "$1" XAUTHORITY) ]]; then
    export XAUTHORITY
    XAUTHORITY=$(desktop_value "$1" XAUTHORITY)
  fi
}

# visible_window NAME: the id of the newest visible window so named.
visible_window() {
  local window
  # mutter 48 draws X11 title bars in a client of its own, whose frame
  # windows carry the title of the window they frame.
  for window in $(xdotool search --onlyvisible --name "$1" 2>/dev/null | tac); do
    xprop -id "$window" WM_CLASS 2>/dev/null | grep -q '"mutter-x11-frames"' && continue
    echo "$window"
    return 0
  done
  return 1
}

# wait_for_window NAME PID: the id of the visible window so named, once the
# process PID shows one; fails when the process ends first, or after a
# minute (Wine and Qt both start cold on the test desktop).
wait_for_window() {
  local deadline=$((SECONDS + 60))
  while ((SECONDS < deadline)); do
    visible_window "$1" && return 0
    kill -0 "$2" 2>/dev/null || { echo "the program ended without a window named $1" >&2; return 1; }
    sleep 0.2
  done
  echo "no window named $1 after a minute" >&2
  return 1
}

# has_ended PID: whether the process is gone.
has_ended() {
  ! kill -0 "$1" 2>/dev/null
}

# wait_for_exit PID: whether the process ends within the desktop's limit.
wait_for_exit() {
  wait_until "$desktop_answers" has_ended "$1"
}

# is_active WINDOW: whether the window manager has made the window active.
is_active() {
  [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]
}

# activate WINDOW: makes the window active and waits until it is, so that a
# key sent next reaches it.
activate() {
  xdotool windowactivate "$1" 2>/dev/null
  wait_until "$desktop_answers" is_active "$1" || { echo "window $1 did not become active" >&2; return 1; }
}

# client_area WINDOW: "X Y WIDTH HEIGHT" of the window itself on the screen,
# without the frame the window manager drew around it.
client_area() {
  local info
  info=$(xwininfo -id "$1")
  echo "$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info") $(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")" \
    "$(sed -n 's/.*Width: *//p' <<<"$info") $(sed -n 's/.*Height: *//p' <<<"$info")"
}

# outer_frame WINDOW: "X Y WIDTH HEIGHT" of what the screen shows of it, the
# frame the window manager drew around it included.
outer_frame() {
  local extents left=0 right=0 top=0 bottom=0 x y width height
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS)
  if [[ $extents =~ =\ ([0-9]+),\ ([0-9]+),\ ([0-9]+),\ ([0-9]+) ]]; then
    left=${BASH_REMATCH[1]} right=${BASH_REMATCH[2]} top=${BASH_REMATCH[3]} bottom=${BASH_REMATCH[4]}
  fi
  read -r x y width height < <(client_area "$1")
  echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

# settled_frame WINDOW: its outer frame once the window manager has framed it
# and stopped moving it: the same twice in a row, a tenth of a second apart.
settled_frame() {
  local last="" frame
  for _ in $(seq 100); do
    if xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q =; then
      frame=$(outer_frame "$1")
      [[ $frame == "$last" ]] && { echo "$frame"; return 0; }
      last=$frame
    fi
    sleep 0.1
  done
  outer_frame "$1"
}

# screen_size: "WIDTH HEIGHT" of the X screen.
screen_size() {
  xdpyinfo | sed -n 's/.*dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p'
}

# is_centred "X Y WIDTH HEIGHT" SCREEN_WIDTH SCREEN_HEIGHT: whether the frame
# stands in the middle of the screen to within a pixel, as a frame of odd
# size must.
is_centred() {
  local x y width height
  read -r x y width height <<<"$1"
  local off_x=$((2 * x + width - $2)) off_y=$((2 * y + height - $3))
  ((off_x >= -2 && off_x <= 2 && off_y >= -2 && off_y <= 2))
}

# The designed windows, as the build writes them into its tests folder,
# LAYOUTS: form-layouts, main-window-title and main-window-controls.

# exactly_named TEXT: the xdotool pattern of a window named exactly so.
exactly_named() {
  printf '^%s$' "$(sed 's/[][\.*^$()+?{}|]/\\&/g' <<<"$1")"
}

# main_window_named LAYOUTS: the pattern of the main window's designed title,
# after the name of the city it has open, if any.
main_window_named() {
  local exact
  exact=$(exactly_named "$(<"$1/main-window-title")")
  echo "^(.* — )?${exact#^}"
}

# control_centre LAYOUTS NAME: "X Y" of the middle of the main window's
# control, in the window, by its designed place.
control_centre() {
  local parent place x y width height left=0 top=0
  IFS='|' read -r _ parent place < <(grep "^$2|" "$1/main-window-controls")
  read -r x y width height <<<"$place"
  if [[ $parent != MForm ]]; then
    IFS='|' read -r _ _ place < <(grep "^$parent|" "$1/main-window-controls")
    read -r left top _ <<<"$place"
  fi
  echo "$((left + x + width / 2)) $((top + y + height / 2))"
}

# click_control WINDOW LAYOUTS NAME [SCALE]: clicks the main window's control.
click_control() {
  local x y scale=${4:-1}
  read -r x y < <(control_centre "$2" "$3")
  xdotool mousemove --window "$1" $((x * scale)) $((y * scale)) click 1
}

# show_main_window LAYOUTS PID: the id of the program's main window, once it
# shows, the window manager has framed it and made it active.
show_main_window() {
  local window
  window=$(wait_for_window "$(main_window_named "$1")" "$2") || return 1
  settled_frame "$window" >/dev/null
  activate "$window" || return 1
  echo "$window"
}

# Debian puts Wine's own programs here; the wine64 loader runs a 64-bit
# program without the wrapper that looks for 32-bit support first.
wine64=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

# use_wine WINE_DIR: what follows runs in the Wine prefix in WINE_DIR, on the
# desktop that start-wine started there if it is up.
# Wine's menu builder stays off: it would copy the prefix's Start-menu
# entries into this machine's own menus.
use_wine() {
  export WINEPREFIX=$1/prefix WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=winemenubuilder.exe=d
  if [[ -f $1/desktop.state ]]; then
    use_desktop "$1/desktop.state"
  fi
}

# wine_path WINE_DIR 'C:\WINDOWS\PATH': where that file is on this machine.
wine_path() {
  local path=${2//\\//}
  printf '%s/prefix/drive_%s%s\n' "$1" "$(tr 'A-Z' 'a-z' <<<"${path:0:1}")" "${path:2}"
}
