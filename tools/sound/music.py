"""Records a score: each player alone through FluidSynth, then the mix, the room and the loop."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np

from . import audio, midi
from .audio import Samples
from .instruments import Instrument
from .midi import Note
from .performance import perform
from .score import Score

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
LEAD_SECONDS = 0.053  # The player adds this to every loop point.
_LOUDNESS = -25  # LUFS. Music plays at full volume and effects at 0.35, and the effects must stand out.
_ECHO_STRENGTH = 0.38
_FADE_SECONDS = 1.2
_SEAM_SECONDS = 0.05  # within the lead

# Each role's loudness against the tune in decibels, and its place from left (-1) to right (1).
_MIX = {
    "tune": (0, -0.05),
    "second": (-6, 0.35),
    "bass": (-5, 0),
    "chords": (-7, -0.35),
    "pad": (-12, 0.15),
    "drums": (-12, 0.1),
}


def render(score: Score) -> Samples:
    """The finished track."""
    mix = audio.reverberate(audio.centred(_mix(score)), score.echo, _ECHO_STRENGTH)
    if score.once is None:
        track = _loop(mix, score)
    else:
        track = np.pad(_end(mix, score.once - LEAD_SECONDS), ((audio.frames(LEAD_SECONDS), 0), (0, 0)))
    return track * audio.gain(_LOUDNESS - audio.loudness(track))


def _record(notes: list[Note], instrument: Instrument) -> Samples:
    with tempfile.TemporaryDirectory() as folder:
        source, result = Path(folder, "player.mid"), Path(folder, "player.raw")
        source.write_bytes(midi.write_notes(notes, instrument.channel, instrument.program))
        command = ["fluidsynth", "-niq", "--reverb=0", "--chorus=0", f"--sample-rate={audio.RATE}"]
        command += ["-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0"]
        command += ["-T", "raw", "-O", "float", "-E", "little", "-F", str(result), str(SOUND_FONT), str(source)]
        subprocess.run(command, capture_output=True, check=True)
        return audio.stereo_from_floats(result.read_bytes())


def _mix(score: Score) -> Samples:
    """Balances the players by measuring them, since the sound font's instruments differ widely in loudness."""
    mix = np.zeros((0, 2))
    for player, notes in perform(score).items():
        level, pan = _MIX[player.role]
        take = _record(notes, player.instrument)
        take *= np.sqrt(np.array([1 - pan, 1 + pan]) / (take**2).mean(axis=0))
        mix = audio.lengthened(mix, len(take))
        mix[: len(take)] += take * audio.gain(level - audio.loudness(take))
    return mix


def _loop(mix: Samples, score: Score) -> Samples:
    """Cuts the mix at its last bar line, after the lead, and folds what still rings into the start of the loop.

    The loop point follows two sounds: the one just before it and the track's end. Each fades in under the other, so
    that both flow on into it; the lead, which only a first start plays, fades in the end."""
    lead = audio.frames(LEAD_SECONDS)
    start = audio.frames(LEAD_SECONDS + score.loop_point)  # where the player goes on from the end
    end = lead + audio.frames(score.duration)
    whole = np.pad(mix, ((lead, 0), (0, 0)))
    track, tail = whole[:end].copy(), whole[end:]
    track[start : start + len(tail)] += tail
    rise = audio.ramp(audio.frames(_SEAM_SECONDS))
    before_loop, before_end = track[start - len(rise) : start].copy(), track[-len(rise) :].copy()
    track[start - len(rise) : start] += before_end * rise
    track[-len(rise) :] += before_loop * rise
    return track


def _end(mix: Samples, seconds: float) -> Samples:
    """Cuts a track that does not loop to its length, fading out."""
    length = audio.frames(seconds)
    track = audio.lengthened(mix, length)[:length]
    fall = audio.ramp(audio.frames(_FADE_SECONDS))[::-1]
    track[-len(fall) :] *= fall
    return track
