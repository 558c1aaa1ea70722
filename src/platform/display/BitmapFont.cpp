#include "platform/display/BitmapFont.hpp"

#include <pugixml.hpp>

#include <stdexcept>

#include "platform/display/XmlAttributes.hpp"

namespace quintavo::platform {

std::shared_ptr<BitmapFont> BitmapFont::fromXml(std::shared_ptr<Texture> sheet, std::string_view xmlText) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xmlText.data(), xmlText.size());
    if (!parsed) throw std::runtime_error(std::string("Font description is not well-formed: ") + parsed.description());
    return fromXml(std::move(sheet), document);
}

std::shared_ptr<BitmapFont> BitmapFont::fromXml(std::shared_ptr<Texture> sheet, const pugi::xml_node& fontElement) {
    if (!sheet) throw std::invalid_argument("A bitmap font needs its sheet texture");
    const pugi::xml_node font =
        fontElement.type() == pugi::node_document
            ? fontElement.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; })
            : fontElement;
    if (std::string_view(font.name()) != "font") throw std::runtime_error("Font description has no font element");

    std::shared_ptr<BitmapFont> result(new BitmapFont());
    const pugi::xml_node info = font.child("info");
    result->_name = info.attribute("face").value();
    if (result->_name.empty()) throw std::runtime_error("Font description has no face");
    const std::string context = "Font '" + result->_name + "'";
    result->_size = XmlAttributes::number(info, "size", context);
    if (!(result->_size > 0)) throw std::runtime_error(context + ": size must be positive");
    result->_lineHeight = XmlAttributes::numberOr(font.child("common"), "lineHeight", result->_size, context);
    result->_texture = sheet;

    for (const pugi::xml_node& node : font.child("chars").children("char")) {
        const float id = XmlAttributes::number(node, "id", context);
        if (id < 0 || id > 0xFFFF || id != static_cast<float>(static_cast<uint32_t>(id))) {
            throw std::runtime_error(context + ": glyph id is not a UTF-16 code unit");
        }
        const std::string glyph = context + " glyph " + node.attribute("id").value();
        const Rectangle region{XmlAttributes::number(node, "x", glyph), XmlAttributes::number(node, "y", glyph),
                               XmlAttributes::number(node, "width", glyph), XmlAttributes::number(node, "height", glyph)};
        BitmapChar glyphChar;
        glyphChar.id = static_cast<uint32_t>(id);
        try {
            glyphChar.texture = Texture::fromTexture(sheet, region);
        } catch (const std::invalid_argument& e) {
            throw std::runtime_error(glyph + ": " + e.what());
        }
        glyphChar.xOffset = XmlAttributes::numberOr(node, "xoffset", 0, glyph);
        glyphChar.yOffset = XmlAttributes::numberOr(node, "yoffset", 0, glyph);
        glyphChar.xAdvance = XmlAttributes::number(node, "xadvance", glyph);
        result->_chars.insert_or_assign(glyphChar.id, std::move(glyphChar));
    }
    return result;
}

const BitmapChar* BitmapFont::getChar(uint32_t id) const {
    const auto it = _chars.find(id);
    return it == _chars.end() ? nullptr : &it->second;
}

}  // namespace quintavo::platform
