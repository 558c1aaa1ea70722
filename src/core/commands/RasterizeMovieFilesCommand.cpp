/*
 * Builds two parallel lists, module names and their containers, and passes them to the rasterizer
 * with the scales and a texture size limit.
 */
#include "core/commands/RasterizeMovieFilesCommand.hpp"

#include <string>
#include <vector>

#include "core/model/resolutionmatcher/IResolutionMatcher.hpp"
#include "core/service/movieloader/IMovieLoader.hpp"
#include "core/service/rasterizer/IRasterizer.hpp"
#include "game/GameModuleIDs.hpp"
#include "helpers/NumberText.hpp"
#include "platform/display/GpuContext.hpp"
#include "platform/injector/Injector.hpp"

namespace quintavo {

RasterizeMovieFilesCommand::RasterizeMovieFilesCommand(platform::Injector& injector)
    : _movieLoader(injector.get<IMovieLoader>()),
      _resolutionMatcher(injector.get<IResolutionMatcher>()),
      _rasterizer(injector.get<IRasterizer>()),
      _gpu(injector.get<platform::GpuContext>()) {}

void RasterizeMovieFilesCommand::execute() {
    const LayoutPoint layout = _resolutionMatcher->bestResolutionPt();
    // The integer conversion keeps decimals out of the symbol name: a layout of 320 by 480 gives
    // "320x480".
    const std::string layoutText =
        std::to_string(toInt32(layout.x)) + "x" + std::to_string(toInt32(layout.y));
    IRasterizer::Containers list;
    const std::vector<std::string>& names = GameModuleIDs::getAll();
    for (const std::string& moduleId : names) {
        // A failed cast still pushes a null pointer, so entry i of the list keeps belonging to
        // name i.
        list.push_back(
            std::dynamic_pointer_cast<platform::ArtContainer>(_movieLoader->getAsset(moduleId + layoutText)));
    }
    // The limit is 2048, or 4096 when the GPU context reports the extended profile.
    const int maxTextureSize = MAX_TEXTURE_SIZE * (_gpu->isExtendedProfile() ? 2 : 1);
    _rasterizer->rasterize(std::move(list), names, _resolutionMatcher->scaleX(), _resolutionMatcher->scaleY(),
                           maxTextureSize);
}

}  // namespace quintavo
