"""The stereo beds and the mono loops. Everything in one repeats a whole number of times, so it has no seam."""

import random

from sound import Sound, crackle, hertz, layered, tone, white_noise


def wash(low, high, seconds):
    """Endless noise between two frequencies."""
    filtered = white_noise(seconds).through(f"pad 0 0.5 highpass {low} lowpass {high} lowpass {high}")
    return filtered.wrapped(seconds).normalized()


def drone(pitch, seconds, beats=0):
    """An endless tone. It beats against its untuned self `beats` times in a loop."""
    return tone((round(hertz(pitch) * seconds) + beats) / seconds, seconds)


def drops(count, seconds, low, high, length):
    """Water: each drop is a small bubble whose pitch rises as it dies."""

    def drop():
        pitch = low * (high / low) ** random.random()
        return tone(pitch, length * random.uniform(0.5, 1), to=pitch * 1.3).struck(0.0006) * random.random() ** 3

    return layered((random.uniform(0, seconds), drop()) for _ in range(count))


def stereo(side):
    """A bed from two takes of `side`, which share enough to have a middle."""

    def bed():
        left, right = side(), side()
        return [left + right * 0.35, right + left * 0.35]

    return bed


def rain(seconds=32):
    sheet = wash(350, 5200, seconds).wavering(3 / seconds, 0.22, random.random())
    roof = wash(70, 520, seconds).wavering(2 / seconds, 0.3, random.random())
    patter = crackle(5200, seconds, 700, 6000) * 0.9 + drops(900, seconds, 1200, 3600, 0.018) * 0.35
    gutter = drops(44, seconds, 520, 1100, 0.07) * 0.45
    return (sheet * 0.42 + roof * 0.4 + (patter + gutter).in_room(0.5)).wrapped(seconds)


def room(seconds=20):
    air = wash(45, 260, seconds).wavering(2 / seconds, 0.2, random.random()) + wash(300, 2200, seconds) * 0.09
    hum = drone("D2", seconds) * 0.07 + drone("D3", seconds).wavering(3 / seconds, 0.5) * 0.04
    return air + hum


def radio_hiss(seconds=16):
    hiss = wash(450, 3600, seconds).wavering(3 / seconds, 0.3, random.random()).wavering(115 / seconds, 0.08)
    far_station = drone("A5", seconds).wavering(1 / seconds, 1).wavering(5 / seconds, 0.7)
    return (hiss + crackle(150, seconds, 600, 3600) * 0.8 + far_station * 0.02).wrapped(seconds)


def space(seconds=32):
    bed = wash(40, 220, seconds).wavering(2 / seconds, 0.45, random.random())
    bed += wash(500, 1300, seconds).wavering(1 / seconds, 0.85, random.random()) * 0.12
    for pitch, level, tides in (("D2", 0.2, 1), ("A2", 0.15, 2), ("D3", 0.13, 3), ("A3", 0.08, 2), ("E4", 0.05, 3)):
        voice = drone(pitch, seconds, beats=random.randint(-4, 4))
        bed += voice.wavering(tides / seconds, 0.8, random.random()) * level
    return bed


def engine(seconds=4):
    """Mostly breath, because its pitch follows the craft's speed and must not argue with the music."""
    thrust = wash(90, 650, seconds).wavering(14, 0.18) + wash(900, 2400, seconds) * 0.1
    return thrust + drone("D3", seconds) * 0.14 + drone("D3", seconds, beats=5) * 0.05 + drone("A3", seconds) * 0.05


def satellite_area(seconds=4):
    carrier = drone("D4", seconds) + drone("D4", seconds, beats=6) * 0.3 + drone("A4", seconds) * 0.5
    return carrier.wavering(6, 0.4) + drone("D5", seconds).wavering(3, 0.9) * 0.22 + wash(900, 2600, seconds) * 0.14


def bridge_flight(seconds=4):
    rush = wash(180, 1500, seconds).wavering(0.5, 0.25)
    for pitch, rate in (("D4", 1), ("A4", 1.5), ("E5", 2.25), ("F#5", 3)):
        rush += drone(pitch, seconds).wavering(rate, 0.7, random.random()) * 0.11
    glints = ((i / 8, tone(random.choice(("A5", "B5", "D6", "E6", "F#6")), 0.4).struck()) for i in range(seconds * 8))
    return (rush + layered(glints).in_hall() * 0.13).wrapped(seconds)


def radio_typing(seconds=3):
    """Soft telegraphy, sixteen blips a second."""

    def blip():
        pitch = random.choice(("A5", "A5", "A5", "B5", "F#5"))
        return tone(pitch, random.choice((0.04, 0.055))).struck(0.003) * random.uniform(0.55, 1)

    blips = sum((blip().at(i / 16) for i in range(seconds * 16)), Sound())
    return (blips + wash(700, 3000, seconds) * 0.07).wrapped(seconds)


# Each recipe with its RMS level in dBFS.
BEDS = {
    "rain": (stereo(rain), -28),
    "room": (stereo(room), -36),
    "radio_hiss": (stereo(radio_hiss), -33),
    "space": (stereo(space), -31),
}
LOOPS = {
    "engine": (engine, -25),
    "satellite_area": (satellite_area, -23),
    "bridge_flight": (bridge_flight, -22),
    "radio_typing": (radio_typing, -25),
}
