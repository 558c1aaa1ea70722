"""Gradients and shared drawings, written once into each file's top-level <defs>.

Shared drawings live in a nested <defs> (the library): only <g> elements directly inside the
top-level <defs> are symbols, so the library's groups never count as symbols themselves.
"""
import re

from svg import El

_gradients = {}
_library = {}


def _stops(stops):
    out = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else None
        out.append(El("stop", offset=offset, stop_color=colour, stop_opacity=opacity))
    return out


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    """A vertical (by default) linear gradient over the painted shape's box; ids get "grad-"."""
    gid = "grad-" + gid
    if gid not in _gradients:
        _gradients[gid] = El("linearGradient", *_stops(stops), id=gid, x1=x1, y1=y1, x2=x2, y2=y2)
    return f"url(#{gid})"


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    gid = "grad-" + gid
    if gid not in _gradients:
        _gradients[gid] = El("radialGradient", *_stops(stops), id=gid, cx=cx, cy=cy, r=r, fx=fx, fy=fy)
    return f"url(#{gid})"


def shared(gid, make):
    """Registers a shared drawing (made once by `make`) and returns its id for <use>."""
    if gid not in _library:
        _library[gid] = El("g", *make(), id=gid)
    return gid


_REFERENCE = re.compile(r"url\(#([^)]+)\)|^#(.+)$")


def _references(element, found):
    for value in element.attrs.values():
        for match in _REFERENCE.finditer(value):
            found.add(match.group(1) or match.group(2))
    for child in element.children:
        if isinstance(child, El):
            _references(child, found)


def defs_children(elements):
    """The resources that `elements` use, directly or through shared drawings, for a file's
    top-level <defs>: gradients first, then the library, each in a stable order."""
    used, pending = set(), set()
    for element in elements:
        _references(element, pending)
    while pending:
        gid = pending.pop()
        if gid in used:
            continue
        used.add(gid)
        if gid in _library:
            _references(_library[gid], pending)
    out = [_gradients[k] for k in sorted(_gradients) if k in used]
    shared_used = [_library[k] for k in sorted(_library) if k in used]
    if shared_used:
        out.append(El("defs", *shared_used, id="library"))
    return out


def shared_frames(prefix, frames):
    """Frames whose drawing does not depend on the layout: each is drawn once in the library and
    every module symbol's clip shows it through a <use>."""
    from svg import use
    out = []
    for index, frame in enumerate(frames):
        gid = f"{prefix}-{index}"
        if gid in _library and _text(_library[gid].children) != _text(frame):
            raise ValueError(f"the shared frame {gid} differs between layouts")
        out.append([use(shared(gid, lambda f=frame: f))])
    return out


def _text(elements):
    lines = []
    for element in elements:
        element.write(lines, 0, False)
    return "\n".join(lines)
