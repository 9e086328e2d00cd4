#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The city's journal as a screen reader reads it over the real
accessibility bus: a list named for what it holds, a row a change in words
(no bracket or sign to read out), the undone ones marked, and the rows
following undo and redo in the same list.

Opens a city whose file holds a journal (the corpus' valid-journal, its
times read in UTC), opens the journal with Ctrl+J, then redoes and undoes
from the keyboard. Run it inside a desktop with an X server and the
accessibility bus (tests/desktop/start-desktop).
    journal_reads_row_by_row.py PROGRAM CITY WORK_DIR
"""

import os
import shutil
import sys

from bus import Atspi, check, find_application, press, report, start_program, stop, wait_for, wait_until, walk

ROWS = [
    "03.01.2027 20:01:15, Каторга, Диктатура",
    "03.01.2027 20:02:30, плюс деревня",
    "03.01.2027 20:03:45, Библиотека, Магия",
    "03.01.2027 20:06:15, Сброс, отменено",
    "03.01.2027 20:07:30, плюс деревня, отменено",
]


def journal_list(application):
    return next((node for node in walk(application)
                 if node.get_role() == Atspi.Role.LIST and node.get_name() == "Изменения города"), None)


def rows(listed):
    return [listed.get_child_at_index(index).get_name() for index in range(listed.get_child_count())]


def main():
    program, city, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    path = os.path.join(work, "город.zorbelcity")
    shutil.copy(city, path)
    environment = dict(os.environ, TZ="UTC", HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"))
    process = None
    try:
        process = start_program(program, environment, [path])
        application = wait_for("the program on the bus", lambda: find_application(process.pid), seconds=60)
        wait_for("the main window", lambda: next((node for node in walk(application)
                                                  if node.get_role() == Atspi.Role.FRAME), None), seconds=60)
        press("ctrl+j")
        listed = wait_for("the journal's list", lambda: journal_list(application))
        wait_until("the journal's rows", lambda: rows(listed) == ROWS, seen=lambda: rows(listed))
        roles = {listed.get_child_at_index(index).get_role() for index in range(listed.get_child_count())}
        check(roles == {Atspi.Role.LIST_ITEM}, f"the rows are {roles}, not list items")
        frame = next((node for node in walk(application)
                      if node.get_role() == Atspi.Role.FRAME and node.get_name() == "Журнал города"), None)
        check(frame is not None, "no window named Журнал города on the bus")

        press("ctrl+y")
        redone = ROWS[:3] + ["03.01.2027 20:06:15, Сброс"] + ROWS[4:]
        wait_until("the redone row", lambda: rows(listed) == redone, seen=lambda: rows(listed))
        press("ctrl+z")
        press("ctrl+z")
        undone = ROWS[:2] + ["03.01.2027 20:03:45, Библиотека, Магия, отменено"] + ROWS[3:]
        wait_until("the undone rows", lambda: rows(listed) == undone, seen=lambda: rows(listed))
        check(journal_list(application) is not None, "the journal's list went from the bus")
    finally:
        stop(process)
    return report()


if __name__ == "__main__":
    sys.exit(main())
