# SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the screen-reader tests share: the accessibility bus as a screen
reader reads it, keys pressed through it, waits on a condition with a time
limit, the program started with its bridge on and stopped by its own process,
and the failures counted to the end."""

import os
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

KEYSYMS = {"Tab": 0xFF09, "space": 0x20, "Return": 0xFF0D, "Escape": 0xFF1B, "Up": 0xFF52, "Down": 0xFF54,
           "Home": 0xFF50, "End": 0xFF57,
           "F10": 0xFFC7, "Menu": 0xFF67}
MODIFIERS = {"shift": Atspi.ModifierType.SHIFT, "ctrl": Atspi.ModifierType.CONTROL, "alt": Atspi.ModifierType.ALT}

failures = []

# How long the bus, the window manager or Orca may take to answer on a busy
# machine: far longer than a player would wait, but a limit. Every wait on
# the desktop takes it unless it waits for a cold start.
DESKTOP_ANSWERS = 15


def check(condition, what):
    if not condition:
        failures.append(what)


def pump(seconds):
    """Lets the bus deliver its events for that long."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def poll(find, seconds):
    """What find returns once it returns something, or None after the time."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        pump(0.1)
    return None


def wait_for(what, find, seconds=DESKTOP_ANSWERS):
    """What find returns once it returns something; raises TimeoutError after the time."""
    found = poll(find, seconds)
    if not found:
        raise TimeoutError(f"{what} did not happen within {seconds} s")
    return found


def wait_until(what, condition, seconds=DESKTOP_ANSWERS, seen=None):
    """Whether the condition came true in time; a failure when it did not,
    which says what seen() returns then."""
    came = bool(poll(condition, seconds))
    check(came, f"{what} did not happen within {seconds} s" + (f"; saw {seen()!r}" if seen and not came else ""))
    return came


def press(key):
    """A key as the keyboard sends it: "Down", "z", "ctrl+z", "shift+Tab"."""
    modifiers = 0
    if "+" in key and len(key) > 1:
        modifier, key = key.split("+", 1)
        modifiers = 1 << MODIFIERS[modifier]
    if modifiers:
        Atspi.generate_keyboard_event(modifiers, None, Atspi.KeySynthType.LOCKMODIFIERS)
    Atspi.generate_keyboard_event(KEYSYMS.get(key, ord(key[0])), None, Atspi.KeySynthType.SYM)
    if modifiers:
        Atspi.generate_keyboard_event(modifiers, None, Atspi.KeySynthType.UNLOCKMODIFIERS)


def hold(keycode, seconds):
    """A key held down for that long, repeating as the X server repeats it."""
    Atspi.generate_keyboard_event(keycode, None, Atspi.KeySynthType.PRESS)
    pump(seconds)
    Atspi.generate_keyboard_event(keycode, None, Atspi.KeySynthType.RELEASE)


def relations(node, kind):
    targets = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() == kind:
            targets += [relation.get_target(i) for i in range(relation.get_n_targets())]
    return targets


def walk(node):
    yield node
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield from walk(child)


def find_application(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def start_program(program, environment=None, arguments=()):
    """The program with Qt's accessibility bridge on, as a screen reader's presence turns it on."""
    environment = dict(environment or os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    return subprocess.Popen([program, *arguments], env=environment)


def stop(process):
    """Ends the process this test started, by its own handle, and waits for it."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def report():
    """The exit status: 0 when nothing failed, else 1 with every failure."""
    if failures:
        print("FAIL:", *failures, sep="\n  ")
        return 1
    return 0
