"""Animated clips and badges: the achievement badges, the unlock flourish, the bomb explosion,
the tutorial arrow, the mistakes counter and the cannon's sight."""
import math

from marbles import marble_ref, polygon, star_points
from palette import GOLD, GOLD_DARK, MARBLE, RAINBOW, WHITE, darker, lighter, mix
from resources import linear, radial, shared, shared_frames
from svg import El, clip, hit_box, num, use
from widgets import circles_path, icon

BADGE_R = 21


# --- badges ----------------------------------------------------------------------------------------

def badge_icon(frame):
    """The picture inside badge `frame` (the achievement's frame number, 1 to 15)."""
    marble_badges = {4: "bomb", 5: "radius", 7: "blue", 8: "red", 9: "yellow", 10: "green", 11: "purple",
                     12: "pink", 13: "rock"}
    if frame in marble_badges:
        return [use(marble_ref(marble_badges[frame]), scale=1.45)]
    if frame == 1:   # marble champion: a crown
        return [El("path", d="M-10 5 L-11 -6 L-5 -1 L0 -9 L5 -1 L11 -6 L10 5 Z", fill=GOLD, stroke=GOLD_DARK,
                   stroke_width=1.4, stroke_linejoin="round"),
                El("rect", x=-10, y=5, width=20, height=4, rx=1.5, fill=GOLD_DARK),
                El("circle", cx=0, cy=-1, r=2, fill=MARBLE["red"])]
    if frame == 2:   # ricochet master: a bouncing path
        return [El("path", d="M-11 -8 L-3 6 L4 -6 L10 4", fill="none", stroke=WHITE, stroke_width=3,
                   stroke_linecap="round", stroke_linejoin="round", stroke_dasharray="3 3.2"),
                use(marble_ref("blue"), at=(10, 4), scale=0.75)]
    if frame == 3:   # power maniac: a lightning bolt
        return [El("path", d="M3 -11 L-7 1.5 L-1 1.5 L-3.5 11 L7 -2 L1 -2 Z", fill="#fff27a",
                   stroke="#d08a00", stroke_width=1.4, stroke_linejoin="round")]
    if frame == 6:   # rainbow friend: a rainbow arc
        arcs = [El("path", d=f"M{-12 + i * 1.6} 6 A{12 - i * 1.6} {12 - i * 1.6} 0 0 1 {12 - i * 1.6} 6",
                   fill="none", stroke=MARBLE[c], stroke_width=1.7) for i, c in enumerate(RAINBOW)]
        return arcs + [El("ellipse", cx=-9, cy=7, rx=4.5, ry=2.6, fill=WHITE),
                       El("ellipse", cx=9, cy=7, rx=4.5, ry=2.6, fill=WHITE)]
    if frame == 14:  # social-network friend
        return [icon("facebook", WHITE, scale=1.05)]
    if frame == 15:  # microblog follower
        return [icon("bird", WHITE, scale=1.05)]
    raise ValueError(frame)


BADGE_INNER = {1: "#5b3fd1", 2: "#2a8cf0", 3: "#ff7a1a", 4: "#7c8796", 5: "#ffb21a", 6: "#54c8ff",
               7: "#cfe0ff", 8: "#ffd5d5", 9: "#fff2c2", 10: "#dcf5cf", 11: "#ecd8fa", 12: "#ffd6f8",
               13: "#d9d2c6", 14: "#3b5998", 15: "#1da1f2"}


def badge_drawing(frame):
    """A round medal: a gold rim, a coloured face and the achievement's picture; frame 0 is the
    locked badge of an achievement not won yet."""
    if frame == 0:
        rim = linear("badge-rim-locked", [(0, "#e4e9f0"), (1, "#9aa6b6")])
        return [El("circle", cx=0, cy=1.6, r=BADGE_R, fill="#0a2f66", opacity=0.18),
                El("circle", r=BADGE_R, fill=rim, stroke="#7d8898", stroke_width=1.2),
                El("circle", r=BADGE_R - 4, fill="#c6cfdb", stroke="#8d98a8", stroke_width=1),
                icon("lock", "#7d8898", scale=1.15)]
    rim = linear("badge-rim", [(0, "#fff1a8"), (0.5, GOLD), (1, GOLD_DARK)])
    face = radial(f"badge-face-{frame}", [(0, lighter(BADGE_INNER[frame], 0.35)), (1, darker(BADGE_INNER[frame], 0.12))],
                  fx=0.4, fy=0.35, r=0.6)
    return [El("circle", cx=0, cy=1.6, r=BADGE_R, fill="#0a2f66", opacity=0.18),
            El("circle", r=BADGE_R, fill=rim, stroke=GOLD_DARK, stroke_width=1.2),
            El("circle", r=BADGE_R - 4, fill=face, stroke=darker(GOLD_DARK, 0.1), stroke_width=1),
            ] + badge_icon(frame) + [
            El("path", d=f"M{-BADGE_R + 5} -4 A{BADGE_R - 5} {BADGE_R - 5} 0 0 1 {BADGE_R - 5} -4 "
                         f"A{BADGE_R + 6} {BADGE_R + 6} 0 0 0 {-BADGE_R + 5} -4 Z", fill="#ffffff", opacity=0.22)]


def badges(name, at=(0, 0)):
    """The 16-frame badge clip: frame 0 locked, frame n the achievement whose frame is n."""
    frames = []
    for frame in range(16):
        ref = shared(f"badge-{frame}", lambda f=frame: badge_drawing(f))
        frames.append([hit_box(2 * BADGE_R + 4, 2 * BADGE_R + 4), use(ref)])
    return clip(name, frames, at=at)


# --- the unlock flourish -------------------------------------------------------------------------

UNLOCK_FRAMES = 12
UNLOCK_BOX = 76


def unlock_anim(at=(0, 0)):
    """Rays and sparkles that bloom around the badge; code scales it about its centre."""
    frames = []
    ray = polygon([(0, -14), (3, -34), (-3, -34)])
    for k in range(UNLOCK_FRAMES):
        t = k / (UNLOCK_FRAMES - 1)
        spin = 30 * t
        parts = [hit_box(UNLOCK_BOX, UNLOCK_BOX)]
        glow = radial("unlock-glow", [(0, "#fff6b0", 0.9), (0.6, "#ffd84a", 0.35), (1, "#ffd84a", 0)])
        parts.append(El("circle", r=24 + 8 * t, fill=glow, opacity=num(1 - 0.5 * t)))
        rays = [El("path", d=ray, fill="#fff3a0", transform=f"rotate({num(spin + i * 30)})") for i in range(12)]
        parts.append(El("g", *rays, opacity=num(0.85 * (1 - t) + 0.15)))
        for i in range(8):
            angle = math.radians(i * 45 + 22.5 - spin * 1.5)
            dist = 16 + 18 * t
            size = 2.4 + 2.2 * math.sin(math.pi * t)
            parts.append(El("path", d=polygon(star_points(size, size * 0.38, count=4)), fill=WHITE,
                            transform=f"translate({num(dist * math.cos(angle))} {num(dist * math.sin(angle))})",
                            opacity=num(1 - 0.7 * t)))
        frames.append(parts)
    return clip("unlockAnim", shared_frames("unlock", frames), at=at)


# --- the explosion -------------------------------------------------------------------------------

EXPLOSION_FRAMES = 14
EXPLOSION_BOX = 120


def explosion(at=(0, 0)):
    """A bomb burst: a flash, a fireball that swells, cools to smoke and fades, a shock ring and
    flying sparks. Its registration point is the blast's centre."""
    core = radial("explosion-core", [(0, "#ffffff"), (0.4, "#fff2a0"), (1, "#ffc21a", 0)])
    frames = []
    for k in range(EXPLOSION_FRAMES):
        t = k / (EXPLOSION_FRAMES - 1)
        heat = max(0.0, 1 - 1.6 * max(0.0, t - 0.25))
        radius = 8 + 40 * math.sqrt(t)
        puffs = [(0, 0, radius * 0.72)] + [
            (radius * 0.45 * math.cos(math.radians(i * 60 + 40 * t)),
             radius * 0.45 * math.sin(math.radians(i * 60 + 40 * t)) - 8 * t, radius * (0.5 + 0.06 * (i % 2)))
            for i in range(6)]
        fade = 1 if t < 0.6 else max(0.0, 1 - (t - 0.6) / 0.4)
        parts = [hit_box(EXPLOSION_BOX, EXPLOSION_BOX),
                 El("path", d=circles_path(puffs), fill=mix("#ff7a1a", "#7d828c", 1 - heat), opacity=num(fade)),
                 El("path", d=circles_path([(x * 0.8, y * 0.8, r * 0.7) for x, y, r in puffs]),
                    fill=mix("#ffb12a", "#a3a8b1", 1 - heat), opacity=num(fade))]
        if heat > 0:
            parts.append(El("circle", r=radius * 0.75, fill=core, opacity=num(heat)))
        parts.append(El("circle", r=10 + 48 * t, fill="none", stroke="#fff4c8", stroke_width=num(5 * (1 - t) + 0.5),
                        opacity=num(0.9 * (1 - t))))
        for i in range(10):
            angle = math.radians(i * 36 + (i % 2) * 14)
            dist = 6 + 52 * t * (0.8 + 0.25 * (i % 3))
            length = 7 * (1 - t) + 2
            x, y = dist * math.cos(angle), dist * math.sin(angle)
            x2, y2 = (dist + length) * math.cos(angle), (dist + length) * math.sin(angle)
            for colour, width in (("#ff9a1a", 3.4), ("#fff6c0", 1.4)):
                parts.append(El("path", d=f"M{num(x)} {num(y)} L{num(x2)} {num(y2)}", stroke=colour,
                                stroke_width=width, stroke_linecap="round", opacity=num(1 - t)))
        if k < 3:
            parts.append(El("path", d=polygon(star_points(26 - k * 4, 9, count=8)), fill=WHITE,
                            opacity=num(0.9 - k * 0.25)))
        frames.append(parts)
    return clip("explosion", shared_frames("explosion", frames), at=at)


# --- the tutorial arrow --------------------------------------------------------------------------

ARROW_FRAMES = 12
ARROW_BOB = 8


def tutorial_arrow(at=(0, 0)):
    """A chunky arrow pointing down with its tip on the registration point; it bobs back and
    forth along its length. Code turns it to point wherever a hint needs."""
    shape = "M0 0 L-15 -17 L-6 -17 L-6 -42 Q-6 -46 -2 -46 L2 -46 Q6 -46 6 -42 L6 -17 L15 -17 Z"
    fill = linear("arrow", [(0, "#ffe15a"), (1, "#ff9a1a")])
    frames = []
    for k in range(ARROW_FRAMES):
        back = ARROW_BOB * (0.5 - 0.5 * math.cos(2 * math.pi * k / ARROW_FRAMES))
        frames.append([
            hit_box(34, 46 + ARROW_BOB + 4, cy=-(46 + ARROW_BOB) / 2 + 1),
            El("g",
               El("path", d=shape, fill="#0a2f66", opacity=0.22, transform="translate(2 3)"),
               El("path", d=shape, fill=fill, stroke="#ffffff", stroke_width=2.6, stroke_linejoin="round"),
               El("path", d="M-3 -40 L-3 -20", stroke="#ffffff", stroke_width=2, stroke_linecap="round", opacity=0.6),
               transform=f"translate(0 {num(-back)})"),
        ])
    return clip("tutorialArrow", shared_frames("arrow", frames), at=at)


# --- the mistakes counter ------------------------------------------------------------------------

MISTAKE_SLOTS = 5
MISTAKE_STEP = 6          # frames per filling pip
MISTAKE_RESET = 15        # frames of the reset from full to empty
MISTAKE_GAP = 21
MISTAKE_R = 7.5
POP = (0.3, 0.65, 1.0, 1.22, 1.08, 1.0)


def mistake_pip():
    return [El("circle", r=MISTAKE_R, fill=radial("mistake", [(0, "#ff8a7a"), (1, "#d8261a")], fx=0.38, fy=0.32),
               stroke="#9c1a12", stroke_width=1),
            El("path", d="M-3 -3 L3 3 M3 -3 L-3 3", stroke=WHITE, stroke_width=2.2, stroke_linecap="round")]


def mistakes_frames():
    """The counter's strip: frame 0 empty, then MISTAKE_STEP frames per mistake while the next pip
    pops in, then MISTAKE_RESET frames in which the full row shrinks away to empty."""
    holes = shared("mistake-holes", lambda: [
        El("circle", cx=i * MISTAKE_GAP, r=MISTAKE_R, fill="#0a2f66", fill_opacity=0.18, stroke="#ffffff",
           stroke_width=1.4, stroke_opacity=0.9) for i in range(MISTAKE_SLOTS)])
    pip = shared("mistake-pip", mistake_pip)
    width = (MISTAKE_SLOTS - 1) * MISTAKE_GAP + 2 * MISTAKE_R + 6
    box = hit_box(width, 2 * MISTAKE_R + 6, cx=(MISTAKE_SLOTS - 1) * MISTAKE_GAP / 2)

    def frame(scales, opacity=1.0):
        pips = [use(pip, at=(i * MISTAKE_GAP, 0), scale=s) for i, s in enumerate(scales) if s > 0]
        return [box, use(holes)] + ([El("g", *pips, opacity=num(opacity))] if pips else [])

    frames = [frame([])]
    for mistake in range(MISTAKE_SLOTS):
        for step in range(MISTAKE_STEP):
            frames.append(frame([1.0] * mistake + [POP[step]]))
    for step in range(1, MISTAKE_RESET + 1):
        t = step / MISTAKE_RESET
        frames.append(frame([max(0.0, 1 - t)] * MISTAKE_SLOTS if t < 1 else [], opacity=1 - 0.6 * t))
    return frames


def mistakes_counter(at):
    return clip("mistakesMc", mistakes_frames(), at=at)


# --- the cannon's sight --------------------------------------------------------------------------

def laser(length):
    """Two frames from the cannon's pivot downwards: a white dotted sight that code tints with the
    marble's colour, and a rainbow sight for the rainbow marble. Its length sets how far out the
    muzzle lies (three quarters of it)."""
    def frame(colours):
        dots = []
        count = 9
        for i in range(count):
            y = length * 0.3 + i * (length * 0.7 - 3) / (count - 1)
            colour = colours[i % len(colours)]
            dots.append(El("circle", cx=0, cy=y, r=num(2.3 - 0.12 * i), fill=colour, opacity=num(1 - i * 0.07)))
        beam = El("rect", x=-1, y=0, width=2, height=length - 2, rx=1,
                  fill=linear("sight-beam", [(0, "#ffffff", 0.7), (1, "#ffffff", 0)]))
        return [hit_box(8, length, cy=length / 2), beam] + dots

    return clip("laser", [frame(["#ffffff"]), frame([MARBLE[c] for c in RAINBOW])], at=(0, 0),
                labels=["tinted", "rainbow"])
