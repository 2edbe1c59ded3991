"""Sampled sound: reverberation, loudness and Ogg files. Samples are arrays of frames by channels, within ±1."""

import subprocess
from pathlib import Path

import numpy as np
from numpy.typing import NDArray

Samples = NDArray[np.float64]

RATE = 44100
_OGG_SERIAL = 1  # The encoder would otherwise pick one at random, and every build would differ.
_RAW_FORMAT = ["-t", "raw", "-e", "floating-point", "-b", "32", "-L"]
_FLOOR = 1e-12
_LUFS_OFFSET = 0.853  # -0.691 dB, which leaves a tone of 1 kHz at its own level.


def frames(seconds: float) -> int:
    """The number of frames in a span of time."""
    return round(seconds * RATE)


def gain(level: float) -> float:
    """The factor of a level in decibels."""
    return 10 ** (level / 20)


def decibels(factor: float) -> float:
    """The level in decibels of a factor."""
    return float(20 * np.log10(max(factor, _FLOOR)))


def peak(samples: Samples) -> float:
    """The level of the largest sample, in decibels from full scale."""
    return decibels(np.abs(samples).max())


def ramp(length: int) -> Samples:
    """A smooth rise from 0 to 1, shaped to multiply samples."""
    return np.sin(np.linspace(0, np.pi / 2, length))[:, None] ** 2


def lengthened(samples: Samples, length: int) -> Samples:
    """A copy with as much silence after it as makes it at least so many frames long."""
    return np.pad(samples, ((0, max(length - len(samples), 0)), (0, 0)))


def smoothed_noise(length: int, cutoff: float, random: np.random.RandomState) -> Samples:
    """One channel of noise of unit power that falls away above `cutoff` hertz."""
    spectrum = np.fft.rfft(random.standard_normal(length))
    noise = np.fft.irfft(spectrum / (1 + (np.fft.rfftfreq(length, 1 / RATE) / cutoff) ** 2), length)
    return noise / noise.std()


def centred(samples: Samples) -> Samples:
    """The sound less its slow drift from zero, which some of the sound font's samples have."""
    reach = frames(0.05)
    sums = np.cumsum(np.pad(samples, ((reach, reach), (0, 0))), axis=0)
    return samples - (sums[2 * reach :] - sums[: -2 * reach]) / (2 * reach)


def reverberate(dry: Samples, seconds: float, wet: float) -> Samples:
    """The sound in a room whose echo dies away in `seconds`; the result is longer by as much."""
    length = frames(seconds)
    time = np.arange(length) / RATE
    envelope = gain(-60) ** (time / seconds) * np.clip((time - 0.012) / 0.02, 0, 1)
    size = 1 << (len(dry) + length).bit_length()
    hertz = np.fft.rfftfreq(size, 1 / RATE)
    bass_cut = hertz**2 / (hertz**2 + 200**2)  # Low echoes only muddy the bass line.
    result = lengthened(dry, len(dry) + length)
    for channel in range(dry.shape[1]):
        echo = smoothed_noise(length, 4500, np.random.RandomState(channel)) * envelope
        response = np.fft.rfft(echo / np.linalg.norm(echo), size) * bass_cut
        result[:, channel] += wet * np.fft.irfft(np.fft.rfft(dry[:, channel], size) * response)[: len(result)]
    return result


def _block_powers(samples: Samples, seconds: float) -> Samples:
    """The power of each block as the ear weighs it (close to K-weighting), summed over two loudspeakers."""
    size = frames(seconds)
    blocks = np.pad(samples, ((0, -len(samples) % size), (0, 0))).T.reshape(samples.shape[1], -1, size)
    squared = np.fft.rfftfreq(size, 1 / RATE) ** 2
    rumble_cut = (squared / (squared + 38**2)) ** 2
    treble_shelf = 1 + 1.51 * squared**2 / (squared**2 + 1680**4)
    weights = rumble_cut * treble_shelf * _LUFS_OFFSET
    powers = (np.abs(np.fft.rfft(blocks)) ** 2 * weights).sum(axis=2) * 2 / size**2
    return 2 * powers.mean(axis=0)


def loudness(samples: Samples) -> float:
    """The loudness of a long sound in LUFS, leaving out its pauses."""
    powers = _block_powers(samples, 0.4)
    sounding = powers[powers >= powers.max() / 1e4]
    return decibels(np.sqrt(sounding[sounding >= sounding.mean() / 10].mean()))


def burst_loudness(samples: Samples) -> float:
    """The loudness of a short sound in LUFS: that of its loudest twentieth of a second."""
    return decibels(np.sqrt(_block_powers(samples, 0.05).max()))


def write_ogg(path: Path, samples: Samples, quality: int) -> None:
    """Encodes the samples; the same samples always give the same bytes."""
    if peak(samples) >= 0:
        raise ValueError(f"{path.name} would clip: its peak is {peak(samples):+.1f} dB")
    path.parent.mkdir(parents=True, exist_ok=True)
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={samples.shape[1]}", f"--raw-rate={RATE}"]
    command += [f"--quality={quality}", f"--serial={_OGG_SERIAL}", f"--output={path}", "-"]
    subprocess.run(command, input=np.round(samples * 32767).astype("<i2").tobytes(), check=True)


def read_ogg(path: Path) -> Samples:
    """Decodes a file to two channels, as the player does."""
    command = ["sox", str(path), *_RAW_FORMAT, "-c", "2", "-"]
    return stereo_from_floats(subprocess.run(command, capture_output=True, check=True).stdout)


def stereo_from_floats(data: bytes) -> Samples:
    """Samples from interleaved little-endian 32-bit floats."""
    return np.frombuffer(data, "<f4").reshape(-1, 2).astype(np.float64)
