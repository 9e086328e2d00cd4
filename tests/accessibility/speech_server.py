# SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""A real Speech Dispatcher that makes no sound: the system's own server, on
a socket of its own, with the system's symbol dictionaries and punctuation
rules, whose only voice is a module that writes down each text it is given
to say, one line an utterance. Orca, given its address in SPEECHD_ADDRESS,
talks to it as to the player's, so what is written down is what a
synthesizer would be asked to say: Orca's words after the server has
turned its symbols into words at the punctuation level Orca asked for."""

import os
import subprocess
import time

# The dictionaries the system's server loads, in its order.
SYMBOL_FILES = ["gender-neutral.dic", "font-variants.dic", "symbols.dic", "emojis.dic", "orca.dic",
                "orca-chars.dic"]

SERVER_CONF = """AddModule "recorder" "sd_generic" "recorder.conf"
DefaultModule recorder
LanguageDefaultModule "ru" "recorder"
DefaultLanguage "ru"
# The null device: the recorder plays nothing, but the server opens one.
AudioOutputMethod "alsa"
AudioALSADevice "null"
SymbolsPreproc "char"
""" + "".join(f'SymbolsPreprocFile "{name}"\n' for name in SYMBOL_FILES)

# A synthesizer receives a message whole; the generic module would cut it
# at sentence ends unless told of a delimiter no message holds.
RECORDER_CONF = """GenericExecuteSynth "printf '%s\\\\n' \\'$DATA\\' >> {heard}"
GenericDelimiters "`"
GenericMaxChunkLength 100000
GenericLanguage "ru" "ru" "utf-8"
AddVoice "ru" "MALE1" "ru"
DefaultVoice "ru"
GenericPunctNone ""
GenericPunctSome ""
GenericPunctMost ""
GenericPunctAll ""
"""


class SpeechServer:
    def __init__(self, work):
        conf = os.path.join(work, "speechd")
        os.makedirs(os.path.join(conf, "modules"))
        self.path = os.path.join(conf, "speech.sock")
        self.heard = os.path.join(conf, "heard")
        with open(os.path.join(conf, "speechd.conf"), "w", encoding="utf-8") as out:
            out.write(SERVER_CONF)
        with open(os.path.join(conf, "modules", "recorder.conf"), "w", encoding="utf-8") as out:
            out.write(RECORDER_CONF.format(heard=self.heard))
        open(self.heard, "w", encoding="utf-8").close()
        # In the test's own process group, so that it goes with the test
        # however the test ends.
        self._server = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", conf,
             "--communication-method", "unix_socket", "--socket-path", self.path, "--log-dir", conf,
             # Its own, beside the player's server or another test's.
             "--pid-file", os.path.join(conf, "speech-dispatcher.pid")],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 30
        while not os.path.exists(self.path):
            if self._server.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError(f"Speech Dispatcher did not start; see {conf}")
            time.sleep(0.05)

    @property
    def address(self):
        return f"unix_socket:{self.path}"

    def said(self):
        """Each text a synthesizer was given, in order."""
        with open(self.heard, encoding="utf-8", errors="replace") as heard:
            lines = heard.read().split("\n")
        # The last line may still be being written.
        return [" ".join(line.split()) for line in lines[:-1]]

    def close(self):
        """Ends the server by its own process; it ends its module."""
        if self._server.poll() is None:
            self._server.terminate()
            try:
                self._server.wait(5)
            except subprocess.TimeoutExpired:
                self._server.kill()
                self._server.wait()
