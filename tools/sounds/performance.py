"""Reads a score and performs it: phrasing, touch and pedal, then the balance and the hall.

A score is a table with one bar to a line, the harmony on the left and the tune on the right:

    A2 E3 G3 D4 / A2 E3 G3 C#4 | E5:1.5 F#5:.5 E5 -

A chord is spelled from the bass up, and "/" divides the bar evenly among chords. A note of the tune
lasts one beat unless ":" gives its length; "-" is a rest.
"""

import math
import random
from collections import defaultdict
from dataclasses import dataclass
from typing import NamedTuple

from sampler import Instrument, Note, play
from sound import Sound, gain, midi_key, sox

PHRASE_BARS = 4
LEAD_IN = 0.1  # Seconds before the first beat, so that a note may come early.
TIMING_SPREAD = 0.007
VELOCITY_SPREAD = 2.0
PHRASE_SWELL = 8  # Velocity gained toward the middle of a phrase.
ROLL_BEATS = 0.03  # Between the notes of a spread chord.
PEDAL_UP, PEDAL_DOWN = 0.03, 0.14  # Seconds after a change of harmony, so that chords join without blurring.
PEDALLED = (Instrument.PIANO, Instrument.CELESTA, Instrument.MUSIC_BOX, Instrument.HARP)

BALANCE_WINDOW = 3
# The sampled piano stays bright however softly it is played, so filters stand in for the felt.
LEAD_TONE = "lowpass -1 2600"
BACKING_TONE = "lowpass -1 1300"
HALL = "reverb -w 82 55 100 100 24 highpass 160 lowpass 4800"
MIX_TONE = "pad 0 5 highpass 38 equalizer 260 1q -2"
SOFTEN_PEAKS = "compand 0.003,0.2 4:-90,-90,-31,-31,-11,-21 0 -90 0.004"


class Span(NamedTuple):
    """Keys that sound together, timed in beats."""

    start: float
    end: float
    keys: list


class Passage:
    """Some bars of a score, and the parts that play them. `lift` is added to every velocity."""

    def __init__(self, bars, *parts, lift=0):
        self.bars = [line.split("|") for line in bars.splitlines() if line.strip()]
        self.parts = parts
        self.lift = lift

    def chords(self, metre):
        for bar, (harmony, _) in enumerate(self.bars):
            chords = harmony.split("/")
            length = metre / len(chords)
            for i, chord in enumerate(chords):
                start = bar * metre + i * length
                yield Span(start, start + length, [midi_key(note) for note in chord.split()])

    def tune(self, metre):
        beat = 0
        for bar, (_, tune) in enumerate(self.bars, 1):
            for token in tune.split():
                note, _, length = token.partition(":")
                start, beat = beat, beat + float(length or 1)
                if note != "-":
                    yield Span(start, beat, [midi_key(note)])
            if beat != bar * metre:
                raise ValueError(f"the bar '{tune.strip()}' does not have {metre} beats")


@dataclass
class Part:
    """What one instrument does in a passage. `strokes` yields (start, end, key, accent), timed in beats."""

    instrument: Instrument
    velocity: int
    octave: int = 0


class Tune(Part):
    """Plays the tune, leaning on its high and its long notes."""

    def strokes(self, passage, metre):
        tune = list(passage.tune(metre))
        middle = sum(span.keys[0] for span in tune) / len(tune)
        for start, end, (key,) in tune:
            yield start, end - 0.06, key, 0.5 * (key - middle) + 3 * (min(end - start, 2) - 1)


@dataclass
class Figure(Part):
    """Breaks each chord into a pattern whose even steps fill a bar.

    A step lists the chord notes to strike, 1 being the bass; "-" lets the step before ring on.
    """

    pattern: str = "1"

    def strokes(self, passage, metre):
        steps = self.pattern.split()
        length = metre / len(steps)
        for chord in passage.chords(metre):
            played = steps[: round((chord.end - chord.start) / length)]
            struck = [i for i, step in enumerate(played) if step != "-"]
            for i, following in zip(struck, struck[1:] + [len(played)]):
                start, end = chord.start + i * length, chord.start + following * length
                accent = 4 if i == 0 else 0 if start % 1 == 0 else -3
                for order, digit in enumerate(played[i]):
                    yield start + order * ROLL_BEATS, end - 0.08, chord.keys[int(digit) - 1], accent


class Pad(Part):
    """Holds the notes above the bass, tying those that neighbouring chords share."""

    def strokes(self, passage, metre):
        held = {}
        for chord in passage.chords(metre):
            for key in sorted(held.keys() - set(chord.keys[1:])):
                yield held.pop(key), chord.start + 0.1, key, 0
            for key in chord.keys[1:]:
                held.setdefault(key, chord.start)
        for key, start in held.items():
            yield start, len(passage.bars) * metre - 0.06, key, 0


@dataclass
class Piece:
    """A loop of music. Calling it gives the left and right channels."""

    tempo: float
    metre: int
    lead: dict  # For each instrument that plays the tune, its level at its loudest, in decibels.
    backing: dict  # The same for those that accompany.
    passages: list
    rubato: float = 0.05  # The share by which the tempo gives way at the ends of a phrase.
    reverb: float = 1.0

    def _phrase_progress(self, beat):
        return beat / (PHRASE_BARS * self.metre) % 1

    def _seconds(self, beat):
        sway = PHRASE_BARS * self.metre / math.tau * math.sin(math.tau * self._phrase_progress(beat))
        return LEAD_IN + (beat + self.rubato * sway) * 60 / self.tempo

    def _note(self, start, end, key, velocity):
        swell = PHRASE_SWELL * (math.sin(math.pi * self._phrase_progress(start)) - 0.5)
        touch = round(velocity + swell + random.gauss(0, VELOCITY_SPREAD))
        return Note(self._seconds(start) + random.gauss(0, TIMING_SPREAD), self._seconds(end), key, touch)

    def _perform(self):
        """The notes by (instrument, whether it leads), the pedalling, and the length of the loop in seconds."""
        notes = defaultdict(list)
        pedal = []
        beat = 0
        for passage in self.passages:
            for part in passage.parts:
                notes[part.instrument, isinstance(part, Tune)] += [
                    self._note(beat + start, beat + end, key + 12 * part.octave, part.velocity + passage.lift + accent)
                    for start, end, key, accent in part.strokes(passage, self.metre)
                ]
            pedal += [
                (self._seconds(beat + chord.start) + PEDAL_DOWN, self._seconds(beat + chord.end) + PEDAL_UP)
                for chord in passage.chords(self.metre)
            ]
            beat += len(passage.bars) * self.metre
        return notes, pedal, self._seconds(beat) - LEAD_IN

    def __call__(self):
        takes, pedal, length = self._perform()
        mix = [Sound(), Sound()]
        for (instrument, leads), notes in takes.items():
            balance, tone = (self.lead, LEAD_TONE) if leads else (self.backing, BACKING_TONE)
            stem = sox(play(instrument, notes, pedal if instrument in PEDALLED else ()), tone)
            level = gain(balance[instrument]) / math.hypot(*(channel.loudest(BALANCE_WINDOW) for channel in stem))
            mix = [mixed + channel * level for mixed, channel in zip(mix, stem)]
        mix = sox(mix, f"{MIX_TONE} {SOFTEN_PEAKS}")
        return [(dry + wet * self.reverb).wrapped(length) for dry, wet in zip(mix, sox(mix, HALL))]
