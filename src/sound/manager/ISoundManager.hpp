#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "interfaces/ISleepWakeupDestroy.hpp"
#include "utils/callback/Callback.hpp"

namespace quintavo {

class SoundKV;

// The sound library's manager: plays registered sounds by id on capped channels.
class ISoundManager : public ISleepWakeupDestroy {
public:
    using SoundIDs = std::vector<std::string>;

    // Only the first id is played; mouthID is not used.
    virtual void play(const SoundIDs& soundIDs, const std::optional<std::string>& mouthID = std::nullopt,
                      int32_t loops = 0, bool stopAlreadyPlayingSounds = true, CallbackFunction endCall = nullptr,
                      std::optional<CallbackParams> endCallParams = std::nullopt) = 0;
    virtual void stopSound(const std::string& soundID) = 0;
    virtual void stopSounds(const SoundIDs& soundIDs) = 0;
    virtual void stopAllSounds() = 0;
    virtual void registerSound(const std::shared_ptr<SoundKV>& snd) = 0;
    virtual void unregisterSound(const std::shared_ptr<SoundKV>& snd) = 0;
    virtual void unregisterSoundByID(const std::string& soundID, bool destroySound = false) = 0;
    virtual void unregisterAllSounds(bool destroySounds = false) = 0;
    // The mouth of a talking display object; kept for derived managers, nothing here uses one.
    virtual void registerMouth(const std::any& displayObject, const std::string& mouthID, bool overwrite = true) = 0;
    virtual void unregisterMouth(const std::string& mouthID, bool flag = true) = 0;
    virtual bool soundIsPlaying(const std::string& soundID) const = 0;
    virtual bool soundIsReallyPlaying(const std::string& soundID) const = 0;
    virtual bool soundsArePlaying(const SoundIDs& soundIDs) const = 0;
    // Seconds.
    virtual double getSoundLength(const std::string& soundID) const = 0;
    virtual double getSoundPosition(const std::string& soundID) const = 0;
    virtual void setVolume(double value) = 0;
    virtual double volume() const = 0;
};

}  // namespace quintavo
