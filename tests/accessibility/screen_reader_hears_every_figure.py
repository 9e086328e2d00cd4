#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the program as a screen reader does, over the real accessibility bus.

Starts the program with Qt's accessibility bridge on, listens to its events,
finds each object by its role as the bus has it (whose name the library
spells one way or another by version),
presses "+" and builds one building through the bus and the keyboard, and
after each step compares what the bus shows with what a player sees. On a
mismatch it prints the tree it saw. Run it inside a desktop with an X server
and the accessibility bus (tests/desktop/start-desktop). SPOKEN_NAME is the
build's file of the name the main window is read by.
    screen_reader_hears_every_figure.py PROGRAM SPOKEN_NAME
"""

import sys

from bus import (Atspi, check, failures, find_application, press, pump, relations, report, start_program, stop, wait_for,
                 walk)

FIGURE_CAPTIONS = {
    "villages": "Количество деревень",
    "green": "Зелёная производительность",
    "grey": "Серая производительность",
    "riots": "Беспорядки II-ого рода (%)",
}
BRANCHES = ["Диктатура", "Республика", "Магия", "Варвары", "Религия", "Торговля", "Технократия"]

# What a player sees after each step: each figure's text, each gauge's value.
# One "+" gives a village and 5 green; "Каторга " (Dictatorship, third entry)
# adds 2 to Dictatorship, 5 grey and a village bonus of 2. Undo takes the
# build back, redo does it again.
EXPECTED = {
    "start": {"villages": "0", "green": "0", "grey": "0", "riots": "0", "gauges": [0] * 7},
    "after +": {"villages": "1", "green": "5", "grey": "0", "riots": "0", "gauges": [0] * 7},
    "after one build": {"villages": "1", "green": "7", "grey": "5", "riots": "0",
                        "gauges": [2, 0, 0, 0, 0, 0, 0]},
}
EXPECTED["after undo"] = EXPECTED["after +"]
EXPECTED["after redo"] = EXPECTED["after one build"]
# The figures whose change each step must announce, by caption.
ANNOUNCED = {"after +": ["villages", "green"], "after one build": ["green", "grey"],
             "after undo": ["green", "grey"], "after redo": ["green", "grey"]}
# What a screen reader is told to speak at once after each step, in the way
# the program's Qt tells it: an announcement from Qt 6.8 on, a notification
# shown before it; once either way.
NOTIFIED = {
    "after +": "Количество деревень 1, Зелёная производительность 5",
    "after one build": "Каторга, Диктатура. Диктатура 20 процентов, Зелёная производительность 7, "
                       "Серая производительность 5",
    "after undo": "Отменено. Каторга, Диктатура. Диктатура 0 процентов, Зелёная производительность 5, "
                  "Серая производительность 0",
    "after redo": "Возвращено. Каторга, Диктатура. Диктатура 20 процентов, Зелёная производительность 7, "
                  "Серая производительность 5",
}

events = []  # since the last step
all_events = []


def describe(node, depth=0):
    line = f"{'  ' * depth}[{node.get_role_name()}] {node.get_name()!r}"
    for target in relations(node, Atspi.RelationType.LABELLED_BY):
        line += f" labelled-by {target.get_name()!r}"
    if node.get_description():
        line += f" description {node.get_description()!r}"
    if "Value" in node.get_interfaces():
        line += f" value {node.get_current_value():g}"
    lines = [line]
    for index in range(node.get_child_count()):
        lines += describe(node.get_child_at_index(index), depth + 1)
    return lines


def by(root, role, name):
    return next((n for n in walk(root) if n.get_role() == role and n.get_name() == name), None)


def click(root, name):
    button = by(root, Atspi.Role.PUSH_BUTTON, name)
    check(button is not None, f"no button {name!r}")
    button.do_action(0)


def read_figures(window):
    """Each figure: the label that its caption's label-for relation points to."""
    figures = {}
    for figure, caption_text in FIGURE_CAPTIONS.items():
        caption = by(window, Atspi.Role.LABEL, caption_text)
        targets = relations(caption, Atspi.RelationType.LABEL_FOR) if caption else []
        check(len(targets) == 1, f"{caption_text!r} labels {len(targets)} objects, not one")
        if targets:
            label = targets[0]
            back = [t.get_name() for t in relations(label, Atspi.RelationType.LABELLED_BY)]
            check(back == [caption_text], f"the {figure} figure is labelled by {back}, not its caption")
            figures[figure] = label.get_name()
    gauges = []
    for branch in BRANCHES:
        gauge = by(window, Atspi.Role.PROGRESS_BAR, branch)
        check(gauge is not None, f"no progress bar named {branch!r}")
        if gauge is None:
            continue
        labels = [t.get_name() for t in relations(gauge, Atspi.RelationType.LABELLED_BY)]
        check(labels == [branch], f"gauge {branch!r} is labelled by {labels}")
        check(gauge.get_minimum_value() == 0 and gauge.get_maximum_value() == 10,
              f"gauge {branch!r} runs from {gauge.get_minimum_value()} to {gauge.get_maximum_value()}")
        gauges.append(round(gauge.get_current_value()))
    figures["gauges"] = gauges
    return figures


def compare(step, window):
    pump(0.5)
    seen = read_figures(window)
    check(seen == EXPECTED[step], f"{step}: the bus shows {seen}, a player sees {EXPECTED[step]}")
    for figure in ANNOUNCED.get(step, []):
        value = EXPECTED[step][figure]
        heard = [e for e in events if e[0] == "object:property-change:accessible-name" and e[1] == Atspi.Role.LABEL
                 and e[2] == value]
        check(heard, f"{step}: no name-change event carried the {figure} figure {value!r}")
    if step in NOTIFIED:
        told = [e[3] for e in events if e[0] == "object:announcement"]
        told += [e[2] for e in events if e[0] == "object:state-changed:showing" and e[1] == Atspi.Role.NOTIFICATION]
        check(told.count(NOTIFIED[step]) == 1,
              f"{step}: {NOTIFIED[step]!r} was told {told.count(NOTIFIED[step])} times, not once, as an "
              f"announcement or a notification shown; told: {told}")
    # The notification says each gauge with its branch; a progress bar's own
    # change would make a screen reader say its percent again.
    gauges = [e for e in events if e[0] == "object:value-changed" and e[1] == Atspi.Role.PROGRESS_BAR]
    check(not gauges, f"{step}: {len(gauges)} gauges sent their value change")
    events.clear()


def main():
    program = sys.argv[1]
    with open(sys.argv[2], encoding="utf-8") as name:
        spoken_name = name.read().strip()
    def heard(event):
        # Qt 6.4 sends a label's new name as the label itself; a reader asks it.
        # An announcement carries its words.
        words = event.any_data if event.type == "object:announcement" else None
        seen = (event.type, event.source.get_role(), event.source.get_name(), words)
        events.append(seen)
        all_events.append(seen)

    listener = Atspi.EventListener.new(heard)
    for kind in ("object:property-change", "object:value-changed", "object:state-changed:showing",
                 "object:announcement"):
        listener.register(kind)

    process = start_program(program)
    application = None
    try:
        application = wait_for("the program", lambda: find_application(process.pid))
        window = wait_for("the main window", lambda: application.get_child_at_index(0))
        check(window.get_role() == Atspi.Role.FRAME, f"the main window is a {window.get_role_name()}, not a frame")
        check(window.get_name() == spoken_name, f"main window named {window.get_name()!r}, not {spoken_name!r}")
        for name, meaning in (("Убрать деревню", "-"), ("Добавить деревню", "+")):
            check(by(window, Atspi.Role.PUSH_BUTTON, name) is not None, f"{meaning!r} is not named {name!r}")
        check(not [n for n in walk(window) if n.get_role() in (Atspi.Role.FRAME, Atspi.Role.FILLER) and n != window],
              "a control inside the main window is announced as a frame or filler")
        compare("start", window)

        click(window, "Добавить деревню")
        compare("after +", window)

        click(window, "Диктатура")
        dialog = wait_for("the Dictatorship dialog",
                          lambda: by(application, Atspi.Role.DIALOG, "Построить здание Диктатуры"))
        combo = next((n for n in walk(dialog) if n.get_role() == Atspi.Role.COMBO_BOX), None)
        check(combo is not None, "the dialog has no list")
        labels = [t.get_name() for t in relations(combo, Atspi.RelationType.LABELLED_BY)] if combo else []
        check(labels == ["Здание"], f"the list is labelled by {labels}, not by what it is for")
        check(combo is None or combo.get_description() == "", "the list repeats the dialog's caption")
        wait_for("the list with the keyboard focus", lambda: combo.get_state_set().contains(Atspi.StateType.FOCUSED))
        for _ in range(3):
            press("Down")
        wait_for("the third building in the list", lambda: combo.get_name() == "Каторга ")
        click(dialog, "Построить")
        compare("after one build", window)

        # From the dialog, where the focus still is.
        press("ctrl+z")
        compare("after undo", window)
        press("ctrl+y")
        compare("after redo", window)

        # Orca 43 fails on the description change that Qt 6.4 sends.
        descriptions = [e for e in all_events if e[0] == "object:property-change:accessible-description"]
        check(not descriptions, f"{len(descriptions)} description changes were sent")
    except TimeoutError as error:
        failures.append(str(error))
    finally:
        try:
            tree = describe(application) if application is not None else []
        finally:
            stop(process)

    print("\n".join(tree))
    return report()

if __name__ == "__main__":
    sys.exit(main())
