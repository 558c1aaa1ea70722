#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "loggers/ILogger.hpp"
#include "sound/ISoundKV.hpp"
#include "sound/manager/ISoundManager.hpp"
#include "utils/callback/Callback.hpp"

namespace quintavo {

// Plays registered sounds by id on the channels of SoundChannelIDs, each capped in how many of its
// sounds hold a slot at once (paused ones included). Every sound's volume is its initial volume from
// the volume settings (or 1) times the master volume. An end call given to play runs once, after its
// sound has ended by itself and left the playing list; a stop, a replacing play or a failed start
// drops it.
class SoundManagerLite : public ISoundManager {
public:
    static constexpr double DEFAULT_VOLUME = 1;
    static constexpr double DEFAULT_PEAK_MAX_VALUE = 0.5;

    // xmlSoundsTransform: the soundTransforms element of the asset list, or a null node.
    explicit SoundManagerLite(double volume = DEFAULT_VOLUME, pugi::xml_node xmlSoundsTransform = {});
    ~SoundManagerLite() override;
    SoundManagerLite(const SoundManagerLite&) = delete;
    SoundManagerLite& operator=(const SoundManagerLite&) = delete;

    void play(const SoundIDs& soundIDs, const std::optional<std::string>& mouthID = std::nullopt, int32_t loops = 0,
              bool stopAlreadyPlayingSounds = true, CallbackFunction endCall = nullptr,
              std::optional<CallbackParams> endCallParams = std::nullopt) override;
    void stopSound(const std::string& soundID) override;
    void stopSounds(const SoundIDs& soundIDs) final;
    void stopAllSounds() final;
    void registerSound(const std::shared_ptr<SoundKV>& snd) final;
    void unregisterSound(const std::shared_ptr<SoundKV>& snd) final;
    void unregisterSoundByID(const std::string& soundID, bool destroySound = false) final;
    void unregisterAllSounds(bool destroySounds = false) final;
    void registerMouth(const std::any& displayObject, const std::string& mouthID, bool overwrite = true) override;
    void unregisterMouth(const std::string& mouthID, bool flag = true) override;
    bool soundIsPlaying(const std::string& soundID) const final;
    bool soundIsReallyPlaying(const std::string& soundID) const final;
    bool soundsArePlaying(const SoundIDs& soundIDs) const final;
    double getSoundLength(const std::string& soundID) const final;
    double getSoundPosition(const std::string& soundID) const final;
    // Negative values and values that are not finite numbers are refused with ARGUMENT_INCOMPATIBLE.
    void setVolume(double value) final;
    double volume() const final { return _masterVolume; }

    void sleep() override;
    void wakeup() override;
    void destroy() override;

protected:
    SoundIDs getOverlappedSoundWithPlayingOnes(const SoundIDs& toPlay) const;
    void removeSoundFromPlayingList(const std::string& sndID);

    std::map<std::string, std::shared_ptr<SoundKV>> _allSounds;
    std::map<std::string, Callback> _endCalls;
    std::vector<std::string> _playingList;
    std::map<std::string, double> _initialVolumes;
    std::map<std::string, double> _currentVolumes;
    std::map<std::string, double> _peaks;
    bool _isPaused = false;
    bool _isDestroyed = false;
    std::shared_ptr<ILogger> _logger;

private:
    static void requireValidVolume(double value);
    void readVolumeSettings(pugi::xml_node xmlSoundsTransform);
    double readSetting(pugi::xml_node transform, const char* name, bool mustBePositive) const;
    std::shared_ptr<SoundKV> findSound(const std::string& soundID) const;
    bool isInPlayingList(const std::string& soundID) const;
    int32_t channelCount(const std::string& channel) const;
    int32_t channelCap(const std::string& channel) const;
    void onSoundEvent(ISoundKV& snd, const std::string& event);

    double _masterVolume;
    std::map<std::string, int32_t> _channelCounts;
    std::map<std::string, int32_t> _channelCaps;
    // Sounds hold the event handler; they may outlive the manager (a sound unregistered without
    // being destroyed), so the handler holds this token weakly and does nothing once it is gone.
    std::shared_ptr<int> _lifeToken = std::make_shared<int>(0);
};

}  // namespace quintavo
