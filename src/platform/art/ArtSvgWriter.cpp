/*
 * Builds an SVG document in memory from a node tree or from single drawings and returns it as
 * text. The constructor lays down a defs element and a content group; writing fills the group,
 * puts generated clip paths and filters straight into defs, and merely notes the art resources
 * that are referred to. finish copies the noted resources and serialises, so it has to come after
 * the writing. On the way down a node carries two matrices, its full transform to the picture and
 * the part that enclosing groups already apply (space), and what is written on an element is the
 * difference between them.
 */
#include "platform/art/ArtSvgWriter.hpp"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "platform/art/ArtClip.hpp"
#include "platform/art/ArtContainer.hpp"
#include "platform/art/ArtModule.hpp"
#include "platform/art/ArtParser.hpp"
#include "platform/art/ArtParsing.hpp"
#include "platform/art/SvgTransform.hpp"
#include "platform/art/ArtShape.hpp"
#include "platform/art/ArtTextField.hpp"

namespace quintavo::platform {

namespace {

// Pixels added on each side of a filter region. Whatever falls outside the region is cut off, so
// bounds that come out slightly short would trim the drawing's edge.
constexpr double REGION_PAD = 2;

// Any prefix counts, because the art may bind its own to the XLink namespace; the copies are
// written as xlink:href, the prefix the root element declares.
bool isHref(std::string_view name) { return name == "href" || name.ends_with(":href"); }

// Attributes of other namespaces (the editor's, ours) are left out: the picture has no use for
// them and an undeclared prefix would make the document unreadable.
bool isForeign(std::string_view name) {
    // A plain name is kept, and so are xml:space and a prefixed href. "editor:label" is foreign,
    // and so is a declaration such as "xmlns:editor".
    const size_t colon = name.find(':');
    return colon != std::string_view::npos && !name.starts_with("xml:") && !isHref(name);
}

// pugixml copies the text it is assigned, so the temporary string may end with the statement.
void setNumber(pugi::xml_node node, const char* name, double value) {
    node.append_attribute(name) = svgNumber(value).c_str();
}

void setRegion(pugi::xml_node node, const Rectangle& region) {
    setNumber(node, "x", region.x);
    setNumber(node, "y", region.y);
    setNumber(node, "width", region.width);
    setNumber(node, "height", region.height);
}

// An absent transform attribute means identity, so none is written for it.
void setTransform(pugi::xml_node node, const Matrix& matrix) {
    if (!matrix.isIdentity()) node.append_attribute("transform") = SvgTransform::toText(matrix).c_str();
}

// Quotes keep a family with spaces or commas together as one name. A name with an apostrophe gets
// double quotes instead, which pugixml escapes when it saves the attribute.
std::string quotedFamily(const std::string& family) {
    const char quote = family.find('\'') == std::string::npos ? '\'' : '"';
    std::string quoted(1, quote);
    quoted += family;
    quoted += quote;
    return quoted;
}

// Gives a value when the text is exactly one number: "0.5" gives 0.5, while "0.5 1" gives nothing.
std::optional<double> plainNumber(std::string_view text) {
    const std::optional<std::vector<double>> values = parseNumberList(text);
    if (!values || values->size() != 1) return std::nullopt;
    return values->front();
}

// An absent paint is not "none": a missing fill paints black by default. A missing stroke paints
// nothing, so the caller tests that case itself.
bool isNone(const std::optional<std::string>& paint) { return paint && trimmed(*paint) == "none"; }

// A colour, or a gradient of the drawing's document: paints whose opacity property scales them
// exactly as a group's opacity would.
bool scalesWithOpacity(const ArtDrawing& drawing, const std::optional<std::string>& paint) {
    // An absent paint is the default colour, and text that does not start with "url(" is taken as
    // a colour. A url has to lead to a gradient in the drawing's own module; a pattern or an
    // unknown id gives false, and the node keeps its opacity group.
    if (!paint || !trimmed(*paint).starts_with("url(")) return true;
    const std::string id = urlReference(*paint);
    const pugi::xml_node target = id.empty() ? pugi::xml_node() : drawing.module->elementById(id);
    const std::string_view name = target ? svgLocalName(target) : std::string_view();
    return name == "linearGradient" || name == "radialGradient";
}

// "M x y L x y": one straight segment, which encloses nothing to fill.
bool isSingleSegment(std::string_view path) {
    // The first L is blanked and the rest read as numbers: "M0 0L10 5" becomes 0 0 10 5, four
    // values, so true. "M0 0 10 5" passes as well, since further pairs after M are implied lines.
    path = trimmed(path);
    if (path.empty() || (path.front() != 'M' && path.front() != 'm')) return false;
    std::string numbers(path.substr(1));
    const size_t line = numbers.find_first_of("Ll");
    if (line != std::string::npos) numbers[line] = ' ';
    const std::optional<std::vector<double>> values = parseNumberList(numbers);
    return values && values->size() == 4;
}

// The opacity property ("fill-opacity" or "stroke-opacity") that can carry a node's alpha in
// place of a group, or none. A group's opacity costs librsvg a scratch surface the size of the
// whole picture; a lone shape that only fills, or only strokes, covers each pixel once, so
// scaling its paint draws the same picture (within a rounding step).
const char* opacityTakingAlpha(const ArtNode& node) {
    if (node.kind() != ArtNodeKind::Shape) return nullptr;
    const ArtDrawing& drawing = static_cast<const ArtShape&>(node).drawing();
    const std::string_view name = svgLocalName(drawing.element);
    static constexpr std::string_view SHAPES[] = {"rect", "circle", "ellipse", "path", "polygon", "polyline", "line"};
    // Other elements, such as text, image or use, may paint overlapping parts or ignore the fill,
    // so they keep the group.
    if (std::find(std::begin(SHAPES), std::end(SHAPES), name) == std::end(SHAPES)) return nullptr;
    // Any child node, even a title, rules the shortcut out.
    if (drawing.element.first_child()) return nullptr;
    // These draw more than the one paint, or would lose the isolation the group gives.
    for (const char* property : {"clip-path", "mask", "filter", "marker", "marker-start", "marker-mid", "marker-end",
                                 "mix-blend-mode"}) {
        if (drawing.style.get(property)) return nullptr;
    }
    const std::optional<std::string> fill = drawing.style.get("fill");
    const std::optional<std::string> stroke = drawing.style.get("stroke");
    // A shape fills unless told not to, but a line or a single segment has no area. "M0 0L10 5"
    // with a red stroke and no fill property therefore counts as stroke alone and yields
    // "stroke-opacity".
    const bool fills = !isNone(fill) && name != "line" &&
                       !(name == "path" && isSingleSegment(drawing.element.attribute("d").value()));
    const bool strokes = stroke && !isNone(stroke);
    // With both paints the stroke overlaps the fill, and fading them separately would let the fill
    // show through the stroke. With neither there is nothing to fade.
    if (fills == strokes) return nullptr;
    const char* property = fills ? "fill-opacity" : "stroke-opacity";
    if (!scalesWithOpacity(drawing, fills ? fill : stroke)) return nullptr;
    const std::optional<std::string> opacity = drawing.style.get(property);
    // An opacity that is not a single number cannot be multiplied by the alpha.
    if (opacity && !plainNumber(*opacity)) return nullptr;
    return property;
}

// Works on the copied element, where the drawing's style already stands as attributes. A
// fill-opacity of 0.5 under alpha 0.4 becomes 0.2. A missing value counts as 1, and 1.5 is first
// clamped to 1 as a renderer would, giving 0.4 and not 0.6.
void scaleOpacity(pugi::xml_node element, const char* property, double alpha) {
    pugi::xml_attribute attribute = element.attribute(property);
    if (!attribute) attribute = element.append_attribute(property);
    const double opacity = std::clamp(plainNumber(attribute.value()).value_or(1.0), 0.0, 1.0);
    attribute = svgNumber(opacity * alpha).c_str();
}

}  // namespace

ArtSvgWriter::ArtSvgWriter(int width, int height, const ArtDrawOptions& options) : _options(options) {
    pugi::xml_node svg = _document.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    setNumber(svg, "width", width);
    setNumber(svg, "height", height);
    // With the viewBox the same size as the picture, one user unit is one pixel, so a matrix that
    // leads to the picture needs no further scale.
    svg.append_attribute("viewBox") = ("0 0 " + std::to_string(width) + " " + std::to_string(height)).c_str();
    // These are handles into _document, which let resources be added to defs while the content is
    // still being written.
    _defs = svg.append_child("defs");
    _content = svg.append_child("g");
    // librsvg chooses antialiasing per element from these properties.
    if (options.quality == ArtQuality::Low) {
        _content.append_attribute("shape-rendering") = "crispEdges";
        _content.append_attribute("text-rendering") = "optimizeSpeed";
    }
    // Set on the content group, from which the images below inherit it.
    if (!options.smoothing) _content.append_attribute("image-rendering") = "optimizeSpeed";
}

// The kinds share one counter, so ids run "art-clip1", "art-filter2" and do not repeat within a
// document.
std::string ArtSvgWriter::nextId(const char* kind) { return std::string("art-") + kind + std::to_string(++_counter); }

// The content group has no transform, so the space starts as identity and the options' matrix
// alone places the node.
void ArtSvgWriter::writeNode(const ArtNode& node) { writeNode(node, _options.matrix, {}, _content, true); }

void ArtSvgWriter::writeDrawing(const ArtDrawing& drawing, const std::string& id) {
    pugi::xml_node element = copyDrawing(drawing, _content);
    // copyDrawing leaves out the drawing's own id, so the requested one is the element's single
    // id.
    if (!id.empty()) element.prepend_attribute("id") = id.c_str();
}

// Groups are opened from the outside in: colour transform, opacity, blur and shadow filters, the
// art's own filters, then the content. The effects thus apply in the reverse order, the art's
// filters first and the colour transform last. space is taken by value because the changes made
// here concern this node and its descendants, not its siblings.
void ArtSvgWriter::writeNode(const ArtNode& node, const Matrix& toPicture, Matrix space, pugi::xml_node parent,
                             bool root) {
    // The node drawn by request shows as the art draws it: its own alpha, visibility and colour
    // transform belong to where it stands, not to its picture.
    if (!root && (!node.visible() || node.alpha() <= 0)) return;
    // Two lists, because the two sorts work in different units: blur and shadow in picture pixels,
    // the others in the node's own space.
    std::vector<const ArtFilter*> pictureFilters;
    std::vector<const ArtFilter*> otherFilters;
    if (!root || _options.ownFilters) {
        for (const ArtFilter& filter : node.filters()) {
            (filter.type == ArtFilter::Type::Other ? otherFilters : pictureFilters).push_back(&filter);
        }
    }
    const bool recolour = !root && !node.colorTransform().isIdentity();
    pugi::xml_node xml = parent;
    Rectangle region;
    if (recolour || !pictureFilters.empty()) {
        // These work in the picture's pixels: step back out of any group that carries a transform.
        if (!space.isIdentity()) {
            // A group scaled to zero cannot be stepped out of and shows nothing anyway, so the
            // node is dropped.
            if (!space.invertible()) return;
            xml = xml.append_child("g");
            // The inverse cancels the enclosing transform: inside a group scaled by 2 this group
            // scales by 0.5, and one unit is a picture pixel again. The space is then identity.
            setTransform(xml, space.inverted());
            space = {};
        }
        // Measured once in picture pixels and shared by the colour filter and the blur and shadow
        // filters, whose regions are given in the same units.
        region = node.boundsThrough(toPicture, true).grown(REGION_PAD, REGION_PAD, REGION_PAD, REGION_PAD);
    }
    if (recolour) xml = wrapInColorTransform(xml, node.colorTransform(), region);
    // With a filter present, scaled paint would go into the filter instead of its result being
    // faded, which can look different. The shortcut is therefore left to nodes without effects.
    const bool alone = !recolour && pictureFilters.empty() && otherFilters.empty();
    const char* alphaProperty = !root && node.alpha() < 1 && alone ? opacityTakingAlpha(node) : nullptr;
    if (!root && node.alpha() < 1 && alphaProperty == nullptr) {
        xml = xml.append_child("g");
        setNumber(xml, "opacity", node.alpha());
    }
    // Going backwards puts the last filter's group outermost. For the list A, B the group of B
    // holds the group of A, so A works on the content and B on what A made.
    for (auto it = pictureFilters.rbegin(); it != pictureFilters.rend(); ++it) xml = wrapInFilter(xml, **it, region);
    // The filter's id has meaning only within a document, hence the need for a module.
    if (!otherFilters.empty() && node.module()) {
        if (!space.invertible()) return;
        const Matrix local = space.inverted() * toPicture;
        for (auto it = otherFilters.rbegin(); it != otherFilters.rend(); ++it) {
            xml = xml.append_child("g");
            // The outermost of these groups carries the transform and the nested ones inherit it;
            // repeating it would apply it twice.
            if (it == otherFilters.rbegin()) setTransform(xml, local);
            xml.append_attribute("filter") = rewriteReferences(*node.module(), "url(#" + (*it)->elementId + ")").c_str();
        }
        // The groups now supply the whole transform, so the content is written with an identity
        // difference.
        space = toPicture;
    }
    // Remembered because the content may write nothing. Without the comparison below, an earlier
    // sibling would then be faded in its place.
    const pugi::xml_node before = xml.last_child();
    writeContent(node, toPicture, space, xml);
    if (alphaProperty != nullptr && xml.last_child() != before) scaleOpacity(xml.last_child(), alphaProperty, node.alpha());
}

// Appends the node's own picture to parent, without its effects, and hands a container's children
// back to writeNode.
void ArtSvgWriter::writeContent(const ArtNode& node, const Matrix& toPicture, const Matrix& space,
                                pugi::xml_node parent) {
    if (!space.invertible()) return;
    // Chosen so that space * local = toPicture. If the groups already move by 10 and the node
    // belongs at 15, the element moves by 5.
    const Matrix local = space.isIdentity() ? toPicture : space.inverted() * toPicture;
    switch (node.kind()) {
        case ArtNodeKind::Shape:
            // copyDrawing omits the transform attribute of the source element, so this is the one
            // transform the copy gets.
            setTransform(copyDrawing(static_cast<const ArtShape&>(node).drawing(), parent), local);
            return;
        case ArtNodeKind::TextField:
            writeTextField(static_cast<const ArtTextField&>(node), local, parent);
            return;
        case ArtNodeKind::Container:
        case ArtNodeKind::Clip:
            break;
    }
    // Shapes and text fields have returned above, so what reaches this cast is a container or a
    // clip.
    const auto& container = static_cast<const ArtContainer&>(node);
    pugi::xml_node xml = parent;
    Matrix childSpace = space;
    // A container without a group style gets no element of its own: its children go straight into
    // parent, each with its own complete transform.
    if (!container.groupStyle().empty() && node.module()) {
        // A clip path or mask works in the group's own space, so this group keeps its transform.
        xml = parent.append_child("g");
        setTransform(xml, local);
        for (const auto& [name, value] : container.groupStyle().properties()) {
            xml.append_attribute(name.c_str()) = rewriteReferences(*node.module(), value).c_str();
        }
        // The new group applies the container's whole transform, so below it a child is written
        // with just its own matrix.
        childSpace = toPicture;
    }
    // Index order is painting order: later children cover earlier ones.
    for (int i = 0; i < container.numChildren(); ++i) {
        const std::shared_ptr<ArtNode> child = container.getChildAt(i);
        writeNode(*child, toPicture * child->matrix(), childSpace, xml, false);
    }
}

// Writes one text element per line that is not empty, in a group carrying the field's transform,
// so positions below are in the field's own units.
void ArtSvgWriter::writeTextField(const ArtTextField& field, const Matrix& transform, pugi::xml_node parent) {
    pugi::xml_node group = parent.append_child("g");
    setTransform(group, transform);
    const std::string clipId = nextId("clip");
    // A clip path works by default in the user space of the element that uses it. The text
    // elements sit inside the transformed group, so the box starts at 0,0.
    pugi::xml_node clip = _defs.append_child("clipPath");
    clip.append_attribute("id") = clipId.c_str();
    pugi::xml_node box = clip.append_child("rect");
    setRegion(box, {0, 0, field.boxWidth(), field.boxHeight()});

    const ArtTextFormat& format = field.textFormat();
    const ArtFonts::Metrics& metrics = field.metrics();
    // The anchor decides which point of the line x refers to. In a box 100 wide, left text starts
    // at 2, centred text has its middle at 50 and right text ends at 98.
    double x = ArtTextField::GUTTER;
    const char* anchor = "start";
    if (format.align == "center") {
        x = field.boxWidth() / 2;
        anchor = "middle";
    } else if (format.align == "right") {
        x = field.boxWidth() - ArtTextField::GUTTER;
        anchor = "end";
    }
    const std::vector<std::string> lines = field.shownLines();
    for (size_t i = 0; i < lines.size(); ++i) {
        // Skipping an empty line does not close the gap, because y is computed from the line's
        // index.
        if (lines[i].empty()) continue;
        pugi::xml_node text = group.append_child("text");
        setNumber(text, "x", x);
        // SVG places text by its baseline, hence the ascent. With ascent 11 and line height 14,
        // the third line (i = 2) stands at 2 + 11 + 28 = 41.
        setNumber(text, "y", ArtTextField::GUTTER + metrics.ascent + static_cast<double>(i) * metrics.lineHeight());
        text.append_attribute("font-family") = quotedFamily(format.font).c_str();
        setNumber(text, "font-size", format.size);
        text.append_attribute("fill") = colorToSvg(format.color).c_str();
        text.append_attribute("text-anchor") = anchor;
        // Without this a renderer would collapse runs of spaces and drop those at the ends.
        text.append_attribute("xml:space") = "preserve";
        text.append_attribute("clip-path") = ("url(#" + clipId + ")").c_str();
        // Stored unescaped; pugixml escapes characters such as < and & when it saves.
        text.append_child(pugi::node_pcdata).set_value(lines[i].c_str());
    }
}

// Copies a drawing's element with its resolved style in place of the style written in the art, and
// returns the copy so that callers can add a transform, an id or an opacity.
pugi::xml_node ArtSvgWriter::copyDrawing(const ArtDrawing& drawing, pugi::xml_node parent) {
    const ArtModule& module = *drawing.module;
    pugi::xml_node element = parent.append_child(std::string(svgLocalName(drawing.element)).c_str());
    for (const pugi::xml_attribute& attribute : drawing.element.attributes()) {
        const std::string_view name = attribute.name();
        // The presentation and style attributes are replaced by the resolved properties below. A
        // style attribute left in place would override them.
        if (name == "id" || name == "transform" || name == "style" || ArtStyle::isProperty(name) || isForeign(name)) {
            continue;
        }
        if (isHref(name)) {
            element.append_attribute("xlink:href") = rewriteReferences(module, attribute.value(), true).c_str();
        } else {
            element.append_attribute(attribute.name()) = rewriteReferences(module, attribute.value()).c_str();
        }
    }
    for (const auto& [name, value] : drawing.style.properties()) {
        element.append_attribute(name.c_str()) = rewriteReferences(module, value).c_str();
    }
    for (const pugi::xml_node& child : drawing.element.children()) {
        if (child.type() == pugi::node_element) {
            if (svgLocalName(child).empty()) continue;
            // Ids inside a drawing are dropped, since the same drawing may be written several
            // times and ids must be unique. An inner element that something refers to is copied to
            // defs separately, with its id.
            copyElement(module, child, element.append_child(std::string(svgLocalName(child)).c_str()), false);
        } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            element.append_child(child.type()).set_value(child.value());
        }
    }
    return element;
}

// Unlike copyDrawing, keeps transform, style and presentation attributes as they stand, because
// there is no resolved style for these elements. With keepId the id takes the module's prefix,
// matching what rewriteReferences writes.
void ArtSvgWriter::copyElement(const ArtModule& module, const pugi::xml_node& from, pugi::xml_node to, bool keepId) {
    for (const pugi::xml_attribute& attribute : from.attributes()) {
        const std::string_view name = attribute.name();
        if (isForeign(name)) continue;
        if (name == "id") {
            if (keepId) to.append_attribute("id") = (module.idPrefix() + attribute.value()).c_str();
            continue;
        }
        const std::string value = rewriteReferences(module, attribute.value(), isHref(name));
        to.append_attribute(isHref(name) ? "xlink:href" : attribute.name()) = value.c_str();
    }
    for (const pugi::xml_node& child : from.children()) {
        if (child.type() == pugi::node_element) {
            if (svgLocalName(child).empty()) continue;
            copyElement(module, child, to.append_child(std::string(svgLocalName(child)).c_str()), keepId);
        } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            to.append_child(child.type()).set_value(child.value());
        }
    }
}

// Returns the value with its local references under the module's prefix. For the prefix "m1-",
// "url(#g) red" becomes "url(#m1-g) red". In href mode the whole value is the reference, as in
// "#g".
std::string ArtSvgWriter::rewriteReferences(const ArtModule& module, std::string_view value, bool href) {
    // Appends the prefixed id and notes the resource for copying. (Strings are built by appending:
    // GCC 12 warns wrongly about a literal + std::string here.)
    auto note = [&](std::string& out, const std::string& id) {
        // The set lets a module and id pair into the list once, which avoids duplicate ids in defs
        // and also ends the copying when resources refer to each other in a circle.
        if (_referenced.emplace(&module, id).second) _toCopy.emplace_back(&module, id);
        out += module.idPrefix();
        out += id;
    };
    if (href) {
        const std::string_view bare = trimmed(value);
        // Not an id in this document, for instance embedded image data, so it passes unchanged.
        if (!bare.starts_with('#')) return std::string(value);
        std::string out = "#";
        note(out, std::string(bare.substr(1)));
        return out;
    }
    std::string out;
    size_t pos = 0;
    while (true) {
        const size_t start = value.find("url(", pos);
        // A "url(" without a closing parenthesis ends the loop, and the text from pos on is
        // appended as it stands.
        const size_t close = start == std::string_view::npos ? start : value.find(')', start);
        if (close == std::string_view::npos) break;
        const std::string id = urlReference(value.substr(start, close + 1 - start));
        out.append(value.substr(pos, start - pos));
        // A url without a local id is kept word for word.
        if (id.empty()) {
            out.append(value.substr(start, close + 1 - start));
        } else {
            out += "url(#";
            note(out, id);
            out += ')';
        }
        pos = close + 1;
    }
    out.append(value.substr(pos));
    return out;
}

void ArtSvgWriter::copyResources() {
    for (size_t i = 0; i < _toCopy.size(); ++i) {  // copying may add more
        // A copy of the entry, not a reference: copyElement may append to _toCopy and move its
        // storage.
        const auto [module, id] = _toCopy[i];
        const pugi::xml_node element = module->elementById(id);
        const std::string_view name = element ? svgLocalName(element) : std::string_view();
        // An id that leads to no SVG element has nothing to copy.
        if (name.empty()) continue;
        copyElement(*module, element, _defs.append_child(std::string(name).c_str()), true);
    }
}

// The region counts in the user space of the element using the filter. That is why writeNode
// cancels enclosing transforms before it wraps a node in one.
pugi::xml_node ArtSvgWriter::newFilter(const Rectangle& region, std::string& id) {
    id = nextId("filter");
    pugi::xml_node filter = _defs.append_child("filter");
    filter.append_attribute("id") = id.c_str();
    filter.append_attribute("filterUnits") = "userSpaceOnUse";
    setRegion(filter, region);
    // SVG filters compute in linear RGB by default, which would give other colours for the same
    // blur or multipliers.
    filter.append_attribute("color-interpolation-filters") = "sRGB";
    return filter;
}

pugi::xml_node ArtSvgWriter::wrapInFilter(pugi::xml_node parent, const ArtFilter& filter, const Rectangle& region) {
    const bool blurred = filter.blurX > 0 || filter.blurY > 0;
    // A blur of zero changes nothing, so no group is made. A shadow without blur is still drawn,
    // with a hard edge.
    if (filter.type == ArtFilter::Type::Blur && !blurred) return parent;
    std::string id;
    pugi::xml_node element = newFilter(region, id);
    const std::string deviation = svgNumber(filter.blurX) + " " + svgNumber(filter.blurY);
    if (filter.type == ArtFilter::Type::Blur) {
        pugi::xml_node blur = element.append_child("feGaussianBlur");
        blur.append_attribute("in") = "SourceGraphic";
        blur.append_attribute("stdDeviation") = deviation.c_str();
    } else {
        // The shadow as the chain every SVG renderer draws (librsvg 2.54 has no feDropShadow).
        if (blurred) {
            pugi::xml_node blur = element.append_child("feGaussianBlur");
            blur.append_attribute("in") = "SourceAlpha";
            blur.append_attribute("stdDeviation") = deviation.c_str();
            blur.append_attribute("result") = "blur";
        }
        // Moves the silhouette, blurred if there is a blur; its colour does not matter, as the
        // composite below uses only its alpha.
        pugi::xml_node offset = element.append_child("feOffset");
        offset.append_attribute("in") = blurred ? "blur" : "SourceAlpha";
        setNumber(offset, "dx", filter.offsetX());
        setNumber(offset, "dy", filter.offsetY());
        offset.append_attribute("result") = "offset";
        pugi::xml_node flood = element.append_child("feFlood");
        flood.append_attribute("flood-color") = colorToSvg(filter.color).c_str();
        setNumber(flood, "flood-opacity", filter.alpha);
        flood.append_attribute("result") = "color";
        // "in" keeps the flood colour where the silhouette is, multiplying the alphas: a shadow
        // alpha of 0.5 over a half covered pixel gives 0.25.
        pugi::xml_node composite = element.append_child("feComposite");
        composite.append_attribute("in") = "color";
        composite.append_attribute("in2") = "offset";
        composite.append_attribute("operator") = "in";
        composite.append_attribute("result") = "shadow";
        // Merged from bottom to top, so the shadow lies under the drawing.
        pugi::xml_node merge = element.append_child("feMerge");
        merge.append_child("feMergeNode").append_attribute("in") = "shadow";
        merge.append_child("feMergeNode").append_attribute("in") = "SourceGraphic";
    }
    pugi::xml_node group = parent.append_child("g");
    group.append_attribute("filter") = ("url(#" + id + ")").c_str();
    return group;
}

pugi::xml_node ArtSvgWriter::wrapInColorTransform(pugi::xml_node parent, const ArtColorTransform& t,
                                                  const Rectangle& region) {
    std::string id;
    pugi::xml_node element = newFilter(region, id);
    pugi::xml_node matrix = element.append_child("feColorMatrix");
    matrix.append_attribute("type") = "matrix";
    // Four rows of five numbers for red, green, blue and alpha: each channel's multiplier on the
    // diagonal and its offset in the last column. Offsets count in 255ths while the filter works
    // from 0 to 1, so a red offset of 51 is written as 0.2.
    const std::string values = svgNumber(t.redMultiplier) + " 0 0 0 " + svgNumber(t.redOffset / 255) + " 0 " +
                               svgNumber(t.greenMultiplier) + " 0 0 " + svgNumber(t.greenOffset / 255) + " 0 0 " +
                               svgNumber(t.blueMultiplier) + " 0 " + svgNumber(t.blueOffset / 255) + " 0 0 0 " +
                               svgNumber(t.alphaMultiplier) + " " + svgNumber(t.alphaOffset / 255);
    matrix.append_attribute("values") = values.c_str();
    pugi::xml_node group = parent.append_child("g");
    group.append_attribute("filter") = ("url(#" + id + ")").c_str();
    return group;
}

std::string ArtSvgWriter::finish() {
    // Left to the end because the list of referenced resources is complete only once everything is
    // written.
    copyResources();
    std::ostringstream out;
    // Raw format adds no line breaks or indentation, which could show up as spaces inside text.
    _document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

}  // namespace quintavo::platform
