#pragma once

#include <memory>
#include <string>

#include "platform/audio/IAudioSound.hpp"

namespace quintavo {

// One sound asset of a loaded module: its id, the channel its asset names and its decoded sound
// (none when the file failed to load).
struct SoundAssetVO {
    std::string id;
    std::string channelID;
    std::shared_ptr<platform::IAudioSound> sound;
};

}  // namespace quintavo
