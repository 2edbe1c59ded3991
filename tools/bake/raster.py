"""Turns one SVG shape into a mask, with librsvg and cairo."""

import ctypes
import functools
from collections.abc import Callable
from typing import Any

import numpy as np

from .masks import Mask

OVERSAMPLING = 4

_CAIRO_FORMAT_A8 = 2
_POINTER, _INT = ctypes.c_void_p, ctypes.c_int


def _function(library: str, name: str, result: type | None, *arguments: type) -> Callable[..., Any]:
    """A function of a C library."""
    function = getattr(ctypes.CDLL(library), name)
    function.restype, function.argtypes = result, arguments
    return function


_RSVG, _CAIRO = "librsvg-2.so.2", "libcairo.so.2"
_open_svg = _function(_RSVG, "rsvg_handle_new_from_data", _POINTER, ctypes.c_char_p, ctypes.c_size_t, _POINTER)
_render_svg = _function(_RSVG, "rsvg_handle_render_cairo", _INT, _POINTER, _POINTER)
_close_svg = _function("libgobject-2.0.so.0", "g_object_unref", None, _POINTER)
_open_surface = _function(_CAIRO, "cairo_image_surface_create_for_data", _POINTER, _POINTER, _INT, _INT, _INT, _INT)
_close_surface = _function(_CAIRO, "cairo_surface_destroy", None, _POINTER)
_open_context = _function(_CAIRO, "cairo_create", _POINTER, _POINTER)
_close_context = _function(_CAIRO, "cairo_destroy", None, _POINTER)


@functools.lru_cache(maxsize=4096)
def rasterise(shape: str, width: int, height: int) -> Mask:
    """The pixels that SVG markup covers by half or more. Results are shared, and so read-only."""
    fine_width, fine_height = width * OVERSAMPLING, height * OVERSAMPLING
    document = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fine_width}" height="{fine_height}" '
                f'viewBox="0 0 {width} {height}" stroke-linecap="round" stroke-linejoin="round">{shape}</svg>').encode()
    handle = _open_svg(document, len(document), None)
    if not handle:
        raise ValueError(f"cannot draw {shape}")
    coverage = np.zeros((fine_height, fine_width), np.uint8)
    surface = _open_surface(coverage.ctypes.data, _CAIRO_FORMAT_A8, fine_width, fine_height, fine_width)
    context = _open_context(surface)
    _render_svg(handle, context)
    _close_context(context)
    _close_surface(surface)
    _close_svg(handle)
    rows = coverage.reshape(height, OVERSAMPLING, fine_width).sum(axis=1, dtype=np.uint16)
    totals = sum(rows[:, column::OVERSAMPLING] for column in range(OVERSAMPLING))
    mask = totals >= 255 * OVERSAMPLING**2 / 2
    mask.flags.writeable = False
    return mask
