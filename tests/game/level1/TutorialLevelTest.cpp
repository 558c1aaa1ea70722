/*
 * Drives TutorialLevel through its start, missileSwitch and powerBomb steps on a small hand-built
 * stage, with time advanced by hand and taps sent as pointer events. The fixture builds the named
 * screen parts and the XML layout; a test then calls init with the stored progress string,
 * triggers a step, and checks the current step id, the layer, the callbacks and the string written
 * back to appData. Init has to come before any trigger, since it hands over the screen and the
 * layout.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "AppSettings.hpp"
#include "errors/KelvornError.hpp"
#include "game/menus/view/types/level1/round/RoundData.hpp"
#include "game/menus/view/types/level1/tutorial/TutorialIDs.hpp"
#include "game/menus/view/types/level1/tutorial/TutorialLevel.hpp"
#include "platform/art/ArtBitmap.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "support/play/FakeAppData.hpp"
#include "LoggingFixture.hpp"
#include "platform/display/DisplayScene.hpp"

namespace quintavo {
namespace {

using platform::PointerPhase;

// The paths are looked up by name, so they must match the names SetUp gives its objects. Only the
// start step has no overlay. Rotations are in degrees: the 180 of start is checked as pi radians
// on the arrow.
constexpr const char* LAYOUT = R"(
<tutorial tutorialObjectsPath="marks" arrowPath="arrow" panelPath="panel"
          tutorialPowerupInteractionPath="powerArea" tutorialSwapInteractionPath="swapArea"
          overlayColor="0x102030" overlayAlpha="0.5">
  <datas>
    <data id="start" hasOverlay="false" arrowPath="startArrow" panelPath="startPanel" arrowRotation="180" panelText="Aim"/>
    <data id="missileSwitch" hasOverlay="true" arrowPath="switchArrow" panelPath="switchPanel" arrowRotation="90" panelText="Swap"/>
    <data id="powerBomb" hasOverlay="true" arrowPath="bombArrow" panelPath="bombPanel" arrowRotation="0" panelText="Bomb"/>
  </datas>
</tutorial>)";

// The game screen's tutorial parts on a 320 x 480 stage: the swap area 120 x 90 at (100, 0), the
// power-up slot's area 40 x 40 about (60, 460), a panel 100 wide, and the marks of each step.
class TutorialLevelTest : public test::LoggingFixture {
protected:
    void SetUp() override {
        LoggingFixture::SetUp();
        AppSettings::setScreenResolution(320, 480);
        scene.stage->addChild(screen);
        auto marks = platform::DisplayObjectContainer::create();
        marks->setName("marks");
        float y = 100;
        // The marks stand 20 apart in this order, from startArrow at (50, 100) to bombPanel at
        // (50, 200). Reordering the names moves the arrow position that the first test expects.
        for (const char* name : {"startArrow", "startPanel", "switchArrow", "switchPanel", "bombArrow", "bombPanel"}) {
            auto mark = platform::Quad::create(2, 2);
            mark->setName(name);
            mark->setPosition(50, y);
            y += 20;
            marks->addChild(mark);
        }
        screen->addChild(marks);
        arrow = platform::MovieClip::create({scene.solidTexture(4, 4, 0xFFFF0000), scene.solidTexture(4, 4, 0xFF00FF00),
                                             scene.solidTexture(4, 4, 0xFF0000FF)},
                                            10);
        arrow->setName("arrow");
        screen->addChild(arrow);
        panel->setName("panel");
        // The 100 wide text is the panel's one child and so gives the panel its width, which the
        // bomb step's panel position is worked out from.
        auto text = platform::TextField::create(100, 40);
        text->setName("tf");
        panel->addChild(text);
        screen->addChild(panel);
        auto power = platform::Quad::create(40, 40);
        power->setName("powerArea");
        // A pivot at the middle makes the area span 40 to 80 across and 440 to 480 down once it is
        // placed at (60, 460).
        power->setPivotX(20);
        power->setPivotY(20);
        power->setPosition(60, 460);
        screen->addChild(power);
        auto swap = platform::Quad::create(120, 90);
        swap->setName("swapArea");
        swap->setPosition(100, 0);
        screen->addChild(swap);
        ASSERT_TRUE(document.load_string(LAYOUT));
        tutorial = std::make_unique<TutorialLevel>(appData, scene.context);
    }
    void TearDown() override {
        tutorial->destroy();
        // The resolution is static state shared with other tests, so it is put back to the values
        // captured when the fixture was constructed, before SetUp changed them.
        AppSettings::setScreenResolution(savedWidth, savedHeight);
        LoggingFixture::TearDown();
    }

    // A nullopt stands for a player with no stored progress. The layout is read from the document
    // here, so a test may edit the document before calling this.
    void init(std::optional<std::string> stored) {
        appData->tutorial = std::move(stored);
        tutorial->init(screen, document.child("tutorial"), {3, 100, 314, 377});
    }
    // Press and release fall on the same point with no time passing between; a test must advance
    // the tutorial itself to see a timed reaction.
    void tap(float x, float y) {
        scene.stage->handlePointer({PointerPhase::Began, x, y});
        scene.stage->handlePointer({PointerPhase::Ended, x, y});
    }
    // The last child is drawn above its siblings, so being at the back of the list means being on
    // top.
    bool onTop(const platform::DisplayObject& object) const {
        return screen->numChildren() > 0 && screen->children().back().get() == &object;
    }
    bool showing() const { return tutorial->layer() && tutorial->layer()->parent() == screen.get(); }

    const int savedWidth = AppSettings::SCREEN_WIDTH;
    const int savedHeight = AppSettings::SCREEN_HEIGHT;
    platform::test::DisplayScene scene{320, 480};
    std::shared_ptr<platform::DisplayObjectContainer> screen = platform::DisplayObjectContainer::create();
    std::shared_ptr<platform::DisplayObjectContainer> panel = platform::DisplayObjectContainer::create();
    std::shared_ptr<platform::MovieClip> arrow;
    pugi::xml_document document;
    std::shared_ptr<test::FakeAppData> appData = std::make_shared<test::FakeAppData>();
    // Declared last, so it is destroyed before the document, the display objects and the scene it
    // works with.
    std::unique_ptr<TutorialLevel> tutorial;
};

TEST_F(TutorialLevelTest, FirstGameShowsStartAtOnceStoresItAsUsedAndTheFirstShotHidesIt) {
    init(std::nullopt);
    EXPECT_TRUE(logged("[TutorialLevel] [DEBUG] No data in sharedData, is first time")) << logging.lines().size();
    EXPECT_EQ(appData->tutorial, "start=false;missileSwitch=false;powerBomb=false");
    EXPECT_TRUE(RoundData::tutorialMode());
    // Init takes the marks off the screen, yet their positions still serve: the arrow is later
    // found at startArrow's (50, 100).
    EXPECT_EQ(screen->getChildByName("marks"), nullptr);
    EXPECT_FALSE(tutorial->firstIsDone());

    EXPECT_FALSE(tutorial->onRoundStart([] { FAIL() << "the start step makes nobody wait"; }));
    EXPECT_EQ(tutorial->currentStepId(), TutorialIDs::START);
    // The step is stored as used when it appears, not when it is hidden.
    EXPECT_EQ(appData->tutorial, "start=true;missileSwitch=false;powerBomb=false");
    EXPECT_TRUE(tutorial->firstIsDone());
    EXPECT_TRUE(showing());
    EXPECT_TRUE(onTop(*tutorial->layer()));
    EXPECT_FLOAT_EQ(arrow->x(), 50);
    EXPECT_FLOAT_EQ(arrow->y(), 100);
    EXPECT_NEAR(arrow->rotation(), std::numbers::pi, 1e-6);
    tutorial->advanceTime(0.2);
    EXPECT_FLOAT_EQ(arrow->scaleX(), 1);
    EXPECT_FLOAT_EQ(panel->alpha(), 1);

    // A shot clears the step at once, with no time advanced, unlike a tap on an overlay step,
    // which takes about 0.2 s.
    tutorial->onMissileShot(2);
    EXPECT_EQ(tutorial->currentStepId(), "");
    EXPECT_FALSE(showing());
}

TEST_F(TutorialLevelTest, AStepWithoutOverlayHidesItselfAfterFiveSecondsAndAFifth) {
    init(std::nullopt);
    tutorial->onRoundStart([] {});
    for (int i = 0; i < 53; ++i) tutorial->advanceTime(0.1);  // 5.3 s: the hide is running
    EXPECT_EQ(tutorial->currentStepId(), TutorialIDs::START);
    EXPECT_TRUE(showing());
    // This brings the total to 5.42 s, so the two checks place the end of the hide between 5.3 and
    // 5.42 s.
    tutorial->advanceTime(0.12);
    EXPECT_EQ(tutorial->currentStepId(), "");
    EXPECT_FALSE(showing());
}

TEST_F(TutorialLevelTest, TheSwapStepEndsOnlyWithATapInsideTheSwapAreaAndCallsBackOnceWithTheStepCleared) {
    init("start=true;missileSwitch=false;powerBomb=false");
    int calls = 0;
    std::string currentDuringCall = "unset";
    EXPECT_TRUE(tutorial->onRoundStart([&] {
        ++calls;
        currentDuringCall = tutorial->currentStepId();
    }));
    EXPECT_TRUE(tutorial->switchIsStarted());
    EXPECT_TRUE(onTop(*tutorial->stopQuad()));
    EXPECT_TRUE(showing());

    // The screen is dimmed but for the swap area.
    const platform::ArtBitmap& picture = *tutorial->layerBitmap();
    EXPECT_EQ(picture.pixel(160, 40) >> 24, 0u);
    // The top byte is alpha: 0.5 * 255 is 127.5, and the tolerance of 2 allows for rounding.
    EXPECT_NEAR(static_cast<double>(picture.pixel(160, 300) >> 24), 0.5 * 255, 2);
    EXPECT_EQ(picture.pixel(160, 300) & 0xFFFFFF, 0x102030u);

    // The swap area spans 100 to 220 across and 0 to 90 down, so x = 10 misses it. The 6 s that
    // follow outlast the start step's timeout, showing that an overlay step does not expire.
    tap(10, 300);
    for (int i = 0; i < 60; ++i) tutorial->advanceTime(0.1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tutorial->currentStepId(), TutorialIDs::MISSILE_SWITCH);

    tap(150, 40);
    tutorial->advanceTime(0.2);
    EXPECT_EQ(calls, 0);
    // The callback waits for the hide to finish: not yet at 0.2 s after the tap, done at 0.22 s.
    tutorial->advanceTime(0.02);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(currentDuringCall, "");
    EXPECT_FALSE(showing());
    EXPECT_EQ(tutorial->stopQuad()->parent(), nullptr);
    tap(150, 40);
    tutorial->advanceTime(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TutorialLevelTest, ACallbackMayStartTheNextStepWithoutBeingCalledBackByIt) {
    init("start=true;missileSwitch=false;powerBomb=false");
    int bombCalls = 0;
    tutorial->onRoundStart([&] {
        // The bomb step starts inside the swap step's callback. Clearing the old step must
        // therefore come before the call, or it would wipe the new step or fire its callback.
        EXPECT_TRUE(tutorial->onPowerAppear([&](double, double) { ++bombCalls; }, 7, 60, 460));
    });
    tap(150, 40);
    tutorial->advanceTime(0.25);
    EXPECT_EQ(tutorial->currentStepId(), TutorialIDs::POWER_BOMB);
    EXPECT_EQ(bombCalls, 0);
    EXPECT_TRUE(showing());
}

TEST_F(TutorialLevelTest, TheBombStepSitsOnItsSlotKeepsThePanelOnScreenAndHandsTheLocationBack) {
    init("start=true;missileSwitch=true;powerBomb=false");
    // The rejected type must leave the step unused, because the next call still has to start it.
    EXPECT_THROW(tutorial->onPowerAppear([](double, double) {}, 6, 300, 460), KelvornError);
    std::optional<platform::Point> handedBack;
    EXPECT_TRUE(tutorial->onPowerAppear([&](double x, double y) { handedBack = platform::Point{x, y}; }, 7, 300, 460));
    EXPECT_FLOAT_EQ(arrow->x(), 300);
    // 320 - 51.5 gives 268.5, left of the slot's x of 300, while the arrow stays at 300.
    EXPECT_NEAR(panel->x(), 320 - 0.515 * 100, 1e-3);  // the panel is 100 wide
    // The tutorial counts as finalized while its last step is still on screen, since that step was
    // marked used on appearing.
    EXPECT_TRUE(tutorial->isFinalized());
    EXPECT_FALSE(RoundData::tutorialMode());

    tap(60, 460);  // the slot's old place
    tutorial->advanceTime(0.5);
    EXPECT_FALSE(handedBack);
    tap(300, 460);
    tutorial->advanceTime(0.21);
    ASSERT_TRUE(handedBack);
    EXPECT_EQ(*handedBack, (platform::Point{300, 460}));
    EXPECT_EQ(appData->tutorial, "start=true;missileSwitch=true;powerBomb=true");
}

TEST_F(TutorialLevelTest, APowerUpTappedEarlyMarksTheBombStepUsed) {
    init("start=true;missileSwitch=true;powerBomb=false");
    tutorial->onPowerUsed(8);
    EXPECT_EQ(appData->tutorial, "start=true;missileSwitch=true;powerBomb=true");
    EXPECT_TRUE(tutorial->isFinalized());
    EXPECT_FALSE(tutorial->onPowerAppear([](double, double) {}, 7, 60, 460));
}

TEST_F(TutorialLevelTest, AFinishedTutorialShowsNothingAndMakesNoLayer) {
    // The stored order differs from the layout's; the string written back follows the layout's
    // order.
    init("powerBomb=true;start=true;missileSwitch=true");
    EXPECT_TRUE(tutorial->isFinalized());
    EXPECT_FALSE(RoundData::tutorialMode());
    EXPECT_EQ(tutorial->layer(), nullptr);
    EXPECT_FALSE(tutorial->onRoundStart([] {}));
    EXPECT_FALSE(tutorial->onPowerAppear([](double, double) {}, 6, 60, 460));
    EXPECT_EQ(tutorial->currentStepId(), "");
    EXPECT_EQ(appData->tutorial, "start=true;missileSwitch=true;powerBomb=true");
}

TEST_F(TutorialLevelTest, UnknownStoredIdsAreIgnoredAndAMissingStepCountsAsUsed) {
    // With the start data gone, the stored start=false has no step to apply to and is dropped from
    // the rewritten string, while powerBomb, absent from the stored string, is added as false.
    document.child("tutorial").child("datas").remove_child(document.child("tutorial").child("datas").first_child());
    init("start=false;extra=true;missileSwitch=true");
    EXPECT_TRUE(logged("[TutorialLevel] [WARNING] Unknown tutorial extra, returning TutorialDataNull"));
    EXPECT_TRUE(tutorial->firstIsDone());
    EXPECT_EQ(appData->tutorial, "missileSwitch=true;powerBomb=false");
}

}  // namespace
}  // namespace quintavo
