"""The marbles: glossy discs of the exact type colours, each normal colour with a mark of its own
shape (so the colours can be told apart without seeing colour), a "+" badge on plus marbles, and
the power-ups, the rock and the cluster's centre. Every marble is drawn around (0, 0) with
radius 9, so that it fills 0.6 of its 30-unit square texture."""
import math

from palette import MARBLE, MARBLE_BOX, MARBLE_FRAMES, MARBLE_R, RAINBOW, darker, lighter
from resources import linear, radial, shared
from svg import El, clip, hit_box, image, num, use

R = MARBLE_R


def polygon(points):
    return "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points) + " Z"


def star_points(outer, inner, count=5, turn=-90):
    points = []
    for i in range(count * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(turn + i * 180 / count)
        points.append((radius * math.cos(angle), radius * math.sin(angle)))
    return points


def crescent_path():
    # Outer circle at the origin, cut by a circle shifted up and right.
    r1, r2, cx, cy = 3.5, 2.9, 1.7, -1.0
    d = math.hypot(cx, cy)
    a = (r1 * r1 - r2 * r2 + d * d) / (2 * d)
    h = math.sqrt(r1 * r1 - a * a)
    mx, my = a * cx / d, a * cy / d
    p1 = (mx + h * cy / d, my - h * cx / d)
    p2 = (mx - h * cy / d, my + h * cx / d)
    return (f"M{num(p1[0])} {num(p1[1])} A{r1} {r1} 0 1 0 {num(p2[0])} {num(p2[1])} "
            f"A{r2} {r2} 0 0 1 {num(p1[0])} {num(p1[1])} Z")


# One mark per normal colour: heart, triangle, star, diamond, crescent, ring.
MARKS = {
    "red": "M0 3.3 C-4.1 0.5 -3.9 -2.7 -1.9 -3 C-1 -3.1 -0.3 -2.6 0 -1.9 C0.3 -2.6 1 -3.1 1.9 -3 "
           "C3.9 -2.7 4.1 0.5 0 3.3 Z",
    "green": "M0 -3.5 L3.4 2.7 L-3.4 2.7 Z",
    "yellow": polygon(star_points(3.9, 1.65)),
    "blue": "M0 -3.8 L3.1 0 L0 3.8 L-3.1 0 Z",
    "purple": crescent_path(),
    "pink": "M0 -3.5 A3.5 3.5 0 1 0 0 3.5 A3.5 3.5 0 1 0 0 -3.5 Z M0 -1.7 A1.7 1.7 0 1 1 0 1.7 "
            "A1.7 1.7 0 1 1 0 -1.7 Z",
}


def body_fill(key, base):
    return radial(f"marble-{key}", [(0, lighter(base, 0.6)), (0.5, base), (1, darker(base, 0.38))],
                  cx=0.5, cy=0.5, r=0.55, fx=0.36, fy=0.3)


def gloss():
    """The shine every marble shares: a soft top-left highlight and a faint bottom glow."""
    shine = linear("marble-shine", [(0, "#ffffff", 0.95), (1, "#ffffff", 0)])
    return [
        El("ellipse", cx=1.4, cy=5.3, rx=4.6, ry=2.2, fill="#ffffff", opacity=0.22),
        El("ellipse", cx=-2.6, cy=-4.6, rx=4.3, ry=2.6, fill=shine, transform="rotate(-28 -2.6 -4.6)"),
        El("circle", cx=-4.6, cy=-3.2, r=0.9, fill="#ffffff", opacity=0.9),
    ]


def disc(key, base):
    return [
        El("circle", cx=0, cy=0.9, r=R, fill="#001a40", opacity=0.16),
        El("circle", r=R, fill=body_fill(key, base)),
        El("circle", r=R - 0.4, fill="none", stroke=darker(base, 0.45), stroke_width=0.8, stroke_opacity=0.55),
    ]


def mark(colour, base, at=(0, 0.4), scale=1.0):
    return El("path", d=MARKS[colour], fill="#ffffff", fill_opacity=0.93, fill_rule="evenodd",
              stroke=darker(base, 0.5), stroke_width=0.75, stroke_linejoin="round",
              transform=f"translate({num(at[0])} {num(at[1])}) scale({num(scale)})")


def plus_badge(base):
    arm, thick, cx, cy = 2.3, 0.75, 5.4, 5.2
    cross = (f"M{num(cx - thick)} {num(cy - arm)} h{num(2 * thick)} v{num(arm - thick)} h{num(arm - thick)} "
             f"v{num(2 * thick)} h{num(thick - arm)} v{num(arm - thick)} h{num(-2 * thick)} v{num(thick - arm)} "
             f"h{num(thick - arm)} v{num(-2 * thick)} h{num(arm - thick)} Z")
    return [
        El("circle", cx=cx, cy=cy, r=4.1, fill="#ffffff", stroke=darker(base, 0.35), stroke_width=0.8),
        El("path", d=cross, fill=darker(base, 0.15)),
    ]


def coloured(colour, plus=False):
    base = MARBLE[colour]
    parts = disc(colour, base)
    if plus:
        parts.append(mark(colour, base, at=(-1.3, -0.6), scale=0.85))
        parts += gloss()
        parts += plus_badge(base)
    else:
        parts.append(mark(colour, base))
        parts += gloss()
    return parts


def radius_marble():
    base = MARBLE["radius"]
    bolt = "M1.2 -5.2 L-2.6 0.6 L-0.2 0.6 L-1.2 5.2 L2.8 -0.9 L0.3 -0.9 Z"
    return disc("radius", base) + [
        El("circle", r=6.2, fill="none", stroke="#ffffff", stroke_width=0.9, stroke_opacity=0.85,
           stroke_dasharray="2.2 1.4"),
        El("path", d=bolt, fill="#ffffff", stroke="#b36b00", stroke_width=0.7, stroke_linejoin="round"),
    ] + gloss()


def bomb_marble():
    base = MARBLE["bomb"]
    spark = polygon(star_points(2.9, 1.1, count=6))
    return [
        El("rect", x=2.6, y=-9.6, width=4.6, height=3.4, rx=0.8, fill="#8d8d8d", stroke="#3a3a3a",
           stroke_width=0.6, transform="rotate(38 4.9 -7.9)"),
    ] + disc("bomb", base) + [
        El("path", d="M6.4 -9.4 Q8.2 -11.8 10.4 -11.2", fill="none", stroke="#c9a15a", stroke_width=1.2,
           stroke_linecap="round"),
        El("path", d=spark, fill="#ffd23a", stroke="#ff7a00", stroke_width=0.6, stroke_linejoin="round",
           transform="translate(11 -11.4)"),
        El("circle", cx=11, cy=-11.4, r=0.9, fill="#ffffff"),
    ] + gloss()


def rainbow_marble():
    wedges = []
    for i, colour in enumerate(RAINBOW):
        a0, a1 = math.radians(-90 + i * 60), math.radians(-90 + (i + 1) * 60)
        x0, y0, x1, y1 = R * math.cos(a0), R * math.sin(a0), R * math.cos(a1), R * math.sin(a1)
        wedges.append(El("path", d=f"M0 0 L{num(x0)} {num(y0)} A{R} {R} 0 0 1 {num(x1)} {num(y1)} Z",
                         fill=MARBLE[colour]))
    shade = radial("marble-rainbow-shade", [(0, "#ffffff", 0.55), (0.55, "#ffffff", 0.1), (1, "#000000", 0.35)],
                   r=0.55, fx=0.36, fy=0.3)
    return [El("circle", cx=0, cy=0.9, r=R, fill="#001a40", opacity=0.16)] + wedges + [
        El("circle", r=R, fill=shade),
        El("circle", r=R - 0.4, fill="none", stroke="#ffffff", stroke_width=0.8, stroke_opacity=0.7),
        El("path", d=polygon(star_points(2.6, 1.1)), fill="#ffffff", opacity=0.95),
    ] + gloss()


def rock_marble():
    jitter = (9.4, 8.7, 9.6, 8.9, 9.3, 8.6, 9.5, 9.0, 8.8, 9.4, 8.9, 9.2)
    points = []
    for i, radius in enumerate(jitter):
        angle = math.radians(i * 30 + 8)
        points.append((radius * math.cos(angle), radius * math.sin(angle)))
    stone = radial("marble-rock", [(0, "#c9c2b6"), (0.55, "#8f877b"), (1, "#5a544b")], r=0.6, fx=0.36, fy=0.3)
    return [
        El("path", d=polygon([(x, y + 0.9) for x, y in points]), fill="#001a40", opacity=0.16),
        El("path", d=polygon(points), fill=stone, stroke="#4a443c", stroke_width=0.7, stroke_linejoin="round"),
        El("path", d="M-5.5 -1 L-2 0.6 L-0.6 3.8 M-2 0.6 L1.4 -1.6 L4.6 -0.6 M1.4 -1.6 L2 -5.2",
           fill="none", stroke="#4a443c", stroke_width=0.8, stroke_linecap="round", stroke_linejoin="round"),
        El("circle", cx=3.6, cy=4.2, r=0.8, fill="#5a544b"),
        El("circle", cx=-4.2, cy=4.6, r=0.6, fill="#5a544b"),
        El("ellipse", cx=-3, cy=-4.6, rx=3.4, ry=1.8, fill="#ffffff", opacity=0.35, transform="rotate(-28 -3 -4.6)"),
    ]


def centre_marble():
    hub = radial("marble-centre", [(0, "#f4f8ff"), (0.55, "#a9bfdc"), (1, "#52698c")], r=0.55, fx=0.36, fy=0.3)
    blades = []
    for i, colour in enumerate(("red", "yellow", "green", "blue")):
        blades.append(El("path", d="M0 0 L0 -7.2 Q4.6 -6.4 4.4 -2.2 Z", fill=MARBLE[colour],
                         stroke="#ffffff", stroke_width=0.6, stroke_linejoin="round", transform=f"rotate({i * 90})"))
    return [
        El("circle", cx=0, cy=0.9, r=R, fill="#001a40", opacity=0.16),
        El("circle", r=R, fill=hub),
        El("circle", r=R - 0.4, fill="none", stroke="#3d5475", stroke_width=0.8, stroke_opacity=0.6),
    ] + blades + [
        El("circle", r=1.6, fill="#ffffff", stroke="#3d5475", stroke_width=0.6),
    ] + gloss()


def marble_ref(kind):
    """The shared drawing of one marble kind ("red", "red+", "bomb", ...); returns its id."""
    def make():
        if kind.endswith("+"):
            return coloured(kind[:-1], plus=True)
        if kind in MARKS:
            return coloured(kind)
        return {"radius": radius_marble, "bomb": bomb_marble, "rainbow": rainbow_marble,
                "rock": rock_marble, "centre": centre_marble}[kind]()
    return shared("marble-" + kind.replace("+", "-plus"), make)


def bubbles(at=(0, 0)):
    """The marble clip: frame i is the marble of type id i, all in one square centred box."""
    frames = [[hit_box(MARBLE_BOX, MARBLE_BOX), use(marble_ref(kind))] for kind in MARBLE_FRAMES]
    return clip("bubbles", frames, at=at)


def particle(at=(0, 0)):
    """The particle: a soft white dot that code tints with the marble's colour."""
    glow = radial("particle-glow", [(0, "#ffffff", 1), (0.35, "#ffffff", 0.85), (1, "#ffffff", 0)])
    return image("particle", El("circle", r=8, fill=glow), at=at)
