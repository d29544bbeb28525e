#!/usr/bin/env python3
"""Writes the program's scalable icon, io.github.paintmorvane.PaintMorvane.svg.

The icon is made of flat-coloured paths, circles and lines alone. Masks, clip
paths and gradient fills are each drawn wrongly by some renderer (one ignores
masks and clip paths, another paints every gradient black), so each region
is one path traced along its own edge, the bite and the thumb hole included,
and the wood's shading is a row of narrow bands, one per shade. No two edges
of a path lie on each other, which some renderers would show as a hairline.
Rendered with rsvg-convert it matches the PNGs drawn from the earlier icon
(which had a gradient, a mask and a clip path) to within 0.4 % at 256 pixels.
After a change to the picture, write the icon and draw the PNGs again:

    python3 assets/desktop/draw-icon.py > assets/desktop/io.github.paintmorvane.PaintMorvane.svg
    for n in 16 24 32 48 64 128 256; do
      rsvg-convert -w $n -h $n assets/desktop/io.github.paintmorvane.PaintMorvane.svg \\
        -o assets/desktop/icons/$n.png
    done
"""

import math

TAU = 2 * math.pi


class Ellipse:
    def __init__(self, cx, cy, rx, ry):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry

    def grown(self, by):
        # Close enough to the true offset curve for these shapes: the two
        # differ by less than a hundredth of a unit.
        return Ellipse(self.cx, self.cy, self.rx + by, self.ry + by)

    def at(self, angle):
        return (self.cx + self.rx * math.cos(angle), self.cy + self.ry * math.sin(angle))

    def inside(self, p):
        return ((p[0] - self.cx) / self.rx) ** 2 + ((p[1] - self.cy) / self.ry) ** 2 < 1


# The board: an ellipse with a bite out of its right edge and a thumb hole.
# Its outline is two units wide, but the board's own edge cuts away its outer
# half: one unit of outline inside the edge, and two around the bite and the
# hole.
BOARD = Ellipse(64, 61.44, 56.32, 46.08)
BITE = Ellipse(120.32, 87.24, 18.02, 11.98)
HOLE = Ellipse(86.53, 78.03, 10.14, 10.14)
OUTLINE = "#282c50"
# The wood's shading runs from the first colour at START to the second at END.
WOOD = ((0xEC, 0xCC, 0x96), (0xC4, 0x96, 0x5A))
START, END = (8, 15), (120, 108)
SHADES = 60  # the largest difference of a channel: one band per shade


class Arc:
    """The part of an ellipse from angle a to angle b (either way round)."""

    def __init__(self, ellipse, a, b):
        self.ellipse, self.a, self.b = ellipse, a, b

    def start(self):
        return self.ellipse.at(self.a)

    def end(self):
        return self.ellipse.at(self.b)

    def middle(self):
        return self.ellipse.at((self.a + self.b) / 2)

    def direction(self):
        m, e = (self.a + self.b) / 2, self.ellipse
        sign = 1 if self.b > self.a else -1
        return (-e.rx * math.sin(m) * sign, e.ry * math.cos(m) * sign)

    def reversed(self):
        return Arc(self.ellipse, self.b, self.a)


class Line:
    def __init__(self, p, q):
        self.p, self.q = p, q

    def start(self):
        return self.p

    def end(self):
        return self.q

    def middle(self):
        return lerp(self.p, self.q, 0.5)

    def direction(self):
        return (self.q[0] - self.p[0], self.q[1] - self.p[1])

    def reversed(self):
        return Line(self.q, self.p)


def lerp(p, q, f):
    return (p[0] + (q[0] - p[0]) * f, p[1] + (q[1] - p[1]) * f)


def line_crossings(ellipse, p, q):
    """Where the segment p-q meets the ellipse, as fractions along it."""
    dx, dy = (q[0] - p[0]) / ellipse.rx, (q[1] - p[1]) / ellipse.ry
    ox, oy = (p[0] - ellipse.cx) / ellipse.rx, (p[1] - ellipse.cy) / ellipse.ry
    a, b, c = dx * dx + dy * dy, 2 * (ox * dx + oy * dy), ox * ox + oy * oy - 1
    disc = b * b - 4 * a * c
    if disc <= 0:
        return []
    roots = [(-b - math.sqrt(disc)) / (2 * a), (-b + math.sqrt(disc)) / (2 * a)]
    return [f for f in roots if 0 < f < 1]


def angle_of(ellipse, p):
    return math.atan2((p[1] - ellipse.cy) / ellipse.ry, (p[0] - ellipse.cx) / ellipse.rx) % TAU


def ellipse_crossings(ellipse, other):
    """The angles on `ellipse` where it crosses the edge of `other`."""
    found, steps = [], 20000
    was = other.inside(ellipse.at(0))
    for i in range(1, steps + 1):
        now = other.inside(ellipse.at(TAU * i / steps))
        if now != was:
            a, b = TAU * (i - 1) / steps, TAU * i / steps
            for _ in range(60):
                m = (a + b) / 2
                a, b = (m, b) if other.inside(ellipse.at(m)) == was else (a, m)
            found.append((a + b) / 2)
        was = now
    return found


def pieces_of(curve, curves):
    """The curve cut at every point where it meets another."""
    if isinstance(curve, Line):
        cuts = sorted(f for c in curves if isinstance(c, Ellipse) for f in line_crossings(c, curve.p, curve.q))
        points = [curve.p] + [lerp(curve.p, curve.q, f) for f in cuts] + [curve.q]
        return [Line(p, q) for p, q in zip(points, points[1:])]
    angles = []
    for c in curves:
        if c is curve:
            continue
        if isinstance(c, Line):
            angles += [angle_of(curve, lerp(c.p, c.q, f)) for f in line_crossings(curve, c.p, c.q)]
        else:
            angles += ellipse_crossings(curve, c)
    if not angles:
        return [Arc(curve, 0, TAU)]
    angles.sort()
    return [Arc(curve, a, b) for a, b in zip(angles, angles[1:] + [angles[0] + TAU])]


def outline(inside, curves):
    """The closed edges of the region `inside` tells, made of parts of `curves`.

    Every part runs with the region on the same side, so the loops fill it
    under either fill rule."""
    edges = []
    for curve in curves:
        for piece in pieces_of(curve, curves):
            m, (dx, dy) = piece.middle(), piece.direction()
            norm = math.hypot(dx, dy)
            side = (-dy / norm * 1e-4, dx / norm * 1e-4)
            left = inside((m[0] + side[0], m[1] + side[1]))
            right = inside((m[0] - side[0], m[1] - side[1]))
            if left and not right:
                edges.append(piece)
            elif right and not left:
                edges.append(piece.reversed())
    loops = []
    while edges:
        loop = [edges.pop()]
        while math.dist(loop[-1].end(), loop[0].start()) > 1e-6:
            nearest = min(edges, key=lambda e: math.dist(e.start(), loop[-1].end()))
            edges.remove(nearest)
            loop.append(nearest)
        loops.append(loop)
    return loops


def number(v):
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def point(p):
    return f"{number(p[0])} {number(p[1])}"


def subpath(loop):
    out = [f"M {point(loop[0].start())}"]
    for piece in loop:
        if isinstance(piece, Line):
            out.append(f"L {point(piece.end())}")
            continue
        # An arc of more than half a turn is drawn as two, so that no arc's
        # ends are ever the same point.
        parts = [piece]
        if abs(piece.b - piece.a) > math.pi:
            m = (piece.a + piece.b) / 2
            parts = [Arc(piece.ellipse, piece.a, m), Arc(piece.ellipse, m, piece.b)]
        for arc in parts:
            e = arc.ellipse
            sweep = 1 if arc.b > arc.a else 0
            out.append(f"A {number(e.rx)} {number(e.ry)} 0 0 {sweep} {point(arc.end())}")
    return " ".join(out) + " Z"


def path(loops, fill):
    shapes = " ".join(subpath(loop) for loop in loops)
    return f'  <path fill="{fill}" stroke="none" fill-rule="evenodd" d="{shapes}"/>'


def shade(t):
    return "#" + "".join(f"{round(a + (b - a) * t):02x}" for a, b in zip(*WOOD))


def along(p):
    """Where a point is on the way from START to END (0 at START, 1 at END)."""
    axis = (END[0] - START[0], END[1] - START[1])
    return ((p[0] - START[0]) * axis[0] + (p[1] - START[1]) * axis[1]) / (axis[0] ** 2 + axis[1] ** 2)


def across(t):
    """A line through the point `t` of the way, reaching past the whole icon."""
    axis = (END[0] - START[0], END[1] - START[1])
    centre = lerp(START, END, t)
    return Line((centre[0] - axis[1] * 2, centre[1] + axis[0] * 2), (centre[0] + axis[1] * 2, centre[1] - axis[0] * 2))


def main():
    print('<?xml version="1.0" encoding="UTF-8"?>')
    print("<!-- Paint Morvane's icon: a wooden palette with five paints and a brush across it.")
    print("     Written by draw-icon.py beside it: flat colours only, so that every renderer draws it alike. -->")
    print('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">')
    # The wood reaches halfway under the outline, which hides its edge, and
    # the outline goes over it last. Under the bands lies one shade of wood,
    # so that where bands narrower than a pixel meet, wood shows through the
    # seams and not the background.
    wood, bite_out, hole_out = BOARD.grown(-0.5), BITE.grown(0.5), HOLE.grown(0.5)

    def in_wood(p):
        return wood.inside(p) and not bite_out.inside(p) and not hole_out.inside(p)

    print(path(outline(in_wood, [wood, bite_out, hole_out]), shade(0.5)))
    overlap = 0.25 / SHADES  # each band reaches a little into the next
    for k in range(SHADES):
        low, high = k / SHADES, (k + 1) / SHADES + overlap

        def in_band(p, low=low, high=high, first=k == 0, last=k == SHADES - 1):
            t = along(p)
            return in_wood(p) and (first or t >= low) and (last or t <= high)

        loops = outline(in_band, [wood, bite_out, hole_out, across(low), across(high)])
        if loops:
            print(path(loops, shade((k + 0.5) / SHADES)))
    # The outline: the board's edge and a band around the bite and the hole,
    # one unit either side of their edges.
    inner = [BOARD.grown(-1), BITE.grown(1), HOLE.grown(1)]
    outer = [BOARD, BITE.grown(-1), HOLE.grown(-1)]

    def in_outline(p):
        in_board = outer[0].inside(p) and not outer[1].inside(p) and not outer[2].inside(p)
        in_inner = inner[0].inside(p) and not inner[1].inside(p) and not inner[2].inside(p)
        return in_board and not in_inner

    print(path(outline(in_outline, outer + inner), OUTLINE))
    for x, y, colour in ((35.84, 44.85, "#dc2828"), (58.37, 33.79, "#f0b414"), (82.02, 37.48, "#28a046"),
                         (34.71, 68.81, "#1e64d2"), (54.99, 81.72, "#963cb4")):
        print(f'  <circle cx="{x}" cy="{y}" r="8.45" fill="{colour}" stroke="none"/>')
    print("""  <g fill="none">
    <line x1="19.2" y1="121.6" x2="70.4" y2="64" stroke="#78461e" stroke-width="8" stroke-linecap="round"/>
    <line x1="70.4" y1="64" x2="74.34" y2="59.56" stroke="#aaaab4" stroke-width="9.6"/>
    <line x1="74.34" y1="59.56" x2="81.66" y2="51.33" stroke="#dc2828" stroke-width="8.8" stroke-linecap="round"/>
  </g>
</svg>""")


if __name__ == "__main__":
    main()
