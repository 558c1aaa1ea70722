"""Preview helpers: what code adds around the art on a screen, and sheets that lay out every
frame of the clips side by side. Nothing here goes into the bundle."""
import math

from effects import badges, explosion, mistakes_frames, tutorial_arrow, unlock_anim
from marbles import bubbles, marble_ref
from palette import RAINBOW
from screens import (CANNON, CX, DOCK_WIDTH, HUD_HEIGHT, SLOTS, UP, Layout, achievement_row, outer_zone,
                     screen_roots)
from svg import El, use
from widgets import pill_button, sound_button

GREY_OVERLAY = El("rect", width=320, height=2000, fill="#666666", opacity=0.78)


def screen_extras(screen, height):
    """The marbles code draws on the game screen: a sample cluster, the queue and a power-up."""
    cx, cy = Layout(height).field_centre
    step = 18
    parts = [use(marble_ref("centre"), at=(cx, cy))]
    colours = RAINBOW[:4]
    for ring in (1, 2, 3):
        for side in range(6):
            for k in range(ring):
                a0, a1 = math.radians(side * 60), math.radians((side + 1) * 60)
                x = ring * step * math.cos(a0) + k * step * (math.cos(a1) - math.cos(a0))
                y = ring * step * math.sin(a0) + k * step * (math.sin(a1) - math.sin(a0))
                colour = colours[(side + k * 2 + ring) % len(colours)]
                parts.append(use(marble_ref(colour + ("+" if (side * 7 + k) % 11 == 3 else "")), at=(cx + x, cy + y)))
    parts += [use(marble_ref("blue"), at=CANNON), use(marble_ref("red"), at=UP),
              use(marble_ref("bomb"), at=SLOTS[0]), use(marble_ref("radius"), at=SLOTS[1])]
    return [El("g", *parts, data_layer="marbles")]


# Parts of the game screen that code takes out at start and shows only at their moment.
TAKEN_OUT = ("tutorialObjects", "tutorialArrow", "tutorialPanel", "tutorialPowerupInteraction",
             "tutorialSwapInteraction", "explosion", "levelClearUp", "levelClearDown", "achievementUnlocked")


def export_name(element):
    name = element.attrs.get("art:name", "")
    return name[len("_export_"):].split("_")[0] if name.startswith("_export_") else None


def level_variants(height):
    """The game screen in play, with a tutorial hint up, and between waves with a popup."""
    roots = screen_roots(height)["level1"]
    marbles = screen_extras("level1", height)
    play = [r for r in roots if export_name(r) not in TAKEN_OUT]
    by_name = {export_name(r): r for r in roots}
    hole = f"M{CX - DOCK_WIDTH / 2} 0 v{HUD_HEIGHT} h{DOCK_WIDTH} v{-HUD_HEIGHT} Z"
    dim = El("path", d=f"M0 0 H320 V2000 H0 Z {hole}", fill="#000000", opacity=0.6, fill_rule="evenodd")
    arrow = by_name["tutorialArrow"]
    arrow.set(transform="translate(170 84) rotate(180)")
    panel = by_name["tutorialPanel"]
    panel.set(transform=f"translate({CX} {84 + 56 + 31})")
    hint = play + marbles + [dim, panel, arrow]
    popup = by_name["achievementUnlocked"]
    shown = El("g", popup, transform=f"translate(0 {0.3 * 138})")
    between = play + marbles[:0] + [by_name["levelClearUp"], by_name["levelClearDown"], shown]
    return {"level1": play + marbles, "level1-hint": hint, "level1-popup": between}


def with_list(roots):
    """The achievements screen with the list code puts right above the background."""
    rows = [El("g", achievement_row(), transform=f"translate(0 {0.975 * 102 + i * (64 - 64 / 25)})")
            for i in range(8)]
    return roots[:1] + rows + roots[1:]


def under_layers(screen, height):
    """Screens shown on top of another: the one beneath and code's grey overlay."""
    if screen == "about_menu":
        return screen_roots(height)["main_menu"] + [GREY_OVERLAY]
    if screen == "exit_level":
        return level_variants(height)["level1"] + [GREY_OVERLAY]
    return []


def frames_of(clip_el):
    """The frame groups of a clip, all made visible."""
    out = []
    for frame in clip_el.children:
        frame.attrs.pop("style", None)
        out.append(frame)
    return out


def strip(clip_el, cell, columns):
    frames = frames_of(clip_el)
    cells = []
    for i, frame in enumerate(frames):
        x = cell / 2 + (i % columns) * cell
        y = cell / 2 + (i // columns) * cell
        cells.append(El("g", frame, transform=f"translate({x} {y})"))
    rows = (len(frames) + columns - 1) // columns
    return cells, columns * cell, rows * cell


def sheets():
    out = {}
    out["sheet-bubbles"] = strip(bubbles(), 36, 9)
    out["sheet-badges"] = strip(badges("b"), 52, 8)
    out["sheet-explosion"] = strip(explosion(), 124, 7)
    out["sheet-unlock"] = strip(unlock_anim(), 80, 6)
    arrow = tutorial_arrow()
    cells, w, h = strip(arrow, 60, 6)
    out["sheet-arrow"] = ([El("g", c, transform="translate(0 26)") for c in cells], w, h)
    mistakes = El("g", *[El("g", *f) for f in mistakes_frames()])
    cells, w, h = strip(mistakes, 120, 6)
    out["sheet-mistakes"] = ([El("g", c, transform="translate(-42 0)") for c in cells], w, h // 3)
    buttons = [pill_button("b", (0, 0), "Play", "orange", width=184, height=60, size=26, icon_name="play"),
               sound_button("s", (0, 0), radius=20)]
    cells = []
    for row, button in enumerate(buttons):
        for col, frame in enumerate(frames_of(button)):
            cells.append(El("g", frame, transform=f"translate({110 + col * 210} {50 + row * 80})"))
    out["sheet-buttons"] = (cells, 860, 180)
    row = achievement_row()
    out["sheet-row"] = ([El("g", row, transform="translate(0 10)"),
                         El("g", outer_zone(), transform="translate(10 90)")], 320, 170)
    return out
