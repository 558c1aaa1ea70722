/*
 * Remembers the text, format and device size of single text fields, and later turns the characters
 * of many such fields into bitmap font sheets. exportSpecific fills the members that
 * createSpecificPropsOnXml then copies into the record, so it has to run first.
 * compactAndCreateTextures works on a whole list of exporters: it groups their characters, draws
 * one bitmap per character, packs these, and writes the font description together with the sheet.
 * It borrows the live field of the first exporter in each group, so it must run before destroy
 * lets go of that field.
 */
#include "engine/gpu/utils/gpu_converter/exporter/types/ExporterTextField.hpp"

#include <cmath>
#include <map>

#include "engine/gpu/utils/gpu_converter/ConfigDocumentWriter.hpp"
#include "engine/gpu/utils/gpu_converter/ConverterText.hpp"
#include "engine/gpu/utils/gpu_converter/FontVO.hpp"
#include "engine/gpu/utils/gpu_converter/consts/ExportTypes.hpp"
#include "engine/gpu/utils/gpu_converter/consts/TextureNames.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/Stopwatch.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/types/GlyphPainter.hpp"
#include "errors/KelvornError.hpp"
#include "helpers/ArrayHelpers.hpp"
#include "helpers/MathHelpers.hpp"
#include "helpers/NumberText.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/text/Utf8.hpp"

namespace quintavo {

using platform::ArtTextField;

namespace {

// One entry per font name and size. The pointer is not owning, so the exporters must outlive the
// groups; groupCharacters sets it as soon as it makes an entry, so it is not null in a returned
// group.
struct FontGroup {
    std::vector<char16_t> chars;
    ExporterTextField* first = nullptr;  // its format serves for the whole group
};
using FontGroups = std::map<std::string, std::map<int32_t, FontGroup>>;

// Fields "abba" and "bc" in the same font and size give one group holding a, b, c and a space. The
// nested maps are ordered, so fonts come out by name and then by size, whatever the order of the
// fields.
FontGroups groupCharacters(const std::vector<ExporterTextField*>& textFields) {
    FontGroups groups;
    for (ExporterTextField* field : textFields) {
        FontGroup& group = groups[field->fontName()][field->fontSize()];
        if (group.first == nullptr) group.first = field;
        group.chars.insert(group.chars.end(), field->chars().begin(), field->chars().end());
        // Added for every field, so a group has at least this one character even when all its
        // texts are empty.
        group.chars.push_back(u' ');
        ArrayHelpers::removeDuplicates(group.chars);
    }
    return groups;
}

// Everything of a field that drawing glyphs changes (its scale and filters included), put back as
// it was, also when drawing fails.
class KeptField final {
public:
    // Takes copies of the state, so it must be constructed before the first change to the field.
    // Only a reference to the field itself is held, so the field has to outlive this object.
    explicit KeptField(ArtTextField& field)
        : _field(field),
          _text(field.text()),
          _format(field.textFormat()),
          _autoSize(field.autoSize()),
          _multiline(field.multiline()),
          _boxWidth(field.boxWidth()),
          _boxHeight(field.boxHeight()),
          _matrix(field.matrix()),
          _filters(field.filters()) {}
    ~KeptField() {
        // Automatic sizing is off while text, format and box are put back, so that it cannot
        // interfere with the saved box size; the saved mode returns as the last step.
        _field.setAutoSize(platform::ArtAutoSize::None);
        _field.setMultiline(_multiline);
        _field.setText(_text);
        _field.setTextFormat(_format);
        _field.setBoxSize(_boxWidth, _boxHeight);
        _field.setMatrix(_matrix);
        _field.setFilters(_filters);
        _field.setAutoSize(_autoSize);
    }
    // A copy would restore the field a second time, at the end of its own life.
    KeptField(const KeptField&) = delete;
    KeptField& operator=(const KeptField&) = delete;

private:
    ArtTextField& _field;
    std::string _text;
    platform::ArtTextFormat _format;
    platform::ArtAutoSize _autoSize;
    bool _multiline;
    double _boxWidth;
    double _boxHeight;
    platform::Matrix _matrix;
    std::vector<platform::ArtFilter> _filters;
};

// One white glyph per character, named by its code, at the device's scale.
std::vector<std::unique_ptr<TextureItem>> drawGlyphs(ArtTextField& field, const std::vector<char16_t>& chars,
                                                     double scaleX, double scaleY) {
    // Declared ahead of all changes, so its destructor runs on return and also when a later step
    // throws.
    const KeptField kept(field);
    // A copy with only colour and alignment replaced; font, size and the rest stay those of the
    // field.
    platform::ArtTextFormat format = field.textFormat();
    format.color = 0xFFFFFF;
    format.align = "left";
    field.setMultiline(false);
    field.setAutoSize(platform::ArtAutoSize::Left);
    ExporterHelpers::scaleObj(field, scaleX, scaleY);

    GlyphPainter painter;
    std::vector<std::unique_ptr<TextureItem>> glyphs;
    for (char16_t unit : chars) {
        field.setText(platform::Utf8::encode(unit));
        // Applied again after each change of text, so every glyph is drawn with the white,
        // left-aligned format.
        field.setTextFormat(format);
        // The glyph is white and plain: the field's filters are no part of it.
        ExporterHelpers::Cut cut = ExporterHelpers::createBoundsAndMatrixForCut(field, false);
        // Caps the bitmap's width, which describeGlyphs later turns into the advance. With a text
        // width of 10 and scaleX 1.5 the limit is ceil(22.5) = 23: a cut 30 wide shrinks to 23,
        // one 20 wide stays as it is.
        const double limit = std::ceil((field.textWidth() + 5) * scaleX);
        if (limit < cut.rect.width) cut.rect.width = limit;
        auto bitmap = std::make_unique<platform::ArtBitmap>(static_cast<int>(cut.rect.width),
                                                            static_cast<int>(cut.rect.height), 0xFFFFFF);
        painter.draw(field, *bitmap, cut.matrix);
        // Both sizes are read before the bitmap is moved into the item, because the pointer is
        // null after the move.
        const int width = bitmap->width();
        const int height = bitmap->height();
        glyphs.push_back(
            std::make_unique<TextureItem>(std::move(bitmap), std::to_string(static_cast<int>(unit)), 0, 0, width, height));
    }
    return glyphs;
}

// Needs glyphs that are already packed and not yet destroyed: it reads their places and copies
// their pixels into a new bitmap of the packer's final size.
std::unique_ptr<platform::ArtBitmap> drawSheet(const RectanglePacker& packer,
                                               const std::vector<std::unique_ptr<TextureItem>>& glyphs) {
    auto sheet = std::make_unique<platform::ArtBitmap>(packer.width(), packer.height());
    for (const auto& glyph : glyphs) {
        const platform::ArtBitmap& bitmap = *glyph->graphic();
        sheet->copyPixels(bitmap, 0, 0, bitmap.width(), bitmap.height(), glyph->positioningRect().x,
                          glyph->positioningRect().y);
    }
    return sheet;
}

// Both lists run in parallel: drawGlyphs makes one glyph per character in the same order, so an
// index means the same character in each. The advance is the glyph's width plus the (negative)
// correction, rounded to the nearest whole number with halves going up: width 23 and correction
// -7.5 give floor(16.0) = 16.
std::vector<FontVO::CharVO> describeGlyphs(const std::vector<std::unique_ptr<TextureItem>>& glyphs,
                                           const std::vector<char16_t>& chars, double advanceDelta) {
    std::vector<FontVO::CharVO> described;
    for (size_t index = 0; index < glyphs.size(); ++index) {
        const TextureItem& glyph = *glyphs[index];
        const PackRect size = glyph.rect();
        described.push_back({.id = static_cast<int32_t>(chars[index]),
                             .x = glyph.positioningRect().x,
                             .y = glyph.positioningRect().y,
                             .width = size.width,
                             .height = size.height,
                             .xoffset = 0,
                             .yoffset = 0,
                             .xadvance = toInt32(std::floor(size.width + advanceDelta + 0.5))});
    }
    return described;
}

}  // namespace

ExporterTextField::ExporterTextField() : ExporterBase(ExportTypes::TEXTFIELD, false) {}

void ExporterTextField::exportSpecific(platform::ArtNode& node, double scaleX, double scaleY) {
    // The cast below is unchecked, so the kind has to be tested first.
    if (node.kind() != platform::ArtNodeKind::TextField) {
        throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE,
                           "ExporterTextField.export: '" + node.name() + "' is no text field");
    }
    _field = std::static_pointer_cast<ArtTextField>(node.shared_from_this());
    _text = _field->text();
    _chars = ConverterText::toUtf16(_text);
    const platform::ArtTextFormat& format = _field->textFormat();
    _fontName = format.font;
    // The fraction is cut off: 12.2 and 12.8 both become 12 and so fall into the same font group.
    _fontSize = toInt32(std::trunc(format.size));
    _fontColor = format.color;
    _fontAlign = format.align;
    _deviceWidth = MathHelpers::roundToDecimals(_field->width() * scaleX, DECIMAL_PRECISION_NORMAL);
    _deviceHeight = MathHelpers::roundToDecimals(_field->height() * scaleY, DECIMAL_PRECISION_NORMAL);
}

// The scales are not needed here, since exportSpecific has already worked them into the stored
// width and height.
void ExporterTextField::createSpecificPropsOnXml(ConfigChildVO& record, double /*scaleX*/, double /*scaleY*/) {
    record.width = _deviceWidth;
    record.height = _deviceHeight;
    record.fontName = TextureNames::fontFace(_fontName, _fontSize);
    record.fontSize = _fontSize;
    record.fontColor = _fontColor;
    record.fontAlign = _fontAlign;
    record.text = _text;
}

// Only the hold on the field is dropped here; field() is null afterwards.
void ExporterTextField::destroy() {
    _field.reset();
    ExporterBase::destroy();
}

std::vector<std::unique_ptr<TextureItem>> ExporterTextField::compactAndCreateTextures(
    pugi::xml_node config, const std::vector<ExporterTextField*>& textFields, double scaleX, double scaleY,
    int padding, int maxTextureSize) {
    const auto logger = LoggerFactory::getLogger("ExporterTextField");
    const Stopwatch clock;
    pugi::xml_node fonts = ConfigDocumentWriter::appendFonts(config);
    const double advanceDelta = MathHelpers::roundToDecimals(X_ADVANCE_DIF * scaleX, DECIMAL_PRECISION_NORMAL);

    std::vector<std::unique_ptr<TextureItem>> sheets;
    // Each group is handled on its own, so a font that does not fit leaves the others unaffected.
    for (auto& [fontName, sizes] : groupCharacters(textFields)) {
        for (auto& [size, group] : sizes) {
            std::string shown;
            for (size_t index = 0; index < group.chars.size(); ++index) {
                if (index > 0) shown += ",";
                shown += platform::Utf8::encode(group.chars[index]);
            }
            logger->debug("Font name '" + fontName + "', size '" + std::to_string(size) + "', characters [" + shown +
                          "].");
            auto glyphs = drawGlyphs(*group.first->field(), group.chars, scaleX, scaleY);

            const Stopwatch packClock;
            RectanglePacker packer(64, 64, padding);
            // Plain pointers for the packer; glyphs keeps ownership and must stay alive until the
            // sheet is drawn.
            std::vector<TextureItem*> items;
            for (const auto& glyph : glyphs) items.push_back(glyph.get());
            // The sheet itself goes into an atlas with a padding around it, so it must leave room for it.
            const int maxSheetSize = maxTextureSize - 2 * padding;
            // Every glyph must have been placed, and the resulting sheet must respect the reduced
            // limit. With a maximum of 2048 and a padding of 2 the limit is 2044, so a sheet of
            // 2048 x 1024 is turned down even if all glyphs found a place. The packer's size is
            // read after tryToPack has run, which the order of the && operands ensures.
            const bool fits = ExporterHelpers::tryToPack(packer, items, padding, maxTextureSize) ==
                                  static_cast<int>(items.size()) &&
                              packer.width() <= maxSheetSize && packer.height() <= maxSheetSize;
            logger->debug("Total time packing fonts " + packClock.wholeMilliseconds() + " ms; correct =" +
                          (fits ? "true" : "false") + " , numRects " + std::to_string(items.size()) + ", area WH " +
                          std::to_string(packer.width()) + "x" + std::to_string(packer.height()));
            if (fits) {
                const FontVO font =
                    FontVO::describe(fontName, size, scaleY, describeGlyphs(glyphs, group.chars, advanceDelta));
                // The description and its sheet are added in the same branch, which keeps the
                // document and the returned list in step.
                ConfigDocumentWriter::appendFont(fonts, font);
                sheets.push_back(std::make_unique<TextureItem>(drawSheet(packer, glyphs), font.textureID, 0, 0,
                                                               packer.width(), packer.height()));
            } else {
                // Not an error for the caller: the font is missing from both the document and the
                // result, and the loop goes on.
                logger->warning(UNABLE_TO_PACK);
            }
            // Done for packed and rejected groups alike, and only after drawSheet has copied the
            // pixels.
            for (const auto& glyph : glyphs) glyph->destroy();
        }
    }
    logger->debug("Total time ExporterTextField.compactAndCreateTextures " + clock.wholeMilliseconds() + " ms.");
    return sheets;
}

}  // namespace quintavo
