"""Masks: arrays of booleans, indexed [y, x], that say which pixels a shape covers."""

import numpy as np
from numpy.typing import NDArray

Mask = NDArray[np.bool_]

NEIGHBOURS = ((-1, 0), (0, -1), (1, 0), (0, 1))


def shift(array: np.ndarray, dx: int, dy: int) -> np.ndarray:
    """The array moved right by dx and down by dy, with zeros moving in."""
    moved = np.zeros_like(array)
    height, width = array.shape
    if abs(dx) < width and abs(dy) < height:
        moved[max(dy, 0):height + min(dy, 0), max(dx, 0):width + min(dx, 0)] = \
            array[max(-dy, 0):height + min(-dy, 0), max(-dx, 0):width + min(-dx, 0)]
    return moved


def border(mask: Mask) -> Mask:
    """The pixels outside the mask that share a side with it."""
    return np.logical_or.reduce([shift(mask, dx, dy) for dx, dy in NEIGHBOURS]) & ~mask


def blur(array: np.ndarray, sigma: float) -> NDArray[np.float64]:
    """A Gaussian blur that takes everything beyond the edges for zero."""
    reach = int(3 * sigma)
    kernel = np.exp(-np.arange(-reach, reach + 1) ** 2 / (2 * sigma * sigma))
    kernel /= kernel.sum()
    blurred = array.astype(float)
    for axis in (0, 1):
        blurred = np.apply_along_axis(lambda row: np.convolve(row, kernel)[reach:reach + len(row)], axis, blurred)
    return blurred


def pixel_centres(width: int, height: int) -> tuple[NDArray[np.float64], NDArray[np.float64]]:
    """The x and the y of every pixel's centre, for masks that are written as formulas."""
    y, x = np.mgrid[:height, :width] + 0.5
    return x, y
