#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/gpu/utils/gpu_converter/exporter/ExporterBase.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/pack/AtlasSizeSearch.hpp"
#include "platform/art/ArtTextField.hpp"

namespace quintavo {

// A text field: its text and format are kept, and its characters go into the bitmap font of its
// font name and point size, which compactAndCreateTextures builds for all text fields of a run
// once the document is written. It makes no texture of its own.
class ExporterTextField final : public ExporterBase {
public:
    // The advance correction in art pixels.
    static constexpr double X_ADVANCE_DIF = -5;
    static constexpr const char* UNABLE_TO_PACK = "Unable to pack font textures!!!";

    ExporterTextField();

    // Appends the `fonts` element to the document's root, with one `font` per font name and point
    // size used by the fields whose glyphs fit one sheet of 2048 x 2048, and returns those sheets.
    // Each distinct character of a group is drawn once, white, at the device's scale, with the
    // group's first field, which is restored afterwards.
    // A sheet is packed no larger than what an atlas of maxTextureSize holds with its padding, so
    // every font the document describes has a sheet in some atlas.
    static std::vector<std::unique_ptr<TextureItem>> compactAndCreateTextures(
        pugi::xml_node config, const std::vector<ExporterTextField*>& textFields, double scaleX, double scaleY,
        int padding, int maxTextureSize = AtlasSizeSearch::DEFAULT_MAX_TEXTURE_SIZE);

    const std::shared_ptr<platform::ArtTextField>& field() const { return _field; }
    const std::string& text() const { return _text; }
    const std::u16string& chars() const { return _chars; }
    const std::string& fontName() const { return _fontName; }
    int32_t fontSize() const { return _fontSize; }
    uint32_t fontColor() const { return _fontColor; }
    const std::string& fontAlign() const { return _fontAlign; }

    void destroy() override;

protected:
    // A node of the type word "textfield" that is no text field is refused (KelvornError
    // ARGUMENT_INCOMPATIBLE).
    void exportSpecific(platform::ArtNode& node, double scaleX, double scaleY) override;
    void createSpecificPropsOnXml(ConfigChildVO& record, double scaleX, double scaleY) override;

private:
    std::shared_ptr<platform::ArtTextField> _field;
    std::string _text;
    std::u16string _chars;  // single UTF-16 code units
    std::string _fontName;
    int32_t _fontSize = 0;
    uint32_t _fontColor = 0;
    std::string _fontAlign;
    double _deviceWidth = 0;
    double _deviceHeight = 0;
};

}  // namespace quintavo
