#!/usr/bin/env python3
"""Writes the reference decoding of every valid PngSuite file (names not starting with x).

The references come from stb_image (libstb0, from libstb-dev), an independent decoder that
applies no gamma. For each file the line holds its name, width, height and the 64-bit FNV-1a
hash of its pixels as BGRA bytes, rows top to bottom without gaps.

Usage: make_pngsuite_references.py <pngsuite png folder> > Fixtures/PngSuiteReferences.txt
"""
import ctypes
import ctypes.util
import os
import sys


def load_stb():
    for name in ("libstb.so.0", "libstb.so", ctypes.util.find_library("stb")):
        if name:
            try:
                return ctypes.CDLL(name)
            except OSError:
                pass
    sys.exit("libstb not found (install libstb-dev)")


def fnv1a64(data):
    value = 0xCBF29CE484222325
    for byte in data:
        value ^= byte
        value = (value * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return value


def main():
    folder = sys.argv[1]
    stb = load_stb()
    stb.stbi_load_from_memory.restype = ctypes.POINTER(ctypes.c_ubyte)
    stb.stbi_load_from_memory.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                          ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int), ctypes.c_int]
    stb.stbi_image_free.argtypes = [ctypes.c_void_p]
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".png") or name.startswith("x"):
            continue
        with open(os.path.join(folder, name), "rb") as file:
            data = file.read()
        width, height, channels = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
        pixels = stb.stbi_load_from_memory(data, len(data), ctypes.byref(width), ctypes.byref(height),
                                           ctypes.byref(channels), 4)
        if not pixels:
            sys.exit(f"stb_image could not read {name}")
        rgba = bytes(pixels[:width.value * height.value * 4])
        stb.stbi_image_free(pixels)
        bgra = bytearray(rgba)
        bgra[0::4], bgra[2::4] = rgba[2::4], rgba[0::4]
        print(f"{name} {width.value} {height.value} {fnv1a64(bgra):016x}")


if __name__ == "__main__":
    main()
