"""Plays notes on General MIDI instruments: writes a MIDI file and has fluidsynth render it."""

import os
import struct
import subprocess
import tempfile
from enum import IntEnum
from pathlib import Path
from typing import NamedTuple

from sound import RATE, deinterleave

SOUND_FONT = os.environ.get("QUORVEL_SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")
TICKS_PER_SECOND = 1000
RELEASE_SECONDS = 4

NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
SUSTAIN_PEDAL = 64
END_OF_TRACK = (0xFF, 0x2F, 0)


class Instrument(IntEnum):
    """General MIDI program numbers."""

    PIANO = 0
    ELECTRIC_PIANO = 4
    CELESTA = 8
    MUSIC_BOX = 10
    VIBRAPHONE = 11
    MARIMBA = 12
    UPRIGHT_BASS = 32
    HARP = 46
    STRINGS = 49
    WARM_PAD = 89


class Note(NamedTuple):
    """One key press; times are in seconds."""

    start: float
    end: float
    key: int
    velocity: int


def _variable_length(number):
    data = [number & 0x7F]
    while number := number >> 7:
        data.insert(0, number & 0x7F | 0x80)
    return bytes(data)


def _midi_file(instrument, notes, pedal):
    events = [(0, (PROGRAM, instrument))]
    for note in notes:
        events += [(note.start, (NOTE_ON, note.key, note.velocity)), (note.end, (NOTE_OFF, note.key, 0))]
    for down, up in pedal:
        events += [(down, (CONTROL, SUSTAIN_PEDAL, 127)), (up, (CONTROL, SUSTAIN_PEDAL, 0))]
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + RELEASE_SECONDS, END_OF_TRACK))

    track, now = b"", 0
    for seconds, message in events:
        tick = round(seconds * TICKS_PER_SECOND)
        track += _variable_length(tick - now) + bytes(message)
        now = tick
    ticks_per_beat = TICKS_PER_SECOND // 2  # A file that names no tempo plays two beats a second.
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, ticks_per_beat, b"MTrk", len(track)) + track


def play(instrument, notes, pedal=()):
    """The dry left and right channels of a performance. `pedal` holds (down, up) times."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "take.mid"), Path(folder, "take.raw")
        midi.write_bytes(_midi_file(instrument, notes, pedal))
        options = f"-niq -R 0 -C 0 -g 0.5 -r {RATE} -T raw -O float -o synth.dynamic-sample-loading=1".split()
        subprocess.run(["fluidsynth", *options, "-F", raw, SOUND_FONT, midi], check=True)
        return deinterleave(raw.read_bytes(), 2)
