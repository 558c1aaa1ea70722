#pragma once

#include <filesystem>
#include <memory>

#include "platform/PlatformServices.hpp"

namespace quintavo::platform {

class IAppRuntime;

// The services of the desktop program on its runtime: the bundle, app storage in the given folder,
// sound through SDL_mixer unless another back end is given (none when no audio device opens), the
// system's URL opener, none of the three extensions and a new global clock.
class DesktopServices final {
public:
    DesktopServices() = delete;

    static PlatformServices make(IAppRuntime& runtime, std::shared_ptr<BundleFiles> bundle,
                                 const std::filesystem::path& storageRoot, std::shared_ptr<IAudio> audio = nullptr);
};

}  // namespace quintavo::platform
