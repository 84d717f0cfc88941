"""The home-screen icons of the web app, drawn here in code like the game's other pictures.

The picture is the logo's first tile, a "Q" on a warm face with the block's darker rim, standing
in front of two tiles of the logo's other faces, on the blue of the start screen. Each shape is
drawn from its signed distance, so edges are smooth without sampling a pixel many times and the
module needs nothing beyond the standard library.
"""

import math
import struct
import zlib

# The start and splash screens' background (0.16, 0.3, 0.58) and a deeper shade for the foot of
# the gradient, so the icon matches the screen the installed app opens on.
START_BLUE = (0.16, 0.3, 0.58)
START_BLUE_DEEP = (0.10, 0.19, 0.40)
# The logo's tile faces (yellow, green, blue) and its letter colour (40, 50, 90).
FACE_YELLOW = (1.0, 0.80, 0.35)
FACE_GREEN = (0.55, 0.85, 0.55)
FACE_BLUE = (0.50, 0.75, 1.0)
LETTER = (40 / 255, 50 / 255, 90 / 255)

# name -> (size in pixels, whether the background fills the square, picture scale). A maskable
# icon is cut by the launcher to any shape that contains the centre circle of 80 % of the width,
# so its picture keeps inside that circle; an apple-touch icon must be opaque (iOS fills
# transparency with black) and gets its corners rounded by the system.
ICONS = {
    "icon-192.png": (192, False, 0.78),
    "icon-512.png": (512, False, 0.78),
    "icon-maskable-512.png": (512, True, 0.56),
    "apple-touch-icon.png": (180, True, 0.70),
}


def _round_rect_sd(px, py, cx, cy, hw, hh, r):
    """Signed distance from a point to a rounded rectangle (centre, half sizes, corner radius)."""
    qx = abs(px - cx) - hw + r
    qy = abs(py - cy) - hh + r
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


def _segment_sd(px, py, ax, ay, bx, by, half_width):
    """Signed distance to a stroke with round ends from a to b."""
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy) - half_width


class Picture:
    """A square RGBA picture with straight (not premultiplied) colour, values 0..1."""

    def __init__(self, size):
        self.size = size
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]

    def fill(self, box, distance, colour):
        """Blends `colour(y)` over the pixels whose centre lies inside the shape: coverage is
        half a pixel either side of the edge. `box` bounds the shape (x0, y0, x1, y1)."""
        x0, y0, x1, y1 = (max(0, int(box[0]) - 1), max(0, int(box[1]) - 1),
                          min(self.size, int(box[2]) + 2), min(self.size, int(box[3]) + 2))
        for y in range(y0, y1):
            r, g, b, a = colour(y + 0.5)
            row = y * self.size
            for x in range(x0, x1):
                cover = 0.5 - distance(x + 0.5, y + 0.5)
                if cover <= 0:
                    continue
                self._blend(row + x, r, g, b, a * min(cover, 1.0))

    def _blend(self, i, r, g, b, a):
        p = self.px[i]
        out_a = a + p[3] * (1 - a)
        if out_a <= 0:
            return
        keep = p[3] * (1 - a)
        p[0] = (r * a + p[0] * keep) / out_a
        p[1] = (g * a + p[1] * keep) / out_a
        p[2] = (b * a + p[2] * keep) / out_a
        p[3] = out_a

    def png(self):
        """The picture as PNG file bytes (8-bit RGBA, no filter)."""
        raw = bytearray()
        for y in range(self.size):
            raw.append(0)
            for p in self.px[y * self.size:(y + 1) * self.size]:
                raw.extend(round(max(0.0, min(1.0, v)) * 255) for v in p)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.size, self.size, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))


def _gradient(top, bottom, y0, y1, alpha=1.0):
    def colour(y):
        t = max(0.0, min(1.0, (y - y0) / max(1e-6, y1 - y0)))
        return tuple(a + (b - a) * t for a, b in zip(top, bottom)) + (alpha,)
    return colour


def _flat(rgb, alpha=1.0):
    return lambda y: tuple(rgb) + (alpha,)


def _tile(pic, cx, cy, side, face):
    """One block as the logo draws it: a darker rim below, a face going from white to its
    colour, and a soft light along the top edge."""
    half, radius = side / 2, side * 0.18
    rim = tuple(c * 0.6 for c in face)
    drop = side * 0.08
    pic.fill((cx - half, cy - half + drop, cx + half, cy + half + drop),
             lambda x, y: _round_rect_sd(x, y, cx, cy + drop, half, half, radius), _flat(rim))
    pic.fill((cx - half, cy - half, cx + half, cy + half),
             lambda x, y: _round_rect_sd(x, y, cx, cy, half, half, radius),
             _gradient((1, 1, 1), face, cy - half, cy + half))
    gloss_h = side * 0.07
    gloss_y = cy - half + side * 0.09
    pic.fill((cx - half, gloss_y - gloss_h, cx + half, gloss_y + gloss_h),
             lambda x, y: _round_rect_sd(x, y, cx, gloss_y, half * 0.8, gloss_h, gloss_h),
             _gradient((1, 1, 1), (1, 1, 1), 0, 1, 0.35))


def _letter_q(pic, cx, cy, height):
    """A bold "Q": a ring and a tail stroke through its lower right."""
    r_out, stroke = height * 0.5, height * 0.2
    r_mid = r_out - stroke / 2
    pic.fill((cx - r_out, cy - r_out, cx + r_out, cy + r_out),
             lambda x, y: abs(math.hypot(x - cx, y - cy) - r_mid) - stroke / 2, _flat(LETTER))
    ax, ay = cx + r_out * 0.12, cy + r_out * 0.22
    bx, by = cx + r_out * 0.95, cy + r_out * 1.02
    half = stroke * 0.5
    pic.fill((min(ax, bx) - half, min(ay, by) - half, max(ax, bx) + half, max(ay, by) + half),
             lambda x, y: _segment_sd(x, y, ax, ay, bx, by, half), _flat(LETTER))


def draw(size, full_bleed, scale):
    """Draws the icon at `size` pixels; `scale` is the share of the width the tiles take."""
    pic = Picture(size)
    half = size / 2
    corner = 0.0 if full_bleed else size * 0.22
    pic.fill((0, 0, size, size), lambda x, y: _round_rect_sd(x, y, half, half, half, half, corner),
             _gradient(START_BLUE, START_BLUE_DEEP, 0, size))
    unit = size * scale  # the width of the whole group of tiles
    back = unit * 0.46
    front = unit * 0.62
    # Two tiles behind, up and to the sides, so the front tile reads as the top of a stack.
    _tile(pic, half - unit * 0.27, half - unit * 0.2, back, FACE_GREEN)
    _tile(pic, half + unit * 0.27, half - unit * 0.2, back, FACE_BLUE)
    front_cy = half + unit * 0.1
    _tile(pic, half, front_cy, front, FACE_YELLOW)
    _letter_q(pic, half - front * 0.02, front_cy - front * 0.02, front * 0.6)
    return pic.png()


def write_all(out_dir):
    """Writes every icon of ICONS into out_dir; returns the file names."""
    import os
    for name, (size, full_bleed, scale) in ICONS.items():
        with open(os.path.join(out_dir, name), "wb") as f:
            f.write(draw(size, full_bleed, scale))
    return list(ICONS)
