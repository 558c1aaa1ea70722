#pragma once

#include <memory>

#include "game/base/model/soundmanager/ISoundManager.hpp"
#include "interfaces/IDestroyable.hpp"
#include "loggers/ILogger.hpp"

namespace quintavo {

class SoundManagerLite;

// The game's sound service over the library's SoundManagerLite, which it builds from a module's
// sounds and forwards every call to. Before initializeWith and after cleanup there is no library
// manager: calls are then logged and answered with nothing, false or 0.
class SoundManagerBase : public virtual game::ISoundManager, public IDestroyable {
public:
    SoundManagerBase();
    ~SoundManagerBase() override;
    SoundManagerBase(const SoundManagerBase&) = delete;
    SoundManagerBase& operator=(const SoundManagerBase&) = delete;

    void initializeWith(pugi::xml_node soundTransforms, const std::vector<SoundAssetVO>& sounds) override;
    void cleanup() override;
    void play(const SoundIDs& soundIDs, const std::optional<std::string>& mouthID = std::nullopt, int32_t loops = 0,
              bool stopAlreadyPlayingSounds = true, CallbackFunction endCall = nullptr,
              std::optional<CallbackParams> endCallParams = std::nullopt) override;
    void stopSound(const std::string& soundID) override;
    void stopSounds(const SoundIDs& soundIDs) override;
    void stopAllSounds() override;
    bool soundIsPlaying(const std::string& soundID) const override;
    bool soundIsReallyPlaying(const std::string& soundID) const override;
    bool soundsArePlaying(const SoundIDs& soundIDs) const override;
    double getSoundLength(const std::string& soundID) const override;
    double getSoundPosition(const std::string& soundID) const override;
    double volume() const override;
    void setVolume(double value) override;
    void sleep() override;
    void wakeup() override;

    // The same as cleanup.
    void destroy() override;

private:
    // The library manager, or nullptr after logging that there is none.
    SoundManagerLite* manager(const char* operation) const;
    ILogger& logger() const;

    std::unique_ptr<SoundManagerLite> _soundManager;
    mutable std::shared_ptr<ILogger> _logger;  // taken on first use, under the final class's name
};

}  // namespace quintavo
