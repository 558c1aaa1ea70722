/*
 * Builds the configuration XML from value records by appending elements under a given parent; the
 * order of the calls is the order of elements and attributes in the output. Child records are
 * checked through their whole tree before anything is appended, so a refused record leaves the
 * target as it was. The whole-document path runs through the same append functions that
 * step-by-step callers use, which keeps both outputs alike. Those callers have to keep the order
 * themselves: `config` first, then children, then fonts.
 */
#include "engine/gpu/utils/gpu_converter/ConfigDocumentWriter.hpp"

#include "engine/gpu/utils/gpu_converter/ConverterXml.hpp"
#include "engine/gpu/utils/gpu_converter/consts/ExportTypes.hpp"
#include "errors/KelvornError.hpp"

namespace quintavo {

namespace {

using X = ConverterXml;
constexpr int NORMAL = ConfigDocumentWriter::DECIMALS_NORMAL;
constexpr int BETTER = ConfigDocumentWriter::DECIMALS_BETTER;

// Walks the record and its descendants depth first and throws at the first one that breaks a rule.
// It writes nothing, so callers can run it ahead of any change to the document.
void refuseMalformed(const ConfigChildVO& child) {
    if (!ExportTypes::isKnown(child.type)) {
        throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE, "child '" + child.name + "' has the type '" +
                                                                    child.type + "'");
    }
    if (!child.children.empty() && !ExportTypes::mayHoldExportedNodes(child.type)) {
        throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE,
                           "child '" + child.name + "' of type " + child.type + " can't hold children");
    }
    for (const auto& grandChild : child.children) refuseMalformed(grandChild);
}

void writeCommon(pugi::xml_node element, const ConfigChildVO& child) {
    // New attributes are added at the end of the element, so reordering these calls would reorder
    // the document's text.
    X::setText(element, "type", child.type);
    X::setText(element, "name", child.name);
    X::setRounded(element, "x", child.x, NORMAL);
    X::setRounded(element, "y", child.y, NORMAL);
    X::setRounded(element, "pivotX", child.pivotX, NORMAL);
    X::setRounded(element, "pivotY", child.pivotY, NORMAL);
    // A scale is a factor, so its error grows with the node. With 2 decimals it could be off by
    // 0.005, which is 5 pixels across a 1000 pixel node; with 5 decimals the same node is off by
    // at most 0.005 pixels.
    X::setRounded(element, "scaleX", child.scaleX, BETTER);
    X::setRounded(element, "scaleY", child.scaleY, BETTER);
}

void writeTextField(pugi::xml_node element, const ConfigChildVO& child) {
    X::setRounded(element, "width", child.width, NORMAL);
    X::setRounded(element, "height", child.height, NORMAL);
    X::setText(element, "fontName", child.fontName);
    X::setInteger(element, "fontSize", child.fontSize);
    // Written in decimal: 0xFF8000 becomes "16744448". The parameter is 64 bits wide, so a large
    // unsigned value doesn't turn negative.
    X::setInteger(element, "fontColor", child.fontColor);
    X::setText(element, "fontAlign", child.fontAlign);
    X::setText(element, "text", child.text);
}

void writeFrames(pugi::xml_node element, const std::vector<ConfigChildVO::FrameVO>& frames) {
    // Present even when there are no frames; the same holds for each frame's `children` below.
    auto framesElement = element.append_child("frames");
    for (size_t index = 0; index < frames.size(); ++index) {
        auto frame = framesElement.append_child("frame");
        // The number comes from the position and the record's own id is ignored: a frame read with
        // ID "7" but standing first is written as "0".
        X::setInteger(frame, "ID", static_cast<int64_t>(index));
        auto children = frame.append_child("children");
        for (const auto& record : frames[index].children) {
            auto child = children.append_child("child");
            X::setText(child, "name", record.name);
            X::setRounded(child, "x", record.x, NORMAL);
            X::setRounded(child, "y", record.y, NORMAL);
            X::setRounded(child, "rotation", record.rotation, BETTER);
            X::setRounded(child, "scaleX", record.scaleX, BETTER);
            X::setRounded(child, "scaleY", record.scaleY, BETTER);
            X::setRounded(child, "alpha", record.alpha, BETTER);
            X::setBoolean(child, "visible", record.visible);
        }
    }
}

void writeFills(pugi::xml_node element, const std::vector<ConfigChildVO::FillVO>& fills) {
    auto fillsElement = element.append_child("fills");
    for (const auto& point : fills) {
        auto fill = fillsElement.append_child("fill");
        X::setRounded(fill, "x", point.x, NORMAL);
        X::setRounded(fill, "y", point.y, NORMAL);
    }
}

pugi::xml_node writeChild(pugi::xml_node parent, const ConfigChildVO& child) {
    auto element = parent.append_child("child");
    writeCommon(element, child);
    // These branches match those in ConfigDocumentReader, and a field added to one side needs its
    // counterpart on the other. Fields belonging to another type are silently left out, such as a
    // texturePrefix set on an image.
    const std::string& type = child.type;
    if (type == ExportTypes::IMAGE) {
        X::setText(element, "textureName", child.textureName);
    } else if (type == ExportTypes::CLIP) {
        X::setText(element, "texturePrefix", child.texturePrefix);
        X::setNumber(element, "fps", child.fps);
    } else if (type == ExportTypes::TEXTFIELD) {
        writeTextField(element, child);
    } else if (type == ExportTypes::ANIMATION) {
        X::setNumber(element, "fps", child.fps);
        writeFrames(element, child.frames);
    } else if (type == ExportTypes::FILLSIMPLE) {
        writeFills(element, child.fills);
    }
    // Unlike the root's list, an empty one is omitted here; the reader treats a missing element as
    // no children.
    if (!child.children.empty()) {
        auto children = element.append_child("children");
        for (const auto& grandChild : child.children) writeChild(children, grandChild);
    }
    return element;
}

}  // namespace

ConfigDocumentWriter::ConfigDocumentWriter() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

pugi::xml_node ConfigDocumentWriter::write(pugi::xml_document& document, const ConfigDocumentVO& config) {
    // Checking comes before the reset, so when a record is refused the document still has its old
    // content.
    for (const auto& child : config.children) refuseMalformed(child);
    // Node handles taken from the document earlier are invalid from here on.
    document.reset();
    auto root = appendConfig(document, config.name, config.scaleX, config.scaleY, config.version);
    appendChildren(root, config.children);
    appendFonts(root, config.fonts);
    return root;
}

std::string ConfigDocumentWriter::toText(const ConfigDocumentVO& config) {
    pugi::xml_document document;
    // The text is produced while the local document is still alive, since the returned root is
    // only a handle into it.
    return ConverterXml::toText(write(document, config));
}

pugi::xml_node ConfigDocumentWriter::appendConfig(pugi::xml_node parent, const std::string& name, double scaleX,
                                                  double scaleY, const std::string& version) {
    auto config = parent.append_child("config");
    X::setText(config, "version", version);
    X::setText(config, "name", name);
    // Not rounded, unlike the scales of a child.
    X::setNumber(config, "scaleX", scaleX);
    X::setNumber(config, "scaleY", scaleY);
    return config;
}

pugi::xml_node ConfigDocumentWriter::appendChildren(pugi::xml_node parent, const std::vector<ConfigChildVO>& children) {
    // The full list is checked before the element is added, so a bad last record doesn't leave a
    // partial `children` behind. Coming from write, the records have already passed once.
    for (const auto& child : children) refuseMalformed(child);
    auto element = parent.append_child("children");
    for (const auto& child : children) writeChild(element, child);
    return element;
}

pugi::xml_node ConfigDocumentWriter::appendChild(pugi::xml_node parent, const ConfigChildVO& child) {
    refuseMalformed(child);
    return writeChild(parent, child);
}

pugi::xml_node ConfigDocumentWriter::appendFonts(pugi::xml_node config, const std::vector<FontVO>& fonts) {
    auto element = config.append_child("fonts");
    for (const auto& font : fonts) appendFont(element, font);
    return element;
}

pugi::xml_node ConfigDocumentWriter::appendFont(pugi::xml_node fonts, const FontVO& font) {
    auto element = fonts.append_child("font");
    X::setText(element, "textureID", font.textureID);

    auto info = element.append_child("info");
    X::setText(info, "face", font.face);
    X::setInteger(info, "size", font.size);

    X::setInteger(element.append_child("common"), "lineHeight", font.lineHeight);

    // A font has exactly one page, and its id 0 is the value each `char` below refers to.
    auto page = element.append_child("pages").append_child("page");
    X::setInteger(page, "id", 0);
    X::setText(page, "file", FontVO::PAGE_FILE);

    auto chars = element.append_child("chars");
    // Matches the number of `char` elements because the loop writes one per record without
    // skipping.
    X::setInteger(chars, "count", static_cast<int64_t>(font.chars.size()));
    for (const auto& glyph : font.chars) {
        auto c = chars.append_child("char");
        X::setInteger(c, "page", 0);
        X::setInteger(c, "xoffset", glyph.xoffset);
        X::setInteger(c, "yoffset", glyph.yoffset);
        X::setInteger(c, "id", glyph.id);
        X::setInteger(c, "x", glyph.x);
        X::setInteger(c, "y", glyph.y);
        X::setInteger(c, "width", glyph.width);
        X::setInteger(c, "height", glyph.height);
        X::setInteger(c, "xadvance", glyph.xadvance);
    }
    return element;
}

}  // namespace quintavo
