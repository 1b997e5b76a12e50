"""The one-shot effects. Those with a pitch keep to the notes D E F# A B, which suit all of the music."""

from functools import partial

from sampler import Instrument, Note, play
from sound import Sound, crackle, layered, midi_key, noise, ring, tone, wind

# How things ring: (frequency ratio, level, share of the ringing time).
BELL = ((1, 1, 1), (2, 0.32, 0.6), (3, 0.1, 0.35), (4.16, 0.07, 0.18), (5.43, 0.03, 0.1))
FELT = ((1, 1, 1), (2, 0.16, 0.5), (4, 0.07, 0.2))
WOOD = ((1, 1, 1), (1.72, 0.7, 0.7), (2.83, 0.5, 0.5), (4.4, 0.25, 0.3))
CHINA = ((1, 1, 1), (1.008, 0.4, 0.9), (2.32, 0.35, 0.5), (3.9, 0.12, 0.25))


def bell(pitch, seconds=0.9):
    return ring(pitch, seconds, BELL)


def pip(pitch, seconds=0.16):
    return ring(pitch, seconds, FELT, attack=0.003)


def beep(pitch, seconds=0.07):
    return (tone(pitch, seconds) + tone(pitch, seconds).through("overdrive 18 lowpass 2800") * 0.4).faded(0.006, 0.02)


def click(brightness=3000, seconds=0.02):
    return noise(brightness / 4, brightness, seconds).struck(0.0006)


def knock(pitch, seconds=0.1):
    return ring(pitch, seconds, WOOD, attack=0.001) * 0.5 + click(2200) * 0.4


def thump(pitch, seconds):
    return tone(pitch, seconds, to=pitch / 2).struck(0.004)


def whoosh(start, end, seconds, crest=0.5):
    return wind(start, end, seconds).swelled(crest)


def static(seconds):
    return noise(600, 3400, seconds) * 0.7 + crackle(round(seconds * 60), seconds, 700, 3600) * 0.6


def rustle(seconds, crest=0.4):
    return (noise(900, 5200, seconds) * 0.45 + crackle(round(seconds * 420), seconds, 900, 6000)).swelled(crest)


def run(voice, pitches, step):
    """Plays the pitches one after another, `step` seconds apart."""
    return layered((i * step, voice(pitch)) for i, pitch in enumerate(pitches.split()))


def ratchet(count, step, brightness):
    return layered((i * step, click(brightness * (1 + i % 2 / 4))) for i in range(count))


def arpeggio(instrument, pitches, step, hold, velocity=62):
    """A spread chord on a sampled instrument, let go `hold` seconds after its last note."""
    keys = [midi_key(pitch) for pitch in pitches.split()]
    end = (len(keys) - 1) * step + hold
    # One side only: some of the piano's notes cancel when its two sides are summed.
    _, right = play(instrument, [Note(i * step, end, key, velocity) for i, key in enumerate(keys)])
    return right.through("lowpass -1 2600").normalized()


piano, harp = partial(arpeggio, Instrument.PIANO), partial(arpeggio, Instrument.HARP)
celesta, pad = partial(arpeggio, Instrument.CELESTA), partial(arpeggio, Instrument.WARM_PAD)


def takes(name, recipe, *settings):
    """The variations of one effect, numbered from 1."""
    return {f"{name}_{number}": partial(recipe, setting) for number, setting in enumerate(settings, 1)}


def piano_transition():
    """The theme's call over an open chord; it rings for as long as the title takes to fade."""
    return (piano("D2 A2 F#3 E4", 0.07, 3.2, 54) * 0.8 + piano("A4 E5 F#5", 0.36, 2.4, 66).at(0.3)).in_hall()


def death():
    shards = run(partial(bell, seconds=0.35), "B5 F#5 E5 B4 F#4", 0.05) * 0.3
    burst = wind(1800, 180, 0.6).struck(0.004) * 0.9 + crackle(40, 0.4, 600, 4000).struck() * 0.6
    return (thump(170, 0.5) + burst + shards.at(0.04)).in_hall(0.4)


def win():
    chord = piano("D2 A2 D3 A3 F#4", 0.04, 2.6, 60) * 0.8 + pad("D4 F#4 A4", 0, 2.2) * 0.25
    call = piano("A4 E5 F#5 A5", 0.2, 2, 72) + celesta("A5 E6 F#6 A6", 0.2, 2) * 0.3
    return (chord + call.at(0.12)).in_hall()


def bridge_activate():
    rise = harp("D3 A3 D4 E4 F#4 A4 B4 D5 E5 F#5 A5", 0.065, 1.2) + whoosh(250, 1800, 1.1, 0.7) * 0.3
    return (rise + bell("D6", 1.6).at(0.75) * 0.3).in_hall()


def satellite_hide():
    signal = tone("B5", 1.1, to="B3").wavering(13, 0.85).faded(0.02, 0.9)
    return (signal * 0.6 + static(0.9).wavering(9, 0.7).swelled(0.15) * 0.5).in_hall()


def desk_radio():
    tuning = static(0.6).swelled(0.3) * 0.5 + tone(1300, 0.45, to="D5").swelled().at(0.08) * 0.12
    return knock(620, 0.05) + tuning.at(0.04) + beep("D5", 0.12).at(0.52) * 0.16


def desk_window():
    glass = knock(330, 0.09) + ring("A5", 0.22, CHINA) * 0.16
    return (glass + glass.at(0.15) * 0.75 + whoosh(350, 800, 0.9).at(0.1) * 0.16).in_room()


def antenna_connecting():
    calls = sum((run(beep, "A5 A5 E5", 0.11).at(i * 0.6) * 0.8**i for i in range(3)), Sound())
    return (calls * 0.4 + wind(500, 1500, 1.9, 0.15).swelled(0.6) * 0.3 + static(1.8).swelled(0.3) * 0.12).in_room()


def parcel_tear():
    rip = crackle(520, 0.5, 600, 5200).wavering(31, 0.55) + wind(900, 2600, 0.5, 0.9) * 0.4
    return (rip.faded(0.05, 0.1) + rustle(0.22).at(0.46) * 0.4).in_room(0.2)


def parcel_sign():
    strokes = ((0, 1900, 2900, 0.13), (0.15, 2800, 1800, 0.1), (0.27, 2000, 2700, 0.09), (0.4, 1700, 3300, 0.3))
    pen = layered((start, whoosh(low, high, length, 0.3).wavering(47, 0.35)) for start, low, high, length in strokes)
    return (pen + knock(420, 0.05).at(0.76) * 0.7).in_room(0.2)


def trailer_end():
    chord = piano("D2 A2 F#3 A3 E4", 0.09, 4.2, 54) * 0.8 + pad("A3 D4 F#4", 0, 3.6) * 0.2
    return (chord + piano("A4 E5 F#5 D6", 0.48, 2.6).at(0.5)).in_hall(0.9)


def pause_in():
    return (run(partial(pip, seconds=0.4), "A4 E4 D4", 0.06) + whoosh(1200, 300, 0.35, 0.2) * 0.3).in_room()


def time_up():
    alarm = run(partial(beep, seconds=0.15), "F#5 D5 B4", 0.17)
    return (alarm * 0.35 + piano("B1 B2 F#3", 0, 1, 76).at(0.34)).in_hall(0.5)


def contact_confirmed():
    return (run(beep, "A4 E5", 0.1) * 0.45 + (bell("F#5", 1.3) + pip("D4", 0.9) * 0.6).at(0.2)).in_hall()


def radio_close():
    return run(beep, "A5 D5", 0.08) * 0.25 + static(0.18).swelled(0.8).at(0.12) * 0.6 + knock(380, 0.05).at(0.29) * 0.7


def desk_lamp():
    return (knock(900, 0.03) + knock(680, 0.05).at(0.07) + tone("D3", 0.4).swelled(0.2).at(0.08) * 0.06).in_room()


def desk_mug():
    clink = ring("E6", 0.45, CHINA, attack=0.0008)
    return (clink * 0.5 + knock(260, 0.07) * 0.6 + clink.at(0.12) * 0.2).in_room()


def desk_telescope():
    focusing = ratchet(7, 0.055, 2600) * 0.7 + whoosh(500, 900, 0.42) * 0.3
    return (focusing + ring("B5", 0.3, CHINA).at(0.42) * 0.25).in_room()


def desk_photo():
    return (knock(520, 0.05) * 0.5 + rustle(0.16) * 0.3 + celesta("F#5 A5", 0.16, 0.6).at(0.08) * 0.5).in_hall(0.5)


def desk_cat():
    """A sleepy chirp, then one breath of purring out and one in."""
    chirp = (tone("A4", 0.2, to="E5") + tone("A5", 0.2, to="E6") * 0.3).wavering(27, 0.7).swelled(0.6)
    breath_out = noise(90, 650, 0.75).wavering(25, 0.95).swelled(0.3)
    breath_in = noise(120, 850, 0.5).wavering(29, 0.95).swelled(0.4)
    return (chirp * 0.3 + breath_out.at(0.18) + breath_in.at(0.98) * 0.55).in_room(0.2)


def look_upwards():
    return (whoosh(220, 1400, 2, 0.55) * 0.4 + harp("A3 D4 E4 A4 B4 E5 F#5 A5", 0.16, 1.2)).in_hall(0.9)


def parcel_arrive():
    return (knock(140, 0.16) + rustle(0.18, 0.15) * 0.4 + run(bell, "F#5 D5", 0.26).at(0.22) * 0.5).in_room(0.6)


def parcel_reveal():
    return (harp("D4 F#4 A4 B4 D5 F#5", 0.055, 1) + celesta("A5 D6", 0.14, 1).at(0.33) * 0.7).in_hall()


def like():
    pop = tone("A4", 0.09, to="A5").swelled()
    return (pop * 0.5 + run(partial(bell, seconds=0.5), "F#5 B5", 0.08).at(0.06)).in_room(0.6)


def observation_inspect():
    return (ratchet(3, 0.04, 2400) * 0.4 + bell("B5", 0.8).at(0.12) + pip("E5", 0.5).at(0.12) * 0.5).in_hall()


EFFECTS = {
    # Menus and shared controls.
    "ui_press": lambda: (pip("A5", 0.11) + click() * 0.2).in_room(),
    "ui_back": lambda: (pip("A5", 0.08) * 0.6 + pip("D5").at(0.055)).in_room(),
    "ui_toggle": lambda: (click() * 0.5 + pip("E5", 0.06) * 0.6 + pip("B5", 0.09).at(0.04)).in_room(),
    "ui_slider_tick": lambda: pip("D6", 0.035) + click() * 0.3,
    "ui_alert": lambda: run(partial(pip, seconds=0.5), "F#5 B4", 0.13).in_room(0.6),
    "ui_toast": lambda: run(partial(pip, seconds=0.35), "E5 A5", 0.08).in_room(0.6),
    "pause_in": pause_in,
    "pause_out": lambda: (run(partial(pip, seconds=0.3), "D4 E4 A4", 0.06) + whoosh(300, 1200, 0.3) * 0.3).in_room(),
    "achievement": lambda: (celesta("A5 E6 F#6 A6", 0.11, 1) + harp("D4 A4 F#5", 0.03, 1.2) * 0.7).in_hall(),
    "piano_transition": piano_transition,
    # Typewriters.
    **takes("prologue_typing", lambda pitch: (knock(pitch, 0.06) + thump(190, 0.05) * 0.3).in_room(), 470, 520, 560),
    **takes("desk_typing", lambda pitch: pip(pitch, 0.06) + click(1800) * 0.25, "A4", "B4", "D5"),
    **takes("novel_typing", lambda colour: click(colour, 0.045) + pip("D5", 0.035) * 0.25, 2000, 2300, 2600),
    # Flight.
    "level_in": lambda: (whoosh(200, 1100, 1.5) * 0.45 + harp("D3 A3 E4 A4 E5", 0.13, 1.2).at(0.25)).in_hall(),
    "stardust": lambda: bell("D5", 0.8).in_room(0.7),
    "path_complete": lambda: (run(bell, "D5 F#5 A5 D6", 0.075) + bell("E6", 1.3).at(0.34) * 0.5).in_hall(),
    "checkpoint": lambda: (tone("D4", 0.18, to="A4").swelled(0.4) * 0.5 + run(bell, "A4 E5", 0.12).at(0.08)).in_hall(),
    "death": death,
    "revive": lambda: (whoosh(300, 2000, 0.55, 0.8) * 0.4 + celesta("D4 A4 D5 F#5 A5", 0.08, 0.6).at(0.1)).in_hall(),
    "cloud_dissolve": lambda: (whoosh(1700, 320, 1.2, 0.15) + run(bell, "F#6 D6 B5 A5", 0.14).at(0.1) * 0.1).in_hall(),
    "notification": lambda: run(partial(pip, seconds=0.25), "B5 E6", 0.07).in_room(0.6),
    "win": win,
    # Star bridges.
    "bridge_activate": bridge_activate,
    "bridge_enter": lambda: (whoosh(260, 2200, 0.7, 0.4) + tone("D4", 0.6, to="D5").swelled(0.3) * 0.25).in_hall(),
    "bridge_exit": lambda: (whoosh(2000, 280, 0.7, 0.12) + run(bell, "A5 D5", 0.09) * 0.3).in_hall(),
    # The level timer.
    "timer_start": lambda: (run(beep, "B4 B4", 0.16) * 0.5 + bell("F#5").at(0.32) + thump(150, 0.3).at(0.32)).in_room(),
    "timer_tick": lambda: (knock("B5", 0.06) + pip("B4", 0.07) * 0.4).in_room(),
    "time_up": time_up,
    # Satellites and the radio.
    "contact_confirmed": contact_confirmed,
    "satellite_hide": satellite_hide,
    "radio_open": lambda: click() + static(0.32).swelled(0.1) * 0.7 + run(beep, "D5 A5", 0.08).at(0.18) * 0.25,
    "radio_close": radio_close,
    "choice_box_in": lambda: (whoosh(600, 2000, 0.18) * 0.5 + run(pip, "E5 B5", 0.06).at(0.05) * 0.6).in_room(),
    "choice_box_out": lambda: (whoosh(2000, 600, 0.18) * 0.5 + run(pip, "B5 E5", 0.06) * 0.5).in_room(),
    "reply_press": lambda: (knock(480, 0.05) + beep("E5", 0.09).at(0.02) * 0.4).in_room(),
    "caption_start": lambda: static(0.13).swelled(0.15) * 0.7 + beep("B5", 0.05).at(0.05) * 0.3,
    "caption_stop": lambda: beep("E5", 0.04) * 0.25 + static(0.12).swelled(0.7).at(0.02) * 0.6,
    **takes("flicker", lambda buzz: noise(500, 3000, 0.06).wavering(buzz, 0.9).struck(), 100, 120, 147),
    # Things on the desk.
    "desk_radio": desk_radio,
    **takes("desk_paper", lambda length: (rustle(length) + rustle(0.16).at(length * 0.8) * 0.6).in_room(0.2), 0.3, 0.4),
    "desk_lamp": desk_lamp,
    "desk_mug": desk_mug,
    "desk_window": desk_window,
    "desk_telescope": desk_telescope,
    "desk_photo": desk_photo,
    "desk_book": lambda: (knock(150, 0.1) * 0.8 + rustle(0.4).wavering(17, 0.8).at(0.08) * 0.8).in_room(),
    "desk_cat": desk_cat,
    "look_upwards": look_upwards,
    "start_level": lambda: (whoosh(120, 1300, 1.6, 0.6) * 0.8 + piano("D2 D3 A3 E4 A4", 0.11, 1.2)).in_hall(),
    # Quests, parcels and the level's card.
    "quest_transition": lambda: (whoosh(350, 1500, 0.5, 0.45) + pip("D4", 0.4).at(0.12) * 0.2).in_room(0.6),
    "quest_open": lambda: run(partial(pip, seconds=0.4), "D5 A5 E6", 0.065).in_hall(0.5),
    "quest_card": lambda: (whoosh(1200, 2400, 0.1, 0.3) * 0.5 + pip("F#5").at(0.03)).in_room(),
    "antenna_connecting": antenna_connecting,
    "antenna_connected": lambda: (beep("A5") * 0.35 + (bell("D6") * 0.7 + bell("D5")).at(0.1)).in_hall(0.5),
    "parcel_arrive": parcel_arrive,
    "parcel_tear": parcel_tear,
    "parcel_sign": parcel_sign,
    "parcel_reveal": parcel_reveal,
    "like": like,
    # The novel, the observation view and the trailer.
    "novel_choice": lambda: piano("A4 E5", 0.07, 0.5).in_hall(0.6),
    "text_shock": lambda: (thump(190, 0.3) + knock(150, 0.16) * 0.7 + wind(900, 250, 0.25).struck() * 0.6).in_room(),
    "observation_inspect": observation_inspect,
    **takes("observation_message", lambda pitches: run(pip, pitches, 0.07).in_hall(0.5), "E5 A5", "F#5 B5", "D5 A5"),
    "observation_round_passing": lambda: (whoosh(900, 240, 1.8, 0.35) * 0.6 + harp("A5 E5 D5 A4 D4", 0.2, 1)).in_hall(),
    "trailer_end": trailer_end,
}
