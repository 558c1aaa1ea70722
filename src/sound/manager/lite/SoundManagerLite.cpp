/*
 * Keeps registered sounds by id and plays them within a slot limit per channel. A play takes a
 * slot, lists the id as playing, hooks the sound's callback and arms the end call; a completed or
 * failed sound comes back through that callback into stopSound, which undoes all four. The slot
 * count and the playing list have to change together, as the count decides whether the next play
 * on that channel is let in.
 */
#include "sound/manager/lite/SoundManagerLite.hpp"

#include <algorithm>
#include <cmath>

#include "errors/KelvornError.hpp"
#include "loggers/LoggerFactory.hpp"
#include "sound/SoundChannelIDs.hpp"
#include "sound/SoundKV.hpp"

namespace quintavo {

namespace {
// Every manager logs under the one name "SoundManagerLite"; its logger is removed with the last
// manager that has not been destroyed.
int liveManagers = 0;
}  // namespace

// The volume is checked before the manager is counted, since a constructor that throws runs no
// destructor to take the count back. Logger and master volume are set before the settings are
// read, because reading them uses both.
SoundManagerLite::SoundManagerLite(double volume, pugi::xml_node xmlSoundsTransform) {
    requireValidVolume(volume);
    _masterVolume = volume;
    _logger = LoggerFactory::getLoggerOfClassFromInstance(*this);
    ++liveManagers;
    readVolumeSettings(xmlSoundsTransform);
    for (size_t i = 0; i < SoundChannelIDs::ALL_CHANNEL_IDS.size(); ++i) {
        _channelCounts[SoundChannelIDs::ALL_CHANNEL_IDS[i]] = 0;
        _channelCaps[SoundChannelIDs::ALL_CHANNEL_IDS[i]] = SoundChannelIDs::MAX_CHANNELS[i];
    }
}

// Zero is accepted and means silence. NaN compares false with 0, so it passes the first test and
// is caught by the second.
void SoundManagerLite::requireValidVolume(double value) {
    if (value < 0) throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE, "volume must be greater than 0 !!!");
    if (!std::isfinite(value)) throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE, "volume must be a finite number !!!");
}

void SoundManagerLite::readVolumeSettings(pugi::xml_node xmlSoundsTransform) {
    for (pugi::xml_node transform : xmlSoundsTransform.children("soundTransform")) {
        const std::string id = transform.attribute("soundID").as_string();
        const double initial = readSetting(transform, "transform", true);
        // With transform 0.8 and a master volume of 0.5 the sound starts at 0.4. When a soundID
        // occurs twice, the later element overwrites the earlier one.
        _initialVolumes[id] = initial;
        _currentVolumes[id] = initial * _masterVolume;
        _peaks[id] = readSetting(transform, "peak", false);
    }
}

double SoundManagerLite::readSetting(pugi::xml_node transform, const char* name, bool mustBePositive) const {
    const pugi::xml_attribute attribute = transform.attribute(name);
    // An absent attribute counts as 0 without a log line. For peak that still makes an entry, so
    // registerSound does not apply DEFAULT_PEAK_MAX_VALUE to that id.
    if (!attribute) return 0;
    const double value = attribute.as_double(0);
    if (std::isfinite(value) && !(mustBePositive && value < 0)) return value;
    // The file comes from outside: a volume that is not a number would spread through every product.
    _logger->error(std::string("soundTransform of '") + transform.attribute("soundID").as_string() + "' has an unusable " +
                   name + " '" + attribute.as_string() + "'; it reads as 0");
    return 0;
}

std::shared_ptr<SoundKV> SoundManagerLite::findSound(const std::string& soundID) const {
    const auto it = _allSounds.find(soundID);
    return it == _allSounds.end() ? nullptr : it->second;
}

bool SoundManagerLite::isInPlayingList(const std::string& soundID) const {
    return std::find(_playingList.begin(), _playingList.end(), soundID) != _playingList.end();
}

int32_t SoundManagerLite::channelCount(const std::string& channel) const {
    const auto it = _channelCounts.find(channel);
    return it == _channelCounts.end() ? 0 : it->second;
}

// An unlisted channel has cap 0 and count 0, and since play refuses at count >= cap, 0 >= 0 keeps
// its sounds from starting.
int32_t SoundManagerLite::channelCap(const std::string& channel) const {
    const auto it = _channelCaps.find(channel);
    return it == _channelCaps.end() ? 0 : it->second;
}

void SoundManagerLite::registerSound(const std::shared_ptr<SoundKV>& snd) {
    if (!snd) {
        _logger->error("Unable to register a sound that does not exist");
        return;
    }
    const std::string& id = snd->ID();
    if (_allSounds.count(id)) {
        _logger->error("This sound " + id + " is already registered!!!");
        return;
    }
    // An id known from the settings or an earlier registration keeps its volume, as unregistering
    // leaves these entries in place.
    if (!_currentVolumes.count(id)) {
        _initialVolumes[id] = 1;
        _currentVolumes[id] = 1 * _masterVolume;
    }
    if (!_peaks.count(id)) _peaks[id] = DEFAULT_PEAK_MAX_VALUE;
    snd->setVolume(_currentVolumes[id]);
    snd->setMaxPeak(_peaks[id]);
    _allSounds[id] = snd;
    _endCalls[id] = Callback();
}

void SoundManagerLite::play(const SoundIDs& soundIDs, const std::optional<std::string>&, int32_t loops,
                            bool stopAlreadyPlayingSounds, CallbackFunction endCall,
                            std::optional<CallbackParams> endCallParams) {
    if (_isPaused) {
        _logger->error(std::string("Unable to play : _isPaused ") + (_isPaused ? "true" : "false"));
        return;
    }
    const std::string id = soundIDs.empty() ? std::string() : soundIDs.front();
    const std::shared_ptr<SoundKV> snd = findSound(id);  // also keeps it alive through its callbacks
    if (!snd) return;  // an id without a sound plays nothing, and quietly
    if (!_playingList.empty()) {
        // Only the sound with the same id is stopped, not the others in the list. It gives its
        // slot back before the channel check; on voice, with its cap of 1, a replay would
        // otherwise be turned away as full.
        if (stopAlreadyPlayingSounds) stopSound(id);
        if (isInPlayingList(id)) {
            _logger->error("Current sound '" + id +
                           "' is already playing. Stop it first or set param stopAlreadyPlayingSounds to TRUE!!!");
            return;
        }
    }
    const std::string channel = snd->channelID();
    if (channelCount(channel) >= channelCap(channel)) {
        _logger->error("Current sound '" + id + "' can't play because his channelID '" + channel + "' is full!!!");
        return;
    }
    // Slot, list entry, callback and end call are all in place before the sound starts, so a
    // failure reported from within snd->play finds them and stopSound can take them back.
    ++_channelCounts[channel];
    _playingList.push_back(id);
    const std::weak_ptr<int> alive = _lifeToken;
    snd->setCallback([this, alive](ISoundKV& sound, const std::string& event) {
        if (!alive.expired()) onSoundEvent(sound, event);
    });
    _endCalls[id].setProps(std::move(endCall), std::move(endCallParams));
    // Ambiance ignores loops and gets the largest int32_t, which in practice repeats until it is
    // stopped.
    snd->play(channel == SoundChannelIDs::AMBIANCE ? 2147483647 : loops);
}

void SoundManagerLite::onSoundEvent(ISoundKV& snd, const std::string& event) {
    const std::string id = snd.ID();  // a copy: the end call may unregister or destroy the sound
    if (event == SoundKV::EVENT_COMPLETE) {
        // stopSound destroys the stored end call, so it is taken out first and run from this
        // local. By then the slot is free and the id is off the list, so the end call may play the
        // same sound again.
        Callback taken;
        if (auto it = _endCalls.find(id); it != _endCalls.end()) {
            taken = it->second;
            it->second.destroy();
        }
        stopSound(id);
        // Last, since the end call may destroy this manager.
        taken.cleanupAndApply();
    } else if (event == SoundKV::EVENT_ERROR_STARTING) {
        stopSound(id);
    }
}

void SoundManagerLite::stopSound(const std::string& soundID) {
    const std::shared_ptr<SoundKV> snd = findSound(soundID);
    if (!snd) {
        _logger->error("unable to stopSound(" + soundID + "); Is NULL");
        return;
    }
    if (const auto it = std::find(_playingList.begin(), _playingList.end(), soundID); it != _playingList.end()) {
        // The count drops only together with a list entry, so stopping a sound twice does not give
        // back a slot it no longer holds.
        if (auto count = _channelCounts.find(snd->channelID()); count != _channelCounts.end()) --count->second;
        _playingList.erase(it);
    }
    snd->stop();
    snd->setCallback(nullptr);
    if (auto endCall = _endCalls.find(soundID); endCall != _endCalls.end()) endCall->second.destroy();
}

void SoundManagerLite::stopSounds(const SoundIDs& soundIDs) {
    for (const std::string& id : soundIDs) {
        stopSound(id);
        if (_playingList.empty()) return;
    }
}

void SoundManagerLite::stopAllSounds() {
    // stopSound erases from _playingList, which would invalidate both the loop and the id
    // reference it was given, so the loop runs over a copy.
    const SoundIDs playing = _playingList;
    stopSounds(playing);
}

void SoundManagerLite::unregisterSound(const std::shared_ptr<SoundKV>& snd) {
    if (snd) unregisterSoundByID(snd->ID());
}

void SoundManagerLite::unregisterSoundByID(const std::string& soundID, bool destroySound) {
    const auto it = _allSounds.find(soundID);
    if (it == _allSounds.end()) {
        _logger->error("This soundID " + soundID + " is not registered in database");
        return;
    }
    const std::shared_ptr<SoundKV> snd = it->second;
    if (destroySound) snd->destroy();
    _allSounds.erase(soundID);
    if (auto endCall = _endCalls.find(soundID); endCall != _endCalls.end()) {
        endCall->second.destroy();
        _endCalls.erase(endCall);
    }
}

void SoundManagerLite::unregisterAllSounds(bool destroySounds) {
    SoundIDs ids;
    for (const auto& [id, snd] : _allSounds) ids.push_back(id);
    for (const std::string& id : ids) unregisterSoundByID(id, destroySounds);
}

void SoundManagerLite::registerMouth(const std::any&, const std::string&, bool) {}

void SoundManagerLite::unregisterMouth(const std::string&, bool) {}

bool SoundManagerLite::soundIsPlaying(const std::string& soundID) const { return isInPlayingList(soundID); }

bool SoundManagerLite::soundIsReallyPlaying(const std::string& soundID) const {
    const std::shared_ptr<SoundKV> snd = findSound(soundID);
    return snd && snd->isPlaying();
}

bool SoundManagerLite::soundsArePlaying(const SoundIDs& soundIDs) const {
    return std::any_of(soundIDs.begin(), soundIDs.end(), [this](const std::string& id) { return isInPlayingList(id); });
}

double SoundManagerLite::getSoundLength(const std::string& soundID) const {
    const std::shared_ptr<SoundKV> snd = findSound(soundID);
    return snd ? snd->length() : 0;
}

double SoundManagerLite::getSoundPosition(const std::string& soundID) const {
    const std::shared_ptr<SoundKV> snd = findSound(soundID);
    return snd ? snd->position() : 0;
}

void SoundManagerLite::setVolume(double value) {
    requireValidVolume(value);
    if (value == _masterVolume) return;
    _masterVolume = value;
    // Computed from the initial volume, not by scaling the current one, so a master of 0 loses
    // nothing: initial 0.8 goes to 0 and returns to 0.8 at master 1. Ids without a registered
    // sound are updated too, ready for registerSound.
    for (const auto& [id, initial] : _initialVolumes) {
        _currentVolumes[id] = initial * _masterVolume;
        if (const std::shared_ptr<SoundKV> snd = findSound(id)) snd->setVolume(_currentVolumes[id]);
    }
}

SoundManagerLite::SoundIDs SoundManagerLite::getOverlappedSoundWithPlayingOnes(const SoundIDs& toPlay) const {
    SoundIDs overlapped;
    std::copy_if(toPlay.begin(), toPlay.end(), std::back_inserter(overlapped),
                 [this](const std::string& id) { return isInPlayingList(id); });
    return overlapped;
}

void SoundManagerLite::removeSoundFromPlayingList(const std::string& sndID) {
    if (const auto it = std::find(_playingList.begin(), _playingList.end(), sndID); it != _playingList.end()) {
        _playingList.erase(it);
    }
}

// Paused sounds stay in the list and hold their slots, which is how wakeup knows what to resume.
// Until then play is refused.
void SoundManagerLite::sleep() {
    if (_isPaused) return;
    for (const std::string& id : SoundIDs(_playingList)) {
        if (const std::shared_ptr<SoundKV> snd = findSound(id)) snd->pause();
    }
    _isPaused = true;
}

void SoundManagerLite::wakeup() {
    if (!_isPaused) return;
    // A copy: a resume that gets no channel stops its sound, which leaves the playing list.
    for (const std::string& id : SoundIDs(_playingList)) {
        if (const std::shared_ptr<SoundKV> snd = findSound(id)) snd->resume();
    }
    // Cleared last, so play is still refused while the sounds are being resumed.
    _isPaused = false;
}

void SoundManagerLite::destroy() {
    if (_isDestroyed) return;
    _isDestroyed = true;
    // Expired before the sounds are destroyed, so an event they send meanwhile does not enter a
    // half-emptied manager. Pending end calls are dropped, not run.
    _lifeToken.reset();
    unregisterAllSounds(true);
    _allSounds.clear();
    _endCalls.clear();
    _playingList.clear();
    _initialVolumes.clear();
    _currentVolumes.clear();
    _peaks.clear();
    _channelCounts.clear();
    _channelCaps.clear();
    if (--liveManagers == 0 && LoggerFactory::isInitialized()) LoggerFactory::removeLogger(_logger->name());
}

// Settles the count only when destroy has not already done so. _lifeToken, the last member, is
// released first, so handlers in surviving sounds turn idle.
SoundManagerLite::~SoundManagerLite() {
    if (!_isDestroyed) --liveManagers;
}

}  // namespace quintavo
