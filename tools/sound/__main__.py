"""Builds the named tracks and effects, or all of them."""

import argparse
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from tools.source import Place, SourceError, located

from . import audio, effects, music
from .paths import EFFECT_OUTPUT, MUSIC_OUTPUT
from .score import read_score, score_paths

_EFFECT_QUALITY = 5
_MUSIC_QUALITY = 2
_WORKERS = 2


def _build_track(path: Path) -> str | None:
    """Builds one track; answers with its source's fault, if it has one."""
    try:
        with located(Place(path)):
            audio.write_ogg(MUSIC_OUTPUT / f"{path.stem}.ogg", music.render(read_score(path)), _MUSIC_QUALITY)
    except SourceError as error:
        return str(error)
    return None


def _build_effect(effect: effects.Effect) -> None:
    with located(effect.place):
        audio.write_ogg(EFFECT_OUTPUT / f"{effect.name}.ogg", effects.render(effect), _EFFECT_QUALITY)


def _build(names: list[str]) -> str | None:
    """Builds the named sounds, or all of them; answers with the tracks' faults."""
    recipes = {effect.name: effect for effect in effects.read_effects()}
    scores = {path.stem: path for path in score_paths()}
    names = names or [*recipes, *scores]
    if unknown := [name for name in names if name not in recipes and name not in scores]:
        return f"there is no source for {', '.join(unknown)}"
    tracks = [scores[name] for name in names if name in scores]
    if tracks and not music.SOUND_FONT.exists():
        return f"{music.SOUND_FONT} is missing: install fluid-soundfont-gm"

    for name in recipes.keys() & names:
        _build_effect(recipes[name])
    with ProcessPoolExecutor(_WORKERS) as pool:
        return "\n".join(filter(None, pool.map(_build_track, tracks))) or None


def main() -> str | None:
    """Builds what the command line asks for; answers with the faults found."""
    parser = argparse.ArgumentParser(prog="python3 -m tools.sound", description=__doc__)
    parser.add_argument("names", nargs="*", metavar="name")
    try:
        return _build(parser.parse_args().names)
    except SourceError as error:
        return str(error)


if __name__ == "__main__":
    sys.exit(main())
