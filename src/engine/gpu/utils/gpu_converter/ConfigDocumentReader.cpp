/*
 * Turns a configuration document into records, going from the parsed text through the root check
 * and the root's attributes to the nested children and then the fonts. Only unparsable text or a
 * wrong root ends the whole read; below that, a bad frame rate becomes 0 and a bad glyph or font
 * is left out while its siblings are still read. The public entry points for a single child, frame
 * or font run the same helpers as the full read, so both ways give the same records. The records
 * hold their own copies of the texts and do not depend on the XML document afterwards.
 */
#include "engine/gpu/utils/gpu_converter/ConfigDocumentReader.hpp"

#include <memory>

#include "engine/gpu/utils/gpu_converter/ConfigDocumentFields.hpp"
#include "engine/gpu/utils/gpu_converter/ConverterXml.hpp"
#include "engine/gpu/utils/gpu_converter/consts/ExportTypes.hpp"
#include "errors/KelvornError.hpp"
#include "loggers/LoggerFactory.hpp"

namespace quintavo {

namespace {

using X = ConverterXml;

std::shared_ptr<ILogger> logger() { return LoggerFactory::getLogger("ConfigDocumentReader"); }

using Fields = ConfigDocumentFields;

ConfigChildVO::FrameVO readFrameWith(const pugi::xml_node& frame, ILogger& log) {
    ConfigChildVO::FrameVO record;
    // Kept as the text found and not checked against the frame's position; the writer numbers
    // frames afresh from their order.
    record.id = X::readText(frame, "ID");
    // In pugixml a missing element is a null node with no children, so a frame without `children`
    // gives an empty list and needs no check.
    for (const auto& node : frame.child("children").children("child")) {
        ConfigChildVO::FrameChildVO child;
        Fields::read(node, child, Fields::frameChild(), log);
        record.children.push_back(std::move(child));
    }
    return record;
}

void readFills(const pugi::xml_node& node, ConfigChildVO& child, ILogger& log) {
    for (const auto& fill : node.child("fills").children("fill")) {
        ConfigChildVO::FillVO point;
        Fields::read(fill, point, Fields::fill(), log);
        child.fills.push_back(point);
    }
}

// A frame rate that is not above 0 and at most MAX_FPS reads as 0, which no clip takes: a huge
// one would make every frame shorter than the time's last bit.
void refuseUnusableFps(const pugi::xml_node& node, ConfigChildVO& child, ILogger& log) {
    // 0 passes without a message: it is what an absent attribute, a malformed one (already logged)
    // or a type without a frame rate leaves here. So 0.5 and 1000 are kept, while -1 and 1000.5
    // are logged and set to 0. NaN fails both comparisons and is refused as well.
    if (child.fps == 0 || (child.fps > 0 && child.fps <= ConfigDocumentReader::MAX_FPS)) return;
    log.error("Attribute 'fps' of <" + std::string(node.name()) + "> '" + child.name + "' is refused: '" +
              X::readText(node, "fps") + "' is not above 0 and at most " + std::to_string(ConfigDocumentReader::MAX_FPS));
    child.fps = 0;
}

// depth counts the `child` elements above this one.
ConfigChildVO readChildAt(const pugi::xml_node& node, int depth, bool withDescendants, ILogger& log) {
    ConfigChildVO child;
    // Has to come first, since the next line picks its list by the type read here. Reading assigns
    // each listed member, so an absent scaleX ends as 0 and not as the record's default of 1.
    Fields::read(node, child, Fields::common(), log);
    Fields::read(node, child, Fields::ofType(child.type), log);
    refuseUnusableFps(node, child, log);
    if (child.type == ExportTypes::ANIMATION) {
        for (const auto& frame : node.child("frames").children("frame")) {
            child.frames.push_back(readFrameWith(frame, log));
        }
    } else if (child.type == ExportTypes::FILLSIMPLE) {
        readFills(node, child, log);
    }

    // Leaving before the depth check means a caller that asked for no descendants gets no message
    // about dropped ones.
    if (!withDescendants) return child;
    const auto children = ConfigDocumentReader::childElements(node);
    if (children.empty()) return child;
    // The outermost child has depth 0, so with a limit of 64 the depths 0 to 63 are read: at depth
    // 63, 63 + 1 >= 64 holds and its children are dropped. The child itself is kept. The limit
    // also bounds the recursion, and so the call stack, whatever the document holds.
    if (depth + 1 >= ConfigDocumentReader::MAX_DEPTH) {
        log.error("Children of child '" + child.name + "' nested deeper than " +
                  std::to_string(ConfigDocumentReader::MAX_DEPTH) + " levels are dropped");
        return child;
    }
    for (const auto& grandChild : children) child.children.push_back(readChildAt(grandChild, depth + 1, true, log));
    return child;
}

std::optional<FontVO::CharVO> readChar(const pugi::xml_node& node, const std::string& face, ILogger& log) {
    // Asked for separately because the table read below gives 0 for an absent id, which could not
    // be told from a real id of 0.
    const auto id = X::readRequiredInteger(node, "id", log);
    if (!id) {
        log.error("A char of font '" + face + "' without a valid id is dropped");
        return std::nullopt;
    }
    FontVO::CharVO glyph;
    Fields::read(node, glyph, Fields::glyph(), log);
    // 0xFFFF is still accepted and 0x10000 is not. A width or height of 0 passes, so a glyph
    // without pixels, such as a space, keeps its advance.
    if (glyph.id < 0 || glyph.id > 0xFFFF || glyph.width < 0 || glyph.height < 0) {
        log.error("The char '" + X::readText(node, "id") + "' of font '" + face + "' is malformed and dropped: " +
                  X::toText(node));
        return std::nullopt;
    }
    return glyph;
}

std::optional<FontVO> readFontWith(const pugi::xml_node& node, ILogger& log) {
    const auto info = node.child("info");
    // Only these two attributes are required. A missing size or line height reads as 0, and a font
    // whose glyphs were all dropped is still returned with an empty list.
    if (!X::has(node, "textureID") || !X::has(info, "face")) {
        log.error("A font without textureID or info face is dropped: " + X::toText(node));
        return std::nullopt;
    }
    FontVO font;
    font.textureID = X::readText(node, "textureID");
    font.face = X::readText(info, "face");
    font.size = X::readInteger(info, "size", log);
    font.lineHeight = X::readInteger(node.child("common"), "lineHeight", log);
    for (const auto& c : node.child("chars").children("char")) {
        if (auto glyph = readChar(c, font.face, log)) font.chars.push_back(*glyph);
    }
    return font;
}

}  // namespace

ConfigDocumentReader::ConfigDocumentReader() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

std::optional<ConfigDocumentVO> ConfigDocumentReader::read(const std::string& text) {
    pugi::xml_document document;
    // The parsed tree lives only inside this function, which is enough because the result holds no
    // nodes.
    if (!X::parse(text, document, *logger(), "the configuration document")) return std::nullopt;
    return read(document.document_element());
}

std::optional<ConfigDocumentVO> ConfigDocumentReader::read(const pugi::xml_node& config) {
    // Held in a local so that the logger outlives the references to it passed down during the
    // whole read.
    const auto log = logger();
    if (!X::isRootNamed(config, "config", *log, "the configuration document")) return std::nullopt;
    ConfigDocumentVO document;
    // Overwrites the record's defaults: without the attributes the version becomes empty, not
    // VERSION, and the scales below become 0, not 1.
    document.version = X::readText(config, "version");
    document.name = X::readText(config, "name");
    document.scaleX = X::readNumber(config, "scaleX", *log);
    document.scaleY = X::readNumber(config, "scaleY", *log);

    const auto children = config.child("children");
    // Only logged: looping over the null node does nothing, and the fonts are still read.
    if (!children) log->error("The configuration document has no <children>");
    for (const auto& child : children.children("child")) document.children.push_back(readChildAt(child, 0, true, *log));

    const auto fonts = config.child("fonts");
    if (!fonts) log->error("The configuration document has no <fonts>");
    for (const auto& font : fonts.children("font")) {
        if (auto record = readFontWith(font, *log)) document.fonts.push_back(std::move(*record));
    }
    return document;
}

ConfigChildVO ConfigDocumentReader::readChild(const pugi::xml_node& child, bool withDescendants) {
    // Depth starts at 0 for the element given, wherever it sits in its document, so the nesting
    // limit counts from here.
    return readChildAt(child, 0, withDescendants, *logger());
}

ConfigChildVO::FrameVO ConfigDocumentReader::readFrame(const pugi::xml_node& frame) {
    return readFrameWith(frame, *logger());
}

std::optional<FontVO> ConfigDocumentReader::readFont(const pugi::xml_node& font) {
    return readFontWith(font, *logger());
}

std::vector<pugi::xml_node> ConfigDocumentReader::childElements(const pugi::xml_node& child) {
    // The returned nodes are handles into the caller's document and are valid only as long as it
    // is. Without a `children` element the list is empty.
    const auto elements = child.child("children").children("child");
    return {elements.begin(), elements.end()};
}

pugi::xml_node ConfigDocumentReader::findRootChild(const pugi::xml_node& config, const std::string& name) {
    // The name is compared exactly, and of several children with the same name the first wins. If
    // the root has no `children`, the search runs on a null node and gives a null node back.
    return config.child("children").find_child_by_attribute("child", "name", name.c_str());
}

}  // namespace quintavo
