"""Brings finished sounds to their level, cleans their ends and encodes them."""

import math
import subprocess
from pathlib import Path

from sound import RATE, RAW_FORMAT, SOX, Sound, frames, gain, interleave

AUDIO = Path(__file__).resolve().parents[2] / "content" / "audio"
CEILING = gain(-4.5)  # Encoding may add up to a decibel.
EFFECT_LEVEL = gain(-16.5)
EAR = "treble +6 1800"  # Bright sounds seem louder than they measure.
EFFECT_WINDOW = 0.1  # About as long as the ear takes to judge a short sound's loudness.
SILENCE = gain(-54)  # Relative to an effect's peak.
LOOP_START_SEARCH = 0.06
VORBIS_QUALITY = 4


def master_effect(sound):
    """A mono one-shot, as loud as every other, that starts and ends in silence."""
    sound = sound.through("pad 0 0.02 highpass 45 lowpass 11000")
    floor = sound.peak() * SILENCE
    audible = [i for i, sample in enumerate(sound.samples) if abs(sample) > floor]
    sound = Sound(sound.samples[audible[0] : audible[-1]])
    sound = sound.faded(0.0005, len(sound) / RATE / 5)
    sound *= min(EFFECT_LEVEL / sound.through(EAR).loudest(EFFECT_WINDOW), CEILING / sound.peak())
    # The encoder smears sound in both directions; this leaves it room at either end.
    return [sound.through("pad 0.012 0.04")]


def master_loop(channels, decibels):
    """A loop at that RMS level, turned to start where it is stillest, so that starting it makes no click."""
    rms = math.hypot(*(channel.rms() for channel in channels)) / math.sqrt(len(channels))
    level = min(gain(decibels) / rms, CEILING / max(channel.peak() for channel in channels))

    def motion(frame):
        return sum(abs(channel.samples[frame - 1]) + abs(channel.samples[frame]) for channel in channels)

    start = min(range(frames(LOOP_START_SEARCH)), key=motion)
    return [Sound(channel.samples[start:] + channel.samples[:start]) * level for channel in channels]


def encode(channels, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    source = [*RAW_FORMAT, "-c", str(len(channels)), "-"]
    target = ["-C", str(VORBIS_QUALITY), "--comment", "", path]
    subprocess.run([*SOX, *source, *target], input=interleave(channels), check=True)
