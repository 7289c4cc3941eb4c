#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the installed Orca unchanged, with every line it speaks also written,
one flushed line at a time, to a file. Orca's own debug file is block-buffered
and mixes everything else in; its "speech" log is the line per utterance that
its regression tests read, so a handler on that log sees exactly what is sent
to the speech server, in order, as it happens.

Usage: orca-speech-log.py LOGFILE [orca options...]
Each line: seconds since start, then Orca's "SPEECH OUTPUT: '...'" line, with
"(interrupts)" when the utterance cuts the one before it."""
import logging
import runpy
import sys
import time

log_path = sys.argv[1]
sys.argv = ["orca"] + sys.argv[2:]
start = time.monotonic()


class Flushed(logging.Handler):
    def __init__(self, path):
        super().__init__()
        self.out = open(path, "a", buffering=1, encoding="utf-8")

    def emit(self, record):
        self.out.write(f"{time.monotonic() - start:8.3f} {record.getMessage()}\n")


speech_log = logging.getLogger("speech")
speech_log.setLevel(logging.INFO)
speech_log.addHandler(Flushed(log_path))

# Whether an utterance interrupts the one being spoken is decided per call and
# not logged by Orca: note it on the line of the utterance that interrupts.
from orca import speech  # noqa: E402

_speak = speech.speak


def speak(content, acss=None, interrupt=True):
    if interrupt and content:
        speech_log.info("(interrupts)")
    return _speak(content, acss, interrupt)


speech.speak = speak
runpy.run_path("/usr/bin/orca", run_name="__main__")
