/*
 * Builds a node tree from one symbol's SVG group by recursive descent. parseElement is the gate of
 * the walk: it drops what is not drawn, counts the rest against the limits and hands it to
 * parseNode, which picks the reader for a group, clip, text field, shape or <use>. The readers
 * merge an element's own style over the inherited one, and those with children pass the
 * inheritable part down. Depth, node count, limit message and the set of elements in progress are
 * shared by the whole walk. Filters and drawings are cached in the module, so a later parse of the
 * same module finds them there.
 */
#include "platform/art/ArtParser.hpp"

#include <algorithm>
#include <array>
#include <map>

#include "platform/art/ArtClip.hpp"
#include "platform/art/ArtContainer.hpp"
#include "platform/art/ArtParsing.hpp"
#include "platform/art/SvgTransform.hpp"
#include "platform/art/ArtShape.hpp"
#include "platform/art/ArtTextField.hpp"
#include "platform/art/ArtWarnings.hpp"

namespace quintavo::platform {

namespace {

// Elements that draw nothing where they stand: resources, metadata and the like.
constexpr std::array<std::string_view, 16> NOT_DRAWN = {
    "defs",    "title",         "desc",   "metadata",     "style",  "script", "clipPath", "mask",
    "pattern", "linearGradient", "radialGradient", "filter", "marker", "symbol", "font", "cursor",
};

// Cuts a font-family list at its first comma and strips one pair of matching quotes: "'Open Sans',
// Arial" gives "Open Sans". A list without a comma is taken whole.
std::string firstFamily(const std::string& list) {
    std::string_view family = trimmed(std::string_view(list).substr(0, list.find(',')));
    // The size test keeps a lone quote character from counting as both the opening and the closing
    // quote.
    if (family.size() >= 2 && (family.front() == '\'' || family.front() == '"') && family.back() == family.front()) {
        family = family.substr(1, family.size() - 2);
    }
    return std::string(family);
}

// Accepts href under any namespace prefix as well as the plain one; the first match in attribute
// order wins. With no match it returns a null attribute, whose value() is an empty string.
const pugi::xml_attribute hrefOf(const pugi::xml_node& element) {
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "href" || name.ends_with(":href")) return attribute;
    }
    return {};
}

bool isSodipodiLine(const pugi::xml_node& tspan) {
    for (const pugi::xml_attribute& attribute : tspan.attributes()) {
        if (std::string_view(attribute.name()).ends_with(":role") && std::string_view(attribute.value()) == "line") {
            return true;
        }
    }
    return false;
}

// A text element's text: its character data in order; each editor line (a tspan of role "line")
// after the first begins with a line break.
void collectText(const pugi::xml_node& node, std::string& out, bool& sawLine) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            out += child.value();
        } else if (child.type() == pugi::node_element) {
            if (isSodipodiLine(child)) {
                // The flag is tested before it is set, so lines "a" and "b" give "a\nb" with no
                // break in front. It is passed by reference so that nested tspans count in the
                // same sequence.
                if (sawLine) out += '\n';
                sawLine = true;
            }
            collectText(child, out, sawLine);
        }
    }
}

}  // namespace

// "svg:g" and "g" both give "g", while "sodipodi:namedview" gives an empty name, which
// parseElement skips. The view points into the document's own memory, so it must not outlive the
// document.
std::string_view svgLocalName(const pugi::xml_node& element) {
    std::string_view name = element.name();
    if (name.starts_with("svg:")) name.remove_prefix(4);
    if (name.find(':') != std::string_view::npos) return {};
    return name;
}

// The module supplies the full attribute name. A missing attribute and an empty one both come back
// as an empty string, so callers cannot tell them apart.
std::string ArtParser::artAttribute(const pugi::xml_node& element, const char* name) const {
    return element.attribute(_module->artAttribute(name).c_str()).value();
}

Matrix ArtParser::readTransform(const pugi::xml_node& element) const {
    const pugi::xml_attribute transform = element.attribute("transform");
    if (!transform) return {};
    const std::optional<Matrix> matrix = SvgTransform::parse(transform.value());
    if (!matrix) {
        ArtWarnings::warn("Unreadable transform '" + std::string(transform.value()) + "' in " + _module->origin);
        return {};
    }
    return *matrix;
}

// Reads the value one closing parenthesis at a time: "url(#a) url(#b)" is cut into "url(#a)" and "
// url(#b)", giving filters a and b in that order. A piece that is no reference is skipped, and so
// is text after the last parenthesis.
std::vector<ArtFilter> ArtParser::readFilters(const std::string& value) {
    std::vector<ArtFilter> filters;
    if (trimmed(value) == "none") return filters;
    size_t pos = 0;
    while (pos < value.size()) {
        const size_t close = value.find(')', pos);
        if (close == std::string::npos) break;
        const std::string id = urlReference(value.substr(pos, close + 1 - pos));
        // The position moves on before either continue below; otherwise a skipped piece would be
        // read again forever.
        pos = close + 1;
        if (id.empty()) continue;
        // Each filter element is converted once per module and copied from the cache afterwards.
        // Missing ids are not cached, so each reference to one warns again.
        auto cached = _module->filters.find(id);
        if (cached == _module->filters.end()) {
            const pugi::xml_node element = _module->elementById(id);
            if (!element || svgLocalName(element) != "filter") {
                ArtWarnings::warn("Missing filter #" + id + " in " + _module->origin);
                continue;
            }
            cached = _module->filters.emplace(id, ArtFilter::fromElement(element, id)).first;
        }
        filters.push_back(cached->second);
    }
    return filters;
}

// Changes the style it is given, so callers pass their own copy and read ownPart() only
// afterwards; what remains there no longer holds the four properties that now act through the
// node.
void ArtParser::applyNodeProperties(ArtNode& node, const pugi::xml_node& element, ArtStyle& style) {
    node.setName(artAttribute(element, "name"));
    node.setMatrix(readTransform(element));
    // An opacity of 1.4 becomes 1 and -0.2 becomes 0; an unreadable one counts as fully opaque.
    if (auto opacity = style.get("opacity")) node.setAlpha(std::clamp(parseLength(*opacity).value_or(1), 0.0, 1.0));
    if (auto visibility = style.get("visibility")) node.setVisible(*visibility != "hidden" && *visibility != "collapse");
    // This must follow the visibility step, so that display "none" hides the node even when
    // visibility says "visible".
    if (auto display = style.get("display"); display && *display == "none") node.setVisible(false);
    if (auto filter = style.get("filter")) node.setFilters(readFilters(*filter));
    for (const char* taken : {"opacity", "visibility", "display", "filter"}) style.erase(taken);
}

std::shared_ptr<ArtNode> ArtParser::parseSymbol(const pugi::xml_node& group) {
    // A symbol inherits what the document root and its <defs> set.
    ArtStyle inherited = ArtStyle::fromElement(_module->document.document_element()).inheritedPart();
    inherited = ArtStyle::fromElement(group.parent()).inheritedPart().over(inherited);
    // The counters and the message start afresh for each symbol, so one parser can read several
    // and a refused symbol does not block the next.
    _depth = 0;
    _nodes = 0;
    _beyondLimit.clear();
    std::shared_ptr<ArtNode> symbol = parseElement(group, inherited);
    // Once a limit is passed, the rest of the walk yields nulls and the tree has gaps, so it is
    // dropped whole rather than returned in part.
    if (_beyondLimit.empty()) return symbol;
    ArtWarnings::warn("The symbol '" + std::string(group.attribute("id").value()) + "' of " + _module->origin +
                      " is not made: " + _beyondLimit);
    return nullptr;
}

bool ArtParser::enter() {
    // After the first failure every later call returns at once, which ends the walk quickly and
    // keeps the message of the limit that was passed first.
    if (!_beyondLimit.empty()) return false;
    // The symbol's own group enters at depth 0, so elements at depths 0 to 127 are accepted and
    // one at 128 is refused. A <use> takes a level and a node of its own, besides those of its
    // target.
    if (_depth >= MAX_DEPTH) {
        _beyondLimit = "it nests deeper than " + std::to_string(MAX_DEPTH) + " levels";
    } else if (++_nodes > MAX_NODES) {
        _beyondLimit = "it holds more than " + std::to_string(MAX_NODES) + " nodes";
    }
    return _beyondLimit.empty();
}

std::shared_ptr<ArtNode> ArtParser::parseElement(const pugi::xml_node& element, const ArtStyle& inherited) {
    if (element.type() != pugi::node_element) return nullptr;
    const std::string_view name = svgLocalName(element);
    // Undrawn elements are turned away before enter(), so they do not use up the node limit.
    if (name.empty() || std::find(NOT_DRAWN.begin(), NOT_DRAWN.end(), name) != NOT_DRAWN.end()) return nullptr;
    if (!enter()) return nullptr;
    ++_depth;
    std::shared_ptr<ArtNode> node = parseNode(element, name, inherited);
    --_depth;
    return node;
}

std::shared_ptr<ArtNode> ArtParser::parseNode(const pugi::xml_node& element, std::string_view name,
                                              const ArtStyle& inherited) {
    if (name == "use") return parseUse(element, inherited);

    ArtStyle style = ArtStyle::fromElement(element);
    if (name == "g" || name == "a") {
        // Groups being read are kept so that a <use> inside one cannot copy it again.
        _inProgress.insert(element.internal_object());
        std::shared_ptr<ArtNode> group = artAttribute(element, "kind") == "clip" ? parseClip(element, style, inherited)
                                                                                 : parseGroup(element, style, inherited);
        _inProgress.erase(element.internal_object());
        return group;
    }
    if (name == "text" && !artAttribute(element, "box").empty()) return parseTextField(element, style, inherited);
    return parseShape(element, style, inherited);
}

std::shared_ptr<ArtNode> ArtParser::parseGroup(const pugi::xml_node& group, const ArtStyle& ownStyle,
                                               const ArtStyle& inherited) {
    std::shared_ptr<ArtContainer> container = ArtContainer::create(_module);
    ArtStyle style = ownStyle;
    // The group's own opacity, visibility and filters move to the container before the children's
    // style is computed, so they act once, on the container, and are not handed down as well.
    applyNodeProperties(*container, group, style);
    const ArtStyle childInherited = style.over(inherited).inheritedPart();
    container->setGroupStyle(style.ownPart());
    for (const pugi::xml_node& child : group.children()) {
        if (std::shared_ptr<ArtNode> node = parseElement(child, childInherited)) container->addChild(node);
    }
    return container;
}

std::shared_ptr<ArtNode> ArtParser::parseClip(const pugi::xml_node& group, const ArtStyle& ownStyle,
                                              const ArtStyle& inherited) {
    ArtStyle style = ownStyle;
    const ArtStyle childInherited = style.over(inherited).inheritedPart();
    std::vector<ArtClip::Frame> frames;
    std::map<std::string, std::shared_ptr<ArtNode>> tracked;
    for (const pugi::xml_node& frameGroup : group.children()) {
        if (frameGroup.type() != pugi::node_element || svgLocalName(frameGroup) != "g") continue;
        // A frame group is a page of the timeline, not a node: editors hide all frames but one, so
        // its visibility and opacity mean nothing; its transform and inherited properties apply.
        ArtClip::Frame frame;
        frame.label = artAttribute(frameGroup, "label");
        const Matrix frameMatrix = readTransform(frameGroup);
        const ArtStyle frameInherited = ArtStyle::fromElement(frameGroup).over(childInherited).inheritedPart();
        std::map<std::string, std::shared_ptr<ArtNode>> seenThisFrame;
        for (const pugi::xml_node& child : frameGroup.children()) {
            std::shared_ptr<ArtNode> node = parseElement(child, frameInherited);
            if (!node) continue;
            // The placement records this frame's position, alpha and visibility before the node
            // may be swapped below. With the frame moved by 10 and the child by 5, it holds a move
            // of 15, while the node's own matrix keeps 5.
            ArtClip::Placement placement{node, frameMatrix * node->matrix(), node->alpha(), node->visible()};
            if (!node->name().empty()) {
                auto earlier = tracked.find(node->name());
                // A name continues the same node across frames: "arm" in frames 1 and 2 gives two
                // placements of frame 1's node, and the node just read for frame 2 is dropped. A
                // second "arm" within one frame keeps its own node, since one node cannot stand in
                // two places at once.
                if (earlier != tracked.end() && !seenThisFrame.contains(node->name())) {
                    placement.node = earlier->second;
                } else if (earlier == tracked.end()) {
                    tracked.emplace(node->name(), node);
                }
                seenThisFrame.emplace(node->name(), placement.node);
            }
            frame.placements.push_back(std::move(placement));
        }
        frames.push_back(std::move(frame));
    }
    std::shared_ptr<ArtClip> clip = ArtClip::create(std::move(frames), _module);
    applyNodeProperties(*clip, group, style);
    clip->setGroupStyle(style.ownPart());
    return clip;
}

std::shared_ptr<ArtNode> ArtParser::parseTextField(const pugi::xml_node& text, const ArtStyle& ownStyle,
                                                   const ArtStyle& inherited) {
    const std::optional<std::vector<double>> box = parseNumberList(artAttribute(text, "box"));
    if (!box || box->size() != 4) {
        ArtWarnings::warn("Unreadable text box '" + artAttribute(text, "box") + "' in " + _module->origin);
        // No property has been taken out of the style yet, so the shape reader gets it complete.
        return parseShape(text, ownStyle, inherited);
    }
    std::shared_ptr<ArtTextField> field = ArtTextField::create();
    ArtStyle style = ownStyle;
    applyNodeProperties(*field, text, style);
    // The box is "x y width height". Its corner multiplies from the right, so it lies in the
    // text's own space: under scale(2), an x of 10 lands 20 units along in the parent.
    field->setMatrix(field->matrix() * Matrix::translation((*box)[0], (*box)[1]));
    field->setBoxSize((*box)[2], (*box)[3]);

    const ArtStyle merged = style.over(inherited);
    ArtTextFormat format;
    if (auto family = merged.get("font-family")) format.font = firstFamily(*family);
    if (auto size = merged.get("font-size")) format.size = parseLength(*size).value_or(format.size);
    // A fill that is present but unreadable as a colour gives 0, black; without any fill the
    // format's default colour stays.
    if (auto fill = merged.get("fill")) format.color = parseColor(*fill).value_or(0);
    const std::string align = artAttribute(text, "align");
    if (!align.empty()) format.align = align;
    field->setDefaultTextFormat(format);
    field->setMultiline(artAttribute(text, "multiline") == "true");
    const std::string autoSize = artAttribute(text, "autosize");
    field->setAutoSize(autoSize == "left"     ? ArtAutoSize::Left
                       : autoSize == "center" ? ArtAutoSize::Center
                       : autoSize == "right"  ? ArtAutoSize::Right
                                              : ArtAutoSize::None);
    std::string content;
    bool sawLine = false;
    collectText(text, content, sawLine);
    field->setText(std::move(content));
    return field;
}

std::shared_ptr<ArtNode> ArtParser::parseShape(const pugi::xml_node& element, const ArtStyle& ownStyle,
                                               const ArtStyle& inherited) {
    ArtStyle style = ownStyle;
    // The node takes its name, transform, opacity, visibility and filters; the drawing keeps the rest.
    ArtStyle drawingStyle = style;
    for (const char* taken : {"opacity", "visibility", "display", "filter"}) drawingStyle.erase(taken);
    drawingStyle = drawingStyle.over(inherited);

    // The same element with the same resolved style shares one drawing, and so one measured box; a
    // <use> that passes down another fill gets a drawing of its own. The key is taken here because
    // the style is moved away below.
    const auto key = std::make_pair(static_cast<const void*>(element.internal_object()), drawingStyle.key());
    std::shared_ptr<ArtDrawing>& drawing = _module->drawings[key];
    // The lookup above inserts an empty entry, which must be filled here:
    // ArtModule::measureDrawings dereferences every drawing in the map.
    if (!drawing) {
        drawing = std::make_shared<ArtDrawing>();
        // A plain pointer, because the module owns its drawings and a shared one would make a
        // cycle that never frees either.
        drawing->module = _module.get();
        drawing->element = element;
        drawing->style = std::move(drawingStyle);
    }
    std::shared_ptr<ArtShape> shape = ArtShape::create(drawing, _module);
    applyNodeProperties(*shape, element, style);
    return shape;
}

std::shared_ptr<ArtNode> ArtParser::parseUse(const pugi::xml_node& use, const ArtStyle& inherited) {
    const std::string href = hrefOf(use).value();
    // Only references within the document resolve: "#leaf" looks up "leaf", while a file name or
    // an absent href ends in the warning below.
    const pugi::xml_node target = href.starts_with('#') ? _module->elementById(href.substr(1)) : pugi::xml_node();
    if (!target) {
        ArtWarnings::warn("Missing reference '" + href + "' in " + _module->origin);
        return nullptr;
    }
    if (_inProgress.contains(target.internal_object())) {
        ArtWarnings::warn("A <use> of '" + href + "' refers to itself in " + _module->origin);
        return nullptr;
    }
    ArtStyle style = ArtStyle::fromElement(use);
    // The copy inherits from the <use>, not from where the original stands.
    const ArtStyle targetInherited = style.over(inherited).inheritedPart();
    // Marks targets that are not groups too, so that a chain of <use> elements leading back to
    // itself ends at the check above instead of recursing.
    _inProgress.insert(target.internal_object());
    std::shared_ptr<ArtNode> copy = parseElement(target, targetInherited);
    _inProgress.erase(target.internal_object());
    if (!copy) return nullptr;

    const double x = parseLength(use.attribute("x").value()).value_or(0);
    const double y = parseLength(use.attribute("y").value()).value_or(0);
    std::shared_ptr<ArtContainer> holder = ArtContainer::create(_module);
    // The holder first serves to read the <use>'s own properties; it enters the tree only if a
    // group style remains.
    applyNodeProperties(*holder, use, style);
    holder->setMatrix(holder->matrix() * Matrix::translation(x, y));
    const ArtStyle groupStyle = style.ownPart();
    if (!groupStyle.empty()) {
        // A clip path or mask on the <use> needs a group of its own.
        holder->setGroupStyle(groupStyle);
        holder->addChild(copy);
        return holder;
    }
    // Otherwise the <use> is folded into the copy: one node, as the editor shows it.
    copy->setMatrix(holder->matrix() * copy->matrix());
    if (!holder->name().empty()) copy->setName(holder->name());
    // Nested opacities multiply: 0.5 on the <use> and 0.5 on the target give 0.25.
    copy->setAlpha(copy->alpha() * holder->alpha());
    copy->setVisible(copy->visible() && holder->visible());
    std::vector<ArtFilter> filters = copy->filters();
    // The <use>'s filters come last, because they apply to the target's already filtered picture.
    filters.insert(filters.end(), holder->filters().begin(), holder->filters().end());
    copy->setFilters(std::move(filters));
    return copy;
}

}  // namespace quintavo::platform
