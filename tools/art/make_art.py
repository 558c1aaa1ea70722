#!/usr/bin/env python3
"""Writes the game's art from one master design:

  assets/movie/applet.svg    the six module symbols menus320x<height>, each holding every
                             screen's parts laid out for that height;
  assets/screens/loading.svg the preloader320x<height> and loadingscreen320x<height> drawings.

With --preview DIR it also writes one SVG and PNG per screen and layout (over the sky that code
paints), plus sheets of the marbles, badges and animated clips, for looking at the art.
Needs only Python 3; the previews need rsvg-convert (Debian: librsvg2-bin).
"""
import argparse
import os
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import resources  # noqa: E402
from loading import loading_screen, preloader  # noqa: E402
from palette import HEIGHTS, SKY_BOTTOM, SKY_TOP, WIDTH  # noqa: E402
from screens import menus_symbol, screen_roots  # noqa: E402
from svg import ART_NS, Comment, El, XLINK_NS, SVG_NS, serialize  # noqa: E402
import sheets  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def document(symbols, note, height=480):
    """A bundle file: resources and symbols in the top-level <defs>; nothing drawn at the root."""
    root = El("svg", Comment(note), El("defs", *symbols, *resources.defs_children(symbols)),
              xmlns=SVG_NS, width=WIDTH, height=height, viewBox=f"0 0 {WIDTH} {height}")
    root.attrs["xmlns:xlink"] = XLINK_NS
    root.attrs["xmlns:art"] = ART_NS
    return root


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def write_bundle():
    movie = document([menus_symbol(h) for h in HEIGHTS],
                     "Made by tools/art/make_art.py; edit the generator, not this file.")
    write(os.path.join(ROOT, "assets", "movie", "applet.svg"), serialize(movie))
    screens = document([preloader(h) for h in HEIGHTS] + [loading_screen(h) for h in HEIGHTS],
                       "Made by tools/art/make_art.py; edit the generator, not this file.")
    write(os.path.join(ROOT, "assets", "screens", "loading.svg"), serialize(screens))


def preview_page(content, width, height, sky=True):
    parts = []
    if sky:
        parts.append(El("rect", width=width, height=height,
                        fill=resources.linear("preview-sky", [(0, SKY_TOP), (1, SKY_BOTTOM)])))
    parts += content
    root = El("svg", El("defs", *resources.defs_children(parts)), *parts, xmlns=SVG_NS, width=width, height=height,
              viewBox=f"0 0 {width} {height}")
    root.attrs["xmlns:xlink"] = XLINK_NS
    root.attrs["xmlns:art"] = ART_NS
    return serialize(root, preview=True)


def render(folder, name, svg_text, pixel_width):
    svg_path = os.path.join(folder, name + ".svg")
    write(svg_path, svg_text)
    subprocess.run(["rsvg-convert", "-w", str(pixel_width), "-o", os.path.join(folder, name + ".png"), svg_path],
                   check=True)


def write_previews(folder, heights, pixel_width):
    for height in heights:
        pages = {screen: sheets.under_layers(screen, height) + roots
                 for screen, roots in screen_roots(height).items() if screen != "level1"}
        pages["achievements_menu"] = sheets.with_list(pages["achievements_menu"])
        pages.update(sheets.level_variants(height))
        for page, content in pages.items():
            render(folder, f"{page}-{height}", preview_page(content, WIDTH, height), pixel_width)
        render(folder, f"preloader-{height}", preview_page([preloader(height)], WIDTH, height, sky=False), pixel_width)
        render(folder, f"loading-{height}", preview_page([loading_screen(height)], WIDTH, height, sky=False),
               pixel_width)
    for name, (content, width, height) in sheets.sheets().items():
        render(folder, name, preview_page(content, width, height), width * 3)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--preview", metavar="DIR", help="also write preview SVGs and PNGs into DIR")
    parser.add_argument("--heights", default="", help="preview only these layout heights (comma-separated)")
    parser.add_argument("--width", type=int, default=480, help="preview width in pixels")
    args = parser.parse_args()
    write_bundle()
    if args.preview:
        heights = [int(h) for h in args.heights.split(",") if h] or list(HEIGHTS)
        write_previews(args.preview, heights, args.width)


if __name__ == "__main__":
    main()
