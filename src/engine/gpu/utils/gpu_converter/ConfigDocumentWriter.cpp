/*
 * Builds the configuration document from records, either in one go or through the append functions
 * that the full write itself uses. Child records are checked as whole trees before the first
 * element is added, so a refused record leaves the target as it was. Since setters append new
 * attributes in call order, the order of the calls and of the field tables is the order in the
 * output. Returned nodes are handles into the caller's document and must not outlive it.
 */
#include "engine/gpu/utils/gpu_converter/ConfigDocumentWriter.hpp"

#include "engine/gpu/utils/gpu_converter/ConfigDocumentFields.hpp"
#include "engine/gpu/utils/gpu_converter/ConverterXml.hpp"
#include "engine/gpu/utils/gpu_converter/consts/ExportTypes.hpp"
#include "errors/KelvornError.hpp"

namespace quintavo {

namespace {

using X = ConverterXml;

// Walks the record and all its descendants and throws at the first bad one. It touches no XML,
// which lets callers run it ahead of any change.
void refuseMalformed(const ConfigChildVO& child) {
    if (!ExportTypes::isKnown(child.type)) {
        throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE, "child '" + child.name + "' has the type '" +
                                                                    child.type + "'");
    }
    // Only a non-empty list is refused, so a record of any known type may leave its children
    // empty.
    if (!child.children.empty() && !ExportTypes::mayHoldExportedNodes(child.type)) {
        throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE,
                           "child '" + child.name + "' of type " + child.type + " can't hold children");
    }
    for (const auto& grandChild : child.children) refuseMalformed(grandChild);
}

using Fields = ConfigDocumentFields;

void writeFrames(pugi::xml_node element, const std::vector<ConfigChildVO::FrameVO>& frames) {
    // The `frames` element, and the `children` element of each frame, is written even when there
    // is nothing to put in it.
    auto framesElement = element.append_child("frames");
    for (size_t index = 0; index < frames.size(); ++index) {
        auto frame = framesElement.append_child("frame");
        // The number is the position in the list, not the record's own id: three frames get 0, 1
        // and 2, whatever ids they were read with.
        X::setInteger(frame, "ID", static_cast<int64_t>(index));
        auto children = frame.append_child("children");
        for (const auto& record : frames[index].children) {
            Fields::write(children.append_child("child"), record, Fields::frameChild());
        }
    }
}

void writeFills(pugi::xml_node element, const std::vector<ConfigChildVO::FillVO>& fills) {
    auto fillsElement = element.append_child("fills");
    for (const auto& point : fills) Fields::write(fillsElement.append_child("fill"), point, Fields::fill());
}

// Expects a record that refuseMalformed has accepted, as it makes no checks of its own.
pugi::xml_node writeChild(pugi::xml_node parent, const ConfigChildVO& child) {
    auto element = parent.append_child("child");
    Fields::write(element, child, Fields::common());
    // The type decides what is written. Values set in members that belong to another type, such as
    // a frame rate on an "image" or fills on a "clip", are left out without a message.
    Fields::write(element, child, Fields::ofType(child.type));
    if (child.type == ExportTypes::ANIMATION) {
        writeFrames(element, child.frames);
    } else if (child.type == ExportTypes::FILLSIMPLE) {
        writeFills(element, child.fills);
    }
    // A nested `children` element appears only when there is something in it, unlike the root's;
    // the reader takes its absence as an empty list.
    if (!child.children.empty()) {
        auto children = element.append_child("children");
        for (const auto& grandChild : child.children) writeChild(children, grandChild);
    }
    return element;
}

}  // namespace

ConfigDocumentWriter::ConfigDocumentWriter() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

pugi::xml_node ConfigDocumentWriter::write(pugi::xml_document& document, const ConfigDocumentVO& config) {
    // Must come before the reset: if a record is refused, the document still has its previous
    // content. appendChildren checks the records again, because it can also be called directly.
    for (const auto& child : config.children) refuseMalformed(child);
    document.reset();
    auto root = appendConfig(document, config.name, config.scaleX, config.scaleY, config.version);
    appendChildren(root, config.children);
    appendFonts(root, config.fonts);
    return root;
}

std::string ConfigDocumentWriter::toText(const ConfigDocumentVO& config) {
    pugi::xml_document document;
    // The node returned by write belongs to the local document, so it is turned into text before
    // that document goes away.
    return ConverterXml::toText(write(document, config));
}

pugi::xml_node ConfigDocumentWriter::appendConfig(pugi::xml_node parent, const std::string& name, double scaleX,
                                                  double scaleY, const std::string& version) {
    // Adds to what the parent already holds and clears nothing; a second call on the same parent
    // gives a second `config`.
    auto config = parent.append_child("config");
    X::setText(config, "version", version);
    X::setText(config, "name", name);
    X::setNumber(config, "scaleX", scaleX);
    X::setNumber(config, "scaleY", scaleY);
    return config;
}

pugi::xml_node ConfigDocumentWriter::appendChildren(pugi::xml_node parent, const std::vector<ConfigChildVO>& children) {
    // The whole list is checked before the element is added, so a bad last record does not leave a
    // half-filled `children` behind.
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

    auto page = element.append_child("pages").append_child("page");
    // A font has exactly one page. Its id 0 is the number each `char` below refers to, so the two
    // have to change together.
    X::setInteger(page, "id", 0);
    X::setText(page, "file", FontVO::PAGE_FILE);

    auto chars = element.append_child("chars");
    // Taken from the list, so it matches the `char` elements that follow; the reader ignores it
    // and goes by the elements themselves.
    X::setInteger(chars, "count", static_cast<int64_t>(font.chars.size()));
    for (const auto& glyph : font.chars) {
        auto c = chars.append_child("char");
        // Set here because the glyph table has no page entry, and set before the table is written
        // so that it comes first among the attributes.
        X::setInteger(c, "page", 0);
        Fields::write(c, glyph, Fields::glyph());
    }
    return element;
}

}  // namespace quintavo
