# SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""A speech server that makes no sound: it speaks the protocol of Speech
Dispatcher (SSIP) on a socket of its own and writes down every text a screen
reader sends it to be spoken, in order, as a player would hear it. Orca,
given its address in SPEECHD_ADDRESS, talks to it as to the real one, so
what it records is what Orca decided to say, whatever Orca's version."""

import html
import os
import re
import socket
import threading

MARKUP = re.compile(r"<[^>]*>")


class SpeechServer:
    def __init__(self, path):
        self.path = path
        self.spoken = []
        self.clients = 0
        self._lock = threading.Lock()
        self._message = 0
        self._socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._socket.bind(path)
        self._socket.listen()
        threading.Thread(target=self._accept, daemon=True).start()

    @property
    def address(self):
        return f"unix_socket:{self.path}"

    def said(self):
        with self._lock:
            return list(self.spoken)

    def close(self):
        self._socket.close()
        os.unlink(self.path)

    def _accept(self):
        while True:
            try:
                connection, _ = self._socket.accept()
            except OSError:
                return
            with self._lock:
                self.clients += 1
            threading.Thread(target=self._serve, args=(connection,), daemon=True).start()

    def _serve(self, connection):
        lines = connection.makefile("r", encoding="utf-8", newline="\r\n")

        def reply(*answer):
            connection.sendall("".join(f"{line}\r\n" for line in answer).encode("utf-8"))

        try:
            for line in lines:
                command = line.rstrip("\r\n").split(" ")
                verb = command[0].upper()
                if verb == "SPEAK":
                    reply("230 OK RECEIVING DATA")
                    text = []
                    for data in lines:
                        data = data.rstrip("\r\n")
                        if data == ".":
                            break
                        text.append(data[1:] if data.startswith("..") else data)
                    self._speak(" ".join(text), reply)
                elif verb in ("CHAR", "KEY", "SOUND_ICON"):
                    self._queued(reply)
                elif verb == "LIST":
                    what = command[1].upper() if len(command) > 1 else ""
                    if what == "OUTPUT_MODULES":
                        reply("250-dummy", "250 OK MODULE LIST SENT")
                    elif what == "SYNTHESIS_VOICES":
                        reply("249-silent\tru\tnone", "249 OK VOICE LIST SENT")
                    else:
                        reply("249-MALE1", "249 OK VOICE LIST SENT")
                elif verb == "HISTORY":
                    reply("245-1", "245 OK CLIENT ID SENT")
                elif verb == "GET":
                    reply("251-50", "251 OK GET RETURNED")
                elif verb == "BLOCK":
                    reply("260 OK INSIDE BLOCK" if command[1:2] == ["BEGIN"] else "261 OK OUTSIDE BLOCK")
                elif verb in ("CANCEL", "STOP"):
                    reply("210 OK STOPPED")
                elif verb == "QUIT":
                    reply("231 HAPPY HACKING")
                    break
                else:
                    reply("200 OK")
        except OSError:
            pass
        finally:
            connection.close()

    def _speak(self, text, reply):
        # A screen reader may mark its text up (SSML); a player hears the words.
        words = " ".join(html.unescape(MARKUP.sub(" ", text)).split())
        with self._lock:
            self.spoken.append(words)
        self._queued(reply)

    def _queued(self, reply):
        with self._lock:
            self._message += 1
            message = self._message
        reply(f"225-{message}", "225 OK MESSAGE QUEUED")
