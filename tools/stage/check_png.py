#!/usr/bin/env python3
"""A PNG file is whole: its signature, every chunk's CRC, and image data that inflates to the
size its header promises (8-bit RGB, one filter byte a row).

usage: check_png.py FILE [MIN_WIDTH MIN_HEIGHT]
"""
import struct
import sys
import zlib


def main():
    data = open(sys.argv[1], "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        print("no PNG signature")
        return 1
    pos, idat, header = 8, b"", None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        (crc,) = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        if zlib.crc32(kind + body) != crc:
            print(f"bad CRC in {kind!r}")
            return 1
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
        if kind == b"IEND":
            break
    width, height, depth, colour = header[:4]
    if (depth, colour) != (8, 2):
        print(f"not 8-bit RGB: depth {depth}, colour type {colour}")
        return 1
    raw = zlib.decompress(idat)
    if len(raw) != height * (1 + 3 * width):
        print(f"image data of {len(raw)} bytes for {width} x {height}")
        return 1
    if len(sys.argv) > 3 and (width < int(sys.argv[2]) or height < int(sys.argv[3])):
        print(f"only {width} x {height}")
        return 1
    print(f"{width} x {height} PNG, whole")
    return 0


if __name__ == "__main__":
    sys.exit(main())
