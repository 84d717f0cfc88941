#!/usr/bin/env python3
"""Plays the windowed game with a real mouse under an X server (Xvfb), the way a player would.

    DISPLAY=:93 scripts/xvfb_mouse.py COMMANDS_FILE

The commands use the design coordinates of the scripted driver (720 x 1280, origin top-left):

    wait SECONDS          sleep
    click X Y             move the pointer there, press and release the left button
    drag X1 Y1 X2 Y2 N    press at the first point, move in N steps, release at the second
    key KEYS              press and release keys held together, by X keysym names joined
                          by "+", e.g. "Control_L+z" (the editor's undo) or "Return"
    shot FILE.png         capture the screen (xwd) and write it as a PNG

The game's window is found by its title ("Quenlode") with xwininfo; the pointer events go through
the XTEST extension of the server, so they travel the whole way a finger's would: the X server,
SDL's event queue, the engine's pointer path. Needs only the X client libraries and x11-utils.
"""
import ctypes
import ctypes.util
import re
import struct
import subprocess
import sys
import time
import zlib

DESIGN_W, DESIGN_H = 720, 1280


def find_window():
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True, check=True).stdout
    for line in tree.splitlines():
        if '"Quenlode' in line:
            m = re.search(r"(\d+)x(\d+)\+(-?\d+)\+(-?\d+)\s+\+(-?\d+)\+(-?\d+)", line)
            if m:
                w, h, _, _, ax, ay = map(int, m.groups())
                return ax, ay, w, h
    raise SystemExit("xvfb_mouse: no Quenlode window on this display")


class Mouse:
    def __init__(self):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise SystemExit("xvfb_mouse: cannot open the display (is DISPLAY set?)")
        self.window = find_window()

    def to_screen(self, x, y):
        ax, ay, w, h = self.window
        # The game letterboxes the design area into its window, centred.
        scale = min(w / DESIGN_W, h / DESIGN_H)
        ox = ax + (w - DESIGN_W * scale) / 2
        oy = ay + (h - DESIGN_H * scale) / 2
        return int(round(ox + x * scale)), int(round(oy + y * scale))

    def move(self, x, y):
        sx, sy = self.to_screen(x, y)
        self.xtst.XTestFakeMotionEvent(self.display, -1, sx, sy, 0)
        self.x11.XFlush(self.display)

    def keys(self, names):
        """Presses the keys in order and releases them in reverse, like a chord typed by hand."""
        codes = []
        for name in names:
            code = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(name.encode()))
            if not code:
                raise SystemExit(f"xvfb_mouse: no key {name} on this display")
            codes.append(code)
        for code in codes:
            self.xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
            self.x11.XFlush(self.display)
            time.sleep(0.03)
        for code in reversed(codes):
            self.xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
            self.x11.XFlush(self.display)

    def button(self, down):
        self.xtst.XTestFakeButtonEvent(self.display, 1, 1 if down else 0, 0)
        self.x11.XFlush(self.display)


def write_png(path, width, height, rgb):
    rows = b"".join(b"\x00" + rgb[y * width * 3:(y + 1) * width * 3] for y in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows, 6)))
        f.write(chunk(b"IEND", b""))


def shot(path):
    """The root window through xwd (ZPixmap, 24 bits packed or 32 bits per pixel) as a PNG."""
    data = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, check=True).stdout
    header_size, = struct.unpack(">I", data[0:4])
    fields = struct.unpack(">25I", data[:100])
    width, height = fields[4], fields[5]
    bits_per_pixel, bytes_per_line = fields[11], fields[12]
    ncolors = fields[19]
    pixels = data[header_size + ncolors * 12:]
    step = bits_per_pixel // 8
    out = bytearray()
    for y in range(height):
        row = pixels[y * bytes_per_line:y * bytes_per_line + width * step]
        for x in range(width):
            b, g, r = row[x * step], row[x * step + 1], row[x * step + 2]
            out += bytes((r, g, b))
    write_png(path, width, height, bytes(out))


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    mouse = Mouse()
    for number, line in enumerate(open(sys.argv[1], encoding="utf-8"), 1):
        words = line.split("#", 1)[0].split()
        if not words:
            continue
        verb, args = words[0], words[1:]
        if verb == "wait":
            time.sleep(float(args[0]))
        elif verb == "click":
            mouse.move(float(args[0]), float(args[1]))
            time.sleep(0.05)
            mouse.button(True)
            time.sleep(0.08)
            mouse.button(False)
        elif verb == "drag":
            x1, y1, x2, y2, n = float(args[0]), float(args[1]), float(args[2]), float(args[3]), int(args[4])
            mouse.move(x1, y1)
            mouse.button(True)
            for i in range(1, n + 1):
                mouse.move(x1 + (x2 - x1) * i / n, y1 + (y2 - y1) * i / n)
                time.sleep(0.016)
            mouse.button(False)
        elif verb == "key":
            mouse.keys(args[0].split("+"))
        elif verb == "shot":
            shot(args[0])
        else:
            raise SystemExit(f"xvfb_mouse: line {number}: unknown command {verb}")


if __name__ == "__main__":
    main()
