"""Holds the scores against their chords and measures the built files."""

import sys
from collections.abc import Iterator
from pathlib import Path

import numpy as np

from tools.source import SourceError

from . import audio
from .audio import Samples
from .effects import read_effects
from .music import LEAD_SECONDS
from .notation import Voice
from .paths import EFFECT_OUTPUT, MUSIC_OUTPUT
from .score import Part, Score, read_score, score_paths

# How the game plays the files.
_LOOP_POINTS = {"ddutdd": 14.7, "steele_urgent": 0.7, "battle1": 1.5, "boss": 16.78, "boss2_intro": 0.42}
_LEADS_INTO = {"boss2_intro": "boss2"}
_EASE_SECONDS = 0.002  # The player starts a track that it goes on into from the last one's last sample, over so long.
_EFFECT_VOLUME = 0.35
_OWN_VOLUMES = {"harpflow": 1.0, "step1": 0.04, "step2": 0.04, "step1soft": 0.04, "step2soft": 0.04}
_MIXER_LEVELS = 128  # The mixer rounds a volume to so many steps.

_MAX_PEAK = -0.5  # dB
_MAX_SPREAD = 3  # dB between tracks
_MAX_MEGABYTES = 20
_LOOP_SECONDS = (40, 90)
_MAX_JUMP = 0  # dB: the waveform's step at a seam against the largest that the music takes around it
_MAX_SAG = -6  # dB
_SAG_WINDOW = 0.01  # seconds
_SAG_REACH = 0.05  # seconds each side of a seam
_MAX_TEMPO_BEND = 0.05
_MIN_ON_CHORD = 0.7
# A quiet effect must be heard through the music above 500 Hz, where small loudspeakers still play, at most moments.
_HEARD_BANDS = (500, 8000)  # Hz
_LOWEST_BAND = 31.25  # Hz; the bands are thirds of an octave, up to 16 kHz
_BANDS = 28
_MASKING_BLOCK = 4096  # frames, about a tenth of a second
_MIN_HEARD_SHARE = 0.85
_STEP = 2  # semitones


def _on_chord_share(voice: Voice, part: Part) -> float:
    """The share of a voice's sounding time that it spends on notes of the chord."""
    on_chord = sum(
        max(min(note.end, chord.end) - max(note.start, chord.start), 0)
        for note in voice.notes
        for chord in part.chords
        if chord.holds(note.key)
    )
    return on_chord / sum(note.end - note.start for note in voice.notes)


def _stray_notes(voice: Voice, part: Part, bar: float, is_bass: bool) -> Iterator[str]:
    """A note off its chord must resolve by step, or be a quick one reached by step. The bass starts on the chord."""
    for index, note in enumerate(voice.notes):
        chord = next(chord for chord in part.chords if note.start < chord.end)
        if chord.holds(note.key):
            continue
        reached = index > 0 and 0 < abs(voice.notes[index - 1].key - note.key) <= _STEP
        resolves = index + 1 < len(voice.notes) and 0 < abs(voice.notes[index + 1].key - note.key) <= _STEP
        length = note.end - note.start
        is_ornament = (resolves and length <= 2) or (reached and length < 1)
        if not is_ornament or (is_bass and note.start == chord.start):
            where = f"bar {int(note.start // bar) + 1}, crotchet {note.start % bar + 1:g}"
            yield f"{voice.place}: {where}: key {note.key} strays from {chord.symbol}"


def _score_faults(score: Score) -> Iterator[str]:
    """What is wrong with a piece's notes and timing."""
    for letter, part in score.parts.items():
        for name, voice in part.voices.items():
            yield from _stray_notes(voice, part, score.bar, name == "bass")
            if voice.notes and (share := _on_chord_share(voice, part)) < _MIN_ON_CHORD:
                yield f"{voice.place}: only {share:.0%} of this voice is on its chords"
        if abs(part.length * 60 / score.seconds(letter) / score.tempo - 1) > _MAX_TEMPO_BEND:
            yield f"{score.name}: fitting part {letter} bends the tempo too far"
    if score.loop_point != _LOOP_POINTS.get(score.name, 0):
        yield f"{score.name}: an introduction of {score.loop_point} s does not end at the player's loop point"


def _track_path(name: str) -> Path:
    return MUSIC_OUTPUT / f"{name}.ogg"


def _level(samples: Samples) -> float:
    return float(np.sqrt(np.mean(samples**2)))


def _sag(before: Samples, after: Samples) -> float:
    """How far, in decibels, the sound dips where `after` follows `before`: the quietest hundredth of a second across
    the join against the quieter of the two sounds beside it."""
    reach, window, hop = audio.frames(_SAG_REACH), audio.frames(_SAG_WINDOW), audio.frames(_SAG_WINDOW / 4)
    around = np.concatenate([before[-reach:], after[:reach]])
    starts = range(reach - window - window // 2, reach + window // 2 + 1, hop)
    quietest = min(_level(around[start : start + window]) for start in starts)
    return audio.decibels(quietest / min(_level(around[:reach]), _level(around[reach:])))


def _seam(track: Samples, name: str, following: str) -> tuple[float, float]:
    """Where the player goes on from a track's last sample to a loop point: the step there against the largest that
    the music takes around it, and the sag, both in decibels."""
    restart = audio.read_ogg(_track_path(following))[audio.frames(LEAD_SECONDS + _LOOP_POINTS.get(following, 0)) :]
    ease = audio.frames(_EASE_SECONDS) if following != name else 0
    if ease:
        restart[:ease] += (track[-1] - restart[0]) * np.arange(ease, 0, -1)[:, None] / ease
    reach = audio.frames(_SAG_REACH)
    join = np.diff(np.concatenate([track[-1:], restart[: ease + 1]]), axis=0)
    steps = np.concatenate([np.diff(track[-reach:], axis=0), np.diff(restart[ease:reach], axis=0)])
    jump = audio.peak(join) - audio.peak(steps)
    return jump, _sag(track, restart)


def _band_powers(blocks: Samples) -> Samples:
    """The powers of one channel's blocks in each band."""
    spectra = np.abs(np.fft.rfft(blocks * np.hanning(blocks.shape[-1]), axis=-1)) ** 2
    bands = np.round(3 * np.log2(np.maximum(np.fft.rfftfreq(blocks.shape[-1], 1 / audio.RATE), 1) / _LOWEST_BAND))
    return np.stack([spectra[..., bands == band].sum(axis=-1) for band in range(_BANDS)], axis=-1)


def _music_masking(track: Samples) -> Samples:
    """For each moment of a track and each band, the power that a sound must pass to be heard through it."""
    mono = track.mean(axis=1)
    starts = range(0, len(mono) - _MASKING_BLOCK, _MASKING_BLOCK // 2)
    powers = _band_powers(np.stack([mono[start : start + _MASKING_BLOCK] for start in starts]))
    # A band masks its neighbours too, those above it more: 10 dB less for each third above, 25 for each below.
    above = np.subtract.outer(np.arange(_BANDS), np.arange(_BANDS))
    spread = np.where(above >= 0, audio.gain(-10 * above), audio.gain(25 * above)) ** 2
    return powers @ spread.T * audio.gain(-6) ** 2 + audio.gain(-90) ** 2


def _heard_share(sound: Samples, maskings: list[Samples]) -> float:
    """The share of the music's moments in which a short sound stands above the masking in some band."""
    block = np.zeros(_MASKING_BLOCK)
    onset = _MASKING_BLOCK // 4
    clip = sound[: _MASKING_BLOCK - onset, 0]
    block[onset : onset + len(clip)] = clip
    powers = _band_powers(block)
    low, high = (round(3 * np.log2(hertz / _LOWEST_BAND)) for hertz in _HEARD_BANDS)
    heard = [(powers[low : high + 1] > masking[:, low : high + 1]).any(axis=1) for masking in maskings]
    return float(np.concatenate(heard).mean())


def _track_faults(score: Score, loudnesses: list[float], maskings: list[Samples]) -> Iterator[str]:
    """Prints a track's figures, adds its loudness and the masking of a looping one to the lists, yields its faults."""
    track = audio.read_ogg(_track_path(score.name))
    seconds = len(track) / audio.RATE
    loudnesses.append(audio.loudness(track))
    if score.once is None:
        maskings.append(_music_masking(track))
    share = np.mean([_on_chord_share(part.voices["tune"], part) for part in score.parts.values()])
    row = f"{score.name:14} {seconds:5.1f} s {loudnesses[-1]:6.1f} LUFS  peak {audio.peak(track):5.1f}"
    row += f"  tune on chord {share:4.0%}"
    if audio.peak(track) > _MAX_PEAK:
        yield f"{score.name} clips"
    if abs(seconds - (score.once or LEAD_SECONDS + score.duration)) > 0.001:
        yield f"{score.name} is not as long as its score"
    if score.once is None:
        if not _LOOP_SECONDS[0] <= seconds <= _LOOP_SECONDS[1]:
            yield f"{score.name} is too short or too long for a loop"
        if score.loop_point:
            start = audio.frames(LEAD_SECONDS + score.loop_point)
            row += f"  loop point: sag {_sag(track[:start], track[start:]):5.1f}"
            if _sag(track[:start], track[start:]) < _MAX_SAG:
                yield f"{score.name} dips where its introduction ends"
        for following in filter(None, (score.name, _LEADS_INTO.get(score.name))):
            jump, sag = _seam(track, score.name, following)
            row += f"  seam: jump {jump:5.1f} sag {sag:5.1f}"
            if jump > _MAX_JUMP or sag < _MAX_SAG:
                yield f"{score.name} has a click or a gap on its way to {following}"
    print(row)


def _effect_faults(name: str, music_loudness: float, maskings: list[Samples]) -> Iterator[str]:
    """Prints an effect's figures and yields its faults."""
    sound = audio.read_ogg(EFFECT_OUTPUT / f"{name}.ogg")
    volume = _OWN_VOLUMES.get(name, _EFFECT_VOLUME)
    played = sound * round(volume * _MIXER_LEVELS) / _MIXER_LEVELS
    heard = audio.burst_loudness(played)
    row = f"{name:14} {len(sound) / audio.RATE:5.2f} s {heard:6.1f} LUFS as heard  peak {audio.peak(sound):5.1f}"
    if audio.peak(sound) > _MAX_PEAK:
        yield f"{name} clips"
    if volume >= _EFFECT_VOLUME and heard <= music_loudness:
        yield f"{name} is no louder than the music"
    if volume < _EFFECT_VOLUME:  # Steps lie under the music, but must not be lost in it.
        share = _heard_share(played, maskings)
        row += f"  heard through the music {share:4.0%}"
        if share < _MIN_HEARD_SHARE:
            yield f"{name} is lost in the music"
    print(row)


def _faults() -> Iterator[str]:
    scores = [read_score(path) for path in score_paths()]
    effects = [effect.name for effect in read_effects()]
    wanted = {_track_path(score.name) for score in scores} | {EFFECT_OUTPUT / f"{name}.ogg" for name in effects}
    built = {*MUSIC_OUTPUT.glob("*.ogg"), *EFFECT_OUTPUT.glob("*.ogg")}
    if not scores or wanted != built:
        yield f"the sources and the built files do not match: {', '.join(map(str, sorted(wanted ^ built)))}"
        return
    loudnesses: list[float] = []
    maskings: list[Samples] = []
    for score in scores:
        yield from _score_faults(score)
        yield from _track_faults(score, loudnesses, maskings)
    for name in effects:
        yield from _effect_faults(name, max(loudnesses), maskings)
    spread = max(loudnesses) - min(loudnesses)
    megabytes = sum(path.stat().st_size for path in built) / 1e6
    print(f"{len(scores)} tracks within {spread:.1f} dB, {len(effects)} effects, {megabytes:.1f} MB")
    if spread > _MAX_SPREAD:
        yield "the tracks differ too much in loudness"
    if megabytes > _MAX_MEGABYTES:
        yield "the files are too large"


def main() -> str | None:
    """Prints the figures; answers with the faults found."""
    try:
        return "\n".join(_faults()) or None
    except SourceError as error:
        return str(error)


if __name__ == "__main__":
    sys.exit(main())
