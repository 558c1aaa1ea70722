/*
 * Goes through the native layer's children from the first on and acts on the first that casts to
 * ILoadingScreen, passing over views of other kinds.
 */
#include "core/commands/HideLoadingScreenCommand.hpp"

#include <memory>

#include "AppConsts.hpp"
#include "Quintavo.hpp"
#include "loadingscreen/ILoadingScreen.hpp"
#include "platform/native/NativeLayer.hpp"

namespace quintavo {

void HideLoadingScreenCommand::execute() {
    const auto root = AppConsts::nativeRoot.lock();
    // The root is a weak reference: once the app object is gone, nothing is done.
    if (!root) return;
    platform::NativeLayer& layer = root->nativeLayer();
    for (const auto& view : layer.children()) {
        if (const auto screen = std::dynamic_pointer_cast<ILoadingScreen>(view)) {
            screen->destroy();  // leaves the layer: iterate no further
            layer.setQuality(platform::ArtQuality::Low);
            return;
        }
    }
}

}  // namespace quintavo
