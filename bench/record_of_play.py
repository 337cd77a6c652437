#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Clairdeck developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a record of play (docs/file-formats.md) of SPREADS spreads into FOLDER/played.cdk, as the
# program keeps it: a dozen players taking turns, sessions of 20 to 180 spreads one after another,
# a spread every 4 seconds, about two sessions in five saved (the record's save lines only: the
# saved files are not written). The same arguments give the same file.
#   bench/record_of_play.py FOLDER SPREADS
import datetime
import hashlib
import os
import random
import sys

PLAYERS = ["Anna", "Bo", "Kim Ødegård", "Lars", "Mette", "Jørgen", "Søren", "王秀英", "Ingrid",
           "Paul", "Zoë", "Wilhelmina Konstanze Ødegård-Fairweather von Hohenlohe-Langenburg"]


def stamp(ms):
    t = datetime.datetime(2027, 1, 4, tzinfo=datetime.timezone.utc) + datetime.timedelta(milliseconds=ms)
    return t.strftime("%Y-%m-%dT%H:%M:%S.") + f"{t.microsecond // 1000:03d}Z"


def main(folder, spreads):
    random.seed(20270104)
    os.makedirs(folder, exist_ok=True)
    previous = "0" * 64
    out = []

    def line(text):
        nonlocal previous
        previous = hashlib.sha256(f"{previous}\t{text}".encode()).hexdigest()
        out.append(f"{text}\t{previous}\r\n")

    line("clairdeck-record\t1")
    ms, written, session = 0, 0, 0
    while written < spreads:
        player = PLAYERS[session % len(PLAYERS)]
        began = stamp(ms)
        for number in range(1, min(random.randint(20, 180), spreads - written) + 1):
            ms += 4000
            cards = "".join(random.choice("01234") for _ in range(5))
            guesses = "".join(random.choice("01234") for _ in range(5))
            score = 20 * sum(c == g for c, g in zip(cards, guesses))
            line(f"spread\t{stamp(ms)}\t{began}\t{number}\t{player}\t{cards}\t{guesses}\t{score}")
            written += 1
        if random.random() < 0.4:
            ms += 5000
            name = hashlib.sha256(str(session).encode()).hexdigest()
            line(f"saved\t{stamp(ms)}\t{began}\t{player}\tSession {session}\t{name}")
        ms += 60000
        session += 1
    with open(os.path.join(folder, "played.cdk"), "w", encoding="utf-8", newline="") as f:
        f.writelines(out)


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]))
