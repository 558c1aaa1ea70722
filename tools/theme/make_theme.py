#!/usr/bin/env python3
"""Draws the UI control theme atlas (assets/theme/metal_mobile.png) and writes its atlas
document (metal_mobile.xml). Regions are drawn at 3 pixels per design unit, since the controls
are shown at a third of the app scale. Every region name starts with "metal-" so it never
collides with a texture of the game's art. Needs rsvg-convert (Debian: librsvg2-bin)."""
import os
import subprocess
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "theme")
SIZE = 128

# name: (x, y, width, height, svg drawing in region-local coordinates)
REGIONS = {
    # A light translucent panel behind the list rows; scale-9 with a 12 px corner.
    "metal-list-background": (2, 2, 48, 48,
        '<rect x="1" y="1" width="46" height="46" rx="12" fill="#ffffff" fill-opacity="0.28" '
        'stroke="#ffffff" stroke-opacity="0.55" stroke-width="2"/>'),
    # The vertical scroll bar: a rounded thumb and a faint track, 3 design units wide.
    "metal-scrollbar-thumb": (54, 2, 9, 30,
        '<rect x="0.5" y="0.5" width="8" height="29" rx="4" fill="#2f6fb5" stroke="#ffffff" stroke-width="1"/>'),
    "metal-scrollbar-track": (66, 2, 9, 30,
        '<rect x="1.5" y="1.5" width="6" height="27" rx="3" fill="#000000" fill-opacity="0.15"/>'),
    # Focus outline (scale-9) for controls that take focus.
    "metal-focus-indicator": (2, 54, 24, 24,
        '<rect x="1.5" y="1.5" width="21" height="21" rx="6" fill="none" stroke="#ffd34d" stroke-width="3"/>'),
}


def main():
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}">']
    atlas = ['<TextureAtlas imagePath="metal_mobile.png">']
    for name, (x, y, w, h, drawing) in REGIONS.items():
        parts.append(f'<g transform="translate({x},{y})">{drawing}</g>')
        atlas.append(f'  <SubTexture name="{name}" x="{x}" y="{y}" width="{w}" height="{h}"/>')
    parts.append("</svg>")
    atlas.append("</TextureAtlas>")
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as svg:
        svg.write("\n".join(parts))
    try:
        subprocess.run(["rsvg-convert", "-o", os.path.join(OUT, "metal_mobile.png"), svg.name], check=True)
    finally:
        os.unlink(svg.name)
    with open(os.path.join(OUT, "metal_mobile.xml"), "w") as out:
        out.write("\n".join(atlas) + "\n")


if __name__ == "__main__":
    main()
