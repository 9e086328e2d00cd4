# SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that run programs on the test desktop, under Wine or
# not: how to read what start-desktop wrote down, how to wait for a program's
# window and its end, and where Wine is.

# desktop_value STATE NAME: what start-desktop recorded as NAME.
desktop_value() {
  sed -n "s/^$2=//p" "$1"
}

# use_desktop STATE: what follows runs on that desktop.
use_desktop() {
  export DISPLAY DBUS_SESSION_BUS_ADDRESS
  DISPLAY=$(desktop_value "$1" DISPLAY)
  DBUS_SESSION_BUS_ADDRESS=$(desktop_value "$1" DBUS_SESSION_BUS_ADDRESS)
}

# wait_for_window NAME PID: the id of the visible window so named, once the
# process PID shows one; fails when the process ends first, or after a
# minute (Wine and Qt both start cold on the test desktop).
wait_for_window() {
  local window
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1) && [[ -n $window ]] &&
      { echo "$window"; return 0; }
    kill -0 "$2" 2>/dev/null || { echo "the program ended without a window named $1" >&2; return 1; }
    sleep 0.2
  done
  echo "no window named $1 after a minute" >&2
  return 1
}

# wait_for_exit PID: whether the process ends within ten seconds.
wait_for_exit() {
  for _ in $(seq 100); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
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
