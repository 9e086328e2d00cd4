#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""GTK's file chooser, which a GNOME or XFCE player has in place of Qt's once
Debian's qt6-gtk-platformtheme is installed, speaks Russian as the rest of
the program does, on an English desktop (en_US.UTF-8): its places, its
columns and its buttons, as the bus shows them to the player's screen
reader. Run it inside a desktop with an X server and the accessibility bus
(tests/desktop/start-desktop).
    gtk_file_chooser_speaks_russian.py PROGRAM
"""

import os
import sys

from bus import Atspi, check, find_application, poll, press, report, start_program, stop, wait_for, walk

# GTK's words, and the two of Qt's that it is given for its buttons.
RUSSIAN = {"Недавние", "Домашняя папка", "Имя", "Размер", "Изменён", "Отмена", "Открыть"}
ENGLISH = {"Recent", "Home", "Name", "Size", "Modified", "Cancel", "Open"}


def chooser_words(pid):
    """The names the file chooser shows, once its columns are on the bus."""
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is None or application.get_process_id() != pid:
            continue
        names = {node.get_name() for node in walk(application) if node.get_name()}
        roles = {node.get_role() for node in walk(application)}
        if Atspi.Role.TABLE_COLUMN_HEADER in roles:
            return names
    return None


def main(program):
    environment = {key: value for key, value in os.environ.items() if key not in ("LC_ALL", "LC_MESSAGES", "LANGUAGE")}
    environment.update(LANG="en_US.UTF-8", QT_QPA_PLATFORMTHEME="gtk3")
    process = start_program(program, environment)
    try:
        wait_for("the program on the bus", lambda: find_application(process.pid), 30)
        # As a player presses Ctrl+O again when the window was not yet
        # active for the first, slow to start under the sanitizers.
        words = None
        for _ in range(10):
            press("ctrl+o")
            words = poll(lambda: chooser_words(process.pid), 3)
            if words:
                break
        if not words:
            raise TimeoutError("GTK's file chooser never came on the bus after ten presses of Ctrl+O")
        check(RUSSIAN <= words, f"missing {sorted(RUSSIAN - words)}")
        check(not ENGLISH & words, f"in English {sorted(ENGLISH & words)}")
    except TimeoutError as error:
        check(False, str(error))
    finally:
        stop(process)
    return report()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
