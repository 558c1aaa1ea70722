/*
 * Wraps a SoundManagerLite that exists only between initializeWith and cleanup. Each forwarded
 * call first asks manager() for it, which logs and returns null when there is none, so the callers
 * need only a null test and a neutral answer. Replacing the sounds means tearing the old manager
 * down and building a new one.
 */
#include "game/base/model/soundmanager/SoundManagerBase.hpp"

#include "loggers/LoggerFactory.hpp"
#include "sound/SoundKV.hpp"
#include "sound/manager/lite/SoundManagerLite.hpp"

namespace quintavo {

SoundManagerBase::SoundManagerBase() = default;

// Defined here because the unique_ptr member needs the complete SoundManagerLite type to delete
// it. A cleanup done earlier makes this one return at once.
SoundManagerBase::~SoundManagerBase() { cleanup(); }

// Taken on first use rather than in the constructor, where the object's dynamic type would still
// be this base class and not the final one.
ILogger& SoundManagerBase::logger() const {
    if (!_logger) _logger = LoggerFactory::getLoggerOfClassFromInstance(*this);
    return *_logger;
}

// The operation completes the logged sentence: "play" gives "Unable to play: no sounds are
// registered".
SoundManagerLite* SoundManagerBase::manager(const char* operation) const {
    if (!_soundManager) logger().error(std::string("Unable to ") + operation + ": no sounds are registered");
    return _soundManager.get();
}

void SoundManagerBase::initializeWith(pugi::xml_node soundTransforms, const std::vector<SoundAssetVO>& sounds) {
    // The old manager goes first, so its sounds are destroyed before new ones are registered. With
    // an empty list a manager still exists afterwards, and calls are forwarded instead of logged.
    cleanup();
    _soundManager = std::make_unique<SoundManagerLite>(1, soundTransforms);
    for (const SoundAssetVO& asset : sounds) {
        if (!asset.sound) {
            logger().error("Sound '" + asset.id + "' has no decoded sound; it is not registered");
            // A sound that failed to load costs only itself; the rest of the module is still
            // registered.
            continue;
        }
        auto snd = std::make_shared<SoundKV>();
        snd->init(asset.sound, asset.id, asset.channelID);
        _soundManager->registerSound(snd);
    }
}

void SoundManagerBase::cleanup() {
    // Tested directly instead of through manager(), so a repeated cleanup, or one before any
    // sounds, logs no error.
    if (!_soundManager) return;
    // Forgotten first, so a call made while the sounds are destroyed finds no manager.
    const std::unique_ptr<SoundManagerLite> soundManager = std::move(_soundManager);
    soundManager->destroy();
}

void SoundManagerBase::destroy() { cleanup(); }

void SoundManagerBase::play(const SoundIDs& soundIDs, const std::optional<std::string>& mouthID, int32_t loops,
                            bool stopAlreadyPlayingSounds, CallbackFunction endCall,
                            std::optional<CallbackParams> endCallParams) {
    // Without a manager nothing is played and endCall is dropped without being called, so a caller
    // must not rely on it to continue.
    if (auto* m = manager("play")) {
        m->play(soundIDs, mouthID, loops, stopAlreadyPlayingSounds, std::move(endCall), std::move(endCallParams));
    }
}

void SoundManagerBase::stopSound(const std::string& soundID) {
    if (auto* m = manager("stopSound")) m->stopSound(soundID);
}

void SoundManagerBase::stopSounds(const SoundIDs& soundIDs) {
    if (auto* m = manager("stopSounds")) m->stopSounds(soundIDs);
}

void SoundManagerBase::stopAllSounds() {
    if (auto* m = manager("stopAllSounds")) m->stopAllSounds();
}

bool SoundManagerBase::soundIsPlaying(const std::string& soundID) const {
    const auto* m = manager("soundIsPlaying");
    // The null test comes first, so a missing manager reads as "not playing" and is never
    // dereferenced.
    return m && m->soundIsPlaying(soundID);
}

bool SoundManagerBase::soundIsReallyPlaying(const std::string& soundID) const {
    const auto* m = manager("soundIsReallyPlaying");
    return m && m->soundIsReallyPlaying(soundID);
}

bool SoundManagerBase::soundsArePlaying(const SoundIDs& soundIDs) const {
    const auto* m = manager("soundsArePlaying");
    return m && m->soundsArePlaying(soundIDs);
}

double SoundManagerBase::getSoundLength(const std::string& soundID) const {
    const auto* m = manager("getSoundLength");
    // A result of 0 can therefore also mean that there is no manager; the log tells the two apart.
    return m ? m->getSoundLength(soundID) : 0;
}

double SoundManagerBase::getSoundPosition(const std::string& soundID) const {
    const auto* m = manager("getSoundPosition");
    return m ? m->getSoundPosition(soundID) : 0;
}

double SoundManagerBase::volume() const {
    const auto* m = manager("read the volume");
    return m ? m->volume() : 0;
}

void SoundManagerBase::setVolume(double value) {
    // The value is not remembered here: a volume set while there is no manager is not applied to
    // the one built later.
    if (auto* m = manager("set the volume")) m->setVolume(value);
}

void SoundManagerBase::sleep() {
    if (auto* m = manager("sleep")) m->sleep();
}

void SoundManagerBase::wakeup() {
    if (auto* m = manager("wakeup")) m->wakeup();
}

}  // namespace quintavo
