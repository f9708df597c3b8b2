"""The recipes of the sound effects. Tuned ones stay in C major, with the level music."""

from dataclasses import dataclass

from notation import Instrument as I
from notation import tune

# The more often a sound is heard, the lower it sits.
FAINT, SOFT, CLEAR, BOLD = -26, -23, -19, -16
LAYER_DB = -36


@dataclass(frozen=True)
class Play:
    """A layer played by an instrument, with note lengths in seconds."""

    instrument: I
    text: str
    db: float = 0
    at: float = 0

    def record(self, studio):
        return studio.perform(self.instrument, tune(self.text), tempo=60)


@dataclass(frozen=True)
class Synth:
    """A layer made by SoX: the arguments of its synth effect, then any further effects."""

    recipe: str
    db: float = 0
    at: float = 0

    def record(self, studio):
        return studio.synthesize(self.recipe)


class Effect:
    """Layers, each `db` against the others and starting `at` seconds in, faded by `seconds`."""

    def __init__(self, seconds, loudness_db, *layers):
        self.seconds = seconds
        self.loudness_db = loudness_db
        self.layers = layers

    def record(self, studio):
        takes = []
        for layer in self.layers:
            take = studio.level(layer.record(studio), LAYER_DB + layer.db)
            takes.append(studio.process(take, f"pad {layer.at} {self.seconds}"))
        fade = f"fade h 0.002 {self.seconds} {self.seconds / 3}"
        return studio.process(studio.mix(takes), f"highpass 45 {fade}")


def glide(seconds, from_hz, to_hz, **placing):
    """A falling or rising sine: a bubble when short and high, a thump when low."""
    shape = f"fade t 0.003 {seconds} {seconds * 0.9}"
    return Synth(f"{seconds} sine {from_hz}/{to_hz} gain -6 {shape}", **placing)


def noise(seconds, low_hz, high_hz, swell=0.002, flutter_hz=0, **placing):
    """A band of noise: a crack when sudden, a whoosh with a swell, a rustle with a flutter."""
    band = f"highpass {low_hz} lowpass {high_hz}"
    flutter = f"tremolo {flutter_hz} 80" if flutter_hz else ""
    shape = f"fade t {swell} {seconds} {(seconds - swell) * 0.95}"
    return Synth(f"{seconds} pinknoise gain -9 {band} {flutter} {shape}", **placing)


def match(first, second, pop_hz):
    return Effect(
        0.55, CLEAR,
        Play(I.MARIMBA, f"{first}:.06 {second}:.3"),
        Play(I.CELESTA, f"{second}:.2", db=-8, at=0.06),
        glide(0.07, pop_hz, pop_hz * 2, db=-5),
    )


EFFECTS = {
    # The interface.
    "button": Effect(0.16, SOFT, glide(0.07, 380, 760), Play(I.MARIMBA, "G5:.1", db=-4)),
    "window_open": Effect(
        0.45, SOFT, Play(I.KALIMBA, "G4:.06 C5 E5:.2"), noise(0.25, 600, 3500, 0.12, db=-9)),
    "window_close": Effect(
        0.4, SOFT, Play(I.KALIMBA, "E5:.06 G4:.2"), noise(0.2, 400, 2200, 0.04, db=-9)),
    "life_restored": Effect(
        1.2, CLEAR, Play(I.HARP, "C5:.08 E5 G5 C6:.6"), Play(I.CELESTA, "E6:.5", db=-3, at=0.32)),

    # Moving and matching.
    "click": Effect(0.1, FAINT, glide(0.05, 620, 980), Play(I.WOODBLOCK, "C5:.05", db=-6)),
    "mouse_over": Effect(0.7, FAINT, Play(I.MUSIC_BOX, "G5:.14 C6:.3")),
    "swap": Effect(0.18, FAINT, noise(0.16, 800, 4000, 0.07), glide(0.12, 330, 560, db=-2)),
    "swap_back": Effect(0.3, SOFT, glide(0.11, 440, 330), glide(0.15, 340, 220, at=0.11)),
    "line": match("G4", "C5", 300),
    "line1": match("C5", "E5", 350),
    "line2": match("D5", "G5", 410),
    "line3": match("E5", "A5", 470),
    "line4": match("G5", "C6", 540),
    "drop": Effect(0.4, SOFT, glide(0.16, 900, 260), Play(I.PIZZICATO, "C4:.2", at=0.1)),

    # Supertiles and boosters.
    "lighting_collected": Effect(
        0.8, CLEAR, Play(I.CELESTA, "G5:.05 C6 E6 G6:.3"), glide(0.2, 400, 1600, db=-10)),
    "butterfly_collected": Effect(
        1.2, CLEAR,
        Play(I.HARP, "C5:.04 D5 E5 G5 A5 C6 D6 E6:.5"),
        Play(I.GLOCKENSPIEL, "G6:.1 C7:.4", db=-5, at=0.3)),
    "buttterfly": Effect(
        1.5, BOLD,
        Play(I.CELESTA, "C7:.05 A6 G6 E6 D6 C6 D6 E6 G6 A6 C7:.5"),
        Play(I.HARP, "C4+G4+E5:1", db=-2),
        noise(1.0, 3000, 9000, 0.4, 14, db=-12)),
    "explosion": Effect(
        0.6, CLEAR,
        noise(0.5, 500, 5000, 0.03), glide(0.3, 1400, 240, db=-4), glide(0.2, 190, 70, db=-2)),
    "explosion_bomb": Effect(
        1.0, BOLD,
        noise(0.8, 60, 900), noise(0.12, 700, 4500, db=-6), glide(0.45, 170, 45),
        Play(I.TIMPANI, "C3:.5", db=-3)),
    "pithchfork": Effect(
        0.7, CLEAR,
        noise(0.2, 900, 5000, 0.15, db=-6), glide(0.14, 260, 90, at=0.17),
        Play(I.BANJO, "G3+D4:.3", db=-2, at=0.17)),
    "plow": Effect(
        1.3, CLEAR,
        Synth("1.2 sawtooth 60/95 gain -9 lowpass 700 tremolo 13 90 fade t 0.08 1.2 0.4"),
        noise(1.2, 250, 2200, 0.3, 9, db=-2)),
    "tornado": Effect(
        1.8, CLEAR,
        noise(1.7, 250, 1600, 0.7, 5), noise(1.2, 1200, 4500, 0.6, 8, db=-6, at=0.3),
        Synth("1.5 sine 300/900 gain -9 tremolo 7 70 fade t 0.7 1.5 0.7", db=-11)),

    # Obstacles and creatures.
    "crate": Effect(
        0.35, CLEAR,
        Play(I.WOODBLOCK, "F3:.05 C4:.04 A3:.1"), noise(0.18, 600, 3500, flutter_hz=38, db=-3)),
    "stone": Effect(
        0.4, SOFT,
        noise(0.05, 1200, 6000, db=-3), glide(0.1, 280, 130),
        noise(0.3, 400, 2600, flutter_hz=27, db=-2, at=0.04)),
    "metal": Effect(
        0.5, SOFT,
        Play(I.DRUMS, "67:.07 68:.2"), glide(0.35, 2637, 2630, db=-9),
        noise(0.04, 2500, 8000, db=-8)),
    "sand": Effect(0.4, SOFT, noise(0.38, 1500, 6000, 0.03, 45), noise(0.15, 200, 800, db=-6)),
    "sand_created": Effect(0.55, FAINT, noise(0.52, 700, 3500, 0.34, 30)),
    "beds_destroy": Effect(
        0.3, SOFT, noise(0.26, 180, 1400, 0.015, 22), glide(0.1, 200, 90, db=-2)),
    "crop_harvest": Effect(
        1.0, CLEAR,
        noise(0.16, 300, 2000, 0.1, 30, db=-6), glide(0.1, 200, 800, at=0.12),
        Play(I.BANJO, "C4:.07 E4 G4 C5:.4", at=0.2)),
    "cocoon": Effect(
        0.35, SOFT, noise(0.22, 1600, 6000, 0.1, 60), glide(0.08, 500, 1100, at=0.18)),
    "bug": Effect(
        0.45, SOFT,
        Synth("0.26 sawtooth 420/180 gain -9 lowpass 1800 tremolo 36 70 fade t 0.01 0.26 0.1"),
        glide(0.08, 420, 1050, at=0.25)),

    # Goals and rewards.
    "score": Effect(0.14, FAINT, Play(I.XYLOPHONE, "C6:.08")),
    "targret": Effect(0.3, SOFT, Play(I.KALIMBA, "G5:.15"), glide(0.05, 780, 1570, db=-8)),
    "targets_all": Effect(0.4, FAINT, Play(I.CELESTA, "C6:.05 E6:.2")),
    "bank": Effect(
        0.6, SOFT, Play(I.GLOCKENSPIEL, "G6:.07 C7:.3"), noise(0.1, 4000, 9000, 0.002, 40, db=-12)),
    "star": Effect(
        1.1, CLEAR, Play(I.GLOCKENSPIEL, "C6:.07 G6 C7:.5"), Play(I.HARP, "C5+E5+G5:.6", db=-2)),

    # Jingles.
    "level_start": Effect(
        1.5, CLEAR,
        Play(I.FLUTE, "G5:.13 E5 G5 C6:.5"), Play(I.PIZZICATO, "C4:.26 G3:.13 C4+E4+G4:.4", db=-3)),
    "level_win": Effect(
        3.2, BOLD,
        Play(I.TRUMPET, "G4:.14 C5 E5 G5:.28 E5:.14 F5 A5 B5 C6:1"),
        Play(I.HORN, "r:.42 C4+E4+G4 C4+F4+A4:.28 D4+F4+G4:.14 C4+E4+G4:1", db=-3),
        Play(I.TIMPANI, "r:.42 C3:.7 G2:.14 C3:1", db=-6),
        Play(I.GLOCKENSPIEL, "C6:.07 E6 G6 C7:.8", db=-8, at=1.26)),
    "level_loose": Effect(
        2.6, CLEAR,
        Play(I.CLARINET, "G4:.32 F4 Eb4 D4 C4:.8"),
        Play(I.BASSOON, "Eb3:.64 G2 C3:.8", db=-4)),
    "first_place": Effect(
        3.0, BOLD,
        Play(I.TRUMPET, "E4+C5:.12 E4+C5 E4+C5 G4+E5:.36 E4+C5:.18 G4+E5 C5+G5:1"),
        Play(I.TIMPANI, "C3:.36 G2:.72 C3:1", db=-5),
        Play(I.DRUMS, "49:1", db=-12, at=1.08)),
}
