"""A small text notation for tunes and chords, and the MIDI file that plays it."""

import re
import struct
from dataclasses import dataclass, replace
from enum import IntEnum

TICKS_PER_BEAT = 480
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
# The top voice comes last: the octave, or the seventh where the chord has one.
CHORD_SHAPES = {"": (0, 4, 7, 12), "m": (0, 3, 7, 12), "7": (0, 4, 7, 10)}


class Instrument(IntEnum):
    """General MIDI programs. DRUMS stands for the percussion channel."""

    CELESTA = 8
    GLOCKENSPIEL = 9
    MUSIC_BOX = 10
    MARIMBA = 12
    XYLOPHONE = 13
    ACCORDION = 21
    GUITAR = 24
    BASS = 32
    PIZZICATO = 45
    HARP = 46
    TIMPANI = 47
    STRINGS = 48
    TRUMPET = 56
    HORN = 60
    BASSOON = 70
    CLARINET = 71
    FLUTE = 73
    OCARINA = 79
    BANJO = 105
    KALIMBA = 108
    WOODBLOCK = 115
    DRUMS = 128


@dataclass(frozen=True)
class Note:
    """Start and length are in beats."""

    start: float
    length: float
    pitch: int
    velocity: int = 88


def pitch_of(name):
    """Reads "F#4" (C4 is middle C) or a bare MIDI number, as drums use."""
    if name.isdigit():
        return int(name)
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + SEMITONES[letter] + ACCIDENTALS[accidental]


def tune(text, beats_per_bar=None):
    """Reads "C4:1 E4 G4+C5:2 | r:4". A length holds until the next one; "r" is a rest."""
    notes, time, length = [], 0.0, 1.0
    for bar in text.split("|"):
        bar_start = time
        for word in bar.split():
            names, _, written_length = word.partition(":")
            length = float(written_length or length)
            if names != "r":
                velocity = 92 if time == bar_start else 84
                notes += [Note(time, length * 0.96, pitch_of(n), velocity) for n in names.split("+")]
            time += length
        if beats_per_bar and time - bar_start != beats_per_bar:
            raise ValueError(f"The bar '{bar.strip()}' does not hold {beats_per_bar} beats")
    return notes


def accompany(chords, figure, lowest, beats_per_bar):
    """Plays a one-bar figure on each chord, with roots in the octave above `lowest`.

    The figure is a tune of voice numbers: 0 root, 1 third, 2 fifth, 3 top.
    """
    notes, floor = [], pitch_of(lowest)
    for bar, chord in enumerate(chords.split()):
        root_name, shape = re.fullmatch(r"([A-G][#b]?)(.*)", chord).groups()
        root = floor + (pitch_of(root_name + "4") - floor) % 12
        for note in shifted(tune(figure, beats_per_bar), bar * beats_per_bar):
            notes.append(replace(note, pitch=root + CHORD_SHAPES[shape][note.pitch]))
    return notes


def shifted(notes, beats=0, semitones=0):
    return [replace(n, start=n.start + beats, pitch=n.pitch + semitones) for n in notes]


def _variable_length(value):
    groups = [value & 0x7F]
    while value := value >> 7:
        groups.append(value & 0x7F | 0x80)
    return bytes(reversed(groups))


def midi_file(instrument, notes, tempo, pan=0.0, ring_seconds=3):
    """One instrument's notes, followed by enough silence for them to ring out."""
    channel, program = (9, 0) if instrument is Instrument.DRUMS else (0, instrument)
    pan_control, reverb_control = 10, 91
    events = [
        (0, b"\xff\x51\x03" + round(60e6 / tempo).to_bytes(3, "big")),
        (0, bytes([0xC0 | channel, program])),
        (0, bytes([0xB0 | channel, pan_control, round(64 + 63 * pan)])),
        (0, bytes([0xB0 | channel, reverb_control, 50])),
    ]
    for note in sorted(notes, key=lambda n: n.start):
        events.append((note.start, bytes([0x90 | channel, note.pitch, note.velocity])))
        events.append((note.start + note.length, bytes([0x80 | channel, note.pitch, 0])))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + ring_seconds * tempo / 60, b"\xff\x2f\x00"))

    track, previous = bytearray(), 0
    for beat, message in events:
        tick = round(beat * TICKS_PER_BEAT)
        track += _variable_length(tick - previous) + message
        previous = tick
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, TICKS_PER_BEAT)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track
