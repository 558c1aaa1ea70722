#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FakeMissile.hpp"
#include "core/model/resolutionmatcher/IResolutionMatcher.hpp"
#include "game/menus/model/soundmanager/ISoundManagerMenus.hpp"
#include "game/menus/view/types/level1/missile/IMissileViewFactory.hpp"

namespace quintavo::test {

// A marble pool of a chosen radius that hands out rule-only marbles.
class FixedRadiusPool final : public IMissileViewFactory {
public:
    explicit FixedRadiusPool(double radius) : _radius(radius) {}

    void init(const std::vector<std::shared_ptr<platform::Texture>>&, int32_t) override {}
    MissilePtr getMissile(int32_t type) override { return makeMissile(type, {}); }
    void returnMissile(const MissilePtr&) override {}
    double missileRadius() const override { return _radius; }
    int32_t getHitWallCount(const IMissileView& missile) const override { return 8 - missile.life(); }
    void destroy() override {}

private:
    double _radius;
};

class FixedScale final : public IResolutionMatcher {
public:
    explicit FixedScale(double scaleXY) : _scaleXY(scaleXY) {}

    LayoutPoint bestResolutionPt() const override { return {320, 480}; }
    double scaleX() const override { return _scaleXY; }
    double scaleY() const override { return _scaleXY; }
    double scaleXY() const override { return _scaleXY; }

private:
    double _scaleXY;
};

// The game's sound service, recording the sounds it is asked to play.
class RecordingSounds final : public ISoundManagerMenus {
public:
    void initializeWith(pugi::xml_node, const std::vector<SoundAssetVO>&) override {}
    void cleanup() override {}
    void play(const SoundIDs& soundIDs, const std::optional<std::string>&, int32_t, bool, CallbackFunction,
              std::optional<CallbackParams>) override {
        played.insert(played.end(), soundIDs.begin(), soundIDs.end());
    }
    void stopSound(const std::string&) override {}
    void stopSounds(const SoundIDs&) override {}
    void stopAllSounds() override {}
    bool soundIsPlaying(const std::string&) const override { return false; }
    bool soundIsReallyPlaying(const std::string&) const override { return false; }
    bool soundsArePlaying(const SoundIDs&) const override { return false; }
    double getSoundLength(const std::string&) const override { return 0; }
    double getSoundPosition(const std::string&) const override { return 0; }
    double volume() const override { return 1; }
    void setVolume(double) override {}
    void sleep() override {}
    void wakeup() override {}

    std::vector<std::string> played;
};

}  // namespace quintavo::test
