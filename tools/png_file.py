"""What the picture tools share: a float picture filled with supersampled shapes, and the
one PNG writer. Standard library only.

    from png_file import Picture, write_png
"""
import struct
import zlib


def write_png(path, width, height, rows, channels):
    """Writes 8-bit RGB (channels 3) or RGBA (channels 4) rows of floats 0..1, clamped."""
    if channels not in (3, 4):
        raise ValueError("a PNG here is RGB or RGBA, not %d channels" % channels)
    raw = bytearray()
    for row in rows:
        raw.append(0)  # no filter
        for px in row:
            raw += bytes(max(0, min(255, int(round(v * 255)))) for v in px[:channels])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    colour_type = 6 if channels == 4 else 2
    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    data += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


class Picture:
    """Premultiplied-free RGBA floats, transparent at the start."""

    def __init__(self, w, h, ss):
        self.w, self.h, self.ss = w, h, ss
        self.px = [[(0.0, 0.0, 0.0, 0.0)] * w for _ in range(h)]

    def fill(self, inside, color):
        """Blends `color` where inside(x, y) holds; x, y in 0..1 from the top left."""
        r, g, b, a = color
        ss = self.ss
        for j in range(self.h):
            for i in range(self.w):
                hits = 0
                for sj in range(ss):
                    for si in range(ss):
                        if inside((i + (si + 0.5) / ss) / self.w, (j + (sj + 0.5) / ss) / self.h):
                            hits += 1
                if not hits:
                    continue
                cov = a * hits / (ss * ss)
                pr, pg, pb, pa = self.px[j][i]
                out = cov + pa * (1 - cov)
                if out <= 0:  # a clear colour over a clear pixel stays clear
                    continue
                mix = lambda c, p: (c * cov + p * pa * (1 - cov)) / out
                self.px[j][i] = (mix(r, pr), mix(g, pg), mix(b, pb), out)

    def save(self, path):
        write_png(path, self.w, self.h, self.px, 4)
