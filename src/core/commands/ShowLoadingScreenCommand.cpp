/*
 * Adds a loading screen to the native layer only if none of its children casts to ILoadingScreen,
 * which makes repeated requests harmless.
 */
#include "core/commands/ShowLoadingScreenCommand.hpp"

#include <algorithm>
#include <memory>

#include "AppConsts.hpp"
#include "AppSettings.hpp"
#include "Quintavo.hpp"
#include "loadingscreen/LoadingScreenViewGame.hpp"
#include "platform/native/NativeLayer.hpp"

namespace quintavo {

void ShowLoadingScreenCommand::execute() {
    const auto root = AppConsts::nativeRoot.lock();
    if (!root) return;
    platform::NativeLayer& layer = root->nativeLayer();
    const auto& children = layer.children();
    if (std::any_of(children.begin(), children.end(),
                    [](const auto& view) { return std::dynamic_pointer_cast<ILoadingScreen>(view) != nullptr; })) {
        // This return also leaves the layer's quality as it is.
        return;
    }
    // Entering the layer makes its mediator at once, which initialises the screen.
    std::make_shared<AppSettings::LOADING_SCREEN_CLASS>()->showOn(layer);
    // HideLoadingScreenCommand sets the quality to Low again once it has destroyed the screen.
    layer.setQuality(platform::ArtQuality::Best);
}

}  // namespace quintavo
