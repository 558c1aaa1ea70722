#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/base/model/soundmanager/SoundAssetVO.hpp"
#include "utils/callback/Callback.hpp"

// The game's sound service. Its operations carry the names of the sound library's manager
// (quintavo::ISoundManager), which it wraps; the namespace keeps the two interfaces apart.
namespace quintavo::game {

class ISoundManager {
public:
    using SoundIDs = std::vector<std::string>;

    virtual ~ISoundManager() = default;

    // Replaces the registered sounds: soundTransforms is the volume-settings element of the module
    // (a null node gives every sound the default volume and peak).
    virtual void initializeWith(pugi::xml_node soundTransforms, const std::vector<SoundAssetVO>& sounds) = 0;
    virtual void cleanup() = 0;
    virtual void play(const SoundIDs& soundIDs, const std::optional<std::string>& mouthID = std::nullopt,
                      int32_t loops = 0, bool stopAlreadyPlayingSounds = true, CallbackFunction endCall = nullptr,
                      std::optional<CallbackParams> endCallParams = std::nullopt) = 0;
    virtual void stopSound(const std::string& soundID) = 0;
    virtual void stopSounds(const SoundIDs& soundIDs) = 0;
    virtual void stopAllSounds() = 0;
    virtual bool soundIsPlaying(const std::string& soundID) const = 0;
    virtual bool soundIsReallyPlaying(const std::string& soundID) const = 0;
    virtual bool soundsArePlaying(const SoundIDs& soundIDs) const = 0;
    // Seconds.
    virtual double getSoundLength(const std::string& soundID) const = 0;
    virtual double getSoundPosition(const std::string& soundID) const = 0;
    virtual double volume() const = 0;
    virtual void setVolume(double value) = 0;
    virtual void sleep() = 0;
    virtual void wakeup() = 0;
};

}  // namespace quintavo::game
