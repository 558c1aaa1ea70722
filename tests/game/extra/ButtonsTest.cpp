/*
 * Sends pointer events to a stage and checks which frame a button's clip shows and how often its
 * handler dispatches TRIGGERED. ButtonHandler switches the clip between an over and an out frame
 * and reacts to touches once setInteraction(true) has armed it. ButtonPulseHandler does the same
 * and also animates the clip's scale, driven by advanceTime rather than by the pointer. The
 * handlers work on the fixture's one clip, and make attaches a listener that collects the
 * triggered names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/extra/controller/ButtonHandler.hpp"
#include "game/extra/controller/ButtonPulseHandler.hpp"
#include "platform/display/DisplayScene.hpp"
#include "platform/display/MovieClip.hpp"

namespace quintavo {
namespace {

using platform::PointerPhase;

// A four-frame button clip of 40 x 20 at (10, 10) on a stage, and the names its handler triggered.
class ButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::shared_ptr<platform::Texture>> frames;
        for (uint32_t colour : {0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u, 0xFFFFFFFFu}) {
            frames.push_back(scene.solidTexture(40, 20, colour));
        }
        clip = platform::MovieClip::create(frames);
        clip->setName("playBtn");
        clip->setPosition(10, 10);
        scene.stage->addChild(clip);
    }
    template <class Handler>
    std::shared_ptr<Handler> make() {
        auto handler = std::make_shared<Handler>(clip);
        handler->addEventListener(platform::Event::TRIGGERED, [this](platform::Event& event) {
            // The event's target is the handler, not the clip. The cast to a reference throws if
            // the target is no IButton, so a wrong target fails the test.
            triggered.push_back(dynamic_cast<IButton&>(*event.target()).name());
        });
        return handler;
    }
    // Points are in stage coordinates: the button covers x 10 to 50 and y 10 to 30, so (20, 15)
    // hits it and (80, 80) misses.
    void pointer(PointerPhase phase, float x, float y) { scene.stage->handlePointer({phase, x, y}); }

    platform::test::DisplayScene scene{100, 100};
    std::shared_ptr<platform::MovieClip> clip;
    std::vector<std::string> triggered;
};

// Press, drag off, drag back, release: the frames follow the pointer; only a release on the button
// triggers.
TEST_F(ButtonsTest, AReleaseOnTheButtonTriggersAndOneElsewhereDoesNot) {
    struct Case {
        std::vector<std::pair<float, float>> path;  // began at the first, moved through, ended at the last
        std::vector<int> frames;                     // the frame after each point
        size_t triggers;
    };
    // In the third case the clip keeps frame 1 while the held pointer is at (80, 80), and the
    // release back on the button still triggers.
    const std::vector<Case> cases{
        {{{20, 15}, {25, 15}}, {1, 1}, 1},
        {{{20, 15}, {80, 80}}, {1, 0}, 0},
        {{{20, 15}, {80, 80}, {30, 20}}, {1, 1, 1}, 1},
        {{{80, 80}, {20, 15}}, {0, 0}, 0},  // pressed elsewhere: the touch belongs to the stage
    };
    // One button serves all the cases, so each release must also leave it ready for the next
    // press.
    const auto button = make<ButtonHandler>();
    button->setInteraction(true);
    for (size_t c = 0; c < cases.size(); ++c) {
        triggered.clear();
        const auto& path = cases[c].path;
        for (size_t i = 0; i < path.size(); ++i) {
            // A path needs at least two points, since a single one would begin a touch and never
            // end it.
            const PointerPhase phase =
                i == 0 ? PointerPhase::Began : (i + 1 == path.size() ? PointerPhase::Ended : PointerPhase::Moved);
            pointer(phase, path[i].first, path[i].second);
            if (phase != PointerPhase::Ended) EXPECT_EQ(clip->currentFrame(), cases[c].frames[i]) << "case " << c << " point " << i;
        }
        EXPECT_EQ(clip->currentFrame(), 0) << "case " << c << ": out frame after the release";
        // Comparing with a list of that many "playBtn" checks the count and the names together;
        // for 0 the list is empty.
        EXPECT_EQ(triggered, std::vector<std::string>(cases[c].triggers, "playBtn")) << "case " << c;
    }
}

TEST_F(ButtonsTest, HoverShowsTheOverFrameAndLeavingShowsTheOutFrame) {
    const auto button = make<ButtonHandler>();
    button->setInteraction(true);
    pointer(PointerPhase::Hover, 20, 15);
    EXPECT_EQ(clip->currentFrame(), 1);
    pointer(PointerPhase::Hover, 80, 80);
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_TRUE(triggered.empty());
}

TEST_F(ButtonsTest, OnlyAnArmedButtonTakesTouchesAndArmingTwiceTriggersOnce) {
    const auto button = make<ButtonHandler>();
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_TRUE(clip->useHandCursor());
    pointer(PointerPhase::Began, 20, 15);
    pointer(PointerPhase::Ended, 20, 15);
    EXPECT_TRUE(triggered.empty()) << "not armed yet";

    button->setInteraction(true);
    // Arming again must not register a second touch listener, or the one release below would
    // trigger twice.
    button->setInteraction(true);
    pointer(PointerPhase::Began, 20, 15);
    pointer(PointerPhase::Ended, 20, 15);
    EXPECT_EQ(triggered.size(), 1u);

    // Disarming makes the clip itself untouchable, so the count stays at the 1 reached above.
    button->setInteraction(false);
    EXPECT_FALSE(clip->touchable());
    pointer(PointerPhase::Began, 20, 15);
    pointer(PointerPhase::Ended, 20, 15);
    EXPECT_EQ(triggered.size(), 1u);
}

TEST_F(ButtonsTest, NewFramesShowTheirOutFrameAtOnce) {
    const auto button = make<ButtonHandler>();
    // The over frame comes first, then the out frame, which shows even before the button is armed.
    button->setFrames(3, 2);
    EXPECT_EQ(clip->currentFrame(), 2);
    button->setInteraction(true);
    pointer(PointerPhase::Began, 20, 15);
    EXPECT_EQ(clip->currentFrame(), 3);
    pointer(PointerPhase::Ended, 20, 15);
    EXPECT_EQ(clip->currentFrame(), 2);
}

// A listener that drops the button on "triggered" (a screen closing) leaves nothing dangling.
TEST_F(ButtonsTest, AButtonDroppedByItsOwnListenerSurvivesTheDispatch) {
    // Made without the helper because the listener must reset this very pointer, which it captures
    // by reference.
    auto button = std::make_shared<ButtonHandler>(clip);
    button->addEventListener(platform::Event::TRIGGERED, [&](platform::Event&) {
        button->destroy();
        // This gives up the test's reference while the button is still dispatching, so the
        // dispatch has to keep the button alive until it returns.
        button.reset();
    });
    button->setInteraction(true);
    pointer(PointerPhase::Began, 20, 15);
    pointer(PointerPhase::Ended, 20, 15);
    EXPECT_EQ(button, nullptr);
    // The clip is still on the stage, and a new press on it must not reach the dropped button.
    pointer(PointerPhase::Began, 20, 15);
    pointer(PointerPhase::Ended, 20, 15);
}

// The pulse: 0.5 s wider, 0.5 s taller, 0.5 s back, without end; stopping mid-step leaves scale 1.
TEST_F(ButtonsTest, ThePulseCyclesThreeStepsAndStopsAtNormalScale) {
    const auto button = make<ButtonPulseHandler>();
    button->startPulseAnim();
    struct Sample {
        double at;
        float scaleX;
        float scaleY;
    };
    // At 0.75 the second step is half done: x is halfway back from 1.025 and y halfway up to it,
    // both 1.0125. 2.0 lies 0.5 s into the second cycle of 1.5 s and so repeats the sample at 0.5.
    const std::vector<Sample> samples{{0.25, 1.0125f, 1}, {0.5, 1.025f, 1},  {0.75, 1.0125f, 1.0125f},
                                      {1.0, 1, 1.025f},   {1.5, 1, 1},       {2.0, 1.025f, 1}};
    double time = 0;
    for (const Sample& sample : samples) {
        // Summing 0.05 is not exact; without the small tolerance a sum just below the sample time
        // would cost one advance too many.
        while (time < sample.at - 1e-9) {
            button->advanceTime(0.05);
            time += 0.05;
        }
        EXPECT_NEAR(clip->scaleX(), sample.scaleX, 1e-4) << "at " << sample.at;
        EXPECT_NEAR(clip->scaleY(), sample.scaleY, 1e-4) << "at " << sample.at;
    }
    // At 2.2 s both axes are away from 1, so the stop has to reset each of them.
    button->advanceTime(0.2);
    button->stopPulseAnim();
    EXPECT_FLOAT_EQ(clip->scaleX(), 1);
    EXPECT_FLOAT_EQ(clip->scaleY(), 1);
    button->advanceTime(1);
    EXPECT_FLOAT_EQ(clip->scaleX(), 1);
    EXPECT_FALSE(button->isPulsing());

    button->setInteraction(true);
    pointer(PointerPhase::Began, 20, 15);
    EXPECT_EQ(clip->currentFrame(), 1) << "a pulse button's over frame is 1";
    pointer(PointerPhase::Ended, 20, 15);
    EXPECT_EQ(triggered.size(), 1u);
    // Destroying the handler also ends the clip's touchability, although the button was armed.
    button->destroy();
    EXPECT_FALSE(clip->touchable());
}

}  // namespace
}  // namespace quintavo
