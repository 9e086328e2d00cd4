#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""However the program is told to end, the city's file keeps every click that
the window showed, and the lock goes with the program.

Round after round, the program is started on a city file of its own, a burst
of builds is made from the keyboard at a player's quickest, and as soon as
the bus shows the last of them (the grey figure, as a screen reader reads
it) the program is sent SIGTERM, SIGHUP or SIGINT, as a logout, a closed
terminal or Ctrl+C send them. Then it must have ended, its file must hold
every build and its lock must be gone. Last, the same with a file that
another program changed, and the question about it open. Run it inside a desktop with an X
server and the accessibility bus (tests/desktop/start-desktop).
    every_ending_keeps_the_city.py PROGRAM WORK_DIR
"""

import json
import os
import random
import shutil
import signal
import subprocess
import sys
import time

from bus import DESKTOP_ANSWERS, Atspi, check, find_application, poll, press, relations, report, stop, wait_for, walk

GREY = "Серая производительность"
ROUNDS = 12
# "Каторга ", the third of the Dictatorship's buildings: 2 points and 5 grey.
SCORE, GREY_PER_BUILD = 2, 5


def grey_shown(application):
    for node in walk(application):
        if node.get_role() == Atspi.Role.LABEL and node.get_name() == GREY:
            return next((target.get_name() for target in relations(node, Atspi.RelationType.LABEL_FOR)), None)
    return None


def active(application, role, name=None):
    """The application's window of that role, and name if given, once it is active."""
    for index in range(application.get_child_count()):
        window = application.get_child_at_index(index)
        if (window is not None and window.get_role() == role and name in (None, window.get_name())
                and window.get_state_set().contains(Atspi.StateType.ACTIVE)):
            return window
    return None


def focused(window, role):
    return next((node for node in walk(window) if node.get_role() == role
                 and node.get_state_set().contains(Atspi.StateType.FOCUSED)), None)


def one_round(program, work, number, ending):
    city = os.path.join(work, f"город {number}.zorbelcity")
    lock = os.path.join(work, f".город {number}.zorbelcity.lock")
    builds = random.randint(3, 15)
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([program, city], env=environment)
    try:
        application = wait_for("the program", lambda: find_application(process.pid))
        wait_for("the main window active", lambda: active(application, Atspi.Role.FRAME))
        # The Dictatorship button has the focus at start: its form, the third
        # building, then "Построить" pressed again and again.
        press("space")
        form = wait_for("the Dictatorship form", lambda: active(application, Atspi.Role.DIALOG,
                                                                "Построить здание Диктатуры"))
        entries = wait_for("its list with the focus", lambda: focused(form, Atspi.Role.COMBO_BOX))
        for _ in range(3):
            press("Down")
        wait_for("the third building picked", lambda: entries.get_name() == "Каторга ")
        press("Tab")
        wait_for("Построить with the focus", lambda: focused(form, Atspi.Role.PUSH_BUTTON))
        # Far quicker than a player, but not so quick that X11 takes the keys
        # for a key held down, whose repeats a button does not take for clicks.
        for _ in range(builds):
            press("space")
            time.sleep(0.03)
        grey = str(builds * GREY_PER_BUILD)
        if not poll(lambda: grey_shown(application) == grey, DESKTOP_ANSWERS):
            raise TimeoutError(f"{builds} builds pressed, the window shows grey {grey_shown(application)}")
        os.kill(process.pid, ending)
        try:
            ended = process.wait(15)
        except subprocess.TimeoutExpired:
            check(False, f"round {number}: the program did not end within 15 s of {ending.name}")
            return
    finally:
        stop(process)
    check(ended == 0, f"round {number}: the program ended with {ended} on {ending.name}")
    with open(city, encoding="utf-8") as file:
        tally = json.load(file)["tally"]
    kept = (tally["branchScore"][0], tally["greyProductivity"])
    check(kept == (builds * SCORE, builds * GREY_PER_BUILD),
          f"round {number}: {builds} builds shown, then {ending.name}; the file keeps {kept}")
    check(not os.path.exists(lock), f"round {number}: the lock stayed after {ending.name}")


def changed_outside_round(program, work):
    """Another program changed the city's file, the next build asks what to
    keep, and the system ends the program before the player answers: the
    other program's city stays as it left it, and the program says on its
    standard error that its last change is in no file."""
    city = os.path.join(work, "изменён другой программой.zorbelcity")
    other = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cityfiles", "corpus",
                         "four-villages.zorbelcity")
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([program, city], env=environment, stderr=subprocess.PIPE, text=True)
    try:
        application = wait_for("the program", lambda: find_application(process.pid))
        wait_for("the main window active", lambda: active(application, Atspi.Role.FRAME))
        shutil.copyfile(other, city)
        press("space")
        form = wait_for("the Dictatorship form", lambda: active(application, Atspi.Role.DIALOG,
                                                                "Построить здание Диктатуры"))
        entries = wait_for("its list with the focus", lambda: focused(form, Atspi.Role.COMBO_BOX))
        press("Down")
        wait_for("the first building picked", lambda: entries.get_name() == "Тюрьма ")
        press("Tab")
        wait_for("Построить with the focus", lambda: focused(form, Atspi.Role.PUSH_BUTTON))
        press("space")
        wait_for("the question about the changed file", lambda: next(
            (node for node in walk(application) if (node.get_name() or "").startswith("Файл города")), None))
        os.kill(process.pid, signal.SIGTERM)
        try:
            ended = process.wait(15)
        except subprocess.TimeoutExpired:
            check(False, "the program did not end within 15 s of SIGTERM with its question open")
            return
        said = process.stderr.read()
    finally:
        stop(process)
    check(ended == 0, f"with its question open, the program ended with {ended} on SIGTERM")
    with open(city, "rb") as kept, open(other, "rb") as left:
        check(kept.read() == left.read(), "the other program's city was written over at the end")
    check(f"Последние изменения города не записаны в файл «{city}»" in said,
          f"the end said nothing of the unwritten change: {said!r}")


def main(program, work):
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    endings = [signal.SIGTERM, signal.SIGHUP, signal.SIGINT]
    for number in range(ROUNDS):
        try:
            one_round(program, work, number, endings[number % len(endings)])
        except TimeoutError as error:
            check(False, f"round {number}: {error}")
    try:
        changed_outside_round(program, work)
    except TimeoutError as error:
        check(False, f"the round with the file changed outside: {error}")
    return report()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
