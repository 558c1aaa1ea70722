#!/usr/bin/env python3
"""Writes assets/xml/assets.xml: the module "menus" (data files first, then one row per sound
found under assets/mp3/) and the sounds' starting volumes. Run after make_sounds.sh."""
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
DATA_ROWS = [
    ("xml", "menusLogicXml", "assets/xml/menusLogic.xml"),
    ("img", "metal_mobile", "assets/theme/metal_mobile.png"),
    ("xml", "metal_mobile", "assets/theme/metal_mobile.xml"),
    ("xml", "particleMissileTail", "assets/particle/particleMissileTail.pex"),
    ("xml", "particleMissileDying", "assets/particle/particleMissileDying.pex"),
]
# Starting volumes (0..1, multiplied by the master volume). Voices stand out over effects.
VOICE_VOLUME = 1.0
EFFECT_VOLUME = 0.8
VOLUMES = {"ambiance": 0.4, "buttonClick": 0.7, "ricochet": 0.6, "marbleShot": 0.7, "bomb": 0.9, "gameOver": 0.9}


def sounds(folder):
    path = os.path.join(ROOT, "assets", "mp3", folder)
    return sorted(f[:-4] for f in os.listdir(path) if f.endswith(".mp3"))


def main():
    voices, effects = sounds("voice"), sounds("sfx")
    rows = [f'    <asset type="{t}" id="{i}" path="{p}"/>' for t, i, p in DATA_ROWS]
    for folder, names in (("voice", voices), ("sfx", effects)):
        for name in names:
            channel = "ambiance" if name == "ambiance" else "sfx"
            rows.append(f'    <asset type="sound" id="{name}" path="assets/mp3/{folder}/{name}.mp3" channelID="{channel}"/>')
    volumes = {v: VOICE_VOLUME for v in voices}
    volumes.update({e: EFFECT_VOLUME for e in effects})
    volumes.update(VOLUMES)
    transforms = [f'    <soundTransform soundID="{k}" transform="{volumes[k]}" peak="0.5"/>' for k in sorted(volumes)]
    text = ('<?xml version="1.0" encoding="utf-8"?>\n<assets>\n  <module id="menus" estimatedSize="10000">\n'
            + "\n".join(rows) + '\n  </module>\n  <soundTransforms id="menus">\n'
            + "\n".join(transforms) + "\n  </soundTransforms>\n</assets>\n")
    with open(os.path.join(ROOT, "assets", "xml", "assets.xml"), "w") as out:
        out.write(text)


if __name__ == "__main__":
    main()
