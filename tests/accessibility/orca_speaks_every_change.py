#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a blind player hears: Orca itself, driven by the keyboard, on a
Russian desktop (ru_RU.UTF-8, which scripts/setup --test generates).

Starts a real Speech Dispatcher of its own that makes no sound
(speech_server.py), Orca beside any other the user runs, with preferences
of its own and that server as its speech, then the program, and walks a
player's journey with the keyboard alone: undo and redo with nothing to do,
to "+" and press it twice, open the Dictatorship dialog, pick "Каторга "
with the arrow keys, build it twice quickly, undo, build in bursts faster
than Orca can speak and with Enter held, the program's menu (Home and End
too) and the list's edit menu from the keyboard, close the dialog, reset
twice, a refused "-", a build that raises the riots, then the city saved
and opened again by a typed name that Qt's completer offers, and Tab after
it, and last its journal, with an undo and a redo made in it. After each step it compares what the synthesizer was given with the
phrases a player must hear, each once in one utterance and in words (no
bracket, colon or sign read out), and fails with all that was said.
Orca's speech is on, as a player's, so it says all that it would say
aloud. Run it inside a desktop with an X server and the accessibility bus
(tests/desktop/start-desktop), alone there. SPOKEN_NAME is the build's
file of the name the main window is read by, SUFFIX that of city files.
    orca_speaks_every_change.py PROGRAM SPOKEN_NAME SUFFIX WORK_DIR
"""

import gettext
import os
import re
import shutil
import subprocess
import sys
import time

from bus import (Atspi, check, failures, find_application, hold, press, pump, relations, report, start_program, stop,
                 wait_for, wait_until, walk)
from speech_server import SpeechServer

# Orca beside any the player runs, never in its place.
ORCA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca-alongside")
QUICK = "build twice quickly"

# A Russian desktop, as the player's. Orca says a role in the words of its own
# catalogue or of the accessibility library's, whichever has it, for the
# library's English name of the role; both are asked here rather than
# written down, since they change between versions ("push button", later
# "button").
LANGUAGE = "ru"
LOCALE = "ru_RU.UTF-8"
CATALOGUES = [gettext.translation(domain, languages=[LANGUAGE], fallback=True) for domain in ("orca", "at-spi2-core")]


def said(english):
    """What Orca says for its English words, in the desktop's language."""
    for catalogue in CATALOGUES:
        if catalogue.gettext(english) != english:
            return catalogue.gettext(english)
    return english


def percent(value):
    """Orca's own words for a progress bar at that value."""
    for catalogue in CATALOGUES:
        words = catalogue.ngettext("%d percent.", "%d percent.", value)
        if words != "%d percent.":
            return words % value
    return f"{value} percent."


PUSH_BUTTON = Atspi.role_get_name(Atspi.Role.PUSH_BUTTON)
BUTTON = said(PUSH_BUTTON)
NOTICE = said("notification")
DIALOG = said("dialog")
EDITABLE_LIST = said("editable combo box")
GRAYED = said("grayed")

class QtWords(str):
    """Words of Qt's own dialog, whose signs are Qt's."""


class CutShort(str):
    """Words the next key may cut off before they reach the synthesizer:
    said once or not at all."""


# Each step: what the player does, the phrases Orca must say (each once; a
# phrase of parts is said in one utterance, in the order of Orca's version),
# and what it must not say. Every change is said as the program's Qt tells
# it: as a notification (Orca says the role before the words) or, from Qt
# 6.8 on, as an announcement (the words alone). A phrase is compared by its
# words: the punctuation a synthesizer is still given only paces its voice.
def nothing_to_do(window_name):
    return [
        ("undo with nothing to undo", ["ctrl+z"], ["Нечего отменить"], []),
        ("redo with nothing to redo", ["ctrl+y"], ["Нечего вернуть"], []),
        # The window behind the menu is not read again as if it had closed.
        ("the menu with nothing in it to undo", ["shift+F10"], [f"Отменить {GRAYED}"], [window_name]),
        ("close it", ["Escape"], [], []),
    ]

TO_THE_BUILD = [
    ("to +", ["Tab"] * 8, [f"Добавить деревню {BUTTON}"], []),
    ("press + with Space", ["space"],
     ["Количество деревень 1, Зелёная производительность 5"], []),
    ("press + with Enter", ["Return"],
     ["Количество деревень 2, Зелёная производительность 10"], []),
    ("back to Диктатура", ["shift+Tab"] * 8, [f"Диктатура {BUTTON}"], []),
    ("open its dialog", ["space"],
     [f"Построить здание Диктатуры {DIALOG}", ("Здание", EDITABLE_LIST), "Выбери здание"], []),
    ("pick the first building", ["Down"], ["Тюрьма"], []),
    ("pick the second", ["Down"], ["Казарма"], []),
    ("pick the third", ["Down"], ["Каторга"], []),
    ("to Построить", ["Tab"], [f"Построить {BUTTON}"], []),
    # Orca cuts what it says at the next key, so the first build may never
    # reach the synthesizer, as a player hears it; the second always does.
    (QUICK, ["space", "space"],
     [CutShort("Каторга, Диктатура. Диктатура 20 процентов, Зелёная производительность 14, "
               "Серая производительность 5"),
      "Каторга, Диктатура. Диктатура 40 процентов, Зелёная производительность 18, Серая производительность 10"],
     [percent(20), percent(40)]),
    ("undo", ["ctrl+z"],
     ["Отменено. Каторга, Диктатура. Диктатура 20 процентов, Зелёная производительность 14, "
      "Серая производительность 5"], []),
]

# The program's menu from the keyboard, each entry read, the disabled one as
# such, and the list's own edit menu in the program's language.
MENUS = [
    ("open the menu with Shift+F10", ["shift+F10"], ["Отменить Каторга, Диктатура"], []),
    ("to a disabled entry", ["Down"], [f"Вернуть {GRAYED}"], []),
    ("Enter on it", ["Return"], ["Недоступно"], []),
    ("to the last entry with End", ["End"], ["Поверх всех окон"], []),
    ("to the first with Home", ["Home"], ["Отменить Каторга, Диктатура"], []),
    ("choose undo", ["Return"], ["Отменено. Каторга, Диктатура"], []),
    ("to the list", ["shift+Tab"], [("Здание", EDITABLE_LIST)], []),
    ("its edit menu with the Menu key", ["Menu"], ["Отменить действие"], []),
    ("close it", ["Escape"], [], []),
    ("open the list", ["alt+Down"], [], []),
    ("to the next building in it", ["Down"], ["Тайная полиция"], []),
    ("leave it as it was", ["Escape"], [], ["Тайная полиция"]),
    ("back to Построить", ["Tab"], [f"Построить {BUTTON}"], []),
]

# Then back in the main window.
BACK = [
    ("close the dialog", ["Tab", "space"], [f"Диктатура {BUTTON}"], []),
]

REFUSED = [
    ("to Сброс", ["Tab"] * 8, [f"Сброс {BUTTON}"], []),
    ("reset", ["space"], ["Сброс, Серая производительность 15"], []),
    ("reset again", ["space"], ["Город уже сброшен"], []),
    ("to +", ["shift+Tab"], [f"Добавить деревню {BUTTON}"], []),
    ("three villages", ["space", "space", "space"], ["Количество деревень 3"], []),
    ("a refused fourth", ["space"], ["Один город не может контролировать больше ТРЁХ деревень!"], [NOTICE]),
    ("close that refusal", ["Return"], [f"Добавить деревню {BUTTON}"], [NOTICE]),
    ("reset them", ["Tab", "space"], ["Сброс, Серая производительность"], []),
    ("to -", ["shift+Tab"] * 2, [f"Убрать деревню {BUTTON}"], []),
    ("a refused -", ["space"], ["А меньше уже некуда!"], [NOTICE]),
    ("close the refusal", ["Return"], [f"Убрать деревню {BUTTON}"], [NOTICE]),
]

# The riots, which a second branch raises: Dictatorship's score over ten,
# as the figure it is, in wholes and tenths or whole percents.
RIOTS_SAID = re.compile(r"Типография Республика Республика 10 процентов .*Беспорядки второго рода "
                        r"((\d+ )?(\d+|одна|две) цел(ая|ых) (\d|одна|две) десят(ая|ых) процента|\d+ процент(а|ов)?)$")
RIOTS = [
    ("to Республика", ["Tab"], [f"Республика {BUTTON}"], []),
    ("its dialog", ["space"], [f"Построить здание Республики {DIALOG}"], []),
    ("build Типография", ["Down", "Tab", "space"], [RIOTS_SAID], []),
    ("close it", ["Tab", "space"], [f"Республика {BUTTON}"], []),
]

# The city kept in a file and opened again by its name typed in Qt's
# dialog, Enter taken while Qt's completer offers the file: the window
# the player returns to must be read again, Tab heard.
CITY_NAME = "romashka"
# A file in the same folder that holds no city, refused when opened.
BROKEN_NAME = "broken"
FILES = [
    # Orca 48 may say the field alone, Orca 43 says the dialog's title first.
    ("save the city", ["ctrl+s"], [QtWords("Имя файла")], []),
    ("name it", list(CITY_NAME) + ["Return"], ["Город сохранён"], []),
    ("open a city", ["ctrl+o"], [QtWords("Имя файла")], []),
    ("type its name, offered by the completer", list(CITY_NAME), [], []),
    ("Enter on the offer", ["Return"], [f"Открыт город {CITY_NAME}"], []),
    ("Tab is heard", ["Tab"], [f"Добавить деревню {BUTTON}"], []),
    ("open a file that is no city", ["ctrl+o"], [QtWords("Имя файла")], []),
    ("its name and Enter", list(BROKEN_NAME) + ["Return"],
     [f"Город из файла {BROKEN_NAME}, в папке Documents не открыт"], []),
    ("close the refusal", ["Return"], [f"Добавить деревню {BUTTON}"], []),
]

# The city's journal, opened over the reopened city: a change made while it
# is the window the player is in is said once, by the change, and the
# journal's row that it marks is not read out again.
YEAR = time.strftime("%Y")
JOURNAL = [
    ("open the journal", ["ctrl+j"], ["Журнал города"], []),
    ("undo while in it", ["ctrl+z"], ["Отменено. Сброс"], ["отменено", YEAR]),
    ("redo while in it", ["ctrl+y"], ["Возвращено. Сброс"], ["отменено", YEAR]),
    ("close it", ["Escape"], [f"Добавить деревню {BUTTON}"], []),
]

# Signs a speech server reads out at Orca's default punctuation, by the
# words it puts in their place: none may be in what the program says.
SIGN_WORDS = ["левая круглая", "правая круглая", "двоеточие", "дефис", "собака", "точка", "процент,",
              "тире", "кавычка", "косая черта"]

class Heard:
    """The phrases Orca has sent to be spoken, taken as they come."""

    def __init__(self, server):
        self.server = server
        self.read = 0

    def text(self):
        return "\n".join(self.server.said())

    def new_phrases(self):
        phrases = self.server.said()
        new, self.read = phrases[self.read:], len(phrases)
        return new


def words(text):
    """The words of a text as a voice says them, without the punctuation that
    only paces it."""
    return " ".join(re.sub(r"[^\w\s]", " ", text).split())


def says(phrase, want):
    if isinstance(want, re.Pattern):
        return bool(want.search(words(phrase)))
    parts = want if isinstance(want, tuple) else (want,)
    return all(words(part) in words(phrase) for part in parts)


def heard_step(log, name, keys, expected, forbidden):
    # A player's pace, a third of a second a key; the quick builds come a
    # twentieth of a second apart, far within the ten seconds in which Orca
    # says a progress bar's change only once.
    for key in keys:
        press(key)
        time.sleep(0.05 if name == QUICK else 0.3)
    heard = []

    def all_said():
        heard.extend(log.new_phrases())
        awaited = [want for want in expected if not isinstance(want, CutShort)]
        return all(any(says(phrase, want) for phrase in heard) for want in awaited)

    wait_until(f"{name}: Orca saying {expected}", all_said, seen=lambda: heard)
    # Whatever else follows the step comes within a moment.
    time.sleep(1.0)
    heard.extend(log.new_phrases())
    for want in expected:
        saying = [phrase for phrase in heard if says(phrase, want)]
        if len(saying) != 1 and not (isinstance(want, CutShort) and not saying):
            failures.append(f"{name}: {want!r} said {len(saying)} times")
        for phrase in saying:
            for parts in want if isinstance(want, tuple) else [want] if isinstance(want, str) else []:
                if words(phrase).count(words(parts)) > 1:
                    failures.append(f"{name}: {parts!r} said twice in {phrase!r}")
            read_out = [sign for sign in SIGN_WORDS if sign in phrase]
            if read_out and not isinstance(want, QtWords):
                failures.append(f"{name}: {read_out} read out in {phrase!r}")
    for unwanted in forbidden:
        if any(unwanted in phrase for phrase in heard):
            failures.append(f"{name}: {unwanted!r} was said")
    print(f"== {name}")
    for phrase in heard:
        print(f"   {phrase}")


GREY = "Серая производительность"
GREY_SAID = re.compile(GREY + r" (\d+)")
# Return's key code in the X server's keymap, for a key held down.
RETURN_KEYCODE = 36

# Builds on "Построить" faster than Orca can say them: so many presses so far
# apart, then Enter held down, which the X server repeats 25 times a second.
BURSTS = [(9, 0.01), (17, 0.03), (60, 0.05)]
HELD_SECONDS = 3


def grey_shown(application):
    """The grey productivity the main window shows, as the bus has it."""
    for node in walk(application):
        if node.get_role() == Atspi.Role.LABEL and node.get_name() == GREY:
            return next((target.get_name() for target in relations(node, Atspi.RelationType.LABEL_FOR)), None)
    return None


def settled_grey(application):
    """The grey productivity once the program has handled every key sent: the
    same at two looks half a second apart."""

    def settled():
        before = grey_shown(application)
        pump(0.5)
        after = grey_shown(application)
        return after if before is not None and before == after else None

    return wait_for("the program handling every key", settled, seconds=30)


def heard_burst(log, application, name, build):
    """Every build is heard once, the last state is said last, and no state said
    is older than one said before it."""
    build()
    grey = settled_grey(application)
    heard = []

    def final_said():
        heard.extend(log.new_phrases())
        return any(f"{GREY} {grey}" in phrase for phrase in heard)

    # A burst of up to 60 builds takes Orca longer to say.
    wait_until(f"{name}: Orca saying grey {grey}", final_said, seconds=20, seen=lambda: heard)
    time.sleep(1.0)
    heard.extend(log.new_phrases())
    said = [phrase for phrase in heard if GREY_SAID.search(phrase)]
    greys = [int(match.group(1)) for phrase in said for match in [GREY_SAID.search(phrase)] if match]
    check(len(set(said)) == len(said), f"{name}: an utterance said twice")
    check(greys == sorted(set(greys)), f"{name}: a state said again or after a newer one: grey {greys}")
    check(bool(said) and f"{GREY} {grey}" in said[-1], f"{name}: the last state, grey {grey}, not said last")
    print(f"== {name}: grey {grey} said in {len(said)} utterances, greys {greys}")


def heard_bursts(log, application):
    for count, gap in BURSTS:
        def burst(count=count, gap=gap):
            for _ in range(count):
                press("space")
                time.sleep(gap)

        heard_burst(log, application, f"{count} builds {gap * 1000:.0f} ms apart", burst)
    heard_burst(log, application, f"Enter held {HELD_SECONDS} s", lambda: hold(RETURN_KEYCODE, HELD_SECONDS))


def main():
    program, suffix, work = sys.argv[1], sys.argv[3], sys.argv[4]
    with open(sys.argv[2], encoding="utf-8") as name:
        spoken_name = name.read().strip()
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, "prefs"))
    # The file dialog starts in the player's documents: here, the test's own.
    home = os.path.join(work, "home")
    os.makedirs(os.path.join(home, "Documents"))
    with open(os.path.join(home, "Documents", f"{BROKEN_NAME}.{suffix}"), "w", encoding="utf-8") as broken:
        broken.write("no city\n")
    server = SpeechServer(work)
    log = Heard(server)
    environment = dict(os.environ, LANGUAGE=LANGUAGE, LC_ALL=LOCALE, SPEECHD_ADDRESS=server.address)
    program_environment = dict(environment, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
    # The role words must be the desktop's own, not English left in place.
    for english, words in ((PUSH_BUTTON, BUTTON), ("notification", NOTICE), ("dialog", DIALOG),
                           ("editable combo box", EDITABLE_LIST), ("20 percent.", percent(20))):
        check(words != english, f"Orca has no {LANGUAGE} words for {english!r}")
    orca = application = None
    try:
        orca = subprocess.Popen(
            [ORCA, "--disable", "braille", "--disable", "braille-monitor",
             "--user-prefs", os.path.join(work, "prefs"), "--debug-file", os.path.join(work, "orca.log")],
            env=environment, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Orca is ready once it has said that it is.
        if wait_until("Orca's start", lambda: server.said(), seconds=60):
            application = start_program(program, program_environment)
            if wait_until("Orca saying the main window", lambda: spoken_name in log.text(),
                          seen=lambda: log.text()[-300:]):
                time.sleep(1.0)
                title = [phrase for phrase in log.new_phrases() if spoken_name in phrase]
                check(not [sign for sign in SIGN_WORDS if sign in " ".join(title)],
                      f"the window's name read out with its signs: {title}")
                for step in nothing_to_do(spoken_name) + TO_THE_BUILD:
                    heard_step(log, *step)
                heard_bursts(log, find_application(application.pid))
                for step in MENUS + BACK + RIOTS + REFUSED + FILES + JOURNAL:
                    heard_step(log, *step)
    finally:
        stop(application)
        stop(orca)
        server.close()

    return report()


if __name__ == "__main__":
    sys.exit(main())
