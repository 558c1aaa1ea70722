#pragma once

#include <memory>
#include <string>

#include "platform/audio/IAudioSound.hpp"

namespace quintavo::platform {

// A decoded sound, or the reason why there is none.
struct AudioDecodeResult {
    std::shared_ptr<IAudioSound> sound;
    std::string error;

    explicit operator bool() const { return sound != nullptr; }
};

}  // namespace quintavo::platform
