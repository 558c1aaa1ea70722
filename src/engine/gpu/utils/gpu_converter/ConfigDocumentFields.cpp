/*
 * Builds the attribute tables that the generic read and write templates walk, each entry tying an
 * XML attribute name to a record member and its rounding. Every table is a function-local static,
 * built on the first call and returned by reference, so callers share one copy that stays valid
 * for the rest of the run. A child needs two passes: the common table first, which fills in its
 * type, then the table chosen by that type.
 */
#include "engine/gpu/utils/gpu_converter/ConfigDocumentFields.hpp"

#include "engine/gpu/utils/gpu_converter/consts/ExportTypes.hpp"
#include "errors/KelvornError.hpp"

namespace quintavo {

namespace {
constexpr int NORMAL = ConfigDocumentFields::DECIMALS_NORMAL;
constexpr int BETTER = ConfigDocumentFields::DECIMALS_BETTER;
using Child = ConfigChildVO;
}  // namespace

ConfigDocumentFields::ConfigDocumentFields() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

const ConfigDocumentFields::Fields<ConfigChildVO>& ConfigDocumentFields::common() {
    // An entry's place here is its attribute's place in the written element. "type" has to stay in
    // this list, because a reader needs it before it can ask for the type's own list.
    static const Fields<Child> fields{
        {"type", &Child::type},           {"name", &Child::name},
        {"x", &Child::x, NORMAL},         {"y", &Child::y, NORMAL},
        {"pivotX", &Child::pivotX, NORMAL}, {"pivotY", &Child::pivotY, NORMAL},
        {"scaleX", &Child::scaleX, BETTER}, {"scaleY", &Child::scaleY, BETTER},
    };
    return fields;
}

const ConfigDocumentFields::Fields<ConfigChildVO>& ConfigDocumentFields::ofType(const std::string& type) {
    static const Fields<Child> none{};
    static const Fields<Child> image{{"textureName", &Child::textureName}};
    // No decimals are given for the frame rate, so it is written unrounded: 23.976 stays 23.976,
    // where NORMAL would leave 23.98.
    static const Fields<Child> clip{{"texturePrefix", &Child::texturePrefix}, {"fps", &Child::fps}};
    static const Fields<Child> animation{{"fps", &Child::fps}};
    static const Fields<Child> textField{
        {"width", &Child::width, NORMAL}, {"height", &Child::height, NORMAL}, {"fontName", &Child::fontName},
        {"fontSize", &Child::fontSize},   {"fontColor", &Child::fontColor},   {"fontAlign", &Child::fontAlign},
        {"text", &Child::text},
    };
    if (type == ExportTypes::IMAGE) return image;
    if (type == ExportTypes::CLIP) return clip;
    if (type == ExportTypes::ANIMATION) return animation;
    if (type == ExportTypes::TEXTFIELD) return textField;
    // Also the answer for "fillsimple", whose points are nested elements and not attributes, and
    // for an unknown word, so the lookup itself never fails.
    return none;
}

const ConfigDocumentFields::Fields<ConfigChildVO::FrameChildVO>& ConfigDocumentFields::frameChild() {
    using Frame = ConfigChildVO::FrameChildVO;
    static const Fields<Frame> fields{
        {"name", &Frame::name},
        {"x", &Frame::x, NORMAL},
        {"y", &Frame::y, NORMAL},
        {"rotation", &Frame::rotation, BETTER},
        {"scaleX", &Frame::scaleX, BETTER},
        {"scaleY", &Frame::scaleY, BETTER},
        {"alpha", &Frame::alpha, BETTER},
        {"visible", &Frame::visible},
    };
    return fields;
}

const ConfigDocumentFields::Fields<ConfigChildVO::FillVO>& ConfigDocumentFields::fill() {
    using Fill = ConfigChildVO::FillVO;
    static const Fields<Fill> fields{{"x", &Fill::x, NORMAL}, {"y", &Fill::y, NORMAL}};
    return fields;
}

const ConfigDocumentFields::Fields<FontVO::CharVO>& ConfigDocumentFields::glyph() {
    using Char = FontVO::CharVO;
    static const Fields<Char> fields{
        {"xoffset", &Char::xoffset}, {"yoffset", &Char::yoffset}, {"id", &Char::id},
        {"x", &Char::x},             {"y", &Char::y},             {"width", &Char::width},
        {"height", &Char::height},   {"xadvance", &Char::xadvance},
    };
    return fields;
}

}  // namespace quintavo
