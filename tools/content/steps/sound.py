"""Synthesises content/sound into MP3 files."""

import pickle
import subprocess
import tempfile
import wave
from array import array

import cache
import generators
import synth
from pipeline import TOOLS, digest

SOURCES = ("sound",)
ENCODER = ("lame", "--quiet", "-b", "48")


class Sounds:
    """What a generator's compose(sounds) hands its work to."""

    def __init__(self):
        self.encoded = {}

    def add(self, name, samples, peak=0.35):
        """Makes "NAME.mp3", with its loudest sample at `peak`."""
        gain = peak * 32767 / max(map(abs, samples))
        with tempfile.NamedTemporaryFile(suffix=".wav") as file:
            with wave.open(file.name, "wb") as recording:
                recording.setparams((1, 2, synth.RATE, 0, "NONE", ""))
                recording.writeframes(array("h", (round(sample * gain) for sample in samples)))
            self.encoded[f"{name}.mp3"] = subprocess.check_output([*ENCODER, file.name, "-"])


def run(step):
    tools = cache.key_of_files([TOOLS / "synth.py", TOOLS / "steps/sound.py"])
    keys = {path: digest(tools, generators.key_of(path)) for path in step.sources("sound/**/[!_]*.py")}
    cache.fill(compose, {key: (path,) for path, key in keys.items()})
    for path, key in keys.items():
        for name, data in pickle.loads(cache.read(key)).items():
            step.provide("sound", name, path)
            step.write(f"sound/{name}", data)


def compose(path):
    sounds = Sounds()
    generators.load(path, "compose")(sounds)
    return pickle.dumps(sounds.encoded)
