/*
 * Builds the movie clip of one clip element: the element is read into a record, the bound holder
 * looks up the frame textures by the record's prefix, and the finished clip becomes the view.
 * setView comes last, so a throw in an earlier step stores nothing.
 */
#include "engine/gpu/utils/gpu_converter/importer/types/ImporterClip.hpp"

#include "engine/gpu/utils/gpu_converter/ConfigDocumentReader.hpp"
#include "engine/gpu/utils/gpu_converter/consts/ExportTypes.hpp"
#include "errors/KelvornError.hpp"
#include "platform/display/MovieClip.hpp"

namespace quintavo {

ImporterClip::ImporterClip() : ImporterBase(ExportTypes::CLIP) {}

void ImporterClip::create(const pugi::xml_node& xml) {
    const ConfigChildVO record = ConfigDocumentReader::readChild(xml, false);
    auto frames = holder().getTextures(record.texturePrefix);
    // An empty list is refused here so that the error can name the prefix that matched no texture.
    if (frames.empty()) {
        throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE,
                           "No frame textures of the clip '" + record.texturePrefix + "'");
    }
    // Refuses a frame rate of 0 or less.
    auto clip = platform::MovieClip::create(std::move(frames), record.fps);
    setGlobalPropsOnView(*clip, record);
    setView(std::move(clip));
}

}  // namespace quintavo
