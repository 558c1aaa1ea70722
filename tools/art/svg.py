"""A small SVG element builder for the art generator.

Elements are plain Python objects written out by hand, so that attribute order and layout of the
generated files stay stable from one run to the next (the files are diffed in review).
Attribute keywords use "_" for "-"; "art_" and "xlink_" become the "art:" and "xlink:" prefixes.
"""
from xml.sax.saxutils import escape, quoteattr

SVG_NS = "http://www.w3.org/2000/svg"
XLINK_NS = "http://www.w3.org/1999/xlink"
ART_NS = "urn:quintavo:art"
EXPORT_PREFIX = "_export_"

# Fields are drawn 2 units inside their box and one line is 1.25 em high (Quicksand's ascent is
# 1 em, its descent 0.25 em); editors get matching x/y hints, previews place the lines with them.
FIELD_GUTTER = 2
FONT_ASCENT = 1.0
LINE_HEIGHT = 1.25


def num(value):
    """A number with at most 2 decimals and no trailing zeros."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def attr_name(key):
    for prefix in ("art_", "xlink_"):
        if key.startswith(prefix):
            return prefix[:-1] + ":" + key[len(prefix):].replace("_", "-")
    return key.replace("_", "-")


def attr_value(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, (int, float)):
        return num(value)
    return str(value)


class El:
    """One SVG element with attributes, children and optional text."""

    def __init__(self, tag, *children, text=None, **attrs):
        self.tag = tag
        self.attrs = {attr_name(k): attr_value(v) for k, v in attrs.items() if v is not None}
        self.children = [c for c in flatten(children)]
        self.text = text

    def add(self, *children):
        self.children.extend(flatten(children))
        return self

    def set(self, **attrs):
        self.attrs.update({attr_name(k): attr_value(v) for k, v in attrs.items() if v is not None})
        return self

    def write(self, out, depth, preview):
        pad = "  " * depth
        attrs = "".join(f" {k}={quoteattr(v)}" for k, v in self.attrs.items())
        if self.text is None and not self.children:
            out.append(f"{pad}<{self.tag}{attrs}/>")
            return
        if not self.children:
            out.append(f"{pad}<{self.tag}{attrs}>{text_content(self.text)}</{self.tag}>")
            return
        out.append(f"{pad}<{self.tag}{attrs}>")
        for child in self.children:
            child.write(out, depth + 1, preview)
        out.append(f"{pad}</{self.tag}>")


class Comment:
    def __init__(self, text):
        self.text = text

    def write(self, out, depth, preview):
        out.append(f"{'  ' * depth}<!-- {self.text} -->")


def text_content(text):
    # Line breaks are kept as character references so that no XML reader folds them.
    return escape(text).replace("\n", "&#10;")


def flatten(items):
    for item in items:
        if item is None:
            continue
        if isinstance(item, (list, tuple)):
            yield from flatten(item)
        else:
            yield item


def serialize(root, preview=False):
    out = ['<?xml version="1.0" encoding="UTF-8"?>']
    root.write(out, 0, preview)
    return "\n".join(out) + "\n"


# --- transforms and names ---------------------------------------------------------------------

def tr(x=0, y=0, rotate=None, scale=None):
    parts = []
    if x or y:
        parts.append(f"translate({num(x)} {num(y)})")
    if rotate:
        parts.append(f"rotate({num(rotate)})")
    if scale is not None:
        if isinstance(scale, tuple):
            parts.append(f"scale({num(scale[0])} {num(scale[1])})")
        elif scale != 1:
            parts.append(f"scale({num(scale)})")
    return " ".join(parts) or None


def exported(name, type_word=None):
    """The instance name that marks a node for export, optionally with its type word."""
    return EXPORT_PREFIX + name + ("_" + type_word if type_word else "")


def g(*children, name=None, at=(0, 0), rotate=None, scale=None, **attrs):
    return El("g", *children, art_name=name, transform=tr(at[0], at[1], rotate, scale), **attrs)


def container(name, *children, at=(0, 0)):
    """An exported plain container: its origin is the point code places, scales or turns."""
    return g(*children, name=exported(name, "complex"), at=at)


def image(name, *children, at=(0, 0), **attrs):
    """An exported drawing; its registration point is the local origin placed at `at`."""
    return g(*children, name=exported(name), at=at, **attrs)


def use(ref, at=(0, 0), scale=None, rotate=None, **attrs):
    return El("use", xlink_href="#" + ref, transform=tr(at[0], at[1], rotate, scale), **attrs)


def clip(name, frames, at=(0, 0), labels=None, exported_name=True, rotate=None):
    """A frame clip: its direct child groups are the frames; editors show only the first."""
    kids = []
    for index, frame in enumerate(frames):
        label = labels[index] if labels else None
        kids.append(El("g", *frame if isinstance(frame, list) else [frame], art_label=label,
                       style=None if index == 0 else "display:none"))
    return El("g", *kids, art_name=exported(name) if exported_name else name, art_kind="clip",
              transform=tr(at[0], at[1], rotate))


def hit_box(width, height, cx=0, cy=0):
    """A clear rectangle that fixes a drawing's bounds (equal boxes for every frame of a clip,
    a square centred box for the marbles). Bounds count it, the eye does not see it."""
    return El("rect", x=cx - width / 2, y=cy - height / 2, width=width, height=height,
              fill="#ffffff", fill_opacity=0)


class TextField(El):
    """A text field of the art: a box, a text format and the text code overwrites."""

    def __init__(self, name, box, size, color, text="", align="left", multiline=False,
                 autosize=None, family="Quicksand", preview_text=None, preview_shift=0):
        self.box = box
        self.size = size
        self.align = align
        self.preview_text = preview_text
        self.preview_shift = preview_shift
        left, top, width, _ = box
        anchor = {"center": "middle", "right": "end"}.get(align)
        hint_x = {"center": left + width / 2, "right": left + width - FIELD_GUTTER}.get(align, left + FIELD_GUTTER)
        super().__init__("text", text=text, art_name=name, art_box=" ".join(num(v) for v in box),
                         art_align=align, art_multiline=True if multiline else None, art_autosize=autosize,
                         x=hint_x, y=top + FIELD_GUTTER + FONT_ASCENT * size, text_anchor=anchor,
                         font_family=family, font_size=size, fill=color)

    def write(self, out, depth, preview):
        if not preview:
            return super().write(out, depth, preview)
        # Previews show each line where the runtime draws it (editors fold the line breaks).
        text = self.text if self.preview_text is None else self.preview_text
        lines = El("text", font_family=self.attrs["font-family"], font_size=self.size,
                   fill=self.attrs["fill"], text_anchor=self.attrs.get("text-anchor"))
        x = float(self.attrs["x"])
        top = self.box[1] + self.preview_shift
        for index, line in enumerate(text.split("\n")):
            y = top + FIELD_GUTTER + FONT_ASCENT * self.size + index * LINE_HEIGHT * self.size
            lines.add(El("tspan", text=line, x=x, y=y))
        El("g", lines, transform=self.attrs.get("transform"), style=self.attrs.get("style"),
           visibility=self.attrs.get("visibility")).write(out, depth, preview)


def label(text, x, y, size, fill, weight="bold", anchor="middle", stroke=None, stroke_width=None,
          family="Quicksand", letter_spacing=None, opacity=None):
    """Static text drawn into a picture (not a text field)."""
    return El("text", text=text, x=x, y=y, font_family=family, font_size=size, font_weight=weight,
              fill=fill, text_anchor=anchor, stroke=stroke, stroke_width=stroke_width,
              stroke_linejoin="round" if stroke else None, paint_order="stroke" if stroke else None,
              letter_spacing=letter_spacing, opacity=opacity)
