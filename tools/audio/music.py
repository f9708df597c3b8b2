"""The scores of the two music loops."""

from collections import defaultdict
from dataclasses import dataclass

from notation import Instrument as I
from notation import accompany, shifted, tune

# Where each player sits: decibels against the melody, and place from left (-1) to right (1).
SEATS = {
    I.FLUTE: (0, 0.1),
    I.CLARINET: (-1, -0.1),
    I.OCARINA: (-2, 0.1),
    I.MARIMBA: (0, -0.1),
    I.GLOCKENSPIEL: (-12, 0.4),
    I.ACCORDION: (-10, 0.35),
    I.GUITAR: (-4, -0.4),
    I.HARP: (-5, 0.4),
    I.PIZZICATO: (-6, 0.35),
    I.STRINGS: (-11, -0.2),
    I.BASS: (-7, 0),
    I.DRUMS: (-20, 0.25),
}
MELODY_DB = -30


@dataclass(frozen=True)
class Line:
    """A written-out tune, as long as its section."""

    instrument: I
    text: str
    octaves: int = 0

    def notes(self, chords, beats_per_bar):
        if self.text.count("|") + 1 != len(chords.split()):
            raise ValueError(f"The {self.instrument.name} line and its chords differ in length")
        return shifted(tune(self.text, beats_per_bar), semitones=12 * self.octaves)


@dataclass(frozen=True)
class Figure:
    """A bar of accompaniment that follows the chords."""

    instrument: I
    text: str
    lowest: str

    def notes(self, chords, beats_per_bar):
        return accompany(chords, self.text, self.lowest, beats_per_bar)


@dataclass(frozen=True)
class Piece:
    """Each section is its chords, one to a bar, followed by its lines and figures."""

    tempo: int
    beats_per_bar: int
    loudness_db: float
    sections: list

    def record(self, studio):
        parts, beat = defaultdict(list), 0
        for chords, *voices in self.sections:
            for voice in voices:
                parts[voice.instrument] += shifted(voice.notes(chords, self.beats_per_bar), beat)
            beat += len(chords.split()) * self.beats_per_bar

        stems = []
        for instrument, notes in parts.items():
            decibels, pan = SEATS[instrument]
            take = studio.perform(instrument, notes, self.tempo, pan)
            stems.append(studio.level(take, MELODY_DB + decibels))
        room = studio.process(studio.mix(stems), "highpass 40 reverb 35 60 70")
        return studio.loop(room, beat * 60 / self.tempo)


def _title():
    """A country waltz in G: the tune, a turn to E minor, and the tune with a second voice."""
    a_chords = "G G C G  Em Am D D  G G7 C Am  G D G G"
    a_tune = """
        D5:1 G5:1.5 A5:.5 | B5:2 G5:1         | E5:1 G5:1.5 E5:.5 | D5:3      |
        E5:1 G5 B5        | A5:1.5 G5:.5 E5:1 | F#5:1 E5 F#5      | A5:2 r:1  |
        D5:1 G5:1.5 A5:.5 | B5:2 D6:1         | C6:1.5 B5:.5 G5:1 | E5:1 A5 C6 |
        B5:1.5 A5:.5 G5:1 | A5:1 D5 F#5       | G5:3              | r:3"""
    a_second_voice = """
        B4:3      | D5:2 B4:1 | C5:3      | B4:1 A4 G4 | G4:3      | C5:3 | A4:3       | F#4:1 G4 A4 |
        B4:3      | D5:2 F5:1 | E5:3      | C5:3       | D5:2 B4:1 | C5:1 A4:2 | B4:1 C5 D5 | B4:2 r:1"""
    b_chords = "Em Bm C G  Am Em A7 D  Em Bm C G  Am C D D7"
    b_tune = """
        B4:2 E5:1         | D5:1.5 B4:.5 F#4:1 | G4:1 C5 E5         | D5:2 B4:1 |
        C5:1.5 B4:.5 A4:1 | B4:1 G4 E4         | A4:1 C#5 E5        | D5:2 r:1  |
        E5:2 G5:1         | F#5:1.5 D5:.5 B4:1 | E5:1 G5:1.5 E5:.5  | D5:2 B4:1 |
        A4:.5 B4 C5:1 E5  | G5:1.5 E5:.5 C5:1  | D5:1 F#5 A5        | F#5:2 r:1"""
    bass = Figure(I.BASS, "0:2.5 r:.5", "E2")
    strum = Figure(I.GUITAR, "r:1 1+2+3 1+2+3", "E3")
    ripple = Figure(I.HARP, "0:.5 2 3 2 1 2", "G3")
    strings = Figure(I.STRINGS, "0+1+2:3", "E3")
    bellows = Figure(I.ACCORDION, "r:1 1+2:.6 r:.4 1+2:.6 r:.4", "G3")
    return Piece(132, 3, -20, [
        (a_chords, Line(I.FLUTE, a_tune), strum, bass),
        (b_chords, Line(I.CLARINET, b_tune), ripple, strings, bass),
        (a_chords, Line(I.FLUTE, a_tune), Line(I.CLARINET, a_second_voice, -1),
         Line(I.GLOCKENSPIEL, a_tune), strum, bellows, bass),
    ])


def _level():
    """An easy stroll in C, the key of the effects, with a quiet stretch to rest the ear."""
    a_chords = "C Am F G  C Am G7 C"
    a_tune = """
        E5:.5 G5 r G5 E5:1 C5 | A4:.5 C5 E5:1 E5:1.5 r:.5 | F5:.5 A5 r A5 G5 F5 C5:1 | D5:1 B4:.5 D5 G5:1 r |
        E5:.5 G5 r G5 C6:1 G5 | A5:.5 G5 E5:1 C5:1.5 r:.5 | D5:.5 E5 F5:1 D5 B4      | C5:2 r"""
    b_chords = "F G Em Am  Dm C D7 G"
    b_tune = """
        A4:1.5 C5:.5 F5:2 | D5:1.5 C5:.5 B4:1 G4 | G4:1.5 B4:.5 E5:2 | C5:1.5 B4:.5 A4:1 r |
        F4:1 A4 D5 F5     | E5:1.5 D5:.5 C5:1 G4 | A4:1 C5 F#5 D5    | G5:3 r:1"""
    c_chords = "Am Em F C  Am F Dm G7"
    c_tune = """
        E5:3 A5:1 | G5:2 E5 | F5:1 E5 C5 A4 | G4:3 r:1 |
        E5:2 C5:1 E5 | A5:3 G5:1 | F5:2 E5:1 D5 | D5:2 r"""
    shaker = Line(I.DRUMS, "|".join(["r:.5 70 r 70 r 70 70 70"] * 8))
    bass = Figure(I.BASS, "0:1.5 r:.5 2:1.5 r:.5", "C2")
    slow_bass = Figure(I.BASS, "0:4", "C2")
    picking = Figure(I.GUITAR, "0:.5 2 3 2 1 2 3 2", "E3")
    offbeat = Figure(I.PIZZICATO, "r:1 1+2+3 r 1+2+3", "E3")
    ripple = Figure(I.HARP, "0:.5 1 2 3:1.5 2:1", "G3")
    strings = Figure(I.STRINGS, "0+1+2:4", "E3")
    return Piece(100, 4, -23, [
        (a_chords, Line(I.MARIMBA, a_tune), offbeat, bass),
        (a_chords, Line(I.OCARINA, a_tune), picking, bass, shaker),
        (b_chords, Line(I.CLARINET, b_tune), picking, strings, bass, shaker),
        (a_chords, Line(I.MARIMBA, a_tune), Line(I.GLOCKENSPIEL, a_tune), offbeat, bass, shaker),
        (c_chords, Line(I.OCARINA, c_tune), ripple, strings, slow_bass),
        (b_chords, Line(I.MARIMBA, b_tune), picking, bass),
    ])


MUSIC = {"title": _title(), "level": _level()}
