/*
 * Sends pointer events through the stage to a cannon on a drawn play screen and checks its aim,
 * shots and sight. A press or a move sets the aim; a release fires the callback if shooting is
 * allowed and the last aim was not above the finger line. The fixture's cannon is initialised but
 * asleep, so pointer input needs wakeup() first, and a shot also needs setCanShoot(true). The
 * callback given at init counts into `shots`. The last test looks up children by dotted path on
 * the same screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "LoggingFixture.hpp"
#include "errors/KelvornError.hpp"
#include "game/menus/view/types/level1/cannon/CannonManager.hpp"
#include "game/helpers/Helpers.hpp"
#include "platform/display/Stage.hpp"
#include "support/play/PlayScreen.hpp"

namespace quintavo {
namespace {

using platform::Point;
using platform::PointerPhase;
using test::PlayScreen;

constexpr double DEGREES = 180 / std::numbers::pi;

class Cannon : public test::LoggingFixture {
protected:
    void SetUp() override {
        LoggingFixture::SetUp();
        // The pointer has to be in place before init, which reads it; x = 160 is the pivot's own
        // x, so that aim is 0.
        pointer(PointerPhase::Hover, 160, 400);
        cannon.init(view.screen, [this] { ++shots; }, view.menu("level1").child("cannon"));
    }
    void pointer(PointerPhase phase, float x, float y) { art.stage().handlePointer({phase, x, y}); }
    // Ends the touch where the pointer last stood, so the release adds no movement of its own.
    void release() { pointer(PointerPhase::Ended, art.stage().pointerPosition().x, art.stage().pointerPosition().y); }

    test::MarbleArt art;
    PlayScreen view{art};
    CannonManager cannon;
    int shots = 0;
};

TEST_F(Cannon, TakesItsPlacesFromThePivotsOfTheLayoutsChildren) {
    EXPECT_EQ(cannon.missileUpGlobalPosition(), (Point{PlayScreen::UP_X, PlayScreen::UP_Y}));
    EXPECT_EQ(cannon.missileDownGlobalPosition(), (Point{PlayScreen::DOWN_X, PlayScreen::DOWN_Y}));
    EXPECT_EQ(cannon.fingerMinPositionY(), PlayScreen::FINGER_LINE);
    EXPECT_FALSE(cannon.canShoot());
    EXPECT_FALSE(view.laser->touchable());
    EXPECT_FALSE(view.cannon->touchable());
    // The first aim was taken at init, from the pointer straight below.
    EXPECT_EQ(cannon.shootingAngle(), 0);
    EXPECT_EQ(cannon.shootingPosition(), (Point{160, 230}));
}

TEST_F(Cannon, AimsAtThePointerWithinItsLimitsAndFiresOnReleaseBelowTheFingerLine) {
    struct Case {
        const char* name;
        float x, y;
        double degrees;
        bool fires;
    };
    // Angles are measured from straight down around the pivot at (160, 80), positive to the left.
    // The line is 99 below the pivot and the pointer 100 to its right: atan2(99, 100) is 44.7
    // degrees, and 90 less gives about -45.3.
    const double aboveLine = std::atan2(PlayScreen::FINGER_LINE - 80, 100) * DEGREES - 90;
    // The pointer at (360, 280) is 200 right of and 200 below the pivot: 45 - 90 = -45. At (470,
    // 180) it would be 17.9 - 90 = -72.1, which the limit cuts to -65.5; (-150, 180) mirrors that.
    const std::vector<Case> cases{
        {"straight below", 160, 400, 0, true},
        {"down to the right", 360, 280, -45, true},
        {"far right, just below the line", 470, 180, -65.5, true},
        {"far left", -150, 180, 65.5, true},
        {"above the line: the line's height at the pointer's x", 260, 100, aboveLine, false},
        {"exactly on the line", 260, 179, aboveLine, true},
    };
    cannon.wakeup();
    cannon.setCanShoot(true);
    for (const auto& c : cases) {
        shots = 0;
        pointer(PointerPhase::Moved, c.x, c.y);
        EXPECT_NEAR(cannon.shootingAngle() * DEGREES, c.degrees, 1e-9) << c.name;
        EXPECT_FLOAT_EQ(view.cannon->rotation(), static_cast<float>(cannon.shootingAngle())) << c.name;
        const double a = cannon.shootingAngle();
        // The shot starts 150 from the pivot along the aim: at -45 degrees that is about (266.1,
        // 186.1).
        EXPECT_NEAR(cannon.shootingPosition().x, 160 - 150 * std::sin(a), 1e-9) << c.name;
        EXPECT_NEAR(cannon.shootingPosition().y, 80 + 150 * std::cos(a), 1e-9) << c.name;
        release();
        EXPECT_EQ(shots, c.fires ? 1 : 0) << c.name;
    }
}

TEST_F(Cannon, AReleaseNeitherAimsNorFiresUnlessTheWaveAllowsIt) {
    cannon.wakeup();
    pointer(PointerPhase::Ended, 400, 100);  // a release far away changes nothing
    EXPECT_EQ(cannon.shootingAngle(), 0);
    EXPECT_EQ(shots, 0);

    // The aim taken at init still allows firing, with no move since.
    cannon.setCanShoot(true);
    // The release point is above the line and yet the shot goes off, since the decision rests on
    // the last aim and not on where the finger lifts.
    pointer(PointerPhase::Ended, 400, 100);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(cannon.shootingAngle(), 0);

    // A press aims like a move, so a finger that lands above the line does not fire.
    pointer(PointerPhase::Began, 200, 60);
    pointer(PointerPhase::Ended, 200, 60);
    EXPECT_EQ(shots, 1);

    cannon.setOnShotCallback(nullptr);
    // This press is below the line and would allow a shot, so the unchanged count shows that an
    // empty callback is tolerated.
    pointer(PointerPhase::Began, 160, 300);
    release();
    EXPECT_EQ(shots, 1);
}

TEST_F(Cannon, ListensOnlyWhileAwakeAndOnlyOnce) {
    cannon.setCanShoot(true);
    pointer(PointerPhase::Moved, 360, 280);
    release();
    EXPECT_EQ(cannon.shootingAngle(), 0) << "asleep after init";
    EXPECT_EQ(shots, 0);

    cannon.wakeup();
    // A second wakeup() must not add a second listener, or one release would count two shots.
    cannon.wakeup();
    release();
    EXPECT_EQ(shots, 1) << "one shot per release, however often it was woken";
    cannon.sleep();
    pointer(PointerPhase::Moved, 160, 400);
    release();
    EXPECT_EQ(shots, 1);
    EXPECT_NEAR(cannon.shootingAngle() * DEGREES, 0, 1e-9) << "the aim of the release before sleep";

    cannon.wakeup();
    cannon.destroy();
    release();
    EXPECT_EQ(shots, 1);
    EXPECT_FALSE(cannon.onShotCallback());
}

TEST_F(Cannon, AGoneCannonLeavesNothingOnTheStage) {
    auto other = std::make_unique<CannonManager>();
    other->sleep();
    other->wakeup();  // before init: nothing to listen to
    other->init(view.screen, [this] { ++shots; }, view.menu("level1").child("cannon"));
    other->wakeup();
    other->setCanShoot(true);
    // The fixture's own cannon was never woken in this test, so a count above 0 could only come
    // from the destroyed one still listening.
    other.reset();
    pointer(PointerPhase::Moved, 160, 400);
    release();
    EXPECT_EQ(shots, 0);
}

TEST_F(Cannon, TheSightShowsTheMarblesColourOrTheRainbowFrame) {
    cannon.setMissileColor(0xEE0004);
    EXPECT_EQ(view.laser->currentFrame(), 0);
    EXPECT_EQ(view.laser->color(), 0xEE0004u);
    EXPECT_EQ(cannon.missileColor(), 0xEE0004u);

    // Colour 0 selects the rainbow frame with a white tint, and the cannon then reports white
    // rather than 0.
    cannon.setMissileColor(0);
    EXPECT_EQ(view.laser->currentFrame(), 1);
    EXPECT_EQ(view.laser->color(), 0xFFFFFFu);
    EXPECT_EQ(cannon.missileColor(), 0xFFFFFFu);
    view.laser->advanceTime(10);
    EXPECT_EQ(view.laser->currentFrame(), 1) << "the sight stays on its frame";

    cannon.resetMissileColor();
    EXPECT_EQ(view.laser->currentFrame(), 0);
    EXPECT_EQ(cannon.missileColor(), 0xFFFFFFu);
}

TEST_F(Cannon, RefusesALayoutWithoutItsChildren) {
    CannonManager other;
    EXPECT_THROW(other.init(view.screen, nullptr, view.menu("missing").child("cannon")), KelvornError);
    EXPECT_THROW(other.init(view.screen, nullptr, view.menu("sparse").child("cannon")), KelvornError)
        << "the sight must be a frame clip";
    EXPECT_THROW(other.init(platform::DisplayObjectContainer::create(), nullptr, view.menu("level1").child("cannon")),
                 KelvornError)
        << "off the stage";
}

TEST_F(Cannon, FindsChildrenByDottedPaths) {
    EXPECT_EQ(Helpers::getChildByName(*view.screen, "cannonHolder.cannon.laser"), view.laser);
    // A missing last name returns null quietly, while a missing or childless step on the way also
    // logs an error; that is why the log is still empty after these lookups.
    EXPECT_EQ(Helpers::getChildByName(*view.screen, "hud.slots.nothing"), nullptr);
    EXPECT_EQ(Helpers::getChildByName(*view.screen, "nothing"), nullptr);
    EXPECT_TRUE(logging.lines().empty());
    EXPECT_EQ(Helpers::getChildByName(*view.screen, "hud.nowhere.left"), nullptr);
    EXPECT_EQ(Helpers::getChildByName(*view.screen, "hud.cannonUp.left"), nullptr) << "a quad holds no children";
    EXPECT_EQ(logging.lines(), (std::vector<std::string>{"[Helpers] [ERROR] getChildByName(name = 'hud.nowhere.left' not found!!!",
                                                    "[Helpers] [ERROR] getChildByName(name = 'hud.cannonUp.left' not found!!!"}));
}

}  // namespace
}  // namespace quintavo
