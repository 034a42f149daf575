#!/usr/bin/env python3
"""A checksum of a rectangle of a window's pixels, read from the X server
with libX11's XGetImage, so a test can tell whether a control looks as it
did before.

    pixels.py WINDOW X Y WIDTH HEIGHT
"""

import ctypes
import ctypes.util
import hashlib
import sys

ALL_PLANES = ctypes.c_ulong(0xFFFFFFFF)
Z_PIXMAP = 2


def main():
    window, x, y, width, height = (int(a, 0) for a in sys.argv[1:6])
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XGetImage.restype = ctypes.c_void_p
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XGetPixel.restype = ctypes.c_ulong
    x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    x11.XDestroyImage.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("no X display")
    image = x11.XGetImage(display, window, x, y, width, height, ALL_PLANES, Z_PIXMAP)
    if not image:
        sys.exit("the window's pixels cannot be read")
    digest = hashlib.sha1()
    for row in range(height):
        for column in range(width):
            digest.update(x11.XGetPixel(image, column, row).to_bytes(4, "little"))
    x11.XDestroyImage(image)
    print(digest.hexdigest())


if __name__ == "__main__":
    main()
