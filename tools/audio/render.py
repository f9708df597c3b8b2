#!/usr/bin/env python3
"""Renders the game's music and effects into assets/audio, and checks each finished file."""

import argparse
import sys
import tempfile
from pathlib import Path

from effects import EFFECTS
from music import MUSIC
from studio import Studio, measure, seam_steps

AUDIO = Path(__file__).resolve().parents[2] / "assets" / "audio"
CLIPS = EFFECTS | MUSIC
HIGHEST_PEAK_DB = -1
LOUDNESS_TOLERANCE_DB = 2


def check(name, path):
    """Prints the figures of the encoded file, and answers whether they are good."""
    levels = measure(path)
    report = f"{levels.seconds:6.2f} s  peak {levels.peak_db:5.1f}  loudness {levels.loudness_db:5.1f}"
    faults = []
    if levels.peak_db > HIGHEST_PEAK_DB:
        faults.append("NEARLY CLIPS")
    if abs(levels.loudness_db - CLIPS[name].loudness_db) > LOUDNESS_TOLERANCE_DB:
        faults.append("MISSES ITS LOUDNESS")
    if name in MUSIC:
        seam, nearby = seam_steps(path)
        report += f"  seam step {seam} (nearby {nearby})"
        if seam > nearby:
            faults.append("CLICKS AT THE SEAM")
    print(f"{name:20}{report}", *faults)
    return not faults


def render(name, soundfont):
    path = AUDIO / ("music" if name in MUSIC else "effects") / f"{name}.ogg"
    with tempfile.TemporaryDirectory() as scratch:
        studio = Studio(Path(scratch), soundfont)
        studio.master(CLIPS[name].record(studio), CLIPS[name].loudness_db, path)
    return path


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="the clips to render (default: all)")
    parser.add_argument("--soundfont", type=Path, default="/usr/share/sounds/sf2/FluidR3_GM.sf2")
    options = parser.parse_args()
    if unknown := set(options.names) - set(CLIPS):
        parser.error(f"no such clip: {', '.join(sorted(unknown))}")
    if not options.soundfont.is_file():
        parser.error(f"{options.soundfont} is missing: install fluid-soundfont-gm")

    good = [check(name, render(name, options.soundfont)) for name in options.names or CLIPS]
    return 0 if all(good) else 1


if __name__ == "__main__":
    sys.exit(main())
