/*
 * Notes which sounds were started and stopped and answers queries with fixed or settable values.
 * Starts and stops go to separate lists, so the order between the two is not kept. `stopAllSounds`
 * leaves no trace in either.
 */
#pragma once

#include <string>
#include <vector>

#include "game/menus/model/soundmanager/ISoundManagerMenus.hpp"

namespace quintavo::test {

// The game's sound service as a recorder: every id asked to play, in order; nothing sounds.
class FakeSoundManagerMenus final : public ISoundManagerMenus {
public:
    void initializeWith(pugi::xml_node, const std::vector<SoundAssetVO>&) override {}
    void cleanup() override {}
    void play(const SoundIDs& soundIDs, const std::optional<std::string>& = std::nullopt, int32_t = 0, bool = true,
              CallbackFunction = nullptr, std::optional<CallbackParams> = std::nullopt) override {
        // A call with several ids adds them all in the given order, repeats included; the callback
        // is dropped and never called.
        played.insert(played.end(), soundIDs.begin(), soundIDs.end());
    }
    void stopSound(const std::string& soundID) override { stopped.push_back(soundID); }
    void stopSounds(const SoundIDs& soundIDs) override { stopped.insert(stopped.end(), soundIDs.begin(), soundIDs.end()); }
    void stopAllSounds() override {}
    // The three queries answer false even right after `play`, so a caller never finds a sound
    // still running.
    bool soundIsPlaying(const std::string&) const override { return false; }
    bool soundIsReallyPlaying(const std::string&) const override { return false; }
    bool soundsArePlaying(const SoundIDs&) const override { return false; }
    // The same length for any id, 1 unless the test sets another.
    double getSoundLength(const std::string&) const override { return soundLength; }
    double getSoundPosition(const std::string&) const override { return 0; }
    double volume() const override { return _volume; }
    void setVolume(double value) override { _volume = value; }
    void sleep() override {}
    void wakeup() override {}

    std::vector<std::string> played;
    std::vector<std::string> stopped;
    double soundLength = 1;

private:
    double _volume = 1;
};

}  // namespace quintavo::test
