"""The preloader and loading-screen drawings. They show before the renderer runs, so each paints
its own sky under the hills and clouds."""
import math

from marbles import marble_ref
from palette import FONT, INK, RAINBOW, SKY_BOTTOM, SKY_TOP, WIDTH
from resources import linear
from screens import CX, Layout, background
from svg import El, TextField, use
from widgets import logo

LOADING_TEXT_SIZE = 16


def scenery(height):
    """Sky, hills and clouds: the game's own background, flattened into plain groups (these
    drawings have no exported parts)."""
    sky = El("rect", x=0, y=0, width=WIDTH, height=height, fill=linear("sky", [(0, SKY_TOP), (1, SKY_BOTTOM)]))
    parts = [sky]
    for node in background(Layout(height))[0].children:
        node.attrs.pop("art:name", None)
        parts.append(node)
    return parts


def marble_ring(radius, scale):
    """The six colours around a centre marble, like a wheel waiting for its first shot."""
    parts = [use(marble_ref("centre"), scale=scale)]
    for i, colour in enumerate(RAINBOW):
        angle = math.radians(-90 + i * 60)
        parts.append(use(marble_ref(colour), at=(radius * math.cos(angle), radius * math.sin(angle)), scale=scale))
    return parts


def preloader(height):
    return El("g", *scenery(height),
              El("g", logo(), transform=f"translate({CX} {round(height * 0.3)})"),
              El("g", *marble_ring(27, 1.5), transform=f"translate({CX} {round(height * 0.58)})"),
              id=f"preloader320x{height}", font_family=FONT)


def loading_screen(height):
    """As the preloader, with the text field "tf" where the loading message and its percentage
    show on two lines."""
    box_top = round(height * 0.74)
    box = (20, box_top, WIDTH - 40, 48)
    plate = El("rect", x=box[0] - 4, y=box_top - 6, width=box[2] + 8, height=box[3] + 12, rx=18, fill="#ffffff",
               fill_opacity=0.82, stroke="#bcd8f6", stroke_width=2)
    return El("g", *scenery(height),
              El("g", logo(), transform=f"translate({CX} {round(height * 0.3)})"),
              El("g", *marble_ring(27, 1.5), transform=f"translate({CX} {round(height * 0.56)})"),
              plate,
              TextField("tf", box, LOADING_TEXT_SIZE, INK, text="Loading marbles in the canon\n100 %", align="center",
                        multiline=True),
              id=f"loadingscreen320x{height}", font_family=FONT)
