"""A small raster canvas for the program's artwork: filled shapes with crisp
edges, optional supersampling for small icons, and writers for 24-bit BMP,
PNG and ICO files. Only the Python standard library is used, so the pictures
build on any machine that builds the program."""

import struct
import zlib


def rgb(value):
    """0xRRGGBB -> (r, g, b, 255)."""
    return ((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF, 255)


def mix(a, b, t):
    """Colour between a (t = 0) and b (t = 1)."""
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3)) + (255,)


class Canvas:
    """RGBA pixels in one byte buffer, row after row. Shapes are filled a row
    span at a time: each shape is convex along a row, so the span runs from
    the first to the last pixel whose centre lies inside."""

    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.px = bytearray(bytes(fill[:4]) * (width * height))

    def copy(self):
        other = Canvas(0, 0)
        other.width, other.height = self.width, self.height
        other.px = bytearray(self.px)
        return other

    def get(self, x, y):
        i = (y * self.width + x) * 4
        return tuple(self.px[i:i + 4])

    def put(self, x, y, color):
        if 0 <= x < self.width and 0 <= y < self.height:
            alpha = color[3] if len(color) > 3 else 255
            i = (y * self.width + x) * 4
            if alpha >= 255:
                self.px[i:i + 4] = bytes((color[0], color[1], color[2], 255))
            elif alpha > 0:
                p = self.px[i:i + 4]
                a = alpha / 255.0
                out_a = a + p[3] / 255.0 * (1 - a)
                for c in range(3):
                    base = p[c] * (p[3] / 255.0) * (1 - a)
                    p[c] = int(round((color[c] * a + base) / out_a)) if out_a else 0
                p[3] = int(round(out_a * 255))
                self.px[i:i + 4] = p

    def span(self, y, left, right, color):
        """Pixels left to right - 1 of row y, clipped to the canvas."""
        left, right = max(left, 0), min(right, self.width)
        if not 0 <= y < self.height or left >= right:
            return
        alpha = color[3] if len(color) > 3 else 255
        if alpha < 255:
            for x in range(left, right):
                self.put(x, y, color)
            return
        i = (y * self.width + left) * 4
        self.px[i:i + (right - left) * 4] = bytes((color[0], color[1], color[2], 255)) * (
            right - left)

    def shape_rows(self, top, bottom, left, right, inside, color_of_row):
        """Fills the rows top to bottom - 1 of a shape that is convex along
        each row, between left and right - 1: inside(x, y) tells whether a
        pixel belongs to it."""
        for y in range(max(top, 0), min(bottom, self.height)):
            first, last = max(left, 0), min(right, self.width) - 1
            while first <= last and not inside(first, y):
                first += 1
            while last >= first and not inside(last, y):
                last -= 1
            if first <= last:
                self.span(y, first, last + 1, color_of_row(y))

    def fill_rect(self, left, top, right, bottom, color):
        for y in range(max(top, 0), min(bottom, self.height)):
            self.span(y, left, right, color)

    def frame_rect(self, left, top, right, bottom, color, width=1):
        self.fill_rect(left, top, right, top + width, color)
        self.fill_rect(left, bottom - width, right, bottom, color)
        self.fill_rect(left, top, left + width, bottom, color)
        self.fill_rect(right - width, top, right, bottom, color)

    def gradient_rect(self, left, top, right, bottom, top_color, bottom_color):
        span = max(bottom - top - 1, 1)
        for y in range(top, bottom):
            c = mix(top_color, bottom_color, (y - top) / span)
            self.fill_rect(left, y, right, y + 1, c)

    @staticmethod
    def _in_round_rect(left, top, right, bottom, radius):
        def inside(x, y):
            dx = max(left + radius - x - 0.5, x + 0.5 - (right - radius), 0)
            dy = max(top + radius - y - 0.5, y + 0.5 - (bottom - radius), 0)
            return dx * dx + dy * dy <= radius * radius
        return inside

    def round_rect(self, left, top, right, bottom, radius, color):
        """Filled rectangle with corners cut on a circle of `radius`."""
        self.shape_rows(top, bottom, left, right,
                        self._in_round_rect(left, top, right, bottom, radius), lambda y: color)

    def round_frame(self, left, top, right, bottom, radius, border, inside):
        self.round_rect(left, top, right, bottom, radius, border)
        self.round_rect(left + 1, top + 1, right - 1, bottom - 1, max(radius - 1, 0), inside)

    def round_gradient(self, left, top, right, bottom, radius, top_color, bottom_color):
        span = max(bottom - top - 1, 1)
        self.shape_rows(top, bottom, left, right,
                        self._in_round_rect(left, top, right, bottom, radius),
                        lambda y: mix(top_color, bottom_color, (y - top) / span))

    def ellipse(self, cx, cy, rx, ry, color):
        def inside(x, y):
            u = (x + 0.5 - cx) / rx
            v = (y + 0.5 - cy) / ry
            return u * u + v * v <= 1.0
        self.shape_rows(int(cy - ry) - 1, int(cy + ry) + 2, int(cx - rx) - 1, int(cx + rx) + 2,
                        inside, lambda y: color)

    def polygon(self, points, color):
        """Even-odd scanline fill, sampling pixel centres."""
        ys = [p[1] for p in points]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            sy = y + 0.5
            xs = []
            for i in range(len(points)):
                x0, y0 = points[i]
                x1, y1 = points[(i + 1) % len(points)]
                if (y0 <= sy < y1) or (y1 <= sy < y0):
                    xs.append(x0 + (sy - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                self.span(y, int(round(xs[i])), int(round(xs[i + 1])), color)

    def line(self, x0, y0, x1, y1, width, color):
        """A straight stroke of `width` pixels as a filled quadrilateral."""
        dx, dy = x1 - x0, y1 - y0
        length = (dx * dx + dy * dy) ** 0.5 or 1.0
        nx, ny = -dy / length * width / 2.0, dx / length * width / 2.0
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny),
                      (x0 - nx, y0 - ny)], color)

    def fade_rect(self, left, top, right, bottom, color, t):
        """Moves every pixel of the rectangle the fraction t towards color."""
        for y in range(max(top, 0), min(bottom, self.height)):
            for x in range(max(left, 0), min(right, self.width)):
                self.put(x, y, mix(self.get(x, y), color, t))

    def blit(self, other, x, y):
        for oy in range(other.height):
            for ox in range(other.width):
                self.put(x + ox, y + oy, other.get(ox, oy))

    def channel(self, index):
        """One channel of every pixel, row after row."""
        return self.px[index::4]

    def downsample(self, factor):
        """Average factor x factor blocks (alpha-weighted), for smooth small icons."""
        out = Canvas(self.width // factor, self.height // factor)
        n = factor * factor
        for y in range(out.height):
            for x in range(out.width):
                acc = [0.0, 0.0, 0.0, 0.0]
                for sy in range(factor):
                    for sx in range(factor):
                        p = self.get(x * factor + sx, y * factor + sy)
                        a = p[3]
                        acc[0] += p[0] * a
                        acc[1] += p[1] * a
                        acc[2] += p[2] * a
                        acc[3] += a
                if acc[3]:
                    i = (y * out.width + x) * 4
                    out.px[i:i + 4] = bytes([int(round(acc[c] / acc[3])) for c in range(3)] +
                                            [int(round(acc[3] / n))])
        return out


def rgb_rows(canvas, order):
    """Each row's pixels as bytes of three channels in `order` (indices of
    red, green, blue, alpha)."""
    w = canvas.width
    for y in range(canvas.height):
        row = canvas.px[y * w * 4:(y + 1) * w * 4]
        out = bytearray(w * len(order))
        for position, channel in enumerate(order):
            out[position::len(order)] = row[channel::4]
        yield bytes(out)


def write_bmp(canvas, path):
    """24-bit bottom-up BMP, as the resource compiler and LoadBitmap expect."""
    row = (canvas.width * 3 + 3) & ~3
    pad = b"\0" * (row - canvas.width * 3)
    data = b"".join(line + pad for line in reversed(list(rgb_rows(canvas, (2, 1, 0)))))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 24, 0, len(data),
                       2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


PNG_FILTER_NONE, PNG_FILTER_UP = 0, 2


def bytewise_difference(a, b):
    """(a[i] - b[i]) & 0xFF for every byte, as whole-number arithmetic: each
    byte's top bit is set apart so that no lane borrows from the next."""
    n = len(a)
    high = int.from_bytes(b"\x80" * n, "big")
    every = (1 << (8 * n)) - 1
    x, y = int.from_bytes(a, "big"), int.from_bytes(b, "big")
    difference = ((x | high) - (y & ~high & every)) ^ ((x ^ (y ^ every)) & high)
    return difference.to_bytes(n, "big")


def png_scanlines(canvas, alpha, row_filter):
    """The filtered scanlines of a PNG image: each row's filter type, then
    its bytes as is (none) or less the row above (up)."""
    order = (0, 1, 2, 3) if alpha else (0, 1, 2)
    raw = bytearray()
    above = None
    for row in rgb_rows(canvas, order):
        raw.append(row_filter)
        if row_filter == PNG_FILTER_UP and above is not None:
            raw += bytewise_difference(row, above)
        else:
            raw += row
        above = row
    return bytes(raw)


def png_bytes(canvas, alpha=True):
    """A PNG of 8-bit RGBA (or RGB) pixels, whichever row filter of none and
    up packs smaller (the gradients of the window faces run downwards)."""
    packed = min((zlib.compress(png_scanlines(canvas, alpha, f), 9)
                  for f in (PNG_FILTER_NONE, PNG_FILTER_UP)), key=len)

    def chunk(kind, payload):
        body = kind + payload
        return struct.pack(">I", len(payload)) + body + struct.pack(">I", zlib.crc32(body))

    head = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 6 if alpha else 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", packed)
            + chunk(b"IEND", b""))


def write_png(canvas, path, alpha=True):
    with open(path, "wb") as f:
        f.write(png_bytes(canvas, alpha))


def write_ico(canvases, path):
    """Icon file of 32-bit images (colour with alpha plus the AND mask)."""
    images = []
    for c in canvases:
        xor = bytearray()
        for y in range(c.height - 1, -1, -1):
            for x in range(c.width):
                r, g, b, a = c.get(x, y)
                xor += bytes((b, g, r, a))
        mask_row = ((c.width + 31) // 32) * 4
        mask = bytearray()
        for y in range(c.height - 1, -1, -1):
            bits = bytearray(mask_row)
            for x in range(c.width):
                if c.get(x, y)[3] == 0:
                    bits[x // 8] |= 0x80 >> (x % 8)
            mask += bits
        info = struct.pack("<IiiHHIIiiII", 40, c.width, c.height * 2, 1, 32, 0,
                           len(xor) + len(mask), 0, 0, 0, 0)
        images.append(info + xor + mask)
    out = bytearray(struct.pack("<HHH", 0, 1, len(canvases)))
    offset = 6 + 16 * len(canvases)
    for c, img in zip(canvases, images):
        out += struct.pack("<BBBBHHII", c.width % 256, c.height % 256, 0, 0, 1, 32, len(img), offset)
        offset += len(img)
    for img in images:
        out += img
    with open(path, "wb") as f:
        f.write(out)


def scaled(value, dpi):
    """A 96-DPI length or coordinate at `dpi`, halves rounded away from zero:
    the rounding of the program's DisplayScale, so that a picture drawn here
    and a button placed by a window meet at the same pixel."""
    product = value * dpi
    magnitude = (abs(product) + 48) // 96
    return -magnitude if product < 0 else magnitude


class ScaledCanvas:
    """A canvas drawn in 96-DPI coordinates at the scale of `dpi`: edges of
    rectangles are scaled one by one (so shapes that touch at 96 DPI touch
    at every scale), radii, centres, points and stroke widths in proportion."""

    def __init__(self, width, height, dpi, fill=(0, 0, 0, 0)):
        self.dpi = dpi
        self.k = dpi / 96.0
        self.canvas = Canvas(scaled(width, dpi), scaled(height, dpi), fill)

    def _edges(self, left, top, right, bottom):
        return tuple(scaled(v, self.dpi) for v in (left, top, right, bottom))

    def _point(self, x, y):
        return (x * self.k, y * self.k) if self.dpi != 96 else (x, y)

    def fill_rect(self, left, top, right, bottom, color):
        self.canvas.fill_rect(*self._edges(left, top, right, bottom), color)

    # Drawn through this canvas's own scaled shapes, edge by edge.
    frame_rect = Canvas.frame_rect
    round_frame = Canvas.round_frame

    def gradient_rect(self, left, top, right, bottom, top_color, bottom_color):
        self.canvas.gradient_rect(*self._edges(left, top, right, bottom), top_color, bottom_color)

    def fade_rect(self, left, top, right, bottom, color, t):
        self.canvas.fade_rect(*self._edges(left, top, right, bottom), color, t)

    def round_rect(self, left, top, right, bottom, radius, color):
        self.canvas.round_rect(*self._edges(left, top, right, bottom), self._length(radius), color)

    def round_gradient(self, left, top, right, bottom, radius, top_color, bottom_color):
        self.canvas.round_gradient(*self._edges(left, top, right, bottom), self._length(radius),
                                   top_color, bottom_color)

    def ellipse(self, cx, cy, rx, ry, color):
        self.canvas.ellipse(*self._point(cx, cy), *self._point(rx, ry), color)

    def polygon(self, points, color):
        self.canvas.polygon([self._point(x, y) for x, y in points], color)

    def line(self, x0, y0, x1, y1, width, color):
        self.canvas.line(*self._point(x0, y0), *self._point(x1, y1), self._length(width), color)

    def _length(self, value):
        return value * self.k if self.dpi != 96 else value
