"""Reads animations from `.motion` files, which several puppets can share.

    include ../common/fighter.motion     # its lines about bones and slots that the puppet lacks are skipped

    [always]                             # joins every animation that does not have the timeline itself
    tail       turn   ~ 8 every 1.2 lag .25

    [idle 2]                             # a name and a duration in seconds
    arm_*      turn   30                 # held throughout; targets are patterns, separated by commas
    body       move   0 -1 ~ 0 1         # a wave: centre (optional) ~ amplitude
    eyes       show   0: open | 1.7: shut | 1.8: open

    [hit .5 from idle]                   # starts as a copy, stretched to the new duration
    body,head  turn   0: 0 out | .1: 12 | .5: 0
    events            .5: to_idle

    [hit]                                # no duration: amends what was defined or included above
    body       scale  .1: 1.1 .9 | .3: 1 1

Timelines are `turn` (degrees clockwise), `move` (x y) and `scale` (x y) for bones, and `show` (an attachment,
or `-` for none) and `alpha` for slots. A key may end in its easing: inOut (the default), linear, in, out or step.
A wave's period, `every`, is adjusted to fit the animation a whole number of times; `lag` is a part of a period.
"""

from __future__ import annotations

import math
from dataclasses import dataclass, field, replace
from fnmatch import fnmatchcase
from pathlib import Path

from tools.source import Place, SourceError, beside, located, read_lines

from .model import Animation, Key, Puppet

ALWAYS = "always"
EASINGS = ("inOut", "linear", "in", "out", "step")
KEYS_PER_WAVE = 8


@dataclass(frozen=True)
class Channel:
    """A kind of timeline: its name in the baked file, what it moves, and its values at rest."""

    baked_name: str
    of_bone: bool
    rest: tuple[float | None, ...]


CHANNELS = {
    "turn": Channel("rotate", True, (0,)),
    "move": Channel("translate", True, (0, 0)),
    "scale": Channel("scale", True, (1, 1)),
    "alpha": Channel("alpha", False, (1,)),
    "show": Channel("attachment", False, (None,)),
}


@dataclass(frozen=True)
class Keyed:
    """A timeline given key by key."""

    listed: tuple[Key, ...]

    def keys(self, duration: float) -> list[Key]:
        return list(self.listed)

    def stretched(self, factor: float) -> Keyed:
        return Keyed(tuple(replace(key, time=key.time * factor) for key in self.listed))


@dataclass(frozen=True)
class Wave:
    """A timeline that swings about a centre, and loops without a jump whatever the duration."""

    centre: tuple[float, ...]
    amplitude: tuple[float, ...]
    period: float | None
    lag: float

    def keys(self, duration: float) -> list[Key]:
        cycles = max(1, round(duration / self.period)) if self.period else 1
        count = cycles * KEYS_PER_WAVE
        return [Key(duration * index / count, self._at(index / KEYS_PER_WAVE)) for index in range(count + 1)]

    def stretched(self, factor: float) -> Wave:
        return self

    def _at(self, cycle: float) -> tuple[float, ...]:
        swing = math.sin(math.tau * (cycle - self.lag))
        return tuple(centre + swing * amplitude for centre, amplitude in zip(self.centre, self.amplitude))


@dataclass(frozen=True)
class Track:
    """One line of a file: a timeline for every bone or slot that matches its patterns."""

    patterns: tuple[str, ...]
    channel: Channel
    curve: Keyed | Wave
    place: Place


@dataclass
class Section:
    """An animation before it is fitted to a puppet. Of two tracks for one timeline, the later holds."""

    duration: float
    tracks: list[Track] = field(default_factory=list)
    events: list[tuple[float, str]] = field(default_factory=list)

    def stretched_to(self, duration: float) -> Section:
        factor = duration / self.duration
        tracks = [replace(track, curve=track.curve.stretched(factor)) for track in self.tracks]
        return Section(duration, tracks, [(time * factor, name) for time, name in self.events])


def animate(puppet: Puppet, path: Path) -> None:
    """Gives a puppet the animations of its file.

    A target or an attachment that the puppet lacks is an error, except in an included file. A section whose name
    begins with an underscore only serves others as their `from`.
    """
    sections = {ALWAYS: Section(1)}
    _read(path, sections)
    always = sections.pop(ALWAYS)
    for name, section in sections.items():
        if not name.startswith("_"):
            animation = Animation(section.duration, events=section.events)
            for track in always.tracks + section.tracks:
                targets = _apply(track, puppet, animation)
                if track.place.path == path:
                    _require_known(track, targets, puppet)
            puppet.animations[name] = animation


def _apply(track: Track, puppet: Puppet, animation: Animation) -> list[str]:
    """Keys the track's targets, and answers with them."""
    names, timelines = (puppet.bones, animation.bones) if track.channel.of_bone else (puppet.slots, animation.slots)
    targets = [name for name in names if any(fnmatchcase(name, pattern) for pattern in track.patterns)]
    for target in targets:
        timelines.setdefault(target, {})[track.channel.baked_name] = track.curve.keys(animation.duration)
    return targets


def _require_known(track: Track, targets: list[str], puppet: Puppet) -> None:
    if not targets:
        raise SourceError(track.place, f"{puppet.name} has no {','.join(track.patterns)}")
    if track.channel is CHANNELS["show"]:
        drawn = {name for skin in puppet.skins.values() for slot, name in skin if slot in targets}
        for (name,) in (key.values for key in track.curve.keys(0)):
            if name and name not in drawn:
                raise SourceError(track.place, f"there is no attachment '{name}'")


def _read(path: Path, sections: dict[str, Section], includers: tuple[Path, ...] = ()) -> None:
    section = None
    for place, line in read_lines(path):
        text = line.partition("#")[0].strip()
        with located(place):
            if text.startswith("include "):
                included = beside(path, text.split(maxsplit=1)[1])
                if included in (*includers, path):
                    raise ValueError("this include leads back to itself")
                _read(included, sections, (*includers, path))
            elif text.startswith("["):
                section = _open_section(text.strip("[]").split(), sections)
            elif section is None:
                raise ValueError("expected a heading such as [idle 2]")
            elif text.startswith("events "):
                section.events = _events(text.removeprefix("events "), section.duration)
            else:
                section.tracks.append(_track(text, place))


def _open_section(words: list[str], sections: dict[str, Section]) -> Section:
    match words:
        case [name] if name in sections:
            pass
        case [name, duration] if float(duration) > 0:
            sections[name] = Section(float(duration))
        case [name, duration, "from", model] if float(duration) > 0 and model in sections:
            sections[name] = sections[model].stretched_to(float(duration))
        case _:
            raise ValueError("expected [name seconds], [name seconds from known-name] or [known-name]")
    return sections[name]


def _events(text: str, duration: float) -> list[tuple[float, str]]:
    events = [(key.time, str(key.values[0])) for key in _keyed(text, CHANNELS["show"]).listed]
    if events[-1][0] > duration:
        raise ValueError(f"the event {events[-1][1]} comes after the animation's end")
    return events


def _track(text: str, place: Place) -> Track:
    match text.split(maxsplit=2):
        case [targets, kind, rest] if kind in CHANNELS:
            channel = CHANNELS[kind]
            curve = _wave(rest, channel) if "~" in rest else _keyed(rest, channel)
            return Track(tuple(targets.split(",")), channel, curve, place)
    raise ValueError(f"expected a target, one of {', '.join(CHANNELS)}, and values")


def _keyed(text: str, channel: Channel) -> Keyed:
    keys = [_key(part, channel) for part in text.split("|")]
    if any(later.time <= earlier.time for earlier, later in zip(keys, keys[1:])):
        raise ValueError("keys must be in time order")
    return Keyed(tuple(keys))


def _key(text: str, channel: Channel) -> Key:
    time, _, rest = text.rpartition(":")
    words = rest.split()
    if channel is CHANNELS["show"]:
        if len(words) != 1:
            raise ValueError(f"expected one name in '{text.strip()}'")
        return Key(float(time or 0), (None if words == ["-"] else words[0],))
    easing = words.pop() if words and words[-1] in EASINGS else EASINGS[0]
    return Key(float(time or 0), _numbers(words, channel), easing)


def _wave(text: str, channel: Channel) -> Wave:
    before, _, after = text.partition("~")
    words, count = after.split(), len(channel.rest)
    options = dict(zip(words[count::2], map(float, words[count + 1::2])))
    if len(words) != count + 2 * len(options) or options.keys() - {"every", "lag"}:
        raise ValueError("expected an amplitude, then 'every SECONDS' or 'lag PART' or both")
    centre = _numbers(before.split(), channel) if before.strip() else channel.rest
    return Wave(centre, _numbers(words[:count], channel), options.get("every"), options.get("lag", 0))


def _numbers(words: list[str], channel: Channel) -> tuple[float, ...]:
    if len(words) != len(channel.rest):
        raise ValueError(f"expected {len(channel.rest)} number(s), found '{' '.join(words)}'")
    return tuple(map(float, words))
