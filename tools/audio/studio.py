"""Recording, mixing and measuring, by way of FluidSynth and SoX."""

import array
import itertools
import re
import subprocess
from dataclasses import dataclass

from notation import midi_file

RATE = 44100
# Leaves room for the overshoot of Vorbis and for clips that play together.
PEAK_CEILING_DB = -4


def _sox(*arguments):
    # -R fixes the seed of the noise, so that an unchanged recipe gives an unchanged file.
    command = ["sox", "-R", *map(str, arguments)]
    result = subprocess.run(command, capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(f"{' '.join(command)}: {result.stderr.decode()}")
    return result


@dataclass(frozen=True)
class Levels:
    """Loudness is the RMS of the loudest 50 ms, without the bass that ears hardly weigh."""

    seconds: float
    peak_db: float
    loudness_db: float


def measure(path):
    def figure(report, label):
        return float(re.search(rf"^{label} +(\S+)", report.stderr.decode(), re.MULTILINE)[1])

    plain = _sox(path, "-n", "stats")
    # SoX ignores its first few windows, which would be the whole of a short clip.
    weighted = _sox(path, "-n", *"highpass 100 pad 1 1 stats -w 0.05".split())
    return Levels(
        figure(plain, "Length s"), figure(plain, "Pk lev dB"), figure(weighted, "RMS Pk dB")
    )


def seam_steps(path):
    """The step from a loop's last sample to its first, and the largest step near that seam."""
    samples = array.array("h", _sox(path, "-t", "s16", "-").stdout)
    reach = RATE // 100
    seam, nearby = 0, 0
    for channel in samples[0::2], samples[1::2]:
        seam = max(seam, abs(channel[0] - channel[-1]))
        for side in channel[:reach], channel[-reach:]:
            nearby = max(nearby, *(abs(b - a) for a, b in itertools.pairwise(side)))
    return seam, nearby


class Studio:
    """Each operation leaves a new stereo take in the scratch folder and returns its path."""

    def __init__(self, scratch, soundfont):
        self._takes = (scratch / f"{number}.wav" for number in itertools.count())
        self._soundfont = soundfont

    def perform(self, instrument, notes, tempo, pan=0.0):
        take = next(self._takes)
        score = take.with_suffix(".mid")
        score.write_bytes(midi_file(instrument, notes, tempo, pan))
        options = f"-niq -C 0 -g 0.5 -r {RATE} -O float -o synth.dynamic-sample-loading=1"
        command = ["fluidsynth", *options.split(), "-F", take, self._soundfont, score]
        subprocess.run(command, check=True)
        return take

    def synthesize(self, recipe):
        return self._record(["-r", RATE, "-c", 1, "-n"], f"synth {recipe} channels 2")

    def process(self, take, effects):
        return self._record([take], effects)

    def level(self, take, loudness_db):
        return self.process(take, f"gain {loudness_db - measure(take).loudness_db}")

    def mix(self, takes):
        if len(takes) == 1:
            return takes[0]
        return self._record(["-m", *(word for take in takes for word in ("-v", 1, take))], "")

    def loop(self, take, seconds):
        """Lays what rings on after the last bar over the first, as a second pass would sound."""
        length = round(seconds * RATE)
        body = self.process(take, f"trim 0 {length}s")
        return self.mix([body, self.process(take, f"trim {length}s")])

    def master(self, take, loudness_db, path):
        levels = measure(take)
        gain = min(loudness_db - levels.loudness_db, PEAK_CEILING_DB - levels.peak_db)
        path.parent.mkdir(parents=True, exist_ok=True)
        _sox(take, "-C", 5, "--comment", "", path, "gain", gain)

    def _record(self, inputs, effects):
        take = next(self._takes)
        _sox(*inputs, "-e", "float", "-b", 32, take, *effects.split())
        return take
