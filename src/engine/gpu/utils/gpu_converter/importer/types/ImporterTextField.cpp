/*
 * Builds the text field of one textfield element. Size, text, font, font size and colour go in at
 * creation, alignment and the common properties follow, and the finished field becomes the view.
 */
#include "engine/gpu/utils/gpu_converter/importer/types/ImporterTextField.hpp"

#include "engine/gpu/utils/gpu_converter/ConfigDocumentReader.hpp"
#include "engine/gpu/utils/gpu_converter/consts/ExportTypes.hpp"
#include "platform/display/TextField.hpp"

namespace quintavo {

namespace {

// The comparison is exact and case-sensitive: "right" gives Right, while "Right", an empty word or
// an unknown one falls through to Left.
platform::HAlign alignmentOf(const std::string& word) {
    if (word == "center") return platform::HAlign::Center;
    if (word == "right") return platform::HAlign::Right;
    return platform::HAlign::Left;
}

}  // namespace

ImporterTextField::ImporterTextField() : ImporterBase(ExportTypes::TEXTFIELD) {}

void ImporterTextField::create(const pugi::xml_node& xml) {
    const ConfigChildVO record = ConfigDocumentReader::readChild(xml, false);
    auto field = platform::TextField::create(static_cast<float>(record.width),
                                             static_cast<float>(record.height), record.text, record.fontName,
                                             static_cast<float>(record.fontSize), record.fontColor);
    field->setVAlign(platform::VAlign::Top);
    field->setHAlign(alignmentOf(record.fontAlign));
    setGlobalPropsOnView(*field, record);
    setView(std::move(field));
}

}  // namespace quintavo
