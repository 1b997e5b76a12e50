"""The scores; performance.py explains how to read them.

One theme runs through them all: a call that rises by a fifth and a step, then waits for an answer.
Every piece is in D major or a neighbouring key, so the effects' notes D E F# A B suit any of them.
"""

from performance import Figure, Pad, Passage, Piece, Tune
from sampler import Instrument

PIANO, ELECTRIC_PIANO, HARP = Instrument.PIANO, Instrument.ELECTRIC_PIANO, Instrument.HARP
CELESTA, MUSIC_BOX, VIBRAPHONE = Instrument.CELESTA, Instrument.MUSIC_BOX, Instrument.VIBRAPHONE
MARIMBA, BASS = Instrument.MARIMBA, Instrument.UPRIGHT_BASS
STRINGS, PAD = Instrument.STRINGS, Instrument.WARM_PAD

THEME_CALL = """
    D3  A3 D4  F#4                 | A4 E5 F#5:2
    C#3 A3 B3  E4                  | -:.5 E5:.5 F#5:.5 A5:.5 E5:2
    B2  F#3 A3 D4                  | F#4 C#5 D5:2
    A2  F#3 A3 C#4                 | -:.5 C#5:.5 D5:.5 F#5:.5 C#5:2
    G2  D3 B3  F#4                 | B4 F#5 G5 B5
    F#2 D3 A3  E4                  | A5:1.5 F#5:.5 D5:2
    E2  E3 G3  D4                  | E5 F#5:.5 G5:.5 F#5 D5
    A2  E3 A3  D4 / A2 E3 A3 C#4   | E5:3 -
"""
THEME_ANSWER = """
    D3  A3 D4  F#4                 | A4 E5 F#5:2
    C#3 A3 B3  E4                  | -:.5 E5:.5 F#5:.5 A5:.5 B5 A5
    B2  F#3 A3 D4                  | F#5:1.5 E5:.5 D5 F#5
    A2  G3 C4  E4 / D3 F#3 C4 E4   | E5:2 F#5 A5
    G2  D3 B3  F#4                 | D6:1.5 B5:.5 F#5:2
    G2  D3 Bb3 E4                  | - G5 E5 D5
    A2  F#3 A3 D4 / A2 E3 G3 D4    | F#5:1.5 D5:.5 E5:1.5 D5:.5
    D2  A2 F#3 E4                  | D5:3 -
"""
THEME_ECHO = """
    G2  D3 A3  B3                  | - A4 E5 F#5
    F#2 D3 A3  E4                  | A5:3 -
    E2  E3 G3  D4                  | - B4 F#5 G5
    A2  E3 G3  D4                  | E5:2 -:2
"""

# The theme, plainly, as if someone were playing it late at night.
TITLE = Piece(
    tempo=66, metre=4,
    lead={PIANO: 0, CELESTA: -5},
    backing={PIANO: -3, PAD: -10},
    passages=[
        Passage(THEME_CALL, Tune(PIANO, 62), Figure(PIANO, 43, pattern="1 2 3 4 - - 3 -"), Pad(PAD, 52)),
        Passage(THEME_ANSWER, Tune(PIANO, 62), Figure(PIANO, 43, pattern="1 2 3 4 3 2 4 3"), Pad(PAD, 58), lift=3),
        Passage(THEME_ECHO, Tune(CELESTA, 56), Figure(PIANO, 48, pattern="12 - 34 -"), Pad(PAD, 56)),
    ],
)

DESK_VERSE = """
    G2  D3 G3  B3   | D4 A4 B4
    F#2 D3 A3  D4   | A4:2 -
    E2  E3 G3  B3   | -:.5 E4:.5 F#4 G4
    B2  F#3 A3 D4   | F#4:2 -
    C3  G3 B3  E4   | E4 B4 C5
    B2  G3 A3  D4   | D5:1.5 B4:.5 G4
    A2  E3 G3  C4   | A4 B4 G4
    D3  G3 A3  C4   | A4:2 -
"""
DESK_MIDDLE = """
    C3  G3 B3  E4   | - G5 E5
    C3  F#3 A3 D4   | D5:2 A4
    B2  F#3 A3 D4   | - F#5 D5
    E3  G3 B3  D4   | B4:3
    A2  E3 G3  C4   | - E5 C5
    B2  D3 G3  D4   | B4:1.5 A4:.5 G4
    C3  E3 G3  D4   | E4 G4 B4
    D3  F#3 A3 D4   | A4:2 -
"""
DESK_CLOSE = """
    E2  E3 G3  B3   | E4 B4 D5
    D2  D3 G3  B3   | B4:2 -
    C2  C3 G3  B3   | -:.5 E4:.5 G4 E5
    C2  C3 G3  A3   | Eb5:1.5 D5:.5 C5
    D2  D3 G3  B3   | B4:2 G4
    D2  D3 F#3 C4   | A4:2 F#4
    G2  D3 A3  B3   | G4:3
    G2  E3 G3  C4   | -:3
"""

# A slow waltz in G that keeps to the middle of the keyboard, out of the way of reading.
DESK = Piece(
    tempo=78, metre=3, reverb=0.8,
    lead={PIANO: 0, ELECTRIC_PIANO: -4},
    backing={PIANO: -4, PAD: -14},
    passages=[
        Passage(DESK_VERSE, Tune(PIANO, 60), Figure(PIANO, 41, pattern="1 234 -")),
        Passage(DESK_MIDDLE, Tune(PIANO, 58), Figure(PIANO, 41, pattern="1 2 3 - 4 -"), Pad(PAD, 52)),
        Passage(DESK_VERSE, Tune(ELECTRIC_PIANO, 54, octave=1), Figure(PIANO, 45, pattern="1 2 4 - 3 -"), Pad(PAD, 52)),
        Passage(DESK_CLOSE, Tune(PIANO, 60), Figure(PIANO, 41, pattern="1 23 4"), Pad(PAD, 48)),
    ],
)

FLIGHT_CALL = """
    D2  A2 F#3 A3 E4    | A4:2 E5:2
    D2  A2 F#3 A3 E4    | F#5:4
    D2  B2 G3  B3 E4    | - E5 F#5 A5
    D2  B2 G3  B3 D4    | E5:3 -
    B1  B2 F#3 A3 D4    | F#4:2 C#5:2
    B1  B2 F#3 A3 E4    | D5:4
    G2  D3 F#3 B3 D4    | - B4 D5 F#5
    A2  E3 A3  B3 E4    | E5:3 -
"""
FLIGHT_SOAR = """
    G2  D3 A3  B3 F#4   | B4:2 F#5:2
    G2  E3 A3  C#4 E4   | A5:3 E5
    F#2 E3 A3  C#4 E4   | A5 B5 C#6 A5
    B2  F#3 A3 D4 F#4   | F#5:3 -
    E2  E3 G3  B3 F#4   | G5:2 B5:2
    F#2 D3 A3  D4 E4    | A5:2 F#5 D5
    G2  D3 G3  B3 D4    | E5:3 D5
    A2  E3 A3  C#4 E4   | E5:2 -:2
"""
FLIGHT_DRIFT = """
    B1  B2 F#3 A3 D4    | -:2 F#5 D5
    A1  A2 F#3 A3 C#4   | C#5:2 A4:2
    G1  G2 F#3 B3 D4    | B4:4
    F#2 D3 F#3 A3 D4    | -:4
    E2  B2 G3  B3 D4    | -:2 G5 E5
    F#2 D3 A3  D4 E4    | D5:2 A4:2
    G2  D3 A3  B3 D4    | B4:2 D5:2
    A2  E3 G3  B3 D4    | E5:2 -:2
"""
GLIDING = Figure(PIANO, 44, pattern="1 2 3 5 4 3 5 4")

# The theme at half speed, gliding over even eighths.
FLIGHT = Piece(
    tempo=96, metre=4, rubato=0.02,
    lead={PIANO: 0, CELESTA: -3},
    backing={PIANO: -3, HARP: -9, PAD: -8},
    passages=[
        Passage(FLIGHT_CALL, Tune(PIANO, 64), GLIDING, Pad(PAD, 54)),
        Passage(FLIGHT_SOAR, Tune(PIANO, 62), GLIDING, Pad(PAD, 60), lift=2),
        Passage(FLIGHT_CALL, Tune(CELESTA, 58), GLIDING, Figure(HARP, 50, 1, "- - - 3 - 4 5 -"), Pad(PAD, 60)),
        Passage(FLIGHT_DRIFT, Tune(PIANO, 60), Figure(PIANO, 43, pattern="1 2 3 - 5 - 4 -"), Pad(PAD, 56)),
    ],
)

MOON_CALL = """
    B1  B2 F#3 B3 D4    | F#4 C#5 D5:2
    B1  B2 F#3 B3 D4    | -:.5 C#5:.5 D5:.5 F#5:.5 C#5:2
    G1  B2 G3  B3 D4    | F#4 C#5 D5:2
    G1  B2 G3  B3 E4    | -:.5 D5:.5 E5:.5 F#5:.5 B4:2
    E2  B2 G3  B3 E4    | B4 F#5 G5:2
    D2  B2 F#3 B3 D4    | F#5:1.5 E5:.5 D5:2
    F#2 C#3 F#3 B3 E4   | C#5:1.5 D5:.5 E5 D5
    F#2 C#3 F#3 A3 E4   | C#5:3 -
"""
MOON_CLIMB = """
    G1  D3 G3  B3 D4    | B4:1.5 D5:1.5 F#5
    A1  E3 A3  C#4 E4   | E5:3 -
    B1  F#3 B3 D4 F#4   | D5:1.5 F#5:1.5 B5
    F#2 F#3 A3 D4 F#4   | A5:3 -
    G2  D3 G3  B3 F#4   | B5:1.5 A5:1.5 G5
    E2  E3 G3  B3 E4    | G5:1.5 F#5:1.5 E5
    F#2 C#3 F#3 B3 E4   | F#5:4
    F#2 C#3 F#3 A#3 E4  | - E5 D5 C#5
"""
MOON_WAIT = """
    B1  B2 F#3 B3 D4    | B4:4
    A1  B2 F#3 A3 D4    | -:2 F#5 D5
    G1  B2 G3  B3 D4    | E5:4
    G1  B2 G3  B3 E4    | -:4
    E2  B2 G3  B3 E4    | -:2 G5 E5
    F#2 D3 F#3 A3 D4    | D5:4
    G2  D3 G3  B3 D4    | - B4 D5 E5
    A1  E3 A3  C#4 E4   | C#5:2 -:2
"""
PULSE = Figure(BASS, 72, pattern="1 - - 1 - - 1 -")
CLOCKWORK = Figure(MARIMBA, 62, 1, "2 4 3 4 2 4 3 5")
URGING = Figure(PIANO, 45, pattern="2 3 4 2 3 4 5 4")

# The theme in B minor, in strict time over a three-three-two pulse.
MOON = Piece(
    tempo=116, metre=4, rubato=0, reverb=0.7,
    lead={PIANO: 0},
    backing={BASS: -4, PIANO: -6, MARIMBA: -7, STRINGS: -10},
    passages=[
        Passage(MOON_CALL, Tune(PIANO, 70), PULSE, CLOCKWORK, Pad(STRINGS, 48)),
        Passage(MOON_WAIT, Tune(PIANO, 64), PULSE, CLOCKWORK, URGING),
        Passage(MOON_CALL, Tune(PIANO, 64), Tune(PIANO, 54, octave=1), PULSE, CLOCKWORK, URGING, Pad(STRINGS, 54)),
        Passage(MOON_CLIMB, Tune(PIANO, 68), PULSE, CLOCKWORK, URGING, Pad(STRINGS, 60), lift=3),
    ],
)

NOVEL_LETTER = """
    D3  A3 C#4 F#4                  | - E5 B5 C#6
    C#3 A3 B3  E4                   | A5:3 -
    B2  F#3 A3 D4                   | - F#5 E5 D5
    E2  E3 A3  D4 / E2 E3 G#3 D4    | B4:3 -
    F#2 C#3 A3 E4                   | - C#5 G#5 A5
    C#3 G#3 B3 E4                   | E5:3 -
    D3  F#3 A3 E4                   | - F#5:.5 E5:.5 C#5 A4
    E2  E3 A3  B3 / E2 E3 G#3 B3    | B4:2 -:2
"""
NOVEL_REPLY = """
    A2  E3 A3  C#4                  | E4 B4 C#5:2
    G#2 E3 G#3 B3                   | -:.5 B4:.5 C#5:.5 E5:.5 B4:2
    F#2 C#3 A3 E4                   | A4 C#5 F#5:2
    E2  E3 G#3 C#4                  | E5:2 C#5 -
    D2  D3 A3  C#4                  | F#5:1.5 E5:.5 A4:2
    B2  F#3 A3 D4                   | - D5 C#5 A4
    E2  E3 A3  D4 / E2 E3 G#3 D4    | B4:3 G#4
    A2  E3 B3  C#4                  | A4:2 -:2
"""

# In A, with a long silence after every sentence.
NOVEL = Piece(
    tempo=56, metre=4, rubato=0.07, reverb=1.2,
    lead={PIANO: 0},
    backing={PIANO: -3, STRINGS: -9, PAD: -8},
    passages=[
        Passage(NOVEL_LETTER, Tune(PIANO, 56), Figure(PIANO, 42, pattern="1234 - - 3"), Pad(PAD, 52)),
        Passage(NOVEL_REPLY, Tune(PIANO, 60), Figure(PIANO, 41, pattern="1 2 3 - 4 - 3 -"), Pad(STRINGS, 50)),
    ],
)

GHOST_CALL = """
    B1  F#3 B3 D4   | F#5 C#6 D6:2
    B1  F#3 A3 C#4  | -:4
    B1  G3 B3  E4   | F#5 C#6 -:2
    B1  G3 C4  E4   | -:2 G5 E5
    G1  F#3 B3 D4   | F#5:3 -
    E2  G3 B3  C#4  | - B4 F#5 G5
    F#2 F#3 B3 C#4  | C#5:4
    F#2 F#3 A3 C#4  | -:4
"""
GHOST_FADING = """
    G2  D3 B3  F#4  | F#4 C#5 D5:2
    G2  D3 Bb3 E4   | -:2 E5 D5
    F#2 D3 A3  E4   | A4:3 -
    E2  G3 B3  D4   | -:4
    C2  G3 B3  E4   | - F#4 B4 -
    F#2 F#3 B3 E4   | C#5:2 -:2
    B1  F#3 B3 D4   | - F#4 -:2
    B1  F#3 B3 C#4  | -:4
"""

# A music box that keeps forgetting how the theme goes on.
GHOST = Piece(
    tempo=58, metre=4, rubato=0.09, reverb=1.5,
    lead={PIANO: -1, MUSIC_BOX: -2},
    backing={PIANO: -3, PAD: -5},
    passages=[
        Passage(GHOST_CALL, Tune(MUSIC_BOX, 54), Figure(PIANO, 46, pattern="1 - - 2 - - 4 -"), Pad(PAD, 54)),
        Passage(GHOST_FADING, Tune(PIANO, 54), Figure(PIANO, 42, pattern="12 - - - - 3 - -"), Pad(PAD, 54)),
    ],
)

OBSERVATION_SKY = """
    G2  D3 A3  B3  F#4  | A4 E5 F#5:3
    G2  E3 A3  C#4 E4   | -:3 A5 E5
    F#2 D3 A3  D4  E4   | F#5:3 -:2
    B2  F#3 A3 D4  F#4  | - F#4 C#5 D5:2
    E2  B2 G3  D4  F#4  | B4 F#5 G5:3
    F#2 C#3 A3 C#4 E4   | -:2 A5 E5 C#5
    G2  D3 A3  B3  D4   | D5:3 B4:2
    A2  E3 A3  B3  E4   | E5:3 -:2
"""
ORBITING = Figure(HARP, 52, pattern="1 2 3 4 5 - 4 - 3 -")

# Five beats to the bar, so that the harp circles and never seems to land.
OBSERVATION = Piece(
    tempo=70, metre=5, rubato=0.03, reverb=1.3,
    lead={PIANO: 0, VIBRAPHONE: -1},
    backing={HARP: -3, PAD: -7, PIANO: -10},
    passages=[
        Passage(OBSERVATION_SKY, Tune(PIANO, 56), ORBITING, Pad(PAD, 52)),
        Passage(OBSERVATION_SKY, Tune(VIBRAPHONE, 54), ORBITING, Figure(PIANO, 38, 1, "- - - 35 -"), Pad(PAD, 58)),
    ],
)

# The whole theme once more, and this time the strings sing the answer too.
TRAILER = Piece(
    tempo=72, metre=4,
    lead={PIANO: 0, STRINGS: -5, CELESTA: -12},
    backing={PIANO: -3, STRINGS: -7, HARP: -10},
    passages=[
        Passage(THEME_ECHO, Tune(PIANO, 60), Figure(PIANO, 46, pattern="1234 - 3 -"), Pad(STRINGS, 46)),
        Passage(THEME_CALL, Tune(PIANO, 64), Figure(PIANO, 45, pattern="1 2 3 4 3 2 4 3"), Pad(STRINGS, 50)),
        Passage(THEME_ANSWER, Tune(PIANO, 66), Tune(STRINGS, 70), Tune(CELESTA, 50, octave=1), Pad(STRINGS, 52),
                Figure(PIANO, 48, pattern="1 2 3 4 3 2 4 3"), Figure(HARP, 52, 1, "1 2 3 4 - - - - - - - -")),
    ],
)

MUSIC = {
    "title": TITLE,
    "desk": DESK,
    "flight": FLIGHT,
    "moon": MOON,
    "novel": NOVEL,
    "ghost": GHOST,
    "observation": OBSERVATION,
    "trailer": TRAILER,
}
