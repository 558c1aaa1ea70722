#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppSettings.hpp"
#include "core/model/resolutionmatcher/ResolutionMatcher.hpp"
#include "engine/gpu/utils/beacon/BeaconGPU.hpp"
#include "game/menus/view/types/level1/animations/AnimationEnterOnWheel.hpp"
#include "game/menus/view/types/level1/cannon/CannonManager.hpp"
#include "game/menus/view/types/level1/circle/CompoundCenter.hpp"
#include "game/menus/view/types/level1/graph/GraphManager.hpp"
#include "game/menus/view/types/level1/interaction/InteractionManager.hpp"
#include "game/menus/view/types/level1/missile/MissileMaterials.hpp"
#include "game/menus/view/types/level1/missile/MissileViewFactory.hpp"
#include "game/menus/view/types/level1/mistakes/MistakesManager.hpp"
#include "game/menus/view/types/level1/out/OutChecker.hpp"
#include "game/menus/view/types/level1/round/Round.hpp"
#include "game/menus/view/types/level1/round/RoundEventType.hpp"
#include "game/menus/view/types/level1/score/ScoreManager.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "support/play/FakeAchievementUnlockedManager.hpp"
#include "support/play/FakeEffects.hpp"
#include "support/play/FakeSoundManagerMenus.hpp"
#include "support/play/FakeTutorialLevel.hpp"
#include "support/play/MarbleArt.hpp"
#include "support/play/PlayRules.hpp"
#include "support/play/PlayScreen.hpp"
#include "support/play/PlayTable.hpp"
#include "support/tracking/RecordingAppTracker.hpp"

namespace quintavo::test {

struct WaveRigOptions {
    int marbleWidth = 30;
    int laserHeight = 40;
    // The slots' pivots at y = 95: below the swap area, above the finger line, so a tap on a
    // power-up never fires the cannon.
    float slotsY = 65;
    double safeRadius = 120;
};

// The play hosted as the game screen hosts it, headless: the real play parts on the 320 x 480 test
// screen, recording stand-ins for the presentation, and the app's frame clock driven by the stage's
// frames. It sets a game up and makes waves; what to do with a wave's outcome is its user's.
//
// Geometry with the defaults: marbles 30 px wide, so r = 9; the laser is 40 high, so the muzzle is
// 30 below the cannon's pivot D = (160, 80) and the finger line is at y = 99.8; the top of the play
// field is 0.933 x 90 = 83.97, so the cluster's centre C is (160, 281.985); the safe zone's radius
// is 120.
class WaveRig {
public:
    static constexpr int WIDTH = 320;
    static constexpr int HEIGHT = 480;

    using Options = WaveRigOptions;

    explicit WaveRig(Options options = {})
        : _options(options), art(options.marbleWidth, WIDTH, HEIGHT), view(art, options.laserHeight, options.slotsY) {
        AppSettings::setScreenResolution(WIDTH, HEIGHT);
        beacon = BeaconGPU::getInstance(art.scene.stage);
        beacon->start();
        scoreText = platform::TextField::create(80, 27, "0");
        view.screen->addChild(scoreText);
        std::vector<std::shared_ptr<platform::Texture>> frames;
        for (int i = 0; i < 31; ++i) frames.push_back(art.scene.solidTexture(1, 1, 0xFF000000u + static_cast<uint32_t>(i)));
        mistakesClip = platform::MovieClip::create(frames, 30);
        warning = platform::Quad::create(10, 10);
        view.screen->addChild(warning);
    }
    ~WaveRig() {
        if (round) round->destroy();
        round.reset();
        pool->destroy();
        beacon->destroy();
        AppSettings::setScreenResolution(savedWidth, savedHeight);
    }
    WaveRig(const WaveRig&) = delete;
    WaveRig& operator=(const WaveRig&) = delete;

    // The game screen's set-up of a game: the per-game parts, the play field, and the statics of
    // the play back at the start of a game. The current wave, if any, is destroyed first.
    void newGame() {
        if (round) round->destroy();
        round.reset();
        const pugi::xml_node menu = view.menu("level1");
        MissileMaterials::init(matcher->scaleXY());
        pool->init(art.textures());
        mistakes->init(mistakesClip, menu.child("mistakes"));
        score->init(scoreText, menu.child("score"));
        cannon->init(view.screen, nullptr, menu.child("cannon"));
        queue->init(view.screen, menu.child("interaction"));
        const double top = queue->spacePositionY();
        center = {WIDTH / 2.0, top + (HEIGHT - top) / 2};
        const double s = matcher->scaleXY();
        outChecker->init(center, _options.safeRadius, {s, top, WIDTH - 2 * s, HEIGHT - top}, warning);
        Round::resetGame();
        abandoned = 0;
    }

    // A new wave with its own cluster (or the one given), set up and, unless told otherwise,
    // started, as the game screen makes each wave after the first.
    std::shared_ptr<Round> makeWave(bool start = true, std::shared_ptr<ICompoundCenter> ownCluster = nullptr) {
        if (round) {
            abandoned += liveMarbles().size() - slotMarbles().size();
            round->destroy();
        }
        cluster = ownCluster ? ownCluster : std::make_shared<CompoundCenter>(graph, matcher, pool, entry);
        round = std::make_shared<Round>(parts(cluster));
        const size_t before = outcomes.size();
        round->init(view.screen, center, [this](const std::string& type) {
            outcomes.push_back(type);
            if (onOutcome) onOutcome(type);
        });
        const bool failed = outcomes.size() > before && outcomes.back() == RoundEventType::ERROR;
        if (start && !failed) round->start();
        return round;
    }

    Round::Parts parts(std::shared_ptr<ICompoundCenter> waveCluster) {
        return Round::Parts{beacon,  pool,     graph,    std::move(waveCluster), cannon,   queue,  score,
                            mistakes, outChecker, tail,  dying,                  bomb,     radiusEffect, rainbow,
                            tutorial, popup,    sounds,   matcher,               tracker,  {}};
    }

    // One frame of the stage, which ticks the frame clock.
    void frame(double seconds = 1.0 / 60) { art.scene.stage->advanceFrame(seconds); }
    void run(double seconds, double step = 1.0 / 60) {
        for (double t = 0; t < seconds - 1e-9; t += step) frame(step);
    }

    // Aims the cannon at a point of the screen and fires, through the stage's pointer as a finger
    // would.
    void fireAt(platform::Point target) {
        const platform::Point finger = PlayTable::fingerFor(*cannon, target);
        touch(platform::PointerPhase::Began, finger);
        touch(platform::PointerPhase::Ended, finger);
    }
    void touch(platform::PointerPhase phase, platform::Point at) {
        art.stage().handlePointer({phase, static_cast<float>(at.x), static_cast<float>(at.y)});
    }
    // Taps a power-up slot by its position on the screen.
    void tapSlot(const PowerupData& slot) {
        touch(platform::PointerPhase::Began, slot.globalPt);
        touch(platform::PointerPhase::Ended, slot.globalPt);
    }

    // Whether the player may fire now.
    bool readyToFire() const {
        return round && !round->currentMovingMissile() && cannon->canShoot() && queue->missileToShot() &&
               !round->isLost() && !round->isCleared();
    }

    // Every marble the wave and the queue hold, each once.
    MissileList liveMarbles() const { return heldMarbles(round.get(), *queue); }
    MissileList slotMarbles() const {
        MissileList held;
        for (const auto& slot : queue->slots()) {
            if (slot->view) held.push_back(slot->view);
        }
        return held;
    }

    double radius() const { return pool->missileRadius(); }

    Options _options;
    const int savedWidth = AppSettings::SCREEN_WIDTH;
    const int savedHeight = AppSettings::SCREEN_HEIGHT;
    MarbleArt art;
    PlayScreen view;
    std::shared_ptr<BeaconGPU> beacon;
    std::shared_ptr<platform::TextField> scoreText;
    std::shared_ptr<platform::MovieClip> mistakesClip;
    std::shared_ptr<platform::Quad> warning;

    std::shared_ptr<ResolutionMatcher> matcher = std::make_shared<ResolutionMatcher>(WIDTH, HEIGHT);
    std::shared_ptr<MissileViewFactory> pool = std::make_shared<MissileViewFactory>();
    std::shared_ptr<GraphManager> graph = std::make_shared<GraphManager>();
    std::shared_ptr<CannonManager> cannon = std::make_shared<CannonManager>();
    std::shared_ptr<FakeTutorialLevel> tutorial = std::make_shared<FakeTutorialLevel>();
    std::shared_ptr<FakeSoundManagerMenus> sounds = std::make_shared<FakeSoundManagerMenus>();
    std::shared_ptr<InteractionManager> queue = std::make_shared<InteractionManager>(pool, cannon, tutorial, sounds);
    std::shared_ptr<ScoreManager> score = std::make_shared<ScoreManager>(sounds);
    std::shared_ptr<MistakesManager> mistakes = std::make_shared<MistakesManager>();
    std::shared_ptr<OutChecker> outChecker = std::make_shared<OutChecker>(pool);
    std::shared_ptr<AnimationEnterOnWheel> entry = std::make_shared<AnimationEnterOnWheel>(pool, queue);
    std::shared_ptr<FakeMissileTailAnimation> tail = std::make_shared<FakeMissileTailAnimation>();
    std::shared_ptr<FakeMissileDyingAnimation> dying = std::make_shared<FakeMissileDyingAnimation>();
    std::shared_ptr<FakeAnimationBomb> bomb = std::make_shared<FakeAnimationBomb>();
    std::shared_ptr<FakeAnimationRadius> radiusEffect = std::make_shared<FakeAnimationRadius>();
    std::shared_ptr<FakeAnimationRainbow> rainbow = std::make_shared<FakeAnimationRainbow>();
    std::shared_ptr<FakeAchievementUnlockedManager> popup = std::make_shared<FakeAchievementUnlockedManager>();
    std::shared_ptr<RecordingAppTracker> tracker = std::make_shared<RecordingAppTracker>();

    platform::Point center;
    std::shared_ptr<ICompoundCenter> cluster;
    std::shared_ptr<Round> round;
    std::vector<std::string> outcomes;
    std::function<void(const std::string&)> onOutcome;
    // Marbles left with the pool by destroyed waves of this game.
    size_t abandoned = 0;
};

// The rig as the bot's table.
class WaveRigTable final : public PlayTable {
public:
    explicit WaveRigTable(WaveRig& rig) : _rig(rig) {}

    bool readyToFire() const override { return _rig.readyToFire(); }
    const ICannonManager& cannon() const override { return *_rig.cannon; }
    const InteractionManager& queue() const override { return *_rig.queue; }
    const MissileList& clusterMarbles() const override { return _rig.cluster->missiles(); }
    platform::Point center() const override { return _rig.center; }
    double width() const override { return WaveRig::WIDTH; }
    double height() const override { return WaveRig::HEIGHT; }
    void touch(platform::PointerPhase phase, platform::Point at) override { _rig.touch(phase, at); }

private:
    WaveRig& _rig;
};

}  // namespace quintavo::test
