"""Builds the named tracks and effects, or all of them. Run from the repository root."""

import argparse
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from . import audio, effects, music
from .score import read_score, score_paths
from .source import EFFECT_OUTPUT, MUSIC_OUTPUT, SourceError

_EFFECT_QUALITY = 5
_MUSIC_QUALITY = 2
_WORKERS = 2


def _build_track(path: Path) -> str | None:
    """Builds one track; answers with its source's fault, if it has one."""
    try:
        audio.write_ogg(MUSIC_OUTPUT / f"{path.stem}.ogg", music.render(read_score(path)), _MUSIC_QUALITY)
    except SourceError as error:
        return str(error)
    return None


def main() -> str | None:
    """Builds what the command line asks for; answers with the faults found."""
    parser = argparse.ArgumentParser(prog="python3 -m tools.sound", description=__doc__)
    parser.add_argument("names", nargs="*", metavar="name")
    try:
        recipes = {effect.name: effect for effect in effects.read_effects()}
    except SourceError as error:
        return str(error)
    scores = {path.stem: path for path in score_paths()}
    names = parser.parse_args().names or [*recipes, *scores]
    if unknown := [name for name in names if name not in recipes and name not in scores]:
        return f"there is no source for {', '.join(unknown)}"
    tracks = [scores[name] for name in names if name in scores]
    if tracks and not music.SOUND_FONT.exists():
        return f"{music.SOUND_FONT} is missing: install fluid-soundfont-gm"

    for name in recipes.keys() & names:
        audio.write_ogg(EFFECT_OUTPUT / f"{name}.ogg", effects.render(recipes[name]), _EFFECT_QUALITY)
    with ProcessPoolExecutor(_WORKERS) as pool:
        return "\n".join(filter(None, pool.map(_build_track, tracks))) or None


if __name__ == "__main__":
    sys.exit(main())
