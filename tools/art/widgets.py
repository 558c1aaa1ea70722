"""Drawings shared by several screens: buttons, panels, icons, clouds, hills and the logo.
Everything is drawn around its registration point (0, 0) unless a function says otherwise."""
import math

from marbles import marble_ref, polygon, star_points
from palette import (BUTTON, CLOUD, CLOUD_SHADE, GOLD, GOLD_DARK, HILLS, INK, PANEL, PANEL_EDGE, SHADOW,
                     WIDTH, darker, lighter)
from resources import linear, shared_frames
from svg import El, clip, hit_box, label, num, use

PRESS = 2       # how far a pressed face sinks
EDGE = 3        # depth of a button's lower edge


# --- icons (about 16 units across, centred) ------------------------------------------------------

def stroke_icon(d, colour, width=2.6):
    return El("path", d=d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
              stroke_linejoin="round")


def icon_play(colour):
    return [El("path", d="M-4.5 -7.5 L7.5 0 L-4.5 7.5 Z", fill=colour, stroke=colour, stroke_width=2.4,
               stroke_linejoin="round")]


def icon_trophy(colour):
    return [
        stroke_icon("M-5.5 -5 C-10 -5 -9.5 1 -4 1 M5.5 -5 C10 -5 9.5 1 4 1", colour, 1.8),
        El("path", d="M-6 -7.5 H6 V-3 C6 1.6 3.4 3.6 0 3.6 C-3.4 3.6 -6 1.6 -6 -3 Z", fill=colour),
        El("path", d="M-1.6 3 H1.6 V5.6 H-1.6 Z M-5 5.6 H5 Q5.6 5.6 5.6 6.3 V8 H-5.6 V6.3 Q-5.6 5.6 -5 5.6 Z",
           fill=colour),
    ]


def icon_replay(colour):
    return [stroke_icon("M6.4 -2.4 A7 7 0 1 0 5.8 4", colour, 2.8),
            El("path", d="M8.6 -8 L8.2 -0.6 L1.2 -2.6 Z", fill=colour, stroke=colour, stroke_width=1.2,
               stroke_linejoin="round")]


def icon_home(colour):
    return [El("path", d="M-8 0.5 L0 -7.5 L8 0.5 H5.5 V7.5 H1.8 V2.5 H-1.8 V7.5 H-5.5 V0.5 Z", fill=colour,
               stroke=colour, stroke_width=1.4, stroke_linejoin="round")]


def icon_back(colour):
    return [stroke_icon("M7 0 H-5.5 M-0.5 -6 L-6.5 0 L-0.5 6", colour, 3)]


def icon_cross(colour):
    return [stroke_icon("M-5.5 -5.5 L5.5 5.5 M5.5 -5.5 L-5.5 5.5", colour, 3.2)]


def icon_info(colour):
    return [El("circle", cx=0, cy=-6.2, r=2.1, fill=colour),
            El("path", d="M-3 -2.2 H1.6 V5.6 H3.4 V8 H-3.4 V5.6 H-1.6 V0.2 H-3 Z", fill=colour,
               stroke=colour, stroke_width=0.8, stroke_linejoin="round")]


def icon_speaker(colour, on):
    parts = [El("path", d="M-9 -3.2 H-4.8 L0.4 -7.8 V7.8 L-4.8 3.2 H-9 Z", fill=colour, stroke=colour,
                stroke_width=1.4, stroke_linejoin="round")]
    if on:
        parts.append(stroke_icon("M3.6 -3.6 Q5.8 0 3.6 3.6 M6.6 -6.6 Q10.8 0 6.6 6.6", colour, 2.2))
    else:
        parts.append(stroke_icon("M3.8 -3.8 L10.2 3.8 M10.2 -3.8 L3.8 3.8", "#e8402e", 2.6))
    return parts


def icon_facebook(colour):
    return [label("f", 1, 8.6, 24, colour)]


def icon_bird(colour):
    body = ("M-8.5 -1.5 C-5.5 -0.2 -2.8 0 -0.6 -0.8 C-1.5 -4.6 1.2 -7.4 4.2 -6.6 C5.6 -6.3 6.4 -5.2 6.7 -4.2 "
            "L9.6 -5 L7.8 -2.4 C7.9 3.6 3.4 7.4 -2.2 7.2 C-5.4 7.1 -8 5.4 -9 3.4 C-6.8 3.8 -5 3.2 -3.8 2.2 "
            "C-6 1.6 -7.8 0.4 -8.5 -1.5 Z")
    return [El("path", d=body, fill=colour, stroke=colour, stroke_width=0.8, stroke_linejoin="round")]


def icon_lock(colour):
    return [stroke_icon("M-4 -1 V-4 A4 4 0 0 1 4 -4 V-1", colour, 2.4),
            El("rect", x=-6.5, y=-1.5, width=13, height=10, rx=2.2, fill=colour),
            El("circle", cx=0, cy=3, r=1.6, fill="#ffffff", opacity=0.8)]


def icon_share(colour):
    return [stroke_icon("M-4 1 L4 -4 M-4 1 L4 5", colour, 1.8), El("circle", cx=-4.5, cy=1, r=2.8, fill=colour),
            El("circle", cx=4.5, cy=-4.5, r=2.8, fill=colour), El("circle", cx=4.5, cy=5.5, r=2.8, fill=colour)]


ICONS = {"play": icon_play, "trophy": icon_trophy, "replay": icon_replay, "home": icon_home, "back": icon_back,
         "cross": icon_cross, "info": icon_info, "facebook": icon_facebook, "bird": icon_bird, "lock": icon_lock,
         "share": icon_share}


def icon(name, colour, at=(0, 0), scale=1.0):
    return El("g", *ICONS[name](colour), transform=f"translate({num(at[0])} {num(at[1])}) scale({num(scale)})")


# --- buttons -------------------------------------------------------------------------------------

def face_fill(style, pressed):
    light, base, _ = BUTTON[style]
    if pressed:
        light, base = darker(light, 0.08), darker(base, 0.1)
    return linear(f"button-{style}{'-down' if pressed else ''}", [(0, light), (1, base)])


def button_face(style, width, height, pressed, radius=None):
    """A raised face: a dark lower edge, the face, a top shine; pressed faces sink onto the edge."""
    _, _, edge = BUTTON[style]
    radius = height / 2 if radius is None else radius
    sink = PRESS if pressed else 0
    x, y = -width / 2, -height / 2
    return [
        El("rect", x=x + 1, y=y + EDGE + 2.5, width=width - 2, height=height, rx=radius, fill=SHADOW,
           opacity=0.18 if not pressed else 0.1),
        El("rect", x=x, y=y + EDGE, width=width, height=height, rx=radius, fill=edge),
        El("rect", x=x, y=y + sink, width=width, height=height, rx=radius, fill=face_fill(style, pressed),
           stroke=edge, stroke_width=1.4),
        El("rect", x=x + 4, y=y + sink + 2.5, width=width - 8, height=height * 0.42, rx=min(radius, height * 0.21),
           fill="#ffffff", opacity=0.3),
    ]


def pill_frame(style, width, height, text, size, icon_name, pressed):
    sink = PRESS if pressed else 0
    _, _, edge = BUTTON[style]
    ink = INK if style in ("white", "grey") else "#ffffff"
    outline = None if style in ("white", "grey") else edge
    parts = [hit_box(width + 4, height + 2 * EDGE + 8, cy=EDGE / 2 + 1.5)] + button_face(style, width, height, pressed)
    text_x = 12 if (icon_name and text) else 0
    if icon_name:
        icon_x = -width / 2 + height * 0.62 if text else 0
        if outline:
            parts.append(icon(icon_name, darker(edge, 0.25), at=(icon_x, sink + 1.6)))
        parts.append(icon(icon_name, ink, at=(icon_x, sink)))
    if text:
        if outline:
            parts.append(label(text, text_x, sink + size * 0.36 + 1.6, size, darker(edge, 0.25),
                               stroke=darker(edge, 0.25), stroke_width=4))
        parts.append(label(text, text_x, sink + size * 0.36, size, ink, stroke=darker(edge, 0.2) if outline else None,
                           stroke_width=3.6 if outline else None))
    return parts


def pill_button(name, at, text, style="orange", width=170, height=52, size=20, icon_name=None):
    """A two-frame button (0 rest, 1 pressed) with its registration point at the face's centre."""
    frames = [pill_frame(style, width, height, text, size, icon_name, pressed) for pressed in (False, True)]
    return clip(name, shared_frames(f"button-{name}", frames), at=at)


def round_frame(style, radius, icon_parts, pressed):
    sink = PRESS if pressed else 0
    face = button_face(style, radius * 2, radius * 2, pressed)
    return [hit_box(radius * 2 + 4, radius * 2 + 2 * EDGE + 8, cy=EDGE / 2 + 1.5)] + face + [
        El("g", *icon_parts, transform=f"translate(0 {num(sink)})")]


def round_button(name, at, icon_name, style="white", radius=18, colour=None, scale=1.0):
    colour = colour or (INK if style == "white" else "#ffffff")
    frames = [round_frame(style, radius, [icon(icon_name, colour, scale=scale)], pressed) for pressed in (False, True)]
    return clip(name, shared_frames(f"button-{name}", frames), at=at)


def sound_button(name, at, radius=18, style="white"):
    """Four frames: rest and pressed with the sound on, then rest and pressed with it off."""
    frames = []
    for on in (True, False):
        for pressed in (False, True):
            frames.append(round_frame(style, radius, [El("g", *icon_speaker(INK, on),
                                                         transform="scale(0.95)")], pressed))
    return clip(name, shared_frames(f"button-{name}", frames), at=at,
                labels=["on", "on pressed", "off", "off pressed"])


# --- panels --------------------------------------------------------------------------------------

def panel(x, y, width, height, radius=18, opacity=0.98, edge=PANEL_EDGE, fill=PANEL):
    """A rounded light card with a soft shadow, drawn from its top-left corner."""
    return [
        El("rect", x=x + 2, y=y + 5, width=width - 4, height=height, rx=radius, fill=SHADOW, opacity=0.16),
        El("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, fill_opacity=opacity,
           stroke=edge, stroke_width=2),
        El("rect", x=x + 6, y=y + 4, width=width - 12, height=min(14, height / 4), rx=7, fill="#ffffff",
           opacity=0.55),
    ]


def ribbon(width, height, colour, text, size, text_colour="#ffffff"):
    """A banner ribbon centred on its origin, with folded tails."""
    light, base, edge = colour
    half, tail = width / 2, 16
    fill = linear(f"ribbon-{base[1:]}", [(0, light), (1, base)])
    return [
        El("path", d=f"M{num(-half + 6)} {num(-height / 2 + 8)} h{-tail - 6} l8 {num(height / 2)} l-8 {num(height / 2)} "
                     f"h{tail + 6} Z", fill=edge),
        El("path", d=f"M{num(half - 6)} {num(-height / 2 + 8)} h{tail + 6} l-8 {num(height / 2)} l8 {num(height / 2)} "
                     f"h{-tail - 6} Z", fill=edge),
        El("rect", x=-half + 2, y=-height / 2 + 5, width=width - 4, height=height, rx=6, fill=SHADOW, opacity=0.18),
        El("rect", x=-half, y=-height / 2, width=width, height=height, rx=6, fill=fill, stroke=edge, stroke_width=1.6),
        El("rect", x=-half + 5, y=-height / 2 + 3, width=width - 10, height=height * 0.35, rx=4, fill="#ffffff",
           opacity=0.3),
        label(text, 0, size * 0.36, size, text_colour, stroke=edge, stroke_width=3.2),
    ]


def starburst(radius, points, fill, edge):
    return El("path", d=polygon(star_points(radius, radius * 0.8, count=points)), fill=fill, stroke=edge,
              stroke_width=1.6, stroke_linejoin="round")


# --- scenery -------------------------------------------------------------------------------------

CLOUD_BUMPS = ((-0.34, 0.1, 0.22), (-0.12, -0.12, 0.3), (0.16, -0.06, 0.26), (0.36, 0.12, 0.19),
               (0.02, 0.14, 0.24))


def circles_path(circles):
    """One path that is the union of circles (x, y, r): every circle turns the same way."""
    return " ".join(f"M{num(x - r)} {num(y)} a{num(r)} {num(r)} 0 1 0 {num(2 * r)} 0 "
                    f"a{num(r)} {num(r)} 0 1 0 {num(-2 * r)} 0 Z" for x, y, r in circles)


def cloud(width):
    """A puffy cloud `width` across, centred on its origin, with a soft blue underside."""
    puffs = [(cx * width, cy * width, r * width) for cx, cy, r in CLOUD_BUMPS]
    half, top, r = 0.23 * width, 0.02 * width, 0.13 * width
    base = (f"M{num(-half)} {num(top)} a{num(r)} {num(r)} 0 0 0 0 {num(2 * r)} H{num(half)} "
            f"a{num(r)} {num(r)} 0 0 0 0 {num(-2 * r)} Z")
    shape = circles_path(puffs) + " " + base
    return [El("path", d=shape, fill=CLOUD_SHADE, opacity=0.9, transform="translate(0 3)"),
            El("path", d=shape, fill=CLOUD, opacity=0.96)]


HILL_BLEED = 24     # hills reach past both screen edges, so a shake never shows an edge


def hill(index, top, bottom):
    """Hill `index` (0 back, 2 front): its crest near `top`, its foot below `bottom`."""
    light, dark = HILLS[index]
    left, right = -HILL_BLEED, WIDTH + HILL_BLEED
    shapes = (
        f"M{left} {top + 30} C40 {top - 18} 120 {top - 12} 178 {top + 14} C230 {top + 36} 290 {top - 6} {right} {top + 6}",
        f"M{left} {top + 8} C50 {top + 34} 130 {top + 40} 200 {top + 10} C250 {top - 12} 300 {top - 2} {right} {top + 20}",
        f"M{left} {top + 22} C60 {top - 2} 150 {top - 4} 220 {top + 18} C270 {top + 32} 310 {top + 26} {right} {top + 14}",
    )[index]
    fill = linear(f"hill{index}", [(0, light), (1, dark)])
    crest = lighter(light, 0.35)
    return [
        El("path", d=f"{shapes} L{right} {bottom} L{left} {bottom} Z", fill=fill),
        El("path", d=shapes, fill="none", stroke=crest, stroke_width=3, stroke_opacity=0.7, stroke_linecap="round"),
    ]


# --- the logo ------------------------------------------------------------------------------------

def logo(scale=1.0):
    """The game's name with an arc of marbles over it, centred on its origin."""
    marbles = []
    for i, kind in enumerate(("red", "yellow", "green", "blue", "purple", "pink")):
        x = -85 + i * 34
        y = -36 - 18 * math.sin(math.pi * (i + 0.5) / 6)
        marbles.append(use(marble_ref(kind), at=(x, y), scale=1.45))
    return El("g",
              *marbles,
              label("Quintavo", 0, 22, 54, "#ffffff", stroke="#0b4aa6", stroke_width=10),
              label("Quintavo", 0, 22, 54, "#ffffff", stroke="#ffffff", stroke_width=3),
              label("Quintavo", 0, 22, 54, linear("logo-face", [(0, "#fff7c2"), (0.55, GOLD), (1, "#ff8f1f")]),
                    stroke=GOLD_DARK, stroke_width=1.2),
              transform=None if scale == 1 else f"scale({num(scale)})")
