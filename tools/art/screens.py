"""The module symbol: every screen's parts for one layout height.

Each function returns the exported root nodes of one screen (or of the loose roots that no
screen lists) laid out for a Layout. Things at the top keep their distance from the top, things
at the bottom from the bottom, and the rest follow the height, so each aspect looks right.
"""
from effects import badges, explosion, laser, mistakes_counter, tutorial_arrow, unlock_anim
from marbles import bubbles, particle
from palette import (AMOUNT, BUTTON, DANGER, FONT, GOLD, GOLD_DARK, INK, INK_SOFT, MARBLE_BOX, PANEL_EDGE, SHADOW,
                     WHITE, WIDTH)
from resources import linear, radial
from svg import Comment, El, TextField, clip, container, exported, hit_box, image, label
from widgets import (cloud, hill, icon, logo, panel, pill_button, ribbon, round_button, sound_button,
                     starburst)

CX = WIDTH / 2

# Game screen geometry (design units). The top bar's height sizes the swap area and puts the top
# wall at 0.933 of it; the cannon turns about CANNON, the next marble waits at UP straight above
# it; the sight's length puts the muzzle at 0.75 of it and the finger line at 0.495 of it below
# the cannon, which stays below the swap area.
HUD_HEIGHT = 72
HUD_BODY = 64
DOCK_WIDTH = 56
CANNON = (CX, 48)
UP = (CX, 20)
LASER_LENGTH = 64
SAFE_RADIUS = 130
FIELD_TOP = 0.933 * HUD_HEIGHT
SLOTS = ((222, 47), (257, 47), (292, 47))
SLOT_R = 13.5

# What the play relies on: the next marble waits straight above the cannon, at least a marble's
# width away; a tap on the swap area never reaches below the finger line; the muzzle lies inside
# the field.
MARBLE_RADIUS = 0.3 * MARBLE_BOX
for broken, rule in ((UP[0] != CANNON[0] or CANNON[1] - UP[1] < 2 * MARBLE_RADIUS, "the next marble's place"),
                     (CANNON[1] + 0.495 * LASER_LENGTH < HUD_HEIGHT, "the finger line"),
                     (CANNON[1] + 0.75 * LASER_LENGTH < FIELD_TOP + MARBLE_RADIUS, "the muzzle")):
    if broken:
        raise ValueError(f"the game screen's geometry breaks {rule}")

# Text field sizes. Fields whose text code writes share sizes, and each size has a carrier field
# holding every character code can write at that size, so the bitmap fonts built from the art never
# miss a glyph. Score and progress sizes carry only their digits and separators: a sheet of every
# printable character at the final score's size is too large for an atlas on big screens.
SIZE_HUD_SCORE = 20
SIZE_FINAL_SCORE = 34
SIZE_BEST_SCORE = 24
SIZE_TITLE = 13
SIZE_DESCR = 10
SIZE_AMOUNT = 11
SIZE_HINT = 13
CHARSET = "".join(chr(c) for c in range(32, 127))
SCORE_CHARS = "0123456789."
AMOUNT_CHARS = "0123456789/"
CARRIED = ((SIZE_HUD_SCORE, SCORE_CHARS), (SIZE_FINAL_SCORE, SCORE_CHARS), (SIZE_BEST_SCORE, SCORE_CHARS),
           (SIZE_AMOUNT, AMOUNT_CHARS), (SIZE_TITLE, CHARSET), (SIZE_DESCR, CHARSET), (SIZE_HINT, CHARSET))

CLOUDS = (("cloud0", 96), ("cloud1", 70), ("cloud2", 84), ("cloud3", 58))


class Layout:
    def __init__(self, height):
        self.height = height

    def bottom(self, distance):
        return self.height - distance

    def middle(self, offset=0):
        return self.height / 2 + offset

    def part(self, fraction, offset=0):
        return self.height * fraction + offset

    @property
    def field_centre(self):
        """The cluster's centre: the middle of the field below the top wall."""
        return CX, FIELD_TOP + (self.height - FIELD_TOP) / 2


# --- shared ------------------------------------------------------------------------------------

def background(layout):
    """Hills and clouds only: code paints the sky beneath every screen."""
    h = layout.height
    cloud_places = ((70, layout.part(0.16)), (250, layout.part(0.27)), (150, layout.part(0.42)),
                    (290, layout.part(0.56)))
    clouds = [image(name, *cloud(width), at=place) for (name, width), place in zip(CLOUDS, cloud_places)]
    crests = (h - 128, h - 92, h - 50)
    hills = [image(f"hill{i}", *hill(i, crest - h, 12), at=(0, h)) for i, crest in enumerate(crests)]
    return [container("background", *clouds, *hills)]


# --- main menu -------------------------------------------------------------------------------

def main_menu(layout):
    row = layout.bottom(40)
    play_y = layout.part(0.5, 4)
    return [
        image("title", logo(), at=(CX, max(112, layout.part(0.23)))),
        pill_button("playBtn", (CX, play_y), "Play", "orange", width=184, height=60, size=26, icon_name="play"),
        pill_button("achievementsBtn", (CX, play_y + 74), "Achievements", "green", width=206, height=48, size=18,
                    icon_name="trophy"),
        image("infoBottom", label("Follow Quintavo", 0, 5, 14, WHITE, stroke="#0b4aa6", stroke_width=3.5),
              at=(CX, row - 40)),
        round_button("facebookBtn", (CX - 24, row), "facebook", "facebook", radius=18),
        round_button("twitterBtn", (CX + 24, row), "bird", "twitter", radius=18),
        round_button("aboutBtn", (36, row), "info", "white", radius=20),
        sound_button("soundBtn", (WIDTH - 36, row), radius=20),
    ]


# --- about -----------------------------------------------------------------------------------

ABOUT_LINES = (
    ("How to play", 16, INK, "bold"),
    ("Drag below the cannon to aim,", 12, INK_SOFT, "normal"),
    ("let go to shoot.", 12, INK_SOFT, "normal"),
    ("Three or more of one colour pop.", 12, INK_SOFT, "normal"),
    ("Tap the waiting marbles to swap them.", 12, INK_SOFT, "normal"),
    ("Keep the wheel inside the ring!", 12, INK_SOFT, "normal"),
    ("", 8, INK, "normal"),
    ("Made by the Quintavo team", 13, INK, "bold"),
    ("Font: Quicksand (SIL Open Font Licence)", 10, INK_SOFT, "normal"),
)


def about_menu(layout):
    width, height = 268, 304
    parts = panel(-width / 2, -height / 2, width, height, radius=22)
    parts.append(El("g", logo(), transform="translate(0 -84) scale(0.56)"))
    y = -50
    for text, size, colour, weight in ABOUT_LINES:
        y += size * 1.45
        if text:
            parts.append(label(text, 0, y, size, colour, weight=weight))
    parts.append(label("Tap anywhere to close", 0, height / 2 - 14, 11, "#2f8ef0"))
    return [image("aboutPanel", *parts, at=(CX, layout.middle()))]


# --- exit window -----------------------------------------------------------------------------

def exit_level(layout):
    width, height = 268, 168
    bg = panel(-width / 2, -height / 2, width, height, radius=22) + [
        label("Leave this game?", 0, -38, 22, INK),
        label("Your score so far will be lost.", 0, -12, 12, INK_SOFT, weight="normal"),
    ]
    return [container("exitWindow",
                      image("exitWindowBg", *bg),
                      pill_button("exitBtn", (-62, 40), "Quit", "red", width=108, height=44, size=18, icon_name="home"),
                      pill_button("cancelBtn", (62, 40), "Play", "green", width=108, height=44, size=18,
                                  icon_name="play"),
                      at=(CX, layout.middle()))]


# --- game over -------------------------------------------------------------------------------

def game_over_menu(layout):
    title_y = layout.part(0.13, 4)
    board_w, board_h = 244, 120
    board_y = max(title_y + 31 + board_h / 2, layout.part(0.33))
    replay_y = min(layout.part(0.6, 8), layout.bottom(178))
    share_y = layout.bottom(36)
    board_bg = panel(-board_w / 2, -board_h / 2, board_w, board_h, radius=22) + [
        label("Your score", 0, -board_h / 2 + 28, 16, INK_SOFT),
    ]
    new_best = [
        starburst(34, 14, linear("new-best", [(0, "#fff3a0"), (1, GOLD)]), GOLD_DARK),
        label("NEW", 0, -3, 13, "#d2261a", letter_spacing=0.5),
        label("BEST!", 0, 11, 13, "#d2261a", letter_spacing=0.5),
    ]
    return [
        image("gameOverTitle", ribbon(220, 46, BUTTON["red"], "Game over", 26), at=(CX, title_y)),
        container("scoreBoard",
                  image("scoreBoardBg", *board_bg),
                  TextField(exported("scoreGameOverTxt"), (-board_w / 2 + 8, -24, board_w - 16, 44), SIZE_FINAL_SCORE,
                            INK, text="0", align="center", preview_text="12.345", preview_shift=0.33 * 44),
                  at=(CX, board_y)),
        image("newHighScore", El("g", *new_best, transform="rotate(14)"), at=(CX + 104, board_y - 52)),
        pill_button("replayBtn", (CX, replay_y), "Play again", "orange", width=200, height=56, size=21,
                    icon_name="replay"),
        pill_button("menuBtn", (CX, replay_y + 60), "Menu", "blue", width=150, height=46, size=18, icon_name="home"),
        image("info2Bottom", label("Share your new best!", 0, 5, 14, WHITE, stroke="#0b4aa6", stroke_width=3.5),
              at=(CX, share_y - 30)),
        round_button("facebook2Btn", (CX - 24, share_y), "facebook", "facebook", radius=18),
        round_button("twitter2Btn", (CX + 24, share_y), "bird", "twitter", radius=18),
    ]


# --- achievements ----------------------------------------------------------------------------

HEADER_HEIGHT = 100


def achievements_menu(layout):
    header = [
        El("path", d=f"M0 0 H{WIDTH} V{HEADER_HEIGHT - 18} Q{WIDTH} {HEADER_HEIGHT} {WIDTH - 18} {HEADER_HEIGHT} "
                     f"H18 Q0 {HEADER_HEIGHT} 0 {HEADER_HEIGHT - 18} Z",
           fill=linear("header", [(0, "#ffffff"), (1, "#e4f1ff")]), stroke=PANEL_EDGE, stroke_width=2),
        icon("trophy", GOLD_DARK, at=(74, 26), scale=1.1),
        label("Achievements", CX + 14, 33, 24, INK),
        label("Best score", CX, 56, 12, INK_SOFT),
    ]
    overlay_top = layout.bottom(70)
    band = [El("rect", x=0, y=0, width=WIDTH, height=70,
               fill=linear("bottom-band", [(0, "#dcebff", 0), (0.35, "#dcebff", 0.85), (1, "#dcebff", 0.95)]))]
    return [
        container("highestScore",
                  image("highestScoreBg", *header),
                  TextField(exported("achievementsHighScoreTxt"), (70, 60, 180, 34), SIZE_BEST_SCORE, AMOUNT,
                            text="0", align="center", preview_text="12.345"),
                  round_button("facebook3Btn", (WIDTH - 62, 70), "facebook", "facebook", radius=14, scale=0.8),
                  round_button("twitter3Btn", (WIDTH - 28, 70), "bird", "twitter", radius=14, scale=0.8)),
        image("achievementsBottomOverlay", *band, at=(0, overlay_top)),
        pill_button("menu2Btn", (CX, layout.bottom(36)), "Back", "blue", width=150, height=46, size=18,
                    icon_name="back"),
    ]


ROW_WIDTH, ROW_HEIGHT = 304, 58


def achievement_row():
    """The row view of the achievements list, built by code; its origin is the row's corner."""
    card = panel(8, 0, ROW_WIDTH, ROW_HEIGHT, radius=16, opacity=0.97)

    def social(style, text):
        light, base, edge = BUTTON[style]
        return [hit_box(68, 30), El("rect", x=-32, y=-11, width=64, height=24, rx=12, fill=edge),
                El("rect", x=-32, y=-13, width=64, height=24, rx=12,
                   fill=linear(f"row-{style}", [(0, light), (1, base)]), stroke=edge, stroke_width=1.2),
                label(text, 0, -1 + 4.5, 13, WHITE)]

    faces = (("grey", "Open"), ("twitter", "Follow"), ("facebook", "Like"))
    button = clip("achButton", [social(style, text) for style, text in faces], at=(268, 41),
                  labels=["unused", "follow", "like"])
    return container("achievementData",
                     image("achievementRowBg", *card),
                     badges("achievementItem", at=(38, ROW_HEIGHT / 2)),
                     TextField(exported("achievementTitle"), (66, 5, 170, 20), SIZE_TITLE, INK, text="Marble Champion"),
                     TextField(exported("achievementDescr"), (66, 24, 240, 32), SIZE_DESCR, INK_SOFT, multiline=True,
                               text="Destroy 30 marbles in a single shot"),
                     TextField(exported("achievementAmount"), (234, 6, 72, 18), SIZE_AMOUNT, AMOUNT, align="right",
                               text="0/30"),
                     button)


# --- game screen -----------------------------------------------------------------------------

def hud():
    body = linear("hud-pod", [(0, "#ffffff", 0.96), (1, "#dcecff", 0.94)])
    r = 18

    top = 0.8   # the outline's half width: the bar's drawing starts exactly at y = 0

    def pod(x0, x1, rounded_left):
        if rounded_left:
            return f"M{x0} {top} H{x1} V{HUD_BODY} H{x0 + r} Q{x0} {HUD_BODY} {x0} {HUD_BODY - r} Z"
        return f"M{x0} {top} H{x1} V{HUD_BODY - r} Q{x1} {HUD_BODY} {x1 - r} {HUD_BODY} H{x0} Z"

    left = pod(-2, 126, False)
    right = pod(194, WIDTH + 2, True)
    bar = []
    for offset, opacity in ((8, 0.07), (5, 0.1), (2.5, 0.14)):
        bar.append(El("path", d=left + " " + right, fill=SHADOW, opacity=opacity, transform=f"translate(0 {offset})"))
    bar += [El("path", d=left + " " + right, fill=body, stroke=PANEL_EDGE, stroke_width=1.6),
            El("rect", x=-2, y=0, width=WIDTH + 4, height=6, fill=linear("hud-top", [(0, "#0a2f66", 0.12),
                                                                                       (1, "#0a2f66", 0)]))]
    dock_x = CX - DOCK_WIDTH / 2
    # The dock's outer edge (stroke included) is exactly the swap area's width.
    dock = [El("rect", x=dock_x + 1, y=-12, width=DOCK_WIDTH - 2, height=HUD_BODY + 14, rx=DOCK_WIDTH / 2 - 1,
               fill=linear("dock", [(0, "#0b3f86", 0.42), (1, "#0b3f86", 0.22)]), stroke=WHITE, stroke_width=2,
               stroke_opacity=0.85),
            El("path", d=f"M{CX - 20} 34 Q{CX - 24} 27 {CX - 19} 21 M{CX + 20} 34 Q{CX + 24} 41 {CX + 19} 47",
               fill="none", stroke=WHITE, stroke_width=1.6, stroke_linecap="round", opacity=0.8),
            El("path", d=f"M{CX - 22} 19 L{CX - 17} 19 L{CX - 18.5} 24 Z M{CX + 22} 49 L{CX + 17} 49 L{CX + 18.5} 44 Z",
               fill=WHITE, opacity=0.8)]
    score_plate = [El("rect", x=8, y=38, width=112, height=22, rx=11, fill="#0b3f86", fill_opacity=0.1,
                      stroke="#0b3f86", stroke_opacity=0.18),
                   icon("trophy", GOLD_DARK, at=(20, 49), scale=0.62)]
    slot_ring = [El("circle", r=SLOT_R, fill="#0b3f86", fill_opacity=0.14, stroke="#0b3f86", stroke_opacity=0.3,
                    stroke_width=1.4),
                 El("circle", r=SLOT_R - 3, fill="none", stroke=WHITE, stroke_width=1.2, stroke_dasharray="2.4 2.2")]
    slots = [image(f"slot{i}", *slot_ring, at=at) for i, at in enumerate(SLOTS)]
    return container("hud",
                     image("topBar", *bar),
                     image("swapZone", *dock, at=(0, 0)),
                     round_button("exitLevelBtn", (22, 20), "back", "white", radius=14, scale=0.8),
                     sound_button("sound2Btn", (56, 20), radius=14),
                     container("scoreItem",
                               image("scoreBg", *score_plate),
                               TextField(exported("scoreTxt"), (30, 36.5, 90, 26), SIZE_HUD_SCORE, INK, text="0",
                                         preview_text="1.250", preview_shift=-0.13 * 26)),
                     container("marbleSlots",
                               mistakes_counter(at=(212, 17)),
                               *slots))


def cannon():
    barrel = linear("barrel", [(0, "#5aa9ff"), (1, "#1f5fc0")], x1=0, y1=0, x2=1, y2=0)
    body = [
        El("rect", x=-9, y=10, width=18, height=30, rx=4, fill=barrel, stroke="#123f86", stroke_width=1.4),
        El("rect", x=-11, y=34, width=22, height=8, rx=3, fill="#ffd23a", stroke="#c98400", stroke_width=1.2),
        El("rect", x=-6, y=12, width=4, height=22, rx=2, fill=WHITE, opacity=0.4),
        El("circle", r=14.5, fill="none", stroke="#123f86", stroke_width=4.5),
        El("circle", r=14.5, fill="none", stroke=linear("turret", [(0, "#8fd0ff"), (1, "#2f7fe0")]), stroke_width=3),
    ]
    return [container("cannon", laser(LASER_LENGTH), image("cannonBody", *body), at=CANNON),
            image("cannonUp", El("circle", r=11.5, fill="#0b3f86", fill_opacity=0.25, stroke=WHITE, stroke_width=1.6,
                                 stroke_opacity=0.9), at=UP)]


def safe_zone(layout):
    ring = [El("circle", r=SAFE_RADIUS - 1.5, fill=radial("safe", [(0, WHITE, 0), (0.85, WHITE, 0.04), (1, WHITE, 0.14)]),
               stroke=WHITE, stroke_width=3, stroke_opacity=0.35, stroke_dasharray="10 8")]
    return image("safeZone", *ring, at=layout.field_centre)


def level_clear(layout):
    cx, cy = layout.field_centre
    return [image("levelClearUp", ribbon(236, 50, BUTTON["orange"], "Wave cleared!", 24), at=(cx, cy - 28)),
            image("levelClearDown", ribbon(176, 34, BUTTON["green"], "Here comes more!", 15), at=(cx, cy + 26))]


def mark(name, at):
    """A layout mark for the tutorial: only its position is read."""
    return image(name, El("circle", r=2, fill=DANGER, opacity=0.6), at=at)


PANEL_W, PANEL_H = 204, 62


def tutorial():
    # Each panel sits below its arrow's reach (the arrow is 46 long and bobs 8 more).
    reach = 56 + PANEL_H / 2
    start_tip, switch_tip, bomb_tip = 102, 84, SLOTS[0][1] + 17
    marks = container("tutorialObjects",
                      mark("startArrow", (CX, start_tip)), mark("startPanel", (CX, start_tip + reach)),
                      mark("switchArrow", (CX + 10, switch_tip)), mark("switchPanel", (CX, switch_tip + reach)),
                      mark("bombArrow", (SLOTS[0][0], bomb_tip)), mark("bombPanel", (SLOTS[0][0], bomb_tip + reach)))
    bubble = panel(-PANEL_W / 2, -PANEL_H / 2, PANEL_W, PANEL_H, radius=18, edge="#ffb21a")
    return [
        marks,
        tutorial_arrow(at=(CX, start_tip)),
        container("tutorialPanel",
                  image("panelBg", *bubble),
                  TextField(exported("tf"), (-PANEL_W / 2 + 6, -PANEL_H / 2 + 6, PANEL_W - 12, PANEL_H - 10), SIZE_HINT,
                            INK, text="Drag below the cannon to aim.\nLet go to shoot!", align="center", multiline=True),
                  at=(CX, start_tip + reach)),
        image("tutorialPowerupInteraction", El("circle", r=18, fill=WHITE), at=SLOTS[0]),
        image("tutorialSwapInteraction", El("rect", x=0, y=0, width=DOCK_WIDTH, height=HUD_HEIGHT, fill=WHITE),
              at=(CX - DOCK_WIDTH / 2, 0)),
    ]


POPUP_CARD = 80
POPUP_BG = 138   # the card and a clear band under it: the whole height sets how far it slides


def achievement_unlocked(layout):
    card_w = 300
    # The card's outline starts at y = 0, so the background is exactly POPUP_BG high.
    bg = [hit_box(card_w, POPUP_BG, cx=card_w / 2, cy=POPUP_BG / 2)] + panel(0, 1, card_w, POPUP_CARD - 1,
                                                                             radius=18, edge=GOLD) + [
        El("path", d=f"M70 1 H{card_w - 18} Q{card_w} 1 {card_w} 19 V21 H70 Z", fill=GOLD, opacity=0.9),
        label("Achievement unlocked!", 74, 15.5, 11.5, "#7a4a00", anchor="start"),
    ]
    shift_without_banner = 0.3 * POPUP_BG
    return container("achievementUnlocked",
                     image("achievementUnlockedBg", *bg, at=(10, 0)),
                     badges("achievement2Item", at=(48, POPUP_CARD / 2)),
                     unlock_anim(at=(48, POPUP_CARD / 2)),
                     TextField(exported("achievementTitle"), (84, 22, 220, 20), SIZE_TITLE, INK, text="Bomber Man"),
                     TextField(exported("achievementDescr"), (84, 41, 222, 34), SIZE_DESCR, INK_SOFT, multiline=True,
                               text="Use 5 bombs in a single round"),
                     at=(0, layout.bottom(8 + POPUP_CARD + shift_without_banner)))


def level1(layout):
    return ([safe_zone(layout)] + cannon() + [hud(), explosion(at=layout.field_centre)] + level_clear(layout)
            + tutorial() + [achievement_unlocked(layout)])


# --- parts no screen lists -------------------------------------------------------------------

def outer_zone():
    """The danger frame code stretches around the field (scale-9, corners a quarter of each side):
    a clear outer quarter-band of bleed, then a red glow fading inwards."""
    size, inset = 64, 8
    rings = []
    for step, opacity in enumerate((0.95, 0.55, 0.3, 0.14)):
        d = inset + 1 + step * 2
        rings.append(El("rect", x=d, y=d, width=size - 2 * d, height=size - 2 * d, rx=max(2, 9 - step * 2),
                        fill="none", stroke=DANGER, stroke_width=2, stroke_opacity=opacity))
    return image("outerZone", hit_box(size, size, cx=size / 2, cy=size / 2), *rings)


def charset_carriers():
    """Fields no screen shows: each holds every character that code writes at one size, so the
    bitmap font of that size has all of them."""
    carried = {}
    for size, chars in CARRIED:
        carried[size] = "".join(sorted(set(carried.get(size, "")) | set(chars)))
    return [TextField(exported(f"charset{size}"), (0, i * 40, 320, 36), size, INK, text=carried[size])
            for i, size in enumerate(sorted(carried))]


def loose_roots():
    return [bubbles(), outer_zone(), particle(), achievement_row()] + charset_carriers()


SCREENS = (
    ("main_menu", main_menu),
    ("about_menu", about_menu),
    ("exit_level", exit_level),
    ("game_over_menu", game_over_menu),
    ("achievements_menu", achievements_menu),
    ("level1", level1),
)


def menus_symbol(height):
    layout = Layout(height)
    kids = [Comment("shared by the main menu, game over, achievements and the game")] + background(layout)
    for screen, make in SCREENS:
        kids.append(Comment(screen))
        kids += make(layout)
    kids.append(Comment("built by code, listed by no screen"))
    kids += loose_roots()
    return El("g", *kids, id=f"menus320x{height}", font_family=FONT)


def screen_roots(height):
    """For previews: each screen's roots in drawing order (background first where it shows)."""
    layout = Layout(height)
    shared = background(layout)
    out = {}
    for screen, make in SCREENS:
        roots = make(layout)
        if screen in ("main_menu", "game_over_menu", "achievements_menu", "level1"):
            roots = shared + roots
        out[screen] = roots
    return out
