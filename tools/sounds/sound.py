"""A mono sound, the ways of shaping one, and the raw materials that recipes start from."""

import math
import random
import re
import subprocess
from array import array
from itertools import accumulate, zip_longest

RATE = 44100
RAW_FORMAT = ["-t", "f32", "-r", str(RATE)]
SOX = ["sox", "-R", "-D", "-V1"]  # Repeatable, undithered and quiet.
SOX_HEADROOM = 0.1  # sox clips at full scale, so sounds pass through it at this peak.


def frames(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def midi_key(note):
    """The key number of a note name such as "F#4" or "Bb2"; "C4" is 60."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    return "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental] + 12 * (int(octave) + 1)


def hertz(pitch):
    """The frequency of a note name; a number is a frequency already."""
    return 440 * 2 ** ((midi_key(pitch) - 69) / 12) if isinstance(pitch, str) else pitch


class Sound:
    """Samples at RATE. `a + b` mixes, `a * 0.5` scales, and every method returns a new sound."""

    def __init__(self, samples=()):
        self.samples = array("f", samples)

    def __len__(self):
        return len(self.samples)

    def __add__(self, other):
        return Sound(a + b for a, b in zip_longest(self.samples, other.samples, fillvalue=0))

    def __mul__(self, factor):
        return Sound(sample * factor for sample in self.samples)

    def peak(self):
        return max(map(abs, self.samples))

    def rms(self):
        return math.sqrt(sum(sample * sample for sample in self.samples) / len(self))

    def loudest(self, window):
        """The RMS level of the loudest stretch of `window` seconds."""
        size = frames(window)
        energy = [0] * size + list(accumulate(sample * sample for sample in self.samples))
        return math.sqrt(max(end - start for start, end in zip(energy, energy[size:])) / size)

    def normalized(self):
        return self * (1 / self.peak())

    def at(self, seconds):
        """Starts after a silence."""
        return Sound(array("f", [0]) * frames(seconds) + self.samples)

    def modulated(self, level):
        """Follows `level`, a function of the time in seconds."""
        return Sound(sample * level(i / RATE) for i, sample in enumerate(self.samples))

    def faded(self, attack, release):
        end = (len(self) - 1) / RATE
        return self.modulated(lambda t: _ease(t / attack) * _ease((end - t) / release))

    def struck(self, attack=0.002):
        """Starts at once and dies away over its length."""
        length = len(self) / RATE
        return self.modulated(lambda t: math.exp(-6 * t / length)).faded(attack, length / 5)

    def swelled(self, crest=0.5):
        """Rises until `crest`, a share of its length, and falls from there."""
        length = len(self) / RATE
        return self.faded(length * crest, length * (1 - crest))

    def wavering(self, rate, depth, phase=0.0):
        """Dips by `depth`, `rate` times a second."""
        return self.modulated(lambda t: 1 - depth * (0.5 + 0.5 * math.cos(math.tau * (rate * t + phase))))

    def wrapped(self, seconds):
        """A loop of that length: whatever rings on past the end is laid over the start."""
        size = frames(seconds)
        loop = Sound([0] * size)
        for start in range(0, len(self), size):
            loop += Sound(self.samples[start : start + size])
        return loop

    def through(self, effects):
        """Passes through a chain of sox effects."""
        return sox([self], effects)[0]

    def in_room(self, wet=0.3):
        return self + self.through("pad 0 1 reverb -w 35 60 40 0 8 highpass 200 lowpass 5000") * wet

    def in_hall(self, wet=0.7):
        return self + self.through("pad 0 4 reverb -w 75 60 100 0 20 highpass 200 lowpass 5000") * wet


def _ease(progress):
    return 1 if progress >= 1 else 0.5 - 0.5 * math.cos(math.pi * progress)


def interleave(channels):
    samples = array("f", [0]) * (len(channels[0]) * len(channels))
    for i, channel in enumerate(channels):
        samples[i :: len(channels)] = channel.samples
    return samples.tobytes()


def deinterleave(data, count):
    samples = array("f", data)
    return [Sound(samples[i::count]) for i in range(count)]


def sox(channels, effects):
    """Passes the channels of one recording through a chain of sox effects."""
    scale = SOX_HEADROOM / max(channel.peak() for channel in channels)
    stream = [*RAW_FORMAT, "-c", str(len(channels)), "-"]
    data = interleave([channel * scale for channel in channels])
    result = subprocess.run([*SOX, *stream, *stream, *effects.split()], input=data, stdout=subprocess.PIPE, check=True)
    return [channel * (1 / scale) for channel in deinterleave(result.stdout, len(channels))]


def layered(timed_sounds):
    """Mixes (start in seconds, sound) pairs; much faster than `+` for many short sounds."""
    samples = array("f")
    for seconds, sound in timed_sounds:
        start = frames(seconds)
        samples.extend([0] * (start + len(sound) - len(samples)))
        for i, sample in enumerate(sound.samples, start):
            samples[i] += sample
    return Sound(samples)


def _glide(start, end, seconds):
    count = frames(seconds)
    return (start * (end / start) ** (i / count) for i in range(count))


def tone(pitch, seconds, to=None):
    """A sine wave, which may glide to another pitch."""
    cycles = accumulate(frequency / RATE for frequency in _glide(hertz(pitch), hertz(to or pitch), seconds))
    return Sound(math.sin(math.tau * cycle) for cycle in cycles)


def white_noise(seconds):
    return Sound(random.random() - random.random() for _ in range(frames(seconds)))


def noise(low, high, seconds):
    """Noise between two frequencies."""
    return white_noise(seconds).through(f"highpass {low} lowpass {high} lowpass {high}").normalized()


def wind(start, end, seconds, damping=0.5):
    """Noise through a resonance that glides between two frequencies; less damping whistles more."""
    low = band = 0
    samples = []
    for sample, frequency in zip(white_noise(seconds).samples, _glide(start, end, seconds)):
        step = 2 * math.sin(math.pi * frequency / RATE)
        low += step * band
        band += step * (sample - low - damping * band)
        samples.append(band)
    return Sound(samples).through(f"lowpass {2 * max(start, end)}").normalized()


def ring(pitch, seconds, modes, attack=0.002):
    """A struck object. Each mode is (frequency ratio, level, share of the ringing time)."""
    partials = (tone(hertz(pitch) * ratio, seconds * share).struck(attack) * level for ratio, level, share in modes)
    return sum(partials, Sound())


def crackle(count, seconds, low, high):
    """Tiny clicks at random moments, most of them faint: fibres, leaves, static."""
    clicks = (
        (random.uniform(0, seconds), white_noise(random.uniform(0.002, 0.012)).struck(0.0003) * random.random() ** 2)
        for _ in range(count)
    )
    return layered(clicks).through(f"pad 0 0.02 highpass {low} lowpass {high} lowpass {high}").normalized()
